#include "platform/ui/CRecentFileList.h"

#include "platform/core/CProfileStore.h"

#include <algorithm>

namespace {
constexpr const char* RecentSection = "Recent File List";
}

void CRecentFileList::Add(const CString& path)
{
    if (path.IsEmpty())
        return;
    m_Files.erase(std::remove(m_Files.begin(), m_Files.end(), path), m_Files.end());
    m_Files.insert(m_Files.begin(), path);
    if (static_cast<int>(m_Files.size()) > m_MaxSize)
        m_Files.resize(static_cast<std::size_t>(m_MaxSize));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetSize())
        m_Files.erase(m_Files.begin() + index);
}

bool CRecentFileList::RemoveNoCase(const CString& path)
{
    for (int i = 0; i < GetSize(); ++i) {
        if (m_Files[static_cast<std::size_t>(i)].CompareNoCase(path) == 0) {
            Remove(i);
            return true;
        }
    }
    return false;
}

void CRecentFileList::ReadList(const CProfileStore& profile)
{
    m_Files.clear();
    for (int i = 1; i <= m_MaxSize; ++i) {
        CString entry;
        entry.Format("File%d", i);
        const CString path = profile.GetProfileString(RecentSection, entry, "");
        if (!path.IsEmpty())
            m_Files.push_back(path);
    }
}

void CRecentFileList::WriteList(CProfileStore& profile) const
{
    for (int i = 1; i <= m_MaxSize; ++i) {
        CString entry;
        entry.Format("File%d", i);
        const std::size_t index = static_cast<std::size_t>(i - 1);
        profile.WriteProfileString(RecentSection, entry, index < m_Files.size() ? m_Files[index].GetString() : "");
    }
}
