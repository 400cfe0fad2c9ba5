// Pictures of annotated objects and shapes drawn through the SVG device context, kept as golden
// files in tests/data/<case>/drawing.svg. The SVG writer is deterministic (fixed font metrics,
// no dates or handles), so the documents are compared whole. Run with VT_UPDATE_GOLDENS=1 to
// write them again after a deliberate change, and look at them before committing.
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CMyDC.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapeRect.h"
#include "model/CProjectShapeRoundRect.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationTestKit.h"
#include "platform/ui/CSvgDC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace AnnotationTestKit;

namespace {

std::filesystem::path GoldenPath(const char* name)
{
    return std::filesystem::path(VT_SOURCE_DIR) / "model/tests/data" / name / "drawing.svg";
}

// Draws through the drawing context on an 800 x 600 SVG surface and compares with the golden
// document (or writes it when asked).
void ExpectGolden(const char* name, const std::function<void(CMyDC&)>& draw)
{
    CSvgDC svg(CDeviceCaps::Screen(800, 600));
    {
        CMyDC dc(&svg, 1.0);
        draw(dc);
    }
    const std::string document = svg.GetSvg().GetString();
    const std::filesystem::path path = GoldenPath(name);
    if (std::getenv("VT_UPDATE_GOLDENS")) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << document;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(document, golden.str()) << "differs from " << path;
}

CMyArray<WORD, WORD> GoldenItems(std::initializer_list<WORD> ids)
{
    CMyArray<WORD, WORD> out;
    for (WORD id : ids)
        out.Add(id);
    return out;
}

// A project with the monospaced fonts, season colours and both unit systems.
class AnnotationDrawing : public ::testing::Test {
protected:
    AnnotationDrawing()
    {
        GiveProjectFonts(m_Project);
        for (CQuorvexFont& font : m_Project.m_AnnotationFonts)
            font.SetColour(0);
        m_Project.m_AnnotationItems = 0x3FF;
        m_Project.m_bShowAnnotationSeasonColors = 1;
        m_Project.m_OptionFlags |= ProjectOption::BothUnits;
        m_Project.ApplyUnitSettings();
    }
    CProject m_Project;
};

} // namespace

TEST_F(AnnotationDrawing, PumpWithItsTagAndData)
{
    CTextComponent pump(&m_Project, "P-1");
    pump.SetPosition(CPointD(2, 1.5));
    pump.m_Manufacturer = "Maker";
    pump.m_Model = "M-100";
    // Below-right of the pump, anchored top-left; a frame around the symbol's place.
    const CAnnotationComponent annotation(&m_Project, CPointD(0.5, 0.5), 1, &pump, GoldenItems({2, 10, 5, 70}));
    CProjectShapeRect frame(&m_Project);
    frame.m_Rect = CRectD(1.5, 1, 2.5, 2);
    frame.m_bFilled = false;
    ExpectGolden("annotated_pump", [&](CMyDC& dc) {
        frame.Draw(dc);
        const_cast<CAnnotationComponent&>(annotation).Draw(dc);
    });
}

TEST_F(AnnotationDrawing, PipeWithItsTagAndLength)
{
    CTextConnector pipe(&m_Project);
    pipe.m_Route.Add(CPointD(1, 2));
    pipe.m_Route.Add(CPointD(6, 2));
    pipe.m_Manufacturer = "Maker";
    pipe.m_Model = "Copper L";
    // Centred 0.3 above the middle of the pipe; the tag shows the light blue of a model
    // entered without selection.
    CAnnotationConnector annotation(&m_Project, CPointD(3.5, 1.7), 6, nullptr, &pipe, GoldenItems({2, 8}));
    CProjectShapeLine line(&m_Project);
    line.m_Start = pipe.m_Route[0];
    line.m_End = pipe.m_Route[1];
    line.m_LineWidth = 0.03;
    ExpectGolden("annotated_pipe", [&](CMyDC& dc) {
        line.Draw(dc);
        annotation.Draw(dc);
    });
}

TEST_F(AnnotationDrawing, ShapesAndACentredNote)
{
    const CAnnotationText note(&m_Project, CPointD(4, 0.6), 0, nullptr, "Boiler room\r\nexisting");
    CProjectShapeRoundRect box(&m_Project);
    box.m_Rect = CRectD(2.5, 0.2, 5.5, 1.0);
    box.m_CornerSize = CSizeD(0.4, 0.4);
    box.m_bFilled = false;
    CProjectShapeEllipse ellipse(&m_Project);
    ellipse.m_Rect = CRectD(0.5, 2.5, 2.5, 3.5);
    ellipse.m_FillColour = 0xC0FFFF;
    CProjectShapePolygon triangle(&m_Project);
    for (const CPointD& p : {CPointD(3.5, 3.5), CPointD(5, 3.5), CPointD(4.25, 2.3)})
        triangle.m_Points.Add(p);
    triangle.m_FillColour = 0xC0C0FF;
    CProjectShapeLineArrow arrow(&m_Project);
    arrow.m_Start = CPointD(6, 3.5);
    arrow.m_End = CPointD(7.5, 2.5);
    arrow.m_LineColour = 0x0000FF;
    arrow.m_LineWidth = 0.02;
    ExpectGolden("shapes_and_note", [&](CMyDC& dc) {
        box.Draw(dc);
        ellipse.Draw(dc);
        triangle.Draw(dc);
        arrow.Draw(dc);
        const_cast<CAnnotationText&>(note).Draw(dc);
    });
}
