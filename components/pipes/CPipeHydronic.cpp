#include "components/pipes/CPipeHydronic.h"

#include "common/CQuorvexFile.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/ArchiveVersions.h"
#include "model/CNote.h"
#include "model/ClassTags.h"
#include "model/ManufacturerNames.h"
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

template <class T, std::size_t N> void CopyArray(T (&to)[N], const T (&from)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        to[i] = from[i];
}

template <class T, std::size_t N, std::size_t M> void CopyArray(T (&to)[N][M], const T (&from)[N][M])
{
    for (std::size_t i = 0; i < N; ++i)
        CopyArray(to[i], from[i]);
}
} // namespace

const BYTE* GetPipeHydronicFittingHeadLossMethods()
{
    return s_FittingHeadLossMethods;
}

CPipeHydronic::CPipeHydronic(CProject* project) : CConnector(project)
{
    SetDefaults();
}

CPipeHydronic::CPipeHydronic(CProject* project, BYTE material) : CConnector(project)
{
    SetDefaults();
    m_Material = material;
    ApplyMaterialMaker();
}

CPipeHydronic::CPipeHydronic(CProject* project, CComponent* component, int port, const CPipeHydronic* settings)
    : CConnector(project, component, port)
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

CPipeHydronic::CPipeHydronic(const CPipeHydronic& other) : CConnector(other)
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
    m_PipeFlags = o.m_PipeFlags;
    m_Material = o.m_Material;
    m_FittingConnectionType = o.m_FittingConnectionType;
    m_Location = o.m_Location;
    m_CalloutLabel = o.m_CalloutLabel;
    m_PipeFittingFactor = o.m_PipeFittingFactor;
    m_FittingHeadLossMethod = o.m_FittingHeadLossMethod;
    m_MaxUnitHeadLoss = o.m_MaxUnitHeadLoss;
    m_MaxVelocity = o.m_MaxVelocity;
    m_EnteredLength = o.m_EnteredLength;
    m_NominalSize = o.m_NominalSize;
    m_InsideDiameter = o.m_InsideDiameter;
    CopyArray(m_FittingCount, o.m_FittingCount);
    for (int k = 0; k < PipeHydronicFittingCostData_Total; ++k)
        m_FittingCostData[k] = o.m_FittingCostData[k];
    CopyArray(m_SeasonFlags, o.m_SeasonFlags);
    CopyArray(m_FittingK, o.m_FittingK);
    CopyArray(m_FittingCv, o.m_FittingCv);
    CopyArray(m_FittingEquivalentLength, o.m_FittingEquivalentLength);
    CopyArray(m_FittingHeadLoss, o.m_FittingHeadLoss);
    CopyArray(m_FluidTemperature, o.m_FluidTemperature);
    CopyArray(m_SizingPortion, o.m_SizingPortion);
    CopyArray(m_FittingKStatus, o.m_FittingKStatus);
    CopyArray(m_FittingCvStatus, o.m_FittingCvStatus);
    CopyArray(m_FittingEquivalentLengthStatus, o.m_FittingEquivalentLengthStatus);
    CopyArray(m_FittingHeadLossStatus, o.m_FittingHeadLossStatus);
    m_NominalSizeStatus = o.m_NominalSizeStatus;
    m_InsideDiameterStatus = o.m_InsideDiameterStatus;

    m_InFlaggedLoop = o.m_InFlaggedLoop;
    m_MatchedNominalSize = o.m_MatchedNominalSize;
    m_MatchedInsideDiameter = o.m_MatchedInsideDiameter;
    m_MatchedNominalSizeStatus = o.m_MatchedNominalSizeStatus;
    m_MatchedInsideDiameterStatus = o.m_MatchedInsideDiameterStatus;
    CopyArray(m_SystemFlow, o.m_SystemFlow);
    CopyArray(m_Flow, o.m_Flow);
    CopyArray(m_DesignFlow, o.m_DesignFlow);
    CopyArray(m_SystemFlowStatus, o.m_SystemFlowStatus);
    CopyArray(m_FlowStatus, o.m_FlowStatus);
    CopyArray(m_DesignFlowStatus, o.m_DesignFlowStatus);
    m_Fluid = o.m_Fluid;
    m_FluidStatus = o.m_FluidStatus;
    CopyArray(m_MinSystemTemperature, o.m_MinSystemTemperature);
    CopyArray(m_MinSystemTemperatureStatus, o.m_MinSystemTemperatureStatus);
    CopyArray(m_Density, o.m_Density);
    CopyArray(m_Viscosity, o.m_Viscosity);
    CopyArray(m_DensityStatus, o.m_DensityStatus);
    CopyArray(m_ViscosityStatus, o.m_ViscosityStatus);
    m_CalloutText[0] = o.m_CalloutText[0];
    m_CalloutText[1] = o.m_CalloutText[1];
    CopyArray(m_AutoFittingCount, o.m_AutoFittingCount);
    CopyArray(m_TotalFittingCount, o.m_TotalFittingCount);
    m_FloorPlanLength = o.m_FloorPlanLength;
    m_Length = o.m_Length;
    m_MinInsideDiameter = o.m_MinInsideDiameter;
    m_MinInsideDiameterStatus = o.m_MinInsideDiameterStatus;
    CopyArray(m_FlowPortion, o.m_FlowPortion);
    CopyArray(m_Velocity, o.m_Velocity);
    CopyArray(m_FrictionFactor, o.m_FrictionFactor);
    CopyArray(m_PipeHeadLoss, o.m_PipeHeadLoss);
    CopyArray(m_UnitHeadLoss, o.m_UnitHeadLoss);
    CopyArray(m_VelocityStatus, o.m_VelocityStatus);
    CopyArray(m_FrictionFactorStatus, o.m_FrictionFactorStatus);
    CopyArray(m_PipeHeadLossStatus, o.m_PipeHeadLossStatus);
    CopyArray(m_UnitHeadLossStatus, o.m_UnitHeadLossStatus);
    CopyArray(m_FittingKindHeadLoss, o.m_FittingKindHeadLoss);
    CopyArray(m_FittingKindHeadLossStatus, o.m_FittingKindHeadLossStatus);
    CopyArray(m_FittingsHeadLoss, o.m_FittingsHeadLoss);
    CopyArray(m_TotalHeadLoss, o.m_TotalHeadLoss);
    CopyArray(m_FittingsHeadLossStatus, o.m_FittingsHeadLossStatus);
    CopyArray(m_TotalHeadLossStatus, o.m_TotalHeadLossStatus);
    m_Volume = o.m_Volume;
    m_VolumeStatus = o.m_VolumeStatus;
}

void CPipeHydronic::SetDefaults()
{
    m_ClassTag = ClassTag::PipeHydronic;
    m_Coordination = PipeCoordination;
    m_CoordinationAvailable = PipeCoordinationAvailable;
    m_PipeFlags = 0;
    m_Material = m_pProject ? m_pProject->m_PipeHydronicMaterial : BYTE{0};
    m_FittingConnectionType = 0;
    if (m_pProject && m_pProject->m_PipeHydronicTable.IsMaterial(m_Material))
        m_FittingConnectionType = m_pProject->m_PipeHydronicTable.GetFittingConnectionType(m_Material);
    MatchConnectionType();
    m_PipeFittingFactor = 1.5;
    m_MaxUnitHeadLoss = 4.0;
    m_MaxVelocity = 4.0;
    m_FittingHeadLossMethod = HeadLossMethod::Automatic;
    m_InFlaggedLoop = 0;
    m_EnteredLength = m_NominalSize = m_InsideDiameter = 0.0;
    m_MatchedNominalSize = m_MatchedInsideDiameter = 0.0;
    for (int i = 0; i < PipeHydronicFitting_Total; ++i)
        m_FittingCount[i] = 0;
    for (int s = 0; s < 2; ++s) {
        m_SeasonFlags[s] = 0;
        for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
            m_FittingK[i][s] = m_FittingCv[i][s] = m_FittingEquivalentLength[i][s] = m_FittingHeadLoss[i][s] = 0.0;
            m_FittingKStatus[i][s] = m_FittingCvStatus[i][s] = 0;
            m_FittingEquivalentLengthStatus[i][s] = m_FittingHeadLossStatus[i][s] = 0;
        }
        m_FluidTemperature[s] = -999.0;
        m_SizingPortion[s] = 1.0;
        m_SystemFlow[s] = m_Flow[s] = m_DesignFlow[s] = 0.0;
        m_SystemFlowStatus[s] = m_FlowStatus[s] = m_DesignFlowStatus[s] = 0;
        m_MinSystemTemperature[s] = -999.0;
        m_Density[s] = m_Viscosity[s] = 0.0;
        m_MinSystemTemperatureStatus[s] = m_DensityStatus[s] = m_ViscosityStatus[s] = 0;
    }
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
    const CPipeHydronic& o = *other;
    if (m_PipeFlags != o.m_PipeFlags || m_Material != o.m_Material ||
        m_FittingConnectionType != o.m_FittingConnectionType || m_Location != o.m_Location ||
        m_CalloutLabel != o.m_CalloutLabel || m_PipeFittingFactor != o.m_PipeFittingFactor ||
        m_FittingHeadLossMethod != o.m_FittingHeadLossMethod || m_MaxUnitHeadLoss != o.m_MaxUnitHeadLoss ||
        m_MaxVelocity != o.m_MaxVelocity || m_EnteredLength != o.m_EnteredLength || m_NominalSize != o.m_NominalSize ||
        m_InsideDiameter != o.m_InsideDiameter)
        return true;
    for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
        if (m_FittingCount[i] != o.m_FittingCount[i])
            return true;
    }
    for (int k = 0; k < PipeHydronicFittingCostData_Total; ++k) {
        if (m_FittingCostData[k] != o.m_FittingCostData[k])
            return true;
    }
    for (int s = 0; s < 2; ++s) {
        if (m_SeasonFlags[s] != o.m_SeasonFlags[s] || m_FluidTemperature[s] != o.m_FluidTemperature[s] ||
            m_SizingPortion[s] != o.m_SizingPortion[s])
            return true;
        for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
            if (m_FittingK[i][s] != o.m_FittingK[i][s] || m_FittingCv[i][s] != o.m_FittingCv[i][s] ||
                m_FittingEquivalentLength[i][s] != o.m_FittingEquivalentLength[i][s] ||
                m_FittingHeadLoss[i][s] != o.m_FittingHeadLoss[i][s])
                return true;
        }
    }
    return false;
}

// ---- Persistence

void CPipeHydronic::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::PipeHydronic, ArchiveVersion::PipeHydronic);
        ar << m_PipeFlags << m_Material << m_FittingConnectionType;
        ar << m_Location << m_CalloutLabel;
        ar << m_PipeFittingFactor << m_FittingHeadLossMethod;
        ar << m_MaxUnitHeadLoss << m_MaxVelocity << m_EnteredLength << m_NominalSize << m_InsideDiameter;
        ar << static_cast<BYTE>(PipeHydronicFitting_Total);
        for (int count : m_FittingCount)
            ar << static_cast<int32_t>(count);
        ar << static_cast<BYTE>(PipeHydronicFittingCostData_Total);
        for (CCostData& line : m_FittingCostData)
            line.Serialize(ar, file);
        for (int s = 0; s < 2; ++s) {
            ar << m_SeasonFlags[s];
            for (int i = 0; i < PipeHydronicFitting_Total; ++i)
                ar << m_FittingK[i][s] << m_FittingCv[i][s] << m_FittingEquivalentLength[i][s]
                   << m_FittingHeadLoss[i][s];
            ar << m_FluidTemperature[s] << m_SizingPortion[s];
        }
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::PipeHydronic);
    if (version > ArchiveVersion::PipeHydronic)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic, "CPipeHydronic");
    if (version == 0) {
        double dropped = 0.0;
        ar >> m_PipeFlags >> m_EnteredLength >> dropped >> m_PipeFittingFactor >> m_NominalSize;
        if (m_pProject)
            m_pProject->AdjustNominalSize(m_NominalSize);
        m_Coordination &= ~static_cast<DWORD>(0x01);
        return;
    }
    ar >> m_PipeFlags;
    if (version < 3) {
        if (m_PipeFlags & PipeHydronicFlag::OldFixedTemperature) {
            m_SeasonFlags[0] |= 0x01;
            m_SeasonFlags[1] |= 0x01;
        }
        m_PipeFlags &= static_cast<BYTE>(~PipeHydronicFlag::OldFixedTemperature);
    }
    ar >> m_Material;
    if (version >= 6)
        ar >> m_FittingConnectionType;
    ar >> m_Location;
    if (version >= 7)
        ar >> m_CalloutLabel;
    ar >> m_PipeFittingFactor;
    if (version >= 2)
        ar >> m_FittingHeadLossMethod;
    ar >> m_MaxUnitHeadLoss >> m_MaxVelocity >> m_EnteredLength >> m_NominalSize;
    if (m_pProject)
        m_pProject->AdjustNominalSize(m_NominalSize);
    ar >> m_InsideDiameter;
    if (version == 1)
        return;

    int fittings = 4;
    if (version >= 4) {
        BYTE count = 0;
        ar >> count;
        if (count > PipeHydronicFitting_Total)
            ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic,
                                   "CPipeHydronic: bFittingCount > PipeHydronicFitting_Total");
        fittings = count;
    }
    for (int i = 0; i < fittings; ++i) {
        int32_t count = 0;
        ar >> count;
        m_FittingCount[i] = count;
    }
    if (version >= 5) {
        BYTE lines = 0;
        ar >> lines;
        if (lines > PipeHydronicFittingCostData_Total)
            ThrowInvalidFileFormat(ar, version, ArchiveVersion::PipeHydronic,
                                   "CPipeHydronic: bFittingUnitCostCount > PipeHydronicFittingCostData_Total");
        for (int k = 0; k < lines; ++k)
            m_FittingCostData[k].Serialize(ar, file);
    }
    for (int s = 0; s < 2; ++s) {
        if (version >= 3)
            ar >> m_SeasonFlags[s];
        for (int i = 0; i < fittings; ++i) {
            ar >> m_FittingK[i][s] >> m_FittingCv[i][s];
            if (version >= 6)
                ar >> m_FittingEquivalentLength[i][s];
            ar >> m_FittingHeadLoss[i][s];
        }
        ar >> m_FluidTemperature[s];
        if (version >= 8)
            ar >> m_SizingPortion[s];
    }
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
