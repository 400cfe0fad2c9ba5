#include "platform/qt/CQtPainterDC.h"

#include "platform/core/TextEncoding.h"
#include "platform/qt/QtConversions.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CFontFace.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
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

} // namespace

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
}

CQtPainterDC::CQtPainterDC(const CDeviceCaps& caps) : CHeadlessDC(caps)
{
    ResizeImage(CSize(1, 1));
}

CQtPainterDC::~CQtPainterDC()
{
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
        if (m_bBaseClip)
            m_pPainter->setClipRect(m_BaseClip);
        else
            m_pPainter->setClipping(false);
        return;
    }
    QRect clip = ToQRect(state.m_ClipRect);
    if (m_bBaseClip)
        clip = clip.intersected(m_BaseClip);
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
    if (changes == m_PenChanges)
        return;
    m_PenChanges = changes;
    // Drawing code selects a new pen and brush for each shape, mostly the same ones again: the
    // painter's are replaced only when they differ.
    const double scale = state.ScaleX();
    if (!m_bPenApplied || !(state.m_Pen == m_AppliedPen) || scale != m_AppliedPenScale) {
        m_bPenApplied = true;
        m_AppliedPen = state.m_Pen;
        m_AppliedPenScale = scale;
        m_bPenNull = state.m_Pen.GetStyle() == PS_NULL;
        m_pPainter->setPen(m_bPenNull ? QPen(Qt::NoPen) : MakePen(state));
    }
    if (!m_bBrushApplied || state.m_Brush.lbStyle != m_AppliedBrush.lbStyle ||
        state.m_Brush.lbColor != m_AppliedBrush.lbColor) {
        m_bBrushApplied = true;
        m_AppliedBrush = state.m_Brush;
        m_bBrushNull = state.m_Brush.lbStyle == BS_NULL;
        m_pPainter->setBrush(m_bBrushNull ? QBrush(Qt::NoBrush) : QBrush(ToQColor(state.m_Brush.lbColor)));
    }
}

void CQtPainterDC::ForgetPenAndBrush()
{
    m_PenChanges = ~std::uint64_t(0);
    m_bPenApplied = false;
    m_bBrushApplied = false;
}

const QRawFont& CQtPainterDC::RawFontFor(const LOGFONT& font, double pixelSize)
{
    const std::shared_ptr<const CFontFace> face = CFontFace::Find(font);
    const int key = static_cast<int>(std::lround(pixelSize * 64));
    auto found = m_RawFonts.find({face->GetSource(), key});
    if (found != m_RawFonts.end())
        return found->second;
    QRawFont raw;
    if (face->IsFromFile())
        raw.loadFromFile(QString::fromStdString(face->GetSource()), pixelSize, QFont::PreferNoHinting);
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
    return m_RawFonts.emplace(std::make_pair(face->GetSource(), key), raw).first->second;
}

void CQtPainterDC::PaintText(const CDCState& state, const CPoint& reference, const CString& text, const int* dx,
                             int dxCount, bool fillCell)
{
    const LOGFONT& font = state.m_Font;
    const std::shared_ptr<const CFontFace> face = CFontFace::Find(font);
    const double scaleX = std::fabs(state.ScaleX());
    const double scaleY = std::fabs(state.ScaleY());
    const TEXTMETRIC tm = face->GetTextMetrics(font);
    const double ascent = tm.tmAscent * scaleY;
    const double height = tm.tmHeight * scaleY;
    const int emLogical = face->EmHeight(font.lfHeight);
    const double em = emLogical * scaleY;
    const CPoint ref = state.ToDevice(reference);

    // Each character's position along the line, from the advances given or the face's own.
    const std::string_view utf8 = text.view();
    std::vector<char32_t> codes;
    std::vector<double> positions;
    double width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = TextEncoding::NextCodePoint(utf8, pos);
        codes.push_back(cp);
        positions.push_back(width);
        if (dx != nullptr) {
            for (std::size_t i = start; i < pos && static_cast<int>(i) < dxCount; ++i)
                width += dx[i] * scaleX;
        } else {
            width += face->GetCharWidth(cp, emLogical) * scaleX;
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

    // Turned texts are drawn in a turned frame at the reference point; others in place.
    const bool turned = font.lfEscapement != 0;
    const QTransform previous = m_pPainter->worldTransform();
    double originX = ref.x;
    double originY = ref.y;
    if (turned) {
        m_pPainter->translate(ref.x, ref.y);
        m_pPainter->rotate(-font.lfEscapement / 10.0);
        originX = 0;
        originY = 0;
    }
    if (fillCell)
        m_pPainter->fillRect(QRectF(originX + left, originY + baseline - ascent, width, height),
                             ToQColor(state.m_BkColor));
    if (!codes.empty() && em > 0) {
        const QRawFont& raw = RawFontFor(font, em);
        if (raw.isValid()) {
            QString qtext;
            qtext.reserve(static_cast<qsizetype>(codes.size()));
            for (char32_t cp : codes)
                qtext += cp <= 0xFFFF ? QString(QChar(static_cast<char16_t>(cp))) : QString::fromUcs4(&cp, 1);
            QVector<quint32> glyphs = raw.glyphIndexesForString(qtext);
            if (glyphs.size() != static_cast<qsizetype>(codes.size())) {
                glyphs.clear();
                for (char32_t cp : codes) {
                    const QVector<quint32> one = raw.glyphIndexesForString(QString::fromUcs4(&cp, 1));
                    glyphs.push_back(one.isEmpty() ? 0 : one.front());
                }
            }
            QVector<QPointF> points;
            points.reserve(glyphs.size());
            for (double p : positions)
                points.push_back(QPointF(originX + left + p, originY + baseline));
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(points);
            run.setUnderline(font.lfUnderline != 0);
            run.setStrikeOut(font.lfStrikeOut != 0);
            // The text colour is the pen of the glyphs; the drawing pen is set again before
            // the next shape.
            m_pPainter->setPen(ToQColor(state.m_TextColor));
            m_bPenApplied = false;
            m_PenChanges = ~std::uint64_t(0);
            m_pPainter->drawGlyphRun(QPointF(0, 0), run);
        }
    }
    if (turned)
        m_pPainter->setWorldTransform(previous);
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
        QPolygon points(call.m_PointCount);
        for (int i = 0; i < call.m_PointCount; ++i) {
            const CPoint d = state.ToDevice(call.m_pPoints[i]);
            points.setPoint(i, d.x, d.y);
        }
        if (polygon)
            m_pPainter->drawPolygon(points, Qt::OddEvenFill);
        else
            m_pPainter->drawPolyline(points);
        return;
    }
    case DCCall::Rectangle:
    case DCCall::RoundRect:
    case DCCall::Ellipse: {
        ApplyClip(state);
        ApplyPenAndBrush(state);
        const CRect r = DeviceRect(state, call.m_Rect);
        if (r.IsRectEmpty())
            return;
        // The shape covers left .. right - 1 and top .. bottom - 1, outline included.
        const QRect q(r.left, r.top, r.Width() - 1, r.Height() - 1);
        if (call.m_Call == DCCall::Rectangle) {
            m_pPainter->drawRect(q);
        } else if (call.m_Call == DCCall::Ellipse) {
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
