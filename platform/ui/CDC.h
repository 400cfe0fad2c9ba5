// The drawing interface: a device context with the calls the program's drawing code makes,
// under the framework's names. Implementations: CRecordingDC (keeps a log of every call, for
// tests), CSvgDC (writes an SVG document), CInformationDC (measures, draws nothing) and the
// application's CMyDC (forwards to a target, with model-unit scaling).
//
// The public calls are fixed here and forward to the protected virtual ...Impl operations
// that implementations override, so every overload stays visible through any derived class.
//
// Conventions:
// - Coordinates are logical units, mapped to device pixels by the mapping mode and origins.
// - Texts are UTF-8. Character advances given to ExtTextOut are one entry per byte of the
//   text: the entry of a character's first byte is its advance and the entries of its
//   continuation bytes add to it (the program gives them 0).
// - Character codes 0-255 given to GetCharWidth are Windows-1252 bytes; higher codes are
//   Unicode code points.
// - SelectObject answers the object that was selected before, or null when the call failed
//   (and the selection is then unchanged).
// - Framework forms that initialise a device context object in place are factory calls here:
//   CreateCompatibleDC answers a new memory device context, or null when the device cannot
//   make one.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CDCState.h"
#include "platform/ui/GdiTypes.h"

#include <memory>

class CBitmap;
class CBrush;
struct CDIBitmap;
class CFont;
class CGdiObject;
class CPen;

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // ---- Drawing objects
    CPen* SelectObject(CPen* pen) { return SelectPenImpl(pen); }
    CBrush* SelectObject(CBrush* brush) { return SelectBrushImpl(brush); }
    CFont* SelectObject(CFont* font) { return SelectFontImpl(font); }
    // Memory device contexts only; null elsewhere.
    CBitmap* SelectObject(CBitmap* bitmap) { return SelectBitmapImpl(bitmap); }
    // WHITE_BRUSH ... NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT; null for an unknown id.
    CGdiObject* SelectStockObject(int id) { return SelectStockObjectImpl(id); }

    // ---- Colours and modes; each Set answers the previous value
    COLORREF SetTextColor(COLORREF colour) { return SetTextColorImpl(colour); }
    COLORREF GetTextColor() const { return State().m_TextColor; }
    COLORREF SetBkColor(COLORREF colour) { return SetBkColorImpl(colour); }
    COLORREF GetBkColor() const { return State().m_BkColor; }
    // TRANSPARENT or OPAQUE; 0 (and no change) for anything else.
    int SetBkMode(int mode) { return SetBkModeImpl(mode); }
    int GetBkMode() const { return State().m_BkMode; }
    // TA_ flags: horizontal (left, centre, right), vertical (top, baseline, bottom), update.
    UINT SetTextAlign(UINT flags) { return SetTextAlignImpl(flags); }
    UINT GetTextAlign() const { return State().m_TextAlign; }
    // AD_COUNTERCLOCKWISE or AD_CLOCKWISE; 0 (and no change) for anything else.
    int SetArcDirection(int direction) { return SetArcDirectionImpl(direction); }
    int GetArcDirection() const { return State().m_ArcDirection; }

    // ---- Mapping. MM_TEXT (one logical unit = one pixel) and MM_ANISOTROPIC (window and
    // viewport extents give the scale); SetMapMode answers 0 for other modes.
    int SetMapMode(int mode) { return SetMapModeImpl(mode); }
    int GetMapMode() const { return State().m_MapMode; }
    CPoint SetWindowOrg(int x, int y) { return SetWindowOrgImpl(x, y); }
    CPoint SetWindowOrg(const CPoint& p) { return SetWindowOrgImpl(p.x, p.y); }
    CPoint GetWindowOrg() const { return State().m_WindowOrg; }
    CPoint SetViewportOrg(int x, int y) { return SetViewportOrgImpl(x, y); }
    CPoint SetViewportOrg(const CPoint& p) { return SetViewportOrgImpl(p.x, p.y); }
    CPoint GetViewportOrg() const { return State().m_ViewportOrg; }
    // Zero extents are refused: the answer is (0, 0) and nothing changes.
    CSize SetWindowExt(int cx, int cy) { return SetWindowExtImpl(cx, cy); }
    CSize GetWindowExt() const { return State().m_WindowExt; }
    CSize SetViewportExt(int cx, int cy) { return SetViewportExtImpl(cx, cy); }
    CSize GetViewportExt() const { return State().m_ViewportExt; }
    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;

    // ---- Clipping. Rectangles are logical; the clip region is one device rectangle.
    // Answers NULLREGION, SIMPLEREGION, or REGION_ERROR.
    int IntersectClipRect(int left, int top, int right, int bottom) { return IntersectClipRectImpl(left, top, right, bottom); }
    int IntersectClipRect(const CRect& r) { return IntersectClipRectImpl(r.left, r.top, r.right, r.bottom); }
    // The smallest logical rectangle around what can be drawn on.
    int GetClipBox(CRect* rect) const { return GetClipBoxImpl(rect); }
    // True when some part of the logical rectangle can be drawn on.
    bool RectVisible(const CRect& rect) const { return RectVisibleImpl(rect); }

    // ---- Saving the state. SaveDC answers the new level (0 on failure); RestoreDC takes a
    // level, or -1 for the last one saved, and fails for any level not saved.
    int SaveDC() { return SaveDCImpl(); }
    bool RestoreDC(int level) { return RestoreDCImpl(level); }

    // ---- The device
    int GetDeviceCaps(int index) const { return GetDeviceCapsImpl(index); }
    // True on a printer, and on a print preview's device context.
    bool IsPrinting() const { return IsPrintingImpl(); }

    // ---- Lines and shapes. Shapes are outlined with the pen and filled with the brush.
    CPoint MoveTo(int x, int y) { return MoveToImpl(x, y); }
    CPoint MoveTo(const CPoint& p) { return MoveToImpl(p.x, p.y); }
    bool LineTo(int x, int y) { return LineToImpl(x, y); }
    bool LineTo(const CPoint& p) { return LineToImpl(p.x, p.y); }
    CPoint GetCurrentPosition() const { return State().m_Position; }
    // At least two points; fewer are refused (and recorded as refused).
    bool Polyline(const CPoint* points, int count) { return PolylineImpl(points, count); }
    bool Polygon(const CPoint* points, int count) { return PolygonImpl(points, count); }
    bool Rectangle(int left, int top, int right, int bottom) { return RectangleImpl(CRect(left, top, right, bottom)); }
    bool Rectangle(const CRect& r) { return RectangleImpl(r); }
    // Corners rounded by an ellipse of the given width and height.
    bool RoundRect(int left, int top, int right, int bottom, int width, int height)
    {
        return RoundRectImpl(CRect(left, top, right, bottom), CPoint(width, height));
    }
    bool RoundRect(const CRect& r, const CPoint& corner) { return RoundRectImpl(r, corner); }
    bool Ellipse(int left, int top, int right, int bottom) { return EllipseImpl(CRect(left, top, right, bottom)); }
    bool Ellipse(const CRect& r) { return EllipseImpl(r); }
    // The part of the ellipse in the rectangle from the radial through start to the radial
    // through end, in the arc direction; the whole ellipse when the two radials coincide.
    bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
    {
        return ArcImpl(CRect(left, top, right, bottom), CPoint(xStart, yStart), CPoint(xEnd, yEnd));
    }
    bool Arc(const CRect& r, const CPoint& start, const CPoint& end) { return ArcImpl(r, start, end); }
    // Fills without outline; the right and bottom edges are outside. FillSolidRect fills
    // through the background colour and, as in the framework, leaves it set to the colour.
    void FillRect(const CRect& r, CBrush* brush) { FillRectImpl(r, brush); }
    void FillSolidRect(const CRect& r, COLORREF colour) { FillSolidRectImpl(r, colour); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) { FillSolidRectImpl(CRect(x, y, x + cx, y + cy), colour); }

    // ---- Text, in the selected font and the text colour; the background mode and colour
    // decide whether the text cell is filled first.
    bool TextOut(int x, int y, const CString& text) { return TextOutImpl(x, y, text); }
    // Options ETO_OPAQUE (fill the rectangle with the background colour) and ETO_CLIPPED
    // (clip to it); dx: the advances (see above), or null for the font's own.
    bool ExtTextOut(int x, int y, UINT options, const CRect* rect, const CString& text, const int* dx)
    {
        return ExtTextOutImpl(x, y, options, rect, text, dx);
    }
    // Lays the text out in the rectangle (DT_ flags) and answers the height of the text;
    // with DT_CALCRECT it only sets the rectangle's right and bottom to what the text needs.
    int DrawText(const CString& text, CRect* rect, UINT format) { return DrawTextImpl(text, rect, format); }
    // Width and height of a single line of text in the selected font.
    CSize GetTextExtent(const CString& text) const { return GetTextExtentImpl(text); }
    bool GetTextMetrics(TEXTMETRIC* metrics) const { return GetTextMetricsImpl(metrics); }
    // Advances of the characters first .. last into buffer (last - first + 1 entries).
    bool GetCharWidth(UINT first, UINT last, int* buffer) const { return GetCharWidthImpl(first, last, buffer); }

    // ---- Off-screen drawing
    std::unique_ptr<CDC> CreateCompatibleDC() { return CreateCompatibleDCImpl(); }
    // Copies the source's pixels of (xSrc, ySrc, width, height) to (x, y) here.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
    {
        return BitBltImpl(x, y, width, height, source, xSrc, ySrc, rop);
    }
    // Stretches the pixels of (xSrc, ySrc, srcWidth, srcHeight) in bits onto the logical
    // rectangle (x, y, width, height). False when nothing was drawn: the source rectangle does
    // not lie inside the bits, a size is not positive, or the device cannot show pixels.
    bool StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                       const CDIBitmap& bits, DWORD rop)
    {
        return StretchDIBitsImpl(x, y, width, height, xSrc, ySrc, srcWidth, srcHeight, bits, rop);
    }

protected:
    // The attributes in force.
    virtual const CDCState& State() const = 0;

    virtual CPen* SelectPenImpl(CPen* pen) = 0;
    virtual CBrush* SelectBrushImpl(CBrush* brush) = 0;
    virtual CFont* SelectFontImpl(CFont* font) = 0;
    virtual CBitmap* SelectBitmapImpl(CBitmap* bitmap) = 0;
    virtual CGdiObject* SelectStockObjectImpl(int id) = 0;
    virtual COLORREF SetTextColorImpl(COLORREF colour) = 0;
    virtual COLORREF SetBkColorImpl(COLORREF colour) = 0;
    virtual int SetBkModeImpl(int mode) = 0;
    virtual UINT SetTextAlignImpl(UINT flags) = 0;
    virtual int SetArcDirectionImpl(int direction) = 0;
    virtual int SetMapModeImpl(int mode) = 0;
    virtual CPoint SetWindowOrgImpl(int x, int y) = 0;
    virtual CPoint SetViewportOrgImpl(int x, int y) = 0;
    virtual CSize SetWindowExtImpl(int cx, int cy) = 0;
    virtual CSize SetViewportExtImpl(int cx, int cy) = 0;
    virtual int IntersectClipRectImpl(int left, int top, int right, int bottom) = 0;
    virtual int GetClipBoxImpl(CRect* rect) const = 0;
    virtual bool RectVisibleImpl(const CRect& rect) const = 0;
    virtual int SaveDCImpl() = 0;
    virtual bool RestoreDCImpl(int level) = 0;
    virtual int GetDeviceCapsImpl(int index) const = 0;
    virtual bool IsPrintingImpl() const = 0;
    virtual CPoint MoveToImpl(int x, int y) = 0;
    virtual bool LineToImpl(int x, int y) = 0;
    virtual bool PolylineImpl(const CPoint* points, int count) = 0;
    virtual bool PolygonImpl(const CPoint* points, int count) = 0;
    virtual bool RectangleImpl(const CRect& r) = 0;
    virtual bool RoundRectImpl(const CRect& r, const CPoint& corner) = 0;
    virtual bool EllipseImpl(const CRect& r) = 0;
    virtual bool ArcImpl(const CRect& r, const CPoint& start, const CPoint& end) = 0;
    virtual void FillRectImpl(const CRect& r, CBrush* brush) = 0;
    virtual void FillSolidRectImpl(const CRect& r, COLORREF colour) = 0;
    virtual bool TextOutImpl(int x, int y, const CString& text) = 0;
    virtual bool ExtTextOutImpl(int x, int y, UINT options, const CRect* rect, const CString& text, const int* dx) = 0;
    virtual int DrawTextImpl(const CString& text, CRect* rect, UINT format) = 0;
    virtual CSize GetTextExtentImpl(const CString& text) const = 0;
    virtual bool GetTextMetricsImpl(TEXTMETRIC* metrics) const = 0;
    virtual bool GetCharWidthImpl(UINT first, UINT last, int* buffer) const = 0;
    virtual std::unique_ptr<CDC> CreateCompatibleDCImpl() = 0;
    virtual bool BitBltImpl(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) = 0;
    // Devices that cannot show pixels keep this answer.
    virtual bool StretchDIBitsImpl(int, int, int, int, int, int, int, int, const CDIBitmap&, DWORD) { return false; }

    // For forwarding implementations: the state of another device context.
    static const CDCState& StateOf(const CDC& dc) { return dc.State(); }
};
