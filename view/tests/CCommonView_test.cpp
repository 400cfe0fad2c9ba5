#include "view/CCommonView.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CRecordingDC.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

using namespace ViewTestKit;

namespace {

// A drawing of a fixed size at zoom 1.0 that grows with the zoom; page n prints from
// (1000 x n, 0).
class CFixedDrawingView : public CCommonView {
public:
    CFixedDrawingView(int width, int height) : m_Width(width), m_Height(height) {}
    void GetTotalSize(CSize& out) const override
    {
        out = CSize(static_cast<int>(m_Width * m_Zoom), static_cast<int>(m_Height * m_Zoom));
    }
    void GetPrintPageOrigin(CPoint& out, CDC*, int page) override { out = CPoint(1000 * page, 0); }
    int m_Width;
    int m_Height;
};

struct ScrollCase {
    const char* name;
    int drawingWidth;
    UINT message;
    int code;
    int trackPos;
    int expectedOrigin; // of the scrolled axis
};

} // namespace

// Window 400 x 300 throughout.
TEST(CCommonView, ScrollCodesMoveTheOriginWithinTheBars)
{
    const ScrollCase cases[] = {
        // Line: a tenth of the window, 400 / 10 = 40 (300 / 10 = 30 vertically).
        {"line right", 2000, WM_HSCROLL, SB_LINERIGHT, 0, 40},
        {"line down", 2000, WM_VSCROLL, SB_LINEDOWN, 0, 30},
        // Page: half the window.
        {"page right", 2000, WM_HSCROLL, SB_PAGERIGHT, 0, 200},
        // Right end: the bar's maximum 2000, clamped to 2000 - page 400.
        {"right end", 2000, WM_HSCROLL, SB_RIGHT, 0, 1600},
        // Left of the start is clamped to 0.
        {"line left at start", 2000, WM_HSCROLL, SB_LINELEFT, 0, 0},
        {"thumb track", 2000, WM_HSCROLL, SB_THUMBTRACK, 640, 640},
        // A drawing 200 wide in a window 400 wide: range -400..0, page 200. "Left" takes the
        // minimum -400, clamped to minimum + page = -200: the drawing sits at the right edge.
        {"small drawing left", 200, WM_HSCROLL, SB_LEFT, 0, -200},
        // Thumb at -350: plus the page 200 -> -150.
        {"small drawing thumb", 200, WM_HSCROLL, SB_THUMBTRACK, -350, -150},
        {"end scroll", 2000, WM_HSCROLL, SB_ENDSCROLL, 0, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFixedDrawingView view(c.drawingWidth, 2000);
        CreateWindowOf(view, 400, 300);
        view.UpdateScrollBars(false);
        view.SetScrollTrackPos(c.message == WM_HSCROLL, c.trackPos);
        view.SendMessage(c.message, static_cast<WPARAM>(c.code));
        const int origin = c.message == WM_HSCROLL ? view.m_ScrollOrigin.x : view.m_ScrollOrigin.y;
        EXPECT_EQ(origin, c.expectedOrigin);
    }
}

TEST(CCommonView, SmallDrawingKeepsItsBarsEnabledAndArrowKeysScroll)
{
    CFixedDrawingView small(200, 100);
    CreateWindowOf(small, 400, 300);
    small.UpdateScrollBars(false);
    EXPECT_TRUE(small.m_bNarrower);
    EXPECT_TRUE(small.m_bLower);
    EXPECT_EQ(small.m_HScroll.nMin, -400);
    EXPECT_EQ(small.m_HScroll.nMax, 0);
    EXPECT_EQ(small.m_HScroll.nPage, 200);
    EXPECT_FALSE(small.m_HScroll.bDisabled);

    CFixedDrawingView large(2000, 2000);
    CreateWindowOf(large, 400, 300);
    large.UpdateScrollBars(false);
    large.SendMessage(WM_KEYDOWN, VK_RIGHT);
    large.SendMessage(WM_KEYDOWN, VK_DOWN);
    large.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(large.m_ScrollOrigin, CPoint(40, 60));
    large.SendMessage(WM_KEYDOWN, VK_LEFT);
    large.SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(large.m_ScrollOrigin, CPoint(0, 30));
}

TEST(CCommonView, ZoomCommandsUpdateAsATable)
{
    struct Case {
        const char* name;
        double zoom;
        UINT id;
        bool enabled;
        int radio;
    };
    // Limits 0.05 .. 100 as the drawing view sets them.
    const Case cases[] = {
        {"preset 50% marked", 0.5, 35201, true, 1},
        {"preset 100% unmarked at 50%", 0.5, 35203, true, 0},
        {"custom unmarked at a preset", 0.5, 35212, true, 0},
        {"custom marked off the presets", 0.6, 35212, true, 1},
        {"extents never marked", 1.0, 35209, true, 0},
        {"zoom in at the maximum", 100.0, 35210, false, 0},
        {"zoom in just under the maximum", 99.99, 35210, true, 0},
        {"zoom out at the minimum", 0.05, 35211, false, 0},
        // 0.0505 - 0.05 = 0.0005 < 0.001.
        {"zoom out 0.0005 above the minimum", 0.0505, 35211, false, 0},
        {"zoom out 0.002 above the minimum", 0.052, 35211, true, 0},
        {"unused id", 1.0, 35215, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFixedDrawingView view(800, 600);
        view.m_MaxZoom = 100.0;
        view.m_MinZoom = 0.05;
        view.m_Zoom = c.zoom;
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(&view, true));
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.radio);
    }
}

TEST(CCommonView, ZoomExtentsAndPresetCommands)
{
    // A drawing twice the window both ways fits at 0.5.
    CFixedDrawingView view(800, 600);
    view.m_MinZoom = 0.05;
    CreateWindowOf(view, 400, 300);
    view.SendMessage(WM_COMMAND, 35209);
    EXPECT_DOUBLE_EQ(view.m_Zoom, 0.5);
    EXPECT_EQ(view.m_ScrollOrigin, CPoint(0, 0));

    // 400 / 1375 = 0.2909 -> 0.29 (height 300 / 1000 = 0.3 is larger).
    CFixedDrawingView wide(1375, 1000);
    wide.m_MinZoom = 0.05;
    CreateWindowOf(wide, 400, 300);
    wide.ZoomExtents();
    EXPECT_DOUBLE_EQ(wide.m_Zoom, 0.29);

    // A drawing without size keeps 1.0.
    CFixedDrawingView empty(0, 0);
    CreateWindowOf(empty, 400, 300);
    empty.ZoomExtents();
    EXPECT_DOUBLE_EQ(empty.m_Zoom, 1.0);

    // 300% preset, clamping the scroll position into the new range.
    view.SendMessage(WM_COMMAND, 35207);
    EXPECT_DOUBLE_EQ(view.m_Zoom, 3.0);
}

TEST(CCommonView, WheelZoomKeepsThePointUnderTheMouse)
{
    CFixedDrawingView view(4000, 4000);
    view.m_MinZoom = 0.05;
    CreateWindowOf(view, 400, 300);
    view.UpdateScrollBars(false);

    // Not active: the wheel does nothing.
    Wheel(view, -240, CPoint(100, 100));
    EXPECT_DOUBLE_EQ(view.m_Zoom, 1.0);

    view.OnActivateView(TRUE, &view, nullptr);
    EXPECT_TRUE(view.m_GestureConfig.zoom);
    EXPECT_FALSE(view.m_GestureConfig.rotate);
    // -240: two steps out, 1.0 - 1.0 x 0.1 x 2 = 0.8. The point 100 px = 1.0417 in at zoom 1
    // is at 1.0417 x 96 x 0.8 = 80 px after: the origin moves by 80 - 100 = -20.
    Wheel(view, -240, CPoint(100, 100));
    EXPECT_DOUBLE_EQ(view.m_Zoom, 0.8);
    EXPECT_EQ(view.m_ScrollOrigin, CPoint(-20, -20));
    EXPECT_EQ(view.m_LastMousePoint, CPoint(80, 80));
    EXPECT_EQ(view.LogicalToClient(view.m_LastMousePoint), CPoint(100, 100));

    // A turn under one notch zooms by nothing.
    Wheel(view, 60, CPoint(100, 100));
    EXPECT_DOUBLE_EQ(view.m_Zoom, 0.8);
}

TEST(CCommonView, TrackRectangleZoomsToTheAreaOrByHalfAgainOnAClick)
{
    CFixedDrawingView view(4000, 4000);
    view.m_MaxZoom = 100.0;
    CreateWindowOf(view, 400, 300);
    view.UpdateScrollBars(false);
    // 200 x 150 px at zoom 1 in a 400 x 300 window: min(300 / 150, 400 / 200) = 2. The corner
    // (100, 100) px is at 2 x 100 = 200 px at zoom 2.
    view.m_TrackRect = CRect(300, 250, 100, 100);
    view.ZoomToTrackRect();
    EXPECT_DOUBLE_EQ(view.m_Zoom, 2.0);
    EXPECT_EQ(view.m_ScrollOrigin, CPoint(200, 200));
    EXPECT_TRUE(view.m_TrackRect.IsRectNull());

    // A click at zoom 70: 105 is over the maximum, 100.
    view.m_Zoom = 70.0;
    view.m_TrackRect = CRect(250, 250, 250, 250);
    view.ZoomToTrackRect();
    EXPECT_DOUBLE_EQ(view.m_Zoom, 100.0);
}

TEST(CCommonView, PrintingPreparesThePageOriginAtZoomOne)
{
    CFixedDrawingView view(800, 600);
    view.m_Zoom = 3.0;
    view.m_ScrollOrigin = CPoint(50, 60);
    CRecordingDC printer(CDeviceCaps::Printer(600, 4800, 6000, 100, 100));
    CPrintInfo info;
    info.m_nCurPage = 3;
    info.m_nToPage = 4;
    view.OnPrepareDC(&printer, &info);
    EXPECT_EQ(printer.GetWindowOrg(), CPoint(3000, 0));
    EXPECT_EQ(printer.GetMapMode(), MM_TEXT);
    EXPECT_EQ(info.m_nMaxPage, 4u);
    EXPECT_DOUBLE_EQ(view.GetZoomForDC(&printer), 1.0);

    CRecordingDC screen(CDeviceCaps::Screen(800, 600));
    view.OnPrepareDC(&screen);
    EXPECT_EQ(screen.GetWindowOrg(), CPoint(50, 60));
    EXPECT_DOUBLE_EQ(view.GetZoomForDC(&screen), 3.0);
}

TEST(CCommonView, ZoomInCommandAndGesturesKeepTheirCentre)
{
    CFixedDrawingView view(4000, 4000);
    view.m_MaxZoom = 100.0;
    view.m_MinZoom = 0.05;
    CreateWindowOf(view, 400, 300);
    view.UpdateScrollBars(false);

    // Zoom In: 1.0 + 0.1 = 1.1 about the window centre (200, 150); 200 px = 2.0833 in -> 220 px,
    // 150 px = 1.5625 in -> 165 px: the origin moves by (20, 15).
    view.SendMessage(WM_COMMAND, 35210);
    EXPECT_DOUBLE_EQ(view.m_Zoom, 1.1);
    EXPECT_EQ(view.m_ScrollOrigin, CPoint(20, 15));

    // A pinch only while active; fingers from 100 to 150 apart: x 1.5 -> 1.65.
    EXPECT_FALSE(view.OnGestureZoom(CPoint(0, 0), 50, 100));
    view.OnActivateView(TRUE, &view, nullptr);
    EXPECT_TRUE(view.OnGestureZoom(CPoint(0, 0), 50, 100));
    EXPECT_NEAR(view.m_Zoom, 1.65, 1e-12);
    // A pinch with no previous distance changes nothing.
    EXPECT_TRUE(view.OnGestureZoom(CPoint(0, 0), 50, 0));
    EXPECT_NEAR(view.m_Zoom, 1.65, 1e-12);

    // A pan moves the origin by the fingers' travel, back to front.
    const CPoint before = view.m_ScrollOrigin;
    view.OnGesturePan(CPoint(100, 100), CPoint(70, 90));
    EXPECT_EQ(view.m_ScrollOrigin, before + CPoint(30, 10));
}
