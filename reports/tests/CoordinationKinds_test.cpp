// The coordination vocabulary: kinds, output types and formats.
#include "reports/CoordinationKinds.h"

#include <gtest/gtest.h>

TEST(CoordinationKinds, LettersNamesAndIndexes)
{
    struct Case {
        unsigned bit;
        char letter;
        const char* name;
    };
    const Case cases[] = {
        {1, 'E', "Equipment Schedule"},
        {4, 'P', "Equipment Schedule, Packaged"},
        {16, 'L', "Electrical Schedule"},
        {128, 'R', "Related Documents Report"},
        {3, '?', ""}, // two bits are no kind
        {0, '?', ""},
        {256, '?', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        EXPECT_EQ(c.letter, GetCoordinationKindLetter(c.bit));
        CString name = "stale";
        GetCoordinationKindName(name, c.bit);
        EXPECT_EQ(CString(c.name), name);
    }
    // The lowest kind bit: 0x30 has 16 (bit 4) and 32 (bit 5).
    EXPECT_EQ(4, GetCoordinationKindIndex(0x30));
    EXPECT_EQ(0, GetCoordinationKindIndex(0));
    EXPECT_EQ(7, GetCoordinationKindIndex(0x80));
    EXPECT_EQ(0, GetCoordinationKindIndex(0x100)); // beyond the eight kinds
    for (unsigned bit : {16u, 32u, 64u})
        EXPECT_FALSE(IsCoordinationKindEnabled(bit)) << bit;
    for (unsigned bit : {0u, 1u, 8u, 128u, 3u})
        EXPECT_TRUE(IsCoordinationKindEnabled(bit)) << bit;
}

TEST(CoordinationKinds, TypeAndFormatNames)
{
    CString name;
    GetCoordinationTypeName(name, 5);
    EXPECT_EQ(CString("ASHRAE CLTD Load Summary"), name);
    GetCoordinationTypeName(name, 11);
    EXPECT_EQ(CString("Manual J Report"), name);
    GetCoordinationTypeName(name, 12);
    EXPECT_TRUE(name.IsEmpty());
    GetCoordinationFormatName(name, 3);
    EXPECT_EQ(CString("Rich Text Format (.rtf)"), name);
    GetCoordinationFormatName(name, 6);
    EXPECT_EQ(CString("Proprietary"), name);
    GetCoordinationFormatName(name, 7);
    EXPECT_TRUE(name.IsEmpty());
}
