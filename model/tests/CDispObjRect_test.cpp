#include "model/CDispObjRect.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjRect, CurrentRecordRoundTrips)
{
    CDispObjRect rect(CRectD(0.5, -1.5, 2.25, 3.125));
    rect.m_PenColourCode = 23;
    rect.m_LineWidth = 0.04;
    rect.m_BrushColourCode = 0;
    rect.m_BrushColour = 0x00C0FFEE;
    CQuorvexFile out;
    const Bytes bytes = Store(rect, out);
    Bytes expected;
    Append(expected, {23});
    AppendDouble(expected, 0.04);
    Append(expected, {0x00, 0xEE, 0xFF, 0xC0, 0x00});
    AppendDouble(expected, 0.5); // left, top, right, bottom
    AppendDouble(expected, -1.5);
    AppendDouble(expected, 2.25);
    AppendDouble(expected, 3.125);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x142), 1);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjRect loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_PenColourCode, 23);
    EXPECT_DOUBLE_EQ(loaded.m_LineWidth, 0.04);
    EXPECT_EQ(loaded.m_BrushColourCode, 0);
    EXPECT_EQ(loaded.m_BrushColour, 0x00C0FFEEu);
    EXPECT_TRUE(SameRect(loaded.m_Rect, CRectD(0.5, -1.5, 2.25, 3.125)));
}

TEST(CDispObjRect, Version0StoredHundredths)
{
    Bytes bytes;
    AppendBaseWithCodes(bytes, 1, 0.01, 2);
    AppendInt(bytes, -50); // left, top, right, bottom
    AppendInt(bytes, 25);
    AppendInt(bytes, 250);
    AppendInt(bytes, 100);
    CQuorvexFile in;
    FillTable(in, {{0x140, 2}, {0x142, 0}});
    CDispObjRect loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_TRUE(SameRect(loaded.m_Rect, CRectD(-0.5, 0.25, 2.5, 1.0)));
}

TEST(CDispObjRect, BoundsScaleOrientAndOffset)
{
    CDispObjRect reversed(CRectD(3.0, 4.0, 1.0, 2.0));
    CRectD bounds;
    reversed.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(1.0, 2.0, 3.0, 4.0)));

    CDispObjRect scaled(CRectD(1.0, 2.0, 3.0, 4.0));
    scaled.Scale(2.0, 0.5); // x by 2, y by 0.5
    EXPECT_TRUE(SameRect(scaled.m_Rect, CRectD(2.0, 1.0, 6.0, 2.0)));

    struct Case {
        BYTE operation;
        CRectD expected;
    };
    // Box (0, 0, 10, 5), rectangle (1, 1, 3, 2):
    const Case cases[] = {
        {0, CRectD(1, 1, 3, 2)},
        {1, CRectD(1, 7, 2, 9)}, // (x, y) -> (y, 10 - x): (1, 9) and (2, 7), normalised
        {2, CRectD(7, 3, 9, 4)}, // (10 - x, 5 - y): (9, 4), (7, 3)
        {3, CRectD(3, 1, 4, 3)}, // (5 - y, x): (4, 1), (3, 3)
        {4, CRectD(7, 1, 9, 2)}, // (10 - x, y): (9, 1), (7, 2)
        {5, CRectD(1, 1, 2, 3)}, // (y, x)
        {6, CRectD(1, 3, 3, 4)}, // (x, 5 - y): (1, 4), (3, 3)
        {7, CRectD(3, 7, 4, 9)}, // (5 - y, 10 - x): (4, 9), (3, 7)
        {8, CRectD(1, 1, 3, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        CDispObjRect rect(CRectD(1.0, 1.0, 3.0, 2.0));
        rect.Orient(c.operation, CRectD(0.0, 0.0, 10.0, 5.0));
        EXPECT_TRUE(SameRect(rect.m_Rect, c.expected));
    }

    CDispObjRect moved(CRectD(1.0, 1.0, 3.0, 2.0));
    moved.Offset(CPointD(-1.0, 2.5));
    EXPECT_TRUE(SameRect(moved.m_Rect, CRectD(0.0, 3.5, 2.0, 4.5)));
}

TEST(CDispObjRect, DrawsTheRectangleAtTheOrigin)
{
    Canvas canvas;
    const CDispObjRect rect(CRectD(0.5, 0.25, 1.5, 0.875));
    rect.Draw(canvas.dc, CPointD(1.0, -1.0));
    // (1.5, -0.75, 2.5, -0.125) x 100 = (150, -75, 250, -12.5 -> -13: halves away from zero)
    const auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::Rectangle);
    EXPECT_EQ(records[0].m_Rect, CRect(150, -75, 250, -13));
}

TEST(CDispObjRect, CloneIsARectangleOfItsOwn)
{
    CDispObjRect rect(CRectD(1, 2, 3, 4));
    rect.m_PenColourCode = 5;
    std::unique_ptr<CDispObj> copy(rect.Clone());
    ASSERT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjRect));
    auto& clone = static_cast<CDispObjRect&>(*copy);
    EXPECT_EQ(clone.m_PenColourCode, 5);
    EXPECT_TRUE(SameRect(clone.m_Rect, CRectD(1, 2, 3, 4)));
    clone.Offset(CPointD(1, 1));
    EXPECT_TRUE(SameRect(rect.m_Rect, CRectD(1, 2, 3, 4)));
}
