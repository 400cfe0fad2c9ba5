// The loops that leave a hydronic source's or load's outlet, traced once per network rebuild to
// find the pipes on open branches of a circuit: branches that leave a source or load, do not
// return to it and end at the outlet of a component of the other kind. Such pipes are marked
// open (and draw themselves so). The records live only during one analysis.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CProject;

class CHydronicLoopInfo {
public:
    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // Season, project and nodes; both flags start clear.
        CPath(const CPath& other) : m_Season(other.m_Season), m_pProject(other.m_pProject)
        {
            m_NodeArray.Copy(other.m_NodeArray);
        }
        CPath& operator=(const CPath&) = delete;
        bool IsClosed() const { return m_bClosed != 0; }
        void SetClosed(bool closed) { m_bClosed = closed ? 1 : 0; }
        bool IsOpenBranch() const { return m_bOpenBranch != 0; }
        void SetOpenBranch(bool open) { m_bOpenBranch = open ? 1 : 0; }
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        // More than one node, and the first and the last designate the same object.
        bool IsClosedLoop() const;

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        BYTE m_bClosed = 0;
        BYTE m_bOpenBranch = 0;
    };
    class CPathArray : public CMyPtrArray<CPath> {
    public:
        CPathArray() = default;
        CPathArray(const CPathArray&) = delete;
        CPathArray& operator=(const CPathArray&) = delete;
        ~CPathArray() { DeleteAll(); }
        void DeleteAll();
    };

    // Side (1 traced from a source's outlet, 0 from a load's), season, the start component and
    // its ports (a port of -1 is left out); the project from the component; not traced, no paths.
    void Init(BYTE sourceSide, int season, CComponent* component, int firstPort, int secondPort);
    void TraceLoops();
    bool HasClosedLoop() const;
    // Every closed loop of the other info that shares an object with a closed loop of this one
    // is removed from the other; then the other drops its empty and duplicate paths.
    void RemoveLoopsSharedWith(CHydronicLoopInfo& other) const;
    // Every open path of the other info loses the objects of this info's closed loops; across
    // sides, only an open path that ends where a loop of this info ends, and it is marked an
    // open branch. Then the other drops its empty and duplicate paths.
    void RemoveOverlapFrom(CHydronicLoopInfo& other) const;
    // Marks every hydronic pipe on an open-branch path.
    void MarkOpenBranchPipes() const;
    void RemoveEmptyAndDuplicatePaths();

    BYTE m_bSourceSide = 0;
    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // not owned
    CMyArray<int, int> m_PortArray;
    CProject* m_pProject = nullptr; // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
};

class CHydronicLoopInfoArray : public CMyPtrArray<CHydronicLoopInfo> {}; // the analysis deletes its infos
