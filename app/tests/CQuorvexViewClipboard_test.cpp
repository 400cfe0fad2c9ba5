// Copy, Paste, Cut and Delete of the view over the project file: a copy in one project pasted
// into another, what a copy takes along, a damaged clipboard, a copy of settings only, and the
// scale of the clipboard picture.
#include "app/CDlgMergeProjectProperties.h"
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedData.h"
#include "model/CLinkedFile.h"
#include "model/CNote.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The view over the project, in a window of 960 x 720.
void Show(CQuorvexView& view, CProject& project)
{
    project.m_PageLayoutSize = CSizeD(11.0, 8.5);
    project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    project.m_PagesAcross = 3;
    project.m_PagesDown = 2;
    view.SetProject(&project);
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 960, 720), nullptr, 1);
    view.UpdateScrollBars(false);
}

class ViewClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAllFamilies();
        m_pPrevious = CClipboardService::Install(&m_Clipboard);
        CQuorvexView::s_pWriteProjectFile = CQuorvexProjectFile::WriteBytes;
        CQuorvexView::s_pReadProjectFile = CQuorvexProjectFile::ReadFrom;
        CQuorvexView::s_bOffscreenDrawing = false;
        Show(m_SourceView, m_Source);
        Show(m_TargetView, m_Target);
        m_Source.ResetUndo();
        m_Target.ResetUndo();
    }
    void TearDown() override
    {
        CClipboardService::Install(m_pPrevious);
        CQuorvexView::s_pWriteProjectFile = nullptr;
        CQuorvexView::s_pReadProjectFile = nullptr;
        CQuorvexView::s_pAskMergeGroups = nullptr;
        CQuorvexView::s_bOffscreenDrawing = true;
    }

    CComponent* AddComponent(CProject& project, const CPointD& at)
    {
        auto* c = new CComponent(&project);
        c->StorePosition(at);
        project.InsertComponent(c, nullptr);
        return c;
    }
    CConnector* AddConnector(CProject& project, CComponent* from, CComponent* to, std::initializer_list<CPointD> route)
    {
        auto* k = new CConnector(&project);
        k->m_pStartComponent = from;
        k->m_nStartPort = 0;
        k->m_pEndComponent = to;
        k->m_nEndPort = to ? 1 : -1;
        for (const CPointD& p : route)
            k->m_Route.Add(p);
        project.InsertConnector(k);
        return k;
    }
    CProjectShapeRect* AddRect(CProject& project, const CRectD& r)
    {
        auto* rect = new CProjectShapeRect(&project);
        rect->m_Rect = r;
        project.InsertProjectShape(rect, nullptr);
        return rect;
    }
    static void Select(CQuorvexView& view, std::initializer_list<CProjectDispObj*> objects)
    {
        view.m_SelectionArray.RemoveAll();
        for (CProjectDispObj* obj : objects)
            view.m_SelectionArray.Add(obj);
    }
    static void Command(CQuorvexView& view, UINT id) { view.SendMessage(WM_COMMAND, id, 0); }
    static bool Enabled(CQuorvexView& view, UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(&view, true));
        return ui.m_bEnabled;
    }
    int UndoSteps(CProject& project)
    {
        project.CloseUndoStep();
        return project.m_CurrentUndoLevel;
    }
    bool ClipboardHolds(UINT format)
    {
        return std::any_of(m_Clipboard.m_Data.begin(), m_Clipboard.m_Data.end(),
                           [format](const auto& entry) { return entry.first == format; });
    }
    std::string ClipboardText(UINT format)
    {
        for (const auto& [f, bytes] : m_Clipboard.m_Data)
            if (f == format)
                return std::string(bytes.begin(), bytes.end());
        return {};
    }

    // The application's document handlers set aside: the test documents are not real ones.
    ProjectTestKit::DocumentHandlersAside m_Aside;
    CMemoryClipboard m_Clipboard;
    CClipboardService* m_pPrevious = nullptr;
    // Projects of a document, so that they record undo; destroyed after their views.
    CProject m_Source{ProjectTestKit::TestDocument()};
    CProject m_Target{ProjectTestKit::TestDocument()};
    CQuorvexView m_SourceView;
    CQuorvexView m_TargetView;
};

::testing::AssertionResult Near(const CPointD& a, const CPointD& b)
{
    if (std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") expected (" << b.x << ", " << b.y << ")";
}

} // namespace

TEST_F(ViewClipboardTest, CopyThenPasteReproducesTheObjectsAtTheMouseInOneUndoStep)
{
    CComponent* a = AddComponent(m_Source, {1.0, 2.0});
    CComponent* b = AddComponent(m_Source, {4.0, 2.0});
    CConnector* k = AddConnector(m_Source, a, b, {{1.0, 2.0}, {2.5, 2.0}, {2.5, 3.0}, {4.0, 3.0}});
    CProjectShapeRect* rect = AddRect(m_Source, CRectD(2.0, 3.5, 3.0, 4.5));
    auto* text = new CAnnotationText(&m_Source, CPointD(1.5, 5.0), 1, nullptr, "Plant room");
    m_Source.InsertAnnotation(text);
    text->m_TextSize = CSizeD(1.0, 0.2);
    Select(m_SourceView, {a, b, k, rect, text});
    ASSERT_TRUE(Enabled(m_SourceView, 57634));

    Command(m_SourceView, 57634);

    // The private format and the picture; the source is unchanged and its objects its own.
    ASSERT_TRUE(ClipboardHolds(RegisterClipboardFormat("Quorvex Project")));
    EXPECT_NE(ClipboardText(CF_METAFILEPICT).find("<svg"), std::string::npos);
    EXPECT_EQ(m_Source.m_ComponentArray.GetSize(), 2);
    for (CProjectDispObj* obj : std::initializer_list<CProjectDispObj*>{a, b, k, rect, text})
        EXPECT_EQ(obj->m_pProject, &m_Source);

    // The mouse rests at (6, 5) in the target's window.
    m_TargetView.m_LastMousePoint = m_TargetView.ModelToDevice(CPointD(6.0, 5.0));
    const CPointD mouse = m_TargetView.DeviceToModel(m_TargetView.m_LastMousePoint);
    ASSERT_TRUE(Enabled(m_TargetView, 57637));
    const int steps = UndoSteps(m_Target);
    Command(m_TargetView, 57637);

    ASSERT_EQ(m_Target.m_ComponentArray.GetSize(), 2);
    ASSERT_EQ(m_Target.m_ConnectorArray.GetSize(), 1);
    ASSERT_EQ(m_Target.m_ProjectShapeArray.GetSize(), 1);
    ASSERT_EQ(m_Target.m_AnnotationArray.GetSize(), 1);
    CComponent* pa = m_Target.m_ComponentArray[0];
    CComponent* pb = m_Target.m_ComponentArray[1];
    CConnector* pk = m_Target.m_ConnectorArray[0];
    auto* prect = dynamic_cast<CProjectShapeRect*>(m_Target.m_ProjectShapeArray[0]);
    auto* ptext = dynamic_cast<CAnnotationText*>(m_Target.m_AnnotationArray[0]);
    ASSERT_NE(prect, nullptr);
    ASSERT_NE(ptext, nullptr);
    EXPECT_NE(pa, a); // copies, not the source's objects

    // Everything moved by one offset; the connector runs between the pasted components.
    const CPointD d(pa->GetPosition().x - 1.0, pa->GetPosition().y - 2.0);
    EXPECT_TRUE(Near(pb->GetPosition(), {4.0 + d.x, 2.0 + d.y}));
    EXPECT_EQ(pk->m_pStartComponent, pa);
    EXPECT_EQ(pk->m_pEndComponent, pb);
    EXPECT_EQ(pk->m_nEndPort, 1);
    EXPECT_TRUE(Near(prect->m_Rect.TopLeft(), {2.0 + d.x, 3.5 + d.y}));
    EXPECT_DOUBLE_EQ(prect->m_Rect.Width(), 1.0);
    EXPECT_STREQ(ptext->m_Text.GetString(), "Plant room");
    EXPECT_EQ(ptext->m_Anchor, 1);
    EXPECT_TRUE(Near(ptext->GetAbsolutePosition(), {1.5 + d.x, 5.0 + d.y}));

    // The common top-left corner of the pasted objects is at the mouse, and they follow it.
    CRectD box;
    m_TargetView.m_PendingArray.GetBounds(box);
    box.NormalizeRect();
    EXPECT_TRUE(Near(box.TopLeft(), mouse));
    EXPECT_EQ(m_TargetView.GetEditMode(), CQuorvexView::ModePlaceBuild);
    EXPECT_EQ(m_TargetView.m_PendingArray.GetSize(), 5);

    // One Undo takes the whole paste back.
    EXPECT_EQ(UndoSteps(m_Target), steps + 1);
    m_TargetView.SetEditMode(CQuorvexView::ModeSelect);
    m_Target.Undo();
    EXPECT_EQ(m_Target.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(m_Target.m_ConnectorArray.GetSize(), 0);
    EXPECT_EQ(m_Target.m_ProjectShapeArray.GetSize(), 0);
    EXPECT_EQ(m_Target.m_AnnotationArray.GetSize(), 0);
}

TEST_F(ViewClipboardTest, WhatACopyTakesAlong)
{
    CComponent* host = AddComponent(m_Source, {1.0, 1.0});
    CComponent* accessory = AddComponent(m_Source, {1.5, 1.0});
    accessory->m_pHost = host;
    CComponent* neighbour = AddComponent(m_Source, {5.0, 1.0});
    CConnector* hostToNeighbour = AddConnector(m_Source, host, neighbour, {{1.0, 1.0}, {5.0, 1.0}});
    CConnector* freeEnd = AddConnector(m_Source, neighbour, nullptr, {{5.0, 1.0}, {6.0, 1.0}});
    auto* w1 = new CFloorPlanWall(&m_Source, CPointD(0, 0), CPointD(100, 0));
    auto* w2 = new CFloorPlanWall(&m_Source, CPointD(100, 0), CPointD(100, 100));
    auto* w3 = new CFloorPlanWall(&m_Source, CPointD(100, 100), CPointD(0, 0));
    for (CFloorPlanWall* w : {w1, w2, w3})
        m_Source.InsertFloorPlanWall(w, nullptr);
    auto* room = new CFloorPlanRoom(&m_Source);
    CFloorPlanWallArray walls;
    for (CFloorPlanWall* w : {w1, w2, w3})
        walls.Add(w);
    room->SetWalls(walls);
    m_Source.InsertFloorPlanRoom(room, nullptr);

    struct Case {
        const char* name;
        std::vector<CProjectDispObj*> selection;
        std::vector<CProjectDispObj*> copied; // components, connectors, walls, rooms
    };
    const Case cases[] = {
        {"an accessory brings its host, not the host's neighbours", {accessory}, {host, accessory}},
        {"a connector with both ends selected", {host, neighbour, hostToNeighbour}, {host, neighbour, hostToNeighbour}},
        {"a connector whose finish is not selected stays", {host, hostToNeighbour}, {host}},
        {"a connector whose start is not selected stays", {neighbour, hostToNeighbour}, {neighbour}},
        {"a connector with a free finish comes with its start", {neighbour, freeEnd}, {neighbour, freeEnd}},
        {"a room brings its walls", {room}, {w1, w2, w3, room}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_SourceView.m_SelectionArray.RemoveAll();
        for (CProjectDispObj* obj : c.selection)
            m_SourceView.m_SelectionArray.Add(obj);
        std::vector<CProjectDispObj*> copied;
        {
            CProject copy;
            copy.m_bBorrowedObjects = 1;
            m_SourceView.CollectCopy(copy);
            for (CComponent* o : copy.m_ComponentArray)
                copied.push_back(o);
            for (CConnector* o : copy.m_ConnectorArray)
                copied.push_back(o);
            for (CFloorPlanWall* o : copy.m_FloorPlanWallArray)
                copied.push_back(o);
            for (CFloorPlanRoom* o : copy.m_FloorPlanRoomArray)
                copied.push_back(o);
        }
        m_Source.AttachAllObjects();
        EXPECT_EQ(copied, c.copied);
    }
}

TEST_F(ViewClipboardTest, ACopyTakesTheDataLinksOfItsComponentsOnly)
{
    CComponent* a = AddComponent(m_Source, {1.0, 1.0});
    CComponent* b = AddComponent(m_Source, {3.0, 1.0});
    auto* file = new CLinkedFile();
    file->m_FileName = "loads/level-2.xml";
    m_Source.InsertLinkedFile(file);
    for (CComponent* c : {a, b}) {
        auto* record = new CLinkedData();
        record->m_Component = c;
        record->m_Active = 1;
        m_Source.InsertLinkedData(record, file);
    }
    auto* unused = new CLinkedFile(); // feeds nothing that is copied
    m_Source.InsertLinkedFile(unused);
    Select(m_SourceView, {b});
    {
        CProject copy;
        copy.m_bBorrowedObjects = 1;
        m_SourceView.CollectCopy(copy);
        ASSERT_EQ(copy.m_LinkedFileArray.GetSize(), 1);
        const CLinkedFile* link = copy.m_LinkedFileArray[0];
        EXPECT_NE(link, file); // a copy: the source keeps its own
        EXPECT_STREQ(link->m_FileName.GetString(), "loads/level-2.xml");
        ASSERT_EQ(link->m_LinkedDataArray.GetSize(), 1);
        EXPECT_EQ(link->m_LinkedDataArray[0]->m_Component, b);
        EXPECT_EQ(link->m_LinkedDataArray[0]->m_Active, 1);
    }
    m_Source.AttachAllObjects();
    EXPECT_EQ(file->m_LinkedDataArray.GetSize(), 2);
}

TEST_F(ViewClipboardTest, ADamagedOrForeignClipboardInsertsNothing)
{
    const UINT format = RegisterClipboardFormat("Quorvex Project");
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"foreign bytes", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_Clipboard.Open(nullptr));
        m_Clipboard.Empty();
        m_Clipboard.SetData(format, c.bytes);
        m_Clipboard.Close();
        CMessageBoxRecorder messages;
        const int steps = UndoSteps(m_Target);
        Command(m_TargetView, 57637);
        ASSERT_EQ(messages.Texts().size(), 1u); // the reader's message
        EXPECT_FALSE(messages.Texts()[0].IsEmpty());
        EXPECT_EQ(m_Target.m_ComponentArray.GetSize(), 0);
        EXPECT_EQ(UndoSteps(m_Target), steps);
        EXPECT_EQ(m_TargetView.GetEditMode(), CQuorvexView::ModeSelect);
    }

    // A truncated copy of a real project is refused the same way.
    CComponent* a = AddComponent(m_Source, {1.0, 1.0});
    Select(m_SourceView, {a});
    Command(m_SourceView, 57634);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    ASSERT_TRUE(m_Clipboard.GetData(format, bytes));
    bytes.resize(bytes.size() / 2);
    m_Clipboard.Empty();
    m_Clipboard.SetData(format, bytes);
    m_Clipboard.Close();
    CMessageBoxRecorder messages;
    Command(m_TargetView, 57637);
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(m_Target.m_ComponentArray.GetSize(), 0);
}

TEST_F(ViewClipboardTest, ACopyOfSettingsOnlyOffersTheMergeOnPaste)
{
    // A connector whose ends are not selected is not copied: the clipboard holds settings only.
    CComponent* a = AddComponent(m_Source, {1.0, 1.0});
    CComponent* b = AddComponent(m_Source, {3.0, 1.0});
    CConnector* k = AddConnector(m_Source, a, b, {{1.0, 1.0}, {3.0, 1.0}});
    m_Source.m_NoteArray.Add(new CNote("Flush the loop before filling.", CNote::DefaultFlags));
    Select(m_SourceView, {k});
    Command(m_SourceView, 57634);

    static int asked = 0;
    asked = 0;
    CQuorvexView::s_pAskMergeGroups = [](int& groups) {
        ++asked;
        groups = CProject::MergeNotes;
        return true;
    };
    const int steps = UndoSteps(m_Target);
    Command(m_TargetView, 57637);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_Target.m_ComponentArray.GetSize(), 0);
    ASSERT_EQ(m_Target.m_NoteArray.GetSize(), 1);
    EXPECT_STREQ(m_Target.m_NoteArray[0]->m_Text.GetString(), "Flush the loop before filling.");
    EXPECT_EQ(UndoSteps(m_Target), steps + 1);
}

TEST_F(ViewClipboardTest, DeleteAndCutAreOneUndoStep)
{
    CComponent* a = AddComponent(m_Source, {1.0, 1.0});
    CComponent* b = AddComponent(m_Source, {3.0, 1.0});
    AddConnector(m_Source, a, b, {{1.0, 1.0}, {3.0, 1.0}});
    CProjectShapeRect* rect = AddRect(m_Source, CRectD(0.0, 0.0, 1.0, 1.0));
    m_Source.ResetUndo();
    Select(m_SourceView, {});
    EXPECT_FALSE(Enabled(m_SourceView, 57632));
    Select(m_SourceView, {a, rect});
    ASSERT_TRUE(Enabled(m_SourceView, 57632));
    const int steps = UndoSteps(m_Source);

    Command(m_SourceView, 57632);
    // The component takes its connector along; the shape goes.
    EXPECT_EQ(m_Source.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(m_Source.m_ConnectorArray.GetSize(), 0);
    EXPECT_EQ(m_Source.m_ProjectShapeArray.GetSize(), 0);
    EXPECT_TRUE(m_SourceView.m_SelectionArray.IsEmpty());
    EXPECT_EQ(UndoSteps(m_Source), steps + 1);
    m_Source.Undo();
    EXPECT_EQ(m_Source.m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(m_Source.m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(m_Source.m_ProjectShapeArray.GetSize(), 1);

    // Cut: the clipboard holds the shape, and the project no longer does.
    Select(m_SourceView, {m_Source.m_ProjectShapeArray[0]});
    Command(m_SourceView, 57635);
    EXPECT_TRUE(ClipboardHolds(RegisterClipboardFormat("Quorvex Project")));
    EXPECT_EQ(m_Source.m_ProjectShapeArray.GetSize(), 0);
}

TEST_F(ViewClipboardTest, NothingToPlaceMeansNothingIsPlaced)
{
    CProject empty;
    m_TargetView.InsertProject(empty);
    EXPECT_EQ(m_TargetView.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_TRUE(m_TargetView.m_PendingArray.IsEmpty());
}

TEST(ViewClipboardPicture, ScaleKeepsSixteenBitCoordinates)
{
    const struct {
        const char* name;
        CSizeD extent; // in
        double scale;
    } cases[] = {
        {"no extent", CSizeD(0.0, 0.0), 1.0},
        {"everything left of and above the origin", CSizeD(-5.0, -2.0), 1.0},
        {"a drawing that fits", CSizeD(100.0, 50.0), 1.0}, // 9,600 px: 32767 / 9600 x 0.9 > 1
        // 1,000 in x 96 = 96,000 px: 32767 / 96000 x 0.9 = 0.30719...
        {"a drawing too large", CSizeD(10.0, 1000.0), 32767.0 / 96000.0 * 0.9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CQuorvexView::ClipboardPictureScale(c.extent, 96.0), c.scale) << c.name;
}

TEST(CDlgMergeProjectProperties, BoxesStartUncheckedAndGiveTheirGroups)
{
    // Notes (1) and Control points (8) ticked: 1 | 8 = 9.
    ModalDriver previous = CDialog::SetModalDriver([](CWnd& wnd) {
        auto& dlg = static_cast<CDialog&>(wnd);
        for (int id : {CDlgMergeProjectProperties::IDC_NOTES, CDlgMergeProjectProperties::IDC_ELECTRICAL,
                       CDlgMergeProjectProperties::IDC_COST_DATA, CDlgMergeProjectProperties::IDC_CONTROL_POINTS,
                       CDlgMergeProjectProperties::IDC_FIXTURE_UNITS})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), 0u) << id;
        dlg.CheckDlgButton(CDlgMergeProjectProperties::IDC_NOTES, 1);
        dlg.CheckDlgButton(CDlgMergeProjectProperties::IDC_CONTROL_POINTS, 1);
        dlg.ClickButton(IDOK);
    });
    int groups = 0;
    EXPECT_TRUE(CDlgMergeProjectProperties::AskGroups(groups));
    EXPECT_EQ(groups, 9);
    CDialog::SetModalDriver([](CWnd& wnd) { static_cast<CDialog&>(wnd).ClickButton(IDCANCEL); });
    groups = 0;
    EXPECT_FALSE(CDlgMergeProjectProperties::AskGroups(groups));
    EXPECT_EQ(groups, 0);
    CDialog::SetModalDriver(previous);
}
