#include "model/CSymbolVariants.h"

#include <algorithm>
#include <cstring>
#include <functional>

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

std::size_t CSymbolVariants::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<std::uint64_t>{}(key.m_ScaleXBits);
    hash = hash * 31 + std::hash<std::uint64_t>{}(key.m_ScaleYBits);
    return hash * 31 + key.m_Operation;
}

CSharedDispObjArray CSymbolVariants::Get(const CDispObjArray& source, BYTE operation, double sx, double sy)
{
    if (source.GetSize() != m_SourceSize || source.GetData() != m_pSourceData) {
        Clear();
        m_SourceSize = source.GetSize();
        m_pSourceData = source.GetData();
    }

    const Key key{operation, BitsOf(sx), BitsOf(sy)};
    std::weak_ptr<const CSharedDispObjArray::List>& known = m_Variants[key];
    if (std::shared_ptr<const CSharedDispObjArray::List> held = known.lock())
        return CSharedDispObjArray(std::move(held));

    CSharedDispObjArray made = CSharedDispObjArray::MakeOriented(source, operation, InsertionPointBox, sx, sy);
    known = made.m_pList;
    if (m_Variants.size() >= m_PruneAt)
        Prune();
    return made;
}

void CSymbolVariants::Clear()
{
    m_Variants.clear();
    m_PruneAt = 64;
    m_SourceSize = 0;
    m_pSourceData = nullptr;
}

int CSymbolVariants::GetHeldCount() const
{
    int held = 0;
    for (const auto& entry : m_Variants) {
        if (!entry.second.expired())
            ++held;
    }
    return held;
}

void CSymbolVariants::Prune()
{
    std::erase_if(m_Variants, [](const auto& entry) { return entry.second.expired(); });
    // Twice what is held: pruning costs a walk of the entries, spread over as many new ones.
    m_PruneAt = std::max<std::size_t>(64, 2 * m_Variants.size());
}
