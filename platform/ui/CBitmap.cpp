#include "platform/ui/CBitmap.h"

#include "platform/ui/CResources.h"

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

bool CBitmap::LoadBitmap(UINT id)
{
    const BitmapResource* resource = CResources::FindBitmap(id);
    if (!CanCreate() || !resource)
        return false;
    m_Size = CSize(resource->width, resource->height);
    m_Pixels = resource->pixels;
    MarkCreated();
    return true;
}
