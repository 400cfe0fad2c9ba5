#include "app/CDlgPDFBackgroundLength.h"

#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CDlgPDFBackgroundLength, CDlgCommon)

const CDialogTemplate CDlgPDFBackgroundLength::Template{2716,
                                                        "PDF Background",
                                                        {
                                                            {IDC_LENGTH, DlgControlKind::Edit, "Line length:"},
                                                            {IDOK, DlgControlKind::DefPushButton, "OK"},
                                                            {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
                                                        }};

CDlgPDFBackgroundLength::CDlgPDFBackgroundLength(CProject* project) : CDlgCommon(&Template, project) {}

void CDlgPDFBackgroundLength::DoDataExchange(CDataExchange* pDX)
{
    DDX_Quantity(pDX, IDC_LENGTH, 806, m_Length);
}
