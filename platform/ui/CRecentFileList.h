// The most recently used files, newest first, kept in the profile section "Recent File List"
// as "File1", "File2" ...
#pragma once

#include "platform/core/CString.h"

#include <vector>

class CProfileStore;

class CRecentFileList {
public:
    explicit CRecentFileList(int maxSize = 4) : m_MaxSize(maxSize) {}

    // Puts the path first, dropping an older entry of the same path and the oldest beyond the
    // maximum.
    void Add(const CString& path);
    void Remove(int index);
    // Removes the first entry equal to the path, ignoring case; false when there is none.
    bool RemoveNoCase(const CString& path);
    int GetSize() const { return static_cast<int>(m_Files.size()); }
    int GetMaxSize() const { return m_MaxSize; }
    const CString& operator[](int index) const { return m_Files[static_cast<std::size_t>(index)]; }

    void ReadList(const CProfileStore& profile);
    void WriteList(CProfileStore& profile) const;

private:
    int m_MaxSize;
    std::vector<CString> m_Files;
};
