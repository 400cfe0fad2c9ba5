// One row of a summary list: the object that contributed it (a component or a connector), its
// label and one number in the storage unit of the list's quantity (gallons for volume lists).
// Objects append their rows while they answer a value request; the asking object owns the list
// and reads it for a report or a page, so a list never outlives a change of the project's
// objects.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/CString.h"

class CProjectDispObj;

class CDoubleStringInfo {
public:
    CDoubleStringInfo(CProjectDispObj* object, CString text, double value)
        : m_pObject(object), m_Text(std::move(text)), m_Value(value)
    {
    }

    CString GetText() const { return m_Text; }

    CProjectDispObj* m_pObject; // not owned
    CString m_Text;             // the contributor's label (its type name in volume lists)
    double m_Value;             // in the list's quantity (gal for volume lists)
};

// Owns its rows: DeleteAll, and the destructor, delete them.
class CDoubleStringInfoArray : public CMyPtrArray<CDoubleStringInfo> {
public:
    CDoubleStringInfoArray() = default;
    CDoubleStringInfoArray(const CDoubleStringInfoArray&) = delete;
    CDoubleStringInfoArray& operator=(const CDoubleStringInfoArray&) = delete;
    ~CDoubleStringInfoArray() override;

    // Deletes every row and empties the list, which stays usable.
    void DeleteAll();
};

// Orders the rows by the tags of their objects (all units), without regard to case; rows with
// equal tags keep their order.
void SortDoubleStringInfoByTag(CDoubleStringInfoArray& rows);
