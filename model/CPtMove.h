// A way-point move: changes one coordinate of a running point, relative to itself, to an
// absolute value, or to reference points and rectangles. Connection ends keep a list of them to
// lead from a port to the corners of a connector's route.
#pragma once

#include "model/GeometryD.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class CPtMove {
public:
    // The operation k is the code without bit 31; with bit 31 the move works on y (top and
    // bottom of the rectangles), without it on x (left and right). -1 is no move.
    static constexpr DWORD MoveY = 0x80000000u;

    CPtMove() = default;
    CPtMove(int code, BYTE marker) : m_Code(code), m_Marker(marker) {}
    CPtMove(int code, BYTE marker, double distance) : m_Code(code), m_Marker(marker), m_Distance(distance) {}

    // Changes the one coordinate of current that the code selects, with P and Q the reference
    // points and R and S the reference rectangles. A code outside 0-27 (on either axis)
    // leaves current unchanged.
    void Apply(CPointD& current, const CPointD& P, const CPointD& Q, const CRectD& R, const CRectD& S) const;

    int m_Code = -1;          // move code (see MoveY); -1 no move
    BYTE m_Marker = 255;      // not used by the move: moves with one marker shape one route corner
    double m_Distance = 0.1;  // drawing units: the offset d, or the absolute coordinate of codes 2
};

// The moves of one connection end, in the order of application.
class CPtMoveArray : public CArray<CPtMove, CPtMove&> {
public:
    // Moves the absolute moves (x = d, y = d) by (dx, dy); relative moves stay as they are.
    void Offset(double dx, double dy);
};
