#include "view/CDlgViewZoom.h"

IMPLEMENT_DYNAMIC(CDlgViewZoom, CDlgCommon)

const CDialogTemplate CDlgViewZoom::Template{1082,
                                             "Zoom",
                                             {
                                                 {IDC_ZOOM, DlgControlKind::Edit, "Custom zoom:"},
                                                 {IDOK, DlgControlKind::DefPushButton, "OK"},
                                                 {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
                                             }};

CDlgViewZoom::CDlgViewZoom() : CDlgCommon(&Template, nullptr) {}

void CDlgViewZoom::DoDataExchange(CDataExchange* pDX)
{
    DDX_Quantity(pDX, IDC_ZOOM, 200, m_Zoom, true);
    DDV_PercentRange(pDX, IDC_ZOOM, m_Zoom, m_MinZoom, m_MaxZoom);
}
