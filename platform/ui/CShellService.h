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
    std::vector<CString> m_Urls;
};
