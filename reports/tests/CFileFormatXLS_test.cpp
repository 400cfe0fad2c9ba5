// The BIFF5 workbook: row blocks with their DBCELL and INDEX, long texts, formats and column
// widths, the page limit, and every workbook read back by an independent reader (xlrd).
#include "reports/CFileFormatXLS.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CEquipmentSchedulePage.h"
#include "reports/tests/ReportsTestKit.h"

#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace ReportsTestKit;
namespace fs = std::filesystem;

namespace {

// xlrd's reading of a workbook as lines: per sheet its name and size, per non-empty cell
// "row,col=text|alignment|font weight|borders l t r b", per column its width. "skip" without xlrd.
std::string ReadWithXlrd(const fs::path& path)
{
    if (std::system("/usr/bin/python3 -c 'import xlrd' >/dev/null 2>&1") != 0)
        return "skip";
    const std::string command = "/usr/bin/python3 -c \"import sys, xlrd\n"
                                "import os\n"
                                "b = xlrd.open_workbook(sys.argv[1], formatting_info=True, encoding_override='cp1252',"
                                " logfile=open(os.devnull, 'w'))\n"
                                "for s in b.sheets():\n"
                                "  print('sheet', s.name, s.nrows, s.ncols)\n"
                                "  for r in range(s.nrows):\n"
                                "    for c in range(s.ncols):\n"
                                "      v = s.cell_value(r, c)\n"
                                "      if v == '': continue\n"
                                "      x = b.xf_list[s.cell_xf_index(r, c)]\n"
                                "      d = x.border\n"
                                "      print('%d,%d=%s|%d|%d|%d %d %d %d' % (r, c, v, x.alignment.hor_align, b.font_list[x.font_index].weight,"
                                " d.left_line_style, d.top_line_style, d.right_line_style, d.bottom_line_style))\n"
                                "  print('widths', ' '.join(str(s.colinfo_map[c].width) for c in sorted(s.colinfo_map)))\" '" +
                                path.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pipe ? ::pclose(pipe) : -1;
    return status == 0 ? output : "xlrd failed: " + output;
}

} // namespace

// 33 rows: blocks of 32 and 1, each closed by a DBCELL that the INDEX points at; 32 rows: one.
TEST_F(ReportTest, RowsAreWrittenInBlocksOf32)
{
    struct Case {
        int rows;
        std::vector<int> blockRows;
    };
    const Case cases[] = {{1, {1}}, {32, {32}}, {33, {32, 1}}, {65, {32, 32, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CEquipmentSchedule schedule(&m_Project);
        CSchedulePage* page = AddHandPage(schedule, "Pump", {1.0, 1.0}, c.rows);
        for (int r = 0; r < c.rows; r += 2)
            page->Cell(r, 1).m_Text = "x";
        CFileFormatXLS xls("unused.xls", true);
        const std::vector<BiffRecord> records = ParseBiff(xls.BuildBook(schedule.GetPages()));
        const std::vector<BiffRecord> dbcells = OfType(records, 0x00D7);
        const std::vector<BiffRecord> rows = OfType(records, 0x0208);
        const std::vector<BiffRecord> index = OfType(records, 0x020B);
        ASSERT_EQ(c.blockRows.size(), dbcells.size());
        ASSERT_EQ(1u, index.size());
        // INDEX: rows 1 to rows + 1 (exclusive), one DWORD per block after 12 bytes.
        EXPECT_EQ(1, index[0].WordAt(4));
        EXPECT_EQ(c.rows + 1, index[0].WordAt(6));
        ASSERT_EQ(12 + 4 * c.blockRows.size(), index[0].data.size());
        std::size_t firstRowRecord = 0;
        for (std::size_t b = 0; b < dbcells.size(); ++b) {
            EXPECT_EQ(dbcells[b].position, index[0].DwordAt(12 + 4 * b));
            EXPECT_EQ(4 + 2 * static_cast<std::size_t>(c.blockRows[b]), dbcells[b].data.size());
            // The first DWORD leads back to the block's first ROW record.
            const std::size_t blockStart = dbcells[b].position - dbcells[b].DwordAt(0);
            EXPECT_EQ(rows.at(firstRowRecord).position, blockStart);
            // The first row's cells start right after the block's ROW records: the offset from
            // the second ROW record is (rows in block - 1) ROW records of 20 bytes.
            EXPECT_EQ(20 * (c.blockRows[b] - 1), dbcells[b].WordAt(4));
            firstRowRecord += static_cast<std::size_t>(c.blockRows[b]);
        }
        // Every ROW record names its sheet row (page row + 1) and columns 1 to 3 (exclusive).
        ASSERT_EQ(static_cast<std::size_t>(c.rows), rows.size());
        for (int r = 0; r < c.rows; ++r) {
            EXPECT_EQ(r + 1, rows[static_cast<std::size_t>(r)].WordAt(0));
            EXPECT_EQ(1, rows[static_cast<std::size_t>(r)].WordAt(2));
            EXPECT_EQ(3, rows[static_cast<std::size_t>(r)].WordAt(4));
        }
        // Two cells a row (4 + 6 bytes for a blank, 4 + 8 + 1 for "x"): later rows' offsets in
        // the DBCELL are the previous row's cells: 10 + 13 or 10 + 10 bytes.
        if (c.rows >= 3) {
            EXPECT_EQ(10 + 13, dbcells[0].WordAt(6)); // row 1 after row 0 (which holds "x")
            EXPECT_EQ(10 + 10, dbcells[0].WordAt(8)); // row 2 after row 1 (blanks only)
        }
    }
}

// A page read back by xlrd: the title over the page in the bold font, centred across; labels and
// their borders; a 300-character text cut to 252 and "..."; column widths (w + 1) x 256.
TEST_F(ReportTest, WorkbooksReadBackWithTheirCellsFormatsAndWidths)
{
    TempFolder temp;
    CEquipmentSchedule schedule(&m_Project);
    CSchedulePage* page = AddHandPage(schedule, "Pump", {1.0, 1.0, 0.5}, 3);
    page->SetEquipmentNames("Pump", "Pumps", "P");
    for (int c = 0; c < 3; ++c)
        page->Cell(0, c).m_bTitle = true;
    page->Cell(0, 0).m_Text = "PUMPS";
    page->Cell(1, 0).m_Text = "P-1";
    page->Cell(1, 0).m_bCentred = false;
    for (BYTE& border : page->Cell(1, 0).m_Border)
        border = CellBorder::Heavy;
    page->Cell(1, 1).m_Text = "40";
    page->Cell(1, 1).m_Border[CScheduleCell::Top] = CellBorder::Normal;
    page->Cell(2, 2).m_Text = std::string(300, 'n');
    const fs::path path = temp / "Plant - Schedule, Equipment.xls";
    {
        CFileFormatXLS xls(path.c_str(), true);
        ASSERT_TRUE(xls.WriteSchedule(schedule));
    }
    const std::string read = ReadWithXlrd(path);
    if (read == "skip")
        GTEST_SKIP() << "python3-xlrd is not installed: the workbook was not read back";
    // Sheet rows 0..3 and columns 0..3 in use (the margin column 4 holds no cell). Alignment 6 = centred
    // across, 1 left, 2 centred; border 5 thick, 1 thin. Widths: margins 2 -> 3 x 256 = 768;
    // 1.0 in x 14 = 14 -> 15 x 256 = 3840; 0.5 in x 14 = 7 -> 8 x 256 = 2048.
    const std::string expected = "sheet Pumps 4 4\n"
                                 "1,1=PUMPS|6|700|0 0 0 0\n"
                                 "2,1=P-1|1|400|5 5 5 5\n"
                                 "2,2=40|2|400|0 1 0 0\n"
                                 "3,3=" + std::string(252, 'n') + "...|2|400|0 0 0 0\n"
                                 "widths 768 3840 3840 2048 768\n";
    EXPECT_EQ(expected, read);
}

// 255 pages are written; 256 give the message and leave an existing file alone.
TEST_F(ReportTest, MoreThan255PagesAreRefused)
{
    TempFolder temp;
    for (int pages : {255, 256}) {
        SCOPED_TRACE(pages);
        CEquipmentSchedule schedule(&m_Project);
        for (int p = 0; p < pages; ++p)
            AddHandPage(schedule, ("Page " + std::to_string(p)).c_str(), {1.0}, 1)->Cell(0, 0).m_Text = "x";
        const fs::path path = temp / "book.xls";
        std::ofstream(path) << "before";
        CMessageBoxRecorder recorder;
        CFileFormatXLS xls(path.c_str(), true);
        const bool written = xls.WriteSchedule(schedule);
        EXPECT_EQ(pages == 255, written);
        if (pages == 256) {
            EXPECT_EQ(std::vector<CString>{CString("Maximum number of pages exceeded.")}, recorder.Texts());
            EXPECT_EQ("before", ReadBytes(path));
        } else {
            EXPECT_TRUE(recorder.Texts().empty());
            const std::string read = ReadWithXlrd(path);
            if (read != "skip") {
                std::size_t sheets = 0;
                for (std::size_t at = read.find("sheet "); at != std::string::npos; at = read.find("sheet ", at + 1))
                    ++sheets;
                EXPECT_EQ(255u, sheets);
            }
        }
    }
}
