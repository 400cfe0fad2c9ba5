// An edit with a browse button that picks a file (or a folder) through the file-dialog
// service. Around the dialog it tells its parent FEC_NM_PREBROWSE and FEC_NM_POSTBROWSE
// (WM_NOTIFY); a chosen path replaces the text as if typed (EN_CHANGE follows).
#pragma once

#include "platform/ui/CEdit.h"

constexpr UINT FEC_NM_PREBROWSE = 1;
constexpr UINT FEC_NM_POSTBROWSE = 2;

constexpr DWORD FEC_FILE = 0x0001;
constexpr DWORD FEC_FOLDER = 0x0002;

struct NMFECBROWSE {
    NMHDR hdr;
    bool bChosen = false; // after the browse: a path was chosen
};

class CFileEditCtrl : public CEdit {
    DECLARE_DYNAMIC(CFileEditCtrl)
public:
    void SetMode(DWORD mode) { m_Mode = mode; }
    DWORD GetMode() const { return m_Mode; }
    // The dialog's title and filter ("All Files (*.*)" style: name, pattern).
    CString m_BrowseTitle = "Browse for File";
    CString m_FilterName = "All Files (*.*)";
    CString m_FilterPattern = "*.*";
    // Folder the dialog starts in; empty: the folder of the path in the edit.
    CString m_InitialFolder;

    // The user presses the browse button (nothing when disabled or read-only). True when a
    // path was chosen.
    bool ClickBrowse();

private:
    DWORD m_Mode = FEC_FILE;
};
