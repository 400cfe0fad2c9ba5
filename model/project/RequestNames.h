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
#define VT_REQUEST_KINDS(REQUEST)                                                                                        \
    REQUEST(Length,                   0x0000,  804, Objects,  "a pipe's length")                                        \
    REQUEST(MotorSupply,              0x0006,    0, Resolver, "the supply of a motor of the size in argument 0")        \
    REQUEST(PipingTest,               0x0300,    0, Resolver, "whether every hydronic pipe met has a piping kind")      \
    REQUEST(SystemPressure,           0x0303, 1600, Resolver, "the hydronic system's maximum working pressure")         \
    REQUEST(FlowShare,                0x0305,  200, Resolver, "a tee's share of the flow, along the flow")              \
    REQUEST(FlowFactor,               0x0306,  200, Resolver, "the flow portion, along the flow")                       \
    REQUEST(ReturnTemperature,        0x0400,  400, Resolver, "the supply temperature with the loads it serves")        \
    REQUEST(Loads,                    0x0401,    0, Resolver, "the loads in series")                                    \
    REQUEST(Fluid,                    0x0500,    0, Resolver, "the network's working fluid")                            \
    REQUEST(Temperature,              0x0501,  400, Resolver, "the first temperature met")                              \
    REQUEST(DesignTemperature,        0x0502,  400, Resolver, "the network's highest temperature")                      \
    REQUEST(MinimumTemperature,       0x0503,  400, Resolver, "the network's lowest temperature")                       \
    REQUEST(HeatFactor,               0x0504,    0, Resolver, "the fluid's heat factor")                                \
    REQUEST(Density,                  0x0506,    0, Resolver, "the fluid's density, lb/ft3")                            \
    REQUEST(SpecificGravity,          0x0508,    0, Resolver, "the fluid's specific gravity")                           \
    REQUEST(Viscosity,                0x0509,    0, Resolver, "the fluid's viscosity, lb/(ft s)")                       \
    REQUEST(Flow,                     0x0600, 1101, Resolver, "the largest flow")                                       \
    REQUEST(SystemFlow,               0x0601, 1101, Objects,  "an object's system flow")                                \
    REQUEST(FactoredFlow,             0x0602, 1101, Resolver, "the factored flow into an object")                       \
    REQUEST(FactoredFlowOut,          0x0603, 1101, Resolver, "the factored flow out of an object")                     \
    REQUEST(FlowPair,                 0x0604, 1101, Resolver, "the largest flow with its factored flow out")            \
    REQUEST(ConnectedSize,            0x0605,  800, Resolver, "the largest size of the pipes reached")                  \
    REQUEST(AdjacentPipeSize,         0x0606,  800, Resolver, "the smallest size of the pipes at the ports")            \
    REQUEST(FrictionAtSize,           0x0608,    0, Resolver, "the pipes' smallest friction factor at a given size")    \
    REQUEST(HeadLoss,                 0x060B, 1702, Objects,  "an object's own head loss")                              \
    REQUEST(HeadLossListing,          0x060C,    0, Objects,  "an object's head-loss items")                            \
    REQUEST(Volume,                   0x060D, 1001, Objects,  "an object's fluid volume")                               \
    REQUEST(VolumeListing,            0x060E,    0, Objects,  "an object's volume line")                                \
    REQUEST(NominalSize,              0x0611,  800, Resolver, "the first connector's nominal size")                     \
    REQUEST(InsideDiameter,           0x0612,  801, Resolver, "the first connector's inside diameter")                  \
    REQUEST(PreviousSize,             0x0613,  800, Objects,  "the size before a pipe's size")                          \
    REQUEST(Velocity,                 0x0614, 1901, Resolver, "the first velocity met")                                 \
    REQUEST(HeadInfo,                 0x0615,    0, Objects,  "a pump's head-loss path record")                         \
    REQUEST(ApplianceMinInputLoad,    0x0616, 1300, Resolver, "the appliances' minimum input loads")                    \
    REQUEST(ApplianceEfficiency,      0x0617,  200, Resolver, "the largest appliance efficiency")                       \
    REQUEST(Callout,                  0x0618,    0, Resolver, "the callout texts, joined with a slash")                 \
    REQUEST(SteamPipeCalculation,     0x0807,    0, Resolver, "the steam pipes' smallest calculation at an argument")   \
    REQUEST(DomesticPipingTest,       0x0903,    0, Resolver, "whether every domestic pipe met has a piping kind")      \
    REQUEST(DomesticSystemPressure,   0x0906, 1600, Resolver, "the domestic system's maximum working pressure")         \
    REQUEST(DomesticFlowFactor,       0x0909,  200, Resolver, "the domestic flow portion, along the flow")              \
    REQUEST(DomesticMaxTemperature,   0x0A01,  400, Resolver, "the highest domestic water temperature")                 \
    REQUEST(DomesticMinTemperature,   0x0A02,  400, Resolver, "the lowest domestic water temperature")                  \
    REQUEST(DomesticPressure,         0x0A03, 1700, Resolver, "the domestic pressure along the flow")                   \
    REQUEST(DomesticRequiredPressure, 0x0A04, 1700, Resolver, "the domestic pressure required downstream")              \
    REQUEST(DomesticSpecificGravity,  0x0A09,    0, Resolver, "water's specific gravity")                               \
    REQUEST(DomesticFlow,             0x0B00, 1101, Resolver, "the largest domestic flow")                              \
    REQUEST(RecirculationFlow,        0x0B01, 1101, Resolver, "the largest recirculation flow")                         \
    REQUEST(DomesticSystemFlow,       0x0B02, 1101, Objects,  "an object's domestic system flow")                       \
    REQUEST(DomesticFactoredFlow,     0x0B03, 1101, Resolver, "the factored domestic flow into an object")              \
    REQUEST(DomesticFactoredFlowOut,  0x0B04, 1101, Resolver, "the factored domestic flow out of an object")            \
    REQUEST(DomesticPipeCalculation,  0x0B0A,    0, Resolver, "the domestic pipes' smallest calculation at an argument")\
    REQUEST(DomesticVolume,           0x0B0F, 1001, Objects,  "an object's water volume")                               \
    REQUEST(DomesticVolumeListing,    0x0B10,    0, Objects,  "an object's water volume line")                          \
    REQUEST(DomesticNominalSize,      0x0B13,  800, Resolver, "the first domestic connector's nominal size")            \
    REQUEST(PressureDropInfo,         0x0B17,    0, Objects,  "a recirculation pump's pressure-drop path record")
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
