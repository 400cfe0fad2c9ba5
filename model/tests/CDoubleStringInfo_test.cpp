#include "model/CDoubleStringInfo.h"

#include "model/CProjectDispObj.h"

#include <gtest/gtest.h>

namespace {

// A display object that answers a fixed tag.
class TaggedObject : public CProjectDispObj {
public:
    explicit TaggedObject(const char* tag) : CProjectDispObj(nullptr), m_TagText(tag) {}
    void GetTag(CString& out, int) const override { out = m_TagText; }
    CString m_TagText;
};

} // namespace

TEST(CDoubleStringInfo, RowsSortByTagWithoutRegardToCaseAndKeepTiesInOrder)
{
    TaggedObject p2("P-2");
    TaggedObject gf("gf-1");
    TaggedObject p1("p-1");
    CDoubleStringInfoArray rows;
    rows.Add(new CDoubleStringInfo(&p2, "Pump", 1.0));
    rows.Add(new CDoubleStringInfo(&gf, "Glycol Feed System", 2.0));
    rows.Add(new CDoubleStringInfo(&p1, "Pipe", 3.0));
    rows.Add(new CDoubleStringInfo(&gf, "Glycol Feed System", 4.0));
    SortDoubleStringInfoByTag(rows);
    ASSERT_EQ(rows.GetSize(), 4);
    // "gf-1" < "p-1" < "P-2"; the two rows of gf-1 keep their order.
    EXPECT_EQ(rows[0]->m_Value, 2.0);
    EXPECT_EQ(rows[1]->m_Value, 4.0);
    EXPECT_EQ(rows[2]->m_Value, 3.0);
    EXPECT_EQ(rows[3]->m_Value, 1.0);
    EXPECT_EQ(rows[3]->GetText(), "Pump");

    rows.DeleteAll();
    EXPECT_EQ(rows.GetSize(), 0);
    SortDoubleStringInfoByTag(rows);                   // an empty list: nothing happens
    rows.Add(new CDoubleStringInfo(&p1, "Pipe", 0.0)); // reusable; the destructor frees it
    EXPECT_EQ(rows.GetSize(), 1);
}
