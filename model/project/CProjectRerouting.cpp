// Connector rerouting, hop crossings and reconnection.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"

// Refitting connectors to moved ports belongs to the rerouting work; until then a move leaves
// the routes as they are.
void CProject::RerouteConnectors(CComponent*, bool) {}

void CProject::ReconnectAllComponents() {}

void CProject::InvalidateCrossings()
{
    m_CrossingIndex.Invalidate();
}

// The index is built from every connector of the project when it is asked and out of date. The
// list operations, undo and redo, and every recorded connector or component change mark it out
// of date; code that changes routes without recording them calls InvalidateCrossings.
void CProject::FindCrossings(const CPointD& from, const CPointD& to, CMyArray<double, double>& out) const
{
    if (!m_CrossingIndex.IsValid())
        m_CrossingIndex.Build(m_ConnectorArray);
    m_CrossingIndex.FindCrossings(from, to, out);
}
