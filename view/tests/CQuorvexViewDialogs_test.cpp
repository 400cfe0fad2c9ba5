// What the view asks the user through its dialogs and its context menu: the custom zoom, the
// chooser of the object type to edit, and the right-click menu, driven headless as a user would.
#include "view/tests/ViewTestKit.h"

#include "model/CAnnotationText.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeRect.h"
#include "model/CSpace.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/CPrintDevice.h"
#include "platform/ui/CPrintPreviewService.h"
#include "platform/ui/CPrinterService.h"
#include "platform/ui/WindowMessages.h"
#include "view/CDlgSelectObjType.h"
#include "view/CDlgViewZoom.h"
#include "view/CQuorvexView.h"
#include "view/ViewResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace ViewTestKit;

namespace {

// The view with its chooser open to the test.
class CChooserView : public CQuorvexView {
public:
    using CQuorvexView::ChooseObjectType;
};

class QuorvexViewDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        ViewTestKit::ShowSheets(m_View, m_Project);
    }
    void TearDown() override
    {
        CDialog::SetModalDriver(m_PreviousDriver);
        CPopupMenuService::Install(m_pPreviousMenus);
        CQuorvexView::s_bOffscreenDrawing = true;
    }

    // Every modal dialog goes to the script; it must end the dialog.
    void Drive(std::function<void(CDialog&)> script)
    {
        m_PreviousDriver = CDialog::SetModalDriver([script](CWnd& wnd) { script(static_cast<CDialog&>(wnd)); });
    }

    template <class Shape> Shape* AddShape(double left)
    {
        auto* shape = new Shape(&m_Project);
        shape->m_Rect = CRectD(left, 1.0, left + 1.0, 2.0);
        m_Project.InsertProjectShape(shape, nullptr);
        return shape;
    }

    // A project of a document, so that it records undo (and keeps what a command removes).
    CProject m_Project{ProjectTestKit::TestDocument()};
    CChooserView m_View;
    ModalDriver m_PreviousDriver;
    CPopupMenuService* m_pPreviousMenus = nullptr;
};

// Types the text into the zoom edit and clicks OK; a refused value leaves the dialog open, and
// the user then cancels.
void TypeZoom(CDialog& dialog, const char* text, CString* shown)
{
    if (shown)
        *shown = dialog.GetDlgItemText(CDlgViewZoom::IDC_ZOOM);
    static_cast<CEdit*>(dialog.GetDlgItem(CDlgViewZoom::IDC_ZOOM))->Type(text);
    dialog.ClickButton(IDOK);
    if (!dialog.IsEnded())
        dialog.ClickButton(IDCANCEL);
}

} // namespace

TEST_F(QuorvexViewDialogsTest, CustomZoomShowsTheZoomAndSetsTheTypedOneWithinTheViewsLimits)
{
    m_View.SetZoom(1.5, true);
    CString shown;
    CString caption;
    Drive([&](CDialog& dialog) {
        caption = dialog.GetWindowText();
        EXPECT_EQ(dialog.GetTemplate()->id, 1082u);
        TypeZoom(dialog, "250", &shown);
    });
    m_View.SendMessage(WM_COMMAND, 35212);
    EXPECT_STREQ(caption.GetString(), "Zoom");
    EXPECT_EQ(shown.Find("150"), 0) << shown.GetString(); // 1.5 shown as a percentage
    EXPECT_DOUBLE_EQ(m_View.GetZoom(), 2.5);

    // The drawing view's limits are 5 % and 10,000 %: 4 % is refused with the range message
    // and nothing changes; 5 % is taken.
    CMessageBoxRecorder messages;
    Drive([&](CDialog& dialog) { TypeZoom(dialog, "4", nullptr); });
    m_View.SendMessage(WM_COMMAND, 35212);
    EXPECT_DOUBLE_EQ(m_View.GetZoom(), 2.5);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_STREQ(messages.Texts()[0].GetString(), "Enter a number between 5 and 10000.");
    Drive([&](CDialog& dialog) { TypeZoom(dialog, "5", nullptr); });
    m_View.SendMessage(WM_COMMAND, 35212);
    EXPECT_DOUBLE_EQ(m_View.GetZoom(), 0.05);

    // Cancel keeps the zoom.
    Drive([&](CDialog& dialog) { dialog.ClickButton(IDCANCEL); });
    m_View.SendMessage(WM_COMMAND, 35212);
    EXPECT_DOUBLE_EQ(m_View.GetZoom(), 0.05);
}

TEST_F(QuorvexViewDialogsTest, ChooserListsEachTypeWithItsObjectsAndAnswersTheRowClicked)
{
    auto* rect = AddShape<CProjectShapeRect>(1.0);
    auto* ellipse = AddShape<CProjectShapeEllipse>(3.0);
    CSelectProjectDispObjInfoArray entries;
    entries.Add("Valve", rect, 0);
    entries.Add("Pump", ellipse, 0);

    struct Case {
        const char* name;
        std::function<void(CListCtrl&, CDialog&)> user;
        int answer;
    };
    const std::vector<Case> cases = {
        {"click a row, then OK",
         [](CListCtrl& list, CDialog& dialog) {
             list.ClickItem(1);
             EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             dialog.ClickButton(IDOK);
         },
         1},
        {"double click confirms at once", [](CListCtrl& list, CDialog&) { list.DoubleClickItem(0); }, 0},
        {"a click on empty space takes the choice back",
         [](CListCtrl& list, CDialog& dialog) {
             list.ClickItem(0);
             list.ClickItem(-1);
             EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             dialog.ClickButton(IDOK); // disabled: nothing happens
             EXPECT_FALSE(dialog.IsEnded());
             dialog.ClickButton(IDCANCEL);
         },
         -1},
        {"cancel", [](CListCtrl&, CDialog& dialog) { dialog.ClickButton(IDCANCEL); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CString> rows;
        Drive([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetTemplate()->id, 1104u);
            EXPECT_STREQ(dialog.GetWindowText().GetString(), "Select Type");
            // Nothing is chosen at first: OK waits for a row.
            EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
            auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CDlgSelectObjType::IDC_TYPES));
            ASSERT_NE(list, nullptr);
            EXPECT_STREQ(list->GetColumn(0)->text.GetString(), "Description");
            EXPECT_STREQ(list->GetColumn(1)->text.GetString(), "Identification");
            for (int i = 0; i < list->GetItemCount(); ++i)
                rows.push_back(list->GetItemText(i, 0));
            c.user(*list, dialog);
        });
        const int chosen = m_View.ChooseObjectType(entries);
        ASSERT_EQ(rows.size(), 2u);
        if (c.answer >= 0)
            // The answer is the entry of the row, whatever order the list shows its rows in.
            EXPECT_STREQ(entries[chosen]->m_Text.GetString(), rows[static_cast<std::size_t>(c.answer)].GetString());
        else
            EXPECT_EQ(chosen, -1);
    }
}

TEST_F(QuorvexViewDialogsTest, ContextMenuOffersTheViewsMenuAndRunsTheChosenCommand)
{
    RegisterViewResources();
    CScriptedPopupMenu menus;
    m_pPreviousMenus = CPopupMenuService::Install(&menus);
    auto* a = AddShape<CProjectShapeRect>(1.0);
    auto* b = AddShape<CProjectShapeRect>(3.0);
    m_Project.CloseUndoStep();
    m_View.Select(a, false);
    m_View.Select(b, true);

    // Right click on a selected shape: the selection stays; the user picks "Group".
    menus.m_Answers = {33520};
    m_View.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(340, 140));
    ASSERT_EQ(menus.m_Shown.size(), 1u);
    const CScriptedPopupMenu::Shown& shown = menus.m_Shown[0];
    EXPECT_EQ(shown.flags & TPM_RIGHTBUTTON, TPM_RIGHTBUTTON);
    ASSERT_GT(shown.menu.GetMenuItemCount(), 5);
    EXPECT_EQ(shown.menu.GetMenuItemID(0), 57635u); // Cut
    EXPECT_EQ(shown.menu.GetMenuItemID(5), 32818u); // Properties
    CMenu offered = shown.menu;
    EXPECT_NE(offered.FindItem(33520), nullptr);
    EXPECT_NE(offered.FindPopup("PDF Background"), nullptr);
    EXPECT_EQ(offered.FindItem(32819), nullptr);
    EXPECT_EQ(offered.FindItem(35054), nullptr);

    // The chosen command ran: the two shapes are one group now.
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    EXPECT_NE(dynamic_cast<CProjectShapeGroup*>(m_Project.m_ProjectShapeArray.GetAt(0)), nullptr);

    // Dismissed: nothing runs.
    const INT_PTR before = m_Project.m_ProjectShapeArray.GetSize();
    m_View.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(340, 140));
    EXPECT_EQ(menus.m_Shown.size(), 2u);
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), before);
}

namespace {

// Three pages; the first pass asked of it may end the job after page 2.
class CThreePageView : public CCommonView {
public:
    bool OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(3);
        info->m_Printer.m_PaperCode = 1; // Letter
        return DoPreparePrinting(info);
    }
    void OnPrint(CDC*, CPrintInfo* info) override
    {
        m_Printed.push_back(info->m_nCurPage);
        m_Previewed.push_back(info->m_bPreview);
        if (m_bCutFirstPass && info->m_nCurPage == 2) {
            m_bCutFirstPass = false;
            info->m_nToPage = 2;
        }
    }
    std::vector<UINT> m_Printed;
    std::vector<bool> m_Previewed; // each page printed was a preview's
    bool m_bCutFirstPass = true;
};

// A preview window that lays its pages out twice (as after the user turned the paper) and
// keeps none of them.
class CTwicePreview : public CPrintPreviewService {
public:
    std::unique_ptr<CPrintDevice> Preview(const CPrinterSelection& printer, const Job& job, bool& print) override
    {
        m_Printer = printer;
        print = m_bUserPrints;
        for (int pass = 0; pass < 2; ++pass)
            if (std::unique_ptr<CPrintDevice> device = CPrinterService::Get().CreateDevice(printer, true))
                job(*device);
        return nullptr;
    }
    CPrinterSelection m_Printer;
    bool m_bUserPrints = false; // the user closes the preview with its Print button
};

} // namespace

TEST(CommonViewPrintPreview, EveryPassPrintsFromThePreparedJobAndThePrintButtonPrintsForThePrinter)
{
    struct Case {
        const char* name;
        bool cutFirstPass;
        bool userPrints;
        std::vector<UINT> printed;
        std::vector<bool> previewed;
    };
    const Case cases[] = {
        // The first pass ended after page 2; the second started again from all three pages.
        {"preview closed", true, false, {1, 2, 1, 2, 3}, {true, true, true, true, true}},
        // Two preview passes, then the print job: its pages are drawn for the printer, not the
        // screen.
        {"Print pressed in the preview",
         false,
         true,
         {1, 2, 3, 1, 2, 3, 1, 2, 3},
         {true, true, true, true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CThreePageView view;
        view.m_bCutFirstPass = c.cutFirstPass;
        CreateWindowOf(view, 400, 300);
        CTwicePreview preview;
        preview.m_bUserPrints = c.userPrints;
        CPrintPreviewService* previous = CPrintPreviewService::Install(&preview);
        view.OnFilePrintPreview();
        CPrintPreviewService::Install(previous);
        EXPECT_EQ(view.m_Printed, c.printed);
        EXPECT_EQ(view.m_Previewed, c.previewed);
        EXPECT_STREQ(preview.m_Printer.m_Name.GetString(), "Headless Printer");
        // A preview window keeps no pages here.
        EXPECT_EQ(view.m_pPreview, nullptr);
    }
}

namespace {

// A rectangle whose property sheet is counted instead of shown.
class CCountedSheetRect : public CProjectShapeRect {
public:
    explicit CCountedSheetRect(CProject* project) : CProjectShapeRect(project) {}
    bool EditProperties(CProjectDispObjArray* selection, CObArray*, DWORD) override
    {
        ++m_nSheets;
        m_nListed = selection ? static_cast<int>(selection->GetSize()) : 0;
        return false;
    }
    bool HasPropertySheet() const override { return true; }
    int m_nSheets = 0;
    int m_nListed = 0;
};

} // namespace

TEST_F(QuorvexViewDialogsTest, PropertiesOfSeveralKindsAsksWhichKindAndEditsThatOne)
{
    auto* rect = new CCountedSheetRect(&m_Project);
    rect->m_Rect = CRectD(1.0, 1.0, 2.0, 2.0);
    m_Project.InsertProjectShape(rect, nullptr);
    auto* text = new CAnnotationText(&m_Project);
    m_Project.InsertAnnotation(text);
    m_View.Select(rect, false);
    m_View.Select(text, true);

    // The user sees one row per kind and picks the shapes.
    std::vector<CString> rows;
    Drive([&](CDialog& dialog) {
        auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CDlgSelectObjType::IDC_TYPES));
        ASSERT_NE(list, nullptr);
        int shapes = -1;
        for (int i = 0; i < list->GetItemCount(); ++i) {
            rows.push_back(list->GetItemText(i, 0));
            if (rows.back() == "Project Shape")
                shapes = i;
        }
        list->DoubleClickItem(shapes);
        if (!dialog.IsEnded())
            dialog.ClickButton(IDCANCEL);
    });
    m_View.SendMessage(WM_COMMAND, 32818);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rect->m_nSheets, 1);
    EXPECT_EQ(rect->m_nListed, 1); // the shapes only
    // The selection is as it was once the sheet has closed.
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 2);

    // Cancelled: no sheet.
    Drive([&](CDialog& dialog) { dialog.ClickButton(IDCANCEL); });
    m_View.SendMessage(WM_COMMAND, 32818);
    EXPECT_EQ(rect->m_nSheets, 1);
}

// Properties promise only what exists: with nothing selected it would open the project's settings
// sheet, which does not exist yet, so it is greyed; on objects whose kind has no sheet yet it says
// so once, whether one or several of them are selected, and opens no dialog.
TEST_F(QuorvexViewDialogsTest, PropertiesSayOnceWhenTheKindHasNoSheetAndAreGreyedWithoutSettings)
{
    const auto enabled = [this] {
        CCmdUI ui;
        ui.m_nID = 32818;
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui.m_bEnabled;
    };
    EXPECT_FALSE(enabled());

    auto* first = new CSpace(&m_Project);
    first->SetPosition(CPointD(2.0, 2.0));
    m_Project.InsertComponent(first, nullptr);
    auto* second = new CSpace(&m_Project);
    second->SetPosition(CPointD(5.0, 2.0));
    m_Project.InsertComponent(second, nullptr);
    m_Project.ResetUndo();
    int dialogs = 0;
    Drive([&](CDialog& dialog) {
        ++dialogs;
        dialog.ClickButton(IDCANCEL);
    });
    const struct {
        const char* name;
        std::vector<CProjectDispObj*> selection;
    } cases[] = {
        {"one space", {first}},
        {"two spaces", {first, second}},
    };
    for (const auto& c : cases) {
        CMessageBoxRecorder messages;
        for (CProjectDispObj* obj : c.selection)
            m_View.Select(obj, obj != c.selection.front());
        EXPECT_TRUE(enabled()) << c.name;
        m_View.SendMessage(WM_COMMAND, 32818);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"The properties of this kind of object cannot be edited yet."})
            << c.name;
        EXPECT_EQ(dialogs, 0) << c.name;
        EXPECT_EQ(m_View.m_SelectionArray.GetSize(), static_cast<INT_PTR>(c.selection.size())) << c.name;
        EXPECT_FALSE(m_Project.CanUndo()) << c.name;
    }
}

TEST(DlgViewZoom, DefaultLimitsAcceptTenToOneThousandPercent)
{
    struct Case {
        const char* typed;
        bool accepted;
        double zoom; // factor after OK
    };
    // 10 % = 0.1 and 1,000 % = 10.0 are the limits themselves.
    const Case cases[] = {{"5", false, 0.0}, {"1001", false, 0.0}, {"10", true, 0.1}, {"1000", true, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CMessageBoxRecorder messages;
        CDlgViewZoom dialog;
        EXPECT_DOUBLE_EQ(dialog.m_MinZoom, 0.1);
        EXPECT_DOUBLE_EQ(dialog.m_MaxZoom, 10.0);
        dialog.m_Zoom = 1.0;
        ModalDriver previous =
            CDialog::SetModalDriver([&](CWnd& wnd) { TypeZoom(static_cast<CDialog&>(wnd), c.typed, nullptr); });
        const INT_PTR result = dialog.DoModal();
        CDialog::SetModalDriver(previous);
        if (c.accepted) {
            EXPECT_EQ(result, IDOK);
            EXPECT_DOUBLE_EQ(dialog.m_Zoom, c.zoom);
            EXPECT_TRUE(messages.Texts().empty());
        } else {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_STREQ(messages.Texts()[0].GetString(), "Enter a number between 10 and 1000.");
        }
    }
}

namespace {

// A rectangle with a tag of its own.
class CTaggedRect : public CProjectShapeRect {
public:
    CTaggedRect(CProject* project, const char* tag) : CProjectShapeRect(project), m_Tag(tag) {}
    void GetTag(CString& out, int) const override { out = m_Tag; }
    CString m_Tag;
};

} // namespace

TEST_F(QuorvexViewDialogsTest, ChooserIdentifiesEachTypeByTheTagsOfItsObjects)
{
    CTaggedRect p1(&m_Project, "P-1");
    CTaggedRect p2(&m_Project, "P-2");
    CTaggedRect untagged(&m_Project, "");
    CTaggedRect v1(&m_Project, "V-1");
    CSelectProjectDispObjInfoArray entries;
    entries.Add("Pump", &p1, 0);
    entries.Add("Pump", &p2, 0);
    entries.Add("Pump", &untagged, 0); // no tag: nothing listed for it
    entries.Add("Valve", &v1, 0);
    std::vector<std::pair<CString, CString>> rows;
    Drive([&](CDialog& dialog) {
        auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CDlgSelectObjType::IDC_TYPES));
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.emplace_back(list->GetItemText(i, 0), list->GetItemText(i, 1));
        dialog.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(m_View.ChooseObjectType(entries), -1);
    // One row a type, in the order of the entries; the untagged pump adds nothing to its row.
    const std::vector<std::pair<CString, CString>> expected = {{"Pump", "P-1, P-2"}, {"Valve", "V-1"}};
    EXPECT_EQ(rows, expected);
}
