#include "model/CListSortOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> OrderOf(CListSortOrder& state, int kind)
{
    state.BuildColumnOrder(kind);
    return std::vector<int>(state.order, state.order + state.columnCount);
}

} // namespace

TEST(CListSortOrder, BuildsTheComparisonOrderOfEachKind)
{
    const struct {
        const char* name;
        int columns;
        int sortColumn;
        int kind;
        std::vector<int> order;
    } cases[] = {
        // Kind 2: identification (0) and description (1) decide last, in that order.
        {"kind 2, clicked the value column", 3, 2, 2, {2, 0, 1}},
        {"kind 2, clicked column 0", 3, 0, 2, {0, 1, 2}},
        {"kind 2, clicked column 1", 3, 1, 2, {1, 0, 2}},
        {"kind 2, a middle value column of five", 5, 3, 2, {3, 2, 4, 0, 1}},
        {"kind 2, one column", 1, 0, 2, {0}},
        // Kind 3: the last column decides last.
        {"kind 3, clicked the last column", 4, 3, 3, {3, 0, 1, 2}},
        {"kind 3, clicked column 1", 4, 1, 3, {1, 0, 2, 3}},
        // Kind 1: column 0 decides last.
        {"kind 1, clicked column 2", 4, 2, 1, {2, 1, 3, 0}},
        {"kind 1, clicked column 0", 4, 0, 1, {0, 1, 2, 3}},
        {"kind 1, one column", 1, 0, 1, {0}},
        // Any other kind: the rest in ascending order.
        {"kind 0", 4, 2, 0, {2, 0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CListSortOrder state(c.columns, c.sortColumn);
        EXPECT_EQ(OrderOf(state, c.kind), c.order);
    }
}

TEST(CListSortOrder, ColumnCountAndSortColumn)
{
    CListSortOrder state;
    state.Set(3, 2);
    EXPECT_EQ(state.columnCount, 3);
    EXPECT_EQ(state.sortColumn, 2);

    // Fewer columns than the sort column: the list falls back to its first column.
    state.SetColumnCount(2);
    EXPECT_EQ(state.sortColumn, 0);
    state.SetSortColumn(1);
    state.SetColumnCount(3);
    EXPECT_EQ(state.sortColumn, 1);

    // The constructor clears the value map; Set leaves it as it is; ClearValueMap clears it.
    CListSortOrder summary(4, 0);
    for (int entry : summary.valueMap)
        EXPECT_EQ(entry, 0);
    summary.valueMap[2] = 7;
    summary.valueMap[19] = 3;
    summary.Set(4, 1);
    EXPECT_EQ(summary.valueMap[2], 7);
    summary.ClearValueMap();
    EXPECT_EQ(summary.valueMap[2], 0);
    EXPECT_EQ(summary.valueMap[19], 0);
}

// A column count beyond the 20 the tables hold, or a sort column outside the list, must not make
// the order run past its table or name a column twice.
TEST(CListSortOrder, OutOfRangeColumnsStayInsideTheTables)
{
    CListSortOrder wide(25, 1);
    EXPECT_EQ(wide.columnCount, CListSortOrder::MaxColumns);
    const std::vector<int> order = OrderOf(wide, 2);
    ASSERT_EQ(order.size(), 20u);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 0);
    EXPECT_EQ(order[19], 19);

    CListSortOrder negative(-3, 0);
    EXPECT_EQ(negative.columnCount, 0);
    negative.BuildColumnOrder(2); // nothing to order

    // A header click on a column the list no longer has sorts by column 0.
    CListSortOrder stale(3, 0);
    stale.SetSortColumn(5);
    EXPECT_EQ(OrderOf(stale, 2), (std::vector<int>{0, 1, 2}));
    stale.SetSortColumn(-1);
    EXPECT_EQ(OrderOf(stale, 3), (std::vector<int>{0, 1, 2}));
}
