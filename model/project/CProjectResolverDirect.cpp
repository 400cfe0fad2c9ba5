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
    const int code = CodeOf(large ? 0x0007 : 0x0008, 0);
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
    CUpdateInfo cpRequest(CodeOf(0x0227, request.GetSeason()));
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
    case 0x0504:
    case 0x0A05: {
        const double cp = fluid.GetSpecificHeat(temperature); // Btu/(lb·°F)
        const double density = fluid.GetDensity(temperature); // lb/ft³
        return cp > 0.0 && density > 0.0 ? cp * density * 60.0 / GallonsPerCubicFoot : NoHeatFactor;
    }
    case 0x0505:
        return fluid.GetSpecificHeat(temperature);
    case 0x0506:
    case 0x0A07:
        return fluid.GetDensity(temperature);
    case 0x0507:
    case 0x0A08:
        return fluid.GetSpecificVolume(temperature);
    case 0x0508:
    case 0x0A09:
        // Against water at 60 °F; nothing to compare with before the site step has run.
        return project.m_WaterDensity60F > 0.0 ? fluid.GetDensity(temperature) / project.m_WaterDensity60F : 0.0;
    case 0x0509:
    case 0x0A0A:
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
    case 0x070F:
        return GetSteamSaturationTemperature(value, site);
    case 0x0710:
        return GetSteamLatentHeat(value, site);
    case 0x0711:
        return GetSteamLiquidEnthalpy(value, site);
    case 0x0712:
        return GetSteamVapourEnthalpy(value, site);
    case 0x0713:
        return GetSteamLiquidDensity(value, site);
    case 0x0714:
        return GetSteamVapourDensity(value, site);
    case 0x0715:
    case 0x0716: {
        // These two look the table up at the value divided by the reference water density.
        if (!(project.m_WaterDensity60F > 0.0))
            return 0.0;
        const double pressure = value / project.m_WaterDensity60F;
        return kind == 0x0715 ? GetSteamLiquidDensity(pressure, site) : GetSteamVapourDensity(pressure, site);
    }
    case 0x0717:
        return GetSteamLiquidViscosity(value, site);
    case 0x0718:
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
    case 0x0006:
        AnswerMotorSupply(project, request);
        return;
    case 0x0007:
    case 0x0008:
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x000E:
    case 0x000F: {
        const CVoltPhase* supplies[] = {
            &project.m_VoltPhaseMotorLarge,         &project.m_VoltPhaseMotorSmall,
            &project.m_VoltPhaseEnergyRecoveryAA,   &project.m_VoltPhaseFanCoil,
            &project.m_VoltPhaseHeatPumpFA,         &project.m_VoltPhaseTerminalSingleDuctElectricCoil,
            &project.m_VoltPhaseTerminalFanPowered, &project.m_VoltPhaseTerminalFanPoweredElectricCoil,
            &project.m_VoltPhaseUnitHeater,
        };
        request.SetResultVoltPhase(0, *supplies[kind - 0x0007]);
        request.SetResultStatus(0, Determined);
        return;
    }
    case 0x0226:
        AnswerAirHeatFactor(project, request);
        return;
    case 0x0227:
        AnswerAirSpecificHeat(request);
        return;
    case 0x0504:
    case 0x0505:
    case 0x0506:
    case 0x0507:
    case 0x0508:
    case 0x0509: {
        // Without a fluid there is nothing to evaluate: the properties are 0 and the heat
        // factor keeps its default.
        const CFluid* fluid = static_cast<const CFluid*>(request.GetArgument(0));
        const double value = fluid ? FluidProperty(project, kind, *fluid, request.GetArgumentDouble(1))
                                   : (kind == 0x0504 ? NoHeatFactor : 0.0);
        request.SetResultDouble(0, value);
        request.SetResultStatus(0, request.GetArgumentStatus(0) | request.GetArgumentStatus(1) | Determined);
        return;
    }
    case 0x0A05:
    case 0x0A07:
    case 0x0A08:
    case 0x0A09:
    case 0x0A0A: {
        const CFluid water(FluidWater, 0.0);
        request.SetResultDouble(0, FluidProperty(project, kind, water, request.GetArgumentDouble(0)));
        request.SetResultStatus(0, request.GetArgumentStatus(0) | Determined);
        return;
    }
    case 0x070F:
    case 0x0710:
    case 0x0711:
    case 0x0712:
    case 0x0713:
    case 0x0714:
    case 0x0715:
    case 0x0716:
    case 0x0717:
    case 0x0718:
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
