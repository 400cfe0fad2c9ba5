// The project file kind (file type 1): project files, backups, and the in-memory streams of
// copy, paste, merge and insert. It owns the project it reads or writes, and collects the
// conversion notices of a load into that project.
//
// Layout after the 8-byte header, by version:
//   0-2  inline table; WORD tag 32; project data
//   3    DWORD table pointer (offset 8); WORD tag 32; project data; table
//   4    BYTE 1; DWORD table pointer (offset 9); WORD tag 32; project data; table
//   5    BYTE 1; ULONGLONG table pointer (offset 9); WORD tag 32; project data; table (written)
#pragma once

#include "common/CQuorvexFile.h"
#include "model/ConversionNotice.h"

#include <vector>

class CCmdTarget;
class CDocument;
class CFile;

class CQuorvexProjectFile : public CQuorvexFile, public CConversionNoticeSink {
public:
    static constexpr WORD CurrentVersion = 5;
    static constexpr WORD ProjectClassTag = 32;

    // Makes the file's project (a temporary file's project skips the printer set-up). The
    // document does not exist yet, so the project is made without one.
    CQuorvexProjectFile(CCmdTarget* owner, bool temporary);
    // Takes the given project (may be null) as the file's own.
    CQuorvexProjectFile(CCmdTarget* owner, bool temporary, CProject* project);
    // Deletes the project.
    ~CQuorvexProjectFile() override;

    CProject* GetProject() const override { return m_pProject; }
    // Whole-file read or write; the direction is the archive's.
    virtual void Serialize(CArchive& ar);
    // Into the project's conversion-notice flags.
    void AddConversionNotice(DWORD bits) override;

    CCmdTarget* GetOwner() const { return m_pOwner; }
    // Gives the project up: the caller owns it, the file has none.
    CProject* DetachProject();

    // The bytes of a project file of the project (the clipboard's copy); the project stays the
    // caller's. Archive errors pass on.
    static bool WriteBytes(CProject& project, std::vector<BYTE>& out);
    // A project read from the file for the document (paste, insert); the caller owns it. The
    // reader's exception passes on, and nothing is kept of a project read in part.
    static CProject* ReadFrom(CFile& file, CDocument* document);
    bool IsTemporary() const { return m_Temporary; }

protected:
    // The project's own record, behind its class tag: the project's Serialize.
    virtual void SerializeProject(CArchive& ar);

    CCmdTarget* m_pOwner;           // the document, or null; not owned
    CProject* m_pProject = nullptr; // the project being read or written; owned
    bool m_Temporary;
};
