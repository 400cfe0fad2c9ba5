// Named array classes, one per element type, and the layout of arrays of objects inside a
// record: a DWORD count, then for each element its WORD class tag and its own record.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/CMyArray.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CAnnotationComponent;
class CAnnotationConnector;
class CComponent;
class CConnector;
class CControlPoint;
struct ControlPointTableEntry;
class CCostData;
class CDispObj;
class CEquipment;
class CNote;
class CProjectDispObj;

class CRectD;

// Operations on arrays whose elements all derive from CProjectDispObj (model/ProjectDispObjArrays.cpp).
namespace DispObjArray {
// The empty rectangle for no objects, else the union of the objects' normalised bounds.
void GetBounds(const CObArray& array, CRectD& out);
// The union of the objects' display bounds with their annotations.
void GetDisplayBounds(const CObArray& array, CRectD& out);
// Orders the objects by their tags, natural order (case-insensitive, numbers by value).
void SortByTag(CObArray& array);
// The objects' tags in array order, joined by ", " (empty tags left out).
void GetTagList(const CObArray& array, CString& out);
} // namespace DispObjArray

// An array of display objects, with the operations that bound, sort and list them.
template <class T>
class CProjectDispObjArrayOf : public CMyObArray<T> {
public:
    void GetBounds(CRectD& out) const { DispObjArray::GetBounds(*this, out); }
    void GetDisplayBounds(CRectD& out) const { DispObjArray::GetDisplayBounds(*this, out); }
    void SortByTag() { DispObjArray::SortByTag(*this); }
    void GetTagList(CString& out) const { DispObjArray::GetTagList(*this, out); }
};

class CComponentArray : public CProjectDispObjArrayOf<CComponent> {};
class CConnectorArray : public CProjectDispObjArrayOf<CConnector> {};
class CProjectDispObjArray : public CProjectDispObjArrayOf<CProjectDispObj> {};
class CEquipmentArray : public CProjectDispObjArrayOf<CEquipment> {};
class CDispObjArray : public CMyObArray<CDispObj> {};
class CAnnotationComponentArray : public CMyObArray<CAnnotationComponent> {};
class CAnnotationConnectorArray : public CMyObArray<CAnnotationConnector> {};
class CControlPointArray : public CMyPtrArray<CControlPoint> {
public:
    // Appends one new point per entry of a standard table (model/CControlPoint.h), the entry's
    // three setting bytes taken as they stand, up to the entry of description type -1.
    void AddFromTable(const ControlPointTableEntry* table);
    // Marks as integral every point whose description type the table lists with its third
    // setting byte set (points loaded from records that had no integral flag).
    void MarkFromTable(const ControlPointTableEntry* table);
};
class CCostDataArray : public CMyPtrArray<CCostData> {};
class CNoteArray : public CMyPtrArray<CNote> {};

// Who holds an array being read: named in the message when an element has a tag the array
// does not accept ("CEquipment: m_CostDataArray: Unsupported Object Type").
struct ArrayOwner {
    int storedVersion;   // the owner's version in the file
    int currentVersion;  // the owner's current version
    const char* ownerClass;
    const char* member;
};

// For owners: deletes every element and empties the array.
template <class TArray>
void DeleteArrayElements(TArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        delete array.GetAt(i);
    array.RemoveAll();
}

// Stores count, then tag and record of each element in index order.
template <class TArray>
void StoreObjectArray(CArchive& ar, CQuorvexFile* file, const TArray& array)
{
    ar << static_cast<DWORD>(array.GetSize());
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        auto* element = array.GetAt(i);
        ar << static_cast<WORD>(element->m_ClassTag);
        element->Serialize(ar, file);
    }
}

// Reads an array written by StoreObjectArray. The elements the array holds are deleted first.
// create(tag) returns a new default-constructed element of the class that the tag names, or
// null for a tag the array does not accept, which abandons the load. Each new element is in
// the array before it reads itself, so the owner deletes it if the read fails part-way.
template <class TArray, class Create>
void LoadObjectArray(CArchive& ar, CQuorvexFile* file, TArray& array, const ArrayOwner& owner, Create create)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(WORD)); // every element holds at least its tag
    DeleteArrayElements(array);
    array.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        auto* element = create(tag);
        if (!element) {
            CString text;
            text.Format("%s: %s: Unsupported Object Type", owner.ownerClass, owner.member);
            ThrowInvalidFileFormat(ar, owner.storedVersion, owner.currentVersion, text);
        }
        array.SetAt(i, element);
        element->Serialize(ar, file);
    }
}

// An array of exactly one class accepts exactly that class's tag.
template <class TArray>
void LoadObjectArrayOf(CArchive& ar, CQuorvexFile* file, TArray& array, WORD tag, const ArrayOwner& owner)
{
    using T = typename TArray::element_type;
    LoadObjectArray(ar, file, array, owner, [tag](WORD stored) -> T* { return stored == tag ? new T : nullptr; });
}

