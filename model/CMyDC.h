// The drawing device context of the schematic and floor plan. It draws on a target device
// context (screen, memory bitmap or printer; not owned) and knows the scale between model
// units (inches) and device pixels: device = model length x the target's logical pixels per
// inch x zoom, rounded half away from zero. It can collect a repaint off screen and copy it
// back to the target in one step when it ends. Every CDC call goes to the off-screen device
// context while off-screen drawing is active, otherwise to the target.
#pragma once

#include "model/GeometryD.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"

#include <memory>

// What a drawing pass produces.
constexpr int DCOutputScreen = 0;   // the window, on screen
constexpr int DCOutputPrinting = 1; // a printer or its print preview

class CMyDC : public CDC {
public:
    // Shares the target's attributes and printing flag; scales for the zoom.
    CMyDC(CDC* target, double zoom);
    // When off screen, copies the copy rectangle to the same place on the target.
    ~CMyDC() override;

    // x scale := the target's horizontal logical pixels per inch x zoom; y likewise.
    void SetScale(double zoom);
    int ScaleX(double length) const; // device pixels of a model length along x
    int ScaleY(double length) const; // device pixels of a model length along y
    CPoint ToDevicePoint(const CPointD& p) const;
    // Both corners converted, each kept in its place (no normalisation).
    CRect ToDeviceRect(const CRectD& r) const;
    double ToModelX(int x) const; // inches
    double ToModelY(int y) const; // inches
    CPointD ToModelPoint(const CPoint& p) const;
    CRectD ToModelRect(const CRect& r) const;

    // Starts drawing into an off-screen bitmap covering bitmapArea, to be copied back within
    // copyArea (both in the target's logical coordinates), when wanted, both areas are given
    // and the target is in MM_TEXT; otherwise, or when the target cannot make the memory
    // device context or bitmap, drawing goes straight to the target.
    void BeginOffscreen(bool wanted, const CRect* bitmapArea, const CRect* copyArea);
    bool IsOffscreen() const { return m_bOffscreen; }

    // Set by the view's printing code when the target prints for a print preview.
    void SetPreview(bool preview) { m_bPreview = preview; }
    bool IsPreview() const { return m_bPreview; }
    // The target is a printer and not a print preview.
    bool IsPrinterOutput() const;
    // DCOutputPrinting when the target prints (print preview included), else DCOutputScreen.
    int GetOutputKind() const;

    CDC* GetTarget() const { return m_pTarget; }

protected:
    const CDCState& State() const override { return StateOf(Output()); }

    CPen* SelectPenImpl(CPen* pen) override { return Output().SelectObject(pen); }
    CBrush* SelectBrushImpl(CBrush* brush) override { return Output().SelectObject(brush); }
    CFont* SelectFontImpl(CFont* font) override { return Output().SelectObject(font); }
    CBitmap* SelectBitmapImpl(CBitmap* bitmap) override { return Output().SelectObject(bitmap); }
    CGdiObject* SelectStockObjectImpl(int id) override { return Output().SelectStockObject(id); }
    COLORREF SetTextColorImpl(COLORREF colour) override { return Output().SetTextColor(colour); }
    COLORREF SetBkColorImpl(COLORREF colour) override { return Output().SetBkColor(colour); }
    int SetBkModeImpl(int mode) override { return Output().SetBkMode(mode); }
    UINT SetTextAlignImpl(UINT flags) override { return Output().SetTextAlign(flags); }
    int SetArcDirectionImpl(int direction) override { return Output().SetArcDirection(direction); }
    int SetMapModeImpl(int mode) override { return Output().SetMapMode(mode); }
    CPoint SetWindowOrgImpl(int x, int y) override { return Output().SetWindowOrg(x, y); }
    CPoint SetViewportOrgImpl(int x, int y) override { return Output().SetViewportOrg(x, y); }
    CSize SetWindowExtImpl(int cx, int cy) override { return Output().SetWindowExt(cx, cy); }
    CSize SetViewportExtImpl(int cx, int cy) override { return Output().SetViewportExt(cx, cy); }
    int IntersectClipRectImpl(int l, int t, int r, int b) override { return Output().IntersectClipRect(l, t, r, b); }
    int GetClipBoxImpl(CRect* rect) const override { return Output().GetClipBox(rect); }
    bool RectVisibleImpl(const CRect& rect) const override { return Output().RectVisible(rect); }
    int SaveDCImpl() override { return Output().SaveDC(); }
    bool RestoreDCImpl(int level) override { return Output().RestoreDC(level); }
    int GetDeviceCapsImpl(int index) const override { return Output().GetDeviceCaps(index); }
    bool IsPrintingImpl() const override { return m_pTarget->IsPrinting(); }
    CPoint MoveToImpl(int x, int y) override { return Output().MoveTo(x, y); }
    bool LineToImpl(int x, int y) override { return Output().LineTo(x, y); }
    bool PolylineImpl(const CPoint* points, int count) override { return Output().Polyline(points, count); }
    bool PolygonImpl(const CPoint* points, int count) override { return Output().Polygon(points, count); }
    bool RectangleImpl(const CRect& r) override { return Output().Rectangle(r); }
    bool RoundRectImpl(const CRect& r, const CPoint& corner) override { return Output().RoundRect(r, corner); }
    bool EllipseImpl(const CRect& r) override { return Output().Ellipse(r); }
    bool ArcImpl(const CRect& r, const CPoint& start, const CPoint& end) override { return Output().Arc(r, start, end); }
    void FillRectImpl(const CRect& r, CBrush* brush) override { Output().FillRect(r, brush); }
    void FillSolidRectImpl(const CRect& r, COLORREF colour) override { Output().FillSolidRect(r, colour); }
    bool TextOutImpl(int x, int y, const CString& text) override { return Output().TextOut(x, y, text); }
    bool ExtTextOutImpl(int x, int y, UINT options, const CRect* rect, const CString& text, const int* dx) override
    {
        return Output().ExtTextOut(x, y, options, rect, text, dx);
    }
    int DrawTextImpl(const CString& text, CRect* rect, UINT format) override { return Output().DrawText(text, rect, format); }
    CSize GetTextExtentImpl(const CString& text) const override { return Output().GetTextExtent(text); }
    bool GetTextMetricsImpl(TEXTMETRIC* metrics) const override { return Output().GetTextMetrics(metrics); }
    bool GetCharWidthImpl(UINT first, UINT last, int* buffer) const override { return Output().GetCharWidth(first, last, buffer); }
    std::unique_ptr<CDC> CreateCompatibleDCImpl() override { return m_pTarget->CreateCompatibleDC(); }
    bool BitBltImpl(int x, int y, int w, int h, CDC* source, int xSrc, int ySrc, DWORD rop) override
    {
        return Output().BitBlt(x, y, w, h, source, xSrc, ySrc, rop);
    }
    bool StretchDIBitsImpl(int x, int y, int w, int h, int xSrc, int ySrc, int wSrc, int hSrc, const CDIBitmap& bits,
                           DWORD rop) override
    {
        return Output().StretchDIBits(x, y, w, h, xSrc, ySrc, wSrc, hSrc, bits, rop);
    }

private:
    CDC& Output() const { return m_bOffscreen ? *m_pOffscreenDC : *m_pTarget; }
    // Puts the off-screen device context's own bitmap back and frees both.
    void EndOffscreen();

    CDC* m_pTarget;                     // not owned
    double m_ScaleX = 1.0;              // device pixels per inch along x
    double m_ScaleY = 1.0;              // device pixels per inch along y
    bool m_bPreview = false;
    std::unique_ptr<CDC> m_pOffscreenDC;
    CBitmap m_Bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    bool m_bOffscreen = false;
    CRect m_BitmapRect;                 // target's logical coordinates
    CRect m_CopyRect;                   // target's logical coordinates
};
