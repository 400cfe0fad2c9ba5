// A pen: its style bits, width, colour and, for user styles, the dash and gap lengths.
#pragma once

#include "platform/ui/CGdiObject.h"
#include "platform/ui/GdiTypes.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    // A cosmetic pen (width 0 or 1 pixel) or, wider, a pen of that many logical units.
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    // Simple pen: PS_SOLID ... PS_INSIDEFRAME; a negative width or an unknown style fails.
    bool CreatePen(int style, int width, COLORREF colour);
    // Extended pen: PS_COSMETIC (width must be 1) or PS_GEOMETRIC with an end cap and a join,
    // drawn with the brush's colour; a solid brush is required, a null brush gives a null pen.
    // PS_USERSTYLE takes 1 to 16 dash and gap lengths (logical units); any other style takes
    // none.
    bool CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styleArray = nullptr);

    // The pen as made; false when there is none.
    bool GetExtLogPen(EXTLOGPEN* pen) const;
    const EXTLOGPEN& GetDescription() const { return m_Pen; }

private:
    friend struct GdiStock;
    void MakeStock(DWORD style, COLORREF colour);

    EXTLOGPEN m_Pen;
};
