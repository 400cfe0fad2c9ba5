// The program's typed arrays: thin layers over the framework collections with run-time
// classes of their own. No array deletes its elements; the owner of an array does.
#pragma once

#include "platform/core/CArray.h"

// An array of values (WORD, BYTE, int, DWORD, double, CPoint, records held by value).
template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CMyArray : public CArray<TYPE, ARG_TYPE> {
    IMPLEMENT_DYNAMIC_INLINE(CMyArray, CObject)

public:
    // Set-like insertion: the position of the first element equal to the value, which is
    // appended first when absent. The elements keep their insertion order.
    INT_PTR FindOrAdd(ARG_TYPE value)
    {
        const INT_PTR n = this->GetSize();
        for (INT_PTR i = 0; i < n; ++i) {
            if (this->GetAt(i) == value)
                return i;
        }
        return this->Add(value);
    }
};

// An array of pointers to CObject-derived objects.
template <class T>
class CMyObArray : public CTypedPtrArray<CObArray, T*> {
    IMPLEMENT_DYNAMIC_INLINE(CMyObArray, CObArray)

public:
    using element_type = T;

    // Index of the first element equal to the pointer, or -1 (always -1 for null).
    INT_PTR Find(const T* item) const
    {
        if (!item)
            return -1;
        const INT_PTR n = this->GetSize();
        const auto* data = static_cast<const CObArray*>(this)->GetData();
        for (INT_PTR i = 0; i < n; ++i) {
            if (data[i] == static_cast<const CObject*>(item))
                return i;
        }
        return -1;
    }
};

// An array of pointers to records that do not derive from CObject.
template <class T>
class CMyPtrArray : public CTypedPtrArray<CPtrArray, T*> {
    IMPLEMENT_DYNAMIC_INLINE(CMyPtrArray, CPtrArray)

public:
    using element_type = T;
};
