#include "platform/ui/CImageList.h"

#include "platform/ui/CBitmap.h"

BOOL CImageList::Create(int cx, int cy, UINT /*nFlags*/, int /*nInitial*/, int /*nGrow*/)
{
    if (m_bCreated || cx < 1 || cy < 1)
        return FALSE;
    m_Size = CSize(cx, cy);
    m_bCreated = true;
    return TRUE;
}

int CImageList::Add(const CBitmap* pBitmap, COLORREF crMask)
{
    if (!m_bCreated || !pBitmap)
        return -1;
    const CSize size = pBitmap->GetSize();
    const std::vector<COLORREF>& pixels = pBitmap->GetPixels();
    if (size.cy != m_Size.cy || size.cx < m_Size.cx ||
        pixels.size() != static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy))
        return -1;
    const int first = GetImageCount();
    for (int left = 0; left + m_Size.cx <= size.cx; left += m_Size.cx) {
        std::vector<COLORREF> image;
        image.reserve(static_cast<std::size_t>(m_Size.cx) * static_cast<std::size_t>(m_Size.cy));
        for (int y = 0; y < m_Size.cy; ++y)
            for (int x = 0; x < m_Size.cx; ++x) {
                COLORREF pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx) +
                                        static_cast<std::size_t>(left + x)];
                image.push_back(pixel == crMask ? CLR_NONE : pixel);
            }
        m_Images.push_back(std::move(image));
    }
    return first;
}

const std::vector<COLORREF>& CImageList::GetImagePixels(int nImage) const
{
    static const std::vector<COLORREF> none;
    if (nImage < 0 || nImage >= GetImageCount())
        return none;
    return m_Images[static_cast<std::size_t>(nImage)];
}
