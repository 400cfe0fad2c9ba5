#include "model/CMyDC.h"

#include "platform/ui/CPen.h"
#include "platform/ui/CRecordingDC.h"
#include "platform/ui/CSvgDC.h"

#include <gtest/gtest.h>

namespace {

// 128 pixels per inch across and 64 down: lengths of 1/256 inch are exactly half a pixel
// across, 1/128 inch half a pixel down.
CDeviceCaps Caps128x64()
{
    CDeviceCaps caps = CDeviceCaps::Screen(800, 600);
    caps.m_LogPixelsX = 128;
    caps.m_LogPixelsY = 64;
    return caps;
}

} // namespace

TEST(CMyDC, ScalingRoundsHalvesAwayFromZero)
{
    CRecordingDC target(Caps128x64());
    CMyDC dc(&target, 1.0);
    struct Case {
        double inches;
        int x; // x 128
        int y; // x 64
    };
    const Case cases[] = {
        {1.0 / 256, 1, 0},    // 0.5 -> 1; 0.25 -> 0
        {-1.0 / 256, -1, 0},  // -0.5 -> -1; -0.25 -> 0
        {3.0 / 256, 2, 1},    // 1.5 -> 2; 0.75 -> 1
        {-3.0 / 256, -2, -1}, // -1.5 -> -2; -0.75 -> -1
        {5.0 / 256, 3, 1},    // 2.5 -> 3 (not to even); 1.25 -> 1
        {1.0 / 128, 1, 1},    // 1.0; 0.5 -> 1
        {-1.0 / 128, -1, -1}, // -1.0; -0.5 -> -1
        {0.0, 0, 0},
        {2.0, 256, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dc.ScaleX(c.inches), c.x) << c.inches;
        EXPECT_EQ(dc.ScaleY(c.inches), c.y) << c.inches;
    }
    // Zoom multiplies the device's pixels per inch: at 0.5, 1/128 inch is half a pixel across.
    dc.SetScale(0.5);
    EXPECT_EQ(dc.ScaleX(1.0 / 128), 1);
    EXPECT_EQ(dc.ScaleX(1.0), 64);
    EXPECT_EQ(dc.ScaleY(1.0), 32);
}

TEST(CMyDC, PointsAndRectanglesConvertBothWaysWithoutNormalising)
{
    CRecordingDC target(Caps128x64());
    CMyDC dc(&target, 2.0); // 256 across, 128 down
    EXPECT_EQ(dc.ToDevicePoint(CPointD(1.5, -0.25)), CPoint(384, -32));
    // Corners stay where they are, even reversed.
    EXPECT_EQ(dc.ToDeviceRect(CRectD(2.0, 1.0, 1.0, 0.5)), CRect(512, 128, 256, 64));
    EXPECT_DOUBLE_EQ(dc.ToModelX(64), 0.25);
    EXPECT_DOUBLE_EQ(dc.ToModelY(64), 0.5);
    const CPointD p = dc.ToModelPoint(CPoint(-128, 32));
    EXPECT_DOUBLE_EQ(p.x, -0.5);
    EXPECT_DOUBLE_EQ(p.y, 0.25);
    const CRectD r = dc.ToModelRect(CRect(512, 128, 256, 64));
    EXPECT_DOUBLE_EQ(r.left, 2.0);
    EXPECT_DOUBLE_EQ(r.top, 1.0);
    EXPECT_DOUBLE_EQ(r.right, 1.0);
    EXPECT_DOUBLE_EQ(r.bottom, 0.5);
}

TEST(CMyDC, PrinterOutputAndOutputKind)
{
    CRecordingDC screen;
    CRecordingDC printer(CDeviceCaps::Printer(600, 4800, 6600, 150, 150));
    CMyDC onScreen(&screen, 1.0);
    EXPECT_FALSE(onScreen.IsPrinting());
    EXPECT_FALSE(onScreen.IsPrinterOutput());
    EXPECT_EQ(onScreen.GetOutputKind(), DCOutputScreen);

    CMyDC printing(&printer, 1.0);
    EXPECT_TRUE(printing.IsPrinting());
    EXPECT_TRUE(printing.IsPrinterOutput());
    EXPECT_EQ(printing.GetOutputKind(), DCOutputPrinting);
    EXPECT_EQ(printing.ScaleX(1.0), 600); // the printer's own pixels per inch
    // A print preview draws as printing does, but is not printer output.
    printing.SetPreview(true);
    EXPECT_FALSE(printing.IsPrinterOutput());
    EXPECT_EQ(printing.GetOutputKind(), DCOutputPrinting);
}

TEST(CMyDC, DrawingAndStateGoToTheTarget)
{
    CRecordingDC target;
    {
        CMyDC dc(&target, 1.0);
        CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(dc.ToDevicePoint(CPointD(1.0, 1.0)));
        dc.LineTo(dc.ToDevicePoint(CPointD(2.0, 1.0)));
        dc.SelectObject(old);
        EXPECT_EQ(dc.GetCurrentPosition(), CPoint(192, 96));
    }
    const auto lines = target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(96, 96)); // 96 pixels per inch
    EXPECT_EQ(lines[0].m_Points[0], CPoint(192, 96));
    EXPECT_EQ(lines[0].m_State.m_Pen.elpColor, RGB(1, 2, 3));
    EXPECT_TRUE(target.GetRecords(DCCall::BitBlt).empty()); // nothing off screen
}

TEST(CMyDC, OffscreenDrawingCopiesOnlyTheCopyRectangleBack)
{
    CRecordingDC window(CDeviceCaps::Screen(640, 480));
    window.SetWindowOrg(100, 50); // scrolled
    const CRect client(100, 50, 740, 530); // the client area in logical coordinates
    const CRect invalid(200, 100, 300, 180);
    {
        CMyDC dc(&window, 1.0);
        dc.BeginOffscreen(true, &client, &invalid);
        ASSERT_TRUE(dc.IsOffscreen());
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(100, 50)); // taken over from the window
        CRect box;
        dc.GetClipBox(&box);
        EXPECT_EQ(box, invalid);
        EXPECT_FALSE(dc.RectVisible(CRect(400, 300, 500, 400)));
        dc.Rectangle(150, 60, 350, 200);
        EXPECT_TRUE(window.GetDrawingRecords().empty()); // nothing reaches the window yet
    }
    const auto drawn = window.GetDrawingRecords();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].m_Call, DCCall::BitBlt);
    EXPECT_EQ(drawn[0].m_Rect, invalid);
    EXPECT_EQ(drawn[0].m_Points[0], invalid.TopLeft());
    EXPECT_EQ(drawn[0].m_Value, static_cast<long long>(SRCCOPY));
    // The rectangle was drawn into the bitmap, clipped to the copy rectangle.
    const auto& source = drawn[0].m_SourceRecords;
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(source.back().m_Call, DCCall::Rectangle);
    EXPECT_EQ(source.back().m_Rect, CRect(150, 60, 350, 200));
    EXPECT_TRUE(source.back().m_State.m_Clipped);
    EXPECT_EQ(source.back().m_State.m_ClipRect, CRect(100, 50, 200, 130)); // device pixels of the bitmap
    EXPECT_EQ(source.front().m_Call, DCCall::SelectBitmap);
    EXPECT_EQ(source.front().m_Rect, CRect(0, 0, 640, 480));
}

TEST(CMyDC, OffscreenFallsBackToTheTarget)
{
    const CRect area(0, 0, 100, 100);
    struct Case {
        const char* name;
        bool wanted;
        const CRect* bitmap;
        const CRect* copy;
        bool anisotropic;
    };
    const CRect empty(0, 0, 0, 100);
    const Case cases[] = {
        {"not wanted", false, &area, &area, false},
        {"no bitmap area", true, nullptr, &area, false},
        {"no copy area", true, &area, nullptr, false},
        {"not MM_TEXT", true, &area, &area, true},
        {"bitmap of no width", true, &empty, &area, false},
    };
    for (const Case& c : cases) {
        CRecordingDC window;
        if (c.anisotropic)
            window.SetMapMode(MM_ANISOTROPIC);
        {
            CMyDC dc(&window, 1.0);
            dc.BeginOffscreen(c.wanted, c.bitmap, c.copy);
            EXPECT_FALSE(dc.IsOffscreen()) << c.name;
            dc.Ellipse(0, 0, 10, 10);
        }
        const auto drawn = window.GetDrawingRecords();
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0].m_Call, DCCall::Ellipse) << c.name;
    }
    // A device that cannot make a memory device context: straight to the document.
    CSvgDC svg;
    {
        CMyDC dc(&svg, 1.0);
        dc.BeginOffscreen(true, &area, &area);
        EXPECT_FALSE(dc.IsOffscreen());
        dc.Ellipse(0, 0, 10, 10);
    }
    // The one ellipse, centred in (0, 0)-(10, 10) with the document's default white brush and
    // black one-pixel pen, and nothing else drawn.
    const CString document = svg.GetSvg();
    const CString ellipse = "<ellipse cx=\"5\" cy=\"5\" rx=\"5\" ry=\"5\" fill=\"#ffffff\" stroke=\"#000000\" "
                            "stroke-width=\"1\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\"/>\n";
    const int at = document.Find(ellipse);
    ASSERT_NE(at, -1) << document.GetString();
    EXPECT_EQ(document.Mid(at + ellipse.GetLength()), "</svg>\n");
    EXPECT_EQ(document.Left(at).ReverseFind('<'), document.Find("<svg")); // nothing before it either
}
