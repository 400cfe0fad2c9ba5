// The RTF report writer: escaping, the rows of a data set, and whole documents compared with
// their goldens after parsing, and read by an independent RTF reader (unrtf).
#include "reports/CFileFormatRTF.h"
#include "reports/tests/ReportsTestKit.h"

#include "platform/core/tests/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ReportsTestKit;
namespace fs = std::filesystem;

namespace {

fs::path RtfGolden(const char* name)
{
    return fs::path(VT_SOURCE_DIR) / "reports/tests/data/rtf" / name;
}

// An RTF document as tokens: "{", "}", control words with their parameter ("\cellx4680"),
// control symbols ("\'e9", "\\") and runs of text; line ends between tokens are dropped. Fails
// the test on unbalanced groups.
std::vector<std::string> ParseRtf(const std::string& rtf)
{
    std::vector<std::string> tokens;
    std::string text;
    const auto flush = [&] {
        if (!text.empty())
            tokens.push_back("text:" + text);
        text.clear();
    };
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char ch = rtf[i];
        if (ch == '\r' || ch == '\n')
            continue;
        if (ch == '{' || ch == '}') {
            flush();
            depth += ch == '{' ? 1 : -1;
            EXPECT_GE(depth, 0) << "at byte " << i;
            tokens.emplace_back(1, ch);
            continue;
        }
        if (ch != '\\') {
            text += ch;
            continue;
        }
        flush();
        std::string word = "\\";
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (std::isalpha(static_cast<unsigned char>(next))) {
            ++i;
            while (i < rtf.size() && (std::isalpha(static_cast<unsigned char>(rtf[i])) || std::isdigit(static_cast<unsigned char>(rtf[i])) || rtf[i] == '-'))
                word += rtf[i++];
            if (i < rtf.size() && rtf[i] != ' ')
                --i; // the delimiter belongs to what follows; a blank is part of the word
        } else if (next == '\'') {
            word += rtf.substr(i + 1, 3);
            i += 3;
        } else {
            word += next;
            ++i;
        }
        tokens.push_back(word);
    }
    flush();
    EXPECT_EQ(0, depth);
    return tokens;
}

// unrtf's exit status and text output of a file; -1 when unrtf is not installed.
int RunUnrtf(const fs::path& path, std::string& output)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        return -1;
    const std::string command = "unrtf --text '" + path.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

} // namespace

TEST(RtfText, GroupsAndEscapes)
{
    struct Case {
        const char* text;
        bool bold;
        const char* rtf;
    };
    const Case cases[] = {
        {"a\\b", false, "{a\\\\b}"},
        {"{x}", false, "{\\{x\\}}"},
        {"caf\xC3\xA9", false, "{caf\\'e9}"},     // é is byte 0xE9 of Windows-1252
        {"caf\xE9", false, "{caf\\'e9}"},         // a raw byte that is not UTF-8 keeps its value
        {"tab\there", false, "{tab\\'09here}"},
        {"bold", true, "{\\b bold}"},
        {"", true, ""},                           // an empty text writes nothing
        {"\xE2\x82\xAC", false, "{\\'80}"},      // the euro sign is 0x80 in Windows-1252
        {"\xCE\xA9", false, "{\\u937?}"},         // outside Windows-1252: a Unicode escape
    };
    for (const Case& c : cases) {
        CString out;
        CFileFormatRTF::AppendTextGroup(out, c.text, c.bold);
        EXPECT_EQ(CString(c.rtf), out) << c.rtf;
    }
}

TEST_F(ReportTest, RowsOfDataSets)
{
    TempFolder temp;
    CReport report(&m_Project);
    auto* section = new CReportSection;
    report.AddSection(section, nullptr);
    section->AddDataSet("Empty");
    section->AddDataSet("Cooling")->AddText(1, "C");
    CReportDataSet* lines = section->AddDataSet("Lines");
    for (const char* line : {"A", "B", "C"})
        lines->AddText(0, line);
    section->m_Indent = 2;
    section->AddDataSet("Indented")->SetStyle(DataSetStyle::Tag);
    section->AddColumnHeadings("Heads", "H", "");
    section->AddEquipmentBreak();
    const fs::path path = temp / "rows.rtf";
    CFileFormatRTF writer(path.c_str(), true);
    ASSERT_TRUE(writer.WriteReport(&report));
    const std::string rtf = ReadBytes(path);
    // A data set without values is one cell across the page.
    EXPECT_NE(std::string::npos,
              rtf.find("\\trowd\\trql\\trgaph36\\trkeep\r\n\\cellx10080\r\n\\pard\\intbl\r\n{Empty}\\cell\\pard\\intbl\r\n"
                       "\\row\r\n"));
    // A value only in the cooling column: three cells, the middle one empty.
    EXPECT_NE(std::string::npos, rtf.find("\\cellx4680\\cellx7380\\cellx10080\r\n\\pard\\intbl\r\n{Cooling}\\cell"
                                          "\\pard\\intbl\r\n\\cell\\pard\\intbl\r\n{C}\\cell\\pard\\intbl\r\n\\row\r\n"));
    EXPECT_NE(std::string::npos, rtf.find("{A}{, }{B}{, }{C}"));
    // Indent 2 is 360 twips; a tag line is framed with 15-twip lines and 15 % shading, a
    // heading line with 30 and 30 %.
    EXPECT_NE(std::string::npos, rtf.find("\\clbrdrt\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\clshdng1500\\cellx10080"));
    EXPECT_NE(std::string::npos, rtf.find("\\li360{Indented}"));
    EXPECT_NE(std::string::npos, rtf.find("\\clbrdrt\\brdrs\\brdrw30\\clbrdrb\\brdrs\\brdrw30\\clshdng3000\\cellx4680"));
    EXPECT_EQ(std::string::npos, rtf.find("\\li0"));
    // Without secondary units there is never a second row; the last entry, a break, ends the
    // section.
    std::size_t rows = 0;
    for (std::size_t at = rtf.find("\\row\r\n"); at != std::string::npos; at = rtf.find("\\row\r\n", at + 1))
        ++rows;
    EXPECT_EQ(5u, rows);
    EXPECT_NE(std::string::npos, rtf.find("\\pard\\par}"));
}

TEST_F(ReportTest, SecondaryUnitsGetASecondRowWithAnEmptyTitle)
{
    TempFolder temp;
    SetUnits(m_Project, Units::EnglishDual);
    CReport report(&m_Project);
    auto* section = new CReportSection;
    report.AddSection(section, nullptr);
    section->AddDataSet("Temperature")->AddQuantity(0, 400, 212.0);
    const fs::path path = temp / "dual.rtf";
    CFileFormatRTF writer(path.c_str(), true);
    ASSERT_TRUE(writer.WriteReport(&report));
    const std::string rtf = ReadBytes(path);
    EXPECT_NE(std::string::npos, rtf.find("{Temperature}\\cell\\pard\\intbl\r\n{212\\'b0F}\\cell"));
    EXPECT_NE(std::string::npos, rtf.find("\\pard\\intbl\r\n\\cell\\pard\\intbl\r\n{100\\'b0C}\\cell"));
}

// The goldens: the sample report in English units and in dual units.
TEST_F(ReportTest, RtfDocumentsMatchTheirGoldensAndReadBack)
{
    struct Case {
        const char* golden;
        Units units;
    };
    const Case cases[] = {{"report-english.rtf", Units::English}, {"report-dual.rtf", Units::EnglishDual}};
    TempFolder temp;
    bool unrtfMissing = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        SetUnits(m_Project, c.units);
        CReport report(&m_Project);
        BuildSampleReport(report, m_Project);
        const fs::path path = temp / c.golden;
        CFileFormatRTF writer(path.c_str(), true);
        ASSERT_TRUE(writer.WriteReport(&report));
        const std::string written = ReadBytes(path);
        if (std::getenv("VT_UPDATE_GOLDENS"))
            std::ofstream(RtfGolden(c.golden), std::ios::binary) << written;
        const std::string golden = ReadBytes(RtfGolden(c.golden));
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(ParseRtf(golden), ParseRtf(written));
        // The head, as every document starts.
        EXPECT_EQ(0u, written.find("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n{\\fonttbl\\f0\\fswiss\\fcharset0"
                                   "\\fprq2 Arial;}\r\n{\\stylesheet{\\fs16\\snext0 Normal;}}\r\n"
                                   "\\margl1080\\margr1080\\margt1080\\margb1080\r\n"));
        for (const fs::path& file : {RtfGolden(c.golden), path}) {
            std::string text;
            const int status = RunUnrtf(file, text);
            if (status < 0) {
                unrtfMissing = true;
                continue;
            }
            EXPECT_EQ(0, status) << text;
            EXPECT_NE(std::string::npos, text.find("P-1")) << text;
            EXPECT_NE(std::string::npos, text.find("A, B, C")) << text;
            EXPECT_NE(std::string::npos, text.find("40 gpm")) << text;
        }
    }
    if (unrtfMissing)
        GTEST_SKIP() << "unrtf is not installed here (CI installs it): the goldens were not read by it";
}
