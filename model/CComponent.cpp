#include "model/CComponent.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CControlPoint.h"
#include "model/CDispObj.h"
#include "model/project/CProject.h"
#include "model/CQuorvexDataFile.h"
#include "model/CVoltPhase.h"
#include "model/OrientGeometry.h"
#include "platform/core/CArchive.h"

#include <memory>

IMPLEMENT_DYNAMIC(CComponent, CEquipment)

namespace {

// Read at every rebuild; set and cleared only by the application around the data file's life.
const CQuorvexDataFile* EquipmentDataFile = nullptr;

// Symbols of the integral controller accessory, side and top view. Their port masters address
// the host's control-wiring ports.
constexpr WORD IntegralControllerSymbol = 2072;
constexpr WORD IntegralControllerTopViewSymbol = 4014;

// Symbols turn and mirror about their insertion point: the orientation operations work inside
// the empty rectangle at the origin, where operation 1 takes (x, y) to (y, -x).
constexpr CRectD OrientationBox{0.0, 0.0, 0.0, 0.0};

// Extent of a component drawn as a point.
constexpr double PointExtent = 0.0005;           // drawing units, each side of the position
constexpr double DegenerateExtentGrowth = 0.001; // drawing units added each side of a flat extent

// Orientation codes of version-0 records, by the old rotation (rows 0-3) and the old mirror
// bits (columns, bits & 3).
constexpr BYTE Version0Orientation[4][4] = {{0, 4, 6, 2}, {1, 5, 7, 3}, {2, 6, 4, 0}, {3, 7, 5, 1}};

bool IsWiringType(BYTE type)
{
    return type >= ConnectionType::WiringAnalog && type <= ConnectionType::WiringPower;
}

// The port kind (connection type, flow role) a control point's I/O type gives its control port;
// the circuit is always 0. I/O types are as seen from the controller: an input of the controller
// leaves the equipment.
void GetControlPortKind(BYTE ioType, BYTE& connectionType, BYTE& flowRole)
{
    switch (ioType) {
    case 0: // AI
        connectionType = ConnectionType::WiringAnalog;
        flowRole = PortFlowRole::Outlet;
        break;
    case 1: // AO
        connectionType = ConnectionType::WiringAnalog;
        flowRole = PortFlowRole::Inlet;
        break;
    case 2: // DI
        connectionType = ConnectionType::WiringDigital;
        flowRole = PortFlowRole::Outlet;
        break;
    case 3: // DO
        connectionType = ConnectionType::WiringDigital;
        flowRole = PortFlowRole::Inlet;
        break;
    default:
        connectionType = ConnectionType::Unknown;
        flowRole = PortFlowRole::Unknown;
        break;
    }
}

// The ports of own take the kinds and names of host's, index by index; own keeps the display
// data of the ports it already had.
void CopyPortKinds(CConnectPointArray& own, const CConnectPointArray& host)
{
    if (own.GetSize() != host.GetSize())
        own.SetSize(host.GetSize());
    for (INT_PTR i = 0; i < host.GetSize(); ++i)
        own[i].CopyKindAndName(host[i]);
}

const CComponentMaster* FindDataFileMaster(WORD id)
{
    return EquipmentDataFile ? EquipmentDataFile->GetMaster(id) : nullptr;
}

// Follows the host pointers from start to the component without a host. Hosts come from files
// and from copies of other components, so the chain may close a ring: then the walk stops at the
// last component before one would be visited a second time, and ring is set. Floyd's two walkers
// find the ring without memory of their own; the walk is at most a few times the chain's length.
const CComponent* FollowHostChain(const CComponent* start, bool& ring)
{
    ring = false;
    const CComponent* slow = start;
    const CComponent* fast = start;
    for (;;) {
        if (!fast->m_pHost)
            return fast;
        fast = fast->m_pHost;
        if (!fast->m_pHost)
            return fast;
        fast = fast->m_pHost;
        slow = slow->m_pHost;
        if (slow == fast)
            break;
    }
    ring = true;
    // The first component of the ring is as far from the start as the meeting point is from it
    // round the ring.
    slow = start;
    while (slow != fast) {
        slow = slow->m_pHost;
        fast = fast->m_pHost;
    }
    const CComponent* last = slow;
    while (last->m_pHost != slow)
        last = last->m_pHost;
    return last;
}

// Whether component may take host: host is not component, not attached to it anywhere up its
// chain, and its chain ends.
bool IsAcceptableHost(const CComponent* host, const CComponent* component)
{
    bool ring = false;
    const CComponent* end = FollowHostChain(host, ring);
    if (ring)
        return false;
    for (const CComponent* c = host;; c = c->m_pHost) {
        if (c == component)
            return false;
        if (c == end)
            return true;
    }
}

} // namespace

void SetEquipmentDataFile(const CQuorvexDataFile* file)
{
    EquipmentDataFile = file;
}

const CQuorvexDataFile* GetEquipmentDataFile()
{
    return EquipmentDataFile;
}

// ---- Construction, copy and comparison

CComponent::CComponent(CProject* project) : CEquipment(project)
{
    m_ClassTag = ClassTag::Component;
    if (project) {
        m_bFloorPlan = project->m_bInsertFloorPlan;
        m_bTopView = project->m_bInsertTopView;
    }
}

CComponent::CComponent(CProject* project, CComponent* host, BYTE kind) : CComponent(project)
{
    m_pHost = host;
    m_Configuration = kind;
}

CComponent::CComponent(const CComponent& other) : CEquipment(other)
{
    CopyComponent(other);
}

CComponent& CComponent::operator=(const CComponent& other)
{
    if (this == &other)
        return *this;
    CEquipment::operator=(other);
    Invalidate();
    CopyComponent(other);
    return *this;
}

CComponent::~CComponent()
{
    ClearSymbol();
}

void CComponent::CopyComponent(const CComponent& other)
{
    if (this == &other)
        return;
    m_Position = other.m_Position;
    m_SizeFactorX = other.m_SizeFactorX;
    m_SizeFactorY = other.m_SizeFactorY;
    m_bFloorPlan = other.m_bFloorPlan;
    m_bTopView = other.m_bTopView;
    m_Configuration = other.m_Configuration;
    m_bViewportCopy = other.m_bViewportCopy;
    m_bSharesHostPorts = other.m_bSharesHostPorts;
    m_bIntegralController = other.m_bIntegralController;
    m_Orientation = other.m_Orientation;
    m_pHost = other.m_pHost;
    m_bOwnHiddenItems = other.m_bOwnHiddenItems;
    m_HiddenItemArray.Copy(other.m_HiddenItemArray);
    m_ConnectPointArray.Copy(other.m_ConnectPointArray);
    m_ControlConnectPointArray.Copy(other.m_ControlConnectPointArray);
    m_bRebuildNeeded = true;
    m_RebuildDepth = 0;
    m_bPositionPending = other.m_bPositionPending;
    m_Extent = other.m_Extent;
    // The host may have changed: the project's index of hosts must follow.
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
}

bool CComponent::Differs(const CComponent& other) const
{
    if (CEquipment::Differs(other))
        return true;
    if (m_Position != other.m_Position || m_SizeFactorX != other.m_SizeFactorX ||
        m_SizeFactorY != other.m_SizeFactorY || m_bFloorPlan != other.m_bFloorPlan || m_bTopView != other.m_bTopView ||
        m_Configuration != other.m_Configuration || m_bViewportCopy != other.m_bViewportCopy ||
        m_bSharesHostPorts != other.m_bSharesHostPorts || m_bIntegralController != other.m_bIntegralController ||
        m_Orientation != other.m_Orientation || m_pHost != other.m_pHost ||
        m_bOwnHiddenItems != other.m_bOwnHiddenItems)
        return true;
    if (m_HiddenItemArray.GetSize() != other.m_HiddenItemArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_HiddenItemArray.GetSize(); ++i) {
        if (m_HiddenItemArray[i] != other.m_HiddenItemArray[i])
            return true;
    }
    return false;
}

// ---- Ports

CConnectPoint* CComponent::GetConnectPoint(int index)
{
    return const_cast<CConnectPoint*>(static_cast<const CComponent*>(this)->GetConnectPoint(index));
}

const CConnectPoint* CComponent::GetConnectPoint(int index) const
{
    if (index >= 0)
        return index < m_ConnectPointArray.GetSize() ? &m_ConnectPointArray[index] : nullptr;
    // Bit 31 set: the rest of the index addresses the second list. -1 and other negative
    // indexes lie far beyond it.
    const DWORD second = static_cast<DWORD>(index) & ~PortIndex::SecondList;
    return second < static_cast<DWORD>(m_ControlConnectPointArray.GetSize()) ? &m_ControlConnectPointArray[second]
                                                                             : nullptr;
}

void CComponent::BuildControlPorts()
{
    ApplyDeviceRelativePointTypes();
    if (m_bIntegralController) {
        m_ControlConnectPointArray.SetSize(2);
        for (int k = 0; k < 2; ++k) {
            CConnectPoint& port = m_ControlConnectPointArray[k];
            port.SetKind(0, ConnectionType::WiringNetwork, PortFlowRole::Both);
            CString name;
            name.Format("Network %d", k + 1);
            port.SetName(name);
        }
        return;
    }
    const INT_PTR count = m_ControlPointArray.GetSize();
    m_ControlConnectPointArray.SetSize(count);
    for (INT_PTR i = 0; i < count; ++i) {
        const CControlPoint& point = *m_ControlPointArray[i];
        CConnectPoint& port = m_ControlConnectPointArray[i];
        BYTE connectionType = 0;
        BYTE flowRole = 0;
        GetControlPortKind(point.m_IOType, connectionType, flowRole);
        port.SetKind(0, connectionType, flowRole);
        port.SetName(GetControlPointTypeText(point) + ": " + GetControlPointDescriptionText(point));
    }
}

void CComponent::RefreshPortNames()
{
    const int count = GetConnectPointCount();
    for (int i = 0; i < count; ++i) {
        CConnectPoint* port = GetConnectPoint(i);
        if (!port)
            continue;
        if (!m_pHost) {
            GetConnectPointName(i);
            continue;
        }
        m_pHost->GetConnectPointName(i);
        if (const CConnectPoint* hostPort = m_pHost->GetConnectPoint(i))
            port->CopyKindAndName(*hostPort);
    }
}

bool CComponent::HasActivePort(int index)
{
    RebuildFromMaster(false, true);
    for (const int active : m_ActivePortArray) {
        if (active == index)
            return true;
    }
    return false;
}

// ---- Symbol

void CComponent::ClearSymbol()
{
    m_DispObjArray.RemoveAll();
    m_ActivePortArray.RemoveAll();
    DeleteArrayElements(m_AnnotationArray);
}

void CComponent::SetFloorPlan(bool floorPlan)
{
    m_bFloorPlan = floorPlan;
    m_bRebuildNeeded = true;
}

void CComponent::SetConfiguration(BYTE configuration)
{
    m_Configuration = configuration;
    m_bRebuildNeeded = true;
}

void CComponent::RebuildIfNeeded() const
{
    // The symbol is derived data kept with the component; reading it through a const component
    // may have to make it first.
    const_cast<CComponent*>(this)->RebuildFromMaster(false, true);
}

double CComponent::ApplyDrawingScale(double value) const
{
    return m_pProject ? m_pProject->ApplyDrawingScale(value, m_bFloorPlan) : value;
}

void CComponent::TakeHostPortKinds()
{
    CopyPortKinds(m_ConnectPointArray, m_pHost->m_ConnectPointArray);
    CopyPortKinds(m_ControlConnectPointArray, m_pHost->m_ControlConnectPointArray);
}

void CComponent::RebuildFromMaster(bool force, bool moveConnectors)
{
    if (!m_bRebuildNeeded && !force)
        return;
    if (m_RebuildDepth >= 1)
        return;
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(m_RebuildDepth);

    if (m_pHost)
        TakeHostPortKinds();
    else
        BuildControlPorts();

    Invalidate();
    m_bRebuildNeeded = false;
    // Held until the new symbol is made, so that a variant only this component shows is found
    // again rather than made anew.
    const CSharedDispObjArray previousPrimitives = m_DispObjArray;
    ClearSymbol();

    WORD id = GetMasterId(this);
    if (id == MasterId::NoSymbol) {
        // Drawn as a point: the ports stand at their offsets without stubs.
        const int count = GetConnectPointCount();
        for (int i = 0; i < count; ++i) {
            if (CConnectPoint* port = GetConnectPoint(i))
                port->m_DisplayData.m_StubLength = 0.0;
        }
        m_Extent.SetRect(-PointExtent, -PointExtent, PointExtent, PointExtent);
    } else {
        std::unique_ptr<CComponentMaster> built;
        const CComponentMaster* master = nullptr;
        if (id == MasterId::BuiltInCode) {
            built.reset(GetOutermostHost()->BuildDynamicMaster(this));
            master = built.get();
        } else {
            master = FindDataFileMaster(id);
        }
        if (!master && !m_bFloorPlan && m_bTopView) {
            // The other view of the same variant.
            m_bTopView = false;
            id = GetMasterId(this);
            m_bTopView = true;
            master = FindDataFileMaster(id);
        }
        if (!master) {
            id = m_bFloorPlan ? MasterId::GenericFloorPlan : MasterId::GenericSchematic;
            master = FindDataFileMaster(id);
        }
        if (master)
            ApplyMaster(*master, id, moveConnectors);
        else
            m_Extent.SetRectEmpty(); // no primitives and no active ports either
    }

    if (m_bPositionPending) {
        // The stored point was the top-left corner of the symbol with its ports: the insertion
        // point lies as far inside that corner as the bounds reach outside it.
        CRectD bounds;
        GetBoundsWithConnectPoints(bounds);
        m_Position.x += m_Position.x - bounds.left;
        m_Position.y += m_Position.y - bounds.top;
        m_bPositionPending = false;
    }
}

void CComponent::ApplyMaster(const CComponentMaster& master, WORD id, bool moveConnectors)
{
    CRectD bounds = master.m_Bounds;
    OrientRect(m_Orientation, OrientationBox, bounds, true);
    double scaleX = ApplyDrawingScale(m_SizeFactorX);
    double scaleY = ApplyDrawingScale(m_SizeFactorY);
    m_Extent.SetRect(scaleX * bounds.left, scaleY * bounds.top, scaleX * bounds.right, scaleY * bounds.bottom);
    m_Extent.NormalizeRect();
    if (m_Extent.Width() <= 0.0)
        m_Extent.InflateRect(DegenerateExtentGrowth, 0.0);
    if (m_Extent.Height() <= 0.0)
        m_Extent.InflateRect(0.0, DegenerateExtentGrowth);
    scaleX *= m_ZoomFactor;
    scaleY *= m_ZoomFactor;
    m_Extent *= m_ZoomFactor;

    // Turned about the insertion point and scaled: made once per variant of the symbol and
    // shared by the components that show it.
    m_DispObjArray = master.m_Variants.Get(master.m_DispObjArray, m_Orientation, scaleX, scaleY);

    const bool hostControlSymbol = m_pHost && (id == IntegralControllerSymbol || id == IntegralControllerTopViewSymbol);
    m_ActivePortArray.Reserve(master.m_ConnectPointMasterArray.GetSize());
    for (const CConnectPointMaster* portMaster : master.m_ConnectPointMasterArray) {
        int index = portMaster->m_PortIndex;
        if (hostControlSymbol)
            index = static_cast<int>(static_cast<DWORD>(index) | PortIndex::SecondList);
        CConnectPoint* port = GetConnectPoint(index);
        if (!port || !EnterActivePort(index, *port))
            continue;
        port->m_DisplayData = portMaster->m_DisplayData;
        port->Reorient(m_Orientation, OrientationBox);
        port->ScaleOffset(scaleX, scaleY);
        port->m_DisplayData.m_StubLength = ApplyDrawingScale(port->m_DisplayData.m_StubLength);
        // A pending position is not yet where the component stands; its connectors stay.
        if (moveConnectors && !m_bPositionPending)
            MoveConnectorsToPort(index);
    }

    // Annotations belong to components of the project's list; any other component (a scratch
    // copy, one being inserted) rebuilds again once it is in the list.
    const bool inProject = m_pProject && m_pProject->ContainsComponent(this);
    if (inProject) {
        for (const CAnnotationPoint* masterPoint : master.m_AnnotationPointArray) {
            if (masterPoint->m_ItemIds.IsEmpty())
                continue;
            // Only the place is turned and scaled; the item list goes to the annotation as it is.
            CAnnotationPoint point;
            point.m_Position = masterPoint->m_Position;
            point.m_Anchor = masterPoint->m_Anchor;
            point.Orient(m_Orientation, OrientationBox);
            point.Scale(scaleX, scaleY);
            auto annotation = std::make_unique<CAnnotationComponent>(m_pProject, point.m_Position, point.m_Anchor, this,
                                                                     masterPoint->m_ItemIds);
            m_AnnotationArray.Add(annotation.get());
            annotation.release()->Invalidate();
        }
    }
    Invalidate();
    if (!inProject)
        m_bRebuildNeeded = true;
}

bool CComponent::EnterActivePort(int index, const CConnectPoint& port)
{
    // Kept ascending as signed ints, so second-list indexes (bit 31 set) come first.
    for (INT_PTR i = 0; i < m_ActivePortArray.GetSize(); ++i) {
        if (m_ActivePortArray[i] > index) {
            m_ActivePortArray.InsertAt(i, index);
            return true;
        }
    }
    // Wiring ports show only where the component wires itself: sharing its host's ports, or as
    // the kinds 10 to 12.
    if (!IsWiringType(port.m_ConnectionType) || m_bSharesHostPorts || IsConfiguration10To12()) {
        m_ActivePortArray.Add(index);
        return true;
    }
    return false;
}

// ---- Hosts

void CComponent::AttachToHost(CComponent* host)
{
    if (host && !IsAcceptableHost(host, this))
        host = nullptr;
    m_pHost = host;
    // The project answers "which accessories does this host carry" from an index of hosts.
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    if (!host)
        return;
    m_ConnectPointArray.Copy(host->m_ConnectPointArray);
    m_ControlConnectPointArray.Copy(host->m_ControlConnectPointArray);
    m_bRebuildNeeded = true;
}

void CComponent::AttachToLoadedHost(CComponent* host)
{
    if (host == this)
        host = nullptr;
    m_pHost = host;
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    if (!host)
        return;
    m_ConnectPointArray.Copy(host->m_ConnectPointArray);
    m_ControlConnectPointArray.Copy(host->m_ControlConnectPointArray);
    m_bRebuildNeeded = true;
}

CComponent* CComponent::GetOutermostHost()
{
    bool ring = false;
    return const_cast<CComponent*>(FollowHostChain(this, ring));
}

const CComponent* CComponent::GetOutermostHost() const
{
    return const_cast<CComponent*>(this)->GetOutermostHost();
}

bool CComponent::IsConfiguration17OrHost() const
{
    return IsConfiguration17() || (m_pHost && m_pHost->IsConfiguration17());
}

// ---- Record

// Versions, by what each added or changed:
//   0  position as 32-bit hundredths (the symbol's top-left corner), size factors, a byte of old
//      mirror bits, configuration, the old rotation, host index
//   1  orientation code in place of the rotation
//   2  no mirror byte
//   3  position as doubles
//   4  the position is the insertion point
//   5  viewport-copy, shares-host-ports and integral-controller bytes
//   6  control ports numbered apart from the process ports (see RemapConnectPointIndex)
//   7  top-view byte after the option bytes
//   8  floor-plan and top-view bytes before the configuration; configurations 8 and 9 retired
//   9  own hidden annotation items
void CComponent::Serialize(CArchive& ar, CQuorvexFile* file)
{
    constexpr WORD Current = ArchiveVersion::Component;
    if (ar.IsStoring() && m_bPositionPending) {
        // A position still waiting for its conversion would be written as an insertion point
        // and land the component elsewhere when read back: convert it first.
        RebuildFromMaster(true, true);
    }
    CEquipment::Serialize(ar, file);

    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Component, Current);
        ar << m_Position << m_SizeFactorX << m_SizeFactorY;
        ar << m_bFloorPlan << m_bTopView << m_Configuration << m_bViewportCopy << m_bSharesHostPorts
           << m_bIntegralController << m_Orientation;
        const int hostIndex = m_pHost && m_pProject ? m_pProject->GetObjectIndex(m_pHost) : -1;
        ar << hostIndex;
        ar << m_bOwnHiddenItems;
        if (m_bOwnHiddenItems) {
            ar << static_cast<DWORD>(m_HiddenItemArray.GetSize());
            for (const WORD item : m_HiddenItemArray)
                ar << item;
        }
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::Component);
    if (version > Current)
        ThrowInvalidFileFormat(ar, version, Current, "CComponent");
    m_bRebuildNeeded = true;

    if (version < 3) {
        int x = 0;
        int y = 0;
        ar >> x >> y;
        m_Position = CPointD(x / 100.0, y / 100.0);
    } else {
        ar >> m_Position;
    }
    CheckDrawingPoint(ar, m_Position, version, Current, "CComponent");
    if (version < 4)
        m_bPositionPending = true;
    ar >> m_SizeFactorX >> m_SizeFactorY;
    CheckDrawingValue(ar, m_SizeFactorX, version, Current, "CComponent");
    CheckDrawingValue(ar, m_SizeFactorY, version, Current, "CComponent");
    BYTE oldMirror = 0;
    if (version <= 1)
        ar >> oldMirror;
    if (version >= 8)
        ar >> m_bFloorPlan >> m_bTopView;
    ar >> m_Configuration;
    if (version < 8) {
        // The floor-plan variants were configurations of their own.
        if (m_Configuration == 8) {
            m_Configuration = 0;
            m_bFloorPlan = true;
        } else if (m_Configuration == 9) {
            m_Configuration = 3;
            m_bFloorPlan = true;
        }
    }
    if (version >= 5)
        ar >> m_bViewportCopy >> m_bSharesHostPorts >> m_bIntegralController;
    if (version == 7)
        ar >> m_bTopView;
    ar >> m_Orientation;
    if (version == 0) {
        const BYTE rotation = m_Orientation >= 1 && m_Orientation <= 3 ? m_Orientation : 0;
        m_Orientation = Version0Orientation[rotation][oldMirror & 3];
    }

    int hostIndex = -1;
    ar >> hostIndex;
    // Hosts are loaded before the components that refer to them. A damaged file may name any
    // object, or this component or one attached to it: only a component that closes no ring of
    // hosts is taken (AttachToHost refuses the others).
    CProjectDispObj* object = hostIndex >= 0 && m_pProject ? m_pProject->GetObjectByIndex(hostIndex) : nullptr;
    CComponent* host =
        object && object->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(object) : nullptr;
    // While the project reads its lists, the chains are checked once at the end; a record read
    // on its own is checked here.
    if (host && m_pProject && m_pProject->m_bReadingObjectLists)
        AttachToLoadedHost(host);
    else if (host)
        AttachToHost(host);

    if (version < 9)
        return;
    ar >> m_bOwnHiddenItems;
    if (m_bOwnHiddenItems) {
        DWORD count = 0;
        ar >> count;
        ar.CheckCount(count, sizeof(WORD));
        m_HiddenItemArray.SetSize(static_cast<INT_PTR>(count));
        for (WORD& item : m_HiddenItemArray)
            ar >> item;
    }
}

// ---- Display-object and equipment operations

void CComponent::SetProject(CProject* project)
{
    CEquipment::SetProject(project);
    for (CAnnotationComponent* annotation : m_AnnotationArray)
        annotation->SetProject(project);
    ApplyDeviceRelativePointTypes();
}

void CComponent::GetBounds(CRectD& out) const
{
    if (IsUnplaced()) {
        out.SetRectEmpty();
        return;
    }
    RebuildIfNeeded();
    out = m_Extent;
    out.OffsetRect(m_Position);
}

bool CComponent::IsOfClass(const CRuntimeClass* cls) const
{
    return m_pHost ? m_pHost->IsOfClass(cls) : CEquipment::IsOfClass(cls);
}

void CComponent::Recalculate()
{
    if (m_pHost)
        m_pHost->Recalculate();
}

void CComponent::FormatAnnotationItem(WORD item, CAnnotation* text)
{
    if (m_pHost)
        m_pHost->FormatAnnotationItem(item, text);
    else
        CEquipment::FormatAnnotationItem(item, text);
}

bool CComponent::CanHaveControlPoints() const
{
    return m_pHost ? m_pHost->CanHaveControlPoints() : CEquipment::CanHaveControlPoints();
}

CEquipment* CComponent::GetForwardTarget() const
{
    return m_pHost;
}

// ---- Component operations

int CComponent::GetConnectPointCount() const
{
    return m_pHost ? m_pHost->GetConnectPointCount() : 0;
}

void CComponent::GetConnectPointName(int port)
{
    if (CConnectPoint* point = GetConnectPoint(port))
        point->SetName("?");
}

CComponent* CComponent::Clone() const
{
    return new CComponent(*this);
}

void CComponent::CopyFrom(const CComponent* other)
{
    if (other)
        *this = *other;
}

bool CComponent::IsMajorComponent() const
{
    return m_pHost ? m_pHost->IsMajorComponent() : true;
}

bool CComponent::IsAnnotationItemFiltered(WORD item) const
{
    return m_pHost ? m_pHost->IsAnnotationItemFiltered(item) : true;
}

void CComponent::GetBoundsWithConnectPoints(CRectD& out) const
{
    RebuildIfNeeded();
    GetBounds(out);
    if (out.IsRectEmpty())
        return;
    for (const int index : m_ActivePortArray) {
        if (const CConnectPoint* port = GetConnectPoint(index))
            out.ExtendRect(m_Position + CSizeD(port->m_DisplayData.m_Offset));
    }
}

COLORREF CComponent::GetConnectPointColour(int port) const
{
    return m_pHost ? m_pHost->GetConnectPointColour(port) : 0;
}

bool CComponent::IsHydronicLoadAt(int season, int port) const
{
    return m_pHost && m_pHost->IsHydronicLoadAt(season, port);
}

bool CComponent::IsHydronicSourceAt(int season, int port) const
{
    return m_pHost && m_pHost->IsHydronicSourceAt(season, port);
}

bool CComponent::IsHeatingAndCoolingAt(int season, int port) const
{
    return m_pHost && m_pHost->IsHeatingAndCoolingAt(season, port);
}

bool CComponent::IsSteamLoadAt(int season, int port) const
{
    return m_pHost && m_pHost->IsSteamLoadAt(season, port);
}

bool CComponent::IsSteamSourceAt(int season, int port) const
{
    return m_pHost && m_pHost->IsSteamSourceAt(season, port);
}

bool CComponent::IsSteamOtherLoadAt(int season, int port) const
{
    return m_pHost && m_pHost->IsSteamOtherLoadAt(season, port);
}

bool CComponent::IsSteamOtherSourceAt(int season, int port) const
{
    return m_pHost && m_pHost->IsSteamOtherSourceAt(season, port);
}

bool CComponent::IsSteamOrigin() const
{
    return m_pHost && m_pHost->IsSteamOrigin();
}

bool CComponent::IsHotWaterUseAt(int season, int port) const
{
    return m_pHost && m_pHost->IsHotWaterUseAt(season, port);
}

bool CComponent::IsHotWaterSourceAt(int season, int port) const
{
    return m_pHost && m_pHost->IsHotWaterSourceAt(season, port);
}

bool CComponent::IsColdWaterUseAt(int season, int port) const
{
    return m_pHost && m_pHost->IsColdWaterUseAt(season, port);
}

bool CComponent::IsColdWaterSourceAt(int season, int port) const
{
    return m_pHost && m_pHost->IsColdWaterSourceAt(season, port);
}

BYTE CComponent::AnswerPathRequest(void* result, int requestCode, int port)
{
    return m_pHost ? m_pHost->AnswerPathRequest(result, requestCode, port) : BYTE{1};
}

CComponent* CComponent::GetDrive(int) const
{
    return nullptr;
}

bool CComponent::GetMotorElectrical(int, double& load, CVoltPhase& supply) const
{
    load = 0.0;
    supply.Clear();
    return false;
}

void CComponent::GetMotorName(CString& out, int) const
{
    out.Empty();
}

bool CComponent::OnPlaced(CComponent* placed)
{
    return m_pHost && m_pHost->OnPlaced(placed);
}

int CComponent::PropagatePortDirections(int)
{
    return 0;
}

void CComponent::UpdateFromConnections() {}

void CComponent::GetControlDeviceType(CString& out) const
{
    out.Empty();
}

WORD CComponent::GetMasterId(const CComponent* drawn) const
{
    if (m_pHost) {
        if (m_pHost->m_bIntegralController && m_Configuration == AccessoryKind::IntegralController)
            return drawn && drawn->m_bTopView ? IntegralControllerTopViewSymbol : IntegralControllerSymbol;
        return m_pHost->GetMasterId(drawn);
    }
    return m_bFloorPlan ? MasterId::GenericFloorPlan : MasterId::GenericSchematic;
}

int CComponent::ReconnectConnectors()
{
    return 0;
}

bool CComponent::AlignWithFlow()
{
    return false;
}

void CComponent::ConvertMotorVoltages() {}

bool CComponent::AdoptMedium(BYTE medium, int port)
{
    return m_pHost && m_pHost->AdoptMedium(medium, port);
}

BYTE CComponent::GetConnectPointFlowRole(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_FlowRole : BYTE{0};
}

BYTE CComponent::GetConnectPointFlowRoleFor(int, int port) const
{
    return GetConnectPointFlowRole(port);
}

bool CComponent::IsInline() const
{
    return false;
}

int CComponent::RemapConnectPointIndex(int index, CQuorvexFile* file) const
{
    // Version 6 numbered the control ports apart; absent (0xFFFF) counts as new.
    if (!file || file->GetObjectVersion(ClassTag::Component) >= 6)
        return index;
    const int count = GetConnectPointCount();
    if (index < count)
        return index;
    return static_cast<int>(static_cast<DWORD>(index - count) | PortIndex::SecondList);
}

bool CComponent::GetEmergencyPower() const
{
    return false;
}

int CComponent::GetElectricalPowerBy() const
{
    return 1;
}

void CComponent::TraceBranchPaths() {}

void CComponent::ClassifyBranchPorts() {}

bool CComponent::IsTaggedFromServedLoad() const
{
    return false;
}

void CComponent::SetServedLoad(CComponent*, int) {}

void CComponent::ClearBalancingValveData(int circuit)
{
    if (m_pHost)
        m_pHost->ClearBalancingValveData(circuit);
}

void CComponent::ApplyManufacturerPreferences(const CManufacturerPreferredArray&) {}

bool CComponent::IsControlPointApplicable(const CComponent*, const CControlPoint* point) const
{
    return point && point->m_IncludeOnSchedule && point->m_Integral;
}

CComponentMaster* CComponent::BuildDynamicMaster(CComponent*)
{
    return nullptr;
}

bool IsTeeComponent(const CComponent* component)
{
    return component && component->IsTee();
}
