#include "view/CCommonView.h"

#include "model/CMyDC.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CPrintDevice.h"
#include "platform/ui/CPrintPreviewService.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WindowMessages.h"
#include "view/CDlgViewZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CCommonView, CView)

BEGIN_MESSAGE_MAP(CCommonView, CView)
ON_MESSAGE(WM_HSCROLL, OnHScrollMsg)
ON_MESSAGE(WM_VSCROLL, OnVScrollMsg)
ON_MESSAGE(WM_KEYDOWN, OnKeyDownMsg)
ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheelMsg)
ON_MESSAGE(WM_PAINT, OnPaintMsg)
ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgndMsg)
ON_WM_SIZE()
ON_COMMAND_RANGE(35200, 35219, OnZoomCommand)
ON_UPDATE_COMMAND_UI_RANGE(35200, 35219, OnUpdateZoomCommand)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// The zoom presets of commands 35200-35208.
constexpr double ZoomPresets[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr UINT IdZoomFirstPreset = 35200;
constexpr UINT IdZoomExtents = 35209;
constexpr UINT IdZoomIn = 35210;
constexpr UINT IdZoomOut = 35211;
constexpr UINT IdZoomCustom = 35212;

} // namespace

CCommonView::CCommonView() = default;
CCommonView::~CCommonView() = default;

void CCommonView::GetTotalSize(CSize& out) const
{
    out = CSize(0, 0);
}

void CCommonView::GetPrintPageOrigin(CPoint& out, CDC*, int)
{
    out = CPoint(0, 0);
}

void CCommonView::ConfigureGestures()
{
    m_GestureConfig.zoom = true;
    m_GestureConfig.rotate = false;
    m_GestureConfig.twoFingerTap = true;
    m_GestureConfig.pressAndTap = true;
    m_GestureConfig.pan = true;
}

void CCommonView::RefreshView() {}

void CCommonView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    if (!dc)
        return;
    const bool printing = info && dc->IsPrinting();
    if (printing)
        info->m_nMaxPage = info->m_nToPage;
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    if (printing) {
        CPoint origin;
        GetPrintPageOrigin(origin, dc, static_cast<int>(info->m_nCurPage));
        dc->SetWindowOrg(origin);
    } else {
        dc->SetWindowOrg(m_ScrollOrigin);
    }
}

void CCommonView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    const bool activate = bActivate != FALSE;
    if (activate == m_bActive)
        return;
    m_bActive = activate;
    RefreshView();
    if (m_bActive)
        ConfigureGestures();
}

CRect CCommonView::ClientToLogical(CRect r) const
{
    r.OffsetRect(m_ScrollOrigin);
    return r;
}

CRect CCommonView::LogicalToClient(CRect r) const
{
    r.OffsetRect(-m_ScrollOrigin);
    return r;
}

double CCommonView::GetZoomForDC(const CDC* dc) const
{
    return dc && dc->IsPrinting() ? 1.0 : m_Zoom;
}

std::unique_ptr<CDC> CCommonView::GetPreparedDC()
{
    std::unique_ptr<CDC> dc = CreateDisplayIC();
    OnPrepareDC(dc.get());
    return dc;
}

CRect CCommonView::GetLogicalClientRect(CDC* dc) const
{
    CRect client;
    GetClientRect(&client);
    dc->DPtoLP(&client);
    return client;
}

void CCommonView::InvalidateClient(const CRect& client, bool erase)
{
    InvalidateRect(&client, erase ? TRUE : FALSE);
}

// ---- Scrolling

void CCommonView::UpdateScrollPositions()
{
    m_HScroll.nPos = m_ScrollOrigin.x - (m_bNarrower ? m_HScroll.nPage : 0);
    m_VScroll.nPos = m_ScrollOrigin.y - (m_bLower ? m_VScroll.nPage : 0);
    Changed(WndChange::Content);
}

void CCommonView::UpdateScrollBars(bool clampFirst)
{
    if (clampFirst)
        ScrollToPosition(m_ScrollOrigin, true);
    CSize total;
    GetTotalSize(total);
    std::unique_ptr<CDC> dc = GetPreparedDC();
    const CRect client = GetLogicalClientRect(dc.get());
    const int w = client.Width();
    const int h = client.Height();

    // A drawing smaller than the window keeps its bar: it can be moved inside the window.
    auto setBar = [](CScrollBarInfo& bar, bool& smaller, int size, int window) {
        smaller = size < window;
        bar.nMin = smaller ? -window : 0;
        bar.nMax = smaller ? 0 : size;
        bar.nPage = smaller ? size : window;
        bar.bDisabled = bar.nMax - bar.nMin <= bar.nPage;
    };
    setBar(m_HScroll, m_bNarrower, total.cx, w);
    setBar(m_VScroll, m_bLower, total.cy, h);
    UpdateScrollPositions();
}

void CCommonView::ScrollToPosition(CPoint point, bool clamp)
{
    CSize total;
    GetTotalSize(total);
    point.x = std::min(point.x, static_cast<int>(total.cx));
    point.y = std::min(point.y, static_cast<int>(total.cy));
    if (clamp) {
        auto clampAxis = [](int c, const CScrollBarInfo& bar, bool smaller) {
            if (smaller) {
                c = std::max(c, bar.nMin + bar.nPage);
                return std::min(c, bar.nMax);
            }
            c = std::max(c, bar.nMin);
            return std::min(c, bar.nMax - bar.nPage);
        };
        point.x = clampAxis(point.x, m_HScroll, m_bNarrower);
        point.y = clampAxis(point.y, m_VScroll, m_bLower);
    }
    // MM_TEXT: logical and device units are the same pixels.
    if (point == m_ScrollOrigin)
        return;
    Invalidate(FALSE);
    m_ScrollOrigin = point;
    UpdateScrollPositions();
}

void CCommonView::SetScrollTrackPos(bool horizontal, int pos)
{
    (horizontal ? m_HScroll : m_VScroll).nTrackPos = pos;
}

namespace {

// The new coordinate of a scroll code; window: the client's width or height in logical units.
int ScrolledCoordinate(int c, int code, int window, const CCommonView::CScrollBarInfo& bar, bool smaller)
{
    switch (code) {
    case SB_LINELEFT:
        return c - window / 10;
    case SB_LINERIGHT:
        return c + window / 10;
    case SB_PAGELEFT:
        return c - window / 2;
    case SB_PAGERIGHT:
        return c + window / 2;
    case SB_THUMBTRACK:
        return bar.nTrackPos + (smaller ? bar.nPage : 0);
    case SB_LEFT:
        return bar.nMin;
    case SB_RIGHT:
        return bar.nMax;
    default:
        return c;
    }
}

} // namespace

void CCommonView::OnHScroll(int code)
{
    std::unique_ptr<CDC> dc = GetPreparedDC();
    const int w = GetLogicalClientRect(dc.get()).Width();
    const int x = ScrolledCoordinate(m_ScrollOrigin.x, code, w, m_HScroll, m_bNarrower);
    ScrollToPosition(CPoint(x, m_ScrollOrigin.y), true);
}

void CCommonView::OnVScroll(int code)
{
    std::unique_ptr<CDC> dc = GetPreparedDC();
    const int h = GetLogicalClientRect(dc.get()).Height();
    const int y = ScrolledCoordinate(m_ScrollOrigin.y, code, h, m_VScroll, m_bLower);
    ScrollToPosition(CPoint(m_ScrollOrigin.x, y), true);
}

void CCommonView::OnKeyDown(UINT key)
{
    switch (key) {
    case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINELEFT);
        break;
    case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP);
        break;
    case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
        break;
    case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
        break;
    default:
        break;
    }
}

void CCommonView::OnSize(UINT, int, int)
{
    UpdateScrollBars(false);
}

// ---- Zoom

void CCommonView::SetZoom(double zoom, bool clamp)
{
    m_Zoom = zoom;
    UpdateScrollBars(clamp);
    Invalidate(TRUE);
}

void CCommonView::ZoomIn(int steps, bool clamp)
{
    double z = m_Zoom + m_Zoom * m_ZoomStep * steps;
    if (z > m_MaxZoom)
        z = m_MaxZoom;
    SetZoom(z, clamp);
}

void CCommonView::ZoomOut(int steps, bool clamp)
{
    double z = m_Zoom - m_Zoom * m_ZoomStep * steps;
    if (z < m_MinZoom)
        z = m_MinZoom;
    SetZoom(z, clamp);
}

double CCommonView::FloorAndLimitZoom(double zoom, bool limitBelow) const
{
    // A hair above the product, so that a ratio like 0.29 (28.999... hundredths in binary) is
    // not taken down a whole hundredth.
    double z = std::floor(zoom * 100.0 + 1e-9) / 100.0;
    if (z > m_MaxZoom)
        z = m_MaxZoom;
    else if (limitBelow && z < m_MinZoom)
        z = m_MinZoom;
    return z;
}

template <class ZoomChange> CPoint CCommonView::KeepPointInPlace(CPoint logicalFixed, ZoomChange change)
{
    std::unique_ptr<CDC> dc = GetPreparedDC();
    CMyDC drawing(dc.get(), m_Zoom);
    const CPointD model = drawing.ToModelPoint(logicalFixed);
    const CPoint oldOrigin = m_ScrollOrigin;
    change();
    drawing.SetScale(m_Zoom);
    const CPoint moved = drawing.ToDevicePoint(model);
    ScrollToPosition(oldOrigin + (moved - logicalFixed), false);
    return moved;
}

void CCommonView::ZoomExtents()
{
    SetZoom(1.0, false);
    std::unique_ptr<CDC> dc = GetPreparedDC();
    const CRect client = GetLogicalClientRect(dc.get());
    CSize total;
    GetTotalSize(total);
    // A drawing without width (height) fits by its other side; one without either keeps 1.0.
    double z = 1.0;
    const double byHeight = total.cy > 0 ? double(client.Height()) / double(total.cy) : -1.0;
    const double byWidth = total.cx > 0 ? double(client.Width()) / double(total.cx) : -1.0;
    if (byHeight >= 0.0 && byWidth >= 0.0)
        z = std::min(byHeight, byWidth);
    else if (byHeight >= 0.0)
        z = byHeight;
    else if (byWidth >= 0.0)
        z = byWidth;
    SetZoom(FloorAndLimitZoom(z, true), false);
    ScrollToPosition(CPoint(0, 0), false);
}

void CCommonView::ZoomToTrackRect()
{
    CRect track = m_TrackRect;
    track.NormalizeRect();
    if (track.Width() == 0 || track.Height() == 0) {
        // A click: one and a half times about the point.
        const double z = FloorAndLimitZoom(std::min(m_Zoom * 1.5, m_MaxZoom), false);
        KeepPointInPlace(track.TopLeft(), [&] { SetZoom(z, false); });
    } else {
        std::unique_ptr<CDC> dc = GetPreparedDC();
        CMyDC drawing(dc.get(), m_Zoom);
        const CPointD topLeft = drawing.ToModelPoint(track.TopLeft());
        const CRect client = GetLogicalClientRect(dc.get());
        // The ratios of the window to the rectangle, both in pixels at the present zoom.
        const double z = std::min(double(client.Height()) * m_Zoom / double(track.Height()),
                                  double(client.Width()) * m_Zoom / double(track.Width()));
        SetZoom(FloorAndLimitZoom(z, true), false);
        drawing.SetScale(m_Zoom);
        ScrollToPosition(drawing.ToDevicePoint(topLeft), false);
    }
    m_TrackRect.SetRectEmpty();
}

void CCommonView::InvalidateTrackRect()
{
    CRect r = LogicalToClient(m_TrackRect);
    r.NormalizeRect();
    r.InflateRect(2, 2);
    InvalidateClient(r, true);
}

bool CCommonView::OnMouseWheel(UINT, short delta, CPoint screenPoint)
{
    if (!m_bActive || delta == 0)
        return false;
    // The view's window is the screen's origin for this purpose: its ancestors' places add up.
    CPoint client = screenPoint;
    for (const CWnd* wnd = this; wnd; wnd = wnd->GetParent()) {
        CRect r;
        wnd->GetWindowRect(&r);
        client -= r.TopLeft();
    }
    const CPoint fixed = ClientToLogical(client);
    const int steps = std::abs(delta / WHEEL_DELTA);
    m_LastMousePoint = KeepPointInPlace(fixed, [&] {
        if (delta < 0)
            ZoomOut(steps, false);
        else
            ZoomIn(steps, false);
    });
    return true;
}

bool CCommonView::OnGestureZoom(CPoint centre, long long delta, unsigned long long previousDistance)
{
    if (!m_bActive)
        return false;
    if (previousDistance != 0 && delta != 0) {
        const double before = double(previousDistance);
        const double after = double(static_cast<unsigned long long>(static_cast<long long>(previousDistance) + delta));
        double z = m_Zoom * after / before;
        z = std::clamp(z, m_MinZoom, m_MaxZoom);
        KeepPointInPlace(ClientToLogical(centre), [&] { SetZoom(z, false); });
    }
    return true;
}

bool CCommonView::OnGesturePan(CPoint from, CPoint to)
{
    if (from != to)
        ScrollToPosition(m_ScrollOrigin + from - to, false);
    return true;
}

CCommonView* CCommonView::GetActiveCommonView()
{
    CWinApp* app = AfxGetApp();
    CFrameWnd* main = app ? app->m_pMainWnd : nullptr;
    CView* view = main ? main->GetActiveView() : nullptr;
    return view && view->IsKindOf(RUNTIME_CLASS(CCommonView)) ? static_cast<CCommonView*>(view) : nullptr;
}

bool CCommonView::AskCustomZoom(double& zoom)
{
    CDlgViewZoom dialog;
    dialog.m_Zoom = zoom;
    dialog.m_MinZoom = m_MinZoom;
    dialog.m_MaxZoom = m_MaxZoom;
    if (dialog.DoModal() != IDOK)
        return false;
    zoom = dialog.m_Zoom;
    return true;
}

void CCommonView::OnZoomCommand(UINT id)
{
    if (id >= IdZoomFirstPreset && id < IdZoomExtents) {
        SetZoom(ZoomPresets[id - IdZoomFirstPreset], true);
        return;
    }
    CRect client;
    GetClientRect(&client);
    const CPoint centre = ClientToLogical(client.CenterPoint());
    switch (id) {
    case IdZoomExtents:
        ZoomExtents();
        break;
    case IdZoomIn:
        KeepPointInPlace(centre, [&] { ZoomIn(1, false); });
        break;
    case IdZoomOut:
        KeepPointInPlace(centre, [&] { ZoomOut(1, false); });
        break;
    case IdZoomCustom: {
        double zoom = m_Zoom;
        if (AskCustomZoom(zoom))
            SetZoom(zoom, true);
        break;
    }
    default:
        break;
    }
}

void CCommonView::OnUpdateZoomCommand(CCmdUI* cmdUI)
{
    const UINT id = cmdUI->m_nID;
    if (id >= IdZoomFirstPreset && id < IdZoomExtents) {
        cmdUI->Enable(TRUE);
        cmdUI->SetRadio(m_Zoom == ZoomPresets[id - IdZoomFirstPreset]);
    } else if (id == IdZoomExtents) {
        cmdUI->Enable(TRUE);
        cmdUI->SetRadio(FALSE);
    } else if (id == IdZoomIn) {
        cmdUI->Enable(std::fabs(m_Zoom - m_MaxZoom) >= 0.001);
    } else if (id == IdZoomOut) {
        cmdUI->Enable(std::fabs(m_Zoom - m_MinZoom) >= 0.001);
    } else if (id == IdZoomCustom) {
        cmdUI->Enable(TRUE);
        const bool preset =
            std::any_of(std::begin(ZoomPresets), std::end(ZoomPresets), [this](double z) { return m_Zoom == z; });
        cmdUI->SetRadio(!preset);
    } else {
        cmdUI->Enable(FALSE);
        cmdUI->SetRadio(FALSE);
    }
}

// ---- Messages

LRESULT CCommonView::OnHScrollMsg(WPARAM wParam, LPARAM)
{
    OnHScroll(LOWORD(wParam));
    return 0;
}

LRESULT CCommonView::OnVScrollMsg(WPARAM wParam, LPARAM)
{
    OnVScroll(LOWORD(wParam));
    return 0;
}

LRESULT CCommonView::OnKeyDownMsg(WPARAM wParam, LPARAM)
{
    OnKeyDown(static_cast<UINT>(wParam));
    return 0;
}

LRESULT CCommonView::OnMouseWheelMsg(WPARAM wParam, LPARAM lParam)
{
    const short delta = static_cast<short>(HIWORD(wParam));
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    return OnMouseWheel(LOWORD(wParam), delta, point) ? 1 : 0;
}

// wParam: the device context to paint on (the window system's paint DC).
LRESULT CCommonView::OnPaintMsg(WPARAM wParam, LPARAM)
{
    CDC* dc = reinterpret_cast<CDC*>(wParam);
    if (!dc)
        return 0;
    OnPrepareDC(dc);
    CRect update;
    if (GetUpdateRect(&update))
        dc->IntersectClipRect(ClientToLogical(update));
    OnDraw(dc);
    ValidateRect();
    return 0;
}

// OnDraw paints the whole area: erasing first would only flicker.
LRESULT CCommonView::OnEraseBkgndMsg(WPARAM, LPARAM)
{
    return 1;
}

// ---- Printing

bool CCommonView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CCommonView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CCommonView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

void CCommonView::OnEndPrinting(CDC*, CPrintInfo*) {}

bool CCommonView::DoPrintDialog(CPrintInfo*)
{
    return true;
}

bool CCommonView::DoPreparePrinting(CPrintInfo* info)
{
    if (!info)
        return false;
    if (CWinApp* app = AfxGetApp(); app && info->m_Printer.m_Name.IsEmpty())
        info->m_Printer = app->GetSelectedPrinter();
    if (info->m_Printer.m_Name.IsEmpty())
        info->m_Printer.m_Name = CPrinterService::Get().GetDefaultPrinter();
    if (!info->m_bPreview && !DoPrintDialog(info))
        return false;
    // "All pages" asks for more than there are.
    info->m_nFromPage = std::max(info->m_nFromPage, info->m_nMinPage);
    info->m_nToPage = std::min(info->m_nToPage, info->m_nMaxPage);
    return !info->m_Printer.m_Name.IsEmpty();
}

std::unique_ptr<CPrintDevice> CCommonView::RunPrintJob(CPrintInfo& info)
{
    if (!OnPreparePrinting(&info))
        return nullptr;
    std::unique_ptr<CPrintDevice> device = CPrinterService::Get().CreateDevice(info.m_Printer, info.m_bPreview);
    if (!device || !PrintPages(*device, info))
        return nullptr;
    return device;
}

bool CCommonView::PrintPages(CPrintDevice& device, CPrintInfo& info)
{
    CDC* jobDC = device.GetJobDC();
    if (!jobDC)
        return false;
    OnBeginPrinting(jobDC, &info);
    // The page range is read again after each page: preparing a page may end the job early.
    const UINT first = info.m_nFromPage;
    for (UINT page = first; page <= info.m_nToPage && page <= info.m_nMaxPage; ++page) {
        info.m_nCurPage = page;
        CDC* dc = device.StartPage(page);
        if (!dc)
            break;
        OnPrepareDC(dc, &info);
        OnPrint(dc, &info);
        device.EndPage(page);
    }
    OnEndPrinting(jobDC, &info);
    return true;
}

void CCommonView::OnFilePrint()
{
    CPrintInfo info;
    RunPrintJob(info);
}

void CCommonView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = true;
    m_pPreview.reset();
    if (!OnPreparePrinting(&info))
        return;
    // Every pass of the preview prints from the prepared job: a pass may end the page range
    // early, and the next pass starts again from what the user asked for.
    bool print = false;
    m_pPreview = CPrintPreviewService::Get().Preview(
        info.m_Printer,
        [this, &info](CPrintDevice& device) {
            CPrintInfo pass = info;
            PrintPages(device, pass);
        },
        print);
    // The preview's Print button: the job is printed as the Print command prints it, with the
    // print dialog and pages drawn for the printer.
    if (print) {
        m_pPreview.reset();
        OnFilePrint();
    }
}
