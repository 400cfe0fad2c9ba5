// A user's pumps in the outputs: on a hand-built loop, calculated as the program calculates,
// their schedule page and their section of the detailed report, in each unit system.
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CElectricalSchedulePage.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

#include "components/pipes/tests/PipesTestKit.h"
#include "components/pumps/CDetailedReportSectionPump.h"
#include "components/pumps/CEquipmentSchedulePagePumpHydronic.h"
#include "components/pumps/CPump.h"
#include "components/pumps/RegisterPumps.h"
#include "components/pipes/CDetailedReportSectionPipeHydronic.h"
#include "components/pipes/CEquipmentSchedulePagePipeHydronic.h"
#include "model/CHydronicHeadInfo.h"
#include "model/project/CPipeTable.h"

using namespace ReportsTestKit;
using namespace NetworkTestKit;
using namespace PipesTestKit;

namespace {

// A boiler B (40 gpm, 180 F out of port 1, 160 F back into port 0, 10 ft of loss) and a coil C
// (5 ft), two pumps in a row between them, and 2 in steel pipes of 50, 50, 150 and 200 ft:
//
//   B.1 -> P-10.0   P-10.1 -> P-2.0   P-2.1 -> C.0   C.1 -> B.0
struct Loop {
    explicit Loop(CKitNetwork& net)
    {
        RegisterPumps();
        CProject& project = net.Project();
        B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        B->SetAnswer(0x0600, -1, 40.0);
        B->SetAnswer(0x0603, -1, 40.0);
        B->SetAnswer(0x0501, 1, 180.0);
        B->SetAnswer(0x0501, 0, 160.0);
        B->SetAnswer(CHydronicHeadInfo::HeadLossRequest, -1, 10.0);
        C = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C->SetTerminal(Terminal::HydronicLoad);
        C->SetAnswer(CHydronicHeadInfo::HeadLossRequest, -1, 5.0);
        first = net.Insert(new CPump(&project, 0, 6));
        second = net.Insert(new CPump(&project, 0, 6));
        first->SetUserTag("P-10");
        second->SetUserTag("P-2");
        first->m_Coordination = second->m_Coordination = 0xFF;
        Pipe(project, B, 1, first, 0, 50.0);
        Pipe(project, first, 1, second, 0, 50.0);
        Pipe(project, second, 1, C, 0, 150.0);
        Pipe(project, C, 1, B, 0, 200.0);
        project.Calculate(true);
    }
    CKitComponent *B, *C;
    CPump *first, *second;
};

// Every component and then every connector adds itself, as the export on save does.
void AddEverything(CProject& project, CCoordinationType& output)
{
    AddProjectItemsToOutput(&project, &output);
    for (CComponent* component : project.m_ComponentArray)
        component->AddToReport(&output);
    for (CConnector* connector : project.m_ConnectorArray)
        connector->AddToReport(&output);
}

} // namespace

const CSchedulePage* FindPage(const CSchedule& schedule, const CRuntimeClass* cls)
{
    for (const CSchedulePage* page : schedule.GetPages()) {
        if (page->IsKindOf(cls))
            return page;
    }
    return nullptr;
}

std::string DataSetNamed(const CReportSection& section, const char* title, int skip = 0)
{
    for (const CReportDataSet* set : section.GetDataSets()) {
        if (set && set->GetTitle() == title && skip-- == 0)
            return DataSetText(set);
    }
    return "<none>";
}

// The loop's working, for both pumps (the test of the pump's head works it out): 40 gpm of
// water, 2.52 l/s (40 x 0.06309 = 2.524); each pump carries half of the loop, major
// (10 + 5 + 2 x 4) / 2 = 11.5 ft and piping 450 ft x 2.764 ft / 100 ft / 2 = 6.22 ft, 17.72 ft in
// all; in kPa x 2.99: 34.4, 18.6 and 53.0. Water returns at 160 F = (160 - 32) / 1.8 = 71.1 C.
// Efficiency 70 %, iron, type 6 vertical inline; no motor was selected (size 0), so the motor's
// BHP, speed and supply cells stay empty; the flange of every pump (code 1, no model) is note 1.
TEST(PumpOutputs, ScheduleRowsAndReportDataSetsOnALoop)
{
    struct Case {
        const char* name;
        Units units;
        std::vector<std::string> unitsLine; // the last heading row
        std::vector<std::vector<std::string>> rows;
        const char* flow;
        const char* head;
        const char* temperature;
    };
    const std::vector<std::string> english = {"ID",    "MODEL NUMBER", "LOCATION", "TYPE",  "(GPM)", "FLUID", "(FT)",
                                              "(%)",   "CONSTRUCTION", "(HP)",     "(HP)",  "(RPM)", "VOLT/PH/HZ", "NOTES"};
    const std::vector<std::string> metric = {"ID",    "MODEL NUMBER", "LOCATION", "TYPE",  "(L/S)", "FLUID", "(KPA)",
                                             "(%)",   "CONSTRUCTION", "(KW)",     "(KW)",  "(RPM)", "VOLT/PH/HZ", "NOTES"};
    const auto row = [](const char* tag, const char* flow, const char* head) {
        return std::vector<std::string>{tag, " ", "", "VERTICAL INLINE", flow, "WATER", head, "70", "IRON", "0", "", "",
                                        "", "1"};
    };
    const auto second = [](const char* flow, const char* head) {
        return std::vector<std::string>{"", "", "", "", flow, "", head, "", "", "0", "", "", "", ""};
    };
    const Case cases[] = {
        {"English", Units::English, english, {row("P-2", "40", "17.7"), row("P-10", "40", "17.7")},
         "Flow (System, Component) | 40 gpm, 40 gpm | 40 gpm, 40 gpm |  | ",
         "Head loss (System major components, System minor components, System piping, Total) | 11.5 ft, 0 ft, 6.2 ft, "
         "17.7 ft | 11.5 ft, 0 ft, 6.2 ft, 17.7 ft |  | ",
         "Minimum system temperature | 160°F | 160°F |  | "},
        {"metric", Units::Metric, metric, {row("P-2", "2.52", "53"), row("P-10", "2.52", "53")},
         "Flow (System, Component) | 2.52 l/s, 2.52 l/s | 2.52 l/s, 2.52 l/s |  | ",
         "Head loss (System major components, System minor components, System piping, Total) | 34.4 kPa, 0 kPa, "
         "18.6 kPa, 53 kPa | 34.4 kPa, 0 kPa, 18.6 kPa, 53 kPa |  | ",
         "Minimum system temperature | 71.1°C | 71.1°C |  | "},
        {"dual",
         Units::EnglishDual,
         metric,
         {row("P-2", "40", "17.7"), second("2.52", "53"), row("P-10", "40", "17.7"), second("2.52", "53")},
         "Flow (System, Component) | 40 gpm, 40 gpm | 40 gpm, 40 gpm | 2.52 l/s, 2.52 l/s | 2.52 l/s, 2.52 l/s",
         "Head loss (System major components, System minor components, System piping, Total) | 11.5 ft, 0 ft, 6.2 ft, "
         "17.7 ft | 11.5 ft, 0 ft, 6.2 ft, 17.7 ft | 34.4 kPa, 0 kPa, 18.6 kPa, 53 kPa | 34.4 kPa, 0 kPa, 18.6 kPa, "
         "53 kPa",
         "Minimum system temperature | 160°F | 160°F | 71.1°C | 71.1°C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        CProject& project = net.Project();
        SetUnits(project, c.units);
        Loop loop(net);
        ASSERT_DOUBLE_EQ(40.0, loop.first->m_Flow[0]);

        CEquipmentSchedule schedule(&project);
        AddEverything(project, schedule);
        schedule.FillPages();
        const CSchedulePage* page = FindPage(schedule, RUNTIME_CLASS(CEquipmentSchedulePagePumpHydronic));
        ASSERT_TRUE(page);
        EXPECT_EQ(CString("PUMP SCHEDULE"), page->Cell(0, 0).m_Text);
        EXPECT_EQ(c.unitsLine, RowTexts(*page, page->GetHeadingRowCount() - 1));
        EXPECT_EQ(c.rows, DataRows(*page));
        EXPECT_EQ((std::vector<CString>{"FLANGE FOR EACH SIDE: NOT SPECIFIED"}), page->GetNotes());
        // The project's page first, then the pumps' and the flanges' in the order they came.
        ASSERT_EQ(3u, schedule.GetPages().size());
        EXPECT_EQ(CString("Project"), schedule.GetPages()[0]->GetName(0));
        EXPECT_EQ(page, schedule.GetPages()[1]);
        EXPECT_EQ(CString("Flange"), schedule.GetPages()[2]->GetName(0));
        EXPECT_EQ((std::vector<std::string>{"F-P-2", "P-2", "PELLIMAR ", "SHUT-OFF SELVANE", "FLANGE FOR EACH SIDE OF PUMP"}),
                  DataRows(*schedule.GetPages()[2]).at(0));

        CDetailedReport report(&project);
        AddEverything(project, report);
        report.FillSections();
        CReportSection* section = nullptr;
        for (CReportSection* s : report.GetSections()) {
            if (s->IsKindOf(RUNTIME_CLASS(CDetailedReportSectionPump)))
                section = s;
        }
        ASSERT_TRUE(section);
        const std::vector<std::string> texts = SectionTexts(*section);
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ("Pump | Heating Season | Cooling Season |  | ", texts[0]);
        EXPECT_EQ("P-2 |  |  |  | ", texts[2]); // P-2 before P-10
        EXPECT_EQ(DataSetStyle::Tag, section->GetDataSets()[2]->GetStyle());
        EXPECT_EQ(c.flow, DataSetNamed(*section, "Flow (System, Component)"));
        EXPECT_EQ(c.flow, DataSetNamed(*section, "Flow (System, Component)", 1));
        EXPECT_EQ(c.head, DataSetNamed(*section, "Head loss (System major components, System minor components, System piping, "
                                         "Total)"));
        EXPECT_EQ(c.temperature, DataSetNamed(*section, "Minimum system temperature"));
        EXPECT_EQ("Efficiency | 70% |  |  | ", DataSetNamed(*section, "Efficiency"));
        EXPECT_EQ("P-10 |  |  |  | ", DataSetNamed(*section, "P-10"));
        EXPECT_EQ(2, std::count(texts.begin(), texts.end(), "<break>"));
    }
}

// The pumps' lines on the bill of materials and the electrical schedule.
TEST(PumpOutputs, BillOfMaterialsAndElectricalLines)
{
    CKitNetwork net;
    CProject& project = net.Project();
    SetUnits(project, Units::English);
    Loop loop(net);
    CBillOfMaterials bom(&project);
    AddEverything(project, bom);
    bom.FillPages();
    // The pipes' line (no description yet) first. Each pump's two flanges make one line without
    // equipment: 2 x 2 = 4; the pumps' own lines are equal and merge with both tags.
    const std::vector<std::vector<std::string>> lines = DataRows(*bom.GetPage());
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("VARIOUS", lines[0][1]);
    EXPECT_EQ("Flange (Pellimar )", lines[1][0]);
    EXPECT_EQ("", lines[1][1]);
    EXPECT_EQ("4 EA.", lines[1][2]);
    EXPECT_EQ("P-2, P-10", lines[2][1]);
    EXPECT_EQ("2 EA.", lines[2][2]);
    EXPECT_EQ("TOTAL", lines[3][0]);

    // A motor smaller than the large-motor size (1 hp) takes the small supply, 120 V, 1 phase.
    CElectricalSchedule electrical(&project);
    AddEverything(project, electrical);
    electrical.FillPages();
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"Pump", "P-2", "", "120/1/60", "", "", "", "", "", "", "X", "", "", "X", "", "X", "", "", "", "", ""},
                  {"Pump", "P-10", "", "120/1/60", "", "", "", "", "", "", "X", "", "", "X", "", "X", "", "", "", "", ""},
              }),
              DataRows(*electrical.GetPage()));
}

// The loop's pipes: 2 in steel (2.067 in inside) carrying 40 gpm = 0.08913 ft³/s through
// 0.02330 ft² flow at 3.83 ft/s; 2.764 ft of loss per 100 ft: 1.38 ft in 50 ft, 4.15 ft in 150 ft
// and 5.53 ft in 200 ft. On the bill of materials their four equal lines make 450 ft, with 20 ft
// stock lengths 450 / 20 = 22.5, so 23.
TEST(PipeOutputs, PipeScheduleAndStockLengthsOnALoop)
{
    CKitNetwork net;
    CProject& project = net.Project();
    SetUnits(project, Units::English);
    Loop loop(net);
    for (CConnector* pipe : project.m_ConnectorArray)
        pipe->m_Coordination |= CoordinationKind::EquipmentSchedule;
    CEquipmentSchedule schedule(&project);
    AddEverything(project, schedule);
    schedule.FillPages();
    const CSchedulePage* page = FindPage(schedule, RUNTIME_CLASS(CEquipmentSchedulePagePipeHydronic));
    ASSERT_TRUE(page);
    EXPECT_EQ(CString("PIPE SCHEDULE"), page->Cell(0, 0).m_Text);
    const std::vector<std::vector<std::string>> rows = DataRows(*page);
    ASSERT_EQ(4u, rows.size());
    const char* tags[] = {"PIPE-1", "PIPE-2", "PIPE-3", "PIPE-4"};
    const char* losses[] = {"1.4", "1.4", "4.1", "5.5"};
    const char* lengths[] = {"50", "50", "150", "200"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tags[i]);
        EXPECT_EQ(tags[i], rows[i][0]);
        EXPECT_EQ("40", rows[i][3]);
        EXPECT_EQ("WATER", rows[i][4]);
        EXPECT_EQ(losses[i], rows[i][5]);
        EXPECT_EQ("3.8", rows[i][6]);
        EXPECT_EQ("2", rows[i][7]);
        EXPECT_EQ(lengths[i], rows[i][8]);
    }

    // Their section of the detailed report, pipe by pipe in tag order.
    for (CConnector* pipe : project.m_ConnectorArray)
        pipe->m_Coordination |= CoordinationKind::DetailedReport;
    CDetailedReport report(&project);
    AddEverything(project, report);
    report.FillSections();
    const CReportSection* section = nullptr;
    for (const CReportSection* s : report.GetSections()) {
        if (s->IsKindOf(RUNTIME_CLASS(CDetailedReportSectionPipeHydronic)))
            section = s;
    }
    ASSERT_TRUE(section);
    const std::vector<std::string> texts = SectionTexts(*section);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ("Pipe, Hydronic | Heating Season | Cooling Season |  | ", texts[0]);
    EXPECT_EQ("PIPE-1 |  |  |  | ", texts[2]);
    EXPECT_EQ("Flow (System, Pipe, With sizing portion) | 40 gpm, 40 gpm, 40 gpm | 40 gpm, 40 gpm, 40 gpm |  | ",
              DataSetNamed(*section, "Flow (System, Pipe, With sizing portion)"));
    EXPECT_EQ("Head loss (Pipe, Fittings, Pipe total) | 1.4 ft, 0 ft, 1.4 ft | 1.4 ft, 0 ft, 1.4 ft |  | ",
              DataSetNamed(*section, "Head loss (Pipe, Fittings, Pipe total)"));
    EXPECT_EQ("Head loss (Pipe, Fittings, Pipe total) | 5.5 ft, 0 ft, 5.5 ft | 5.5 ft, 0 ft, 5.5 ft |  | ",
              DataSetNamed(*section, "Head loss (Pipe, Fittings, Pipe total)", 3));
    EXPECT_EQ(0u, DataSetNamed(*section, "Length, Diameter, Inside diameter").find(
                      "Length, Diameter, Inside diameter | *50', 2\", "));
    EXPECT_EQ(4, std::count(texts.begin(), texts.end(), "<break>"));

    constexpr BYTE Steel = 0;
    for (INT_PTR i = 0; i < project.m_PipeHydronicTable.DiameterData(Steel).GetSize(); ++i) {
        CPipeDiameterData& row = project.m_PipeHydronicTable.DiameterData(Steel)[i];
        if (row.m_NominalSize == 2.0)
            row.m_UnitLength = 20.0;
    }
    CBillOfMaterials bom(&project);
    AddEverything(project, bom);
    bom.FillPages();
    const std::vector<std::vector<std::string>> lines = DataRows(*bom.GetPage());
    // No fittings on the pipes: the pipe line alone, listing the four tags as VARIOUS.
    EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(),
                               [](const std::vector<std::string>& line) { return line[1] == "VARIOUS"; }));
    const auto pipes = std::find_if(lines.begin(), lines.end(),
                                    [](const std::vector<std::string>& line) { return line[1] == "VARIOUS"; });
    ASSERT_NE(lines.end(), pipes);
    EXPECT_EQ("23 EA.", (*pipes)[2]);
}
