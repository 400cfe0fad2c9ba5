#include "view/CQuorvexView.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CShellService.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the project's coordination outputs: the files it says exist.
class CViewWithCoordinationFiles : public CQuorvexView {
public:
    std::vector<CString> m_Files;

protected:
    void GetCoordinationFiles(CStringArray& out) const override
    {
        out.RemoveAll();
        for (const CString& file : m_Files)
            out.Add(file);
    }
};

// The submenu as the menu resource has it: the placeholder, a separator and one more command.
class QuorvexViewCoordinationFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Document.AddView(&m_View);
        m_View.SetProject(&m_Project);
        m_Menu.AppendMenu(MF_STRING, 34000, "no coordination files");
        m_Menu.AppendMenu(MF_SEPARATOR);
        m_Menu.AppendMenu(MF_STRING, 32855, "Coordination File Options...");
        m_pPreviousShell = CShellService::Install(&m_Shell);
    }
    void TearDown() override
    {
        CShellService::Install(m_pPreviousShell);
        m_Document.RemoveView(&m_View);
    }

    // The update pass over the submenu's first item, as the frame makes it.
    CCmdUI UpdateMenu()
    {
        CCmdUI ui;
        ui.m_nID = 34000;
        ui.m_pMenu = &m_Menu;
        ui.m_nIndex = 0;
        ui.m_nIndexMax = static_cast<UINT>(m_Menu.GetMenuItemCount());
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui;
    }

    struct Item {
        UINT id;
        const char* text;
        bool enabled;
    };
    void ExpectMenu(const std::vector<Item>& expected)
    {
        ASSERT_EQ(m_Menu.GetMenuItemCount(), static_cast<int>(expected.size()) + 2);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const CMenuItem* item = m_Menu.GetItem(static_cast<int>(i));
            EXPECT_EQ(item->nID, expected[i].id);
            EXPECT_EQ(item->text, expected[i].text);
            EXPECT_EQ(item->enabled, expected[i].enabled);
        }
        // What follows the list stays.
        EXPECT_TRUE(m_Menu.GetItem(static_cast<int>(expected.size()))->separator);
        EXPECT_EQ(m_Menu.GetItem(static_cast<int>(expected.size()) + 1)->nID, 32855u);
    }

    CDocument m_Document;
    CProject m_Project;
    CViewWithCoordinationFiles m_View;
    CMenu m_Menu;
    CRecordingShellService m_Shell;
    CShellService* m_pPreviousShell = nullptr;
};

} // namespace

TEST_F(QuorvexViewCoordinationFilesTest, ListsTheFilesUnlessThereAreNoneOrTheProjectIsModified)
{
    // Without files the placeholder shows, disabled.
    CCmdUI ui = UpdateMenu();
    ExpectMenu({{34000, "no coordination files", false}});
    EXPECT_EQ(ui.m_nIndexMax, 3u);

    // Each file by its name, "&" doubled so that it shows; the list replaces the placeholder.
    m_View.m_Files = {"/jobs/Plant - Equipment Schedule.xls", "/jobs/A&B/Plant & Loop - Detailed Report.rtf"};
    ui = UpdateMenu();
    ExpectMenu({{34000, "Plant - Equipment Schedule.xls", true}, {34001, "Plant && Loop - Detailed Report.rtf", true}});
    EXPECT_EQ(ui.m_nIndexMax, 4u);

    // A modified project's files are out of date.
    m_Document.SetModifiedFlag(true);
    UpdateMenu();
    ExpectMenu({{34000, "project is modified; report files are out of date; save to update files", false}});

    // Saved: the files are back.
    m_Document.SetModifiedFlag(false);
    UpdateMenu();
    ExpectMenu({{34000, "Plant - Equipment Schedule.xls", true}, {34001, "Plant && Loop - Detailed Report.rtf", true}});

    // The files gone: the placeholder as the menu first had it.
    m_View.m_Files.clear();
    UpdateMenu();
    ExpectMenu({{34000, "no coordination files", false}});
}

TEST_F(QuorvexViewCoordinationFilesTest, OpensTheChosenFileWithTheDesktop)
{
    m_View.m_Files = {"/jobs/Plant - Bill of Materials.xls", "", "/jobs/Plant - Quote.rtf"};
    struct Case {
        const char* name;
        UINT id;
        bool modified;
        const char* opened; // null: nothing opens
    };
    const Case cases[] = {
        {"the first file", 34000, false, "/jobs/Plant - Bill of Materials.xls"},
        {"the third file", 34002, false, "/jobs/Plant - Quote.rtf"},
        {"an empty path", 34001, false, nullptr},
        {"past the list", 34003, false, nullptr},
        {"a modified project", 34000, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Shell.m_Files.clear();
        m_Document.SetModifiedFlag(c.modified);
        EXPECT_TRUE(m_View.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr));
        if (c.opened)
            EXPECT_EQ(m_Shell.m_Files, std::vector<CString>{c.opened});
        else
            EXPECT_TRUE(m_Shell.m_Files.empty());
    }
}
