// The value-request resolver: the table of the kinds it answers, the entry that every request
// passes, and the start of a network walk. The direct answers are in
// CProjectResolverDirect.cpp, the network walks in CProjectResolverWalks.cpp.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CUpdateInfo.h"
#include "model/project/RequestKinds.h"
#include "model/project/RequestNames.h"
#include "model/project/ResolverAnswers.h"

#include <algorithm>
#include <iterator>

namespace ResolverKinds {

using A = RequestAnswer;
constexpr BYTE NoTest = RequestFlag::NoDispatchTest;
constexpr BYTE Along = RequestFlag::FlowDirectionOnly;

// Every kind the resolver answers, ascending. Kind groups (high byte): 0x00 electrical supply,
// 0x02 air side, 0x03-0x04 hydronic loads and system data, 0x05 fluid properties and hydronic
// temperatures, 0x06 hydronic flow and pressure, 0x07 steam, 0x08 steam and condensate flows,
// 0x09-0x0B domestic water, 0x0C-0x0D drain, waste and vent. Where objects are asked another
// kind than the request's, askedKind names it (and secondKind the kind asked next of the same
// object).
constexpr RequestKind Kinds[] = {
    {Request::AirPassageSize, A::FirstAnswerWithHosts, 0, 0, 0},
    {Request::CasingRecord, A::FirstAnswerWithHosts, 0, 0, 0},
    // motor supply: container chain, then the project's by motor size
    {Request::MotorSupply, A::Direct, 0, 0, 0},
    // "Motor, Large, Voltage/Phase"
    {Request::LargeMotorSupply, A::Direct, 0, 0, 0},
    // "Motor, Small, Voltage/Phase"
    {Request::SmallMotorSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Energy Recovery, Air-to-Air"
    {Request::EnergyRecoverySupply, A::Direct, 0, 0, 0},
    // "Motor, Fan Coil, Voltage/Phase"
    {Request::FanCoilMotorSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Heat Pump, Fluid-to-Air"
    {Request::HeatPumpSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Terminal Unit, Single Duct, Electric Coil"
    {Request::ElectricCoilTerminalSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Terminal Unit, Fan Powered"
    {Request::FanPoweredTerminalSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Terminal Unit, Fan Powered, Electric Coil"
    {Request::FanPoweredElectricCoilSupply, A::Direct, 0, 0, 0},
    // "Voltage/Phase, Unit Heater"
    {Request::UnitHeaterSupply, A::Direct, 0, 0, 0},
    // objects of the class in argument 0
    {Request::AirClassSearch, A::OwnRule, 0, Request::AirClassValue, Request::AirClassSecondValue},
    {Request::EconomizerRate, A::FirstAnswerWithHosts, 0, 0, 0},
    {Request::SpaceSensibleLoad, A::StoppingSum, 0, 0, 0},
    {Request::SpaceLatentLoad, A::StoppingSum, 0, 0, 0},
    // air-system type tests
    {Request::AirSystemTypeA, A::OwnRule, 0, 0, 0},
    {Request::AirSystemTypeC, A::OwnRule, 0, 0, 0},
    {Request::AirSystemTypeE, A::OwnRule, 0, 0, 0},
    // any true answer before a space or a fan
    {Request::AirTestBeforeSpace, A::OwnRule, 0, 0, 0},
    // beyond the fans met at their port 1
    {Request::AirTestBeyondFans, A::OwnRule, 0, 0, 0},
    // an air component of type 6
    {Request::AirComponentType6, A::OwnRule, 0, 0, 0},
    {Request::AirClassValue, A::StoppingSum, 0, 0, 0},
    {Request::SpaceAirflow, A::FirstAnswer, 0, 0, 0},
    {Request::ExhaustAirflow, A::StoppingSum, 0, 0, 0},
    {Request::OutsideAirflow, A::StoppingSum, 0, 0, 0},
    {Request::SupplyAirflow, A::StoppingSum, 0, 0, 0},
    // tags of the objects that answer SupplyAirflow
    {Request::SupplyAirflowTags, A::OwnRule, 0, Request::SupplyAirflow, 0},
    {Request::ReturnAirflow, A::StoppingSum, 0, 0, 0},
    {Request::ReliefAirflow, A::StoppingSum, 0, 0, 0},
    {Request::TransferAirflow, A::StoppingSum, 0, 0, 0},
    {Request::PortAirflow, A::OwnRule, 0, Request::Airflow, Request::EconomizerAirflow},
    {Request::ComponentAirflow, A::OwnRule, 0, Request::Airflow, Request::EconomizerAirflow},
    {Request::Airflow, A::FirstAnswer, 0, 0, 0},
    {Request::EconomizerAirflow, A::FirstAnswer, 0, 0, 0},
    {Request::AirStream, A::FirstAnswer, 0, 0, 0},
    {Request::AirTerminalRole, A::FirstAnswer, 0, 0, 0},
    {Request::HeatingDeviceCount, A::FirstAnswer, NoTest, 0, 0},
    {Request::CoolingDeviceCount, A::FirstAnswer, NoTest, 0, 0},
    // the air state with the highest dry bulb
    {Request::HighestAirState, A::OwnRule, 0, 0, 0},
    // the lowest
    {Request::LowestAirState, A::OwnRule, 0, 0, 0},
    // first air state, spaces end a branch
    {Request::SpaceAirState, A::OwnRule, 0, 0, 0},
    {Request::EnteringAirState, A::OwnRule, 0, 0, 0},
    {Request::RoomAirState, A::OwnRule, 0, 0, 0},
    // the same, written into result 0
    {Request::PortAirState, A::OwnRule, 0, 0, 0},
    {Request::PortAirStateCopy, A::OwnRule, 0, 0, 0},
    // air heat factor
    {Request::AirHeatFactor, A::Direct, 0, 0, 0},
    // cp of air
    {Request::AirSpecificHeat, A::Direct, 0, 0, 0},
    // fan static-pressure record
    {Request::FanStaticPressure, A::Direct, 0, 0, 0},
    // downstream static-pressure record
    {Request::DownstreamStaticPressure, A::Direct, 0, 0, 0},
    // smallest adjacent duct
    {Request::SmallestAdjacentDuct, A::OwnRule, 0, 0, 0},
    // largest adjacent duct
    {Request::LargestAdjacentDuct, A::OwnRule, 0, 0, 0},
    // first answer of the first step
    {Request::DuctShape, A::OwnRule, 0, 0, 0},
    {Request::RecoveryLoad, A::PassingSum, 0, 0, 0},
    // two passing sums
    {Request::CoolingRecoveryLoads, A::OwnRule, 0, Request::CoolingRecoveryTotal, Request::CoolingRecoverySensible},
    {Request::FlashSteamAvailable, A::PassingSum, 0, 0, 0},
    // every hydronic pipe passes the pipe test
    {Request::PipingTest, A::OwnRule, 0, 0, 0},
    // relief valve in the network
    {Request::HydronicReliefValve, A::OwnRule, 0, 0, 0},
    // glycol feed system in the network
    {Request::GlycolFeed, A::OwnRule, 0, 0, 0},
    {Request::SystemPressure, A::NetworkMaximum, 0, 0, 0},
    {Request::MaximumWorkingPressure, A::NetworkMaximum, 0, 0, 0},
    {Request::FlowShare, A::FirstAnswerDirected, 0, 0, 0},
    {Request::FlowFactor, A::FirstAnswerDirected, 0, 0, 0},
    // load-info collection
    {Request::HeatingLoads, A::OwnRule, 0, 0, 0},
    {Request::CoolingLoads, A::OwnRule, 0, 0, 0},
    // supply temperature with the loads it serves
    {Request::ReturnTemperature, A::OwnRule, 0, Request::Temperature, Request::Loads},
    // loads in series
    {Request::Loads, A::OwnRule, 0, 0, 0},
    // fluid of the network, cached
    {Request::Fluid, A::OwnRule, 0, 0, 0},
    // first temperature, limited
    {Request::Temperature, A::OwnRule, NoTest, 0, 0},
    // highest temperature of the network, cached
    {Request::DesignTemperature, A::OwnRule, 0, Request::Temperature, 0},
    // lowest
    {Request::MinimumTemperature, A::OwnRule, 0, Request::Temperature, 0},
    // heat factor of a fluid
    {Request::HeatFactor, A::Direct, 0, 0, 0},
    // specific heat
    {Request::SpecificHeat, A::Direct, 0, 0, 0},
    // density
    {Request::Density, A::Direct, 0, 0, 0},
    // specific volume
    {Request::SpecificVolume, A::Direct, 0, 0, 0},
    // specific gravity
    {Request::SpecificGravity, A::Direct, 0, 0, 0},
    // viscosity
    {Request::Viscosity, A::Direct, 0, 0, 0},
    // largest flow
    {Request::Flow, A::OwnRule, 0, Request::Flow, 0},
    {Request::FactoredFlow, A::FirstAnswerDirected, 0, 0, 0},
    {Request::FactoredFlowOut, A::FirstAnswerDirected, 0, 0, 0},
    // largest flow with its FactoredFlowOut
    {Request::FlowPair, A::OwnRule, 0, Request::Flow, Request::FactoredFlowOut},
    // largest value of the hydronic pipes reached
    {Request::ConnectedSize, A::OwnRule, 0, Request::NominalSize, Request::InsideDiameter},
    {Request::AdjacentPipeSize, A::SmallestAdjacentPipe, 0, Request::NominalSize, Request::InsideDiameter},
    {Request::ConnectionSizeProposal, A::SmallestAdjacentPipe, 0, Request::PreviousSize, 0},
    // smallest positive pipe calculation
    {Request::FrictionAtSize, A::OwnRule, 0, 0, 0},
    // sum over the objects of a class
    {Request::ClassVolume, A::OwnRule, 0, Request::Volume, 0},
    // sum of the connectors up to a class
    {Request::ConnectorSumToClass, A::OwnRule, 0, 0, 0},
    // sums split by major components
    {Request::VolumeByMajor, A::OwnRule, 0, Request::Volume, 0},
    // records split by major components
    {Request::VolumeListingByMajor, A::OwnRule, 0, Request::VolumeListing, 0},
    {Request::NominalSize, A::FirstConnectorAnswer, 0, 0, 0},
    {Request::InsideDiameter, A::FirstConnectorAnswer, 0, 0, 0},
    {Request::Velocity, A::FirstAnswer, 0, 0, 0},
    {Request::ApplianceMinInputLoad, A::PassingSum, 0, 0, 0},
    {Request::ApplianceEfficiency, A::StoppingMaximum, NoTest | Along, 0, 0},
    // texts joined with a slash
    {Request::Callout, A::OwnRule, 0, 0, 0},
    // count of two-way control valves of mode 1
    {Request::ModulatingValveCount, A::OwnRule, 0, 0, 0},
    // relief valve and two-way control valve
    {Request::SteamReliefAndControlValve, A::OwnRule, 0, 0, 0},
    {Request::SteamPortCode, A::FirstAnswer, 0, 0, 0},
    {Request::SteamType, A::FirstAnswer, 0, 0, 0},
    // first answer through steam pipes of one classification
    {Request::BeforeTrapReturnSize, A::OwnRule, 0, 0, 0},
    {Request::BlowdownSize, A::OwnRule, 0, 0, 0},
    {Request::MakeUpWaterTemperature, A::FirstAnswerDirected, 0, 0, 0},
    {Request::SteamSystemPressure, A::NetworkMaximum, 0, 0, 0},
    // stopping maximum, -998 when nothing answers
    {Request::SteamPressureMaximum, A::OwnRule, 0, 0, 0},
    {Request::SteamFlowShare, A::FirstAnswerDirected, 0, 0, 0},
    {Request::SteamFactor, A::FirstAnswerDirected, 0, 0, 0},
    // load-info collection, stopping
    {Request::SteamLoads, A::OwnRule, 0, 0, 0},
    // steam loads in series
    {Request::SteamLoadsInSeries, A::OwnRule, 0, 0, 0},
    {Request::UpstreamSteamPressure, A::FirstAnswerDirected, 0, 0, 0},
    {Request::DownstreamSteamPressure, A::FirstAnswerDirected, NoTest | RequestFlag::UnsetAsDetermined, 0, 0},
    // saturation temperature
    {Request::SaturationTemperature, A::Direct, 0, 0, 0},
    // latent heat
    {Request::LatentHeat, A::Direct, 0, 0, 0},
    // hf
    {Request::LiquidEnthalpy, A::Direct, 0, 0, 0},
    // hg
    {Request::VapourEnthalpy, A::Direct, 0, 0, 0},
    // density of saturated liquid
    {Request::LiquidDensity, A::Direct, 0, 0, 0},
    // density of saturated vapour
    {Request::VapourDensity, A::Direct, 0, 0, 0},
    // the same at argument / reference water density
    {Request::LiquidDensityRatio, A::Direct, 0, 0, 0},
    {Request::VapourDensityRatio, A::Direct, 0, 0, 0},
    // viscosity of saturated liquid
    {Request::LiquidViscosity, A::Direct, 0, 0, 0},
    // viscosity of saturated vapour
    {Request::VapourViscosity, A::Direct, 0, 0, 0},
    {Request::SourceLatentHeat, A::StoppingMaximum, NoTest | Along, 0, 0},
    // largest steam flow
    {Request::SteamFlow, A::OwnRule, 0, Request::SteamFlow, 0},
    {Request::SteamSystemFlow, A::FirstAnswerDirected, 0, 0, 0},
    {Request::SteamMassFlow, A::FirstAnswerDirected, 0, 0, 0},
    {Request::SteamFlowPair, A::OwnRule, 0, Request::SteamFlow, Request::SteamMassFlow},
    // largest value of the steam pipes reached
    {Request::SteamConnectedSize, A::OwnRule, 0, Request::SteamNominalSize, Request::SteamInsideDiameter},
    {Request::SteamAdjacentPipeSize, A::SmallestAdjacentPipe, 0, Request::SteamNominalSize,
     Request::SteamInsideDiameter},
    {Request::SteamConnectionSizeProposal, A::SmallestAdjacentPipe, 0, Request::SteamPreviousSize, 0},
    // smallest positive pipe calculation
    {Request::SteamPipeCalculation, A::OwnRule, 0, 0, 0},
    // steam pipe calculation
    {Request::SteamPipeSizeForVelocity, A::OwnRule, 0, 0, 0},
    // steam back-pressure record
    {Request::SteamBackPressure, A::Direct, 0, 0, 0},
    {Request::VolumeToHold, A::PassingSum, NoTest | RequestFlag::EachObjectOnce | RequestFlag::KeepUnset, 0, 0},
    {Request::SteamNominalSize, A::FirstConnectorAnswer, 0, 0, 0},
    // steam drip-trap flow record
    {Request::DripTrapFlow, A::Direct, 0, 0, 0},
    {Request::MinimumBoilerLoad, A::PassingSum, 0, 0, 0},
    {Request::MinimumBoilerFlow, A::PassingSum, 0, 0, 0},
    {Request::SteamVelocity, A::FirstAnswer, 0, 0, 0},
    // passing maximum of the SteamFlow answers
    {Request::SteamFlowMaximum, A::OwnRule, 0, Request::SteamFlow, 0},
    {Request::DomesticPortData, A::FirstAnswer, 0, 0, 0},
    {Request::DomesticPortByte, A::FirstAnswer, 0, 0, 0},
    {Request::DomesticService, A::FirstAnswer, 0, 0, 0},
    // every domestic pipe passes the pipe test
    {Request::DomesticPipingTest, A::OwnRule, 0, 0, 0},
    // relief valve in the network
    {Request::DomesticReliefValve, A::OwnRule, 0, 0, 0},
    // adjacent domestic pipe of classification 3
    {Request::AdjacentRecirculationPipe, A::OwnRule, 0, 0, 0},
    {Request::DomesticSystemPressure, A::NetworkMaximum, 0, 0, 0},
    {Request::DomesticMaximumWorkingPressure, A::NetworkMaximum, 0, 0, 0},
    {Request::DomesticFlowShare, A::FirstAnswerDirected, 0, 0, 0},
    {Request::DomesticFlowFactor, A::FirstAnswerDirected, 0, 0, 0},
    // domestic fixture-unit collection
    {Request::DomesticFixtureUnits, A::OwnRule, 0, 0, 0},
    // load-info collection
    {Request::DomesticLoads, A::OwnRule, 0, 0, 0},
    // first temperature, limited
    {Request::DomesticTemperature, A::OwnRule, NoTest, 0, 0},
    // highest domestic temperature, cached
    {Request::DomesticMaxTemperature, A::OwnRule, 0, Request::DomesticTemperature, 0},
    // lowest
    {Request::DomesticMinTemperature, A::OwnRule, 0, Request::DomesticTemperature, 0},
    {Request::DomesticPressure, A::FirstAnswerDirected, 0, 0, 0},
    // stopping maximum, -998 when nothing answers
    {Request::DomesticRequiredPressure, A::OwnRule, 0, 0, 0},
    // heat factor of water
    {Request::WaterHeatFactor, A::Direct, 0, 0, 0},
    // density of water
    {Request::WaterDensity, A::Direct, 0, 0, 0},
    // specific volume of water
    {Request::WaterSpecificVolume, A::Direct, 0, 0, 0},
    // specific gravity of water
    {Request::DomesticSpecificGravity, A::Direct, 0, 0, 0},
    // viscosity of water
    {Request::WaterViscosity, A::Direct, 0, 0, 0},
    // largest domestic flow
    {Request::DomesticFlow, A::OwnRule, 0, Request::DomesticFlow, 0},
    // largest answer
    {Request::RecirculationFlow, A::OwnRule, 0, Request::RecirculationFlow, 0},
    {Request::DomesticFactoredFlow, A::FirstAnswerDirected, 0, 0, 0},
    {Request::DomesticFactoredFlowOut, A::FirstAnswerDirected, 0, 0, 0},
    {Request::DomesticFlowPair, A::OwnRule, 0, Request::DomesticFlow, Request::DomesticFactoredFlowOut},
    {Request::FixtureConnectionSize, A::StoppingMaximum, 0, 0, 0},
    // largest value of the domestic pipes reached
    {Request::DomesticConnectedSize, A::OwnRule, 0, Request::DomesticNominalSize, Request::DomesticInsideDiameter},
    {Request::DomesticAdjacentPipeSize, A::SmallestAdjacentPipe, 0, Request::DomesticNominalSize,
     Request::DomesticInsideDiameter},
    {Request::DomesticConnectionSizeProposal, A::SmallestAdjacentPipe, 0, Request::DomesticPreviousSize, 0},
    // smallest positive pipe calculation
    {Request::DomesticPipeCalculation, A::OwnRule, 0, 0, 0},
    // sums split by major components
    {Request::DomesticVolumeByMajor, A::OwnRule, 0, Request::DomesticVolume, 0},
    // records split by major components
    {Request::DomesticVolumeListingByMajor, A::OwnRule, 0, Request::DomesticVolumeListing, 0},
    {Request::DomesticNominalSize, A::FirstConnectorAnswer, 0, 0, 0},
    {Request::DomesticInsideDiameter, A::FirstConnectorAnswer, 0, 0, 0},
    {Request::WaterHardness, A::FirstAnswer, 0, 0, 0},
    {Request::DrainPortData, A::FirstAnswer, 0, 0, 0},
    {Request::DrainClass, A::FirstAnswer, 0, 0, 0},
    {Request::DrainService, A::FirstAnswer, 0, 0, 0},
    // drain fixture-unit collection
    {Request::DrainFixtureUnits, A::OwnRule, 0, 0, 0},
    {Request::DrainSize, A::StoppingMaximum, 0, 0, 0},
    {Request::VentSize, A::StoppingMaximum, 0, 0, 0},
    // largest value of the drain pipes reached
    {Request::DrainConnectedSize, A::OwnRule, 0, Request::DrainNominalSize, Request::DrainInsideDiameter},
    {Request::DrainAdjacentPipeSize, A::SmallestAdjacentPipe, 0, Request::DrainNominalSize,
     Request::DrainInsideDiameter},
    // stopping maximum over drain pipes
    {Request::DrainPipeSizeMaximum, A::OwnRule, 0, 0, 0},
    // connectors' sum; components pass by their DrainService byte
    {Request::DevelopedLength, A::OwnRule, 0, Request::DrainService, 0},
    {Request::DrainNominalSize, A::FirstConnectorAnswer, 0, 0, 0},
};

static_assert(std::is_sorted(std::begin(Kinds), std::end(Kinds),
                             [](const RequestKind& a, const RequestKind& b) { return a.kind < b.kind; }),
              "the kinds are looked up by binary search");

} // namespace ResolverKinds

const RequestKind* FindRequestKind(int kind)
{
    using ResolverKinds::Kinds;
    const RequestKind* end = std::end(Kinds);
    const RequestKind* at =
        std::lower_bound(std::begin(Kinds), end, kind, [](const RequestKind& entry, int k) { return entry.kind < k; });
    return at != end && at->kind == kind ? at : nullptr;
}

const RequestKind* GetRequestKinds(int& count)
{
    using ResolverKinds::Kinds;
    count = static_cast<int>(std::size(Kinds));
    return Kinds;
}

namespace ResolverKinds {

// Appends the start nodes of one end: the cached records of the component's ports (filled on
// first use: the records of each listed port, or of port -1 for the component as a whole), each
// on the connector side when the request names a connector, else on the component side.
void AppendStartNodes(CProject& project, CMyArray<int, int>& path, CMyArray<int, int>& cache,
                      const CComponent* component, const CMyArray<int, int>& ports, bool connectorSide)
{
    if (cache.GetSize() == 0) {
        if (ports.GetSize() == 0) {
            project.FindConnectInfos(cache, component, -1);
        } else {
            for (INT_PTR i = 0; i < ports.GetSize(); ++i)
                project.FindConnectInfos(cache, component, ports[i]);
        }
    }
    for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
        const int index = cache[i];
        if (!project.GetConnectInfo(index))
            continue; // a record the table no longer holds starts nothing
        path.Add(connectorSide ? NodeHandle::Connector(index) : NodeHandle::Component(index));
    }
}

} // namespace ResolverKinds

void CProject::ResolveRequest(CUpdateInfo* request)
{
    using ResolverKinds::AppendStartNodes;
    if (!request)
        return;
    // Every result starts with the status its inputs have (0 without inputs): the status 4 of a
    // new result slot is replaced.
    request->TakeArgumentStatus();

    const RequestKind* entry = FindRequestKind(request->GetKind());
    if (entry && entry->answer == RequestAnswer::Direct) {
        AnswerDirectRequest(*this, *request);
        return;
    }
    if (entry) {
        // The caches of the start records belong to one table: after a rebuild they name other
        // records (or none), so they are filled again.
        if (request->m_ConnectInfoGeneration != m_NetworkGeneration) {
            request->m_ConnectInfos.RemoveAll();
            request->m_ConnectInfos2.RemoveAll();
            request->m_ConnectInfoGeneration = m_NetworkGeneration;
        }
        CMyArray<int, int> path;
        const bool connectorSide = request->m_pConnector != nullptr;
        AppendStartNodes(*this, path, request->m_ConnectInfos, request->m_pComponent, request->m_Ports, connectorSide);
        if (request->m_pComponent2 && request->m_Ports2.GetSize() > 0)
            AppendStartNodes(*this, path, request->m_ConnectInfos2, request->m_pComponent2, request->m_Ports2,
                             connectorSide);
        AnswerNetworkRequest(*this, *request, *entry, path);
    }
    // Whatever the kind: a dispatched request that nobody marked handled was partly handled,
    // and a result nothing answered is "not answered".
    request->MarkPartial();
    request->FillUnsetResultStatus(AnswerStatus::Answer1);
}

const int* CProject::GetNetworkRecords(int network, int& count)
{
    // Counting sort of the table's records by network number, once per table.
    if (m_NetworkRecordsGeneration != m_NetworkGeneration ||
        m_NetworkRecordStart.GetSize() != static_cast<INT_PTR>(m_NetworkCount) + 1) {
        m_NetworkRecordsGeneration = m_NetworkGeneration;
        const INT_PTR networks = m_NetworkCount > 0 ? m_NetworkCount : 0;
        m_NetworkRecordStart.RemoveAll();
        m_NetworkRecordStart.SetSize(networks + 1);
        for (INT_PTR k = 0; k <= networks; ++k)
            m_NetworkRecordStart[k] = 0;
        const INT_PTR size = m_ConnectInfoArray.GetSize();
        for (INT_PTR i = 0; i < size; ++i) {
            const int k = m_ConnectInfoArray[i].m_nNetwork;
            if (k >= 0 && k < networks)
                ++m_NetworkRecordStart[k + 1];
        }
        for (INT_PTR k = 0; k < networks; ++k)
            m_NetworkRecordStart[k + 1] += m_NetworkRecordStart[k];
        m_NetworkRecords.RemoveAll();
        m_NetworkRecords.SetSize(m_NetworkRecordStart[networks]);
        CMyArray<int, int> next;
        next.Copy(m_NetworkRecordStart);
        for (INT_PTR i = 0; i < size; ++i) {
            const int k = m_ConnectInfoArray[i].m_nNetwork;
            if (k >= 0 && k < networks)
                m_NetworkRecords[next[k]++] = static_cast<int>(i);
        }
    }
    if (network < 0 || network >= m_NetworkCount || network + 1 >= m_NetworkRecordStart.GetSize()) {
        count = 0;
        return nullptr;
    }
    count = m_NetworkRecordStart[network + 1] - m_NetworkRecordStart[network];
    return count > 0 ? m_NetworkRecords.GetData() + m_NetworkRecordStart[network] : nullptr;
}
