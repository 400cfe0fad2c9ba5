#include "model/FloorPlanGeometry.h"

#include <algorithm>
#include <cmath>

namespace FloorPlanGeometry {

CPointD ClosestPointOnSegment(const CPointD& p, const CPointD& a, const CPointD& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (!(lengthSquared > 0.0))
        return a;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return CPointD(a.x + t * dx, a.y + t * dy);
}

double Distance(const CPointD& a, const CPointD& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

long long RoundHalfAway(double value)
{
    return static_cast<long long>(std::llround(value));
}

namespace {

// Liang-Barsky: whether the segment p-q meets the closed rectangle.
bool SegmentMeetsRect(const CPointD& p, const CPointD& q, double left, double top, double right, double bottom)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double ps[4] = {-dx, dx, -dy, dy};
    const double qs[4] = {p.x - left, right - p.x, p.y - top, bottom - p.y};
    for (int i = 0; i < 4; ++i) {
        if (ps[i] == 0.0) {
            if (qs[i] < 0.0)
                return false;
            continue;
        }
        const double t = qs[i] / ps[i];
        if (ps[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Even-odd test of a point against the polygon.
bool PointInPolygon(double x, double y, const std::vector<CPointD>& polygon)
{
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const CPointD& a = polygon[i];
        const CPointD& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

bool RectMeetsPolygonRegion(long long left, long long top, long long right, long long bottom,
                            const std::vector<CPointD>& polygon)
{
    if (polygon.size() < 3)
        return true;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CPointD& a = polygon[i];
        const CPointD& b = polygon[(i + 1) % polygon.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (!(std::fabs(twiceArea) > 0.0))
        return true;
    if (right <= left || bottom <= top)
        return false;
    // The rectangle covers its pixels [left, right) x [top, bottom).
    const double l = static_cast<double>(left);
    const double t = static_cast<double>(top);
    const double r = static_cast<double>(right) - 0.5;
    const double b = static_cast<double>(bottom) - 0.5;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (SegmentMeetsRect(polygon[i], polygon[(i + 1) % polygon.size()], l, t, r, b))
            return true;
    }
    // No edge crosses the rectangle: it lies wholly inside or wholly outside.
    return PointInPolygon((l + r) / 2.0, (t + b) / 2.0, polygon);
}

double OutlineArea(const CPointDArray& outline)
{
    const INT_PTR n = outline.GetSize();
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (INT_PTR i = 0; i < n; ++i) {
        const CPointD& a = outline[i];
        const CPointD& b = outline[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) / 2.0;
}

} // namespace FloorPlanGeometry
