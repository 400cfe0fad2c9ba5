#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationTestKit.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

using namespace AnnotationTestKit;

namespace {

CMyArray<WORD, WORD> Items(std::initializer_list<WORD> ids)
{
    CMyArray<WORD, WORD> out;
    for (WORD id : ids)
        out.Add(id);
    return out;
}

// A project with a monospaced font in every category and every show switch on; X is the
// width of one character, H the height of one line (both inches).
class AnnotationLayout : public ::testing::Test {
protected:
    AnnotationLayout()
    {
        GiveProjectFonts(m_Project);
        m_Project.m_AnnotationItems = 0x3FF;
        m_Project.m_bShowAnnotationSeasonColors = 1;
        X = m_Project.m_AnnotationFonts[0].GetCharWidth('X');
        H = m_Project.m_AnnotationFonts[0].GetLineHeight();
    }
    // A free text annotation of the project at the point, anchored as asked.
    std::unique_ptr<CAnnotationText> Text(const char* text, const CPointD& at, BYTE anchor)
    {
        return std::make_unique<CAnnotationText>(&m_Project, at, anchor, nullptr, text);
    }

    CProject m_Project;
    double X = 0.0;
    double H = 0.0;
};

std::vector<int> FontCategories(const CAnnotation& annotation)
{
    std::vector<int> out;
    for (const CAnnotation::CTextData* block : annotation.m_TextDataArray)
        out.push_back(block->m_FontCategory);
    return out;
}

std::vector<int> Kinds(const CAnnotation& annotation)
{
    std::vector<int> out;
    for (const CAnnotation::CTextData* block : annotation.m_TextDataArray)
        out.push_back(block->m_Kind);
    return out;
}

} // namespace

// ---- Texts from the owners

TEST_F(AnnotationLayout, ComponentItemsInUpperCaseWithTheirFonts)
{
    CTextComponent pump(&m_Project);
    const CAnnotationComponent annotation(&m_Project, CPointD(0, 0), 0, &pump, Items({2, 10, 5, 96, 70}));
    // 96 writes nothing and leaves no block; the texts are upper case ("°F" has no capital).
    EXPECT_EQ(BlockTexts(annotation), (std::vector<CString>{"P-1", "10 PSIG", "180/45°F", "INLINE PUMP"}));
    // A major component on the schematic: ID font 2 for the tag, data font 3 for the others.
    EXPECT_EQ(FontCategories(annotation), (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(Kinds(annotation), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(annotation.m_TextDataArray[1]->m_pFont, &m_Project.m_AnnotationFonts[2]);
}

TEST_F(AnnotationLayout, ComponentItemsObeyTheSwitchesOfTheirSize)
{
    struct Case {
        const char* name;
        bool major;
        bool floorPlan;
        DWORD switches;
        std::vector<CString> texts;
        std::vector<int> categories;
    };
    const Case cases[] = {
        {"Minor", false, false, 0x3FF, {"P-1", "10 PSIG"}, {4, 5}},
        {"Floor plan, major", true, true, 0x3FF, {"P-1", "10 PSIG"}, {11, 12}},
        {"Floor plan, minor", false, true, 0x3FF, {"P-1", "10 PSIG"}, {13, 14}},
        // The minor tag switch off hides a minor tag and keeps its data.
        {"Minor tag off", false, false, 0x3FF & ~0x100u, {"10 PSIG"}, {5}},
        {"Minor data off", false, false, 0x3FF & ~0x200u, {"P-1"}, {4}},
        // A major component ignores the minor switches.
        {"Major, minor off", true, false, 0x0FF, {"P-1", "10 PSIG"}, {2, 3}},
        {"Major data off", true, false, 0x3FF & ~0x002u, {"P-1"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_AnnotationItems = c.switches;
        CTextComponent pump(&m_Project);
        pump.m_bMajor = c.major;
        pump.m_bFloorPlan = c.floorPlan;
        const CAnnotationComponent annotation(&m_Project, CPointD(0, 0), 0, &pump, Items({2, 10}));
        EXPECT_EQ(BlockTexts(annotation), c.texts);
        EXPECT_EQ(FontCategories(annotation), c.categories);
    }
}

TEST_F(AnnotationLayout, HiddenItemsAndSharedPortAccessories)
{
    CTextComponent pump(&m_Project);
    pump.m_bOwnHiddenItems = true;
    pump.SetAnnotationItemHidden(2, true);
    const CAnnotationComponent hidden(&m_Project, CPointD(0, 0), 0, &pump, Items({2, 10}));
    EXPECT_EQ(BlockTexts(hidden), (std::vector<CString>{"10 PSIG"}));

    // An accessory sharing its host's ports shows its tag and type only.
    CTextComponent host(&m_Project, "AHU-1");
    CTextComponent accessory(&m_Project, "F-1");
    accessory.m_pHost = &host;
    accessory.m_bSharesHostPorts = true;
    const CAnnotationComponent shared(&m_Project, CPointD(0, 0), 0, &accessory, Items({2, 10, 70}));
    ASSERT_EQ(shared.m_TextDataArray.GetSize(), 2);
    EXPECT_EQ(shared.m_TextDataArray[1]->m_Text, "INLINE PUMP");
}

TEST_F(AnnotationLayout, ConnectorRoomProjectAndTextItems)
{
    CTextConnector pipe(&m_Project);
    pipe.m_Route.Add(CPointD(0, 0));
    pipe.m_Route.Add(CPointD(4, 0));
    const CAnnotationConnector ofPipe(&m_Project, CPointD(2, -0.25), 0, nullptr, &pipe, Items({2, 8}));
    EXPECT_EQ(BlockTexts(ofPipe), (std::vector<CString>{"HWS-1", "12 FT"}));
    EXPECT_EQ(FontCategories(ofPipe), (std::vector<int>{6, 7}));
    EXPECT_EQ(Kinds(ofPipe), (std::vector<int>{1, 0}));

    m_Project.m_AnnotationItems = 0x3FF & ~0x004u; // no connector tags
    const CAnnotationConnector noTag(&m_Project, CPointD(2, -0.25), 0, nullptr, &pipe, Items({2, 8}));
    EXPECT_EQ(BlockTexts(noTag), (std::vector<CString>{"12 FT"}));

    CTextRoom room(&m_Project);
    const CAnnotationFloorPlanObj ofRoom(&m_Project, CPointD(1, 2), 1, nullptr, &room, Items({2, 14}));
    // 12,000 Btu/h shown at its step of 100.
    EXPECT_EQ(BlockTexts(ofRoom), (std::vector<CString>{"OFFICE 101", "12000 BTU/H"}));
    EXPECT_EQ(FontCategories(ofRoom), (std::vector<int>{9, 10}));
    EXPECT_EQ(Kinds(ofRoom), (std::vector<int>{0, 0})); // a room has no tag line
    // Placed from the top-left of the room's bounds (10, 20).
    EXPECT_EQ(ofRoom.GetAbsolutePosition(), CPointD(11, 22));
    m_Project.m_AnnotationItems = 0x3FF & ~0x080u; // no room data
    const CAnnotationFloorPlanObj roomTag(&m_Project, CPointD(1, 2), 1, nullptr, &room, Items({2, 14}));
    EXPECT_EQ(BlockTexts(roomTag), (std::vector<CString>{"OFFICE 101"}));

    m_Project.m_ProjectName = "Riverside School";
    m_Project.m_ProjectLocation = "Providence";
    CAnnotationProject project(&m_Project, CPointD(1, 1), 1, nullptr, Items({1, 0}));
    EXPECT_EQ(BlockTexts(project), (std::vector<CString>{"LOCATION: PROVIDENCE", "NAME: RIVERSIDE SCHOOL"}));
    EXPECT_EQ(FontCategories(project), (std::vector<int>{1, 1}));
    m_Project.m_AnnotationItems = 0x3FF & ~0x010u;
    project.RebuildTexts();
    EXPECT_TRUE(project.m_TextDataArray.IsEmpty());
    // Nothing to show: no size, never hit.
    EXPECT_FALSE(project.HasTextExtent());
    EXPECT_FALSE(project.IntersectsRect(CRectD(-100, -100, 100, 100)));

    m_Project.m_AnnotationItems = 0x3FF;
    const auto text = Text("Keep Case", CPointD(0, 0), 1);
    EXPECT_EQ(BlockTexts(*text), (std::vector<CString>{"Keep Case"}));
    EXPECT_EQ(FontCategories(*text), (std::vector<int>{8}));
    // An own font serves every block (category 0).
    const CQuorvexFont own("Arial", 20.0, true);
    const CAnnotationText owned(&m_Project, CPointD(0, 0), 1, &own, "Own");
    EXPECT_EQ(FontCategories(owned), (std::vector<int>{0}));
    EXPECT_EQ(owned.m_TextDataArray[0]->m_pFont, &owned.m_Font);
}

// ---- Layout

TEST_F(AnnotationLayout, BlocksStackAndTheWidestLineWins)
{
    CTextComponent pump(&m_Project);
    const CAnnotationComponent annotation(&m_Project, CPointD(0, 0), 0, &pump, Items({2, 5, 70}));
    // "P-1" 3, "180/45°F" 8, "INLINE PUMP" 11 characters; three lines.
    EXPECT_NEAR(annotation.m_TextSize.cx, 11 * X, 1e-12);
    EXPECT_NEAR(annotation.m_TextSize.cy, 3 * H, 1e-12);

    const auto twoLines = Text("AAAA\r\nAA", CPointD(0, 0), 1);
    ASSERT_EQ(twoLines->m_TextDataArray.GetSize(), 1);
    const CAnnotation::CTextData& block = *twoLines->m_TextDataArray[0];
    ASSERT_EQ(block.m_Lines.GetSize(), 2);
    // "\r" is skipped; the second line starts after "\n".
    EXPECT_EQ(block.m_Lines[0]->m_Runs[0]->m_Count, 4);
    EXPECT_EQ(block.m_Lines[1]->m_Runs[0]->m_First, 6);
    EXPECT_EQ(block.m_Lines[1]->m_Runs[0]->m_Count, 2);
    EXPECT_NEAR(block.m_Size.cx, 4 * X, 1e-12);
    EXPECT_NEAR(block.m_Size.cy, 2 * H, 1e-12);
}

TEST_F(AnnotationLayout, SeasonRangesBecomeColouredRuns)
{
    CTextComponent pump(&m_Project);
    m_Project.m_AnnotationColorHeating = 0x0000FF;
    m_Project.m_AnnotationColorCooling = 0xFF0000;
    const CAnnotationComponent annotation(&m_Project, CPointD(0, 0), 0, &pump, Items({5}));
    // "180/45°F": 180 heating, "/" the font's colour (3, the data font), 45 cooling, "°F" (3 bytes) the font's.
    const auto& runs = annotation.m_TextDataArray[0]->m_Lines[0]->m_Runs;
    ASSERT_EQ(runs.GetSize(), 4);
    const struct {
        int first;
        int count;
        COLORREF colour;
    } expected[] = {{0, 3, 0x0000FF}, {3, 1, 3}, {4, 2, 0xFF0000}, {6, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i]->m_First, expected[i].first) << i;
        EXPECT_EQ(runs[i]->m_Count, expected[i].count) << i;
        EXPECT_EQ(runs[i]->m_Colour, expected[i].colour) << i;
    }
    // With the switch off the whole line is one run of the font's colour.
    m_Project.m_bShowAnnotationSeasonColors = 0;
    CAnnotationComponent plain(&m_Project, CPointD(0, 0), 0, &pump, Items({5}));
    ASSERT_EQ(plain.m_TextDataArray[0]->m_Lines[0]->m_Runs.GetSize(), 1);
    EXPECT_EQ(plain.m_TextDataArray[0]->m_Lines[0]->m_Runs[0]->m_Colour, 3u);
}

TEST_F(AnnotationLayout, AnchorsPlaceTheBlock)
{
    // "ABCD" at (10, 20): w = 4X, h = H.
    struct Case {
        BYTE anchor;
        double left; // in X from 10
        double top;  // in H from 20
    };
    const Case cases[] = {{0, -2, -0.5}, {1, 0, 0},   {2, -2, 0}, {3, -4, 0},   {4, -4, -0.5},
                          {5, -4, -1},   {6, -2, -1}, {7, 0, -1}, {8, 0, -0.5}, {9, -2, -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const auto text = Text("ABCD", CPointD(10, 20), c.anchor);
        CRectD bounds;
        text->GetBounds(bounds);
        EXPECT_NEAR(bounds.left, 10 + c.left * X, 1e-12);
        EXPECT_NEAR(bounds.top, 20 + c.top * H, 1e-12);
        EXPECT_NEAR(bounds.Width(), 4 * X, 1e-12);
        CRectD display;
        text->GetDisplayBounds(display, false);
        EXPECT_NEAR(display.left, bounds.left - 0.01, 1e-12);
        EXPECT_NEAR(display.bottom, bounds.bottom + 0.01, 1e-12);
    }
}

TEST_F(AnnotationLayout, ChangingTheAnchorKeepsTheTextInPlace)
{
    const auto text = Text("ABCD", CPointD(10, 20), 0);
    CRectD before;
    text->GetBounds(before);
    text->SetAnchor(1);
    CRectD after;
    text->GetBounds(after);
    EXPECT_TRUE(after.IsEqual(before, 1e-12));
    // The anchor point is now the block's top-left corner.
    EXPECT_TRUE(text->GetAbsolutePosition().IsEqual(before.TopLeft(), 1e-12));
}

TEST_F(AnnotationLayout, TurningAndMirroringRemapTheAnchor)
{
    struct Case {
        BYTE operation;
        BYTE anchor;
        BYTE after;
        CPointD offset; // the offset (3, 1) after the turn about the owner
    };
    const Case cases[] = {
        {1, 1, 7, {1, 0}}, // quarter turn: (y, 0)
        {3, 1, 3, {0, 3}}, // the other quarter turn: (0, x)
        {2, 0, 0, {0, 0}}, // the centre anchor never changes
        {4, 2, 2, {0, 1}}, // mirror left-right: (0, y)
        {6, 2, 6, {3, 0}}, // mirror top-bottom: (x, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        const auto text = Text("ABCD", CPointD(3, 1), c.anchor);
        text->ApplyOrientation(c.operation);
        EXPECT_EQ(text->m_Anchor, c.after);
        EXPECT_TRUE(text->m_Offset.IsEqual(c.offset, 1e-12));
    }
}

TEST_F(AnnotationLayout, HitTestGripAndMove)
{
    const auto text = Text("ABCD", CPointD(10, 20), 1);
    // The display bounds reach 0.01 beyond the block.
    EXPECT_TRUE(text->IntersectsRect(CRectD(10 + X, 20, 10 + X + 0.001, 20.001)));
    EXPECT_TRUE(text->IntersectsRect(CRectD(9.991, 20, 9.995, 20.001)));
    EXPECT_FALSE(text->IntersectsRect(CRectD(9.98, 20, 9.985, 20.001)));
    EXPECT_FALSE(text->IntersectsRect(CRectD(10 + 4 * X + 0.02, 20, 10 + 4 * X + 0.03, 20.001)));
    EXPECT_EQ(text->GetHandleCount(), 1);
    CPointD grip;
    text->GetHandlePosition(grip, 1);
    EXPECT_EQ(grip, CPointD(10, 20));
    EXPECT_EQ(text->GetHandleCursor(1), StandardCursor::SizeAll);
    EXPECT_EQ(text->MoveHandle(1, CPointD(12, 25)), 1);
    EXPECT_EQ(text->m_Offset, CPointD(12, 25));
    text->MoveBy(CPointD(-1, 1));
    EXPECT_EQ(text->m_Offset, CPointD(11, 26));
    text->Rescale(2.0, 0.5);
    EXPECT_EQ(text->m_Offset, CPointD(22, 13));
}

// ---- The connector tie

TEST_F(AnnotationLayout, ConnectorAnnotationFollowsItsSegment)
{
    CTextConnector pipe(&m_Project);
    pipe.m_Route.Add(CPointD(0, 0));
    pipe.m_Route.Add(CPointD(4, 0));
    // 0.25 above the middle of the horizontal segment: fraction 0.5 in x, offset (0, -0.25).
    CAnnotationConnector annotation(&m_Project, CPointD(2, -0.25), 0, nullptr, &pipe, Items({8}));
    EXPECT_TRUE(annotation.GetAbsolutePosition().IsEqual(CPointD(2, -0.25), 1e-12));
    EXPECT_DOUBLE_EQ(annotation.m_FractionX, 0.5);
    EXPECT_DOUBLE_EQ(annotation.m_FractionY, 0.0);
    EXPECT_TRUE(annotation.m_Offset.IsEqual(CPointD(0, -0.25), 1e-12));
    EXPECT_FALSE(annotation.IsOnVerticalSegment());

    // Stretched to x = 8, the reference follows to x = 4.
    pipe.m_Route[1] = CPointD(8, 0);
    EXPECT_TRUE(annotation.GetAbsolutePosition().IsEqual(CPointD(4, -0.25), 1e-12));

    // A new vertex makes the next reference choose the nearest segment again: the annotation
    // at (4, -0.25) is nearest to the new vertical segment (8, 0)-(8, -3)? No: 0.25 from the
    // horizontal one, 4 from the vertical one; the horizontal one (index 0) stays.
    pipe.m_Route.Add(CPointD(8, -3));
    EXPECT_TRUE(annotation.GetAbsolutePosition().IsEqual(CPointD(4, -0.25), 1e-12));
    EXPECT_EQ(annotation.m_RouteVertexCount, 3);
    EXPECT_EQ(annotation.m_SegmentIndex, 0);

    // Moved next to the vertical segment, it ties to it: across in x, along in y.
    annotation.SetAbsolutePosition(CPointD(8.5, -2));
    EXPECT_EQ(annotation.m_SegmentIndex, 1);
    EXPECT_EQ(annotation.m_SegmentEndIndex, 2);
    EXPECT_TRUE(annotation.m_Offset.IsEqual(CPointD(0.5, 0), 1e-12));
    EXPECT_DOUBLE_EQ(annotation.m_FractionX, 0.0);
    EXPECT_NEAR(annotation.m_FractionY, 2.0 / 3.0, 1e-12); // (-2 - 0) / (-3 - 0)
    EXPECT_TRUE(annotation.IsOnVerticalSegment());
    EXPECT_TRUE(annotation.GetAbsolutePosition().IsEqual(CPointD(8.5, -2), 1e-12));
}

TEST_F(AnnotationLayout, DegenerateTiesStayUsable)
{
    // A zero-length vertical segment (equal end y) stores fraction 0.
    CTextConnector riser(&m_Project);
    riser.m_Route.Add(CPointD(1, 5));
    riser.m_Route.Add(CPointD(1, 2));
    riser.m_Route.Add(CPointD(1, 2));
    CAnnotationConnector onStub(&m_Project, CPointD(1.2, 2), 0, nullptr, &riser, Items({8}));
    onStub.GetAbsolutePosition();
    EXPECT_EQ(onStub.m_SegmentIndex, 0); // the first of equal distance (0 to both)
    EXPECT_TRUE(onStub.GetAbsolutePosition().IsEqual(CPointD(1.2, 2), 1e-12));

    // A damaged fraction beyond 20 counts as 0.5; without an owner the stored segment serves.
    CAnnotationConnector orphan(&m_Project);
    orphan.m_SegmentStart = CPointD(0, 0);
    orphan.m_SegmentEnd = CPointD(10, 0);
    orphan.m_FractionX = 1e9;
    orphan.m_Offset = CPointD(0, 1);
    EXPECT_TRUE(orphan.GetAbsolutePosition().IsEqual(CPointD(5, 1), 1e-12));
}

// ---- Drawing

namespace {

struct TextRun {
    CString text;
    CRect rect;
    COLORREF colour;
    COLORREF background;
    int advance; // sum of the advances
};

std::vector<TextRun> Runs(const CRecordingDC& dc)
{
    std::vector<TextRun> out;
    for (const CDCRecord& record : dc.GetRecords(DCCall::ExtTextOut))
        out.push_back({record.m_Text, record.m_Rect, record.m_State.m_TextColor, record.m_State.m_BkColor,
                       std::accumulate(record.m_Dx.begin(), record.m_Dx.end(), 0)});
    return out;
}

} // namespace

TEST_F(AnnotationLayout, DrawingAlignsLinesByTheAnchor)
{
    struct Case {
        BYTE anchor;
        int secondLineShift; // device pixels of the short line against the long one
    };
    // "AAAA" over "AA" at 96 pixels per inch: centred, the short line starts one character
    // (X x 96 pixels, rounded) in; right-aligned, two characters in; left-aligned, not at all.
    for (const Case& c : {Case{0, 1}, Case{3, 2}, Case{1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const auto text = Text("AAAA\r\nAA", CPointD(2, 2), c.anchor);
        CRecordingDC target;
        CMyDC dc(&target, 1.0);
        text->Draw(dc);
        const std::vector<TextRun> runs = Runs(target);
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].text, "AAAA");
        EXPECT_EQ(runs[1].text, "AA");
        const double shift = c.secondLineShift * X * 96;
        EXPECT_NEAR(runs[1].rect.left - runs[0].rect.left, shift, 1.0);
        // Lines one line height apart; the advances add up to the run's width in pixels.
        EXPECT_NEAR(runs[1].rect.top - runs[0].rect.top, H * 96, 1.0);
        EXPECT_NEAR(runs[0].advance, 4 * X * 96, 1.0);
        // Opaque on white, in the text font's colour (black).
        EXPECT_EQ(runs[0].background, 0xFFFFFFu);
        EXPECT_EQ(runs[0].colour, 0u);
    }
}

TEST_F(AnnotationLayout, SeasonRunsAndTagBackgroundsAreDrawn)
{
    CTextConnector pipe(&m_Project);
    pipe.m_Route.Add(CPointD(0, 0));
    pipe.m_Route.Add(CPointD(4, 0));
    pipe.m_Manufacturer = "Maker";
    pipe.m_Model = "M-1";
    const CAnnotationConnector annotation(&m_Project, CPointD(2, -0.25), 0, nullptr, &pipe, Items({2}));
    {
        // On screen, a model entered without the selection modules shows light blue.
        CRecordingDC target;
        CMyDC dc(&target, 1.0);
        const_cast<CAnnotationConnector&>(annotation).Draw(dc);
        const std::vector<TextRun> runs = Runs(target);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].background, 0xFFE0E0u);
        EXPECT_EQ(runs[0].colour, 6u); // the connector ID font's colour
    }
    {
        // Printing shows every tag on white.
        CRecordingDC target(CDeviceCaps::Printer(300, 2400, 3000, 0, 0));
        CMyDC dc(&target, 1.0);
        const_cast<CAnnotationConnector&>(annotation).Draw(dc);
        ASSERT_EQ(Runs(target).size(), 1u);
        EXPECT_EQ(Runs(target)[0].background, 0xFFFFFFu);
    }
    // In black and white every run but a white one is black.
    m_Project.m_ColourScheme = 2;
    CTextComponent pump(&m_Project);
    CAnnotationComponent seasons(&m_Project, CPointD(0, 0), 1, &pump, Items({5}));
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    seasons.Draw(dc);
    const std::vector<TextRun> runs = Runs(target);
    ASSERT_EQ(runs.size(), 4u);
    for (const TextRun& run : runs)
        EXPECT_EQ(run.colour, 0u);
    EXPECT_EQ(runs[0].text, "180");
    EXPECT_EQ(runs[2].text, "45");
}

TEST_F(AnnotationLayout, RoomAnnotationsTurnWithTheirRoom)
{
    CTextRoom room(&m_Project);
    room.m_Bounds = CRectD(0, 0, 4, 2);
    CAnnotationFloorPlanObj annotation(&m_Project, CPointD(1, 0.5), 1, nullptr, &room, Items({2}));
    // Rotate left in the frame (0, 0)-(4, 2): the anchor point (1, 0.5) goes to
    // (0 + 0.5, 0 + 4 - 1) = (0.5, 3); the room to (0, 0)-(2, 4); the offset from its top-left
    // is (0.5, 3).
    annotation.TransformWithOwner(1, CRectD(0, 0, 4, 2));
    EXPECT_TRUE(annotation.m_Offset.IsEqual(CPointD(0.5, 3), 1e-12));
    // A free text has no owner: nothing happens.
    const auto text = Text("A", CPointD(1, 1), 1);
    text->TransformWithOwner(1, CRectD(0, 0, 4, 2));
    EXPECT_EQ(text->m_Offset, CPointD(1, 1));
    CString description;
    text->GetTypeDescription(description);
    EXPECT_EQ(description, "Annotation, Text, A");
}
