#include "model/CDoubleStringInfo.h"

#include "common/Utilities.h"
#include "model/CProjectDispObj.h"

#include <algorithm>
#include <utility>
#include <vector>

CDoubleStringInfoArray::~CDoubleStringInfoArray()
{
    // A holder that forgets DeleteAll would leak every row.
    DeleteAll();
}

void CDoubleStringInfoArray::DeleteAll()
{
    for (CDoubleStringInfo* row : *this)
        delete row;
    RemoveAll();
}

void SortDoubleStringInfoByTag(CDoubleStringInfoArray& rows)
{
    // Each row's tag is taken once; the rows and their tags move together.
    std::vector<std::pair<CString, CDoubleStringInfo*>> keyed;
    keyed.reserve(static_cast<std::size_t>(rows.GetSize()));
    for (CDoubleStringInfo* row : rows) {
        CString tag;
        if (row->m_pObject)
            row->m_pObject->GetTag(tag);
        keyed.emplace_back(tag, row);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareStringsNoCase(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        rows.SetAt(static_cast<INT_PTR>(i), keyed[i].second);
}
