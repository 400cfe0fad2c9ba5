// The settings a project holds per component type: the tag prefix of each type and variant, the
// callout texts with which hydronic equipment labels the pipes at its ports, the starting values
// and head-loss options of six terminal types, and the cost lines of ducts and control wiring.
// A new project takes them from the program's defaults (ProjectComponentDefaults); a default-
// constructed record holds the factory values.
#pragma once

#include "model/CCostData.h"
#include "model/CPsychrometricData.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The tag prefixes, one per type and variant, in the order the project holds them: by type
// name, the variants of a type numbered from 1 (Coil1 ... Coil24). Which variant a component
// takes is the component type's own choice; the variants are:
// - Boiler, Flowmeter, IndicatorFluid, JointPipe, JointPipeExpansion, SensorFluid, Strainer,
//   TestPortFluid, ValveCheck, ValveControl2Way, ValveRelief: 1 hydronic, 2 steam; Valve and
//   ValvePressureReducing also 3 domestic water;
// - HeatExchanger: 1 hydronic-to-hydronic, 2 steam-to-hydronic, 3 hydronic-to-steam, 4 steam-to-steam;
// - ImposedLoad: 1 hydronic heating and cooling, 2 hydronic heating, 3 hydronic cooling,
//   4 hydronic other, 5 steam heating, 6 steam other;
// - Pump: 1 an ordinary pump, 2 to 4 pumps of the Strelline design running in both seasons,
//   in the heating season only, in the cooling season only;
// - SemmetMixingBlock: 1 general, 2 heating, 3 cooling;
// - FloorPlanDetail: 1 side view, 2 top view;
// - Damper, Fan: 1 to 7 the air-stream kinds outside, supply, return, return/relief, relief,
//   exhaust, transfer; 8 any other kind;
// - Coil: 1 to 24 the coil kinds of its type.
namespace TagPrefix {
enum Index : int {
    ActiveChilledBeam,
    AirHandler,
    AirSeparator,
    AirVent,
    Areaway,
    AutomaticPumpTrap,
    BlowdownSeparator,
    Boiler1, Boiler2,
    BoilerFeed,
    ChemicalFeedSystem,
    ChillerAC,
    ChillerACHR,
    ChillerWC,
    ChillerWCHR,
    Coil1, Coil2, Coil3, Coil4, Coil5, Coil6, Coil7, Coil8, Coil9, Coil10, Coil11, Coil12, Coil13,
    Coil14, Coil15, Coil16, Coil17, Coil18, Coil19, Coil20, Coil21, Coil22, Coil23, Coil24,
    CondensateNeutralizer,
    CondensateReceiver,
    CondensateReturn,
    ControlAccessory,
    Controller,
    ControlPanel,
    ControlsCommunicationInterface,
    CoolingTower,
    CoolingTowerSump,
    Damper1, Damper2, Damper3, Damper4, Damper5, Damper6, Damper7, Damper8,
    DamperFire,
    DamperFireSmoke,
    DamperSmoke,
    Deaerator,
    Diffuser,
    DomesticWaterSource,
    DryCooler,
    Duct,
    EnergyRecoveryAA,
    EvaporativeCooler,
    ExpansionTank,
    Fan1, Fan2, Fan3, Fan4, Fan5, Fan6, Fan7, Fan8,
    FanCoil,
    FanCoilGroup,
    Filter,
    FinnedRadiator,
    FinnedRadiatorGroup,
    FlashVessel,
    FloorPlanDetail1, FloorPlanDetail2,
    FloorPlanDoor,
    FloorPlanRoom,
    FloorPlanSkylight,
    FloorPlanWall,
    FloorPlanWindow,
    Flowmeter1, Flowmeter2,
    FlowSwitch,
    FluidFilter,
    GlycolFeedSystem,
    Grille,
    HeaderHydronic,
    HeatExchanger1, HeatExchanger2, HeatExchanger3, HeatExchanger4,
    HeatPumpAF,
    HeatPumpAFHR,
    HeatPumpAFSimultaneous,
    HeatPumpFA,
    HeatPumpFAGroup,
    HeatPumpFF,
    HeatPumpFFHR,
    HeatPumpFFSimultaneous,
    HeatSourceSink,
    Hood,
    HydraulicSeparator,
    ImposedFixtures,
    ImposedLoad1, ImposedLoad2, ImposedLoad3, ImposedLoad4, ImposedLoad5, ImposedLoad6,
    IndicatorAir,
    IndicatorFluid1, IndicatorFluid2,
    JointDuct,
    JointPipe1, JointPipe2,
    JointPipeExpansion1, JointPipeExpansion2,
    Louver,
    LowWaterCutoff,
    LunderBlock,
    ManifoldDomestic,
    ManifoldHydronic,
    PanelRadiator,
    PanelRadiatorGroup,
    PassiveChilledBeam,
    PipeDomestic,
    PipeDWV,
    PipeHydronic,
    PipeSteam,
    Plenum,
    Pump1, Pump2, Pump3, Pump4,
    PumpCondensateElectrical,
    PumpCondensateMechanical,
    Quillet,
    RadiantMixingBlock,
    Register,
    RooftopUnit,
    SanitarySewer,
    SemmetMixingBlock1, SemmetMixingBlock2, SemmetMixingBlock3,
    SensorAir,
    SensorFluid1, SensorFluid2,
    SensorMiscellaneous,
    SolarCollector,
    SoundTrap,
    Space,
    Stack,
    SteamFilter,
    SteamSeparator,
    SteamTrap,
    StorageTankHolding,
    StorageTankMixing,
    Strainer1, Strainer2,
    SurgeTank,
    TankHeaterIndirect,
    TerminalUnitDualDuct,
    TerminalUnitDualDuctGroup,
    TerminalUnitFanPowered,
    TerminalUnitFanPoweredGroup,
    TerminalUnitSingleDuct,
    TerminalUnitSingleDuctGroup,
    TestPortFluid1, TestPortFluid2,
    UnitHeater,
    UnitHeaterGroup,
    Valve1, Valve2, Valve3,
    ValveBackflowPreventer,
    ValveBalancing,
    ValveCheck1, ValveCheck2,
    ValveControl2Way1, ValveControl2Way2,
    ValveControl3Way,
    ValveControlAirflow,
    ValveControlPressureIndependent,
    ValveDifferentialBypass,
    ValveMixing2Way,
    ValveMixing3Way,
    ValveMixing4Way,
    ValveMultiplePurpose,
    ValvePellimarVarnick,
    ValvePressureReducing1, ValvePressureReducing2, ValvePressureReducing3,
    ValveRelief1, ValveRelief2,
    ValveZone2Way,
    ValveZone3Way,
    VariableSpeedDrive,
    VentThroughRoof,
    WaterHeater,
    WaterHeaterBoiler,
    WaterHeaterIndirect,
    WaterMeter,
    WaterSoftener,
    WiringControlAnalog,
    WiringControlDigital,
    WiringControlNetwork,
    WiringControlPower,
    Count
};
} // namespace TagPrefix

// The callout texts, in the order the project holds them. Supply and return pairs by season
// where the type has them; the numbered texts of the other types follow the type's ports. The
// four spare texts are kept, copied and compared like the others and read by no component.
namespace CalloutText {
enum Index : int {
    BoilerSupply, BoilerReturn,
    ChillerACSupply, ChillerACReturn,
    ChillerACHR1, ChillerACHR2, ChillerACHR3, ChillerACHR4,
    ChillerWC1, ChillerWC2,
    ChillerWCHR1, ChillerWCHR2, ChillerWCHR3, ChillerWCHR4,
    Coil1, Coil2, Coil3, Coil4,
    CoolingTower1, CoolingTower2,
    DryCooler1, DryCooler2,
    HeatExchangerTransferHeatingSupply, HeatExchangerTransferHeatingReturn,
    HeatExchangerTransferCoolingSupply, HeatExchangerTransferCoolingReturn,
    HeatPumpAFHeatingSupply, HeatPumpAFHeatingReturn, HeatPumpAFCoolingSupply, HeatPumpAFCoolingReturn,
    HeatPumpAFHR1, HeatPumpAFHR2, HeatPumpAFHR3, HeatPumpAFHR4,
    Spare1, Spare2,
    HeatPumpAFSimultaneous1, HeatPumpAFSimultaneous2, HeatPumpAFSimultaneous3,
    HeatPumpAFSimultaneous4, HeatPumpAFSimultaneous5, HeatPumpAFSimultaneous6,
    HeatPumpFFTransferHeatingSupply, HeatPumpFFTransferHeatingReturn,
    HeatPumpFFTransferCoolingSupply, HeatPumpFFTransferCoolingReturn,
    HeatPumpFFHR1, HeatPumpFFHR2, HeatPumpFFHR3, HeatPumpFFHR4,
    Spare3, Spare4,
    HeatPumpFFSimultaneous1, HeatPumpFFSimultaneous2, HeatPumpFFSimultaneous3,
    HeatPumpFFSimultaneous4, HeatPumpFFSimultaneous5, HeatPumpFFSimultaneous6,
    HeatSourceSinkHeatingSupply, HeatSourceSinkHeatingReturn,
    HeatSourceSinkCoolingSupply, HeatSourceSinkCoolingReturn,
    SolarCollector1, SolarCollector2,
    StorageTankMixing1, StorageTankMixing2, StorageTankMixing3, StorageTankMixing4,
    TankHeaterIndirect1, TankHeaterIndirect2, TankHeaterIndirect3, TankHeaterIndirect4,
    LunderBlockTransferSupply, LunderBlockTransferReturn,
    Count
};
} // namespace CalloutText

// A row of the settings pages that edit texts in place: the row's name and the project's
// text(s) it edits. The texts belong to the project the rows were listed from.
struct TagPrefixRow {
    CString m_Name;
    CString* m_pPrefix = nullptr;
};
using TagPrefixRowArray = CArray<TagPrefixRow, const TagPrefixRow&>;

struct CalloutRow {
    CString m_Name;
    CString* m_pSupply = nullptr;
    CString* m_pReturn = nullptr;
};
using CalloutRowArray = CArray<CalloutRow, const CalloutRow&>;

class CProjectComponentSettings final {
public:
    // The factory values.
    CProjectComponentSettings();
    CProjectComponentSettings(const CProjectComponentSettings&) = default;
    CProjectComponentSettings& operator=(const CProjectComponentSettings&) = default;

    // True as soon as one value differs: texts byte for byte, doubles and bytes exactly, air
    // states and cost lines by their own comparisons.
    bool Differs(const CProjectComponentSettings& other) const;

    // A TagPrefix index; an index outside 0..TagPrefix::Count-1 raises the framework's
    // invalid-argument exception.
    const CString& GetTagPrefix(int which) const;
    void SetTagPrefix(int which, const CString& prefix);
    // A CalloutText index, checked the same way.
    const CString& GetCalloutText(int which) const;
    void SetCalloutText(int which, const CString& text);
    // The text itself, for the settings pages that edit it in place.
    CString& TagPrefixRef(int which);
    CString& CalloutTextRef(int which);

    // Equipment preferences: what a new component of the type starts from, and whether the
    // components of the type answer with their selected model's actual head loss. Air pairs by
    // season, 0 heating and 1 cooling; fractions are quantity 200 (0 to 0.9 on the fan-coil page).
    CPsychrometricData m_ActiveChilledBeamPrimaryAir[2]; // "Active Chilled Beam, Primary Air"
    CPsychrometricData m_ActiveChilledBeamRoomAir[2];    // "Active Chilled Beam, Room Air"
    BYTE m_bActiveChilledBeamUseActualHeadLoss = 0;      // "Active Chilled Beam, Use Actual Head Loss" (0/1)
    BYTE m_FanCoilFanSpeed = 3;                          // "Fan Coil, Fan Speed": speed number
    double m_FanCoilAllowedLoadDeficiency = 0.0;         // fraction: "Fan Coil, Allowed Load Deficiency"
    double m_FanCoilAllowedAirflowDeficiency = 0.0;      // fraction: "Fan Coil, Allowed Airflow Deficiency"
    CPsychrometricData m_FanCoilEnteringAir[2];          // "Fan Coil, Entering Air"
    BYTE m_bFanCoilIgnoreDesignHeadLoss = 1;             // "Fan Coil, Ignore Design Head Loss For Selection" (0/1)
    double m_FinnedRadiatorAllowedLoadDeficiency = 0.0;  // fraction: "Finned Radiator, Allowed Load Deficiency"
    CPsychrometricData m_FinnedRadiatorEnteringAir[2];   // "Finned Radiator, Entering Air"
    BYTE m_bFinnedRadiatorIgnoreDesignHeadLoss = 1;      // "Finned Radiator, Ignore Design Head Loss For Selection"
    BYTE m_HeatPumpFAFanSpeed = 3;                       // "Heat Pump, Fluid-to-Air, Fan Speed": speed number
    double m_HeatPumpFAAllowedLoadDeficiency = 0.0;      // fraction: "Heat Pump, Fluid-to-Air, Allowed Load Deficiency"
    double m_HeatPumpFAAllowedAirflowDeficiency = 0.0;   // fraction: "Heat Pump, Fluid-to-Air, Allowed Airflow Deficiency"
    CPsychrometricData m_HeatPumpFAEnteringAir[2];       // "Heat Pump, Fluid-to-Air, Entering Air"
    BYTE m_bHeatPumpFAIgnoreDesignHeadLoss = 1;          // "Heat Pump, Fluid-to-Air, Ignore Design Head Loss For Selection"
    CPsychrometricData m_PassiveChilledBeamRoomAir[2];   // "Passive Chilled Beam, Room Air"
    BYTE m_bPassiveChilledBeamUseActualHeadLoss = 0;     // "Passive Chilled Beam, Use Actual Head Loss" (0/1)
    double m_UnitHeaterAllowedLoadDeficiency = 0.0;      // fraction: "Unit Heater, Allowed Load Deficiency"
    double m_UnitHeaterAllowedAirflowDeficiency = 0.0;   // fraction: "Unit Heater, Allowed Airflow Deficiency"
    CPsychrometricData m_UnitHeaterEnteringAir[2];       // "Unit Heater, Entering Air"
    BYTE m_bUnitHeaterIgnoreDesignHeadLoss = 1;          // "Unit Heater, Ignore Design Head Loss For Selection"

    // Cost lines of the connectors without a pipe table; the waste allowance (a fraction,
    // quantity 200) is added to the measured quantity. Duct lines price material per unit in
    // quantity 3600 and labour per unit in 3500; wiring lines in 3400 and 3300; the labour and
    // equipment rates of all of them are quantity 3200.
    CCostData m_DuctCost;                     // "Duct, Cost"
    double m_DuctCostWasteAllowance = 0.1;    // fraction: "Duct, Cost, Waste Allowance"
    CCostData m_WiringCost[4];                // "Wiring, Control, Analog/Digital/Network/Power, Cost", in that order
    double m_WiringCostWasteAllowance[4];     // fraction each: "Wiring, Control, ..., Cost, Waste Allowance"

private:
    CString m_TagPrefix[TagPrefix::Count];
    CString m_CalloutText[CalloutText::Count];
};
