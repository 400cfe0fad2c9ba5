#include "platform/ui/CListItems.h"

#include <strings.h>

int CListItems::Add(const CString& text, bool sorted)
{
    std::size_t at = m_items.size();
    if (sorted) {
        at = 0;
        while (at < m_items.size() && TextCase::CompareNoCase(m_items[at].text.view(), text.view()) <= 0)
            ++at;
    }
    Item item;
    item.text = text;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return static_cast<int>(at);
}

int CListItems::Insert(int index, const CString& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return -1;
    Item item;
    item.text = text;
    m_items.insert(m_items.begin() + index, item);
    return index;
}

bool CListItems::Delete(int index)
{
    if (!IsValid(index))
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

int CListItems::Find(int start, const char* text, bool exact) const
{
    int count = GetCount();
    if (count == 0 || !text)
        return -1;
    std::size_t length = std::strlen(text);
    int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        int i = (first + n) % count;
        const CString& itemText = m_items[static_cast<std::size_t>(i)].text;
        if (exact) {
            if (TextCase::CompareNoCase(itemText.view(), text) == 0)
                return i;
        } else if (static_cast<std::size_t>(itemText.GetLength()) >= length &&
                   strncasecmp(itemText.GetString(), text, length) == 0) {
            return i;
        }
    }
    return -1;
}
