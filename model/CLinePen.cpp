#include "model/CLinePen.h"

#include "model/CMyDC.h"

#include <array>

namespace {

constexpr std::array<double, 2> kStyle1 = {0.2, 0.05};
constexpr std::array<double, 2> kStyle2 = {0.03, 0.03};
constexpr std::array<double, 4> kStyle3 = {0.05, 0.05, 0.02, 0.05};
constexpr std::array<double, 4> kStyle5 = {0.5, 0.03, 0.05, 0.03};
constexpr std::array<double, 6> kStyle6 = {0.5, 0.03, 0.05, 0.03, 0.05, 0.03};
constexpr std::array<double, 8> kStyle7 = {0.5, 0.03, 0.05, 0.03, 0.05, 0.03, 0.05, 0.03};
constexpr std::array<double, 2> kStyle8 = {0.3, 0.05};
constexpr std::array<double, 2> kStyle9 = {0.05, 0.02};
constexpr std::array<double, 6> kStyle10 = {0.05, 0.05, 0.02, 0.05, 0.02, 0.05};
constexpr std::array<double, 2> kStyle12 = {0.02, 0.02};

} // namespace

std::span<const double> GetLineStylePattern(int lineStyle)
{
    switch (lineStyle) {
    case 1:
        return kStyle1;
    case 2:
        return kStyle2;
    case 3:
    case 4:
        return kStyle3;
    case 5:
        return kStyle5;
    case 6:
        return kStyle6;
    case 7:
        return kStyle7;
    case 8:
        return kStyle8;
    case 9:
        return kStyle9;
    case 10:
    case 11:
        return kStyle10;
    case 12:
    case 13:
    case 14:
    case 15:
        return kStyle12;
    default:
        return {};
    }
}

CLinePen::CLinePen(CMyDC* dc, BYTE lineStyle, double width, COLORREF colour) : m_pDC(dc)
{
    if (m_Brush.CreateSolidBrush(colour))
        m_pOldBrush = m_pDC->SelectObject(&m_Brush);

    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = colour;
    const int penWidth = m_pDC->ScaleX(width);
    const std::span<const double> pattern = GetLineStylePattern(lineStyle);
    bool made = false;
    if (pattern.empty()) {
        made = m_Pen.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER), penWidth, &brush);
    } else {
        DWORD lengths[MaxUserStyleEntries] = {};
        for (std::size_t i = 0; i < pattern.size(); ++i)
            lengths[i] = static_cast<DWORD>(m_pDC->ScaleX(pattern[i]));
        made = m_Pen.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER), penWidth, &brush,
                               static_cast<int>(pattern.size()), lengths);
    }
    if (made)
        m_pOldPen = m_pDC->SelectObject(&m_Pen);
}

CLinePen::~CLinePen()
{
    if (m_pOldBrush != nullptr)
        m_pDC->SelectObject(m_pOldBrush);
    if (m_pOldPen != nullptr)
        m_pDC->SelectObject(m_pOldPen);
}
