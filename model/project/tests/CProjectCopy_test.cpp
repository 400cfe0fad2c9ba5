#include "model/project/CProject.h"

#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"
#include "model/CProjectShapeLine.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ProjectTestKit::TestDocument;

// One change per group of what a copy carries; a group the copy leaves out shows as a difference
// between the source and its copy.
struct CopiedChange {
    const char* name;
    void (*apply)(CProject&);
};

const CopiedChange CopiedChanges[] = {
    {"project flags and units", [](CProject& p) { p.m_OptionFlags |= ProjectOption::Metric; }},
    {"project name", [](CProject& p) { p.m_ProjectName = "Annex"; }},
    {"load method", [](CProject& p) { p.m_LoadCalculationMethod = 0; }},
    {"CLTD inputs", [](CProject& p) { p.m_ASHRAECLTDDataProject.m_CoolingSafetyFactor = 0.2; }},
    {"typed-in site",
     [](CProject& p) {
         p.m_bInputWeatherData = 1;
         p.m_Altitude = 2500.0;
         p.m_WeatherStation = "Nowhere";
     }},
    {"font", [](CProject& p) { p.m_AnnotationFonts[ProjectFont::ConnectorId].SetPointSize(9.0); }},
    {"indoor air", [](CProject& p) { p.m_IndoorAir[0].SetDryBulb(68.0); }},
    {"page margins", [](CProject& p) { p.m_PageMargins.bottom = 0.25; }},
    {"supply", [](CProject& p) { p.m_VoltPhaseUnitHeater.Set(208, 1); }},
    {"hidden annotation item", [](CProject& p) { p.m_AnnotationTypeHiddenArray.SetItemHidden(3, 7, true); }},
    {"cost line", [](CProject& p) { p.m_CostDataArray.Add(new CCostData(0, "Startup", 1.0)); }},
    {"electrical data", [](CProject& p) { p.m_ElectricalDataArray.Add(new CElectricalData); }},
    {"control point", [](CProject& p) { p.m_ControlPointArray.GetAt(1)->m_Note = "spare"; }},
    {"fixture-unit row", [](CProject& p) { p.m_DomesticPipeFixtureUnitsToFlowArray.AddRow(9000.0, 500.0, 600.0); }},
    {"water-heater row", [](CProject& p) { p.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].DeleteAll(); }},
    {"note", [](CProject& p) { p.m_NoteArray.Add(new CNote("Check", 0)); }},
    {"grid spacing", [](CProject& p) { p.m_FloorPlanGridSpacing = 6.0; }},
    {"north", [](CProject& p) { p.m_NorthOrientation = 3; }},
    {"tag prefix", [](CProject& p) { p.SetTagPrefixSetting(0, "QQ"); }},
    {"pipe cost size", [](CProject& p) { p.m_PipeHydronicTable.CostSizes(0).Add(99.0); }},
    {"pipe material of new pipes", [](CProject& p) { p.m_PipeSteamMaterial = 0; }},
    {"schematic scale", [](CProject& p) { p.m_SchematicScale = 0.5; }},
    {"floor-plan scale", [](CProject& p) { p.m_FloorPlanScale = 1.0 / 96.0; }},
};

TEST(ProjectCopy, CopyAndAssignmentCarryEveryGroupOfSettings)
{
    for (const CopiedChange& change : CopiedChanges) {
        CProject source;
        change.apply(source);
        CProject fresh;
        ASSERT_TRUE(fresh.SettingsDiffer(source)) << change.name;

        CProject copy(source);
        EXPECT_FALSE(copy.SettingsDiffer(source)) << change.name;
        EXPECT_FALSE(source.SettingsDiffer(copy)) << change.name;

        fresh = source;
        EXPECT_FALSE(fresh.SettingsDiffer(source)) << change.name;
    }
}

TEST(ProjectCopy, TheUnitSystemFollowsTheCopiedFlags)
{
    CProject source;
    source.m_OptionFlags |= ProjectOption::Metric;
    source.ApplyUnitSettings();
    CProject destination;
    destination = source;
    EXPECT_EQ(destination.m_UnitSystem.m_PrimarySystem, source.m_UnitSystem.m_PrimarySystem);
    EXPECT_EQ(destination.m_UnitSystem.m_CurrentSystem, source.m_UnitSystem.m_CurrentSystem);
}

// A copy of a drawn project is a settings snapshot: no objects, records of its own, nothing to undo.
TEST(ProjectCopy, ACopySharesNothingAndHoldsNoObjects)
{
    auto source = std::make_unique<CProject>(TestDocument());
    for (int i = 0; i < 100; ++i)
        source->InsertComponent(new CComponent(source.get()), nullptr);
    source->m_CostDataArray.Add(new CCostData(0, "Startup", 125.0));
    source->m_NoteArray.Add(new CNote("Check the pump", 0));

    CProject copy(*source);
    EXPECT_EQ(copy.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(copy.m_ConnectorArray.GetSize(), 0);
    EXPECT_FALSE(copy.CanUndo());
    ASSERT_EQ(copy.m_CostDataArray.GetSize(), 1);
    EXPECT_NE(copy.m_CostDataArray[0], source->m_CostDataArray[0]);
    ASSERT_EQ(copy.m_NoteArray.GetSize(), 1);
    EXPECT_NE(copy.m_NoteArray[0], source->m_NoteArray[0]);
    // Suspension counters are not raised by the copy.
    EXPECT_EQ(copy.m_UndoSuspend, 0);
    EXPECT_EQ(copy.m_NetworkRebuildSuspend, 0);

    // Deleting the source leaves the copy's records whole (the sanitizer sees any sharing).
    source.reset();
    EXPECT_EQ(copy.m_CostDataArray[0]->GetDescription(), CString("Startup"));
    EXPECT_EQ(copy.m_NoteArray[0]->m_Text, CString("Check the pump"));
}

// An assignment from a clipboard project must neither make the document's project a borrower
// (its objects would never be deleted) nor move it to another document.
TEST(ProjectCopy, AssignmentKeepsTheDocumentAndTheBorrowedFlag)
{
    alignas(16) static char otherDocument[16];
    CProject clipboard(reinterpret_cast<CQuorvexDoc*>(otherDocument));
    clipboard.m_bBorrowedObjects = 1;
    clipboard.m_ProjectName = "From the clipboard";

    CProject project(TestDocument());
    project = clipboard;
    EXPECT_EQ(project.m_ProjectName, CString("From the clipboard"));
    EXPECT_EQ(project.m_pDocument, TestDocument());
    EXPECT_EQ(project.m_bBorrowedObjects, 0);

    // The copy constructor belongs to the source's document but borrows nothing.
    CProject copy(clipboard);
    EXPECT_EQ(copy.m_pDocument, clipboard.m_pDocument);
    EXPECT_EQ(copy.m_bBorrowedObjects, 0);
}

// The drawn objects of one project, at known places, one of each rule of the scaling.
struct ScaledScene {
    explicit ScaledScene(CProject& project)
    {
        schematic = new CComponent(&project);
        schematic->m_Position = CPointD(1.0, 2.0);
        project.InsertComponent(schematic, nullptr);
        floorPlan = new CComponent(&project);
        floorPlan->m_bFloorPlan = true;
        floorPlan->m_Position = CPointD(3.0, 4.0);
        project.InsertComponent(floorPlan, nullptr);

        pipe = new CConnector(&project);
        pipe->m_Route.Add(CPointD(1.0, 1.0));
        pipe->m_Route.Add(CPointD(5.0, 1.0));
        project.InsertConnector(pipe);
        floorPipe = new CConnector(&project);
        floorPipe->m_pStartComponent = floorPlan;
        floorPipe->m_Route.Add(CPointD(3.0, 4.0));
        floorPipe->m_Route.Add(CPointD(3.0, 8.0));
        project.InsertConnector(floorPipe);

        text = new CAnnotationText(&project);
        text->m_Offset = CPointD(2.0, 3.0);
        project.InsertAnnotation(text);
        floorText = new CAnnotationText(&project);
        floorText->m_OnFloorPlan = 1;
        floorText->m_Offset = CPointD(4.0, 6.0);
        project.InsertAnnotation(floorText);
        title = new CAnnotationProject(&project);
        title->m_Offset = CPointD(7.0, 0.5);
        project.InsertAnnotation(title);
        line = new CProjectShapeLine(&project);
        line->m_Start = CPointD(1.0, 1.0);
        line->m_End = CPointD(3.0, 2.0);
        project.InsertProjectShape(line, nullptr);
    }
    CComponent* schematic;
    CComponent* floorPlan;
    CConnector* pipe;
    CConnector* floorPipe;
    CAnnotationText* text;
    CAnnotationText* floorText;
    CAnnotationProject* title;
    CProjectShapeLine* line;
};

TEST(ProjectCopy, SchematicScaleMovesSchematicObjectsAndScalesItsSevenFonts)
{
    CProject project(TestDocument());
    ScaledScene scene(project);
    const double projectFont = project.m_AnnotationFonts[ProjectFont::Project].GetSize();
    const double tagFont = project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize();
    const double textFont = project.m_AnnotationFonts[ProjectFont::Text].GetSize();
    const double floorFont = project.m_AnnotationFonts[ProjectFont::FloorPlanObjId].GetSize();

    project.SetSchematicScale(2.0, false);

    EXPECT_DOUBLE_EQ(project.m_SchematicScale, 2.0);
    // (1, 2) x 2 = (2, 4); the floor-plan instance stays at (3, 4).
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 2.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.y, 4.0);
    EXPECT_DOUBLE_EQ(scene.floorPlan->m_Position.x, 3.0);
    EXPECT_DOUBLE_EQ(scene.floorPlan->m_Position.y, 4.0);
    // Route (5, 1) -> (10, 2); the floor-plan connector's (3, 8) stays.
    EXPECT_DOUBLE_EQ(scene.pipe->m_Route[1].x, 10.0);
    EXPECT_DOUBLE_EQ(scene.pipe->m_Route[1].y, 2.0);
    EXPECT_DOUBLE_EQ(scene.floorPipe->m_Route[1].y, 8.0);
    // Text offset (2, 3) -> (4, 6); the floor-plan text and the project annotation stay.
    EXPECT_DOUBLE_EQ(scene.text->m_Offset.x, 4.0);
    EXPECT_DOUBLE_EQ(scene.text->m_Offset.y, 6.0);
    EXPECT_DOUBLE_EQ(scene.floorText->m_Offset.x, 4.0);
    EXPECT_DOUBLE_EQ(scene.title->m_Offset.x, 7.0);
    // Shapes scale with the schematic: (3, 2) -> (6, 4).
    EXPECT_DOUBLE_EQ(scene.line->m_End.x, 6.0);
    EXPECT_DOUBLE_EQ(scene.line->m_End.y, 4.0);
    // Fonts 1 to 7 double; the project font and the floor-plan fonts stay.
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), 2.0 * tagFont);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::Text].GetSize(), 2.0 * textFont);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::Project].GetSize(), projectFont);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::FloorPlanObjId].GetSize(), floorFont);
}

TEST(ProjectCopy, FloorPlanScaleMovesOnlyFloorPlanObjects)
{
    CProject project(TestDocument());
    ScaledScene scene(project);
    const double tagFont = project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize();
    const double floorFont = project.m_AnnotationFonts[ProjectFont::FloorPlanText].GetSize();

    // 1/48 -> 1/96: factor 0.5.
    project.SetFloorPlanScale(1.0 / 96.0, false);

    EXPECT_DOUBLE_EQ(scene.floorPlan->m_Position.x, 1.5);
    EXPECT_DOUBLE_EQ(scene.floorPlan->m_Position.y, 2.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 1.0);
    EXPECT_DOUBLE_EQ(scene.floorPipe->m_Route[1].y, 4.0);
    EXPECT_DOUBLE_EQ(scene.pipe->m_Route[1].x, 5.0);
    EXPECT_DOUBLE_EQ(scene.floorText->m_Offset.x, 2.0);
    EXPECT_DOUBLE_EQ(scene.text->m_Offset.x, 2.0);
    EXPECT_DOUBLE_EQ(scene.line->m_End.x, 3.0);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::FloorPlanText].GetSize(), 0.5 * floorFont);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), tagFont);
}

TEST(ProjectCopy, AssigningAnotherScaleMovesTheDestinationsObjectsAndKeepsTheCopiedFonts)
{
    CProject source;
    source.SetSchematicScale(2.0, false); // no objects: only the fonts double
    const double sourceFont = source.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize();

    CProject destination(TestDocument());
    ScaledScene scene(destination);
    destination = source;

    EXPECT_DOUBLE_EQ(destination.m_SchematicScale, 2.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 2.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.y, 4.0);
    // The fonts came from the copy, not doubled once more.
    EXPECT_DOUBLE_EQ(destination.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), sourceFont);
    EXPECT_FALSE(destination.SettingsDiffer(source));
}

TEST(ProjectCopy, SettingTheCurrentScaleLeavesObjectsAndFontsAlone)
{
    CProject project(TestDocument());
    ScaledScene scene(project);
    const double tagFont = project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize();
    project.SetSchematicScale(1.0, false);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 1.0);
    EXPECT_DOUBLE_EQ(scene.text->m_Offset.y, 3.0);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), tagFont);
}

// The view's scaling command: a settings undo item, then the scale with fonts scaled. Undo puts
// the old scale back through the setter (objects move back) and the fonts from the snapshot.
TEST(ProjectCopy, UndoingAScalingMovesObjectsBackAndRestoresTheFonts)
{
    CProject project(TestDocument());
    ScaledScene scene(project);
    const double tagFont = project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize();

    project.RequestNewUndoStep();
    project.AddUndoItem(new CUndoProjectModify(&project));
    project.SetSchematicScale(2.0, false);
    ASSERT_DOUBLE_EQ(scene.schematic->m_Position.x, 2.0);

    project.Undo();
    EXPECT_DOUBLE_EQ(project.m_SchematicScale, 1.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 1.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.y, 2.0);
    EXPECT_DOUBLE_EQ(scene.pipe->m_Route[1].x, 5.0);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), tagFont);

    project.Redo();
    EXPECT_DOUBLE_EQ(project.m_SchematicScale, 2.0);
    EXPECT_DOUBLE_EQ(scene.schematic->m_Position.x, 2.0);
    EXPECT_DOUBLE_EQ(project.m_AnnotationFonts[ProjectFont::ComponentIdMajor].GetSize(), 2.0 * tagFont);
}

TEST(ProjectCopy, ASettingsUndoAndRedoRestoreEverySetting)
{
    CProject project(TestDocument());
    const CProject before(project);

    project.RequestNewUndoStep();
    project.AddUndoItem(new CUndoProjectModify(&project));
    // A second item of the same project in the step adds nothing.
    project.AddUndoItem(new CUndoProjectModify(&project));
    for (const CopiedChange& change : CopiedChanges)
        if (std::string(change.name).find("scale") == std::string::npos)
            change.apply(project);
    const CProject after(project);
    ASSERT_TRUE(after.SettingsDiffer(before));

    project.Undo();
    EXPECT_FALSE(project.SettingsDiffer(before));
    project.Redo();
    EXPECT_FALSE(project.SettingsDiffer(after));
    EXPECT_TRUE(project.SettingsDiffer(before));
}

} // namespace
