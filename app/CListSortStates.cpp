#include "app/CListSortStates.h"

#include "data/ListSortStateTable.h"

CListSortStates::CListSortStates()
{
    m_States.reserve(ListSortStateDefinitionCount);
    for (int i = 0; i < ListSortStateDefinitionCount; ++i) {
        const ListSortStateDefinition& definition = ListSortStateDefinitions[i];
        if (definition.m_PerColumnTable) {
            m_States.emplace_back(definition.m_Columns, definition.m_SortColumn);
        } else {
            m_States.emplace_back();
            m_States.back().Set(definition.m_Columns, definition.m_SortColumn);
        }
        m_Index.emplace(definition.m_Class, i);
    }
}

CListSortOrder* CListSortStates::Find(std::string_view ownerClass)
{
    const auto found = m_Index.find(ownerClass);
    return found == m_Index.end() ? nullptr : &m_States[found->second];
}

const CListSortOrder* CListSortStates::Find(std::string_view ownerClass) const
{
    const auto found = m_Index.find(ownerClass);
    return found == m_Index.end() ? nullptr : &m_States[found->second];
}

const ListSortStateDefinition& CListSortStates::GetDefinition(int index) const
{
    return ListSortStateDefinitions[index];
}
