// The calculation driver: one call brings every computed value of the model up to date in a
// fixed order, polls the user for a cancel after every unit of work, and then resolves the
// queued value requests sweep after sweep until no answer changes.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CUpdateInfo.h"
#include "model/project/CCalculationMonitor.h"
#include "platform/core/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

// Sweeps over the request queue per calculation, reorders of one run of equal codes, and
// restarts of one sweep from its first request: a queue whose answers still change after these
// is left with the answers it has.
constexpr int MaxSweeps = 51;
constexpr int MaxRunReorders = 100;
constexpr int MaxSweepRestarts = 10;

// The kind group of a request code (electrical, air, hydronic, steam, domestic, drainage).
int KindGroup(int code)
{
    return static_cast<int>(static_cast<DWORD>(code) >> 24);
}

// The wait cursor for the whole of one calculation, ended on every way out.
class CWaitScope {
public:
    explicit CWaitScope(CCalculationMonitor* monitor) : m_pMonitor(monitor)
    {
        if (m_pMonitor)
            m_pMonitor->BeginWait();
    }
    ~CWaitScope()
    {
        if (m_pMonitor)
            m_pMonitor->EndWait();
    }
    CWaitScope(const CWaitScope&) = delete;
    CWaitScope& operator=(const CWaitScope&) = delete;

private:
    CCalculationMonitor* m_pMonitor;
};

} // namespace

void CProject::Calculate(bool force)
{
    CWaitScope wait(m_pCalculationMonitor);
    m_bCalculationCancelled = false;
    m_LastSweepCount = 0;

    UpdateSiteProperties();
    ClearRequestQueue();
    BuildFloorPlanRooms();
    RebuildNetwork();

    if (!force && (m_OptionFlags & ProjectOption::ManualRecalculation)) {
        m_bRecalculationNeeded = true;
    } else {
        bool cancelled = RunBranchPrePass();
        if (!cancelled)
            cancelled = RecalculateObjects();
        // Served loads are tagged even when the user stopped the calculation: the tags of the
        // drawing stay readable.
        RunPumpPass();
        RunValvePass();
        if (cancelled) {
            m_bRecalculationNeeded = true;
        } else {
            m_bRecalculationNeeded = false;
            RunLoadStep();
            RefreshAnnotations();
        }
    }

    UpdatePageCount(false);
    ClearRequestQueue();
    if (m_pCalculationMonitor)
        m_pCalculationMonitor->RefreshCommandUI();
}

void CProject::CalculateIfNeeded()
{
    if (m_bRecalculationNeeded)
        Calculate(true);
}

void CProject::SetManualCalculation(bool on)
{
    if (on)
        m_OptionFlags |= ProjectOption::ManualRecalculation;
    else
        m_OptionFlags &= ~ProjectOption::ManualRecalculation;
    SetModified();
}

bool CProject::CheckCalculationCancel()
{
    if (!m_pCalculationMonitor)
        return false;
    switch (m_pCalculationMonitor->TakeCancelRequest()) {
    case CCalculationMonitor::CancelRequest::Escape:
        break;
    case CCalculationMonitor::CancelRequest::RightClick:
        if (AfxMessageBox("Would you like to cancel calculations?", MB_YESNOCANCEL) != IDYES)
            return false;
        break;
    default:
        return false;
    }
    m_bRecalculationNeeded = true;
    m_bCalculationCancelled = true;
    if (!(m_OptionFlags & ProjectOption::ManualRecalculation)) {
        SetManualCalculation(true);
        AfxMessageBox("Project calculations cancelled. Switching to manual calculation.\n\nPress F9 to manually "
                      "calculate.\nPress Shift-F9 to enable automatic calculations.",
                      MB_OK);
    }
    return true;
}

bool CProject::RunBranchPrePass()
{
    // An object's calculation may change the list it is in: the lists are read by index.
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        m_ComponentArray[i]->TraceBranchPaths();
        if (CheckCalculationCancel())
            return true;
    }
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        m_ComponentArray[i]->ClassifyBranchPorts();
        if (CheckCalculationCancel())
            return true;
    }
    return false;
}

bool CProject::RecalculateObjects()
{
    // Rooms come after the floor-plan objects: their loads gather what stands in them.
    const auto run = [this](auto& list) {
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            CProjectDispObj* obj = list[i];
            obj->SetModified(true);
            // The object's location still has to follow the rooms around it.
            obj->m_bModified = true;
            if (CheckCalculationCancel())
                return true;
        }
        return false;
    };
    return run(m_ComponentArray) || run(m_ConnectorArray) || run(m_FloorPlanWallArray) || run(m_FloorPlanObjArray) ||
           run(m_FloorPlanRoomArray);
}

void CProject::RefreshAnnotations()
{
    // One numbering for the whole refresh: every tag asks for its object's number.
    CNumberingScope numbering(*this);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        m_AnnotationArray[i]->RebuildTexts();
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
        m_ComponentArray[i]->UpdateAnnotations();
    for (INT_PTR i = 0; i < m_ConnectorArray.GetSize(); ++i) {
        m_ConnectorArray[i]->UpdateLabels();
        m_ConnectorArray[i]->RefreshAnnotations();
    }
}

bool CProject::RunLoadStep()
{
    RunLoadEngines();
    bool cancelled = false;
    for (INT_PTR i = 0; i < m_FloorPlanRoomArray.GetSize(); ++i) {
        RunRoomLoadSteps(m_FloorPlanRoomArray[i]);
        if (CheckCalculationCancel()) {
            cancelled = true;
            break;
        }
    }
    if (cancelled) {
        // The queue is left ordered and the caches fresh for whoever reads them; nothing is
        // resolved.
        if (m_UpdateInfoQueue.GetSize() > 0) {
            m_UpdateInfoGroupStart = 0;
            OrderRequestQueue();
            ResetNetworkCaches();
            RecalculateVentilationSystems();
        }
        return true;
    }
    return RunRequestSweeps();
}

bool CProject::RunRequestSweeps()
{
    using namespace CircuitFlag;
    if (m_UpdateInfoQueue.GetSize() == 0)
        return false;
    CWaitScope wait(m_pCalculationMonitor);

    for (int sweep = 1;; ++sweep) {
        m_LastSweepCount = sweep;
        m_UpdateInfoGroupStart = 0;
        int changes = 0;
        int runStartChanges = 0;
        int reorders = 0;
        int code = m_UpdateInfoQueue[0]->m_Code;
        int groupStartChanges = 0;
        // Counted over the whole sweep: were it reset whenever a kind group settles, a queue of
        // three or more kind groups that keep changing would restart the sweep for ever.
        int restarts = 0;
        int group = KindGroup(code);

        OrderRequestQueue();
        ResetNetworkCaches();

        bool cancelled = false;
        for (m_UpdateInfoCursor = 0; m_UpdateInfoCursor < m_UpdateInfoQueue.GetSize() && !cancelled;
             ++m_UpdateInfoCursor) {
            const CUpdateInfo* request = m_UpdateInfoQueue[m_UpdateInfoCursor];
            if (request->m_Code != code) {
                if (m_UpdateInfoCursor > 0 && m_UpdateInfoGroupStart < m_UpdateInfoCursor &&
                    changes > runStartChanges && reorders < MaxRunReorders) {
                    // The run changed: it is evaluated again in its dependency order.
                    ++reorders;
                    OrderRequestRun(m_UpdateInfoGroupStart, m_UpdateInfoCursor - 1);
                    m_UpdateInfoCursor = m_UpdateInfoGroupStart;
                } else {
                    if (KindGroup(request->m_Code) != group) {
                        // A kind group that changed may have changed what the earlier groups
                        // read: the sweep starts again from its first request.
                        if (m_UpdateInfoCursor > 0 && changes > groupStartChanges && restarts < MaxSweepRestarts) {
                            ++restarts;
                            m_UpdateInfoCursor = 0;
                        }
                        groupStartChanges = changes;
                        group = KindGroup(m_UpdateInfoQueue[m_UpdateInfoCursor]->m_Code);
                    }
                    m_UpdateInfoGroupStart = m_UpdateInfoCursor;
                    reorders = 0;
                }
                code = m_UpdateInfoQueue[m_UpdateInfoGroupStart]->m_Code;
                runStartChanges = changes;
            }
            // The request may retire itself here: the queue moves the cursor back.
            changes += m_UpdateInfoQueue[m_UpdateInfoCursor]->Resolve(this);
            cancelled = CheckCalculationCancel();
        }
        if (cancelled)
            return true;
        if (sweep >= MaxSweeps)
            break;

        int runs = 0;
        if (RunFlaggedPasses({FanStaticPressure, DownstreamStatic, SteamBackPressure, DripTrapFlow,
                              HydronicPipeQuantity, DomesticPipeQuantity, DWVPipeQuantity},
                             &runs))
            return true;
        changes += runs;
        RecalculateVentilationSystems();
        if (m_bCalculationCancelled)
            return true;
        if (changes == 0 || m_UpdateInfoQueue.GetSize() == 0)
            break;
    }
    return RunFlaggedPasses({CircuitFlag::HydronicHead, CircuitFlag::DomesticPressureDrop, FanStaticPressure,
                             DownstreamStatic, SteamBackPressure, DripTrapFlow, HydronicPipeQuantity,
                             DomesticPipeQuantity, DWVPipeQuantity},
                            nullptr);
}

bool CProject::RunFlaggedPasses(std::initializer_list<DWORD> bits, int* runs)
{
    for (const DWORD bit : bits) {
        if (!(m_CircuitFlags & bit))
            continue;
        if (runs)
            ++*runs;
        const bool cancelled = (bit & (CircuitFlag::HydronicPipeQuantity | CircuitFlag::DomesticPipeQuantity |
                                       CircuitFlag::DWVPipeQuantity))
                                   ? RunPipeQuantityPass(bit)
                                   : RunPathPass(bit);
        if (cancelled)
            return true;
    }
    return false;
}

void CProject::ResetNetworkCaches()
{
    for (CMyArray<double, double>* temps : {&m_NetworkHighTemp, &m_NetworkLowTemp}) {
        for (double& t : *temps)
            t = -999.0;
    }
    for (CMyArray<BYTE, BYTE>* known : {&m_NetworkFluidKnown, &m_NetworkHighTempKnown, &m_NetworkLowTempKnown}) {
        for (BYTE& b : *known)
            b = 0;
    }
}

// ---- Dependency order of the queue

void CProject::OrderRequestQueue()
{
    const int size = static_cast<int>(m_UpdateInfoQueue.GetSize());
    if (size <= 1)
        return;
    int first = 0;
    for (int i = 1; i <= size; ++i) {
        if (i == size || m_UpdateInfoQueue[i]->m_Code != m_UpdateInfoQueue[first]->m_Code) {
            if (i - 1 != first)
                OrderRequestRun(first, i - 1);
            first = i;
        }
    }
}

void CProject::OrderRequestRun(int first, int last)
{
    int i = first;
    int j = first;
    int a = first;
    CMyArray<int, int> found;
    std::vector<CUpdateInfo*> moving;
    while (i <= last) {
        if (i == a)
            ++a;
        if (!FindRequestDependencies(i, first, last + 1, nullptr)) {
            if (i != j)
                MoveRequest(j, i);
            ++i;
            ++j;
            continue;
        }
        found.RemoveAll();
        if (!FindRequestDependencies(i, a, last + 1, &found)) {
            ++i;
            continue;
        }
        // The contributors go in front of the request, in the order they were found. They are
        // moved by identity: each move shifts the positions of the others.
        moving.clear();
        for (const int position : found) {
            CUpdateInfo* request = m_UpdateInfoQueue[position];
            if (std::find(moving.begin(), moving.end(), request) == moving.end())
                moving.push_back(request);
        }
        for (std::size_t k = 0; k < moving.size(); ++k) {
            for (int p = i; p <= last; ++p) {
                if (m_UpdateInfoQueue[p] == moving[k]) {
                    MoveRequest(i + static_cast<int>(k), p);
                    break;
                }
            }
        }
        a += static_cast<int>(moving.size());
    }
}

bool CProject::FindRequestDependencies(int request, int first, int end, CMyArray<int, int>* found)
{
    const int size = static_cast<int>(m_UpdateInfoQueue.GetSize());
    if (request < 0 || request >= size)
        return false;
    end = std::min(end, size);
    first = std::max(first, 0);
    const CUpdateInfo* asker = m_UpdateInfoQueue[request];
    bool any = false;
    for (const int handle : asker->m_ResolverSet) {
        const DWORD bits = static_cast<DWORD>(handle);
        const bool componentSide = (bits & NodeHandle::ComponentSide) != 0;
        const bool connectorSide = !componentSide && (bits & NodeHandle::ConnectorSide) != 0;
        if (!componentSide && !connectorSide)
            continue;
        const CConnectInfo* info = GetConnectInfo(NodeHandle::Index(handle));
        if (!info)
            continue;
        for (int p = first; p < end; ++p) {
            const CUpdateInfo* other = m_UpdateInfoQueue[p];
            const bool match = componentSide ? (!other->m_pConnector && info->m_pComponent &&
                                                other->m_pComponent == info->m_pComponent)
                                             : (info->m_pConnector && other->m_pConnector == info->m_pConnector);
            if (!match)
                continue;
            if (!found)
                return true;
            found->Add(p);
            any = true;
        }
    }
    return any;
}

void CProject::MoveRequest(int to, int from)
{
    if (to == from)
        return;
    m_UpdateInfoQueue.Move(to, from);
}
