// Asks the scale factor of a PDF background (the view's background scaling command); the view
// reads the value after OK.
#pragma once

#include "sheets/CDlgCommon.h"

class CDlgPDFBackgroundScaling : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgPDFBackgroundScaling)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_SCALING = 5228;

    explicit CDlgPDFBackgroundScaling(CProject* project);
    void DoDataExchange(CDataExchange* pDX) override;

    // Shows the scale and lets the user change it: true with the value entered after OK.
    static bool AskScale(CProject* project, double& scale);

    double m_Scaling = 1.0; // fraction (quantity 200: shown as a percentage)
};
