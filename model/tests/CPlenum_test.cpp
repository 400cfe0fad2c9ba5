#include "model/CPlenum.h"

#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

TEST(CPlenum, NewPlenumsHaveNoPortsSizeOrFlags)
{
    CProject project;
    const CPlenum plenum(&project);
    EXPECT_EQ(plenum.m_ClassTag, 0x1011);
    EXPECT_EQ(plenum.m_ConnectPointArray.GetSize(), 0);
    EXPECT_EQ(plenum.m_Configuration, 0);
    EXPECT_EQ(plenum.m_SizingFlags, 0);
    EXPECT_EQ(plenum.m_Length, 0.0);
    EXPECT_EQ(plenum.m_Weight, 0.0);
    EXPECT_TRUE(plenum.m_ContainerTag.IsEmpty());
    EXPECT_EQ(plenum.m_Casing.m_HeightStatus, 0);
    EXPECT_EQ(plenum.m_Casing.m_WidthStatus, 0);
    EXPECT_EQ(plenum.m_Casing.m_Height, 0.0);

    const CPlenum inRooftopUnit(&project, 7);
    EXPECT_EQ(inRooftopUnit.m_Configuration, 7);
    EXPECT_EQ(inRooftopUnit.m_ClassTag, 0x1011);

    // The record the units answer with starts without an answer.
    const CUnitCasingRecord answer;
    EXPECT_EQ(answer.m_HeightStatus, 4);
    EXPECT_EQ(answer.m_WidthStatus, 4);
}

TEST(CPlenum, CopiesTakeTheDerivedFieldsToo)
{
    CProject project;
    CPlenum original(&project, 1);
    original.m_SizingFlags = PlenumFlag::ShowSplitPlenum;
    original.m_Length = 48.0;
    original.m_Weight = 350.0;
    original.m_ContainerTag = "AHU-1";
    original.m_Casing = {1, 60.0, 2, 1, 84.0, 2};

    const CPlenum copy(original);
    EXPECT_EQ(copy.m_Configuration, 1);
    EXPECT_EQ(copy.m_SizingFlags, 0x01);
    EXPECT_EQ(copy.m_Length, 48.0);
    EXPECT_EQ(copy.m_Weight, 350.0);
    EXPECT_EQ(copy.m_ContainerTag, "AHU-1");
    EXPECT_EQ(copy.m_Casing.m_Height, 60.0);
    EXPECT_EQ(copy.m_Casing.m_Width, 84.0);
    EXPECT_EQ(copy.m_Casing.m_WidthStatus, 2);
}

TEST(CPlenum, RecordRoundTripsAndVersion0HasNoFlags)
{
    CProject project;
    CPlenum original(&project, 7);
    original.m_SizingFlags = 0x01;
    original.m_Length = 36.5;
    original.m_Weight = 220.25;
    original.m_ContainerTag = "RTU-2"; // not stored
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x1011), 1);
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CComponent>(original, baseFile);
    Bytes own;
    Append(own, {0x01});
    AppendDoubles(own, {36.5, 220.25});
    ASSERT_TRUE(StartsWith(bytes, base));
    EXPECT_EQ(After(bytes, base), own);

    CPlenum loaded(&project);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Configuration, 7);
    EXPECT_EQ(loaded.m_SizingFlags, 0x01);
    EXPECT_EQ(loaded.m_Length, 36.5);
    EXPECT_EQ(loaded.m_Weight, 220.25);
    EXPECT_TRUE(loaded.m_ContainerTag.IsEmpty());

    // Version 0: length and weight only; the flags stay clear.
    CProjectRecordFile old(&project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(old, {entry.m_Tag == 0x1011 ? CObjectVersion{0x1011, 0} : entry});
    Bytes v0 = base;
    AppendDoubles(v0, {12.0, 80.0});
    CPlenum older(&project);
    older.m_SizingFlags = 0x01;
    EXPECT_EQ(Load(older, v0, old), 0u);
    EXPECT_EQ(older.m_SizingFlags, 0);
    EXPECT_EQ(older.m_Length, 12.0);
    EXPECT_EQ(older.m_Weight, 80.0);

    CMessageBoxRecorder boxes;
    CProjectRecordFile newer(&project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(newer, {entry.m_Tag == 0x1011 ? CObjectVersion{0x1011, 2} : entry});
    CPlenum refused(&project);
    try {
        Load(refused, bytes, newer);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find("CPlenum"), 0);
    }
}
