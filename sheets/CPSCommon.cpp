#include "sheets/CPSCommon.h"

#include "model/CComponent.h"
#include "model/CEquipment.h"
#include "model/CProjectDispObj.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "sheets/CDlgHelper.h"
#include "sheets/CPPCommon.h"
#include "sheets/CSheetView.h"
#include "sheets/EditDataExchange.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPSCommon, CPSTree)

BEGIN_MESSAGE_MAP(CPSCommon, CPSTree)
ON_BN_CLICKED(CPSCommon::DefaultButtonId, OnDefault)
ON_BN_CLICKED(CPSCommon::PrevButtonId, OnPrevious)
ON_BN_CLICKED(CPSCommon::NextButtonId, OnNext)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPoint CPSCommon::s_SavedPosition;
bool CPSCommon::s_bPositionSaved = false;

CPSCommon::CPSCommon(DWORD flags, UINT startPage) : CPSTree("Title", nullptr, startPage), m_dwFlags(flags)
{
    m_bHasHelp = false;
}

CPSCommon::~CPSCommon()
{
    ClearPathInView();
    delete m_pWorkingCopy;
}

// ---- Virtual operations

void CPSCommon::GetSavedPosition(CPoint& out)
{
    out = s_SavedPosition;
}

void CPSCommon::SavePosition(int x, int y)
{
    s_SavedPosition = CPoint(x, y);
}

CProject* CPSCommon::GetProject()
{
    CProjectDispObj* object = GetProjectDispObj(0);
    return object ? object->m_pProject : nullptr;
}

const HelpIdPair* CPSCommon::GetHelpIds() const
{
    static const HelpIdPair ids[] = {{IDOK, 3000},
                                     {IDCANCEL, 3001},
                                     {ID_APPLY_NOW, 3002},
                                     {DefaultButtonId, 3003},
                                     {PrevButtonId, 3004},
                                     {NextButtonId, 3005},
                                     {0, 0}};
    return ids;
}

void CPSCommon::UpdateEditState()
{
    m_bEditable = true;
    if (CProject* project = GetProject())
        m_bEditable = project->CanEdit();
    m_bMultiSelect = m_Objects.GetSize() > 1;
}

void CPSCommon::GetTitleBase(CString& out)
{
    out.Empty();
    if (CProjectDispObj* object = GetProjectDispObj(0))
        object->GetTypeName(out);
}

void CPSCommon::GetTitleObjects(CString& out)
{
    out.Empty();
    for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i) {
        auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_Objects[i]);
        if (!object)
            continue;
        CString tag;
        object->GetTag(tag);
        if (!out.IsEmpty())
            out += ", ";
        out += tag;
    }
}

void CPSCommon::Refresh()
{
    UpdateEditState();
    for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i)
        if (auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_Objects[i]))
            object->UpdateIfModified();
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = DYNAMIC_DOWNCAST(CPPCommon, GetPage(i)))
            page->CompareSelection();
    UpdateEditState();
    HideInapplicablePages();
    CString base, list;
    GetTitleBase(base);
    GetTitleObjects(list);
    CString title = list.IsEmpty() ? base : base + " (" + list + ")";
    SetTitle(title.GetString(), PSH_PROPTITLE);
}

// ---- Objects

void CPSCommon::SetObjects(const CRuntimeClass* kind, const CObArray& selection, const CObArray* navigation)
{
    m_Objects.RemoveAll();
    for (INT_PTR i = 0; i < selection.GetSize(); ++i)
        if (selection[i] && selection[i]->IsKindOf(kind))
            m_Objects.Add(selection[i]);
    m_Navigation.RemoveAll();
    if (navigation)
        for (INT_PTR i = 0; i < navigation->GetSize(); ++i)
            if ((*navigation)[i] && (*navigation)[i]->IsKindOf(kind))
                m_Navigation.Add((*navigation)[i]);
    m_nNavigationIndex = -1;
    if (m_Objects.GetSize() == 1)
        for (INT_PTR i = 0; i < m_Navigation.GetSize(); ++i)
            if (m_Navigation[i] == m_Objects[0]) {
                m_nNavigationIndex = static_cast<int>(i);
                break;
            }
}

CObject* CPSCommon::GetObject(int index) const
{
    return index >= 0 && index < m_Objects.GetSize() ? m_Objects[index] : nullptr;
}

CProjectDispObj* CPSCommon::GetProjectDispObj(int index) const
{
    return DYNAMIC_DOWNCAST(CProjectDispObj, GetObject(index));
}

CEquipment* CPSCommon::GetEquipment(int index) const
{
    return DYNAMIC_DOWNCAST(CEquipment, GetObject(index));
}
CComponent* CPSCommon::GetComponent(int index) const
{
    return DYNAMIC_DOWNCAST(CComponent, GetObject(index));
}
CEquipment* CPSCommon::GetWorkingCopyEquipment() const
{
    return DYNAMIC_DOWNCAST(CEquipment, m_pWorkingCopy);
}
CComponent* CPSCommon::GetWorkingCopyComponent() const
{
    return DYNAMIC_DOWNCAST(CComponent, m_pWorkingCopy);
}
CEquipment* CPSCommon::GetTargetEquipment() const
{
    return DYNAMIC_DOWNCAST(CEquipment, m_pTarget);
}
CComponent* CPSCommon::GetTargetComponent() const
{
    return DYNAMIC_DOWNCAST(CComponent, m_pTarget);
}

void CPSCommon::GetEquipmentObjects(CObArray& out) const
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i)
        if (DYNAMIC_DOWNCAST(CEquipment, m_Objects[i]))
            out.Add(m_Objects[i]);
}

// ---- Control status

static void RemoveStatus(std::vector<CPSCommon::CControlStatus>& list, const CPSCommon::CControlStatus& status)
{
    auto it = std::find(list.begin(), list.end(), status);
    if (it != list.end())
        list.erase(it);
}

static bool HasStatus(const std::vector<CPSCommon::CControlStatus>& list, const CPSCommon::CControlStatus& status)
{
    return std::find(list.begin(), list.end(), status) != list.end();
}

void CPSCommon::MarkIndeterminate(int id, int page)
{
    if (page == -1)
        return;
    CControlStatus status{id, page};
    RemoveStatus(m_ModifiedList, status);
    if (!HasStatus(m_IndeterminateList, status))
        m_IndeterminateList.push_back(status);
}

void CPSCommon::UnmarkIndeterminate(int id, int page)
{
    if (page != -1)
        RemoveStatus(m_IndeterminateList, {id, page});
}

bool CPSCommon::IsIndeterminate(int id, int page) const
{
    return page != -1 && HasStatus(m_IndeterminateList, {id, page});
}

void CPSCommon::MarkModified(int id, int page)
{
    if (page == -1)
        return;
    CControlStatus status{id, page};
    RemoveStatus(m_IndeterminateList, status);
    if (!HasStatus(m_ModifiedList, status))
        m_ModifiedList.push_back(status);
}

void CPSCommon::UnmarkModified(int id, int page)
{
    if (page != -1)
        RemoveStatus(m_ModifiedList, {id, page});
}

bool CPSCommon::IsModified(int id, int page) const
{
    return page != -1 && HasStatus(m_ModifiedList, {id, page});
}

// ---- Commands

void CPSCommon::ReloadPages(bool updateControls)
{
    g_bRefreshFocusedControl = true;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (!page->IsWindow())
            continue;
        page->UpdateData(FALSE);
        if (updateControls)
            if (auto* common = DYNAMIC_DOWNCAST(CPPCommon, page))
                common->UpdateControls();
    }
    g_bRefreshFocusedControl = false;
    if (auto* active = DYNAMIC_DOWNCAST(CPPCommon, GetActivePage()); active && active->IsWindow())
        active->RestoreFocus();
}

void CPSCommon::OnApplyNow()
{
    m_bApplySucceeded = true;
    // The active page is left (its checks run) and every page accepts.
    if (!ApplyPages()) {
        if (CPropertyPage* active = GetActivePage())
            active->SetModified(TRUE);
        m_bApplySucceeded = false;
        return;
    }
    Apply(false);
    if (!m_bApplySucceeded)
        return;
    if (!m_bRefreshAfterApply) {
        m_bApplySucceeded = true;
        return;
    }
    Refresh();
    m_ModifiedList.clear();
    ReloadPages(false);
    m_bApplySucceeded = true;
}

void CPSCommon::OnOK()
{
    m_bRefreshAfterApply = false;
    OnApplyNow();
    if (m_bApplySucceeded)
        EndDialog(IDOK);
    m_bRefreshAfterApply = true;
}

void CPSCommon::OnDefault()
{
    CString prompt;
    GetDefaultPrompt(prompt);
    if (prompt.IsEmpty())
        prompt = "Do you want to use these settings to change the default settings?";
    if (AfxMessageBox(prompt, MB_YESNO | MB_ICONQUESTION) == IDYES)
        StoreAsDefaults();
}

void CPSCommon::OnPrevious()
{
    if (m_nNavigationIndex <= 0)
        return;
    m_bRefreshAfterApply = false;
    OnApplyNow();
    if (m_bApplySucceeded) {
        --m_nNavigationIndex;
        GoToNavigationObject();
    }
    m_bRefreshAfterApply = true;
}

void CPSCommon::OnNext()
{
    if (m_nNavigationIndex < 0 || m_nNavigationIndex >= static_cast<int>(m_Navigation.GetSize()) - 1)
        return;
    m_bRefreshAfterApply = false;
    OnApplyNow();
    if (m_bApplySucceeded) {
        ++m_nNavigationIndex;
        GoToNavigationObject();
    }
    m_bRefreshAfterApply = true;
}

void CPSCommon::UpdateNavigationButtons()
{
    if (m_nNavigationIndex == -1)
        return;
    if (m_btnPrev.IsWindow())
        m_btnPrev.EnableWindow(m_nNavigationIndex > 0 ? TRUE : FALSE);
    if (m_btnNext.IsWindow())
        m_btnNext.EnableWindow(m_nNavigationIndex < static_cast<int>(m_Navigation.GetSize()) - 1 ? TRUE : FALSE);
}

void CPSCommon::MoveWindowOnScreen(CRect r)
{
    FitOnScreen(r);
    MoveWindow(r, TRUE);
}

void CPSCommon::GoToNavigationObject()
{
    if (m_Objects.GetSize() != 1 || m_nNavigationIndex < 0 || m_nNavigationIndex >= m_Navigation.GetSize())
        return;
    CObArray previous;
    previous.Add(m_Objects[0]);
    m_Objects[0] = m_Navigation[m_nNavigationIndex];
    Refresh();
    UpdateEditState();
    UpdateNavigationButtons();
    RefreshPages();
    ReloadPages(true);
    ClearPathInView();
    if (m_dwFlags & FollowViewSelection)
        SelectDispObjsLikeSelection(m_Objects, &previous);
    // After a move the view keeps the navigated selection when the sheet closes.
    m_pSavedViewSelection.reset();
}

// ---- Window

BOOL CPSCommon::OnInitDialog()
{
    CPSTree::OnInitDialog();
    ModifyStyleEx(0, WS_EX_CONTEXTHELP); // the caption's context-help button

    CRect ok;
    m_btnOK.GetWindowRect(&ok);
    if ((m_dwFlags & ShowDefaultButton) && !(m_dwFlags & EditsDefaults)) {
        CString text;
        GetDefaultButtonText(text);
        if (text.IsEmpty())
            text = "&Default";
        int width = std::max(ok.Width(), GetTreeWidth());
        m_btnDefault.Create(text.GetString(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            CRect(6, ok.top, 6 + width, ok.bottom), this, DefaultButtonId);
    }
    if (m_nNavigationIndex != -1) {
        CRect cancel;
        m_btnCancel.GetWindowRect(&cancel);
        int half = ok.Width() / 2;
        int gap = cancel.left - ok.right;
        m_btnPrev.Create("<----", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                         CRect(6, ok.top, 6 + half, ok.bottom), this, PrevButtonId);
        m_btnNext.Create("---->", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                         CRect(6 + half + gap, ok.top, 6 + 2 * half + gap, ok.bottom), this, NextButtonId);
        UpdateEditState();
        UpdateNavigationButtons();
    }
    CRect self;
    GetWindowRect(&self);
    if (auto* parentSheet = DYNAMIC_DOWNCAST(CPSTree, m_pParentWnd)) {
        // A sheet opened from a sheet's page appears offset from its parent.
        CRect parent;
        parentSheet->GetWindowRect(&parent);
        // Dialog-frame width and height 3, scroll-bar width 17, caption height 19 (pixels).
        MoveWindowOnScreen(CRect(CPoint(parent.left + 3 + 17, parent.top + 3 + 19), self.Size()));
    } else if (s_bPositionSaved) {
        CPoint at;
        GetSavedPosition(at);
        MoveWindowOnScreen(CRect(at, self.Size()));
    }
    if (m_dwFlags & FollowViewSelection) {
        if (!m_pSavedViewSelection)
            m_pSavedViewSelection.reset(SaveViewSelection());
        if (auto* parentSheet = DYNAMIC_DOWNCAST(CPSCommon, m_pParentWnd))
            SelectDispObjsLikeSelection(m_Objects, &parentSheet->m_Objects);
    }
    return TRUE;
}

BOOL CPSCommon::DestroyWindow()
{
    if (!IsWindow())
        return FALSE;
    SetLastPage(GetActiveIndex());
    CRect self;
    GetWindowRect(&self);
    SavePosition(self.left, self.top);
    s_bPositionSaved = true;
    if (m_dwFlags & FollowViewSelection)
        SelectObjectsInView(m_pSavedViewSelection.get());
    return CPSTree::DestroyWindow();
}

BOOL CPSCommon::OnHelpInfo(HELPINFO* info)
{
    if (!info || info->iCtrlId == -1)
        return TRUE;
    for (const HelpIdPair* row = GetHelpIds(); row && row->controlId != 0; ++row)
        if (row->controlId == info->iCtrlId) {
            if (CDlgHelper::s_pfnShowHelpPopup)
                CDlgHelper::s_pfnShowHelpPopup(row->helpId, info->MousePos);
            break;
        }
    return TRUE;
}

// ---- View helpers

CSheetView* (*CPSCommon::s_pfnGetView)() = nullptr;

CObArray* CPSCommon::SaveViewSelection() const
{
    CSheetView* view = GetView();
    if (!view)
        return nullptr;
    auto* saved = new CObArray;
    view->GetSelection(*saved);
    return saved;
}

void CPSCommon::SelectObjectsInView(const CObArray* objects)
{
    CSheetView* view = GetView();
    if (!view || !objects)
        return;
    bool allSelected = objects->GetSize() > 0;
    for (INT_PTR i = 0; i < objects->GetSize() && allSelected; ++i)
        allSelected = view->IsSelected(dynamic_cast<CProjectDispObj*>(objects->GetAt(i)));
    if (!allSelected)
        view->SelectObjects(*objects);
}

void CPSCommon::SelectInViewLikeSelection(const CObArray& objects, const CObArray* reference)
{
    CSheetView* view = GetView();
    if (!view || objects.GetSize() == 0)
        return;
    // The accessory kinds the reference shows selected: a selected accessory its own kind, an
    // unselected component the kinds of its selected accessories. Only an attached component
    // has an accessory kind.
    std::vector<BYTE> kinds;
    auto addKind = [&kinds](BYTE kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    };
    for (INT_PTR i = 0; reference && i < reference->GetSize(); ++i) {
        auto* component = dynamic_cast<CComponent*>(reference->GetAt(i));
        if (!component)
            continue;
        if (view->IsSelected(component)) {
            if (component->m_pHost)
                addKind(component->m_Configuration);
        } else if (component->m_pProject) {
            CComponentArray attached;
            component->m_pProject->GetAttachedComponents(attached, component);
            for (INT_PTR a = 0; a < attached.GetSize(); ++a)
                if (view->IsSelected(attached[a]))
                    addKind(attached[a]->m_Configuration);
        }
    }
    CObArray selection;
    auto add = [&selection](CObject* object) {
        for (INT_PTR i = 0; i < selection.GetSize(); ++i)
            if (selection[i] == object)
                return;
        selection.Add(object);
    };
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        auto* component = dynamic_cast<CComponent*>(objects.GetAt(i));
        if (kinds.empty() || !component || !component->m_pProject) {
            add(objects.GetAt(i));
            continue;
        }
        for (BYTE kind : kinds) {
            CComponent* accessory = component->m_pProject->FindAccessoryComponent(component, kind);
            add(accessory ? accessory : component);
        }
    }
    view->SelectObjects(selection);
}

void CPSCommon::SelectDispObjsLikeSelection(const CObArray& objects, const CObArray* reference)
{
    CObArray dispObjs, referenceDispObjs;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        if (dynamic_cast<CProjectDispObj*>(objects.GetAt(i)))
            dispObjs.Add(objects.GetAt(i));
    for (INT_PTR i = 0; reference && i < reference->GetSize(); ++i)
        if (dynamic_cast<CProjectDispObj*>(reference->GetAt(i)))
            referenceDispObjs.Add(reference->GetAt(i));
    SelectInViewLikeSelection(dispObjs, &referenceDispObjs);
}

void CPSCommon::ShowPathInView(const CObArray& objects)
{
    if (CSheetView* view = GetView())
        view->ShowPath(objects);
}

void CPSCommon::ClearPathInView()
{
    if (CSheetView* view = GetView(); view && view->HasPath())
        view->ClearPath();
}

bool CPSCommon::HasPathInView() const
{
    CSheetView* view = GetView();
    return view && view->HasPath();
}
