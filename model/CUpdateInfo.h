// A value request: what a component or connector asks of the network around it (a fluid, a
// flow, an air state, a supply ...), where it stands and where the answers go. The asker names
// what it wants (a kind and a season), where it stands (a component and some of its ports, a
// second component and ports, or the ends of a connector), where each answer goes (result slots
// pointing into its own fields) and what it supplies (argument slots).
//
// A request built on the heap and handed on belongs to whoever it was handed to, who deletes
// it. The request never owns the values its slots point to, nor its linked requests. Never
// written to a file.
//
// Three ways deliver a request: Send answers it at once (the addressed object's handler, else
// the project's resolver); a direct call of CProject::ResolveRequest; or the project's request
// queue, whose solve calls Resolve on it pass after pass until its answer is final.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <deque>
#include <vector>

class CComponent;
class CConnector;
class CConsumptionLoadInfo;
class CDWVFixtureUnitInfo;
class CDomesticFixtureUnitInfo;
class CFluid;
class CProject;
class CPsychrometricData;
class CUpdateInfo;
class CVoltPhase;

class CUpdateInfoArray : public CMyPtrArray<CUpdateInfo> {}; // does not own its requests

// The project's request queue: an indexed sequence of requests in ascending codes (ties in
// arrival order). Filing outside a pass is cheap: the request waits in an arrival list that is
// merged in, in one pass, the next time the queue is read. A request filed while the bound
// cursor names a request (a pass is under way) goes to its place at once, and the cursor and
// group start move on with the requests they named. Requests retired at the front (the common
// case while the queue is resolved in order) cost nothing to take out. Does not own its
// requests: the project does.
class CUpdateInfoQueue {
public:
    // The positions kept on their requests when a request is filed in front of them.
    void Bind(int* cursor, int* groupStart)
    {
        m_pCursor = cursor;
        m_pGroupStart = groupStart;
    }
    void File(CUpdateInfo* request);

    INT_PTR GetSize() const
    {
        Settle();
        return static_cast<INT_PTR>(m_Requests.size());
    }
    CUpdateInfo* operator[](INT_PTR index) const
    {
        Settle();
        return m_Requests.at(static_cast<std::size_t>(index));
    }
    void RemoveAt(INT_PTR index)
    {
        Settle();
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        m_Requests.erase(m_Requests.begin() + index);
    }
    void RemoveAll()
    {
        m_Requests.clear();
        m_Filed.clear();
    }
    // Takes the request at `from` out and puts it at `to`; those between shift by one. Codes
    // are not looked at: the caller moves a request only among requests of its own code.
    void Move(INT_PTR to, INT_PTR from)
    {
        Settle();
        const INT_PTR size = GetSize();
        if (to < 0 || to >= size || from < 0 || from >= size)
            AfxThrowInvalidArgException();
        CUpdateInfo* request = m_Requests[static_cast<std::size_t>(from)];
        m_Requests.erase(m_Requests.begin() + from);
        m_Requests.insert(m_Requests.begin() + to, request);
    }
    std::deque<CUpdateInfo*>::const_iterator begin() const
    {
        Settle();
        return m_Requests.begin();
    }
    std::deque<CUpdateInfo*>::const_iterator end() const
    {
        Settle();
        return m_Requests.end();
    }

private:
    void Settle() const;

    mutable std::deque<CUpdateInfo*> m_Requests; // merged, ascending codes
    mutable std::vector<CUpdateInfo*> m_Filed;   // filed since the last read, in arrival order
    int* m_pCursor = nullptr;
    int* m_pGroupStart = nullptr;
};

// Bits of CUpdateInfo::m_Status.
namespace RequestStatus {
constexpr DWORD Addressed = 0x1;             // goes to the object named, not to the project's resolver
constexpr DWORD RetireAfterResolution = 0x2; // retired after the next resolution
constexpr DWORD HasLinkedRequests = 0x4;     // m_LinkedRequests is retired together with it
constexpr DWORD PartlyHandled = 0x20000000;  // while it is sent only
constexpr DWORD Handled = 0x40000000;        // while it is sent only
constexpr DWORD InDispatch = 0x80000000;     // while it is sent only
} // namespace RequestStatus

// Flags of the status byte of a result or an argument.
namespace AnswerStatus {
constexpr BYTE Unset = 0x00;
constexpr BYTE Answer1 = 0x01;
constexpr BYTE Answered = 0x02; // the plain answer
constexpr BYTE NoAnswerYet = 0x04;
constexpr BYTE Answer8 = 0x08;
constexpr BYTE NotAnAnswer = 0x10;
} // namespace AnswerStatus

class CUpdateInfo {
public:
    // The code of a kind (high 16 bits) and a season (low 16 bits, 0 or 1).
    static constexpr int MakeCode(int kind, int season) { return kind * 0x10000 + season; }

    // Every constructor sets the status word to 0 and leaves the connection-record caches, the
    // results, the arguments and the linked requests empty.
    explicit CUpdateInfo(int code = 0);
    // The component as a whole.
    CUpdateInfo(int code, CComponent* component);
    CUpdateInfo(int code, CComponent* component, int port);
    CUpdateInfo(int code, CComponent* component, int port1, int port2);
    // The ports copied from the list (none for null).
    CUpdateInfo(int code, CComponent* component, const CArray<int, int>* ports);
    // The ports of an array ended by -1 (none for null).
    CUpdateInfo(int code, CComponent* component, const int* ports);
    // The connector, and the component and port of each end asked for: with both ends the start
    // end first and the end end second; with one end that end first.
    CUpdateInfo(int code, CConnector* connector, bool startEnd, bool finishEnd);
    CUpdateInfo(const CUpdateInfo&) = delete;
    CUpdateInfo& operator=(const CUpdateInfo&) = delete;
    // Frees the arrays; deletes neither the values nor the linked requests.
    ~CUpdateInfo();

    // The body of the constructors: code, connector and components; status word 0; copies of the
    // port lists (empty for null); empty connection-record caches and linked requests. Results,
    // arguments and the resolver set are not touched.
    void Init(int code, CConnector* connector, CComponent* component, const CArray<int, int>* ports,
              CComponent* component2, const CArray<int, int>* ports2);

    int GetKind() const { return static_cast<int>(static_cast<DWORD>(m_Code) >> 16); }
    int GetSeason() const { return m_Code & 0xFFFF; }

    // Appends a result slot; writes the kind's default answer into the value (for the kinds that
    // have one; the value must be of the type that default implies) and NoAnswerYet into the
    // status byte when there is one. alternative picks the second form of the kinds that have two.
    void AddResult(bool alternative, void* value, BYTE* status);
    void AddArgument(void* value, BYTE* status);
    // The value of slot n; null outside the slots.
    void* GetResult(int n) const;
    void* GetArgument(int n) const;

    // Status bytes of the slots. Slots outside the list and slots without a status byte read 0
    // and are skipped by the writers.
    BYTE GetResultStatus(int n) const;
    void SetResultStatus(int n, BYTE value);
    void OrResultStatus(int n, BYTE flags);
    BYTE GetArgumentStatus(int n) const;
    // The results' status bytes OR-ed together.
    BYTE GetCombinedResultStatus() const;
    // Every result's status becomes the arguments' status bytes OR-ed together.
    void TakeArgumentStatus();
    // Every result whose status is 0 takes the value.
    void FillUnsetResultStatus(BYTE value);

    // Marks of a request being sent. MarkHandled: sets Handled and answers true while in
    // dispatch, else false. MarkHandledIf: the same only for a status byte that is not 0 and
    // lacks NotAnAnswer. MarkPartial: sets PartlyHandled while in dispatch and not handled.
    bool MarkHandled();
    bool MarkHandledIf(BYTE status);
    void MarkPartial();

    // Typed readers of result n; a slot that does not exist reads 0 (0.0, an empty text, a
    // cleared air state).
    double GetResultDouble(int n) const;
    int GetResultInt(int n) const;
    BYTE GetResultByte(int n) const;
    CString GetResultString(int n) const;
    CPsychrometricData GetResultAirState(int n) const;
    // Copies of the record of result n; a record of no season and no entries when absent.
    CConsumptionLoadInfo GetResultLoadInfo(int n) const;
    CDomesticFixtureUnitInfo GetResultDomesticFixtureUnits(int n) const;
    CDWVFixtureUnitInfo GetResultDrainFixtureUnits(int n) const;
    // Typed writers of result n; nothing for a slot that does not exist.
    void SetResultDouble(int n, double value);
    void AddToResultDouble(int n, double value);
    void SetResultInt(int n, int value);
    void AddToResultInt(int n, int value);
    void SetResultByte(int n, BYTE value);
    void SetResultString(int n, const CString& value);
    void SetResultAirState(int n, const CPsychrometricData& value);
    void SetResultVoltPhase(int n, const CVoltPhase& value);
    void SetResultFluid(int n, const CFluid& value);
    void SetResultLoadInfo(int n, const CConsumptionLoadInfo& value);
    void SetResultDomesticFixtureUnits(int n, const CDomesticFixtureUnitInfo& value);
    void SetResultDrainFixtureUnits(int n, const CDWVFixtureUnitInfo& value);
    // Argument readers; 0 for a slot that does not exist.
    double GetArgumentDouble(int n) const;
    BYTE GetArgumentByte(int n) const;

    // Adds the value to the resolver set unless it is there already.
    void AddToSet(int value);

    // Answers the request at once: the addressed connector's (else component's) handler when
    // the request is addressed, else the project's resolver. True when the handler or the
    // resolver marked it handled; the dispatch bits are clear again afterwards.
    bool Send(CProject* project);
    // One visit of a queued request by the project's solve: resolves it again, tells its object
    // to recalculate when the answer changed or is newly answered, and retires it (the project
    // deletes it: nothing of the request may be touched afterwards) when its answer is final.
    // 1 when the answer changed, else 0.
    int Resolve(CProject* project);
    // Code, status word, connector, components, ports, results or arguments differ.
    bool Differs(const CUpdateInfo& other) const;

    int m_Code = 0;     // kind x 0x10000 + season
    DWORD m_Status = 0; // RequestStatus bits
    CConnector* m_pConnector =
        nullptr; // the addressed connector, or the one whose ends the request was built from; not owned
    CComponent* m_pComponent = nullptr;  // the first component; not owned
    CMyArray<int, int> m_Ports;          // ports of the first component; empty: the component as a whole
    CComponent* m_pComponent2 = nullptr; // the second component; not owned
    CMyArray<int, int> m_Ports2;         // ports of the second component
    CMyArray<int, int> m_ConnectInfos;   // the resolver's cache: connection-table records of the first ports
    CMyArray<int, int> m_ConnectInfos2;  // the same for the second ports
    CPtrArray m_Results;                 // pairs: value (2n), status byte (2n + 1, may be null); not owned
    CPtrArray m_Arguments;               // pairs laid out like the results; not owned
    CUpdateInfoArray m_LinkedRequests;   // retired together with this one; not owned
    CMyArray<int, int> m_ResolverSet;    // distinct integers the resolver collects
    // The connection-table generation (CProject::m_NetworkGeneration) the two caches were
    // filled from; caches of another generation are stale and filled again.
    DWORD m_ConnectInfoGeneration = 0;
};
