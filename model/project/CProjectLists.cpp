// The project's object lists: the index primitives, the insert operations, the remove cascade,
// the global object index, the modified mark, the editing lock and the consistency test.
//
// The operations give the results of the plain scans that describe them (which object a scan
// meets first, the order of the cascades and of the undo items they record), but find the
// objects they act on through the project's index, so that each costs what it touches. The
// remove cascade runs in a list batch: it reads the lists through GetListLength and
// GetListedAt, and each list's array is written once when the outermost removal ends.
#include "model/project/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CEquipment.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CPlenum.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/CProjectShape.h"
#include "model/CRelatedDocument.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/project/CUndoItems.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <unordered_set>

int CProject::s_RemoveDepth = 0;

namespace {

CComponent* AsComponent(CObject* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}


int Size(const CObArray& array)
{
    return static_cast<int>(array.GetSize());
}

// The network is built from the lists' arrays: inside a list batch (an insert made by a removal's
// cascade) they are brought up to date first.
void RebuildNetworkOf(CProject& project)
{
    if (project.m_NetworkRebuildSuspend == 0)
        project.FlushListBatch();
    project.RebuildNetwork();
}

// Closes the batch that the outermost removal opened, also when a step throws.
class OutermostBatch {
public:
    OutermostBatch(CProject& project, bool open) : m_pProject(open ? &project : nullptr)
    {
        if (m_pProject)
            m_pProject->BeginListBatch();
    }
    ~OutermostBatch()
    {
        if (m_pProject)
            m_pProject->EndListBatch();
    }
    OutermostBatch(const OutermostBatch&) = delete;
    OutermostBatch& operator=(const OutermostBatch&) = delete;

private:
    CProject* m_pProject;
};

// Keeps the nesting of RemoveObject right when a step throws.
class RemoveDepthGuard {
public:
    explicit RemoveDepthGuard(int& depth) : m_Depth(depth) { ++m_Depth; }
    ~RemoveDepthGuard() { Release(); }
    void Release()
    {
        if (m_bHeld) {
            --m_Depth;
            m_bHeld = false;
        }
    }

private:
    int& m_Depth;
    bool m_bHeld = true;
};

// The position of the list element that a scan from `scan` down to 0 meets first among the
// candidates that pass the test and the element already found at best (the highest position at
// or below scan); found becomes that element. -1 when there is none.
template <class Test>
int NextFromEnd(const std::vector<std::pair<CObject*, int>>& candidates, int scan, int best, CObject*& found, Test test)
{
    for (const auto& [obj, position] : candidates) {
        if (position <= scan && position > best && test(obj)) {
            best = position;
            found = obj;
        }
    }
    return best;
}

// The insert and remove items of the lists whose objects refer to nothing the project indexes.
CUndoItem* NewInsertItem(int list, CProjectDispObj* obj, int index)
{
    switch (list) {
    case ProjectList::FloorPlanWall:
        return new CUndoFloorPlanWallInsert(static_cast<CFloorPlanWall*>(obj), index);
    case ProjectList::FloorPlanRoom:
        return new CUndoFloorPlanRoomInsert(static_cast<CFloorPlanRoom*>(obj), index);
    case ProjectList::FloorPlanObj:
        return new CUndoFloorPlanObjInsert(static_cast<CFloorPlanObj*>(obj), index);
    case ProjectList::ProjectShape:
        return new CUndoProjectShapeInsert(static_cast<CProjectShape*>(obj), index);
    case ProjectList::ControlsViewport:
        return new CUndoControlsViewportInsert(static_cast<CControlsViewport*>(obj), index);
    default:
        AfxThrowInvalidArgException();
    }
}

CUndoItem* NewRemoveItem(int list, CProjectDispObj* obj, int index)
{
    switch (list) {
    case ProjectList::FloorPlanWall:
        return new CUndoFloorPlanWallRemove(static_cast<CFloorPlanWall*>(obj), index);
    case ProjectList::FloorPlanRoom:
        return new CUndoFloorPlanRoomRemove(static_cast<CFloorPlanRoom*>(obj), index);
    case ProjectList::FloorPlanObj:
        return new CUndoFloorPlanObjRemove(static_cast<CFloorPlanObj*>(obj), index);
    case ProjectList::ProjectShape:
        return new CUndoProjectShapeRemove(static_cast<CProjectShape*>(obj), index);
    case ProjectList::ControlsViewport:
        return new CUndoControlsViewportRemove(static_cast<CControlsViewport*>(obj), index);
    default:
        AfxThrowInvalidArgException();
    }
}

// Candidates of both relations, each object once (in linear time: a damaged file can join two
// objects by thousands of connections).
std::vector<std::pair<CObject*, int>> Join(std::vector<std::pair<CObject*, int>> a,
                                           const std::vector<std::pair<CObject*, int>>& b)
{
    if (b.empty())
        return a;
    // Each relation lists an object once: with one side empty the other is the answer, with no
    // set built (a connector's link is seldom set, its ends always are).
    if (a.empty())
        return b;
    std::unordered_set<const CObject*> seen;
    seen.reserve(a.size() + b.size());
    for (const auto& entry : a)
        seen.insert(entry.first);
    for (const auto& entry : b) {
        if (seen.insert(entry.first).second)
            a.push_back(entry);
    }
    return a;
}

} // namespace

// ---- Index primitives

void CProject::InsertListed(int list, CObject* obj, int index)
{
    if (!obj || index < 0 || index > m_pIndex->Length(list) || m_pIndex->Find(obj) >= 0)
        AfxThrowInvalidArgException();
    m_pIndex->Insert(list, obj, index);
}

CObject* CProject::RemoveListed(int list, int index)
{
    return m_pIndex->Remove(list, index);
}

void CProject::InsertComponentAt(CComponent* component, int index)
{
    InsertListed(ProjectList::Component, component, index);
    MarkModified();
    component->Invalidate();
}

void CProject::RemoveComponentAt(int index)
{
    static_cast<CProjectDispObj*>(GetListedAt(ProjectList::Component, index))->Invalidate();
    RemoveListed(ProjectList::Component, index);
    MarkModified();
}

void CProject::InsertConnectorAt(CConnector* connector, int index)
{
    InsertListed(ProjectList::Connector, connector, index);
    MarkModified();
    connector->Invalidate();
}

void CProject::RemoveConnectorAt(int index)
{
    static_cast<CProjectDispObj*>(GetListedAt(ProjectList::Connector, index))->Invalidate();
    RemoveListed(ProjectList::Connector, index);
    MarkModified();
}

void CProject::InsertAnnotationAt(CAnnotation* annotation, int index)
{
    InsertListed(ProjectList::Annotation, annotation, index);
    MarkModified();
    annotation->Invalidate();
}

void CProject::RemoveAnnotationAt(int index)
{
    static_cast<CProjectDispObj*>(GetListedAt(ProjectList::Annotation, index))->Invalidate();
    RemoveListed(ProjectList::Annotation, index);
    MarkModified();
}

void CProject::InsertPhysicalConnectionAt(CPhysicalConnection* connection, int index)
{
    InsertListed(ProjectList::PhysicalConnection, connection, index);
    if (CComponent* container = AsComponent(connection->m_pContainer))
        container->RebuildFromMaster(true, true);
    MarkModified();
}

void CProject::RemovePhysicalConnectionAt(int index)
{
    auto* connection = static_cast<CPhysicalConnection*>(RemoveListed(ProjectList::PhysicalConnection, index));
    if (CComponent* container = AsComponent(connection->m_pContainer))
        container->RebuildFromMaster(true, true);
    MarkModified();
}

void CProject::InsertDrawn(int list, CProjectDispObj* obj, int index)
{
    InsertListed(list, obj, index);
    MarkModified();
    obj->Invalidate();
}

void CProject::RemoveDrawn(int list, int index)
{
    static_cast<CProjectDispObj*>(GetListedAt(list, index))->Invalidate();
    RemoveListed(list, index);
    MarkModified();
}

bool CProject::InsertDrawnAll(int list, const std::vector<std::pair<int, CObject*>>& placed)
{
    if (!m_pIndex->InsertAll(list, placed))
        return false;
    for (const auto& entry : placed) {
        MarkModified();
        static_cast<CProjectDispObj*>(entry.second)->Invalidate();
    }
    return true;
}

bool CProject::RemoveDrawnAll(int list, const std::vector<std::pair<int, CObject*>>& places)
{
    if (!m_pIndex->CanRemoveAll(list, places))
        return false;
    // Redrawn while listed, as RemoveDrawn does.
    for (const auto& entry : places)
        static_cast<CProjectDispObj*>(entry.second)->Invalidate();
    if (!m_pIndex->RemoveAll(list, places))
        return false;
    for (std::size_t i = 0; i < places.size(); ++i)
        MarkModified();
    return true;
}

void CProject::InsertTransferAirAt(CTransferAir* transferAir, int index)
{
    InsertDrawn(ProjectList::TransferAir, transferAir, index);
}

void CProject::RemoveTransferAirAt(int index)
{
    RemoveDrawn(ProjectList::TransferAir, index);
}

void CProject::InsertFloorPlanWallAt(CFloorPlanWall* wall, int index)
{
    InsertDrawn(ProjectList::FloorPlanWall, wall, index);
}

void CProject::RemoveFloorPlanWallAt(int index)
{
    RemoveDrawn(ProjectList::FloorPlanWall, index);
}

void CProject::InsertFloorPlanRoomAt(CFloorPlanRoom* room, int index)
{
    InsertDrawn(ProjectList::FloorPlanRoom, room, index);
}

void CProject::RemoveFloorPlanRoomAt(int index)
{
    RemoveDrawn(ProjectList::FloorPlanRoom, index);
}

void CProject::InsertFloorPlanObjAt(CFloorPlanObj* obj, int index)
{
    InsertDrawn(ProjectList::FloorPlanObj, obj, index);
}

void CProject::RemoveFloorPlanObjAt(int index)
{
    RemoveDrawn(ProjectList::FloorPlanObj, index);
}

void CProject::InsertProjectShapeAt(CProjectShape* shape, int index)
{
    InsertDrawn(ProjectList::ProjectShape, shape, index);
}

void CProject::RemoveProjectShapeAt(int index)
{
    RemoveDrawn(ProjectList::ProjectShape, index);
}

void CProject::InsertControlsViewportAt(CControlsViewport* viewport, int index)
{
    InsertDrawn(ProjectList::ControlsViewport, viewport, index);
}

void CProject::RemoveControlsViewportAt(int index)
{
    RemoveDrawn(ProjectList::ControlsViewport, index);
}

void CProject::InsertLinkedFileAt(CLinkedFile* file, int index)
{
    InsertListed(ProjectList::LinkedFile, file, index);
    MarkModified();
}

void CProject::RemoveLinkedFileAt(int index)
{
    RemoveListed(ProjectList::LinkedFile, index);
    MarkModified();
}

void CProject::InsertLinkedDataAt(CLinkedData* record, int index, int fileIndex)
{
    CLinkedFile* file = m_LinkedFileArray.GetAt(fileIndex);
    // (The array itself would grow to an index beyond its end.)
    if (!file || !record || index < 0 || index > file->m_LinkedDataArray.GetSize())
        AfxThrowInvalidArgException();
    file->m_LinkedDataArray.InsertAt(index, record);
    MarkModified();
}

void CProject::RemoveLinkedDataAt(int index, int fileIndex)
{
    CLinkedFile* file = m_LinkedFileArray.GetAt(fileIndex);
    if (!file)
        AfxThrowInvalidArgException();
    file->m_LinkedDataArray.RemoveAt(index);
    MarkModified();
}

// ---- Inserts

void CProject::InsertComponent(CComponent* component, CComponent* before)
{
    if (!component)
        return;
    component->SetProject(this);
    // Listed already: a borrowed project meets its objects again while it copies; in any other
    // project a second entry would be deleted twice.
    int list = -1;
    if (m_pIndex->Find(component, &list) >= 0)
        return;

    const int length = GetListLength(ProjectList::Component);
    int index = length;
    if (before && m_pIndex->Find(before, &list) >= 0 && list == ProjectList::Component)
        index = m_pIndex->Find(before);

    // The floor-plan details, and after them the components placed in them, lead the list.
    auto componentAt = [this](int i) { return static_cast<CComponent*>(GetListedAt(ProjectList::Component, i)); };
    if (IsFloorPlanDetail(component)) {
        index = 0;
        while (index < length && IsFloorPlanDetail(componentAt(index)))
            ++index;
    } else if (IsFloorPlanDetail(component->m_pHost)) {
        index = 0;
        while (index < length &&
               (IsFloorPlanDetail(componentAt(index)) || IsFloorPlanDetail(componentAt(index)->m_pHost)))
            ++index;
    }

    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoComponentInsert(component, index));
    InsertComponentAt(component, index);
    RebuildNetworkOf(*this);
}

void CProject::InsertConnector(CConnector* connector)
{
    if (!connector)
        return;
    connector->SetProject(this);
    // A copy can reach a connector twice (from both of its end components): listed once.
    if (m_pIndex->Find(connector) >= 0)
        return;
    const int index = GetListLength(ProjectList::Connector);
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoConnectorInsert(connector, index));
    InsertConnectorAt(connector, index);
    RebuildNetworkOf(*this);
}

void CProject::InsertAnnotation(CAnnotation* annotation)
{
    // An annotation listed already would be its own duplicate and be deleted while listed.
    if (!annotation || m_pIndex->Find(annotation) >= 0)
        return;

    const CRuntimeClass* cls = annotation->GetRuntimeClass();
    std::vector<CObject*> candidates;
    const CObject* target = nullptr;
    bool byTarget = false;
    if (cls == RUNTIME_CLASS(CAnnotationConnector) || cls == RUNTIME_CLASS(CAnnotationFloorPlanObj)) {
        target = static_cast<const CAnnotationOwned*>(annotation)->m_pOwner;
        byTarget = true;
    } else if (cls == RUNTIME_CLASS(CAnnotationProject)) {
        candidates = m_pIndex->ProjectAnnotations();
    }
    if (byTarget) {
        if (target) {
            candidates = m_pIndex->Referrers(ProjectRelation::Annotated, target);
        } else {
            for (int i = 0; i < GetListLength(ProjectList::Annotation); ++i)
                candidates.push_back(GetListedAt(ProjectList::Annotation, i));
        }
    }
    for (CObject* obj : candidates) {
        const auto* listed = static_cast<const CAnnotation*>(obj);
        if (listed->GetRuntimeClass() == cls && !annotation->Differs(*listed)) {
            if (!m_bBorrowedObjects)
                delete annotation;
            return;
        }
    }

    annotation->SetProject(this);
    const int index = GetListLength(ProjectList::Annotation);
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoAnnotationInsert(annotation, index));
    InsertAnnotationAt(annotation, index);
}

void CProject::InsertPhysicalConnection(CPhysicalConnection* connection)
{
    if (!connection)
        return;
    connection->m_pProject = this;
    // Listed already: in a borrowed project it would be deleted as its own duplicate.
    if (m_pIndex->Find(connection) >= 0)
        return;
    if (m_bBorrowedObjects) {
        std::vector<CObject*> candidates;
        if (connection->m_pContained) {
            candidates = m_pIndex->Referrers(ProjectRelation::Contained, connection->m_pContained);
        } else {
            for (CPhysicalConnection* listed : m_PhysicalConnectionArray)
                candidates.push_back(listed);
        }
        for (CObject* obj : candidates) {
            const auto* listed = static_cast<const CPhysicalConnection*>(obj);
            if (listed->m_pContainer == connection->m_pContainer && listed->m_pContained == connection->m_pContained) {
                delete connection;
                return;
            }
        }
    }
    const int index = Size(m_PhysicalConnectionArray);
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoPhysicalConnectionInsert(connection, index));
    InsertPhysicalConnectionAt(connection, index);
    RebuildNetworkOf(*this);
}

int CProject::InsertPosition(int list, const CObject* before)
{
    int found = -1;
    const int at = before ? m_pIndex->Find(before, &found) : -1;
    return at >= 0 && found == list ? at : GetListLength(list);
}

void CProject::InsertIntoList(int list, CProjectDispObj* obj, CProjectDispObj* before)
{
    if (!obj)
        return;
    obj->SetProject(this);
    // Listed already: a borrowed project meets its objects again while it copies; in any other
    // project a second entry would be deleted twice.
    if (m_pIndex->Find(obj) >= 0)
        return;
    const int index = InsertPosition(list, before);
    if (m_UndoSuspend == 0)
        AddUndoItem(NewInsertItem(list, obj, index));
    switch (list) {
    case ProjectList::FloorPlanWall:
        InsertFloorPlanWallAt(static_cast<CFloorPlanWall*>(obj), index);
        break;
    case ProjectList::FloorPlanRoom:
        InsertFloorPlanRoomAt(static_cast<CFloorPlanRoom*>(obj), index);
        break;
    case ProjectList::FloorPlanObj:
        InsertFloorPlanObjAt(static_cast<CFloorPlanObj*>(obj), index);
        break;
    case ProjectList::ProjectShape:
        InsertProjectShapeAt(static_cast<CProjectShape*>(obj), index);
        break;
    case ProjectList::ControlsViewport:
        InsertControlsViewportAt(static_cast<CControlsViewport*>(obj), index);
        break;
    default:
        AfxThrowInvalidArgException();
    }
}

void CProject::InsertProjectShape(CProjectShape* shape, CProjectShape* before)
{
    InsertIntoList(ProjectList::ProjectShape, shape, before);
}

void CProject::InsertControlsViewport(CControlsViewport* viewport, CControlsViewport* before)
{
    InsertIntoList(ProjectList::ControlsViewport, viewport, before);
}

void CProject::InsertFloorPlanWall(CFloorPlanWall* wall, CFloorPlanWall* before)
{
    InsertIntoList(ProjectList::FloorPlanWall, wall, before);
}

void CProject::InsertFloorPlanRoom(CFloorPlanRoom* room, CFloorPlanRoom* before)
{
    InsertIntoList(ProjectList::FloorPlanRoom, room, before);
}

void CProject::InsertFloorPlanObj(CFloorPlanObj* obj, CFloorPlanObj* before)
{
    InsertIntoList(ProjectList::FloorPlanObj, obj, before);
}

void CProject::InsertLinkedFile(CLinkedFile* file)
{
    // A listed link would be listed twice and deleted twice.
    if (!file || m_pIndex->Find(file) >= 0)
        return;
    const int index = Size(m_LinkedFileArray);
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoLinkedFileInsert(file, index));
    InsertLinkedFileAt(file, index);
}

void CProject::InsertLinkedData(CLinkedData* record, CLinkedFile* file)
{
    int list = -1;
    const int fileIndex = file ? m_pIndex->Find(file, &list) : -1;
    if (!record || fileIndex < 0 || list != ProjectList::LinkedFile)
        return;
    const int index = Size(file->m_LinkedDataArray);
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoLinkedDataInsert(record, index, fileIndex));
    InsertLinkedDataAt(record, index, fileIndex);
}

// ---- The remove cascade

bool CProject::RemoveObject(CProjectDispObj* obj)
{
    if (!obj)
        return false;
    // A chain of accessories, linked copies or containers read from a file can be tens of
    // thousands deep. Past MaxRemoveNesting the nested removal waits for the outermost one,
    // which takes the waiting objects in turn, each with its own cascade: the stack never holds
    // more levels, and each removal still records its position at its moment for the undo. The
    // waiting object answers false here: it is still listed, and a step that scans again after a
    // removal must not meet it again and again.
    if (s_RemoveDepth >= MaxRemoveNesting) {
        m_DeferredRemovals.push_back(obj);
        return false;
    }
    if (std::find(m_RemovalsInProgress.begin(), m_RemovalsInProgress.end(), obj) != m_RemovalsInProgress.end())
        return false;
    m_RemovalsInProgress.push_back(obj);
    // Nested removals end before this one: the object is the last entry when it leaves.
    struct InProgress {
        std::vector<const CProjectDispObj*>& m_Stack;
        ~InProgress() { m_Stack.pop_back(); }
    } inProgress{m_RemovalsInProgress};
    RemoveDepthGuard depth(s_RemoveDepth);
    const bool outermost = s_RemoveDepth == 1;
    // The waiting objects belong to this removal only, also when a step throws.
    struct DeferredReset {
        std::vector<CProjectDispObj*>* m_pDeferred;
        ~DeferredReset()
        {
            if (m_pDeferred)
                m_pDeferred->clear();
        }
    } deferredReset{outermost ? &m_DeferredRemovals : nullptr};
    // The whole cascade changes the lists in one batch: each list's array is written once.
    OutermostBatch batch(*this, outermost);
    // The steps below look obj up in turn: in a large project each look-up would wait for
    // memory alone.
    m_pIndex->PrefetchLookUps(obj);
    __builtin_prefetch(obj);
    bool removed = false;
    CComponent* container = nullptr;

    if (RemoveFromList(ProjectList::FloorPlanWall, obj))
        removed = true;
    if (RemoveFromRooms(obj))
        removed = true;
    if (RemoveFromList(ProjectList::FloorPlanObj, obj))
        removed = true;
    if (RemoveFromComponents(obj, container))
        removed = true;
    if (RemoveFromConnectors(obj))
        removed = true;
    if (RemoveFromTransferAir(obj))
        removed = true;
    if (RemoveFromAnnotations(obj))
        removed = true;
    if (RemoveFromList(ProjectList::ProjectShape, obj))
        removed = true;
    if (RemoveFromPhysicalConnections(obj))
        removed = true;
    if (RemoveFromControlsViewports(obj, outermost))
        removed = true;
    if (CComponent* component = m_LinkedFileArray.GetSize() != 0 ? AsComponent(obj) : nullptr;
        component && RemoveLinkedDataOf(component))
        removed = true;
    if (m_RelatedDocumentArray.GetSize() != 0 && obj->IsKindOf(RUNTIME_CLASS(CEquipment)) &&
        RemoveFromRelatedDocuments(static_cast<CEquipment*>(obj)))
        removed = true;
    if (outermost) {
        // Taken as nested removals (one level down), the last to wait first.
        while (!m_DeferredRemovals.empty()) {
            CProjectDispObj* next = m_DeferredRemovals.back();
            m_DeferredRemovals.pop_back();
            if (RemoveObject(next))
                removed = true;
        }
    }

    depth.Release();
    if (!removed)
        return false;
    if (container) {
        // A plenum holds nothing but what sits in it: emptied by the outermost removal, it goes
        // too, in the same undo step.
        bool containerRemoved = false;
        if (outermost && container->IsKindOf(RUNTIME_CLASS(CPlenum))) {
            CComponentArray contents;
            GetContainedComponents(contents, container);
            if (contents.GetSize() == 0)
                containerRemoved = RemoveObject(container);
        }
        if (!containerRemoved)
            container->UpdateExtent();
    }
    return true;
}

bool CProject::RemoveObjects(const std::vector<CProjectDispObj*>& objects)
{
    // How far ahead each stage of the look-ups starts: the object and the map slots first, then
    // the nodes they name, then the referrers after the first, then what the referrers lead to.
    constexpr std::size_t SlotsAhead = 12;
    constexpr std::size_t NodesAhead = 8;
    constexpr std::size_t ChainsAhead = 6;
    constexpr std::size_t ReferrersAhead = 4;
    CListBatch batch(*this);
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < std::min(count, SlotsAhead); ++i)
        m_pIndex->PrefetchLookUps(objects[i]);
    bool removed = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + SlotsAhead < count) {
            m_pIndex->PrefetchLookUps(objects[i + SlotsAhead]);
            __builtin_prefetch(objects[i + SlotsAhead]);
        }
        if (i + NodesAhead < count) {
            m_pIndex->PrefetchReferrers(objects[i + NodesAhead], false);
            // What taking a component out reads beyond its first line: its host and whether it
            // has ports, for the connectors at them to be merged.
            if (CComponent* component = AsComponent(objects[i + NodesAhead])) {
                __builtin_prefetch(&component->m_pHost);
                __builtin_prefetch(&component->m_ControlConnectPointArray);
            }
        }
        if (i + ChainsAhead < count)
            m_pIndex->PrefetchReferrerChains(objects[i + ChainsAhead]);
        if (i + ReferrersAhead < count)
            m_pIndex->PrefetchReferrers(objects[i + ReferrersAhead], true);
        if (RemoveObject(objects[i]))
            removed = true;
    }
    return removed;
}

bool CProject::RemoveFromList(int list, CProjectDispObj* obj)
{
    if (GetListLength(list) == 0)
        return false;
    int found = -1;
    const int at = m_pIndex->Find(obj, &found);
    if (at < 0 || found != list)
        return false;
    if (m_UndoSuspend == 0)
        AddUndoItem(NewRemoveItem(list, obj, at));
    RemoveDrawn(list, at);
    return true;
}

bool CProject::RemoveFromRooms(CProjectDispObj* obj)
{
    if (GetListLength(ProjectList::FloorPlanRoom) == 0)
        return false;
    if (RemoveFromList(ProjectList::FloorPlanRoom, obj))
        return true;
    // Not a room: every room is visited, from the last.
    auto* wall = obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)) ? static_cast<CFloorPlanWall*>(obj) : nullptr;
    CComponent* component = AsComponent(obj);
    if (!wall && !component)
        return false;
    bool removed = false;
    for (int i = GetListLength(ProjectList::FloorPlanRoom) - 1; i >= 0;
         i = std::min(i, GetListLength(ProjectList::FloorPlanRoom)) - 1) {
        auto* room = static_cast<CFloorPlanRoom*>(GetListedAt(ProjectList::FloorPlanRoom, i));
        if (!room)
            continue;
        if (wall) {
            // A room no longer closed by its walls goes with the wall.
            if (room->HasWall(wall) && RemoveObject(room))
                removed = true;
        } else if (room->RemoveComponent(component)) {
            removed = true;
        }
    }
    return removed;
}

bool CProject::RemoveFromTransferAir(CProjectDispObj* obj)
{
    // Most projects hold no transfer air (only older files do): nothing to ask the index.
    if (GetListLength(ProjectList::TransferAir) == 0)
        return false;
    bool removed = false;
    int scan = GetListLength(ProjectList::TransferAir) - 1;
    auto joins = [obj](CObject* t) {
        const auto* transferAir = static_cast<const CTransferAir*>(t);
        return transferAir->m_pFromSpace == obj || transferAir->m_pToSpace == obj;
    };
    while (scan >= 0) {
        CObject* next = nullptr;
        int list = -1;
        const int at = m_pIndex->Find(obj, &list);
        int best = -1;
        if (at >= 0 && list == ProjectList::TransferAir && at <= scan) {
            best = at;
            next = obj;
        }
        best = NextFromEnd(m_pIndex->ReferrersWithPositions(ProjectRelation::TransferAirEnd, obj), scan, best, next,
                           joins);
        if (best < 0)
            break;
        if (next == obj) {
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoTransferAirRemove(static_cast<CTransferAir*>(obj), at));
            RemoveTransferAirAt(at);
            removed = true;
            scan = at - 1;
            continue;
        }
        if (RemoveObject(static_cast<CTransferAir*>(next)))
            removed = true;
        scan = std::min(best, GetListLength(ProjectList::TransferAir)) - 1;
    }
    return removed;
}

bool CProject::RemoveFromControlsViewports(CProjectDispObj* obj, bool outermost)
{
    if (m_ControlsViewportArray.GetSize() == 0)
        return false;
    int list = -1;
    if (m_pIndex->Find(obj, &list) < 0 || list != ProjectList::ControlsViewport)
        return false;
    bool removed = false;
    // A source takes its destination with it: the last listed one that shows it.
    if (outermost && obj->IsKindOf(RUNTIME_CLASS(CControlsViewportSource))) {
        CObject* last = nullptr;
        int lastAt = -1;
        for (const auto& [candidate, position] :
             m_pIndex->ReferrersWithPositions(ProjectRelation::ViewportSource, obj)) {
            if (static_cast<const CControlsViewportDestination*>(candidate)->m_Source == obj && position > lastAt) {
                lastAt = position;
                last = candidate;
            }
        }
        if (last && RemoveObject(static_cast<CControlsViewportDestination*>(last)))
            removed = true;
    }
    // A destination's mirror objects go before it, each list from its last element. The lists
    // are copied: they stay the destination's record of what it placed.
    auto* destination = obj->IsKindOf(RUNTIME_CLASS(CControlsViewportDestination))
                            ? static_cast<CControlsViewportDestination*>(obj)
                            : nullptr;
    if (destination) {
        const std::vector<CComponent*> components(destination->m_MirrorComponents.begin(),
                                                  destination->m_MirrorComponents.end());
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            if (RemoveObject(*it))
                removed = true;
        }
        const std::vector<CConnector*> connectors(destination->m_MirrorConnectors.begin(),
                                                  destination->m_MirrorConnectors.end());
        for (auto it = connectors.rbegin(); it != connectors.rend(); ++it) {
            if (RemoveObject(*it))
                removed = true;
        }
    }
    // At its place once the nested removals are done: a destination listed before its source has
    // moved the source down by one.
    if (RemoveFromList(ProjectList::ControlsViewport, obj))
        removed = true;
    if (destination && outermost && destination->m_Source && RemoveObject(destination->m_Source))
        removed = true;
    return removed;
}

bool CProject::RemoveLinkedDataOf(CComponent* component)
{
    bool removed = false;
    for (int fileIndex = Size(m_LinkedFileArray) - 1; fileIndex >= 0; --fileIndex) {
        CLinkedFile* file = m_LinkedFileArray.GetAt(fileIndex);
        if (!file)
            continue;
        CMyObArray<CLinkedData>& records = file->m_LinkedDataArray;
        // Every record of the component goes: one left behind would point at a component that
        // the undo history deletes in the end.
        for (int index = Size(records) - 1; index >= 0; --index) {
            CLinkedData* record = records.GetAt(index);
            if (!record || record->m_Component != component)
                continue;
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoLinkedDataRemove(record, index, fileIndex));
            RemoveLinkedDataAt(index, fileIndex);
            removed = true;
        }
        // A link without records goes too, also one that was empty before.
        if (records.GetSize() == 0) {
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoLinkedFileRemove(file, fileIndex));
            RemoveLinkedFileAt(fileIndex);
        }
    }
    return removed;
}

bool CProject::RemoveFromRelatedDocuments(CEquipment* equipment)
{
    // The documents' equipment lists are not part of the undo history: the reference is dropped
    // for good.
    bool removed = false;
    for (int i = Size(m_RelatedDocumentArray) - 1; i >= 0; --i) {
        CRelatedDocument* document = m_RelatedDocumentArray.GetAt(i);
        if (document && document->IsRelatedTo(equipment)) {
            document->RemoveEquipment(equipment);
            removed = true;
        }
    }
    return removed;
}

bool CProject::RemoveFromComponents(CProjectDispObj* obj, CComponent*& container)
{
    bool removed = false;
    int scan = GetListLength(ProjectList::Component) - 1;
    // Hosts are components: nothing else has accessories to look up. Only components are in
    // the list, so nothing else has anything to take out here.
    const bool mayBeHost = obj->IsKindOf(RUNTIME_CLASS(CComponent));
    if (!mayBeHost)
        return false;
    while (scan >= 0) {
        CObject* next = nullptr;
        int list = -1;
        int at = m_pIndex->Find(obj, &list);
        int best = -1;
        if (at >= 0 && list == ProjectList::Component && at <= scan) {
            best = at;
            next = obj;
        }
        best = NextFromEnd(m_pIndex->ReferrersWithPositions(ProjectRelation::Accessory, obj), scan, best, next,
                           [obj](CObject* c) { return static_cast<CComponent*>(c)->m_pHost == obj; });
        if (best < 0)
            break;
        if (next == obj) {
            auto* component = static_cast<CComponent*>(obj);
            container = FindContainerComponent(obj, true);
            component->MergeConnectedConnectors();
            at = m_pIndex->Find(obj, &list);
            if (at >= 0 && list == ProjectList::Component) {
                if (m_UndoSuspend == 0)
                    AddUndoItem(new CUndoComponentRemove(component, at));
                RemoveComponentAt(at);
                removed = true;
            }
            // Accessories listed before their host go too: left behind they would answer
            // through a host that is no longer in the project.
            scan = std::min(at >= 0 ? at : best, GetListLength(ProjectList::Component)) - 1;
            continue;
        }
        if (RemoveObject(static_cast<CComponent*>(next)))
            removed = true;
        scan = std::min(best, GetListLength(ProjectList::Component)) - 1;
    }
    return removed;
}

bool CProject::RemoveFromConnectors(CProjectDispObj* obj)
{
    bool removed = false;
    int scan = GetListLength(ProjectList::Connector) - 1;
    auto refersTo = [obj](CObject* c) {
        const auto* connector = static_cast<const CConnector*>(c);
        return connector->m_pLinkedConnector == obj || connector->m_pStartComponent == obj ||
               connector->m_pEndComponent == obj;
    };
    // Taking the connector itself out changes no other connector and moves only those listed
    // after it, which the scan has passed: the next round needs no look-up again. A nested
    // removal may change anything, and everything is looked up again after it.
    std::vector<std::pair<CObject*, int>> candidates;
    bool justRemovedItself = false;
    // A connector's ends name components and its link names a connector: only those can be
    // referred to through each field, and the other relation's look-up (a read from a table
    // the size of the project) is left out. Only connectors are in the list itself: a
    // component's own place there is not looked for.
    const bool mayBeEnd = obj->IsKindOf(RUNTIME_CLASS(CComponent));
    const bool mayBeLinked = !mayBeEnd && obj->IsKindOf(RUNTIME_CLASS(CConnector));
    if (!mayBeEnd && !mayBeLinked)
        return false;
    while (scan >= 0) {
        CObject* next = nullptr;
        int list = -1;
        const int at = justRemovedItself || !mayBeLinked ? -1 : m_pIndex->Find(obj, &list);
        int best = -1;
        if (at >= 0 && list == ProjectList::Connector && at <= scan) {
            best = at;
            next = obj;
        }
        if (!justRemovedItself) {
            candidates = Join(mayBeLinked ? m_pIndex->ReferrersWithPositions(ProjectRelation::LinkedCopy, obj)
                                          : std::vector<std::pair<CObject*, int>>(),
                              mayBeEnd ? m_pIndex->ReferrersWithPositions(ProjectRelation::ConnectorEnd, obj)
                                       : std::vector<std::pair<CObject*, int>>());
            // Each one is read by the test below and most go in turn: loaded together.
            for (const auto& candidate : candidates) {
                const auto* connector = static_cast<const CConnector*>(candidate.first);
                __builtin_prefetch(connector);
                __builtin_prefetch(&connector->m_pStartComponent);
                __builtin_prefetch(&connector->m_pLinkedConnector);
            }
        }
        justRemovedItself = false;
        best = NextFromEnd(candidates, scan, best, next, refersTo);
        if (best < 0)
            break;
        if (next == obj) {
            auto* connector = static_cast<CConnector*>(obj);
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoConnectorRemove(connector, at));
            RemoveConnectorAt(at);
            removed = true;
            // Linked copies listed before the connector go too: left behind they would mirror a
            // connector that is no longer in the project.
            scan = at - 1;
            justRemovedItself = true;
            continue;
        }
        auto* connector = static_cast<CConnector*>(next);
        if (connector->m_pLinkedConnector == obj && RemoveObject(connector))
            removed = true;
        if ((connector->m_pStartComponent == obj || connector->m_pEndComponent == obj) && RemoveObject(connector))
            removed = true;
        scan = std::min(best, GetListLength(ProjectList::Connector)) - 1;
    }
    return removed;
}

bool CProject::RemoveFromAnnotations(CProjectDispObj* obj)
{
    bool removed = false;
    int scan = GetListLength(ProjectList::Annotation) - 1;
    auto annotates = [obj](CObject* a) {
        return (a->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) ||
                a->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj))) &&
               static_cast<const CAnnotationOwned*>(a)->m_pOwner == obj;
    };
    // Only annotations are in the list: anything else is only looked for among the owners.
    const bool mayBeListed = scan >= 0 && obj->IsKindOf(RUNTIME_CLASS(CAnnotation));
    while (scan >= 0) {
        CObject* next = nullptr;
        int list = -1;
        const int at = mayBeListed ? m_pIndex->Find(obj, &list) : -1;
        int best = -1;
        if (at >= 0 && list == ProjectList::Annotation && at <= scan) {
            best = at;
            next = obj;
        }
        best = NextFromEnd(m_pIndex->ReferrersWithPositions(ProjectRelation::Annotated, obj), scan, best, next, annotates);
        if (best < 0)
            break;
        if (next == obj) {
            auto* annotation = static_cast<CAnnotation*>(obj);
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoAnnotationRemove(annotation, at));
            RemoveAnnotationAt(at);
            removed = true;
            scan = at - 1;
            continue;
        }
        if (RemoveObject(static_cast<CAnnotation*>(next)))
            removed = true;
        scan = std::min(best, GetListLength(ProjectList::Annotation)) - 1;
    }
    return removed;
}

bool CProject::RemoveFromPhysicalConnections(CProjectDispObj* obj)
{
    bool removed = false;
    int scan = Size(m_PhysicalConnectionArray) - 1;
    auto joins = [obj](CObject* c) {
        const auto* connection = static_cast<const CPhysicalConnection*>(c);
        return connection->m_pContained == obj || connection->m_pContainer == obj;
    };
    // The candidates are looked up again only after a nested removal: removing a connection
    // moves only those listed after it, which the scan has passed.
    std::vector<std::pair<CObject*, int>> candidates;
    bool candidatesValid = false;
    while (scan >= 0) {
        CObject* next = nullptr;
        if (!candidatesValid) {
            candidates = Join(m_pIndex->ReferrersWithPositions(ProjectRelation::Contained, obj),
                              m_pIndex->ReferrersWithPositions(ProjectRelation::Container, obj));
            candidatesValid = true;
        }
        const int at = NextFromEnd(candidates, scan, -1, next, joins);
        if (at < 0)
            break;
        auto* connection = static_cast<CPhysicalConnection*>(next);
        if (connection->m_pContained == obj) {
            if (m_UndoSuspend == 0) {
                if (CComponent* holder = AsComponent(connection->m_pContainer))
                    AddUndoItem(new CUndoComponentModify(holder));
                AddUndoItem(new CUndoPhysicalConnectionRemove(connection, at));
            }
            RemovePhysicalConnectionAt(at);
            removed = true;
            // The scan goes on: another connection holding the object, or one by which the
            // object holds others, listed before this one would otherwise be left pointing at an
            // object that is no longer in the project.
            scan = at - 1;
            continue;
        }
        // The object holds this one: the contained object goes, and the scan starts again from
        // the end once something was removed.
        if (RemoveObject(connection->m_pContained)) {
            candidatesValid = false; // a removal that answers false changed nothing
            removed = true;
            scan = Size(m_PhysicalConnectionArray) - 1;
        } else {
            scan = at - 1;
        }
    }
    return removed;
}

// ---- Global object index

int CProject::GetObjectIndex(const CProjectDispObj* obj) const
{
    // The lists that the object's class selects are those whose element class it has (a wall or
    // a room also that of the other floor-plan objects), searched in list order. Each list holds
    // only objects of its element class and an object is listed at most once, so the list that
    // holds it is the first of those that does.
    int list = -1;
    const int position = m_pIndex->Find(obj, &list);
    if (position < 0 || list >= ProjectList::DisplayCount)
        return -1;
    int index = position;
    for (int before = 0; before < list; ++before)
        index += GetListLength(before);
    return index;
}

CProjectDispObj* CProject::GetObjectByIndex(int index) const
{
    if (index == -1)
        return nullptr;
    // Compared as an unsigned number, so that every negative index lies beyond the lists.
    auto rest = static_cast<unsigned>(index);
    for (int list = 0; list < ProjectList::DisplayCount; ++list) {
        const auto length = static_cast<unsigned>(GetListLength(list));
        if (rest < length)
            return static_cast<CProjectDispObj*>(GetListedAt(list, static_cast<int>(rest)));
        rest -= length;
    }
    return nullptr;
}

// ---- Modified mark, editing lock, consistency

void CProject::MarkModified()
{
    // A change of the project's objects may move routes: crossings are found again.
    InvalidateCrossings();
    if (m_pDocument)
        SetDocumentModifiedFlag(m_pDocument);
    m_bBackupPending = 1;
}

void CProject::SetModified()
{
    MarkModified();
}

bool CProject::CanEdit() const
{
    return (m_OptionFlags & ProjectOption::PreventModification) == 0;
}

bool CProject::IsConsistent() const
{
    for (const CComponent* component : m_ComponentArray) {
        const BYTE configuration = component->m_Configuration;
        if ((configuration == 1 || configuration == 4 || configuration == 7) && !FindContainerComponent(component, true))
            return false;
    }
    for (const CConnector* connector : m_ConnectorArray) {
        if (!connector->m_pStartComponent || connector->m_nStartPort == -1)
            return false;
    }
    return true;
}

void CProject::NoteRelationsChanged(const CObject* obj)
{
    if (obj)
        m_pIndex->Changed(obj);
    else
        m_pIndex->MarkStale();
}

void CProject::RebuildObjectIndexes()
{
    m_pIndex->RebuildAll();
}

// ---- Undo items that the object model asks for

void CProject::AddComponentModifyUndo(CComponent* component)
{
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoComponentModify(component));
}

void CProject::AddComponentMoveUndo(CComponent* component)
{
    InvalidateCrossings();
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoComponentMove(component));
}

void CProject::AddConnectorModifyUndo(CConnector* connector)
{
    InvalidateCrossings();
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoConnectorModify(connector));
}

// ---- List batches

void CProject::BeginListBatch()
{
    m_pIndex->BeginBatch();
}

void CProject::EndListBatch()
{
    m_pIndex->EndBatch();
}

void CProject::FlushListBatch()
{
    m_pIndex->Flush();
}

int CProject::GetListLength(int list) const
{
    if (list < 0 || list >= ProjectList::Count)
        AfxThrowInvalidArgException();
    return m_pIndex->Length(list);
}

CObject* CProject::GetListedAt(int list, int index) const
{
    if (list < 0 || list >= ProjectList::Count)
        AfxThrowInvalidArgException();
    return m_pIndex->At(list, index);
}

const CObArray* CProject::GetListArray(int list) const
{
    switch (list) {
    case ProjectList::Component:
        return &m_ComponentArray;
    case ProjectList::Connector:
        return &m_ConnectorArray;
    case ProjectList::TransferAir:
        return &m_TransferAirArray;
    case ProjectList::FloorPlanWall:
        return &m_FloorPlanWallArray;
    case ProjectList::FloorPlanRoom:
        return &m_FloorPlanRoomArray;
    case ProjectList::FloorPlanObj:
        return &m_FloorPlanObjArray;
    case ProjectList::Annotation:
        return &m_AnnotationArray;
    case ProjectList::ProjectShape:
        return &m_ProjectShapeArray;
    case ProjectList::ControlsViewport:
        return &m_ControlsViewportArray;
    case ProjectList::PhysicalConnection:
        return &m_PhysicalConnectionArray;
    case ProjectList::LinkedFile:
        return &m_LinkedFileArray;
    default:
        return nullptr;
    }
}
