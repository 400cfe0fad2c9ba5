// The framework's exception kinds, thrown by value and caught by reference.
#pragma once

#include "platform/core/CString.h"

#include <exception>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "CException"; }
    // The text a framework would show for this exception.
    virtual CString GetErrorMessage() const { return CString(what()); }
};

class CArchiveException : public CException {
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull,
    };
    explicit CArchiveException(Cause cause = none, const CString& fileName = CString())
        : m_cause(cause), m_strFileName(fileName)
    {
    }
    const char* what() const noexcept override { return "CArchiveException"; }
    CString GetErrorMessage() const override;

    Cause m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };
    explicit CFileException(Cause cause = none, long osError = 0, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    const char* what() const noexcept override { return "CFileException"; }
    CString GetErrorMessage() const override;
    static Cause OsErrorToCause(int error);

    Cause m_cause;
    long m_lOsError;
    CString m_strFileName;
};

// An operation abandoned after the user has already been told why.
class CUserException : public CException {
public:
    CUserException() = default;
    explicit CUserException(const CString& diagnostic) : m_Diagnostic(diagnostic) {}
    const char* what() const noexcept override { return "CUserException"; }

    // Why the operation was abandoned, for diagnostics and tests; never shown to the user.
    CString m_Diagnostic;
};

class CMemoryException : public CException {
public:
    const char* what() const noexcept override { return "CMemoryException"; }
};

class CInvalidArgException : public CException {
public:
    const char* what() const noexcept override { return "CInvalidArgException"; }
};

[[noreturn]] void AfxThrowArchiveException(CArchiveException::Cause cause, const CString& fileName = CString());
[[noreturn]] void AfxThrowFileException(CFileException::Cause cause, long osError = 0, const CString& fileName = CString());
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowUserException(const CString& diagnostic);
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowInvalidArgException();
