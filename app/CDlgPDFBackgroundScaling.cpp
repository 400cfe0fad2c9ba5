#include "app/CDlgPDFBackgroundScaling.h"

#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CDlgPDFBackgroundScaling, CDlgCommon)

const CDialogTemplate CDlgPDFBackgroundScaling::Template{2717,
                                                         "PDF Background",
                                                         {
                                                             {IDC_SCALING, DlgControlKind::Edit, "Scaling:"},
                                                             {IDOK, DlgControlKind::DefPushButton, "OK"},
                                                             {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
                                                         }};

CDlgPDFBackgroundScaling::CDlgPDFBackgroundScaling(CProject* project) : CDlgCommon(&Template, project) {}

void CDlgPDFBackgroundScaling::DoDataExchange(CDataExchange* pDX)
{
    DDX_Quantity(pDX, IDC_SCALING, 200, m_Scaling);
}
