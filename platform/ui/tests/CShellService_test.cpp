#include "platform/ui/CShellService.h"

#include <gtest/gtest.h>

namespace {

// Keeps the addresses; opening a file is left to the base.
class CUrlOnlyShell : public CShellService {
public:
    bool OpenUrl(const CString& url) override
    {
        m_Urls.push_back(url);
        return true;
    }
    std::vector<CString> m_Urls;
};

} // namespace

TEST(ShellService, AFileGoesToTheDesktopAsAFileAddress)
{
    struct Case {
        const char* path;
        const char* url;
    };
    const Case cases[] = {
        {"/jobs/Plant.rtf", "file:///jobs/Plant.rtf"},
        // Space 0x20, '&' 0x26, '#' 0x23, '%' 0x25: each written as %XX.
        {"/jobs/A&B/Plant #2 - 100%.xls", "file:///jobs/A%26B/Plant%20%232%20-%20100%25.xls"},
        // "é" is the two UTF-8 bytes C3 A9.
        {"/jobs/caf\xC3\xA9.dxf", "file:///jobs/caf%C3%A9.dxf"},
        {"relative/Plant.rtf", "file:///relative/Plant.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CUrlOnlyShell shell;
        EXPECT_TRUE(shell.OpenFile(c.path));
        EXPECT_EQ(shell.m_Urls, std::vector<CString>{c.url});
    }
    CUrlOnlyShell shell;
    EXPECT_FALSE(shell.OpenFile(""));
    EXPECT_TRUE(shell.m_Urls.empty());
}
