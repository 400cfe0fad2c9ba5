#include "model/CFloorPlanDetail.h"

#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

// The detail's own part, written by hand from its fields.
Bytes OwnBytes(bool topView, double scale, BYTE supply, BYTE ret, BYTE other, double width, double area, double section,
               const CFloorPlanDetail& names)
{
    Bytes own;
    Append(own, {static_cast<BYTE>(topView ? 1 : 0)});
    AppendDouble(own, scale);
    Append(own, {supply, ret, other});
    AppendDoubles(own, {width, area, section});
    for (int i = 0; i < CFloorPlanDetail::PairCount; ++i)
        AppendShortString(own, names.m_PairNames[i]);
    for (int i = 0; i < CFloorPlanDetail::PortCount; ++i) {
        Append(own, {names.m_PortPlacements[i].m_Edge});
        AppendDouble(own, names.m_PortPlacements[i].m_Offset);
    }
    return own;
}

} // namespace

TEST(CFloorPlanDetail, NewDetailsHave105PairsNoneInUse)
{
    CProject project;
    const CFloorPlanDetail detail(&project);
    EXPECT_EQ(detail.m_ClassTag, 0x1078);
    EXPECT_EQ(detail.m_Coordination, 0u);
    EXPECT_EQ(detail.m_CoordinationAvailable, 0u);
    EXPECT_FALSE(detail.m_bTopView);
    EXPECT_EQ(detail.m_DetailScale, 2.0);
    EXPECT_EQ(detail.m_SupplyPairsInUse, 0);
    EXPECT_EQ(detail.m_ReturnPairsInUse, 0);
    EXPECT_EQ(detail.m_OtherPairsInUse, 0);
    EXPECT_EQ(detail.m_Width, 96.0);
    EXPECT_EQ(detail.m_AreaHeight, 96.0);
    EXPECT_EQ(detail.m_SectionHeight, 24.0);
    EXPECT_TRUE(detail.m_PairNames[0].IsEmpty());
    EXPECT_EQ(detail.m_PortPlacements[209].m_Edge, 255);
    EXPECT_EQ(detail.m_PortPlacements[209].m_Offset, 0.0);

    // Both ports of a pair share the pair's first port index as circuit; supply pairs enter at
    // the marker (even port), return pairs leave there, the other pairs have no direction.
    ASSERT_EQ(detail.m_ConnectPointArray.GetSize(), 210);
    const struct {
        int port;
        int circuit;
        BYTE role;
    } cases[] = {
        {0, 0, PortFlowRole::Inlet},      {1, 0, PortFlowRole::Outlet},   {98, 98, PortFlowRole::Inlet},
        {99, 98, PortFlowRole::Outlet},   {100, 100, PortFlowRole::Outlet}, {101, 100, PortFlowRole::Inlet},
        {199, 198, PortFlowRole::Inlet},  {200, 200, PortFlowRole::None}, {209, 208, PortFlowRole::None},
    };
    for (const auto& c : cases) {
        const CConnectPoint& port = detail.m_ConnectPointArray[c.port];
        EXPECT_EQ(port.m_CircuitIndex, c.circuit) << c.port;
        EXPECT_EQ(port.m_ConnectionType, ConnectionType::Hydronic) << c.port;
        EXPECT_EQ(port.m_FlowRole, c.role) << c.port;
    }

    const CFloorPlanDetail top(&project, true, 48.0, 96.0);
    EXPECT_TRUE(top.m_bTopView);
    EXPECT_EQ(top.m_Width, 48.0);
    EXPECT_EQ(top.m_AreaHeight, 96.0);
    EXPECT_EQ(top.m_SectionHeight, 24.0);
}

TEST(CFloorPlanDetail, RecordRoundTripsAndCopiesTakeEveryField)
{
    CProject project;
    CFloorPlanDetail original(&project, true, 48.0, 72.0);
    original.m_DetailScale = 4.0;
    original.m_SupplyPairsInUse = 50;
    original.m_ReturnPairsInUse = 7;
    original.m_OtherPairsInUse = 5;
    original.m_SectionHeight = 30.0;
    original.m_PairNames[0] = "CHWS";
    original.m_PairNames[57] = "HWR";
    original.m_PairNames[104] = "Drain";
    original.m_PortPlacements[0] = {1, 12.5};
    original.m_PortPlacements[101] = {4, 36.0};
    original.m_PortPlacements[209] = {2, 6.25};

    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x1078), 0);
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CComponent>(original, baseFile);
    ASSERT_TRUE(StartsWith(bytes, base));
    EXPECT_EQ(After(bytes, base), OwnBytes(true, 4.0, 50, 7, 5, 48.0, 72.0, 30.0, original));

    const auto expectSame = [&original](const CFloorPlanDetail& d) {
        EXPECT_TRUE(d.m_bTopView);
        EXPECT_EQ(d.m_DetailScale, 4.0);
        EXPECT_EQ(d.m_SupplyPairsInUse, 50);
        EXPECT_EQ(d.m_ReturnPairsInUse, 7);
        EXPECT_EQ(d.m_OtherPairsInUse, 5);
        EXPECT_EQ(d.m_Width, 48.0);
        EXPECT_EQ(d.m_AreaHeight, 72.0);
        EXPECT_EQ(d.m_SectionHeight, 30.0);
        for (int i = 0; i < CFloorPlanDetail::PairCount; ++i)
            EXPECT_EQ(d.m_PairNames[i], original.m_PairNames[i]) << i;
        for (int i = 0; i < CFloorPlanDetail::PortCount; ++i) {
            EXPECT_EQ(d.m_PortPlacements[i].m_Edge, original.m_PortPlacements[i].m_Edge) << i;
            EXPECT_EQ(d.m_PortPlacements[i].m_Offset, original.m_PortPlacements[i].m_Offset) << i;
        }
    };
    CFloorPlanDetail loaded(&project);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    expectSame(loaded);
    const CFloorPlanDetail copy(original);
    expectSame(copy);
    EXPECT_EQ(copy.m_ConnectPointArray.GetSize(), 210);
}

TEST(CFloorPlanDetail, PairCountsBeyondTheirGroupAreRefusedOnLoad)
{
    CProject project;
    CFloorPlanDetail detail(&project);
    CProjectRecordFile out(&project);
    const Bytes base = BaseBytes<CComponent>(detail, out);
    FillTable(out, {{0x1078, 0}});
    const struct {
        BYTE supply, ret, other;
        BYTE supplyLoaded, retLoaded, otherLoaded;
    } cases[] = {{50, 50, 5, 50, 50, 5}, {51, 3, 6, 0, 3, 0}, {255, 51, 2, 0, 0, 2}};
    for (const auto& c : cases) {
        const Bytes bytes = base + OwnBytes(false, 2.0, c.supply, c.ret, c.other, 96.0, 96.0, 24.0, detail);
        CFloorPlanDetail loaded(&project);
        EXPECT_EQ(Load(loaded, bytes, out), 0u);
        EXPECT_EQ(loaded.m_SupplyPairsInUse, c.supplyLoaded);
        EXPECT_EQ(loaded.m_ReturnPairsInUse, c.retLoaded);
        EXPECT_EQ(loaded.m_OtherPairsInUse, c.otherLoaded);
    }

    // A newer version, or none at all, is refused.
    for (const bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CProjectRecordFile in(&project);
        for (const CObjectVersion& entry : out.GetVersionTable())
            if (entry.m_Tag != 0x1078)
                FillTable(in, {entry});
        if (listed)
            FillTable(in, {{0x1078, 1}});
        const Bytes bytes = base + OwnBytes(false, 2.0, 0, 0, 0, 96.0, 96.0, 24.0, detail);
        CFloorPlanDetail loaded(&project);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CFloorPlanDetail"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
