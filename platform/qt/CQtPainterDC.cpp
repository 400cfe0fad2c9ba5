#include "platform/qt/CQtPainterDC.h"

#include "platform/core/TextEncoding.h"
#include "platform/qt/CShapeStamps.h"
#include "platform/qt/QtConversions.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CFontFace.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

QRect ToQRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

CRect DeviceRect(const CDCState& state, const CRect& logical)
{
    CRect r = state.ToDevice(logical);
    r.NormalizeRect();
    return r;
}

// The dash pattern of a pen style, in multiples of the pen's width as Qt takes it: cosmetic
// patterns are in pixels, geometric ones in multiples of the width.
QVector<qreal> DashPattern(const EXTLOGPEN& pen, double widthPixels, double scale)
{
    const bool geometric = pen.IsGeometric() && pen.elpWidth > 0;
    QVector<qreal> dashes;
    switch (pen.GetStyle()) {
    case PS_DASH:
        dashes = geometric ? QVector<qreal>{3, 1} : QVector<qreal>{18, 6};
        break;
    case PS_DOT:
        dashes = geometric ? QVector<qreal>{1, 1} : QVector<qreal>{3, 3};
        break;
    case PS_DASHDOT:
        dashes = geometric ? QVector<qreal>{3, 1, 1, 1} : QVector<qreal>{9, 6, 3, 6};
        break;
    case PS_DASHDOTDOT:
        dashes = geometric ? QVector<qreal>{3, 1, 1, 1, 1, 1} : QVector<qreal>{9, 3, 3, 3, 3, 3};
        break;
    case PS_USERSTYLE: {
        double total = 0;
        for (DWORD entry : pen.elpStyleEntry) {
            // Entries are logical units for geometric pens, pixels for cosmetic ones.
            const double pixels = pen.IsGeometric() ? entry * scale : entry;
            dashes.push_back(std::max(pixels, 0.0) / widthPixels);
            total += entry;
        }
        if (total == 0)
            dashes.clear();
        // Qt wants dash and gap pairs: an odd list repeats once, as the device does.
        if (dashes.size() % 2 == 1)
            dashes += QVector<qreal>(dashes);
        break;
    }
    default:
        break;
    }
    if (!geometric && pen.GetStyle() != PS_USERSTYLE)
        for (qreal& d : dashes)
            d /= widthPixels;
    return dashes;
}

// The raw fonts drawn with lately, by face source and pixel size x 64: loading a font file is
// far dearer than a repaint's texts, and device contexts live for one repaint. Kept per thread
// (a raw font belongs to its thread), emptied when it grows past a zoom's worth of sizes, and
// let go while the application still stands (a font must not outlive the font database).
constexpr std::size_t MaxKeptGlyphFonts = 64;

// The scratch image of texts in their cells grows to the largest cell drawn, up to this many
// pixels; larger cells are clipped on the painter itself.
constexpr qsizetype MaxScratchPixels = 1 << 20;

// The painters whose pixels a scratch image can stand in for: raster painting on an image of
// a format whose text blending only reads the pixel it blends on, with no scaling, rotation,
// fractional offset, opacity or composition that the copy would apply a second time.
bool CanPaintThroughScratch(QPainter& painter, QImage::Format* format)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return false;
    const QImage::Format f = static_cast<const QImage*>(device)->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    *format = f;
    return true;
}

} // namespace

struct CQtPainterDC::CGlyphFont {
    QRawFont m_Raw;
    // Glyph indexes of the characters looked up so far; NoGlyph marks one not looked up.
    static constexpr quint32 NoGlyph = 0xFFFFFFFFu;
    std::array<quint32, 256> m_Latin;
    std::unordered_map<char32_t, quint32> m_Others;

    CGlyphFont() { m_Latin.fill(NoGlyph); }

    quint32 GlyphOf(char32_t cp)
    {
        if (cp < 256 && m_Latin[cp] != NoGlyph)
            return m_Latin[cp];
        if (cp >= 256) {
            const auto found = m_Others.find(cp);
            if (found != m_Others.end())
                return found->second;
        }
        // A character the font lacks draws its missing-character glyph (0).
        const QVector<quint32> one = m_Raw.glyphIndexesForString(QString::fromUcs4(&cp, 1));
        const quint32 glyph = one.isEmpty() ? 0 : one.front();
        if (cp < 256)
            m_Latin[cp] = glyph;
        else
            m_Others.emplace(cp, glyph);
        return glyph;
    }
};

CQtPainterDC::CQtPainterDC(QPainter* painter, const CDeviceCaps& caps) : CHeadlessDC(caps), m_pPainter(painter)
{
    if (m_pPainter && m_pPainter->isActive() && m_pPainter->hasClipping()) {
        m_bBaseClip = true;
        m_BaseClip = m_pPainter->clipBoundingRect().toAlignedRect();
        // As a paint device context starts clipped to the invalid area: what lies outside it
        // is not visible (RectVisible), so the drawing code skips it.
        IntersectClipRect(m_BaseClip.left(), m_BaseClip.top(), m_BaseClip.right() + 1, m_BaseClip.bottom() + 1);
    }
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    NotePainterDevice();
}

bool CQtPainterDC::FillsRectangles() const
{
    // Only where the painter draws the outline one device pixel wide (no scaling), without
    // smoothing, and puts down exactly the colours given.
    if (!m_bPlainDevice || m_bPenNull || m_bBrushNull || !m_bQPenOnPainter)
        return false;
    return m_AppliedQPen.style() == Qt::SolidLine && m_AppliedQPen.widthF() == 1.0 &&
           m_pPainter->brush().style() == Qt::SolidPattern;
}

bool CQtPainterDC::IsClippedAway(const QRect& bounds) const
{
    if (!m_bCullClip)
        return false;
    if (m_CullClip.isNull())
        return true; // an empty clip shows nothing
    const int r = m_PenReach;
    return bounds.right() + r < m_CullClip.left() || bounds.left() - r > m_CullClip.right() ||
           bounds.bottom() + r < m_CullClip.top() || bounds.top() - r > m_CullClip.bottom();
}

void CQtPainterDC::NotePainterDevice()
{
    m_bPlainDevice = false;
    if (m_pPainter == nullptr || !m_pPainter->isActive())
        return;
    const QTransform t = m_pPainter->deviceTransform();
    m_bPlainDevice = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                     t.dy() == std::floor(t.dy()) && !m_pPainter->testRenderHint(QPainter::Antialiasing) &&
                     m_pPainter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                     m_pPainter->opacity() == 1.0;
    NoteStampTarget();
}

void CQtPainterDC::NoteStampTarget()
{
    m_bStamps = false;
    m_pStampBits = nullptr;
    QImage::Format format = QImage::Format_Invalid;
    if (!m_bPlainDevice || !CShapeStamps::IsEnabled() || !CanPaintThroughScratch(*m_pPainter, &format))
        return;
    QPaintEngine* engine = m_pPainter->paintEngine();
    auto* image = static_cast<QImage*>(engine->paintDevice());
    // Where Qt clips to a region of several rectangles (part of a window exposed), shapes are
    // left to the painter: a stamp is only ever copied whole inside one rectangle.
    const QRegion system = engine->systemClip();
    if (system.rectCount() > 1 || (m_bBaseClip && m_pPainter->clipRegion().rectCount() > 1))
        return;
    const QTransform t = m_pPainter->deviceTransform();
    m_StampOffset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    QRect device = image->rect();
    if (!system.isEmpty())
        device &= system.boundingRect();
    m_StampBounds = device.translated(-m_StampOffset);
    m_StampClip = m_bCullClip ? (m_CullClip.isNull() ? QRect() : (m_CullClip & m_StampBounds)) : m_StampBounds;
    // The painter writes into the image's own pixels as it paints; the stamps go there too
    // (without detaching the image from the painter).
    m_pStampBits = const_cast<uchar*>(image->constBits());
    m_StampBytesPerLine = image->bytesPerLine();
    m_bStamps = m_pStampBits != nullptr;
}

bool CQtPainterDC::StampShape(StampKind kind, const QPoint* points, int count)
{
    // Small enough that a new stamp is soon drawn and scanned, and that most shapes of a
    // drawing seen whole are found again.
    constexpr int MaxExtent = 64;
    constexpr int MaxPoints = 64;
    if (!m_bStamps || count > MaxPoints)
        return false;
    // Outlines wider than a pixel go through Qt's general stroker, which carries a little
    // from one shape to the next (degenerate segments take an earlier direction): what it
    // inks is not the shape's alone, so such shapes are left to the painter.
    if (!m_bPenNull && m_AppliedQPen.widthF() > 1.0)
        return false;
    QPoint origin;
    QPoint extent;
    if (kind == StampKind::Ellipse) {
        origin = points[0];
        extent = points[1];
    } else {
        QPoint low(INT_MAX, INT_MAX);
        QPoint high(INT_MIN, INT_MIN);
        for (int i = 0; i < count; ++i) {
            low = QPoint(std::min(low.x(), points[i].x()), std::min(low.y(), points[i].y()));
            high = QPoint(std::max(high.x(), points[i].x()), std::max(high.y(), points[i].y()));
        }
        origin = low;
        extent = high - low;
    }
    if (extent.x() < 0 || extent.y() < 0 || extent.x() > MaxExtent || extent.y() > MaxExtent)
        return false;
    // Only a shape wholly inside the clip with all its pen can reach: what the painter does
    // with a shape the clip or the image's edge cuts (even where it cuts no ink) is left to it.
    // An outline of one pixel has no joins and inks at most a pixel past the points; a flat
    // ellipse reaches past the ends of its box, by up to a ninth of its length (7 pixels in
    // the largest box).
    constexpr int ShapeMargin = 3;
    constexpr int EllipseMargin = ShapeMargin + MaxExtent / 6;
    const QPoint margin = kind == StampKind::Ellipse
                              ? QPoint(ShapeMargin + extent.x() / 6, ShapeMargin + extent.y() / 6)
                              : QPoint(ShapeMargin, ShapeMargin);
    if (!m_StampClip.contains(QRect(origin, QSize(extent.x() + 1, extent.y() + 1))
                                  .adjusted(-margin.x(), -margin.y(), margin.x(), margin.y())))
        return false;

    // What the pixels depend on: the kind, the pen, the brush where it fills, and the points
    // relative to the origin.
    const bool fills = kind == StampKind::Polygon || kind == StampKind::Ellipse;
    std::array<std::int32_t, 4 + 2 * MaxPoints> words;
    std::size_t length = 0;
    words[length++] = static_cast<std::int32_t>(kind);
    words[length++] = m_StampPenId;
    words[length++] = fills && !m_bBrushNull ? 1 : -1;
    if (kind == StampKind::Ellipse) {
        words[length++] = extent.x();
        words[length++] = extent.y();
    } else {
        words[length++] = count;
        for (int i = 0; i < count; ++i) {
            words[length++] = points[i].x() - origin.x();
            words[length++] = points[i].y() - origin.y();
        }
    }
    const std::span<const std::int32_t> key(words.data(), length);
    CShapeStamps& stamps = CShapeStamps::ForThisThread();
    const std::uint64_t hash = CShapeStamps::Hash(key);
    const CShapeStamps::CStamp* stamp = stamps.Find(key, hash);
    if (stamp == nullptr) {
        // Drawn alone on a transparent image, as far from its edges.
        const QRect area(0, 0, extent.x() + 2 * margin.x() + 1, extent.y() + 2 * margin.y() + 1);
        if (m_StampImage.isNull()) {
            // Kept transparent between stamps: what a stamp inks is cleared once it is kept.
            constexpr int Side = MaxExtent + 2 * EllipseMargin + 1;
            m_StampImage = QImage(Side, Side, QImage::Format_ARGB32_Premultiplied);
            m_StampImage.fill(Qt::transparent);
            m_pStampPainter = std::make_unique<QPainter>(&m_StampImage);
            m_StampPainterPenId = -1;
            m_StampPainterBrush = -2;
        }
        QPainter& painter = *m_pStampPainter;
        if (painter.renderHints() != m_pPainter->renderHints()) {
            painter.setRenderHints(painter.renderHints(), false);
            painter.setRenderHints(m_pPainter->renderHints(), true);
        }
        // New stamps come in runs of the same pen and brush, as the shapes they stand for.
        if (m_StampPainterPenId != m_StampPenId) {
            painter.setPen(m_AppliedStampQPen);
            m_StampPainterPenId = m_StampPenId;
        }
        const std::int32_t brushKey = key[2];
        if (m_StampPainterBrush != brushKey) {
            painter.setBrush(brushKey > 0 ? QBrush(QColor::fromRgba(CShapeStamps::BrushInk)) : QBrush(Qt::NoBrush));
            m_StampPainterBrush = brushKey;
        }
        const QPoint shift = margin - origin;
        switch (kind) {
        case StampKind::Polygon:
        case StampKind::Polyline: {
            std::array<QPoint, MaxPoints> moved;
            for (int i = 0; i < count; ++i)
                moved[static_cast<std::size_t>(i)] = points[i] + shift;
            if (kind == StampKind::Polygon)
                painter.drawPolygon(moved.data(), count, Qt::OddEvenFill);
            else
                painter.drawPolyline(moved.data(), count);
            break;
        }
        case StampKind::Line:
            painter.drawLine(points[0] + shift, points[1] + shift);
            break;
        case StampKind::Ellipse:
            painter.drawEllipse(QRect(margin.x(), margin.y(), extent.x(), extent.y()));
            break;
        }
        stamp = &stamps.Keep(key, hash, m_StampImage, area, margin);
        if (stamp->m_bCopyable)
            stamps.Put(*stamp, m_StampImage.bits(), m_StampImage.bytesPerLine(), margin, 0, 0);
        else
            m_StampImage.fill(Qt::transparent);
    }
    if (!stamp->m_bCopyable)
        return false;
    stamps.Put(*stamp, m_pStampBits, m_StampBytesPerLine, origin + m_StampOffset, m_StampPenPixel, m_StampBrushPixel);
    return true;
}

CQtPainterDC::CQtPainterDC(const CDeviceCaps& caps) : CHeadlessDC(caps)
{
    ResizeImage(CSize(1, 1));
}

CQtPainterDC::~CQtPainterDC()
{
    if (m_pStampPainter)
        m_pStampPainter->end();
    if (m_pScratchPainter)
        m_pScratchPainter->end();
    if (m_pOwnPainter)
        m_pOwnPainter->end();
}

std::unique_ptr<CHeadlessDC> CQtPainterDC::MakeCompatible() const
{
    return std::unique_ptr<CHeadlessDC>(new CQtPainterDC(GetCaps()));
}

void CQtPainterDC::ResizeImage(const CSize& size)
{
    if (m_pOwnPainter)
        m_pOwnPainter->end();
    m_Image = QImage(std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1), QImage::Format_RGB32);
    m_Image.fill(Qt::white);
    m_pOwnPainter = std::make_unique<QPainter>(&m_Image);
    m_pOwnPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter = m_pOwnPainter.get();
    m_bClipApplied = false;
    ForgetPenAndBrush();
    NotePainterDevice();
}

void CQtPainterDC::ApplyClip(const CDCState& state)
{
    if (m_bClipApplied && m_bAppliedClipped == state.m_Clipped &&
        (!state.m_Clipped || m_AppliedClip == state.m_ClipRect))
        return;
    m_bClipApplied = true;
    m_bAppliedClipped = state.m_Clipped;
    m_AppliedClip = state.m_ClipRect;
    if (!state.m_Clipped) {
        m_bCullClip = m_bBaseClip;
        m_CullClip = m_BaseClip;
        m_StampClip = m_bCullClip ? (m_CullClip & m_StampBounds) : m_StampBounds;
        if (m_bBaseClip)
            m_pPainter->setClipRect(m_BaseClip);
        else
            m_pPainter->setClipping(false);
        return;
    }
    QRect clip = ToQRect(state.m_ClipRect);
    if (m_bBaseClip)
        clip = clip.intersected(m_BaseClip);
    m_bCullClip = true;
    m_CullClip = clip.isEmpty() ? QRect() : clip;
    m_StampClip = m_CullClip.isNull() ? QRect() : (m_CullClip & m_StampBounds);
    // An empty clip rectangle must clip everything, not switch clipping off.
    m_pPainter->setClipRect(clip.isEmpty() ? QRect(-1, -1, 0, 0) : clip);
}

QPen CQtPainterDC::MakePen(const CDCState& state) const
{
    const EXTLOGPEN& pen = state.m_Pen;
    const bool geometric = pen.IsGeometric() && pen.elpWidth > 0;
    const double scale = std::fabs(state.ScaleX());
    // A cosmetic pen is as wide as its width in pixels; 0 is one pixel.
    const double width = geometric ? std::max(pen.elpWidth * scale, 1.0) : std::max<double>(pen.elpWidth, 1.0);
    QPen q(ToQColor(pen.elpColor));
    q.setWidthF(width);
    if (pen.IsGeometric()) {
        const DWORD cap = pen.GetEndCap();
        const DWORD join = pen.GetJoin();
        q.setCapStyle(cap == PS_ENDCAP_FLAT ? Qt::FlatCap : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap);
        q.setJoinStyle(join == PS_JOIN_MITER ? Qt::MiterJoin : join == PS_JOIN_BEVEL ? Qt::BevelJoin : Qt::RoundJoin);
        q.setMiterLimit(10.0);
    } else {
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
    }
    const QVector<qreal> dashes = DashPattern(pen, width, scale);
    if (!dashes.isEmpty())
        q.setDashPattern(dashes);
    return q;
}

void CQtPainterDC::ApplyPenAndBrush(const CDCState& state)
{
    const std::uint64_t changes = GetAttributeChanges();
    if (changes == m_PenChanges && m_bQPenOnPainter)
        return;
    m_PenChanges = changes;
    // Drawing code selects a new pen and brush for each shape, mostly the same ones again: the
    // painter's are replaced only when they differ, and a pen is made again only when its
    // description or the scale changed (a text between two shapes only borrows the painter's pen).
    const double scale = state.ScaleX();
    if (!m_bPenApplied || !(state.m_Pen == m_AppliedPen) || scale != m_AppliedPenScale) {
        m_bPenApplied = true;
        m_AppliedPen = state.m_Pen;
        m_AppliedPenScale = scale;
        m_bPenNull = state.m_Pen.GetStyle() == PS_NULL;
        if (m_bPenNull) {
            m_AppliedQPen = QPen(Qt::NoPen);
            m_AppliedStampQPen = m_AppliedQPen;
            m_StampPenId = 0;
        } else {
            const CMadePen& made = PenFor(state, scale);
            m_AppliedQPen = made.m_QPen;
            m_AppliedStampQPen = made.m_StampQPen;
            m_StampPenId = made.m_StampPenId;
            m_StampPenPixel = m_AppliedQPen.color().rgba();
        }
        m_bQPenOnPainter = false;
        // The pen reaches past a shape's points by half its width, at a sharp join by up to
        // its miter limit (10) times its width; two pixels more for rounding.
        const double width = m_bPenNull ? 1.0 : std::max(m_AppliedQPen.widthF(), 1.0);
        m_PenReach = static_cast<int>(std::ceil(std::min(width * 10.0 + 2.0, 1e6)));
    }
    if (!m_bQPenOnPainter) {
        m_pPainter->setPen(m_AppliedQPen);
        m_bQPenOnPainter = true;
        m_bTextPenOnPainter = false;
    }
    if (!m_bBrushApplied || state.m_Brush.lbStyle != m_AppliedBrush.lbStyle ||
        state.m_Brush.lbColor != m_AppliedBrush.lbColor) {
        m_bBrushApplied = true;
        m_AppliedBrush = state.m_Brush;
        m_bBrushNull = state.m_Brush.lbStyle == BS_NULL;
        const QBrush& brush = BrushFor(state.m_Brush);
        m_pPainter->setBrush(brush);
        m_StampBrushPixel = brush.color().rgba();
    }
}

const CQtPainterDC::CMadePen& CQtPainterDC::PenFor(const CDCState& state, double scale)
{
    for (std::size_t i = 0; i < m_MadePenCount; ++i)
        if (m_MadePens[i].m_Scale == scale && m_MadePens[i].m_Pen == state.m_Pen)
            return m_MadePens[i];
    CMadePen& made = m_MadePens[m_NextMadePen];
    m_NextMadePen = (m_NextMadePen + 1) % MadeCount;
    m_MadePenCount = std::max(m_MadePenCount, m_NextMadePen == 0 ? MadeCount : m_NextMadePen);
    made.m_Pen = state.m_Pen;
    made.m_Scale = scale;
    made.m_QPen = MakePen(state);
    made.m_StampPenId = CShapeStamps::ForThisThread().PenId(made.m_QPen);
    made.m_StampQPen = made.m_QPen;
    made.m_StampQPen.setColor(QColor::fromRgba(CShapeStamps::PenInk));
    return made;
}

const QBrush& CQtPainterDC::BrushFor(const LOGBRUSH& brush)
{
    // Only the style and the colour reach the painter.
    for (std::size_t i = 0; i < m_MadeBrushCount; ++i)
        if (m_MadeBrushes[i].m_Brush.lbStyle == brush.lbStyle && m_MadeBrushes[i].m_Brush.lbColor == brush.lbColor)
            return m_MadeBrushes[i].m_QBrush;
    CMadeBrush& made = m_MadeBrushes[m_NextMadeBrush];
    m_NextMadeBrush = (m_NextMadeBrush + 1) % MadeCount;
    m_MadeBrushCount = std::max(m_MadeBrushCount, m_NextMadeBrush == 0 ? MadeCount : m_NextMadeBrush);
    made.m_Brush = brush;
    made.m_QBrush = brush.lbStyle == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.lbColor));
    return made.m_QBrush;
}

void CQtPainterDC::ForgetPenAndBrush()
{
    m_PenChanges = ~std::uint64_t(0);
    m_bPenApplied = false;
    m_bBrushApplied = false;
    m_bQPenOnPainter = false;
    m_bTextPenOnPainter = false;
}

void CQtPainterDC::ForgetPainterPen()
{
    m_bQPenOnPainter = false;
    m_bTextPenOnPainter = false;
}

void CQtPainterDC::ApplyTextPen(QPainter& painter, COLORREF colour)
{
    if (&painter == m_pScratchPainter.get()) {
        if (!m_bScratchTextPen || m_ScratchTextColour != colour) {
            painter.setPen(ToQColor(colour));
            m_bScratchTextPen = true;
            m_ScratchTextColour = colour;
        }
        return;
    }
    if (!m_bTextPenOnPainter || m_TextPenColour != colour) {
        painter.setPen(ToQColor(colour));
        m_bTextPenOnPainter = true;
        m_TextPenColour = colour;
    }
    // The drawing pen is set again before the next shape.
    m_bQPenOnPainter = false;
}

std::map<std::pair<std::string, int>, std::shared_ptr<CQtPainterDC::CGlyphFont>>& CQtPainterDC::KeptGlyphFonts()
{
    thread_local std::map<std::pair<std::string, int>, std::shared_ptr<CGlyphFont>> kept;
    return kept;
}

void CQtPainterDC::ForgetGlyphFonts()
{
    KeptGlyphFonts().clear();
}

std::shared_ptr<CQtPainterDC::CGlyphFont> CQtPainterDC::GlyphFontFor(const LOGFONT& font, const CFontFace& face,
                                                                     double pixelSize)
{
    auto& kept = KeptGlyphFonts();
    const std::pair<std::string, int> key(face.GetSource(), static_cast<int>(std::lround(pixelSize * 64)));
    const auto found = kept.find(key);
    if (found != kept.end())
        return found->second;
    auto made = std::make_shared<CGlyphFont>();
    QRawFont& raw = made->m_Raw;
    if (face.IsFromFile())
        raw.loadFromFile(QString::fromStdString(face.GetSource()), pixelSize, QFont::PreferNoHinting);
    if (!raw.isValid()) {
        // The measuring table stands in for a missing file: draw with the system's font of
        // that family; the characters still stand where the table puts them.
        bool known = false;
        const CFontFace::Family family = CFontFace::FamilyOfFace(GetFaceName(font), &known);
        QFont q(family == CFontFace::Serif  ? "Liberation Serif"
                : family == CFontFace::Mono ? "Liberation Mono"
                                            : "Liberation Sans");
        q.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
        q.setBold(font.lfWeight >= 600);
        q.setItalic(font.lfItalic != 0);
        raw = QRawFont::fromFont(q);
    }
    if (kept.size() >= MaxKeptGlyphFonts)
        kept.clear();
    if (kept.empty()) {
        // Once per application: its end empties the list.
        qRemovePostRoutine(&CQtPainterDC::ForgetGlyphFonts);
        qAddPostRoutine(&CQtPainterDC::ForgetGlyphFonts);
    }
    kept.emplace(key, made);
    return made;
}

CQtPainterDC::CTextFont& CQtPainterDC::TextFontFor(const CDCState& state)
{
    const double scaleX = std::fabs(state.ScaleX());
    const double scaleY = std::fabs(state.ScaleY());
    CTextFont& cached = m_TextFont;
    if (cached.m_bValid && cached.m_ScaleX == scaleX && cached.m_ScaleY == scaleY && cached.m_Font == state.m_Font)
        return cached;
    cached.m_bValid = true;
    cached.m_Font = state.m_Font;
    cached.m_ScaleX = scaleX;
    cached.m_ScaleY = scaleY;
    cached.m_pFace = CFontFace::Find(state.m_Font);
    cached.m_Metrics = cached.m_pFace->GetTextMetrics(state.m_Font);
    cached.m_EmLogical = cached.m_pFace->EmHeight(state.m_Font.lfHeight);
    cached.m_Em = cached.m_EmLogical * scaleY;
    cached.m_pGlyphs.reset();
    return cached;
}

bool CQtPainterDC::LayOutText(const CDCState& state, const CString& text, const int* dx,
                              int dxCount, const QPointF& offset, QRectF* cell)
{
    CTextFont& font = TextFontFor(state);
    const CFontFace& face = *font.m_pFace;
    const double ascent = font.m_Metrics.tmAscent * font.m_ScaleY;
    const double height = font.m_Metrics.tmHeight * font.m_ScaleY;
    const bool drawable = font.m_Em > 0;
    if (drawable && !font.m_pGlyphs)
        font.m_pGlyphs = GlyphFontFor(state.m_Font, face, font.m_Em);
    CGlyphFont* glyphs = drawable && font.m_pGlyphs->m_Raw.isValid() ? font.m_pGlyphs.get() : nullptr;

    // Each character's position along the line, from the advances given or the face's own.
    m_Glyphs.clear();
    m_GlyphPositions.clear();
    const std::string_view utf8 = text.view();
    double width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = TextEncoding::NextCodePoint(utf8, pos);
        if (glyphs != nullptr) {
            m_Glyphs.push_back(glyphs->GlyphOf(cp));
            m_GlyphPositions.push_back(QPointF(width, 0));
        }
        if (dx != nullptr) {
            for (std::size_t i = start; i < pos && static_cast<int>(i) < dxCount; ++i)
                width += dx[i] * font.m_ScaleX;
        } else {
            width += face.GetCharWidth(cp, font.m_EmLogical) * font.m_ScaleX;
        }
    }
    const UINT align = state.m_TextAlign;
    double left = 0; // relative to the reference point, along the line
    if ((align & TA_HORZ_MASK) == TA_CENTER)
        left = -width / 2;
    else if ((align & TA_HORZ_MASK) == TA_RIGHT)
        left = -width;
    double baseline = ascent; // relative to the reference point, across the line
    if ((align & TA_VERT_MASK) == TA_BASELINE)
        baseline = 0;
    else if ((align & TA_VERT_MASK) == TA_BOTTOM)
        baseline = -(height - ascent);

    const double originX = offset.x() + left;
    const double originY = offset.y() + baseline;
    for (QPointF& p : m_GlyphPositions)
        p = QPointF(originX + p.x(), originY);
    if (cell != nullptr)
        *cell = QRectF(offset.x() + left, offset.y() + baseline - ascent, width, height);
    return !m_Glyphs.isEmpty();
}

void CQtPainterDC::PaintText(const CDCState& state, const CPoint& reference, const CString& text, const int* dx,
                             int dxCount, bool fillCell)
{
    const LOGFONT& font = state.m_Font;
    const CPoint ref = state.ToDevice(reference);

    // Turned texts are drawn in a turned frame at the reference point; others in place.
    const bool turned = font.lfEscapement != 0;
    const QTransform previous = turned ? m_pPainter->worldTransform() : QTransform();
    QPointF origin(ref.x, ref.y);
    if (turned) {
        m_pPainter->translate(ref.x, ref.y);
        m_pPainter->rotate(-font.lfEscapement / 10.0);
        origin = QPointF(0, 0);
    }
    QRectF cell;
    const bool any = LayOutText(state, text, dx, dxCount, origin, &cell);
    if (fillCell)
        m_pPainter->fillRect(cell, ToQColor(state.m_BkColor));
    if (any) {
        QGlyphRun run;
        run.setRawFont(m_TextFont.m_pGlyphs->m_Raw);
        run.setGlyphIndexes(m_Glyphs);
        run.setPositions(m_GlyphPositions);
        run.setUnderline(font.lfUnderline != 0);
        run.setStrikeOut(font.lfStrikeOut != 0);
        ApplyTextPen(*m_pPainter, state.m_TextColor);
        m_pPainter->drawGlyphRun(QPointF(0, 0), run);
    }
    if (turned)
        m_pPainter->setWorldTransform(previous);
}

bool CQtPainterDC::PaintTextInCell(const CDCState& state, const CPoint& reference, const CString& text, const int* dx,
                                   int dxCount, const CRect& cell)
{
    // Turned texts, and lines under or through a text, which the painter places by its clip as
    // well, are clipped on the painter itself.
    if (state.m_Font.lfEscapement != 0 || state.m_Font.lfUnderline != 0 || state.m_Font.lfStrikeOut != 0)
        return false;
    QImage::Format format = QImage::Format_Invalid;
    if (!CanPaintThroughScratch(*m_pPainter, &format))
        return false;
    const int w = cell.Width();
    const int h = cell.Height();
    if (static_cast<qsizetype>(w) * h > MaxScratchPixels)
        return false;
    // The scratch image only grows, so its painter stays and keeps its state between texts.
    if (m_Scratch.isNull() || m_Scratch.format() != format || m_Scratch.width() < w || m_Scratch.height() < h) {
        if (m_pScratchPainter)
            m_pScratchPainter->end();
        const int width = std::max({w, m_Scratch.isNull() ? 0 : m_Scratch.width(), 64});
        const int height = std::max({h, m_Scratch.isNull() ? 0 : m_Scratch.height(), 16});
        m_Scratch = QImage(width, height, format);
        m_pScratchPainter = std::make_unique<QPainter>(&m_Scratch);
        m_bScratchTextPen = false;
    }
    QPainter& scratch = *m_pScratchPainter;
    if (scratch.renderHints() != m_pPainter->renderHints()) {
        scratch.setRenderHints(scratch.renderHints(), false);
        scratch.setRenderHints(m_pPainter->renderHints(), true);
    }
    // The cell is filled and the glyphs blended on it as on the painter, shifted by whole
    // pixels (so each glyph keeps its fraction of a pixel); what falls outside the cell is
    // never copied, as the clip would drop it.
    scratch.fillRect(QRect(0, 0, w, h), ToQColor(state.m_BkColor));
    const CPoint ref = state.ToDevice(reference);
    if (LayOutText(state, text, dx, dxCount, QPointF(ref.x - cell.left, ref.y - cell.top), nullptr)) {
        QGlyphRun run;
        run.setRawFont(m_TextFont.m_pGlyphs->m_Raw);
        run.setGlyphIndexes(m_Glyphs);
        run.setPositions(m_GlyphPositions);
        ApplyTextPen(scratch, state.m_TextColor);
        scratch.drawGlyphRun(QPointF(0, 0), run);
    }
    // The cell is opaque, so where it lies wholly inside the clip its rows are copied as they
    // are, as the painter would.
    if (m_bStamps && m_StampClip.contains(QRect(cell.left, cell.top, w, h))) {
        const QPoint at = QPoint(cell.left, cell.top) + m_StampOffset;
        for (int y = 0; y < h; ++y)
            std::memcpy(m_pStampBits + static_cast<qsizetype>(at.y() + y) * m_StampBytesPerLine +
                            static_cast<qsizetype>(at.x()) * 4,
                        m_Scratch.constScanLine(y), static_cast<std::size_t>(w) * 4);
        return true;
    }
    m_pPainter->drawImage(QPoint(cell.left, cell.top), m_Scratch, QRect(0, 0, w, h));
    return true;
}

void CQtPainterDC::OnCall(const CDCCallArgs& call, const CDCState& state)
{
    if (call.m_Call == DCCall::SelectBitmap) {
        if (call.m_Result && IsMemoryDC())
            ResizeImage(CSize(call.m_Rect.Width(), call.m_Rect.Height()));
        return;
    }
    if (!call.m_Result || m_pPainter == nullptr || !m_pPainter->isActive())
        return;
    switch (call.m_Call) {
    case DCCall::LineTo: {
        if (state.m_Pen.GetStyle() == PS_NULL)
            return;
        ApplyClip(state);
        ApplyPenAndBrush(state);
        const CPoint a = state.ToDevice(state.m_Position);
        const CPoint b = state.ToDevice(call.m_pPoints[0]);
        const QRect bounds(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
        if (IsClippedAway(bounds))
            return;
        const QPoint ends[2] = {QPoint(a.x, a.y), QPoint(b.x, b.y)};
        if (StampShape(StampKind::Line, ends, 2))
            return;
        m_pPainter->drawLine(a.x, a.y, b.x, b.y);
        return;
    }
    case DCCall::Polyline:
    case DCCall::Polygon: {
        const bool polygon = call.m_Call == DCCall::Polygon;
        if (!polygon && state.m_Pen.GetStyle() == PS_NULL)
            return;
        ApplyClip(state);
        ApplyPenAndBrush(state);
        m_Points.resize(static_cast<std::size_t>(call.m_PointCount));
        QPoint low(INT_MAX, INT_MAX);
        QPoint high(INT_MIN, INT_MIN);
        for (int i = 0; i < call.m_PointCount; ++i) {
            const CPoint d = state.ToDevice(call.m_pPoints[i]);
            m_Points[static_cast<std::size_t>(i)] = QPoint(d.x, d.y);
            low = QPoint(std::min(low.x(), d.x), std::min(low.y(), d.y));
            high = QPoint(std::max(high.x(), d.x), std::max(high.y(), d.y));
        }
        if (IsClippedAway(QRect(low, high)))
            return;
        if (StampShape(polygon ? StampKind::Polygon : StampKind::Polyline, m_Points.data(), call.m_PointCount))
            return;
        if (polygon)
            m_pPainter->drawPolygon(m_Points.data(), call.m_PointCount, Qt::OddEvenFill);
        else
            m_pPainter->drawPolyline(m_Points.data(), call.m_PointCount);
        return;
    }
    case DCCall::Rectangle:
    case DCCall::RoundRect:
    case DCCall::Ellipse: {
        ApplyClip(state);
        ApplyPenAndBrush(state);
        const CRect r = DeviceRect(state, call.m_Rect);
        if (r.IsRectEmpty() || IsClippedAway(QRect(r.left, r.top, r.Width(), r.Height())))
            return;
        // The shape covers left .. right - 1 and top .. bottom - 1, outline included.
        const QRect q(r.left, r.top, r.Width() - 1, r.Height() - 1);
        // A corner of no size is a plain rectangle to the painter as well.
        const bool plain = call.m_Call == DCCall::Rectangle ||
                           (call.m_Call == DCCall::RoundRect &&
                            (call.m_pPoints[0].x == 0 || call.m_pPoints[0].y == 0));
        if (plain && FillsRectangles()) {
            // The painter inks a rectangle's outline on its border pixels and fills what they
            // enclose, except that a single pixel stays blank: two fills draw the same.
            if (r.Width() > 1 || r.Height() > 1)
                m_pPainter->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), m_AppliedQPen.color());
            if (r.Width() > 2 && r.Height() > 2)
                m_pPainter->fillRect(QRect(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2),
                                     m_pPainter->brush().color());
            return;
        }
        if (call.m_Call == DCCall::Rectangle) {
            m_pPainter->drawRect(q);
        } else if (call.m_Call == DCCall::Ellipse) {
            const QPoint box[2] = {q.topLeft(), QPoint(q.width(), q.height())};
            if (StampShape(StampKind::Ellipse, box, 2))
                return;
            m_pPainter->drawEllipse(q);
        } else {
            const CPoint corner = call.m_pPoints[0];
            m_pPainter->drawRoundedRect(q, std::fabs(corner.x * state.ScaleX()) / 2,
                                        std::fabs(corner.y * state.ScaleY()) / 2);
        }
        return;
    }
    case DCCall::Arc: {
        if (state.m_Pen.GetStyle() == PS_NULL)
            return;
        const CRect r = DeviceRect(state, call.m_Rect);
        if (r.IsRectEmpty())
            return;
        ApplyClip(state);
        ApplyPenAndBrush(state);
        const double cx = (r.left + r.right) / 2.0;
        const double cy = (r.top + r.bottom) / 2.0;
        const double rx = r.Width() / 2.0;
        const double ry = r.Height() / 2.0;
        // Angles on the ellipse, counter-clockwise on the screen (y pointing down).
        const auto angleOf = [&](const CPoint& logical) {
            const CPoint p = state.ToDevice(logical);
            double dx = p.x - cx;
            double dy = p.y - cy;
            if (dx == 0 && dy == 0)
                dx = 1;
            return std::atan2(-dy / ry, dx / rx) * 180.0 / std::numbers::pi;
        };
        const double a0 = angleOf(call.m_pPoints[0]);
        const double a1 = angleOf(call.m_pPoints[1]);
        const bool clockwise = state.m_ArcDirection == AD_CLOCKWISE;
        double span = std::fmod((clockwise ? a0 - a1 : a1 - a0) + 720.0, 360.0);
        if (span == 0)
            span = 360.0;
        const QRectF box(r.left, r.top, r.Width() - 1, r.Height() - 1);
        m_pPainter->drawArc(box, static_cast<int>(std::lround(a0 * 16)),
                            static_cast<int>(std::lround((clockwise ? -span : span) * 16)));
        return;
    }
    case DCCall::FillRect:
        if (call.m_pBrush == nullptr || call.m_pBrush->lbStyle == BS_NULL)
            return;
        ApplyClip(state);
        m_pPainter->fillRect(ToQRect(DeviceRect(state, call.m_Rect)), ToQColor(call.m_pBrush->lbColor));
        return;
    case DCCall::FillSolidRect:
        ApplyClip(state);
        m_pPainter->fillRect(ToQRect(DeviceRect(state, call.m_Rect)), ToQColor(call.m_Color));
        return;
    case DCCall::TextOut:
        ApplyClip(state);
        PaintText(state, call.m_pPoints[0], *call.m_pText, nullptr, 0, state.m_BkMode == OPAQUE);
        return;
    case DCCall::ExtTextOut: {
        ApplyClip(state);
        const UINT options = static_cast<UINT>(call.m_Value);
        if (call.m_HasRect && (options & ETO_OPAQUE) && (options & ETO_CLIPPED)) {
            const CRect cell = DeviceRect(state, call.m_Rect);
            // An empty cell, or one outside the clip, clips the whole text away and fills nothing.
            if (cell.IsRectEmpty() || IsClippedAway(QRect(cell.left, cell.top, cell.Width(), cell.Height())))
                return;
            if (PaintTextInCell(state, call.m_pPoints[0], *call.m_pText, call.m_pDx, call.m_DxCount, cell))
                return;
        }
        if (call.m_HasRect && (options & ETO_OPAQUE))
            m_pPainter->fillRect(ToQRect(DeviceRect(state, call.m_Rect)), ToQColor(state.m_BkColor));
        if (call.m_HasRect && (options & ETO_CLIPPED)) {
            m_pPainter->save();
            m_pPainter->setClipRect(ToQRect(DeviceRect(state, call.m_Rect)), Qt::IntersectClip);
        }
        PaintText(state, call.m_pPoints[0], *call.m_pText, call.m_pDx, call.m_DxCount,
                  state.m_BkMode == OPAQUE && !(options & ETO_OPAQUE));
        if (call.m_HasRect && (options & ETO_CLIPPED)) {
            m_pPainter->restore();
            ForgetPainterPen();
        }
        return;
    }
    case DCCall::DrawText: {
        if (call.m_pLines == nullptr)
            return;
        ApplyClip(state);
        const UINT format = static_cast<UINT>(call.m_Value);
        const bool clip = (format & DT_NOCLIP) == 0;
        if (clip) {
            m_pPainter->save();
            m_pPainter->setClipRect(ToQRect(DeviceRect(state, call.m_Rect)), Qt::IntersectClip);
        }
        CDCState lineState = state;
        lineState.m_TextAlign = TA_LEFT | TA_TOP;
        for (const auto& [position, line] : *call.m_pLines)
            PaintText(lineState, position, line, nullptr, 0, state.m_BkMode == OPAQUE);
        if (clip) {
            m_pPainter->restore();
            ForgetPainterPen();
        }
        return;
    }
    case DCCall::BitBlt: {
        const auto* source = dynamic_cast<const CQtPainterDC*>(call.m_pSource);
        if (source == nullptr || source->m_Image.isNull())
            return;
        ApplyClip(state);
        const CRect destination = DeviceRect(state, call.m_Rect);
        const CPoint from = StateOf(*source).ToDevice(call.m_pPoints[0]);
        m_pPainter->drawImage(QPoint(destination.left, destination.top), source->m_Image,
                              QRect(from.x, from.y, destination.Width(), destination.Height()));
        return;
    }
    case DCCall::StretchDIBits: {
        if (call.m_pBits == nullptr || call.m_PointCount < 2)
            return;
        ApplyClip(state);
        const CDIBitmap& bits = *call.m_pBits;
        const QImage image(reinterpret_cast<const uchar*>(bits.m_Pixels.data()), bits.m_Width, bits.m_Height,
                           bits.m_Width * 4, QImage::Format_RGB32);
        const CRect destination = DeviceRect(state, call.m_Rect);
        const QRect from(call.m_pPoints[0].x, call.m_pPoints[0].y, call.m_pPoints[1].x, call.m_pPoints[1].y);
        m_pPainter->save();
        m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_pPainter->drawImage(ToQRect(destination), image, from);
        m_pPainter->restore();
        return;
    }
    default:
        return;
    }
}
