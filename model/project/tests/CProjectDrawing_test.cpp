#include "model/project/CProject.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CMyDC.h"
#include "model/CProjectShape.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using DrawLog = std::vector<std::string>;

// An object of the class Base that occupies fixed bounds and notes its name when drawn.
template <class Base> class CDrawLogged : public Base {
public:
    template <class... Args>
    CDrawLogged(DrawLog* log, const char* name, const CRectD& bounds, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pLog(log), m_Name(name), m_Bounds(bounds)
    {
    }
    void Draw(CMyDC&) override { m_pLog->push_back(m_Name); }
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Bounds; }

private:
    DrawLog* m_pLog;
    std::string m_Name;
    CRectD m_Bounds;
};

// An annotation with a laid-out text block (or none).
template <class Base>
CDrawLogged<Base>* LoggedAnnotation(DrawLog* log, const char* name, CProject* project, bool withText = true)
{
    auto* annotation = new CDrawLogged<Base>(log, name, CRectD(1, 1, 2, 2), project);
    annotation->m_TextSize = withText ? CSizeD(1.0, 0.2) : CSizeD(0.0, 0.0);
    return annotation;
}

// A project whose views show the floor plan when the test says so.
class CFloorPlanProject : public CProject {
public:
    bool IsFloorPlanShown() const override { return m_bFloorPlan; }
    bool m_bFloorPlan = true;
};

const CRectD Somewhere(1.0, 1.0, 2.0, 2.0); // inside a 800 x 600 screen at 96 per inch

// One object of every layer, each list filled so that list order and layer order disagree.
struct LayeredScene {
    explicit LayeredScene(CProject& project)
    {
        CProject* p = &project;
        // Annotations of every kind, listed text first and the floor-plan label last.
        project.m_AnnotationArray.Add(LoggedAnnotation<CAnnotationText>(&log, "text", p));
        project.m_AnnotationArray.Add(LoggedAnnotation<CAnnotationText>(&log, "empty text", p, false));
        project.m_AnnotationArray.Add(nullptr);
        project.m_AnnotationArray.Add(LoggedAnnotation<CAnnotationProject>(&log, "project label", p));
        auto* pipeLabel2 = LoggedAnnotation<CAnnotationConnector>(&log, "label of pipe 2", p);
        auto* pipeLabel1 = LoggedAnnotation<CAnnotationConnector>(&log, "label of pipe 1", p);
        project.m_AnnotationArray.Add(pipeLabel2);
        project.m_AnnotationArray.Add(pipeLabel1);
        project.m_AnnotationArray.Add(LoggedAnnotation<CAnnotationFloorPlanObj>(&log, "room label", p));

        project.m_ProjectShapeArray.Add(new CDrawLogged<CProjectShape>(&log, "shape in front", Somewhere, p));
        auto* behind = new CDrawLogged<CProjectShape>(&log, "shape behind", Somewhere, p);
        behind->m_bOnTop = false;
        project.m_ProjectShapeArray.Add(behind);

        auto* pipe1 = new CDrawLogged<CConnector>(&log, "pipe 1", Somewhere, p);
        auto* pipe2 = new CDrawLogged<CConnector>(&log, "pipe 2", Somewhere, p);
        pipeLabel1->m_pOwner = pipe1;
        pipeLabel2->m_pOwner = pipe2;
        project.m_ConnectorArray.Add(pipe1);
        project.m_ConnectorArray.Add(nullptr);
        project.m_ConnectorArray.Add(pipe2);
        project.m_ComponentArray.Add(new CDrawLogged<CComponent>(&log, "pump", Somewhere, p));
        project.m_ComponentArray.Add(new CDrawLogged<CComponent>(&log, "boiler", Somewhere, p));
        project.m_FloorPlanObjArray.Add(new CDrawLogged<CFloorPlanObj>(&log, "door", Somewhere, p));
        project.m_FloorPlanWallArray.Add(new CDrawLogged<CFloorPlanWall>(&log, "wall", Somewhere, p));
        project.m_FloorPlanRoomArray.Add(new CDrawLogged<CFloorPlanRoom>(&log, "room", Somewhere, p));
        project.m_ControlsViewportArray.Add(new CDrawLogged<CControlsViewportSource>(&log, "viewport", Somewhere, p));
        // Off the visible area: never drawn.
        project.m_ComponentArray.Add(new CDrawLogged<CComponent>(&log, "far away", CRectD(50, 50, 51, 51), p));
    }
    DrawLog log;
};

} // namespace

TEST(ProjectDrawing, LayersFollowTheirOrderAndPrintingLeavesOutTheViewports)
{
    const DrawLog onScreen = {"shape behind",   "viewport",        "room",   "wall",
                              "door",           "room label",      "pump",   "boiler",
                              "pipe 1",         "label of pipe 1", "pipe 2", "label of pipe 2",
                              "shape in front", "project label",   "text"};
    {
        CProject project;
        LayeredScene scene(project);
        CRecordingDC screen(CDeviceCaps::Screen(800, 600));
        CMyDC dc(&screen, 1.0);
        project.Draw(dc);
        EXPECT_EQ(onScreen, scene.log);
    }
    {
        CProject project;
        LayeredScene scene(project);
        CDeviceCaps caps = CDeviceCaps::Printer(96, 800, 600, 0, 0);
        CRecordingDC printer(caps);
        CMyDC dc(&printer, 1.0);
        project.Draw(dc);
        DrawLog printed = onScreen;
        printed.erase(printed.begin() + 1); // no viewport
        EXPECT_EQ(printed, scene.log);
    }
}

TEST(ProjectDrawing, ALineAlongAnAxisIsDrawnThoughItsBoundsHaveNoArea)
{
    DrawLog log;
    CProject project;
    project.m_ConnectorArray.Add(new CDrawLogged<CConnector>(&log, "level pipe", CRectD(1, 2, 4, 2), &project));
    project.m_ConnectorArray.Add(new CDrawLogged<CConnector>(&log, "riser", CRectD(3, 1, 3, 5), &project));
    CRecordingDC screen(CDeviceCaps::Screen(800, 600));
    CMyDC dc(&screen, 1.0);
    project.Draw(dc);
    EXPECT_EQ((DrawLog{"level pipe", "riser"}), log);
}

TEST(ProjectDrawing, OneNorthArrowPerPageOnTheFloorPlanOnly)
{
    CFloorPlanProject project;
    project.m_PagesAcross = 2;
    project.m_PagesDown = 3;
    CRecordingDC screen(CDeviceCaps::Screen(4000, 4000, 100));
    for (const bool floorPlan : {true, false}) {
        SCOPED_TRACE(floorPlan ? "floor plan" : "schematic");
        project.m_bFloorPlan = floorPlan;
        screen.ClearRecords();
        CMyDC dc(&screen, 1.0);
        project.Draw(dc);
        int circles = 0;
        int letters = 0;
        for (const CDCRecord& record : screen.GetDrawingRecords()) {
            circles += record.m_Call == DCCall::Arc;
            letters += record.m_Call == DCCall::DrawText && record.m_Text == "N";
        }
        EXPECT_EQ(floorPlan ? 6 : 0, circles);
        EXPECT_EQ(floorPlan ? 6 : 0, letters);
    }
}

TEST(ProjectDrawing, TheNorthArrowTurnsWithTheOrientationOfNorth)
{
    // Printable area 10 x 7.5 (the default landscape Letter less half-inch margins), so page 1's
    // arrow square is (9.75, 7.25)-(10, 7.5), centre (9.875, 7.375), r = 0.125 - 0.002 = 0.123.
    // At 100 pixels per inch the tip is centre - r d and the tail centre + r d:
    struct Case {
        const char* name;
        BYTE orientation;
        CPoint tip;
        CPoint tail;
    };
    const Case cases[] = {
        // d = (0, 1): tip (9.875, 7.252), tail (9.875, 7.498).
        {"top", 0, {988, 725}, {988, 750}},
        // d = (-1, 0): tip (9.998, 7.375), tail (9.752, 7.375).
        {"right", 2, {1000, 738}, {975, 738}},
        {"bottom", 4, {988, 750}, {988, 725}},
        {"left", 6, {975, 738}, {1000, 738}},
        // d = (-0.7071, 0.7071): tip (9.875 + 0.087, 7.375 - 0.087) = (9.962, 7.288).
        {"top right", 1, {996, 729}, {979, 746}},
        {"out of range counts as top", 9, {988, 725}, {988, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFloorPlanProject project;
        project.m_PageLayoutSize = CSizeD(11.0, 8.5);
        project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
        project.m_NorthOrientation = c.orientation;
        CRecordingDC screen(CDeviceCaps::Screen(1200, 1000, 100));
        CMyDC dc(&screen, 1.0);
        dc.SetTextColor(RGB(1, 2, 3));
        CPen ownPen(PS_SOLID, 5, RGB(9, 9, 9));
        dc.SelectObject(&ownPen);
        screen.ClearRecords();
        project.DrawNorthArrow(dc, 1);

        std::vector<CDCRecord> lines;
        const CDCRecord* circle = nullptr;
        const CDCRecord* letter = nullptr;
        const std::vector<CDCRecord> records = screen.GetDrawingRecords();
        for (const CDCRecord& record : records) {
            if (record.m_Call == DCCall::LineTo)
                lines.push_back(record);
            else if (record.m_Call == DCCall::Arc)
                circle = &record;
            else if (record.m_Call == DCCall::DrawText)
                letter = &record;
        }
        ASSERT_TRUE(circle);
        // The circle fills the square (975, 725)-(1000, 750), starting and ending at the top middle.
        EXPECT_EQ(CRect(975, 725, 1000, 750), circle->m_Rect);
        EXPECT_EQ(circle->m_Points[0], circle->m_Points[1]);
        EXPECT_EQ(725, circle->m_Points[0].y);
        EXPECT_EQ(1u, circle->m_State.m_Pen.elpWidth); // 0.01 in at 100 per inch
        EXPECT_EQ(RGB(0, 0, 0), circle->m_State.m_Pen.elpColor);

        // Shaft, then the two barbs, all from the tip.
        ASSERT_EQ(3u, lines.size());
        EXPECT_NEAR(c.tip.x, lines[0].m_State.m_Position.x, 1);
        EXPECT_NEAR(c.tip.y, lines[0].m_State.m_Position.y, 1);
        EXPECT_NEAR(c.tail.x, lines[0].m_Points[0].x, 1);
        EXPECT_NEAR(c.tail.y, lines[0].m_Points[0].y, 1);
        for (int barb = 1; barb <= 2; ++barb) {
            EXPECT_EQ(lines[0].m_State.m_Position, lines[barb].m_State.m_Position);
            // Each barb is sqrt(2) x 0.123 - 0.002 = 0.172 long (17 pixels) and ends on the tail's
            // side of the tip, 0.1216 along the shaft: 12 pixels.
            const CPoint end = lines[barb].m_Points[0];
            const CPoint start = lines[barb].m_State.m_Position;
            const double along = ((end.x - start.x) * (c.tail.x - c.tip.x) + (end.y - start.y) * (c.tail.y - c.tip.y)) /
                                 std::hypot(c.tail.x - c.tip.x, c.tail.y - c.tip.y);
            EXPECT_NEAR(12.16, along, 1.5);
            EXPECT_NEAR(17.2, std::hypot(end.x - start.x, end.y - start.y), 1.5);
        }
        // The two barbs lie on either side of the shaft.
        EXPECT_NE(lines[1].m_Points[0], lines[2].m_Points[0]);

        ASSERT_TRUE(letter);
        EXPECT_EQ("N", letter->m_Text);
        EXPECT_EQ(RGB(0, 0, 0), letter->m_State.m_TextColor);
        EXPECT_STREQ("Arial", letter->m_State.m_Font.lfFaceName);
        // Pen, font and text colour are given back.
        EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
        const std::vector<CDCRecord> pens = screen.GetRecords(DCCall::SelectPen);
        ASSERT_EQ(2u, pens.size());
        EXPECT_EQ(RGB(9, 9, 9), pens[1].m_Pen.elpColor);
        EXPECT_EQ(5u, pens[1].m_Pen.elpWidth);
        EXPECT_EQ(2u, screen.GetRecords(DCCall::SelectFont).size());
    }
}

TEST(ProjectDrawing, ColourSchemesMapLineAndFillColours)
{
    struct Case {
        const char* name;
        BYTE scheme;
        COLORREF colour;
        int fill;
        COLORREF expected;
    };
    const Case cases[] = {
        {"colour keeps yellow", 0, RGB(255, 255, 0), 0, RGB(255, 255, 0)},
        // 0.299 x 255 = 76.2 -> 76; 0.587 x 255 = 149.7 -> 150; 0.114 x 255 = 29.07 -> 29.
        {"red to grey", 1, RGB(255, 0, 0), 0, RGB(76, 76, 76)},
        {"green to grey", 1, RGB(0, 255, 0), 1, RGB(150, 150, 150)},
        {"blue to grey", 1, RGB(0, 0, 255), 0, RGB(29, 29, 29)},
        {"white stays white in greys", 1, RGB(255, 255, 255), 0, RGB(255, 255, 255)},
        {"yellow line draws black", 2, RGB(255, 255, 0), 0, RGB(0, 0, 0)},
        {"yellow fill draws white", 2, RGB(255, 255, 0), 1, RGB(255, 255, 255)},
        {"black fill stays black", 2, RGB(0, 0, 0), 1, RGB(0, 0, 0)},
        {"white line stays white", 2, RGB(255, 255, 255), 0, RGB(255, 255, 255)},
        {"unknown scheme keeps the colour", 7, RGB(10, 20, 30), 1, RGB(10, 20, 30)},
    };
    CProject project;
    for (const Case& c : cases) {
        project.m_ColourScheme = c.scheme;
        EXPECT_EQ(c.expected, project.MapColor(c.colour, c.fill)) << c.name;
    }
}

TEST(ProjectDrawing, CompassPositionsAndTheProjectsAnnotationItems)
{
    const char* const names[] = {"Top",    "Top Right",   "Right", "Bottom Right",
                                 "Bottom", "Bottom Left", "Left",  "Top Left"};
    for (BYTE position = 0; position < 8; ++position)
        EXPECT_STREQ(names[position], GetCompassPositionName(position));
    EXPECT_STREQ("", GetCompassPositionName(8));
    EXPECT_STREQ("", GetCompassPositionName(255));

    CProject project;
    project.m_ProjectName = "North Wing";
    project.m_ProjectLocation = "Riverside";
    CAnnotationProject annotation(&project);
    annotation.DeleteTextData();
    for (WORD item : {WORD(0), WORD(1), WORD(2), WORD(0xFFFF)})
        project.FormatAnnotationItem(item, &annotation);
    ASSERT_EQ(2, annotation.m_TextDataArray.GetSize());
    EXPECT_STREQ("NAME: North Wing", annotation.m_TextDataArray[0]->m_Text.GetString());
    EXPECT_STREQ("LOCATION: Riverside", annotation.m_TextDataArray[1]->m_Text.GetString());
}
