// The static-pressure paths of a fan (or a fan-bearing air component) in one design season: the
// air paths through the ducts it drives, traced over the connection table like the hydronic
// head paths, through spaces from their supply to their return side, summed into the parts
// inside and outside the housing unit, and the critical ones selected. The owner keeps one per
// season as a value member, starts it afresh when it is marked modified (Init) and reads the
// sums in its recalculation.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CObArray;
class CProject;

class CAirSPInfoFan {
public:
    static constexpr int TerminalRoleRequest = Request::AirTerminalRole; // two bytes: role code, kind code (no season)
    static constexpr int StaticPressureRequest = 0x022A; // an object's contribution (double); 1 not summed
    static constexpr int SummaryRequest = 0x022B;        // an object adds its line to the summary
    static constexpr int InfoRequest = Request::FanStaticPressureInfo; // the fan info owned at a port

    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // Everything but the closed flag, which starts clear.
        CPath(const CPath& other);
        CPath& operator=(const CPath&) = delete;
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }
        bool IsClosedLoop() const;
        bool StartsAtInlet() const;
        // The three sums over nodes 1 to the last, split by the housing unit of the path's fan.
        void CalculateStaticPressure();

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        CMyArray<int, int> m_InternalArray;
        CMyArray<int, int> m_ExternalArray;
        double m_StaticPressure = 0.0;         // in. w.c., total
        double m_InternalStaticPressure = 0.0; // in. w.c.
        double m_ExternalStaticPressure = 0.0; // in. w.c.
        BYTE m_Status = 0;
        BYTE m_bClosed = 0;
        int m_SpaceIndex = -1; // position of the first space reached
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

    CAirSPInfoFan() = default;
    CAirSPInfoFan(const CAirSPInfoFan& other) { *this = other; }
    CAirSPInfoFan& operator=(const CAirSPInfoFan& other);

    // The first argument is not used. Loop mode off, the two air ports listed, the project from
    // the owner, then the reset (status 4, no selections, not traced, no paths).
    void Init(int unused, int season, CComponent* owner, int port1, int port2);
    void Reset();
    double GetInternalStaticPressure() const; // in. w.c.
    double GetExternalStaticPressure() const; // in. w.c.
    void SendToPathInternal(void* lineList);
    void SendToPathExternal(void* lineList);
    void GetPathObjects(CObArray& out) const;

    void TracePaths();
    void RemoveDuplicatePaths();
    void RemoveNodesOf(const CAirSPInfoFan& other);
    void SelectCriticalPaths();

    static CAirSPInfoFan* GetOwnedInfo(CProject* project, int handle, int season);

    BYTE m_bLoopMode = 0;
    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // not owned
    CMyArray<int, int> m_PortArray;
    CProject* m_pProject = nullptr; // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    BYTE m_Status = 4;
    int m_SelectedPath1 = -1;
    int m_SelectedPath2 = -1;

private:
    // The ports at which the path continues beyond a space it reached through a container
    // record: the contents of the space whose terminal kind suits the upstream component's role.
    void ContinueThroughSpaceContents(CPath& path, INT_PTR pathIndex);
    void EndAtOtherFan(CPath& path) const;
    double SelectedSum(double CPath::*sum) const;
    void SendToPathList(void* lineList, CMyArray<int, int> CPath::*list);
};

class CAirSPInfoFanArray : public CMyPtrArray<CAirSPInfoFan> {}; // does not own
