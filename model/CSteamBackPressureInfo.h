// The back pressure that the condensate piping downstream of a steam trap, pump or receiver
// outlet imposes on it, in one design season: the paths from the owner's outlet to where the
// condensate ends (a steam source port, an origin, or another owner, which contributes
// nothing), summed and the worst selected. The owner keeps one per season as a value member,
// starts it afresh when it is marked modified (Init) and reads the result in its recalculation.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CProject;

class CSteamBackPressureInfo {
public:
    static constexpr int BackPressureRequest = 0x080A; // an object's contribution (double); 1 not summed
    static constexpr int SummaryRequest = 0x080B;      // an object adds its line to the summary
    static constexpr int InfoRequest = Request::SteamBackPressureInfo; // the back-pressure info owned there

    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // Everything but the closed and reached flags, which start clear.
        CPath(const CPath& other);
        CPath& operator=(const CPath&) = delete;
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        // The sum from the last node down to node 1 (node 0, the owner, never counts).
        void CalculateBackPressure();

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        double m_BackPressure = 0.0; // psi
        BYTE m_Status = 0;
        BYTE m_bClosed = 0;
        BYTE m_bStopAtComponent = 0;
        BYTE m_bReachedComponent = 0;
    };
    class CPathArray : public CMyPtrArray<CPath> {
    public:
        CPathArray() = default;
        CPathArray(const CPathArray&) = delete;
        CPathArray& operator=(const CPathArray&) = delete;
        ~CPathArray() { DeleteAll(); }
        void DeleteAll();
    };

    CSteamBackPressureInfo() = default;
    CSteamBackPressureInfo(const CSteamBackPressureInfo& other) { *this = other; }
    CSteamBackPressureInfo& operator=(const CSteamBackPressureInfo& other);

    // Season, owner, its outlet port; the project from the owner; then the reset: status 4, no
    // selection, not traced, both flags clear, no paths.
    void Init(int season, CComponent* owner, int port);
    void Reset();
    // The selected path's sum; 0 when none is selected.
    double GetBackPressure() const; // psi
    // Every node of the selected path but the first gets the summary request with the buffer.
    void SendToPathObjects(void* lineList);
    // Traces the paths once per calculation and ends with SelectCriticalPath.
    void TracePaths();
    void SelectCriticalPath();

    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // the owner; not owned
    int m_Port = -1;                    // the outlet traced
    CProject* m_pProject = nullptr;     // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    BYTE m_Status = 4;
    int m_SelectedPath = -1;
    BYTE m_bStopAtComponent = 0;  // sums end at the first component that answers
    BYTE m_bReachedComponent = 0; // a path in that mode met such a component
};
