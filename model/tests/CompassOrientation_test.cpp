#include "model/CompassOrientation.h"

#include <gtest/gtest.h>

TEST(CompassOrientation, NamesAndAbbreviations)
{
    const char* names[] = {"North", "Northeast", "East",      "Southeast", "South",
                           "Southwest", "West", "Northwest", "Horizontal"};
    const char* abbreviations[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "Horiz"};
    for (BYTE code = 0; code <= 8; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GetOrientationName(code), names[code]);
        EXPECT_EQ(GetOrientationAbbreviation(code), abbreviations[code]);
    }
    EXPECT_EQ(GetOrientationName(9), "");
    EXPECT_EQ(GetOrientationAbbreviation(9), "");
    EXPECT_EQ(GetOrientationName(255), "");
}

TEST(CompassOrientation, Flip)
{
    // N<->S, NE<->SE, SW<->NW; E, W, Horizontal and unknown codes stay.
    const BYTE flipped[] = {4, 3, 2, 1, 0, 7, 6, 5, 8, 9};
    for (BYTE code = 0; code <= 9; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FlipOrientation(code), flipped[code]);
    }
}

TEST(CompassOrientation, Rotate)
{
    struct Case {
        BYTE code;
        double angle;
        BYTE result;
    };
    const Case cases[] = {
        {0, 0.0, 2},     // sector 2: North + 2 = East
        {0, 90.0, 0},    // sector 0
        {2, 180.0, 0},   // sector 6: (2 + 6) mod 8 = 0
        {7, 22.5, 1},    // 22.5 is still sector 2: (7 + 2) mod 8 = 1
        {0, 22.6, 1},    // just past: sector 1
        {0, 67.5, 0},    // 67.5 belongs to sector 0
        {0, 112.5, 0},   // upper edge of sector 0
        {0, 112.6, 7},
        {0, 157.5, 6},
        {0, 202.5, 6},
        {0, 247.5, 4},
        {0, 292.5, 4},
        {0, 337.5, 3},
        {0, 337.6, 2},
        {3, -90.0, 7},   // -90 -> 270: sector 4, (3 + 4) mod 8
        {1, 450.0, 1},   // 450 -> 90: sector 0
        {5, 720.0, 7},   // 720 -> 0: sector 2
        {0, 1.0e9, 4},   // 1e9 = 2777777 x 360 + 280: sector 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(RotateOrientation(c.code, c.angle), c.result);
    }
}
