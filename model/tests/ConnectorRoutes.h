// Test helpers for connector routes: set a route point by point, and compare one with the
// expected points (within the drawing tolerance of SamePoint), listing both when they differ.
#pragma once

#include "model/CConnector.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ConnectorRoutes {

inline void SetRoute(CConnector& c, std::initializer_list<CPointD> points)
{
    c.m_Route.RemoveAll();
    for (const CPointD& p : points)
        c.m_Route.Add(p);
}

inline ::testing::AssertionResult RouteIs(const CConnector& c, std::initializer_list<CPointD> expected)
{
    bool same = c.m_Route.GetSize() == static_cast<INT_PTR>(expected.size());
    INT_PTR i = 0;
    for (const CPointD& p : expected) {
        if (!same || !PrimitiveRecords::SamePoint(c.m_Route[i], p))
            same = false;
        ++i;
    }
    if (same)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "route";
    for (const CPointD& p : c.m_Route)
        failure << " (" << p.x << ", " << p.y << ")";
    failure << " is not";
    for (const CPointD& p : expected)
        failure << " (" << p.x << ", " << p.y << ")";
    return failure;
}

} // namespace ConnectorRoutes
