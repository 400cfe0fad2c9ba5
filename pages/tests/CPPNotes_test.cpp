#include "pages/tests/PageTestKit.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialogService.h"

#include <gtest/gtest.h>

using namespace PageTestKit;

namespace {

constexpr int IDC_LIST = 5342;
constexpr int IDC_TEXT = 5310;
constexpr int IDC_LINK = 5722;
constexpr int IDC_CREATE = 5451;
constexpr int IDC_DELETE = 5452;
constexpr int IDC_OPEN = 5454;
constexpr int IDC_COORD = 6443;

struct NotesSheet {
    CMessageBoxRecorder messages;
    Components objects;
    std::unique_ptr<CPSSharedPages> sheet;

    explicit NotesSheet(std::vector<const char*> tags, DWORD available = 0x1B) : objects(std::move(tags), available)
    {
        CPPNotes::s_nSortColumn = 0;
        sheet = std::make_unique<CPSSharedPages>(objects.selection);
        sheet->Create();
    }
    CPPNotes& Page() { return *sheet->m_Notes; }
    CListCtrl& List() { return *static_cast<CListCtrl*>(Page().GetDlgItem(IDC_LIST)); }
    CButton& Button(int id) { return *static_cast<CButton*>(Page().GetDlgItem(id)); }
    std::vector<CString> Column(int column)
    {
        std::vector<CString> out;
        for (int i = 0; i < List().GetItemCount(); ++i)
            out.push_back(List().GetItemText(i, column));
        return out;
    }
    std::vector<CString> CheckListTexts()
    {
        std::vector<CString> out;
        for (int i = 0; i < Page().m_CoordinationList.GetCount(); ++i)
            out.push_back(Page().m_CoordinationList.GetText(i));
        return out;
    }
};

void AddNote(CComponent* owner, const char* text, DWORD flags, const char* link = "")
{
    auto* note = new CNote(text, flags);
    note->m_LinkedFile = link;
    owner->m_NoteArray.Add(note);
}

} // namespace

TEST(CPPNotes, WithoutSelectionTheEditsAreLockedAndTheListIsEmpty)
{
    Components objects({"P-1"});
    AddNote(objects.items[0], "Check rotation", 0x1B, "C:\\Docs\\pump.pdf");
    CPSSharedPages sheet(objects.selection);
    sheet.Create();
    CPPNotes& page = *sheet.m_Notes;
    auto& list = *static_cast<CListCtrl*>(page.GetDlgItem(IDC_LIST));
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 0), "Check rotation");
    EXPECT_EQ(list.GetItemText(0, 1), "pump.pdf");
    // Flags E, D, B, L on an owner whose kinds are E, D, B, L: "EDBL".
    EXPECT_EQ(list.GetItemText(0, 2), "EDBL");
    EXPECT_TRUE(EditOf(page, IDC_TEXT).IsReadOnly());
    EXPECT_TRUE(EditOf(page, IDC_LINK).IsReadOnly());
    EXPECT_FALSE(page.GetDlgItem(IDC_OPEN)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_DELETE)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_CREATE)->IsWindowEnabled());
    EXPECT_EQ(page.m_CoordinationList.GetCount(), 0);
    // Every control the page touched is in its template.
    EXPECT_TRUE(page.GetMissingIds().empty());
}

TEST(CPPNotes, CoordColumnShowsOnlyApplicableKinds)
{
    // Flags E and B on an owner whose applicable kinds are E, D and B: "E-B".
    NotesSheet open({"P-1"}, 0x0B);
    AddNote(open.objects.items[0], "x", 0x09);
    open.sheet->Refresh();
    EXPECT_EQ(open.Column(2), std::vector<CString>{"E-B"});
}

TEST(CPPNotes, CreateOnThreeObjectsGivesEachANoteAndTypingSetsAllThree)
{
    NotesSheet open({"P-3", "P-1", "P-2"});
    CPPNotes& page = open.Page();
    EXPECT_EQ(open.List().GetColumnCount(), 4);
    EXPECT_EQ(open.List().GetColumn(3)->text, "Identification");
    open.Button(IDC_CREATE).Click();
    ASSERT_EQ(open.List().GetItemCount(), 3);
    EXPECT_EQ(open.List().GetSelectedCount(), 3u);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_TEXT));
    EditOf(page, IDC_TEXT).Type("Insulate");
    EXPECT_EQ(open.Column(0), (std::vector<CString>{"Insulate", "Insulate", "Insulate"}));
    // Equal texts: the tags decide, in natural order.
    EXPECT_EQ(open.Column(3), (std::vector<CString>{"P-1", "P-2", "P-3"}));

    open.sheet->ClickButton(IDOK);
    ASSERT_TRUE(open.sheet->IsEnded());
    for (CComponent* component : open.objects.items) {
        ASSERT_EQ(component->m_NoteArray.GetSize(), 1);
        EXPECT_EQ(component->m_NoteArray[0]->m_Text, "Insulate");
        EXPECT_EQ(component->m_NoteArray[0]->m_Flags, CNote::DefaultFlags);
    }
    // The three new notes undo as one step.
    open.sheet.reset();
    open.objects.project.Undo();
    for (CComponent* component : open.objects.items)
        EXPECT_EQ(component->m_NoteArray.GetSize(), 0);
}

TEST(CPPNotes, TwoSelectedNotesWithDifferentTextsShowBlankAndTypingReplacesBoth)
{
    NotesSheet open({"P-1", "P-2"});
    AddNote(open.objects.items[0], "alpha", 0x1B);
    AddNote(open.objects.items[1], "beta", 0x1B);
    open.sheet->Refresh();
    open.List().ClickItem(0);
    open.List().ClickItem(1, true);
    EXPECT_EQ(EditOf(open.Page(), IDC_TEXT).GetWindowText(), "");
    EXPECT_TRUE(open.Page().IsIndeterminate(IDC_TEXT));
    EditOf(open.Page(), IDC_TEXT).Type("gamma");
    open.sheet->ClickButton(ID_APPLY_NOW);
    EXPECT_EQ(open.objects.items[0]->m_NoteArray[0]->m_Text, "gamma");
    EXPECT_EQ(open.objects.items[1]->m_NoteArray[0]->m_Text, "gamma");
}

TEST(CPPNotes, KindsApplicableToSomeRowsAreListedAndEnabled)
{
    Components objects({"A", "B"});
    objects.items[0]->m_CoordinationAvailable = 0x03; // E, D
    objects.items[1]->m_CoordinationAvailable = 0x09; // E, B
    AddNote(objects.items[0], "a", 0x01);
    AddNote(objects.items[1], "b", 0x09);
    CPSSharedPages sheet(objects.selection);
    sheet.Create();
    CPPNotes& page = *sheet.m_Notes;
    auto& list = *static_cast<CListCtrl*>(page.GetDlgItem(IDC_LIST));
    list.ClickItem(0);
    list.ClickItem(1, true);
    // Sorted by name; controls (C) and the rest apply to neither row.
    std::vector<CString> texts;
    for (int i = 0; i < page.m_CoordinationList.GetCount(); ++i)
        texts.push_back(page.m_CoordinationList.GetText(i));
    EXPECT_EQ(texts, (std::vector<CString>{"Bill of Materials", "Detailed Report", "Equipment Schedule"}));
    for (int i = 0; i < page.m_CoordinationList.GetCount(); ++i)
        EXPECT_TRUE(page.m_CoordinationList.IsEnabled(i)) << texts[static_cast<std::size_t>(i)].GetString();
}

TEST(CPPNotes, ChangingAKindCheckChangesEverySelectedNote)
{
    NotesSheet open({"P-1", "P-2"});
    AddNote(open.objects.items[0], "a", 0x01);
    AddNote(open.objects.items[1], "b", 0x01);
    open.sheet->Refresh();
    open.List().ClickItem(0);
    open.List().ClickItem(1, true);
    CCheckListBox& kinds = open.Page().m_CoordinationList;
    int bill = kinds.FindStringExact(-1, "Bill of Materials");
    ASSERT_GE(bill, 0);
    EXPECT_EQ(kinds.GetCheck(bill), BST_UNCHECKED);
    kinds.ClickCheck(bill);
    open.sheet->ClickButton(ID_APPLY_NOW);
    EXPECT_EQ(open.objects.items[0]->m_NoteArray[0]->m_Flags, 0x09u);
    EXPECT_EQ(open.objects.items[1]->m_NoteArray[0]->m_Flags, 0x09u);
}

TEST(CPPNotes, BrowsingSetsTheLinkAndKeepsTheCoordinationFlags)
{
    CScriptedFileDialogs dialogs;
    NotesSheet open({"P-1"});
    AddNote(open.objects.items[0], "manual", 0x1B);
    open.sheet->Refresh();
    open.List().ClickItem(0);
    dialogs.Choose("/data/docs/manual.pdf");
    ASSERT_TRUE(open.Page().m_LinkEdit.ClickBrowse());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, "Browse for File");
    EXPECT_EQ(open.Column(1), std::vector<CString>{"manual.pdf"});
    // The note keeps the outputs it is printed in (a browse used to clear them all).
    EXPECT_EQ(open.Column(2), std::vector<CString>{"EDBL"});
    EXPECT_TRUE(open.Page().GetDlgItem(IDC_OPEN)->IsWindowEnabled());
    open.sheet->ClickButton(IDOK);
    ASSERT_EQ(open.objects.items[0]->m_NoteArray.GetSize(), 1);
    EXPECT_EQ(open.objects.items[0]->m_NoteArray[0]->m_LinkedFile, "/data/docs/manual.pdf");
    EXPECT_EQ(open.objects.items[0]->m_NoteArray[0]->m_Flags, 0x1Bu);
}

TEST(CPPNotes, DeleteRemovesTheSelectedNotes)
{
    NotesSheet open({"P-1"});
    AddNote(open.objects.items[0], "keep", 0x1B);
    AddNote(open.objects.items[0], "drop", 0x1B);
    open.sheet->Refresh();
    open.List().ClickItem(0); // sorted by text: "drop" first
    ASSERT_EQ(open.List().GetItemText(0, 0), "drop");
    open.List().KeyDown(VK_DELETE_);
    EXPECT_EQ(open.Column(0), std::vector<CString>{"keep"});
    open.sheet->ClickButton(IDOK);
    ASSERT_EQ(open.objects.items[0]->m_NoteArray.GetSize(), 1);
    EXPECT_EQ(open.objects.items[0]->m_NoteArray[0]->m_Text, "keep");
}

TEST(CPPNotes, SortingByCoordPutsTheNoteWithTheFirstDifferingBitFirst)
{
    NotesSheet open({"P-1"});
    AddNote(open.objects.items[0], "a", 0x08); // B only
    AddNote(open.objects.items[0], "b", 0x01); // E only: E is the lower bit
    open.sheet->Refresh();
    EXPECT_EQ(open.Column(0), (std::vector<CString>{"a", "b"}));
    open.List().ClickColumn(2);
    EXPECT_EQ(open.Column(0), (std::vector<CString>{"b", "a"}));
    CPPNotes::s_nSortColumn = 0;
}

TEST(CPPNotes, SeveralObjectsDropARememberedCoordSort)
{
    CPPNotes::s_nSortColumn = 2;
    Components objects({"A", "B"});
    CPSSharedPages sheet(objects.selection);
    EXPECT_EQ(CPPNotes::s_nSortColumn, 0);
}
