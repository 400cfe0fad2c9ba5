#include "view/CMouseToolTipCtrl.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPoint.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CMouseToolTipCtrl, CWnd)
ON_MESSAGE(WM_PAINT, OnPaintMsg)
END_MESSAGE_MAP()

namespace {
// The system's tooltip background colour (COLOR_INFOBK in its standard scheme).
constexpr COLORREF TipBackground = RGB(255, 255, 225);
constexpr BYTE SwissFamily = 0x20; // FF_SWISS: proportional, without serifs
} // namespace

bool CMouseToolTipCtrl::CreateTip()
{
    if (IsWindow())
        return true;
    return Create(nullptr, "", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0), nullptr, 0) != FALSE;
}

void CMouseToolTipCtrl::MeasureText(CSize& out, CDC* dc, bool draw)
{
    out = CSize(0, 0);
    if (!dc)
        return;
    LOGFONT lf;
    lf.lfHeight = -14;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = SwissFamily;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* previous = dc->SelectObject(&font);

    const CString text = GetWindowText();
    int width = 0;
    int height = 0;
    int start = 0;
    for (;;) {
        const int end = text.Find('\n', start);
        const CString line = text.Mid(start, end < 0 ? text.GetLength() - start : end - start);
        const CSize extent = dc->GetTextExtent(line);
        if (draw)
            dc->TextOut(2, height, line);
        width = std::max(width, static_cast<int>(extent.cx));
        height += extent.cy;
        if (end < 0)
            break;
        start = end + 1;
    }
    dc->SelectObject(previous);
    out = CSize(width + 6, height + 2);
}

void CMouseToolTipCtrl::OnPaint(CDC* dc)
{
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, TipBackground);
    CSize size;
    MeasureText(size, dc, true);
}

LRESULT CMouseToolTipCtrl::OnPaintMsg(WPARAM wParam, LPARAM)
{
    OnPaint(reinterpret_cast<CDC*>(wParam));
    ValidateRect();
    return 0;
}

void CMouseToolTipCtrl::ShowAt(CPoint screenPoint)
{
    if (!CreateTip())
        return;
    std::unique_ptr<CDC> dc = CreateDisplayIC();
    CSize size;
    MeasureText(size, dc.get(), false);
    Invalidate(TRUE);
    MoveWindow(screenPoint.x + 16, screenPoint.y - size.cy, size.cx, size.cy, TRUE);
    ShowWindow(SW_SHOWNOACTIVATE);
    UpdateWindow();
}

void CMouseToolTipCtrl::SetPortText(CComponent* component, int port)
{
    if (!component || component->GetMasterId(component) == MasterId::NoSymbol)
        return;
    component->RebuildFromMaster(false, false);
    if (const CConnectPoint* point = component->GetConnectPoint(port))
        m_TextToShow = point->m_Name;
}
