// Commands the view carries out on the project directly: select all, select equipment, the
// floor-plan scale and colour-scheme ranges, the schematic grid and the recalculation switches.
#include "view/CQuorvexView.h"

#include "model/project/CUndoItems.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"

#include <cmath>
#include <iterator>

namespace {

constexpr UINT IdFloorPlanScaleFirst = 35150;
constexpr UINT IdColourSchemeFirst = 35250;

// Commands 35150-35167: the floor-plan scale each one sets (model length per real length).
constexpr double FloorPlanScales[] = {
    1.0 / 384, // 1/32" : 1'
    1.0 / 192, // 1/16" : 1'
    1.0 / 128, // 3/32" : 1'
    1.0 / 96,  // 1/8" : 1'
    1.0 / 64,  // 3/16" : 1'
    1.0 / 48,  // 1/4" : 1'
    1.0 / 32,  // 3/8" : 1'
    1.0 / 24,  // 1/2" : 1'
    1.0 / 16,  // 3/4" : 1'
    1.0 / 12,  // 1" : 1'
    1.0 / 8,   // 1 1/2" : 1'
    1.0 / 4,   // 3" : 1'
    0.0025,    // 1 : 400
    0.005,     // 1 : 200
    0.01,      // 1 : 100
    0.02,      // 1 : 50
    0.04,      // 1 : 25
    0.1,       // 1 : 10
};

CProject* EditableProject(CProject* project)
{
    return project && project->CanEdit() ? project : nullptr;
}

} // namespace

void CQuorvexView::UpdateAllViewsOfDocument()
{
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, HintRedrawAll);
    else
        OnUpdate(nullptr, HintRedrawAll, nullptr);
}

void CQuorvexView::OnEditSelectAll()
{
    if (CProject* project = GetProject())
        project->SelectAllObjects(*this);
}

void CQuorvexView::OnSelectEquipment()
{
    CProject* project = EditableProject(GetProject());
    if (!project)
        return;
    project->RequestNewUndoStep();
    project->SelectAllEquipment();
}

void CQuorvexView::OnFloorPlanScaling(UINT id)
{
    CProject* project = EditableProject(GetProject());
    if (!project)
        return;
    project->RequestNewUndoStep();
    const UINT index = id - IdFloorPlanScaleFirst;
    if (index >= std::size(FloorPlanScales))
        return;
    // The settings item is recorded before the plan is rescaled, so undo restores both.
    project->AddUndoItem(new CUndoProjectModify(project));
    project->SetFloorPlanScale(FloorPlanScales[index], false);
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnUpdateFloorPlanScaling(CCmdUI* cmdUI)
{
    const CProject* project = EditableProject(GetProject());
    const UINT index = cmdUI->m_nID - IdFloorPlanScaleFirst;
    if (!project || index >= std::size(FloorPlanScales)) {
        cmdUI->Enable(FALSE);
        cmdUI->SetRadio(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(std::fabs(project->m_FloorPlanScale - FloorPlanScales[index]) < 0.0001);
}

void CQuorvexView::OnColourScheme(UINT id)
{
    CProject* project = EditableProject(GetProject());
    if (!project)
        return;
    project->RequestNewUndoStep();
    const UINT code = id - IdColourSchemeFirst;
    if (code > 2)
        return;
    project->AddUndoItem(new CUndoProjectModify(project));
    project->m_ColourScheme = static_cast<BYTE>(code);
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnSchematicGrid()
{
    CProject* project = EditableProject(GetProject());
    if (!project)
        return;
    project->ToggleSchematicGrid();
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnManualRecalculation()
{
    CProject* project = EditableProject(GetProject());
    if (!project)
        return;
    project->SetManualCalculation((project->m_OptionFlags & ProjectOption::ManualRecalculation) == 0);
    project->CalculateIfNeeded();
}

void CQuorvexView::OnRecalculate()
{
    CProject* project = GetProject();
    if (!project)
        return;
    project->JoinWalls();
    project->Calculate(true);
}
