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
//
// A repaint makes tens of thousands of small calls, so the painter's state is touched only when
// it changes: the pen and brush are set again only when the selection differs from what the
// painter has, the text pen only when the text colour differs, fonts and glyph indexes are looked
// up once and kept, and point lists go to the painter without a container of their own. Shapes
// that cannot reach into the clip are left out, rectangles with a one-pixel outline are two
// fills, and texts filled and clipped to their cells are drawn on a scratch image of the cell
// (see PaintTextInCell): each draws the same pixels as the plain way.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFontFace;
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

    // A raw font at one pixel size with the glyph indexes of the characters it has drawn.
    struct CGlyphFont;
    // The raw fonts kept for this thread, by face source and pixel size x 64.
    static std::map<std::pair<std::string, int>, std::shared_ptr<CGlyphFont>>& KeptGlyphFonts();
    // Lets go of them.
    static void ForgetGlyphFonts();
    // What the text drawing needs of the selected font at the mapping in force.
    struct CTextFont {
        bool m_bValid = false;
        LOGFONT m_Font;
        double m_ScaleX = 0.0; // device pixels per logical unit
        double m_ScaleY = 0.0;
        std::shared_ptr<const CFontFace> m_pFace;
        TEXTMETRIC m_Metrics;
        int m_EmLogical = 0;   // logical units
        double m_Em = 0.0;     // device pixels
        std::shared_ptr<CGlyphFont> m_pGlyphs; // null until a text is drawn
    };

    void ApplyClip(const CDCState& state);
    void ApplyPenAndBrush(const CDCState& state);
    // The painter's pen or brush was changed behind ApplyPenAndBrush.
    void ForgetPenAndBrush();
    QPen MakePen(const CDCState& state) const;
    struct CMadePen {
        EXTLOGPEN m_Pen;
        double m_Scale = 0.0;
        QPen m_QPen;
        std::int32_t m_StampPenId = 0; // see CShapeStamps::PenId
        QPen m_StampQPen;              // in CShapeStamps::PenInk
    };
    // The painter's pen and brush for the selected ones, made once and kept among the last few.
    const CMadePen& PenFor(const CDCState& state, double scale);
    const QBrush& BrushFor(const LOGBRUSH& brush);
    // The painter's pen was given back by restore(): whichever it is, it is set again when needed.
    void ForgetPainterPen();
    // Sets the painter's pen to the text colour (glyphs are drawn with the pen).
    void ApplyTextPen(QPainter& painter, COLORREF colour);
    CTextFont& TextFontFor(const CDCState& state);
    std::shared_ptr<CGlyphFont> GlyphFontFor(const LOGFONT& font, const CFontFace& face, double pixelSize);
    // Lays a text out into m_Glyphs and m_GlyphPositions (device pixels, shifted by offset);
    // answers false when there is nothing to draw. cell: the text cell (device pixels).
    bool LayOutText(const CDCState& state, const CString& text, const int* dx, int dxCount,
                    const QPointF& offset, QRectF* cell);
    void PaintText(const CDCState& state, const CPoint& reference, const CString& text, const int* dx, int dxCount,
                   bool fillCell);
    // A text filled and clipped to its cell (ETO_OPAQUE | ETO_CLIPPED): drawn on a scratch image
    // of the cell, then copied in one piece, which draws the same pixels as clipping the painter
    // to the cell but spares the painter a new clip for every text. False when the painter's
    // device does not allow it; nothing is drawn then.
    bool PaintTextInCell(const CDCState& state, const CPoint& reference, const CString& text, const int* dx,
                         int dxCount, const CRect& cell);
    void ResizeImage(const CSize& size);
    // Notes whether the painter maps straight onto device pixels (see m_bPlainDevice).
    void NotePainterDevice();
    // Nothing a shape with points within bounds (device pixels) inks with the applied pen can
    // show through the applied clip.
    bool IsClippedAway(const QRect& bounds) const;
    // The applied pen and brush draw a rectangle as two fills would.
    bool FillsRectangles() const;
    // Notes where stamps of small shapes may be copied onto the painter's pixels (see
    // CShapeStamps): an image painted straight, clipped to a rectangle at most.
    void NoteStampTarget();
    enum class StampKind : std::int32_t { Polygon = 1, Polyline, Line, Ellipse };
    // Puts the shape down as the pixels the painter inked for it before, with the applied pen
    // and brush; the shape is drawn on a scratch image first when it is new. False when the
    // shape must be drawn on the painter: too large, not wholly inside the clip, or inking
    // partly covered pixels. For an ellipse the points are its box's corner and its size.
    bool StampShape(StampKind kind, const QPoint* points, int count);

    QPainter* m_pPainter = nullptr;
    std::unique_ptr<QPainter> m_pOwnPainter; // memory device contexts
    QImage m_Image;                          // memory device contexts: the selected bitmap's pixels
    bool m_bBaseClip = false;                // the painter had a clip of its own
    QRect m_BaseClip;                        // device pixels
    bool m_bPlainDevice = false;             // the painter maps logical pixels one to one onto device pixels
    bool m_bClipApplied = false;
    bool m_bCullClip = false;  // the painter clips to m_CullClip (a null rectangle: to nothing)
    QRect m_CullClip;          // device pixels
    int m_PenReach = 12;       // device pixels the applied pen inks beyond a shape's points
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
    QPen m_AppliedQPen;             // made from m_AppliedPen
    // Pens and brushes made lately: drawing code goes back and forth between a few.
    struct CMadeBrush {
        LOGBRUSH m_Brush;
        QBrush m_QBrush;
    };
    static constexpr std::size_t MadeCount = 8;
    std::array<CMadePen, MadeCount> m_MadePens;
    std::size_t m_MadePenCount = 0;   // entries in use
    std::size_t m_NextMadePen = 0;    // the entry replaced next
    std::array<CMadeBrush, MadeCount> m_MadeBrushes;
    std::size_t m_MadeBrushCount = 0;
    std::size_t m_NextMadeBrush = 0;
    bool m_bQPenOnPainter = false;  // the painter's pen is m_AppliedQPen (not the text pen)
    bool m_bTextPenOnPainter = false;
    COLORREF m_TextPenColour = 0;   // the painter's pen when m_bTextPenOnPainter
    CTextFont m_TextFont;
    QVector<quint32> m_Glyphs;          // the text being drawn
    QVector<QPointF> m_GlyphPositions; // device pixels
    std::vector<QPoint> m_Points;      // device pixels of the polyline or polygon being drawn
    // Scratch image of the texts drawn in their cells, with its own painter.
    QImage m_Scratch;
    std::unique_ptr<QPainter> m_pScratchPainter;
    bool m_bScratchTextPen = false;
    COLORREF m_ScratchTextColour = 0;
    // Stamps of small shapes: where they may go and what they are drawn with.
    bool m_bStamps = false;
    uchar* m_pStampBits = nullptr; // the painter's image
    qsizetype m_StampBytesPerLine = 0;
    QPoint m_StampOffset;   // device pixel of logical (0, 0)
    QRect m_StampBounds;    // logical pixels the painter can ink at all
    QRect m_StampClip;      // ... within the applied clip
    std::int32_t m_StampPenId = 0; // of m_AppliedQPen (0: no pen)
    QPen m_AppliedStampQPen;       // m_AppliedQPen in the stamps' ink
    QRgb m_StampPenPixel = 0;      // the pixel m_AppliedQPen inks
    QRgb m_StampBrushPixel = 0;    // the pixel the applied brush inks
    QImage m_StampImage;    // where new stamps are drawn, with its own painter
    std::unique_ptr<QPainter> m_pStampPainter;
    std::int32_t m_StampPainterPenId = -1; // the pen and brush keys the stamp painter has
    std::int32_t m_StampPainterBrush = -2;
};
