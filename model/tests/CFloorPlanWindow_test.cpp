#include "model/CFloorPlanWindow.h"

#include "model/CASHRAECLTDDataWindow.h"
#include "model/CFloorPlanWall.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

Bytes WindowElementBytes(CFloorPlanWindow& window)
{
    CProjectRecordFile file(nullptr);
    return BaseBytes<CFloorPlanObj>(window, file);
}

void ExpectWindowRefused(const Bytes& bytes, std::initializer_list<CObjectVersion> table, const char* text)
{
    CMessageBoxRecorder boxes;
    CQuorvexFile in;
    FillTable(in, table);
    CFloorPlanWindow loaded(nullptr);
    try {
        Load(loaded, bytes, in);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find(text), 0) << e.m_Diagnostic.GetString();
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

// A project at 1:96 holding a horizontal wall from (0, 0) to (240, 0) with a window in it.
class WindowInWall : public ::testing::Test {
protected:
    WindowInWall()
    {
        m_Project.m_FloorPlanScale = 1.0 / 96.0;
        m_Project.InsertFloorPlanWall(m_Wall, nullptr);
        m_Project.InsertFloorPlanObj(m_Window, nullptr);
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, m_Wall, m_Window));
    }
    CProject m_Project;
    CFloorPlanWall* m_Wall = new CFloorPlanWall(&m_Project, CPointD(0.0, 0.0), CPointD(240.0, 0.0));
    CFloorPlanWindow* m_Window = new CFloorPlanWindow(&m_Project);
};

// Within a millionth of an inch (the refit works along unit directions of angles).
void ExpectWindowPoint(const CPointD& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

} // namespace

TEST(CFloorPlanWindow, NewWindowsAreFiveFeetSquareWithGlassType3)
{
    const CFloorPlanWindow window(nullptr);
    EXPECT_EQ(window.m_ClassTag, 0x2002);
    EXPECT_EQ(window.m_Start, CPointD(0.0, 0.0));
    EXPECT_EQ(window.m_End, CPointD(60.0, 0.0));
    EXPECT_EQ(window.m_Height, 60.0);
    EXPECT_EQ(window.m_CLTDData.m_GlassType, 3);
    EXPECT_EQ(window.m_CLTDData.m_InsideShading, 0);
    EXPECT_EQ(window.m_CLTDData.m_OverhangWidth, 0.0);
    EXPECT_EQ(window.m_CLTDData.m_U, 0.45);
    EXPECT_DOUBLE_EQ(window.m_CLTDData.m_R, 1.0 / 0.45);
    CString text;
    window.GetTypeName(text);
    EXPECT_EQ(text, "Window");

    // 60 in x 60 in = 3,600 in² = 25 ft².
    CFloorPlanWindow measured(nullptr);
    measured.Recalculate();
    EXPECT_EQ(measured.m_Width, 60.0);
    EXPECT_EQ(measured.m_Area, 25.0);
}

TEST(CFloorPlanWindow, Version2RecordRoundTrips)
{
    CFloorPlanWindow original(nullptr);
    original.m_Start = CPointD(12.0, 3.0);
    original.m_End = CPointD(48.5, 3.0);
    original.m_Height = 54.0;
    original.m_CLTDData.m_GlassType = 5;
    original.m_CLTDData.m_InsideShading = 2;
    original.m_CLTDData.m_OverhangWidth = 24.0;
    original.m_CLTDData.m_U = 0.6;
    original.m_CLTDData.m_R = 1.5;
    original.m_ManualJData.m_Assembly = 2;
    original.m_ManualJData.m_OverhangHeight = 9.0;
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2002), 2);
    EXPECT_EQ(out.GetObjectVersion(0x640), 0);

    const Bytes element = WindowElementBytes(original);
    Bytes own;
    AppendDoubles(own, {12.0, 3.0, 48.5, 3.0, 54.0});
    Append(own, {5, 2}); // the CLTD record (26 bytes): glass, shading, overhang, U, R
    AppendDoubles(own, {24.0, 0.6, 1.5});
    CQuorvexFile manualJFile;
    own = own + Store(original.m_ManualJData, manualJFile); // then the Manual J record
    ASSERT_TRUE(StartsWith(bytes, element));
    EXPECT_EQ(After(bytes, element), own);

    CFloorPlanWindow loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_FALSE(loaded.Differs(original));
    EXPECT_EQ(loaded.m_ManualJData.m_Assembly, 2);
    EXPECT_EQ(loaded.m_ManualJData.m_OverhangHeight, 9.0);
    EXPECT_EQ(loaded.m_CLTDData, original.m_CLTDData);
}

TEST(CFloorPlanWindow, Versions0And1HeldTheCLTDInputsInline)
{
    // Version 0 keeps no R-value: R = 1 / U = 1 / 0.5 = 2.
    for (const WORD version : {WORD(0), WORD(1)}) {
        SCOPED_TRACE(version);
        CFloorPlanWindow blank(nullptr);
        Bytes bytes = WindowElementBytes(blank);
        AppendDoubles(bytes, {1.0, 2.0, 37.0, 2.0, 48.0, 0.5});
        if (version >= 1)
            AppendDouble(bytes, 3.0);
        Append(bytes, {4, 1});
        AppendDouble(bytes, 18.0);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2002, version}});
        CFloorPlanWindow loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_End, CPointD(37.0, 2.0));
        EXPECT_EQ(loaded.m_Height, 48.0);
        EXPECT_EQ(loaded.m_CLTDData.m_U, 0.5);
        EXPECT_EQ(loaded.m_CLTDData.m_R, version == 0 ? 2.0 : 3.0);
        EXPECT_EQ(loaded.m_CLTDData.m_GlassType, 4);
        EXPECT_EQ(loaded.m_CLTDData.m_InsideShading, 1);
        EXPECT_EQ(loaded.m_CLTDData.m_OverhangWidth, 18.0);
        EXPECT_FALSE(loaded.m_ManualJData.Differs(CManualJDataWindow())); // none in those versions
    }

    CFloorPlanWindow original(nullptr);
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    ExpectWindowRefused(bytes, {{0x200, 3}, {0x2000, 0}}, "CFloorPlanWindow");
    ExpectWindowRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2002, 3}}, "CFloorPlanWindow");
    ExpectWindowRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2002, 2}, {0x640, 1}}, "CASHRAECLTDDataWindow");
    ExpectWindowRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2002, 2}, {0x640, 0}, {0x750, 2}}, "CManualJDataWindow");
}

TEST_F(WindowInWall, EndsStopAtTheWallsExtentAndAShortWallMovesEndA)
{
    // A grip dragged past the wall's end B (x 240) stops there: (300, 0) in drawing units is
    // 300 x 96 = 28,800 in, clamped to 240.
    m_Window->m_Start = CPointD(100.0, 0.0);
    m_Window->m_End = CPointD(160.0, 0.0);
    m_Window->MoveHandle(2, CPointD(300.0, 0.0));
    ExpectWindowPoint(m_Window->m_End, 240.0, 0.0);
    ExpectWindowPoint(m_Window->m_Start, 100.0, 0.0);

    // 100 in from end A at x 200 would reach 300; the wall stops it at 240, so end A moves to
    // 240 - 100 = 140.
    m_Window->m_Start = CPointD(200.0, 0.0);
    m_Window->m_End = CPointD(230.0, 0.0);
    m_Window->SetWidth(100.0);
    ExpectWindowPoint(m_Window->m_End, 240.0, 0.0);
    ExpectWindowPoint(m_Window->m_Start, 140.0, 0.0);
}

TEST_F(WindowInWall, GripCursorsFollowTheDirection)
{
    EXPECT_EQ(m_Window->GetHandleCursor(1), StandardCursor::SizeWE); // y equal within 0.1
    m_Window->m_End = CPointD(0.05, 60.0);
    EXPECT_EQ(m_Window->GetHandleCursor(2), StandardCursor::SizeNS); // x equal within 0.1
    m_Window->m_End = CPointD(40.0, 40.0);
    EXPECT_EQ(m_Window->GetHandleCursor(1), StandardCursor::SizeAll);
}

TEST_F(WindowInWall, ANewWindowOnTheHighestFloorGetsAnOverhang)
{
    m_Project.m_FloorsAbove = 1;
    m_Window->m_Start = CPointD(60.0, 0.0);
    m_Window->m_End = CPointD(120.0, 0.0);
    m_Wall->m_Level = 1;
    EXPECT_TRUE(m_Window->EditNewObject());
    EXPECT_EQ(m_Window->m_CLTDData.m_OverhangWidth, 24.0);
    // The Manual J overhang: 24 wide, 12 above the opening where it was not set.
    EXPECT_EQ(m_Window->m_ManualJData.m_OverhangWidth, 24.0);
    EXPECT_EQ(m_Window->m_ManualJData.m_OverhangHeight, 12.0);
    m_Wall->m_Level = 0;
    EXPECT_TRUE(m_Window->EditNewObject());
    EXPECT_EQ(m_Window->m_CLTDData.m_OverhangWidth, 0.0);
    EXPECT_EQ(m_Window->m_ManualJData.m_OverhangWidth, 0.0);
    EXPECT_EQ(m_Window->m_ManualJData.m_OverhangHeight, 0.0);
}

TEST(CASHRAECLTDDataWindow, URAgreementFollowsTheInputChoice)
{
    // U 0.5 entered: R = 1 / 0.5 = 2. R 0 entered: U 0 (no division by zero).
    CASHRAECLTDDataWindow window;
    window.m_U = 0.5;
    window.SyncUR(true);
    EXPECT_EQ(window.m_R, 2.0);
    window.m_R = 0.0;
    window.SyncUR(false);
    EXPECT_EQ(window.m_U, 0.0);
}
