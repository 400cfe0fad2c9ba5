#include "model/CLinkedFile.h"

#include "common/CPath.h"
#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CLinkedData.h"
#include "model/ObjectArrays.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <ctime>

IMPLEMENT_DYNAMIC(CLinkedFile, CObject)

CLinkedFile::CLinkedFile() : m_FileTime(static_cast<LONGLONG>(std::time(nullptr))) {}

CLinkedFile::CLinkedFile(const CString& path) : m_FileName(path)
{
    m_FileTime = GetFileTime();
}

CLinkedFile::CLinkedFile(const CLinkedFile& other)
    : CObject(other), m_ClassTag(other.m_ClassTag), m_FileName(other.m_FileName), m_FileTime(other.m_FileTime),
      m_UpdateLinkedData(other.m_UpdateLinkedData)
{
}

CLinkedFile::~CLinkedFile()
{
    DeleteArrayElements(m_LinkedDataArray);
}

LONGLONG CLinkedFile::GetFileTime() const
{
    const LONGLONG now = static_cast<LONGLONG>(std::time(nullptr));
    if (m_FileName.IsEmpty() || !IsPathWithinLimits(m_FileName))
        return now;
    CFileStatus status;
    if (!CFile::GetStatus(ToLocalPath(m_FileName), status) || (status.m_attribute & CFile::directory))
        return now;
    return status.m_mtime;
}

// The record kinds come with the load import; until then no stored record can be read back.
CLinkedData* CLinkedFile::CreateLinkedData(WORD)
{
    return nullptr;
}

void CLinkedFile::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::LinkedFile, ArchiveVersion::LinkedFile);
        ar << m_FileName << TimeMarker << m_FileTime;
        StoreObjectArray(ar, file, m_LinkedDataArray);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::LinkedFile);
    if (version != ArchiveVersion::LinkedFile)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::LinkedFile, "CLinkedFile");
    ar >> m_FileName;
    DWORD time = 0;
    ar >> time;
    if (time == TimeMarker)
        ar >> m_FileTime;
    else
        m_FileTime = static_cast<std::int32_t>(time); // seconds, sign-extended
    const ArrayOwner owner{version, ArchiveVersion::LinkedFile, "CLinkedFile", "m_LinkedDataArray"};
    LoadObjectArray(ar, file, m_LinkedDataArray, owner, [](WORD tag) { return CreateLinkedData(tag); });
}
