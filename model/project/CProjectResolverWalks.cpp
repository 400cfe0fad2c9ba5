// The network kinds of the value-request resolver: walks over the connection table from the
// request's start nodes that ask every object met and combine the answers. The path is an array
// of node handles visited in order while it grows (breadth first); an answer of 1 lets the walk
// pass the object, 8 ends the branch there, anything else is an answer.
//
// While a request is dispatched (CUpdateInfo::Send) most kinds only find out whether anything
// answers: the first answer that counts marks the request handled and ends the walk before it
// is used.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CConsumptionLoadInfo.h"
#include "model/CDWVFixtureUnitInfo.h"
#include "model/CDomesticFixtureUnitInfo.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CSpace.h"
#include "model/CTee.h"
#include "model/CUpdateInfo.h"
#include "model/ClassTags.h"
#include "model/project/RequestKinds.h"
#include "model/project/RequestNames.h"
#include "model/project/ResolverAnswers.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace ResolverWalks {

constexpr BYTE Pass = AnswerStatus::Answer1;
constexpr BYTE Blocked = AnswerStatus::Answer8;
constexpr BYTE Determined = AnswerStatus::Answered;
constexpr int AllDirections = 3; // ExtendPath options: also through dual and no-flow links
constexpr int AlongFlow = 0;
constexpr double NoTemperature = -999.0; // °F
constexpr double NoPressure = -998.0;    // the mark of "nothing answered yet" of the pressure maxima

enum class Next {
    Stop, // the branch ends at this node
    Pass, // the walk goes on behind this node
    End,  // the whole walk ends
};

int CodeOf(int kind, int season)
{
    return CUpdateInfo::MakeCode(kind, season);
}

bool IsAnswer(BYTE status)
{
    return status != Pass && status != Blocked;
}

// One walk of one request.
struct Walk {
    CProject& project;
    CUpdateInfo& request;
    const RequestKind& entry;
    CMyArray<int, int>& path;
    int season;
    int code;
    INT_PTR startCount;

    bool TestsDispatch() const { return !(entry.flags & RequestFlag::NoDispatchTest); }
    bool InDispatch() const { return (request.m_Status & RequestStatus::InDispatch) != 0; }
    // The dispatch test on an answer: true when it marked the request handled (the walk ends).
    bool Handled(BYTE status) { return TestsDispatch() && request.MarkHandledIf(status); }

    // The common screen of an object's status: 8 ends the branch, 1 passes, an answer that marks
    // the request handled ends the walk. Nothing for an answer the walk goes on to use.
    std::optional<Next> Screen(BYTE status)
    {
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass)
            return Next::Pass;
        if (Handled(status))
            return Next::End;
        return std::nullopt;
    }

    // An answer that counts: its status joins (Joins) or sets (Answers) result 0's, and its node
    // joins the request's set.
    void Joins(int handle, BYTE status)
    {
        request.OrResultStatus(0, status);
        request.AddToSet(handle);
    }
    void Answers(int handle, BYTE status)
    {
        request.SetResultStatus(0, status);
        request.AddToSet(handle);
    }

    // The same object's answer to the entry's second kind, written into result 1 itself.
    void AskSecondInto(int handle)
    {
        if (void* second = request.GetResult(1)) {
            const BYTE secondStatus = Ask(handle, second, CodeOf(entry.secondKind, season));
            if (secondStatus != Pass)
                request.SetResultStatus(1, secondStatus);
        }
    }

    CConnectInfo* Record(int handle) const { return project.GetConnectInfo(handle); }
    CComponent* ComponentAt(int handle) const { return project.GetConnectInfoComponent(handle); }
    bool IsConnectorNode(int handle) const { return NodeHandle::IsConnectorSide(handle); }

    // Asks the object of the node: a component at the record's port, a connector with the
    // component and port of its end. A node of no object ends its branch.
    BYTE Ask(int handle, void* value, int askCode) const
    {
        const CConnectInfo* record = project.GetConnectInfo(handle);
        if (!record)
            return Blocked;
        if (NodeHandle::IsComponentSide(handle))
            return record->m_pComponent ? record->m_pComponent->AnswerPathRequest(value, askCode, record->m_nPort)
                                        : Blocked;
        if (NodeHandle::IsConnectorSide(handle))
            return record->m_pConnector
                       ? record->m_pConnector->AnswerPathRequest(value, askCode, record->m_pComponent, record->m_nPort)
                       : Blocked;
        return Pass;
    }

    // The records of the component's host at port -1, on the component side.
    void AppendHostRecords(int handle)
    {
        const CComponent* component = Record(handle) ? Record(handle)->m_pComponent : nullptr;
        if (!component || !component->m_pHost)
            return;
        CMyArray<int, int> records;
        project.FindConnectInfos(records, component->m_pHost, -1);
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
            project.AppendPathNode(path, NodeHandle::Component(records[i]));
    }

    // Out of every start node through its own port. Without anything behind the start nodes
    // (and without sub-requests) the answer is "nothing connected": status 2 on the results
    // named.
    bool FirstStep(int options, int resultsNothingConnected = 1, bool withHosts = false)
    {
        const INT_PTR before = path.GetSize();
        for (INT_PTR i = 0; i < startCount; ++i) {
            project.ExtendPath(season, path, static_cast<int>(i), true, options, 0);
            if (withHosts)
                AppendHostRecords(path[i]);
        }
        if (path.GetSize() > before)
            return true;
        if (request.m_LinkedRequests.GetSize() == 0) {
            for (int n = 0; n < resultsNothingConnected; ++n)
                request.SetResultStatus(n, Determined);
        }
        return false;
    }

    // Visits the nodes behind the start nodes in order while the path grows.
    template <class Visit> void Traverse(int passOptions, int teeMode, Visit&& visit, bool withHosts = false)
    {
        for (INT_PTR i = startCount; i < path.GetSize(); ++i) {
            const int handle = path[i];
            const Next next = visit(handle);
            if (next == Next::End)
                return;
            if (next == Next::Pass) {
                project.ExtendPath(season, path, static_cast<int>(i), false, passOptions, teeMode);
                if (withHosts)
                    AppendHostRecords(handle);
            }
        }
    }

    // The nodes the first step appended, for the kinds that look no further.
    template <class Visit> void VisitFirstStep(INT_PTR end, Visit&& visit)
    {
        for (INT_PTR i = startCount; i < end && i < path.GetSize(); ++i) {
            if (visit(path[i]) == Next::End)
                return;
        }
    }

    // The network of the first start record; -1 without one or outside the networks.
    int StartNetwork() const
    {
        if (startCount == 0)
            return -1;
        const CConnectInfo* record = Record(path[0]);
        if (!record || record->m_nNetwork < 0 || record->m_nNetwork >= project.m_NetworkCount)
            return -1;
        return record->m_nNetwork;
    }

    BYTE FlowRole(int handle) const
    {
        const CConnectInfo* record = Record(handle);
        return record && season >= 0 && season < 2 ? record->m_FlowRole[season] : ConnectFlow::None;
    }

    void FillUnset(BYTE status) { request.FillUnsetResultStatus(status); }
};

// ---- The common ways

// The first object that answers writes result 0 and ends the walk.
void FirstAnswer(Walk& walk)
{
    void* result = walk.request.GetResult(0);
    if (!result)
        return;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const BYTE status = walk.Ask(handle, result, walk.code);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        walk.Answers(handle, status);
        return Next::End;
    });
}

// The same along the flow: a connector is passed only where its end has a determined role. In
// dispatch an answer that does not mark the request handled is passed.
void FirstAnswerDirected(Walk& walk)
{
    void* result = walk.request.GetResult(0);
    if (!result)
        return;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const BYTE status = walk.Ask(handle, result, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass) {
            if (walk.IsConnectorNode(handle)) {
                const BYTE role = walk.FlowRole(handle);
                if (role != ConnectFlow::Enters && role != ConnectFlow::Leaves)
                    return Next::Stop;
            }
            return Next::Pass;
        }
        if (walk.TestsDispatch() && walk.InDispatch())
            return walk.request.MarkHandledIf(status) ? Next::End : Next::Pass;
        walk.Answers(handle, status);
        return Next::End;
    });
    walk.FillUnset(walk.entry.flags & RequestFlag::UnsetAsDetermined ? Determined : AnswerStatus::NoAnswerYet);
}

// The first answer, stepping also into the hosts of the components met.
void FirstAnswerWithHosts(Walk& walk)
{
    void* result = walk.request.GetResult(0);
    if (!result)
        return;
    walk.FirstStep(AllDirections, 1, true);
    walk.Traverse(
        AllDirections, 1,
        [&](int handle) {
            const BYTE status = walk.Ask(handle, result, walk.code);
            if (status == Blocked)
                return Next::Stop;
            if (status == Pass)
                return Next::Pass;
            walk.Answers(handle, status);
            return Next::End;
        },
        true);
    walk.FillUnset(Determined);
}

// Sums and maxima of double answers. A stopping way ends the branch at an answering object,
// a passing one goes on through it.
enum class Combine { Sum, Maximum };

void Accumulate(Walk& walk, Combine combine, bool passing, double start, int askedKind = 0)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    *result = start;
    const int options = walk.entry.flags & RequestFlag::FlowDirectionOnly ? AlongFlow : AllDirections;
    const bool once = walk.entry.flags & RequestFlag::EachObjectOnce;
    const int askCode = askedKind ? CodeOf(askedKind, walk.season) : walk.code;
    std::unordered_set<const CProjectDispObj*> met;
    walk.FirstStep(options);
    walk.Traverse(options, 0, [&](int handle) {
        if (once && !met.insert(walk.project.GetConnectInfoObject(handle)).second)
            return Next::Pass; // counted already where the path met it first
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, askCode);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (combine == Combine::Sum)
            *result += value;
        else if (value > *result || *result == NoPressure)
            *result = value;
        walk.Joins(handle, status);
        return passing ? Next::Pass : Next::Stop;
    });
    if (passing && !(walk.entry.flags & RequestFlag::KeepUnset))
        walk.FillUnset(Determined);
}

// The smallest positive value (kind A) of the pipes at the request's ports, with the same
// pipe's kind B value in result 1; equal values keep the first.
void SmallestAdjacentPipe(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    double* second = static_cast<double*>(walk.request.GetResult(1));
    if (!result)
        return;
    *result = 0.0;
    if (second)
        *second = 0.0;
    walk.FirstStep(AllDirections);
    walk.VisitFirstStep(walk.path.GetSize(), [&](int handle) {
        if (!walk.IsConnectorNode(handle))
            return Next::Pass;
        double a = 0.0;
        const BYTE status = walk.Ask(handle, &a, CodeOf(walk.entry.askedKind, 0));
        if (!IsAnswer(status))
            return Next::Pass;
        if (walk.Handled(status))
            return Next::End;
        double b = 0.0;
        if (walk.entry.secondKind)
            walk.Ask(handle, &b, CodeOf(walk.entry.secondKind, 0));
        if (a > 0.0 && (*result == 0.0 || *result > a)) {
            *result = a;
            if (second)
                *second = b;
            walk.request.AddToSet(handle);
        }
        walk.request.OrResultStatus(0, status);
        walk.request.OrResultStatus(1, status);
        return Next::Pass;
    });
}

// The largest answer over every record of the first start record's network: each record's
// component, else its connector, is asked.
void NetworkMaximum(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    const int network = walk.StartNetwork();
    if (network < 0) {
        walk.request.MarkPartial();
        walk.request.SetResultStatus(0, Determined);
        return;
    }
    bool first = true;
    int count = 0;
    const int* records = walk.project.GetNetworkRecords(network, count);
    for (int r = 0; r < count; ++r) {
        const int index = records[r];
        const CConnectInfo& record = walk.project.m_ConnectInfoArray[index];
        if (!record.m_pComponent && !record.m_pConnector)
            continue;
        const int handle = record.m_pComponent ? NodeHandle::Component(index) : NodeHandle::Connector(index);
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, walk.code);
        if (!IsAnswer(status))
            continue;
        if (walk.Handled(status))
            return;
        if (first || value > *result)
            *result = value;
        first = false;
        walk.request.OrResultStatus(0, status);
        walk.request.AddToSet(NodeHandle::Connector(index));
    }
}

// Only connectors are asked; the first that answers writes result 0.
void FirstConnectorAnswer(Walk& walk)
{
    void* result = walk.request.GetResult(0);
    if (!result)
        return;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle))
            return Next::Pass;
        const BYTE status = walk.Ask(handle, result, walk.code);
        if (!IsAnswer(status))
            return Next::Stop;
        walk.Answers(handle, status);
        return Next::End;
    });
}

// ---- Kinds with their own rule

bool IsSpace(const CComponent* component)
{
    return component && component->IsKindOf(RUNTIME_CLASS(CSpace));
}

// The fan class comes with the air-handling family; until then a fan is known by its tag.
bool IsFan(const CComponent* component)
{
    return component && component->m_ClassTag == ClassTag::Fan;
}

// Objects of the class given as argument 0 add their 0x020B answer to result 0 and their
// 0x020C answer to result 1, and end their branch; other objects pass.
void ObjectsOfClass(Walk& walk)
{
    const CRuntimeClass* cls = static_cast<const CRuntimeClass*>(walk.request.GetArgument(0));
    double* first = static_cast<double*>(walk.request.GetResult(0));
    double* second = static_cast<double*>(walk.request.GetResult(1));
    walk.FirstStep(AllDirections, 2);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const CProjectDispObj* object = walk.project.GetConnectInfoObject(handle);
        if (!cls || !object || !object->IsOfClass(cls))
            return Next::Pass;
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, 0));
        if (IsAnswer(status)) {
            if (walk.Handled(status))
                return Next::End;
            if (first)
                *first += value;
            walk.Joins(handle, status);
        }
        double other = 0.0;
        const BYTE otherStatus = walk.Ask(handle, &other, CodeOf(walk.entry.secondKind, 0));
        if (otherStatus != Pass) {
            if (second)
                *second += other;
            walk.request.OrResultStatus(1, otherStatus);
        }
        return Next::Stop;
    });
}

// Any true answer before a space or a fan: meeting one of those first answers false at once.
void TrueBeforeSpaceOrFan(Walk& walk)
{
    BYTE* result = static_cast<BYTE*>(walk.request.GetResult(0));
    bool found = false;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (const CComponent* component = walk.ComponentAt(handle)) {
            const CComponent* checked = component->m_pHost ? component->m_pHost : component;
            if (IsSpace(checked) || IsFan(checked)) {
                found = false;
                return Next::End;
            }
            BYTE answer = 0;
            const BYTE status = walk.Ask(handle, &answer, walk.code);
            if (const std::optional<Next> next = walk.Screen(status))
                return *next;
            walk.Joins(handle, status);
            if (answer) {
                found = true;
                return Next::Stop;
            }
            return Next::Pass;
        }
        return Next::Pass;
    });
    if (result)
        *result = found ? 1 : 0;
}

// The components beyond the fans met at their port 1: true when two or more answer true and
// none false.
void BeyondFans(Walk& walk)
{
    BYTE* result = static_cast<BYTE*>(walk.request.GetResult(0));
    std::vector<const CComponent*> fans;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const CComponent* component = walk.ComponentAt(handle);
        if (component && (IsFan(component) || IsFan(component->m_pHost)) &&
            walk.project.GetConnectInfoPort(handle) == 1) {
            fans.push_back(component);
            return Next::Stop;
        }
        return Next::Pass;
    });
    walk.path.RemoveAll();
    for (const CComponent* fan : fans) {
        const int record = walk.project.FindConnectInfo(fan, 1);
        if (record >= 0)
            walk.path.Add(NodeHandle::Component(record));
    }
    walk.startCount = walk.path.GetSize();
    int yes = 0;
    int no = 0;
    if (walk.startCount > 0) {
        for (INT_PTR i = 0; i < walk.startCount; ++i)
            walk.project.ExtendPath(walk.season, walk.path, static_cast<int>(i), true, AllDirections, 0);
        walk.Traverse(AllDirections, 0, [&](int handle) {
            if (!walk.ComponentAt(handle))
                return Next::Pass;
            BYTE answer = 0;
            const BYTE status = walk.Ask(handle, &answer, walk.code);
            if (status == Blocked)
                return Next::Stop;
            if (status == Pass)
                return Next::Pass;
            walk.Joins(handle, status);
            (answer ? yes : no) += 1;
            return Next::Stop;
        });
    }
    if (result)
        *result = yes >= 2 && no == 0 ? 1 : 0;
}

// The tags of the objects that answer kind 0x0211, joined with ", "; a space ends its branch.
void TagsOfAnswering(Walk& walk)
{
    CString* result = static_cast<CString*>(walk.request.GetResult(0));
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, walk.season));
        if (status == Blocked)
            return Next::Stop;
        if (status != Pass) {
            if (walk.Handled(status))
                return Next::End;
            if (const CProjectDispObj* object = walk.project.GetConnectInfoObject(handle); object && result) {
                CString tag;
                object->GetTag(tag, -1);
                if (!result->IsEmpty())
                    *result += ", ";
                *result += tag;
            }
            walk.Joins(handle, status);
        }
        return IsSpace(walk.ComponentAt(handle)) ? Next::Stop : Next::Pass;
    });
}

// The first object answering kind 0x0218 writes result 0; the same object's 0x0219 answer goes
// into result 1.
void FirstWithSecond(Walk& walk)
{
    void* first = walk.request.GetResult(0);
    if (!first)
        return;
    walk.FirstStep(AllDirections, 2);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const BYTE status = walk.Ask(handle, first, CodeOf(walk.entry.askedKind, walk.season));
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass)
            return Next::Pass;
        walk.Answers(handle, status);
        walk.AskSecondInto(handle);
        return Next::End;
    });
}

// The air state with the highest (0x021F) or lowest (0x0220) dry bulb among the answers; an
// answer with an unset dry bulb only replaces an unset result.
void ExtremeAirState(Walk& walk, bool highest)
{
    CPsychrometricData* result = static_cast<CPsychrometricData*>(walk.request.GetResult(0));
    if (!result)
        return;
    result->Clear();
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        CPsychrometricData air;
        air.Clear();
        const BYTE status = walk.Ask(handle, &air, walk.code);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        walk.Joins(handle, status);
        const bool resultUnset = IsUnsetTemperature(result->GetDryBulb());
        const bool answerSet = !IsUnsetTemperature(air.GetDryBulb());
        if (resultUnset || (answerSet && (highest ? air.GetDryBulb() > result->GetDryBulb()
                                                  : air.GetDryBulb() < result->GetDryBulb())))
            *result = air;
        return Next::Stop;
    });
}

// The first air state; a space that passes ends its branch. 0x0221-0x0223 copy the answer,
// 0x0224-0x0225 let the object write result 0 itself.
void FirstAirState(Walk& walk, bool intoResult)
{
    CPsychrometricData* result = static_cast<CPsychrometricData*>(walk.request.GetResult(0));
    if (!result)
        return;
    result->Clear();
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        CPsychrometricData air;
        air.Clear();
        const BYTE status = walk.Ask(handle, intoResult ? result : &air, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass)
            return IsSpace(walk.ComponentAt(handle)) ? Next::Stop : Next::Pass;
        if (walk.Handled(status))
            return Next::End;
        if (!intoResult)
            *result = air;
        walk.Answers(handle, status);
        return Next::End;
    });
}

// Only the first step's nodes: the first answer, written into result 0.
void FirstAnswerOfFirstStep(Walk& walk)
{
    void* result = walk.request.GetResult(0);
    if (!result)
        return;
    walk.FirstStep(AllDirections);
    walk.VisitFirstStep(walk.path.GetSize(), [&](int handle) {
        const BYTE status = walk.Ask(handle, result, walk.code);
        if (!IsAnswer(status))
            return Next::Pass;
        if (walk.Handled(status))
            return Next::End;
        walk.Answers(handle, status);
        return Next::End;
    });
}

// Two passing sums: every object is asked the first kind and, after an answer, the second.
void TwoPassingSums(Walk& walk)
{
    double* first = static_cast<double*>(walk.request.GetResult(0));
    double* second = static_cast<double*>(walk.request.GetResult(1));
    if (first)
        *first = 0.0;
    if (second)
        *second = 0.0;
    walk.FirstStep(AllDirections, 2);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, walk.season));
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (first)
            *first += value;
        walk.request.OrResultStatus(0, status);
        double other = 0.0;
        const BYTE otherStatus = walk.Ask(handle, &other, CodeOf(walk.entry.secondKind, walk.season));
        if (IsAnswer(otherStatus)) {
            if (second)
                *second += other;
            walk.request.OrResultStatus(1, otherStatus);
        }
        walk.request.AddToSet(handle);
        return Next::Pass;
    });
}

// A component of the class with this tag among the records of the request's network answers
// byte 1 (its class comes with its own family; it is known by its tag until then).
void ComponentInNetwork(Walk& walk, WORD tag)
{
    BYTE* result = static_cast<BYTE*>(walk.request.GetResult(0));
    const int network = walk.StartNetwork();
    if (network < 0) {
        walk.request.SetResultStatus(0, Determined);
        return;
    }
    int count = 0;
    const int* records = walk.project.GetNetworkRecords(network, count);
    for (int r = 0; r < count; ++r) {
        const CConnectInfo& record = walk.project.m_ConnectInfoArray[records[r]];
        if (record.m_pComponent && record.m_pComponent->m_ClassTag == tag) {
            if (result)
                *result = 1;
            walk.request.AddToSet(NodeHandle::Connector(records[r]));
            break;
        }
    }
    walk.request.SetResultStatus(0, Determined);
}

// The network's fluid: cached per network once a component of it answered with status 2.
void NetworkFluid(Walk& walk)
{
    CFluid* result = static_cast<CFluid*>(walk.request.GetResult(0));
    if (result)
        *result = CFluid(FluidWater, 0.0);
    const int network = walk.StartNetwork();
    if (network < 0) {
        walk.request.SetResultStatus(0, Determined);
        return;
    }
    CProject& project = walk.project;
    const bool cached =
        network < project.m_NetworkFluidKnown.GetSize() && network < project.m_NetworkFluidArray.GetSize();
    if (cached && project.m_NetworkFluidKnown[network]) {
        if (result)
            *result = project.m_NetworkFluidArray[network];
        walk.request.SetResultStatus(0, project.m_NetworkFluidKnown[network]);
        return;
    }
    int count = 0;
    const int* records = project.GetNetworkRecords(network, count);
    for (int r = 0; r < count; ++r) {
        const CConnectInfo& record = project.m_ConnectInfoArray[records[r]];
        if (!record.m_pComponent)
            continue;
        const int handle = NodeHandle::Component(records[r]);
        CFluid fluid(FluidWater, 0.0);
        const BYTE status = walk.Ask(handle, &fluid, walk.code);
        if (status != Determined)
            continue;
        if (walk.Handled(status))
            return;
        if (result)
            *result = fluid;
        walk.request.SetResultStatus(0, Determined);
        walk.request.AddToSet(handle);
        if (cached) {
            project.m_NetworkFluidArray[network] = fluid;
            project.m_NetworkFluidKnown[network] = Determined;
        }
        return;
    }
}

// The first temperature along the flow, limited to -100 .. 500 °F (status bit 4 when it was).
void FirstTemperature(Walk& walk)
{
    FirstAnswerDirected(walk);
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result || IsUnsetTemperature(*result))
        return;
    if (*result < -100.0 || *result > 500.0) {
        *result = *result < -100.0 ? -100.0 : 500.0;
        walk.request.OrResultStatus(0, AnswerStatus::NoAnswerYet);
    }
}

// The highest (or lowest) temperature of the network in the request's season, cached per
// network and season. Components (tees left out) are asked first, then connectors.
void NetworkTemperature(Walk& walk, bool highest)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    *result = NoTemperature;
    walk.request.SetResultStatus(0, 0);
    const int network = walk.StartNetwork();
    if (network < 0 || walk.season < 0 || walk.season > 1) {
        walk.request.SetResultStatus(0, Determined);
        return;
    }
    CProject& project = walk.project;
    CMyArray<double, double>& values = highest ? project.m_NetworkHighTemp : project.m_NetworkLowTemp;
    CMyArray<BYTE, BYTE>& statuses = highest ? project.m_NetworkHighTempKnown : project.m_NetworkLowTempKnown;
    const INT_PTR entry = static_cast<INT_PTR>(network) * 2 + walk.season;
    const bool cached = entry < values.GetSize() && entry < statuses.GetSize();
    if (cached && statuses[entry]) {
        *result = values[entry];
        walk.request.SetResultStatus(0, statuses[entry]);
        return;
    }
    const int askCode = CodeOf(walk.entry.askedKind, walk.season);
    int count = 0;
    const int* records = project.GetNetworkRecords(network, count);
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < count; ++r) {
            const int index = records[r];
            const CConnectInfo& record = project.m_ConnectInfoArray[index];
            int handle = 0;
            if (pass == 0) {
                if (!record.m_pComponent || record.m_pComponent->IsTee())
                    continue;
                handle = NodeHandle::Component(index);
            } else {
                if (!record.m_pConnector)
                    continue;
                handle = NodeHandle::Connector(index);
            }
            double value = NoTemperature;
            BYTE status = walk.Ask(handle, &value, askCode);
            if (!IsAnswer(status) || IsUnsetTemperature(value))
                continue;
            if (highest && status != Determined)
                continue;
            if (highest && pass == 1)
                status = Determined;
            if (IsUnsetTemperature(*result) || (highest ? value > *result : value < *result))
                *result = value;
            walk.request.OrResultStatus(0, status);
            if (cached) {
                values[entry] = *result;
                statuses[entry] = walk.request.GetResultStatus(0);
            }
            walk.request.AddToSet(handle);
        }
    }
    walk.FillUnset(Determined);
}

// The largest flow: every object is asked the flow kind along the flow; the largest answer
// wins, and for the two-result kinds the same object's second kind goes into result 1.
void LargestFlow(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    const bool twoResults = walk.entry.secondKind != 0;
    *result = 0.0;
    if (twoResults)
        walk.request.SetResultDouble(1, 0.0);
    const int askCode = CodeOf(walk.entry.askedKind, walk.season);
    walk.FirstStep(AlongFlow, twoResults ? 2 : 1);
    walk.Traverse(AlongFlow, 0, [&](int handle) {
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, askCode);
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass)
            return Next::Pass;
        const CComponent* component = walk.ComponentAt(handle);
        if (!(component && component->IsTee()) && walk.Handled(status))
            return Next::End;
        walk.Joins(handle, status);
        if (value > *result) {
            *result = value;
            walk.request.OrResultStatus(0, status);
            if (twoResults)
                walk.AskSecondInto(handle);
        }
        return walk.InDispatch() ? Next::Pass : Next::Stop;
    });
}

// Objects of the class in argument 0 add their 0x060D answer and pass; others pass.
void SumOverClass(Walk& walk)
{
    const CRuntimeClass* cls = static_cast<const CRuntimeClass*>(walk.request.GetArgument(0));
    double* result = static_cast<double*>(walk.request.GetResult(0));
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const CProjectDispObj* object = walk.project.GetConnectInfoObject(handle);
        if (!cls || !object || !object->IsOfClass(cls))
            return Next::Pass;
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, 0));
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (result)
            *result += value;
        walk.Joins(handle, status);
        return Next::Pass;
    });
}

// The connectors' answers add up; a component of the class in argument 0 ends its branch.
void ConnectorsUpToClass(Walk& walk)
{
    const CRuntimeClass* cls = static_cast<const CRuntimeClass*>(walk.request.GetArgument(0));
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (result)
        *result = 0.0;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle)) {
            const CComponent* component = walk.ComponentAt(handle);
            return component && cls && component->IsOfClass(cls) ? Next::Stop : Next::Pass;
        }
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status != Pass) {
            if (walk.Handled(status))
                return Next::End;
            if (result)
                *result += value;
            walk.Joins(handle, status);
        }
        return Next::Pass;
    });
}

// Every object once: major components into slot 0, connectors and other components into
// slot 1; sums (0x060F, 0x0B11) or the objects' own records (0x0610, 0x0B12).
void SplitByMajor(Walk& walk, bool records)
{
    if (!records) {
        walk.request.SetResultDouble(0, 0.0);
        walk.request.SetResultDouble(1, 0.0);
    }
    const int askCode = CodeOf(walk.entry.askedKind, walk.season);
    std::unordered_set<const CProjectDispObj*> met;
    walk.FirstStep(AllDirections, 2);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!met.insert(walk.project.GetConnectInfoObject(handle)).second)
            return Next::Pass;
        const CComponent* component = walk.ComponentAt(handle);
        const int slot = component && component->IsMajorComponent() ? 0 : 1;
        double value = 0.0;
        void* target = records ? walk.request.GetResult(slot) : &value;
        if (!target)
            return Next::Pass;
        const BYTE status = walk.Ask(handle, target, askCode);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (!records)
            walk.request.AddToResultDouble(slot, value);
        walk.request.OrResultStatus(slot, status);
        walk.request.AddToSet(handle);
        return Next::Pass;
    });
}

// The texts of the objects met, each once, joined with "/". A passing source or load ends its
// branch; other passing objects are passed along the flow.
void JoinedTexts(Walk& walk)
{
    CString* result = static_cast<CString*>(walk.request.GetResult(0));
    std::vector<CString> texts;
    walk.FirstStep(AllDirections);
    walk.Traverse(AlongFlow, 0, [&](int handle) {
        CString text;
        const BYTE status = walk.Ask(handle, &text, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass) {
            if (const CComponent* component = walk.ComponentAt(handle)) {
                const int port = walk.project.GetConnectInfoPort(handle);
                if (component->IsHydronicSourceAt(walk.season, port) || component->IsHydronicLoadAt(walk.season, port))
                    return Next::Stop;
            }
            return Next::Pass;
        }
        if (walk.Handled(status))
            return Next::End;
        walk.Joins(handle, status);
        if (!text.IsEmpty()) {
            bool known = false;
            for (const CString& seen : texts)
                known = known || seen == text;
            if (!known)
                texts.push_back(text);
        }
        return Next::Stop;
    });
    if (result) {
        CString joined;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                joined += "/";
            joined += texts[i];
        }
        *result = joined;
    }
}

// The drain-waste-vent sum: components pass by their 0x0C02 byte (4 and 8 pass, others end
// the branch); connectors add their answers and pass.
void DrainConnectorSum(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (result)
        *result = 0.0;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle)) {
            BYTE kind = 0;
            const BYTE status = walk.Ask(handle, &kind, CodeOf(walk.entry.askedKind, 0));
            if (status == Blocked)
                return Next::Stop;
            return status == Pass || kind == 4 || kind == 8 ? Next::Pass : Next::Stop;
        }
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status != Pass) {
            if (result)
                *result += value;
            walk.Joins(handle, status);
        }
        return Next::Pass;
    });
}

// The passing maximum of the objects' 0x0800 answers.
void PassingMaximum(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    *result = 0.0;
    const int askCode = CodeOf(walk.entry.askedKind, walk.season);
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, askCode);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (value > *result)
            *result = value;
        walk.Joins(handle, status);
        return Next::Pass;
    });
}

// The class of a connector that comes with its own family, known by its tag until then.
bool IsConnectorOfTag(const CProjectDispObj* object, WORD tag)
{
    return object && object->m_ClassTag == tag && object->IsKindOf(RUNTIME_CLASS(CConnector));
}

// The air-system type byte of a component met by the air-system walks; -1 when it has none.
// Hoods and louvres are asked (kind 0x021B); the fans, dampers, terminal units, unit heaters,
// fan coils and heat pumps keep a byte of their own that comes with their families. A component
// of another class answers with its host's when the host is one of those.
int AirSystemType(const CComponent* component)
{
    if (!component)
        return -1;
    const auto asked = [&](const CComponent* c) {
        if (c->m_ClassTag != ClassTag::Hood && c->m_ClassTag != ClassTag::Louver)
            return -1;
        BYTE type = 0;
        const BYTE status =
            const_cast<CComponent*>(c)->AnswerPathRequest(&type, CodeOf(Request::AirTerminalRole, 0), 0);
        return IsAnswer(status) ? static_cast<int>(type) : -1;
    };
    const int own = asked(component);
    if (own >= 0 || !component->m_pHost)
        return own;
    return asked(component->m_pHost);
}

// The air-system type tests: type 1 sets flag A, 2 B, 3 C, 5 E; a pass-through that appends
// nothing (the end of a line) sets E, one that comes back to a start node sets C.
//   0x0204: true when A and not B (stops early on B);
//   0x0205: true when C and not E (stops early on E);
//   0x0206: true when E and neither B nor C (stops early on B or C).
void AirSystemTypeTest(Walk& walk)
{
    const int kind = walk.request.GetKind();
    bool a = false, b = false, c = false, e = false;
    const auto stopsEarly = [&] {
        return kind == Request::AirSystemTypeA ? b : kind == Request::AirSystemTypeC ? e : (b || c);
    };
    walk.FirstStep(AllDirections);
    for (INT_PTR i = walk.startCount; i < walk.path.GetSize() && !stopsEarly(); ++i) {
        const int handle = walk.path[i];
        switch (AirSystemType(walk.ComponentAt(handle))) {
        case 1:
            a = true;
            break;
        case 2:
            b = true;
            break;
        case 3:
            c = true;
            break;
        case 5:
            e = true;
            break;
        default:
            break;
        }
        if (stopsEarly())
            break;
        const INT_PTR before = walk.path.GetSize();
        const int last = walk.project.ExtendPath(walk.season, walk.path, static_cast<int>(i), false, AllDirections, 0);
        if (walk.path.GetSize() == before)
            e = true;
        for (INT_PTR s = 0; s < walk.startCount; ++s)
            c = c || (last == walk.path[s]);
    }
    const bool answer = kind == Request::AirSystemTypeA   ? (a && !b)
                        : kind == Request::AirSystemTypeC ? (c && !e)
                                                          : (e && !b && !c);
    if (answer) {
        walk.request.SetResultByte(0, 1);
        walk.request.SetResultStatus(0, Determined);
    }
    walk.FillUnset(Determined);
}

// An air component of type 6 answers true; a component without a type byte inside a space
// ends its branch.
void AirTypeSix(Walk& walk)
{
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        const CComponent* component = walk.ComponentAt(handle);
        if (!component)
            return Next::Pass;
        const int type = AirSystemType(component);
        if (type == 6) {
            walk.request.SetResultByte(0, 1);
            walk.request.SetResultStatus(0, Determined);
            walk.request.AddToSet(handle);
            return Next::End;
        }
        return type < 0 && IsSpace(component->m_pHost) ? Next::Stop : Next::Pass;
    });
}

// The largest first-kind value of the pipes of one service reached, with that pipe's second
// kind in result 1. Pipes end their branch; other nodes pass.
void LargestPipeValue(Walk& walk, WORD pipeTag)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    *result = 0.0;
    walk.request.SetResultDouble(1, 0.0);
    walk.FirstStep(AllDirections, 2);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle) || !IsConnectorOfTag(walk.project.GetConnectInfoObject(handle), pipeTag))
            return Next::Pass;
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, 0));
        if (!IsAnswer(status))
            return Next::Stop;
        walk.Joins(handle, status);
        if (value > *result) {
            *result = value;
            walk.request.OrResultStatus(0, status);
            double second = 0.0;
            const BYTE secondStatus = walk.Ask(handle, &second, CodeOf(walk.entry.secondKind, 0));
            if (secondStatus != Pass) {
                walk.request.SetResultDouble(1, second);
                walk.request.SetResultStatus(1, secondStatus);
            }
        }
        return Next::Stop;
    });
}

// The piping test of one service (0x0300 hydronic, 0x0903 domestic): every pipe of the class met
// is tested on its kind code; the first that fails answers byte 0 and ends the walk, a walk without
// a failure answers 1. Every node passes. Nothing connected keeps the default.
template <class Test> void PipesPassTest(Walk& walk, WORD pipeTag, Test passes)
{
    if (!walk.request.GetResult(0))
        return;
    BYTE answer = 1;
    if (!walk.FirstStep(AllDirections))
        return;
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle))
            return Next::Pass;
        const CProjectDispObj* object = walk.project.GetConnectInfoObject(handle);
        if (!IsConnectorOfTag(object, pipeTag))
            return Next::Pass;
        walk.request.AddToSet(handle);
        if (passes(static_cast<const CConnector*>(object)->GetPipeKindCode()))
            return Next::Pass;
        answer = 0;
        return Next::End;
    });
    walk.request.SetResultByte(0, answer);
    walk.request.SetResultStatus(0, Determined);
}

// The pipes' own calculation from argument 0 (0x0608, 0x0807, 0x0B0A), over the pipes at the
// request's ports: the smallest value above 0 in result 0, with that pipe's second value in
// result 1. A pipe that answers 8 or 1 is skipped.
void SmallestPipeCalculation(Walk& walk)
{
    if (!walk.request.GetResult(0))
        return;
    walk.request.SetResultDouble(0, 0.0);
    walk.request.SetResultDouble(1, 0.0);
    const double argument = walk.request.GetArgumentDouble(0);
    const BYTE argumentStatus = walk.request.GetArgumentStatus(0);
    bool taken = false;
    walk.FirstStep(AllDirections, 2);
    walk.VisitFirstStep(walk.path.GetSize(), [&](int handle) {
        if (!walk.IsConnectorNode(handle))
            return Next::Pass;
        const CProjectDispObj* object = walk.project.GetConnectInfoObject(handle);
        if (!IsConnectorOfTag(object, ClassTag::PipeHydronic) && !IsConnectorOfTag(object, ClassTag::PipeSteam) &&
            !IsConnectorOfTag(object, ClassTag::PipeDomestic))
            return Next::Pass;
        const CConnectInfo* record = walk.Record(handle);
        double value = 0.0;
        double second = 0.0;
        const BYTE own = static_cast<const CConnector*>(object)->CalculatePipeValue(
            walk.code, record->m_pComponent, record->m_nPort, argument, value, second);
        if (!IsAnswer(own))
            return Next::Pass;
        const BYTE status = own | argumentStatus;
        if (value > 0.0 && (!taken || value < walk.request.GetResultDouble(0))) {
            taken = true;
            walk.request.SetResultDouble(0, value);
            walk.request.SetResultStatus(0, status);
            walk.request.SetResultDouble(1, second);
            walk.request.SetResultStatus(1, status);
            walk.request.AddToSet(handle);
        }
        return Next::Pass;
    });
}

// The stopping maximum over the drain-waste-vent pipes; other nodes pass.
void DrainPipeMaximum(Walk& walk)
{
    double* result = static_cast<double*>(walk.request.GetResult(0));
    if (!result)
        return;
    *result = 0.0;
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        if (!walk.IsConnectorNode(handle) ||
            !IsConnectorOfTag(walk.project.GetConnectInfoObject(handle), ClassTag::PipeDWV))
            return Next::Pass;
        double value = 0.0;
        const BYTE status = walk.Ask(handle, &value, walk.code);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        if (value > *result)
            *result = value;
        walk.Joins(handle, status);
        return Next::Stop;
    });
}

// The smallest (0x022D) or largest (0x022E) duct at the request's ports: the shape byte
// (0x022F, non-zero for round) and three values (0x0230-0x0232) into results 0-3. A rectangular
// duct replaces a round one; two round ducts compare their 0x0230 values, two rectangular ones
// need both 0x0231 and 0x0232 smaller (larger).
void AdjacentDuct(Walk& walk)
{
    const bool smallest = walk.request.GetKind() == Request::SmallestAdjacentDuct;
    bool taken = false;
    BYTE takenShape = 0;
    double taken1 = 0.0, taken2 = 0.0, taken3 = 0.0;
    walk.FirstStep(AllDirections);
    walk.VisitFirstStep(walk.path.GetSize(), [&](int handle) {
        if (!walk.IsConnectorNode(handle) ||
            !IsConnectorOfTag(walk.project.GetConnectInfoObject(handle), ClassTag::Duct))
            return Next::Pass;
        BYTE shape = 0;
        const BYTE shapeStatus = walk.Ask(handle, &shape, CodeOf(Request::DuctShape, 0));
        if (!IsAnswer(shapeStatus))
            return Next::Pass;
        double v1 = 0.0, v2 = 0.0, v3 = 0.0;
        const BYTE s1 = walk.Ask(handle, &v1, CodeOf(Request::DuctDiameter, 0));
        const BYTE s2 = walk.Ask(handle, &v2, CodeOf(Request::DuctWidth, 0));
        const BYTE s3 = walk.Ask(handle, &v3, CodeOf(Request::DuctHeight, 0));
        const bool round = shape != 0;
        bool take = !taken;
        if (taken) {
            const bool takenRound = takenShape != 0;
            if (takenRound && !round)
                take = true;
            else if (takenRound && round)
                take = smallest ? v1 < taken1 : v1 > taken1;
            else if (!takenRound && !round)
                take = smallest ? (v2 < taken2 && v3 < taken3) : (v2 > taken2 && v3 > taken3);
        }
        if (take) {
            taken = true;
            takenShape = shape;
            taken1 = v1;
            taken2 = v2;
            taken3 = v3;
            walk.request.SetResultByte(0, shape);
            walk.request.SetResultStatus(0, shapeStatus);
            walk.request.SetResultDouble(1, v1);
            walk.request.SetResultStatus(1, s1);
            walk.request.SetResultDouble(2, v2);
            walk.request.SetResultStatus(2, s2);
            walk.request.SetResultDouble(3, v3);
            walk.request.SetResultStatus(3, s3);
            walk.request.AddToSet(handle);
        }
        return Next::Pass;
    });
}

// The loads the objects met add into result 0 themselves (0x0307, 0x0308, 0x090B pass on
// through answering objects, 0x070B stops at them). The walk goes on along the flow.
void CollectLoads(Walk& walk, bool stopping)
{
    CConsumptionLoadInfo* result = static_cast<CConsumptionLoadInfo*>(walk.request.GetResult(0));
    if (!result)
        return;
    result->Clear();
    walk.FirstStep(AllDirections);
    walk.Traverse(AlongFlow, 0, [&](int handle) {
        const BYTE status = walk.Ask(handle, result, walk.code);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        walk.Joins(handle, status);
        return stopping ? Next::Stop : Next::Pass;
    });
}

// The loads in series (0x0401 hydronic, 0x070C steam): every load met at its port adds its
// info and is passed; the first other answer ends the walk, and is added when no load was met
// yet or when it comes from a tee that neither splits nor merges in the season.
void LoadsInSeries(Walk& walk, bool steam)
{
    CConsumptionLoadInfo* result = static_cast<CConsumptionLoadInfo*>(walk.request.GetResult(0));
    if (!result)
        return;
    result->Clear();
    bool loadMet = false;
    walk.FirstStep(AllDirections);
    walk.Traverse(AlongFlow, 0, [&](int handle) {
        CConsumptionLoadInfo info(-1);
        const BYTE status = walk.Ask(handle, &info, walk.code);
        if (status == Blocked)
            return Next::Stop;
        if (status == Pass)
            return Next::Pass;
        const CComponent* component = walk.ComponentAt(handle);
        const int port = walk.project.GetConnectInfoPort(handle);
        const bool load = component && (steam ? component->IsSteamLoadAt(walk.season, port)
                                              : component->IsHydronicLoadAt(walk.season, port));
        const auto add = [&] {
            *result = *result + info;
            walk.Joins(handle, status);
        };
        if (load) {
            add();
            loadMet = true;
            return Next::Pass;
        }
        const CTee* tee =
            component && component->IsKindOf(RUNTIME_CLASS(CTee)) ? static_cast<const CTee*>(component) : nullptr;
        if (!loadMet || (tee && !tee->IsSplitting(walk.season) && !tee->IsMerging(walk.season)))
            add();
        return Next::End;
    });
}

// The supply temperature that reaches the node with the loads it serves (0x0400): result 0 the
// temperature (limited to -100 .. 500 °F, status 6 when it was), result 1 the loads between
// (a 0x0401 request at the answering node). Two different temperatures leave it undetermined.
void SupplyTemperatureWithLoads(Walk& walk)
{
    double* temperature = static_cast<double*>(walk.request.GetResult(0));
    CConsumptionLoadInfo* loads = static_cast<CConsumptionLoadInfo*>(walk.request.GetResult(1));
    if (!temperature)
        return;
    *temperature = NoTemperature;
    walk.request.SetResultStatus(0, 0);
    if (loads)
        loads->Clear();
    walk.request.SetResultStatus(1, 0);
    const double own = walk.request.GetArgumentDouble(0); // °F: the asker's own temperature
    walk.FirstStep(AllDirections);
    walk.Traverse(AllDirections, 0, [&](int handle) {
        CComponent* component = walk.ComponentAt(handle);
        const int port = walk.project.GetConnectInfoPort(handle);
        const bool connector = walk.IsConnectorNode(handle);
        if (connector || (component && !component->IsHydronicLoadAt(walk.season, port))) {
            double value = NoTemperature;
            const BYTE status = walk.Ask(handle, &value, CodeOf(walk.entry.askedKind, walk.season));
            if (!IsUnsetTemperature(value) && status == Determined && value != own) {
                // The loads between this node and the asker.
                CConsumptionLoadInfo between(-1);
                BYTE betweenStatus = 0;
                const CConnectInfo* record = walk.Record(handle);
                CConnector* pipe = connector ? record->m_pConnector : nullptr;
                const bool startEnd =
                    pipe && pipe->m_pStartComponent == record->m_pComponent && pipe->m_nStartPort == record->m_nPort;
                CUpdateInfo sub =
                    pipe ? CUpdateInfo(CodeOf(walk.entry.secondKind, walk.season), pipe, startEnd, !startEnd)
                         : CUpdateInfo(CodeOf(walk.entry.secondKind, walk.season), component, port);
                sub.AddResult(false, &between, &betweenStatus);
                walk.project.ResolveRequest(&sub);
                const double limited = value < -100.0 ? -100.0 : value > 500.0 ? 500.0 : value;
                if (*temperature == NoTemperature) {
                    *temperature = limited;
                    walk.request.SetResultStatus(0, limited != value ? 6 : Determined);
                    if (loads)
                        *loads = between;
                    walk.request.SetResultStatus(1, betweenStatus);
                } else if (*temperature == limited) {
                    if (loads)
                        *loads = *loads + between;
                    walk.request.OrResultStatus(0, Determined);
                    walk.request.OrResultStatus(1, betweenStatus);
                } else {
                    *temperature = NoTemperature;
                    if (loads)
                        loads->Clear();
                    walk.request.SetResultStatus(0, Pass);
                    walk.request.SetResultStatus(1, Pass);
                    return Next::End;
                }
                walk.request.AddToSet(handle);
                return Next::Stop;
            }
        }
        // No usable temperature here. Sources end the branch, and so do connectors whose end has
        // no single flow sense (whether a hydronic tee closes a direction comes with the tee's
        // family).
        if (component && component->IsHydronicSourceAt(walk.season, port))
            return Next::Stop;
        if (connector) {
            const BYTE role = walk.FlowRole(handle);
            if (role != ConnectFlow::Enters && role != ConnectFlow::Leaves)
                return Next::Stop;
        }
        return Next::Pass;
    });
}

// The fixture units the objects met answer, each into a fresh info that `add` folds into
// result 0; an answering object ends its branch, a passing one is passed along the flow.
template <class Info, class Add> void CollectFixtureUnits(Walk& walk, Add&& add)
{
    Info* result = static_cast<Info*>(walk.request.GetResult(0));
    if (!result)
        return;
    result->m_EntryArray.RemoveAll();
    walk.FirstStep(AllDirections);
    walk.Traverse(AlongFlow, 0, [&](int handle) {
        Info info(-1);
        const BYTE status = walk.Ask(handle, &info, walk.code);
        if (const std::optional<Next> next = walk.Screen(status))
            return *next;
        add(*result, info);
        walk.Joins(handle, status);
        return Next::Stop;
    });
}

void CollectDomesticFixtureUnits(Walk& walk)
{
    CollectFixtureUnits<CDomesticFixtureUnitInfo>(
        walk, [](CDomesticFixtureUnitInfo& result, const CDomesticFixtureUnitInfo& info) { result = result + info; });
}

void CollectDrainFixtureUnits(Walk& walk)
{
    // Entries are keyed by their fixture: one met again takes the later answer.
    CollectFixtureUnits<CDWVFixtureUnitInfo>(walk, [](CDWVFixtureUnitInfo& result, const CDWVFixtureUnitInfo& info) {
        for (const CDWVFixtureUnitInfo::CEntry& entry : info.m_EntryArray)
            result.AddEntry(entry.m_pFixture, entry.m_nPort, entry.m_Units, entry.m_Status, entry.m_Flag);
    });
}

void OwnRule(Walk& walk)
{
    switch (walk.request.GetKind()) {
    case Request::AirClassSearch:
        ObjectsOfClass(walk);
        return;
    case Request::AirSystemTypeA:
    case Request::AirSystemTypeC:
    case Request::AirSystemTypeE:
        AirSystemTypeTest(walk);
        return;
    case Request::AirComponentType6:
        AirTypeSix(walk);
        return;
    case Request::SmallestAdjacentDuct:
    case Request::LargestAdjacentDuct:
        AdjacentDuct(walk);
        return;
    case Request::ConnectedSize:
        // A hydronic pipe whose flag byte has bit 0x04 is passed unasked; that byte comes with
        // the pipe family.
        LargestPipeValue(walk, ClassTag::PipeHydronic);
        return;
    case Request::SteamConnectedSize:
        LargestPipeValue(walk, ClassTag::PipeSteam);
        return;
    case Request::DomesticConnectedSize:
        LargestPipeValue(walk, ClassTag::PipeDomestic);
        return;
    case Request::DrainConnectedSize:
        LargestPipeValue(walk, ClassTag::PipeDWV);
        return;
    case Request::DrainPipeSizeMaximum:
        DrainPipeMaximum(walk);
        return;
    case Request::HeatingLoads:
    case Request::CoolingLoads:
    case Request::DomesticLoads:
        CollectLoads(walk, false);
        return;
    case Request::SteamLoads:
        CollectLoads(walk, true);
        return;
    case Request::ReturnTemperature:
        SupplyTemperatureWithLoads(walk);
        return;
    case Request::Loads:
        LoadsInSeries(walk, false);
        return;
    case Request::SteamLoadsInSeries:
        LoadsInSeries(walk, true);
        return;
    case Request::DomesticFixtureUnits:
        CollectDomesticFixtureUnits(walk);
        return;
    case Request::DrainFixtureUnits:
        CollectDrainFixtureUnits(walk);
        return;
    case Request::AirTestBeforeSpace:
        TrueBeforeSpaceOrFan(walk);
        return;
    case Request::AirTestBeyondFans:
        BeyondFans(walk);
        return;
    case Request::SupplyAirflowTags:
        TagsOfAnswering(walk);
        return;
    case Request::PortAirflow:
    case Request::ComponentAirflow:
        FirstWithSecond(walk);
        return;
    case Request::HighestAirState:
    case Request::LowestAirState:
        ExtremeAirState(walk, walk.request.GetKind() == Request::HighestAirState);
        return;
    case Request::SpaceAirState:
    case Request::EnteringAirState:
    case Request::RoomAirState:
        FirstAirState(walk, false);
        return;
    case Request::PortAirState:
    case Request::PortAirStateCopy:
        FirstAirState(walk, true);
        return;
    case Request::DuctShape:
        FirstAnswerOfFirstStep(walk);
        return;
    case Request::CoolingRecoveryLoads:
        TwoPassingSums(walk);
        return;
    case Request::GlycolFeed:
        ComponentInNetwork(walk, ClassTag::GlycolFeedSystem);
        return;
    case Request::Fluid:
        NetworkFluid(walk);
        return;
    case Request::Temperature:
    case Request::DomesticTemperature:
        FirstTemperature(walk);
        return;
    case Request::DesignTemperature:
    case Request::DomesticMaxTemperature:
        NetworkTemperature(walk, true);
        return;
    case Request::MinimumTemperature:
    case Request::DomesticMinTemperature:
        NetworkTemperature(walk, false);
        return;
    case Request::Flow:
    case Request::FlowPair:
    case Request::SteamFlow:
    case Request::SteamFlowPair:
    case Request::DomesticFlow:
    case Request::RecirculationFlow:
    case Request::DomesticFlowPair:
        LargestFlow(walk);
        return;
    case Request::ClassVolume:
        SumOverClass(walk);
        return;
    case Request::ConnectorSumToClass:
        ConnectorsUpToClass(walk);
        return;
    case Request::VolumeByMajor:
    case Request::DomesticVolumeByMajor:
        SplitByMajor(walk, false);
        return;
    case Request::VolumeListingByMajor:
    case Request::DomesticVolumeListingByMajor:
        SplitByMajor(walk, true);
        return;
    case Request::Callout:
        JoinedTexts(walk);
        return;
    case Request::BeforeTrapReturnSize:
    case Request::BlowdownSize:
        // Steam pipes of another classification than argument 0 end their branch; the steam
        // pipe class comes with the steam piping, and until then every object is met as in a
        // first-answer walk.
        FirstAnswer(walk);
        return;
    case Request::SteamPressureMaximum:
    case Request::DomesticRequiredPressure:
        Accumulate(walk, Combine::Maximum, false, NoPressure);
        return;
    case Request::SteamFlowMaximum:
        PassingMaximum(walk);
        return;
    case Request::DevelopedLength:
        DrainConnectorSum(walk);
        return;
    case Request::PipingTest:
        PipesPassTest(walk, ClassTag::PipeHydronic, [](BYTE code) { return code >= 2 && code <= 4; });
        return;
    case Request::DomesticPipingTest:
        PipesPassTest(walk, ClassTag::PipeDomestic, [](BYTE code) { return code < 3; });
        return;
    case Request::FrictionAtSize:
    case Request::SteamPipeCalculation:
    case Request::DomesticPipeCalculation:
        SmallestPipeCalculation(walk);
        return;
    default:
        // The kinds whose rule rests on data of families not built yet: the steam and domestic
        // pipes' classifications and the steam pipe's size for a velocity (0x0808, 0x0905) and
        // the relief and control valves' codes (0x0301, 0x0700, 0x0701, 0x0904). Nothing answers
        // them yet; the first step still tells "nothing connected" apart from "not answered".
        walk.FirstStep(AllDirections);
        return;
    }
}

} // namespace ResolverWalks

void AnswerNetworkRequest(CProject& project, CUpdateInfo& request, const RequestKind& kind, CMyArray<int, int>& path)
{
    using namespace ResolverWalks;
    Walk walk{project, request, kind, path, request.GetSeason(), request.m_Code, path.GetSize()};
    switch (kind.answer) {
    case RequestAnswer::FirstAnswer:
        FirstAnswer(walk);
        return;
    case RequestAnswer::FirstAnswerDirected:
        FirstAnswerDirected(walk);
        return;
    case RequestAnswer::FirstAnswerWithHosts:
        FirstAnswerWithHosts(walk);
        return;
    case RequestAnswer::StoppingSum:
        Accumulate(walk, Combine::Sum, false, 0.0);
        return;
    case RequestAnswer::PassingSum:
        Accumulate(walk, Combine::Sum, true, 0.0);
        return;
    case RequestAnswer::StoppingMaximum:
        Accumulate(walk, Combine::Maximum, false, 0.0);
        return;
    case RequestAnswer::SmallestAdjacentPipe:
        SmallestAdjacentPipe(walk);
        return;
    case RequestAnswer::NetworkMaximum:
        NetworkMaximum(walk);
        return;
    case RequestAnswer::FirstConnectorAnswer:
        FirstConnectorAnswer(walk);
        return;
    case RequestAnswer::OwnRule:
        OwnRule(walk);
        return;
    case RequestAnswer::Direct:
        return;
    }
}
