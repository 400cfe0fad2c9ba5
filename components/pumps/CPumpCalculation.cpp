// The pump's flow, head and pressures per season, the requests it sends for them and the path
// answers it gives to the network's tracers.
#include "components/pumps/CPump.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CDoubleStringInfo.h"
#include "model/CUnitSystem.h"
#include "model/CUpdateInfo.h"
#include "model/ConnectionTypes.h"
#include "model/EquipmentValueFunctions.h"
#include "model/QuantityTable.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/project/RequestNames.h"

#include <algorithm>

namespace {

constexpr double BrakeHorsepowerConstant = 3960.0; // gpm·ft per hp of water
constexpr int UnitFtHead = 1751;                   // unit id of ft of head
constexpr int UnitPsi = 1752;                      // unit id of psi

} // namespace

void CPump::CalcFlow(int s)
{
    if (m_Medium == ConnectionType::Domestic && m_Recirculation) {
        m_SystemFlow[s] = m_EnteredFlow[s];
        m_SystemFlowStatus[s] = AnswerStatus::Answered;
    }
    if (m_FlowPortion[s] == 0.0) {
        m_Flow[s] = 0.0;
        m_FlowStatus[s] = AnswerStatus::Answered;
    } else {
        m_Flow[s] = m_SystemFlow[s] * m_FlowPortion[s];
        m_FlowStatus[s] = static_cast<BYTE>(m_SystemFlowStatus[s] | AnswerStatus::Answered);
    }
}

double CPump::GetDefaultColdStartTemperature(int s) const
{
    const double outdoor = m_pProject ? m_pProject->m_OutsideAir[s].GetDryBulb() : 50.0;
    return GetMinimumFluidTemperature(outdoor, m_Fluid);
}

void CPump::RequestFluidAndColdStartDefaults()
{
    if (m_pProject && !(m_PumpOptions & PumpOption::StatesFluid)) {
        CUpdateInfo fluid(CUpdateInfo::MakeCode(Request::Fluid, 0), this, 0);
        fluid.AddResult(false, &m_Fluid, &m_FluidStatus);
        m_pProject->ResolveRequest(&fluid);
    }
    for (int s = 0; s < 2; ++s)
        m_ColdStartTemperature[s] = GetDefaultColdStartTemperature(s);
}

void CPump::RequestMotorSupply()
{
    if (!m_pProject || (m_PumpOptions & PumpOption::MotorSupplyEntered))
        return;
    CUpdateInfo supply(CUpdateInfo::MakeCode(Request::MotorSupply, 0), this);
    BYTE sizeStatus = AnswerStatus::Answered;
    supply.AddArgument(&m_MotorSize, &sizeStatus);
    supply.AddResult(false, &m_MotorSupply, &m_MotorSupplyStatus);
    m_pProject->ResolveRequest(&supply);
}

void CPump::SyncDrive()
{
    switch (m_DriveBy) {
    case 2:
        if (!(m_Drive.m_EquipmentFlags & EquipmentFlag::AutomaticSelection))
            m_Drive.SelectModel(0, false);
        return;
    case 3:
        if (m_Model.Left(2) == "00" || m_Model.Left(1) == "L" || m_Model.Left(2) == "19") {
            m_Drive.m_Manufacturer = m_Manufacturer;
            m_Drive.m_Model = "INTEGRAL";
            ResetControlPoints();
            return;
        }
        break;
    default:
        break;
    }
    m_Drive.m_Manufacturer.Empty();
    m_Drive.m_Model.Empty();
}

void CPump::UpdateServedLoadTag()
{
    m_ServedLoadTag.Empty();
    if (IsStrelline() && m_ServedLoad)
        m_ServedLoad->GetTag(m_ServedLoadTag);
}

void CPump::SetModified(bool recalculate)
{
    CComponent::SetModified(false);
    m_ServedLoad = nullptr;
    for (int s = 0; s < 2; ++s) {
        if (IsHydronic()) {
            m_HeadInfo[s].Init(s, this, 0, 1, (m_PumpOptions & PumpOption::StopAtNextPump) != 0);
            auto* flow = new CUpdateInfo(CUpdateInfo::MakeCode(Request::Flow, s), this, 0, 1);
            flow->AddResult(false, &m_SystemFlow[s], &m_SystemFlowStatus[s]);
            SubmitUpdateInfo(flow);
            continue;
        }
        if (m_Recirculation) {
            m_PressureDropInfo[s].Init(s, this, 0, 1);
        } else {
            auto* flow = new CUpdateInfo(CUpdateInfo::MakeCode(Request::DomesticFlow, s), this, 0, 1);
            flow->AddResult(false, &m_SystemFlow[s], &m_SystemFlowStatus[s]);
            SubmitUpdateInfo(flow);
        }
        auto* suction = new CUpdateInfo(CUpdateInfo::MakeCode(Request::DomesticPressure, s), this, 0);
        suction->AddResult(false, &m_SuctionPressure[s], &m_SuctionPressureStatus[s]);
        SubmitUpdateInfo(suction);
        auto* required = new CUpdateInfo(CUpdateInfo::MakeCode(Request::DomesticRequiredPressure, s), this, 1);
        required->AddResult(false, &m_RequiredDischargePressure[s], &m_RequiredDischargePressureStatus[s]);
        SubmitUpdateInfo(required);
    }
    if (recalculate)
        Recalculate();
}

void CPump::UpdateIfModified()
{
    LinkVariableSpeedDrives();
    if (m_bModified && m_pProject) {
        RequestMotorSupply();
        UpdateServedLoadTag();
        const auto ask = [this](int kind, int season, int port, void* value, BYTE* status) {
            CUpdateInfo request(CUpdateInfo::MakeCode(kind, season), this, port);
            request.AddResult(false, value, status);
            m_pProject->ResolveRequest(&request);
        };
        if (IsHydronic()) {
            if (!(m_PumpOptions & PumpOption::StatesFluid))
                ask(Request::Fluid, 0, 0, &m_Fluid, &m_FluidStatus);
            ask(Request::NominalSize, 0, 0, &m_SuctionPipeSize, nullptr);
            ask(Request::NominalSize, 0, 1, &m_DischargePipeSize, nullptr);
            ask(Request::SystemPressure, 0, 1, &m_SystemPressure, nullptr);
            if (!(m_PumpOptions & PumpOption::ColdStart))
                RequestFluidAndColdStartDefaults();
        } else {
            ask(Request::DomesticNominalSize, 0, 0, &m_SuctionPipeSize, nullptr);
            ask(Request::DomesticNominalSize, 0, 1, &m_DischargePipeSize, nullptr);
            ask(Request::DomesticSystemPressure, 0, 1, &m_SystemPressure, nullptr);
        }
        for (int s = 0; s < 2; ++s) {
            const int maxKind = IsHydronic() ? Request::DesignTemperature : Request::DomesticMaxTemperature;
            const int minKind = IsHydronic() ? Request::MinimumTemperature : Request::DomesticMinTemperature;
            ask(maxKind, s, 0, &m_MaxSystemTemperature[s], &m_MaxSystemTemperatureStatus[s]);
            ask(minKind, s, 0, &m_MinSystemTemperature[s], &m_MinSystemTemperatureStatus[s]);
            CUpdateInfo gravity(
                CUpdateInfo::MakeCode(IsHydronic() ? Request::SpecificGravity : Request::DomesticSpecificGravity, s),
                this);
            double t = m_MinSystemTemperature[s];
            if (IsHydronic()) {
                if ((m_PumpOptions & PumpOption::ColdStart) && m_MinSystemTemperature[s] > m_ColdStartTemperature[s])
                    t = m_ColdStartTemperature[s];
                gravity.AddArgument(&m_Fluid, &m_FluidStatus);
            }
            gravity.AddArgument(&t, &m_MinSystemTemperatureStatus[s]);
            gravity.AddResult(false, &m_SpecificGravity[s], &m_SpecificGravityStatus[s]);
            m_pProject->ResolveRequest(&gravity);
        }
        SyncDrive();
    }
    CComponent::UpdateIfModified();
}

void CPump::CalcHydronicSeason(int s)
{
    m_LocalHeadLoss[s] = m_BalancingValveHeadLoss[s] + m_ControlValveHeadLoss[s] + m_VenturiHeadLoss[s] +
                         m_MiscValvesHeadLoss[s] + m_SuctionDiffuserHeadLoss[s] + m_OtherHeadLoss[s];
    if (m_Flow[s] > 0.0) {
        m_MajorHeadLoss[s] = m_HeadInfo[s].GetMajorComponentHeadLoss();
        m_MinorHeadLoss[s] = m_HeadInfo[s].GetMinorComponentHeadLoss();
        m_PipingHeadLoss[s] = m_HeadInfo[s].GetPipingHeadLoss();
    } else {
        m_MajorHeadLoss[s] = m_MinorHeadLoss[s] = m_PipingHeadLoss[s] = 0.0;
    }
    const bool factorDisabled = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::DisableFluidHeadFactor);
    m_FluidHeadLossFactor[s] = GetGlycolCorrectionFactor(m_Fluid, m_MinSystemTemperature[s], factorDisabled);
    // The cold fluid's friction against the design fluid's, in the larger of the two pipes.
    m_ColdStartFactor[s] =
        GetGlycolFrictionFactor((m_PumpOptions & PumpOption::ColdStart) != 0, m_Fluid, m_MinSystemTemperature[s],
                                m_ColdStartTemperature[s], std::max(m_SuctionPipeSize, m_DischargePipeSize));
    m_TotalHeadLoss[s] = (m_MajorHeadLoss[s] * m_FluidHeadLossFactor[s] + m_MinorHeadLoss[s] + m_PipingHeadLoss[s]) *
                         m_ColdStartFactor[s];
}

void CPump::CalcDomesticSeason(int s)
{
    m_LocalPressureDrop[s] = m_BalancingValvePressureDrop[s] + m_ControlValvePressureDrop[s] +
                             m_VenturiPressureDrop[s] + m_MiscValvesPressureDrop[s] + m_SuctionDiffuserPressureDrop[s] +
                             m_OtherPressureDrop[s];
    m_PressureDeficiency[s] = 0.0;
    if (!m_Recirculation) {
        m_MajorPressureDrop[s] = 0.0;
        m_MinorPressureDrop[s] = m_Flow[s] > 0.0 ? m_LocalPressureDrop[s] : 0.0;
        m_PipingPressureDrop[s] = 0.0;
        const double suction = m_SuctionPressure[s];
        const double required = m_RequiredDischargePressure[s];
        if (suction != NoPressure && required != NoPressure && suction < required)
            m_PressureDeficiency[s] = required - suction - m_LocalPressureDrop[s];
    } else if (m_Flow[s] > 0.0) {
        m_MajorPressureDrop[s] = m_PressureDropInfo[s].GetMajorPressureDrop();
        m_MinorPressureDrop[s] = m_PressureDropInfo[s].GetMinorPressureDrop() + m_LocalPressureDrop[s];
        m_PipingPressureDrop[s] = m_PressureDropInfo[s].GetPipingPressureDrop();
    } else {
        m_MajorPressureDrop[s] = m_MinorPressureDrop[s] = m_PipingPressureDrop[s] = 0.0;
    }
    m_TotalPressureDrop[s] =
        m_MajorPressureDrop[s] + m_MinorPressureDrop[s] + m_PipingPressureDrop[s] + m_PressureDeficiency[s];
    m_TotalHeadLoss[s] = ConvertUnits(m_TotalPressureDrop[s], UnitPsi, UnitFtHead);

    if (m_SuctionPressure[s] == NoPressure) {
        m_DischargePressure[s] = NoPressure;
        m_DischargePressureStatus[s] = m_SuctionPressureStatus[s];
    } else {
        m_DischargePressure[s] = m_SuctionPressure[s] + m_TotalPressureDrop[s];
        m_DischargePressureStatus[s] = static_cast<BYTE>(m_SuctionPressureStatus[s] | AnswerStatus::Answered);
    }
    if (m_RequiredDischargePressure[s] == NoPressure) {
        m_RequiredSuctionPressure[s] = NoPressure;
        m_RequiredSuctionPressureStatus[s] = m_RequiredDischargePressureStatus[s];
    } else {
        m_RequiredSuctionPressure[s] = m_RequiredDischargePressure[s] - m_TotalPressureDrop[s];
        m_RequiredSuctionPressureStatus[s] =
            static_cast<BYTE>(m_RequiredDischargePressureStatus[s] | AnswerStatus::Answered);
    }
}

void CPump::Recalculate()
{
    CComponent::Recalculate();
    for (int s = 0; s < 2; ++s) {
        CalcFlow(s);
        if (IsHydronic())
            CalcHydronicSeason(s);
        else
            CalcDomesticSeason(s);
    }
    // An efficiency of 0 would make the power infinite: the estimate stays 0 then.
    const int g = GetGoverningSeason();
    m_EstimatedBrakeHorsepower = m_Efficiency == 0.0 ? 0.0
                                                     : m_TotalHeadLoss[g] * m_Flow[g] * m_SpecificGravity[g] /
                                                           (BrakeHorsepowerConstant * m_Efficiency);
    m_Drive.Recalculate();
    UpdateCostLine();
}

void CPump::UpdateCostLine()
{
    if (!(m_CostData.GetFlags() & CostDataFlag::OwnDescription)) {
        m_CostData.SetDescription(CString());
        m_CostData.AppendDescription("Pump", ", ");
        m_CostData.AppendDescription(GetPumpTypeName(m_PumpType, false), ", ");
        m_CostData.AppendDescription(GetConnectionTypeName(m_Medium, true), ", ");
        if (m_pProject) {
            const int g = GetGoverningSeason();
            CString text;
            m_CostData.AppendDescription(m_pProject->FormatQuantityDual(text, 1101, m_Flow[g], false, false), ", ");
            m_CostData.AppendDescription(m_pProject->FormatQuantityDual(text, 1702, m_TotalHeadLoss[g], false, false),
                                         ", ");
        }
        AppendManufacturerToCost();
    }
    m_CostData.SetQuantity(static_cast<double>(GetQuantity()));
    m_CostData.Recalculate();
}

void CPump::RecalculateForRequest(int requestCode)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    const int s = requestCode & 0xFFFF;
    if (kind == Request::Flow && (s == 0 || s == 1)) {
        CalcFlow(s);
        return;
    }
    Recalculate();
}

BYTE CPump::AnswerPathRequest(void* result, int requestCode, int port)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    const int s = requestCode & 0xFFFF;
    if (s > 1)
        return CComponent::AnswerPathRequest(result, requestCode, port);
    const auto put = [result](double value) {
        if (result)
            *static_cast<double*>(result) = value;
    };
    const BYTE flowState = static_cast<BYTE>(m_FlowStatus[s] | AnswerStatus::Answered);
    const bool domestic = m_Medium == ConnectionType::Domestic;
    switch (kind) {
    case Request::SystemFlow:
        if (!IsHydronic())
            break;
        put(m_SystemFlow[s]);
        return m_SystemFlowStatus[s];
    case Request::FactoredFlow:
    case Request::FactoredFlowOut:
    case Request::DomesticFactoredFlow:
    case Request::DomesticFactoredFlowOut:
        put(m_Flow[s]);
        return m_FlowStatus[s];
    case Request::HeadLoss:
        put(m_Flow[s] == 0.0 ? 0.0 : m_LocalHeadLoss[s]);
        return flowState;
    case Request::HeadLossListing:
        if (m_Flow[s] != 0.0 && result) {
            auto* items = static_cast<CDoubleSeasonsStringInfoArray*>(result);
            items->Add(new CDoubleSeasonsStringInfo(this, "Balancing Valve", s, m_BalancingValveHeadLoss[s], 0.0));
            items->Add(new CDoubleSeasonsStringInfo(this, "Control Valve", s, m_ControlValveHeadLoss[s], 0.0));
            items->Add(new CDoubleSeasonsStringInfo(this, "Venturi", s, m_VenturiHeadLoss[s], 0.0));
            items->Add(new CDoubleSeasonsStringInfo(this, "Miscellaneous Valves", s, m_MiscValvesHeadLoss[s], 0.0));
            if (PumpTypeAllowsSuctionDiffuser(m_PumpType) || PumpTypeAllowsDischargeSideDiffuser(m_PumpType))
                items->Add(
                    new CDoubleSeasonsStringInfo(this, "Suction Diffuser", s, m_SuctionDiffuserHeadLoss[s], 0.0));
            if (m_OtherHeadLoss[s] != 0.0 || !m_OtherHeadLossName.IsEmpty())
                items->Add(new CDoubleSeasonsStringInfo(this, m_OtherHeadLossName, s, m_OtherHeadLoss[s], 0.0));
        }
        return flowState;
    case Request::Volume:
    case Request::DomesticVolume:
        put(m_FluidVolume);
        return AnswerStatus::Answered;
    case Request::VolumeListing:
    case Request::DomesticVolumeListing:
        if (result) {
            CString description;
            GetTypeDescription(description);
            static_cast<CDoubleStringInfoArray*>(result)->Add(new CDoubleStringInfo(this, description, m_FluidVolume));
        }
        return AnswerStatus::Answered;
    case Request::HeadInfo:
        if (!IsHydronic())
            break;
        if (result)
            *static_cast<CHydronicHeadInfo**>(result) = &m_HeadInfo[s];
        return AnswerStatus::Answered;
    case Request::FlowFactor:
    case Request::DomesticFlowFactor:
        put(m_FlowPortion[s]);
        return AnswerStatus::Answered;
    case Request::Fluid:
        if (!(m_PumpOptions & PumpOption::StatesFluid))
            break;
        if (result)
            *static_cast<CFluid*>(result) = m_Fluid;
        return AnswerStatus::Answered;
    case Request::DomesticFlow:
    case Request::DomesticSystemFlow:
        if (!(domestic && m_Recirculation))
            break;
        put(m_SystemFlow[s]);
        return m_SystemFlowStatus[s];
    case Request::RecirculationFlow:
        if (!m_Recirculation)
            return AnswerStatus::Answer8;
        put(m_SystemFlow[s]);
        return m_SystemFlowStatus[s];
    case Request::DomesticPressure:
        if (port == 0)
            return AnswerStatus::Answer8;
        if (port != 1)
            break;
        put(m_Flow[s] == 0.0 ? NoPressure : m_DischargePressure[s]);
        return static_cast<BYTE>(m_DischargePressureStatus[s] | m_FlowStatus[s]);
    case Request::DomesticRequiredPressure:
        if (port == 1)
            return AnswerStatus::Answer8;
        if (port != 0)
            break;
        put(m_Flow[s] == 0.0 ? NoPressure : m_RequiredSuctionPressure[s]);
        return static_cast<BYTE>(m_RequiredSuctionPressureStatus[s] | m_FlowStatus[s]);
    case Request::PressureDropInfo:
        if (!(domestic && m_Recirculation))
            break;
        if (result)
            *static_cast<CDomesticPressureDropInfo**>(result) = &m_PressureDropInfo[s];
        return AnswerStatus::Answered;
    default:
        break;
    }
    return CComponent::AnswerPathRequest(result, requestCode, port);
}
