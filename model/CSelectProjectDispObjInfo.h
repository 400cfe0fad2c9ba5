// The chooser shown when Properties is asked for a selection of mixed kinds: one entry per
// type name (or type description) and class tag, with the selected objects of that entry.
#pragma once

#include "model/CMyArray.h"
#include "model/ObjectArrays.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CProjectDispObj;

class CSelectProjectDispObjInfo {
public:
    CSelectProjectDispObjInfo(const CString& text, CProjectDispObj* object, WORD tag);
    CSelectProjectDispObjInfo(const CSelectProjectDispObjInfo&) = delete;
    CSelectProjectDispObjInfo& operator=(const CSelectProjectDispObjInfo&) = delete;

    // Appends the object when the tag is the entry's and the object is not listed yet.
    void AddObject(CProjectDispObj* object, WORD tag);
    void GetText(CString& out) const { out = m_Text; }

    CString m_Text;                // the type name or type description shown
    WORD m_ClassTag;               // the class tag the entry stands for
    CProjectDispObjArray m_Objects; // the selected objects of the entry; not owned
};

// Owns its entries.
class CSelectProjectDispObjInfoArray : public CMyPtrArray<CSelectProjectDispObjInfo> {
public:
    CSelectProjectDispObjInfoArray() = default;
    CSelectProjectDispObjInfoArray(const CSelectProjectDispObjInfoArray&) = delete;
    CSelectProjectDispObjInfoArray& operator=(const CSelectProjectDispObjInfoArray&) = delete;
    ~CSelectProjectDispObjInfoArray() override;

    // Tag 0 means the object's own class tag. The object joins the first entry with the same
    // text (case-sensitive) and tag, or a new entry is appended.
    void Add(const CString& text, CProjectDispObj* object, WORD tag);
    // The first entry when every entry has its tag and the same objects; otherwise null (and
    // for an empty list).
    CSelectProjectDispObjInfo* GetCommonEntry() const;
    void DeleteAll();
};
