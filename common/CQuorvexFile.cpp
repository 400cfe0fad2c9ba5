#include "common/CQuorvexFile.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

namespace {

// Positions are taken from and set on the underlying file after a flush, so that they are
// the archive's logical positions in the stream.
ULONGLONG CurrentPosition(CArchive& ar)
{
    ar.Flush();
    return ar.GetFile()->GetPosition();
}

void SeekTo(CArchive& ar, ULONGLONG position)
{
    ar.Flush();
    // A position past the end of the stream can only come from a damaged file.
    if (position > ar.GetFile()->GetLength())
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    ar.GetFile()->Seek(static_cast<LONGLONG>(position), CFile::begin);
}

} // namespace

WORD CQuorvexFile::GetObjectVersion(WORD tag) const
{
    for (const CObjectVersion& entry : m_ObjectVersionArray) {
        if (entry.m_Tag == tag)
            return entry.m_Version;
    }
    return AbsentObjectVersion;
}

void CQuorvexFile::AddObjectVersion(WORD tag, WORD version)
{
    for (const CObjectVersion& entry : m_ObjectVersionArray) {
        if (entry.m_Tag == tag)
            return;
    }
    m_ObjectVersionArray.Add(CObjectVersion{tag, version});
}

void CQuorvexFile::ResetTablePosition()
{
    m_TablePointerPosition = 0;
    m_TableOffset = 0;
    m_TableSize = 0;
}

void CQuorvexFile::ReadInlineTable(CArchive& ar)
{
    m_ObjectVersionArray.RemoveAll();
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 4);
    m_ObjectVersionArray.SetSize(count);
    for (CObjectVersion& entry : m_ObjectVersionArray)
        ar >> entry.m_Tag >> entry.m_Version;
}

void CQuorvexFile::ReadTableAt(CArchive& ar, ULONGLONG offset)
{
    m_TableOffset = offset;
    SeekTo(ar, offset);
    ReadInlineTable(ar);
    m_TableSize = CurrentPosition(ar) - m_TableOffset;
}

void CQuorvexFile::SerializeVersionTableHeader(CArchive& ar)
{
    m_TablePointerPosition = CurrentPosition(ar);
    if (ar.IsStoring()) {
        ar << static_cast<ULONGLONG>(m_TableOffset);
        m_ObjectVersionArray.RemoveAll();
        return;
    }
    ULONGLONG offset = 0;
    ar >> offset;
    ReadTableAt(ar, offset);
    SeekTo(ar, m_TablePointerPosition + 8);
}

void CQuorvexFile::ReadVersionTableHeader32(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    m_TablePointerPosition = CurrentPosition(ar);
    DWORD offset = 0;
    ar >> offset;
    ReadTableAt(ar, offset);
    SeekTo(ar, m_TablePointerPosition + 4);
}

void CQuorvexFile::SerializeVersionTableTrailer(CArchive& ar)
{
    if (ar.IsLoading()) {
        SkipVersionTableTrailer32(ar);
        return;
    }
    m_TableOffset = CurrentPosition(ar);
    CFile* file = ar.GetFile();
    file->Seek(static_cast<LONGLONG>(m_TablePointerPosition), CFile::begin);
    BYTE pointer[8];
    for (int i = 0; i < 8; ++i)
        pointer[i] = static_cast<BYTE>(m_TableOffset >> (8 * i));
    file->Write(pointer, sizeof pointer);
    file->Seek(static_cast<LONGLONG>(m_TableOffset), CFile::begin);
    ar << static_cast<DWORD>(m_ObjectVersionArray.GetSize());
    for (const CObjectVersion& entry : m_ObjectVersionArray)
        ar << entry.m_Tag << entry.m_Version;
    ResetTablePosition();
    ar.Flush();
}

void CQuorvexFile::SkipVersionTableTrailer32(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    const ULONGLONG position = CurrentPosition(ar);
    SeekTo(ar, position + m_TableSize);
    ResetTablePosition();
    ar.Flush();
}

void CQuorvexFile::WriteHeader(CArchive& ar, WORD fileType, WORD version)
{
    ar << ProjectFileMagic << fileType << version;
}

WORD CQuorvexFile::ReadHeader(CArchive& ar, WORD fileType, const char* wrongMagicText, const char* wrongTypeText)
{
    DWORD magic = 0;
    ar >> magic;
    if (magic != ProjectFileMagic) {
        AfxMessageBox(wrongMagicText, MB_ICONEXCLAMATION);
        AfxThrowUserException("wrong magic");
    }
    WORD type = 0;
    ar >> type;
    if (type != fileType) {
        AfxMessageBox(wrongTypeText, MB_ICONEXCLAMATION);
        AfxThrowUserException("wrong file type");
    }
    WORD version = 0;
    ar >> version;
    return version;
}

void ThrowInvalidFileFormat(CArchive& ar, int storedVersion, int currentVersion, const CString& text)
{
    CString message;
    if (!ar.m_strFileName.IsEmpty())
        message = ar.m_strFileName + "\n\nThe above file cannot be opened because the file format is invalid.";
    else
        message = "This cannot be opened because the file format is invalid.";
    message += "\n\nThis is usually the result of using outdated software. Please make sure you are using the lastest "
               "version of this software.";
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    CString diagnostic;
    diagnostic.Format("%s (stored version %d, current version %d)", text.GetString(), storedVersion, currentVersion);
    AfxThrowUserException(diagnostic);
}

void SkipBytes(CArchive& ar, int count)
{
    for (int i = 0; i < count; ++i) {
        BYTE unused = 0;
        ar >> unused;
    }
}
