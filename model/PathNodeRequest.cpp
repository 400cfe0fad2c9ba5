#include "model/PathNodeRequest.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"

BYTE AskPathNode(CProject* project, int node, void* result, int code)
{
    const int port = project->GetConnectInfoPort(node);
    if (CComponent* component = project->GetConnectInfoComponent(node))
        return component->AnswerPathRequest(result, code, port);
    if (CConnector* connector = project->GetConnectInfoConnector(node)) {
        const CConnectInfo* info = project->GetConnectInfo(NodeHandle::Index(node));
        return connector->AnswerPathRequest(result, code, info ? info->m_pComponent : nullptr, port);
    }
    return 1;
}
