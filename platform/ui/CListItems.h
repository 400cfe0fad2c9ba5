// The item list shared by list boxes and combo boxes: texts with item data, kept sorted by
// text (case-insensitive) when the control asks for it.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

class CListItems {
public:
    struct Item {
        CString text;
        UINT_PTR data = 0;
        int check = 0;       // check lists
        bool enabled = true; // check lists
        bool selected = false;
    };

    // Appends, or inserts in text order when sorted; the index of the new item.
    int Add(const CString& text, bool sorted);
    // At index (-1 appends); the index, or -1 when out of range.
    int Insert(int index, const CString& text);
    bool Delete(int index);
    void Clear() { m_items.clear(); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < GetCount(); }
    Item* Get(int index) { return IsValid(index) ? &m_items[static_cast<std::size_t>(index)] : nullptr; }
    const Item* Get(int index) const { return IsValid(index) ? &m_items[static_cast<std::size_t>(index)] : nullptr; }
    // The first item after start (wrapping; -1 searches from the beginning) whose text begins
    // with the prefix, or equals the text when exact; case-insensitive. -1 when none.
    int Find(int start, const char* text, bool exact) const;

private:
    std::vector<Item> m_items;
};
