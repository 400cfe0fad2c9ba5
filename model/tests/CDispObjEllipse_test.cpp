#include "model/CDispObjEllipse.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjEllipse, RecordIsTheRectangleAlone)
{
    CDispObjEllipse ellipse(CRectD(-1.0, -0.5, 1.0, 0.5));
    ellipse.m_PenColourCode = 57;
    ellipse.m_BrushColourCode = 58;
    ellipse.m_LineWidth = 0.015;
    CQuorvexFile out;
    const Bytes bytes = Store(ellipse, out);
    Bytes expected;
    AppendBaseWithCodes(expected, 57, 0.015, 58);
    AppendPoint(expected, -1.0, -0.5);
    AppendPoint(expected, 1.0, 0.5);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x144), 0);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjEllipse loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_ClassTag, 0x144);
    EXPECT_EQ(loaded.m_PenColourCode, 57);
    EXPECT_EQ(loaded.m_BrushColourCode, 58);
    EXPECT_DOUBLE_EQ(loaded.m_LineWidth, 0.015);
    EXPECT_TRUE(SameRect(loaded.m_Rect, CRectD(-1.0, -0.5, 1.0, 0.5)));
}

TEST(CDispObjEllipse, DrawsTheInscribedEllipse)
{
    Canvas canvas;
    CDispObjEllipse ellipse(CRectD(0.0, 0.0, 0.5, 0.25));
    ellipse.Orient(2, CRectD(0.0, 0.0, 0.5, 0.5)); // half turn: (0, 0.25, 0.5, 0.5)
    ellipse.Draw(canvas.dc, CPointD(1.0, 1.0));
    // (1, 1.25, 1.5, 1.5) -> (100, 125, 150, 150)
    const auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::Ellipse);
    EXPECT_EQ(records[0].m_Rect, CRect(100, 125, 150, 150));

    std::unique_ptr<CDispObj> copy(ellipse.Clone());
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjEllipse));
}
