// The about box: the product's name in the title, its version and a line on what it does,
// closed with its Close button.
#pragma once

#include "platform/ui/CDialog.h"

constexpr UINT IDD_ABOUTBOX = 1000;
constexpr int IDC_ABOUT_VERSION = 1001;     // "<product> <major>.<minor>[.<third>]"
constexpr int IDC_ABOUT_DESCRIPTION = 1002; // what the program is for

class CAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CAboutDlg)
public:
    CAboutDlg();
    static const CDialogTemplate& Template();

    BOOL OnInitDialog() override;
    // The version line as shown: empty when the program's version cannot be read.
    static CString FormatVersion(const CString& product, WORD major, WORD minor, WORD third);
};
