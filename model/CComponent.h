// The base of every symbol component of the schematic and the floor plan: an item of equipment
// with a position, a size, an orientation, a symbol taken from the equipment data file, and
// ports at which connectors attach. A component may be an attached accessory of another
// component, its host: then it takes over the host's ports and answers most questions through
// the host.
//
// Two port lists: the first holds the process ports (water, air, steam ...) that the class
// builds, addressed by index 0..n-1; the second holds the control-wiring ports built from the
// control points, addressed by index i | 0x80000000.
//
// Nothing derived is stored or copied: the drawing primitives, the active ports and the
// annotations are made anew from the symbol whenever the component is rebuilt, and every
// operation that reads them rebuilds first when the rebuild-needed flag is set. Construction,
// copying, loading and every change of what the symbol depends on set the flag.
//
// The component owns its drawing primitives and its annotations and deletes them.
#pragma once

#include "model/CConnectPoint.h"
#include "model/CEquipment.h"
#include "model/CMyArray.h"
#include "model/CSharedDispObjArray.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CComponentMaster;
class CConnector;
class CControlPoint;
class CManufacturerPreferredArray;
class CObArray;
class CQuorvexDataFile;
class CQuorvexFile;
class CSelectProjectDispObjInfoArray;
class CVoltPhase;

// Configuration codes of attached accessories (the accessory's kind).
namespace AccessoryKind {
constexpr BYTE IntegralController = 12;
} // namespace AccessoryKind

// The equipment data file that components take their symbols from. The application sets it once
// the file has loaded at start-up and clears it before deleting the file at exit; it is only read
// in between. Without one, no symbol of the file is found.
void SetEquipmentDataFile(const CQuorvexDataFile* file);
const CQuorvexDataFile* GetEquipmentDataFile();

// Whether the component is a tee: a three-port junction of a connector network (CTee or a class
// derived from it, which answer IsTee).
bool IsTeeComponent(const CComponent* component);

// A colour-code lookup that answers this draws nothing: the primitive is skipped.
constexpr COLORREF NoDrawColour = static_cast<COLORREF>(-1);

// Colours of the air streams (1 outside ... 7-9 transfer; 0 and others black). With alternative,
// relief air is the darker 0x00AAAA.
COLORREF GetAirStreamColour(BYTE airStream, bool alternative);
// Colours of the circuit usages (0 none ... 11 flash delivery; others black).
COLORREF GetUsageColour(BYTE usage);
// Colours of the domestic water services (1 cold, 2 hot, 3 return; others black).
COLORREF GetDomesticServiceColour(BYTE service);
// Colours of the drain-waste-vent services (drainage green, vents purple; others black).
COLORREF GetDWVServiceColour(BYTE service);

// What decides an air device's colour under colour code 3.
enum class AirStreamColourBy : BYTE {
    None,      // not an air device: green
    AirStream, // an air-stream code: dampers, fans, airflow control valves, diffusers, registers, grilles
    HoodKind,  // the kind byte of a hood, louvre or areaway
    StackKind, // the kind byte of a stack
};

// The pairs of circuit usages that colour codes show, each answered by the class that has it.
// The first code of each group shows the pair, the next two its first and its second usage.
enum class ColourUsagePair : BYTE {
    Coil,              // codes 4-6: a coil's circuit 1 and circuit 2
    FanCoilFirstCoil,  // codes 7-9: the first coil of a fan coil or fan-coil group
    FanCoilSecondCoil, // codes 10-12: its second coil
    HeatPump,          // codes 14-16: a fluid-to-air heat pump or its group
    ImposedLoad,       // codes 20-22
    FanCoilSupply,     // codes 44-46: the supply of a fan coil or fan-coil group
    BeamCoil,          // codes 47-49: an active chilled beam's coil
    BeamSecondCircuit, // codes 50-52
    BeamThirdCircuit,  // codes 53-55
};

// How a component answers for one of those pairs.
enum class ColourUsageAnswer : BYTE {
    NotOfClass, // the component has no such pair: the codes take the palette's colours
    Missing,    // a unit without that coil or circuit: the codes draw nothing
    Present,    // the two usage bytes are given
};

// What the project's ventilation calculation reports for a space of a multiple-zone ASHRAE 62
// system, as colour code 61 shows it.
enum class VentilationReport : BYTE {
    None,
    NeedsMoreAirflow, // in either season
    CriticalSpace,    // the space governs its system in either season
};

// The components that the find-unconnected-components tool shows (not owned). A component in
// it draws its ports without a connector in orange at twice the width. The tool fills and
// empties it on the user-interface thread.
CComponentArray& GetUnconnectedHighlightList();

class CComponent : public CEquipment {
    DECLARE_DYNAMIC(CComponent)

public:
    // The equipment part for the project, every list empty, tag 0x1000. The floor-plan and
    // top-view bytes follow the project's insertion settings; without a project they are clear.
    explicit CComponent(CProject* project);
    // The same, attached to host as an accessory of the given kind (its configuration).
    CComponent(CProject* project, CComponent* host, BYTE kind);
    // The equipment part, then the component part (CopyComponent); the symbol is not copied.
    CComponent(const CComponent& other);
    // The equipment assignment, a redraw of the old drawing, then the component part.
    CComponent& operator=(const CComponent& other);
    // Deletes the drawing primitives and the annotations.
    ~CComponent() override;

    // Position, size factors, the seven option bytes, host, hidden items, both port lists,
    // position pending and extent. The primitives, active ports and annotations are not
    // copied: the next rebuild, which this asks for, makes them.
    void CopyComponent(const CComponent& other);
    // The equipment parts differ, or the position, a size factor, an option byte, the host, the
    // own-hidden-items flag or the hidden-items list differs.
    bool Differs(const CComponent& other) const;

    // ---- Ports

    // The port an index addresses: i >= 0 the first list, i | 0x80000000 the second; null for
    // an index outside both lists.
    CConnectPoint* GetConnectPoint(int index);
    const CConnectPoint* GetConnectPoint(int index) const;
    // Builds the second list: two network ports with an integral controller, else one port per
    // control point, in the order of the points.
    void BuildControlPorts();
    // Names every port below GetConnectPointCount: through the host (its name and kind copied)
    // when attached, else by the component's own GetConnectPointName.
    void RefreshPortNames();
    // Rebuilds when needed; whether the index is one of the ports the symbol shows.
    bool HasActivePort(int index);
    // Drawing units: where a connector meets the port (the position when the port does not
    // exist). Defined with the placement operations.
    CPointD GetPortPosition(int port) const;
    // PortDirection code of the port; 0 for a missing port. Defined with the port queries.
    BYTE GetPortDirection(int port) const;

    // ---- Port queries, network walks and connection ends (CComponentPorts.cpp). A missing
    // port answers 0, null, false or the value named; setters do nothing for it. Operations that
    // read the active ports rebuild first. Port flow roles here are the bytes the port records
    // store.

    double GetPortStubLength(int port) const; // drawing units; 0
    BYTE GetPortCircuit(int port) const;      // 0
    BYTE GetPortType(int port) const;         // ConnectionType code; Unknown
    CPointD GetPortOffset(int port) const;    // drawing units from the position; (0, 0)
    // Only a component without a symbol (GetMasterId(this) is MasterId::NoSymbol) stores the
    // direction, and answers true; any other answers false.
    bool SetPortDirection(int port, BYTE direction);
    void SetConnectPointFlowRole(int port, BYTE role);

    // The n-th port (n = 0 the first) whose circuit, connection type and flow role all equal the
    // arguments, counting the first list in index order, then the second; -1 when there are not
    // that many.
    int FindPort(BYTE circuit, BYTE type, BYTE role, int n) const;
    // The port that the point hits: the nearest by Manhattan distance, strictly within 0.1, to
    // the stub of a first-list port or to the point of a second-list port; a later port wins
    // only when strictly nearer. type -2 accepts every connection type. A port with a connector
    // is skipped unless includeConnected or it carries signal wiring; a component with a symbol
    // offers only its active ports. -1 when none.
    int FindNearestPort(const CPointD& point, int type, bool includeConnected) const;
    // Ports of both lists with the connection type and flow role 0.
    int CountPortsWithoutRole(BYTE type) const;
    // The one port with the connection type among the active first-list ports and every
    // second-list port; -1 when there is none or more than one.
    int FindOnlyPortOfType(BYTE type) const;
    // Visits the active ports in order: one of the type fills first (role1) or second (role2),
    // each only once; true when both were found. Both start at -1.
    bool FindActivePortPair(BYTE type, BYTE role1, BYTE role2, int& first, int& second) const;
    bool HasActivePorts() const;
    // At least one active port has a connector / has none.
    bool IsConnected() const;
    bool HasUnconnectedActivePort() const;
    // A component without a symbol (an automatic tee or point) held in place by a riser: the
    // one connector at one of its ports, other than except, has a riser segment at it. False for
    // a component with a symbol.
    bool IsHeldByRiser(const CConnector* except) const;
    // IsHydronicLoadAt in the heating or the cooling season.
    bool IsHydronicLoadInAnySeason(int port) const;

    // Walks over the project's connection table from the port in the season's flow direction.
    // Each empties its outputs first and fills them with the component-side node handles of the
    // components it collects; nothing is found without a project or when the port has no single
    // record.
    // The hydronic loads (loads) or sources reached before a component of the other kind;
    // heatingAndCooling tells whether one collected serves both. firstOnly ends at the first.
    bool FindHydronicLoadsOrSources(bool firstOnly, int season, bool loads, int port, CMyArray<int, int>& found,
                                    bool& heatingAndCooling) const;
    // Steam loads, sources and other ends, not walking past any of them nor past a component
    // closed to the path; others stays empty when a load or a source was found.
    void FindSteamEnds(int season, int port, CMyArray<int, int>& loads, CMyArray<int, int>& sources,
                       CMyArray<int, int>& others) const;
    // The drain-waste-vent ends by the class each answers: sanitary drainage, building drain or
    // sewer, vent. Tees are passed without a question; teeOption is the tee mode of every step.
    void ClassifyDrainageNetwork(int season, int port, CMyArray<int, int>& drainage, CMyArray<int, int>& buildingDrains,
                                 CMyArray<int, int>& vents, int teeOption) const;
    // The domestic hot (hot) or cold water uses (uses) or sources reached before any other kind
    // of domestic end. firstOnly ends at the first.
    bool FindDomesticWaterEnds(bool firstOnly, int season, bool uses, bool hot, int port,
                               CMyArray<int, int>& found) const;
    // a and b have the same size and every node of a designates an object that a node of b
    // designates.
    bool HaveSameComponents(const CMyArray<int, int>& a, const CMyArray<int, int>& b) const;
    // Neither is empty and every node of a designates an object that a node of b designates.
    bool AreComponentsWithin(const CMyArray<int, int>& a, const CMyArray<int, int>& b) const;

    // Rejoining the connectors at the ports (before the component is removed). Each records the
    // undo of a connector before changing it; the project rebuilds its network afterwards.
    // a's MergeWith(b, this) and its answer; false when a and b are the same.
    bool MergeTwoConnectors(CConnector* a, CConnector* b);
    // A new tee of c0's kind where the three ends meet, c0, c1, c2 moved to its ports 0, 1, 2.
    void JoinWithTee(CConnector* c0, CConnector* c1, CConnector* c2);
    // Two new tees of c0's kind joined by a copy of c0: c0 and c1 moved to the first tee's ports
    // 1 and 2, c2 and c3 to the second's.
    void JoinWithCross(CConnector* c0, CConnector* c1, CConnector* c2, CConnector* c3);
    // The shared body of AlignWithFlow of strainers and two-way valves: gives the inlet role 1
    // and the outlet role 2 and, unless the connectors show the flow entering at the inlet and
    // leaving at the outlet, exchanges the connectors when the two ports lie on one horizontal or
    // vertical line. False, and nothing changed, when the roles were already so.
    bool AlignPortsWithFlow(int inlet, int outlet);
    // Pairs this component's active ports with other's of the same connection type and flow role
    // for "Swap Two Components": mine[k] with theirs[k]. False when a port finds no partner or
    // the components have different numbers of active ports.
    bool MatchPortsForSwap(const CComponent* other, CMyArray<int, int>& mine, CMyArray<int, int>& theirs) const;

    // ---- Symbol

    // Rebuilds the primitives, extent, active ports and annotations from the symbol master when
    // the rebuild-needed flag is set or force is true. With moveConnectors the connectors at the
    // rebuilt ports follow them. Not re-entered while a rebuild is running.
    void RebuildFromMaster(bool force, bool moveConnectors);
    // Deletes the drawing primitives and the annotations and empties the active-port list.
    void ClearSymbol();
    void SetFloorPlan(bool floorPlan);
    void SetConfiguration(BYTE configuration);
    // Changes only the byte; a redraw is the caller's.
    void SetTopView(bool topView) { m_bTopView = topView; }

    // ---- Hosts

    // Stores the host; a host's port lists replace the component's own. Null only clears the
    // host. A host that is the component itself, is attached to it somewhere up its chain, or
    // whose chain of hosts never ends leaves the component free: attached components answer
    // through their hosts, and a ring would answer forever.
    void AttachToHost(CComponent* host);
    // The attach of a component read with its project's lists: the host was read before it, and
    // no object can name this one yet, so only the component itself could close a ring. Chains
    // are checked once after the lists are read (CProject::LimitLoadedChains).
    void AttachToLoadedHost(CComponent* host);
    // The end of the chain of hosts: the component itself when it is free. Should the chain
    // close a ring, the walk stops at the last component before one would come round again.
    CComponent* GetOutermostHost();
    const CComponent* GetOutermostHost() const;
    // Sets the shares-host-ports byte; with a host, its port lists replace the component's own.
    void ShareHostPorts();
    // Marks the component as the copy of its host shown in a controls viewport, sharing its ports.
    void MakeViewportCopy();
    // Switches the "Has integral controller" option. Switching it on first removes the connectors
    // at the control ports as they stand (of the component and of every component attached to
    // it), since two network ports take their place; switching it off removes the kind-12
    // accessory and lets every component re-attach its connectors. Nothing when unchanged.
    void SetIntegralController(bool on);
    // Removes every connector at the control ports (indexes of this component's second list) of
    // the component and of every component attached to it.
    void RemoveSecondPortConnectors();

    // A motor's drive type: 0 none; 1, 2 and 3 with a drive, 2 a separate drive component.
    static bool HasVSD(BYTE driveType) { return driveType >= 1 && driveType <= 3; }
    // For a separate drive (type 2) of the motor, when the component has a viewport copy: lets
    // the drives inside the component for that motor add their accessories, or when there is
    // none makes a new drive inside it and appends it with its physical connection and its own
    // accessories. Motorised classes call it from CreateAttachedComponents.
    void CreateVariableSpeedDrive(const BYTE* driveType, int motor, CObArray& toAdd, CObArray& partners);
    // Ties every drive inside the component to it.
    void LinkVariableSpeedDrives();
    // Separate drive: selects its model unless it selects automatically; any other type empties
    // its manufacturer and model. Nothing without a drive or a drive type.
    void UpdateDriveSelection(const BYTE* driveType, CEquipment* drive);
    // The tag of a drive of the motor: its own tag when it uses one; else the drive's prefix, the
    // motor's name (when it has one) and this component's tag joined by "-".
    void GetDriveTag(CString& out, const CProjectDispObj* drive, int motor) const;

    // ---- Tags and port names

    // Annotations: rebuild when needed, then each annotation refreshes its text.
    void UpdateAnnotations();
    // Annotations: rebuild when needed, then each annotation recomputes its text block.
    void RecalcAnnotationExtents();
    // A forced rebuild, then the extent of the component and of every container above it.
    void RebuildAndUpdateContainers();
    // Whether the item is hidden: by the outermost host's own list when it keeps one, else by
    // the project's list for that host's component type.
    bool IsAnnotationItemHidden(WORD item) const;
    // Only with the component's own list: hidden adds the item once, not hidden removes it.
    void SetAnnotationItemHidden(WORD item, bool hidden);
    // Sets or clears the report flags the class supports (equipment schedule, electrical
    // schedule, bill of materials), recording undo first when asked and something changes.
    void SetReportFlags(bool set, bool recordUndo);
    // For a container that supports "contents reported with the container": the report flags of
    // everything inside it, one level deeper included, are cleared while the flag is set and set
    // again while it is clear.
    void ApplyContainerReportFlag(bool recordUndo);
    // Order display objects by their tags (GetTag of all units): SortByTag compares case-
    // insensitively character by character (letters in upper case), SortByTagNatural also takes
    // runs of digits by their value. Objects with equal tags keep their order.
    static void SortByTag(CObArray& array);
    static void SortByTagNatural(CObArray& array);

    // ---- Drawing

    // The colour a port is drawn in: that of its one attached connector when it has exactly
    // one, else GetConnectPointColour.
    COLORREF GetPortColour(int port) const;

    // ---- Position

    const CPointD& GetPosition() const { return m_Position; }
    // The position is exactly (-1, -1).
    bool IsUnplaced() const { return m_Position.x == -1.0 && m_Position.y == -1.0; }

    // ---- Placement: position, orientation, size and grips (CComponentPlacement.cpp).
    // "Re-routes" means that the project refits the connectors at the component's ports;
    // "updates containers" means UpdateExtent, through which containers refit their extents.

    // Stores without any other effect.
    void StorePosition(const CPointD& point) { m_Position = point; }
    // Unplaced again: position (-1, -1), no pending conversion of an old position.
    void ClearPosition();
    // Redraws, stores, updates containers, re-routes, redraws.
    void SetPosition(const CPointD& point);
    // Moves the component so that the anchor (0-8, GetAnchorPoint) of its bounds lies on the
    // point; with displayBounds, of its display bounds with the annotations. Then as SetPosition.
    void PlaceAt(const CPointD& point, int anchor, bool displayBounds);
    // Scales the position by fx along x and fy along y; the symbol is rebuilt at its next use.
    void ScalePosition(double fx, double fy);
    // Records the move of the component for undo, then that of everything the physical
    // connections place inside it (a component records its own move, any other object
    // RecordUndo).
    void RecordMoveUndo();
    // GetPortPosition(a) - GetPortPosition(b), after a rebuild when needed.
    CSizeD GetPortVector(int a, int b) const;
    // Moves the component so that the port lies on the point (as GetPortPosition places it),
    // then updates containers and re-routes. Nothing for a missing port.
    void MovePortTo(int port, const CPointD& point);

    // Orientation codes: 0 as drawn in the symbol, 1-3 turned by one to three quarter turns
    // (OrientOperation 1-3 applied to code 0), 4-7 mirrored forms (operations 4-7 applied to
    // code 0). The code that operation (1-7) makes of code (0-7); any other operation or code
    // is returned unchanged.
    static BYTE GetOrientationAfter(BYTE operation, BYTE code);
    // Redraws, stores the code, marks for rebuild, updates containers, re-routes, redraws.
    void SetOrientation(BYTE code);
    // Turns or mirrors the component so that the port faces the direction (PortDirection 1-4).
    void OrientPort(int port, BYTE direction);
    // Mirrors the component so that the symbol extends mostly to the left (kind 1), right (2),
    // top (3) or bottom (4) of its insertion point.
    void FlipToExtent(int kind);
    // Mirrors the component so that of two ports facing up or down, a does not lie left of b
    // (kind 1) or right of b (2); of two ports facing sideways, a does not lie above b (3) or
    // below b (4).
    void AlignPortsTo(int a, int b, int kind);
    // Mirrors left-right (4) or top-bottom (6). When the two ports then face each other's former
    // sides their connectors change places; when they face across the mirror line and lay on one
    // line with it, the component moves so that port a keeps its place along the mirror axis.
    void FlipKeepingPorts(BYTE operation, int a, int b);
    // Puts the component where another one stands: turned so that port a faces as the other's
    // port c does, mirrored so that port b lies on the same side of a as the other's d of c, and
    // moved so that port a lies on the other's port c.
    void AlignToComponent(int a, int b, const CComponent* other, int c, int d);
    // Moves the port's connector to port b and b's connector to port a. Defined with the port
    // queries.
    void SwapPortConnectors(int a, int b);
    // Pairs the ports of this component with those of the other for a swap: both need as many
    // entries in their first port lists; each existing port of this one, in list order, takes
    // the first unpaired existing port of the other with the same connection type and flow
    // role. The pairs go to mine and theirs in parallel; false (a port without partner, other
    // counts, no pair at all) when they don't match. Defined with the port queries.
    bool MatchConnections(const CComponent& other, CMyArray<int, int>& mine, CMyArray<int, int>& theirs) const;

    // Stores the size factors only.
    void SetSizeFactors(double x, double y)
    {
        m_SizeFactorX = x;
        m_SizeFactorY = y;
    }
    // Redraws, stores, marks for rebuild, updates containers, re-routes, redraws.
    void SetSizeFactorsAndUpdate(double x, double y);
    // Drawing units: width and height of the extent, after a rebuild when needed.
    CSizeD GetExtent() const;
    // After a change made outside these operations: marks the project modified, rebuilds the
    // component and updates its containers, re-routes and redraws.
    void UpdateAndRedraw();
    // Switches between the side and the top view of the symbol and redraws.
    void ToggleTopView();
    // Stretches the component to the size (drawing units) keeping the anchor (1-8, as for
    // GetAnchorPoint) of its bounds in place; the sides anchors 2 and 6 change only the height,
    // 4 and 8 only the width. Nothing when the size is the present one, the anchor is not 1-8,
    // or a size that would change is not above 0.
    void Resize(const CSizeD& size, int anchor);
    // Points of a rectangle: 0 centre, 1 top-left, 2 top-centre, 3 top-right, 4 right-centre,
    // 5 bottom-right, 6 bottom-centre, 7 bottom-left, 8 left-centre; (0, 0) for other numbers.
    static CPointD GetAnchorPoint(const CRectD& rect, int anchor);

    // Grips of the display object: the component's own, through GetHandleCountFor and its kin.
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    int MoveHandle(int grip, const CPointD& to) override;
    // Moves the component, then everything the physical connections place inside it, then
    // updates containers.
    void Offset(const CPointD& delta) override;
    // An unplaced component takes the delta as its position; any other moves by it. Stored only.
    void MoveBy(const CPointD& delta) override;
    // The position becomes origin + factor x (position - origin). Stored only.
    void ScaleAbout(const CPointD& origin, const double& factor) override;
    // Records the component's present state for undo.
    void RecordUndo() override;

    // ---- Configuration tests

    bool IsConfiguration17() const { return m_Configuration == 1 || m_Configuration == 7; }
    bool IsConfiguration356() const { return m_Configuration == 3 || m_Configuration == 5 || m_Configuration == 6; }
    bool IsConfiguration10To12() const { return m_Configuration >= 10 && m_Configuration <= 12; }
    // The component's or its host's configuration is 1 or 7.
    bool IsConfiguration17OrHost() const;

    // ---- Display-object and equipment operations this class answers. An attached component
    // answers the naming, class, calculation, selection-list, annotation and control-point
    // questions through its host: its host is its forward target (CEquipment answers the naming
    // and selection-list ones and lists only the host in schedules), the others are here.

    using CEquipment::Serialize;
    // Writes version 9. Reads versions 0-9 (see the definition for what each stored).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // Stores the project and hands it to every annotation.
    void SetProject(CProject* project) override;
    void GetTag(CString& out, int unit = -1) const override;
    // Unplaced: (0, 0, 0, 0); otherwise, after a rebuild, the extent at the position.
    void GetBounds(CRectD& out) const override;
    bool IsOfClass(const CRuntimeClass* cls) const override;
    // GetBoundsWithConnectPoints, widened by half the widest primitive line and a margin, and
    // (unless asked not to) united with the annotations that have text.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    // Rebuilds when needed, then draws the primitives, the port marks and the annotations.
    // Nothing for an unplaced component.
    void Draw(CMyDC& dc) override;
    // A yellow box around the component; nothing when printing.
    void DrawHighlight(CMyDC& dc) override;
    // The display bounds without annotations overlap r.
    bool IntersectsRect(const CRectD& r) const override;
    void Recalculate() override;
    using CProjectDispObj::GetColourForCode;
    void FormatAnnotationItem(WORD item, CAnnotation* text) override;
    bool CanHaveControlPoints() const override;

    // ---- Virtual operations added by components, in contract order. "Through the host" means
    // that an attached component asks its host with the same arguments.

    // Size of the first port list as the class defines it; through the host; base 0.
    virtual int GetConnectPointCount() const;
    // Stores the port's name in the port; nothing for a missing port. Base: "?".
    virtual void GetConnectPointName(int port);
    // A new copy of the concrete class; the caller owns it.
    virtual CComponent* Clone() const;
    // Assignment from a component of the same class.
    virtual void CopyFrom(const CComponent* other);
    // Through the host; base true.
    virtual bool IsMajorComponent() const;
    // A three-port junction of a connector network; the tee classes answer true.
    virtual bool IsTee() const { return false; }
    // Through the host; base true.
    virtual bool IsAnnotationItemFiltered(WORD item) const;
    // After a rebuild, the bounds widened to hold the point of every active port.
    virtual void GetBoundsWithConnectPoints(CRectD& out) const;
    // Through the host; base 0 (black).
    virtual COLORREF GetConnectPointColour(int port) const;
    // Grips of the component meant, answered by the outermost host. Defined with the placement
    // operations.
    virtual int GetHandleCountFor(const CComponent* component) const;
    virtual StandardCursor GetHandleCursorFor(const CComponent* component, int grip) const;
    virtual void GetHandlePositionFor(const CComponent* component, CPointD& out, int grip) const;
    virtual int MoveHandleFor(CComponent* component, int grip, const CPointD& to);
    // Orientation operations 1-7. Defined with the placement operations.
    virtual void ChangeOrientation(BYTE operation);
    virtual void RotateOrFlip(BYTE operation, const CRectD& selectionBox, bool asGroup);
    virtual void ApplyOrientation(BYTE operation);
    // Flow roles of ports per season (0 heating, 1 cooling); through the host; base false.
    virtual bool IsHydronicLoadAt(int season, int port) const;
    virtual bool IsHydronicSourceAt(int season, int port) const;
    virtual bool IsHeatingAndCoolingAt(int season, int port) const;
    virtual bool IsSteamLoadAt(int season, int port) const;
    virtual bool IsSteamSourceAt(int season, int port) const;
    virtual bool IsSteamOtherLoadAt(int season, int port) const;
    virtual bool IsSteamOtherSourceAt(int season, int port) const;
    virtual bool IsSteamOrigin() const;
    virtual bool IsHotWaterUseAt(int season, int port) const;
    virtual bool IsHotWaterSourceAt(int season, int port) const;
    virtual bool IsColdWaterUseAt(int season, int port) const;
    virtual bool IsColdWaterSourceAt(int season, int port) const;
    // A path request at a port (code: request kind << 16 | season); the status byte. Through
    // the host; base 1 (no value).
    virtual BYTE AnswerPathRequest(void* result, int requestCode, int port);
    // The separate drive of a motor; base null.
    virtual CComponent* GetDrive(int motor) const;
    // Load (kW) and supply of a motor; base: load 0, supply cleared, false.
    virtual bool GetMotorElectrical(int motor, double& load, CVoltPhase& supply) const;
    // Base: empty.
    virtual void GetMotorName(CString& out, int motor) const;
    // Called when the component has been placed; through the host; base false.
    virtual bool OnPlaced(CComponent* placed);
    // Base: 0.
    virtual int PropagatePortDirections(int season);
    // Base: nothing.
    virtual void UpdateFromConnections();
    // Makes the accessories that belong to the component and appends them to the lists.
    // Defined with the attached accessories.
    virtual void CreateAttachedComponents(CObArray& toAdd, CObArray& partners);
    // Base: empty.
    virtual void GetControlDeviceType(CString& out) const;
    // The symbol id of the present variant. With a host: the integral controller's symbol when
    // the host has one and this is its kind-12 accessory, else the host's answer. Free: 1184 for
    // a floor-plan instance, else 0.
    virtual WORD GetMasterId(const CComponent* drawn) const;
    // Base: 0.
    virtual int ReconnectConnectors();
    // Base: false.
    virtual bool AlignWithFlow();
    // Rejoins the connectors at the ports before the component is removed. Defined with the port
    // queries.
    virtual void MergeConnectedConnectors();
    // Base: nothing.
    virtual void ConvertMotorVoltages();
    // Through the host; base false.
    virtual bool AdoptMedium(BYTE medium, int port);
    // The port's flow role; 0 for a missing port.
    virtual BYTE GetConnectPointFlowRole(int port) const;
    // Base: GetConnectPointFlowRole.
    virtual BYTE GetConnectPointFlowRoleFor(int season, int port) const;
    // Base: false.
    virtual bool IsInline() const;
    // A port index stored by a connector of a file written before the second port list existed
    // (component version < 6) that lies past the first list becomes a second-list index.
    virtual int RemapConnectPointIndex(int index, CQuorvexFile* file) const;
    // Base: false.
    virtual bool GetEmergencyPower() const;
    // Base: 1.
    virtual int GetElectricalPowerBy() const;
    // Base: nothing.
    virtual void TraceBranchPaths();
    // Base: nothing.
    virtual void ClassifyBranchPorts();
    // The component takes its tag from the load it serves (the option of pumps, control and
    // balancing valves, multiple-purpose valves and mixing blocks); base false.
    virtual bool IsTaggedFromServedLoad() const;
    // Keeps what the project's served-load search found: the component and its port (-1 when
    // the search gives no port). Base: nothing.
    virtual void SetServedLoad(CComponent* served, int port);
    // Through the host; base nothing.
    virtual void ClearBalancingValveData(int circuit);
    // Base: nothing.
    virtual void ApplyManufacturerPreferences(const CManufacturerPreferredArray& preferred);
    // Base: the point is integral and included on the schedule.
    virtual bool IsControlPointApplicable(const CComponent* component, const CControlPoint* point) const;
    // The colour of a drawing colour code for a symbol, read from the state of the outermost
    // host (the component itself when it is free), so that an accessory shows its unit's state;
    // NoDrawColour leaves the primitive out. Codes without a rule of their own, and codes whose
    // rule belongs to a class the outermost host is not, take the display object's palette colour.
    // Defined with the component drawing.
    virtual COLORREF GetColourForCode(BYTE code, WORD masterId) const;
    // A symbol built in code for the component drawn; the caller owns it. Base: null.
    virtual CComponentMaster* BuildDynamicMaster(CComponent* drawn);

    CPointD m_Position{-1.0, -1.0};                // drawing units: insertion point; (-1, -1) not placed
    double m_SizeFactorX = 1.0;                    // ratio: stretch of the symbol along x
    double m_SizeFactorY = 1.0;                    // ratio: stretch of the symbol along y
    bool m_bFloorPlan = false;                     // drawn on the floor plan at the floor-plan scale
    bool m_bTopView = false;                       // the symbol's top-view variant is used
    BYTE m_Configuration = 0;                      // the class's arrangement code; an accessory's kind
    bool m_bViewportCopy = false;                  // the copy of the host shown in a controls viewport
    bool m_bSharesHostPorts = false;               // takes over the host's ports and keeps wiring ports active
    bool m_bIntegralController = false;            // "Has integral controller"
    BYTE m_Orientation = 0;                        // orientation code 0-7
    // The host and the port lists are what taking a component out of a project reads beyond its
    // first line: kept together.
    CComponent* m_pHost = nullptr;                 // the component this one is attached to; not owned
    CConnectPointArray m_ConnectPointArray;        // first port list
    CConnectPointArray m_ControlConnectPointArray; // second port list (control wiring)
    bool m_bOwnHiddenItems = false;                // the component keeps its own hidden annotation items
    CMyArray<WORD, WORD> m_HiddenItemArray;        // annotation item ids hidden for the component
    bool m_bRebuildNeeded = true;                  // symbol, ports and annotations must be rebuilt before use
    int m_RebuildDepth = 0;                        // re-entry guard of the rebuild
    bool m_bPositionPending = false;               // the position is an old top-left corner (files of version < 4)
    CRectD m_Extent{0.0, 0.0, 0.0, 0.0};           // drawing units from the position: bounds of the rebuilt symbol
    CSharedDispObjArray m_DispObjArray;            // the symbol's primitives, oriented and scaled; shared, read-only
    CMyArray<int, int> m_ActivePortArray;          // ports the symbol shows, ascending as signed ints
    CAnnotationComponentArray m_AnnotationArray;   // owned

protected:
    // The host.
    CEquipment* GetForwardTarget() const override;
    // The colour-code rule for a pair of circuit usages (a, b) resolved under code n: when b is
    // set and differs from a, green (0x00FF00) with a set, else the colour of code n + 2;
    // otherwise the colour of code n + 1.
    COLORREF GetUsagePairColour(BYTE a, BYTE b, BYTE n, WORD masterId) const;
    // The colour-code rule for a filter efficiency code: 0 the colour of code 2, 1-20 (MERV) a
    // yellow that darkens as the rating falls, 21 dark grey, 22 light grey, above 22 the base
    // colour of code 13.
    COLORREF GetFilterEfficiencyColour(BYTE efficiency, WORD masterId) const;

    // The state that the colour codes read, asked of the outermost host. The base answers as a
    // component of no such class; the classes that have the state answer it.
    // Colour code 3: what decides the air device's colour, with the byte (air stream or kind)
    // in value. Base: AirStreamColourBy::None.
    virtual AirStreamColourBy GetAirStreamColourSource(BYTE& value) const;
    // The usage pair's two bytes. Base: ColourUsageAnswer::NotOfClass.
    virtual ColourUsageAnswer GetColourUsagePair(ColourUsagePair pair, BYTE& first, BYTE& second) const;
    // Colour code 13: a filter's efficiency code (0 none, 1-20 MERV, 21, 22 and above). Base:
    // false, not a filter.
    virtual bool GetFilterEfficiencyCode(BYTE& efficiency) const;
    // Colour code 61: what the project's ventilation systems report for a space. Base:
    // VentilationReport::None.
    virtual VentilationReport GetVentilationReport() const;

    // Moves the end of every connector attached at the port to the port's present position and
    // lets the connector tidy its route around this component. Defined with the connectors.
    void MoveConnectorsToPort(int port);
    // The shared MergeConnectedConnectors of the four-port crossing classes (hydronic bypasses,
    // 4-way mixing valves, quills): with one connector at each of ports 0 to 3, JoinWithCross of
    // the connectors at ports 0, 3, 1 and 2; otherwise the base's rejoining. Defined with the
    // port queries.
    void MergeConnectorsAcross();

private:
    // Rebuilds when needed, for the operations that read the symbol through a const object.
    void RebuildIfNeeded() const;
    // The ports take the kinds and names of the host's ports, index by index.
    void TakeHostPortKinds();
    // Steps of the rebuild that use a symbol master found under id.
    void ApplyMaster(const CComponentMaster& master, WORD id, bool moveConnectors);
    // Enters the port at index into the active-port list; false when the symbol does not show it.
    bool EnterActivePort(int index, const CConnectPoint& port);
    // value x the project's floor-plan or schematic scale factor, as the component is drawn.
    double ApplyDrawingScale(double value) const;
};
