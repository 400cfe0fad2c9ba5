#include "app/CDlgAnnotationItems.h"

#include "model/AnnotationItemTitles.h"
#include "model/CAnnotationOwned.h"
#include "model/CAnnotationProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationItems, CDlgAnnotation)

BEGIN_MESSAGE_MAP(CDlgAnnotationItems, CDlgAnnotation)
ON_LBN_SELCHANGE(IDC_AVAILABLE, OnAvailableSelected)
ON_LBN_SELCHANGE(IDC_INCLUDED, OnIncludedSelected)
ON_LBN_DBLCLK(IDC_AVAILABLE, OnAdd)
ON_LBN_DBLCLK(IDC_INCLUDED, OnRemove)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
END_MESSAGE_MAP()

namespace {

CDialogTemplate MakeItemsTemplate()
{
    CDialogTemplate t{1103, "Annotation", {}};
    t.controls = {
        {CDlgAnnotationItems::IDC_AVAILABLE, DlgControlKind::ListBox, "Available types:", 0, "Types"},
        {CDlgAnnotationItems::IDC_ADD, DlgControlKind::PushButton, "Add", 0, "Types"},
        {CDlgAnnotationItems::IDC_REMOVE, DlgControlKind::PushButton, "Remove", 0, "Types"},
        {CDlgAnnotationItems::IDC_INCLUDED, DlgControlKind::ListBox, "Included types:", 0, "Types"},
        {CDlgAnnotationItems::IDC_MOVE_UP, DlgControlKind::PushButton, "Move Up", 0, "Types"},
        {CDlgAnnotationItems::IDC_MOVE_DOWN, DlgControlKind::PushButton, "Move Down", 0, "Types"},
    };
    CDlgAnnotation::AddAnchorAndFontControls(t.controls);
    t.controls.push_back({IDOK, DlgControlKind::DefPushButton, "OK"});
    t.controls.push_back({IDCANCEL, DlgControlKind::PushButton, "Cancel"});
    return t;
}

bool ListsItem(const CMyArray<WORD, WORD>& ids, WORD id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids.GetAt(i) == id)
            return true;
    return false;
}

bool OffersItem(const WORD* offered, WORD id)
{
    for (; offered && *offered != 0xFFFF; ++offered)
        if (*offered == id)
            return true;
    return false;
}

} // namespace

const CDialogTemplate CDlgAnnotationItems::Template = MakeItemsTemplate();

CDlgAnnotationItems::CDlgAnnotationItems(const CObArray& selection) : CDlgAnnotation(&Template, selection) {}

CMyArray<WORD, WORD>* CDlgAnnotationItems::ItemsOf(CAnnotation& annotation)
{
    if (auto* owned = DYNAMIC_DOWNCAST(CAnnotationOwned, &annotation))
        return &owned->m_ItemIds;
    if (auto* project = DYNAMIC_DOWNCAST(CAnnotationProject, &annotation))
        return &project->m_ItemIds;
    return nullptr;
}

void CDlgAnnotationItems::CompareOwnFields(const CAnnotation& annotation)
{
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* kept = copy ? ItemsOf(*copy) : nullptr;
    const CMyArray<WORD, WORD>* shown = ItemsOf(const_cast<CAnnotation&>(annotation));
    if (!kept || !shown)
        return;
    // The working copy keeps the items every annotation shows.
    for (INT_PTR i = kept->GetSize() - 1; i >= 0; --i) {
        if (!ListsItem(*shown, kept->GetAt(i))) {
            kept->RemoveAt(i);
            SetIndeterminate(IDC_INCLUDED);
        }
    }
}

void CDlgAnnotationItems::ApplyOwnFields(CAnnotation& candidate)
{
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* from = copy ? ItemsOf(*copy) : nullptr;
    CMyArray<WORD, WORD>* to = ItemsOf(candidate);
    if (from && to && IsItemModified(IDC_INCLUDED))
        to->Copy(*from);
}

BOOL CDlgAnnotationItems::OnInitDialog()
{
    FillLists();
    return CDlgAnnotation::OnInitDialog();
}

void CDlgAnnotationItems::FillLists()
{
    auto* available = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_AVAILABLE));
    auto* included = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_INCLUDED));
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* items = copy ? ItemsOf(*copy) : nullptr;
    if (!available || !included || !items)
        return;
    available->ResetContent();
    included->ResetContent();
    const WORD* offered = GetOfferedItems(*copy);
    for (const WORD* id = offered; id && *id != 0xFFFF; ++id)
        if (!ListsItem(*items, *id))
            AddListItem(available, GetAnnotationItemTitle(*id), *id);
    // From the last to the first, so that the included list keeps the order; an item the owner
    // no longer offers leaves the working copy.
    for (INT_PTR i = items->GetSize() - 1; i >= 0; --i) {
        const WORD id = items->GetAt(i);
        if (!OffersItem(offered, id))
            items->RemoveAt(i);
        else
            AddListItem(included, GetAnnotationItemTitle(id), id, 0);
    }
}

int CDlgAnnotationItems::SelectedRow(int listId) const
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(listId));
    return list ? list->GetCurSel() : -1;
}

void CDlgAnnotationItems::UpdateExtraControls()
{
    CDlgAnnotation::UpdateExtraControls();
    auto* included = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_INCLUDED));
    const int count = included ? included->GetCount() : 0;
    const int row = SelectedRow(IDC_INCLUDED);
    EnableItem(IDC_AVAILABLE, m_bEditable);
    EnableItem(IDC_INCLUDED, m_bEditable);
    EnableItem(IDC_ADD, m_bEditable && SelectedRow(IDC_AVAILABLE) >= 0);
    EnableItem(IDC_REMOVE, m_bEditable && row >= 0);
    EnableItem(IDC_MOVE_UP, m_bEditable && row > 0 && count >= 2);
    EnableItem(IDC_MOVE_DOWN, m_bEditable && row >= 0 && row < count - 1 && count >= 2);
    EnableItem(IDOK, count > 0);
}

void CDlgAnnotationItems::OnListSelected(int otherListId)
{
    if (auto* other = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(otherListId)))
        other->SetCurSel(-1);
    // A selection changes no field: the lists' marks are kept as they were, so that an apply
    // does not write the items of a mixed selection to every annotation.
    struct Marks {
        int id;
        bool modified;
        bool indeterminate;
    };
    const Marks marks[] = {{IDC_AVAILABLE, IsItemModified(IDC_AVAILABLE), IsIndeterminate(IDC_AVAILABLE)},
                           {IDC_INCLUDED, IsItemModified(IDC_INCLUDED), IsIndeterminate(IDC_INCLUDED)}};
    OnValueChanged();
    for (const Marks& m : marks) {
        if (!m.modified)
            ClearItemModified(m.id);
        if (m.indeterminate)
            SetIndeterminate(m.id);
    }
    UpdateControls();
}

void CDlgAnnotationItems::AfterListChange()
{
    SetItemModified(IDC_INCLUDED);
    UpdateControls();
}

void CDlgAnnotationItems::OnAdd()
{
    auto* available = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_AVAILABLE));
    auto* included = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_INCLUDED));
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* items = copy ? ItemsOf(*copy) : nullptr;
    const int row = SelectedRow(IDC_AVAILABLE);
    if (!available || !included || !items || row < 0)
        return;
    const WORD id = static_cast<WORD>(available->GetItemData(row));
    available->DeleteString(static_cast<UINT>(row));
    items->Add(id);
    AddListItem(included, GetAnnotationItemTitle(id), id);
    AfterListChange();
}

void CDlgAnnotationItems::OnRemove()
{
    auto* available = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_AVAILABLE));
    auto* included = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_INCLUDED));
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* items = copy ? ItemsOf(*copy) : nullptr;
    const int row = SelectedRow(IDC_INCLUDED);
    if (!available || !included || !items || row < 0)
        return;
    const WORD id = static_cast<WORD>(included->GetItemData(row));
    for (INT_PTR i = 0; i < items->GetSize(); ++i) {
        if (items->GetAt(i) == id) {
            items->RemoveAt(i);
            break;
        }
    }
    included->DeleteString(static_cast<UINT>(row));
    AddListItem(available, GetAnnotationItemTitle(id), id);
    AfterListChange();
}

void CDlgAnnotationItems::OnMoveUp()
{
    Move(-1);
}

void CDlgAnnotationItems::OnMoveDown()
{
    Move(+1);
}

void CDlgAnnotationItems::Move(int by)
{
    auto* included = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_INCLUDED));
    CAnnotation* copy = GetWorkingCopy();
    CMyArray<WORD, WORD>* items = copy ? ItemsOf(*copy) : nullptr;
    const int row = SelectedRow(IDC_INCLUDED);
    const int to = row + by;
    if (!included || !items || row < 0 || to < 0 || to >= included->GetCount())
        return;
    // The two neighbours change places in the list and in the working copy's items.
    const WORD moved = static_cast<WORD>(included->GetItemData(row));
    const WORD other = static_cast<WORD>(included->GetItemData(to));
    INT_PTR at = -1, with = -1;
    for (INT_PTR i = 0; i < items->GetSize(); ++i) {
        if (items->GetAt(i) == moved && at < 0)
            at = i;
        else if (items->GetAt(i) == other && with < 0)
            with = i;
    }
    if (at < 0 || with < 0)
        return;
    items->SetAt(at, other);
    items->SetAt(with, moved);
    included->DeleteString(static_cast<UINT>(row));
    AddListItem(included, GetAnnotationItemTitle(moved), moved, to);
    included->SetCurSel(to);
    AfterListChange();
}
