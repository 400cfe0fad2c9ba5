#include "platform/ui/CGdiObject.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"

bool CGdiObject::DeleteObject()
{
    if (!m_Created || m_Stock)
        return false;
    m_Created = false;
    return true;
}

// The stock objects, made once and never changed afterwards.
struct GdiStock {
    CBrush brushes[6];
    CPen pens[3];
    CFont systemFont;
    CFont guiFont;
    CBitmap bitmap;

    GdiStock()
    {
        const COLORREF brushColours[6] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64), RGB(0, 0, 0), RGB(0, 0, 0)};
        for (int i = 0; i < 6; ++i)
            brushes[i].MakeStock(i == NULL_BRUSH ? BS_NULL : BS_SOLID, brushColours[i]);
        pens[0].MakeStock(PS_SOLID, RGB(255, 255, 255));
        pens[1].MakeStock(PS_SOLID, RGB(0, 0, 0));
        pens[2].MakeStock(PS_NULL, RGB(0, 0, 0));
        // The headless system font: a bold sans-serif cell 16 pixels high; the dialog font a
        // regular one of 11 pixels em height (8 points on a 96-pixel-per-inch display).
        LOGFONT font;
        font.lfHeight = 16;
        font.lfWeight = FW_BOLD;
        SetFaceName(font, "Arial");
        systemFont.MakeStock(font);
        font.lfHeight = -11;
        font.lfWeight = FW_NORMAL;
        guiFont.MakeStock(font);
        bitmap.MakeStock(CSize(1, 1));
    }

    static GdiStock& Get()
    {
        static GdiStock stock;
        return stock;
    }
};

CGdiObject* GetStockObject(int id)
{
    // Stock objects refuse every change (CanCreate, DeleteObject), so sharing them is safe.
    GdiStock& stock = GdiStock::Get();
    if (id >= WHITE_BRUSH && id <= NULL_BRUSH)
        return &stock.brushes[id];
    switch (id) {
    case WHITE_PEN:
        return &stock.pens[0];
    case BLACK_PEN:
        return &stock.pens[1];
    case NULL_PEN:
        return &stock.pens[2];
    case SYSTEM_FONT:
        return &stock.systemFont;
    case DEFAULT_GUI_FONT:
        return &stock.guiFont;
    default:
        return nullptr;
    }
}

CBitmap* GetStockBitmap()
{
    return &GdiStock::Get().bitmap;
}
