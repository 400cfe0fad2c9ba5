// The hydronic pipe in the network: the value requests it sends for its fluid, flows and
// temperatures, its recalculation after each answer, its answers to the path tracers, its colour,
// and how it merges and splits when the network is edited.
#include "components/pipes/CPipeHydronic.h"

#include "components/pipes/PipeRequestKinds.h"

#include "model/CComponent.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"

namespace {
// Flow-direction codes of a season that carry no flow of their own through the pipe.
bool IsDualOrNone(BYTE direction)
{
    return direction == FlowDirection::Dual || direction == FlowDirection::None;
}

bool IsDefinite(BYTE direction)
{
    return direction == FlowDirection::StartToEnd || direction == FlowDirection::EndToStart;
}

// The colour of a season's fluid temperature (0x00BBGGRR).
COLORREF TemperatureColour(double t)
{
    if (t == -999.0)
        return 0x000000;
    if (t < 50.0)
        return 0xFF0000;
    if (t < 100.0)
        return 0xFFC0C0;
    if (t < 150.0)
        return 0x8080FF;
    return 0x0000FF;
}

COLORREF AverageColour(COLORREF a, COLORREF b)
{
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const DWORD channel = (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2;
        out |= channel << shift;
    }
    return out;
}
} // namespace

void CPipeHydronic::RequestConnectedSize()
{
    if (!m_pProject)
        return;
    CUpdateInfo request(CUpdateInfo::MakeCode(PipeRequest::ConnectedSize, 0), this, true, true);
    request.AddResult(false, &m_MatchedNominalSize, &m_MatchedNominalSizeStatus);
    request.AddResult(false, &m_MatchedInsideDiameter, &m_MatchedInsideDiameterStatus);
    m_pProject->ResolveRequest(&request);
}

void CPipeHydronic::SetModified(bool recalculate)
{
    CConnector::SetModified(false);
    // A pipe drawn on the floor plan has the project count its couplings again.
    if (m_pProject && IsFloorPlanConnector())
        m_pProject->m_CircuitFlags |= CircuitFlag::HydronicPipeQuantity;
    if (m_pProject) {
        CUpdateInfo fluid(CUpdateInfo::MakeCode(PipeRequest::Fluid, 0), this, true, true);
        fluid.AddResult(false, &m_Fluid, &m_FluidStatus);
        m_pProject->ResolveRequest(&fluid);

        using namespace PipeHydronicFlag;
        if (!(m_PipeFlags & (NominalSizeEntered | InsideDiameterEntered)) && (m_PipeFlags & UseConnectedDiameter)) {
            auto* size = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::ConnectedSize, 0), this, true, true);
            size->AddResult(false, &m_MatchedNominalSize, &m_MatchedNominalSizeStatus);
            size->AddResult(false, &m_MatchedInsideDiameter, &m_MatchedInsideDiameterStatus);
            SubmitUpdateInfo(size);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (IsDualOrNone(m_FlowDirection[s])) {
            m_SystemFlow[s] = m_Flow[s] = m_DesignFlow[s] = 0.0;
            m_SystemFlowStatus[s] = m_FlowStatus[s] = m_DesignFlowStatus[s] = 2;
        } else if (m_pProject) {
            auto* flow = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::FlowPair, s), this, true, true);
            flow->AddResult(false, &m_SystemFlow[s], &m_SystemFlowStatus[s]);
            flow->AddResult(false, &m_Flow[s], &m_FlowStatus[s]);
            SubmitUpdateInfo(flow);
        }
        if (!m_pProject)
            continue;
        auto* minimum = new CUpdateInfo(CUpdateInfo::MakeCode(PipeRequest::MinimumTemperature, s), this, true, true);
        minimum->AddResult(false, &m_MinSystemTemperature[s], &m_MinSystemTemperatureStatus[s]);
        SubmitUpdateInfo(minimum);
        for (const int kind : {PipeRequest::Density, PipeRequest::Viscosity}) {
            auto* property = new CUpdateInfo(CUpdateInfo::MakeCode(kind, s), this, false, false);
            property->AddResult(false, kind == PipeRequest::Density ? &m_Density[s] : &m_Viscosity[s],
                                kind == PipeRequest::Density ? &m_DensityStatus[s] : &m_ViscosityStatus[s]);
            property->AddArgument(&m_Fluid, &m_FluidStatus);
            property->AddArgument(&m_MinSystemTemperature[s], &m_MinSystemTemperatureStatus[s]);
            SubmitUpdateInfo(property);
        }
    }
    if (recalculate)
        Recalculate();
}

void CPipeHydronic::UpdateIfModified()
{
    if (!m_bModified)
        return;
    RequestConnectedSize();
    for (int s = 0; s < 2; ++s) {
        m_FlowPortion[s] = m_SystemFlow[s] > 0.0 ? m_Flow[s] / m_SystemFlow[s] : 1.0;
        if (IsDualOrNone(m_FlowDirection[s])) {
            m_FluidTemperature[s] = -999.0;
            continue;
        }
        if (!m_pProject)
            continue;
        if (!(m_SeasonFlags[s] & 0x01)) {
            BYTE status = 0; // the temperature keeps no status
            CUpdateInfo temperature(CUpdateInfo::MakeCode(PipeRequest::Temperature, s), this, true, true);
            temperature.AddResult(false, &m_FluidTemperature[s], &status);
            m_pProject->ResolveRequest(&temperature);
        }
        if ((m_PipeFlags & PipeHydronicFlag::NoAutomaticCallouts) || !m_CalloutLabel.IsEmpty() || !(m_Flow[s] > 0.0))
            continue;
        const auto askCallout = [&](bool startEnd) {
            BYTE status = 0;
            CUpdateInfo callout(CUpdateInfo::MakeCode(PipeRequest::Callout, s), this, startEnd, !startEnd);
            callout.AddResult(false, &m_CalloutText[s], &status);
            m_pProject->ResolveRequest(&callout);
        };
        if (m_FlowDirection[s] == FlowDirection::StartToEnd || m_FlowDirection[s] == FlowDirection::EndToStart) {
            const bool startFirst = m_FlowDirection[s] == FlowDirection::StartToEnd;
            askCallout(startFirst);
            if (m_CalloutText[s].IsEmpty())
                askCallout(!startFirst);
        }
    }
    CConnector::UpdateIfModified();
}

void CPipeHydronic::Recalculate()
{
    CConnector::Recalculate();
    if (!(m_PipeFlags & PipeHydronicFlag::ConnectionTypeEntered)) {
        if (m_pProject && m_pProject->m_PipeHydronicTable.IsMaterial(m_Material))
            m_FittingConnectionType = m_pProject->m_PipeHydronicTable.GetFittingConnectionType(m_Material);
        MatchConnectionType();
    }
    // The length measured along a floor-plan route comes with the floor-plan calculation; until
    // then a pipe's length is the one entered.
    m_FloorPlanLength = 0.0;
    m_Length = m_EnteredLength + m_FloorPlanLength;
    const bool floorPlan = IsFloorPlanConnector();
    for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
        if (!floorPlan)
            m_AutoFittingCount[i] = 0;
        else if (i == PipeHydronicFitting::Elbow90)
            m_AutoFittingCount[i] = GetBendCount();
        else if (i != PipeHydronicFitting::Coupling)
            m_AutoFittingCount[i] = 0;
        m_TotalFittingCount[i] = m_AutoFittingCount[i] + m_FittingCount[i];
    }
    CalculateDesignFlow();
    CalculateMinInsideDiameter();
    SelectSize();
    Size();
    CalculateVolume();
}

void CPipeHydronic::RecalculateForRequest(int requestCode)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    switch (kind) {
    case PipeRequest::Fluid:
    case PipeRequest::MinimumTemperature:
        return;
    case PipeRequest::FlowPair:
        CalculateDesignFlow();
        CalculateMinInsideDiameter();
        [[fallthrough]];
    case PipeRequest::Density:
    case PipeRequest::ConnectedSize:
        SelectSize();
        Size();
        CalculateVolume();
        return;
    default:
        Recalculate();
        return;
    }
}

BYTE CPipeHydronic::AnswerPathRequest(void* result, int requestCode, CComponent*, int)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    const int s = (requestCode & 0xFFFF) == 1 ? 1 : 0;
    const auto answer = [result](double value) {
        if (result)
            *static_cast<double*>(result) = value;
    };
    const bool flowing = m_Flow[s] != 0.0 || m_FlowDirection[s] == FlowDirection::Dual;
    const BYTE headStatus = m_TotalHeadLossStatus[s] | m_FlowStatus[s] | 2;
    CString typeName;
    switch (kind) {
    case PipeRequest::Length:
        answer(m_Length);
        return 2;
    case PipeRequest::Temperature:
        if (IsDefinite(m_FlowDirection[s]) && (m_SeasonFlags[s] & 0x01)) {
            answer(m_FluidTemperature[s]);
            return 2;
        }
        return 1;
    case PipeRequest::SystemFlow:
        answer(m_SystemFlow[s]);
        return m_SystemFlowStatus[s];
    case PipeRequest::HeadLoss:
        answer(flowing ? m_TotalHeadLoss[s] : 0.0);
        return headStatus;
    case PipeRequest::HeadLossListing:
        if (flowing && result) {
            GetTypeName(typeName);
            static_cast<CDoubleSeasonsStringInfoArray*>(result)->Add(
                new CDoubleSeasonsStringInfo(this, typeName, s, m_TotalHeadLoss[s], 0.0));
        }
        return headStatus;
    case PipeRequest::Volume:
        answer(m_Volume);
        return m_VolumeStatus;
    case PipeRequest::VolumeListing:
        if (result) {
            GetTypeName(typeName);
            static_cast<CDoubleSeasonsStringInfoArray*>(result)->Add(
                new CDoubleSeasonsStringInfo(this, typeName, s, m_Volume, 0.0));
        }
        return m_VolumeStatus;
    case PipeRequest::NominalSize:
        answer(m_NominalSize);
        return m_NominalSizeStatus;
    case PipeRequest::InsideDiameter:
        answer(m_InsideDiameter);
        return m_InsideDiameterStatus;
    case PipeRequest::PreviousSize:
        answer(PreviousNominal(m_NominalSize));
        return m_NominalSizeStatus;
    case PipeRequest::Velocity:
        answer(m_Velocity[s]);
        return m_VelocityStatus[s];
    case PipeRequest::Callout:
        if (m_CalloutLabel.IsEmpty())
            return 1;
        if (result)
            *static_cast<CString*>(result) = m_CalloutLabel;
        return 2;
    default:
        return 1;
    }
}

BYTE CPipeHydronic::GetPipeKindCode() const
{
    return m_Material;
}

BYTE CPipeHydronic::CalculatePipeValue(int requestCode, const CComponent*, int, double argument, double& value,
                                       double& second) const
{
    if (static_cast<int>(static_cast<DWORD>(requestCode) >> 16) != PipeRequest::FrictionAtSize)
        return 1;
    const int s = (requestCode & 0xFFFF) == 1 ? 1 : 0;
    BYTE status = 0;
    value = GetFrictionFactorAtSize(s, argument, status);
    second = m_Density[s];
    return status;
}

COLORREF CPipeHydronic::GetDrawColour() const
{
    if (m_InFlaggedLoop)
        return 0x0080FF;
    const_cast<CPipeHydronic*>(this)->UpdateIfModified();
    const COLORREF heating = TemperatureColour(m_FluidTemperature[0]);
    const COLORREF cooling = TemperatureColour(m_FluidTemperature[1]);
    const bool heatingFlows = m_Flow[0] != 0.0;
    const bool coolingFlows = m_Flow[1] != 0.0;
    if (heatingFlows && !coolingFlows)
        return heating;
    if (coolingFlows && !heatingFlows)
        return cooling;
    if (!heatingFlows && !coolingFlows) {
        const bool heatingKnown = m_FluidTemperature[0] != -999.0;
        const bool coolingKnown = m_FluidTemperature[1] != -999.0;
        if (heatingKnown && !coolingKnown)
            return heating;
        if (coolingKnown && !heatingKnown)
            return cooling;
    }
    return AverageColour(heating, cooling);
}

double CPipeHydronic::GetCalloutHeight() const
{
    if ((m_PipeFlags & PipeHydronicFlag::NoAutomaticCallouts) || !m_pProject || !m_pProject->m_bCalloutsShowAutomatic)
        return 0.0;
    const int font = IsFloorPlanConnector() ? ProjectFont::FloorPlanConnectorOther : ProjectFont::ConnectorOther;
    return m_pProject->m_AnnotationFonts[font].GetSize();
}

bool CPipeHydronic::MergeWith(CConnector* other, CComponent* between)
{
    if (auto* pipe = dynamic_cast<CPipeHydronic*>(other)) {
        m_EnteredLength += pipe->m_EnteredLength;
        for (int i = 0; i < PipeHydronicFitting_Total; ++i)
            m_FittingCount[i] += pipe->m_FittingCount[i];
    }
    return CConnector::MergeWith(other, between);
}

CConnector* CPipeHydronic::SplitAtComponent(int segment, CComponent* inserted, int portIn, int portOut)
{
    if (!inserted || segment < 1 || segment >= m_Route.GetSize())
        return nullptr;
    RecordUndo();
    auto* second = new CPipeHydronic(*this);
    second->m_EnteredLength = 0.0;
    for (int& count : second->m_FittingCount)
        count = 0;
    // This pipe keeps the route before the cut and ends at the inserted component's inlet; the
    // copy takes the rest from its outlet.
    CComponent* oldEnd = m_pEndComponent;
    const int oldEndPort = m_nEndPort;
    TrimEndFrom(segment, inserted->GetPortDirection(portIn));
    second->TrimStartTo(segment, inserted->GetPortDirection(portOut));
    second->SetEnds(inserted, portOut, oldEnd, oldEndPort);
    SetEnd(inserted, portIn, false);
    second->SetStart(inserted, portOut, false);
    Recalculate();
    second->Recalculate();
    return second;
}

void CPipeHydronic::GetSegmentLengths(CMyArray<double, double>& out) const
{
    CConnector::GetSegmentLengths(out);
    out.Add(m_EnteredLength);
}

bool CPipeHydronic::GetStockLengthKey(BYTE& material, double& size) const
{
    material = m_Material;
    size = m_NominalSize;
    return true;
}

int CPipeHydronic::GetJointCount() const
{
    return m_AutoFittingCount[PipeHydronicFitting::Coupling];
}

void CPipeHydronic::SetJointCount(int count)
{
    constexpr int coupling = PipeHydronicFitting::Coupling;
    m_AutoFittingCount[coupling] = count;
    m_TotalFittingCount[coupling] = m_AutoFittingCount[coupling] + m_FittingCount[coupling];
}
