// Asks the true length of the reference line the user has just drawn on a PDF background, in
// the project's units; the view reads the value after OK to scale the background.
#pragma once

#include "sheets/CDlgCommon.h"

class CDlgPDFBackgroundLength : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgPDFBackgroundLength)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_LENGTH = 5105;

    explicit CDlgPDFBackgroundLength(CProject* project);
    void DoDataExchange(CDataExchange* pDX) override;

    double m_Length = 0.0; // inches (quantity 806: shown in feet or metres)
};
