// The "Notes" page that every component sheet adds: the notes of the edited objects in one
// list (with the owner's tag when several objects are edited), their text, linked file and the
// coordination outputs each note is printed in. Creating a note gives every edited object one.
#pragma once

#include "model/CNote.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CFileEditCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "sheets/CPPCommon.h"

#include <memory>
#include <vector>

class CNoteArray;
class CProjectDispObj;

class CPPNotes : public CPPCommon {
    DECLARE_DYNAMIC(CPPNotes)
public:
    struct CEditingInfo {
        CNote* note = nullptr;            // not owned
        CProjectDispObj* owner = nullptr; // null for project notes
        DWORD applicable = 0;             // coordination kinds the owner's notes can appear in
    };

    static const CDialogTemplate Template;
    // Coordination kinds: bit, letter in the list, name in the check list.
    struct CoordinationKind {
        DWORD bit;
        char letter;
        const char* name;
    };
    static const CoordinationKind Kinds[8];
    // Keys of the per-kind marks in the sheet's status lists.
    static int VaryFlagKey(int b) { return static_cast<int>(0xFFFF0000u + static_cast<unsigned>(b)); }
    static int VaryApplicableKey(int b) { return static_cast<int>(0xFFFE0000u + static_cast<unsigned>(b)); }

    explicit CPPNotes(CPSCommon* sheet);
    // The project sheet: the notes of its working copy of the project.
    CPPNotes(CPSCommon* sheet, CNoteArray* notes, CProject* project);

    void CompareSelection() override;
    void ApplyModified() override;
    const HelpIdPair* GetHelpIds() const override;
    void UpdateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const std::vector<std::unique_ptr<CEditingInfo>>& GetRows() const { return m_Rows; }
    const std::vector<CEditingInfo*>& GetSelectedRows() const { return m_Selected; }
    CString GetRowText(const CEditingInfo& row, int column) const;
    // Opens a linked file with the program registered for it; unset: nothing.
    static bool (*s_pfnOpenFile)(const CString& path);
    static int s_nSortColumn;

    CFileEditCtrl m_LinkEdit;
    CCheckListBox m_CoordinationList;
    CNote m_WorkingNote;
    DWORD m_CommonApplicable = 0;

protected:
    void OnListClick(NMHDR*, LRESULT*) { RefreshSelection(); }
    void OnListDoubleClick(NMHDR*, LRESULT*);
    void OnListItemChanged(NMHDR*, LRESULT*) { RefreshSelection(); }
    void OnListColumnClick(NMHDR* hdr, LRESULT*);
    void OnListKeyDown(NMHDR* hdr, LRESULT*);
    void OnTextChanged();
    void OnLinkChanged();
    void OnBeforeBrowse(NMHDR*, LRESULT*);
    void OnAfterBrowse(NMHDR*, LRESULT*);
    void OnCreate();
    void OnDelete();
    void OnOpen();
    void OnCoordinationChanged();

    DECLARE_MESSAGE_MAP()

private:
    CListCtrl* List() const;
    void FillList();
    void WriteRow(int item, const CEditingInfo& row);
    void RefreshSelection();
    void RebuildCoordinationList();
    void Sort();
    void ScrollSelectionIntoView();
    int ColumnCount() const { return m_bSeveral ? 4 : 3; }
    const ListColumnDecl* Columns() const;
    bool IsEditingProject() const;
    static int CALLBACK_Compare(LPARAM a, LPARAM b, LPARAM page);

    CNoteArray* m_pNotes = nullptr;
    CProject* m_pProject = nullptr;
    bool m_bSeveral = false;
    std::vector<std::unique_ptr<CEditingInfo>> m_Rows;
    std::vector<CEditingInfo*> m_Selected;
    int m_nUpdating = 0;
};
