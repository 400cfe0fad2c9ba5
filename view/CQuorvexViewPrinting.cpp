// Printing the schematic: one sheet page per printed page, on the project's own printer and
// paper, at the drawing's true size (one drawing inch is one printer inch).
#include "view/CQuorvexView.h"

#include "model/CMyDC.h"
#include "model/project/CUndoItems.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>

namespace {

// The project's printer, paper and orientation as the print dialog is preset with them.
CPrinterSelection ProjectPrinter(const CProject& project)
{
    CPrinterSelection printer;
    printer.m_Name = project.m_PrinterName;
    printer.m_PaperCode = project.m_PaperSizeNumber;
    printer.m_Orientation = project.m_PageOrientation;
    return printer;
}

} // namespace

bool CQuorvexView::OnPreparePrinting(CPrintInfo* info)
{
    CProject* project = GetProject();
    if (!project || !info)
        return false;
    // Checking the printer may change the project's printer or paper: that is undoable.
    project->RequestNewUndoStep();
    project->AddUndoItem(new CUndoProjectModify(project));
    if (!project->SetUpPrinter(true)) {
        project->CancelUndoStep();
        return false;
    }
    info->SetMaxPage(static_cast<UINT>(std::max(1, project->m_PagesAcross) * std::max(1, project->m_PagesDown)));
    if (!project->IsPrinterInstalled())
        return false;
    // The project's printer becomes the application's, so the print dialog starts from it.
    const CPrinterSelection printer = ProjectPrinter(*project);
    if (CWinApp* app = AfxGetApp())
        app->SelectPrinter(printer);
    info->m_Printer = printer;
    return DoPreparePrinting(info);
}

void CQuorvexView::OnBeginPrinting(CDC* pDC, CPrintInfo* info)
{
    CProject* project = GetProject();
    if (!project || !info)
        return;
    // The printer and paper chosen in the print dialog are the project's from now on.
    if (!info->m_Printer.m_Name.IsEmpty()) {
        project->ApplyPrinterSettings(&info->m_Printer);
        project->SetUpPrinter(false);
    }
    // Real printing renders the PDF backgrounds afresh for the printer; a preview draws the
    // screen's renders.
    if (pDC && !info->m_bPreview && project->m_PDFBackground.m_mappingArray.GetSize() > 0) {
        project->m_PDFBackground.ClearPrintCaches();
        CMyDC dc(pDC, GetZoomForDC(pDC));
        project->m_PDFBackground.RenderAll(&dc);
    }
}

void CQuorvexView::OnPrint(CDC* pDC, CPrintInfo* info)
{
    CProject* project = GetProject();
    if (!pDC || !info || !project)
        return;
    // The window origin is already at the page (OnPrepareDC).
    CMyDC dc(pDC, GetZoomForDC(pDC));
    dc.SetPreview(info->m_bPreview);
    const int page = static_cast<int>(info->m_nCurPage);
    if (project->m_PDFBackground.m_mappingArray.GetSize() > 0)
        DrawPdfBackground(dc, page, CRect());
    PrintPage(dc, page);
}

void CQuorvexView::OnEndPrinting(CDC*, CPrintInfo* info)
{
    // The printer's renders are large and of no use on the screen.
    CProject* project = GetProject();
    if (project && info && !info->m_bPreview)
        project->m_PDFBackground.ClearPrintCaches();
}

void CQuorvexView::PrintPage(CMyDC& dc, int page)
{
    CProject& project = *GetProject();
    const CPointD origin = project.GetPageContentOrigin(page);
    const CRect printable = dc.ToDeviceRect(
        CRectD(origin.x, origin.y, origin.x + project.GetPrintableWidth(), origin.y + project.GetPrintableHeight()));
    // Objects that straddle the page's edge print in part on each page they touch.
    const int saved = dc.SaveDC();
    if (dc.IntersectClipRect(printable.left, printable.top, printable.right, printable.bottom) != NULLREGION)
        project.Draw(dc);
    dc.RestoreDC(saved);
}
