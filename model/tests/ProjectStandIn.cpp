#include "model/tests/ProjectStandIn.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationArray.h"
#include "model/CComponent.h"
#include "model/ObjectArrays.h"

#include <algorithm>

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

int GetComponentTypeId(const CComponent* component)
{
    return component ? component->m_ClassTag : -1;
}
