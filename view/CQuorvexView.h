// The one view of a project document: it draws the project on its sheet of pages (the normal
// view, pages touching, or the print view, each page on its paper with margins and a gap), keeps
// the selection and the highlighted path, finds the object under the mouse, selects with clicks
// and a rubber band, and opens the properties of what is selected.
//
// Drawing coordinates are inches of the sheet (y down, origin at page 1's top-left); device
// coordinates are the logical pixels of CCommonView (client + scroll origin).
#pragma once

#include "model/GeometryD.h"
#include "model/ObjectArrays.h"
#include "model/project/CProject.h"
#include "platform/core/CStringArray.h"
#include "view/CCommonView.h"
#include "view/CMouseToolTipCtrl.h"

class CComponent;
class CDocument;
class CMyDC;
class CPDFMapping;
class CProjectDispObj;

class CQuorvexView : public CCommonView, public CProject::CSelectionList {
    DECLARE_DYNAMIC(CQuorvexView)

public:
    // View-update hints.
    static constexpr LPARAM HintRedrawAll = 0;
    static constexpr LPARAM HintRedrawObject = 1;
    static constexpr LPARAM HintRedrawObjects = 2;
    static constexpr LPARAM HintObjectsLeaving = 3;
    static constexpr LPARAM HintClearSelection = 4;
    static constexpr LPARAM HintSelectMode = 5;
    static constexpr LPARAM HintOpenProperties = 6;
    static constexpr LPARAM HintClearHighlight = 7;

    // Edit modes this view's selection code uses (the full table belongs to the mouse modes).
    static constexpr int ModeSelect = 0;
    static constexpr int ModeRubberBand = 1;
    static constexpr int ModeMoving = 2;
    static constexpr int ModeZoomAreaDragging = 9;
    static constexpr int ModeInsertComponent = 16;
    static constexpr int ModeConnect = 17;
    static constexpr int ModeInsertFloorPlanObj = 19;
    static constexpr int ModeWalls = 20;
    static constexpr int ModeVirtualWalls = 21;

    // The sheet's background colour (red 40, green 120, blue 120) and whether the screen is
    // painted through an off-screen bitmap; program-wide.
    static COLORREF s_BackgroundColour;
    static bool s_bOffscreenDrawing;

    // How a view finds the project and the pending shortcut tag of its document; the application
    // installs them (the document class belongs to the application shell).
    static CProject* (*s_pProjectOfDocument)(CDocument* document);
    static CString (*s_pPendingTagOfDocument)(CDocument* document);

    CQuorvexView();
    ~CQuorvexView() override;

    // The project of the view's document, or the one given to a view without a document.
    CProject* GetProject() const;
    void SetProject(CProject* project) { m_pProject = project; }

    // ---- Coordinates (in the print view the pages are laid out on paper with margins)
    int ModelToDeviceX(double x) const;
    int ModelToDeviceY(double y) const;
    double DeviceToModelX(int x) const;
    double DeviceToModelY(int y) const;
    CPointD DeviceToModel(CPoint p) const;
    CRectD DeviceToModel(const CRect& r) const;
    CPoint ModelToDevice(const CPointD& p) const;
    CRect ModelToDevice(const CRectD& r) const;

    // ---- CCommonView
    void GetTotalSize(CSize& out) const override;
    void GetPrintPageOrigin(CPoint& out, CDC* printerDC, int page) override;
    void RefreshView() override;
    void OnDraw(CDC* dc) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    // The initial update does nothing.
    void OnInitialUpdate() override {}

    // ---- Printing: the project's printer and paper are checked and become the application's;
    // each printed page shows its sheet page, clipped to the printable area, without the view's
    // page frames, grid, highlight, grips and overlays, and without controls viewports.
    bool OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    // ---- Housekeeping
    void InvalidateObject(CProjectDispObj* obj);
    void ExchangeViewSettings(bool save);
    void ScrollRectIntoView(const CRectD& rect);
    void ScrollSelectionIntoView();
    void ScrollHighlightIntoView();
    void ClearHighlight();
    bool HasHighlight() const { return m_HighlightArray.GetSize() > 0; }
    // The centre of the objects' bounding box: components by their location point, others by
    // their normalised bounds.
    CPointD GetObjectsCentre(const CObArray& objects) const;
    // The outermost host of the placed component makes its attached components into the
    // selection lists, without undo records.
    void CreateAttachedComponentsOf(CComponent* component);
    // The PDF background mapped to the sheet page under the last context-menu point, kept for
    // the PDF background commands; null when there is none (or no page there).
    CPDFMapping* FindPdfBackgroundAt();

    // ---- Selection
    bool IsSelected(const CProjectDispObj* obj) const;
    void Select(CProjectDispObj* obj, bool keep);
    void SelectObjects(const CObArray& objects, bool keep);
    void Deselect(CProjectDispObj* obj);
    void DropFromSelection(CProjectDispObj* obj);
    void ShowPath(const CObArray& objects);
    void SelectInRect(const CRectD& rect, bool keep);
    // The grip (from 1) of obj under the device point, or 0.
    int HitTestGrip(CProjectDispObj* obj, CPoint devicePoint) const;
    void AddToSelection(CProjectDispObj* obj, int flag) override;

    // ---- Modes
    // The new mode; the selection is emptied for every mode but 5-9 and 12-14, the pending
    // objects are dropped.
    void SetEditMode(int mode);
    // Ends the running mode: pending objects dropped, the mouse released, mode 0.
    void OnCancelMode();
    int GetEditMode() const { return m_nEditMode; }

    // ---- Mouse (client points; flags MK_)
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    // point: screen coordinates.
    void OnContextMenu(CWnd* wnd, CPoint point);

    // ---- Commands
    void OnEditProperties();
    void OnUpdateEditProperties(CCmdUI* cmdUI);
    void OnViewNormal();
    void OnViewPrintView();
    void OnUpdateViewNormal(CCmdUI* cmdUI);
    void OnUpdateViewPrintView(CCmdUI* cmdUI);
    void OnUpdateSelectAll(CCmdUI* cmdUI);
    void OnUpdateSelect(CCmdUI* cmdUI);
    void OnUpdatePan(CCmdUI* cmdUI);
    void OnUpdateZoomArea(CCmdUI* cmdUI);
    void OnUpdateEditModeRadio(CCmdUI* cmdUI);
    void OnUpdateCanEdit(CCmdUI* cmdUI);
    void OnUpdateSchematicGrid(CCmdUI* cmdUI);
    void OnUpdateSchematicScaling(CCmdUI* cmdUI);
    void OnUpdateColourScheme(CCmdUI* cmdUI);
    void OnUpdateAnnotationCommand(CCmdUI* cmdUI);
    void OnUpdateShapeTool(CCmdUI* cmdUI);
    void OnUpdateRepeatInsertion(CCmdUI* cmdUI);
    void OnUpdatePdfBackgroundCommand(CCmdUI* cmdUI);
    void OnUpdateDataLinks(CCmdUI* cmdUI);
    // ---- The mouse tip and the coordination files
    // Hides the tip when it shows; its text and place are forgotten.
    void HideMouseTip();
    // Completes the text to show (a wall's or an opening's size) and shows the tip at the last
    // mouse point, or hides it when there is nothing to say.
    void UpdateMouseTip();
    // The "Open Coordination File" submenu (34000-34499) and its commands.
    void OnUpdateOpenCoordinationFile(CCmdUI* cmdUI);
    void OnOpenCoordinationFile(UINT id);
    CMouseToolTipCtrl m_MouseTip;

    // Floor Plan Scaling (35150-35199).
    void OnUpdateFloorPlanScaling(CCmdUI* cmdUI);
    // Paste (57637) and Merge Project Properties... (32964): the clipboard holds a project.
    void OnUpdatePaste(CCmdUI* cmdUI);
    // The status-bar panes: the recalculation indicator (32771) and the load totals (32773).
    void OnUpdateStatusPanes(CCmdUI* cmdUI);

    // ---- State
    int m_nViewType = 0;                   // 0 normal view, 1 print view
    int m_nRepeatInsertId = 0;             // the last insertion command that ran
    int m_nPendingInsertButton = 0;        // toolbar button of the running insert command
    CProjectDispObjArray m_SelectionArray; // in selection order; not owned
    CProjectDispObjArray m_HighlightArray; // the highlighted path; not owned
    CProjectDispObjArray m_PendingArray;   // objects being inserted or drawn; not owned
    int m_nEditMode = 0;
    int m_nSavedEditMode = 0;
    BYTE m_bShapeFilled = 1; // shape tools: 0 outlined, 1 filled
    CPoint m_ContextPoint;   // device point of the last context-menu request
    CPoint m_AnchorPoint;    // device point where the rubber band started
    CPDFMapping* m_pPDFMappingInWork = nullptr;
    CPDFMapping* m_pPDFMappingAtContext = nullptr; // found by FindPdfBackgroundAt; not owned
    int m_nContextMenusShown = 0;                  // context menus opened, for whoever watches the view

protected:
    // Shows the context menu at the screen point. Its resource table belongs to the view's
    // commands; until it exists nothing is shown.
    virtual void TrackContextMenu(CPoint screenPoint);
    // Lets the user pick one of several object types to edit; the index or -1 when cancelled.
    // The chooser dialog belongs to the view's dialogs; until it exists nothing is picked.
    virtual int ChooseObjectType(const CStringArray& names);
    // The project's heating and cooling load totals (btu/h) from its load engine; false while
    // the load engines are not built, and the pane then shows no totals.
    virtual bool GetLoadTotals(double& heating, double& cooling) const;
    // The paths of the project's coordination files that exist, one per output kind that has
    // one. The project's output file names come with the report writers; until then there are
    // none.
    virtual void GetCoordinationFiles(CStringArray& out) const;

    LRESULT OnLButtonDownMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUpMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMoveMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDblClkMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonUpMsg(WPARAM wParam, LPARAM lParam);

private:
    // Print-view layout of one axis: the model coordinate laid out on paper, and back.
    double LayoutCoordinate(double v, double printable, double before, double after) const;
    double ModelFromLayout(double h, double printable, double before, double after) const;
    // The sheet page (column and row from 0) under the last context-menu point; false when the
    // point lies on no page.
    bool GetPageAtContextPoint(int& column, int& row) const;
    double GetDrawScale(const CDC* dc) const { return GetZoomForDC(dc); }
    void DrawNormalView(CMyDC& dc, const CRect& clip);
    void DrawPrintView(CMyDC& dc);
    void DrawGrid(CMyDC& dc, const CRect& clip);
    // The PDF background of the sheet page (from 1) on its paper (the printable rectangle widened
    // by the margins, over the neighbouring pages); nothing when the paper misses the clip.
    void DrawPdfBackground(CMyDC& dc, int page, const CRect& clip);
    void DrawModeOverlay(CMyDC& dc);
    void DrawGrips(CMyDC& dc);
    // The tip's text from what lies under the device point (ports, spaces).
    void BuildHoverTip(CPoint device);
    // The screen point of the window's top-left corner.
    CPoint GetScreenOrigin() const;
    bool IsDocumentModified() const;
    // The project clipped to the printable rectangle of the sheet page (from 1).
    void PrintPage(CMyDC& dc, int page);

    CProject* m_pProject = nullptr; // for a view without a document; not owned

    DECLARE_MESSAGE_MAP()
};
