// The project: every object of a design with its settings, lists and undo history.
//
// Only the members that the display objects and their records use are declared so far; the
// project model adds the rest with their behaviour. The operations below are those objects'
// questions to their project and are defined by the project model.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

class CAnnotationArray;
class CComponent;
class CComponentArray;
class CConnector;
class CProjectDispObj;
class CProjectDispObjArray;
class CQuorvexDoc;
class CUpdateInfo;

// Used by the component tags: the component's type id, its index in the alphabetical list of
// component classes that the hidden-annotation pages use, from its class tag.
int GetComponentTypeId(const CComponent* component);

// Bits of CProject::m_OptionFlags used by the records.
namespace ProjectOption {
constexpr DWORD RelativePaths = 0x200; // linked files are stored relative to the project file's folder
// Unit flags read by the equipment's selection parameters.
constexpr DWORD BothUnits = 0x08;  // "Coordination, Both Units of Measure"
constexpr DWORD FiftyHertz = 0x10; // "Motor Cycles 50 Hz"
constexpr DWORD Metric = 0x20;     // "Metric Units"
} // namespace ProjectOption

class CProject {
public:
    // Marks the project changed since it was last saved.
    void SetModified();

    // The outermost object that contains obj through the physical connections (following
    // containers upwards); null when obj is not contained. With skipDetailAccessory, a container
    // that is an accessory of a floor-plan detail does not count.
    CProjectDispObj* FindOutermostContainerObject(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // Number of objects of obj's kind in obj's container, each counting 1 when it has a shared
    // tag, else its quantity.
    int GetKindTotal(const CProjectDispObj* obj) const;
    // The automatic sequence number of obj among the objects of its kind.
    int GetAutoNumber(const CProjectDispObj* obj) const;
    // Marks for refresh every controls-viewport source whose own bounds pass its own test.
    void InvalidateControlsViewports(CProjectDispObj* changed);
    // Tags of the floor-plan rooms around obj's bounds, in project order, joined by ", ".
    CString GetRoomTagsText(const CProjectDispObj* obj) const;
    // Global index of obj over the object lists (components, connectors, transfer air,
    // floor-plan walls, rooms, floor-plan objects, annotations, shapes, controls viewports, in
    // that order); -1 for null or an object not in the project.
    int GetObjectIndex(const CProjectDispObj* obj) const;
    // The object at a global index; null for an index outside the lists (negative included).
    CProjectDispObj* GetObjectByIndex(int index) const;

    CQuorvexDoc* m_pDocument = nullptr;  // the document that shows the project; not owned
    DWORD m_OptionFlags = 0;             // option word (ProjectOption bits)
    DWORD m_CoordinationMask = 0xFF;     // coordination kinds that loaded objects and notes may take
    double m_BarometricPressure = 14.696; // psia, at the site's altitude

    // Used by the equipment base.
    // Files a finished value request in the request queue, ordered by request code, and takes
    // ownership of it. Defined by the value-request queue.
    void QueueRequest(CUpdateInfo* request);
    bool m_ControlPointTypesDeviceRelative = false; // "Display Control Point Types as Device Relative"

    // Used by the component base.
    // The object is in the project's component list.
    bool ContainsComponent(const CProjectDispObj* obj) const;
    // value x the floor-plan scale factor when floorPlan is set, else x the schematic scale factor.
    double ApplyDrawingScale(double value, bool floorPlan) const;
    bool m_bInsertFloorPlan = false; // new components are floor-plan instances
    bool m_bInsertTopView = false;   // "Insert Component Top View"

    // Used by the attached accessories.
    // The accessory attached to host whose configuration is kind; null when there is none.
    CComponent* FindAccessoryComponent(const CComponent* host, BYTE kind) const;
    // Appends every component of the project whose host is host.
    void GetAttachedComponents(CComponentArray& out, const CComponent* host) const;
    // Appends every connector that has an end at that port of the component.
    void GetConnectorsAtPort(CProjectDispObjArray& out, const CComponent* component, int port) const;
    // Removes obj from the project with what depends on it, recording the undo item; true when
    // it was removed.
    bool RemoveObject(CProjectDispObj* obj);
    // Lets every component re-attach the connector ends at its ports.
    void ReconnectAllComponents();
    // Appends the components that the physical connections place directly inside container.
    void GetContainedComponents(CComponentArray& out, const CComponent* container) const;

    // Used by the component tags.
    // The outermost component that contains obj through the physical connections; null when
    // none. With skipDetailAccessory, a container that is an accessory of a floor-plan detail
    // does not count.
    CComponent* FindOutermostContainer(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // The component that directly contains obj; null when none.
    CComponent* FindContainerComponent(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // The components inside container (with deeper also the contents of each of them), ordered
    // by the left of their bounds.
    void GetContainedComponentsSorted(CComponentArray& out, const CComponent* container, bool deeper) const;
    // The project's hidden-annotation list of the component type holds the item.
    bool IsAnnotationItemHiddenForType(int typeId, WORD item) const;

    // Used by the component drawing.
    // The colour to draw with under the project's colour scheme; flags 1 for a fill, 0 for a line.
    COLORREF MapColor(COLORREF colour, int flags) const;
    // At least one connector has an end at that port of the component.
    bool HasConnectorAtPort(const CComponent* component, int port) const;
    // When exactly one connector is attached at the port: its colour (0x00C000 while it is being
    // edited in the active view, else its own drawing colour) and true; otherwise false.
    bool GetSingleConnectorColourAtPort(const CComponent* component, int port, COLORREF& colour) const;

    // Used by the component placement.
    // Refits every connector attached to the component (every connector when null) to its
    // ports, redrawing the annotations attached to each before and after; with tidy also tidies
    // each route around the moved component. Nothing while rerouting is suspended. Defined with
    // the connection network.
    void RerouteConnectors(CComponent* component, bool tidy);
    // Add to the current undo step an item that keeps the component and a clone of its present
    // state, for a change of the component (Modify) or a move (Move); nothing while undo is
    // suspended. Callers record before they change the component. Defined with the undo items.
    void AddComponentModifyUndo(CComponent* component);
    void AddComponentMoveUndo(CComponent* component);
    // Appends the objects that the physical connections place inside obj.
    void GetContainedObjects(CProjectDispObjArray& out, const CProjectDispObj* obj) const;

    // Used by the connectors.
    // Appends the project's annotations attached to obj (the array does not own them).
    void GetAttachedAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const;
    // Adds to the current undo step an item that keeps the connector and a clone of its present
    // state (undo swaps the two); nothing while undo is suspended. Defined with the undo items.
    void AddConnectorModifyUndo(CConnector* connector);
    // The main window's active view is the schematic view, in connect mode, with obj as its only
    // selected object: the connector being drawn. Defined with the schematic view.
    bool IsConnectingInActiveView(const CProjectDispObj* obj) const;
};
