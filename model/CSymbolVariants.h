// The primitives of one symbol as components show them, by orientation and scale: made from
// the symbol's primitives the first time a component asks for a variant, then handed to every
// component that asks for the same one. A project draws most symbols in a few orientations and
// sizes, so a rebuild mostly finds its primitives made.
//
// A variant stays known only while some component holds it, so sizes that no one shows any more
// cost nothing. The symbol forgets its variants whenever its primitives change (see
// CComponentMaster); components keep the lists they hold, which are their own copies.
//
// Components rebuild on one thread; the variants have no lock of their own.
#pragma once

#include "model/CSharedDispObjArray.h"
#include "model/ObjectArrays.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class CSymbolVariants {
public:
    CSymbolVariants() = default;
    CSymbolVariants(const CSymbolVariants&) = delete;
    CSymbolVariants& operator=(const CSymbolVariants&) = delete;

    // The primitives of source turned by orientation operation `operation` about the symbol's
    // insertion point (see OrientPoint, in the empty rectangle at the origin) and then scaled by
    // (sx, sy): the list made earlier for the same operation and the very same scales while it
    // is held, else a new one. Variants made from an array of a different length or storage
    // are forgotten first, as a guard against primitives added or removed without Clear.
    CSharedDispObjArray Get(const CDispObjArray& source, BYTE operation, double sx, double sy);

    // Forgets every variant: the primitives they were made from have changed.
    void Clear();

    // Variants known and still held by someone.
    int GetHeldCount() const;

private:
    struct Key {
        BYTE m_Operation;
        std::uint64_t m_ScaleXBits; // the scales' bits: equal keys give equal primitives
        std::uint64_t m_ScaleYBits;
        bool operator==(const Key&) const = default;
    };
    // One place of the table: a rebuild looks its variant up once, so the table is open
    // addressing over one block (no node to chase per entry).
    struct Slot {
        Key m_Key{};
        std::weak_ptr<const CSharedDispObjArray::List> m_List;
        bool m_bUsed = false;
    };

    static std::size_t HashOf(const Key& key);
    // The slot holding key, else the free slot where it would go.
    Slot& Find(const Key& key);
    // Keeps only the variants someone still holds, in a table with room for as many again
    // and one more.
    void Rehash();

    std::vector<Slot> m_Slots;             // a power of two in size, or empty
    std::size_t m_Used = 0;                // slots in use, held or not
    INT_PTR m_SourceSize = 0;              // primitives of the source the variants were made from
    const void* m_pSourceData = nullptr;   // that source's storage
};
