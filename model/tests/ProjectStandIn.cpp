#include "model/tests/ProjectStandIn.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationArray.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ObjectArrays.h"

#include <algorithm>
#include <cmath>

namespace ProjectStandIn {

namespace {
std::map<const CProject*, Answers>& Scripts()
{
    static std::map<const CProject*, Answers> scripts;
    return scripts;
}
} // namespace

Answers& For(const CProject& project)
{
    return Scripts()[&project];
}

void Forget(const CProject& project)
{
    Scripts().erase(&project);
}

} // namespace ProjectStandIn

using ProjectStandIn::For;

// The scripted project is plain members: no counters, no defaults, no printer.
IMPLEMENT_DYNAMIC(CProject, CObject)

CProject::CProject(CQuorvexDoc* document, bool)
{
    m_pDocument = document;
}

CProject::~CProject() = default;

// The scripted project keeps no index of relations: nothing to look at again.
void CProject::NoteRelationsChanged(const CObject*) {}

void CProject::SetModified()
{
    ++For(*this).modifiedCalls;
}

CProjectDispObj* CProject::FindOutermostContainerObject(const CProjectDispObj* obj, bool) const
{
    const auto& map = For(*this).outermostContainer;
    const auto it = map.find(obj);
    return it == map.end() ? nullptr : it->second;
}

int CProject::GetKindTotal(const CProjectDispObj* obj) const
{
    const auto& map = For(*this).kindTotal;
    const auto it = map.find(obj);
    return it == map.end() ? 1 : it->second;
}

int CProject::GetAutoNumber(const CProjectDispObj* obj) const
{
    const auto& map = For(*this).autoNumber;
    const auto it = map.find(obj);
    return it == map.end() ? 1 : it->second;
}

void CProject::InvalidateControlsViewports(CProjectDispObj* changed)
{
    For(*this).viewportInvalidations.push_back(changed);
}

CString CProject::GetRoomTagsText(const CProjectDispObj* obj) const
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.roomQueries.push_back(obj);
    const auto it = answers.roomTags.find(obj);
    return it == answers.roomTags.end() ? CString() : it->second;
}

int CProject::GetObjectIndex(const CProjectDispObj* obj) const
{
    const auto& objects = For(*this).objects;
    for (std::size_t i = 0; obj && i < objects.size(); ++i) {
        if (objects[i] == obj)
            return static_cast<int>(i);
    }
    return -1;
}

CProjectDispObj* CProject::GetObjectByIndex(int index) const
{
    const auto& objects = For(*this).objects;
    return index >= 0 && static_cast<std::size_t>(index) < objects.size() ? objects[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

bool CProject::ContainsComponent(const CProjectDispObj* obj) const
{
    return For(*this).components.count(obj) != 0;
}

double CProject::ApplyDrawingScale(double value, bool floorPlan) const
{
    const ProjectStandIn::Answers& answers = For(*this);
    return value * (floorPlan ? answers.floorPlanScale : answers.schematicScale);
}

COLORREF CProject::MapColor(COLORREF colour, int flags) const
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.mapColorCalls.emplace_back(colour, flags);
    if (!answers.greyScheme)
        return colour;
    const COLORREF grey = ((colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF)) / 3;
    return grey | (grey << 8) | (grey << 16);
}

bool CProject::HasConnectorAtPort(const CComponent* component, int port) const
{
    return For(*this).connectedPorts.count({component, port}) != 0;
}

bool CProject::GetSingleConnectorColourAtPort(const CComponent* component, int port, COLORREF& colour) const
{
    const auto& map = For(*this).singleConnectorColour;
    const auto it = map.find({component, port});
    if (it == map.end())
        return false;
    colour = it->second;
    return true;
}

void CProject::GetAttachedAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const
{
    const auto& map = For(*this).attachedAnnotations;
    const auto it = map.find(obj);
    if (it == map.end())
        return;
    for (CAnnotation* annotation : it->second)
        out.Add(annotation);
}

void CProject::AddConnectorModifyUndo(CConnector* connector)
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.connectorUndos.push_back(connector);
    if (answers.onConnectorUndo)
        answers.onConnectorUndo(connector);
}

bool CProject::IsConnectingInActiveView(const CProjectDispObj* obj) const
{
    return obj && For(*this).connectingInActiveView == obj;
}

void CProject::RerouteConnectors(CComponent* component, bool tidy)
{
    For(*this).reroutes.emplace_back(component, tidy);
}

namespace {
void RecordComponentUndo(const CProject& project, ProjectStandIn::ComponentUndo::Kind kind, CComponent* component)
{
    ProjectStandIn::Answers& answers = For(project);
    answers.componentUndos.push_back({kind, component});
    if (answers.onComponentUndo)
        answers.onComponentUndo(answers.componentUndos.back());
}
} // namespace

void CProject::AddComponentModifyUndo(CComponent* component)
{
    RecordComponentUndo(*this, ProjectStandIn::ComponentUndo::Modify, component);
}

void CProject::AddComponentMoveUndo(CComponent* component)
{
    RecordComponentUndo(*this, ProjectStandIn::ComponentUndo::Move, component);
}

void CProject::GetContainedObjects(CProjectDispObjArray& out, const CProjectDispObj* obj) const
{
    const auto& map = For(*this).containedObjects;
    const auto it = map.find(obj);
    if (it == map.end())
        return;
    for (CProjectDispObj* contained : it->second)
        out.Add(contained);
}

// ---- Attached accessories and component tags

namespace {

const CComponent* AsComponent(const CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<const CComponent*>(obj) : nullptr;
}

// The components that the physical connections place directly inside obj, in script order.
std::vector<CComponent*> ContainedComponentsOf(const ProjectStandIn::Answers& answers, const CProjectDispObj* obj)
{
    std::vector<CComponent*> found;
    const auto it = answers.containedObjects.find(obj);
    if (it == answers.containedObjects.end())
        return found;
    for (CProjectDispObj* contained : it->second) {
        if (const CComponent* component = AsComponent(contained))
            found.push_back(const_cast<CComponent*>(component));
    }
    return found;
}

} // namespace

CComponent* CProject::FindAccessoryComponent(const CComponent* host, BYTE kind) const
{
    for (const CProjectDispObj* obj : For(*this).components) {
        const CComponent* component = AsComponent(obj);
        if (component && component->m_pHost == host && component->m_Configuration == kind)
            return const_cast<CComponent*>(component);
    }
    return nullptr;
}

void CProject::GetAttachedComponents(CComponentArray& out, const CComponent* host) const
{
    for (const CProjectDispObj* obj : For(*this).components) {
        const CComponent* component = AsComponent(obj);
        if (component && component->m_pHost == host)
            out.Add(const_cast<CComponent*>(component));
    }
}

void CProject::GetConnectorsAtPort(CProjectDispObjArray& out, const CComponent* component, int port) const
{
    For(*this).connectorsAtPortQueries.emplace_back(component, port);
    const auto& map = For(*this).connectorsAtPort;
    const auto it = map.find({component, port});
    if (it == map.end())
        return;
    for (CProjectDispObj* connector : it->second)
        out.Add(connector);
}

bool CProject::RemoveObject(CProjectDispObj* obj)
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.removedObjects.push_back(obj);
    answers.components.erase(obj);
    for (auto& [port, connectors] : answers.connectorsAtPort)
        std::erase(connectors, obj);
    return true;
}

void CProject::ReconnectAllComponents()
{
    ++For(*this).reconnectAllCalls;
}

void CProject::GetContainedComponents(CComponentArray& out, const CComponent* container) const
{
    for (CComponent* component : ContainedComponentsOf(For(*this), container))
        out.Add(component);
}

CComponent* CProject::FindOutermostContainer(const CProjectDispObj* obj, bool) const
{
    const auto& map = For(*this).outermostContainer;
    const auto it = map.find(obj);
    return it == map.end() ? nullptr : const_cast<CComponent*>(AsComponent(it->second));
}

CComponent* CProject::FindContainerComponent(const CProjectDispObj* obj, bool) const
{
    const auto& map = For(*this).containerComponent;
    const auto it = map.find(obj);
    return it == map.end() ? nullptr : it->second;
}

void CProject::GetContainedComponentsSorted(CComponentArray& out, const CComponent* container, bool deeper) const
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.sortedContentQueries.emplace_back(container, deeper);
    std::vector<CComponent*> found = ContainedComponentsOf(answers, container);
    if (deeper) {
        const std::size_t direct = found.size();
        for (std::size_t i = 0; i < direct; ++i) {
            for (CComponent* inner : ContainedComponentsOf(answers, found[i]))
                found.push_back(inner);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const CComponent* a, const CComponent* b) {
        CRectD ra;
        CRectD rb;
        a->GetBounds(ra);
        b->GetBounds(rb);
        return ra.left < rb.left;
    });
    for (CComponent* component : found)
        out.Add(component);
}

bool CProject::IsAnnotationItemHiddenForType(int typeId, WORD item) const
{
    return For(*this).hiddenForType.count({typeId, item}) != 0;
}

// ---- Connector drawing

void CProject::FindCrossings(const CPointD& from, const CPointD& to, CMyArray<double, double>& out) const
{
    ProjectStandIn::Answers& answers = For(*this);
    if (!answers.crossingIndex.IsValid()) {
        CConnectorArray connectors;
        for (CConnector* connector : answers.connectors)
            connectors.Add(connector);
        answers.crossingIndex.Build(connectors);
        ++answers.crossingIndexBuilds;
    }
    answers.crossingIndex.FindCrossings(from, to, out);
}

void CProject::FindComponentsThrough(int, CComponentArray& components, CMyArray<int, int>& ports,
                                     CComponent* component, int port) const
{
    ProjectStandIn::Answers& answers = For(*this);
    components.RemoveAll();
    ports.RemoveAll();
    answers.networkQueries.emplace_back(component, port);
    const auto it = answers.networkReach.find({component, port});
    if (it == answers.networkReach.end())
        return;
    for (const auto& [reached, reachedPort] : it->second) {
        components.Add(reached);
        ports.Add(reachedPort);
    }
}

// ---- Port queries and network walks

namespace {

const CConnectInfo* RecordOf(const ProjectStandIn::Answers& answers, int handle)
{
    const std::size_t index = static_cast<std::size_t>(NodeHandle::Index(handle));
    return index < answers.connectInfos.size() ? &answers.connectInfos[index] : nullptr;
}

// The object a handle designates: the record's component for the component side, its connector
// for the connector side.
CProjectDispObj* DesignatedObject(const ProjectStandIn::Answers& answers, int handle)
{
    const CConnectInfo* info = RecordOf(answers, handle);
    if (!info)
        return nullptr;
    if (NodeHandle::IsComponentSide(handle))
        return info->m_pComponent;
    if (NodeHandle::IsConnectorSide(handle))
        return info->m_pConnector;
    return nullptr;
}

// -2 for a handle that designates nothing; the handle of the node already designating the
// object; else -1 once appended.
int AppendPathNode(const ProjectStandIn::Answers& answers, CMyArray<int, int>& path, int handle)
{
    const CProjectDispObj* obj = DesignatedObject(answers, handle);
    if (!obj)
        return -2;
    for (const int node : path) {
        if (DesignatedObject(answers, node) == obj)
            return node;
    }
    path.Add(handle);
    return -1;
}

// Whether a port whose season code is `code` continues a path that entered the component with
// `entry`.
bool PortPasses(BYTE entry, BYTE code, int options, bool teeMode, bool flowTee)
{
    bool passes = (entry == 1 && code == 2) || (entry == 2 && code == 1);
    if (options & 1)
        passes = passes || entry == 3 || code == 3;
    if (options & 2)
        passes = passes || entry == 4 || code == 4;
    if (options & 4)
        passes = passes || ((entry == 3 || entry == 4) && (code == 1 || code == 2));
    if (teeMode)
        passes = passes || !flowTee || code != 0;
    return passes;
}

} // namespace

int CProject::FindConnectInfo(const CComponent* component, int port) const
{
    CMyArray<int, int> found;
    FindConnectInfos(found, component, port);
    return found.GetSize() == 1 ? found[0] : -1;
}

void CProject::FindConnectInfos(CMyArray<int, int>& out, const CComponent* component, int port) const
{
    const auto& table = For(*this).connectInfos;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].m_pComponent == component && table[i].m_nPort == port)
            out.Add(static_cast<int>(i));
    }
}

CConnectInfo* CProject::GetConnectInfo(int handle)
{
    return const_cast<CConnectInfo*>(RecordOf(For(*this), handle));
}

CComponent* CProject::GetConnectInfoComponent(int handle) const
{
    const CConnectInfo* info = RecordOf(For(*this), handle);
    return info && NodeHandle::IsComponentSide(handle) ? info->m_pComponent : nullptr;
}

CProjectDispObj* CProject::GetConnectInfoObject(int handle) const
{
    return DesignatedObject(For(*this), handle);
}

int CProject::GetConnectInfoPort(int handle) const
{
    const CConnectInfo* info = RecordOf(For(*this), handle);
    return info ? info->m_nPort : -1;
}

int CProject::ExtendPath(int season, CMyArray<int, int>& path, int position, bool startMode, int options, int teeMode)
{
    ProjectStandIn::Answers& answers = For(*this);
    const bool inPath = position >= 0 && position < path.GetSize();
    const int node = inPath ? path[position] : -1;
    answers.pathSteps.push_back({season, position, node, startMode, options, teeMode});
    const CConnectInfo* info = inPath ? RecordOf(answers, node) : nullptr;
    if (!info)
        return -2;
    const int index = NodeHandle::Index(node);
    if (NodeHandle::IsConnectorSide(node))
        return AppendPathNode(answers, path, NodeHandle::Component(startMode ? index : index ^ 1));
    if (!NodeHandle::IsComponentSide(node))
        return -2;
    if (startMode) {
        if (info->m_pConnector)
            return AppendPathNode(answers, path, NodeHandle::Connector(index));
        return info->m_nLinked >= 0 ? AppendPathNode(answers, path, NodeHandle::Component(info->m_nLinked)) : -2;
    }
    const bool validSeason = season == 0 || season == 1;
    const BYTE entry = validSeason ? info->m_FlowCode[season] : BYTE{0};
    const bool flowTee = answers.flowTees.count(info->m_pComponent) != 0;
    int result = -2;
    for (const int other : info->m_OtherPortArray) {
        const CConnectInfo* port = RecordOf(answers, other);
        if (!port || !port->m_pConnector)
            continue;
        const BYTE code = validSeason ? port->m_FlowCode[season] : BYTE{0};
        if (PortPasses(entry, code, options, teeMode != 0, flowTee))
            result = AppendPathNode(answers, path, NodeHandle::Connector(other));
    }
    if (info->m_nLinked >= 0)
        result = AppendPathNode(answers, path, NodeHandle::Component(info->m_nLinked));
    return result;
}

CConnector* CProject::FindConnectorAtPort(const CComponent* component, int port) const
{
    const auto& map = For(*this).connectorsAtPort;
    const auto it = map.find({component, port});
    if (it == map.end() || it->second.size() != 1)
        return nullptr;
    CProjectDispObj* only = it->second.front();
    return only && only->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(only) : nullptr;
}

void CProject::InsertComponent(CComponent* component, CComponent* before)
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.insertedComponents.emplace_back(component, before);
    answers.components.insert(component);
    component->SetProject(this);
}

void CProject::InsertConnector(CConnector* connector)
{
    For(*this).insertedConnectors.push_back(connector);
}

int GetComponentTypeId(const CComponent* component)
{
    return component ? component->m_ClassTag : -1;
}

// ---- Connector routes

int CProject::GetFloorIndex(const CPointD& point) const
{
    const ProjectStandIn::Answers& answers = For(*this);
    if (m_FloorSpacing <= 0.0)
        return answers.highestFloor;
    const double y = std::round(point.y * 1000.0) / 1000.0;
    const int index = answers.highestFloor - static_cast<int>(std::floor((y - answers.floorOrigin) / m_FloorSpacing));
    return std::clamp(index, -answers.floorsBelow, answers.highestFloor);
}

double CProject::GetFloorBandStart(const CPointD& point) const
{
    const double origin = For(*this).floorOrigin;
    if (m_FloorSpacing <= 0.0)
        return origin;
    return origin + std::floor((point.y - origin) / m_FloorSpacing) * m_FloorSpacing;
}

double CProject::GetFloorBandEnd(const CPointD& point) const
{
    return GetFloorBandStart(point) + m_FloorSpacing - 0.1;
}

CFloorPlanDetail* CProject::GetFloorPlanDetailHost(const CComponent* component) const
{
    const auto& map = For(*this).floorPlanDetailHost;
    const auto it = map.find(component);
    return it == map.end() ? nullptr : it->second;
}
