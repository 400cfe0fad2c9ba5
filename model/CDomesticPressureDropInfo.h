// The pressure-drop paths of a domestic-water circulating pump in one design season: traced
// through the domestic piping it drives like the hydronic head paths, with the domestic rules
// for loops, suction branches, trailing pipes and the choice of the critical paths. The pump
// keeps one per season as a value member, starts it afresh when it is marked modified (Init)
// and reads the three sums in its recalculation.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CObArray;
class CProject;

class CDomesticPressureDropInfo {
public:
    static constexpr int CompareRequest =
        Request::DomesticSystemFlow;                   // the per-season value compared when open paths are trimmed
    static constexpr int PressureDropRequest = 0x0B0D; // an object's pressure drop (double); 1 not summed, 8 stop
    static constexpr int SummaryRequest = 0x0B0E;      // an object adds its line to a pressure-drop summary
    static constexpr int InfoRequest = Request::PressureDropInfo; // the domestic info owned at a port

    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // All but the closed flag, which starts clear.
        CPath(const CPath& other);
        CPath& operator=(const CPath&) = delete;
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        double GetTotalPressureDrop() const { return m_MajorPressureDrop + m_MinorPressureDrop + m_PipingPressureDrop; }
        bool IsClosedLoop() const;
        bool StartsAtInlet() const;
        // Trims trailing pipes whose compared value exceeds the pump's, then sums from the last
        // node down to node 1.
        void CalculatePressureDrop();

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        CMyArray<int, int> m_MajorArray;
        CMyArray<int, int> m_MinorArray;
        CMyArray<int, int> m_PipingArray;
        double m_MajorPressureDrop = 0.0; // psi
        BYTE m_MajorStatus = 0;
        double m_MinorPressureDrop = 0.0; // psi
        BYTE m_MinorStatus = 0;
        double m_PipingPressureDrop = 0.0; // psi
        BYTE m_PipingStatus = 0;
        BYTE m_bClosed = 0;
    };
    class CPathArray : public CMyPtrArray<CPath> {
    public:
        CPathArray() = default;
        CPathArray(const CPathArray&) = delete;
        CPathArray& operator=(const CPathArray&) = delete;
        ~CPathArray() { DeleteAll(); }
        void DeleteAll();
        void DeleteAt(INT_PTR index);
    };

    CDomesticPressureDropInfo() = default;
    CDomesticPressureDropInfo(const CDomesticPressureDropInfo& other) { *this = other; }
    CDomesticPressureDropInfo& operator=(const CDomesticPressureDropInfo& other);

    // Season, pump and its two ports; the project from the pump; then the reset.
    void Init(int season, CComponent* pump, int portA, int portB);
    void Reset();
    // The sums of the selected paths (nothing divided); 0 when none is selected.
    double GetMajorPressureDrop() const;  // psi
    double GetMinorPressureDrop() const;  // psi
    double GetPipingPressureDrop() const; // psi
    void SendToPathMajorComponents(void* lineList);
    void SendToPathMinorComponents(void* lineList);
    void SendToPathPiping(void* lineList);
    void GetPathObjects(CObArray& out) const;

    void TracePaths();
    void RemoveDuplicatePaths();
    void KeepClosedLoops();                                           // stage 0
    void TrimOpenPaths();                                             // stage 1
    void RemoveSuctionPathsOffLoop();                                 // stage 2
    void SplitAtFlowBoundaries();                                     // stage 3
    void TrimAtClosedLoopsOf(const CDomesticPressureDropInfo& other); // stage 4
    void SelectCriticalPaths();                                       // stage 5

    // The domestic info the node's component owns at its port; null otherwise.
    static CDomesticPressureDropInfo* GetOwnedInfo(CProject* project, int handle, int season);

    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // the pump; not owned
    CMyArray<int, int> m_PortArray;
    CProject* m_pProject = nullptr; // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    BYTE m_MajorStatus = 4;
    BYTE m_MinorStatus = 4;
    BYTE m_PipingStatus = 4;
    int m_SelectedPath1 = -1;
    int m_SelectedPath2 = -1;
    BYTE m_bHasClosedLoop = 0;

private:
    double SelectedSum(double CPath::*sum) const;
    void SendToPathList(void* lineList, CMyArray<int, int> CPath::*list);
};

class CDomesticPressureDropInfoArray : public CMyPtrArray<CDomesticPressureDropInfo> {}; // does not own
