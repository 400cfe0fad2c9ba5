#include "model/OrientGeometry.h"

#include "model/ConnectionTypes.h"

namespace {

// The operation that turns a port facing direction `from` (row, PortDirection 1-4) to face
// direction `to` (column); 0 none.
constexpr BYTE PortTurn[4][4] = {
    {0, OrientOperation::MirrorLeftRight, OrientOperation::RotateRight, OrientOperation::RotateLeft},
    {OrientOperation::MirrorLeftRight, 0, OrientOperation::RotateLeft, OrientOperation::RotateRight},
    {OrientOperation::RotateLeft, OrientOperation::RotateRight, 0, OrientOperation::MirrorTopBottom},
    {OrientOperation::RotateRight, OrientOperation::RotateLeft, OrientOperation::MirrorTopBottom, 0},
};

} // namespace

CSizeD StepAlong(BYTE direction, double length)
{
    switch (direction) {
    case PortDirection::Left:
        return CSizeD(-length, 0.0);
    case PortDirection::Right:
        return CSizeD(length, 0.0);
    case PortDirection::Top:
        return CSizeD(0.0, -length);
    case PortDirection::Bottom:
        return CSizeD(0.0, length);
    default:
        return CSizeD(0.0, 0.0);
    }
}

BYTE GetPortTurn(BYTE from, BYTE to)
{
    if (from < PortDirection::Left || from > PortDirection::Bottom || to < PortDirection::Left ||
        to > PortDirection::Bottom)
        return 0;
    return PortTurn[from - 1][to - 1];
}

void OrientPoint(BYTE operation, const CRectD& f, CPointD& p)
{
    const double x = p.x;
    const double y = p.y;
    switch (operation) {
    case OrientOperation::RotateLeft:
        p = CPointD(f.left + (y - f.top), f.top + (f.right - x));
        break;
    case OrientOperation::HalfTurn:
        p = CPointD(f.left + (f.right - x), f.top + (f.bottom - y));
        break;
    case OrientOperation::RotateRight:
        p = CPointD(f.left + (f.bottom - y), f.top + (x - f.left));
        break;
    case OrientOperation::MirrorLeftRight:
        p = CPointD(f.left + (f.right - x), y);
        break;
    case OrientOperation::MirrorDiagonal:
        p = CPointD(f.left + (y - f.top), f.top + (x - f.left));
        break;
    case OrientOperation::MirrorTopBottom:
        p = CPointD(x, f.top + (f.bottom - y));
        break;
    case OrientOperation::MirrorOtherDiagonal:
        p = CPointD(f.left + (f.bottom - y), f.top + (f.right - x));
        break;
    default:
        break;
    }
}

void OrientRect(BYTE operation, const CRectD& frame, CRectD& r, bool normalise)
{
    CPointD topLeft = r.TopLeft();
    CPointD bottomRight = r.BottomRight();
    OrientPoint(operation, frame, topLeft);
    OrientPoint(operation, frame, bottomRight);
    r.SetRect(topLeft, bottomRight);
    if (normalise)
        r.NormalizeRect();
}

double Lerp(const double& a, const double& b, const double& t)
{
    return (1.0 - t) * b + t * a;
}

void LerpPoint(CPointD& out, const CPointD& a, const CPointD& b, const double& t)
{
    const double x = Lerp(a.x, b.x, t);
    const double y = Lerp(a.y, b.y, t);
    out = CPointD(x, y);
}
