#include "platform/ui/CBitmap.h"

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (!CanCreate() || dc == nullptr || width < 1 || height < 1)
        return false;
    m_Size = CSize(width, height);
    MarkCreated();
    return true;
}

void CBitmap::MakeStock(CSize size)
{
    m_Size = size;
    MarkStock();
}

