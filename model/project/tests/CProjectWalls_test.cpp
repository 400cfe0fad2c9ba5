#include "model/CAnnotationFloorPlanObj.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A wall's ends, the start first.
struct Segment {
    double x1, y1, x2, y2;
    friend bool operator==(const Segment&, const Segment&) = default;
};

std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

// A project that records undo (1:48, the default floor-plan scale).
class WallsTest : public ::testing::Test {
protected:
    CFloorPlanWall* AddWall(double x1, double y1, double x2, double y2)
    {
        auto* wall = new CFloorPlanWall(&m_Project, CPointD(x1, y1), CPointD(x2, y2));
        m_Project.InsertFloorPlanWall(wall, nullptr);
        return wall;
    }
    // The four walls of the rectangle (x, y) - (x + w, y + h), clockwise from the top.
    std::vector<CFloorPlanWall*> AddRectangle(double x, double y, double w, double h)
    {
        return {AddWall(x, y, x + w, y), AddWall(x + w, y, x + w, y + h), AddWall(x + w, y + h, x, y + h),
                AddWall(x, y + h, x, y)};
    }
    // The walls as segments, each with its ends in ComparePointsTolerant order, sorted.
    std::vector<Segment> Walls() const
    {
        std::vector<Segment> out;
        for (const CFloorPlanWall* wall : m_Project.m_FloorPlanWallArray) {
            CPointD a = wall->m_Start, b = wall->m_End;
            if (CFloorPlanObj::ComparePointsTolerant(a, b) < 0)
                std::swap(a, b);
            out.push_back({a.x, a.y, b.x, b.y});
        }
        std::sort(out.begin(), out.end(), [](const Segment& p, const Segment& q) {
            return std::tie(p.y1, p.x1, p.y2, p.x2) < std::tie(q.y1, q.x1, q.y2, q.x2);
        });
        return out;
    }
    int AnnotationsOf(const CFloorPlanRoom* room) const
    {
        int count = 0;
        for (const CAnnotation* a : m_Project.m_AnnotationArray)
            if (a->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)) &&
                static_cast<const CAnnotationFloorPlanObj*>(a)->m_pOwner == room)
                ++count;
        return count;
    }

    CProject m_Project{ProjectTestKit::TestDocument()};
};

} // namespace

TEST_F(WallsTest, TwoWallsCrossingInAnXBecomeFourAndOneUndoPutsThemBack)
{
    AddWall(0.0, 0.0, 120.0, 120.0);
    AddWall(0.0, 120.0, 120.0, 0.0);
    const std::vector<Segment> before = Walls();
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.JoinWalls());
    // Split at the crossing (60, 60).
    EXPECT_EQ(Walls(), (std::vector<Segment>{{0, 0, 60, 60}, {120, 0, 60, 60}, {60, 60, 0, 120}, {60, 60, 120, 120}}));
    m_Project.Undo();
    EXPECT_EQ(Walls(), before);
    m_Project.Redo();
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 4);
}

TEST_F(WallsTest, CoveredOverlappingAndZeroLengthWallsGo)
{
    struct Case {
        const char* name;
        std::vector<Segment> drawn;
        std::vector<Segment> joined;
    };
    const Case cases[] = {
        {"the same wall twice", {{0, 0, 120, 0}, {0, 0, 120, 0}}, {{0, 0, 120, 0}}},
        {"a reversed copy", {{0, 0, 120, 0}, {120, 0, 0, 0}}, {{0, 0, 120, 0}}},
        {"a copy 0.05 in off", {{0, 0, 120, 0}, {0.05, 0, 120.05, 0}}, {{0, 0, 120, 0}}},
        {"a wall inside another", {{0, 0, 120, 0}, {24, 0, 60, 0}}, {{0, 0, 120, 0}}},
        {"an outer wall over an inner one", {{24, 0, 60, 0}, {0, 0, 120, 0}}, {{0, 0, 120, 0}}},
        // The second is cut back to (120, 0) - (180, 0); the two then continue each other
        // straight and merge into one wall.
        {"two overlapping walls", {{0, 0, 120, 0}, {60, 0, 180, 0}}, {{0, 0, 180, 0}}},
        {"a zero-length wall", {{0, 0, 120, 0}, {200, 200, 200.05, 200}}, {{0, 0, 120, 0}}},
        {"vertical overlap", {{0, 0, 0, 120}, {0, 96, 0, 240}}, {{0, 0, 0, 240}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project(ProjectTestKit::TestDocument());
        for (const Segment& s : c.drawn)
            project.InsertFloorPlanWall(new CFloorPlanWall(&project, CPointD(s.x1, s.y1), CPointD(s.x2, s.y2)),
                                        nullptr);
        project.RequestNewUndoStep();
        EXPECT_TRUE(project.JoinWalls());
        std::vector<Segment> walls;
        for (const CFloorPlanWall* wall : project.m_FloorPlanWallArray) {
            CPointD a = wall->m_Start, b = wall->m_End;
            if (CFloorPlanObj::ComparePointsTolerant(a, b) < 0)
                std::swap(a, b);
            walls.push_back({a.x, a.y, b.x, b.y});
        }
        EXPECT_EQ(walls, c.joined);
        // One undo step puts back exactly what was drawn.
        project.Undo();
        ASSERT_EQ(project.m_FloorPlanWallArray.GetSize(), static_cast<INT_PTR>(c.drawn.size()));
        for (std::size_t i = 0; i < c.drawn.size(); ++i) {
            const CFloorPlanWall* wall = project.m_FloorPlanWallArray[static_cast<INT_PTR>(i)];
            EXPECT_EQ((Segment{wall->m_Start.x, wall->m_Start.y, wall->m_End.x, wall->m_End.y}), c.drawn[i]);
        }
    }
}

TEST_F(WallsTest, StraightContinuationsMergeAndTheWindowMovesAlong)
{
    // At (120, 0) the second wall leaves at 360 degrees, the first at 180: the entry of the
    // larger angle comes first, so the second wall extends over the first.
    CFloorPlanWall* a = AddWall(0.0, 0.0, 120.0, 0.0);
    CFloorPlanWall* b = AddWall(120.0, 0.0, 240.0, 0.0);
    auto* window = new CFloorPlanWindow(&m_Project);
    window->m_Start = CPointD(30.0, 0.0);
    window->m_End = CPointD(90.0, 0.0);
    m_Project.InsertFloorPlanObj(window, nullptr);
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, a, window));
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.JoinWalls());
    EXPECT_EQ(ProjectTestKit::Elements(m_Project.m_FloorPlanWallArray), (std::vector<CObject*>{b}));
    EXPECT_EQ(b->m_Start, CPointD(0.0, 0.0));
    EXPECT_EQ(b->m_End, CPointD(240.0, 0.0));
    EXPECT_EQ(m_Project.FindContainerFloorPlanObj(window), b);
    EXPECT_EQ(window->m_Start, CPointD(30.0, 0.0)); // still on the wall: unchanged
    EXPECT_EQ(window->m_End, CPointD(90.0, 0.0));

    m_Project.Undo();
    EXPECT_EQ(ProjectTestKit::Elements(m_Project.m_FloorPlanWallArray), (std::vector<CObject*>{a, b}));
    EXPECT_EQ(a->m_End, CPointD(120.0, 0.0));
    EXPECT_EQ(b->m_Start, CPointD(120.0, 0.0));
    EXPECT_EQ(m_Project.FindContainerFloorPlanObj(window), a);
}

TEST_F(WallsTest, NoMergeWhereThreeEndsMeetOrPropertiesDiffer)
{
    AddWall(0.0, 0.0, 120.0, 0.0);
    AddWall(120.0, 0.0, 240.0, 0.0);
    AddWall(120.0, 0.0, 120.0, 120.0);
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 3);

    CProject other(ProjectTestKit::TestDocument());
    auto* low = new CFloorPlanWall(&other, CPointD(0.0, 0.0), CPointD(120.0, 0.0));
    auto* high = new CFloorPlanWall(&other, CPointD(120.0, 0.0), CPointD(240.0, 0.0));
    high->m_Height = 120.0;
    other.InsertFloorPlanWall(low, nullptr);
    other.InsertFloorPlanWall(high, nullptr);
    EXPECT_FALSE(other.JoinWalls());
    EXPECT_EQ(other.m_FloorPlanWallArray.GetSize(), 2);
}

TEST_F(WallsTest, AClosedRectangleIsARoomThatKeepsItsDataWhenRebuilt)
{
    // 10 ft x 12 ft = 120 x 144 in: 120 ft².
    const std::vector<CFloorPlanWall*> walls = AddRectangle(0.0, 0.0, 120.0, 144.0);
    m_Project.RequestNewUndoStep();
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    CFloorPlanRoom* room = m_Project.m_FloorPlanRoomArray[0];
    EXPECT_DOUBLE_EQ(room->GetArea(), 120.0);
    EXPECT_EQ(room->m_WallArray.GetSize(), 4);
    EXPECT_EQ(AnnotationsOf(room), 1);
    for (const CFloorPlanWall* wall : walls)
        EXPECT_TRUE(wall->m_bExterior);
    EXPECT_EQ(room->m_Outline.GetSize(), 4);
    EXPECT_EQ(room->m_Outline[0], CPointD(0.0, 0.0));

    room->m_Name = "Kitchen";
    room->m_bCalculateLoad = false;
    m_Project.RequestNewUndoStep();
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray[0], room);
    EXPECT_EQ(room->m_Name, "Kitchen");
    EXPECT_FALSE(room->m_bCalculateLoad);
    EXPECT_EQ(AnnotationsOf(room), 1);

    // Undoing the first build takes the room out again.
    m_Project.Undo();
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 0);
}

TEST_F(WallsTest, AnOpenLoopMakesNoRoomAndARoomWhoseLoopOpensGoes)
{
    const std::vector<CFloorPlanWall*> walls = AddRectangle(0.0, 0.0, 120.0, 120.0);
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    CFloorPlanRoom* room = m_Project.m_FloorPlanRoomArray[0];

    // The last wall's end leaves the corner by 12 in: the loop opens.
    m_Project.RequestNewUndoStep();
    walls[3]->RecordUndo();
    walls[3]->m_End = CPointD(0.0, 12.0);
    m_Project.BuildRoomsFromWalls();
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 0);
    EXPECT_EQ(AnnotationsOf(room), 0);
    m_Project.Undo();
    EXPECT_EQ(ProjectTestKit::Elements(m_Project.m_FloorPlanRoomArray), (std::vector<CObject*>{room}));
    EXPECT_EQ(walls[3]->m_End, CPointD(0.0, 0.0));

    // Removing a wall removes the room it bounds.
    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(m_Project.RemoveObject(walls[1]));
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 0);
    m_Project.BuildRoomsFromWalls();
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 0);
}

TEST_F(WallsTest, ADividedRectangleGivesTwoRoomsWithAnInteriorWall)
{
    // 240 x 120 with a wall down the middle; the long walls are split at the T joints.
    AddWall(0.0, 0.0, 240.0, 0.0);
    AddWall(240.0, 0.0, 240.0, 120.0);
    AddWall(240.0, 120.0, 0.0, 120.0);
    AddWall(0.0, 120.0, 0.0, 0.0);
    CFloorPlanWall* middle = AddWall(120.0, 0.0, 120.0, 120.0);
    EXPECT_TRUE(m_Project.JoinWalls());
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 7);
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 2);
    // Each room 120 x 120 in = 100 ft².
    EXPECT_DOUBLE_EQ(m_Project.m_FloorPlanRoomArray[0]->GetArea(), 100.0);
    EXPECT_DOUBLE_EQ(m_Project.m_FloorPlanRoomArray[1]->GetArea(), 100.0);
    EXPECT_TRUE(m_Project.m_FloorPlanRoomArray[0]->HasWall(middle));
    EXPECT_TRUE(m_Project.m_FloorPlanRoomArray[1]->HasWall(middle));
    for (const CFloorPlanWall* wall : m_Project.m_FloorPlanWallArray)
        EXPECT_EQ(wall->m_bExterior, wall != middle) << wall->m_Start.x << ", " << wall->m_Start.y;
    CString text;
    middle->GetTypeDescription(text);
    EXPECT_EQ(text, "Wall, Interior");
}

TEST_F(WallsTest, DamagedWallsMakeNoRoomAndTheTraceEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Segment> walls;
        int rooms;
        double area; // ft² of the one room
    };
    const Case cases[] = {
        // Two walls between the same two points enclose nothing.
        {"duplicate end points", {{0, 0, 120, 0}, {0, 0, 120, 0}}, 0, 0.0},
        {"a folded pair", {{0, 0, 120, 0}, {120, 0, 0, 0}}, 0, 0.0},
        // A wall ring: a wall that starts and ends at one point.
        {"a wall ring", {{60, 60, 60, 60}}, 0, 0.0},
        {"a ring beside a room",
         {{0, 0, 120, 0}, {120, 0, 120, 120}, {120, 120, 0, 120}, {0, 120, 0, 0}, {0, 0, 0, 0}},
         1,
         100.0},
        {"not-a-number coordinates", {{nan, 0, 120, 0}, {120, 0, nan, nan}, {0, nan, 0, 0}}, 0, 0.0},
        // The damaged wall takes no part; the rectangle still closes: 120 x 120 in = 100 ft².
        {"a rectangle with a damaged wall",
         {{0, 0, 120, 0}, {120, 0, 120, 120}, {120, 120, 0, 120}, {0, 120, 0, 0}, {nan, 0, 60, nan}},
         1,
         100.0},
        {"collinear walls back and forth", {{0, 0, 120, 0}, {120, 0, 240, 0}, {240, 0, 0, 0}}, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project(ProjectTestKit::TestDocument());
        for (const Segment& s : c.walls)
            project.InsertFloorPlanWall(new CFloorPlanWall(&project, CPointD(s.x1, s.y1), CPointD(s.x2, s.y2)),
                                        nullptr);
        project.BuildRoomsFromWalls();
        ASSERT_EQ(project.m_FloorPlanRoomArray.GetSize(), c.rooms);
        if (c.rooms == 1) {
            EXPECT_DOUBLE_EQ(project.m_FloorPlanRoomArray[0]->GetArea(), c.area);
        }
        // Joining ends too and leaves the damaged walls alone.
        project.JoinWalls();
    }
}

TEST_F(WallsTest, ARoomLinkedToTheOuterWallsByAWallKeepsItsRoom)
{
    // A 240 x 240 ring of walls with an 80 x 80 room inside, joined by a wall from the top of
    // the ring (120, 0) to the top of the inner room (120, 80); walls split at the joints. The
    // walk round the ring goes down the link, round the inner room and meets the link again: no
    // room there, and only the ring's walls up to the link and the link itself may leave, so the
    // inner room is traced next. 80 x 80 in = 6400 / 144 = 44.44 ft².
    const std::vector<CFloorPlanWall*> inner = {AddWall(80.0, 80.0, 120.0, 80.0), AddWall(120.0, 80.0, 160.0, 80.0),
                                                AddWall(160.0, 80.0, 160.0, 160.0), AddWall(160.0, 160.0, 80.0, 160.0),
                                                AddWall(80.0, 160.0, 80.0, 80.0)};
    AddWall(0.0, 0.0, 120.0, 0.0);
    AddWall(120.0, 0.0, 240.0, 0.0);
    AddWall(240.0, 0.0, 240.0, 240.0);
    AddWall(240.0, 240.0, 0.0, 240.0);
    AddWall(0.0, 240.0, 0.0, 0.0);
    AddWall(120.0, 0.0, 120.0, 80.0);
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    const CFloorPlanRoom* room = m_Project.m_FloorPlanRoomArray[0];
    EXPECT_NEAR(room->GetArea(), 6400.0 / 144.0, 1e-9);
    EXPECT_EQ(room->m_WallArray.GetSize(), 5);
    for (const CFloorPlanWall* wall : inner)
        EXPECT_TRUE(room->HasWall(wall));
}

TEST_F(WallsTest, FloorsStackAsBandsOfTheGuides)
{
    // Start 0.75, spacing 7.5, one floor above and one below: y in [0.75, 8.25) is floor 1,
    // [8.25, 15.75) floor 0, [15.75, 23.25) floor -1, farther down still -1; above the start 1.
    // y is first brought to a multiple of 0.001: 8.2499 counts as 8.25.
    m_Project.m_FloorsAbove = 1;
    m_Project.m_FloorsBelow = 1;
    struct Case {
        double y;
        int floor;
    };
    const Case cases[] = {{-5.0, 1}, {0.75, 1}, {8.249, 1}, {8.2499, 0}, {8.25, 0}, {15.0, 0}, {15.75, -1}, {40.0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(m_Project.GetFloorOfPoint(CPointD(0.0, c.y)), c.floor) << c.y;

    // A rectangle drawn in the main floor's band (y 8.25 to 15.75 drawing inches, 1:48: 396 to
    // 756 building inches) gives walls and a room on floor 0.
    for (CFloorPlanWall* wall : AddRectangle(0.0, 480.0, 120.0, 120.0))
        (void)wall;
    m_Project.BuildRoomsFromWalls();
    ASSERT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray[0]->m_Level, 0);
    for (const CFloorPlanWall* wall : m_Project.m_FloorPlanWallArray)
        EXPECT_EQ(wall->m_Level, 0);
}

TEST_F(WallsTest, UndoingAWallChangePutsItsOpeningsBack)
{
    CFloorPlanWall* wall = AddWall(0.0, 0.0, 240.0, 0.0);
    auto* door = new CFloorPlanDoor(&m_Project);
    door->m_Start = CPointD(100.0, 0.0);
    door->m_End = CPointD(136.0, 0.0);
    m_Project.InsertFloorPlanObj(door, nullptr);
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, wall, door));
    // End B moves in to x 110: the door's end past it is laid at the wall's end and the door
    // keeps its 36 in toward end A: 110 - 36 = 74.
    m_Project.RequestNewUndoStep();
    wall->RecordUndo();
    wall->m_End = CPointD(110.0, 0.0);
    wall->UpdateExtent();
    EXPECT_NEAR(door->m_End.x, 110.0, 1e-9);
    EXPECT_NEAR(door->m_Start.x, 74.0, 1e-9);
    m_Project.Undo();
    EXPECT_EQ(wall->m_End, CPointD(240.0, 0.0));
    EXPECT_EQ(door->m_Start, CPointD(100.0, 0.0));
    EXPECT_EQ(door->m_End, CPointD(136.0, 0.0));
}

TEST_F(WallsTest, MergingAWallTakesItsFarEndAndItsOpenings)
{
    CFloorPlanWall* a = AddWall(0.0, 0.0, 120.0, 0.0);
    CFloorPlanWall* b = AddWall(240.0, 0.0, 120.0, 0.0); // drawn toward the common point
    auto* window = new CFloorPlanWindow(&m_Project);
    window->m_Start = CPointD(150.0, 0.0);
    window->m_End = CPointD(190.0, 0.0);
    m_Project.InsertFloorPlanObj(window, nullptr);
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, b, window));
    m_Project.RequestNewUndoStep();
    a->MergeWith(b, CPointD(120.0, 0.0));
    EXPECT_EQ(a->m_End, CPointD(240.0, 0.0)); // a's end B was the common point; b's far end is its A
    EXPECT_EQ(ProjectTestKit::Elements(m_Project.m_FloorPlanWallArray), (std::vector<CObject*>{a}));
    EXPECT_EQ(m_Project.FindContainerFloorPlanObj(window), a);
    EXPECT_EQ(ProjectTestKit::Elements(m_Project.m_FloorPlanObjArray), (std::vector<CObject*>{window}));
}
