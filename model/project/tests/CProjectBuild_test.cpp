#include "model/CProjectBuild.h"

#include "model/CAssembly.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CCalculationMonitor.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the project's calculations by their wait cursors.
class CBuildCalculations : public CCalculationMonitor {
public:
    void BeginWait() override { ++m_Count; }
    int m_Count = 0;
};

class ProjectBuildTest : public ::testing::Test {
protected:
    ProjectBuildTest() : document(ProjectTestKit::TestDocument())
    {
        document.SetCalculationMonitor(&calculations);
        document.m_ProjectName = "Plant room";
    }
    // An assembly of the build's project with the given numbers of components and connectors.
    CAssembly* AddAssembly(CProjectBuild& build, int components, int connectors)
    {
        CProject* project = build.GetProject();
        auto* assembly = new CAssembly(project);
        for (int i = 0; i < components; ++i) {
            auto* component = new CComponent(project);
            project->InsertComponent(component, nullptr);
            assembly->m_ComponentArray.Add(component);
        }
        for (int i = 0; i < connectors; ++i) {
            auto* connector = new CConnector(project);
            project->InsertConnector(connector);
            assembly->m_ConnectorArray.Add(connector);
        }
        build.m_Assemblies.Add(assembly);
        return assembly;
    }

    CProject document;
    CBuildCalculations calculations;
};

TEST_F(ProjectBuildTest, AScratchBuildSeesTheSettingsAndLeavesTheDocumentAlone)
{
    document.InsertComponent(new CComponent(&document), nullptr);
    {
        CProjectBuild build(&document, true);
        CProject* scratch = build.GetProject();
        ASSERT_NE(scratch, &document);
        EXPECT_EQ(scratch->m_ProjectName, CString("Plant room"));
        EXPECT_FALSE(scratch->SettingsDiffer(document));
        EXPECT_EQ(scratch->m_UndoSuspend, 1);
        EXPECT_EQ(scratch->m_NetworkRebuildSuspend, 1);
        EXPECT_EQ(document.m_UndoSuspend, 0);
        EXPECT_FALSE(build.HasBuiltObjects()); // cancelled before building
    }
    EXPECT_EQ(document.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(calculations.m_Count, 0);
}

TEST_F(ProjectBuildTest, ABuildOverTheDocumentRecordsNoUndoAndRecalculatesOnceAtTheEnd)
{
    {
        CProjectBuild build(&document, false);
        ASSERT_EQ(build.GetProject(), &document);
        EXPECT_EQ(document.m_UndoSuspend, 1);
        EXPECT_EQ(document.m_NetworkRebuildSuspend, 1);
        AddAssembly(build, 2, 1);
        EXPECT_FALSE(document.CanUndo());
        EXPECT_EQ(calculations.m_Count, 0);
    }
    EXPECT_EQ(document.m_UndoSuspend, 0);
    EXPECT_EQ(document.m_NetworkRebuildSuspend, 0);
    EXPECT_EQ(calculations.m_Count, 1);
    EXPECT_EQ(document.m_ComponentArray.GetSize(), 2);
}

TEST_F(ProjectBuildTest, ExtractedObjectsLeaveTheScratchProjectInNullSeparatedRuns)
{
    CObArray objects;
    CObArray annotations;
    std::vector<CObject*> extracted;
    {
        CProjectBuild build(&document, true);
        CProject* scratch = build.GetProject();
        CAssembly* first = AddAssembly(build, 2, 1);
        auto* connection = new CPhysicalConnection(scratch, first->m_ComponentArray[0], first->m_ComponentArray[1]);
        scratch->InsertPhysicalConnection(connection);
        first->m_PhysicalConnectionArray.Add(connection);
        AddAssembly(build, 0, 0); // nothing built: no run, no null entry
        CAssembly* last = AddAssembly(build, 1, 0);
        CComponent* a = first->m_ComponentArray[0];
        CComponent* b = first->m_ComponentArray[1];
        CConnector* pipe = first->m_ConnectorArray[0];
        CComponent* c = last->m_ComponentArray[0];
        ASSERT_TRUE(build.HasBuiltObjects());

        objects.Add(a); // stale content is emptied first
        build.ExtractObjects(objects, annotations);

        EXPECT_EQ(ProjectTestKit::Contents(objects), (std::vector<const CObject*>{a, b, pipe, nullptr, c, nullptr}));
        EXPECT_EQ(ProjectTestKit::Contents(annotations), (std::vector<const CObject*>{connection, nullptr, nullptr}));
        EXPECT_EQ(scratch->m_ComponentArray.GetSize(), 0);
        EXPECT_EQ(scratch->m_ConnectorArray.GetSize(), 0);
        EXPECT_EQ(scratch->m_PhysicalConnectionArray.GetSize(), 0);
        EXPECT_FALSE(build.HasBuiltObjects());
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
            if (objects[i])
                extracted.push_back(objects[i]);
        extracted.push_back(connection);
    }
    // The build deleted its scratch project without them: they are the caller's to delete (the
    // sanitizer reports a double deletion).
    for (CObject* obj : extracted)
        delete obj;
    EXPECT_EQ(document.m_ComponentArray.GetSize(), 0);
}

} // namespace
