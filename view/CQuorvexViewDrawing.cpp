// The view's painting: the sheet, its pages, dividers and grid, the project in its layers, the
// selection's grips and the overlays of the mouse modes.
#include "view/CQuorvexView.h"

#include "model/CMyDC.h"
#include "model/CProjectDispObj.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PrintPageGap = 0.1; // in: between two papers of the print view
constexpr double PaperShadow = 0.05; // in: width and offset of a paper's shadow
constexpr COLORREF DividerColour = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF TrackColour = RGB(0x80, 0x80, 0x80);
} // namespace

void CQuorvexView::OnDraw(CDC* pDC)
{
    CProject* project = GetProject();
    if (!pDC || !project)
        return;
    CMyDC dc(pDC, GetDrawScale(pDC));
    // The renders of the DC's kind are made once and kept: a paint only draws them.
    if (project->m_PDFBackground.m_mappingArray.GetSize() > 0)
        project->m_PDFBackground.RenderAll(&dc);
    if (dc.IsPrinting())
        return; // printing draws page by page

    CRect client;
    GetClientRect(&client);
    client = ClientToLogical(client);
    CRect clip;
    dc.GetClipBox(&clip);
    CRect painted;
    if (!painted.IntersectRect(client, clip))
        return;
    dc.BeginOffscreen(s_bOffscreenDrawing, &painted, &painted);

    dc.FillSolidRect(client, s_BackgroundColour);
    dc.SetBkColor(RGB(255, 255, 255));
    if (m_nViewType == 1)
        DrawPrintView(dc);
    else
        DrawNormalView(dc, painted);
    DrawModeOverlay(dc);
}

void CQuorvexView::DrawNormalView(CMyDC& dc, const CRect& clip)
{
    CProject& project = *GetProject();
    const int across = std::max(1, project.m_PagesAcross);
    const int down = std::max(1, project.m_PagesDown);
    const double pw = project.GetPrintableWidth();
    const double ph = project.GetPrintableHeight();
    // The brush, pen and viewport origin come back at the end.
    const int saved = dc.SaveDC();
    dc.SetViewportOrg(0, 0);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(0, 0, dc.ScaleX(across * pw), dc.ScaleY(down * ph));
    if (project.m_PDFBackground.m_mappingArray.GetSize() > 0)
        for (int page = 1; page <= across * down; ++page)
            DrawPdfBackground(dc, page, clip);

    CPen divider(PS_DOT, 0, DividerColour);
    dc.SelectObject(&divider);
    const int sheetBottom = ModelToDeviceY(down * ph);
    const int sheetRight = ModelToDeviceX(across * pw);
    for (int k = 1; k < across; ++k) {
        const int x = ModelToDeviceX(k * pw);
        dc.MoveTo(x, 1);
        dc.LineTo(x, sheetBottom - 1);
    }
    for (int k = 1; k < down; ++k) {
        const int y = ModelToDeviceY(k * ph);
        dc.MoveTo(1, y);
        dc.LineTo(sheetRight - 1, y);
    }
    dc.SelectStockObject(BLACK_PEN);

    if (project.m_bDisplayGridSchematic)
        DrawGrid(dc, clip);

    if (m_bActive)
        for (CProjectDispObj* obj : m_HighlightArray)
            if (obj)
                obj->DrawHighlight(dc);
    project.Draw(dc);
    DrawGrips(dc);
    dc.RestoreDC(saved);
}

void CQuorvexView::DrawPdfBackground(CMyDC& dc, int page, const CRect& clip)
{
    CProject& project = *GetProject();
    const int across = std::max(1, project.m_PagesAcross);
    const CPointD origin = project.GetPageContentOrigin(page);
    const CRectD& margins = project.m_PageMargins;
    const CRectD printable(origin.x, origin.y, origin.x + project.GetPrintableWidth(),
                           origin.y + project.GetPrintableHeight());
    const CRectD paper(printable.left - margins.left, printable.top - margins.top, printable.right + margins.right,
                       printable.bottom + margins.bottom);
    const CRect paperDevice = dc.ToDeviceRect(paper);
    CRect touched;
    if (!clip.IsRectNull() && !touched.IntersectRect(paperDevice, clip))
        return;
    project.m_PDFBackground.DrawPage(&dc, (page - 1) % across + 1, (page - 1) / across + 1, paperDevice,
                                     dc.ToDeviceRect(printable));
}

void CQuorvexView::DrawGrid(CMyDC& dc, const CRect& clip)
{
    CProject& project = *GetProject();
    const int n = std::max(1, project.m_GridMinorDivisions);
    const double s = std::fabs(project.m_GridMajorSpacing * project.m_SchematicScale) / n;
    if (!(s > 0.0) || dc.ScaleX(s) <= 4)
        return;
    CRect widened = clip;
    widened.InflateRect(5, 5);
    const CRectD visible(dc.ToModelX(widened.left), dc.ToModelY(widened.top), dc.ToModelX(widened.right),
                         dc.ToModelY(widened.bottom));
    const double pw = project.GetPrintableWidth();
    const double ph = project.GetPrintableHeight();
    const int pages = std::max(1, project.m_PagesAcross) * std::max(1, project.m_PagesDown);
    for (int page = 1; page <= pages; ++page) {
        const CPointD origin = project.GetPageContentOrigin(page);
        const double right = std::min(origin.x + pw, visible.right);
        const double bottom = std::min(origin.y + ph, visible.bottom);
        if (right <= std::max(origin.x, visible.left) || bottom <= std::max(origin.y, visible.top))
            continue;
        // The grid points from the page's edge that fall in the visible part of the page.
        const long long iFirst = std::max(1LL, static_cast<long long>(std::floor((visible.left - origin.x) / s)));
        const long long iLast = static_cast<long long>(std::ceil((right - origin.x) / s));
        const long long jFirst = std::max(1LL, static_cast<long long>(std::floor((visible.top - origin.y) / s)));
        const long long jLast = static_cast<long long>(std::ceil((bottom - origin.y) / s));
        for (long long j = jFirst; j <= jLast; ++j) {
            const double y = origin.y + j * s;
            if (y > origin.y + ph - 0.001)
                break;
            const int py = dc.ScaleY(y);
            for (long long i = iFirst; i <= iLast; ++i) {
                const double x = origin.x + i * s;
                if (x > origin.x + pw - 0.001)
                    break;
                if (i % n == 0 || j % n == 0)
                    dc.FillSolidRect(dc.ScaleX(x), py, 1, 1, RGB(0, 0, 0));
            }
        }
    }
}

void CQuorvexView::DrawPrintView(CMyDC& dc)
{
    CProject& project = *GetProject();
    const int across = std::max(1, project.m_PagesAcross);
    const int down = std::max(1, project.m_PagesDown);
    const CSizeD paper = project.m_PageLayoutSize;
    const CRectD& margins = project.m_PageMargins;
    const double pw = project.GetPrintableWidth();
    const double ph = project.GetPrintableHeight();
    for (int page = 1; page <= across * down; ++page) {
        const int column = (page - 1) % across;
        const int row = (page - 1) / across;
        const CPointD origin = project.GetPageContentOrigin(page);
        const CPointD placed(column * (paper.cx + PrintPageGap) + margins.left,
                             row * (paper.cy + PrintPageGap) + margins.top);
        const int saved = dc.SaveDC();
        dc.SetViewportOrg(dc.ScaleX(placed.x) - dc.ScaleX(origin.x), dc.ScaleY(placed.y) - dc.ScaleY(origin.y));
        const CRectD paperRect(origin.x - margins.left, origin.y - margins.top, origin.x + pw + margins.right,
                               origin.y + ph + margins.bottom);

        dc.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(dc.ToDeviceRect(CRectD(paperRect.right, paperRect.top + PaperShadow, paperRect.right + PaperShadow,
                                            paperRect.bottom + PaperShadow)));
        dc.Rectangle(dc.ToDeviceRect(CRectD(paperRect.left + PaperShadow, paperRect.bottom,
                                            paperRect.right + PaperShadow, paperRect.bottom + PaperShadow)));
        dc.SelectStockObject(WHITE_BRUSH);
        dc.Rectangle(dc.ToDeviceRect(paperRect));

        CPen marginPen(PS_DOT, 0, RGB(0, 0, 0));
        dc.SelectObject(&marginPen);
        const CRect paperDevice = dc.ToDeviceRect(paperRect);
        const int left = dc.ScaleX(origin.x);
        const int right = dc.ScaleX(origin.x + pw);
        const int top = dc.ScaleY(origin.y);
        const int bottom = dc.ScaleY(origin.y + ph);
        dc.MoveTo(left, paperDevice.top);
        dc.LineTo(left, paperDevice.bottom);
        dc.MoveTo(right, paperDevice.top);
        dc.LineTo(right, paperDevice.bottom);
        dc.MoveTo(paperDevice.left, top);
        dc.LineTo(paperDevice.right, top);
        dc.MoveTo(paperDevice.left, bottom);
        dc.LineTo(paperDevice.right, bottom);
        dc.SelectStockObject(BLACK_PEN);

        // The project clipped to the page's printable rectangle.
        const int clipped = dc.SaveDC();
        dc.IntersectClipRect(left, top, right, bottom);
        project.Draw(dc);
        dc.RestoreDC(clipped);
        DrawGrips(dc);
        dc.RestoreDC(saved);
    }
    DrawWallCrosshair(dc);
}

void CQuorvexView::DrawGrips(CMyDC& dc)
{
    if (!m_bActive)
        return;
    for (CProjectDispObj* obj : m_SelectionArray)
        if (obj)
            obj->DrawHandles(dc);
}

void CQuorvexView::DrawModeOverlay(CMyDC& dc)
{
    if (m_nEditMode == ModeZoomAreaDragging) {
        CPen pen(PS_SOLID, 0, TrackColour);
        const int saved = dc.SaveDC();
        dc.SelectObject(&pen);
        const CRect& r = m_TrackRect;
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.LineTo(r.right, r.bottom);
        dc.LineTo(r.left, r.bottom);
        dc.LineTo(r.left, r.top);
        dc.RestoreDC(saved);
    }
    DrawWallCrosshair(dc);
}
