// A real project whose answers that later work gives (the connection table and its walks,
// rerouting, controls viewports, the active view) come from the test: the network is a table
// the test writes, and the other calls are recorded. Everything else is the project's own.
#pragma once

#include "model/CConnectInfo.h"
#include "model/project/CProject.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class CTestProject : public CProject {
public:
    using CProject::CProject;

    // One ExtendPath call: its arguments, and the node it extended from (-1 for a position
    // outside the path).
    struct PathStep {
        int season;
        int position;
        int node;
        bool startMode;
        int options;
        int teeMode;
    };

    // ---- The connection table. FindConnectInfo, FindConnectInfos and the GetConnectInfo
    // questions answer from m_ConnectInfos, and ExtendPath walks it by the project's rules
    // (without the exceptions for manifolds and floor-plan details). FindComponentsThrough
    // answers m_NetworkReach of the port.
    std::vector<CConnectInfo> m_ConnectInfos;   // by record index
    std::set<const CComponent*> m_FlowTees;     // tees whose ports pass in tee mode only with a code
    std::vector<PathStep> m_PathSteps;          // in order
    std::map<std::pair<const CComponent*, int>, std::vector<std::pair<CComponent*, int>>> m_NetworkReach;
    mutable std::vector<std::pair<const CComponent*, int>> m_NetworkQueries; // component and port asked, in order

    // ---- Recorded calls.
    std::vector<std::pair<const CComponent*, bool>> m_Reroutes; // component and tidy flag, in order
    int m_ReconnectAllCalls = 0;
    std::vector<CProjectDispObj*> m_ViewportInvalidations;
    const CProjectDispObj* m_ConnectingInActiveView = nullptr; // the connector the active view draws

    int FindConnectInfo(const CComponent* component, int port) const override;
    void FindConnectInfos(CMyArray<int, int>& out, const CComponent* component, int port) const override;
    CConnectInfo* GetConnectInfo(int handle) override;
    CComponent* GetConnectInfoComponent(int handle) const override;
    CProjectDispObj* GetConnectInfoObject(int handle) const override;
    int GetConnectInfoPort(int handle) const override;
    int ExtendPath(int season, CMyArray<int, int>& path, int position, bool startMode, int options,
                   int teeMode) override;
    void FindComponentsThrough(int mode, CComponentArray& components, CMyArray<int, int>& ports,
                               CComponent* component, int port) const override;
    void RerouteConnectors(CComponent* component, bool tidy) override;
    void ReconnectAllComponents() override;
    void InvalidateControlsViewports(CProjectDispObj* changed) override;
    bool IsConnectingInActiveView(const CProjectDispObj* obj) const override;

private:
    const CConnectInfo* RecordOf(int handle) const;
    CProjectDispObj* DesignatedObject(int handle) const;
    int AppendTestNode(CMyArray<int, int>& path, int handle) const;
};
