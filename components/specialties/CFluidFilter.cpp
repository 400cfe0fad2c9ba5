#include "components/specialties/CFluidFilter.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CDoubleStringInfo.h"
#include "model/CUpdateInfo.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/CProjectComponentSettings.h"
#include "model/selection/CAPISelectionModuleList.h"
#include "platform/core/CArchive.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CFluidFilter, CComponent)

namespace {

constexpr const char* FluidFilterTypeKey = "FluidFilter";
constexpr BYTE FluidFilterInterfaceVersion = 0;

using CAPISelectionFluidFilter =
    CAPISelectionModuleOf<FluidFilterSelectionData, FluidFilterSpecificationData, IsSameFluidFilterSelection>;

std::unique_ptr<CAPISelectionModule> MakeFluidFilterModule(WORD manufacturer, const CString& path)
{
    return std::make_unique<CAPISelectionFluidFilter>(FluidFilterTypeKey, FluidFilterInterfaceVersion, manufacturer,
                                                      path);
}

CAPISelectionModuleList& FluidFilterModules()
{
    static CAPISelectionModuleList modules;
    return modules;
}

constexpr const char* FluidFilterTypeName = "Fluid Filter";

} // namespace

bool IsSameFluidFilterSelection(const FluidFilterSelectionData& a, const FluidFilterSelectionData& b)
{
    if (a.m_Count != b.m_Count || a.m_Type != b.m_Type || a.m_FluidType != b.m_FluidType ||
        a.m_Concentration != b.m_Concentration || a.m_MaxPressure != b.m_MaxPressure || a.m_PipeSize != b.m_PipeSize)
        return false;
    for (int i = 0; i < a.m_Count && i < 2; ++i) {
        if (std::fabs(a.m_Flows[i] - b.m_Flows[i]) >= 0.01 || a.m_HeadLosses[i] != b.m_HeadLosses[i])
            return false;
    }
    return true;
}

// ---- Construction

CFluidFilter::CFluidFilter(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CFluidFilter::CFluidFilter(CProject* project, BYTE type) : CFluidFilter(project)
{
    SetType(type);
}

CFluidFilter::CFluidFilter(const CFluidFilter& other) : CComponent(other)
{
    CopyData(other);
}

CFluidFilter& CFluidFilter::operator=(const CFluidFilter& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    CopyData(other);
    return *this;
}

void CFluidFilter::SetDefaults()
{
    m_ConnectPointArray.RemoveAll();
    CConnectPoint inlet;
    inlet.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
    CConnectPoint outlet;
    outlet.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Outlet);
    CConnectPoint drain;
    drain.SetKind(1, ConnectionType::Hydronic, PortFlowRole::None);
    m_ConnectPointArray.Add(inlet);
    m_ConnectPointArray.Add(outlet);
    m_ConnectPointArray.Add(drain);
    m_ClassTag = ClassTag::FluidFilter;
    m_Coordination = 0xAB;
    m_CoordinationAvailable = 0xAB;
    m_ConnectionSizeFixed = 0;
    m_Type = 1;
    SetPreferredManufacturer(GetFluidFilterManufacturerOfType(1));
    m_LocationText.Empty();
    m_Volume = 1.0;
    m_AdditionalItemName.Empty();
    m_Length = m_Width = m_Height = 0.0;
    m_ConnectionSize = 0.0;
    m_PressureRating = 125.0;
    m_SelectionBasis = FluidFilterSelectionData{};
    for (int s = 0; s < 2; ++s) {
        m_DesignHeadLoss[s] = 1.0;
        m_ActualHeadLoss[s] = 0.0;
        m_AdditionalHeadLoss[s] = 0.0;
        m_SystemFlow[s] = 0.0;
        m_SystemFlowStatus[s] = 0;
        m_ComponentFlow[s] = 0.0;
        m_ComponentFlowStatus[s] = 0;
        m_TotalHeadLoss[s] = 0.0;
    }
    m_Fluid = CFluid();
    m_FluidStatus = 0;
    m_PipeSize = 0.0;
    m_MaxSystemPressure = -998.0;
    ResetFlowPortion();
    Recalculate();
}

void CFluidFilter::SetType(BYTE type)
{
    m_Type = type;
    SetPreferredManufacturer(GetFluidFilterManufacturerOfType(type));
    ResetFlowPortion();
}

bool CFluidFilter::ApplyManufacturerChange()
{
    const BYTE type = MatchFluidFilterTypeToManufacturer(m_Type, m_PreferredManufacturer);
    if (type == m_Type)
        return false;
    SetType(type);
    return true;
}

void CFluidFilter::ResetFlowPortion()
{
    m_FlowPortion[0] = m_FlowPortion[1] = IsSideStream() ? 0.1 : 1.0;
}

double CFluidFilter::GetFilterHeadLoss(int season) const
{
    if (IsSideStream())
        return 0.0;
    const bool useActual = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::ActualHeadLossComponent) != 0;
    if (useActual && m_ActualHeadLoss[season] > 0.0)
        return m_ActualHeadLoss[season];
    return m_DesignHeadLoss[season];
}

void CFluidFilter::CalcComponentFlow(int season)
{
    m_ComponentFlow[season] = m_SystemFlow[season] * m_FlowPortion[season];
    m_ComponentFlowStatus[season] = static_cast<BYTE>(m_SystemFlowStatus[season] | AnswerStatus::Answered);
}

void CFluidFilter::CopyData(const CFluidFilter& other)
{
    m_ConnectionSizeFixed = other.m_ConnectionSizeFixed;
    m_Type = other.m_Type;
    m_LocationText = other.m_LocationText;
    m_Volume = other.m_Volume;
    m_AdditionalItemName = other.m_AdditionalItemName;
    m_Length = other.m_Length;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_ConnectionSize = other.m_ConnectionSize;
    m_PressureRating = other.m_PressureRating;
    m_SelectionBasis = other.m_SelectionBasis;
    for (int s = 0; s < 2; ++s) {
        m_FlowPortion[s] = other.m_FlowPortion[s];
        m_DesignHeadLoss[s] = other.m_DesignHeadLoss[s];
        m_ActualHeadLoss[s] = other.m_ActualHeadLoss[s];
        m_AdditionalHeadLoss[s] = other.m_AdditionalHeadLoss[s];
        m_SystemFlow[s] = other.m_SystemFlow[s];
        m_SystemFlowStatus[s] = other.m_SystemFlowStatus[s];
        m_ComponentFlow[s] = other.m_ComponentFlow[s];
        m_ComponentFlowStatus[s] = other.m_ComponentFlowStatus[s];
        m_TotalHeadLoss[s] = other.m_TotalHeadLoss[s];
    }
    m_Fluid = other.m_Fluid;
    m_FluidStatus = other.m_FluidStatus;
    m_PipeSize = other.m_PipeSize;
    m_MaxSystemPressure = other.m_MaxSystemPressure;
}

bool CFluidFilter::operator!=(const CFluidFilter& other) const
{
    if (Differs(other) || m_ConnectionSizeFixed != other.m_ConnectionSizeFixed || m_Type != other.m_Type ||
        m_LocationText != other.m_LocationText || m_Volume != other.m_Volume ||
        m_AdditionalItemName != other.m_AdditionalItemName || m_Length != other.m_Length || m_Width != other.m_Width ||
        m_Height != other.m_Height || m_ConnectionSize != other.m_ConnectionSize ||
        m_PressureRating != other.m_PressureRating)
        return true;
    // Every byte of the basis is stored, so every byte counts.
    if (std::memcmp(&m_SelectionBasis, &other.m_SelectionBasis, sizeof m_SelectionBasis) != 0)
        return true;
    for (int s = 0; s < 2; ++s) {
        if (m_FlowPortion[s] != other.m_FlowPortion[s] || m_DesignHeadLoss[s] != other.m_DesignHeadLoss[s] ||
            m_ActualHeadLoss[s] != other.m_ActualHeadLoss[s] ||
            m_AdditionalHeadLoss[s] != other.m_AdditionalHeadLoss[s])
            return true;
    }
    return false;
}

// ---- Selection

void CFluidFilter::GetSelectionBasis(FluidFilterSelectionData& basis) const
{
    std::memset(&basis, 0, sizeof basis);
    basis.m_Type = m_Type;
    basis.m_FluidType = m_Fluid.GetType();
    basis.m_Concentration = m_Fluid.GetConcentration() * 100.0;
    basis.m_MaxPressure = m_MaxSystemPressure;
    basis.m_PipeSize = m_PipeSize;
    for (int s = 0; s < 2; ++s) {
        if (!HasComponentFlow(s))
            continue;
        basis.m_Flows[basis.m_Count] = m_ComponentFlow[s];
        basis.m_HeadLosses[basis.m_Count] = m_DesignHeadLoss[s];
        ++basis.m_Count;
    }
}

bool CFluidFilter::CalcSelectionList(CFluidFilterSpecificationArray& list, const FluidFilterSelectionData* basis)
{
    return CalcClassSelectionList(*this, FluidFilterModules(), GetFluidFilterLibrary(m_PreferredManufacturer),
                                  MakeFluidFilterModule, basis, list);
}

bool CFluidFilter::ApplySelection(const FluidFilterSpecificationData* record, const FluidFilterSelectionData* basis,
                                  bool recordUndo)
{
    const CString manufacturer = GetSelectionRecordText(record->m_Manufacturer, sizeof record->m_Manufacturer);
    const CString model = GetSelectionRecordText(record->m_Model, sizeof record->m_Model);
    bool changed = manufacturer != m_Manufacturer || model != m_Model || record->m_Length != m_Length ||
                   record->m_Width != m_Width || record->m_Height != m_Height || record->m_Volume != m_Volume ||
                   record->m_ConnectionSize != m_ConnectionSize || record->m_PressureRating != m_PressureRating;
    // The record's head losses follow the seasons with flow, in order.
    int entry = 0;
    for (int s = 0; s < 2 && !changed; ++s) {
        if (HasComponentFlow(s) && std::fabs(record->m_ActualHeadLoss[entry++] - m_ActualHeadLoss[s]) >= 0.001)
            changed = true;
    }
    if (changed) {
        if (recordUndo && m_pProject)
            m_pProject->AddComponentModifyUndo(this);
        m_Manufacturer = manufacturer;
        m_Model = model;
        m_Length = record->m_Length;
        m_Width = record->m_Width;
        m_Height = record->m_Height;
        m_Volume = record->m_Volume;
        m_ConnectionSize = record->m_ConnectionSize;
        m_PressureRating = record->m_PressureRating;
        entry = 0;
        for (int s = 0; s < 2; ++s) {
            if (HasComponentFlow(s))
                m_ActualHeadLoss[s] = record->m_ActualHeadLoss[entry++];
        }
    }
    m_SelectedManufacturer = m_PreferredManufacturer;
    m_SelectionBasis = *basis;
    return changed;
}

void CFluidFilter::ValidateSelectionInputs()
{
    m_SelectionError = SelectionError::None;
    if (!HasComponentFlow(0) && !HasComponentFlow(1)) {
        m_SelectionError = static_cast<int>(0x80000005u);
        return;
    }
    for (int s = 0; s < 2; ++s) {
        if (HasComponentFlow(s) && m_DesignHeadLoss[s] <= 0.0) {
            m_SelectionError = static_cast<int>(0x80000008u);
            return;
        }
    }
}

bool CFluidFilter::IsSelectionStale() const
{
    if (m_SelectedManufacturer != m_PreferredManufacturer)
        return true;
    FluidFilterSelectionData fresh;
    GetSelectionBasis(fresh);
    return !IsSameFluidFilterSelection(m_SelectionBasis, fresh);
}

bool CFluidFilter::SelectModel(int recordUndo, bool openSheet)
{
    ValidateSelectionInputs();
    FluidFilterSelectionData basis;
    GetSelectionBasis(basis);
    FluidFilterSpecificationData candidate{};
    if (m_SelectionError == SelectionError::None) {
        CFluidFilterSpecificationArray list;
        if (CalcSelectionList(list, &basis)) {
            // The smallest connection size; of equal sizes the first.
            double smallest = 999999999.0;
            INT_PTR best = 0;
            for (INT_PTR i = 0; i < list.GetSize(); ++i) {
                if (list[i].m_ConnectionSize < smallest) {
                    smallest = list[i].m_ConnectionSize;
                    best = i;
                }
            }
            candidate = list[best];
            m_SelectionError = SelectionError::None;
        }
    }
    const bool changed = ApplySelection(&candidate, &basis, recordUndo != 0);
    if (changed && openSheet)
        EditProperties(nullptr, nullptr, 0x10010000);
    return changed;
}

void CFluidFilter::GetSelectionErrorMessage(CString& out) const
{
    static constexpr const char* Texts[] = {
        "Type is not selectable.",
        "Fluid type is invalid.",
        "Secondary fluid concentration is invalid.",
        "Secondary fluid concentration is below the minimum accepted value.",
        "Secondary fluid concentration is above the maximum accepted value.",
        "Flow is invalid.",
        "Flow is below the minimum accepted value.",
        "Flow is above the maximum accepted value.",
        "Head loss is invalid.",
        "Head loss is below the minimum accepted value.",
        "Head loss is above the maximum accepted value.",
        "Maximum system pressure is invalid.",
        "Maximum system pressure is below the minimum accepted value.",
        "Maximum system pressure is above the maximum accepted value.",
        "Pipe size is invalid.",
    };
    const DWORD code = static_cast<DWORD>(m_SelectionError);
    if (code >= 0x80000000u && code <= 0x8000000Eu)
        out = Texts[code - 0x80000000u];
    else
        CComponent::GetSelectionErrorMessage(out);
}

void CFluidFilter::AddSelectionParameters(CStringArray& pairs, bool withUnits) const
{
    CComponent::AddSelectionParameters(pairs, withUnits);
    CString size;
    size.Format("%g", RoundToMultiple(m_ConnectionSize, 0.001));
    pairs.Add("connectionsize");
    pairs.Add(size);
}

// ---- Display object

void CFluidFilter::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    FluidFilterSelectionData& basis = m_SelectionBasis;
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FluidFilter, ArchiveVersion::FluidFilter);
        ar << m_ConnectionSizeFixed << m_Type << m_LocationText << m_Volume << m_AdditionalItemName << m_Length
           << m_Width << m_Height << m_ConnectionSize << m_PressureRating << basis.m_Count << basis.m_Type
           << basis.m_FluidType << basis.m_Concentration << basis.m_MaxPressure << basis.m_PipeSize;
        for (int s = 0; s < 2; ++s) {
            ar << m_FlowPortion[s] << m_DesignHeadLoss[s] << m_ActualHeadLoss[s] << m_AdditionalHeadLoss[s]
               << basis.m_Flows[s] << basis.m_HeadLosses[s];
        }
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FluidFilter);
    if (version != ArchiveVersion::FluidFilter)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FluidFilter, "CFluidFilter");
    basis = FluidFilterSelectionData{};
    ar >> m_ConnectionSizeFixed >> m_Type >> m_LocationText >> m_Volume >> m_AdditionalItemName >> m_Length >>
        m_Width >> m_Height >> m_ConnectionSize >> m_PressureRating >> basis.m_Count >> basis.m_Type >>
        basis.m_FluidType >> basis.m_Concentration >> basis.m_MaxPressure >> basis.m_PipeSize;
    for (int s = 0; s < 2; ++s) {
        ar >> m_FlowPortion[s] >> m_DesignHeadLoss[s] >> m_ActualHeadLoss[s] >> m_AdditionalHeadLoss[s] >>
            basis.m_Flows[s] >> basis.m_HeadLosses[s];
    }
    if (m_pProject)
        m_pProject->AdjustNominalSize(m_ConnectionSize);
}

void CFluidFilter::GetDefaultTagPrefix(CString& out) const
{
    if (m_pProject)
        out = m_pProject->GetTagPrefixSetting(TagPrefix::FluidFilter);
    else
        out.Empty();
}

void CFluidFilter::GetTypeName(CString& out) const
{
    out = FluidFilterTypeName;
}

void CFluidFilter::SetModified(bool recalculate)
{
    CComponent::SetModified(false);
    if (m_pProject) {
        CUpdateInfo fluid(CUpdateInfo::MakeCode(0x0500, 0), this, 0, 1);
        fluid.AddResult(false, &m_Fluid, &m_FluidStatus);
        m_pProject->ResolveRequest(&fluid);
    }
    for (int s = 0; s < 2; ++s) {
        auto* flow = new CUpdateInfo(CUpdateInfo::MakeCode(0x0600, s), this, 0, 1);
        flow->AddResult(false, &m_SystemFlow[s], &m_SystemFlowStatus[s]);
        SubmitUpdateInfo(flow);
    }
    if (recalculate)
        Recalculate();
}

void CFluidFilter::UpdateIfModified()
{
    if (m_bModified) {
        if (m_pProject) {
            CUpdateInfo pipe(CUpdateInfo::MakeCode(0x0606, 0), this, 0, 1);
            pipe.AddResult(false, &m_PipeSize, nullptr);
            m_pProject->ResolveRequest(&pipe);
            CUpdateInfo pressure(CUpdateInfo::MakeCode(0x0303, 0), this, 0, 1);
            pressure.AddResult(false, &m_MaxSystemPressure, nullptr);
            m_pProject->ResolveRequest(&pressure);
        }
        if (IsAutomaticSelectionOn(*this))
            SelectModel(1, false);
        else if (!(m_ConnectionSizeFixed & 0x01))
            m_ConnectionSize = m_PipeSize;
    }
    CComponent::UpdateIfModified();
}

void CFluidFilter::Recalculate()
{
    CComponent::Recalculate();
    for (int s = 0; s < 2; ++s) {
        CalcComponentFlow(s);
        m_TotalHeadLoss[s] = IsSideStream() ? 0.0 : GetFilterHeadLoss(s) + m_AdditionalHeadLoss[s];
    }
    if (!(m_CostData.GetFlags() & CostDataFlag::OwnDescription)) {
        m_CostData.SetDescription(CString());
        CString typeName;
        GetFluidFilterTypeName(m_Type, false, typeName);
        m_CostData.AppendDescription(FluidFilterTypeName, ", ");
        m_CostData.AppendDescription(typeName, ", ");
        AppendManufacturerToCost();
    }
    m_CostData.SetQuantity(static_cast<double>(m_Quantity));
    m_CostData.Recalculate();
}

// ---- Component

void CFluidFilter::GetConnectPointName(int port)
{
    static constexpr const char* Names[] = {"In", "Out", "Drain"};
    CConnectPoint* point = port >= 0 && port <= 2 ? GetConnectPoint(port) : nullptr;
    if (!point)
        AfxThrowInvalidArgException();
    point->SetName(Names[port]);
}

void CFluidFilter::CopyFrom(const CComponent* other)
{
    if (const auto* filter = dynamic_cast<const CFluidFilter*>(other)) {
        CComponent::operator=(*filter);
        CopyData(*filter);
    }
}

BYTE CFluidFilter::AnswerPathRequest(void* result, int requestCode, int port)
{
    const int kind = static_cast<int>(static_cast<DWORD>(requestCode) >> 16);
    const int s = requestCode & 0xFFFF;
    if (s > 1)
        return CComponent::AnswerPathRequest(result, requestCode, port);
    const BYTE status = static_cast<BYTE>(m_ComponentFlowStatus[s] | AnswerStatus::Answered);
    switch (kind) {
    case 0x0306:
        if (result)
            *static_cast<double*>(result) = m_FlowPortion[s];
        return 2;
    case 0x0602:
    case 0x0603:
        if (result)
            *static_cast<double*>(result) = m_ComponentFlow[s];
        return m_ComponentFlowStatus[s];
    case 0x060B:
        if (IsSideStream())
            break;
        if (result)
            *static_cast<double*>(result) = m_ComponentFlow[s] == 0.0 ? 0.0 : m_TotalHeadLoss[s];
        return status;
    case 0x060C:
        if (IsSideStream())
            break;
        if (result && m_ComponentFlow[s] != 0.0) {
            auto* items = static_cast<CDoubleSeasonsStringInfoArray*>(result);
            items->Add(new CDoubleSeasonsStringInfo(this, FluidFilterTypeName, s, GetFilterHeadLoss(s), 0.0));
            if (m_AdditionalHeadLoss[s] != 0.0 || !m_AdditionalItemName.IsEmpty())
                items->Add(new CDoubleSeasonsStringInfo(this, m_AdditionalItemName, s, m_AdditionalHeadLoss[s], 0.0));
        }
        return status;
    case 0x060D:
        if (result)
            *static_cast<double*>(result) = m_Volume;
        return 2;
    case 0x060E:
        if (result)
            static_cast<CDoubleStringInfoArray*>(result)->Add(
                new CDoubleStringInfo(this, FluidFilterTypeName, m_Volume));
        return 2;
    default:
        break;
    }
    return CComponent::AnswerPathRequest(result, requestCode, port);
}

WORD CFluidFilter::GetMasterId(const CComponent* drawn) const
{
    if (m_Type > 2)
        return CComponent::GetMasterId(drawn);
    const WORD id = static_cast<WORD>(2672 + m_Type);
    return drawn && drawn->m_bTopView ? static_cast<WORD>(id + 1304) : id;
}
