// Searches and collections over the project's lists.
#include "model/project/CProject.h"

#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/project/CProjectObjectIndex.h"

#include <algorithm>

int CProject::FindComponentIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::Component) : -1;
}

int CProject::FindConnectorIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::Connector) : -1;
}

int CProject::FindWallIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::FloorPlanWall) : -1;
}

int CProject::FindRoomIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::FloorPlanRoom) : -1;
}

int CProject::FindFloorPlanObjIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::FloorPlanObj) : -1;
}

int CProject::FindProjectShapeIndex(const CProjectDispObj* obj) const
{
    return obj ? FindListPosition(obj, ProjectList::ProjectShape) : -1;
}

bool CProject::ContainsConnector(const CProjectDispObj* obj) const
{
    return FindConnectorIndex(obj) >= 0;
}

int CProject::CountContainedOfSameClass(const CProjectDispObj* obj) const
{
    if (!obj)
        return 0;
    const CComponent* container = FindContainerComponent(obj, false);
    if (!container)
        return 0;
    CComponentArray contents;
    GetContainedComponents(contents, container);
    int count = 0;
    for (const CComponent* component : contents) {
        if (component && component != obj && component->IsKindOf(obj->GetRuntimeClass()))
            ++count;
    }
    return count;
}

bool CProject::IsContainerObject(const CProjectDispObj* obj) const
{
    return obj && m_pIndex->HasReferrer(ProjectRelation::Container, obj);
}

namespace {

template <class TArray> void AppendOfClass(const TArray& list, const CRuntimeClass* cls, CProjectDispObjArray& out)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        CProjectDispObj* obj = list[i];
        if (obj && obj->IsKindOf(cls))
            out.Add(obj);
    }
}

} // namespace

void CProject::GetObjectsOfClass(const CRuntimeClass* cls, CProjectDispObjArray& out) const
{
    if (!cls)
        return;
    // Rooms and walls are floor-plan objects too: the more particular lists are tried first.
    if (cls->IsDerivedFrom(RUNTIME_CLASS(CComponent)))
        AppendOfClass(m_ComponentArray, cls, out);
    else if (cls->IsDerivedFrom(RUNTIME_CLASS(CConnector)))
        AppendOfClass(m_ConnectorArray, cls, out);
    else if (cls->IsDerivedFrom(RUNTIME_CLASS(CFloorPlanWall)))
        AppendOfClass(m_FloorPlanWallArray, cls, out);
    else if (cls->IsDerivedFrom(RUNTIME_CLASS(CFloorPlanRoom)))
        AppendOfClass(m_FloorPlanRoomArray, cls, out);
    else if (cls->IsDerivedFrom(RUNTIME_CLASS(CFloorPlanObj)))
        AppendOfClass(m_FloorPlanObjArray, cls, out);
    out.SortByTag();
}

void CProject::GetComponentsOfClassAt(const CRectD& rect, const CRuntimeClass* cls, CProjectDispObjArray& out) const
{
    if (!cls)
        return;
    for (CComponent* component : m_ComponentArray) {
        if (component && component->IsKindOf(cls) && component->IntersectsRect(rect))
            out.Add(component);
    }
}

void CProject::GetConnectorsOfClassAtComponent(const CRuntimeClass* cls, const CComponent* component,
                                               CProjectDispObjArray& out) const
{
    if (!cls || !component)
        return;
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CConnector* connector = m_ConnectorArray[i];
        if (connector && connector->IsKindOf(cls) &&
            (connector->m_pStartComponent == component || connector->m_pEndComponent == component))
            out.Add(connector);
    }
}

std::vector<CConnector*> CProject::GetConnectorsAtComponents(const CComponentArray& components) const
{
    std::vector<std::pair<int, CConnector*>> found;
    for (const CComponent* component : components) {
        if (!component)
            continue;
        for (const auto& [obj, position] : m_pIndex->ReferrersWithPositions(ProjectRelation::ConnectorEnd, component))
            found.emplace_back(position, static_cast<CConnector*>(obj));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<CConnector*> out;
    out.reserve(found.size());
    for (const auto& entry : found)
        out.push_back(entry.second);
    return out;
}

void CProject::GetConnectorsAt(const CRectD& rect, CProjectDispObjArray& out, const CConnectorArray* leaveOut,
                               bool mixedMedia) const
{
    bool first = true;
    BYTE medium = 0;
    bool mixed = false;
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CConnector* connector = m_ConnectorArray[i];
        if (!connector || !connector->IntersectsRect(rect))
            continue;
        if (leaveOut && leaveOut->Find(connector) >= 0)
            continue;
        out.Add(connector);
        const BYTE own = connector->GetMedium();
        if (first)
            medium = own;
        else if (own != medium)
            mixed = true;
        first = false;
    }
    if (mixed && !mixedMedia)
        out.RemoveAll();
}

void CProject::GetTransferAirsOf(const CProjectDispObj* obj, CMyObArray<CTransferAir>& out) const
{
    if (!obj)
        return;
    for (CTransferAir* record : m_TransferAirArray) {
        if (!record)
            continue;
        const CProjectDispObj* from = record->m_pFromSpace;
        const CProjectDispObj* to = record->m_pToSpace;
        if (from == obj || to == obj)
            out.Add(record);
    }
}

void CProject::GetFloorPlanObjAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const
{
    if (!obj)
        return;
    CAnnotationArray attached;
    GetAttachedAnnotations(obj, attached);
    for (CAnnotation* annotation : attached) {
        if (annotation && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)))
            out.Add(annotation);
    }
}

void CProject::GetChildComponents(const CComponent* component, CComponentArray& out) const
{
    if (component)
        GetAttachedComponents(out, component);
}

void CProject::GetRoomsAt(const CRectD& rect, CProjectDispObjArray& out) const
{
    for (INT_PTR i = m_FloorPlanRoomArray.GetSize() - 1; i >= 0; --i) {
        CFloorPlanRoom* room = m_FloorPlanRoomArray[i];
        if (room && room->IntersectsRect(rect))
            out.Add(room);
    }
}

void CProject::GetRoomsOnFloor(int floor, CProjectDispObjArray& out) const
{
    out.RemoveAll();
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray) {
        if (room && room->m_Level == floor)
            out.Add(room);
    }
}

void CProject::GetRoomsContaining(const CProjectDispObj* obj, CProjectDispObjArray& out) const
{
    out.RemoveAll();
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray) {
        if (room && room->ContainsObject(obj))
            out.Add(room);
    }
}

CFloorPlanRoom* CProject::FindOtherRoomContaining(const CProjectDispObj* obj, const CFloorPlanRoom* skip) const
{
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray) {
        if (room && room != skip && room->ContainsObject(obj))
            return room;
    }
    return nullptr;
}

CControlsViewportDestination* CProject::FindViewportDestinationShowing(const CComponent* component) const
{
    if (!component || !component->m_bViewportCopy)
        return nullptr;
    for (INT_PTR i = m_ControlsViewportArray.GetSize() - 1; i >= 0; --i) {
        auto* destination = dynamic_cast<CControlsViewportDestination*>(m_ControlsViewportArray[i]);
        if (!destination)
            continue;
        for (const CComponent* mirror : destination->m_MirrorComponents) {
            if (mirror == component)
                return destination;
        }
    }
    return nullptr;
}

void CProject::MarkControlsViewportSources()
{
    for (CControlsViewport* viewport : m_ControlsViewportArray) {
        auto* source = dynamic_cast<CControlsViewportSource*>(viewport);
        if (!source)
            continue;
        CRectD bounds;
        source->GetDisplayBounds(bounds, false);
        if (source->IntersectsRect(bounds))
            source->m_NeedsSync = true;
    }
}

void CProject::GetRoomsOnFloorInRect(int floor, CProjectDispObjArray& out, const CRectD& rect) const
{
    out.RemoveAll();
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray) {
        if (!room || room->m_Level != floor)
            continue;
        CRectD bounds;
        room->GetBounds(bounds);
        if (bounds.left < rect.right && rect.left < bounds.right && bounds.top < rect.bottom &&
            rect.top < bounds.bottom)
            out.Add(room);
    }
}

void CProject::GetFloorPlanDetailAccessories(CComponentArray& out) const
{
    for (CComponent* component : m_ComponentArray) {
        if (component && component->IsKindOf(RUNTIME_CLASS(CFloorPlanDetail)))
            continue;
        if (!component || !GetFloorPlanDetailHost(component))
            return;
        out.Add(component);
    }
}

int CProject::GetFirstOrdinaryComponentIndex() const
{
    const int count = static_cast<int>(m_ComponentArray.GetSize());
    for (int i = 0; i < count; ++i) {
        const CComponent* component = m_ComponentArray[i];
        if (component && !component->IsKindOf(RUNTIME_CLASS(CFloorPlanDetail)) && !GetFloorPlanDetailHost(component))
            return i;
    }
    return count;
}

CProjectDispObj* CProject::FindObjectByTag() const
{
    if (m_TagSearchText.IsEmpty())
        return nullptr;
    CString tag;
    for (CComponent* component : m_ComponentArray) {
        if (!component)
            continue;
        component->GetTag(tag);
        if (tag.CompareNoCase(m_TagSearchText) == 0)
            return component;
    }
    for (CConnector* connector : m_ConnectorArray) {
        if (!connector)
            continue;
        connector->GetTag(tag);
        if (tag.CompareNoCase(m_TagSearchText) == 0)
            return connector;
    }
    return nullptr;
}

BYTE CProject::GetPortFlowDirection(const CComponent* component, int port, int season) const
{
    if (!component || season < 0 || season > 1)
        return 0;
    CMyArray<int, int> records;
    FindConnectInfos(records, component, port);
    if (records.GetSize() == 0)
        return 0;
    const int record = records[0];
    if (record < 0 || record >= m_ConnectInfoArray.GetSize())
        return 0;
    return m_ConnectInfoArray[record].m_FlowRole[season];
}

bool CProject::HasDisplayObjects() const
{
    return m_ComponentArray.GetSize() != 0 || m_ConnectorArray.GetSize() != 0 || m_FloorPlanWallArray.GetSize() != 0 ||
           m_FloorPlanObjArray.GetSize() != 0 || m_AnnotationArray.GetSize() != 0 ||
           m_ProjectShapeArray.GetSize() != 0 || m_ControlsViewportArray.GetSize() != 0;
}
