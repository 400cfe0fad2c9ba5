// The static pressure of the duct system downstream of a terminal unit's outlet in one design
// season: the paths from the outlet to the spaces, ending early at another fan or terminal, and
// the worst one selected. The terminal unit keeps one per season as a value member, starts it
// afresh when it is marked modified (Init) and reads the result in its recalculation.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CObArray;
class CProject;

class CAirSPInfoDownstream {
public:
    static constexpr int InfoRequest = Request::DownstreamStaticInfo; // the downstream info owned at a port

    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // Season, project, nodes, sum, status and stop flag; closed and reached start clear.
        CPath(const CPath& other);
        CPath& operator=(const CPath&) = delete;
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        // Nodes 1 to the last; in stop-at-component mode up to the first component that answers.
        void CalculateStaticPressure();

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        double m_StaticPressure = 0.0; // in. w.c.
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

    CAirSPInfoDownstream() = default;
    CAirSPInfoDownstream(const CAirSPInfoDownstream& other) { *this = other; }
    CAirSPInfoDownstream& operator=(const CAirSPInfoDownstream& other);

    void Init(int season, CComponent* owner, int port);
    void Reset();
    double GetStaticPressure() const; // in. w.c.
    void SendToPathObjects(void* lineList);
    void GetPathObjects(CObArray& out) const;
    // Traces once per calculation and ends with SelectCriticalPath.
    void TracePaths();
    void RemoveDuplicatePaths();
    void SelectCriticalPath();

    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // the terminal unit; not owned
    int m_Port = -1;                    // the outlet traced
    CProject* m_pProject = nullptr;     // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    BYTE m_Status = 4;
    int m_SelectedPath = -1;
    BYTE m_bStopAtComponent = 0;
    BYTE m_bReachedComponent = 0;
};

class CAirSPInfoDownstreamArray : public CMyPtrArray<CAirSPInfoDownstream> {}; // does not own
