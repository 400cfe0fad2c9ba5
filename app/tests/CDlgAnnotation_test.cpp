#include "app/CDlgAnnotationConnector.h"
#include "app/CDlgAnnotationConnectorInsert.h"
#include "app/CDlgAnnotationFloorPlanRoom.h"
#include "app/CDlgAnnotationProject.h"
#include "app/CDlgAnnotationText.h"
#include "app/PropertiesDialogs.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CFloorPlanWall.h"
#include "model/DocumentViews.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/AnnotationTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using AnnotationRecords::Ids;
using AnnotationRecords::IdsOf;
using AnnotationTestKit::CTextConnector;
using AnnotationTestKit::CTextRoom;
using Items = CDlgAnnotationItems;

// A pipe offering Identification 2, Airflow 4, Temperature 5, Length 8 and Flow 10.
class CItemsPipe : public CTextConnector {
public:
    using CTextConnector::CTextConnector;
    const WORD* GetAnnotationItemIds() const override
    {
        static const WORD ids[] = {2, 4, 5, 8, 10, 0xFFFF};
        return ids;
    }
};

std::vector<CString> Texts(CDialog& d, int id)
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, d.GetDlgItem(id));
    std::vector<CString> out;
    for (int i = 0; list && i < list->GetCount(); ++i)
        out.push_back(list->GetText(i));
    return out;
}

void Pick(CDialog& d, int listId, const char* text)
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, d.GetDlgItem(listId));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectItem(list->FindStringExact(-1, text))) << text;
}

bool Enabled(CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

class CDlgAnnotationTest : public ::testing::Test {
protected:
    CDlgAnnotationTest()
    {
        AnnotationTestKit::GiveProjectFonts(project);
        pipe = new CItemsPipe(&project);
        project.InsertConnectorAt(pipe, 0);
    }

    CAnnotationConnector* AddPipeAnnotation(std::initializer_list<WORD> items, BYTE anchor = 0)
    {
        auto* a = new CAnnotationConnector(&project, CPointD(0.0, 0.0), anchor, nullptr, pipe, Ids(items));
        project.InsertAnnotation(a);
        return a;
    }

    template <class Dialog> std::unique_ptr<Dialog> Open(std::initializer_list<CProjectDispObj*> objects)
    {
        project.RequestNewUndoStep();
        CProjectDispObjArray selection;
        for (CProjectDispObj* o : objects)
            selection.Add(o);
        auto dialog = std::make_unique<Dialog>(selection);
        dialog->Create();
        return dialog;
    }

    // The project's stand-in document is no real document: while the test runs, a project tells
    // no document handler an application of an earlier test may have left installed.
    ProjectTestKit::DocumentHandlersAside m_HandlersAside;
    // A project of a document, so that it records undo.
    CProject project{ProjectTestKit::TestDocument()};
    CItemsPipe* pipe = nullptr;
};

} // namespace

TEST_F(CDlgAnnotationTest, SeveralAnnotationsShowTheItemsAllOfThemShowAndKeepTheirOwnUntilTheListChanges)
{
    CAnnotationConnector* first = AddPipeAnnotation({2, 4}, 3);
    CAnnotationConnector* second = AddPipeAnnotation({4, 10}, 3);
    auto d = Open<CDlgAnnotationConnector>({first, second});
    EXPECT_EQ(d->GetWindowText(), CString("Annotation"));
    EXPECT_EQ(d->GetTemplate()->id, 1103u);
    EXPECT_TRUE(d->GetMissingIds().empty());
    EXPECT_EQ(Texts(*d, Items::IDC_INCLUDED), (std::vector<CString>{"Airflow"}));
    EXPECT_TRUE(d->IsIndeterminate(Items::IDC_INCLUDED));
    EXPECT_EQ(Texts(*d, Items::IDC_AVAILABLE),
              (std::vector<CString>{"Identification", "Temperature", "Length", "Flow"}));
    // The anchor both share is shown; the own-font box may show a mixed state.
    EXPECT_EQ(d->IsDlgButtonChecked(CDlgAnnotation::IDC_ANCHOR_FIRST + 3), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CButton, d->GetDlgItem(CDlgAnnotation::IDC_OWN_FONT))->GetButtonStyle(),
              static_cast<DWORD>(BS_AUTO3STATE));

    // Picking an item changes nothing by itself: OK leaves both as they were.
    Pick(*d, Items::IDC_INCLUDED, "Airflow");
    EXPECT_TRUE(Enabled(*d, Items::IDC_REMOVE));
    d->ClickButton(IDOK);
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(IdsOf(first->m_ItemIds), (std::vector<WORD>{2, 4}));
    EXPECT_EQ(IdsOf(second->m_ItemIds), (std::vector<WORD>{4, 10}));
}

TEST_F(CDlgAnnotationTest, AChangedListGoesToEveryAnnotationInOneStepThatUndoesExactly)
{
    CAnnotationConnector* first = AddPipeAnnotation({2, 4}, 1);
    CAnnotationConnector* second = AddPipeAnnotation({4, 10}, 5);
    const int stepsBefore = project.m_CurrentUndoLevel;
    auto d = Open<CDlgAnnotationConnector>({first, second});
    EXPECT_EQ(d->IsDlgButtonChecked(CDlgAnnotation::IDC_ANCHOR_FIRST), static_cast<UINT>(BST_UNCHECKED));
    Pick(*d, Items::IDC_AVAILABLE, "Length");
    d->ClickButton(Items::IDC_ADD);
    EXPECT_EQ(Texts(*d, Items::IDC_INCLUDED), (std::vector<CString>{"Airflow", "Length"}));
    EXPECT_EQ(first->m_ItemIds.GetSize(), 2); // nothing reaches the project before OK
    d->ClickButton(IDOK);
    EXPECT_EQ(IdsOf(first->m_ItemIds), (std::vector<WORD>{4, 8}));
    EXPECT_EQ(IdsOf(second->m_ItemIds), (std::vector<WORD>{4, 8}));
    // The anchors differed and were not touched.
    EXPECT_EQ(first->m_Anchor, 1);
    EXPECT_EQ(second->m_Anchor, 5);
    // The texts were made anew: the pipe writes its length (owners' item texts in capitals).
    EXPECT_EQ(AnnotationTestKit::BlockTexts(*first), (std::vector<CString>{"12 FT"}));

    ASSERT_TRUE(project.CanUndo());
    project.Undo();
    EXPECT_EQ(project.m_CurrentUndoLevel, stepsBefore);
    EXPECT_EQ(IdsOf(first->m_ItemIds), (std::vector<WORD>{2, 4}));
    EXPECT_EQ(IdsOf(second->m_ItemIds), (std::vector<WORD>{4, 10}));
}

TEST_F(CDlgAnnotationTest, MovingRemovingAndAnItemTheOwnerNoLongerOffers)
{
    // Item 99 is not offered by the pipe: it is dropped when the dialog opens.
    CAnnotationConnector* a = AddPipeAnnotation({2, 99, 4, 10});
    auto d = Open<CDlgAnnotationConnector>({a});
    EXPECT_EQ(Texts(*d, Items::IDC_INCLUDED), (std::vector<CString>{"Identification", "Airflow", "Flow"}));

    struct Case {
        const char* item;
        bool up;
        bool down;
    };
    for (const Case& c :
         {Case{"Identification", false, true}, Case{"Airflow", true, true}, Case{"Flow", true, false}}) {
        SCOPED_TRACE(c.item);
        Pick(*d, Items::IDC_INCLUDED, c.item);
        EXPECT_EQ(Enabled(*d, Items::IDC_MOVE_UP), c.up);
        EXPECT_EQ(Enabled(*d, Items::IDC_MOVE_DOWN), c.down);
        EXPECT_FALSE(Enabled(*d, Items::IDC_ADD)); // the other list lost its selection
    }
    Pick(*d, Items::IDC_INCLUDED, "Identification");
    d->ClickButton(Items::IDC_MOVE_DOWN);
    EXPECT_EQ(Texts(*d, Items::IDC_INCLUDED), (std::vector<CString>{"Airflow", "Identification", "Flow"}));
    Pick(*d, Items::IDC_INCLUDED, "Flow");
    d->ClickButton(Items::IDC_REMOVE);
    Pick(*d, Items::IDC_INCLUDED, "Airflow");
    d->ClickButton(Items::IDC_REMOVE);
    // One item left: neither move is offered.
    Pick(*d, Items::IDC_INCLUDED, "Identification");
    EXPECT_FALSE(Enabled(*d, Items::IDC_MOVE_UP));
    EXPECT_FALSE(Enabled(*d, Items::IDC_MOVE_DOWN));
    d->ClickButton(Items::IDC_REMOVE);
    EXPECT_FALSE(Enabled(*d, IDOK)); // an annotation shows at least one item
    Pick(*d, Items::IDC_AVAILABLE, "Flow");
    d->ClickButton(Items::IDC_ADD);
    Pick(*d, Items::IDC_AVAILABLE, "Length");
    d->ClickButton(Items::IDC_ADD);
    d->ClickButton(IDOK);
    EXPECT_EQ(IdsOf(a->m_ItemIds), (std::vector<WORD>{10, 8}));
}

TEST_F(CDlgAnnotationTest, TextDialogEditsTheTextAnchorAndOwnFont)
{
    auto* text = new CAnnotationText(&project);
    project.InsertAnnotation(text);
    auto d = Open<CDlgAnnotationText>({text});
    EXPECT_EQ(d->GetTemplate()->id, 1102u);
    EXPECT_TRUE(d->GetMissingIds().empty());
    EXPECT_FALSE(Enabled(*d, IDOK)); // no text yet
    EXPECT_FALSE(Enabled(*d, CDlgAnnotation::IDC_FONT));
    DYNAMIC_DOWNCAST(CEdit, d->GetDlgItem(CDlgAnnotationText::IDC_TEXT))->Type("Boiler room\r\nLevel 2");
    EXPECT_TRUE(Enabled(*d, IDOK));
    d->ClickButton(CDlgAnnotation::IDC_ANCHOR_FIRST + 7); // "Bottom left"
    d->ClickButton(CDlgAnnotation::IDC_OWN_FONT);
    ASSERT_TRUE(Enabled(*d, CDlgAnnotation::IDC_FONT));
    auto previous = CDlgAnnotation::s_pChooseFont;
    CDlgAnnotation::s_pChooseFont = [](CQuorvexFont& font) {
        font.SetColour(RGB(0, 0, 255));
        return true;
    };
    d->ClickButton(CDlgAnnotation::IDC_FONT);
    CDlgAnnotation::s_pChooseFont = previous;
    EXPECT_TRUE(text->m_Text.IsEmpty()); // nothing before OK
    d->ClickButton(IDOK);
    EXPECT_EQ(text->m_Text, CString("Boiler room\r\nLevel 2"));
    EXPECT_EQ(text->m_Anchor, 7);
    EXPECT_TRUE(text->UsesOwnFont());
    EXPECT_EQ(text->m_Font.GetColour(), RGB(0, 0, 255));
    EXPECT_EQ(AnnotationTestKit::BlockTexts(*text).size(), 1u);
}

TEST_F(CDlgAnnotationTest, AnnotationsOpenTheDialogOfTheirClassOnceInstalled)
{
    CAnnotationConnector* onPipe = AddPipeAnnotation({4});
    auto* room = new CTextRoom(&project);
    project.InsertFloorPlanRoomAt(room, 0);
    auto* onRoom = new CAnnotationFloorPlanObj(&project, CPointD(1.0, 1.0), 0, nullptr, room, Ids({2}));
    project.InsertAnnotation(onRoom);
    auto* onNothing = new CAnnotationFloorPlanObj(&project);
    project.InsertAnnotation(onNothing);
    auto* onProject = new CAnnotationProject(&project);
    onProject->m_ItemIds.Add(ProjectAnnotationItem::Name);

    CAnnotation::PropertiesEditor previousEditor =
        CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationConnector), nullptr);
    EXPECT_FALSE(onPipe->EditProperties(nullptr, nullptr, 0)); // nothing installed: nothing opens
    CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationConnector), std::move(previousEditor));

    RegisterPropertiesDialogs();
    std::vector<CString> opened;
    std::vector<std::vector<CString>> offered;
    ModalDriver previous = CDialog::SetModalDriver([&](CWnd& wnd) {
        auto& dialog = static_cast<CDialog&>(wnd);
        opened.push_back(dialog.GetRuntimeClass()->m_lpszClassName);
        offered.push_back(Texts(dialog, Items::IDC_AVAILABLE));
        dialog.ClickButton(IDOK);
    });
    EXPECT_TRUE(onPipe->EditProperties(nullptr, nullptr, 0));
    EXPECT_TRUE(onRoom->EditProperties(nullptr, nullptr, 0));
    EXPECT_FALSE(onNothing->EditProperties(nullptr, nullptr, 0)); // only rooms' annotations
    EXPECT_TRUE(onProject->EditProperties(nullptr, nullptr, 0));
    CDialog::SetModalDriver(previous);
    EXPECT_EQ(opened, (std::vector<CString>{"CDlgAnnotationConnector", "CDlgAnnotationFloorPlanRoom",
                                            "CDlgAnnotationProject"}));
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[1], (std::vector<CString>{"Load Data"}));
    EXPECT_EQ(offered[2], (std::vector<CString>{"Location"}));
    delete onProject;

    CProjectDispObjArray empty;
    EXPECT_THROW(CDlgAnnotationText dialog(empty), CInvalidArgException);
}

TEST_F(CDlgAnnotationTest, ConnectorAnnotationChooserOffersWhatTheSwitchesAllow)
{
    struct Case {
        const char* name;
        DWORD switches;
        std::vector<CString> listed; // sorted
    };
    const Case cases[] = {
        {"tag and data", 0x4FC, {"Airflow", "Flow", "Identification", "Length", "Temperature"}},
        {"data only", 0x008, {"Airflow", "Flow", "Length", "Temperature"}},
        {"tag only", 0x004, {"Identification"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.m_AnnotationItems = c.switches;
        CDlgAnnotationConnectorInsert d(pipe);
        d.Create();
        EXPECT_EQ(d.GetTemplate()->id, 1015u);
        EXPECT_TRUE(d.GetMissingIds().empty());
        EXPECT_EQ(Texts(d, CDlgAnnotationConnectorInsert::IDC_ITEMS), c.listed);
        EXPECT_FALSE(Enabled(d, IDOK));
        EXPECT_FALSE(Enabled(d, CDlgAnnotationConnectorInsert::IDC_DELETE));
    }
}

namespace {

// The view's remembered annotation settings are program-wide: they come back however the scope
// ends (a failed assertion included).
class CAnnotationSettingsScope {
public:
    ~CAnnotationSettingsScope()
    {
        CQuorvexView::s_AnnotationMinSegmentLength = m_Length;
        CQuorvexView::s_bAnnotationCombineItems = m_bCombine;
    }

private:
    const double m_Length = CQuorvexView::s_AnnotationMinSegmentLength; // drawing units
    const bool m_bCombine = CQuorvexView::s_bAnnotationCombineItems;
};

} // namespace

TEST_F(CDlgAnnotationTest, ConnectorAnnotationChooserAnswersTheItemsAndKeepsItsSettings)
{
    CAnnotationSettingsScope savedSettings;
    CQuorvexView::s_AnnotationMinSegmentLength = 0.5;
    CQuorvexView::s_bAnnotationCombineItems = true;
    using Chooser = CDlgAnnotationConnectorInsert;

    for (int answer : {IDOK, Chooser::IDC_DELETE, IDCANCEL}) {
        SCOPED_TRACE(answer);
        ModalDriver previous = CDialog::SetModalDriver([answer](CWnd& wnd) {
            auto& dialog = static_cast<CDialog&>(wnd);
            Pick(dialog, Chooser::IDC_ITEMS, "Temperature");
            Pick(dialog, Chooser::IDC_ITEMS, "Airflow");
            EXPECT_TRUE(Enabled(dialog, IDOK));
            EXPECT_TRUE(Enabled(dialog, Chooser::IDC_DELETE));
            dialog.ClickButton(Chooser::IDC_COMBINE);
            DYNAMIC_DOWNCAST(CEdit, dialog.GetDlgItem(Chooser::IDC_MIN_LENGTH))->Type("0.75");
            dialog.ClickButton(answer);
        });
        CMyArray<WORD, WORD> chosen;
        EXPECT_EQ(Chooser::Run(pipe, chosen), answer);
        CDialog::SetModalDriver(previous);
        // In list order: Airflow before Temperature.
        EXPECT_EQ(IdsOf(chosen), (std::vector<WORD>{4, 5}));
        // Only OK keeps the settings.
        EXPECT_DOUBLE_EQ(CQuorvexView::s_AnnotationMinSegmentLength, answer == IDOK ? 0.75 : 0.5);
        EXPECT_EQ(CQuorvexView::s_bAnnotationCombineItems, answer != IDOK);
        CQuorvexView::s_AnnotationMinSegmentLength = 0.5;
        CQuorvexView::s_bAnnotationCombineItems = true;
    }

    // A length that is no number keeps the dialog open with the exchange's message.
    CMessageBoxRecorder messages;
    ModalDriver previous = CDialog::SetModalDriver([](CWnd& wnd) {
        auto& dialog = static_cast<CDialog&>(wnd);
        Pick(dialog, Chooser::IDC_ITEMS, "Flow");
        DYNAMIC_DOWNCAST(CEdit, dialog.GetDlgItem(Chooser::IDC_MIN_LENGTH))->Type("long");
        dialog.ClickButton(IDOK);
        EXPECT_FALSE(dialog.IsEnded());
        dialog.ClickButton(IDCANCEL);
    });
    CMyArray<WORD, WORD> chosen;
    EXPECT_EQ(Chooser::Run(pipe, chosen), IDCANCEL);
    CDialog::SetModalDriver(previous);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number.");
    EXPECT_DOUBLE_EQ(CQuorvexView::s_AnnotationMinSegmentLength, 0.5);
}

TEST_F(CDlgAnnotationTest, NewFreeAnnotationsOfTheViewOpenTheirDialogsAndUndoAsOneStep)
{
    RegisterPropertiesDialogs();
    CQuorvexView view;
    view.SetProject(&project);
    const int stepsBefore = project.m_CurrentUndoLevel;
    auto run = [&](UINT id, std::function<void(CDialog&)> user) {
        ModalDriver previous = CDialog::SetModalDriver([&](CWnd& wnd) { user(static_cast<CDialog&>(wnd)); });
        EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
        CDialog::SetModalDriver(previous);
    };
    auto place = [&] {
        view.OnLButtonDown(0, CPoint(120, 80));
        view.OnLButtonUp(0, CPoint(120, 80));
    };

    // A project annotation needs an item before OK; cancelled, nothing is left.
    run(32800, [](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDOK));
        d.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(project.m_AnnotationArray.GetSize(), 0);
    EXPECT_EQ(view.GetEditMode(), 0);

    run(32800, [](CDialog& d) {
        Pick(d, Items::IDC_AVAILABLE, "Name");
        d.ClickButton(Items::IDC_ADD);
        d.ClickButton(IDOK);
    });
    ASSERT_EQ(project.m_AnnotationArray.GetSize(), 1);
    auto* projectAnnotation = DYNAMIC_DOWNCAST(CAnnotationProject, project.m_AnnotationArray.GetAt(0));
    ASSERT_NE(projectAnnotation, nullptr);
    EXPECT_EQ(IdsOf(projectAnnotation->m_ItemIds), (std::vector<WORD>{ProjectAnnotationItem::Name}));
    EXPECT_EQ(view.GetEditMode(), 18); // it follows the mouse
    place();

    // A text annotation: typed and confirmed; then one cancelled leaves nothing behind.
    run(32801, [](CDialog& d) {
        DYNAMIC_DOWNCAST(CEdit, d.GetDlgItem(CDlgAnnotationText::IDC_TEXT))->Type("Mechanical room");
        d.ClickButton(IDOK);
    });
    ASSERT_EQ(project.m_AnnotationArray.GetSize(), 2);
    auto* text = DYNAMIC_DOWNCAST(CAnnotationText, project.m_AnnotationArray.GetAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_Text, CString("Mechanical room"));
    place();
    run(32801, [](CDialog& d) { d.ClickButton(IDCANCEL); });
    EXPECT_EQ(project.m_AnnotationArray.GetSize(), 2);
    EXPECT_EQ(view.GetEditMode(), 0);

    // Each insertion is one step: two undos take both out, two redos bring them back.
    project.Undo();
    project.Undo();
    EXPECT_EQ(project.m_AnnotationArray.GetSize(), 0);
    EXPECT_EQ(project.m_CurrentUndoLevel, stepsBefore);
    project.Redo();
    project.Redo();
    ASSERT_EQ(project.m_AnnotationArray.GetSize(), 2);
    EXPECT_EQ(IdsOf(DYNAMIC_DOWNCAST(CAnnotationProject, project.m_AnnotationArray.GetAt(0))->m_ItemIds),
              (std::vector<WORD>{ProjectAnnotationItem::Name}));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CAnnotationText, project.m_AnnotationArray.GetAt(1))->m_Text,
              CString("Mechanical room"));
}
