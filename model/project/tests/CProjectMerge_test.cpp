#include "model/project/CProject.h"

#include "components/pipes/CPipeHydronic.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CControlsViewportSource.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedData.h"
#include "model/CLinkedFile.h"
#include "model/CMyDC.h"
#include "model/CNote.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectShapeGroup.h"
#include "model/CTransferAir.h"
#include "model/project/tests/ProjectFileKit.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ProjectTestKit::Elements;
using ProjectTestKit::TestDocument;

// The paste of the view: the clipboard's bytes read into a temporary project, merged, and the
// temporary project deleted as a borrower.
void Paste(CProject& project, const ProjectFileKit::Stored& clipboard)
{
    auto pasted = std::make_unique<CProject>();
    ProjectFileKit::Load(*pasted, clipboard.m_Bytes, clipboard.m_Table);
    project.RequestNewUndoStep();
    project.MergeProject(*pasted);
    pasted->m_bBorrowedObjects = 1;
}

class ProjectMergeTest : public ::testing::Test {
protected:
    ProjectFileKit::RegisteredClasses m_Classes;
};

// A boiler with its supply and return pipes, written as the clipboard holds it.
ProjectFileKit::Stored BoilerWithTwoPipes(double scale = 1.0)
{
    CProject clipboard;
    clipboard.SetSchematicScale(scale, false);
    auto* boiler = new ProjectFileKit::CTestBoiler(&clipboard);
    boiler->m_Position = CPointD(1.0, 2.0);
    boiler->m_Rating = 500.0;
    clipboard.InsertComponent(boiler, nullptr);
    for (double y : {2.0, 3.0}) {
        auto* pipe = new CPipeHydronic(&clipboard);
        pipe->m_Route.Add(CPointD(2.0, y));
        pipe->m_Route.Add(CPointD(4.0, y));
        clipboard.InsertConnector(pipe);
    }
    return ProjectFileKit::Store(clipboard);
}

TEST_F(ProjectMergeTest, APasteAppendsTheObjectsAndOneUndoTakesThemAllBack)
{
    CProject project(TestDocument());
    auto* present = new CComponent(&project);
    project.InsertComponent(present, nullptr);
    project.RequestNewUndoStep();

    Paste(project, BoilerWithTwoPipes());
    ASSERT_EQ(project.m_ComponentArray.GetSize(), 2);
    ASSERT_EQ(project.m_ConnectorArray.GetSize(), 2);
    EXPECT_EQ(project.m_ComponentArray[0], present);
    auto* boiler = static_cast<ProjectFileKit::CTestBoiler*>(project.m_ComponentArray[1]);
    EXPECT_EQ(boiler->m_pProject, &project);
    EXPECT_DOUBLE_EQ(boiler->m_Rating, 500.0);
    EXPECT_EQ(project.m_ConnectorArray[1]->m_pProject, &project);
    // The network was not rebuilt meanwhile, and the counters are down again.
    EXPECT_EQ(project.m_NetworkRebuildSuspend, 0);
    EXPECT_EQ(project.m_UndoCompactionSuspend, 0);

    project.Undo();
    EXPECT_EQ(Elements<CComponent>(project.m_ComponentArray), std::vector<CComponent*>{present});
    EXPECT_EQ(project.m_ConnectorArray.GetSize(), 0);

    project.Redo();
    EXPECT_EQ(project.m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(project.m_ConnectorArray.GetSize(), 2);
}

// A clipboard drawn at schematic scale 0.5 pasted into a project at 1.0: the source's points and
// schematic fonts double before the objects arrive.
TEST_F(ProjectMergeTest, ObjectsTakeTheDestinationsScaleBeforeTheyArrive)
{
    auto pasted = std::make_unique<CProject>();
    const ProjectFileKit::Stored clipboard = BoilerWithTwoPipes(0.5);
    ProjectFileKit::Load(*pasted, clipboard.m_Bytes, clipboard.m_Table);
    ASSERT_DOUBLE_EQ(pasted->m_SchematicScale, 0.5);
    const double font = pasted->m_AnnotationFonts[ProjectFont::ConnectorId].GetSize();

    CProject project(TestDocument());
    project.RequestNewUndoStep();
    project.MergeProject(*pasted);
    pasted->m_bBorrowedObjects = 1;

    // (1, 2) / 0.5 = (2, 4); route (4, 3) -> (8, 6).
    EXPECT_DOUBLE_EQ(project.m_ComponentArray[0]->m_Position.x, 2.0);
    EXPECT_DOUBLE_EQ(project.m_ComponentArray[0]->m_Position.y, 4.0);
    EXPECT_DOUBLE_EQ(project.m_ConnectorArray[1]->m_Route[1].x, 8.0);
    EXPECT_DOUBLE_EQ(project.m_ConnectorArray[1]->m_Route[1].y, 6.0);
    EXPECT_DOUBLE_EQ(pasted->m_AnnotationFonts[ProjectFont::ConnectorId].GetSize(), 2.0 * font);
    EXPECT_DOUBLE_EQ(project.m_SchematicScale, 1.0);
}

TEST_F(ProjectMergeTest, APastedCopyLosesARevitIdThePresentObjectHolds)
{
    CProject project(TestDocument());
    auto* original = new CComponent(&project);
    original->m_RevitId = "ABC-1";
    project.InsertComponent(original, nullptr);

    CProject clipboard;
    auto* copy = new CComponent(&clipboard);
    copy->m_RevitId = "abc-1"; // the same id in other letter case
    clipboard.InsertComponent(copy, nullptr);
    auto* other = new CComponent(&clipboard);
    other->m_RevitId = "XYZ-2";
    clipboard.InsertComponent(other, nullptr);

    project.RequestNewUndoStep();
    project.MergeProject(clipboard);
    clipboard.m_bBorrowedObjects = 1;
    EXPECT_EQ(original->m_RevitId, CString("ABC-1"));
    EXPECT_TRUE(copy->m_RevitId.IsEmpty());
    EXPECT_EQ(other->m_RevitId, CString("XYZ-2"));
}

TEST_F(ProjectMergeTest, LinksOfTheSamePathAreSharedAndRecordsArriveAsCopies)
{
    CProject project(TestDocument());
    auto* present = new CLinkedFile();
    present->m_FileName = "C:\\Loads\\house.xml";
    project.InsertLinkedFile(present);
    project.InsertLinkedData(new CLinkedData, present);

    CProject clipboard;
    auto* same = new CLinkedFile();
    same->m_FileName = "C:\\Loads\\house.xml";
    clipboard.InsertLinkedFile(same);
    auto* other = new CLinkedFile();
    other->m_FileName = "C:\\Loads\\annex.xml";
    clipboard.InsertLinkedFile(other);
    auto* record1 = new CLinkedData;
    record1->m_Active = 1;
    clipboard.InsertLinkedData(record1, same);
    clipboard.InsertLinkedData(new CLinkedData, same);
    clipboard.InsertLinkedData(new CLinkedData, other);
    // A link whose path differs only in letter case is another file.
    auto* otherCase = new CLinkedFile();
    otherCase->m_FileName = "c:\\loads\\house.xml";
    clipboard.InsertLinkedFile(otherCase);

    project.RequestNewUndoStep();
    project.MergeProject(clipboard);
    clipboard.m_bBorrowedObjects = 1;

    ASSERT_EQ(project.m_LinkedFileArray.GetSize(), 3);
    EXPECT_EQ(project.m_LinkedFileArray[0], present);
    ASSERT_EQ(present->m_LinkedDataArray.GetSize(), 3);
    EXPECT_EQ(present->m_LinkedDataArray[1]->m_Active, 1);
    EXPECT_NE(present->m_LinkedDataArray[1], record1);
    CLinkedFile* annex = project.m_LinkedFileArray[1];
    EXPECT_NE(annex, other);
    EXPECT_EQ(annex->m_FileName, CString("C:\\Loads\\annex.xml"));
    EXPECT_EQ(annex->m_LinkedDataArray.GetSize(), 1);
    // The source keeps its own links and records.
    EXPECT_EQ(same->m_LinkedDataArray.GetSize(), 2);
}

TEST_F(ProjectMergeTest, ContainmentIsCopiedTransferAirStaysBehindEqualAnnotationsAreDropped)
{
    CProject project(TestDocument());
    project.InsertAnnotation(new CAnnotationProject(&project));

    CProject clipboard;
    auto* box = new CComponent(&clipboard);
    auto* part = new CComponent(&clipboard);
    clipboard.InsertComponent(box, nullptr);
    clipboard.InsertComponent(part, nullptr);
    auto* connection = new CPhysicalConnection(&clipboard, box, part);
    clipboard.InsertPhysicalConnection(connection);
    clipboard.InsertTransferAirAt(new CTransferAir(&clipboard), 0);
    clipboard.InsertAnnotation(new CAnnotationProject(&clipboard)); // equal to the present one
    auto* note = new CAnnotationText(&clipboard);
    note->m_Text = "Mechanical room";
    clipboard.InsertAnnotation(note);

    project.RequestNewUndoStep();
    project.MergeProject(clipboard);
    clipboard.m_bBorrowedObjects = 1;

    ASSERT_EQ(project.m_PhysicalConnectionArray.GetSize(), 1);
    const CPhysicalConnection* copied = project.m_PhysicalConnectionArray[0];
    EXPECT_NE(copied, connection);
    EXPECT_EQ(copied->m_pContainer, box);
    EXPECT_EQ(copied->m_pContained, part);
    EXPECT_EQ(copied->m_pProject, &project);
    EXPECT_EQ(project.FindContainerComponent(part, false), box);
    EXPECT_EQ(project.m_TransferAirArray.GetSize(), 0);
    ASSERT_EQ(project.m_AnnotationArray.GetSize(), 2);
    EXPECT_EQ(project.m_AnnotationArray[1], note);
    EXPECT_EQ(note->m_pProject, &project);
}

// ---- Merge Project Properties.

// The clipboard side of the property merge: one record of each group that the project lacks,
// one it has already, a pipe cost line of its own and a fixture-unit table of one row.
struct PropertySource {
    PropertySource()
    {
        source.m_NoteArray.Add(new CNote("Existing", 0));
        source.m_NoteArray.Add(new CNote("Pasted note", 0));
        auto* electrical = new CElectricalData;
        electrical->m_Rating = 42.0;
        source.m_ElectricalDataArray.Add(electrical);
        source.m_CostDataArray.Add(new CCostData(0, "Startup", 1.0));
        source.m_ControlPointArray.GetAt(0)->m_Note = "pasted";
        source.m_ComponentSettings.m_DuctCostWasteAllowance = 0.25;
        source.m_PipeHydronicTable.ClearCosts(0);
        source.m_PipeHydronicTable.CostSizes(0).Add(2.0);
        source.m_PipeHydronicTable.CostData(0).Add(new CCostData(0, "2 in pipe", 1.0));
        source.m_DomesticPipeFixtureUnitsToFlowArray.DeleteAll();
        source.m_DomesticPipeFixtureUnitsToFlowArray.AddRow(10.0, 8.0, 27.0);
    }
    CProject source;
};

TEST(ProjectMergeProperties, EachGroupMergesOnlyItsOwnRecords)
{
    struct Case {
        const char* name;
        int groups;
        int notes;             // the project starts with "Existing"
        int electrical;        // and no electrical data
        int costLines;         // and no cost lines
        int controlPoints;     // and its three default control points
        double ductWaste;      // from 0.1
        int hydronicCostSizes; // material 0's, from the defaults
        int fixtureRows;       // from the defaults
    };
    CProject fresh;
    const int defaultSizes = static_cast<int>(fresh.m_PipeHydronicTable.CostSizes(0).GetSize());
    const int defaultRows = static_cast<int>(fresh.m_DomesticPipeFixtureUnitsToFlowArray.GetSize());
    ASSERT_NE(defaultSizes, 1);
    ASSERT_NE(defaultRows, 1);
    const Case cases[] = {
        {"nothing ticked", 0, 1, 0, 0, 3, 0.1, defaultSizes, defaultRows},
        {"notes", CProject::MergeNotes, 2, 0, 0, 3, 0.1, defaultSizes, defaultRows},
        {"electrical", CProject::MergeElectrical, 1, 1, 0, 3, 0.1, defaultSizes, defaultRows},
        {"cost data", CProject::MergeCostData, 1, 0, 1, 3, 0.25, 1, defaultRows},
        // The changed first control point is new; the other two equal the project's.
        {"control points", CProject::MergeControlPoints, 1, 0, 0, 4, 0.1, defaultSizes, defaultRows},
        {"fixture units", CProject::MergeFixtureUnits, 1, 0, 0, 3, 0.1, defaultSizes, 1},
        {"everything", 0x1F, 2, 1, 1, 4, 0.25, 1, 1},
    };
    PropertySource clipboard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_NoteArray.Add(new CNote("Existing", 0));
        // Merging the same clipboard twice adds nothing the second time.
        for (int pass = 0; pass < 2; ++pass) {
            project.MergeProjectProperties(clipboard.source, c.groups);
            EXPECT_EQ(project.m_NoteArray.GetSize(), c.notes);
            EXPECT_EQ(project.m_ElectricalDataArray.GetSize(), c.electrical);
            EXPECT_EQ(project.m_CostDataArray.GetSize(), c.costLines);
            EXPECT_EQ(project.m_ControlPointArray.GetSize(), c.controlPoints);
            EXPECT_DOUBLE_EQ(project.m_ComponentSettings.m_DuctCostWasteAllowance, c.ductWaste);
            EXPECT_EQ(project.m_PipeHydronicTable.CostSizes(0).GetSize(), c.hydronicCostSizes);
            EXPECT_EQ(project.m_DomesticPipeFixtureUnitsToFlowArray.GetSize(), c.fixtureRows);
        }
    }
}

TEST(ProjectMergeProperties, CostDataLeavesTheSizeRowsAndTheOtherSettingsAlone)
{
    PropertySource clipboard;
    clipboard.source.m_PipeHydronicTable.ExcludedSizes(0).Add(0.75);
    clipboard.source.m_ProjectName = "Clipboard";
    CProject project;
    const CProject before(project);
    project.MergeProjectProperties(clipboard.source, CProject::MergeCostData);
    EXPECT_EQ(project.m_PipeHydronicTable.ExcludedSizes(0).GetSize(),
              before.m_PipeHydronicTable.ExcludedSizes(0).GetSize());
    EXPECT_EQ(project.m_PipeHydronicTable.DiameterData(0).GetSize(),
              before.m_PipeHydronicTable.DiameterData(0).GetSize());
    ASSERT_EQ(project.m_PipeHydronicTable.CostData(0).GetSize(), 1);
    EXPECT_NE(project.m_PipeHydronicTable.CostData(0)[0], clipboard.source.m_PipeHydronicTable.CostData(0)[0]);
    EXPECT_EQ(project.m_ProjectName, before.m_ProjectName);
}

// ---- The copied selection's picture.

using SelectionLog = std::vector<std::string>;

template <class Base> class CSelectionLogged : public Base {
public:
    template <class... Args>
    CSelectionLogged(SelectionLog* log, const char* name, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pLog(log), m_Name(name)
    {
    }
    void Draw(CMyDC&) override { m_pLog->push_back(m_Name); }
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Bounds; }
    CRectD m_Bounds{1.0, 1.0, 2.0, 2.0};

private:
    SelectionLog* m_pLog;
    std::string m_Name;
};

TEST(ProjectDrawSelection, OnlyListedObjectsAreDrawnInTheLayersAndPrintingSkipsViewports)
{
    SelectionLog log;
    CProject project;
    CProject* p = &project;
    auto* pump = new CSelectionLogged<CComponent>(&log, "pump", p);
    auto* boiler = new CSelectionLogged<CComponent>(&log, "boiler", p);
    auto* pipe = new CSelectionLogged<CConnector>(&log, "pipe", p);
    auto* label = new CSelectionLogged<CAnnotationConnector>(&log, "pipe label", p);
    label->m_pOwner = pipe;
    label->m_TextSize = CSizeD(1.0, 0.2);
    auto* emptyLabel = new CSelectionLogged<CAnnotationConnector>(&log, "empty label", p);
    emptyLabel->m_pOwner = pipe;
    auto* text = new CSelectionLogged<CAnnotationText>(&log, "text", p);
    text->m_TextSize = CSizeD(1.0, 0.2);
    auto* roomLabel = new CSelectionLogged<CAnnotationFloorPlanObj>(&log, "room label", p);
    roomLabel->m_TextSize = CSizeD(1.0, 0.2);
    auto* farLabel = new CSelectionLogged<CAnnotationFloorPlanObj>(&log, "far label", p);
    farLabel->m_TextSize = CSizeD(1.0, 0.2);
    farLabel->m_Bounds = CRectD(50, 50, 51, 51);
    auto* wall = new CSelectionLogged<CFloorPlanWall>(&log, "wall", p);
    auto* viewport = new CSelectionLogged<CControlsViewportSource>(&log, "viewport", p);
    auto* group = new CProjectShapeGroup(p);
    auto* front = new CSelectionLogged<CProjectShape>(&log, "front member", p);
    auto* back = new CSelectionLogged<CProjectShape>(&log, "back member", p);
    back->m_bOnTop = false;
    group->m_Array.Add(front);
    group->m_Array.Add(back);

    project.m_ComponentArray.Add(pump);
    project.m_ComponentArray.Add(boiler);
    project.m_ConnectorArray.Add(pipe);
    for (CAnnotation* a : std::initializer_list<CAnnotation*>{text, emptyLabel, label, roomLabel, farLabel})
        project.m_AnnotationArray.Add(a);
    project.m_FloorPlanWallArray.Add(wall);
    project.m_ControlsViewportArray.Add(viewport);
    project.m_ProjectShapeArray.Add(group);

    // The boiler is not copied; everything else is.
    CProjectDispObjArray selection;
    for (CProjectDispObj* obj : std::initializer_list<CProjectDispObj*>{text, label, emptyLabel, pipe, pump, wall,
                                                                        roomLabel, farLabel, viewport, group})
        selection.Add(obj);

    const SelectionLog onScreen = {"back member", "viewport",   "wall",         "room label", "pump",
                                   "pipe",        "pipe label", "front member", "text"};
    {
        CRecordingDC screen(CDeviceCaps::Screen(800, 600));
        CMyDC dc(&screen, 1.0);
        project.DrawSelection(dc, selection);
        EXPECT_EQ(onScreen, log);
    }
    log.clear();
    {
        CRecordingDC printer(CDeviceCaps::Printer(96, 800, 600, 0, 0));
        CMyDC dc(&printer, 1.0);
        project.DrawSelection(dc, selection);
        SelectionLog printed = onScreen;
        printed.erase(printed.begin() + 1);
        EXPECT_EQ(printed, log);
    }
}

TEST(ProjectDrawSelection, AttachAllObjectsGivesEveryObjectBack)
{
    CProject project(TestDocument());
    CProject clipboard(TestDocument());
    clipboard.m_bBorrowedObjects = 1;
    auto* component = new CComponent(&project);
    project.InsertComponent(component, nullptr);
    auto* text = new CAnnotationText(&project);
    project.InsertAnnotation(text);
    auto* connection = new CPhysicalConnection(&project, component, nullptr);
    project.m_PhysicalConnectionArray.Add(connection);
    component->SetProject(&clipboard);
    text->SetProject(&clipboard);
    connection->m_pProject = &clipboard;

    project.AttachAllObjects();
    EXPECT_EQ(component->m_pProject, &project);
    EXPECT_EQ(text->m_pProject, &project);
    EXPECT_EQ(connection->m_pProject, &project);
}

TEST(ProjectDrawSelection, ConnectorAnnotationsAreFoundByOwnerInListOrder)
{
    CProject project;
    auto* pipe = new CConnector(&project);
    auto* duct = new CConnector(&project);
    project.InsertConnector(pipe);
    project.InsertConnector(duct);
    CAnnotationConnector* labels[3];
    for (int i = 0; i < 3; ++i) {
        labels[i] = new CAnnotationConnector(&project);
        labels[i]->m_pOwner = i == 1 ? duct : pipe;
        labels[i]->m_Offset = CPointD(i, 0.0); // distinct, so that none is dropped as a duplicate
        project.InsertAnnotation(labels[i]);
    }
    auto* text = new CAnnotationText(&project);
    project.InsertAnnotation(text);

    CAnnotationArray found;
    found.Add(text); // appended to, not emptied
    project.GetConnectorAnnotations(pipe, found);
    EXPECT_EQ(Elements<CAnnotation>(found), (std::vector<CAnnotation*>{text, labels[0], labels[2]}));
}

} // namespace
