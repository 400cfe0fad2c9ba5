// Chooses the maker and the type of a condensate neutralizer before the view inserts one. The
// choices are process-wide: they are written as the user makes them, so they stay for the rest
// of the run, also after Cancel, and the next opening starts from them.
#pragma once

#include "sheets/CDlgCommon.h"

class CDlgInsertCondensateNeutralizer : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgInsertCondensateNeutralizer)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_MANUFACTURER = 7107;
    static constexpr int IDC_TYPE = 5158;

    // The remembered choices; the run starts with type 3 and its maker.
    static BYTE s_nType;
    static WORD s_nManufacturer;

    explicit CDlgInsertCondensateNeutralizer(CProject* project);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void FillTypeList();
    void OnManufacturerChanged();
    void OnTypeChanged();
    DECLARE_MESSAGE_MAP()
};
