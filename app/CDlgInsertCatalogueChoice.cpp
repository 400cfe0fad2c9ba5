#include "app/CDlgInsertCatalogueChoice.h"

#include "model/ManufacturerNames.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CDlgInsertCatalogueChoice, CDlgCommon)

BEGIN_MESSAGE_MAP(CDlgInsertCatalogueChoice, CDlgCommon)
ON_CBN_SELCHANGE(IDC_MANUFACTURER, OnManufacturerChanged)
ON_LBN_SELCHANGE(IDC_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

CDlgInsertCatalogueChoice::CDlgInsertCatalogueChoice(const CDialogTemplate* pTemplate, CProject* project,
                                                     const InsertCatalogue& catalogue, BYTE& type, WORD& manufacturer)
    : CDlgCommon(pTemplate, project), m_Catalogue(catalogue), m_nType(type), m_nManufacturer(manufacturer)
{
}

BOOL CDlgInsertCatalogueChoice::OnInitDialog()
{
    CWnd* combo = GetDlgItem(IDC_MANUFACTURER);
    for (const WORD* maker = m_Catalogue.manufacturers(); *maker != 0xFFFF; ++maker)
        AddComboItem(combo, GetManufacturerName(*maker), *maker);
    FillTypeList();
    return CDlgCommon::OnInitDialog();
}

void CDlgInsertCatalogueChoice::FillTypeList()
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_TYPE));
    if (list == nullptr)
        return;
    list->ResetContent();
    for (const BYTE* type = m_Catalogue.types(m_nManufacturer); type && *type != 0xFF; ++type)
        AddListItem(list, m_Catalogue.typeName(*type), *type);
}

void CDlgInsertCatalogueChoice::DoDataExchange(CDataExchange* pDX)
{
    DDX_ComboSelectString(pDX, IDC_MANUFACTURER, GetManufacturerName(m_nManufacturer));
    // The type is found by its code: several of a maker's types may share one name.
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_TYPE));
    if (pDX->m_bSaveAndValidate || list == nullptr)
        return;
    int row = -1;
    for (int i = 0; i < list->GetCount() && row < 0; ++i)
        if (list->GetItemData(i) == m_nType)
            row = i;
    if (list->GetCurSel() != row)
        list->SetCurSel(row);
}

void CDlgInsertCatalogueChoice::OnManufacturerChanged()
{
    if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_MANUFACTURER)); combo && combo->GetCurSel() >= 0) {
        m_nManufacturer = static_cast<WORD>(GetComboSelData(IDC_MANUFACTURER));
        m_nType = m_Catalogue.matchType(m_nType, m_nManufacturer);
        FillTypeList();
    }
    OnValueChanged();
}

void CDlgInsertCatalogueChoice::OnTypeChanged()
{
    if (auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_TYPE)); list && list->GetCurSel() >= 0)
        m_nType = static_cast<BYTE>(GetListSelData(IDC_TYPE));
    OnValueChanged();
}
