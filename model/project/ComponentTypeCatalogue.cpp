#include "model/project/ComponentTypeCatalogue.h"

#include "model/CComponent.h"
#include "model/ClassTags.h"

namespace {

struct CatalogueEntry {
    const char* m_Name;
    WORD m_ClassTag;
};

// By type id.
const CatalogueEntry Catalogue[] = {
    {"Active Chilled Beam", ClassTag::ActiveChilledBeam}, // 0
    {"Air Handler", ClassTag::AirHandler}, // 1
    {"Air Separator", ClassTag::AirSeparator}, // 2
    {"Air Vent", ClassTag::AirVent}, // 3
    {"Areaway", ClassTag::Areaway}, // 4
    {"Automatic Pump Trap", ClassTag::AutomaticPumpTrap}, // 5
    {"Blowdown Separator", ClassTag::BlowdownSeparator}, // 6
    {"Boiler", ClassTag::Boiler}, // 7
    {"Boiler Feed", ClassTag::BoilerFeed}, // 8
    {"Chemical Feed System", ClassTag::ChemicalFeedSystem}, // 9
    {"Chiller, Air-Cooled", ClassTag::ChillerAC}, // 10
    {"Chiller, Air-Cooled, Heat Recovery", ClassTag::ChillerACHR}, // 11
    {"Chiller, Water-Cooled", ClassTag::ChillerWC}, // 12
    {"Chiller, Water-Cooled, Heat Recovery", ClassTag::ChillerWCHR}, // 13
    {"Coil", ClassTag::Coil}, // 14
    {"Condensate Neutralizer", ClassTag::CondensateNeutralizer}, // 15
    {"Condensate Receiver", ClassTag::CondensateReceiver}, // 16
    {"Condensate Return", ClassTag::CondensateReturn}, // 17
    {"Control Accessory", ClassTag::ControlAccessory}, // 18
    {"Controller", ClassTag::Controller}, // 19
    {"Control Panel", ClassTag::ControlPanel}, // 20
    {"Controls Communication Interface", ClassTag::ControlsCommunicationInterface}, // 21
    {"Cooling Tower", ClassTag::CoolingTower}, // 22
    {"Cooling Tower Sump", ClassTag::CoolingTowerSump}, // 23
    {"Damper", ClassTag::Damper}, // 24
    {"Damper, Fire", ClassTag::DamperFire}, // 25
    {"Damper, Fire/Smoke", ClassTag::DamperFireSmoke}, // 26
    {"Damper, Smoke", ClassTag::DamperSmoke}, // 27
    {"Deaerator", ClassTag::Deaerator}, // 28
    {"Diffuser", ClassTag::Diffuser}, // 29
    {"Domestic Water Source", ClassTag::DomesticWaterSource}, // 30
    {"Dry Cooler", ClassTag::DryCooler}, // 31
    {"Energy Recovery, Air-to-Air", ClassTag::EnergyRecoveryAA}, // 32
    {"Evaporative Cooler", ClassTag::EvaporativeCooler}, // 33
    {"Expansion Tank", ClassTag::ExpansionTank}, // 34
    {"Fan", ClassTag::Fan}, // 35
    {"Fan Coil", ClassTag::FanCoil}, // 36
    {"Fan Coil Group", ClassTag::FanCoilGroup}, // 37
    {"Filter", ClassTag::Filter}, // 38
    {"Finned Radiator", ClassTag::FinnedRadiator}, // 39
    {"Finned Radiator Group", ClassTag::FinnedRadiatorGroup}, // 40
    {"Fixture", ClassTag::Fixture}, // 41
    {"Flash Vessel", ClassTag::FlashVessel}, // 42
    {"Floor Plan Detail", ClassTag::FloorPlanDetail}, // 43
    {"Flowmeter", ClassTag::Flowmeter}, // 44
    {"Flow Switch", ClassTag::FlowSwitch}, // 45
    {"Fluid Filter", ClassTag::FluidFilter}, // 46
    {"Glycol Feed System", ClassTag::GlycolFeedSystem}, // 47
    {"Grille", ClassTag::Grille}, // 48
    {"Heat Exchanger", ClassTag::HeatExchanger}, // 49
    {"Heat Pump, Air-to-Fluid", ClassTag::HeatPumpAF}, // 50
    {"Heat Pump, Air-to-Fluid, Heat Recovery", ClassTag::HeatPumpAFHR}, // 51
    {"Heat Pump, Air-to-Fluid, Simultaneous", ClassTag::HeatPumpAFSimultaneous}, // 52
    {"Heat Pump, Fluid-to-Air", ClassTag::HeatPumpFA}, // 53
    {"Heat Pump, Fluid-to-Air Group", ClassTag::HeatPumpFAGroup}, // 54
    {"Heat Pump, Fluid-to-Fluid", ClassTag::HeatPumpFF}, // 55
    {"Heat Pump, Fluid-to-Fluid, Heat Recovery", ClassTag::HeatPumpFFHR}, // 56
    {"Heat Pump, Fluid-to-Fluid, Simultaneous", ClassTag::HeatPumpFFSimultaneous}, // 57
    {"Heat Source-Sink", ClassTag::HeatSourceSink}, // 58
    {"Hood", ClassTag::Hood}, // 59
    {"Hydraulic Separator", ClassTag::HydraulicSeparator}, // 60
    {"Imposed Fixtures", ClassTag::ImposedFixtures}, // 61
    {"Imposed Load", ClassTag::ImposedLoad}, // 62
    {"Indicator, Air", ClassTag::IndicatorAir}, // 63
    {"Indicator, Fluid", ClassTag::IndicatorFluid}, // 64
    {"Indicator, Steam", ClassTag::IndicatorFluid}, // 65
    {"Joint, Duct", ClassTag::JointDuct}, // 66
    {"Joint, Pipe", ClassTag::JointPipe}, // 67
    {"Joint, Pipe, Expansion", ClassTag::JointPipeExpansion}, // 68
    {"Semmet Mixing Block", ClassTag::SemmetMixingBlock}, // 69
    {"Louver", ClassTag::Louver}, // 70
    {"Low Water Cutoff", ClassTag::LowWaterCutoff}, // 71
    {"Manifold, Domestic", ClassTag::ManifoldDomestic}, // 72
    {"Panel Radiator", ClassTag::PanelRadiator}, // 73
    {"Panel Radiator Group", ClassTag::PanelRadiatorGroup}, // 74
    {"Passive Chilled Beam", ClassTag::PassiveChilledBeam}, // 75
    {"Pump", ClassTag::Pump}, // 76
    {"Pump, Condensate, Mechanical", ClassTag::PumpCondensateMechanical}, // 77
    {"Radiant Mixing Block", ClassTag::RadiantMixingBlock}, // 78
    {"Register", ClassTag::Register}, // 79
    {"Rooftop Unit", ClassTag::RooftopUnit}, // 80
    {"Sanitary Sewer", ClassTag::SanitarySewer}, // 81
    {"Sensor, Air", ClassTag::SensorAir}, // 82
    {"Sensor, Fluid", ClassTag::SensorFluid}, // 83
    {"Sensor, Steam", ClassTag::SensorFluid}, // 84
    {"Sensor, Miscellaneous", ClassTag::SensorMiscellaneous}, // 85
    {"Solar Collector", ClassTag::SolarCollector}, // 86
    {"Sound Trap", ClassTag::SoundTrap}, // 87
    {"Space", ClassTag::Space}, // 88
    {"Stack", ClassTag::Stack}, // 89
    {"Steam Filter", ClassTag::SteamFilter}, // 90
    {"Steam Separator", ClassTag::SteamSeparator}, // 91
    {"Steam Trap", ClassTag::SteamTrap}, // 92
    {"Storage Tank, Holding", ClassTag::StorageTankHolding}, // 93
    {"Storage Tank, Mixing", ClassTag::StorageTankMixing}, // 94
    {"Strainer", ClassTag::Strainer}, // 95
    {"Surge Tank", ClassTag::SurgeTank}, // 96
    {"Tank Heater, Indirect", ClassTag::TankHeaterIndirect}, // 97
    {"Terminal Unit, Single Duct", ClassTag::TerminalUnitSingleDuct}, // 98
    {"Terminal Unit, Single Duct Group", ClassTag::TerminalUnitSingleDuctGroup}, // 99
    {"Terminal Unit, Dual Duct", ClassTag::TerminalUnitDualDuct}, // 100
    {"Terminal Unit, Dual Duct Group", ClassTag::TerminalUnitDualDuctGroup}, // 101
    {"Terminal Unit, Fan Powered", ClassTag::TerminalUnitFanPowered}, // 102
    {"Terminal Unit, Fan Powered Group", ClassTag::TerminalUnitFanPoweredGroup}, // 103
    {"Test Port, Fluid", ClassTag::TestPortFluid}, // 104
    {"Test Port, Steam", ClassTag::TestPortFluid}, // 105
    {"Quillet", ClassTag::Quillet}, // 106
    {"Unit Heater", ClassTag::UnitHeater}, // 107
    {"Unit Heater Group", ClassTag::UnitHeaterGroup}, // 108
    {"Valve", ClassTag::Valve}, // 109
    {"Valve, Backflow Preventer", ClassTag::ValveBackflowPreventer}, // 110
    {"Valve, Balancing", ClassTag::ValveBalancing}, // 111
    {"Valve, Check", ClassTag::ValveCheck}, // 112
    {"Valve, Control, 2-Way", ClassTag::ValveControl2Way}, // 113
    {"Valve, Control, 3-Way", ClassTag::ValveControl3Way}, // 114
    {"Valve, Control, Airflow", ClassTag::ValveControlAirflow}, // 115
    {"Valve, Differential Bypass", ClassTag::ValveDifferentialBypass}, // 116
    {"Valve, Mixing, 2-Way", ClassTag::ValveMixing2Way}, // 117
    {"Valve, Mixing, 3-Way", ClassTag::ValveMixing3Way}, // 118
    {"Valve, Multiple-Purpose", ClassTag::ValveMultiplePurpose}, // 119
    {"Valve, Pressure-Reducing", ClassTag::ValvePressureReducing}, // 120
    {"Valve, Relief", ClassTag::ValveRelief}, // 121
    {"Valve, Zone, 2-Way", ClassTag::ValveZone2Way}, // 122
    {"Valve, Zone, 3-Way", ClassTag::ValveZone3Way}, // 123
    {"Variable Speed Drive", ClassTag::VariableSpeedDrive}, // 124
    {"Vent Through Roof", ClassTag::VentThroughRoof}, // 125
    {"Water Heater", ClassTag::WaterHeater}, // 126
    {"Water Heater-Boiler", ClassTag::WaterHeaterBoiler}, // 127
    {"Water Heater, Indirect", ClassTag::WaterHeaterIndirect}, // 128
    {"Water Meter", ClassTag::WaterMeter}, // 129
    {"Water Softener", ClassTag::WaterSoftener}, // 130
    {"Lunder Block", ClassTag::LunderBlock}, // 131
    {"Manifold, Hydronic", ClassTag::ManifoldHydronic}, // 132
    {"Header, Hydronic", ClassTag::HeaderHydronic}, // 133
    {"Valve, Pellimar Varnick", ClassTag::ValvePellimarVarnick}, // 134
    {"Valve, Mixing, 4-Way", ClassTag::ValveMixing4Way}, // 135
    {"Valve, Control, Pressure Independent", ClassTag::ValveControlPressureIndependent}, // 136
};
static_assert(sizeof Catalogue / sizeof Catalogue[0] == ComponentType::Count);

// The factories the families have entered, by type id; filled at start-up.
ComponentTypeFactory Factories[ComponentType::Count] = {};

FluidDeviceMediumReader MediumReader = nullptr;

constexpr BYTE SteamMedium = 2;

bool IsOnSteam(const CComponent* component)
{
    return MediumReader && MediumReader(component) == SteamMedium;
}

} // namespace

int GetComponentTypeId(const CComponent* component)
{
    if (!component)
        return ComponentType::None;
    const WORD tag = component->m_ClassTag;
    switch (tag) {
    case ClassTag::IndicatorFluid:
        return IsOnSteam(component) ? ComponentType::IndicatorSteam
                                                              : ComponentType::IndicatorFluid;
    case ClassTag::SensorFluid:
        return IsOnSteam(component) ? ComponentType::SensorSteam
                                                              : ComponentType::SensorFluid;
    case ClassTag::TestPortFluid:
        return IsOnSteam(component) ? ComponentType::TestPortSteam
                                                              : ComponentType::TestPortFluid;
    default:
        break;
    }
    for (WORD id = 0; id < ComponentType::Count; ++id) {
        if (Catalogue[id].m_ClassTag == tag)
            return id;
    }
    return ComponentType::None;
}

CString GetComponentTypeName(WORD typeId)
{
    if (typeId == ComponentType::None)
        return CString();
    if (typeId >= ComponentType::Count)
        return CString("???");
    return CString(Catalogue[typeId].m_Name);
}

WORD GetComponentTypeClassTag(WORD typeId)
{
    return typeId < ComponentType::Count ? Catalogue[typeId].m_ClassTag : 0;
}

void RegisterComponentTypeFactory(WORD typeId, ComponentTypeFactory factory)
{
    if (typeId < ComponentType::Count)
        Factories[typeId] = factory;
}

ComponentTypeFactory GetComponentTypeFactory(WORD typeId)
{
    return typeId < ComponentType::Count ? Factories[typeId] : nullptr;
}

const WORD* CreateComponentForTypeId(WORD typeId, CProject* project)
{
    if (typeId >= ComponentType::Count || !Factories[typeId])
        return nullptr;
    CComponent* component = Factories[typeId](project);
    if (!component)
        return nullptr;
    const WORD* items = component->GetAnnotationItemIds();
    delete component;
    return items;
}

void RegisterFluidDeviceMediumReader(FluidDeviceMediumReader reader)
{
    MediumReader = reader;
}
