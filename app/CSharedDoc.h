// A document that keeps its file open while it is open, so that nobody else writes it
// meanwhile, and tells its user when someone else already has it: such a document, or one whose
// file is read-only, says so in its title and saves only under another name.
#pragma once

#include "platform/ui/CDocument.h"

class CHeldFile;

class CSharedDoc : public CDocument {
    DECLARE_DYNAMIC(CSharedDoc)

public:
    CSharedDoc() = default;
    ~CSharedDoc() override;

    // Closes and forgets the held file.
    void ReleaseHeldFile();
    // The file opened for work (inUse false) or, when someone else holds it, for reading
    // (inUse true); readOnly when the file system marks it read-only. With create a missing
    // file is made. Null when it cannot be opened at all. The caller owns the file.
    static CHeldFile* OpenHeldFile(const char* path, bool& inUse, bool& readOnly, bool create);

    BOOL OnOpenDocument(const char* path) override;
    // Writes a new file beside the target that replaces it when complete (the held file is
    // never truncated), then holds the new file.
    BOOL OnSaveDocument(const char* path) override;
    void OnCloseDocument() override;
    CFile* GetFile(const char* path, UINT openFlags, CFileException* error) override;
    void ReleaseFile(CFile* file, BOOL abort) override;
    BOOL DoFileSave() override;
    void SetTitle(const char* title) override;

    bool IsInUse() const { return m_bInUse; }
    bool IsReadOnly() const { return m_bReadOnly; }
    CHeldFile* GetHeldFile() const { return m_pHeldFile; }

protected:
    CHeldFile* m_pHeldFile = nullptr; // owned
    bool m_bInUse = false;
    bool m_bReadOnly = false;
};
