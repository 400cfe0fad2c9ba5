#include "platform/ui/CHeadlessDC.h"

#include "platform/core/TextEncoding.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CFontFace.h"
#include "platform/ui/CPen.h"

#include <algorithm>
#include <climits>
#include <cmath>

CDeviceCaps CDeviceCaps::Screen(int width, int height, int pixelsPerInch)
{
    CDeviceCaps caps;
    caps.m_HorzRes = width;
    caps.m_VertRes = height;
    caps.m_LogPixelsX = pixelsPerInch;
    caps.m_LogPixelsY = pixelsPerInch;
    return caps;
}

CDeviceCaps CDeviceCaps::Printer(int pixelsPerInch, int printableWidth, int printableHeight, int marginX, int marginY)
{
    CDeviceCaps caps;
    caps.m_Technology = DT_RASPRINTER;
    caps.m_LogPixelsX = pixelsPerInch;
    caps.m_LogPixelsY = pixelsPerInch;
    caps.m_HorzRes = printableWidth;
    caps.m_VertRes = printableHeight;
    caps.m_PhysicalWidth = printableWidth + 2 * marginX;
    caps.m_PhysicalHeight = printableHeight + 2 * marginY;
    caps.m_PhysicalOffsetX = marginX;
    caps.m_PhysicalOffsetY = marginY;
    caps.m_BitsPixel = 24;
    caps.m_Printing = true;
    return caps;
}

CHeadlessDC::CHeadlessDC(const CDeviceCaps& caps) : m_Caps(caps)
{
    auto* pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    auto* brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    auto* font = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    m_Selection.pen = pen;
    m_Selection.brush = brush;
    m_Selection.font = font;
    m_Selection.bitmap = GetStockBitmap();
    m_Selection.bitmapSize = GetStockBitmap()->GetSize();
    m_State.m_Pen = pen->GetDescription();
    m_State.m_Brush = brush->GetDescription();
    m_State.m_Font = font->GetDescription();
}

CHeadlessDC::~CHeadlessDC() = default;

CRect CHeadlessDC::GetSurfaceRect() const
{
    if (m_Memory)
        return CRect(0, 0, m_Selection.bitmapSize.cx, m_Selection.bitmapSize.cy);
    return CRect(0, 0, m_Caps.m_HorzRes, m_Caps.m_VertRes);
}

std::shared_ptr<const CFontFace> CHeadlessDC::GetSelectedFace() const
{
    return CFontFace::Find(m_State.m_Font);
}

void CHeadlessDC::OnCall(const CDCCallArgs& call, const CDCState& state)
{
    CDCRecord record = call.ToRecord(state);
    OnRecord(record);
}

void CHeadlessDC::OnRecord(CDCRecord&) {}

bool CHeadlessDC::Draw(CDCCallArgs& call, bool valid)
{
    call.m_Result = valid && CanDraw();
    Emit(call);
    return call.m_Result;
}

// ---- Objects

CPen* CHeadlessDC::SelectPenImpl(CPen* pen)
{
    CDCCallArgs args(DCCall::SelectPen);
    if (pen == nullptr || pen->GetSafeHandle() == nullptr) {
        args.m_Result = false;
        Emit(args);
        return nullptr;
    }
    const EXTLOGPEN& description = pen->GetDescription();
    args.m_pPen = &description;
    Emit(args);
    CPen* previous = m_Selection.pen;
    m_Selection.pen = pen;
    Attributes().m_Pen = description;
    return previous;
}

CBrush* CHeadlessDC::SelectBrushImpl(CBrush* brush)
{
    CDCCallArgs args(DCCall::SelectBrush);
    if (brush == nullptr || brush->GetSafeHandle() == nullptr) {
        args.m_Result = false;
        Emit(args);
        return nullptr;
    }
    const LOGBRUSH& description = brush->GetDescription();
    args.m_pBrush = &description;
    Emit(args);
    CBrush* previous = m_Selection.brush;
    m_Selection.brush = brush;
    Attributes().m_Brush = description;
    return previous;
}

CFont* CHeadlessDC::SelectFontImpl(CFont* font)
{
    CDCCallArgs args(DCCall::SelectFont);
    if (font == nullptr || font->GetSafeHandle() == nullptr) {
        args.m_Result = false;
        Emit(args);
        return nullptr;
    }
    const LOGFONT& description = font->GetDescription();
    args.m_pFont = &description;
    Emit(args);
    CFont* previous = m_Selection.font;
    m_Selection.font = font;
    Attributes().m_Font = description;
    return previous;
}

CBitmap* CHeadlessDC::SelectBitmapImpl(CBitmap* bitmap)
{
    CDCCallArgs args(DCCall::SelectBitmap);
    if (!m_Memory || bitmap == nullptr || bitmap->GetSafeHandle() == nullptr) {
        args.m_Result = false;
        Emit(args);
        return nullptr;
    }
    args.SetRect(CRect(CPoint(0, 0), bitmap->GetSize()));
    Emit(args);
    CBitmap* previous = m_Selection.bitmap;
    m_Selection.bitmap = bitmap;
    m_Selection.bitmapSize = bitmap->GetSize();
    return previous;
}

CGdiObject* CHeadlessDC::SelectStockObjectImpl(int id)
{
    CDCCallArgs args(DCCall::SelectStockObject);
    args.m_Value = id;
    CGdiObject* object = GetStockObject(id);
    auto* pen = dynamic_cast<CPen*>(object);
    auto* brush = pen ? nullptr : dynamic_cast<CBrush*>(object);
    auto* font = pen || brush ? nullptr : dynamic_cast<CFont*>(object);
    if (pen)
        args.m_pPen = &pen->GetDescription();
    else if (brush)
        args.m_pBrush = &brush->GetDescription();
    else if (font)
        args.m_pFont = &font->GetDescription();
    else
        args.m_Result = false;
    Emit(args);
    CGdiObject* previous = nullptr;
    if (pen) {
        previous = m_Selection.pen;
        m_Selection.pen = pen;
        Attributes().m_Pen = pen->GetDescription();
    } else if (brush) {
        previous = m_Selection.brush;
        m_Selection.brush = brush;
        Attributes().m_Brush = brush->GetDescription();
    } else if (font) {
        previous = m_Selection.font;
        m_Selection.font = font;
        Attributes().m_Font = font->GetDescription();
    }
    return previous;
}

// ---- Colours and modes

COLORREF CHeadlessDC::SetTextColorImpl(COLORREF colour)
{
    CDCCallArgs args(DCCall::SetTextColor);
    args.m_Color = colour;
    Emit(args);
    const COLORREF previous = m_State.m_TextColor;
    Attributes().m_TextColor = colour;
    return previous;
}

COLORREF CHeadlessDC::SetBkColorImpl(COLORREF colour)
{
    CDCCallArgs args(DCCall::SetBkColor);
    args.m_Color = colour;
    Emit(args);
    const COLORREF previous = m_State.m_BkColor;
    Attributes().m_BkColor = colour;
    return previous;
}

int CHeadlessDC::SetBkModeImpl(int mode)
{
    return SetStateAttribute(DCCall::SetBkMode, &CDCState::m_BkMode, mode, mode == TRANSPARENT || mode == OPAQUE);
}

UINT CHeadlessDC::SetTextAlignImpl(UINT flags)
{
    return SetStateAttribute(DCCall::SetTextAlign, &CDCState::m_TextAlign, flags, true);
}

int CHeadlessDC::SetArcDirectionImpl(int direction)
{
    return SetStateAttribute(DCCall::SetArcDirection, &CDCState::m_ArcDirection, direction,
                             direction == AD_COUNTERCLOCKWISE || direction == AD_CLOCKWISE);
}

// ---- Mapping

int CHeadlessDC::SetMapModeImpl(int mode)
{
    CDCCallArgs args(DCCall::SetMapMode);
    args.m_Value = mode;
    args.m_Result = mode == MM_TEXT || mode == MM_ANISOTROPIC;
    Emit(args);
    if (!args.m_Result)
        return 0;
    const int previous = m_State.m_MapMode;
    CDCState& state = Attributes();
    state.m_MapMode = mode;
    if (mode == MM_TEXT) {
        state.m_WindowExt = CSize(1, 1);
        state.m_ViewportExt = CSize(1, 1);
    }
    return previous;
}

CPoint CHeadlessDC::SetWindowOrgImpl(int x, int y)
{
    CDCCallArgs args(DCCall::SetWindowOrg);
    args.SetPoint(CPoint(x, y));
    Emit(args);
    const CPoint previous = m_State.m_WindowOrg;
    Attributes().m_WindowOrg = CPoint(x, y);
    return previous;
}

CPoint CHeadlessDC::SetViewportOrgImpl(int x, int y)
{
    CDCCallArgs args(DCCall::SetViewportOrg);
    args.SetPoint(CPoint(x, y));
    Emit(args);
    const CPoint previous = m_State.m_ViewportOrg;
    Attributes().m_ViewportOrg = CPoint(x, y);
    return previous;
}

CSize CHeadlessDC::SetWindowExtImpl(int cx, int cy)
{
    CDCCallArgs args(DCCall::SetWindowExt);
    args.SetPoint(CPoint(cx, cy));
    args.m_Result = cx != 0 && cy != 0;
    Emit(args);
    if (!args.m_Result)
        return CSize(0, 0);
    const CSize previous = m_State.m_WindowExt;
    // Extents only count in MM_ANISOTROPIC; elsewhere they are kept at 1 : 1.
    if (m_State.m_MapMode == MM_ANISOTROPIC)
        Attributes().m_WindowExt = CSize(cx, cy);
    return previous;
}

CSize CHeadlessDC::SetViewportExtImpl(int cx, int cy)
{
    CDCCallArgs args(DCCall::SetViewportExt);
    args.SetPoint(CPoint(cx, cy));
    args.m_Result = cx != 0 && cy != 0;
    Emit(args);
    if (!args.m_Result)
        return CSize(0, 0);
    const CSize previous = m_State.m_ViewportExt;
    if (m_State.m_MapMode == MM_ANISOTROPIC)
        Attributes().m_ViewportExt = CSize(cx, cy);
    return previous;
}

// ---- Clipping

int CHeadlessDC::IntersectClipRectImpl(int left, int top, int right, int bottom)
{
    CDCCallArgs args(DCCall::IntersectClipRect);
    args.SetRect(CRect(left, top, right, bottom));
    CRect device = m_State.ToDevice(args.m_Rect);
    device.NormalizeRect();
    CRect clip = device;
    if (m_State.m_Clipped)
        clip.IntersectRect(m_State.m_ClipRect, device);
    if (clip.IsRectEmpty())
        clip.SetRectEmpty();
    Emit(args);
    CDCState& state = Attributes();
    state.m_Clipped = true;
    state.m_ClipRect = clip;
    return clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CHeadlessDC::GetClipBoxImpl(CRect* rect) const
{
    CRect box = GetSurfaceRect();
    if (m_State.m_Clipped)
        box.IntersectRect(box, m_State.m_ClipRect);
    if (rect != nullptr) {
        CRect logical = m_State.ToLogical(box);
        logical.NormalizeRect();
        *rect = logical;
    }
    return box.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

bool CHeadlessDC::RectVisibleImpl(const CRect& rect) const
{
    CRect device = m_State.ToDevice(rect);
    device.NormalizeRect();
    CRect box = GetSurfaceRect();
    if (m_State.m_Clipped)
        box.IntersectRect(box, m_State.m_ClipRect);
    CRect overlap;
    return overlap.IntersectRect(box, device);
}

// ---- Saved states

int CHeadlessDC::SaveDCImpl()
{
    CDCCallArgs args(DCCall::SaveDC);
    args.m_Value = static_cast<long long>(m_Saved.size()) + 1;
    Emit(args);
    m_Saved.push_back({m_State, m_Selection});
    return static_cast<int>(m_Saved.size());
}

bool CHeadlessDC::RestoreDCImpl(int level)
{
    CDCCallArgs args(DCCall::RestoreDC);
    args.m_Value = level;
    const int count = static_cast<int>(m_Saved.size());
    const int index = level < 0 ? count + level : level - 1;
    args.m_Result = index >= 0 && index < count;
    Emit(args);
    if (!args.m_Result)
        return false;
    Attributes() = m_Saved[static_cast<std::size_t>(index)].state;
    m_Selection = m_Saved[static_cast<std::size_t>(index)].selection;
    m_Saved.resize(static_cast<std::size_t>(index));
    return true;
}

int CHeadlessDC::GetDeviceCapsImpl(int index) const
{
    const auto millimetres = [](int pixels, int perInch) {
        return perInch > 0 ? static_cast<int>(std::lround(pixels * 25.4 / perInch)) : 0;
    };
    switch (index) {
    case TECHNOLOGY:
        return m_Caps.m_Technology;
    case HORZSIZE:
        return millimetres(m_Caps.m_HorzRes, m_Caps.m_LogPixelsX);
    case VERTSIZE:
        return millimetres(m_Caps.m_VertRes, m_Caps.m_LogPixelsY);
    case HORZRES:
        return m_Caps.m_HorzRes;
    case VERTRES:
        return m_Caps.m_VertRes;
    case BITSPIXEL:
        return m_Caps.m_BitsPixel;
    case PLANES:
        return 1;
    case LOGPIXELSX:
        return m_Caps.m_LogPixelsX;
    case LOGPIXELSY:
        return m_Caps.m_LogPixelsY;
    case PHYSICALWIDTH:
        return m_Caps.m_Technology == DT_RASPRINTER ? m_Caps.m_PhysicalWidth : 0;
    case PHYSICALHEIGHT:
        return m_Caps.m_Technology == DT_RASPRINTER ? m_Caps.m_PhysicalHeight : 0;
    case PHYSICALOFFSETX:
        return m_Caps.m_Technology == DT_RASPRINTER ? m_Caps.m_PhysicalOffsetX : 0;
    case PHYSICALOFFSETY:
        return m_Caps.m_Technology == DT_RASPRINTER ? m_Caps.m_PhysicalOffsetY : 0;
    default:
        return 0;
    }
}

// ---- Lines and shapes

CPoint CHeadlessDC::MoveToImpl(int x, int y)
{
    CDCCallArgs args(DCCall::MoveTo);
    args.SetPoint(CPoint(x, y));
    Emit(args);
    const CPoint previous = m_State.m_Position;
    m_State.m_Position = CPoint(x, y);
    return previous;
}

bool CHeadlessDC::LineToImpl(int x, int y)
{
    CDCCallArgs args(DCCall::LineTo);
    args.SetPoint(CPoint(x, y));
    const bool drawn = Draw(args, true);
    if (drawn)
        m_State.m_Position = CPoint(x, y);
    return drawn;
}

bool CHeadlessDC::PolylineImpl(const CPoint* points, int count)
{
    CDCCallArgs args(DCCall::Polyline);
    if (points != nullptr && count > 0) {
        args.m_pPoints = points;
        args.m_PointCount = count;
    }
    return Draw(args, points != nullptr && count >= 2);
}

bool CHeadlessDC::PolygonImpl(const CPoint* points, int count)
{
    CDCCallArgs args(DCCall::Polygon);
    if (points != nullptr && count > 0) {
        args.m_pPoints = points;
        args.m_PointCount = count;
    }
    return Draw(args, points != nullptr && count >= 2);
}

bool CHeadlessDC::RectangleImpl(const CRect& r)
{
    CDCCallArgs args(DCCall::Rectangle);
    args.SetRect(r);
    return Draw(args, true);
}

bool CHeadlessDC::RoundRectImpl(const CRect& r, const CPoint& corner)
{
    CDCCallArgs args(DCCall::RoundRect);
    args.SetRect(r);
    args.SetPoint(corner);
    return Draw(args, true);
}

bool CHeadlessDC::EllipseImpl(const CRect& r)
{
    CDCCallArgs args(DCCall::Ellipse);
    args.SetRect(r);
    return Draw(args, true);
}

bool CHeadlessDC::ArcImpl(const CRect& r, const CPoint& start, const CPoint& end)
{
    CDCCallArgs args(DCCall::Arc);
    args.SetRect(r);
    args.SetPoints(start, end);
    return Draw(args, true);
}

void CHeadlessDC::FillRectImpl(const CRect& r, CBrush* brush)
{
    CDCCallArgs args(DCCall::FillRect);
    args.SetRect(r);
    const bool valid = brush != nullptr && brush->GetSafeHandle() != nullptr;
    if (valid)
        args.m_pBrush = &brush->GetDescription();
    Draw(args, valid);
}

void CHeadlessDC::FillSolidRectImpl(const CRect& r, COLORREF colour)
{
    CDCCallArgs args(DCCall::FillSolidRect);
    args.SetRect(r);
    args.m_Color = colour;
    Draw(args, true);
    // The framework fills through the background colour and leaves it set.
    Attributes().m_BkColor = colour;
}

// ---- Text

bool CHeadlessDC::TextOutImpl(int x, int y, const CString& text)
{
    CDCCallArgs args(DCCall::TextOut);
    const bool updateCp = (m_State.m_TextAlign & TA_UPDATECP) != 0;
    args.SetPoint(updateCp ? m_State.m_Position : CPoint(x, y));
    args.m_pText = &text;
    const bool drawn = Draw(args, true);
    if (drawn && updateCp)
        m_State.m_Position.x += GetTextExtentImpl(text).cx;
    return drawn;
}

bool CHeadlessDC::ExtTextOutImpl(int x, int y, UINT options, const CRect* rect, const CString& text, const int* dx)
{
    CDCCallArgs args(DCCall::ExtTextOut);
    const bool updateCp = (m_State.m_TextAlign & TA_UPDATECP) != 0;
    args.SetPoint(updateCp ? m_State.m_Position : CPoint(x, y));
    args.m_Value = options;
    if (rect != nullptr)
        args.SetRect(*rect);
    args.m_pText = &text;
    if (dx != nullptr) {
        args.m_pDx = dx;
        args.m_DxCount = text.GetLength();
    }
    // Clipping and opaque filling need the rectangle.
    const bool valid = rect != nullptr || (options & (ETO_OPAQUE | ETO_CLIPPED)) == 0;
    const bool drawn = Draw(args, valid);
    if (drawn && updateCp) {
        long long advance = 0;
        if (dx != nullptr) {
            for (int i = 0; i < text.GetLength(); ++i)
                advance += dx[i];
        } else {
            advance = GetTextExtentImpl(text).cx;
        }
        m_State.m_Position.x = static_cast<int>(std::clamp<long long>(m_State.m_Position.x + advance, INT_MIN, INT_MAX));
    }
    return drawn;
}

namespace {

// Removes mnemonic prefixes: "&&" stands for "&", a single "&" is dropped.
CString StripPrefixes(const CString& text)
{
    std::string out;
    const std::string& in = text.str();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return CString(out);
}

} // namespace

int CHeadlessDC::DrawTextImpl(const CString& text, CRect* rect, UINT format)
{
    if (rect == nullptr)
        return 0;
    const CString shown = (format & DT_NOPREFIX) ? text : StripPrefixes(text);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const bool wordBreak = !singleLine && (format & DT_WORDBREAK) != 0;
    const int width = rect->Width();

    // Paragraphs, then lines.
    std::vector<CString> paragraphs;
    {
        std::string current;
        for (char ch : shown.str()) {
            if (ch == '\r')
                continue;
            if (ch == '\n') {
                if (singleLine)
                    continue;
                paragraphs.emplace_back(current);
                current.clear();
                continue;
            }
            current += ch;
        }
        paragraphs.emplace_back(current);
    }
    std::vector<CString> lines;
    for (const CString& paragraph : paragraphs) {
        if (!wordBreak) {
            lines.push_back(paragraph);
            continue;
        }
        // Greedy filling at blanks; a word wider than the rectangle keeps a line of its own.
        const std::string& s = paragraph.str();
        std::string line;
        std::size_t pos = 0;
        bool any = false;
        while (pos <= s.size()) {
            std::size_t next = s.find(' ', pos);
            if (next == std::string::npos)
                next = s.size();
            const std::string word = s.substr(pos, next - pos);
            const std::string candidate = line.empty() && !any ? word : line + " " + word;
            if (any && GetTextExtentImpl(CString(candidate)).cx > width) {
                lines.emplace_back(line);
                line = word;
            } else {
                line = candidate;
            }
            any = true;
            pos = next + 1;
        }
        lines.emplace_back(line);
    }

    TEXTMETRIC tm;
    GetTextMetricsImpl(&tm);
    const int lineHeight = tm.tmHeight;
    const int totalHeight = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(lineHeight) * static_cast<long long>(lines.size())));
    int widest = 0;
    std::vector<int> widths;
    for (const CString& line : lines) {
        widths.push_back(GetTextExtentImpl(line).cx);
        widest = std::max(widest, widths.back());
    }

    if (format & DT_CALCRECT) {
        rect->right = wordBreak ? std::max(rect->right, rect->left + widest) : rect->left + widest;
        rect->bottom = rect->top + totalHeight;
        return totalHeight;
    }

    int top = rect->top;
    if (singleLine && (format & DT_VCENTER))
        top = rect->top + (rect->Height() - totalHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = rect->bottom - totalHeight;

    CDCCallArgs args(DCCall::DrawText);
    args.SetRect(*rect);
    args.m_Value = format;
    args.m_pText = &text;
    std::vector<std::pair<CPoint, CString>> placed;
    placed.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int left = rect->left;
        if (format & DT_CENTER)
            left = rect->left + (width - widths[i]) / 2;
        else if (format & DT_RIGHT)
            left = rect->right - widths[i];
        placed.emplace_back(CPoint(left, top + static_cast<int>(i) * lineHeight), lines[i]);
    }
    args.m_pLines = &placed;
    if (!Draw(args, true))
        return 0;
    if (singleLine && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - rect->top + totalHeight;
    return totalHeight;
}

CSize CHeadlessDC::GetTextExtentImpl(const CString& text) const
{
    return GetSelectedFace()->GetTextExtent(m_State.m_Font, text);
}

bool CHeadlessDC::GetTextMetricsImpl(TEXTMETRIC* metrics) const
{
    if (metrics == nullptr)
        return false;
    *metrics = GetSelectedFace()->GetTextMetrics(m_State.m_Font);
    return true;
}

bool CHeadlessDC::GetCharWidthImpl(UINT first, UINT last, int* buffer) const
{
    if (buffer == nullptr || last < first)
        return false;
    const std::shared_ptr<const CFontFace> face = GetSelectedFace();
    const int em = face->EmHeight(m_State.m_Font.lfHeight);
    for (UINT code = first;; ++code) {
        const char32_t cp = code <= 0xFF ? TextEncoding::Cp1252ToCodePoint(static_cast<unsigned char>(code)) : code;
        buffer[code - first] = face->GetCharWidth(cp, em);
        if (code == last)
            break;
    }
    return true;
}

// ---- Off-screen drawing

std::unique_ptr<CDC> CHeadlessDC::CreateCompatibleDCImpl()
{
    std::unique_ptr<CHeadlessDC> dc = MakeCompatible();
    if (!dc)
        return nullptr;
    dc->m_Caps.m_Printing = false;
    dc->m_Memory = true;
    return dc;
}

bool CHeadlessDC::BitBltImpl(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    CDCCallArgs args(DCCall::BitBlt);
    args.SetRect(CRect(x, y, x + width, y + height));
    args.SetPoint(CPoint(xSrc, ySrc));
    args.m_Value = rop;
    args.m_pSource = source;
    return Draw(args, source != nullptr);
}

bool CHeadlessDC::StretchDIBitsImpl(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                                    int srcHeight, const CDIBitmap& bits, DWORD rop)
{
    CDCCallArgs args(DCCall::StretchDIBits);
    args.SetRect(CRect(x, y, x + width, y + height));
    args.SetPoints(CPoint(xSrc, ySrc), CPoint(srcWidth, srcHeight));
    args.m_Value = rop;
    args.m_pBits = &bits;
    const bool inside = !bits.IsEmpty() && xSrc >= 0 && ySrc >= 0 && srcWidth > 0 && srcHeight > 0 &&
                        static_cast<long long>(xSrc) + srcWidth <= bits.m_Width &&
                        static_cast<long long>(ySrc) + srcHeight <= bits.m_Height;
    return Draw(args, inside && width != 0 && height != 0);
}
