#include "model/OrientGeometry.h"

#include <gtest/gtest.h>

TEST(OrientGeometry, OrientPointInsideTheFrame)
{
    // Frame (10, 20)-(14, 22), point (11, 20.5): 1 right of the left edge, 0.5 below the top,
    // 3 left of the right edge, 1.5 above the bottom.
    const CRectD frame(10.0, 20.0, 14.0, 22.0);
    struct Case {
        BYTE operation;
        double x, y;
    };
    const Case cases[] = {
        {1, 10.5, 23.0}, // (left + 0.5, top + 3)
        {2, 13.0, 21.5}, // (left + 3, top + 1.5)
        {3, 11.5, 21.0}, // (left + 1.5, top + 1)
        {4, 13.0, 20.5}, // (left + 3, y)
        {5, 10.5, 21.0}, // (left + 0.5, top + 1)
        {6, 11.0, 21.5}, // (x, top + 1.5)
        {7, 11.5, 23.0}, // (left + 1.5, top + 3)
        {0, 11.0, 20.5}, // unchanged
        {8, 11.0, 20.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        CPointD p(11.0, 20.5);
        OrientPoint(c.operation, frame, p);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }

    // A line from (0, 0) to (2, 0) turned left in (0, 0)-(2, 1) runs from (0, 2) to (0, 0).
    const CRectD lineFrame(0.0, 0.0, 2.0, 1.0);
    CPointD start(0.0, 0.0);
    CPointD end(2.0, 0.0);
    OrientPoint(OrientOperation::RotateLeft, lineFrame, start);
    OrientPoint(OrientOperation::RotateLeft, lineFrame, end);
    EXPECT_EQ(start.x, 0.0);
    EXPECT_EQ(start.y, 2.0);
    EXPECT_EQ(end.x, 0.0);
    EXPECT_EQ(end.y, 0.0);
}

TEST(OrientGeometry, OrientRectKeepsCornersInPlaceUnlessNormalised)
{
    const CRectD frame(10.0, 20.0, 14.0, 22.0);
    // Top-left (11, 20.5) -> (10.5, 23); bottom-right (13, 21) -> (10 + 1, 20 + 1) = (11, 21).
    CRectD r(11.0, 20.5, 13.0, 21.0);
    OrientRect(OrientOperation::RotateLeft, frame, r, false);
    EXPECT_DOUBLE_EQ(r.left, 10.5);
    EXPECT_DOUBLE_EQ(r.top, 23.0);
    EXPECT_DOUBLE_EQ(r.right, 11.0);
    EXPECT_DOUBLE_EQ(r.bottom, 21.0);

    CRectD normalised(11.0, 20.5, 13.0, 21.0);
    OrientRect(OrientOperation::RotateLeft, frame, normalised, true);
    EXPECT_DOUBLE_EQ(normalised.left, 10.5);
    EXPECT_DOUBLE_EQ(normalised.top, 21.0);
    EXPECT_DOUBLE_EQ(normalised.right, 11.0);
    EXPECT_DOUBLE_EQ(normalised.bottom, 23.0);
}

TEST(OrientGeometry, Interpolation)
{
    // (1 - 0.25) x 2 + 0.25 x 10 = 1.5 + 2.5 = 4: a at t = 1, b at t = 0.
    EXPECT_DOUBLE_EQ(Lerp(10.0, 2.0, 0.25), 4.0);
    EXPECT_DOUBLE_EQ(Lerp(10.0, 2.0, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(Lerp(10.0, 2.0, 0.0), 2.0);

    // Scaling (5, 7) by 2 about (1, 1) as ScaleAbout does, the point being both out and a:
    // (1 + 2 x 4, 1 + 2 x 6) = (9, 13).
    CPointD p(5.0, 7.0);
    const CPointD origin(1.0, 1.0);
    LerpPoint(p, p, origin, 2.0);
    EXPECT_DOUBLE_EQ(p.x, 9.0);
    EXPECT_DOUBLE_EQ(p.y, 13.0);
}
