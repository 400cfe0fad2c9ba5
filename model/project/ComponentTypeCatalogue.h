// The component type catalogue: the type ids that name component kinds in project settings
// (hidden annotation items by type) and in the settings pages. The ids are stored in project
// files and in the registry defaults, so the numbering is part of the file format and never
// changes. Ids 64/65, 83/84 and 104/105 share a class: the first of each pair is the component on
// a hydronic connection, the second the same class on steam.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CComponent;
class CProject;

namespace ComponentType {
enum Id : WORD {
    ActiveChilledBeam = 0,
    AirHandler = 1,
    AirSeparator = 2,
    AirVent = 3,
    Areaway = 4,
    AutomaticPumpTrap = 5,
    BlowdownSeparator = 6,
    Boiler = 7,
    BoilerFeed = 8,
    ChemicalFeedSystem = 9,
    ChillerAC = 10,
    ChillerACHR = 11,
    ChillerWC = 12,
    ChillerWCHR = 13,
    Coil = 14,
    CondensateNeutralizer = 15,
    CondensateReceiver = 16,
    CondensateReturn = 17,
    ControlAccessory = 18,
    Controller = 19,
    ControlPanel = 20,
    ControlsCommunicationInterface = 21,
    CoolingTower = 22,
    CoolingTowerSump = 23,
    Damper = 24,
    DamperFire = 25,
    DamperFireSmoke = 26,
    DamperSmoke = 27,
    Deaerator = 28,
    Diffuser = 29,
    DomesticWaterSource = 30,
    DryCooler = 31,
    EnergyRecoveryAA = 32,
    EvaporativeCooler = 33,
    ExpansionTank = 34,
    Fan = 35,
    FanCoil = 36,
    FanCoilGroup = 37,
    Filter = 38,
    FinnedRadiator = 39,
    FinnedRadiatorGroup = 40,
    Fixture = 41,
    FlashVessel = 42,
    FloorPlanDetail = 43,
    Flowmeter = 44,
    FlowSwitch = 45,
    FluidFilter = 46,
    GlycolFeedSystem = 47,
    Grille = 48,
    HeatExchanger = 49,
    HeatPumpAF = 50,
    HeatPumpAFHR = 51,
    HeatPumpAFSimultaneous = 52,
    HeatPumpFA = 53,
    HeatPumpFAGroup = 54,
    HeatPumpFF = 55,
    HeatPumpFFHR = 56,
    HeatPumpFFSimultaneous = 57,
    HeatSourceSink = 58,
    Hood = 59,
    HydraulicSeparator = 60,
    ImposedFixtures = 61,
    ImposedLoad = 62,
    IndicatorAir = 63,
    IndicatorFluid = 64,
    IndicatorSteam = 65,
    JointDuct = 66,
    JointPipe = 67,
    JointPipeExpansion = 68,
    SemmetMixingBlock = 69,
    Louver = 70,
    LowWaterCutoff = 71,
    ManifoldDomestic = 72,
    PanelRadiator = 73,
    PanelRadiatorGroup = 74,
    PassiveChilledBeam = 75,
    Pump = 76,
    PumpCondensateMechanical = 77,
    RadiantMixingBlock = 78,
    Register = 79,
    RooftopUnit = 80,
    SanitarySewer = 81,
    SensorAir = 82,
    SensorFluid = 83,
    SensorSteam = 84,
    SensorMiscellaneous = 85,
    SolarCollector = 86,
    SoundTrap = 87,
    Space = 88,
    Stack = 89,
    SteamFilter = 90,
    SteamSeparator = 91,
    SteamTrap = 92,
    StorageTankHolding = 93,
    StorageTankMixing = 94,
    Strainer = 95,
    SurgeTank = 96,
    TankHeaterIndirect = 97,
    TerminalUnitSingleDuct = 98,
    TerminalUnitSingleDuctGroup = 99,
    TerminalUnitDualDuct = 100,
    TerminalUnitDualDuctGroup = 101,
    TerminalUnitFanPowered = 102,
    TerminalUnitFanPoweredGroup = 103,
    TestPortFluid = 104,
    TestPortSteam = 105,
    Quillet = 106,
    UnitHeater = 107,
    UnitHeaterGroup = 108,
    Valve = 109,
    ValveBackflowPreventer = 110,
    ValveBalancing = 111,
    ValveCheck = 112,
    ValveControl2Way = 113,
    ValveControl3Way = 114,
    ValveControlAirflow = 115,
    ValveDifferentialBypass = 116,
    ValveMixing2Way = 117,
    ValveMixing3Way = 118,
    ValveMultiplePurpose = 119,
    ValvePressureReducing = 120,
    ValveRelief = 121,
    ValveZone2Way = 122,
    ValveZone3Way = 123,
    VariableSpeedDrive = 124,
    VentThroughRoof = 125,
    WaterHeater = 126,
    WaterHeaterBoiler = 127,
    WaterHeaterIndirect = 128,
    WaterMeter = 129,
    WaterSoftener = 130,
    LunderBlock = 131,
    ManifoldHydronic = 132,
    HeaderHydronic = 133,
    ValvePellimarVarnick = 134,
    ValveMixing4Way = 135,
    ValveControlPressureIndependent = 136,
    Count = 137,   // ids 0..136
    None = 0xFFFF, // no type
};
} // namespace ComponentType

// GetComponentTypeId (declared with the project) answers a component's id from its class tag;
// a fluid indicator, sensor or test port on steam (medium 2) takes the steam id; a class
// outside the catalogue gives ComponentType::None.

// The type's name; an empty text for ComponentType::None and "???" for any other id above 136.
CString GetComponentTypeName(WORD typeId);
// The class tag that the type's class writes into project files; 0 for an id outside the
// catalogue.
WORD GetComponentTypeClassTag(WORD typeId);

// Builds a component of one type on the project, with the class's defaults and not inserted.
using ComponentTypeFactory = CComponent* (*)(CProject* project);
// Each component family enters the factories of its classes at start-up (its Register
// function), so the catalogue itself depends on no family. Null withdraws a factory; an id
// outside the catalogue is ignored.
void RegisterComponentTypeFactory(WORD typeId, ComponentTypeFactory factory);
// The factory entered for the type; null when none (or for an id outside the catalogue).
ComponentTypeFactory GetComponentTypeFactory(WORD typeId);

// The annotation item list of the type (item numbers ended by 0xFFFF, owned by the class): a
// temporary component of the type's class is built on the project, asked for its list and
// deleted. Null for an id above 136, and for a type whose family has not entered its factory
// yet, so that no page offers items that no component of the type could show.
const WORD* CreateComponentForTypeId(WORD typeId, CProject* project);

// Reads the medium byte of a fluid indicator, fluid sensor or fluid test port (2 steam, else a
// fluid connection). The controls family, which holds the byte, enters it at start-up with its
// factories; until it has, those classes count as on a fluid connection.
using FluidDeviceMediumReader = BYTE (*)(const CComponent* component);
void RegisterFluidDeviceMediumReader(FluidDeviceMediumReader reader);
