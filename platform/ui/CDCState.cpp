#include "platform/ui/CDCState.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int RoundHalfAway(double v)
{
    const double r = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (std::isnan(r))
        return 0;
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int Shift(int v, int from, int to)
{
    const long long r = static_cast<long long>(v) - from + to;
    return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

} // namespace

double CDCState::ScaleX() const
{
    if (m_MapMode != MM_ANISOTROPIC)
        return 1.0;
    return static_cast<double>(m_ViewportExt.cx) / m_WindowExt.cx;
}

double CDCState::ScaleY() const
{
    if (m_MapMode != MM_ANISOTROPIC)
        return 1.0;
    return static_cast<double>(m_ViewportExt.cy) / m_WindowExt.cy;
}

CPoint CDCState::ToDevice(const CPoint& p) const
{
    if (m_MapMode != MM_ANISOTROPIC)
        return CPoint(Shift(p.x, m_WindowOrg.x, m_ViewportOrg.x), Shift(p.y, m_WindowOrg.y, m_ViewportOrg.y));
    return CPoint(Shift(RoundHalfAway((static_cast<double>(p.x) - m_WindowOrg.x) * ScaleX()), 0, m_ViewportOrg.x),
                  Shift(RoundHalfAway((static_cast<double>(p.y) - m_WindowOrg.y) * ScaleY()), 0, m_ViewportOrg.y));
}

CRect CDCState::ToDevice(const CRect& r) const
{
    return CRect(ToDevice(r.TopLeft()), ToDevice(r.BottomRight()));
}

CPoint CDCState::ToLogical(const CPoint& p) const
{
    if (m_MapMode != MM_ANISOTROPIC)
        return CPoint(Shift(p.x, m_ViewportOrg.x, m_WindowOrg.x), Shift(p.y, m_ViewportOrg.y, m_WindowOrg.y));
    return CPoint(Shift(RoundHalfAway((static_cast<double>(p.x) - m_ViewportOrg.x) / ScaleX()), 0, m_WindowOrg.x),
                  Shift(RoundHalfAway((static_cast<double>(p.y) - m_ViewportOrg.y) / ScaleY()), 0, m_WindowOrg.y));
}

CRect CDCState::ToLogical(const CRect& r) const
{
    return CRect(ToLogical(r.TopLeft()), ToLogical(r.BottomRight()));
}
