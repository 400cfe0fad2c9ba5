// The electrical schedule: order of lines, the rating columns in each unit system, responsibility
// marks and notes.
#include "reports/CElectricalSchedule.h"
#include "reports/CElectricalSchedulePage.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

using namespace ReportsTestKit;

namespace {

CElectricalData Record(const char* description, const char* tag, BYTE kind, double rating, int count = 1)
{
    CElectricalData data;
    data.m_Description = description;
    data.m_Tag = tag;
    data.m_RatingKind = kind;
    data.m_Rating = rating;
    data.m_Count = count;
    return data;
}

constexpr int HpColumn = 6;
constexpr int KwColumn = 7;
constexpr int FlaColumn = 9;

} // namespace

TEST_F(ReportTest, ElectricalLinesInOrderWithTheirMarks)
{
    m_Project.m_ProjectName = "Plant";
    m_Project.m_OptionFlags |= ProjectOption::FiftyHertz;
    CElectricalSchedule schedule(&m_Project);
    CElectricalSchedulePage& page = *schedule.GetPage();
    CElectricalData pump10 = Record("Pump", "P-10", ElectricalRating::Fla, 20.0, 3);
    pump10.m_Supply = CVoltPhase(460, 3);
    pump10.m_VsdBy = ElectricalBy::IntegralByMechanical;
    pump10.m_PowerBy = ElectricalBy::Atc;
    pump10.m_StarterBy = ElectricalBy::Mechanical;
    pump10.m_DisconnectBy = ElectricalBy::None;
    pump10.m_EmergencyPower = 1;
    pump10.m_Note = "ON ROOF";
    page.AddEntry(new CElectricalSchedulePage::CEntry(nullptr, pump10));
    page.AddEntry(new CElectricalSchedulePage::CEntry(nullptr, Record("Pump", "P-2", ElectricalRating::Mca, 0.0)));
    page.AddEntry(new CElectricalSchedulePage::CEntry(nullptr, Record("Fan", "F-1", ElectricalRating::Circuit, 15.0)));
    schedule.FillPages();
    EXPECT_EQ(CString("Plant ELECTRICAL COORDINATION SCHEDULE"), page.Cell(0, 0).m_Text);
    EXPECT_EQ(CString("START-"), page.Cell(1, 13).m_Text);
    EXPECT_EQ(CString("NECT BY"), page.Cell(2, 15).m_Text);
    EXPECT_EQ(CString("GENCY"), page.Cell(2, 19).m_Text);
    const int r = page.GetHeadingRowCount();
    // Fan first; equal descriptions by ID in natural order. A rating of 0 fills no column; 3
    // units of 20 A show the count; integral drive by mechanical marks M and adds its note.
    EXPECT_EQ((std::vector<std::string>{"Fan", "F-1", "", "", "15", "", "", "", "", "", "X", "", "", "X", "", "X", "",
                                        "", "", "", ""}),
              RowTexts(page, r));
    EXPECT_EQ((std::vector<std::string>{"Pump", "P-2", "", "", "", "", "", "", "", "", "X", "", "", "X", "", "X", "",
                                        "", "", "", ""}),
              RowTexts(page, r + 1));
    EXPECT_EQ((std::vector<std::string>{"Pump", "P-10", "", "460/3/50", "", "", "", "", "", "20 (3)", "", "", "X", "",
                                        "X", "", "", "", "X", "X", "1-2"}),
              RowTexts(page, r + 2));
    EXPECT_EQ((std::vector<CString>{"ON ROOF", "INTEGRAL"}), page.GetNotes());
}

// 5 hp is 5 x 0.7457 = 3.7285 kW, shown to 0.001 kW as 3.729; 10 hp is 7.457 kW.
TEST_F(ReportTest, MotorRatingsInEachUnitSystem)
{
    struct Case {
        const char* name;
        Units units;
        double rating; // hp
        const char* hp;
        const char* kw;
    };
    const Case cases[] = {
        {"English", Units::English, 5.0, "5", ""},
        {"metric", Units::Metric, 5.0, "", "3.729"},
        {"English, dual", Units::EnglishDual, 5.0, "5", "3.729"},
        {"metric, dual: horsepower of the secondary system", Units::MetricDual, 5.0, "5", "3.729"},
        {"English, 10 hp", Units::English, 10.0, "10", ""},
        {"metric, 10 hp", Units::Metric, 10.0, "", "7.457"},
        {"English, dual, 10 hp", Units::EnglishDual, 10.0, "10", "7.457"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUnits(m_Project, c.units);
        CElectricalSchedule schedule(&m_Project);
        schedule.GetPage()->AddEntry(
            new CElectricalSchedulePage::CEntry(nullptr, Record("Pump", "P-1", ElectricalRating::MotorSize, c.rating)));
        schedule.GetPage()->AddEntry(
            new CElectricalSchedulePage::CEntry(nullptr, Record("Unit heater", "UH-1", ElectricalRating::MaximumKw, 2.5)));
        schedule.FillPages();
        const CSchedulePage& page = *schedule.GetPage();
        const int r = page.GetHeadingRowCount();
        EXPECT_EQ(CString(c.hp), page.Cell(r, HpColumn).m_Text);
        EXPECT_EQ(CString(c.kw), page.Cell(r, KwColumn).m_Text);
        EXPECT_EQ(CString("2.5"), page.Cell(r + 1, KwColumn).m_Text);
        EXPECT_EQ(CString(), page.Cell(r, FlaColumn).m_Text);
        EXPECT_EQ(2, page.GetDataRowCount()); // one grid row a line, in any unit system
    }
}

TEST_F(ReportTest, TheProjectsElectricalRecordsAndNotes)
{
    m_Project.m_CoordinationFlags |= CoordinationKind::ElectricalSchedule;
    m_Project.m_ElectricalDataArray.Add(new CElectricalData(Record("Lighting panel", "LP-1", ElectricalRating::Mocp, 100.0)));
    m_Project.m_NoteArray.Add(new CNote("BY OTHERS", CoordinationKind::ElectricalSchedule));
    CElectricalSchedule schedule(&m_Project);
    AddProjectItemsToOutput(&m_Project, &schedule);
    schedule.FillPages();
    const CSchedulePage& page = *schedule.GetPage();
    const int r = page.GetHeadingRowCount();
    EXPECT_EQ(CString("LP-1"), page.Cell(r, 1).m_Text);
    EXPECT_EQ(CString("100"), page.Cell(r, 8).m_Text);
    EXPECT_EQ(CString(""), page.Cell(r, 20).m_Text);
    EXPECT_EQ((std::vector<CString>{"BY OTHERS"}), page.GetNotes());
}
