#include "components/specialties/CFluidFilter.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CDoubleStringInfo.h"
#include "model/CUpdateInfo.h"
#include "model/ConnectionTypes.h"
#include "model/PropertyRows.h"
#include "model/project/CProject.h"
#include "model/project/CProjectComponentSettings.h"
#include "model/project/RequestNames.h"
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

template <auto... Path> using FilterRow = Property::Row<CFluidFilter, Path...>;
template <auto Member> using FilterBasisRow = FilterRow<&CFluidFilter::m_SelectionBasis, Member>;
constexpr unsigned FilterBasisFlags = Property::Stored | Property::Compared;

// clang-format off
constexpr auto FilterTable = Property::MakeTable<CFluidFilter>(
    std::tuple{
        FilterRow<&CFluidFilter::m_ConnectionSizeFixed>{.m_Default = BYTE{0}},
        FilterRow<&CFluidFilter::m_Type>{.m_Flags = Property::Input | Property::Derived, .m_Label = "Type"},
        FilterRow<&CFluidFilter::m_LocationText>{.m_Label = "Location"},
        FilterRow<&CFluidFilter::m_Volume>{.m_Default = 1.0, .m_Quantity = 1001, .m_Label = "Volume"},
        FilterRow<&CFluidFilter::m_AdditionalItemName>{},
        FilterRow<&CFluidFilter::m_Length>{.m_Quantity = 801, .m_Label = "Length"},
        FilterRow<&CFluidFilter::m_Width>{.m_Quantity = 801, .m_Label = "Width"},
        FilterRow<&CFluidFilter::m_Height>{.m_Quantity = 801, .m_Label = "Height"},
        FilterRow<&CFluidFilter::m_ConnectionSize>{.m_Quantity = 800, .m_Label = "Connection size"},
        FilterRow<&CFluidFilter::m_PressureRating>{.m_Default = 125.0, .m_Quantity = 1600, .m_Label = "Pressure rating"},
        // The basis the present model was selected from: copied whole, its fields stored and compared.
        FilterRow<&CFluidFilter::m_SelectionBasis>{.m_Flags = Property::Result},
        FilterBasisRow<&FluidFilterSelectionData::m_Count>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_Type>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_FluidType>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_Concentration>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_MaxPressure>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_PipeSize>{.m_Flags = FilterBasisFlags},
        // Calculated.
        FilterRow<&CFluidFilter::m_Fluid>{.m_Flags = Property::Result},
        FilterRow<&CFluidFilter::m_FluidStatus>{.m_Flags = Property::Result},
        FilterRow<&CFluidFilter::m_SystemFlow>{.m_Flags = Property::Result, .m_Quantity = 1101},
        FilterRow<&CFluidFilter::m_SystemFlowStatus>{.m_Flags = Property::Result},
        FilterRow<&CFluidFilter::m_PipeSize>{.m_Flags = Property::Result, .m_Quantity = 800},
        FilterRow<&CFluidFilter::m_MaxSystemPressure>{.m_Flags = Property::Result, .m_Default = -998.0, .m_Quantity = 1600},
        FilterRow<&CFluidFilter::m_ComponentFlow>{.m_Flags = Property::Result, .m_Quantity = 1101},
        FilterRow<&CFluidFilter::m_ComponentFlowStatus>{.m_Flags = Property::Result},
        FilterRow<&CFluidFilter::m_TotalHeadLoss>{.m_Flags = Property::Result, .m_Quantity = 1702},
    },
    // Per season, written season by season.
    std::tuple{
        FilterRow<&CFluidFilter::m_FlowPortion>{.m_Flags = Property::Input | Property::Derived, .m_Quantity = 200, .m_Label = "Flow portion"},
        FilterRow<&CFluidFilter::m_DesignHeadLoss>{.m_Default = 1.0, .m_Quantity = 1702, .m_Label = "Design head loss"},
        FilterRow<&CFluidFilter::m_ActualHeadLoss>{.m_Quantity = 1702, .m_Label = "Actual head loss"},
        FilterRow<&CFluidFilter::m_AdditionalHeadLoss>{.m_Quantity = 1702},
        FilterBasisRow<&FluidFilterSelectionData::m_Flows>{.m_Flags = FilterBasisFlags},
        FilterBasisRow<&FluidFilterSelectionData::m_HeadLosses>{.m_Flags = FilterBasisFlags},
    });
// clang-format on

static_assert(Property::EveryMemberHasRow<FluidFilterFields>(FilterTable), "every member of the filter has one row");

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

CFluidFilter::CFluidFilter(CProject* project) : CComponent(project), FluidFilterFields{}
{
    SetDefaults();
}

CFluidFilter::CFluidFilter(CProject* project, BYTE type) : CFluidFilter(project)
{
    SetType(type);
}

CFluidFilter::CFluidFilter(const CFluidFilter& other) : CComponent(other), FluidFilterFields{}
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
    Property::SetDefaults<FilterTable>(*this);
    m_Type = 1;
    SetPreferredManufacturer(GetFluidFilterManufacturerOfType(1));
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
    Property::Copy<FilterTable>(*this, other);
}

bool CFluidFilter::operator!=(const CFluidFilter& other) const
{
    return Differs(other) || Property::Differ<FilterTable>(*this, other);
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
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FluidFilter, ArchiveVersion::FluidFilter);
        Property::Store<FilterTable>(ar, file, *this);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FluidFilter);
    if (version != ArchiveVersion::FluidFilter)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FluidFilter, "CFluidFilter");
    m_SelectionBasis = FluidFilterSelectionData{};
    Property::Load<FilterTable>(ar, file, *this, version);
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
        CUpdateInfo fluid(CUpdateInfo::MakeCode(Request::Fluid, 0), this, 0, 1);
        fluid.AddResult(false, &m_Fluid, &m_FluidStatus);
        m_pProject->ResolveRequest(&fluid);
    }
    for (int s = 0; s < 2; ++s) {
        auto* flow = new CUpdateInfo(CUpdateInfo::MakeCode(Request::Flow, s), this, 0, 1);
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
            CUpdateInfo pipe(CUpdateInfo::MakeCode(Request::AdjacentPipeSize, 0), this, 0, 1);
            pipe.AddResult(false, &m_PipeSize, nullptr);
            m_pProject->ResolveRequest(&pipe);
            CUpdateInfo pressure(CUpdateInfo::MakeCode(Request::SystemPressure, 0), this, 0, 1);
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
    case Request::FlowFactor:
        if (result)
            *static_cast<double*>(result) = m_FlowPortion[s];
        return 2;
    case Request::FactoredFlow:
    case Request::FactoredFlowOut:
        if (result)
            *static_cast<double*>(result) = m_ComponentFlow[s];
        return m_ComponentFlowStatus[s];
    case Request::HeadLoss:
        if (IsSideStream())
            break;
        if (result)
            *static_cast<double*>(result) = m_ComponentFlow[s] == 0.0 ? 0.0 : m_TotalHeadLoss[s];
        return status;
    case Request::HeadLossListing:
        if (IsSideStream())
            break;
        if (result && m_ComponentFlow[s] != 0.0) {
            auto* items = static_cast<CDoubleSeasonsStringInfoArray*>(result);
            items->Add(new CDoubleSeasonsStringInfo(this, FluidFilterTypeName, s, GetFilterHeadLoss(s), 0.0));
            if (m_AdditionalHeadLoss[s] != 0.0 || !m_AdditionalItemName.IsEmpty())
                items->Add(new CDoubleSeasonsStringInfo(this, m_AdditionalItemName, s, m_AdditionalHeadLoss[s], 0.0));
        }
        return status;
    case Request::Volume:
        if (result)
            *static_cast<double*>(result) = m_Volume;
        return 2;
    case Request::VolumeListing:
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
