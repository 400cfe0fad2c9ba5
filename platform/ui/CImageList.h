// A list of small images of one size, indexed from 0, as trees and lists show them beside their
// items. Images come from bitmaps: a bitmap as wide as several images adds them all, and its
// pixels of the mask colour become transparent.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <vector>

class CBitmap;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
// A pixel that shows nothing.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images of cx by cy pixels; false for a size below 1 or when already created.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    bool IsCreated() const { return m_bCreated; }

    // Appends the bitmap's images (its width divided by the image width; its height must be the
    // image height); pixels of the mask colour become CLR_NONE. The index of the first image
    // added, or -1 when nothing could be added.
    int Add(const CBitmap* pBitmap, COLORREF crMask);

    int GetImageCount() const { return static_cast<int>(m_Images.size()); }
    CSize GetImageSize() const { return m_Size; } // pixels
    // The image's pixels row by row (CLR_NONE where transparent); empty out of range.
    const std::vector<COLORREF>& GetImagePixels(int nImage) const;

private:
    bool m_bCreated = false;
    CSize m_Size; // pixels
    std::vector<std::vector<COLORREF>> m_Images;
};
