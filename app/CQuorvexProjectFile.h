// The project file kind (file type 1): project files, backups, and the in-memory streams of
// copy, paste, merge and insert.
//
// Layout after the 8-byte header, by version:
//   0-2  inline table; WORD tag 32; project data
//   3    DWORD table pointer (offset 8); WORD tag 32; project data; table
//   4    BYTE 1; DWORD table pointer (offset 9); WORD tag 32; project data; table
//   5    BYTE 1; ULONGLONG table pointer (offset 9); WORD tag 32; project data; table (written)
#pragma once

#include "common/CQuorvexFile.h"

class CCmdTarget;

class CQuorvexProjectFile : public CQuorvexFile {
public:
    static constexpr WORD CurrentVersion = 5;
    static constexpr WORD ProjectClassTag = 32;

    CQuorvexProjectFile(CCmdTarget* owner, bool temporary);
    ~CQuorvexProjectFile() override = default;

    CProject* GetProject() const override { return m_pProject; }
    // Whole-file read or write; the direction is the archive's.
    virtual void Serialize(CArchive& ar);

    CCmdTarget* GetOwner() const { return m_pOwner; }
    bool IsTemporary() const { return m_Temporary; }

protected:
    // The project's own record, behind its class tag. The project model supplies it.
    virtual void SerializeProject(CArchive& ar) = 0;

    CCmdTarget* m_pOwner;           // the document, or null; not owned
    CProject* m_pProject = nullptr; // the project being read or written
    bool m_Temporary;
};
