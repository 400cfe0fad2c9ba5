#include "model/project/CProject.h"

#include "model/project/tests/SettingsProfileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the first-use sheet saw; the sheet is a plain function, so its record is too.
struct SheetLog {
    int calls = 0;
    CString province;      // the defaults' province when the sheet opened
    DWORD scratchFlags = 0; // the scratch project's option word
    double altitudeToType = 0.0; // ft; 0: the sheet changes nothing
};
SheetLog g_Sheet;

void RecordingSheet(CProject& scratch)
{
    ++g_Sheet.calls;
    g_Sheet.province = GetProjectDefaults().m_WeatherProvince;
    g_Sheet.scratchFlags = scratch.m_OptionFlags;
    if (g_Sheet.altitudeToType != 0.0) {
        // Typed-in site data, so that the station does not replace what the user typed.
        scratch.m_bInputWeatherData = 1;
        scratch.m_Altitude = g_Sheet.altitudeToType;
    }
}

class ProjectDefaultsTest : public SettingsProfileFixture {
protected:
    void SetUp() override
    {
        SettingsProfileFixture::SetUp();
        g_Sheet = SheetLog();
    }

    fs::path BranchFile(int major, int minor) const
    {
        CString profile;
        profile.Format("Vantrel Designer\\%d.%d", major, minor);
        return m_Temp / "profile" / CProfileStore::GetBranchFileName("Quorvex, Inc.", profile).GetString();
    }

    // Writes the global defaults as they are to branch 3.4, through a project that loads
    // nothing (the profile is empty and no sheet is set).
    void SaveDefaults()
    {
        CProject project;
        ASSERT_TRUE(project.SaveDefaultSettings());
    }

    // Turns the complete branch 3.4 into a complete branch of an older version under the
    // names that version used, and removes branch 3.4.
    void MoveBranchTo(int major, int minor)
    {
        fs::copy_file(BranchFile(3, 4), BranchFile(major, minor), fs::copy_options::overwrite_existing);
        fs::remove(BranchFile(3, 4));
        Branch old(*this, major, minor);
        const int relative = old.Integer("Paths Relative");
        old.store.WriteProfileString("Project", "Paths Relative", nullptr);
        old.store.WriteProfileInt("Project", "Links Relative", relative);
        if (major == 3 && minor == 1) {
            // The air-to-fluid heat pump's callouts were named after air-cooled ones.
            const char* const seasons[] = {"Heating, Supply", "Heating, Return", "Cooling, Supply", "Cooling, Return"};
            for (const char* season : seasons) {
                const CString newName = CString("Hydronic, Callouts, Heat Pump, Air-to-Fluid, ") + season;
                const CString oldName = CString("Hydronic, Callouts, Heat Pump, Air-Cooled, ") + season;
                const CString text = old.Text(newName);
                old.store.WriteProfileString("Project", newName, nullptr);
                old.store.WriteProfileString("Project", oldName, text);
            }
        }
        // The hydronic pipe table: one length pair per material in 3.0 to 3.2 (0: none given,
        // the rows keep theirs), one fitting cost list per fitting kind before 3.0.
        CString entry;
        old.store.BeginUpdate(); // one rewrite of the branch file
        for (int m = 0; m < PipeHydronicMaterial_Total && major == 3 && minor <= 2; ++m) {
            entry.Format("Diameter Data, %d", m);
            old.store.WriteProfileString("Pipe, Hydronic", entry, nullptr);
            entry.Format("Unit Length, %d", m);
            old.store.WriteProfileString("Pipe, Hydronic", entry, "0");
            entry.Format("Min Length For Calculations, %d", m);
            old.store.WriteProfileString("Pipe, Hydronic", entry, "0");
        }
        for (int m = 0; m < PipeHydronicMaterial_Total && major < 3; ++m) {
            for (int kind = 0; kind < CPipeTable::FittingKinds; ++kind) {
                entry.Format("Cost Data, %d, Fitting %d", m, kind);
                old.store.WriteProfileString("Pipe, Hydronic", entry, "0");
            }
        }
        old.store.EndUpdate();
        if (major == 3 && minor == 0) {
            const int dxf = old.Integer("Coordination, Export DXF Schedules As Separate Sheets/Pages");
            old.store.WriteProfileString("Project", "Coordination, Export DXF Schedules As Separate Sheets/Pages",
                                         nullptr);
            old.store.WriteProfileInt("Project", "Coordination, Export DXF Schedules As Separate Files", dxf);
        }
    }
};

// The stored text of the factory outside air: heating dry bulb, heating relative humidity,
// cooling dry bulb, cooling wet bulb, each in the shortest general form.
TEST_F(ProjectDefaultsTest, FactoryOutsideAirIsStoredAsFourShortNumbers)
{
    SaveDefaults();
    Branch b(*this, 3, 4);
    EXPECT_EQ(CString("0,0.1,97,62"), b.Text("Outside Air"));
    EXPECT_EQ(CString("460,3"), b.Text("Motor, Large, Voltage/Phase"));
    EXPECT_EQ(CString("8.5,11"), b.Text("Printer, Page Size"));
    EXPECT_EQ(CString("0.0208333"), b.Text("Scaling, Floor Plan")); // 1/48 in "%g"
    EXPECT_EQ(1, b.Integer("Coordination, Flag Bit 0"));
    EXPECT_EQ(0, b.Integer("Coordination, Flag Bit 2"));
    EXPECT_EQ(CString("6"), b.Text("Coordination, Format 9"));
    EXPECT_EQ(CString("1"), b.Text("Coordination, Enable 11"));
    EXPECT_EQ(1, b.Integer("Paths Relative"));
    EXPECT_EQ(CString("<absent>"), b.Text("Links Relative"));
}

// Store as defaults: the project's settings become the defaults and are written at once; the
// settings that every project starts afresh are neither stored nor inherited.
TEST_F(ProjectDefaultsTest, StoredSettingsReachTheProfileAndTheNextProjectButProjectOnlyOnesDoNot)
{
    auto a = std::make_unique<CProject>();
    a->m_OptionFlags |= ProjectOption::PreventModification | ProjectOption::ManualRecalculation;
    a->m_OptionFlags &= ~ProjectOption::ShowFlowArrows;
    a->m_ArrowSpacing = 1.5;
    a->m_GuideHorizontalSpacing = 9.0;
    a->m_PageOrientation = 1;
    a->m_VoltPhaseMotorLarge.Set(208, 3);
    a->m_GlycolPrefix = "GL";
    a->m_CoordinationFlagsAllowed = 0xFF;        // project only; lets 128 through on this side
    a->m_CoordinationFlags = 1 | 16 | 128;       // 16 is never a default
    a->m_CoordinationEnable[3] = 1;
    a->m_AnnotationTypeHiddenArray.SetItemHidden(12, 5, true);
    // Project only:
    a->m_ProjectName = "North wing";
    a->m_ProjectLocation = "Boston";
    a->m_LoadCalculationMethod = 0;
    a->m_SchematicScale = 2.0;
    a->m_FloorPlanGridSpacing = 24.0;
    a->m_ColourScheme = 2;
    a->m_AnnotationItems = 0x1;
    a->m_CoordinationMask = 0x3;
    a->m_NorthOrientation = 3;
    a->m_bLoadHeating = 0;
    a->m_bLoadCooling = 0;
    a->StoreAsDefaults();

    Branch b(*this, 3, 4);
    EXPECT_EQ(1, b.Integer("Manual Recalculation"));
    EXPECT_EQ(0, b.Integer("Connector Arrows, Show"));
    EXPECT_EQ(CString("1.5"), b.Text("Connector Arrows, Spacing"));
    EXPECT_EQ(CString("9"), b.Text("Guide, Horizontal, Spacing"));
    EXPECT_EQ(CString("1"), b.Text("Printer, Page Orientation"));
    EXPECT_EQ(CString("208,3"), b.Text("Motor, Large, Voltage/Phase"));
    EXPECT_EQ(CString("GL"), b.Text("Hydronic, Callouts, Glycol Prefix"));
    EXPECT_EQ(1, b.Integer("Coordination, Flag Bit 0"));
    EXPECT_EQ(0, b.Integer("Coordination, Flag Bit 4")); // 16 in the project, 0 in the profile
    EXPECT_EQ(1, b.Integer("Coordination, Flag Bit 7"));
    EXPECT_EQ(CString("1"), b.Text("Coordination, Enable 3"));
    // One type (12) with one item (5): "1" count, ",12" type, ",1" item count, ",5".
    EXPECT_EQ(CString("1,12,1,5"), b.Text("Annotation Type Hidden"));

    a.reset();
    CProject next;
    EXPECT_TRUE(next.m_OptionFlags & ProjectOption::ManualRecalculation);
    EXPECT_FALSE(next.m_OptionFlags & ProjectOption::ShowFlowArrows);
    EXPECT_FALSE(next.m_OptionFlags & ProjectOption::PreventModification);
    EXPECT_DOUBLE_EQ(1.5, next.m_ArrowSpacing);
    EXPECT_DOUBLE_EQ(9.0, next.m_GuideHorizontalSpacing);
    EXPECT_EQ(1, next.m_PageOrientation);
    EXPECT_EQ(208, next.m_VoltPhaseMotorLarge.m_Volts);
    EXPECT_EQ(CString("GL"), next.m_GlycolPrefix);
    EXPECT_EQ(1u, next.m_CoordinationFlags); // 128 is not allowed in a new project (0x7B)
    EXPECT_EQ(1, next.m_CoordinationEnable[3]);
    EXPECT_TRUE(next.m_AnnotationTypeHiddenArray.IsItemHidden(12, 5));

    EXPECT_EQ(CString(""), next.m_ProjectName);
    EXPECT_EQ(CString(""), next.m_ProjectLocation);
    EXPECT_EQ(1, next.m_LoadCalculationMethod);
    EXPECT_DOUBLE_EQ(1.0, next.m_SchematicScale);
    EXPECT_DOUBLE_EQ(12.0, next.m_FloorPlanGridSpacing);
    EXPECT_EQ(0, next.m_ColourScheme);
    EXPECT_EQ(0x4FCu, next.m_AnnotationItems);
    EXPECT_EQ(0xFFu, next.m_CoordinationMask);
    EXPECT_EQ(0x7Bu, next.m_CoordinationFlagsAllowed);
    EXPECT_EQ(0, next.m_NorthOrientation);
    EXPECT_EQ(1, next.m_bLoadHeating);
    EXPECT_EQ(1, next.m_bLoadCooling);
}

// Written, reset to the factory values, read back: every stored value returns, and the
// schematic fonts, which have no stored value, keep the factory value.
TEST_F(ProjectDefaultsTest, DefaultsReadBackFromTheCurrentBranch)
{
    ProjectDefaults& d = GetProjectDefaults();
    d.m_OptionFlags ^= ProjectOption::Metric | ProjectOption::PrimarySecondaryDesign |
                       ProjectOption::BalancingValveByPipeSize | ProjectOption::DisableFluidHeadFactor;
    d.m_DomesticFlags = 0; // no stored value
    d.m_Altitude = 5280.0;
    d.m_Latitude = 41.75;
    d.m_bLatitudeNorth = 0;
    d.m_MeanGroundTemperatureHeating = 47.5;
    d.m_FloorsBelow = 2;
    d.m_FloorPlanScale = 0.125;
    d.m_VoltPhaseFanCoil.Set(277, 1);
    d.m_HeatingValuePropane = 2500.0;
    d.m_AnnotationColorAll = 0x123456;
    d.m_CoordinationFormat[5] = 4;
    d.m_CalloutSpacing = 3.25;
    d.m_OutsideAir[1] = CPsychrometricData(95.0, CPsychrometricData::GivenWetBulb, 75.0);
    d.m_AnnotationFonts[ProjectFont::FloorPlanText].SetPointSize(14.0);
    d.m_AnnotationFonts[ProjectFont::ComponentIdMajor].SetPointSize(14.0);
    SaveDefaults();

    d = ProjectDefaults();
    CProject reader;
    EXPECT_TRUE(reader.ExchangeDefaultSettings(false, 3, 4));
    EXPECT_TRUE(d.m_OptionFlags & ProjectOption::Metric);
    EXPECT_TRUE(d.m_OptionFlags & ProjectOption::PrimarySecondaryDesign);
    EXPECT_FALSE(d.m_OptionFlags & ProjectOption::BalancingValveByPipeSize);
    EXPECT_TRUE(d.m_OptionFlags & ProjectOption::DisableFluidHeadFactor);
    EXPECT_EQ(0x3u, d.m_DomesticFlags);
    EXPECT_DOUBLE_EQ(5280.0, d.m_Altitude);
    EXPECT_DOUBLE_EQ(41.75, d.m_Latitude);
    EXPECT_EQ(0, d.m_bLatitudeNorth);
    EXPECT_DOUBLE_EQ(47.5, d.m_MeanGroundTemperatureHeating);
    EXPECT_EQ(2, d.m_FloorsBelow);
    EXPECT_DOUBLE_EQ(0.125, d.m_FloorPlanScale);
    EXPECT_EQ(277, d.m_VoltPhaseFanCoil.m_Volts);
    EXPECT_DOUBLE_EQ(2500.0, d.m_HeatingValuePropane);
    EXPECT_EQ(0x123456u, d.m_AnnotationColorAll);
    EXPECT_EQ(4, d.m_CoordinationFormat[5]);
    EXPECT_DOUBLE_EQ(3.25, d.m_CalloutSpacing);
    EXPECT_DOUBLE_EQ(95.0, d.m_OutsideAir[1].GetDryBulb());
    EXPECT_DOUBLE_EQ(75.0, d.m_OutsideAir[1].GetWetBulb());
    EXPECT_DOUBLE_EQ(14.0 / 72.0, d.m_AnnotationFonts[ProjectFont::FloorPlanText].GetSize());
    EXPECT_DOUBLE_EQ(8.0 / 72.0, d.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize());
}

// A damaged value keeps the default it had (not 0, not the factory value) and makes the branch
// incomplete; the fonts, printer and weather names never make it incomplete.
TEST_F(ProjectDefaultsTest, AMalformedValueKeepsItsDefault)
{
    struct Case {
        const char* name;
        void (*damage)(CProfileStore&);
        void (*setDefault)(ProjectDefaults&);
        bool (*kept)(const ProjectDefaults&);
        bool complete;
    };
    const Case cases[] = {
        {"latitude that is no number", [](CProfileStore& s) { s.WriteProfileString("Project", "Latitude", "abc"); },
         [](ProjectDefaults& d) { d.m_Latitude = 12.5; }, [](const ProjectDefaults& d) { return d.m_Latitude == 12.5; },
         false},
        {"floor-plan scale with trailing text",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Scaling, Floor Plan", "0.02x"); },
         [](ProjectDefaults& d) { d.m_FloorPlanScale = 0.01; },
         [](const ProjectDefaults& d) { return d.m_FloorPlanScale == 0.01; }, false},
        {"latitude missing", [](CProfileStore& s) { s.WriteProfileString("Project", "Latitude", nullptr); },
         [](ProjectDefaults& d) { d.m_Latitude = 12.5; }, [](const ProjectDefaults& d) { return d.m_Latitude == 12.5; },
         false},
        {"flag of 2", [](CProfileStore& s) { s.WriteProfileInt("Project", "Connector Arrows, Show", 2); },
         [](ProjectDefaults& d) { d.m_OptionFlags &= ~ProjectOption::ShowFlowArrows; },
         [](const ProjectDefaults& d) { return (d.m_OptionFlags & ProjectOption::ShowFlowArrows) == 0; }, false},
        {"fractional level count",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Floor Plan, Floors Above", "1.5"); },
         [](ProjectDefaults& d) { d.m_FloorsAbove = 4; }, [](const ProjectDefaults& d) { return d.m_FloorsAbove == 4; },
         false},
        {"format code beyond a byte",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Coordination, Format 3", "300"); },
         [](ProjectDefaults& d) { d.m_CoordinationFormat[3] = 5; },
         [](const ProjectDefaults& d) { return d.m_CoordinationFormat[3] == 5; }, false},
        {"outside air with a word", [](CProfileStore& s) { s.WriteProfileString("Project", "Outside Air", "1,2,x,4"); },
         [](ProjectDefaults& d) { d.m_OutsideAir[0].SetDryBulb(-5.0); },
         [](const ProjectDefaults& d) { return d.m_OutsideAir[0].GetDryBulb() == -5.0 && d.m_OutsideAir[1].GetDryBulb() == 97.0; },
         false},
        {"supply with one field",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Motor, Large, Voltage/Phase", "460"); },
         [](ProjectDefaults& d) { d.m_VoltPhaseMotorLarge.Set(575, 3); },
         [](const ProjectDefaults& d) { return d.m_VoltPhaseMotorLarge.m_Volts == 575; }, false},
        {"orientation that is no number (never counted)",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Printer, Page Orientation", "abc"); },
         [](ProjectDefaults& d) { d.m_PageOrientation = 1; },
         [](const ProjectDefaults& d) { return d.m_PageOrientation == 1; }, true},
        {"page size with one field (never counted)",
         [](CProfileStore& s) { s.WriteProfileString("Project", "Printer, Page Size", "8.5"); },
         [](ProjectDefaults& d) { d.m_PageSize = CSizeD(11.0, 17.0); },
         [](const ProjectDefaults& d) { return d.m_PageSize.cx == 11.0 && d.m_PageSize.cy == 17.0; }, true},
    };
    for (const Case& c : cases) {
        GetProjectDefaults() = ProjectDefaults();
        SaveDefaults();
        Branch b(*this, 3, 4);
        c.damage(b.store);
        c.setDefault(GetProjectDefaults());
        CProject reader;
        EXPECT_EQ(c.complete, reader.ExchangeDefaultSettings(false, 3, 4)) << c.name;
        EXPECT_TRUE(c.kept(GetProjectDefaults())) << c.name;
    }
}

// Storing an empty glycol prefix used to read back as missing, so that the first-use sheet
// came back at every start; an empty text stored is an empty text read.
TEST_F(ProjectDefaultsTest, AnEmptyStoredTextReadsBackEmptyAndTheBranchStaysComplete)
{
    CProject::s_pShowFirstUseSettingsSheet = RecordingSheet;
    {
        CProject first;
        ASSERT_EQ(1, g_Sheet.calls); // empty profile: the sheet once
        first.m_GlycolPrefix = "";
        first.m_PrinterName = "";
        first.StoreAsDefaults();
    }
    Branch b(*this, 3, 4);
    EXPECT_EQ(CString(""), b.Text("Hydronic, Callouts, Glycol Prefix"));

    GetProjectDefaults() = ProjectDefaults();
    CProject next;
    EXPECT_EQ(1, g_Sheet.calls);
    EXPECT_EQ(CString(""), GetProjectDefaults().m_GlycolPrefix);
    EXPECT_EQ(CString(""), next.m_GlycolPrefix);
    EXPECT_TRUE(next.ExchangeDefaultSettings(false, -1, -1));
}

// First run: no branch at all. The sheet opens once over a scratch project; what the user
// typed becomes the defaults of this run and of the next, which shows nothing.
TEST_F(ProjectDefaultsTest, TheFirstRunShowsTheSheetOnceAndWritesTheCurrentBranch)
{
    CProject::s_pShowFirstUseSettingsSheet = RecordingSheet;
    g_Sheet.altitudeToType = 2500.0;
    {
        CProject first;
        EXPECT_EQ(1, g_Sheet.calls);
        EXPECT_DOUBLE_EQ(2500.0, GetProjectDefaults().m_Altitude);
        EXPECT_DOUBLE_EQ(2500.0, first.m_Altitude);
        Branch b(*this, 3, 4);
        EXPECT_EQ(CString("2500"), b.Text("Altitude"));
        EXPECT_EQ(1, b.Integer("Input Weather Data"));
        CProject second;
        EXPECT_EQ(1, g_Sheet.calls);
    }
    // The next run: the profile's defaults are read, the branch is complete.
    GetProjectDefaults() = ProjectDefaults();
    CProject later;
    EXPECT_EQ(1, g_Sheet.calls);
    EXPECT_DOUBLE_EQ(2500.0, later.m_Altitude);
}

// Without a sheet to show (no user interface), nothing is written: the sheet still comes at
// the next start that has one.
TEST_F(ProjectDefaultsTest, WithoutASheetNothingIsWritten)
{
    CProject project;
    Branch b(*this, 3, 4);
    EXPECT_FALSE(b.store.BranchExists());
    EXPECT_DOUBLE_EQ(1000.0, GetProjectDefaults().m_Altitude);
}

// A 3.1 branch names the province, the station and the relative-paths flag the old way; it is
// complete, but only the current branch spares the sheet, and branch 3.4 is written after it.
TEST_F(ProjectDefaultsTest, AnOlderBranchIsReadUnderItsOwnNamesAndTheSheetStillShows)
{
    GetProjectDefaults().m_OptionFlags &= ~ProjectOption::RelativePaths;
    SaveDefaults();
    MoveBranchTo(3, 1);
    Branch old(*this, 3, 1);
    old.store.WriteProfileString("Project", "Weather Province/State", nullptr);
    old.store.WriteProfileString("Project", "Weather Station", nullptr);
    old.store.WriteProfileString("Project", "Weather State", "Ontario");
    old.store.WriteProfileString("Project", "Weather City", "Toronto");

    GetProjectDefaults() = ProjectDefaults();
    CProject::s_pShowFirstUseSettingsSheet = RecordingSheet;
    {
        CProject reader;
        EXPECT_TRUE(reader.ExchangeDefaultSettings(false, 3, 1));
    }
    EXPECT_EQ(1, g_Sheet.calls);
    EXPECT_EQ(CString("Ontario"), g_Sheet.province);
    EXPECT_FALSE(g_Sheet.scratchFlags & ProjectOption::RelativePaths);
    Branch current(*this, 3, 4);
    EXPECT_TRUE(current.store.BranchExists());
    EXPECT_EQ(0, current.Integer("Paths Relative"));
}

// Newest first: an incomplete 3.4 branch leaves what it holds; the complete 3.0 branch found
// after it sets the rest, overriding where it holds a value too.
TEST_F(ProjectDefaultsTest, AnIncompleteNewerBranchKeepsWhatAnOlderCompleteOneLacks)
{
    SaveDefaults();
    MoveBranchTo(3, 0);
    Branch old(*this, 3, 0);
    old.store.WriteProfileString("Project", "Altitude", "3000");
    Branch current(*this, 3, 4);
    current.store.WriteProfileString("Project", "Hydronic, Callouts, Spacing", "3.5"); // 3.1 and newer only
    current.store.WriteProfileString("Project", "Altitude", "2000");

    GetProjectDefaults() = ProjectDefaults();
    CProject project;
    EXPECT_DOUBLE_EQ(3.5, GetProjectDefaults().m_CalloutSpacing);
    EXPECT_DOUBLE_EQ(3000.0, GetProjectDefaults().m_Altitude);
}

// The last project gone, the next one reads the profile again (another instance may have
// changed it); while one lives, a new project does not.
TEST_F(ProjectDefaultsTest, TheDefaultsAreReadAgainOnlyAfterTheLastProjectIsGone)
{
    SaveDefaults(); // the first project of the run, destroyed again
    Branch b(*this, 3, 4);
    b.store.WriteProfileString("Project", "Altitude", "4321");
    {
        CProject first;
        EXPECT_DOUBLE_EQ(4321.0, GetProjectDefaults().m_Altitude);
        b.store.WriteProfileString("Project", "Altitude", "5555");
        CProject second;
        EXPECT_DOUBLE_EQ(4321.0, GetProjectDefaults().m_Altitude);
    }
    CProject again;
    EXPECT_DOUBLE_EQ(5555.0, GetProjectDefaults().m_Altitude);
}

// Fonts stored by older versions are 64 bytes: the logical font and the colour, the size being
// |lfHeight| / 100 inches. Branches before 2.1 keep one floor-plan component font per kind.
TEST_F(ProjectDefaultsTest, OlderFontValuesAreRead)
{
    LOGFONT font;
    font.lfHeight = -14; // 14 / 100 = 0.14 in
    font.lfWeight = 700;
    SetFaceName(font, "Courier New");
    BYTE block[64] = {};
    ASSERT_TRUE(EncodeLogFont(font, block));
    block[60] = 0x00; // colour 0x0000FF00, little-endian
    block[61] = 0xFF;
    SaveDefaults();
    MoveBranchTo(2, 0);
    Branch old(*this, 2, 0);
    old.store.WriteProfileBinary("Project", "Font, Annotation, Floor Plan, Component ID", block, sizeof block);

    CProject reader;
    reader.ExchangeDefaultSettings(false, 2, 0);
    const CQuorvexFont& read = GetProjectDefaults().m_AnnotationFonts[ProjectFont::FloorPlanComponentIdMajor];
    EXPECT_DOUBLE_EQ(0.14, read.GetSize());
    EXPECT_EQ(700, read.GetLogFont().lfWeight);
    EXPECT_EQ(CString("Courier New"), GetFaceName(read.GetLogFont()));
    EXPECT_EQ(0x00FF00u, read.GetColour());
}

// Only the current branch is ever written; a branch that does not exist is not read.
TEST_F(ProjectDefaultsTest, OnlyTheCurrentBranchIsWrittenAndAMissingOneIsNotRead)
{
    CProject project;
    EXPECT_FALSE(project.ExchangeDefaultSettings(true, 3, 3));
    EXPECT_FALSE(Branch(*this, 3, 3).store.BranchExists());
    EXPECT_FALSE(project.ExchangeDefaultSettings(false, 3, 4));
    EXPECT_TRUE(project.SaveDefaultSettings());
    EXPECT_TRUE(project.ExchangeDefaultSettings(false, -1, -1));
}

} // namespace

// The control-points page offers the project's own three description types after those of
// the equipment, without repeating one the equipment already lists.
TEST(ProjectControlPoints, TheProjectsOwnTypesAreAppendedOnce)
{
    CMyArray<int, int> types;
    CProject::ListApplicableControlPoints(types);
    EXPECT_EQ((std::vector<int>{25, 16, 47}), std::vector<int>(types.begin(), types.end()));

    types.RemoveAll();
    types.Add(73);
    types.Add(16);
    CProject::ListApplicableControlPoints(types);
    EXPECT_EQ((std::vector<int>{73, 16, 25, 47}), std::vector<int>(types.begin(), types.end()));
}
