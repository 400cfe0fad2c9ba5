// Helpers of the output tests: a project in a chosen unit system, equipment that writes a known
// row or data set, and the texts of a page's cells and a section's data sets.
#pragma once

#include "model/CEquipment.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/project/tests/ProjectTestKit.h"
#include "reports/CReport.h"
#include "reports/CReportSection.h"
#include "reports/CSchedule.h"
#include "reports/CSchedulePage.h"
#include "reports/EquipmentOutputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ReportsTestKit {

enum class Units { English, Metric, EnglishDual, MetricDual };

// The project's unit system: English or metric (l/s airflow off), with or without dual units.
inline void SetUnits(CProject& project, Units units)
{
    project.m_OptionFlags &= ~(ProjectOption::Metric | ProjectOption::BothUnits | ProjectOption::MetricSI);
    if (units == Units::Metric || units == Units::MetricDual)
        project.m_OptionFlags |= ProjectOption::Metric;
    if (units == Units::EnglishDual || units == Units::MetricDual)
        project.m_OptionFlags |= ProjectOption::BothUnits;
    project.ApplyUnitSettings();
    project.m_UnitSystem.LoadCurrencySettings("C");
}

// Equipment with its own tag that writes, on an equipment schedule page laid out by the first of
// them, its tag and its flow (gpm, column 1, a flow column) and a count (column 2), and on a
// detailed report section its tag line and a flow line.
class CRowEquipment : public CEquipment {
public:
    CRowEquipment(CProject* project, const char* tag, double flow = 0.0) : CEquipment(project), m_FlowValue(flow)
    {
        SetUserTag(tag);
        m_Coordination = 0xFF;
    }
    void FillReportSection(CObject* output, CObject* section) override;
    double m_FlowValue; // gpm
    int m_FillCount = 0;
};

inline void CRowEquipment::FillReportSection(CObject*, CObject* section)
{
    ++m_FillCount;
    if (AddNotesToEntryPage(section, *this))
        return;
    CString tag;
    GetTag(tag);
    if (auto* page = DYNAMIC_DOWNCAST(CSchedulePage, section)) {
        if (page->NeedsLayout()) {
            page->SetEquipmentNames("Row", "Rows", "Row");
            page->InitLayout(4, 3, "ROWS");
            CStringArray lines;
            lines.Add("ID");
            page->SetColumnHeading(0, lines, 1.0);
            lines.Add("FLOW");
            page->AddUnitsLine(1, lines, 1101);
            page->SetColumnHeading(1, lines, 0.75);
            lines.Add("COUNT");
            page->AddUnitsLine(2, lines, 100);
            page->SetColumnHeading(2, lines, 0.5);
            lines.Add("NOTES");
            page->SetColumnHeading(3, lines, 0.5);
        }
        const int rows = page->GetRowsPerObject();
        const int r = page->GetNextDataRow();
        page->AddRows(rows);
        std::vector<int> notes;
        page->AddObjectNotes(notes, m_NoteArray);
        page->AddStatusNote(notes, m_Status);
        page->SetCellString(r, rows, 0, tag);
        page->FormatQuantity(1, '\0', 1101, m_FlowValue, false);
        page->PutFormattedValue(r, rows, 1);
        page->FormatQuantity(2, '\0', 100, 3.0, false);
        page->PutFormattedValue(r, rows, 2);
        page->SetCellString(r, rows, 3, FormatNoteNumbers(notes));
    } else if (auto* report = DYNAMIC_DOWNCAST(CReportSection, section)) {
        if (report->IsEmpty())
            report->AddTypeHeading(this);
        report->AddDataSet(tag)->SetStyle(DataSetStyle::Tag);
        const double flows[2] = {m_FlowValue, 2.0 * m_FlowValue};
        report->AddDataSet("Flow")->AddQuantityPair(1101, flows);
        report->AddNotes(m_NoteArray);
    }
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts of a grid row of a page.
inline std::vector<std::string> RowTexts(const CSchedulePage& page, int row)
{
    std::vector<std::string> texts;
    for (int c = 0; c < page.GetColumnCount(); ++c)
        texts.push_back(page.Cell(row, c).m_Text.str());
    return texts;
}

// The texts of a page's data rows (from the first row after the headings).
inline std::vector<std::vector<std::string>> DataRows(const CSchedulePage& page)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < page.GetDataRowCount(); ++r)
        rows.push_back(RowTexts(page, page.GetHeadingRowCount() + r));
    return rows;
}

// A data set as "title | column 0 | column 1 | secondary 0 | secondary 1" (flagged entries with
// their "*"); "<break>" for a null entry.
inline std::string DataSetText(const CReportDataSet* set)
{
    if (!set)
        return "<break>";
    std::string text = set->GetTitle().str();
    for (int secondary = 0; secondary < 2; ++secondary) {
        for (int column = 0; column < 2; ++column)
            text += " | " + set->GetColumnText(secondary, column).str();
    }
    return text;
}

inline std::vector<std::string> SectionTexts(const CReportSection& section)
{
    std::vector<std::string> texts;
    for (const CReportDataSet* set : section.GetDataSets())
        texts.push_back(DataSetText(set));
    return texts;
}

// A page of hand-set cells: no title, no borders, the given column widths.
inline CSchedulePage* AddHandPage(CSchedule& schedule, const char* name, const std::vector<double>& widths, int rows)
{
    auto* page = new CSchedulePage;
    schedule.AddPage(page, nullptr);
    page->SetEquipmentNames(name, name, name);
    page->InitLayout(static_cast<int>(widths.size()), 1, nullptr);
    page->AddGridRows(rows - 1);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        CStringArray none;
        page->SetColumnHeading(c, none, widths[static_cast<std::size_t>(c)]);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(widths.size()); ++c)
            page->Cell(r, c) = CScheduleCell();
    return page;
}

// A record of a binary workbook (a WORD type, a WORD length, the data), as both workbook
// formats frame them.
struct BiffRecord {
    std::size_t position;
    WORD type;
    std::vector<BYTE> data;
    WORD WordAt(std::size_t offset) const { return static_cast<WORD>(data.at(offset) | (data.at(offset + 1) << 8)); }
    DWORD DwordAt(std::size_t offset) const { return WordAt(offset) | (static_cast<DWORD>(WordAt(offset + 2)) << 16); }
};

// The records of a stream; fails the test when the last one runs past the end.
inline std::vector<BiffRecord> ParseBiff(const std::vector<BYTE>& bytes)
{
    std::vector<BiffRecord> records;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const WORD type = static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
        const std::size_t length = static_cast<std::size_t>(bytes[at + 2] | (bytes[at + 3] << 8));
        EXPECT_LE(at + 4 + length, bytes.size());
        records.push_back({at, type, std::vector<BYTE>(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                                       bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 4 + length)))});
        at += 4 + length;
    }
    EXPECT_EQ(bytes.size(), at);
    return records;
}

inline std::vector<BiffRecord> OfType(const std::vector<BiffRecord>& records, WORD type)
{
    std::vector<BiffRecord> out;
    for (const BiffRecord& r : records)
        if (r.type == type)
            out.push_back(r);
    return out;
}

// The project every output test builds on: English units unless a test changes them.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { SetUnits(m_Project, Units::English); }
    CProject m_Project{ProjectTestKit::TestDocument()};
};

} // namespace ReportsTestKit

namespace ReportsTestKit {

// The report of the writer goldens: a section with a heading line, a tag line, season values,
// a value in the cooling column only at indent 2, texts to escape, a column of three lines and
// an equipment break; and a second section with a flagged note.
inline void BuildSampleReport(CReport& report, CProject& project)
{
    auto* section = new CReportSection;
    report.AddSection(section, nullptr);
    section->AddSeasonHeadings("Pump");
    section->AddBlankLine();
    section->AddDataSet("P-1")->SetStyle(DataSetStyle::Tag);
    section->AddBlankLine();
    const double flows[2] = {40.0, 35.0};
    section->AddDataSet("Flow")->AddQuantityPair(1101, flows);
    section->m_Indent = 2;
    section->AddDataSet("Cooling only")->AddQuantity(1, 1702, 5.0);
    section->m_Indent = 0;
    CReportDataSet* text = section->AddDataSet("Text");
    text->AddText(0, "a\\b {x}");
    text->AddText(0, "caf\xC3\xA9\ttab", true);
    CReportDataSet* lines = section->AddDataSet("Lines");
    for (const char* line : {"A", "B", "C"})
        lines->AddText(0, line);
    section->AddEquipmentBreak();
    auto* notes = new CReportSection;
    report.AddSection(notes, nullptr);
    notes->AddDataSet("Zone notes")->AddText(1, "Check", true);
    notes->AddEquipmentBreak();
    (void)project;
    for (CReportSection* s : report.GetSections()) {
        for (CReportDataSet* set : s->GetDataSets()) {
            if (set)
                set->Complete();
        }
    }
}

} // namespace ReportsTestKit
