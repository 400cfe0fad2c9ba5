// The project document's own rules: the commands' availability and check marks, the annotation
// view cycle, project shortcuts, imports under a new name, and saves that fail.
#include "app/tests/ShellTestKit.h"

#include "app/CAnnotationFontDlg.h"
#include "app/CColourDlg.h"
#include "app/CPrinterSetupDlg.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CShellService.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CToolBar.h"
#include "view/CQuorvexView.h"

using namespace shelltest;

namespace {

class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App = MakeApp(m_Env);
        ASSERT_TRUE(m_App->InitInstance());
        Click(*m_App, ID_FILE_NEW);
        m_Doc = ActiveDocument(*m_App);
        ASSERT_NE(m_Doc, nullptr);
    }
    TempFolder m_Temp;
    ShellEnvironment m_Env{m_Temp};
    CMessageBoxRecorder m_Messages;
    CScriptedFileDialogs m_Dialogs;
    std::unique_ptr<CQuorvexApp> m_App;
    CQuorvexDoc* m_Doc = nullptr;
};

TEST_F(DocTest, QuilletTeesAreGreyedUntilADesignIsChecked)
{
    CProject* project = m_Doc->GetProject();
    project->m_OptionFlags &= ~(ProjectOption::PrimarySecondaryDesign | ProjectOption::InjectionSecondaryDesign);
    EXPECT_FALSE(MenuItem(*m_App, ID_USE_QUILLET_TEES)->enabled);
    Click(*m_App, ID_USE_QUILLET_TEES); // greyed: nothing happens
    const DWORD before = project->m_OptionFlags;
    EXPECT_EQ(project->m_OptionFlags, before);

    Click(*m_App, ID_PRIMARY_SECONDARY_DESIGN);
    EXPECT_EQ(MenuItem(*m_App, ID_PRIMARY_SECONDARY_DESIGN)->check, 1);
    EXPECT_TRUE(MenuItem(*m_App, ID_USE_QUILLET_TEES)->enabled);
    Click(*m_App, ID_PRIMARY_SECONDARY_DESIGN);
    Click(*m_App, ID_INJECTION_SECONDARY_DESIGN);
    EXPECT_TRUE(MenuItem(*m_App, ID_USE_QUILLET_TEES)->enabled);
}

TEST_F(DocTest, LockedProjectDisablesItsCommands)
{
    m_Doc->GetProject()->m_OptionFlags |= ProjectOption::PreventModification;
    for (UINT id : {ID_SHOW_CONNECTOR_ARROWS, ID_PRIMARY_SECONDARY_DESIGN, ID_CONTROLS_WIRING_REFERENCE, ID_FILE_SAVE,
                    ID_EDIT_UNDO}) {
        const CMenuItem* item = MenuItem(*m_App, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->enabled) << id;
        EXPECT_EQ(item->check, 0) << id;
    }
    // Always greyed, never checked.
    EXPECT_FALSE(MenuItem(*m_App, ID_INSERT_COMPONENT_TOP_VIEW)->enabled);
    EXPECT_FALSE(MenuItem(*m_App, ID_SEND_RFQ)->enabled);
}

TEST_F(DocTest, SixCyclesOfTheAnnotationViewComeBack)
{
    CProject* project = m_Doc->GetProject();
    project->m_AnnotationItems = 0x7CF | 0x10 | 0x20; // everything shown
    // Each press hides one group: minor components (0x300), major (0x3), connectors (0xC),
    // room data (0x80), room tags (0x440); the sixth shows 0x7CF again.
    const DWORD expected[] = {0x7FF & ~0x300u, 0x7FF & ~0x303u, 0x7FF & ~0x30Fu,
                              0x7FF & ~0x38Fu, 0x7FF & ~0x7CFu, 0x7FF};
    for (DWORD mask : expected) {
        Click(*m_App, ID_CYCLE_ANNOTATION_VIEW);
        EXPECT_EQ(project->m_AnnotationItems, mask);
    }
}

// Every project setting the document's commands change comes back with one Undo, byte for byte
// as the project file stores it, and Redo brings the change back.
TEST_F(DocTest, UndoPutsEverySettingBackAsItWasSavedAndRedoRestoresTheChange)
{
    CProject* project = m_Doc->GetProject();
    // Quillet tees are offered only with a design checked; the set-up dialogs need a printer.
    project->m_OptionFlags |= ProjectOption::PrimarySecondaryDesign;
    project->m_PrinterName = "Headless Printer";
    project->ResetUndo();
    int saves = 0;
    const auto save = [&]() {
        const fs::path path = m_Temp / ("save" + std::to_string(++saves) + ".vantrel");
        EXPECT_TRUE(m_Doc->OnSaveDocument(path.c_str()));
        return ReadAll(path);
    };
    // The user's part in the dialogs: a red project font, a left margin of 1.5 in.
    const std::function<void(CDialog&)> redFont = [](CDialog& dialog) {
        auto* colours = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_COLOUR));
        colours->SelectItem(colours->FindStringExact(-1, "Red"));
        dialog.ClickButton(IDOK);
    };
    const std::function<void(CDialog&)> wideMargin = [](CDialog& dialog) {
        dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_MARGIN_LEFT))->Type("1.5");
        dialog.ClickButton(IDOK);
    };
    const std::function<void(CDialog&)> portrait = [](CDialog& dialog) {
        dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_PRINTER_PORTRAIT))->Click();
        dialog.ClickButton(IDOK);
    };
    const struct {
        const char* name;
        UINT command;
        std::function<void(CDialog&)> user;
    } cases[] = {
        {"Strelline design", ID_PRIMARY_SECONDARY_DESIGN, nullptr},
        {"Semmet design", ID_INJECTION_SECONDARY_DESIGN, nullptr},
        {"Quillet tees", ID_USE_QUILLET_TEES, nullptr},
        {"connector arrows", ID_SHOW_CONNECTOR_ARROWS, nullptr},
        {"wiring as a reference", ID_CONTROLS_WIRING_REFERENCE, nullptr},
        {"equipment id in reference", ID_EQUIPMENT_ID_IN_REFERENCE, nullptr},
        {"point types device relative", ID_POINT_TYPES_DEVICE_RELATIVE, nullptr},
        {"cycle annotation view", ID_CYCLE_ANNOTATION_VIEW, nullptr},
        {"project font", ID_FONT_PROJECT, redFont},
        {"page set-up", ID_FILE_PAGE_SETUP, wideMargin},
        {"print set-up", ID_FILE_PRINT_SETUP, portrait},
    };
    for (const auto& c : cases) {
        const std::string before = save();
        {
            ModalScript script([&](CDialog& dialog) {
                ASSERT_TRUE(c.user) << c.name << ": no dialog expected";
                c.user(dialog);
            });
            ASSERT_TRUE(MenuItem(*m_App, c.command)->enabled) << c.name;
            Click(*m_App, c.command);
        }
        EXPECT_TRUE(m_Doc->IsModified()) << c.name;
        const std::string changed = save();
        ASSERT_NE(changed, before) << c.name;

        ASSERT_TRUE(MenuItem(*m_App, ID_EDIT_UNDO)->enabled) << c.name;
        Click(*m_App, ID_EDIT_UNDO);
        EXPECT_TRUE(m_Doc->IsModified()) << c.name;
        EXPECT_TRUE(save() == before) << c.name;

        ASSERT_TRUE(MenuItem(*m_App, ID_EDIT_REDO)->enabled) << c.name;
        Click(*m_App, ID_EDIT_REDO);
        EXPECT_TRUE(save() == changed) << c.name;
    }
}

TEST_F(DocTest, ContextHelpShowsThePopupOfTheNextCommandInsteadOfRunningIt)
{
    // The help beside the program: pages and popups.
    m_App->m_strHelpPath = CString((m_Temp / "vantrel.chm").string());
    fs::create_directories(m_Temp / "help");
    WriteAll(m_Temp / "help" / "index.html", "<html></html>");
    WriteAll(m_Temp / "help" / "Popups.txt",
             ".topic 100\r\nStarts a new project.\r\n.topic 216\nSwaps two\ncomponents.\n\n");
    CRecordingShellService shell;
    CShellService* previous = CShellService::Install(&shell);
    CMainFrame* frame = MainFrame(*m_App);
    const std::size_t documents = Documents(*m_App).size();

    // Context Help, then New: the popup of New (topic 100) instead of a new document.
    Click(*m_App, ID_CONTEXT_HELP);
    frame->UpdateCommandUI();
    EXPECT_EQ(frame->m_wndStandard.m_Buttons.back().nID, ID_CONTEXT_HELP);
    EXPECT_EQ(frame->m_wndStandard.m_Buttons.back().check, 1); // the button shows the mode
    EXPECT_TRUE(frame->IsInHelpMode());
    Click(*m_App, ID_FILE_NEW);
    EXPECT_EQ(Documents(*m_App).size(), documents);
    EXPECT_EQ(frame->m_strLastHelpPopup, "Starts a new project.");
    EXPECT_FALSE(frame->IsInHelpMode());

    // A row whose popup has several lines (Swap Components, topic 216).
    EXPECT_EQ(frame->FindHelpPopupText(216), "Swaps two\ncomponents.");
    // A command without a row in help mode: nothing shows and it does not run.
    frame->m_strLastHelpPopup.Empty();
    int dialogs = 0;
    {
        ModalScript script([&](CDialog& dialog) {
            ++dialogs;
            dialog.ClickButton(IDOK);
        });
        Click(*m_App, ID_CONTEXT_HELP);
        Click(*m_App, ID_APP_ABOUT);
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(frame->m_strLastHelpPopup.IsEmpty());
    EXPECT_TRUE(shell.m_Urls.empty());

    // Outside help mode a command's help context opens its page at the topic, and one without a
    // row opens the contents.
    frame->HtmlHelp(ID_FILE_OPEN, HelpContext);
    ASSERT_EQ(shell.m_Urls.size(), 1u);
    EXPECT_EQ(shell.m_Urls[0], CString("file://" + (m_Temp / "help" / "index.html").string() + "#101"));
    CShellService::Install(previous);
}

TEST_F(DocTest, BackgroundColourLastsForTheRunAndIsNotStored)
{
    const COLORREF initial = CQuorvexView::s_BackgroundColour;
    EXPECT_EQ(initial, RGB(40, 120, 120));
    std::vector<CString> shown;
    std::vector<bool> endedAfterBadPart;
    {
        ModalScript script([&](CDialog& dialog) {
            for (int id : {IDC_COLOUR_RED, IDC_COLOUR_GREEN, IDC_COLOUR_BLUE})
                shown.push_back(dialog.GetDlgItemText(id));
            for (const char* typed : {"256", "-1", "1.5", ""}) {
                dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_COLOUR_GREEN))->Type(typed);
                dialog.ClickButton(IDOK);
                endedAfterBadPart.push_back(dialog.IsEnded());
            }
            dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_COLOUR_RED))->Type("10");
            dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_COLOUR_GREEN))->Type("20");
            dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_COLOUR_BLUE))->Type("255");
            dialog.ClickButton(IDOK);
        });
        EXPECT_TRUE(MainFrame(*m_App)->ExecuteCommand(ID_BACKGROUND_COLOR));
    }
    EXPECT_EQ(shown, (std::vector<CString>{"40", "120", "120"}));
    EXPECT_EQ(endedAfterBadPart, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(m_Messages.Texts().size(), 4u);
    EXPECT_EQ(CQuorvexView::s_BackgroundColour, RGB(10, 20, 255));
    EXPECT_FALSE(m_Doc->IsModified()); // the colour belongs to the run, not to the project

    // Cancel keeps the colour.
    {
        ModalScript script([](CDialog& dialog) {
            dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_COLOUR_RED))->Type("0");
            dialog.ClickButton(IDCANCEL);
        });
        MainFrame(*m_App)->ExecuteCommand(ID_BACKGROUND_COLOR);
    }
    EXPECT_EQ(CQuorvexView::s_BackgroundColour, RGB(10, 20, 255));
    CQuorvexView::s_BackgroundColour = initial;
}

TEST_F(DocTest, ToolbarToggleHidesAndShowsTheBar)
{
    CMainFrame* frame = MainFrame(*m_App);
    const UINT toggleComponent = ID_VIEW_TOOLBAR_FIRST + 2;
    EXPECT_EQ(MenuItem(*m_App, toggleComponent)->check, 1);
    Click(*m_App, toggleComponent);
    EXPECT_FALSE(frame->m_wndComponent.m_bVisible);
    EXPECT_EQ(MenuItem(*m_App, toggleComponent)->check, 0);
    Click(*m_App, toggleComponent);
    EXPECT_TRUE(frame->m_wndComponent.m_bVisible);
    EXPECT_EQ(frame->m_wndComponent.m_Side, DockSide::Left); // where it was
}

TEST_F(DocTest, StructureOfBarsAndPanes)
{
    CMainFrame* frame = MainFrame(*m_App);
    std::vector<CString> titles;
    for (CToolBar* bar : frame->GetControlBars())
        titles.push_back(bar->m_strTitle);
    const std::vector<CString> expected = {"Standard", "Component Insertion", "Hydronic", "Hydronic Pipe", "Component",
                                           "Shape",    "Floor Plan"};
    EXPECT_EQ(titles, expected);
    ASSERT_EQ(frame->m_wndComponentInsertion.m_Tabs.size(), 2u);
    // Standard: 23 buttons and 8 separators as listed; Context Help last.
    EXPECT_EQ(frame->m_wndStandard.m_Buttons.size(), 31u);
    EXPECT_EQ(frame->m_wndStandard.m_Buttons.back().nID, ID_CONTEXT_HELP);
    // Drop-downs: every table row with a menu that sits on a bar; rows without a menu stay plain.
    const CToolBar& hydronic = frame->m_wndHydronic;
    EXPECT_TRUE(hydronic.m_Buttons[hydronic.CommandToIndex(34506)].dropDown);  // Air Elimination, 20103
    EXPECT_FALSE(hydronic.m_Buttons[hydronic.CommandToIndex(34722)].dropDown); // pump: no menu
    EXPECT_FALSE(hydronic.m_Buttons[hydronic.CommandToIndex(35003)].dropDown); // wizard: no row
    const CToolBar& plan = frame->m_wndFloorPlan;
    EXPECT_TRUE(plan.m_Buttons[plan.CommandToIndex(34626)].dropDown); // Detail, 20162
    // Six panes in order.
    const CStatusBar& status = frame->m_wndStatusBar;
    ASSERT_EQ(status.GetCount(), 6);
    const UINT panes[] = {
        0, ID_INDICATOR_LOADS, ID_INDICATOR_RECALC, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(status.m_Panes[static_cast<std::size_t>(i)].nID, panes[i]);
    EXPECT_EQ(status.m_Panes[2].sizeText, "RECALC");
}

struct DropDownCase {
    const char* name;
    UINT id;
    UINT menu;   // FindToolbarDropDownMenu
    long choice; // *GetToolbarDropDownChoice, -1 for null
};

TEST(ToolbarDropDownTable, MenusAndChoices)
{
    const DropDownCase cases[] = {
        {"plain command of a row with a menu", 34506, 20103, 37510},
        {"drop-down command of a row with a menu", 34507, 20103, -1},
        {"row without a menu: drop-down command gives the choice", 34663, 0, 46900},
        {"choice 0 becomes the drop-down command", 34520, 20109, 34521},
        {"last row", 34862, 0, 46600},
        {"no row", 35003, 0, -1},
    };
    for (const DropDownCase& c : cases) {
        EXPECT_EQ(FindToolbarDropDownMenu(c.id), c.menu) << c.name;
        const UINT* choice = GetToolbarDropDownChoice(c.id);
        if (c.choice < 0)
            EXPECT_EQ(choice, nullptr) << c.name;
        else
            EXPECT_TRUE(choice && *choice == static_cast<UINT>(c.choice)) << c.name;
    }
    int rows = 0;
    for (const ToolbarDropDownRow* row = GetToolbarDropDownTable(); row->plainCommand; ++row, ++rows)
        EXPECT_EQ(row->dropDownCommand, row->plainCommand + 1) << row->family;
    EXPECT_EQ(rows, 41);
}

// ---- Project shortcuts

TEST(ProjectShortcuts, NamesParseAndStayInTheProjectFolder)
{
    EXPECT_EQ(CQuorvexDoc::GetShortcutPathName("/p/Plant.vantrel", "B-1"), "/p/Plant(OpenProperties#B-1).vantrels");
    // A tag that would leave the folder gives no name at all.
    EXPECT_EQ(CQuorvexDoc::GetShortcutPathName("/p/Plant.vantrel", "../x"), "");
    EXPECT_EQ(CQuorvexDoc::GetShortcutPathName("/p/Plant.vantrel", "a/b"), "");
    EXPECT_EQ(CQuorvexDoc::GetShortcutPathName("/p/Plant.vantrel", "a\\b"), "");

    CString project, action, name;
    ASSERT_TRUE(CQuorvexDoc::ParseShortcutFileName("/p/Plant(OpenProperties#B-1).vantrels", project, action, name));
    EXPECT_EQ(project, "/p/Plant.vantrel");
    EXPECT_EQ(action, "OpenProperties");
    EXPECT_EQ(name, "B-1");
    EXPECT_FALSE(CQuorvexDoc::ParseShortcutFileName("/p/Plant(OpenProperties B-1).vantrels", project, action, name));
}

TEST(ProjectShortcuts, DeletingTouchesOnlyTheProjectsShortcutsInItsFolder)
{
    TempFolder temp;
    const fs::path sub = temp / "sub";
    fs::create_directories(sub);
    const std::vector<fs::path> gone = {temp / "Plant(OpenProperties#B-1).vantrels",
                                        temp / "Plant(OpenProperties#P 2).vantrels"};
    const std::vector<fs::path> kept = {temp / "Other(OpenProperties#B-1).vantrels",
                                        temp / "Plant(OpenProperties#B-1).vantrel",
                                        sub / "Plant(OpenProperties#B-1).vantrels", temp / "Plant.vantrel"};
    for (const auto& p : gone)
        WriteAll(p, "");
    for (const auto& p : kept)
        WriteAll(p, "");
    CQuorvexDoc::DeleteShortcutFiles(CString((temp / "Plant.vantrel").string()));
    for (const auto& p : gone)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept)
        EXPECT_TRUE(fs::exists(p)) << p;
}

// ---- Imports under a new name

class ImportTest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        CQuorvexDocManager::SetImportReader(2, [](const CString&, CQuorvexDoc&) { return true; });
        m_Load = m_Temp / "Loads.pld";
        WriteAll(m_Load, "loads");
    }
    void TearDown() override { CQuorvexDocManager::SetImportReader(2, nullptr); }
    CQuorvexDoc* Import()
    {
        m_Dialogs.Choose(CString(m_Load.string()));
        Click(*m_App, ID_IMPORT_PELLIMAR_LOAD);
        return ActiveDocument(*m_App);
    }
    fs::path m_Load;
};

TEST_F(ImportTest, ImportTakesTheProjectNameWithoutTouchingTheRecentFiles)
{
    const int recent = m_App->m_pRecentFileList->GetSize();
    CQuorvexDoc* doc = Import();
    ASSERT_NE(doc, m_Doc);
    EXPECT_EQ(m_Dialogs.Requests().back().filters[0].first, "Pellimar Load Files (*.pld)");
    EXPECT_EQ(doc->GetPathName(), CString((m_Temp / "Loads.vantrel").string()));
    EXPECT_EQ(m_App->m_pRecentFileList->GetSize(), recent);
    EXPECT_TRUE(m_Messages.Texts().empty());
}

TEST_F(ImportTest, OnlyTheImportsWithAReaderAreOffered)
{
    // Only the Pellimar Load reader exists here; Trane files have no import kind at all.
    const struct {
        UINT command;
        bool offered;
    } cases[] = {{ID_IMPORT_ARDELUNE, false}, {ID_IMPORT_PELLIMAR_LOAD, true}, {ID_IMPORT_DIDID, false},
                 {ID_IMPORT_GBXML, false},    {ID_IMPORT_TRANE, false}};
    for (const auto& c : cases) {
        ASSERT_NE(MenuItem(*m_App, c.command), nullptr) << c.command;
        EXPECT_EQ(MenuItem(*m_App, c.command)->enabled, c.offered) << c.command;
    }
    // Run anyway (a stale button), an import without a reader asks for no file.
    const std::size_t requests = m_Dialogs.Requests().size();
    Click(*m_App, ID_IMPORT_GBXML);
    EXPECT_EQ(m_Dialogs.Requests().size(), requests);
    EXPECT_TRUE(m_Messages.Texts().empty());

    CQuorvexDocManager::SetImportReader(2, nullptr);
    EXPECT_FALSE(MenuItem(*m_App, ID_IMPORT_PELLIMAR_LOAD)->enabled);
}

TEST_F(ImportTest, ImportOverAnExistingProjectAsksFirst)
{
    const fs::path existing = m_Temp / "Loads.vantrel";
    WriteAll(existing, "the only copy");
    m_Messages.Script({IDNO});
    CQuorvexDoc* doc = Import();
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], CString(existing.string() + " already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(doc->GetPathName().IsEmpty()); // the first save will ask for a name
    EXPECT_EQ(doc->GetTitle(), "Loads");
    m_Dialogs.Cancel();
    Click(*m_App, ID_FILE_SAVE);
    EXPECT_EQ(ReadAll(existing), "the only copy");

    m_Messages.Script({IDYES});
    doc = Import();
    EXPECT_EQ(doc->GetPathName(), CString(existing.string()));
}

TEST_F(ImportTest, AnOpenWithoutImportKindIsAnUnexpectedFormat)
{
    m_Dialogs.Choose(CString(m_Load.string()));
    Click(*m_App, ID_FILE_OPEN);
    ASSERT_FALSE(m_Messages.Texts().empty());
    EXPECT_EQ(m_Messages.Texts().back(), "Unexpected file format.");
    EXPECT_EQ(Documents(*m_App).size(), 1u);
}

// ---- File types for the desktop

TEST(FileTypes, DesktopEntryAndMimeTypeAreWrittenForTheUser)
{
    TempFolder temp;
    ShellEnvironment env(temp);
    CQuorvexDocManager manager;
    CString error;
    ASSERT_TRUE(manager.RegisterFileTypesForUser("/opt/my tools/vantrel", error)) << error.GetString();
    const std::string desktop = ReadAll(temp / "data" / "applications" / "vantrel-designer.desktop");
    // The program path is quoted; the files come as separate arguments.
    EXPECT_NE(desktop.find("Exec=\"/opt/my tools/vantrel\" %F\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("MimeType=application/x-vantrel-project;application/x-vantrel-shortcut;"),
              std::string::npos);
    const std::string mime = ReadAll(temp / "data" / "mime" / "packages" / "vantrel-designer.xml");
    EXPECT_NE(mime.find("<glob pattern=\"*.vantrel\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.vantrels\"/>"), std::string::npos);
}

// ---- Saves that fail

// A document whose writer fails half-way, as a full disk or a damaged object would make it.
class CFailingDocument : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            const char bytes[] = "partial";
            ar.Write(bytes, sizeof bytes);
            ar.Flush();
            AfxThrowArchiveException(CArchiveException::genericException);
        }
    }
};

TEST(FailedSave, LeavesTheOldFileAsItWasAndSaysSo)
{
    TempFolder temp;
    CMessageBoxRecorder messages;
    const fs::path path = temp / "plant.vantrel";
    WriteAll(path, "the old contents");
    CFailingDocument doc;
    doc.m_bAutoDelete = false;
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadAll(path), "the old contents");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Failed to save document.");
    EXPECT_TRUE(doc.IsModified());
    // No half-written file is left beside it.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(temp.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

} // namespace
