#include "app/CSystemHydronic.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

namespace {

// The fewest bytes one stored loop and one stored load take, so that a count read from a file
// is checked against what is left before anything is made for it.
constexpr ULONGLONG MinLoopBytes = 1 + 1 + 8 + 1 + 8 + 1 + 4; // members, then the load count
constexpr ULONGLONG MinLoadBytes = 8 + 5 + 1 + 26 * 8 + 4;    // types, controls, empty tag, values, linked count

void CheckSystemHydronicVersion(CArchive& ar, CQuorvexFile* file, WORD tag, WORD current, const char* name)
{
    const WORD version = file->GetObjectVersion(tag);
    if (version != current)
        ThrowInvalidFileFormat(ar, version, current, name);
}

} // namespace

// ---- Load

CSystemHydronic::CLoop::CLoad::CLoad()
{
    // The fan coil's type defaults as they are without a project: space air 72 °F at 40 % in both
    // seasons, entering air 60/48 °F at 40 % (heating) and 72/60 °F at 50 % (cooling), a fluid
    // change of -20 and 8 °F and 5 ft of head. With no project known they count as not applied.
    m_HeatingSpace[0] = m_CoolingSpace[0] = 72.0;
    m_HeatingSpace[1] = m_CoolingSpace[1] = 0.4;
    m_HeatingEnteringAir[0] = 60.0;
    m_HeatingEnteringAir[1] = 48.0;
    m_HeatingEnteringAir[2] = 0.4;
    m_CoolingEnteringAir[0] = 72.0;
    m_CoolingEnteringAir[1] = 60.0;
    m_CoolingEnteringAir[2] = 0.5;
    m_HeatingTemperatureChange = -20.0;
    m_CoolingTemperatureChange = 8.0;
    m_HeatingHeadLoss = 5.0;
    m_CoolingHeadLoss = 5.0;
    m_DefaultsType = 0xFF;
}

void CSystemHydronic::CLoop::CLoad::UpdateCoolingLoad(bool fromRatio)
{
    if (fromRatio) {
        if (m_SensibleHeatRatio == 0.0) {
            m_CoolingLoad = 0.0;
            m_CoolingLatentLoad = 0.0;
        } else {
            m_CoolingLoad = m_CoolingSensibleLoad / m_SensibleHeatRatio;
            m_CoolingLatentLoad = m_CoolingLoad - m_CoolingSensibleLoad;
        }
        return;
    }
    m_CoolingLoad = m_CoolingSensibleLoad + m_CoolingLatentLoad;
    m_SensibleHeatRatio = m_CoolingLoad > 0.0 ? m_CoolingSensibleLoad / m_CoolingLoad : 0.0;
}

void CSystemHydronic::CLoop::CLoad::Serialize(CArchive& ar, CQuorvexFile* file)
{
    double* const values[] = {&m_Airflow,
                              &m_PressurizationAirflow,
                              &m_VentilationAirflow,
                              &m_HeatingLoad,
                              &m_HeatingEnteringAir[0],
                              &m_HeatingEnteringAir[1],
                              &m_HeatingEnteringAir[2],
                              &m_HeatingSpace[0],
                              &m_HeatingSpace[1],
                              &m_HeatingTemperatureChange,
                              &m_HeatingHeadLoss,
                              &m_COP,
                              &m_HeatingEnteringFluid,
                              &m_CoolingSensibleLoad,
                              &m_CoolingLatentLoad,
                              &m_SensibleHeatRatio,
                              &m_CoolingLoad,
                              &m_CoolingEnteringAir[0],
                              &m_CoolingEnteringAir[1],
                              &m_CoolingEnteringAir[2],
                              &m_CoolingSpace[0],
                              &m_CoolingSpace[1],
                              &m_CoolingTemperatureChange,
                              &m_CoolingHeadLoss,
                              &m_EER,
                              &m_CoolingEnteringFluid};
    static_assert(std::size(values) == 26);

    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::SystemHydronicLoad);
        ar << m_LoadType << m_FanCoilType << m_HeatPumpType << m_ImposedLoadType << m_ActiveBeamType
           << m_ActiveBeamLength << m_PassiveBeamType << m_PassiveBeamLength;
        ar << m_UseMixingBlock << m_HeatingControl << m_HeatingValveAtOutlet << m_CoolingControl
           << m_CoolingValveAtOutlet;
        ar << m_EquipmentTag;
        for (double* value : values)
            ar << *value;
        // The rooms of an imported load file that a load serves are removed when a wizard file
        // is opened; this program keeps none in a load, so none are written.
        ar << static_cast<DWORD>(0);
        return;
    }

    CheckSystemHydronicVersion(ar, file, m_ClassTag, ArchiveVersion::SystemHydronicLoad,
                               "CSystemHydronic::CLoop::CLoad");
    ar >> m_LoadType >> m_FanCoilType >> m_HeatPumpType >> m_ImposedLoadType >> m_ActiveBeamType >>
        m_ActiveBeamLength >> m_PassiveBeamType >> m_PassiveBeamLength;
    ar >> m_UseMixingBlock >> m_HeatingControl >> m_HeatingValveAtOutlet >> m_CoolingControl >> m_CoolingValveAtOutlet;
    ar >> m_EquipmentTag;
    for (double* value : values)
        ar >> *value;
    DWORD linkedCount = 0;
    ar >> linkedCount;
    // Records of an imported load file cannot be read here: refuse the file rather than read
    // their bytes as the next load.
    if (linkedCount != 0)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_DefaultsType = m_LoadType;
    m_DefaultsImposedType = m_ImposedLoadType;
    m_Visited = true;
}

// ---- Loop

void CSystemHydronic::CLoop::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::SystemHydronicLoop);
        ar << m_LoadSide << m_HeatingLeavingGiven << m_HeatingLeavingTemperature << m_CoolingLeavingGiven
           << m_CoolingLeavingTemperature << m_UseLoadDataForRemainder;
        m_LoadCount = static_cast<DWORD>(m_LoadArray.GetSize());
        ar << m_LoadCount;
        for (INT_PTR i = 0; i < m_LoadArray.GetSize(); ++i)
            m_LoadArray[i].Serialize(ar, file);
        return;
    }

    CheckSystemHydronicVersion(ar, file, m_ClassTag, ArchiveVersion::SystemHydronicLoop, "CSystemHydronic::CLoop");
    ar >> m_LoadSide >> m_HeatingLeavingGiven >> m_HeatingLeavingTemperature >> m_CoolingLeavingGiven >>
        m_CoolingLeavingTemperature >> m_UseLoadDataForRemainder;
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, MinLoadBytes);
    m_LoadCount = count;
    m_LoadArray.RemoveAll();
    m_LoadArray.SetSize(count);
    for (INT_PTR i = 0; i < m_LoadArray.GetSize(); ++i)
        m_LoadArray[i].Serialize(ar, file);
    m_Visited = true;
}

// ---- System

CSystemHydronic::CSystemHydronic(bool useLoopDataForRemainder) : m_UseLoopDataForRemainder(useLoopDataForRemainder) {}

void CSystemHydronic::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring())
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::SystemHydronic);
    else
        CheckSystemHydronicVersion(ar, file, m_ClassTag, ArchiveVersion::SystemHydronic, "CSystemHydronic");

    auto both = [&ar](auto& value) {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    };
    both(m_PipingDistribution);
    both(m_SystemUsage);
    both(m_HorizontalLoops);
    both(m_VerticalFlowUp);
    both(m_VerticalBuildLeft);
    both(m_HorizontalFlowLeft);
    both(m_HorizontalBuildUp);
    both(m_UseLoopDataForRemainder);
    both(m_MechanicalRoomLocation);
    both(m_HeatingSource);
    both(m_CoolingSource);
    both(m_HeatingPumpConfiguration);
    both(m_HeatingHydraulicSeparator);
    both(m_CoolingPumpConfiguration);
    both(m_CoolingHydraulicSeparator);
    both(m_CondenserPumpConfiguration);
    both(m_InletMultiplePurposeValve);
    both(m_InletBalancingValve);
    both(m_InletControlValve);
    m_Boiler.Serialize(ar, file);
    both(m_InjectionLoop);
    both(m_BuildingLoopsReturnTemperature);
    both(m_BuildingLoopsSupplyTemperature);
    m_HeatSourceSink.Serialize(ar, file);
    m_HeatPumpAF.Serialize(ar, file);
    m_ChillerAC.Serialize(ar, file);
    m_ChillerWC.Serialize(ar, file);
    both(m_ManifoldedCoolingTowers);
    m_ChillerCoolingTower.Serialize(ar, file);
    both(m_ChillerTowerGlycolFeed);
    m_ChillerTowerGlycolFeedSystem.Serialize(ar, file);
    m_ChillerTowerExpansionTank.Serialize(ar, file);
    m_ChillerTowerAirSeparator.Serialize(ar, file);
    m_CoolingTower.Serialize(ar, file);
    m_HeatingManifoldedPumps.Serialize(ar, file);
    m_CoolingManifoldedPumps.Serialize(ar, file);
    m_CondenserManifoldedPumps.Serialize(ar, file);
    m_HeatingPrimaryPumps.Serialize(ar, file);
    m_CoolingPrimaryPumps.Serialize(ar, file);
    m_CondenserPrimaryPumps.Serialize(ar, file);
    both(m_GlycolFeed);
    m_GlycolFeedSystem.Serialize(ar, file);
    m_ExpansionTank.Serialize(ar, file);
    m_AirSeparator.Serialize(ar, file);

    if (ar.IsStoring()) {
        m_LoopCount = static_cast<DWORD>(m_LoopArray.GetSize());
        ar << m_LoopCount;
    } else {
        DWORD count = 0;
        ar >> count;
        ar.CheckCount(count, MinLoopBytes);
        m_LoopCount = count;
        m_LoopArray.RemoveAll();
        m_LoopArray.SetSize(count);
    }
    for (INT_PTR i = 0; i < m_LoopArray.GetSize(); ++i)
        m_LoopArray[i].Serialize(ar, file);
}
