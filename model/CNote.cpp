#include "model/CNote.h"

#include "common/CPath.h"
#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

namespace {

// The project whose settings decide relative paths, when it asks for them.
const CProject* RelativePathProject(CQuorvexFile* file)
{
    const CProject* project = file ? file->GetProject() : nullptr;
    return project && (project->m_OptionFlags & ProjectOption::RelativePaths) ? project : nullptr;
}

// The folder of the file the archive reads or writes; empty for memory streams (clipboard,
// copies), which have no place that a relative path could be taken from.
CString ArchiveFolder(const CArchive& ar)
{
    if (ar.m_strFileName.IsEmpty())
        return CString();
    return CPath(ar.m_strFileName).GetDriveDirectory();
}

} // namespace

bool CNote::Differs(const CNote& other) const
{
    return m_Flags != other.m_Flags || CompareStringsNoCase(m_Text, other.m_Text) != 0 ||
           CompareStringsNoCase(m_LinkedFile, other.m_LinkedFile) != 0;
}

void CNote::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const CProject* project = file->GetProject();
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Note, ArchiveVersion::Note);
        ar << m_Flags << m_Text;
        CString path = m_LinkedFile;
        BYTE relative = 0;
        if (!path.IsEmpty() && RelativePathProject(file)) {
            const CString folder = ArchiveFolder(ar);
            const CString relativePath = folder.IsEmpty() ? CString() : CPath(path).MakeRelative(folder);
            if (!relativePath.IsEmpty()) {
                path = relativePath;
                relative = 1;
            }
        }
        ar << relative << path;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::Note);
    if (version > ArchiveVersion::Note)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::Note, "CNote");

    if (version < 5) {
        // Old files kept only the two lowest coordination bits in their meaning of the time;
        // the higher bits the byte holds are added to the defaults.
        BYTE flags = 0;
        ar >> flags;
        m_Flags = (m_Flags & ~DWORD{0x3}) | flags;
        if (version < 3 && (flags & 0x1))
            m_Flags |= 0x2;
    } else {
        DWORD flags = 0;
        ar >> flags;
        if (project) {
            const DWORD mask = project->m_CoordinationMask;
            m_Flags = (m_Flags & ~mask) | (flags & mask);
        }
    }
    if (version == 0) {
        BYTE ignored[8]; // the note's position on the sheet (two 32-bit integers), no longer used
        ar.ReadExact(ignored, sizeof ignored);
    }
    ar >> m_Text;

    BYTE relative = 0;
    if (version >= 4)
        ar >> relative;
    else if (version >= 2)
        relative = 1; // paths of these versions are resolved like relative ones
    if (version >= 2)
        ar >> m_LinkedFile;

    if (relative && !m_LinkedFile.IsEmpty() && RelativePathProject(file)) {
        const CString folder = ArchiveFolder(ar);
        const CString fullPath = folder.IsEmpty() ? CString() : CPath(m_LinkedFile).MakeAbsolute(folder);
        // A path that was not relative after all, or one read without a file folder, stays as
        // it was stored.
        if (!fullPath.IsEmpty())
            m_LinkedFile = fullPath;
    }
}

int CountLines(const CString& text)
{
    int lines = 1;
    for (const char c : text.view()) {
        if (c == '\n')
            ++lines;
    }
    return lines;
}
