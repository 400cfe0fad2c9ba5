#include "model/CPtMove.h"

namespace {

// Midway between a and b, going from a.
double Midway(double a, double b) { return a + (b - a) * 0.5; }

} // namespace

void CPtMove::Apply(CPointD& current, const CPointD& P, const CPointD& Q, const CRectD& R, const CRectD& S) const
{
    const DWORD code = static_cast<DWORD>(m_Code);
    const bool onY = (code & MoveY) != 0;
    const DWORD k = code & ~MoveY;

    // The moving coordinate and the operands along the same axis: "low" is a rectangle's left
    // or top, "high" its right or bottom.
    double& c = onY ? current.y : current.x;
    const double p = onY ? P.y : P.x;
    const double q = onY ? Q.y : Q.x;
    const double rLow = onY ? R.top : R.left;
    const double rHigh = onY ? R.bottom : R.right;
    const double sLow = onY ? S.top : S.left;
    const double sHigh = onY ? S.bottom : S.right;
    const double d = m_Distance;

    const double lowest = rLow < sLow ? rLow : sLow;
    const double highest = rHigh > sHigh ? rHigh : sHigh;

    switch (k) {
    case 0: c = c - d; break;
    case 1: c = c + d; break;
    case 2: c = d; break;
    case 3: c = p; break;
    case 4: c = p - d; break;
    case 5: c = p + d; break;
    case 6: c = q; break;
    case 7: c = q - d; break;
    case 8: c = q + d; break;
    case 9: c = rLow; break;
    case 10: c = rLow - d; break;
    case 11: c = rHigh; break;
    case 12: c = rHigh + d; break;
    case 13: c = sLow; break;
    case 14: c = sLow - d; break;
    case 15: c = sHigh; break;
    case 16: c = sHigh + d; break;
    case 17: c = lowest; break;
    case 18: c = lowest - d; break;
    case 19: c = highest; break;
    case 20: c = highest + d; break;
    case 21: c = Midway(p, q); break;
    case 22: c = Midway(rLow, q); break;
    case 23: c = Midway(rHigh, q); break;
    case 24: c = Midway(sLow, p); break;
    case 25: c = Midway(sHigh, p); break;
    case 26: c = Midway(rLow, sHigh); break;
    case 27: c = Midway(rHigh, sLow); break;
    default: break;
    }
}

void CPtMoveArray::Offset(double dx, double dy)
{
    for (CPtMove& move : *this) {
        if (move.m_Code == 2)
            move.m_Distance += dx;
        else if (static_cast<DWORD>(move.m_Code) == (CPtMove::MoveY | 2u))
            move.m_Distance += dy;
    }
}
