#include "components/pipes/CPipeHydronic.h"

#include "common/CQuorvexFile.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/ArchiveVersions.h"
#include "model/CNote.h"
#include "model/ClassTags.h"
#include "model/ManufacturerNames.h"
#include "model/PropertyRows.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CPipeHydronic, CConnector)

namespace {
// Display-object flags of a new pipe: bit 3 lists it in bills of materials; the second word is
// the one every connector class sets.
constexpr DWORD PipeCoordination = 0x88;
constexpr DWORD PipeCoordinationAvailable = 0x8B;

// Manufacturer codes of the outside makers whose products are among the materials.
constexpr WORD FibreReinforcedMaker = 14; // materials 8, 22-24
constexpr WORD PressSystemMaker = 37;     // materials 18-21
constexpr WORD PexMaker = 49;             // material 25

const BYTE s_FittingHeadLossMethods[] = {HeadLossMethod::Automatic,
                                         HeadLossMethod::InputFittingFactor,
                                         HeadLossMethod::InputHeadLoss,
                                         HeadLossMethod::InputK,
                                         HeadLossMethod::InputCv,
                                         HeadLossMethod::InputEquivalentLength,
                                         PipeCodeListEnd};

// Files before version 3 kept the "temperature fixed here" mark in the flag byte, for both seasons.
void ReadPipeFlags(CArchive& ar, CPipeHydronic& pipe, WORD version)
{
    ar >> pipe.m_PipeFlags;
    if (version >= 3)
        return;
    if (pipe.m_PipeFlags & PipeHydronicFlag::OldFixedTemperature) {
        pipe.m_SeasonFlags[0] |= 0x01;
        pipe.m_SeasonFlags[1] |= 0x01;
    }
    pipe.m_PipeFlags &= static_cast<BYTE>(~PipeHydronicFlag::OldFixedTemperature);
}

// The user's fitting counts: their number (since version 4; four before), then each count.
void StoreFittingCounts(CArchive& ar, CQuorvexFile*, CPipeHydronic& pipe, int)
{
    ar << static_cast<BYTE>(PipeHydronicFitting_Total);
    for (int count : pipe.m_FittingCount)
        ar << static_cast<int32_t>(count);
}

// The number of fittings a record of the version holds (0 for a version without them).
int ReadFittingTotal(CArchive& ar, WORD version)
{
    if (version < 2)
        return 0;
    if (version < 4)
        return 4;
    BYTE count = 0;
    ar >> count;
    if (count > PipeHydronicFitting_Total)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic,
                               "CPipeHydronic: bFittingCount > PipeHydronicFitting_Total");
    return count;
}

// The number of fittings is left for the seasons' values.
void LoadFittingCounts(CArchive& ar, CQuorvexFile*, CPipeHydronic& pipe, WORD version, int, Property::LoadState& state)
{
    state.m_Count = ReadFittingTotal(ar, version);
    for (int i = 0; i < state.m_Count; ++i) {
        int32_t count = 0;
        ar >> count;
        pipe.m_FittingCount[i] = count;
    }
}

// The fitting cost lines: their number, then each line (since version 5).
void StoreCostLines(CArchive& ar, CQuorvexFile* file, CPipeHydronic& pipe, int)
{
    ar << static_cast<BYTE>(PipeHydronicFittingCostData_Total);
    for (CCostData& line : pipe.m_FittingCostData)
        line.Serialize(ar, file);
}

void LoadCostLines(CArchive& ar, CQuorvexFile* file, CPipeHydronic& pipe, WORD version, int, Property::LoadState&)
{
    if (version < 5)
        return;
    BYTE lines = 0;
    ar >> lines;
    if (lines > PipeHydronicFittingCostData_Total)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic,
                               "CPipeHydronic: bFittingUnitCostCount > PipeHydronicFittingCostData_Total");
    for (int k = 0; k < lines; ++k)
        pipe.m_FittingCostData[k].Serialize(ar, file);
}

// One season's values of one fitting after another: K, Cv, equivalent length (since version 6)
// and head loss.
void StoreSeasonFittings(CArchive& ar, CQuorvexFile*, CPipeHydronic& pipe, int s)
{
    for (int i = 0; i < PipeHydronicFitting_Total; ++i)
        ar << pipe.m_FittingK[i][s] << pipe.m_FittingCv[i][s] << pipe.m_FittingEquivalentLength[i][s]
           << pipe.m_FittingHeadLoss[i][s];
}

void LoadSeasonFittings(CArchive& ar, CQuorvexFile*, CPipeHydronic& pipe, WORD version, int s,
                        Property::LoadState& state)
{
    for (int i = 0; i < state.m_Count; ++i) {
        ar >> pipe.m_FittingK[i][s] >> pipe.m_FittingCv[i][s];
        if (version >= 6)
            ar >> pipe.m_FittingEquivalentLength[i][s];
        ar >> pipe.m_FittingHeadLoss[i][s];
    }
}

using Property::Result;
template <auto... Path> using PipeRow = Property::Row<CPipeHydronic, Path...>;
using PipeStep = Property::Step<CPipeHydronic>;
// Written by a step of their own.
constexpr unsigned WrittenByStep = Property::Compared | Property::Copied;

// clang-format off
constexpr auto PipeTable = Property::MakeTable<CPipeHydronic>(
    std::tuple{
        PipeRow<&CPipeHydronic::m_PipeFlags>{.m_Default = BYTE{0}, .m_Read = ReadPipeFlags},
        PipeRow<&CPipeHydronic::m_Material>{.m_Flags = Property::Input | Property::Derived, .m_Label = "Material"},
        PipeRow<&CPipeHydronic::m_FittingConnectionType>{.m_Flags = Property::Input | Property::Derived, .m_Since = 6},
        PipeRow<&CPipeHydronic::m_Location>{.m_Label = "Location"},
        PipeRow<&CPipeHydronic::m_CalloutLabel>{.m_Label = "Callout", .m_Since = 7},
        PipeRow<&CPipeHydronic::m_PipeFittingFactor>{.m_Default = 1.5, .m_Quantity = 100, .m_Label = "Input Fitting Factor"},
        PipeRow<&CPipeHydronic::m_FittingHeadLossMethod>{.m_Default = HeadLossMethod::Automatic, .m_Since = 2},
        PipeRow<&CPipeHydronic::m_MaxUnitHeadLoss>{.m_Default = 4.0, .m_Quantity = 1801},
        PipeRow<&CPipeHydronic::m_MaxVelocity>{.m_Default = 4.0, .m_Quantity = 1901},
        PipeRow<&CPipeHydronic::m_EnteredLength>{.m_Quantity = 804, .m_Label = "Length"},
        PipeRow<&CPipeHydronic::m_NominalSize>{.m_Quantity = 800, .m_Label = "Size", .m_Status = &CPipeHydronic::m_NominalSizeStatus},
        PipeRow<&CPipeHydronic::m_InsideDiameter>{.m_Quantity = 801, .m_Status = &CPipeHydronic::m_InsideDiameterStatus},
        PipeStep{.m_Store = StoreFittingCounts, .m_Load = LoadFittingCounts},
        PipeRow<&CPipeHydronic::m_FittingCount>{.m_Flags = WrittenByStep, .m_Quantity = 100},
        PipeStep{.m_Store = StoreCostLines, .m_Load = LoadCostLines},
        PipeRow<&CPipeHydronic::m_FittingCostData>{.m_Flags = WrittenByStep},
        // Written season by season with the season rows.
        PipeRow<&CPipeHydronic::m_FittingK>{.m_Flags = WrittenByStep, .m_Quantity = 101, .m_Status = &CPipeHydronic::m_FittingKStatus},
        PipeRow<&CPipeHydronic::m_FittingCv>{.m_Flags = WrittenByStep, .m_Quantity = 102, .m_Status = &CPipeHydronic::m_FittingCvStatus},
        PipeRow<&CPipeHydronic::m_FittingEquivalentLength>{.m_Flags = WrittenByStep, .m_Quantity = 804, .m_Status = &CPipeHydronic::m_FittingEquivalentLengthStatus},
        PipeRow<&CPipeHydronic::m_FittingHeadLoss>{.m_Flags = WrittenByStep, .m_Quantity = 1702, .m_Status = &CPipeHydronic::m_FittingHeadLossStatus},
        PipeRow<&CPipeHydronic::m_FittingKStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FittingCvStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FittingEquivalentLengthStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FittingHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_NominalSizeStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_InsideDiameterStatus>{.m_Flags = Result},
        // Calculated.
        PipeRow<&CPipeHydronic::m_InFlaggedLoop>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_MatchedNominalSize>{.m_Flags = Result, .m_Quantity = 800, .m_Status = &CPipeHydronic::m_MatchedNominalSizeStatus},
        PipeRow<&CPipeHydronic::m_MatchedInsideDiameter>{.m_Flags = Result, .m_Quantity = 801, .m_Status = &CPipeHydronic::m_MatchedInsideDiameterStatus},
        PipeRow<&CPipeHydronic::m_MatchedNominalSizeStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_MatchedInsideDiameterStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_SystemFlow>{.m_Flags = Result, .m_Quantity = 1101, .m_Status = &CPipeHydronic::m_SystemFlowStatus},
        PipeRow<&CPipeHydronic::m_Flow>{.m_Flags = Result, .m_Quantity = 1101, .m_Status = &CPipeHydronic::m_FlowStatus},
        PipeRow<&CPipeHydronic::m_DesignFlow>{.m_Flags = Result, .m_Quantity = 1101, .m_Status = &CPipeHydronic::m_DesignFlowStatus},
        PipeRow<&CPipeHydronic::m_SystemFlowStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FlowStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_DesignFlowStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_Fluid>{.m_Flags = Result, .m_Status = &CPipeHydronic::m_FluidStatus},
        PipeRow<&CPipeHydronic::m_FluidStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_MinSystemTemperature>{.m_Flags = Result, .m_Default = -999.0, .m_Quantity = 400, .m_Status = &CPipeHydronic::m_MinSystemTemperatureStatus},
        PipeRow<&CPipeHydronic::m_MinSystemTemperatureStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_Density>{.m_Flags = Result, .m_Status = &CPipeHydronic::m_DensityStatus},
        PipeRow<&CPipeHydronic::m_Viscosity>{.m_Flags = Result, .m_Status = &CPipeHydronic::m_ViscosityStatus},
        PipeRow<&CPipeHydronic::m_DensityStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_ViscosityStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_CalloutText>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_AutoFittingCount>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_TotalFittingCount>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FloorPlanLength>{.m_Flags = Result, .m_Quantity = 804},
        PipeRow<&CPipeHydronic::m_Length>{.m_Flags = Result, .m_Quantity = 804},
        PipeRow<&CPipeHydronic::m_MinInsideDiameter>{.m_Flags = Result, .m_Quantity = 801, .m_Status = &CPipeHydronic::m_MinInsideDiameterStatus},
        PipeRow<&CPipeHydronic::m_MinInsideDiameterStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FlowPortion>{.m_Flags = Result, .m_Default = 1.0, .m_Quantity = 200},
        PipeRow<&CPipeHydronic::m_Velocity>{.m_Flags = Result, .m_Quantity = 1901, .m_Status = &CPipeHydronic::m_VelocityStatus},
        PipeRow<&CPipeHydronic::m_FrictionFactor>{.m_Flags = Result, .m_Status = &CPipeHydronic::m_FrictionFactorStatus},
        PipeRow<&CPipeHydronic::m_PipeHeadLoss>{.m_Flags = Result, .m_Quantity = 1702, .m_Status = &CPipeHydronic::m_PipeHeadLossStatus},
        PipeRow<&CPipeHydronic::m_UnitHeadLoss>{.m_Flags = Result, .m_Quantity = 1801, .m_Status = &CPipeHydronic::m_UnitHeadLossStatus},
        PipeRow<&CPipeHydronic::m_VelocityStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FrictionFactorStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_PipeHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_UnitHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FittingKindHeadLoss>{.m_Flags = Result, .m_Quantity = 1702, .m_Status = &CPipeHydronic::m_FittingKindHeadLossStatus},
        PipeRow<&CPipeHydronic::m_FittingKindHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_FittingsHeadLoss>{.m_Flags = Result, .m_Quantity = 1702, .m_Status = &CPipeHydronic::m_FittingsHeadLossStatus},
        PipeRow<&CPipeHydronic::m_TotalHeadLoss>{.m_Flags = Result, .m_Quantity = 1702, .m_Status = &CPipeHydronic::m_TotalHeadLossStatus},
        PipeRow<&CPipeHydronic::m_FittingsHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_TotalHeadLossStatus>{.m_Flags = Result},
        PipeRow<&CPipeHydronic::m_Volume>{.m_Flags = Result, .m_Quantity = 1001, .m_Status = &CPipeHydronic::m_VolumeStatus},
        PipeRow<&CPipeHydronic::m_VolumeStatus>{.m_Flags = Result},
    },
    // Per season, written season by season (from version 2 on).
    std::tuple{
        PipeRow<&CPipeHydronic::m_SeasonFlags>{.m_Since = 3},
        PipeStep{.m_Store = StoreSeasonFittings, .m_Load = LoadSeasonFittings},
        PipeRow<&CPipeHydronic::m_FluidTemperature>{.m_Default = -999.0, .m_Quantity = 400, .m_Since = 2},
        PipeRow<&CPipeHydronic::m_SizingPortion>{.m_Default = 1.0, .m_Quantity = 200, .m_Since = 8},
    });
// clang-format on

static_assert(Property::EveryMemberHasRow<PipeHydronicFields>(PipeTable), "every member of the pipe has one row");
} // namespace

const BYTE* GetPipeHydronicFittingHeadLossMethods()
{
    return s_FittingHeadLossMethods;
}

CPipeHydronic::CPipeHydronic(CProject* project) : CConnector(project), PipeHydronicFields{}
{
    SetDefaults();
}

CPipeHydronic::CPipeHydronic(CProject* project, BYTE material) : CConnector(project), PipeHydronicFields{}
{
    SetDefaults();
    m_Material = material;
    ApplyMaterialMaker();
}

CPipeHydronic::CPipeHydronic(CProject* project, CComponent* component, int port, const CPipeHydronic* settings)
    : CConnector(project, component, port), PipeHydronicFields{}
{
    SetDefaults();
    if (!settings)
        return;
    m_Coordination = settings->m_Coordination;
    m_Status = settings->m_Status;
    m_Manufacturer = settings->m_Manufacturer;
    m_Model = settings->m_Model;
    m_NoteArray.RemoveAll();
    for (const CNote* note : settings->m_NoteArray)
        m_NoteArray.Add(new CNote(*note));
    m_bSingleLine = settings->m_bSingleLine;
    m_bPlainColour = settings->m_bPlainColour;
    m_bFixedLineStyle = settings->m_bFixedLineStyle;
    m_PipeFlags = settings->m_PipeFlags;
    m_Material = settings->m_Material;
    m_FittingConnectionType = settings->m_FittingConnectionType;
    m_Location = settings->m_Location;
    m_CalloutLabel = settings->m_CalloutLabel;
    m_PipeFittingFactor = settings->m_PipeFittingFactor;
    m_MaxUnitHeadLoss = settings->m_MaxUnitHeadLoss;
    m_MaxVelocity = settings->m_MaxVelocity;
    m_NominalSize = settings->m_NominalSize;
    m_InsideDiameter = settings->m_InsideDiameter;
    Recalculate();
}

CPipeHydronic::CPipeHydronic(const CPipeHydronic& other) : CConnector(other), PipeHydronicFields{}
{
    CopyData(other);
}

CPipeHydronic& CPipeHydronic::operator=(const CPipeHydronic& other)
{
    if (this == &other)
        return *this;
    CEquipment::operator=(other);
    CopyConnectorData(other);
    CopyData(other);
    return *this;
}

void CPipeHydronic::CopyData(const CPipeHydronic& o)
{
    Property::Copy<PipeTable>(*this, o);
}

void CPipeHydronic::SetDefaults()
{
    m_ClassTag = ClassTag::PipeHydronic;
    m_Coordination = PipeCoordination;
    m_CoordinationAvailable = PipeCoordinationAvailable;
    Property::SetDefaults<PipeTable>(*this);
    // The material and its connection type are the project's.
    m_Material = m_pProject ? m_pProject->m_PipeHydronicMaterial : BYTE{0};
    m_FittingConnectionType = 0;
    if (m_pProject && m_pProject->m_PipeHydronicTable.IsMaterial(m_Material))
        m_FittingConnectionType = m_pProject->m_PipeHydronicTable.GetFittingConnectionType(m_Material);
    MatchConnectionType();
    Recalculate();
}

void CPipeHydronic::SetNominalSize(double size)
{
    if (size == m_NominalSize)
        return;
    m_NominalSize = size;
    // The floor plan's coupling count follows the sizes; the project recounts it with the
    // floor-plan calculation, which comes with the floor plan.
}

void CPipeHydronic::SetEnteredNominalSize(double size)
{
    m_PipeFlags |= PipeHydronicFlag::NominalSizeEntered;
    m_PipeFlags &= static_cast<BYTE>(~PipeHydronicFlag::InsideDiameterEntered);
    SetNominalSize(size);
}

bool CPipeHydronic::MatchConnectionType()
{
    const BYTE matched = MatchPipeConnectionTypeToMaterial(m_FittingConnectionType, m_Material);
    if (matched == m_FittingConnectionType)
        return false;
    m_FittingConnectionType = matched;
    return true;
}

void CPipeHydronic::ApplyMaterialMaker()
{
    WORD maker = 0;
    if (m_Material == 8 || (m_Material >= 22 && m_Material <= 24))
        maker = FibreReinforcedMaker;
    else if (m_Material >= 18 && m_Material <= 21)
        maker = PressSystemMaker;
    else if (m_Material == 25)
        maker = PexMaker;
    m_Manufacturer = maker ? GetManufacturerName(maker) : CString();
    MatchConnectionType();
}

bool CPipeHydronic::IsDifferent(const CConnector& otherConnector) const
{
    if (CConnector::IsDifferent(otherConnector))
        return true;
    const auto* other = dynamic_cast<const CPipeHydronic*>(&otherConnector);
    if (!other)
        return true;
    return Property::Differ<PipeTable>(*this, *other);
}

// ---- Persistence

void CPipeHydronic::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::PipeHydronic, ArchiveVersion::PipeHydronic);
        Property::Store<PipeTable>(ar, file, *this);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::PipeHydronic);
    if (version > ArchiveVersion::PipeHydronic)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic, "CPipeHydronic");
    if (version == 0) {
        // The first form: flags, length, a value no longer used, fitting factor and size.
        double dropped = 0.0;
        ar >> m_PipeFlags >> m_EnteredLength >> dropped >> m_PipeFittingFactor >> m_NominalSize;
        if (m_pProject)
            m_pProject->AdjustNominalSize(m_NominalSize);
        m_Coordination &= ~static_cast<DWORD>(0x01);
        return;
    }
    Property::Load<PipeTable>(ar, file, *this, version);
    if (m_pProject)
        m_pProject->AdjustNominalSize(m_NominalSize);
}

// ---- Names

void CPipeHydronic::GetTypeName(CString& out) const
{
    out = "Pipe, Hydronic";
}

void CPipeHydronic::GetTypeDescription(CString& out) const
{
    GetTypeName(out);
    CString size;
    if (m_pProject)
        m_pProject->FormatQuantityString(size, 800, m_NominalSize, false, true);
    out += ", " + size;
    if (m_PipeFlags & PipeHydronicFlag::NominalSizeEntered)
        out += "*";
}

void CPipeHydronic::GetDefaultTagPrefix(CString& out) const
{
    if (m_pProject)
        out = m_pProject->GetTagPrefixSetting(TagPrefix::PipeHydronic);
    else
        out.Empty();
}

CConnector* CPipeHydronic::Clone() const
{
    return new CPipeHydronic(*this);
}

void CPipeHydronic::CopyFrom(const CConnector* other)
{
    const auto* pipe = dynamic_cast<const CPipeHydronic*>(other);
    if (!pipe || pipe == this)
        return;
    *this = *pipe;
}

CComponent* CPipeHydronic::CreateTee()
{
    auto* tee = new CTeePipeHydronic(m_pProject);
    tee->SetFloorPlan(IsFloorPlanConnector());
    return tee;
}

BYTE CPipeHydronic::GetMedium() const
{
    return 0;
}
