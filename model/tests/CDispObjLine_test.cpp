#include "model/CDispObjLine.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

namespace {

// Every field different from its default and from the others.
CDispObjLine SampleLine()
{
    CDispObjLine line(CPointD(1.25, -2.5), CPointD(3.75, 4.5));
    line.m_PenColourCode = 0;
    line.m_PenColour = 0x00102030;
    line.m_LineWidth = 0.025;
    line.m_BrushColourCode = 0;
    line.m_BrushColour = 0x00405060;
    return line;
}

} // namespace

TEST(CDispObjLine, CurrentRecordRoundTrips)
{
    CDispObjLine line = SampleLine();
    CQuorvexFile out;
    const Bytes bytes = Store(line, out);
    Bytes expected = {0x00, 0x30, 0x20, 0x10, 0x00};
    AppendDouble(expected, 0.025);
    Append(expected, {0x00, 0x60, 0x50, 0x40, 0x00});
    AppendPoint(expected, 1.25, -2.5);
    AppendPoint(expected, 3.75, 4.5);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x141), 1);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjLine loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_ClassTag, 0x141);
    EXPECT_EQ(loaded.m_PenColourCode, 0);
    EXPECT_EQ(loaded.m_PenColour, 0x00102030u);
    EXPECT_DOUBLE_EQ(loaded.m_LineWidth, 0.025);
    EXPECT_EQ(loaded.m_BrushColour, 0x00405060u);
    // A line has nothing to fill: after reading its brush code is 1 whatever was stored.
    EXPECT_EQ(loaded.m_BrushColourCode, 1);
    EXPECT_DOUBLE_EQ(loaded.m_Start.x, 1.25);
    EXPECT_DOUBLE_EQ(loaded.m_Start.y, -2.5);
    EXPECT_DOUBLE_EQ(loaded.m_End.x, 3.75);
    EXPECT_DOUBLE_EQ(loaded.m_End.y, 4.5);
}

TEST(CDispObjLine, Version0StoredHundredths)
{
    // Base version 0: pen colour, width byte, brush colour; line version 0: four integers.
    Bytes bytes = {0xFF, 0x00, 0x00, 0x00, 3, 0x00, 0x00, 0xFF, 0x00};
    AppendInt(bytes, 100);
    AppendInt(bytes, 200);
    AppendInt(bytes, 300);
    AppendInt(bytes, -200);
    CQuorvexFile in;
    FillTable(in, {{0x140, 0}, {0x141, 0}});
    CDispObjLine loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    // (100, 200) -> (1, 2); (300, -200) -> (3, -2)
    EXPECT_DOUBLE_EQ(loaded.m_Start.x, 1.0);
    EXPECT_DOUBLE_EQ(loaded.m_Start.y, 2.0);
    EXPECT_DOUBLE_EQ(loaded.m_End.x, 3.0);
    EXPECT_DOUBLE_EQ(loaded.m_End.y, -2.0);
    EXPECT_DOUBLE_EQ(loaded.m_LineWidth, 0.03);
    // The pen colour is read but code 1 stays, so the line draws in the code's colour.
    EXPECT_EQ(loaded.m_PenColourCode, 1);
    EXPECT_EQ(loaded.m_PenColour, 0x0000FFu);
    EXPECT_EQ(loaded.m_BrushColour, 0xFF0000u);
}

TEST(CDispObjLine, BoundsScaleOrientAndOffset)
{
    CDispObjLine line(CPointD(3.0, 4.0), CPointD(1.0, 2.0));
    CRectD bounds;
    line.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(1.0, 2.0, 3.0, 4.0))); // normalised

    // Scale (2, 3) of (1, 1)-(2, 2), width 0.01: (2, 3)-(4, 6), width 0.02.
    CDispObjLine scaled(CPointD(1.0, 1.0), CPointD(2.0, 2.0));
    scaled.Scale(2.0, 3.0);
    EXPECT_DOUBLE_EQ(scaled.m_Start.x, 2.0);
    EXPECT_DOUBLE_EQ(scaled.m_Start.y, 3.0);
    EXPECT_DOUBLE_EQ(scaled.m_End.x, 4.0);
    EXPECT_DOUBLE_EQ(scaled.m_End.y, 6.0);
    EXPECT_DOUBLE_EQ(scaled.m_LineWidth, 0.02);

    // Quarter turn in (0, 0, 10, 5): (x, y) -> (y, 10 - x): (3, 2) -> (2, 7), (1, 1) -> (1, 9).
    CDispObjLine turned(CPointD(3.0, 2.0), CPointD(1.0, 1.0));
    turned.Orient(1, CRectD(0.0, 0.0, 10.0, 5.0));
    EXPECT_DOUBLE_EQ(turned.m_Start.x, 2.0);
    EXPECT_DOUBLE_EQ(turned.m_Start.y, 7.0);
    EXPECT_DOUBLE_EQ(turned.m_End.x, 1.0);
    EXPECT_DOUBLE_EQ(turned.m_End.y, 9.0);
    // Codes 0 and above 7 change nothing.
    turned.Orient(0, CRectD(0.0, 0.0, 10.0, 5.0));
    turned.Orient(8, CRectD(0.0, 0.0, 10.0, 5.0));
    EXPECT_DOUBLE_EQ(turned.m_Start.x, 2.0);
    EXPECT_DOUBLE_EQ(turned.m_End.y, 9.0);

    turned.Offset(CPointD(-1.0, 0.5));
    EXPECT_DOUBLE_EQ(turned.m_Start.x, 1.0);
    EXPECT_DOUBLE_EQ(turned.m_Start.y, 7.5);
    EXPECT_DOUBLE_EQ(turned.m_End.x, 0.0);
    EXPECT_DOUBLE_EQ(turned.m_End.y, 9.5);
}

TEST(CDispObjLine, DrawsFromStartToEndAtTheOrigin)
{
    Canvas canvas;
    const CDispObjLine line(CPointD(0.25, -0.5), CPointD(1.0, 0.125));
    line.Draw(canvas.dc, CPointD(2.0, 3.0));
    // 100 pixels per inch: (2.25, 2.5) -> (225, 250); (3.0, 3.125) -> (300, 312.5 -> 313)
    const auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::LineTo);
    EXPECT_EQ(records[0].m_State.m_Position, CPoint(225, 250));
    EXPECT_EQ(records[0].m_Points[0], CPoint(300, 313));
}

TEST(CDispObjLine, CloneCopiesEveryField)
{
    const CDispObjLine line = SampleLine();
    std::unique_ptr<CDispObj> copy(line.Clone());
    auto* clone = dynamic_cast<CDispObjLine*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_ClassTag, 0x141);
    EXPECT_EQ(clone->m_PenColourCode, 0);
    EXPECT_EQ(clone->m_PenColour, 0x00102030u);
    EXPECT_DOUBLE_EQ(clone->m_LineWidth, 0.025);
    EXPECT_EQ(clone->m_BrushColourCode, 0);
    EXPECT_EQ(clone->m_BrushColour, 0x00405060u);
    EXPECT_DOUBLE_EQ(clone->m_Start.x, 1.25);
    EXPECT_DOUBLE_EQ(clone->m_End.y, 4.5);
    EXPECT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CDispObj)));
}
