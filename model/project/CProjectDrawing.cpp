// The project's colour scheme.
#include "model/project/CProject.h"

#include <cmath>

COLORREF CProject::MapColor(COLORREF colour, int fill) const
{
    const BYTE red = GetRValue(colour);
    const BYTE green = GetGValue(colour);
    const BYTE blue = GetBValue(colour);
    switch (m_ColourScheme) {
    case 1: {
        // Luma, rounded half away from zero, kept to its low 8 bits.
        const long luma = std::lround(0.299 * red + 0.587 * green + 0.114 * blue);
        const BYTE grey = static_cast<BYTE>(luma & 0xFF);
        return RGB(grey, grey, grey);
    }
    case 2:
        if (fill)
            return (colour & 0xFFFFFF) == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        return (colour & 0xFFFFFF) == 0xFFFFFF ? RGB(255, 255, 255) : RGB(0, 0, 0);
    default:
        return colour;
    }
}
