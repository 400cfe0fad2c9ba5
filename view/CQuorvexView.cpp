// The view object: its state, coordinates, scroll extent, settings, update hints and
// housekeeping services.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CMyDC.h"
#include "model/CProjectDispObj.h"
#include "platform/core/CProfileStore.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CQuorvexView, CCommonView)

COLORREF CQuorvexView::s_BackgroundColour = RGB(40, 120, 120);
bool CQuorvexView::s_bOffscreenDrawing = true;
CProject* (*CQuorvexView::s_pProjectOfDocument)(CDocument*) = nullptr;
CString (*CQuorvexView::s_pPendingTagOfDocument)(CDocument*) = nullptr;

namespace {
// inch: the gap between two pages of the print view.
constexpr double PageGap = 0.1;
} // namespace

CQuorvexView::CQuorvexView()
{
    m_Zoom = 1.0;
    m_MaxZoom = 100.0;
    m_MinZoom = 0.05;
    m_ZoomStep = 0.05;
    ExchangeViewSettings(false);
}

CQuorvexView::~CQuorvexView()
{
    ClearInsertionBuffers();
}

CProject* CQuorvexView::GetProject() const
{
    if (m_pProject)
        return m_pProject;
    return s_pProjectOfDocument && GetDocument() ? s_pProjectOfDocument(GetDocument()) : nullptr;
}

CProject* CQuorvexView::GetEditableProject() const
{
    CProject* project = GetProject();
    return project && project->CanEdit() ? project : nullptr;
}

// ---- Coordinates

double CQuorvexView::LayoutCoordinate(double v, double printable, double before, double after) const
{
    if (printable <= 0.0)
        return v + before;
    // The page index is truncated toward zero: a point left of the first page stays on its paper.
    const double f = std::trunc(v / printable);
    return v + (f + 1.0) * before + f * (after + PageGap);
}

double CQuorvexView::ModelFromLayout(double h, double printable, double before, double after) const
{
    if (h <= before)
        return 0.0;
    const double gutter = after + PageGap + before;
    double r = 0.0;
    h -= before;
    // Pages of no size, or no gutter, would never end the walk: the point is on the first page.
    if (printable <= 0.0 || gutter <= 0.0)
        return std::max(0.0, h);
    for (;;) {
        if (h <= printable)
            return r + h;
        h -= printable;
        r += printable;
        if (h <= gutter)
            return r;
        h -= gutter;
    }
}

int CQuorvexView::ModelToDeviceX(double x) const
{
    std::unique_ptr<CDC> window = CreateDisplayIC();
    CMyDC dc(window.get(), GetZoomForDC(window.get()));
    const CProject* project = GetProject();
    if (m_nViewType == 1 && project)
        x = LayoutCoordinate(x, project->GetPrintableWidth(), project->m_PageMargins.left,
                             project->m_PageMargins.right);
    return dc.ScaleX(x);
}

int CQuorvexView::ModelToDeviceY(double y) const
{
    std::unique_ptr<CDC> window = CreateDisplayIC();
    CMyDC dc(window.get(), GetZoomForDC(window.get()));
    const CProject* project = GetProject();
    if (m_nViewType == 1 && project)
        y = LayoutCoordinate(y, project->GetPrintableHeight(), project->m_PageMargins.top,
                             project->m_PageMargins.bottom);
    return dc.ScaleY(y);
}

double CQuorvexView::DeviceToModelX(int x) const
{
    std::unique_ptr<CDC> window = CreateDisplayIC();
    CMyDC dc(window.get(), GetZoomForDC(window.get()));
    const double h = dc.ToModelX(x);
    const CProject* project = GetProject();
    if (m_nViewType != 1 || !project)
        return h;
    return ModelFromLayout(h, project->GetPrintableWidth(), project->m_PageMargins.left, project->m_PageMargins.right);
}

double CQuorvexView::DeviceToModelY(int y) const
{
    std::unique_ptr<CDC> window = CreateDisplayIC();
    CMyDC dc(window.get(), GetZoomForDC(window.get()));
    const double h = dc.ToModelY(y);
    const CProject* project = GetProject();
    if (m_nViewType != 1 || !project)
        return h;
    return ModelFromLayout(h, project->GetPrintableHeight(), project->m_PageMargins.top, project->m_PageMargins.bottom);
}

CPointD CQuorvexView::DeviceToModel(CPoint p) const
{
    return CPointD(DeviceToModelX(p.x), DeviceToModelY(p.y));
}

CRectD CQuorvexView::DeviceToModel(const CRect& r) const
{
    return CRectD(DeviceToModelX(r.left), DeviceToModelY(r.top), DeviceToModelX(r.right), DeviceToModelY(r.bottom));
}

CPoint CQuorvexView::ModelToDevice(const CPointD& p) const
{
    return CPoint(ModelToDeviceX(p.x), ModelToDeviceY(p.y));
}

CRect CQuorvexView::ModelToDevice(const CRectD& r) const
{
    return CRect(ModelToDeviceX(r.left), ModelToDeviceY(r.top), ModelToDeviceX(r.right), ModelToDeviceY(r.bottom));
}

// ---- Extent and pages

void CQuorvexView::GetTotalSize(CSize& out) const
{
    out = CSize(0, 0);
    const CProject* project = GetProject();
    if (!project)
        return;
    std::unique_ptr<CDC> window = CreateDisplayIC();
    CMyDC dc(window.get(), m_Zoom);
    const double across = std::max(1, project->m_PagesAcross);
    const double down = std::max(1, project->m_PagesDown);
    if (m_nViewType == 1) {
        out.cx = dc.ScaleX((across - 1.0) * PageGap + across * project->m_PageLayoutSize.cx);
        out.cy = dc.ScaleY((down - 1.0) * PageGap + down * project->m_PageLayoutSize.cy);
    } else {
        out.cx = dc.ScaleX(across * project->GetPrintableWidth());
        out.cy = dc.ScaleY(down * project->GetPrintableHeight());
    }
}

void CQuorvexView::GetPrintPageOrigin(CPoint& out, CDC* printerDC, int page)
{
    out = CPoint(0, 0);
    const CProject* project = GetProject();
    if (!project || !printerDC)
        return;
    CMyDC dc(printerDC, GetZoomForDC(printerDC));
    const CPointD origin = project->GetPageContentOrigin(page);
    out.x = dc.ScaleX(origin.x + project->m_PrinterOffsets.left - project->m_PageMargins.left);
    out.y = dc.ScaleY(origin.y + project->m_PrinterOffsets.top - project->m_PageMargins.top);
}

// ---- Settings and activation

void CQuorvexView::ExchangeViewSettings(bool save)
{
    CWinApp* app = AfxGetApp();
    CProfileStore* profile = app ? app->GetProfileStore() : nullptr;
    if (!profile)
        return;
    if (save) {
        CString text;
        text.Format("%d", m_nViewType);
        profile->WriteProfileString("View", "View Type", text);
    } else {
        const CString text = profile->GetProfileString("View", "View Type", "0");
        m_nViewType = atoi(text.GetString()) == 1 ? 1 : 0;
    }
    ExchangeShapeDefaults(save, *profile);
}

void CQuorvexView::RefreshView()
{
    if (!m_bActive)
        HideMouseTip();
    if (m_SelectionArray.GetSize() > 0)
        OnUpdate(nullptr, HintRedrawObjects, nullptr);
}

void CQuorvexView::OnViewNormal()
{
    OnCancelMode();
    m_nViewType = 0;
    ExchangeViewSettings(true);
    UpdateScrollBars(true);
    Invalidate(FALSE);
}

void CQuorvexView::OnViewPrintView()
{
    OnCancelMode();
    m_nViewType = 1;
    ExchangeViewSettings(true);
    UpdateScrollBars(true);
    Invalidate(FALSE);
}

// ---- Update hints

void CQuorvexView::InvalidateObject(CProjectDispObj* obj)
{
    if (!obj || !IsWindow())
        return;
    CRectD bounds;
    obj->GetDisplayBounds(bounds, false);
    CRect device = ModelToDevice(bounds);
    device.NormalizeRect();
    if (device.IsRectEmpty())
        return;
    // Grips lie outside the bounds.
    const int widen = 1 + (m_bActive && IsSelected(obj) ? 4 : 0);
    device.InflateRect(widen, widen);
    InvalidateClient(LogicalToClient(device), false);
}

void CQuorvexView::OnUpdate(CView*, LPARAM hint, CObject* hintObject)
{
    ++m_nUpdates;
    switch (hint) {
    case HintRedrawAll:
        UpdateScrollBars(true);
        Invalidate(FALSE);
        break;
    case HintRedrawObject:
        if (hintObject && hintObject->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
            InvalidateObject(static_cast<CProjectDispObj*>(hintObject));
        break;
    case HintRedrawObjects: {
        const CObArray* objects = hintObject ? dynamic_cast<CObArray*>(hintObject) : &m_SelectionArray;
        if (objects)
            for (INT_PTR i = 0; i < objects->GetSize(); ++i)
                if (CObject* obj = objects->GetAt(i); obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
                    InvalidateObject(static_cast<CProjectDispObj*>(obj));
        break;
    }
    case HintObjectsLeaving: {
        auto* objects = dynamic_cast<CObArray*>(hintObject);
        if (!objects || objects == &m_SelectionArray)
            break;
        for (INT_PTR i = objects->GetSize() - 1; i >= 0; --i)
            if (CObject* obj = objects->GetAt(i); obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj))) {
                InvalidateObject(static_cast<CProjectDispObj*>(obj));
                DropFromSelection(static_cast<CProjectDispObj*>(obj));
            }
        break;
    }
    case HintClearSelection:
        OnUpdate(nullptr, HintRedrawObjects, nullptr);
        m_SelectionArray.RemoveAll();
        break;
    case HintSelectMode:
        SetEditMode(ModeSelect);
        break;
    case HintOpenProperties: {
        const CString tag =
            s_pPendingTagOfDocument && GetDocument() ? s_pPendingTagOfDocument(GetDocument()) : CString();
        CProject* project = GetProject();
        if (tag.IsEmpty()) {
            OnEditProperties();
            break;
        }
        if (!project)
            break;
        CProjectDispObj* found = nullptr;
        CString objTag;
        for (INT_PTR i = 0; !found && i < project->m_ComponentArray.GetSize(); ++i)
            if (CProjectDispObj* obj = project->m_ComponentArray[i]) {
                obj->GetTag(objTag);
                if (objTag == tag)
                    found = obj;
            }
        for (INT_PTR i = 0; !found && i < project->m_ConnectorArray.GetSize(); ++i)
            if (CProjectDispObj* obj = project->m_ConnectorArray[i]) {
                obj->GetTag(objTag);
                if (objTag == tag)
                    found = obj;
            }
        if (found) {
            Select(found, false);
            ScrollSelectionIntoView();
            OnEditProperties();
        }
        break;
    }
    case HintClearHighlight:
        m_HighlightArray.RemoveAll();
        break;
    default:
        break;
    }
}

// ---- Scrolling into view, highlight and centres

void CQuorvexView::ScrollRectIntoView(const CRectD& rect)
{
    if (rect.Width() == 0.0 || rect.Height() == 0.0)
        return;
    CRect client;
    GetClientRect(&client);
    const CRectD visible = DeviceToModel(ClientToLogical(client));
    CPoint origin = m_ScrollOrigin;
    bool changed = false;

    // One axis: the new scroll coordinate, or the old one when the rectangle is in sight.
    auto axis = [&](double clientLow, double clientHigh, double low, double high, int current, auto toDevice) {
        if (clientHigh - clientLow <= high - low) {
            changed = true;
            return toDevice(low);
        }
        if (clientLow > low) {
            changed = true;
            const int a = toDevice(low);
            return a > 20 ? a - 20 : (a > 0 ? 0 : a);
        }
        if (clientHigh < high) {
            changed = true;
            return current + toDevice(high - clientHigh) + 20;
        }
        return current;
    };
    origin.x = axis(visible.left, visible.right, rect.left, rect.right, origin.x,
                    [this](double v) { return ModelToDeviceX(v); });
    origin.y = axis(visible.top, visible.bottom, rect.top, rect.bottom, origin.y,
                    [this](double v) { return ModelToDeviceY(v); });
    if (changed)
        ScrollToPosition(origin, true);
}

void CQuorvexView::ScrollSelectionIntoView()
{
    CRectD bounds;
    m_SelectionArray.GetDisplayBounds(bounds);
    ScrollRectIntoView(bounds);
}

void CQuorvexView::ScrollHighlightIntoView()
{
    CRectD bounds;
    m_HighlightArray.GetDisplayBounds(bounds);
    ScrollRectIntoView(bounds);
}

void CQuorvexView::ClearHighlight()
{
    if (m_HighlightArray.GetSize() == 0)
        return;
    OnUpdate(nullptr, HintClearHighlight, nullptr);
    OnUpdate(nullptr, HintRedrawAll, nullptr);
}

CPointD CQuorvexView::GetObjectsCentre(const CObArray& objects) const
{
    bool any = false;
    CRectD box(0.0, 0.0, 0.0, 0.0);
    auto extend = [&](double x, double y) {
        if (!any) {
            box = CRectD(x, y, x, y);
            any = true;
            return;
        }
        if (x < box.left - 0.000001)
            box.left = x;
        if (x > box.right + 0.000001)
            box.right = x;
        if (y < box.top - 0.000001)
            box.top = y;
        if (y > box.bottom + 0.000001)
            box.bottom = y;
    };
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        CObject* obj = objects.GetAt(i);
        if (!obj || !obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
            continue;
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            const CPointD& p = static_cast<CComponent*>(obj)->GetPosition();
            extend(p.x, p.y);
            continue;
        }
        CRectD r;
        static_cast<CProjectDispObj*>(obj)->GetBounds(r);
        extend(std::min(r.left, r.right), std::min(r.top, r.bottom));
        extend(std::max(r.left, r.right), std::max(r.top, r.bottom));
    }
    return CPointD(box.left + box.Width() * 0.5, box.top + box.Height() * 0.5);
}

bool CQuorvexView::GetPageAtContextPoint(int& column, int& row) const
{
    return GetPageAt(DeviceToModel(m_ContextPoint), column, row);
}

bool CQuorvexView::GetPageAt(const CPointD& point, int& column, int& row) const
{
    const CProject* project = GetProject();
    if (!project)
        return false;
    const CSizeD extent = project->GetDrawingExtent();
    // The page index along one axis: the smallest c >= 0 with v < (c + 1) x size; none for a
    // negative coordinate, or past the drawing beyond the first page.
    auto pageIndex = [](double v, double size, double drawn) {
        if (v < 0.0 || !(size > 0.0))
            return -1;
        const double c = std::floor(v / size);
        if (c > 0.0 && v > drawn)
            return -1;
        return c > 1e6 ? -1 : static_cast<int>(c);
    };
    column = pageIndex(point.x, project->GetPrintableWidth(), extent.cx);
    row = pageIndex(point.y, project->GetPrintableHeight(), extent.cy);
    return column >= 0 && row >= 0;
}

CPDFMapping* CQuorvexView::FindPdfBackgroundAt()
{
    m_pPDFMappingAtContext = nullptr;
    CProject* project = GetProject();
    int column = 0;
    int row = 0;
    if (!project || !GetPageAtContextPoint(column, row))
        return nullptr;
    // Hidden mappings do not count: a page whose mapping is hidden takes a new background.
    m_pPDFMappingAtContext = project->m_PDFBackground.FindMapping(column + 1, row + 1);
    return m_pPDFMappingAtContext;
}
