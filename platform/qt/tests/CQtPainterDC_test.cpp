#include "platform/qt/CQtPainterDC.h"
#include "platform/qt/CShapeStamps.h"

#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRecordingDC.h"

#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A 200 x 200 white image with a device context painting on it.
class QtPainterCanvas {
public:
    explicit QtPainterCanvas(int width = 200, int height = 200)
        : m_Image(WhiteImage(width, height)), m_Painter(&m_Image), m_DC(&m_Painter, CDeviceCaps::Screen(width, height))
    {
    }
    CDC& dc() { return m_DC; }
    // Ends painting and gives the picture.
    const QImage& Picture()
    {
        if (m_Painter.isActive())
            m_Painter.end();
        return m_Image;
    }

private:
    QImage m_Image;
    QPainter m_Painter;
    CQtPainterDC m_DC;
};

// The number of runs of inked pixels along row y from x0 to x1.
int InkRuns(const QImage& image, int y, int x0, int x1)
{
    int runs = 0;
    bool inside = false;
    for (int x = x0; x <= x1; ++x) {
        const bool inked = IsInked(image, x, y);
        if (inked && !inside)
            ++runs;
        inside = inked;
    }
    return runs;
}

LOGFONT ArialFont(int pixels)
{
    LOGFONT font;
    font.lfHeight = -pixels;
    font.lfWeight = 400;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

} // namespace

TEST(CQtPainterDC, LinesInkTheirPixelsAndNothingElse)
{
    QtPaintScope app;
    QtPainterCanvas canvas;
    canvas.dc().MoveTo(10, 50);
    canvas.dc().LineTo(190, 50);
    const QImage& picture = canvas.Picture();
    // A one-pixel line on row 50 from x = 10 to 189 (or 190): nothing above or below.
    const QRect ink = InkBounds(picture);
    EXPECT_EQ(50, ink.top());
    EXPECT_EQ(50, ink.bottom());
    EXPECT_EQ(10, ink.left());
    EXPECT_GE(ink.right(), 189);
    EXPECT_LE(ink.right(), 190);
    EXPECT_EQ(1, InkRuns(picture, 50, 0, 199));
}

TEST(CQtPainterDC, WidePensKeepTheirCapsAndDashes)
{
    QtPaintScope app;
    struct Case {
        const char* name;
        DWORD style;
        int leftInk;  // x of the first inked pixel on the centre row
        int rightInk; // x of the last
        int runs;     // ink runs along the centre row
    };
    // A 10-unit geometric line from (50, 100) to (150, 100): flat caps end at the end points,
    // square caps reach half the width (5) beyond them; a dashed pen (3 widths on, 1 off: 30 on,
    // 10 off) gives three dashes over 100 units: 50-80, 90-120, 130-150.
    const Case cases[] = {
        {"flat", PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 50, 149, 1},
        {"square", PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 45, 154, 1},
        {"dashed, flat", PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_MITER, 50, 149, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtPainterCanvas canvas;
        LOGBRUSH brush;
        brush.lbColor = RGB(0, 0, 0);
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(static_cast<int>(c.style), 10, &brush));
        canvas.dc().SelectObject(&pen);
        canvas.dc().MoveTo(50, 100);
        canvas.dc().LineTo(150, 100);
        const QImage& picture = canvas.Picture();
        const QRect ink = InkBounds(picture);
        EXPECT_NEAR(c.leftInk, ink.left(), 1);
        EXPECT_NEAR(c.rightInk, ink.right(), 1);
        // Ten pixels across: rows 95 .. 104.
        EXPECT_NEAR(95, ink.top(), 1);
        EXPECT_NEAR(104, ink.bottom(), 1);
        EXPECT_EQ(c.runs, InkRuns(picture, 100, 0, 199));
    }

    // A cosmetic dotted pen (width 0): 3 pixels on, 3 off -> 20 runs over 120 pixels.
    QtPainterCanvas canvas;
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    canvas.dc().SelectObject(&dotted);
    canvas.dc().MoveTo(20, 30);
    canvas.dc().LineTo(140, 30);
    EXPECT_NEAR(20, InkRuns(canvas.Picture(), 30, 0, 199), 1);
}

TEST(CQtPainterDC, PolygonsFillOddEven)
{
    QtPaintScope app;
    QtPainterCanvas canvas;
    CBrush black(RGB(0, 0, 0));
    canvas.dc().SelectObject(&black);
    canvas.dc().SelectStockObject(NULL_PEN);
    // One outline that runs round an outer square (20..180) and then an inner one (70..130):
    // the inner square is crossed twice from outside, so odd-even leaves it empty, where the
    // nonzero rule would fill it.
    const CPoint points[] = {{20, 20}, {180, 20}, {180, 180}, {20, 180}, {20, 20},
                             {70, 70}, {130, 70}, {130, 130}, {70, 130}, {70, 70}};
    canvas.dc().Polygon(points, 10);
    const QImage& picture = canvas.Picture();
    EXPECT_TRUE(IsInked(picture, 40, 100));
    EXPECT_TRUE(IsInked(picture, 100, 40));
    EXPECT_FALSE(IsInked(picture, 100, 100));
    EXPECT_FALSE(IsInked(picture, 10, 10));
    EXPECT_FALSE(IsInked(picture, 190, 190));
}

TEST(CQtPainterDC, MappingAndClippingPlaceTheShapes)
{
    QtPaintScope app;
    QtPainterCanvas canvas;
    CDC& dc = canvas.dc();
    // Ten logical units to the pixel, origin moved 20 pixels right.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(100, 100);
    dc.SetViewportOrg(20, 0);
    dc.FillSolidRect(CRect(100, 100, 500, 500), RGB(255, 0, 0)); // device (30, 10) .. (70, 50)
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(0, 0, 1000, 1800);                       // device x 20 .. 120, y 0 .. 180
    dc.FillSolidRect(CRect(0, 1000, 1800, 1500), RGB(0, 0, 255)); // device (20, 100) .. (200, 150), clipped at 120
    dc.RestoreDC(saved);
    dc.FillSolidRect(CRect(0, 1600, 1800, 1700), RGB(0, 128, 0)); // device (20, 160) .. (200, 170), unclipped
    const QImage& picture = canvas.Picture();
    EXPECT_EQ(QColor(255, 0, 0), picture.pixelColor(30, 10));
    EXPECT_EQ(QColor(255, 0, 0), picture.pixelColor(69, 49));
    EXPECT_FALSE(IsInked(picture, 70, 50));
    EXPECT_FALSE(IsInked(picture, 29, 30));
    EXPECT_EQ(QColor(0, 0, 255), picture.pixelColor(119, 120));
    EXPECT_FALSE(IsInked(picture, 120, 120));
    EXPECT_EQ(QColor(0, 128, 0), picture.pixelColor(190, 165));
}

TEST(CQtPainterDC, TextCoversWhatTheHeadlessLayerMeasures)
{
    QtPaintScope app;
    QtPainterCanvas canvas(400, 100);
    CFont font;
    const LOGFONT description = ArialFont(24);
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    canvas.dc().SelectObject(&font);
    canvas.dc().SetBkMode(TRANSPARENT);
    const CString text("Hamburg MW");
    const CSize extent = canvas.dc().GetTextExtent(text);
    CRecordingDC headless;
    headless.SelectObject(&font);
    ASSERT_EQ(headless.GetTextExtent(text), extent);
    canvas.dc().TextOut(20, 30, text);
    const QRect ink = InkBounds(canvas.Picture());
    ASSERT_FALSE(ink.isNull());
    // The ink stays within the measured cell and fills most of its width (side bearings of a
    // glyph are a pixel or two).
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 23);
    EXPECT_LE(ink.right(), 20 + extent.cx);
    EXPECT_GE(ink.right(), 20 + extent.cx - 4);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LE(ink.bottom(), 30 + extent.cy);
}

TEST(CQtPainterDC, GivenAdvancesPlaceEachCharacter)
{
    QtPaintScope app;
    QtPainterCanvas canvas(400, 100);
    CFont font;
    const LOGFONT description = ArialFont(24);
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    canvas.dc().SelectObject(&font);
    canvas.dc().SetBkMode(TRANSPARENT);
    // Two capital I's 100 pixels apart: two thin strokes, the second about 100 pixels right of
    // the first, with white between them.
    const int advances[] = {100, 100};
    canvas.dc().ExtTextOut(20, 30, 0, nullptr, CString("II"), advances);
    const QImage& picture = canvas.Picture();
    const QRect first = InkBounds(picture, QRect(0, 0, 100, 100));
    const QRect second = InkBounds(picture, QRect(100, 0, 300, 100));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NEAR(100, second.left() - first.left(), 1);
    EXPECT_LT(first.width(), 8);
    EXPECT_EQ(0, InkRuns(picture, (first.top() + first.bottom()) / 2, first.right() + 2, second.left() - 2));
}

TEST(CQtPainterDC, PixelsAreStretchedAndMemoryDrawingIsCopiedBack)
{
    QtPaintScope app;
    QtPainterCanvas canvas;
    // Four pixels, red green / blue black, stretched onto 100 x 100 at (50, 50): quadrants of 50.
    CDIBitmap bits;
    bits.m_Width = 2;
    bits.m_Height = 2;
    bits.m_Pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
    EXPECT_TRUE(canvas.dc().StretchDIBits(50, 50, 100, 100, 0, 0, 2, 2, bits, SRCCOPY));
    EXPECT_FALSE(canvas.dc().StretchDIBits(0, 0, 10, 10, 1, 1, 2, 2, bits, SRCCOPY)); // beyond the bits

    // Off screen: a 30 x 30 memory picture with a yellow square, copied to (10, 160).
    std::unique_ptr<CDC> memory = canvas.dc().CreateCompatibleDC();
    ASSERT_NE(nullptr, memory);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&canvas.dc(), 30, 30));
    ASSERT_NE(nullptr, memory->SelectObject(&bitmap));
    memory->FillSolidRect(CRect(0, 0, 30, 30), RGB(255, 255, 0));
    EXPECT_TRUE(canvas.dc().BitBlt(10, 160, 30, 30, memory.get(), 0, 0, SRCCOPY));

    const QImage& picture = canvas.Picture();
    EXPECT_EQ(QColor(255, 0, 0), picture.pixelColor(60, 60));
    EXPECT_EQ(QColor(0, 255, 0), picture.pixelColor(140, 60));
    EXPECT_EQ(QColor(0, 0, 255), picture.pixelColor(60, 140));
    EXPECT_EQ(QColor(0, 0, 0), picture.pixelColor(140, 140));
    EXPECT_FALSE(IsInked(picture, 45, 100));
    EXPECT_FALSE(IsInked(picture, 155, 100));
    EXPECT_EQ(QColor(255, 255, 0), picture.pixelColor(10, 160));
    EXPECT_EQ(QColor(255, 255, 0), picture.pixelColor(39, 189));
    EXPECT_FALSE(IsInked(picture, 40, 175));
    EXPECT_FALSE(IsInked(picture, 5, 5));
}

TEST(CQtPainterDC, ThePaintersClipIsTheFirstClipRectangle)
{
    QtPaintScope app;
    QImage image = WhiteImage(200, 200);
    QPainter painter(&image);
    // An invalid area of (50, 50) .. (100, 100), as a paint event gives it.
    painter.setClipRect(QRect(50, 50, 50, 50));
    CQtPainterDC dc(&painter, CDeviceCaps::Screen(200, 200));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
    EXPECT_EQ(CRect(50, 50, 100, 100), box);
    EXPECT_FALSE(dc.RectVisible(CRect(120, 120, 150, 150)));
    EXPECT_TRUE(dc.RectVisible(CRect(90, 90, 150, 150)));
    // A clip set later stays within it, and restoring the state gives it back.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(0, 0, 75, 200);
    dc.FillSolidRect(CRect(0, 0, 200, 200), RGB(255, 0, 0));
    dc.RestoreDC(saved);
    dc.FillSolidRect(CRect(0, 150, 200, 200), RGB(0, 0, 255)); // outside: nothing
    dc.FillSolidRect(CRect(80, 80, 200, 200), RGB(0, 128, 0));
    painter.end();
    EXPECT_EQ(QRect(50, 50, 50, 50), InkBounds(image));
    EXPECT_EQ(QColor(255, 0, 0), image.pixelColor(60, 60));
    EXPECT_FALSE(IsInked(image, 76, 60));
    EXPECT_EQ(QColor(0, 128, 0), image.pixelColor(99, 99));
}

namespace {

// Colours of the pixels of a row from x0 to x1 that are not white.
int InkedInRow(const QImage& image, int y, int x0, int x1, QColor colour)
{
    int count = 0;
    for (int x = x0; x <= x1; ++x)
        if (image.pixelColor(x, y) == colour)
            ++count;
    return count;
}

} // namespace

TEST(CQtPainterDC, EachShapeGetsThePenAndBrushSelectedForIt)
{
    // The painter keeps the pens and brushes it was given: going back to one must give its
    // colour, width and dashes again, and a text in between must not leave its colour behind.
    QtPaintScope app;
    QtPainterCanvas canvas(200, 200);
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen wideBlue(PS_SOLID, 5, RGB(0, 0, 255));
    CPen dashed(PS_DASH, 0, RGB(0, 0, 0));
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush yellow(RGB(255, 255, 0));
    CBrush cyan(RGB(0, 255, 255));
    CFont font;
    const LOGFONT description = ArialFont(12);
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 160, 0));

    const auto line = [&](CPen& pen, int y) {
        dc.SelectObject(&pen);
        dc.MoveTo(10, y);
        dc.LineTo(190, y);
    };
    line(red, 20);
    line(wideBlue, 40);
    line(red, 60);
    line(dashed, 80);
    line(black, 100);
    dc.TextOut(10, 110, CString("MMMM"));
    line(red, 140); // after the text, with the pen the text borrowed the painter's pen from
    dc.SelectObject(&black);
    dc.SelectObject(&yellow);
    dc.Rectangle(10, 150, 40, 180);
    dc.SelectObject(&cyan);
    dc.Rectangle(50, 150, 80, 180);
    dc.SelectObject(&yellow);
    dc.Rectangle(90, 150, 120, 180);
    const QImage& picture = canvas.Picture();

    const QColor redColour(255, 0, 0);
    const QColor blueColour(0, 0, 255);
    // One-pixel red lines: the row is red from 10 to 189, the rows beside it white.
    for (int y : {20, 60, 140}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(180, InkedInRow(picture, y, 0, 199, redColour));
        EXPECT_EQ(0, InkRuns(picture, y - 1, 0, 199));
        EXPECT_EQ(0, InkRuns(picture, y + 1, 0, 199));
    }
    // The wide blue line covers rows 38 .. 42 (5 pixels about y = 40).
    for (int y = 38; y <= 42; ++y)
        EXPECT_GT(InkedInRow(picture, y, 0, 199, blueColour), 170) << y;
    EXPECT_FALSE(IsInked(picture, 100, 36));
    EXPECT_FALSE(IsInked(picture, 100, 44));
    // Dashes on row 80, one unbroken run on row 100.
    EXPECT_GT(InkRuns(picture, 80, 0, 199), 5);
    EXPECT_EQ(1, InkRuns(picture, 100, 0, 199));
    // The text is green.
    const QRect text = InkBounds(picture, QRect(0, 105, 200, 25));
    ASSERT_FALSE(text.isNull());
    bool green = false;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            green = green || picture.pixelColor(x, y) == QColor(0, 160, 0);
    EXPECT_TRUE(green);
    // Black outlines, filled yellow, cyan, yellow.
    EXPECT_EQ(QColor(0, 0, 0), picture.pixelColor(10, 150));
    EXPECT_EQ(QColor(255, 255, 0), picture.pixelColor(25, 165));
    EXPECT_EQ(QColor(0, 255, 255), picture.pixelColor(65, 165));
    EXPECT_EQ(QColor(255, 255, 0), picture.pixelColor(105, 165));
    EXPECT_EQ(QColor(0, 0, 0), picture.pixelColor(119, 179));
}

TEST(CQtPainterDC, RectanglesInkWhatThePainterInksForThem)
{
    // Each rectangle on the device context and on the painter itself with the same clip,
    // outline and fill: the pictures are the same pixel for pixel.
    struct Case {
        const char* name;
        CRect rect;
        int penStyle;
        int penWidth;
        bool hollow;
        bool rounded; // a rounded rectangle with corners of no size
    };
    const Case cases[] = {
        {"one pixel", CRect(20, 20, 21, 21), PS_SOLID, 0, false, false},
        {"one pixel wide", CRect(20, 20, 21, 30), PS_SOLID, 0, false, false},
        {"one pixel high", CRect(20, 20, 32, 21), PS_SOLID, 0, false, false},
        {"two by two", CRect(20, 20, 22, 22), PS_SOLID, 0, false, false},
        {"three by three", CRect(20, 20, 23, 23), PS_SOLID, 0, false, false},
        {"ordinary", CRect(20, 25, 47, 41), PS_SOLID, 1, false, false},
        {"reversed corners", CRect(47, 41, 20, 25), PS_SOLID, 0, false, false},
        {"across the clip", CRect(5, 5, 60, 60), PS_SOLID, 0, false, false},
        {"rounded without corners", CRect(20, 25, 47, 41), PS_SOLID, 0, false, true},
        {"hollow", CRect(20, 25, 47, 41), PS_SOLID, 0, true, false},
        {"wide outline", CRect(20, 25, 47, 41), PS_SOLID, 4, false, false},
        {"dashed outline", CRect(20, 25, 47, 41), PS_DOT, 0, false, false},
    };
    QtPaintScope app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtPainterCanvas canvas(80, 80);
        CPen pen(c.penStyle, c.penWidth, RGB(200, 0, 0));
        CBrush brush(RGB(0, 90, 200));
        canvas.dc().IntersectClipRect(10, 10, 50, 50);
        canvas.dc().SelectObject(&pen);
        if (c.hollow)
            canvas.dc().SelectStockObject(NULL_BRUSH);
        else
            canvas.dc().SelectObject(&brush);
        if (c.rounded)
            canvas.dc().RoundRect(c.rect, CPoint(0, 0));
        else
            canvas.dc().Rectangle(c.rect);
        const QImage& picture = canvas.Picture();

        QImage expected = WhiteImage(80, 80);
        {
            QPainter painter(&expected);
            painter.setClipRect(QRect(10, 10, 40, 40));
            QPen q(QColor(200, 0, 0));
            q.setWidthF(std::max(c.penWidth, 1));
            if (c.penWidth > 0) {
                q.setCapStyle(Qt::RoundCap);
                q.setJoinStyle(Qt::RoundJoin);
            } else {
                q.setCapStyle(Qt::FlatCap);
                q.setJoinStyle(Qt::MiterJoin);
            }
            if (c.penStyle == PS_DOT)
                q.setDashPattern({3, 3});
            painter.setPen(q);
            painter.setBrush(c.hollow ? QBrush(Qt::NoBrush) : QBrush(QColor(0, 90, 200)));
            CRect r = c.rect;
            r.NormalizeRect();
            painter.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
        }
        EXPECT_TRUE(picture == expected);
    }
}

TEST(CQtPainterDC, TextInItsFilledCellInksWhatClippingToTheCellInks)
{
    // A text filled and clipped to its cell in one call, against the same text drawn after
    // filling the cell and clipping the device context to it: the same pixels, for fonts of a
    // pixel or two as at a fitted zoom and for ordinary ones, for cells that cut the text and
    // cells that the device context's own clip cuts.
    struct Case {
        const char* name;
        int pixels; // em height
        CRect cell;
        bool underline;
        int advance; // pixels per character
    };
    const Case cases[] = {
        {"one pixel", 1, CRect(20, 20, 23, 21), false, 1},
        {"two pixels", 2, CRect(20, 20, 27, 22), false, 1},
        {"ordinary", 14, CRect(20, 20, 90, 36), false, 8},
        {"cut by the cell", 14, CRect(20, 24, 50, 30), false, 8},
        {"cut by the clip", 14, CRect(100, 20, 170, 36), false, 8},
        {"underlined", 14, CRect(20, 40, 90, 56), true, 9},
    };
    QtPaintScope app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT description = ArialFont(c.pixels);
        description.lfUnderline = c.underline ? 1 : 0;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&description));
        const CString text("P-2451 Wg");
        const std::vector<int> advances(static_cast<std::size_t>(text.GetLength()), c.advance);
        const auto prepare = [&](CDC& dc) {
            dc.IntersectClipRect(0, 0, 150, 100);
            dc.SelectObject(&font);
            dc.SetTextColor(RGB(20, 20, 120));
            dc.SetBkColor(RGB(230, 230, 255));
        };

        QtPainterCanvas inCell(200, 100);
        prepare(inCell.dc());
        inCell.dc().ExtTextOut(c.cell.left, c.cell.top, ETO_OPAQUE | ETO_CLIPPED, &c.cell, text, advances.data());

        QtPainterCanvas clipped(200, 100);
        prepare(clipped.dc());
        clipped.dc().FillSolidRect(c.cell, RGB(230, 230, 255));
        clipped.dc().SaveDC();
        clipped.dc().IntersectClipRect(c.cell);
        clipped.dc().SetBkMode(TRANSPARENT);
        clipped.dc().ExtTextOut(c.cell.left, c.cell.top, 0, nullptr, text, advances.data());
        clipped.dc().RestoreDC(-1);

        const QImage& picture = inCell.Picture();
        EXPECT_FALSE(picture == WhiteImage(200, 100));
        EXPECT_TRUE(picture == clipped.Picture());
    }
}

TEST(CQtPainterDC, TextsDrawAgainInANewApplication)
{
    // Fonts kept from one application's painting are not used by the next one.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QtPaintScope app;
        QtPainterCanvas canvas(200, 60);
        CFont font;
        const LOGFONT description = ArialFont(16);
        ASSERT_TRUE(font.CreateFontIndirect(&description));
        canvas.dc().SelectObject(&font);
        canvas.dc().SetBkMode(TRANSPARENT);
        canvas.dc().TextOut(10, 10, CString("Kept"));
        EXPECT_FALSE(InkBounds(canvas.Picture()).isNull());
    }
}

TEST(CQtPainterDC, ShapesOutsideTheClipStillInkWhatTheirPensReachIntoIt)
{
    // Shapes wholly outside the clip are left out; one whose points are outside but whose wide
    // pen reaches in still inks the clip's edge.
    QtPaintScope app;
    QImage image = WhiteImage(200, 200);
    QPainter painter(&image);
    painter.setClipRect(QRect(50, 50, 50, 50));
    CQtPainterDC dc(&painter, CDeviceCaps::Screen(200, 200));
    CPen wide(PS_SOLID, 9, RGB(0, 0, 255));
    CBrush yellow(RGB(255, 255, 0));
    dc.SelectObject(&wide);
    dc.SelectObject(&yellow);
    // Rows 43 .. 51 along y = 47: rows 50 and 51 fall in the clip.
    dc.MoveTo(60, 47);
    dc.LineTo(90, 47);
    // A rectangle and a triangle left of the clip whose outlines reach over x = 50.
    dc.Rectangle(20, 70, 47, 80);
    const CPoint triangle[] = {CPoint(10, 85), CPoint(47, 88), CPoint(10, 91)};
    dc.Polygon(triangle, 3);
    // Far away: nothing.
    dc.Ellipse(150, 150, 190, 190);
    painter.end();
    EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(75, 50));
    EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(75, 51));
    EXPECT_FALSE(IsInked(image, 75, 53));
    EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(50, 75));
    EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(50, 88));
    EXPECT_TRUE(InkBounds(image, QRect(100, 100, 100, 100)).isNull());
    EXPECT_EQ(QRect(50, 50, 50, 50), InkBounds(image) | QRect(50, 50, 50, 50));
}

TEST(CQtPainterDC, TextsClippedOnThePainterKeepTheirColourAfterAShape)
{
    // Texts clipped to their rectangles on the painter itself, one after the other after a red
    // line: every text is green, never red, though the painter gives back the line's pen after
    // each clip.
    QtPaintScope app;
    QtPainterCanvas canvas(300, 120);
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CFont font;
    const LOGFONT description = ArialFont(20);
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    dc.SelectObject(&red);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 160, 0));
    dc.MoveTo(10, 5);
    dc.LineTo(290, 5);
    for (int i = 0; i < 3; ++i) {
        const CRect cell(10, 10 + 40 * i, 290, 35 + 40 * i);
        dc.ExtTextOut(cell.left, cell.top, ETO_CLIPPED, &cell, CString("HHHH"), nullptr);
    }
    const QImage& picture = canvas.Picture();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int green = 0;
        int red = 0;
        for (int y = 10 + 40 * i; y < 35 + 40 * i; ++y)
            for (int x = 10; x < 290; ++x) {
                const QColor c = picture.pixelColor(x, y);
                green += c == QColor(0, 160, 0) ? 1 : 0;
                red += c.red() > 128 && c.green() < 100 ? 1 : 0;
            }
        EXPECT_GT(green, 20);
        EXPECT_EQ(0, red);
    }
}

namespace {

// Draws text at advances in cell, once unclipped on a transparent background and once filled
// and clipped to the cell, and checks that the unclipped ink lies within the cell and that the
// clipped picture inks every column the unclipped one inks.
void ExpectInkKeptInCell(CFont& font, const CString& text, const std::vector<int>& advances)
{
    int width = 0;
    for (const int a : advances)
        width += a;
    TEXTMETRIC metrics{};
    {
        QtPainterCanvas measure(10, 10);
        measure.dc().SelectObject(&font);
        ASSERT_TRUE(measure.dc().GetTextMetrics(&metrics));
    }
    const CRect cell(20, 10, 20 + width, 10 + metrics.tmHeight);
    const int canvasWidth = cell.right + 40;
    const int canvasHeight = cell.bottom + 20;

    QtPainterCanvas free(canvasWidth, canvasHeight);
    free.dc().SelectObject(&font);
    free.dc().SetBkMode(TRANSPARENT);
    free.dc().SetTextColor(RGB(0, 0, 0));
    free.dc().ExtTextOut(cell.left, cell.top, 0, nullptr, text, advances.data());
    const QImage& unclipped = free.Picture();
    const QRect ink = InkBounds(unclipped);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), cell.left);
    EXPECT_LT(ink.right(), cell.right);
    EXPECT_GE(ink.top(), cell.top);
    EXPECT_LT(ink.bottom(), cell.bottom);

    QtPainterCanvas inCell(canvasWidth, canvasHeight);
    inCell.dc().SelectObject(&font);
    inCell.dc().SetTextColor(RGB(0, 0, 0));
    inCell.dc().SetBkColor(RGB(255, 255, 255));
    inCell.dc().ExtTextOut(cell.left, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, text, advances.data());
    const QImage& clipped = inCell.Picture();
    int lost = 0;
    for (int x = 0; x < canvasWidth; ++x) {
        const bool before = !InkBounds(unclipped, QRect(x, 0, 1, canvasHeight)).isNull();
        const bool after = !InkBounds(clipped, QRect(x, 0, 1, canvasHeight)).isNull();
        if (before && !after) {
            ADD_FAILURE() << "ink column " << x << " lost; cell " << cell.left << " .. " << cell.right;
            ++lost;
        }
    }
    EXPECT_EQ(0, lost);
}

} // namespace

TEST(CQtPainterDC, TextsInTheirCellsLoseNoInk)
{
    // A text filled and clipped to the cell its advances span (as an annotation draws each
    // run) keeps every ink column it has when drawn without the cell, whose ink lies within the
    // cell: first at the advances the face's own widths give, for light, bold and serif faces
    // from a few pixels to large; then at the advances an annotation's lines get at the zooms
    // from 75 % to 200 %, whose first and last letters have stems at the very edges.
    struct FaceCase {
        const char* text;
        const char* face;
        int pixels; // em height
        bool bold;
    };
    const FaceCase faceCases[] = {
        {"HEAT: 0 BTU/H", "Arial", 13, false}, {"COOL: 0 BTU/H", "Arial", 13, false},
        {"ROOM-1", "Arial", 13, true},         {"20' X 16'", "Arial", 13, false},
        {"HEAT: 0 BTU/H", "Arial", 10, false}, {"COOL: 0 BTU/H", "Arial", 17, false},
        {"ROOM-1", "Arial", 22, true},         {"MINIMUM", "Arial", 7, false},
        {"HVAC ZONE W", "Arial", 31, true},    {"AHU-1 / VAV", "Times New Roman", 15, false},
        {"WALL 1", "Courier New", 12, false},
    };
    QtPaintScope app;
    for (const FaceCase& c : faceCases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.face + " at " + std::to_string(c.pixels) + (c.bold ? " bold" : ""));
        LOGFONT description = ArialFont(c.pixels);
        description.lfWeight = c.bold ? 700 : 400;
        std::strcpy(description.lfFaceName, c.face);
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&description));
        std::vector<int> advances;
        {
            QtPainterCanvas measure(10, 10);
            measure.dc().SelectObject(&font);
            for (const char ch : std::string(c.text)) {
                int width = 0;
                ASSERT_TRUE(measure.dc().GetCharWidth(static_cast<unsigned char>(ch), static_cast<unsigned char>(ch), &width));
                advances.push_back(width);
            }
        }
        ExpectInkKeptInCell(font, CString(c.text), advances);
    }

    // The room annotation's lines as the view draws them: the font at the zoom's pixel height,
    // the advances from the layout's own widths (rounded cumulative positions).
    struct LayoutCase {
        const char* text;
        int pixels; // em height
        bool bold;
        std::vector<int> advances;
    };
    const LayoutCase layoutCases[] = {
        {"HEAT: 0 BTU/H", 10, false, {7, 7, 6, 6, 3, 3, 6, 2, 7, 6, 7, 3, 7}},
        {"HEAT: 0 BTU/H", 13, false, {10, 8, 9, 9, 3, 4, 7, 4, 9, 8, 10, 3, 10}},
        {"COOL: 0 BTU/H", 13, false, {9, 11, 10, 8, 3, 4, 7, 4, 9, 8, 10, 4, 9}},
        {"HEAT: 0 BTU/H", 17, false, {12, 11, 11, 11, 4, 5, 9, 5, 11, 10, 12, 5, 12}},
        {"HEAT: 0 BTU/H", 20, false, {15, 13, 14, 12, 5, 6, 11, 6, 13, 12, 15, 5, 15}},
        {"HEAT: 0 BTU/H", 27, false, {19, 18, 18, 16, 7, 8, 15, 7, 18, 16, 19, 8, 19}},
        {"ROOM-1", 10, true, {7, 8, 8, 8, 3, 6}},
        {"ROOM-1", 13, true, {10, 10, 11, 11, 4, 8}},
        {"ROOM-1", 17, true, {12, 13, 13, 14, 5, 9}},
        {"ROOM-1", 20, true, {14, 16, 16, 16, 7, 11}},
    };
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(std::string(c.text) + " laid out at " + std::to_string(c.pixels) + (c.bold ? " bold" : ""));
        LOGFONT description = ArialFont(c.pixels);
        description.lfWeight = c.bold ? 700 : 400;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&description));
        ExpectInkKeptInCell(font, CString(c.text), c.advances);
    }
}

namespace {

// Small shapes of every kind, pen and brush, each drawn at several places (so that most are
// found again as stamps), some larger than a stamp is kept for, some cut by the clip.
struct StampShapeCase {
    int kind = 0; // 0 polygon, 1 polyline, 2 line, 3 ellipse
    int pen = 0;
    int brush = 0; // 0 none
    std::vector<CPoint> points; // relative to the place; for an ellipse its two corners
    std::vector<CPoint> places;
};

std::vector<StampShapeCase> RandomStampShapes(unsigned seed)
{
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<StampShapeCase> shapes;
    for (int n = 0; n < 240; ++n) {
        StampShapeCase shape;
        shape.kind = pick(0, 3);
        // Mostly outlines of one pixel, as at fit to window; pens 0 and 8 differ only in colour,
        // as do the two brushes, so that shapes of other colours share their stamps.
        shape.pen = pick(0, 2) == 0 ? pick(4, 7) : pick(0, 4) == 4 ? 8 : pick(0, 3);
        shape.brush = pick(0, 2);
        // Mostly a few pixels, as symbols at fit to window; some past the largest stamp.
        const int size = pick(0, 9) == 0 ? pick(60, 90) : pick(1, 24);
        const int count = shape.kind == 0 ? pick(3, 9) : shape.kind == 1 ? pick(2, 7) : 2;
        for (int i = 0; i < count; ++i)
            shape.points.emplace_back(pick(0, size), pick(0, size));
        for (int i = pick(1, 6); i > 0; --i)
            shape.places.emplace_back(pick(-20, 470), pick(-20, 350));
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

struct StampTarget {
    const char* name;
    QImage::Format format;
    QPoint translation; // of the painter
    QRegion painterClip; // none when empty
    CRect clip;         // the device context's, none when empty
};

class StampsSwitch {
public:
    explicit StampsSwitch(bool on) { CShapeStamps::SetEnabled(on); }
    ~StampsSwitch() { CShapeStamps::SetEnabled(true); }
};

QImage PaintStampShapes(const StampTarget& target, const std::vector<StampShapeCase>& shapes, bool stamps)
{
    StampsSwitch use(stamps);
    QImage image(480, 360, target.format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(target.translation);
    if (!target.painterClip.isEmpty())
        painter.setClipRegion(target.painterClip);
    CQtPainterDC dc(&painter, CDeviceCaps::Screen(480, 360));
    if (!target.clip.IsRectEmpty())
        dc.IntersectClipRect(target.clip);
    LOGBRUSH solid;
    solid.lbStyle = BS_SOLID;
    solid.lbColor = RGB(120, 0, 160);
    const DWORD dashes[] = {4, 2, 1, 2, 3};
    CPen pens[9];
    pens[0].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    pens[1].CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
    pens[2].CreatePen(PS_DASH, 0, RGB(0, 128, 0));
    pens[3].CreatePen(PS_DOT, 0, RGB(0, 0, 255));
    pens[4].CreatePen(PS_SOLID, 3, RGB(90, 90, 0));
    pens[5].CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 2, &solid);
    pens[6].CreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 2, &solid, 5, dashes);
    pens[7].CreatePen(PS_SOLID, 6, RGB(0, 90, 90)); // reaches too far for a stamp
    pens[8].CreatePen(PS_SOLID, 0, RGB(0, 160, 60));
    CBrush brushes[3];
    brushes[1].CreateSolidBrush(RGB(255, 200, 0));
    brushes[2].CreateSolidBrush(RGB(0, 200, 255));
    for (const StampShapeCase& shape : shapes) {
        dc.SelectObject(&pens[shape.pen]);
        if (shape.brush == 0)
            dc.SelectStockObject(NULL_BRUSH);
        else
            dc.SelectObject(&brushes[shape.brush]);
        for (const CPoint& place : shape.places) {
            std::vector<CPoint> points = shape.points;
            for (CPoint& p : points)
                p += place;
            switch (shape.kind) {
            case 0:
                dc.Polygon(points.data(), static_cast<int>(points.size()));
                break;
            case 1:
                dc.Polyline(points.data(), static_cast<int>(points.size()));
                break;
            case 2:
                dc.MoveTo(points[0]);
                dc.LineTo(points[1]);
                break;
            default:
                dc.Ellipse(CRect(points[0], points[1]));
                break;
            }
        }
    }
    painter.end();
    return image;
}

} // namespace

TEST(CQtPainterDC, StampedShapesInkWhatThePainterInks)
{
    // The same scene with stamps switched off (the painter draws every shape), then twice with
    // stamps (the first pass keeps them, the second copies them all): byte for byte the same,
    // on both image formats, under a moved painter, a painter's clip and a clip of the device
    // context that cuts through shapes. A painter clipped to a region of several rectangles
    // (part of a window exposed) keeps no stamps.
    QtPaintScope app;
    const StampTarget targets[] = {
        {"plain", QImage::Format_RGB32, QPoint(0, 0), QRegion(), CRect()},
        {"premultiplied, moved and clipped", QImage::Format_ARGB32_Premultiplied, QPoint(7, -3),
         QRegion(10, 12, 390, 300), CRect()},
        {"cut by the device context's clip", QImage::Format_RGB32, QPoint(0, 0), QRegion(), CRect(33, 21, 351, 229)},
        {"both clips", QImage::Format_RGB32, QPoint(-5, 4), QRegion(0, 0, 320, 350), CRect(60, 10, 460, 190)},
        {"a region of two rectangles", QImage::Format_RGB32, QPoint(0, 0),
         QRegion(0, 0, 200, 360) + QRegion(220, 40, 260, 320), CRect()},
    };
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::vector<StampShapeCase> shapes = RandomStampShapes(seed);
        for (const StampTarget& target : targets) {
            SCOPED_TRACE(std::string(target.name) + ", scene " + std::to_string(seed));
            CShapeStamps::ForThisThread().Clear();
            const QImage expected = PaintStampShapes(target, shapes, false);
            EXPECT_EQ(0u, CShapeStamps::ForThisThread().Size());
            const QImage first = PaintStampShapes(target, shapes, true);
            const std::size_t kept = CShapeStamps::ForThisThread().Size();
            const QImage again = PaintStampShapes(target, shapes, true);
            if (target.painterClip.rectCount() > 1)
                EXPECT_EQ(0u, kept);
            else
                EXPECT_GT(kept, 50u);
            EXPECT_EQ(kept, CShapeStamps::ForThisThread().Size()); // all found again
            EXPECT_TRUE(first == expected);
            EXPECT_TRUE(again == expected);
        }
    }
}

TEST(CQtPainterDC, EveryStampedEllipseInksWhatThePainterInks)
{
    // Ellipses of every box up to the largest kept as a stamp, with the outlines a stamp is
    // kept for (flat ones reach past the ends of their box), each drawn twice: the same
    // pixels as the painter's own.
    QtPaintScope app;
    const auto paint = [](bool stamps, int penStyle) {
        StampsSwitch use(stamps);
        QImage image(1200, 1200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CQtPainterDC dc(&painter, CDeviceCaps::Screen(1200, 1200));
        CPen pen(penStyle, 0, RGB(200, 0, 0));
        CBrush brush(RGB(0, 0, 200));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        for (int pass = 0; pass < 2; ++pass)
            for (int w = 1; w <= 65; ++w)
                for (int h = 1; h <= 65; ++h) {
                    const CPoint at(20 + w * 17 + pass * 3, 20 + h * 17 + pass * 5);
                    dc.Ellipse(CRect(at, CSize(w, h)));
                }
        painter.end();
        return image;
    };
    for (int style : {PS_SOLID, PS_DOT, PS_NULL}) {
        SCOPED_TRACE(style);
        CShapeStamps::ForThisThread().Clear();
        const QImage expected = paint(false, style);
        const QImage stamped = paint(true, style);
        EXPECT_GT(CShapeStamps::ForThisThread().Size(), 4000u);
        EXPECT_TRUE(stamped == expected);
    }
}
