#include "model/project/CUndoItems.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/CProjectShape.h"
#include "model/CTransferAir.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ProjectTestKit::TestDocument;

// A component that counts the instances alive (its snapshots are plain CComponent clones and do
// not count) and the extent updates it is asked for.
class CountedComponent : public CComponent {
public:
    explicit CountedComponent(CProject* project) : CComponent(project) { ++s_Alive; }
    CountedComponent(CProject* project, CComponent* host, BYTE kind) : CComponent(project, host, kind) { ++s_Alive; }
    ~CountedComponent() override { --s_Alive; }
    void UpdateExtent() override { ++m_ExtentUpdates; }
    int m_ExtentUpdates = 0;
    static int s_Alive;
};
int CountedComponent::s_Alive = 0;

using ProjectTestKit::Contents;

// A project of a document, so that it records undo. The objects are set up with recording
// suspended; the tests make their items by hand and replay them. The project deletes what it
// lists; an item deletes what it owns.
class UndoItemsTest : public ::testing::Test {
protected:
    UndoItemsTest() : m_Project(TestDocument()) { ++m_Project.m_UndoSuspend; }

    CountedComponent* AddComponent()
    {
        auto* component = new CountedComponent(&m_Project);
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
    // Recording back on, for tests that go through the project's own operations.
    void Record() { --m_Project.m_UndoSuspend; }

    CProject m_Project;
};

// ---- List items: replay and ownership

TEST_F(UndoItemsTest, UndoneInsertOwnsItsComponentAndDeletesItAppliedOneLeavesItToTheProject)
{
    const int before = CountedComponent::s_Alive;
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    auto* c = new CountedComponent(&m_Project);
    m_Project.InsertComponentAt(c, 1); // [a, c, b]

    auto item = std::make_unique<CUndoComponentInsert>(c, 1);
    EXPECT_FALSE(item->OwnsObject());
    item->Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_TRUE(item->OwnsObject());
    item->Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{a, c, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_FALSE(item->OwnsObject());

    // Applied: deleting the item leaves c to the project.
    item.reset();
    EXPECT_EQ(before + 3, CountedComponent::s_Alive);
    // Undone: the item takes c with it.
    item = std::make_unique<CUndoComponentInsert>(c, 1);
    item->Undo(&m_Project);
    item.reset();
    EXPECT_EQ(before + 2, CountedComponent::s_Alive);
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
}

TEST_F(UndoItemsTest, RemoveItemOwnsWhatItTookOutUntilUndoPutsItBack)
{
    const int before = CountedComponent::s_Alive;
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    m_Project.RemoveComponentAt(0); // [b]; a is the item's from now on
    auto item = std::make_unique<CUndoComponentRemove>(a, 0);
    EXPECT_TRUE(item->OwnsObject());

    item->Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_FALSE(item->OwnsObject());
    item->Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{b}), Contents(m_Project.m_ComponentArray));
    item.reset();
    EXPECT_EQ(before + 1, CountedComponent::s_Alive);
}

// One insert and one remove item per list, replayed through that list's primitives. Each case
// lists two objects, x at 0 and y at 1, and makes a third object z that it inserts at 1.
struct ListCase {
    const char* name;
    std::function<const CObArray&(CProject&)> array;
    std::function<CObject*(CProject&)> make;                    // a new object, not listed
    std::function<void(CProject&, CObject*, int)> insertAt;
    std::function<CUndoListItem*(CObject*, int)> insertItem;
    std::function<CUndoListItem*(CObject*, int)> removeItem;
};

std::vector<ListCase> ListCases()
{
    return {
        {"components", [](CProject& p) -> const CObArray& { return p.m_ComponentArray; },
         [](CProject& p) -> CObject* { return new CComponent(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertComponentAt(static_cast<CComponent*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoComponentInsert(static_cast<CComponent*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoComponentRemove(static_cast<CComponent*>(o), i); }},
        {"connectors", [](CProject& p) -> const CObArray& { return p.m_ConnectorArray; },
         [](CProject& p) -> CObject* { return new CConnector(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertConnectorAt(static_cast<CConnector*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoConnectorInsert(static_cast<CConnector*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoConnectorRemove(static_cast<CConnector*>(o), i); }},
        {"annotations", [](CProject& p) -> const CObArray& { return p.m_AnnotationArray; },
         [](CProject& p) -> CObject* { return new CAnnotationText(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertAnnotationAt(static_cast<CAnnotation*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoAnnotationInsert(static_cast<CAnnotation*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoAnnotationRemove(static_cast<CAnnotation*>(o), i);
         }},
        {"physical connections", [](CProject& p) -> const CObArray& { return p.m_PhysicalConnectionArray; },
         [](CProject& p) -> CObject* { return new CPhysicalConnection(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertPhysicalConnectionAt(static_cast<CPhysicalConnection*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoPhysicalConnectionInsert(static_cast<CPhysicalConnection*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoPhysicalConnectionRemove(static_cast<CPhysicalConnection*>(o), i);
         }},
        {"transfer air", [](CProject& p) -> const CObArray& { return p.m_TransferAirArray; },
         [](CProject& p) -> CObject* { return new CTransferAir(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertTransferAirAt(static_cast<CTransferAir*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoTransferAirInsert(static_cast<CTransferAir*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoTransferAirRemove(static_cast<CTransferAir*>(o), i);
         }},
        {"walls", [](CProject& p) -> const CObArray& { return p.m_FloorPlanWallArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanWall(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanWallAt(static_cast<CFloorPlanWall*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanWallInsert(static_cast<CFloorPlanWall*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanWallRemove(static_cast<CFloorPlanWall*>(o), i);
         }},
        {"rooms", [](CProject& p) -> const CObArray& { return p.m_FloorPlanRoomArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanRoom(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanRoomAt(static_cast<CFloorPlanRoom*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanRoomInsert(static_cast<CFloorPlanRoom*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanRoomRemove(static_cast<CFloorPlanRoom*>(o), i);
         }},
        {"floor-plan objects", [](CProject& p) -> const CObArray& { return p.m_FloorPlanObjArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanObj(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanObjAt(static_cast<CFloorPlanObj*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanObjInsert(static_cast<CFloorPlanObj*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoFloorPlanObjRemove(static_cast<CFloorPlanObj*>(o), i);
         }},
        {"shapes", [](CProject& p) -> const CObArray& { return p.m_ProjectShapeArray; },
         [](CProject& p) -> CObject* { return new CProjectShape(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertProjectShapeAt(static_cast<CProjectShape*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoProjectShapeInsert(static_cast<CProjectShape*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoProjectShapeRemove(static_cast<CProjectShape*>(o), i);
         }},
        {"controls viewports", [](CProject& p) -> const CObArray& { return p.m_ControlsViewportArray; },
         [](CProject& p) -> CObject* { return new CControlsViewportSource(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertControlsViewportAt(static_cast<CControlsViewport*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoControlsViewportInsert(static_cast<CControlsViewport*>(o), i);
         },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoControlsViewportRemove(static_cast<CControlsViewport*>(o), i);
         }},
        {"linked files", [](CProject& p) -> const CObArray& { return p.m_LinkedFileArray; },
         [](CProject&) -> CObject* { return new CLinkedFile; },
         [](CProject& p, CObject* o, int i) { p.InsertLinkedFileAt(static_cast<CLinkedFile*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* { return new CUndoLinkedFileInsert(static_cast<CLinkedFile*>(o), i); },
         [](CObject* o, int i) -> CUndoListItem* {
             return new CUndoLinkedFileRemove(static_cast<CLinkedFile*>(o), i);
         }},
    };
}

TEST_F(UndoItemsTest, EveryListsInsertAndRemoveItemsReplayThroughItsPrimitives)
{
    for (const ListCase& list : ListCases()) {
        SCOPED_TRACE(list.name);
        CObject* x = list.make(m_Project);
        CObject* y = list.make(m_Project);
        CObject* z = list.make(m_Project);
        list.insertAt(m_Project, x, 0);
        list.insertAt(m_Project, y, 1);
        const CObArray& array = list.array(m_Project);
        const auto before = Contents(array); // ... x, y (other lists' cases left nothing here)

        // Inserted at 1: [x, z, y]; undo takes it out again, redo puts it back.
        list.insertAt(m_Project, z, 1);
        std::unique_ptr<CUndoListItem> insert(list.insertItem(z, 1));
        insert->Undo(&m_Project);
        EXPECT_EQ(before, Contents(array));
        EXPECT_TRUE(insert->OwnsObject());
        insert->Redo(&m_Project);
        EXPECT_EQ((std::vector<const CObject*>{x, z, y}), Contents(array));
        EXPECT_FALSE(insert->OwnsObject());
        insert.reset();

        // Removed from 1 again: [x, y]; undo puts it back at 1.
        std::unique_ptr<CUndoListItem> remove(list.removeItem(z, 1));
        insert.reset(list.insertItem(z, 1)); // (the item pair of the one object)
        EXPECT_EQ(CUndoItem::Opposite, insert->IsSameAs(remove.get()));
        EXPECT_EQ(CUndoItem::Opposite, remove->IsSameAs(insert.get()));
        insert.reset();
        remove->Redo(&m_Project);
        EXPECT_EQ(before, Contents(array));
        remove->Undo(&m_Project);
        EXPECT_EQ((std::vector<const CObject*>{x, z, y}), Contents(array));
        remove->Redo(&m_Project);
        EXPECT_TRUE(remove->OwnsObject());
        remove.reset(); // deletes z
        EXPECT_EQ(before, Contents(array));
    }
}

TEST_F(UndoItemsTest, ListItemsOfOneKindForOneObjectAreNeverRedundant)
{
    // Insert, remove and insert again of one component in one step: dropping the second insert
    // would leave the remove item owning a component that the list holds.
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CUndoComponentInsert first(a, 0);
    CUndoComponentInsert again(a, 0);
    CUndoComponentInsert other(b, 1);
    CUndoConnectorInsert connectorItem(nullptr, 0);
    EXPECT_EQ(CUndoItem::NotSame, first.IsSameAs(&again));
    EXPECT_EQ(CUndoItem::NotSame, first.IsSameAs(&other));
    EXPECT_EQ(CUndoItem::NotSame, first.IsSameAs(&connectorItem));
}

TEST_F(UndoItemsTest, InsertAndRemoveOfOneComponentInOneStepUndoToTheStateBeforeTheStep)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    Record();
    // [a, b] -> insert c at 2: [a, b, c] -> remove a (at 0): [b, c] -> remove c (at 1): [b].
    auto* c = new CountedComponent(&m_Project);
    m_Project.RequestNewUndoStep();
    m_Project.InsertComponent(c, nullptr);
    m_Project.RemoveObject(a);
    m_Project.RemoveObject(c);
    ASSERT_TRUE(m_Project.CanUndo()); // closes (and compacts) the step
    CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(0);
    ASSERT_EQ(3, level->GetSize());
    auto* insert = dynamic_cast<CUndoComponentInsert*>(level->GetItem(0));
    auto* removeA = dynamic_cast<CUndoComponentRemove*>(level->GetItem(1));
    auto* removeC = dynamic_cast<CUndoComponentRemove*>(level->GetItem(2));
    ASSERT_TRUE(insert && removeA && removeC);
    EXPECT_EQ(2, insert->GetIndex());
    EXPECT_EQ(0, removeA->GetIndex());
    EXPECT_EQ(1, removeC->GetIndex());
    EXPECT_EQ(CUndoItem::Opposite, insert->IsSameAs(removeC));

    // Undo, last first: c back at 1 ([b, c]), a back at 0 ([a, b, c]), c out of 2 ([a, b]).
    m_Project.Undo();
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_TRUE(insert->OwnsObject());
    EXPECT_FALSE(removeA->OwnsObject());
    EXPECT_FALSE(removeC->OwnsObject());
    // Redo, first first: [a, b, c], [b, c], [b].
    m_Project.Redo();
    EXPECT_EQ((std::vector<const CObject*>{b}), Contents(m_Project.m_ComponentArray));
    EXPECT_FALSE(insert->OwnsObject());
    EXPECT_TRUE(removeA->OwnsObject());
    EXPECT_TRUE(removeC->OwnsObject());
    // The project deletes b, the two remove items a and c (the sanitizer checks once each).
}

TEST_F(UndoItemsTest, ReplayTakesTheObjectWhereAChangeWithoutItemMovedIt)
{
    const int before = CountedComponent::s_Alive;
    CComponent* a = AddComponent();
    auto* c = new CountedComponent(&m_Project);
    m_Project.InsertComponentAt(c, 1); // [a, c]
    CUndoComponentInsert item(c, 1);
    // A change that recorded nothing puts d in front: [d, a, c]. Position 1 now holds a.
    auto* d = new CountedComponent(&m_Project);
    m_Project.InsertComponentAt(d, 0);

    item.Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{d, a}), Contents(m_Project.m_ComponentArray));
    EXPECT_TRUE(item.OwnsObject());
    EXPECT_EQ(2, item.GetIndex()); // where c stood when it was taken out
    item.Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{d, a, c}), Contents(m_Project.m_ComponentArray));

    // Taken out by a change without item: the caller holds it, the item takes nothing.
    m_Project.RemoveComponentAt(2);
    item.Undo(&m_Project);
    EXPECT_FALSE(item.OwnsObject());
    EXPECT_EQ((std::vector<const CObject*>{d, a}), Contents(m_Project.m_ComponentArray));
    delete c;
    EXPECT_EQ(before + 2, CountedComponent::s_Alive);
}

TEST_F(UndoItemsTest, PutBackGoesToTheEndOfAListThatGrewShorterAndLeavesAListedObject)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CComponent* c = AddComponent();
    m_Project.RemoveComponentAt(2); // [a, b]; c was at 2
    CUndoComponentRemove item(c, 2);
    m_Project.RemoveComponentAt(1); // without item: [a]; b is the test's
    item.Undo(&m_Project);          // 2 lies beyond [a]: c goes to the end
    EXPECT_EQ((std::vector<const CObject*>{a, c}), Contents(m_Project.m_ComponentArray));
    EXPECT_FALSE(item.OwnsObject());
    item.Redo(&m_Project);
    EXPECT_TRUE(item.OwnsObject());
    // Listed again without item: the project holds c, the item gives it up.
    m_Project.InsertComponentAt(c, 0);
    item.Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{c, a}), Contents(m_Project.m_ComponentArray));
    EXPECT_FALSE(item.OwnsObject());
    delete b;
}

// ---- Renumber items

TEST_F(UndoItemsTest, RenumberSwapsThePositionAndDoesNothingForAnObjectNoLongerListed)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CComponent* c = AddComponent();
    // a moves from 0 to the end: [b, c, a].
    CUndoComponentRenumber item(a, 0);
    m_Project.RemoveComponentAt(0);
    m_Project.InsertComponentAt(a, 2);

    item.Undo(&m_Project); // a from 2 back to 0; the item keeps 2
    EXPECT_EQ((std::vector<const CObject*>{a, b, c}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(2, item.GetIndex());
    item.Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{b, c, a}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(0, item.GetIndex());

    m_Project.RemoveComponentAt(2); // a is out: [b, c]
    item.Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{b, c}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(0, item.GetIndex());
    delete a;
}

TEST_F(UndoItemsTest, ConnectorRenumberWorksOnTheConnectorList)
{
    CComponent* a = AddComponent();
    CConnector* k0 = AddConnector(a, a);
    CConnector* k1 = AddConnector(a, a);
    // k1 from 1 to 0: [k1, k0].
    CUndoConnectorRenumber item(k1, 1);
    m_Project.RemoveConnectorAt(1);
    m_Project.InsertConnectorAt(k1, 0);
    item.Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{k0, k1}), Contents(m_Project.m_ConnectorArray));
    EXPECT_EQ((std::vector<const CObject*>{a}), Contents(m_Project.m_ComponentArray));
}

// ---- Move items

TEST_F(UndoItemsTest, ThreeMovesOfOneComponentInOneStepUndoToThePointBeforeTheStep)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    a->SetPosition(CPointD(1.0, 2.0));
    b->SetPosition(CPointD(7.0, 8.0));
    CUndoLevel level(&m_Project);
    const CPointD points[] = {{3.0, 4.0}, {5.0, 6.0}, {9.5, 0.25}};
    for (const CPointD& point : points) {
        level.AddItem(new CUndoComponentMove(a), true);
        a->SetPosition(point);
    }
    level.AddItem(new CUndoComponentMove(b), true);
    b->SetPosition(CPointD(0.5, 0.5));
    // The first move of a and the move of b stay.
    ASSERT_EQ(2, level.GetSize());
    EXPECT_EQ(a, static_cast<CUndoComponentMove*>(level.GetItem(0))->GetComponent());

    level.Undo();
    EXPECT_EQ(1.0, a->GetPosition().x);
    EXPECT_EQ(2.0, a->GetPosition().y);
    EXPECT_EQ(7.0, b->GetPosition().x);
    EXPECT_EQ(8.0, b->GetPosition().y);
    level.Redo();
    EXPECT_EQ(9.5, a->GetPosition().x);
    EXPECT_EQ(0.25, a->GetPosition().y);
    EXPECT_EQ(0.5, b->GetPosition().x);
}

TEST_F(UndoItemsTest, AnnotationMoveSwapsTheOffset)
{
    auto* note = new CAnnotationText(&m_Project);
    m_Project.InsertAnnotation(note);
    note->m_Offset = CPointD(0.5, 0.75);
    CUndoAnnotationMove item(note);
    note->m_Offset = CPointD(2.0, -1.0);
    item.Undo(&m_Project);
    EXPECT_EQ(0.5, note->m_Offset.x);
    EXPECT_EQ(0.75, note->m_Offset.y);
    EXPECT_EQ(2.0, item.GetPoint().x);
    item.Redo(&m_Project);
    EXPECT_EQ(2.0, note->m_Offset.x);
    EXPECT_EQ(-1.0, note->m_Offset.y);
}

// ---- Modify items

TEST_F(UndoItemsTest, ComponentModifySwapsTheDataAndTheHostThatTheLookUpsSee)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    auto* d = new CountedComponent(&m_Project, a, 2);
    m_Project.InsertComponent(d, nullptr);
    d->m_bUseOwnTag = true;
    d->m_Tag = "D-1";
    CComponentArray attached;
    m_Project.GetAttachedComponents(attached, a);
    ASSERT_EQ(1, attached.GetSize());

    CUndoComponentModify item(d);
    // The edit: another tag and another host, as a command would make them after recording.
    d->m_Tag = "D-2";
    d->AttachToHost(b);
    m_Project.NoteRelationsChanged(d);
    attached.RemoveAll();
    m_Project.GetAttachedComponents(attached, b);
    ASSERT_EQ(1, attached.GetSize());

    item.Undo(&m_Project);
    EXPECT_EQ(CString("D-1"), d->m_Tag);
    EXPECT_EQ(a, d->m_pHost);
    EXPECT_EQ(CString("D-2"), item.GetSnapshot()->m_Tag);
    attached.RemoveAll();
    m_Project.GetAttachedComponents(attached, b);
    EXPECT_EQ(0, attached.GetSize());
    attached.RemoveAll();
    m_Project.GetAttachedComponents(attached, a);
    ASSERT_EQ(1, attached.GetSize());
    EXPECT_EQ(d, attached[0]);

    item.Redo(&m_Project);
    EXPECT_EQ(CString("D-2"), d->m_Tag);
    EXPECT_EQ(b, d->m_pHost);
    attached.RemoveAll();
    m_Project.GetAttachedComponents(attached, b);
    EXPECT_EQ(1, attached.GetSize());
}

TEST_F(UndoItemsTest, ComponentModifyRefitsTheOutermostContainersOfTheComponentAndItsAccessories)
{
    // d sits in container c; e is attached to d and sits in container f.
    auto* c = AddComponent();
    auto* f = AddComponent();
    auto* d = AddComponent();
    auto* e = new CountedComponent(&m_Project, d, 2);
    m_Project.InsertComponent(e, nullptr);
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, c, d));
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, f, e));
    CUndoComponentModify item(d);
    d->m_Tag = "changed";
    const int cBefore = c->m_ExtentUpdates;
    const int fBefore = f->m_ExtentUpdates;
    item.Undo(&m_Project);
    EXPECT_GT(c->m_ExtentUpdates, cBefore);
    EXPECT_GT(f->m_ExtentUpdates, fBefore);
}

TEST_F(UndoItemsTest, ConnectorModifyRestoresTheEndsAndThePortLookUpsFollow)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CComponent* c = AddComponent();
    CConnector* k = AddConnector(a, b);
    k->m_Tag = "P-1";
    Record();
    m_Project.RequestNewUndoStep();
    m_Project.AddConnectorModifyUndo(k);
    k->SetEnds(a, 0, c, 0);
    k->m_Tag = "P-2";
    ASSERT_TRUE(m_Project.HasConnectorAtPort(c, 0));

    m_Project.Undo();
    EXPECT_EQ(b, k->m_pEndComponent);
    EXPECT_EQ(CString("P-1"), k->m_Tag);
    EXPECT_TRUE(m_Project.HasConnectorAtPort(b, 0));
    EXPECT_FALSE(m_Project.HasConnectorAtPort(c, 0));
    m_Project.Redo();
    EXPECT_EQ(c, k->m_pEndComponent);
    EXPECT_EQ(CString("P-2"), k->m_Tag);
    EXPECT_TRUE(m_Project.HasConnectorAtPort(c, 0));
    EXPECT_FALSE(m_Project.HasConnectorAtPort(b, 0));
}

TEST_F(UndoItemsTest, AStepThatMovesManyConnectorEndsUndoesWithThePortLookUpsRight)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CComponent* c = AddComponent();
    std::vector<CConnector*> connectors;
    for (int i = 0; i < 40; ++i)
        connectors.push_back(AddConnector(a, b));
    Record();
    // One command moves the finish end of all 40 from b to c, then marks the project modified.
    m_Project.RequestNewUndoStep();
    for (CConnector* k : connectors) {
        m_Project.AddConnectorModifyUndo(k);
        k->SetEnds(a, 0, c, 0);
    }
    m_Project.SetModified();
    auto count = [&](CComponent* component) {
        CConnectorArray out;
        m_Project.GetConnectorsAtPort(out, component, 0);
        return out.GetSize();
    };
    ASSERT_EQ(40, count(c));

    m_Project.m_bBackupPending = 0;
    m_Project.Undo(); // every end back at b, with no question asked in between
    EXPECT_EQ(40, count(b));
    EXPECT_EQ(0, count(c));
    EXPECT_EQ(1, m_Project.m_bBackupPending); // the replay marked the project modified
    m_Project.Redo();
    EXPECT_EQ(0, count(b));
    EXPECT_EQ(40, count(c));
}

TEST_F(UndoItemsTest, AnnotationModifyAssignsTheSnapshotBackAndKeepsTheOther)
{
    CComponent* a = AddComponent();
    CConnector* k1 = AddConnector(a, a);
    CConnector* k2 = AddConnector(a, a);
    CMyArray<WORD, WORD> items;
    items.Add(2);
    auto* label = new CAnnotationConnector(&m_Project, CPointD(0.1, 0.2), 3, nullptr, k1, items);
    m_Project.InsertAnnotation(label);

    CUndoAnnotationModify item(label);
    label->m_Anchor = 5;
    label->m_pOwner = k2;
    item.Undo(&m_Project);
    EXPECT_EQ(3, label->m_Anchor);
    EXPECT_EQ(k1, label->m_pOwner);
    const auto* snapshot = static_cast<const CAnnotationConnector*>(item.GetSnapshot());
    EXPECT_EQ(5, snapshot->m_Anchor);
    EXPECT_EQ(k2, snapshot->m_pOwner);
    // The look-ups see k1 annotated again: removing k1 takes the label with it.
    CAnnotationArray attached;
    m_Project.GetAttachedAnnotations(k1, attached);
    EXPECT_EQ(1, attached.GetSize());
    attached.RemoveAll();
    m_Project.GetAttachedAnnotations(k2, attached);
    EXPECT_EQ(0, attached.GetSize());
}

TEST_F(UndoItemsTest, PhysicalConnectionModifySwapsTheObjectsThatTheContainmentLookUpsSee)
{
    CComponent* c1 = AddComponent();
    CComponent* c2 = AddComponent();
    CComponent* d = AddComponent();
    auto* connection = new CPhysicalConnection(&m_Project, c1, d);
    m_Project.InsertPhysicalConnection(connection);
    CUndoPhysicalConnectionModify item(connection);
    connection->m_pContainer = c2;
    m_Project.NoteRelationsChanged(connection);
    ASSERT_EQ(c2, m_Project.FindContainerComponent(d, false));

    item.Undo(&m_Project);
    EXPECT_EQ(c1, connection->m_pContainer);
    EXPECT_EQ(c1, m_Project.FindContainerComponent(d, false));
    EXPECT_EQ(c2, item.GetSnapshot()->m_pContainer);
    item.Redo(&m_Project);
    EXPECT_EQ(c2, m_Project.FindContainerComponent(d, false));
}

// ---- Compaction

TEST_F(UndoItemsTest, SameAsAnswersByClassAndObject)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    CConnector* k = AddConnector(a, b);
    CUndoComponentModify modifyA(a);
    CUndoComponentModify modifyA2(a);
    CUndoComponentModify modifyB(b);
    CUndoComponentMove moveA(a);
    CUndoComponentMove moveA2(a);
    CUndoComponentRenumber renumberA(a, 0);
    CUndoComponentRenumber renumberA2(a, 1);
    CUndoConnectorModify modifyK(k);
    struct Case {
        const char* name;
        const CUndoItem* earlier;
        const CUndoItem* later;
        int expected;
    } cases[] = {
        {"modify, modify, same component", &modifyA, &modifyA2, CUndoItem::Redundant},
        {"modify, modify, other component", &modifyA, &modifyB, CUndoItem::NotSame},
        {"modify, move, same component", &modifyA, &moveA, CUndoItem::NotSame},
        {"move, move, same component", &moveA, &moveA2, CUndoItem::Redundant},
        // A renumber item's position holds only for the list as it was: a second one still counts.
        {"renumber, renumber, same component", &renumberA, &renumberA2, CUndoItem::NotSame},
        {"component modify, connector modify", &modifyA, &modifyK, CUndoItem::NotSame},
        {"modify, null", &modifyA, nullptr, CUndoItem::NotSame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.earlier->IsSameAs(c.later)) << c.name;
}

TEST_F(UndoItemsTest, CompactionKeepsTheEarliestOfEachObjectAndKindInOrder)
{
    CComponent* a = AddComponent();
    CComponent* b = AddComponent();
    // Recorded: modify a, modify b, modify a, move a, modify b, move a.
    // Kept: modify a (0), modify b (1), move a (3).
    auto record = [&](CUndoLevel& level, bool compact) {
        std::vector<CUndoItem*> kept;
        CUndoItem* items[] = {new CUndoComponentModify(a), new CUndoComponentModify(b), new CUndoComponentModify(a),
                              new CUndoComponentMove(a),   new CUndoComponentModify(b), new CUndoComponentMove(a)};
        for (CUndoItem* item : items)
            level.AddItem(item, compact);
        kept = {items[0], items[1], items[3]};
        return kept;
    };
    for (bool compactEach : {true, false}) {
        SCOPED_TRACE(compactEach ? "compacted at every item" : "compacted once at the end");
        CUndoLevel level(&m_Project);
        const std::vector<CUndoItem*> kept = record(level, compactEach);
        if (!compactEach) {
            EXPECT_EQ(6, level.GetSize());
            level.Compact();
        }
        ASSERT_EQ(3, level.GetSize());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kept[static_cast<std::size_t>(i)], level.GetItem(i)) << i;
        // Once compact, an added redundant item goes at once.
        level.AddItem(new CUndoComponentModify(b), true);
        EXPECT_EQ(3, level.GetSize());
    }
}

TEST_F(UndoItemsTest, CompactionOfAnEmptyOrSingleItemLevelChangesNothing)
{
    CComponent* a = AddComponent();
    CUndoLevel level(&m_Project);
    level.Compact();
    EXPECT_EQ(0, level.GetSize());
    auto* item = new CUndoComponentModify(a);
    level.AddItem(item, false);
    level.Compact();
    ASSERT_EQ(1, level.GetSize());
    EXPECT_EQ(item, level.GetItem(0));
}

// ---- The other lists' renumber items and the linked-data items

// One renumber item per list that has them. Each case lists a, b and c, moves a from 0 to the
// end ([b, c, a]) through the list's primitives and replays the item.
struct RenumberCase {
    const char* name;
    std::function<const CObArray&(CProject&)> array;
    std::function<CObject*(CProject&)> make;
    std::function<void(CProject&, CObject*, int)> insertAt;
    std::function<void(CProject&, int)> removeAt;
    std::function<CUndoRenumberItem*(CObject*, int)> item;
};

TEST_F(UndoItemsTest, TheFloorPlanAndShapeRenumberItemsSwapPositionsInTheirOwnList)
{
    const std::vector<RenumberCase> cases = {
        {"walls", [](CProject& p) -> const CObArray& { return p.m_FloorPlanWallArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanWall(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanWallAt(static_cast<CFloorPlanWall*>(o), i); },
         [](CProject& p, int i) { p.RemoveFloorPlanWallAt(i); },
         [](CObject* o, int i) -> CUndoRenumberItem* {
             return new CUndoFloorPlanWallRenumber(static_cast<CFloorPlanWall*>(o), i);
         }},
        {"rooms", [](CProject& p) -> const CObArray& { return p.m_FloorPlanRoomArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanRoom(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanRoomAt(static_cast<CFloorPlanRoom*>(o), i); },
         [](CProject& p, int i) { p.RemoveFloorPlanRoomAt(i); },
         [](CObject* o, int i) -> CUndoRenumberItem* {
             return new CUndoFloorPlanRoomRenumber(static_cast<CFloorPlanRoom*>(o), i);
         }},
        {"floor-plan objects", [](CProject& p) -> const CObArray& { return p.m_FloorPlanObjArray; },
         [](CProject& p) -> CObject* { return new CFloorPlanObj(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertFloorPlanObjAt(static_cast<CFloorPlanObj*>(o), i); },
         [](CProject& p, int i) { p.RemoveFloorPlanObjAt(i); },
         [](CObject* o, int i) -> CUndoRenumberItem* {
             return new CUndoFloorPlanObjRenumber(static_cast<CFloorPlanObj*>(o), i);
         }},
        {"shapes", [](CProject& p) -> const CObArray& { return p.m_ProjectShapeArray; },
         [](CProject& p) -> CObject* { return new CProjectShape(&p); },
         [](CProject& p, CObject* o, int i) { p.InsertProjectShapeAt(static_cast<CProjectShape*>(o), i); },
         [](CProject& p, int i) { p.RemoveProjectShapeAt(i); },
         [](CObject* o, int i) -> CUndoRenumberItem* {
             return new CUndoProjectShapeRenumber(static_cast<CProjectShape*>(o), i);
         }},
    };
    for (const RenumberCase& list : cases) {
        SCOPED_TRACE(list.name);
        CObject* a = list.make(m_Project);
        CObject* b = list.make(m_Project);
        CObject* c = list.make(m_Project);
        list.insertAt(m_Project, a, 0);
        list.insertAt(m_Project, b, 1);
        list.insertAt(m_Project, c, 2);
        const CObArray& array = list.array(m_Project);
        std::unique_ptr<CUndoRenumberItem> item(list.item(a, 0));
        list.removeAt(m_Project, 0);
        list.insertAt(m_Project, a, 2);
        ASSERT_EQ((std::vector<const CObject*>{b, c, a}), Contents(array));

        item->Undo(&m_Project); // a from 2 back to 0; the item keeps 2
        EXPECT_EQ((std::vector<const CObject*>{a, b, c}), Contents(array));
        EXPECT_EQ(2, item->GetIndex());
        item->Redo(&m_Project);
        EXPECT_EQ((std::vector<const CObject*>{b, c, a}), Contents(array));
        EXPECT_EQ(0, item->GetIndex());
        // Not listed any more: nothing moves.
        list.removeAt(m_Project, 2);
        item->Undo(&m_Project);
        EXPECT_EQ((std::vector<const CObject*>{b, c}), Contents(array));
        delete a;
    }
}

// A linked file with records r0 and r1, listed at position 1 of the project's links (after an
// empty one).
class LinkedDataItemsTest : public UndoItemsTest {
protected:
    LinkedDataItemsTest()
    {
        m_Project.InsertLinkedFileAt(m_Empty, 0);
        m_Project.InsertLinkedFileAt(m_File, 1);
        m_File->m_LinkedDataArray.Add(m_R0);
        m_File->m_LinkedDataArray.Add(m_R1);
    }
    std::vector<const CObject*> Records() const { return Contents(m_File->m_LinkedDataArray); }

    CLinkedFile* m_Empty = new CLinkedFile;
    CLinkedFile* m_File = new CLinkedFile;
    CLinkedData* m_R0 = new CLinkedData;
    CLinkedData* m_R1 = new CLinkedData;
};

TEST_F(LinkedDataItemsTest, InsertAndRemoveWorkOnTheDataListOfTheFileAtTheStoredPosition)
{
    auto* r2 = new CLinkedData;
    m_Project.InsertLinkedDataAt(r2, 1, 1); // [r0, r2, r1]
    auto insert = std::make_unique<CUndoLinkedDataInsert>(r2, 1, 1);
    EXPECT_EQ(CUndoListItem::LinkedDataList, insert->GetList());
    EXPECT_EQ(1, insert->GetFileIndex());
    insert->Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{m_R0, m_R1}), Records());
    EXPECT_TRUE(insert->OwnsObject());
    EXPECT_EQ(0, m_Empty->m_LinkedDataArray.GetSize());
    insert->Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{m_R0, r2, m_R1}), Records());
    EXPECT_FALSE(insert->OwnsObject());

    // Removed from 0: [r2, r1]; the item owns r0 until undo puts it back.
    m_Project.RemoveLinkedDataAt(0, 1);
    auto remove = std::make_unique<CUndoLinkedDataRemove>(m_R0, 0, 1);
    EXPECT_EQ(CUndoItem::NotSame, insert->IsSameAs(remove.get())); // another record
    EXPECT_EQ(CUndoItem::Opposite, CUndoLinkedDataInsert(m_R0, 0, 1).IsSameAs(remove.get()));
    remove->Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{m_R0, r2, m_R1}), Records());
    remove->Redo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{r2, m_R1}), Records());
    EXPECT_TRUE(remove->OwnsObject());
    remove.reset(); // deletes r0; the file deletes r2 and r1 with the project
    insert.reset();
}

TEST_F(LinkedDataItemsTest, AReplayFindsARecordMovedWithoutItemAndKeepsOneWhoseFileIsGone)
{
    // Recorded at 1; a change without item put a record in front: [r2, r0, r1].
    auto* r2 = new CLinkedData;
    CUndoLinkedDataInsert insert(m_R1, 1, 1);
    m_Project.InsertLinkedDataAt(r2, 0, 1);
    insert.Undo(&m_Project);
    EXPECT_EQ((std::vector<const CObject*>{r2, m_R0}), Records());
    EXPECT_EQ(2, insert.GetIndex()); // where r1 stood
    EXPECT_TRUE(insert.OwnsObject());
    // Its file leaves the project: the item keeps r1 rather than put it into another file.
    m_Project.RemoveLinkedFileAt(1);
    insert.Redo(&m_Project);
    EXPECT_TRUE(insert.OwnsObject());
    EXPECT_EQ(0, m_Empty->m_LinkedDataArray.GetSize());
    delete m_File; // the test took it out without item; r2 and r0 go with it
}

TEST_F(LinkedDataItemsTest, ThePrimitivesRefusePositionsOutsideTheLists)
{
    auto* loose = new CLinkedData;
    EXPECT_THROW(m_Project.InsertLinkedDataAt(loose, 0, 2), CInvalidArgException);  // 2 links
    EXPECT_THROW(m_Project.InsertLinkedDataAt(loose, 0, -1), CInvalidArgException);
    EXPECT_THROW(m_Project.InsertLinkedDataAt(loose, 3, 1), CInvalidArgException);  // 2 records
    EXPECT_THROW(m_Project.InsertLinkedDataAt(nullptr, 0, 1), CInvalidArgException);
    EXPECT_THROW(m_Project.RemoveLinkedDataAt(2, 1), CInvalidArgException);
    EXPECT_THROW(m_Project.RemoveLinkedDataAt(0, 0), CInvalidArgException);         // the empty one
    EXPECT_THROW(m_Project.RemoveLinkedFileAt(2), CInvalidArgException);
    EXPECT_EQ((std::vector<const CObject*>{m_R0, m_R1}), Records());
    m_Project.InsertLinkedDataAt(loose, 2, 1); // the end is a valid place
    EXPECT_EQ((std::vector<const CObject*>{m_R0, m_R1, loose}), Records());
}

} // namespace
