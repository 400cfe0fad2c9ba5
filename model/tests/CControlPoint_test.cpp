#include "model/CControlPoint.h"

#include "model/ObjectArrays.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;

namespace {

// Every stored field different from its default and from the others.
CControlPoint SamplePoint()
{
    CControlPoint point;
    point.m_IncludeOnSchedule = false;
    point.m_Common = true;
    point.m_Integral = true;
    point.m_DescriptionType = -2;
    point.m_Description = "Bearing temperature";
    point.m_IOType = 2;
    point.m_DeviceType = 30;
    point.m_Device = "RTD";
    point.m_Note = "By others";
    point.m_DeviceRelative = true;
    return point;
}

// SamplePoint in version 1, by hand.
Bytes SampleControlPointBytes()
{
    Bytes bytes = {0x00, 0x01, 0x01};
    AppendInt(bytes, -2);
    AppendShortString(bytes, "Bearing temperature");
    Append(bytes, {0x02});
    AppendInt(bytes, 30);
    AppendShortString(bytes, "RTD");
    AppendShortString(bytes, "By others");
    return bytes;
}

// A version-0 point: no integral flag.
Bytes Version0Bytes(int description, int device)
{
    Bytes bytes = {0x01, 0x00};
    AppendInt(bytes, description);
    AppendShortString(bytes, "");
    Append(bytes, {0x00});
    AppendInt(bytes, device);
    AppendShortString(bytes, "");
    AppendShortString(bytes, "Old");
    return bytes;
}

} // namespace

TEST(CControlPoint, Defaults)
{
    const CControlPoint point;
    EXPECT_EQ(point.m_ClassTag, 0x2A);
    EXPECT_TRUE(point.m_IncludeOnSchedule);
    EXPECT_FALSE(point.m_Common);
    EXPECT_FALSE(point.m_Integral);
    EXPECT_EQ(point.m_DescriptionType, -1);
    EXPECT_TRUE(point.m_Description.IsEmpty());
    EXPECT_EQ(point.m_IOType, 255);
    EXPECT_EQ(point.m_DeviceType, -1);
    EXPECT_TRUE(point.m_Device.IsEmpty());
    EXPECT_TRUE(point.m_Note.IsEmpty());
    EXPECT_FALSE(point.m_DeviceRelative);
}

TEST(CControlPoint, CurrentRecordRoundTrips)
{
    CControlPoint point = SamplePoint();
    CQuorvexFile out;
    const Bytes bytes = Store(point, out);
    EXPECT_EQ(bytes, SampleControlPointBytes());
    EXPECT_EQ(out.GetObjectVersion(0x2A), 1);

    CQuorvexFile in;
    FillTable(in, {{0x2A, 1}});
    CControlPoint loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded.m_IncludeOnSchedule);
    EXPECT_TRUE(loaded.m_Common);
    EXPECT_TRUE(loaded.m_Integral);
    EXPECT_EQ(loaded.m_DescriptionType, -2);
    EXPECT_EQ(loaded.m_Description, "Bearing temperature");
    EXPECT_EQ(loaded.m_IOType, 2);
    EXPECT_EQ(loaded.m_DeviceType, 30);
    EXPECT_EQ(loaded.m_Device, "RTD");
    EXPECT_EQ(loaded.m_Note, "By others");
    EXPECT_FALSE(loaded.m_DeviceRelative); // not stored
    EXPECT_FALSE(loaded.Differs(point));
}

TEST(CControlPoint, Version0PointsTakeTheSuccessorCodes)
{
    struct Case {
        int description, device;
        int expectedDescription, expectedDevice;
    };
    const Case cases[] = {
        {111, 31, 110, 32}, {15, 13, 16, 19}, {24, 14, 25, 30}, {104, 29, 105, 25}, {106, 30, 107, 30},
        // Codes in use and the markers stay.
        {19, 30, 19, 30}, {-2, -2, -2, -2}, {-1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CQuorvexFile in;
        FillTable(in, {{0x2A, 0}});
        CControlPoint loaded;
        EXPECT_EQ(Load(loaded, Version0Bytes(c.description, c.device), in), 0u);
        EXPECT_TRUE(loaded.m_IncludeOnSchedule);
        EXPECT_FALSE(loaded.m_Common);
        EXPECT_FALSE(loaded.m_Integral);
        EXPECT_EQ(loaded.m_DescriptionType, c.expectedDescription);
        EXPECT_EQ(loaded.m_IOType, 0);
        EXPECT_EQ(loaded.m_DeviceType, c.expectedDevice);
        EXPECT_EQ(loaded.m_Note, "Old");
    }

    // Version 1 keeps every code as stored, retired ones included.
    Bytes current = {0x01, 0x00, 0x00};
    AppendInt(current, 111);
    AppendShortString(current, "");
    Append(current, {0x03});
    AppendInt(current, 31);
    AppendShortString(current, "");
    AppendShortString(current, "");
    CQuorvexFile in;
    FillTable(in, {{0x2A, 1}});
    CControlPoint loaded;
    Load(loaded, current, in);
    EXPECT_EQ(loaded.m_DescriptionType, 111);
    EXPECT_EQ(loaded.m_DeviceType, 31);
}

TEST(CControlPoint, CopiesAndComparison)
{
    const CControlPoint original = SamplePoint();
    const std::unique_ptr<CControlPoint> clone(original.Clone());
    EXPECT_FALSE(clone->Differs(original));
    EXPECT_TRUE(clone->m_DeviceRelative);

    CControlPoint copied;
    copied.CopyFrom(original);
    EXPECT_TRUE(copied.m_DeviceRelative);
    EXPECT_EQ(copied.m_Note, "By others");

    // The display switch is not compared; every stored field is, texts with case.
    copied.m_DeviceRelative = false;
    EXPECT_FALSE(copied.Differs(original));
    copied.m_Device = "rtd";
    EXPECT_TRUE(copied.Differs(original));
    copied = original;
    copied.m_IOType = 3;
    EXPECT_TRUE(copied.Differs(original));
    copied = original;
    copied.m_Integral = false;
    EXPECT_TRUE(copied.Differs(original));
}

TEST(CControlPoint, ListInsideAnOwnerRecord)
{
    // As an equipment stores its points: count, then tag 0x2A and the point.
    CControlPointArray points;
    points.Add(new CControlPoint(SamplePoint()));
    points.Add(new CControlPoint());
    CQuorvexFile out;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        StoreObjectArray(ar, &out, points);
        ar.Close();
    }
    const Bytes bytes(mem.GetData(), mem.GetData() + mem.GetLength());
    Bytes expected = {0x02, 0x00, 0x00, 0x00, 0x2A, 0x00};
    const Bytes sample = SampleControlPointBytes();
    expected.insert(expected.end(), sample.begin(), sample.end());
    Append(expected, {0x2A, 0x00, 0x01, 0x00, 0x00});
    AppendInt(expected, -1);
    Append(expected, {0x00, 0xFF});
    AppendInt(expected, -1);
    Append(expected, {0x00, 0x00});
    EXPECT_EQ(bytes, expected);

    CQuorvexFile in;
    FillTable(in, {{0x2A, 1}});
    CControlPointArray loaded;
    CMemFile source(bytes.data(), bytes.size());
    CArchive ar(&source, CArchive::load);
    LoadObjectArrayOf(ar, &in, loaded, 0x2A, ArrayOwner{10, 10, "CEquipment", "m_ControlPointArray"});
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_FALSE(loaded[0]->Differs(SamplePoint()));
    EXPECT_FALSE(loaded[1]->Differs(CControlPoint()));
    DeleteArrayElements(loaded);
    DeleteArrayElements(points);
}

TEST(CControlPoint, UnreadableRecordsAreRefused)
{
    struct Case {
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {2, "CControlPoint (stored version 2, current version 1)"},
        {0xFFFF, "CControlPoint (stored version 65535, current version 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CQuorvexFile in;
        FillTable(in, {{0x2A, c.version}});
        CControlPoint loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, SampleControlPointBytes(), in, c.diagnostic));
    }

    const Bytes bytes = SampleControlPointBytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x2A, 1}});
        CControlPoint loaded;
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }
}
