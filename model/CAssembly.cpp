#include "model/CAssembly.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectIndex.h"

IMPLEMENT_DYNAMIC(CAssembly, CObject)

CAssembly::CAssembly(CProject* project) : m_pProject(project) {}

CAssembly::~CAssembly() = default;

void CAssembly::CollectObjects(CObArray& objects, CObArray& annotations) const
{
    if (!HasObjects())
        return;
    for (CComponent* component : m_ComponentArray)
        objects.Add(component);
    for (CConnector* connector : m_ConnectorArray)
        objects.Add(connector);
    for (CProjectDispObj* member : m_MemberArray)
        objects.Add(member);
    objects.Add(nullptr);
    for (CPhysicalConnection* connection : m_PhysicalConnectionArray)
        annotations.Add(connection);
    annotations.Add(nullptr);
}

void CAssembly::RemoveObjectsFromProject()
{
    if (m_pProject) {
        // A removal recorded for undo would hand the object to its undo item, which deletes it.
        ++m_pProject->m_UndoSuspend;
        const auto removeAll = [this](const auto& list) {
            for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
                if (list[i])
                    m_pProject->RemoveObject(list[i]);
        };
        removeAll(m_MemberArray);
        removeAll(m_ConnectorArray);
        removeAll(m_ComponentArray);
        for (INT_PTR i = m_PhysicalConnectionArray.GetSize() - 1; i >= 0; --i) {
            const int at = m_pProject->FindListPosition(m_PhysicalConnectionArray[i], ProjectList::PhysicalConnection);
            if (at >= 0)
                m_pProject->RemovePhysicalConnectionAt(at);
        }
        --m_pProject->m_UndoSuspend;
    }
    m_ComponentArray.RemoveAll();
    m_ConnectorArray.RemoveAll();
    m_MemberArray.RemoveAll();
    m_PhysicalConnectionArray.RemoveAll();
}
