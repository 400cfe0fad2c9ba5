// Named array classes, one per element type, and the layout of arrays of objects inside a
// record: a DWORD count, then for each element its WORD class tag and its own record.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/CMyArray.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CAnnotationComponent;
class CComponent;
class CConnector;
class CControlPoint;
class CCostData;
class CDispObj;
class CEquipment;
class CNote;
class CProjectDispObj;

class CComponentArray : public CMyObArray<CComponent> {};
class CConnectorArray : public CMyObArray<CConnector> {};
class CProjectDispObjArray : public CMyObArray<CProjectDispObj> {};
class CEquipmentArray : public CMyObArray<CEquipment> {};
class CDispObjArray : public CMyObArray<CDispObj> {};
class CAnnotationComponentArray : public CMyObArray<CAnnotationComponent> {};
class CControlPointArray : public CMyPtrArray<CControlPoint> {};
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

