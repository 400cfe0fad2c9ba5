// The printer set-up and page set-up dialogs of a project: printer, paper and orientation, and
// for page set-up also the four margins. The printers and their papers come from the printer
// service. Margins are kept in thousandths of an inch and shown in inches.
#pragma once

#include "platform/ui/CDialog.h"

constexpr UINT IDD_PRINT_SETUP = 1550;
constexpr UINT IDD_PAGE_SETUP = 1560;
constexpr int IDC_PRINTER_NAME = 1551;
constexpr int IDC_PRINTER_PAPER = 1552;
constexpr int IDC_PRINTER_PORTRAIT = 1553;
constexpr int IDC_PRINTER_LANDSCAPE = 1554;
constexpr int IDC_MARGIN_LEFT = 1555; // inches
constexpr int IDC_MARGIN_TOP = 1556;
constexpr int IDC_MARGIN_RIGHT = 1557;
constexpr int IDC_MARGIN_BOTTOM = 1558;

class CPrinterSetupDlg : public CDialog {
    DECLARE_DYNAMIC(CPrinterSetupDlg)
public:
    // pageSetup: the page set-up dialog with margins; otherwise the printer set-up dialog.
    explicit CPrinterSetupDlg(bool pageSetup, CWnd* parent = nullptr);
    static const CDialogTemplate& PrintSetupTemplate();
    static const CDialogTemplate& PageSetupTemplate();
    // The name shown for a paper: its usual name for the common codes, else its size in mm.
    static CString PaperName(unsigned short code, int width, int height);

    BOOL OnInitDialog() override;
    // Takes the controls; stays open with a message when a margin is not a number of inches
    // from 0 up.
    void OnOK() override;
    void OnPrinterChanged();

    CString m_Printer;               // in and out
    unsigned short m_PaperCode = 0;  // in and out: device-mode paper code
    int m_Orientation = 1;           // in and out: 1 portrait, 2 landscape
    int m_Margins[4] = {0, 0, 0, 0}; // in and out, thousandths of an inch: left, top, right, bottom

private:
    void FillPapers();
    bool m_bPageSetup;

    DECLARE_MESSAGE_MAP()
};
