// The value-request resolver: the table of the kinds it answers, the entry that every request
// passes, and the start of a network walk. The direct answers are in
// CProjectResolverDirect.cpp, the network walks in CProjectResolverWalks.cpp.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CUpdateInfo.h"
#include "model/project/RequestKinds.h"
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
    {0x0004, A::FirstAnswerWithHosts, 0, 0, 0},
    {0x0005, A::FirstAnswerWithHosts, 0, 0, 0},
    {0x0006, A::Direct, 0, 0, 0},            // motor supply: container chain, then the project's by motor size
    {0x0007, A::Direct, 0, 0, 0},            // "Motor, Large, Voltage/Phase"
    {0x0008, A::Direct, 0, 0, 0},            // "Motor, Small, Voltage/Phase"
    {0x0009, A::Direct, 0, 0, 0},            // "Voltage/Phase, Energy Recovery, Air-to-Air"
    {0x000A, A::Direct, 0, 0, 0},            // "Motor, Fan Coil, Voltage/Phase"
    {0x000B, A::Direct, 0, 0, 0},            // "Voltage/Phase, Heat Pump, Fluid-to-Air"
    {0x000C, A::Direct, 0, 0, 0},            // "Voltage/Phase, Terminal Unit, Single Duct, Electric Coil"
    {0x000D, A::Direct, 0, 0, 0},            // "Voltage/Phase, Terminal Unit, Fan Powered"
    {0x000E, A::Direct, 0, 0, 0},            // "Voltage/Phase, Terminal Unit, Fan Powered, Electric Coil"
    {0x000F, A::Direct, 0, 0, 0},            // "Voltage/Phase, Unit Heater"
    {0x0200, A::OwnRule, 0, 0x020B, 0x020C}, // objects of the class in argument 0
    {0x0201, A::FirstAnswerWithHosts, 0, 0, 0},
    {0x0202, A::StoppingSum, 0, 0, 0},
    {0x0203, A::StoppingSum, 0, 0, 0},
    {0x0204, A::OwnRule, 0, 0, 0}, // air-system type tests
    {0x0205, A::OwnRule, 0, 0, 0},
    {0x0206, A::OwnRule, 0, 0, 0},
    {0x0207, A::OwnRule, 0, 0, 0}, // any true answer before a space or a fan
    {0x0209, A::OwnRule, 0, 0, 0}, // beyond the fans met at their port 1
    {0x020A, A::OwnRule, 0, 0, 0}, // an air component of type 6
    {0x020B, A::StoppingSum, 0, 0, 0},
    {0x020D, A::FirstAnswer, 0, 0, 0},
    {0x020F, A::StoppingSum, 0, 0, 0},
    {0x0210, A::StoppingSum, 0, 0, 0},
    {0x0211, A::StoppingSum, 0, 0, 0},
    {0x0212, A::OwnRule, 0, 0x0211, 0}, // tags of the objects that answer 0x0211
    {0x0213, A::StoppingSum, 0, 0, 0},
    {0x0214, A::StoppingSum, 0, 0, 0},
    {0x0215, A::StoppingSum, 0, 0, 0},
    {0x0216, A::OwnRule, 0, 0x0218, 0x0219},
    {0x0217, A::OwnRule, 0, 0x0218, 0x0219},
    {0x0218, A::FirstAnswer, 0, 0, 0},
    {0x0219, A::FirstAnswer, 0, 0, 0},
    {0x021A, A::FirstAnswer, 0, 0, 0},
    {0x021B, A::FirstAnswer, 0, 0, 0},
    {0x021C, A::FirstAnswer, NoTest, 0, 0},
    {0x021D, A::FirstAnswer, NoTest, 0, 0},
    {0x021F, A::OwnRule, 0, 0, 0}, // the air state with the highest dry bulb
    {0x0220, A::OwnRule, 0, 0, 0}, // the lowest
    {0x0221, A::OwnRule, 0, 0, 0}, // first air state, spaces end a branch
    {0x0222, A::OwnRule, 0, 0, 0},
    {0x0223, A::OwnRule, 0, 0, 0},
    {0x0224, A::OwnRule, 0, 0, 0}, // the same, written into result 0
    {0x0225, A::OwnRule, 0, 0, 0},
    {0x0226, A::Direct, 0, 0, 0},  // air heat factor
    {0x0227, A::Direct, 0, 0, 0},  // cp of air
    {0x0228, A::Direct, 0, 0, 0},  // fan static-pressure record
    {0x0229, A::Direct, 0, 0, 0},  // downstream static-pressure record
    {0x022D, A::OwnRule, 0, 0, 0}, // smallest adjacent duct
    {0x022E, A::OwnRule, 0, 0, 0}, // largest adjacent duct
    {0x022F, A::OwnRule, 0, 0, 0}, // first answer of the first step
    {0x02EC, A::PassingSum, 0, 0, 0},
    {0x02ED, A::OwnRule, 0, 0x02EE, 0x02EF}, // two passing sums
    {0x02FF, A::PassingSum, 0, 0, 0},
    {0x0300, A::OwnRule, 0, 0, 0}, // every hydronic pipe passes the pipe test
    {0x0301, A::OwnRule, 0, 0, 0}, // relief valve in the network
    {0x0302, A::OwnRule, 0, 0, 0}, // glycol feed system in the network
    {0x0303, A::NetworkMaximum, 0, 0, 0},
    {0x0304, A::NetworkMaximum, 0, 0, 0},
    {0x0305, A::FirstAnswerDirected, 0, 0, 0},
    {0x0306, A::FirstAnswerDirected, 0, 0, 0},
    {0x0307, A::OwnRule, 0, 0, 0}, // load-info collection
    {0x0308, A::OwnRule, 0, 0, 0},
    {0x0400, A::OwnRule, 0, 0x0501, 0x0401}, // supply temperature with the loads it serves
    {0x0401, A::OwnRule, 0, 0, 0},           // loads in series
    {0x0500, A::OwnRule, 0, 0, 0},           // fluid of the network, cached
    {0x0501, A::OwnRule, NoTest, 0, 0},      // first temperature, limited
    {0x0502, A::OwnRule, 0, 0x0501, 0},      // highest temperature of the network, cached
    {0x0503, A::OwnRule, 0, 0x0501, 0},      // lowest
    {0x0504, A::Direct, 0, 0, 0},            // heat factor of a fluid
    {0x0505, A::Direct, 0, 0, 0},            // specific heat
    {0x0506, A::Direct, 0, 0, 0},            // density
    {0x0507, A::Direct, 0, 0, 0},            // specific volume
    {0x0508, A::Direct, 0, 0, 0},            // specific gravity
    {0x0509, A::Direct, 0, 0, 0},            // viscosity
    {0x0600, A::OwnRule, 0, 0x0600, 0},      // largest flow
    {0x0602, A::FirstAnswerDirected, 0, 0, 0},
    {0x0603, A::FirstAnswerDirected, 0, 0, 0},
    {0x0604, A::OwnRule, 0, 0x0600, 0x0603}, // largest flow with its 0x0603
    {0x0605, A::OwnRule, 0, 0x0611, 0x0612}, // largest value of the hydronic pipes reached
    {0x0606, A::SmallestAdjacentPipe, 0, 0x0611, 0x0612},
    {0x0607, A::SmallestAdjacentPipe, 0, 0x0613, 0},
    {0x0608, A::OwnRule, 0, 0, 0},      // smallest positive pipe calculation
    {0x0609, A::OwnRule, 0, 0x060D, 0}, // sum over the objects of a class
    {0x060A, A::OwnRule, 0, 0, 0},      // sum of the connectors up to a class
    {0x060F, A::OwnRule, 0, 0x060D, 0}, // sums split by major components
    {0x0610, A::OwnRule, 0, 0x060E, 0}, // records split by major components
    {0x0611, A::FirstConnectorAnswer, 0, 0, 0},
    {0x0612, A::FirstConnectorAnswer, 0, 0, 0},
    {0x0614, A::FirstAnswer, 0, 0, 0},
    {0x0616, A::PassingSum, 0, 0, 0},
    {0x0617, A::StoppingMaximum, NoTest | Along, 0, 0},
    {0x0618, A::OwnRule, 0, 0, 0}, // texts joined with a slash
    {0x0700, A::OwnRule, 0, 0, 0}, // count of two-way control valves of mode 1
    {0x0701, A::OwnRule, 0, 0, 0}, // relief valve and two-way control valve
    {0x0702, A::FirstAnswer, 0, 0, 0},
    {0x0703, A::FirstAnswer, 0, 0, 0},
    {0x0704, A::OwnRule, 0, 0, 0}, // first answer through steam pipes of one classification
    {0x0705, A::OwnRule, 0, 0, 0},
    {0x0706, A::FirstAnswerDirected, 0, 0, 0},
    {0x0707, A::NetworkMaximum, 0, 0, 0},
    {0x0708, A::OwnRule, 0, 0, 0}, // stopping maximum, -998 when nothing answers
    {0x0709, A::FirstAnswerDirected, 0, 0, 0},
    {0x070A, A::FirstAnswerDirected, 0, 0, 0},
    {0x070B, A::OwnRule, 0, 0, 0}, // load-info collection, stopping
    {0x070C, A::OwnRule, 0, 0, 0}, // steam loads in series
    {0x070D, A::FirstAnswerDirected, 0, 0, 0},
    {0x070E, A::FirstAnswerDirected, NoTest | RequestFlag::UnsetAsDetermined, 0, 0},
    {0x070F, A::Direct, 0, 0, 0}, // saturation temperature
    {0x0710, A::Direct, 0, 0, 0}, // latent heat
    {0x0711, A::Direct, 0, 0, 0}, // hf
    {0x0712, A::Direct, 0, 0, 0}, // hg
    {0x0713, A::Direct, 0, 0, 0}, // density of saturated liquid
    {0x0714, A::Direct, 0, 0, 0}, // density of saturated vapour
    {0x0715, A::Direct, 0, 0, 0}, // the same at argument / reference water density
    {0x0716, A::Direct, 0, 0, 0},
    {0x0717, A::Direct, 0, 0, 0}, // viscosity of saturated liquid
    {0x0718, A::Direct, 0, 0, 0}, // viscosity of saturated vapour
    {0x0719, A::StoppingMaximum, NoTest | Along, 0, 0},
    {0x0800, A::OwnRule, 0, 0x0800, 0}, // largest steam flow
    {0x0801, A::FirstAnswerDirected, 0, 0, 0},
    {0x0802, A::FirstAnswerDirected, 0, 0, 0},
    {0x0803, A::OwnRule, 0, 0x0800, 0x0802},
    {0x0804, A::OwnRule, 0, 0x080D, 0x080E}, // largest value of the steam pipes reached
    {0x0805, A::SmallestAdjacentPipe, 0, 0x080D, 0x080E},
    {0x0806, A::SmallestAdjacentPipe, 0, 0x080F, 0},
    {0x0807, A::OwnRule, 0, 0, 0}, // smallest positive pipe calculation
    {0x0808, A::OwnRule, 0, 0, 0}, // steam pipe calculation
    {0x0809, A::Direct, 0, 0, 0},  // steam back-pressure record
    {0x080C, A::PassingSum, NoTest | RequestFlag::EachObjectOnce | RequestFlag::KeepUnset, 0, 0},
    {0x080D, A::FirstConnectorAnswer, 0, 0, 0},
    {0x0810, A::Direct, 0, 0, 0}, // steam drip-trap flow record
    {0x0813, A::PassingSum, 0, 0, 0},
    {0x0814, A::PassingSum, 0, 0, 0},
    {0x0815, A::FirstAnswer, 0, 0, 0},
    {0x0816, A::OwnRule, 0, 0x0800, 0}, // passing maximum of the 0x0800 answers
    {0x0900, A::FirstAnswer, 0, 0, 0},
    {0x0901, A::FirstAnswer, 0, 0, 0},
    {0x0902, A::FirstAnswer, 0, 0, 0},
    {0x0903, A::OwnRule, 0, 0, 0}, // every domestic pipe passes the pipe test
    {0x0904, A::OwnRule, 0, 0, 0}, // relief valve in the network
    {0x0905, A::OwnRule, 0, 0, 0}, // adjacent domestic pipe of classification 3
    {0x0906, A::NetworkMaximum, 0, 0, 0},
    {0x0907, A::NetworkMaximum, 0, 0, 0},
    {0x0908, A::FirstAnswerDirected, 0, 0, 0},
    {0x0909, A::FirstAnswerDirected, 0, 0, 0},
    {0x090A, A::OwnRule, 0, 0, 0},      // domestic fixture-unit collection
    {0x090B, A::OwnRule, 0, 0, 0},      // load-info collection
    {0x0A00, A::OwnRule, NoTest, 0, 0}, // first temperature, limited
    {0x0A01, A::OwnRule, 0, 0x0A00, 0}, // highest domestic temperature, cached
    {0x0A02, A::OwnRule, 0, 0x0A00, 0}, // lowest
    {0x0A03, A::FirstAnswerDirected, 0, 0, 0},
    {0x0A04, A::OwnRule, 0, 0, 0},      // stopping maximum, -998 when nothing answers
    {0x0A05, A::Direct, 0, 0, 0},       // heat factor of water
    {0x0A07, A::Direct, 0, 0, 0},       // density of water
    {0x0A08, A::Direct, 0, 0, 0},       // specific volume of water
    {0x0A09, A::Direct, 0, 0, 0},       // specific gravity of water
    {0x0A0A, A::Direct, 0, 0, 0},       // viscosity of water
    {0x0B00, A::OwnRule, 0, 0x0B00, 0}, // largest domestic flow
    {0x0B01, A::OwnRule, 0, 0x0B01, 0}, // largest answer
    {0x0B03, A::FirstAnswerDirected, 0, 0, 0},
    {0x0B04, A::FirstAnswerDirected, 0, 0, 0},
    {0x0B05, A::OwnRule, 0, 0x0B00, 0x0B04},
    {0x0B06, A::StoppingMaximum, 0, 0, 0},
    {0x0B07, A::OwnRule, 0, 0x0B13, 0x0B14}, // largest value of the domestic pipes reached
    {0x0B08, A::SmallestAdjacentPipe, 0, 0x0B13, 0x0B14},
    {0x0B09, A::SmallestAdjacentPipe, 0, 0x0B15, 0},
    {0x0B0A, A::OwnRule, 0, 0, 0},      // smallest positive pipe calculation
    {0x0B11, A::OwnRule, 0, 0x0B0F, 0}, // sums split by major components
    {0x0B12, A::OwnRule, 0, 0x0B10, 0}, // records split by major components
    {0x0B13, A::FirstConnectorAnswer, 0, 0, 0},
    {0x0B14, A::FirstConnectorAnswer, 0, 0, 0},
    {0x0B19, A::FirstAnswer, 0, 0, 0},
    {0x0C00, A::FirstAnswer, 0, 0, 0},
    {0x0C01, A::FirstAnswer, 0, 0, 0},
    {0x0C02, A::FirstAnswer, 0, 0, 0},
    {0x0C03, A::OwnRule, 0, 0, 0}, // drain fixture-unit collection
    {0x0D00, A::StoppingMaximum, 0, 0, 0},
    {0x0D01, A::StoppingMaximum, 0, 0, 0},
    {0x0D02, A::OwnRule, 0, 0x0D06, 0x0D07}, // largest value of the drain pipes reached
    {0x0D03, A::SmallestAdjacentPipe, 0, 0x0D06, 0x0D07},
    {0x0D04, A::OwnRule, 0, 0, 0},      // stopping maximum over drain pipes
    {0x0D05, A::OwnRule, 0, 0x0C02, 0}, // connectors' sum; components pass by their 0x0C02 byte
    {0x0D06, A::FirstConnectorAnswer, 0, 0, 0},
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
