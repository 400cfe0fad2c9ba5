// The annotation items that a project hides for one component type, and the list of such
// records that the project holds as its setting "Annotation Type Hidden" (the program's
// defaults for new projects keep one more). A component whose own hidden list does not
// override it asks this list with the type id of its top host.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CAnnotationTypeHidden final {
public:
    explicit CAnnotationTypeHidden(WORD typeId = 0) : m_TypeId(typeId) {}

    // The item is in the list.
    bool IsItemHidden(WORD item) const;
    // Hide: appends the item unless it is listed; show: removes it when listed.
    void SetItemHidden(WORD item, bool hide);

    // Type id or item count differ, or an item differs from the item at the same position.
    bool operator!=(const CAnnotationTypeHidden& other) const;

    // Stored form: WORD type id, 32-bit item count, one WORD per item. The class enters the
    // file's version table on storing; a loaded count is checked against the bytes left.
    void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::AnnotationTypeHidden;
    WORD m_TypeId;                       // component type id of the catalogue (0..136)
    CArray<WORD, WORD> m_HiddenItemArray; // annotation item numbers hidden for the type
};

// The records by value, at most one per type id as SetItemHidden keeps it.
class CAnnotationTypeHiddenArray : public CArray<CAnnotationTypeHidden, const CAnnotationTypeHidden&> {
public:
    // The record of the type answers; a type without a record hides nothing.
    bool IsItemHidden(WORD typeId, WORD item) const;
    // The record of the type (searched from the end) hides or shows the item and is removed
    // when its list becomes empty; with no record, hiding appends one holding the item and
    // showing does nothing.
    void SetItemHidden(WORD typeId, WORD item, bool hide);

    // Counts differ, or a record differs from the record at the same index.
    bool operator!=(const CAnnotationTypeHiddenArray& other) const;
};
