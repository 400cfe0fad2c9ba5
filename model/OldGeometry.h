// Geometry of old record versions: 32-bit integers in hundredths of a drawing unit.
#pragma once

#include "model/GeometryD.h"
#include "platform/core/CArchive.h"

// One 32-bit integer in hundredths, as drawing units.
inline double ReadHundredths(CArchive& ar)
{
    int value = 0;
    ar >> value;
    return value / 100.0;
}

// Two 32-bit integers in hundredths, x then y, as a point in drawing units.
inline CPointD ReadHundredthsPoint(CArchive& ar)
{
    const double x = ReadHundredths(ar);
    const double y = ReadHundredths(ar);
    return CPointD(x, y);
}
