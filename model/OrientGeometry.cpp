#include "model/OrientGeometry.h"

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
