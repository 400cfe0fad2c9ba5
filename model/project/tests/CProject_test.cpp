#include "model/project/CProject.h"

#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CNote.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ProjectTestKit::TestDocument;

TEST(ProjectLifetime, BackupNumbersCountUpInConstructionOrderAndAreNeverReused)
{
    const DWORD next = CProject::s_BackupCounter;
    auto first = std::make_unique<CProject>();
    auto second = std::make_unique<CProject>(TestDocument());
    EXPECT_EQ(next, first->m_BackupNumber);
    EXPECT_EQ(next + 1, second->m_BackupNumber);
    first.reset();
    CProject third;
    EXPECT_EQ(next + 2, third.m_BackupNumber);
    EXPECT_EQ(next + 3, CProject::s_BackupCounter);
}

TEST(ProjectLifetime, TheLastProjectAsksTheNextOneToLoadTheDefaultsAgain)
{
    ASSERT_EQ(0, CProject::s_InstanceCount) << "a project of another test is still alive";
    // No project alive: the next one loads the defaults and builds the shared tables.
    EXPECT_TRUE(CProject::s_bReloadDefaults);
    EXPECT_FALSE(CProject::s_bStaticTablesBuilt);
    {
        CProject first;
        EXPECT_EQ(1, CProject::s_InstanceCount);
        EXPECT_FALSE(CProject::s_bReloadDefaults);
        EXPECT_TRUE(CProject::s_bStaticTablesBuilt);
        {
            CProject second(TestDocument());
            EXPECT_EQ(2, CProject::s_InstanceCount);
            EXPECT_FALSE(CProject::s_bReloadDefaults);
        }
        // One still alive: nothing is freed.
        EXPECT_EQ(1, CProject::s_InstanceCount);
        EXPECT_TRUE(CProject::s_bStaticTablesBuilt);
        EXPECT_FALSE(CProject::s_bReloadDefaults);
    }
    EXPECT_EQ(0, CProject::s_InstanceCount);
    EXPECT_FALSE(CProject::s_bStaticTablesBuilt);
    EXPECT_TRUE(CProject::s_bReloadDefaults);
}

TEST(ProjectLifetime, WithoutADocumentUndoAndNetworkRebuildsStaySuspended)
{
    CProject alone;
    EXPECT_EQ(nullptr, alone.m_pDocument);
    EXPECT_EQ(1, alone.m_UndoSuspend);
    EXPECT_EQ(1, alone.m_NetworkRebuildSuspend);
    EXPECT_EQ(ClassTag::Project, alone.m_ClassTag);

    CProject shown(TestDocument());
    EXPECT_EQ(TestDocument(), shown.m_pDocument);
    EXPECT_EQ(0, shown.m_UndoSuspend);
    EXPECT_EQ(0, shown.m_NetworkRebuildSuspend);
    EXPECT_EQ(0, shown.m_bBorrowedObjects);
    EXPECT_EQ(0, shown.m_bBackupPending);
}

// A borrowed project (the clipboard's) lists objects of another project. Destroying it leaves
// those alive, but deletes what it always owns: here its physical connections and notes. The
// sanitizers report a double delete or a leak.
TEST(ProjectLifetime, ABorrowedProjectLeavesTheDisplayObjectsToTheirOwner)
{
    auto owner = std::make_unique<CProject>();
    auto* a = new CComponent(owner.get());
    auto* b = new CComponent(owner.get());
    auto* pipe = new CConnector(owner.get());
    pipe->SetEnds(a, 0, b, 0);
    auto* label = new CAnnotationText(owner.get());
    owner->InsertComponent(a, nullptr);
    owner->InsertComponent(b, nullptr);
    owner->InsertConnector(pipe);
    owner->InsertAnnotation(label);
    owner->InsertPhysicalConnection(new CPhysicalConnection(owner.get(), a, b));

    {
        CProject clipboard;
        clipboard.m_bBorrowedObjects = 1;
        clipboard.InsertComponent(a, nullptr);
        clipboard.InsertComponent(b, nullptr);
        clipboard.InsertConnector(pipe);
        clipboard.InsertAnnotation(label);
        clipboard.InsertPhysicalConnection(new CPhysicalConnection(&clipboard, a, b));
        clipboard.m_NoteArray.Add(new CNote);
        EXPECT_EQ(2, clipboard.m_ComponentArray.GetSize());
        EXPECT_EQ(1, clipboard.m_PhysicalConnectionArray.GetSize());
    }
    // Still the owner's, alive and listed.
    ASSERT_EQ(2, owner->m_ComponentArray.GetSize());
    EXPECT_EQ(a, owner->m_ComponentArray[0]);
    EXPECT_EQ(0, pipe->m_nStartPort);
    EXPECT_EQ(1, owner->m_PhysicalConnectionArray.GetSize());
    owner.reset(); // deletes every element of every list
}

} // namespace
