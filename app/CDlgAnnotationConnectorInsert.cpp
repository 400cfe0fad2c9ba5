#include "app/CDlgAnnotationConnectorInsert.h"

#include "model/AnnotationItemTitles.h"
#include "model/CAnnotationConnector.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CListBox.h"
#include "view/CQuorvexView.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationConnectorInsert, CDlgCommon)

BEGIN_MESSAGE_MAP(CDlgAnnotationConnectorInsert, CDlgCommon)
ON_LBN_SELCHANGE(IDC_ITEMS, OnItemsChanged)
ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

const CDialogTemplate CDlgAnnotationConnectorInsert::Template{
    1015,
    "Annotation",
    {
        {IDC_ITEMS, DlgControlKind::ListBox, "Annotation description:", LBS_SORT | LBS_EXTENDEDSEL, "Options"},
        {IDC_STATIC, DlgControlKind::Label, "* Use Ctrl-Click to select multiple items", 0, "Options"},
        {IDC_COMBINE, DlgControlKind::CheckBox, "Combine multiple items into a single annotation", 0, "Options"},
        {IDC_MIN_LENGTH, DlgControlKind::Edit, "Minimum line segment length:", 0, "Options"},
        {IDC_DELETE, DlgControlKind::PushButton, "Delete annotations"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

namespace {

const HelpIdPair ConnectorAnnotationHelpIds[] = {
    {CDlgAnnotationConnectorInsert::IDC_ITEMS, 103000},
    {CDlgAnnotationConnectorInsert::IDC_MIN_LENGTH, 103001},
    {CDlgAnnotationConnectorInsert::IDC_DELETE, 103002},
    {IDOK, 103003},
    {IDCANCEL, 103004},
    {0, 0},
};

} // namespace

CDlgAnnotationConnectorInsert::CDlgAnnotationConnectorInsert(CConnector* connector)
    : CDlgCommon(&Template, connector ? connector->m_pProject : nullptr), m_pConnector(connector)
{
}

int CDlgAnnotationConnectorInsert::Run(CEquipment* connector, CMyArray<WORD, WORD>& chosen)
{
    auto* pipe = DYNAMIC_DOWNCAST(CConnector, connector);
    if (!pipe)
        return IDCANCEL;
    CDlgAnnotationConnectorInsert dialog(pipe);
    const int answer = static_cast<int>(dialog.DoModal());
    chosen.Copy(dialog.m_ItemIds);
    return answer;
}

const HelpIdPair* CDlgAnnotationConnectorInsert::GetHelpIds() const
{
    return ConnectorAnnotationHelpIds;
}

BOOL CDlgAnnotationConnectorInsert::OnInitDialog()
{
    if (auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_ITEMS))) {
        list->ResetContent();
        const DWORD shown = m_pProject ? m_pProject->m_AnnotationItems : 0;
        const WORD* ids = m_pConnector ? m_pConnector->GetAnnotationItemIds() : nullptr;
        for (; ids && *ids != 0xFFFF; ++ids) {
            if ((shown & CAnnotationConnector::DisplaySwitchFor(*ids)) != 0)
                AddListItem(list, GetAnnotationItemTitle(*ids), *ids);
        }
    }
    return CDlgCommon::OnInitDialog();
}

void CDlgAnnotationConnectorInsert::DoDataExchange(CDataExchange* pDX)
{
    DDX_Quantity(pDX, IDC_MIN_LENGTH, 801, CQuorvexView::s_AnnotationMinSegmentLength);
    DDX_CheckBool(pDX, IDC_COMBINE, CQuorvexView::s_bAnnotationCombineItems);
}

void CDlgAnnotationConnectorInsert::UpdateExtraControls()
{
    const bool any = m_ItemIds.GetSize() > 0;
    EnableItem(IDOK, any);
    EnableItem(IDC_DELETE, any);
}

void CDlgAnnotationConnectorInsert::OnItemsChanged()
{
    m_ItemIds.RemoveAll();
    if (auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_ITEMS)))
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetSel(i) > 0)
                m_ItemIds.Add(static_cast<WORD>(list->GetItemData(i)));
    UpdateControls();
}

void CDlgAnnotationConnectorInsert::OnDelete()
{
    EndDialog(IDC_DELETE);
}
