// Binary files on disk. CMemFile gives the same interface over a block of memory.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

struct CFileStatus {
    std::int64_t m_ctime = 0; // seconds since 1970 (status change)
    std::int64_t m_mtime = 0; // seconds since 1970 (last write)
    std::int64_t m_atime = 0; // seconds since 1970 (last access)
    ULONGLONG m_size = 0;     // bytes
    BYTE m_attribute = 0;     // CFile::Attribute bits
    CString m_szFullName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file; throws CFileException on failure.
    CFile(const char* path, UINT openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False on failure; the cause goes to *error when given.
    virtual bool Open(const char* path, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();

    // Bytes read; fewer than asked at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual void Flush();
    virtual bool IsOpen() const { return m_fd >= 0; }

    virtual CString GetFilePath() const { return m_strFileName; }
    void SetFilePath(const char* path) { m_strFileName = path; }
    // The name with extension, without the folder.
    CString GetFileName() const;
    // The name without folder and extension.
    CString GetFileTitle() const;

    bool GetStatus(CFileStatus& status) const;
    static bool GetStatus(const char* path, CFileStatus& status);
    static void Remove(const char* path);
    static void Rename(const char* oldPath, const char* newPath);

protected:
    [[noreturn]] void ThrowOsError(int error) const;

    int m_fd = -1;
    CString m_strFileName;
};

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    // A file whose contents start as a copy of the given bytes.
    CMemFile(const BYTE* data, std::size_t size);
    ~CMemFile() override;

    bool Open(const char*, UINT, CFileException* = nullptr) override { return true; }
    void Close() override {}
    void Abort() override {}
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_size; }
    void SetLength(ULONGLONG length) override;
    void Flush() override {}
    bool IsOpen() const override { return true; }

    // The contents (GetLength() bytes).
    const BYTE* GetData() const { return m_data; }
    // Takes the contents away, leaving the file empty.
    std::vector<BYTE> Detach();

private:
    void Reserve(std::size_t size);
    void Release();

    // Small blocks come from the heap; large ones are mapped (see Reserve).
    BYTE* m_data = nullptr;
    bool m_mapped = false;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    UINT m_growBytes;
};
