// A project file kept open while its document is open. Opened for work it also holds an
// advisory lock, so that another instance of the program that opens the same file learns that
// it is in use; this is how other writers are kept out on this system.
#pragma once

#include "platform/core/CFile.h"

class CHeldFile : public CFile {
public:
    // Opens for reading and writing and takes the lock; false (nothing open) when the file cannot
    // be opened that way or another process holds the lock. With create a missing file is made;
    // an existing one is never truncated.
    bool OpenForWork(const char* path, bool create);
    // Opens for reading only, without a lock.
    bool OpenForReading(const char* path);
    bool IsLocked() const { return m_bLocked; }
    void Close() override;
    void Abort() override;

private:
    bool m_bLocked = false;
};
