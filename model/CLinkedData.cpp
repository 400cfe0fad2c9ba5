#include "model/CLinkedData.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CLinkedData, CObject)

void CLinkedData::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const CProject* project = file->GetProject();
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::LinkedData, ArchiveVersion::LinkedData);
        ar << static_cast<BYTE>(m_Active ? 1 : 0);
        ar << (project && m_Component ? project->GetObjectIndex(m_Component) : -1);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::LinkedData);
    if (version != ArchiveVersion::LinkedData)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::LinkedData, "CLinkedData");
    ar >> m_Active;
    int index = -1;
    ar >> index;
    m_Component = nullptr;
    CProjectDispObj* obj = project && index != -1 ? project->GetObjectByIndex(index) : nullptr;
    if (obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)))
        m_Component = static_cast<CComponent*>(obj);
}
