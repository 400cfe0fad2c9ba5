#include "sheets/CSheetView.h"
#include "sheets/tests/SheetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace SheetTestKit;

namespace {

// A sheet over components, opened (modeless) as the view's Properties command opens it.
struct OpenSheet {
    CMessageBoxRecorder messages;
    ProjectWithComponents objects;
    std::unique_ptr<CPSTestComponent> sheet;

    OpenSheet(std::vector<std::pair<const char*, DWORD>> values, const CObArray* navigation = nullptr, DWORD flags = 0)
        : objects(std::move(values))
    {
        objects.project.RequestNewUndoStep();
        sheet = std::make_unique<CPSTestComponent>(objects.selection, navigation, flags);
        sheet->Create();
    }
    CPPTestGeneral& Page() { return *sheet->m_General; }
    CComponent& Object(int i) { return *objects.components[static_cast<std::size_t>(i)]; }
};

} // namespace

TEST(CPSCommon, FieldsThatDifferShowBlankAndApplyWritesOnlyTheTypedField)
{
    // Two components: same model text, different quantities.
    OpenSheet open({{"XL-20", 2}, {"XL-20", 5}});
    CPPTestGeneral& page = open.Page();
    ASSERT_TRUE(page.IsWindow());
    EXPECT_EQ(EditOf(page, IDC_MODEL).GetWindowText(), "XL-20");
    EXPECT_EQ(EditOf(page, IDC_QUANTITY).GetWindowText(), ""); // indeterminate
    EXPECT_TRUE(page.IsIndeterminate(IDC_QUANTITY));
    // The title: the type name, then the tags joined by ", " in parentheses.
    CString type, tag0, tag1;
    open.Object(0).GetTypeName(type);
    open.Object(0).GetTag(tag0);
    open.Object(1).GetTag(tag1);
    EXPECT_EQ(open.sheet->GetTitle(), type + " (" + tag0 + ", " + tag1 + ")");

    // Apply without touching anything changes neither object and records nothing.
    open.sheet->ClickButton(ID_APPLY_NOW);
    EXPECT_EQ(open.Object(0).m_Quantity, 2u);
    EXPECT_EQ(open.Object(1).m_Quantity, 5u);
    EXPECT_TRUE(open.objects.project.IsUndoStepEmpty());
    EXPECT_EQ(open.sheet->m_nRecalculations, 0);

    // Typing a model text writes it to both objects and leaves their quantities alone.
    EditOf(page, IDC_MODEL).Type("XL-30");
    EXPECT_TRUE(open.sheet->m_btnApply.IsWindowEnabled());
    open.sheet->ClickButton(ID_APPLY_NOW);
    EXPECT_EQ(open.Object(0).m_Model, "XL-30");
    EXPECT_EQ(open.Object(1).m_Model, "XL-30");
    EXPECT_EQ(open.Object(0).m_Quantity, 2u);
    EXPECT_EQ(open.Object(1).m_Quantity, 5u);
    EXPECT_EQ(open.sheet->m_nRecalculations, 1); // once for both objects
    // After the apply the modified marks are gone, the indeterminate mark stays.
    EXPECT_TRUE(open.sheet->GetModifiedList().empty());
    EXPECT_TRUE(page.IsIndeterminate(IDC_QUANTITY));

    // Typing the quantity clears its mark and writes it to both.
    EditOf(page, IDC_QUANTITY).Type("4");
    EXPECT_FALSE(page.IsIndeterminate(IDC_QUANTITY));
    open.sheet->ClickButton(IDOK);
    EXPECT_TRUE(open.sheet->IsEnded());
    EXPECT_EQ(open.Object(0).m_Quantity, 4u);
    EXPECT_EQ(open.Object(1).m_Quantity, 4u);

    // Both applies made while the sheet was open undo as one step, exactly.
    open.sheet.reset();
    ASSERT_TRUE(open.objects.project.CanUndo());
    open.objects.project.Undo();
    EXPECT_EQ(open.objects.components[0]->m_Model, "XL-20");
    EXPECT_EQ(open.objects.components[1]->m_Model, "XL-20");
    EXPECT_EQ(open.objects.components[0]->m_Quantity, 2u);
    EXPECT_EQ(open.objects.components[1]->m_Quantity, 5u);
    EXPECT_FALSE(open.objects.project.CanUndo());
}

TEST(CPSCommon, MoneyFieldOfOneObjectTakesTheTypedAmount)
{
    CMessageBoxRecorder messages;
    GetDefaultUnitSystem(); // the project's own unit system formats here
    OpenSheet open({{"A", 1}});
    open.objects.project.m_UnitSystem.SetCurrencyFormat("$", 2, 1, 0);
    EditOf(open.Page(), IDC_MATERIAL).Type("$1,200");
    open.sheet->ClickButton(ID_APPLY_NOW);
    EXPECT_DOUBLE_EQ(open.Object(0).m_CostData.GetMaterialCost(), 1200.0);
    EXPECT_TRUE(open.messages.Entries().empty());
}

TEST(CPSCommon, ARangeCheckThatFailsKeepsTheSheetOpen)
{
    OpenSheet open({{"A", 1}});
    open.Page().m_Fraction = 0.5;
    EditOf(open.Page(), IDC_RANGE).Type("2"); // while typing no range check fires
    EXPECT_TRUE(open.messages.Entries().empty());
    open.sheet->ClickButton(IDOK);
    EXPECT_FALSE(open.sheet->IsEnded());
    EXPECT_FALSE(open.sheet->ApplySucceeded());
    ASSERT_EQ(open.messages.Texts().size(), 1u);
    EXPECT_EQ(open.messages.Texts()[0], "Enter a number between 0 and 1.");
    // Cancel closes without applying.
    open.sheet->ClickButton(IDCANCEL);
    EXPECT_TRUE(open.sheet->IsEnded());
}

TEST(CPSCommon, ArrowsApplyAndMoveThroughTheNavigationList)
{
    ProjectWithComponents all({{"A", 1}, {"B", 2}, {"C", 3}});
    CObArray single;
    single.Add(all.components[0]);
    all.project.RequestNewUndoStep();
    CPSTestComponent sheet(single, &all.selection);
    sheet.Create();
    ASSERT_EQ(sheet.GetNavigationIndex(), 0);
    ASSERT_TRUE(sheet.m_btnPrev.IsWindow());
    EXPECT_FALSE(sheet.m_btnPrev.IsWindowEnabled()); // the first entry
    EXPECT_TRUE(sheet.m_btnNext.IsWindowEnabled());
    EXPECT_EQ(sheet.m_btnPrev.GetWindowText(), "<----");

    EditOf(*sheet.m_General, IDC_MODEL).Type("A2");
    sheet.ClickButton(CPSCommon::NextButtonId);
    EXPECT_EQ(all.components[0]->m_Model, "A2"); // applied before the move
    EXPECT_EQ(sheet.GetObject(0), all.components[1]);
    EXPECT_EQ(EditOf(*sheet.m_General, IDC_MODEL).GetWindowText(), "B");
    sheet.ClickButton(CPSCommon::NextButtonId);
    EXPECT_EQ(sheet.GetObject(0), all.components[2]);
    EXPECT_FALSE(sheet.m_btnNext.IsWindowEnabled());
    sheet.OnNext(); // past the last entry: nothing
    EXPECT_EQ(sheet.GetObject(0), all.components[2]);
    sheet.ClickButton(CPSCommon::PrevButtonId);
    EXPECT_EQ(sheet.GetObject(0), all.components[1]);
    EXPECT_EQ(EditOf(*sheet.m_General, IDC_QUANTITY).GetWindowText(), "2");
}

TEST(CPSCommon, SeveralObjectsHaveNoArrowButtons)
{
    ProjectWithComponents all({{"A", 1}, {"B", 2}});
    CPSTestComponent sheet(all.selection, &all.selection);
    sheet.Create();
    EXPECT_EQ(sheet.GetNavigationIndex(), -1);
    EXPECT_FALSE(sheet.m_btnPrev.IsWindow());
    EXPECT_FALSE(sheet.m_btnNext.IsWindow());
}

TEST(CPSCommon, DefaultButtonAsksBeforeStoring)
{
    struct CStoringSheet : CPSTestComponent {
        using CPSTestComponent::CPSTestComponent;
        int stored = 0;
        void StoreAsDefaults() override { ++stored; }
    };
    CMessageBoxRecorder messages;
    ProjectWithComponents all({{"A", 1}});
    CStoringSheet sheet(all.selection, nullptr, CPSCommon::ShowDefaultButton);
    sheet.Create();
    ASSERT_TRUE(sheet.m_btnDefault.IsWindow());
    EXPECT_EQ(sheet.m_btnDefault.GetWindowText(), "&Default");
    messages.Script({IDNO, IDYES});
    sheet.ClickButton(CPSCommon::DefaultButtonId);
    EXPECT_EQ(sheet.stored, 0);
    sheet.ClickButton(CPSCommon::DefaultButtonId);
    EXPECT_EQ(sheet.stored, 1);
    ASSERT_EQ(messages.Entries().size(), 2u);
    EXPECT_EQ(messages.Entries()[0].text, "Do you want to use these settings to change the default settings?");
    EXPECT_EQ(messages.Entries()[0].type, MB_YESNO | MB_ICONQUESTION);

    // A sheet that edits the defaults themselves has no Default button.
    CStoringSheet defaults(all.selection, nullptr, CPSCommon::ShowDefaultButton | CPSCommon::EditsDefaults);
    defaults.Create();
    EXPECT_FALSE(defaults.m_btnDefault.IsWindow());
}

TEST(CPSCommon, MarksOnAPageReplaceEachOther)
{
    ProjectWithComponents all({{"A", 1}});
    CPSTestComponent sheet(all.selection, nullptr);
    sheet.MarkModified(10, 0);
    sheet.MarkIndeterminate(10, 0);
    EXPECT_TRUE(sheet.IsIndeterminate(10, 0));
    EXPECT_FALSE(sheet.IsModified(10, 0));
    sheet.MarkModified(10, 0);
    EXPECT_FALSE(sheet.IsIndeterminate(10, 0));
    EXPECT_TRUE(sheet.IsModified(10, 0));
    EXPECT_FALSE(sheet.IsModified(10, 1)); // keyed by page too
    sheet.MarkModified(11, -1);            // no page: ignored
    EXPECT_FALSE(sheet.IsModified(11, -1));
}

TEST(CPSCommon, NextSheetOfTheClassOpensOnTheLastPage)
{
    ProjectWithComponents all({{"A", 1}});
    {
        CPSTestComponent sheet(all.selection, nullptr, 0, {"Second", "Third"});
        sheet.Create();
        sheet.SetActivePage(2);
        sheet.DestroyWindow();
    }
    CPSTestComponent next(all.selection, nullptr, 0, {"Second", "Third"});
    next.Create();
    EXPECT_EQ(next.GetActiveIndex(), 2);
    next.SetActivePage(0);
    next.DestroyWindow();
}

TEST(CPSCommon, AUnitInAnotherGroupThanTheUndoGroupRecordsItsOwnUndoItem)
{
    // The unit, the group whose step is being recorded, and the group that owns the unit.
    ProjectWithComponents all({{"unit", 1}, {"group A", 1}, {"group B", 1}});
    CObArray unit;
    unit.Add(all.components[0]);
    all.project.RequestNewUndoStep();
    {
        CPSTestComponent sheet(unit, nullptr, 0, {}, all.components[1], all.components[2]);
        sheet.Create();
        EditOf(*sheet.m_General, IDC_MODEL).Type("unit 2");
        sheet.ClickButton(IDOK);
        ASSERT_TRUE(sheet.IsEnded());
    }
    EXPECT_EQ(all.components[0]->m_Model, "unit 2");
    // The change is in the step and undoes (it used to be recorded by nobody).
    ASSERT_TRUE(all.project.CanUndo());
    all.project.Undo();
    EXPECT_EQ(all.components[0]->m_Model, "unit");
}

TEST(CPSCommon, AUnitOfTheUndoGroupLeavesTheRecordToTheGroup)
{
    ProjectWithComponents all({{"unit", 1}, {"group", 1}});
    CObArray unit;
    unit.Add(all.components[0]);
    all.project.RequestNewUndoStep();
    {
        CPSTestComponent sheet(unit, nullptr, 0, {}, all.components[1], all.components[1]);
        sheet.Create();
        EditOf(*sheet.m_General, IDC_MODEL).Type("unit 2");
        sheet.ClickButton(IDOK);
    }
    all.components[1]->m_Model = "group 2"; // the group's record holds it as it was at the apply
    ASSERT_TRUE(all.project.CanUndo());
    all.project.Undo();
    EXPECT_EQ(all.components[1]->m_Model, "group");  // the group's record
    EXPECT_EQ(all.components[0]->m_Model, "unit 2"); // the unit recorded nothing of its own
}

TEST(CPSCommon, SheetsOpenWhereTheLastClosedKeptOnTheScreen)
{
    ProjectWithComponents all({{"A", 1}});
    CRect first;
    {
        CPSTestComponent sheet(all.selection, nullptr);
        sheet.Create();
        sheet.MoveWindowOnScreen(CRect(CPoint(100, 120), CSize(700, 400)));
        sheet.GetWindowRect(&first);
        sheet.DestroyWindow();
    }
    EXPECT_EQ(first.TopLeft(), CPoint(100, 120));
    CPSTestComponent next(all.selection, nullptr);
    next.Create();
    CRect opened;
    next.GetWindowRect(&opened);
    EXPECT_EQ(opened.TopLeft(), CPoint(100, 120));

    struct Case {
        CRect in;
        CPoint out;
    } cases[] = {
        // 1600 x 870 screen: a sheet hanging off the right and bottom edges moves back.
        {CRect(1500, 800, 1700, 900), CPoint(1400, 770)},
        {CRect(-50, -20, 150, 80), CPoint(0, 0)},
        // Larger than the screen: the left and top edges win.
        {CRect(10, 10, 1710, 910), CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        CRect r = c.in;
        CPSTree::FitOnScreen(r);
        EXPECT_EQ(r.TopLeft(), c.out);
        EXPECT_EQ(r.Size(), c.in.Size());
    }
}

namespace {

// A view that keeps its selection and highlighted path in lists.
class CListView : public CSheetView {
public:
    std::vector<CObject*> selection;
    std::vector<CObject*> path;
    int selects = 0;
    void GetSelection(CObArray& out) const override
    {
        for (CObject* object : selection)
            out.Add(object);
    }
    bool IsSelected(const CProjectDispObj* obj) const override
    {
        return std::find(selection.begin(), selection.end(), obj) != selection.end();
    }
    void SelectObjects(const CObArray& objects) override
    {
        ++selects;
        selection.assign(objects.begin(), objects.end());
    }
    void ShowPath(const CObArray& objects) override { path.assign(objects.begin(), objects.end()); }
    bool HasPath() const override { return !path.empty(); }
    void ClearPath() override { path.clear(); }
};

CListView* g_pView = nullptr;

struct ViewInstalled {
    CListView view;
    ViewInstalled()
    {
        g_pView = &view;
        CPSCommon::s_pfnGetView = [] { return static_cast<CSheetView*>(g_pView); };
    }
    ~ViewInstalled()
    {
        CPSCommon::s_pfnGetView = nullptr;
        g_pView = nullptr;
    }
};

} // namespace

TEST(CPSCommon, FollowingSheetSelectsTheNavigatedHostsAccessoryOfTheSameKind)
{
    ViewInstalled installed;
    CListView& view = installed.view;
    ProjectWithComponents all({{"A", 1}, {"B", 2}});
    CComponent* a = all.components[0];
    CComponent* b = all.components[1];
    // Each host has accessories of kinds 3 and 5; the user opened A's sheet from A's kind-5 one.
    auto accessory = [&all](CComponent* host, BYTE kind) {
        auto* attached = new CComponent(&all.project, host, kind);
        all.project.InsertComponent(attached, nullptr);
        return attached;
    };
    accessory(a, 3);
    CComponent* a5 = accessory(a, 5);
    accessory(b, 3);
    CComponent* b5 = accessory(b, 5);
    view.selection = {a5};
    CObArray single;
    single.Add(a);
    {
        CPSTestComponent sheet(single, &all.selection, CPSCommon::FollowViewSelection);
        sheet.Create();
        EXPECT_EQ(view.selects, 0); // a sheet opened from the view leaves its selection
        view.path = {a};
        sheet.ClickButton(CPSCommon::NextButtonId);
        ASSERT_EQ(sheet.GetObject(0), b);
        // A is not selected, its kind-5 accessory is: B's kind-5 accessory is selected.
        EXPECT_EQ(view.selection, std::vector<CObject*>{b5});
        EXPECT_TRUE(view.path.empty()); // a move clears the highlighted path
        sheet.DestroyWindow();
    }
    // After a move the view keeps the navigated selection.
    EXPECT_EQ(view.selection, std::vector<CObject*>{b5});

    // Without a move, closing gives the view back the selection it had when the sheet opened.
    view.selection = {a};
    {
        CPSTestComponent sheet(single, &all.selection, CPSCommon::FollowViewSelection);
        sheet.Create();
        view.selection = {b};
        sheet.DestroyWindow();
    }
    EXPECT_EQ(view.selection, std::vector<CObject*>{a});
    // A selected host has no accessory kind: moving from it selects the next host itself.
    {
        CPSTestComponent sheet(single, &all.selection, CPSCommon::FollowViewSelection);
        sheet.Create();
        sheet.ClickButton(CPSCommon::NextButtonId);
        EXPECT_EQ(view.selection, std::vector<CObject*>{b});
    }
}

TEST(CPSCommon, SheetsWithoutFollowingLeaveTheViewAlone)
{
    ViewInstalled installed;
    ProjectWithComponents all({{"A", 1}, {"B", 2}});
    installed.view.selection = {all.components[0]};
    CObArray single;
    single.Add(all.components[0]);
    CPSTestComponent sheet(single, &all.selection);
    sheet.Create();
    sheet.ClickButton(CPSCommon::NextButtonId);
    sheet.DestroyWindow();
    EXPECT_EQ(installed.view.selects, 0);
    EXPECT_EQ(installed.view.selection, std::vector<CObject*>{all.components[0]});
    // Objects that are all selected already are not selected again; null and empty lists are
    // ignored.
    CObArray selected;
    selected.Add(all.components[0]);
    sheet.SelectObjectsInView(&selected);
    sheet.SelectObjectsInView(nullptr);
    EXPECT_EQ(installed.view.selects, 0);
    sheet.ShowPathInView(all.selection);
    EXPECT_TRUE(sheet.HasPathInView());
    sheet.ClearPathInView();
    EXPECT_FALSE(sheet.HasPathInView());
}
