#include "model/CConnector.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CAnnotationArray.h"
#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/OrientGeometry.h"
#include "model/StoredObjects.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CConnector, CEquipment)

namespace {

constexpr double FirstStepLength = 0.02;    // drawing units: the second point of a route begun at a port
constexpr double SchematicLineWidth = 0.01; // drawing units
constexpr double FloorPlanLineWidth = 1.0;  // drawing units before the floor-plan and object scales
constexpr int SeasonCount = 2;

// Annotation items of the end labels.
constexpr WORD FirstEndLabelItem = 614;
constexpr WORD LastEndLabelItem = 617;

// The computed flow of a connector from the codes found at its start end (rows) and its finish
// end (columns): 1 at the start end means flow enters the start component, so the connector
// runs finish to start.
constexpr BYTE ComputedFlowTable[5][5] = {
    {0, 1, 2, 3, 4}, // start 0
    {2, 5, 2, 5, 5}, // start 1
    {1, 1, 5, 5, 5}, // start 2
    {3, 5, 5, 3, 3}, // start 3
    {4, 5, 5, 3, 4}, // start 4
};

// Whether following the links from linked comes back to connector: linking would make a ring
// that every forwarded question runs round forever.
bool LinkChainContains(const CConnector* linked, const CConnector* connector)
{
    for (const CConnector* c = linked; c; c = c->m_pLinkedConnector) {
        if (c == connector)
            return true;
    }
    return false;
}

// The step from a port's position in the port's direction; a port without one steps toward the
// nearest side of the component's bounds (top first, then bottom, left, right on ties).
CSizeD FirstStep(const CComponent& component, int port, const CPointD& at)
{
    BYTE direction = component.GetPortDirection(port);
    if (!PortDirection::IsSideways(direction) && !PortDirection::IsUpOrDown(direction)) {
        CRectD bounds;
        component.GetBounds(bounds);
        const double toTop = std::fabs(at.y - bounds.top);
        const double toBottom = std::fabs(at.y - bounds.bottom);
        const double toLeft = std::fabs(at.x - bounds.left);
        const double toRight = std::fabs(at.x - bounds.right);
        if (toTop <= toBottom && toTop <= toLeft && toTop <= toRight)
            direction = PortDirection::Top;
        else if (toBottom <= toLeft && toBottom <= toRight)
            direction = PortDirection::Bottom;
        else
            direction = toLeft <= toRight ? PortDirection::Left : PortDirection::Right;
    }
    return StepAlong(direction, FirstStepLength);
}

} // namespace

// ---- Construction, copy and comparison

CConnector::CConnector(CProject* project) : CEquipment(project)
{
    m_ClassTag = ClassTag::Connector;
}

CConnector::CConnector(CProject* project, CComponent* component, int port) : CConnector(project)
{
    if (!component)
        return;
    m_pStartComponent = component;
    m_nStartPort = port;
    component->Invalidate();
    const CPointD at = component->GetPortPosition(port);
    m_Route.Add(at);
    m_Route.Add(at + FirstStep(*component, port, at));
}

CConnector::CConnector(const CConnector& other) : CEquipment(other)
{
    CopyConnectorData(other);
}

CConnector::~CConnector()
{
    ClearRenderData();
    DeleteEndLabels();
}

void CConnector::CopyConnectorData(const CConnector& other)
{
    if (this == &other)
        return;
    m_pStartComponent = other.m_pStartComponent;
    m_pEndComponent = other.m_pEndComponent;
    m_nStartPort = other.m_nStartPort;
    m_nEndPort = other.m_nEndPort;
    m_bCustomColour = other.m_bCustomColour;
    m_CustomColour = other.m_CustomColour;
    m_bSolidLine = other.m_bSolidLine;
    m_Route.Copy(other.m_Route);
    m_bViewportCopy = other.m_bViewportCopy;
    m_pLinkedConnector = other.m_pLinkedConnector;
    m_bSingleLine = other.m_bSingleLine;
    m_bPlainColour = other.m_bPlainColour;
    m_bFixedLineStyle = other.m_bFixedLineStyle;
    m_bFlowArrows = other.m_bFlowArrows;
    m_bWireIndicators = other.m_bWireIndicators;
    m_bEndLabelsOnly = other.m_bEndLabelsOnly;
    for (int s = 0; s < SeasonCount; ++s) {
        m_FlowDirection[s] = other.m_FlowDirection[s];
        m_ComputedFlow[s] = other.m_ComputedFlow[s];
    }
    // The labels are this connector's own and are made again at the next draw.
    DeleteEndLabels();
    NoteEndsChanged();
}

void CConnector::ClearRenderData()
{
    m_RenderSegments.RemoveAll();
    m_RenderArrows.RemoveAll();
    DeleteArrayElements(m_WireIndicators);
    DeleteArrayElements(m_Callouts);
}

void CConnector::DeleteEndLabels()
{
    for (int end = 0; end < 2; ++end) {
        delete m_pEndLabel[end];
        m_pEndLabel[end] = nullptr;
        m_EndLabelComponents[end].RemoveAll();
        m_EndLabelPorts[end].RemoveAll();
    }
}

bool CConnector::IsDifferent(const CConnector& other) const
{
    if (CEquipment::Differs(other))
        return true;
    if (m_pStartComponent != other.m_pStartComponent || m_pEndComponent != other.m_pEndComponent ||
        m_nStartPort != other.m_nStartPort || m_nEndPort != other.m_nEndPort ||
        m_bCustomColour != other.m_bCustomColour || m_CustomColour != other.m_CustomColour ||
        m_bSolidLine != other.m_bSolidLine || m_bViewportCopy != other.m_bViewportCopy ||
        m_pLinkedConnector != other.m_pLinkedConnector)
        return true;
    for (int s = 0; s < SeasonCount; ++s) {
        if (m_FlowDirection[s] != other.m_FlowDirection[s])
            return true;
    }
    if (m_Route.GetSize() != other.m_Route.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_Route.GetSize(); ++i) {
        if (m_Route[i] != other.m_Route[i])
            return true;
    }
    return false;
}

// ---- Ends

void CConnector::SetEnds(CComponent* start, int startPort, CComponent* end, int endPort)
{
    m_pStartComponent = start;
    m_nStartPort = startPort;
    m_pEndComponent = end;
    m_nEndPort = endPort;
    NoteEndsChanged();
}

void CConnector::SetStart(CComponent* component, int port, bool tidy)
{
    m_pStartComponent = component;
    m_nStartPort = port;
    NoteEndsChanged();
    if (component)
        component->Invalidate();
    FitToPorts(false);
    if (tidy)
        TidyRoute(component);
}

void CConnector::SetEnd(CComponent* component, int port, bool tidy)
{
    m_pEndComponent = component;
    m_nEndPort = port;
    NoteEndsChanged();
    if (component)
        component->Invalidate();
    FitToPorts(false);
    if (tidy)
        TidyRoute(component);
}

void CConnector::ReattachEnd(const CComponent* oldComponent, CComponent* newComponent, int port)
{
    RecordUndo();
    if (m_pStartComponent == oldComponent)
        SetStart(newComponent, port, true);
    else if (m_pEndComponent == oldComponent)
        SetEnd(newComponent, port, true);
}

void CConnector::SetLinkedConnector(CConnector* linked)
{
    m_pLinkedConnector = linked;
    if (linked)
        m_bSingleLine = linked->m_bSingleLine;
    NoteEndsChanged();
}

void CConnector::NoteEndsChanged()
{
    // The project answers "what is attached to this component" from an index of these pointers.
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
}

void CConnector::SetFlowDirection(BYTE code)
{
    m_FlowDirection[0] = code;
    m_FlowDirection[1] = code;
}

void CConnector::SetComputedFlow(int season, int startCode, int endCode)
{
    if (season >= 0 && season < SeasonCount && startCode >= 0 && startCode <= 4 && endCode >= 0 && endCode <= 4)
        m_ComputedFlow[season] = ComputedFlowTable[startCode][endCode];
    Invalidate();
}

void CConnector::ResetFlowDirectionAtFixedPorts()
{
    for (int s = 0; s < SeasonCount; ++s) {
        const bool startFixed =
            m_pStartComponent && m_pStartComponent->GetConnectPointFlowRoleFor(s, m_nStartPort) != 0;
        const bool endFixed = m_pEndComponent && m_pEndComponent->GetConnectPointFlowRoleFor(s, m_nEndPort) != 0;
        if (startFixed || endFixed)
            m_FlowDirection[s] = FlowDirection::Automatic;
    }
}

bool CConnector::IsFloorPlanConnector() const
{
    return m_pStartComponent && m_pStartComponent->m_bFloorPlan && (!m_pEndComponent || m_pEndComponent->m_bFloorPlan);
}

bool CConnector::IsBeingEdited() const
{
    return m_pProject && m_pProject->IsConnectingInActiveView(this);
}

// ---- Record

// Versions, by what each added or changed:
//   0  ends (object indexes and ports) and the route as 32-bit hundredths
//   1  one flow-direction byte for both seasons
//   2  a flow-direction byte per season
//   3  route points as doubles
//   4  custom colour and solid-line settings
//   5  viewport-copy flag and the linked connector's index
void CConnector::Serialize(CArchive& ar, CQuorvexFile* file)
{
    constexpr WORD Current = ArchiveVersion::Connector;
    CEquipment::Serialize(ar, file);

    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Connector, Current);
        ar << StoredIndex(m_pProject, m_pStartComponent) << StoredIndex(m_pProject, m_pEndComponent);
        ar << m_nStartPort << m_nEndPort;
        ar << m_bCustomColour << static_cast<DWORD>(m_CustomColour) << m_bSolidLine;
        ar << m_FlowDirection[0] << m_FlowDirection[1];
        ar << static_cast<DWORD>(m_Route.GetSize());
        for (const CPointD& point : m_Route)
            ar << point;
        ar << m_bViewportCopy << StoredIndex(m_pProject, m_pLinkedConnector);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::Connector);
    if (version > Current)
        ThrowInvalidFileFormat(ar, version, Current, "CConnector");

    int startIndex = -1;
    int endIndex = -1;
    ar >> startIndex >> endIndex;
    m_pStartComponent = FindStoredObject<CComponent>(m_pProject, startIndex);
    m_pEndComponent = FindStoredObject<CComponent>(m_pProject, endIndex);
    ar >> m_nStartPort >> m_nEndPort;
    if (version >= 4) {
        DWORD colour = 0;
        ar >> m_bCustomColour >> colour >> m_bSolidLine;
        m_CustomColour = colour;
    }
    if (version == 1) {
        BYTE code = 0;
        ar >> code;
        SetFlowDirection(code);
    } else if (version >= 2) {
        ar >> m_FlowDirection[0] >> m_FlowDirection[1];
    }

    DWORD count = 0;
    ar >> count;
    // A point is two doubles, or two 32-bit hundredths before version 3.
    ar.CheckCount(count, version >= 3 ? 2 * sizeof(double) : 2 * sizeof(int));
    m_Route.SetSize(static_cast<INT_PTR>(count));
    for (CPointD& point : m_Route) {
        if (version >= 3) {
            ar >> point;
        } else {
            int x = 0;
            int y = 0;
            ar >> x >> y;
            point = CPointD(x / 100.0, y / 100.0);
        }
        CheckDrawingPoint(ar, point, version, ArchiveVersion::Connector, "CConnector");
    }

    if (version >= 5) {
        int linkedIndex = -1;
        ar >> m_bViewportCopy >> linkedIndex;
        // A damaged file may link the connector to itself or into a ring of links, which every
        // forwarded question would run round for ever: such a link stays empty. While the
        // project reads its lists, connectors come in list order and none can name this one yet,
        // so only a link to itself closes a ring; the chains are checked once when the lists are
        // complete (CProject::LimitLoadedChains).
        CConnector* linked = FindStoredObject<CConnector>(m_pProject, linkedIndex);
        if (linked == this || (linked && !(m_pProject && m_pProject->m_bReadingObjectLists) &&
                               LinkChainContains(linked, this)))
            linked = nullptr;
        SetLinkedConnector(linked);
    }

    // Port indexes stored before the component's control ports were numbered apart. Only such
    // files need the outermost host, whose walk would otherwise be paid for every connector.
    if (file && file->GetObjectVersion(ClassTag::Component) < 6) {
        if (m_pStartComponent && m_nStartPort != -1)
            m_nStartPort = m_pStartComponent->GetOutermostHost()->RemapConnectPointIndex(m_nStartPort, file);
        if (m_pEndComponent && m_nEndPort != -1)
            m_nEndPort = m_pEndComponent->GetOutermostHost()->RemapConnectPointIndex(m_nEndPort, file);
    }
}

// ---- Display-object and equipment operations

void CConnector::SetProject(CProject* project)
{
    CEquipment::SetProject(project);
    for (CAnnotationConnector* label : m_pEndLabel) {
        if (label)
            label->SetProject(project);
    }
    for (CAnnotationConnector* callout : m_Callouts)
        callout->SetProject(project);
}

void CConnector::GetBounds(CRectD& out) const
{
    out = m_Route.GetBoundingRect();
}

void CConnector::Invalidate()
{
    if (RedrawSuppressCount != 0)
        return;
    if (m_pProject) {
        CAnnotationArray attached;
        m_pProject->GetAttachedAnnotations(this, attached);
        for (CAnnotation* annotation : attached)
            annotation->Invalidate();
    }
    for (CAnnotationConnector* label : m_pEndLabel) {
        if (label)
            label->Invalidate();
    }
    for (CAnnotationConnector* callout : m_Callouts)
        callout->Invalidate();
    CEquipment::Invalidate();
}

void CConnector::RecordUndo()
{
    if (m_pProject)
        m_pProject->AddConnectorModifyUndo(this);
}

void CConnector::FormatAnnotationItem(WORD item, CAnnotation* text)
{
    if (item >= FirstEndLabelItem && item <= LastEndLabelItem)
        FormatEndLabelItem(item, text);
    else
        CEquipment::FormatAnnotationItem(item, text);
}

CEquipment* CConnector::GetForwardTarget() const
{
    return m_pLinkedConnector;
}

// ---- Connector operations

CConnector* CConnector::Clone() const
{
    return new CConnector(*this);
}

void CConnector::CopyFrom(const CConnector* other)
{
    if (!other || other == this)
        return;
    CEquipment::operator=(*other);
    CopyConnectorData(*other);
}

CComponent* CConnector::CreateTee()
{
    return m_pLinkedConnector ? m_pLinkedConnector->CreateTee() : nullptr;
}

BYTE CConnector::GetMedium() const
{
    return m_pLinkedConnector ? m_pLinkedConnector->GetMedium() : ConnectionType::Unknown;
}

int CConnector::GetWireCount() const
{
    return 0;
}

void CConnector::UpdateCallouts() {}

BYTE CConnector::AnswerPathRequest(void*, int, CComponent*, int)
{
    return 1;
}

BYTE CConnector::GetPipeKindCode() const
{
    return 0;
}

BYTE CConnector::CalculatePipeValue(int, const CComponent*, int, double, double&, double&) const
{
    return 1;
}

COLORREF CConnector::GetDrawColour() const
{
    return m_pLinkedConnector ? m_pLinkedConnector->GetDrawColour() : 0;
}

int CConnector::GetLineStyle(bool printing) const
{
    return m_pLinkedConnector ? m_pLinkedConnector->GetLineStyle(printing) : 0;
}

double CConnector::GetLineWidth() const
{
    if (m_pLinkedConnector)
        return m_pLinkedConnector->GetLineWidth();
    if (!IsFloorPlanConnector())
        return SchematicLineWidth;
    const double floorPlanWidth =
        m_pProject ? m_pProject->ApplyDrawingScale(FloorPlanLineWidth, true) : FloorPlanLineWidth;
    return floorPlanWidth * m_ZoomFactor;
}

double CConnector::GetCalloutHeight() const
{
    return 0.0;
}

CConnector* CConnector::SplitAtComponent(int, CComponent*, int, int)
{
    return nullptr;
}

void CConnector::MarkChanged()
{
    SetProjectModified();
    Invalidate();
}

// ---- Names

void GetFlowDirectionName(BYTE code, const CConnector& connector, CString& out)
{
    switch (code) {
    case FlowDirection::Automatic:
        out = "Automatic";
        return;
    case FlowDirection::Dual:
        out = "Dual";
        return;
    case FlowDirection::None:
        out = "None";
        return;
    case FlowDirection::StartToEnd:
    case FlowDirection::EndToStart:
        break;
    default:
        out.Empty();
        return;
    }
    // A route being begun may have no point yet: it runs nowhere, from (0, 0) to (0, 0).
    const CPointDArray& route = connector.m_Route;
    const CPointD first = route.IsEmpty() ? CPointD(0.0, 0.0) : route[0];
    const CPointD last = route.IsEmpty() ? CPointD(0.0, 0.0) : route[route.GetSize() - 1];
    const CPointD& from = code == FlowDirection::StartToEnd ? first : last;
    const CPointD& to = code == FlowDirection::StartToEnd ? last : first;
    if (std::fabs(to.y - from.y) <= std::fabs(to.x - from.x))
        out = from.x <= to.x ? "Flow Left to Right" : "Flow Right to Left";
    else
        out = from.y <= to.y ? "Flow Top to Bottom" : "Flow Bottom to Top";
}

BYTE CConnector::GetSteamServiceCode() const
{
    return 0;
}

void CConnector::SetOpenBranch(bool) {}
