// Availability of the view's commands: enabled state, check and radio marks, each worked out
// afresh from the project, the view mode, the edit mode and the selection at every request.
#include "view/CQuorvexView.h"

#include "view/InsertCommandTable.h"

#include "model/project/ComponentTypeCatalogue.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/Clipboard.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

bool CanEdit(const CProject* project)
{
    return project && project->CanEdit();
}

// Disabled and unmarked.
void Disable(CCmdUI* cmdUI)
{
    cmdUI->Enable(FALSE);
    cmdUI->SetRadio(FALSE);
}

struct ModeRadio {
    UINT id;
    int mode;
};
// Commands that mark one edit mode, enabled only while the project can be edited.
constexpr ModeRadio EditModeCommands[] = {
    {32824, 17}, // Connect Components
    {32919, 20}, // Draw walls
    {32920, 21}, // Draw virtual walls
    {32876, 34}, // Insert Controls Viewport
};

// Commands 35100-35110: the schematic scale each one sets; 0 for the unused position 35104.
constexpr double SchematicScales[] = {0.25, 0.5, 0.75, 1.0, 0.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
constexpr UINT IdSchematicScaleFirst = 35100;
constexpr UINT IdSchematicScaleCustom = 35111;

// Scales nearer than this to a command's scale mark it: a scale read back from a file or typed
// in need not equal the fraction exactly.
constexpr double FloorPlanScaleTolerance = 0.0001;

// The system's id of the project clipboard format. Every registration of the name answers the
// id the program registered at start-up.
UINT ProjectClipboardFormat()
{
    static const UINT format = RegisterClipboardFormat("Quorvex Project");
    return format;
}

bool HasObjects(const CProject& project)
{
    return project.m_ComponentArray.GetSize() > 0 || project.m_ConnectorArray.GetSize() > 0 ||
           project.m_AnnotationArray.GetSize() > 0 || project.m_ProjectShapeArray.GetSize() > 0 ||
           project.m_FloorPlanWallArray.GetSize() > 0 || project.m_FloorPlanRoomArray.GetSize() > 0 ||
           project.m_FloorPlanObjArray.GetSize() > 0 || project.m_ControlsViewportArray.GetSize() > 0;
}

} // namespace

void CQuorvexView::OnUpdateViewNormal(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nViewType == 0);
}

void CQuorvexView::OnUpdateViewPrintView(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nViewType == 1);
}

void CQuorvexView::OnUpdateSelectAll(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    cmdUI->Enable(project && HasObjects(*project));
}

void CQuorvexView::OnUpdateSelect(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nEditMode < 4);
}

void CQuorvexView::OnUpdatePan(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nEditMode >= 5 && m_nEditMode <= 7);
}

void CQuorvexView::OnUpdateZoomArea(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nEditMode == 8 || m_nEditMode == 9);
}

void CQuorvexView::OnUpdateEditModeRadio(CCmdUI* cmdUI)
{
    if (!CanEdit(GetProject())) {
        Disable(cmdUI);
        return;
    }
    for (const ModeRadio& row : EditModeCommands)
        if (row.id == cmdUI->m_nID) {
            cmdUI->Enable(TRUE);
            cmdUI->SetRadio(m_nEditMode == row.mode);
            return;
        }
}

void CQuorvexView::OnUpdateCanEdit(CCmdUI* cmdUI)
{
    cmdUI->Enable(CanEdit(GetProject()));
}

void CQuorvexView::OnUpdateProjectSettings(CCmdUI* cmdUI)
{
    cmdUI->Enable(CanEdit(GetProject()) && CProject::HasSettingsSheet());
}

bool CQuorvexView::CanPlaceWith(UINT id)
{
    if (id >= 34500 && id <= 34999)
        return false;
    const InsertFamily* family = InsertCommandTable::FindFamily(id);
    if (!family)
        return HasCommandHandler(id);
    // The view places floor-plan objects and detail frames itself; components need their builder.
    return family->m_TypeId == ComponentType::None || family->m_TypeId == ComponentType::FloorPlanDetail ||
           InsertCommandTable::FindInsertFactory(family->m_ClassName);
}

void CQuorvexView::OnUpdateInsertButton(CCmdUI* cmdUI)
{
    const UINT id = cmdUI->m_nID;
    bool enable = false;
    if (CanEdit(GetProject())) {
        // What a click issues: the remembered choice of the button's row, or its variant menu.
        const UINT* choice = s_pGetToolbarDropDownChoice ? s_pGetToolbarDropDownChoice(id) : nullptr;
        enable = choice && *choice != 0 && CanPlaceWith(*choice);
        CMenu menu;
        const UINT resource = s_pFindToolbarDropDownMenu ? s_pFindToolbarDropDownMenu(choice ? *choice : id) : 0;
        if (!enable && resource != 0 && menu.LoadMenu(resource)) {
            std::vector<const CMenu*> open{&menu};
            while (!enable && !open.empty()) {
                const CMenu* m = open.back();
                open.pop_back();
                for (const CMenuItem& item : m->m_Items) {
                    if (item.popup)
                        open.push_back(item.popup.get());
                    else if (!item.separator && item.nID != 0 && CanPlaceWith(item.nID))
                        enable = true;
                }
            }
        }
    }
    cmdUI->Enable(enable);
}

void CQuorvexView::OnUpdateInsertWizard(CCmdUI* cmdUI)
{
    cmdUI->Enable(CanEdit(GetProject()) && s_RunInsertWizard != nullptr);
}

void CQuorvexView::OnUpdateManualRecalculation(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    if (!CanEdit(project)) {
        cmdUI->Enable(FALSE);
        cmdUI->SetCheck(0);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck((project->m_OptionFlags & ProjectOption::ManualRecalculation) != 0 ? 1 : 0);
}

void CQuorvexView::OnUpdateRepeatInsertion(CCmdUI* cmdUI)
{
    cmdUI->Enable(CanEdit(GetProject()) && m_nRepeatInsertId != 0);
}

void CQuorvexView::OnUpdateSchematicGrid(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    if (!CanEdit(project)) {
        cmdUI->Enable(FALSE);
        cmdUI->SetCheck(0);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(project->m_bDisplayGridSchematic ? 1 : 0);
}

double CQuorvexView::SchematicScaleOf(UINT id)
{
    const UINT index = id - IdSchematicScaleFirst;
    return index < std::size(SchematicScales) ? SchematicScales[index] : 0.0;
}

void CQuorvexView::OnUpdateSchematicScaling(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    const UINT id = cmdUI->m_nID;
    const UINT index = id - IdSchematicScaleFirst;
    // Custom... asks for its factor in a dialog; without one it has nothing to set.
    if (!CanEdit(project) || (index < std::size(SchematicScales) && SchematicScales[index] == 0.0) ||
        id > IdSchematicScaleCustom || (id == IdSchematicScaleCustom && !s_pAskSchematicScale)) {
        Disable(cmdUI);
        return;
    }
    cmdUI->Enable(TRUE);
    const double scale = project->m_SchematicScale;
    if (id == IdSchematicScaleCustom) {
        bool preset = false;
        for (double s : SchematicScales)
            preset = preset || (s != 0.0 && s == scale);
        cmdUI->SetRadio(!preset);
    } else {
        cmdUI->SetRadio(scale == SchematicScales[index]);
    }
}

void CQuorvexView::OnUpdateColourScheme(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    const UINT code = cmdUI->m_nID - 35250;
    if (!CanEdit(project) || code > 2) {
        Disable(cmdUI);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(project->m_ColourScheme == code);
}

void CQuorvexView::OnUpdateAnnotationCommand(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    // 32800 project annotations (item bit 0x10), 32801 text annotations (0x20).
    const DWORD bit = cmdUI->m_nID == 32800 ? 0x10 : 0x20;
    cmdUI->Enable(CanEdit(project) && (project->m_AnnotationItems & bit) != 0);
}

void CQuorvexView::OnUpdateShapeTool(CCmdUI* cmdUI)
{
    if (!CanEdit(GetProject())) {
        Disable(cmdUI);
        return;
    }
    const ShapeToolCommand* tool = FindShapeTool(cmdUI->m_nID);
    if (!tool) {
        Disable(cmdUI);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nEditMode == tool->mode && (tool->filled < 0 || m_bShapeFilled == tool->filled));
}

bool CQuorvexView::GetLoadTotals(double&, double&) const
{
    return false;
}

void CQuorvexView::OnUpdateStatusPanes(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    if (!project) {
        cmdUI->ContinueRouting();
        return;
    }
    if (cmdUI->m_nID == 32771) {
        cmdUI->Enable(project->m_bRecalculationNeeded);
        return;
    }
    cmdUI->Enable(TRUE);
    if (project->m_bRecalculationNeeded) {
        cmdUI->SetText("Total loads: Recalculation needed.");
        return;
    }
    if (!project->m_bLoadHeating && !project->m_bLoadCooling) {
        cmdUI->SetText("Total loads: No loads are being calculated.");
        return;
    }
    double heating = 0.0;
    double cooling = 0.0;
    if (!GetLoadTotals(heating, cooling)) {
        cmdUI->SetText("");
        return;
    }
    CString text;
    CString value;
    if (project->m_bLoadHeating) {
        project->FormatQuantityString(value, 1300, heating, false, false);
        text = "Total heating load: " + value;
    }
    if (project->m_bLoadCooling) {
        project->FormatQuantityString(value, 1300, cooling, false, false);
        if (!text.IsEmpty())
            text += "; ";
        text += "Total cooling load: " + value;
    }
    cmdUI->SetText(text);
}

void CQuorvexView::OnUpdatePdfBackgroundCommand(CCmdUI* cmdUI)
{
    const bool canEdit = CanEdit(GetProject());
    const UINT id = cmdUI->m_nID;
    if (id == 32943 || id == 32944) {
        // Move (modes 12-14) and Scaling (modes 10-11).
        if (!canEdit) {
            Disable(cmdUI);
            return;
        }
        cmdUI->Enable(TRUE);
        cmdUI->SetRadio(id == 32943 ? (m_nEditMode >= 12 && m_nEditMode <= 14)
                                    : (m_nEditMode == 10 || m_nEditMode == 11));
        return;
    }
    const bool found = canEdit && FindPdfBackgroundAt() != nullptr;
    if (id == 32941) {
        // Insert needs a page without a background under the point.
        int column = 0;
        int row = 0;
        cmdUI->Enable(canEdit && GetPageAtContextPoint(column, row) && !found);
    } else {
        cmdUI->Enable(found);
    }
}

void CQuorvexView::OnUpdateDataLinks(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(0);
}

void CQuorvexView::OnUpdateFloorPlanScaling(CCmdUI* cmdUI)
{
    const CProject* project = GetProject();
    const double scale = FloorPlanScaleOf(cmdUI->m_nID);
    if (!CanEdit(project) || scale <= 0.0) {
        Disable(cmdUI);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(std::fabs(project->m_FloorPlanScale - scale) < FloorPlanScaleTolerance);
}

void CQuorvexView::OnUpdatePaste(CCmdUI* cmdUI)
{
    bool available = false;
    if (CanEdit(GetProject())) {
        CClipboardService& clipboard = CClipboardService::Get();
        if (clipboard.Open(this)) {
            available = ProjectClipboardFormat() != 0 && clipboard.IsFormatAvailable(ProjectClipboardFormat());
            clipboard.Close();
        }
    }
    // Reading needs the application's project file; merging its dialog as well.
    const bool installed = s_pReadProjectFile && (cmdUI->m_nID != 32964 || s_pAskMergeGroups);
    cmdUI->Enable(available && installed && HasCommandHandler(cmdUI->m_nID));
}

bool CQuorvexView::HasCommandHandler(UINT id)
{
    AFX_CMDHANDLERINFO probe;
    return OnCmdMsg(id, CN_COMMAND, nullptr, &probe) != FALSE;
}
