// The stretch of steam piping that a drip trap drains, in one design season, and the condensate
// flow of it: the paths from the trap's inlet up the steam piping to the source, trimmed to the
// steam pipes, each pipe left to the nearest trap, and the flow summed over their nodes.
#pragma once

#include "model/CMyArray.h"
#include "model/project/RequestNames.h"
#include "platform/core/Types.h"

class CComponent;
class CProject;

class CSteamDripTrapFlowInfo {
public:
    static constexpr int FlowRequest = 0x0811;                    // an object's condensate flow (double); 1 not summed
    static constexpr int SummaryRequest = 0x0812;                 // an object adds its line to the summary
    static constexpr int InfoRequest = Request::DripTrapFlowInfo; // the drip-trap info owned there

    class CPath {
    public:
        CPath(int season, CProject* project) : m_Season(season), m_pProject(project) {}
        // The closed flag starts clear.
        CPath(const CPath& other) : m_Season(other.m_Season), m_pProject(other.m_pProject)
        {
            m_NodeArray.Copy(other.m_NodeArray);
        }
        CPath& operator=(const CPath&) = delete;
        bool IsClosed() const { return m_bClosed != 0; }
        void SetClosed(bool closed) { m_bClosed = closed ? 1 : 0; }
        int GetNodeCount() const { return static_cast<int>(m_NodeArray.GetSize()); }

        int m_Season = 0;
        CProject* m_pProject = nullptr; // not owned
        CMyArray<int, int> m_NodeArray;
        BYTE m_bClosed = 0;
    };
    class CPathArray : public CMyPtrArray<CPath> {
    public:
        CPathArray() = default;
        CPathArray(const CPathArray&) = delete;
        CPathArray& operator=(const CPathArray&) = delete;
        ~CPathArray() { DeleteAll(); }
        void DeleteAll();
    };

    CSteamDripTrapFlowInfo() = default;
    CSteamDripTrapFlowInfo(const CSteamDripTrapFlowInfo& other) { *this = other; }
    CSteamDripTrapFlowInfo& operator=(const CSteamDripTrapFlowInfo& other);

    // Season, trap, the port traced; the project from the trap; then the reset: status 4, flow
    // 0, not traced, no paths.
    void Init(int season, CComponent* trap, int port);
    void Reset();
    double GetFlow() const { return m_Flow; } // lb/h
    // Every node of the node list gets the summary request with the buffer.
    void SendToNodes(void* lineList);

    void TracePaths();
    void TrimToSteamPipe();                                      // stage 0
    void RemoveSharedTails(const CSteamDripTrapFlowInfo& other); // stage 1
    void RemoveDuplicatePaths();                                 // stage 1, after the tails
    void CalculateFlow();                                        // stage 2

    int m_Season = 0;
    CComponent* m_pComponent = nullptr; // the trap; not owned
    int m_Port = -1;
    CProject* m_pProject = nullptr; // not owned
    BYTE m_bTraced = 0;
    CPathArray m_PathArray;
    CMyArray<int, int> m_NodeArray; // every node of every path, once, in first-seen order
    double m_Flow = 0.0;            // lb/h
    BYTE m_Status = 4;
};
