#include "model/CConnectInfo.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"

#include <gtest/gtest.h>

namespace {

// A component whose port 0 has the role: inlet 1 here.
CComponent* NewComponentWithInlet()
{
    auto* component = new CComponent(nullptr);
    CConnectPoint port;
    port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
    component->m_ConnectPointArray.Add(port);
    return component;
}

} // namespace

TEST(CConnectInfo, ADefaultRecordIsEmptyWithPortZero)
{
    const CConnectInfo info;
    EXPECT_EQ(info.m_pComponent, nullptr);
    EXPECT_EQ(info.m_nPort, 0);
    EXPECT_EQ(info.m_pConnector, nullptr);
    EXPECT_EQ(info.m_FlowRole[0], 0);
    EXPECT_EQ(info.m_FlowRole[1], 0);
    EXPECT_EQ(info.m_nHostRecord, -1);
    EXPECT_EQ(info.m_nNetwork, -1);
    EXPECT_EQ(info.m_LinkArray.GetSize(), 0);
}

TEST(CConnectInfo, TheConnectorDirectionDecidesTheRolesOfItsEnds)
{
    CComponent* start = NewComponentWithInlet();
    CComponent* finish = NewComponentWithInlet();
    CComponent* elsewhere = NewComponentWithInlet();
    CConnector connector(nullptr);
    connector.m_pStartComponent = start;
    connector.m_pEndComponent = finish;

    struct Case {
        const char* name;
        BYTE direction; // season 0; season 1 stays Automatic
        CComponent* component;
        BYTE role0;
    };
    const Case cases[] = {
        {"start to end, start end", FlowDirection::StartToEnd, start, ConnectFlow::Leaves},
        {"start to end, finish end", FlowDirection::StartToEnd, finish, ConnectFlow::Enters},
        {"end to start, start end", FlowDirection::EndToStart, start, ConnectFlow::Enters},
        {"end to start, finish end", FlowDirection::EndToStart, finish, ConnectFlow::Leaves},
        {"start to end, not an end", FlowDirection::StartToEnd, elsewhere, PortFlowRole::Inlet}, // unchanged
        {"dual replaces", FlowDirection::Dual, start, ConnectFlow::Dual},
        {"none replaces", FlowDirection::None, finish, ConnectFlow::NoFlow},
        {"automatic keeps", FlowDirection::Automatic, start, PortFlowRole::Inlet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connector.m_FlowDirection[0] = c.direction;
        connector.m_FlowDirection[1] = FlowDirection::Automatic;
        CConnectInfo info;
        info.Set(c.component, 0, &connector);
        EXPECT_EQ(info.m_FlowRole[0], c.role0);
        EXPECT_EQ(info.m_FlowRole[1], PortFlowRole::Inlet); // the port's own role
    }

    // A free start end (null component) matches the connector's null start.
    connector.m_pStartComponent = nullptr;
    connector.m_FlowDirection[0] = FlowDirection::StartToEnd;
    CConnectInfo freeEnd;
    freeEnd.Set(nullptr, 0, &connector);
    EXPECT_EQ(freeEnd.m_FlowRole[0], ConnectFlow::Leaves);
    EXPECT_EQ(freeEnd.m_FlowRole[1], 0);
    CConnectInfo attached;
    attached.Set(finish, 0, &connector);
    EXPECT_EQ(attached.m_FlowRole[0], ConnectFlow::Enters);
    delete start;
    delete finish;
    delete elsewhere;
}

TEST(CConnectInfo, SetForgetsLinksRelatedRecordAndNetwork)
{
    CConnectInfo info;
    info.AddLink(4);
    info.m_nHostRecord = 7;
    info.m_nNetwork = 2;
    info.Set(nullptr, 3, nullptr);
    EXPECT_EQ(info.m_nPort, 3);
    EXPECT_EQ(info.m_nHostRecord, -1);
    EXPECT_EQ(info.m_nNetwork, -1);
    EXPECT_EQ(info.m_LinkArray.GetSize(), 0);
}

TEST(CConnectInfo, LinksAreAddedOnceAndCopiesKeepTheirOwn)
{
    CConnectInfo a;
    EXPECT_EQ(a.AddLink(5), 0);
    EXPECT_EQ(a.AddLink(9), 1);
    EXPECT_EQ(a.AddLink(5), 0); // already there
    a.m_FlowRole[1] = ConnectFlow::Dual;
    a.m_nNetwork = 3;
    CConnectInfo b;
    b.AddLink(1);
    b = a;
    EXPECT_EQ(b.m_LinkArray.GetSize(), 2);
    EXPECT_EQ(b.m_FlowRole[1], ConnectFlow::Dual);
    EXPECT_EQ(b.m_nNetwork, 3);
    b.AddLink(12);
    EXPECT_EQ(a.m_LinkArray.GetSize(), 2);
    EXPECT_EQ(b.m_LinkArray.GetSize(), 3);
}

TEST(CMyArray, FindOrAdd)
{
    CMyArray<int, int> values;
    EXPECT_EQ(values.FindOrAdd(7), 0); // empty: stored at 0
    values.Add(3);
    values.Add(7);
    EXPECT_EQ(values.FindOrAdd(7), 0); // held twice: the first position
    EXPECT_EQ(values.FindOrAdd(4), 3); // absent in 3 elements: appended at 3
    EXPECT_EQ(values.GetSize(), 4);
}

TEST(CConnectorRenderData, ConstructorsTakeBothPointsAndNoRiser)
{
    const CConnectorRenderData a(CPointD(1.0, 2.0), CPointD(3.0, 4.0));
    const CConnectorRenderData b(CPointD(1.0, 2.0), 3.0, 4.0);
    const CConnectorRenderData c(1.0, 2.0, CPointD(3.0, 4.0));
    const CConnectorRenderData d(1.0, 2.0, 3.0, 4.0);
    for (const CConnectorRenderData* r : {&a, &b, &c, &d}) {
        EXPECT_EQ(r->m_From.x, 1.0);
        EXPECT_EQ(r->m_From.y, 2.0);
        EXPECT_EQ(r->m_To.x, 3.0);
        EXPECT_EQ(r->m_To.y, 4.0);
        EXPECT_EQ(r->m_Riser, 0);
    }
}
