// The project's per-component-type settings: access, the copies between a project and the
// global defaults, their part of the registry exchange, the comparison, and the rows of the
// settings pages that edit them. Also the type catalogue's lists that the project offers.
#include "model/project/CProject.h"

#include "model/CSettingsProfile.h"
#include "data/ProjectComponentDefaults.h"
#include "model/project/ComponentTypeCatalogue.h"

namespace {

// major * 100 + minor; -1 for either stands for the current version's number.
int VersionNumber(int major, int minor)
{
    if (major == -1)
        major = CSettingsProfile::CurrentMajor;
    if (minor == -1)
        minor = CSettingsProfile::CurrentMinor;
    return major * 100 + minor;
}

// Tag prefixes and callout texts may be empty in a project; an empty one stored as a default
// reads back empty rather than as missing, so that it is neither replaced by the factory value
// nor makes the branch look incomplete at every start.
void ExchangeText(CSettingsProfile& app, bool store, const char* section, const char* entry, CString& text, bool& ok)
{
    ExchangeSettingText(app, store, section, entry, text, true, ok);
}

void ExchangeTagPrefixRun(int run, bool store, int major, int minor, bool& ok)
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return;
    const int version = VersionNumber(major, minor);
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    for (const ComponentRegistryValue* row = GetTagPrefixRegistryValues(run); row->m_Section; ++row) {
        if (version < row->m_FirstVersion)
            continue;
        ExchangeText(*app, store, row->m_Section, row->m_Value, defaults.TagPrefixRef(row->m_Setting), ok);
        if (row->m_Setting != TagPrefix::FanCoil || version < FanCoilRegistry::FirstVersion)
            continue;

        // The fan coil's preferences share its section.
        const char* section = FanCoilRegistry::Section;
        ExchangeSettingByte(*app, store, section, FanCoilRegistry::FanSpeed, defaults.m_FanCoilFanSpeed, ok);
        ExchangeSettingNumber(*app, store, section, FanCoilRegistry::AllowedLoadDeficiency,
                              defaults.m_FanCoilAllowedLoadDeficiency, ok);
        ExchangeSettingNumber(*app, store, section, FanCoilRegistry::AllowedAirflowDeficiency,
                              defaults.m_FanCoilAllowedAirflowDeficiency, ok);
        app->ExchangeProfileAirState(store, section, FanCoilRegistry::EnteringAir, defaults.m_FanCoilEnteringAir[0],
                                     defaults.m_FanCoilEnteringAir[1], ProfileAirPairForm::HeatingWetBulb, ok);
        bool ignore = defaults.m_bFanCoilIgnoreDesignHeadLoss != 0;
        bool found = true;
        app->ExchangeProfileBool(store, section, FanCoilRegistry::IgnoreDesignHeadLoss, ignore, found);
        if (!found)
            ok = false;
        else if (!store)
            defaults.m_bFanCoilIgnoreDesignHeadLoss = ignore ? 1 : 0;
    }
}

} // namespace

// ---- Access

const CString& CProject::GetTagPrefixSetting(int which) const
{
    return m_ComponentSettings.GetTagPrefix(which);
}

void CProject::SetTagPrefixSetting(int which, const CString& prefix)
{
    m_ComponentSettings.SetTagPrefix(which, prefix);
    SetModified();
}

const CString& CProject::GetCalloutTextSetting(int which) const
{
    return m_ComponentSettings.GetCalloutText(which);
}

void CProject::SetCalloutTextSetting(int which, const CString& text)
{
    m_ComponentSettings.SetCalloutText(which, text);
    SetModified();
}

// ---- Global defaults

void CProject::CopyComponentSettingsFromDefaults()
{
    m_ComponentSettings = ProjectComponentDefaults::Get();
}

void CProject::StoreComponentSettingsAsDefaults()
{
    ProjectComponentDefaults::Get() = m_ComponentSettings;
}

void CProject::ExchangeHeatPumpCalloutDefaults(bool store, int major, int minor, bool& ok)
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return;
    const int version = VersionNumber(major, minor);
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    for (int i = 0; i < 4; ++i) {
        const char* name = GetHeatPumpAFCalloutValueName(i, version);
        if (!name)
            return; // branches before 3.1 keep no callout texts
        ExchangeText(*app, store, "Project", name, defaults.CalloutTextRef(CalloutText::HeatPumpAFHeatingSupply + i), ok);
    }
}

void CProject::ExchangeCalloutDefaults(bool store, int major, int minor, bool& ok)
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return;
    const int version = VersionNumber(major, minor);
    CProjectComponentSettings& defaults = ProjectComponentDefaults::Get();
    for (const ComponentRegistryValue* row = GetCalloutRegistryValues(); row->m_Section; ++row) {
        if (version >= row->m_FirstVersion)
            ExchangeText(*app, store, row->m_Section, row->m_Value, defaults.CalloutTextRef(row->m_Setting), ok);
    }
}

void CProject::ExchangeComponentDefaults(bool store, int major, int minor, bool& ok)
{
    ExchangeTagPrefixRun(0, store, major, minor, ok);
}

void CProject::ExchangeHydronicPipeTagPrefixDefault(bool store, int major, int minor, bool& ok)
{
    ExchangeTagPrefixRun(1, store, major, minor, ok);
}

void CProject::ExchangeLaterComponentDefaults(bool store, int major, int minor, bool& ok)
{
    ExchangeTagPrefixRun(2, store, major, minor, ok);
}

// ---- Comparison

bool CProject::ComponentSettingsDiffer(const CProject& other) const
{
    return m_ComponentSettings.Differs(other.m_ComponentSettings);
}

// ---- Settings pages

void CProject::ListTagPrefixSettings(TagPrefixRowArray& rows)
{
    static const struct {
        const char* m_Name;
        int m_Prefix;
    } Rows[] = {
        {"Air Separator", TagPrefix::AirSeparator},
        {"Air Vent", TagPrefix::AirVent},
        {"Boiler, Hydronic", TagPrefix::Boiler1},
        {"Chemical Feed System", TagPrefix::ChemicalFeedSystem},
        {"Chiller, Air-Cooled ", TagPrefix::ChillerAC}, // the page has always shown the blank
        {"Condensate Neutralizer", TagPrefix::CondensateNeutralizer},
        {"Cooling Tower", TagPrefix::CoolingTower},
        {"Cooling Tower Sump", TagPrefix::CoolingTowerSump},
        {"Expansion Tank", TagPrefix::ExpansionTank},
        {"Fan Coil", TagPrefix::FanCoil},
        {"Floor Plan Detail, Side View", TagPrefix::FloorPlanDetail1},
        {"Floor Plan Detail, Top View", TagPrefix::FloorPlanDetail2},
        {"Flow Switch", TagPrefix::FlowSwitch},
        {"Glycol Feed System", TagPrefix::GlycolFeedSystem},
        {"Heat Exchanger, Hydronic-to-Hydronic", TagPrefix::HeatExchanger1},
        {"Heat Exchanger, Steam-to-Hydronic", TagPrefix::HeatExchanger2},
        {"Heat Pump, Air-to-Fluid", TagPrefix::HeatPumpAF},
        {"Heat Pump, Fluid-to-Fluid", TagPrefix::HeatPumpFF},
        {"Heat Source-Sink", TagPrefix::HeatSourceSink},
        {"Hydraulic Separator", TagPrefix::HydraulicSeparator},
        {"Imposed Load, Hydronic, Heating/Cooling", TagPrefix::ImposedLoad1},
        {"Imposed Load, Hydronic, Heating", TagPrefix::ImposedLoad2},
        {"Imposed Load, Hydronic, Cooling", TagPrefix::ImposedLoad3},
        {"Imposed Load, Hydronic, Other", TagPrefix::ImposedLoad4},
        {"Indicator, Fluid", TagPrefix::IndicatorFluid1},
        {"Joint, Pipe, Hydronic", TagPrefix::JointPipe1},
        {"Joint, Pipe, Hydronic, Expansion", TagPrefix::JointPipeExpansion1},
        {"Low Water Cutoff", TagPrefix::LowWaterCutoff},
        {"Pipe, Hydronic", TagPrefix::PipeHydronic},
        {"Pump", TagPrefix::Pump1},
        {"Pump, Strelline\u00AE", TagPrefix::Pump2},
        {"Pump, Strelline\u00AE (Heating Season Only)", TagPrefix::Pump3},
        {"Pump, Strelline\u00AE (Cooling Season Only)", TagPrefix::Pump4},
        {"Radiant Mixing Block", TagPrefix::RadiantMixingBlock},
        {"Sensor, Fluid", TagPrefix::SensorFluid1},
        {"Storage Tank, Holding", TagPrefix::StorageTankHolding},
        {"Strainer, Hydronic", TagPrefix::Strainer1},
        {"Test Port, Fluid", TagPrefix::TestPortFluid1},
        {"Quillet", TagPrefix::Quillet},
        {"Valve, Hydronic", TagPrefix::Valve1},
        {"Valve, Backflow Preventer", TagPrefix::ValveBackflowPreventer},
        {"Valve, Balancing", TagPrefix::ValveBalancing},
        {"Valve, Check, Hydronic", TagPrefix::ValveCheck1},
        {"Valve, Control, 2-Way, Hydronic", TagPrefix::ValveControl2Way1},
        {"Valve, Control, 3-Way", TagPrefix::ValveControl3Way},
        {"Valve, Differential Bypass", TagPrefix::ValveDifferentialBypass},
        {"Valve, Mixing, 2-Way", TagPrefix::ValveMixing2Way},
        {"Valve, Mixing, 3-Way", TagPrefix::ValveMixing3Way},
        {"Valve, Mixing, 4-Way", TagPrefix::ValveMixing4Way},
        {"Valve, Multiple-Purpose", TagPrefix::ValveMultiplePurpose},
        {"Valve, Pressure-Reducing, Hydronic", TagPrefix::ValvePressureReducing1},
        {"Valve, Relief, Hydronic", TagPrefix::ValveRelief1},
        {"Valve, Zone, 2-Way", TagPrefix::ValveZone2Way},
        {"Valve, Zone, 3-Way", TagPrefix::ValveZone3Way},
        {"Lunder Block", TagPrefix::LunderBlock},
        {"Floor Plan Door", TagPrefix::FloorPlanDoor},
        {"Floor Plan Room", TagPrefix::FloorPlanRoom},
        {"Floor Plan Skylight", TagPrefix::FloorPlanSkylight},
        {"Floor Plan Wall", TagPrefix::FloorPlanWall},
        {"Floor Plan Window", TagPrefix::FloorPlanWindow},
    };
    for (const auto& row : Rows)
        rows.Add({CString(row.m_Name), &m_ComponentSettings.TagPrefixRef(row.m_Prefix)});
}

void CProject::ListHydronicCalloutSettings(CalloutRowArray& rows)
{
    static const struct {
        const char* m_Name;
        int m_Supply; // the return text follows its supply text
    } Rows[] = {
        {"Boiler", CalloutText::BoilerSupply},
        {"Chiller, Air-Cooled", CalloutText::ChillerACSupply},
        {"Heat Exchanger, Transfer, Heating", CalloutText::HeatExchangerTransferHeatingSupply},
        {"Heat Exchanger, Transfer, Cooling", CalloutText::HeatExchangerTransferCoolingSupply},
        {"Heat Pump, Air-to-Fluid, Heating", CalloutText::HeatPumpAFHeatingSupply},
        {"Heat Pump, Air-to-Fluid, Cooling", CalloutText::HeatPumpAFCoolingSupply},
        {"Heat Pump, Fluid-to-Fluid, Transfer, Heating", CalloutText::HeatPumpFFTransferHeatingSupply},
        {"Heat Pump, Fluid-to-Fluid, Transfer, Cooling", CalloutText::HeatPumpFFTransferCoolingSupply},
        {"Heat Source-Sink, Heating", CalloutText::HeatSourceSinkHeatingSupply},
        {"Heat Source-Sink, Cooling", CalloutText::HeatSourceSinkCoolingSupply},
        {"Lunder Block, Transfer", CalloutText::LunderBlockTransferSupply},
    };
    for (const auto& row : Rows) {
        rows.Add({CString(row.m_Name), &m_ComponentSettings.CalloutTextRef(row.m_Supply),
                  &m_ComponentSettings.CalloutTextRef(row.m_Supply + 1)});
    }
}

const WORD* CProject::GetHiddenAnnotationTypeChoices()
{
    using namespace ComponentType;
    static constexpr WORD Choices[] = {
        AirSeparator, AirVent, Boiler, ChemicalFeedSystem, ChillerAC, CondensateNeutralizer, CoolingTower,
        CoolingTowerSump, ExpansionTank, FanCoil, FloorPlanDetail, FlowSwitch, GlycolFeedSystem, HeatExchanger,
        HeatPumpFF, HeatSourceSink, HydraulicSeparator, ImposedLoad, IndicatorFluid, JointPipe, JointPipeExpansion,
        LowWaterCutoff, Pump, RadiantMixingBlock, SensorFluid, StorageTankHolding, Strainer, TestPortFluid, Quillet,
        Valve, ValveBackflowPreventer, ValveBalancing, ValveCheck, ValveControl2Way, ValveControl3Way,
        ValveDifferentialBypass, ValveMixing2Way, ValveMixing3Way, ValveMixing4Way, ValveMultiplePurpose,
        ValvePressureReducing, ValveRelief, ValveZone2Way, ValveZone3Way, LunderBlock, None,
    };
    return Choices;
}

// ---- Hidden annotation items

bool CProject::IsAnnotationItemHiddenForType(int typeId, WORD item) const
{
    if (typeId < 0 || typeId >= ComponentType::Count)
        return false;
    return m_AnnotationTypeHiddenArray.IsItemHidden(static_cast<WORD>(typeId), item);
}
