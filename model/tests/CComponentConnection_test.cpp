#include "model/CComponentConnection.h"

#include "components/pipes/CTeePipeHydronic.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using PrimitiveRecords::SamePoint;

namespace {

constexpr WORD ValveId = 310;

// A symbol with a port 0 on the left at (-1, 0) and a port 1 on the right at (1, 0).
CComponentMaster* NewValveMaster()
{
    auto* master = new CComponentMaster(ValveId);
    master->m_Bounds = CRectD(-1.0, -0.5, 1.0, 0.5);
    const double xs[] = {-1.0, 1.0};
    const BYTE directions[] = {PortDirection::Left, PortDirection::Right};
    for (int i = 0; i < 2; ++i) {
        auto* port = new CConnectPointMaster;
        port->m_PortIndex = i;
        port->m_DisplayData.m_Offset = CPointD(xs[i], 0.0);
        port->m_DisplayData.m_Direction = directions[i];
        master->m_ConnectPointMasterArray.Add(port);
    }
    return master;
}

class CValve : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CValve, CComponent)

public:
    explicit CValve(CProject* project) : CComponent(project)
    {
        m_ConnectPointArray.SetSize(2);
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    }
    int GetConnectPointCount() const override { return 2; }
    WORD GetMasterId(const CComponent*) const override { return ValveId; }
    CComponent* Clone() const override { return new CValve(*this); }
};

std::vector<BYTE> Markers(const CComponentConnection& end)
{
    std::vector<BYTE> markers;
    for (const CPtMove& move : end.m_Moves)
        markers.push_back(move.m_Marker);
    return markers;
}

// The valve stands in the project's component list (the project owns it), so that a rebuild
// counts as done.
class ComponentConnectionTest : public ::testing::Test {
protected:
    ComponentConnectionTest() : m_DataFile(""), m_Valve(new CValve(&m_Project))
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(ValveId, NewValveMaster());
        SetEquipmentDataFile(&m_DataFile);
        m_Project.InsertComponentAt(m_Valve, 0);
        m_Valve->StorePosition(CPointD(10.0, 20.0));
    }
    ~ComponentConnectionTest() override { SetEquipmentDataFile(nullptr); }

    CQuorvexDataFile m_DataFile;
    CProject m_Project;
    CValve* m_Valve;
};

TEST_F(ComponentConnectionTest, ValidityAndComparison)
{
    CComponentConnection none;
    EXPECT_EQ(none.m_pComponent, nullptr);
    EXPECT_EQ(none.m_nPort, -1);
    EXPECT_TRUE(none.m_Moves.IsEmpty());

    struct Case {
        CComponent* component;
        int port;
        bool valid;
    };
    const Case cases[] = {
        {nullptr, -1, false}, {m_Valve, -1, false}, {nullptr, 0, false}, {m_Valve, 0, true}, {m_Valve, INT_MIN, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CComponentConnection(c.component, c.port).IsValid(), c.valid) << c.port;

    CComponentConnection a(m_Valve, 1);
    a.AddMove(CPtMove(1, PortDirection::Right, 0.5));
    CComponentConnection b(m_Valve, 1);
    EXPECT_TRUE(a == b); // the moves are not compared
    EXPECT_FALSE(a == CComponentConnection(m_Valve, 0));
    CValve other(&m_Project);
    EXPECT_FALSE(a == CComponentConnection(&other, 1));
}

TEST_F(ComponentConnectionTest, CopiesTakeEveryMove)
{
    CComponentConnection a(m_Valve, 1);
    a.AddMove(CPtMove(1, PortDirection::Right, 0.5));
    a.AddMove(CPtMove(static_cast<int>(CPtMove::MoveY | 0u), PortDirection::Top, 2.0));

    const CComponentConnection copied(a);
    CComponentConnection assigned;
    assigned = a;
    CComponentConnection viaAssign(m_Valve, 0);
    viaAssign.Assign(a);
    for (const CComponentConnection* c : {&copied, static_cast<const CComponentConnection*>(&assigned),
                                          static_cast<const CComponentConnection*>(&viaAssign)}) {
        EXPECT_EQ(c->m_pComponent, m_Valve);
        EXPECT_EQ(c->m_nPort, 1);
        ASSERT_EQ(c->m_Moves.GetSize(), 2);
        EXPECT_EQ(c->m_Moves[1].m_Code, static_cast<int>(CPtMove::MoveY));
        EXPECT_EQ(c->m_Moves[1].m_Marker, PortDirection::Top);
        EXPECT_DOUBLE_EQ(c->m_Moves[1].m_Distance, 2.0);
    }
    // Held by value: changing the copy leaves the original.
    assigned.ClearMoves();
    EXPECT_EQ(a.m_Moves.GetSize(), 2);
}

TEST_F(ComponentConnectionTest, SetAndReset)
{
    CComponentConnection end(m_Valve, 1);
    end.AddMove(CPtMove(0, PortDirection::Left));
    end.Set(m_Valve, 0);
    EXPECT_EQ(end.m_nPort, 0);
    EXPECT_TRUE(end.m_Moves.IsEmpty());
    end.AddMove(CPtMove(0, PortDirection::Left));
    end.Reset();
    EXPECT_EQ(end.m_pComponent, nullptr);
    EXPECT_EQ(end.m_nPort, -1);
    EXPECT_TRUE(end.m_Moves.IsEmpty());
}

TEST_F(ComponentConnectionTest, PositionRebuildsTheComponentAndAppliesTheMoves)
{
    EXPECT_TRUE(SamePoint(CComponentConnection().GetPosition(true), CPointD(0.0, 0.0)));

    // Size factor x 2, not yet rebuilt: port 1 lies at (10 + 1 x 2, 20) = (12, 20) once the
    // position asks for the rebuild.
    m_Valve->SetSizeFactors(2.0, 1.0);
    m_Valve->m_bRebuildNeeded = true;
    CComponentConnection end(m_Valve, 1);
    EXPECT_TRUE(SamePoint(end.GetPosition(false), CPointD(12.0, 20.0)));

    // From (12, 20): x + 0.5 -> (12.5, 20); y - 2 -> (12.5, 18); y = P.y + 1 with P the running
    // point -> (12.5, 19); x = R.right with R the point itself -> unchanged; x = 7 -> (7, 19).
    end.AddMove(CPtMove(1, PortDirection::Right, 0.5));
    end.AddMove(CPtMove(static_cast<int>(CPtMove::MoveY | 0u), PortDirection::Top, 2.0));
    end.AddMove(CPtMove(static_cast<int>(CPtMove::MoveY | 5u), PortDirection::Bottom, 1.0));
    end.AddMove(CPtMove(11, PortDirection::Right, 3.0));
    EXPECT_TRUE(SamePoint(end.GetPosition(true), CPointD(12.5, 19.0)));
    end.AddMove(CPtMove(2, PortDirection::Left, 7.0));
    EXPECT_TRUE(SamePoint(end.GetPosition(true), CPointD(7.0, 19.0)));
    EXPECT_TRUE(SamePoint(end.GetPosition(false), CPointD(12.0, 20.0)));
}

TEST_F(ComponentConnectionTest, OffsetMovesShiftsOnlyAbsoluteMoves)
{
    // (1, 2): the absolute x move 2 -> 3, the absolute y move 5 -> 7, the relative ones stay.
    CComponentConnection end(m_Valve, 0);
    end.AddMove(CPtMove(2, PortDirection::Left, 2.0));
    end.AddMove(CPtMove(static_cast<int>(CPtMove::MoveY | 2u), PortDirection::Top, 5.0));
    end.AddMove(CPtMove(1, PortDirection::Right, 0.5));
    end.AddMove(CPtMove(static_cast<int>(CPtMove::MoveY | 1u), PortDirection::Bottom, 0.25));
    end.OffsetMoves(CSizeD(1.0, 2.0));
    EXPECT_DOUBLE_EQ(end.m_Moves[0].m_Distance, 3.0);
    EXPECT_DOUBLE_EQ(end.m_Moves[1].m_Distance, 7.0);
    EXPECT_DOUBLE_EQ(end.m_Moves[2].m_Distance, 0.5);
    EXPECT_DOUBLE_EQ(end.m_Moves[3].m_Distance, 0.25);
}

TEST_F(ComponentConnectionTest, Direction)
{
    EXPECT_EQ(CComponentConnection().GetDirection(true), 0);

    m_Valve->RebuildFromMaster(false, true);
    CComponentConnection end(m_Valve, 1);
    EXPECT_EQ(end.GetDirection(true), PortDirection::Right); // no moves: the port's
    end.AddMove(CPtMove(0, PortDirection::Left));
    EXPECT_EQ(end.GetDirection(true), PortDirection::Left);
    EXPECT_EQ(end.GetDirection(false), PortDirection::Right);
}

TEST_F(ComponentConnectionTest, SetDirectionWithMovesAppendsAMarkOfNoDistance)
{
    struct Case {
        BYTE direction;
        bool accepted;
        int code;
    };
    const Case cases[] = {
        {PortDirection::Left, true, 0},
        {PortDirection::Right, true, 1},
        {PortDirection::Top, true, static_cast<int>(0x80000000u)},
        {PortDirection::Bottom, true, static_cast<int>(0x80000001u)},
        {PortDirection::None, false, 0},
        {5, false, 0},
    };
    for (const Case& c : cases) {
        CComponentConnection end(m_Valve, 1);
        end.AddMove(CPtMove(1, PortDirection::Right, 0.5));
        EXPECT_EQ(end.SetDirection(c.direction), c.accepted) << int(c.direction);
        if (!c.accepted) {
            EXPECT_EQ(end.m_Moves.GetSize(), 1) << int(c.direction);
            continue;
        }
        ASSERT_EQ(end.m_Moves.GetSize(), 2);
        const CPtMove& mark = end.m_Moves[1];
        EXPECT_EQ(mark.m_Code, c.code) << int(c.direction);
        EXPECT_EQ(mark.m_Marker, c.direction);
        EXPECT_DOUBLE_EQ(mark.m_Distance, 0.0);
        EXPECT_EQ(end.GetDirection(true), c.direction);
        // A mark of no distance does not move the end.
        EXPECT_TRUE(SamePoint(end.GetPosition(true), end.GetPosition(false) + CSizeD(0.5, 0.0)));
    }
}

TEST_F(ComponentConnectionTest, SetDirectionWithoutMovesSetsThePortsDirection)
{
    m_Valve->RebuildFromMaster(false, true);
    CComponentConnection symbol(m_Valve, 0);
    EXPECT_FALSE(symbol.SetDirection(PortDirection::Top)); // the symbol decides
    EXPECT_EQ(m_Valve->GetPortDirection(0), PortDirection::Left);

    CTeePipeHydronic tee(&m_Project);
    CComponentConnection point(&tee, 2);
    EXPECT_TRUE(point.SetDirection(PortDirection::Top));
    EXPECT_EQ(tee.GetPortDirection(2), PortDirection::Top);
    EXPECT_TRUE(point.m_Moves.IsEmpty());

    EXPECT_FALSE(CComponentConnection(&tee, -1).SetDirection(PortDirection::Top));
}

TEST_F(ComponentConnectionTest, TrimMoves)
{
    struct Case {
        const char* name;
        std::vector<BYTE> markers;
        std::vector<BYTE> left;
    };
    const Case cases[] = {
        {"the last direction's moves go", {1, 3, 3}, {1}},
        {"one move of the last direction", {3, 1}, {3}},
        {"all of one direction", {2, 2}, {}},
        {"no moves", {}, {}},
    };
    for (const Case& c : cases) {
        CComponentConnection end(m_Valve, 1);
        for (const BYTE marker : c.markers)
            end.AddMove(CPtMove(1, marker, 0.5));
        end.TrimMoves();
        EXPECT_EQ(Markers(end), c.left) << c.name;
    }
}

TEST_F(ComponentConnectionTest, TeePortFacing)
{
    CTeePipeHydronic tee(&m_Project);
    tee.SetPortDirection(0, PortDirection::Left);
    tee.SetPortDirection(1, PortDirection::Right);
    tee.SetPortDirection(2, PortDirection::Bottom);
    const CComponentConnection atTee(&tee, 0);
    EXPECT_TRUE(atTee.HasTeePortFacing(PortDirection::Bottom));
    EXPECT_TRUE(atTee.HasTeePortFacing(PortDirection::Left));
    EXPECT_FALSE(atTee.HasTeePortFacing(PortDirection::Top));
    EXPECT_FALSE(CComponentConnection(&tee, -1).HasTeePortFacing(PortDirection::Bottom));

    // A component that is not a tee, whatever its ports face.
    m_Valve->RebuildFromMaster(false, true);
    EXPECT_FALSE(CComponentConnection(m_Valve, 0).HasTeePortFacing(PortDirection::Left));
}

} // namespace
