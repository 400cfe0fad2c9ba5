// The project's own page of the equipment schedule and its section of the detailed report.
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CEquipmentSchedulePageProject.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

using namespace ReportsTestKit;

namespace {

class ProjectOutputTest : public ReportTest {
protected:
    // Heating design air 0 °F at 50 %, cooling 90 °F dry bulb and 75 °F wet bulb, 1000 ft.
    void SetUp() override
    {
        ReportTest::SetUp();
        m_Project.m_ProjectName = "Plant";
        m_Project.m_ProjectLocation = "Providence";
        m_Project.m_Altitude = 1000.0;
        m_Project.m_OutsideAir[0] = CPsychrometricData(0.0, CPsychrometricData::GivenRelativeHumidity, 0.5);
        m_Project.m_OutsideAir[1] = CPsychrometricData(90.0, CPsychrometricData::GivenWetBulb, 75.0);
        for (CPsychrometricData& air : m_Project.m_OutsideAir)
            air.Calculate(14.696);
        m_Project.m_NoteArray.Add(new CNote("SCHEDULE NOTE", CoordinationKind::EquipmentSchedule));
        m_Project.m_NoteArray.Add(new CNote("REPORT NOTE", CoordinationKind::DetailedReport));
    }
};

} // namespace

// In dual units: 0 °F = -17.8 °C, 90 °F = 32.2 °C, 75 °F = 23.9 °C, 1000 ft = 304.8 m (to 1 m).
TEST_F(ProjectOutputTest, TheProjectScheduleComesFirstWithItsRow)
{
    for (Units units : {Units::English, Units::EnglishDual}) {
        SCOPED_TRACE(static_cast<int>(units));
        SetUnits(m_Project, units);
        CEquipmentSchedule schedule(&m_Project);
        AddProjectItemsToOutput(&m_Project, &schedule);
        schedule.FillPages();
        ASSERT_EQ(1u, schedule.GetPages().size());
        const CSchedulePage& page = *schedule.GetPages()[0];
        ASSERT_TRUE(page.IsKindOf(RUNTIME_CLASS(CEquipmentSchedulePageProject)));
        EXPECT_EQ(CString("PROJECT SCHEDULE"), page.Cell(0, 0).m_Text);
        EXPECT_EQ(CString("OUTSIDE AIR"), page.Cell(1, 2).m_Text);
        const int h = page.GetHeadingRowCount();
        if (units == Units::English) {
            EXPECT_EQ((std::vector<std::string>{"NAME", "LOCATION", "(°F/%)", "(°F)", "(FT)", "NOTES"}),
                      RowTexts(page, h - 1));
        }
        EXPECT_EQ((std::vector<std::string>{"Plant", "Providence", "0/50", "90/75", "1000", "1"}), RowTexts(page, h));
        if (units == Units::EnglishDual) {
            EXPECT_EQ((std::vector<std::string>{"", "", "(°F/%)", "(°F)", "(FT)", ""}), RowTexts(page, h - 2));
            EXPECT_EQ((std::vector<std::string>{"NAME", "LOCATION", "(°C/%)", "(°C)", "(M)", "NOTES"}),
                      RowTexts(page, h - 1));
            EXPECT_EQ((std::vector<std::string>{"", "", "-17.8/50", "32.2/23.9", "305", ""}), RowTexts(page, h + 1));
        }
        EXPECT_EQ((std::vector<CString>{"SCHEDULE NOTE"}), page.GetNotes());
    }
    // Without the project's equipment-schedule flag there is no project page.
    m_Project.m_CoordinationFlags &= ~CoordinationKind::EquipmentSchedule;
    CEquipmentSchedule schedule(&m_Project);
    AddProjectItemsToOutput(&m_Project, &schedule);
    EXPECT_TRUE(schedule.GetPages().empty());
}

TEST_F(ProjectOutputTest, TheProjectSectionOfTheDetailedReport)
{
    m_Project.m_OptionFlags &= ~ProjectOption::ActualHeadLossComponent;
    m_Project.m_OptionFlags |= ProjectOption::ActualHeadLossPipe | ProjectOption::FiftyHertz;
    CDetailedReport report(&m_Project);
    AddProjectItemsToOutput(&m_Project, &report);
    report.FillSections();
    ASSERT_EQ(1u, report.GetSections().size());
    const std::vector<std::string> texts = SectionTexts(*report.GetSections()[0]);
    const auto has = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_EQ("Project | Heating Season | Cooling Season |  | ", texts.at(0));
    EXPECT_TRUE(has("Name | Plant |  |  | "));
    EXPECT_TRUE(has("Altitude | 1000' |  |  | ")); // with the unit system's feet mark
    EXPECT_TRUE(has("Use actual instead of design head loss (Component, Pipe) | No, Yes |  |  | "));
    EXPECT_TRUE(has("Use actual instead of design static pressure (Component, Duct) | No, No |  |  | "));
    EXPECT_TRUE(has("Large motor minimum size | 1 hp |  |  | "));
    EXPECT_TRUE(has("Motor default voltage/phase (Large, Small) | 460v/3ph, 120v/1ph |  |  | "));
    EXPECT_TRUE(has("Motor default voltage/phase (Unit heater) | 120v/1ph |  |  | "));
    EXPECT_TRUE(has("Motor default cycles | 50 Hz |  |  | "));
    // Dry bulbs, the cooling wet bulb and the heating humidity are flagged.
    const auto air = std::find_if(texts.begin(), texts.end(),
                                  [](const std::string& t) { return t.rfind("Outside air (", 0) == 0; });
    ASSERT_NE(texts.end(), air);
    EXPECT_NE(std::string::npos, air->find("| *0°F, ")) << *air;
    EXPECT_NE(std::string::npos, air->find(", *50%, ")) << *air;
    EXPECT_NE(std::string::npos, air->find("| *90°F, *75°F, ")) << *air;
    // The notes the section accepts close it.
    EXPECT_EQ("1. REPORT NOTE |  |  |  | ", texts.at(texts.size() - 2));
    EXPECT_EQ("<break>", texts.back());
}
