// The related-documents page ("Coordination::Related Documents") of every component sheet: the
// product documents the project holds for the edited equipment and has on disk, read-only,
// each opened with the program registered for its type.
#pragma once

#include "model/CRelatedDocument.h"
#include "model/ObjectArrays.h"
#include "platform/ui/CListCtrl.h"
#include "sheets/CPPCommon.h"

class CPPCoordinationRelatedDocuments : public CPPCommon {
    DECLARE_DYNAMIC(CPPCoordinationRelatedDocuments)
public:
    static const CDialogTemplate Template;

    explicit CPPCoordinationRelatedDocuments(CPSCommon* sheet);

    void CompareSelection() override;
    const HelpIdPair* GetHelpIds() const override;
    void UpdateControls() override;
    BOOL OnInitDialog() override;

    CString GetRowText(const CRelatedDocument& document, int column) const;
    const CMyObArray<CRelatedDocument>& GetDocuments() const { return m_Documents; }
    CRelatedDocument* GetSelectedDocument() const { return m_pSelected; }
    // Opens a file with the program registered for it; unset: nothing.
    static bool (*s_pfnOpenFile)(const CString& path);

protected:
    void OnListClick(NMHDR*, LRESULT*) { UpdateSelection(); }
    void OnListDoubleClick(NMHDR*, LRESULT*);
    void OnListItemChanged(NMHDR*, LRESULT*) { UpdateSelection(); }
    void OnOpenDocument();

    DECLARE_MESSAGE_MAP()

private:
    CListCtrl* List() const;
    void FillList();
    void UpdateSelection();
    static int Compare(LPARAM a, LPARAM b, LPARAM page);

    CMyObArray<CRelatedDocument> m_Documents; // the project's records; not owned
    CRelatedDocument* m_pSelected = nullptr;
    bool m_bSeveral = false;
};
