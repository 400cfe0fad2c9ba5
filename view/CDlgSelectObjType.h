// "Select Type": which kind of object the Properties command edits when the selection holds
// several kinds. One row per chooser entry: its type name and the tags of its objects. A click
// chooses the row under the mouse (none on empty space); OK is enabled while a row is chosen; a
// double click on a row chooses it and confirms.
#pragma once

#include "sheets/CDlgCommon.h"

class CSelectProjectDispObjInfoArray;
struct NMHDR;

class CDlgSelectObjType : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgSelectObjType)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_TYPES = 5309;

    explicit CDlgSelectObjType(const CSelectProjectDispObjInfoArray& entries);
    BOOL OnInitDialog() override;

    // The chosen entry's index in the chooser list; -1 while none is chosen.
    int m_nChosen = -1;

protected:
    void OnListClick(NMHDR* nm, LRESULT* result);
    void OnListDoubleClick(NMHDR* nm, LRESULT* result);
    // A row selected otherwise than by a click (the keyboard, the window system's list) is
    // chosen too.
    void OnListItemChanged(NMHDR* nm, LRESULT* result);

private:
    // Makes the row (-1: none) the chosen one and OK follow it.
    void Choose(int row);

    bool m_bChoosing = false; // Choose runs: the list's own notifications are its doing
    const CSelectProjectDispObjInfoArray& m_Entries;

    DECLARE_MESSAGE_MAP()
};
