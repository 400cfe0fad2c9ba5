// The file a document is saved through: it writes a new file beside the target and only a
// successful Close replaces the target with it (after flushing it to the disk), so a save that
// fails half-way leaves the old file as it was. Abort (or destruction without Close) drops the
// new file.
#pragma once

#include "platform/core/CFile.h"

class CMirrorFile : public CFile {
public:
    CMirrorFile() = default;
    ~CMirrorFile() override;

    // Makes the new file beside path; the open flags are taken as "create, read/write".
    bool Open(const char* path, UINT openFlags, CFileException* error = nullptr) override;
    // Flushes, closes and replaces the target; throws CFileException when any step fails (the
    // target is then unchanged and the new file removed).
    void Close() override;
    void Abort() override;

    const CString& GetTempPath() const { return m_strTempName; }

private:
    CString m_strTempName;
};
