// An off-screen bitmap of a memory device context. The headless layer keeps only its size:
// what is drawn into it stays with the device context that drew it.
#pragma once

#include "platform/ui/CGdiObject.h"
#include "platform/core/Geometry.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    // A bitmap for memory device contexts compatible with dc; fails without a device
    // context or for a width or height below 1.
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);

    CSize GetSize() const { return m_Size; } // pixels

private:
    friend struct GdiStock;
    void MakeStock(CSize size);

    CSize m_Size; // pixels
};

// The 1 x 1 bitmap that every memory device context starts with.
CBitmap* GetStockBitmap();
