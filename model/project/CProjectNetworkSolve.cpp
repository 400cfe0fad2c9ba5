// The network solve: tees that settle their flows through value requests queue them, and the
// queue is worked off pass after pass until no answer changes. A tee that changes its port roles
// meanwhile makes the solve start again.
#include "model/project/CProject.h"

#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/CUpdateInfo.h"

namespace {
// Passes over the queue per round, and rounds started again by changed port roles: a network
// whose answers still change after this many is left as it stands and reported unsettled.
constexpr int MaxPasses = 51;
constexpr int MaxRounds = 51;
} // namespace

void CProject::SolveNetwork()
{
    int rounds = 0;
    do {
        s_bPortRolesChanged = false;
        ClearRequestQueue();
        for (CComponent* component : m_ComponentArray) {
            if (auto* tee = dynamic_cast<CTee*>(component))
                tee->QueueNetworkRequests();
        }
        // Without a queued request nothing can have changed a role since the flow states were
        // last written, and writing them again would only redraw every connector.
        const bool queued = m_UpdateInfoQueue.GetSize() > 0;
        for (int pass = 0; m_UpdateInfoQueue.GetSize() > 0; ++pass) {
            if (pass == MaxPasses) {
                m_bNetworkUnsettled = true;
                break;
            }
            int changed = 0;
            // A request may retire itself (the queue moves the cursor back) or queue others.
            for (m_UpdateInfoCursor = 0; m_UpdateInfoCursor < m_UpdateInfoQueue.GetSize(); ++m_UpdateInfoCursor)
                changed += m_UpdateInfoQueue[m_UpdateInfoCursor]->Resolve(this);
            if (changed == 0)
                break;
        }
        ClearRequestQueue();
        if (!queued && !s_bPortRolesChanged)
            continue;
        const int size = static_cast<int>(m_ConnectInfoArray.GetSize());
        for (int k = 0; k < static_cast<int>(m_ConnectorArray.GetSize()) && 2 * k + 1 < size; ++k) {
            for (int s = 0; s < 2; ++s)
                m_ConnectorArray[k]->SetComputedFlow(s, m_ConnectInfoArray[2 * k].m_FlowRole[s],
                                                     m_ConnectInfoArray[2 * k + 1].m_FlowRole[s]);
        }
    } while (s_bPortRolesChanged && ++rounds < MaxRounds);
    if (s_bPortRolesChanged) {
        m_bNetworkUnsettled = true;
        s_bPortRolesChanged = false;
    }
}
