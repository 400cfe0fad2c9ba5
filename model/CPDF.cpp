#include "model/CPDF.h"

#include "common/CPath.h"
#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

#include <cmath>

namespace {

// The project asks for paths relative to its file.
bool PDFWantsRelativePaths(CQuorvexFile* file)
{
    const CProject* project = file ? file->GetProject() : nullptr;
    return project && (project->m_OptionFlags & ProjectOption::RelativePaths);
}

// The folder of the file the archive reads or writes; empty for memory streams.
CString PDFArchiveFolder(const CArchive& ar)
{
    if (ar.m_strFileName.IsEmpty())
        return CString();
    return CPath(ar.m_strFileName).GetDriveDirectory();
}

// Smallest stored sizes, for checking the counts read: a tag and a version-0 file (an empty
// path); a tag and a version-0 mapping.
constexpr ULONGLONG MinStoredPDFFile = 2 + 1;
constexpr ULONGLONG MinStoredPDFMapping = 2 + 1 + 4 * 4 + 1 + 8 + 1 + 8 + 8;

void ExchangePDFFlag(CArchive& ar, BYTE& flag)
{
    if (ar.IsStoring()) {
        ar << (flag != 0);
        return;
    }
    bool value = false;
    ar >> value;
    flag = value ? 1 : 0;
}

// A list of the set: a DWORD count, then each element's tag and record.
template <class T> void StorePDFList(CArchive& ar, CQuorvexFile* file, CArray<T, const T&>& list)
{
    ar << static_cast<DWORD>(list.GetSize());
    for (T& element : list) {
        ar << T::m_ClassTag;
        element.Serialize(ar, file);
    }
}

// Reads such a list; the count is checked against the bytes left (each element takes at least
// minStored bytes), and a tag of another class is refused with refusal, naming the owner's
// stored version.
template <class T>
void LoadPDFList(CArchive& ar, CQuorvexFile* file, CArray<T, const T&>& list, ULONGLONG minStored, WORD ownerVersion,
                 WORD ownerCurrent, const char* refusal)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, minStored);
    list.SetSize(static_cast<INT_PTR>(count));
    for (T& element : list) {
        WORD tag = 0;
        ar >> tag;
        if (tag != T::m_ClassTag)
            ThrowInvalidFileFormat(ar, ownerVersion, ownerCurrent, refusal);
        element.Serialize(ar, file);
    }
}

} // namespace

// ---- Files

void CPDFFile::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::PDFFile);
        CString path = m_Path;
        BYTE relative = 0;
        if (!path.IsEmpty() && PDFWantsRelativePaths(file)) {
            const CString folder = PDFArchiveFolder(ar);
            const CString relativePath = folder.IsEmpty() ? CString() : CPath(path).MakeRelative(folder);
            if (!relativePath.IsEmpty()) {
                path = relativePath;
                relative = 1;
            }
        }
        ar << relative << path;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version > ArchiveVersion::PDFFile)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PDFFile, "CPDFFile");
    BYTE relative = 0;
    if (version >= 1)
        ar >> relative;
    ar >> m_Path;
    if (relative && !m_Path.IsEmpty() && PDFWantsRelativePaths(file)) {
        const CString folder = PDFArchiveFolder(ar);
        const CString fullPath = folder.IsEmpty() ? CString() : CPath(m_Path).MakeAbsolute(folder);
        if (!fullPath.IsEmpty())
            m_Path = fullPath;
    }
}

// ---- Mappings

bool CPDFMapping::operator!=(const CPDFMapping& o) const
{
    return m_bVisible != o.m_bVisible || m_Column != o.m_Column || m_Row != o.m_Row || m_FileIndex != o.m_FileIndex ||
           m_Page != o.m_Page || m_bOffsetYNegative != o.m_bOffsetYNegative || m_OffsetY != o.m_OffsetY ||
           m_bOffsetXNegative != o.m_bOffsetXNegative || m_OffsetX != o.m_OffsetX || m_Scale != o.m_Scale ||
           m_Rotation != o.m_Rotation;
}

void CPDFMapping::SetOffsetX(double value)
{
    m_bOffsetXNegative = value < 0.0 ? 1 : 0;
    m_OffsetX = std::fabs(value);
}

void CPDFMapping::SetOffsetY(double value)
{
    m_bOffsetYNegative = value < 0.0 ? 1 : 0;
    m_OffsetY = std::fabs(value);
}

void CPDFMapping::Serialize(CArchive& ar, CQuorvexFile* file)
{
    WORD version = ArchiveVersion::PDFMapping;
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, version);
    } else {
        version = file->GetObjectVersion(m_ClassTag);
        if (version > ArchiveVersion::PDFMapping)
            ThrowInvalidFileFormat(ar, version, ArchiveVersion::PDFMapping, "CPDFMapping");
    }
    ExchangePDFFlag(ar, m_bVisible);
    if (ar.IsStoring()) {
        ar << m_Column << m_Row << m_FileIndex << m_Page << m_bOffsetYNegative << m_OffsetY << m_bOffsetXNegative
           << m_OffsetX << m_Scale << m_Rotation;
        return;
    }
    ar >> m_Column >> m_Row >> m_FileIndex >> m_Page >> m_bOffsetYNegative >> m_OffsetY >> m_bOffsetXNegative >>
        m_OffsetX >> m_Scale;
    for (const double value : {m_OffsetY, m_OffsetX, m_Scale})
        CheckDrawingValue(ar, value, version, ArchiveVersion::PDFMapping, "CPDFMapping");
    if (version >= 1)
        ar >> m_Rotation;
}

// ---- The set

bool CPDF::operator!=(const CPDF& o) const
{
    if (m_fileArray.GetSize() != o.m_fileArray.GetSize() || m_mappingArray.GetSize() != o.m_mappingArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        if (m_fileArray[i].m_Path != o.m_fileArray[i].m_Path)
            return true;
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i)
        if (m_mappingArray[i] != o.m_mappingArray[i])
            return true;
    return false;
}

void CPDF::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::PDF);
        StorePDFList(ar, file, m_fileArray);
        StorePDFList(ar, file, m_mappingArray);
        return;
    }

    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::PDF)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PDF, "CPDF");
    // Read into new lists, so that a refused element leaves the record as it was.
    CArray<CPDFFile, const CPDFFile&> files;
    CArray<CPDFMapping, const CPDFMapping&> mappings;
    LoadPDFList(ar, file, files, MinStoredPDFFile, version, ArchiveVersion::PDF,
                "CPDF: m_fileArray: Unsupported Object Type");
    LoadPDFList(ar, file, mappings, MinStoredPDFMapping, version, ArchiveVersion::PDF,
                "CPDF: m_mappingArray: Unsupported Object Type");
    m_fileArray.Copy(files);
    m_mappingArray.Copy(mappings);
}
