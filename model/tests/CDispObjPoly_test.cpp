#include "model/CDispObjPoly.h"

#include "model/tests/GeometryTestKit.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObjPoly, PointsAreKeptRelativeToTheOrigin)
{
    // (1, 1), (3, 1), (2, 4) less the origin (1, 1): (0, 0), (2, 0), (1, 3)
    const CDispObjPoly poly(CPointD(1.0, 1.0), Points({{1.0, 1.0}, {3.0, 1.0}, {2.0, 4.0}}));
    EXPECT_EQ(poly.m_ClassTag, 0x145);
    ASSERT_EQ(poly.m_Points.GetSize(), 3);
    EXPECT_TRUE(SamePoint(poly.m_Points[0], CPointD(0.0, 0.0)));
    EXPECT_TRUE(SamePoint(poly.m_Points[1], CPointD(2.0, 0.0)));
    EXPECT_TRUE(SamePoint(poly.m_Points[2], CPointD(1.0, 3.0)));
}

TEST(CDispObjPoly, CurrentRecordRoundTrips)
{
    CDispObjPoly poly(CPointD(0.0, 0.0), Points({{0.5, -0.25}, {1.75, 2.0}}));
    poly.m_PenColourCode = 59;
    poly.m_LineWidth = 0.05;
    poly.m_BrushColourCode = 60;
    CQuorvexFile out;
    const Bytes bytes = Store(poly, out);
    Bytes expected;
    AppendBaseWithCodes(expected, 59, 0.05, 60);
    AppendDword(expected, 2);
    AppendPoint(expected, 0.5, -0.25);
    AppendPoint(expected, 1.75, 2.0);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x145), 1);

    CQuorvexFile in;
    FillCurrentPrimitiveTable(in);
    CDispObjPoly loaded;
    loaded.m_Points.Add(CPointD(9.0, 9.0)); // replaced by what is read
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_PenColourCode, 59);
    EXPECT_EQ(loaded.m_BrushColourCode, 60);
    ASSERT_EQ(loaded.m_Points.GetSize(), 2);
    EXPECT_TRUE(SamePoint(loaded.m_Points[0], CPointD(0.5, -0.25)));
    EXPECT_TRUE(SamePoint(loaded.m_Points[1], CPointD(1.75, 2.0)));
}

TEST(CDispObjPoly, Version0PointsInHundredths)
{
    Bytes bytes;
    AppendBaseWithCodes(bytes, 1, 0.01, 1);
    AppendDword(bytes, 3);
    for (const int v : {0, 0, 150, -25, 300, 1000})
        AppendInt(bytes, v);
    CQuorvexFile in;
    FillTable(in, {{0x140, 2}, {0x145, 0}});
    CDispObjPoly loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    ASSERT_EQ(loaded.m_Points.GetSize(), 3);
    EXPECT_TRUE(SamePoint(loaded.m_Points[0], CPointD(0.0, 0.0)));
    EXPECT_TRUE(SamePoint(loaded.m_Points[1], CPointD(1.5, -0.25)));
    EXPECT_TRUE(SamePoint(loaded.m_Points[2], CPointD(3.0, 10.0)));
}

TEST(CDispObjPoly, ACountBeyondTheRecordIsRefusedBeforeSizing)
{
    struct Case {
        WORD version;
        DWORD count;
        int pointsPresent; // points actually in the stream
    };
    // Version 1 points take 16 bytes and version 0 points 8: a count one above what the bytes
    // hold is refused, as is a huge one.
    const Case cases[] = {{1, 3, 2}, {1, 0x10000000, 2}, {0, 5, 4}, {0, 0xFFFFFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Bytes bytes;
        AppendBaseWithCodes(bytes, 1, 0.01, 1);
        AppendDword(bytes, c.count);
        for (int i = 0; i < c.pointsPresent; ++i) {
            if (c.version == 0) {
                AppendInt(bytes, i);
                AppendInt(bytes, i);
            } else {
                AppendPoint(bytes, i, i);
            }
        }
        CQuorvexFile in;
        FillTable(in, {{0x140, 2}, {0x145, c.version}});
        CDispObjPoly loaded;
        EXPECT_THROW(Load(loaded, bytes, in), CArchiveException);
        EXPECT_EQ(loaded.m_Points.GetSize(), 0);
    }
}

TEST(CDispObjPoly, BoundsScaleOrientAndOffset)
{
    CDispObjPoly empty;
    CRectD bounds(5, 5, 5, 5);
    empty.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(0, 0, 0, 0)));

    CDispObjPoly poly(CPointD(0.0, 0.0), Points({{2.0, 1.0}, {-1.0, 3.0}, {0.5, -2.0}}));
    poly.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(-1.0, -2.0, 2.0, 3.0)));

    poly.Scale(2.0, 0.5); // x by 2, y by 0.5: (4, 0.5), (-2, 1.5), (1, -1)
    EXPECT_TRUE(SamePoint(poly.m_Points[0], CPointD(4.0, 0.5)));
    EXPECT_TRUE(SamePoint(poly.m_Points[1], CPointD(-2.0, 1.5)));
    EXPECT_TRUE(SamePoint(poly.m_Points[2], CPointD(1.0, -1.0)));
    EXPECT_DOUBLE_EQ(poly.m_LineWidth, 0.005);

    // Mirror top to bottom in (0, 0, 4, 2): y -> 2 - y.
    poly.Orient(6, CRectD(0.0, 0.0, 4.0, 2.0));
    EXPECT_TRUE(SamePoint(poly.m_Points[0], CPointD(4.0, 1.5)));
    EXPECT_TRUE(SamePoint(poly.m_Points[1], CPointD(-2.0, 0.5)));
    EXPECT_TRUE(SamePoint(poly.m_Points[2], CPointD(1.0, 3.0)));

    poly.Offset(CPointD(1.0, -1.0));
    EXPECT_TRUE(SamePoint(poly.m_Points[0], CPointD(5.0, 0.5)));
    EXPECT_TRUE(SamePoint(poly.m_Points[2], CPointD(2.0, 2.0)));
}

TEST(CDispObjPoly, CloneOwnsItsOwnPoints)
{
    CDispObjPoly poly(CPointD(0.0, 0.0), Points({{1.0, 2.0}, {3.0, 4.0}}));
    poly.m_PenColourCode = 7;
    std::unique_ptr<CDispObj> copy(poly.Clone());
    ASSERT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDispObjPoly));
    auto& clone = static_cast<CDispObjPoly&>(*copy);
    EXPECT_EQ(clone.m_PenColourCode, 7);
    ASSERT_EQ(clone.m_Points.GetSize(), 2);
    clone.Offset(CPointD(10.0, 10.0));
    EXPECT_TRUE(SamePoint(poly.m_Points[0], CPointD(1.0, 2.0)));
    EXPECT_TRUE(SamePoint(clone.m_Points[0], CPointD(11.0, 12.0)));

    // A plain point list draws nothing.
    Canvas canvas;
    poly.Draw(canvas.dc, CPointD(0.0, 0.0));
    EXPECT_TRUE(canvas.target.GetDrawingRecords().empty());
}
