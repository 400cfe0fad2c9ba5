#include "model/CFloorPlanWall.h"

#include "model/CASHRAECLTDDataWall.h"
#include "model/CDispObjLine.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanWindow.h"
#include "model/CMyDC.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

// A wall whose every stored field holds a value of its own.
void FillSample(CFloorPlanWall& wall)
{
    wall.m_Start = CPointD(12.0, -24.5);
    wall.m_End = CPointD(300.25, 48.0);
    wall.m_bVirtual = true;
    wall.m_Height = 108.0;
    wall.m_BelowGradeHeight = 30.0;
    wall.m_Level = -1;
    wall.m_CLTDData.m_WallType = 9;
    wall.m_CLTDData.m_U = 0.5;
    wall.m_CLTDData.m_R = 2.0;
    wall.m_CLTDData.m_ConstructionMass = 2;
    wall.m_ManualJData.m_bOverride = 1;
    wall.m_ManualJData.m_Kind = 2;
    wall.m_ManualJData.m_Category = 7;
    wall.m_ManualJData.m_Type = 30;
}

// The floor-plan element part of a wall, stored on its own.
Bytes ElementBytes(CFloorPlanWall& wall, CProject* project)
{
    CProjectRecordFile file(project);
    return BaseBytes<CFloorPlanObj>(wall, file);
}

void ExpectRefused(const Bytes& bytes, std::initializer_list<CObjectVersion> table, const char* text)
{
    CMessageBoxRecorder boxes;
    CQuorvexFile in;
    FillTable(in, table);
    CFloorPlanWall loaded(nullptr);
    try {
        Load(loaded, bytes, in);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find(text), 0) << e.m_Diagnostic.GetString();
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

} // namespace

TEST(CFloorPlanWall, NewWallsAreUnsetExteriorWallsCountedBelowGrade)
{
    CProject project;
    const CFloorPlanWall wall(&project);
    EXPECT_EQ(wall.m_ClassTag, 0x2004);
    EXPECT_EQ(wall.m_Start.x, -999999.0);
    EXPECT_EQ(wall.m_Start.y, -999999.0);
    EXPECT_EQ(wall.m_End.x, -999999.0);
    EXPECT_EQ(wall.m_End.y, -999999.0);
    EXPECT_FALSE(wall.m_bVirtual);
    EXPECT_EQ(wall.m_Height, 96.0);
    EXPECT_EQ(wall.m_BelowGradeHeight, 0.0);
    EXPECT_EQ(wall.m_Level, -999999);
    EXPECT_EQ(wall.m_Length, 0.0);
    EXPECT_EQ(wall.m_GrossArea, 0.0);
    EXPECT_EQ(wall.m_BelowGradeArea, 0.0);
    EXPECT_TRUE(wall.m_bExterior);
    // The records start at type 6 and are reset for an exterior wall whose level is still unset,
    // which counts as below grade: CLTD type 9 (U 0.076, R = 1 / 0.076 = 13.158, mass 2) and
    // Manual J kind 1 with the project's basement codes (41, 12). The first calculation gives
    // the wall its floor and resets them again.
    EXPECT_EQ(wall.m_CLTDData.m_WallType, 9);
    EXPECT_EQ(wall.m_CLTDData.m_U, 0.076);
    EXPECT_DOUBLE_EQ(wall.m_CLTDData.m_R, 13.157894736842104);
    EXPECT_EQ(wall.m_CLTDData.m_ConstructionMass, 2);
    EXPECT_EQ(wall.m_CLTDData.m_pWall, &wall);
    EXPECT_EQ(wall.m_ManualJData.m_Kind, 1);
    EXPECT_EQ(wall.m_ManualJData.m_Category, 41);
    EXPECT_EQ(wall.m_ManualJData.m_Type, 12);
    EXPECT_EQ(wall.m_ManualJData.m_bOverride, 0);
    EXPECT_EQ(wall.m_ManualJData.m_pWall, &wall);

    const CFloorPlanWall placed(&project, CPointD(1.0, 2.0), CPointD(3.0, 4.0));
    EXPECT_EQ(placed.m_Start.x, 1.0);
    EXPECT_EQ(placed.m_End.y, 4.0);
    EXPECT_EQ(placed.m_CLTDData.m_pWall, &placed);
}

TEST(CFloorPlanWall, CopiesTakeEveryFieldAndKeepTheirOwnRecordLink)
{
    CProject project;
    CFloorPlanWall original(&project);
    FillSample(original);
    original.m_Length = 290.0;
    original.m_GrossArea = 217.5;
    original.m_BelowGradeArea = 60.4;
    original.m_bExterior = false;

    const CFloorPlanWall copy(original);
    EXPECT_EQ(copy.m_Start.y, -24.5);
    EXPECT_EQ(copy.m_End.x, 300.25);
    EXPECT_TRUE(copy.m_bVirtual);
    EXPECT_EQ(copy.m_Height, 108.0);
    EXPECT_EQ(copy.m_BelowGradeHeight, 30.0);
    EXPECT_EQ(copy.m_Level, -1);
    EXPECT_EQ(copy.m_CLTDData, original.m_CLTDData);
    EXPECT_EQ(copy.m_CLTDData.m_pWall, &copy);
    EXPECT_FALSE(copy.m_ManualJData.Differs(original.m_ManualJData));
    EXPECT_EQ(copy.m_ManualJData.m_Category, 7);
    EXPECT_EQ(copy.m_ManualJData.m_pWall, &copy);
    EXPECT_EQ(copy.m_Length, 290.0);
    EXPECT_EQ(copy.m_GrossArea, 217.5);
    EXPECT_EQ(copy.m_BelowGradeArea, 60.4);
    EXPECT_FALSE(copy.m_bExterior);

    CFloorPlanWall assigned(nullptr);
    assigned = original;
    EXPECT_EQ(assigned.m_CLTDData.m_WallType, 9);
    EXPECT_EQ(assigned.m_CLTDData.m_pWall, &assigned);
    EXPECT_EQ(assigned.m_ManualJData.m_Type, 30);
    EXPECT_EQ(assigned.m_ManualJData.m_pWall, &assigned);
}

TEST(CFloorPlanWall, Version5RecordRoundTrips)
{
    CProject project;
    CFloorPlanWall original(&project);
    FillSample(original);
    original.m_bExterior = false; // not stored
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2004), 5);
    EXPECT_EQ(out.GetObjectVersion(0x630), 0);
    EXPECT_EQ(out.GetObjectVersion(0x740), 0);

    const Bytes element = ElementBytes(original, &project);
    Bytes own;
    AppendDoubles(own, {12.0, -24.5, 300.25, 48.0});
    Append(own, {0x01});
    AppendDoubles(own, {108.0, 30.0});
    AppendInt(own, -1);
    Append(own, {9}); // the CLTD record: type, U, R, mass
    AppendDoubles(own, {0.5, 2.0});
    Append(own, {2});
    Append(own, {1, 2, 7, 30}); // the Manual J record: override, kind, category, type
    ASSERT_TRUE(StartsWith(bytes, element));
    EXPECT_EQ(After(bytes, element), own);

    CFloorPlanWall loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Start.x, 12.0);
    EXPECT_EQ(loaded.m_Start.y, -24.5);
    EXPECT_EQ(loaded.m_End.x, 300.25);
    EXPECT_EQ(loaded.m_End.y, 48.0);
    EXPECT_TRUE(loaded.m_bVirtual);
    EXPECT_EQ(loaded.m_Height, 108.0);
    EXPECT_EQ(loaded.m_BelowGradeHeight, 30.0);
    EXPECT_EQ(loaded.m_Level, -1);
    EXPECT_EQ(loaded.m_CLTDData, original.m_CLTDData);
    EXPECT_EQ(loaded.m_CLTDData.m_pWall, &loaded);
    EXPECT_FALSE(loaded.m_ManualJData.Differs(original.m_ManualJData));
    EXPECT_EQ(loaded.m_ManualJData.m_pWall, &loaded);
    EXPECT_TRUE(loaded.m_bExterior);
}

TEST(CFloorPlanWall, OlderVersionsHeldTheCLTDInputsInline)
{
    struct Case {
        const char* name;
        WORD version;
        BYTE massByte;
        BYTE mass; // expected
        double r;  // expected
        bool virtualWall;
        int level; // expected
    };
    // Version 0 keeps no R-value: R = 1 / U = 1 / 0.25 = 4. Versions below 4 count the mass
    // from 1 (1 -> 0, 2 -> 1, 3 -> 2); another byte keeps the mass the new wall had: 2, that of
    // type 9, the type of an exterior wall with no level yet. Level from 2 on, the virtual flag
    // from 3 on.
    const Case cases[] = {
        {"version 0", 0, 3, 2, 4.0, false, -999999}, {"version 1", 1, 1, 0, 3.5, false, -999999},
        {"version 2", 2, 7, 2, 3.5, false, 2},       {"version 3", 3, 2, 1, 3.5, true, 2},
        {"version 4", 4, 7, 7, 3.5, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFloorPlanWall blank(nullptr);
        Bytes bytes = ElementBytes(blank, nullptr);
        AppendDoubles(bytes, {1.0, 2.0, 3.0, 4.0});
        if (c.version >= 3)
            Append(bytes, {0x01});
        Append(bytes, {11});                 // CLTD wall type
        AppendDoubles(bytes, {120.0, 24.0}); // height, below-grade height
        AppendDouble(bytes, 0.25);           // U
        if (c.version >= 1)
            AppendDouble(bytes, 3.5); // R
        Append(bytes, {c.massByte});
        if (c.version >= 2)
            AppendInt(bytes, 2);

        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2004, c.version}});
        CFloorPlanWall loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_Start.x, 1.0);
        EXPECT_EQ(loaded.m_End.y, 4.0);
        EXPECT_EQ(loaded.m_bVirtual, c.virtualWall);
        EXPECT_EQ(loaded.m_Height, 120.0);
        EXPECT_EQ(loaded.m_BelowGradeHeight, 24.0);
        EXPECT_EQ(loaded.m_CLTDData.m_WallType, 11);
        EXPECT_EQ(loaded.m_CLTDData.m_U, 0.25);
        EXPECT_EQ(loaded.m_CLTDData.m_R, c.r);
        EXPECT_EQ(loaded.m_CLTDData.m_ConstructionMass, c.mass);
        EXPECT_EQ(loaded.m_Level, c.level);
    }

    // Version 0 with a U-value within 1e-5 of 0 gets R 0, not a division by nearly nothing.
    CFloorPlanWall blank(nullptr);
    Bytes bytes = ElementBytes(blank, nullptr);
    AppendDoubles(bytes, {0.0, 0.0, 1.0, 1.0});
    Append(bytes, {6});
    AppendDoubles(bytes, {96.0, 0.0, 0.000001});
    Append(bytes, {1});
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2004, 0}});
    CFloorPlanWall loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_CLTDData.m_R, 0.0);
}

TEST(CFloorPlanWall, NewerVersionsAndForeignRecordVersionsAreRefused)
{
    CProject project;
    CFloorPlanWall original(&project);
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}}, "CFloorPlanWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 6}}, "CFloorPlanWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 5}, {0x630, 1}}, "CASHRAECLTDDataWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 5}}, "CASHRAECLTDDataWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 5}, {0x630, 0}, {0x740, 1}}, "CManualJDataWall");
}

namespace {

// A project at 1:96 without grid snapping and a wall from (0, 0) to (240, 0) in it.
class PlacedWall : public ::testing::Test {
protected:
    PlacedWall()
    {
        m_Project.m_FloorPlanScale = 1.0 / 96.0;
        m_Project.m_bSnapGridFloorPlan = 0;
        m_Project.InsertFloorPlanWall(m_Wall, nullptr);
    }
    template <class T> T* AddOpening(double x1, double y1, double x2, double y2)
    {
        auto* opening = new T(&m_Project);
        opening->m_Start = CPointD(x1, y1);
        opening->m_End = CPointD(x2, y2);
        m_Project.InsertFloorPlanObj(opening, nullptr);
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, m_Wall, opening));
        return opening;
    }
    // The display list's lines in floor-plan inches (x of both ends; the wall is horizontal).
    std::vector<std::pair<double, double>> Segments()
    {
        m_Wall->BuildDisplayList();
        std::vector<std::pair<double, double>> out;
        for (const CDispObj* p : m_Wall->m_DisplayList) {
            const auto* line = static_cast<const CDispObjLine*>(p);
            out.emplace_back(std::round(line->m_Start.x * 96.0 * 1000.0) / 1000.0,
                             std::round(line->m_End.x * 96.0 * 1000.0) / 1000.0);
        }
        return out;
    }

    CProject m_Project;
    CFloorPlanWall* m_Wall = new CFloorPlanWall(&m_Project, CPointD(0.0, 0.0), CPointD(240.0, 0.0));
};

} // namespace

TEST_F(PlacedWall, DrawnAsItsCentreLineWithGapsForItsOpenings)
{
    EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>{{0.0, 240.0}}));
    // A window in the middle and a door near the start: three segments, sorted gaps.
    AddOpening<CFloorPlanWindow>(90.0, 0.0, 150.0, 0.0);
    AddOpening<CFloorPlanDoor>(12.0, 0.0, 48.0, 0.0);
    EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>{{0.0, 12.0}, {48.0, 90.0}, {150.0, 240.0}}));
    const auto* line = static_cast<const CDispObjLine*>(m_Wall->m_DisplayList[0]);
    EXPECT_EQ(line->m_PenColourCode, 0);
    EXPECT_EQ(line->m_PenColour, RGB(200, 180, 160));
    EXPECT_DOUBLE_EQ(line->m_LineWidth, 10.0 / 96.0); // exterior
    EXPECT_EQ(line->m_bSolid, 1);

    // Openings are listed by the left edge of their extents.
    CFloorPlanObjArray openings;
    m_Wall->GetOpenings(openings);
    ASSERT_EQ(openings.GetSize(), 2);
    EXPECT_TRUE(openings[0]->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor)));
}

TEST_F(PlacedWall, AWindowOffTheLineLeavesNoGap)
{
    // 0.2 in off the wall line: its projections are more than 0.1 from its ends.
    m_Wall->m_Start = CPointD(0.0, 0.0);
    CProject& project = m_Project;
    auto* window = new CFloorPlanWindow(&project);
    window->m_Start = CPointD(90.0, 0.2);
    window->m_End = CPointD(150.0, 0.2);
    project.InsertFloorPlanObj(window, nullptr);
    project.InsertPhysicalConnection(new CPhysicalConnection(&project, m_Wall, window));
    EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>{{0.0, 240.0}}));
}

TEST_F(PlacedWall, AVirtualWallIsDrawnDashedAtZeroWidth)
{
    m_Wall->m_bVirtual = true;
    EXPECT_DOUBLE_EQ(m_Wall->GetLineWidth(), 1.0 / 96.0);
    m_Wall->m_bVirtual = false;
    m_Wall->SetExterior(false);
    EXPECT_DOUBLE_EQ(m_Wall->GetLineWidth(), 6.0 / 96.0);
    m_Wall->m_bVirtual = true;
    AddOpening<CFloorPlanWindow>(90.0, 0.0, 150.0, 0.0);
    CRecordingDC recording(CDeviceCaps::Screen(400, 200));
    {
        CMyDC dc(&recording, 1.0);
        m_Project.DrawFloorPlan(dc);
    }
    const auto pens = recording.GetRecords(DCCall::SelectPen);
    // Two wall segments (dashed, width 0), then the window (solid, yellow); each selection of a
    // pen is followed by the restoring one.
    std::vector<std::pair<DWORD, COLORREF>> drawn;
    for (const CDCRecord& pen : pens)
        if (pen.m_Pen.elpColor == RGB(200, 180, 160) || pen.m_Pen.elpColor == RGB(255, 255, 0))
            drawn.emplace_back(pen.m_Pen.elpPenStyle & 0xF, pen.m_Pen.elpColor);
    EXPECT_EQ(drawn, (std::vector<std::pair<DWORD, COLORREF>>{
                         {PS_DASH, RGB(200, 180, 160)}, {PS_DASH, RGB(200, 180, 160)}, {PS_SOLID, RGB(255, 255, 0)}}));
    for (const CDCRecord& pen : pens)
        if (pen.m_Pen.elpColor == RGB(200, 180, 160)) {
            EXPECT_EQ(pen.m_Pen.elpWidth, 0u);
        }
    EXPECT_EQ(recording.GetRecords(DCCall::LineTo).size(), 3u);
}

TEST_F(PlacedWall, DisplayBoundsAndTheBandHitTest)
{
    // Width 10 at 1:96: the bounds reach 1/96 + 5/96 drawing inches beyond the ends.
    CRectD bounds;
    m_Wall->GetDisplayBounds(bounds, false);
    EXPECT_DOUBLE_EQ(bounds.left, -6.0 / 96.0);
    EXPECT_DOUBLE_EQ(bounds.right, 2.5 + 6.0 / 96.0);
    EXPECT_DOUBLE_EQ(bounds.top, -6.0 / 96.0);

    // The band is 5 in (5/96 drawing inches) either side of the line.
    struct Case {
        const char* name;
        CRectD rect; // drawing inches
        bool hit;
    };
    const Case cases[] = {
        {"on the line", {1.0, -0.01, 1.02, 0.01}, true},
        {"4 in below", {1.0, 4.0 / 96.0, 1.01, 4.5 / 96.0}, true},
        {"6 in below", {1.0, 5.6 / 96.0, 1.01, 5.9 / 96.0}, false},
        {"beyond the end", {2.6, -0.01, 2.7, 0.01}, false},
        {"across the band", {1.0, -1.0, 1.01, 1.0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Wall->IntersectsRect(c.rect), c.hit) << c.name;
}

TEST_F(PlacedWall, GripsSnapAndRecalculationClampsTheBelowGradeHeight)
{
    EXPECT_EQ(m_Wall->GetHandleCount(), 2);
    CPointD grip;
    m_Wall->GetHandlePosition(grip, 2);
    EXPECT_DOUBLE_EQ(grip.x, 2.5); // 240 / 96
    // Grip 2 to 2.6042 drawing inches = 250.0032 in, snapped to the whole inch 250.
    EXPECT_EQ(m_Wall->MoveHandle(2, CPointD(2.6042, 0.0)), 2);
    EXPECT_EQ(m_Wall->m_End, CPointD(250.0, 0.0));

    m_Wall->m_BelowGradeHeight = 120.0;
    m_Wall->Recalculate();
    EXPECT_EQ(m_Wall->m_BelowGradeHeight, 96.0);
    EXPECT_EQ(m_Wall->m_Length, 250.0);
    EXPECT_DOUBLE_EQ(m_Wall->m_GrossArea, 96.0 * 250.0 / 144.0);
    EXPECT_DOUBLE_EQ(m_Wall->m_BelowGradeArea, 96.0 * 250.0 / 144.0);

    // An exterior wall that moves below grade takes its full height below grade.
    CFloorPlanWall basement(&m_Project, CPointD(0.0, 0.0), CPointD(10.0, 0.0));
    basement.m_Level = 0;
    basement.SetLevel(-1);
    EXPECT_EQ(basement.m_BelowGradeHeight, 96.0);
}

TEST_F(PlacedWall, DirectionsCountCounterClockwiseWithYDown)
{
    struct Case {
        CPointD end;
        double fromStart; // degrees
        double fromEnd;
    };
    const Case cases[] = {
        {{10.0, 0.0}, 360.0, 180.0}, // right: 0 reads 360
        {{0.0, -10.0}, 90.0, 270.0}, // up the page
        {{-10.0, 0.0}, 180.0, 360.0},
        {{10.0, 10.0}, 315.0, 135.0}, // down and right
    };
    for (const Case& c : cases) {
        CFloorPlanWall wall(nullptr, CPointD(0.0, 0.0), c.end);
        EXPECT_DOUBLE_EQ(wall.DirectionInDegrees(true), c.fromStart);
        EXPECT_DOUBLE_EQ(wall.DirectionInDegrees(false), c.fromEnd);
    }
    CFloorPlanWall wall(nullptr, CPointD(0.0, 0.0), CPointD(10.0, 0.0));
    EXPECT_EQ(wall.DirectionFrom(CPointD(5.0, 0.0)), 0.0);
}

TEST_F(PlacedWall, OpeningsMoveWithTheirWall)
{
    CFloorPlanDoor* door = AddOpening<CFloorPlanDoor>(100.0, 0.0, 136.0, 0.0);
    // Moved by 1 drawing inch down (96 in): the door goes along.
    m_Wall->Offset(CPointD(0.0, 1.0));
    EXPECT_EQ(m_Wall->m_Start, CPointD(0.0, 96.0));
    EXPECT_NEAR(door->m_Start.y, 96.0, 1e-9);
    EXPECT_NEAR(door->m_End.y, 96.0, 1e-9);
    EXPECT_NEAR(door->m_Start.x, 100.0, 1e-9);

    // The wall's own end moved sideways: the door is laid back at its projection.
    m_Wall->m_Start = CPointD(0.0, 108.0);
    m_Wall->m_End = CPointD(240.0, 108.0);
    m_Wall->UpdateExtent();
    EXPECT_NEAR(door->m_Start.y, 108.0, 1e-9);
    EXPECT_NEAR(door->m_End.y, 108.0, 1e-9);
    EXPECT_NEAR(door->m_End.x - door->m_Start.x, 36.0, 1e-9);

    // Split at x 150: the door (100 - 136) stays on this part; a window past the point goes to
    // the new wall.
    CFloorPlanWindow* window = AddOpening<CFloorPlanWindow>(180.0, 108.0, 220.0, 108.0);
    CFloorPlanWall* copy = m_Wall->SplitAt(CPointD(150.0, 108.0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(m_Wall->m_End, CPointD(150.0, 108.0));
    EXPECT_EQ(copy->m_Start, CPointD(150.0, 108.0));
    EXPECT_EQ(m_Project.FindContainerFloorPlanObj(window), copy);
    EXPECT_EQ(m_Project.FindContainerFloorPlanObj(door), m_Wall);
}

TEST(CFloorPlanWall, PositionChangesResetBothLoadRecords)
{
    // The project's wall codes differ from the class defaults so that a reset shows where its
    // codes came from: above grade (2, 6), basement (44, 91), partition (3, 7).
    CProject project;
    project.m_ManualJDataProject.m_Walls[0].m_Category = 2;
    project.m_ManualJDataProject.m_Walls[0].m_Type = 6;
    project.m_ManualJDataProject.m_Walls[1].m_Category = 44;
    project.m_ManualJDataProject.m_Walls[1].m_Type = 91;
    project.m_ManualJDataProject.m_Walls[2].m_Category = 3;
    project.m_ManualJDataProject.m_Walls[2].m_Type = 7;

    struct Case {
        const char* name;
        bool exterior;                       // before
        int level;                           // before
        BYTE cltdType;                       // before
        BYTE kind, category, type, override; // Manual J record before
        bool setExterior;                    // the change: the exterior flag ...
        int setLevel;                        // ... then the level
        BYTE cltdTypeAfter;                  // expected
        double uAfter;                       // expected CLTD U-value
        BYTE massAfter;                      // expected
        BYTE kindAfter, categoryAfter, typeAfter, overrideAfter;
        double belowGradeAfter; // in; the wall is 96 high with 10 below grade
    };
    // CLTD defaults by type: 6 U 0.066 mass 1; 9 U 0.076 mass 2; 201 U 1/3.35 mass 0; type 0
    // keeps the user's U 0.2 and mass 1. Manual J: above-grade categories 0-33 (34-48 below
    // grade, 2 takes both); construction 1 takes insulations 0-35, 5 only 36.
    const Case cases[] = {
        {"exterior wall moved to a basement", true, 0, 6, 0, 1, 12, 1, true, -1, 9, 0.076, 2, 1, 44, 91, 0, 96.0},
        {"a below-grade type stays below grade", true, -1, 10, 1, 44, 91, 0, true, -1, 10, 0.2, 1, 1, 44, 91, 0, 10.0},
        {"exterior wall made interior", true, 0, 6, 0, 1, 12, 1, false, 0, 201, 1.0 / 3.35, 0, 2, 1, 12, 0, 10.0},
        {"interior wall made exterior", false, 0, 201, 2, 40, 6, 0, true, 0, 6, 0.066, 1, 0, 2, 6, 0, 10.0},
        {"a below-grade type back above grade", true, -1, 9, 1, 44, 91, 0, true, 2, 6, 0.066, 1, 0, 2, 6, 0, 10.0},
        {"user type 0 above grade stays", true, 0, 0, 0, 5, 36, 1, true, 1, 0, 0.2, 1, 0, 5, 36, 1, 10.0},
        {"codes the kind allows stay with the override", true, 0, 6, 0, 5, 36, 1, true, 0, 6, 0.2, 1, 0, 5, 36, 1,
         10.0},
        // Type 12 is not offered with construction 5: the codes become the project's, and the
        // override flag stays (the kind did not change).
        {"a type the construction does not offer", true, 0, 6, 0, 5, 12, 1, true, 0, 6, 0.2, 1, 0, 2, 6, 1, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFloorPlanWall wall(&project, CPointD(0.0, 0.0), CPointD(120.0, 0.0));
        wall.m_bExterior = c.exterior;
        wall.m_Level = c.level;
        wall.m_BelowGradeHeight = 10.0;
        wall.m_CLTDData.m_WallType = c.cltdType;
        wall.m_CLTDData.m_U = 0.2;
        wall.m_CLTDData.m_R = 5.0;
        wall.m_CLTDData.m_ConstructionMass = 1;
        wall.m_ManualJData.m_Kind = c.kind;
        wall.m_ManualJData.m_Category = c.category;
        wall.m_ManualJData.m_Type = c.type;
        wall.m_ManualJData.m_bOverride = c.override;

        wall.SetExterior(c.setExterior);
        wall.SetLevel(c.setLevel);
        EXPECT_EQ(wall.m_CLTDData.m_WallType, c.cltdTypeAfter);
        EXPECT_DOUBLE_EQ(wall.m_CLTDData.m_U, c.uAfter);
        EXPECT_DOUBLE_EQ(wall.m_CLTDData.m_R, 1.0 / c.uAfter);
        EXPECT_EQ(wall.m_CLTDData.m_ConstructionMass, c.massAfter);
        EXPECT_EQ(wall.m_ManualJData.m_Kind, c.kindAfter);
        EXPECT_EQ(wall.m_ManualJData.m_Category, c.categoryAfter);
        EXPECT_EQ(wall.m_ManualJData.m_Type, c.typeAfter);
        EXPECT_EQ(wall.m_ManualJData.m_bOverride, c.overrideAfter);
        EXPECT_EQ(wall.m_BelowGradeHeight, c.belowGradeAfter);
    }

    // A level change resets nothing unless the wall crosses grade or had no level: from floor 1
    // to floor 2 an exterior wall keeps even an interior type, and no below-grade height comes.
    CFloorPlanWall wall(&project, CPointD(0.0, 0.0), CPointD(120.0, 0.0));
    wall.m_Level = 1;
    wall.m_CLTDData.m_WallType = 201;
    wall.SetLevel(2);
    EXPECT_EQ(wall.m_CLTDData.m_WallType, 201);
    EXPECT_EQ(wall.m_BelowGradeHeight, 0.0);
    wall.SetLevel(-1);
    EXPECT_EQ(wall.m_CLTDData.m_WallType, 9);
    EXPECT_EQ(wall.m_BelowGradeHeight, 96.0);
}
