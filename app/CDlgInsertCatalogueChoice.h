// The part the insert dialogs share: a maker combo box over the family's makers and a type
// list over the chosen maker's types, both bound to the remembered choice of the family. The
// choices are process-wide: they are written as the user makes them, so they stay for the
// rest of the run, also after Cancel, and the next opening starts from them. A change of maker
// keeps the type when the new maker offers it and otherwise takes the one the catalogue
// matches to the maker.
#pragma once

#include "platform/core/CString.h"
#include "sheets/CDlgCommon.h"

// The catalogue functions of one family.
struct InsertCatalogue {
    const WORD* (*manufacturers)();                  // ended by 0xFFFF
    const BYTE* (*types)(WORD manufacturer);         // ended by 0xFF; null for none
    CString (*typeName)(BYTE type);                  // as the type list shows it
    BYTE (*matchType)(BYTE type, WORD manufacturer); // the type kept after a change of maker
};

class CDlgInsertCatalogueChoice : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgInsertCatalogueChoice)
public:
    static constexpr int IDC_MANUFACTURER = 7107;
    static constexpr int IDC_TYPE = 5158;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    // The remembered type and maker are the derived dialog's.
    CDlgInsertCatalogueChoice(const CDialogTemplate* pTemplate, CProject* project, const InsertCatalogue& catalogue,
                              BYTE& type, WORD& manufacturer);

private:
    void FillTypeList();
    void OnManufacturerChanged();
    void OnTypeChanged();

    const InsertCatalogue& m_Catalogue;
    BYTE& m_nType;
    WORD& m_nManufacturer;
    DECLARE_MESSAGE_MAP()
};
