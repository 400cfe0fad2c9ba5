#include "model/CSpace.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ConnectionTypes.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CSpace, CComponent)

namespace {

// The report flags a space offers and starts with.
constexpr DWORD SpaceReportFlags = 0x63;

// The occupancy codes of files before version 11, by old code 0-10, as ASHRAE 62.1 occupancy
// types.
constexpr BYTE FormerOccupancyTypes[] = {0, 37, 9, 0, 29, 44, 70, 13, 62, 60, 42};

// A name that files of version 1 kept per season: it becomes the space's name while that is
// still empty.
void ReadSeasonName(CArchive& ar, CString& name)
{
    CString read;
    ar >> read;
    if (name.IsEmpty())
        name = read;
}

} // namespace

CSpace::CSpace(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CSpace::CSpace(CProject* project, BYTE ashrae62Occupancy, BYTE ashrae170SpaceType) : CSpace(project)
{
    if (ashrae62Occupancy != 0xFF) {
        m_VentilationMethod = 6;
        m_PeopleEntered = 0;
        m_ASHRAE62Data.m_OccupancyType = ashrae62Occupancy;
    } else if (ashrae170SpaceType == 0xFF) {
        m_VentilationMethod = 5;
        m_PeopleEntered = 1;
    } else {
        m_SupplyMethod = 3;
        m_VentilationMethod = 7;
        m_PeopleEntered = 1;
        m_ASHRAE170Data.m_SpaceType = ashrae170SpaceType;
    }
}

void CSpace::SetDefaults()
{
    m_ClassTag = ClassTag::Space;
    m_Coordination = SpaceReportFlags;
    m_CoordinationAvailable = SpaceReportFlags;

    struct PortKind {
        BYTE side;
        BYTE role;
    };
    constexpr PortKind Ports[SpacePort::Count] = {
        {0, PortFlowRole::Inlet},  // "Supply Air In"
        {0, PortFlowRole::Outlet}, // "Return Air Out"
        {0, PortFlowRole::Outlet}, // "Exhaust Air Out"
        {1, PortFlowRole::Inlet},  // "Transfer Air In"
        {2, PortFlowRole::Outlet}, // "Transfer Air Out"
    };
    m_ConnectPointArray.SetSize(SpacePort::Count);
    for (int port = 0; port < SpacePort::Count; ++port)
        m_ConnectPointArray[port].SetKind(Ports[port].side, ConnectionType::Air, Ports[port].role);

    using P = CPsychrometricData;
    m_PrimaryAir[0] = P(68.0, P::GivenRelativeHumidity, 0.55);
    m_PrimaryAir[1] = P(54.0, P::GivenRelativeHumidity, 0.90);
    m_SpaceAir[0] = P(72.0, P::GivenRelativeHumidity, 0.50);
    m_SpaceAir[1] = P(72.0, P::GivenRelativeHumidity, 0.50);
    m_SupplyCoolingAir[0] = P(52.0, P::GivenDryBulb, 0.0);
    m_SupplyCoolingAir[1] = P(52.0, P::GivenDryBulb, 0.0);
}

void CSpace::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Space, ArchiveVersion::Space);
        ar << m_SpaceFlags << m_SpaceType << m_Location;
        ar << m_ExhaustMethod << m_RefrigerantMass;
        ar << m_VentilationMethod << m_PeopleEntered;
        m_ASHRAE62Data.Serialize(ar, file);
        m_ASHRAE170Data.Serialize(ar, file);
        ar << m_PressurizationMethod << m_SupplyMethod << m_CoolingLoadMethod;
        ar << m_OtherHeatingLoadName << m_SupplyOtherName << m_ReturnOtherName << m_ExhaustOtherName
           << m_TransferInOtherName << m_TransferOutOtherName;
        ar << m_Length << m_Width << m_Height << m_Area << m_Volume;
        for (int s = 0; s < 2; ++s) {
            m_PrimaryAir[s].Serialize(ar, file);
            m_SpaceAir[s].Serialize(ar, file);
            ar << m_ReturnTemperatureChange[s];
            ar << m_ExhaustUserAirflow[s] << m_ExhaustAirflowPerArea[s] << m_ExhaustAirChangeRate[s]
               << m_EquipmentHeatGain[s];
            ar << m_NumberOfPeople[s] << m_VentilationPerPerson[s] << m_VentilationUserAirflow[s]
               << m_VentilationPerArea[s] << m_VentilationAirChangeRate[s] << m_VentilationPercentOfSupply[s];
            ar << m_PressurizationPercentOfSupply[s] << m_PressurizationUserAirflow[s] << m_PressurizationPerArea[s]
               << m_PressurizationAirChangeRate[s];
            ar << m_SupplyAirflow[s] << m_SupplyPerArea[s] << m_SupplyAirChangeRate[s];
            ar << m_TransferInAirflow[s] << m_TransferOutAirflow[s];
            ar << m_SensibleLoad[s] << m_LatentLoad[s] << m_TotalLoad[s] << m_SensibleHeatRatio[s];
            ar << m_PickUpTime[s] << m_SpaceSensibleLoss[s] << m_OtherHeatingLoad[s] << m_MinimumSupplyDryBulb[s];
            m_SupplyCoolingAir[s].Serialize(ar, file);
            ar << m_SupplySensibleHeatRatio[s];
            ar << m_SupplyDiffuserPressure[s] << m_SupplyDamperPressure[s] << m_SupplyOtherPressure[s];
            ar << m_ReturnGrillePressure[s] << m_ReturnDamperPressure[s] << m_ReturnPlenumPressure[s]
               << m_ReturnOtherPressure[s];
            ar << m_ExhaustGrillePressure[s] << m_ExhaustBackdraftDamperPressure[s] << m_ExhaustDamperPressure[s]
               << m_ExhaustOtherPressure[s];
            ar << m_TransferInDiffuserPressure[s] << m_TransferInOtherPressure[s];
            ar << m_TransferOutGrillePressure[s] << m_TransferOutOtherPressure[s];
        }
        return;
    }

    const WORD v = file->GetObjectVersion(ClassTag::Space);
    if (v > ArchiveVersion::Space)
        ThrowInvalidFileFormat(ar, v, ArchiveVersion::Space, "CSpace");

    ar >> m_SpaceFlags;
    if (v >= 10)
        ar >> m_SpaceType;
    if (v <= 11) {
        BYTE occupancy = 0;
        ar >> occupancy;
        if (v == 11)
            m_ASHRAE62Data.m_OccupancyType = occupancy;
        else if (occupancy < sizeof(FormerOccupancyTypes))
            m_ASHRAE62Data.m_OccupancyType = FormerOccupancyTypes[occupancy];
    }
    ar >> m_Location;
    if (v >= 5)
        ar >> m_ExhaustMethod >> m_RefrigerantMass;
    if (v >= 3) {
        ar >> m_VentilationMethod;
        if (v >= 11)
            ar >> m_PeopleEntered;
        if (v == 11)
            SkipBytes(ar, 1 + 1); // a retired byte, then one flag of the ASHRAE 62.1 inputs kept inline
        if (v >= 12) {
            m_ASHRAE62Data.Serialize(ar, file);
            m_ASHRAE170Data.Serialize(ar, file);
        }
        ar >> m_PressurizationMethod >> m_SupplyMethod;
        if (v >= 7)
            ar >> m_CoolingLoadMethod;
    }
    if (v == 0) {
        int people = 0;
        double perPerson = 0.0;
        ar >> people >> perPerson;
        m_NumberOfPeople[0] = m_NumberOfPeople[1] = people;
        m_VentilationPerPerson[0] = m_VentilationPerPerson[1] = perPerson;
    }
    if (v != 1) {
        ar >> m_OtherHeatingLoadName >> m_SupplyOtherName >> m_ReturnOtherName;
        if (v >= 5)
            ar >> m_ExhaustOtherName;
        if (v >= 9)
            ar >> m_TransferInOtherName >> m_TransferOutOtherName;
    }
    ar >> m_Length >> m_Width >> m_Height >> m_Area >> m_Volume;

    for (int s = 0; s < 2; ++s) {
        if (v >= 7)
            m_PrimaryAir[s].Serialize(ar, file);
        m_SpaceAir[s].Serialize(ar, file);
        if (v < 3)
            m_ReturnTemperatureChange[s] = 0.0;
        else
            ar >> m_ReturnTemperatureChange[s];
        if (v >= 5)
            ar >> m_ExhaustUserAirflow[s] >> m_ExhaustAirflowPerArea[s] >> m_ExhaustAirChangeRate[s] >>
                m_EquipmentHeatGain[s];
        if (v >= 1) {
            if (v < 11) {
                DWORD people = 0;
                ar >> people;
                m_NumberOfPeople[s] = people;
            } else {
                ar >> m_NumberOfPeople[s];
            }
            ar >> m_VentilationPerPerson[s];
            if (v >= 3)
                ar >> m_VentilationUserAirflow[s] >> m_VentilationPerArea[s] >> m_VentilationAirChangeRate[s] >>
                    m_VentilationPercentOfSupply[s];
        }
        if (v == 11)
            SkipBytes(ar, 3 * 8 + 1); // ASHRAE 62.1 inputs of the season kept inline
        ar >> m_PressurizationPercentOfSupply[s];
        if (v >= 3)
            ar >> m_PressurizationUserAirflow[s] >> m_PressurizationPerArea[s] >> m_PressurizationAirChangeRate[s];
        ar >> m_SupplyAirflow[s];
        if (v >= 3)
            ar >> m_SupplyPerArea[s];
        if (v >= 8)
            ar >> m_SupplyAirChangeRate[s];
        if (v == 11)
            SkipBytes(ar, 8); // one more ASHRAE 62.1 input of the season
        if (v >= 9)
            ar >> m_TransferInAirflow[s] >> m_TransferOutAirflow[s];
        if (v >= 7)
            ar >> m_SensibleLoad[s] >> m_LatentLoad[s] >> m_TotalLoad[s] >> m_SensibleHeatRatio[s];
        ar >> m_PickUpTime[s] >> m_SpaceSensibleLoss[s];
        if (v == 1)
            ReadSeasonName(ar, m_OtherHeatingLoadName);
        ar >> m_OtherHeatingLoad[s];
        if (v < 4)
            m_MinimumSupplyDryBulb[s] = m_SpaceAir[s].GetDryBulb();
        else
            ar >> m_MinimumSupplyDryBulb[s];
        m_SupplyCoolingAir[s].Serialize(ar, file);
        if (v >= 6)
            ar >> m_SupplySensibleHeatRatio[s];
        ar >> m_SupplyDiffuserPressure[s] >> m_SupplyDamperPressure[s];
        if (v == 1)
            ReadSeasonName(ar, m_SupplyOtherName);
        ar >> m_SupplyOtherPressure[s];
        ar >> m_ReturnGrillePressure[s] >> m_ReturnDamperPressure[s] >> m_ReturnPlenumPressure[s];
        if (v == 1)
            ReadSeasonName(ar, m_ReturnOtherName);
        ar >> m_ReturnOtherPressure[s];
        if (v >= 5)
            ar >> m_ExhaustGrillePressure[s] >> m_ExhaustBackdraftDamperPressure[s] >> m_ExhaustDamperPressure[s] >>
                m_ExhaustOtherPressure[s];
        if (v >= 9)
            ar >> m_TransferInDiffuserPressure[s] >> m_TransferInOtherPressure[s] >> m_TransferOutGrillePressure[s] >>
                m_TransferOutOtherPressure[s];
    }
}
