#include "model/CFloorPlanObj.h"

#include "model/CDispObjLine.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

TEST(CFloorPlanObj, CopiesTakeTheDisplayObjectButNoPrimitives)
{
    CProject project;
    CFloorPlanObj original(&project);
    EXPECT_EQ(original.m_ClassTag, 0x2000);
    original.SetUserTag("F-1");
    original.m_DisplayList.Add(new CDispObjLine);

    const CFloorPlanObj copy(original);
    EXPECT_EQ(copy.m_pProject, &project);
    EXPECT_EQ(copy.m_Tag, "F-1");
    EXPECT_EQ(copy.m_DisplayList.GetSize(), 0);

    CFloorPlanObj assigned(nullptr);
    assigned.m_DisplayList.Add(new CDispObjLine);
    assigned = original;
    EXPECT_EQ(assigned.m_Tag, "F-1");
    EXPECT_EQ(assigned.m_DisplayList.GetSize(), 1); // its own, kept until the next rebuild
}

TEST(CFloorPlanObj, RecordIsTheDisplayObjectPartUnderItsOwnTag)
{
    CProject project;
    CFloorPlanObj original(&project);
    original.SetUserTag("F-2");
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    CProjectRecordFile baseFile(&project);
    EXPECT_EQ(bytes, BaseBytes<CProjectDispObj>(original, baseFile));
    EXPECT_EQ(out.GetObjectVersion(0x2000), 0);

    CFloorPlanObj loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Tag, "F-2");
    EXPECT_EQ(loaded.m_pProject, &project);

    for (const bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}});
        if (listed)
            FillTable(in, {{0x2000, 1}});
        CFloorPlanObj refused(nullptr);
        try {
            Load(refused, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CFloorPlanObj"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}

TEST(CFloorPlanObj, PointsCompareWithinATenthOfAnInch)
{
    struct Case {
        CPointD a, b;
        int order;
    };
    const Case cases[] = {
        {{10.0, 10.0}, {10.09, 9.91}, 0},  // 0.09 apart in both: the same point
        {{10.0, 10.0}, {10.11, 10.0}, 1},  // 0.11 to the right: after
        {{10.0, 10.0}, {9.89, 10.05}, -1}, // same row, to the left: before
        {{10.0, 10.0}, {0.0, 10.2}, 1},    // lower (y larger) comes after whatever the x
        {{10.0, 10.0}, {50.0, 9.8}, -1},   // higher comes before
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFloorPlanObj::ComparePointsTolerant(c.a, c.b), c.order) << c.b.x << ", " << c.b.y;
    EXPECT_TRUE(CFloorPlanObj::IsNearlyEqual(96.0, 96.09));
    EXPECT_FALSE(CFloorPlanObj::IsNearlyEqual(96.0, 96.11));
}

TEST(CFloorPlanObj, MousePointsSnapToTheGridOrToWholeInches)
{
    struct Case {
        const char* name;
        double scale;
        BYTE snapGrid;
        double grid;
        CPointD drawing;  // drawing inches
        CPointD expected; // floor-plan inches
    };
    // 1:96: 1.23 drawing in = 118.08 in -> grid 120, inch 118; 0.5 -> 48 either way.
    // 1:384: 1.23 drawing in = 472.32 in -> grid 468 (39 x 12), inch 472; 0.07 -> 26.88 -> 24 / 27.
    const Case cases[] = {
        {"1:96 grid", 1.0 / 96.0, 1, 12.0, {1.23, 0.5}, {120.0, 48.0}},
        {"1:96 inches", 1.0 / 96.0, 0, 12.0, {1.23, 0.5}, {118.0, 48.0}},
        {"1:384 grid", 1.0 / 384.0, 1, 12.0, {1.23, 0.07}, {468.0, 24.0}},
        {"1:384 inches", 1.0 / 384.0, 0, 12.0, {1.23, 0.07}, {472.0, 27.0}},
        {"1:96 a 6 in grid", 1.0 / 96.0, 1, 6.0, {-0.3, 0.2}, {-30.0, 18.0}}, // -28.8 -> -30, 19.2 -> 18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_FloorPlanScale = c.scale;
        project.m_bSnapGridFloorPlan = c.snapGrid;
        project.m_FloorPlanGridSpacing = c.grid;
        const CFloorPlanObj obj(&project);
        const CPointD p = obj.SnapPoint(c.drawing);
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
    }
}
