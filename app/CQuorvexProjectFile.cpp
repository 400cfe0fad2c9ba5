#include "app/CQuorvexProjectFile.h"

#include "model/project/CProject.h"
#include "platform/core/Exceptions.h"

CQuorvexProjectFile::CQuorvexProjectFile(CCmdTarget* owner, bool temporary)
    : CQuorvexProjectFile(owner, temporary, new CProject(nullptr, temporary))
{
}

CQuorvexProjectFile::CQuorvexProjectFile(CCmdTarget* owner, bool temporary, CProject* project)
    : m_pOwner(owner), m_pProject(project), m_Temporary(temporary)
{
}

CQuorvexProjectFile::~CQuorvexProjectFile()
{
    delete m_pProject;
}

void CQuorvexProjectFile::AddConversionNotice(DWORD bits)
{
    if (m_pProject)
        m_pProject->m_ConversionNotices |= bits;
}

void CQuorvexProjectFile::SerializeProject(CArchive& ar)
{
    if (!m_pProject)
        AfxThrowArchiveException(CArchiveException::genericException);
    m_pProject->Serialize(ar, this);
}

void CQuorvexProjectFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteHeader(ar, FileTypeProject, CurrentVersion);
        ar << static_cast<BYTE>(1);
        SerializeVersionTableHeader(ar);
        ar << ProjectClassTag;
        SerializeProject(ar);
        SerializeVersionTableTrailer(ar);
        return;
    }

    const WORD version =
        ReadHeader(ar, FileTypeProject, "This is not an Quorvex file.", "This is not an Quorvex project file.");
    if (version > CurrentVersion)
        ThrowInvalidFileFormat(ar, version, CurrentVersion, "CQuorvexProjectFile");
    if (version >= 4) {
        BYTE unused = 0; // always written as 1; carries nothing
        ar >> unused;
    }
    if (version < 3)
        ReadInlineTable(ar);
    else if (version < 5)
        ReadVersionTableHeader32(ar);
    else
        SerializeVersionTableHeader(ar);

    WORD tag = 0;
    ar >> tag;
    if (tag != ProjectClassTag)
        ThrowInvalidFileFormat(ar, version, CurrentVersion, "CQuorvexProjectFile: m_pProject: Unsupported Object Type");
    SerializeProject(ar);

    if (version >= 5)
        SerializeVersionTableTrailer(ar);
    else if (version >= 3)
        SkipVersionTableTrailer32(ar);
}
