#include "model/project/RequestNames.h"

#include <algorithm>

namespace {

#define VT_REQUEST_ROW(name, kind, quantity, by, meaning) {kind, #name, meaning, quantity, RequestAnsweredBy::by},
constexpr RequestName Names[] = {VT_REQUEST_KINDS(VT_REQUEST_ROW)};
#undef VT_REQUEST_ROW

constexpr bool Ascending()
{
    for (std::size_t i = 1; i < std::size(Names); ++i) {
        if (Names[i - 1].m_Kind >= Names[i].m_Kind)
            return false;
    }
    return true;
}
static_assert(Ascending(), "request names ascend by kind, each kind once");

} // namespace

std::span<const RequestName> GetRequestNames()
{
    return Names;
}

const RequestName* FindRequestName(int kind)
{
    const auto* it = std::lower_bound(std::begin(Names), std::end(Names), kind,
                                      [](const RequestName& row, int k) { return row.m_Kind < k; });
    return it != std::end(Names) && it->m_Kind == kind ? it : nullptr;
}
