#include "model/project/CProject.h"

#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CMyDC.h"
#include "model/CProjectShape.h"
#include "model/CTransferAir.h"
#include "model/project/tests/NetworkTestKit.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using ProjectTestKit::Elements;

namespace {

// ---- Scales and the floor-plan grid

struct SnapCase {
    const char* name;
    bool snap;      // "Snap Grid, Floor Plan"
    double value;   // building in
    double snapped; // building in
};

TEST(ProjectGrid, SnapRoundsToTheGridOrToWholeUnits)
{
    // Grid 12: a remainder of 0.499 x 12 = 5.988 or more rounds away from zero.
    const SnapCase cases[] = {
        {"below half a step", true, 17.0, 12.0},     // remainder 5 < 5.988
        {"past 0.499 of a step", true, 17.99, 24.0}, // remainder 5.99
        {"negative", true, -17.0, -12.0},            // away from zero only past 0.499
        {"negative past 0.499", true, -18.0, -24.0}, // remainder 6
        {"snap off rounds to whole", false, 2.4995, 3.0},
        {"snap off below 0.499", false, 2.498, 2.0},
        {"snap off negative", false, -2.6, -3.0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_FloorPlanGridSpacing = 12.0;
        project.m_bSnapGridFloorPlan = c.snap ? 1 : 0;
        EXPECT_DOUBLE_EQ(project.SnapToGrid(c.value), c.snapped);
        const CPointD point = project.SnapPointToGrid(CPointD(c.value, c.value));
        EXPECT_DOUBLE_EQ(point.x, c.snapped);
        EXPECT_DOUBLE_EQ(point.y, c.snapped);
    }
}

TEST(ProjectGrid, FloorPlanScaleIsAppliedRemovedAndSnapped)
{
    CProject project;
    project.m_FloorPlanScale = 0.25; // drawing in per building in
    project.m_FloorPlanGridSpacing = 12.0;
    project.m_bSnapGridFloorPlan = 1;

    const CRectD scaled = project.ApplyFloorPlanScaleToRect(CRectD(4.0, 8.0, 12.0, 16.0));
    EXPECT_EQ(scaled.left, 1.0);
    EXPECT_EQ(scaled.top, 2.0);
    EXPECT_EQ(scaled.right, 3.0);
    EXPECT_EQ(scaled.bottom, 4.0);
    EXPECT_EQ(project.RemoveFloorPlanScale(3.0), 12.0);
    const CRectD unscaled = project.RemoveFloorPlanScaleFromRect(CRectD(1.0, 2.0, 3.0, 4.0));
    EXPECT_EQ(unscaled.left, 4.0);
    EXPECT_EQ(unscaled.bottom, 16.0);
    const CPointD p = project.RemoveFloorPlanScaleFromPoint(CPointD(0.5, -1.0));
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, -4.0);

    // 4.4 / 0.25 = 17.6 -> 12 (remainder 5.6 < 5.988); 1.6 / 0.25 = 6.4 -> 12 (remainder 6.4
    // of 0 steps past 5.988).
    const CPointD snapped = project.UnscalePointToGrid(CPointD(4.4, 1.6));
    EXPECT_EQ(snapped.x, 12.0);
    EXPECT_EQ(snapped.y, 12.0);
    // 0 -> 0, 1 / 0.25 = 4 -> 0, 6 / 0.25 = 24 -> 24, 10 / 0.25 = 40 -> 36 (40 + 6.012 = 46.012).
    const CRectD grid = project.UnscaleRectToGrid(CRectD(0.0, 1.0, 6.0, 10.0));
    EXPECT_EQ(grid.left, 0.0);
    EXPECT_EQ(grid.top, 0.0);
    EXPECT_EQ(grid.right, 24.0);
    EXPECT_EQ(grid.bottom, 36.0);
}

TEST(ProjectFloors, TopLowestMainAndBasementFloors)
{
    CProject project;
    project.m_FloorsAbove = 3;
    project.m_FloorsBelow = 2;
    EXPECT_TRUE(project.IsTopFloor(3));
    EXPECT_FALSE(project.IsTopFloor(2));
    EXPECT_TRUE(project.IsLowestBasement(-2));
    EXPECT_FALSE(project.IsLowestBasement(-1));
    EXPECT_FALSE(project.IsLowestBasement(2));
    EXPECT_TRUE(CProject::IsMainFloor(0));
    EXPECT_FALSE(CProject::IsMainFloor(-1));
    EXPECT_TRUE(CProject::IsBasementFloor(-1));
    EXPECT_FALSE(CProject::IsBasementFloor(0));
    // Without floors the main floor is both the top floor and the lowest basement.
    CProject single;
    single.m_FloorsAbove = 0;
    single.m_FloorsBelow = 0;
    EXPECT_TRUE(single.IsTopFloor(0));
    EXPECT_TRUE(single.IsLowestBasement(0));
}

TEST(ProjectFloors, FloorBandBottomAndTopRoundToTheNearestBand)
{
    // Origin 100, bands 48 high: RoundToMultiple goes away from zero from a remainder of
    // 0.499 x 48 = 23.952. The band start floors instead, whatever the remainder.
    struct Case {
        const char* name;
        double y;
        double bottom; // drawing units
        double start;  // GetFloorBandStart, for contrast
    };
    const Case cases[] = {
        {"low in the band", 110.0, 100.0, 100.0},            // 10 -> 0
        {"just below the turn", 123.9, 100.0, 100.0},        // 23.9 -> 0
        {"at the turn", 124.0, 148.0, 100.0},                // 24 -> 48
        {"high in the band", 130.0, 148.0, 100.0},           // 30 -> 48
        {"above the origin, near it", 90.0, 100.0, 52.0},    // -10 -> 0
        {"above the origin, far from it", 70.0, 52.0, 52.0}, // -30 -> -48
    };
    CProject project;
    project.m_FloorOrigin = 100.0;
    project.m_FloorSpacing = 48.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPointD point(5.0, c.y);
        EXPECT_DOUBLE_EQ(project.GetFloorBandBottom(point), c.bottom);
        EXPECT_DOUBLE_EQ(project.GetFloorBandTop(point), c.bottom + 47.9); // 48 - 0.1
        EXPECT_DOUBLE_EQ(project.GetFloorBandStart(point), c.start);
    }
    // Without a band height the bottom is the point itself and nothing divides by zero.
    project.m_FloorSpacing = 0.0;
    EXPECT_DOUBLE_EQ(project.GetFloorBandBottom(CPointD(0.0, 130.0)), 130.0);
    EXPECT_DOUBLE_EQ(project.GetFloorBandTop(CPointD(0.0, 130.0)), 129.9);
}

TEST(ProjectFloors, ReversedBandCodeCountsFromTheOtherEnd)
{
    struct Case {
        BYTE code;
        int reversed;
    };
    // 8 - code for 1..7 (7 -> 1, 4 stays); 0 and codes past 7 give 0.
    const Case cases[] = {{0, 0}, {1, 7}, {2, 6}, {4, 4}, {7, 1}, {8, 0}, {255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        CProject project;
        project.m_FloorBandCode = c.code;
        EXPECT_EQ(project.GetReversedFloorBandCode(), c.reversed);
    }
}

// ---- Pages: 11 x 8.5 in laid out, 0.5 in margins all round (printable 10 x 7.5), two pages
// across.

class PageTest : public ::testing::Test {
protected:
    PageTest()
    {
        m_Project.m_PageLayoutSize = CSizeD(11.0, 8.5);
        m_Project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
        m_Project.m_PagesAcross = 2;
        m_Project.m_PagesDown = 2;
        m_Project.m_DrawingExtent = CSizeD(20.0, 15.0);
    }
    CProject m_Project;
};

TEST_F(PageTest, PageOriginsGoRowByRow)
{
    struct {
        int page;
        double x, y;
    } const cases[] = {
        {1, 0.0, 0.0},  //
        {2, 11.0, 0.0}, // (1 mod 2) x 11
        {3, 0.0, 8.5},  // (2 div 2) x 8.5
        {4, 11.0, 8.5}, // (3 mod 2) x 11, (3 div 2) x 8.5
    };
    for (const auto& c : cases) {
        const CPointD origin = m_Project.GetPageOrigin(c.page);
        EXPECT_EQ(origin.x, c.x) << c.page;
        EXPECT_EQ(origin.y, c.y) << c.page;
    }
}

TEST_F(PageTest, ThePageOfAPointCountsPrintableLengths)
{
    struct {
        const char* name;
        CPointD point;
        int column, row;
    } const cases[] = {
        {"origin", {0.0, 0.0}, 0, 0},
        {"second column", {10.5, 7.4}, 1, 0},        // 10.5 / 10 = 1.05, 7.4 / 7.5 < 1
        {"at the extent", {19.9, 15.0}, 1, 2},       // 15 / 7.5 = 2, not beyond 15
        {"negative x", {-1.0, 3.0}, -1, 0},          //
        {"beyond the extent", {25.0, 16.0}, -1, -1}, // 25 > 20, 16 > 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CPoint page = m_Project.GetPageOfPoint(c.point);
        EXPECT_EQ(page.x, c.column);
        EXPECT_EQ(page.y, c.row);
    }
    // Margins that use up the page (a damaged set-up): no page rather than a division by 0.
    m_Project.SetPageSetupRect(CRectD(5.5, 0.5, 5.5, 0.5));
    EXPECT_EQ(m_Project.GetPageOfPoint(CPointD(1.0, 1.0)).x, -1);
    EXPECT_EQ(m_Project.GetPageOfPoint(CPointD(1.0, 1.0)).y, 0);
}

TEST_F(PageTest, SettingThePageSetupMarksModified)
{
    m_Project.m_bBackupPending = 0;
    m_Project.SetPageSetupRect(CRectD(1.0, 0.75, 1.0, 0.75));
    EXPECT_EQ(m_Project.m_bBackupPending, 1);
    EXPECT_EQ(m_Project.m_PageMargins.top, 0.75);
    EXPECT_EQ(m_Project.GetPrintableWidth(), 9.0); // 11 - 1 - 1
}

// A shape at fixed bounds that notes each time it is drawn.
class CCountedShape : public CProjectShape {
public:
    CCountedShape(CProject* project, const CRectD& bounds) : CProjectShape(project), m_Bounds(bounds) {}
    void Draw(CMyDC&) override { ++m_Draws; }
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Bounds; }
    CRectD m_Bounds;
    int m_Draws = 0;
};

TEST_F(PageTest, DrawingAPageClipsToItsPrintableAreaAndRestoresTheContext)
{
    // On page 1 (printable 0..10 x 0..7.5); not on page 2 (10..20).
    auto* shape = new CCountedShape(&m_Project, CRectD(1.0, 1.0, 2.0, 2.0));
    m_Project.m_ProjectShapeArray.Add(shape);
    CRecordingDC screen(CDeviceCaps::Screen(4000, 4000, 100));
    CMyDC dc(&screen, 1.0);
    CRect before;
    screen.GetClipBox(&before);

    m_Project.DrawPage(dc, 1);
    EXPECT_EQ(shape->m_Draws, 1);
    m_Project.DrawPage(dc, 2);
    EXPECT_EQ(shape->m_Draws, 1);
    CRect after;
    screen.GetClipBox(&after);
    EXPECT_EQ(after, before);

    // A page with no printable area draws nothing.
    m_Project.m_PageMargins = CRectD(5.5, 0.5, 5.5, 0.5);
    m_Project.DrawPage(dc, 1);
    EXPECT_EQ(shape->m_Draws, 1);
}

// ---- Flags and display options

TEST(ProjectFlags, SettersMarkModifiedAndTogglesNegate)
{
    struct {
        const char* name;
        void (CProject::*set)(bool);
        void (CProject::*toggle)();
        DWORD bit;
    } const cases[] = {
        {"connector arrows", &CProject::SetShowConnectorArrows, &CProject::ToggleShowConnectorArrows, 0x02},
        {"Quillet tees", &CProject::SetUseQuilletTees, &CProject::ToggleUseQuilletTees, 0x04},
        {"Strelline design", &CProject::SetStrellineDesign, &CProject::ToggleStrellineDesign, 0x40},
        {"Semmet design", &CProject::SetSemmetDesign, &CProject::ToggleSemmetDesign, 0x80000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_OptionFlags = 0;
        project.m_bBackupPending = 0;
        (project.*c.set)(true);
        EXPECT_EQ(project.m_OptionFlags, c.bit);
        EXPECT_EQ(project.m_bBackupPending, 1);
        (project.*c.toggle)();
        EXPECT_EQ(project.m_OptionFlags, 0u);
        (project.*c.toggle)();
        EXPECT_EQ(project.m_OptionFlags, c.bit);
        (project.*c.set)(false);
        EXPECT_EQ(project.m_OptionFlags, 0u);
    }
}

TEST(ProjectFlags, StrellineAndSemmetDesignsExcludeEachOther)
{
    CProject project;
    project.m_OptionFlags = 0x80000000 | 0x04;
    project.SetStrellineDesign(true);
    EXPECT_EQ(project.m_OptionFlags, 0x40u | 0x04u);
    project.ToggleSemmetDesign();
    EXPECT_EQ(project.m_OptionFlags, 0x80000000u | 0x04u);
    // Switching one off leaves the other alone.
    project.SetStrellineDesign(false);
    EXPECT_EQ(project.m_OptionFlags, 0x80000000u | 0x04u);
}

TEST(ProjectFlags, OtherOptionsAndTheMailFlag)
{
    CProject project;
    project.m_OptionFlags = 0;
    project.m_bBackupPending = 0;
    project.SetMailSendFlag(true);
    EXPECT_EQ(project.m_OptionFlags, 0x20000u);
    EXPECT_EQ(project.m_bBackupPending, 0); // mailing is not an edit
    project.SetMailSendFlag(false);
    EXPECT_EQ(project.m_OptionFlags, 0u);

    project.ToggleManualRecalculation();
    EXPECT_EQ(project.m_OptionFlags, 0x80u);
    EXPECT_EQ(project.m_bBackupPending, 1);
    project.ToggleManualRecalculation();
    EXPECT_EQ(project.m_OptionFlags, 0u);

    project.m_bDisplayGridSchematic = 1;
    project.ToggleSchematicGrid();
    EXPECT_EQ(project.m_bDisplayGridSchematic, 0);
    project.ToggleInsertComponentTopView();
    EXPECT_TRUE(project.m_bInsertTopView);
    project.ToggleControlsWiringAsReference();
    EXPECT_EQ(project.m_bControlsWiringAsReference, 1);
    project.m_bEquipmentIdInControlsReference = 1;
    project.ToggleEquipmentIdInControlsReference();
    EXPECT_EQ(project.m_bEquipmentIdInControlsReference, 0);
    project.ToggleControlPointTypesDeviceRelative();
    EXPECT_TRUE(project.m_ControlPointTypesDeviceRelative);
}

// ---- Searches

// Two component classes below the component, for the class searches.
class CValveKind : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CValveKind, CComponent)
public:
    using CComponent::CComponent;
};
class CGlobeValveKind : public CValveKind {
    IMPLEMENT_DYNAMIC_INLINE(CGlobeValveKind, CValveKind)
public:
    using CValveKind::CValveKind;
};

// A connector of a given medium.
class CMediumConnector : public CConnector {
public:
    CMediumConnector(CProject* project, BYTE medium) : CConnector(project), m_Medium(medium) {}
    BYTE GetMedium() const override { return m_Medium; }
    BYTE m_Medium;
};

// The project of a document: what it removes is kept by its undo items.
class SearchTest : public ::testing::Test {
protected:
    SearchTest() : m_Project(ProjectTestKit::TestDocument()) {}

    template <class T = CComponent> T* Add(const char* tag)
    {
        auto* component = new T(&m_Project);
        if (tag)
            component->SetUserTag(tag);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    CMediumConnector* AddRoute(BYTE medium, const CPointD& a, const CPointD& b)
    {
        auto* connector = new CMediumConnector(&m_Project, medium);
        connector->m_Route.Add(a);
        connector->m_Route.Add(b);
        m_Project.InsertConnector(connector);
        return connector;
    }
    CProject m_Project;
};

TEST_F(SearchTest, ListPositionsAndMembership)
{
    CComponent* a = Add(nullptr);
    CComponent* b = Add(nullptr);
    CMediumConnector* k = AddRoute(0, {0.0, 0.0}, {1.0, 0.0});
    EXPECT_EQ(m_Project.FindComponentIndex(a), 0);
    EXPECT_EQ(m_Project.FindComponentIndex(b), 1);
    EXPECT_EQ(m_Project.FindComponentIndex(k), -1);
    EXPECT_EQ(m_Project.FindComponentIndex(nullptr), -1);
    EXPECT_EQ(m_Project.FindConnectorIndex(k), 0);
    EXPECT_TRUE(m_Project.ContainsConnector(k));
    EXPECT_FALSE(m_Project.ContainsConnector(a));
    auto* shape = new CProjectShape(&m_Project);
    m_Project.InsertProjectShape(shape, nullptr);
    EXPECT_EQ(m_Project.FindProjectShapeIndex(shape), 0);
    EXPECT_EQ(m_Project.FindWallIndex(shape), -1);
}

TEST_F(SearchTest, ObjectsOfAClassComeFromTheirListOrderedByTag)
{
    CValveKind* v10 = Add<CValveKind>("V10");
    CGlobeValveKind* v2 = Add<CGlobeValveKind>("V2");
    CComponent* p1 = Add("P1");
    CMediumConnector* pipe = AddRoute(0, {0.0, 0.0}, {1.0, 0.0});
    pipe->SetUserTag("K1");

    CProjectDispObjArray valves;
    m_Project.GetObjectsOfClass(CValveKind::RuntimeClassInfo(), valves);
    EXPECT_EQ(Elements<CProjectDispObj>(valves), (std::vector<CProjectDispObj*>{v2, v10})); // V2 before V10
    CProjectDispObjArray globes;
    m_Project.GetObjectsOfClass(CGlobeValveKind::RuntimeClassInfo(), globes);
    EXPECT_EQ(Elements<CProjectDispObj>(globes), (std::vector<CProjectDispObj*>{v2}));
    // The array is sorted as a whole, with what it held before.
    CProjectDispObjArray all;
    all.Add(pipe);
    m_Project.GetObjectsOfClass(RUNTIME_CLASS(CComponent), all);
    EXPECT_EQ(Elements<CProjectDispObj>(all), (std::vector<CProjectDispObj*>{pipe, p1, v2, v10}));
    // A class of no searched list appends nothing.
    CProjectDispObjArray shapes;
    m_Project.GetObjectsOfClass(RUNTIME_CLASS(CProjectShape), shapes);
    EXPECT_EQ(shapes.GetSize(), 0);
}

TEST_F(SearchTest, ConnectorsAtARectFromTheEndUnlessTheirMediaDiffer)
{
    CMediumConnector* water1 = AddRoute(1, {0.0, 0.0}, {10.0, 0.0});
    CMediumConnector* water2 = AddRoute(1, {5.0, -5.0}, {5.0, 5.0});
    CMediumConnector* far = AddRoute(2, {0.0, 50.0}, {10.0, 50.0});
    const CRectD nearCrossing(4.9, -0.1, 5.1, 0.1);
    CProjectDispObjArray found;
    m_Project.GetConnectorsAt(nearCrossing, found, nullptr, false);
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{water2, water1}));

    CConnectorArray leaveOut;
    leaveOut.Add(water2);
    found.RemoveAll();
    m_Project.GetConnectorsAt(nearCrossing, found, &leaveOut, false);
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{water1}));

    // A duct across the same point: mixed media empty the answer unless allowed.
    CMediumConnector* duct = AddRoute(3, {4.0, 0.0}, {6.0, 0.0});
    found.RemoveAll();
    m_Project.GetConnectorsAt(nearCrossing, found, nullptr, false);
    EXPECT_EQ(found.GetSize(), 0);
    m_Project.GetConnectorsAt(nearCrossing, found, nullptr, true);
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{duct, water2, water1}));
    (void)far;
}

TEST_F(SearchTest, TheFloorPlanDetailsAndTheirComponentsLeadTheList)
{
    EXPECT_EQ(m_Project.GetFirstOrdinaryComponentIndex(), 0); // no components: the count
    auto* detail = new CFloorPlanDetail(&m_Project, 0, 10.0, 10.0);
    m_Project.InsertComponent(detail, nullptr);
    auto* placed = new CComponent(&m_Project, detail, 13);
    m_Project.InsertComponent(placed, nullptr);
    EXPECT_EQ(m_Project.GetFirstOrdinaryComponentIndex(), 2);
    CComponent* ordinary = Add(nullptr);
    // A placed component behind an ordinary one (the list primitive puts it exactly there).
    auto* placedLater = new CComponent(&m_Project, detail, 13);
    m_Project.InsertComponentAt(placedLater, 3);
    ASSERT_EQ(Elements<CComponent>(m_Project.m_ComponentArray),
              (std::vector<CComponent*>{detail, placed, ordinary, placedLater}));
    EXPECT_EQ(m_Project.GetFirstOrdinaryComponentIndex(), 2);
    CComponentArray accessories;
    m_Project.GetFloorPlanDetailAccessories(accessories);
    // The scan stops at the first ordinary component.
    EXPECT_EQ(Elements<CComponent>(accessories), (std::vector<CComponent*>{placed}));
}

TEST_F(SearchTest, TagSearchFindsComponentsBeforeConnectorsIgnoringCase)
{
    CComponent* pump = Add("P-1");
    CMediumConnector* pipe = AddRoute(0, {0.0, 0.0}, {1.0, 0.0});
    pipe->SetUserTag("HWS-1");
    CMediumConnector* twin = AddRoute(0, {0.0, 2.0}, {1.0, 2.0});
    twin->SetUserTag("p-1");
    EXPECT_EQ(m_Project.FindObjectByTag(), nullptr); // empty search text
    m_Project.m_TagSearchText = "hws-1";
    EXPECT_EQ(m_Project.FindObjectByTag(), pipe);
    m_Project.m_TagSearchText = "p-1";
    EXPECT_EQ(m_Project.FindObjectByTag(), pump);
    m_Project.m_TagSearchText = "P-2";
    EXPECT_EQ(m_Project.FindObjectByTag(), nullptr);
}

TEST_F(SearchTest, ContainedObjectsOfTheSameClass)
{
    CComponent* box = Add(nullptr);
    CValveKind* first = Add<CValveKind>(nullptr);
    CGlobeValveKind* second = Add<CGlobeValveKind>(nullptr);
    CComponent* plain = Add(nullptr);
    CValveKind* outside = Add<CValveKind>(nullptr);
    for (CComponent* inside : {static_cast<CComponent*>(first), static_cast<CComponent*>(second), plain})
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, box, inside));
    EXPECT_TRUE(m_Project.IsContainerObject(box));
    EXPECT_FALSE(m_Project.IsContainerObject(first));
    // In the box: the globe valve is a valve kind too; the plain component is not.
    EXPECT_EQ(m_Project.CountContainedOfSameClass(first), 1);
    // Of the globe class only the globe valve itself: none other.
    EXPECT_EQ(m_Project.CountContainedOfSameClass(second), 0);
    // Every component is of the plain class: the two valves.
    EXPECT_EQ(m_Project.CountContainedOfSameClass(plain), 2);
    EXPECT_EQ(m_Project.CountContainedOfSameClass(outside), 0);
}

TEST_F(SearchTest, RoomsOfAFloorAndOfAFloorInARect)
{
    m_Project.m_FloorPlanScale = 1.0;
    // Rooms as squares of floor-plan inches (drawing units at scale 1): two on the main floor,
    // one above it.
    auto room = [&](int level, double left, double top) {
        auto* r = new CFloorPlanRoom(&m_Project);
        r->m_Level = level;
        for (const CPointD& p : {CPointD(left, top), CPointD(left + 10.0, top), CPointD(left + 10.0, top + 10.0),
                                 CPointD(left, top + 10.0)})
            r->m_Outline.Add(p);
        m_Project.InsertFloorPlanRoom(r, nullptr);
        return r;
    };
    CFloorPlanRoom* west = room(0, 0.0, 0.0);
    CFloorPlanRoom* upper = room(1, 0.0, 0.0);
    CFloorPlanRoom* east = room(0, 20.0, 0.0);

    CProjectDispObjArray found;
    found.Add(upper); // emptied first
    m_Project.GetRoomsOnFloor(0, found);
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{west, east}));
    m_Project.GetRoomsOnFloor(-1, found);
    EXPECT_EQ(found.GetSize(), 0);
    // x 15..25 overlaps the east room only; x 10..20 only touches both at their edges.
    m_Project.GetRoomsOnFloorInRect(0, found, CRectD(15.0, 2.0, 25.0, 4.0));
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{east}));
    m_Project.GetRoomsOnFloorInRect(0, found, CRectD(10.0, 2.0, 20.0, 4.0));
    EXPECT_EQ(found.GetSize(), 0);
    m_Project.GetRoomsOnFloorInRect(1, found, CRectD(5.0, 5.0, 6.0, 6.0));
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{upper}));
}

// A component whose bounds are a fixed rectangle.
class CBoxedComponent : public CComponent {
public:
    CBoxedComponent(CProject* project, const CRectD& bounds) : CComponent(project), m_Box(bounds) {}
    void GetBounds(CRectD& out) const override { out = m_Box; }
    CRectD m_Box;
};

TEST_F(SearchTest, RoomsContainingAnObjectTestTheCentreOfItsBounds)
{
    // Floor-plan scale 0.5: outlines in floor-plan inches, objects in drawing units.
    m_Project.m_FloorPlanScale = 0.5;
    auto room = [&](std::initializer_list<CPointD> outline) {
        auto* r = new CFloorPlanRoom(&m_Project);
        for (const CPointD& p : outline)
            r->m_Outline.Add(p);
        m_Project.InsertFloorPlanRoom(r, nullptr);
        return r;
    };
    // An L-shaped room: drawing units (0,0)-(20,0)-(20,10)-(10,10)-(10,20)-(0,20).
    CFloorPlanRoom* ell = room({{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}});
    // A square over the L's lower arm: drawing units 0..10 across, 10..20 down.
    CFloorPlanRoom* square = room({{0, 20}, {20, 20}, {20, 40}, {0, 40}});
    // A room whose walls never closed: no area, holds nothing.
    room({{0, 0}, {40, 0}, {80, 0}});

    struct Case {
        const char* name;
        CRectD bounds; // drawing units
        std::vector<CFloorPlanRoom*> rooms;
    };
    const Case cases[] = {
        {"in the upper arm", CRectD(14, 2, 18, 6), {ell}},             // centre (16, 4)
        {"in the lower arm", CRectD(2, 12, 6, 16), {ell, square}},     // centre (4, 14)
        {"in the L's notch", CRectD(12, 12, 18, 18), {}},              // centre (15, 15)
        {"corner outside, centre inside", CRectD(-4, 2, 8, 6), {ell}}, // centre (2, 4)
        {"outside everything", CRectD(30, 30, 32, 32), {}},
    };
    CProjectDispObjArray found;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxedComponent object(&m_Project, c.bounds);
        found.Add(ell); // emptied first
        m_Project.GetRoomsContaining(&object, found);
        EXPECT_EQ(Elements<CProjectDispObj>(found), std::vector<CProjectDispObj*>(c.rooms.begin(), c.rooms.end()));
        CFloorPlanRoom* first = c.rooms.empty() ? nullptr : c.rooms.front();
        EXPECT_EQ(m_Project.FindOtherRoomContaining(&object, nullptr), first);
        // Skipping the first room finds the next one that holds the object.
        CFloorPlanRoom* next = c.rooms.size() > 1 ? c.rooms[1] : nullptr;
        EXPECT_EQ(m_Project.FindOtherRoomContaining(&object, first), next);
    }
    // A room never holds itself, and nothing holds a null object.
    m_Project.GetRoomsContaining(square, found);
    EXPECT_EQ(Elements<CProjectDispObj>(found), (std::vector<CProjectDispObj*>{ell}));
    m_Project.GetRoomsContaining(nullptr, found);
    EXPECT_EQ(found.GetSize(), 0);
}

// A source whose own test of a rectangle gives a fixed answer.
class CAnsweringSource : public CControlsViewportSource {
public:
    CAnsweringSource(CProject* project, bool answer) : CControlsViewportSource(project), m_Answer(answer) {}
    bool IntersectsRect(const CRectD&) const override { return m_Answer; }
    bool m_Answer;
};

TEST_F(SearchTest, ControlsViewportSourcesAndDestinations)
{
    auto* accepts = new CAnsweringSource(&m_Project, true);
    auto* refuses = new CAnsweringSource(&m_Project, false);
    auto* first = new CControlsViewportDestination(&m_Project);
    auto* second = new CControlsViewportDestination(&m_Project);
    for (CControlsViewport* viewport : std::initializer_list<CControlsViewport*>{accepts, first, refuses, second})
        m_Project.InsertControlsViewport(viewport, nullptr);
    accepts->m_NeedsSync = false;
    refuses->m_NeedsSync = false;
    m_Project.MarkControlsViewportSources();
    EXPECT_TRUE(accepts->m_NeedsSync);
    EXPECT_FALSE(refuses->m_NeedsSync);

    // Both destinations list the mirror; the last one listed answers.
    CComponent* mirror = Add(nullptr);
    CComponent* plain = Add(nullptr);
    first->m_MirrorComponents.Add(mirror);
    second->m_MirrorComponents.Add(mirror);
    first->m_MirrorComponents.Add(plain);
    EXPECT_EQ(m_Project.FindViewportDestinationShowing(mirror), nullptr); // not yet marked as a copy
    mirror->m_bViewportCopy = true;
    EXPECT_EQ(m_Project.FindViewportDestinationShowing(mirror), second);
    second->m_MirrorComponents.RemoveAll();
    EXPECT_EQ(m_Project.FindViewportDestinationShowing(mirror), first);
    first->m_MirrorComponents.RemoveAll();
    EXPECT_EQ(m_Project.FindViewportDestinationShowing(mirror), nullptr);
    EXPECT_EQ(m_Project.FindViewportDestinationShowing(nullptr), nullptr);
}

TEST_F(SearchTest, DisplayObjectsAndConnectorLabels)
{
    EXPECT_FALSE(m_Project.HasDisplayObjects());
    // Rooms are made from walls: a room alone is no display object.
    m_Project.InsertFloorPlanRoom(new CFloorPlanRoom(&m_Project), nullptr);
    EXPECT_FALSE(m_Project.HasDisplayObjects());
    CMediumConnector* k1 = AddRoute(0, {0.0, 0.0}, {1.0, 0.0});
    CMediumConnector* k2 = AddRoute(0, {0.0, 2.0}, {1.0, 2.0});
    EXPECT_TRUE(m_Project.HasDisplayObjects());

    double offset = 0.0; // each label its own place, so that none equals another
    auto label = [&](CConnector* connector) {
        offset += 1.0;
        auto* annotation =
            new CAnnotationConnector(&m_Project, CPointD(offset, 0.0), 0, nullptr, connector, CMyArray<WORD, WORD>());
        m_Project.InsertAnnotation(annotation);
        return annotation;
    };
    label(k1);
    label(k1);
    CAnnotationConnector* kept = label(k2);
    m_Project.RemoveConnectorAnnotations(k1);
    EXPECT_EQ(Elements<CAnnotation>(m_Project.m_AnnotationArray), (std::vector<CAnnotation*>{kept}));
}

// ---- Operations on the network

// A chain A.0 - k1 - B.0, B.1 - k2 - C.0 (B's two ports on one circuit) and apart D.0 - k3 - E.0.
struct Chain {
    explicit Chain(NetworkTestKit::CKitNetwork& net)
    {
        a = net.Add(ClassTag::Pump, {2});
        b = net.Add(ClassTag::Pump, {1, 2});
        c = net.Add(ClassTag::Pump, {1});
        d = net.Add(ClassTag::Pump, {2});
        e = net.Add(ClassTag::Pump, {1});
        k1 = net.Connect(a, 0, b, 0);
        k2 = net.Connect(b, 1, c, 0);
        k3 = net.Connect(d, 0, e, 0);
        net.Rebuild();
    }
    NetworkTestKit::CKitComponent *a, *b, *c, *d, *e;
    NetworkTestKit::CKitPipe *k1, *k2, *k3;
};

TEST(ProjectNetworkOperations, RemovingWhatIsConnectedAtAPortTakesTheWholeNetworkBeyondIt)
{
    NetworkTestKit::CKitNetwork net;
    Chain chain(net);
    CProject& project = net.Project();
    project.RequestNewUndoStep();
    project.RemoveObjectsConnectedAtPort(chain.a, 0);
    EXPECT_EQ(Elements<CComponent>(project.m_ComponentArray), (std::vector<CComponent*>{chain.a, chain.d, chain.e}));
    EXPECT_EQ(Elements<CConnector>(project.m_ConnectorArray), (std::vector<CConnector*>{chain.k3}));
    // One undo step brings everything back.
    project.Undo();
    EXPECT_EQ(project.m_ComponentArray.GetSize(), 5);
    EXPECT_EQ(project.m_ConnectorArray.GetSize(), 3);

    // A port with nothing attached removes nothing.
    project.RequestNewUndoStep();
    project.RemoveObjectsConnectedAtPort(chain.c, 1);
    EXPECT_EQ(project.m_ComponentArray.GetSize(), 5);
    project.RemoveObjectsConnectedAtPort(nullptr, 0);
    EXPECT_EQ(project.m_ConnectorArray.GetSize(), 3);
}

TEST(ProjectNetworkOperations, PortFlowDirectionComesFromTheConnectionTable)
{
    NetworkTestKit::CKitNetwork net;
    Chain chain(net);
    CProject& project = net.Project();
    // The ports' own roles: A.0 out (2), B.0 in (1), B.1 out (2), C.0 in (1).
    EXPECT_EQ(project.GetPortFlowDirection(chain.a, 0, 0), 2);
    EXPECT_EQ(project.GetPortFlowDirection(chain.b, 0, 1), 1);
    EXPECT_EQ(project.GetPortFlowDirection(chain.b, 1, 0), 2);
    EXPECT_EQ(project.GetPortFlowDirection(chain.c, 0, 0), 1);
    // No record of a port the component does not have; no answer for a season outside 0..1.
    EXPECT_EQ(project.GetPortFlowDirection(chain.c, 5, 0), 0);
    EXPECT_EQ(project.GetPortFlowDirection(chain.c, 0, 2), 0);
}

} // namespace

// ---- A sheet's edits of transfer-air records

TEST(ProjectTransferAirEdits, ChangedCopiesAreTakenRemovedOnesGoAndOneUndoPutsBothBack)
{
    CProject project(ProjectTestKit::TestDocument());
    auto add = [&](const char* from, const char* to, double heating) {
        auto* transferAir = new CTransferAir(&project);
        transferAir->m_FromName = from;
        transferAir->m_ToName = to;
        transferAir->m_Airflow[0] = heating;
        project.InsertTransferAirAt(transferAir, static_cast<int>(project.m_TransferAirArray.GetSize()));
        return transferAir;
    };
    CTransferAir* kept = add("Corridor", "Office", 100.0);
    CTransferAir* edited = add("Office", "Store", 200.0);
    CTransferAir* removed = add("Store", "Plant", 300.0);
    CTransferAir outsider(&project); // never listed: its edits are ignored
    project.ResetUndo();

    CTransferAir keptCopy(*kept);
    CTransferAir editedCopy(*edited);
    editedCopy.m_Airflow[0] = 250.0;
    editedCopy.m_ToName = "Archive";
    CTransferAir outsiderCopy(outsider);
    outsiderCopy.m_Airflow[1] = 5.0;
    CMyObArray<CTransferAir> listed;
    CMyObArray<CTransferAir> copies;
    for (CTransferAir* t : {kept, edited, removed, &outsider})
        listed.Add(t);
    for (CTransferAir* c : {&keptCopy, &editedCopy, static_cast<CTransferAir*>(nullptr), &outsiderCopy})
        copies.Add(c);

    project.RequestNewUndoStep();
    EXPECT_TRUE(project.ApplyTransferAirEdits(listed, copies));
    ASSERT_EQ(project.m_TransferAirArray.GetSize(), 2);
    EXPECT_EQ(project.m_TransferAirArray[0], kept);
    EXPECT_EQ(project.m_TransferAirArray[1], edited);
    EXPECT_DOUBLE_EQ(edited->m_Airflow[0], 250.0);
    EXPECT_EQ(edited->m_ToName, CString("Archive"));
    EXPECT_DOUBLE_EQ(outsider.m_Airflow[1], 0.0);

    project.Undo();
    ASSERT_EQ(project.m_TransferAirArray.GetSize(), 3);
    EXPECT_EQ(project.m_TransferAirArray[2], removed);
    EXPECT_DOUBLE_EQ(edited->m_Airflow[0], 200.0);
    EXPECT_EQ(edited->m_ToName, CString("Store"));

    project.Redo();
    ASSERT_EQ(project.m_TransferAirArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(edited->m_Airflow[0], 250.0);

    // Copies equal to their records change nothing.
    CTransferAir same(*kept);
    CMyObArray<CTransferAir> oneListed;
    CMyObArray<CTransferAir> oneCopy;
    oneListed.Add(kept);
    oneCopy.Add(&same);
    EXPECT_FALSE(project.ApplyTransferAirEdits(oneListed, oneCopy));
}
