// Helpers shared by the tests of drawing geometry: point lists and exact rectangle checks.
#pragma once

#include "model/GeometryD.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline CPointDArray Points(std::initializer_list<CPointD> list)
{
    CPointDArray points;
    for (const CPointD& p : list)
        points.Add(p);
    return points;
}

// The rectangle's sides are exactly left, top, right and bottom.
inline void ExpectRect(const CRectD& r, double left, double top, double right, double bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}
