// The pump's record in the project file, with every older form it has had.
#include "components/pumps/CPump.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

namespace {

// Type codes of files before version 2, mapped to today's codes.
BYTE MapOldPumpType(BYTE old)
{
    switch (old) {
    case 0:
        return 0;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 7:
        return 5;
    case 9:
    case 10:
    case 11:
        return 7;
    case 2:
    case 6:
    case 8:
        return 6;
    default: // 1 and 12-255
        return 1;
    }
}

} // namespace

void CPump::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    PumpSelectionData& in = m_SelectionInputs;
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Pump, ArchiveVersion::Pump);
        ar << m_PumpOptions << m_Medium << m_Recirculation << m_PumpType << m_Construction << m_LocationText;
        m_Fluid.Serialize(ar, file);
        ar << m_FluidVolume << m_OtherHeadLossName << m_OtherPressureDropName << m_MotorSize << m_BrakeHorsepower
           << m_MotorSpeed;
        m_MotorSupply.Serialize(ar, file);
        ar << m_EmergencyPower << m_PowerBy << m_StarterBy << m_DisconnectBy << m_DriveBy;
        m_Drive.Serialize(ar, file);
        ar << m_Height << m_Width << m_Length << m_Weight << m_Efficiency << m_NPSHR << m_SuctionSize << m_DischargeSize
           << m_SuctionDiffuserModel << m_DischargeDiffuserModel << m_SpeedControl << m_Flanges << m_FlangeModel
           << m_SelectionConnectionType << m_PreferredMotorSpeed << m_SelectionConstruction << m_MotorSizing
           << m_SelectedMotorSizing;
        ar << in.m_DesignPointCount << in.m_PumpType << in.m_FluidType << in.m_Concentration << in.m_SystemPressure
           << in.m_Reserved2 << in.m_Strelline << in.m_FiftyHertz << in.m_Construction << in.m_SuctionDiffuser
           << in.m_DischargeDiffuser << in.m_SuctionGrooved << in.m_DischargeGrooved << in.m_SuctionPipeSize
           << in.m_DischargePipeSize << in.m_IgnoreSeasonDifference << in.m_IntegralFlowCheck << in.m_ThreeSpeed
           << in.m_SeriesPreference << in.m_SpeedControl << in.m_Flanges << in.m_ConnectionType;
        for (int s = 0; s < 2; ++s)
            SerializeSeason(ar, s, ArchiveVersion::Pump);
        return;
    }

    const WORD v = file->GetObjectVersion(ClassTag::Pump);
    if (v > ArchiveVersion::Pump)
        ThrowInvalidFileFormat(ar, v, ArchiveVersion::Pump, "CPump");
    if (v == 0 && HasModel())
        m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
    in = PumpSelectionData{};

    if (v < 12) {
        BYTE low = 0;
        BYTE high = 0;
        ar >> low;
        if (v >= 10)
            ar >> high;
        m_PumpOptions = static_cast<WORD>(low | high << 8);
        if (v == 0)
            m_PumpOptions |= PumpOption::PreferredMotorSpeed;
    } else {
        ar >> m_PumpOptions;
    }
    if (v < 16)
        m_PumpOptions |= PumpOption::IntegralFlowCheck;
    m_Medium = 0;
    m_Recirculation = false;
    if (v >= 19)
        ar >> m_Medium >> m_Recirculation;
    ar >> m_PumpType;
    if (v < 2)
        m_PumpType = MapOldPumpType(m_PumpType);
    ar >> m_Construction >> m_LocationText;
    m_Fluid.Serialize(ar, file);
    ar >> m_FluidVolume;
    m_OtherHeadLossName.Empty();
    m_OtherPressureDropName.Empty();
    if (v != 12)
        ar >> m_OtherHeadLossName;
    if (v >= 19)
        ar >> m_OtherPressureDropName;
    ar >> m_MotorSize;
    if (m_pProject)
        m_pProject->AdjustMotorSize(m_MotorSize);
    ar >> m_BrakeHorsepower >> m_MotorSpeed;
    m_MotorSupply.Serialize(ar, file);
    if (v >= 14)
        ar >> m_EmergencyPower >> m_PowerBy >> m_StarterBy >> m_DisconnectBy >> m_DriveBy;
    if (v >= 18)
        m_Drive.Serialize(ar, file);
    m_Drive.SetProject(m_pProject);
    m_Drive.m_Host = this;
    m_Drive.m_HostMotor = 0;

    ar >> m_Height >> m_Width >> m_Length >> m_Weight >> m_Efficiency;
    if (v >= 1) {
        ar >> m_NPSHR >> m_SuctionSize >> m_DischargeSize;
        if (m_pProject) {
            m_pProject->AdjustNominalSize(m_SuctionSize);
            m_pProject->AdjustNominalSize(m_DischargeSize);
        }
        if (v >= 7)
            ar >> m_SuctionDiffuserModel;
        if (v >= 8)
            ar >> m_DischargeDiffuserModel;
        if (v >= 16)
            ar >> m_SpeedControl >> m_Flanges >> m_FlangeModel;
        if (v >= 17)
            ar >> m_SelectionConnectionType;
        ar >> m_PreferredMotorSpeed;
        if (v >= 3) {
            ar >> m_SelectionConstruction >> m_MotorSizing;
            if (v < 5 && m_MotorSizing != 0)
                m_MotorSizing = 1;
            ar >> m_SelectedMotorSizing >> in.m_DesignPointCount;
        }
        if (v >= 9) {
            ar >> in.m_PumpType >> in.m_FluidType >> in.m_Concentration >> in.m_SystemPressure >> in.m_Reserved2 >>
                in.m_Strelline >> in.m_FiftyHertz >> in.m_Construction >> in.m_SuctionDiffuser >>
                in.m_DischargeDiffuser >> in.m_SuctionGrooved >> in.m_DischargeGrooved >> in.m_SuctionPipeSize >>
                in.m_DischargePipeSize;
            if (v >= 15)
                ar >> in.m_IgnoreSeasonDifference;
            if (v >= 16)
                ar >> in.m_IntegralFlowCheck >> in.m_ThreeSpeed >> in.m_SeriesPreference >> in.m_SpeedControl >>
                    in.m_Flanges;
            if (v >= 17)
                ar >> in.m_ConnectionType;
        }
    }
    for (int s = 0; s < 2; ++s)
        SerializeSeason(ar, s, v);
    SyncPortMedium();
}

void CPump::SerializeSeason(CArchive& ar, int s, WORD v)
{
    PumpSelectionData& in = m_SelectionInputs;
    if (ar.IsStoring()) {
        ar << m_EnteredFlow[s] << m_FlowPortion[s] << m_BalancingValveHeadLoss[s] << m_ControlValveHeadLoss[s]
           << m_VenturiHeadLoss[s] << m_MiscValvesHeadLoss[s] << m_SuctionDiffuserHeadLoss[s] << m_OtherHeadLoss[s]
           << m_BalancingValvePressureDrop[s] << m_ControlValvePressureDrop[s] << m_VenturiPressureDrop[s]
           << m_MiscValvesPressureDrop[s] << m_SuctionDiffuserPressureDrop[s] << m_OtherPressureDrop[s]
           << m_ColdStartTemperature[s] << in.m_SpecificGravity[s] << in.m_MaxTemperature[s] << in.m_Flow[s]
           << in.m_FlowPortion[s] << in.m_Head[s];
        return;
    }
    m_EnteredFlow[s] = 0.0;
    if (v >= 19)
        ar >> m_EnteredFlow[s];
    ar >> m_FlowPortion[s] >> m_BalancingValveHeadLoss[s] >> m_ControlValveHeadLoss[s] >> m_VenturiHeadLoss[s] >>
        m_MiscValvesHeadLoss[s];
    m_SuctionDiffuserHeadLoss[s] = 0.0;
    if (v >= 10)
        ar >> m_SuctionDiffuserHeadLoss[s];
    if (v == 12) {
        // That version kept the item's name per season; the pump has one name.
        CString name;
        ar >> name;
        if (m_OtherHeadLossName.IsEmpty())
            m_OtherHeadLossName = name;
    }
    ar >> m_OtherHeadLoss[s];
    if (v >= 19) {
        ar >> m_BalancingValvePressureDrop[s] >> m_ControlValvePressureDrop[s] >> m_VenturiPressureDrop[s] >>
            m_MiscValvesPressureDrop[s] >> m_SuctionDiffuserPressureDrop[s] >> m_OtherPressureDrop[s];
    }
    if (v >= 11)
        ar >> m_ColdStartTemperature[s];
    if (v >= 9) {
        ar >> in.m_SpecificGravity[s] >> in.m_MaxTemperature[s] >> in.m_Flow[s] >> in.m_FlowPortion[s] >> in.m_Head[s];
    } else if (v >= 1) {
        // The whole selection input lay in each season then; the season-free fields of the
        // cooling season's copy are the last ones written and stand.
        double reserved = 0.0;
        ar >> in.m_PumpType >> in.m_Flow[s] >> in.m_Head[s] >> in.m_FluidType >> in.m_Concentration >>
            in.m_SpecificGravity[s] >> in.m_MaxTemperature[s] >> reserved;
        in.m_Reserved2 = reserved;
        if (v >= 3)
            ar >> in.m_Construction;
        if (v >= 4)
            ar >> in.m_Strelline;
        if (v >= 5)
            ar >> in.m_FlowPortion[s];
        if (v >= 6)
            ar >> in.m_FiftyHertz;
        if (v >= 7)
            ar >> in.m_SuctionDiffuser;
        if (v >= 8) {
            ar >> in.m_DischargeDiffuser >> in.m_SuctionGrooved >> in.m_DischargeGrooved >> in.m_SuctionPipeSize >>
                in.m_DischargePipeSize;
        }
    }
}
