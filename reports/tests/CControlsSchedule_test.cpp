// The controls schedule: merged points, the two sorted pages and the device pages.
#include "reports/CControlsSchedule.h"
#include "reports/CControlsScheduleControlPointPageSortEquipment.h"
#include "reports/CControlsScheduleControlPointPageSortPointType.h"
#include "reports/CControlsScheduleEquipmentPage.h"
#include "reports/tests/ReportsTestKit.h"

using namespace ReportsTestKit;

namespace {

CControlPoint Point(const char* description, BYTE ioType, bool merge, const char* device = "")
{
    CControlPoint point;
    point.m_DescriptionType = ControlPointCode::Other;
    point.m_Description = description;
    point.m_IOType = ioType;
    point.m_Common = merge;
    if (*device) {
        point.m_DeviceType = ControlPointCode::Other;
        point.m_Device = device;
    }
    return point;
}

constexpr BYTE AI = 0;
constexpr BYTE DO = 3;

} // namespace

TEST_F(ReportTest, MergedPointsAndTheTwoSortedPages)
{
    CControlsSchedule schedule(&m_Project);
    std::vector<std::unique_ptr<CRowEquipment>> pumps;
    for (const char* tag : {"P-3", "P-1", "P-2"}) {
        pumps.push_back(std::make_unique<CRowEquipment>(&m_Project, tag));
        schedule.AddControlPoint(
            new CControlsScheduleControlPointPage::CEntry(pumps.back().get(), Point("Status", DO, true, "Relay")));
    }
    // Without the merge flag an identical point keeps its own line.
    schedule.AddControlPoint(new CControlsScheduleControlPointPage::CEntry(pumps[0].get(), Point("Speed", AI, false)));
    schedule.AddControlPoint(new CControlsScheduleControlPointPage::CEntry(pumps[1].get(), Point("Speed", AI, false)));
    // A project point has no equipment.
    schedule.AddControlPoint(new CControlsScheduleControlPointPage::CEntry(nullptr, Point("Outdoor air", AI, false)));
    schedule.FillPages();
    ASSERT_EQ(2u, schedule.GetPages().size());
    const CSchedulePage& byEquipment = *schedule.GetSortEquipmentPage();
    const CSchedulePage& byType = *schedule.GetSortPointTypePage();
    EXPECT_EQ(CString("CONTROL POINT COORDINATION SCHEDULE"), byEquipment.Cell(0, 0).m_Text);
    EXPECT_EQ(CString("Sort By Type"), byType.GetName(1));
    EXPECT_EQ(CString("By Equipment"), byEquipment.GetName(2));
    // By equipment: the merged line has no ID, so it comes before the lines with tags.
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"1", "", "", "Outdoor air", "AI", "", ""},
                  {"2", "???", "", "Status", "DO", "Relay", ""},
                  {"3", "???", "P-1", "Speed", "AI", "", ""},
                  {"4", "???", "P-3", "Speed", "AI", "", ""},
              }),
              DataRows(byEquipment));
    // By type: the analog inputs, an empty framed row, then the digital outputs numbered anew.
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"1", "", "", "Outdoor air", "AI", "", ""},
                  {"2", "???", "P-1", "Speed", "AI", "", ""},
                  {"3", "???", "P-3", "Speed", "AI", "", ""},
                  {"", "", "", "", "", "", ""},
                  {"1", "???", "", "Status", "DO", "Relay", ""},
              }),
              DataRows(byType));
    const int gap = byType.GetHeadingRowCount() + 3;
    EXPECT_EQ(CellBorder::Normal, byType.Cell(gap, 0).m_Border[CScheduleCell::Top]);
    EXPECT_EQ(CellBorder::Normal, byType.Cell(gap, 3).m_Border[CScheduleCell::Bottom]);
    EXPECT_EQ(3u, schedule.GetSortEquipmentPage()->GetEntries()[1]->m_Equipment.size());
}

TEST_F(ReportTest, DevicePagesComeAfterTheSortedPagesAndAreNumbered)
{
    CControlsSchedule schedule(&m_Project);
    CRowEquipment a(&m_Project, "C-1");
    CRowEquipment b(&m_Project, "C-2");
    for (CRowEquipment* device : {&a, &b}) {
        auto* page = new CControlsScheduleEquipmentPage;
        page->SetEquipmentNames("Controller", "Controller", "A Controller");
        schedule.AddPage(page, device);
    }
    EXPECT_EQ(1, schedule.GetEquipmentPageOrdinal(RUNTIME_CLASS(CEquipment), &a));
    EXPECT_EQ(2, schedule.GetEquipmentPageOrdinal(RUNTIME_CLASS(CEquipment), &b));
    CRowEquipment none(&m_Project, "C-3");
    EXPECT_EQ(2, schedule.GetEquipmentPageOrdinal(RUNTIME_CLASS(CEquipment), &none));
    std::vector<CSchedulePage*> sorted;
    schedule.GetSortedPagesByName(sorted, 2);
    ASSERT_EQ(4u, sorted.size());
    EXPECT_EQ(schedule.GetSortEquipmentPage(), sorted[0]);
    EXPECT_EQ(schedule.GetSortPointTypePage(), sorted[1]);
}
