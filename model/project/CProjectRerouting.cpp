// Connector rerouting, hop crossings and reconnection.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProjectObjectIndex.h"

#include <vector>

namespace {

// Redraws the places of the annotations attached to the connector.
void InvalidateAnnotations(const CAnnotationArray& annotations)
{
    for (INT_PTR i = 0; i < annotations.GetSize(); ++i) {
        if (CAnnotation* annotation = annotations[i])
            annotation->Invalidate();
    }
}

} // namespace

void CProject::RerouteConnectors(CComponent* component, bool tidy)
{
    if (m_RerouteSuspend != 0)
        return;
    // The connectors with an end at the component come from the index in list order; a copy,
    // since refitting a route may redraw and re-register what it touches.
    std::vector<CConnector*> connectors;
    if (component) {
        for (CObject* obj : m_pIndex->Referrers(ProjectRelation::ConnectorEnd, component))
            connectors.push_back(static_cast<CConnector*>(obj));
    } else {
        for (int i = 0; i < GetListLength(ProjectList::Connector); ++i)
            connectors.push_back(static_cast<CConnector*>(GetListedAt(ProjectList::Connector, i)));
    }
    if (connectors.empty())
        return;
    for (CConnector* connector : connectors) {
        if (!connector || (!m_RoutesHeldInReplay.empty() && m_RoutesHeldInReplay.count(connector)))
            continue;
        CAnnotationArray annotations;
        GetAttachedAnnotations(connector, annotations);
        InvalidateAnnotations(annotations);
        connector->FitToPorts(false);
        if (tidy)
            connector->TidyRoute(component);
        InvalidateAnnotations(annotations);
    }
    // The routes changed without an undo item of their own (the caller recorded the component).
    InvalidateCrossings();
}

void CProject::RerouteConnectorsOf(const CProjectDispObjArray& objects, bool tidy)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        if (auto* component = DYNAMIC_DOWNCAST(CComponent, objects[i]))
            RerouteConnectors(component, tidy);
    }
}

// A component answering 1 (it changed something) restarts the scan from the end of the list;
// one answering 2 is removed, and the scan restarts too. A component class that kept answering
// 1 for the same state would hang the program (reconnection runs at every load), so the
// restarts for answer 1 are bounded by a generous multiple of the components; a removal always
// shortens the list and needs no bound. A component that cannot be removed is passed over.
void CProject::ReconnectAllComponents()
{
    const int initial = GetListLength(ProjectList::Component);
    const long long maxChangeRestarts = 16LL * (static_cast<long long>(initial) + 1);
    long long changeRestarts = 0;
    int i = initial - 1;
    while (i >= 0) {
        const int length = GetListLength(ProjectList::Component);
        if (i >= length) {
            i = length - 1;
            continue;
        }
        auto* component = static_cast<CComponent*>(GetListedAt(ProjectList::Component, i));
        const int answer = component ? component->ReconnectConnectors() : 0;
        if (answer == 2) {
            if (RemoveObject(component)) {
                i = GetListLength(ProjectList::Component) - 1;
                continue;
            }
        } else if (answer == 1 && changeRestarts < maxChangeRestarts) {
            ++changeRestarts;
            i = GetListLength(ProjectList::Component) - 1;
            continue;
        }
        --i;
    }
}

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
