#include "sheets/CPPFrame.h"

#include "platform/ui/CDC.h"

IMPLEMENT_DYNAMIC(CPPFrame, CWnd)

// Text format: an ellipsis replaces the end of a text that does not fit.
constexpr UINT EndEllipsis = 0x00008000;

BOOL CPPFrame::Create(const CRect& rect, CWnd* pParent)
{
    return CWnd::Create("CPPFrame", "CPPFrame", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, pParent, 0xFFFF);
}

void CPPFrame::SetCaption(const CString& caption)
{
    m_strCaption = caption;
    Invalidate();
}

void CPPFrame::SetCaptionHeight(int height)
{
    m_nCaptionHeight = height;
    Invalidate();
}

void CPPFrame::GetCaptionRect(CRect& out) const
{
    GetClientRect(&out);
    out.bottom = out.top + m_nCaptionHeight;
}

void CPPFrame::GetBodyRect(CRect& out) const
{
    GetClientRect(&out);
    out.top += m_nCaptionHeight + 1;
}

void CPPFrame::Paint(CDC& dc)
{
    CRect band;
    GetCaptionRect(band);
    // Inactive-caption colours of the classic scheme.
    const COLORREF bandColour = RGB(191, 205, 219);
    const COLORREF textColour = RGB(0, 0, 0);
    dc.FillSolidRect(band, bandColour);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    COLORREF oldColour = dc.SetTextColor(textColour);
    CRect text = band;
    text.left += 2;
    dc.DrawText(m_strCaption, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | EndEllipsis);
    CRect body;
    GetBodyRect(body);
    dc.DrawText(CString(BodyText), &body, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}
