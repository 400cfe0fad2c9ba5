// The steps the calculation driver runs besides the objects' own calculations: the site values,
// the served-load searches of pumps and valves, the load step's engines, and the passes that
// collect the path records components hand out and drive them through their stages.
#include "model/project/CProject.h"

#include "model/CAirSPInfoDownstream.h"
#include "model/CAirSPInfoFan.h"
#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CCostData.h"
#include "model/CDomesticPressureDropInfo.h"
#include "model/CFluid.h"
#include "model/CHydronicHeadInfo.h"
#include "model/CSteamBackPressureInfo.h"
#include "model/CSteamDripTrapFlowInfo.h"
#include "model/CTee.h"
#include "model/SteamProperties.h"
#include "model/project/CPipeTable.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Components that separate the flows on either side of them: a served-load search ends there.
bool IsFlowSeparator(const CComponent* component)
{
    switch (component->m_ClassTag) {
    case ClassTag::Quillet:
    case ClassTag::HydraulicSeparator:
    case ClassTag::RadiantMixingBlock:
    case ClassTag::SemmetMixingBlock:
    case ClassTag::LunderBlock:
        return true;
    default:
        return false;
    }
}

bool SplitsOrMerges(const CComponent* component, int season)
{
    const auto* tee = dynamic_cast<const CTee*>(component);
    return tee && (tee->IsSplitting(season) || tee->IsMerging(season));
}

// Natural order of tags: runs of digits compare by their value, everything else by character.
// Negative, 0 or positive as a sorts before, with or after b.
int CompareNatural(const CString& a, const CString& b)
{
    const std::string& x = a.str();
    const std::string& y = b.str();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        const bool digitX = std::isdigit(static_cast<unsigned char>(x[i])) != 0;
        const bool digitY = std::isdigit(static_cast<unsigned char>(y[j])) != 0;
        if (digitX && digitY) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < x.size() && std::isdigit(static_cast<unsigned char>(x[ei])))
                ++ei;
            while (ej < y.size() && std::isdigit(static_cast<unsigned char>(y[ej])))
                ++ej;
            // Leading zeros do not make a number larger.
            std::size_t si = i;
            std::size_t sj = j;
            while (si + 1 < ei && x[si] == '0')
                ++si;
            while (sj + 1 < ej && y[sj] == '0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            const int c = x.compare(si, ei - si, y, sj, ej - sj);
            if (c != 0)
                return c;
            i = ei;
            j = ej;
            continue;
        }
        if (x[i] != y[j])
            return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < x.size())
        return 1;
    return j < y.size() ? -1 : 0;
}

// A load found from one port of a valve.
struct CServedLoad {
    CComponent* component;
    int port;
};

} // namespace

// ---- Site properties

void CProject::UpdateSiteProperties()
{
    ApplyUnitSettings();
    UpdateBarometricPressure();

    const auto dryAirDensity = [](double pressure) {
        CPsychrometricData air(70.0, CPsychrometricData::GivenRelativeHumidity, 0.0);
        air.Calculate(pressure);
        const double volume = air.GetSpecificVolume();
        return volume > 0.0 ? 1.0 / volume : 0.0;
    };
    m_SiteAirDensity = dryAirDensity(m_BarometricPressure);
    m_SeaLevelAirDensity = dryAirDensity(14.696);
    m_SiteAirMassFactor = m_SiteAirDensity * 60.0;

    m_WaterDensity60F = CFluid().GetDensity(60.0);

    m_SiteSteamLiquidDensity = GetSteamLiquidDensity(0.0, m_BarometricPressure);
    m_SiteSteamLiquidEnthalpy = GetSteamLiquidEnthalpy(0.0, m_BarometricPressure);
    m_SiteSteamLiquidViscosity = GetSteamLiquidViscosity(0.0, m_BarometricPressure);
    m_SiteSteamSaturationTemperature = GetSteamSaturationTemperature(0.0, m_BarometricPressure);

    for (CPsychrometricData* air : {&m_OutsideAir[0], &m_OutsideAir[1], &m_IndoorAir[0], &m_IndoorAir[1]})
        air->Calculate(m_BarometricPressure);

    for (CCostData* line : m_CostDataArray) {
        if (line)
            line->Recalculate();
    }
    // Fittings of a size are installed at the rates of the pipe of that size.
    for (CPipeTable* table : {&m_PipeDomesticTable, &m_PipeDWVTable, &m_PipeHydronicTable, &m_PipeSteamTable}) {
        const int types = std::max(table->GetConnectionTypeCount(), 1);
        for (int material = 0; material < table->GetMaterialCount(); ++material) {
            CCostDataArray& lines = table->CostData(material);
            const INT_PTR sizes = std::min(lines.GetSize(), table->CostSizes(material).GetSize());
            for (INT_PTR i = 0; i < sizes; ++i) {
                CCostData* pipe = lines[i];
                if (!pipe)
                    continue;
                pipe->Recalculate();
                for (int kind = 0; kind < CPipeTable::FittingKinds; ++kind) {
                    for (int type = 0; type < types; ++type) {
                        CCostDataArray& fittings = table->FittingCostData(material, kind, type);
                        if (i >= fittings.GetSize() || !fittings[i])
                            continue;
                        fittings[i]->SetLaborRate(pipe->GetLaborRate());
                        fittings[i]->SetEquipmentRate(pipe->GetEquipmentRate());
                        fittings[i]->Recalculate();
                    }
                }
            }
        }
    }
    // The residential load data's site-dependent values come with the residential load work.
}

// ---- Served loads

void CProject::RunPumpPass()
{
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* pump = m_ComponentArray[i];
        if (pump->m_ClassTag != ClassTag::Pump || !pump->IsTaggedFromServedLoad())
            continue;
        int port = -1;
        CComponent* served = FindLoadServedByPump(0, pump, &port);
        if (!served)
            served = FindLoadServedByPump(1, pump, &port);
        pump->SetServedLoad(served, served ? port : -1);
    }
}

CComponent* CProject::FindLoadServedByPump(int season, CComponent* pump, int* port)
{
    const int record = FindConnectInfo(pump, 1);
    if (record < 0)
        return nullptr;
    CMyArray<int, int> path;
    if (StartPathAt(season, path, record, 3, 0) == 0)
        return nullptr;
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        const int node = path[i];
        CComponent* component = GetConnectInfoComponent(node);
        if (!component) {
            ExtendPath(season, path, static_cast<int>(i), false, 3, 0);
            continue;
        }
        const int at = GetConnectInfoPort(node);
        const WORD tag = component->m_ClassTag;
        if ((tag == ClassTag::TeePipeHydronic || tag == ClassTag::TeePipeDomestic || tag == ClassTag::TeePipeDWV) &&
            SplitsOrMerges(component, season))
            return nullptr;
        if (IsFlowSeparator(component))
            return nullptr;
        if (component->IsHydronicLoadAt(season, at)) {
            if (port)
                *port = at;
            return component;
        }
        if (IsFlowBoundaryAt(component, at))
            return nullptr;
        ExtendPath(season, path, static_cast<int>(i), false, 3, 0);
    }
    return nullptr;
}

void CProject::RunValvePass()
{
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* valve = m_ComponentArray[i];
        const WORD tag = valve->m_ClassTag;
        const bool twoPort = tag == ClassTag::ValveControl2Way || tag == ClassTag::ValveControlPressureIndependent ||
                             tag == ClassTag::ValveBalancing;
        const bool threePort = tag == ClassTag::ValveControl3Way;
        const bool multiplePurpose = tag == ClassTag::ValveMultiplePurpose;
        const bool mixingBlock = tag == ClassTag::SemmetMixingBlock;
        if (!(twoPort || threePort || multiplePurpose || mixingBlock) || !valve->IsTaggedFromServedLoad())
            continue;
        CComponent* served = nullptr;
        int port = -1;
        for (int season = 0; season < 2 && !served; ++season) {
            if (multiplePurpose)
                FindPumpServedByValve(season, served, valve, 0, 1);
            else
                FindLoadServedByValve(season, served, port, valve, 0, 1, threePort ? 2 : -1, mixingBlock);
        }
        // Nothing found keeps what the valve served before.
        if (served)
            valve->SetServedLoad(served, multiplePurpose || mixingBlock ? -1 : port);
    }
}

namespace {

// Removes from the later lists every load an earlier list holds, so that a load reached from
// several ports stays with the first of them.
template <class Entry> void RemoveSharedEntries(std::vector<std::vector<Entry>>& lists)
{
    for (std::size_t a = 0; a < lists.size(); ++a) {
        for (const Entry& entry : lists[a]) {
            for (std::size_t b = 0; b < lists.size(); ++b) {
                if (b == a)
                    continue;
                auto& other = lists[b];
                other.erase(std::remove_if(other.begin(), other.end(),
                                           [&](const Entry& e) { return e.component == entry.component; }),
                            other.end());
            }
        }
    }
}

} // namespace

void CProject::FindLoadServedByValve(int season, CComponent*& served, int& servedPort, CComponent* valve, int a, int b,
                                     int c, bool anyBranch)
{
    served = nullptr;
    servedPort = -1;
    // Port -1 searches the valve's whole-component records (its place in a container).
    const std::vector<int> ports = {a, b, c};
    std::vector<std::vector<CServedLoad>> lists(ports.size());
    CMyArray<int, int> records;
    CMyArray<int, int> path;
    for (std::size_t p = 0; p < ports.size(); ++p) {
        FindConnectInfos(records, valve, ports[p]);
        for (const int record : records) {
            if (StartPathAt(season, path, record, 4, 0) == 0)
                continue;
            for (INT_PTR i = 1; i < path.GetSize(); ++i) {
                const int node = path[i];
                CComponent* component = GetConnectInfoComponent(node);
                if (!component) {
                    ExtendPath(season, path, static_cast<int>(i), false, 4, 0);
                    continue;
                }
                const int at = GetConnectInfoPort(node);
                const WORD tag = component->m_ClassTag;
                if (tag == ClassTag::TeePipeHydronic || tag == ClassTag::TeePipeDomestic) {
                    if (!anyBranch && SplitsOrMerges(component, season))
                        continue;
                    ExtendPath(season, path, static_cast<int>(i), false, 4, 0);
                    continue;
                }
                if (IsFlowSeparator(component))
                    continue;
                if (component->IsHydronicLoadAt(season, at) || component->IsHotWaterUseAt(season, at)) {
                    lists[p].push_back({component, at});
                    continue;
                }
                if (IsFlowBoundaryAt(component, at))
                    continue;
                ExtendPath(season, path, static_cast<int>(i), false, 4, 0);
            }
        }
    }
    RemoveSharedEntries(lists);

    for (std::size_t p = 0; p < lists.size(); ++p) {
        bool othersQualify = false;
        for (std::size_t q = 0; q < lists.size(); ++q) {
            if (q != p && (anyBranch ? !lists[q].empty() : lists[q].size() == 1))
                othersQualify = true;
        }
        if (othersQualify)
            continue;
        if (!anyBranch && lists[p].size() == 1) {
            served = lists[p][0].component;
            servedPort = lists[p][0].port;
            return;
        }
        if (anyBranch && !lists[p].empty()) {
            // The load whose tag comes first in natural order.
            CString bestTag;
            for (const CServedLoad& load : lists[p]) {
                CString tag;
                load.component->GetTag(tag);
                if (!served || CompareNatural(tag, bestTag) < 0) {
                    served = load.component;
                    servedPort = load.port;
                    bestTag = tag;
                }
            }
            return;
        }
    }
}

void CProject::FindPumpServedByValve(int season, CComponent*& served, CComponent* valve, int a, int b)
{
    served = nullptr;
    std::vector<std::vector<CServedLoad>> lists(2);
    const int ports[2] = {a, b};
    CMyArray<int, int> records;
    CMyArray<int, int> path;
    const int code = CHydronicHeadInfo::HeadInfoRequest * 0x10000 + season;
    for (int p = 0; p < 2; ++p) {
        FindConnectInfos(records, valve, ports[p]);
        for (const int record : records) {
            if (StartPathAt(season, path, record, 3, 0) == 0)
                continue;
            for (INT_PTR i = 1; i < path.GetSize(); ++i) {
                const int node = path[i];
                CComponent* component = GetConnectInfoComponent(node);
                if (!component) {
                    ExtendPath(season, path, static_cast<int>(i), false, 3, 0);
                    continue;
                }
                const int at = GetConnectInfoPort(node);
                void* info = nullptr;
                component->AnswerPathRequest(&info, code, at);
                if (component->m_ClassTag == ClassTag::TeePipeHydronic) {
                    if (SplitsOrMerges(component, season))
                        continue;
                } else if (component->m_ClassTag == ClassTag::Quillet ||
                           component->m_ClassTag == ClassTag::HydraulicSeparator) {
                    continue;
                } else if (info) {
                    lists[p].push_back({component, at});
                    continue;
                }
                ExtendPath(season, path, static_cast<int>(i), false, 3, 0);
            }
        }
    }
    RemoveSharedEntries(lists);
    for (int p = 0; p < 2; ++p) {
        if (lists[p].size() == 1 && lists[1 - p].size() != 1) {
            served = lists[p][0].component;
            return;
        }
    }
}

// ---- Path-information passes

namespace {

// Asks every connection record's component, in both seasons, for the path information of one kind
// that it owns at the record's port, and traces each one the first time it is handed out; `found`
// receives each newly traced info. Answers true when the user cancelled the calculation meanwhile.
template <class Info, class Found, class Cancelled>
bool TraceOwnedPathInfos(const CMyArray<CConnectInfo, const CConnectInfo&>& records, int request, Found&& found,
                         Cancelled&& cancelled)
{
    const int count = static_cast<int>(records.GetSize());
    for (int r = 0; r < count; ++r) {
        const CConnectInfo& record = records[r];
        if (!record.m_pComponent)
            continue;
        for (int season = 0; season < 2; ++season) {
            Info* info = nullptr;
            record.m_pComponent->AnswerPathRequest(&info, request * 0x10000 + season, record.m_nPort);
            if (info && !info->m_bTraced) {
                found(info);
                info->TracePaths();
            }
            if (cancelled())
                return true;
        }
    }
    return false;
}

} // namespace

bool CProject::RunPathPass(DWORD bit)
{
    switch (bit) {
    case CircuitFlag::HydronicHead:
        return RunHydronicHeadPass();
    case CircuitFlag::DomesticPressureDrop:
        return RunDomesticPressureDropPass();
    case CircuitFlag::FanStaticPressure:
        return RunFanStaticPressurePass();
    case CircuitFlag::DownstreamStatic:
        return RunDownstreamStaticPressurePass();
    case CircuitFlag::SteamBackPressure:
        return RunSteamBackPressurePass();
    case CircuitFlag::DripTrapFlow:
        return RunDripTrapFlowPass();
    default:
        m_CircuitFlags &= ~bit;
        return false;
    }
}

bool CProject::RunHydronicHeadPass()
{
    m_CircuitFlags &= ~CircuitFlag::HydronicHead;

    // Collect: every record's component, both seasons; each record traced as it is found.
    CHydronicHeadInfoArray infos;
    if (TraceOwnedPathInfos<CHydronicHeadInfo>(
            m_ConnectInfoArray, CHydronicHeadInfo::HeadInfoRequest,
            [&infos](CHydronicHeadInfo* info) { infos.Add(info); }, [this] { return CheckCalculationCancel(); }))
        return true;

    for (int stage = 0; stage <= 8; ++stage) {
        for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
            CHydronicHeadInfo& head = *infos[i];
            switch (stage) {
            case 0:
                head.KeepShortestClosedLoops();
                break;
            case 1:
                head.TrimOpenPaths();
                break;
            case 2:
            case 6:
                head.ExtendThroughHeadInfos();
                break;
            case 3:
                head.AdoptExtendedPaths();
                head.KeepShortestClosedLoops();
                break;
            case 4:
                head.SplitAtFlowBoundaries();
                break;
            case 5:
                // An open pump path stops where it joins a loop that another pump closes.
                if (!head.m_bHasClosedLoop) {
                    for (INT_PTR j = 0; j < infos.GetSize(); ++j) {
                        const CHydronicHeadInfo& other = *infos[j];
                        if (j != i && other.m_Season == head.m_Season && other.m_bHasClosedLoop)
                            head.TrimAtClosedLoopsOf(other);
                    }
                    head.RemoveDuplicatePaths();
                }
                break;
            case 7:
                head.AdoptExtendedPaths();
                break;
            default:
                head.SelectCriticalPaths();
                break;
            }
            if (CheckCalculationCancel())
                return true;
        }
    }
    return false;
}

bool CProject::RunDomesticPressureDropPass()
{
    m_CircuitFlags &= ~CircuitFlag::DomesticPressureDrop;
    CDomesticPressureDropInfoArray infos;
    if (TraceOwnedPathInfos<CDomesticPressureDropInfo>(
            m_ConnectInfoArray, CDomesticPressureDropInfo::InfoRequest,
            [&infos](CDomesticPressureDropInfo* info) { infos.Add(info); },
            [this] { return CheckCalculationCancel(); }))
        return true;
    for (int stage = 0; stage <= 5; ++stage) {
        for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
            CDomesticPressureDropInfo& info = *infos[i];
            switch (stage) {
            case 0:
                info.KeepClosedLoops();
                break;
            case 1:
                info.TrimOpenPaths();
                break;
            case 2:
                info.RemoveSuctionPathsOffLoop();
                break;
            case 3:
                info.SplitAtFlowBoundaries();
                break;
            case 4:
                // An open pump path stops where it joins a loop that another pump closes.
                if (!info.m_bHasClosedLoop) {
                    for (INT_PTR j = 0; j < infos.GetSize(); ++j) {
                        if (j != i && infos[j]->m_Season == info.m_Season && infos[j]->m_bHasClosedLoop)
                            info.TrimAtClosedLoopsOf(*infos[j]);
                    }
                }
                info.RemoveDuplicatePaths();
                break;
            default:
                info.SelectCriticalPaths();
                break;
            }
            if (CheckCalculationCancel())
                return true;
        }
    }
    return false;
}

bool CProject::RunFanStaticPressurePass()
{
    m_CircuitFlags &= ~CircuitFlag::FanStaticPressure;
    CAirSPInfoFanArray infos;
    if (TraceOwnedPathInfos<CAirSPInfoFan>(
            m_ConnectInfoArray, CAirSPInfoFan::InfoRequest, [&infos](CAirSPInfoFan* info) { infos.Add(info); },
            [this] { return CheckCalculationCancel(); }))
        return true;
    for (int stage = 0; stage <= 2; ++stage) {
        for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
            CAirSPInfoFan& info = *infos[i];
            if (stage == 1 && !info.m_bLoopMode) {
                // A fan's paths leave out what the loop fans of its season account for.
                for (INT_PTR j = 0; j < infos.GetSize(); ++j) {
                    if (j != i && infos[j]->m_Season == info.m_Season && infos[j]->m_bLoopMode)
                        info.RemoveNodesOf(*infos[j]);
                }
            }
            if (stage < 2)
                info.RemoveDuplicatePaths();
            else
                info.SelectCriticalPaths();
            if (CheckCalculationCancel())
                return true;
        }
    }
    return false;
}

bool CProject::RunDownstreamStaticPressurePass()
{
    m_CircuitFlags &= ~CircuitFlag::DownstreamStatic;
    CAirSPInfoDownstreamArray infos;
    if (TraceOwnedPathInfos<CAirSPInfoDownstream>(
            m_ConnectInfoArray, CAirSPInfoDownstream::InfoRequest,
            [&infos](CAirSPInfoDownstream* info) { infos.Add(info); }, [this] { return CheckCalculationCancel(); }))
        return true;
    for (int stage = 0; stage <= 1; ++stage) {
        for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
            if (stage == 0)
                infos[i]->RemoveDuplicatePaths();
            else
                infos[i]->SelectCriticalPath();
            if (CheckCalculationCancel())
                return true;
        }
    }
    return false;
}

bool CProject::RunDripTrapFlowPass()
{
    m_CircuitFlags &= ~CircuitFlag::DripTrapFlow;
    std::vector<CSteamDripTrapFlowInfo*> infos;
    if (TraceOwnedPathInfos<CSteamDripTrapFlowInfo>(
            m_ConnectInfoArray, CSteamDripTrapFlowInfo::InfoRequest,
            [&infos](CSteamDripTrapFlowInfo* info) { infos.push_back(info); },
            [this] { return CheckCalculationCancel(); }))
        return true;
    for (int stage = 0; stage <= 2; ++stage) {
        for (CSteamDripTrapFlowInfo* info : infos) {
            if (stage == 0) {
                info->TrimToSteamPipe();
            } else if (stage == 1) {
                // Each stretch of main drains to the nearest trap only.
                for (const CSteamDripTrapFlowInfo* other : infos) {
                    if (other != info && other->m_Season == info->m_Season)
                        info->RemoveSharedTails(*other);
                }
                info->RemoveDuplicatePaths();
            } else {
                info->CalculateFlow();
            }
            if (CheckCalculationCancel())
                return true;
        }
    }
    return false;
}

bool CProject::RunSteamBackPressurePass()
{
    m_CircuitFlags &= ~CircuitFlag::SteamBackPressure;
    if (TraceOwnedPathInfos<CSteamBackPressureInfo>(
            m_ConnectInfoArray, CSteamBackPressureInfo::InfoRequest, [](CSteamBackPressureInfo*) {},
            [this] { return CheckCalculationCancel(); }))
        return true;
    return false;
}

bool CProject::RunPipeQuantityPass(DWORD bit)
{
    switch (bit) {
    case CircuitFlag::HydronicPipeQuantity:
        return UpdateHydronicPipeJoints();
    case CircuitFlag::DomesticPipeQuantity:
        return UpdateDomesticPipeJoints();
    case CircuitFlag::DWVPipeQuantity:
        return UpdateDWVPipeJoints();
    default:
        m_CircuitFlags &= ~bit;
        return false;
    }
}

// ---- Steps whose own work comes later

void CProject::BuildFloorPlanRooms()
{
    if (m_UndoSuspend == 0) {
        BuildRoomsFromWalls();
        return;
    }
    // An undo or redo replays its step with recording held off: its items put the rooms back
    // exactly as they were with their walls, and a rebuild here would make or drop rooms that no
    // step records (and so nothing would ever free). That holds for a project without a document
    // that records undo too: the step below would drop its whole undo history in the middle of
    // the replay.
    if (m_pDocument || m_UndoReplay > 0)
        return;
    // A project without a document that records no undo: nothing would take the rooms that no
    // longer close, nor what goes with them. They are recorded for this step alone, and the
    // record is dropped at once, which deletes them.
    RunRecordedAndDropped(&CProject::BuildRoomsFromWalls);
}

void CProject::RunLoadEngines() {} // filled by the residential and commercial load engines

void CProject::RunRoomLoadSteps(CFloorPlanRoom*) {} // filled by the floor-plan room loads

void CProject::RecalculateVentilationSystems() {} // filled by the ventilation calculation
