#include "model/CTransferAir.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CTransferAir, CProjectDispObj)

CTransferAir::CTransferAir(CProject* project) : CProjectDispObj(project)
{
    Reset();
}

CTransferAir::CTransferAir(const CTransferAir& other) : CProjectDispObj(other)
{
    CopyFields(other);
}

CTransferAir& CTransferAir::operator=(const CTransferAir& other)
{
    if (this == &other)
        return *this;
    CProjectDispObj::operator=(other);
    CopyFields(other);
    return *this;
}

void CTransferAir::Reset()
{
    m_ClassTag = ClassTag::TransferAir;
    m_pFromSpace = nullptr;
    m_pToSpace = nullptr;
    m_Airflow[0] = 0.0;
    m_Airflow[1] = 0.0;
}

void CTransferAir::CopyFields(const CTransferAir& other)
{
    m_pFromSpace = other.m_pFromSpace;
    m_FromName = other.m_FromName;
    m_pToSpace = other.m_pToSpace;
    m_ToName = other.m_ToName;
    m_Airflow[0] = other.m_Airflow[0];
    m_Airflow[1] = other.m_Airflow[1];
}

namespace {

// The index written for an end: its space's place in the project, -1 for none. The end's text
// follows exactly when the index names no object, as the reader expects; so a space that is not
// in the project is written as a text end rather than as an index without its text.
void StoreEnd(CArchive& ar, const CProject* project, const CSpace* space, const CString& name)
{
    const int index = space && project ? project->GetObjectIndex(space) : -1;
    ar << index;
    if (index < 0)
        ar << name;
}

void LoadEnd(CArchive& ar, const CProject* project, CSpace*& space, CString& name)
{
    int index = -1;
    ar >> index;
    CProjectDispObj* obj = project ? project->GetObjectByIndex(index) : nullptr;
    space = obj && obj->IsKindOf(RUNTIME_CLASS(CSpace)) ? static_cast<CSpace*>(obj) : nullptr;
    name.Empty();
    if (!obj)
        ar >> name;
}

} // namespace

void CTransferAir::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::TransferAir, ArchiveVersion::TransferAir);
        StoreEnd(ar, m_pProject, m_pFromSpace, m_FromName);
        StoreEnd(ar, m_pProject, m_pToSpace, m_ToName);
        ar << m_Airflow[0] << m_Airflow[1];
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::TransferAir);
    if (version != ArchiveVersion::TransferAir)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::TransferAir, "CTransferAir");
    const CProject* project = file->GetProject();
    LoadEnd(ar, project, m_pFromSpace, m_FromName);
    LoadEnd(ar, project, m_pToSpace, m_ToName);
    ar >> m_Airflow[0] >> m_Airflow[1];
}

bool CTransferAir::operator==(const CTransferAir& other) const
{
    return m_pFromSpace == other.m_pFromSpace && m_FromName == other.m_FromName && m_pToSpace == other.m_pToSpace &&
           m_ToName == other.m_ToName && m_Airflow[0] == other.m_Airflow[0] && m_Airflow[1] == other.m_Airflow[1];
}
