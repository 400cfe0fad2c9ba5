#include "model/CASHRAECLTDDataDoor.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAECLTDDataDoor::operator==(const CASHRAECLTDDataDoor& o) const
{
    return m_DoorType == o.m_DoorType && m_U == o.m_U && m_R == o.m_R;
}

void CASHRAECLTDDataDoor::SyncUR(bool inputU)
{
    if (inputU)
        m_R = SafeReciprocal(m_U);
    else
        m_U = SafeReciprocal(m_R);
}

void CASHRAECLTDDataDoor::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAECLTDDataDoor);
        ar << m_DoorType << m_U << m_R;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAECLTDDataDoor)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAECLTDDataDoor, "CASHRAECLTDDataDoor");
    ar >> m_DoorType >> m_U >> m_R;
}
