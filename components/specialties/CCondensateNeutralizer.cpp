#include "components/specialties/CCondensateNeutralizer.h"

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

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CCondensateNeutralizer, CComponent)

namespace {

constexpr const char* NeutralizerTypeKey = "CondensateNeutralizer";
constexpr BYTE NeutralizerInterfaceVersion = 0;

class CAPISelectionCondensateNeutralizer
    : public CAPISelectionModuleOf<CondensateNeutralizerSelectionData, CondensateNeutralizerSpecificationData,
                                   IsSameCondensateNeutralizerSelection> {
public:
    CAPISelectionCondensateNeutralizer(WORD manufacturer, const CString& path)
        : CAPISelectionModuleOf(NeutralizerTypeKey, NeutralizerInterfaceVersion, manufacturer, path)
    {
    }
    void PrepareOutput(void* out) const override
    {
        CondensateNeutralizerSpecificationData record;
        ClearCondensateNeutralizerSpecificationData(record);
        std::memcpy(out, &record, sizeof record);
    }
};

std::unique_ptr<CAPISelectionModule> MakeNeutralizerModule(WORD manufacturer, const CString& path)
{
    return std::make_unique<CAPISelectionCondensateNeutralizer>(manufacturer, path);
}

CAPISelectionModuleList& NeutralizerModules()
{
    static CAPISelectionModuleList modules;
    return modules;
}

template <auto... Path> using NeutralizerRow = Property::Row<CCondensateNeutralizer, Path...>;
template <auto Member> using NeutralizerBasisRow = NeutralizerRow<&CCondensateNeutralizer::m_SelectionBasis, Member>;

// clang-format off
constexpr auto NeutralizerTable = Property::MakeTable<CCondensateNeutralizer>(std::tuple{
    NeutralizerRow<&CCondensateNeutralizer::m_Type>{.m_Flags = Property::Input | Property::Derived, .m_Label = "Type"},
    NeutralizerRow<&CCondensateNeutralizer::m_LocationText>{.m_Label = "Location"},
    NeutralizerRow<&CCondensateNeutralizer::m_Length>{.m_Quantity = 801, .m_Label = "Length"},
    NeutralizerRow<&CCondensateNeutralizer::m_Width>{.m_Quantity = 801, .m_Label = "Width"},
    NeutralizerRow<&CCondensateNeutralizer::m_Height>{.m_Quantity = 801, .m_Label = "Height"},
    NeutralizerRow<&CCondensateNeutralizer::m_Weight>{.m_Quantity = 600, .m_Label = "Weight"},
    NeutralizerRow<&CCondensateNeutralizer::m_FittingSize>{.m_Quantity = 800, .m_Label = "Fitting size"},
    // The basis the present model was selected from: copied whole, its fields stored and compared.
    NeutralizerRow<&CCondensateNeutralizer::m_SelectionBasis>{.m_Flags = Property::Result},
    NeutralizerBasisRow<&CondensateNeutralizerSelectionData::m_Count>{.m_Flags = Property::Stored | Property::Compared},
    NeutralizerBasisRow<&CondensateNeutralizerSelectionData::m_Type>{.m_Flags = Property::Stored | Property::Compared},
    NeutralizerBasisRow<&CondensateNeutralizerSelectionData::m_Efficiency>{.m_Flags = Property::Stored | Property::Compared},
    NeutralizerBasisRow<&CondensateNeutralizerSelectionData::m_Loads>{.m_Flags = Property::Stored | Property::Compared, .m_Tolerance = 1e-9},
    // The appliance's, received from the network.
    NeutralizerRow<&CCondensateNeutralizer::m_MinInputLoad>{.m_Flags = Property::Result, .m_Quantity = 1300},
    NeutralizerRow<&CCondensateNeutralizer::m_Efficiency>{.m_Flags = Property::Result, .m_Quantity = 200},
});
// clang-format on

static_assert(Property::EveryMemberHasRow<CondensateNeutralizerFields>(NeutralizerTable),
              "every member of the neutralizer has one row");

} // namespace

void ClearCondensateNeutralizerSpecificationData(CondensateNeutralizerSpecificationData& record)
{
    std::memset(&record, 0, sizeof record);
    record.m_Quantity = 1;
}

bool IsSameCondensateNeutralizerSelection(const CondensateNeutralizerSelectionData& a,
                                          const CondensateNeutralizerSelectionData& b)
{
    if (a.m_Count != b.m_Count || a.m_Type != b.m_Type || a.m_Efficiency != b.m_Efficiency)
        return false;
    for (int i = 0; i < a.m_Count && i < 2; ++i) {
        if (std::fabs(a.m_Loads[i] - b.m_Loads[i]) >= 0.01)
            return false;
    }
    return true;
}

// ---- Construction

CCondensateNeutralizer::CCondensateNeutralizer(CProject* project) : CComponent(project), CondensateNeutralizerFields{}
{
    SetDefaults();
}

CCondensateNeutralizer::CCondensateNeutralizer(CProject* project, BYTE type) : CCondensateNeutralizer(project)
{
    SetType(type);
}

CCondensateNeutralizer::CCondensateNeutralizer(const CCondensateNeutralizer& other)
    : CComponent(other), CondensateNeutralizerFields{}
{
    CopyData(other);
}

CCondensateNeutralizer& CCondensateNeutralizer::operator=(const CCondensateNeutralizer& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    CopyData(other);
    return *this;
}

void CCondensateNeutralizer::SetDefaults()
{
    m_ConnectPointArray.RemoveAll();
    CConnectPoint inlet;
    inlet.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
    CConnectPoint outlet;
    outlet.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Outlet);
    m_ConnectPointArray.Add(inlet);
    m_ConnectPointArray.Add(outlet);
    m_ClassTag = ClassTag::CondensateNeutralizer;
    m_Coordination = 0xAB;
    m_CoordinationAvailable = 0xAB;
    Property::SetDefaults<NeutralizerTable>(*this);
    SetType(1);
    ResetControlPoints();
    Recalculate();
}

void CCondensateNeutralizer::SetType(BYTE type)
{
    m_Type = type;
    SetPreferredManufacturer(GetCondensateNeutralizerManufacturerOfType(type));
}

bool CCondensateNeutralizer::ApplyManufacturerChange()
{
    const BYTE type = MatchCondensateNeutralizerTypeToManufacturer(m_Type, m_PreferredManufacturer);
    if (type == m_Type)
        return false;
    SetType(type);
    return true;
}

void CCondensateNeutralizer::CopyData(const CCondensateNeutralizer& other)
{
    Property::Copy<NeutralizerTable>(*this, other);
}

bool CCondensateNeutralizer::operator!=(const CCondensateNeutralizer& other) const
{
    return Differs(other) || Property::Differ<NeutralizerTable>(*this, other);
}

// ---- Selection

void CCondensateNeutralizer::RequestInputs()
{
    if (!m_pProject)
        return;
    for (int season = 0; season < 2; ++season) {
        CUpdateInfo request(CUpdateInfo::MakeCode(Request::ApplianceMinInputLoad, season), this, 0);
        request.AddResult(false, &m_MinInputLoad[season], nullptr);
        m_pProject->ResolveRequest(&request);
    }
    CUpdateInfo request(CUpdateInfo::MakeCode(Request::ApplianceEfficiency, 0), this, 0);
    request.AddResult(false, &m_Efficiency, nullptr);
    m_pProject->ResolveRequest(&request);
}

void CCondensateNeutralizer::GetSelectionBasis(CondensateNeutralizerSelectionData& basis) const
{
    std::memset(&basis, 0, sizeof basis);
    basis.m_Type = m_Type;
    basis.m_Efficiency = m_Efficiency * 100.0;
    for (int season = 0; season < 2; ++season) {
        if (m_MinInputLoad[season] > 0.0)
            basis.m_Loads[basis.m_Count++] = m_MinInputLoad[season];
    }
}

bool CCondensateNeutralizer::CalcSelectionList(CCondensateNeutralizerSpecificationArray& list,
                                               const CondensateNeutralizerSelectionData* basis)
{
    return CalcClassSelectionList(*this, NeutralizerModules(), GetCondensateNeutralizerLibrary(m_PreferredManufacturer),
                                  MakeNeutralizerModule, basis, list);
}

bool CCondensateNeutralizer::ApplySelection(const CondensateNeutralizerSpecificationData* record,
                                            const CondensateNeutralizerSelectionData* basis, bool recordUndo)
{
    const CString manufacturer = GetSelectionRecordText(record->m_Manufacturer, sizeof record->m_Manufacturer);
    const CString model = GetSelectionRecordText(record->m_Model, sizeof record->m_Model);
    const bool same = manufacturer == m_Manufacturer && model == m_Model && record->m_Quantity == m_Quantity &&
                      record->m_Length == m_Length && record->m_Width == m_Width && record->m_Height == m_Height &&
                      record->m_Weight == m_Weight && record->m_FittingSize == m_FittingSize;
    if (!same) {
        if (recordUndo && m_pProject)
            m_pProject->AddComponentModifyUndo(this);
        m_Manufacturer = manufacturer;
        m_Model = model;
        m_Quantity = record->m_Quantity;
        m_Length = record->m_Length;
        m_Width = record->m_Width;
        m_Height = record->m_Height;
        m_Weight = record->m_Weight;
        m_FittingSize = record->m_FittingSize;
    }
    m_SelectedManufacturer = m_PreferredManufacturer;
    m_SelectionBasis = *basis;
    return !same;
}

void CCondensateNeutralizer::ValidateSelectionInputs()
{
    m_SelectionError = SelectionError::None;
    if (m_MinInputLoad[0] <= 0.0 && m_MinInputLoad[1] <= 0.0)
        m_SelectionError = static_cast<int>(0x80000001u);
    else if (m_Efficiency <= 0.0)
        m_SelectionError = static_cast<int>(0x80000004u);
}

bool CCondensateNeutralizer::IsSelectionStale() const
{
    if (m_SelectedManufacturer != m_PreferredManufacturer)
        return true;
    CondensateNeutralizerSelectionData fresh;
    GetSelectionBasis(fresh);
    return !IsSameCondensateNeutralizerSelection(m_SelectionBasis, fresh);
}

bool CCondensateNeutralizer::SelectModel(int recordUndo, bool openSheet)
{
    ValidateSelectionInputs();
    CondensateNeutralizerSelectionData basis;
    GetSelectionBasis(basis);
    CondensateNeutralizerSpecificationData candidate;
    ClearCondensateNeutralizerSpecificationData(candidate);
    if (m_SelectionError == SelectionError::None) {
        CCondensateNeutralizerSpecificationArray list;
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

void CCondensateNeutralizer::GetSelectionErrorMessage(CString& out) const
{
    switch (static_cast<DWORD>(m_SelectionError)) {
    case 0x80000000u:
        out = "Type is not selectable.";
        break;
    case 0x80000001u:
        out = "Minimum input load is invalid.";
        break;
    case 0x80000002u:
        out = "Minimum input load is below the minimum accepted value.";
        break;
    case 0x80000003u:
        out = "Minimum input load is above the maximum accepted value.\n\nPOSSIBLE SOLUTIONS:\n\nSelect another "
              "type.\n\nor\n\nContact the manufacturer for a custom solution.";
        break;
    case 0x80000004u:
        out = "Efficiency is invalid.";
        break;
    case 0x80000005u:
        out = "Efficiency is below the minimum accepted value.\nAt this efficiency, no condensation will "
              "occur.\n\nPOSSIBLE SOLUTIONS:\n\nIncrease the condensate-producing component efficiency.\n\nor\n\n"
              "Delete the condensate neutralizer from the system.";
        break;
    case 0x80000006u:
        out = "Efficiency is above the maximum accepted value.";
        break;
    default:
        CComponent::GetSelectionErrorMessage(out);
        break;
    }
}

// ---- Display object

void CCondensateNeutralizer::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::CondensateNeutralizer, ArchiveVersion::CondensateNeutralizer);
        Property::Store<NeutralizerTable>(ar, file, *this);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::CondensateNeutralizer);
    if (version != ArchiveVersion::CondensateNeutralizer)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::CondensateNeutralizer, "CCondensateNeutralizer");
    m_SelectionBasis = CondensateNeutralizerSelectionData{};
    Property::Load<NeutralizerTable>(ar, file, *this, version);
    if (m_pProject)
        m_pProject->AdjustNominalSize(m_FittingSize);
}

void CCondensateNeutralizer::GetDefaultTagPrefix(CString& out) const
{
    if (m_pProject)
        out = m_pProject->GetTagPrefixSetting(TagPrefix::CondensateNeutralizer);
    else
        out.Empty();
}

void CCondensateNeutralizer::GetTypeName(CString& out) const
{
    out = "Condensate Neutralizer";
}

void CCondensateNeutralizer::UpdateIfModified()
{
    RequestInputs();
    if (m_bModified && IsAutomaticSelectionOn(*this))
        SelectModel(1, false);
    CComponent::UpdateIfModified();
}

void CCondensateNeutralizer::Recalculate()
{
    CComponent::Recalculate();
    if (!(m_CostData.GetFlags() & CostDataFlag::OwnDescription)) {
        m_CostData.SetDescription(CString());
        CString typeName;
        GetCondensateNeutralizerTypeName(m_Type, true, typeName);
        m_CostData.AppendDescription("Condensate Neutralizer", ", ");
        m_CostData.AppendDescription(typeName, ", ");
        AppendManufacturerToCost();
    }
    m_CostData.SetQuantity(static_cast<double>(m_Quantity));
    m_CostData.Recalculate();
}

// ---- Component

void CCondensateNeutralizer::GetConnectPointName(int port)
{
    CConnectPoint* point = port == 0 || port == 1 ? GetConnectPoint(port) : nullptr;
    if (!point)
        AfxThrowInvalidArgException();
    point->SetName(port == 0 ? "In" : "Out");
}

void CCondensateNeutralizer::CopyFrom(const CComponent* other)
{
    if (const auto* neutralizer = dynamic_cast<const CCondensateNeutralizer*>(other)) {
        CComponent::operator=(*neutralizer);
        CopyData(*neutralizer);
    }
}

BYTE CCondensateNeutralizer::AnswerPathRequest(void* result, int requestCode, int port)
{
    switch (static_cast<DWORD>(requestCode) >> 16) {
    case Request::Loads:
    case Request::Flow:
    case Request::FactoredFlow:
    case Request::FactoredFlowOut:
    case Request::HeadLoss:
        return 8; // no part of these hydronic circuits: the path is closed here
    case Request::Temperature:
        if (result)
            *static_cast<double*>(result) = -999.0;
        return 2;
    default:
        return CComponent::AnswerPathRequest(result, requestCode, port);
    }
}

WORD CCondensateNeutralizer::GetMasterId(const CComponent* drawn) const
{
    const bool sideView = drawn && drawn->m_bTopView;
    if (m_Type <= 7) {
        const int t = m_Type;
        if (m_bFloorPlan)
            return static_cast<WORD>(sideView ? 2570 + 2 * t : 2571 + 2 * t);
        return static_cast<WORD>(sideView ? 3276 + t : 2586 + t);
    }
    if (m_Type == 8) {
        if (m_bFloorPlan)
            return sideView ? 2132 : 2133;
        return sideView ? 3284 : 2131;
    }
    return CComponent::GetMasterId(drawn);
}
