#include "pages/CPPCoordinationRelatedDocuments.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "model/project/CProject.h"
#include "sheets/CPSCommon.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPPCoordinationRelatedDocuments, CPPCommon)

namespace {
constexpr int IDC_DOCUMENTS_LIST = 5309;
constexpr int IDC_DOCUMENTS_OPEN = 7410;
} // namespace

const CDialogTemplate CPPCoordinationRelatedDocuments::Template{
    2329,
    "Coordination::Related Documents",
    {
        {IDC_DOCUMENTS_LIST, DlgControlKind::ListView, "",
         LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_SORTASCENDING, "Related documents list"},
        {IDC_DOCUMENTS_OPEN, DlgControlKind::PushButton, "Open Document", 0, "Related documents list"},
    }};

bool (*CPPCoordinationRelatedDocuments::s_pfnOpenFile)(const CString& path) = nullptr;

BEGIN_MESSAGE_MAP(CPPCoordinationRelatedDocuments, CPPCommon)
ON_NOTIFY(NM_CLICK, IDC_DOCUMENTS_LIST, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_DOCUMENTS_LIST, OnListDoubleClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_DOCUMENTS_LIST, OnListItemChanged)
ON_BN_CLICKED(IDC_DOCUMENTS_OPEN, OnOpenDocument)
END_MESSAGE_MAP()

CPPCoordinationRelatedDocuments::CPPCoordinationRelatedDocuments(CPSCommon* sheet) : CPPCommon(sheet, &Template)
{
    CompareSelection();
}

const HelpIdPair* CPPCoordinationRelatedDocuments::GetHelpIds() const
{
    static const HelpIdPair ids[] = {{IDC_DOCUMENTS_LIST, 3500}, {IDC_DOCUMENTS_OPEN, 3501}, {0, 0}};
    return ids;
}

CListCtrl* CPPCoordinationRelatedDocuments::List() const
{
    return DYNAMIC_DOWNCAST(CListCtrl, GetDlgItem(IDC_DOCUMENTS_LIST));
}

void CPPCoordinationRelatedDocuments::CompareSelection()
{
    CProjectDispObjArray equipment;
    CProject* project = nullptr;
    for (int i = 0; m_pPSCommon && i < GetObjectCount(); ++i)
        if (CEquipment* item = m_pPSCommon->GetEquipment(i)) {
            equipment.Add(item);
            project = project ? project : item->m_pProject;
        }
    m_Documents.RemoveAll();
    m_pSelected = nullptr;
    if (project)
        project->GetRelatedDocumentsForObjects(m_Documents, equipment);
    m_bSeveral = equipment.GetSize() > 1;
    if (IsWindow())
        FillList();
}

CString CPPCoordinationRelatedDocuments::GetRowText(const CRelatedDocument& document, int column) const
{
    switch (column) {
    case 0:
        return GetRelatedDocumentKindName(document.m_Kind, false);
    case 1:
        return document.m_FileName;
    case 2:
        return document.m_Title;
    case 3: {
        // The tags of the edited equipment the document belongs to, in natural order.
        std::vector<CString> tags;
        for (CEquipment* equipment : document.m_EquipmentArray) {
            if (!equipment)
                continue;
            CString tag;
            equipment->GetTag(tag);
            tags.push_back(tag);
        }
        std::sort(tags.begin(), tags.end(),
                  [](const CString& a, const CString& b) { return CompareStringsNatural(a, b) < 0; });
        CString out;
        for (const CString& tag : tags)
            AppendDelimited(out, tag, ", ");
        return out;
    }
    default:
        return CString();
    }
}

void CPPCoordinationRelatedDocuments::FillList()
{
    CListCtrl* list = List();
    if (!list)
        return;
    static const ListColumnDecl one[] = {
        {"Type", LVCFMT_LEFT, 0.2}, {"Filename", LVCFMT_LEFT, 0.35}, {"Title", LVCFMT_LEFT, 0.45}, {nullptr, 0, 0}};
    static const ListColumnDecl several[] = {{"Type", LVCFMT_LEFT, 0.15},
                                             {"Filename", LVCFMT_LEFT, 0.3},
                                             {"Title", LVCFMT_LEFT, 0.4},
                                             {"ID", LVCFMT_LEFT, 0.15},
                                             {nullptr, 0, 0}};
    const ListColumnDecl* columns = m_bSeveral ? several : one;
    SetupListColumns(list, columns, LVS_EX_FULLROWSELECT);
    int count = m_bSeveral ? 4 : 3;
    for (CRelatedDocument* document : m_Documents) {
        int item = list->InsertItem(list->GetItemCount(), GetRowText(*document, 0).GetString(),
                                    reinterpret_cast<LPARAM>(document));
        for (int column = 1; column < count; ++column)
            list->SetItemText(item, column, GetRowText(*document, column).GetString());
    }
    SizeListColumns(list, columns);
    UpdateSelection();
    list->SortItems(&Compare, reinterpret_cast<UINT_PTR>(this));
}

int CPPCoordinationRelatedDocuments::Compare(LPARAM a, LPARAM b, LPARAM page)
{
    const auto* self = reinterpret_cast<const CPPCoordinationRelatedDocuments*>(page);
    const auto* x = reinterpret_cast<const CRelatedDocument*>(a);
    const auto* y = reinterpret_cast<const CRelatedDocument*>(b);
    for (int column = 0; column < 4; ++column) {
        int result = CompareStringsNoCase(self->GetRowText(*x, column), self->GetRowText(*y, column));
        if (result != 0)
            return result;
    }
    return 0;
}

BOOL CPPCoordinationRelatedDocuments::OnInitDialog()
{
    CPPCommon::OnInitDialog();
    FillList();
    return TRUE;
}

void CPPCoordinationRelatedDocuments::UpdateSelection()
{
    CListCtrl* list = List();
    m_pSelected = nullptr;
    if (list)
        if (POSITION pos = list->GetFirstSelectedItemPosition())
            m_pSelected = reinterpret_cast<CRelatedDocument*>(list->GetItemData(list->GetNextSelectedItem(pos)));
    UpdateControls();
}

void CPPCoordinationRelatedDocuments::UpdateControls()
{
    CPPCommon::UpdateControls();
    if (IsWindow())
        EnableItem(IDC_DOCUMENTS_OPEN, m_pSelected != nullptr);
}

void CPPCoordinationRelatedDocuments::OnOpenDocument()
{
    if (m_pSelected && m_pSelected->LocalFileExists() && s_pfnOpenFile)
        s_pfnOpenFile(m_pSelected->GetLocalPath());
}

void CPPCoordinationRelatedDocuments::OnListDoubleClick(NMHDR*, LRESULT*)
{
    UpdateSelection();
    OnOpenDocument();
}
