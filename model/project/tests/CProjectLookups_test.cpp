#include "model/project/CProject.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanWall.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A component whose bounds start at a given left edge (drawing units), one unit wide.
class BoxComponent : public CComponent {
public:
    BoxComponent(CProject* project, double left) : CComponent(project), m_Left(left) {}
    void GetBounds(CRectD& out) const override { out = CRectD(m_Left, 0.0, m_Left + 1.0, 1.0); }
    double m_Left;
};

// A project without a document (nothing is recorded for undo), and helpers that list objects.
class LookupTest : public ::testing::Test {
protected:
    CComponent* AddComponent(CComponent* host = nullptr, BYTE kind = 0)
    {
        auto* component = host ? new CComponent(&m_Project, host, kind) : new CComponent(&m_Project);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    BoxComponent* AddBox(double left)
    {
        auto* component = new BoxComponent(&m_Project, left);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    CConnector* AddConnector(CComponent* start, int startPort, CComponent* end, int endPort)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(start, startPort, end, endPort);
        m_Project.InsertConnector(connector);
        return connector;
    }
    void Contain(CProjectDispObj* container, CProjectDispObj* contained)
    {
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, contained));
    }

    CProject m_Project;
};

using ProjectTestKit::Elements;

TEST_F(LookupTest, AnObjectWithoutAPhysicalConnectionHasNoContainer)
{
    CComponent* coil = AddComponent();
    EXPECT_EQ(nullptr, m_Project.FindContainer(coil, false));
    EXPECT_EQ(nullptr, m_Project.FindContainerComponent(coil, false));
    EXPECT_EQ(nullptr, m_Project.FindOutermostContainer(coil, false));
    EXPECT_EQ(nullptr, m_Project.FindContainer(nullptr, false));
}

TEST_F(LookupTest, ContainersNestAndTheOutermostIsFoundByWalkingUp)
{
    CComponent* handler = AddComponent();
    CComponent* section = AddComponent();
    CComponent* coil = AddComponent();
    Contain(handler, section);
    Contain(section, coil);
    EXPECT_EQ(section, m_Project.FindContainerComponent(coil, true));
    EXPECT_EQ(handler, m_Project.FindContainerComponent(section, true));
    EXPECT_EQ(handler, m_Project.FindOutermostContainer(coil, true));
    EXPECT_EQ(handler, m_Project.FindOutermostContainer(section, true));
    EXPECT_EQ(nullptr, m_Project.FindOutermostContainer(handler, true));

    CProjectDispObjArray held;
    m_Project.GetContainedObjects(held, handler);
    EXPECT_EQ(std::vector<CProjectDispObj*>({section}), Elements<CProjectDispObj>(held));
}

TEST_F(LookupTest, TheFirstConnectionHoldingAnObjectNamesItsContainer)
{
    CComponent* first = AddComponent();
    CComponent* second = AddComponent();
    CComponent* device = AddComponent();
    Contain(second, device);
    Contain(first, device);
    EXPECT_EQ(second, m_Project.FindContainer(device, false));
}

TEST_F(LookupTest, AContainerPlacedInAFloorPlanDetailCountsOnlyWithoutTheRule)
{
    auto* detail = new CFloorPlanDetail(&m_Project, 0, 10.0, 10.0);
    m_Project.InsertComponent(detail, nullptr);
    CComponent* room = AddComponent(detail, 13);
    CComponent* device = AddComponent();
    Contain(room, device);
    EXPECT_EQ(room, m_Project.FindContainer(device, false));
    EXPECT_EQ(nullptr, m_Project.FindContainer(device, true));
    EXPECT_EQ(nullptr, m_Project.FindContainerComponent(device, true));
    EXPECT_EQ(room, m_Project.FindOutermostContainer(device, false));
    EXPECT_EQ(nullptr, m_Project.FindOutermostContainer(device, true));
}

TEST_F(LookupTest, FloorPlanDetailHostNeedsKind13AndADetailAsHost)
{
    auto* detail = new CFloorPlanDetail(&m_Project, 0, 10.0, 10.0);
    m_Project.InsertComponent(detail, nullptr);
    CComponent* plain = AddComponent();
    CComponent* placed = AddComponent(detail, 13);
    CComponent* otherKind = AddComponent(detail, 12);
    CComponent* onPlainHost = AddComponent(plain, 13);
    EXPECT_EQ(detail, m_Project.GetFloorPlanDetailHost(placed));
    EXPECT_EQ(nullptr, m_Project.GetFloorPlanDetailHost(otherKind));
    EXPECT_EQ(nullptr, m_Project.GetFloorPlanDetailHost(onPlainHost));
    EXPECT_EQ(nullptr, m_Project.GetFloorPlanDetailHost(plain));
    EXPECT_EQ(nullptr, m_Project.GetFloorPlanDetailHost(nullptr));
}

TEST_F(LookupTest, SortedContentsTakeEveryLevelOrderedByLeftEdge)
{
    BoxComponent* handler = AddBox(0.0);
    BoxComponent* right = AddBox(10.0);
    BoxComponent* left = AddBox(2.0);
    BoxComponent* coil = AddBox(5.0);
    Contain(handler, right);
    Contain(handler, left);
    Contain(right, coil);

    CComponentArray direct;
    m_Project.GetContainedComponentsSorted(direct, handler, false);
    EXPECT_EQ(std::vector<CProjectDispObj*>({left, right}), Elements<CProjectDispObj>(direct));

    // The coil in the right section comes in with the sections: 2, 5, 10.
    CComponentArray all;
    m_Project.GetContainedComponentsSorted(all, handler, true);
    EXPECT_EQ(std::vector<CProjectDispObj*>({left, coil, right}), Elements<CProjectDispObj>(all));

    // What the array held before takes part in the sort (and in the deeper levels).
    CComponentArray withEarlier;
    withEarlier.Add(right);
    m_Project.GetContainedComponentsSorted(withEarlier, handler, false);
    // [right 10, left 2, right 10] sorted: 2, 10, 10.
    EXPECT_EQ(std::vector<CProjectDispObj*>({left, right, right}), Elements<CProjectDispObj>(withEarlier));
}

TEST_F(LookupTest, EqualLeftEdgesKeepTheirOrder)
{
    BoxComponent* handler = AddBox(0.0);
    BoxComponent* a = AddBox(5.0);
    BoxComponent* b = AddBox(5.0);
    BoxComponent* c = AddBox(1.0);
    Contain(handler, a);
    Contain(handler, b);
    Contain(handler, c);
    CComponentArray out;
    m_Project.GetContainedComponentsSorted(out, handler, false);
    // [a5, b5, c1] by left edge: c (1), then a and b (5) in the order they came.
    EXPECT_EQ(std::vector<CProjectDispObj*>({c, a, b}), Elements<CProjectDispObj>(out));
}

TEST_F(LookupTest, TheFirstAccessoryOfAKindInListOrder)
{
    CComponent* host = AddComponent();
    CComponent* other = AddComponent(host, 4);
    CComponent* first = AddComponent(host, 5);
    CComponent* second = AddComponent(host, 5);
    int index = -1;
    EXPECT_EQ(first, m_Project.FindAccessoryComponent(host, 5, index));
    EXPECT_EQ(2, index);
    EXPECT_EQ(other, m_Project.FindAccessoryComponent(host, 4));
    // None: null and the list length.
    EXPECT_EQ(nullptr, m_Project.FindAccessoryComponent(host, 6, index));
    EXPECT_EQ(4, index);
    // Moving the second in front of the first makes it the first met.
    m_Project.RemoveComponentAt(3);
    m_Project.InsertComponentAt(second, 1);
    EXPECT_EQ(second, m_Project.FindAccessoryComponent(host, 5, index));
    EXPECT_EQ(1, index);

    CComponentArray attached;
    m_Project.GetAttachedComponents(attached, host);
    EXPECT_EQ(std::vector<CProjectDispObj*>({second, other, first}), Elements<CProjectDispObj>(attached));
}

TEST_F(LookupTest, APortIsFoundOnTheComponentOrItsFirstAccessoryShowingIt)
{
    CComponent* host = AddComponent();
    CComponent* a = AddComponent(host, 1);
    CComponent* b = AddComponent(host, 2);
    // Active ports are set by hand: no symbol is needed.
    for (CComponent* c : {host, a, b}) {
        c->m_bRebuildNeeded = false;
        c->m_ActivePortArray.RemoveAll();
    }
    host->m_ActivePortArray.Add(0);
    a->m_ActivePortArray.Add(3);
    b->m_ActivePortArray.Add(3);
    b->m_ActivePortArray.Add(4);
    EXPECT_EQ(host, m_Project.FindComponentWithPortId(host, 0));
    EXPECT_EQ(a, m_Project.FindComponentWithPortId(host, 3));
    EXPECT_EQ(b, m_Project.FindComponentWithPortId(host, 4));
    EXPECT_EQ(nullptr, m_Project.FindComponentWithPortId(host, 5));
}

TEST_F(LookupTest, ConnectorsAtAPort)
{
    CComponent* tee = AddComponent();
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* first = AddConnector(tee, 0, a, 0);
    CConnector* second = AddConnector(b, 1, tee, 0);
    CConnector* single = AddConnector(tee, 2, b, 0);

    CConnectorArray out;
    out.Add(single); // emptied first
    m_Project.GetConnectorsAtPort(out, tee, 0);
    EXPECT_EQ(std::vector<CProjectDispObj*>({first, second}), Elements<CProjectDispObj>(out));
    EXPECT_TRUE(m_Project.HasConnectorAtPort(tee, 0));
    // Two at the port: no single connector.
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(tee, 0));
    EXPECT_EQ(single, m_Project.FindConnectorAtPort(tee, 2));
    EXPECT_FALSE(m_Project.HasConnectorAtPort(tee, 1));
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(tee, 1));

    // Port -1 finds nothing, even though connectors are attached to the component.
    m_Project.GetConnectorsAtPort(out, tee, -1);
    EXPECT_EQ(0, out.GetSize());
    EXPECT_FALSE(m_Project.HasConnectorAtPort(tee, -1));
    m_Project.GetConnectorsAtPort(out, nullptr, 0);
    EXPECT_EQ(0, out.GetSize());

    // The object model's variant appends.
    CProjectDispObjArray appended;
    appended.Add(single);
    m_Project.GetConnectorsAtPort(appended, tee, 2);
    EXPECT_EQ(std::vector<CProjectDispObj*>({single, single}), Elements<CProjectDispObj>(appended));
}

TEST_F(LookupTest, AConnectorEndMovedInPlaceIsFoundAtItsNewPort)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CComponent* c = AddComponent();
    CConnector* pipe = AddConnector(a, 0, b, 0);
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(b, 0));
    // The object model moves the end as an edit does: its undo state first, then the change.
    m_Project.AddConnectorModifyUndo(pipe);
    pipe->SetEnds(a, 0, c, 1);
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(b, 0));
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(c, 1));
    // A change with no record and no modified mark: the setters tell the project themselves,
    // after more than the 32 recorded objects the index looks at again on its own.
    for (int i = 0; i < 40; ++i)
        m_Project.AddComponentModifyUndo(AddComponent());
    pipe->SetEnds(b, 2, c, 1);
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(b, 2));
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(a, 0));
    CConnector* other = AddConnector(a, 4, c, 4);
    other->SetLinkedConnector(pipe);
    pipe->SetStart(a, 3, false);
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(a, 3));
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(b, 2));
    // A component attached to a host is listed among the host's accessories at once.
    CComponent* accessory = AddComponent();
    CComponentArray attached;
    accessory->AttachToHost(a);
    m_Project.GetAttachedComponents(attached, a);
    ASSERT_EQ(1, attached.GetSize());
    EXPECT_EQ(accessory, attached[0]);
    accessory->AttachToHost(nullptr);
    attached.RemoveAll();
    m_Project.GetAttachedComponents(attached, a);
    EXPECT_EQ(0, attached.GetSize());
}

TEST_F(LookupTest, APointFindsTheLastConnectorTouchingItButNeverTheOneToSkip)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* lower = AddConnector(a, 0, b, 0);
    CConnector* upper = AddConnector(a, 1, b, 1);
    for (CConnector* c : {lower, upper}) {
        c->m_Route.Add(CPointD(0.0, 0.0));
        c->m_Route.Add(CPointD(10.0, 0.0));
    }
    EXPECT_EQ(upper, m_Project.FindConnectorAtPoint(CPointD(5.0, 0.0), nullptr));
    EXPECT_EQ(lower, m_Project.FindConnectorAtPoint(CPointD(5.0, 0.0), upper));
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPoint(CPointD(5.0, 5.0), nullptr));
    upper->m_Route.RemoveAll();
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPoint(CPointD(5.0, 0.0), lower));
}

TEST_F(LookupTest, ContainsComponentOnlyForTheComponentList)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* pipe = AddConnector(a, 0, b, 0);
    EXPECT_TRUE(m_Project.ContainsComponent(a));
    EXPECT_FALSE(m_Project.ContainsComponent(pipe));
    EXPECT_FALSE(m_Project.ContainsComponent(nullptr));
    CComponent outside(&m_Project);
    EXPECT_FALSE(m_Project.ContainsComponent(&outside));
}

TEST_F(LookupTest, AttachedAnnotationsInListOrder)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* pipe = AddConnector(a, 0, b, 0);
    CConnector* other = AddConnector(a, 1, b, 1);
    auto* first = new CAnnotationConnector(&m_Project);
    first->m_pOwner = pipe;
    auto* elsewhere = new CAnnotationConnector(&m_Project);
    elsewhere->m_pOwner = other;
    auto* second = new CAnnotationFloorPlanObj(&m_Project);
    second->m_pOwner = pipe;
    m_Project.InsertAnnotation(first);
    m_Project.InsertAnnotation(elsewhere);
    m_Project.InsertAnnotation(second);
    CAnnotationArray out;
    m_Project.GetAttachedAnnotations(pipe, out);
    EXPECT_EQ(std::vector<CProjectDispObj*>({first, second}), Elements<CProjectDispObj>(out));
}

} // namespace

TEST_F(LookupTest, AFloorPlanContainerIsFoundOnlyWhenItIsAFloorPlanObject)
{
    auto* wall = new CFloorPlanWall(&m_Project);
    m_Project.InsertFloorPlanWall(wall, nullptr);
    CComponent* box = AddComponent();
    CComponent* inWall = AddComponent();
    CComponent* inBox = AddComponent();
    Contain(wall, inWall);
    Contain(box, inBox);
    EXPECT_EQ(wall, m_Project.FindContainerFloorPlanObj(inWall));
    EXPECT_EQ(nullptr, m_Project.FindContainerFloorPlanObj(inBox)); // a component is no floor-plan object
    EXPECT_EQ(nullptr, m_Project.FindContainerFloorPlanObj(box));   // not contained
    EXPECT_EQ(nullptr, m_Project.FindContainerFloorPlanObj(nullptr));
}

TEST_F(LookupTest, APointFindsTheLastWallTouchingItButNeverTheOneToSkip)
{
    // A wall along the x axis from 0 to 10, as the floor plan lays it out.
    class CLineWall : public CFloorPlanWall {
    public:
        using CFloorPlanWall::CFloorPlanWall;
        bool IntersectsRect(const CRectD& r) const override
        {
            return !m_bGone && r.top <= 0.0 && r.bottom >= 0.0 && r.left <= 10.0 && r.right >= 0.0;
        }
        bool m_bGone = false;
    };
    auto* lower = new CLineWall(&m_Project);
    auto* upper = new CLineWall(&m_Project);
    m_Project.InsertFloorPlanWall(lower, nullptr);
    m_Project.InsertFloorPlanWall(upper, nullptr);
    EXPECT_EQ(upper, m_Project.FindFloorPlanWallAtPoint(CPointD(5.0, 0.0), nullptr));
    EXPECT_EQ(lower, m_Project.FindFloorPlanWallAtPoint(CPointD(5.0, 0.0), upper));
    // The square reaches 0.01 right and down from the point: just above the wall it touches.
    EXPECT_EQ(upper, m_Project.FindFloorPlanWallAtPoint(CPointD(5.0, -0.005), nullptr));
    EXPECT_EQ(nullptr, m_Project.FindFloorPlanWallAtPoint(CPointD(5.0, 5.0), nullptr));
    upper->m_bGone = true;
    EXPECT_EQ(nullptr, m_Project.FindFloorPlanWallAtPoint(CPointD(5.0, 0.0), lower));
}
