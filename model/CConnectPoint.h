// One port of a component instance: what it carries, which circuit it belongs to, its flow
// role, its name, how it is drawn, and the stub and arrow marker derived from those at every
// draw. Ports are built by their component from its symbol's port masters and are never
// written to a file.
#pragma once

#include "model/CConnectPointDisplayData.h"
#include "model/CConnectorArrowRenderData.h"
#include "model/CMyArray.h"
#include "model/ConnectionTypes.h"
#include "platform/core/CString.h"

class CMyDC;

// What a port marker needs of its component and project: where the component stands and the
// scales it is drawn with.
struct CPortMarkerFrame {
    CPointD m_Position{0.0, 0.0}; // drawing units: the component position
    double m_SizeFactorX = 1.0;   // ratio: the component's stretch along x
    double m_SizeFactorY = 1.0;   // ratio: the component's stretch along y
    double m_ObjectScale = 1.0;   // ratio: the component's object scale factor
    bool m_bFloorPlan = false;    // the component is a floor-plan instance
    double m_FloorPlanScale = 1.0; // ratio: the project's floor-plan scale factor
    double m_SchematicScale = 1.0; // ratio: the project's schematic scale factor
};

namespace PortStubKind {
constexpr int None = 0;   // nothing to draw
constexpr int Single = 1; // line A
constexpr int Double = 2; // lines A and B (air)
} // namespace PortStubKind

class CConnectPoint : public CObject {
    DECLARE_DYNAMIC(CConnectPoint)

public:
    CConnectPoint() = default;
    CConnectPoint(const CConnectPoint& other) = default;
    CConnectPoint& operator=(const CConnectPoint& other) = default;

    void SetKind(BYTE circuitIndex, BYTE connectionType, BYTE flowRole);
    void SetName(const CString& name) { m_Name = name; }
    // Circuit, connection type, flow role and name of other; the display data stays.
    void CopyKindAndName(const CConnectPoint& other);
    // Multiplies the display offset by sx along x and sy along y.
    void ScaleOffset(double sx, double sy) { m_DisplayData.ScaleOffset(sx, sy); }
    // Orientation operation on the display data (offset and direction).
    void Reorient(int operation, const CRectD& box) { m_DisplayData.Reorient(operation, box); }

    // Recomputes the stub lines and the arrow for the component and the flow role the
    // component gives the port. No stub and no arrow without a direction or a stub length;
    // two stub lines for air; an arrow only for inlets and outlets when the arrow flag is set.
    void UpdateMarker(const CPortMarkerFrame& frame, int flowRole);
    // Draws the stub lines (one, or two for kind 2) and then the arrow, with a solid pen of
    // the colour and of width (drawing units) with flat ends.
    void DrawMarker(CMyDC& dc, COLORREF colour, double width) const;

    WORD m_ClassTag = ClassTag::ConnectPoint;       // never written
    BYTE m_CircuitIndex = 0;                        // circuit or side of the component: 0 first, 1 second ...
    BYTE m_ConnectionType = ConnectionType::Unknown; // ConnectionType code
    BYTE m_FlowRole = PortFlowRole::Unknown;        // PortFlowRole code
    CString m_Name;                                 // display name, cached by the component
    CConnectPointDisplayData m_DisplayData;

    // Marker, rebuilt by UpdateMarker at every draw.
    int m_StubKind = PortStubKind::None;
    CPointD m_StubAFrom{0.0, 0.0}; // drawing units
    CPointD m_StubATo{0.0, 0.0};   // drawing units
    CPointD m_StubBFrom{0.0, 0.0}; // drawing units; kind 2 only
    CPointD m_StubBTo{0.0, 0.0};   // drawing units; kind 2 only
    CConnectorArrowRenderData m_Arrow;
};

// A component's port list, held by value.
class CConnectPointArray : public CMyArray<CConnectPoint, const CConnectPoint&> {};
