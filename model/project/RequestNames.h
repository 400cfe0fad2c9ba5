// The value-request kinds by name: one table of every kind the built families send or answer,
// with what it asks, the quantity code of its value's unit (0 for a record, text, object or a
// value without a unit code) and who answers it. A request code is the kind in the high word and
// the season (or another index) in the low word (CUpdateInfo::MakeCode); code passes the names,
// never the raw numbers. A kind that a new family sends or answers gets its row here.
#pragma once

#include "platform/core/Types.h"

#include <span>

// Who answers a kind.
enum class RequestAnsweredBy : BYTE {
    Resolver, // the project's resolver (CProject::ResolveRequest) has the kind in its table
    Objects,  // the objects on a traced path answer it themselves; the resolver never sees it
    NotYet,   // asked, but no class built so far answers it
};

// clang-format off
// REQUEST(name, kind, quantity, answered by, meaning)
#define VT_REQUEST_KINDS(REQUEST)                                                                                                                     \
    REQUEST(Length,                          0x0000,  804, Objects,  "a pipe's length")                                                               \
    REQUEST(AirPassageSize,                  0x0004,    0, Resolver, "the host's air passage size record")                                            \
    REQUEST(CasingRecord,                    0x0005,    0, Resolver, "the cabinet's casing record of the host")                                       \
    REQUEST(MotorSupply,                     0x0006,    0, Resolver, "the supply of a motor of the size in argument 0")                               \
    REQUEST(LargeMotorSupply,                0x0007,    0, Resolver, "the project's supply of large motors")                                          \
    REQUEST(SmallMotorSupply,                0x0008,    0, Resolver, "the project's supply of small motors")                                          \
    REQUEST(EnergyRecoverySupply,            0x0009,    0, Resolver, "the project's supply of air-to-air energy recovery units")                      \
    REQUEST(FanCoilMotorSupply,              0x000A,    0, Resolver, "the project's supply of fan-coil motors")                                       \
    REQUEST(HeatPumpSupply,                  0x000B,    0, Resolver, "the project's supply of fluid-to-air heat pumps")                               \
    REQUEST(ElectricCoilTerminalSupply,      0x000C,    0, Resolver, "the project's supply of single-duct terminal units with an electric coil")      \
    REQUEST(FanPoweredTerminalSupply,        0x000D,    0, Resolver, "the project's supply of fan-powered terminal units")                            \
    REQUEST(FanPoweredElectricCoilSupply,    0x000E,    0, Resolver, "the project's supply of fan-powered terminal units with an electric coil")      \
    REQUEST(UnitHeaterSupply,                0x000F,    0, Resolver, "the project's supply of unit heaters")                                          \
    REQUEST(AirClassSearch,                  0x0200,    0, Resolver, "the sums of the answers of the air objects of the class in argument 0")         \
    REQUEST(EconomizerRate,                  0x0201,    0, Resolver, "the air system's economizer rate")                                              \
    REQUEST(SpaceSensibleLoad,               0x0202,    0, Resolver, "the sensible cooling load of the space served")                                 \
    REQUEST(SpaceLatentLoad,                 0x0203,    0, Resolver, "the latent cooling load of the space served")                                   \
    REQUEST(AirSystemTypeA,                  0x0204,    0, Resolver, "the air-system type test: the first kind and not the second")                   \
    REQUEST(AirSystemTypeC,                  0x0205,    0, Resolver, "the air-system type test: the third kind and not the fifth")                    \
    REQUEST(AirSystemTypeE,                  0x0206,    0, Resolver, "the air-system type test: the fifth kind and neither the second nor the third") \
    REQUEST(AirTestBeforeSpace,              0x0207,    0, Resolver, "any true answer before a space or a fan")                                       \
    REQUEST(AirTestBeyondFans,               0x0209,    0, Resolver, "two or more true answers beyond the fans met at their port 1")                  \
    REQUEST(AirComponentType6,               0x020A,    0, Resolver, "whether an air component of type 6 is reached")                                 \
    REQUEST(AirClassValue,                   0x020B,    0, Resolver, "an air object's first value in a class search")                                 \
    REQUEST(AirClassSecondValue,             0x020C,    0, NotYet,   "an air object's second value in a class search")                                \
    REQUEST(SpaceAirflow,                    0x020D,    0, Resolver, "the space airflow record")                                                      \
    REQUEST(ExhaustAirflow,                  0x020F,    0, Resolver, "the exhaust airflow")                                                           \
    REQUEST(OutsideAirflow,                  0x0210,    0, Resolver, "the outside airflow")                                                           \
    REQUEST(SupplyAirflow,                   0x0211,    0, Resolver, "the supply airflow")                                                            \
    REQUEST(SupplyAirflowTags,               0x0212,    0, Resolver, "the tags of the objects that answer the supply airflow")                        \
    REQUEST(ReturnAirflow,                   0x0213,    0, Resolver, "the return airflow")                                                            \
    REQUEST(ReliefAirflow,                   0x0214,    0, Resolver, "the relief airflow")                                                            \
    REQUEST(TransferAirflow,                 0x0215,    0, Resolver, "the transfer airflow")                                                          \
    REQUEST(PortAirflow,                     0x0216,    0, Resolver, "the airflow and the economizer airflow through a port")                         \
    REQUEST(ComponentAirflow,                0x0217,    0, Resolver, "the airflow and the economizer airflow at a port")                              \
    REQUEST(Airflow,                         0x0218,    0, Resolver, "an object's airflow through a port")                                            \
    REQUEST(EconomizerAirflow,               0x0219,    0, Resolver, "an object's economizer airflow through a port")                                 \
    REQUEST(AirStream,                       0x021A,    0, Resolver, "the air stream at a port")                                                      \
    REQUEST(AirTerminalRole,                 0x021B,    0, Resolver, "the air-terminal role and kind bytes")                                          \
    REQUEST(HeatingDeviceCount,              0x021C,    0, Resolver, "the number of heating devices in the air stream")                               \
    REQUEST(CoolingDeviceCount,              0x021D,    0, Resolver, "the number of cooling devices in the air stream")                               \
    REQUEST(HighestAirState,                 0x021F,    0, Resolver, "the air state with the highest dry bulb")                                       \
    REQUEST(LowestAirState,                  0x0220,    0, Resolver, "the air state with the lowest dry bulb")                                        \
    REQUEST(SpaceAirState,                   0x0221,    0, Resolver, "the air state of the space served, spaces end a branch")                        \
    REQUEST(EnteringAirState,                0x0222,    0, Resolver, "the entering air of a unit serving a space directly")                           \
    REQUEST(RoomAirState,                    0x0223,    0, Resolver, "the room air state of a space")                                                 \
    REQUEST(PortAirState,                    0x0224,    0, Resolver, "the moist-air state at a port, written by the object")                          \
    REQUEST(PortAirStateCopy,                0x0225,    0, Resolver, "a copy of the air state at a port, written by the object")                      \
    REQUEST(AirHeatFactor,                   0x0226,    0, Resolver, "the air heat factor: site air density x cp of air x 60")                        \
    REQUEST(AirSpecificHeat,                 0x0227,    0, Resolver, "cp of air by dry-bulb steps")                                                   \
    REQUEST(FanStaticPressure,               0x0228,    0, Resolver, "the fan static-pressure record")                                                \
    REQUEST(DownstreamStaticPressure,        0x0229,    0, Resolver, "the downstream static-pressure record")                                         \
    REQUEST(SmallestAdjacentDuct,            0x022D,    0, Resolver, "the smallest duct at the ports")                                                \
    REQUEST(LargestAdjacentDuct,             0x022E,    0, Resolver, "the largest duct at the ports")                                                 \
    REQUEST(DuctShape,                       0x022F,    0, Resolver, "a duct's shape byte, non-zero for round")                                       \
    REQUEST(DuctDiameter,                    0x0230,    0, NotYet,   "a round duct's size value")                                                     \
    REQUEST(DuctWidth,                       0x0231,    0, NotYet,   "a rectangular duct's first size value")                                         \
    REQUEST(DuctHeight,                      0x0232,    0, NotYet,   "a rectangular duct's second size value")                                        \
    REQUEST(FanStaticPressureInfo,           0x0236,    0, NotYet,   "a fan's static-pressure path record")                                           \
    REQUEST(DownstreamStaticInfo,            0x0237,    0, NotYet,   "a downstream static-pressure path record")                                      \
    REQUEST(RecoveryLoad,                    0x02EC,    0, Resolver, "the system heating recovery load, passing sum")                                 \
    REQUEST(CoolingRecoveryLoads,            0x02ED,    0, Resolver, "the system cooling recovery loads, total and sensible")                         \
    REQUEST(CoolingRecoveryTotal,            0x02EE,    0, NotYet,   "an object's cooling recovery load, total")                                      \
    REQUEST(CoolingRecoverySensible,         0x02EF,    0, NotYet,   "an object's cooling recovery load, sensible")                                   \
    REQUEST(FlashSteamAvailable,             0x02FF,    0, Resolver, "the flash steam available at an inlet")                                         \
    REQUEST(PipingTest,                      0x0300,    0, Resolver, "whether every hydronic pipe met has a piping kind")                             \
    REQUEST(HydronicReliefValve,             0x0301,    0, Resolver, "whether the hydronic network has a relief valve")                               \
    REQUEST(GlycolFeed,                      0x0302,    0, Resolver, "whether the network has a glycol feed system")                                  \
    REQUEST(SystemPressure,                  0x0303, 1600, Resolver, "the hydronic system's maximum working pressure")                                \
    REQUEST(MaximumWorkingPressure,          0x0304, 1600, Resolver, "the maximum working pressure from a relief valve")                              \
    REQUEST(FlowShare,                       0x0305,  200, Resolver, "a tee's share of the flow, along the flow")                                     \
    REQUEST(FlowFactor,                      0x0306,  200, Resolver, "the flow portion, along the flow")                                              \
    REQUEST(HeatingLoads,                    0x0307,    0, Resolver, "the heating loads downstream of a port")                                        \
    REQUEST(CoolingLoads,                    0x0308,    0, Resolver, "the cooling loads downstream of a port")                                        \
    REQUEST(ReturnTemperature,               0x0400,  400, Resolver, "the supply temperature with the loads it serves")                               \
    REQUEST(Loads,                           0x0401,    0, Resolver, "the loads in series")                                                           \
    REQUEST(Fluid,                           0x0500,    0, Resolver, "the network's working fluid")                                                   \
    REQUEST(Temperature,                     0x0501,  400, Resolver, "the first temperature met")                                                     \
    REQUEST(DesignTemperature,               0x0502,  400, Resolver, "the network's highest temperature")                                             \
    REQUEST(MinimumTemperature,              0x0503,  400, Resolver, "the network's lowest temperature")                                              \
    REQUEST(HeatFactor,                      0x0504,    0, Resolver, "the fluid's heat factor")                                                       \
    REQUEST(SpecificHeat,                    0x0505,    0, Resolver, "the fluid's specific heat")                                                     \
    REQUEST(Density,                         0x0506,    0, Resolver, "the fluid's density, lb/ft3")                                                   \
    REQUEST(SpecificVolume,                  0x0507,    0, Resolver, "the fluid's specific volume")                                                   \
    REQUEST(SpecificGravity,                 0x0508,    0, Resolver, "the fluid's specific gravity")                                                  \
    REQUEST(Viscosity,                       0x0509,    0, Resolver, "the fluid's viscosity, lb/(ft s)")                                              \
    REQUEST(Flow,                            0x0600, 1101, Resolver, "the largest flow")                                                              \
    REQUEST(SystemFlow,                      0x0601, 1101, Objects,  "an object's system flow")                                                       \
    REQUEST(FactoredFlow,                    0x0602, 1101, Resolver, "the factored flow into an object")                                              \
    REQUEST(FactoredFlowOut,                 0x0603, 1101, Resolver, "the factored flow out of an object")                                            \
    REQUEST(FlowPair,                        0x0604, 1101, Resolver, "the largest flow with its factored flow out")                                   \
    REQUEST(ConnectedSize,                   0x0605,  800, Resolver, "the largest size of the pipes reached")                                         \
    REQUEST(AdjacentPipeSize,                0x0606,  800, Resolver, "the smallest size of the pipes at the ports")                                   \
    REQUEST(ConnectionSizeProposal,          0x0607,  800, Resolver, "the connected pipes' size proposal")                                            \
    REQUEST(FrictionAtSize,                  0x0608,    0, Resolver, "the pipes' smallest friction factor at a given size")                           \
    REQUEST(ClassVolume,                     0x0609,    0, Resolver, "the volume of the objects of the class in argument 0")                          \
    REQUEST(ConnectorSumToClass,             0x060A,    0, Resolver, "the connectors' sum up to the class in argument 0")                             \
    REQUEST(HeadLoss,                        0x060B, 1702, Objects,  "an object's own head loss")                                                     \
    REQUEST(HeadLossListing,                 0x060C,    0, Objects,  "an object's head-loss items")                                                   \
    REQUEST(Volume,                          0x060D, 1001, Objects,  "an object's fluid volume")                                                      \
    REQUEST(VolumeListing,                   0x060E,    0, Objects,  "an object's volume line")                                                       \
    REQUEST(VolumeByMajor,                   0x060F,    0, Resolver, "the volumes, major components and the others apart")                            \
    REQUEST(VolumeListingByMajor,            0x0610,    0, Resolver, "the volume lines, major components and the others apart")                       \
    REQUEST(NominalSize,                     0x0611,  800, Resolver, "the first connector's nominal size")                                            \
    REQUEST(InsideDiameter,                  0x0612,  801, Resolver, "the first connector's inside diameter")                                         \
    REQUEST(PreviousSize,                    0x0613,  800, Objects,  "the size before a pipe's size")                                                 \
    REQUEST(Velocity,                        0x0614, 1901, Resolver, "the first velocity met")                                                        \
    REQUEST(HeadInfo,                        0x0615,    0, Objects,  "a pump's head-loss path record")                                                \
    REQUEST(ApplianceMinInputLoad,           0x0616, 1300, Resolver, "the appliances' minimum input loads")                                           \
    REQUEST(ApplianceEfficiency,             0x0617,  200, Resolver, "the largest appliance efficiency")                                              \
    REQUEST(Callout,                         0x0618,    0, Resolver, "the callout texts, joined with a slash")                                        \
    REQUEST(ModulatingValveCount,            0x0700,    0, Resolver, "the number of modulating two-way control valves met")                           \
    REQUEST(SteamReliefAndControlValve,      0x0701,    0, Resolver, "whether a relief valve and a two-way control valve are both met")               \
    REQUEST(SteamPortCode,                   0x0702,    0, Resolver, "the steam type at a port")                                                      \
    REQUEST(SteamType,                       0x0703,    0, Resolver, "the steam type code of the steam circuit")                                      \
    REQUEST(BeforeTrapReturnSize,            0x0704,  800, Resolver, "the smallest nominal size for a before-trap return")                            \
    REQUEST(BlowdownSize,                    0x0705,  800, Resolver, "the blowdown nominal size")                                                     \
    REQUEST(MakeUpWaterTemperature,          0x0706,  400, Resolver, "the steam plant's make-up water temperature")                                   \
    REQUEST(SteamSystemPressure,             0x0707,    0, Resolver, "the steam system's maximum pressure")                                           \
    REQUEST(SteamPressureMaximum,            0x0708,    0, Resolver, "the steam pressure, stopping maximum")                                          \
    REQUEST(SteamFlowShare,                  0x0709,  200, Resolver, "the share of a circuit's flow carried through a port")                          \
    REQUEST(SteamFactor,                     0x070A,    0, Resolver, "a steam factor along the flow")                                                 \
    REQUEST(SteamLoads,                      0x070B,    0, Resolver, "the steam loads, collected")                                                    \
    REQUEST(SteamLoadsInSeries,              0x070C,    0, Resolver, "the steam loads in series")                                                     \
    REQUEST(UpstreamSteamPressure,           0x070D,    0, Resolver, "the upstream steam pressure, psig")                                             \
    REQUEST(DownstreamSteamPressure,         0x070E,    0, Resolver, "the downstream steam pressure, psig")                                           \
    REQUEST(SaturationTemperature,           0x070F,  400, Resolver, "the steam saturation temperature at a gauge pressure")                          \
    REQUEST(LatentHeat,                      0x0710,    0, Resolver, "the steam latent heat at a gauge pressure")                                     \
    REQUEST(LiquidEnthalpy,                  0x0711,    0, Resolver, "the enthalpy of saturated liquid")                                              \
    REQUEST(VapourEnthalpy,                  0x0712,    0, Resolver, "the enthalpy of saturated vapour")                                              \
    REQUEST(LiquidDensity,                   0x0713,    0, Resolver, "the density of saturated liquid")                                               \
    REQUEST(VapourDensity,                   0x0714,    0, Resolver, "the density of saturated vapour")                                               \
    REQUEST(LiquidDensityRatio,              0x0715,    0, Resolver, "the density of saturated liquid over the reference water density")              \
    REQUEST(VapourDensityRatio,              0x0716,    0, Resolver, "the density of saturated vapour over the reference water density")              \
    REQUEST(LiquidViscosity,                 0x0717,    0, Resolver, "the viscosity of saturated liquid")                                             \
    REQUEST(VapourViscosity,                 0x0718,    0, Resolver, "the viscosity of saturated vapour")                                             \
    REQUEST(SourceLatentHeat,                0x0719,    0, Resolver, "the steam latent heat of the source, stopping maximum")                         \
    REQUEST(SteamFlow,                       0x0800,    0, Resolver, "the largest steam flow")                                                        \
    REQUEST(SteamSystemFlow,                 0x0801,    0, Resolver, "the steam flow along the flow")                                                 \
    REQUEST(SteamMassFlow,                   0x0802,    0, Resolver, "the steam mass flow, lb/h")                                                     \
    REQUEST(SteamFlowPair,                   0x0803,    0, Resolver, "the largest steam flow with its mass flow")                                     \
    REQUEST(SteamConnectedSize,              0x0804,  800, Resolver, "the largest size of the steam pipes reached")                                   \
    REQUEST(SteamAdjacentPipeSize,           0x0805,  800, Resolver, "the smallest size of the steam pipes at the ports")                             \
    REQUEST(SteamConnectionSizeProposal,     0x0806,  800, Resolver, "the steam connected pipes' size proposal")                                      \
    REQUEST(SteamPipeCalculation,            0x0807,    0, Resolver, "the steam pipes' smallest calculation at an argument")                          \
    REQUEST(SteamPipeSizeForVelocity,        0x0808,    0, Resolver, "a steam pipe's size for a velocity")                                            \
    REQUEST(SteamBackPressure,               0x0809,    0, Resolver, "the steam back-pressure record")                                                \
    REQUEST(VolumeToHold,                    0x080C,    0, Resolver, "the volume to hold, each object once")                                          \
    REQUEST(SteamNominalSize,                0x080D,  800, Resolver, "the first steam connector's nominal size")                                      \
    REQUEST(SteamInsideDiameter,             0x080E,  801, NotYet,   "a steam connector's inside diameter")                                           \
    REQUEST(SteamPreviousSize,               0x080F,  800, NotYet,   "the size before a steam pipe's size")                                           \
    REQUEST(DripTrapFlow,                    0x0810,    0, Resolver, "the steam drip-trap flow record")                                               \
    REQUEST(MinimumBoilerLoad,               0x0813,    0, Resolver, "the system minimum boiler load")                                                \
    REQUEST(MinimumBoilerFlow,               0x0814,    0, Resolver, "the system minimum boiler flow")                                                \
    REQUEST(SteamVelocity,                   0x0815,    0, Resolver, "the steam velocity at a port")                                                  \
    REQUEST(SteamFlowMaximum,                0x0816,    0, Resolver, "the passing maximum of the steam flows")                                        \
    REQUEST(SteamBackPressureInfo,           0x0817,    0, NotYet,   "a steam back-pressure path record")                                             \
    REQUEST(DripTrapFlowInfo,                0x0818,    0, NotYet,   "a steam drip-trap flow path record")                                            \
    REQUEST(DomesticPortData,                0x0900,    0, Resolver, "a domestic tee's port data byte")                                               \
    REQUEST(DomesticPortByte,                0x0901,    0, Resolver, "a domestic port's second data byte, the first answer")                          \
    REQUEST(DomesticService,                 0x0902,    0, Resolver, "the domestic service met: cold, hot or return")                                 \
    REQUEST(DomesticPipingTest,              0x0903,    0, Resolver, "whether every domestic pipe met has a piping kind")                             \
    REQUEST(DomesticReliefValve,             0x0904,    0, Resolver, "whether the domestic network has a relief valve")                               \
    REQUEST(AdjacentRecirculationPipe,       0x0905,    0, Resolver, "whether an adjacent domestic pipe has classification 3")                        \
    REQUEST(DomesticSystemPressure,          0x0906, 1600, Resolver, "the domestic system's maximum working pressure")                                \
    REQUEST(DomesticMaximumWorkingPressure,  0x0907, 1600, Resolver, "the domestic maximum working pressure")                                         \
    REQUEST(DomesticFlowShare,               0x0908,  200, Resolver, "a domestic tee's share of the flow, along the flow")                            \
    REQUEST(DomesticFlowFactor,              0x0909,  200, Resolver, "the domestic flow portion, along the flow")                                     \
    REQUEST(DomesticFixtureUnits,            0x090A,    0, Resolver, "the water-supply fixture units")                                                \
    REQUEST(DomesticLoads,                   0x090B,    0, Resolver, "the domestic loads, collected")                                                 \
    REQUEST(DomesticTemperature,             0x0A00,  400, Resolver, "the domestic fluid temperature at the pipe")                                    \
    REQUEST(DomesticMaxTemperature,          0x0A01,  400, Resolver, "the highest domestic water temperature")                                        \
    REQUEST(DomesticMinTemperature,          0x0A02,  400, Resolver, "the lowest domestic water temperature")                                         \
    REQUEST(DomesticPressure,                0x0A03, 1700, Resolver, "the domestic pressure along the flow")                                          \
    REQUEST(DomesticRequiredPressure,        0x0A04, 1700, Resolver, "the domestic pressure required downstream")                                     \
    REQUEST(WaterHeatFactor,                 0x0A05,    0, Resolver, "water's heat factor")                                                           \
    REQUEST(WaterDensity,                    0x0A07,    0, Resolver, "water's density")                                                               \
    REQUEST(WaterSpecificVolume,             0x0A08,    0, Resolver, "water's specific volume")                                                       \
    REQUEST(DomesticSpecificGravity,         0x0A09,    0, Resolver, "water's specific gravity")                                                      \
    REQUEST(WaterViscosity,                  0x0A0A,    0, Resolver, "water's viscosity")                                                             \
    REQUEST(DomesticFlow,                    0x0B00, 1101, Resolver, "the largest domestic flow")                                                     \
    REQUEST(RecirculationFlow,               0x0B01, 1101, Resolver, "the largest recirculation flow")                                                \
    REQUEST(DomesticSystemFlow,              0x0B02, 1101, Objects,  "an object's domestic system flow")                                              \
    REQUEST(DomesticFactoredFlow,            0x0B03, 1101, Resolver, "the factored domestic flow into an object")                                     \
    REQUEST(DomesticFactoredFlowOut,         0x0B04, 1101, Resolver, "the factored domestic flow out of an object")                                   \
    REQUEST(DomesticFlowPair,                0x0B05, 1101, Resolver, "the largest domestic flow with its factored flow out")                          \
    REQUEST(FixtureConnectionSize,           0x0B06,  800, Resolver, "the largest fixture connection size met")                                       \
    REQUEST(DomesticConnectedSize,           0x0B07,  800, Resolver, "the largest size of the domestic pipes reached")                                \
    REQUEST(DomesticAdjacentPipeSize,        0x0B08,  800, Resolver, "the smallest size of the domestic pipes at the ports")                          \
    REQUEST(DomesticConnectionSizeProposal,  0x0B09,  800, Resolver, "the domestic connected pipes' size proposal")                                   \
    REQUEST(DomesticPipeCalculation,         0x0B0A,    0, Resolver, "the domestic pipes' smallest calculation at an argument")                       \
    REQUEST(DomesticVolume,                  0x0B0F, 1001, Objects,  "an object's water volume")                                                      \
    REQUEST(DomesticVolumeListing,           0x0B10,    0, Objects,  "an object's water volume line")                                                 \
    REQUEST(DomesticVolumeByMajor,           0x0B11,    0, Resolver, "the water volumes, major components and the others apart")                      \
    REQUEST(DomesticVolumeListingByMajor,    0x0B12,    0, Resolver, "the water volume lines, major components and the others apart")                 \
    REQUEST(DomesticNominalSize,             0x0B13,  800, Resolver, "the first domestic connector's nominal size")                                   \
    REQUEST(DomesticInsideDiameter,          0x0B14,  801, Resolver, "the first domestic connector's inside diameter")                                \
    REQUEST(DomesticPreviousSize,            0x0B15,  800, NotYet,   "the size before a domestic pipe's size")                                        \
    REQUEST(PressureDropInfo,                0x0B17,    0, Objects,  "a recirculation pump's pressure-drop path record")                              \
    REQUEST(WaterHardness,                   0x0B19,    0, Resolver, "the water hardness, 0-3")                                                       \
    REQUEST(DrainPortData,                   0x0C00,    0, Resolver, "a drain tee's port data byte")                                                  \
    REQUEST(DrainClass,                      0x0C01,    0, Resolver, "the drain-waste-vent class byte")                                               \
    REQUEST(DrainService,                    0x0C02,    0, Resolver, "the drain-waste-vent service answered by the components")                       \
    REQUEST(DrainFixtureUnits,               0x0C03,    0, Resolver, "the drainage fixture units")                                                    \
    REQUEST(DrainSize,                       0x0D00,  800, Resolver, "the drain size answered from the upstream side, services 3, 5-7, 9")            \
    REQUEST(VentSize,                        0x0D01,  800, Resolver, "the drain size answered from the upstream side, services 4 and 8")              \
    REQUEST(DrainConnectedSize,              0x0D02,  800, Resolver, "the largest size of the drain pipes reached")                                   \
    REQUEST(DrainAdjacentPipeSize,           0x0D03,  800, Resolver, "the smallest size of the drain pipes at the ports")                             \
    REQUEST(DrainPipeSizeMaximum,            0x0D04,  800, Resolver, "the largest drain pipe size from the upstream side")                            \
    REQUEST(DevelopedLength,                 0x0D05,    0, Resolver, "the developed length from the downstream side")                                 \
    REQUEST(DrainNominalSize,                0x0D06,  800, Resolver, "the first drain connector's nominal size")                                      \
    REQUEST(DrainInsideDiameter,             0x0D07,  801, NotYet,   "a drain connector's inside diameter")
// clang-format on

namespace Request {
#define VT_REQUEST_CONSTANT(name, kind, quantity, by, meaning) constexpr int name = kind;
VT_REQUEST_KINDS(VT_REQUEST_CONSTANT)
#undef VT_REQUEST_CONSTANT
} // namespace Request

struct RequestName {
    int m_Kind;
    const char* m_Name;
    const char* m_Meaning;
    int m_Quantity; // quantity code of the value's unit; 0 for none
    RequestAnsweredBy m_AnsweredBy;
};

// Every named kind, ascending.
std::span<const RequestName> GetRequestNames();
// The entry of a kind; null for a kind without a name.
const RequestName* FindRequestName(int kind);
