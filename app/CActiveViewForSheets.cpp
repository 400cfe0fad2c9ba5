#include "app/CActiveViewForSheets.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "sheets/CPSCommon.h"
#include "view/CQuorvexView.h"

CQuorvexView* CActiveViewForSheets::GetActiveView()
{
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pMainWnd)
        return nullptr;
    return dynamic_cast<CQuorvexView*>(app->m_pMainWnd->GetActiveView());
}

void CActiveViewForSheets::Install()
{
    CPSCommon::s_pfnGetView = []() -> CSheetView* {
        static CActiveViewForSheets link;
        return GetActiveView() ? &link : nullptr;
    };
}

void CActiveViewForSheets::GetSelection(CObArray& out) const
{
    if (CQuorvexView* view = GetActiveView())
        for (INT_PTR i = 0; i < view->m_SelectionArray.GetSize(); ++i)
            out.Add(view->m_SelectionArray[i]);
}

bool CActiveViewForSheets::IsSelected(const CProjectDispObj* obj) const
{
    CQuorvexView* view = GetActiveView();
    return view && obj && view->IsSelected(obj);
}

void CActiveViewForSheets::SelectObjects(const CObArray& objects)
{
    if (CQuorvexView* view = GetActiveView()) {
        view->SelectObjects(objects, false);
        view->ScrollSelectionIntoView();
    }
}

void CActiveViewForSheets::ShowPath(const CObArray& objects)
{
    if (CQuorvexView* view = GetActiveView()) {
        view->ShowPath(objects);
        view->ScrollHighlightIntoView();
    }
}

bool CActiveViewForSheets::HasPath() const
{
    CQuorvexView* view = GetActiveView();
    return view && view->HasHighlight();
}

void CActiveViewForSheets::ClearPath()
{
    if (CQuorvexView* view = GetActiveView())
        view->ClearHighlight();
}
