#include "platform/ui/CMenu.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

CMenu::CMenu(const CMenu& other)
{
    *this = other;
}

CMenu& CMenu::operator=(const CMenu& other)
{
    if (this == &other)
        return *this;
    m_Items.clear();
    for (const CMenuItem& item : other.m_Items) {
        CMenuItem copy = item;
        if (item.popup)
            copy.popup = std::make_shared<CMenu>(*item.popup); // deep copy: a loaded menu is the caller's own
        m_Items.push_back(std::move(copy));
    }
    return *this;
}

bool CMenu::LoadMenu(UINT resourceId)
{
    return CResources::LoadMenu(resourceId, *this);
}

void CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    CMenuItem item;
    if (flags & MF_SEPARATOR) {
        item.separator = true;
    } else {
        item.nID = id;
        item.text = text ? text : "";
        item.enabled = (flags & MF_GRAYED) == 0;
        item.check = (flags & MF_CHECKED) ? 1 : 0;
    }
    m_Items.push_back(std::move(item));
}

CMenu* CMenu::AppendPopup(const char* text)
{
    CMenuItem item;
    item.text = text ? text : "";
    item.popup = std::make_shared<CMenu>();
    m_Items.push_back(item);
    return item.popup.get();
}

UINT CMenu::GetMenuItemID(int position) const
{
    const CMenuItem* item = GetItem(position);
    if (!item || item->popup)
        return static_cast<UINT>(-1);
    return item->nID;
}

CString CMenu::GetMenuString(int position) const
{
    const CMenuItem* item = GetItem(position);
    return item ? item->text : CString();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const CMenuItem* item = GetItem(position);
    return item ? item->popup.get() : nullptr;
}

CMenuItem* CMenu::GetItem(int position)
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return &m_Items[static_cast<std::size_t>(position)];
}

const CMenuItem* CMenu::GetItem(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return &m_Items[static_cast<std::size_t>(position)];
}

CMenuItem* CMenu::FindItem(UINT id)
{
    for (CMenuItem& item : m_Items) {
        if (item.popup) {
            if (CMenuItem* found = item.popup->FindItem(id))
                return found;
        } else if (!item.separator && item.nID == id) {
            return &item;
        }
    }
    return nullptr;
}

CMenu* CMenu::FindPopup(const char* title)
{
    for (CMenuItem& item : m_Items) {
        if (!item.popup)
            continue;
        if (StripMenuText(item.text) == title)
            return item.popup.get();
        if (CMenu* found = item.popup->FindPopup(title))
            return found;
    }
    return nullptr;
}

CString StripMenuText(const CString& text)
{
    CString result;
    const std::string& s = text.str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\t')
            break;
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&')
                result += '&', ++i;
            continue;
        }
        result += s[i];
    }
    return result;
}

BOOL CMenu::DeleteMenu(UINT idOrPosition, UINT flags)
{
    if (flags & MF_BYPOSITION) {
        if (idOrPosition >= m_Items.size())
            return FALSE;
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(idOrPosition));
        return TRUE;
    }
    bool found = false;
    for (CMenuItem& item : m_Items)
        if (item.popup && item.popup->DeleteMenu(idOrPosition, flags))
            found = true;
    const auto removed = std::remove_if(m_Items.begin(), m_Items.end(), [idOrPosition](const CMenuItem& item) {
        return !item.popup && !item.separator && item.nID == idOrPosition;
    });
    found = found || removed != m_Items.end();
    m_Items.erase(removed, m_Items.end());
    return found ? TRUE : FALSE;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner)
{
    auto* frame = dynamic_cast<CFrameWnd*>(owner);
    if (frame)
        frame->UpdateMenuPopup(*this);
    const UINT chosen = CPopupMenuService::Get().Track(*this, flags, CPoint(x, y), owner);
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen != 0) {
        if (frame)
            frame->ExecuteCommand(chosen);
        else if (owner)
            owner->SendMessage(WM_COMMAND, chosen, 0);
    }
    return chosen != 0 ? TRUE : FALSE;
}
