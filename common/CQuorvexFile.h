// The archive file: header bookkeeping and the per-class object-version table shared by
// project files, the equipment data file and the hydronic-system file.
//
// Header at offset 0: magic (DWORD 0x005A5556, "VUZ\0"), file type (WORD), file version (WORD).
// The table is a DWORD count followed by (WORD tag, WORD version) entries, either inline after
// the header (old versions) or at the end of the stream behind a table pointer field.
#pragma once

#include "platform/core/CArchive.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CProject;

constexpr DWORD ProjectFileMagic = 0x005A5556;
constexpr WORD FileTypeProject = 1;
constexpr WORD FileTypeData = 2;
constexpr WORD FileTypeSystemHydronic = 3;
// What GetObjectVersion answers for a class the table does not list.
constexpr WORD AbsentObjectVersion = 0xFFFF;

// One table entry: class tag (low half) and version (high half).
struct CObjectVersion {
    WORD m_Tag = 0;
    WORD m_Version = 0xFFFF;
};

class CQuorvexFile {
public:
    CQuorvexFile() = default;
    virtual ~CQuorvexFile() = default;
    CQuorvexFile(const CQuorvexFile&) = delete;
    CQuorvexFile& operator=(const CQuorvexFile&) = delete;

    // The project held by the file: the one being read or written; null for other kinds.
    virtual CProject* GetProject() const { return nullptr; }

    // Version stored for the tag, or AbsentObjectVersion. Linear search from the first entry.
    WORD GetObjectVersion(WORD tag) const;
    // Enters the class unless the tag is already listed: the first version entered wins.
    void AddObjectVersion(WORD tag, WORD version);

    // The 64-bit table-pointer step at the start of a file, both directions.
    void SerializeVersionTableHeader(CArchive& ar);
    // The 32-bit table-pointer step of older files; loading only.
    void ReadVersionTableHeader32(CArchive& ar);
    // The end-of-file step matching SerializeVersionTableHeader, both directions.
    void SerializeVersionTableTrailer(CArchive& ar);
    // The end-of-file step matching ReadVersionTableHeader32; loading only.
    void SkipVersionTableTrailer32(CArchive& ar);
    // Empties the table and reads an inline table (count, entries) at the current position.
    void ReadInlineTable(CArchive& ar);
    void ResetTablePosition();

    const CArray<CObjectVersion>& GetVersionTable() const { return m_ObjectVersionArray; }
    ULONGLONG GetTablePointerPosition() const { return m_TablePointerPosition; }
    ULONGLONG GetTableOffset() const { return m_TableOffset; }
    ULONGLONG GetTableSize() const { return m_TableSize; }

    CString m_FilePath; // the path the file object was made for; empty when none

protected:
    static void WriteHeader(CArchive& ar, WORD fileType, WORD version);
    // Reads the header; a wrong magic or file type shows its text and abandons the load with
    // a user exception. Returns the file version.
    static WORD ReadHeader(CArchive& ar, WORD fileType, const char* wrongMagicText, const char* wrongTypeText);
    void ReadTableAt(CArchive& ar, ULONGLONG offset);

    CArray<CObjectVersion> m_ObjectVersionArray;
    ULONGLONG m_TablePointerPosition = 0; // stream position of the table-pointer field
    ULONGLONG m_TableOffset = 0;          // stream position of the table's count
    ULONGLONG m_TableSize = 0;            // bytes the table occupies
};

// Tells the user that the file cannot be opened because its format is invalid, then throws
// CUserException. The versions and the text identify the failing class for a debugger; they
// are not shown.
[[noreturn]] void ThrowInvalidFileFormat(CArchive& ar, int storedVersion, int currentVersion, const CString& text);

// Reads past bytes that older files carry and nothing uses any more.
void SkipBytes(CArchive& ar, int count);
