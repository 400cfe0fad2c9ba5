// The transfer-air schedule: spaces that pass air on and spaces that receive it, with the spaces
// at the other end of their transfer paths.
#include "reports/CTransferAirSchedule.h"
#include "reports/CTransferAirSchedulePageIn.h"
#include "reports/CTransferAirSchedulePageOut.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

#include "model/CSpace.h"
#include "model/project/tests/NetworkTestKit.h"

using namespace ReportsTestKit;
using namespace NetworkTestKit;

namespace {

struct TransferPlan {
    // S-1 passes 100 cfm (heating) and 150 cfm (cooling) to S-2 and S-10; S-4 passes 50 cfm in
    // heating only and has nothing connected; S-5 has no transfer air.
    explicit TransferPlan(CKitNetwork& net)
    {
        const auto space = [&](const char* tag, double out0, double out1, double in0, double in1) {
            auto* s = net.Insert(new CSpace(&net.Project()));
            s->SetUserTag(tag);
            s->m_TransferOutAirflow[0] = out0;
            s->m_TransferOutAirflow[1] = out1;
            s->m_TransferInAirflow[0] = in0;
            s->m_TransferInAirflow[1] = in1;
            s->m_bModified = false;
            return s;
        };
        s1 = space("S-1", 100.0, 150.0, 0.0, 0.0);
        s10 = space("S-10", 0.0, 0.0, 40.0, 60.0);
        s2 = space("S-2", 0.0, 0.0, 60.0, 90.0);
        s4 = space("S-4", 50.0, 0.0, 0.0, 0.0);
        s5 = space("S-5", 0.0, 0.0, 0.0, 0.0);
        // Through a fitting with three ports: S-1 out -> F.0, F.1 -> S-10 in, F.2 -> S-2 in.
        fitting = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet, PortFlowRole::Outlet});
        net.Connect(s1, SpacePort::TransferOut, fitting, 0);
        net.Connect(fitting, 1, s10, SpacePort::TransferIn);
        net.Connect(fitting, 2, s2, SpacePort::TransferIn);
        s2->m_NoteArray.Add(new CNote("DOOR UNDERCUT", CoordinationKind::TransferAirSchedule));
    }
    CSpace *s1, *s2, *s4, *s5, *s10;
    CComponent* fitting;
};

} // namespace

TEST(TransferAirSchedule, OutAndInPages)
{
    CKitNetwork net;
    CProject& project = net.Project();
    SetUnits(project, Units::English);
    TransferPlan plan(net);
    project.m_CoordinationFlags |= CoordinationKind::TransferAirSchedule;
    CTransferAirSchedule schedule(&project);
    AddProjectItemsToOutput(&project, &schedule);
    schedule.FillPages();
    ASSERT_EQ(2u, schedule.GetPages().size());
    const CSchedulePage& out = *schedule.GetOutPage();
    const CSchedulePage& in = *schedule.GetInPage();
    EXPECT_EQ(CString("TRANSFER AIR SCHEDULE, OUT"), out.Cell(0, 0).m_Text);
    EXPECT_EQ(CString("Transfer In"), in.GetName(2));
    EXPECT_EQ((std::vector<std::string>{"", "", "TRANSFER AIRFLOW RATE", "", ""}), RowTexts(out, 1));
    EXPECT_EQ((std::vector<std::string>{"", "", "HEATING SEASON", "COOLING SEASON", ""}), RowTexts(out, 2));
    EXPECT_EQ((std::vector<std::string>{"TRANSFER FROM", "TRANSFER TO", "(CFM)", "(CFM)", "NOTES"}), RowTexts(out, 3));
    // The other spaces in natural tag order; a space with nothing connected has none.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"S-1", "S-2, S-10", "100", "150", ""}, {"S-4", "", "50", "0", ""}}),
              DataRows(out));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"S-2", "S-1", "60", "90", "1"}, {"S-10", "S-1", "40", "60", ""}}),
              DataRows(in));
    EXPECT_EQ(CString("TRANSFER TO"), in.Cell(3, 0).m_Text);
    EXPECT_EQ((std::vector<CString>{"DOOR UNDERCUT"}), in.GetNotes());
}

// 100 cfm = 169.9 m³/h and 150 cfm = 254.85 m³/h, shown to 1 m³/h.
TEST(TransferAirSchedule, DualUnitsPutTheSecondSystemInTheLinesSecondRow)
{
    CKitNetwork net;
    CProject& project = net.Project();
    SetUnits(project, Units::EnglishDual);
    TransferPlan plan(net);
    CTransferAirSchedule schedule(&project);
    schedule.AddSpace(plan.s1);
    schedule.AddSpace(plan.s5);
    schedule.FillPages();
    const CSchedulePage& out = *schedule.GetOutPage();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"S-1", "S-2, S-10", "100", "150", ""}, {"", "", "170", "255", ""}}),
              DataRows(out));
    EXPECT_TRUE(schedule.GetInPage()->GetEntries().empty());
}
