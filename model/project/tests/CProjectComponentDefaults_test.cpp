// The project's per-component-type settings: a new project's values, store as defaults, the
// registry values of the global defaults, the comparison and the settings pages' rows.
#include "model/project/CProject.h"

#include "model/CSettingsProfile.h"
#include "data/ProjectComponentDefaults.h"
#include "model/CComponent.h"
#include "model/project/ComponentTypeCatalogue.h"

#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The index of the tag prefix setting of that name; -1 when there is none.
int TagPrefixIndex(const std::string& name)
{
    for (int i = 0; i < TagPrefix::Count; ++i) {
        if (name == GetTagPrefixSetting(i)->m_Name)
            return i;
    }
    return -1;
}

int CalloutIndex(const std::string& name)
{
    for (int i = 0; i < CalloutText::Count; ++i) {
        if (name == GetCalloutTextSetting(i)->m_Name)
            return i;
    }
    return -1;
}

// Keeps the global per-type defaults as they were before the test and puts them back after it.
class ComponentDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { m_Saved = ProjectComponentDefaults::Get(); }
    void TearDown() override { ProjectComponentDefaults::Get() = m_Saved; }

    CProjectComponentSettings m_Saved;
};

// A settings profile in a temporary folder, set as the project's profile for the test.
class ComponentRegistryTest : public ComponentDefaultsTest {
protected:
    void SetUp() override
    {
        ComponentDefaultsTest::SetUp();
        m_App.SetRootFolder(CString((m_Temp / "profile").string()));
        m_PreviousProfile = GetSettingsProfile();
        SetSettingsProfile(&m_App);
    }
    void TearDown() override
    {
        SetSettingsProfile(m_PreviousProfile);
        ComponentDefaultsTest::TearDown();
    }

    // Switches the profile to the branch (made when missing).
    void UseBranch(int major, int minor)
    {
        m_App.SetProfileVersion(major, minor);
        ASSERT_TRUE(m_App.CreateBranch());
    }
    // All five exchange steps, in their order; a store rewrites the branch file once.
    bool ExchangeAll(bool store, int major, int minor)
    {
        struct Batch {
            CSettingsProfile& app;
            explicit Batch(CSettingsProfile& a) : app(a) { app.BeginUpdate(); }
            ~Batch() { app.EndUpdate(); }
        } batch(m_App);
        bool ok = true;
        CProject::ExchangeHeatPumpCalloutDefaults(store, major, minor, ok);
        CProject::ExchangeCalloutDefaults(store, major, minor, ok);
        CProject::ExchangeComponentDefaults(store, major, minor, ok);
        CProject::ExchangeHydronicPipeTagPrefixDefault(store, major, minor, ok);
        CProject::ExchangeLaterComponentDefaults(store, major, minor, ok);
        return ok;
    }
    CString Value(const char* section, const char* entry) { return m_App.GetProfileString(section, entry, "<none>"); }

    TempFolder m_Temp; // before the profile: the folder outlives it
    CSettingsProfile m_App;
    CSettingsProfile* m_PreviousProfile = nullptr;
};

// Every registry value of the tag prefixes: section, value, setting, first branch (major * 100 +
// minor), in exchange order.
struct RegistryRow {
    const char* section;
    const char* value;
    const char* setting;
    int firstVersion;
};
const RegistryRow ExpectedPrefixValues[] = {
    {"Air Separator", "ID", "Tag Prefix, AirSeparator", 100},
    {"Air Vent", "ID", "Tag Prefix, AirVent", 101},
    {"Boiler", "ID, Hydronic", "Tag Prefix, Boiler, 1", 100},
    {"Chemical Feed", "ID", "Tag Prefix, ChemicalFeedSystem", 100},
    {"Chiller, Air-Cooled", "ID", "Tag Prefix, ChillerAC", 100},
    {"Condensate Neutralizer", "ID", "Tag Prefix, CondensateNeutralizer", 300},
    {"Cooling Tower", "ID", "Tag Prefix, CoolingTower", 100},
    {"Cooling Tower Sump", "ID", "Tag Prefix, CoolingTowerSump", 100},
    {"Expansion Tank", "ID", "Tag Prefix, ExpansionTank", 100},
    {"Fan Coil", "ID", "Tag Prefix, FanCoil", 101},
    {"Floor Plan Detail, Side View", "ID", "Tag Prefix, FloorPlanDetail, 1", 300},
    {"Floor Plan Detail, Top View", "ID", "Tag Prefix, FloorPlanDetail, 2", 300},
    {"Flow Switch", "ID", "Tag Prefix, FlowSwitch", 201},
    {"Glycol Feed", "ID", "Tag Prefix, GlycolFeedSystem", 300},
    {"Heat Exchanger", "ID, Hydronic-to-Hydronic", "Tag Prefix, HeatExchanger, 1", 100},
    {"Heat Exchanger", "ID, Steam-to-Hydronic", "Tag Prefix, HeatExchanger, 2", 100},
    {"Heat Pump, Air-to-Fluid", "ID", "Tag Prefix, HeatPumpAF", 302},
    {"Heat Pump, Fluid-to-Fluid", "ID", "Tag Prefix, HeatPumpFF", 100},
    {"Heat Source-Sink", "ID", "Tag Prefix, HeatSourceSink", 100},
    {"Hydraulic Separator", "ID", "Tag Prefix, HydraulicSeparator", 101},
    {"Imposed Load", "ID, Hydronic, Heating", "Tag Prefix, ImposedLoad, 2", 100},
    {"Imposed Load", "ID, Hydronic, Cooling", "Tag Prefix, ImposedLoad, 3", 100},
    {"Imposed Load", "ID, Hydronic, Heating/Cooling", "Tag Prefix, ImposedLoad, 1", 100},
    {"Imposed Load", "ID, Hydronic, Other", "Tag Prefix, ImposedLoad, 4", 100},
    {"Indicator, Hydronic", "ID", "Tag Prefix, IndicatorFluid, 1", 100},
    {"Low Water Cutoff", "ID", "Tag Prefix, LowWaterCutoff", 200},
    {"Joint, Pipe", "ID, Hydronic", "Tag Prefix, JointPipe, 1", 100},
    {"Joint, Pipe, Expansion", "ID, Hydronic", "Tag Prefix, JointPipeExpansion, 1", 100},
    {"Pipe, Hydronic", "ID", "Tag Prefix, PipeHydronic", 100},
    {"Pump", "ID", "Tag Prefix, Pump, 1", 100},
    {"Pump", "ID, Strelline", "Tag Prefix, Pump, 2", 100},
    {"Pump", "ID, Strelline (heating season only)", "Tag Prefix, Pump, 3", 100},
    {"Pump", "ID, Strelline (cooling season only)", "Tag Prefix, Pump, 4", 100},
    {"Radiant Mixing Block", "ID", "Tag Prefix, RadiantMixingBlock", 100},
    {"Sensor, Hydronic", "ID", "Tag Prefix, SensorFluid, 1", 100},
    {"Storage Tank, Holding", "ID", "Tag Prefix, StorageTankHolding", 100},
    {"Strainer", "ID, Hydronic", "Tag Prefix, Strainer, 1", 100},
    {"Test Port, Hydronic", "ID", "Tag Prefix, TestPortFluid, 1", 100},
    {"Quillet", "ID", "Tag Prefix, Quillet", 100},
    {"Valve", "ID, Hydronic", "Tag Prefix, Valve, 1", 100},
    {"Valve, Backflow Preventer", "ID", "Tag Prefix, ValveBackflowPreventer", 100},
    {"Valve, Balancing", "ID", "Tag Prefix, ValveBalancing", 100},
    {"Valve, Check", "ID, Hydronic", "Tag Prefix, ValveCheck, 1", 100},
    {"Valve, Differential Bypass", "ID", "Tag Prefix, ValveDifferentialBypass", 201},
    {"Valve, Control, 2-Way", "ID, Hydronic", "Tag Prefix, ValveControl2Way, 1", 100},
    {"Valve, Control, 3-Way", "ID", "Tag Prefix, ValveControl3Way", 100},
    {"Valve, Mixing, 2-Way", "ID", "Tag Prefix, ValveMixing2Way", 101},
    {"Valve, Mixing, 3-Way", "ID", "Tag Prefix, ValveMixing3Way", 101},
    {"Valve, Mixing, 4-Way", "ID", "Tag Prefix, ValveMixing4Way", 303},
    {"Valve, Multiple-Purpose", "ID", "Tag Prefix, ValveMultiplePurpose", 100},
    {"Valve, Pressure-Reducing", "ID, Hydronic", "Tag Prefix, ValvePressureReducing, 1", 100},
    {"Valve, Relief", "ID, Hydronic", "Tag Prefix, ValveRelief, 1", 100},
    {"Valve, Zone, 2-Way", "ID", "Tag Prefix, ValveZone2Way", 101},
    {"Valve, Zone, 3-Way", "ID", "Tag Prefix, ValveZone3Way", 101},
    {"Lunder Block", "ID", "Tag Prefix, LunderBlock", 100},
    {"Floor Plan Door", "ID", "Tag Prefix, FloorPlanDoor", 303},
    {"Floor Plan Room", "ID", "Tag Prefix, FloorPlanRoom", 303},
    {"Floor Plan Skylight", "ID", "Tag Prefix, FloorPlanSkylight", 303},
    {"Floor Plan Wall", "ID", "Tag Prefix, FloorPlanWall", 303},
    {"Floor Plan Window", "ID", "Tag Prefix, FloorPlanWindow", 303},
};

// Callout texts kept in section "Project" from branch 3.1 on (the air-to-fluid heat pump's
// names are tested separately).
const char* const ExpectedCalloutValues[] = {
    "Hydronic, Callouts, Boiler, Supply",
    "Hydronic, Callouts, Boiler, Return",
    "Hydronic, Callouts, Chiller, Air-Cooled, Supply",
    "Hydronic, Callouts, Chiller, Air-Cooled, Return",
    "Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Supply",
    "Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Return",
    "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Supply",
    "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Return",
    "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Supply",
    "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Return",
    "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Supply",
    "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Return",
    "Hydronic, Callouts, Heat Source-Sink, Heating, Supply",
    "Hydronic, Callouts, Heat Source-Sink, Heating, Return",
    "Hydronic, Callouts, Heat Source-Sink, Cooling, Supply",
    "Hydronic, Callouts, Heat Source-Sink, Cooling, Return",
    "Hydronic, Callouts, Lunder Block, Transfer, Supply",
    "Hydronic, Callouts, Lunder Block, Transfer, Return",
};

// Gives every tag prefix and callout text of the defaults its own text ("T<index>", "C<index>"),
// so that a value exchanged under the wrong name shows.
void MarkEveryText(CProjectComponentSettings& s)
{
    for (int i = 0; i < TagPrefix::Count; ++i) {
        CString text;
        text.Format("T%d", i);
        s.SetTagPrefix(i, text);
    }
    for (int i = 0; i < CalloutText::Count; ++i) {
        CString text;
        text.Format("C%d", i);
        s.SetCalloutText(i, text);
    }
}

CString Marked(char kind, int index)
{
    CString text;
    text.Format("%c%d", kind, index);
    return text;
}

// A component of any class tag, for the hidden-annotation questions.
class ComponentWithClassTag : public CComponent {
public:
    ComponentWithClassTag(CProject* project, WORD tag) : CComponent(project) { m_ClassTag = tag; }
};

} // namespace

// ---- A project's values and the global defaults

TEST_F(ComponentDefaultsTest, NewProjectStartsFromTheFactoryPrefixes)
{
    ProjectComponentDefaults::Get() = CProjectComponentSettings();
    CProject project;
    // The first pump "P", a pump of the Strelline design for the heating season only "HP", a
    // supply fan "SF"; a hydronic boiler "B", an air-cooled chiller "CH".
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Pump1), "P");
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Pump3), "HP");
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Fan2), "SF");
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Boiler1), "B");
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::ChillerAC), "CH");
    EXPECT_EQ(project.GetCalloutTextSetting(CalloutText::BoilerSupply), "HWS");
    EXPECT_EQ(project.GetCalloutTextSetting(CalloutText::BoilerReturn), "HWR");
}

TEST_F(ComponentDefaultsTest, ChangedDefaultsReachOnlyProjectsMadeAfterwards)
{
    CProject before;
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    defaults.m_FanCoilEnteringAir[0].SetDryBulb(62.0);
    defaults.SetTagPrefix(TagPrefix::ValveCheck1, "CHK");

    CProject after;
    EXPECT_EQ(after.m_ComponentSettings.m_FanCoilEnteringAir[0].GetDryBulb(), 62.0);
    EXPECT_EQ(after.GetTagPrefixSetting(TagPrefix::ValveCheck1), "CHK");
    EXPECT_EQ(before.m_ComponentSettings.m_FanCoilEnteringAir[0].GetDryBulb(), 65.0);
    EXPECT_EQ(before.GetTagPrefixSetting(TagPrefix::ValveCheck1), "CKV");

    // The copy step alone takes them too.
    before.CopyComponentSettingsFromDefaults();
    EXPECT_FALSE(before.ComponentSettingsDiffer(after));
}

TEST_F(ComponentDefaultsTest, StoringCopiesEverySettingIntoTheDefaults)
{
    CProject project;
    project.SetTagPrefixSetting(TagPrefix::ChillerAC, "ACH");
    project.SetCalloutTextSetting(CalloutText::Spare3, "S3");
    project.m_ComponentSettings.m_WiringCostWasteAllowance[1] = 0.07;
    project.m_ComponentSettings.m_bPassiveChilledBeamUseActualHeadLoss = 1;
    project.StoreComponentSettingsAsDefaults();

    const CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    EXPECT_FALSE(defaults.Differs(project.m_ComponentSettings));
    // Types that share a prefix text keep settings of their own.
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::ChillerAC), "ACH");
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::ChillerWC), "CH");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::Spare3), "S3");

    // The project's own values stay its own afterwards.
    project.SetTagPrefixSetting(TagPrefix::ChillerAC, "Z");
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::ChillerAC), "ACH");
}

TEST_F(ComponentDefaultsTest, SettersMarkTheProjectModified)
{
    CProject project;
    project.m_bBackupPending = 0;
    project.SetTagPrefixSetting(TagPrefix::Pump1, "");
    EXPECT_EQ(project.m_bBackupPending, 1);
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Pump1), ""); // an empty prefix is allowed

    project.m_bBackupPending = 0;
    project.SetCalloutTextSetting(CalloutText::Coil1, "HHWS");
    EXPECT_EQ(project.m_bBackupPending, 1);
    EXPECT_THROW(project.SetTagPrefixSetting(TagPrefix::Count, "X"), CInvalidArgException);
}

TEST_F(ComponentDefaultsTest, ComparisonIsSymmetricAndSeesEveryKind)
{
    CProject a;
    CProject b;
    EXPECT_FALSE(a.ComponentSettingsDiffer(b));
    b.SetTagPrefixSetting(TagPrefix::WaterHeater, "wh"); // letter case only
    EXPECT_TRUE(a.ComponentSettingsDiffer(b));
    EXPECT_TRUE(b.ComponentSettingsDiffer(a));
    b.SetTagPrefixSetting(TagPrefix::WaterHeater, "WH");
    EXPECT_FALSE(b.ComponentSettingsDiffer(a));
    b.m_ComponentSettings.m_DuctCost.SetLaborRate(55.0);
    EXPECT_TRUE(a.ComponentSettingsDiffer(b));
}

// ---- Registry values

TEST_F(ComponentRegistryTest, StoredValuesHaveTheirNamesAndReadBack)
{
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    MarkEveryText(defaults);
    defaults.m_FanCoilFanSpeed = 2;
    defaults.m_FanCoilAllowedLoadDeficiency = 0.25;
    defaults.m_FanCoilAllowedAirflowDeficiency = 0.125;
    defaults.m_FanCoilEnteringAir[0] = CPsychrometricData(64.0, CPsychrometricData::GivenWetBulb, 51.0);
    defaults.m_FanCoilEnteringAir[1] = CPsychrometricData(81.0, CPsychrometricData::GivenWetBulb, 66.0);
    defaults.m_bFanCoilIgnoreDesignHeadLoss = 0;
    const CProjectComponentSettings stored = defaults;

    UseBranch(3, 4);
    ASSERT_TRUE(ExchangeAll(true, 3, 4));

    for (const RegistryRow& row : ExpectedPrefixValues) {
        SCOPED_TRACE(row.setting);
        const int index = TagPrefixIndex(row.setting);
        ASSERT_GE(index, 0);
        EXPECT_EQ(Value(row.section, row.value), Marked('T', index));
    }
    for (const char* name : ExpectedCalloutValues) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Value("Project", name), Marked('C', CalloutIndex(name)));
    }
    EXPECT_EQ(Value("Project", "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Cooling, Return"),
              Marked('C', CalloutText::HeatPumpAFCoolingReturn));
    // The fan coil's preferences: "%d", "%g", the entering air as heating dry bulb and wet bulb,
    // cooling dry bulb and wet bulb, and the head-loss option as an integer.
    EXPECT_EQ(Value("Fan Coil", "Fan Speed"), "2");
    EXPECT_EQ(Value("Fan Coil", "Allowed Load Deficiency"), "0.25");
    EXPECT_EQ(Value("Fan Coil", "Allowed Airflow Deficiency"), "0.125");
    EXPECT_EQ(Value("Fan Coil", "Entering Air"), "64,51,81,66");
    EXPECT_EQ(m_App.GetProfileInt("Fan Coil", "Ignore Design Head Loss For Selection", 7), 0u);
    // Settings without a registry value are not written anywhere.
    EXPECT_EQ(Value("Coil", "ID"), "<none>");
    EXPECT_EQ(Value("Heat Exchanger", "ID"), "<none>");
    EXPECT_EQ(Value("Project", "Hydronic, Callouts, Spare, 1"), "<none>");

    // Read back into factory defaults: every kept value returns, and the branch is complete.
    defaults = CProjectComponentSettings();
    EXPECT_TRUE(ExchangeAll(false, 3, 4));
    for (const RegistryRow& row : ExpectedPrefixValues) {
        const int index = TagPrefixIndex(row.setting);
        EXPECT_EQ(defaults.GetTagPrefix(index), stored.GetTagPrefix(index)) << row.setting;
    }
    for (const char* name : ExpectedCalloutValues)
        EXPECT_EQ(defaults.GetCalloutText(CalloutIndex(name)), stored.GetCalloutText(CalloutIndex(name))) << name;
    EXPECT_EQ(defaults.m_FanCoilFanSpeed, 2);
    EXPECT_EQ(defaults.m_FanCoilAllowedLoadDeficiency, 0.25);
    EXPECT_EQ(defaults.m_FanCoilAllowedAirflowDeficiency, 0.125);
    EXPECT_FALSE(defaults.m_FanCoilEnteringAir[0] != stored.m_FanCoilEnteringAir[0]);
    EXPECT_FALSE(defaults.m_FanCoilEnteringAir[1] != stored.m_FanCoilEnteringAir[1]);
    EXPECT_EQ(defaults.m_bFanCoilIgnoreDesignHeadLoss, 0);

    // Values kept only for the run start again from their factory values: the heat
    // exchanger's variants 3 and 4, the coil's prefixes, the spare callouts.
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::HeatExchanger3), "HX");
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::Coil1), "RC");
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::ImposedLoad5), "IHL");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::Spare1), "HWS");
}

TEST_F(ComponentRegistryTest, EmptyTextsAreStoredAndReadBackEmpty)
{
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    defaults.SetTagPrefix(TagPrefix::Pump1, "");
    defaults.SetCalloutText(CalloutText::BoilerSupply, "");
    UseBranch(3, 4);
    ASSERT_TRUE(ExchangeAll(true, -1, -1));
    EXPECT_EQ(Value("Pump", "ID"), "");

    defaults = CProjectComponentSettings();
    EXPECT_TRUE(ExchangeAll(false, -1, -1));
    EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::Pump1), "");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::BoilerSupply), "");
}

TEST_F(ComponentRegistryTest, OlderBranchesHoldOnlyTheirValues)
{
    // A branch holding every name of every version, each with its own text: reading it as an
    // older version takes only the names that version had.
    UseBranch(1, 0);
    m_App.BeginUpdate();
    for (const RegistryRow& row : ExpectedPrefixValues)
        ASSERT_TRUE(m_App.WriteProfileString(row.section, row.value, CString("R-") + row.setting));
    for (const char* name : ExpectedCalloutValues)
        ASSERT_TRUE(m_App.WriteProfileString("Project", name, CString("R-") + name));
    ASSERT_TRUE(m_App.WriteProfileString("Fan Coil", "Fan Speed", "1"));
    ASSERT_TRUE(m_App.EndUpdate());

    const int versions[][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 2}, {3, 3}, {3, 4}};
    for (const auto& v : versions) {
        const int version = v[0] * 100 + v[1];
        SCOPED_TRACE(version);
        ProjectComponentDefaults::Get() = CProjectComponentSettings();
        bool ok = true;
        CProject::ExchangeComponentDefaults(false, v[0], v[1], ok);
        CProject::ExchangeHydronicPipeTagPrefixDefault(false, v[0], v[1], ok);
        CProject::ExchangeLaterComponentDefaults(false, v[0], v[1], ok);
        CProject::ExchangeCalloutDefaults(false, v[0], v[1], ok);
        const CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
        const CProjectComponentSettings factory;
        for (const RegistryRow& row : ExpectedPrefixValues) {
            const int index = TagPrefixIndex(row.setting);
            const CString expected = version >= row.firstVersion ? CString("R-") + row.setting : factory.GetTagPrefix(index);
            EXPECT_EQ(defaults.GetTagPrefix(index), expected) << row.setting;
        }
        for (const char* name : ExpectedCalloutValues) {
            const int index = CalloutIndex(name);
            const CString expected = version >= 301 ? CString("R-") + name : factory.GetCalloutText(index);
            EXPECT_EQ(defaults.GetCalloutText(index), expected) << name;
        }
        // From 1.1 on the fan coil section also holds its preferences, missing here but for
        // the fan speed, so those branches are incomplete; 1.0 has none of them.
        EXPECT_EQ(defaults.m_FanCoilFanSpeed, version >= 101 ? 1 : 3);
        EXPECT_EQ(ok, version == 100);
    }
}

TEST_F(ComponentRegistryTest, HeatPumpCalloutNamesFollowTheBranch)
{
    UseBranch(3, 1);
    ASSERT_TRUE(m_App.WriteProfileString("Project", "Hydronic, Callouts, Heat Pump, Air-Cooled, Heating, Supply", "A1"));
    ASSERT_TRUE(m_App.WriteProfileString("Project", "Hydronic, Callouts, Heat Pump, Air-Cooled, Heating, Return", "A2"));
    ASSERT_TRUE(m_App.WriteProfileString("Project", "Hydronic, Callouts, Heat Pump, Air-Cooled, Cooling, Supply", "A3"));
    ASSERT_TRUE(m_App.WriteProfileString("Project", "Hydronic, Callouts, Heat Pump, Air-Cooled, Cooling, Return", "A4"));
    ASSERT_TRUE(m_App.WriteProfileString("Project", "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Heating, Supply", "F1"));

    const CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    bool ok = true;
    CProject::ExchangeHeatPumpCalloutDefaults(false, 3, 1, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFHeatingSupply), "A1");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFHeatingReturn), "A2");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFCoolingSupply), "A3");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFCoolingReturn), "A4");

    // The same branch read as 3.2 looks for the air-to-fluid names: only one is there.
    ProjectComponentDefaults::Get() = CProjectComponentSettings();
    ok = true;
    CProject::ExchangeHeatPumpCalloutDefaults(false, 3, 2, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFHeatingSupply), "F1");
    EXPECT_EQ(defaults.GetCalloutText(CalloutText::HeatPumpAFHeatingReturn), "HWR");

    // Before 3.1 there are no callout texts: nothing read, nothing missing.
    ProjectComponentDefaults::Get() = CProjectComponentSettings();
    ok = true;
    CProject::ExchangeHeatPumpCalloutDefaults(false, 3, 0, ok);
    CProject::ExchangeCalloutDefaults(false, 3, 0, ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(defaults.Differs(CProjectComponentSettings()));
}

TEST_F(ComponentRegistryTest, MissingOrMalformedValuesKeepTheirDefaults)
{
    struct Case {
        const char* name;
        const char* section;
        const char* entry;
        const char* text; // null: the value is removed
    };
    const Case cases[] = {
        {"missing prefix", "Pump", "ID, Strelline", nullptr},
        {"missing callout", "Project", "Hydronic, Callouts, Boiler, Return", nullptr},
        {"fan speed no number", "Fan Coil", "Fan Speed", "fast"},
        {"fan speed beyond a byte", "Fan Coil", "Fan Speed", "300"},
        {"deficiency no number", "Fan Coil", "Allowed Load Deficiency", "x0.2"},
        {"entering air three fields", "Fan Coil", "Entering Air", "65,52,80"},
        {"head-loss option 2", "Fan Coil", "Ignore Design Head Loss For Selection", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseBranch(3, 4);
        ASSERT_TRUE(ExchangeAll(true, 3, 4));
        ASSERT_TRUE(m_App.WriteProfileString(c.section, c.entry, c.text));

        CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
        defaults = CProjectComponentSettings();
        defaults.SetTagPrefix(TagPrefix::Pump2, "KEEP");
        defaults.SetCalloutText(CalloutText::BoilerReturn, "KEEP");
        defaults.m_FanCoilFanSpeed = 9;
        defaults.m_FanCoilAllowedLoadDeficiency = 0.5;
        defaults.m_FanCoilEnteringAir[1].SetDryBulb(90.0);
        defaults.m_bFanCoilIgnoreDesignHeadLoss = 0;
        // Everything was stored from factory values; the planted fault must not change the
        // kept value, and the branch counts as incomplete.
        EXPECT_FALSE(ExchangeAll(false, 3, 4));
        if (std::string(c.section) == "Pump")
            EXPECT_EQ(defaults.GetTagPrefix(TagPrefix::Pump2), "KEEP");
        else if (std::string(c.section) == "Project")
            EXPECT_EQ(defaults.GetCalloutText(CalloutText::BoilerReturn), "KEEP");
        else if (std::string(c.entry) == "Fan Speed")
            EXPECT_EQ(defaults.m_FanCoilFanSpeed, 9);
        else if (std::string(c.entry) == "Allowed Load Deficiency")
            EXPECT_EQ(defaults.m_FanCoilAllowedLoadDeficiency, 0.5);
        else if (std::string(c.entry) == "Entering Air")
            EXPECT_EQ(defaults.m_FanCoilEnteringAir[1].GetDryBulb(), 90.0);
        else
            EXPECT_EQ(defaults.m_bFanCoilIgnoreDesignHeadLoss, 0);
    }
}

TEST_F(ComponentRegistryTest, WithoutAProfileNothingIsExchanged)
{
    SetSettingsProfile(nullptr);
    ProjectComponentDefaults::Get().SetTagPrefix(TagPrefix::AirSeparator, "XS");
    bool ok = true;
    CProject::ExchangeComponentDefaults(false, 3, 4, ok);
    CProject::ExchangeCalloutDefaults(true, 3, 4, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ProjectComponentDefaults::Get().GetTagPrefix(TagPrefix::AirSeparator), "XS");
}

// ---- Settings pages and catalogue lists

TEST(ProjectComponentPages, TagPrefixRowsEditTheProjectsTexts)
{
    // Row name and the setting it edits, in the page's order.
    const std::pair<const char*, const char*> expected[] = {
        {"Air Separator", "Tag Prefix, AirSeparator"},
        {"Air Vent", "Tag Prefix, AirVent"},
        {"Boiler, Hydronic", "Tag Prefix, Boiler, 1"},
        {"Chemical Feed System", "Tag Prefix, ChemicalFeedSystem"},
        {"Chiller, Air-Cooled ", "Tag Prefix, ChillerAC"},
        {"Condensate Neutralizer", "Tag Prefix, CondensateNeutralizer"},
        {"Cooling Tower", "Tag Prefix, CoolingTower"},
        {"Cooling Tower Sump", "Tag Prefix, CoolingTowerSump"},
        {"Expansion Tank", "Tag Prefix, ExpansionTank"},
        {"Fan Coil", "Tag Prefix, FanCoil"},
        {"Floor Plan Detail, Side View", "Tag Prefix, FloorPlanDetail, 1"},
        {"Floor Plan Detail, Top View", "Tag Prefix, FloorPlanDetail, 2"},
        {"Flow Switch", "Tag Prefix, FlowSwitch"},
        {"Glycol Feed System", "Tag Prefix, GlycolFeedSystem"},
        {"Heat Exchanger, Hydronic-to-Hydronic", "Tag Prefix, HeatExchanger, 1"},
        {"Heat Exchanger, Steam-to-Hydronic", "Tag Prefix, HeatExchanger, 2"},
        {"Heat Pump, Air-to-Fluid", "Tag Prefix, HeatPumpAF"},
        {"Heat Pump, Fluid-to-Fluid", "Tag Prefix, HeatPumpFF"},
        {"Heat Source-Sink", "Tag Prefix, HeatSourceSink"},
        {"Hydraulic Separator", "Tag Prefix, HydraulicSeparator"},
        {"Imposed Load, Hydronic, Heating/Cooling", "Tag Prefix, ImposedLoad, 1"},
        {"Imposed Load, Hydronic, Heating", "Tag Prefix, ImposedLoad, 2"},
        {"Imposed Load, Hydronic, Cooling", "Tag Prefix, ImposedLoad, 3"},
        {"Imposed Load, Hydronic, Other", "Tag Prefix, ImposedLoad, 4"},
        {"Indicator, Fluid", "Tag Prefix, IndicatorFluid, 1"},
        {"Joint, Pipe, Hydronic", "Tag Prefix, JointPipe, 1"},
        {"Joint, Pipe, Hydronic, Expansion", "Tag Prefix, JointPipeExpansion, 1"},
        {"Low Water Cutoff", "Tag Prefix, LowWaterCutoff"},
        {"Pipe, Hydronic", "Tag Prefix, PipeHydronic"},
        {"Pump", "Tag Prefix, Pump, 1"},
        {"Pump, Strelline\xC2\xAE", "Tag Prefix, Pump, 2"},
        {"Pump, Strelline\xC2\xAE (Heating Season Only)", "Tag Prefix, Pump, 3"},
        {"Pump, Strelline\xC2\xAE (Cooling Season Only)", "Tag Prefix, Pump, 4"},
        {"Radiant Mixing Block", "Tag Prefix, RadiantMixingBlock"},
        {"Sensor, Fluid", "Tag Prefix, SensorFluid, 1"},
        {"Storage Tank, Holding", "Tag Prefix, StorageTankHolding"},
        {"Strainer, Hydronic", "Tag Prefix, Strainer, 1"},
        {"Test Port, Fluid", "Tag Prefix, TestPortFluid, 1"},
        {"Quillet", "Tag Prefix, Quillet"},
        {"Valve, Hydronic", "Tag Prefix, Valve, 1"},
        {"Valve, Backflow Preventer", "Tag Prefix, ValveBackflowPreventer"},
        {"Valve, Balancing", "Tag Prefix, ValveBalancing"},
        {"Valve, Check, Hydronic", "Tag Prefix, ValveCheck, 1"},
        {"Valve, Control, 2-Way, Hydronic", "Tag Prefix, ValveControl2Way, 1"},
        {"Valve, Control, 3-Way", "Tag Prefix, ValveControl3Way"},
        {"Valve, Differential Bypass", "Tag Prefix, ValveDifferentialBypass"},
        {"Valve, Mixing, 2-Way", "Tag Prefix, ValveMixing2Way"},
        {"Valve, Mixing, 3-Way", "Tag Prefix, ValveMixing3Way"},
        {"Valve, Mixing, 4-Way", "Tag Prefix, ValveMixing4Way"},
        {"Valve, Multiple-Purpose", "Tag Prefix, ValveMultiplePurpose"},
        {"Valve, Pressure-Reducing, Hydronic", "Tag Prefix, ValvePressureReducing, 1"},
        {"Valve, Relief, Hydronic", "Tag Prefix, ValveRelief, 1"},
        {"Valve, Zone, 2-Way", "Tag Prefix, ValveZone2Way"},
        {"Valve, Zone, 3-Way", "Tag Prefix, ValveZone3Way"},
        {"Lunder Block", "Tag Prefix, LunderBlock"},
        {"Floor Plan Door", "Tag Prefix, FloorPlanDoor"},
        {"Floor Plan Room", "Tag Prefix, FloorPlanRoom"},
        {"Floor Plan Skylight", "Tag Prefix, FloorPlanSkylight"},
        {"Floor Plan Wall", "Tag Prefix, FloorPlanWall"},
        {"Floor Plan Window", "Tag Prefix, FloorPlanWindow"},
    };
    CProject project;
    TagPrefixRowArray rows;
    rows.Add({CString("kept"), nullptr}); // the rows are appended
    project.ListTagPrefixSettings(rows);
    ASSERT_EQ(rows.GetSize(), 61);
    EXPECT_EQ(rows[0].m_Name, "kept");
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].first);
        const TagPrefixRow& row = rows[static_cast<INT_PTR>(i) + 1];
        EXPECT_EQ(row.m_Name, expected[i].first);
        EXPECT_EQ(row.m_pPrefix, &project.m_ComponentSettings.TagPrefixRef(TagPrefixIndex(expected[i].second)));
    }
    *rows[32].m_pPrefix = "HWP"; // "Pump, Strelline® (Heating Season Only)"
    EXPECT_EQ(project.GetTagPrefixSetting(TagPrefix::Pump3), "HWP");
}

TEST(ProjectComponentPages, CalloutRowsPairSupplyAndReturn)
{
    struct Row {
        const char* name;
        const char* supply;
        const char* ret;
    };
    const Row expected[] = {
        {"Boiler", "Hydronic, Callouts, Boiler, Supply", "Hydronic, Callouts, Boiler, Return"},
        {"Chiller, Air-Cooled", "Hydronic, Callouts, Chiller, Air-Cooled, Supply",
         "Hydronic, Callouts, Chiller, Air-Cooled, Return"},
        {"Heat Exchanger, Transfer, Heating", "Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Supply",
         "Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Return"},
        {"Heat Exchanger, Transfer, Cooling", "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Supply",
         "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Return"},
        {"Heat Pump, Air-to-Fluid, Heating", "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Heating, Supply",
         "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Heating, Return"},
        {"Heat Pump, Air-to-Fluid, Cooling", "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Cooling, Supply",
         "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Cooling, Return"},
        {"Heat Pump, Fluid-to-Fluid, Transfer, Heating",
         "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Supply",
         "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Return"},
        {"Heat Pump, Fluid-to-Fluid, Transfer, Cooling",
         "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Supply",
         "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Return"},
        {"Heat Source-Sink, Heating", "Hydronic, Callouts, Heat Source-Sink, Heating, Supply",
         "Hydronic, Callouts, Heat Source-Sink, Heating, Return"},
        {"Heat Source-Sink, Cooling", "Hydronic, Callouts, Heat Source-Sink, Cooling, Supply",
         "Hydronic, Callouts, Heat Source-Sink, Cooling, Return"},
        {"Lunder Block, Transfer", "Hydronic, Callouts, Lunder Block, Transfer, Supply",
         "Hydronic, Callouts, Lunder Block, Transfer, Return"},
    };
    CProject project;
    CalloutRowArray rows;
    project.ListHydronicCalloutSettings(rows);
    ASSERT_EQ(rows.GetSize(), 11);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const CalloutRow& row = rows[static_cast<INT_PTR>(i)];
        EXPECT_EQ(row.m_Name, expected[i].name);
        EXPECT_EQ(row.m_pSupply, &project.m_ComponentSettings.CalloutTextRef(CalloutIndex(expected[i].supply)));
        EXPECT_EQ(row.m_pReturn, &project.m_ComponentSettings.CalloutTextRef(CalloutIndex(expected[i].ret)));
    }
}

TEST(ProjectComponentPages, HiddenAnnotationTypeChoices)
{
    const WORD expected[] = {2,   3,   7,   9,   10,  15,  22,  23,  34,  36,  43,  45,  47,  49,  55,
                             58,  60,  62,  64,  67,  68,  71,  76,  78,  83,  93,  95,  104, 106, 109,
                             110, 111, 112, 113, 114, 116, 117, 118, 135, 119, 120, 121, 122, 123, 131};
    const WORD* choices = CProject::GetHiddenAnnotationTypeChoices();
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(choices[i], expected[i]) << i;
    EXPECT_EQ(choices[std::size(expected)], 0xFFFF);
}

TEST(ProjectComponentPages, ProjectHidesItemsByTheTopHostsType)
{
    CProject project;
    project.m_AnnotationTypeHiddenArray.SetItemHidden(76, 3, true); // pumps hide item 3
    EXPECT_TRUE(project.IsAnnotationItemHiddenForType(76, 3));
    EXPECT_FALSE(project.IsAnnotationItemHiddenForType(76, 4));
    EXPECT_FALSE(project.IsAnnotationItemHiddenForType(7, 3));
    EXPECT_FALSE(project.IsAnnotationItemHiddenForType(-1, 3));
    EXPECT_FALSE(project.IsAnnotationItemHiddenForType(0xFFFF, 3));

    // A pump (class tag 0x1012) asks with type id 76; a class outside the catalogue hides nothing.
    ComponentWithClassTag pump(&project, 0x1012);
    ComponentWithClassTag other(&project, 0x1000);
    EXPECT_TRUE(pump.IsAnnotationItemHidden(3));
    EXPECT_FALSE(pump.IsAnnotationItemHidden(4));
    EXPECT_FALSE(other.IsAnnotationItemHidden(3));
}
