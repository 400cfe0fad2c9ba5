// Report sections and data sets: texts, quantities in one or both unit systems, completion,
// notes, head-loss rows, object order and section order; the load tables.
#include "reports/CDetailedReport.h"
#include "reports/CDetailedReportSection.h"
#include "reports/tests/ReportsTestKit.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CNote.h"

#include <cstdlib>

using namespace ReportsTestKit;

namespace {

// A detailed-report section of the project.
struct Section {
    explicit Section(CProject& project) { section.m_pProject = &project; }
    CDetailedReportSection section;
};

} // namespace

TEST_F(ReportTest, DataSetTextsAndFlags)
{
    Section s(m_Project);
    CReportDataSet* set = s.section.AddDataSet("Line");
    set->AddText(0, "");
    set->AddText(0, "A", true);
    set->AddYesNo(1, true);
    set->AddUnsigned(1, 42);
    EXPECT_EQ("Line | (Blank), *A | Yes, 42 |  | ", DataSetText(set));
    set = s.section.AddDataSet("Status");
    set->AddEquipmentStatus(EquipmentStatus::Future);
    set->AddVoltPhase(CVoltPhase(460, 3));
    set->AddVoltPhase(CVoltPhase());
    EXPECT_EQ("Status | *Future Equipment, 460v/3ph, n/a |  |  | ", DataSetText(set));
    set = s.section.AddDataSet("By");
    set->AddPowerBy(3);
    set->AddStarterBy(0);
    set->AddVsdBy(3);
    set->AddDisconnectBy(9);
    EXPECT_EQ("By | *ATC, *None, *Integral by Mechanical, *(Blank) |  |  | ", DataSetText(set));
    EXPECT_THROW(set->AddText(2, "x"), CInvalidArgException);
}

// 70 °F is (70 - 32) / 1.8 = 21.1 °C; a count reads the same in both systems.
TEST_F(ReportTest, SecondaryUnitsAndCompletion)
{
    for (Units units : {Units::English, Units::EnglishDual}) {
        SCOPED_TRACE(static_cast<int>(units));
        SetUnits(m_Project, units);
        Section s(m_Project);
        CReportDataSet* set = s.section.AddDataSet("Values");
        set->AddQuantity(0, 400, 70.0);
        set->AddQuantity(1, 100, 3.0);
        set->AddTextDual(1, "6 in", "152 mm");
        set->AddTextDual(0, "", "never");
        s.section.AddEquipmentBreak();
        CDetailedReport report(&m_Project);
        s.section.Fill(&report); // lists no object: the project writes nothing into this class
        if (units == Units::English) {
            EXPECT_EQ("Values | 70°F, (Blank) | 3, 6 in |  | ", DataSetText(set));
        } else {
            EXPECT_EQ("Values | 70°F, (Blank) | 3, 6 in | 21.1°C | 3, 152 mm", DataSetText(set));
        }
        // A secondary text equal to its primary is dropped.
        CReportDataSet* count = s.section.AddDataSet("Count");
        count->AddQuantity(0, 100, 3.0);
        count->AddQuantity(1, 400, 70.0);
        count->Complete();
        EXPECT_TRUE(count->IsColumnEmpty(1, 0));
        EXPECT_EQ(units == Units::EnglishDual, !count->IsColumnEmpty(1, 1));
    }
}

TEST_F(ReportTest, NotesOfASection)
{
    Section none(m_Project);
    CNoteArray notes;
    notes.Add(new CNote("schedule only", CoordinationKind::EquipmentSchedule));
    none.section.AddNotes(notes);
    EXPECT_EQ((std::vector<std::string>{"<break>"}), SectionTexts(none.section));

    notes.Add(new CNote("first", CoordinationKind::DetailedReport));
    notes.Add(new CNote("second", CoordinationKind::DetailedReport | CoordinationKind::EquipmentSchedule));
    Section two(m_Project);
    two.section.AddNotes(notes);
    EXPECT_EQ((std::vector<std::string>{" |  |  |  | ", "Notes |  |  |  | ", "1. first |  |  |  | ",
                                        "2. second |  |  |  | ", "<break>"}),
              SectionTexts(two.section));
    for (INT_PTR i = 0; i < notes.GetSize(); ++i)
        delete notes[i];
}

TEST_F(ReportTest, HeadLossRowsLeaveASeasonWithoutValueEmpty)
{
    CRowEquipment pipe(&m_Project, "P-1");
    CDoubleSeasonsStringInfoArray rows;
    rows.Add(new CDoubleSeasonsStringInfo(&pipe, "Elbows", 0, 3.5, 0.0));
    rows.Add(new CDoubleSeasonsStringInfo(&pipe, "", 1, 2.0, 0.0));
    Section s(m_Project);
    s.section.AddHeadLossRows(rows, 1702);
    EXPECT_EQ((std::vector<std::string>{"P-1 (Elbows) | 3.5 ft |  |  | ", "P-1 |  | 2 ft |  | "}),
              SectionTexts(s.section));
}

TEST_F(ReportTest, ObjectsInTagOrderAndSectionsInTitleOrder)
{
    CRowEquipment p10(&m_Project, "P-10", 1.0);
    CRowEquipment p9(&m_Project, "P-9", 2.0);
    CDetailedReport report(&m_Project);
    CReportSection* section = report.AddToSection(RUNTIME_CLASS(CDetailedReportSection), &p10);
    ASSERT_TRUE(section);
    EXPECT_EQ(section, report.AddToSection(RUNTIME_CLASS(CDetailedReportSection), &p9));
    report.AddToSection(RUNTIME_CLASS(CDetailedReportSection), &p10);
    EXPECT_EQ((std::vector<CEquipment*>{&p9, &p10}), section->GetEquipment());

    // Sections made by the owner: titled "b" and "A", and one without data sets.
    auto* b = new CReportSection;
    auto* a = new CReportSection;
    auto* untitled = new CReportSection;
    report.AddSection(b, nullptr);
    report.AddSection(a, nullptr);
    report.AddSection(untitled, nullptr);
    b->AddDataSet("b");
    a->AddDataSet("A");
    report.FillSections();
    EXPECT_EQ(1, p9.m_FillCount);
    // The equipment section's title is its type heading, "???" for this class.
    std::vector<CReportSection*> sorted;
    report.GetSortedSections(sorted);
    EXPECT_EQ((std::vector<CReportSection*>{untitled, section, a, b}), sorted);
    EXPECT_EQ(CString("???"), section->GetTitle());
    const std::vector<std::string> texts = SectionTexts(*section);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ("??? | Heating Season | Cooling Season |  | ", texts[0]);
    EXPECT_EQ("P-9 |  |  |  | ", texts[1]);
    EXPECT_EQ(DataSetStyle::ColumnHeadings, section->GetDataSets()[0]->GetStyle());
    EXPECT_EQ(DataSetStyle::Tag, section->GetDataSets()[1]->GetStyle());
    EXPECT_EQ("Flow | 2 gpm | 4 gpm |  | ", texts[2]);
    EXPECT_EQ("<break>", texts[3]);
    report.m_FixedSectionCount = 1;
    report.GetSortedSections(sorted);
    EXPECT_EQ((std::vector<CReportSection*>{section, untitled, a, b}), sorted);
}

// Shares of 300, 200 and 500 Btu/h in a sensible total of 1000: 30 %, 20 % and 50 %.
TEST_F(ReportTest, LoadTablesAndTheirShares)
{
    Section s(m_Project);
    CReportSection& section = s.section;
    section.m_Indent = 1;
    CoolingLoadRecord cooling;
    cooling.m_Wall = 300.0;
    cooling.m_Window = 200.0;
    cooling.m_Lights = 500.0;
    cooling.m_TotalSensible = 1000.0;
    cooling.m_LatentInfiltration = 200.0;
    cooling.m_TotalLatent = 200.0;
    cooling.m_Total = 1200.0;
    section.AddCoolingLoadSummary(cooling);
    EXPECT_EQ(1, section.m_Indent);
    const std::vector<std::string> texts = SectionTexts(section);
    // Blank, heading, sensible title, 12 rows, its total, latent title, 3 rows, its total, total.
    ASSERT_EQ(22u, texts.size());
    EXPECT_EQ("Cooling load summary | Load | % of total load |  | ", texts[1]);
    EXPECT_EQ("Sensible cooling load summary |  |  |  | ", texts[2]);
    EXPECT_EQ("Wall | 300 Btu/h | 30% |  | ", texts[3]);
    EXPECT_EQ("Door |  |  |  | ", texts[5]); // a zero part shows its title alone
    EXPECT_EQ("Lights | 500 Btu/h | 50% |  | ", texts[9]);
    EXPECT_EQ("Total sensible load | 1000 Btu/h |  |  | ", texts[15]);
    EXPECT_EQ("Infiltration | 200 Btu/h | 100% |  | ", texts[17]);
    EXPECT_EQ("Total load | 1200 Btu/h |  |  | ", texts[21]);
    // The sensible shares add to 100 %, at one level deeper than their heading.
    double sum = 0.0;
    for (int i = 3; i <= 14; ++i) {
        const CReportDataSet* row = section.GetDataSets()[static_cast<std::size_t>(i)];
        EXPECT_EQ(3, row->GetIndent());
        if (!row->IsColumnEmpty(0, 1))
            sum += std::atof(row->GetColumnText(0, 1));
    }
    EXPECT_DOUBLE_EQ(100.0, sum);
    EXPECT_EQ(2, section.GetDataSets()[2]->GetIndent());
    EXPECT_EQ(1, section.GetDataSets()[21]->GetIndent());

    // A total of 0 with a part gives a 0 % share; an area of 0 leaves area and unit load empty.
    Section h(m_Project);
    HeatingLoadRecord heating;
    heating.m_Wall = 100.0;
    h.section.AddHeatingLoadDetail(heating, false);
    h.section.AddLoadRow("Odd", 100.0, 0.0);
    // 2000 Btu/h over 100 ft² is 20 Btu/h/ft².
    h.section.AddUnitLoad(2000.0, 100.0);
    EXPECT_EQ((std::vector<std::string>{"Heating |  |  |  | ", "Total area |  |  |  | ", "Unit load |  |  |  | ",
                                        "Total load | 0 Btu/h |  |  | ", "Odd | 100 Btu/h | 0% |  | ",
                                        "Unit load | 20 Btu/h/ft² |  |  | "}),
              SectionTexts(h.section));
}
