// Double-precision points, sizes and rectangles of drawing coordinates (x to the right, y
// downward), and the array of points that routes and outlines are made of.
//
// Unlike the integer CRect of device coordinates, a CRectD is never normalised behind the
// caller's back, is empty only when its width or height is exactly 0, and its IntersectRect and
// UnionRect return true when the result is EMPTY. Tolerant comparisons are strict:
// |a - b| < tolerance. The default constructors leave the values unset.
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/Geometry.h"

class CArchive;
class CSizeD;

class CPointD {
public:
    double x; // drawing units
    double y; // drawing units

    CPointD() = default;
    constexpr CPointD(double x_, double y_) : x(x_), y(y_) {}
    constexpr CPointD(const CPoint& p) : x(p.x), y(p.y) {}
    constexpr explicit CPointD(const CSizeD& s);

    friend constexpr bool operator==(const CPointD& a, const CPointD& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const CPointD& a, const CPointD& b) { return a.x != b.x || a.y != b.y; }
    // Both coordinates differ by less than the tolerance.
    bool IsEqual(const CPointD& other, double tolerance) const;

    CPointD& operator+=(const CSizeD& s);
    CPointD& operator-=(const CSizeD& s);
    CPointD& operator+=(const CPointD& p)
    {
        x += p.x;
        y += p.y;
        return *this;
    }
    CPointD& operator-=(const CPointD& p)
    {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    CPointD& operator*=(double f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    CPointD& operator/=(double f)
    {
        x /= f;
        y /= f;
        return *this;
    }
    constexpr CPointD operator+(const CSizeD& s) const;
    constexpr CPointD operator-(const CSizeD& s) const;
    constexpr CSizeD operator-(const CPointD& p) const;
    constexpr CPointD operator-() const { return {-x, -y}; }
    constexpr CPointD operator*(double f) const { return {x * f, y * f}; }
    constexpr CPointD operator/(double f) const { return {x / f, y / f}; }

    void SetPointEmpty()
    {
        x = 0.0;
        y = 0.0;
    }
    void Offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const CPointD& p) { Offset(p.x, p.y); }
    void Offset(const CSizeD& s);

    // Direction from this point to end, in radians in [0, 2 pi): 0 along +x, pi/2 up the
    // screen (toward -y).
    double GetAngle(const CPointD& end) const;
    constexpr double DotProduct(const CPointD& p) const { return x * p.x + y * p.y; }
    // The point of segment ab nearest to this point; a when the segment has no length.
    CPointD NearestPointOnSegment(const CPointD& a, const CPointD& b) const;
    constexpr CPointD MidPoint(const CPointD& p) const { return {(x + p.x) * 0.5, (y + p.y) * 0.5}; }
    // Each coordinate rounded to the nearest multiple of step.
    void SnapToGrid(double step);
    double Distance(const CPointD& p) const;
    // Puts p at distance d from this point, in the direction from this point toward p.
    void MoveToward(CPointD& p, double d) const;
    void Swap()
    {
        const double t = x;
        x = y;
        y = t;
    }
    // Device point, each coordinate rounded to the nearest integer, halves away from zero.
    CPoint ToPoint() const;
};

class CSizeD {
public:
    double cx; // drawing units
    double cy; // drawing units

    CSizeD() = default;
    constexpr CSizeD(double cx_, double cy_) : cx(cx_), cy(cy_) {}
    constexpr CSizeD(const CSize& s) : cx(s.cx), cy(s.cy) {}
    constexpr explicit CSizeD(const CPointD& p) : cx(p.x), cy(p.y) {}

    friend constexpr bool operator!=(const CSizeD& a, const CSizeD& b) { return a.cx != b.cx || a.cy != b.cy; }
    bool IsEqual(const CSizeD& other, double tolerance) const;
    // Both values are smaller in magnitude than the tolerance.
    bool IsZero(double tolerance) const;

    CSizeD& operator+=(const CSizeD& s)
    {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    CSizeD& operator-=(const CSizeD& s)
    {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }
    CSizeD& operator*=(double f)
    {
        cx *= f;
        cy *= f;
        return *this;
    }
    CSizeD& operator/=(double f)
    {
        cx /= f;
        cy /= f;
        return *this;
    }
    constexpr CSizeD operator+(const CSizeD& s) const { return {cx + s.cx, cy + s.cy}; }
    constexpr CSizeD operator-(const CSizeD& s) const { return {cx - s.cx, cy - s.cy}; }
    constexpr CPointD operator-(const CPointD& p) const { return {cx - p.x, cy - p.y}; }
    constexpr CSizeD operator-() const { return {-cx, -cy}; }
    constexpr CSizeD operator*(double f) const { return {cx * f, cy * f}; }
    constexpr CSizeD operator/(double f) const { return {cx / f, cy / f}; }

    void SetSizeEmpty()
    {
        cx = 0.0;
        cy = 0.0;
    }
    constexpr double DotProduct(const CSizeD& s) const { return cx * s.cx + cy * s.cy; }
    void Swap()
    {
        const double t = cx;
        cx = cy;
        cy = t;
    }
    CSize ToSize() const;
};

constexpr CPointD::CPointD(const CSizeD& s) : x(s.cx), y(s.cy) {}
inline CPointD& CPointD::operator+=(const CSizeD& s)
{
    x += s.cx;
    y += s.cy;
    return *this;
}
inline CPointD& CPointD::operator-=(const CSizeD& s)
{
    x -= s.cx;
    y -= s.cy;
    return *this;
}
constexpr CPointD CPointD::operator+(const CSizeD& s) const { return {x + s.cx, y + s.cy}; }
constexpr CPointD CPointD::operator-(const CSizeD& s) const { return {x - s.cx, y - s.cy}; }
constexpr CSizeD CPointD::operator-(const CPointD& p) const { return {x - p.x, y - p.y}; }
inline void CPointD::Offset(const CSizeD& s) { Offset(s.cx, s.cy); }

// The coordinates of a point on a vertical or horizontal line: the one across the line (x of a
// vertical line, y of a horizontal one) and the one along it.
inline double& Across(CPointD& point, bool vertical) { return vertical ? point.x : point.y; }
inline double& Along(CPointD& point, bool vertical) { return vertical ? point.y : point.x; }

class CRectD {
public:
    double left;   // drawing units
    double top;    // drawing units
    double right;  // drawing units
    double bottom; // drawing units

    CRectD() = default;
    constexpr CRectD(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRectD(const CRect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
    constexpr CRectD(const CPointD& topLeft, const CSizeD& size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy)
    {
    }
    // The corners are taken as they are, not ordered.
    constexpr CRectD(const CPointD& topLeft, const CPointD& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y)
    {
    }

    friend constexpr bool operator!=(const CRectD& a, const CRectD& b)
    {
        return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
    }
    bool IsEqual(const CRectD& other, double tolerance) const;

    CRectD& operator*=(double f);
    CRectD& operator/=(double f);
    CRectD operator*(double f) const;
    CRectD operator/(double f) const;

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr CSizeD Size() const { return {right - left, bottom - top}; }
    constexpr CPointD TopLeft() const { return {left, top}; }
    constexpr CPointD TopRight() const { return {right, top}; }
    constexpr CPointD BottomLeft() const { return {left, bottom}; }
    constexpr CPointD BottomRight() const { return {right, bottom}; }
    // Centres go through width x 0.5 from the left or top edge, not the mean of two edges.
    constexpr CPointD TopCenter() const { return {left + Width() * 0.5, top}; }
    constexpr CPointD BottomCenter() const { return {left + Width() * 0.5, bottom}; }
    constexpr CPointD LeftCenter() const { return {left, top + Height() * 0.5}; }
    constexpr CPointD RightCenter() const { return {right, top + Height() * 0.5}; }
    constexpr CPointD CenterPoint() const { return {left + Width() * 0.5, top + Height() * 0.5}; }

    // Width or height exactly 0; a negative width or height is not empty.
    constexpr bool IsRectEmpty() const { return right - left == 0.0 || bottom - top == 0.0; }
    constexpr bool IsRectNull() const { return left == 0.0 && top == 0.0 && right == 0.0 && bottom == 0.0; }
    // Inclusive on all four edges, on the values as they stand.
    constexpr bool PtInRect(const CPointD& p) const
    {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    bool PtInRect(const CPointD& p, double tolerance) const;

    void SetRect(double l, double t, double r, double b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void SetRect(const CPointD& topLeft, const CPointD& bottomRight)
    {
        SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void SetRectEmpty() { SetRect(0.0, 0.0, 0.0, 0.0); }
    void CopyRect(const CRectD& r) { *this = r; }

    void InflateRect(double dx, double dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(const CSizeD& s) { InflateRect(s.cx, s.cy, s.cx, s.cy); }
    void InflateRect(const CRectD& r) { InflateRect(r.left, r.top, r.right, r.bottom); }
    void InflateRect(double l, double t, double r, double b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(double dx, double dy) { DeflateRect(dx, dy, dx, dy); }
    void DeflateRect(const CSizeD& s) { DeflateRect(s.cx, s.cy, s.cx, s.cy); }
    void DeflateRect(const CRectD& r) { DeflateRect(r.left, r.top, r.right, r.bottom); }
    void DeflateRect(double l, double t, double r, double b)
    {
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }
    void OffsetRect(double dx, double dy)
    {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }
    void OffsetRect(const CPointD& p) { OffsetRect(p.x, p.y); }
    void OffsetRect(const CSizeD& s) { OffsetRect(s.cx, s.cy); }
    void NormalizeRect();

    // Overlap of a and b. An axis without overlap gets 0 at both of its ends. Returns true
    // when the result is empty (no overlap, or only touching).
    bool IntersectRect(const CRectD& a, const CRectD& b);
    // Smallest rectangle holding a and b; an empty operand takes no part, two empty operands
    // give all zero. Returns true when the result is empty.
    bool UnionRect(const CRectD& a, const CRectD& b);
    // Grows to hold the argument, with no test for emptiness.
    void ExtendRect(const CRectD& r);
    void ExtendRect(const CPointD& p);

    CRectD& operator+=(const CPointD& p)
    {
        OffsetRect(p);
        return *this;
    }
    CRectD& operator+=(const CSizeD& s)
    {
        OffsetRect(s);
        return *this;
    }
    CRectD& operator+=(const CRectD& r)
    {
        InflateRect(r);
        return *this;
    }
    CRectD& operator-=(const CPointD& p)
    {
        OffsetRect(-p);
        return *this;
    }
    CRectD& operator-=(const CSizeD& s)
    {
        OffsetRect(-s);
        return *this;
    }
    CRectD& operator-=(const CRectD& r)
    {
        DeflateRect(r);
        return *this;
    }
    CRectD operator+(const CPointD& p) const { return CRectD(*this) += p; }
    CRectD operator+(const CSizeD& s) const { return CRectD(*this) += s; }
    CRectD operator+(const CRectD& r) const { return CRectD(*this) += r; }
    CRectD operator-(const CPointD& p) const { return CRectD(*this) -= p; }
    CRectD operator-(const CSizeD& s) const { return CRectD(*this) -= s; }
    CRectD operator-(const CRectD& r) const { return CRectD(*this) -= r; }

    CRectD& operator&=(const CRectD& r)
    {
        IntersectRect(*this, r);
        return *this;
    }
    CRectD& operator|=(const CRectD& r)
    {
        UnionRect(*this, r);
        return *this;
    }
    CRectD operator&(const CRectD& r) const
    {
        CRectD result;
        result.IntersectRect(*this, r);
        return result;
    }
    CRectD operator|(const CRectD& r) const
    {
        CRectD result;
        result.UnionRect(*this, r);
        return result;
    }

    // Device rectangle, each value rounded to the nearest integer, halves away from zero.
    CRect ToRect() const;
};

// Archive forms: the values as IEEE doubles in declaration order; no tag, version or count.
CArchive& operator<<(CArchive& ar, const CPointD& p);
CArchive& operator>>(CArchive& ar, CPointD& p);
CArchive& operator<<(CArchive& ar, const CSizeD& s);
CArchive& operator>>(CArchive& ar, CSizeD& s);
CArchive& operator<<(CArchive& ar, const CRectD& r);
CArchive& operator>>(CArchive& ar, CRectD& r);

// The range of a point of a drawing read from a file (in, either way from the origin: about 16
// miles). Drawing code turns inches into hundredths and adds pen widths and offsets in int
// arithmetic; within this range none of it can overflow.
constexpr double MaxDrawingCoordinate = 1.0e6; // in
// A finite value within the drawing's range.
bool IsDrawingCoordinate(double value);
// Refuses the file being read (the invalid-format message, then the user exception) when the
// point just read is not finite or lies outside the drawing's range. The versions and the class
// name identify the refusing reader, as ThrowInvalidFileFormat's do.
void CheckDrawingPoint(CArchive& ar, const CPointD& point, int storedVersion, int currentVersion,
                       const char* className);
// The same for one coordinate or one size of a drawing (a length, a width, a height, a line
// width) read from a file.
void CheckDrawingValue(CArchive& ar, double value, int storedVersion, int currentVersion, const char* className);
// The same for both corners of a rectangle.
void CheckDrawingRect(CArchive& ar, const CRectD& rect, int storedVersion, int currentVersion, const char* className);

// Points of a route or an outline, in order.
class CPointDArray : public CArray<CPointD, const CPointD&> {
public:
    // (first point, first point) grown by every point in order; all zero for no points.
    CRectD GetBoundingRect() const;
};
