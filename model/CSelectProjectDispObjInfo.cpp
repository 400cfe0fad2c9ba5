#include "model/CSelectProjectDispObjInfo.h"

#include "model/CProjectDispObj.h"

CSelectProjectDispObjInfo::CSelectProjectDispObjInfo(const CString& text, CProjectDispObj* object, WORD tag)
    : m_Text(text), m_ClassTag(tag)
{
    m_Objects.Add(object);
}

void CSelectProjectDispObjInfo::AddObject(CProjectDispObj* object, WORD tag)
{
    if (tag == m_ClassTag && m_Objects.Find(object) == -1)
        m_Objects.Add(object);
}

CSelectProjectDispObjInfoArray::~CSelectProjectDispObjInfoArray()
{
    DeleteAll();
}

void CSelectProjectDispObjInfoArray::DeleteAll()
{
    for (CSelectProjectDispObjInfo* entry : *this)
        delete entry;
    RemoveAll();
}

void CSelectProjectDispObjInfoArray::Add(const CString& text, CProjectDispObj* object, WORD tag)
{
    if (tag == 0)
        tag = object->m_ClassTag;
    for (CSelectProjectDispObjInfo* entry : *this) {
        if (entry->m_ClassTag == tag && entry->m_Text == text) {
            entry->AddObject(object, tag);
            return;
        }
    }
    CMyPtrArray<CSelectProjectDispObjInfo>::Add(new CSelectProjectDispObjInfo(text, object, tag));
}

CSelectProjectDispObjInfo* CSelectProjectDispObjInfoArray::GetCommonEntry() const
{
    if (IsEmpty())
        return nullptr;
    CSelectProjectDispObjInfo* first = GetAt(0);
    for (INT_PTR i = 1; i < GetSize(); ++i) {
        const CSelectProjectDispObjInfo* entry = GetAt(i);
        if (entry->m_ClassTag != first->m_ClassTag || entry->m_Objects.GetSize() != first->m_Objects.GetSize())
            return nullptr;
        for (const CProjectDispObj* object : first->m_Objects) {
            if (entry->m_Objects.Find(object) == -1)
                return nullptr;
        }
    }
    return first;
}
