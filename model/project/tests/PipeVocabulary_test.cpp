#include "data/PipeVocabulary.h"

#include "model/ManufacturerNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace PipeVocabularyTest {

std::vector<int> Codes(const BYTE* list)
{
    std::vector<int> out;
    for (const BYTE* p = list; p && *p != PipeCodeListEnd; ++p)
        out.push_back(*p);
    return out;
}

// Rows of a size table and its first and last pair.
struct TableShape {
    int rows = 0;
    double firstSize = 0, firstInside = 0, lastSize = 0, lastInside = 0;
};

TableShape Shape(const double* table)
{
    TableShape shape;
    if (!table)
        return shape;
    shape.firstSize = table[0];
    shape.firstInside = table[1];
    for (const double* p = table; p[0] > 0.0; p += 2) {
        EXPECT_TRUE(p == table || p[0] > p[-2]) << "sizes ascend at " << p[0];
        EXPECT_GT(p[1], 0.0) << p[0];
        ++shape.rows;
        shape.lastSize = p[0];
        shape.lastInside = p[1];
    }
    return shape;
}

} // namespace PipeVocabularyTest

using namespace PipeVocabularyTest;

TEST(PipeVocabulary, MaterialNamesShortFormsAndRoughness)
{
    EXPECT_EQ(CString("Steel, Standard Weight"), GetPipeMaterialName(0, false));
    EXPECT_EQ(CString("Stainless Steel 316, Schedule 80S"), GetPipeMaterialName(17, false));
    EXPECT_EQ(CString("Stainless Steel 316, 80S"), GetPipeMaterialName(17, true));
    EXPECT_EQ(CString("Stainless Steel 304 (") + GetManufacturerName(37) + ")", GetPipeMaterialName(20, false));
    EXPECT_EQ(CString("Stainless Steel 304"), GetPipeMaterialName(20, true));
    EXPECT_EQ(CString(""), GetPipeMaterialName(26, false));
    EXPECT_EQ(0.00000158, GetPipeRoughness(25));
    EXPECT_EQ(0.00007635, GetPipeRoughness(21));
    EXPECT_EQ(0.0, GetPipeRoughness(26));
    EXPECT_TRUE(IsPipeMaterialCopper(4));
    EXPECT_FALSE(IsPipeMaterialCopper(5));

    EXPECT_EQ(CString("Steel XS"), GetPipeSteamMaterialName(1, true));
    EXPECT_EQ(0.00015, GetPipeSteamRoughness(0));
    EXPECT_EQ(0.0, GetPipeSteamRoughness(2));

    EXPECT_EQ(CString("Galvanized Steel, Schedule 80"), GetPipeDomesticMaterialName(21, true));
    EXPECT_EQ(0.0005, GetPipeDomesticRoughness(20));
    EXPECT_TRUE(IsPipeDomesticMaterialCopper(2));
    EXPECT_FALSE(IsPipeDomesticMaterialCopper(3));
    EXPECT_EQ(CString("Glass"), GetPipeDWVMaterialName(16, false));
    EXPECT_EQ(CString(""), GetPipeDWVMaterialName(21, false));
}

TEST(PipeVocabulary, PickListsAndFittings)
{
    EXPECT_EQ((std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  22, 23, 24, 9,
                                10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25}),
              Codes(GetPipeHydronicMaterials()));
    EXPECT_EQ(30u, Codes(GetPipeDomesticMaterials()).size());
    EXPECT_EQ(20, Codes(GetPipeDWVMaterials()).back());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Codes(GetPipeDomesticFittings()));
    EXPECT_EQ(CString("Tee, Branch"), GetPipeFittingName(3));
    EXPECT_EQ(CString("Tee"), GetPipeFittingCostName(2));
    EXPECT_EQ(CString("Coupling"), GetPipeDWVFittingCostName(3));
    EXPECT_EQ(CString(""), GetPipeDomesticFittingCostName(4));
    EXPECT_EQ(CString(""), GetPipeDomesticFittingName(5));
}

TEST(PipeVocabulary, ConnectionTypesFollowTheMaterial)
{
    struct Case {
        const char* name;
        BYTE (*match)(BYTE, BYTE);
        BYTE type;
        BYTE material;
        BYTE expected;
    };
    const Case cases[] = {
        {"hydronic copper keeps 3", MatchPipeConnectionTypeToMaterial, 3, 2, 3},
        {"hydronic copper drops 5", MatchPipeConnectionTypeToMaterial, 5, 3, 0},
        {"hydronic material 20 forces 4", MatchPipeConnectionTypeToMaterial, 0, 20, 4},
        {"hydronic material 26 keeps anything", MatchPipeConnectionTypeToMaterial, 6, 26, 6},
        {"hydronic PEX line falls back on 5", MatchPipeConnectionTypeToMaterial, 2, 19, 5},
        {"domestic copper keeps 2", MatchPipeDomesticConnectionType, 2, 0, 2},
        {"domestic copper drops 3", MatchPipeDomesticConnectionType, 3, 1, 0},
        {"domestic material 17 forces 3", MatchPipeDomesticConnectionType, 0, 17, 3},
        {"domestic PEX keeps 6", MatchPipeDomesticConnectionType, 6, 6, 6},
        {"domestic PEX drops 5", MatchPipeDomesticConnectionType, 5, 6, 0},
        {"domestic material 30 keeps anything", MatchPipeDomesticConnectionType, 5, 30, 5},
        {"drainage copper keeps 1", MatchPipeDWVConnectionType, 1, 19, 1},
        {"drainage material 20 forces 3", MatchPipeDWVConnectionType, 1, 20, 3},
        {"drainage cast iron drops 2", MatchPipeDWVConnectionType, 2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.match(c.type, c.material)) << c.name;

    EXPECT_EQ(CString("Unspecified"), GetPipeConnectionTypeName(0, false));
    EXPECT_EQ(GetPipeConnectionTypeName(2, true), GetPipeConnectionTypeName(3, true)); // one short form
    EXPECT_NE(GetPipeConnectionTypeName(2, false), GetPipeConnectionTypeName(3, false));
    EXPECT_EQ(GetManufacturerName(14) + " - " + GetPipeConnectionTypeName(1, true),
              GetPipeConnectionTypeName(1, false));
    EXPECT_EQ(GetPipeDomesticConnectionTypeName(1, true), GetPipeDomesticConnectionTypeName(2, true));
    EXPECT_EQ(CString(""), GetPipeDWVConnectionTypeName(4, false));
    EXPECT_EQ(nullptr, GetPipeConnectionTypes(26));
}

TEST(PipeVocabulary, SizeTablesPerMaterial)
{
    struct Case {
        const char* name;
        const double* table;
        int rows;
        double firstSize, firstInside, lastSize, lastInside;
    };
    // Inside diameters of the standards' walls: STD 1/2 in 0.840 - 2 x 0.109 = 0.622; XS
    // 0.840 - 2 x 0.147 = 0.546; large STD = size - 0.75, XS = size - 1; copper K 1/2 in
    // 0.625 - 2 x 0.049 = 0.527, 12 in 12.125 - 2 x 0.405 = 11.315; PEX 3/8 in 0.5 - 2 x 0.070.
    const Case cases[] = {
        {"hydronic steel STD", GetPipeTable(0), 43, 0.5, 0.622, 144, 143.25},
        {"hydronic steel XS", GetPipeTable(1), 43, 0.5, 0.546, 144, 143.0},
        {"steam 0 is steel STD", GetSteamPipeTable(0), 43, 0.5, 0.622, 144, 143.25},
        {"domestic copper K", GetPipeDomesticTable(0), 15, 0.5, 0.527, 12, 11.315},
        {"domestic copper L", GetPipeDomesticTable(1), 15, 0.5, 0.545, 12, 11.565},
        {"domestic PVC 40", GetPipeDomesticTable(3), 20, 0.5, 0.622, 24, 22.626},
        {"domestic PVC 120", GetPipeDomesticTable(5), 10, 0.5, 0.5, 6, 5.501},
        {"domestic PEX", GetPipeDomesticTable(6), 12, 0.375, 0.36, 4, 3.209},
        {"domestic PEX line A", GetPipeDomesticTable(15), 8, 0.375, 0.36, 2, 1.653},
        {"domestic PEX line B", GetPipeDomesticTable(16), 4, 0.5, 0.485, 1, 0.875},
        {"domestic press stainless", GetPipeDomesticTable(17), 9, 0.5, 0.674, 4, 4.26},
        {"domestic ductile iron", GetPipeDomesticTable(19), 18, 3, 3.4, 64, 64.07},
        {"domestic galvanized 40", GetPipeDomesticTable(20), 14, 0.5, 0.622, 12, 11.938},
        {"domestic galvanized 80", GetPipeDomesticTable(21), 15, 0.5, 0.546, 12, 11.374},
        {"domestic CPVC 40", GetPipeDomesticTable(22), 22, 0.25, 0.364, 24, 22.626},
        {"domestic polypropylene 40", GetPipeDomesticTable(24), 5, 0.5, 0.622, 2, 2.067},
        {"domestic polypropylene 80", GetPipeDomesticTable(25), 9, 0.5, 0.546, 6, 5.761},
        // PP-R: wall = outside / SDR rounded up to 0.1 mm. 20 mm SDR 7.4: 2.8 mm, 14.4 mm = 0.567 in;
        // 355 mm SDR 7.4: 48.0 mm, 259 mm = 10.197 in; 20 mm SDR 11: 1.9 mm, 16.2 mm = 0.638 in;
        // 450 mm SDR 11: 41.0 mm, 368 mm = 14.488 in; 250 mm SDR 7.4: 33.8 mm, 182.4 mm = 7.181 in;
        // 250 mm SDR 11 (the 7.4/11 line above 110 mm): 22.8 mm, 204.4 mm = 8.047 in.
        {"domestic PP-R SDR 7.4", GetPipeDomesticTable(26), 15, 0.5, 0.567, 14, 10.197},
        {"domestic PP-R SDR 11", GetPipeDomesticTable(27), 17, 0.5, 0.638, 18, 14.488},
        {"domestic PP-R SDR 7.4 UV", GetPipeDomesticTable(28), 13, 0.5, 0.567, 10, 7.181},
        {"domestic maker C PEX", GetPipeDomesticTable(29), 8, 0.5, 0.485, 3, 2.431},
        {"domestic stainless 5S", GetPipeDomesticTable(7), 15, 0.5, 0.71, 12, 12.438},
        {"domestic stainless 10S", GetPipeDomesticTable(8), 16, 0.375, 0.545, 12, 12.39},
        {"drainage cast iron", GetPipeDWVTable(0), 9, 2, 2, 15, 15},
        {"drainage ABS", GetPipeDWVTable(1), 5, 1.5, 1.61, 6, 6.065},
        {"drainage PVC 40", GetPipeDWVTable(2), 12, 1.25, 1.38, 16, 15.0},
        {"drainage glass", GetPipeDWVTable(16), 5, 1.5, 1.5, 6, 6},
        {"drainage copper", GetPipeDWVTable(19), 8, 1.25, 1.295, 8, 7.907},
        {"drainage PP-R SDR 7.4/11", GetPipeDWVTable(20), 13, 0.5, 0.567, 10, 8.047},
    };
    for (const Case& c : cases) {
        const TableShape s = Shape(c.table);
        EXPECT_EQ(c.rows, s.rows) << c.name;
        EXPECT_EQ(c.firstSize, s.firstSize) << c.name;
        EXPECT_NEAR(c.firstInside, s.firstInside, 0.0005) << c.name;
        EXPECT_EQ(c.lastSize, s.lastSize) << c.name;
        EXPECT_NEAR(c.lastInside, s.lastInside, 0.0005) << c.name;
    }

    // Every material of every service has a table; codes past the last have none.
    for (int m = 0; m < PipeHydronicMaterial_Total; ++m)
        EXPECT_NE(nullptr, GetPipeTable(static_cast<BYTE>(m))) << m;
    for (int m = 0; m < PipeDomesticMaterial_Total; ++m)
        EXPECT_NE(nullptr, GetPipeDomesticTable(static_cast<BYTE>(m))) << m;
    for (int m = 0; m < PipeDWVMaterial_Total; ++m)
        EXPECT_NE(nullptr, GetPipeDWVTable(static_cast<BYTE>(m))) << m;
    EXPECT_EQ(nullptr, GetPipeTable(26));
    EXPECT_EQ(nullptr, GetSteamPipeTable(2));
    EXPECT_EQ(nullptr, GetPipeDomesticTable(30));
    EXPECT_EQ(nullptr, GetPipeDWVTable(21));
}
