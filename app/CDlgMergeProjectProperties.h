// "Merge Project Properties": which groups of the clipboard project's properties (notes,
// electrical data, cost data, control points, fixture-unit conversion) Paste merges into the
// project. Every box starts unchecked.
#pragma once

#include "sheets/CDlgCommon.h"

class CDlgMergeProjectProperties : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgMergeProjectProperties)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_NOTES = 6853;
    static constexpr int IDC_ELECTRICAL = 6854;
    static constexpr int IDC_CONTROL_POINTS = 6856;
    static constexpr int IDC_COST_DATA = 6857;
    static constexpr int IDC_FIXTURE_UNITS = 6917;

    CDlgMergeProjectProperties();
    void DoDataExchange(CDataExchange* pDX) override;

    // Asks the groups (CProject::MergeGroup bits); false when cancelled.
    static bool AskGroups(int& groups);

    int m_Groups = 0; // CProject::MergeGroup bits
};
