// The CLTD load summaries: the project's tables, and levels, zones and rooms in the detailed
// summary, from a table of loads in place of the CLTD engine; empty for Manual J projects and
// while the project has no engine.
#include "reports/CLoadDetailSource.h"
#include "reports/CLoadSummary.h"
#include "reports/CLoadSummaryDetailed.h"
#include "reports/CLoadSummaryDetailedSectionProject.h"
#include "reports/CLoadSummarySectionProject.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

#include "model/CFloorPlanRoom.h"

#include <map>

using namespace ReportsTestKit;

namespace {

// Loads given per room and for the project.
class CTableLoads : public CLoadDetailSource {
public:
    bool GetProjectLoads(LoadDetail& out) const override
    {
        out = m_Project;
        return true;
    }
    bool GetRoomLoads(const CFloorPlanRoom& room, LoadDetail& out) const override
    {
        const auto it = m_Rooms.find(&room);
        if (it == m_Rooms.end())
            return false;
        out = it->second;
        return true;
    }
    LoadDetail m_Project;
    std::map<const CFloorPlanRoom*, LoadDetail> m_Rooms;
};

LoadDetail Loads(double wall, double window)
{
    LoadDetail loads;
    loads.m_Heating.m_Wall = wall;
    loads.m_Heating.m_Window = window;
    loads.m_Heating.m_Total = wall + window;
    loads.m_Cooling.m_Wall = wall;
    loads.m_Cooling.m_TotalSensible = wall;
    loads.m_Cooling.m_Total = wall;
    return loads;
}

class LoadSummaryTest : public ReportTest {
protected:
    // Rooms R10 (main level, zone Lab, 700 Btu/h of walls), R2 (upper level, no zone, 200) and
    // r1 (main, Lab, 300); R3 on the upper level has no loads. The project: 600 Btu/h through
    // walls and 400 through windows.
    void SetUp() override
    {
        ReportTest::SetUp();
        m_Project.m_FloorsAbove = 1;
        m_Project.m_LoadCalculationMethod = 1;
        Room("R10", 0, "Lab", 700.0);
        Room("R2", 1, "", 200.0);
        Room("r1", 0, "Lab", 300.0);
        Room("R3", 1, "", -1.0);
        m_Loads.m_Project = Loads(600.0, 400.0);
    }
    void Room(const char* tag, int level, const char* zone, double wall)
    {
        auto* room = new CFloorPlanRoom(&m_Project);
        room->SetUserTag(tag);
        room->m_Level = level;
        room->m_Name = zone;
        m_Project.InsertFloorPlanRoom(room, nullptr);
        if (wall >= 0.0)
            m_Loads.m_Rooms[room] = Loads(wall, 0.0);
    }
    // The titles of the data sets of a style, in order.
    static std::vector<std::string> Titles(const CReportSection& section, int style)
    {
        std::vector<std::string> titles;
        for (const CReportDataSet* set : section.GetDataSets()) {
            if (set && set->GetStyle() == style)
                titles.push_back(set->GetTitle().str());
        }
        return titles;
    }
    // The text of the first data set titled `title` at or after the data set titled `after`.
    static std::string After(const CReportSection& section, const char* after, const char* title, int skip = 0)
    {
        const std::vector<CReportDataSet*>& sets = section.GetDataSets();
        std::size_t i = 0;
        while (i < sets.size() && !(sets[i] && sets[i]->GetTitle() == after))
            ++i;
        for (; i < sets.size(); ++i) {
            if (sets[i] && sets[i]->GetTitle() == title && skip-- == 0)
                return DataSetText(sets[i]);
        }
        return "<none>";
    }
    CTableLoads m_Loads;
};

} // namespace

TEST_F(LoadSummaryTest, LevelsZonesAndRoomsInNaturalOrder)
{
    CLoadSummaryDetailedSectionProject section;
    section.m_pProject = &m_Project;
    WriteDetailedLoadSummary(section, m_Project, m_Loads);
    EXPECT_EQ((std::vector<std::string>{"General Design", "Project Data", "Project Load Summary", "Level Load Summary",
                                        "Zone Load Summary", "Room Load Summary", "Project Load Detail",
                                        "Level Load Detail", "Zone Load Detail", "Room Load Detail"}),
              Titles(section, DataSetStyle::Tag));
    // Each pass: the upper level first, the zone, then the rooms r1, R2, R3, R10.
    const std::vector<std::string> block = {"Upper",         "Main",          "Zone: Lab",
                                            "r1 (Zone: Lab, Main)", "R2 (Upper)", "R3 (Upper)",
                                            "R10 (Zone: Lab, Main)"};
    std::vector<std::string> both = block;
    both.insert(both.end(), block.begin(), block.end());
    EXPECT_EQ(both, Titles(section, DataSetStyle::SubHeading));
    EXPECT_EQ("Rooms | R2, R3 |  |  | ", After(section, "Upper", "Rooms"));
    EXPECT_EQ("Rooms | r1, R10 |  |  | ", After(section, "Main", "Rooms"));
    EXPECT_EQ("Zone | Lab |  |  | ", After(section, "Main", "Zone"));
    EXPECT_EQ("Floor | Main |  |  | ", After(section, "Zone: Lab", "Floor"));
    // The main level and the zone sum r1 and R10: 300 + 700 = 1000 Btu/h; the upper level has
    // R2 alone (R3 has no loads).
    EXPECT_EQ("Total load | 1000 Btu/h |  |  | ", After(section, "Main", "Total load"));
    EXPECT_EQ("Total load | 1000 Btu/h |  |  | ", After(section, "Zone: Lab", "Total load"));
    EXPECT_EQ("Total load | 200 Btu/h |  |  | ", After(section, "Upper", "Total load"));
    EXPECT_EQ("Total load | 0 Btu/h |  |  | ", After(section, "R3 (Upper)", "Total load"));
    // The project's shares: 600 and 400 of 1000 Btu/h are 60 % and 40 %.
    EXPECT_EQ("Wall | 600 Btu/h | 60% |  | ", After(section, "Project Load Summary", "Wall"));
    EXPECT_EQ("Window | 400 Btu/h | 40% |  | ", After(section, "Project Load Summary", "Window"));
    // The detail pass prints the room's figures: 300 Btu/h of walls is 100 % of r1's load.
    EXPECT_EQ("Wall | 300 Btu/h | 100% |  | ", After(section, "Room Load Detail", "Wall"));
}

TEST_F(LoadSummaryTest, OnlyCoolingLeavesNoBlankWhereHeatingWouldBe)
{
    m_Project.m_bLoadHeating = 0;
    CLoadSummaryDetailedSectionProject section;
    section.m_pProject = &m_Project;
    WriteDetailedLoadSummary(section, m_Project, m_Loads);
    const std::vector<CReportDataSet*>& sets = section.GetDataSets();
    for (std::size_t i = 0; i + 2 < sets.size(); ++i) {
        if (!sets[i] || sets[i]->GetTitle() != "Project Load Summary")
            continue;
        EXPECT_EQ(" |  |  |  | ", DataSetText(sets[i + 1])); // the cooling table's own blank line
        EXPECT_EQ("Cooling load summary | Load | % of total load |  | ", DataSetText(sets[i + 2]));
    }
    for (const CReportDataSet* set : sets)
        EXPECT_FALSE(set && set->GetTitle().Find("Heating") >= 0) << set->GetTitle().str();

    CLoadSummarySectionProject summary;
    summary.m_pProject = &m_Project;
    WriteLoadSummary(summary, m_Project, m_Loads);
    const std::vector<std::string> texts = SectionTexts(summary);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"Load Summary |  |  |  | ", " |  |  |  | ",
                                        "Cooling load summary | Load | % of total load |  | "}),
              std::vector<std::string>(texts.begin(), texts.begin() + 3));
}

TEST_F(LoadSummaryTest, ManualJProjectsAndProjectsWithoutEngineGetEmptySections)
{
    m_Project.m_LoadCalculationMethod = 0;
    CLoadSummaryDetailedSectionProject detailed;
    detailed.m_pProject = &m_Project;
    WriteDetailedLoadSummary(detailed, m_Project, m_Loads);
    CLoadSummarySectionProject summary;
    summary.m_pProject = &m_Project;
    WriteLoadSummary(summary, m_Project, m_Loads);
    EXPECT_TRUE(detailed.IsEmpty());
    EXPECT_TRUE(summary.IsEmpty());

    // A CLTD project whose engine has not run: the outputs have their section and nothing in it.
    m_Project.m_LoadCalculationMethod = 1;
    EXPECT_EQ(nullptr, GetProjectLoadSource(m_Project));
    CLoadSummary report(&m_Project);
    AddProjectItemsToOutput(&m_Project, &report);
    CLoadSummaryDetailed detailedReport(&m_Project);
    AddProjectItemsToOutput(&m_Project, &detailedReport);
    report.FillSections();
    detailedReport.FillSections();
    ASSERT_EQ(1u, report.GetSections().size());
    ASSERT_EQ(1u, detailedReport.GetSections().size());
    EXPECT_TRUE(report.GetSections()[0]->IsEmpty());
    EXPECT_TRUE(detailedReport.GetSections()[0]->IsEmpty());
}

// A project without rooms: one level block per level, each with an empty "Room" line, no zones,
// and a room block of its title only.
TEST_F(ReportTest, ProjectWithoutRoomsInTheDetailedSummary)
{
    m_Project.m_LoadCalculationMethod = 1;
    m_Project.m_FloorsBelow = 1;
    struct NoLoads : CLoadDetailSource {
        bool GetProjectLoads(LoadDetail&) const override { return false; }
        bool GetRoomLoads(const CFloorPlanRoom&, LoadDetail&) const override { return false; }
    } none;
    CLoadSummaryDetailedSectionProject section;
    section.m_pProject = &m_Project;
    WriteDetailedLoadSummary(section, m_Project, none);
    const std::vector<std::string> texts = SectionTexts(section);
    EXPECT_EQ(4, std::count(texts.begin(), texts.end(), "Room | (Blank) |  |  | ")); // 2 levels, 2 passes
    EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "Zone Load Summary |  |  |  | "));
    const auto room = std::find(texts.begin(), texts.end(), "Room Load Summary |  |  |  | ");
    ASSERT_NE(texts.end(), room);
    EXPECT_EQ(" |  |  |  | ", *(room + 1));
    EXPECT_EQ("Project Load Detail |  |  |  | ", *(room + 2));
}
