// A list of drawing primitives made once and then only read, shared by everyone who holds it:
// a symbol's primitives in one orientation and scale, as every component showing that variant
// draws them. Copying a holder shares the list; the primitives go with the last holder.
//
// Read like the owned primitive arrays (GetSize, [], range-for), but only as const primitives:
// what one component changed would show on every other.
#pragma once

#include "model/GeometryD.h"
#include "model/CSymbolStore.h"
#include "model/ObjectArrays.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CDispObj;

class CSharedDispObjArray {
public:
    // Holds nothing.
    CSharedDispObjArray() = default;

    // A new list of copies of source's primitives in order, each turned by Orient(operation, box)
    // and then scaled by Scale(sx, sy). A primitive that cannot be copied (Clone answers null)
    // is left out.
    static CSharedDispObjArray MakeOriented(const CDispObjArray& source, BYTE operation, const CRectD& box, double sx,
                                            double sy);

    INT_PTR GetSize() const { return m_pList ? static_cast<INT_PTR>(m_pList->m_Primitives.size()) : 0; }
    bool IsEmpty() const { return GetSize() == 0; }
    const CDispObj* GetAt(INT_PTR index) const { return m_pList->m_Primitives[static_cast<std::size_t>(index)]; }
    const CDispObj* operator[](INT_PTR index) const { return GetAt(index); }
    const CDispObj* const* begin() const { return m_pList ? m_pList->m_Primitives.data() : nullptr; }
    const CDispObj* const* end() const { return begin() + GetSize(); }

    // Lets go of the list; it is deleted if no one else holds it.
    void RemoveAll() { m_pList.reset(); }
    // Whether both hold the same list (not merely equal primitives).
    bool IsSameList(const CSharedDispObjArray& other) const { return m_pList == other.m_pList; }

private:
    friend class CSymbolVariants; // keeps weak references to the lists it hands out

    // The copies live in the list's own store, one block for all of them where their classes
    // allow, rather than one or two heap blocks each.
    struct List {
        explicit List(std::size_t storeBytes) : m_Store(storeBytes) {}
        ~List();
        List(const List&) = delete;
        List& operator=(const List&) = delete;

        CSymbolStore m_Store;                // memory of the copies made in it
        std::vector<CDispObj*> m_Primitives; // owned
    };

    explicit CSharedDispObjArray(std::shared_ptr<const List> list) : m_pList(std::move(list)) {}

    std::shared_ptr<const List> m_pList;
};
