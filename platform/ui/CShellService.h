// Opening a web address or a document with the desktop's chosen program. The window system's
// implementation asks the desktop; headless, addresses are only recorded.
#pragma once

#include "platform/core/CString.h"

#include <vector>

class CShellService {
public:
    virtual ~CShellService() = default;
    // True when the desktop took the address.
    virtual bool OpenUrl(const CString& url) = 0;
    // Opens a local file with the program the desktop chose for its type; true when the desktop
    // took it. By default the file goes to OpenUrl as a file address.
    virtual bool OpenFile(const CString& path);

    static CShellService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CShellService* Install(CShellService* service);
};

// Keeps every address asked for; answers false (nothing opens without a desktop).
class CRecordingShellService : public CShellService {
public:
    bool OpenUrl(const CString& url) override
    {
        m_Urls.push_back(url);
        return false;
    }
    bool OpenFile(const CString& path) override
    {
        m_Files.push_back(path);
        return false;
    }
    std::vector<CString> m_Urls;
    std::vector<CString> m_Files;
};
