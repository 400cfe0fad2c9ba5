#include "model/project/CProjectComponentSettings.h"

#include "data/ProjectComponentDefaults.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TypePrefixes {
    const char* type; // class name without its leading C
    std::vector<const char*> defaults;
};

// The factory tag prefixes by type and in variant order.
const TypePrefixes ExpectedPrefixes[] = {
    {"ActiveChilledBeam", {"ACB"}},
    {"AirHandler", {"AH"}},
    {"AirSeparator", {"AS"}},
    {"AirVent", {"AV"}},
    {"Areaway", {"AW"}},
    {"AutomaticPumpTrap", {"APT"}},
    {"BlowdownSeparator", {"BS"}},
    {"Boiler", {"B", "B"}},
    {"BoilerFeed", {"BF"}},
    {"ChemicalFeedSystem", {"CFS"}},
    {"ChillerAC", {"CH"}},
    {"ChillerACHR", {"CH"}},
    {"ChillerWC", {"CH"}},
    {"ChillerWCHR", {"CH"}},
    {"Coil", {
        "RC", "RHC", "HCC", "HC", "CC", "OC", "RHC", "HC", "OC", "RHC", "HC", "OC", "RHC", "HC",
        "OC", "RHC", "HC", "OC", "CC", "RHC", "HCC", "HC", "CC", "OC"
    }},
    {"CondensateNeutralizer", {"CN"}},
    {"CondensateReceiver", {"REC"}},
    {"CondensateReturn", {"CR"}},
    {"ControlAccessory", {"CA"}},
    {"Controller", {"C"}},
    {"ControlPanel", {"CP"}},
    {"ControlsCommunicationInterface", {"CCI"}},
    {"CoolingTower", {"CT"}},
    {"CoolingTowerSump", {"CTS"}},
    {"Damper", {"OD", "SPD", "RD", "RRLD", "RLD", "ED", "TD", "DAMPER"}},
    {"DamperFire", {"FD"}},
    {"DamperFireSmoke", {"FSD"}},
    {"DamperSmoke", {"SD"}},
    {"Deaerator", {"DEA"}},
    {"Diffuser", {"DIF"}},
    {"DomesticWaterSource", {"DWS"}},
    {"DryCooler", {"DRYC"}},
    {"Duct", {"DUCT"}},
    {"EnergyRecoveryAA", {"ER"}},
    {"EvaporativeCooler", {"EC"}},
    {"ExpansionTank", {"ET"}},
    {"Fan", {"OF", "SF", "RF", "RRLF", "RLF", "EF", "TF", "FAN"}},
    {"FanCoil", {"FC"}},
    {"FanCoilGroup", {"FCG"}},
    {"Filter", {"F"}},
    {"FinnedRadiator", {"FR"}},
    {"FinnedRadiatorGroup", {"FRG"}},
    {"FlashVessel", {"FV"}},
    {"FloorPlanDetail", {"SECTION", "PLAN"}},
    {"FloorPlanDoor", {"DOOR"}},
    {"FloorPlanRoom", {"ROOM"}},
    {"FloorPlanSkylight", {"SKY"}},
    {"FloorPlanWall", {"WALL"}},
    {"FloorPlanWindow", {"WINDOW"}},
    {"Flowmeter", {"FM", "SFM"}},
    {"FlowSwitch", {"FS"}},
    {"FluidFilter", {"FF"}},
    {"GlycolFeedSystem", {"GFS"}},
    {"Grille", {"GRIL"}},
    {"HeaderHydronic", {"HDR"}},
    {"HeatExchanger", {"HX", "HX", "HX", "HX"}},
    {"HeatPumpAF", {"HPA"}},
    {"HeatPumpAFHR", {"HPA"}},
    {"HeatPumpAFSimultaneous", {"HPA"}},
    {"HeatPumpFA", {"HP"}},
    {"HeatPumpFAGroup", {"HPG"}},
    {"HeatPumpFF", {"HPF"}},
    {"HeatPumpFFHR", {"HPF"}},
    {"HeatPumpFFSimultaneous", {"HPF"}},
    {"HeatSourceSink", {"HSS"}},
    {"Hood", {"H"}},
    {"HydraulicSeparator", {"HS"}},
    {"ImposedFixtures", {"IF"}},
    {"ImposedLoad", {"IHCL", "IHL", "ICL", "IL", "IHL", "IL"}},
    {"IndicatorAir", {"INDA"}},
    {"IndicatorFluid", {"INDF", "INDS"}},
    {"JointDuct", {"JTD"}},
    {"JointPipe", {"JTP", "JTP"}},
    {"JointPipeExpansion", {"EJTP", "EJTP"}},
    {"Louver", {"L"}},
    {"LowWaterCutoff", {"LWCO"}},
    {"LunderBlock", {"LNB"}},
    {"ManifoldDomestic", {"MAN"}},
    {"ManifoldHydronic", {"MAN"}},
    {"PanelRadiator", {"PR"}},
    {"PanelRadiatorGroup", {"PRG"}},
    {"PassiveChilledBeam", {"PCB"}},
    {"PipeDomestic", {"DPIPE"}},
    {"PipeDWV", {"DWVPIPE"}},
    {"PipeHydronic", {"PIPE"}},
    {"PipeSteam", {"SPIPE"}},
    {"Plenum", {"PL"}},
    {"Pump", {"P", "P", "HP", "CP"}},
    {"PumpCondensateElectrical", {"ECP"}},
    {"PumpCondensateMechanical", {"MCP"}},
    {"Quillet", {"QL"}},
    {"RadiantMixingBlock", {"RMB"}},
    {"Register", {"REG"}},
    {"RooftopUnit", {"RTU"}},
    {"SanitarySewer", {"SEWER"}},
    {"SemmetMixingBlock", {"SMB", "HSMB", "CSMB"}},
    {"SensorAir", {"SENA"}},
    {"SensorFluid", {"SENF", "SENS"}},
    {"SensorMiscellaneous", {"SEN"}},
    {"SolarCollector", {"SC"}},
    {"SoundTrap", {"ST"}},
    {"Space", {"SPC"}},
    {"Stack", {"STK"}},
    {"SteamFilter", {"STF"}},
    {"SteamSeparator", {"SS"}},
    {"SteamTrap", {"ST"}},
    {"StorageTankHolding", {"STOR"}},
    {"StorageTankMixing", {"STOR"}},
    {"Strainer", {"STR", "STR"}},
    {"SurgeTank", {"SURGE"}},
    {"TankHeaterIndirect", {"ITH"}},
    {"TerminalUnitDualDuct", {"DT"}},
    {"TerminalUnitDualDuctGroup", {"DTG"}},
    {"TerminalUnitFanPowered", {"FT"}},
    {"TerminalUnitFanPoweredGroup", {"FTG"}},
    {"TerminalUnitSingleDuct", {"T"}},
    {"TerminalUnitSingleDuctGroup", {"TG"}},
    {"TestPortFluid", {"TPF", "TPS"}},
    {"UnitHeater", {"UH"}},
    {"UnitHeaterGroup", {"UHG"}},
    {"Valve", {"V", "V", "V"}},
    {"ValveBackflowPreventer", {"BFP"}},
    {"ValveBalancing", {"BV"}},
    {"ValveCheck", {"CKV", "CKV"}},
    {"ValveControl2Way", {"CV", "CV"}},
    {"ValveControl3Way", {"CV"}},
    {"ValveControlAirflow", {"ACV"}},
    {"ValveControlPressureIndependent", {"PICV"}},
    {"ValveDifferentialBypass", {"DBV"}},
    {"ValveMixing2Way", {"MXV"}},
    {"ValveMixing3Way", {"MXV"}},
    {"ValveMixing4Way", {"MXV"}},
    {"ValveMultiplePurpose", {"MPV"}},
    {"ValvePellimarVarnick", {"VNV"}},
    {"ValvePressureReducing", {"PRV", "PRV", "PRV"}},
    {"ValveRelief", {"RLFV", "RLFV"}},
    {"ValveZone2Way", {"ZV"}},
    {"ValveZone3Way", {"ZV"}},
    {"VariableSpeedDrive", {"VSD"}},
    {"VentThroughRoof", {"VTR"}},
    {"WaterHeater", {"WH"}},
    {"WaterHeaterBoiler", {"WH"}},
    {"WaterHeaterIndirect", {"IWH"}},
    {"WaterMeter", {"WM"}},
    {"WaterSoftener", {"WS"}},
    {"WiringControlAnalog", {"WIREA"}},
    {"WiringControlDigital", {"WIRED"}},
    {"WiringControlNetwork", {"WIREN"}},
    {"WiringControlPower", {"WIREP"}},
};

// A type with one prefix names it "Tag Prefix, <type>"; a type with several numbers them from 1.
std::vector<std::pair<std::string, std::string>> ExpectedPrefixSettings()
{
    std::vector<std::pair<std::string, std::string>> settings;
    for (const TypePrefixes& type : ExpectedPrefixes) {
        for (std::size_t i = 0; i < type.defaults.size(); ++i) {
            std::string name = std::string("Tag Prefix, ") + type.type;
            if (type.defaults.size() > 1)
                name += ", " + std::to_string(i + 1);
            settings.emplace_back(name, type.defaults[i]);
        }
    }
    return settings;
}

struct CalloutGroup {
    const char* numberedType; // named "Hydronic, Callouts, <type>, <n>"; null: named below
    std::vector<const char*> names;
    std::vector<const char*> defaults;
};

// The callout texts in the order the project holds them. Texts kept in the registry carry the
// registry value's name.
const CalloutGroup ExpectedCallouts[] = {
    {nullptr, {"Hydronic, Callouts, Boiler, Supply", "Hydronic, Callouts, Boiler, Return"}, {"HWS", "HWR"}},
    {nullptr,
     {"Hydronic, Callouts, Chiller, Air-Cooled, Supply", "Hydronic, Callouts, Chiller, Air-Cooled, Return"},
     {"CHWS", "CHWR"}},
    {"ChillerACHR", {}, {"CHWS", "CHWR", "HWS", "HWR"}},
    {"ChillerWC", {}, {"CHWS", "CHWR"}},
    {"ChillerWCHR", {}, {"CHWS", "CHWR", "HWS", "HWR"}},
    {"Coil", {}, {"HWS", "HWR", "CWS", "CWR"}},
    {"CoolingTower", {}, {"CWS", "CWR"}},
    {"DryCooler", {}, {"CWS", "CWR"}},
    {nullptr,
     {"Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Supply",
      "Hydronic, Callouts, Heat Exchanger, Transfer, Heating, Return",
      "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Supply",
      "Hydronic, Callouts, Heat Exchanger, Transfer, Cooling, Return"},
     {"HWS", "HWR", "CWS", "CWR"}},
    {nullptr,
     {"Hydronic, Callouts, Heat Pump, Air-to-Fluid, Heating, Supply",
      "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Heating, Return",
      "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Cooling, Supply",
      "Hydronic, Callouts, Heat Pump, Air-to-Fluid, Cooling, Return"},
     {"HWS", "HWR", "CWS", "CWR"}},
    {"HeatPumpAFHR", {}, {"HWS", "HWR", "CWS", "CWR"}},
    {nullptr, {"Hydronic, Callouts, Spare, 1", "Hydronic, Callouts, Spare, 2"}, {"HWS", "HWR"}},
    {"HeatPumpAFSimultaneous", {}, {"HWS", "HWR", "CWS", "CWR", "HWS", "HWR"}},
    {nullptr,
     {"Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Supply",
      "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Heating, Return",
      "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Supply",
      "Hydronic, Callouts, Heat Pump, Fluid-to-Fluid, Transfer, Cooling, Return"},
     {"HWS", "HWR", "CWS", "CWR"}},
    {"HeatPumpFFHR", {}, {"HWS", "HWR", "CWS", "CWR"}},
    {nullptr, {"Hydronic, Callouts, Spare, 3", "Hydronic, Callouts, Spare, 4"}, {"HWS", "HWR"}},
    {"HeatPumpFFSimultaneous", {}, {"HWS", "HWR", "CWS", "CWR", "HWS", "HWR"}},
    {nullptr,
     {"Hydronic, Callouts, Heat Source-Sink, Heating, Supply", "Hydronic, Callouts, Heat Source-Sink, Heating, Return",
      "Hydronic, Callouts, Heat Source-Sink, Cooling, Supply", "Hydronic, Callouts, Heat Source-Sink, Cooling, Return"},
     {"HWS", "HWR", "CWS", "CWR"}},
    {"SolarCollector", {}, {"HWS", "HWR"}},
    {"StorageTankMixing", {}, {"HWS", "HWR", "CWS", "CWR"}},
    {"TankHeaterIndirect", {}, {"HWS", "HWR", "CWS", "CWR"}},
    {nullptr,
     {"Hydronic, Callouts, Lunder Block, Transfer, Supply", "Hydronic, Callouts, Lunder Block, Transfer, Return"},
     {"HWS", "HWR"}},
};

std::vector<std::pair<std::string, std::string>> ExpectedCalloutSettings()
{
    std::vector<std::pair<std::string, std::string>> settings;
    for (const CalloutGroup& group : ExpectedCallouts) {
        for (std::size_t i = 0; i < group.defaults.size(); ++i) {
            const std::string name = group.numberedType ? std::string("Hydronic, Callouts, ") + group.numberedType +
                                                              ", " + std::to_string(i + 1)
                                                        : std::string(group.names[i]);
            settings.emplace_back(name, group.defaults[i]);
        }
    }
    return settings;
}

// The given bits and the given values of an air state.
void ExpectAir(const CPsychrometricData& air, double dryBulb, BYTE second, double value)
{
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | second);
    EXPECT_EQ(air.GetDryBulb(), dryBulb);
    if (second == CPsychrometricData::GivenWetBulb)
        EXPECT_EQ(air.GetWetBulb(), value);
    else
        EXPECT_EQ(air.GetRelativeHumidity(), value);
}

constexpr BYTE RH = CPsychrometricData::GivenRelativeHumidity;
constexpr BYTE WB = CPsychrometricData::GivenWetBulb;

} // namespace

TEST(CProjectComponentSettings, EveryTagPrefixHasItsNameAndFactoryValue)
{
    const auto expected = ExpectedPrefixSettings();
    // 149 types, 215 prefixes.
    ASSERT_EQ(std::size(ExpectedPrefixes), 149u);
    ASSERT_EQ(expected.size(), 215u);
    ASSERT_EQ(TagPrefix::Count, 215);

    const CProjectComponentSettings factory;
    for (int i = 0; i < TagPrefix::Count; ++i) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)].first);
        const ComponentTextSetting* setting = GetTagPrefixSetting(i);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(std::string(setting->m_Name), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(std::string(setting->m_Default), expected[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(factory.GetTagPrefix(i), expected[static_cast<std::size_t>(i)].second.c_str());
    }
    EXPECT_EQ(GetTagPrefixSetting(-1), nullptr);
    EXPECT_EQ(GetTagPrefixSetting(TagPrefix::Count), nullptr);
}

TEST(CProjectComponentSettings, VariantIndexesNameTheirSettings)
{
    // The indexes components ask with, against the setting names they stand for.
    struct Case {
        int which;
        const char* name;
        const char* prefix;
    };
    const Case cases[] = {
        {TagPrefix::Pump1, "Tag Prefix, Pump, 1", "P"},
        {TagPrefix::Pump3, "Tag Prefix, Pump, 3", "HP"},
        {TagPrefix::Fan2, "Tag Prefix, Fan, 2", "SF"},
        {TagPrefix::Damper8, "Tag Prefix, Damper, 8", "DAMPER"},
        {TagPrefix::Coil24, "Tag Prefix, Coil, 24", "OC"},
        {TagPrefix::HeatExchanger4, "Tag Prefix, HeatExchanger, 4", "HX"},
        {TagPrefix::ImposedLoad1, "Tag Prefix, ImposedLoad, 1", "IHCL"},
        {TagPrefix::FloorPlanDetail1, "Tag Prefix, FloorPlanDetail, 1", "SECTION"},
        {TagPrefix::Valve3, "Tag Prefix, Valve, 3", "V"},
        {TagPrefix::AirVent, "Tag Prefix, AirVent", "AV"},
        {TagPrefix::WiringControlPower, "Tag Prefix, WiringControlPower", "WIREP"},
    };
    const CProjectComponentSettings factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(GetTagPrefixSetting(c.which)->m_Name, c.name);
        EXPECT_EQ(factory.GetTagPrefix(c.which), c.prefix);
    }
}

TEST(CProjectComponentSettings, EveryCalloutTextHasItsNameAndFactoryValue)
{
    const auto expected = ExpectedCalloutSettings();
    ASSERT_EQ(expected.size(), 74u);
    ASSERT_EQ(CalloutText::Count, 74);

    const CProjectComponentSettings factory;
    for (int i = 0; i < CalloutText::Count; ++i) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)].first);
        const ComponentTextSetting* setting = GetCalloutTextSetting(i);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(std::string(setting->m_Name), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(std::string(setting->m_Default), expected[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(factory.GetCalloutText(i), expected[static_cast<std::size_t>(i)].second.c_str());
    }
    EXPECT_EQ(GetCalloutTextSetting(CalloutText::Count), nullptr);
    EXPECT_EQ(factory.GetCalloutText(CalloutText::BoilerSupply), "HWS");
    EXPECT_EQ(factory.GetCalloutText(CalloutText::ChillerACReturn), "CHWR");
}

TEST(CProjectComponentSettings, EquipmentPreferencesAndCostsStartFromTheFactoryValues)
{
    const CProjectComponentSettings s;
    ExpectAir(s.m_ActiveChilledBeamPrimaryAir[0], 68.0, RH, 0.55);
    ExpectAir(s.m_ActiveChilledBeamPrimaryAir[1], 54.0, RH, 0.90);
    ExpectAir(s.m_ActiveChilledBeamRoomAir[0], 70.0, RH, 0.50);
    ExpectAir(s.m_ActiveChilledBeamRoomAir[1], 75.0, RH, 0.50);
    EXPECT_EQ(s.m_bActiveChilledBeamUseActualHeadLoss, 0);

    EXPECT_EQ(s.m_FanCoilFanSpeed, 3);
    EXPECT_EQ(s.m_FanCoilAllowedLoadDeficiency, 0.0);
    EXPECT_EQ(s.m_FanCoilAllowedAirflowDeficiency, 0.0);
    ExpectAir(s.m_FanCoilEnteringAir[0], 65.0, WB, 52.0);
    ExpectAir(s.m_FanCoilEnteringAir[1], 80.0, WB, 67.0);
    EXPECT_EQ(s.m_bFanCoilIgnoreDesignHeadLoss, 1);

    EXPECT_EQ(s.m_FinnedRadiatorAllowedLoadDeficiency, 0.0);
    ExpectAir(s.m_FinnedRadiatorEnteringAir[0], 65.0, RH, 0.40);
    ExpectAir(s.m_FinnedRadiatorEnteringAir[1], 80.0, RH, 0.50);
    EXPECT_EQ(s.m_bFinnedRadiatorIgnoreDesignHeadLoss, 1);

    EXPECT_EQ(s.m_HeatPumpFAFanSpeed, 3);
    EXPECT_EQ(s.m_HeatPumpFAAllowedLoadDeficiency, 0.0);
    EXPECT_EQ(s.m_HeatPumpFAAllowedAirflowDeficiency, 0.0);
    ExpectAir(s.m_HeatPumpFAEnteringAir[0], 65.0, WB, 52.0);
    ExpectAir(s.m_HeatPumpFAEnteringAir[1], 80.0, WB, 67.0);
    EXPECT_EQ(s.m_bHeatPumpFAIgnoreDesignHeadLoss, 1);

    ExpectAir(s.m_PassiveChilledBeamRoomAir[0], 70.0, RH, 0.50);
    ExpectAir(s.m_PassiveChilledBeamRoomAir[1], 75.0, RH, 0.50);
    EXPECT_EQ(s.m_bPassiveChilledBeamUseActualHeadLoss, 0);

    EXPECT_EQ(s.m_UnitHeaterAllowedLoadDeficiency, 0.0);
    EXPECT_EQ(s.m_UnitHeaterAllowedAirflowDeficiency, 0.0);
    ExpectAir(s.m_UnitHeaterEnteringAir[0], 65.0, RH, 0.40);
    ExpectAir(s.m_UnitHeaterEnteringAir[1], 80.0, RH, 0.50);
    EXPECT_EQ(s.m_bUnitHeaterIgnoreDesignHeadLoss, 1);

    // Empty cost lines: no description, the inputs 0, quantity 1.
    const CCostData* lines[] = {&s.m_DuctCost, &s.m_WiringCost[0], &s.m_WiringCost[1], &s.m_WiringCost[2],
                                &s.m_WiringCost[3]};
    for (const CCostData* line : lines) {
        EXPECT_TRUE(line->GetDescription().IsEmpty());
        EXPECT_EQ(line->GetFlags(), 0);
        EXPECT_TRUE(line->IsZero());
        EXPECT_EQ(line->GetQuantity(), 1.0);
    }
    EXPECT_EQ(s.m_DuctCostWasteAllowance, 0.1);
    for (double allowance : s.m_WiringCostWasteAllowance)
        EXPECT_EQ(allowance, 0.05);
}

TEST(CProjectComponentSettings, AnyChangedValueMakesTheSettingsDiffer)
{
    struct Case {
        const char* name;
        void (*change)(CProjectComponentSettings&);
    };
    const Case cases[] = {
        {"first prefix", [](CProjectComponentSettings& s) { s.SetTagPrefix(0, "ACB2"); }},
        {"last prefix", [](CProjectComponentSettings& s) { s.SetTagPrefix(TagPrefix::Count - 1, ""); }},
        {"prefix letter case", [](CProjectComponentSettings& s) { s.SetTagPrefix(TagPrefix::Pump1, "p"); }},
        {"spare callout", [](CProjectComponentSettings& s) { s.SetCalloutText(CalloutText::Spare4, "HWR2"); }},
        {"last callout", [](CProjectComponentSettings& s) { s.CalloutTextRef(CalloutText::Count - 1) = "X"; }},
        {"beam primary air", [](CProjectComponentSettings& s) { s.m_ActiveChilledBeamPrimaryAir[1].SetRelativeHumidity(0.8); }},
        {"beam room air", [](CProjectComponentSettings& s) { s.m_ActiveChilledBeamRoomAir[0].SetDryBulb(71.0); }},
        {"beam head loss", [](CProjectComponentSettings& s) { s.m_bActiveChilledBeamUseActualHeadLoss = 1; }},
        {"fan speed", [](CProjectComponentSettings& s) { s.m_FanCoilFanSpeed = 2; }},
        {"fan coil load deficiency last bit",
         [](CProjectComponentSettings& s) { s.m_FanCoilAllowedLoadDeficiency = 4.9406564584124654e-324; }},
        {"fan coil airflow deficiency", [](CProjectComponentSettings& s) { s.m_FanCoilAllowedAirflowDeficiency = 0.1; }},
        {"fan coil entering air second property",
         [](CProjectComponentSettings& s) { s.m_FanCoilEnteringAir[1].SetRelativeHumidity(0.5); }},
        {"fan coil head loss", [](CProjectComponentSettings& s) { s.m_bFanCoilIgnoreDesignHeadLoss = 0; }},
        {"radiator deficiency", [](CProjectComponentSettings& s) { s.m_FinnedRadiatorAllowedLoadDeficiency = 0.2; }},
        {"radiator air", [](CProjectComponentSettings& s) { s.m_FinnedRadiatorEnteringAir[0].SetDryBulb(60.0); }},
        {"radiator head loss", [](CProjectComponentSettings& s) { s.m_bFinnedRadiatorIgnoreDesignHeadLoss = 0; }},
        {"heat pump fan speed", [](CProjectComponentSettings& s) { s.m_HeatPumpFAFanSpeed = 1; }},
        {"heat pump load deficiency", [](CProjectComponentSettings& s) { s.m_HeatPumpFAAllowedLoadDeficiency = 0.3; }},
        {"heat pump airflow deficiency", [](CProjectComponentSettings& s) { s.m_HeatPumpFAAllowedAirflowDeficiency = 0.3; }},
        {"heat pump air", [](CProjectComponentSettings& s) { s.m_HeatPumpFAEnteringAir[1].SetWetBulb(66.0); }},
        {"heat pump head loss", [](CProjectComponentSettings& s) { s.m_bHeatPumpFAIgnoreDesignHeadLoss = 0; }},
        {"passive beam air", [](CProjectComponentSettings& s) { s.m_PassiveChilledBeamRoomAir[1].SetDryBulb(76.0); }},
        {"passive beam head loss", [](CProjectComponentSettings& s) { s.m_bPassiveChilledBeamUseActualHeadLoss = 1; }},
        {"unit heater load deficiency", [](CProjectComponentSettings& s) { s.m_UnitHeaterAllowedLoadDeficiency = 0.1; }},
        {"unit heater airflow deficiency", [](CProjectComponentSettings& s) { s.m_UnitHeaterAllowedAirflowDeficiency = 0.1; }},
        {"unit heater air", [](CProjectComponentSettings& s) { s.m_UnitHeaterEnteringAir[0].SetRelativeHumidity(0.3); }},
        {"unit heater head loss", [](CProjectComponentSettings& s) { s.m_bUnitHeaterIgnoreDesignHeadLoss = 0; }},
        {"duct cost description", [](CProjectComponentSettings& s) { s.m_DuctCost.SetDescription("Galvanised"); }},
        {"duct waste allowance", [](CProjectComponentSettings& s) { s.m_DuctCostWasteAllowance = 0.15; }},
        {"power wiring cost", [](CProjectComponentSettings& s) { s.m_WiringCost[3].SetMaterialCost(0.4); }},
        {"network wiring allowance", [](CProjectComponentSettings& s) { s.m_WiringCostWasteAllowance[2] = 0.06; }},
    };
    const CProjectComponentSettings factory;
    EXPECT_FALSE(factory.Differs(CProjectComponentSettings()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectComponentSettings changed;
        c.change(changed);
        EXPECT_TRUE(changed.Differs(factory));
        EXPECT_TRUE(factory.Differs(changed));
        // A copy carries the change.
        const CProjectComponentSettings copy(changed);
        EXPECT_FALSE(copy.Differs(changed));
    }
}

TEST(CProjectComponentSettings, DerivedAirValuesAndCostTotalsDoNotCount)
{
    CProjectComponentSettings calculated;
    calculated.m_FanCoilEnteringAir[0].Calculate(14.696);
    calculated.m_WiringCost[0].Recalculate();
    EXPECT_FALSE(calculated.Differs(CProjectComponentSettings()));
    // A value typed again as it was is no change.
    calculated.SetTagPrefix(TagPrefix::Fan2, "XF");
    calculated.SetTagPrefix(TagPrefix::Fan2, "SF");
    EXPECT_FALSE(calculated.Differs(CProjectComponentSettings()));
}

TEST(CProjectComponentSettings, IndexesOutsideTheTablesAreRefused)
{
    CProjectComponentSettings s;
    EXPECT_THROW(s.GetTagPrefix(-1), CInvalidArgException);
    EXPECT_THROW(s.GetTagPrefix(TagPrefix::Count), CInvalidArgException);
    EXPECT_THROW(s.SetTagPrefix(TagPrefix::Count, "X"), CInvalidArgException);
    EXPECT_THROW(s.TagPrefixRef(-5), CInvalidArgException);
    EXPECT_THROW(s.GetCalloutText(CalloutText::Count), CInvalidArgException);
    EXPECT_THROW(s.SetCalloutText(-1, "X"), CInvalidArgException);
    EXPECT_THROW(s.CalloutTextRef(CalloutText::Count), CInvalidArgException);
    EXPECT_FALSE(s.Differs(CProjectComponentSettings()));
}
