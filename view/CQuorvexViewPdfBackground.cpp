// The view's PDF background commands (insert, delete, move, scale, rotate) on the sheet page
// under the mouse, the drag that shifts a background (modes 12-14) and the middle button.
#include "view/CQuorvexView.h"

#include "model/CMyDC.h"
#include "model/CPDF.h"
#include "model/project/CUndoItems.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/WindowMessages.h"

#include <cmath>

bool (*CQuorvexView::s_pAskPdfBackgroundScale)(CProject* project, double& scale) = nullptr;

namespace {

// The project's settings as they are now go into a new undo step, and the project is modified:
// what a PDF background command changes is then undone as a whole.
void RecordPdfBackgroundStep(CProject& project)
{
    project.RequestNewUndoStep();
    project.AddUndoItem(new CUndoProjectModify(&project));
    project.SetModified();
}

} // namespace

bool CQuorvexView::PickPdfPage(const CPointD& point)
{
    m_pPDFMappingInWork = nullptr;
    m_nPdfPageColumn = 0;
    m_nPdfPageRow = 0;
    CProject* project = GetProject();
    int column = 0;
    int row = 0;
    if (!project || !GetPageAt(point, column, row))
        return false;
    m_nPdfPageColumn = column + 1;
    m_nPdfPageRow = row + 1;
    m_pPDFMappingInWork = project->m_PDFBackground.FindMapping(m_nPdfPageColumn, m_nPdfPageRow);
    return true;
}

// ---- Commands

void CQuorvexView::OnPdfBackgroundProperties()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    // The sheet's Apply records its own undo and redraws the views.
    project->EditSettings(0x100000);
}

void CQuorvexView::OnPdfBackgroundInsert()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    if (!PickPdfPage(DeviceToModel(m_LastMousePoint))) {
        AfxMessageBox("This page is invalid for inserting a PDF background.");
        return;
    }
    if (m_pPDFMappingInWork) {
        AfxMessageBox("This page already has a PDF background defined.");
        return;
    }
    const int column = m_nPdfPageColumn;
    const int row = m_nPdfPageRow;
    FileDialogRequest request;
    request.bOpen = true;
    request.title = "PDF Background";
    request.filters = {{"PDF Files (*.pdf)", "*.pdf"}, {"All Files (*.*)", "*.*"}};
    request.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    if (!CFileDialogService::Get().Show(request) || request.fileName.IsEmpty())
        return;

    RecordPdfBackgroundStep(*project);
    CPDF& pdf = project->m_PDFBackground;
    CPDFFile* file = pdf.FindFile(request.fileName);
    if (!file) {
        file = pdf.AddFile();
        file->SetPath(request.fileName);
    }
    const int fileIndex = pdf.IndexOfFile(file);
    CPDFMapping* mapping = pdf.AddMapping();
    mapping->m_Column = column;
    mapping->m_Row = row;
    mapping->m_FileIndex = fileIndex;
    m_pPDFMappingInWork = mapping;
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnPdfBackgroundDelete()
{
    CProject* project = GetEditableProject();
    if (!project || !PickPdfPage(DeviceToModel(m_LastMousePoint)) || !m_pPDFMappingInWork)
        return;
    RecordPdfBackgroundStep(*project);
    // The file stays in the list; the settings page removes files.
    project->m_PDFBackground.RemoveMapping(m_pPDFMappingInWork);
    m_pPDFMappingInWork = nullptr;
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnPdfBackgroundMove()
{
    if (!GetEditableProject())
        return;
    SetEditMode(ModePdfMove);
}

void CQuorvexView::OnPdfBackgroundScalingDialog()
{
    CProject* project = GetEditableProject();
    if (!project || !s_pAskPdfBackgroundScale || !PickPdfPage(DeviceToModel(m_LastMousePoint)) ||
        !m_pPDFMappingInWork)
        return;
    double scale = m_pPDFMappingInWork->m_Scale;
    if (!s_pAskPdfBackgroundScale(project, scale) || !std::isfinite(scale) || !(scale > 0.0))
        return;
    // The mapping is looked up again: nothing may hold it across the dialog.
    if (!PickPdfPage(DeviceToModel(m_LastMousePoint)) || !m_pPDFMappingInWork)
        return;
    RecordPdfBackgroundStep(*project);
    m_pPDFMappingInWork->m_Scale = scale;
    UpdateAllViewsOfDocument();
}

void CQuorvexView::OnPdfBackgroundRotateLeft()
{
    RotatePdfBackground(3);
}

void CQuorvexView::OnPdfBackgroundRotateRight()
{
    RotatePdfBackground(1);
}

void CQuorvexView::RotatePdfBackground(int quarterTurns)
{
    CProject* project = GetEditableProject();
    if (!project || !PickPdfPage(DeviceToModel(m_LastMousePoint)) || !m_pPDFMappingInWork)
        return;
    RecordPdfBackgroundStep(*project);
    m_pPDFMappingInWork->m_Rotation = static_cast<BYTE>((m_pPDFMappingInWork->m_Rotation + quarterTurns) & 3);
    UpdateAllViewsOfDocument();
}

// ---- Dragging a background

void CQuorvexView::BeginPdfBackgroundDrag()
{
    m_bPdfDragRecorded = false;
}

void CQuorvexView::EndPdfBackgroundDrag()
{
    if (m_bPdfDragRecorded)
        if (CProject* project = GetProject())
            project->RequestNewUndoStep();
    m_bPdfDragRecorded = false;
}

void CQuorvexView::DragPdfBackground(CPoint device)
{
    if (device == m_LastMousePoint)
        return;
    CProject* project = GetEditableProject();
    if (project && PickPdfPage(DeviceToModel(device)) && m_pPDFMappingInWork) {
        // The movement in drawing inches at the present zoom, whatever the margins and gaps of
        // the print view lie between the two points: the page follows the mouse exactly.
        std::unique_ptr<CDC> window = CreateDisplayIC();
        CMyDC dc(window.get(), GetZoomForDC(window.get()));
        const double dx = dc.ToModelX(m_LastMousePoint.x) - dc.ToModelX(device.x);
        const double dy = dc.ToModelY(m_LastMousePoint.y) - dc.ToModelY(device.y);
        // One step for the whole drag: a step per mouse message would push every earlier step
        // out of the history.
        if (!m_bPdfDragRecorded) {
            RecordPdfBackgroundStep(*project);
            m_bPdfDragRecorded = true;
        }
        project->SetModified();
        CPDFMapping* mapping = m_pPDFMappingInWork;
        mapping->SetOffsetX(mapping->GetOffsetX() + dx);
        mapping->SetOffsetY(mapping->GetOffsetY() + dy);
        Invalidate(FALSE);
        UpdateWindow();
    }
    m_LastMousePoint = device;
}

// ---- Middle button

void CQuorvexView::OnMButtonDown(UINT flags, CPoint point)
{
    if (flags & (MK_LBUTTON | MK_RBUTTON))
        return;
    m_nSavedEditMode = m_nEditMode;
    if (m_nEditMode == ModePdfMove) {
        m_nEditMode = ModePdfMovingMiddle;
        BeginPdfBackgroundDrag();
    } else {
        m_nEditMode = ModeMiddlePanning;
    }
    UpdateCursor();
    m_LastMousePoint = ClientToLogical(point);
}

void CQuorvexView::OnMButtonUp(UINT, CPoint)
{
    if (m_nEditMode != ModePdfMovingMiddle && m_nEditMode != ModeMiddlePanning)
        return; // no middle-button drag under way
    if (m_nEditMode == ModePdfMovingMiddle)
        EndPdfBackgroundDrag();
    m_nEditMode = m_nSavedEditMode;
    UpdateCursor();
}
