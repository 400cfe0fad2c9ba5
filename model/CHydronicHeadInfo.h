// The head paths of one pumping owner (a pump, a pump or mixing block, a chiller or heat pump
// with its own pump) in one design season: the flow paths through the hydronic network that its
// pump drives, traced over the project's connection table, reduced to the critical ones, and the
// head losses summed along them. The owner keeps one per season as a value member, starts it
// afresh whenever it is marked modified (Init), and reads the three sums in its recalculation;
// the project's hydronic head pass traces and reduces every one it collects.
//
// Paths are lists of node handles (NodeHandle) of the connection table. Request codes sent are
// the kind shifted left 16 bits plus the season.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CObArray;
class CProject;
class CProjectDispObj;

class CHydronicHeadInfo {
public:
    // Request kinds of the head paths.
    static constexpr int FlowRequest = Request::SystemFlow; // the owner's flow (double) at port B
    // an object's head loss on the path (double); 1 not summed, 8 stop
    static constexpr int HeadLossRequest = Request::HeadLoss;
    // an object adds its line to a head-loss summary list
    static constexpr int SummaryRequest = Request::HeadLossListing;
    // the head info a component owns at a port (CHydronicHeadInfo*)
    static constexpr int HeadInfoRequest = Request::HeadInfo;

    // One traced path with its sums. Owned by a path array.
    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // Season, project, the four lists and the three sums with their statuses; the copy starts
        // open (the closed flag is not copied).
        CPath(const CPath& other);
        CPath& operator=(const CPath&) = delete;

        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        bool IsClosed() const { return m_bClosed != 0; }
        void SetClosed(bool closed) { m_bClosed = closed ? 1 : 0; }
        double GetTotalHeadLoss() const { return m_MinorHeadLoss + m_MajorHeadLoss + m_PipingHeadLoss; }
        // More than one node, and the first and the last designate the same object.
        bool IsClosedLoop() const;
        // The flow enters the owner at the first node's record in the season.
        bool StartsAtInlet() const;
        // The three sums along the path (components recalculated first).
        void CalculateHeadLoss();
        // 1 when a head info on the path stops at the next pump; else the distinct head infos
        // that the path's components own at their ports.
        int GetSeriesPumpCount() const;

        int m_Season = 0;
        CProject* m_pProject = nullptr;   // for handle look-ups; not owned
        BYTE m_bClosed = 0;               // the walk has ended for this path
        CMyArray<int, int> m_NodeArray;   // node handles from the owner's port onward
        CMyArray<int, int> m_MajorArray;  // handles of the major components summed
        CMyArray<int, int> m_MinorArray;  // handles of the other components summed
        CMyArray<int, int> m_PipingArray; // handles of the connectors summed
        double m_MajorHeadLoss = 0.0;     // ft of head
        BYTE m_MajorStatus = 0;
        double m_MinorHeadLoss = 0.0; // ft of head
        BYTE m_MinorStatus = 0;
        double m_PipingHeadLoss = 0.0; // ft of head
        BYTE m_PipingStatus = 0;
    };

    // Owning: the destructor and RemoveAll delete the paths.
    class CPathArray : public CMyPtrArray<CPath> {
    public:
        CPathArray() = default;
        CPathArray(const CPathArray&) = delete;
        CPathArray& operator=(const CPathArray&) = delete;
        ~CPathArray() { DeleteAll(); }
        void DeleteAll();
        void DeleteAt(INT_PTR index);
    };

    // One path of one info: a link of a chain of paths.
    struct CExtendPath {
        CHydronicHeadInfo* m_pInfo = nullptr;
        int m_Path = -1; // index in the info's m_PathArray
    };
    using CExtendPathArray = CMyArray<CExtendPath, const CExtendPath&>;
    // A chain of paths of one or more infos.
    struct CExtend {
        CExtendPathArray m_Entries;
    };

    CHydronicHeadInfo() = default;
    CHydronicHeadInfo(const CHydronicHeadInfo& other) { *this = other; }
    // Resets, then copies every field and deep-copies both path arrays.
    CHydronicHeadInfo& operator=(const CHydronicHeadInfo& other);

    // Stores season, owner and ports, flow 0, the stop-at-next-pump option of a pump owner
    // (stopAtNextPump; owners other than pumps pass false), the owner's project, then Reset.
    void Init(int season, CComponent* owner, int portA, int portB, bool stopAtNextPump = false);
    // Status bytes 4, no selected paths, not traced, no closed loop, no paths.
    void Reset();

    // The sums of the selected paths, each divided by its path's series-pump count; 0 when no
    // path is selected.
    double GetMajorComponentHeadLoss() const; // ft of head
    double GetMinorComponentHeadLoss() const; // ft of head
    double GetPipingHeadLoss() const;         // ft of head
    // Each object of the selected paths' lists of that kind, first path's then second's, gets
    // the summary request with the list; nothing for a null list.
    void SendToPathMajorComponents(void* lineList);
    void SendToPathMinorComponents(void* lineList);
    void SendToPathPiping(void* lineList);
    // Appends the objects of the selected paths' three lists, each once.
    void GetPathObjects(CObArray& out) const;

    // ---- Tracing and reduction, in the order the project's head pass applies them.
    void TracePaths();
    void RemoveDuplicatePaths();
    void KeepShortestClosedLoops();                           // stages 0 and 3
    void TrimOpenPaths();                                     // stage 1
    void ExtendThroughHeadInfos();                            // stages 2 and 6
    void AdoptExtendedPaths();                                // stages 3 and 7
    void SplitAtFlowBoundaries();                             // stage 4
    void TrimAtClosedLoopsOf(const CHydronicHeadInfo& other); // stage 5
    void SelectCriticalPaths();                               // stage 8

    // The head info that the object of a node owns at the node's port in the season; null for a
    // connector node or a component that owns none.
    static CHydronicHeadInfo* GetOwnedInfo(CProject* project, int handle, int season);

    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // the owner; not owned
    int m_PortA = -1;                   // first port traced
    int m_PortB = -1;                   // second port traced; the flow is asked there
    double m_Flow = 0.0;                // gpm, the owner's flow
    int m_StopAtNextPump = 0;           // a pump owner's "Stop series pump head loss path at the next pump"
    CProject* m_pProject = nullptr;     // the owner's project; not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    CPathArray m_ExtendedPathArray; // built by the extension, waiting to replace m_PathArray
    BYTE m_MajorStatus = 4;
    BYTE m_MinorStatus = 4;
    BYTE m_PipingStatus = 4;
    int m_SelectedPath1 = -1;
    int m_SelectedPath2 = -1;
    BYTE m_bHasClosedLoop = 0;

private:
    int Code(int kind) const { return kind * 0x10000 + m_Season; }
    // Cuts the path at the junction nearest its smaller-flow end; true when it is to be deleted.
    bool CutAtJunction(CPath& path) const;
    void SendToPathList(void* lineList, CMyArray<int, int> CPath::*list);
    double SelectedSum(double CPath::*sum) const;
};

class CHydronicHeadInfoArray : public CMyPtrArray<CHydronicHeadInfo> {}; // does not own its infos
