// The base of the drawing view: its own scroll bars, whose range follows a drawing that may be
// smaller or larger than the window; a continuous zoom (presets, steps, fit, rectangle, wheel and
// touch gestures) that keeps the point under the cursor in place; keyboard scrolling; and the
// device-context set-up for screen and printer.
//
// Coordinates: client (pixels of the window), logical (client + scroll origin: pixels of the
// whole drawing at the current zoom, mapping mode MM_TEXT) and model (inches, through CMyDC at
// pixels-per-inch x zoom; zoom 1.0 on a printer).
#pragma once

#include "platform/ui/CPrinterService.h"
#include "platform/ui/CView.h"

#include <memory>

class CCmdUI;
class CMyDC;
class CPrintDevice;

// What a printing pass tells the view about the page it prints.
struct CPrintInfo {
    bool m_bPreview = false; // printing for a print preview
    UINT m_nCurPage = 1;     // the page being printed, from 1
    UINT m_nFromPage = 1;    // the pages the user asked for
    UINT m_nToPage = 0xFFFF;
    UINT m_nMinPage = 1; // the pages the document has
    UINT m_nMaxPage = 0xFFFF;
    CPrinterSelection m_Printer; // the printer, paper and orientation to print on

    void SetMaxPage(UINT page) { m_nMaxPage = page; }
};

class CCommonView : public CView {
    DECLARE_DYNAMIC(CCommonView)

public:
    // Range, page and position of one scroll bar (logical pixels).
    struct CScrollBarInfo {
        int nMin = 0;
        int nMax = 0;
        int nPage = 0;
        int nPos = 0;
        int nTrackPos = 0; // where the user holds the thumb while dragging it
        bool bDisabled = false;
    };
    // The touch-gesture configuration the view sets when it becomes active.
    struct CGestureConfig {
        bool zoom = false;
        bool rotate = false;
        bool twoFingerTap = false;
        bool pressAndTap = false;
        bool pan = false; // with every pan option: single-finger vertical and horizontal, gutter, inertia
    };

    CCommonView();
    ~CCommonView() override;

    // ---- Operations the derived view supplies
    // The whole drawing's size in logical units at the current zoom.
    virtual void GetTotalSize(CSize& out) const;
    // The logical point that is the top-left corner of the printed page (from 1).
    virtual void GetPrintPageOrigin(CPoint& out, CDC* printerDC, int page);
    virtual void ConfigureGestures();
    // Refreshes what the view shows after its activation changed.
    virtual void RefreshView();
    // MM_TEXT, viewport origin (0, 0), window origin the scroll origin (or, printing, the page's
    // origin; the last page printed becomes the "to" page).
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // ---- Coordinates
    CPoint ClientToLogical(CPoint p) const { return p + m_ScrollOrigin; }
    CRect ClientToLogical(CRect r) const;
    CPoint LogicalToClient(CPoint p) const { return p - m_ScrollOrigin; }
    CRect LogicalToClient(CRect r) const;
    // 1.0 on a printer, else the zoom.
    double GetZoomForDC(const CDC* dc) const;
    // The window's device context, prepared (OnPrepareDC) for the view; the screen's logical
    // resolution of 96 pixels per inch.
    std::unique_ptr<CDC> GetPreparedDC();

    // ---- Scrolling
    void ScrollToPosition(CPoint logical, bool clamp);
    void UpdateScrollBars(bool clampFirst);
    void UpdateScrollPositions();
    // The user holds the thumb of a bar (true: horizontal) at the position while dragging it.
    void SetScrollTrackPos(bool horizontal, int pos);

    // ---- Zoom
    void SetZoom(double zoom, bool clamp);
    void ZoomIn(int steps, bool clamp);
    void ZoomOut(int steps, bool clamp);
    void ZoomExtents();
    void ZoomToTrackRect();
    void InvalidateTrackRect();
    double GetZoom() const { return m_Zoom; }

    // The active view of the main window's active child frame when it is a CCommonView.
    static CCommonView* GetActiveCommonView();

    // ---- Message handlers (public so that the window system's binding can call them)
    void OnHScroll(int code);
    void OnVScroll(int code);
    void OnKeyDown(UINT key);
    void OnSize(UINT type, int cx, int cy);
    // flags: MK_ keys; delta: the wheel's turn (120 a notch); point: screen coordinates.
    bool OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
    // previousDistance: the distance between the fingers at the last zoom message; delta: its
    // change since.
    bool OnGestureZoom(CPoint centre, long long delta, unsigned long long previousDistance);
    bool OnGesturePan(CPoint from, CPoint to);

    void OnZoomCommand(UINT id);
    void OnUpdateZoomCommand(CCmdUI* cmdUI);

    // ---- Printing: the framework's print loop around the overrides below
    // Prepares the job; false: nothing is printed. By default DoPreparePrinting.
    virtual bool OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // Draws the page the info names; by default OnDraw.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // The print dialog (none for a preview): the printer starts as the application's; the
    // pages asked for are limited to the document's. False when the user cancelled.
    bool DoPreparePrinting(CPrintInfo* info);
    // The whole job: preparation; the device of the chosen printer (CPrinterService); begin;
    // every page asked for, each prepared (OnPrepareDC) and printed; end. The device with what
    // it printed, or null when the job did not start.
    std::unique_ptr<CPrintDevice> RunPrintJob(CPrintInfo& info);
    // The printing part of a job on a device that is already open: begin, every page asked for
    // (each prepared and printed), end. False when the device could not be opened.
    bool PrintPages(CPrintDevice& device, CPrintInfo& info);
    // Print (57607) and Print Preview (57609). The preview is shown by the print preview service
    // (a window of its own on the desktop); the pages of a preview that keeps them (headless)
    // stay here for whoever reads them.
    void OnFilePrint();
    void OnFilePrintPreview();
    std::unique_ptr<CPrintDevice> m_pPreview; // the last print preview's pages

    // ---- State
    CPoint m_ScrollOrigin;          // logical point shown at the window's top-left
    CRect m_TrackRect;              // logical: the zoom-area rubber band
    double m_Zoom = 1.0;            // current factor
    double m_MaxZoom = 10.0;        // upper limit
    double m_MinZoom = 1.0;         // lower limit
    double m_ZoomStep = 0.1;        // fraction of the current zoom added or removed per step
    CScrollBarInfo m_HScroll;       // horizontal bar
    bool m_bNarrower = false;       // the drawing is narrower than the window
    CScrollBarInfo m_VScroll;       // vertical bar
    bool m_bLower = false;          // the drawing is less high than the window
    CPoint m_LastMousePoint;        // logical position of the mouse
    bool m_bActive = false;         // the active view of its frame
    CGestureConfig m_GestureConfig; // as last configured

protected:
    // The zoom dialog of the Custom... command, given the zoom and the view's limits: true and
    // the typed zoom after OK, false when it was cancelled.
    virtual bool AskCustomZoom(double& zoom);
    // The print dialog: true (print) when the user confirms the printer and pages in info. The
    // dialog belongs to the window system; headless, it confirms at once.
    virtual bool DoPrintDialog(CPrintInfo* info);
    // A part of the client area to repaint.
    void InvalidateClient(const CRect& client, bool erase);
    // The client rectangle in logical units of a prepared DC.
    CRect GetLogicalClientRect(CDC* dc) const;
    // Runs the zoom change keeping the logical point where it is in the window; answers the
    // point's new logical position.
    template <class ZoomChange> CPoint KeepPointInPlace(CPoint logicalFixed, ZoomChange change);

    LRESULT OnHScrollMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnVScrollMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDownMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseWheelMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaintMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBkgndMsg(WPARAM wParam, LPARAM lParam);

private:
    // The zoom rounded down to a multiple of 0.01 and limited to the zoom range.
    double FloorAndLimitZoom(double zoom, bool limitBelow) const;

    DECLARE_MESSAGE_MAP()
};
