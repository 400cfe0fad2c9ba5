#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/ClassTags.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/AnnotationTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AnnotationTestKit::CTextConnector;
using AnnotationTestKit::CTextRoom;

// A pipe or duct of the class tag; items 9 and 10 write a line each, so that its annotations
// have a text extent that the free-place search sees.
class CAnnotatedViewConnector : public CTextConnector {
public:
    CAnnotatedViewConnector(CProject* project, WORD classTag, const std::vector<CPointD>& route)
        : CTextConnector(project)
    {
        m_ClassTag = classTag;
        for (const CPointD& p : route)
            m_Route.Add(p);
    }
    void FormatAnnotationItem(WORD item, CAnnotation* annotation) override
    {
        if (item == 9)
            annotation->AddTextLine("2 in");
        else if (item == 10)
            annotation->AddTextLine("10 gpm");
        else
            CTextConnector::FormatAnnotationItem(item, annotation);
    }
};

// The view with its two dialogs answered from a script.
class CAnnotationScriptedView : public CQuorvexView {
public:
    bool EditNewAnnotation(CAnnotation*) override
    {
        ++m_nSheetsOpened;
        return m_bConfirmSheet;
    }
    int RunConnectorAnnotationDialog(CEquipment* connector, CMyArray<WORD, WORD>& chosen) override
    {
        m_pDialogConnector = connector;
        for (WORD item : m_DialogChoice)
            chosen.Add(item);
        return m_nDialogAnswer;
    }
    void SetMousePoint(CPoint device) { m_LastMousePoint = device; }

    bool m_bConfirmSheet = true;
    int m_nSheetsOpened = 0;
    std::vector<WORD> m_DialogChoice;
    int m_nDialogAnswer = IDCANCEL;
    CEquipment* m_pDialogConnector = nullptr;
};

class QuorvexViewAnnotationInsertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnnotationTestKit::GiveProjectFonts(m_Project);
        m_View.SetProject(&m_Project);
        CQuorvexView::s_AnnotationMinSegmentLength = 0.5;
        CQuorvexView::s_bAnnotationCombineItems = true;
    }

    void SetCanEdit(bool canEdit)
    {
        m_Project.m_OptionFlags = canEdit ? (m_Project.m_OptionFlags & ~ProjectOption::PreventModification)
                                          : (m_Project.m_OptionFlags | ProjectOption::PreventModification);
    }

    void Run(UINT id) { EXPECT_TRUE(m_View.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)); }

    bool Enabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui.m_bEnabled;
    }

    CAnnotatedViewConnector* AddConnector(WORD classTag, const std::vector<CPointD>& route)
    {
        auto* connector = new CAnnotatedViewConnector(&m_Project, classTag, route);
        m_Project.InsertConnectorAt(connector, static_cast<int>(m_Project.m_ConnectorArray.GetSize()));
        return connector;
    }

    CTextRoom* AddRoom()
    {
        auto* room = new CTextRoom(&m_Project);
        m_Project.InsertFloorPlanRoomAt(room, static_cast<int>(m_Project.m_FloorPlanRoomArray.GetSize()));
        return room;
    }

    void SelectOnly(const std::vector<CProjectDispObj*>& objects)
    {
        m_View.OnUpdate(nullptr, CQuorvexView::HintClearSelection, nullptr);
        for (CProjectDispObj* obj : objects)
            m_View.Select(obj, true);
    }

    std::vector<CAnnotationConnector*> AnnotationsOf(const CConnector* connector) const
    {
        CAnnotationArray found;
        m_Project.GetConnectorAnnotations(connector, found);
        std::vector<CAnnotationConnector*> out;
        for (int i = 0; i < found.GetSize(); ++i)
            out.push_back(dynamic_cast<CAnnotationConnector*>(found.GetAt(i)));
        return out;
    }

    std::vector<CAnnotationFloorPlanObj*> AnnotationsOf(const CFloorPlanRoom* room) const
    {
        CAnnotationArray found;
        m_Project.GetFloorPlanObjAnnotations(room, found);
        std::vector<CAnnotationFloorPlanObj*> out;
        for (int i = 0; i < found.GetSize(); ++i)
            out.push_back(dynamic_cast<CAnnotationFloorPlanObj*>(found.GetAt(i)));
        return out;
    }

    static std::vector<WORD> Items(const CAnnotation* annotation)
    {
        std::vector<WORD> out;
        if (const CMyArray<WORD, WORD>* ids = annotation->GetItemIds())
            for (INT_PTR i = 0; i < ids->GetSize(); ++i)
                out.push_back(ids->GetAt(i));
        return out;
    }

    static void ExpectPlaced(const CAnnotation* annotation, int anchor, CPointD at)
    {
        EXPECT_EQ(annotation->m_Anchor, anchor);
        const CPointD position = annotation->GetAbsolutePosition();
        EXPECT_NEAR(position.x, at.x, 1e-9);
        EXPECT_NEAR(position.y, at.y, 1e-9);
    }

    // A project of a document, so that it records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
    CAnnotationScriptedView m_View;
};

// Command ids: hydronic Diameter 35750 + 10, Flow 35750 + 11, their Delete items + 20.
constexpr UINT IdHydronicCustom = 35750;
constexpr UINT IdHydronicDiameter = 35760;
constexpr UINT IdHydronicFlow = 35761;
constexpr UINT IdHydronicDeleteDiameter = 35770;
constexpr UINT IdDuctSize = 35710;

} // namespace

TEST_F(QuorvexViewAnnotationInsertTest, DiameterOnAnLShapedPipeSitsBesideTheLongerLegAndIsReplacedNotDoubled)
{
    // Horizontal leg 2 long, vertical leg 3 long: the vertical one from y 0 to 3 at x 2.
    CAnnotatedViewConnector* pipe = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {2.0, 0.0}, {2.0, 3.0}});
    m_Project.CloseUndoStep();
    SelectOnly({pipe});

    Run(IdHydronicDiameter);
    std::vector<CAnnotationConnector*> annotations = AnnotationsOf(pipe);
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_EQ(Items(annotations[0]), std::vector<WORD>{9});
    // Anchor 8 (left-middle) at (2 + 0.05, 0 + 0.5 x 3).
    ExpectPlaced(annotations[0], 8, {2.05, 1.5});

    // The same item again re-places the annotation that shows it.
    Run(IdHydronicDiameter);
    EXPECT_EQ(AnnotationsOf(pipe).size(), 1u);

    // Each command was one step: undoing both leaves the pipe without annotations, redo brings it.
    m_Project.Undo();
    EXPECT_EQ(AnnotationsOf(pipe).size(), 1u);
    m_Project.Undo();
    EXPECT_TRUE(AnnotationsOf(pipe).empty());
    m_Project.Redo();
    ASSERT_EQ(AnnotationsOf(pipe).size(), 1u);
    EXPECT_EQ(Items(AnnotationsOf(pipe)[0]), std::vector<WORD>{9});
}

TEST_F(QuorvexViewAnnotationInsertTest, FirstPlaceBesideTheLongestSegmentByMediumAndDirection)
{
    struct Case {
        const char* name;
        WORD classTag;
        UINT command;
        std::vector<CPointD> route;
        int anchor;
        CPointD at;
    };
    const Case cases[] = {
        // Horizontal x 1..5 at y 2: anchor 6 (bottom-middle) at (1 + 0.5 x 4, 2 - 0.05).
        {"pipe, horizontal", ClassTag::PipeHydronic, IdHydronicDiameter, {{1.0, 2.0}, {5.0, 2.0}}, 6, {3.0, 1.95}},
        // Ducts keep 0.07 from the segment.
        {"duct, horizontal", ClassTag::Duct, IdDuctSize, {{1.0, 2.0}, {5.0, 2.0}}, 6, {3.0, 1.93}},
        // Drawn right to left: the ends are ordered, the middle is the same.
        {"pipe, drawn leftwards", ClassTag::PipeHydronic, IdHydronicDiameter, {{5.0, 2.0}, {1.0, 2.0}}, 6, {3.0, 1.95}},
        // Vertical y 4..1 at x 3, drawn upwards: anchor 8 at (3 + 0.07, 1 + 0.5 x 3).
        {"duct, vertical", ClassTag::Duct, IdDuctSize, {{3.0, 4.0}, {3.0, 1.0}}, 8, {3.07, 2.5}},
        // Two legs of 2: the first wins (x 0..2 at y 0).
        {"pipe, equal legs",
         ClassTag::PipeHydronic,
         IdHydronicDiameter,
         {{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}},
         6,
         {1.0, -0.05}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotatedViewConnector* connector = AddConnector(c.classTag, c.route);
        SelectOnly({connector});
        Run(c.command);
        const std::vector<CAnnotationConnector*> annotations = AnnotationsOf(connector);
        ASSERT_EQ(annotations.size(), 1u);
        ExpectPlaced(annotations[0], c.anchor, c.at);
        m_Project.RemoveObject(connector);
    }
}

TEST_F(QuorvexViewAnnotationInsertTest, SeveralPipesSkipThoseWithoutASegmentOfTheMinimumLength)
{
    CAnnotatedViewConnector* a = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {3.0, 0.0}});
    // Longest straight segment 0.4 < 0.5.
    CAnnotatedViewConnector* shortPipe = AddConnector(ClassTag::PipeHydronic, {{0.0, 5.0}, {0.4, 5.0}, {0.4, 5.3}});
    CAnnotatedViewConnector* b = AddConnector(ClassTag::PipeHydronic, {{0.0, 8.0}, {0.0, 9.0}});
    // A duct in the selection is no hydronic pipe.
    CAnnotatedViewConnector* duct = AddConnector(ClassTag::Duct, {{5.0, 0.0}, {9.0, 0.0}});
    SelectOnly({a, shortPipe, duct, b});

    Run(IdHydronicDiameter);
    EXPECT_EQ(AnnotationsOf(a).size(), 1u);
    EXPECT_TRUE(AnnotationsOf(shortPipe).empty());
    EXPECT_EQ(AnnotationsOf(b).size(), 1u);
    EXPECT_TRUE(AnnotationsOf(duct).empty());

    // Alone, the short pipe is annotated: a single pipe takes any length.
    SelectOnly({shortPipe});
    Run(IdHydronicDiameter);
    EXPECT_EQ(AnnotationsOf(shortPipe).size(), 1u);
}

TEST_F(QuorvexViewAnnotationInsertTest, DeleteRemovesAWholeAnnotationOrOnlyTheItemInOneStep)
{
    CAnnotatedViewConnector* only = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {3.0, 0.0}});
    CAnnotatedViewConnector* both = AddConnector(ClassTag::PipeHydronic, {{0.0, 4.0}, {3.0, 4.0}});
    SelectOnly({only});
    Run(IdHydronicDiameter);
    m_View.m_DialogChoice = {9, 10};
    m_View.m_nDialogAnswer = IDOK;
    SelectOnly({both});
    Run(IdHydronicCustom);
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    CAnnotationConnector* shared = AnnotationsOf(both)[0];
    EXPECT_EQ(Items(shared), (std::vector<WORD>{9, 10}));
    m_Project.CloseUndoStep();

    SelectOnly({only, both});
    Run(IdHydronicDeleteDiameter);
    EXPECT_TRUE(AnnotationsOf(only).empty());
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    EXPECT_EQ(AnnotationsOf(both)[0], shared);
    EXPECT_EQ(Items(shared), std::vector<WORD>{10});
    // The text was rebuilt without the diameter.
    EXPECT_EQ(AnnotationTestKit::BlockTexts(*shared), std::vector<CString>{"10 GPM"});

    m_Project.Undo();
    EXPECT_EQ(AnnotationsOf(only).size(), 1u);
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    EXPECT_EQ(Items(AnnotationsOf(both)[0]), (std::vector<WORD>{9, 10}));
}

TEST_F(QuorvexViewAnnotationInsertTest, CustomDialogCombinesOrSplitsTheChosenItems)
{
    struct Case {
        const char* name;
        bool combine;
        std::vector<std::vector<WORD>> annotations;
    };
    const Case cases[] = {
        {"combined", true, {{9, 10}}},
        {"one annotation per item", false, {{9}, {10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotatedViewConnector* pipe = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {4.0, 0.0}});
        SelectOnly({pipe});
        CQuorvexView::s_bAnnotationCombineItems = c.combine;
        m_View.m_DialogChoice = {9, 10};
        m_View.m_nDialogAnswer = IDOK;
        Run(IdHydronicCustom);
        EXPECT_EQ(m_View.m_pDialogConnector, pipe);
        const std::vector<CAnnotationConnector*> annotations = AnnotationsOf(pipe);
        ASSERT_EQ(annotations.size(), c.annotations.size());
        for (size_t i = 0; i < annotations.size(); ++i)
            EXPECT_EQ(Items(annotations[i]), c.annotations[i]);
        // The first takes the middle above the pipe: anchor 6 at (2, -0.05).
        ExpectPlaced(annotations[0], 6, {2.0, -0.05});
        // The second finds the middle taken and goes below it: anchor 2 at (2, 0.05).
        if (annotations.size() == 2)
            ExpectPlaced(annotations[1], 2, {2.0, 0.05});
        m_Project.RemoveObject(pipe);
    }
}

TEST_F(QuorvexViewAnnotationInsertTest, CustomDialogCancelAndDeleteAnswers)
{
    CAnnotatedViewConnector* pipe = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {4.0, 0.0}});
    SelectOnly({pipe});
    m_View.m_DialogChoice = {9, 10};
    m_View.m_nDialogAnswer = IDCANCEL;
    Run(IdHydronicCustom);
    EXPECT_TRUE(AnnotationsOf(pipe).empty());

    m_View.m_nDialogAnswer = IDOK;
    Run(IdHydronicCustom);
    ASSERT_EQ(AnnotationsOf(pipe).size(), 1u);

    // "Delete annotations" with both items chosen removes the annotation that shows exactly them.
    m_View.m_nDialogAnswer = 5768;
    Run(IdHydronicCustom);
    EXPECT_TRUE(AnnotationsOf(pipe).empty());
}

TEST_F(QuorvexViewAnnotationInsertTest, ConnectorCommandAvailability)
{
    CAnnotatedViewConnector* pipe = AddConnector(ClassTag::PipeHydronic, {{0.0, 0.0}, {4.0, 0.0}});
    CAnnotatedViewConnector* duct = AddConnector(ClassTag::Duct, {{0.0, 2.0}, {4.0, 2.0}});
    struct Case {
        const char* name;
        bool canEdit;
        DWORD flags;
        std::vector<CProjectDispObj*> selection;
        bool hydronic; // 35750-35779
        bool ducts;    // 35700-35729
    };
    const Case cases[] = {
        {"a pipe selected", true, 0x4FC, {pipe}, true, false},
        {"a duct selected", true, 0x4FC, {duct}, false, true},
        {"both", true, 0x4FC, {duct, pipe}, true, true},
        {"nothing selected", true, 0x4FC, {}, false, false},
        {"only the name shown", true, 0x4, {pipe}, true, false},
        {"only the information shown", true, 0x8, {pipe}, true, false},
        {"neither name nor information shown", true, 0x4F0, {pipe, duct}, false, false},
        {"editing locked", false, 0x4FC, {pipe, duct}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCanEdit(c.canEdit);
        m_Project.m_AnnotationItems = c.flags;
        SelectOnly(c.selection);
        for (UINT id : {35750u, 35760u, 35777u}) // Custom..., Diameter, Delete Callout
            EXPECT_EQ(Enabled(id), c.hydronic) << id;
        EXPECT_EQ(Enabled(35716), c.ducts);
    }
}

TEST_F(QuorvexViewAnnotationInsertTest, RoomAnnotationsAtTheCentreAndTheirDeletion)
{
    // Room bounds (10, 20)-(30, 40): centre (20, 30).
    CTextRoom* named = AddRoom();
    CTextRoom* loads = AddRoom();
    CTextRoom* both = AddRoom();
    m_Project.m_AnnotationItems = 0x40; // room names only: the room commands are available
    SelectOnly({named});
    EXPECT_TRUE(Enabled(35862));
    m_Project.m_AnnotationItems = 0x4FC;

    Run(35862); // Identification: above the centre
    SelectOnly({loads});
    Run(35861); // Load Data: below it
    SelectOnly({both});
    Run(35860); // both: at the centre with the constructor's anchor
    ASSERT_EQ(AnnotationsOf(named).size(), 1u);
    ASSERT_EQ(AnnotationsOf(loads).size(), 1u);
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    EXPECT_EQ(Items(AnnotationsOf(named)[0]), std::vector<WORD>{2});
    ExpectPlaced(AnnotationsOf(named)[0], 6, {20.0, 30.0});
    ExpectPlaced(AnnotationsOf(loads)[0], 2, {20.0, 30.0});
    EXPECT_EQ(Items(AnnotationsOf(both)[0]), (std::vector<WORD>{2, 14}));
    ExpectPlaced(AnnotationsOf(both)[0], 0, {20.0, 30.0});
    m_Project.CloseUndoStep();

    // Delete Load Data (35871) keeps the name, and its text no longer shows the load.
    Run(35871);
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    EXPECT_EQ(Items(AnnotationsOf(both)[0]), std::vector<WORD>{2});
    EXPECT_EQ(AnnotationTestKit::BlockTexts(*AnnotationsOf(both)[0]), std::vector<CString>{"OFFICE 101"});
    // Delete Identification (35872) then removes what is left.
    Run(35872);
    EXPECT_TRUE(AnnotationsOf(both).empty());
    m_Project.Undo();
    m_Project.Undo();
    ASSERT_EQ(AnnotationsOf(both).size(), 1u);
    EXPECT_EQ(Items(AnnotationsOf(both)[0]), (std::vector<WORD>{2, 14}));

    // Not available without room annotations shown, nor for a selection without rooms.
    m_Project.m_AnnotationItems = 0x3C;
    EXPECT_FALSE(Enabled(35860));
    m_Project.m_AnnotationItems = 0x4FC;
    SelectOnly({});
    EXPECT_FALSE(Enabled(35860));
}

TEST_F(QuorvexViewAnnotationInsertTest, ProjectAnnotationFollowsTheMouseUnlessCancelledOrADuplicate)
{
    m_View.SetMousePoint(CPoint(120, 80));
    const CPointD mouse = m_View.DeviceToModel(CPoint(120, 80));

    // Cancelled sheet: nothing is added and the mode stays.
    m_View.m_bConfirmSheet = false;
    Run(32800);
    EXPECT_EQ(m_View.m_nSheetsOpened, 1);
    EXPECT_EQ(m_Project.m_AnnotationArray.GetSize(), 0);
    EXPECT_EQ(m_View.GetEditMode(), 0);

    m_View.m_bConfirmSheet = true;
    Run(32800);
    ASSERT_EQ(m_Project.m_AnnotationArray.GetSize(), 1);
    CAnnotation* annotation = m_Project.m_AnnotationArray.GetAt(0);
    EXPECT_TRUE(annotation->IsKindOf(RUNTIME_CLASS(CAnnotationProject)));
    EXPECT_EQ(m_View.GetEditMode(), 18);
    ASSERT_EQ(m_View.m_PendingArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_PendingArray.GetAt(0), annotation);
    const CPointD at = annotation->GetAbsolutePosition();
    EXPECT_NEAR(at.x, mouse.x, 1e-9);
    EXPECT_NEAR(at.y, mouse.y, 1e-9);

    // A click places it (Escape would take it out again with its step). A new one equal to it
    // (back at the place a new one starts from) is refused: the mode ends and nothing is pending.
    m_View.OnLButtonDown(0, CPoint(120, 80));
    m_View.OnLButtonUp(0, CPoint(120, 80));
    ASSERT_EQ(m_Project.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(m_View.GetEditMode(), 0);
    annotation->m_Offset = CPointD(0.0, 0.0);
    Run(32800);
    EXPECT_EQ(m_Project.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(m_View.GetEditMode(), 0);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
}

TEST_F(QuorvexViewAnnotationInsertTest, TextAnnotationCancelLeavesNothingBehind)
{
    m_View.m_bConfirmSheet = false;
    Run(32801);
    EXPECT_EQ(m_Project.m_AnnotationArray.GetSize(), 0);
    EXPECT_EQ(m_View.GetEditMode(), 0);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);

    m_View.m_bConfirmSheet = true;
    Run(32801);
    ASSERT_EQ(m_Project.m_AnnotationArray.GetSize(), 1);
    EXPECT_TRUE(m_Project.m_AnnotationArray.GetAt(0)->IsKindOf(RUNTIME_CLASS(CAnnotationText)));
    EXPECT_EQ(m_View.GetEditMode(), 18);
    ASSERT_EQ(m_View.m_PendingArray.GetSize(), 1);

    // A click places it. Locked projects take no annotation.
    m_View.OnLButtonDown(0, CPoint(120, 80));
    m_View.OnLButtonUp(0, CPoint(120, 80));
    SetCanEdit(false);
    m_View.m_nSheetsOpened = 0;
    Run(32801);
    Run(32800);
    EXPECT_EQ(m_View.m_nSheetsOpened, 0);
    EXPECT_EQ(m_Project.m_AnnotationArray.GetSize(), 1);
}
