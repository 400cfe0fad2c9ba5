// A started application without a display, driven as a user drives it: commands through the
// main frame, answers to message boxes and file dialogs from scripts, time through the headless
// event queue. Everything it writes stays in one temporary folder.
#pragma once

#include "app/AppIds.h"
#include "app/CHeldFile.h"
#include "app/CMainFrame.h"
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDoc.h"
#include "app/CQuorvexDocManager.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

namespace fs = std::filesystem;

// The environment one run of the program sees: its profile, data and runtime folders.
class ShellEnvironment {
public:
    explicit ShellEnvironment(const TempFolder& temp)
        : m_Data(temp / "data"), m_Runtime(temp / "runtime"), m_Profile(temp / "profile")
    {
        fs::create_directories(m_Data);
        fs::create_directories(m_Runtime);
        fs::create_directories(m_Profile);
        Remember("XDG_DATA_HOME", m_Data.string());
        Remember("HOME", (temp / "home").string());
        m_pPreviousQueue = CEventQueue::Install(&m_Queue);
    }
    ~ShellEnvironment()
    {
        CEventQueue::Install(m_pPreviousQueue);
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) {
            if (it->had)
                ::setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                ::unsetenv(it->name.c_str());
        }
    }
    // The backup folder the application finds under the data folder.
    fs::path BackupFolder() const { return m_Data / "Quorvex, Inc." / "Vantrel Designer" / "3.4" / "Backup"; }
    const fs::path& Runtime() const { return m_Runtime; }
    const fs::path& Profile() const { return m_Profile; }
    CHeadlessEventQueue& Queue() { return m_Queue; }

private:
    struct Saved {
        std::string name;
        bool had;
        std::string value;
    };
    void Remember(const char* name, const std::string& value)
    {
        const char* old = std::getenv(name);
        m_Saved.push_back({name, old != nullptr, old ? old : ""});
        ::setenv(name, value.c_str(), 1);
    }
    fs::path m_Data;
    fs::path m_Runtime;
    fs::path m_Profile;
    std::vector<Saved> m_Saved;
    CHeadlessEventQueue m_Queue;
    CEventQueue* m_pPreviousQueue;
};

// Makes an application set up for the environment; not started.
inline std::unique_ptr<CQuorvexApp> MakeApp(const ShellEnvironment& env, std::vector<std::string> args = {})
{
    auto app = std::make_unique<CQuorvexApp>();
    app->SetRootFolder(CString(env.Profile().string()));
    app->SetProfileVersion();
    app->m_strHelpPath = CString(VT_BINARY_DIR) + "/vantrel.chm"; // the data file built beside it
    app->m_strRuntimeFolder = CString(env.Runtime().string());
    app->m_bShowSplash = false;
    args.insert(args.begin(), "vantrel");
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    app->SetCommandLine(static_cast<int>(argv.size()), argv.data());
    return app;
}

inline CMainFrame* MainFrame(CQuorvexApp& app)
{
    return dynamic_cast<CMainFrame*>(app.m_pMainWnd);
}

inline std::vector<CQuorvexDoc*> Documents(CQuorvexApp& app)
{
    std::vector<CQuorvexDoc*> docs;
    if (app.m_pDocManager)
        for (CDocument* d : app.m_pDocManager->GetDocuments())
            docs.push_back(dynamic_cast<CQuorvexDoc*>(d));
    return docs;
}

inline CQuorvexDoc* ActiveDocument(CQuorvexApp& app)
{
    return dynamic_cast<CQuorvexDoc*>(MainFrame(app)->GetActiveDocument());
}

// Clicks a command as a menu item would be clicked; then the idle step.
inline bool Click(CQuorvexApp& app, UINT id)
{
    const bool ran = MainFrame(app)->ExecuteCommand(id);
    if (app.m_pMainWnd)
        app.RunIdle();
    return ran;
}

// The item of the main frame's menu after an update pass; null when the menu has none.
inline CMenuItem* MenuItem(CQuorvexApp& app, UINT id)
{
    MainFrame(app)->UpdateCommandUI();
    return MainFrame(app)->GetMenu().FindItem(id);
}

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The user's part in the modal dialogs that open while it lives; the previous driver comes
// back afterwards.
class ModalScript {
public:
    explicit ModalScript(std::function<void(CDialog&)> play)
    {
        m_Previous = CDialog::SetModalDriver([play](CWnd& wnd) {
            if (auto* dialog = dynamic_cast<CDialog*>(&wnd))
                play(*dialog);
        });
    }
    ~ModalScript() { CDialog::SetModalDriver(m_Previous); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    ModalDriver m_Previous;
};

} // namespace shelltest
