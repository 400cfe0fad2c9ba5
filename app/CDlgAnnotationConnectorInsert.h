// "Annotation": which items new annotations of the selected pipes or ducts show, or which
// items to delete from their annotations. The list offers the connector class's items that the
// project's display switches allow; the minimum line segment length and whether several items
// share one annotation are the view's settings for the run, written back on OK.
#pragma once

#include "model/CMyArray.h"
#include "sheets/CDlgCommon.h"

class CConnector;
class CEquipment;

class CDlgAnnotationConnectorInsert : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgAnnotationConnectorInsert)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_ITEMS = 5565;
    static constexpr int IDC_MIN_LENGTH = 5567;
    static constexpr int IDC_COMBINE = 7248;
    static constexpr int IDC_DELETE = 5768; // also the dialog's answer for "Delete annotations"

    // The dialog's project is the connector's.
    explicit CDlgAnnotationConnectorInsert(CConnector* connector);

    // Runs the dialog for the first connector of a selection; the answer (IDOK, IDC_DELETE or
    // IDCANCEL) and the chosen items. The view calls it through its hook.
    static int Run(CEquipment* connector, CMyArray<WORD, WORD>& chosen);

    const HelpIdPair* GetHelpIds() const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateExtraControls() override;

    CConnector* m_pConnector;       // not owned
    CMyArray<WORD, WORD> m_ItemIds; // the selected items, in list order

private:
    void OnItemsChanged();
    void OnDelete();
    DECLARE_MESSAGE_MAP()
};
