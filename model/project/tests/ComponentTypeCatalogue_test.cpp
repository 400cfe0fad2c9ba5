#include "model/project/ComponentTypeCatalogue.h"

#include "model/CComponent.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

namespace {

// A component of any class tag, with its own annotation item list; counts its destructions.
class TaggedComponent : public CComponent {
public:
    TaggedComponent(CProject* project, WORD tag, BYTE medium = 0) : CComponent(project), m_Medium(medium)
    {
        m_ClassTag = tag;
    }
    ~TaggedComponent() override { ++s_Destroyed; }
    const WORD* GetAnnotationItemIds() const override
    {
        static constexpr WORD Items[] = {0, 7, 12, 0xFFFF};
        return Items;
    }
    BYTE m_Medium; // 2 steam
    static int s_Destroyed;
};
int TaggedComponent::s_Destroyed = 0;

BYTE ReadTestMedium(const CComponent* component)
{
    return static_cast<const TaggedComponent*>(component)->m_Medium;
}

CComponent* MakeBoilerStandIn(CProject* project)
{
    return new TaggedComponent(project, 0x1003);
}

CComponent* MakeNothing(CProject*)
{
    return nullptr;
}

struct CatalogueRow {
    WORD id;
    const char* name;
    WORD classTag;
};

// Every type id with its name and the class tag of its class, as the file format fixes them.
const CatalogueRow ExpectedCatalogue[] = {
        {0, "Active Chilled Beam", 0x1072},
        {1, "Air Handler", 0x1001},
        {2, "Air Separator", 0x1002},
        {3, "Air Vent", 0x1060},
        {4, "Areaway", 0x104C},
        {5, "Automatic Pump Trap", 0x1041},
        {6, "Blowdown Separator", 0x1056},
        {7, "Boiler", 0x1003},
        {8, "Boiler Feed", 0x1046},
        {9, "Chemical Feed System", 0x1004},
        {10, "Chiller, Air-Cooled", 0x1005},
        {11, "Chiller, Air-Cooled, Heat Recovery", 0x1085},
        {12, "Chiller, Water-Cooled", 0x1006},
        {13, "Chiller, Water-Cooled, Heat Recovery", 0x1086},
        {14, "Coil", 0x1015},
        {15, "Condensate Neutralizer", 0x1079},
        {16, "Condensate Receiver", 0x1045},
        {17, "Condensate Return", 0x1048},
        {18, "Control Accessory", 0x1076},
        {19, "Controller", 0x1074},
        {20, "Control Panel", 0x1077},
        {21, "Controls Communication Interface", 0x1075},
        {22, "Cooling Tower", 0x1007},
        {23, "Cooling Tower Sump", 0x1008},
        {24, "Damper", 0x1009},
        {25, "Damper, Fire", 0x104D},
        {26, "Damper, Fire/Smoke", 0x104F},
        {27, "Damper, Smoke", 0x104E},
        {28, "Deaerator", 0x1044},
        {29, "Diffuser", 0x106B},
        {30, "Domestic Water Source", 0x1089},
        {31, "Dry Cooler", 0x1055},
        {32, "Energy Recovery, Air-to-Air", 0x1053},
        {33, "Evaporative Cooler", 0x1051},
        {34, "Expansion Tank", 0x100B},
        {35, "Fan", 0x100C},
        {36, "Fan Coil", 0x101E},
        {37, "Fan Coil Group", 0x101F},
        {38, "Filter", 0x100D},
        {39, "Finned Radiator", 0x101C},
        {40, "Finned Radiator Group", 0x101D},
        {41, "Fixture", 0x1091},
        {42, "Flash Vessel", 0x1049},
        {43, "Floor Plan Detail", 0x1078},
        {44, "Flowmeter", 0x106F},
        {45, "Flow Switch", 0x1071},
        {46, "Fluid Filter", 0x1087},
        {47, "Glycol Feed System", 0x107A},
        {48, "Grille", 0x106D},
        {49, "Heat Exchanger", 0x100E},
        {50, "Heat Pump, Air-to-Fluid", 0x1067},
        {51, "Heat Pump, Air-to-Fluid, Heat Recovery", 0x1092},
        {52, "Heat Pump, Air-to-Fluid, Simultaneous", 0x1094},
        {53, "Heat Pump, Fluid-to-Air", 0x1025},
        {54, "Heat Pump, Fluid-to-Air Group", 0x1026},
        {55, "Heat Pump, Fluid-to-Fluid", 0x1023},
        {56, "Heat Pump, Fluid-to-Fluid, Heat Recovery", 0x1093},
        {57, "Heat Pump, Fluid-to-Fluid, Simultaneous", 0x1095},
        {58, "Heat Source-Sink", 0x1022},
        {59, "Hood", 0x1014},
        {60, "Hydraulic Separator", 0x105B},
        {61, "Imposed Fixtures", 0x1088},
        {62, "Imposed Load", 0x1027},
        {63, "Indicator, Air", 0x1037},
        {64, "Indicator, Fluid", 0x1032},
        {65, "Indicator, Steam", 0x1032},
        {66, "Joint, Duct", 0x1036},
        {67, "Joint, Pipe", 0x1031},
        {68, "Joint, Pipe, Expansion", 0x103B},
        {69, "Semmet Mixing Block", 0x1068},
        {70, "Louver", 0x100F},
        {71, "Low Water Cutoff", 0x106E},
        {72, "Manifold, Domestic", 0x108F},
        {73, "Panel Radiator", 0x101A},
        {74, "Panel Radiator Group", 0x101B},
        {75, "Passive Chilled Beam", 0x1090},
        {76, "Pump", 0x1012},
        {77, "Pump, Condensate, Mechanical", 0x1042},
        {78, "Radiant Mixing Block", 0x1057},
        {79, "Register", 0x106C},
        {80, "Rooftop Unit", 0x104A},
        {81, "Sanitary Sewer", 0x108B},
        {82, "Sensor, Air", 0x1038},
        {83, "Sensor, Fluid", 0x1033},
        {84, "Sensor, Steam", 0x1033},
        {85, "Sensor, Miscellaneous", 0x107F},
        {86, "Solar Collector", 0x1066},
        {87, "Sound Trap", 0x1054},
        {88, "Space", 0x1013},
        {89, "Stack", 0x104B},
        {90, "Steam Filter", 0x1050},
        {91, "Steam Separator", 0x103F},
        {92, "Steam Trap", 0x1040},
        {93, "Storage Tank, Holding", 0x1052},
        {94, "Storage Tank, Mixing", 0x1059},
        {95, "Strainer", 0x1030},
        {96, "Surge Tank", 0x1047},
        {97, "Tank Heater, Indirect", 0x106A},
        {98, "Terminal Unit, Single Duct", 0x1016},
        {99, "Terminal Unit, Single Duct Group", 0x1017},
        {100, "Terminal Unit, Dual Duct", 0x1062},
        {101, "Terminal Unit, Dual Duct Group", 0x1063},
        {102, "Terminal Unit, Fan Powered", 0x1064},
        {103, "Terminal Unit, Fan Powered Group", 0x1065},
        {104, "Test Port, Fluid", 0x1034},
        {105, "Test Port, Steam", 0x1034},
        {106, "Quillet", 0x103C},
        {107, "Unit Heater", 0x1018},
        {108, "Unit Heater Group", 0x1019},
        {109, "Valve", 0x1028},
        {110, "Valve, Backflow Preventer", 0x102E},
        {111, "Valve, Balancing", 0x1029},
        {112, "Valve, Check", 0x102B},
        {113, "Valve, Control, 2-Way", 0x102A},
        {114, "Valve, Control, 3-Way", 0x103A},
        {115, "Valve, Control, Airflow", 0x1061},
        {116, "Valve, Differential Bypass", 0x1070},
        {117, "Valve, Mixing, 2-Way", 0x105E},
        {118, "Valve, Mixing, 3-Way", 0x105F},
        {119, "Valve, Multiple-Purpose", 0x102C},
        {120, "Valve, Pressure-Reducing", 0x102F},
        {121, "Valve, Relief", 0x102D},
        {122, "Valve, Zone, 2-Way", 0x105C},
        {123, "Valve, Zone, 3-Way", 0x105D},
        {124, "Variable Speed Drive", 0x107E},
        {125, "Vent Through Roof", 0x108C},
        {126, "Water Heater", 0x1083},
        {127, "Water Heater-Boiler", 0x108A},
        {128, "Water Heater, Indirect", 0x1084},
        {129, "Water Meter", 0x108E},
        {130, "Water Softener", 0x108D},
        {131, "Lunder Block", 0x1058},
        {132, "Manifold, Hydronic", 0x1096},
        {133, "Header, Hydronic", 0x1097},
        {134, "Valve, Pellimar Varnick", 0x1098},
        {135, "Valve, Mixing, 4-Way", 0x1099},
        {136, "Valve, Control, Pressure Independent", 0x109A},
};

} // namespace

TEST(ComponentTypeCatalogue, EveryIdHasItsNameAndClassTag)
{
    ASSERT_EQ(std::size(ExpectedCatalogue), 137u);
    for (const CatalogueRow& row : ExpectedCatalogue) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(GetComponentTypeName(row.id), row.name);
        EXPECT_EQ(GetComponentTypeClassTag(row.id), row.classTag);
    }
    // Outside the catalogue: no type is an empty name, any other id "???"; no class tag.
    EXPECT_EQ(GetComponentTypeName(0xFFFF), "");
    EXPECT_EQ(GetComponentTypeName(137), "???");
    EXPECT_EQ(GetComponentTypeName(0xFFFE), "???");
    EXPECT_EQ(GetComponentTypeClassTag(137), 0);
    EXPECT_EQ(GetComponentTypeClassTag(0xFFFF), 0);
}

TEST(ComponentTypeCatalogue, TypeIdOfAComponentFollowsItsClassTag)
{
    CProject project;
    // Each class tag of a class with one id gives that id; the tags of the three classes that
    // have a steam id give the fluid id without a medium reader.
    for (const CatalogueRow& row : ExpectedCatalogue) {
        if (row.id == 65 || row.id == 84 || row.id == 105)
            continue;
        SCOPED_TRACE(row.id);
        TaggedComponent component(&project, row.classTag);
        EXPECT_EQ(GetComponentTypeId(&component), row.id);
    }

    const WORD outside[] = {0x1000, 0x1010, 0x109B, 0x0200};
    for (WORD tag : outside) {
        TaggedComponent component(&project, tag);
        EXPECT_EQ(GetComponentTypeId(&component), 0xFFFF) << tag;
    }
    EXPECT_EQ(GetComponentTypeId(nullptr), 0xFFFF);
}

TEST(ComponentTypeCatalogue, SteamDevicesTakeTheSteamIds)
{
    CProject project;
    RegisterFluidDeviceMediumReader(ReadTestMedium);
    struct Case {
        WORD tag;
        BYTE medium;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {0x1032, 2, 65, "Indicator, Steam"}, {0x1032, 0, 64, "Indicator, Fluid"},
        {0x1033, 2, 84, "Sensor, Steam"},    {0x1033, 18, 83, "Sensor, Fluid"},
        {0x1034, 2, 105, "Test Port, Steam"}, {0x1034, 1, 104, "Test Port, Fluid"},
        // Another class with a medium of 2 keeps its one id.
        {0x1030, 2, 95, "Strainer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaggedComponent component(&project, c.tag, c.medium);
        const int id = GetComponentTypeId(&component);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(GetComponentTypeName(static_cast<WORD>(id)), c.name);
    }
    RegisterFluidDeviceMediumReader(nullptr);
}

TEST(ComponentTypeCatalogue, AnnotationItemsComeFromATemporaryComponentOfTheType)
{
    CProject project;
    // No family has entered a factory for the boiler: nothing to offer.
    EXPECT_EQ(CreateComponentForTypeId(7, &project), nullptr);

    RegisterComponentTypeFactory(7, MakeBoilerStandIn);
    const int destroyedBefore = TaggedComponent::s_Destroyed;
    const WORD* items = CreateComponentForTypeId(7, &project);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 7);
    EXPECT_EQ(items[2], 12);
    EXPECT_EQ(items[3], 0xFFFF);
    // The temporary component is gone and the project's lists never held it.
    EXPECT_EQ(TaggedComponent::s_Destroyed, destroyedBefore + 1);
    EXPECT_EQ(project.m_ComponentArray.GetSize(), 0);
    // Other ids keep their own (missing) factories.
    EXPECT_EQ(CreateComponentForTypeId(8, &project), nullptr);

    // A factory that builds nothing gives nothing.
    RegisterComponentTypeFactory(8, MakeNothing);
    EXPECT_EQ(CreateComponentForTypeId(8, &project), nullptr);

    // Ids outside the catalogue are neither registered nor answered.
    RegisterComponentTypeFactory(137, MakeBoilerStandIn);
    RegisterComponentTypeFactory(0xFFFF, MakeBoilerStandIn);
    EXPECT_EQ(CreateComponentForTypeId(137, &project), nullptr);
    EXPECT_EQ(CreateComponentForTypeId(0xFFFF, &project), nullptr);

    RegisterComponentTypeFactory(7, nullptr);
    RegisterComponentTypeFactory(8, nullptr);
    EXPECT_EQ(CreateComponentForTypeId(7, &project), nullptr);
}
