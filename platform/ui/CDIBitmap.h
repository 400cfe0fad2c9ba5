// Pixels held in memory, independent of any device: 32 bits a pixel, 0x00RRGGBB (in memory the
// bytes blue, green, red, unused), rows from the top down, no padding between rows. Devices
// that can show pixels stretch them onto their surface (CDC::StretchDIBits).
#pragma once

#include <cstdint>
#include <vector>

struct CDIBitmap {
    int m_Width = 0;                     // pixels
    int m_Height = 0;                    // pixels
    std::vector<std::uint32_t> m_Pixels; // m_Width x m_Height, row by row

    bool IsEmpty() const
    {
        return m_Width <= 0 || m_Height <= 0 ||
               m_Pixels.size() < static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height);
    }
    std::uint32_t GetPixel(int x, int y) const
    {
        return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
    }
    std::size_t GetByteSize() const { return m_Pixels.size() * sizeof(std::uint32_t); }
};
