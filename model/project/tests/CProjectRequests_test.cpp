// The project's value-request queue: filing in code order, removal with the cursor and the
// group start kept on their requests, clearing, and the solve's re-resolution of queued
// requests with retirement.
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NetworkTestKit;

TEST(CProjectRequests, FilingKeepsAscendingCodesAndArrivalOrderWithinACode)
{
    CProject project;
    auto* a = new CUpdateInfo(0x05000000);
    auto* b = new CUpdateInfo(0x02000001);
    auto* c = new CUpdateInfo(0x05000000);
    auto* d = new CUpdateInfo(0x06000000);
    auto* e = new CUpdateInfo(0x02000001);
    for (CUpdateInfo* request : {a, b, c, d, e})
        project.QueueUpdateInfo(request);
    // 0x02000001 (b, e), 0x05000000 (a, c), 0x06000000 (d).
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 5);
    EXPECT_EQ(project.m_UpdateInfoQueue[0], b);
    EXPECT_EQ(project.m_UpdateInfoQueue[1], e);
    EXPECT_EQ(project.m_UpdateInfoQueue[2], a);
    EXPECT_EQ(project.m_UpdateInfoQueue[3], c);
    EXPECT_EQ(project.m_UpdateInfoQueue[4], d);
}

TEST(CProjectRequests, ARequestWithPortsButNoComponentIsNotKept)
{
    CProject project;
    CComponent component(&project);
    auto* firstWithout = new CUpdateInfo(0x05000000, static_cast<CComponent*>(nullptr), 2);
    auto* secondWithout = new CUpdateInfo(0x05000000, &component, 1);
    secondWithout->m_Ports2.Add(3);            // no second component
    auto* whole = new CUpdateInfo(0x05000000); // no component and no ports: kept
    project.QueueUpdateInfo(firstWithout);
    project.QueueUpdateInfo(secondWithout);
    project.QueueUpdateInfo(whole);
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);
    EXPECT_EQ(project.m_UpdateInfoQueue[0], whole);
}

TEST(CProjectRequests, RemovalKeepsTheCursorAndTheGroupStartOnTheirRequests)
{
    const struct {
        const char* name;
        int removed;     // position removed
        int cursor;      // before
        int groupStart;  // before
        int cursorAfter; // cursor >= removed: one back
        int groupAfter;  // group start > removed: one back
    } cases[] = {
        {"at the cursor", 2, 2, 2, 1, 2},
        {"before the cursor", 0, 2, 1, 1, 0},
        {"after the cursor", 3, 1, 1, 1, 1},
        {"between group start and cursor", 1, 3, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        std::vector<CUpdateInfo*> requests;
        for (int i = 0; i < 4; ++i) {
            requests.push_back(new CUpdateInfo(CUpdateInfo::MakeCode(0x0500 + i, 0)));
            project.QueueUpdateInfo(requests.back());
        }
        project.m_UpdateInfoCursor = c.cursor;
        project.m_UpdateInfoGroupStart = c.groupStart;
        project.RemoveQueuedUpdateInfo(requests[c.removed]);
        EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 3);
        EXPECT_EQ(project.m_UpdateInfoCursor, c.cursorAfter);
        EXPECT_EQ(project.m_UpdateInfoGroupStart, c.groupAfter);
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(project.m_UpdateInfoQueue[i], requests[c.removed]);
    }
}

TEST(CProjectRequests, ARequestTheQueueDoesNotHoldIsLeftAlone)
{
    CProject project;
    project.QueueUpdateInfo(new CUpdateInfo(0x05000000));
    CUpdateInfo onTheStack(0x05000000);
    project.RemoveQueuedUpdateInfo(&onTheStack); // not deleted: it is not the queue's
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);
    EXPECT_EQ(onTheStack.m_Code, 0x05000000);
}

TEST(CProjectRequests, FilingInFrontOfTheCursorKeepsItOnTheRequestBeingResolved)
{
    CProject project;
    auto* first = new CUpdateInfo(0x05000000);
    auto* current = new CUpdateInfo(0x06000000);
    project.QueueUpdateInfo(first);
    project.QueueUpdateInfo(current);
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 2);
    project.m_UpdateInfoCursor = 1;                       // a pass is resolving `current`
    project.QueueUpdateInfo(new CUpdateInfo(0x02000000)); // goes to position 0
    EXPECT_EQ(project.m_UpdateInfoQueue[project.m_UpdateInfoCursor], current);
    project.QueueUpdateInfo(new CUpdateInfo(0x07000000)); // behind: the cursor stays
    EXPECT_EQ(project.m_UpdateInfoQueue[project.m_UpdateInfoCursor], current);
}

TEST(CProjectRequests, RequestsFiledBeforeAPassAreAllResolvedFromTheStart)
{
    // Filed outside a pass (the cursor names nothing), then the pass starts at 0: every request
    // is met, lowest code first.
    CProject project;
    project.QueueUpdateInfo(new CUpdateInfo(0x06000000));
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);
    project.m_UpdateInfoCursor = 1; // after a pass
    project.QueueUpdateInfo(new CUpdateInfo(0x05000000));
    project.QueueUpdateInfo(new CUpdateInfo(0x02000000));
    project.m_UpdateInfoCursor = 0;
    std::vector<int> met;
    for (; project.m_UpdateInfoCursor < project.m_UpdateInfoQueue.GetSize(); ++project.m_UpdateInfoCursor)
        met.push_back(project.m_UpdateInfoQueue[project.m_UpdateInfoCursor]->m_Code);
    EXPECT_EQ(met, (std::vector<int>{0x02000000, 0x05000000, 0x06000000}));
}

TEST(CProjectRequests, ClearingDeletesEverythingAndResetsTheCursor)
{
    CProject project;
    for (int i = 0; i < 3; ++i)
        project.QueueUpdateInfo(new CUpdateInfo(0x05000000));
    project.m_UpdateInfoCursor = 2;
    project.m_UpdateInfoGroupStart = 1;
    project.ClearRequestQueue();
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
    EXPECT_EQ(project.m_UpdateInfoCursor, 0);
    EXPECT_EQ(project.m_UpdateInfoGroupStart, 0);
}

// A queued request is answered, resolved again when its input changes, and retired when its
// answer is final.
TEST(CProjectRequests, QueuedRequestsAreAnsweredResolvedAgainAndRetired)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // The coil asks the heating flow leaving the pump (0x0602, first answer along the flow)
    // from its inlet; the pump answers 0x0602 at its outlet with status 4 (a default): not
    // final, so the request stays queued.
    loop.P->SetAnswer(0x0602, 1, 10.0, 4);
    double flow = 0.0;
    BYTE status = 0;
    auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(0x0602, 0), loop.C, 0);
    request->AddResult(false, &flow, &status);
    project.QueueUpdateInfo(request);
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);

    const int recalculated = loop.C->m_RecalculateCount;
    EXPECT_EQ(request->Resolve(&project), 1); // 0 -> 10 gpm
    EXPECT_EQ(flow, 10.0);
    EXPECT_EQ(status, 4);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);
    EXPECT_EQ(loop.C->m_RecalculateCount, recalculated + 1); // changed: the coil recalculates

    // Unchanged: no recalculation.
    EXPECT_EQ(request->Resolve(&project), 0);
    EXPECT_EQ(loop.C->m_RecalculateCount, recalculated + 1);

    // The pump's answer becomes determined (status 2): changed, and final, so retired.
    loop.P->SetAnswer(0x0602, 1, 12.5, 2);
    EXPECT_EQ(request->Resolve(&project), 1);
    EXPECT_EQ(flow, 12.5);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
    EXPECT_EQ(loop.C->m_RecalculateCount, recalculated + 2);
}

TEST(CProjectRequests, ADoubleAnswerChangesByTheKindsTolerance)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    const struct {
        const char* name;
        int kind; // first answer along the flow from the coil's inlet, answered by the pump
        double from;
        double to;
        int changed;
    } cases[] = {
        {"0.000009 within 1e-5", 0x0602, 10.0, 10.000009, 0},
        {"0.00002 beyond 1e-5", 0x0602, 10.0, 10.00002, 1},
        {"another kind of the same tolerance", 0x0709, 10.0, 10.00002, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loop.P->SetAnswer(c.kind, 1, c.from, 4);
        double value = 0.0;
        BYTE status = 0;
        auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(c.kind, 0), loop.C, 0);
        request->AddResult(false, &value, &status);
        project.QueueUpdateInfo(request);
        request->Resolve(&project);
        loop.P->SetAnswer(c.kind, 1, c.to, 4);
        EXPECT_EQ(request->Resolve(&project), c.changed);
        project.ClearRequestQueue();
    }
}

TEST(CProjectRequests, LinkedRequestsAreRetiredTogetherWhenOneIsAnswered)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    loop.P->SetAnswer(0x0602, 1, 10.0, 2);
    double flowA = 0.0, flowB = 0.0;
    BYTE statusA = 0, statusB = 0;
    auto* a = new CUpdateInfo(CUpdateInfo::MakeCode(0x0602, 0), loop.C, 0);
    a->AddResult(false, &flowA, &statusA);
    auto* b = new CUpdateInfo(CUpdateInfo::MakeCode(0x0602, 1), loop.C, 0);
    b->AddResult(false, &flowB, &statusB);
    a->m_Status |= RequestStatus::HasLinkedRequests;
    b->m_Status |= RequestStatus::HasLinkedRequests;
    a->m_LinkedRequests.Add(b);
    b->m_LinkedRequests.Add(a);
    project.QueueUpdateInfo(a);
    project.QueueUpdateInfo(b);
    // a is answered (status 2): it retires b and then itself.
    EXPECT_EQ(a->Resolve(&project), 1);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
    EXPECT_EQ(flowA, 10.0);
}
