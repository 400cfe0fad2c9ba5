#include "pages/CPPCoordinationCostAdditional.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "model/ObjectArrays.h"
#include "model/project/CProject.h"
#include "sheets/CPSCommon.h"
#include "sheets/EditDataExchange.h"

IMPLEMENT_DYNAMIC(CPPCoordinationCostAdditional, CPPCommon)

namespace {
constexpr int IDC_COST_LIST = 5309;
constexpr int IDC_COST_CREATE = 5453;
constexpr int IDC_COST_DELETE = 5462;
constexpr int IDC_COST_DESCRIPTION = 6446;
constexpr int IDC_COST_MATERIAL = 6449;
constexpr int IDC_COST_LABOR = 6450;
constexpr int IDC_COST_LABOR_RATE = 6444;
constexpr int IDC_COST_LABOR_COST = 6452;
constexpr int IDC_COST_EQUIPMENT_RATE = 6445;
constexpr int IDC_COST_EQUIPMENT_COST = 6453;
constexpr int IDC_COST_TOTAL_PER_UNIT = 6454;
constexpr int IDC_COST_QUANTITY = 5456;
constexpr int IDC_COST_TOTAL = 6458;
// Lines made on this page have a description and a quantity.
constexpr BYTE NewLineFlags = 3;
} // namespace

const CDialogTemplate CPPCoordinationCostAdditional::Template{
    1857,
    "Coordination::Cost::Additional",
    {
        {IDC_COST_LIST, DlgControlKind::ListView, "", LVS_SHOWSELALWAYS, "Cost"},
        {IDC_COST_CREATE, DlgControlKind::PushButton, "Create", 0, "Cost"},
        {IDC_COST_DELETE, DlgControlKind::PushButton, "Delete", 0, "Cost"},
        {IDC_COST_DESCRIPTION, DlgControlKind::Edit, "Description:", 0, "Cost"},
        {IDC_COST_MATERIAL, DlgControlKind::Edit, "Material cost/labor per unit:", 0, "Cost", 1},
        {IDC_COST_LABOR, DlgControlKind::Edit, "", 0, "Cost", 2},
        {IDC_COST_LABOR_RATE, DlgControlKind::Edit, "Labor rate/cost per unit:", 0, "Cost", 1},
        {IDC_COST_LABOR_COST, DlgControlKind::Edit, "", 0, "Cost", 2},
        {IDC_COST_EQUIPMENT_RATE, DlgControlKind::Edit, "Equipment rate/cost per unit:", 0, "Cost", 1},
        {IDC_COST_EQUIPMENT_COST, DlgControlKind::Edit, "", 0, "Cost", 2},
        {IDC_COST_TOTAL_PER_UNIT, DlgControlKind::Edit, "Total cost per unit:", 0, "Cost"},
        {IDC_COST_QUANTITY, DlgControlKind::Edit, "Quantity/total cost:", 0, "Cost", 1},
        {IDC_COST_TOTAL, DlgControlKind::Edit, "", 0, "Cost", 2},
    }};

int CPPCoordinationCostAdditional::s_nSortColumn = 0;

BEGIN_MESSAGE_MAP(CPPCoordinationCostAdditional, CPPCommon)
ON_NOTIFY(NM_CLICK, IDC_COST_LIST, OnListClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_COST_LIST, OnListItemChanged)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_COST_LIST, OnListColumnClick)
ON_NOTIFY(LVN_KEYDOWN, IDC_COST_LIST, OnListKeyDown)
ON_BN_CLICKED(IDC_COST_CREATE, OnCreate)
ON_BN_CLICKED(IDC_COST_DELETE, OnDelete)
ON_EN_CHANGE(IDC_COST_DESCRIPTION, OnDescriptionChanged)
ON_EN_CHANGE(IDC_COST_MATERIAL, OnMaterialChanged)
ON_EN_CHANGE(IDC_COST_LABOR, OnLaborChanged)
ON_EN_CHANGE(IDC_COST_LABOR_RATE, OnLaborRateChanged)
ON_EN_CHANGE(IDC_COST_EQUIPMENT_RATE, OnEquipmentRateChanged)
ON_EN_CHANGE(IDC_COST_QUANTITY, OnQuantityChanged)
END_MESSAGE_MAP()

CPPCoordinationCostAdditional::CPPCoordinationCostAdditional(CPSCommon* sheet) : CPPCommon(sheet, &Template) {}

CPPCoordinationCostAdditional::CPPCoordinationCostAdditional(CPSCommon* sheet, CCostDataArray* lines, CProject* project)
    : CPPCommon(sheet, &Template), m_pLines(lines), m_pProject(project)
{
    if (m_pLines)
        for (CCostData* line : *m_pLines)
            m_Rows.push_back(std::make_unique<CEditingInfo>(CEditingInfo{line, nullptr}));
}

const HelpIdPair* CPPCoordinationCostAdditional::GetHelpIds() const
{
    static const HelpIdPair ids[] = {{IDC_COST_LIST, 3200},           {IDC_COST_CREATE, 3201},
                                     {IDC_COST_DELETE, 3202},         {IDC_COST_DESCRIPTION, 3203},
                                     {IDC_COST_MATERIAL, 3204},       {IDC_COST_LABOR, 3205},
                                     {IDC_COST_LABOR_RATE, 3206},     {IDC_COST_LABOR_COST, 3207},
                                     {IDC_COST_EQUIPMENT_RATE, 3208}, {IDC_COST_EQUIPMENT_COST, 3209},
                                     {IDC_COST_TOTAL_PER_UNIT, 3210}, {IDC_COST_QUANTITY, 3211},
                                     {IDC_COST_TOTAL, 3212},          {0, 0}};
    return ids;
}

CListCtrl* CPPCoordinationCostAdditional::List() const
{
    return DYNAMIC_DOWNCAST(CListCtrl, GetDlgItem(IDC_COST_LIST));
}

const ListColumnDecl* CPPCoordinationCostAdditional::Columns() const
{
    static const ListColumnDecl one[] = {
        {"Description", LVCFMT_LEFT, 0.75}, {"Total Cost", LVCFMT_RIGHT, 0.25}, {nullptr, 0, 0}};
    static const ListColumnDecl several[] = {{"Description", LVCFMT_LEFT, 0.5},
                                             {"Total Cost", LVCFMT_RIGHT, 0.25},
                                             {"Identification", LVCFMT_LEFT, 0.25},
                                             {nullptr, 0, 0}};
    return m_bSeveral ? several : one;
}

bool CPPCoordinationCostAdditional::IsEditingProject() const
{
    return GetObjectCount() == 1 && m_pPSCommon && m_pPSCommon->GetObject(0) &&
           m_pPSCommon->GetObject(0)->IsKindOf(RUNTIME_CLASS(CProject));
}

void CPPCoordinationCostAdditional::CompareSelection()
{
    if (auto* copy = DYNAMIC_DOWNCAST(CEquipment, m_pPSCommon ? m_pPSCommon->GetWorkingCopy() : nullptr)) {
        m_pLines = &copy->m_CostDataArray;
        m_pProject = copy->m_pProject;
    }
    if (GetObjectCount() > 1) {
        m_bSeveral = true;
        if (s_nSortColumn == 2)
            s_nSortColumn = 0;
    }
    m_Rows.clear();
    m_Selected.clear();
    if (!m_pLines)
        return;
    if (IsEditingProject()) {
        for (CCostData* line : *m_pLines)
            m_Rows.push_back(std::make_unique<CEditingInfo>(CEditingInfo{line, nullptr}));
    } else {
        for (CCostData* line : *m_pLines)
            delete line;
        m_pLines->RemoveAll();
        for (int i = 0; i < GetObjectCount(); ++i) {
            CEquipment* equipment = m_pPSCommon->GetEquipment(i);
            if (!equipment)
                continue;
            for (CCostData* line : equipment->m_CostDataArray) {
                CCostData* copy = line->Clone();
                m_pLines->Add(copy);
                m_Rows.push_back(std::make_unique<CEditingInfo>(CEditingInfo{copy, equipment}));
            }
        }
    }
    if (IsWindow())
        FillList();
}

void CPPCoordinationCostAdditional::ApplyModified()
{
    CEquipment* target = m_pPSCommon->GetTargetEquipment();
    CEquipment* object = m_pPSCommon->GetEquipment(m_pPSCommon->GetTargetIndex());
    if (!target || !object)
        return;
    for (CCostData* line : target->m_CostDataArray)
        delete line;
    target->m_CostDataArray.RemoveAll();
    for (const auto& row : m_Rows)
        if (row->owner == object)
            target->m_CostDataArray.Add(row->line->Clone());
}

BOOL CPPCoordinationCostAdditional::OnInitDialog()
{
    CPPCommon::OnInitDialog();
    FillList();
    return TRUE;
}

void CPPCoordinationCostAdditional::DoDataExchange(CDataExchange* pDX)
{
    CString description = m_WorkingLine.GetDescription();
    DDX_String(pDX, IDC_COST_DESCRIPTION, description);
    m_WorkingLine.SetDescription(description);
    // Inputs with the finer display step, derived values as they are.
    double material = m_WorkingLine.GetMaterialCost(), labor = m_WorkingLine.GetLaborPerUnit();
    double laborRate = m_WorkingLine.GetLaborRate(), equipmentRate = m_WorkingLine.GetEquipmentRate();
    double quantity = m_WorkingLine.GetQuantity();
    if (DDX_Quantity(pDX, IDC_COST_MATERIAL, 3100, material, true))
        m_WorkingLine.SetMaterialCost(material);
    if (DDX_Quantity(pDX, IDC_COST_LABOR, 700, labor, true))
        m_WorkingLine.SetLaborPerUnit(labor);
    if (DDX_Quantity(pDX, IDC_COST_LABOR_RATE, 3200, laborRate, true))
        m_WorkingLine.SetLaborRate(laborRate);
    if (DDX_Quantity(pDX, IDC_COST_EQUIPMENT_RATE, 3200, equipmentRate, true))
        m_WorkingLine.SetEquipmentRate(equipmentRate);
    double laborCost = m_WorkingLine.GetLaborCostPerUnit(), equipmentCost = m_WorkingLine.GetEquipmentCostPerUnit();
    double totalPerUnit = m_WorkingLine.GetTotalCostPerUnit(), total = m_WorkingLine.GetTotalCost();
    DDX_Quantity(pDX, IDC_COST_LABOR_COST, 3100, laborCost);
    DDX_Quantity(pDX, IDC_COST_EQUIPMENT_COST, 3100, equipmentCost);
    DDX_Quantity(pDX, IDC_COST_TOTAL_PER_UNIT, 3100, totalPerUnit);
    if (DDX_Quantity(pDX, IDC_COST_QUANTITY, 100, quantity))
        m_WorkingLine.SetQuantity(quantity);
    DDX_Quantity(pDX, IDC_COST_TOTAL, 3100, total);
}

CString CPPCoordinationCostAdditional::GetRowText(const CEditingInfo& row, int column) const
{
    switch (column) {
    case 0:
        return row.line->GetDescription();
    case 1: {
        CUnitSystem& units = m_pProject ? m_pProject->m_UnitSystem : GetDefaultUnitSystem();
        return units.SelectAndFormatQuantity(3100, row.line->GetTotalCost(), false, true);
    }
    case 2: {
        CString tag;
        if (row.owner)
            row.owner->GetTag(tag);
        return tag;
    }
    default:
        return CString();
    }
}

void CPPCoordinationCostAdditional::WriteRow(const CEditingInfo& row)
{
    CListCtrl* list = List();
    int item = list->FindItemByData(reinterpret_cast<LPARAM>(&row));
    for (int column = 0; column < ColumnCount(); ++column)
        list->SetItemText(item, column, GetRowText(row, column).GetString());
    list->RedrawItems(item, item);
}

void CPPCoordinationCostAdditional::FillList()
{
    CListCtrl* list = List();
    if (!list)
        return;
    ++m_nUpdating;
    SetupListColumns(list, Columns(), LVS_EX_FULLROWSELECT);
    for (const auto& row : m_Rows) {
        list->InsertItem(list->GetItemCount(), "NEEDS TEXT", reinterpret_cast<LPARAM>(row.get()));
        WriteRow(*row);
    }
    SizeListColumns(list, Columns());
    --m_nUpdating;
    RefreshSelection();
    Sort();
}

void CPPCoordinationCostAdditional::RefreshSelection()
{
    if (m_nUpdating != 0 || !IsWindow())
        return;
    CListCtrl* list = List();
    m_Selected.clear();
    for (POSITION pos = list->GetFirstSelectedItemPosition(); pos;)
        m_Selected.push_back(reinterpret_cast<CEditingInfo*>(list->GetItemData(list->GetNextSelectedItem(pos))));
    static const int ids[] = {IDC_COST_DESCRIPTION,    IDC_COST_MATERIAL,       IDC_COST_LABOR,
                              IDC_COST_LABOR_RATE,     IDC_COST_LABOR_COST,     IDC_COST_EQUIPMENT_RATE,
                              IDC_COST_EQUIPMENT_COST, IDC_COST_TOTAL_PER_UNIT, IDC_COST_QUANTITY,
                              IDC_COST_TOTAL};
    for (int id : ids)
        ClearIndeterminate(id);
    double quantity = m_WorkingLine.GetQuantity(); // kept while nothing is selected
    m_WorkingLine.SetFlags(NewLineFlags);
    m_WorkingLine.SetDescription("");
    m_WorkingLine.ClearInputs();
    m_WorkingLine.SetQuantity(quantity);
    m_WorkingLine.Recalculate();
    if (!m_Selected.empty()) {
        m_WorkingLine = *m_Selected.front()->line;
        for (const CEditingInfo* row : m_Selected) {
            const CCostData& line = *row->line;
            CompareString(IDC_COST_DESCRIPTION, line.GetDescription(), m_WorkingLine.GetDescription());
            CompareDouble(IDC_COST_MATERIAL, line.GetMaterialCost(), m_WorkingLine.GetMaterialCost());
            CompareDouble(IDC_COST_LABOR, line.GetLaborPerUnit(), m_WorkingLine.GetLaborPerUnit());
            CompareDouble(IDC_COST_LABOR_RATE, line.GetLaborRate(), m_WorkingLine.GetLaborRate());
            CompareDouble(IDC_COST_LABOR_COST, line.GetLaborCostPerUnit(), m_WorkingLine.GetLaborCostPerUnit());
            CompareDouble(IDC_COST_EQUIPMENT_RATE, line.GetEquipmentRate(), m_WorkingLine.GetEquipmentRate());
            CompareDouble(IDC_COST_EQUIPMENT_COST, line.GetEquipmentCostPerUnit(),
                          m_WorkingLine.GetEquipmentCostPerUnit());
            CompareDouble(IDC_COST_TOTAL_PER_UNIT, line.GetTotalCostPerUnit(), m_WorkingLine.GetTotalCostPerUnit());
            CompareDouble(IDC_COST_QUANTITY, line.GetQuantity(), m_WorkingLine.GetQuantity());
            CompareDouble(IDC_COST_TOTAL, line.GetTotalCost(), m_WorkingLine.GetTotalCost());
        }
    }
    UpdateData(FALSE);
    UpdateControls();
}

void CPPCoordinationCostAdditional::UpdateControls()
{
    CPPCommon::UpdateControls();
    if (!IsWindow())
        return;
    bool editable = m_pPSCommon ? m_pPSCommon->IsEditable() : true;
    bool selected = !m_Selected.empty();
    EnableItem(IDC_COST_CREATE, editable);
    for (int id : {IDC_COST_DELETE, IDC_COST_DESCRIPTION, IDC_COST_MATERIAL, IDC_COST_LABOR, IDC_COST_LABOR_RATE,
                   IDC_COST_EQUIPMENT_RATE, IDC_COST_QUANTITY})
        EnableItem(id, editable && selected);
    // The derived values only show.
    for (int id : {IDC_COST_LABOR_COST, IDC_COST_EQUIPMENT_COST, IDC_COST_TOTAL_PER_UNIT, IDC_COST_TOTAL})
        EnableItem(id, false);
}

void CPPCoordinationCostAdditional::OnDescriptionChanged()
{
    SaveData();
    ++m_nUpdating;
    for (CEditingInfo* row : m_Selected) {
        row->line->SetDescription(m_WorkingLine.GetDescription());
        WriteRow(*row);
    }
    --m_nUpdating;
    Sort();
}

void CPPCoordinationCostAdditional::OnValueEdited(int id)
{
    SaveData();
    m_WorkingLine.Recalculate();
    RefreshControls();
    ++m_nUpdating;
    // Only the edited field goes to the selected lines; their other fields stay.
    for (CEditingInfo* row : m_Selected) {
        CCostData& line = *row->line;
        switch (id) {
        case IDC_COST_MATERIAL:
            line.SetMaterialCost(m_WorkingLine.GetMaterialCost());
            break;
        case IDC_COST_LABOR:
            line.SetLaborPerUnit(m_WorkingLine.GetLaborPerUnit());
            break;
        case IDC_COST_LABOR_RATE:
            line.SetLaborRate(m_WorkingLine.GetLaborRate());
            break;
        case IDC_COST_EQUIPMENT_RATE:
            line.SetEquipmentRate(m_WorkingLine.GetEquipmentRate());
            break;
        case IDC_COST_QUANTITY:
            line.SetQuantity(m_WorkingLine.GetQuantity());
            break;
        default:
            break;
        }
        line.Recalculate();
        WriteRow(*row);
    }
    --m_nUpdating;
    Sort();
}

void CPPCoordinationCostAdditional::OnCreate()
{
    if (!m_pLines)
        return;
    CListCtrl* list = List();
    ++m_nUpdating;
    list->SetItemState(-1, 0, LVIS_SELECTED);
    std::vector<CEditingInfo*> created;
    auto addRow = [&](CEquipment* owner) {
        auto* line = new CCostData(NewLineFlags);
        m_pLines->Add(line);
        m_Rows.push_back(std::make_unique<CEditingInfo>(CEditingInfo{line, owner}));
        created.push_back(m_Rows.back().get());
    };
    if (IsEditingProject()) {
        addRow(nullptr);
    } else {
        for (int i = 0; i < GetObjectCount(); ++i)
            if (CEquipment* equipment = m_pPSCommon->GetEquipment(i))
                addRow(equipment);
    }
    for (CEditingInfo* row : created) {
        int item = list->InsertItem(list->GetItemCount(), "NEEDS TEXT", reinterpret_cast<LPARAM>(row));
        WriteRow(*row);
        list->EnsureVisible(item, FALSE);
        list->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    --m_nUpdating;
    RefreshSelection();
    SetModified(TRUE);
    SizeListColumns(list, Columns());
    Sort();
    if (CWnd* description = GetDlgItem(IDC_COST_DESCRIPTION))
        description->SetFocus();
}

void CPPCoordinationCostAdditional::OnDelete()
{
    if (m_Selected.empty())
        return;
    CListCtrl* list = List();
    ++m_nUpdating;
    for (auto it = m_Selected.rbegin(); it != m_Selected.rend(); ++it) {
        CEditingInfo* row = *it;
        list->DeleteItem(list->FindItemByData(reinterpret_cast<LPARAM>(row)));
        for (INT_PTR i = 0; i < m_pLines->GetSize(); ++i)
            if ((*m_pLines)[i] == row->line) {
                m_pLines->RemoveAt(i);
                break;
            }
        delete row->line;
        m_Rows.erase(std::find_if(m_Rows.begin(), m_Rows.end(), [&](const auto& p) { return p.get() == row; }));
    }
    m_Selected.clear();
    --m_nUpdating;
    SetModified(TRUE);
    RefreshSelection();
    SizeListColumns(list, Columns());
}

void CPPCoordinationCostAdditional::OnListColumnClick(NMHDR* hdr, LRESULT*)
{
    s_nSortColumn = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    Sort();
}

void CPPCoordinationCostAdditional::OnListKeyDown(NMHDR* hdr, LRESULT*)
{
    bool editable = m_pPSCommon ? m_pPSCommon->IsEditable() : true;
    WORD key = reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey;
    if (key == VK_INSERT_ && editable)
        OnCreate();
    else if (key == VK_DELETE_ && editable)
        OnDelete();
}

int CPPCoordinationCostAdditional::Compare(LPARAM a, LPARAM b, LPARAM page)
{
    const auto* self = reinterpret_cast<const CPPCoordinationCostAdditional*>(page);
    const auto* x = reinterpret_cast<const CEditingInfo*>(a);
    const auto* y = reinterpret_cast<const CEditingInfo*>(b);
    int count = self->ColumnCount();
    int sort = s_nSortColumn < count ? s_nSortColumn : 0;
    // The sort column first, then columns 1, 2 ... without it, column 0 last.
    std::vector<int> order{sort};
    for (int c = 1; c < count; ++c)
        if (c != sort)
            order.push_back(c);
    if (sort != 0)
        order.push_back(0);
    for (int column : order) {
        int result = 0;
        if (column == 0) {
            result = CompareStringsNoCase(x->line->GetDescription(), y->line->GetDescription());
        } else if (column == 1) {
            double tx = x->line->GetTotalCost(), ty = y->line->GetTotalCost();
            result = tx > ty ? -1 : (tx < ty ? 1 : 0); // the larger total first
        } else {
            result = CompareStringsNatural(self->GetRowText(*x, 2), self->GetRowText(*y, 2));
        }
        if (result != 0)
            return result;
    }
    return 0;
}

void CPPCoordinationCostAdditional::Sort()
{
    if (CListCtrl* list = List())
        list->SortItems(&Compare, reinterpret_cast<UINT_PTR>(this));
}
