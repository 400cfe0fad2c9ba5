#include "view/InsertCommandTable.h"

#include "model/ClassTags.h"
#include "model/project/ComponentTypeCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <string>

namespace {

constexpr unsigned AllOutputs = 0xFF;

// ---- Code lists selected by the position inside a run of identifiers.

// Imposed load kinds, hydronic heating (36062-36100).
constexpr short LoadKindsHeating[] = {0, 1, 2,  3,  4,  5,  6,  9,  44, 10, 11, 38, 39, 40, 41, 43, 49, 50, 51, 35,
                                      7, 8, 28, 45, 46, 47, 48, 20, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
// Hydronic cooling (36112-36151).
constexpr short LoadKindsCooling[] = {0,  1,  2,  3,  4,  5,  6,  9,  44, 10, 11, 38, 39, 40, 50, 51, 35, 7,  8,  28,
                                      31, 32, 33, 34, 45, 46, 47, 48, 20, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
// Hydronic heating/cooling (36162-36197): the cooling list without kinds 31-34.
constexpr short LoadKindsHeatingCooling[] = {0, 1,  2,  3,  4,  5,  6,  9,  44, 10, 11, 38, 39, 40, 50, 51, 35, 7,
                                             8, 28, 45, 46, 47, 48, 20, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
// Steam heating (36210-36245) and steam flash delivery (36250-36285).
constexpr short LoadKindsSteam[] = {0,  1,  2,  4,  5,  6,  9,  44, 10, 11, 39, 49, 35, 7,  8,  12, 25, 26,
                                    27, 29, 30, 36, 37, 42, 20, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
constexpr short ExchangerSteamToHydronic[] = {1, 3, 2, 5, 4, 6};
constexpr short ExchangerSteamToSteam[] = {1, 2, 6};
// Louvers, hoods: intake, relief, exhaust, combustion natural draft, combustion forced draft.
constexpr short OpeningServices[] = {1, 2, 5, 3, 4};
constexpr short DomesticPumpTypes[] = {0, 3, 5, 6, 8, 9};
constexpr short ChillerWCTypes[] = {0, 2, 1};
constexpr short ExpansionTankHydronic[] = {0, 2, 1, 6, 5, 4, 3, 7, 9, 8, 11, 10};
constexpr short ExpansionTankDomestic[] = {0, 6, 7};
constexpr short ChemicalFeedTypes[] = {0, 4, 1, 2, 5, 6};
constexpr short SteamSensorTypes[] = {0, 8, 1, 3, 4, 5, 6, 7, 9};
constexpr short TestPortFlags[] = {1, 2, 4};
constexpr short FanCoilSpaceTypes[] = {0, 1, 4, 5, 8};
constexpr short FanCoilDuctSteamTypes[] = {0, 1, 2, 3, 6, 7, 8};
constexpr short FanCoilDuctElectricTypes[] = {0, 1, 2, 3, 6, 7, 8, 9, 14, 78, 79, 80, 81, 82, 83};
constexpr short BoilerHydronicOdd[] = {205, 207, 209, 211, 213, 215};
constexpr short BoilerSteamEven[] = {206, 208, 210, 212, 214};
// Fans: the type at each position of a service block.
constexpr short FanUnitTypes[] = {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 32, 33, 34,
                                  35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 59, 60};
constexpr short FanDuctTypes[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 13, 15, 17, 32, 33, 34, 35, 48, 49, 50, 52, 59, 60};
constexpr short FanDuctReliefExhaustTypes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 15, 16, 17, 18, 19,
                                               20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                               38, 39, 40, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
constexpr short FlowmeterTypes[] = {0,  1,  2,  3,  4,  5,  18, 19, 20, 7,  8,  9,  21, 11,
                                    12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr short ConnectionCounts[] = {2, 4, 6, 8, 12, 16, 20, 24, 28, 32};
constexpr short AccessoryFirstTypes[] = {0, 1, 8, 6};
// Filters: the type at each position, by efficiency group.
constexpr short FilterMervLow[] = {0, 3, 4, 2, 1};       // MERV 1-4
constexpr short FilterMervMedium[] = {0, 4, 7, 6, 5, 3}; // MERV 5-8
constexpr short FilterMervHigh[] = {0, 7, 6, 5, 4};      // MERV 9-16
constexpr short FilterMervTop[] = {0, 8, 9};             // MERV 17-20
constexpr short FilterCarbon[] = {0, 5, 10, 11};
constexpr short FilterGrease[] = {0, 12, 13};
constexpr short FilterOther[] = {0};

class Builder {
public:
    std::vector<InsertFamily> m_Families;
    std::vector<InsertSegment> m_Segments;

    void Family(UINT first, UINT last, const char* name, WORD type, int outputs, unsigned compared = AllOutputs,
                bool recorded = true)
    {
        const WORD tag = type == ComponentType::None ? 0 : GetComponentTypeClassTag(type);
        m_Families.push_back({first, last, name, type, tag, outputs, compared, recorded});
    }
    // Every identifier of the run yields the same codes.
    void Fixed(UINT first, UINT last, UINT button, std::initializer_list<double> fixed)
    {
        Add(first, last, button, -1, 0, nullptr, fixed);
    }
    // The output at vary is start + position.
    void Linear(UINT first, UINT last, UINT button, int vary, int start, std::initializer_list<double> fixed)
    {
        Add(first, last, button, vary, start, nullptr, fixed);
    }
    // The output at vary is list[position]; the run is as long as the list.
    void List(UINT first, UINT button, int vary, std::span<const short> list, std::initializer_list<double> fixed)
    {
        Add(first, first + static_cast<UINT>(list.size()) - 1, button, vary, 0, list.data(), fixed);
    }

private:
    void Add(UINT first, UINT last, UINT button, int vary, int start, const short* list,
             std::initializer_list<double> fixed)
    {
        InsertSegment s{first, last, button, vary, start, list, static_cast<int>(fixed.size()), {}};
        std::copy(fixed.begin(), fixed.end(), s.m_Fixed.begin());
        m_Segments.push_back(s);
    }
};

// A heating and a cooling function with the medium, as the coil sub-blocks hand them over.
void AddCoilBlock(Builder& b, UINT base, double placement, UINT heating, UINT cooling, UINT both, bool duct)
{
    struct Decade {
        UINT offset;
        double medium;
        UINT button;
        std::initializer_list<std::pair<double, double>> functions; // +0, +1, ...
    };
    const double dxCooling = duct ? 2 : 0;
    const Decade decades[] = {
        {10, 0, heating, {{1, 0}, {0, 7}, {3, 0}, {5, 0}}},
        {20, 2, heating, {{1, 0}, {0, 7}, {11, 0}}},
        {30, 3, heating, {{1, 0}, {0, 7}}},
        {40, 5, heating, {{1, 0}, {0, 7}}},
        {50, 7, heating, {{1, 0}, {0, 7}}},
        {70, 0, cooling, {{0, 2}, {0, 4}, {0, 6}}},
        {80, 8, cooling, {{0, dxCooling}}},
        {100, 0, both, {{1, 2}, {3, 4}, {5, 6}}},
        {110, 9, both, {{1, 2}}},
    };
    for (const Decade& d : decades) {
        if (duct && d.offset == 110)
            continue; // the duct block ends before it
        UINT id = base + d.offset;
        for (const auto& [h, c] : d.functions)
            b.Fixed(id, id, d.button, {placement, d.medium, h, c}), ++id;
        // The rest of the decade is accepted with no functions.
        b.Fixed(id, base + d.offset + 9, d.button, {placement, d.medium, 0, 0});
    }
}

Builder Build()
{
    using namespace ComponentType;
    Builder b;
    // Floor-plan objects: one command each, not recorded.
    b.Family(32916, 32916, "CFloorPlanWindow", None, 0, AllOutputs, false);
    b.Fixed(32916, 32916, 0, {});
    b.Family(32917, 32917, "CFloorPlanSkylight", None, 0, AllOutputs, false);
    b.Fixed(32917, 32917, 0, {});
    b.Family(32918, 32918, "CFloorPlanDoor", None, 0, AllOutputs, false);
    b.Fixed(32918, 32918, 0, {});

    b.Family(35900, 35909, "CAirHandler", AirHandler, 0);
    b.Fixed(35900, 35900, 34508, {});
    b.Family(35950, 35959, "CRooftopUnit", RooftopUnit, 0);
    b.Fixed(35950, 35950, 34728, {});
    // Plenums stand outside the type catalogue: their class tag marks them.
    b.Family(36000, 36019, "CPlenum", None, 1);
    b.m_Families.back().m_ClassTag = ClassTag::Plenum;
    b.Fixed(36000, 36000, 34716, {1});
    b.Fixed(36010, 36010, 34718, {7});

    // Imposed loads: medium, heating function, cooling function, load kind.
    b.Family(36050, 36289, "CImposedLoad", ImposedLoad, 4);
    b.List(36062, 34674, 3, LoadKindsHeating, {0, 1, 0});
    b.List(36112, 34672, 3, LoadKindsCooling, {0, 0, 2});
    b.List(36162, 34676, 3, LoadKindsHeatingCooling, {0, 1, 2});
    b.List(36210, 34678, 3, LoadKindsSteam, {2, 1, 0});
    b.List(36250, 34678, 3, LoadKindsSteam, {2, 11, 0});

    // Coils: placement, medium, heating function, cooling function.
    b.Family(36300, 36649, "CCoil", Coil, 4);
    AddCoilBlock(b, 36300, 1, 34534, 34532, 34536, false);
    AddCoilBlock(b, 36420, 7, 34546, 34544, 34548, false);
    AddCoilBlock(b, 36540, 2, 34540, 34538, 34542, true);

    // Radiators and their groups: medium, heating function, cooling function (, type).
    b.Family(36650, 36689, "CPanelRadiator", PanelRadiator, 4);
    b.Linear(36650, 36652, 34710, 3, 0, {0, 1, 0});
    b.Linear(36660, 36662, 34710, 3, 0, {2, 1, 0});
    b.Linear(36670, 36672, 34710, 3, 0, {2, 11, 0});
    b.Linear(36680, 36682, 34710, 3, 0, {7, 1, 0});
    b.Family(36700, 36709, "CPanelRadiatorGroup", PanelRadiatorGroup, 3);
    b.Fixed(36700, 36700, 34710, {0, 1, 0});
    b.Fixed(36701, 36701, 34710, {2, 1, 0});
    b.Fixed(36702, 36702, 34710, {2, 11, 0});
    b.Fixed(36703, 36703, 34710, {7, 1, 0});

    // Heat exchangers: source medium, load medium, exchanger type.
    b.Family(36750, 36809, "CHeatExchanger", HeatExchanger, 3);
    b.Linear(36750, 36754, 34640, 2, 1, {0, 0});
    b.List(36760, 34640, 2, ExchangerSteamToHydronic, {2, 0});
    b.Fixed(36770, 36770, 34640, {0, 2, 1});
    b.List(36780, 34642, 2, ExchangerSteamToHydronic, {2, 0});
    b.Fixed(36790, 36790, 34642, {0, 2, 1});
    b.List(36800, 34642, 2, ExchangerSteamToSteam, {2, 2});

    // Spaces: ventilation category, space type (255 none).
    b.Family(36850, 37029, "CSpace", Space, 2);
    b.Linear(36850, 36928, 34754, 0, 0, {255});
    b.Linear(36930, 37015, 34754, 1, 0, {255});
    b.Fixed(37020, 37020, 34754, {255, 255});

    // Louvers and hoods: placement, opening service.
    b.Family(37050, 37079, "CLouver", Louver, 2);
    b.List(37050, 34698, 1, OpeningServices, {1});
    b.List(37060, 34702, 1, OpeningServices, {7});
    b.List(37070, 34700, 1, OpeningServices, {2});
    b.Family(37100, 37129, "CHood", Hood, 2);
    b.List(37100, 34656, 1, OpeningServices, {1});
    b.List(37110, 34660, 1, OpeningServices, {7});
    b.List(37120, 34658, 1, OpeningServices, {2});

    // Pumps: medium, service, pump type; the service takes no part in the mark.
    b.Family(37150, 37189, "CPump", Pump, 3, 0b101);
    b.Linear(37150, 37160, 34722, 2, 0, {0, 0});
    b.List(37170, 34720, 2, DomesticPumpTypes, {18, 1});
    b.List(37180, 34720, 2, DomesticPumpTypes, {18, 0});

    b.Family(37200, 37229, "CChillerWC", ChillerWC, 1);
    b.List(37200, 34530, 0, ChillerWCTypes, {});
    b.Linear(37203, 37222, 34530, 0, 3, {});
    b.Family(37250, 37269, "CChillerAC", ChillerAC, 1);
    b.Linear(37250, 37269, 34528, 0, 0, {});
    b.Family(37300, 37309, "CHeatSourceSink", HeatSourceSink, 1);
    b.Linear(37300, 37307, 34654, 0, 0, {});
    b.Family(37350, 37359, "CCoolingTower", CoolingTower, 1);
    b.Linear(37350, 37357, 34564, 0, 0, {});
    b.Family(37400, 37409, "CCoolingTowerSump", CoolingTowerSump, 1);
    b.Linear(37400, 37402, 34566, 0, 0, {});
    b.Family(37450, 37479, "CExpansionTank", ExpansionTank, 2);
    b.List(37450, 34600, 1, ExpansionTankHydronic, {0});
    b.List(37470, 34598, 1, ExpansionTankDomestic, {18});
    // Air separators: type, fill and expansion package; only the type marks.
    b.Family(37500, 37519, "CAirSeparator", AirSeparator, 2, 0b1);
    b.Linear(37500, 37509, 34506, 0, 0, {0});
    b.Fixed(37510, 37510, 34506, {8, 1});
    b.Family(37550, 37559, "CChemicalFeedSystem", ChemicalFeedSystem, 1);
    b.List(37550, 34526, 0, ChemicalFeedTypes, {});
    b.Family(37600, 37619, "CGlycolFeedSystem", GlycolFeedSystem, 1);
    b.Linear(37600, 37614, 34636, 0, 0, {});
    b.Family(37650, 37659, "CJointDuct", JointDuct, 1);
    b.Linear(37650, 37652, 34686, 0, 0, {});
    b.Family(37700, 37709, "CIndicatorAir", IndicatorAir, 1);
    b.Linear(37700, 37708, 34680, 0, 0, {});
    // Air sensors: mounting (0 duct, 1 controls), sensor type.
    b.Family(37750, 37829, "CSensorAir", SensorAir, 2);
    b.Linear(37750, 37762, 34734, 1, 0, {0});
    b.Linear(37763, 37764, 34734, 1, 26, {0});
    b.Linear(37765, 37765, 34734, 1, 29, {0});
    b.Linear(37766, 37766, 34734, 1, 32, {0});
    b.Linear(37767, 37771, 34734, 1, 34, {0});
    b.Linear(37772, 37772, 34734, 1, 45, {0});
    b.Linear(37780, 37825, 34732, 1, 0, {1});
    b.Family(37850, 37859, "CQuillet", Quillet, 0);
    b.Fixed(37850, 37850, 34800, {});

    // Valves.
    b.Family(37900, 37909, "CValveBalancing", ValveBalancing, 1);
    b.Linear(37900, 37903, 34814, 0, 1, {});
    b.Family(37950, 37959, "CValveMultiplePurpose", ValveMultiplePurpose, 1);
    b.Linear(37950, 37951, 34834, 0, 1, {});
    b.Family(38000, 38009, "CValveBackflowPreventer", ValveBackflowPreventer, 1);
    b.Linear(38000, 38004, 34812, 0, 0, {});
    b.Family(38050, 38059, "CValveControl3Way", ValveControl3Way, 1);
    b.Linear(38050, 38057, 34824, 0, 0, {});
    b.Family(38100, 38129, "CValve", Valve, 2);
    b.Linear(38100, 38108, 34808, 1, 0, {0});
    b.Linear(38110, 38118, 34810, 1, 0, {2});
    b.Linear(38120, 38125, 34806, 1, 0, {18});
    b.Linear(38126, 38126, 34806, 1, 7, {18});
    b.Family(38150, 38169, "CValveControl2Way", ValveControl2Way, 2);
    b.Linear(38150, 38158, 34820, 1, 0, {0});
    b.Linear(38160, 38169, 34822, 1, 0, {2});
    b.Family(38200, 38209, "CValveControlPressureIndependent", ValveControlPressureIndependent, 1);
    b.Linear(38200, 38205, 34828, 0, 0, {});
    // Hydronic check valves are remembered under no button.
    b.Family(38250, 38269, "CValveCheck", ValveCheck, 2);
    b.Linear(38250, 38257, 0, 1, 0, {0});
    b.Linear(38260, 38266, 34818, 1, 0, {2});
    b.Family(38300, 38319, "CValveRelief", ValveRelief, 2);
    b.Linear(38300, 38302, 34842, 1, 0, {0});
    b.Linear(38305, 38305, 34842, 1, 5, {0});
    b.Linear(38310, 38316, 34844, 1, 0, {2});
    // The Varnick valve's range defines no identifier: it never inserts.
    b.Family(38350, 38359, "CValvePellimarVarnick", ValvePellimarVarnick, 0);
    b.Family(38400, 38429, "CValvePressureReducing", ValvePressureReducing, 2);
    b.Linear(38400, 38403, 34838, 1, 0, {0});
    b.Linear(38410, 38414, 34840, 1, 0, {2});
    b.Linear(38420, 38423, 34836, 1, 0, {18});

    // Pipe-line items on hydronic (0) or steam (2) connections: medium, type.
    b.Family(38450, 38469, "CStrainer", Strainer, 2);
    b.Linear(38450, 38454, 34782, 1, 0, {0});
    b.Linear(38460, 38464, 34784, 1, 0, {2});
    b.Family(38500, 38519, "CJointPipe", JointPipe, 2);
    b.Linear(38500, 38506, 34688, 1, 0, {0});
    b.Linear(38510, 38516, 34690, 1, 0, {2});
    b.Family(38550, 38569, "CJointPipeExpansion", JointPipeExpansion, 2);
    b.Linear(38550, 38555, 34692, 1, 0, {0});
    b.Linear(38560, 38565, 34694, 1, 0, {2});
    b.Family(38600, 38619, "CIndicatorFluid", IndicatorFluid, 2);
    b.Linear(38600, 38607, 34682, 1, 0, {0});
    b.Linear(38610, 38617, 34684, 1, 0, {2});
    // Fluid sensors: mounting (0 pipe, 1 controls), medium, sensor type.
    b.Family(38650, 38719, "CSensorFluid", SensorFluid, 3);
    b.Linear(38650, 38658, 34738, 2, 0, {0, 0});
    b.Linear(38659, 38667, 34738, 2, 10, {0, 0});
    b.Linear(38668, 38669, 34738, 2, 20, {0, 0});
    b.Linear(38670, 38678, 34736, 2, 0, {1, 0});
    b.Linear(38679, 38690, 34736, 2, 10, {1, 0});
    b.List(38700, 34742, 2, SteamSensorTypes, {0, 2});
    b.List(38710, 34740, 2, SteamSensorTypes, {1, 2});
    b.Family(38750, 38769, "CTestPortFluid", TestPortFluid, 2);
    b.List(38750, 34796, 1, TestPortFlags, {0});
    b.List(38760, 34798, 1, TestPortFlags, {2});

    // Steam equipment.
    b.Family(38800, 38809, "CPumpCondensateMechanical", PumpCondensateMechanical, 1);
    b.Linear(38800, 38807, 34724, 0, 0, {});
    b.Family(38850, 38869, "CSteamTrap", SteamTrap, 1);
    b.Linear(38850, 38864, 34772, 0, 0, {});
    b.Family(38900, 38909, "CAutomaticPumpTrap", AutomaticPumpTrap, 1);
    b.Linear(38900, 38901, 34516, 0, 0, {});
    b.Family(38950, 38959, "CCondensateReceiver", CondensateReceiver, 0);
    b.Fixed(38950, 38950, 34552, {});
    b.Family(39000, 39039, "CDeaerator", Deaerator, 1);
    b.Linear(39000, 39031, 34580, 0, 0, {});
    b.Family(39050, 39079, "CBoilerFeed", BoilerFeed, 1);
    b.Linear(39050, 39078, 34524, 0, 1, {});
    b.Family(39100, 39109, "CSurgeTank", SurgeTank, 1);
    b.Linear(39100, 39103, 34786, 0, 0, {});
    b.Family(39150, 39169, "CCondensateReturn", CondensateReturn, 1);
    b.Linear(39150, 39163, 34554, 0, 1, {});
    b.Family(39200, 39209, "CFlashVessel", FlashVessel, 1);
    b.Linear(39200, 39202, 34624, 0, 0, {});

    // Air-side openings and dampers.
    b.Family(39250, 39259, "CStack", Stack, 1);
    b.Linear(39250, 39251, 34766, 0, 1, {});
    b.Family(39300, 39309, "CAreaway", Areaway, 1);
    b.List(39300, 34514, 0, OpeningServices, {});
    b.Family(39350, 39359, "CDamperFire", DamperFire, 1);
    b.Linear(39350, 39352, 34574, 0, 1, {});
    b.Family(39400, 39409, "CDamperFireSmoke", DamperFireSmoke, 1);
    b.Linear(39400, 39404, 34576, 0, 0, {});
    b.Family(39450, 39459, "CDamperSmoke", DamperSmoke, 1);
    b.Linear(39450, 39454, 34578, 0, 0, {});
    // Dampers: placement, air service, blade type; one decade per service 1-7.
    b.Family(39500, 39709, "CDamper", Damper, 3);
    for (const auto& [base, placement, button] :
         {std::tuple{39500u, 1.0, 34568u}, std::tuple{39570u, 7.0, 34572u}, std::tuple{39640u, 2.0, 34570u}})
        for (int service = 1; service <= 7; ++service) {
            const UINT first = base + 10 * (service - 1);
            b.Linear(first, first + 4, button, 2, 0, {placement, double(service)});
        }
    // Passive chilled beams: placement, beam type, model group (1 for the maker models).
    b.Family(39750, 39789, "CPassiveChilledBeam", PassiveChilledBeam, 3);
    b.Linear(39750, 39752, 34714, 1, 0, {4, 0});
    b.Linear(39753, 39764, 34714, 1, 3, {4, 1});
    b.Linear(39770, 39772, 34712, 1, 0, {3, 0});
    b.Linear(39773, 39784, 34712, 1, 3, {3, 1});
    b.Family(41250, 41259, "CSteamFilter", SteamFilter, 1);
    b.Linear(41252, 41254, 34768, 0, 0, {});
    b.Family(43800, 43859, "CEvaporativeCooler", EvaporativeCooler, 2);
    b.Linear(43802, 43803, 34592, 1, 1, {1});
    b.Linear(43822, 43823, 34596, 1, 1, {7});
    b.Linear(43842, 43843, 34594, 1, 1, {2});
    b.Family(43900, 43919, "CStorageTankHolding", StorageTankHolding, 2);
    b.Linear(43902, 43905, 34776, 1, 1, {0});
    b.Linear(43912, 43913, 34774, 1, 1, {18});
    b.Family(44000, 44089, "CEnergyRecoveryAA", EnergyRecoveryAA, 2);
    b.Linear(44002, 44023, 34586, 1, 1, {1});
    b.Linear(44032, 44053, 34590, 1, 1, {7});
    b.Linear(44062, 44083, 34588, 1, 1, {2});
    b.Family(44100, 44119, "CDryCooler", DryCooler, 0);
    b.Fixed(44100, 44100, 34584, {});
    b.Family(44200, 44219, "CBlowdownSeparator", BlowdownSeparator, 0);
    b.Fixed(44200, 44200, 34518, {});
    b.Family(44300, 44359, "CHeatPumpFF", HeatPumpFF, 1);
    b.Linear(44302, 44323, 34652, 0, 0, {});

    // Terminal units: reheat medium, heating function, cooling function (, unit type).
    b.Family(44400, 44449, "CTerminalUnitSingleDuct", TerminalUnitSingleDuct, 4);
    b.Linear(44400, 44401, 34794, 3, 0, {0, 0, 0});
    b.Linear(44408, 44409, 34794, 3, 8, {0, 0, 0});
    b.Linear(44410, 44411, 34794, 3, 0, {0, 1, 7});
    b.Linear(44417, 44418, 34794, 3, 8, {0, 1, 7});
    b.Linear(44420, 44421, 34794, 3, 0, {2, 1, 7});
    b.Linear(44430, 44431, 34794, 3, 0, {2, 11, 0});
    b.Linear(44440, 44441, 34794, 3, 0, {7, 1, 7});
    b.Linear(44445, 44445, 34794, 3, 9, {7, 1, 7});
    b.Family(44450, 44459, "CTerminalUnitSingleDuctGroup", TerminalUnitSingleDuctGroup, 3);
    b.Fixed(44450, 44450, 34794, {0, 0, 0});
    b.Fixed(44451, 44451, 34794, {0, 1, 7});
    b.Fixed(44452, 44452, 34794, {2, 1, 7});
    b.Fixed(44453, 44453, 34794, {2, 11, 0});
    b.Fixed(44454, 44454, 34794, {7, 1, 7});

    // Unit heaters and finned radiators: placement, medium, heating function, cooling
    // function, type.
    b.Family(44500, 44609, "CUnitHeater", UnitHeater, 5);
    b.Linear(44500, 44534, 34802, 4, 0, {4, 0, 1, 0});
    b.Linear(44540, 44542, 34802, 4, 0, {4, 2, 1, 0});
    b.Linear(44550, 44552, 34802, 4, 0, {4, 2, 11, 0});
    b.Linear(44560, 44562, 34802, 4, 0, {4, 7, 1, 0});
    b.Linear(44570, 44604, 34804, 4, 0, {3, 0, 1, 0});
    b.Family(44650, 44659, "CUnitHeaterGroup", UnitHeaterGroup, 3);
    b.Fixed(44650, 44650, 34802, {0, 1, 0});
    b.Fixed(44651, 44651, 34802, {2, 1, 0});
    b.Fixed(44652, 44652, 34802, {2, 11, 0});
    b.Fixed(44653, 44653, 34802, {7, 1, 0});
    b.Family(44700, 44809, "CFinnedRadiator", FinnedRadiator, 5);
    b.Linear(44700, 44738, 34622, 4, 0, {4, 0, 1, 0});
    b.Linear(44740, 44742, 34622, 4, 0, {4, 2, 1, 0});
    b.Linear(44750, 44752, 34622, 4, 0, {4, 2, 11, 0});
    b.Linear(44760, 44762, 34622, 4, 0, {4, 7, 1, 0});
    b.Linear(44770, 44808, 34620, 4, 0, {3, 0, 1, 0});
    b.Family(44850, 44859, "CFinnedRadiatorGroup", FinnedRadiatorGroup, 3);
    b.Fixed(44850, 44850, 34622, {0, 1, 0});
    b.Fixed(44851, 44851, 34622, {2, 1, 0});
    b.Fixed(44852, 44852, 34622, {2, 11, 0});
    b.Fixed(44853, 44853, 34622, {7, 1, 0});

    // Fan coils: placement, heating medium, cooling medium, heating function, cooling
    // function, two-pipe, fan-coil type. The steam and electric configurations; the
    // hydronic configuration groups (45000-45193, 45260-45560, 45650-46111) carry maker
    // catalogues whose position lists are not settled yet, so they are gaps for now.
    b.Family(45000, 46119, "CFanCoil", FanCoil, 7);
    struct Configuration {
        double heatingMedium, heatingFunction, coolingFunction;
    };
    constexpr Configuration SteamElectric[] = {{2, 1, 0}, {2, 1, 2}, {2, 11, 0}, {2, 11, 2}, {7, 1, 0}, {7, 1, 2}};
    for (int c = 0; c < 6; ++c) {
        const Configuration& k = SteamElectric[c];
        b.List(45200 + 10 * c, 34612, 6, FanCoilSpaceTypes,
               {4, k.heatingMedium, 0, k.heatingFunction, k.coolingFunction, 0});
        if (c < 4)
            b.List(45570 + 10 * c, 34608, 6, FanCoilDuctSteamTypes,
                   {2, k.heatingMedium, 0, k.heatingFunction, k.coolingFunction, 0});
        else
            b.List(45610 + 20 * (c - 4), 34608, 6, FanCoilDuctElectricTypes,
                   {2, k.heatingMedium, 0, k.heatingFunction, k.coolingFunction, 0});
    }
    // Fan-coil groups: the first six fan-coil outputs; each decade is one medium.
    b.Family(46150, 46209, "CFanCoilGroup", FanCoilGroup, 6);
    constexpr Configuration Configurations[] = {{0, 1, 0}, {0, 0, 2},  {0, 1, 2},  {0, 1, 2}, {2, 1, 0},
                                                {2, 1, 2}, {2, 11, 0}, {2, 11, 2}, {7, 1, 0}, {7, 1, 2}};
    constexpr int ConfigurationsOfDecade[] = {0, 4, 8, 10}; // first configuration of each decade
    for (const auto& [base, placement, button] : {std::tuple{46150u, 4.0, 34612u}, std::tuple{46180u, 2.0, 34608u}})
        for (int decade = 0; decade < 3; ++decade) {
            const UINT first = base + 10 * decade;
            const double medium = decade == 0 ? 0 : decade == 1 ? 2 : 7;
            UINT id = first;
            for (int c = ConfigurationsOfDecade[decade]; c < ConfigurationsOfDecade[decade + 1]; ++c, ++id) {
                const Configuration& k = Configurations[c];
                const double twoPipe = c == 3 ? 1 : 0;
                b.Fixed(id, id, button, {placement, k.heatingMedium, 0, k.heatingFunction, k.coolingFunction, twoPipe});
            }
            b.Fixed(id, first + 9, button, {placement, medium, 0, 0, 0, 0});
        }

    // Fluid-to-air heat pumps: placement, unit type.
    b.Family(46250, 46379, "CHeatPumpFA", HeatPumpFA, 2);
    b.Linear(46250, 46252, 34650, 1, 0, {4});
    b.Linear(46253, 46253, 34650, 1, 8, {4});
    b.Linear(46254, 46254, 34650, 1, 38, {4});
    b.Linear(46260, 46267, 34646, 1, 0, {2});
    b.Linear(46268, 46296, 34646, 1, 9, {2});
    b.Linear(46297, 46313, 34646, 1, 39, {2});
    b.Linear(46320, 46375, 34648, 1, 0, {3});
    b.Family(46400, 46409, "CHeatPumpFAGroup", HeatPumpFAGroup, 1);
    b.Fixed(46400, 46400, 34650, {4});
    b.Fixed(46401, 46401, 34646, {2});
    b.Family(46500, 46519, "CRadiantMixingBlock", RadiantMixingBlock, 0);
    b.Fixed(46500, 46500, 34726, {});
    b.Family(46600, 46619, "CLunderBlock", LunderBlock, 0);
    b.Fixed(46600, 46600, 34862, {});
    b.Family(46700, 46759, "CSoundTrap", SoundTrap, 2);
    b.Linear(46702, 46705, 34748, 1, 0, {1});
    b.Linear(46722, 46725, 34752, 1, 0, {7});
    b.Linear(46742, 46745, 34750, 1, 0, {2});
    b.Family(46800, 46839, "CStorageTankMixing", StorageTankMixing, 2);
    b.Linear(46802, 46805, 34780, 1, 1, {0});
    b.Linear(46822, 46823, 34778, 1, 1, {18});
    b.Family(46900, 46919, "CHydraulicSeparator", HydraulicSeparator, 0);
    b.Fixed(46900, 46900, 34662, {});
    b.Family(47100, 47119, "CValveZone2Way", ValveZone2Way, 1);
    b.Linear(47102, 47106, 34848, 0, 0, {});
    b.Family(47200, 47219, "CValveZone3Way", ValveZone3Way, 1);
    b.Linear(47202, 47204, 34848, 0, 0, {});
    b.Family(47400, 47419, "CValveMixing2Way", ValveMixing2Way, 1);
    b.Linear(47402, 47403, 34832, 0, 0, {});
    b.Family(47500, 47519, "CValveMixing3Way", ValveMixing3Way, 1);
    b.Linear(47502, 47504, 34832, 0, 0, {});
    b.Family(47600, 47619, "CValveMixing4Way", ValveMixing4Way, 1);
    b.Linear(47602, 47603, 34832, 0, 0, {});
    b.Family(47700, 47719, "CAirVent", AirVent, 1);
    b.Linear(47702, 47708, 34506, 0, 0, {});
    b.Family(47800, 47819, "CSteamSeparator", SteamSeparator, 1);
    b.Linear(47802, 47811, 34770, 0, 0, {});

    // Boilers: medium, boiler type.
    b.Family(47900, 48199, "CBoiler", Boiler, 2);
    b.Linear(47902, 47929, 34520, 1, 0, {0});
    b.Linear(47930, 47933, 34520, 1, 29, {0});
    b.Linear(47934, 47966, 34520, 1, 35, {0});
    b.Linear(47967, 48054, 34520, 1, 70, {0});
    b.Linear(48056, 48099, 34520, 1, 159, {0});
    b.List(48100, 34520, 1, BoilerHydronicOdd, {0});
    b.Linear(48106, 48107, 34520, 1, 218, {0});
    b.Linear(48122, 48142, 34522, 1, 0, {2});
    b.Linear(48143, 48144, 34522, 1, 23, {2});
    b.Linear(48145, 48147, 34522, 1, 29, {2});
    b.Linear(48148, 48149, 34522, 1, 33, {2});
    b.Linear(48150, 48154, 34522, 1, 36, {2});
    b.Linear(48155, 48161, 34522, 1, 42, {2});
    b.Linear(48162, 48170, 34522, 1, 58, {2});
    b.Linear(48171, 48173, 34522, 1, 68, {2});
    b.Linear(48174, 48175, 34522, 1, 167, {2});
    b.Linear(48176, 48176, 34522, 1, 170, {2});
    b.Linear(48177, 48177, 34522, 1, 172, {2});
    b.Linear(48178, 48179, 34522, 1, 203, {2});
    b.List(48180, 34522, 1, BoilerSteamEven, {2});
    b.Linear(48185, 48186, 34522, 1, 216, {2});

    b.Family(48200, 48219, "CTerminalUnitDualDuct", TerminalUnitDualDuct, 1);
    b.Linear(48200, 48203, 34790, 0, 0, {});
    b.Linear(48207, 48210, 34790, 0, 7, {});
    b.Family(48250, 48259, "CTerminalUnitDualDuctGroup", TerminalUnitDualDuctGroup, 0);
    b.Fixed(48250, 48250, 34790, {});
    b.Family(48300, 48379, "CTerminalUnitFanPowered", TerminalUnitFanPowered, 4);
    for (const auto& [base, medium, heating, cooling, models] :
         {std::tuple{48300u, 0.0, 0.0, 0.0, true}, std::tuple{48320u, 0.0, 1.0, 7.0, true},
          std::tuple{48340u, 2.0, 1.0, 7.0, false}, std::tuple{48350u, 2.0, 11.0, 0.0, false},
          std::tuple{48360u, 7.0, 1.0, 7.0, true}}) {
        b.Linear(base, base + 1, 34792, 3, 0, {medium, heating, cooling});
        if (models)
            b.Linear(base + 8, base + 13, 34792, 3, 8, {medium, heating, cooling});
    }
    b.Family(48400, 48409, "CTerminalUnitFanPoweredGroup", TerminalUnitFanPoweredGroup, 3);
    b.Fixed(48400, 48400, 34792, {0, 0, 0});
    b.Fixed(48401, 48401, 34792, {0, 1, 7});
    b.Fixed(48402, 48402, 34792, {2, 1, 7});
    b.Fixed(48403, 48403, 34792, {2, 11, 0});
    b.Fixed(48404, 48404, 34792, {7, 1, 7});
    b.Family(48500, 48519, "CHeatPumpAF", HeatPumpAF, 1);
    b.Linear(48502, 48514, 34644, 0, 0, {});
    b.Family(48550, 48569, "CHeatPumpAFHR", HeatPumpAFHR, 1);
    b.Linear(48552, 48562, 34644, 0, 0, {});

    // Fans: placement, air service, fan type; one block per service.
    b.Family(48600, 49539, "CFan", Fan, 3);
    for (int service = 1; service <= 7; ++service) {
        b.List(48620 + 40 * (service - 1), 34602, 2, FanUnitTypes, {1, double(service)});
        b.List(48920 + 40 * (service - 1), 34606, 2, FanUnitTypes, {7, double(service)});
    }
    for (const auto& [base, service] :
         {std::pair{49220u, 1}, std::pair{49260u, 2}, std::pair{49300u, 3}, std::pair{49340u, 4}, std::pair{49500u, 7}})
        b.List(base, 34604, 2, FanDuctTypes, {2, double(service)});
    b.List(49380, 34604, 2, FanDuctReliefExhaustTypes, {2, 5});
    b.List(49440, 34604, 2, FanDuctReliefExhaustTypes, {2, 6});

    b.Family(49550, 49569, "CSemmetMixingBlock", SemmetMixingBlock, 0);
    b.Fixed(49550, 49550, 34696, {});
    // Indirect tank heaters: first source medium, second source medium (253 none), type.
    b.Family(49600, 49739, "CTankHeaterIndirect", TankHeaterIndirect, 3);
    {
        constexpr double Sources[][2] = {{0, 253}, {0, 0}, {0, 2}, {2, 253}, {2, 0}, {2, 2}};
        for (int g = 0; g < 6; ++g)
            b.Linear(49620 + 20 * g, 49622 + 20 * g, 34788, 2, 0, {Sources[g][0], Sources[g][1]});
    }
    // Space connections: room connection service, face type.
    constexpr std::pair<double, UINT> ConnectionServices[] = {
        {2, 34760}, {3, 34758}, {6, 34756}, {8, 34762}, {9, 34764}};
    for (const auto& [base, name, type] :
         {std::tuple{49800u, "CDiffuser", Diffuser}, std::tuple{49850u, "CGrille", Grille},
          std::tuple{49900u, "CRegister", Register}}) {
        b.Family(base, base + 49, name, type, 2);
        for (int s = 0; s < 5; ++s)
            b.Linear(base + 10 * s, base + 10 * s + 4, ConnectionServices[s].second, 1, 0,
                     {ConnectionServices[s].first});
    }
    // Flowmeters: medium, condensate, meter type.
    b.Family(50300, 50419, "CFlowmeter", Flowmeter, 3);
    b.Linear(50320, 50337, 34630, 2, 0, {2, 0});
    b.List(50340, 34630, 2, std::span(FlowmeterTypes).first(27), {2, 1});
    b.List(50382, 34628, 2, FlowmeterTypes, {0, 0});
    b.Family(50500, 50509, "CFlowSwitch", FlowSwitch, 1);
    b.Linear(50502, 50503, 34632, 0, 0, {});
    b.Family(50550, 50559, "CValveDifferentialBypass", ValveDifferentialBypass, 1);
    b.Linear(50552, 50553, 34830, 0, 0, {});
    // Active chilled beams: placement, heating function, cooling function, two-pipe, beam
    // type, model group (3 for the maker models).
    b.Family(50600, 50779, "CActiveChilledBeam", ActiveChilledBeam, 6);
    {
        constexpr double Groups[][4] = {{4, 1, 2, 0}, {4, 1, 2, 1}, {4, 0, 2, 0}, {2, 1, 2, 0}, {2, 1, 2, 1},
                                        {2, 0, 2, 0}, {5, 1, 2, 0}, {5, 1, 2, 1}, {6, 0, 2, 0}};
        constexpr UINT Buttons[] = {34504, 34500, 34502};
        for (int g = 0; g < 9; ++g) {
            const UINT base = 50600 + 20 * g;
            const double* k = Groups[g];
            b.Linear(base, base + 2, Buttons[g / 3], 4, 0, {k[0], k[1], k[2], k[3], 0});
            b.Linear(base + 3, base + 15, Buttons[g / 3], 4, 19, {k[0], k[1], k[2], k[3], 3});
        }
    }

    // Controls: the connection count is read for the configurable type 36 only; the type
    // alone marks.
    b.Family(53550, 53609, "CController", Controller, 2, 0b1);
    b.List(53552, 34558, 1, ConnectionCounts, {36});
    b.Fixed(53562, 53562, 34558, {27, 0});
    b.Linear(53563, 53579, 34558, 0, 10, {0});
    b.Linear(53580, 53587, 34558, 0, 28, {0});
    b.Linear(53588, 53606, 34558, 0, 37, {0});
    b.Family(53650, 53669, "CControlsCommunicationInterface", ControlsCommunicationInterface, 1);
    b.Linear(53652, 53667, 34562, 0, 0, {});
    b.Family(53700, 53739, "CControlAccessory", ControlAccessory, 1);
    b.List(53702, 34556, 0, AccessoryFirstTypes, {});
    b.Linear(53706, 53718, 34556, 0, 10, {});
    b.Linear(53719, 53720, 34556, 0, 31, {});
    b.Linear(53721, 53728, 34556, 0, 23, {});
    b.Linear(53729, 53737, 34556, 0, 33, {});
    b.Family(53750, 53769, "CControlPanel", ControlPanel, 2, 0b1);
    b.List(53752, 34560, 1, ConnectionCounts, {10});
    // Floor-plan details: view (0 side, 1 top), width and height (in).
    b.Family(53800, 53829, "CFloorPlanDetail", FloorPlanDetail, 3);
    for (int view = 0; view < 2; ++view) {
        const UINT first = 53810 + 10 * view;
        b.Fixed(first, first, 34626, {double(view), 96, 96});         // 8' x 8'
        b.Fixed(first + 1, first + 1, 34626, {double(view), 96, 48}); // 8' x 4'
        b.Fixed(first + 2, first + 2, 34626, {double(view), 48, 96}); // 4' x 8'
        b.Fixed(first + 3, first + 3, 34626, {double(view), 48, 48}); // 4' x 4'
    }
    b.Family(53850, 53869, "CCondensateNeutralizer", CondensateNeutralizer, 1);
    b.Linear(53852, 53860, 34550, 0, 0, {});
    // Airflow control valves: air service, valve type; 30 identifiers per service.
    b.Family(53900, 54119, "CValveControlAirflow", ValveControlAirflow, 2);
    for (int service = 1; service <= 7; ++service) {
        const UINT first = 53910 + 30 * (service - 1);
        b.Linear(first, first + 25, 34826, 1, 0, {double(service)});
    }
    b.Family(54150, 54159, "CLowWaterCutoff", LowWaterCutoff, 1);
    b.Linear(54152, 54156, 34704, 0, 0, {});
    b.Family(54200, 54209, "CSolarCollector", SolarCollector, 1);
    b.Linear(54202, 54204, 34746, 0, 0, {});
    // Filters: placement, angled bank, efficiency, filter type;
    // id = block + 230 angled + 10 efficiency + position.
    b.Family(54250, 55659, "CFilter", Filter, 4);
    for (const auto& [base, placement, button] :
         {std::tuple{54260u, 1.0, 34614u}, std::tuple{54730u, 7.0, 34618u}, std::tuple{55200u, 2.0, 34616u}})
        for (int angled = 0; angled < 2; ++angled)
            for (int efficiency = 0; efficiency <= 22; ++efficiency) {
                std::span<const short> list = efficiency == 0    ? std::span<const short>(FilterOther)
                                              : efficiency <= 4  ? std::span<const short>(FilterMervLow)
                                              : efficiency <= 8  ? std::span<const short>(FilterMervMedium)
                                              : efficiency <= 16 ? std::span<const short>(FilterMervHigh)
                                              : efficiency <= 20 ? std::span<const short>(FilterMervTop)
                                              : efficiency == 21 ? std::span<const short>(FilterCarbon)
                                                                 : std::span<const short>(FilterGrease);
                b.List(base + 230 * angled + 10 * efficiency, button, 3, list,
                       {placement, double(angled), double(efficiency)});
            }
    b.Family(55700, 55719, "CSensorMiscellaneous", SensorMiscellaneous, 1);
    b.Linear(55702, 55711, 34744, 0, 0, {});

    // Domestic water and drainage.
    b.Family(55850, 55909, "CWaterHeater", WaterHeater, 2);
    b.Linear(55860, 55872, 34852, 1, 1, {0});
    b.Linear(55873, 55874, 34852, 1, 21, {0});
    b.Linear(55880, 55899, 34852, 1, 1, {1});
    b.Linear(55900, 55900, 34852, 1, 23, {1});
    b.Family(55950, 56059, "CWaterHeaterIndirect", WaterHeaterIndirect, 3);
    b.Linear(55960, 55966, 34856, 2, 0, {0, 253});
    b.Linear(55967, 55970, 34856, 2, 8, {0, 253});
    b.Linear(55980, 55982, 34856, 2, 0, {0, 0});
    b.Linear(55990, 55992, 34856, 2, 0, {0, 2});
    b.Linear(56000, 56007, 34856, 2, 0, {2, 253});
    b.Linear(56008, 56033, 34856, 2, 12, {2, 253});
    b.Linear(56040, 56042, 34856, 2, 0, {2, 0});
    b.Linear(56050, 56052, 34856, 2, 0, {2, 2});
    b.Family(56100, 56129, "CChillerWCHR", ChillerWCHR, 1);
    b.List(56102, 34530, 0, ChillerWCTypes, {});
    b.Linear(56105, 56125, 34530, 0, 3, {});
    b.Family(56150, 56169, "CChillerACHR", ChillerACHR, 1);
    b.Linear(56152, 56165, 34528, 0, 0, {});
    b.Family(56200, 56209, "CFluidFilter", FluidFilter, 1);
    b.Linear(56202, 56204, 34634, 0, 0, {});
    // Imposed fixtures: fixture type, then hot, cold and total water-supply fixture units and
    // drainage fixture units (given for "Other" only); the type alone marks.
    b.Family(56250, 56309, "CImposedFixtures", ImposedFixtures, 5, 0b1);
    b.Fixed(56252, 56252, 34666, {0, 3, 6, 8, 3});
    b.Linear(56253, 56258, 34666, 0, 1, {0, 0, 0, 0});
    b.Linear(56259, 56266, 34666, 0, 9, {0, 0, 0, 0});
    b.Linear(56267, 56269, 34666, 0, 20, {0, 0, 0, 0});
    b.Fixed(56272, 56272, 34664, {0, 0, 3, 3, 3});
    b.Linear(56273, 56273, 34664, 0, 8, {0, 0, 0, 0});
    b.Linear(56274, 56274, 34664, 0, 30, {0, 0, 0, 0});
    b.Linear(56275, 56277, 34664, 0, 17, {0, 0, 0, 0});
    b.Linear(56278, 56282, 34664, 0, 23, {0, 0, 0, 0});
    b.Fixed(56292, 56292, 34668, {0, 3, 0, 3, 3});
    b.Linear(56293, 56293, 34668, 0, 7, {0, 0, 0, 0});
    b.Fixed(56302, 56302, 34670, {0, 0, 0, 0, 3});
    b.Linear(56303, 56304, 34670, 0, 28, {0, 0, 0, 0});
    b.Linear(56305, 56305, 34670, 0, 31, {0, 0, 0, 0});
    b.Family(56350, 56359, "CDomesticWaterSource", DomesticWaterSource, 1);
    b.Linear(56352, 56354, 34582, 0, 0, {});
    b.Family(56400, 56419, "CWaterHeaterBoiler", WaterHeaterBoiler, 1);
    b.Linear(56402, 56410, 34854, 0, 1, {});
    b.Family(56450, 56459, "CSanitarySewer", SanitarySewer, 0);
    b.Fixed(56450, 56450, 34730, {});
    b.Family(56500, 56509, "CVentThroughRoof", VentThroughRoof, 0);
    b.Fixed(56500, 56500, 34850, {});
    b.Family(56550, 56559, "CWaterSoftener", WaterSoftener, 1);
    b.Linear(56552, 56555, 34860, 0, 0, {});
    b.Family(56600, 56609, "CWaterMeter", WaterMeter, 1);
    b.Linear(56602, 56606, 34858, 0, 0, {});
    b.Family(56650, 56689, "CManifoldDomestic", ManifoldDomestic, 1);
    b.Linear(56650, 56686, 34706, 0, 1, {});
    b.Family(56700, 56709, "CManifoldHydronic", ManifoldHydronic, 1);
    b.Linear(56700, 56707, 34708, 0, 1, {});
    b.Family(56720, 56739, "CHeaderHydronic", HeaderHydronic, 1);
    b.Linear(56720, 56739, 34638, 0, 1, {});
    b.Family(56750, 56779, "CHeatPumpFFHR", HeatPumpFFHR, 1);
    b.Linear(56752, 56771, 34652, 0, 0, {});
    // Simultaneous heat pumps: piping (0 4-pipe, 1 2-pipe), compressor type.
    b.Family(56800, 56849, "CHeatPumpAFSimultaneous", HeatPumpAFSimultaneous, 2);
    b.Linear(56810, 56826, 34644, 1, 0, {0});
    b.Linear(56830, 56846, 34644, 1, 0, {1});
    b.Family(56850, 56899, "CHeatPumpFFSimultaneous", HeatPumpFFSimultaneous, 2);
    b.Linear(56860, 56875, 34652, 1, 0, {0});
    b.Linear(56880, 56895, 34652, 1, 0, {1});

    std::sort(b.m_Segments.begin(), b.m_Segments.end(),
              [](const InsertSegment& a, const InsertSegment& c) { return a.m_First < c.m_First; });
    return b;
}

const Builder& Table()
{
    static const Builder table = Build();
    return table;
}

std::map<WORD, InsertCommandTable::VariantReader>& Readers()
{
    static std::map<WORD, InsertCommandTable::VariantReader> readers;
    return readers;
}

std::map<std::string, InsertCommandTable::VariantReader>& ReadersByClass()
{
    static std::map<std::string, InsertCommandTable::VariantReader> readers;
    return readers;
}

std::map<std::string, InsertCommandTable::InsertFactory>& Factories()
{
    static std::map<std::string, InsertCommandTable::InsertFactory> factories;
    return factories;
}

} // namespace

namespace InsertCommandTable {

const std::vector<InsertFamily>& Families()
{
    return Table().m_Families;
}

const std::vector<InsertSegment>& Segments()
{
    return Table().m_Segments;
}

const InsertFamily* FindFamily(UINT id)
{
    for (const InsertFamily& f : Families())
        if (id >= f.m_First && id <= f.m_Last)
            return &f;
    return nullptr;
}

const InsertSegment* FindSegment(UINT id)
{
    const std::vector<InsertSegment>& segments = Segments();
    // The last segment starting at or before the id.
    auto it = std::upper_bound(segments.begin(), segments.end(), id,
                               [](UINT v, const InsertSegment& s) { return v < s.m_First; });
    if (it == segments.begin())
        return nullptr;
    --it;
    return id <= it->m_Last ? &*it : nullptr;
}

bool Decode(UINT id, InsertVariant& out)
{
    const InsertSegment* s = FindSegment(id);
    if (!s)
        return false;
    InsertVariant v;
    int fixed = 0;
    v.m_Count = s->m_FixedCount + (s->m_Vary >= 0 ? 1 : 0);
    for (int i = 0; i < v.m_Count; ++i) {
        if (i == s->m_Vary) {
            const UINT position = id - s->m_First;
            v.m_Codes[i] = s->m_List ? s->m_List[position] : s->m_Start + static_cast<int>(position);
        } else {
            v.m_Codes[i] = s->m_Fixed[fixed++];
        }
    }
    out = v;
    return true;
}

void RegisterVariantReader(WORD typeId, VariantReader reader)
{
    if (reader)
        Readers()[typeId] = reader;
    else
        Readers().erase(typeId);
}

VariantReader FindVariantReader(WORD typeId)
{
    auto it = Readers().find(typeId);
    return it == Readers().end() ? nullptr : it->second;
}

void RegisterVariantReader(const char* className, VariantReader reader)
{
    if (!className)
        return;
    if (reader)
        ReadersByClass()[className] = reader;
    else
        ReadersByClass().erase(className);
}

VariantReader FindVariantReader(const InsertFamily& family)
{
    if (family.m_ClassName) {
        auto it = ReadersByClass().find(family.m_ClassName);
        if (it != ReadersByClass().end())
            return it->second;
    }
    return family.m_TypeId == ComponentType::None ? nullptr : FindVariantReader(family.m_TypeId);
}

void RegisterInsertFactory(const char* className, InsertFactory factory)
{
    if (!className)
        return;
    if (factory)
        Factories()[className] = factory;
    else
        Factories().erase(className);
}

InsertFactory FindInsertFactory(const char* className)
{
    if (!className)
        return nullptr;
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second;
}

} // namespace InsertCommandTable
