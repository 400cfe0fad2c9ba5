#include "view/CQuorvexView.h"

#include "model/CMyDC.h"
#include "model/CProjectShapeRect.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CRecordingDC.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

using namespace ViewTestKit;

namespace {

// The sheet of the defaults: paper 11 x 8.5 in, margins 0.5 in, printable 10 x 7.5 in.
class QuorvexViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        ViewTestKit::ShowSheets(m_View, m_Project);
    }
    void TearDown() override { CQuorvexView::s_bOffscreenDrawing = true; }

    // A filled rectangle shape listed in the project (which deletes it).
    CProjectShapeRect* AddRect(const CRectD& r, bool onTop)
    {
        auto* shape = new CProjectShapeRect(&m_Project, onTop, RGB(0, 0, 0), 0.01, true, RGB(255, 0, 0), r.TopLeft());
        shape->m_Rect = r;
        m_Project.InsertProjectShape(shape, nullptr);
        return shape;
    }

    // Paints the whole window onto a recording screen DC.
    void Paint(CRecordingDC& dc)
    {
        m_View.Invalidate(FALSE);
        m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
    }

    CProject m_Project;
    CQuorvexView m_View;
};

std::vector<CDCRecord> DottedLines(const CRecordingDC& dc)
{
    std::vector<CDCRecord> out;
    for (const CDCRecord& r : dc.GetRecords(DCCall::LineTo))
        if ((r.m_State.m_Pen.elpPenStyle & 0xF) == PS_DOT)
            out.push_back(r);
    return out;
}

// An object whose display bounds have no area.
class CPointLikeObj : public CProjectDispObj {
public:
    explicit CPointLikeObj(CProject* project) : CProjectDispObj(project) {}
    void GetDisplayBounds(CRectD& out, bool) const override { out = CRectD(6.0, 6.0, 6.0, 6.0); }
};

int CountGridPoints(const CRecordingDC& dc)
{
    int n = 0;
    for (const CDCRecord& r : dc.GetRecords(DCCall::FillSolidRect))
        n += r.m_Rect.Width() == 1 && r.m_Rect.Height() == 1 ? 1 : 0;
    return n;
}

} // namespace

TEST_F(QuorvexViewTest, ModelAndDeviceCoordinatesBothWays)
{
    struct Case {
        const char* name;
        int viewType;
        double zoom;
        double model; // in
        int device;   // px
    };
    const Case toDevice[] = {
        // Normal view: x 96 px/in x zoom, rounded half away from zero.
        {"normal 1 in at 100%", 0, 1.0, 1.0, 96},
        {"normal 1 in at 250%", 0, 2.5, 1.0, 240},
        {"normal 0.013 in at 40%", 0, 0.4, 0.013, 0}, // 0.499 px
        {"normal -1 in", 0, 1.0, -1.0, -96},
        // Print view: page f = trunc(x / 10); layout x = x + (f + 1) 0.5 + f (0.5 + 0.1).
        {"print start of page 1", 1, 1.0, 0.0, 48},                       // 0.5 in
        {"print middle of page 1", 1, 1.0, 5.0, 528},                     // 5.5 in
        {"print one printable width", 1, 1.0, 10.0, 1114},                // 10 + 1 + 0.6 = 11.6 in = 1113.6
        {"print left of the sheet truncates to page 0", 1, 1.0, -0.5, 0}, // -0.5 + 0.5 = 0
    };
    for (const Case& c : toDevice) {
        SCOPED_TRACE(c.name);
        m_View.m_nViewType = c.viewType;
        m_View.m_Zoom = c.zoom;
        EXPECT_EQ(m_View.ModelToDeviceX(c.model), c.device);
    }

    const Case toModel[] = {
        {"normal 192 px at 200%", 0, 2.0, 1.0, 192},
        {"print left margin maps to 0", 1, 1.0, 0.0, 24},           // 0.25 in <= left 0.5
        {"print inside page 1", 1, 1.0, 5.0, 528},                  // 5.5 - 0.5
        {"print gutter maps to the page edge", 1, 1.0, 10.0, 1075}, // 11.198 in: 10.698 - 10 = 0.698 <= 1.1
        {"print on page 2", 1, 1.0, 10.7958333, 1190},              // 12.3958 - 0.5 - 10 - 1.1 = 0.7958 -> 10.7958
    };
    for (const Case& c : toModel) {
        SCOPED_TRACE(c.name);
        m_View.m_nViewType = c.viewType;
        m_View.m_Zoom = c.zoom;
        EXPECT_NEAR(m_View.DeviceToModelX(c.device), c.model, 1e-6);
    }
    // Vertically with the printable height 7.5 and the top and bottom margins: 7.5 + 1 + 0.6.
    m_View.m_nViewType = 1;
    m_View.m_Zoom = 1.0;
    EXPECT_EQ(m_View.ModelToDeviceY(7.5), 874); // 9.1 in = 873.6 px
}

TEST_F(QuorvexViewTest, TotalSizeFollowsPagesViewTypeAndZoom)
{
    m_Project.m_PagesAcross = 2;
    m_Project.m_PagesDown = 1;
    CSize size;
    m_View.GetTotalSize(size);
    EXPECT_EQ(size, CSize(1920, 720)); // 2 x 10 in, 7.5 in at 96 px/in
    m_View.m_Zoom = 0.5;
    m_View.GetTotalSize(size);
    EXPECT_EQ(size, CSize(960, 360));
    m_View.m_nViewType = 1;
    m_View.m_Zoom = 1.0;
    m_View.GetTotalSize(size);
    EXPECT_EQ(size, CSize(2122, 816)); // 0.1 + 2 x 11 = 22.1 in = 2121.6; 8.5 in = 816
}

TEST_F(QuorvexViewTest, ClickPicksTheTopObjectAndModifierKeysAddOrRemove)
{
    // Behind the schematic at 1..3 in, in front at 2..4 in; the click at 2.5 in (240 px)
    // meets both and takes the one in front.
    CProjectShapeRect* behind = AddRect(CRectD(1.0, 1.0, 3.0, 3.0), false);
    CProjectShapeRect* front = AddRect(CRectD(2.0, 2.0, 4.0, 4.0), true);
    Click(m_View, 240, 240);
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_SelectionArray[0], front);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);

    // Ctrl-click on the behind-only part adds it; Ctrl-click on a selected object removes it.
    Click(m_View, 120, 120, MK_CONTROL);
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 2);
    EXPECT_EQ(m_View.m_SelectionArray[1], behind);
    Click(m_View, 350, 350, MK_CONTROL);
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_SelectionArray[0], behind);

    // A plain click on a selected object keeps the selection as it is.
    Click(m_View, 120, 120);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 1);

    // Empty paper: the selection goes, unless Shift holds.
    Click(m_View, 700, 100, MK_SHIFT);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    Click(m_View, 700, 100);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 0);
}

TEST_F(QuorvexViewTest, RubberBandSelectsWhatItTouchesAndKeepsTheSelection)
{
    CProjectShapeRect* a = AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    CProjectShapeRect* b = AddRect(CRectD(4.0, 1.0, 5.0, 2.0), true);
    CProjectShapeRect* c = AddRect(CRectD(1.0, 5.0, 2.0, 6.0), true);
    // From empty paper at (0.5, 0.5) in to (4.2, 3) in: touches a and b, not c.
    Drag(m_View, CPoint(48, 48), CPoint(403, 288));
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 2);
    EXPECT_TRUE(m_View.IsSelected(a));
    EXPECT_TRUE(m_View.IsSelected(b));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);

    // A band drawn the other way round, with Shift, adds c to what is selected.
    Drag(m_View, CPoint(250, 620), CPoint(60, 460), MK_SHIFT);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 3);
    EXPECT_TRUE(m_View.IsSelected(c));

    // Without Shift the band starts a new selection.
    Drag(m_View, CPoint(60, 620), CPoint(250, 460));
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_SelectionArray[0], c);
}

TEST_F(QuorvexViewTest, UpdateHintsInvalidateOnlyWhatTheyName)
{
    CProjectShapeRect* a = AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    CProjectShapeRect* b = AddRect(CRectD(3.0, 1.0, 4.0, 2.0), true);
    CPointLikeObj empty(&m_Project);
    m_View.Select(a, false);
    m_View.Select(b, true);

    // Hint 1: the object's bounds, widened by a pixel (the shape's own margin on top).
    m_View.ValidateRect();
    m_View.OnUpdate(nullptr, CQuorvexView::HintRedrawObject, a);
    CRect update;
    ASSERT_TRUE(m_View.GetUpdateRect(&update));
    EXPECT_LT(update.left, 96);
    EXPECT_GT(update.left, 80);
    EXPECT_LT(update.right, 220);

    // An object without area is never invalidated.
    m_View.ValidateRect();
    m_View.OnUpdate(nullptr, CQuorvexView::HintRedrawObject, &empty);
    EXPECT_FALSE(m_View.GetUpdateRect(&update));

    // Hint 3 with the selection itself changes nothing; with another list it drops those.
    m_View.OnUpdate(nullptr, CQuorvexView::HintObjectsLeaving, &m_View.m_SelectionArray);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 2);
    CProjectDispObjArray leaving;
    leaving.Add(a);
    m_View.OnUpdate(nullptr, CQuorvexView::HintObjectsLeaving, &leaving);
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_SelectionArray[0], b);

    // Hint 4 empties the selection; hint 7 the highlighted path.
    CProjectDispObjArray path;
    path.Add(a);
    m_View.ShowPath(path);
    EXPECT_TRUE(m_View.HasHighlight());
    m_View.OnUpdate(nullptr, CQuorvexView::HintClearSelection, nullptr);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 0);
    m_View.OnUpdate(nullptr, CQuorvexView::HintClearHighlight, nullptr);
    EXPECT_FALSE(m_View.HasHighlight());
}

TEST_F(QuorvexViewTest, NormalViewDrawsSheetDividersGridAndObjects)
{
    struct Case {
        const char* name;
        int across;
        double zoom;
        BYTE grid;
        size_t dividers;
        bool gridDrawn;
    };
    const Case cases[] = {
        {"one page: no dividers", 1, 1.0, 1, 0, true},
        {"two pages across: one divider", 2, 1.0, 1, 1, true},
        {"grid switched off", 1, 1.0, 0, 0, false},
        // Minor spacing 0.5 / 5 = 0.1 in: 9.6 px at 100%, 4.8 px at 50%, 3.84 px at 40%.
        {"grid at 50%", 1, 0.5, 1, 0, true},
        {"grid gone at 40%", 1, 0.4, 1, 0, false},
    };
    AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_PagesAcross = c.across;
        m_Project.m_bDisplayGridSchematic = c.grid;
        m_View.m_Zoom = c.zoom;
        CRecordingDC dc(CDeviceCaps::Screen(960, 720));
        Paint(dc);
        EXPECT_EQ(DottedLines(dc).size(), c.dividers);
        EXPECT_EQ(CountGridPoints(dc) > 0, c.gridDrawn);
        // The background, then the white sheet; the shape draws (its fill is a polygon or a
        // rectangle in red).
        const auto fills = dc.GetRecords(DCCall::FillSolidRect);
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(fills[0].m_Color, CQuorvexView::s_BackgroundColour);
        bool redFill = false;
        for (const CDCRecord& r : dc.GetDrawingRecords())
            redFill = redFill || (r.m_Call != DCCall::FillSolidRect && r.m_State.m_Brush.lbColor == RGB(255, 0, 0));
        EXPECT_TRUE(redFill);
    }
}

TEST_F(QuorvexViewTest, PrintViewDrawsEachPaperWithShadowsAndMargins)
{
    m_Project.m_PagesAcross = 2;
    m_View.m_nViewType = 1;
    m_View.UpdateScrollBars(false);
    CRecordingDC dc(CDeviceCaps::Screen(960, 720));
    Paint(dc);
    int shadows = 0;
    int papers = 0;
    for (const CDCRecord& r : dc.GetRecords(DCCall::Rectangle)) {
        if (r.m_State.m_Brush.lbColor == RGB(0, 0, 0) && r.m_State.m_Brush.lbStyle == BS_SOLID)
            ++shadows;
        else if (r.m_State.m_Brush.lbColor == RGB(255, 255, 255))
            ++papers;
    }
    EXPECT_EQ(shadows, 4);
    EXPECT_EQ(papers, 2);
    // Four dotted margin lines per paper; no grid in the print view.
    EXPECT_EQ(DottedLines(dc).size(), 8u);
    EXPECT_EQ(CountGridPoints(dc), 0);
    // The second paper's white rectangle starts at 11.1 in = 1065.6 -> 1066 px.
    const auto rects = dc.GetRecords(DCCall::Rectangle);
    bool secondPaper = false;
    for (const CDCRecord& r : rects) {
        CRect device = r.m_Rect;
        device.OffsetRect(r.m_State.m_ViewportOrg);
        secondPaper = secondPaper || (r.m_State.m_Brush.lbColor == RGB(255, 255, 255) && device.left == 1066);
    }
    EXPECT_TRUE(secondPaper);
}

TEST_F(QuorvexViewTest, CommandAvailabilityAsATable)
{
    struct Case {
        const char* name;
        bool canEdit;
        int editMode;
        int viewType;
        double schematicScale;
        UINT id;
        bool enabled;
        int mark;
    };
    const Case cases[] = {
        {"normal view marked", true, 0, 0, 1.0, 32874, true, 1},
        {"print view unmarked in the normal view", true, 0, 0, 1.0, 32875, true, 0},
        {"print view stays enabled when locked", false, 0, 1, 1.0, 32875, true, 1},
        {"select marked in rubber band", true, 1, 0, 1.0, 32817, true, 1},
        {"select unmarked while panning", true, 5, 0, 1.0, 32817, true, 0},
        {"pan marked in mode 6", false, 6, 0, 1.0, 32854, true, 1},
        {"zoom area marked in mode 9", true, 9, 0, 1.0, 32862, true, 1},
        {"connect marked in mode 17", true, 17, 0, 1.0, 32824, true, 1},
        {"connect disabled when locked", false, 17, 0, 1.0, 32824, false, 0},
        {"schematic scale 1 marks 35103", true, 0, 0, 1.0, 35103, true, 1},
        {"custom scale greyed without its dialog", true, 0, 0, 1.25, 35111, false, 0},
        {"position 35104 disabled", true, 0, 0, 1.25, 35104, false, 0},
        {"scaling disabled when locked", false, 0, 0, 1.0, 35103, false, 0},
        {"colour scheme colour marked", true, 0, 0, 1.0, 35250, true, 1},
        {"colour scheme 35253 disabled", true, 0, 0, 1.0, 35253, false, 0},
        {"filled rectangle tool marked", true, 27, 0, 1.0, 33511, true, 1},
        {"outlined rectangle unmarked when filled", true, 27, 0, 1.0, 33510, true, 0},
        {"line tool ignores the fill switch", true, 23, 0, 1.0, 33500, true, 1},
        {"shape tools disabled when locked", false, 23, 0, 1.0, 33500, false, 0},
        {"insertion buttons disabled when locked", false, 0, 0, 1.0, 34600, false, 0},
        {"wizards greyed until their sheets exist", true, 0, 0, 1.0, 35003, false, 0},
        {"repeat insertion without a previous one", true, 0, 0, 1.0, 33574, false, 0},
        {"select all with no objects", true, 0, 0, 1.0, 57642, false, 0},
        // The project settings sheet does not exist yet: what would open it is greyed.
        {"PDF background properties without the settings sheet", true, 0, 0, 1.0, 32940, false, 0},
        {"report options without the settings sheet", true, 0, 0, 1.0, 32855, false, 0},
        {"manual recalculation off", true, 0, 0, 1.0, 32839, true, 0},
        {"manual recalculation disabled when locked", false, 0, 0, 1.0, 32839, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_OptionFlags = c.canEdit ? (m_Project.m_OptionFlags & ~ProjectOption::PreventModification)
                                            : (m_Project.m_OptionFlags | ProjectOption::PreventModification);
        m_View.m_nEditMode = c.editMode;
        m_View.m_nViewType = c.viewType;
        m_View.m_bShapeFilled = 1;
        m_Project.m_SchematicScale = c.schematicScale;
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(&m_View, true));
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.mark);
    }

    // Once the scaling dialog and the wizard sheets are installed, their commands offer themselves.
    m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
    m_View.m_nEditMode = 0;
    m_Project.m_SchematicScale = 1.25;
    CQuorvexView::s_pAskSchematicScale = [](CProject*, double&) { return false; };
    CQuorvexView::s_RunInsertWizard = [](UINT, CProjectBuild&) {};
    const struct {
        UINT id;
        int mark;
    } installed[] = {{35111, 1}, {35003, 0}, {35009, 0}};
    m_Project.m_OptionFlags |= ProjectOption::ManualRecalculation;
    for (const auto& c : installed) {
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(&m_View, true));
        EXPECT_TRUE(ui.m_bEnabled) << c.id;
        EXPECT_EQ(ui.m_nCheck, c.mark) << c.id;
    }
    CQuorvexView::s_pAskSchematicScale = nullptr;
    CQuorvexView::s_RunInsertWizard = nullptr;
    CCmdUI manual;
    manual.m_nID = 32839;
    ASSERT_TRUE(manual.DoUpdate(&m_View, true));
    EXPECT_EQ(manual.m_nCheck, 1); // waits for Recalculate
}

TEST_F(QuorvexViewTest, ScrollRectIntoViewKeepsAMarginOfTwentyPixels)
{
    m_Project.m_PagesAcross = 4;
    m_Project.m_PagesDown = 4;
    m_View.UpdateScrollBars(false);
    m_View.ScrollToPosition(CPoint(500, 0), true);
    // A rectangle left of the visible area whose left edge is at 100 px: to 80.
    m_View.ScrollRectIntoView(CRectD(100.0 / 96, 1.0, 200.0 / 96, 2.0));
    EXPECT_EQ(m_View.m_ScrollOrigin.x, 80);
    // At 10 px: to 0.
    m_View.ScrollToPosition(CPoint(500, 0), true);
    m_View.ScrollRectIntoView(CRectD(10.0 / 96, 1.0, 200.0 / 96, 2.0));
    EXPECT_EQ(m_View.m_ScrollOrigin.x, 0);
    // An empty rectangle does nothing.
    m_View.ScrollToPosition(CPoint(500, 0), true);
    m_View.ScrollRectIntoView(CRectD(1.0, 1.0, 1.0, 2.0));
    EXPECT_EQ(m_View.m_ScrollOrigin.x, 500);
}

namespace {

// Stands in for the load engines: fixed totals.
class CViewWithLoads : public CQuorvexView {
protected:
    bool GetLoadTotals(double& heating, double& cooling) const override
    {
        heating = 12000.0;
        cooling = 24000.0;
        return true;
    }
};

CString PaneText(CQuorvexView& view, UINT id, bool* enabled = nullptr)
{
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&view, false);
    if (enabled)
        *enabled = ui.m_bEnabled;
    return ui.m_strText;
}

} // namespace

TEST(CQuorvexViewPanes, RecalculationIndicatorAndLoadTotals)
{
    CProject project;
    CViewWithLoads view;
    view.SetProject(&project);

    bool enabled = true;
    project.m_bRecalculationNeeded = false;
    PaneText(view, 32771, &enabled);
    EXPECT_FALSE(enabled);
    project.m_bRecalculationNeeded = true;
    PaneText(view, 32771, &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(PaneText(view, 32773), "Total loads: Recalculation needed.");

    project.m_bRecalculationNeeded = false;
    project.m_bLoadHeating = 0;
    project.m_bLoadCooling = 0;
    EXPECT_EQ(PaneText(view, 32773), "Total loads: No loads are being calculated.");

    // Heating only: its part alone, without the separator.
    project.m_bLoadHeating = 1;
    const CString heating = PaneText(view, 32773);
    EXPECT_EQ(heating.Find("Total heating load: "), 0);
    EXPECT_LT(heating.Find("; "), 0);
    EXPECT_LT(heating.Find("cooling"), 0);

    project.m_bLoadCooling = 1;
    const CString both = PaneText(view, 32773);
    EXPECT_EQ(both.Find("Total heating load: "), 0);
    EXPECT_GT(both.Find("; Total cooling load: "), 0);
}

namespace {

// A rectangle whose property sheet is recorded instead of shown; it applies or cancels as told.
class CRecordedSheetRect : public CProjectShapeRect {
public:
    CRecordedSheetRect(CProject* project, const CRectD& r) : CProjectShapeRect(project) { m_Rect = r; }
    bool EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags) override
    {
        ++m_nSheets;
        m_nListed = selection ? static_cast<int>(selection->GetSize()) : 0;
        m_nNavigation = navigation ? static_cast<int>(navigation->GetSize()) : 0;
        m_Flags = flags;
        return m_bApply;
    }
    bool HasPropertySheet() const override { return true; }
    int m_nSheets = 0;
    int m_nListed = 0;
    int m_nNavigation = 0;
    DWORD m_Flags = 0;
    bool m_bApply = true;
};

} // namespace

TEST_F(QuorvexViewTest, PropertiesOpenOneSheetForTheSelection)
{
    auto* a = new CRecordedSheetRect(&m_Project, CRectD(1.0, 1.0, 2.0, 2.0));
    auto* b = new CRecordedSheetRect(&m_Project, CRectD(3.0, 1.0, 4.0, 2.0));
    m_Project.InsertProjectShape(a, nullptr);
    m_Project.InsertProjectShape(b, nullptr);

    // One object: its own sheet, navigating over every rectangle of the project.
    m_View.Select(a, false);
    m_View.SendMessage(WM_COMMAND, 32818);
    EXPECT_EQ(a->m_nSheets, 1);
    EXPECT_EQ(a->m_nNavigation, 2);
    EXPECT_EQ(a->m_Flags, 0x10000000u);

    // Two of one kind: one sheet for both, no chooser; the selection is kept.
    m_View.Select(b, true);
    m_View.SendMessage(WM_COMMAND, 32818);
    EXPECT_EQ(a->m_nSheets, 2);
    EXPECT_EQ(a->m_nListed, 2);
    EXPECT_EQ(b->m_nSheets, 0);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 2);

    // Nothing while a mode above 3 runs; the command is disabled then.
    m_View.m_nEditMode = 16;
    m_View.SendMessage(WM_COMMAND, 32818);
    EXPECT_EQ(a->m_nSheets, 2);
    CCmdUI ui;
    ui.m_nID = 32818;
    ui.DoUpdate(&m_View, true);
    EXPECT_FALSE(ui.m_bEnabled);
    m_View.m_nEditMode = 0;

    // A double click opens the properties only in the active view.
    m_View.Select(b, false);
    m_View.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(340, 140));
    EXPECT_EQ(b->m_nSheets, 0);
    m_View.OnActivateView(TRUE, &m_View, nullptr);
    m_View.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(340, 140));
    EXPECT_EQ(b->m_nSheets, 1);
}

TEST_F(QuorvexViewTest, RightClickCancelsAnInsertionOrSelectsAndShowsTheMenu)
{
    CProjectShapeRect* a = AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    CProjectShapeRect* b = AddRect(CRectD(3.0, 1.0, 4.0, 2.0), true);

    // Inserting (mode 16): the right button ends the insertion, no menu.
    m_View.SetEditMode(CQuorvexView::ModeInsertComponent);
    m_View.m_PendingArray.Add(a);
    m_View.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(140, 140));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
    EXPECT_EQ(m_View.m_nContextMenusShown, 0);

    // In select mode: an unselected object under the point becomes the only selection.
    m_View.Select(a, false);
    m_View.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(340, 140));
    EXPECT_EQ(m_View.m_nContextMenusShown, 1);
    ASSERT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_SelectionArray[0], b);
    EXPECT_EQ(m_View.m_ContextPoint, CPoint(340, 140));
}

TEST_F(QuorvexViewTest, SwitchingToThePrintViewCancelsTheInsertionAndRescales)
{
    CProjectShapeRect* a = AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    m_View.SetEditMode(CQuorvexView::ModeInsertComponent);
    m_View.m_PendingArray.Add(a);
    m_View.SendMessage(WM_COMMAND, 32875);
    EXPECT_EQ(m_View.m_nViewType, 1);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
    // The bars follow the paper: 11 x 8.5 in at 96 px/in.
    EXPECT_EQ(m_View.m_HScroll.nMax, 1056);
    m_View.SendMessage(WM_COMMAND, 32874);
    EXPECT_EQ(m_View.m_nViewType, 0);
    EXPECT_EQ(m_View.m_HScroll.nMax, 960);
}

TEST_F(QuorvexViewTest, OffscreenPaintingReachesTheScreenInOneCopy)
{
    AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    CQuorvexView::s_bOffscreenDrawing = true;
    CRecordingDC dc(CDeviceCaps::Screen(960, 720));
    // Only a part of the window is invalid: the copy covers that part.
    m_View.ValidateRect();
    const CRect part(100, 50, 300, 200);
    m_View.InvalidateRect(&part, FALSE);
    m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
    const auto copies = dc.GetRecords(DCCall::BitBlt);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].m_Rect, part);
    EXPECT_FALSE(copies[0].m_SourceRecords.empty());
    EXPECT_FALSE(m_View.GetUpdateRect(nullptr));
}

TEST_F(QuorvexViewTest, ASmallRepaintDrawsOnlyTheObjectsItTouches)
{
    // A row of ten 0.5 in squares, one every inch from 0.25 in.
    for (int i = 0; i < 10; ++i)
        AddRect(CRectD(0.25 + i, 1.0, 0.75 + i, 1.5), true);
    auto countSquares = [](const CRecordingDC& dc) {
        int n = 0;
        for (const CDCRecord& r : dc.GetDrawingRecords())
            n += r.m_Call != DCCall::FillSolidRect && r.m_State.m_Brush.lbColor == RGB(255, 0, 0) ? 1 : 0;
        return n;
    };
    CRecordingDC whole(CDeviceCaps::Screen(960, 720));
    Paint(whole);
    EXPECT_EQ(countSquares(whole), 10);

    // Pixels 300..400 across (3.125 .. 4.167 in) hold the square at 3.25 in (312..360 px); the
    // next starts at 4.25 in = 408 px, its neighbour ends at 2.75 in = 264 px: one square.
    m_View.ValidateRect();
    const CRect part(300, 90, 400, 150);
    m_View.InvalidateRect(&part, FALSE);
    CRecordingDC small(CDeviceCaps::Screen(960, 720));
    m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&small)));
    EXPECT_EQ(countSquares(small), 1);
}

TEST_F(QuorvexViewTest, PdfBackgroundCommandsFollowThePageAtTheContextPoint)
{
    // Two pages across; page 2 (column 2, row 1) has a background.
    m_Project.m_PagesAcross = 2;
    m_Project.m_PDFBackground.m_fileArray.Add(CPDFFile());
    CPDFMapping mapping;
    mapping.m_Column = 2;
    mapping.m_Row = 1;
    m_Project.m_PDFBackground.m_mappingArray.Add(mapping);
    AddRect(CRectD(12.0, 1.0, 13.0, 2.0), true); // the drawing reaches page 2

    struct Case {
        const char* name;
        CPoint context; // device px at 100%
        UINT id;
        bool enabled;
    };
    const Case cases[] = {
        // 5 in on page 1: no background there.
        {"insert on a free page", CPoint(480, 100), 32941, true},
        {"delete on a free page", CPoint(480, 100), 32942, false},
        // 12.5 in on page 2.
        {"insert on a page with a background", CPoint(1200, 100), 32941, false},
        {"delete on a page with a background", CPoint(1200, 100), 32942, true},
        {"rotate left on a page with a background", CPoint(1200, 100), 32946, true},
        // Left of the first page: no page at all.
        {"insert left of the sheet", CPoint(-10, 100), 32941, false},
        {"scaling left of the sheet", CPoint(-10, 100), 32945, false},
        // 25 in: past the drawing beyond the first page.
        {"insert past the drawing", CPoint(2400, 100), 32941, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_View.m_ContextPoint = c.context;
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(&m_View, true));
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
    }
    m_View.m_ContextPoint = CPoint(1200, 100);
    EXPECT_EQ(m_View.FindPdfBackgroundAt(), &m_Project.m_PDFBackground.m_mappingArray[0]);
}

namespace {
CString g_PendingTag;
} // namespace

TEST_F(QuorvexViewTest, OpenPropertiesHintUsesThePendingTag)
{
    auto* a = new CRecordedSheetRect(&m_Project, CRectD(1.0, 1.0, 2.0, 2.0));
    m_Project.InsertProjectShape(a, nullptr);
    CDocument document;
    document.AddView(&m_View);
    auto* previous = CQuorvexView::s_pPendingTagOfDocument;
    CQuorvexView::s_pPendingTagOfDocument = [](CDocument*) { return g_PendingTag; };
    m_View.Select(a, false);

    // A tag that names no component or connector opens nothing.
    g_PendingTag = "P-99";
    m_View.OnUpdate(nullptr, CQuorvexView::HintOpenProperties, nullptr);
    EXPECT_EQ(a->m_nSheets, 0);
    EXPECT_EQ(m_View.m_SelectionArray.GetSize(), 1);
    // No tag: the properties of the present selection.
    g_PendingTag.Empty();
    m_View.OnUpdate(nullptr, CQuorvexView::HintOpenProperties, nullptr);
    EXPECT_EQ(a->m_nSheets, 1);

    CQuorvexView::s_pPendingTagOfDocument = previous;
    document.RemoveView(&m_View);
}

TEST_F(QuorvexViewTest, GripTestUsesTheSquaresAroundEachGrip)
{
    // Grips 1..3 along the top edge of 1..2 in: (96, 96), (144, 96), (192, 96) px; each square
    // runs from the centre - 3 to the centre + 4 (exclusive).
    CProjectShapeRect* a = AddRect(CRectD(1.0, 1.0, 2.0, 2.0), true);
    struct Case {
        const char* name;
        CPoint point;
        int grip;
    };
    const Case cases[] = {
        {"centre of grip 1", CPoint(96, 96), 1},
        {"top-left corner of grip 1", CPoint(93, 93), 1},
        {"just past grip 1's square", CPoint(100, 96), 0},
        {"grip 2 on the top edge", CPoint(146, 98), 2},
        {"inside the shape, off the grips", CPoint(144, 144), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_View.HitTestGrip(a, c.point), c.grip);
    }
    // Scrolled by (50, 40): the same grip lies at device (96, 96) still, client (46, 56).
    m_Project.m_PagesAcross = 3;
    m_View.UpdateScrollBars(false);
    m_View.ScrollToPosition(CPoint(50, 40), false);
    EXPECT_EQ(m_View.HitTestGrip(a, m_View.ClientToLogical(CPoint(46, 56))), 1);
    EXPECT_EQ(m_View.HitTestGrip(nullptr, CPoint(96, 96)), 0);
}
