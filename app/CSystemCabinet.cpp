#include "app/CSystemCabinet.h"

#include "data/TerminalUnitTypes.h"

namespace {

constexpr BYTE CabinetAirHandler = 1;
constexpr BYTE CabinetRooftopUnit = 7;
constexpr BYTE MediumHydronic = 0;
constexpr BYTE MediumNaturalGas = 3;
constexpr BYTE MediumDX = 8;
constexpr BYTE MediumDXHeatPump = 9;

bool IsSpaceMountedTerminalType(int type)
{
    return type >= 5 && type <= 9;
}

} // namespace

CString GetLoadControlTypeName(BYTE code)
{
    switch (code) {
    case 0:
        return CString("2-Way Control Valve");
    case 1:
        return CString("Pump");
    case 2:
        return CString("3-Way Control Valve");
    case 3:
        return CString("3-Way Control Valve with Pump");
    default:
        return CString();
    }
}

// ---- Hydronic plant

bool CSystemCabinet::CHydronicPlant::IsHeatingFluidGlycol() const
{
    if (!m_HeatingLoop)
        return false;
    switch (m_HeatingPlant) {
    case 0:
        return m_Boilers.m_Fluid.IsGlycol();
    case 1:
        return m_HeatPumpsAF.m_Fluid.IsGlycol();
    default:
        return false;
    }
}

bool CSystemCabinet::CHydronicPlant::IsCoolingFluidGlycol() const
{
    if (!m_CoolingLoop)
        return false;
    switch (m_CoolingPlant) {
    case 1:
        return m_HeatPumpsAF.m_Fluid.IsGlycol();
    case 2:
        return m_ChillersAC.m_Fluid.IsGlycol();
    case 3:
        return m_ChillersWC.m_Fluid.IsGlycol();
    case 4:
        return m_CoolingTowers.m_Fluid.IsGlycol();
    default:
        return false;
    }
}

bool CSystemCabinet::CHydronicPlant::IsCondenserFluidGlycol() const
{
    return m_CoolingLoop && m_CoolingPlant == 3 && m_ChillerCoolingTowers.m_Fluid.IsGlycol();
}

bool CSystemCabinet::CHydronicPlant::IsHeatPumpFluidGlycol() const
{
    return m_HeatPumpLoop && m_HeatPumpLoopPlant == 5 && m_HeatSourcesSinks.m_Fluid.IsGlycol();
}

void CSystemCabinet::CHydronicPlant::PrepareEnteringFlags()
{
    m_Boilers.m_HeatingEnteringGiven = m_InjectionLoop;
    m_BuildingLoop = false;
    m_HeatPumpsAF.m_HeatingEnteringGiven = false;
    m_HeatPumpsAF.m_CoolingEnteringGiven = false;
    m_ChillersAC.m_CoolingEnteringGiven = false;
    m_ChillersWC.m_CoolingEnteringGiven = false;
    m_CoolingTowers.m_HeatingEnteringGiven = false;
    m_CoolingTowers.m_CoolingEnteringGiven = false;
    m_HeatSourcesSinks.m_HeatingEnteringGiven = false;
    m_HeatSourcesSinks.m_CoolingEnteringGiven = false;
}

// ---- Levels

void CSystemCabinet::CLevel3::SetDefaults()
{
    *this = CLevel3();
}

void CSystemCabinet::CLevel2::SetDefaults()
{
    *this = CLevel2();
}

CSystemCabinet::CLevel3* CSystemCabinet::CLevel2::GetCurrentSpace()
{
    if (m_CurrentLevel3 < 0 || m_CurrentLevel3 >= m_Level3Array.GetSize())
        return nullptr;
    return &m_Level3Array[m_CurrentLevel3];
}

void CSystemCabinet::CLevel1::SetDefaults()
{
    *this = CLevel1();
}

CSystemCabinet::CLevel2* CSystemCabinet::CLevel1::GetCurrentZone()
{
    if (m_CurrentLevel2 < 0 || m_CurrentLevel2 >= m_Level2Array.GetSize())
        return nullptr;
    return &m_Level2Array[m_CurrentLevel2];
}

void CSystemCabinet::CLevel1::SetCabinetType(BYTE type)
{
    if (type == m_CabinetType)
        return;
    m_CabinetType = type;
    ApplyCabinetTypeDefaults();
}

void CSystemCabinet::CLevel1::ApplyCabinetTypeDefaults()
{
    if (m_CabinetType != CabinetAirHandler && m_CabinetType != CabinetRooftopUnit)
        return;
    const bool rooftop = m_CabinetType == CabinetRooftopUnit;
    m_IncludeTerminal = rooftop ? 0 : 1;
    m_SupplyFanType = rooftop ? 48 : 45;
    m_IncludeReliefFans = rooftop ? 1 : 0;
    m_IncludeReturnReliefFans = rooftop ? 0 : 1;
    m_ReturnFanType = rooftop ? 48 : 45;
    m_IncludeHeatingCoil = 1;
    m_HeatingCoilMedium = rooftop ? MediumNaturalGas : MediumHydronic;
    m_IncludeCoolingCoil = 1;
    m_CoolingCoilMedium = rooftop ? MediumDX : MediumHydronic;
    m_IncludeEvaporativeCooler = 0;
    m_LockIncludeTerminal = 0;
    m_LockSupplyFans = 0;
    m_LockReturnFans = 0;
    m_LockHeatingCoil = 0;
    m_LockCoolingCoil = 0;
}

bool CSystemCabinet::CLevel1::IsUsageSet() const
{
    return m_Usage != -1;
}

bool CSystemCabinet::CLevel1::HasHeating() const
{
    return m_Usage == 0 || m_Usage == 2;
}

bool CSystemCabinet::CLevel1::HasCooling() const
{
    return m_Usage == 1 || m_Usage == 2;
}

bool CSystemCabinet::CLevel1::HasSeason(int season) const
{
    if (season == 0)
        return HasHeating();
    if (season == 1)
        return HasCooling();
    return false;
}

bool CSystemCabinet::CLevel1::IsRooftopUnit() const
{
    return m_CabinetType == CabinetRooftopUnit;
}

bool CSystemCabinet::CLevel1::IsTerminalChosen() const
{
    return !(m_IncludeTerminal && m_TerminalType == -1);
}

bool CSystemCabinet::CLevel1::IsDuctMountedTerminal() const
{
    return !IsSpaceMountedTerminalType(m_TerminalType);
}

bool CSystemCabinet::CLevel1::IsTerminalUnit() const
{
    return m_TerminalType >= 0 && m_TerminalType <= 2;
}

bool CSystemCabinet::CLevel1::IsTerminalUnitOrNone() const
{
    return !m_IncludeTerminal || IsTerminalUnit();
}

bool CSystemCabinet::CLevel1::IsDualDuct() const
{
    return m_IncludeTerminal && m_TerminalType == 1;
}

bool CSystemCabinet::CLevel1::IsDuctHeatPump() const
{
    return m_IncludeTerminal && m_TerminalType == 4;
}

bool CSystemCabinet::CLevel1::IsFanTerminal() const
{
    if (m_TerminalType == 2)
        return IsSeriesFanPoweredType(m_FanPoweredType);
    return m_TerminalType == 3 || m_TerminalType == 4;
}

bool CSystemCabinet::CLevel1::IsHeatPumpCoilOnly() const
{
    return HasHeating() && HasCooling() && !IsDualDuct() && !m_IncludeEvaporativeCooler &&
           m_HeatingCoilMedium == MediumDXHeatPump;
}

bool CSystemCabinet::CLevel1::SupplyFanHandlesOutsideAir() const
{
    if (m_OutsideAir100)
        return true;
    if (!m_IncludeTerminal)
        return false;
    if (IsSpaceMountedTerminalType(m_TerminalType))
        return true;
    return IsFanTerminal();
}

int CSystemCabinet::CLevel1::TerminalHeatingMedium() const
{
    switch (m_TerminalType) {
    case 0:
        return m_SingleDuctMedium;
    case 2:
        return m_FanPoweredMedium;
    case 3:
    case 8:
        return m_FanCoilHeatingMedium;
    case 5:
        return m_UnitHeaterMedium;
    case 6:
        return m_PanelRadiatorMedium;
    case 7:
        return m_FinnedRadiatorMedium;
    default:
        return -1;
    }
}

int CSystemCabinet::CLevel1::TerminalCoolingMedium() const
{
    // The terminal section's medium byte; only the fan coil keeps a separate cooling medium.
    switch (m_TerminalType) {
    case 3:
    case 8:
        return m_FanCoilCoolingMedium;
    default:
        return TerminalHeatingMedium();
    }
}

bool CSystemCabinet::CLevel1::NeedsHeatingWaterForTerminal() const
{
    return m_IncludeTerminal && TerminalHeatingMedium() == MediumHydronic;
}

bool CSystemCabinet::CLevel1::NeedsHeatingWater() const
{
    return HasHeating() && (m_HeatingCoilMedium == MediumHydronic || NeedsHeatingWaterForTerminal());
}

bool CSystemCabinet::CLevel1::NeedsChilledWater() const
{
    if (!HasCooling())
        return false;
    if (!m_IncludeEvaporativeCooler && m_CoolingCoilMedium == MediumHydronic)
        return true;
    return m_IncludeTerminal && TerminalCoolingMedium() == MediumHydronic;
}

bool CSystemCabinet::CLevel1::NeedsHeatPumpLoopHeating() const
{
    return HasHeating() && m_IncludeTerminal && (m_TerminalType == 4 || m_TerminalType == 9);
}

bool CSystemCabinet::CLevel1::NeedsHeatPumpLoopCooling() const
{
    return HasCooling() && m_IncludeTerminal && (m_TerminalType == 4 || m_TerminalType == 9);
}

// ---- The description

CSystemCabinet::CSystemCabinet(BYTE defaultCabinetType, BYTE defaultUseForRemainder, int namingScheme)
    : m_DefaultCabinetType(defaultCabinetType), m_DefaultUseForRemainder(defaultUseForRemainder),
      m_NamingScheme(namingScheme)
{
}

void CSystemCabinet::SetProject(CProject* project)
{
    m_pProject = project;
    for (INT_PTR i = 0; i < m_Level1Array.GetSize(); ++i) {
        CLevel1& system = m_Level1Array[i];
        for (INT_PTR j = 0; j < system.m_Level2Array.GetSize(); ++j) {
            CLevel2& zone = system.m_Level2Array[j];
            for (INT_PTR k = 0; k < zone.m_Level3Array.GetSize(); ++k)
                zone.m_Level3Array[k].m_Space.SetProject(project);
        }
    }
}

CSystemCabinet::CLevel1* CSystemCabinet::GetCurrentSystem()
{
    if (m_CurrentLevel1 < 0 || m_CurrentLevel1 >= m_Level1Array.GetSize())
        return nullptr;
    return &m_Level1Array[m_CurrentLevel1];
}

CSystemCabinet::CLevel2* CSystemCabinet::GetCurrentZone()
{
    CLevel1* system = GetCurrentSystem();
    return system ? system->GetCurrentZone() : nullptr;
}

CSystemCabinet::CLevel3* CSystemCabinet::GetCurrentSpace()
{
    CLevel2* zone = GetCurrentZone();
    return zone ? zone->GetCurrentSpace() : nullptr;
}

void CSystemCabinet::UpdateHydronicNeeds()
{
    CHydronicPlant& plant = m_PlantOptions;
    plant.m_HeatingLoop = false;
    plant.m_CoolingLoop = false;
    plant.m_HeatPumpLoop = false;
    plant.m_HeatPumpLoopServesHeating = false;
    plant.m_HeatPumpLoopServesCooling = false;
    for (INT_PTR i = 0; i < m_Level1Array.GetSize(); ++i) {
        const CLevel1& system = m_Level1Array[i];
        if (system.NeedsHeatingWater())
            plant.m_HeatingLoop = true;
        if (system.NeedsChilledWater())
            plant.m_CoolingLoop = true;
        if (system.NeedsHeatPumpLoopHeating()) {
            plant.m_HeatPumpLoop = true;
            plant.m_HeatPumpLoopServesHeating = true;
        }
        if (system.NeedsHeatPumpLoopCooling()) {
            plant.m_HeatPumpLoop = true;
            plant.m_HeatPumpLoopServesCooling = true;
        }
        // The following systems are copies of this one.
        if (system.m_UseForRemainder)
            break;
    }
}

bool CSystemCabinet::NeedsHydronicPlant()
{
    UpdateHydronicNeeds();
    return m_PlantOptions.m_HeatingLoop || m_PlantOptions.m_CoolingLoop || m_PlantOptions.m_HeatPumpLoop;
}

bool CSystemCabinet::HasHydronicTerminal() const
{
    for (INT_PTR i = 0; i < m_Level1Array.GetSize(); ++i) {
        if (m_Level1Array[i].NeedsHeatingWaterForTerminal())
            return true;
    }
    return false;
}
