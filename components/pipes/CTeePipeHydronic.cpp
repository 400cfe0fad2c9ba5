// The hydronic tee's model, the requests it queues, the protocol by which it takes their answers
// and what it answers to other objects' path requests.
#include "components/pipes/CTeePipeHydronic.h"

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/PipeRequestKinds.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CCostData.h"
#include "model/CUpdateInfo.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CTeePipeHydronic, CTee)

namespace {
using namespace PipeRequest;
// Report flag of the display-object part: the tee's cost line goes to the bill of materials.
constexpr DWORD BillOfMaterials = 0x08;

bool IsNotEqual(double a, double b)
{
    return std::fabs(a - b) >= Tolerance;
}
} // namespace

CTeePipeHydronic::CTeePipeHydronic(CProject* project) : CTee(project)
{
    InitHydronicTee();
}

CTeePipeHydronic::CTeePipeHydronic(CProject* project, BYTE direction0, BYTE direction1, BYTE direction2)
    : CTee(project, direction0, direction1, direction2)
{
    InitHydronicTee();
}

CTeePipeHydronic::CTeePipeHydronic(const CTeePipeHydronic& other) : CTee(other)
{
    m_Fluid = other.m_Fluid;
    m_FluidState = other.m_FluidState;
    for (int s = 0; s < 2; ++s) {
        m_DesignTemperature[s] = other.m_DesignTemperature[s];
        m_DesignTemperatureState[s] = other.m_DesignTemperatureState[s];
        m_HeatFactor[s] = other.m_HeatFactor[s];
        m_HeatFactorState[s] = other.m_HeatFactorState[s];
        m_TraceComplete[s] = other.m_TraceComplete[s];
        for (int p = 0; p < 3; ++p) {
            m_FlowShare[s][p] = other.m_FlowShare[s][p];
            m_FlowFactor[s][p] = other.m_FlowFactor[s][p];
            m_LoadReturnTemperature[s][p] = other.m_LoadReturnTemperature[s][p];
            m_LoadReturnLoads[s][p] = other.m_LoadReturnLoads[s][p];
            m_Loads[s][p] = other.m_Loads[s][p];
            m_LoadInfo[s][p] = other.m_LoadInfo[s][p];
            m_Temperature[s][p] = other.m_Temperature[s][p];
            m_TemperatureClosed[s][p] = other.m_TemperatureClosed[s][p];
            m_Flow[s][p] = other.m_Flow[s][p];
            m_FlowOrigin[s][p] = other.m_FlowOrigin[s][p];
            m_FactoredFlow[s][p] = other.m_FactoredFlow[s][p];
            m_FactoredFlowState[s][p] = other.m_FactoredFlowState[s][p];
            m_ReachesLoads[s][p] = other.m_ReachesLoads[s][p];
            m_ReachesSources[s][p] = other.m_ReachesSources[s][p];
            m_LoadsServeBoth[s][p] = other.m_LoadsServeBoth[s][p];
            m_SourcesServeBoth[s][p] = other.m_SourcesServeBoth[s][p];
            m_LoadsStateFlow[s][p] = other.m_LoadsStateFlow[s][p];
            m_SourcesStateFlow[s][p] = other.m_SourcesStateFlow[s][p];
            m_BranchMarkA[s][p] = other.m_BranchMarkA[s][p];
            m_BranchMarkB[s][p] = other.m_BranchMarkB[s][p];
            m_LoadList[s][p] = other.m_LoadList[s][p];
            m_SourceList[s][p] = other.m_SourceList[s][p];
            for (int q = 0; q < 3; ++q) {
                m_SameLoads[s][p][q] = other.m_SameLoads[s][p][q];
                m_SameSources[s][p][q] = other.m_SameSources[s][p][q];
            }
        }
    }
    for (int p = 0; p < 3; ++p) {
        m_PipeSize[p] = other.m_PipeSize[p];
        m_PipeSizeState[p] = other.m_PipeSizeState[p];
    }
}

void CTeePipeHydronic::InitHydronicTee()
{
    for (CConnectPoint& port : m_ConnectPointArray)
        port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    m_ClassTag = ClassTag::TeePipeHydronic;
    m_Coordination = BillOfMaterials;
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < 3; ++p) {
            m_LoadReturnTemperature[s][p].m_Value = -999.0;
            m_Temperature[s][p].m_Value = -999.0;
            m_LoadInfo[s][p].Reset(s);
            m_LoadReturnLoads[s][p].Reset(s);
            for (int q = 0; q < 3; ++q)
                m_SameLoads[s][p][q] = m_SameSources[s][p][q] = true;
        }
    }
    Recalculate();
}

void CTeePipeHydronic::GetTypeName(CString& out) const
{
    out = "Tee, Pipe, Hydronic";
}

CComponent* CTeePipeHydronic::Clone() const
{
    return new CTeePipeHydronic(*this);
}

void CTeePipeHydronic::CopyFrom(const CComponent* other)
{
    if (dynamic_cast<const CTeePipeHydronic*>(other))
        CTee::CopyFrom(other);
}

void CTeePipeHydronic::ApplyOrientation(BYTE operation)
{
    // Ports 0 and 1 are the run: they keep facing each other.
    FlipKeepingPorts(operation, 0, 1);
}

const CRuntimeClass* CTeePipeHydronic::GetConnectorClass() const
{
    return RUNTIME_CLASS(CPipeHydronic);
}

// ---- Requests

void CTeePipeHydronic::ClearPort(int s, int p)
{
    m_FlowShare[s][p] = {0.0, 2, false, true};
    m_FlowFactor[s][p] = {1.0, 2, false, true};
    m_LoadReturnTemperature[s][p] = {-999.0, 0, false, true};
    m_LoadReturnLoads[s][p].Reset(s);
    m_LoadInfo[s][p].Reset(s);
    m_Loads[s][p] = {0.0, 2, false, true};
    m_Temperature[s][p] = {-999.0, 2, false, true};
    m_TemperatureClosed[s][p] = true;
    m_Flow[s][p] = {0.0, 2, false, true};
    m_FlowOrigin[s][p] = 0;
    UpdateFactoredFlow(s, p);
}

void CTeePipeHydronic::SubmitPortRequests(int s, int p)
{
    const auto make = [&](int kind) {
        auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(kind, s), this, p);
        request->m_Status = RequestStatus::Addressed;
        return request;
    };
    const auto submitDouble = [&](int kind, PortValue& value) {
        value.m_bValid = false;
        value.m_bSettled = false;
        CUpdateInfo* request = make(kind);
        request->AddResult(false, &value.m_Value, &value.m_State);
        SubmitUpdateInfo(request);
    };
    submitDouble(PipeRequest::FlowShare, m_FlowShare[s][p]);
    m_FlowShare[s][p].m_State |= 0x10;
    submitDouble(PipeRequest::FlowFactor, m_FlowFactor[s][p]);

    int a = 0, b = 0, c = 0;
    const bool merging = GetMergingPortOrder(s, a, b, c);
    const bool leaves = m_FlowRole[s][p] == ConnectFlow::Leaves;
    if (leaves) {
        m_LoadReturnTemperature[s][p].m_bValid = false;
        m_LoadReturnTemperature[s][p].m_bSettled = false;
        CUpdateInfo* request = make(PipeRequest::ReturnTemperature);
        request->AddResult(false, &m_LoadReturnTemperature[s][p].m_Value, &m_LoadReturnTemperature[s][p].m_State);
        request->AddArgument(&m_Temperature[s][p].m_Value, &m_Temperature[s][p].m_State);
        if (!merging && GetSplittingPortOrder(s, a, b, c)) {
            const int other = p == b ? c : b;
            const bool together = m_SameLoads[s][b][c] && m_SameSources[s][b][c];
            const bool markA = m_BranchMarkA[s][b] != m_BranchMarkA[s][c];
            const bool markB = m_BranchMarkB[s][b] != m_BranchMarkB[s][c];
            (void)other;
            if (!together && !markA && !markB && m_ReachesSources[s][a] && m_ReachesSources[s][p] &&
                m_SameSources[s][a][p])
                request->AddResult(false, &m_LoadReturnLoads[s][p], nullptr);
        }
        SubmitUpdateInfo(request);
    } else {
        m_LoadReturnTemperature[s][p] = {-999.0, 0, false, true};
        m_LoadReturnLoads[s][p].Reset(s);
    }
    m_Loads[s][p].m_bValid = false;
    m_Loads[s][p].m_bSettled = false;
    CUpdateInfo* loads = make(PipeRequest::Loads);
    loads->AddResult(false, &m_LoadInfo[s][p], &m_Loads[s][p].m_State);
    SubmitUpdateInfo(loads);
    m_TemperatureClosed[s][p] = false;
    submitDouble(PipeRequest::Temperature, m_Temperature[s][p]);
    m_FlowOrigin[s][p] = 0;
    submitDouble(PipeRequest::Flow, m_Flow[s][p]);
    m_Flow[s][p].m_State |= 0x10;
}

void CTeePipeHydronic::SetModified(bool recalculate)
{
    CTee::SetModified(false);
    if (m_pProject) {
        CUpdateInfo fluid(CUpdateInfo::MakeCode(PipeRequest::Fluid, 0), this, 0);
        fluid.AddResult(false, &m_Fluid, &m_FluidState);
        m_pProject->ResolveRequest(&fluid);
        for (int p = 0; p < 3; ++p) {
            auto* size = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::NominalSize, 0), this, p);
            size->AddResult(false, &m_PipeSize[p], &m_PipeSizeState[p]);
            SubmitUpdateInfo(size);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (m_pProject) {
            auto* design = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::DesignTemperature, s), this, 0);
            design->AddResult(false, &m_DesignTemperature[s], &m_DesignTemperatureState[s]);
            SubmitUpdateInfo(design);
            auto* factor = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::HeatFactor, s));
            factor->m_pComponent = this;
            factor->AddResult(false, &m_HeatFactor[s], &m_HeatFactorState[s]);
            factor->AddArgument(&m_Fluid, &m_FluidState);
            factor->AddArgument(&m_DesignTemperature[s], &m_DesignTemperatureState[s]);
            SubmitUpdateInfo(factor);
        }
        if (!m_TraceComplete[s])
            TraceSeason(s, true);
        for (int p = 0; p < 3; ++p) {
            const BYTE role = m_FlowRole[s][p];
            if (role == ConnectFlow::Enters || role == ConnectFlow::Leaves) {
                if (m_pProject)
                    SubmitPortRequests(s, p);
            } else {
                ClearPort(s, p);
            }
        }
    }
    if (recalculate)
        Recalculate();
}

bool CTeePipeHydronic::IsFromNeighbourTee(const CUpdateInfo& request, int kind) const
{
    if (!m_pProject || request.m_ResolverSet.GetSize() != 1)
        return false;
    const int node = request.m_ResolverSet[0];
    const auto* tee = dynamic_cast<const CTeePipeHydronic*>(m_pProject->GetConnectInfoComponent(node));
    if (!tee || tee == this)
        return false;
    const int port = m_pProject->GetConnectInfoPort(node);
    if (port < 0 || port > 2)
        return false;
    const int s = request.GetSeason() == 1 ? 1 : 0;
    if (kind == PipeRequest::Flow)
        return tee->m_FlowOrigin[s][port] == 1;
    return tee->m_FlowShare[s][port].m_bValid;
}

int CTeePipeHydronic::HandleValueRequest(CUpdateInfo* request)
{
    if (!request || !m_pProject || request->m_pComponent != this || request->m_Ports.GetSize() != 1)
        return 0;
    const int p = request->m_Ports[0];
    const int s = request->GetSeason() == 1 ? 1 : 0;
    const int kind = request->GetKind();
    if (p < 0 || p > 2)
        return 0;

    PortValue* value = nullptr;
    switch (kind) {
    case PipeRequest::FlowShare:
        value = &m_FlowShare[s][p];
        break;
    case PipeRequest::FlowFactor:
        value = &m_FlowFactor[s][p];
        break;
    case PipeRequest::ReturnTemperature:
        value = &m_LoadReturnTemperature[s][p];
        break;
    case PipeRequest::Loads:
        value = &m_Loads[s][p];
        break;
    case PipeRequest::Temperature:
        value = &m_Temperature[s][p];
        break;
    case PipeRequest::Flow:
        value = &m_Flow[s][p];
        break;
    default:
        return 0;
    }

    int changed = 0;
    const auto done = [&] {
        if (value->m_bSettled)
            request->m_Status |= RequestStatus::RetireAfterResolution;
        Invalidate();
        return changed;
    };
    if (value->m_bSettled) {
        changed = 1;
        return done();
    }
    // A flow the tee worked out itself from loads is not asked again.
    if (kind == PipeRequest::Flow && (m_FlowOrigin[s][p] == 2 || m_FlowOrigin[s][p] == 3))
        return 0;

    const double oldValue = value->m_Value;
    const BYTE oldState = value->m_State;
    const CConsumptionLoadInfo oldLoads = m_LoadInfo[s][p];
    const CConsumptionLoadInfo oldReturnLoads = m_LoadReturnLoads[s][p];
    request->m_ResolverSet.RemoveAll();
    m_pProject->ResolveRequest(request);
    const BYTE state = value->m_State;
    const auto restore = [&] {
        value->m_Value = oldValue;
        value->m_State = oldState;
        if (kind == PipeRequest::Loads)
            m_LoadInfo[s][p] = oldLoads;
    };

    if (kind == PipeRequest::ReturnTemperature) {
        // Only a determined return temperature is taken; the port waits for one while its own
        // temperature is not known yet.
        const bool returnedLoadsClosed = request->GetResultStatus(1) == 8 || request->GetResultStatus(1) == 1;
        if (state != 2 || returnedLoadsClosed) {
            restore();
            m_LoadReturnLoads[s][p] = oldReturnLoads;
            if (m_Temperature[s][p].m_State == 2)
                value->m_bSettled = true;
            return done();
        }
    }
    if (state == 8 || state == 1) {
        restore();
        value->m_bSettled = true;
        if (kind == PipeRequest::Temperature)
            m_TemperatureClosed[s][p] = true;
        return done();
    }
    if ((kind == PipeRequest::FlowShare || kind == PipeRequest::Flow) &&
        ((state & 0x10) || IsFromNeighbourTee(*request, kind))) {
        const bool fromTee = !(state & 0x10);
        restore();
        if (kind == PipeRequest::FlowShare && fromTee)
            value->m_bSettled = true;
        if (kind == PipeRequest::Flow)
            m_FlowOrigin[s][p] = 0;
        return done();
    }
    if (kind == PipeRequest::Temperature && value->m_Value == -999.0 && state != 2) {
        restore();
        value->m_bValid = false;
        return done();
    }

    if (kind == PipeRequest::Loads) {
        const bool same = m_LoadInfo[s][p].Contains(oldLoads) && oldLoads.Contains(m_LoadInfo[s][p]) &&
                          m_LoadInfo[s][p].m_bValid == oldLoads.m_bValid;
        if (same && state != 2) {
            restore();
            return done();
        }
        if (m_LoadReturnTemperature[s][p].m_bValid)
            m_LoadInfo[s][p].m_bValid = 0;
        value->m_bValid = true;
        changed = same ? 0 : 1;
        PropagateLoads(s);
        FlowsFromLoads(s);
        BalanceFlows(s);
        UpdateFactoredFlow(s, p);
        return done();
    }

    if (!IsNotEqual(value->m_Value, oldValue) && state != 2) {
        restore();
        return done();
    }
    value->m_bValid = true;
    changed = IsNotEqual(value->m_Value, oldValue) ? 1 : 0;
    if (kind == PipeRequest::ReturnTemperature && !changed) {
        // The same temperature may come back with other loads behind it.
        const CConsumptionLoadInfo& returned = m_LoadReturnLoads[s][p];
        changed = returned.Contains(oldReturnLoads) && oldReturnLoads.Contains(returned) ? 0 : 1;
    }
    switch (kind) {
    case PipeRequest::FlowShare:
        PropagateShares(s);
        BalanceFlows(s);
        UpdateFactoredFlow(s, p);
        break;
    case PipeRequest::FlowFactor:
        PropagateFactors(s);
        UpdateFactoredFlow(s, p);
        break;
    case PipeRequest::ReturnTemperature:
        FlowsFromLoads(s);
        BalanceFlows(s);
        break;
    case PipeRequest::Temperature:
        m_TemperatureClosed[s][p] = false;
        PropagateTemperatures(s);
        FlowsFromLoads(s);
        BalanceFlows(s);
        break;
    case PipeRequest::Flow:
        m_FlowOrigin[s][p] = 1;
        UpdateFactoredFlow(s, p);
        FlowsFromLoads(s);
        BalanceFlows(s);
        RemixTemperature(s);
        changed = m_FlowOrigin[s][p] == 1 ? changed : 0;
        break;
    default:
        break;
    }
    return done();
}

BYTE CTeePipeHydronic::AnswerPathRequest(void* result, int requestCode, int port)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    const int s = (requestCode & 0xFFFF) == 1 ? 1 : 0;
    int a = 0, b = 0, c = 0;
    if (FindPortOrder(s, ConnectFlow::Enters, ConnectFlow::Leaves, ConnectFlow::Dual, a, b, c) ||
        FindPortOrder(s, ConnectFlow::Enters, ConnectFlow::Leaves, ConnectFlow::NoFlow, a, b, c) ||
        FindPortOrder(s, ConnectFlow::Enters, ConnectFlow::Leaves, ConnectFlow::None, a, b, c))
        return CComponent::AnswerPathRequest(result, requestCode, port);
    if (port < 0 || port > 2)
        return CComponent::AnswerPathRequest(result, requestCode, port);
    const auto answer = [result](double value) {
        if (result)
            *static_cast<double*>(result) = value;
    };
    switch (kind) {
    case PipeRequest::Flow:
        answer(m_Flow[s][port].m_Value);
        return m_Flow[s][port].m_State;
    case PipeRequest::Loads:
        if (result)
            *static_cast<CConsumptionLoadInfo*>(result) = m_LoadInfo[s][port];
        return m_Loads[s][port].m_State;
    case PipeRequest::FlowShare:
        answer(m_FlowShare[s][port].m_Value);
        return m_FlowShare[s][port].m_State;
    case PipeRequest::FlowFactor:
        answer(m_FlowFactor[s][port].m_Value);
        return m_FlowFactor[s][port].m_State;
    case PipeRequest::Temperature: {
        bool othersClosed = true;
        for (int q = 0; q < 3; ++q) {
            if (q != port && !m_TemperatureClosed[s][q])
                othersClosed = false;
        }
        if (othersClosed)
            return 8;
        answer(m_Temperature[s][port].m_Value);
        return m_Temperature[s][port].m_State;
    }
    case PipeRequest::FactoredFlow:
    case PipeRequest::FactoredFlowOut:
        answer(m_FactoredFlow[s][port]);
        return m_FactoredFlowState[s][port];
    case PipeRequest::Callout: {
        const bool outlet = m_FlowRole[s][port] == ConnectFlow::Leaves && (IsMerging(s) || IsSplitting(s));
        if (outlet && !m_ReachesLoads[s][port] && m_ReachesSources[s][port])
            return 8;
        return CComponent::AnswerPathRequest(result, requestCode, port);
    }
    default:
        return CComponent::AnswerPathRequest(result, requestCode, port);
    }
}

// ---- Recalculation and the cost line

void CTeePipeHydronic::UpdateFactoredFlow(int s, int p)
{
    m_FactoredFlow[s][p] = m_Flow[s][p].m_Value * m_FlowFactor[s][p].m_Value;
    m_FactoredFlowState[s][p] = m_Flow[s][p].m_State | m_FlowFactor[s][p].m_State;
}

void CTeePipeHydronic::Recalculate()
{
    CComponent::Recalculate();
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p)
            UpdateFactoredFlow(s, p);
    if (!m_bFloorPlan || !m_pProject)
        return;
    CPipeHydronic* pipes[3] = {nullptr, nullptr, nullptr};
    if (GetMasterId(this) == 0xFFFE)
        m_Coordination = 0;
    for (int p = 0; p < 3; ++p) {
        pipes[p] = dynamic_cast<CPipeHydronic*>(m_pProject->FindConnectorAtPort(this, p));
        if (pipes[p] && (pipes[p]->m_Coordination & BillOfMaterials) && GetMasterId(this) == 0xFFFE)
            m_Coordination = BillOfMaterials;
    }
    if (!pipes[0] || !pipes[1] || !pipes[2])
        return;
    // Ports from the largest pipe size down, equal sizes in port order.
    int order[3] = {0, 1, 2};
    std::stable_sort(order, order + 3, [this](int x, int y) { return m_PipeSize[x] > m_PipeSize[y]; });
    const CPipeHydronic& largest = *pipes[order[0]];
    const BYTE material = largest.m_Material;
    const BYTE connection = m_pProject->m_PipeHydronicTable.IsMaterial(material)
                                ? m_pProject->m_PipeHydronicTable.GetFittingConnectionType(material)
                                : BYTE{0};
    m_pProject->GetPipeHydronicFittingCostData(material, 2, connection, m_PipeSize[order[0]], m_CostData);
    const bool standard = m_PipeSize[0] == m_PipeSize[1] && m_PipeSize[1] == m_PipeSize[2];
    if (!standard)
        m_CostData.SetMaterialCost(m_CostData.GetMaterialCost() *
                                   m_pProject->m_PipeHydronicNonStandardTeeCostMultiplier);
    m_CostData.SetDescription(CString());
    CString typeName;
    largest.GetTypeName(typeName);
    m_CostData.AppendDescription(typeName, "");
    m_CostData.AppendDescription(GetPipeMaterialName(material, false), ", ");
    m_CostData.AppendDescription(GetPipeFittingCostName(2), ", ");
    for (int i = 0; i < 3; ++i) {
        CString size;
        m_pProject->FormatQuantityDual(size, 800, m_PipeSize[order[i]], false, true);
        m_CostData.AppendDescription(size, i == 0 ? ", " : " x ");
    }
    m_CostData.SetQuantity(1.0);
    m_CostData.SetFlags(m_CostData.GetFlags() & static_cast<BYTE>(~CostDataFlag::OwnQuantity));
    m_CostData.Recalculate();
}
