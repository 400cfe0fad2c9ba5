#include "platform/ui/CPen.h"

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    if (!CanCreate() || style < static_cast<int>(PS_SOLID) || style > static_cast<int>(PS_INSIDEFRAME) || width < 0)
        return false;
    m_Pen = EXTLOGPEN();
    // Width 0 is one pixel whatever the mapping; wider pens scale with it and have round
    // ends and joins.
    m_Pen.elpPenStyle = static_cast<DWORD>(style) | (width == 0 ? PS_COSMETIC : PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND);
    m_Pen.elpWidth = static_cast<DWORD>(width);
    m_Pen.elpColor = colour;
    MarkCreated();
    return true;
}

bool CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styleArray)
{
    if (!CanCreate() || brush == nullptr || width < 0)
        return false;
    const DWORD bits = static_cast<DWORD>(style);
    if ((bits & ~(PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK | PS_TYPE_MASK)) != 0)
        return false;
    const DWORD type = bits & PS_TYPE_MASK;
    const DWORD dash = bits & PS_STYLE_MASK;
    const DWORD cap = bits & PS_ENDCAP_MASK;
    const DWORD join = bits & PS_JOIN_MASK;
    if (type != PS_COSMETIC && type != PS_GEOMETRIC)
        return false;
    if (cap != PS_ENDCAP_ROUND && cap != PS_ENDCAP_SQUARE && cap != PS_ENDCAP_FLAT)
        return false;
    if (join != PS_JOIN_ROUND && join != PS_JOIN_BEVEL && join != PS_JOIN_MITER)
        return false;
    if (dash > PS_USERSTYLE || (dash == PS_INSIDEFRAME && type == PS_COSMETIC))
        return false;
    if (type == PS_COSMETIC && width != 1)
        return false;
    if (dash == PS_USERSTYLE) {
        if (styleCount < 1 || styleCount > MaxUserStyleEntries || styleArray == nullptr)
            return false;
    } else if (styleCount != 0) {
        return false;
    }
    if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL)
        return false;

    m_Pen = EXTLOGPEN();
    m_Pen.elpPenStyle = brush->lbStyle == BS_NULL ? (bits & ~PS_STYLE_MASK) | PS_NULL : bits;
    m_Pen.elpWidth = static_cast<DWORD>(width);
    m_Pen.elpColor = brush->lbColor;
    if (dash == PS_USERSTYLE && brush->lbStyle != BS_NULL)
        m_Pen.elpStyleEntry.assign(styleArray, styleArray + styleCount);
    MarkCreated();
    return true;
}

bool CPen::GetExtLogPen(EXTLOGPEN* pen) const
{
    if (!GetSafeHandle() || pen == nullptr)
        return false;
    *pen = m_Pen;
    return true;
}

void CPen::MakeStock(DWORD style, COLORREF colour)
{
    m_Pen = EXTLOGPEN();
    m_Pen.elpPenStyle = style | PS_COSMETIC;
    m_Pen.elpColor = colour;
    MarkStock();
}
