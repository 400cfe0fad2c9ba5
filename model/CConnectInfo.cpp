#include "model/CConnectInfo.h"

#include "model/CComponent.h"
#include "model/CConnector.h"

CConnectInfo& CConnectInfo::operator=(const CConnectInfo& other)
{
    Copy(other);
    return *this;
}

void CConnectInfo::Copy(const CConnectInfo& other)
{
    if (this == &other)
        return;
    m_pComponent = other.m_pComponent;
    m_nPort = other.m_nPort;
    m_pConnector = other.m_pConnector;
    m_nHostRecord = other.m_nHostRecord;
    m_nNetwork = other.m_nNetwork;
    m_LinkArray.RemoveAll();
    for (const int link : other.m_LinkArray)
        m_LinkArray.Add(link);
    m_FlowRole[0] = other.m_FlowRole[0];
    m_FlowRole[1] = other.m_FlowRole[1];
}

void CConnectInfo::Set(CComponent* component, int port, CConnector* connector)
{
    m_pComponent = component;
    m_nPort = port;
    m_pConnector = connector;
    for (int s = 0; s < 2; ++s)
        m_FlowRole[s] = component ? component->GetConnectPointFlowRoleFor(s, port) : ConnectFlow::None;
    if (connector) {
        for (int s = 0; s < 2; ++s) {
            const bool startEnd = component == connector->m_pStartComponent;
            const bool finishEnd = !startEnd && component == connector->m_pEndComponent;
            switch (connector->m_FlowDirection[s]) {
            case FlowDirection::StartToEnd:
                if (startEnd)
                    m_FlowRole[s] = ConnectFlow::Leaves;
                else if (finishEnd)
                    m_FlowRole[s] = ConnectFlow::Enters;
                break;
            case FlowDirection::EndToStart:
                if (startEnd)
                    m_FlowRole[s] = ConnectFlow::Enters;
                else if (finishEnd)
                    m_FlowRole[s] = ConnectFlow::Leaves;
                break;
            case FlowDirection::Dual:
                m_FlowRole[s] = ConnectFlow::Dual;
                break;
            case FlowDirection::None:
                m_FlowRole[s] = ConnectFlow::NoFlow;
                break;
            default:
                break; // Automatic: the port's own role stands
            }
        }
    }
    m_nHostRecord = -1;
    m_nNetwork = -1;
    m_LinkArray.RemoveAll();
}

int CConnectInfo::AddLink(int record)
{
    return static_cast<int>(m_LinkArray.FindOrAdd(record));
}
