#include "model/CDoubleSeasonsStringInfo.h"

#include "model/CProjectDispObj.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

namespace {

CProjectDispObj* Tagged(CProjectDispObj& object, const char* tag)
{
    object.SetUserTag(tag);
    return &object;
}

} // namespace

TEST(CDoubleSeasonsStringInfo, RowValues)
{
    CDoubleSeasonsStringInfo row(nullptr, "Coil", 1, 1200.0, 4.5);
    EXPECT_TRUE(row.HasNoValue(0));
    EXPECT_EQ(row.GetValue(0), -999999.0);
    EXPECT_EQ(row.GetSecondValue(0), 0.0);
    EXPECT_EQ(row.GetValue(1), 1200.0);
    EXPECT_EQ(row.GetSecondValue(1), 4.5);
    EXPECT_FALSE(row.IsEmpty());

    row.AddValue(1, 300.0);
    row.AddSecondValue(1, 0.5);
    EXPECT_EQ(row.GetValue(1), 1500.0);
    EXPECT_EQ(row.GetSecondValue(1), 5.0);
    row.SetValue(0, 0.0);
    row.SetSecondValue(0, 2.0);
    EXPECT_FALSE(row.HasNoValue(0));
    EXPECT_EQ(row.GetSecondValue(0), 2.0);

    // Empty when each season is 0 or has no value.
    EXPECT_TRUE(CDoubleSeasonsStringInfo(nullptr, "", 0, 0.0, 7.0).IsEmpty());
    EXPECT_FALSE(CDoubleSeasonsStringInfo(nullptr, "", 0, -1.0, 0.0).IsEmpty());

    EXPECT_THROW(row.GetValue(2), CInvalidArgException);
    EXPECT_THROW(row.SetValue(-1, 1.0), CInvalidArgException);
    EXPECT_THROW(CDoubleSeasonsStringInfo(nullptr, "", 2, 1.0, 1.0), CInvalidArgException);
}

TEST(CDoubleSeasonsStringInfo, MergeDuplicates)
{
    CProjectDispObj a(nullptr);
    CProjectDispObj b(nullptr);
    CDoubleSeasonsStringInfoArray rows;
    // Row 0: heating 5 (flow 1), cooling none.
    rows.Add(new CDoubleSeasonsStringInfo(&a, "Coil", 0, 5.0, 1.0));
    // Another object with the same text: kept apart.
    rows.Add(new CDoubleSeasonsStringInfo(&b, "Coil", 0, 100.0, 10.0));
    // Same object, other text: kept apart.
    rows.Add(new CDoubleSeasonsStringInfo(&a, "coil", 0, 200.0, 20.0));
    // Same row: heating 3 (flow 2) and cooling 2 (flow 0.5).
    CDoubleSeasonsStringInfo* same = new CDoubleSeasonsStringInfo(&a, "Coil", 0, 3.0, 2.0);
    same->SetValue(1, 2.0);
    same->SetSecondValue(1, 0.5);
    rows.Add(same);
    // Same row again, cooling only: 4 (flow 1).
    rows.Add(new CDoubleSeasonsStringInfo(&a, "Coil", 1, 4.0, 1.0));

    rows.MergeDuplicates();
    ASSERT_EQ(rows.GetSize(), 3);
    // Heating: 5 + 3 = 8, flows 1 + 2 = 3. Cooling: the later rows are folded last first:
    // none takes 4 (flow 1), then 4 + 2 = 6, flows 1 + 0.5 = 1.5.
    EXPECT_EQ(rows[0]->GetValue(0), 8.0);
    EXPECT_EQ(rows[0]->GetSecondValue(0), 3.0);
    EXPECT_EQ(rows[0]->GetValue(1), 6.0);
    EXPECT_EQ(rows[0]->GetSecondValue(1), 1.5);
    EXPECT_EQ(rows[1]->m_pObject, &b);
    EXPECT_EQ(rows[2]->m_Text, "coil");
}

TEST(CDoubleSeasonsStringInfo, SortByObjectNameComparesTagsAsText)
{
    CProjectDispObj p2(nullptr), p10(nullptr), p1(nullptr), lower(nullptr);
    CDoubleSeasonsStringInfoArray rows;
    rows.Add(new CDoubleSeasonsStringInfo(Tagged(p2, "P-2"), "A", 0, 1.0, 0.0));
    rows.Add(new CDoubleSeasonsStringInfo(Tagged(p10, "P-10"), "B", 0, 2.0, 0.0));
    rows.Add(new CDoubleSeasonsStringInfo(Tagged(p1, "P-1"), "C", 0, 3.0, 0.0));
    rows.Add(new CDoubleSeasonsStringInfo(Tagged(lower, "p-1"), "D", 0, 4.0, 0.0));
    rows.Add(new CDoubleSeasonsStringInfo(nullptr, "E", 0, 5.0, 0.0)); // no object: an empty tag

    rows.SortByObjectName();
    // Text order without case: "" < "P-1" = "p-1" < "P-10" < "P-2"; the equal pair keeps its order.
    const char* order[] = {"E", "C", "D", "B", "A"};
    ASSERT_EQ(rows.GetSize(), 5);
    for (INT_PTR i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->m_Text, order[i]);
    }
}
