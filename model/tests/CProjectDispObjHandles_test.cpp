// The grips of display objects, drawn through the schematic's drawing context.
#include "model/CProjectDispObj.h"

#include "model/CMyDC.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

// Two grips of different colours inside the display bounds (0.5, 0.25)-(2.5, 1.5) in.
class CGripObject : public CProjectDispObj {
public:
    CGripObject() : CProjectDispObj(nullptr) {}
    int GetHandleCount() const override { return 2; }
    void GetHandlePosition(CPointD& out, int grip) const override
    {
        out = grip == 1 ? CPointD(1.0, 1.0) : CPointD(2.0, 0.5);
    }
    COLORREF GetHandleColour(int grip) const override { return grip == 1 ? 0x0000FF : 0xFF0000; }
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Display; }
    CRectD m_Display{0.5, 0.25, 2.5, 1.5};
};

} // namespace

TEST(CProjectDispObjHandles, EachGripIsASquareInItsColour)
{
    CRecordingDC target; // 96 pixels per inch
    {
        CMyDC dc(&target, 1.0);
        CGripObject object;
        object.DrawHandles(dc);
    }
    const std::vector<CDCRecord> drawn = target.GetRecords(DCCall::Rectangle);
    ASSERT_EQ(drawn.size(), 2u);
    // Grip 1 at (1, 1) in = (96, 96) px: (96 - 3, 96 - 3) to (96 + 4, 96 + 4).
    EXPECT_EQ(drawn[0].m_Rect, CRect(93, 93, 100, 100));
    EXPECT_EQ(drawn[0].m_State.m_Pen.elpColor, 0x0000FFu);
    EXPECT_EQ(drawn[0].m_State.m_Pen.GetStyle(), PS_SOLID);
    EXPECT_LE(drawn[0].m_State.m_Pen.elpWidth, 1u);
    EXPECT_EQ(drawn[0].m_State.m_Brush.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(drawn[0].m_State.m_Brush.lbColor, 0x0000FFu);
    // Grip 2 at (2, 0.5) in = (192, 48) px.
    EXPECT_EQ(drawn[1].m_Rect, CRect(189, 45, 196, 52));
    EXPECT_EQ(drawn[1].m_State.m_Pen.elpColor, 0xFF0000u);
    EXPECT_EQ(drawn[1].m_State.m_Brush.lbColor, 0xFF0000u);

    // The pen and brush in force before (the state of the first call) are back afterwards:
    // a call made now sees them.
    const CDCState before = target.GetRecords().front().m_State;
    target.MoveTo(0, 0);
    const CDCState after = target.GetRecords().back().m_State;
    EXPECT_EQ(after.m_Pen.elpColor, before.m_Pen.elpColor);
    EXPECT_EQ(after.m_Pen.elpWidth, before.m_Pen.elpWidth);
    EXPECT_EQ(after.m_Brush.lbColor, before.m_Brush.lbColor);
    EXPECT_EQ(after.m_Brush.lbStyle, before.m_Brush.lbStyle);
    EXPECT_NE(before.m_Pen.elpColor, 0xFF0000u);
}

TEST(CProjectDispObjHandles, NothingWhenTheObjectIsOutOfSight)
{
    CRecordingDC target;
    target.IntersectClipRect(0, 0, 40, 40);
    target.ClearRecords();
    {
        CMyDC dc(&target, 1.0);
        CGripObject object;
        object.DrawHandles(dc);
    }
    EXPECT_TRUE(target.GetDrawingRecords().empty());

    // Bounds stored inverted cover the same area and are seen.
    CRecordingDC wide;
    {
        CMyDC dc(&wide, 1.0);
        CGripObject object;
        object.m_Display = CRectD(2.5, 1.5, 0.5, 0.25);
        object.DrawHandles(dc);
    }
    EXPECT_EQ(wide.GetRecords(DCCall::Rectangle).size(), 2u);

    // The base has no grips.
    CRecordingDC plain;
    {
        CMyDC dc(&plain, 1.0);
        CProjectDispObj object(nullptr);
        object.DrawHandles(dc);
    }
    EXPECT_TRUE(plain.GetDrawingRecords().empty());
}
