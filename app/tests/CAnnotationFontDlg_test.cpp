// The annotation font commands, driven through the font dialog as a user would: which project
// font each command edits, what OK stores, and that Cancel or a bad size changes nothing.
#include "app/tests/ShellTestKit.h"

#include "app/CAnnotationFontDlg.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CInformationDC.h"

#include <cmath>
#include <functional>

using namespace shelltest;

namespace {

class AnnotationFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App = MakeApp(m_Env);
        ASSERT_TRUE(m_App->InitInstance());
        Click(*m_App, ID_FILE_NEW);
        m_Doc = ActiveDocument(*m_App);
        ASSERT_NE(m_Doc, nullptr);
        m_Project = m_Doc->GetProject();
        m_Project->ResetUndo();
        m_Doc->SetModifiedFlag(false);
    }
    TempFolder m_Temp;
    ShellEnvironment m_Env{m_Temp};
    CMessageBoxRecorder m_Messages;
    CScriptedFileDialogs m_Dialogs;
    std::unique_ptr<CQuorvexApp> m_App;
    CQuorvexDoc* m_Doc = nullptr;
    CProject* m_Project = nullptr;
};

TEST_F(AnnotationFontTest, EachCommandEditsItsOwnFont)
{
    const struct {
        UINT command;
        int font;
    } cases[] = {
        {33000, ProjectFont::Project},
        {33010, ProjectFont::ComponentIdMajor},
        {33016, ProjectFont::Text},
        {33030, ProjectFont::FloorPlanObjId},
        {33032, ProjectFont::FloorPlanComponentIdMajor},
        {33038, ProjectFont::FloorPlanText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQuorvexDoc::AnnotationFontOfCommand(c.command), c.font) << c.command;
    for (UINT notAFont : {33001u, 33009u, 33017u, 33029u, 33039u})
        EXPECT_EQ(CQuorvexDoc::AnnotationFontOfCommand(notAFont), -1) << notAFont;

    // Through the menu: the floor-plan connector tag font (33036) and no other takes the colour.
    ModalScript script([](CDialog& dialog) {
        auto* colours = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_COLOUR));
        colours->SelectItem(colours->FindStringExact(-1, "Red"));
        dialog.ClickButton(IDOK);
    });
    ASSERT_NE(MenuItem(*m_App, 33036), nullptr);
    Click(*m_App, 33036);
    for (int i = 0; i < ProjectFont::Count; ++i)
        EXPECT_EQ(m_Project->m_AnnotationFonts[i].GetColour() == RGB(255, 0, 0), i == ProjectFont::FloorPlanConnectorId)
            << i;
}

TEST_F(AnnotationFontTest, OkStoresFaceSizeStyleEffectsAndColour)
{
    CQuorvexFont& font = m_Project->m_AnnotationFonts[ProjectFont::ComponentIdMajor];
    CString shownSize;
    ModalScript script([&](CDialog& dialog) {
        shownSize = dialog.GetDlgItemText(IDC_FONT_SIZE);
        dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_FACE))->Type("Courier New");
        dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_FONT_SIZE))->Type("18");
        for (int id : {IDC_FONT_BOLD, IDC_FONT_UNDERLINE})
            if (dynamic_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() != BST_CHECKED)
                dynamic_cast<CButton*>(dialog.GetDlgItem(id))->Click();
        for (int id : {IDC_FONT_ITALIC, IDC_FONT_STRIKEOUT})
            if (dynamic_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED)
                dynamic_cast<CButton*>(dialog.GetDlgItem(id))->Click();
        auto* colours = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_COLOUR));
        colours->SelectItem(colours->FindStringExact(-1, "Navy"));
        dialog.ClickButton(IDOK);
    });
    // The size shown is the font's em height in whole points: inches x 72.
    CString expectedSize;
    expectedSize.Format("%d", static_cast<int>(std::lround(font.GetSize() * 72.0)));
    Click(*m_App, 33010);
    EXPECT_EQ(shownSize, expectedSize);
    EXPECT_STREQ(font.GetLogFont().lfFaceName, "Courier New");
    EXPECT_NEAR(font.GetSize(), 18.0 / 72.0, 0.5 / 96.0); // 18 pt = 0.25 in, to a display pixel
    EXPECT_EQ(font.GetLogFont().lfWeight, FW_BOLD);
    EXPECT_EQ(font.GetLogFont().lfItalic, 0);
    EXPECT_EQ(font.GetLogFont().lfUnderline, 1);
    EXPECT_EQ(font.GetLogFont().lfStrikeOut, 0);
    EXPECT_EQ(font.GetColour(), RGB(0, 0, 128));
    EXPECT_TRUE(m_Doc->IsModified());
}

TEST_F(AnnotationFontTest, CancelAndBadSizesChangeNothing)
{
    CQuorvexFont& font = m_Project->m_AnnotationFonts[ProjectFont::Project];
    const LOGFONT before = font.GetLogFont();
    const double sizeBefore = font.GetSize();
    std::vector<bool> endedAfterBadSize;
    ModalScript script([&](CDialog& dialog) {
        for (const char* typed : {"", "big", "0.5", "2000"}) {
            dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_FONT_SIZE))->Type(typed);
            dialog.ClickButton(IDOK);
            endedAfterBadSize.push_back(dialog.IsEnded());
        }
        dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_FONT_SIZE))->Type("30");
        dialog.ClickButton(IDCANCEL);
    });
    Click(*m_App, 33000);
    EXPECT_EQ(endedAfterBadSize, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(m_Messages.Texts().size(), 4u);
    EXPECT_TRUE(font.GetLogFont() == before);
    EXPECT_EQ(font.GetSize(), sizeBefore);
    EXPECT_FALSE(m_Project->CanUndo());
    EXPECT_FALSE(m_Doc->IsModified());
}

TEST_F(AnnotationFontTest, AColourOutsideTheBasicOnesIsKept)
{
    CQuorvexFont& font = m_Project->m_AnnotationFonts[ProjectFont::Text];
    font.SetColour(RGB(12, 34, 56));
    CString chosen;
    ModalScript script([&](CDialog& dialog) {
        auto* colours = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_COLOUR));
        chosen = colours->GetLBText(colours->GetCurSel());
        dialog.ClickButton(IDOK);
    });
    Click(*m_App, 33016);
    EXPECT_EQ(chosen, "Custom");
    EXPECT_EQ(font.GetColour(), RGB(12, 34, 56));
}

} // namespace
