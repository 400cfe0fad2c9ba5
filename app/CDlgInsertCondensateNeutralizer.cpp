#include "app/CDlgInsertCondensateNeutralizer.h"

#include "components/specialties/SpecialtyCatalogues.h"
#include "model/ManufacturerNames.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CDlgInsertCondensateNeutralizer, CDlgCommon)

BEGIN_MESSAGE_MAP(CDlgInsertCondensateNeutralizer, CDlgCommon)
ON_CBN_SELCHANGE(IDC_MANUFACTURER, OnManufacturerChanged)
ON_LBN_SELCHANGE(IDC_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

const CDialogTemplate CDlgInsertCondensateNeutralizer::Template{
    2461,
    "Insert Condensate Neutralizer",
    {
        {IDC_MANUFACTURER, DlgControlKind::DropDownList, "Preferred manufacturer:"},
        {IDC_TYPE, DlgControlKind::ListBox, "", LBS_NOTIFY, "Type"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

BYTE CDlgInsertCondensateNeutralizer::s_nType = 3;
WORD CDlgInsertCondensateNeutralizer::s_nManufacturer = GetCondensateNeutralizerManufacturerOfType(3);

namespace {

CString NeutralizerTypeName(BYTE type)
{
    CString name;
    GetCondensateNeutralizerTypeName(type, false, name);
    return name;
}

} // namespace

CDlgInsertCondensateNeutralizer::CDlgInsertCondensateNeutralizer(CProject* project) : CDlgCommon(&Template, project) {}

BOOL CDlgInsertCondensateNeutralizer::OnInitDialog()
{
    CWnd* combo = GetDlgItem(IDC_MANUFACTURER);
    for (const WORD* maker = GetCondensateNeutralizerManufacturers(); *maker != 0xFFFF; ++maker)
        AddComboItem(combo, GetManufacturerName(*maker), *maker);
    FillTypeList();
    return CDlgCommon::OnInitDialog();
}

void CDlgInsertCondensateNeutralizer::FillTypeList()
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_TYPE));
    if (list == nullptr)
        return;
    list->ResetContent();
    for (const BYTE* type = GetCondensateNeutralizerTypes(s_nManufacturer); type && *type != 0xFF; ++type)
        AddListItem(list, NeutralizerTypeName(*type), *type);
}

void CDlgInsertCondensateNeutralizer::DoDataExchange(CDataExchange* pDX)
{
    DDX_ComboSelectString(pDX, IDC_MANUFACTURER, GetManufacturerName(s_nManufacturer));
    DDX_ListSelectString(pDX, IDC_TYPE, NeutralizerTypeName(s_nType));
}

void CDlgInsertCondensateNeutralizer::OnManufacturerChanged()
{
    if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_MANUFACTURER)); combo && combo->GetCurSel() >= 0) {
        s_nManufacturer = static_cast<WORD>(GetComboSelData(IDC_MANUFACTURER));
        s_nType = MatchCondensateNeutralizerTypeToManufacturer(s_nType, s_nManufacturer);
        FillTypeList();
    }
    OnValueChanged();
}

void CDlgInsertCondensateNeutralizer::OnTypeChanged()
{
    if (auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_TYPE)); list && list->GetCurSel() >= 0)
        s_nType = static_cast<BYTE>(GetListSelData(IDC_TYPE));
    OnValueChanged();
}
