#include "model/CComponent.h"

#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CConnector.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjRect.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/TestProject.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRecordingDC.h"
#include "platform/ui/CSvgDC.h"

#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using RecordArchive::CProjectFile;

namespace {

CDispObj* Coloured(CDispObj* primitive, BYTE penCode, COLORREF pen, BYTE brushCode, COLORREF brush, double width)
{
    primitive->m_PenColourCode = penCode;
    primitive->m_PenColour = pen;
    primitive->m_BrushColourCode = brushCode;
    primitive->m_BrushColour = brush;
    primitive->m_LineWidth = width;
    return primitive;
}

// A 2 x 1 box: a fixed-colour diagonal, an inner rectangle outlined in port 0's colour and
// filled with code 2, a line of code 99 (no colour of its own), a line of code 7 (which the
// test class leaves undrawn), and ports 0 (left) and 1 (right) at mid-height with 0.2 stubs.
CComponentMaster* NewColouredBoxMaster(WORD id)
{
    auto* master = new CComponentMaster(id);
    master->m_Bounds = CRectD(0.0, 0.0, 2.0, 1.0);
    master->m_DispObjArray.Add(
        Coloured(new CDispObjLine(CPointD(0.0, 0.0), CPointD(2.0, 1.0)), 0, 0x123456, 0, 0xFFFFFF, 0.02));
    master->m_DispObjArray.Add(Coloured(new CDispObjRect(CRectD(0.5, 0.25, 1.5, 0.75)), 24, 0, 2, 0, 0.01));
    master->m_DispObjArray.Add(
        Coloured(new CDispObjLine(CPointD(0.0, 1.0), CPointD(2.0, 1.0)), 99, 0, 0, 0xFFFFFF, 0.01));
    master->m_DispObjArray.Add(
        Coloured(new CDispObjLine(CPointD(0.0, 0.0), CPointD(0.0, 1.0)), 7, 0, 0, 0xFFFFFF, 0.01));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(0, 0.0, 0.5, PortDirection::Left, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 2.0, 0.5, PortDirection::Right, 0.2));
    return master;
}

// Two hydronic ports, the box symbol in either view; a fan coil without its first coil, so
// colour code 7 draws nothing; the port colour of its own is chosen by the test.
class CDrawnComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CDrawnComponent, CComponent)

public:
    explicit CDrawnComponent(CProject* project) : CComponent(project)
    {
        m_ConnectPointArray.SetSize(2);
        m_ConnectPointArray[0].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
        m_ConnectPointArray[1].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    }
    int GetConnectPointCount() const override { return 2; }
    WORD GetMasterId(const CComponent*) const override { return BoxId; }
    CComponent* Clone() const override { return new CDrawnComponent(*this); }
    COLORREF GetConnectPointColour(int) const override { return m_PortColour; }
    ColourUsageAnswer GetColourUsagePair(ColourUsagePair pair, BYTE& first, BYTE& second) const override
    {
        first = second = 0;
        return pair == ColourUsagePair::FanCoilFirstCoil ? ColourUsageAnswer::Missing : ColourUsageAnswer::NotOfClass;
    }

    COLORREF m_PortColour = 0x000000;
};

// A component whose colour-code state the test sets: what decides its air-stream colour, the
// usage pairs it has (each present with two bytes, or missing), its filter efficiency.
class CStatefulUnit : public CComponent {
public:
    explicit CStatefulUnit(CProject* project) : CComponent(project) {}

    CStatefulUnit& Air(AirStreamColourBy by, BYTE value)
    {
        m_AirBy = by;
        m_AirValue = value;
        return *this;
    }
    CStatefulUnit& Pair(ColourUsagePair pair, BYTE first, BYTE second)
    {
        m_Pairs[pair] = {ColourUsageAnswer::Present, first, second};
        return *this;
    }
    CStatefulUnit& Without(ColourUsagePair pair)
    {
        m_Pairs[pair] = {ColourUsageAnswer::Missing, 0, 0};
        return *this;
    }
    CStatefulUnit& Filter(BYTE efficiency)
    {
        m_Filter = efficiency;
        return *this;
    }

    AirStreamColourBy GetAirStreamColourSource(BYTE& value) const override
    {
        value = m_AirValue;
        return m_AirBy;
    }
    ColourUsageAnswer GetColourUsagePair(ColourUsagePair pair, BYTE& first, BYTE& second) const override
    {
        const auto found = m_Pairs.find(pair);
        if (found == m_Pairs.end())
            return CComponent::GetColourUsagePair(pair, first, second);
        first = found->second.first;
        second = found->second.second;
        return found->second.answer;
    }
    bool GetFilterEfficiencyCode(BYTE& efficiency) const override
    {
        if (!m_Filter)
            return CComponent::GetFilterEfficiencyCode(efficiency);
        efficiency = *m_Filter;
        return true;
    }

private:
    struct PairState {
        ColourUsageAnswer answer;
        BYTE first;
        BYTE second;
    };
    AirStreamColourBy m_AirBy = AirStreamColourBy::None;
    BYTE m_AirValue = 0;
    std::map<ColourUsagePair, PairState> m_Pairs;
    std::optional<BYTE> m_Filter;
};

// A space for which the project's ventilation systems report what the test says.
class CReportedSpace : public CSpace {
public:
    CReportedSpace(CProject* project, VentilationReport report) : CSpace(project), m_Report(report) {}
    VentilationReport GetVentilationReport() const override { return m_Report; }

private:
    VentilationReport m_Report;
};

// Exposes the shared rules; codes n + 1 and n + 2 answer marker colours.
class CRuleProbe : public CComponent {
public:
    explicit CRuleProbe(CProject* project) : CComponent(project) {}
    COLORREF GetColourForCode(BYTE code, WORD masterId) const override
    {
        if (code == 5)
            return 0x111111;
        if (code == 6)
            return 0x222222;
        return CComponent::GetColourForCode(code, masterId);
    }
    COLORREF Pair(BYTE a, BYTE b) const { return GetUsagePairColour(a, b, 4, 0); }
    COLORREF Filter(BYTE e) const { return GetFilterEfficiencyColour(e, 0); }
};

class ComponentDrawingTest : public ::testing::Test {
protected:
    ComponentDrawingTest() : m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(BoxId, NewColouredBoxMaster(BoxId));
        SetEquipmentDataFile(&m_DataFile);
    }
    ~ComponentDrawingTest() override
    {
        SetEquipmentDataFile(nullptr);
        GetUnconnectedHighlightList().RemoveAll();
    }

    // A new drawn component in the project's list (the project owns it).
    CDrawnComponent& Listed()
    {
        auto* component = new CDrawnComponent(&m_Project);
        m_Project.InsertComponent(component, nullptr);
        return *component;
    }
    // A new connector begun at the port, in the project's list.
    CConnector& ConnectAt(CComponent& component, int port)
    {
        auto* connector = new CConnector(&m_Project, &component, port);
        m_Project.InsertConnector(connector);
        return *connector;
    }

    CQuorvexDataFile m_DataFile;
    CTestProject m_Project; // the connector being drawn in the active view is the test's
};

// Device drawing at 96 pixels per inch, zoom 1.
struct Drawing {
    explicit Drawing(bool printing = false) : target(Caps(printing)), dc(&target, 1.0) {}
    static CDeviceCaps Caps(bool printing)
    {
        CDeviceCaps caps = CDeviceCaps::Screen(800, 600);
        caps.m_Printing = printing;
        return caps;
    }
    CRecordingDC target;
    CMyDC dc;
};

bool IsShape(const CDCRecord& r)
{
    return r.m_Call == DCCall::LineTo || r.m_Call == DCCall::Rectangle;
}

std::vector<CDCRecord> Shapes(const CRecordingDC& dc)
{
    std::vector<CDCRecord> shapes;
    for (const CDCRecord& r : dc.GetDrawingRecords()) {
        if (IsShape(r))
            shapes.push_back(r);
    }
    return shapes;
}

// ---- Drawing on the recording device context

TEST_F(ComponentDrawingTest, PrimitivesAndPortMarksAtDevicePositionsInTheirColours)
{
    CDrawnComponent& component = Listed();
    // Port 0's one connector is the one being drawn in the active view.
    m_Project.m_ConnectingInActiveView = &ConnectAt(component, 0);
    component.m_Position = CPointD(1.0, 1.0);
    Drawing drawing;
    component.Draw(drawing.dc);

    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    // Diagonal, rectangle, bottom line (the code-7 line is skipped), then the two stubs.
    ASSERT_EQ(shapes.size(), 5u);

    // Diagonal (0,0)-(2,1) at (1,1): (96,96) to 3 x 96 = 288, 2 x 96 = 192; its own colour;
    // 0.02 inch x 96 = 1.92 -> 2 pixels.
    EXPECT_EQ(shapes[0].m_State.m_Position, CPoint(96, 96));
    EXPECT_EQ(shapes[0].m_Points[0], CPoint(288, 192));
    EXPECT_EQ(shapes[0].m_State.m_Pen.elpColor, 0x123456u);
    EXPECT_EQ(shapes[0].m_State.m_Pen.elpWidth, 2u);

    // Rectangle (0.5,0.25)-(1.5,0.75) at (1,1): 1.5 x 96 = 144, 1.25 x 96 = 120, 2.5 x 96 = 240,
    // 1.75 x 96 = 168. Outline code 24 = port 0's connector colour; fill code 2 = 0x808000.
    EXPECT_EQ(shapes[1].m_Call, DCCall::Rectangle);
    EXPECT_EQ(shapes[1].m_Rect, CRect(144, 120, 240, 168));
    EXPECT_EQ(shapes[1].m_State.m_Pen.elpColor, 0x00C000u);
    EXPECT_EQ(shapes[1].m_State.m_Brush.lbColor, 0x808000u);
    EXPECT_EQ(shapes[1].m_State.m_Pen.elpWidth, 1u); // 0.96 -> 1

    // Bottom line (0,1)-(2,1): (96,192) to (288,192); code 99 has no colour of its own: grey.
    EXPECT_EQ(shapes[2].m_State.m_Position, CPoint(96, 192));
    EXPECT_EQ(shapes[2].m_Points[0], CPoint(288, 192));
    EXPECT_EQ(shapes[2].m_State.m_Pen.elpColor, 0xC0C0C0u);

    // Port 0 at (1,1.5): the stub runs inward to x = 1.2 -> (96,144)-(115,144) (115.2); port 1
    // at (3,1.5) to x = 2.8 -> (288,144)-(269,144) (268.8). Width 0.01 inch -> 1 pixel, flat ends.
    EXPECT_EQ(shapes[3].m_State.m_Position, CPoint(96, 144));
    EXPECT_EQ(shapes[3].m_Points[0], CPoint(115, 144));
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpColor, 0x00C000u);
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpWidth, 1u);
    EXPECT_EQ(shapes[3].m_State.m_Pen.GetEndCap(), PS_ENDCAP_FLAT);
    EXPECT_EQ(shapes[4].m_State.m_Position, CPoint(288, 144));
    EXPECT_EQ(shapes[4].m_Points[0], CPoint(269, 144));
    EXPECT_EQ(shapes[4].m_State.m_Pen.elpColor, 0x000000u); // no connector: the component's own (black)
}

TEST_F(ComponentDrawingTest, ColoursPassThroughTheProjectsColourScheme)
{
    CDrawnComponent component(&m_Project);
    component.m_Position = CPointD(1.0, 1.0);
    component.m_PortColour = 0x0000FF;

    // Greys: the luma 0.299 R + 0.587 G + 0.114 B, rounded.
    m_Project.m_ColourScheme = 1;
    Drawing greys;
    component.Draw(greys.dc);
    std::vector<CDCRecord> shapes = Shapes(greys.target);
    ASSERT_EQ(shapes.size(), 5u);
    // 0x123456 is R 0x56 = 86, G 0x34 = 52, B 0x12 = 18:
    // 25.714 + 30.524 + 2.052 = 58.29 -> 58 = 0x3A.
    EXPECT_EQ(shapes[0].m_State.m_Pen.elpColor, 0x3A3A3Au);
    // 0x808000 fill is R 0, G 128, B 128: 75.136 + 14.592 = 89.728 -> 90 = 0x5A.
    EXPECT_EQ(shapes[1].m_State.m_Brush.lbColor, 0x5A5A5Au);
    // Port 0x0000FF is R 255: 76.245 -> 76 = 0x4C.
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpColor, 0x4C4C4Cu);

    // Black and white tells how each colour is mapped: as a fill everything but black turns
    // white, as a line everything but white turns black. The primitives' pens and brushes are
    // mapped as fills, the port marks as lines.
    m_Project.m_ColourScheme = 2;
    Drawing blackAndWhite;
    component.Draw(blackAndWhite.dc);
    shapes = Shapes(blackAndWhite.target);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].m_State.m_Pen.elpColor, 0xFFFFFFu);  // 0x123456
    EXPECT_EQ(shapes[1].m_State.m_Pen.elpColor, 0xFFFFFFu);  // code 24: the port's 0x0000FF
    EXPECT_EQ(shapes[1].m_State.m_Brush.lbColor, 0xFFFFFFu); // 0x808000
    EXPECT_EQ(shapes[2].m_State.m_Pen.elpColor, 0xFFFFFFu);  // 0xC0C0C0
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpColor, 0x000000u);  // port 0: 0x0000FF
    EXPECT_EQ(shapes[4].m_State.m_Pen.elpColor, 0x000000u);  // port 1: 0x0000FF

    // Colour: unchanged.
    m_Project.m_ColourScheme = 0;
    Drawing colour;
    component.Draw(colour.dc);
    shapes = Shapes(colour.target);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].m_State.m_Pen.elpColor, 0x123456u);
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpColor, 0x0000FFu);
}

// A symbol of one row of rectangles, each with the pen colour, fill and line width the test gives.
class CRowComponent : public CComponent {
public:
    static constexpr WORD RowId = BoxId + 1;
    explicit CRowComponent(CProject* project) : CComponent(project) {}
    WORD GetMasterId(const CComponent*) const override { return RowId; }
};

TEST_F(ComponentDrawingTest, EachPrimitiveDrawsWithItsOwnPenAndFillAndTheDeviceContextGetsItsOwnBack)
{
    struct Look {
        COLORREF pen;
        COLORREF brush;
        double width;   // inches
        COLORREF drawnPen;
        DWORD drawnWidth; // pixels at 96 per inch
    };
    constexpr COLORREF OwnPen = 0x445566;
    constexpr COLORREF OwnBrush = 0x778899;
    const Look looks[] = {
        {0x000001, 0xFFFFFF, 0.01, 0x000001, 1},  // 0.96 -> 1
        {0x000001, 0xFFFFFF, 0.01, 0x000001, 1},  // the same again
        {0x0000FF, 0xFFFFFF, 0.01, 0x0000FF, 1},  // another outline colour
        {0x000001, 0x00FF00, 0.01, 0x000001, 1},  // the first outline, another fill
        {0x000001, 0x00FF00, 0.03, 0x000001, 3},  // a wider outline: 2.88 -> 3
        {0x0000FF, 0x0000AA, -0.02, OwnPen, 5},   // no pen of -2 pixels: the device context's own
        {0x0000FF, 0x0000AA, -0.02, OwnPen, 5},   // and again
        {0x000001, 0xFFFFFF, 0.01, 0x000001, 1},  // the first look again
    };
    auto* master = new CComponentMaster(CRowComponent::RowId);
    master->m_Bounds = CRectD(0.0, 0.0, 8.0, 1.0);
    for (int i = 0; i < 8; ++i)
        master->m_DispObjArray.Add(Coloured(new CDispObjRect(CRectD(i, 0.0, i + 0.5, 0.5)), 0, looks[i].pen, 0,
                                            looks[i].brush, looks[i].width));
    m_DataFile.m_ComponentMasterArray.SetAt(CRowComponent::RowId, master);
    CRowComponent component(&m_Project);
    component.m_Position = CPointD(0.5, 0.5);

    Drawing drawing;
    CPen ownPen(PS_SOLID, 5, OwnPen);
    CBrush ownBrush(OwnBrush);
    drawing.dc.SelectObject(&ownPen);
    drawing.dc.SelectObject(&ownBrush);
    component.Draw(drawing.dc);
    // After the symbol, the device context draws with its own pen and brush again.
    drawing.dc.Rectangle(0, 0, 10, 10);

    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    ASSERT_EQ(shapes.size(), 9u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shapes[i].m_State.m_Pen.elpColor, looks[i].drawnPen);
        EXPECT_EQ(shapes[i].m_State.m_Pen.elpWidth, looks[i].drawnWidth);
        EXPECT_EQ(shapes[i].m_State.m_Brush.lbColor, looks[i].brush);
    }
    EXPECT_EQ(shapes[8].m_State.m_Pen.elpColor, OwnPen);
    EXPECT_EQ(shapes[8].m_State.m_Pen.elpWidth, 5u);
    EXPECT_EQ(shapes[8].m_State.m_Brush.lbColor, OwnBrush);
}

TEST_F(ComponentDrawingTest, UnplacedComponentDrawsNothing)
{
    CDrawnComponent component(&m_Project);
    Drawing drawing;
    component.Draw(drawing.dc);
    component.DrawHighlight(drawing.dc);
    EXPECT_TRUE(drawing.target.GetDrawingRecords().empty());
    EXPECT_FALSE(component.IntersectsRect(CRectD(-10.0, -10.0, 10.0, 10.0)));
}

TEST_F(ComponentDrawingTest, UnconnectedHighlightMarksOnlyThePortsWithoutConnector)
{
    CDrawnComponent& component = Listed();
    component.m_Position = CPointD(1.0, 1.0);
    component.m_PortColour = 0x0000FF;
    // Two connectors at port 0: connected, and no single connector to take the colour of.
    ConnectAt(component, 0);
    ConnectAt(component, 0);
    GetUnconnectedHighlightList().Add(&component);
    Drawing drawing;
    component.Draw(drawing.dc);
    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    ASSERT_EQ(shapes.size(), 5u);
    // Port 0 has a connector: unchanged (its own colour, 1 pixel).
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpColor, 0x0000FFu);
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpWidth, 1u);
    // Port 1 has none: orange RGB(255, 128, 0) = 0x0080FF at 2 x 0.01 inch -> 1.92 -> 2 pixels.
    EXPECT_EQ(shapes[4].m_State.m_Pen.elpColor, 0x0080FFu);
    EXPECT_EQ(shapes[4].m_State.m_Pen.elpWidth, 2u);

    // Out of the list, port 1 is drawn as before.
    GetUnconnectedHighlightList().RemoveAll();
    drawing.target.ClearRecords();
    component.Draw(drawing.dc);
    EXPECT_EQ(Shapes(drawing.target).at(4).m_State.m_Pen.elpColor, 0x0000FFu);
}

TEST_F(ComponentDrawingTest, FloorPlanInstanceHidesConnectedPortsAndUsesTheFloorPlanWidth)
{
    CDrawnComponent& component = Listed();
    component.SetFloorPlan(true);
    component.m_Position = CPointD(1.0, 1.0);
    m_Project.m_FloorPlanScale = 0.25;
    ConnectAt(component, 0);
    Drawing drawing;
    component.Draw(drawing.dc);
    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    // Three primitives and port 1 only.
    ASSERT_EQ(shapes.size(), 4u);
    // Width = floor-plan scale 0.25 x object scale 1 = 0.25 inch x 96 = 24 pixels.
    EXPECT_EQ(shapes[3].m_State.m_Pen.elpWidth, 24u);
    // Port 1 of the symbol scaled by 0.25: (2 x 0.25, 0.5 x 0.25) = (0.5, 0.125) at (1,1) ->
    // (1.5 x 96, 1.125 x 96) = (144, 108).
    EXPECT_EQ(shapes[3].m_State.m_Position, CPoint(144, 108));
}

TEST_F(ComponentDrawingTest, LoadedComponentRebuildsOnItsFirstDraw)
{
    CDrawnComponent original(&m_Project);
    original.m_Position = CPointD(1.0, 1.0);
    CProjectFile out(&m_Project);
    const RecordArchive::Bytes bytes = RecordArchive::Store(original, out);

    CDrawnComponent& loaded = Listed();
    CProjectFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);
    RecordArchive::Load(loaded, bytes, in);
    ASSERT_TRUE(loaded.m_bRebuildNeeded);
    ASSERT_TRUE(loaded.m_DispObjArray.IsEmpty());

    Drawing drawing;
    loaded.Draw(drawing.dc);
    EXPECT_FALSE(loaded.m_bRebuildNeeded);
    EXPECT_EQ(loaded.m_DispObjArray.GetSize(), 4);
    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].m_Points[0], CPoint(288, 192)); // the diagonal at the loaded position
}

// ---- Highlight: screen only

TEST_F(ComponentDrawingTest, HighlightOnScreenButNotWhenPrinting)
{
    CDrawnComponent component(&m_Project);
    component.m_Position = CPointD(1.0, 1.0);

    Drawing screen;
    component.DrawHighlight(screen.dc);
    // Bounds with ports (1,1)-(3,2); half the widest line 0.02 / 2 = 0.01 and 0.05 more:
    // (0.94,0.94)-(3.06,2.06); the highlight adds 0.1: (0.84,0.84)-(3.16,2.16) -> x 96 =
    // 80.64 -> 81, 303.36 -> 303, 207.36 -> 207.
    const std::vector<CDCRecord> records = screen.target.GetDrawingRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_Call, DCCall::Rectangle);
    EXPECT_EQ(records[0].m_Rect, CRect(81, 81, 303, 207));
    EXPECT_EQ(records[0].m_State.m_Pen.elpColor, 0x00FFFFu);
    EXPECT_EQ(records[0].m_State.m_Brush.lbColor, 0x00FFFFu);
    EXPECT_EQ(records[0].m_State.m_Brush.lbStyle, static_cast<UINT>(BS_SOLID));

    Drawing printer(true);
    component.DrawHighlight(printer.dc);
    EXPECT_TRUE(printer.target.GetDrawingRecords().empty());
    // The component itself prints as it shows.
    component.Draw(printer.dc);
    EXPECT_EQ(Shapes(printer.target).size(), 5u);
}

TEST_F(ComponentDrawingTest, DisplayBoundsAndRubberBand)
{
    CDrawnComponent component(&m_Project);
    component.m_Position = CPointD(1.0, 1.0);
    CRectD bounds;
    component.GetDisplayBounds(bounds, true);
    // As worked above: (0.94,0.94)-(3.06,2.06).
    EXPECT_NEAR(bounds.left, 0.94, 1e-9);
    EXPECT_NEAR(bounds.top, 0.94, 1e-9);
    EXPECT_NEAR(bounds.right, 3.06, 1e-9);
    EXPECT_NEAR(bounds.bottom, 2.06, 1e-9);
    EXPECT_TRUE(component.IntersectsRect(CRectD(3.0, 2.0, 5.0, 5.0)));
    EXPECT_FALSE(component.IntersectsRect(CRectD(3.1, 2.1, 5.0, 5.0)));
    EXPECT_FALSE(component.IntersectsRect(CRectD(3.06, 0.0, 5.0, 5.0))); // touching only
}

// ---- Colour codes

TEST_F(ComponentDrawingTest, ColourCodesOfTheComponentBase)
{
    CDrawnComponent& component = Listed();
    // Port 1's one connector is drawn in the user's colour.
    CConnector& connector = ConnectAt(component, 1);
    connector.m_bCustomColour = true;
    connector.m_CustomColour = 0x00C000;
    component.m_PortColour = 0x0000AA;
    struct Case {
        BYTE code;
        COLORREF colour;
        const char* why;
    } const cases[] = {
        {1, 0x000000, "palette: black"},
        {2, 0x808000, "palette"},
        {3, 0x00FF00, "not an air device"},
        {4, 0xC0C0C0, "not a coil: the palette"},
        {13, 0xC0C0C0, "not a filter: the palette"},
        {57, 0x800080, "palette"},
        {61, 0xC0C0C0, "not a space: the palette"},
        {24, 0x0000AA, "port 0: no single connector, the component's own colour"},
        {25, 0x00C000, "port 1: its one connector"},
        {43, 0x0000AA, "port 19 does not exist: the component's own colour"},
        {44, 0xC0C0C0, "palette"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(component.GetColourForCode(c.code, BoxId), c.colour) << static_cast<int>(c.code) << " " << c.why;
}

TEST_F(ComponentDrawingTest, PortColourOutsideAProjectIsTheComponentsOwn)
{
    CDrawnComponent component(nullptr);
    component.m_PortColour = 0x0000AA;
    EXPECT_EQ(component.GetPortColour(0), 0x0000AAu);
}

TEST_F(ComponentDrawingTest, UsagePairRule)
{
    CRuleProbe probe(&m_Project);
    // Under code 4: n + 1 = 5 answers 0x111111, n + 2 = 6 answers 0x222222.
    EXPECT_EQ(probe.Pair(1, 2), 0x00FF00u); // heating and cooling: both
    EXPECT_EQ(probe.Pair(1, 0), 0x111111u); // only circuit 1
    EXPECT_EQ(probe.Pair(0, 1), 0x222222u); // only circuit 2
    EXPECT_EQ(probe.Pair(2, 2), 0x111111u); // the same usage twice
    EXPECT_EQ(probe.Pair(0, 0), 0x111111u);
}

TEST_F(ComponentDrawingTest, FilterEfficiencyColours)
{
    CRuleProbe probe(&m_Project);
    EXPECT_EQ(probe.Filter(20), 0x00FFFFu); // t = 0, kk = 255
    EXPECT_EQ(probe.Filter(8), 0x00D9D9u);  // t = 12 x 64 / 20 = 38.4 -> 38, kk = 217 = 0xD9
    EXPECT_EQ(probe.Filter(1), 0x00C3C3u);  // t = 19 x 64 / 20 = 60.8 -> 60, kk = 195 = 0xC3
    EXPECT_EQ(probe.Filter(0), 0x808000u);  // code 2
    EXPECT_EQ(probe.Filter(21), 0x404040u);
    EXPECT_EQ(probe.Filter(22), 0xC4C4C4u);
    EXPECT_EQ(probe.Filter(23), 0xC0C0C0u); // the palette's code 13
}

// Palette colours used below: code 2 0x808000; codes 4-22, 44-55 and 61 have none of their own
// (0xC0C0C0); code 56 0x327FCD.
TEST_F(ComponentDrawingTest, ColourCodesShowTheStateOfTheClassThatOwnsThem)
{
    using Setup = void (*)(CStatefulUnit&);
    struct Case {
        const char* why;
        Setup setup;
        BYTE code;
        COLORREF colour;
    } const cases[] = {
        // Code 3: air devices.
        {"damper on relief air (stream 5)", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::AirStream, 5); }, 3,
         0x00FFFF},
        {"fan on supply air (stream 2)", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::AirStream, 2); }, 3, 0x800080},
        {"device with no stream", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::AirStream, 0); }, 3, 0x000000},
        {"hood kind 1: outside air", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 1); }, 3, 0xFF0000},
        {"hood kind 2: relief air", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 2); }, 3, 0x00FFFF},
        {"hood kind 3", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 3); }, 3, 0x0000FF},
        {"hood kind 4", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 4); }, 3, 0x0000FF},
        {"hood kind 5: exhaust air", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 5); }, 3, 0x008000},
        {"hood kind 6: code 2", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::HoodKind, 6); }, 3, 0x808000},
        {"stack kind 1: relief air", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::StackKind, 1); }, 3, 0x00FFFF},
        {"stack kind 2: exhaust air", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::StackKind, 2); }, 3, 0x008000},
        {"stack kind 3: code 2", [](CStatefulUnit& u) { u.Air(AirStreamColourBy::StackKind, 3); }, 3, 0x808000},
        {"not an air device", [](CStatefulUnit&) {}, 3, 0x00FF00},

        // Codes 4-6: a coil. Pair (a, b) -> 4: b set and not a: green with a set, else code 6;
        // otherwise code 5.
        {"coil heating + cooling", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 2); }, 4, 0x00FF00},
        {"coil circuit 1 heating", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 2); }, 5, 0x0000FF},
        {"coil circuit 2 cooling", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 2); }, 6, 0xFF0000},
        {"coil only circuit 1 (1, 0): code 5", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 0); }, 4,
         0x0000FF},
        {"coil (0, 1): code 6, heating", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 0, 1); }, 4, 0x0000FF},
        {"coil (2, 2): code 5, cooling", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 2, 2); }, 4, 0xFF0000},
        {"coil (0, 0): code 5, usage none", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 0, 0); }, 4, 0xFFFFFF},
        {"a coil has no fan-coil codes", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 2); }, 7, 0xC0C0C0},
        {"a coil has no filter code", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::Coil, 1, 2); }, 13, 0xC0C0C0},
        {"not a coil", [](CStatefulUnit&) {}, 4, 0xC0C0C0},

        // Codes 7-12 and 44-46: a fan coil.
        {"fan coil without its first coil: 7", [](CStatefulUnit& u) { u.Without(ColourUsagePair::FanCoilFirstCoil); },
         7, NoDrawColour},
        {"fan coil without its first coil: 8", [](CStatefulUnit& u) { u.Without(ColourUsagePair::FanCoilFirstCoil); },
         8, NoDrawColour},
        {"fan coil without its first coil: 9", [](CStatefulUnit& u) { u.Without(ColourUsagePair::FanCoilFirstCoil); },
         9, NoDrawColour},
        {"fan coil first coil (5, 0): code 8, heating delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilFirstCoil, 5, 0); }, 7, 0x0000C0},
        {"fan coil second coil (5, 6): both",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilSecondCoil, 5, 6); }, 10, 0x00FF00},
        {"fan coil second coil first byte: heating delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilSecondCoil, 5, 6); }, 11, 0x0000C0},
        {"fan coil second coil second byte: cooling delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilSecondCoil, 5, 6); }, 12, 0xC00000},
        {"fan coil without its second coil: 12",
         [](CStatefulUnit& u) { u.Without(ColourUsagePair::FanCoilSecondCoil); }, 12, NoDrawColour},
        {"fan coil supply (3, 0): code 45, heating recovery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilSupply, 3, 0); }, 44, 0xC00080},
        {"fan coil supply second byte: none", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::FanCoilSupply, 3, 0); },
         46, 0xFFFFFF},

        // Code 13: a filter. MERV e: t = (20 - e) x 64 / 20 truncated, kk = 255 - t, 0x0000kkkk.
        {"filter MERV 20: t 0, kk 255", [](CStatefulUnit& u) { u.Filter(20); }, 13, 0x00FFFF},
        {"filter MERV 8: t 38 (38.4), kk 217", [](CStatefulUnit& u) { u.Filter(8); }, 13, 0x00D9D9},
        {"filter MERV 1: t 60 (60.8), kk 195", [](CStatefulUnit& u) { u.Filter(1); }, 13, 0x00C3C3},
        {"filter without efficiency: code 2", [](CStatefulUnit& u) { u.Filter(0); }, 13, 0x808000},
        {"filter efficiency 21", [](CStatefulUnit& u) { u.Filter(21); }, 13, 0x404040},
        {"filter efficiency 22", [](CStatefulUnit& u) { u.Filter(22); }, 13, 0xC4C4C4},
        {"filter efficiency 23: the palette", [](CStatefulUnit& u) { u.Filter(23); }, 13, 0xC0C0C0},
        {"not a filter", [](CStatefulUnit&) {}, 13, 0xC0C0C0},

        // Codes 14-16: a fluid-to-air heat pump; 17-19 belong to nobody.
        {"heat pump (7, 10): both", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::HeatPump, 7, 10); }, 14, 0x00FF00},
        {"heat pump first byte: reheat", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::HeatPump, 7, 10); }, 15,
         0x8080FF},
        {"heat pump second byte: pass-through", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::HeatPump, 7, 10); }, 16,
         0x808080},
        {"code 17 is nobody's", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::HeatPump, 7, 10); }, 17, 0xC0C0C0},

        // Codes 20-22: an imposed load.
        {"imposed load (0, 9): code 22, cooling recovery/delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::ImposedLoad, 0, 9); }, 20, 0x8000C0},
        {"imposed load first byte: none", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::ImposedLoad, 0, 9); }, 21,
         0xFFFFFF},

        // Codes 47-55: an active chilled beam; 56 is the palette's again.
        {"beam coil (4, 4): code 48, cooling recovery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::BeamCoil, 4, 4); }, 47, 0x8000C0},
        {"beam without a second circuit: 50", [](CStatefulUnit& u) { u.Without(ColourUsagePair::BeamSecondCircuit); },
         50, NoDrawColour},
        {"beam without a second circuit: 51", [](CStatefulUnit& u) { u.Without(ColourUsagePair::BeamSecondCircuit); },
         51, NoDrawColour},
        {"beam third circuit (11, 8): both", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::BeamThirdCircuit, 11, 8); },
         53, 0x00FF00},
        {"beam third circuit first byte: flash delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::BeamThirdCircuit, 11, 8); }, 54, 0x0000C0},
        {"beam third circuit second byte: heating recovery/delivery",
         [](CStatefulUnit& u) { u.Pair(ColourUsagePair::BeamThirdCircuit, 11, 8); }, 55, 0xC00080},
        {"beam without a third circuit: 55", [](CStatefulUnit& u) { u.Without(ColourUsagePair::BeamThirdCircuit); }, 55,
         NoDrawColour},
        {"code 56 is the palette's", [](CStatefulUnit& u) { u.Pair(ColourUsagePair::BeamThirdCircuit, 11, 8); }, 56,
         0x327FCD},
    };
    for (const Case& c : cases) {
        CStatefulUnit unit(&m_Project);
        c.setup(unit);
        EXPECT_EQ(unit.GetColourForCode(c.code, BoxId), c.colour) << static_cast<int>(c.code) << " " << c.why;
    }
}

TEST_F(ComponentDrawingTest, SpaceColourShowsItsVentilation)
{
    struct Case {
        const char* why;
        BYTE method;
        VentilationReport report;
        bool topView;
        COLORREF colour;
    } const cases[] = {
        {"ASHRAE 62, nothing reported", 6, VentilationReport::None, false, 0x80FF80},
        {"ASHRAE 62, needs more airflow", 6, VentilationReport::NeedsMoreAirflow, false, 0x0000FF},
        {"ASHRAE 62, governs its system", 6, VentilationReport::CriticalSpace, true, 0x00C800},
        {"ASHRAE 170", 7, VentilationReport::NeedsMoreAirflow, false, 0xFFBE8C},
        {"other method, top view", 5, VentilationReport::None, true, 0xFFFFFF},
        {"other method, side view", 5, VentilationReport::NeedsMoreAirflow, false, 0xC0C0C0},
    };
    for (const Case& c : cases) {
        CReportedSpace space(&m_Project, c.report);
        space.m_VentilationMethod = c.method;
        space.SetTopView(c.topView);
        EXPECT_EQ(space.GetColourForCode(61, BoxId), c.colour) << c.why;
    }

    // Without ventilation systems nothing is reported.
    CSpace plain(&m_Project);
    plain.m_VentilationMethod = 6;
    EXPECT_EQ(plain.GetColourForCode(61, BoxId), 0x80FF80u);
    // A space is no air device and no coil.
    EXPECT_EQ(plain.GetColourForCode(3, BoxId), 0x00FF00u);
    EXPECT_EQ(plain.GetColourForCode(4, BoxId), 0xC0C0C0u);
}

TEST_F(ComponentDrawingTest, AccessoryTakesItsColoursFromItsOutermostHost)
{
    // outer <- middle <- accessory; each of a different state.
    CStatefulUnit outer(&m_Project);
    outer.Pair(ColourUsagePair::Coil, 1, 0).Air(AirStreamColourBy::HoodKind, 4).Filter(8);
    CStatefulUnit middle(&m_Project);
    middle.Pair(ColourUsagePair::Coil, 1, 2).Air(AirStreamColourBy::AirStream, 6).Filter(21);
    middle.AttachToHost(&outer);
    CStatefulUnit accessory(&m_Project);
    accessory.Pair(ColourUsagePair::Coil, 2, 2).Air(AirStreamColourBy::HoodKind, 1).Without(ColourUsagePair::BeamCoil);
    accessory.AttachToHost(&middle);

    struct Case {
        BYTE code;
        COLORREF colour;
        const char* why;
    } const cases[] = {
        {4, 0x0000FF, "outer (1, 0): code 5, heating; middle would be green, its own cooling"},
        {6, 0xFFFFFF, "outer's circuit 2: none"},
        {3, 0x0000FF, "outer's hood kind 4; middle exhaust 0x008000, its own outside 0xFF0000"},
        {13, 0x00D9D9, "outer's MERV 8; middle 0x404040"},
        {47, 0xC0C0C0, "outer is no beam: the palette, not its own 'missing'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accessory.GetColourForCode(c.code, BoxId), c.colour) << static_cast<int>(c.code) << " " << c.why;

    // A space attached to a component that is no space does not colour itself as one; an
    // accessory of a space does.
    CStatefulUnit plainHost(&m_Project);
    CSpace attachedSpace(&m_Project);
    attachedSpace.m_VentilationMethod = 7;
    attachedSpace.AttachToHost(&plainHost);
    EXPECT_EQ(attachedSpace.GetColourForCode(61, BoxId), 0xC0C0C0u);
    CSpace space(&m_Project);
    space.m_VentilationMethod = 7;
    CStatefulUnit onSpace(&m_Project);
    onSpace.AttachToHost(&space);
    EXPECT_EQ(onSpace.GetColourForCode(61, BoxId), 0xFFBE8Cu);
}

TEST_F(ComponentDrawingTest, AccessoryDrawsItsHostsSymbolInItsHostsState)
{
    // The host is a fan coil without its first coil, so the code-7 line is left out; port 0's
    // one connector is drawn in the user's colour, which code 24 takes from the host.
    CDrawnComponent& host = Listed();
    host.m_PortColour = 0x0000AA;
    CConnector& connector = ConnectAt(host, 0);
    connector.m_bCustomColour = true;
    connector.m_CustomColour = 0x00AA00;
    CComponent accessory(&m_Project, &host, 5);
    accessory.m_Position = CPointD(1.0, 1.0);
    Drawing drawing;
    accessory.Draw(drawing.dc);

    const std::vector<CDCRecord> shapes = Shapes(drawing.target);
    // Diagonal, rectangle, bottom line; the vertical code-7 line (0,0)-(0,1) at (1,1), which would
    // run from (96,96) to (96,192), is not among them.
    ASSERT_GE(shapes.size(), 3u);
    EXPECT_EQ(shapes[1].m_Call, DCCall::Rectangle);
    EXPECT_EQ(shapes[1].m_State.m_Pen.elpColor, 0x00AA00u); // the host's port 0 connector
    for (const CDCRecord& r : shapes)
        EXPECT_FALSE(r.m_State.m_Position == CPoint(96, 96) && r.m_Points[0] == CPoint(96, 192));
    // By its own state the accessory, no fan coil, would draw that line in the palette's grey.
    EXPECT_EQ(CComponent(&m_Project).GetColourForCode(7, BoxId), 0xC0C0C0u);
}

TEST(ComponentPalettes, AirStreamsUsagesAndServices)
{
    EXPECT_EQ(GetAirStreamColour(1, false), 0xFF0000u);
    EXPECT_EQ(GetAirStreamColour(2, false), 0x800080u);
    EXPECT_EQ(GetAirStreamColour(3, false), 0x0000FFu);
    EXPECT_EQ(GetAirStreamColour(4, false), 0x0080FFu);
    EXPECT_EQ(GetAirStreamColour(5, false), 0x00FFFFu);
    EXPECT_EQ(GetAirStreamColour(5, true), 0x00AAAAu);
    EXPECT_EQ(GetAirStreamColour(6, true), 0x008000u);
    EXPECT_EQ(GetAirStreamColour(8, false), 0x13458Bu);
    EXPECT_EQ(GetAirStreamColour(0, false), 0u);
    EXPECT_EQ(GetAirStreamColour(10, false), 0u);

    const COLORREF usages[] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xC00080, 0x8000C0, 0x0000C0,
                               0xC00000, 0x8080FF, 0xC00080, 0x8000C0, 0x808080, 0x0000C0};
    for (BYTE usage = 0; usage < 12; ++usage)
        EXPECT_EQ(GetUsageColour(usage), usages[usage]) << static_cast<int>(usage);
    EXPECT_EQ(GetUsageColour(12), 0u);

    EXPECT_EQ(GetDomesticServiceColour(1), 0xFF0000u);
    EXPECT_EQ(GetDomesticServiceColour(2), 0x0000FFu);
    EXPECT_EQ(GetDomesticServiceColour(3), 0x0080FFu);
    EXPECT_EQ(GetDomesticServiceColour(0), 0u);

    const COLORREF dwv[] = {0, 0, 0, 0x00A000, 0xA000A0, 0x00A000, 0x00A000, 0x00A000, 0xA000A0, 0x00A000, 0};
    for (BYTE service = 0; service < 11; ++service)
        EXPECT_EQ(GetDWVServiceColour(service), dwv[service]) << static_cast<int>(service);
}

// ---- A picture to look at

TEST_F(ComponentDrawingTest, GenericSymbolWritesAWellFormedPicture)
{
    m_DataFile.m_ComponentMasterArray.SetAt(MasterId::GenericSchematic, NewColouredBoxMaster(0));
    CComponent component(&m_Project); // the generic schematic symbol, no ports of its own
    component.m_Position = CPointD(0.5, 0.5);
    CSvgDC svg(CDeviceCaps::Screen(400, 200));
    {
        CMyDC dc(&svg, 1.0);
        component.Draw(dc);
    }
    const std::string text(svg.GetSvg().GetString());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("</svg>"), std::string::npos);
    if (std::system("command -v xmllint > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed; the picture was not checked";

    // The picture goes into a folder of this test's own, removed however the test ends.
    const TempFolder folder;
    const std::filesystem::path path = folder / "generic.svg";
    {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    const std::string command = "xmllint --noout '" + path.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << text;
}

// ---- The shipped data file end to end

TEST_F(ComponentDrawingTest, ComponentOfTheShippedGenericSymbolDrawsItsBox)
{
    CQuorvexDataFile shipped(VT_DATA_FILE);
    ASSERT_TRUE(shipped.Load());
    SetEquipmentDataFile(&shipped);
    CComponent component(&m_Project); // master id 0, the generic schematic symbol
    component.m_Position = CPointD(1.0, 1.0);
    CRecordingDC recording(CDeviceCaps::Screen(400, 200));
    {
        CMyDC dc(&recording, 1.0);
        component.Draw(dc); // the first draw rebuilds from the symbol
    }
    SetEquipmentDataFile(&m_DataFile);
    // The 0.5 in box about (1, 1): 0.75 to 1.25 in, at 96 pixels per inch 72 to 120.
    EXPECT_EQ(component.m_Extent.left, -0.25);
    EXPECT_EQ(component.m_Extent.right, 0.25);
    const auto boxes = recording.GetRecords(DCCall::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].m_Rect.left, 72);
    EXPECT_EQ(boxes[0].m_Rect.top, 72);
    EXPECT_GE(boxes[0].m_Rect.right, 120);
    EXPECT_LE(boxes[0].m_Rect.right, 121);
    // Both diagonals end at opposite corners of the box.
    const auto lines = recording.GetRecords(DCCall::LineTo);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_Points[0], CPoint(120, 120));
    EXPECT_EQ(lines[1].m_Points[0], CPoint(120, 72));
}

} // namespace
