#include "model/CDispObjPolyline.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjPolyline, StoresPointsRelativeToItsOrigin)
{
    // ((1, 1), [(1, 1), (3, 1)]) stores (0, 0) and (2, 0).
    CPointDArray points;
    points.Add(CPointD(1.0, 1.0));
    points.Add(CPointD(3.0, 1.0));
    CDispObjPolyline polyline(CPointD(1.0, 1.0), points);
    EXPECT_EQ(polyline.m_ClassTag, 0x147);
    EXPECT_EQ(polyline.m_BrushColourCode, 1);
    CQuorvexFile out;
    const Bytes bytes = Store(polyline, out);
    Bytes expected;
    AppendBaseWithCodes(expected, 1, 0.01, 1);
    AppendDword(expected, 2);
    AppendPoint(expected, 0.0, 0.0);
    AppendPoint(expected, 2.0, 0.0);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x147), 0);
}

TEST(CDispObjPolyline, ReadingSetsBrushCodeOne)
{
    Bytes bytes;
    AppendBaseWithCodes(bytes, 2, 0.03, 0);
    Append(bytes, {0x11, 0x22, 0x33, 0x00});
    AppendDword(bytes, 1);
    AppendPoint(bytes, 0.5, 0.5);
    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjPolyline loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_BrushColourCode, 1);
    EXPECT_EQ(loaded.m_BrushColour, 0x00332211u);
    EXPECT_EQ(loaded.m_PenColourCode, 2);
    ASSERT_EQ(loaded.m_Points.GetSize(), 1);
}

TEST(CDispObjPolyline, DrawsOnePolylineCall)
{
    CPointDArray points;
    points.Add(CPointD(0.0, 0.0));
    points.Add(CPointD(0.125, -0.5));
    points.Add(CPointD(1.0, 0.0));
    CDispObjPolyline polyline(CPointD(0.0, 0.0), points);
    polyline.Offset(CPointD(0.5, 0.5));
    Canvas canvas;
    polyline.Draw(canvas.dc, CPointD(-1.0, 1.0));
    // points + (0.5, 0.5) + (-1, 1): (-0.5, 1.5), (-0.375, 1), (0.5, 1.5)
    // -> (-50, 150), (-37.5 -> -38, 100), (50, 150)
    const auto records = canvas.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::Polyline);
    EXPECT_EQ(records[0].m_Points, (std::vector<CPoint>{{-50, 150}, {-38, 100}, {50, 150}}));

    std::unique_ptr<CDispObj> copy(polyline.Clone());
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjPolyline));
    EXPECT_EQ(copy->m_BrushColourCode, 1);
}
