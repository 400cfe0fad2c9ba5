#include "model/CManualJDataWall.h"

#include "model/ManualJOptionLists.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

TEST(CManualJDataWall, FourCodesRoundTripAndTheUValuesStayOut)
{
    CManualJDataWall record;
    record.m_bOverride = 1;
    record.m_Kind = 2;
    record.m_Category = 30;
    record.m_Type = 43;
    record.m_UAboveGrade = 0.08; // derived: neither stored nor compared
    record.m_UBelowGrade = 0.06;
    CQuorvexFile file;
    const Bytes bytes = Store(record, file);
    EXPECT_EQ(file.GetObjectVersion(0x740), 0);
    EXPECT_EQ(bytes, Raw({1, 2, 30, 43}));
    CManualJDataWall loaded;
    EXPECT_EQ(Load(loaded, bytes, file), 0u);
    EXPECT_FALSE(loaded.Differs(record));
    EXPECT_EQ(loaded.m_UAboveGrade, 0.0);
    EXPECT_EQ(loaded.m_Type, 43);

    CQuorvexFile newer;
    FillTable(newer, {{0x740, 1}});
    EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, newer, "CManualJDataWall (stored version 1, current version 0)"));
}

TEST(CManualJDataWall, CodesComeBackIntoTheirLists)
{
    const BYTE empty[] = {0xFF};
    const BYTE list[] = {6, 12, 18, 0xFF};
    struct Case {
        const char* name;
        BYTE got, expected;
    };
    const Case cases[] = {
        {"no list keeps the code", CoerceToAllowedList(77, nullptr), 77},
        {"an empty list gives none", CoerceToAllowedList(6, empty), 0xFF},
        {"a listed code stays", CoerceToAllowedList(18, list), 18},
        {"another code takes the first entry", CoerceToAllowedList(7, list), 6},
        {"above grade offers 0-33", CoerceWallConstruction(33, 0), 33},
        {"a basement construction above grade", CoerceWallConstruction(41, 0), 0},
        {"an above-grade construction below grade", CoerceWallConstruction(1, 1), 34},
        {"a partition takes both", CoerceWallConstruction(41, 2), 41},
        {"an unknown kind restricts nothing", CoerceWallConstruction(200, 3), 200},
        {"stacked logs offer 46-52", CoerceWallInsulation(12, 22), 46},
        {"framed block keeps 30", CoerceWallInsulation(30, 10), 30},
        {"an insulated concrete form below grade", CoerceWallInsulation(36, 46), 103},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;

    // The above-grade list shows 14 before 13 and 20 before 19.
    const BYTE* above = GetAllowedWallConstructions(0);
    EXPECT_EQ(above[13], 14);
    EXPECT_EQ(above[14], 13);
    EXPECT_EQ(above[19], 20);
    EXPECT_EQ(above[20], 19);
}
