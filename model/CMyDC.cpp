#include "model/CMyDC.h"

#include "common/Utilities.h"

CMyDC::CMyDC(CDC* target, double zoom) : m_pTarget(target)
{
    SetScale(zoom);
}

CMyDC::~CMyDC()
{
    if (m_bOffscreen) {
        m_pTarget->BitBlt(m_CopyRect.left, m_CopyRect.top, m_CopyRect.Width(), m_CopyRect.Height(), m_pOffscreenDC.get(),
                          m_CopyRect.left, m_CopyRect.top, SRCCOPY);
    }
    EndOffscreen();
}

void CMyDC::EndOffscreen()
{
    if (m_pOffscreenDC && m_pOldBitmap != nullptr)
        m_pOffscreenDC->SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_pOffscreenDC.reset();
    m_Bitmap.DeleteObject();
    m_bOffscreen = false;
}

void CMyDC::SetScale(double zoom)
{
    m_ScaleX = m_pTarget->GetDeviceCaps(LOGPIXELSX) * zoom;
    m_ScaleY = m_pTarget->GetDeviceCaps(LOGPIXELSY) * zoom;
}

int CMyDC::ScaleX(double length) const
{
    return RoundToInt(length * m_ScaleX);
}

int CMyDC::ScaleY(double length) const
{
    return RoundToInt(length * m_ScaleY);
}

CPoint CMyDC::ToDevicePoint(const CPointD& p) const
{
    return CPoint(ScaleX(p.x), ScaleY(p.y));
}

CRect CMyDC::ToDeviceRect(const CRectD& r) const
{
    return CRect(ToDevicePoint(r.TopLeft()), ToDevicePoint(r.BottomRight()));
}

double CMyDC::ToModelX(int x) const
{
    return x / m_ScaleX;
}

double CMyDC::ToModelY(int y) const
{
    return y / m_ScaleY;
}

CPointD CMyDC::ToModelPoint(const CPoint& p) const
{
    return CPointD(ToModelX(p.x), ToModelY(p.y));
}

CRectD CMyDC::ToModelRect(const CRect& r) const
{
    return CRectD(ToModelPoint(r.TopLeft()), ToModelPoint(r.BottomRight()));
}

void CMyDC::BeginOffscreen(bool wanted, const CRect* bitmapArea, const CRect* copyArea)
{
    // Whatever was collected off screen before is dropped: drawing goes to the target.
    EndOffscreen();
    if (!wanted || bitmapArea == nullptr || copyArea == nullptr || m_pTarget->GetMapMode() != MM_TEXT)
        return;
    m_BitmapRect = *bitmapArea;
    m_CopyRect = *copyArea;
    std::unique_ptr<CDC> memory = m_pTarget->CreateCompatibleDC();
    if (!memory || !m_Bitmap.CreateCompatibleBitmap(m_pTarget, m_BitmapRect.Width(), m_BitmapRect.Height()))
        return;
    m_pOldBitmap = memory->SelectObject(&m_Bitmap);
    if (m_pOldBitmap == nullptr) {
        m_Bitmap.DeleteObject();
        return;
    }
    m_pOffscreenDC = std::move(memory);
    m_bOffscreen = true;
    m_pOffscreenDC->SetMapMode(m_pTarget->GetMapMode());
    m_pOffscreenDC->SetWindowOrg(m_pTarget->GetWindowOrg());
    m_pOffscreenDC->SetViewportOrg(m_pTarget->GetViewportOrg());
    m_pOffscreenDC->IntersectClipRect(m_CopyRect);
}

bool CMyDC::IsPrinterOutput() const
{
    return m_pTarget->IsPrinting() && !m_bPreview;
}

int CMyDC::GetOutputKind() const
{
    return m_pTarget->IsPrinting() ? DCOutputPrinting : DCOutputScreen;
}
