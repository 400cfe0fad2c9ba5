// How the hydronic tee carries the consumption loads across its ports, and the flows it works out
// from loads: from the loads' return temperatures and the outlets' own loads in a splitting
// season, and from the outflow temperature at a merging tee that injects into a bridge (the
// injection rule). Notation as in the propagation rules: a and b in, c out when merging; a in, b
// and c out when splitting; a in, b out in a season that runs through one branch only.
#include "components/pipes/CTeePipeHydronic.h"

#include "components/pipes/PipeRequestKinds.h"

#include <cmath>

namespace {
constexpr double TeeUnsetTemperature = -999.0; // deg F: no temperature
} // namespace

// ---- Load operations

void CTeePipeHydronic::WriteLoads(int s, int dst, const CConsumptionLoadInfo& info, BYTE state)
{
    if (m_Loads[s][dst].m_bSettled)
        return;
    const int season = m_LoadInfo[s][dst].m_Season;
    m_LoadInfo[s][dst] = info;
    m_LoadInfo[s][dst].m_Season = season;
    m_Loads[s][dst].m_State = state;
}

void CTeePipeHydronic::CopyLoads(int s, int dst, int src, BYTE extra)
{
    WriteLoads(s, dst, m_LoadInfo[s][src], static_cast<BYTE>(extra | m_Loads[s][src].m_State));
}

void CTeePipeHydronic::MergeLoadsFrom(int s, int dst, int src, BYTE outlet)
{
    if (m_Loads[s][dst].m_bSettled)
        return;
    m_LoadInfo[s][dst].Merge(m_LoadInfo[s][src], outlet);
    m_Loads[s][dst].m_State |= m_Loads[s][src].m_State;
}

void CTeePipeHydronic::MergeTwoLoads(int s, int dst, int p, int q, BYTE outlet)
{
    CConsumptionLoadInfo merged(s);
    merged.MergeTwo(m_LoadInfo[s][p], m_LoadInfo[s][q], outlet);
    WriteLoads(s, dst, merged, m_Loads[s][p].m_State | m_Loads[s][q].m_State);
}

void CTeePipeHydronic::DifferenceLoads(int s, int dst, int p, int q)
{
    WriteLoads(s, dst, m_LoadInfo[s][p] - m_LoadInfo[s][q], m_Loads[s][p].m_State | m_Loads[s][q].m_State);
}

void CTeePipeHydronic::UnionOrLargerLoads(int s, int dst, int p, int q)
{
    const CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    const CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    if (m_ReachesLoads[s][p] && m_ReachesLoads[s][q] && cp.IsAllAlternate() != cq.IsAllAlternate()) {
        // Alternate and regular loads are not added: the larger set stands.
        CopyLoads(s, dst, cq.GetTotalLoad() > cp.GetTotalLoad() ? q : p);
        return;
    }
    WriteLoads(s, dst, cp + cq, m_Loads[s][p].m_State | m_Loads[s][q].m_State);
}

void CTeePipeHydronic::SplitSharedLoads(int s, int p, int q, int z)
{
    if (!m_SameSources[s][z][p] && !m_SameSources[s][z][q])
        return;
    CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    // p's share: the load p holds in common with q against the load q holds in common with p.
    const double sharedP = cp.GetSharedLoad(cq);
    const double sharedQ = cq.GetSharedLoad(cp);
    const double h = sharedP + sharedQ > 0.0 ? sharedP / (sharedP + sharedQ) : 0.5;
    const bool loads = m_ReachesLoads[s][p] || m_ReachesLoads[s][q];
    const double fp = loads ? h : 1.0;
    const double fq = loads ? 1.0 - h : 1.0;
    const BYTE state = static_cast<BYTE>(m_Loads[s][p].m_State | m_Loads[s][q].m_State | m_Loads[s][z].m_State | 4);
    const CConsumptionLoadInfo before = cp;
    if (!m_Loads[s][p].m_bSettled) {
        cp.AppendPassingScaled(m_LoadInfo[s][z], fp);
        cp.ScaleShared(cq, fp);
        m_Loads[s][p].m_State = state;
    }
    if (!m_Loads[s][q].m_bSettled) {
        cq.AppendPassingScaled(m_LoadInfo[s][z], fq);
        cq.ScaleShared(before, fq);
        m_Loads[s][q].m_State = state;
    }
}

// ---- Loads across the tee

void CTeePipeHydronic::PropagateLoads(int s)
{
    int a = 0, b = 0, c = 0;
    if (GetMergingPortOrder(s, a, b, c)) {
        PropagateMergingLoads(s, a, b, c);
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        PropagateSplittingLoads(s, a, b, c);
    } else if (FindPortOrder(s, 1, 2, 3, a, b, c) || FindPortOrder(s, 1, 2, 4, a, b, c) ||
               FindPortOrder(s, 1, 2, 0, a, b, c)) {
        const bool ka = m_Loads[s][a].m_bValid, kb = m_Loads[s][b].m_bValid;
        if (ka && kb) {
            MergeLoadsFrom(s, a, b, 0);
            MergeLoadsFrom(s, b, a, 0);
        } else if (ka) {
            CopyLoads(s, b, a, 4);
        } else if (kb) {
            CopyLoads(s, a, b, 4);
        }
    }
}

void CTeePipeHydronic::PropagateMergingLoads(int s, int a, int b, int c)
{
    const bool ka = m_Loads[s][a].m_bValid, kb = m_Loads[s][b].m_bValid, kc = m_Loads[s][c].m_bValid;
    const bool same = m_SameLoads[s][a][b];
    const bool* S = m_ReachesSources[s];
    // Each inflow that reaches a source learns the loads leaving the tee.
    const auto inletsLearn = [&] {
        if (S[a])
            MergeLoadsFrom(s, a, c, 1);
        if (S[b])
            MergeLoadsFrom(s, b, c, 1);
    };
    if (ka && kb && kc) {
        if (!same) {
            MergeTwoLoads(s, c, a, b, 0);
        } else {
            MergeLoadsFrom(s, c, a, 0);
            MergeLoadsFrom(s, c, b, 0);
        }
        if (same) {
            CopyLoads(s, a, c);
            CopyLoads(s, b, c);
        } else if (MarkedA(s, a, b)) {
            DifferenceLoads(s, a, c, b);
        } else if (MarkedA(s, b, a)) {
            DifferenceLoads(s, b, c, a);
        } else if (MarkedB(s, a, b)) {
            SettleLoads(s, a);
        } else if (MarkedB(s, b, a)) {
            SettleLoads(s, b);
        } else {
            inletsLearn();
        }
    } else if (ka && kb) {
        if (same) {
            CopyLoads(s, c, a);
            MergeLoadsFrom(s, c, b, 0);
        } else if (MarkedB(s, a, b)) {
            SettleLoads(s, a);
        } else if (MarkedB(s, b, a)) {
            SettleLoads(s, b);
        } else {
            UnionOrLargerLoads(s, c, a, b);
        }
    } else if ((ka || kb) && kc) {
        const int x = ka ? a : b; // the known inflow
        const int o = ka ? b : a; // the other
        MergeLoadsFrom(s, c, x, 0);
        if (same) {
            MergeLoadsFrom(s, x, c, 1);
            CopyLoads(s, o, c);
        } else if (MarkedA(s, x, o)) {
            MergeLoadsFrom(s, x, c, 1);
        } else if (MarkedA(s, o, x)) {
            DifferenceLoads(s, o, c, x);
        } else if (MarkedB(s, x, o)) {
            SettleLoads(s, x);
        } else if (MarkedB(s, o, x)) {
            SettleLoads(s, o);
            MergeLoadsFrom(s, x, c, 1);
        } else {
            inletsLearn();
        }
    } else if (ka || kb) {
        const int x = ka ? a : b;
        const int o = ka ? b : a;
        if (MarkedB(s, x, o)) {
            SettleLoads(s, x);
        } else if (same) {
            CopyLoads(s, c, x);
            CopyLoads(s, o, x);
        } else {
            CopyLoads(s, c, x, 4);
        }
    } else if (kc) {
        if (same) {
            for (const int i : {a, b}) {
                const int o = i == a ? b : a;
                if (MarkedB(s, i, o))
                    SettleLoads(s, i);
                else
                    CopyLoads(s, i, c);
            }
        } else if (MarkedA(s, a, b)) {
            CopyLoads(s, a, c, 4);
        } else if (MarkedA(s, b, a)) {
            CopyLoads(s, b, c, 4);
        } else if (MarkedB(s, a, b)) {
            SettleLoads(s, a);
            CopyLoads(s, b, c, 4);
        } else if (MarkedB(s, b, a)) {
            SettleLoads(s, b);
            CopyLoads(s, a, c, 4);
        }
    }
}

void CTeePipeHydronic::PropagateSplittingLoads(int s, int a, int b, int c)
{
    const bool ka = m_Loads[s][a].m_bValid, kb = m_Loads[s][b].m_bValid, kc = m_Loads[s][c].m_bValid;
    const bool same = m_SameLoads[s][b][c];
    const bool* S = m_ReachesSources[s];
    if (ka && kb && kc) {
        if (!same) {
            MergeTwoLoads(s, a, b, c, 1);
        } else {
            MergeLoadsFrom(s, a, b, 1);
            MergeLoadsFrom(s, a, c, 1);
        }
        if (same) {
            CopyLoads(s, b, a);
            CopyLoads(s, c, a);
        } else if (MarkedA(s, b, c)) {
            DifferenceLoads(s, b, a, c);
        } else if (MarkedA(s, c, b)) {
            DifferenceLoads(s, c, a, b);
        } else if (MarkedB(s, b, c)) {
            SettleLoads(s, b);
        } else if (MarkedB(s, c, b)) {
            SettleLoads(s, c);
        } else if (S[b] && S[c]) {
            SplitSharedLoads(s, b, c, a);
        } else if (S[b]) {
            MergeLoadsFrom(s, b, a, 0);
        } else if (S[c]) {
            MergeLoadsFrom(s, c, a, 0);
        }
    } else if (ka && kb) {
        MergeLoadsFrom(s, a, b, 1);
        if (same) {
            CopyLoads(s, b, a);
            CopyLoads(s, c, a);
        } else if (MarkedA(s, b, c)) {
            MergeLoadsFrom(s, b, a, 0);
        } else if (MarkedA(s, c, b)) {
            DifferenceLoads(s, c, a, b);
        } else if (MarkedB(s, b, c)) {
            SettleLoads(s, b);
        } else {
            MergeLoadsFrom(s, b, a, 0);
        }
    } else if (ka && kc) {
        MergeLoadsFrom(s, a, c, 1);
        if (same) {
            CopyLoads(s, b, a);
            MergeLoadsFrom(s, c, a, 0);
        } else if (MarkedA(s, b, c)) {
            DifferenceLoads(s, b, a, c);
        } else if (MarkedA(s, c, b) || MarkedB(s, b, c)) {
            MergeLoadsFrom(s, c, a, 0);
        } else if (MarkedB(s, c, b)) {
            SettleLoads(s, c);
        } else {
            MergeLoadsFrom(s, c, a, 0);
        }
    } else if (kb && kc) {
        if (same) {
            CopyLoads(s, a, b);
            MergeLoadsFrom(s, a, c, 1);
        } else if (MarkedA(s, b, c) || MarkedA(s, c, b)) {
            UnionOrLargerLoads(s, a, b, c);
        } else if (MarkedB(s, b, c)) {
            SettleLoads(s, b);
        } else if (MarkedB(s, c, b)) {
            SettleLoads(s, c);
        } else {
            UnionOrLargerLoads(s, a, b, c);
            if (S[b] && S[c])
                SplitSharedLoads(s, b, c, a);
        }
    } else if (ka) {
        if (same) {
            for (const int o : {b, c}) {
                const int other = o == b ? c : b;
                if (MarkedB(s, o, other))
                    SettleLoads(s, o);
                else
                    CopyLoads(s, o, a);
            }
        } else if (MarkedA(s, b, c)) {
            CopyLoads(s, b, a, 4);
        } else if (MarkedA(s, c, b)) {
            CopyLoads(s, c, a, 4);
        } else if (MarkedB(s, b, c)) {
            SettleLoads(s, b);
            CopyLoads(s, c, a, 4);
        } else if (MarkedB(s, c, b)) {
            SettleLoads(s, c);
            CopyLoads(s, b, a, 4);
        }
    } else if (kb || kc) {
        const int x = kb ? b : c;
        const int o = kb ? c : b;
        if (MarkedB(s, x, o)) {
            SettleLoads(s, x);
        } else if (same) {
            CopyLoads(s, a, x);
            CopyLoads(s, o, x);
        } else {
            CopyLoads(s, a, x, 4);
        }
    }
}

// ---- Flows from loads

bool CTeePipeHydronic::OwnLoadsUsable(int s, int o, int a, bool fromInlet) const
{
    const int from = fromInlet ? a : o;
    return !m_SourcesServeBoth[s][a] && m_ReachesSources[s][a] && m_ReachesSources[s][o] && m_SameSources[s][o][a] &&
           !m_LoadReturnTemperature[s][o].m_bValid && m_Loads[s][from].m_bValid && m_LoadInfo[s][from].m_bValid;
}

void CTeePipeHydronic::FlowFromOwnLoads(int s, int p)
{
    if (!m_LoadInfo[s][p].m_bValid || m_Flow[s][p].m_bSettled)
        return;
    double flow = 0.0;
    BYTE state = 0;
    m_LoadInfo[s][p].GetPassingFlow(flow, state);
    m_Flow[s][p].m_Value = flow;
    m_Flow[s][p].m_State = static_cast<BYTE>(state | 4);
    m_FlowOrigin[s][p] = 2;
    UpdateFactoredFlow(s, p);
}

void CTeePipeHydronic::FlowFromReturnTemperature(int s, int p)
{
    const PortValue& t = m_Temperature[s][p];
    PortValue& r = m_LoadReturnTemperature[s][p];
    if (!t.m_bValid || !r.m_bValid || !(m_HeatFactor[s] > 0.0) || m_Flow[s][p].m_bSettled)
        return;
    const CConsumptionLoadInfo& loads = m_LoadInfo[s][p];
    double dT = 0.0;
    if (loads.IsAllHeating())
        dT = t.m_Value - r.m_Value;
    else if (loads.IsAllCooling())
        dT = r.m_Value - t.m_Value;
    else
        return;
    if (!(dT > 0.0))
        return;
    double load = 0.0;
    BYTE loadState = 0;
    if (!m_LoadReturnLoads[s][p].GetLoadForFlow(load, loadState)) {
        // Nothing to work a flow out from: the return temperature is asked no more.
        r.m_bSettled = true;
        return;
    }
    PortValue& q = m_Flow[s][p];
    q.m_Value = load / (dT * m_HeatFactor[s]);
    q.m_State = static_cast<BYTE>(m_HeatFactorState[s] | t.m_State | r.m_State | loadState);
    q.m_bSettled = true;
    m_FlowOrigin[s][p] = 3;
    UpdateFactoredFlow(s, p);
}

void CTeePipeHydronic::FlowsFromLoads(int s)
{
    int a = 0, b = 0, c = 0;
    if (!GetSplittingPortOrder(s, a, b, c))
        return;
    const bool markA = MarkedA(s, b, c) || MarkedA(s, c, b);
    const bool markB = MarkedB(s, b, c) || MarkedB(s, c, b);
    const bool returnKnown = m_LoadReturnTemperature[s][b].m_bValid || m_LoadReturnTemperature[s][c].m_bValid;
    if (returnKnown && !Parallel(s, b, c) && !markA && !markB && m_ReachesSources[s][a]) {
        for (const int o : {b, c}) {
            if (m_LoadReturnTemperature[s][o].m_bValid && m_ReachesSources[s][o] && m_SameSources[s][a][o])
                FlowFromReturnTemperature(s, o);
        }
    }
    if (m_SameLoads[s][b][c] || markB)
        return;
    if (!markA) {
        for (const int o : {b, c}) {
            if (OwnLoadsUsable(s, o, a, false))
                FlowFromOwnLoads(s, o);
            else if (m_FlowOrigin[s][o] == 2)
                m_FlowOrigin[s][o] = 0;
        }
    } else {
        const int m = MarkedA(s, b, c) ? b : c; // the marked outlet
        if (OwnLoadsUsable(s, m, a, true))
            FlowFromOwnLoads(s, a);
        else if (m_FlowOrigin[s][a] == 2)
            m_FlowOrigin[s][a] = 0;
    }
}

void CTeePipeHydronic::FlowsFromOutletTemperature(int s, int c, int x, int y)
{
    const PortValue* T = m_Temperature[s];
    if (!T[c].m_bValid || !T[x].m_bValid || !T[y].m_bValid || !(m_HeatFactor[s] > 0.0) || T[c].m_State != 2)
        return;
    const CConsumptionLoadInfo& loads = m_LoadInfo[s][c];
    double dT = 0.0;
    if (loads.IsAllHeating())
        dT = T[c].m_Value - T[x].m_Value;
    else if (loads.IsAllCooling())
        dT = T[x].m_Value - T[c].m_Value;
    if (MarkedA(s, x, c))
        dT = -dT;
    if (dT > 0.0 && !SourceLeg(s, c)) {
        const BYTE state =
            static_cast<BYTE>(m_Loads[s][c].m_State | T[x].m_State | m_HeatFactorState[s] | T[c].m_State);
        WriteFlow(s, c, loads.GetTotalLoad() / (dT * m_HeatFactor[s]), state, false);
        const bool forced = m_ReachesSources[s][x] && m_ReachesSources[s][c] && m_SameSources[s][c][x];
        FlowsSplitByTemperatures(s, y, x, c, forced);
        m_FlowOrigin[s][c] = 0;
    }
}

void CTeePipeHydronic::FlowsSplitByTemperatures(int s, int p, int q, int out, bool forced)
{
    const PortValue* T = m_Temperature[s];
    if (!T[p].m_bValid || !T[q].m_bValid || !T[out].m_bValid || T[out].m_State != 2)
        return;
    const double tp = T[p].m_Value, tq = T[q].m_Value, to = T[out].m_Value;
    if (tp == TeeUnsetTemperature || tq == TeeUnsetTemperature || !(std::fabs(tp - tq) >= PipeRequest::Tolerance))
        return;
    if (to < std::min(tp, tq) || to > std::max(tp, tq))
        return;
    // The share of q's flow in the mix that gives the outflow temperature.
    const double w = (to - tp) / (tq - tp);
    const double total = m_Flow[s][out].m_Value;
    const BYTE state = static_cast<BYTE>(m_Flow[s][out].m_State | T[p].m_State | T[q].m_State | 2);
    if (!SourceLeg(s, p))
        WriteFlow(s, p, (1.0 - w) * total, state, forced);
    if (!SourceLeg(s, q))
        WriteFlow(s, q, w * total, state, forced);
}
