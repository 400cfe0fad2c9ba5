// The request kinds the resolver answers without walking the network: the electrical supplies
// of motors and equipment, the properties of air, of the project's fluids, of water and of
// saturated steam. None of them marks a request handled, so a direct kind sent through
// CUpdateInfo::Send reports "not handled" although its result was computed.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CUpdateInfo.h"
#include "model/CVoltPhase.h"
#include "model/SteamProperties.h"
#include "model/project/RequestNames.h"
#include "model/project/ResolverAnswers.h"

namespace ResolverDirect {

constexpr BYTE Determined = AnswerStatus::Answered;
// US gallons per cubic foot: lb/ft³ x 60 min/h / (gal/ft³) gives the heat factor in
// Btu/(h·gpm·°F) of a fluid of cp 1 (about 500 for water).
constexpr double GallonsPerCubicFoot = 7.48051948051948;
constexpr double NoHeatFactor = 500.0; // the default a heat factor keeps when it cannot be formed

int CodeOf(int kind, int season)
{
    return CUpdateInfo::MakeCode(kind, season);
}

// The supply of a motor (kind 0x0006): the first container up the chain that answers for motors
// of its size, else the project's small- or large-motor supply. A motor exactly at the minimum
// size counts as large.
void AnswerMotorSupply(CProject& project, CUpdateInfo& request)
{
    const double size = request.GetArgumentDouble(0); // hp
    const BYTE argument = request.GetArgumentStatus(0);
    const bool large = size >= project.m_MotorLargeMinimumSize;
    const int code = CodeOf(large ? Request::LargeMotorSupply : Request::SmallMotorSupply, 0);
    // The container chain of a project is finite and acyclic; the bound keeps a corrupted chain
    // from holding the calculation.
    INT_PTR steps = project.m_ComponentArray.GetSize() + 1;
    CComponent* container =
        request.m_pComponent ? project.FindContainerComponent(request.m_pComponent, false) : nullptr;
    while (container && steps-- > 0) {
        CVoltPhase supply;
        const BYTE answer = container->AnswerPathRequest(&supply, code, -1);
        if (answer == AnswerStatus::Answer8)
            break;
        if (answer == AnswerStatus::Answer1) {
            container = project.FindContainerComponent(container, false);
            continue;
        }
        request.SetResultVoltPhase(0, supply);
        request.SetResultStatus(0, argument | answer);
        return;
    }
    request.SetResultVoltPhase(0, large ? project.m_VoltPhaseMotorLarge : project.m_VoltPhaseMotorSmall);
    request.SetResultStatus(0, argument | Determined);
}

// cp of air (Btu/(lb·°F)) by dry-bulb steps; 0.24 with status 4 for an unset dry bulb.
void AnswerAirSpecificHeat(CUpdateInfo& request)
{
    const CPsychrometricData* air = static_cast<const CPsychrometricData*>(request.GetArgument(0));
    const double dryBulb = air ? air->GetDryBulb() : -999.0; // °F
    if (IsUnsetTemperature(dryBulb)) {
        request.SetResultDouble(0, 0.24);
        request.SetResultStatus(0, AnswerStatus::NoAnswerYet);
        return;
    }
    double cp = 0.25;
    if (dryBulb < 32.0)
        cp = 0.239;
    else if (dryBulb < 200.0)
        cp = 0.24;
    else if (dryBulb < 300.0)
        cp = 0.241;
    else if (dryBulb < 400.0)
        cp = 0.243;
    else if (dryBulb < 600.0)
        cp = 0.245;
    request.SetResultDouble(0, cp);
    request.SetResultStatus(0, request.GetArgumentStatus(0) | Determined);
}

// Air heat factor: site air density x cp (kind 0x0227 of the same air state) x 60 min/h
// (1.08 at standard air).
void AnswerAirHeatFactor(CProject& project, CUpdateInfo& request)
{
    CUpdateInfo cpRequest(CodeOf(Request::AirSpecificHeat, request.GetSeason()));
    double cp = 0.0;
    BYTE cpStatus = 0;
    cpRequest.AddResult(false, &cp, &cpStatus);
    cpRequest.AddArgument(
        request.GetArgument(0),
        static_cast<BYTE*>(request.m_Arguments.GetSize() > 1 ? request.m_Arguments.GetAt(1) : nullptr));
    project.ResolveRequest(&cpRequest);
    request.SetResultDouble(0, project.m_SiteAirDensity * cp * 60.0);
    request.SetResultStatus(0, cpStatus | Determined);
}

// The property of kind 0x0504-0x0509 (or the water kinds) of a fluid at a temperature (°F).
double FluidProperty(const CProject& project, int kind, const CFluid& fluid, double temperature)
{
    switch (kind) {
    case Request::HeatFactor:
    case Request::WaterHeatFactor: {
        const double cp = fluid.GetSpecificHeat(temperature); // Btu/(lb·°F)
        const double density = fluid.GetDensity(temperature); // lb/ft³
        return cp > 0.0 && density > 0.0 ? cp * density * 60.0 / GallonsPerCubicFoot : NoHeatFactor;
    }
    case Request::SpecificHeat:
        return fluid.GetSpecificHeat(temperature);
    case Request::Density:
    case Request::WaterDensity:
        return fluid.GetDensity(temperature);
    case Request::SpecificVolume:
    case Request::WaterSpecificVolume:
        return fluid.GetSpecificVolume(temperature);
    case Request::SpecificGravity:
    case Request::DomesticSpecificGravity:
        // Against water at 60 °F; nothing to compare with before the site step has run.
        return project.m_WaterDensity60F > 0.0 ? fluid.GetDensity(temperature) / project.m_WaterDensity60F : 0.0;
    case Request::Viscosity:
    case Request::WaterViscosity:
        return fluid.GetViscosity(temperature);
    default:
        return 0.0;
    }
}

// Saturated steam at a gauge pressure (psig) and the site's pressure.
double SteamProperty(const CProject& project, int kind, double value)
{
    const double site = project.m_BarometricPressure; // psia
    switch (kind) {
    case Request::SaturationTemperature:
        return GetSteamSaturationTemperature(value, site);
    case Request::LatentHeat:
        return GetSteamLatentHeat(value, site);
    case Request::LiquidEnthalpy:
        return GetSteamLiquidEnthalpy(value, site);
    case Request::VapourEnthalpy:
        return GetSteamVapourEnthalpy(value, site);
    case Request::LiquidDensity:
        return GetSteamLiquidDensity(value, site);
    case Request::VapourDensity:
        return GetSteamVapourDensity(value, site);
    case Request::LiquidDensityRatio:
    case Request::VapourDensityRatio: {
        // These two look the table up at the value divided by the reference water density.
        if (!(project.m_WaterDensity60F > 0.0))
            return 0.0;
        const double pressure = value / project.m_WaterDensity60F;
        return kind == Request::LiquidDensityRatio ? GetSteamLiquidDensity(pressure, site)
                                                   : GetSteamVapourDensity(pressure, site);
    }
    case Request::LiquidViscosity:
        return GetSteamLiquidViscosity(value, site);
    case Request::VapourViscosity:
        return GetSteamVapourViscosity(value, site);
    default:
        return 0.0;
    }
}

} // namespace ResolverDirect

void AnswerDirectRequest(CProject& project, CUpdateInfo& request)
{
    using namespace ResolverDirect;
    const int kind = request.GetKind();
    switch (kind) {
    case Request::MotorSupply:
        AnswerMotorSupply(project, request);
        return;
    case Request::LargeMotorSupply:
    case Request::SmallMotorSupply:
    case Request::EnergyRecoverySupply:
    case Request::FanCoilMotorSupply:
    case Request::HeatPumpSupply:
    case Request::ElectricCoilTerminalSupply:
    case Request::FanPoweredTerminalSupply:
    case Request::FanPoweredElectricCoilSupply:
    case Request::UnitHeaterSupply: {
        const CVoltPhase* supplies[] = {
            &project.m_VoltPhaseMotorLarge,         &project.m_VoltPhaseMotorSmall,
            &project.m_VoltPhaseEnergyRecoveryAA,   &project.m_VoltPhaseFanCoil,
            &project.m_VoltPhaseHeatPumpFA,         &project.m_VoltPhaseTerminalSingleDuctElectricCoil,
            &project.m_VoltPhaseTerminalFanPowered, &project.m_VoltPhaseTerminalFanPoweredElectricCoil,
            &project.m_VoltPhaseUnitHeater,
        };
        request.SetResultVoltPhase(0, *supplies[kind - Request::LargeMotorSupply]);
        request.SetResultStatus(0, Determined);
        return;
    }
    case Request::AirHeatFactor:
        AnswerAirHeatFactor(project, request);
        return;
    case Request::AirSpecificHeat:
        AnswerAirSpecificHeat(request);
        return;
    case Request::HeatFactor:
    case Request::SpecificHeat:
    case Request::Density:
    case Request::SpecificVolume:
    case Request::SpecificGravity:
    case Request::Viscosity: {
        // Without a fluid there is nothing to evaluate: the properties are 0 and the heat
        // factor keeps its default.
        const CFluid* fluid = static_cast<const CFluid*>(request.GetArgument(0));
        const double value = fluid ? FluidProperty(project, kind, *fluid, request.GetArgumentDouble(1))
                                   : (kind == Request::HeatFactor ? NoHeatFactor : 0.0);
        request.SetResultDouble(0, value);
        request.SetResultStatus(0, request.GetArgumentStatus(0) | request.GetArgumentStatus(1) | Determined);
        return;
    }
    case Request::WaterHeatFactor:
    case Request::WaterDensity:
    case Request::WaterSpecificVolume:
    case Request::DomesticSpecificGravity:
    case Request::WaterViscosity: {
        const CFluid water(FluidWater, 0.0);
        request.SetResultDouble(0, FluidProperty(project, kind, water, request.GetArgumentDouble(0)));
        request.SetResultStatus(0, request.GetArgumentStatus(0) | Determined);
        return;
    }
    case Request::SaturationTemperature:
    case Request::LatentHeat:
    case Request::LiquidEnthalpy:
    case Request::VapourEnthalpy:
    case Request::LiquidDensity:
    case Request::VapourDensity:
    case Request::LiquidDensityRatio:
    case Request::VapourDensityRatio:
    case Request::LiquidViscosity:
    case Request::VapourViscosity:
        request.SetResultDouble(0, SteamProperty(project, kind, request.GetArgumentDouble(0)));
        request.SetResultStatus(0, request.GetArgumentStatus(0) | Determined);
        return;
    default:
        // The path records (0x0228, 0x0229, 0x0809, 0x0810) evaluate themselves; their classes
        // come with the air and steam families. Until then nothing answers them.
        request.FillUnsetResultStatus(AnswerStatus::Answer1);
        return;
    }
}
