#include "platform/core/Exceptions.h"

#include <cerrno>

CString CArchiveException::GetErrorMessage() const
{
    CString text;
    switch (m_cause) {
    case endOfFile:
        text = "An attempt was made to access an object beyond the end of the file";
        break;
    case readOnly:
        text = "An attempt was made to write to an archive opened for loading";
        break;
    case writeOnly:
        text = "An attempt was made to read from an archive opened for storing";
        break;
    case badIndex:
    case badClass:
    case badSchema:
        text = "The file has an invalid format";
        break;
    default:
        text = "An unexpected error occurred while reading or writing the file";
        break;
    }
    if (!m_strFileName.IsEmpty())
        text = m_strFileName + ": " + text;
    return text;
}

CString CFileException::GetErrorMessage() const
{
    CString text;
    switch (m_cause) {
    case fileNotFound:
        text = "The file was not found";
        break;
    case badPath:
        text = "The path is invalid";
        break;
    case accessDenied:
        text = "Access to the file was denied";
        break;
    case sharingViolation:
    case lockViolation:
        text = "The file is in use";
        break;
    case diskFull:
        text = "The disk is full";
        break;
    case endOfFile:
        text = "The end of the file was reached";
        break;
    default:
        text = "An error occurred while accessing the file";
        break;
    }
    if (!m_strFileName.IsEmpty())
        text = m_strFileName + ": " + text;
    return text;
}

CFileException::Cause CFileException::OsErrorToCause(int error)
{
    switch (error) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return accessDenied;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case ENOSPC:
        return diskFull;
    case EBUSY:
        return sharingViolation;
    case EIO:
        return hardIO;
    default:
        return genericException;
    }
}

void AfxThrowArchiveException(CArchiveException::Cause cause, const CString& fileName)
{
    throw CArchiveException(cause, fileName);
}

void AfxThrowFileException(CFileException::Cause cause, long osError, const CString& fileName)
{
    throw CFileException(cause, osError, fileName);
}

void AfxThrowUserException()
{
    throw CUserException();
}

void AfxThrowUserException(const CString& diagnostic)
{
    throw CUserException(diagnostic);
}

void AfxThrowMemoryException()
{
    throw CMemoryException();
}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}
