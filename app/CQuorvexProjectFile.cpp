#include "app/CQuorvexProjectFile.h"

#include "model/project/CProject.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDocument.h"

#include <memory>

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

CProject* CQuorvexProjectFile::DetachProject()
{
    CProject* project = m_pProject;
    m_pProject = nullptr;
    return project;
}

bool CQuorvexProjectFile::WriteBytes(CProject& project, std::vector<BYTE>& out)
{
    CQuorvexProjectFile file(nullptr, true, &project);
    try {
        CMemFile mem(4096);
        CArchive ar(&mem, CArchive::store, 4096);
        file.Serialize(ar);
        ar.Close();
        out = mem.Detach();
    } catch (...) {
        file.DetachProject();
        throw;
    }
    file.DetachProject();
    return true;
}

CProject* CQuorvexProjectFile::ReadFrom(CFile& file, CDocument* document)
{
    CQuorvexProjectFile reader(document, true);
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
    ar.m_pDocument = document;
    reader.Serialize(ar);
    ar.Close();
    return reader.DetachProject();
}
