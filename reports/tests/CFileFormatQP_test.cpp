// The ".wb1" workbook read back by the test's own record reader: attributes, cells and margins,
// column widths, and the page limit.
#include "reports/CFileFormatQP.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/tests/ReportsTestKit.h"

#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <map>

using namespace ReportsTestKit;
namespace fs = std::filesystem;

TEST_F(ReportTest, QuattroWorkbookHoldsCellsAttributesAndWidths)
{
    TempFolder temp;
    CEquipmentSchedule schedule(&m_Project);
    CSchedulePage* page = AddHandPage(schedule, "Pump", {1.0, 0.5}, 2);
    page->SetEquipmentNames("Pump", "Pumps", "PMP");
    page->Cell(0, 0).m_bTitle = page->Cell(0, 1).m_bTitle = true;
    page->Cell(0, 0).m_Text = "PUMPS";
    page->Cell(1, 0).m_Text = "P-1";
    page->Cell(1, 0).m_bCentred = false;
    page->Cell(1, 0).m_Border[CScheduleCell::Left] = CellBorder::Heavy;
    page->Cell(1, 0).m_Border[CScheduleCell::Top] = CellBorder::Normal;
    page->Cell(1, 1).m_bWrap = true; // the default attribute: centred, wrapping, body font
    const fs::path path = temp / "book.wb1";
    {
        CFileFormatQP qp(path.c_str(), true);
        ASSERT_TRUE(qp.WriteSchedule(schedule));
    }
    const std::string bytes = ReadBytes(path);
    const std::vector<BiffRecord> records = ParseBiff(std::vector<BYTE>(bytes.begin(), bytes.end()));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(0, records.front().type);
    EXPECT_EQ(1, records.back().type);

    // Attributes in first-use order, column by column: the default, the title (6 | 0x08, font
    // 2), then column 0's row 1 (left 1 | 0x08; borders thick left 3 and thin top 1 << 2 = 0x07);
    // the wrapped centred cell is the default and is not listed again.
    const std::vector<BiffRecord> attributes = OfType(records, 206);
    ASSERT_EQ(3u, attributes.size());
    struct Attr {
        BYTE alignment;
        BYTE font;
        BYTE borders;
    };
    const Attr expected[] = {{2 | 0x08 | 0x80, 1, 0}, {6 | 0x08, 2, 0}, {1 | 0x08, 1, 0x07}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].alignment, attributes[i].data.at(1));
        EXPECT_EQ(expected[i].font, attributes[i].data.at(4));
        EXPECT_EQ(expected[i].borders, attributes[i].data.at(5));
    }

    // Cells by (column, row): attribute number x 8, and the label's text.
    std::map<std::pair<int, int>, std::pair<int, std::string>> cells;
    for (const BiffRecord& r : records) {
        if (r.type != 12 && r.type != 15)
            continue;
        const std::string text = r.type == 15 ? std::string(r.data.begin() + 7, r.data.end() - 1) : "<blank>";
        EXPECT_TRUE(cells.emplace(std::pair{r.data[0], r.WordAt(2)}, std::pair{r.WordAt(4) / 8, text}).second);
    }
    // 4 sheet columns x 4 sheet rows (the 2 x 2 page and its margins).
    EXPECT_EQ(16u, cells.size());
    const auto at = [&](int column, int row) { return cells.at({column, row}); };
    EXPECT_EQ((std::pair<int, std::string>{2, "PUMPS"}), at(1, 1));
    EXPECT_EQ((std::pair<int, std::string>{2, "<blank>"}), at(2, 1)); // title cell without text
    EXPECT_EQ((std::pair<int, std::string>{3, "P-1"}), at(1, 2));
    EXPECT_EQ((std::pair<int, std::string>{1, "<blank>"}), at(2, 2));
    for (int c : {1, 2})
        EXPECT_EQ((std::pair<int, std::string>{1, " "}), at(c, 3)); // the bottom margin row
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ((std::pair<int, std::string>{1, "<blank>"}), at(0, r));
        EXPECT_EQ((std::pair<int, std::string>{1, "<blank>"}), at(3, r));
    }

    // Widths: margins 360 | 0x8000 = 0x8168; 1.0 in = 1440 twips | 0x8000 = 0x85A0; 0.5 in = 720
    // | 0x8000 = 0x82D0.
    std::vector<int> widths;
    for (const BiffRecord& r : OfType(records, 216))
        widths.push_back(r.WordAt(2));
    EXPECT_EQ((std::vector<int>{0x8168, 0x85A0, 0x82D0, 0x8168}), widths);
    const std::vector<BiffRecord> names = OfType(records, 204);
    ASSERT_EQ(1u, names.size());
    EXPECT_EQ(std::string("PMP", 4), std::string(names[0].data.begin(), names[0].data.end()));
}

TEST_F(ReportTest, QuattroWorkbookRefusesMoreThan255Pages)
{
    TempFolder temp;
    for (int pages : {255, 256}) {
        SCOPED_TRACE(pages);
        CEquipmentSchedule schedule(&m_Project);
        for (int p = 0; p < pages; ++p)
            AddHandPage(schedule, ("Page " + std::to_string(p)).c_str(), {1.0}, 1);
        const fs::path path = temp / ("book" + std::to_string(pages) + ".wb1");
        CMessageBoxRecorder recorder;
        CFileFormatQP qp(path.c_str(), true);
        EXPECT_EQ(pages == 255, qp.WriteSchedule(schedule));
        EXPECT_EQ(pages == 255, fs::exists(path));
        if (pages == 256)
            EXPECT_EQ(std::vector<CString>{CString("Maximum number of pages exceeded.")}, recorder.Texts());
        else
            EXPECT_EQ(255u, OfType(ParseBiff([&] {
                                       const std::string b = ReadBytes(path);
                                       return std::vector<BYTE>(b.begin(), b.end());
                                   }()),
                                   202)
                                .size());
    }
}
