#include "model/project/CProject.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ProjectTestKit::TestDocument;

// A component that counts the instances alive (snapshots are plain CComponent clones and do not
// count).
class LiveComponent : public CComponent {
public:
    explicit LiveComponent(CProject* project) : CComponent(project) { ++s_Alive; }
    ~LiveComponent() override { --s_Alive; }
    static int s_Alive;
};
int LiveComponent::s_Alive = 0;

using ProjectTestKit::Contents;

// A project of a document, so that it records undo. Everything it lists it deletes; everything
// out of it belongs to an undo item.
class UndoStackTest : public ::testing::Test {
protected:
    UndoStackTest() : m_Project(TestDocument()) { m_Alive = LiveComponent::s_Alive; }

    int Alive() const { return LiveComponent::s_Alive - m_Alive; }
    int Levels() const { return static_cast<int>(m_Project.m_UndoLevelArray.GetSize()); }
    // One step that inserts a new component.
    LiveComponent* InsertStep()
    {
        auto* component = new LiveComponent(&m_Project);
        m_Project.RequestNewUndoStep();
        m_Project.InsertComponent(component, nullptr);
        return component;
    }

    int m_Alive = 0;
    CProject m_Project;
};

TEST_F(UndoStackTest, AFreshProjectHasOnlyTheSpareAndTheFirstItemOpensStepZeroWithoutARequest)
{
    EXPECT_EQ(1, Levels());
    EXPECT_EQ(0, m_Project.m_CurrentUndoLevel);
    EXPECT_FALSE(m_Project.CanUndo());
    EXPECT_FALSE(m_Project.CanRedo());
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());

    m_Project.m_bNewUndoLevel = 0; // no request pending: position 0 opens a step all the same
    auto* a = new LiveComponent(&m_Project);
    m_Project.InsertComponent(a, nullptr);
    // Step 0 with the insert item, position 1, a new spare.
    EXPECT_EQ(2, Levels());
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(1, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());
    EXPECT_EQ(0, m_Project.m_UndoLevelArray.GetAt(1)->GetSize());
    EXPECT_FALSE(m_Project.IsUndoStepEmpty());
    EXPECT_TRUE(m_Project.CanUndo());
}

TEST_F(UndoStackTest, TheTypicalSequenceUndoesRedoesAndGivesUpTheRedoOfANewChange)
{
    LiveComponent* a = InsertStep(); // step 0, position 1
    LiveComponent* b = InsertStep(); // step 1, position 2
    EXPECT_EQ(3, Levels());
    EXPECT_EQ(2, m_Project.m_CurrentUndoLevel);

    m_Project.Undo(); // position 1; step 1 redoable
    EXPECT_EQ((std::vector<const CObject*>{a}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_TRUE(m_Project.CanRedo());
    m_Project.Redo(); // position 2
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(2, m_Project.m_CurrentUndoLevel);
    EXPECT_FALSE(m_Project.CanRedo());

    m_Project.Undo();
    EXPECT_EQ(2, Alive()); // b belongs to the undone insert
    LiveComponent* c = InsertStep();
    // Step 1 was cleared and took the new change: b went with its insert item.
    EXPECT_EQ(2, Alive());
    EXPECT_EQ(3, Levels());
    EXPECT_EQ(2, m_Project.m_CurrentUndoLevel);
    EXPECT_FALSE(m_Project.CanRedo());
    EXPECT_EQ((std::vector<const CObject*>{a, c}), Contents(m_Project.m_ComponentArray));
    m_Project.Undo();
    m_Project.Undo();
    EXPECT_TRUE(m_Project.m_ComponentArray.IsEmpty());
    EXPECT_FALSE(m_Project.CanUndo());
}

TEST_F(UndoStackTest, TheStackKeepsTwentyStepsAndTheSpare)
{
    // Step 0 removes x (the step owns it from then on); steps 1 to 20 insert one component each.
    auto* x = new LiveComponent(&m_Project);
    ++m_Project.m_UndoSuspend;
    m_Project.InsertComponent(x, nullptr);
    --m_Project.m_UndoSuspend;
    m_Project.RequestNewUndoStep();
    ASSERT_TRUE(m_Project.RemoveObject(x));
    std::vector<LiveComponent*> inserted;
    for (int step = 1; step <= 19; ++step)
        inserted.push_back(InsertStep());
    EXPECT_EQ(20, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(21, Levels());
    EXPECT_EQ(20, Alive());

    // The 21st step drops step 0, whose applied remove item deletes x.
    inserted.push_back(InsertStep());
    EXPECT_EQ(20, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(21, Levels());
    EXPECT_EQ(20, Alive());
    EXPECT_EQ(0, m_Project.m_UndoLevelArray.GetAt(20)->GetSize()); // the spare

    int undone = 0;
    while (m_Project.CanUndo()) {
        m_Project.Undo();
        ++undone;
    }
    EXPECT_EQ(20, undone);
    EXPECT_TRUE(m_Project.m_ComponentArray.IsEmpty());
    int redone = 0;
    while (m_Project.CanRedo()) {
        m_Project.Redo();
        ++redone;
    }
    EXPECT_EQ(20, redone);
    EXPECT_EQ(std::vector<const CObject*>(inserted.begin(), inserted.end()), Contents(m_Project.m_ComponentArray));
}

TEST_F(UndoStackTest, ANewChangeAfterThreeUndosDiscardsAllThreeRedoSteps)
{
    LiveComponent* a = InsertStep();
    InsertStep();
    InsertStep();
    InsertStep();
    m_Project.Undo();
    m_Project.Undo();
    m_Project.Undo();
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(5, Levels());
    EXPECT_EQ(4, Alive());

    // Level 1 is cleared for the change (its component goes), levels 2 and 3 and the old spare
    // are dropped (their components go): levels 0, the new step, the new spare.
    auto* note = new CAnnotationText(&m_Project);
    m_Project.RequestNewUndoStep();
    m_Project.InsertAnnotation(note);
    EXPECT_EQ(1, Alive());
    EXPECT_EQ(3, Levels());
    EXPECT_EQ(2, m_Project.m_CurrentUndoLevel);
    EXPECT_FALSE(m_Project.CanRedo());
    EXPECT_EQ((std::vector<const CObject*>{a}), Contents(m_Project.m_ComponentArray));
}

TEST_F(UndoStackTest, TwoModifiesOfOneComponentInOneStepCloseToOneAndUndoToTheStateBefore)
{
    ++m_Project.m_UndoSuspend;
    auto* a = new LiveComponent(&m_Project);
    m_Project.InsertComponent(a, nullptr);
    --m_Project.m_UndoSuspend;
    a->m_Tag = "before";

    m_Project.RequestNewUndoStep();
    m_Project.AddComponentModifyUndo(a);
    a->m_Tag = "middle";
    m_Project.AddComponentModifyUndo(a);
    a->m_Tag = "after";
    EXPECT_EQ(1, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());

    m_Project.Undo();
    EXPECT_EQ(CString("before"), a->m_Tag);
    m_Project.Redo();
    EXPECT_EQ(CString("after"), a->m_Tag);
}

TEST_F(UndoStackTest, WithCompactionSuspendedItemsStayUntilTheStepCloses)
{
    ++m_Project.m_UndoSuspend;
    auto* a = new LiveComponent(&m_Project);
    m_Project.InsertComponent(a, nullptr);
    --m_Project.m_UndoSuspend;

    ++m_Project.m_UndoCompactionSuspend;
    m_Project.RequestNewUndoStep();
    m_Project.AddComponentModifyUndo(a);
    m_Project.AddComponentModifyUndo(a);
    m_Project.AddComponentMoveUndo(a);
    --m_Project.m_UndoCompactionSuspend;
    EXPECT_EQ(3, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());
    m_Project.CloseUndoStep();
    EXPECT_EQ(2, m_Project.m_UndoLevelArray.GetAt(0)->GetSize()); // one modify and the move
    EXPECT_FALSE(m_Project.m_bUndoLevelOpen);
}

TEST_F(UndoStackTest, ARequestWithoutItemLeavesNoStepAndReportsAnEmptyStep)
{
    InsertStep();
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_TRUE(m_Project.CanUndo());
    EXPECT_EQ(2, Levels());
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    // Cancelling that empty step reverts nothing: the step before it stays.
    m_Project.CancelUndoStep();
    EXPECT_EQ(1, m_Project.m_ComponentArray.GetSize());
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(2, Levels());
}

TEST_F(UndoStackTest, CancelRevertsTheStepDropsItAndTheNextItemOpensAStepAtTheSamePlace)
{
    LiveComponent* a = InsertStep(); // step 0
    a->m_Tag = "kept";
    m_Project.RequestNewUndoStep();
    auto* b = new LiveComponent(&m_Project);
    m_Project.InsertComponent(b, nullptr);
    m_Project.AddComponentModifyUndo(a);
    a->m_Tag = "changed";
    EXPECT_FALSE(m_Project.IsUndoStepEmpty());

    m_Project.CancelUndoStep();
    EXPECT_EQ((std::vector<const CObject*>{a}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ(CString("kept"), a->m_Tag);
    EXPECT_EQ(1, Alive()); // b went with the dropped step's insert item
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(2, Levels());
    EXPECT_FALSE(m_Project.CanRedo());
    EXPECT_TRUE(m_Project.IsUndoStepEmpty()); // a new step is requested

    m_Project.AddComponentModifyUndo(a);
    EXPECT_EQ(2, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(3, Levels());
}

TEST_F(UndoStackTest, RemoveWithCascadeUndoesAndRedoesTheListsExactly)
{
    // a and b joined by k; label describes k; note is free. Removing a takes k (its start is a)
    // and label (it describes k) with it.
    ++m_Project.m_UndoSuspend;
    auto* a = new LiveComponent(&m_Project);
    auto* b = new LiveComponent(&m_Project);
    m_Project.InsertComponent(a, nullptr);
    m_Project.InsertComponent(b, nullptr);
    auto* k = new CConnector(&m_Project);
    k->SetEnds(a, 0, b, 0);
    m_Project.InsertConnector(k);
    auto* note = new CAnnotationText(&m_Project);
    m_Project.InsertAnnotation(note);
    CMyArray<WORD, WORD> items;
    items.Add(2);
    auto* label = new CAnnotationConnector(&m_Project, CPointD(0.0, 0.0), 0, nullptr, k, items);
    m_Project.InsertAnnotation(label);
    --m_Project.m_UndoSuspend;

    m_Project.RequestNewUndoStep();
    ASSERT_TRUE(m_Project.RemoveObject(a));
    EXPECT_EQ((std::vector<const CObject*>{b}), Contents(m_Project.m_ComponentArray));
    EXPECT_TRUE(m_Project.m_ConnectorArray.IsEmpty());
    EXPECT_EQ((std::vector<const CObject*>{note}), Contents(m_Project.m_AnnotationArray));
    // One remove item per object, each with the position it had: a at 0, k at 0, label at 1.
    const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(0);
    ASSERT_EQ(3, level->GetSize());
    const auto* first = dynamic_cast<const CUndoComponentRemove*>(level->GetItem(0));
    const auto* second = dynamic_cast<const CUndoConnectorRemove*>(level->GetItem(1));
    const auto* third = dynamic_cast<const CUndoAnnotationRemove*>(level->GetItem(2));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(a, first->GetListed());
    EXPECT_EQ(k, second->GetListed());
    EXPECT_EQ(label, third->GetListed());
    EXPECT_EQ(1, third->GetIndex());

    m_Project.Undo();
    EXPECT_EQ((std::vector<const CObject*>{a, b}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ((std::vector<const CObject*>{k}), Contents(m_Project.m_ConnectorArray));
    EXPECT_EQ((std::vector<const CObject*>{note, label}), Contents(m_Project.m_AnnotationArray));
    EXPECT_EQ(k, m_Project.FindConnectorAtPort(a, 0));
    m_Project.Redo();
    EXPECT_EQ((std::vector<const CObject*>{b}), Contents(m_Project.m_ComponentArray));
    EXPECT_TRUE(m_Project.m_ConnectorArray.IsEmpty());
    EXPECT_EQ((std::vector<const CObject*>{note}), Contents(m_Project.m_AnnotationArray));
    // Dropping the step deletes a, k and label once each (the sanitizer checks).
    m_Project.ResetUndo();
    EXPECT_EQ(1, Alive());
}

TEST_F(UndoStackTest, RemovingAContainedComponentRecordsTheContainerAndTheConnection)
{
    ++m_Project.m_UndoSuspend;
    auto* container = new LiveComponent(&m_Project);
    auto* d = new LiveComponent(&m_Project);
    m_Project.InsertComponent(container, nullptr);
    m_Project.InsertComponent(d, nullptr);
    auto* connection = new CPhysicalConnection(&m_Project, container, d);
    m_Project.InsertPhysicalConnection(connection);
    --m_Project.m_UndoSuspend;

    m_Project.RequestNewUndoStep();
    ASSERT_TRUE(m_Project.RemoveObject(d));
    // Remove d; then the container's state and the connection's removal.
    const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(0);
    ASSERT_EQ(3, level->GetSize());
    EXPECT_NE(nullptr, dynamic_cast<const CUndoComponentRemove*>(level->GetItem(0)));
    EXPECT_NE(nullptr, dynamic_cast<const CUndoComponentModify*>(level->GetItem(1)));
    EXPECT_NE(nullptr, dynamic_cast<const CUndoPhysicalConnectionRemove*>(level->GetItem(2)));
    EXPECT_TRUE(m_Project.m_PhysicalConnectionArray.IsEmpty());

    m_Project.Undo();
    EXPECT_EQ((std::vector<const CObject*>{container, d}), Contents(m_Project.m_ComponentArray));
    EXPECT_EQ((std::vector<const CObject*>{connection}), Contents(m_Project.m_PhysicalConnectionArray));
    EXPECT_EQ(container, m_Project.FindContainerComponent(d, false));
    m_Project.Redo();
    EXPECT_EQ(nullptr, m_Project.FindContainerComponent(d, false));
    EXPECT_EQ((std::vector<const CObject*>{container}), Contents(m_Project.m_ComponentArray));
}

// An item whose replay tries to record further items, as a replayed operation might.
class RecordingItem : public CUndoItem {
public:
    explicit RecordingItem(CComponent* component) : m_pComponent(component) {}
    void Undo(CProject* project) override
    {
        m_SuspendSeen = project->m_UndoSuspend;
        project->RequestNewUndoStep();
        project->AddUndoItem(new CUndoComponentModify(m_pComponent));
    }
    CComponent* m_pComponent;
    int m_SuspendSeen = 0;
};

TEST_F(UndoStackTest, ItemsRecordedDuringReplayAreDeletedNotRecorded)
{
    ++m_Project.m_UndoSuspend;
    auto* a = new LiveComponent(&m_Project);
    m_Project.InsertComponent(a, nullptr);
    --m_Project.m_UndoSuspend;
    m_Project.RequestNewUndoStep();
    auto* item = new RecordingItem(a);
    m_Project.AddUndoItem(item);

    m_Project.Undo();
    EXPECT_EQ(1, item->m_SuspendSeen);
    EXPECT_EQ(0, m_Project.m_UndoSuspend);
    EXPECT_EQ(0, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(2, Levels());
    EXPECT_EQ(1, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());
    EXPECT_EQ(0, m_Project.m_UndoLevelArray.GetAt(1)->GetSize());
    m_Project.Redo(); // the base Redo undoes again
    EXPECT_EQ(1, m_Project.m_CurrentUndoLevel);
    EXPECT_EQ(2, Levels());
    EXPECT_EQ(1, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());
}

TEST(UndoStackWithoutDocument, AProjectWithoutADocumentRecordsNothing)
{
    CProject project;
    auto* a = new CComponent(&project);
    auto* b = new CComponent(&project);
    project.RequestNewUndoStep();
    project.InsertComponent(a, nullptr);
    project.InsertComponent(b, nullptr);
    project.AddComponentModifyUndo(a);
    EXPECT_EQ(-1, project.AddUndoItem(new CUndoComponentMove(a)));
    ASSERT_TRUE(project.RemoveObject(b));
    EXPECT_EQ(1, project.m_UndoLevelArray.GetSize());
    EXPECT_EQ(0, project.m_UndoLevelArray.GetAt(0)->GetSize());
    EXPECT_EQ(0, project.m_CurrentUndoLevel);
    EXPECT_FALSE(project.CanUndo());
    EXPECT_FALSE(project.CanRedo());
    delete b; // removed with nothing recorded: the caller's
}

TEST(UndoStackWithoutDocument, AProjectThatRecordsUndoWithoutADocumentKeepsItsHistoryThroughAReplay)
{
    // Made as a document's project records undo (a file opened for checking is), with a wall and a
    // room that does not close: a replay recalculates, and the rooms must not be rebuilt there
    // (the rebuild of a project without a document records its own step and drops the history).
    CProject project;
    --project.m_UndoSuspend;
    --project.m_NetworkRebuildSuspend;
    auto* wall = new CFloorPlanWall(&project, CPointD(0.0, 0.0), CPointD(96.0, 0.0));
    project.InsertFloorPlanWallAt(wall, 0);
    auto* room = new CFloorPlanRoom(&project);
    room->m_WallArray.Add(wall);
    project.InsertFloorPlanRoomAt(room, 0);
    auto* component = new CComponent(&project);
    project.InsertComponent(component, nullptr);
    project.ResetUndo();

    project.RequestNewUndoStep();
    ASSERT_TRUE(project.RemoveObject(wall));
    ASSERT_TRUE(project.RemoveObject(component));
    project.CloseUndoStep();
    ASSERT_EQ(0, project.m_FloorPlanWallArray.GetSize());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        project.Undo();
        ASSERT_EQ(1, project.m_FloorPlanWallArray.GetSize());
        EXPECT_EQ(wall, project.m_FloorPlanWallArray[0]);
        ASSERT_EQ(1, project.m_FloorPlanRoomArray.GetSize());
        EXPECT_EQ(room, project.m_FloorPlanRoomArray[0]);
        EXPECT_EQ(1, project.m_ComponentArray.GetSize());
        ASSERT_TRUE(project.CanRedo());
        project.Redo();
        EXPECT_EQ(0, project.m_FloorPlanWallArray.GetSize());
        EXPECT_EQ(0, project.m_FloorPlanRoomArray.GetSize());
        EXPECT_EQ(0, project.m_ComponentArray.GetSize());
        ASSERT_TRUE(project.CanUndo());
    }
}

TEST_F(UndoStackTest, ResetLeavesOnlyAnEmptySpareAndAPendingRequest)
{
    InsertStep();
    InsertStep();
    m_Project.Undo();
    m_Project.ResetUndo();
    EXPECT_EQ(1, Levels());
    EXPECT_EQ(0, m_Project.m_UndoLevelArray.GetAt(0)->GetSize());
    EXPECT_EQ(0, m_Project.m_CurrentUndoLevel);
    EXPECT_TRUE(m_Project.m_bNewUndoLevel);
    EXPECT_FALSE(m_Project.m_bUndoLevelOpen);
    EXPECT_FALSE(m_Project.CanUndo());
    EXPECT_FALSE(m_Project.CanRedo());
    EXPECT_EQ(1, Alive()); // the undone insert's component went with its step
}

} // namespace
