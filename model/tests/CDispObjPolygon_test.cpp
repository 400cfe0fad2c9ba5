#include "model/CDispObjPolygon.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjPolygon, RecordIsThePointListAlone)
{
    CPointDArray points;
    points.Add(CPointD(2.0, 2.0));
    points.Add(CPointD(3.0, 2.5));
    CDispObjPolygon polygon(CPointD(1.0, 2.0), points);
    polygon.m_BrushColourCode = 0;
    polygon.m_BrushColour = 0x0000FF00;
    CQuorvexFile out;
    const Bytes bytes = Store(polygon, out);
    Bytes expected;
    AppendBaseWithCodes(expected, 1, 0.01, 0);
    Bytes brush = {0x00, 0xFF, 0x00, 0x00};
    expected.insert(expected.end(), brush.begin(), brush.end());
    AppendDword(expected, 2);
    AppendPoint(expected, 1.0, 0.0); // (2, 2) - (1, 2)
    AppendPoint(expected, 2.0, 0.5); // (3, 2.5) - (1, 2)
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x145), 1);
    EXPECT_EQ(out.GetObjectVersion(0x146), 0);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjPolygon loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_ClassTag, 0x146);
    EXPECT_EQ(loaded.m_BrushColourCode, 0); // a polygon keeps its fill
    EXPECT_EQ(loaded.m_BrushColour, 0x0000FF00u);
    ASSERT_EQ(loaded.m_Points.GetSize(), 2);
    EXPECT_TRUE(SamePoint(loaded.m_Points[1], CPointD(2.0, 0.5)));
}

TEST(CDispObjPolygon, DrawsOnePolygonCallEvenWithoutPoints)
{
    CPointDArray points;
    points.Add(CPointD(0.0, 0.0));
    points.Add(CPointD(0.5, 0.0));
    points.Add(CPointD(0.25, 0.375));
    const CDispObjPolygon polygon(CPointD(0.0, 0.0), points);
    Canvas canvas;
    polygon.Draw(canvas.dc, CPointD(1.0, 2.0));
    // (1, 2), (1.5, 2), (1.25, 2.375) -> (100, 200), (150, 200), (125, 237.5 -> 238)
    auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::Polygon);
    EXPECT_EQ(records[0].m_Points, (std::vector<CPoint>{{100, 200}, {150, 200}, {125, 238}}));

    Canvas empty;
    const CDispObjPolygon none;
    none.Draw(empty.dc, CPointD(1.0, 2.0));
    records = empty.target.GetRecords(DCCall::Polygon);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].m_Points.empty());

    std::unique_ptr<CDispObj> copy(polygon.Clone());
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjPolygon));
    EXPECT_EQ(static_cast<CDispObjPolygon&>(*copy).m_Points.GetSize(), 3);
}
