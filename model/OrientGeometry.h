// Rotations and mirrors inside a frame rectangle, and linear interpolation: the geometry that
// components, connectors, annotations and shapes share for rotate, mirror and scale.
#pragma once

#include "model/GeometryD.h"
#include "platform/core/Types.h"

// Orientation operations (y grows downward; the frame's top-left corner stays in place).
namespace OrientOperation {
constexpr BYTE RotateLeft = 1;    // quarter turn counter-clockwise on the screen
constexpr BYTE HalfTurn = 2;
constexpr BYTE RotateRight = 3;   // quarter turn clockwise on the screen
constexpr BYTE MirrorLeftRight = 4;
constexpr BYTE MirrorDiagonal = 5; // about the main diagonal
constexpr BYTE MirrorTopBottom = 6;
constexpr BYTE MirrorOtherDiagonal = 7;
} // namespace OrientOperation

// Applies operation 1-7 to p inside frame; other values leave p unchanged.
void OrientPoint(BYTE operation, const CRectD& frame, CPointD& p);
// Applies OrientPoint to the top-left and the bottom-right corner of r and stores them back as
// the new top-left and bottom-right; normalises r when asked.
void OrientRect(BYTE operation, const CRectD& frame, CRectD& r, bool normalise);

// A step of the length in the port direction (a connector leaves a port of direction 1 toward
// -x, 2 toward +x, 3 toward -y, 4 toward +y); none for no direction.
CSizeD StepAlong(BYTE direction, double length);
// The operation that turns a port facing direction from (PortDirection 1-4) to face direction
// to; 0 when none is needed or either is no direction.
BYTE GetPortTurn(BYTE from, BYTE to);

// (1 - t) x b + t x a: a at t = 1, b at t = 0.
double Lerp(const double& a, const double& b, const double& t);
// Lerp on x and on y. out may be a or b.
void LerpPoint(CPointD& out, const CPointD& a, const CPointD& b, const double& t);
