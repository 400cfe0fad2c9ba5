// The font dialog of one annotation font: face, size in points, bold and italic, the effects
// underline and strike-out, and the text colour. It works on a logical font whose height is in
// display pixels (negative: the em height), as the annotation font hands it over.
#pragma once

#include "platform/ui/CDialog.h"
#include "platform/ui/GdiTypes.h"

#include <vector>

constexpr UINT IDD_ANNOTATION_FONT = 1540;
constexpr int IDC_FONT_FACE = 1541;
constexpr int IDC_FONT_SIZE = 1542; // points
constexpr int IDC_FONT_BOLD = 1543;
constexpr int IDC_FONT_ITALIC = 1544;
constexpr int IDC_FONT_UNDERLINE = 1545;
constexpr int IDC_FONT_STRIKEOUT = 1546;
constexpr int IDC_FONT_COLOUR = 1547;

class CAnnotationFontDlg : public CDialog {
    DECLARE_DYNAMIC(CAnnotationFontDlg)
public:
    // pixelsPerInch: the display's vertical pixels per inch, which relate lfHeight to points.
    CAnnotationFontDlg(const LOGFONT& font, COLORREF colour, int pixelsPerInch, CWnd* parent = nullptr);
    static const CDialogTemplate& Template();

    // The colours offered, in list order, with their names (the sixteen basic colours).
    struct NamedColour {
        const char* name;
        COLORREF colour;
    };
    static const std::vector<NamedColour>& Colours();

    BOOL OnInitDialog() override;
    // Takes the controls; stays open with a message when the size is not a number of points
    // from 1 to 1638.
    void OnOK() override;

    LOGFONT m_LogFont;   // in and out; lfHeight in display pixels
    COLORREF m_Colour;   // in and out
    int m_PixelsPerInch; // display pixels per inch, vertical

private:
    void SelectColour(COLORREF colour);
};
