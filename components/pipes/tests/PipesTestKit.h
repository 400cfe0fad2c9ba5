// Test helpers of the pipe family: real hydronic pipes and tees laid between the network kit's
// components. The tests calculate the network as the window does, through CProject::Calculate.
#pragma once

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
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

// What drawing the pipes does after a calculation: each pipe brings the values it shows up to
// date (its fluid temperature, its callouts), as the view's paint and the property pages make it.
inline void UpdateAsDrawn(CProject& project)
{
    for (CConnector* connector : project.m_ConnectorArray)
        connector->UpdateIfModified();
}

} // namespace PipesTestKit
