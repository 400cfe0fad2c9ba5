#include "components/specialties/CFlowSwitch.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CUpdateInfo.h"
#include "model/ConnectionTypes.h"
#include "model/PropertyRows.h"
#include "model/project/CProject.h"
#include "model/project/CProjectComponentSettings.h"
#include "model/project/RequestNames.h"
#include "model/selection/CAPISelectionModuleList.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFlowSwitch, CComponent)

namespace {

constexpr const char* FlowSwitchTypeKey = "FlowSwitch";
constexpr BYTE FlowSwitchInterfaceVersion = 0;

using CAPISelectionFlowSwitch =
    CAPISelectionModuleOf<FlowSwitchSelectionData, FlowSwitchSpecificationData, IsSameFlowSwitchSelection>;

std::unique_ptr<CAPISelectionModule> MakeFlowSwitchModule(WORD manufacturer, const CString& path)
{
    return std::make_unique<CAPISelectionFlowSwitch>(FlowSwitchTypeKey, FlowSwitchInterfaceVersion, manufacturer, path);
}

// The modules of every flow switch of the process.
CAPISelectionModuleList& FlowSwitchModules()
{
    static CAPISelectionModuleList modules;
    return modules;
}

template <auto... Path> using FlowSwitchRow = Property::Row<CFlowSwitch, Path...>;
template <auto Member> using FlowSwitchBasisRow = FlowSwitchRow<&CFlowSwitch::m_SelectionBasis, Member>;

// clang-format off
constexpr auto FlowSwitchTable = Property::MakeTable<CFlowSwitch>(std::tuple{
    FlowSwitchRow<&CFlowSwitch::m_Type>{.m_Flags = Property::Input | Property::Derived, .m_Label = "Type"},
    FlowSwitchRow<&CFlowSwitch::m_LocationText>{.m_Label = "Location"},
    FlowSwitchRow<&CFlowSwitch::m_Length>{.m_Quantity = 801, .m_Label = "Length"},
    FlowSwitchRow<&CFlowSwitch::m_Width>{.m_Quantity = 801, .m_Label = "Width"},
    FlowSwitchRow<&CFlowSwitch::m_Height>{.m_Quantity = 801, .m_Label = "Height"},
    FlowSwitchRow<&CFlowSwitch::m_FittingSize>{.m_Default = 0.75, .m_Quantity = 800, .m_Label = "Fitting size"},
    FlowSwitchRow<&CFlowSwitch::m_PressureRating>{.m_Default = 150.0, .m_Quantity = 1600, .m_Label = "Pressure rating"},
    FlowSwitchRow<&CFlowSwitch::m_ControlCircuit>{.m_Flags = Property::Input | Property::Derived, .m_Label = "Control circuit"},
    FlowSwitchRow<&CFlowSwitch::m_EmergencyPower>{.m_Default = BYTE{0}, .m_Label = "Emergency power"},
    FlowSwitchRow<&CFlowSwitch::m_ElectricalPowerBy>{.m_Default = BYTE{1}, .m_Label = "Electrical power by"},
    // The basis the present model was selected from: copied whole, its fields stored and compared.
    FlowSwitchRow<&CFlowSwitch::m_SelectionBasis>{.m_Flags = Property::Result},
    FlowSwitchBasisRow<&FlowSwitchSelectionData::m_One>{.m_Flags = Property::Stored | Property::Compared},
    FlowSwitchBasisRow<&FlowSwitchSelectionData::m_Type>{.m_Flags = Property::Stored | Property::Compared},
    FlowSwitchBasisRow<&FlowSwitchSelectionData::m_MaxPressure>{.m_Flags = Property::Stored | Property::Compared},
    FlowSwitchRow<&CFlowSwitch::m_MaxSystemPressure>{.m_Flags = Property::Result, .m_Quantity = 1600},
});
// clang-format on

static_assert(Property::EveryMemberHasRow<FlowSwitchFields>(FlowSwitchTable),
              "every member of the flow switch has one row");

} // namespace

bool IsSameFlowSwitchSelection(const FlowSwitchSelectionData& a, const FlowSwitchSelectionData& b)
{
    return a.m_One == b.m_One && a.m_Type == b.m_Type && a.m_MaxPressure == b.m_MaxPressure;
}

// ---- Construction

CFlowSwitch::CFlowSwitch(CProject* project) : CComponent(project), FlowSwitchFields{}
{
    SetDefaults();
}

CFlowSwitch::CFlowSwitch(CProject* project, BYTE type) : CFlowSwitch(project)
{
    SetType(type);
}

CFlowSwitch::CFlowSwitch(const CFlowSwitch& other) : CComponent(other), FlowSwitchFields{}
{
    CopyData(other);
}

CFlowSwitch& CFlowSwitch::operator=(const CFlowSwitch& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    CopyData(other);
    return *this;
}

void CFlowSwitch::SetDefaults()
{
    m_ConnectPointArray.RemoveAll();
    CConnectPoint port;
    port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::None);
    m_ConnectPointArray.Add(port);
    m_ClassTag = ClassTag::FlowSwitch;
    m_Coordination = 0xBB;
    m_CoordinationAvailable = 0xBB;
    Property::SetDefaults<FlowSwitchTable>(*this);
    SetType(1);
    m_ControlCircuit.Set(120, 1);
    ResetControlPoints();
    Recalculate();
}

void CFlowSwitch::SetType(BYTE type)
{
    m_Type = type;
    SetPreferredManufacturer(GetFlowSwitchManufacturerOfType(type));
}

bool CFlowSwitch::ApplyManufacturerChange()
{
    const BYTE type = MatchFlowSwitchTypeToManufacturer(m_Type, m_PreferredManufacturer);
    if (type == m_Type)
        return false;
    SetType(type);
    return true;
}

void CFlowSwitch::CopyData(const CFlowSwitch& other)
{
    Property::Copy<FlowSwitchTable>(*this, other);
}

bool CFlowSwitch::operator!=(const CFlowSwitch& other) const
{
    return Differs(other) || Property::Differ<FlowSwitchTable>(*this, other);
}

// ---- Selection

void CFlowSwitch::GetSelectionBasis(FlowSwitchSelectionData& basis) const
{
    std::memset(&basis, 0, sizeof basis);
    basis.m_One = 1;
    basis.m_Type = m_Type;
    basis.m_MaxPressure = m_MaxSystemPressure;
}

bool CFlowSwitch::CalcSelectionList(CFlowSwitchSpecificationArray& list, const FlowSwitchSelectionData* basis)
{
    return CalcClassSelectionList(*this, FlowSwitchModules(), GetFlowSwitchLibrary(m_PreferredManufacturer),
                                  MakeFlowSwitchModule, basis, list);
}

bool CFlowSwitch::ApplySelection(const FlowSwitchSpecificationData* record, const FlowSwitchSelectionData* basis,
                                 bool recordUndo)
{
    const CString manufacturer = GetSelectionRecordText(record->m_Manufacturer, sizeof record->m_Manufacturer);
    const CString model = GetSelectionRecordText(record->m_Model, sizeof record->m_Model);
    const bool same = manufacturer == m_Manufacturer && model == m_Model && record->m_Length == m_Length &&
                      record->m_Width == m_Width && record->m_Height == m_Height &&
                      record->m_FittingSize == m_FittingSize && record->m_PressureRating == m_PressureRating &&
                      record->m_Volts == m_ControlCircuit.m_Volts && record->m_Phases == m_ControlCircuit.m_Phases;
    if (!same) {
        if (recordUndo && m_pProject)
            m_pProject->AddComponentModifyUndo(this);
        m_Manufacturer = manufacturer;
        m_Model = model;
        m_Length = record->m_Length;
        m_Width = record->m_Width;
        m_Height = record->m_Height;
        m_FittingSize = record->m_FittingSize;
        m_PressureRating = record->m_PressureRating;
        m_ControlCircuit.Set(record->m_Volts, record->m_Phases);
    }
    m_SelectedManufacturer = m_PreferredManufacturer;
    m_SelectionBasis = *basis;
    return !same;
}

void CFlowSwitch::ValidateSelectionInputs()
{
    m_SelectionError = SelectionError::None;
    if (m_MaxSystemPressure <= 0.0)
        m_SelectionError = static_cast<int>(0x80000001u);
}

bool CFlowSwitch::IsSelectionStale() const
{
    if (m_SelectedManufacturer != m_PreferredManufacturer)
        return true;
    FlowSwitchSelectionData fresh;
    GetSelectionBasis(fresh);
    return !IsSameFlowSwitchSelection(m_SelectionBasis, fresh);
}

bool CFlowSwitch::SelectModel(int recordUndo, bool openSheet)
{
    ValidateSelectionInputs();
    FlowSwitchSelectionData basis;
    GetSelectionBasis(basis);
    FlowSwitchSpecificationData candidate{};
    if (m_SelectionError == SelectionError::None) {
        CFlowSwitchSpecificationArray list;
        if (CalcSelectionList(list, &basis)) {
            candidate = list[0];
            m_SelectionError = SelectionError::None;
        }
    }
    const bool changed = ApplySelection(&candidate, &basis, recordUndo != 0);
    if (changed && openSheet)
        EditProperties(nullptr, nullptr, 0x10010000);
    return changed;
}

void CFlowSwitch::GetSelectionErrorMessage(CString& out) const
{
    switch (static_cast<DWORD>(m_SelectionError)) {
    case 0x80000000u:
        out = "Type is not selectable.";
        break;
    case 0x80000001u:
        out = "Maximum system pressure is invalid.";
        break;
    case 0x80000002u:
        out = "Maximum system pressure is below the minimum accepted value.";
        break;
    case 0x80000003u:
        out = "Maximum system pressure is above the maximum accepted value.";
        break;
    default:
        CComponent::GetSelectionErrorMessage(out);
        break;
    }
}

// ---- Display object

void CFlowSwitch::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FlowSwitch, ArchiveVersion::FlowSwitch);
        Property::Store<FlowSwitchTable>(ar, file, *this);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FlowSwitch);
    if (version != ArchiveVersion::FlowSwitch)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FlowSwitch, "CFlowSwitch");
    m_SelectionBasis = FlowSwitchSelectionData{};
    Property::Load<FlowSwitchTable>(ar, file, *this, version);
    if (m_pProject)
        m_pProject->AdjustNominalSize(m_FittingSize);
}

void CFlowSwitch::GetDefaultTagPrefix(CString& out) const
{
    if (m_pProject)
        out = m_pProject->GetTagPrefixSetting(TagPrefix::FlowSwitch);
    else
        out.Empty();
}

void CFlowSwitch::GetTypeName(CString& out) const
{
    out = "Flow Switch";
}

void CFlowSwitch::UpdateIfModified()
{
    if (m_bModified) {
        if (m_pProject) {
            CUpdateInfo request(CUpdateInfo::MakeCode(Request::SystemPressure, 0), this, 0);
            request.AddResult(false, &m_MaxSystemPressure, nullptr);
            m_pProject->ResolveRequest(&request);
        }
        if (IsAutomaticSelectionOn(*this))
            SelectModel(1, false);
    }
    CComponent::UpdateIfModified();
}

void CFlowSwitch::Recalculate()
{
    CComponent::Recalculate();
    if (!(m_CostData.GetFlags() & CostDataFlag::OwnDescription)) {
        m_CostData.SetDescription(CString());
        CString typeName;
        GetFlowSwitchTypeName(m_Type, typeName);
        m_CostData.AppendDescription("Flow Switch", ", ");
        m_CostData.AppendDescription(typeName, ", ");
        AppendManufacturerToCost();
    }
    m_CostData.SetQuantity(static_cast<double>(m_Quantity));
    m_CostData.Recalculate();
}

// ---- Component

void CFlowSwitch::GetConnectPointName(int port)
{
    CConnectPoint* point = port == 0 ? GetConnectPoint(port) : nullptr;
    if (!point)
        AfxThrowInvalidArgException();
    point->SetName("Hydronic Connection");
}

void CFlowSwitch::CopyFrom(const CComponent* other)
{
    if (const auto* flowSwitch = dynamic_cast<const CFlowSwitch*>(other)) {
        CComponent::operator=(*flowSwitch);
        CopyData(*flowSwitch);
    }
}

BYTE CFlowSwitch::AnswerPathRequest(void* result, int requestCode, int port)
{
    switch (static_cast<DWORD>(requestCode) >> 16) {
    case Request::Flow:
    case Request::FactoredFlow:
    case Request::FactoredFlowOut:
        return 8; // the path is closed here
    case Request::Temperature:
        if (result)
            *static_cast<double*>(result) = -999.0;
        return 2;
    default:
        return CComponent::AnswerPathRequest(result, requestCode, port);
    }
}

WORD CFlowSwitch::GetMasterId(const CComponent* drawn) const
{
    if (m_Type > 1)
        return CComponent::GetMasterId(drawn);
    const WORD id = m_Type == 0 ? 2343 : 2344;
    return drawn && drawn->m_bTopView ? static_cast<WORD>(id - 555) : id;
}
