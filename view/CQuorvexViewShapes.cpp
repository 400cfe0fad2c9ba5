// The shape tools and the grouping of shapes. A tool command only arms the view's edit mode (the
// mouse modes draw the shape); Group and Ungroup each make one undo step of the selected shapes.
#include "view/CQuorvexView.h"

#include "model/CProjectShape.h"
#include "model/CProjectShapeGroup.h"
#include "platform/ui/CCmdUI.h"

#include <iterator>

namespace {

// Commands 33500-33519 in order: line, polyline, arrow, polyline arrow, square, round square,
// rectangle, round rectangle, circle, ellipse, polygon (the last nine outlined, then filled).
constexpr CQuorvexView::ShapeToolCommand ShapeToolCommands[] = {
    {23, -1}, {32, -1}, {24, 0}, {24, 1}, {33, 0}, {33, 1}, {25, 0}, {25, 1}, {26, 0}, {26, 1},
    {27, 0},  {27, 1},  {28, 0}, {28, 1}, {29, 0}, {29, 1}, {30, 0}, {30, 1}, {31, 0}, {31, 1},
};
constexpr UINT IdShapeToolFirst = 33500;

// The selected objects of the class, in selection order.
template <class T> void CollectSelectedShapes(const CProjectDispObjArray& selection, CMyObArray<T>& out)
{
    for (int i = 0; i < selection.GetSize(); ++i)
        if (CProjectDispObj* obj = selection.GetAt(i); obj && obj->IsKindOf(T::RuntimeClassInfo()))
            out.Add(static_cast<T*>(obj));
}

int CountSelectedShapesOf(const CProjectDispObjArray& selection, const CRuntimeClass* cls)
{
    int count = 0;
    for (int i = 0; i < selection.GetSize(); ++i)
        if (CProjectDispObj* obj = selection.GetAt(i); obj && obj->IsKindOf(cls))
            ++count;
    return count;
}

} // namespace

const CQuorvexView::ShapeToolCommand* CQuorvexView::FindShapeTool(UINT id)
{
    const UINT index = id - IdShapeToolFirst;
    return index < std::size(ShapeToolCommands) ? &ShapeToolCommands[index] : nullptr;
}

void CQuorvexView::OnShapeTool(UINT id)
{
    CProject* project = GetProject();
    const ShapeToolCommand* tool = FindShapeTool(id);
    if (!project || !project->CanEdit() || !tool)
        return;
    // The shape the mouse will draw belongs to a step of its own.
    project->RequestNewUndoStep();
    SetEditMode(tool->mode);
    if (tool->filled >= 0)
        m_bShapeFilled = static_cast<BYTE>(tool->filled);
}

void CQuorvexView::OnGroupShapes()
{
    CProject* project = GetProject();
    if (!project)
        return;
    CProjectShapeArray shapes;
    CollectSelectedShapes(m_SelectionArray, shapes);
    if (shapes.GetSize() == 0)
        return;
    project->RequestNewUndoStep();
    // The group holds clones; the shapes it was made from leave the project (and stay in the
    // undo history with their remove items).
    auto* group = new CProjectShapeGroup(project, shapes);
    project->InsertProjectShape(group, nullptr);
    for (int i = 0; i < shapes.GetSize(); ++i)
        project->RemoveObject(shapes.GetAt(i));
    Select(group, false);
}

void CQuorvexView::OnUpdateGroupShapes(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    cmdUI->Enable(project && project->CanEdit() &&
                  CountSelectedShapesOf(m_SelectionArray, RUNTIME_CLASS(CProjectShape)) >= 2);
}

void CQuorvexView::OnUngroupShapes()
{
    CProject* project = GetProject();
    if (!project)
        return;
    CMyObArray<CProjectShapeGroup> groups;
    CollectSelectedShapes(m_SelectionArray, groups);
    if (groups.GetSize() == 0)
        return;
    project->RequestNewUndoStep();
    CObArray clones;
    for (int g = 0; g < groups.GetSize(); ++g) {
        CProjectShapeGroup* group = groups.GetAt(g);
        // Copies of the members take the group's place in the shape list, in member order.
        for (int m = 0; m < group->m_Array.GetSize(); ++m) {
            CProjectShape* clone = group->m_Array.GetAt(m)->Clone();
            project->InsertProjectShape(clone, group);
            clones.Add(clone);
        }
        project->RemoveObject(group);
    }
    SelectObjects(clones, false);
}

void CQuorvexView::OnUpdateUngroupShapes(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    cmdUI->Enable(project && project->CanEdit() &&
                  CountSelectedShapesOf(m_SelectionArray, RUNTIME_CLASS(CProjectShapeGroup)) > 0);
}
