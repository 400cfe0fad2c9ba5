// Test helper: the logical font of a face, height and weight, as the tests ask the DCs for them.
#pragma once

#include "platform/ui/GdiTypes.h"

inline LOGFONT Font(const char* face, LONG height, LONG weight = FW_NORMAL, BYTE italic = 0)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    SetFaceName(font, face);
    return font;
}
