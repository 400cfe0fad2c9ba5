// A brush: solid colour or null (hollow: fills nothing).
#pragma once

#include "platform/ui/CGdiObject.h"
#include "platform/ui/GdiTypes.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    bool CreateSolidBrush(COLORREF colour);
    // BS_SOLID or BS_NULL; other styles fail.
    bool CreateBrushIndirect(const LOGBRUSH* brush);

    bool GetLogBrush(LOGBRUSH* brush) const;
    const LOGBRUSH& GetDescription() const { return m_Brush; }

private:
    friend struct GdiStock;
    void MakeStock(UINT style, COLORREF colour);

    LOGBRUSH m_Brush;
};
