#include "model/CUpdateInfo.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "model/project/CProject.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Ports(const CMyArray<int, int>& ports)
{
    return std::vector<int>(ports.GetData(), ports.GetData() + ports.GetSize());
}

} // namespace

TEST(CUpdateInfo, ConstructorsSetWhereTheRequestStands)
{
    CProject project;
    CComponent component(&project);
    CArray<int, int> list;
    list.Add(4);
    list.Add(7);
    const int ended[] = {2, 0, 5, -1, 9};

    const struct {
        const char* name;
        CUpdateInfo* request;
        CComponent* component;
        std::vector<int> ports;
    } cases[] = {
        {"code", new CUpdateInfo(CUpdateInfo::MakeCode(0x0500, 1)), nullptr, {}},
        {"component", new CUpdateInfo(0x05000000, &component), &component, {}},
        {"one port", new CUpdateInfo(0x05000000, &component, 3), &component, {3}},
        {"two ports", new CUpdateInfo(0x05000000, &component, 3, 1), &component, {3, 1}},
        {"list", new CUpdateInfo(0x05000000, &component, &list), &component, {4, 7}},
        {"no list", new CUpdateInfo(0x05000000, &component, static_cast<const CArray<int, int>*>(nullptr)),
         &component, {}},
        {"array ended by -1", new CUpdateInfo(0x05000000, &component, ended), &component, {2, 0, 5}},
        {"no array", new CUpdateInfo(0x05000000, &component, static_cast<const int*>(nullptr)), &component, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request->m_pComponent, c.component);
        EXPECT_EQ(Ports(c.request->m_Ports), c.ports);
        EXPECT_EQ(c.request->m_pConnector, nullptr);
        EXPECT_EQ(c.request->m_pComponent2, nullptr);
        EXPECT_EQ(c.request->m_Ports2.GetSize(), 0);
        EXPECT_EQ(c.request->m_Status, 0u);
        EXPECT_EQ(c.request->m_ConnectInfos.GetSize(), 0);
        EXPECT_EQ(c.request->m_Results.GetSize(), 0);
        EXPECT_EQ(c.request->m_Arguments.GetSize(), 0);
        EXPECT_EQ(c.request->m_LinkedRequests.GetSize(), 0);
        delete c.request;
    }
    // 0x0500 x 0x10000 + 1: kind 0x0500, season 1.
    const CUpdateInfo request(CUpdateInfo::MakeCode(0x0500, 1));
    EXPECT_EQ(request.m_Code, 0x05000001);
    EXPECT_EQ(request.GetKind(), 0x0500);
    EXPECT_EQ(request.GetSeason(), 1);
}

TEST(CUpdateInfo, TheConnectorFormTakesTheEndsAskedFor)
{
    CProject project;
    CComponent start(&project);
    CComponent end(&project);
    CConnector connector(&project);
    connector.m_pStartComponent = &start;
    connector.m_nStartPort = 2;
    connector.m_pEndComponent = &end;
    connector.m_nEndPort = 5;

    const struct {
        const char* name;
        bool startEnd;
        bool finishEnd;
        CComponent* first;
        std::vector<int> ports;
        CComponent* second;
        std::vector<int> ports2;
    } cases[] = {
        {"both", true, true, &start, {2}, &end, {5}},
        {"start", true, false, &start, {2}, nullptr, {}},
        {"finish", false, true, &end, {5}, nullptr, {}},
        {"neither", false, false, nullptr, {}, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CUpdateInfo request(0x06000000, &connector, c.startEnd, c.finishEnd);
        EXPECT_EQ(request.m_pConnector, &connector);
        EXPECT_EQ(request.m_Code, 0x06000000);
        EXPECT_EQ(request.m_pComponent, c.first);
        EXPECT_EQ(Ports(request.m_Ports), c.ports);
        EXPECT_EQ(request.m_pComponent2, c.second);
        EXPECT_EQ(Ports(request.m_Ports2), c.ports2);
    }
}

TEST(CUpdateInfo, InitStartsAgainButKeepsResultsArgumentsAndTheResolverSet)
{
    CProject project;
    CComponent component(&project);
    CUpdateInfo request(0x00000000, &component, 1);
    double value = 5.0;
    request.AddResult(false, &value, nullptr);
    request.AddArgument(&value, nullptr);
    request.m_Status = RequestStatus::Addressed | RequestStatus::HasLinkedRequests;
    request.m_ConnectInfos.Add(12);
    request.m_ConnectInfos2.Add(13);
    request.m_LinkedRequests.Add(&request);
    request.m_ResolverSet.Add(40);

    CArray<int, int> ports2;
    ports2.Add(8);
    request.Init(0x02000001, nullptr, nullptr, nullptr, &component, &ports2);
    EXPECT_EQ(request.m_Code, 0x02000001);
    EXPECT_EQ(request.m_Status, 0u);
    EXPECT_EQ(request.m_pComponent, nullptr);
    EXPECT_EQ(request.m_Ports.GetSize(), 0);
    EXPECT_EQ(request.m_pComponent2, &component);
    EXPECT_EQ(Ports(request.m_Ports2), (std::vector<int>{8}));
    EXPECT_EQ(request.m_ConnectInfos.GetSize(), 0);
    EXPECT_EQ(request.m_ConnectInfos2.GetSize(), 0);
    EXPECT_EQ(request.m_LinkedRequests.GetSize(), 0);
    EXPECT_EQ(request.m_Results.GetSize(), 2);
    EXPECT_EQ(request.m_Arguments.GetSize(), 2);
    EXPECT_EQ(request.m_ResolverSet.GetSize(), 1);
}

TEST(CUpdateInfo, NewDoubleResultsTakeTheirKindsDefault)
{
    const struct {
        int kind;
        bool alternative;
        double expected;
    } cases[] = {
        {0x0000, false, 0.0},    {0x020E, false, 1.0},   {0x0400, false, -999.0}, {0x0501, false, -999.0},
        {0x0708, false, -998.0}, {0x0A04, false, -998.0}, {0x0304, false, 27.0},  {0x0907, false, 27.0},
        {0x0303, false, 30.0},   {0x0706, false, 50.0},  {0x0707, false, 125.0},  {0x0504, false, 500.0},
        {0x0A05, false, 500.0},  {0x0710, false, 1000.0}, {0x0719, false, 1000.0}, {0x0D06, false, 0.0},
        {0x022D, true, 0.0},
    };
    for (const auto& c : cases) {
        CUpdateInfo request(CUpdateInfo::MakeCode(c.kind, 1));
        double value = 12345.0;
        BYTE status = 0x02;
        request.AddResult(c.alternative, &value, &status);
        EXPECT_EQ(value, c.expected) << std::hex << c.kind;
        EXPECT_EQ(status, AnswerStatus::NoAnswerYet) << std::hex << c.kind;
        EXPECT_EQ(request.GetResult(0), &value);
    }
}

TEST(CUpdateInfo, NewResultsOfOtherTypesTakeTheirKindsDefault)
{
    // Supplies by kind: 0x0006 460 V 3 phases, 0x0008 120 V 1 phase, 0x000B 208 V 1 phase.
    const struct {
        int kind;
        int volts;
        int phases;
    } supplies[] = {{0x0006, 460, 3}, {0x0007, 460, 3}, {0x0008, 120, 1}, {0x000B, 208, 1},
                    {0x000C, 460, 3}, {0x000D, 120, 1}, {0x000E, 460, 3}, {0x000F, 120, 1}};
    for (const auto& c : supplies) {
        CUpdateInfo request(CUpdateInfo::MakeCode(c.kind, 0));
        CVoltPhase supply(1, 1);
        BYTE status = 0;
        request.AddResult(false, &supply, &status);
        EXPECT_EQ(supply.m_Volts, c.volts) << c.kind;
        EXPECT_EQ(supply.m_Phases, c.phases) << c.kind;
        EXPECT_EQ(status, 0x04);
    }

    CUpdateInfo fluidRequest(CUpdateInfo::MakeCode(0x0500, 0));
    CFluid fluid(2, 0.4);
    fluidRequest.AddResult(false, &fluid, nullptr);
    EXPECT_EQ(fluid.GetType(), FluidWater);
    EXPECT_EQ(fluid.GetConcentration(), 0.0);

    CUpdateInfo airRequest(CUpdateInfo::MakeCode(0x0221, 1));
    CPsychrometricData air(75.0, CPsychrometricData::GivenRelativeHumidity, 0.5);
    airRequest.AddResult(false, &air, nullptr);
    EXPECT_EQ(air.GetGivenProperties(), 0);
    EXPECT_EQ(air.GetDryBulb(), -999.0);
    EXPECT_EQ(air.GetWetBulb(), -999.0);

    CUpdateInfo textRequest(CUpdateInfo::MakeCode(0x0618, 0));
    CString text = "old";
    textRequest.AddResult(false, &text, nullptr);
    EXPECT_TRUE(text.IsEmpty());

    // Bytes (0x0B19 starts at 1) and ints.
    const struct {
        int kind;
        bool alternative;
        BYTE expected;
    } bytes[] = {{0x0204, false, 0}, {0x022D, false, 0}, {0x0C02, false, 0}, {0x0B19, false, 1}};
    for (const auto& c : bytes) {
        CUpdateInfo request(CUpdateInfo::MakeCode(c.kind, 0));
        BYTE value = 0x77;
        request.AddResult(c.alternative, &value, nullptr);
        EXPECT_EQ(value, c.expected) << c.kind;
    }
    for (const int kind : {0x021C, 0x021D, 0x0700}) {
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
        int value = 99;
        request.AddResult(false, &value, nullptr);
        EXPECT_EQ(value, 0) << kind;
    }
}

TEST(CUpdateInfo, KindsWithoutADefaultLeaveTheValueAndMarkNoAnswer)
{
    // 0x0228 has no default; the record kinds (0x0400 with the alternative, 0x020D, 0x090A)
    // get theirs with their records.
    for (const auto& [kind, alternative] : {std::pair{0x0228, false}, std::pair{0x0400, true},
                                            std::pair{0x020D, false}, std::pair{0x090A, false}}) {
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
        double value = 3.5;
        BYTE status = 0x02;
        request.AddResult(alternative, &value, &status);
        EXPECT_EQ(value, 3.5) << kind;
        EXPECT_EQ(status, 0x04) << kind;
    }
}

TEST(CUpdateInfo, SlotsAndTheirStatusBytes)
{
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0000, 0));
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    BYTE statusA = 0;
    BYTE statusC = 0;
    request.AddResult(false, &a, &statusA);
    request.AddResult(false, &b, nullptr);
    request.AddResult(false, &c, &statusC);
    double argument = 1.0;
    BYTE argumentStatus1 = 0x02;
    BYTE argumentStatus2 = 0x08;
    request.AddArgument(&argument, &argumentStatus1);
    request.AddArgument(&argument, &argumentStatus2);

    EXPECT_EQ(request.GetResult(1), &b);
    EXPECT_EQ(request.GetResult(3), nullptr);
    EXPECT_EQ(request.GetResult(-1), nullptr);
    EXPECT_EQ(request.GetArgument(1), &argument);
    EXPECT_EQ(request.GetArgument(2), nullptr);
    EXPECT_EQ(request.GetResultStatus(1), 0); // no status byte
    EXPECT_EQ(request.GetResultStatus(3), 0); // no slot
    EXPECT_EQ(request.GetArgumentStatus(1), 0x08);

    request.SetResultStatus(0, 0x02);
    request.SetResultStatus(1, 0x02); // nothing to write
    request.SetResultStatus(5, 0x02);
    request.OrResultStatus(2, 0x01);
    EXPECT_EQ(statusA, 0x02);
    EXPECT_EQ(statusC, 0x05);
    // 0x02 | 0x05 = 0x07
    EXPECT_EQ(request.GetCombinedResultStatus(), 0x07);

    // Arguments 0x02 | 0x08 = 0x0A into every result that has a status byte.
    request.TakeArgumentStatus();
    EXPECT_EQ(statusA, 0x0A);
    EXPECT_EQ(statusC, 0x0A);

    statusA = 0;
    request.FillUnsetResultStatus(0x04);
    EXPECT_EQ(statusA, 0x04);
    EXPECT_EQ(statusC, 0x0A);
}

TEST(CUpdateInfo, DispatchMarksCountOnlyWhileTheRequestIsSent)
{
    CUpdateInfo request(0);
    EXPECT_FALSE(request.MarkHandled());
    EXPECT_FALSE(request.MarkHandledIf(0x02));
    request.MarkPartial();
    EXPECT_EQ(request.m_Status, 0u);

    request.m_Status = RequestStatus::InDispatch;
    request.MarkPartial();
    EXPECT_EQ(request.m_Status, RequestStatus::InDispatch | RequestStatus::PartlyHandled);
    EXPECT_FALSE(request.MarkHandledIf(0x00));
    EXPECT_FALSE(request.MarkHandledIf(0x12)); // not an answer
    EXPECT_TRUE(request.MarkHandledIf(0x02));
    EXPECT_TRUE(request.m_Status & RequestStatus::Handled);

    CUpdateInfo handled(0);
    handled.m_Status = RequestStatus::InDispatch;
    EXPECT_TRUE(handled.MarkHandled());
    handled.MarkPartial(); // already handled
    EXPECT_EQ(handled.m_Status, RequestStatus::InDispatch | RequestStatus::Handled);
}
