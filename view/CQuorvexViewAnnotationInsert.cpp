// The commands that create, re-place and remove annotations: the free project and text
// annotations, which then follow the mouse until dropped; the item annotations of selected pipes
// and ducts, placed beside the longest straight segment of the route in the first free place;
// and the name and load annotations of selected floor-plan rooms. Each command is one undo step.
#include "view/CQuorvexView.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CConnector.h"
#include "model/CFloorPlanRoom.h"
#include "model/ClassTags.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"

#include <cmath>
#include <iterator>
#include <utility>

double CQuorvexView::s_AnnotationMinSegmentLength = 0.5;
bool CQuorvexView::s_bAnnotationCombineItems = true;

namespace {

// While a new free annotation follows the mouse.
constexpr int AnnotationFollowMode = 18;

// The dialog's answer for "Delete annotations".
constexpr int IdDeleteAnnotations = 5768;

// Annotation display switches of the project.
constexpr DWORD ShowConnectorNameOrInfo = 0x4 | 0x8;
constexpr DWORD ShowRoomAnnotations = 0x40 | 0x80 | 0x400;

// Ids from the first of a range: +0 Custom..., +10... add one item, +20... delete it.
constexpr UINT AnnotationCustomOffset = 0;
constexpr UINT AnnotationAddOffset = 10;
constexpr UINT AnnotationDeleteOffset = 20;

// One medium's range of connector annotation commands: the connector class (by class tag) and
// the item each +10... id adds, in id order.
struct ConnectorAnnotationRange {
    UINT first;
    WORD classTag;
    WORD items[8]; // 0 after the last
};
// Items: 2 Identification, 3 Size, 4 Airflow, 5 Temperature, 6 Static Pressure, 7 Velocity,
// 8 Length, 9 Diameter, 10 Flow, 11 Head Loss, 12 Pressure, 13 Pressure Drop, 634 Callout,
// 651 Fixture Units.
const ConnectorAnnotationRange ConnectorAnnotationRanges[] = {
    {35700, ClassTag::Duct, {3, 4, 5, 8, 6, 7, 2}},
    {35750, ClassTag::PipeHydronic, {9, 10, 5, 8, 11, 7, 2, 634}},
    {35800, ClassTag::PipeSteam, {9, 10, 12, 8, 13, 7, 2}},
    {55750, ClassTag::PipeDomestic, {9, 651, 10, 5, 8, 13, 7, 2}},
    {55800, ClassTag::PipeDWV, {9, 651, 8, 2}},
};
constexpr UINT ConnectorAnnotationRangeSize = 30;

const ConnectorAnnotationRange* FindConnectorAnnotationRange(UINT id)
{
    for (const ConnectorAnnotationRange& range : ConnectorAnnotationRanges)
        if (id >= range.first && id < range.first + ConnectorAnnotationRangeSize)
            return &range;
    return nullptr;
}

// The item of an add or delete id of the range; 0 for the ids that do nothing.
WORD ConnectorAnnotationItemOf(const ConnectorAnnotationRange& range, UINT id)
{
    const UINT offset = id - range.first;
    UINT index = 0;
    if (offset >= AnnotationDeleteOffset)
        index = offset - AnnotationDeleteOffset;
    else if (offset >= AnnotationAddOffset)
        index = offset - AnnotationAddOffset;
    else
        return 0;
    return index < std::size(range.items) ? range.items[index] : 0;
}

// Room commands: 35860 Identification and Load Data, 35861 Load Data, 35862 Identification;
// 35870-35872 delete the same items.
constexpr UINT RoomAnnotationAddFirst = 35860;
constexpr UINT RoomAnnotationDeleteFirst = 35870;
constexpr WORD ItemIdentification = 2;
constexpr WORD ItemLoadData = 14;

bool AnnotationHasItem(const CMyArray<WORD, WORD>& list, WORD item)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == item)
            return true;
    return false;
}

bool AnnotationHasAnyItem(const CMyArray<WORD, WORD>& list, const CMyArray<WORD, WORD>& items)
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (AnnotationHasItem(list, items.GetAt(i)))
            return true;
    return false;
}

// An annotation without items, or one that shows exactly the requested items, goes whole.
bool AnnotationGoesWhole(const CMyArray<WORD, WORD>& list, const CMyArray<WORD, WORD>& items)
{
    if (list.GetSize() == 0)
        return true;
    if (list.GetSize() != items.GetSize())
        return false;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (!AnnotationHasItem(list, items.GetAt(i)))
            return false;
    return true;
}

void RemoveAnnotationItem(CMyArray<WORD, WORD>& list, WORD item)
{
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
        if (list.GetAt(i) == item)
            list.RemoveAt(i);
}

// The selected objects of the connector class, in selection order.
void CollectSelectedConnectorsOf(const CProjectDispObjArray& selection, WORD classTag, CObArray& out)
{
    for (int i = 0; i < selection.GetSize(); ++i)
        if (CProjectDispObj* obj = selection.GetAt(i);
            obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) && obj->m_ClassTag == classTag)
            out.Add(obj);
}

void CollectSelectedRooms(const CProjectDispObjArray& selection, CObArray& out)
{
    for (int i = 0; i < selection.GetSize(); ++i)
        if (CProjectDispObj* obj = selection.GetAt(i); obj && obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
            out.Add(obj);
}

bool IsAnnotationListed(const CProject& project, const CAnnotation* annotation)
{
    return project.m_AnnotationArray.Find(annotation) >= 0;
}

// The longest straight segment of the route at least minLength long (drawing units), its ends
// ordered along its axis. A segment whose ends differ in y counts as vertical (length |dy|),
// any other as horizontal (|dx|); of equal segments the first wins.
struct AnnotationSegment {
    bool found = false;
    bool vertical = false;
    CPointD start{0.0, 0.0};
    CPointD end{0.0, 0.0};
};

AnnotationSegment FindAnnotationSegment(const CPointDArray& route, double minLength)
{
    AnnotationSegment best;
    double bestLength = 0.0;
    for (INT_PTR i = 0; i + 1 < route.GetSize(); ++i) {
        CPointD a = route.GetAt(i);
        CPointD b = route.GetAt(i + 1);
        const bool vertical = a.y != b.y;
        const double length = vertical ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x);
        if (length < minLength || (best.found && length <= bestLength))
            continue;
        if (vertical ? b.y < a.y : b.x < a.x)
            std::swap(a, b);
        best.found = true;
        best.vertical = vertical;
        best.start = a;
        best.end = b;
        bestLength = length;
    }
    return best;
}

struct AnnotationPlace {
    BYTE anchor;
    double along; // fraction of the segment from its start
    int side;     // -1 above / left of it, +1 below / right of it, 0 on it
};
// Anchors: 0 centre, 1 top-left, 2 top-middle, 3 top-right, 4 right-middle, 5 bottom-right,
// 6 bottom-middle, 7 bottom-left, 8 left-middle. The last place is taken untested.
constexpr AnnotationPlace HorizontalPlaces[] = {
    {6, 0.5, -1}, {2, 0.5, 1}, {7, 0.1, -1}, {1, 0.1, 1}, {5, 0.9, -1}, {3, 0.9, 1}, {0, 0.5, 0},
};
constexpr AnnotationPlace VerticalPlaces[] = {
    {8, 0.5, 1}, {4, 0.5, -1}, {1, 0.1, 1}, {3, 0.1, -1}, {7, 0.9, 1}, {5, 0.9, -1}, {0, 0.5, 0},
};

} // namespace

// ---- Free annotations

bool CQuorvexView::EditNewAnnotation(CAnnotation* annotation)
{
    return annotation->EditProperties(nullptr, nullptr, 0);
}

void CQuorvexView::OnInsertProjectAnnotation()
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    project->RequestNewUndoStep();
    auto* annotation = new CAnnotationProject(project);
    if (!EditNewAnnotation(annotation)) {
        delete annotation;
        return;
    }
    SetEditMode(AnnotationFollowMode);
    // The project deletes an annotation equal to one it has.
    project->InsertAnnotation(annotation);
    if (!IsAnnotationListed(*project, annotation)) {
        SetEditMode(ModeSelect);
        return;
    }
    m_PendingArray.RemoveAll();
    m_PendingArray.Add(annotation);
    InvalidateObject(annotation);
    annotation->SetAbsolutePosition(DeviceToModel(m_LastMousePoint));
    InvalidateObject(annotation);
}

void CQuorvexView::OnInsertTextAnnotation()
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    project->RequestNewUndoStep();
    auto* annotation = new CAnnotationText(project);
    SetEditMode(AnnotationFollowMode);
    project->InsertAnnotation(annotation);
    m_PendingArray.RemoveAll();
    m_PendingArray.Add(annotation);
    if (EditNewAnnotation(annotation)) {
        InvalidateObject(annotation);
        annotation->SetAbsolutePosition(DeviceToModel(m_LastMousePoint));
        InvalidateObject(annotation);
        return;
    }
    OnCancelMode();
    // Ending the mode takes the insertion back; when it has not, the open step is cancelled here
    // so that no empty text is left behind.
    if (IsAnnotationListed(*project, annotation))
        project->CancelUndoStep();
}

// ---- Connector annotations

void CQuorvexView::OnConnectorAnnotation(UINT id)
{
    CProject* project = GetProject();
    const ConnectorAnnotationRange* range = FindConnectorAnnotationRange(id);
    if (!project || !range || !project->CanEdit())
        return;
    CObArray connectors;
    CollectSelectedConnectorsOf(m_SelectionArray, range->classTag, connectors);
    if (connectors.GetSize() == 0)
        return;
    if (id - range->first == AnnotationCustomOffset) {
        RunCustomConnectorAnnotation(connectors);
        return;
    }
    const WORD item = ConnectorAnnotationItemOf(*range, id);
    if (item == 0)
        return;
    CMyArray<WORD, WORD> items;
    items.Add(item);
    project->RequestNewUndoStep();
    if (id - range->first >= AnnotationDeleteOffset)
        RemoveConnectorAnnotationItems(connectors, items);
    else
        AddConnectorAnnotations(connectors, items, connectors.GetSize() == 1 ? 0.0 : s_AnnotationMinSegmentLength);
}

void CQuorvexView::OnUpdateConnectorAnnotation(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    const ConnectorAnnotationRange* range = FindConnectorAnnotationRange(cmdUI->m_nID);
    bool enable = false;
    if (project && range && project->CanEdit() && (project->m_AnnotationItems & ShowConnectorNameOrInfo) != 0) {
        CObArray connectors;
        CollectSelectedConnectorsOf(m_SelectionArray, range->classTag, connectors);
        enable = connectors.GetSize() > 0;
    }
    cmdUI->Enable(enable);
}

void CQuorvexView::AddConnectorAnnotations(const CObArray& connectors, const CMyArray<WORD, WORD>& items,
                                           double minLength)
{
    CProject* project = GetProject();
    if (!project)
        return;
    for (INT_PTR c = 0; c < connectors.GetSize(); ++c) {
        auto* connector = dynamic_cast<CConnector*>(connectors.GetAt(c));
        if (!connector)
            continue;
        CAnnotationArray existing;
        project->GetConnectorAnnotations(connector, existing);
        CAnnotationConnector* annotation = nullptr;
        for (int a = 0; a < existing.GetSize() && !annotation; ++a) {
            auto* candidate = dynamic_cast<CAnnotationConnector*>(existing.GetAt(a));
            if (candidate && AnnotationHasAnyItem(candidate->m_ItemIds, items))
                annotation = candidate;
        }

        const AnnotationSegment segment = FindAnnotationSegment(connector->m_Route, minLength);
        if (!segment.found) {
            // Nowhere to write: an annotation that showed the items goes.
            if (annotation) {
                CObArray leaving;
                leaving.Add(annotation);
                OnUpdate(nullptr, HintObjectsLeaving, &leaving);
                project->RemoveObject(annotation);
            }
            continue;
        }
        if (!annotation) {
            annotation = new CAnnotationConnector(project, CPointD(0.0, 0.0), 0, nullptr, connector, items);
            project->InsertAnnotation(annotation);
            // The project drops a new annotation equal to one it has.
            if (!IsAnnotationListed(*project, annotation))
                continue;
        }
        annotation->RecordUndo();
        InvalidateObject(annotation);

        // Drawing units between the segment and the text.
        const double offset = connector->m_ClassTag == ClassTag::Duct ? 0.07 : 0.05;
        const bool vertical = segment.vertical;
        const double length = vertical ? segment.end.y - segment.start.y : segment.end.x - segment.start.x;
        const auto& places = vertical ? VerticalPlaces : HorizontalPlaces;
        const int placeCount = static_cast<int>(std::size(places));
        for (int p = 0; p < placeCount; ++p) {
            const AnnotationPlace& place = places[p];
            CPointD at = segment.start;
            if (vertical) {
                at.y += place.along * length;
                at.x += place.side * offset;
            } else {
                at.x += place.along * length;
                at.y += place.side * offset;
            }
            annotation->SetAnchor(place.anchor);
            annotation->SetAbsolutePosition(at);
            if (p == placeCount - 1)
                break;
            CRectD bounds;
            annotation->GetBounds(bounds);
            if (!project->HitTest(bounds, connector, annotation, false))
                break;
        }
        InvalidateObject(annotation);
        project->SetModified();
    }
}

void CQuorvexView::RemoveConnectorAnnotationItems(const CObArray& connectors, const CMyArray<WORD, WORD>& items)
{
    CProject* project = GetProject();
    if (!project)
        return;
    for (INT_PTR c = 0; c < connectors.GetSize(); ++c) {
        auto* connector = dynamic_cast<CConnector*>(connectors.GetAt(c));
        if (!connector)
            continue;
        CAnnotationArray annotations;
        project->GetConnectorAnnotations(connector, annotations);
        for (int a = 0; a < annotations.GetSize(); ++a) {
            auto* annotation = dynamic_cast<CAnnotationConnector*>(annotations.GetAt(a));
            if (!annotation)
                continue;
            if (AnnotationGoesWhole(annotation->m_ItemIds, items)) {
                CObArray leaving;
                leaving.Add(annotation);
                OnUpdate(nullptr, HintObjectsLeaving, &leaving);
                project->RemoveObject(annotation);
                continue;
            }
            for (INT_PTR i = 0; i < items.GetSize(); ++i) {
                if (!AnnotationHasItem(annotation->m_ItemIds, items.GetAt(i)))
                    continue;
                InvalidateObject(annotation);
                annotation->RecordUndo();
                RemoveAnnotationItem(annotation->m_ItemIds, items.GetAt(i));
                project->SetModified();
                annotation->RebuildTexts();
                InvalidateObject(annotation);
            }
        }
    }
}

int (*CQuorvexView::s_pRunConnectorAnnotationDialog)(CEquipment*, CMyArray<WORD, WORD>&) = nullptr;

int CQuorvexView::RunConnectorAnnotationDialog(CEquipment* connector, CMyArray<WORD, WORD>& chosen)
{
    return s_pRunConnectorAnnotationDialog ? s_pRunConnectorAnnotationDialog(connector, chosen) : IDCANCEL;
}

void CQuorvexView::RunCustomConnectorAnnotation(const CObArray& connectors)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit() || connectors.GetSize() == 0)
        return;
    CMyArray<WORD, WORD> chosen;
    const int answer = RunConnectorAnnotationDialog(dynamic_cast<CEquipment*>(connectors.GetAt(0)), chosen);
    if (chosen.GetSize() == 0)
        return;
    if (answer == IdDeleteAnnotations) {
        project->RequestNewUndoStep();
        RemoveConnectorAnnotationItems(connectors, chosen);
        return;
    }
    if (answer != IDOK)
        return;
    project->RequestNewUndoStep();
    const double minLength = connectors.GetSize() == 1 ? 0.0 : s_AnnotationMinSegmentLength;
    if (s_bAnnotationCombineItems) {
        AddConnectorAnnotations(connectors, chosen, minLength);
        return;
    }
    for (INT_PTR i = 0; i < chosen.GetSize(); ++i) {
        CMyArray<WORD, WORD> one;
        one.Add(chosen.GetAt(i));
        AddConnectorAnnotations(connectors, one, minLength);
    }
}

// ---- Floor-plan room annotations

void CQuorvexView::OnFloorPlanRoomAnnotation(UINT id)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    const bool remove = id >= RoomAnnotationDeleteFirst;
    const UINT index = id - (remove ? RoomAnnotationDeleteFirst : RoomAnnotationAddFirst);
    if (id < RoomAnnotationAddFirst || index > 2)
        return;
    CObArray rooms;
    CollectSelectedRooms(m_SelectionArray, rooms);
    if (rooms.GetSize() == 0)
        return;
    CMyArray<WORD, WORD> items;
    if (index == 0 || index == 2)
        items.Add(ItemIdentification);
    if (index == 0 || index == 1)
        items.Add(ItemLoadData);
    project->RequestNewUndoStep();
    if (remove)
        RemoveFloorPlanRoomAnnotationItems(rooms, items);
    else
        AddFloorPlanRoomAnnotations(rooms, items);
}

void CQuorvexView::OnUpdateFloorPlanRoomAnnotation(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    bool enable = false;
    if (project && project->CanEdit() && (project->m_AnnotationItems & ShowRoomAnnotations) != 0) {
        CObArray rooms;
        CollectSelectedRooms(m_SelectionArray, rooms);
        enable = rooms.GetSize() > 0;
    }
    cmdUI->Enable(enable);
}

void CQuorvexView::AddFloorPlanRoomAnnotations(const CObArray& rooms, const CMyArray<WORD, WORD>& items)
{
    CProject* project = GetProject();
    if (!project)
        return;
    for (INT_PTR r = 0; r < rooms.GetSize(); ++r) {
        auto* room = dynamic_cast<CFloorPlanRoom*>(rooms.GetAt(r));
        if (!room)
            continue;
        CRectD bounds;
        room->GetBounds(bounds);
        bounds.NormalizeRect();
        const CPointD centre((bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0);

        CAnnotationArray existing;
        project->GetFloorPlanObjAnnotations(room, existing);
        CAnnotationFloorPlanObj* annotation = nullptr;
        for (int a = 0; a < existing.GetSize() && !annotation; ++a) {
            auto* candidate = dynamic_cast<CAnnotationFloorPlanObj*>(existing.GetAt(a));
            if (candidate && AnnotationHasAnyItem(candidate->m_ItemIds, items))
                annotation = candidate;
        }
        if (!annotation) {
            // At the room's centre, kept relative to its top-left corner.
            const CPointD offset(centre.x - bounds.left, centre.y - bounds.top);
            annotation = new CAnnotationFloorPlanObj(project, offset, 0, nullptr, room, items);
            project->InsertAnnotation(annotation);
            if (!IsAnnotationListed(*project, annotation))
                continue;
        }
        annotation->RecordUndo();
        InvalidateObject(annotation);
        if (items.GetSize() == 1) {
            // The name sits above the centre, the loads below it.
            annotation->SetAnchor(items.GetAt(0) == ItemIdentification ? 6 : 2);
            annotation->SetAbsolutePosition(centre);
        }
        InvalidateObject(annotation);
        project->SetModified();
    }
}

void CQuorvexView::RemoveFloorPlanRoomAnnotationItems(const CObArray& rooms, const CMyArray<WORD, WORD>& items)
{
    CProject* project = GetProject();
    if (!project)
        return;
    for (INT_PTR r = 0; r < rooms.GetSize(); ++r) {
        auto* room = dynamic_cast<CFloorPlanRoom*>(rooms.GetAt(r));
        if (!room)
            continue;
        CAnnotationArray annotations;
        project->GetFloorPlanObjAnnotations(room, annotations);
        auto* annotation =
            annotations.GetSize() > 0 ? dynamic_cast<CAnnotationFloorPlanObj*>(annotations.GetAt(0)) : nullptr;
        if (!annotation)
            continue;
        if (AnnotationGoesWhole(annotation->m_ItemIds, items)) {
            CObArray leaving;
            leaving.Add(annotation);
            OnUpdate(nullptr, HintObjectsLeaving, &leaving);
            project->RemoveObject(annotation);
            continue;
        }
        bool changed = false;
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            if (!AnnotationHasItem(annotation->m_ItemIds, items.GetAt(i)))
                continue;
            if (!changed)
                InvalidateObject(annotation);
            annotation->RecordUndo();
            RemoveAnnotationItem(annotation->m_ItemIds, items.GetAt(i));
            changed = true;
        }
        // The text is rebuilt so that the removed item no longer shows.
        if (changed) {
            annotation->RebuildTexts();
            InvalidateObject(annotation);
            project->SetModified();
        }
    }
}
