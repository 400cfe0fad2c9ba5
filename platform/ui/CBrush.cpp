#include "platform/ui/CBrush.h"

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = colour;
    return CreateBrushIndirect(&brush);
}

bool CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!CanCreate() || brush == nullptr || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL))
        return false;
    m_Brush = *brush;
    MarkCreated();
    return true;
}

bool CBrush::GetLogBrush(LOGBRUSH* brush) const
{
    if (!GetSafeHandle() || brush == nullptr)
        return false;
    *brush = m_Brush;
    return true;
}

void CBrush::MakeStock(UINT style, COLORREF colour)
{
    m_Brush.lbStyle = style;
    m_Brush.lbColor = colour;
    MarkStock();
}
