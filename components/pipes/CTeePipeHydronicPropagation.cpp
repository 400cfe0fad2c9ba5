// How the hydronic tee learns what each of its ports reaches, and how it carries flow shares,
// flow factors, temperatures and flows across its three ports whenever it accepts an answer.
//
// Seasons merge (a and b in, c out), split (a in, b and c out) or run through one branch (a in,
// b out, the third port without flow). A separate port may be marked as a leg of a bridge to
// another hydronic tee (a common pipe between two tees): mark A or mark B, set by the branch
// trace and kept only when the walk along the bridge meets a tee marked alike.
#include "components/pipes/CTeePipeHydronic.h"

#include "components/pipes/PipeRequestKinds.h"

#include "model/CConnectInfo.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>

namespace {
using PipeRequest::Tolerance;
constexpr double UnsetTemperature = -999.0;

bool SameList(const std::vector<const CComponent*>& x, const std::vector<const CComponent*>& y)
{
    if (x.size() != y.size())
        return false;
    for (const CComponent* c : x) {
        if (std::find(y.begin(), y.end(), c) == y.end())
            return false;
    }
    return true;
}
} // namespace

// ---- Branch trace

void CTeePipeHydronic::TraceSeason(int s, bool full)
{
    for (int p = 0; p < 3; ++p) {
        m_LoadList[s][p].clear();
        m_SourceList[s][p].clear();
        m_ReachesLoads[s][p] = m_ReachesSources[s][p] = false;
        m_LoadsServeBoth[s][p] = m_SourcesServeBoth[s][p] = false;
        m_LoadsStateFlow[s][p] = m_SourcesStateFlow[s][p] = false;
        if (!m_pProject)
            continue;
        const int record = m_pProject->FindConnectInfo(this, p);
        CMyArray<int, int> path;
        if (record < 0 || m_pProject->StartPathAt(s, path, record, 0, 0) == 0)
            continue;
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            const int node = path[i];
            CComponent* component = m_pProject->GetConnectInfoComponent(node);
            if (component && NodeHandle::IsComponentSide(node)) {
                const int port = m_pProject->GetConnectInfoPort(node);
                const bool load = component->IsHydronicLoadAt(s, port);
                const bool source = component->IsHydronicSourceAt(s, port);
                if (load || source) {
                    const bool both = component->IsHeatingAndCoolingAt(s, port);
                    double flow = 0.0;
                    const BYTE answer =
                        component->AnswerPathRequest(&flow, CUpdateInfo::MakeCode(PipeRequest::Flow, s), port);
                    const bool flowing = answer != 8 && answer != 1;
                    if (load) {
                        m_LoadList[s][p].push_back(component);
                        m_ReachesLoads[s][p] = true;
                        m_LoadsServeBoth[s][p] = m_LoadsServeBoth[s][p] || both;
                        m_LoadsStateFlow[s][p] = m_LoadsStateFlow[s][p] || flowing;
                    } else {
                        m_SourceList[s][p].push_back(component);
                        m_ReachesSources[s][p] = true;
                        m_SourcesServeBoth[s][p] = m_SourcesServeBoth[s][p] || both;
                        m_SourcesStateFlow[s][p] = m_SourcesStateFlow[s][p] || flowing;
                    }
                    continue;
                }
            }
            m_pProject->ExtendPath(s, path, static_cast<int>(i), false, 0, 0);
        }
    }
    m_TraceComplete[s] = full;
    if (!full)
        return;
    for (int p = 0; p < 3; ++p) {
        m_SameLoads[s][p][p] = m_SameSources[s][p][p] = true;
        for (int q = p + 1; q < 3; ++q) {
            m_SameLoads[s][p][q] = m_SameLoads[s][q][p] = SameList(m_LoadList[s][p], m_LoadList[s][q]);
            m_SameSources[s][p][q] = m_SameSources[s][q][p] = SameList(m_SourceList[s][p], m_SourceList[s][q]);
        }
    }
}

void CTeePipeHydronic::TraceBranchPaths()
{
    RefreshConnections();
    for (int s = 0; s < 2; ++s) {
        TraceSeason(s, false);
        for (int p = 0; p < 3; ++p)
            m_BranchMarkA[s][p] = m_BranchMarkB[s][p] = false;
        int a = 0, b = 0, c = 0;
        int x = 0, y = 0, z = 0;
        if (GetMergingPortOrder(s, a, b, c)) {
            x = a;
            y = b;
            z = c;
        } else if (GetSplittingPortOrder(s, a, b, c)) {
            x = b;
            y = c;
            z = a;
        } else {
            continue;
        }
        const bool* L = m_ReachesLoads[s];
        const bool* S = m_ReachesSources[s];
        const auto full = [&] { TraceSeason(s, true); };
        // The loads that P reaches are all reached from Q too.
        const auto sub = [&](int P, int Q) {
            const auto& from = m_LoadList[s][P];
            const auto& to = m_LoadList[s][Q];
            if (from.empty() || to.empty())
                return false;
            for (const CComponent* load : from) {
                if (std::find(to.begin(), to.end(), load) == to.end())
                    return false;
            }
            return true;
        };
        bool* A = m_BranchMarkA[s];
        bool* B = m_BranchMarkB[s];
        const int pattern = (S[x] ? 4 : 0) | (S[y] ? 2 : 0) | (S[z] ? 1 : 0);
        switch (pattern) {
        case 0b011:
            if (L[x])
                A[y] = true;
            full();
            if (sub(x, z))
                B[x] = true;
            break;
        case 0b010:
            if (L[x] && L[z])
                B[x] = true;
            break;
        case 0b001:
            full();
            if (L[x] && L[y]) {
                if (sub(x, y))
                    A[x] = true;
                else if (sub(y, x))
                    A[y] = true;
            }
            break;
        case 0b000:
            if (L[x] && !L[y] && L[z]) {
                B[x] = true;
            } else if (!L[x] && L[y] && L[z]) {
                B[y] = true;
            } else {
                full();
                if (m_SameLoads[s][x][z])
                    B[x] = true;
                else if (m_SameLoads[s][y][z])
                    B[y] = true;
            }
            break;
        case 0b111:
            full();
            if (Parallel(s, x, y))
                break;
            if (!L[x] && L[y]) {
                A[x] = true;
                if (sub(y, z) || sub(z, y))
                    B[y] = true;
            } else if (L[x] && !L[y]) {
                A[y] = true;
                if (sub(x, z) || sub(z, x))
                    B[x] = true;
            } else if (L[x] && L[y]) {
                if (sub(x, y))
                    A[x] = true;
                else if (sub(y, x))
                    A[y] = true;
                else if (sub(x, z))
                    B[x] = true;
                else if (sub(y, z))
                    B[y] = true;
            }
            break;
        case 0b110:
            full();
            if (L[x]) {
                if (sub(x, z))
                    B[x] = true;
                else
                    A[y] = true;
            } else if (L[y]) {
                if (sub(y, z))
                    B[y] = true;
                else
                    A[x] = true;
            }
            break;
        case 0b101:
            if (L[y])
                A[x] = true;
            full();
            if (sub(y, z))
                B[y] = true;
            break;
        case 0b100:
            if (L[y] && L[z])
                B[y] = true;
            break;
        default:
            break;
        }
    }
}

bool CTeePipeHydronic::FindsMarkedTee(int s, int p, bool markA) const
{
    if (!m_pProject)
        return false;
    const int record = m_pProject->FindConnectInfo(this, p);
    CMyArray<int, int> path;
    if (record < 0 || m_pProject->StartPathAt(s, path, record, 0, 0) == 0)
        return false;
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        const int node = path[i];
        CProjectDispObj* object = m_pProject->GetConnectInfoObject(node);
        const int port = m_pProject->GetConnectInfoPort(node);
        if (!object)
            return false;
        const auto* component = dynamic_cast<CComponent*>(object);
        if (component && m_pProject->GetFloorPlanDetailHost(component)) {
            // Floor-plan details and what they host are left out of the walk.
        } else if (NodeHandle::IsComponentSide(node) && component) {
            if (const auto* tee = dynamic_cast<const CTeePipeHydronic*>(component)) {
                if (tee != this && port >= 0 && port < 3)
                    return markA ? tee->m_BranchMarkA[s][port] : tee->m_BranchMarkB[s][port];
            }
            if (const_cast<CComponent*>(component)->AnswerPathRequest(
                    nullptr, CUpdateInfo::MakeCode(PipeRequest::Flow, s), port) != 1)
                return false;
        } else if (auto* connector = dynamic_cast<CConnector*>(object)) {
            if (connector->AnswerPathRequest(nullptr, CUpdateInfo::MakeCode(PipeRequest::Flow, s), nullptr, -1) != 1)
                return false;
        }
        const INT_PTR before = path.GetSize();
        m_pProject->ExtendPath(s, path, static_cast<int>(i), false, 0, 1);
        // The walk ends where the path branches.
        if (path.GetSize() - before > 1)
            return false;
    }
    return false;
}

void CTeePipeHydronic::ClassifyBranchPorts()
{
    for (int s = 0; s < 2; ++s) {
        if (!IsMerging(s) && !IsSplitting(s))
            continue;
        bool foundA[3] = {false, false, false};
        bool foundB[3] = {false, false, false};
        for (int p = 0; p < 3; ++p) {
            if (m_BranchMarkA[s][p])
                foundA[p] = FindsMarkedTee(s, p, true);
        }
        for (int p = 0; p < 3; ++p) {
            if (m_BranchMarkB[s][p])
                foundB[p] = FindsMarkedTee(s, p, false);
        }
        for (int p = 0; p < 3; ++p) {
            if (m_BranchMarkA[s][p])
                m_BranchMarkB[s][p] = false;
            if (!foundA[p])
                m_BranchMarkA[s][p] = false;
            if (!foundB[p])
                m_BranchMarkB[s][p] = false;
        }
    }
}

std::vector<const CComponent*> CTeePipeHydronic::CollectTees(int s, int p) const
{
    std::vector<const CComponent*> tees;
    if (!m_pProject)
        return tees;
    const int record = m_pProject->FindConnectInfo(this, p);
    CMyArray<int, int> path;
    if (record < 0 || m_pProject->StartPathAt(s, path, record, 0, 0) == 0)
        return tees;
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        const int node = path[i];
        CComponent* component = m_pProject->GetConnectInfoComponent(node);
        if (component && NodeHandle::IsComponentSide(node)) {
            const int port = m_pProject->GetConnectInfoPort(node);
            if (component->IsHydronicLoadAt(s, port) || component->IsHydronicSourceAt(s, port))
                continue;
            if (const auto* tee = dynamic_cast<const CTeePipeHydronic*>(component)) {
                if (tee->HasMarkBAsymmetry(s))
                    continue;
                tees.push_back(tee);
            }
        }
        m_pProject->ExtendPath(s, path, static_cast<int>(i), false, 0, 0);
    }
    return tees;
}

bool CTeePipeHydronic::MeetAgain(int s, int b, int c) const
{
    const auto fromB = CollectTees(s, b);
    const auto fromC = CollectTees(s, c);
    for (const CComponent* tee : fromB) {
        if (std::find(fromC.begin(), fromC.end(), tee) != fromC.end())
            return true;
    }
    return false;
}

bool CTeePipeHydronic::HasMarkBAsymmetry(int s) const
{
    int a = 0, b = 0, c = 0;
    int x = -1, y = -1;
    if (GetMergingPortOrder(s, a, b, c)) {
        x = a;
        y = b;
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        x = b;
        y = c;
    }
    return x >= 0 && m_BranchMarkB[s][x] != m_BranchMarkB[s][y];
}

// ---- Derived tests

bool CTeePipeHydronic::SourceLeg(int s, int p) const
{
    return !m_ReachesLoads[s][p] && m_ReachesSources[s][p] && m_FlowShare[s][p].m_bValid;
}

bool CTeePipeHydronic::FlowingLoads(int s, int x, int y) const
{
    return m_ReachesLoads[s][x] && m_ReachesLoads[s][y] && !m_ReachesSources[s][x] && !m_ReachesSources[s][y] &&
           m_LoadsStateFlow[s][x] && m_LoadsStateFlow[s][y];
}

bool CTeePipeHydronic::MayDiff(int s, int x, int z, int y) const
{
    return !(m_ReachesLoads[s][x] && m_ReachesLoads[s][y] && !m_SameLoads[s][x][y] && !m_ReachesSources[s][x] &&
             m_ReachesSources[s][z] && m_ReachesSources[s][y]);
}

bool CTeePipeHydronic::NoEnds(int s, int p) const
{
    return !m_ReachesLoads[s][p] && !m_ReachesSources[s][p] && !m_LoadsStateFlow[s][p] && !m_SourcesStateFlow[s][p];
}

bool CTeePipeHydronic::CanSplit(int s, int a, int b, int c) const
{
    if (m_SameLoads[s][b][c])
        return false;
    const bool* S = m_ReachesSources[s];
    for (const auto& [m, o] : {std::pair{b, c}, std::pair{c, b}}) {
        if (!MarkedA(s, m, o))
            continue;
        if (!m_LoadsStateFlow[s][o] && m_SameSources[s][a][m] && m_SourcesServeBoth[s][a])
            return true;
        return S[b] && S[c] && m_SameSources[s][a][m] && MeetAgain(s, b, c);
    }
    if (MarkedB(s, b, c) || MarkedB(s, c, b))
        return false;
    return S[b] && S[c] && m_SameSources[s][b][c] && m_SourcesServeBoth[s][a];
}

bool CTeePipeHydronic::OpenSourceLeg(int s, int p) const
{
    return !m_ReachesLoads[s][p] && m_ReachesSources[s][p] && m_Temperature[s][p].m_Value == UnsetTemperature &&
           m_Temperature[s][p].m_State == 2;
}

bool CTeePipeHydronic::SetKnown(int s, int p) const
{
    return m_Temperature[s][p].m_Value != UnsetTemperature && m_Temperature[s][p].m_State == 2;
}

bool CTeePipeHydronic::SameOutletLoads(int s, int x, int y) const
{
    return m_ReachesLoads[s][x] && m_ReachesLoads[s][y] && !m_ReachesSources[s][x] && !m_ReachesSources[s][y];
}

// ---- Flow shares and factors

void CTeePipeHydronic::PropagateShares(int s)
{
    PortValue* share = m_FlowShare[s];
    const auto copy = [&](int dst, int src) {
        share[dst].m_Value = share[src].m_Value;
        share[dst].m_State = share[src].m_State;
        share[dst].m_bSettled = true;
    };
    const auto sum = [&](int dst, int p, int q) {
        share[dst].m_Value = std::min(1.0, share[p].m_Value + share[q].m_Value);
        share[dst].m_State = share[p].m_State | share[q].m_State;
        share[dst].m_bSettled = true;
    };
    const auto settle = [&](int p) {
        if (!share[p].m_bSettled) {
            share[p].m_bSettled = true;
            share[p].m_bValid = false;
        }
    };
    int a = 0, b = 0, c = 0;
    if (GetMergingPortOrder(s, a, b, c)) {
        const bool ka = share[a].m_bValid, kb = share[b].m_bValid, kc = share[c].m_bValid;
        if (ka && kb && !kc) {
            if (m_SameSources[s][a][b])
                copy(c, a);
            else
                sum(c, a, b);
        } else if (kc && !ka && !kb) {
            if (m_SameLoads[s][a][b]) {
                copy(a, c);
                copy(b, c);
            } else {
                settle(a);
                settle(b);
            }
        } else if ((ka != kb) && !kc && m_SameSources[s][a][b]) {
            copy(c, ka ? a : b);
        }
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        const bool ka = share[a].m_bValid, kb = share[b].m_bValid, kc = share[c].m_bValid;
        if (kb && kc && !ka) {
            if (m_SameSources[s][b][c])
                copy(a, b);
            else
                sum(a, b, c);
        } else if (ka && !kb && !kc) {
            if (m_SameLoads[s][b][c]) {
                copy(b, a);
                copy(c, a);
            } else {
                settle(b);
                settle(c);
            }
        } else if (!ka && (kb != kc) && m_SameSources[s][b][c]) {
            copy(a, kb ? b : c);
        }
    } else if (FindPortOrder(s, 1, 2, 3, a, b, c) || FindPortOrder(s, 1, 2, 4, a, b, c) ||
               FindPortOrder(s, 1, 2, 0, a, b, c)) {
        if (share[a].m_bValid && !share[b].m_bValid)
            copy(b, a);
        else if (share[b].m_bValid && !share[a].m_bValid)
            copy(a, b);
    }
}

void CTeePipeHydronic::PropagateFactors(int s)
{
    PortValue* factor = m_FlowFactor[s];
    int a = 0, b = 0, c = 0;
    const auto combine = [&](int dst, int p, int q) {
        factor[dst].m_Value = std::min(1.0, factor[p].m_Value + factor[q].m_Value);
        factor[dst].m_State = factor[p].m_State | factor[q].m_State;
        factor[dst].m_bSettled = true;
        UpdateFactoredFlow(s, dst);
    };
    if (GetMergingPortOrder(s, a, b, c)) {
        if (factor[a].m_bValid && factor[b].m_bValid && !factor[c].m_bValid)
            combine(c, a, b);
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        if (factor[b].m_bValid && factor[c].m_bValid && !factor[a].m_bValid)
            combine(a, b, c);
    } else if (FindPortOrder(s, 1, 2, 3, a, b, c) || FindPortOrder(s, 1, 2, 4, a, b, c) ||
               FindPortOrder(s, 1, 2, 0, a, b, c)) {
        const int from = factor[a].m_bValid && !factor[b].m_bValid ? a : b;
        const int to = from == a ? b : a;
        if (factor[from].m_bValid && !factor[to].m_bValid && !factor[to].m_bSettled) {
            factor[to].m_Value = factor[from].m_Value;
            factor[to].m_State = factor[from].m_State;
            UpdateFactoredFlow(s, to);
        }
    }
}

// ---- Temperatures

void CTeePipeHydronic::CopyTemperature(int s, int dst, int src, bool forced, BYTE extra)
{
    PortValue& t = m_Temperature[s][dst];
    if (t.m_bSettled && !forced && !m_TemperatureClosed[s][dst])
        return;
    t.m_Value = m_Temperature[s][src].m_Value;
    t.m_State = static_cast<BYTE>(m_Temperature[s][src].m_State | extra);
    m_TemperatureClosed[s][dst] = false;
    if (forced || t.m_State == 2)
        t.m_bSettled = true;
}

void CTeePipeHydronic::MixTemperatures(int s, int out, int p, int q, bool forced)
{
    PortValue& to = m_Temperature[s][out];
    // A port closed for temperature (no source answers through it) has no temperature but the
    // one carried across the tee, so it still takes it.
    if (to.m_bSettled && !forced && !m_TemperatureClosed[s][out])
        return;
    const CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    const CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    if (m_ReachesLoads[s][p] && m_ReachesLoads[s][q] && cp.IsAllAlternate() != cq.IsAllAlternate()) {
        // Alternate and regular loads do not mix: the larger load's temperature stands.
        const int chosen = cp.GetTotalLoad() > cq.GetTotalLoad() ? p : q;
        to.m_Value = m_Temperature[s][chosen].m_Value;
        to.m_State = m_Loads[s][p].m_State | m_Loads[s][q].m_State | m_Temperature[s][chosen].m_State;
        return;
    }
    const PortValue& tp = m_Temperature[s][p];
    const PortValue& tq = m_Temperature[s][q];
    const double qp = m_Flow[s][p].m_Value;
    const double qq = m_Flow[s][q].m_Value;
    BYTE state = tp.m_State | tq.m_State;
    bool wrote = true;
    if (!(std::fabs(tp.m_Value - tq.m_Value) >= Tolerance)) {
        to.m_Value = tp.m_Value;
    } else if (tp.m_Value == UnsetTemperature) {
        to.m_Value = tq.m_Value;
    } else if (tq.m_Value == UnsetTemperature) {
        to.m_Value = tp.m_Value;
    } else if (qp != 0.0 || qq != 0.0) {
        // Weighted by flow; a port whose flow runs backwards takes no part in the mix.
        const double w = qp < 0.0 ? 0.0 : qq < 0.0 ? 1.0 : qp / (qp + qq);
        to.m_Value = (1.0 - w) * tq.m_Value + w * tp.m_Value;
        const BYTE flowStates = m_Flow[s][p].m_State | m_Flow[s][q].m_State;
        state |= flowStates & static_cast<BYTE>(~0x10);
        // While an inflow still waits for its flow, the mix is only the one known so far: it
        // stays open (a default, never settled) so that the other flow's answer mixes again,
        // whichever of the two arrives first.
        if (flowStates & 0x10)
            state |= 4;
    } else if (!m_SameLoads[s][p][q]) {
        // No flows yet: the temperature of the side whose loads decide.
        const double lp = cp.GetTotalLoad();
        const double lq = cq.GetTotalLoad();
        const BYTE flowStates = (m_Flow[s][p].m_State | m_Flow[s][q].m_State) & static_cast<BYTE>(~0x10);
        if (lp > 0.0 && lq > 0.0) {
            const bool bothHeating = cp.IsAllHeating() && cq.IsAllHeating();
            const bool throughOutlets = cp.GetTotalAt(1) > 0.0 || cq.GetTotalAt(1) > 0.0;
            const bool higher = (!bothHeating && throughOutlets) || (bothHeating && !throughOutlets);
            to.m_Value = higher ? std::max(tp.m_Value, tq.m_Value) : std::min(tp.m_Value, tq.m_Value);
            state |= flowStates;
        } else if (lp > 0.0 || lq > 0.0) {
            const int chosen = lp > 0.0 ? p : q;
            to.m_Value = m_Temperature[s][chosen].m_Value;
            state = m_Loads[s][p].m_State | m_Loads[s][q].m_State | m_Temperature[s][chosen].m_State | flowStates;
        } else {
            wrote = false;
        }
    } else {
        // The same loads on both sides, reached from sources on both: the loads behind the
        // outflow take the colder supply when they heat, the warmer when they cool.
        const bool* L = m_ReachesLoads[s];
        const bool* S = m_ReachesSources[s];
        const CConsumptionLoadInfo& co = m_LoadInfo[s][out];
        if (L[out] && !L[p] && !L[q] && !S[out] && S[p] && S[q] && co.GetTotalLoad() > 0.0) {
            to.m_Value = co.IsAllHeating() ? std::min(tp.m_Value, tq.m_Value) : std::max(tp.m_Value, tq.m_Value);
            state |= (m_Flow[s][p].m_State | m_Flow[s][q].m_State) & static_cast<BYTE>(~0x10);
        } else {
            wrote = false;
        }
    }
    if (!wrote)
        return;
    to.m_State = state;
    m_TemperatureClosed[s][out] = false;
    if (forced || to.m_State == 2)
        to.m_bSettled = true;
}

void CTeePipeHydronic::PropagateTemperatures(int s)
{
    PortValue* t = m_Temperature[s];
    const auto known = [&](int p) { return t[p].m_bValid; };
    const auto unsetKnown = [&](int p) { return t[p].m_Value == UnsetTemperature && t[p].m_State == 2; };
    int a = 0, b = 0, c = 0;
    if (GetMergingPortOrder(s, a, b, c)) {
        const bool ka = known(a), kb = known(b), kc = known(c);
        if (ka && kb && kc) {
            // Only the outflow of a bridge leg keeps a temperature known from elsewhere (it sets
            // the flows below); any other merging tee's outflow is the mix of its inflows, even
            // when an answer from downstream has already named one.
            if (t[c].m_State != 2 || !IsBridgeLeg(s, a, b))
                MixTemperatures(s, c, a, b, true);
            // At a tee marked as a leg of a bridge, a known outflow temperature sets the flows.
            if (MarkedA(s, a, b))
                FlowsFromOutletTemperature(s, c, a, b);
            else if (MarkedA(s, b, a))
                FlowsFromOutletTemperature(s, c, b, a);
            else if (MarkedB(s, a, b))
                FlowsFromOutletTemperature(s, c, a, b);
            else if (MarkedB(s, b, a))
                FlowsFromOutletTemperature(s, c, b, a);
        } else if (ka && kb) {
            MixTemperatures(s, c, a, b, false);
        } else if (ka && kc) {
            if (unsetKnown(a))
                CopyTemperature(s, b, c, false, 0);
        } else if (kb && kc) {
            if (unsetKnown(b))
                CopyTemperature(s, a, c, false, 0);
        } else if (kc) {
            if (Parallel(s, a, b)) {
                CopyTemperature(s, a, c, false, 0);
                CopyTemperature(s, b, c, false, 0);
            }
        } else if (ka || kb) {
            const int i = ka ? a : b;
            const int o = ka ? b : a;
            // A bridge leg of kind B on the other inflow that reaches a source keeps this
            // inflow's temperature from standing for the outflow.
            if (!(MarkedB(s, o, i) && (m_ReachesSources[s][o] || m_ReachesSources[s][c])))
                CopyTemperature(s, c, i, false, 4);
        }
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        const bool ka = known(a), kb = known(b), kc = known(c);
        if ((ka && kb && kc) || (ka && !kb && !kc)) {
            CopyTemperature(s, b, a, false, 0);
            CopyTemperature(s, c, a, false, 0);
        } else if (ka && (kb || kc)) {
            const int o = kb ? b : c;
            const int other = kb ? c : b;
            if (unsetKnown(o)) {
                CopyTemperature(s, other, a, false, 0);
            } else if (t[a].m_State != 2 && t[o].m_State == 2) {
                CopyTemperature(s, a, o, false, 0);
            } else {
                CopyTemperature(s, b, a, false, 0);
                CopyTemperature(s, c, a, false, 0);
            }
        } else if (kb && kc) {
            if (unsetKnown(b))
                CopyTemperature(s, a, c, false, 0);
            else if (unsetKnown(c))
                CopyTemperature(s, a, b, false, 0);
        } else if (kb || kc) {
            const int o = kb ? b : c;
            if (t[o].m_Value != UnsetTemperature) {
                CopyTemperature(s, a, o, false, 0);
                CopyTemperature(s, o == b ? c : b, o, false, 0);
            }
        }
    } else if (FindPortOrder(s, 1, 2, 3, a, b, c) || FindPortOrder(s, 1, 2, 4, a, b, c) ||
               FindPortOrder(s, 1, 2, 0, a, b, c)) {
        if (known(b) && !known(a)) {
            CopyTemperature(s, a, b, false, 0);
        } else if (known(a)) {
            if (t[b].m_State == 2 && t[a].m_State != 2)
                CopyTemperature(s, a, b, false, 0);
            else
                CopyTemperature(s, b, a, false, 0);
        }
    }
}

bool CTeePipeHydronic::IsBridgeLeg(int s, int a, int b) const
{
    return MarkedA(s, a, b) || MarkedA(s, b, a) || MarkedB(s, a, b) || MarkedB(s, b, a);
}

void CTeePipeHydronic::RemixTemperature(int s)
{
    int a = 0, b = 0, c = 0;
    if (!GetMergingPortOrder(s, a, b, c))
        return;
    const PortValue* t = m_Temperature[s];
    if (!t[a].m_bValid || !t[b].m_bValid)
        return;
    if (!IsBridgeLeg(s, a, b))
        MixTemperatures(s, c, a, b, true);
    else if (!t[c].m_bValid && t[c].m_State != 2)
        MixTemperatures(s, c, a, b, false);
}

// ---- Flows

void CTeePipeHydronic::WriteFlow(int s, int dst, double value, BYTE state, bool forced)
{
    PortValue& q = m_Flow[s][dst];
    if (q.m_bSettled && !forced)
        return;
    q.m_Value = value;
    q.m_State = state;
    m_FlowOrigin[s][dst] = 0;
    if (forced || state == 2)
        q.m_bSettled = true;
    UpdateFactoredFlow(s, dst);
}

void CTeePipeHydronic::CopyFlow(int s, int dst, int src, bool forced, BYTE extra)
{
    WriteFlow(s, dst, m_Flow[s][src].m_Value, static_cast<BYTE>(m_Flow[s][src].m_State | extra), forced);
}

void CTeePipeHydronic::SumFlows(int s, int dst, int p, int q, bool forced)
{
    const CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    const CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    if (m_ReachesLoads[s][p] && m_ReachesLoads[s][q] && cp.IsAllAlternate() != cq.IsAllAlternate()) {
        const int chosen = cp.GetTotalLoad() >= cq.GetTotalLoad() ? p : q;
        WriteFlow(s, dst, m_Flow[s][chosen].m_Value,
                  m_Loads[s][p].m_State | m_Loads[s][q].m_State | m_Flow[s][chosen].m_State, forced);
        return;
    }
    double value = m_Flow[s][p].m_Value + m_Flow[s][q].m_Value;
    BYTE state = m_Flow[s][p].m_State | m_Flow[s][q].m_State;
    const double shares = m_FlowShare[s][p].m_Value + m_FlowShare[s][q].m_Value;
    if (m_Flow[s][p].m_Value > 0.0 && m_Flow[s][q].m_Value > 0.0 && shares > 1.0) {
        // The two shares count one circuit's flow twice.
        value /= shares;
        state |= m_FlowShare[s][p].m_State | m_FlowShare[s][q].m_State;
    } else if (!m_SameLoads[s][p][q] && cp.HasSameLoads(cq)) {
        const CConsumptionLoadInfo& cd = m_LoadInfo[s][dst];
        const auto divide = [&](double lp, double lq, double ld) {
            if (lp > 0.0 && lq > 0.0 && ld > 0.0 && ld < lp + lq) {
                value /= (lp + lq) / ld;
                state |= m_Loads[s][dst].m_State | m_Loads[s][p].m_State | m_Loads[s][q].m_State;
                return true;
            }
            return false;
        };
        if (!(!m_ReachesSources[s][p] && !m_ReachesSources[s][q] &&
              divide(cp.GetTotalAt(1), cq.GetTotalAt(1), cd.GetTotalAt(1))))
            divide(cp.GetTotalLoad(), cq.GetTotalLoad(), cd.GetTotalLoad());
    }
    WriteFlow(s, dst, value, state, forced);
}

void CTeePipeHydronic::DifferenceFlows(int s, int dst, int p, int q, bool forced)
{
    const bool* L = m_ReachesLoads[s];
    if (L[dst] && L[p] != L[q]) {
        // Alternate and regular loads are not subtracted from each other: the flow of the port
        // that does not reach the loads stands.
        const int loaded = L[p] ? p : q;
        const int other = L[p] ? q : p;
        if (m_LoadInfo[s][dst].IsAllAlternate() != m_LoadInfo[s][loaded].IsAllAlternate()) {
            WriteFlow(s, dst, m_Flow[s][other].m_Value,
                      m_Flow[s][other].m_State | m_Loads[s][dst].m_State | m_Loads[s][loaded].m_State, forced);
            return;
        }
    }
    if (m_FlowOrigin[s][p] < 2 && m_Flow[s][p].m_Value < m_Flow[s][q].m_Value - Tolerance)
        CopyFlow(s, p, q, false, 4);
    double value = m_Flow[s][p].m_Value - m_Flow[s][q].m_Value;
    if (std::fabs(value) < 0.000001)
        value = 0.0;
    BYTE state = m_Flow[s][p].m_State | m_Flow[s][q].m_State;
    const CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    const CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    if (cp.GetTotalLoad() > 0.0 && cq.GetTotalLoad() > 0.0 && cp.HasSameLoads(cq))
        state |= 4;
    WriteFlow(s, dst, value, state, forced);
}

void CTeePipeHydronic::RaiseFlows(int s, int p, int q)
{
    const double qp = m_Flow[s][p].m_Value;
    const double qq = m_Flow[s][q].m_Value;
    if (qp < qq - Tolerance)
        CopyFlow(s, p, q, false, 4);
    else if (qq < qp - Tolerance)
        CopyFlow(s, q, p, false, 4);
}

void CTeePipeHydronic::RaiseFromShare(int s, int dst, int src)
{
    const double share = m_FlowShare[s][src].m_Value;
    if (!(share > 0.0))
        return;
    const double total = m_Flow[s][src].m_Value / share;
    if (m_Flow[s][dst].m_Value < total - Tolerance)
        WriteFlow(s, dst, total, m_Flow[s][src].m_State | m_FlowShare[s][src].m_State, false);
}

void CTeePipeHydronic::SplitWeighted(int s, int p, int q, int src)
{
    const CConsumptionLoadInfo& cp = m_LoadInfo[s][p];
    const CConsumptionLoadInfo& cq = m_LoadInfo[s][q];
    const double lp = cp.GetTotalLoad();
    const double lq = cq.GetTotalLoad();
    if ((lp > 0.0 || lq > 0.0) && cp.HasSameLoads(cq))
        return;
    double wp = 0.0;
    double wq = 0.0;
    if (lp > 0.0 || lq > 0.0) {
        if (cp.IsAllAlternate() == cq.IsAllAlternate()) {
            wp = lp / (lp + lq);
            wq = 1.0 - wp;
        } else if (lp >= lq) {
            wp = 1.0;
            wq = lq / lp;
        } else {
            wq = 1.0;
            wp = lp / lq;
        }
    }
    const BYTE state = m_Flow[s][src].m_State | m_Loads[s][p].m_State | m_Loads[s][q].m_State;
    WriteFlow(s, p, wp * m_Flow[s][src].m_Value, state, false);
    WriteFlow(s, q, wq * m_Flow[s][src].m_Value, state, false);
}

void CTeePipeHydronic::SplitKeepingKnown(int s, int src, int p, int q)
{
    const double lp = m_LoadInfo[s][p].GetTotalLoad();
    const double lq = m_LoadInfo[s][q].GetTotalLoad();
    if ((lp != 0.0 || lq != 0.0) && m_SameLoads[s][p][q])
        return;
    const double o = lp + lq > 0.0 ? lp / (lp + lq) : 0.0;
    double total = m_Flow[s][src].m_Value;
    if (FlowKnown(s, p) && o > 0.0)
        total = std::max(total, m_Flow[s][p].m_Value / o);
    if (FlowKnown(s, q) && o < 1.0)
        total = std::max(total, m_Flow[s][q].m_Value / (1.0 - o));
    total = std::min(total, 1e20);
    BYTE state = m_Flow[s][src].m_State;
    if (total > m_Flow[s][src].m_Value)
        state = static_cast<BYTE>((m_Flow[s][p].m_State | m_Flow[s][q].m_State) & ~0x10);
    state |= m_Loads[s][p].m_State | m_Loads[s][q].m_State;
    if (std::fabs(m_Flow[s][p].m_Value - o * total) >= Tolerance)
        WriteFlow(s, p, o * total, state, false);
    if (std::fabs(m_Flow[s][q].m_Value - (1.0 - o) * total) >= Tolerance)
        WriteFlow(s, q, (1.0 - o) * total, state, false);
}

void CTeePipeHydronic::BalanceFlows(int s)
{
    if (!FlowKnown(s, 0) && !FlowKnown(s, 1) && !FlowKnown(s, 2))
        return;
    int a = 0, b = 0, c = 0;
    if (GetMergingPortOrder(s, a, b, c)) {
        BalanceMerging(s, a, b, c);
    } else if (GetSplittingPortOrder(s, a, b, c)) {
        BalanceSplitting(s, a, b, c);
    } else if (FindPortOrder(s, 1, 2, 3, a, b, c) || FindPortOrder(s, 1, 2, 4, a, b, c) ||
               FindPortOrder(s, 1, 2, 0, a, b, c)) {
        const bool ka = FlowKnown(s, a), kb = FlowKnown(s, b);
        if (ka && kb)
            RaiseFlows(s, a, b);
        else if (ka)
            CopyFlow(s, b, a, false, 0);
        else if (kb)
            CopyFlow(s, a, b, false, 0);
    }
}

void CTeePipeHydronic::BalanceMerging(int s, int a, int b, int c)
{
    const PortValue* q = m_Flow[s];
    const bool ka = FlowKnown(s, a), kb = FlowKnown(s, b), kc = FlowKnown(s, c);
    const double t = q[a].m_Value + q[b].m_Value;
    const auto is2 = [&](int p) { return q[p].m_State == 2; };
    const bool markA = MarkedA(s, a, b) || MarkedA(s, b, a);
    const bool markB = MarkedB(s, a, b) || MarkedB(s, b, a);
    // A source's side with the other source side's ends of the rule: which separate port is i
    // and which the other.
    const auto sourceBoth = [&](int p) {
        return !m_ReachesLoads[s][p] && m_ReachesSources[s][p] && m_SourcesServeBoth[s][p];
    };
    if (ka && kb && kc) {
        if (!(std::fabs(q[c].m_Value - t) >= Tolerance))
            return;
        if (SourceLeg(s, c) && !SourceLeg(s, a) && !SourceLeg(s, b))
            return;
        const auto neitherTwo = [&](int i, int o) {
            if (t <= q[c].m_Value + Tolerance)
                DifferenceFlows(s, i, c, o);
            else
                SumFlows(s, c, a, b, false);
        };
        if (MarkedA(s, a, b) || MarkedA(s, b, a)) {
            const int i = MarkedA(s, a, b) ? a : b; // the marked inflow
            const int o = i == a ? b : a;
            if (!is2(i) && !is2(c)) {
                neitherTwo(i, o);
            } else if (is2(i) && !is2(c)) {
                SumFlows(s, c, a, b, false);
            } else if (is2(i) && is2(c)) {
                if (i == a ? q[a].m_State != q[b].m_State : !is2(a))
                    DifferenceFlows(s, o, c, i);
            } else {
                DifferenceFlows(s, i, c, o);
            }
        } else if (MarkedB(s, a, b) || MarkedB(s, b, a)) {
            const int i = MarkedB(s, a, b) ? a : b;
            const int o = i == a ? b : a;
            if (OpenSourceLeg(s, o))
                RaiseFlows(s, i, c);
            else if (!is2(i) && !is2(c))
                neitherTwo(i, o);
        } else if (FlowingLoads(s, a, b)) {
            SumFlows(s, c, a, b, true);
        } else if (t > q[c].m_Value + Tolerance) {
            SumFlows(s, c, a, b, false);
        } else if (MayDiff(s, a, c, b)) {
            DifferenceFlows(s, a, c, b);
        } else if (MayDiff(s, b, c, a)) {
            DifferenceFlows(s, b, c, a);
        }
    } else if (ka && kb) {
        if (Parallel(s, a, b)) {
            const int high = q[a].m_Value >= q[b].m_Value ? a : b;
            CopyFlow(s, high == a ? b : a, high, false, 4);
            CopyFlow(s, c, high, false, 0);
            return;
        }
        if (!SourceLeg(s, c))
            SumFlows(s, c, a, b, FlowingLoads(s, a, b));
        if (MarkedB(s, a, b) && SetKnown(s, c))
            RaiseFromShare(s, c, b);
        else if (MarkedB(s, b, a) && SetKnown(s, c))
            RaiseFromShare(s, c, a);
    } else if ((ka || kb) && kc) {
        const int x = ka ? a : b; // the known inflow
        const int y = ka ? b : a;
        if (Parallel(s, a, b)) {
            if (SourceLeg(s, x)) {
                CopyFlow(s, y, x, true, 0);
                CopyFlow(s, c, x, true, 0);
            } else if (SourceLeg(s, c)) {
                CopyFlow(s, x, c, true, 0);
                CopyFlow(s, y, c, true, 0);
            } else {
                RaiseFlows(s, x, c);
                CopyFlow(s, y, c, true, 0);
            }
        } else if (markA) {
            if (!SourceLeg(s, c)) {
                if (q[c].m_Value < q[x].m_Value - Tolerance)
                    CopyFlow(s, c, x, false, 4);
                DifferenceFlows(s, y, c, x);
            }
        } else if (MarkedB(s, x, y)) {
            DifferenceFlows(s, y, c, x);
        } else if (MarkedB(s, y, x)) {
            if (OpenSourceLeg(s, x))
                CopyFlow(s, y, c, false, 4);
            else
                DifferenceFlows(s, y, c, x);
            if (SetKnown(s, c))
                RaiseFromShare(s, c, x);
        } else if (!SourceLeg(s, c) && MayDiff(s, y, c, x)) {
            DifferenceFlows(s, y, c, x);
        }
    } else if (ka || kb) {
        const int x = ka ? a : b;
        const int y = ka ? b : a;
        if (Parallel(s, a, b)) {
            const bool forced = SourceLeg(s, x) || sourceBoth(x);
            CopyFlow(s, y, x, forced, 0);
            CopyFlow(s, c, x, forced, 0);
        } else if (MarkedA(s, x, y)) {
            // Nothing more.
        } else if (!SourceLeg(s, c)) {
            CopyFlow(s, c, x, false, 4);
            if (MarkedB(s, y, x)) {
                if (SetKnown(s, c))
                    RaiseFromShare(s, c, x);
            } else if (!markA && !markB && NoEnds(s, y)) {
                CopyFlow(s, y, x, true, 4);
            }
        }
    } else if (kc && Parallel(s, a, b)) {
        const bool forced = SourceLeg(s, c) || sourceBoth(c);
        CopyFlow(s, a, c, forced, 0);
        CopyFlow(s, b, c, forced, 0);
    }
}

void CTeePipeHydronic::BalanceSplitting(int s, int a, int b, int c)
{
    const PortValue* q = m_Flow[s];
    const bool ka = FlowKnown(s, a), kb = FlowKnown(s, b), kc = FlowKnown(s, c);
    const double t = q[b].m_Value + q[c].m_Value;
    const auto is2 = [&](int p) { return q[p].m_State == 2; };
    const bool markA = MarkedA(s, b, c) || MarkedA(s, c, b);
    const bool markB = MarkedB(s, b, c) || MarkedB(s, c, b);
    const auto sourceBoth = [&](int p) {
        return !m_ReachesLoads[s][p] && m_ReachesSources[s][p] && m_SourcesServeBoth[s][p];
    };
    if (ka && kb && kc) {
        if (!(std::fabs(q[a].m_Value - t) >= Tolerance))
            return;
        if (SourceLeg(s, a) && !SourceLeg(s, b) && !SourceLeg(s, c))
            return;
        if (markA) {
            const int m = MarkedA(s, b, c) ? b : c; // the marked outlet
            const int o = m == b ? c : b;
            if (!is2(a) && !is2(m)) {
                if (t > q[a].m_Value + Tolerance)
                    SumFlows(s, a, b, c, false);
                else
                    DifferenceFlows(s, m, a, o);
            } else if (is2(a) && !is2(m)) {
                DifferenceFlows(s, m, a, o);
            } else if (!is2(a) && is2(m)) {
                SumFlows(s, a, b, c, false);
            } else if (!is2(o)) {
                DifferenceFlows(s, o, a, m);
            }
        } else if (markB) {
            const int m = MarkedB(s, b, c) ? b : c;
            const int o = m == b ? c : b;
            if (OpenSourceLeg(s, o)) {
                RaiseFlows(s, a, m);
            } else if (!is2(a) && !is2(m)) {
                if (t > q[a].m_Value + Tolerance)
                    SumFlows(s, a, b, c, false);
                else
                    DifferenceFlows(s, m, a, o);
            }
        } else if (FlowingLoads(s, b, c)) {
            SumFlows(s, a, b, c, true);
        } else if (t > q[a].m_Value + Tolerance || m_FlowOrigin[s][b] >= 2 || m_FlowOrigin[s][c] >= 2) {
            if (CanSplit(s, a, b, c))
                SplitKeepingKnown(s, a, b, c);
            SumFlows(s, a, b, c, false);
        } else if (CanSplit(s, a, b, c)) {
            SplitWeighted(s, b, c, a);
        } else if (MayDiff(s, b, a, c)) {
            DifferenceFlows(s, b, a, c);
        } else if (MayDiff(s, c, a, b)) {
            DifferenceFlows(s, c, a, b);
        }
    } else if (ka && (kb || kc)) {
        const int x = kb ? b : c; // the known outlet
        const int y = kb ? c : b;
        if (Parallel(s, b, c)) {
            if (SourceLeg(s, a)) {
                CopyFlow(s, b, a, true, 0);
                CopyFlow(s, c, a, true, 0);
            } else if (SourceLeg(s, x)) {
                CopyFlow(s, a, x, true, 0);
                CopyFlow(s, y, x, true, 0);
            } else {
                RaiseFlows(s, a, x);
                CopyFlow(s, y, a, true, 0);
            }
        } else if (markA) {
            if (!SourceLeg(s, a)) {
                if (q[a].m_Value < q[x].m_Value - Tolerance)
                    CopyFlow(s, a, x, false, 4);
                if (CanSplit(s, a, b, c))
                    SplitKeepingKnown(s, a, b, c);
            }
            DifferenceFlows(s, y, a, x);
        } else if (MarkedB(s, x, y)) {
            if (!SourceLeg(s, y))
                DifferenceFlows(s, y, a, x, true);
        } else if (MarkedB(s, y, x)) {
            if (OpenSourceLeg(s, x))
                CopyFlow(s, y, a, false, 4);
            else
                DifferenceFlows(s, y, a, x);
        } else if (!SourceLeg(s, a)) {
            if (CanSplit(s, a, b, c)) {
                SplitKeepingKnown(s, a, b, c);
                SumFlows(s, a, b, c, false);
            } else if (MayDiff(s, y, a, x)) {
                DifferenceFlows(s, y, a, x);
            }
        }
    } else if (kb && kc) {
        if (Parallel(s, b, c)) {
            const int high = q[b].m_Value >= q[c].m_Value ? b : c;
            CopyFlow(s, high == b ? c : b, high, false, 4);
            CopyFlow(s, a, high, false, 0);
            return;
        }
        if (!SourceLeg(s, a))
            SumFlows(s, a, b, c, FlowingLoads(s, b, c));
        if (markA) {
            if (CanSplit(s, a, b, c))
                SplitKeepingKnown(s, a, b, c);
        } else if (!markB && CanSplit(s, a, b, c)) {
            SplitKeepingKnown(s, a, b, c);
            SumFlows(s, a, b, c, false);
        }
    } else if (ka) {
        if (Parallel(s, b, c)) {
            const bool forced = SourceLeg(s, a) || sourceBoth(a);
            CopyFlow(s, b, a, forced, 0);
            CopyFlow(s, c, a, forced, 0);
        } else if (markA) {
            if (CanSplit(s, a, b, c))
                SplitWeighted(s, b, c, a);
        } else if (markB) {
            const int m = MarkedB(s, b, c) ? b : c;
            const int o = m == b ? c : b;
            if (SameOutletLoads(s, a, m) && !m_Flow[s][o].m_bSettled) {
                m_Flow[s][o].m_bSettled = true;
                m_FlowOrigin[s][o] = 0;
            }
        } else if (CanSplit(s, a, b, c) ||
                   (m_ReachesLoads[s][b] && m_ReachesLoads[s][c] && !m_SameLoads[s][b][c] && !m_ReachesSources[s][b] &&
                    !m_ReachesSources[s][c] && m_ReachesSources[s][a] && !m_LoadsStateFlow[s][b] &&
                    !m_LoadsStateFlow[s][c] && m_SourcesStateFlow[s][a])) {
            SplitWeighted(s, b, c, a);
        }
    } else if (kb || kc) {
        const int x = kb ? b : c;
        const int y = kb ? c : b;
        if (Parallel(s, b, c)) {
            const bool forced = SourceLeg(s, x) || sourceBoth(x);
            CopyFlow(s, a, x, forced, 0);
            CopyFlow(s, y, x, forced, 0);
        } else if (MarkedA(s, x, y) || MarkedB(s, y, x)) {
            // Nothing.
        } else if (!SourceLeg(s, a)) {
            CopyFlow(s, a, x, false, 4);
            if (!markA && !markB && NoEnds(s, y))
                CopyFlow(s, y, x, true, 4);
        }
    }
}
