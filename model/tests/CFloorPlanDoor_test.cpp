#include "model/CFloorPlanDoor.h"

#include "model/CASHRAECLTDDataDoor.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

Bytes DoorElementBytes(CFloorPlanDoor& door)
{
    CProjectRecordFile file(nullptr);
    return BaseBytes<CFloorPlanObj>(door, file);
}

} // namespace

TEST(CFloorPlanDoor, NewDoorsAreThreeFeetWideAndSevenHigh)
{
    const CFloorPlanDoor door(nullptr);
    EXPECT_EQ(door.m_ClassTag, 0x2003);
    EXPECT_EQ(door.m_End, CPointD(36.0, 0.0));
    EXPECT_EQ(door.m_Height, 84.0);
    EXPECT_EQ(door.m_CLTDData.m_DoorType, 1);
    EXPECT_EQ(door.m_CLTDData.m_U, 0.46);
    CString text;
    door.GetTypeName(text);
    EXPECT_EQ(text, "Door");
}

TEST(CFloorPlanDoor, RecordsOfEveryVersionLoad)
{
    CFloorPlanDoor original(nullptr);
    original.m_Start = CPointD(5.0, 6.0);
    original.m_End = CPointD(5.0, 42.0);
    original.m_Height = 80.0;
    original.m_CLTDData.m_DoorType = 3;
    original.m_CLTDData.m_U = 0.25;
    original.m_CLTDData.m_R = 4.0;
    original.m_ManualJData.m_Category = 0;
    original.m_ManualJData.m_SHGC = 0.55;
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2003), 2);
    EXPECT_EQ(out.GetObjectVersion(0x610), 0);
    const Bytes element = DoorElementBytes(original);
    Bytes own;
    AppendDoubles(own, {5.0, 6.0, 5.0, 42.0, 80.0});
    Append(own, {3}); // the CLTD record (17 bytes): type, U, R
    AppendDoubles(own, {0.25, 4.0});
    CQuorvexFile manualJFile;
    own = own + Store(original.m_ManualJData, manualJFile); // then the Manual J record
    ASSERT_TRUE(StartsWith(bytes, element));
    EXPECT_EQ(After(bytes, element), own);
    CFloorPlanDoor loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_FALSE(loaded.Differs(original));
    EXPECT_EQ(loaded.m_ManualJData.m_SHGC, 0.55);
    CFloorPlanDoor otherRecord(original);
    otherRecord.m_ManualJData.m_Frame = 2;
    EXPECT_TRUE(otherRecord.Differs(original));

    // Versions 0 and 1: the type before the height, then U and (from 1) R; version 0 takes
    // R = 1 / U = 1 / 0.25 = 4.
    for (const WORD version : {WORD(0), WORD(1)}) {
        SCOPED_TRACE(version);
        CFloorPlanDoor blank(nullptr);
        Bytes old = DoorElementBytes(blank);
        AppendDoubles(old, {0.0, 0.0, 30.0, 0.0});
        Append(old, {2});
        AppendDoubles(old, {78.0, 0.25});
        if (version >= 1)
            AppendDouble(old, 5.0);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2003, version}});
        CFloorPlanDoor read(nullptr);
        EXPECT_EQ(Load(read, old, in), 0u);
        EXPECT_EQ(read.m_CLTDData.m_DoorType, 2);
        EXPECT_EQ(read.m_Height, 78.0);
        EXPECT_EQ(read.m_CLTDData.m_R, version == 0 ? 4.0 : 5.0);
        EXPECT_FALSE(read.m_ManualJData.Differs(CManualJDataDoor())); // none in those versions
    }

    CMessageBoxRecorder boxes;
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2003, 3}});
    CFloorPlanDoor refused(nullptr);
    EXPECT_THROW(Load(refused, bytes, in), CUserException);
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

TEST(CFloorPlanDoor, DrawsOneMaroonLineOfFourInches)
{
    // At 1:96 a door from (0, 0) to (96, 0) runs 1 drawing inch; its line is 4 / 96 wide.
    CProject project;
    project.m_FloorPlanScale = 1.0 / 96.0;
    CFloorPlanDoor door(&project);
    door.m_End = CPointD(96.0, 0.0);
    EXPECT_DOUBLE_EQ(door.GetLineWidth(), 4.0 / 96.0);
    CRecordingDC recording(CDeviceCaps::Screen(400, 200));
    {
        CMyDC dc(&recording, 1.0);
        door.Draw(dc);
    }
    const auto pens = recording.GetRecords(DCCall::SelectPen);
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens.front().m_Pen.elpPenStyle & 0xF, PS_SOLID);
    EXPECT_EQ(pens.front().m_Pen.elpColor, RGB(128, 0, 0));
    const auto lines = recording.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);

    // A door of zero length still draws its line.
    door.m_End = door.m_Start;
    door.BuildDisplayList();
    EXPECT_EQ(door.m_DisplayList.GetSize(), 1);
}
