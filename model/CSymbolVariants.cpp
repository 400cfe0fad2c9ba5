#include "model/CSymbolVariants.h"

#include <algorithm>
#include <cstring>

namespace {

// Symbols turn and mirror about their insertion point: the orientation operations work inside
// the empty rectangle at the origin.
constexpr CRectD InsertionPointBox{0.0, 0.0, 0.0, 0.0};

std::uint64_t BitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

std::size_t CSymbolVariants::HashOf(const Key& key)
{
    // The scales differ mostly in their high bits: mixed so that the low bits index the table.
    std::uint64_t h = key.m_ScaleXBits ^ (key.m_ScaleYBits * 0x9E3779B97F4A7C15ull) ^ key.m_Operation;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

CSymbolVariants::Slot& CSymbolVariants::Find(const Key& key)
{
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_Slots[i];
        if (!slot.m_bUsed || slot.m_Key == key)
            return slot;
    }
}

void CSymbolVariants::Rehash()
{
    std::vector<Slot> old;
    old.swap(m_Slots);
    std::size_t held = 0;
    for (const Slot& slot : old)
        held += slot.m_bUsed && !slot.m_List.expired();
    // At most half full after the next insertion.
    std::size_t size = 8;
    while (size < 2 * (held + 1))
        size *= 2;
    m_Slots.resize(size);
    m_Used = 0;
    for (Slot& slot : old) {
        if (!slot.m_bUsed || slot.m_List.expired())
            continue;
        Slot& place = Find(slot.m_Key);
        place = std::move(slot);
        ++m_Used;
    }
}

CSharedDispObjArray CSymbolVariants::Get(const CDispObjArray& source, BYTE operation, double sx, double sy)
{
    if (source.GetSize() != m_SourceSize || source.GetData() != m_pSourceData) {
        Clear();
        m_SourceSize = source.GetSize();
        m_pSourceData = source.GetData();
    }

    const Key key{operation, BitsOf(sx), BitsOf(sy)};
    if (!m_Slots.empty()) {
        Slot& known = Find(key);
        if (known.m_bUsed) {
            if (std::shared_ptr<const CSharedDispObjArray::List> held = known.m_List.lock())
                return CSharedDispObjArray(std::move(held));
            CSharedDispObjArray made = CSharedDispObjArray::MakeOriented(source, operation, InsertionPointBox, sx, sy);
            known.m_List = made.m_pList;
            return made;
        }
    }

    CSharedDispObjArray made = CSharedDispObjArray::MakeOriented(source, operation, InsertionPointBox, sx, sy);
    // Variants no one holds any more are dropped when the table would be more than half full.
    if (2 * (m_Used + 1) > m_Slots.size())
        Rehash();
    Slot& slot = Find(key);
    slot.m_Key = key;
    slot.m_List = made.m_pList;
    slot.m_bUsed = true;
    ++m_Used;
    return made;
}

void CSymbolVariants::Clear()
{
    m_Slots.clear();
    m_Slots.shrink_to_fit();
    m_Used = 0;
    m_SourceSize = 0;
    m_pSourceData = nullptr;
}

int CSymbolVariants::GetHeldCount() const
{
    int held = 0;
    for (const Slot& slot : m_Slots) {
        if (slot.m_bUsed && !slot.m_List.expired())
            ++held;
    }
    return held;
}
