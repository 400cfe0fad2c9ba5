// A device context that paints with a QPainter: on a widget, an image, a printer or a print
// preview page. It keeps its state as every headless device context does (selection, colours,
// mapping, clipping, text measuring) and paints each call in device pixels through the mapping
// in force: pens with their width, dash pattern, end caps and joins; brushes; polygons filled
// odd-even (the alternate fill); texts placed character by character with the advances of the
// headless text measuring (CFontFace), so that a text covers on the screen what it measures;
// the clip rectangle within the painter's own clip; pixels stretched from memory.
//
// Off-screen drawing: CreateCompatibleDC answers a memory device context that paints into an
// image the size of the bitmap selected into it, and BitBlt copies that image back.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <QFont>
#include <QImage>
#include <QPen>
#include <QRawFont>
#include <QRect>

#include <map>
#include <memory>
#include <string>
#include <utility>

class QPainter;

class CQtPainterDC : public CHeadlessDC {
public:
    // Paints with the painter (not owned, active on its device), whose device the capabilities
    // describe. The painter's clip at this moment is the device context's first clip rectangle
    // (as the invalid area is a paint device context's) and bounds every one set later.
    CQtPainterDC(QPainter* painter, const CDeviceCaps& caps);
    ~CQtPainterDC() override;

    // The image of a memory device context (null image elsewhere).
    const QImage& GetImage() const { return m_Image; }

protected:
    void OnCall(const CDCCallArgs& call, const CDCState& state) override;
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override;

private:
    // A memory device context: paints into its own image.
    explicit CQtPainterDC(const CDeviceCaps& caps);

    void ApplyClip(const CDCState& state);
    void ApplyPenAndBrush(const CDCState& state);
    // The painter's pen or brush was changed behind ApplyPenAndBrush.
    void ForgetPenAndBrush();
    QPen MakePen(const CDCState& state) const;
    void PaintText(const CDCState& state, const CPoint& reference, const CString& text, const int* dx, int dxCount,
                   bool fillCell);
    const QRawFont& RawFontFor(const LOGFONT& font, double pixelSize);
    void ResizeImage(const CSize& size);

    QPainter* m_pPainter = nullptr;
    std::unique_ptr<QPainter> m_pOwnPainter; // memory device contexts
    QImage m_Image;                          // memory device contexts: the selected bitmap's pixels
    bool m_bBaseClip = false;                // the painter had a clip of its own
    QRect m_BaseClip;                        // device pixels
    bool m_bClipApplied = false;
    bool m_bAppliedClipped = false;
    CRect m_AppliedClip;
    std::uint64_t m_PenChanges = ~std::uint64_t(0); // attribute count when the pen and brush were set
    bool m_bPenApplied = false;
    EXTLOGPEN m_AppliedPen;         // the pen the painter has
    double m_AppliedPenScale = 1.0; // device pixels per logical unit it was made for
    bool m_bBrushApplied = false;
    LOGBRUSH m_AppliedBrush; // the brush the painter has
    bool m_bPenNull = false;
    bool m_bBrushNull = false;
    std::map<std::pair<std::string, int>, QRawFont> m_RawFonts; // (face source, pixel size x 64)
};
