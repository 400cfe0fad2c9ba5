// The base of every export writer: the file path and the keep-writable flag, a growable buffer
// with little-endian writes that binary writers patch afterwards, and the file's read-only
// attribute (an existing output is made writable before it is replaced, and a new one is marked
// read-only when it is closed unless the flag keeps it writable).
#pragma once

#include "platform/core/CFile.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>

class CFileFormat {
public:
    CFileFormat(const char* path, bool keepWritable);
    virtual ~CFileFormat();
    CFileFormat(const CFileFormat&) = delete;
    CFileFormat& operator=(const CFileFormat&) = delete;

    // Sets or clears the read-only attribute; false when the file does not exist or its
    // attributes cannot be changed.
    bool SetWritable(bool writable);
    // Removes the file when it can be made writable; failures are ignored.
    void Delete();
    // Makes an existing file writable, then creates or truncates it; the result.
    bool Open();
    // Flushes and closes an open file and applies the keep-writable flag. False when a write
    // failed.
    bool Close();
    // Writes the used bytes to the file and empties the buffer; false when the write failed.
    bool Flush();

    void Write(const void* data, int length);
    void WriteByte(BYTE value);
    void WriteBytes(BYTE value, unsigned count);
    void WriteWord(WORD value);
    void WriteDword(DWORD value);
    void WriteDouble(double value);
    void WriteString(const char* text);
    void WriteStringZ(const char* text);
    void WriteByteString(const char* text);
    void WriteWordString(const char* text);
    // Overwrites bytes already written; nothing when they are not all in the buffer.
    void WriteAt(const void* data, int length, int offset);
    void PatchWord(WORD value, int offset);

    const CString& GetPath() const { return m_Path; }
    bool IsOpen() const { return m_bOpen; }
    int GetCapacity() const { return m_Capacity; }
    int GetUsed() const { return m_Used; }
    const BYTE* GetBuffer() const { return m_Buffer.get(); }
    // A write to the file failed since it was opened.
    bool HasFailed() const { return m_bFailed; }

protected:
    // "Unable to create %s" with the path.
    void ReportCannotCreate() const;

    CString m_Path;
    bool m_bKeepWritable;
    std::unique_ptr<BYTE[]> m_Buffer;
    int m_Capacity = 0; // bytes
    int m_Used = 0;     // bytes
    CFile m_File;
    bool m_bOpen = false;
    bool m_bFailed = false;
};
