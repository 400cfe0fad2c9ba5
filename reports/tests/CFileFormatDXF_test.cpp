// The DXF writer: group formatting, texts, the document skeleton, schedule pages as blocks, file
// names of separate pages, and every written file audited by an independent DXF reader (ezdxf).
#include "reports/CFileFormatDXF.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CEquipmentSchedulePage.h"
#include "reports/tests/ReportsTestKit.h"

#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>

using namespace ReportsTestKit;
namespace fs = std::filesystem;

namespace {

using Group = std::pair<int, std::string>;

// What the writer has buffered and not yet flushed.
std::string Buffered(const CFileFormatDXF& dxf)
{
    return std::string(reinterpret_cast<const char*>(dxf.GetBuffer()), static_cast<std::size_t>(dxf.GetUsed()));
}

// A DXF text as its groups; fails the test on a code line that is not an integer or a
// dangling code.
std::vector<Group> ParseGroups(const std::string& text)
{
    std::vector<Group> groups;
    std::istringstream in(text);
    std::string code;
    std::string value;
    while (std::getline(in, code)) {
        EXPECT_TRUE(std::getline(in, value)) << "no value after code " << code;
        EXPECT_EQ(std::string::npos, code.find('\r'));
        std::size_t used = 0;
        const int number = std::stoi(code, &used);
        EXPECT_EQ(code.size(), used) << code;
        groups.emplace_back(number, value);
    }
    return groups;
}

// An entity (or table record, block begin ...) as the groups from its group 0 to the next.
struct Entity {
    std::string section;
    std::string block; // the block it stands in, empty outside blocks
    std::vector<Group> groups;
    std::string Get(int code, int nth = 0) const
    {
        for (const Group& g : groups)
            if (g.first == code && nth-- == 0)
                return g.second;
        return "<none>";
    }
    double Real(int code) const { return std::stod(Get(code)); }
};

std::vector<Entity> ParseEntities(const std::vector<Group>& groups)
{
    std::vector<Entity> out;
    std::string section;
    std::string block;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].first != 0)
            continue;
        Entity e;
        e.groups.push_back(groups[i]);
        for (std::size_t j = i + 1; j < groups.size() && groups[j].first != 0; ++j)
            e.groups.push_back(groups[j]);
        if (e.groups[0].second == "SECTION")
            section = e.Get(2);
        if (e.groups[0].second == "BLOCK")
            block = e.Get(2);
        e.section = section;
        e.block = block;
        if (e.groups[0].second == "ENDBLK")
            block.clear();
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<Entity> Named(const std::vector<Entity>& all, const char* type, const std::string& block = "*")
{
    std::vector<Entity> out;
    for (const Entity& e : all)
        if (e.groups[0].second == type && (block == "*" || e.block == block))
            out.push_back(e);
    return out;
}

// ezdxf's audit of a file: "" when it is readable and the audit found no error and nothing to
// mend, else what it found; "skip" when ezdxf is not installed on this machine. Mends count as
// faults (ezdxf silently drops an INSERT of a missing block), except the owner it fills in for
// the dictionaries of OBJECTS, which name their owner only among their reactors.
std::string Audit(const fs::path& path)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        return "skip";
    const std::string command = "/usr/bin/python3 -c \"import sys, ezdxf\n"
                                "doc = ezdxf.readfile(sys.argv[1])\n"
                                "a = doc.audit()\n"
                                "faults = a.errors + [f for f in a.fixes if 'invalid owner handle' not in f.message]\n"
                                "for e in faults: print(e.message)\n"
                                "print('FAULTS' if faults else 'OK')\" '" +
                                path.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pipe ? ::pclose(pipe) : -1;
    if (status == 0 && output == "OK\n")
        return "";
    return output.empty() ? "ezdxf failed" : output;
}

void ExpectAudited(const fs::path& path)
{
    const std::string result = Audit(path);
    if (result == "skip") {
        std::printf("python3-ezdxf is not installed: %s was not audited\n", path.c_str());
        return;
    }
    EXPECT_EQ("", result) << path;
}

class DxfTest : public ReportTest {
protected:
    // Writes the schedule to one file and returns its entities; the file is audited.
    std::vector<Entity> WriteOne(CSchedule& schedule, const char* name = "sched.dxf")
    {
        const fs::path path = m_Temp / name;
        CFileFormatDXF dxf(path.c_str(), true);
        EXPECT_TRUE(dxf.WriteSchedule(schedule, false));
        ExpectAudited(path);
        m_Text = ReadBytes(path);
        return ParseEntities(ParseGroups(m_Text));
    }
    TempFolder m_Temp;
    std::string m_Text;
};

} // namespace

TEST(DxfGroups, ValuesAreFormattedAsTheFormatExpects)
{
    CFileFormatDXF dxf("unused.dxf", true);
    dxf.WriteGroupInt(70, 1);             // "%6i": five spaces and the digit
    dxf.WriteGroupInt(90, 123456789);     // wider than six: written whole
    dxf.WriteGroupReal(40, 1.0);          // "%g": 1
    dxf.WriteGroupReal(40, 0.0625);       // stays
    dxf.WriteGroupReal(40, 1e20);         // 1e+20
    dxf.WriteGroupReal(40, -0.5);
    dxf.WriteHandleGroup(5, 256);         // 256 = 0x100
    dxf.WriteHandleGroup(5, 0xABC);       // upper case, no padding
    dxf.WriteGroup(0, "LINE");            // code right-aligned in three
    dxf.WriteGroup(100, "AcDbLine");
    dxf.WriteGroup(1, "");                // an empty value is an empty line
    EXPECT_EQ(" 70\n     1\n"
              " 90\n123456789\n"
              " 40\n1\n"
              " 40\n0.0625\n"
              " 40\n1e+20\n"
              " 40\n-0.5\n"
              "  5\n100\n"
              "  5\nABC\n"
              "  0\nLINE\n"
              "100\nAcDbLine\n"
              "  1\n\n",
              Buffered(dxf));
}

TEST(DxfGroups, TextsAreEscapedAndLongMTextIsSplitIn250s)
{
    CFileFormatDXF dxf("unused.dxf", true);
    const int style = dxf.AddStyle(CDXFStyle("s", 0.1, 0.2, 0.9, "ARIAL.TTF"));
    const int layer = dxf.AddLayer("text");
    struct Case {
        const char* name;
        std::string text;
        std::vector<Group> expected; // groups 3 and 1 in order
    };
    const Case cases[] = {
        {"caret, backslash, line feed, carriage return", "^a\\b\r\nc", {{1, "^ a\\\\b\\Pc"}}},
        {"exactly 250", std::string(250, 'x'), {{1, std::string(250, 'x')}}},
        // 600 = 250 + 250 + 100
        {"600", std::string(600, 'y'), {{3, std::string(250, 'y')}, {3, std::string(250, 'y')}, {1, std::string(100, 'y')}}},
        // 251 = 250 + 1
        {"251", std::string(251, 'z'), {{3, std::string(250, 'z')}, {1, "z"}}},
        {"euro is 0x80, omega has no byte", "\xE2\x82\xAC \xCE\xA9", {{1, "\x80 \\U+03A9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dxf.Flush();
        dxf.WriteMText({1, 2}, {1, 5, 4, 2}, 1, c.text.c_str(), style, layer);
        std::vector<Group> texts;
        for (const Group& g : ParseGroups(Buffered(dxf)))
            if (g.first == 1 || g.first == 3)
                texts.push_back(g);
        EXPECT_EQ(c.expected, texts);
    }
    // TEXT: a space after every caret; alignment point inset 0.02 or centred; the top of the
    // rectangle is its larger y.
    struct TextCase {
        int horizontal;
        int vertical;
        double x;
        double y;
    };
    const TextCase alignments[] = {
        {0, 1, 1.02, 2.02}, // left + 0.02, bottom + 0.02
        {1, 2, 2.5, 3.5},   // (1 + 4) / 2, (2 + 5) / 2
        {2, 3, 3.98, 4.98}, // right - 0.02, top - 0.02
    };
    for (const TextCase& c : alignments) {
        dxf.Flush();
        dxf.WriteText({1, 2, 4, 5}, c.horizontal, c.vertical, "x^2", style, layer);
        const std::vector<Entity> e = ParseEntities(ParseGroups(Buffered(dxf)));
        ASSERT_EQ(1u, e.size());
        EXPECT_EQ("x^ 2", e[0].Get(1));
        EXPECT_EQ("TEXT", e[0].Get(8));
        EXPECT_EQ("S", e[0].Get(7));
        EXPECT_DOUBLE_EQ(1.0, e[0].Real(10));
        EXPECT_DOUBLE_EQ(2.0, e[0].Real(20));
        EXPECT_DOUBLE_EQ(c.x, e[0].Real(11));
        EXPECT_DOUBLE_EQ(c.y, e[0].Real(21));
        EXPECT_EQ(std::to_string(c.horizontal), e[0].Get(72).substr(5));
        EXPECT_EQ(std::to_string(c.vertical), e[0].Get(73).substr(5));
    }
}

// An empty schedule is a complete document with the standard records and the schedule's own.
TEST_F(DxfTest, EmptyScheduleIsACompleteDocument)
{
    CEquipmentSchedule schedule(&m_Project);
    const std::vector<Entity> all = WriteOne(schedule);
    std::map<std::string, std::string> counts;
    for (const Entity& e : Named(all, "TABLE"))
        counts[e.Get(2)] = e.Get(70);
    // "0" and four schedule layers; "STANDARD" and three styles; the two standard blocks.
    EXPECT_EQ("     5", counts["LAYER"]);
    EXPECT_EQ("     4", counts["STYLE"]);
    EXPECT_EQ("     2", counts["BLOCK_RECORD"]);
    EXPECT_EQ("     3", counts["LTYPE"]);
    EXPECT_EQ("     1", counts["VPORT"]);
    EXPECT_EQ("     1", counts["APPID"]);
    // Zero extents: the view centre at the origin, height and aspect 1.
    const Entity vport = Named(all, "VPORT").at(0);
    EXPECT_EQ("0", vport.Get(12));
    EXPECT_EQ("0", vport.Get(22));
    EXPECT_EQ("1", vport.Get(40));
    EXPECT_EQ("1", vport.Get(41));
    EXPECT_TRUE(Named(all, "INSERT").empty());
    EXPECT_EQ(0u, m_Text.find("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1014\n"));
    EXPECT_EQ(m_Text.size() - 8, m_Text.rfind("  0\nEOF\n"));
    // 164 header variables.
    std::size_t variables = 0;
    for (const Group& g : ParseGroups(m_Text))
        variables += g.first == 9;
    EXPECT_EQ(164u, variables);
}

// One page of one cell framed by thin lines: four LINEs; a row with top borders 2, 2, 1, 0, 1:
// one heavy line over columns 1-2, thin lines over 3 and 5; the text centred in its cell.
TEST_F(DxfTest, BordersBecomeMergedLinesOnTheirLayers)
{
    CEquipmentSchedule schedule(&m_Project);
    CSchedulePage* box = AddHandPage(schedule, "Box", {2.0}, 1);
    for (BYTE& border : box->Cell(0, 0).m_Border)
        border = CellBorder::Normal;
    box->Cell(0, 0).m_Text = "A^B";
    CSchedulePage* row = AddHandPage(schedule, "Row", {1, 1, 1, 1, 1}, 1);
    const BYTE tops[5] = {2, 2, 1, 0, 1};
    for (int c = 0; c < 5; ++c)
        row->Cell(0, c).m_Border[CScheduleCell::Top] = tops[c];

    const std::vector<Entity> all = WriteOne(schedule);
    // The box (width 2) is narrower than the row (width 5): its block comes first.
    const std::vector<Entity> boxLines = Named(all, "LINE", "M_SCHED_BOX");
    struct Line {
        const char* layer;
        double x1, y1, x2, y2;
    };
    // A normal row is 0.15 high.
    const Line expectedBox[] = {
        {"M_SCHED_LINE", 0, 0, 2, 0},          // top
        {"M_SCHED_LINE", 0, -0.15, 2, -0.15},  // the last row's bottom
        {"M_SCHED_LINE", 0, 0, 0, -0.15},      // left
        {"M_SCHED_LINE", 2, 0, 2, -0.15},      // the last column's right
    };
    const Line expectedRow[] = {
        {"M_SCHED_BORDER", 0, 0, 2, 0},
        {"M_SCHED_LINE", 2, 0, 3, 0},
        {"M_SCHED_LINE", 4, 0, 5, 0},
    };
    const auto check = [](const std::vector<Entity>& lines, const auto& expected) {
        ASSERT_EQ(std::size(expected), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(expected[i].layer, lines[i].Get(8));
            EXPECT_NEAR(expected[i].x1, lines[i].Real(10), 1e-9);
            EXPECT_NEAR(expected[i].y1, lines[i].Real(20), 1e-9);
            EXPECT_NEAR(expected[i].x2, lines[i].Real(11), 1e-9);
            EXPECT_NEAR(expected[i].y2, lines[i].Real(21), 1e-9);
        }
    };
    check(boxLines, expectedBox);
    check(Named(all, "LINE", "M_SCHED_ROW"), expectedRow);
    const std::vector<Entity> texts = Named(all, "TEXT", "M_SCHED_BOX");
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("A^ B", texts[0].Get(1));
    EXPECT_EQ("M_SCHED_NORMAL", texts[0].Get(7));
    EXPECT_NEAR(1.0, texts[0].Real(11), 1e-9);    // centre of 0..2
    EXPECT_NEAR(-0.075, texts[0].Real(21), 1e-9); // middle of 0..-0.15
}

// Pages of widths 6 and 4 are drawn narrow first, at the top, 0.25 apart, the lowest ending at 0;
// two pages of one abbreviation get distinct block names; "$HANDSEED" is one past the highest
// handle.
TEST_F(DxfTest, PagesStandNarrowFirstUnderOneAnotherWithUniqueBlocks)
{
    CEquipmentSchedule schedule(&m_Project);
    for (CSchedulePage* page : {AddHandPage(schedule, "Pump (A)", {6.0}, 2), AddHandPage(schedule, "Pump A", {4.0}, 1)})
        page->Cell(0, 0).m_Border[CScheduleCell::Top] = CellBorder::Normal;
    const std::vector<Entity> all = WriteOne(schedule);
    const std::vector<Entity> inserts = Named(all, "INSERT");
    ASSERT_EQ(2u, inserts.size());
    // "Pump A" and "Pump (A)" both give M_SCHED_PUMP_A.
    EXPECT_EQ("M_SCHED_PUMP_A", inserts[0].Get(2));
    EXPECT_EQ("M_SCHED_PUMP_A_2", inserts[1].Get(2));
    // Heights 0.15 (one row) and 0.30 (two rows): total 0.15 + 0.25 + 0.30 = 0.70; the first
    // page's top at 0.70, the second's at 0.70 - 0.15 - 0.25 = 0.30.
    EXPECT_NEAR(0.70, inserts[0].Real(20), 1e-9);
    EXPECT_NEAR(0.30, inserts[1].Real(20), 1e-9);
    for (const Entity& e : inserts)
        EXPECT_EQ("M_SCHED", e.Get(8));
    // The extents frame both: width 6, height 0.70.
    const std::vector<Group> groups = ParseGroups(m_Text);
    int highest = 0;
    std::string seed;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i] == Group{9, "$EXTMAX"}) {
            EXPECT_EQ("6", groups[i + 1].second);
            EXPECT_EQ("0.7", groups[i + 2].second);
        }
        if (groups[i] == Group{9, "$HANDSEED"})
            seed = groups[i + 1].second;
        else if (groups[i].first == 5 && groups[i - 1] != Group{9, "$HANDSEED"})
            highest = std::max(highest, std::stoi(groups[i].second, nullptr, 16));
    }
    EXPECT_EQ(highest + 1, std::stoi(seed, nullptr, 16));
}

// Separate files: one per page in name order, ", " and the page's name in place of the "*"; a
// name with characters a file name cannot hold stays inside the folder; no file has a "*".
TEST_F(DxfTest, SeparatePagesGoToFilesNamedAfterThem)
{
    CEquipmentSchedule schedule(&m_Project);
    AddHandPage(schedule, "Pump", {1.0}, 1);
    AddHandPage(schedule, "Boiler, Steam", {1.0}, 1);
    AddHandPage(schedule, "../Up/Tank*?", {1.0}, 1);
    fs::create_directory(m_Temp / "out");
    const fs::path path = m_Temp / "out" / "Plant - Schedule, Equipment*.dxf";
    CFileFormatDXF dxf(path.c_str(), true);
    EXPECT_TRUE(dxf.WriteSchedule(schedule, true));
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_Temp.Path()))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), m_Temp.Path()).string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {
        "out/Plant - Schedule, Equipment, .._Up_Tank__.dxf",
        "out/Plant - Schedule, Equipment, Boiler, Steam.dxf",
        "out/Plant - Schedule, Equipment, Pump.dxf",
    };
    EXPECT_EQ(expected, names);
    for (const std::string& name : names)
        ExpectAudited(m_Temp / name);
    // An empty schedule in separate mode writes nothing.
    CEquipmentSchedule empty(&m_Project);
    CFileFormatDXF none((m_Temp / "empty*.dxf").c_str(), true);
    EXPECT_TRUE(none.WriteSchedule(empty, true));
    EXPECT_FALSE(fs::exists(m_Temp / "empty.dxf"));
}

TEST_F(DxfTest, AFileThatCannotBeCreatedIsReported)
{
    CEquipmentSchedule schedule(&m_Project);
    AddHandPage(schedule, "Pump", {1.0}, 1);
    const fs::path path = m_Temp / "missing" / "x*.dxf";
    CMessageBoxRecorder recorder;
    CFileFormatDXF dxf(path.c_str(), true);
    EXPECT_FALSE(dxf.WriteSchedule(schedule, false));
    const CString expected("Unable to create " + (m_Temp / "missing" / "x.dxf").string());
    EXPECT_EQ(std::vector<CString>{expected}, recorder.Texts());
}

namespace {

// The groups whose values differ from run to run or with the order of writing: every handle and
// reference to one, and "$HANDSEED".
std::vector<Group> WithoutHandles(std::vector<Group> groups)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int code = groups[i].first;
        const bool seed = i > 0 && groups[i - 1] == Group{9, "$HANDSEED"};
        if (code == 5 || code == 330 || code == 350 || seed)
            groups[i].second = "<handle>";
    }
    return groups;
}

fs::path DxfGolden(const char* name)
{
    return fs::path(VT_SOURCE_DIR) / "reports/tests/data/dxf" / name;
}

} // namespace

// A schedule of two objects laid out by the equipment, in English units and in dual units,
// matches its golden after parsing.
TEST_F(DxfTest, SchedulesMatchTheirGoldens)
{
    struct Case {
        const char* golden;
        Units units;
    };
    const Case cases[] = {{"schedule-english.dxf", Units::English}, {"schedule-metric-dual.dxf", Units::MetricDual}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        SetUnits(m_Project, c.units);
        CEquipmentSchedule schedule(&m_Project);
        CRowEquipment a(&m_Project, "P-1", 40.0);
        CRowEquipment b(&m_Project, "P-2^A", 12.5);
        schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), &a);
        schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), &b);
        schedule.FillPages();
        WriteOne(schedule, c.golden);
        if (std::getenv("VT_UPDATE_GOLDENS"))
            std::ofstream(DxfGolden(c.golden), std::ios::binary) << m_Text;
        const std::string golden = ReadBytes(DxfGolden(c.golden));
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(WithoutHandles(ParseGroups(golden)), WithoutHandles(ParseGroups(m_Text)));
        ExpectAudited(DxfGolden(c.golden));
        // The title in its own style, the tags as texts of the page's block.
        const std::vector<Entity> texts = Named(ParseEntities(ParseGroups(m_Text)), "TEXT");
        std::vector<std::string> values;
        for (const Entity& e : texts)
            values.push_back(e.Get(1) + "/" + e.Get(7));
        EXPECT_NE(values.end(), std::find(values.begin(), values.end(), "ROWS/M_SCHED_TITLE"));
        EXPECT_NE(values.end(), std::find(values.begin(), values.end(), "P-1/M_SCHED_NORMAL"));
        EXPECT_NE(values.end(), std::find(values.begin(), values.end(), "P-2^ A/M_SCHED_NORMAL"));
    }
}
