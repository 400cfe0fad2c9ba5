#include "model/CUpdateInfo.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CConsumptionLoadInfo.h"
#include "model/CDWVFixtureUnitInfo.h"
#include "model/CDomesticFixtureUnitInfo.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "model/project/CProject.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UpdateInfoTest {

std::vector<int> Ports(const CMyArray<int, int>& ports)
{
    return std::vector<int>(ports.GetData(), ports.GetData() + ports.GetSize());
}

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
        {"no list",
         new CUpdateInfo(0x05000000, &component, static_cast<const CArray<int, int>*>(nullptr)),
         &component,
         {}},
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
        {0x0000, false, 0.0},    {0x020E, false, 1.0},    {0x0400, false, -999.0}, {0x0501, false, -999.0},
        {0x0708, false, -998.0}, {0x0A04, false, -998.0}, {0x0304, false, 27.0},   {0x0907, false, 27.0},
        {0x0303, false, 30.0},   {0x0706, false, 50.0},   {0x0707, false, 125.0},  {0x0504, false, 500.0},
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
    // 0x0228 carries the caller's record; 0x020D's seven-pair record gets its default with its
    // class.
    for (const int kind : {0x0228, 0x020D, 0x7777}) {
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
        double value = 3.5;
        BYTE status = 0x02;
        request.AddResult(false, &value, &status);
        EXPECT_EQ(value, 3.5) << kind;
        EXPECT_EQ(status, 0x04) << kind;
    }
}

TEST(CUpdateInfo, RecordKindsStartWithAClearedRecord)
{
    CComponent load(nullptr);
    // A consumption-load record: 0x0307-0x0308, 0x0401, 0x070B-0x070C, 0x090B, and 0x0400 with
    // the alternative. Cleared: valid again, no entries; the season stays.
    for (const auto& [kind, alternative] :
         {std::pair{0x0307, false}, std::pair{0x0401, false}, std::pair{0x070C, false}, std::pair{0x090B, false},
          std::pair{0x0400, true}}) {
        CConsumptionLoadInfo info(1);
        info.AddEntry(nullptr, -1, &load, 0, 5000.0, 2, 1.0, 0, 0, 0, false);
        info.m_bValid = 0;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 1));
        request.AddResult(alternative, &info, &status);
        EXPECT_EQ(info.m_EntryArray.GetSize(), 0) << kind;
        EXPECT_EQ(info.m_bValid, 1) << kind;
        EXPECT_EQ(status, 0x04);
    }
    CDomesticFixtureUnitInfo domestic(0);
    domestic.AddEntry(nullptr, -1, &load, 0, 2.0, 3.0, 0, 2, 1.0, 0.0, 0, 0, false);
    CUpdateInfo domesticRequest(CUpdateInfo::MakeCode(0x090A, 0));
    domesticRequest.AddResult(false, &domestic, nullptr);
    EXPECT_FALSE(domestic.HasEntries());
    CDWVFixtureUnitInfo drain(0);
    drain.AddEntry(&load, 0, 4.0, 2, 0);
    CUpdateInfo drainRequest(CUpdateInfo::MakeCode(0x0C03, 0));
    drainRequest.AddResult(false, &drain, nullptr);
    EXPECT_FALSE(drain.HasEntries());
    // Absent record slots read as records of no season and no entries.
    EXPECT_EQ(drainRequest.GetResultLoadInfo(4).m_Season, -1);
    EXPECT_FALSE(drainRequest.GetResultDrainFixtureUnits(4).HasEntries());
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

TEST(CUpdateInfo, TypedSlotsReadTheirAbsentValueAndWriteNothingOutsideTheSlots)
{
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0000, 0));
    double first = 0.0;
    double second = 0.0;
    request.AddResult(false, &first, nullptr);
    request.AddResult(false, &second, nullptr);

    request.SetResultDouble(1, 2.5);
    request.AddToResultDouble(1, 0.25);
    EXPECT_EQ(second, 2.75);
    // Result 3 of a request with two results: reads 0.0, writing does nothing.
    request.SetResultDouble(3, 9.0);
    request.AddToResultDouble(3, 9.0);
    EXPECT_EQ(request.GetResultDouble(3), 0.0);
    EXPECT_EQ(request.GetResultInt(5), 0);
    EXPECT_EQ(request.GetResultByte(5), 0);
    EXPECT_TRUE(request.GetResultString(5).IsEmpty());
    EXPECT_EQ(request.GetResultAirState(5).GetDryBulb(), -999.0);
    EXPECT_EQ(request.GetArgumentDouble(0), 0.0);
    EXPECT_EQ(request.GetArgumentByte(0), 0);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 2.75);

    int count = 3;
    BYTE flag = 0;
    CString text;
    CVoltPhase supply;
    CFluid fluid;
    CUpdateInfo typed(CUpdateInfo::MakeCode(0x7777, 0)); // a kind without defaults
    typed.AddResult(false, &count, nullptr);
    typed.AddResult(false, &flag, nullptr);
    typed.AddResult(false, &text, nullptr);
    typed.AddResult(false, &supply, nullptr);
    typed.AddResult(false, &fluid, nullptr);
    typed.AddToResultInt(0, 4);
    typed.SetResultByte(1, 7);
    typed.SetResultString(2, "A/B");
    typed.SetResultVoltPhase(3, CVoltPhase(208, 3));
    typed.SetResultFluid(4, CFluid(FluidEthyleneGlycol, 0.3));
    EXPECT_EQ(typed.GetResultInt(0), 7);
    EXPECT_EQ(typed.GetResultByte(1), 7);
    EXPECT_EQ(typed.GetResultString(2), CString("A/B"));
    EXPECT_EQ(supply.m_Volts, 208);
    EXPECT_EQ(supply.m_Phases, 3);
    EXPECT_EQ(fluid.GetType(), FluidEthyleneGlycol);

    double argument = 4.5;
    BYTE argumentByte = 9;
    typed.AddArgument(&argument, nullptr);
    typed.AddArgument(&argumentByte, nullptr);
    EXPECT_EQ(typed.GetArgumentDouble(0), 4.5);
    EXPECT_EQ(typed.GetArgumentByte(1), 9);

    typed.AddToSet(5);
    typed.AddToSet(3);
    typed.AddToSet(5);
    EXPECT_EQ(Ports(typed.m_ResolverSet), (std::vector<int>{5, 3}));
}

// A component that answers requests addressed to it as the test says, and records what it
// was asked to recalculate for.
class CAnsweringComponent : public CComponent {
public:
    using CComponent::CComponent;
    int HandleValueRequest(CUpdateInfo* request) override
    {
        ++m_Handled;
        if (m_bMarks)
            request->MarkHandled();
        if (m_Status)
            request->SetResultStatus(0, m_Status);
        return m_Changed;
    }
    void RecalculateForRequest(int code) override { m_RecalculatedFor.push_back(code); }
    bool m_bMarks = false;
    BYTE m_Status = 0;
    int m_Changed = 0;
    int m_Handled = 0;
    std::vector<int> m_RecalculatedFor;
};

class CAnsweringConnector : public CConnector {
public:
    using CConnector::CConnector;
    int HandleValueRequest(CUpdateInfo* request) override
    {
        ++m_Handled;
        request->MarkHandled();
        return 0;
    }
    int m_Handled = 0;
};

TEST(CUpdateInfo, SendAsksTheAddressedObjectAndReportsWhetherItWasHandled)
{
    CProject project;
    CAnsweringComponent component(&project);
    CAnsweringConnector connector(&project);

    // Addressed with both a connector and a component: only the connector's handler.
    CUpdateInfo both(CUpdateInfo::MakeCode(0x0600, 0), &component, 0);
    both.m_pConnector = &connector;
    both.m_Status = RequestStatus::Addressed;
    EXPECT_TRUE(both.Send(&project));
    EXPECT_EQ(connector.m_Handled, 1);
    EXPECT_EQ(component.m_Handled, 0);
    EXPECT_EQ(both.m_Status, RequestStatus::Addressed); // dispatch bits clear again

    // A handler that answers without marking: not handled, whatever it returns.
    component.m_Changed = 1;
    CUpdateInfo addressed(CUpdateInfo::MakeCode(0x0600, 0), &component, 0);
    addressed.m_Status = RequestStatus::Addressed | RequestStatus::Handled | RequestStatus::PartlyHandled;
    EXPECT_FALSE(addressed.Send(&project));
    EXPECT_EQ(component.m_Handled, 1);
    EXPECT_EQ(addressed.m_Status, RequestStatus::Addressed);

    // Not addressed: the resolver. A direct kind computes its answer but never marks the
    // request handled: 0x0008 takes the project's small-motor supply.
    project.m_VoltPhaseMotorSmall = CVoltPhase(115, 1);
    CVoltPhase supply;
    BYTE status = 0;
    CUpdateInfo direct(CUpdateInfo::MakeCode(0x0008, 0), &component);
    direct.AddResult(false, &supply, &status);
    EXPECT_FALSE(direct.Send(&project));
    EXPECT_EQ(supply.m_Volts, 115);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(direct.m_Status, 0u);
}

TEST(CUpdateInfo, ResolveOfAnAddressedRequestRecalculatesItsObjectAndRetiresWhenFinal)
{
    CProject project;
    CAnsweringComponent component(&project);
    double value = 0.0;
    BYTE status = 0;
    auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(0x0600, 1), &component, 0);
    request->AddResult(false, &value, &status);
    request->m_Status = RequestStatus::Addressed;
    project.QueueUpdateInfo(request);

    // Still a default (4): stays queued; changed: the object recalculates for the code.
    component.m_Status = 0x04;
    component.m_Changed = 1;
    component.m_bModified = false;
    EXPECT_EQ(request->Resolve(&project), 1);
    EXPECT_TRUE(component.m_bModified);
    EXPECT_EQ(component.m_RecalculatedFor, (std::vector<int>{0x06000001}));
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);

    // Answered (2), unchanged: recalculated for the new answer and retired.
    component.m_Status = 0x02;
    component.m_Changed = 0;
    EXPECT_EQ(request->Resolve(&project), 0);
    EXPECT_EQ(component.m_RecalculatedFor, (std::vector<int>{0x06000001, 0x06000001}));
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
}

TEST(CUpdateInfo, ResolveRetiresABlockedAnswerWithTheArgumentsStatus)
{
    CProject project;
    CAnsweringComponent component(&project);
    double value = 0.0;
    BYTE first = 0;
    BYTE second = 0;
    double argument = 1.0;
    BYTE argumentStatus = 0x04;
    auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(0x0600, 0), &component, 0);
    request->AddResult(false, &value, &first);
    request->AddResult(false, &value, &second);
    request->AddArgument(&argument, &argumentStatus);
    request->m_Status = RequestStatus::Addressed;
    project.QueueUpdateInfo(request);
    // Result 0 blocked (8), result 1 unset: the results take the arguments' status 4.
    component.m_Status = 0x08;
    second = 0;
    request->Resolve(&project);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
    EXPECT_EQ(first, 0x04);
    EXPECT_EQ(second, 0x04);
    EXPECT_TRUE(component.m_RecalculatedFor.empty()); // neither changed nor newly answered
}

TEST(CUpdateInfo, ResolveWithTheRetireMarkRetiresWhateverTheAnswer)
{
    CProject project;
    CAnsweringComponent component(&project);
    double value = 0.0;
    BYTE status = 0;
    auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(0x0600, 0), &component, 0);
    request->AddResult(false, &value, &status);
    request->m_Status = RequestStatus::Addressed | RequestStatus::RetireAfterResolution;
    project.QueueUpdateInfo(request);
    component.m_Status = 0x04;
    request->Resolve(&project);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
}

TEST(CUpdateInfo, DiffersComparesWhereTheRequestStandsAndItsSlots)
{
    CProject project;
    CComponent a(&project);
    CComponent b(&project);
    double value = 0.0;
    double other = 0.0;
    const auto make = [&](int code, CComponent* component, int port, double* slot) {
        auto request = std::make_unique<CUpdateInfo>(code, component, port);
        request->AddResult(false, slot, nullptr);
        return request;
    };
    const auto base = make(0x06000000, &a, 1, &value);
    EXPECT_FALSE(base->Differs(*make(0x06000000, &a, 1, &value)));
    EXPECT_TRUE(base->Differs(*make(0x06000001, &a, 1, &value)));
    EXPECT_TRUE(base->Differs(*make(0x06000000, &b, 1, &value)));
    EXPECT_TRUE(base->Differs(*make(0x06000000, &a, 2, &value)));
    EXPECT_TRUE(base->Differs(*make(0x06000000, &a, 1, &other)));
    auto addressed = make(0x06000000, &a, 1, &value);
    addressed->m_Status = RequestStatus::Addressed;
    EXPECT_TRUE(base->Differs(*addressed));
}

} // namespace UpdateInfoTest
