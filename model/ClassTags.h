// Class tags: the 16-bit number every persistent class carries. It keys the file's
// object-version table and, written before each element of an array, tells the reader which
// class follows. Ranges are reserved by family; each class takes its exact tag here.
#pragma once

#include "platform/core/Types.h"

namespace ClassTag {

// 0x10-0x16 symbol masters and their parts
constexpr WORD ComponentMaster = 0x10;
constexpr WORD AnnotationPoint = 0x11;
constexpr WORD ConnectPointMaster = 0x12;          // a port of a symbol
constexpr WORD ConnectPointDisplayData = 0x14;     // how a port is drawn
constexpr WORD ConnectPoint = 0x15;                // a port of a component; never written
constexpr WORD ControlsConnectPointsMaster = 0x16; // the control-wiring area of a symbol
// 0x17 the hidden annotation items of one component type (a project setting)
constexpr WORD AnnotationTypeHidden = 0x17;
// 0x20 the project
constexpr WORD Project = 0x20;
// 0x21-0x2D value types and records
constexpr WORD PhysicalConnection = 0x21; // one object inside another
constexpr WORD QuorvexFont = 0x22;
constexpr WORD Fluid = 0x23;
constexpr WORD PsychrometricData = 0x24;
constexpr WORD Note = 0x25;
constexpr WORD VoltPhase = 0x26;
constexpr WORD CostData = 0x27;
constexpr WORD ElectricalData = 0x28;
constexpr WORD ManufacturerPreferred = 0x29;
constexpr WORD ControlPoint = 0x2A;
constexpr WORD RelatedDocumentPreferredFormat = 0x2B; // the file format preferred for a document kind
constexpr WORD RelatedDocument = 0x2C;                // a document related to equipment
// 0x140-0x147 vector drawing primitives of symbols
constexpr WORD DispObj = 0x140;
constexpr WORD DispObjLine = 0x141;
constexpr WORD DispObjRect = 0x142;
constexpr WORD DispObjRoundRect = 0x143;
constexpr WORD DispObjEllipse = 0x144;
constexpr WORD DispObjPoly = 0x145;
constexpr WORD DispObjPolygon = 0x146;
constexpr WORD DispObjPolyline = 0x147;
// 0x200 display objects, 0x201 equipment, 0x202 transfer air of older files
constexpr WORD ProjectDispObj = 0x200;
constexpr WORD Equipment = 0x201;
constexpr WORD TransferAir = 0x202;
// 0x210-0x219 connectors: the base, then the concrete classes
constexpr WORD Connector = 0x210;
constexpr WORD PipeHydronic = 0x211;
constexpr WORD Duct = 0x212;
constexpr WORD PipeSteam = 0x213;
constexpr WORD PipeDomestic = 0x218;
constexpr WORD PipeDWV = 0x219;
// 0x220-0x226 annotations (0x221 unused)
constexpr WORD Annotation = 0x220;
constexpr WORD AnnotationProject = 0x222;
constexpr WORD AnnotationText = 0x223;
constexpr WORD AnnotationComponent = 0x224;
constexpr WORD AnnotationConnector = 0x225;
constexpr WORD AnnotationFloorPlanObj = 0x226;
// 0x300-0x30D drawing shapes: the base, then the shape classes
constexpr WORD ProjectShape = 0x300;
constexpr WORD ProjectShapeGroup = 0x301;
constexpr WORD ProjectShapeLine = 0x302;
constexpr WORD ProjectShapeRect = 0x303;
constexpr WORD ProjectShapeRoundRect = 0x304;
constexpr WORD ProjectShapeEllipse = 0x305;
constexpr WORD ProjectShapePoly = 0x306; // the vertex part of the next three; never a listed object
constexpr WORD ProjectShapePolygon = 0x307;
constexpr WORD ProjectShapePolyline = 0x308;
constexpr WORD ProjectShapeSquare = 0x309;
constexpr WORD ProjectShapeRoundSquare = 0x30A;
constexpr WORD ProjectShapeCircle = 0x30B;
constexpr WORD ProjectShapeLineArrow = 0x30C;
constexpr WORD ProjectShapePolylineArrow = 0x30D;
// 0x400-0x402 controls viewports: the base, the source and the destination frame
constexpr WORD ControlsViewport = 0x400;
constexpr WORD ControlsViewportSource = 0x401;
constexpr WORD ControlsViewportDestination = 0x402;
// 0x500-0x502 PDF page records
constexpr WORD PDF = 0x500;
constexpr WORD PDFFile = 0x501;
constexpr WORD PDFMapping = 0x502;
// 0x600-0x640 cooling-load records (ASHRAE CLTD inputs)
constexpr WORD ASHRAECLTDDataProject = 0x600;
constexpr WORD ASHRAECLTDDataDoor = 0x610;
constexpr WORD ASHRAECLTDDataRoom = 0x620;
constexpr WORD ASHRAECLTDDataWall = 0x630;
constexpr WORD ASHRAECLTDDataWindow = 0x640;
// 0x700-0x750 residential-load records
constexpr WORD ManualJDataProject = 0x700;
constexpr WORD ManualJDataProjectCeiling = 0x701;
constexpr WORD ManualJDataProjectFloor = 0x702;
constexpr WORD ManualJDataProjectWall = 0x704;
constexpr WORD ManualJDataDoor = 0x710;
constexpr WORD ManualJDataRoom = 0x720;
constexpr WORD ManualJDataRoomCeiling = 0x721;
constexpr WORD ManualJDataRoomAppliance = 0x723;
constexpr WORD ManualJDataRoomHotWaterPiping = 0x724;
constexpr WORD ManualJDataRoomDuct = 0x725;
constexpr WORD ManualJDataSkylight = 0x730;
constexpr WORD ManualJDataWall = 0x740;
constexpr WORD ManualJDataWindow = 0x750;
// 0x800-0x802 hydronic-system description, 0x900-0x909 equipment data records
constexpr WORD SystemHydronic = 0x800;
constexpr WORD SystemHydronicLoop = 0x801;
constexpr WORD SystemHydronicLoad = 0x802;
constexpr WORD DataAirSeparator = 0x900;
constexpr WORD DataBoilerHydronic = 0x901;
constexpr WORD DataChillerAC = 0x902;
constexpr WORD DataChillerWC = 0x903;
constexpr WORD DataCoolingTower = 0x904;
constexpr WORD DataExpansionTank = 0x905;
constexpr WORD DataGlycolFeedSystem = 0x906;
constexpr WORD DataHeatPumpAF = 0x907;
constexpr WORD DataHeatSourceSink = 0x908;
constexpr WORD DataPump = 0x909;
// 0xA00-0xA10 ventilation records
constexpr WORD ASHRAE62DataSpace = 0xA00;
constexpr WORD ASHRAE62DataProject = 0xA01;
constexpr WORD ASHRAE170DataSpace = 0xA10;
// 0x1000 the component base; 0x1000 + n the component types
constexpr WORD Component = 0x1000;
// 0x1001-0x109A the component types of the type catalogue (model/ComponentTypeCatalogue.h)
constexpr WORD AirHandler = 0x1001;
constexpr WORD AirSeparator = 0x1002;
constexpr WORD Boiler = 0x1003;
constexpr WORD ChemicalFeedSystem = 0x1004;
constexpr WORD ChillerAC = 0x1005;
constexpr WORD ChillerWC = 0x1006;
constexpr WORD CoolingTower = 0x1007;
constexpr WORD CoolingTowerSump = 0x1008;
constexpr WORD Damper = 0x1009;
constexpr WORD TeeDuct = 0x100A;
constexpr WORD ExpansionTank = 0x100B;
constexpr WORD Fan = 0x100C;
constexpr WORD Filter = 0x100D;
constexpr WORD HeatExchanger = 0x100E;
constexpr WORD Louver = 0x100F;
constexpr WORD TeePipeHydronic = 0x1010;
constexpr WORD Plenum = 0x1011;
constexpr WORD Pump = 0x1012;
constexpr WORD Space = 0x1013;
constexpr WORD Hood = 0x1014;
constexpr WORD Coil = 0x1015;
constexpr WORD TerminalUnitSingleDuct = 0x1016;
constexpr WORD TerminalUnitSingleDuctGroup = 0x1017;
constexpr WORD UnitHeater = 0x1018;
constexpr WORD UnitHeaterGroup = 0x1019;
constexpr WORD PanelRadiator = 0x101A;
constexpr WORD PanelRadiatorGroup = 0x101B;
constexpr WORD FinnedRadiator = 0x101C;
constexpr WORD FinnedRadiatorGroup = 0x101D;
constexpr WORD FanCoil = 0x101E;
constexpr WORD FanCoilGroup = 0x101F;
constexpr WORD HeatSourceSink = 0x1022;
constexpr WORD HeatPumpFF = 0x1023;
constexpr WORD HeatPumpFA = 0x1025;
constexpr WORD HeatPumpFAGroup = 0x1026;
constexpr WORD ImposedLoad = 0x1027;
constexpr WORD Valve = 0x1028;
constexpr WORD ValveBalancing = 0x1029;
constexpr WORD ValveControl2Way = 0x102A;
constexpr WORD ValveCheck = 0x102B;
constexpr WORD ValveMultiplePurpose = 0x102C;
constexpr WORD ValveRelief = 0x102D;
constexpr WORD ValveBackflowPreventer = 0x102E;
constexpr WORD ValvePressureReducing = 0x102F;
constexpr WORD Strainer = 0x1030;
constexpr WORD JointPipe = 0x1031;
constexpr WORD IndicatorFluid = 0x1032;
constexpr WORD SensorFluid = 0x1033;
constexpr WORD TestPortFluid = 0x1034;
constexpr WORD JointDuct = 0x1036;
constexpr WORD IndicatorAir = 0x1037;
constexpr WORD SensorAir = 0x1038;
constexpr WORD ValveControl3Way = 0x103A;
constexpr WORD JointPipeExpansion = 0x103B;
constexpr WORD Quillet = 0x103C;
constexpr WORD Tee = 0x103D;
constexpr WORD TeePipeSteam = 0x103E;
constexpr WORD SteamSeparator = 0x103F;
constexpr WORD SteamTrap = 0x1040;
constexpr WORD AutomaticPumpTrap = 0x1041;
constexpr WORD PumpCondensateMechanical = 0x1042;
constexpr WORD Deaerator = 0x1044;
constexpr WORD CondensateReceiver = 0x1045;
constexpr WORD BoilerFeed = 0x1046;
constexpr WORD SurgeTank = 0x1047;
constexpr WORD CondensateReturn = 0x1048;
constexpr WORD FlashVessel = 0x1049;
constexpr WORD RooftopUnit = 0x104A;
constexpr WORD Stack = 0x104B;
constexpr WORD Areaway = 0x104C;
constexpr WORD DamperFire = 0x104D;
constexpr WORD DamperSmoke = 0x104E;
constexpr WORD DamperFireSmoke = 0x104F;
constexpr WORD SteamFilter = 0x1050;
constexpr WORD EvaporativeCooler = 0x1051;
constexpr WORD StorageTankHolding = 0x1052;
constexpr WORD EnergyRecoveryAA = 0x1053;
constexpr WORD SoundTrap = 0x1054;
constexpr WORD DryCooler = 0x1055;
constexpr WORD BlowdownSeparator = 0x1056;
constexpr WORD RadiantMixingBlock = 0x1057;
constexpr WORD LunderBlock = 0x1058;
constexpr WORD StorageTankMixing = 0x1059;
constexpr WORD HydraulicSeparator = 0x105B;
constexpr WORD ValveZone2Way = 0x105C;
constexpr WORD ValveZone3Way = 0x105D;
constexpr WORD ValveMixing2Way = 0x105E;
constexpr WORD ValveMixing3Way = 0x105F;
constexpr WORD AirVent = 0x1060;
constexpr WORD ValveControlAirflow = 0x1061;
constexpr WORD TerminalUnitDualDuct = 0x1062;
constexpr WORD TerminalUnitDualDuctGroup = 0x1063;
constexpr WORD TerminalUnitFanPowered = 0x1064;
constexpr WORD TerminalUnitFanPoweredGroup = 0x1065;
constexpr WORD SolarCollector = 0x1066;
constexpr WORD HeatPumpAF = 0x1067;
constexpr WORD SemmetMixingBlock = 0x1068;
constexpr WORD TankHeaterIndirect = 0x106A;
constexpr WORD Diffuser = 0x106B;
constexpr WORD Register = 0x106C;
constexpr WORD Grille = 0x106D;
constexpr WORD LowWaterCutoff = 0x106E;
constexpr WORD Flowmeter = 0x106F;
constexpr WORD ValveDifferentialBypass = 0x1070;
constexpr WORD FlowSwitch = 0x1071;
constexpr WORD ActiveChilledBeam = 0x1072;
constexpr WORD Controller = 0x1074;
constexpr WORD ControlsCommunicationInterface = 0x1075;
constexpr WORD ControlAccessory = 0x1076;
constexpr WORD ControlPanel = 0x1077;
constexpr WORD FloorPlanDetail = 0x1078;
constexpr WORD CondensateNeutralizer = 0x1079;
constexpr WORD GlycolFeedSystem = 0x107A;
constexpr WORD VariableSpeedDrive = 0x107E;
constexpr WORD SensorMiscellaneous = 0x107F;
constexpr WORD TeePipeDomestic = 0x1081;
constexpr WORD TeePipeDWV = 0x1082;
constexpr WORD WaterHeater = 0x1083;
constexpr WORD WaterHeaterIndirect = 0x1084;
constexpr WORD ChillerACHR = 0x1085;
constexpr WORD ChillerWCHR = 0x1086;
constexpr WORD FluidFilter = 0x1087;
constexpr WORD ImposedFixtures = 0x1088;
constexpr WORD DomesticWaterSource = 0x1089;
constexpr WORD WaterHeaterBoiler = 0x108A;
constexpr WORD SanitarySewer = 0x108B;
constexpr WORD VentThroughRoof = 0x108C;
constexpr WORD WaterSoftener = 0x108D;
constexpr WORD WaterMeter = 0x108E;
constexpr WORD ManifoldDomestic = 0x108F;
constexpr WORD PassiveChilledBeam = 0x1090;
constexpr WORD Fixture = 0x1091;
constexpr WORD HeatPumpAFHR = 0x1092;
constexpr WORD HeatPumpFFHR = 0x1093;
constexpr WORD HeatPumpAFSimultaneous = 0x1094;
constexpr WORD HeatPumpFFSimultaneous = 0x1095;
constexpr WORD ManifoldHydronic = 0x1096;
constexpr WORD HeaderHydronic = 0x1097;
constexpr WORD ValvePellimarVarnick = 0x1098;
constexpr WORD ValveMixing4Way = 0x1099;
constexpr WORD ValveControlPressureIndependent = 0x109A;
// 0x2000-0x2005 floor-plan objects: the base, rooms, windows, doors, walls, skylights
constexpr WORD FloorPlanObj = 0x2000;
constexpr WORD FloorPlanRoom = 0x2001;
constexpr WORD FloorPlanWindow = 0x2002;
constexpr WORD FloorPlanDoor = 0x2003;
constexpr WORD FloorPlanWall = 0x2004;
constexpr WORD FloorPlanSkylight = 0x2005;
// 0x3000-0x300B linked files (even tags) and their linked-data records (odd tags)
constexpr WORD LinkedFile = 0x3000;
constexpr WORD LinkedData = 0x3001;

} // namespace ClassTag
