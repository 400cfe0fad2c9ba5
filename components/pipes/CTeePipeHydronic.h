// The tee of hydronic piping, and the base of the 3-way control, mixing and zone valves. In each
// season the flow either merges at the tee (two ports in, one out) or splits (one in, two out);
// the tee carries the flow, the temperature, the flow shares and the flow factors across the
// junction from whichever side they are known, so that every pipe and component around it gets
// its values. It adds no head loss of its own: the pipes count their tee fittings.
//
// Notation: s season (0 heating, 1 cooling), p port (0, 1, 2). Each per-port value has a state
// byte (1 entered, 2 known or calculated, 4 default, 8 closed, 0x10 waiting), a valid flag (the
// tee accepted or calculated it in this calculation) and a settled flag (no further answer will
// change it).
#pragma once

#include "model/CConsumptionLoadInfo.h"
#include "model/CFluid.h"
#include "model/CTee.h"

#include <vector>

class CTeePipeHydronic : public CTee {
    DECLARE_DYNAMIC(CTeePipeHydronic)

public:
    // One value of a port in one season.
    struct PortValue {
        double m_Value = 0.0;
        BYTE m_State = 0;
        bool m_bValid = false;
        bool m_bSettled = false;
    };

    explicit CTeePipeHydronic(CProject* project);
    CTeePipeHydronic(CProject* project, BYTE direction0, BYTE direction1, BYTE direction2);
    CTeePipeHydronic(const CTeePipeHydronic& other);

    void GetTypeName(CString& out) const override; // "Tee, Pipe, Hydronic"
    void SetModified(bool recalculate) override;
    void Recalculate() override;
    // The tee's cost line on the bill of materials (CPipeHydronicReports.cpp).
    void AddToReport(CObject* output) override;
    int HandleValueRequest(CUpdateInfo* request) override;
    CComponent* Clone() const override;
    // From a hydronic tee only.
    void CopyFrom(const CComponent* other) override;
    void ApplyOrientation(BYTE operation) override;
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override;
    void TraceBranchPaths() override;
    void ClassifyBranchPorts() override;
    const CRuntimeClass* GetConnectorClass() const override;

    // The full trace of one season: what each port reaches (loads, sources), whether those
    // serve both seasons or answer a flow, and which ports reach the same loads and sources.
    void TraceSeason(int season, bool full);
    // True when the season merges or splits and exactly one separate port carries mark B.
    bool HasMarkBAsymmetry(int season) const;

    // ---- Per tee
    CFluid m_Fluid; // the network's fluid
    BYTE m_FluidState = 0;
    double m_DesignTemperature[2] = {-999.0, -999.0}; // deg F
    BYTE m_DesignTemperatureState[2] = {};
    double m_HeatFactor[2] = {}; // flow = load / (temperature difference x factor)
    BYTE m_HeatFactorState[2] = {};
    double m_PipeSize[3] = {}; // in (800): nominal size of the pipe at each port
    BYTE m_PipeSizeState[3] = {};
    bool m_TraceComplete[2] = {};

    // ---- Per season and port
    PortValue m_FlowShare[2][3];                  // 0..1: share of a circuit's flow through the port
    PortValue m_FlowFactor[2][3];                 // 0..1: factor on the port's flow
    PortValue m_LoadReturnTemperature[2][3];      // deg F: the loads behind the port return at
    CConsumptionLoadInfo m_LoadReturnLoads[2][3]; // the loads that return at that temperature
    PortValue m_Loads[2][3];                      // state and flags of m_LoadInfo
    CConsumptionLoadInfo m_LoadInfo[2][3];        // the consumption loads served through the port
    PortValue m_Temperature[2][3];                // deg F; -999 unknown
    bool m_TemperatureClosed[2][3] = {};          // no source answers through the port
    PortValue m_Flow[2][3];                       // gpm
    BYTE m_FlowOrigin[2][3] = {};                 // 0 not valid, 1 request, 2 own loads, 3 loads and dT
    double m_FactoredFlow[2][3] = {};             // gpm: m_Flow x m_FlowFactor
    BYTE m_FactoredFlowState[2][3] = {};

    // ---- Branch trace, per season and port
    bool m_ReachesLoads[2][3] = {};
    bool m_ReachesSources[2][3] = {};
    bool m_LoadsServeBoth[2][3] = {};
    bool m_SourcesServeBoth[2][3] = {};
    bool m_LoadsStateFlow[2][3] = {};
    bool m_SourcesStateFlow[2][3] = {};
    bool m_BranchMarkA[2][3] = {};
    bool m_BranchMarkB[2][3] = {};
    bool m_SameLoads[2][3][3];
    bool m_SameSources[2][3][3];

private:
    void InitHydronicTee();
    void ClearPort(int s, int p);
    void SubmitPortRequests(int s, int p);
    void UpdateFactoredFlow(int s, int p);
    // The answer came through exactly one node, a hydronic tee that holds its own value of the
    // kind there.
    bool IsFromNeighbourTee(const CUpdateInfo& request, int kind) const;

    // Propagation across the tee after an accepted answer.
    void PropagateShares(int s);
    void PropagateFactors(int s);
    void PropagateTemperatures(int s);
    void BalanceFlows(int s);
    // A merging season's outflow temperature mixed again from the inflows once their flows are
    // known, whichever of the two answers arrived first.
    void RemixTemperature(int s);
    // One of the merging inflows a and b is the leg of a bridge (mark A or B on one of them
    // only): the outflow's temperature may then be known from elsewhere and set the flows.
    bool IsBridgeLeg(int s, int a, int b) const;

    // Value operations of the propagation rules.
    void WriteFlow(int s, int dst, double value, BYTE state, bool forced);
    void CopyFlow(int s, int dst, int src, bool forced, BYTE extra);
    void SumFlows(int s, int dst, int p, int q, bool forced);
    void DifferenceFlows(int s, int dst, int p, int q, bool forced = false);
    void RaiseFlows(int s, int p, int q);
    void RaiseFromShare(int s, int dst, int src);
    void BalanceMerging(int s, int a, int b, int c);
    void BalanceSplitting(int s, int a, int b, int c);
    void SplitWeighted(int s, int p, int q, int src);
    void SplitKeepingKnown(int s, int src, int p, int q);
    void CopyTemperature(int s, int dst, int src, bool forced, BYTE extra);
    void MixTemperatures(int s, int out, int p, int q, bool forced);
    // The consumption loads carried across the tee after an accepted loads answer.
    void PropagateLoads(int s);
    void PropagateMergingLoads(int s, int a, int b, int c);
    void PropagateSplittingLoads(int s, int a, int b, int c);
    // Value operations of the load rules; a port that is settled keeps its loads.
    void WriteLoads(int s, int dst, const CConsumptionLoadInfo& info, BYTE state);
    void CopyLoads(int s, int dst, int src, BYTE extra = 0);
    void MergeLoadsFrom(int s, int dst, int src, BYTE outlet);
    void MergeTwoLoads(int s, int dst, int p, int q, BYTE outlet);
    void DifferenceLoads(int s, int dst, int p, int q);
    void UnionOrLargerLoads(int s, int dst, int p, int q);
    void SplitSharedLoads(int s, int p, int q, int z);
    void SettleLoads(int s, int p) { m_Loads[s][p].m_bSettled = true; }
    // Flows worked out from the loads: in a splitting season from the loads' return
    // temperatures or the outlets' own loads; at a marked merging tee from the outflow
    // temperature (the injection rule), shared between the inflows by their temperatures.
    void FlowsFromLoads(int s);
    void FlowFromReturnTemperature(int s, int p);
    void FlowFromOwnLoads(int s, int p);
    bool OwnLoadsUsable(int s, int o, int a, bool fromInlet) const;
    void FlowsFromOutletTemperature(int s, int c, int x, int y);
    void FlowsSplitByTemperatures(int s, int p, int q, int out, bool forced);

    // The derived tests of a season.
    bool FlowKnown(int s, int p) const { return m_FlowOrigin[s][p] != 0; }
    bool Parallel(int s, int x, int y) const { return m_SameLoads[s][x][y] && m_SameSources[s][x][y]; }
    bool SourceLeg(int s, int p) const;
    bool FlowingLoads(int s, int x, int y) const;
    bool MayDiff(int s, int x, int z, int y) const;
    bool NoEnds(int s, int p) const;
    bool CanSplit(int s, int a, int b, int c) const;
    bool MarkedA(int s, int x, int y) const { return m_BranchMarkA[s][x] && !m_BranchMarkA[s][y]; }
    bool MarkedB(int s, int x, int y) const { return m_BranchMarkB[s][x] && !m_BranchMarkB[s][y]; }
    bool OpenSourceLeg(int s, int p) const;
    bool SetKnown(int s, int p) const;
    bool SameOutletLoads(int s, int x, int y) const;
    // The walks from the two ports along the season's flow meet a hydronic tee in common.
    bool MeetAgain(int s, int b, int c) const;
    // The hydronic tees met walking from the port along the season's flow, up to the loads and
    // sources; a tee whose separate ports differ in mark B is neither collected nor passed.
    std::vector<const CComponent*> CollectTees(int s, int p) const;
    // The walk from a marked port along the season's flow meets a hydronic tee marked alike at
    // the port reached, passing only objects that pass the flow and stopping where it branches.
    bool FindsMarkedTee(int s, int p, bool markA) const;

    // The components each port reaches in the last trace, per season.
    std::vector<const CComponent*> m_LoadList[2][3];
    std::vector<const CComponent*> m_SourceList[2][3];
};
