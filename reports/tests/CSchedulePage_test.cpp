// Schedule pages: layout, units lines and dual rows, framing, notes, object order, and the
// schedule's pages.
#include "reports/CEquipmentSchedule.h"
#include "reports/CEquipmentSchedulePage.h"
#include "reports/CEquipmentSchedulePageProject.h"
#include "reports/CDetailedReportSection.h"
#include "reports/tests/ReportsTestKit.h"

#include "model/CNote.h"
#include "platform/core/Exceptions.h"

using namespace ReportsTestKit;

namespace {

using Side = CScheduleCell::Side;

// A page of the project with the columns and heading rows.
struct Page {
    Page(CProject& project, int columns, int headingRows)
    {
        page.m_pProject = &project;
        page.InitLayout(columns, headingRows, "TITLE");
    }
    CEquipmentSchedulePage page;
};

} // namespace

TEST(ScheduleNotes, NumbersAsRanges)
{
    struct Case {
        std::vector<int> notes;
        const char* text;
    };
    const Case cases[] = {
        {{2, 3, 4, 6}, "3-5, 7"},
        {{0}, "1"},
        {{0, 1, 2, 4}, "1-3, 5"},
        {{0, 1}, "1-2"},
        {{}, ""},
        {{5, 9}, "6, 10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.text), FormatNoteNumbers(c.notes)) << c.text;
}

TEST_F(ReportTest, LayoutFramesTheTitleRowAsOneBox)
{
    Page p(m_Project, 3, 2);
    CEquipmentSchedulePage& page = p.page;
    EXPECT_FALSE(page.NeedsLayout());
    EXPECT_EQ(2, page.GetHeadingRowCount());
    EXPECT_EQ(2, page.GetGridRowCount());
    EXPECT_EQ(CString("TITLE"), page.Cell(0, 0).m_Text);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(page.Cell(0, c).m_bTitle);
        EXPECT_EQ(CellBorder::Normal, page.Cell(0, c).m_Border[Side::Top]);
        EXPECT_EQ(CellBorder::Normal, page.Cell(0, c).m_Border[Side::Bottom]);
        EXPECT_EQ(CellBorder::Normal, page.Cell(1, c).m_Border[Side::Top]); // the cell below
    }
    // Outer sides only: the inner edges between the title's cells stay open.
    EXPECT_EQ(CellBorder::Normal, page.Cell(0, 0).m_Border[Side::Left]);
    EXPECT_EQ(CellBorder::None, page.Cell(0, 0).m_Border[Side::Right]);
    EXPECT_EQ(CellBorder::None, page.Cell(0, 1).m_Border[Side::Left]);
    EXPECT_EQ(CellBorder::Normal, page.Cell(0, 2).m_Border[Side::Right]);
    // Outside the grid is a programming error.
    EXPECT_THROW(page.Cell(2, 0), CInvalidArgException);
    EXPECT_THROW(page.Cell(0, 3), CInvalidArgException);
    // In dual units every page gets one more heading row.
    SetUnits(m_Project, Units::EnglishDual);
    Page dual(m_Project, 3, 2);
    EXPECT_EQ(3, dual.page.GetHeadingRowCount());
}

TEST_F(ReportTest, UnitsLinesAndDualColumns)
{
    struct Case {
        const char* name;
        Units units;
        int code;
        int second;
        std::vector<std::string> lines;
        bool dual;
    };
    const Case cases[] = {
        {"no quantity", Units::English, 0, NoSecondQuantity, {"(-)"}, false},
        {"second code 0", Units::English, 1101, 0, {"(GPM/-)"}, false},
        {"flow, English", Units::English, 1101, NoSecondQuantity, {"(GPM)"}, false},
        {"flow, metric", Units::Metric, 1101, NoSecondQuantity, {"(L/S)"}, false},
        {"flow, dual", Units::EnglishDual, 1101, NoSecondQuantity, {"(GPM)", "(L/S)"}, true},
        {"temperature and percent, dual", Units::EnglishDual, 400, 200, {"(°F/%)", "(°C/%)"}, true},
        {"count, dual: labels equal", Units::EnglishDual, 100, NoSecondQuantity, {"()"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUnits(m_Project, c.units);
        Page p(m_Project, 2, 2);
        CStringArray lines;
        p.page.AddUnitsLine(1, lines, c.code, c.second);
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            texts.push_back(lines[i].str());
        EXPECT_EQ(c.lines, texts);
        EXPECT_EQ(c.dual, p.page.IsDualColumn(1));
        EXPECT_EQ(c.dual ? 2 : 1, p.page.GetRowsPerObject());
    }
}

// 10 gpm = 0.6309 l/s, shown to 0.01 as 0.63.
TEST_F(ReportTest, DualRowsPutTheSecondaryValueInTheSecondRow)
{
    SetUnits(m_Project, Units::EnglishDual);
    CEquipmentSchedule schedule(&m_Project);
    CRowEquipment a(&m_Project, "A-1", 10.0);
    schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), &a);
    schedule.FillPages();
    ASSERT_EQ(1u, schedule.GetPages().size());
    const CSchedulePage& page = *schedule.GetPages()[0];
    // Title, three heading rows and the dual units row; then the object's two rows.
    ASSERT_EQ(4, page.GetHeadingRowCount());
    EXPECT_EQ(2, page.GetDataRowCount());
    EXPECT_EQ((std::vector<std::string>{"", "FLOW", "", ""}), RowTexts(page, 1));
    EXPECT_EQ((std::vector<std::string>{"", "(GPM)", "COUNT", ""}), RowTexts(page, 2));
    EXPECT_EQ((std::vector<std::string>{"ID", "(L/S)", "()", "NOTES"}), RowTexts(page, 3));
    EXPECT_EQ((std::vector<std::string>{"A-1", "10", "3", ""}), RowTexts(page, 4));
    EXPECT_EQ((std::vector<std::string>{"", "0.63", "", ""}), RowTexts(page, 5));
    // The count is single: its value is one block framed over both rows.
    EXPECT_EQ(CellBorder::Normal, page.Cell(4, 2).m_Border[Side::Top]);
    EXPECT_EQ(CellBorder::None, page.Cell(4, 2).m_Border[Side::Bottom]);
    EXPECT_EQ(CellBorder::None, page.Cell(5, 2).m_Border[Side::Top]);
    EXPECT_EQ(CellBorder::Heavy, page.Cell(5, 2).m_Border[Side::Bottom]); // the page's outer frame
}

TEST_F(ReportTest, ObjectsAreListedOnceInTagOrder)
{
    CRowEquipment v10(&m_Project, "V-10");
    CRowEquipment v2(&m_Project, "V-2");
    CRowEquipment v9(&m_Project, "v-9");
    CEquipmentSchedulePage page;
    page.m_pProject = &m_Project;
    page.AddEquipment(&v10, false);
    page.AddEquipment(&v2, false);
    page.AddEquipment(&v9, false);
    page.AddEquipment(&v2, false);
    page.AddEquipment(nullptr, false);
    EXPECT_EQ((std::vector<CEquipment*>{&v2, &v9, &v10}), page.GetEquipment());
    EXPECT_EQ(nullptr, page.GetSingleEquipment());
    // Appended objects keep their order and may come twice.
    CEquipmentSchedulePage appended;
    appended.AddEquipment(&v10, true);
    appended.AddEquipment(&v2, true);
    appended.AddEquipment(&v10, true);
    EXPECT_EQ((std::vector<CEquipment*>{&v10, &v2, &v10}), appended.GetEquipment());
    CEquipmentSchedulePage single;
    single.AddEquipment(&v9, false);
    EXPECT_EQ(&v9, single.GetSingleEquipment());
}

TEST_F(ReportTest, PagesFoundByClassAndPagesNobodyLaidOutRemoved)
{
    CEquipmentSchedule schedule(&m_Project);
    CRowEquipment a(&m_Project, "A-1");
    CSchedulePage* project = schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePageProject), nullptr);
    ASSERT_TRUE(project);
    EXPECT_EQ(&m_Project, project->m_pProject);
    // The base class finds the derived page; the same class twice gives the same page.
    EXPECT_EQ(project, schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), &a));
    EXPECT_EQ(project, schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePageProject), nullptr));
    EXPECT_EQ(1u, schedule.GetPages().size());
    // A class that is no page gives none (the object it made is dropped).
    EXPECT_EQ(nullptr, schedule.AddToPage(RUNTIME_CLASS(CDetailedReportSection), nullptr));
    EXPECT_EQ(1u, schedule.GetPages().size());

    CEquipmentSchedule empty(&m_Project);
    CSchedulePage* base = empty.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), nullptr);
    ASSERT_TRUE(base);
    empty.FillPages(); // no object and no project rows: nothing lays it out
    EXPECT_TRUE(empty.GetPages().empty());
}

TEST_F(ReportTest, NotesAreNumberedOncePerPageAndWrittenBelowTheData)
{
    CEquipmentSchedule schedule(&m_Project);
    std::vector<std::unique_ptr<CRowEquipment>> objects;
    for (const char* tag : {"A-1", "A-2", "A-3"}) {
        objects.push_back(std::make_unique<CRowEquipment>(&m_Project, tag));
        objects.back()->m_NoteArray.Add(new CNote("SAME NOTE", CoordinationKind::EquipmentSchedule));
        schedule.AddToPage(RUNTIME_CLASS(CEquipmentSchedulePage), objects.back().get());
    }
    objects[0]->m_Status = EquipmentStatus::Existing;
    objects[1]->m_NoteArray.Add(new CNote("LINE ONE\r\nLINE TWO\nLINE THREE\n", CoordinationKind::EquipmentSchedule));
    objects[2]->m_NoteArray.Add(new CNote("NOT ON SCHEDULES", CoordinationKind::DetailedReport));
    schedule.FillPages();
    const CSchedulePage& page = *schedule.GetPages()[0];
    // Notes in order of first use: the shared note, the status note of A-1, the three-line note.
    EXPECT_EQ((std::vector<CString>{"SAME NOTE", "EXISTING EQUIPMENT", "LINE ONE\r\nLINE TWO\nLINE THREE\n"}),
              page.GetNotes());
    // A note reserves 1 + its line feeds rows: 1, 1 and 4.
    EXPECT_EQ(1 + 1 + 4, page.GetNoteLineCount());
    const int first = page.GetHeadingRowCount();
    EXPECT_EQ(CString("1-2"), page.Cell(first, 3).m_Text);
    EXPECT_EQ(CString("1, 3"), page.Cell(first + 1, 3).m_Text);
    EXPECT_EQ(CString("1"), page.Cell(first + 2, 3).m_Text);
    // One empty row, then a row per note line; a text ending in a line feed writes no empty
    // line (its reserved row stays empty).
    const int notes = first + 3 + 1;
    EXPECT_EQ(notes + 6, page.GetGridRowCount());
    EXPECT_TRUE(page.Cell(notes + 5, 0).m_Text.IsEmpty());
    const char* lines[] = {"1. SAME NOTE", "2. EXISTING EQUIPMENT", "3. LINE ONE", "LINE TWO", "LINE THREE"};
    for (int i = 0; i < 5; ++i) {
        const CScheduleCell& cell = page.Cell(notes + i, 0);
        EXPECT_EQ(CString(lines[i]), cell.m_Text);
        EXPECT_TRUE(cell.m_bNoteLine);
        EXPECT_FALSE(cell.m_bCentred);
        EXPECT_EQ(CellBorder::None, cell.m_Border[Side::Left]); // notes stay outside the frame
    }
    EXPECT_TRUE(page.Cell(notes - 1, 0).m_Text.IsEmpty());
    // The heavy frame closes around the title, headings and data.
    EXPECT_EQ(CellBorder::Heavy, page.Cell(0, 0).m_Border[Side::Top]);
    EXPECT_EQ(CellBorder::Heavy, page.Cell(first + 2, 0).m_Border[Side::Bottom]);
    EXPECT_EQ(CellBorder::Heavy, page.Cell(first + 1, 3).m_Border[Side::Right]);
}

TEST_F(ReportTest, StatusNotesAndAsme)
{
    Page p(m_Project, 1, 1);
    std::vector<int> notes;
    p.page.AddStatusNote(notes, EquipmentStatus::New);
    p.page.AddAsmeNote(notes, false);
    EXPECT_TRUE(notes.empty());
    p.page.AddStatusNote(notes, 2);
    p.page.AddAsmeNote(notes, true);
    p.page.AddStatusNote(notes, 0);
    EXPECT_EQ((std::vector<CString>{"FUTURE EQUIPMENT", "ASME CERTIFIED", "EXISTING EQUIPMENT"}), p.page.GetNotes());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), notes);
}

TEST_F(ReportTest, ValueBuffers)
{
    SetUnits(m_Project, Units::EnglishDual);
    Page p(m_Project, 2, 2);
    CEquipmentSchedulePage& page = p.page;
    CStringArray lines;
    page.AddUnitsLine(0, lines, 2100); // rpm in both systems: single
    page.AddUnitsLine(1, lines, 1305); // hp and kW: dual
    ASSERT_FALSE(page.IsDualColumn(0));
    ASSERT_TRUE(page.IsDualColumn(1));
    // Runs of equal values: 5, 5 and 7.5 hp; in kW the nominal sizes 3.7 and 5.5.
    page.FormatPowerRuns(1, {5.0, 5.0, 7.5});
    EXPECT_EQ(CString("2 @ 5, 7.5"), page.GetPrimaryValue());
    EXPECT_EQ(CString("2 @ 3.7, 5.5"), page.GetSecondaryValue());
    page.FormatSpeedRuns(0, {1750.0, 3500.0, 3500.0});
    EXPECT_EQ(CString("1750, 2 @ 3500"), page.GetPrimaryValue());
    EXPECT_TRUE(page.GetSecondaryValue().IsEmpty());
    // A separator appends; none replaces. A zero is left out of the non-zero form.
    page.FormatQuantity(0, '\0', 100, 4.0, false);
    page.FormatText(0, ' ', "ea.");
    EXPECT_EQ(CString("4 ea."), page.GetPrimaryValue());
    page.FormatQuantityNonZero(0, '/', 100, 0.0, false);
    EXPECT_EQ(CString("4 EA./"), page.GetPrimaryValue()); // the number's form upper-cases the buffer
    page.FormatUnsigned(0, '\0', 12);
    EXPECT_EQ(CString("12"), page.GetPrimaryValue());
    page.FormatUnsignedNonZero(0, '-', 0);
    EXPECT_EQ(CString("12-"), page.GetPrimaryValue());
    // With its unit, upper-cased: 20 ft is 6.096 m, shown to 0.01 m as 6.1.
    page.FormatQuantityWithUnit(1, '\0', 804, 20.0, false);
    EXPECT_EQ(CString("20 FT"), page.GetPrimaryValue());
    EXPECT_EQ(CString("6.1 M"), page.GetSecondaryValue());
    EXPECT_FALSE(page.NeedsLayout());
    EXPECT_TRUE(page.GetPrimaryValue().IsEmpty()); // NeedsLayout empties both buffers
}

TEST_F(ReportTest, GroupHeadingsAndColumnHeadingsBelowThem)
{
    Page p(m_Project, 3, 4);
    CEquipmentSchedulePage& page = p.page;
    page.SetGroupHeading(1, 1, 2, "GROUP", "SECOND");
    EXPECT_EQ(CString("SECOND"), page.Cell(2, 1).m_Text);
    CStringArray lines;
    lines.Add("A");
    lines.Add("B");
    page.SetColumnHeading(1, lines, 0.75);
    EXPECT_EQ(0, lines.GetSize());
    EXPECT_EQ(CString("GROUP"), page.Cell(1, 1).m_Text);
    EXPECT_TRUE(page.Cell(2, 2).m_bGroupHeading);
    EXPECT_FALSE(page.Cell(1, 2).m_bCentred);
    // With four heading rows the two lines sit in rows 2 and 3, overwriting the group's second
    // line in this column; the box under the group spans row 3 only.
    EXPECT_EQ(CString("A"), page.Cell(2, 1).m_Text);
    EXPECT_EQ(CString("B"), page.Cell(3, 1).m_Text);
    EXPECT_EQ(CellBorder::Normal, page.Cell(3, 1).m_Border[Side::Top]);
    EXPECT_DOUBLE_EQ(0.75, page.GetColumnWidth(1));
    page.SetColumnHeading(0, lines, 1.0);
    page.SetColumnHeading(2, lines, 0.5);
    EXPECT_DOUBLE_EQ(2.25, page.GetTotalWidth());
}

TEST_F(ReportTest, SortedPagesKeepTheFixedOnesFirst)
{
    CEquipmentSchedule schedule(&m_Project);
    const char* names[] = {"Fixed", "Valve 10", "Pump", "Valve 2", "pump"};
    const double widths[] = {9.0, 1.0, 3.0, 2.0, 3.0};
    for (int i = 0; i < 5; ++i) {
        auto* page = new CEquipmentSchedulePage;
        page->SetEquipmentNames(names[i], names[i], names[i]);
        page->InitLayout(1, 1, nullptr);
        CStringArray lines;
        page->SetColumnHeading(0, lines, widths[i]);
        schedule.AddPage(page, nullptr);
    }
    schedule.m_FixedPageCount = 1;
    const auto namesOf = [](const std::vector<CSchedulePage*>& pages) {
        std::vector<std::string> out;
        for (const CSchedulePage* page : pages)
            out.push_back(page->GetName(0).str());
        return out;
    };
    std::vector<CSchedulePage*> sorted;
    schedule.GetSortedPagesByName(sorted, 0);
    EXPECT_EQ((std::vector<std::string>{"Fixed", "Pump", "pump", "Valve 2", "Valve 10"}), namesOf(sorted));
    schedule.GetSortedPagesByWidth(sorted);
    EXPECT_EQ((std::vector<std::string>{"Fixed", "Valve 10", "Valve 2", "Pump", "pump"}), namesOf(sorted));
    EXPECT_EQ(CString(), sorted[0]->GetName(3));
}
