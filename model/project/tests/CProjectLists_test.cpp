#include "model/project/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CPlenum.h"
#include "model/CProjectShape.h"
#include "model/CRelatedDocument.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// A component that counts the extent updates it is asked for.
class ExtentComponent : public CComponent {
public:
    using CComponent::CComponent;
    void UpdateExtent() override { ++m_ExtentUpdates; }
    int m_ExtentUpdates = 0;
};

// A project without a document: nothing is recorded for undo, so what RemoveObject takes out
// stays the test's. The fixture deletes every object it made that the project does not list at
// the end; the project deletes the rest.
class ListsTest : public ::testing::Test {
protected:
    ~ListsTest() override
    {
        for (CObject* obj : m_Pool) {
            if (!IsListed(obj))
                delete obj;
        }
    }

    template <class T, class... Args> T* Make(Args&&... args)
    {
        T* obj = new T(std::forward<Args>(args)...);
        m_Pool.push_back(obj);
        return obj;
    }
    CComponent* AddComponent(CComponent* host = nullptr, BYTE kind = 0)
    {
        CComponent* component = host ? Make<CComponent>(&m_Project, host, kind) : Make<CComponent>(&m_Project);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    CConnector* AddConnector(CComponent* start, CComponent* end)
    {
        auto* connector = Make<CConnector>(&m_Project);
        connector->SetEnds(start, 0, end, 0);
        m_Project.InsertConnector(connector);
        return connector;
    }
    CPhysicalConnection* Contain(CProjectDispObj* container, CProjectDispObj* contained)
    {
        auto* connection = Make<CPhysicalConnection>(&m_Project, container, contained);
        m_Project.InsertPhysicalConnection(connection);
        return connection;
    }
    bool IsListed(const CObject* obj) const
    {
        for (int list = 0; list < ProjectList::Count; ++list) {
            const CObArray& array = *m_Project.GetListArray(list);
            for (INT_PTR i = 0; i < array.GetSize(); ++i) {
                if (array.GetAt(i) == obj)
                    return true;
            }
        }
        return false;
    }

    std::vector<CObject*> m_Pool;
    CProject m_Project;
};

using ProjectTestKit::Elements;

// ---- Index primitives

TEST_F(ListsTest, PrimitivesRefuseIndexesOutsideTheListAndSecondEntries)
{
    CComponent* a = AddComponent();
    auto* loose = Make<CComponent>(&m_Project);
    EXPECT_THROW(m_Project.InsertComponentAt(loose, 2), CInvalidArgException);
    EXPECT_THROW(m_Project.InsertComponentAt(loose, -1), CInvalidArgException);
    EXPECT_THROW(m_Project.RemoveComponentAt(1), CInvalidArgException);
    EXPECT_THROW(m_Project.RemoveConnectorAt(0), CInvalidArgException);
    EXPECT_THROW(m_Project.RemoveAnnotationAt(-1), CInvalidArgException);
    EXPECT_THROW(m_Project.RemovePhysicalConnectionAt(0), CInvalidArgException);
    // An object already listed (in any list) is not listed again.
    EXPECT_THROW(m_Project.InsertComponentAt(a, 0), CInvalidArgException);
    EXPECT_EQ(std::vector<CObject*>({a}), Elements(m_Project.m_ComponentArray));
    // The list end is a valid place.
    m_Project.InsertComponentAt(loose, 1);
    EXPECT_EQ(std::vector<CObject*>({a, loose}), Elements(m_Project.m_ComponentArray));
}

TEST_F(ListsTest, EveryChangeOfAListMarksTheProjectForTheNextBackup)
{
    CComponent* a = AddComponent();
    EXPECT_EQ(1, m_Project.m_bBackupPending);
    m_Project.m_bBackupPending = 0;
    m_Project.RemoveComponentAt(0);
    EXPECT_EQ(1, m_Project.m_bBackupPending);
    m_Project.m_bBackupPending = 0;
    m_Project.InsertComponentAt(a, 0);
    EXPECT_EQ(1, m_Project.m_bBackupPending);
    m_Project.m_bBackupPending = 0;
    m_Project.SetModified();
    EXPECT_EQ(1, m_Project.m_bBackupPending);
}

// ---- Inserts

TEST_F(ListsTest, AComponentGoesBeforeTheGivenOneOrAtTheEnd)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    auto* c = Make<CComponent>(&m_Project);
    m_Project.InsertComponent(c, b);
    EXPECT_EQ(std::vector<CObject*>({a, c, b}), Elements(m_Project.m_ComponentArray));
    // A component to insert before that is not listed: the end.
    auto* d = Make<CComponent>(&m_Project);
    CComponent outside(&m_Project);
    m_Project.InsertComponent(d, &outside);
    EXPECT_EQ(std::vector<CObject*>({a, c, b, d}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(&m_Project, d->m_pProject);
}

TEST_F(ListsTest, FloorPlanDetailsAndTheComponentsPlacedInThemLeadTheList)
{
    auto* d1 = Make<CFloorPlanDetail>(&m_Project, 0, 10.0, 10.0);
    m_Project.InsertComponent(d1, nullptr);
    CComponent* placed1 = AddComponent(d1, 13);
    CComponent* c1 = AddComponent();
    CComponent* c2 = AddComponent();
    // A new detail goes after the leading details (1 of them), whatever it is inserted before.
    auto* d2 = Make<CFloorPlanDetail>(&m_Project, 0, 10.0, 10.0);
    m_Project.InsertComponent(d2, c2);
    EXPECT_EQ(std::vector<CObject*>({d1, d2, placed1, c1, c2}), Elements(m_Project.m_ComponentArray));
    // A component placed in a detail goes after the whole run of details and placed
    // components ([d1, d2, placed1]), also when asked to go before the first detail.
    auto* placed2 = Make<CComponent>(&m_Project, d2, BYTE{13});
    m_Project.InsertComponent(placed2, d1);
    EXPECT_EQ(std::vector<CObject*>({d1, d2, placed1, placed2, c1, c2}), Elements(m_Project.m_ComponentArray));
    // An ordinary component before a detail stays where it was asked to go.
    auto* c3 = Make<CComponent>(&m_Project);
    m_Project.InsertComponent(c3, d2);
    EXPECT_EQ(c3, m_Project.m_ComponentArray[1]);
}

TEST_F(ListsTest, AConnectorReachedTwiceIsListedOnce)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* pipe = AddConnector(a, b);
    // A copy meets the connector at both of its end components and inserts it each time.
    m_Project.InsertConnector(pipe);
    EXPECT_EQ(std::vector<CObject*>({pipe}), Elements(m_Project.m_ConnectorArray));
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(a, 0));
    // Inserted twice, it would be deleted twice when the project goes (the sanitizers see it).
    m_Project.InsertComponent(a, nullptr);
    EXPECT_EQ(2, m_Project.m_ComponentArray.GetSize());
}

TEST_F(ListsTest, AnAnnotationEqualToAListedOneIsDeletedAndNotListed)
{
    auto* first = Make<CAnnotationProject>(&m_Project);
    first->m_ItemIds.Add(3);
    m_Project.InsertAnnotation(first);
    // Equal: deleted by the project (the sanitizers report a leak otherwise).
    auto* copy = new CAnnotationProject(&m_Project);
    copy->m_ItemIds.Add(3);
    m_Project.InsertAnnotation(copy);
    EXPECT_EQ(std::vector<CObject*>({first}), Elements(m_Project.m_AnnotationArray));
    // Different items: listed.
    auto* other = Make<CAnnotationProject>(&m_Project);
    other->m_ItemIds.Add(4);
    m_Project.InsertAnnotation(other);
    EXPECT_EQ(2, m_Project.m_AnnotationArray.GetSize());

    // Connector annotations: the connector is part of the comparison.
    CComponent* a = AddComponent();
    CConnector* p = AddConnector(a, a);
    CConnector* q = AddConnector(a, a);
    auto* onP = Make<CAnnotationConnector>(&m_Project);
    onP->m_pOwner = p;
    m_Project.InsertAnnotation(onP);
    auto* onQ = Make<CAnnotationConnector>(&m_Project);
    onQ->m_pOwner = q;
    m_Project.InsertAnnotation(onQ);
    auto* againOnP = new CAnnotationConnector(&m_Project);
    againOnP->m_pOwner = p;
    m_Project.InsertAnnotation(againOnP);
    EXPECT_EQ(std::vector<CObject*>({first, other, onP, onQ}), Elements(m_Project.m_AnnotationArray));

    // Component and text annotations are always listed.
    auto* text1 = Make<CAnnotationText>(&m_Project);
    auto* text2 = Make<CAnnotationText>(&m_Project);
    auto* component1 = Make<CAnnotationComponent>(&m_Project);
    auto* component2 = Make<CAnnotationComponent>(&m_Project);
    for (CAnnotation* annotation : std::vector<CAnnotation*>{text1, text2, component1, component2})
        m_Project.InsertAnnotation(annotation);
    EXPECT_EQ(8, m_Project.m_AnnotationArray.GetSize());
    // Listed already: nothing happens (it would otherwise be deleted as its own duplicate).
    m_Project.InsertAnnotation(first);
    EXPECT_EQ(8, m_Project.m_AnnotationArray.GetSize());
}

TEST_F(ListsTest, ABorrowedProjectLeavesADuplicateAnnotationAlone)
{
    m_Project.m_bBorrowedObjects = 1;
    auto* first = Make<CAnnotationProject>(&m_Project);
    m_Project.InsertAnnotation(first);
    auto* copy = Make<CAnnotationProject>(&m_Project); // the other project's; not deleted here
    m_Project.InsertAnnotation(copy);
    EXPECT_EQ(std::vector<CObject*>({first}), Elements(m_Project.m_AnnotationArray));
    m_Project.m_bBorrowedObjects = 0; // the fixture's objects are this project's
}

TEST_F(ListsTest, ABorrowedProjectDeletesADuplicatePhysicalConnection)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    m_Project.m_bBorrowedObjects = 1;
    CPhysicalConnection* first = Contain(a, b);
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(nullptr, a, b)); // deleted by the project
    EXPECT_EQ(std::vector<CObject*>({first}), Elements(m_Project.m_PhysicalConnectionArray));
    EXPECT_EQ(&m_Project, first->m_pProject);
    m_Project.m_bBorrowedObjects = 0;
    // A project that owns its objects lists both.
    Contain(a, b);
    EXPECT_EQ(2, m_Project.m_PhysicalConnectionArray.GetSize());
}

// ---- The remove cascade

TEST_F(ListsTest, AComponentTakesItsAccessoriesConnectorsAndTheirAnnotations)
{
    CComponent* pump = AddComponent();
    CComponent* valve = AddComponent(pump, 2);
    CComponent* gauge = AddComponent(valve, 3);
    CComponent* tank = AddComponent();
    CConnector* pipe = AddConnector(pump, tank);
    CConnector* pipe2 = AddConnector(tank, tank);
    auto* label = Make<CAnnotationConnector>(&m_Project);
    label->m_pOwner = pipe;
    m_Project.InsertAnnotation(label);
    auto* mark = Make<CAnnotationFloorPlanObj>(&m_Project);
    mark->m_pOwner = pump;
    m_Project.InsertAnnotation(mark);
    auto* note = Make<CAnnotationText>(&m_Project);
    m_Project.InsertAnnotation(note);

    EXPECT_TRUE(m_Project.RemoveObject(pump));
    EXPECT_EQ(std::vector<CObject*>({tank}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(std::vector<CObject*>({pipe2}), Elements(m_Project.m_ConnectorArray));
    EXPECT_EQ(std::vector<CObject*>({note}), Elements(m_Project.m_AnnotationArray));
    EXPECT_FALSE(m_Project.ContainsComponent(gauge));
}

TEST_F(ListsTest, AnAccessoryListedBeforeItsHostGoesWithIt)
{
    CComponent* host = AddComponent();
    auto* early = Make<CComponent>(&m_Project, host, BYTE{2});
    m_Project.InsertComponent(early, host); // before its host (as after a renumbering)
    CComponent* late = AddComponent(host, 3);
    CComponent* other = AddComponent();
    EXPECT_TRUE(m_Project.RemoveObject(host));
    EXPECT_EQ(std::vector<CObject*>({other}), Elements(m_Project.m_ComponentArray));
    EXPECT_FALSE(m_Project.ContainsComponent(late));
}

TEST_F(ListsTest, ALinkedCopyGoesWithItsConnector)
{
    CComponent* a = AddComponent();
    CConnector* source = AddConnector(a, a);
    auto* before = Make<CConnector>(&m_Project);
    auto* after = Make<CConnector>(&m_Project);
    before->SetLinkedConnector(source);
    after->SetLinkedConnector(source);
    m_Project.InsertConnectorAt(before, 0);
    m_Project.InsertConnector(after);
    ASSERT_EQ(std::vector<CObject*>({before, source, after}), Elements(m_Project.m_ConnectorArray));
    EXPECT_TRUE(m_Project.RemoveObject(source));
    EXPECT_EQ(0, m_Project.m_ConnectorArray.GetSize());
}

TEST_F(ListsTest, RemovingAContainerRemovesWhatItHolds)
{
    CComponent* handler = AddComponent();
    CComponent* fan = AddComponent();
    CComponent* coil = AddComponent();
    CComponent* damper = AddComponent();
    CComponent* elsewhere = AddComponent();
    CComponent* inside = AddComponent();
    Contain(handler, fan);
    Contain(handler, coil);
    Contain(coil, damper);
    CPhysicalConnection* kept = Contain(elsewhere, inside);
    EXPECT_TRUE(m_Project.RemoveObject(handler));
    EXPECT_EQ(std::vector<CObject*>({elsewhere, inside}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(std::vector<CObject*>({kept}), Elements(m_Project.m_PhysicalConnectionArray));
}

TEST_F(ListsTest, AContainedContainerTakesItsContentsAsWellAsItsOwnConnection)
{
    CComponent* plenum = AddComponent();
    CComponent* handler = AddComponent();
    CComponent* section = AddComponent();
    Contain(handler, section); // made before the handler was put into the plenum
    Contain(plenum, handler);
    EXPECT_TRUE(m_Project.RemoveObject(handler));
    EXPECT_EQ(std::vector<CObject*>({plenum}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(0, m_Project.m_PhysicalConnectionArray.GetSize());
}

TEST_F(ListsTest, TheContainerOfARemovedComponentFitsItsExtentAgain)
{
    auto* space = Make<ExtentComponent>(&m_Project);
    m_Project.InsertComponent(space, nullptr);
    CComponent* unit = AddComponent();
    Contain(space, unit);
    space->m_ExtentUpdates = 0;
    EXPECT_TRUE(m_Project.RemoveObject(unit));
    EXPECT_EQ(1, space->m_ExtentUpdates);
    EXPECT_EQ(0, m_Project.m_PhysicalConnectionArray.GetSize());
    EXPECT_EQ(std::vector<CObject*>({space}), Elements(m_Project.m_ComponentArray));
}

TEST_F(ListsTest, AnObjectInNoListAndReferencedByNothingIsNotRemoved)
{
    CComponent* a = AddComponent();
    CComponent outside(&m_Project);
    m_Project.m_bBackupPending = 0;
    EXPECT_FALSE(m_Project.RemoveObject(&outside));
    EXPECT_FALSE(m_Project.RemoveObject(nullptr));
    EXPECT_EQ(std::vector<CObject*>({a}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(0, m_Project.m_bBackupPending);
    // An unlisted host still takes its listed accessories.
    CComponent* accessory = AddComponent(&outside, 2);
    EXPECT_TRUE(m_Project.RemoveObject(&outside));
    EXPECT_FALSE(m_Project.ContainsComponent(accessory));
}

// ---- Global object index

TEST_F(ListsTest, TheGlobalIndexNumbersTheDisplayListsAsOneSequence)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* p = AddConnector(a, b);
    auto* note = Make<CAnnotationText>(&m_Project);
    m_Project.InsertAnnotation(note);
    CPhysicalConnection* holds = Contain(a, b);

    const std::vector<CProjectDispObj*> order = {a, b, p, note};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i), m_Project.GetObjectIndex(order[i]));
        EXPECT_EQ(order[i], m_Project.GetObjectByIndex(static_cast<int>(i)));
    }
    EXPECT_EQ(nullptr, m_Project.GetObjectByIndex(4)); // the total
    EXPECT_EQ(nullptr, m_Project.GetObjectByIndex(-1));
    EXPECT_EQ(nullptr, m_Project.GetObjectByIndex(-2));
    EXPECT_EQ(-1, m_Project.GetObjectIndex(nullptr));
    CComponent outside(&m_Project);
    EXPECT_EQ(-1, m_Project.GetObjectIndex(&outside));
    (void)holds;
    // Removing the first component moves everything after it down by one.
    m_Project.RemoveComponentAt(0);
    EXPECT_EQ(1, m_Project.GetObjectIndex(p));
    EXPECT_EQ(-1, m_Project.GetObjectIndex(a));
}

// ---- Editing lock and consistency

TEST_F(ListsTest, EditingIsLockedByTheProjectFlag)
{
    EXPECT_TRUE(m_Project.CanEdit());
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    EXPECT_FALSE(m_Project.CanEdit());
}

TEST_F(ListsTest, ConsistentOnlyWithContainersWhereNeededAndConnectorsThatStart)
{
    CComponent* space = AddComponent();
    CComponent* terminal = AddComponent();
    CComponent* free = AddComponent();
    EXPECT_TRUE(m_Project.IsConsistent());
    for (BYTE configuration : {BYTE{1}, BYTE{4}, BYTE{7}}) {
        terminal->m_Configuration = configuration;
        EXPECT_FALSE(m_Project.IsConsistent()) << int(configuration);
    }
    Contain(space, terminal);
    EXPECT_TRUE(m_Project.IsConsistent());

    CConnector* pipe = AddConnector(free, space);
    EXPECT_TRUE(m_Project.IsConsistent());
    pipe->SetEnds(free, -1, space, 0);
    EXPECT_FALSE(m_Project.IsConsistent());
    pipe->SetEnds(nullptr, 0, space, 0);
    EXPECT_FALSE(m_Project.IsConsistent());
    // The finish end may be free.
    pipe->SetEnds(free, 0, nullptr, -1);
    EXPECT_TRUE(m_Project.IsConsistent());
}

// ---- Undo recording (a project with a document records what its list operations do)

// What the items of the undo step recorded last hold: the object and its index, "-" for a
// removal, "+" for an insert, "~" for a modify item (index -1).
struct Recorded {
    char kind;
    const CObject* obj;
    int index;
    bool operator==(const Recorded&) const = default;
};

std::vector<Recorded> LastStep(const CProject& project)
{
    std::vector<Recorded> out;
    if (project.m_CurrentUndoLevel == 0)
        return out;
    const CUndoLevel* level = project.m_UndoLevelArray[project.m_CurrentUndoLevel - 1];
    for (int i = 0; i < level->GetSize(); ++i) {
        const CUndoItem* item = level->GetItem(i);
        if (const auto* change = DYNAMIC_DOWNCAST(CUndoListItem, const_cast<CUndoItem*>(item)))
            out.push_back({change->IsInsert() ? '+' : '-', change->GetObject(), change->GetIndex()});
        else if (const auto* modify = DYNAMIC_DOWNCAST(CUndoObjectItem, const_cast<CUndoItem*>(item)))
            out.push_back({'~', modify->GetObject(), -1});
    }
    return out;
}

void PrintTo(const Recorded& r, std::ostream* os)
{
    *os << r.kind << r.obj << "@" << r.index;
}

// The undo items own what the project lets go of, and the project owns its undo items.
class UndoListsTest : public ::testing::Test {
protected:
    CComponent* AddComponent(CComponent* host = nullptr, BYTE kind = 0)
    {
        auto* component = host ? new CComponent(&m_Project, host, kind) : new CComponent(&m_Project);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    CConnector* AddConnector(CComponent* start, CComponent* end)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(start, 0, end, 0);
        m_Project.InsertConnector(connector);
        return connector;
    }

    // Gives the room the four walls, not yet listed, of the 120 x 120 in square at (x, 0),
    // clockwise from the top.
    void Enclose(CFloorPlanRoom* room, double x)
    {
        CFloorPlanWallArray walls;
        walls.Add(new CFloorPlanWall(&m_Project, CPointD(x, 0.0), CPointD(x + 120.0, 0.0)));
        walls.Add(new CFloorPlanWall(&m_Project, CPointD(x + 120.0, 0.0), CPointD(x + 120.0, 120.0)));
        walls.Add(new CFloorPlanWall(&m_Project, CPointD(x + 120.0, 120.0), CPointD(x, 120.0)));
        walls.Add(new CFloorPlanWall(&m_Project, CPointD(x, 120.0), CPointD(x, 0.0)));
        room->SetWalls(walls);
    }

    CProject m_Project{ProjectTestKit::TestDocument()};
};

TEST_F(UndoListsTest, InsertsRecordTheIndexTheObjectWentTo)
{
    auto* detail = new CFloorPlanDetail(&m_Project, 0, 10.0, 10.0);
    CComponent* a = AddComponent();
    m_Project.RequestNewUndoStep();
    m_Project.InsertComponent(detail, a);
    EXPECT_EQ(std::vector<Recorded>({{'+', detail, 0}}), LastStep(m_Project));
    m_Project.RequestNewUndoStep();
    CConnector* pipe = AddConnector(a, detail);
    auto* label = new CAnnotationConnector(&m_Project);
    label->m_pOwner = pipe;
    m_Project.InsertAnnotation(label);
    auto* holds = new CPhysicalConnection(&m_Project, detail, a);
    m_Project.InsertPhysicalConnection(holds);
    EXPECT_EQ(std::vector<Recorded>({{'+', pipe, 0}, {'+', label, 0}, {'+', holds, 0}}), LastStep(m_Project));
    // Undone, the step takes all three out again; the inserted objects belong to its items.
    m_Project.Undo();
    EXPECT_EQ(0, m_Project.m_ConnectorArray.GetSize());
    EXPECT_EQ(0, m_Project.m_AnnotationArray.GetSize());
    EXPECT_EQ(0, m_Project.m_PhysicalConnectionArray.GetSize());
    m_Project.Redo();
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(a, 0));
}

TEST_F(UndoListsTest, TheCascadeRecordsEachRemovalWithItsIndexAtThatMoment)
{
    CComponent* space = AddComponent();
    CComponent* pump = AddComponent();
    CComponent* valve = AddComponent(pump, 2);
    CComponent* tank = AddComponent();
    CConnector* pipe = AddConnector(pump, tank);
    auto* label = new CAnnotationConnector(&m_Project);
    label->m_pOwner = pipe;
    m_Project.InsertAnnotation(label);
    auto* holds = new CPhysicalConnection(&m_Project, space, pump);
    m_Project.InsertPhysicalConnection(holds);
    const std::vector<CObject*> components = Elements(m_Project.m_ComponentArray);

    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.RemoveObject(pump));
    // Components from the last: the valve (hosted by the pump, index 2) by a nested removal,
    // then the pump itself (1). Connectors: the pipe (0) by a nested removal, which takes its
    // label (0). The physical connection holding the pump: its container's state, then the
    // connection (0).
    EXPECT_EQ(
        std::vector<Recorded>(
            {{'-', valve, 2}, {'-', pump, 1}, {'-', pipe, 0}, {'-', label, 0}, {'~', space, -1}, {'-', holds, 0}}),
        LastStep(m_Project));
    EXPECT_EQ(std::vector<CObject*>({space, tank}), Elements(m_Project.m_ComponentArray));

    // Undo puts every object back where it was; redo takes them out again.
    m_Project.Undo();
    EXPECT_EQ(components, Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(std::vector<CObject*>({pipe}), Elements(m_Project.m_ConnectorArray));
    EXPECT_EQ(std::vector<CObject*>({label}), Elements(m_Project.m_AnnotationArray));
    EXPECT_EQ(std::vector<CObject*>({holds}), Elements(m_Project.m_PhysicalConnectionArray));
    EXPECT_EQ(space, m_Project.FindContainer(pump, true));
    EXPECT_EQ(pipe, m_Project.FindConnectorAtPort(tank, 0));
    m_Project.Redo();
    EXPECT_EQ(std::vector<CObject*>({space, tank}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(nullptr, m_Project.FindConnectorAtPort(tank, 0));
}

TEST_F(UndoListsTest, NothingIsRecordedWhenNothingIsRemovedOrListed)
{
    AddComponent();
    CComponent outside(&m_Project);
    m_Project.RequestNewUndoStep();
    EXPECT_FALSE(m_Project.RemoveObject(&outside));
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    // A duplicate annotation is deleted without a record.
    auto* first = new CAnnotationProject(&m_Project);
    m_Project.InsertAnnotation(first);
    m_Project.RequestNewUndoStep();
    m_Project.InsertAnnotation(new CAnnotationProject(&m_Project));
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_EQ(1, m_Project.m_AnnotationArray.GetSize());
}

// A step that moves the ends of many connectors at once (more than the index watches): undone
// and redone, every connector is found at the port its ends are at.
TEST_F(UndoListsTest, ManyConnectorsMovedInOneStepAreFoundAfterUndoAndRedo)
{
    CComponent* from = AddComponent();
    CComponent* to = AddComponent();
    std::vector<CConnector*> pipes;
    for (int i = 0; i < 40; ++i) {
        CConnector* pipe = AddConnector(from, from);
        pipe->SetEnds(from, i, from, 100 + i);
        m_Project.NoteRelationsChanged(pipe);
        pipes.push_back(pipe);
    }
    m_Project.RequestNewUndoStep();
    for (CConnector* pipe : pipes)
        m_Project.AddConnectorModifyUndo(pipe);
    for (int i = 0; i < 40; ++i) {
        pipes[static_cast<std::size_t>(i)]->SetEnds(to, i, to, 100 + i);
        // More were recorded than stay watched: the command announces its changes.
        m_Project.NoteRelationsChanged(pipes[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(pipes[static_cast<std::size_t>(i)], m_Project.FindConnectorAtPort(to, i)) << i;
        EXPECT_FALSE(m_Project.HasConnectorAtPort(from, i)) << i;
    }
    m_Project.Undo();
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(pipes[static_cast<std::size_t>(i)], m_Project.FindConnectorAtPort(from, 100 + i)) << i;
        EXPECT_FALSE(m_Project.HasConnectorAtPort(to, i)) << i;
    }
    m_Project.Redo();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(pipes[static_cast<std::size_t>(i)], m_Project.FindConnectorAtPort(to, 100 + i)) << i;
}

// The same project built twice, once recording undo and once not: removing the same object
// changes both in the same way.
TEST(UndoSuspended, ListsChangeExactlyAsWithUndoOn)
{
    struct Built {
        std::vector<CComponent*> components;
        std::vector<CConnector*> connectors;
    };
    auto build = [](CProject& project) {
        Built b;
        for (int i = 0; i < 6; ++i) {
            auto* c = i >= 3 ? new CComponent(&project, b.components[static_cast<std::size_t>(i - 3)], BYTE{2})
                             : new CComponent(&project);
            project.InsertComponent(c, i == 5 ? b.components[0] : nullptr);
            b.components.push_back(c);
        }
        for (int i = 0; i < 5; ++i) {
            auto* k = new CConnector(&project);
            k->SetEnds(b.components[static_cast<std::size_t>(i)], 0, b.components[static_cast<std::size_t>(i + 1)], 0);
            project.InsertConnector(k);
            b.connectors.push_back(k);
        }
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, b.components[1], b.components[0]));
        return b;
    };
    auto shape = [](const CProject& project, const Built& b) {
        std::vector<int> out;
        for (CComponent* c : project.m_ComponentArray)
            out.push_back(
                static_cast<int>(std::find(b.components.begin(), b.components.end(), c) - b.components.begin()));
        for (CConnector* k : project.m_ConnectorArray)
            out.push_back(
                100 + static_cast<int>(std::find(b.connectors.begin(), b.connectors.end(), k) - b.connectors.begin()));
        out.push_back(1000 + static_cast<int>(project.m_PhysicalConnectionArray.GetSize()));
        return out;
    };

    CProject recording(ProjectTestKit::TestDocument());
    CProject silent;
    const Built r = build(recording);
    const Built s = build(silent);
    ASSERT_EQ(shape(recording, r), shape(silent, s));
    recording.RequestNewUndoStep();
    EXPECT_TRUE(recording.RemoveObject(r.components[0]));
    std::vector<CObject*> before;
    for (CObject* obj : Elements(silent.m_ComponentArray))
        before.push_back(obj);
    for (CObject* obj : Elements(silent.m_ConnectorArray))
        before.push_back(obj);
    for (CObject* obj : Elements(silent.m_PhysicalConnectionArray))
        before.push_back(obj);
    EXPECT_TRUE(silent.RemoveObject(s.components[0]));
    EXPECT_EQ(shape(recording, r), shape(silent, s));
    EXPECT_FALSE(recording.IsUndoStepEmpty());
    // Without undo the removed objects are the caller's.
    for (CObject* obj : before) {
        const auto in = [obj](const auto& array) { return std::find(array.begin(), array.end(), obj) != array.end(); };
        if (!in(silent.m_ComponentArray) && !in(silent.m_ConnectorArray) && !in(silent.m_PhysicalConnectionArray))
            delete obj;
    }
}

// ---- The other lists: walls, rooms, floor-plan objects, transfer air, shapes, controls
// viewports, linked files and related documents

// What the project lists, list by list in the order of ProjectList, then the records of each
// linked file: compared whole before and after undo and redo.
std::vector<std::vector<const CObject*>> Snapshot(const CProject& project)
{
    std::vector<std::vector<const CObject*>> out;
    for (int list = 0; list < ProjectList::Count; ++list) {
        std::vector<const CObject*> objects;
        for (CObject* obj : Elements(*project.GetListArray(list)))
            objects.push_back(obj);
        out.push_back(objects);
    }
    for (CLinkedFile* file : project.m_LinkedFileArray) {
        std::vector<const CObject*> records;
        for (CObject* obj : Elements(file->m_LinkedDataArray))
            records.push_back(obj);
        out.push_back(records);
    }
    return out;
}

// A container that counts the extent updates it is asked for.
class CountingPlenum : public CPlenum {
public:
    using CPlenum::CPlenum;
    void UpdateExtent() override { ++m_ExtentUpdates; }
    int m_ExtentUpdates = 0;
};

// A project of a document: what a removal takes out belongs to its undo items, so the
// sanitizers see any object lost or deleted twice while steps are undone, redone and dropped.
class CascadeTest : public UndoListsTest {
protected:
    static std::vector<CComponent*> RoomEquipment(const CFloorPlanRoom* room)
    {
        return std::vector<CComponent*>(room->m_EquipmentInRoom.begin(), room->m_EquipmentInRoom.end());
    }
    static std::vector<const CEquipment*> DocumentEquipment(const CRelatedDocument* document)
    {
        return std::vector<const CEquipment*>(document->m_EquipmentArray.begin(), document->m_EquipmentArray.end());
    }
    CFloorPlanWall* AddWall(double x1, double y1, double x2, double y2)
    {
        auto* wall = new CFloorPlanWall(&m_Project, CPointD(x1, y1), CPointD(x2, y2));
        m_Project.InsertFloorPlanWall(wall, nullptr);
        return wall;
    }
    // A room inside the closed loop of the given walls (listed in chain order): undo and redo
    // recalculate, which keeps a room only where its walls close.
    CFloorPlanRoom* AddRoom(const std::vector<CFloorPlanWall*>& walls)
    {
        auto* room = new CFloorPlanRoom(&m_Project);
        CFloorPlanWallArray list;
        for (CFloorPlanWall* wall : walls)
            list.Add(wall);
        room->SetWalls(list);
        m_Project.InsertFloorPlanRoom(room, nullptr);
        return room;
    }
    CTransferAir* AddTransferAir(CSpace* from, CSpace* to)
    {
        auto* transferAir = new CTransferAir(&m_Project);
        transferAir->m_pFromSpace = from;
        transferAir->m_pToSpace = to;
        m_Project.InsertTransferAirAt(transferAir, static_cast<int>(m_Project.m_TransferAirArray.GetSize()));
        return transferAir;
    }
    CLinkedData* AddRecord(CLinkedFile* file, CComponent* component)
    {
        auto* record = new CLinkedData;
        record->m_Component = component;
        m_Project.InsertLinkedData(record, file);
        return record;
    }
    // Removes obj in a step of its own and checks that undo and redo give back the lists exactly.
    // With recalculate the step also holds the calculation that follows the removal, as after
    // a command.
    void RemoveUndoRedo(CProjectDispObj* obj, bool recalculate = false)
    {
        const auto before = Snapshot(m_Project);
        m_Project.RequestNewUndoStep();
        ASSERT_TRUE(m_Project.RemoveObject(obj));
        m_Recorded = LastStep(m_Project);
        if (recalculate)
            m_Project.Calculate(false);
        const auto after = Snapshot(m_Project);
        m_Project.Undo();
        EXPECT_EQ(before, Snapshot(m_Project)) << "undone";
        m_Project.Redo();
        EXPECT_EQ(after, Snapshot(m_Project)) << "redone";
    }

    std::vector<Recorded> m_Recorded; // the items of the last RemoveUndoRedo
};

TEST_F(CascadeTest, RemovingAWallRemovesEveryRoomThatListsItWithWhatTheyHold)
{
    // Three rooms of 120 x 120 in in a row and a fourth below the first (floor-plan inches,
    // y down); the long walls are split where the others meet them:
    //
    //   (0,0) +----+----+----+ (360,0)
    //         | r0 w1 r1 w2 r2 |
    //         +-w0-+----+----+ (360,120)
    //         | r3 |
    //         +----+ (120,240)
    CFloorPlanWall* top0 = AddWall(0, 0, 120, 0);
    CFloorPlanWall* top1 = AddWall(120, 0, 240, 0);
    CFloorPlanWall* top2 = AddWall(240, 0, 360, 0);
    CFloorPlanWall* right = AddWall(360, 0, 360, 120);
    CFloorPlanWall* bottom2 = AddWall(360, 120, 240, 120);
    CFloorPlanWall* bottom1 = AddWall(240, 120, 120, 120);
    CFloorPlanWall* w0 = AddWall(120, 120, 0, 120);
    CFloorPlanWall* left0 = AddWall(0, 120, 0, 0);
    CFloorPlanWall* w1 = AddWall(120, 0, 120, 120);
    CFloorPlanWall* w2 = AddWall(240, 0, 240, 120);
    CFloorPlanWall* right3 = AddWall(120, 120, 120, 240);
    CFloorPlanWall* bottom3 = AddWall(120, 240, 0, 240);
    CFloorPlanWall* left3 = AddWall(0, 240, 0, 120);
    CFloorPlanRoom* r0 = AddRoom({top0, w1, w0, left0});
    CFloorPlanRoom* r1 = AddRoom({top1, w2, bottom1, w1});
    CFloorPlanRoom* r2 = AddRoom({top2, right, bottom2, w2});
    CFloorPlanRoom* r3 = AddRoom({w0, right3, bottom3, left3});
    auto* label = new CAnnotationFloorPlanObj(&m_Project);
    label->m_pOwner = r0;
    m_Project.InsertAnnotation(label);
    auto* door = new CFloorPlanObj(&m_Project);
    m_Project.InsertFloorPlanObj(door, nullptr);
    auto* inWall = new CPhysicalConnection(&m_Project, w0, door);
    m_Project.InsertPhysicalConnection(inWall);

    // Without w0 the walls of r0 and r3 close one room of 120 x 240 in, which the calculation
    // that follows the removal in the same step adds.
    RemoveUndoRedo(w0, true);
    // The wall (6); the rooms from the last: r3 (3), r2 and r1 do not list it, r0 (0) with its
    // label (0); then the door the wall holds (0) with its connection (0). A wall is no
    // component: no modify item for it.
    EXPECT_EQ(std::vector<Recorded>(
                  {{'-', w0, 6}, {'-', r3, 3}, {'-', r0, 0}, {'-', label, 0}, {'-', door, 0}, {'-', inWall, 0}}),
              m_Recorded);
    EXPECT_EQ(std::vector<CObject*>({top0, top1, top2, right, bottom2, bottom1, left0, w1, w2, right3, bottom3, left3}),
              Elements(m_Project.m_FloorPlanWallArray));
    ASSERT_EQ(3, m_Project.m_FloorPlanRoomArray.GetSize());
    const CFloorPlanRoom* merged = m_Project.m_FloorPlanRoomArray[0];
    EXPECT_EQ(std::vector<CObject*>({r1, r2}),
              std::vector<CObject*>(m_Project.m_FloorPlanRoomArray.begin() + 1, m_Project.m_FloorPlanRoomArray.end()));
    EXPECT_TRUE(merged != r0 && merged != r3);
    EXPECT_DOUBLE_EQ(200.0, merged->GetArea()); // 120 x 240 in = 200 ft²
    EXPECT_EQ(0, m_Project.m_FloorPlanObjArray.GetSize());
    // The new room's own label only.
    ASSERT_EQ(1, m_Project.m_AnnotationArray.GetSize());
    EXPECT_NE(label, m_Project.m_AnnotationArray[0]);
    EXPECT_EQ(0, m_Project.m_PhysicalConnectionArray.GetSize());
}

TEST_F(CascadeTest, AComponentLeavesTheRoomsTransferAirAndDocumentsThatNameIt)
{
    auto* other = new CSpace(&m_Project);
    auto* space = new CSpace(&m_Project);
    m_Project.InsertComponent(other, nullptr);
    m_Project.InsertComponent(space, nullptr);
    CTransferAir* t0 = AddTransferAir(space, other);
    CTransferAir* t1 = AddTransferAir(other, nullptr);
    CTransferAir* t2 = AddTransferAir(nullptr, space);
    CTransferAir* t3 = AddTransferAir(other, other);
    // An end changed after the record was listed, announced as the project asks.
    t1->m_pToSpace = space;
    m_Project.NoteRelationsChanged(t1);
    // Two rooms of 120 x 120 in side by side, 120 in apart.
    CFloorPlanRoom* r0 =
        AddRoom({AddWall(0, 0, 120, 0), AddWall(120, 0, 120, 120), AddWall(120, 120, 0, 120), AddWall(0, 120, 0, 0)});
    CFloorPlanRoom* r1 = AddRoom(
        {AddWall(240, 0, 360, 0), AddWall(360, 0, 360, 120), AddWall(360, 120, 240, 120), AddWall(240, 120, 240, 0)});
    r0->m_EquipmentInRoom.Add(space);
    r0->m_EquipmentInRoom.Add(other);
    r1->m_EquipmentInRoom.Add(other);
    std::vector<CRelatedDocument*> documents;
    for (int i = 0; i < 3; ++i) {
        documents.push_back(new CRelatedDocument);
        m_Project.m_RelatedDocumentArray.Add(documents.back());
    }
    for (auto [index, equipment] :
         std::vector<std::pair<int, CEquipment*>>{{0, space}, {1, other}, {2, space}, {2, other}, {2, space}})
        documents[index]->m_EquipmentArray.Add(equipment);

    RemoveUndoRedo(space);
    // The space (1); the transfer air from the last: t3 joins only the other space, then t2 (2),
    // t1 (1), t0 (0). The rooms and documents record nothing.
    EXPECT_EQ(std::vector<Recorded>({{'-', space, 1}, {'-', t2, 2}, {'-', t1, 1}, {'-', t0, 0}}), m_Recorded);
    EXPECT_EQ(std::vector<CObject*>({t3}), Elements(m_Project.m_TransferAirArray));
    EXPECT_EQ(std::vector<CComponent*>({other}), RoomEquipment(r0));
    EXPECT_EQ(std::vector<CComponent*>({other}), RoomEquipment(r1));
    // Every entry of the space is gone from every document, and undo does not bring them back.
    EXPECT_TRUE(DocumentEquipment(documents[0]).empty());
    EXPECT_EQ(std::vector<const CEquipment*>({other}), DocumentEquipment(documents[1]));
    EXPECT_EQ(std::vector<const CEquipment*>({other}), DocumentEquipment(documents[2]));

    // Named only by a room (not listed): dropped from it, reported as a change, nothing recorded.
    CComponent outside(&m_Project);
    r1->m_EquipmentInRoom.Add(&outside);
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.RemoveObject(&outside));
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_EQ(std::vector<CComponent*>({other}), RoomEquipment(r1));
}

TEST_F(CascadeTest, APlenumLeftEmptyGoesInTheSameStepAnyOtherContainerIsRefitted)
{
    struct Case {
        const char* name;
        bool plenum;        // the container is a plenum (else a plain component)
        bool secondContent; // it holds a second component that stays
        bool containerGoes; // expected: the container leaves the project
        int extentUpdates;  // expected: extent updates of the container
    };
    const Case cases[] = {
        // Its only content gone, the plenum goes too (no refit: it is out of the project).
        {"plenum emptied", true, false, true, 0},
        {"plenum still holding one", true, true, false, 1},
        {"other container emptied", false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPlenum* plenum = c.plenum ? new CountingPlenum(&m_Project) : nullptr;
        auto* plain = c.plenum ? nullptr : new ExtentComponent(&m_Project);
        CComponent* container = plenum ? static_cast<CComponent*>(plenum) : plain;
        m_Project.InsertComponent(container, nullptr);
        CComponent* unit = AddComponent();
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, unit));
        if (c.secondContent)
            m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, AddComponent()));
        int& updates = plenum ? plenum->m_ExtentUpdates : plain->m_ExtentUpdates;
        updates = 0;

        m_Project.RequestNewUndoStep();
        ASSERT_TRUE(m_Project.RemoveObject(unit));
        EXPECT_EQ(c.containerGoes, !m_Project.ContainsComponent(container));
        EXPECT_EQ(c.extentUpdates, updates);
        // One step: undone, the unit is back in its container.
        m_Project.Undo();
        EXPECT_TRUE(m_Project.ContainsComponent(container));
        EXPECT_EQ(container, m_Project.FindContainer(unit, true));
        m_Project.Redo();
        EXPECT_EQ(c.containerGoes, !m_Project.ContainsComponent(container));
        EXPECT_FALSE(m_Project.ContainsComponent(unit));
    }
}

TEST_F(CascadeTest, APlenumEmptiedByANestedRemovalGoesWithTheOutermostOne)
{
    auto* plenum = new CountingPlenum(&m_Project);
    m_Project.InsertComponent(plenum, nullptr);
    CComponent* handler = AddComponent();
    CComponent* section = AddComponent();
    auto* inPlenum = new CPhysicalConnection(&m_Project, plenum, handler);
    auto* inHandler = new CPhysicalConnection(&m_Project, handler, section);
    m_Project.InsertPhysicalConnection(inPlenum);
    m_Project.InsertPhysicalConnection(inHandler);

    RemoveUndoRedo(handler);
    // [plenum, handler, section], connections [inPlenum, inHandler]. The handler (1); the
    // connections from the last: inHandler holds the section, which goes (1, of [plenum,
    // section]) with its connection (1, after its container's state); the scan starts again:
    // inPlenum (0, after the plenum's state). Back at the outermost call the plenum is empty and
    // goes (0). (A nested removal leaves its container, here the handler, to be refitted.)
    EXPECT_EQ(std::vector<Recorded>({{'-', handler, 1},
                                     {'-', section, 1},
                                     {'~', handler, -1},
                                     {'-', inHandler, 1},
                                     {'~', plenum, -1},
                                     {'-', inPlenum, 0},
                                     {'-', plenum, 0}}),
              m_Recorded);
    EXPECT_EQ(0, m_Project.m_ComponentArray.GetSize());
}

TEST_F(CascadeTest, AComponentTakesItsLinkedRecordsAndEveryLinkedFileLeftEmpty)
{
    CComponent* pump = AddComponent();
    CComponent* other = AddComponent();
    std::vector<CLinkedFile*> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(new CLinkedFile);
        m_Project.InsertLinkedFile(files.back());
    }
    CLinkedData* a = AddRecord(files[0], pump);
    CLinkedData* b = AddRecord(files[2], other);
    CLinkedData* c = AddRecord(files[2], pump);
    CLinkedData* d = AddRecord(files[3], pump);
    CLinkedData* e = AddRecord(files[3], pump); // a second record of the component in one file
    (void)b;

    RemoveUndoRedo(pump);
    // The pump (0). The files from the last: file 3 loses e (1) and d (0) and goes (3); file 2
    // loses c (1) and keeps b; file 1 was empty and goes (1); file 0 loses a (0) and goes (0).
    EXPECT_EQ(std::vector<Recorded>({{'-', pump, 0},
                                     {'-', e, 1},
                                     {'-', d, 0},
                                     {'-', files[3], 3},
                                     {'-', c, 1},
                                     {'-', files[1], 1},
                                     {'-', a, 0},
                                     {'-', files[0], 0}}),
              m_Recorded);
    // The records' items hold the position of their file.
    const CUndoLevel* level = m_Project.m_UndoLevelArray[m_Project.m_CurrentUndoLevel - 1];
    std::vector<int> fileIndexes;
    for (int i = 0; i < level->GetSize(); ++i) {
        if (const auto* item = dynamic_cast<const CUndoLinkedDataRemove*>(level->GetItem(i)))
            fileIndexes.push_back(item->GetFileIndex());
    }
    EXPECT_EQ(std::vector<int>({3, 3, 2, 0}), fileIndexes);
    EXPECT_EQ(std::vector<CObject*>({files[2]}), Elements(m_Project.m_LinkedFileArray));
    EXPECT_EQ(std::vector<CObject*>({b}), Elements(files[2]->m_LinkedDataArray));

    // A linked file emptied by hand goes with the next component removed, recorded, though it
    // does not make the removal a change of its own.
    m_Project.RemoveLinkedDataAt(0, 0);
    delete b;
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.RemoveObject(other));
    EXPECT_EQ(0, m_Project.m_LinkedFileArray.GetSize());
    EXPECT_EQ(std::vector<Recorded>({{'-', other, 0}, {'-', files[2], 0}}), LastStep(m_Project));
}

// A viewport pair: the destination shows mirrors m1 and m2 of the schematic and a mirror
// connector k between them; x is a component outside the pair.
TEST_F(CascadeTest, AViewportPairGoesTogetherTheDestinationsMirrorsFirst)
{
    struct Case {
        const char* name;
        bool destinationFirst;  // the destination is listed before its source
        bool removeDestination; // the destination is removed (else the source)
        int destinationAt;      // expected recorded positions
        int sourceAt;
    };
    // [source, destination]: the destination goes from 1, the source from 0. [destination,
    // source]: the destination from 0, then the source, moved down by one, from 0 too.
    const Case cases[] = {
        {"source removed, listed first", false, false, 1, 0},
        {"source removed, listed second", true, false, 0, 0},
        {"destination removed, listed second", false, true, 1, 0},
        {"destination removed, listed first", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComponent* x = AddComponent();
        CComponent* m1 = AddComponent();
        CComponent* m2 = AddComponent();
        CConnector* k = AddConnector(m1, m2);
        auto* source = new CControlsViewportSource(&m_Project);
        auto* destination = new CControlsViewportDestination(&m_Project);
        destination->m_Source = source;
        source->m_Destination = destination;
        destination->m_MirrorComponents.Add(m1);
        destination->m_MirrorComponents.Add(m2);
        destination->m_MirrorConnectors.Add(k);
        if (c.destinationFirst) {
            m_Project.InsertControlsViewport(destination, nullptr);
            m_Project.InsertControlsViewport(source, nullptr);
        } else {
            m_Project.InsertControlsViewport(source, nullptr);
            m_Project.InsertControlsViewport(destination, nullptr);
        }

        RemoveUndoRedo(c.removeDestination ? static_cast<CProjectDispObj*>(destination) : source);
        // The mirrors from the last: m2 (2) with the connector at it (0), m1 (1); k is gone by
        // then. Then the destination, then the source.
        EXPECT_EQ(std::vector<Recorded>({{'-', m2, 2},
                                         {'-', k, 0},
                                         {'-', m1, 1},
                                         {'-', destination, c.destinationAt},
                                         {'-', source, c.sourceAt}}),
                  m_Recorded);
        EXPECT_EQ(std::vector<CObject*>({x}), Elements(m_Project.m_ComponentArray));
        EXPECT_EQ(0, m_Project.m_ConnectorArray.GetSize());
        EXPECT_EQ(0, m_Project.m_ControlsViewportArray.GetSize());
        // Clear the case away (its objects belong to the undo history).
        m_Project.RemoveObject(x);
        m_Project.ResetUndo();
    }
}

// One insert operation per list, with the same rules: before the given object when that is in
// the same list, else at the end; a listed object is not listed again.
struct InsertCase {
    const char* name;
    int list;
    std::function<CProjectDispObj*(CProject&)> make;
    std::function<void(CProject&, CProjectDispObj*, CProjectDispObj*)> insert;
};

std::vector<InsertCase> InsertCases()
{
    return {
        {"walls", ProjectList::FloorPlanWall, [](CProject& p) -> CProjectDispObj* { return new CFloorPlanWall(&p); },
         [](CProject& p, CProjectDispObj* o, CProjectDispObj* b) {
             p.InsertFloorPlanWall(static_cast<CFloorPlanWall*>(o), static_cast<CFloorPlanWall*>(b));
         }},
        // A room goes in with the walls that close around it, as a user draws them.
        {"rooms", ProjectList::FloorPlanRoom, [](CProject& p) -> CProjectDispObj* { return new CFloorPlanRoom(&p); },
         [](CProject& p, CProjectDispObj* o, CProjectDispObj* b) {
             auto* room = static_cast<CFloorPlanRoom*>(o);
             for (CFloorPlanWall* wall : room->m_WallArray)
                 p.InsertFloorPlanWall(wall, nullptr);
             p.InsertFloorPlanRoom(room, static_cast<CFloorPlanRoom*>(b));
         }},
        {"floor-plan objects", ProjectList::FloorPlanObj,
         [](CProject& p) -> CProjectDispObj* { return new CFloorPlanObj(&p); },
         [](CProject& p, CProjectDispObj* o, CProjectDispObj* b) {
             p.InsertFloorPlanObj(static_cast<CFloorPlanObj*>(o), static_cast<CFloorPlanObj*>(b));
         }},
        {"shapes", ProjectList::ProjectShape, [](CProject& p) -> CProjectDispObj* { return new CProjectShape(&p); },
         [](CProject& p, CProjectDispObj* o, CProjectDispObj* b) {
             p.InsertProjectShape(static_cast<CProjectShape*>(o), static_cast<CProjectShape*>(b));
         }},
        {"controls viewports", ProjectList::ControlsViewport,
         [](CProject& p) -> CProjectDispObj* { return new CControlsViewportSource(&p); },
         [](CProject& p, CProjectDispObj* o, CProjectDispObj* b) {
             p.InsertControlsViewport(static_cast<CControlsViewport*>(o), static_cast<CControlsViewport*>(b));
         }},
    };
}

TEST_F(UndoListsTest, EachListsInsertGoesBeforeTheGivenObjectOrAtTheEndAndRecordsIt)
{
    CProject other;
    for (const InsertCase& c : InsertCases()) {
        SCOPED_TRACE(c.name);
        const CObArray& array = *m_Project.GetListArray(c.list);
        CProjectDispObj* a = c.make(other); // made for another project: the insert adopts it
        CProjectDispObj* b = c.make(m_Project);
        CProjectDispObj* d = c.make(m_Project);
        CProjectDispObj* unlisted = c.make(m_Project);
        // Undo and redo recalculate, which keeps a room only inside a closed loop of walls: each
        // listed room gets a 120 x 120 in rectangle of its own, placed so that the trace meets
        // b's first, then a's, then d's. Its walls join the wall list's end with it.
        std::vector<Recorded> expected;
        int wallAt = static_cast<int>(m_Project.m_FloorPlanWallArray.GetSize());
        const auto recorded = [&](CProjectDispObj* obj, int index) {
            if (c.list == ProjectList::FloorPlanRoom)
                for (CFloorPlanWall* wall : static_cast<CFloorPlanRoom*>(obj)->m_WallArray)
                    expected.push_back({'+', wall, wallAt++});
            expected.push_back({'+', obj, index});
        };
        if (c.list == ProjectList::FloorPlanRoom) {
            Enclose(static_cast<CFloorPlanRoom*>(b), 1000.0);
            Enclose(static_cast<CFloorPlanRoom*>(a), 1240.0);
            Enclose(static_cast<CFloorPlanRoom*>(d), 1480.0);
        }
        recorded(a, 0);
        recorded(b, 0);
        recorded(d, 2);
        m_Project.RequestNewUndoStep();
        c.insert(m_Project, a, nullptr);  // [a]
        c.insert(m_Project, b, a);        // [b, a]
        c.insert(m_Project, d, unlisted); // not listed: the end, [b, a, d]
        c.insert(m_Project, a, nullptr);  // listed already: nothing
        EXPECT_EQ(std::vector<CObject*>({b, a, d}), Elements(array));
        EXPECT_EQ(&m_Project, a->m_pProject);
        EXPECT_EQ(expected, LastStep(m_Project));
        // Undone, the step takes them all out; the items delete them when the step is dropped.
        m_Project.Undo();
        EXPECT_EQ(0, array.GetSize());
        m_Project.Redo();
        EXPECT_EQ(std::vector<CObject*>({b, a, d}), Elements(array));
        delete unlisted;
    }
    // Before a wall that is kept among the other floor-plan objects: not in the wall list, so
    // the end of it, after the three walls and the twelve of the rooms' rectangles.
    auto* looseWall = new CFloorPlanWall(&m_Project);
    m_Project.InsertFloorPlanObj(looseWall, nullptr);
    auto* wall = new CFloorPlanWall(&m_Project);
    m_Project.InsertFloorPlanWall(wall, looseWall);
    EXPECT_EQ(15, m_Project.FindListPosition(wall, ProjectList::FloorPlanWall));
}

TEST_F(ListsTest, ABorrowedProjectDoesNotListAnObjectTwice)
{
    m_Project.m_bBorrowedObjects = 1;
    for (const InsertCase& c : InsertCases()) {
        SCOPED_TRACE(c.name);
        CProjectDispObj* obj = c.make(m_Project);
        m_Pool.push_back(obj);
        c.insert(m_Project, obj, nullptr);
        c.insert(m_Project, obj, nullptr); // a copy meets it again
        EXPECT_EQ(std::vector<CObject*>({obj}), Elements(*m_Project.GetListArray(c.list)));
    }
    auto* file = new CLinkedFile;
    m_Project.InsertLinkedFile(file);
    m_Project.InsertLinkedFile(file);
    EXPECT_EQ(std::vector<CObject*>({file}), Elements(m_Project.m_LinkedFileArray));
    m_Project.m_bBorrowedObjects = 0; // the fixture's objects are this project's
}

TEST_F(UndoListsTest, ALinkedRecordGoesOnlyIntoALinkOfTheProject)
{
    auto* file = new CLinkedFile;
    m_Project.RequestNewUndoStep();
    m_Project.InsertLinkedFile(file);
    auto* first = new CLinkedData;
    auto* second = new CLinkedData;
    m_Project.InsertLinkedData(first, file);
    m_Project.InsertLinkedData(second, file);
    EXPECT_EQ(std::vector<Recorded>({{'+', file, 0}, {'+', first, 0}, {'+', second, 1}}), LastStep(m_Project));
    EXPECT_EQ(std::vector<CObject*>({first, second}), Elements(file->m_LinkedDataArray));
    // A link that is not the project's takes nothing and nothing is recorded.
    CLinkedFile outside;
    auto* record = new CLinkedData;
    m_Project.RequestNewUndoStep();
    m_Project.InsertLinkedData(record, &outside);
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_EQ(0, outside.m_LinkedDataArray.GetSize());
    delete record;
    // Undone, the step takes the records out before the link (the link then owns none of them).
    m_Project.Undo();
    EXPECT_EQ(0, m_Project.m_LinkedFileArray.GetSize());
    EXPECT_EQ(0, file->m_LinkedDataArray.GetSize());
}

// The primitives of every other list refuse places outside it and objects listed already.
TEST_F(ListsTest, TheOtherListsPrimitivesRefuseIndexesOutsideTheList)
{
    auto* wall = Make<CFloorPlanWall>(&m_Project);
    auto* room = Make<CFloorPlanRoom>(&m_Project);
    auto* transferAir = Make<CTransferAir>(&m_Project);
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"transfer air, insert at 1", [&] { m_Project.InsertTransferAirAt(transferAir, 1); }},
        {"transfer air, remove at 0", [&] { m_Project.RemoveTransferAirAt(0); }},
        {"wall, insert at -1", [&] { m_Project.InsertFloorPlanWallAt(wall, -1); }},
        {"wall, remove at 0", [&] { m_Project.RemoveFloorPlanWallAt(0); }},
        {"room, insert null", [&] { m_Project.InsertFloorPlanRoomAt(nullptr, 0); }},
        {"room, remove at 0", [&] { m_Project.RemoveFloorPlanRoomAt(0); }},
        {"floor-plan object, remove at 0", [&] { m_Project.RemoveFloorPlanObjAt(0); }},
        {"shape, remove at 0", [&] { m_Project.RemoveProjectShapeAt(0); }},
        {"viewport, remove at 0", [&] { m_Project.RemoveControlsViewportAt(0); }},
        {"linked file, remove at 0", [&] { m_Project.RemoveLinkedFileAt(0); }},
        {"linked data, no file", [&] { m_Project.RemoveLinkedDataAt(0, 0); }},
        // A wall is a floor-plan object: listed once, in one of the lists.
        {"wall listed twice",
         [&] {
             m_Project.InsertFloorPlanWallAt(wall, 0);
             m_Project.InsertFloorPlanObjAt(wall, 0);
         }},
    };
    for (const auto& [name, call] : refused)
        EXPECT_THROW(call(), CInvalidArgException) << name;
    EXPECT_EQ(std::vector<CObject*>({wall}), Elements(m_Project.m_FloorPlanWallArray));
    EXPECT_EQ(0, m_Project.m_FloorPlanObjArray.GetSize());
    m_Project.InsertFloorPlanRoomAt(room, 0);
    EXPECT_EQ(std::vector<CObject*>({room}), Elements(m_Project.m_FloorPlanRoomArray));
}

TEST_F(ListsTest, TheGlobalIndexCoversEveryDisplayList)
{
    CComponent* component = AddComponent();
    CConnector* connector = AddConnector(component, component);
    auto* transferAir = Make<CTransferAir>(&m_Project);
    m_Project.InsertTransferAirAt(transferAir, 0);
    auto* wall = Make<CFloorPlanWall>(&m_Project);
    m_Project.InsertFloorPlanWall(wall, nullptr);
    auto* room = Make<CFloorPlanRoom>(&m_Project);
    m_Project.InsertFloorPlanRoom(room, nullptr);
    auto* door = Make<CFloorPlanObj>(&m_Project);
    m_Project.InsertFloorPlanObj(door, nullptr);
    // A wall kept among the other floor-plan objects is found there.
    auto* looseWall = Make<CFloorPlanWall>(&m_Project);
    m_Project.InsertFloorPlanObj(looseWall, nullptr);
    auto* note = Make<CAnnotationText>(&m_Project);
    m_Project.InsertAnnotation(note);
    auto* shape = Make<CProjectShape>(&m_Project);
    m_Project.InsertProjectShape(shape, nullptr);
    auto* viewport = Make<CControlsViewportSource>(&m_Project);
    m_Project.InsertControlsViewport(viewport, nullptr);
    auto* file = Make<CLinkedFile>();
    m_Project.InsertLinkedFile(file); // not numbered

    // One sequence: component 0, connector 1, transfer air 2, wall 3, room 4, floor-plan
    // objects 5 and 6, annotation 7, shape 8, viewport 9; 10 is the total.
    const std::vector<CProjectDispObj*> order = {component, connector, transferAir, wall,  room,
                                                 door,      looseWall, note,        shape, viewport};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i), m_Project.GetObjectIndex(order[i])) << i;
        EXPECT_EQ(order[i], m_Project.GetObjectByIndex(static_cast<int>(i))) << i;
    }
    EXPECT_EQ(nullptr, m_Project.GetObjectByIndex(10));
    // Removing the wall moves everything after it down by one.
    EXPECT_TRUE(m_Project.RemoveObject(wall));
    EXPECT_EQ(3, m_Project.GetObjectIndex(room));
    EXPECT_EQ(8, m_Project.GetObjectIndex(viewport));
    EXPECT_EQ(-1, m_Project.GetObjectIndex(wall));
}

// ---- List batches: one step that takes out and puts back many objects writes each list once

// A drawing of six components c0 .. c5 and an accessory a of c2 (listed last), connectors
// k0 .. k4 joining c_i to c_i+1 and k5 joining a to c5, and labels n1 on k1 and n4 on k4.
class BatchTest : public UndoListsTest {
public:
    BatchTest()
    {
        for (int i = 0; i < 6; ++i)
            c.push_back(AddComponent());
        a = AddComponent(c[2], 2);
        for (int i = 0; i < 5; ++i)
            k.push_back(AddConnector(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i) + 1]));
        k.push_back(AddConnector(a, c[5]));
        n1 = Label(k[1]);
        n4 = Label(k[4]);
        m_Project.ResetUndo();
    }
    CAnnotationConnector* Label(CConnector* connector)
    {
        auto* label = new CAnnotationConnector(&m_Project);
        label->m_pOwner = connector;
        m_Project.InsertAnnotation(label);
        return label;
    }
    // The three lists, in order.
    std::vector<std::vector<CObject*>> Lists() const
    {
        return {Elements(m_Project.m_ComponentArray), Elements(m_Project.m_ConnectorArray),
                Elements(m_Project.m_AnnotationArray)};
    }
    // Deletes the objects in order in one step and one batch, as the view's Delete does.
    void DeleteInOneStep(const std::vector<CProjectDispObj*>& objects)
    {
        m_Project.RequestNewUndoStep();
        CProject::CListBatch batch(m_Project);
        for (CProjectDispObj* obj : objects)
            m_Project.RemoveObject(obj);
    }

    std::vector<CComponent*> c;
    CComponent* a = nullptr;
    std::vector<CConnector*> k;
    CAnnotationConnector* n1 = nullptr;
    CAnnotationConnector* n4 = nullptr;
};

TEST_F(BatchTest, ADeletedSelectionLeavesTheRestInOrderAndUndoAndRedoRestoreEveryPosition)
{
    struct Case {
        const char* name;
        std::function<std::vector<CProjectDispObj*>(BatchTest&)> removals;
        std::function<std::vector<std::vector<CObject*>>(BatchTest&)> survivors;
    };
    const std::vector<Case> cases = {
        // c5 takes k5 and k4 with n4; c4 takes k3.
        {"two components from the end",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.c[5], t.c[4]};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{
                 {t.c[0], t.c[1], t.c[2], t.c[3], t.a}, {t.k[0], t.k[1], t.k[2]}, {t.n1}};
         }},
        // The same objects the other way round.
        {"the same two the other way round",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.c[4], t.c[5]};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{
                 {t.c[0], t.c[1], t.c[2], t.c[3], t.a}, {t.k[0], t.k[1], t.k[2]}, {t.n1}};
         }},
        // c2 takes its accessory a (with k5), then k1 with n1 and k2; a is gone already.
        {"a host before its accessory (nested cascade)",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.c[2], t.a};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{
                 {t.c[0], t.c[1], t.c[3], t.c[4], t.c[5]}, {t.k[0], t.k[3], t.k[4]}, {t.n4}};
         }},
        // a takes k5; then c2 takes k1 with n1 and k2.
        {"an accessory before its host",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.a, t.c[2]};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{
                 {t.c[0], t.c[1], t.c[3], t.c[4], t.c[5]}, {t.k[0], t.k[3], t.k[4]}, {t.n4}};
         }},
        // k3; c1 takes k1 with n1 and k0; k4 takes n4; c5 takes k5.
        {"components and connectors interleaved",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.k[3], t.c[1], t.k[4], t.c[5]};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{{t.c[0], t.c[2], t.c[3], t.c[4], t.a}, {t.k[2]}, {}};
         }},
        // A label, then the connector it labels, then a label already gone.
        {"a label, its connector, the other label",
         [](BatchTest& t) {
             return std::vector<CProjectDispObj*>{t.n1, t.k[1], t.n4};
         },
         [](BatchTest& t) {
             return std::vector<std::vector<CObject*>>{
                 {t.c[0], t.c[1], t.c[2], t.c[3], t.c[4], t.c[5], t.a}, {t.k[0], t.k[2], t.k[3], t.k[4], t.k[5]}, {}};
         }},
        // Every component in a scattered order: nothing is left.
        {"everything",
         [](BatchTest& t) { return std::vector<CProjectDispObj*>{t.c[3], t.c[0], t.c[5], t.c[1], t.c[4], t.c[2]}; },
         [](BatchTest&) {
             return std::vector<std::vector<CObject*>>{{}, {}, {}};
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BatchTest& t = *this;
        const auto before = Lists();
        DeleteInOneStep(test.removals(t));
        const auto after = test.survivors(t);
        EXPECT_EQ(after, Lists());
        m_Project.Undo();
        EXPECT_EQ(before, Lists());
        m_Project.Redo();
        EXPECT_EQ(after, Lists());
        m_Project.Undo();
        EXPECT_EQ(before, Lists());
        // The relations are back too: the next case starts from the whole drawing.
        EXPECT_EQ(k[0], m_Project.FindConnectorAtPort(c[0], 0));
        EXPECT_EQ(a, m_Project.FindAccessoryComponent(c[2], 2));
    }
}

TEST_F(BatchTest, EachRemovalInABatchRecordsItsPositionAtThatMoment)
{
    DeleteInOneStep({c[5], c[4]});
    // c5 at 5 of c0..c5 a; its connectors from the last: k5 at 5, then k4 at 4 with n4 at 1
    // (of n1 n4). Then c4 at 4 of c0..c4 a, and k3 at 3 of k0..k3.
    EXPECT_EQ(std::vector<Recorded>(
                  {{'-', c[5], 5}, {'-', k[5], 5}, {'-', k[4], 4}, {'-', n4, 1}, {'-', c[4], 4}, {'-', k[3], 3}}),
              LastStep(m_Project));
}

TEST_F(BatchTest, InsideABatchTheListsAreReadThroughTheProject)
{
    auto* x = new CComponent(&m_Project);
    {
        CProject::CListBatch batch(m_Project);
        EXPECT_TRUE(m_Project.RemoveObject(c[1]));
        m_Project.InsertComponent(x, c[3]);
        // Components: c0 c2 x c3 c4 c5 a; connectors: k2 k3 k4 k5 (k0 and k1 went with c1).
        EXPECT_EQ(7, m_Project.GetListLength(ProjectList::Component));
        EXPECT_EQ(x, m_Project.GetListedAt(ProjectList::Component, 2));
        EXPECT_EQ(c[3], m_Project.GetListedAt(ProjectList::Component, 3));
        EXPECT_EQ(4, m_Project.GetListLength(ProjectList::Connector));
        // Global index: the 7 components, the 4 connectors, then the label n4 (n1 went with k1).
        EXPECT_EQ(2, m_Project.GetObjectIndex(x));
        EXPECT_EQ(7, m_Project.GetObjectIndex(k[2]));
        EXPECT_EQ(k[5], m_Project.GetObjectByIndex(10));
        EXPECT_EQ(n4, m_Project.GetObjectByIndex(11));
        EXPECT_EQ(nullptr, m_Project.GetObjectByIndex(12));
        // Outside the lists: the invalid-argument exception, nothing changed.
        EXPECT_THROW(m_Project.GetListedAt(ProjectList::Component, 7), CInvalidArgException);
        EXPECT_THROW(m_Project.RemoveComponentAt(7), CInvalidArgException);
        const auto stray = std::make_unique<CComponent>(&m_Project); // refused, so still ours
        EXPECT_THROW(m_Project.InsertComponentAt(stray.get(), 8), CInvalidArgException);
        EXPECT_THROW(m_Project.GetListLength(ProjectList::Count), CInvalidArgException);
        EXPECT_EQ(7, m_Project.GetListLength(ProjectList::Component));
        // A nested batch brings nothing up to date when it closes; a flush does.
        m_Project.BeginListBatch();
        m_Project.EndListBatch();
        m_Project.FlushListBatch();
        EXPECT_EQ(std::vector<CObject*>({c[0], c[2], x, c[3], c[4], c[5], a}), Elements(m_Project.m_ComponentArray));
        EXPECT_TRUE(m_Project.RemoveObject(c[4]));
    }
    EXPECT_EQ(std::vector<CObject*>({c[0], c[2], x, c[3], c[5], a}), Elements(m_Project.m_ComponentArray));
    EXPECT_EQ(std::vector<CObject*>({k[2], k[5]}), Elements(m_Project.m_ConnectorArray));
    EXPECT_EQ(std::vector<CObject*>({}), Elements(m_Project.m_AnnotationArray));
    EXPECT_EQ(3, m_Project.GetObjectIndex(c[3]));
}

// Large enough for a list changed more often than a few times, which is written out whole.
// The expected lists come from a plain model: a component stays unless it was removed, a
// connector unless one of its ends was.
TEST(ListBatch, AHalfOfAProjectDeletedInRandomOrderUndoesAndRedoesExactly)
{
    // A few removals (replayed in place), many (the lists written out), and many in the second
    // half only (written out from the first place changed).
    struct Case {
        int removals;
        int lowest; // the components removed are picked from lowest .. n-1
    };
    for (const Case& test : {Case{5, 0}, Case{150, 0}, Case{100, 180}}) {
        const int removals = test.removals;
        SCOPED_TRACE(removals);
        CProject project(ProjectTestKit::TestDocument());
        constexpr int n = 300;
        std::vector<CComponent*> components;
        std::vector<CConnector*> connectors;
        for (int i = 0; i < n; ++i) {
            components.push_back(new CComponent(&project));
            project.InsertComponent(components.back(), nullptr);
        }
        for (int i = 0; i < n; ++i) {
            auto* connector = new CConnector(&project);
            connector->SetEnds(components[static_cast<std::size_t>(i)], 0,
                               components[static_cast<std::size_t>((i + 1) % n)], 1);
            project.InsertConnector(connector);
            connectors.push_back(connector);
        }
        project.ResetUndo();
        std::vector<int> order;
        for (int i = test.lowest; i < n; ++i)
            order.push_back(i);
        std::mt19937 random(7u);
        std::shuffle(order.begin(), order.end(), random);
        order.resize(static_cast<std::size_t>(removals));

        std::vector<bool> removed(n, false);
        for (int i : order)
            removed[static_cast<std::size_t>(i)] = true;
        std::vector<CObject*> componentsLeft;
        std::vector<CObject*> connectorsLeft;
        for (int i = 0; i < n; ++i) {
            if (!removed[static_cast<std::size_t>(i)])
                componentsLeft.push_back(components[static_cast<std::size_t>(i)]);
            if (!removed[static_cast<std::size_t>(i)] && !removed[static_cast<std::size_t>((i + 1) % n)])
                connectorsLeft.push_back(connectors[static_cast<std::size_t>(i)]);
        }
        const std::vector<CObject*> allComponents(components.begin(), components.end());
        const std::vector<CObject*> allConnectors(connectors.begin(), connectors.end());

        project.RequestNewUndoStep();
        {
            CProject::CListBatch batch(project);
            for (int i : order)
                project.RemoveObject(components[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(componentsLeft, Elements(project.m_ComponentArray));
        EXPECT_EQ(connectorsLeft, Elements(project.m_ConnectorArray));
        for (int round = 0; round < 2; ++round) {
            project.Undo();
            EXPECT_EQ(allComponents, Elements(project.m_ComponentArray));
            EXPECT_EQ(allConnectors, Elements(project.m_ConnectorArray));
            project.Redo();
            EXPECT_EQ(componentsLeft, Elements(project.m_ComponentArray));
            EXPECT_EQ(connectorsLeft, Elements(project.m_ConnectorArray));
        }
        // Every place the index gives is the array's.
        for (std::size_t i = 0; i < componentsLeft.size(); ++i)
            EXPECT_EQ(static_cast<int>(i), project.GetObjectIndex(static_cast<CComponent*>(componentsLeft[i])));
        for (int i : order)
            EXPECT_EQ(-1, project.GetObjectIndex(components[static_cast<std::size_t>(i)]));
    }
}

// Inserts and removals mixed in one step, many of them at the front (which cuts the index's
// blocks): the plain model is a vector changed the same way.
TEST(ListBatch, InsertsAndRemovalsInOneStepRoundTripInOrder)
{
    for (const int changes : {8, 400}) {
        SCOPED_TRACE(changes);
        CProject project(ProjectTestKit::TestDocument());
        std::vector<CObject*> model;
        for (int i = 0; i < 50; ++i) {
            auto* component = new CComponent(&project);
            project.InsertComponent(component, nullptr);
            model.push_back(component);
        }
        project.ResetUndo();
        const std::vector<CObject*> before = model;
        std::mt19937 random(11u);
        project.RequestNewUndoStep();
        {
            CProject::CListBatch batch(project);
            for (int step = 0; step < changes; ++step) {
                const auto at = static_cast<std::size_t>(random() % model.size());
                if (step % 3 == 2) {
                    project.RemoveObject(static_cast<CComponent*>(model[at]));
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                } else {
                    // Before the component at a random place, or at the front every other time.
                    const std::size_t place = step % 2 == 0 ? 0 : at;
                    auto* component = new CComponent(&project);
                    project.InsertComponent(component, static_cast<CComponent*>(model[place]));
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(place), component);
                }
            }
        }
        EXPECT_EQ(model, Elements(project.m_ComponentArray));
        project.Undo();
        EXPECT_EQ(before, Elements(project.m_ComponentArray));
        project.Redo();
        EXPECT_EQ(model, Elements(project.m_ComponentArray));
        for (std::size_t i = 0; i < model.size(); i += 7)
            EXPECT_EQ(static_cast<int>(i), project.GetObjectIndex(static_cast<CComponent*>(model[i])));
    }
}

} // namespace

// A selection deleted as one (RemoveObjects) against the same objects removed one after the
// other in one list batch: the same undo items in the same order, the same lists after it, and
// the same lists after undo and redo. Random selections of a project of every relation the
// cascade follows: connectors at the components and linked to one another, labels on
// connectors, accessories on hosts, closed rooms with their walls, doors held by walls; objects
// also chosen twice, or after the cascade of an earlier one took them.
TEST_F(CascadeTest, ADeletedSelectionRemovesWhatItsObjectsOneByOneRemove)
{
    std::mt19937 random(41u);
    auto pick = [&random](std::size_t size) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, size - 1)(random));
    };
    std::vector<CProjectDispObj*> objects;
    std::vector<CComponent*> components;
    for (int i = 0; i < 60; ++i) {
        // Every fourth one an accessory of one before it, some listed after their host.
        CComponent* host = i % 4 == 3 ? components[pick(components.size())] : nullptr;
        components.push_back(AddComponent(host, host ? 2 : 0));
    }
    std::vector<CConnector*> connectors;
    for (int i = 0; i < 90; ++i) {
        // Every ninth a linked copy of one before it (linked before it is listed, as a copy is).
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(components[pick(components.size())], 0, components[pick(components.size())], 0);
        if (i % 9 == 8)
            connector->m_pLinkedConnector = connectors[pick(connectors.size())];
        m_Project.InsertConnector(connector);
        connectors.push_back(connector);
        if (i % 5 == 0) {
            auto* label = new CAnnotationConnector(&m_Project);
            label->m_pOwner = connectors.back();
            m_Project.InsertAnnotation(label);
            objects.push_back(label);
        }
    }
    for (int r = 0; r < 6; ++r) {
        const double x = 200.0 * r;
        std::vector<CFloorPlanWall*> walls{AddWall(x, 0, x + 120, 0), AddWall(x + 120, 0, x + 120, 120),
                                           AddWall(x + 120, 120, x, 120), AddWall(x, 120, x, 0)};
        objects.push_back(AddRoom(walls));
        objects.insert(objects.end(), walls.begin(), walls.end());
        if (r % 2 == 0) {
            auto* door = new CFloorPlanObj(&m_Project);
            m_Project.InsertFloorPlanObj(door, nullptr);
            m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, walls[1], door));
            objects.push_back(door);
        }
    }
    objects.insert(objects.end(), components.begin(), components.end());
    objects.insert(objects.end(), connectors.begin(), connectors.end());
    m_Project.ResetUndo();
    m_Project.Calculate(false); // settles the rooms as every undo and redo will

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<CProjectDispObj*> selection;
        const std::size_t size = 1 + pick(objects.size());
        for (std::size_t i = 0; i < size; ++i)
            selection.push_back(objects[pick(objects.size())]);
        const auto before = Snapshot(m_Project);

        m_Project.RequestNewUndoStep();
        bool removedOneByOne = false;
        {
            CProject::CListBatch batch(m_Project);
            for (CProjectDispObj* obj : selection)
                removedOneByOne = m_Project.RemoveObject(obj) || removedOneByOne;
        }
        const auto itemsOneByOne = LastStep(m_Project);
        const auto afterOneByOne = Snapshot(m_Project);
        m_Project.Undo();
        ASSERT_EQ(before, Snapshot(m_Project));

        // The redo of the first deletion is given up for the second.
        m_Project.RequestNewUndoStep();
        EXPECT_EQ(removedOneByOne, m_Project.RemoveObjects(selection));
        EXPECT_EQ(itemsOneByOne, LastStep(m_Project));
        EXPECT_EQ(afterOneByOne, Snapshot(m_Project));
        m_Project.Undo();
        EXPECT_EQ(before, Snapshot(m_Project));
        m_Project.Redo();
        EXPECT_EQ(afterOneByOne, Snapshot(m_Project));
        // Every other round the deletion stays: the next selection meets a smaller project.
        if (round % 2 == 0)
            m_Project.Undo();
    }
}

TEST_F(BatchTest, AnEmptySelectionRemovesNothingAndRecordsNothing)
{
    const auto before = Lists();
    m_Project.RequestNewUndoStep();
    EXPECT_FALSE(m_Project.RemoveObjects({}));
    EXPECT_FALSE(m_Project.RemoveObjects({nullptr}));
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_EQ(before, Lists());
}
