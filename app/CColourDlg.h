// A colour dialog: the colour as its red, green and blue parts, 0 to 255 each.
#pragma once

#include "platform/ui/CDialog.h"

constexpr UINT IDD_COLOUR = 1570;
constexpr int IDC_COLOUR_RED = 1571;
constexpr int IDC_COLOUR_GREEN = 1572;
constexpr int IDC_COLOUR_BLUE = 1573;

class CColourDlg : public CDialog {
    DECLARE_DYNAMIC(CColourDlg)
public:
    explicit CColourDlg(COLORREF colour, CWnd* parent = nullptr);
    static const CDialogTemplate& Template();

    BOOL OnInitDialog() override;
    // Takes the three parts; stays open with a message when one is not a whole number from 0
    // to 255.
    void OnOK() override;

    COLORREF m_Colour; // in and out
};
