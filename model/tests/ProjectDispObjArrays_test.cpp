#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"
#include "model/tests/GeometryTestKit.h"

#include <gtest/gtest.h>

namespace {

// An object with given bounds and display bounds.
class CBoxObject : public CProjectDispObj {
public:
    CBoxObject(const char* tag, const CRectD& bounds, const CRectD& display)
        : CProjectDispObj(nullptr), m_Box(bounds), m_Display(display)
    {
        SetUserTag(tag);
    }
    void GetBounds(CRectD& out) const override { out = m_Box; }
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override
    {
        out = m_Display;
        if (!withoutAnnotations)
            out.bottom += 1.0; // an annotation below the object
    }
    CRectD m_Box;
    CRectD m_Display;
};

} // namespace

TEST(ProjectDispObjArrays, Bounds)
{
    CProjectDispObjArray array;
    CRectD r(1.0, 2.0, 3.0, 4.0);
    array.GetBounds(r);
    ExpectRect(r, 0.0, 0.0, 0.0, 0.0);
    r = CRectD(1.0, 2.0, 3.0, 4.0);
    array.GetDisplayBounds(r);
    ExpectRect(r, 0.0, 0.0, 0.0, 0.0);

    // Stored inverted: the bounds come back normalised.
    CBoxObject inverted("A", CRectD(5.0, 6.0, 2.0, 1.0), CRectD(1.9, 0.9, 5.1, 6.1));
    array.Add(&inverted);
    array.GetBounds(r);
    ExpectRect(r, 2.0, 1.0, 5.0, 6.0);

    // Union with (4, -3)-(8, 2): left 2, top -3, right 8, bottom 6.
    CBoxObject second("B", CRectD(4.0, -3.0, 8.0, 2.0), CRectD(3.5, -3.5, 8.5, 2.5));
    array.Add(&second);
    array.GetBounds(r);
    ExpectRect(r, 2.0, -3.0, 8.0, 6.0);
    // Display bounds with annotations (bottom + 1 each): (1.9, -3.5)-(8.5, 7.1).
    array.GetDisplayBounds(r);
    ExpectRect(r, 1.9, -3.5, 8.5, 7.1);

    // The other arrays of display objects answer the same.
    CEquipmentArray equipment;
    static_cast<CObArray&>(equipment).Add(&second);
    equipment.GetBounds(r);
    ExpectRect(r, 4.0, -3.0, 8.0, 2.0);
}

TEST(ProjectDispObjArrays, SortByTagAndTagList)
{
    const CRectD none(0.0, 0.0, 0.0, 0.0);
    CBoxObject p2("P-2", none, none), p10("P-10", none, none), p1("P-1", none, none), b3("b-3", none, none);
    CProjectDispObjArray array;
    array.Add(&p2);
    array.Add(&p10);
    array.Add(&p1);
    array.Add(&b3);

    CString list;
    array.GetTagList(list);
    EXPECT_EQ(list, "P-2, P-10, P-1, b-3");

    // Natural order: letters without case, digit runs by value.
    array.SortByTag();
    array.GetTagList(list);
    EXPECT_EQ(list, "b-3, P-1, P-2, P-10");

    // An object whose tag is empty (no units) is left out of the list.
    CProjectDispObj blank(nullptr);
    blank.SetUserTag("x");
    blank.m_Tag = "";
    array.Add(&blank);
    array.GetTagList(list);
    EXPECT_EQ(list, "b-3, P-1, P-2, P-10");
}
