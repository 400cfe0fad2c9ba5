#include "model/CDispObjRoundRect.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjRoundRect, CurrentRecordRoundTrips)
{
    CDispObjRoundRect rect(CRectD(1.0, 2.0, 3.0, 4.0), CPointD(0.3, 0.15));
    rect.m_PenColourCode = 2;
    rect.m_LineWidth = 0.02;
    rect.m_BrushColourCode = 56;
    CQuorvexFile out;
    const Bytes bytes = Store(rect, out);
    // The rectangle's record, then the corner.
    Bytes expected;
    AppendBaseWithCodes(expected, 2, 0.02, 56);
    AppendPoint(expected, 1.0, 2.0);
    AppendPoint(expected, 3.0, 4.0);
    AppendPoint(expected, 0.3, 0.15);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x142), 1);
    EXPECT_EQ(out.GetObjectVersion(0x143), 1);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjRoundRect loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_ClassTag, 0x143);
    EXPECT_EQ(loaded.m_PenColourCode, 2);
    EXPECT_EQ(loaded.m_BrushColourCode, 56);
    EXPECT_TRUE(SameRect(loaded.m_Rect, CRectD(1.0, 2.0, 3.0, 4.0)));
    EXPECT_TRUE(SamePoint(loaded.m_Corner, CPointD(0.3, 0.15)));
}

TEST(CDispObjRoundRect, Version0CornerInHundredths)
{
    Bytes bytes;
    AppendBaseWithCodes(bytes, 1, 0.01, 0);
    Append(bytes, {0xFF, 0xFF, 0xFF, 0x00}); // brush colour for code 0
    AppendPoint(bytes, 0.0, 0.0);
    AppendPoint(bytes, 2.0, 1.0);
    AppendInt(bytes, 20);
    AppendInt(bytes, 10);
    CQuorvexFile in;
    FillTable(in, {{0x140, 2}, {0x142, 1}, {0x143, 0}});
    CDispObjRoundRect loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_TRUE(SamePoint(loaded.m_Corner, CPointD(0.2, 0.1))); // (20, 10) / 100
}

TEST(CDispObjRoundRect, CornerScalesButDoesNotTurn)
{
    CDispObjRoundRect rect(CRectD(1.0, 1.0, 3.0, 2.0), CPointD(0.2, 0.1));
    rect.Orient(1, CRectD(0.0, 0.0, 10.0, 5.0));
    EXPECT_TRUE(SameRect(rect.m_Rect, CRectD(1.0, 7.0, 2.0, 9.0)));
    EXPECT_TRUE(SamePoint(rect.m_Corner, CPointD(0.2, 0.1)));

    rect.Scale(2.0, 3.0);
    EXPECT_TRUE(SameRect(rect.m_Rect, CRectD(2.0, 21.0, 4.0, 27.0)));
    EXPECT_TRUE(SamePoint(rect.m_Corner, CPointD(0.4, 0.3)));
    EXPECT_DOUBLE_EQ(rect.m_LineWidth, 0.02);
}

TEST(CDispObjRoundRect, DrawsWithTheCornerScaledButNotMoved)
{
    Canvas canvas;
    const CDispObjRoundRect rect(CRectD(0.0, 0.0, 1.0, 0.5), CPointD(0.2, 0.1));
    rect.Draw(canvas.dc, CPointD(3.0, 4.0));
    // Rectangle (3, 4, 4, 4.5) -> (300, 400, 400, 450); corner (0.2, 0.1) -> (20, 10).
    const auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::RoundRect);
    EXPECT_EQ(records[0].m_Rect, CRect(300, 400, 400, 450));
    EXPECT_EQ(records[0].m_Points[0], CPoint(20, 10));
}

TEST(CDispObjRoundRect, CloneKeepsTheCorner)
{
    const CDispObjRoundRect rect(CRectD(1, 2, 3, 4), CPointD(0.5, 0.25));
    std::unique_ptr<CDispObj> copy(rect.Clone());
    ASSERT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjRoundRect));
    EXPECT_TRUE(SamePoint(static_cast<CDispObjRoundRect&>(*copy).m_Corner, CPointD(0.5, 0.25)));
    EXPECT_EQ(copy->m_ClassTag, 0x143);
}
