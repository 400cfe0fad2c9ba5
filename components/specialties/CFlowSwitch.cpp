#include "components/specialties/CFlowSwitch.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CUpdateInfo.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/CProjectComponentSettings.h"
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

} // namespace

bool IsSameFlowSwitchSelection(const FlowSwitchSelectionData& a, const FlowSwitchSelectionData& b)
{
    return a.m_One == b.m_One && a.m_Type == b.m_Type && a.m_MaxPressure == b.m_MaxPressure;
}

// ---- Construction

CFlowSwitch::CFlowSwitch(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CFlowSwitch::CFlowSwitch(CProject* project, BYTE type) : CFlowSwitch(project)
{
    SetType(type);
}

CFlowSwitch::CFlowSwitch(const CFlowSwitch& other) : CComponent(other)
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
    SetType(1);
    m_Length = 0.0;
    m_Width = 0.0;
    m_Height = 0.0;
    m_FittingSize = 0.75;
    m_PressureRating = 150.0;
    m_ControlCircuit.Set(120, 1);
    m_EmergencyPower = 0;
    m_ElectricalPowerBy = 1;
    m_SelectionBasis = FlowSwitchSelectionData{};
    m_MaxSystemPressure = 0.0;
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
    m_Type = other.m_Type;
    m_LocationText = other.m_LocationText;
    m_Length = other.m_Length;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_FittingSize = other.m_FittingSize;
    m_PressureRating = other.m_PressureRating;
    m_ControlCircuit = other.m_ControlCircuit;
    m_EmergencyPower = other.m_EmergencyPower;
    m_ElectricalPowerBy = other.m_ElectricalPowerBy;
    m_SelectionBasis = other.m_SelectionBasis;
    m_MaxSystemPressure = other.m_MaxSystemPressure;
}

bool CFlowSwitch::operator!=(const CFlowSwitch& other) const
{
    return Differs(other) || m_Type != other.m_Type || m_LocationText != other.m_LocationText ||
           m_Length != other.m_Length || m_Width != other.m_Width || m_Height != other.m_Height ||
           m_FittingSize != other.m_FittingSize || m_PressureRating != other.m_PressureRating ||
           m_ControlCircuit != other.m_ControlCircuit || m_EmergencyPower != other.m_EmergencyPower ||
           m_ElectricalPowerBy != other.m_ElectricalPowerBy || m_SelectionBasis.m_One != other.m_SelectionBasis.m_One ||
           m_SelectionBasis.m_Type != other.m_SelectionBasis.m_Type ||
           m_SelectionBasis.m_MaxPressure != other.m_SelectionBasis.m_MaxPressure;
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
        ar << m_Type << m_LocationText << m_Length << m_Width << m_Height << m_FittingSize << m_PressureRating;
        m_ControlCircuit.Serialize(ar, file);
        ar << m_EmergencyPower << m_ElectricalPowerBy << m_SelectionBasis.m_One << m_SelectionBasis.m_Type
           << m_SelectionBasis.m_MaxPressure;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FlowSwitch);
    if (version != ArchiveVersion::FlowSwitch)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FlowSwitch, "CFlowSwitch");
    ar >> m_Type >> m_LocationText >> m_Length >> m_Width >> m_Height >> m_FittingSize >> m_PressureRating;
    m_ControlCircuit.Serialize(ar, file);
    m_SelectionBasis = FlowSwitchSelectionData{};
    ar >> m_EmergencyPower >> m_ElectricalPowerBy >> m_SelectionBasis.m_One >> m_SelectionBasis.m_Type >>
        m_SelectionBasis.m_MaxPressure;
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
            CUpdateInfo request(CUpdateInfo::MakeCode(0x0303, 0), this, 0);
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
    case 0x0600:
    case 0x0602:
    case 0x0603:
        return 8; // the path is closed here
    case 0x0501:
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
