// An off-screen bitmap of a memory device context, or a picture loaded from the bitmap
// resources. For a drawing surface the headless layer keeps only its size: what is drawn into
// it stays with the device context that drew it.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CGdiObject.h"

#include <vector>

class CDC;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    // A bitmap for memory device contexts compatible with dc; fails without a device
    // context or for a width or height below 1.
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);

    // The bitmap resource with the id (its pixels kept); false when there is none.
    bool LoadBitmap(UINT id);

    CSize GetSize() const { return m_Size; } // pixels
    // A loaded bitmap's pixels, row by row (empty for a drawing surface).
    const std::vector<COLORREF>& GetPixels() const { return m_Pixels; }

private:
    friend struct GdiStock;
    void MakeStock(CSize size);

    CSize m_Size; // pixels
    std::vector<COLORREF> m_Pixels;
};

// The 1 x 1 bitmap that every memory device context starts with.
CBitmap* GetStockBitmap();
