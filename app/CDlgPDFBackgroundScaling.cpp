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

bool CDlgPDFBackgroundScaling::AskScale(CProject* project, double& scale)
{
    CDlgPDFBackgroundScaling dialog(project);
    dialog.m_Scaling = scale;
    if (dialog.DoModal() != IDOK)
        return false;
    scale = dialog.m_Scaling;
    return true;
}
