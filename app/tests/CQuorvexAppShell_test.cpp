// The program driven as a user drives it, without a display: start-up, new, open, save, save as,
// close with the save prompt, the title and the recent files, timed backups and their recovery
// after a crash, and a later start that hands its files over.
#include "app/tests/ShellTestKit.h"

#include "app/CAboutDlg.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "platform/ui/CMultiDocTemplate.h"

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

using namespace shelltest;

namespace {

class ShellTest : public ::testing::Test {
protected:
    TempFolder m_Temp;
    ShellEnvironment m_Env{m_Temp};
    CMessageBoxRecorder m_Messages;
    CScriptedFileDialogs m_Dialogs;

    std::unique_ptr<CQuorvexApp> Start(std::vector<std::string> args = {})
    {
        auto app = MakeApp(m_Env, std::move(args));
        EXPECT_TRUE(app->InitInstance());
        app->RunIdle();
        return app;
    }
    // A saved project file made through the program itself.
    fs::path SavedProject(const char* name)
    {
        auto app = Start();
        Click(*app, ID_FILE_NEW);
        const fs::path path = m_Temp / name;
        m_Dialogs.Choose(CString(path.string()));
        Click(*app, ID_FILE_SAVE);
        return path;
    }
};

TEST_F(ShellTest, StartsWithTheMainWindowAndNoDocument)
{
    auto app = Start();
    ASSERT_NE(MainFrame(*app), nullptr);
    EXPECT_TRUE(MainFrame(*app)->IsWindowVisible());
    EXPECT_TRUE(Documents(*app).empty());
    EXPECT_EQ(MainFrame(*app)->GetWindowText(), "Vantrel Designer");
    // Without a document the menu has no Save; New and Open are there and available.
    EXPECT_EQ(MenuItem(*app, ID_FILE_SAVE), nullptr);
    ASSERT_NE(MenuItem(*app, ID_FILE_NEW), nullptr);
    EXPECT_TRUE(MenuItem(*app, ID_FILE_NEW)->enabled);
    EXPECT_TRUE(m_Messages.Texts().empty());
}

TEST_F(ShellTest, NewSaveReopenAndCloseWithTheSavePrompt)
{
    auto app = Start();
    Click(*app, ID_FILE_NEW);
    ASSERT_EQ(Documents(*app).size(), 1u);
    CQuorvexDoc* doc = ActiveDocument(*app);
    EXPECT_EQ(doc->GetTitle(), "Project1");
    EXPECT_EQ(MainFrame(*app)->GetWindowText(), "Vantrel Designer - Project1");
    EXPECT_FALSE(doc->IsModified());

    // A project-wide switch marks the document modified and shows its check mark.
    EXPECT_EQ(MenuItem(*app, ID_SHOW_CONNECTOR_ARROWS)->check, 1); // the factory option word has it on
    Click(*app, ID_SHOW_CONNECTOR_ARROWS);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(MenuItem(*app, ID_SHOW_CONNECTOR_ARROWS)->check, 0);

    // Save of an untitled document asks for a name with the project filter first.
    const fs::path path = m_Temp / "plant.vantrel";
    m_Dialogs.Choose(CString(path.string()));
    Click(*app, ID_FILE_SAVE);
    ASSERT_EQ(m_Dialogs.Requests().size(), 1u);
    const FileDialogRequest& request = m_Dialogs.Requests()[0];
    EXPECT_FALSE(request.bOpen);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].first, "Vantrel Designer Projects (*.vantrel)");
    EXPECT_EQ(request.filters[0].second, "*.vantrel");
    EXPECT_EQ(request.filters[1].first, "All Files (*.*)");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "plant.vantrel");
    EXPECT_EQ(MainFrame(*app)->GetWindowText(), "Vantrel Designer - plant.vantrel");
    ASSERT_GE(app->m_pRecentFileList->GetSize(), 1);
    EXPECT_EQ((*app->m_pRecentFileList)[0], CString(path.string()));
    // The recent-file item shows the path.
    ASSERT_NE(MenuItem(*app, ID_FILE_MRU_FILE1), nullptr);
    EXPECT_EQ(MenuItem(*app, ID_FILE_MRU_FILE1)->text, CString("&1 " + path.string()));

    // Closing a modified document asks; Cancel keeps it, No closes it unsaved.
    Click(*app, ID_SHOW_CONNECTOR_ARROWS);
    m_Messages.Clear();
    m_Messages.Script({IDCANCEL});
    Click(*app, ID_FILE_CLOSE);
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], "Save changes to plant.vantrel?");
    EXPECT_EQ(Documents(*app).size(), 1u);
    m_Messages.Script({IDNO});
    Click(*app, ID_FILE_CLOSE);
    EXPECT_TRUE(Documents(*app).empty());
    EXPECT_EQ(MainFrame(*app)->GetWindowText(), "Vantrel Designer");

    // The recent-file command opens it again, unmodified, with the saved switch (arrows off).
    Click(*app, ID_FILE_MRU_FILE1);
    ASSERT_EQ(Documents(*app).size(), 1u);
    doc = ActiveDocument(*app);
    EXPECT_EQ(doc->GetPathName(), CString(path.string()));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(MenuItem(*app, ID_SHOW_CONNECTOR_ARROWS)->check, 0);
}

TEST_F(ShellTest, OpenTheSameFileTwiceBringsTheOpenDocumentForward)
{
    const fs::path path = SavedProject("twice.vantrel");
    auto app = Start();
    m_Dialogs.Choose(CString(path.string()));
    Click(*app, ID_FILE_OPEN);
    m_Dialogs.Choose(CString(path.string()));
    Click(*app, ID_FILE_OPEN);
    EXPECT_EQ(Documents(*app).size(), 1u);
    EXPECT_TRUE(m_Messages.Texts().empty());
}

TEST_F(ShellTest, SaveAsHoldsTheNewFileAndReleasesTheOldOne)
{
    const fs::path first = SavedProject("first.vantrel");
    auto app = Start({first.string()});
    ASSERT_EQ(Documents(*app).size(), 1u);
    // While open, the file is held: another opener cannot have it for work.
    CHeldFile other;
    EXPECT_FALSE(other.OpenForWork(first.c_str(), false));

    const fs::path second = m_Temp / "second.vantrel";
    m_Dialogs.Choose(CString(second.string()));
    Click(*app, ID_FILE_SAVE_AS);
    EXPECT_EQ(ActiveDocument(*app)->GetPathName(), CString(second.string()));
    EXPECT_TRUE(other.OpenForWork(first.c_str(), false)); // released at once
    CHeldFile third;
    EXPECT_FALSE(third.OpenForWork(second.c_str(), false));
}

TEST_F(ShellTest, FileHeldElsewhereOpensInUseAndSavesOnlyUnderAnotherName)
{
    const fs::path path = SavedProject("shared.vantrel");
    const std::string before = ReadAll(path);
    CHeldFile elsewhere; // another instance has it open for work
    ASSERT_TRUE(elsewhere.OpenForWork(path.c_str(), false));

    auto app = Start({path.string()});
    ASSERT_EQ(Documents(*app).size(), 1u);
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], CString(path.string() + " is already in use.\nYou will be able to edit the "
                                                             "file, but it must be saved to a different filename."));
    EXPECT_EQ(ActiveDocument(*app)->GetTitle(), "shared.vantrel (in use)");

    // Save becomes Save As; the same name again is refused.
    m_Messages.Clear();
    m_Dialogs.Choose(CString(path.string()));
    Click(*app, ID_FILE_SAVE);
    ASSERT_EQ(m_Dialogs.Requests().size(), 2u); // the project's own save, then this one
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], CString(path.string() + " is already in use.\nSave with a different name."));
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(ShellTest, ReadOnlyFileOpensWithoutMessageAndSavesOnlyUnderAnotherName)
{
    const fs::path path = SavedProject("locked.vantrel");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto app = Start({path.string()});
    ASSERT_EQ(Documents(*app).size(), 1u);
    EXPECT_TRUE(m_Messages.Texts().empty());
    EXPECT_EQ(ActiveDocument(*app)->GetTitle(), "locked.vantrel (read-only)");
    m_Dialogs.Cancel();
    Click(*app, ID_FILE_SAVE);
    EXPECT_EQ(m_Dialogs.Requests().size(), 2u); // Save asked for a name
    EXPECT_FALSE(m_Dialogs.Requests().back().bOpen);
}

TEST_F(ShellTest, UnreadableFileReportsAndLeavesNoDocument)
{
    const fs::path path = m_Temp / "broken.vantrel";
    WriteAll(path, "not a project at all");
    auto app = MakeApp(m_Env, {path.string()});
    EXPECT_FALSE(app->InitInstance()); // a file named on the command line that fails ends the start
    ASSERT_FALSE(m_Messages.Texts().empty());
    EXPECT_EQ(m_Messages.Texts()[0], "This is not an Quorvex file.");
    EXPECT_TRUE(Documents(*app).empty());
    // Nothing holds the file any more.
    CHeldFile other;
    EXPECT_TRUE(other.OpenForWork(path.c_str(), false));
}

// A file that cannot be a project, opened from a running program: one message that names the
// file and says what is wrong with it; no document, the program goes on.
TEST_F(ShellTest, BadFilesAreReportedWithTheirNameAndWhatIsWrong)
{
    const fs::path saved = SavedProject("whole.vantrel");
    const std::string whole = ReadAll(saved);
    ASSERT_GT(whole.size(), 200u);
    const std::string endsEarly = "\n\nUnexpected file format.\nIts contents run past the end of the file: it is "
                                  "empty, cut short or damaged.";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string expected; // after the path
    };
    const Case cases[] = {
        {"empty", [](const fs::path& p) { WriteAll(p, ""); }, endsEarly},
        {"cut in half", [&](const fs::path& p) { WriteAll(p, whole.substr(0, whole.size() / 2)); }, endsEarly},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "\n\nIt is a folder, not a file."},
        {"missing", [](const fs::path&) {}, "\n\nThere is no file of that name."},
    };
    auto app = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = m_Temp / (std::string(c.name) + ".vantrel");
        c.make(path);
        m_Messages.Clear();
        m_Dialogs.Choose(CString(path.string()));
        Click(*app, ID_FILE_OPEN);
        ASSERT_EQ(m_Messages.Texts().size(), 1u);
        const std::string prefix = fs::is_directory(path) || !fs::exists(path) ? "Unable to open file " : "";
        EXPECT_EQ(m_Messages.Texts()[0], CString(prefix + path.string() + c.expected));
        EXPECT_TRUE(Documents(*app).empty());
    }
}

TEST_F(ShellTest, FileTheUserMayNotReadSaysPermissionWasDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const fs::path path = SavedProject("private.vantrel");
    fs::permissions(path, fs::perms::none);
    auto app = Start();
    m_Messages.Clear();
    m_Dialogs.Choose(CString(path.string()));
    Click(*app, ID_FILE_OPEN);
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], CString("Unable to open file " + path.string() +
                                             "\n\nPermission to read it was denied."));
    EXPECT_TRUE(Documents(*app).empty());
}

TEST_F(ShellTest, ExitAsksAboutModifiedDocumentsAndRemembersTheActiveTab)
{
    auto app = Start();
    Click(*app, ID_FILE_NEW);
    Click(*app, ID_SHOW_CONNECTOR_ARROWS);
    MainFrame(*app)->m_wndComponentInsertion.m_nActiveTab = 1; // the user picked "Hydronic Pipe"
    m_Messages.Script({IDCANCEL});
    Click(*app, ID_APP_EXIT);
    EXPECT_TRUE(app->IsRunning()); // cancelled: still running, document still open
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], "Save changes to Project1?");
    m_Messages.Script({IDNO});
    MainFrame(*app)->ExecuteCommand(ID_APP_EXIT);
    EXPECT_FALSE(app->IsRunning());
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(app->ExitInstance(), 0);
    app.reset();

    auto again = Start();
    EXPECT_EQ(MainFrame(*again)->m_wndComponentInsertion.m_nActiveTab, 1);
}

// ---- Timed backups

TEST_F(ShellTest, BackupIsWrittenWhenTheTimerFiresAndOnlyWhenSomethingChanged)
{
    auto app = Start();
    CMainFrame* frame = MainFrame(*app);
    ASSERT_NE(frame->GetBackupTimerId(), 0u);
    Click(*app, ID_FILE_NEW);
    CQuorvexDoc* doc = ActiveDocument(*app);
    const fs::path backup(doc->GetBackupPathName().str());
    EXPECT_EQ(backup.parent_path(), m_Env.BackupFolder());

    // 5 minutes -> 300,000 ms. A project that never changed gets no backup.
    m_Env.Queue().Advance(300000);
    app->RunIdle();
    EXPECT_FALSE(fs::exists(backup));

    Click(*app, ID_SHOW_CONNECTOR_ARROWS);
    m_Env.Queue().Advance(299999);
    app->RunIdle();
    EXPECT_FALSE(fs::exists(backup)); // one millisecond early
    m_Env.Queue().Advance(1);
    app->RunIdle();
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(ReadAll(backup).substr(0, 3), "VUZ"); // the project file format

    // Nothing changed since: the next tick writes nothing.
    fs::remove(backup);
    m_Env.Queue().Advance(300000);
    app->RunIdle();
    EXPECT_FALSE(fs::exists(backup));

    // Closing the document deletes its backup.
    Click(*app, ID_SHOW_CONNECTOR_ARROWS);
    m_Env.Queue().Advance(300000);
    app->RunIdle();
    ASSERT_TRUE(fs::exists(backup));
    m_Messages.Script({IDNO});
    Click(*app, ID_FILE_CLOSE);
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(ShellTest, BackupTimerFollowsTheOptions)
{
    auto app = Start();
    CMainFrame* frame = MainFrame(*app);
    // 2.5 min -> 150,000 ms
    app->m_BackupTime = 2.5;
    ASSERT_TRUE(app->SaveOptions());
    ASSERT_NE(frame->GetBackupTimerId(), 0u);
    EXPECT_TRUE(frame->HasTimer(frame->GetBackupTimerId()));
    EXPECT_EQ(m_Env.Queue().GetTimerCount(), 1);
    // Backups off: no timer.
    app->m_bBackup = false;
    ASSERT_TRUE(app->SaveOptions());
    EXPECT_EQ(frame->GetBackupTimerId(), 0u);
    EXPECT_EQ(m_Env.Queue().GetTimerCount(), 0);
}

TEST_F(ShellTest, TwoDocumentsGetDifferentBackupNames)
{
    auto app = Start();
    Click(*app, ID_FILE_NEW);
    Click(*app, ID_FILE_NEW);
    const auto docs = Documents(*app);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_NE(docs[0]->GetBackupPathName(), docs[1]->GetBackupPathName());
}

// ---- Recovery after a crash

class RecoveryTest : public ShellTest {
protected:
    // Two backups as a run that crashed leaves them, and a project outside the backup folder.
    void SetUp() override
    {
        const fs::path source = SavedProject("source.vantrel");
        fs::create_directories(m_Env.BackupFolder());
        m_Backups = {m_Env.BackupFolder() / "Backup 7.vantrel", m_Env.BackupFolder() / "Backup 9.vantrel"};
        for (const fs::path& b : m_Backups)
            fs::copy_file(source, b);
        m_Outside = m_Env.BackupFolder().parent_path() / "Outside.vantrel";
        fs::copy_file(source, m_Outside);
        m_Messages.Clear();
    }
    std::vector<fs::path> m_Backups;
    fs::path m_Outside;
};

TEST_F(RecoveryTest, YesOpensEachBackupAsAnUntitledModifiedDocument)
{
    m_Messages.Script({IDYES});
    auto app = Start();
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0],
              "Backup files found.\n\nThe program did not exit normally during its last use.\nA backup file contains "
              "the last backup copy of your project.\n\nDo you want to recover the backup files?");
    const auto docs = Documents(*app);
    ASSERT_EQ(docs.size(), 2u);
    for (CQuorvexDoc* doc : docs) {
        EXPECT_TRUE(doc->GetPathName().IsEmpty());
        EXPECT_TRUE(doc->IsModified());
    }
    for (const fs::path& b : m_Backups) {
        EXPECT_FALSE(fs::exists(b));
        for (int i = 0; i < app->m_pRecentFileList->GetSize(); ++i)
            EXPECT_NE((*app->m_pRecentFileList)[i], CString(b.string()));
    }
    EXPECT_TRUE(fs::exists(m_Outside)); // nothing outside the backup folder is touched
}

TEST_F(RecoveryTest, NoDiscardsTheBackups)
{
    m_Messages.Script({IDNO});
    auto app = Start();
    EXPECT_TRUE(Documents(*app).empty());
    for (const fs::path& b : m_Backups)
        EXPECT_FALSE(fs::exists(b));
    EXPECT_TRUE(fs::exists(m_Outside));
}

TEST_F(RecoveryTest, CancelEndsTheStartAndKeepsTheBackups)
{
    m_Messages.Script({IDCANCEL});
    auto app = MakeApp(m_Env);
    EXPECT_FALSE(app->InitInstance());
    for (const fs::path& b : m_Backups)
        EXPECT_TRUE(fs::exists(b));
}

TEST_F(RecoveryTest, AnotherRunningProcessKeepsItsBackups)
{
    // A running process of this version holds the recovery lock.
    const fs::path lock = m_Env.Runtime() / "Vantrel Designer 3.4.lock";
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    auto app = Start();
    EXPECT_TRUE(m_Messages.Texts().empty());
    for (const fs::path& b : m_Backups)
        EXPECT_TRUE(fs::exists(b));
    ::close(fd);
}

TEST_F(RecoveryTest, ABackupThatDoesNotOpenIsKept)
{
    WriteAll(m_Backups[0], "damaged");
    m_Messages.Script({IDYES});
    auto app = Start();
    EXPECT_EQ(Documents(*app).size(), 1u);
    EXPECT_TRUE(fs::exists(m_Backups[0]));  // kept for another attempt
    EXPECT_FALSE(fs::exists(m_Backups[1])); // opened, so deleted
}

TEST_F(RecoveryTest, WithoutABackupFolderNothingIsAskedOrDeleted)
{
    auto app = Start(); // answers the question once: Yes by default
    m_Messages.Clear();
    fs::copy_file(m_Outside, m_Env.BackupFolder() / "Backup 12.vantrel");
    app->m_strBackupFolder.Empty();
    EXPECT_TRUE(app->RecoverBackups());
    EXPECT_TRUE(m_Messages.Texts().empty());
    EXPECT_TRUE(fs::exists(m_Env.BackupFolder() / "Backup 12.vantrel"));
}

// ---- A later start

TEST_F(ShellTest, LaterStartHandsItsFilesOverAndEnds)
{
    const fs::path a = SavedProject("a plant.vantrel");
    const fs::path b = SavedProject("b.vantrel");
    auto first = Start();
    const int activations = MainFrame(*first)->GetActivateCount();
    {
        auto second = MakeApp(m_Env, {a.string(), b.string()});
        EXPECT_FALSE(second->InitInstance());
        EXPECT_EQ(second->m_pMainWnd, nullptr); // no window of its own
    }
    m_Env.Queue().ProcessPending();
    EXPECT_EQ(MainFrame(*first)->GetActivateCount(), activations + 1);
    ASSERT_EQ(first->GetPendingFiles().size(), 2u);
    EXPECT_EQ(first->GetPendingFiles()[0], CString(a.string())); // the blank survived the quoting
    first->RunIdle();
    EXPECT_EQ(Documents(*first).size(), 1u); // one file per idle pass
    first->RunIdle();
    EXPECT_EQ(Documents(*first).size(), 2u);
}

TEST_F(ShellTest, LaterStartWithATooLongLineOnlyBringsTheWindowForward)
{
    auto first = Start();
    const int activations = MainFrame(*first)->GetActivateCount();
    const std::string longName = "/" + std::string(300, 'x') + ".vantrel";
    auto second = MakeApp(m_Env, {longName});
    EXPECT_FALSE(second->InitInstance());
    m_Env.Queue().ProcessPending();
    EXPECT_EQ(MainFrame(*first)->GetActivateCount(), activations + 1);
    EXPECT_TRUE(first->GetPendingFiles().empty());
}

struct SplitCase {
    const char* name;
    const char* line;
    std::vector<const char*> args;
};

TEST(CommandLineSplit, ArgumentsAsTheSystemQuotesThem)
{
    const SplitCase cases[] = {
        {"quoted blank stays in one argument", "vantrel \"/p/my plant.vantrel\"", {"vantrel", "/p/my plant.vantrel"}},
        {"unquoted blank splits", "vantrel /p/my plant.vantrel", {"vantrel", "/p/my", "plant.vantrel"}},
        {"empty arguments are dropped", "vantrel    a   b ", {"vantrel", "a", "b"}},
        {"backslash before a quote gives a quote", "vantrel a\\\"b", {"vantrel", "a\"b"}},
        {"backslash elsewhere stays", "vantrel C:\\p\\x.vantrel", {"vantrel", "C:\\p\\x.vantrel"}},
        {"two backslashes and a quote: one backslash, quote toggles", "vantrel \"a\\\\\" b", {"vantrel", "a\\", "b"}},
    };
    for (const SplitCase& c : cases) {
        const std::vector<CString> args = CQuorvexApp::SplitCommandLine(c.line);
        ASSERT_EQ(args.size(), c.args.size()) << c.name;
        for (std::size_t i = 0; i < args.size(); ++i)
            EXPECT_EQ(args[i], c.args[i]) << c.name;
    }
}

TEST(CommandLineSplit, MadeLineSplitsBackIntoTheSameArguments)
{
    const char* argv[] = {"vantrel", "/p/a plant.vantrel", "/p/q\"uote.vantrel", "/p/plain.vantrel"};
    const std::vector<CString> args = CQuorvexApp::SplitCommandLine(CSingleInstance::MakeCommandLine(4, argv));
    ASSERT_EQ(args.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(args[static_cast<std::size_t>(i)], argv[i]);
}

TEST_F(ShellTest, DroppedFilesOpenInOrderOnceTheDropIsHandled)
{
    const fs::path first = SavedProject("first.vantrel");
    const fs::path second = SavedProject("second.vantrel");
    const fs::path third = SavedProject("third.vantrel");
    auto app = Start();
    MainFrame(*app)->DropFiles({CString(first.string()), CString(second.string())});
    // The drop is queued like the window system's message: nothing has opened yet.
    EXPECT_TRUE(Documents(*app).empty());
    m_Env.Queue().ProcessPending();
    const std::vector<CQuorvexDoc*> docs = Documents(*app);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]->GetPathName(), CString(first.string()));
    EXPECT_EQ(docs[1]->GetPathName(), CString(second.string()));
    EXPECT_EQ(ActiveDocument(*app), docs[1]);
    EXPECT_GE(MainFrame(*app)->GetActivateCount(), 1);
    EXPECT_TRUE(m_Messages.Texts().empty());

    // A frame that does not take drops ignores them.
    Click(*app, ID_FILE_NEW);
    MainFrame(*app)->DragAcceptFiles(false);
    MainFrame(*app)->DropFiles({CString(third.string())});
    m_Env.Queue().ProcessPending();
    EXPECT_EQ(Documents(*app).size(), 3u);
}

TEST_F(ShellTest, DroppedFileThatIsNoProjectIsReportedAndOpensNothing)
{
    const fs::path notes = m_Temp / "notes.txt";
    WriteAll(notes, "not a project");
    auto app = Start();
    MainFrame(*app)->DropFiles({CString(notes.string())});
    m_Env.Queue().ProcessPending();
    EXPECT_TRUE(Documents(*app).empty());
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_NE(m_Messages.Texts()[0].Find("Unexpected file format."), -1);
}

TEST_F(ShellTest, AboutBoxShowsTheProductAndItsVersion)
{
    auto app = Start();
    CString title, version;
    int templateId = 0;
    ModalScript script([&](CDialog& dialog) {
        templateId = static_cast<int>(dialog.GetTemplate()->id);
        title = dialog.GetWindowText();
        version = dialog.GetDlgItemText(IDC_ABOUT_VERSION);
        dialog.ClickButton(IDOK);
    });
    Click(*app, ID_APP_ABOUT);
    EXPECT_EQ(templateId, 1000);
    EXPECT_EQ(title, "About Vantrel Designer");
    EXPECT_EQ(version, "Vantrel Designer 3.4"); // version 3.4.0.0
    EXPECT_TRUE(m_Messages.Texts().empty());
    // The third part is left out when it is 0.
    EXPECT_EQ(CAboutDlg::FormatVersion("P", 3, 4, 0), "P 3.4");
    EXPECT_EQ(CAboutDlg::FormatVersion("P", 3, 4, 12), "P 3.4.12");
}

TEST_F(ShellTest, NewProjectWizardDecidesWhetherTheNewDocumentStays)
{
    auto app = Start();
    struct Restore {
        ~Restore() { CQuorvexDoc::s_RunNewProjectWizard = nullptr; }
    } restore;
    int runs = 0;
    bool paintingSuppressed = false;
    INT_PTR answer = IDCANCEL;
    CQuorvexDoc::s_RunNewProjectWizard = [&](CProject& project) {
        ++runs;
        CQuorvexDoc* doc = project.m_pDocument;
        paintingSuppressed = doc && doc->m_bInNewProjectWizard;
        return answer;
    };
    // Cancelled: the new document is discarded and no frame shows it.
    Click(*app, ID_FILE_NEW);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(paintingSuppressed);
    EXPECT_TRUE(Documents(*app).empty());
    // Finished (12325): the document stays, with an empty undo stack, and paints again.
    answer = CQuorvexDoc::WizardFinished;
    Click(*app, ID_FILE_NEW);
    ASSERT_EQ(Documents(*app).size(), 1u);
    EXPECT_FALSE(Documents(*app)[0]->m_bInNewProjectWizard);
    EXPECT_FALSE(Documents(*app)[0]->GetProject()->CanUndo());
}

TEST_F(ShellTest, EscapeOrAConfirmedRightClickCancelsTheCalculation)
{
    auto app = Start();
    Click(*app, ID_FILE_NEW);
    CProject* project = ActiveDocument(*app)->GetProject();
    ASSERT_NE(project->GetCalculationMonitor(), nullptr);
    // Nothing pressed: the calculation goes on.
    EXPECT_FALSE(project->CheckCalculationCancel());
    // A right click that the user does not confirm goes on too.
    m_Messages.Script({IDNO});
    m_Env.Queue().PushCancelInput(CEventQueue::CancelInput::RightButton);
    EXPECT_FALSE(project->CheckCalculationCancel());
    EXPECT_EQ(m_Messages.Texts(), std::vector<CString>{"Would you like to cancel calculations?"});
    m_Messages.Clear();
    // Escape cancels and switches the project to manual calculation, with its message.
    m_Env.Queue().PushCancelInput(CEventQueue::CancelInput::Escape);
    EXPECT_TRUE(project->CheckCalculationCancel());
    EXPECT_TRUE(project->m_OptionFlags & ProjectOption::ManualRecalculation);
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_NE(m_Messages.Texts()[0].Find("Switching to manual calculation."), -1);
    // Each press cancels once.
    EXPECT_FALSE(project->CheckCalculationCancel());
}

} // namespace
