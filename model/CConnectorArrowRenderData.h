// A flow-arrow head drawn as two strokes, in drawing units: on a port's stub and along a
// connector's route. Rebuilt at every draw, never saved.
#pragma once

#include "model/GeometryD.h"
#include "platform/core/Types.h"

class CMyDC;
struct CPortMarkerFrame;

class CConnectorArrowRenderData {
public:
    // Nothing to draw.
    void Reset() { m_Valid = 0; }
    // The head centred on centre, pointing along the unit vector pointing, with half length f:
    // for k = +1 and -1, with n = (-pointing.y, pointing.x) across it, stroke k runs from
    // centre - f pointing + k (f + h) n to centre + f pointing + k h n. h opens the head
    // around a double line.
    void SetHead(const CPointD& centre, const CPointD& pointing, double f, double h);
    // The arrow on the stub of a port lying on side direction (1-4): into the symbol for an
    // inlet (role 1), out of it for an outlet (2); nothing for other directions and roles.
    void SetArrow(const CPortMarkerFrame& frame, int direction, int flowRole, const CPointD& centre, double h);
    // The two strokes as lines, with the pen the caller selected; nothing when not valid.
    void Draw(CMyDC& dc) const;

    BYTE m_Valid = 0;                 // 0: nothing to draw
    CPointD m_Stroke1From{0.0, 0.0};  // drawing units
    CPointD m_Stroke1To{0.0, 0.0};    // drawing units
    CPointD m_Stroke2From{0.0, 0.0};  // drawing units
    CPointD m_Stroke2To{0.0, 0.0};    // drawing units
};
