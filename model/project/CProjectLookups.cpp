// How the project's objects sit together: containers and what they hold (the physical
// connections), accessories and their hosts, the connectors at a port, and what lies under a
// point. Each answer is that of a plain scan of one list, found through the project's index.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/project/CProjectObjectIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

// The connections whose contained (or container) object is obj, in list order. Only null, which
// the index does not follow, needs the scan.
std::vector<CPhysicalConnection*> ConnectionsOf(const CProject& project, CProjectObjectIndex& index, int relation,
                                                const CProjectDispObj* obj)
{
    std::vector<CPhysicalConnection*> found;
    if (!obj) {
        for (CPhysicalConnection* connection : project.m_PhysicalConnectionArray) {
            const CProjectDispObj* end =
                relation == ProjectRelation::Contained ? connection->m_pContained : connection->m_pContainer;
            if (!end)
                found.push_back(connection);
        }
        return found;
    }
    for (CObject* connection : index.Referrers(relation, obj))
        found.push_back(static_cast<CPhysicalConnection*>(connection));
    return found;
}

// Connectors with an end at the port of the component, in list order.
std::vector<CConnector*> ConnectorsAtPort(CProjectObjectIndex& index, const CComponent* component, int port)
{
    std::vector<CConnector*> found;
    if (!component || port == -1)
        return found;
    for (CObject* obj : index.Referrers(ProjectRelation::ConnectorEnd, component)) {
        auto* connector = static_cast<CConnector*>(obj);
        if (connector->IsStartAt(component, port) || connector->IsEndAt(component, port))
            found.push_back(connector);
    }
    return found;
}

// Components whose host is host, in list order (a null host: every free component).
std::vector<CComponent*> AccessoriesOf(const CProject& project, CProjectObjectIndex& index, const CComponent* host)
{
    std::vector<CComponent*> found;
    if (!host) {
        for (CComponent* component : project.m_ComponentArray) {
            if (!component->m_pHost)
                found.push_back(component);
        }
        return found;
    }
    for (CObject* obj : index.Referrers(ProjectRelation::Accessory, host))
        found.push_back(static_cast<CComponent*>(obj));
    return found;
}

} // namespace

// ---- Containment

CProjectDispObj* CProject::FindContainer(const CProjectDispObj* obj, bool skipDetailAccessory) const
{
    for (const CPhysicalConnection* connection : ConnectionsOf(*this, *m_pIndex, ProjectRelation::Contained, obj)) {
        if (connection->m_pContained != obj)
            continue;
        CProjectDispObj* container = connection->m_pContainer;
        if (skipDetailAccessory && GetFloorPlanDetailHost(DYNAMIC_DOWNCAST(CComponent, container)))
            return nullptr;
        return container;
    }
    return nullptr;
}

CComponent* CProject::FindContainerComponent(const CProjectDispObj* obj, bool skipDetailAccessory) const
{
    return DYNAMIC_DOWNCAST(CComponent, FindContainer(obj, skipDetailAccessory));
}

CComponent* CProject::FindOutermostContainer(const CProjectDispObj* obj, bool skipDetailAccessory) const
{
    // Containment has no cycles; a damaged file might make one, so the walk stops at the first
    // container it has met before (and takes at most one step per physical connection).
    CComponent* outermost = nullptr;
    const CProjectDispObj* current = obj;
    std::unordered_set<const CProjectDispObj*> visited{obj};
    for (INT_PTR steps = 0; steps < m_PhysicalConnectionArray.GetSize(); ++steps) {
        CComponent* container = FindContainerComponent(current, skipDetailAccessory);
        if (!container || !visited.insert(container).second)
            break;
        outermost = container;
        current = container;
    }
    return outermost;
}

void CProject::GetContainedObjects(CProjectDispObjArray& out, const CProjectDispObj* obj) const
{
    for (CPhysicalConnection* connection : ConnectionsOf(*this, *m_pIndex, ProjectRelation::Container, obj)) {
        if (connection->m_pContainer == obj)
            out.Add(connection->m_pContained);
    }
}

void CProject::GetContainedComponents(CComponentArray& out, const CComponent* container) const
{
    for (CPhysicalConnection* connection : ConnectionsOf(*this, *m_pIndex, ProjectRelation::Container, container)) {
        if (connection->m_pContainer == container) {
            if (CComponent* component = DYNAMIC_DOWNCAST(CComponent, connection->m_pContained))
                out.Add(component);
        }
    }
}

void CProject::GetContainedComponentsSorted(CComponentArray& out, const CComponent* container, bool deeper) const
{
    // Each component comes in once and each container is opened once: a damaged file may
    // repeat a connection, or make two components contain each other many times over.
    std::unordered_set<const CComponent*> added;
    auto addContents = [&](const CComponent* holder) {
        for (CPhysicalConnection* connection : ConnectionsOf(*this, *m_pIndex, ProjectRelation::Container, holder)) {
            if (connection->m_pContainer != holder)
                continue;
            if (CComponent* component = DYNAMIC_DOWNCAST(CComponent, connection->m_pContained);
                component && added.insert(component).second)
                out.Add(component);
        }
    };
    addContents(container);
    if (deeper) {
        // Level after level; what the array held before is opened too.
        std::unordered_set<const CComponent*> opened{container};
        for (INT_PTR i = 0; i < out.GetSize(); ++i) {
            if (opened.insert(out[i]).second)
                addContents(out[i]);
        }
    }
    // By the left edge of the bounds, ascending; equal edges keep their order.
    const INT_PTR n = out.GetSize();
    if (n < 2)
        return;
    std::vector<std::pair<double, CComponent*>> keyed(static_cast<std::size_t>(n));
    for (INT_PTR i = 0; i < n; ++i) {
        CRectD bounds;
        out[i]->GetBounds(bounds);
        // A left edge that is not a number sorts last, so the order stays a strict one.
        const double left = std::isnan(bounds.left) ? std::numeric_limits<double>::infinity() : bounds.left;
        keyed[static_cast<std::size_t>(i)] = {left, out[i]};
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (INT_PTR i = 0; i < n; ++i)
        out[i] = keyed[static_cast<std::size_t>(i)].second;
}

// ---- Accessories

CFloorPlanDetail* CProject::GetFloorPlanDetailHost(const CComponent* component) const
{
    if (!component || component->m_Configuration != 13 || !component->m_pHost ||
        !component->m_pHost->IsKindOf(RUNTIME_CLASS(CFloorPlanDetail)))
        return nullptr;
    return static_cast<CFloorPlanDetail*>(component->m_pHost);
}

CComponent* CProject::FindAccessoryComponent(const CComponent* host, BYTE kind, int& index) const
{
    for (CComponent* component : AccessoriesOf(*this, *m_pIndex, host)) {
        if (component->m_pHost == host && component->m_Configuration == kind) {
            index = m_pIndex->Find(component);
            return component;
        }
    }
    index = static_cast<int>(m_ComponentArray.GetSize());
    return nullptr;
}

CComponent* CProject::FindAccessoryComponent(const CComponent* host, BYTE kind) const
{
    int index = 0;
    return FindAccessoryComponent(host, kind, index);
}

void CProject::GetAttachedComponents(CComponentArray& out, const CComponent* host) const
{
    for (CComponent* component : AccessoriesOf(*this, *m_pIndex, host)) {
        if (component->m_pHost == host)
            out.Add(component);
    }
}

CComponent* CProject::FindComponentWithPortId(CComponent* component, int port) const
{
    if (!component)
        return nullptr;
    if (component->HasActivePort(port))
        return component;
    for (CComponent* accessory : AccessoriesOf(*this, *m_pIndex, component)) {
        if (accessory->m_pHost == component && accessory->HasActivePort(port))
            return accessory;
    }
    return nullptr;
}

bool CProject::ContainsComponent(const CProjectDispObj* obj) const
{
    int list = -1;
    return m_pIndex->Find(obj, &list) >= 0 && list == ProjectList::Component;
}

// ---- Connectors at a port and under a point

void CProject::GetConnectorsAtPort(CConnectorArray& out, const CComponent* component, int port) const
{
    out.RemoveAll();
    for (CConnector* connector : ConnectorsAtPort(*m_pIndex, component, port))
        out.Add(connector);
}

void CProject::GetConnectorsAtPort(CProjectDispObjArray& out, const CComponent* component, int port) const
{
    for (CConnector* connector : ConnectorsAtPort(*m_pIndex, component, port))
        out.Add(connector);
}

bool CProject::HasConnectorAtPort(const CComponent* component, int port) const
{
    if (!component || port == -1 || !m_pIndex->HasReferrer(ProjectRelation::ConnectorEnd, component))
        return false;
    return !ConnectorsAtPort(*m_pIndex, component, port).empty();
}

CConnector* CProject::FindConnectorAtPort(const CComponent* component, int port) const
{
    const std::vector<CConnector*> found = ConnectorsAtPort(*m_pIndex, component, port);
    return found.size() == 1 ? found.front() : nullptr;
}

bool CProject::GetSingleConnectorColourAtPort(const CComponent* component, int port, COLORREF& colour) const
{
    const CConnector* connector = FindConnectorAtPort(component, port);
    if (!connector)
        return false;
    colour = IsConnectingInActiveView(connector) ? RGB(0, 0xC0, 0) : connector->GetDisplayColour();
    return true;
}

CConnector* CProject::FindConnectorAtPoint(const CPointD& point, const CConnector* skip) const
{
    const CRectD square(point.x, point.y, point.x + 0.01, point.y + 0.01);
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CConnector* connector = m_ConnectorArray[i];
        if (connector != skip && connector->IntersectsRect(square))
            return connector;
    }
    return nullptr;
}

// ---- Annotations

void CProject::GetAttachedAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const
{
    // Asked for every connector by each calculation: without annotations there is nothing to
    // look up.
    if (GetListLength(ProjectList::Annotation) == 0)
        return;
    for (CObject* annotation : m_pIndex->Referrers(ProjectRelation::Annotated, obj))
        out.Add(static_cast<CAnnotation*>(annotation));
}

CFloorPlanObj* CProject::FindContainerFloorPlanObj(const CProjectDispObj* obj) const
{
    CProjectDispObj* container = FindContainer(obj, true);
    return container && container->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)) ? static_cast<CFloorPlanObj*>(container)
                                                                             : nullptr;
}

CFloorPlanWall* CProject::FindFloorPlanWallAtPoint(const CPointD& point, const CFloorPlanWall* skip) const
{
    const CRectD square(point.x, point.y, point.x + 0.01, point.y + 0.01);
    for (INT_PTR i = m_FloorPlanWallArray.GetSize() - 1; i >= 0; --i) {
        CFloorPlanWall* wall = m_FloorPlanWallArray[i];
        if (wall && wall != skip && wall->IntersectsRect(square))
            return wall;
    }
    return nullptr;
}
