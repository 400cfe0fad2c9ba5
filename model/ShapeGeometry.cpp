#include "model/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ShapeGeometry {

namespace {

// A coordinate in thousandths, rounded half away from zero.
double Milli(double v)
{
    return static_cast<double>(std::lround(v * 1000.0));
}

CPointD MilliPoint(const CPointD& p)
{
    return CPointD(Milli(p.x), Milli(p.y));
}

CRectD MilliRect(const CRectD& r)
{
    CRectD out(Milli(r.left), Milli(r.top), Milli(r.right), Milli(r.bottom));
    out.NormalizeRect();
    return out;
}

CRectD Normalised(const CRectD& r)
{
    CRectD out = r;
    out.NormalizeRect();
    return out;
}

// Even-odd test of a point against a closed outline.
bool PointInPolygon(const CPointD& p, const std::vector<CPointD>& outline)
{
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const CPointD& a = outline[i];
        const CPointD& b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double Cross(const CPointD& o, const CPointD& a, const CPointD& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsCross(const CPointD& a, const CPointD& b, const CPointD& c, const CPointD& d)
{
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    const auto onSegment = [](const CPointD& p, const CPointD& q, const CPointD& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// Whether the rectangle meets the outline's area, all in thousandths.
bool MilliRectMeetsOutline(const CRectD& s, const std::vector<CPointD>& outline)
{
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CPointD& a = outline[i];
        const CPointD& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (outline.size() < 3 || area == 0.0)
        return true; // no region can be made of it
    for (const CPointD& p : outline) {
        if (p.x >= s.left && p.x <= s.right && p.y >= s.top && p.y <= s.bottom)
            return true;
    }
    const CPointD corners[4] = {s.TopLeft(), s.TopRight(), s.BottomRight(), s.BottomLeft()};
    for (const CPointD& corner : corners) {
        if (PointInPolygon(corner, outline))
            return true;
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CPointD& a = outline[i];
        const CPointD& b = outline[(i + 1) % outline.size()];
        for (int k = 0; k < 4; ++k) {
            if (SegmentsCross(a, b, corners[k], corners[(k + 1) % 4]))
                return true;
        }
    }
    return false;
}

// The point of the rectangle nearest to p.
CPointD Nearest(const CRectD& r, const CPointD& p)
{
    return CPointD(std::clamp(p.x, r.left, r.right), std::clamp(p.y, r.top, r.bottom));
}

bool InEllipse(const CPointD& p, const CPointD& centre, double rx, double ry)
{
    const double dx = (p.x - centre.x) / rx;
    const double dy = (p.y - centre.y) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// The four corner ellipses and the two cross rectangles of a rounded rectangle (thousandths).
struct RoundParts {
    CRectD m_Across;
    CRectD m_Down;
    CPointD m_Centres[4];
    double m_Rx;
    double m_Ry;
};

RoundParts MakeRoundParts(const CRectD& box, const CSizeD& corner)
{
    RoundParts parts;
    parts.m_Rx = std::min(std::fabs(Milli(corner.cx)) / 2, box.Width() / 2);
    parts.m_Ry = std::min(std::fabs(Milli(corner.cy)) / 2, box.Height() / 2);
    parts.m_Across = CRectD(box.left, box.top + parts.m_Ry, box.right, box.bottom - parts.m_Ry);
    parts.m_Down = CRectD(box.left + parts.m_Rx, box.top, box.right - parts.m_Rx, box.bottom);
    parts.m_Centres[0] = CPointD(box.left + parts.m_Rx, box.top + parts.m_Ry);
    parts.m_Centres[1] = CPointD(box.right - parts.m_Rx, box.top + parts.m_Ry);
    parts.m_Centres[2] = CPointD(box.right - parts.m_Rx, box.bottom - parts.m_Ry);
    parts.m_Centres[3] = CPointD(box.left + parts.m_Rx, box.bottom - parts.m_Ry);
    return parts;
}

bool InRoundRect(const CPointD& p, const CRectD& box, const RoundParts& parts)
{
    if (p.x < box.left || p.x > box.right || p.y < box.top || p.y > box.bottom)
        return false;
    if ((p.y >= parts.m_Across.top && p.y <= parts.m_Across.bottom) ||
        (p.x >= parts.m_Down.left && p.x <= parts.m_Down.right))
        return true;
    if (parts.m_Rx <= 0.0 || parts.m_Ry <= 0.0)
        return true;
    for (const CPointD& centre : parts.m_Centres) {
        if (InEllipse(p, centre, parts.m_Rx, parts.m_Ry))
            return true;
    }
    return false;
}

} // namespace

bool RectsOverlap(const CRectD& a, const CRectD& b)
{
    // IntersectRect answers whether the overlap is empty.
    CRectD overlap;
    return !overlap.IntersectRect(Normalised(a), Normalised(b));
}

bool RectWithin(const CRectD& s, const CRectD& r)
{
    const CRectD a = Normalised(s);
    const CRectD b = Normalised(r);
    return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

bool RectMeetsPolygon(const CRectD& s, const CPointD* points, int count)
{
    std::vector<CPointD> outline;
    for (int i = 0; i < count; ++i)
        outline.push_back(MilliPoint(points[i]));
    return MilliRectMeetsOutline(MilliRect(s), outline);
}

bool RectMeetsEllipse(const CRectD& s, const CRectD& box)
{
    const CRectD m = MilliRect(s);
    const CRectD b = MilliRect(box);
    if (b.Width() <= 0.0 || b.Height() <= 0.0)
        return true; // no region can be made of it
    const CPointD centre = b.CenterPoint();
    return InEllipse(Nearest(m, centre), centre, b.Width() / 2, b.Height() / 2);
}

bool RectMeetsRoundRect(const CRectD& s, const CRectD& box, const CSizeD& corner)
{
    const CRectD m = MilliRect(s);
    const CRectD b = MilliRect(box);
    if (b.Width() <= 0.0 || b.Height() <= 0.0)
        return true;
    const RoundParts parts = MakeRoundParts(b, corner);
    if (RectsOverlap(m, parts.m_Across) || RectsOverlap(m, parts.m_Down))
        return true;
    if (parts.m_Rx <= 0.0 || parts.m_Ry <= 0.0)
        return RectsOverlap(m, b);
    for (const CPointD& centre : parts.m_Centres) {
        if (InEllipse(Nearest(m, centre), centre, parts.m_Rx, parts.m_Ry))
            return true;
    }
    return false;
}

bool RectInsideEllipse(const CRectD& s, const CRectD& box)
{
    const CRectD m = MilliRect(s);
    const CRectD b = MilliRect(box);
    if (b.Width() <= 0.0 || b.Height() <= 0.0)
        return false;
    const CPointD centre = b.CenterPoint();
    for (const CPointD& corner : {m.TopLeft(), m.TopRight(), m.BottomRight(), m.BottomLeft()}) {
        if (!InEllipse(corner, centre, b.Width() / 2, b.Height() / 2))
            return false;
    }
    return true;
}

bool RectInsideRoundRect(const CRectD& s, const CRectD& box, const CSizeD& corner)
{
    const CRectD m = MilliRect(s);
    const CRectD b = MilliRect(box);
    if (b.Width() <= 0.0 || b.Height() <= 0.0)
        return false;
    const RoundParts parts = MakeRoundParts(b, corner);
    for (const CPointD& c : {m.TopLeft(), m.TopRight(), m.BottomRight(), m.BottomLeft()}) {
        if (!InRoundRect(c, b, parts))
            return false;
    }
    return true;
}

bool SegmentBandHit(const CPointD& p1, const CPointD& p2, const CRectD& s, double margin)
{
    const double e = Milli(0.25 * margin);
    const CPointD a = MilliPoint(p1);
    const CPointD b = MilliPoint(p2);
    const double dx = b.x > a.x ? e : -e;
    const double dy = b.y > a.y ? e : -e;
    const std::vector<CPointD> band = {CPointD(a.x - dx, a.y + dy), CPointD(a.x + dx, a.y - dy),
                                       CPointD(b.x + dx, b.y - dy), CPointD(b.x - dx, b.y + dy)};
    return MilliRectMeetsOutline(MilliRect(s), band);
}

double DirectionAngle(const CPointD& from, const CPointD& to)
{
    double a = std::atan2(from.y - to.y, to.x - from.x);
    if (a < 0.0)
        a += 2 * std::numbers::pi;
    return a;
}

void GetArrowBarbs(const CPointD& from, const CPointD& end, double length, double halfWidth, CPointD& barb1,
                   CPointD& barb2)
{
    const double a = DirectionAngle(from, end);
    const CPointD base(end.x - length * std::cos(a), end.y + length * std::sin(a));
    barb1 = CPointD(base.x - halfWidth * std::sin(a), base.y - halfWidth * std::cos(a));
    barb2 = CPointD(base.x + halfWidth * std::sin(a), base.y + halfWidth * std::cos(a));
}

void GetArrowSizeFromBarb(const CPointD& from, const CPointD& end, const CPointD& p, double& length, double& halfWidth)
{
    const double a = DirectionAngle(from, end);
    double d = a - std::atan2(p.y - end.y, end.x - p.x);
    if (d < 0.0)
        d += 2 * std::numbers::pi;
    const double r = std::hypot(p.x - end.x, p.y - end.y);
    length = r * std::cos(d);
    halfWidth = r * std::sin(d);
}

} // namespace ShapeGeometry
