// The inside or casing size of an air handler or rooftop unit, as the unit answers the requests
// of the components it holds for it: a height and a width, each with the unit's option flag and
// the answer's status. Never written to a file.
#pragma once

#include "platform/core/Types.h"

struct CUnitCasingRecord {
    BYTE m_HeightEntered = 0;  // the unit's height option flag
    double m_Height = 0.0;     // in
    BYTE m_HeightStatus = 4;   // value-request status of the height; 4 no answer yet
    BYTE m_WidthEntered = 0;   // the unit's width option flag
    double m_Width = 0.0;      // in
    BYTE m_WidthStatus = 4;    // value-request status of the width; 4 no answer yet
};
