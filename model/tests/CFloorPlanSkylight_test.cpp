#include "model/CFloorPlanSkylight.h"

#include "model/OrientGeometry.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

TEST(CFloorPlanSkylight, RecordRoundTripsAndOtherVersionsAreRefused)
{
    CFloorPlanSkylight original(nullptr);
    EXPECT_EQ(original.m_ClassTag, 0x2005);
    original.m_Centre = CPointD(100.0, -20.0);
    original.m_Length = 30.0;
    original.m_Width = 48.0;
    original.m_ManualJData.m_Orientation = 3;
    original.m_ManualJData.m_TiltAngle = 30.0;
    original.m_ManualJData.m_CurbHeight = 8.0;
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2005), 0);
    CFloorPlanSkylight blank(nullptr);
    CProjectRecordFile baseFile(nullptr);
    const Bytes element = BaseBytes<CFloorPlanObj>(blank, baseFile);
    Bytes own;
    AppendDoubles(own, {100.0, -20.0, 30.0, 48.0});
    CQuorvexFile manualJFile;
    own = own + Store(original.m_ManualJData, manualJFile); // then the Manual J record
    EXPECT_EQ(After(bytes, element), own);
    CFloorPlanSkylight loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_FALSE(loaded.Differs(original));
    EXPECT_EQ(loaded.m_ManualJData.m_CurbHeight, 8.0);
    EXPECT_EQ(loaded.m_ManualJData.m_pSkylight, &loaded);
    const CFloorPlanSkylight copy(original);
    EXPECT_EQ(copy.m_ManualJData.m_Orientation, 3);
    EXPECT_EQ(copy.m_ManualJData.m_pSkylight, &copy);

    CMessageBoxRecorder boxes;
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2005, 1}});
    CFloorPlanSkylight refused(nullptr);
    EXPECT_THROW(Load(refused, bytes, in), CUserException);
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

TEST(CFloorPlanSkylight, GripsMoveTheirEdgesAndRotationKeepsTheSize)
{
    // 1:96, grid snapping off: points snap to whole inches.
    CProject project;
    project.m_FloorPlanScale = 1.0 / 96.0;
    project.m_bSnapGridFloorPlan = 0;
    CFloorPlanSkylight skylight(&project);
    skylight.m_Centre = CPointD(48.0, 48.0); // extent (36, 36) - (60, 60)
    skylight.Recalculate();
    EXPECT_EQ(skylight.m_Area, 4.0); // 24 x 24 / 144

    struct Case {
        int grip;
        StandardCursor cursor;
    };
    const Case cursors[] = {{1, StandardCursor::SizeNWSE}, {2, StandardCursor::SizeNS},   {3, StandardCursor::SizeNESW},
                            {4, StandardCursor::SizeWE},   {5, StandardCursor::SizeNWSE}, {9, StandardCursor::SizeAll}};
    for (const Case& c : cursors)
        EXPECT_EQ(skylight.GetHandleCursor(c.grip), c.cursor) << c.grip;

    // Grip 5 (bottom right) to 72.3 / 96, 84.6 / 96 drawing inches: snapped to (72, 85); the
    // extent becomes (36, 36) - (72, 85): centre (54, 60.5), width 36, length 49.
    skylight.MoveHandle(5, CPointD(72.3 / 96.0, 84.6 / 96.0));
    EXPECT_EQ(skylight.m_Centre, CPointD(54.0, 60.5));
    EXPECT_EQ(skylight.m_Width, 36.0);
    EXPECT_EQ(skylight.m_Length, 49.0);

    // A quarter turn moves the centre only.
    const CRectD frame(0.0, 0.0, 2.0, 2.0);
    skylight.ApplyOrientation(OrientOperation::RotateRight, frame);
    EXPECT_EQ(skylight.m_Width, 36.0);
    EXPECT_EQ(skylight.m_Length, 49.0);
}
