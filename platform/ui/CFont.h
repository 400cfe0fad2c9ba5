// A font, made from a logical-font record. Measuring happens on the device context it is
// selected into.
#pragma once

#include "platform/ui/CGdiObject.h"
#include "platform/ui/GdiTypes.h"

class CFont : public CGdiObject {
public:
    CFont() = default;

    bool CreateFontIndirect(const LOGFONT* font);

    bool GetLogFont(LOGFONT* font) const;
    const LOGFONT& GetDescription() const { return m_Font; }

private:
    friend struct GdiStock;
    void MakeStock(const LOGFONT& font);

    LOGFONT m_Font;
};
