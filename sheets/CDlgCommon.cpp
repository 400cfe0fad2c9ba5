#include "sheets/CDlgCommon.h"

#include "model/CProjectDispObj.h"
#include "model/project/CProject.h"
#include "sheets/CPSTree.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgCommon, CDialog)

BEGIN_MESSAGE_MAP(CDlgCommon, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDlgCommon::CDlgCommon(const CDialogTemplate* pTemplate, CProject* project)
    : CDialog(pTemplate), CDlgHelper(this), m_pProject(project)
{
}

void CDlgCommon::UpdateEditState()
{
    m_bEditable = true;
    if (CProject* project = GetProject())
        m_bEditable = project->CanEdit();
    m_bMultiSelect = m_Objects.GetSize() > 1;
}

void CDlgCommon::SetObjects(const CRuntimeClass* kind, const CObArray& selection)
{
    for (INT_PTR i = 0; i < selection.GetSize(); ++i)
        if (selection[i] && selection[i]->IsKindOf(kind))
            m_Objects.Add(selection[i]);
}

CObject* CDlgCommon::GetObject(int index) const
{
    return index >= 0 && index < m_Objects.GetSize() ? m_Objects[index] : nullptr;
}

CProjectDispObj* CDlgCommon::GetProjectDispObj(int index) const
{
    return DYNAMIC_DOWNCAST(CProjectDispObj, GetObject(index));
}

void CDlgCommon::MoveWindowOnScreen(CRect r)
{
    CPSTree::FitOnScreen(r);
    MoveWindow(r, TRUE);
}

void CDlgCommon::UpdateControls()
{
    UpdateEditState();
    UpdateExtraControls();
}

void CDlgCommon::SetIndeterminate(int id)
{
    if (!IsIndeterminate(id))
        m_IndeterminateIds.push_back(id);
}

void CDlgCommon::ClearIndeterminate(int id)
{
    auto it = std::find(m_IndeterminateIds.begin(), m_IndeterminateIds.end(), id);
    if (it != m_IndeterminateIds.end())
        m_IndeterminateIds.erase(it);
}

bool CDlgCommon::IsIndeterminate(int id)
{
    return std::find(m_IndeterminateIds.begin(), m_IndeterminateIds.end(), id) != m_IndeterminateIds.end();
}

void CDlgCommon::SetItemModified(int id)
{
    ClearIndeterminate(id);
    if (!IsItemModified(id))
        m_ModifiedIds.push_back(id);
}

void CDlgCommon::ClearItemModified(int id)
{
    auto it = std::find(m_ModifiedIds.begin(), m_ModifiedIds.end(), id);
    if (it != m_ModifiedIds.end())
        m_ModifiedIds.erase(it);
}

bool CDlgCommon::IsItemModified(int id)
{
    return std::find(m_ModifiedIds.begin(), m_ModifiedIds.end(), id) != m_ModifiedIds.end();
}

BOOL CDlgCommon::OnInitDialog()
{
    CDialog::OnInitDialog();
    RecalculateAndRefresh();
    return TRUE;
}
