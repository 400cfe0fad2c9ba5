#include "app/CQuorvexApp.h"

#include "app/CProgramStatics.h"
#include "app/InsertFamilyBuilders.h"
#include "components/families/Families.h"
#include "model/selection/SelectionFolder.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// This program's product version; there are no version resources on this system.
constexpr WORD ProductVersion[4] = {3, 4, 0, 0};

constexpr const char* OptionsSection = "Options";
// "Backup, Time" outside this range (minutes) is not a usable interval and counts as malformed.
constexpr double MinBackupTime = 1.0;    // min
constexpr double MaxBackupTime = 1440.0; // min

bool PathExists(const CString& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path.str()), ec);
}

} // namespace

CQuorvexApp::CQuorvexApp() : CWinApp("Vantrel Designer")
{
    // Every program-wide object exists, with its starting value, before the application works.
    m_bOwnsProgramStatics = CProgramStatics::StartUp();
    // The classes project files may hold, before any file is read.
    RegisterAllFamilies();
    // The insert commands of the families above.
    RegisterInsertFamilies();
}

// ---- Options

bool CQuorvexApp::ExchangeOptions(bool store, int major, int minor)
{
    if (major == -1) {
        major = CurrentMajor;
        minor = CurrentMinor;
    }
    if (store && (major != CurrentMajor || minor != CurrentMinor))
        return false;
    if (!ProfileVersionExists(major, minor))
        return false;
    SetProfileVersion(major, minor);

    bool found = true;
    if (store)
        BeginUpdate();
    // The options are read from one generation of the branch even if another instance saves
    // its options meanwhile.
    CConsistentRead consistentRead(*this);
    ExchangeProfileBool(store, OptionsSection, "Backup", m_bBackup, found);

    double backupTime = m_BackupTime; // min
    bool timeFound = true;
    ExchangeProfileDouble(store, OptionsSection, "Backup, Time", backupTime, timeFound);
    if (!store && timeFound) {
        if (backupTime >= MinBackupTime && backupTime <= MaxBackupTime)
            m_BackupTime = backupTime;
        else
            timeFound = false; // also NaN
    }
    if (!timeFound)
        found = false;

    ExchangeProfileBool(store, OptionsSection, "Expand Property Tree", m_bExpandPropertyTree, found);
    if (store && !EndUpdate())
        found = false;
    return found;
}

void CQuorvexApp::ReadOptions()
{
    for (const ProfileVersion* v = GetProfileVersionTable(); v->m_Major != 0; ++v) {
        if (ExchangeOptions(false, v->m_Major, v->m_Minor))
            break;
    }
    SetProfileVersion();
}

bool CQuorvexApp::SaveOptions()
{
    // Options read from an older branch go to the current one, which is made for them when
    // this is the first save of this version.
    SetProfileVersion();
    const bool saved = CreateBranch() && ExchangeOptions(true);
    OnOptionsSaved();
    return saved;
}

// ---- Version and name

bool CQuorvexApp::GetProductVersion(WORD& major, WORD& minor, WORD& third, WORD& fourth, const char* path) const
{
    major = minor = third = fourth = 0;
    if (path && *path) {
        std::error_code ec;
        if (!std::filesystem::equivalent(std::filesystem::path(path), "/proc/self/exe", ec) || ec)
            return false;
    }
    major = ProductVersion[0];
    minor = ProductVersion[1];
    third = ProductVersion[2];
    fourth = ProductVersion[3];
    return true;
}

bool CQuorvexApp::GetProductName(CString& name) const
{
    name = ApplicationName;
    return true;
}

// ---- Program folders

CString CQuorvexApp::GetProgramFolder() const
{
    const int slash = m_strHelpPath.ReverseFind('/');
    return slash < 0 ? CString() : m_strHelpPath.Left(slash);
}

CString CQuorvexApp::FindProgramSubFolder(const char* name) const
{
    const CString program = GetProgramFolder();
    // A help path without a folder gives no place to search from.
    if (m_strHelpPath.Find('/') < 0)
        return program;
    CString folder = program;
    for (int level = 0; level < 3; ++level) {
        const CString candidate = folder + "/" + name;
        if (PathExists(candidate))
            return candidate;
        const int slash = folder.ReverseFind('/');
        if (slash < 0)
            break;
        folder = folder.Left(slash);
    }
    return program;
}

void CQuorvexApp::FindExamplesFolder()
{
    m_strExamplesFolder = FindProgramSubFolder("Examples");
}

void CQuorvexApp::FindSelectionFolder()
{
    m_strSelectionFolder = FindProgramSubFolder("Selection") + "/";
    SetSelectionFolder(m_strSelectionFolder);
}

bool CQuorvexApp::StartUpdateClient()
{
    if (m_strHelpPath.Find('/') < 0)
        return false;
    CString title = m_strHelpPath.Mid(m_strHelpPath.ReverseFind('/') + 1);
    const int dot = title.ReverseFind('.');
    if (dot >= 0)
        title = title.Left(dot);
    CString name;
    name.Format("/TrueUpdateClient %s", title.GetString());

    const CString program = GetProgramFolder();
    CString path = program + name;
    const int slash = program.ReverseFind('/');
    if (slash >= 0)
        path = program.Left(slash) + name; // sought one level above the program folder

    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec))
        return false;

    std::string file = path.str();
    char* argv[] = {file.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // The client runs on its own; it is only waited for so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
