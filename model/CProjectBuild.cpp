#include "model/CProjectBuild.h"

#include "model/CAssembly.h"
#include "model/project/CProject.h"

CProjectBuild::CProjectBuild(CProject* project, bool scratchCopy)
    : m_pProject(scratchCopy ? new CProject(*project) : project), m_bOwnsProject(scratchCopy)
{
    ++m_pProject->m_UndoSuspend;
    ++m_pProject->m_NetworkRebuildSuspend;
}

CProjectBuild::~CProjectBuild()
{
    for (INT_PTR i = 0; i < m_Assemblies.GetSize(); ++i)
        delete m_Assemblies[i];
    m_Assemblies.RemoveAll();
    if (m_bOwnsProject) {
        delete m_pProject;
    } else {
        --m_pProject->m_UndoSuspend;
        --m_pProject->m_NetworkRebuildSuspend;
        m_pProject->Calculate(false);
    }
}

bool CProjectBuild::HasBuiltObjects() const
{
    for (const CAssembly* assembly : m_Assemblies)
        if (assembly && assembly->HasObjects())
            return true;
    return false;
}

void CProjectBuild::ExtractObjects(CObArray& objects, CObArray& annotations)
{
    objects.RemoveAll();
    annotations.RemoveAll();
    for (const CAssembly* assembly : m_Assemblies)
        if (assembly)
            assembly->CollectObjects(objects, annotations);
    for (INT_PTR i = m_Assemblies.GetSize() - 1; i >= 0; --i)
        if (m_Assemblies[i] && m_Assemblies[i]->HasObjects())
            m_Assemblies[i]->RemoveObjectsFromProject();
}
