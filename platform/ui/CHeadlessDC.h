// A device context kept entirely in memory: selection, colours, modes, mapping, clipping,
// saved states and text measuring (CFontFace). Every call that changes the state or draws is
// handed to OnCall, with the attributes in force, before it takes effect; derived classes keep,
// render or drop it (by default as a whole CDCRecord through OnRecord).
#pragma once

#include "platform/ui/CDC.h"
#include "platform/ui/CDCRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFontFace;

// What a headless device reports about itself.
struct CDeviceCaps {
    int m_Technology = DT_RASDISPLAY;
    int m_LogPixelsX = 96;       // pixels per logical inch, horizontally
    int m_LogPixelsY = 96;       // pixels per logical inch, vertically
    int m_HorzRes = 1920;        // pixels: width of the drawing surface
    int m_VertRes = 1080;        // pixels: height of the drawing surface
    int m_BitsPixel = 32;
    int m_PhysicalWidth = 0;     // pixels: paper width (printers); 0 = the surface width
    int m_PhysicalHeight = 0;    // pixels: paper height (printers); 0 = the surface height
    int m_PhysicalOffsetX = 0;   // pixels: unprintable margin left (printers)
    int m_PhysicalOffsetY = 0;   // pixels: unprintable margin top (printers)
    bool m_Printing = false;     // printer or print preview

    // A screen surface of the given size.
    static CDeviceCaps Screen(int width, int height, int pixelsPerInch = 96);
    // A printer page: printable size and margins in pixels at the resolution.
    static CDeviceCaps Printer(int pixelsPerInch, int printableWidth, int printableHeight, int marginX, int marginY);
};

class CHeadlessDC : public CDC {
public:
    explicit CHeadlessDC(const CDeviceCaps& caps);
    ~CHeadlessDC() override;

    const CDeviceCaps& GetCaps() const { return m_Caps; }
    // A memory device context (made by CreateCompatibleDC): its surface is its bitmap.
    bool IsMemoryDC() const { return m_Memory; }
    // The drawing surface in device pixels.
    CRect GetSurfaceRect() const;
    // The face that measures the selected font.
    std::shared_ptr<const CFontFace> GetSelectedFace() const;

protected:
    // Receives every call while it is being made, before it takes effect: state holds the
    // attributes in force. By default the call goes on to OnRecord as a whole record.
    virtual void OnCall(const CDCCallArgs& call, const CDCState& state);
    // Receives every call as a whole record (made by the default OnCall). A device that
    // overrides OnCall need not override it.
    virtual void OnRecord(CDCRecord& record);
    // Counts the changes of the attributes other than the current position: two calls made
    // while it stays the same were made with the same attributes but for the position.
    std::uint64_t GetAttributeChanges() const { return m_AttributeChanges; }
    // False for a device that can only measure: drawing calls then fail.
    virtual bool CanDraw() const { return true; }
    // Makes a memory device context of the same kind, or null when the device cannot.
    virtual std::unique_ptr<CHeadlessDC> MakeCompatible() const = 0;
    void SetMemory(bool memory) { m_Memory = memory; }

    const CDCState& State() const override { return m_State; }

    CPen* SelectPenImpl(CPen* pen) override;
    CBrush* SelectBrushImpl(CBrush* brush) override;
    CFont* SelectFontImpl(CFont* font) override;
    CBitmap* SelectBitmapImpl(CBitmap* bitmap) override;
    CGdiObject* SelectStockObjectImpl(int id) override;
    COLORREF SetTextColorImpl(COLORREF colour) override;
    COLORREF SetBkColorImpl(COLORREF colour) override;
    int SetBkModeImpl(int mode) override;
    UINT SetTextAlignImpl(UINT flags) override;
    int SetArcDirectionImpl(int direction) override;
    int SetMapModeImpl(int mode) override;
    CPoint SetWindowOrgImpl(int x, int y) override;
    CPoint SetViewportOrgImpl(int x, int y) override;
    CSize SetWindowExtImpl(int cx, int cy) override;
    CSize SetViewportExtImpl(int cx, int cy) override;
    int IntersectClipRectImpl(int left, int top, int right, int bottom) override;
    int GetClipBoxImpl(CRect* rect) const override;
    bool RectVisibleImpl(const CRect& rect) const override;
    int SaveDCImpl() override;
    bool RestoreDCImpl(int level) override;
    int GetDeviceCapsImpl(int index) const override;
    bool IsPrintingImpl() const override { return m_Caps.m_Printing; }
    CPoint MoveToImpl(int x, int y) override;
    bool LineToImpl(int x, int y) override;
    bool PolylineImpl(const CPoint* points, int count) override;
    bool PolygonImpl(const CPoint* points, int count) override;
    bool RectangleImpl(const CRect& r) override;
    bool RoundRectImpl(const CRect& r, const CPoint& corner) override;
    bool EllipseImpl(const CRect& r) override;
    bool ArcImpl(const CRect& r, const CPoint& start, const CPoint& end) override;
    void FillRectImpl(const CRect& r, CBrush* brush) override;
    void FillSolidRectImpl(const CRect& r, COLORREF colour) override;
    bool TextOutImpl(int x, int y, const CString& text) override;
    bool ExtTextOutImpl(int x, int y, UINT options, const CRect* rect, const CString& text, const int* dx) override;
    int DrawTextImpl(const CString& text, CRect* rect, UINT format) override;
    CSize GetTextExtentImpl(const CString& text) const override;
    bool GetTextMetricsImpl(TEXTMETRIC* metrics) const override;
    bool GetCharWidthImpl(UINT first, UINT last, int* buffer) const override;
    std::unique_ptr<CDC> CreateCompatibleDCImpl() override;
    bool BitBltImpl(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) override;
    bool StretchDIBitsImpl(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                           const CDIBitmap& bits, DWORD rop) override;

private:
    // The objects selected, beside their descriptions in the state.
    struct Selection {
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        CBitmap* bitmap = nullptr;
        CSize bitmapSize; // pixels, kept so that a bitmap destroyed while selected is never read
    };
    struct Saved {
        CDCState state;
        Selection selection;
    };

    void Emit(const CDCCallArgs& call) { OnCall(call, m_State); }
    // The attributes, to change them: every change other than of the current position goes
    // through here, so that it is counted.
    CDCState& Attributes()
    {
        ++m_AttributeChanges;
        return m_State;
    }
    // Hands on setting one attribute of the state; a value that is not valid is refused (the
    // call says so) and gives 0, otherwise the previous value is given back.
    template <typename T>
    T SetStateAttribute(DCCall call, T CDCState::*field, T value, bool valid)
    {
        CDCCallArgs args(call);
        args.m_Value = static_cast<long long>(value);
        args.m_Result = valid;
        Emit(args);
        if (!valid)
            return T();
        const T previous = m_State.*field;
        Attributes().*field = value;
        return previous;
    }
    // Hands on a drawing call, which succeeds when it is valid and the device can draw.
    bool Draw(CDCCallArgs& call, bool valid);

    CDeviceCaps m_Caps;
    bool m_Memory = false;
    CDCState m_State;
    std::uint64_t m_AttributeChanges = 0;
    Selection m_Selection;
    std::vector<Saved> m_Saved;
};
