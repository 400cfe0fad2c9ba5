// The base of every run between two component ports: hydronic, steam, domestic and
// drain-waste-vent pipes, ducts and control wiring. A connector is equipment (tag, cost lines,
// notes, schedule flags) that holds its two ends (a component and one of its ports, or nothing
// for a free end), its route (a polyline from the start end to the finish end), the user's flow
// direction and the one the network solve found for each design season, and how it is drawn.
//
// The concrete classes choose their medium, colour, line style and tee, and set their own class
// tag. A plain CConnector exists only as the copy that a controls viewport shows of another
// connector: it is linked to that connector and answers most questions through it.
//
// The connector owns its route, its render data, its wire indicators, its callouts, its end labels
// and their lists. It does not own its end components or the linked connector.
//
// Flow-direction codes (m_FlowDirection, one byte per season 0 heating, 1 cooling): 0 Automatic,
// 1 start to finish, 2 finish to start, 3 Dual, 4 None. m_ComputedFlow uses the same codes with 0
// unknown and 5 conflicting.
#pragma once

#include "model/CConnectorArrowRenderData.h"
#include "model/CEquipment.h"
#include "model/CMyArray.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CAnnotationConnector;
class CAnnotation;
class CAnnotationText;
class CArchive;
class CComponent;
class CQuorvexFile;
class CSelectProjectDispObjInfoArray;

// Flow-direction codes of a connector.
namespace FlowDirection {
constexpr BYTE Automatic = 0; // of the user's setting; "unknown" of the network solve
constexpr BYTE StartToEnd = 1;
constexpr BYTE EndToStart = 2;
constexpr BYTE Dual = 3;
constexpr BYTE None = 4;
constexpr BYTE Conflicting = 5; // network solve only: the two ends disagree
} // namespace FlowDirection

// One drawn line of a connector. Rebuilt at every draw, never saved.
class CConnectorRenderData {
public:
    CConnectorRenderData() = default;
    CConnectorRenderData(CPointD from, CPointD to) : m_From(from), m_To(to) {}
    CConnectorRenderData(CPointD from, double x2, double y2) : m_From(from), m_To(x2, y2) {}
    CConnectorRenderData(double x1, double y1, CPointD to) : m_From(x1, y1), m_To(to) {}
    CConnectorRenderData(double x1, double y1, double x2, double y2) : m_From(x1, y1), m_To(x2, y2) {}

    CPointD m_From{0.0, 0.0}; // drawing units
    CPointD m_To{0.0, 0.0};   // drawing units
    BYTE m_Riser = 0;         // 1: the line is a floor-plan riser
};

// The marks that show how many wires a wiring connector carries. Rebuilt at every draw, never
// saved.
class CConnectorMultipleWiresIndicatorRenderData {
public:
    bool m_bValid = false;
    CPointDArray m_TickLines; // drawing units: consecutive pairs of points are line segments
};

class CConnectorRenderDataArray : public CMyArray<CConnectorRenderData, const CConnectorRenderData&> {};
class CConnectorArrowRenderDataArray : public CMyArray<CConnectorArrowRenderData, const CConnectorArrowRenderData&> {};
class CConnectorMultipleWiresIndicatorArray : public CMyPtrArray<CConnectorMultipleWiresIndicatorRenderData> {};

class CConnector : public CEquipment {
    DECLARE_DYNAMIC(CConnector)

public:
    // The equipment part for the project, no ends, no route, tag 0x210 and the defaults below.
    explicit CConnector(CProject* project);
    // A route begun at a port of component: the start end is (component, port), the component
    // is redrawn, and the route holds the port's position and a point 0.02 drawing units from it
    // in the port's direction (a port without a direction: toward the nearest side of the
    // component's bounds). Without a component the connector is as the project constructor
    // makes it.
    CConnector(CProject* project, CComponent* component, int port);
    // The equipment part, then CopyConnectorData.
    CConnector(const CConnector& other);
    CConnector& operator=(const CConnector&) = delete;
    // Clears the render data and callouts, deletes the end labels.
    ~CConnector() override;

    // The ends, the colour and line settings, the route, the viewport-copy flag and link, the
    // display bytes, the end-labels-only flag and both flow codes of each season. The end labels
    // are deleted and their lists emptied (they are rebuilt when drawn); render data, callouts
    // and the jog position are not copied.
    void CopyConnectorData(const CConnector& other);
    // Empties the drawn lines and arrows, deletes the wire indicators and the callouts.
    void ClearRenderData();
    // Deletes both end labels and empties both ends' lists.
    void DeleteEndLabels();

    // ---- Ends

    bool IsStartAt(const CComponent* component, int port) const
    {
        return m_pStartComponent == component && m_nStartPort == port;
    }
    bool IsEndAt(const CComponent* component, int port) const
    {
        return m_pEndComponent == component && m_nEndPort == port;
    }
    // Either end is at the port.
    bool IsAttachedTo(const CComponent* component, int port) const
    {
        return IsStartAt(component, port) || IsEndAt(component, port);
    }
    // Stores both ends; the route is left as it is.
    void SetEnds(CComponent* start, int startPort, CComponent* end, int endPort);
    // Stores one end, redraws its component, fits the route to the ports without moving
    // floor-plan hosts and, with tidy, tidies the route around that component.
    void SetStart(CComponent* component, int port, bool tidy);
    void SetEnd(CComponent* component, int port, bool tidy);
    // Moves the end that is at oldComponent (the start end first) to (newComponent, port),
    // recording undo first; nothing when neither end is at oldComponent.
    void ReattachEnd(const CComponent* oldComponent, CComponent* newComponent, int port);
    // Links the copy to the connector it mirrors and takes its single-line byte; null unlinks.
    void SetLinkedConnector(CConnector* linked);
    void MarkViewportCopy() { m_bViewportCopy = true; }
    // Both seasons take the code.
    void SetFlowDirection(BYTE code);
    // Combines the codes that the network solve found at the start end and the finish end into
    // the season's computed flow; codes outside 0-4 leave it unchanged. Redraws in every case.
    void SetComputedFlow(int season, int startCode, int endCode);
    // A season's flow direction returns to Automatic when the port at the start end, or else
    // the one at the finish end, has a flow role in that season.
    void ResetFlowDirectionAtFixedPorts();
    // The start component is a floor-plan instance and the finish end is free or one too.
    bool IsFloorPlanConnector() const;
    // The connector is the one being drawn in the active schematic view.
    bool IsBeingEdited() const;

    // ---- Route operations. Defined with the connector routes.

    // Moves both ends to their ports' positions and turns a two-point route between unaligned
    // ports into an L or Z route; moveHosts lets floor-plan details follow the route.
    void FitToPorts(bool moveHosts);
    // Stubs at ports, short-jog removal and free-end trimming; moved is the component that
    // moved, or null.
    void TidyRoute(CComponent* moved);

    // Segments: segment k (1 .. n-1) runs from point k-1 to point k. Lengths that follow the
    // drawing: E = 0.125 x the schematic scale (1.0 x the floor-plan scale for a floor-plan
    // connector), the stub TidyRoute adds, the shortest jog it keeps and the near-point
    // tolerance. A riser is a segment of a floor-plan connector whose two points lie on
    // different floors; editing keeps its height at its floor change x the floor spacing.

    // Drawing units: E.
    double GetRouteTolerance() const;
    // Whether segment k runs vertically. A zero-length segment takes the opposite orientation of
    // the nearest earlier segment that has a length, one flip per step (searching on from the
    // first segment when none has); a route of at most two points from an attached start
    // follows the start port's direction. A route of fewer than two points answers true.
    bool IsSegmentVertical(int k) const;
    // Moves the first or the last point to the point, keeping the end segment's orientation
    // (and a riser's height); an end may not land on the other end, so it is nudged by 0.001.
    void MoveStartTo(const CPointD& point);
    void MoveEndTo(const CPointD& point);
    // The end is free, or is an automatic tee that no other connector at the tee holds through a
    // riser next to the tee: the end may move with the route.
    bool StartEndFollows() const;
    bool EndEndFollows() const;
    // An automatic tee at that end moves onto the route's end point (its move recorded for
    // undo); true when it moved.
    bool MoveStartComponentToRoute();
    bool MoveEndComponentToRoute();
    // The floor-plan detail at that end (the end component, or the detail it is placed in) moves
    // the end's connection onto the route's end point (its state recorded for undo); true when
    // it moved.
    bool MoveStartHostToRoute();
    bool MoveEndHostToRoute();
    // While the user draws: the point is appended unless it lies within E of the second-to-last
    // point (after a riser at the same level as its top), then the end moves to it.
    void AddPoint(const CPointD& point);
    // Inserts a point at index 0 .. n; another index throws the invalid-argument exception.
    void InsertPoint(int index, const CPointD& point);
    // The port's position becomes a new first point (start end at the port) or last point
    // (finish end at the port).
    void ExtendToPort(const CComponent* component, int port);
    // Removes the first point when the start end is at the port, else the last point.
    void RemoveEndPoint(const CComponent* component, int port);
    // For a split at an inserted component: the route keeps segments k .. n-1 (TrimStartTo) or
    // 1 .. k (TrimEndFrom), and gains a stub of 0.01 leaving the cut end in the direction of the
    // inserted component's port (PortDirection); a direction across the segment adds none. A k
    // outside 1 .. n-1 throws the invalid-argument exception.
    void TrimStartTo(int k, BYTE portDirection);
    void TrimEndFrom(int k, BYTE portDirection);
    // Multiplies every x by sx and every y by sy; the end labels and callouts of a schematic
    // connector move likewise and measure their texts again.
    void Rescale(double sx, double sy);
    // Records undo, then turns or mirrors the route by orientation operation 1-7 inside the box,
    // and with it the annotations the project attaches to the connector.
    void ChangeOrientation(BYTE operation, const CRectD& box);
    // Runs the route the other way: the points in reverse order, the ends exchanged, and the
    // user's and the computed flow directions 1 and 2 exchanged in both seasons.
    void Reverse();
    // The annotations the project attaches to the connector take their places on the route again.
    void RefreshAnnotations();

    // ---- Route queries. None fails on a route of one point; an empty route answers (0, 0).

    // A negative index counts from the end (below the first point gives the first point); an
    // index past the end gives the last point.
    CPointD GetPoint(int index) const;
    // An index outside the route gives the last point's value.
    double GetX(int index) const;
    double GetY(int index) const;
    // The midpoint of points index and index + 1; an index outside 0 .. n-2 takes n-2.
    CPointD GetSegmentMidpoint(int index) const;
    // Point 1 when the start end is at the port, else point n-2.
    CPointD GetPointNextToEnd(const CComponent* component, int port) const;
    // The first point at the start component, the last at the finish component, else (0, 0).
    CPointD GetEndPointAt(const CComponent* component) const;
    // PortDirection a component at point k would need for segment k to enter it; k below 0 or
    // past the end takes the last point. No segment ends at point 0, so k = 0 (and a route of
    // fewer than two points) answers PortDirection::None.
    BYTE GetEntryDirection(int k) const;
    // PortDirection in which the route leaves the end at the port; None when neither end is
    // there or the route has fewer than two points.
    BYTE GetEndDirection(const CComponent* component, int port) const;
    // The vertical segments are longer in sum than the horizontal ones.
    bool IsMostlyVertical() const;
    // The far end lies at least 0.001 higher (smaller y) / lower than the end at the port; false
    // when no end is at the port.
    bool RisesFrom(const CComponent* component, int port) const;
    bool FallsFrom(const CComponent* component, int port) const;
    // The two ends lie within 0.001 of one level.
    bool IsLevel() const;
    // Floor index of q less that of p for a floor-plan connector; 0 otherwise.
    int GetFloorChange(const CPointD& p, const CPointD& q) const;
    // The segment after point i (0 <= i < n-1) is a riser; IsRiserBefore: the one before it.
    bool IsRiserSegment(int i) const;
    bool IsRiserBefore(int i) const { return IsRiserSegment(i - 1); }
    // The route's first segment (component at the start) or last segment (at the finish) is a
    // riser.
    bool HasRiserAtEnd(const CComponent* component) const;

    // ---- Lengths. Defined with the connector merging.

    // Length units: the sum of GetSegmentLengths.
    double GetLength() const;
    // The number of points 1 .. n-2 at which the route turns.
    int GetBendCount() const;

    // ---- Drawing. Defined with the connector drawing.

    // Drawing units: w0, half the distance between the two outlines of a double-line connector
    // and the unit of its gaps and marks: 0.02 x the schematic scale, or 1.0 x the floor-plan
    // scale for a floor-plan connector.
    double GetHalfWidth() const;
    // Drawing units: L = 4 x w0, the gap on either side of a crossing in this connector's line,
    // and the least distance from the ends of a crossed segment at which this connector's
    // segments make a gap in it.
    double GetCrossingGap() const { return 4.0 * GetHalfWidth(); }
    // The route with a point inserted at every crossing the project reports on each segment that
    // is not a riser, in order from the segment's start.
    void GetRouteWithCrossings(CPointDArray& out) const;
    // Rebuilds the drawn lines (broken where other connectors cross), the flow arrows, the
    // multiple-wires marks and the automatic callouts from the route.
    void BuildRenderData();
    // The colour and the pen style code the line is drawn with, from the last connector of the
    // link chain: its own settings, then the flow states, then its class's.
    COLORREF GetDisplayColour() const;
    int GetEffectiveLineStyle(bool printing) const;
    // The 1-based number of the first segment whose rectangle, widened across the segment,
    // overlaps r; 0 when none. HitSegmentAt asks for the 0.01 x 0.01 square at the point.
    int HitSegment(const CRectD& r) const;
    int HitSegmentAt(const CPointD& point) const;
    // The 0.01 x 0.01 square at the point overlaps the route's last point widened by the line
    // extent and L.
    bool IsNearEndPoint(const CPointD& point) const;
    // Makes, keeps or deletes the label at each end of a connector drawn as end labels only;
    // any other connector, or one with a free end, has none.
    void UpdateEndLabels();
    // Rebuilds the texts of the end labels and the callouts from their items.
    void UpdateLabels();
    // Measures the texts of the end labels and the callouts again.
    void RecalcLabelExtents();

    // ---- Display-object and equipment operations this class answers. "Forwards" means that a
    // linked copy answers with the linked connector's answer. The linked connector is the
    // forward target: CEquipment forwards the naming and selection-list questions and lists
    // only the linked connector in schedules.

    using CEquipment::Serialize;
    // Writes version 5. Reads versions 0-5 (see the definition for what each stored).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // Stores the project and hands it to the end labels and callouts.
    void SetProject(CProject* project) override;
    // Grips. Defined with the connector routes.
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    COLORREF GetHandleColour(int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    int MoveHandle(int grip, const CPointD& to) override;
    // The bounding rectangle of the route points.
    void GetBounds(CRectD& out) const override;
    // Defined with the connector drawing.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    void Draw(CMyDC& dc) override;
    void DrawHighlight(CMyDC& dc) override;
    // Defined with the connector routes.
    void MoveBy(const CPointD& delta) override;
    void ScaleAbout(const CPointD& origin, const double& factor) override;
    // Defined with the connector drawing.
    bool IntersectsRect(const CRectD& r) const override;
    // Nothing while redraws are suppressed; else redraws the annotations the project attaches
    // to the connector, the end labels, the callouts and then the connector itself.
    void Invalidate() override;
    // Records the present state (a clone) with the project's undo list.
    void RecordUndo() override;
    // Items 614-617 are the end-label texts; the others are the equipment's.
    void FormatAnnotationItem(WORD item, CAnnotation* text) override;

    // ---- Virtual operations added by connectors, in contract order. Code that holds a
    // CEquipment* or CProjectDispObj* calls them only after testing that it is a connector.

    // A new copy of the concrete class; the caller owns it.
    virtual CConnector* Clone() const;
    // The equipment assignment, then CopyConnectorData; nothing for null or itself.
    virtual void CopyFrom(const CConnector* other);
    // A new tee component of the connector's kind; the caller owns it. Forwards; base null.
    virtual CComponent* CreateTee();
    // ConnectionType code of what the connector carries. Forwards; base unknown (254).
    virtual BYTE GetMedium() const;
    // The service code of a steam pipe (1, 2 and 3 carry steam); base 0.
    virtual BYTE GetSteamServiceCode() const;
    // The open-branch mark of a hydronic pipe (a branch of a circuit that does not return to
    // where it starts); the base keeps none.
    virtual void SetOpenBranch(bool open);
    // Number of wires. Base 0.
    virtual int GetWireCount() const;
    // Places the automatic callouts. Base: nothing.
    virtual void UpdateCallouts();
    // A path request at the end of the connector at (component, port) (code: request kind << 16
    // | season); the status byte. Base 1: answered, nothing added.
    virtual BYTE AnswerPathRequest(void* result, int requestCode, CComponent* component, int port);
    // The pipe kind code that the network's piping tests read (a hydronic pipe's material code);
    // base 0.
    virtual BYTE GetPipeKindCode() const;
    // The pipe's own calculation of a value at its end at (component, port) from one argument,
    // for the requests that combine the adjacent pipes' answers (code: request kind << 16 |
    // season): value and a second value for that end; the status byte. Base 1: no answer.
    virtual BYTE CalculatePipeValue(int requestCode, const CComponent* component, int port, double argument,
                                    double& value, double& second) const;
    // The class colour. Forwards; base 0 (black).
    virtual COLORREF GetDrawColour() const;
    // Pen style code of the drawing pen. Forwards; base 0 (solid).
    virtual int GetLineStyle(bool printing) const;
    // Drawing units. Forwards; base 1.0 x floor-plan scale x object scale for a floor-plan
    // connector, else 0.01.
    virtual double GetLineWidth() const;
    // Drawing units. Base 0.
    virtual double GetCalloutHeight() const;
    // Joins other into this connector at the ends where both touch between, then has the
    // project remove other; answers the result of that removal. Defined with the connector
    // merging.
    virtual bool MergeWith(CConnector* other, CComponent* between);
    // The new second connector when the class splits at an inserted component; the caller owns
    // it. Base null (no split).
    virtual CConnector* SplitAtComponent(int segment, CComponent* inserted, int portIn, int portOut);
    // Marks the project modified, then redraws.
    virtual void MarkChanged();
    // Appends one length per segment (length units). Defined with the connector merging.
    virtual void GetSegmentLengths(CMyArray<double, double>& out) const;
    // A pipe bought in stock lengths answers its material code and nominal size (in) and keeps
    // the joint count (couplings) that the project's joint passes give it; any other connector
    // answers false, keeps no count and answers 0.
    virtual bool GetStockLengthKey(BYTE& material, double& size) const;
    virtual int GetJointCount() const;
    virtual void SetJointCount(int count);
    // Whether the equipment part or a connector field the user or the viewport changes differs:
    // ends, colour settings, viewport flag and link, flow directions, route (points exactly).
    virtual bool IsDifferent(const CConnector& other) const;

    // The fields from here to the callouts are what taking a connector out of a project reads:
    // kept together, so that a large project's removals load few lines of each connector.
    CComponent* m_pStartComponent = nullptr;       // component at the first route point; null: free end
    CComponent* m_pEndComponent = nullptr;         // component at the last route point; null: free end
    int m_nStartPort = -1;                         // port index at the start component; -1 none
    int m_nEndPort = -1;                           // port index at the finish component; -1 none
    CConnector* m_pLinkedConnector = nullptr;      // the connector this copy mirrors; not owned
    CAnnotationConnector* m_pEndLabel[2] = {nullptr, nullptr}; // owned: labels at the start and the finish end
    CAnnotationConnectorArray m_Callouts;                   // owned; automatic callouts
    bool m_bCustomColour = false;                  // draw in m_CustomColour
    COLORREF m_CustomColour = 0;                   // the user's colour
    bool m_bSolidLine = false;                     // always draw solid, whatever the flow state
    BYTE m_FlowDirection[2] = {0, 0};              // flow-direction code per season: the user's setting
    CPointDArray m_Route;                          // drawing units: route vertices, start end first
    bool m_bViewportCopy = false;                  // the copy a controls viewport shows
    BYTE m_ComputedFlow[2] = {0, 0};               // flow-direction code per season: the network solve's; not stored
    BYTE m_bSingleLine = 1;                        // drawn as one line (0: two outlines, as ducts)
    BYTE m_bPlainColour = 0;                       // 1: always the class colour; 0: flow states tint it
    BYTE m_bFixedLineStyle = 0;                    // 1: the computed flow does not change the line style
    BYTE m_bFlowArrows = 1;                        // flow arrows and automatic callouts are built when drawn
    BYTE m_bWireIndicators = 0;                    // wire-count marks are built when drawn
    CConnectorRenderDataArray m_RenderSegments;    // drawn lines; rebuilt at every draw
    CConnectorArrowRenderDataArray m_RenderArrows; // flow arrows; rebuilt at every draw
    CConnectorMultipleWiresIndicatorArray m_WireIndicators; // owned; rebuilt at every draw
    int m_nJogPosition = 0;        // jog of an automatic Z route: 0 midway, 1 near the start, 2 near the finish
    bool m_bEndLabelsOnly = false; // drawn as a label at each end instead of a line
    CComponentArray m_EndLabelComponents[2];                   // per end: the components its label names; not owned
    CMyArray<int, int> m_EndLabelPorts[2];                     // per end: their port indexes

protected:
    // The linked connector.
    CEquipment* GetForwardTarget() const override;
    // The line of an end-label item 614-617. Defined with the connector drawing.
    void FormatEndLabelItem(WORD item, CAnnotation* text);

private:
    // Tells the project, after the change, that the ends or the link changed.
    void NoteEndsChanged();
};

// The name of a flow-direction code as the flow-direction lists show it: "Automatic", "Dual",
// "None"; for 1 and 2 the direction the route runs in from the flow's start to its end ("Flow
// Left to Right", "Flow Right to Left", "Flow Top to Bottom", "Flow Bottom to Top"); empty for
// other codes.
void GetFlowDirectionName(BYTE code, const CConnector& connector, CString& out);
