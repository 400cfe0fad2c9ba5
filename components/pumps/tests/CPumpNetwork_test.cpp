// The pump on a hand-built loop of real hydronic pipes: its flow comes from the loop and its
// head is the loss along the loop's critical path; two pumps in series share it.
#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "components/pipes/tests/PipesTestKit.h"

#include <algorithm>
#include <string>

using namespace NetworkTestKit;
using namespace PipesTestKit;

namespace {

// A boiler B (40 gpm, 180 F out of port 1, 160 F back into port 0, 10 ft of loss) and a coil C
// (5 ft) with the given pumps in a row between them, on pipes of 2 in steel:
//
//   B.1 -> P1.0   P1.1 -> P2.0 ...   Pn.1 -> C.0   C.1 -> B.0
struct PumpLoop {
    PumpLoop(CKitNetwork& net, int pumpCount, bool stopAtFirst = false)
    {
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
        CComponent* from = B;
        for (int i = 0; i < pumpCount; ++i) {
            auto* pump = net.Insert(new CPump(&project, 0, 6));
            if (i == 0 && stopAtFirst)
                pump->m_PumpOptions |= PumpOption::StopAtNextPump;
            pumps.push_back(pump);
            pipes.push_back(Pipe(project, from, 1, pump, 0, 50.0));
            from = pump;
        }
        pipes.push_back(Pipe(project, from, 1, C, 0, 150.0));
        pipes.push_back(Pipe(project, C, 1, B, 0, 200.0));
        project.Calculate(false);
    }
    // ft: the pipes' own losses in the heating season.
    double PipeLoss() const
    {
        double sum = 0.0;
        for (const CPipeHydronic* pipe : pipes)
            sum += pipe->m_PipeHeadLoss[0];
        return sum;
    }
    CKitComponent *B, *C;
    std::vector<CPump*> pumps;
    std::vector<CPipeHydronic*> pipes;
};

} // namespace

// 40 gpm of 180 F water in 2 in steel loses 2.764 ft per 100 ft (the pipes' own sizing).
TEST_F(PumpTest, OnALoopTheHeadIsTheCriticalPathsLoss)
{
    CKitNetwork net;
    PumpLoop loop(net, 1);
    CPump& p = *loop.pumps[0];
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(p.m_SystemFlow[s], 40.0);
        EXPECT_EQ(p.m_Flow[s], 40.0);
    }
    // Major: the boiler's 10 ft, the coil's 5 ft and the pump's own 4.0 ft of miscellaneous
    // valves = 19 ft. Piping: 50 + 150 + 200 = 400 ft x 2.764 / 100 = 11.06 ft.
    EXPECT_DOUBLE_EQ(p.m_MajorHeadLoss[0], 19.0);
    EXPECT_DOUBLE_EQ(p.m_MinorHeadLoss[0], 0.0);
    EXPECT_NEAR(p.m_PipingHeadLoss[0], loop.PipeLoss(), 1e-9);
    EXPECT_NEAR(p.m_PipingHeadLoss[0], 11.06, 0.01);
    // Water: no fluid factor, no cold start: 19 + 11.06 = 30.06 ft.
    EXPECT_EQ(p.m_FluidHeadLossFactor[0], 1.0);
    EXPECT_NEAR(p.m_TotalHeadLoss[0], 30.06, 0.01);
    EXPECT_NEAR(p.m_TotalHeadLoss[0], 19.0 + loop.PipeLoss(), 1e-9);
}

// Two pumps in the loop, with 50 ft more pipe between them (450 ft: 12.44 ft of piping) and
// 4.0 ft more of own items (23 ft of components).
TEST_F(PumpTest, TwoPumpsInSeriesShareTheHead)
{
    // Each pump's path runs through the other and counts two pumps: each carries half,
    // major 23 / 2 = 11.5 ft and piping 12.44 / 2 = 6.22 ft.
    CKitNetwork shared;
    PumpLoop two(shared, 2);
    for (const CPump* pump : two.pumps) {
        EXPECT_DOUBLE_EQ(pump->m_MajorHeadLoss[0], 11.5);
        EXPECT_NEAR(pump->m_PipingHeadLoss[0], two.PipeLoss() / 2.0, 1e-9);
        EXPECT_NEAR(pump->m_TotalHeadLoss[0], 17.72, 0.01);
    }

    // With "Stop series pump head loss path at the next pump" on the first, the first sums its
    // own 4 ft and its 50 ft pipe to the second (1.38 ft); the second the rest of the loop up
    // to the first: 4 + 10 + 5 = 19 ft and 400 ft of pipe (11.06 ft). Together the same 35.44 ft.
    CKitNetwork stopped;
    PumpLoop stop(stopped, 2, true);
    const CPump& first = *stop.pumps[0];
    const CPump& second = *stop.pumps[1];
    EXPECT_DOUBLE_EQ(first.m_MajorHeadLoss[0], 4.0);
    EXPECT_NEAR(first.m_PipingHeadLoss[0], stop.pipes[1]->m_PipeHeadLoss[0], 1e-9);
    EXPECT_NEAR(first.m_PipingHeadLoss[0], 1.38, 0.01);
    EXPECT_DOUBLE_EQ(second.m_MajorHeadLoss[0], 19.0);
    EXPECT_NEAR(second.m_PipingHeadLoss[0], 11.06, 0.01);
    EXPECT_NEAR(first.m_TotalHeadLoss[0] + second.m_TotalHeadLoss[0], 35.44, 0.01);
}

// The report's summaries list what the critical path's objects answer, both seasons merged into
// one row per object and text.
TEST_F(PumpTest, ReportSummariesListThePathsObjects)
{
    CKitNetwork net;
    PumpLoop loop(net, 1);
    CPump& p = *loop.pumps[0];
    p.m_bUseOwnTag = true;
    p.m_Tag = "P-9";
    std::vector<PumpReportLine> lines;
    p.GetReportLines(lines);
    // The lines under a heading, up to the next line that is not indented.
    const auto section = [&lines](const char* heading) {
        std::vector<const PumpReportLine*> out;
        size_t i = 0;
        while (i < lines.size() && lines[i].m_Label != heading)
            ++i;
        EXPECT_LT(i, lines.size()) << heading;
        for (++i; i < lines.size() && lines[i].m_Indent == 1; ++i)
            out.push_back(&lines[i]);
        return out;
    };

    // Major: the pump's own items (a vertical inline pump also lists its diffuser), once each
    // with both seasons; 4.0 ft of miscellaneous valves.
    const std::vector<const PumpReportLine*> major = section("System major components head loss summary");
    std::vector<std::vector<std::string>> own;
    for (const PumpReportLine* line : major) {
        if (line->m_Label == "P-9")
            own.push_back({line->m_Values[0].str(), line->m_Values[1].str(), line->m_Values[2].str()});
    }
    const std::vector<std::vector<std::string>> expected = {
        {"Balancing Valve", "0", "0"},      {"Control Valve", "0", "0"},    {"Venturi", "0", "0"},
        {"Miscellaneous Valves", "4", "4"}, {"Suction Diffuser", "0", "0"},
    };
    EXPECT_EQ(own, expected);
    EXPECT_TRUE(section("System minor components head loss summary").empty());

    // Piping: the three pipes, 50, 150 and 200 ft at 2.764 ft per 100 ft: 1.38 -> 1.4,
    // 4.15 -> 4.1 and 5.53 -> 5.5 ft in both seasons.
    const std::vector<const PumpReportLine*> piping = section("System piping head loss summary");
    std::vector<std::vector<std::string>> values;
    for (const PumpReportLine* line : piping)
        values.push_back({line->m_Values[1].str(), line->m_Values[2].str()});
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::vector<std::string>>{{"1.4", "1.4"}, {"4.1", "4.1"}, {"5.5", "5.5"}}));
}
