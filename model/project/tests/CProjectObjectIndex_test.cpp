// The project answers its look-ups and runs the remove cascade through its index; these tests
// hold the answers against plain scans of the lists, over random projects whose objects change
// what they refer to in every way the object model does.
#include "model/project/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectFileKit.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace {

// ---- Plain scans of the lists, as the look-ups are defined

using ProjectTestKit::Elements;

int ScanIndex(const CProject& p, const CObject* obj)
{
    if (!obj)
        return -1;
    int offset = 0;
    for (const std::vector<CObject*>& list :
         {Elements(p.m_ComponentArray), Elements(p.m_ConnectorArray), Elements(p.m_AnnotationArray)}) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == obj)
                return offset + static_cast<int>(i);
        }
        offset += static_cast<int>(list.size());
    }
    return -1;
}

std::vector<CObject*> ScanConnectorsAtPort(const CProject& p, const CComponent* c, int port)
{
    std::vector<CObject*> out;
    if (!c || port == -1)
        return out;
    for (CConnector* k : p.m_ConnectorArray) {
        if (k->IsStartAt(c, port) || k->IsEndAt(c, port))
            out.push_back(k);
    }
    return out;
}

CProjectDispObj* AnnotatedBy(const CObject* a)
{
    if (a->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)))
        return static_cast<const CAnnotationConnector*>(a)->m_pOwner;
    if (a->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)))
        return static_cast<const CAnnotationFloorPlanObj*>(a)->m_pOwner;
    if (a->IsKindOf(RUNTIME_CLASS(CAnnotationComponent)))
        return static_cast<const CAnnotationComponent*>(a)->m_pOwner;
    return nullptr;
}

// The remove cascade as plain scans of copies of the lists: each list searched from its last
// element, the object's own entry removed, and every object that refers to it removed by a nested
// cascade. The scans go on below the object's own entry, and a physical connection holding the
// object does not end the scan of the connections.
struct ScanRemoval {
    std::vector<CObject*> components, connectors, annotations, connections;
    std::vector<CObject*> order; // what left a list, in order

    explicit ScanRemoval(const CProject& p)
        : components(Elements(p.m_ComponentArray)), connectors(Elements(p.m_ConnectorArray)),
          annotations(Elements(p.m_AnnotationArray)), connections(Elements(p.m_PhysicalConnectionArray))
    {
    }

    template <class Test>
    static int Down(const std::vector<CObject*>& list, int scan, Test test)
    {
        for (int i = scan; i >= 0; --i) {
            if (test(list[static_cast<std::size_t>(i)]))
                return i;
        }
        return -1;
    }

    void Take(std::vector<CObject*>& list, int i)
    {
        order.push_back(list[static_cast<std::size_t>(i)]);
        list.erase(list.begin() + i);
    }

    static int Size(const std::vector<CObject*>& list) { return static_cast<int>(list.size()); }

    bool Remove(CProjectDispObj* obj)
    {
        if (!obj)
            return false;
        bool removed = false;
        for (int scan = Size(components) - 1; scan >= 0;) {
            const int i = Down(components, scan,
                               [obj](CObject* c) { return c == obj || static_cast<CComponent*>(c)->m_pHost == obj; });
            if (i < 0)
                break;
            if (components[static_cast<std::size_t>(i)] == obj) {
                Take(components, i);
                removed = true;
                scan = i - 1;
                continue;
            }
            if (Remove(static_cast<CComponent*>(components[static_cast<std::size_t>(i)])))
                removed = true;
            scan = std::min(i, Size(components)) - 1;
        }
        for (int scan = Size(connectors) - 1; scan >= 0;) {
            const int i = Down(connectors, scan, [obj](CObject* c) {
                const auto* k = static_cast<CConnector*>(c);
                return c == obj || k->m_pLinkedConnector == obj || k->m_pStartComponent == obj || k->m_pEndComponent == obj;
            });
            if (i < 0)
                break;
            auto* k = static_cast<CConnector*>(connectors[static_cast<std::size_t>(i)]);
            if (k == obj) {
                Take(connectors, i);
                removed = true;
                scan = i - 1;
                continue;
            }
            if (k->m_pLinkedConnector == obj && Remove(k))
                removed = true;
            if ((k->m_pStartComponent == obj || k->m_pEndComponent == obj) && Remove(k))
                removed = true;
            scan = std::min(i, Size(connectors)) - 1;
        }
        for (int scan = Size(annotations) - 1; scan >= 0;) {
            const int i = Down(annotations, scan, [obj](CObject* a) {
                return a == obj || ((a->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) ||
                                     a->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj))) &&
                                    AnnotatedBy(a) == obj);
            });
            if (i < 0)
                break;
            if (annotations[static_cast<std::size_t>(i)] == obj) {
                Take(annotations, i);
                removed = true;
                scan = i - 1;
                continue;
            }
            if (Remove(static_cast<CAnnotation*>(annotations[static_cast<std::size_t>(i)])))
                removed = true;
            scan = std::min(i, Size(annotations)) - 1;
        }
        for (int scan = Size(connections) - 1; scan >= 0;) {
            const int i = Down(connections, scan, [obj](CObject* c) {
                const auto* pc = static_cast<CPhysicalConnection*>(c);
                return pc->m_pContained == obj || pc->m_pContainer == obj;
            });
            if (i < 0)
                break;
            auto* pc = static_cast<CPhysicalConnection*>(connections[static_cast<std::size_t>(i)]);
            if (pc->m_pContained == obj) {
                Take(connections, i);
                removed = true;
                scan = i - 1;
                continue;
            }
            if (Remove(pc->m_pContained)) {
                removed = true;
                scan = Size(connections) - 1;
            } else {
                scan = i - 1;
            }
        }
        return removed;
    }
};

// ---- A random project

class RandomProject {
public:
    // With undo, the project records every change (each in its own step) and its undo items own
    // what it lets go of; without, what it lets go of is the test's.
    RandomProject(unsigned seed, bool withUndo)
        : m_Project(withUndo ? ProjectTestKit::TestDocument() : nullptr), m_Random(seed), m_bUndo(withUndo)
    {
    }
    ~RandomProject()
    {
        if (m_bUndo)
            return;
        for (CObject* obj : m_Made) {
            if (ScanIndex(m_Project, obj) < 0 && !Listed(m_Project.m_PhysicalConnectionArray, obj))
                delete obj;
        }
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_Random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T>
    T* Any(const std::vector<T*>& from)
    {
        return from.empty() ? nullptr : from[static_cast<std::size_t>(Pick(static_cast<int>(from.size())))];
    }
    CProjectDispObj* AnyObject()
    {
        switch (Pick(4)) {
        case 0:
            return Any(m_Components);
        case 1:
            return Any(m_Connectors);
        case 2:
            return Any(m_Annotations);
        default:
            return nullptr;
        }
    }
    // A component made before the given one: hosts never form a ring.
    CComponent* EarlierComponent(const CComponent* than)
    {
        const auto at = std::find(m_Components.begin(), m_Components.end(), than);
        const int n = static_cast<int>(at - m_Components.begin());
        return n == 0 || Chance(40) ? nullptr : m_Components[static_cast<std::size_t>(Pick(n))];
    }
    int AnyPort() { return Pick(4) - 1; }

    void AddComponent()
    {
        auto* c = new CComponent(&m_Project);
        m_Made.push_back(c);
        m_Components.push_back(c);
        c->m_pHost = EarlierComponent(c);
        c->m_Configuration = static_cast<BYTE>(Pick(3));
        CComponent* before = Chance(30) ? Any(m_Components) : nullptr;
        m_Project.InsertComponent(c, before == c ? nullptr : before);
    }
    void AddConnector()
    {
        auto* k = new CConnector(&m_Project);
        m_Made.push_back(k);
        k->SetEnds(Any(m_Components), AnyPort(), Chance(80) ? Any(m_Components) : nullptr, AnyPort());
        if (Chance(20))
            k->m_pLinkedConnector = Any(m_Connectors);
        m_Connectors.push_back(k);
        m_Project.InsertConnector(k);
    }
    void AddAnnotation()
    {
        CAnnotation* a = nullptr;
        switch (Pick(4)) {
        case 0: {
            auto* on = new CAnnotationConnector(&m_Project);
            on->m_pOwner = Chance(50) ? static_cast<CEquipment*>(Any(m_Connectors)) : Any(m_Components);
            a = on;
            break;
        }
        case 1: {
            auto* on = new CAnnotationFloorPlanObj(&m_Project);
            on->m_pOwner = AnyObject();
            a = on;
            break;
        }
        case 2: {
            auto* on = new CAnnotationComponent(&m_Project);
            on->m_pOwner = Any(m_Components);
            a = on;
            break;
        }
        default: {
            auto* on = new CAnnotationProject(&m_Project);
            on->m_ItemIds.Add(static_cast<WORD>(Pick(3)));
            a = on;
            break;
        }
        }
        const INT_PTR before = m_Project.m_AnnotationArray.GetSize();
        m_Project.InsertAnnotation(a); // a duplicate is deleted by the project
        if (m_Project.m_AnnotationArray.GetSize() > before) {
            m_Made.push_back(a);
            m_Annotations.push_back(a);
        }
    }
    void AddConnection()
    {
        auto* pc = new CPhysicalConnection(&m_Project, Any(m_Components), Chance(80) ? AnyObject() : nullptr);
        m_Made.push_back(pc);
        m_Connections.push_back(pc);
        m_Project.InsertPhysicalConnection(pc);
    }

    // Changes what one object refers to through one of the object model's operations (each
    // tells the project right after), or writes the field and tells the project itself.
    void Change()
    {
        m_Project.RequestNewUndoStep();
        switch (Pick(10)) {
        case 0: { // an edit: its undo state recorded first, then the change
            CConnector* k = Any(m_Connectors);
            if (!k)
                return;
            m_Project.AddConnectorModifyUndo(k);
            k->SetEnds(Any(m_Components), AnyPort(), Any(m_Components), AnyPort());
            break;
        }
        case 1: { // a field written, then announced
            CConnector* k = Any(m_Connectors);
            if (!k)
                return;
            k->m_pLinkedConnector = Chance(50) ? Any(m_Connectors) : nullptr;
            m_Project.NoteRelationsChanged(k);
            break;
        }
        case 2: { // a link set through the connector
            CConnector* k = Any(m_Connectors);
            if (!k)
                return;
            k->SetLinkedConnector(Chance(50) ? Any(m_Connectors) : nullptr);
            break;
        }
        case 3: { // a host attached through the component
            CComponent* c = Any(m_Components);
            if (!c)
                return;
            m_Project.AddComponentModifyUndo(c);
            c->AttachToHost(EarlierComponent(c));
            break;
        }
        case 4: { // a component takes another's data, host included, by CopyFrom or assignment
            CComponent* c = Any(m_Components);
            CComponent* from = c ? EarlierComponent(c) : nullptr;
            if (!from)
                return;
            m_Project.AddComponentModifyUndo(c);
            if (Chance(50))
                c->CopyFrom(from);
            else
                *c = *from;
            break;
        }
        case 5: { // a connector takes another's data, ends and link included
            CConnector* k = Any(m_Connectors);
            CConnector* from = Any(m_Connectors);
            if (!k || from == k)
                return;
            m_Project.AddConnectorModifyUndo(k);
            k->CopyFrom(from);
            break;
        }
        case 6: {
            CAnnotation* a = Any(m_Annotations);
            if (!a)
                return;
            if (auto* on = DYNAMIC_DOWNCAST(CAnnotationFloorPlanObj, a))
                on->m_pOwner = AnyObject();
            else if (auto* on = DYNAMIC_DOWNCAST(CAnnotationConnector, a))
                on->m_pOwner = Any(m_Components);
            m_Project.NoteRelationsChanged(a);
            break;
        }
        case 7: { // an annotation takes the object of another of its class by assignment
            CAnnotation* a = Any(m_Annotations);
            CAnnotation* from = Any(m_Annotations);
            if (!a || !from || a == from || a->GetRuntimeClass() != from->GetRuntimeClass())
                return;
            if (auto* on = DYNAMIC_DOWNCAST(CAnnotationComponent, a))
                *on = *static_cast<CAnnotationComponent*>(from);
            else if (auto* on = DYNAMIC_DOWNCAST(CAnnotationConnector, a))
                *on = *static_cast<CAnnotationConnector*>(from);
            else if (auto* on = DYNAMIC_DOWNCAST(CAnnotationFloorPlanObj, a))
                *on = *static_cast<CAnnotationFloorPlanObj*>(from);
            break;
        }
        case 8: { // a change the caller cannot name: everything is looked at again
            CPhysicalConnection* pc = Any(m_Connections);
            if (!pc)
                return;
            pc->m_pContained = AnyObject();
            m_Project.NoteRelationsChanged(nullptr);
            break;
        }
        default: { // a component moves to another place in its list
            const INT_PTR n = m_Project.m_ComponentArray.GetSize();
            if (n < 2)
                return;
            const int from = Pick(static_cast<int>(n));
            CComponent* c = m_Project.m_ComponentArray[from];
            m_Project.RemoveComponentAt(from);
            m_Project.InsertComponentAt(c, Pick(static_cast<int>(n)));
            break;
        }
        }
    }

    static bool Listed(const CPhysicalConnectionArray& array, const CObject* obj)
    {
        for (const CPhysicalConnection* pc : array) {
            if (pc == obj)
                return true;
        }
        return false;
    }

    // Every look-up against its scan, for every object made (listed or not).
    void CheckLookups()
    {
        const CProject& p = m_Project;
        std::vector<CProjectDispObj*> objects;
        for (CObject* obj : m_Made) {
            if (!obj->IsKindOf(RUNTIME_CLASS(CPhysicalConnection)))
                objects.push_back(static_cast<CProjectDispObj*>(obj));
        }
        objects.push_back(nullptr);

        const int total =
            static_cast<int>(p.m_ComponentArray.GetSize() + p.m_ConnectorArray.GetSize() + p.m_AnnotationArray.GetSize());
        for (int i = -2; i <= total; ++i) {
            const int expected = i;
            CProjectDispObj* obj = p.GetObjectByIndex(i);
            if (i < 0 || i == total) {
                ASSERT_EQ(nullptr, obj) << i;
                continue;
            }
            ASSERT_EQ(expected, ScanIndex(p, obj)) << i;
        }
        for (CProjectDispObj* obj : objects) {
            ASSERT_EQ(ScanIndex(p, obj), p.GetObjectIndex(obj));
            ASSERT_EQ(obj && ScanIndex(p, obj) >= 0 && ScanIndex(p, obj) < p.m_ComponentArray.GetSize(),
                      p.ContainsComponent(obj));

            // Containers: the first connection that holds the object.
            CProjectDispObj* container = nullptr;
            for (CPhysicalConnection* pc : p.m_PhysicalConnectionArray) {
                if (pc->m_pContained == obj) {
                    container = pc->m_pContainer;
                    break;
                }
            }
            ASSERT_EQ(container, p.FindContainer(obj, false));
            std::vector<CObject*> held;
            for (CPhysicalConnection* pc : p.m_PhysicalConnectionArray) {
                if (pc->m_pContainer == obj)
                    held.push_back(pc->m_pContained);
            }
            CProjectDispObjArray heldFound;
            p.GetContainedObjects(heldFound, obj);
            ASSERT_EQ(held, Elements(heldFound));

            std::vector<CObject*> annotations;
            for (CAnnotation* a : p.m_AnnotationArray) {
                if (obj && AnnotatedBy(a) == obj)
                    annotations.push_back(a);
            }
            CAnnotationArray annotationsFound;
            p.GetAttachedAnnotations(obj, annotationsFound);
            ASSERT_EQ(annotations, Elements(annotationsFound));
        }
        for (CComponent* c : m_Components) {
            for (int port = -1; port <= 2; ++port) {
                const std::vector<CObject*> expected = ScanConnectorsAtPort(p, c, port);
                CConnectorArray found;
                p.GetConnectorsAtPort(found, c, port);
                ASSERT_EQ(expected, Elements(found));
                ASSERT_EQ(!expected.empty(), p.HasConnectorAtPort(c, port));
                ASSERT_EQ(expected.size() == 1 ? expected.front() : nullptr, p.FindConnectorAtPort(c, port));
            }
            std::vector<CObject*> attached;
            for (CComponent* a : p.m_ComponentArray) {
                if (a->m_pHost == c)
                    attached.push_back(a);
            }
            CComponentArray attachedFound;
            p.GetAttachedComponents(attachedFound, c);
            ASSERT_EQ(attached, Elements(attachedFound));
            for (BYTE kind = 0; kind < 3; ++kind) {
                int expectedIndex = static_cast<int>(p.m_ComponentArray.GetSize());
                CComponent* expected = nullptr;
                for (INT_PTR i = 0; i < p.m_ComponentArray.GetSize(); ++i) {
                    CComponent* a = p.m_ComponentArray[i];
                    if (a->m_pHost == c && a->m_Configuration == kind) {
                        expected = a;
                        expectedIndex = static_cast<int>(i);
                        break;
                    }
                }
                int index = -5;
                ASSERT_EQ(expected, p.FindAccessoryComponent(c, kind, index));
                ASSERT_EQ(expectedIndex, index);
            }
        }
    }

    // Removes one object (listed or not) from the project and from the scans' copies of its
    // lists; both must agree on the result and on what stays listed.
    void RemoveOne()
    {
        CProjectDispObj* obj = AnyObject();
        const ScanRemoval before(m_Project);
        ScanRemoval scans(m_Project);
        const bool expected = scans.Remove(obj);
        m_Project.RequestNewUndoStep();
        ASSERT_EQ(expected, m_Project.RemoveObject(obj));
        ASSERT_NO_FATAL_FAILURE(ExpectLists(scans));
        if (!m_bUndo)
            return;
        if (!expected) {
            ASSERT_TRUE(m_Project.IsUndoStepEmpty());
            return;
        }
        // The step holds one removal item per object that left a list, in the order they left.
        std::vector<CObject*> recorded;
        const CUndoLevel* level = m_Project.m_UndoLevelArray[m_Project.m_CurrentUndoLevel - 1];
        for (int i = 0; i < level->GetSize(); ++i) {
            if (const auto* change = DYNAMIC_DOWNCAST(CUndoListItem, level->GetItem(i))) {
                ASSERT_FALSE(change->IsInsert());
                recorded.push_back(change->GetObject());
            }
        }
        ASSERT_EQ(scans.order, recorded);
        // Undo restores every list as it was, redo takes the same objects out again, and the
        // look-ups follow both.
        m_Project.Undo();
        ASSERT_NO_FATAL_FAILURE(ExpectLists(before));
        ASSERT_NO_FATAL_FAILURE(CheckLookups());
        m_Project.Redo();
        ASSERT_NO_FATAL_FAILURE(ExpectLists(scans));
    }

    void ExpectLists(const ScanRemoval& lists) const
    {
        ASSERT_EQ(lists.components, Elements(m_Project.m_ComponentArray));
        ASSERT_EQ(lists.connectors, Elements(m_Project.m_ConnectorArray));
        ASSERT_EQ(lists.annotations, Elements(m_Project.m_AnnotationArray));
        ASSERT_EQ(lists.connections, Elements(m_Project.m_PhysicalConnectionArray));
    }

    CProject m_Project;
    std::mt19937 m_Random;
    bool m_bUndo;
    std::vector<CObject*> m_Made;
    std::vector<CComponent*> m_Components;
    std::vector<CConnector*> m_Connectors;
    std::vector<CAnnotation*> m_Annotations;
    std::vector<CPhysicalConnection*> m_Connections;
};

void RunRandomProjects(bool withUndo)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        RandomProject world(seed, withUndo);
        for (int i = 0; i < 25; ++i)
            world.AddComponent();
        for (int i = 0; i < 30; ++i)
            world.AddConnector();
        for (int i = 0; i < 15; ++i)
            world.AddAnnotation();
        for (int i = 0; i < 12; ++i)
            world.AddConnection();
        world.CheckLookups();
        for (int step = 0; step < 30; ++step) {
            switch (world.Pick(5)) {
            case 0:
                world.AddComponent();
                world.AddConnector();
                break;
            case 1:
                world.AddAnnotation();
                world.AddConnection();
                break;
            case 2:
                world.RemoveOne();
                break;
            default:
                world.Change();
                break;
            }
            ASSERT_NO_FATAL_FAILURE(world.CheckLookups()) << "step " << step;
        }
    }
}

TEST(ProjectObjectIndex, LookUpsAndTheRemoveCascadeGiveTheAnswersOfPlainScans)
{
    RunRandomProjects(false);
}

TEST(ProjectObjectIndex, TheCascadeRecordsItsRemovalsInOrderAndUndoRestoresThem)
{
    RunRandomProjects(true);
}

TEST(ProjectObjectIndex, AListChangedAroundThePrimitivesIsIndexedAgain)
{
    CProject project;
    auto* a = new CComponent(&project);
    auto* b = new CComponent(&project);
    auto* c = new CComponent(&project);
    project.InsertComponent(a, nullptr);
    project.InsertComponent(b, nullptr);
    // Appended directly, as a loader fills a list: found without being told.
    project.m_ComponentArray.Add(c);
    EXPECT_EQ(2, project.GetObjectIndex(c));
    EXPECT_TRUE(project.ContainsComponent(c));
    // Reordered directly: the loader says so.
    project.m_ComponentArray.SetAt(0, c);
    project.m_ComponentArray.SetAt(2, a);
    project.RebuildObjectIndexes();
    EXPECT_EQ(0, project.GetObjectIndex(c));
    EXPECT_EQ(2, project.GetObjectIndex(a));
    // A stale place found by a look-up is checked against the list before it is answered.
    project.m_ComponentArray.SetAt(0, b);
    project.m_ComponentArray.SetAt(1, c);
    EXPECT_EQ(1, project.GetObjectIndex(c));
    EXPECT_EQ(0, project.GetObjectIndex(b));
}

} // namespace

// Forty accessories move from one host to another by taking a copy's data (CopyFrom and
// assignment, as undo and the property sheets do): the index must follow every one of them, not
// just the last few edited.
TEST(ProjectObjectIndex, AccessoriesThatTakeAnotherHostByCopyMoveInTheIndex)
{
    CProject project(ProjectTestKit::TestDocument());
    auto* oldHost = new CComponent(&project);
    auto* newHost = new CComponent(&project);
    project.InsertComponent(oldHost, nullptr);
    project.InsertComponent(newHost, nullptr);
    CComponent onNewHost(&project);
    onNewHost.m_pHost = newHost;
    std::vector<CComponent*> accessories;
    for (int i = 0; i < 40; ++i) {
        auto* accessory = new CComponent(&project);
        accessory->AttachToHost(oldHost);
        project.InsertComponent(accessory, nullptr);
        accessories.push_back(accessory);
    }
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        if (i % 2 == 0)
            accessories[i]->CopyFrom(&onNewHost);
        else
            *accessories[i] = onNewHost;
    }

    CComponentArray attached;
    project.GetAttachedComponents(attached, newHost);
    EXPECT_EQ(40, attached.GetSize());
    attached.RemoveAll();
    project.GetAttachedComponents(attached, oldHost);
    EXPECT_EQ(0, attached.GetSize());

    // Removing the old host takes nothing else with it, and nothing listed points at it.
    ASSERT_TRUE(project.RemoveObject(oldHost));
    EXPECT_EQ(41, project.m_ComponentArray.GetSize());
    for (const CComponent* component : project.m_ComponentArray)
        EXPECT_NE(oldHost, component->m_pHost);
}

// A list many blocks long, changed at random places inside one batch and out of it: every object
// must be found at the place that a walk of the list gives, however far the objects before it
// have moved it within its block since it was last looked up.
TEST(ProjectObjectIndex, PlacesStayExactWhileObjectsAroundThemComeAndGo)
{
    CProject project;
    // Without undo items the components taken out are the test's, and may go back in.
    ++project.m_UndoSuspend;
    std::mt19937 random(31);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<CComponent*> out;
    for (int i = 0; i < 600; ++i)
        project.InsertComponent(new CComponent(&project), nullptr);

    auto checkPlaces = [&project](const char* when, int step) {
        const int length = project.GetListLength(ProjectList::Component);
        for (int i = 0; i < length; ++i) {
            const auto* listed = static_cast<const CProjectDispObj*>(project.GetListedAt(ProjectList::Component, i));
            ASSERT_EQ(i, project.GetObjectIndex(listed)) << when << ", step " << step;
        }
    };
    auto changeAtRandom = [&](int step) {
        const int length = project.GetListLength(ProjectList::Component);
        if (out.empty() || (length > 0 && pick(3) != 0)) {
            auto* gone = static_cast<CComponent*>(project.GetListedAt(ProjectList::Component, pick(length)));
            ASSERT_TRUE(project.RemoveObject(gone)) << "step " << step;
            out.push_back(gone);
        } else {
            // Back before a listed object picked at random, or at the end.
            CComponent* back = out.back();
            out.pop_back();
            auto* before = length > 0
                               ? static_cast<CComponent*>(project.GetListedAt(ProjectList::Component, pick(length)))
                               : nullptr;
            project.InsertComponent(back, before);
        }
    };

    {
        CProject::CListBatch batch(project);
        for (int step = 0; step < 200; ++step) {
            ASSERT_NO_FATAL_FAILURE(changeAtRandom(step));
            ASSERT_NO_FATAL_FAILURE(checkPlaces("inside a batch", step));
        }
    }
    // The array written at the end of the batch agrees with the look-ups.
    for (int i = 0; i < project.m_ComponentArray.GetSize(); ++i)
        ASSERT_EQ(i, project.GetObjectIndex(project.m_ComponentArray.GetAt(i)));
    for (int step = 0; step < 200; ++step) {
        ASSERT_NO_FATAL_FAILURE(changeAtRandom(step));
        ASSERT_NO_FATAL_FAILURE(checkPlaces("outside a batch", step));
    }
    for (CComponent* gone : out)
        delete gone;
}

// Steps of random deletions (each cascade taking the connectors at a component with it) and of
// inserts before random places, some as one batch and some not, on lists many blocks long: after
// every step the lists hold what a plain vector model of the same edits holds, and undoing the
// steps one by one, then redoing them, gives back each recorded state exactly, place for place.
// The steps are large enough that their undo and redo replay far more items than they look ahead.
TEST(ProjectObjectIndex, UndoAndRedoOfRandomDeletionsAndInsertsRestoreEveryPlace)
{
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend;
    std::mt19937 random(2024);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    // The model: the two lists as plain vectors, edited as the cascade and the inserts define.
    std::vector<CObject*> components;
    std::vector<CObject*> connectors;
    auto newConnector = [&project](CComponent* a, CComponent* b) {
        auto* connector = new CConnector(&project);
        connector->SetEnds(a, 0, b, 1);
        return connector;
    };
    constexpr int Count = 700;
    {
        CProject::CListBatch batch(project);
        std::vector<CComponent*> made;
        for (int i = 0; i < Count; ++i) {
            made.push_back(new CComponent(&project));
            project.InsertComponent(made.back(), nullptr);
            components.push_back(made.back());
        }
        for (int i = 0; i < Count; ++i) {
            CConnector* connector = newConnector(made[static_cast<std::size_t>(i)], made[static_cast<std::size_t>((i + 1) % Count)]);
            project.InsertConnector(connector);
            connectors.push_back(connector);
        }
    }
    project.ResetUndo();

    auto listed = [&project](int list) {
        std::vector<CObject*> objects;
        for (int i = 0; i < project.GetListLength(list); ++i)
            objects.push_back(project.GetListedAt(list, i));
        return objects;
    };
    auto arrays = [&project]() {
        return std::make_pair(ProjectTestKit::Elements(project.m_ComponentArray),
                              ProjectTestKit::Elements(project.m_ConnectorArray));
    };
    auto removeFromModel = [&](CObject* component) {
        std::erase(components, component);
        std::erase_if(connectors, [component](CObject* c) {
            const auto* connector = static_cast<const CConnector*>(c);
            return connector->m_pStartComponent == component || connector->m_pEndComponent == component;
        });
    };
    // Deletions only when inserts is false.
    auto edit = [&](int changes, bool inserts) {
        for (int change = 0; change < changes; ++change) {
            if ((!inserts || pick(4) != 0) && !components.empty()) {
                CObject* gone = components[static_cast<std::size_t>(pick(static_cast<int>(components.size())))];
                removeFromModel(gone);
                ASSERT_TRUE(project.RemoveObject(static_cast<CComponent*>(gone)));
            } else {
                // A new component before a listed one picked at random, joined to it.
                auto* added = new CComponent(&project);
                const auto at = static_cast<std::size_t>(pick(static_cast<int>(components.size())));
                auto* before = static_cast<CComponent*>(components[at]);
                project.InsertComponent(added, before);
                components.insert(components.begin() + static_cast<std::ptrdiff_t>(at), added);
                CConnector* joining = newConnector(added, before);
                project.InsertConnector(joining);
                connectors.push_back(joining);
            }
            ASSERT_EQ(components, listed(ProjectList::Component)) << "change " << change;
            ASSERT_EQ(connectors, listed(ProjectList::Connector)) << "change " << change;
        }
    };

    // The state before each step, then after the last.
    std::vector<std::pair<std::vector<CObject*>, std::vector<CObject*>>> states{arrays()};
    constexpr int Steps = 8;
    for (int step = 0; step < Steps; ++step) {
        SCOPED_TRACE(step);
        project.RequestNewUndoStep();
        // Deleted selections, large (their removals replayed a list at a time) and small, and
        // steps of deletions and inserts (replayed item by item).
        if (step % 4 == 0) {
            CProject::CListBatch batch(project);
            ASSERT_NO_FATAL_FAILURE(edit(step == 0 ? 250 : 60, false));
        } else if (step % 4 == 1) {
            ASSERT_NO_FATAL_FAILURE(edit(10, false));
        } else if (step % 4 == 2) {
            CProject::CListBatch batch(project);
            ASSERT_NO_FATAL_FAILURE(edit(80, true));
        } else {
            ASSERT_NO_FATAL_FAILURE(edit(30, true));
        }
        states.push_back(arrays());
        ASSERT_EQ(states.back().first, components);
        ASSERT_EQ(states.back().second, connectors);
    }

    for (int round = 0; round < 2; ++round) {
        for (int step = Steps; step > 0; --step) {
            project.Undo();
            ASSERT_EQ(states[static_cast<std::size_t>(step - 1)], arrays()) << "undo to " << step - 1;
        }
        for (int step = 1; step <= Steps; ++step) {
            project.Redo();
            ASSERT_EQ(states[static_cast<std::size_t>(step)], arrays()) << "redo to " << step;
        }
    }
    // Every object is found at its place after the replays.
    for (int i = 0; i < project.m_ComponentArray.GetSize(); ++i)
        ASSERT_EQ(i, project.GetObjectIndex(project.m_ComponentArray.GetAt(i)));
    const int components0 = static_cast<int>(project.m_ComponentArray.GetSize());
    for (int i = 0; i < project.m_ConnectorArray.GetSize(); ++i)
        ASSERT_EQ(components0 + i, project.GetObjectIndex(project.m_ConnectorArray.GetAt(i)));

    // Half undone, then a new step: the redo tail goes and the undo still restores.
    for (int step = 0; step < Steps / 2; ++step)
        project.Undo();
    components = states[Steps / 2].first;
    connectors = states[Steps / 2].second;
    project.RequestNewUndoStep();
    ASSERT_NO_FATAL_FAILURE(edit(30, true));
    EXPECT_FALSE(project.CanRedo());
    project.Undo();
    EXPECT_EQ(states[Steps / 2], arrays());
}

namespace {

// The replay of a level's list items one by one, on plain vectors: what undo and redo must give
// whatever way they take.
using ListModel = std::vector<CObject*>;

void ModelUndo(const CUndoLevel& level, ListModel (&lists)[ProjectList::Count])
{
    for (int i = level.GetSize() - 1; i >= 0; --i) {
        const auto* item = static_cast<const CUndoListItem*>(level.GetItem(i));
        ListModel& list = lists[item->GetList()];
        if (std::find(list.begin(), list.end(), item->GetObject()) != list.end())
            continue;
        const int at = std::clamp(item->GetIndex(), 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, item->GetObject());
    }
}

void ModelRedo(const CUndoLevel& level, ListModel (&lists)[ProjectList::Count])
{
    for (int i = 0; i < level.GetSize(); ++i) {
        const auto* item = static_cast<const CUndoListItem*>(level.GetItem(i));
        ListModel& list = lists[item->GetList()];
        const int at = item->GetIndex();
        if (at >= 0 && at < static_cast<int>(list.size()) && list[static_cast<std::size_t>(at)] == item->GetObject())
            list.erase(list.begin() + at);
        else
            std::erase(list, item->GetObject());
    }
}

// count components joined in a ring by connectors, and with extraEvery > 0 a second connector
// on every extraEvery-th component to the seventh after it; undo cleared.
std::vector<CComponent*> AddComponentRing(CProject& project, int count, int extraEvery = 0)
{
    std::vector<CComponent*> components;
    {
        CProject::CListBatch batch(project);
        for (int i = 0; i < count; ++i) {
            components.push_back(new CComponent(&project));
            project.InsertComponent(components.back(), nullptr);
        }
        for (int i = 0; i < count; ++i) {
            auto* connector = new CConnector(&project);
            connector->SetEnds(components[static_cast<std::size_t>(i)], 0,
                               components[static_cast<std::size_t>((i + 1) % count)], 1);
            project.InsertConnector(connector);
            if (extraEvery > 0 && i % extraEvery == 0) {
                auto* extra = new CConnector(&project);
                extra->SetEnds(components[static_cast<std::size_t>(i)], 1,
                               components[static_cast<std::size_t>((i + 7) % count)], 0);
                project.InsertConnector(extra);
            }
        }
    }
    project.ResetUndo();
    return components;
}

} // namespace

// A deleted selection large enough to be undone and redone a list at a time, replayed after the
// lists were changed without an undo item (an object taken out, one put back elsewhere): the
// lists hold what the replay of the items one by one gives on plain vectors.
TEST(ProjectObjectIndex, ALargeDeletedSelectionReplaysAsItsItemsOneByOne)
{
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend;
    constexpr int Count = 600;
    const std::vector<CComponent*> components = AddComponentRing(project, Count);
    std::vector<int> order(Count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const std::vector<int> selection(order.begin(), order.begin() + Count / 2);
    project.RequestNewUndoStep();
    {
        CProject::CListBatch batch(project);
        for (int i : selection)
            ASSERT_TRUE(project.RemoveObject(components[static_cast<std::size_t>(i)]));
    }
    const CUndoLevel& level = *project.m_UndoLevelArray.GetAt(0);
    ASSERT_GT(level.GetSize(), Count / 2);

    auto lists = [&project]() {
        ListModel now[ProjectList::Count];
        now[ProjectList::Component] = ProjectTestKit::Elements(project.m_ComponentArray);
        now[ProjectList::Connector] = ProjectTestKit::Elements(project.m_ConnectorArray);
        return std::to_array(now);
    };
    auto replayed = [&](bool undo) {
        ListModel model[ProjectList::Count];
        const auto now = lists();
        std::copy(now.begin(), now.end(), model);
        if (undo) {
            ModelUndo(level, model);
            project.Undo();
        } else {
            ModelRedo(level, model);
            project.Redo();
        }
        const auto after = lists();
        EXPECT_EQ(model[ProjectList::Component], after[ProjectList::Component]);
        EXPECT_EQ(model[ProjectList::Connector], after[ProjectList::Connector]);
    };
    auto removeWithoutItem = [&project](CObject* obj) {
        const int at = project.FindListPosition(obj, ProjectList::Component);
        ASSERT_GE(at, 0);
        ++project.m_UndoSuspend;
        project.RemoveComponentAt(at);
        --project.m_UndoSuspend;
    };

    // As recorded.
    ASSERT_NO_FATAL_FAILURE(replayed(true));
    ASSERT_NO_FATAL_FAILURE(replayed(false));
    ASSERT_NO_FATAL_FAILURE(replayed(true));
    // A component that stays taken out without an item: every place after it moves.
    CComponent* kept = components[static_cast<std::size_t>(order[Count - 1])];
    ASSERT_NO_FATAL_FAILURE(removeWithoutItem(kept));
    ASSERT_NO_FATAL_FAILURE(replayed(false));
    ASSERT_NO_FATAL_FAILURE(replayed(true));
    // A selected component taken out without an item while the step is undone, then put back at
    // the front of the list: its item finds it elsewhere, and the undo finds it listed.
    CComponent* moved = components[static_cast<std::size_t>(selection[3])];
    ASSERT_NO_FATAL_FAILURE(removeWithoutItem(moved));
    ++project.m_UndoSuspend;
    project.InsertComponentAt(moved, 0);
    --project.m_UndoSuspend;
    ASSERT_NO_FATAL_FAILURE(replayed(false));
    ++project.m_UndoSuspend;
    project.InsertComponentAt(moved, 0);
    --project.m_UndoSuspend;
    ASSERT_NO_FATAL_FAILURE(replayed(true));
    // Everything found where it stands.
    for (int i = 0; i < project.m_ComponentArray.GetSize(); ++i)
        ASSERT_EQ(i, project.GetObjectIndex(project.m_ComponentArray.GetAt(i)));
    // The project deletes it with the rest.
    ++project.m_UndoSuspend;
    project.InsertComponentAt(kept, 0);
    --project.m_UndoSuspend;
}

// Objects put back a list at a time: refused, with nothing changed, when one of them is given
// twice, wherever the two entries stand among thousands; taken, each at its place, when all
// differ.
TEST(ProjectObjectIndex, ObjectsPutBackTogetherAreRefusedWhenOneIsGivenTwice)
{
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend;
    constexpr int Count = 6000;
    std::vector<CObject*> all;
    for (int i = 0; i < Count; ++i) {
        all.push_back(new CComponent(&project));
        project.InsertComponent(static_cast<CComponent*>(all.back()), nullptr);
    }
    // Every other one taken out: 3,000 to put back.
    std::vector<std::pair<int, CObject*>> places;
    for (int i = 0; i < Count; i += 2)
        places.emplace_back(i, all[static_cast<std::size_t>(i)]);
    {
        CProject::CListBatch batch(project);
        ASSERT_TRUE(project.RemoveDrawnAll(ProjectList::Component, places));
    }
    const std::vector<CObject*> kept(project.m_ComponentArray.begin(), project.m_ComponentArray.end());
    ASSERT_EQ(static_cast<std::size_t>(Count / 2), kept.size());

    struct Case {
        const char* name;
        std::size_t first, second; // the entry of `second` gives the object of `first`
    };
    for (const Case& test : {Case{"neighbours", 10, 11}, Case{"far apart", 0, places.size() - 1},
                             Case{"the last two", places.size() - 2, places.size() - 1}}) {
        SCOPED_TRACE(test.name);
        std::vector<std::pair<int, CObject*>> twice = places;
        twice[test.second].second = twice[test.first].second;
        CProject::CListBatch batch(project);
        EXPECT_FALSE(project.InsertDrawnAll(ProjectList::Component, twice));
        EXPECT_EQ(Count / 2, project.GetListLength(ProjectList::Component));
    }
    EXPECT_EQ(kept, std::vector<CObject*>(project.m_ComponentArray.begin(), project.m_ComponentArray.end()));

    {
        CProject::CListBatch batch(project);
        EXPECT_TRUE(project.InsertDrawnAll(ProjectList::Component, places));
    }
    EXPECT_EQ(all, std::vector<CObject*>(project.m_ComponentArray.begin(), project.m_ComponentArray.end()));
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(i, project.FindListPosition(all[static_cast<std::size_t>(i)], ProjectList::Component));
}

// Each listed object carries the entry by which its project's index finds it. A copy of the
// object, an object that takes another's value, an object taken out, and an object listed by
// another project must each be found where its own project lists it, and nowhere else.
TEST(ProjectObjectIndex, ObjectsAreFoundThroughTheirOwnEntriesOnly)
{
    CProject first;
    CProject second;
    ++first.m_UndoSuspend;
    ++second.m_UndoSuspend;
    auto* a = new CComponent(&first);
    auto* b = new CComponent(&first);
    auto* c = new CComponent(&first);
    auto* d = new CComponent(&second);
    for (CComponent* component : {a, b, c})
        first.InsertComponent(component, nullptr);
    second.InsertComponent(d, nullptr);

    // A copy is a different object, listed nowhere.
    const CComponent copy(*b);
    EXPECT_EQ(-1, first.GetObjectIndex(&copy));
    EXPECT_EQ(-1, second.GetObjectIndex(&copy));
    // Taking another listed object's value keeps each where it stands.
    *b = *c;
    *a = copy;
    EXPECT_EQ(0, first.GetObjectIndex(a));
    EXPECT_EQ(1, first.GetObjectIndex(b));
    EXPECT_EQ(2, first.GetObjectIndex(c));
    // Each project finds its own objects only.
    EXPECT_EQ(-1, second.GetObjectIndex(b));
    EXPECT_EQ(-1, first.GetObjectIndex(d));
    EXPECT_EQ(0, second.GetObjectIndex(d));

    // Taken out of the first project and put into the second: found there only.
    first.RemoveComponentAt(1);
    EXPECT_EQ(-1, first.GetObjectIndex(b));
    EXPECT_EQ(1, first.GetObjectIndex(c));
    second.InsertComponentAt(b, 0);
    EXPECT_EQ(0, second.GetObjectIndex(b));
    EXPECT_EQ(1, second.GetObjectIndex(d));
    EXPECT_EQ(-1, first.GetObjectIndex(b));
    // Indexed anew from the lists, both projects still agree with them.
    first.RebuildObjectIndexes();
    second.RebuildObjectIndexes();
    EXPECT_EQ(0, first.GetObjectIndex(a));
    EXPECT_EQ(1, first.GetObjectIndex(c));
    EXPECT_EQ(0, second.GetObjectIndex(b));
    EXPECT_EQ(1, second.GetObjectIndex(d));
    EXPECT_EQ(-1, first.GetObjectIndex(b));

    // Taken out of the array directly and deleted, as a loader replaces a record: the index
    // lets go of it without reading it, and an object made afterwards (perhaps at the same
    // address) is not taken for it.
    first.m_ComponentArray.RemoveAt(0);
    delete a;
    EXPECT_EQ(0, first.GetObjectIndex(c));
    auto* e = new CComponent(&first);
    EXPECT_EQ(-1, first.GetObjectIndex(e));
    first.InsertComponentAt(e, 0);
    EXPECT_EQ(0, first.GetObjectIndex(e));
    EXPECT_EQ(1, first.GetObjectIndex(c));
    // The second project deletes b with d.
}

namespace ObjectIndexReloadTest {

// Every listed component and connector is found at its place, and the connectors at each
// component's ports are those a scan of the list finds.
void ExpectIndexedAsListed(const CProject& p)
{
    const int components = static_cast<int>(p.m_ComponentArray.GetSize());
    for (int i = 0; i < components; ++i)
        ASSERT_EQ(i, p.GetObjectIndex(p.m_ComponentArray.GetAt(i))) << "component " << i;
    for (int i = 0; i < p.m_ConnectorArray.GetSize(); ++i)
        ASSERT_EQ(components + i, p.GetObjectIndex(p.m_ConnectorArray.GetAt(i))) << "connector " << i;
    for (const CComponent* component : p.m_ComponentArray) {
        for (int port = 0; port <= 1; ++port) {
            CConnectorArray found;
            p.GetConnectorsAtPort(found, component, port);
            ASSERT_EQ(ScanConnectorsAtPort(p, component, port), Elements(found));
        }
    }
}

} // namespace ObjectIndexReloadTest

// Selections deleted as one step in random order, each undone and redone twice: the lists come
// back place for place, and the index agrees with them after every replay. The project is then
// saved and read back, and the objects read are indexed as their lists hold them; a deletion in
// the loaded project takes exactly what plain scans of its lists take.
TEST(ProjectObjectIndex, ADeletedSelectionUndoneRedoneAndReloadedIsIndexedExactly)
{
    using ObjectIndexReloadTest::ExpectIndexedAsListed;
    ProjectFileKit::RegisteredClasses classes;
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend;
    constexpr int Count = 500;
    // A ring, and a second connector on every fifth component.
    const std::vector<CComponent*> components = AddComponentRing(project, Count, 5);
    auto lists = [&project]() {
        return std::make_pair(Elements(project.m_ComponentArray), Elements(project.m_ConnectorArray));
    };

    std::mt19937 random(4711);
    // A large selection (replayed a list at a time), then a small one (item by item), then one
    // that also names connectors, some of which its components take first.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto before = lists();
        std::vector<CProjectDispObj*> selection;
        for (CComponent* component : project.m_ComponentArray)
            selection.push_back(component);
        std::shuffle(selection.begin(), selection.end(), random);
        selection.resize(round == 1 ? 12 : selection.size() / 3);
        if (round == 2) {
            for (INT_PTR i = 0; i < project.m_ConnectorArray.GetSize(); i += 9)
                selection.push_back(project.m_ConnectorArray.GetAt(i));
            std::shuffle(selection.begin(), selection.end(), random);
        }
        ScanRemoval scans(project);
        for (CProjectDispObj* obj : selection)
            scans.Remove(obj);
        project.RequestNewUndoStep();
        ASSERT_TRUE(project.RemoveObjects(selection));
        const auto after = lists();
        ASSERT_EQ(scans.components, after.first);
        ASSERT_EQ(scans.connectors, after.second);
        ASSERT_NO_FATAL_FAILURE(ExpectIndexedAsListed(project));
        for (int replay = 0; replay < 2; ++replay) {
            project.Undo();
            ASSERT_EQ(before, lists()) << "undo " << replay;
            ASSERT_NO_FATAL_FAILURE(ExpectIndexedAsListed(project));
            project.Redo();
            ASSERT_EQ(after, lists()) << "redo " << replay;
            ASSERT_NO_FATAL_FAILURE(ExpectIndexedAsListed(project));
        }
    }

    const ProjectFileKit::Stored stored = ProjectFileKit::Store(project);
    CProject loaded(ProjectTestKit::TestDocument());
    ++loaded.m_NetworkRebuildSuspend;
    ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
    ASSERT_EQ(project.m_ComponentArray.GetSize(), loaded.m_ComponentArray.GetSize());
    ASSERT_EQ(project.m_ConnectorArray.GetSize(), loaded.m_ConnectorArray.GetSize());
    ASSERT_NO_FATAL_FAILURE(ExpectIndexedAsListed(loaded));
    // The objects of the saved project are not the loaded project's.
    EXPECT_EQ(-1, loaded.GetObjectIndex(project.m_ComponentArray.GetAt(0)));

    std::vector<CProjectDispObj*> selection;
    for (CComponent* component : loaded.m_ComponentArray)
        selection.push_back(component);
    std::shuffle(selection.begin(), selection.end(), random);
    selection.resize(selection.size() / 2);
    ScanRemoval scans(loaded);
    for (CProjectDispObj* obj : selection)
        scans.Remove(obj);
    loaded.RequestNewUndoStep();
    ASSERT_TRUE(loaded.RemoveObjects(selection));
    EXPECT_EQ(scans.components, Elements(loaded.m_ComponentArray));
    EXPECT_EQ(scans.connectors, Elements(loaded.m_ConnectorArray));
    ASSERT_NO_FATAL_FAILURE(ExpectIndexedAsListed(loaded));
}

// A project large enough that its index keeps its nodes in chunks of the largest size (which
// take memory of their own kind): every object is found at its place before and after a
// deleted selection is undone.
TEST(ProjectObjectIndex, ObjectsOfALargeProjectAreFoundAtTheirPlaces)
{
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend;
    constexpr int Count = 50000;
    std::vector<CComponent*> components;
    {
        CProject::CListBatch batch(project);
        for (int i = 0; i < Count; ++i) {
            components.push_back(new CComponent(&project));
            project.InsertComponent(components.back(), nullptr);
        }
    }
    project.ResetUndo();
    auto expectFoundInOrder = [&project](const char* when) {
        for (int i = 0; i < project.m_ComponentArray.GetSize(); ++i)
            ASSERT_EQ(i, project.GetObjectIndex(project.m_ComponentArray.GetAt(i))) << when << ", place " << i;
    };
    ASSERT_NO_FATAL_FAILURE(expectFoundInOrder("built"));
    std::vector<CProjectDispObj*> selection(components.begin(), components.end());
    std::shuffle(selection.begin(), selection.end(), std::mt19937(99));
    selection.resize(Count / 3);
    project.RequestNewUndoStep();
    ASSERT_TRUE(project.RemoveObjects(selection));
    ASSERT_EQ(Count - Count / 3, project.m_ComponentArray.GetSize());
    ASSERT_NO_FATAL_FAILURE(expectFoundInOrder("deleted"));
    for (CProjectDispObj* gone : selection)
        ASSERT_EQ(-1, project.GetObjectIndex(gone));
    project.Undo();
    ASSERT_EQ(std::vector<CObject*>(components.begin(), components.end()), Elements(project.m_ComponentArray));
    ASSERT_NO_FATAL_FAILURE(expectFoundInOrder("undone"));
}
