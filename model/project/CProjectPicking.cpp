// What lies under the mouse, what a rubber band touches, and moving an object forward or backward
// in the drawing order. The lists are in drawing order (a later element is drawn over an earlier
// one), so the walks below, each list from its last element, meet the topmost object first.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanWall.h"
#include "model/CPlenum.h"
#include "model/CProjectShape.h"
#include "model/CSpace.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/CUndoItems.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Every element of the display lists is a display object; the lists of classes that are only
// declared here are read through their object-array base.
CProjectDispObj* ElementAt(const CObArray& array, INT_PTR i)
{
    return static_cast<CProjectDispObj*>(array.GetAt(i));
}

// An annotation whose text block is empty draws nothing and cannot be picked.
bool HasTextExtent(const CAnnotation* annotation)
{
    return annotation->m_TextSize.cx != 0.0 && annotation->m_TextSize.cy != 0.0;
}

CRectD PointSquare(const CPointD& point)
{
    return CRectD(point.x, point.y, point.x + 0.01, point.y + 0.01);
}

// The pick test of HitTest: an element that is there, is not skipped and touches the rectangle.
class PickTest {
public:
    PickTest(const CRectD& rect, const CProjectDispObj* skip1, const CProjectDispObj* skip2)
        : m_Rect(rect), m_Skip1(skip1), m_Skip2(skip2)
    {
    }
    bool Skipped(const CProjectDispObj* obj) const { return !obj || obj == m_Skip1 || obj == m_Skip2; }
    bool Touches(const CProjectDispObj* obj) const { return !Skipped(obj) && obj->IntersectsRect(m_Rect); }
    bool TouchesText(const CAnnotation* annotation) const
    {
        return annotation && HasTextExtent(annotation) && Touches(annotation);
    }
    // The last element of the list that touches; null when none.
    CProjectDispObj* LastTouching(const CObArray& array) const
    {
        for (INT_PTR i = array.GetSize() - 1; i >= 0; --i) {
            CProjectDispObj* obj = ElementAt(array, i);
            if (Touches(obj))
                return obj;
        }
        return nullptr;
    }
    // The last listed annotation of the class that has a text extent and touches; null when none.
    CAnnotation* LastTouchingText(const CAnnotationArray& annotations, const CRuntimeClass* cls) const
    {
        for (INT_PTR i = annotations.GetSize() - 1; i >= 0; --i) {
            CAnnotation* annotation = annotations[i];
            if (annotation && annotation->IsKindOf(cls) && TouchesText(annotation))
                return annotation;
        }
        return nullptr;
    }
    // The last listed shape on the side of the schematic that touches; null when none.
    CProjectDispObj* LastTouchingShape(const CProject& project, bool inFront) const
    {
        const CObArray& shapes = project.m_ProjectShapeArray;
        for (INT_PTR i = shapes.GetSize() - 1; i >= 0; --i) {
            CProjectDispObj* shape = ElementAt(shapes, i);
            if (shape && IsProjectShapeInFront(project.m_ProjectShapeArray.GetData()[i]) == inFront && Touches(shape))
                return shape;
        }
        return nullptr;
    }

private:
    CRectD m_Rect;
    const CProjectDispObj* m_Skip1;
    const CProjectDispObj* m_Skip2;
};

// Adds every element of the list, or only those touching the rectangle, to the selection.
void SelectFrom(const CObArray& array, const CRectD* rect, CProject::CSelectionList& selection)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CProjectDispObj* obj = ElementAt(array, i);
        if (obj && (!rect || obj->IntersectsRect(*rect)))
            selection.AddToSelection(obj, 1);
    }
}

void SelectObjects(const CProject& project, const CRectD* rect, CProject::CSelectionList& selection)
{
    SelectFrom(project.m_ControlsViewportArray, rect, selection);
    SelectFrom(project.m_ProjectShapeArray, rect, selection);
    for (CAnnotation* annotation : project.m_AnnotationArray) {
        if (annotation && HasTextExtent(annotation) && (!rect || annotation->IntersectsRect(*rect)))
            selection.AddToSelection(annotation, 1);
    }
    SelectFrom(project.m_ConnectorArray, rect, selection);
    SelectFrom(project.m_ComponentArray, rect, selection);
    SelectFrom(project.m_FloorPlanWallArray, rect, selection);
    SelectFrom(project.m_FloorPlanRoomArray, rect, selection);
    SelectFrom(project.m_FloorPlanObjArray, rect, selection);
}

} // namespace

// ---- Picking

CProjectDispObj* CProject::HitTest(const CRectD& rect, const CProjectDispObj* skip1, const CProjectDispObj* skip2,
                                   bool skipFloorPlan) const
{
    const PickTest test(rect, skip1, skip2);

    if (CAnnotation* text = test.LastTouchingText(m_AnnotationArray, RUNTIME_CLASS(CAnnotationText)))
        return text;
    if (CAnnotation* project = test.LastTouchingText(m_AnnotationArray, RUNTIME_CLASS(CAnnotationProject)))
        return project;
    if (CProjectDispObj* shape = test.LastTouchingShape(*this, true))
        return shape;

    // Each connector is tried after its own connector annotations, the last listed first. The
    // annotations that can be picked at all are gathered in one walk, by their connector.
    std::unordered_map<const CObject*, CAnnotation*> connectorLabels;
    for (INT_PTR i = m_AnnotationArray.GetSize() - 1; i >= 0; --i) {
        CAnnotation* annotation = m_AnnotationArray[i];
        if (annotation && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) && test.TouchesText(annotation)) {
            const CObject* connector = static_cast<const CAnnotationConnector*>(annotation)->m_pOwner;
            if (connector)
                connectorLabels.emplace(connector, annotation); // the first met is the last listed
        }
    }
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CConnector* connector = m_ConnectorArray[i];
        if (!connector)
            continue;
        const auto label = connectorLabels.find(connector);
        if (label != connectorLabels.end())
            return label->second;
        if (test.Touches(connector))
            return connector;
    }

    // A component is picked by its own annotations too.
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray[i];
        if (test.Skipped(component))
            continue;
        for (CAnnotationComponent* annotation : component->m_AnnotationArray) {
            if (test.TouchesText(annotation))
                return component;
        }
        if (test.Touches(component))
            return component;
    }

    if (CAnnotation* label = test.LastTouchingText(m_AnnotationArray, RUNTIME_CLASS(CAnnotationFloorPlanObj)))
        return label;
    if (!skipFloorPlan) {
        if (CProjectDispObj* obj = test.LastTouching(m_FloorPlanObjArray))
            return obj;
        if (CProjectDispObj* wall = test.LastTouching(m_FloorPlanWallArray))
            return wall;
        if (CProjectDispObj* room = test.LastTouching(m_FloorPlanRoomArray))
            return room;
    }
    if (CProjectDispObj* viewport = test.LastTouching(m_ControlsViewportArray))
        return viewport;
    return test.LastTouchingShape(*this, false);
}

CProjectDispObj* CProject::HitTestPoint(const CPointD& point) const
{
    return HitTest(PointSquare(point), nullptr, nullptr, false);
}

CComponent* CProject::FindComponentAt(const CRectD& rect, const CProjectDispObj* skip) const
{
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray[i];
        if (component && component != skip && component->IntersectsRect(rect))
            return component;
    }
    return nullptr;
}

CComponent* CProject::FindComponentAtPoint(const CPointD& point, const CProjectDispObj* skip) const
{
    return FindComponentAt(PointSquare(point), skip);
}

CComponent* CProject::FindOverlappingComponentOfClass(const CProjectDispObj* obj, const CRuntimeClass* cls) const
{
    if (!obj || !cls)
        return nullptr;
    CRectD bounds;
    obj->GetDisplayBounds(bounds, true);
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray[i];
        if (component && component != obj && component->IsKindOf(cls) && component->IntersectsRect(bounds))
            return component;
    }
    return nullptr;
}

CFloorPlanWall* CProject::FindWallAt(const CProjectDispObj* obj) const
{
    if (!obj)
        return nullptr;
    CRectD bounds;
    obj->GetDisplayBounds(bounds, true);
    const CObArray& walls = m_FloorPlanWallArray;
    for (INT_PTR i = walls.GetSize() - 1; i >= 0; --i) {
        const CProjectDispObj* wall = ElementAt(walls, i);
        if (wall && wall->IntersectsRect(bounds))
            return m_FloorPlanWallArray.GetData()[i];
    }
    return nullptr;
}

CFloorPlanWall* CProject::FindWallAtPoint(const CPointD& point, const CProjectDispObj* skip) const
{
    const CRectD square = PointSquare(point);
    for (INT_PTR i = m_FloorPlanWallArray.GetSize() - 1; i >= 0; --i) {
        CFloorPlanWall* wall = m_FloorPlanWallArray[i];
        if (wall && wall != skip && wall->IntersectsRect(square))
            return wall;
    }
    return nullptr;
}

CComponent* CProject::FindOverlappingComponentWithTag(const CProjectDispObj* obj, WORD classTag) const
{
    if (!obj)
        return nullptr;
    CRectD bounds;
    obj->GetDisplayBounds(bounds, true);
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray[i];
        if (component && component != obj && component->m_ClassTag == classTag && component->IntersectsRect(bounds))
            return component;
    }
    return nullptr;
}

CComponent* CProject::FindAirHandlerAt(const CProjectDispObj* obj) const
{
    return FindOverlappingComponentWithTag(obj, ClassTag::AirHandler);
}

CComponent* CProject::FindRooftopUnitAt(const CProjectDispObj* obj) const
{
    return FindOverlappingComponentWithTag(obj, ClassTag::RooftopUnit);
}

CPlenum* CProject::FindPlenumAt(const CProjectDispObj* obj) const
{
    return static_cast<CPlenum*>(FindOverlappingComponentOfClass(obj, RUNTIME_CLASS(CPlenum)));
}

CSpace* CProject::FindSpaceAt(const CProjectDispObj* obj) const
{
    return static_cast<CSpace*>(FindOverlappingComponentOfClass(obj, RUNTIME_CLASS(CSpace)));
}

// ---- Selection sweeps

void CProject::SelectObjectsInRect(const CRectD& rect, CSelectionList& selection) const
{
    SelectObjects(*this, &rect, selection);
}

void CProject::SelectAllObjects(CSelectionList& selection) const
{
    SelectObjects(*this, nullptr, selection);
}

// ---- Drawing order

void CProject::ChangeDrawingOrder(CProjectDispObj* obj, bool towardFront, bool allTheWay)
{
    if (obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)))
        ChangeComponentOrder(static_cast<CComponent*>(obj), towardFront, allTheWay);
    else if (obj && obj->IsKindOf(RUNTIME_CLASS(CProjectShape)))
        ChangeShapeOrder(static_cast<CProjectShape*>(obj), towardFront, allTheWay);
}

void CProject::ChangeShapeOrder(CProjectShape* shape, bool towardFront, bool allTheWay)
{
    int list = -1;
    const int i = m_pIndex->Find(shape, &list);
    if (i < 0 || list != ProjectList::ProjectShape)
        return;
    const int last = static_cast<int>(m_ProjectShapeArray.GetSize()) - 1;
    if (towardFront ? i == last : i == 0)
        return;

    // "Forward" and "Backward" step over the shapes on the other side of the schematic: the
    // next shape on the same side gives the place.
    int target = -1;
    if (allTheWay) {
        target = towardFront ? last : 0;
    } else {
        const bool front = IsProjectShapeInFront(shape);
        const int step = towardFront ? 1 : -1;
        for (int k = i + step; k >= 0 && k <= last; k += step) {
            if (IsProjectShapeInFront(m_ProjectShapeArray[k]) == front) {
                target = k;
                break;
            }
        }
    }
    if (target < 0 || target == i)
        return;

    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoProjectShapeRenumber(shape, i));
    RemoveProjectShapeAt(i);
    InsertProjectShapeAt(shape, target);
}

void CProject::ChangeComponentOrder(CComponent* component, bool towardFront, bool allTheWay)
{
    // The floor-plan details and the components placed in them lead the list and keep their order.
    if (IsFloorPlanDetail(component) || IsFloorPlanDetail(component->m_pHost))
        return;
    int list = -1;
    const int i = m_pIndex->Find(component, &list);
    if (i < 0 || list != ProjectList::Component)
        return;
    const int last = static_cast<int>(m_ComponentArray.GetSize()) - 1;

    // The end of travel: the last place, or the first place after the leading details. The
    // component is neither, so the leading run ends at or before it.
    int end = last;
    if (!towardFront) {
        end = 0;
        while (end < last && (IsFloorPlanDetail(m_ComponentArray[end]) ||
                              (m_ComponentArray[end] && IsFloorPlanDetail(m_ComponentArray[end]->m_pHost))))
            ++end;
    }
    if (i == end)
        return;

    int target = 0;
    if (towardFront) {
        // Not past the first of the components it contains.
        target = allTheWay ? last : i + 1;
        CComponentArray contents;
        GetContainedComponentsSorted(contents, component, false);
        for (const CComponent* content : contents) {
            const int g = m_pIndex->Find(content, &list);
            if (g >= 0 && list == ProjectList::Component)
                target = std::min(target, g - 1);
        }
    } else {
        // Not behind its host or its container.
        target = allTheWay ? end : i - 1;
        const CObject* holders[] = {component->m_pHost, FindContainerComponent(component, false)};
        for (const CObject* holder : holders) {
            const int g = holder ? m_pIndex->Find(holder, &list) : -1;
            if (g >= 0 && list == ProjectList::Component && g >= target)
                target = g + 1;
        }
        // A host or container listed after the component (a list not yet put in order) would ask
        // for a place beyond the end; the last place is as far as it can go.
        target = std::min(target, last);
    }
    if (target == -1 || target == i)
        return;

    ForgetNumbers();
    if (m_UndoSuspend == 0)
        AddUndoItem(new CUndoComponentRenumber(component, i));
    RemoveComponentAt(i);
    InsertComponentAt(component, target);
    // The component list is also the numbering order: tags shown in annotations may have changed.
    CNumberingScope scope(*this);
    RefreshAnnotations();
}
