// Every symbol of the equipment data file the build wrote, drawn through the Qt painter the way a
// component draws its primitives: what it inks must be its outline, with no more around it than
// half its heaviest line, and no line may be heavy beside the symbol. A line width given in the wrong units (2 in where 0.02 in was meant)
// shows as a blob that hides the symbol and its ports.
#include "model/CDispObj.h"
#include "model/CComponentMaster.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "platform/qt/CQtPainterDC.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 40;  // pixels of white around the outline
constexpr int Extent = 200; // pixels the larger side of the outline is drawn across

struct SymbolPicture {
    QImage m_Image;
    QRect m_Outline; // the symbol's bounds, in pixels
    int m_WidestPen = 0;
};

// The symbol's primitives at a zoom that draws its larger side Extent pixels across, each with
// a pen of its own line width (as the component draws it) and its own fill.
SymbolPicture Draw(const CComponentMaster& symbol)
{
    const CRectD& b = symbol.m_Bounds;
    const double across = std::max({b.Width(), b.Height(), 0.01});
    const double zoom = Extent / (across * 96.0);
    const int width = static_cast<int>(std::ceil(b.Width() / across * Extent)) + 2 * Margin;
    const int height = static_cast<int>(std::ceil(b.Height() / across * Extent)) + 2 * Margin;
    SymbolPicture picture{WhiteImage(width, height), {}, 0};
    QPainter painter(&picture.m_Image);
    CQtPainterDC target(&painter, CDeviceCaps::Screen(width, height));
    CMyDC dc(&target, zoom);
    const double pixelsPerInch = target.GetDeviceCaps(LOGPIXELSX) * zoom;
    // The bounds' top left corner lands on (Margin, Margin).
    const CPointD origin(Margin / pixelsPerInch - b.left, Margin / pixelsPerInch - b.top);
    picture.m_Outline = QRect(QPoint(dc.ScaleX(b.left + origin.x), dc.ScaleY(b.top + origin.y)),
                              QPoint(dc.ScaleX(b.right + origin.x), dc.ScaleY(b.bottom + origin.y)));
    for (const CDispObj* primitive : symbol.m_DispObjArray) {
        const int penWidth = dc.ScaleX(primitive->m_LineWidth);
        picture.m_WidestPen = std::max(picture.m_WidestPen, penWidth);
        CPen pen(PS_SOLID, penWidth, RGB(0, 0, 0));
        CBrush brush(primitive->m_BrushColourCode == 0 ? primitive->m_BrushColour : RGB(128, 128, 128));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        primitive->Draw(dc, origin);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    painter.end();
    return picture;
}

class QtSymbolDrawing : public ::testing::Test {
protected:
    QtPaintScope m_Qt;
};

TEST_F(QtSymbolDrawing, EverySymbolInksItsOutlineAndNothingBeyondHalfItsHeaviestLine)
{
    CQuorvexDataFile file(VT_BINARY_DIR "/vantrel.qvd");
    ASSERT_TRUE(file.Load());
    int drawn = 0;
    for (int id = 0; id < CQuorvexDataFile::SlotCount; ++id) {
        const CComponentMaster* symbol = file.GetMaster(static_cast<WORD>(id));
        if (!symbol || symbol->m_DispObjArray.GetSize() == 0)
            continue;
        ++drawn;
        const SymbolPicture picture = Draw(*symbol);
        const QRect ink = InkBounds(picture.m_Image);
        ASSERT_FALSE(ink.isNull()) << "symbol " << id << " draws nothing";
        // A line is a stroke of the symbol, never a tenth of its size across.
        EXPECT_LE(picture.m_WidestPen, Extent / 10) << "symbol " << id << " draws a line " << picture.m_WidestPen
                                                    << " px wide across a symbol of " << Extent << " px";
        // Half the heaviest pen reaches past the outline, and a pixel of smoothing on each side.
        const int reach = (picture.m_WidestPen + 1) / 2 + 2;
        const QRect allowed = picture.m_Outline.adjusted(-reach, -reach, reach, reach);
        EXPECT_TRUE(allowed.contains(ink)) << "symbol " << id << " inks " << ink.x() << "," << ink.y() << " "
                                           << ink.width() << "x" << ink.height() << " beyond its outline "
                                           << picture.m_Outline.x() << "," << picture.m_Outline.y() << " "
                                           << picture.m_Outline.width() << "x" << picture.m_Outline.height();
        // The outline is drawn to its edges (within the rounding of a pixel or two).
        const QRect inner = picture.m_Outline.adjusted(2, 2, -2, -2);
        EXPECT_TRUE(inner.isEmpty() || ink.contains(inner))
            << "symbol " << id << " leaves part of its outline undrawn";
    }
    // The pumps, the specialties and the generic symbols at least.
    EXPECT_GT(drawn, 100);
}

} // namespace
