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
#include "view/InsertCommandTable.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CAnnotation;
class CSelectProjectDispObjInfoArray;
class CComponent;
class CConnector;
class CControlsViewportDestination;
class CControlsViewportSource;
class CEquipment;
class CDocument;
class CFile;
class CFloorPlanObj;
class CFloorPlanWall;
class CMyDC;
class CPDFMapping;
class CProfileStore;
class CProjectDispObj;
class CProjectShape;
class CProjectBuild;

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
    // The project when it can be edited (not read-only); null otherwise.
    CProject* GetEditableProject() const;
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
    // The insertion buffers are emptied, then the outermost host of the component makes its
    // attached companions into them, without undo records.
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
    // The new mode; the selection is emptied for every mode but 5-9 and 12-14 (modes 20 and 21
    // empty it without redrawing and redraw the whole window); below 15 the pending objects
    // and insertion buffers are dropped.
    void SetEditMode(int mode);
    // Escape: below 15, mode 0. In an inserting or drawing mode every view goes to mode 0 and
    // the open undo step is cancelled, so nothing half-inserted remains; wall drawing starts
    // over in its own mode.
    void OnCancelMode();
    int GetEditMode() const { return m_nEditMode; }

    // ---- Mouse editing modes and placement (CQuorvexViewModes.cpp, CQuorvexViewPlacement.cpp)
    static constexpr int ModeGrips = 3;
    static constexpr int ModePan = 5;
    static constexpr int ModePanning = 6;
    static constexpr int ModeZoomArea = 8;
    static constexpr int ModeAnnotation = 18;
    // The cursor of the present mode (a program cursor number 16-22, or 0 for the arrow).
    void UpdateCursor();
    int GetCursorId() const { return m_nCursorId; }
    // The cursor of the grip of a selected object under the mouse in mode 0 (a StandardCursor
    // value), or -1 when the mouse is on no such grip and the mode's cursor holds.
    int GetGripCursor() const { return m_nGripCursor; }
    void SetPending(CProjectDispObj* obj);
    void ClearPending();
    // Deletes the objects of a build waiting to be placed and their physical connections.
    void ClearInsertionBuffers();
    // A shape of a drawing tool: added to the project and made pending, or mode 0 when the
    // project may not be edited.
    void BeginPendingObject(CProjectDispObj* obj);
    // Lets the new component follow the mouse until a click places it (mode 16). Takes the
    // component: one that cannot be placed (no project, or a project that may not be edited) is
    // freed.
    void BeginInsertComponent(CComponent* c);
    CComponent* GetPendingComponent() const;
    CProjectShape* GetPendingShape() const;
    // Placement rules for the pending component: each answers whether the placement happened
    // (in preview: would happen); preview never changes the project.
    bool PlaceInAirHandler(bool preview, CComponent* c, const CPointD& point);
    bool PlaceInRooftopUnit(bool preview, CComponent* c, const CPointD& point);
    bool PlaceInSpace(bool preview, CComponent* c, const CPointD& point);
    // A free component dropped on one connector goes into it: its inlet and outlet in line
    // with the flow, or a pair of ports of equal roles whatever the flow.
    bool DropIntoConnector(bool preview, CComponent* c);
    void OnCommandSelect();
    void OnCommandPan();
    void OnCommandZoomArea();
    CMyArray<int, int> m_DragGripArray;     // grip numbers being dragged, parallel to m_DragObjectArray
    CProjectDispObjArray m_DragObjectArray; // not owned
    bool m_bFloorPlanChanged = false;       // a floor-plan object changed during the drag
    bool m_bAirSeparatorDrop = false;       // an air-separator assembly is being dropped
    int m_nCursorId = 0;                    // 0 arrow, else program cursor 16-22
    int m_nGripCursor = -1;                 // StandardCursor of the grip under the mouse; -1: none

    // ---- Drawing connectors (CQuorvexViewConnectorDrawing.cpp)
    // Makes the connector of the medium's class begun at the component's port, taking the
    // settings of the template (a connector of the same class, or null). The application installs
    // the families' constructors; unset, the class tag's maker of the project class factory makes
    // the connector with its class defaults and the view starts it at the port.
    using ConnectorMaker = CConnector* (*)(CProject* project, BYTE medium, CComponent* component, int port,
                                           const CConnector* templ);
    static ConnectorMaker s_pMakeConnector;
    // The class tag of the connector that a port of the medium starts; 0 for a medium that
    // starts none.
    static WORD GetConnectorClassTag(BYTE medium);
    // The connector being drawn in mode 17; null when none.
    CConnector* GetPendingConnector() const;
    // A click in mode 17 at the point (drawing inches): starts, bends, ends or merges the
    // connector being drawn, or puts a tee into the connector under it.
    void ConnectClick(const CPointD& point);
    // A mouse move in mode 17: the free end of the connector being drawn follows the mouse,
    // snapping to a free port of its medium or to another connector's open end.
    void ConnectMove(const CPointD& point);
    // The double click in mode 17: after the user agrees, the connector being drawn keeps its
    // open end; the drawing ends and the mode becomes 0.
    void ConnectDoubleClick();
    // "Connect Components" (32824): mode 17 in a new undo step, when the project may be edited.
    void OnCommandConnect();

    // ---- Builds: companions, wizard results and duplicates placed as one group (mode 22),
    // floor-plan detail containment, tees and hosts (CQuorvexViewBuild.cpp,
    // CQuorvexViewTees.cpp, CQuorvexViewHosts.cpp)
    static constexpr int ModePlaceBuild = 22;
    // The objects of a build not yet in the project (components, connectors, walls, rooms,
    // floor-plan objects, annotations) and their physical connections, each group ended by a
    // null entry in both; owned until PlaceInsertionBuild hands them to the project.
    CObArray m_BuildObjectArray;
    CObArray m_BuildConnectionArray;
    // The component being inserted makes its attached companions into the insertion buffers.
    void CreateAttachedForInsertion(CComponent* c);
    // Puts the insertion buffers into the project (a new undo step unless a floor-plan detail is
    // being placed) and lets the objects follow the mouse: one component in mode 16, one
    // floor-plan object in mode 19, anything else as one group in mode 22. False (and mode 0)
    // when the project may not be edited or the buffers are empty.
    bool PlaceInsertionBuild();
    // Mode 22: the group follows the mouse by the delta (drawing units).
    void MoveInsertionBuild(const CPointD& delta);
    // Mode 22: the click that drops the group.
    void DropInsertionBuild();
    // A three-port in-line component dropped on an automatic tee with three connectors takes
    // the tee's place.
    bool ReplaceTee(bool preview, CComponent* c);
    // A component of one port of the connector's medium dropped on it is teed off it with a
    // short branch.
    bool TeeOffConnector(bool preview, CComponent* c, CConnector* k, int segment, int port);
    // The wizard sheets of the Insert/Wizards commands (35000-35009) build into the build they
    // are given, over a scratch copy of the document's project; the application installs the
    // runner once the sheets exist. Unset, the wizard commands do nothing.
    using InsertWizardRunner = void (*)(UINT command, CProjectBuild& build);
    static InsertWizardRunner s_RunInsertWizard;
    void OnInsertWizard(UINT id);
    // "Insert Duplicate Schematic Component" (32861): the outermost host of the one selected
    // component makes its companions, which are placed as a build.
    void OnInsertDuplicate();
    void OnUpdateInsertDuplicate(CCmdUI* cmdUI);

    // ---- Parts inserted by themselves while a hydronic pipe is drawn (CQuorvexViewAutoInsert.cpp):
    // a circulator pump (design option 0x40) or a mixing block (0x80000000) in front of a
    // hydronic load. A part whose class this program lacks is not inserted and the drawing goes
    // on as usual.
    // The port is a hydronic load's port where flow enters in both seasons.
    bool IsLoadPort(const CComponent* c, int port) const;
    // The load's outlet of the port's circuit and connection type; -1 when none.
    int FindPartnerPort(const CComponent* c, int port) const;
    // Finishing Z on the load port: the part goes in front of it and Z ends on the part; the
    // answer is the connector that is then to end on the port (Z itself when nothing was put in).
    CConnector* FinishAtLoadPort(CConnector* z, CComponent* c, int port);
    // Starting the connector `made` at the load port: the part goes in front of it, `made`
    // (added to the project) runs from the port to the part, and the answer is the connector to
    // draw on from the part, not yet added (`made` itself when nothing was put in; null when
    // no connector can be made there).
    CConnector* StartAtLoadPort(CConnector* made, CComponent* c, int port, const CConnector* templ);
    // A new connector of the medium's class starting at the component's port, with the
    // template's settings (the installed maker, else the class factory); null for a medium
    // without a connector class. Made by the factory, its route is the port and the point stub
    // drawing units out of it.
    static CConnector* MakeConnectorAt(CProject* project, BYTE medium, CComponent* from, int port,
                                       const CConnector* templ, double stub = 0.0);
    // ---- Floor plan, controls viewports and the middle-button pan (CQuorvexViewFloorPlan.cpp)
    static constexpr int ModeMiddlePanning = 7;
    static constexpr int ModeViewportSource = 34;
    static constexpr int ModeViewportDestination = 35;
    // The toolbar button the floor-plan detail commands remember their choice under.
    static constexpr UINT FloorPlanDetailButton = 34626;
    // "Draw walls" (32919) and "Draw virtual walls" (32920): modes 20 and 21 in a new undo
    // step, when the project may be edited.
    void OnCommandDrawWalls();
    void OnCommandDrawVirtualWalls();
    // Takes the new wall: with an editable project it is added to the project, made pending and
    // its end put at the snapped last mouse point (mode 20, or 21 for a virtual wall); otherwise
    // it is freed and the mode becomes 0.
    void BeginWallDrawing(CFloorPlanWall* wall, bool virtualWall);
    // A click in mode 20 or 21 at the drawing point: a wall under it is split there, the pending
    // wall ends there in its own undo step, and the next wall of the chain starts there.
    void WallClick(const CPointD& point);
    // The pending wall's end follows the snapped mouse.
    void WallMove(const CPointD& point);
    // The one pending object of the mode's class; null otherwise (19, 20 or 21, 34, 35).
    CFloorPlanObj* GetPendingFloorPlanObj() const;
    CFloorPlanWall* GetPendingWall() const;
    CControlsViewportSource* GetPendingViewportSource() const;
    CControlsViewportDestination* GetPendingViewportDestination() const;
    // Takes the new door, window or skylight and lets it follow the mouse (mode 19) in a new
    // undo step; without an editable project it is freed and the mode becomes 0.
    void BeginInsertFloorPlanObj(CFloorPlanObj* obj);
    // A door or window goes into the wall it lies on; a skylight goes anywhere. Off a wall the
    // user is told and the insertion is cancelled (the object is gone): false.
    bool PlaceOnWall(CFloorPlanObj* obj);
    // The click of mode 19: the pending object is placed and its properties asked for; a
    // refused placement or a cancelled sheet leaves the project as it was.
    void PlaceFloorPlanObj();
    // Mode 19 mouse move between two drawing points: the object moves by the difference of the
    // two points snapped to the floor-plan grid, so that it goes from grid point to grid point.
    void MoveFloorPlanObj(const CPointD& from, const CPointD& to);
    // Modes 34 and 35: the press starts the source frame at the point, the drag sizes it, the
    // release makes its destination there, which follows the mouse until the next release.
    void ViewportSourceDown(const CPointD& point);
    void ViewportSourceUp(const CPointD& point);
    void ViewportDestinationMove(const CPointD& point);
    void ViewportDestinationUp();
    // 32876 "Insert Controls Viewport": mode 34 in a new undo step.
    void OnInsertControlsViewport();
    // 32916-32918: a new window, skylight or door follows the mouse, to be dropped on a wall.
    void OnInsertWindow();
    void OnInsertSkylight();
    void OnInsertDoor();
    // The command's test accepts the floor-plan object command (the skylight only under the
    // Manual J load method); false for any other id.
    bool AcceptsFloorPlanCommand(UINT id) const;
    void OnUpdateInsertFloorPlanObj(CCmdUI* cmdUI);
    // Disabled when the command is refused; otherwise the radio mark while the floor-plan object
    // being placed is of the class.
    void UpdateInsertFloorPlanRadio(CCmdUI* cmdUI, const CRuntimeClass* cls);
    // 53800-53829: a floor-plan detail frame of the item's view and size.
    void OnInsertFloorPlanDetail(UINT id);
    void OnUpdateInsertFloorPlanDetail(CCmdUI* cmdUI);
    // Mode 20: the red dotted crosshair through the snapped mouse point, across the window.
    void DrawWallCrosshair(CMyDC& dc);

protected:
    // The placement rule of the pending component, run in preview or for real.
    bool RunPlacementRule(bool preview, CComponent* c, const CPointD& point);
    void MoveSelection(const CPointD& delta);
    // A move of the selection starts: the grips of unselected walls (and annotations) that sit
    // on the grips of selected walls (and floor-plan annotations) are dragged along.
    void PrepareMoveCompanions();
    // With the mouse (a client point) outside the window, scrolls 25 pixels toward it, clamped
    // to the scroll range; answers whether it scrolled.
    bool AutoScrollToward(const CPoint& client);

public:
    // A touch pan: the gesture's first point, its point at the previous message and its present
    // point (client coordinates), and the flags of the message (GestureBegin, GestureEnd).
    struct PanGesture {
        CPoint first;
        CPoint previous;
        CPoint present;
        UINT flags = 0;
    };
    static constexpr UINT GestureBegin = 0x1;
    static constexpr UINT GestureEnd = 0x4;
    // A pan that starts on the selection drags it as the left button would; elsewhere the
    // drawing scrolls. Answers true (the gesture is handled).
    bool OnGesturePan(const PanGesture& gesture);
    using CCommonView::OnGesturePan;

protected:
    // Entering or leaving the connecting mode switches the project's connect-mode flag (and
    // redraws the analog and digital control wires) while control wiring shows as a reference.
    void UpdateConnectMode(CProject& project);
    // With a grip picked by a press at the device point, the grips of other walls or
    // annotations under that point are picked too, so that joined ends move together.
    void PickCompanionGrips(const CPoint& device);
    void DragGrips(UINT flags, const CPointD& point);
    void DragPendingShape(UINT flags, const CPointD& point);
    // The double click that ends a polygon or polyline: its trailing vertex goes, mode 0.
    void FinishPolyShape();

public:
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
    // Properties on an object whose class has no sheet yet says so, once per command.
    static void SayNoPropertySheet();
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
    // The commands that open the project settings sheet: editing allowed and the sheet exists.
    void OnUpdateProjectSettings(CCmdUI* cmdUI);
    // The insertion buttons (34500-34999): editing allowed and the button leads to something that
    // can be placed, its remembered choice or an item of its variant menu.
    void OnUpdateInsertButton(CCmdUI* cmdUI);
    // A command a variant menu or a button issues places something: a floor-plan object, or a
    // component of a family that can be built; another button's command does not count.
    bool CanPlaceWith(UINT id);
    // The wizards (35000-35009): editing allowed and the wizard sheets installed.
    void OnUpdateInsertWizard(CCmdUI* cmdUI);
    // Manual Recalculation (32839): checked while the project waits for a recalculation command.
    void OnUpdateManualRecalculation(CCmdUI* cmdUI);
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

    // ---- Shape tools (33500-33519) and grouping (33520 Group, 33521 Ungroup). A tool arms its
    // edit mode (and for the tools drawn outlined or filled, the fill switch); the mouse draws.
    void OnShapeTool(UINT id);
    // A shape tool command (33500-33519): the edit mode it sets and the fill switch it sets
    // (0 outlined, 1 filled; -1 it leaves the switch alone). Null for any other id.
    struct ShapeToolCommand {
        int mode;
        int filled;
    };
    static const ShapeToolCommand* FindShapeTool(UINT id);
    void OnGroupShapes();
    void OnUpdateGroupShapes(CCmdUI* cmdUI);
    void OnUngroupShapes();
    void OnUpdateUngroupShapes(CCmdUI* cmdUI);

    // ---- Annotation insertion: the free project (32800) and text (32801) annotations, the item
    // annotations of selected pipes and ducts (one range of ids per medium: +0 Custom..., +10...
    // add an item, +20... delete it) and of selected floor-plan rooms (35860-35862, 35870-35872).
    void OnInsertProjectAnnotation();
    void OnInsertTextAnnotation();
    void OnConnectorAnnotation(UINT id);
    void OnUpdateConnectorAnnotation(CCmdUI* cmdUI);
    void OnFloorPlanRoomAnnotation(UINT id);
    void OnUpdateFloorPlanRoomAnnotation(CCmdUI* cmdUI);
    // minLength: drawing units; a connector without a straight segment at least this long gets
    // no annotation.
    void AddConnectorAnnotations(const CObArray& connectors, const CMyArray<WORD, WORD>& items, double minLength);
    void RemoveConnectorAnnotationItems(const CObArray& connectors, const CMyArray<WORD, WORD>& items);
    void AddFloorPlanRoomAnnotations(const CObArray& rooms, const CMyArray<WORD, WORD>& items);
    void RemoveFloorPlanRoomAnnotationItems(const CObArray& rooms, const CMyArray<WORD, WORD>& items);
    void RunCustomConnectorAnnotation(const CObArray& connectors);
    // The Custom... dialog's settings, kept while the program runs and shared by all views: the
    // minimum line segment length (drawing units) and whether the chosen items share one
    // annotation.
    static double s_AnnotationMinSegmentLength;
    static bool s_bAnnotationCombineItems;

    // ---- Layout commands (CQuorvexViewLayout.cpp): each works on the selection (mirror, rotate
    // and the top/side view on the pending objects when nothing is selected), is one undo step,
    // and marks the project modified when it changed anything. Nothing when editing is locked.
    // Align (35350-35355) to an edge or centre line of the union of the selected components',
    // annotations' and shapes' bounds.
    void OnAlign(UINT id);
    // The anchor code an annotation takes when aligned by the command: the code on the aligned
    // side in the same row or column; codes already there, and other ids, stay.
    static BYTE AnchorAfterAlign(UINT id, BYTE code);
    // Space Evenly Left/Right (35400) or Top/Bottom (35401): the selected components and shapes,
    // in order of their leading edge, with equal gaps from the first to the last.
    void OnSpaceEvenly(UINT id);
    // Orientation operation 1-7 on the selection's common bounds (rooms take their walls along,
    // walls their rooms); connectors with an end outside are re-routed instead.
    void TransformSelection(BYTE op);
    void OnMirrorLeftRight();
    void OnMirrorTopBottom();
    void OnRotateLeft();
    void OnRotateRight();
    // The one selected component or shape moves forward or backward in its drawing order.
    void ChangeDrawingOrder(bool towardsFront, bool allTheWay);
    void OnMoveToFront();
    void OnMoveForward();
    void OnMoveBackward();
    void OnMoveToBack();
    // The two selected components exchange places; each connector at a matched port keeps its far
    // end and moves its near end to the other component.
    void OnSwapComponents();
    void OnToggleTopSideView();
    void OnUpdateAlign(CCmdUI* cmdUI);
    void OnUpdateSpaceEvenly(CCmdUI* cmdUI);
    void OnUpdateMirrorRotate(CCmdUI* cmdUI);
    void OnUpdateMoveOrder(CCmdUI* cmdUI);
    void OnUpdateSwapComponents(CCmdUI* cmdUI);
    void OnUpdateToggleTopSideView(CCmdUI* cmdUI);

    // ---- Delete, Cut, Copy, Paste, Merge Project Properties... and File Insert...
    // (CQuorvexViewClipboard.cpp). The clipboard holds the bytes of a project file of a
    // temporary project that borrows the copied objects, and an SVG picture of them.
    // The project file belongs to the application shell, which installs its writer and reader:
    // the writer stores the project (true when written); the reader reads a project from the
    // file for the document (the caller owns it) and throws the file's exception on bad data.
    // Unset, Copy, Paste and Insert do nothing.
    using ProjectFileWriter = bool (*)(CProject& project, std::vector<BYTE>& out);
    using ProjectFileReader = CProject* (*)(CFile& file, CDocument* document);
    static ProjectFileWriter s_pWriteProjectFile;
    static ProjectFileReader s_pReadProjectFile;
    // Asks the groups of project properties to merge (CProject::MergeGroup bits); false when
    // cancelled. Unset, nothing is merged.
    static bool (*s_pAskMergeGroups)(int& groups);
    // Asks the path of the project file to insert; false when cancelled. Unset, the
    // application's open dialog asks (titled "Insert").
    static bool (*s_pAskInsertPath)(CString& path);
    void OnEditDelete();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnMergeProjectProperties();
    void OnFileInsert();
    void OnUpdateDeleteCut(CCmdUI* cmdUI);
    void OnUpdateCopy(CCmdUI* cmdUI);
    // Lists in the borrowing project what a copy of the selection takes: an accessory's host and
    // its containers, a connector whose ends come along, a room's walls, the annotations of the
    // connectors and floor-plan objects, and the containment records between them.
    void CollectCopy(CProject& copy);
    // The scale of the clipboard picture for a drawing of the extent (inches): the drawing fits
    // 16-bit coordinates with a tenth to spare, never above 1; 1 for a drawing without extent.
    static double ClipboardPictureScale(const CSizeD& extent, double pixelsPerInch);
    // The SVG picture of the selection; empty when its display bounds are empty.
    CString DrawClipboardPicture();
    // Moves the objects of a project read from the clipboard or a file into the view's project,
    // in one undo step, and lets them follow the mouse until they are placed.
    void InsertProject(CProject& source);
    void MergeProjectProperties(CProject& source);

protected:
    std::unique_ptr<CProject> ReadClipboardProject();
    std::unique_ptr<CProject> ReadProjectFrom(CFile& file);

public:
    // Floor Plan Scaling (35150-35199).
    void OnUpdateFloorPlanScaling(CCmdUI* cmdUI);
    // Paste (57637) and Merge Project Properties... (32964): the clipboard holds a project, and
    // the view has the command.
    void OnUpdatePaste(CCmdUI* cmdUI);
    // Whether the view's command routing has a handler for the command.
    bool HasCommandHandler(UINT id);
    // The status-bar panes: the recalculation indicator (32771) and the load totals (32773).
    void OnUpdateStatusPanes(CCmdUI* cmdUI);

    // ---- Insert commands and view tools (CQuorvexViewInsert.cpp, CQuorvexViewTools.cpp)
    // How the view reaches the main frame's table of insertion drop-down buttons; the
    // application installs them (the frame belongs to the application shell). Unset, no button
    // remembers a choice or offers a menu.
    static UINT* (*s_pGetToolbarDropDownChoice)(UINT id);
    static UINT (*s_pFindToolbarDropDownMenu)(UINT id);
    // The codes of a family command; false when the project cannot be edited or the id names no
    // variant.
    bool DecodeInsertCommand(UINT id, InsertVariant& out) const;
    // Remembers the command for Repeat Previous Insertion and, under the pending insert button,
    // as that button's drop-down choice; then clears the pending button.
    void RecordInsertCommand(UINT id);
    void OnInsertFamilyCommand(UINT id);
    void OnUpdateInsertFamilyCommand(CCmdUI* cmdUI);
    // Toolbar insertion buttons and their drop-down commands (34500-34999).
    void OnInsertButton(UINT id);
    void OnRepeatInsertion();
    void OnWizardButton(UINT id);
    void OnEditSelectAll();
    void OnSelectEquipment();
    // Report Options... / Coordination File Options...: the project sheet opened on its report
    // and coordination pages, in a new undo step.
    void OnReportOptions();
    void OnFloorPlanScaling(UINT id);
    // The floor-plan scale (model length per real length) a Floor Plan Scaling command sets; 0 for
    // an id without one (35168-35199).
    static double FloorPlanScaleOf(UINT id);
    void OnColourScheme(UINT id);
    // Schematic Scaling (35100-35119): one undoable step that rescales every schematic object.
    void OnSchematicScaling(UINT id);
    // The factor a fixed Schematic Scaling command sets; 0 for Custom... (35111) and for the ids
    // that set none (35104, 35112-35119).
    static double SchematicScaleOf(UINT id);
    // Asks for the custom schematic scaling factor, starting from the present one; false when
    // the user cancels. Installed by the application with its schematic-scaling dialog; while
    // none is installed Custom... changes nothing.
    static bool (*s_pAskSchematicScale)(CProject* project, double& scale);
    void OnSchematicGrid();
    void OnManualRecalculation();
    void OnRecalculate();
    // Keeps a command enabled without doing anything.
    void OnNoAction(UINT) {}
    // Shows a menu resource (its first pop-up) at the mouse; true when it was shown, false when
    // no such menu is registered.
    virtual bool ShowMenuAtCursor(UINT menuId);
    // Constructs the family's component with the decoded codes through the builder its family
    // registered and starts placing it; true when an insertion started. A family without a
    // builder gets a message and nothing changes.
    virtual bool BeginFamilyInsertion(const InsertFamily& family, UINT id, const InsertVariant& variant);
    // Every view of the document redraws (hint 0); a view without a document redraws itself.
    void UpdateAllViewsOfDocument();
    // What a new project shape takes when the user draws it; for the life of the process.
    struct ShapeDefaults {
        double m_LineWidth = 0.01;          // in
        COLORREF m_LineColour = 0;          // black
        COLORREF m_FillColour = 0x00C0C0C0; // light grey
        bool m_bOnTop = true;
    };
    static ShapeDefaults s_ShapeDefaults;
    // Writes the shape defaults to (save) or reads them from the profile section "Project
    // Shape"; a value absent or empty (for "Is On Top" anything but 0 or 1) keeps the current one.
    static void ExchangeShapeDefaults(bool save);
    static void ExchangeShapeDefaults(bool save, CProfileStore& profile);

    // ---- PDF page backgrounds (CQuorvexViewPdfBackground.cpp). The commands of the "PDF
    // Background" popup act on the sheet page under the last mouse point; in mode 12 a drag with
    // the left (mode 13) or middle (mode 14) button shifts that page's background.
    static constexpr int ModePdfMove = 12;
    static constexpr int ModePdfMoving = 13;
    static constexpr int ModePdfMovingMiddle = 14;
    // False off the sheet; otherwise keeps the first visible mapping of the page under the
    // point (null when the page has none) as the mapping in work, and the page, and answers true.
    bool PickPdfPage(const CPointD& point);
    // "PDF Background..." (32940): the project settings on their PDF background page.
    void OnPdfBackgroundProperties();
    void OnPdfBackgroundInsert();
    void OnPdfBackgroundDelete();
    void OnPdfBackgroundMove();
    void OnPdfBackgroundScalingDialog();
    void OnPdfBackgroundRotateLeft();
    void OnPdfBackgroundRotateRight();
    // Turns the background of the page under the mouse by quarter turns clockwise, one step.
    void RotatePdfBackground(int quarterTurns);
    // Middle button (client point): pans (mode 7), or in mode 12 drags the background (mode 14);
    // the release returns to the mode before.
    void OnMButtonDown(UINT flags, CPoint point);
    void OnMButtonUp(UINT flags, CPoint point);
    // Asks the scale of a PDF background, showing the present one; true with the value entered
    // when the user chose OK. The dialog belongs to the application shell, which installs it;
    // unset, nothing is asked and nothing changes.
    static bool (*s_pAskPdfBackgroundScale)(CProject* project, double& scale);
    int m_nPdfPageColumn = 0; // sheet page of the last pick, from 1 (0: none)
    int m_nPdfPageRow = 0;

protected:
    // The sheet page (column and row from 0) that shows the drawing point; false when none.
    bool GetPageAt(const CPointD& point, int& column, int& row) const;
    // A drag in mode 13 or 14 to the device point: the background of the page under it follows
    // the mouse. The whole drag is one undo step, recorded at its first change.
    void DragPdfBackground(CPoint device);
    // A drag of the background starts or ends; the first change after an ended drag opens a
    // step of its own.
    void BeginPdfBackgroundDrag();
    void EndPdfBackgroundDrag();
    bool m_bPdfDragRecorded = false; // the drag under way has recorded its undo step

public:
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
    // Shows the context menu (resource 20000, its first pop-up, without 32819 and 35054) at the
    // screen point, owned by the main frame (the view itself without one), which runs the
    // command chosen.
    virtual void TrackContextMenu(CPoint screenPoint);
    // Shows the first pop-up of the menu resource at the screen point, without the removed
    // commands, owned by the main frame; false when the menu is not registered.
    bool TrackViewMenu(UINT menuId, CPoint screenPoint, std::initializer_list<UINT> removed);
    // Lets the user pick one of several object types to edit ("Select Type"); the entry's index
    // or -1 when cancelled.
    virtual int ChooseObjectType(const CSelectProjectDispObjInfoArray& entries);
    // The project's heating and cooling load totals (btu/h) from its load engine; false while
    // the load engines are not built, and the pane then shows no totals.
    virtual bool GetLoadTotals(double& heating, double& cooling) const;
    // The paths of the project's coordination files that exist, one per output kind that has
    // one. The project's output file names come with the report writers; until then there are
    // none.
    virtual void GetCoordinationFiles(CStringArray& out) const;
    // Opens the property sheet of a new free annotation; true when the user confirmed.
    virtual bool EditNewAnnotation(CAnnotation* annotation);
    // Runs the connector annotation dialog for the connector's class (classTag): the user picks
    // items (chosen, in list order) and edits the two process-wide settings. IDOK, 5768 for
    // "Delete annotations", IDCANCEL. The dialog belongs to the application, which installs it
    // (s_pRunConnectorAnnotationDialog); without it the answer is IDCANCEL.
    virtual int RunConnectorAnnotationDialog(CEquipment* connector, CMyArray<WORD, WORD>& chosen);

public:
    // ---- The connector annotation dialog, installed by the application (the dialogs live
    // above the view). Unset, no dialog opens.
    static int (*s_pRunConnectorAnnotationDialog)(CEquipment* connector, CMyArray<WORD, WORD>& chosen);

protected:
    // A mouse message unpacked for its handler: the keys and buttons, and the client point.
    template <void (CQuorvexView::*Handler)(UINT, CPoint)>
    LRESULT OnMouseMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonUpMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnViewKeyDownMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursorMsg(WPARAM wParam, LPARAM lParam);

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
