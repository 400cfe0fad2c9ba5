// Printing the schematic: one sheet page per printed page, on the project's own printer and
// paper, at the drawing's true size (one drawing inch is one printer inch).
#include "view/CQuorvexView.h"

#include "model/CMyDC.h"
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
    // Checking the printer may change the project's printer or paper: that is undoable. The
    // settings item (CUndoProjectModify) is recorded here once the project's copy, which it is
    // made with, is built; until then the check opens an empty step.
    project->RequestNewUndoStep();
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

void CQuorvexView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    CProject* project = GetProject();
    if (!project || !info)
        return;
    // The printer and paper chosen in the print dialog are the project's from now on.
    if (!info->m_Printer.m_Name.IsEmpty()) {
        project->ApplyPrinterSettings(&info->m_Printer);
        project->SetUpPrinter(false);
    }
    // The PDF backgrounds are rendered for the printer by their own display code once it
    // exists; until then pages print without them.
}

void CQuorvexView::OnPrint(CDC* pDC, CPrintInfo* info)
{
    CProject* project = GetProject();
    if (!pDC || !info || !project)
        return;
    // The window origin is already at the page (OnPrepareDC).
    CMyDC dc(pDC, GetZoomForDC(pDC));
    dc.SetPreview(info->m_bPreview);
    PrintPage(dc, static_cast<int>(info->m_nCurPage));
}

void CQuorvexView::OnEndPrinting(CDC*, CPrintInfo*) {}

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
