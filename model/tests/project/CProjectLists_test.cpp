#include "model/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CUndoItems.h"
#include "model/tests/project/ProjectTestKit.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    template <class T, class... Args>
    T* Make(Args&&... args)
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
        auto in = [obj](const auto& array) {
            for (INT_PTR i = 0; i < array.GetSize(); ++i) {
                if (array[i] == obj)
                    return true;
            }
            return false;
        };
        return in(m_Project.m_ComponentArray) || in(m_Project.m_ConnectorArray) || in(m_Project.m_AnnotationArray) ||
               in(m_Project.m_PhysicalConnectionArray);
    }

    std::vector<CObject*> m_Pool;
    CProject m_Project;
};

template <class TArray>
std::vector<CObject*> Elements(const TArray& array)
{
    std::vector<CObject*> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out.push_back(array[i]);
    return out;
}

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
    onP->m_pConnector = p;
    m_Project.InsertAnnotation(onP);
    auto* onQ = Make<CAnnotationConnector>(&m_Project);
    onQ->m_pConnector = q;
    m_Project.InsertAnnotation(onQ);
    auto* againOnP = new CAnnotationConnector(&m_Project);
    againOnP->m_pConnector = p;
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
    label->m_pConnector = pipe;
    m_Project.InsertAnnotation(label);
    auto* mark = Make<CAnnotationFloorPlanObj>(&m_Project);
    mark->m_pFloorPlanObj = pump;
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
    label->m_pConnector = pipe;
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
    label->m_pConnector = pipe;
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
    EXPECT_EQ(std::vector<Recorded>({{'-', valve, 2},
                                     {'-', pump, 1},
                                     {'-', pipe, 0},
                                     {'-', label, 0},
                                     {'~', space, -1},
                                     {'-', holds, 0}}),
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
            out.push_back(static_cast<int>(std::find(b.components.begin(), b.components.end(), c) - b.components.begin()));
        for (CConnector* k : project.m_ConnectorArray)
            out.push_back(100 + static_cast<int>(std::find(b.connectors.begin(), b.connectors.end(), k) - b.connectors.begin()));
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
        const auto in = [obj](const auto& array) {
            return std::find(array.begin(), array.end(), obj) != array.end();
        };
        if (!in(silent.m_ComponentArray) && !in(silent.m_ConnectorArray) && !in(silent.m_PhysicalConnectionArray))
            delete obj;
    }
}

} // namespace
