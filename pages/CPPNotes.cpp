#include "pages/CPPNotes.h"

#include "common/Utilities.h"
#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"
#include "model/project/CProject.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "sheets/CPSCommon.h"

IMPLEMENT_DYNAMIC(CPPNotes, CPPCommon)

namespace {
constexpr int IDC_NOTES_LIST = 5342;
constexpr int IDC_NOTES_TEXT = 5310;
constexpr int IDC_NOTES_LINK = 5722;
constexpr int IDC_NOTES_CREATE = 5451;
constexpr int IDC_NOTES_DELETE = 5452;
constexpr int IDC_NOTES_OPEN = 5454;
constexpr int IDC_NOTES_COORDINATION = 6443;
// The project's notes never appear in the packaged equipment schedule.
constexpr DWORD NotPackaged = ~static_cast<DWORD>(0x04);
} // namespace

const CDialogTemplate CPPNotes::Template{
    1016,
    "Notes",
    {
        {IDC_NOTES_LIST, DlgControlKind::ListView, "", LVS_SHOWSELALWAYS},
        {IDC_NOTES_TEXT, DlgControlKind::MultiLineEdit, "Text:"},
        {IDC_NOTES_LINK, DlgControlKind::FileEdit, "Link:"},
        {IDC_NOTES_CREATE, DlgControlKind::PushButton, "Create"},
        {IDC_NOTES_DELETE, DlgControlKind::PushButton, "Delete"},
        {IDC_NOTES_OPEN, DlgControlKind::PushButton, "Open"},
        {IDC_NOTES_COORDINATION, DlgControlKind::CheckListBox, "Coordination:", LBS_SORT | LBS_MULTICOLUMN},
    }};

const CPPNotes::CoordinationKind CPPNotes::Kinds[8] = {
    {0x01, 'E', "Equipment Schedule"},           {0x02, 'D', "Detailed Report"},
    {0x04, 'P', "Equipment Schedule, Packaged"}, {0x08, 'B', "Bill of Materials"},
    {0x10, 'L', "Electrical Schedule"},          {0x20, 'C', "Controls Schedule"},
    {0x40, 'T', "Transfer Air Schedule"},        {0x80, 'R', "Related Documents Report"},
};

bool (*CPPNotes::s_pfnOpenFile)(const CString& path) = nullptr;
int CPPNotes::s_nSortColumn = 0;

BEGIN_MESSAGE_MAP(CPPNotes, CPPCommon)
ON_NOTIFY(NM_CLICK, IDC_NOTES_LIST, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_NOTES_LIST, OnListDoubleClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_NOTES_LIST, OnListItemChanged)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_NOTES_LIST, OnListColumnClick)
ON_NOTIFY(LVN_KEYDOWN, IDC_NOTES_LIST, OnListKeyDown)
ON_EN_CHANGE(IDC_NOTES_TEXT, OnTextChanged)
ON_EN_CHANGE(IDC_NOTES_LINK, OnLinkChanged)
ON_NOTIFY(FEC_NM_PREBROWSE, IDC_NOTES_LINK, OnBeforeBrowse)
ON_NOTIFY(FEC_NM_POSTBROWSE, IDC_NOTES_LINK, OnAfterBrowse)
ON_BN_CLICKED(IDC_NOTES_CREATE, OnCreate)
ON_BN_CLICKED(IDC_NOTES_DELETE, OnDelete)
ON_BN_CLICKED(IDC_NOTES_OPEN, OnOpen)
ON_CLBN_CHKCHANGE(IDC_NOTES_COORDINATION, OnCoordinationChanged)
END_MESSAGE_MAP()

CPPNotes::CPPNotes(CPSCommon* sheet) : CPPCommon(sheet, &Template) {}

CPPNotes::CPPNotes(CPSCommon* sheet, CNoteArray* notes, CProject* project)
    : CPPCommon(sheet, &Template), m_pNotes(notes), m_pProject(project)
{
    if (m_pNotes)
        for (CNote* note : *m_pNotes)
            m_Rows.push_back(std::make_unique<CEditingInfo>(
                CEditingInfo{note, nullptr, project ? project->m_CoordinationFlagsAllowed & NotPackaged : 0}));
}

const HelpIdPair* CPPNotes::GetHelpIds() const
{
    static const HelpIdPair ids[] = {
        {IDC_NOTES_LIST, 3100},   {IDC_NOTES_TEXT, 3101}, {IDC_NOTES_LINK, 3102},         {IDC_NOTES_CREATE, 3103},
        {IDC_NOTES_DELETE, 3104}, {IDC_NOTES_OPEN, 3105}, {IDC_NOTES_COORDINATION, 3106}, {0, 0}};
    return ids;
}

CListCtrl* CPPNotes::List() const
{
    return DYNAMIC_DOWNCAST(CListCtrl, GetDlgItem(IDC_NOTES_LIST));
}

bool CPPNotes::IsEditingProject() const
{
    return GetObjectCount() == 1 && m_pPSCommon && m_pPSCommon->GetObject(0) &&
           m_pPSCommon->GetObject(0)->IsKindOf(RUNTIME_CLASS(CProject));
}

// ---- Rows

void CPPNotes::CompareSelection()
{
    if (auto* copy = DYNAMIC_DOWNCAST(CProjectDispObj, m_pPSCommon ? m_pPSCommon->GetWorkingCopy() : nullptr)) {
        m_pNotes = &copy->m_NoteArray;
        m_pProject = copy->m_pProject;
    }
    if (GetObjectCount() > 1) {
        m_bSeveral = true;
        if (s_nSortColumn == 2)
            s_nSortColumn = 0;
    }
    m_Rows.clear();
    m_Selected.clear();
    if (!m_pNotes)
        return;
    if (IsEditingProject()) {
        for (CNote* note : *m_pNotes)
            m_Rows.push_back(std::make_unique<CEditingInfo>(
                CEditingInfo{note, nullptr, m_pProject ? m_pProject->m_CoordinationFlagsAllowed & NotPackaged : 0}));
    } else {
        for (CNote* note : *m_pNotes)
            delete note;
        m_pNotes->RemoveAll();
        for (int i = 0; i < GetObjectCount(); ++i) {
            auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_pPSCommon->GetObject(i));
            if (!object)
                continue;
            for (CNote* note : object->m_NoteArray) {
                auto* copy = new CNote(*note);
                m_pNotes->Add(copy);
                m_Rows.push_back(std::make_unique<CEditingInfo>(
                    CEditingInfo{copy, object, object->m_CoordinationAvailable & NotPackaged}));
            }
        }
    }
    if (IsWindow())
        FillList();
}

void CPPNotes::ApplyModified()
{
    auto* target = DYNAMIC_DOWNCAST(CProjectDispObj, m_pPSCommon->GetTarget());
    auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_pPSCommon->GetObject(m_pPSCommon->GetTargetIndex()));
    if (!target || !object)
        return;
    for (CNote* note : target->m_NoteArray)
        delete note;
    target->m_NoteArray.RemoveAll();
    for (const auto& row : m_Rows)
        if (row->owner == object)
            target->m_NoteArray.Add(new CNote(*row->note));
}

// ---- Window

BOOL CPPNotes::OnInitDialog()
{
    CPPCommon::OnInitDialog();
    FillList();
    return TRUE;
}

void CPPNotes::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_NOTES_LINK, m_LinkEdit);
    m_LinkEdit.SetMode(FEC_FILE);
    DDX_String(pDX, IDC_NOTES_TEXT, m_WorkingNote.m_Text);
    DDX_String(pDX, IDC_NOTES_LINK, m_WorkingNote.m_LinkedFile);
    DDX_Control(pDX, IDC_NOTES_COORDINATION, m_CoordinationList);
}

const ListColumnDecl* CPPNotes::Columns() const
{
    static const ListColumnDecl one[] = {
        {"Text", LVCFMT_LEFT, 0.55}, {"Link", LVCFMT_LEFT, 0.30}, {"Coord", LVCFMT_CENTER, 0.15}, {nullptr, 0, 0}};
    static const ListColumnDecl several[] = {{"Text", LVCFMT_LEFT, 0.35},
                                             {"Link", LVCFMT_LEFT, 0.25},
                                             {"Coord", LVCFMT_CENTER, 0.15},
                                             {"Identification", LVCFMT_LEFT, 0.25},
                                             {nullptr, 0, 0}};
    return m_bSeveral ? several : one;
}

void CPPNotes::FillList()
{
    CListCtrl* list = List();
    if (!list)
        return;
    const ListColumnDecl* columns = Columns();
    ++m_nUpdating;
    SetupListColumns(list, columns, LVS_EX_FULLROWSELECT);
    for (const auto& row : m_Rows) {
        int item = list->InsertItem(list->GetItemCount(), "NEEDS TEXT", reinterpret_cast<LPARAM>(row.get()));
        WriteRow(item, *row);
    }
    SizeListColumns(list, columns);
    --m_nUpdating;
    RefreshSelection();
    Sort();
}

CString CPPNotes::GetRowText(const CEditingInfo& row, int column) const
{
    switch (column) {
    case 0:
        return row.note->m_Text;
    case 1: {
        // The file name with its extension; stored paths may use either separator.
        const CString& path = row.note->m_LinkedFile;
        int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
        return path.Mid(cut + 1);
    }
    case 2: {
        CString coord;
        for (const CoordinationKind& kind : Kinds)
            if (row.applicable & kind.bit)
                coord += (row.note->m_Flags & kind.bit) ? kind.letter : '-';
        return coord;
    }
    case 3: {
        CString tag;
        if (row.owner)
            row.owner->GetTag(tag);
        return tag;
    }
    default:
        return CString();
    }
}

void CPPNotes::WriteRow(int item, const CEditingInfo& row)
{
    CListCtrl* list = List();
    for (int column = 0; column < ColumnCount(); ++column)
        list->SetItemText(item, column, GetRowText(row, column).GetString());
}

void CPPNotes::RefreshSelection()
{
    if (m_nUpdating != 0 || !IsWindow())
        return;
    CListCtrl* list = List();
    m_Selected.clear();
    for (POSITION pos = list->GetFirstSelectedItemPosition(); pos;)
        m_Selected.push_back(reinterpret_cast<CEditingInfo*>(list->GetItemData(list->GetNextSelectedItem(pos))));

    ClearIndeterminate(IDC_NOTES_TEXT);
    ClearIndeterminate(IDC_NOTES_LINK);
    for (int b = 0; b < 8; ++b) {
        ClearIndeterminate(VaryFlagKey(b));
        ClearIndeterminate(VaryApplicableKey(b));
    }
    m_WorkingNote.m_Text.Empty();
    m_WorkingNote.m_LinkedFile.Empty();
    m_WorkingNote.m_Flags = 0xFB;
    m_CommonApplicable = 0;
    if (!m_Selected.empty()) {
        const CEditingInfo& first = *m_Selected.front();
        m_WorkingNote.m_ClassTag = first.note->m_ClassTag;
        m_WorkingNote.m_Flags = first.note->m_Flags;
        m_WorkingNote.m_Text = first.note->m_Text;
        m_WorkingNote.m_LinkedFile = first.note->m_LinkedFile;
        m_CommonApplicable = first.applicable;
        for (const CEditingInfo* row : m_Selected) {
            CompareString(IDC_NOTES_TEXT, row->note->m_Text, m_WorkingNote.m_Text);
            CompareString(IDC_NOTES_LINK, row->note->m_LinkedFile, m_WorkingNote.m_LinkedFile);
            for (int b = 0; b < 8; ++b) {
                CompareIntFlag(VaryFlagKey(b), row->note->m_Flags, m_WorkingNote.m_Flags, 1u << b);
                CompareIntFlag(VaryApplicableKey(b), row->applicable, m_CommonApplicable, 1u << b);
            }
        }
    }
    RebuildCoordinationList();
    UpdateData(FALSE);
    if (CWnd::GetFocus() != &m_LinkEdit)
        m_LinkEdit.SetSel(-1, -1); // the end of the path in view
    UpdateControls();
}

void CPPNotes::RebuildCoordinationList()
{
    if (!m_CoordinationList.IsWindow())
        return;
    m_CoordinationList.ResetContent();
    bool anyVaries = false;
    for (int b = 0; b < 8; ++b)
        anyVaries = anyVaries || IsIndeterminate(VaryFlagKey(b));
    m_CoordinationList.SetCheckStyle(anyVaries ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
    for (int b = 0; b < 8; ++b) {
        DWORD bit = 1u << b;
        const CEditingInfo* first = nullptr;
        if (!m_Selected.empty()) {
            for (const CEditingInfo* row : m_Selected)
                if (row->applicable & bit) {
                    first = row;
                    break;
                }
            if (!first)
                continue;
        } else if (!(m_CommonApplicable & bit)) {
            continue;
        }
        bool checked = first && (first->note->m_Flags & bit);
        AddCheckListItem(&m_CoordinationList, Kinds[b].name, bit, IsIndeterminate(VaryFlagKey(b)), checked);
    }
    UpdateControls();
}

void CPPNotes::UpdateControls()
{
    CPPCommon::UpdateControls();
    if (!IsWindow())
        return;
    bool editable = m_pPSCommon ? m_pPSCommon->IsEditable() : true;
    bool selected = !m_Selected.empty();
    EnableItem(IDC_NOTES_TEXT, editable && selected);
    EnableItem(IDC_NOTES_LINK, editable && selected);
    m_LinkEdit.EnableWindow(editable && selected ? TRUE : FALSE); // the browse button goes with it
    EnableItem(IDC_NOTES_CREATE, editable);
    EnableItem(IDC_NOTES_DELETE, editable && selected);
    EnableItem(IDC_NOTES_OPEN, selected && !IsIndeterminate(IDC_NOTES_LINK) && !m_WorkingNote.m_LinkedFile.IsEmpty());
    EnableItem(IDC_NOTES_COORDINATION, editable);
    if (m_CoordinationList.IsWindow()) {
        bool anyVaries = false;
        for (int i = 0; i < m_CoordinationList.GetCount(); ++i)
            for (int b = 0; b < 8; ++b)
                if (m_CoordinationList.GetItemData(i) == (1u << b) && IsIndeterminate(VaryFlagKey(b)))
                    anyVaries = true;
        m_CoordinationList.SetCheckStyle(anyVaries ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
        for (int i = 0; i < m_CoordinationList.GetCount(); ++i) {
            DWORD bit = static_cast<DWORD>(m_CoordinationList.GetItemData(i));
            int b = 0;
            while (b < 8 && (1u << b) != bit)
                ++b;
            bool enable = (editable && IsIndeterminate(VaryApplicableKey(b))) || (m_CommonApplicable & bit);
            m_CoordinationList.Enable(i, enable ? TRUE : FALSE);
        }
    }
}

// ---- Handlers

void CPPNotes::OnTextChanged()
{
    SaveData();
    CListCtrl* list = List();
    ++m_nUpdating;
    for (CEditingInfo* row : m_Selected) {
        row->note->m_Text = m_WorkingNote.m_Text;
        int item = list->FindItemByData(reinterpret_cast<LPARAM>(row));
        WriteRow(item, *row);
        list->RedrawItems(item, item);
    }
    --m_nUpdating;
    Sort();
    ScrollSelectionIntoView();
}

void CPPNotes::OnLinkChanged()
{
    SaveData();
    CListCtrl* list = List();
    ++m_nUpdating;
    for (CEditingInfo* row : m_Selected) {
        row->note->m_LinkedFile = m_WorkingNote.m_LinkedFile;
        int item = list->FindItemByData(reinterpret_cast<LPARAM>(row));
        WriteRow(item, *row);
        list->RedrawItems(item, item);
    }
    --m_nUpdating;
    Sort();
    ScrollSelectionIntoView();
    UpdateControls();
}

void CPPNotes::OnCoordinationChanged()
{
    ++m_nUpdating;
    bool changed = false;
    CListCtrl* list = List();
    for (int i = 0; i < m_CoordinationList.GetCount(); ++i) {
        DWORD bit = static_cast<DWORD>(m_CoordinationList.GetItemData(i));
        int b = 0;
        while (b < 8 && (1u << b) != bit)
            ++b;
        int check = m_CoordinationList.GetCheck(i);
        bool working = (m_WorkingNote.m_Flags & bit) != 0;
        for (CEditingInfo* row : m_Selected) {
            if (!(row->applicable & bit))
                continue;
            if (check == BST_UNCHECKED && working) {
                row->note->m_Flags &= ~bit;
            } else if (check == BST_CHECKED && !working) {
                row->note->m_Flags |= bit;
            } else if (check == BST_INDETERMINATE) {
                if (!IsIndeterminate(VaryFlagKey(b)))
                    SetIndeterminate(VaryFlagKey(b));
                continue;
            } else {
                continue;
            }
            ClearIndeterminate(VaryFlagKey(b));
            int item = list->FindItemByData(reinterpret_cast<LPARAM>(row));
            WriteRow(item, *row);
            changed = true;
        }
    }
    if (changed) {
        SaveData();
        UpdateControls();
    }
    --m_nUpdating;
    RefreshSelection();
    Sort();
}

void CPPNotes::OnCreate()
{
    CListCtrl* list = List();
    ++m_nUpdating;
    list->SetItemState(-1, 0, LVIS_SELECTED);
    std::vector<CEditingInfo*> created;
    auto addRow = [&](CProjectDispObj* owner, DWORD applicable) {
        auto* note = new CNote();
        m_pNotes->Add(note);
        m_Rows.push_back(std::make_unique<CEditingInfo>(CEditingInfo{note, owner, applicable}));
        created.push_back(m_Rows.back().get());
    };
    if (m_pNotes) {
        if (IsEditingProject()) {
            addRow(nullptr, m_pProject ? m_pProject->m_CoordinationFlagsAllowed & NotPackaged : 0);
        } else {
            for (int i = 0; i < GetObjectCount(); ++i)
                if (auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_pPSCommon->GetObject(i)))
                    addRow(object, object->m_CoordinationAvailable & NotPackaged);
        }
    }
    for (CEditingInfo* row : created) {
        int item = list->InsertItem(list->GetItemCount(), "NEEDS TEXT", reinterpret_cast<LPARAM>(row));
        WriteRow(item, *row);
        list->EnsureVisible(item, FALSE);
        list->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    --m_nUpdating;
    RefreshSelection();
    SetModified(TRUE);
    SizeListColumns(List(), Columns());
    Sort();
    if (CWnd* text = GetDlgItem(IDC_NOTES_TEXT))
        text->SetFocus();
}

void CPPNotes::OnDelete()
{
    if (m_Selected.empty())
        return;
    CListCtrl* list = List();
    ++m_nUpdating;
    for (auto it = m_Selected.rbegin(); it != m_Selected.rend(); ++it) {
        CEditingInfo* row = *it;
        list->DeleteItem(list->FindItemByData(reinterpret_cast<LPARAM>(row)));
        for (INT_PTR i = 0; i < m_pNotes->GetSize(); ++i)
            if ((*m_pNotes)[i] == row->note) {
                m_pNotes->RemoveAt(i);
                break;
            }
        delete row->note;
        m_Rows.erase(std::find_if(m_Rows.begin(), m_Rows.end(), [&](const auto& p) { return p.get() == row; }));
    }
    m_Selected.clear();
    --m_nUpdating;
    SetModified(TRUE);
    RefreshSelection();
    SizeListColumns(list, Columns());
}

void CPPNotes::OnOpen()
{
    if (m_Selected.empty() || m_WorkingNote.m_LinkedFile.IsEmpty())
        return;
    if (s_pfnOpenFile)
        s_pfnOpenFile(m_WorkingNote.m_LinkedFile);
}

void CPPNotes::OnListDoubleClick(NMHDR*, LRESULT*)
{
    RefreshSelection();
    if (m_Selected.size() == 1 && !m_Selected.front()->note->m_LinkedFile.IsEmpty() && s_pfnOpenFile)
        s_pfnOpenFile(m_Selected.front()->note->m_LinkedFile);
}

void CPPNotes::OnListColumnClick(NMHDR* hdr, LRESULT*)
{
    s_nSortColumn = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    Sort();
}

void CPPNotes::OnListKeyDown(NMHDR* hdr, LRESULT*)
{
    bool editable = m_pPSCommon ? m_pPSCommon->IsEditable() : true;
    WORD key = reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey;
    if (key == VK_INSERT_ && editable)
        OnCreate();
    else if (key == VK_DELETE_ && editable)
        OnDelete();
}

void CPPNotes::OnBeforeBrowse(NMHDR*, LRESULT*)
{
    // The dialog starts at the folder of the path already typed.
    m_LinkEdit.m_InitialFolder.Empty();
}

void CPPNotes::OnAfterBrowse(NMHDR*, LRESULT*)
{
    // The chosen path reached the notes through the edit's change notification. A browse
    // changes only the link: the notes keep the outputs they are printed in.
    RebuildCoordinationList();
    UpdateData(FALSE);
}

// ---- Sorting

int CPPNotes::CALLBACK_Compare(LPARAM a, LPARAM b, LPARAM page)
{
    const auto* self = reinterpret_cast<const CPPNotes*>(page);
    const auto* x = reinterpret_cast<const CEditingInfo*>(a);
    const auto* y = reinterpret_cast<const CEditingInfo*>(b);
    int count = self->ColumnCount();
    int sort = s_nSortColumn < count ? s_nSortColumn : 0;
    // The sort column first, then every other column in index order.
    std::vector<int> order{sort};
    for (int c = 0; c < count; ++c)
        if (c != sort)
            order.push_back(c);
    for (int column : order) {
        int result = 0;
        switch (column) {
        case 0:
            result = CompareStringsNoCase(x->note->m_Text, y->note->m_Text);
            break;
        case 1:
            result = CompareStringsNoCase(x->note->m_LinkedFile, y->note->m_LinkedFile);
            break;
        case 2:
            for (const CoordinationKind& kind : Kinds) {
                bool hx = (x->note->m_Flags & kind.bit) != 0, hy = (y->note->m_Flags & kind.bit) != 0;
                if (hx != hy) {
                    result = hx ? -1 : 1; // the note that has the bit first
                    break;
                }
            }
            break;
        case 3:
            result = CompareStringsNatural(self->GetRowText(*x, 3), self->GetRowText(*y, 3));
            break;
        default:
            break;
        }
        if (result != 0)
            return result;
    }
    return 0;
}

void CPPNotes::Sort()
{
    if (CListCtrl* list = List())
        list->SortItems(&CALLBACK_Compare, reinterpret_cast<UINT_PTR>(this));
}

void CPPNotes::ScrollSelectionIntoView()
{
    CListCtrl* list = List();
    for (POSITION pos = list->GetFirstSelectedItemPosition(); pos;)
        list->EnsureVisible(list->GetNextSelectedItem(pos), FALSE);
}
