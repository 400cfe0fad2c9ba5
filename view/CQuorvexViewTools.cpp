// Commands the view carries out on the project directly: select all, select equipment, the
// floor-plan scale and colour-scheme ranges, the schematic grid and the recalculation switches.
#include "view/CQuorvexView.h"

#include "model/project/CUndoItems.h"
#include "platform/core/CProfileStore.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdlib>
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
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    project->SelectAllEquipment();
}

void CQuorvexView::OnReportOptions()
{
    constexpr DWORD ReportOptionsPages = 0x80000;
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    project->EditSettings(ReportOptionsPages);
}

void CQuorvexView::OnFloorPlanScaling(UINT id)
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    const double scale = FloorPlanScaleOf(id);
    if (scale <= 0.0)
        return;
    // The settings item is recorded before the plan is rescaled, so undo restores both.
    project->AddUndoItem(new CUndoProjectModify(project));
    project->SetFloorPlanScale(scale, false);
    UpdateAllViewsOfDocument();
}

double CQuorvexView::FloorPlanScaleOf(UINT id)
{
    const UINT index = id - IdFloorPlanScaleFirst;
    return index < std::size(FloorPlanScales) ? FloorPlanScales[index] : 0.0;
}

void CQuorvexView::OnColourScheme(UINT id)
{
    CProject* project = GetEditableProject();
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

bool (*CQuorvexView::s_pAskSchematicScale)(CProject* project, double& scale) = nullptr;

void CQuorvexView::OnSchematicScaling(UINT id)
{
    constexpr UINT IdSchematicScaleCustom = 35111;
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    double scale = SchematicScaleOf(id);
    if (id == IdSchematicScaleCustom) {
        scale = project->m_SchematicScale;
        if (!s_pAskSchematicScale || !s_pAskSchematicScale(project, scale))
            return;
    }
    // A factor that is not a positive number would collapse or mirror every symbol.
    if (!(scale > 0.0) || !std::isfinite(scale))
        return;
    // The settings item is recorded first: undoing it sets the old factor again, and the
    // objects follow it back.
    project->AddUndoItem(new CUndoProjectModify(project));
    project->SetSchematicScale(scale, false);
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnSchematicGrid()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->ToggleSchematicGrid();
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnManualRecalculation()
{
    CProject* project = GetEditableProject();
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

CQuorvexView::ShapeDefaults CQuorvexView::s_ShapeDefaults;

void CQuorvexView::ExchangeShapeDefaults(bool save)
{
    CWinApp* app = AfxGetApp();
    if (CProfileStore* profile = app ? app->GetProfileStore() : nullptr)
        ExchangeShapeDefaults(save, *profile);
}

void CQuorvexView::ExchangeShapeDefaults(bool save, CProfileStore& profile)
{
    constexpr const char* Section = "Project Shape";
    ShapeDefaults& d = s_ShapeDefaults;
    if (save) {
        CString text;
        text.Format("%g", d.m_LineWidth);
        profile.WriteProfileString(Section, "Line Width", text);
        text.Format("%d", static_cast<int>(d.m_LineColour));
        profile.WriteProfileString(Section, "Line Color", text);
        text.Format("%d", static_cast<int>(d.m_FillColour));
        profile.WriteProfileString(Section, "Fill Color", text);
        profile.WriteProfileInt(Section, "Is On Top", d.m_bOnTop ? 1 : 0);
        return;
    }
    CString text = profile.GetProfileString(Section, "Line Width", "");
    if (!text.IsEmpty())
        d.m_LineWidth = std::atof(text.GetString());
    text = profile.GetProfileString(Section, "Line Color", "");
    if (!text.IsEmpty())
        d.m_LineColour = static_cast<COLORREF>(std::atoi(text.GetString()));
    text = profile.GetProfileString(Section, "Fill Color", "");
    if (!text.IsEmpty())
        d.m_FillColour = static_cast<COLORREF>(std::atoi(text.GetString()));
    // 2 stands for "absent": only 0 and 1 are read.
    const UINT onTop = profile.GetProfileInt(Section, "Is On Top", 2);
    if (onTop == 0 || onTop == 1)
        d.m_bOnTop = onTop == 1;
}
