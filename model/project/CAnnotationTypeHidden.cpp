#include "model/project/CAnnotationTypeHidden.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

#include <algorithm>

bool CAnnotationTypeHidden::IsItemHidden(WORD item) const
{
    return std::find(m_HiddenItemArray.begin(), m_HiddenItemArray.end(), item) != m_HiddenItemArray.end();
}

void CAnnotationTypeHidden::SetItemHidden(WORD item, bool hide)
{
    for (INT_PTR i = 0; i < m_HiddenItemArray.GetSize(); ++i) {
        if (m_HiddenItemArray[i] == item) {
            if (!hide)
                m_HiddenItemArray.RemoveAt(i);
            return;
        }
    }
    if (hide)
        m_HiddenItemArray.Add(item);
}

bool CAnnotationTypeHidden::operator!=(const CAnnotationTypeHidden& other) const
{
    if (m_TypeId != other.m_TypeId || m_HiddenItemArray.GetSize() != other.m_HiddenItemArray.GetSize())
        return true;
    return !std::equal(m_HiddenItemArray.begin(), m_HiddenItemArray.end(), other.m_HiddenItemArray.begin());
}

void CAnnotationTypeHidden::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationTypeHidden, ArchiveVersion::AnnotationTypeHidden);
        ar << m_TypeId << static_cast<DWORD>(m_HiddenItemArray.GetSize());
        for (WORD item : m_HiddenItemArray)
            ar << item;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationTypeHidden);
    if (version > ArchiveVersion::AnnotationTypeHidden)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationTypeHidden, "CAnnotationTypeHidden");

    WORD typeId = 0;
    DWORD count = 0;
    ar >> typeId >> count;
    ar.CheckCount(count, sizeof(WORD));
    CArray<WORD, WORD> items;
    items.SetSize(static_cast<INT_PTR>(count));
    for (WORD& item : items)
        ar >> item;
    m_TypeId = typeId;
    m_HiddenItemArray.Copy(items);
}

bool CAnnotationTypeHiddenArray::IsItemHidden(WORD typeId, WORD item) const
{
    for (const CAnnotationTypeHidden& entry : *this) {
        if (entry.m_TypeId == typeId)
            return entry.IsItemHidden(item);
    }
    return false;
}

void CAnnotationTypeHiddenArray::SetItemHidden(WORD typeId, WORD item, bool hide)
{
    for (INT_PTR i = GetSize() - 1; i >= 0; --i) {
        CAnnotationTypeHidden& entry = ElementAt(i);
        if (entry.m_TypeId != typeId)
            continue;
        entry.SetItemHidden(item, hide);
        if (entry.m_HiddenItemArray.IsEmpty())
            RemoveAt(i);
        return;
    }
    if (!hide)
        return;
    CAnnotationTypeHidden entry(typeId);
    entry.m_HiddenItemArray.Add(item);
    Add(entry);
}

bool CAnnotationTypeHiddenArray::operator!=(const CAnnotationTypeHiddenArray& other) const
{
    if (GetSize() != other.GetSize())
        return true;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (GetAt(i) != other.GetAt(i))
            return true;
    }
    return false;
}
