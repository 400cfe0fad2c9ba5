#include "model/PathRepeats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A path record reduced to what the repeat rule reads: its node sequence and whether it starts at
// an inlet; `id` names it in the expectations.
struct RepeatTestPath {
    int id = 0;
    std::vector<int> nodes;
    bool inlet = false;
    bool StartsAtInlet() const { return inlet; }
};

struct RepeatTestPaths {
    std::vector<std::unique_ptr<RepeatTestPath>> items;
    INT_PTR GetSize() const { return static_cast<INT_PTR>(items.size()); }
    RepeatTestPath* operator[](INT_PTR i) const { return items[static_cast<std::size_t>(i)].get(); }
    void DeleteAt(INT_PTR i) { items.erase(items.begin() + i); }
};

} // namespace

TEST(PathRepeats, DropsRepeatsByTheirRules)
{
    struct Case {
        const char* name;
        std::vector<RepeatTestPath> paths;
        std::vector<int> kept; // ids, in order
    };
    const Case cases[] = {
        {"distinct paths stay", {{1, {1, 2, 3}}, {2, {1, 4, 5}}}, {1, 2}},
        {"equal: the later goes", {{1, {1, 2, 3}}, {2, {1, 2, 3}}}, {1}},
        // Reversed: the later one starts at an inlet, so it goes.
        {"reversed, later at an inlet", {{1, {1, 2, 3}}, {2, {3, 2, 1}, true}}, {1}},
        // Reversed: the later one does not start at an inlet, so the earlier goes.
        {"reversed, later not at an inlet", {{1, {1, 2, 3}, true}, {2, {3, 2, 1}}}, {2}},
        {"later begins the earlier: the later goes", {{1, {1, 2, 3}}, {2, {1, 2}}}, {1}},
        {"earlier begins the later: the earlier goes", {{1, {1, 2}}, {2, {1, 2, 3}}}, {2}},
        // A shared tail is no repeat: only a leading part counts.
        {"shared tail stays", {{1, {1, 2, 3}}, {2, {2, 3}}}, {1, 2}},
        // From the end: 2 begins 3 and goes first; then 3 equals 1 and goes.
        {"chain of repeats", {{1, {1, 2, 3}}, {2, {1, 2}}, {3, {1, 2, 3}}}, {1}},
        {"single path", {{1, {1}}}, {1}},
        {"no paths", {}, {}},
    };
    for (const Case& c : cases) {
        RepeatTestPaths paths;
        for (const RepeatTestPath& p : c.paths)
            paths.items.push_back(std::make_unique<RepeatTestPath>(p));
        RemoveRepeatedPaths(paths, [](const RepeatTestPath& p) -> const std::vector<int>& { return p.nodes; });
        std::vector<int> kept;
        for (const auto& p : paths.items)
            kept.push_back(p->id);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}
