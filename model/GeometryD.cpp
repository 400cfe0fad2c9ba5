#include "model/GeometryD.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// ---- CPointD

bool CPointD::IsEqual(const CPointD& other, double tolerance) const
{
    return ::IsEqual(x, other.x, tolerance) && ::IsEqual(y, other.y, tolerance);
}

double CPointD::GetAngle(const CPointD& end) const
{
    // The y difference is start minus end so that, with y growing downward, angles turn
    // counter-clockwise as seen on the drawing.
    double angle = std::atan2(y - end.y, end.x - x);
    while (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
    return angle;
}

CPointD CPointD::NearestPointOnSegment(const CPointD& a, const CPointD& b) const
{
    const CSizeD d = b - a;
    const CSizeD v = *this - a;
    const double t = d.DotProduct(v);
    if (t <= 0.0)
        return a;
    const double length2 = d.DotProduct(d);
    if (t >= length2)
        return b;
    return a + d * (t / length2);
}

void CPointD::SnapToGrid(double step)
{
    x = RoundToMultiple(x, step);
    y = RoundToMultiple(y, step);
}

double CPointD::Distance(const CPointD& p) const
{
    const double dx = p.x - x;
    const double dy = p.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

void CPointD::MoveToward(CPointD& p, double d) const
{
    const double angle = GetAngle(p);
    p.x = x + d * std::cos(angle);
    p.y = y - d * std::sin(angle);
}

CPoint CPointD::ToPoint() const { return {RoundToInt(x), RoundToInt(y)}; }

// ---- CSizeD

bool CSizeD::IsEqual(const CSizeD& other, double tolerance) const
{
    return ::IsEqual(cx, other.cx, tolerance) && ::IsEqual(cy, other.cy, tolerance);
}

bool CSizeD::IsZero(double tolerance) const { return std::fabs(cx) < tolerance && std::fabs(cy) < tolerance; }

CSize CSizeD::ToSize() const { return {RoundToInt(cx), RoundToInt(cy)}; }

// ---- CRectD

bool CRectD::IsEqual(const CRectD& other, double tolerance) const
{
    return ::IsEqual(left, other.left, tolerance) && ::IsEqual(top, other.top, tolerance) &&
           ::IsEqual(right, other.right, tolerance) && ::IsEqual(bottom, other.bottom, tolerance);
}

CRectD& CRectD::operator*=(double f)
{
    left *= f;
    top *= f;
    right *= f;
    bottom *= f;
    return *this;
}

CRectD& CRectD::operator/=(double f)
{
    left /= f;
    top /= f;
    right /= f;
    bottom /= f;
    return *this;
}

CRectD CRectD::operator*(double f) const { return CRectD(*this) *= f; }
CRectD CRectD::operator/(double f) const { return CRectD(*this) /= f; }

bool CRectD::PtInRect(const CPointD& p, double tolerance) const
{
    return IsGreaterOrEqual(p.x, left, tolerance) && IsLessOrEqual(p.x, right, tolerance) &&
           IsGreaterOrEqual(p.y, top, tolerance) && IsLessOrEqual(p.y, bottom, tolerance);
}

void CRectD::NormalizeRect()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

bool CRectD::IntersectRect(const CRectD& a, const CRectD& b)
{
    // a or b may be this rectangle: read everything before writing.
    const double l = std::max(a.left, b.left);
    const double t = std::max(a.top, b.top);
    const double r = std::min(a.right, b.right);
    const double bt = std::min(a.bottom, b.bottom);
    left = l;
    top = t;
    right = r;
    bottom = bt;
    if (left > right) {
        left = 0.0;
        right = 0.0;
    }
    if (top > bottom) {
        top = 0.0;
        bottom = 0.0;
    }
    return IsRectEmpty();
}

bool CRectD::UnionRect(const CRectD& a, const CRectD& b)
{
    if (a.IsRectEmpty()) {
        if (b.IsRectEmpty())
            SetRectEmpty();
        else
            *this = b;
    } else if (b.IsRectEmpty()) {
        *this = a;
    } else {
        const double l = std::min(a.left, b.left);
        const double t = std::min(a.top, b.top);
        const double r = std::max(a.right, b.right);
        const double bt = std::max(a.bottom, b.bottom);
        SetRect(l, t, r, bt);
    }
    return IsRectEmpty();
}

void CRectD::ExtendRect(const CRectD& r)
{
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
}

void CRectD::ExtendRect(const CPointD& p)
{
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
}

CRect CRectD::ToRect() const { return {RoundToInt(left), RoundToInt(top), RoundToInt(right), RoundToInt(bottom)}; }

// ---- Archive forms

CArchive& operator<<(CArchive& ar, const CPointD& p) { return ar << p.x << p.y; }
CArchive& operator>>(CArchive& ar, CPointD& p) { return ar >> p.x >> p.y; }
CArchive& operator<<(CArchive& ar, const CSizeD& s) { return ar << s.cx << s.cy; }
CArchive& operator>>(CArchive& ar, CSizeD& s) { return ar >> s.cx >> s.cy; }
CArchive& operator<<(CArchive& ar, const CRectD& r) { return ar << r.left << r.top << r.right << r.bottom; }
CArchive& operator>>(CArchive& ar, CRectD& r) { return ar >> r.left >> r.top >> r.right >> r.bottom; }

bool IsDrawingCoordinate(double value)
{
    return std::isfinite(value) && std::fabs(value) <= MaxDrawingCoordinate;
}

void CheckDrawingPoint(CArchive& ar, const CPointD& point, int storedVersion, int currentVersion, const char* className)
{
    if (!IsDrawingCoordinate(point.x) || !IsDrawingCoordinate(point.y))
        ThrowInvalidFileFormat(ar, storedVersion, currentVersion, CString(className) + ": coordinate out of range");
}

void CheckDrawingValue(CArchive& ar, double value, int storedVersion, int currentVersion, const char* className)
{
    if (!IsDrawingCoordinate(value))
        ThrowInvalidFileFormat(ar, storedVersion, currentVersion, CString(className) + ": size out of range");
}

void CheckDrawingRect(CArchive& ar, const CRectD& rect, int storedVersion, int currentVersion, const char* className)
{
    CheckDrawingPoint(ar, CPointD(rect.left, rect.top), storedVersion, currentVersion, className);
    CheckDrawingPoint(ar, CPointD(rect.right, rect.bottom), storedVersion, currentVersion, className);
}

// ---- CPointDArray

CRectD CPointDArray::GetBoundingRect() const
{
    if (IsEmpty())
        return CRectD(0.0, 0.0, 0.0, 0.0);
    const CPointD& first = GetAt(0);
    CRectD bounds(first, first);
    for (const CPointD& p : *this)
        bounds.ExtendRect(p);
    return bounds;
}
