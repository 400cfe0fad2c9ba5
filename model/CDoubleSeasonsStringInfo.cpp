#include "model/CDoubleSeasonsStringInfo.h"

#include "common/Utilities.h"
#include "model/CProjectDispObj.h"
#include "platform/core/Exceptions.h"

#include <vector>

CDoubleSeasonsStringInfo::CDoubleSeasonsStringInfo(CProjectDispObj* object, const CString& text, int season,
                                                   double value, double secondValue)
    : m_pObject(object), m_Text(text), m_Values{NoValue, NoValue}, m_SecondValues{0.0, 0.0}
{
    SetValue(season, value);
    SetSecondValue(season, secondValue);
}

int CDoubleSeasonsStringInfo::Check(int season)
{
    if (season < 0 || season >= SeasonCount)
        AfxThrowInvalidArgException();
    return season;
}

bool CDoubleSeasonsStringInfo::IsEmpty() const
{
    for (int s = 0; s < SeasonCount; ++s) {
        if (m_Values[s] != 0.0 && m_Values[s] != NoValue)
            return false;
    }
    return true;
}

bool CDoubleSeasonsStringInfo::IsSameRow(const CDoubleSeasonsStringInfo& other) const
{
    return m_pObject == other.m_pObject && m_Text == other.m_Text;
}

CDoubleSeasonsStringInfoArray::~CDoubleSeasonsStringInfoArray()
{
    DeleteAll();
}

void CDoubleSeasonsStringInfoArray::DeleteAll()
{
    for (CDoubleSeasonsStringInfo* row : *this)
        delete row;
    RemoveAll();
}

void CDoubleSeasonsStringInfoArray::MergeDuplicates()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CDoubleSeasonsStringInfo& kept = *GetAt(i);
        for (INT_PTR j = GetSize() - 1; j > i; --j) {
            CDoubleSeasonsStringInfo* other = GetAt(j);
            if (!kept.IsSameRow(*other))
                continue;
            for (int s = 0; s < CDoubleSeasonsStringInfo::SeasonCount; ++s) {
                if (other->HasNoValue(s))
                    continue;
                if (kept.HasNoValue(s)) {
                    kept.m_Values[s] = other->m_Values[s];
                    kept.m_SecondValues[s] = other->m_SecondValues[s];
                } else {
                    kept.m_Values[s] += other->m_Values[s];
                    kept.m_SecondValues[s] += other->m_SecondValues[s];
                }
            }
            delete other;
            RemoveAt(j);
        }
    }
}

void CDoubleSeasonsStringInfoArray::SortByObjectName()
{
    // Each row's tag is taken once; the rows and their tags move together.
    const INT_PTR n = GetSize();
    std::vector<CString> tags(static_cast<std::size_t>(n));
    for (INT_PTR i = 0; i < n; ++i) {
        if (const CProjectDispObj* object = GetAt(i)->m_pObject)
            object->GetTag(tags[static_cast<std::size_t>(i)]);
    }
    for (INT_PTR i = 0; i < n; ++i) {
        for (INT_PTR j = i + 1; j < n; ++j) {
            if (CompareStringsNoCase(tags[static_cast<std::size_t>(j)], tags[static_cast<std::size_t>(i)]) >= 0)
                continue;
            // Row j moves to position i; rows i .. j - 1 shift down by one.
            CDoubleSeasonsStringInfo* row = GetAt(j);
            CString tag = tags[static_cast<std::size_t>(j)];
            for (INT_PTR k = j; k > i; --k) {
                SetAt(k, GetAt(k - 1));
                tags[static_cast<std::size_t>(k)] = tags[static_cast<std::size_t>(k - 1)];
            }
            SetAt(i, row);
            tags[static_cast<std::size_t>(i)] = tag;
        }
    }
}
