#include "model/CConnector.h"

#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "model/ConnectionTypes.h"
#include "model/tests/ConnectorRoutes.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using ConnectorRoutes::RouteIs;
using ConnectorRoutes::SetRoute;
using PrimitiveRecords::SamePoint;

namespace {

// A component whose ports the test places, without a direction, so that tidying adds no stubs.
class CMergeComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CMergeComponent, CComponent)

public:
    explicit CMergeComponent(CProject* project, bool floorPlan = false) : CComponent(project)
    {
        m_bFloorPlan = floorPlan;
        m_Position = CPointD(0.0, 0.0);
        m_ConnectPointArray.SetSize(2);
    }
    int GetConnectPointCount() const override { return 2; }
};

// T and O meet at the valve C, which goes away; A and B are the components at the far ends. The
// project lists the components and the connectors that merge (it owns them); a connector that
// a merge takes out of the project belongs to the test from then on. The project keeps no
// undo (it has no document), so nothing else takes it.
class MergeTest : public ::testing::Test {
protected:
    MergeTest() : m_A(AddComponent()), m_B(AddComponent()), m_C(AddComponent())
    {
        // 12 drawing units count 1 at floor-plan scale 1.
        m_Project.m_FloorPlanScale = 1.0;
    }

    CMergeComponent* AddComponent()
    {
        auto* component = new CMergeComponent(&m_Project);
        m_Project.InsertComponentAt(component, static_cast<int>(m_Project.m_ComponentArray.GetSize()));
        return component;
    }
    // A connector between the two ends, listed at the end of the connector list.
    CConnector* AddConnector(CComponent* start, int startPort, CComponent* end, int endPort)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(start, startPort, end, endPort);
        m_Project.InsertConnectorAt(connector, static_cast<int>(m_Project.m_ConnectorArray.GetSize()));
        return connector;
    }
    bool IsListed(const CConnector* connector) const
    {
        for (const CConnector* listed : m_Project.m_ConnectorArray) {
            if (listed == connector)
                return true;
        }
        return false;
    }
    // Takes a connector that the project no longer lists.
    void Adopt(CConnector* connector)
    {
        if (!IsListed(connector))
            m_Removed.emplace_back(connector);
    }

    CProject m_Project;
    CMergeComponent* m_A;
    CMergeComponent* m_B;
    CMergeComponent* m_C;
    std::vector<std::unique_ptr<CConnector>> m_Removed;
};

TEST_F(MergeTest, TheFourWaysTwoConnectorsMeetAtTheComponent)
{
    struct Case {
        const char* name;
        bool tStartAtC;
        std::initializer_list<CPointD> t;
        bool oStartAtC;
        std::initializer_list<CPointD> o;
        std::initializer_list<CPointD> joined;
    };
    // T runs between C (port 1) and B (port 0), O between C (port 0) and A (port 1).
    const Case cases[] = {
        // Start at C both, horizontal and in line: both junction points go; O runs reversed in
        // front of T.
        {"start-start, in line", true, {{11, 0}, {20, 0}}, true, {{10, 0}, {0, 0}}, {{0, 0}, {20, 0}}},
        // Start at C both, T vertical, O horizontal: T's point 0 takes O's point 1's y (1).
        {"start-start, corner", true, {{10, 0}, {10, 10}}, true, {{11, 1}, {20, 1}}, {{20, 1}, {10, 1}, {10, 10}}},
        // Start at C both, parallel vertical legs 1 apart: O's point 0 takes T's point 0's y and
        // stays as the linking leg.
        {"start-start, parallel",
         true,
         {{10, 0}, {10, 10}},
         true,
         {{11, 2}, {11, -10}},
         {{11, -10}, {11, 0}, {10, 0}, {10, 10}}},
        // T's start and O's finish at C: O's points in their own order, then T's; T's point 0
        // takes the y (0) of O's point n-2.
        {"start-finish, corner",
         true,
         {{10, 3}, {10, 10}},
         false,
         {{0, 5}, {5, 5}, {5, 0}, {9, 0}},
         {{0, 5}, {5, 5}, {5, 0}, {10, 0}, {10, 10}}},
        {"start-finish, in line", true, {{10, 0}, {10, 10}}, false, {{10, -5}, {10, -1}}, {{10, -5}, {10, 10}}},
        // T's finish and O's start at C: T's last point takes the x (11) of O's point 1.
        {"finish-start, corner", false, {{0, 0}, {10, 0}}, true, {{11, 0}, {11, 5}}, {{0, 0}, {11, 0}, {11, 5}}},
        // Parallel horizontal legs 2 apart: O's point 0 takes T's last x and links them.
        {"finish-start, parallel",
         false,
         {{0, 0}, {10, 0}},
         true,
         {{11, 2}, {20, 2}},
         {{0, 0}, {10, 0}, {10, 2}, {20, 2}}},
        // Finish at C both: O reversed after T.
        {"finish-finish, in line", false, {{0, 0}, {10, 0}}, false, {{20, 0}, {11, 0}}, {{0, 0}, {20, 0}}},
        {"finish-finish, parallel",
         false,
         {{0, 0}, {10, 0}},
         false,
         {{20, 3}, {11, 3}},
         {{0, 0}, {10, 0}, {10, 3}, {20, 3}}},
        {"finish-finish, corner", false, {{0, 0}, {10, 0}}, false, {{12, 8}, {12, 1}}, {{0, 0}, {12, 0}, {12, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector* t = c.tStartAtC ? AddConnector(m_C, 1, m_B, 0) : AddConnector(m_B, 0, m_C, 1);
        CConnector* o = c.oStartAtC ? AddConnector(m_C, 0, m_A, 1) : AddConnector(m_A, 1, m_C, 0);
        SetRoute(*t, c.t);
        SetRoute(*o, c.o);
        const std::vector<CPointD> otherRoute(o->m_Route.begin(), o->m_Route.end());
        const INT_PTR listed = m_Project.m_ConnectorArray.GetSize();

        EXPECT_TRUE(t->MergeWith(o, m_C));

        EXPECT_TRUE(RouteIs(*t, c.joined));
        // The end at C became O's far end (A, port 1); the other end stayed at B.
        if (c.tStartAtC) {
            EXPECT_TRUE(t->IsStartAt(m_A, 1));
            EXPECT_TRUE(t->IsEndAt(m_B, 0));
        } else {
            EXPECT_TRUE(t->IsStartAt(m_B, 0));
            EXPECT_TRUE(t->IsEndAt(m_A, 1));
        }
        // O is cleared and taken out of the project, and nothing else is; its own route is left
        // as it was.
        EXPECT_FALSE(IsListed(o));
        EXPECT_TRUE(IsListed(t));
        EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), listed - 1);
        Adopt(o);
        EXPECT_EQ(o->m_pStartComponent, nullptr);
        EXPECT_EQ(o->m_pEndComponent, nullptr);
        EXPECT_EQ(o->m_nStartPort, -1);
        EXPECT_EQ(o->m_nEndPort, -1);
        ASSERT_EQ(o->m_Route.GetSize(), static_cast<INT_PTR>(otherRoute.size()));
        for (std::size_t i = 0; i < otherRoute.size(); ++i)
            EXPECT_TRUE(SamePoint(o->m_Route[static_cast<INT_PTR>(i)], otherRoute[i]));
    }
}

TEST_F(MergeTest, AStartThatCameFromAFreeEndIsTurnedRound)
{
    // T from C to B, O from C to a free end: the joined start is free, so T is reversed.
    CConnector* t = AddConnector(m_C, 1, m_B, 0);
    CConnector* o = AddConnector(m_C, 0, nullptr, -1);
    SetRoute(*t, {{11, 0}, {20, 0}});
    SetRoute(*o, {{10, 0}, {0, 0}});

    EXPECT_TRUE(t->MergeWith(o, m_C));
    Adopt(o);

    EXPECT_TRUE(RouteIs(*t, {{20, 0}, {0, 0}}));
    EXPECT_TRUE(t->IsStartAt(m_B, 0));
    EXPECT_EQ(t->m_pEndComponent, nullptr);
    EXPECT_EQ(t->m_nEndPort, -1);
    EXPECT_FALSE(IsListed(o));
}

TEST_F(MergeTest, AutomaticFlowDirectionsTakeTheOthersAsItNowRuns)
{
    struct Case {
        const char* name;
        bool tStartAtC;
        bool oStartAtC;
        bool oFarEndFree;
        bool tFarEndFree;
        BYTE t[2];
        BYTE o[2];
        BYTE merged[2];
    };
    const Case cases[] = {
        // O keeps its own order in front of T: its codes hold as they are. T keeps its own 2.
        {"start-finish", true, false, false, false, {0, 2}, {1, 3}, {1, 2}},
        // O start at C, 1 = flowing from C to A; in T (A ... C ... B) that is finish to start.
        {"start-start", true, true, false, false, {0, 0}, {1, 4}, {2, 4}},
        // O finish at C, 2 = flowing from C to A; in T (B ... C ... A) start to finish.
        {"finish-finish", false, false, false, false, {0, 3}, {2, 1}, {1, 3}},
        {"finish-start", false, true, false, false, {0, 0}, {2, 0}, {2, 0}},
        // O's far end free: T (C to B) is turned to run from B; O's 1, from C to its free end,
        // runs start to finish in it, and T's own 2 (B to C) became 1 with it.
        {"start-start, then reversed", true, true, true, false, {0, 2}, {1, 0}, {1, 1}},
        // T's own start free: T (free ... C) takes O (C ... A) in its order, then is turned to
        // run from A (A ... C ... free). O's 1, from C to A, is finish to start there: 2. T's own
        // 1 (free to C) became 2 with it.
        {"finish-start, then reversed", false, true, false, true, {1, 0}, {0, 1}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMergeComponent* far = c.oFarEndFree ? nullptr : m_A;
        const int farPort = c.oFarEndFree ? -1 : 1;
        CConnector* t = nullptr;
        if (c.tStartAtC) {
            t = AddConnector(m_C, 1, m_B, 0);
            SetRoute(*t, {{11, 0}, {20, 0}});
        } else {
            t = AddConnector(c.tFarEndFree ? nullptr : m_B, c.tFarEndFree ? -1 : 0, m_C, 1);
            SetRoute(*t, {{20, 0}, {11, 0}});
        }
        CConnector* o = nullptr;
        if (c.oStartAtC) {
            o = AddConnector(m_C, 0, far, farPort);
            SetRoute(*o, {{10, 0}, {0, 0}});
        } else {
            o = AddConnector(far, farPort, m_C, 0);
            SetRoute(*o, {{0, 0}, {10, 0}});
        }
        t->m_FlowDirection[0] = c.t[0];
        t->m_FlowDirection[1] = c.t[1];
        o->m_FlowDirection[0] = c.o[0];
        o->m_FlowDirection[1] = c.o[1];

        const bool merged = t->MergeWith(o, m_C);
        Adopt(o);
        ASSERT_TRUE(merged);

        EXPECT_EQ(t->m_FlowDirection[0], c.merged[0]);
        EXPECT_EQ(t->m_FlowDirection[1], c.merged[1]);
    }
}

TEST_F(MergeTest, ConnectorsThatDoNotBothEndAtTheComponentAreLeftAlone)
{
    CConnector* t = AddConnector(m_C, 1, m_B, 0);
    CConnector* o = AddConnector(m_A, 0, m_B, 1);
    SetRoute(*t, {{11, 0}, {20, 0}});
    SetRoute(*o, {{0, 0}, {20, 1}});
    EXPECT_FALSE(t->MergeWith(o, m_C));
    EXPECT_TRUE(RouteIs(*t, {{11, 0}, {20, 0}}));
    EXPECT_TRUE(t->IsStartAt(m_C, 1));
    EXPECT_TRUE(o->IsStartAt(m_A, 0));
    EXPECT_TRUE(IsListed(o));

    // A route without a leg at the joined end is not joined either.
    o->SetEnds(m_C, 0, m_A, 1);
    SetRoute(*o, {{10, 0}});
    EXPECT_FALSE(t->MergeWith(o, m_C));
    EXPECT_TRUE(RouteIs(*t, {{11, 0}, {20, 0}}));
    EXPECT_TRUE(o->IsStartAt(m_C, 0));
    EXPECT_TRUE(IsListed(o));
    EXPECT_TRUE(IsListed(t));
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 2);
}

// ---- Lengths

TEST_F(MergeTest, SegmentLengthsCountTwelveDrawingUnitsAsOne)
{
    struct Case {
        const char* name;
        std::initializer_list<CPointD> route;
        std::vector<double> lengths;
        int bends;
    };
    const Case cases[] = {
        // 24 / 12 = 2, 36 / 12 = 3; one bend at (0, 24).
        {"L", {{0, 0}, {0, 24}, {36, 24}}, {2.0, 3.0}, 1},
        // A diagonal: sqrt(36^2 + 48^2) = 60, / 12 = 5.
        {"diagonal", {{0, 0}, {36, 48}}, {5.0}, 0},
        // Within 0.001 of level or plumb: measured along.
        {"nearly level", {{0, 0}, {24, 0.0005}}, {2.0}, 0},
        {"nearly plumb", {{0, 0}, {0.0005, 36}}, {3.0}, 0},
        // Turns at points 1 and 2; at point 3 the route runs on straight.
        {"two bends", {{0, 0}, {0, 12}, {12, 12}, {12, 24}, {12, 36}}, {1.0, 1.0, 1.0, 1.0}, 2},
        {"one point", {{3, 3}}, {}, 0},
        {"empty", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        SetRoute(connector, c.route);
        CMyArray<double, double> lengths;
        connector.GetSegmentLengths(lengths);
        ASSERT_EQ(lengths.GetSize(), static_cast<INT_PTR>(c.lengths.size()));
        double total = 0.0;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            EXPECT_NEAR(lengths[static_cast<INT_PTR>(i)], c.lengths[i], 1e-9) << i;
            total += c.lengths[i];
        }
        EXPECT_NEAR(connector.GetLength(), total, 1e-9);
        EXPECT_EQ(connector.GetBendCount(), c.bends);
    }
    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {0, 24}, {36, 24}});
    EXPECT_NEAR(connector.GetLength(), 5.0, 1e-9);
}

TEST_F(MergeTest, FloorPlanLengthsTakeOffTheScalesAndRisersCountTen)
{
    // Floors 100 apart from y 0: floor 3 at y 50, floor 1 at y 250.
    m_Project.m_FloorSpacing = 100.0;
    m_Project.m_FloorsAbove = 3;
    m_Project.m_FloorPlanScale = 2.0;
    CMergeComponent plan(&m_Project, true);
    CConnector connector(&m_Project);
    connector.SetEnds(&plan, 0, nullptr, -1);
    connector.m_ZoomFactor = 0.5;
    // 48 / 12 / 2 / 0.5 = 4; the riser across two floors: 120 x 2 / 12 / 2 / 0.5 = 20; then
    // 24 / 12 / 2 / 0.5 = 2.
    SetRoute(connector, {{0, 50}, {48, 50}, {48, 250}, {72, 250}});
    CMyArray<double, double> lengths;
    connector.GetSegmentLengths(lengths);
    ASSERT_EQ(lengths.GetSize(), 3);
    EXPECT_NEAR(lengths[0], 4.0, 1e-9);
    EXPECT_NEAR(lengths[1], 20.0, 1e-9);
    EXPECT_NEAR(lengths[2], 2.0, 1e-9);

    // At object scale 1 a riser counts 10, whatever the floors it crosses.
    connector.m_ZoomFactor = 1.0;
    SetRoute(connector, {{0, 50}, {0, 250}});
    lengths.RemoveAll();
    connector.GetSegmentLengths(lengths);
    ASSERT_EQ(lengths.GetSize(), 1);
    EXPECT_NEAR(lengths[0], 10.0, 1e-9);
}

} // namespace
