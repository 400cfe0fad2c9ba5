#include "model/CCurveSpline.h"

#include "platform/ui/CDC.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Toward zero; out-of-range values saturate and a value that is not a number gives 0.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// More steps than this per segment would only be spent off any drawing surface.
constexpr int MaxStepsPerSegment = 65536;

double Length(const CSizeD& s) { return std::sqrt(s.cx * s.cx + s.cy * s.cy); }

} // namespace

CCurveSpline::CCurveSpline(const CPointDArray& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPointD& p = points[i];
        if (!m_Points.empty() && Length(p - m_Points.back()) < ZeroChord)
            continue;
        m_Points.push_back(p);
    }
    const std::size_t n = m_Points.size();
    const std::size_t segments = n > 0 ? n - 1 : 0;
    m_Segments.assign(segments, CSizeD(0, 0));
    m_Tangents.assign(n, CSizeD(0, 0));
    m_EndTangents.assign(segments, CSizeD(0, 0));
    m_Ratios.assign(segments, 1.0);
    m_Lower.assign(n, 0.0);
    m_Diagonal.assign(n, 0.0);
    m_Upper.assign(n, 0.0);
}

void CCurveSpline::ComputeTangents()
{
    const std::size_t n = m_Points.size();
    if (n < 2)
        return;
    std::vector<double> lengths(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        m_Segments[i] = m_Points[i + 1] - m_Points[i];
        lengths[i] = Length(m_Segments[i]);
    }
    for (std::size_t i = 0; i + 2 < n; ++i)
        m_Ratios[i] = lengths[i] / lengths[i + 1];
    m_Ratios[n - 2] = 1.0;

    std::vector<CSizeD> right(n);
    m_Lower[0] = 0.0;
    m_Diagonal[0] = 2.0;
    m_Upper[0] = m_Ratios[0];
    right[0] = m_Segments[0] * 3.0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double r = m_Ratios[i - 1];
        m_Lower[i] = 1.0;
        m_Diagonal[i] = 2.0 * r * (r + 1.0);
        m_Upper[i] = r * r * m_Ratios[i];
        right[i] = (m_Segments[i] * (r * r) + m_Segments[i - 1]) * 3.0;
    }
    m_Lower[n - 1] = 1.0;
    m_Diagonal[n - 1] = 2.0 * m_Ratios[n - 2];
    m_Upper[n - 1] = 0.0;
    right[n - 1] = m_Segments[n - 2] * 3.0;

    for (std::size_t i = 0; i < n; ++i)
        m_Tangents[i] = right[i] / m_Diagonal[i];
    for (int sweep = 0; sweep < 10; ++sweep) {
        const std::vector<CSizeD> previous = m_Tangents;
        for (std::size_t i = 0; i < n; ++i) {
            CSizeD sum = right[i];
            if (i > 0)
                sum -= previous[i - 1] * m_Lower[i];
            if (i + 1 < n)
                sum -= previous[i + 1] * m_Upper[i];
            m_Tangents[i] = sum / m_Diagonal[i];
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        m_EndTangents[i] = m_Tangents[i + 1] * m_Ratios[i];
}

void CCurveSpline::Draw(CDC* dc) const
{
    const std::size_t n = m_Points.size();
    if (dc == nullptr || n < 2)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const CPointD& p = m_Points[i];
        const CSizeD& s = m_Segments[i];
        const CSizeD& d = m_Tangents[i];
        const CSizeD& e = m_EndTangents[i];
        const int steps = std::clamp(std::max(TruncToInt(std::fabs(s.cx)), TruncToInt(std::fabs(s.cy))), 1, MaxStepsPerSegment);
        if (i == 0)
            dc->MoveTo(TruncToInt(p.x), TruncToInt(p.y));
        else
            dc->LineTo(TruncToInt(p.x), TruncToInt(p.y));
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double h = 3.0 * t * t - 2.0 * t * t * t;
            const double a = t * (t - 1.0) * (t - 1.0);
            const double b = t * t * (t - 1.0);
            dc->LineTo(TruncToInt(p.x + h * s.cx + a * d.cx + b * e.cx), TruncToInt(p.y + h * s.cy + a * d.cy + b * e.cy));
        }
    }
}
