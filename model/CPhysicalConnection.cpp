#include "model/CPhysicalConnection.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CPhysicalConnection, CObject)

CPhysicalConnection::CPhysicalConnection(CProject* project) : m_pProject(project) {}

CPhysicalConnection::CPhysicalConnection(CProject* project, CProjectDispObj* container, CProjectDispObj* contained)
    : m_pContainer(container), m_pContained(contained), m_pProject(project)
{
}

void CPhysicalConnection::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::PhysicalConnection, ArchiveVersion::PhysicalConnection);
        const auto indexOf = [this](const CProjectDispObj* obj) {
            return obj && m_pProject ? m_pProject->GetObjectIndex(obj) : -1;
        };
        ar << indexOf(m_pContainer) << indexOf(m_pContained);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::PhysicalConnection);
    if (version != ArchiveVersion::PhysicalConnection)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PhysicalConnection, "CPhysicalConnection");
    int container = -1;
    int contained = -1;
    ar >> container >> contained;
    m_pProject = file->GetProject();
    const auto objectAt = [this](int index) -> CProjectDispObj* {
        return index >= 0 && m_pProject ? m_pProject->GetObjectByIndex(index) : nullptr;
    };
    m_pContainer = objectAt(container);
    m_pContained = objectAt(contained);
}
