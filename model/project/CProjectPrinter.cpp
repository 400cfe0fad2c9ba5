// The printer and paper the project is laid out for, and the grid of printed pages that the
// drawing needs. The printers come from the platform's printer service.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewport.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/CProjectShape.h"
#include "model/DocumentViews.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CPrinterService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* PrinterNotFoundQuestion =
    "The printer defined for this project,\n(%s),\nis not found.\n\nDo you want to switch to the default printer "
    "for this project?\n\nNote: Switching to another printer may affect the paper size.";
constexpr const char* DefaultPrinterMessage =
    "The printer cannot be set to the default printer.\n\nPlease make sure that the default printer is valid.";
constexpr const char* PaperNotValidQuestion = "The paper size defined for this project, (%s),\nis not valid for "
                                              "this printer.\n\nDo you want to switch to the closest paper size "
                                              "available?";
constexpr const char* PaperNotSetMessage =
    "The paper size cannot be set.\n\nPlease make sure that the default printer is valid.";

constexpr int PaperLengthQuantity = 802; // in
constexpr double TenthsMillimetrePerInch = 254.0;

// The smallest count n >= 1 of pages of the printable size that covers the extent. A printable
// size that is not positive (margins that use up the page, from a damaged file or an odd
// printer) counts one page rather than never reaching the extent; a count beyond int stops at
// the largest int.
int CountPages(double extent, double printable)
{
    if (!(printable > 0.0) || !(extent > printable))
        return 1;
    const double ratio = extent / printable;
    if (!(ratio < double(std::numeric_limits<int>::max() - 1)))
        return std::numeric_limits<int>::max();
    // The count that repeated addition of the printable size reaches, without looping over it.
    int n = std::max(1, static_cast<int>(std::ceil(ratio)));
    while (n > 1 && (n - 1) * printable >= extent)
        --n;
    while (n * printable < extent)
        ++n;
    return n;
}

void GrowTo(CSizeD& extent, const CRectD& bounds)
{
    extent.cx = std::max(extent.cx, bounds.right);
    extent.cy = std::max(extent.cy, bounds.bottom);
}

void GrowByObject(CSizeD& extent, const CProjectDispObj* obj)
{
    if (!obj)
        return;
    CRectD bounds;
    obj->GetDisplayBounds(bounds, false);
    GrowTo(extent, bounds);
}

} // namespace

bool CProject::SetUpPrinter(bool interactive)
{
    const CString printerName = m_PrinterName;
    const CSizeD paperSize = m_PageSize;
    const BYTE orientation = m_PageOrientation;
    const WORD paperCode = m_PaperSizeNumber;
    const CRectD margins = m_PageMargins;
    bool changed = false;

    if (!IsPrinterInstalled()) {
        if (interactive && !m_PrinterName.IsEmpty()) {
            CString text;
            text.Format(PrinterNotFoundQuestion, m_PrinterName.GetString());
            if (AfxMessageBox(text, MB_YESNOCANCEL) != IDYES) {
                m_PrinterName = printerName;
                return false;
            }
        }
        SelectDefaultPrinter();
        if (!IsPrinterInstalled()) {
            if (interactive)
                AfxMessageBox(DefaultPrinterMessage, MB_OK);
            m_PrinterName = printerName;
            return false;
        }
        changed = true;
    }

    if (!IsPaperSizeAvailable()) {
        if (interactive) {
            CString width;
            CString height;
            FormatQuantityString(width, PaperLengthQuantity, m_PageSize.cx, false, false);
            FormatQuantityString(height, PaperLengthQuantity, m_PageSize.cy, false, false);
            CString paper;
            paper.Format("%s x %s", width.GetString(), height.GetString());
            CString text;
            text.Format(PaperNotValidQuestion, paper.GetString());
            if (AfxMessageBox(text, MB_YESNOCANCEL) != IDYES) {
                m_PrinterName = printerName;
                return false;
            }
        }
        SelectClosestPaperSize();
        if (!IsPaperSizeAvailable()) {
            if (interactive)
                AfxMessageBox(PaperNotSetMessage, MB_OK);
            m_PrinterName = printerName;
            m_PageSize = paperSize;
            m_PaperSizeNumber = paperCode;
            m_PageOrientation = orientation;
            m_PageMargins = margins;
            return false;
        }
        changed = true;
    }

    ApplyPrinterMargins();
    UpdatePageSize();
    UpdatePageCount(true);
    if (changed)
        SetModified();
    return true;
}

bool CProject::IsPrinterInstalled() const
{
    if (m_PrinterName.IsEmpty())
        return false;
    for (const CString& name : CPrinterService::Get().GetPrinterNames())
        if (name == m_PrinterName)
            return true;
    return false;
}

bool CProject::SelectDefaultPrinter()
{
    const CString name = CPrinterService::Get().GetDefaultPrinter();
    if (name.IsEmpty())
        return false;
    m_PrinterName = name;
    return true;
}

bool CProject::IsPaperSizeAvailable()
{
    if (m_PaperSizeNumber == 0 || !IsPrinterInstalled())
        return false;
    for (const CPrinterPaper& paper : CPrinterService::Get().GetPapers(m_PrinterName)) {
        if (paper.m_Code == m_PaperSizeNumber) {
            m_PageSize.cx = paper.m_Width / TenthsMillimetrePerInch;
            m_PageSize.cy = paper.m_Height / TenthsMillimetrePerInch;
            return true;
        }
    }
    return false;
}

void CProject::SelectClosestPaperSize()
{
    if (!IsPrinterInstalled())
        return;
    double best = 999999999.0;
    const CPrinterPaper* chosen = nullptr;
    const std::vector<CPrinterPaper> papers = CPrinterService::Get().GetPapers(m_PrinterName);
    for (const CPrinterPaper& paper : papers) {
        const double width = paper.m_Width / TenthsMillimetrePerInch;
        const double height = paper.m_Height / TenthsMillimetrePerInch;
        const double distance = std::fabs(height - m_PageSize.cy) + std::fabs(width - m_PageSize.cx);
        if (distance < best) {
            best = distance;
            chosen = &paper;
        }
    }
    if (!chosen)
        return;
    m_PaperSizeNumber = chosen->m_Code;
    m_PageSize.cx = chosen->m_Width / TenthsMillimetrePerInch;
    m_PageSize.cy = chosen->m_Height / TenthsMillimetrePerInch;
}

void CProject::ApplyPrinterMargins()
{
    CPrinterPageMetrics page;
    if (IsPrinterInstalled() &&
        CPrinterService::Get().GetPageMetrics(m_PrinterName, m_PaperSizeNumber, m_PageOrientation, page) &&
        page.m_PixelsPerInchX > 0 && page.m_PixelsPerInchY > 0) {
        const double dpiX = page.m_PixelsPerInchX;
        const double dpiY = page.m_PixelsPerInchY;
        m_PrinterOffsets.left = page.m_OffsetX / dpiX;
        m_PrinterOffsets.top = page.m_OffsetY / dpiY;
        m_PrinterOffsets.right = (page.m_PhysicalWidth - page.m_PrintableWidth - page.m_OffsetX) / dpiX;
        m_PrinterOffsets.bottom = (page.m_PhysicalHeight - page.m_PrintableHeight - page.m_OffsetY) / dpiY;
    }
    m_PageMargins.left = std::max(m_PageMargins.left, m_PrinterOffsets.left);
    m_PageMargins.top = std::max(m_PageMargins.top, m_PrinterOffsets.top);
    m_PageMargins.right = std::max(m_PageMargins.right, m_PrinterOffsets.right);
    m_PageMargins.bottom = std::max(m_PageMargins.bottom, m_PrinterOffsets.bottom);
    if (m_PageMargins.left + m_PageMargins.right >= m_PageSize.cx) {
        m_PageMargins.left = m_PrinterOffsets.left;
        m_PageMargins.right = m_PrinterOffsets.right;
    }
    if (m_PageMargins.top + m_PageMargins.bottom >= m_PageSize.cy) {
        m_PageMargins.top = m_PrinterOffsets.top;
        m_PageMargins.bottom = m_PrinterOffsets.bottom;
    }
}

void CProject::UpdatePageSize()
{
    if (m_PageOrientation == 1)
        m_PageLayoutSize = m_PageSize;
    else
        m_PageLayoutSize = CSizeD(m_PageSize.cy, m_PageSize.cx);
}

double CProject::GetPrintableWidth() const
{
    return m_PageLayoutSize.cx - m_PageMargins.left - m_PageMargins.right;
}

double CProject::GetPrintableHeight() const
{
    return m_PageLayoutSize.cy - m_PageMargins.top - m_PageMargins.bottom;
}

CPointD CProject::GetPageContentOrigin(int page) const
{
    const int across = std::max(1, m_PagesAcross);
    const int index = std::max(0, page - 1);
    return CPointD((index % across) * GetPrintableWidth(), (index / across) * GetPrintableHeight());
}

CSizeD CProject::GetDrawingExtent() const
{
    CSizeD extent(0.0, 0.0);
    for (INT_PTR i = 0; i < m_ProjectShapeArray.GetSize(); ++i)
        GrowByObject(extent, m_ProjectShapeArray[i]);
    for (INT_PTR i = 0; i < m_ControlsViewportArray.GetSize(); ++i)
        GrowByObject(extent, m_ControlsViewportArray[i]);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i) {
        const CAnnotation* annotation = m_AnnotationArray[i];
        if (annotation && annotation->m_TextSize.cx != 0.0 && annotation->m_TextSize.cy != 0.0)
            GrowByObject(extent, annotation);
    }
    for (INT_PTR i = 0; i < m_ConnectorArray.GetSize(); ++i)
        GrowByObject(extent, m_ConnectorArray[i]);
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
        GrowByObject(extent, m_ComponentArray[i]);
    for (INT_PTR i = 0; i < m_FloorPlanWallArray.GetSize(); ++i)
        GrowByObject(extent, m_FloorPlanWallArray[i]);
    for (INT_PTR i = 0; i < m_FloorPlanObjArray.GetSize(); ++i)
        GrowByObject(extent, m_FloorPlanObjArray[i]);

    // The sheet pages that PDF pages are mapped to (columns and rows counted from 1).
    int columns = 0;
    int rows = 0;
    for (INT_PTR i = 0; i < m_PDFBackground.m_mappingArray.GetSize(); ++i) {
        const CPDFMapping& mapping = m_PDFBackground.m_mappingArray[i];
        if (!mapping.m_bVisible)
            continue;
        columns = std::max(columns, mapping.m_Column);
        rows = std::max(rows, mapping.m_Row);
    }
    extent.cx = std::max(extent.cx, columns * GetPrintableWidth());
    extent.cy = std::max(extent.cy, rows * GetPrintableHeight());

    // The floor-plan levels stack one guide spacing apart.
    const double levels = double(m_FloorsAbove) + double(m_FloorsBelow) + 1.0;
    extent.cy = std::max(extent.cy, m_GuideHorizontalSpacing * levels - m_GuideHorizontalStart);
    return extent;
}

void CProject::UpdatePageCount(bool force)
{
    // The controls viewports' own refresh comes with the controls viewports' synchronisation.
    const CSizeD extent = GetDrawingExtent();
    if (!force && extent.cx == m_DrawingExtent.cx && extent.cy == m_DrawingExtent.cy)
        return;
    m_DrawingExtent = extent;
    const int across = CountPages(extent.cx, GetPrintableWidth());
    const int down = CountPages(extent.cy, GetPrintableHeight());
    if (!force && across == m_PagesAcross && down == m_PagesDown)
        return;
    m_PagesAcross = across;
    m_PagesDown = down;
    // A redraw of everything: the drawing views take their new scroll sizes from it.
    if (m_pDocument)
        UpdateDocumentViews(m_pDocument, 0, nullptr);
}

bool CProject::ApplyPrinterSettings(const CPrinterSelection* settings)
{
    if (!settings)
        return false;
    bool changed = false;
    if (settings->m_Name != m_PrinterName) {
        m_PrinterName = settings->m_Name;
        changed = true;
    }
    if (settings->m_PaperCode != m_PaperSizeNumber || settings->m_Orientation != m_PageOrientation) {
        m_PaperSizeNumber = settings->m_PaperCode;
        m_PageOrientation = static_cast<BYTE>(settings->m_Orientation);
        changed = true;
    }
    if (changed)
        SetModified();
    return changed;
}
