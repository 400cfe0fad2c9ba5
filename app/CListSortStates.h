// The sort states of every sortable list of the program, one per page or dialog class, built
// from the table of their starting values. A state changes when the user sorts a list of its
// class, so every list of that class opens sorted the same way until the program ends; it is
// never saved.
#pragma once

#include "model/CListSortOrder.h"

#include <string_view>
#include <unordered_map>
#include <vector>

struct ListSortStateDefinition;

class CListSortStates {
public:
    // Every state at its starting value: a plain list through CListSortOrder::Set, a list with
    // the per-column table through the constructor, which also clears the table.
    CListSortStates();

    // The state of the page or dialog class; null for a class without a sortable list.
    CListSortOrder* Find(std::string_view ownerClass);
    const CListSortOrder* Find(std::string_view ownerClass) const;

    int GetCount() const { return static_cast<int>(m_States.size()); }
    CListSortOrder& GetAt(int index) { return m_States[index]; }
    const ListSortStateDefinition& GetDefinition(int index) const;

private:
    std::vector<CListSortOrder> m_States; // in the order of the definitions
    std::unordered_map<std::string_view, int> m_Index;
};
