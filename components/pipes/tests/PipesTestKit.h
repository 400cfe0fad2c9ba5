// Test helpers of the pipe family: real hydronic pipes laid between the network kit's components,
// and one calculation of a hand-built network as the project's calculation runs it (branch
// traces of the tees, every object marked modified with its requests queued, the request passes,
// then the at-once requests and the recalculation of every object).
#pragma once

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

namespace PipesTestKit {

// A hydronic pipe from (from, fromPort) to (to, toPort), of the length (ft) and material, with
// the flow direction of both seasons (FlowDirection codes).
inline CPipeHydronic* Pipe(CProject& project, CComponent* from, int fromPort, CComponent* to, int toPort,
                           double length = 100.0, BYTE material = 0, BYTE direction = 0)
{
    auto* pipe = new CPipeHydronic(&project);
    pipe->SetEnds(from, from ? fromPort : -1, to, to ? toPort : -1);
    pipe->m_Material = material;
    pipe->m_EnteredLength = length;
    pipe->m_FlowDirection[0] = pipe->m_FlowDirection[1] = direction;
    ++project.m_NetworkRebuildSuspend;
    project.InsertConnector(pipe);
    --project.m_NetworkRebuildSuspend;
    return pipe;
}

// A hydronic tee added to the project's components.
inline CTeePipeHydronic* Tee(CProject& project)
{
    auto* tee = new CTeePipeHydronic(&project);
    ++project.m_NetworkRebuildSuspend;
    project.InsertComponent(tee, nullptr);
    --project.m_NetworkRebuildSuspend;
    return tee;
}

// Works off the queued requests pass after pass until no answer changes (at most 50 passes).
inline void RunRequestPasses(CProject& project)
{
    for (int pass = 0; pass < 50 && project.m_UpdateInfoQueue.GetSize() > 0; ++pass) {
        int changed = 0;
        for (project.m_UpdateInfoCursor = 0; project.m_UpdateInfoCursor < project.m_UpdateInfoQueue.GetSize();
             ++project.m_UpdateInfoCursor)
            changed += project.m_UpdateInfoQueue[project.m_UpdateInfoCursor]->Resolve(&project);
        if (changed == 0)
            break;
    }
    project.ClearRequestQueue();
}

// One calculation of the project's network.
inline void Calculate(CProject& project)
{
    project.RebuildNetwork();
    for (CComponent* component : project.m_ComponentArray)
        component->TraceBranchPaths();
    for (CComponent* component : project.m_ComponentArray)
        component->ClassifyBranchPorts();
    for (CComponent* component : project.m_ComponentArray)
        component->SetModified(false);
    for (CConnector* connector : project.m_ConnectorArray)
        connector->SetModified(false);
    RunRequestPasses(project);
    for (CConnector* connector : project.m_ConnectorArray)
        connector->UpdateIfModified();
}

} // namespace PipesTestKit
