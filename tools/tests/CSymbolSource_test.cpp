#include "tools/qvdbuild/CSymbolSource.h"

#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace {

// Reads the text and hands its symbols to a data file.
struct ReadResult {
    bool ok;
    CString error;
};
ReadResult Read(const std::string& text, CQuorvexDataFile& into)
{
    CSymbolSource source;
    const bool ok = source.ReadText("fam.txt", text);
    if (ok)
        source.MoveInto(into);
    return {ok, source.GetError()};
}

TEST(CSymbolSource, ReadsEveryStatement)
{
    const std::string text = "# a test family\n"
                             "symbol 40   # with a comment\n"
                             "  style width 0.02 pen 2\n"
                             "  line 0 0 1 0.5\n"
                             "  rect -0.5 -0.25 0.5 0.25 brush #FF8000 width 0.03 #comment after a colour\n"
                             "  roundrect 0 0 1 1 0.2 0.1 pen #000080\n"
                             "  ellipse 1 1 2 1.5\n"
                             "  polygon 0 0 1 0 0.5 -1 brush 23\n"
                             "  polyline 0 0 1 1\n"
                             "  port 3 bottom 0.25 0.7 stub 0.15 noarrow\n"
                             "  port c1 top 0 -0.6\n"
                             "  controls -0.4 -0.9 0.4 -0.8 top stub 0.05\n"
                             "  annotation 0.3 -0.3 bottom-left 2 44\n"
                             "end\n";
    CQuorvexDataFile file("out.qvd");
    const ReadResult result = Read(text, file);
    ASSERT_TRUE(result.ok) << result.error.GetString();
    ASSERT_EQ(file.m_ComponentMasterArray.GetSize(), 6436);
    const CComponentMaster* m = file.GetMaster(40);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_MasterId, 40);

    ASSERT_EQ(m->m_DispObjArray.GetSize(), 6);
    const auto* line = static_cast<const CDispObjLine*>(m->m_DispObjArray[0]);
    ASSERT_EQ(line->GetRuntimeClass(), RUNTIME_CLASS(CDispObjLine));
    EXPECT_EQ(line->m_End.x, 1.0);
    EXPECT_EQ(line->m_End.y, 0.5);
    EXPECT_EQ(line->m_LineWidth, 0.02); // from the style
    EXPECT_EQ(line->m_PenColourCode, 2);

    const auto* rect = static_cast<const CDispObjRect*>(m->m_DispObjArray[1]);
    ASSERT_EQ(rect->GetRuntimeClass(), RUNTIME_CLASS(CDispObjRect));
    EXPECT_EQ(rect->m_Rect.left, -0.5);
    EXPECT_EQ(rect->m_LineWidth, 0.03); // its own width wins over the style
    // #FF8000 is red FF, green 80, blue 00: COLORREF 0x0080FF with code 0.
    EXPECT_EQ(rect->m_BrushColourCode, 0);
    EXPECT_EQ(rect->m_BrushColour, 0x0080FFu);

    const auto* round = static_cast<const CDispObjRoundRect*>(m->m_DispObjArray[2]);
    ASSERT_EQ(round->GetRuntimeClass(), RUNTIME_CLASS(CDispObjRoundRect));
    EXPECT_EQ(round->m_Corner.x, 0.2);
    EXPECT_EQ(round->m_Corner.y, 0.1);
    EXPECT_EQ(round->m_PenColourCode, 0);
    EXPECT_EQ(round->m_PenColour, 0x800000u); // #000080: blue 80 in the high byte

    EXPECT_EQ(m->m_DispObjArray[3]->GetRuntimeClass(), RUNTIME_CLASS(CDispObjEllipse));
    const auto* polygon = static_cast<const CDispObjPolygon*>(m->m_DispObjArray[4]);
    ASSERT_EQ(polygon->GetRuntimeClass(), RUNTIME_CLASS(CDispObjPolygon));
    ASSERT_EQ(polygon->m_Points.GetSize(), 3);
    EXPECT_EQ(polygon->m_Points[2].y, -1.0);
    EXPECT_EQ(polygon->m_BrushColourCode, 23);
    EXPECT_EQ(m->m_DispObjArray[5]->GetRuntimeClass(), RUNTIME_CLASS(CDispObjPolyline));

    ASSERT_EQ(m->m_ConnectPointMasterArray.GetSize(), 2);
    const CConnectPointMaster* port = m->m_ConnectPointMasterArray[0];
    EXPECT_EQ(port->m_PortIndex, 3);
    EXPECT_EQ(port->m_DisplayData.m_Direction, 4);
    EXPECT_EQ(port->m_DisplayData.m_Offset.x, 0.25);
    EXPECT_EQ(port->m_DisplayData.m_Offset.y, 0.7);
    EXPECT_EQ(port->m_DisplayData.m_StubLength, 0.15);
    EXPECT_EQ(port->m_DisplayData.m_Flags & PortDisplayFlag::ShowArrow, 0);
    const CConnectPointMaster* control = m->m_ConnectPointMasterArray[1];
    EXPECT_EQ(static_cast<DWORD>(control->m_PortIndex), 0x80000001u);
    EXPECT_EQ(control->m_DisplayData.m_Direction, 3);
    EXPECT_EQ(control->m_DisplayData.m_StubLength, 0.2); // the default
    EXPECT_EQ(control->m_DisplayData.m_Flags & PortDisplayFlag::ShowArrow, PortDisplayFlag::ShowArrow);

    ASSERT_NE(m->m_pControlsConnectPointsMaster, nullptr);
    EXPECT_EQ(m->m_pControlsConnectPointsMaster->m_Area.top, -0.9);
    EXPECT_EQ(m->m_pControlsConnectPointsMaster->m_DisplayData.m_StubLength, 0.05);

    ASSERT_EQ(m->m_AnnotationPointArray.GetSize(), 1);
    const CAnnotationPoint* point = m->m_AnnotationPointArray[0];
    EXPECT_EQ(point->m_Anchor, 7);
    ASSERT_EQ(point->m_ItemIds.GetSize(), 2);
    EXPECT_EQ(point->m_ItemIds[1], 44);

    // The extent of the primitives: x from -0.5 (rect) to 2 (ellipse), y from -1 (polygon)
    // to 1.5 (ellipse).
    EXPECT_EQ(m->m_Bounds.left, -0.5);
    EXPECT_EQ(m->m_Bounds.top, -1.0);
    EXPECT_EQ(m->m_Bounds.right, 2.0);
    EXPECT_EQ(m->m_Bounds.bottom, 1.5);
}

TEST(CSymbolSource, RefusesWhatTheReaderWouldNotTake)
{
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"duplicate id", "symbol 7\nline 0 0 1 0\nend\n\nsymbol 7\nline 0 0 1 0\nend\n",
         "fam.txt:5: symbol id 7 is already defined at fam.txt:1"},
        {"id above the slots", "symbol 6436\nline 0 0 1 0\nend\n", "fam.txt:1: symbol id 6436 is above 6435"},
        {"negative id", "symbol -1\nline 0 0 1 0\nend\n", "fam.txt:1: 'symbol' needs one master id, a number from 0 to 6435"},
        {"empty symbol", "\nsymbol 3\n  controls 0 0 1 1 top\nend\n",
         "fam.txt:2: symbol 3 has no primitive, port or annotation point"},
        {"missing end", "symbol 3\nline 0 0 1 0\n", "fam.txt:1: symbol 3 has no 'end'"},
        {"nested symbol", "symbol 3\nline 0 0 1 0\nsymbol 4\n", "fam.txt:3: 'symbol' inside symbol 3 (missing 'end')"},
        {"outside a symbol", "line 0 0 1 0\n", "fam.txt:1: 'line' outside a symbol (begin one with 'symbol <id>')"},
        {"unknown statement", "symbol 3\ncircle 0 0 1\nend\n", "fam.txt:2: unknown statement 'circle'"},
        {"not a number", "symbol 3\nline 0 0 one 0\nend\n", "fam.txt:2: 'one' is not a number (x2 of 'line')"},
        {"too few numbers", "symbol 3\nrect 0 0 1\nend\n", "fam.txt:2: 'rect' needs bottom"},
        {"odd coordinates", "symbol 3\npolyline 0 0 1\nend\n", "fam.txt:2: 'polyline' has an odd number of coordinates"},
        {"two-point polygon", "symbol 3\npolygon 0 0 1 1\nend\n", "fam.txt:2: 'polygon' needs at least 3 points"},
        {"unknown attribute", "symbol 3\nline 0 0 1 0 colour 3\nend\n",
         "fam.txt:2: unknown attribute 'colour' (width, pen or brush)"},
        {"bad colour", "symbol 3\nline 0 0 1 0 pen 256\nend\n",
         "fam.txt:2: '256' is not a colour (a palette code 1-255 or #RRGGBB)"},
        // Code 0 means a colour of its own, which is written #RRGGBB.
        {"colour code 0", "symbol 3\nline 0 0 1 0 pen 0\nend\n",
         "fam.txt:2: '0' is not a colour (a palette code 1-255 or #RRGGBB)"},
        // A word starting with '#' that is no colour begins a comment, leaving pen without one.
        {"short colour", "symbol 3\nline 0 0 1 0 pen #12345\nend\n", "fam.txt:2: 'pen' needs a colour"},
        {"negative width", "symbol 3\nline 0 0 1 0 width -1\nend\n", "fam.txt:2: a line width cannot be negative"},
        {"bad port index", "symbol 3\nport x1 left 0 0\nend\n",
         "fam.txt:2: 'x1' is not a port index (a port number, or c<n> for a control-wiring port)"},
        {"bad direction", "symbol 3\nport 0 up 0 0\nend\n",
         "fam.txt:2: 'up' is not a direction (none, left, right, top or bottom)"},
        {"second area", "symbol 3\ncontrols 0 0 1 1 top\ncontrols 0 0 1 1 top\nend\n",
         "fam.txt:3: the symbol already has a control-wiring area"},
        {"annotation without items", "symbol 3\nannotation 0 0 top-left\nend\n",
         "fam.txt:2: 'annotation' needs at least one annotation item id"},
        {"item id out of range", "symbol 3\nannotation 0 0 top-left 2 669\nend\n",
         "fam.txt:2: '669' is not an annotation item id (0-668)"},
        {"words after end", "symbol 3\nline 0 0 1 0\nend now\n", "fam.txt:3: unexpected 'now' after 'end'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexDataFile file("out.qvd");
        const ReadResult result = Read(c.text, file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error) << result.error.GetString();
    }
}

TEST(CSymbolSource, IdsAreUniqueAcrossFiles)
{
    CSymbolSource source;
    ASSERT_TRUE(source.ReadText("first.txt", "symbol 5\nline 0 0 1 0\nend\n"));
    EXPECT_FALSE(source.ReadText("second.txt", "\n\nsymbol 5\nline 0 0 1 0\nend\n"));
    EXPECT_EQ(source.GetError(), "second.txt:3: symbol id 5 is already defined at first.txt:1");
    EXPECT_EQ(source.GetSymbolCount(), 1);
}

TEST(CSymbolSource, WrittenSymbolsLoadBackFromDisk)
{
    CSymbolSource source;
    ASSERT_TRUE(source.ReadText("fam.txt", "symbol 0\nrect 0 0 1 1\nend\nsymbol 6435\n"
                                           "annotation 0 0 middle-center 2\nend\n"));
    const TempFolder folder;
    const std::filesystem::path path = folder / "symbols.qvd";
    {
        CQuorvexDataFile file(path.string().c_str());
        source.MoveInto(file);
        CFile out(path.string().c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store);
        file.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(source.GetSymbolCount(), 0); // everything was handed over
    CMessageBoxRecorder messages;
    CQuorvexDataFile back(path.string().c_str());
    EXPECT_TRUE(back.Load());
    ASSERT_NE(back.GetMaster(0), nullptr);
    ASSERT_NE(back.GetMaster(6435), nullptr);
    EXPECT_EQ(back.GetMaster(6435)->m_AnnotationPointArray.GetSize(), 1);
    EXPECT_EQ(back.GetMaster(1), nullptr);
}

// The builder program itself: a refused source stops it with the message and a failure code,
// and the data file it would have written is not created.
TEST(CSymbolSource, BuilderStopsOnARefusedSource)
{
    const TempFolder folder;
    const std::filesystem::path sourcePath = folder / "bad.txt";
    {
        std::ofstream out(sourcePath);
        out << "symbol 1\nline 0 0 1 0\nend\nsymbol 9999\nline 0 0 1 0\nend\n";
    }
    const std::filesystem::path output = folder / "out.qvd";
    const std::string command =
        "'" + std::string(QVDBUILD_PATH) + "' '" + output.string() + "' '" + sourcePath.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(text, sourcePath.string() + ":4: symbol id 9999 is above 6435\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
