#include "view/CDlgSelectObjType.h"

#include "model/CProjectDispObj.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/WindowMessages.h"

IMPLEMENT_DYNAMIC(CDlgSelectObjType, CDlgCommon)

const CDialogTemplate CDlgSelectObjType::Template{
    1104,
    "Select Type",
    {
        {IDC_TYPES, DlgControlKind::ListView,
         "Select type to edit:", LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING | LVS_SHOWSELALWAYS},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

BEGIN_MESSAGE_MAP(CDlgSelectObjType, CDlgCommon)
ON_NOTIFY(NM_CLICK, IDC_TYPES, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_TYPES, OnListDoubleClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_TYPES, OnListItemChanged)
END_MESSAGE_MAP()

CDlgSelectObjType::CDlgSelectObjType(const CSelectProjectDispObjInfoArray& entries)
    : CDlgCommon(&Template, nullptr), m_Entries(entries)
{
}

BOOL CDlgSelectObjType::OnInitDialog()
{
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_TYPES));
    if (list) {
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        CRect client;
        list->GetClientRect(&client);
        const int width = client.Width() > 0 ? client.Width() : 300;
        list->InsertColumn(0, "Description", LVCFMT_LEFT, width * 6 / 10);
        list->InsertColumn(1, "Identification", LVCFMT_LEFT, width - width * 6 / 10);
    }
    CDlgCommon::OnInitDialog();
    if (list) {
        for (INT_PTR i = 0; i < m_Entries.GetSize(); ++i) {
            const CSelectProjectDispObjInfo* entry = m_Entries[i];
            CString tags; // every unit's tag of each object
            entry->m_Objects.GetTagList(tags);
            const int row = list->InsertItem(list->GetItemCount(), entry->m_Text.GetString(), static_cast<LPARAM>(i));
            list->SetItemText(row, 1, tags.GetString());
        }
    }
    Choose(-1);
    return TRUE;
}

void CDlgSelectObjType::Choose(int row)
{
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_TYPES));
    m_bChoosing = true;
    m_nChosen = -1;
    if (list && row >= 0 && row < list->GetItemCount()) {
        m_nChosen = static_cast<int>(list->GetItemData(row));
        list->EnsureVisible(row, FALSE);
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(m_nChosen >= 0);
    m_bChoosing = false;
}

void CDlgSelectObjType::OnListItemChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_TYPES));
    if (m_bChoosing || !list)
        return;
    POSITION pos = list->GetFirstSelectedItemPosition();
    Choose(pos ? list->GetNextSelectedItem(pos) : -1);
}

void CDlgSelectObjType::OnListClick(NMHDR* nm, LRESULT* result)
{
    Choose(reinterpret_cast<NMLISTVIEW*>(nm)->iItem);
    *result = 0;
}

void CDlgSelectObjType::OnListDoubleClick(NMHDR* nm, LRESULT* result)
{
    Choose(reinterpret_cast<NMLISTVIEW*>(nm)->iItem);
    *result = 0;
    if (m_nChosen >= 0)
        OnOK();
}
