#include "pages/tests/PageTestKit.h"

#include "platform/ui/CButton.h"

#include <gtest/gtest.h>

using namespace PageTestKit;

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

struct CostSheet {
    CMessageBoxRecorder messages;
    Components objects;
    std::unique_ptr<CPSSharedPages> sheet;

    explicit CostSheet(std::vector<const char*> tags) : objects(std::move(tags))
    {
        CPPCoordinationCostAdditional::s_nSortColumn = 0;
        sheet = std::make_unique<CPSSharedPages>(objects.selection);
        sheet->Create();
        sheet->SetActivePage(sheet->m_Cost.get());
    }
    CPPCoordinationCostAdditional& Page() { return *sheet->m_Cost; }
    CListCtrl& List() { return *static_cast<CListCtrl*>(Page().GetDlgItem(IDC_COST_LIST)); }
    CString Text(int id) { return Page().GetDlgItem(id)->GetWindowText(); }
    std::vector<CString> Column(int column)
    {
        std::vector<CString> out;
        for (int i = 0; i < List().GetItemCount(); ++i)
            out.push_back(List().GetItemText(i, column));
        return out;
    }
};

CCostData* AddLine(CEquipment* owner, const char* description, double material, double quantity)
{
    auto* line = new CCostData(3, description, quantity);
    line->SetMaterialCost(material);
    owner->m_CostDataArray.Add(line);
    return line;
}

} // namespace

TEST(CPPCoordinationCostAdditional, ALineShowsItsDerivedCosts)
{
    CostSheet open({"P-1"});
    open.Page().GetDlgItem(IDC_COST_CREATE)->SendMessage(BM_CLICK);
    ASSERT_EQ(open.List().GetItemCount(), 1);
    // Material 10, labor 2 h at 50 per hour, equipment 5 per hour, quantity 3:
    // labor 2 x 50 = 100, equipment 2 x 5 = 10, per unit 10 + 100 + 10 = 120, total 120 x 3 = 360.
    EditOf(open.Page(), IDC_COST_MATERIAL).Type("10");
    EditOf(open.Page(), IDC_COST_LABOR).Type("2");
    EditOf(open.Page(), IDC_COST_LABOR_RATE).Type("50");
    EditOf(open.Page(), IDC_COST_EQUIPMENT_RATE).Type("5");
    EditOf(open.Page(), IDC_COST_QUANTITY).Type("3");
    CPPCoordinationCostAdditional& page = open.Page();
    EXPECT_DOUBLE_EQ(page.m_WorkingLine.GetLaborCostPerUnit(), 100.0);
    EXPECT_DOUBLE_EQ(page.m_WorkingLine.GetEquipmentCostPerUnit(), 10.0);
    EXPECT_DOUBLE_EQ(page.m_WorkingLine.GetTotalCostPerUnit(), 120.0);
    EXPECT_DOUBLE_EQ(page.m_WorkingLine.GetTotalCost(), 360.0);
    EXPECT_NE(open.Text(IDC_COST_TOTAL).Find("360"), -1);
    EXPECT_NE(open.Text(IDC_COST_LABOR_COST).Find("100"), -1);
    EXPECT_TRUE(EditOf(page, IDC_COST_TOTAL_PER_UNIT).IsReadOnly()); // derived values only show
    EXPECT_NE(open.List().GetItemText(0, 1).Find("360"), -1);

    open.sheet->ClickButton(IDOK);
    ASSERT_EQ(open.objects.items[0]->m_CostDataArray.GetSize(), 1);
    const CCostData& stored = *open.objects.items[0]->m_CostDataArray[0];
    EXPECT_DOUBLE_EQ(stored.GetTotalCost(), 360.0);
    EXPECT_EQ(stored.GetFlags(), 3);
    EXPECT_TRUE(page.GetMissingIds().empty());
}

TEST(CPPCoordinationCostAdditional, TypingAQuantityOnTwoLinesChangesOnlyTheQuantities)
{
    CostSheet open({"P-1", "P-2"});
    AddLine(open.objects.items[0], "Valve kit", 12.0, 1.0);
    AddLine(open.objects.items[1], "Gauge", 7.5, 2.0);
    open.sheet->Refresh();
    ASSERT_EQ(open.List().GetItemCount(), 2);
    open.List().ClickItem(0);
    open.List().ClickItem(1, true);
    EXPECT_EQ(open.Text(IDC_COST_QUANTITY), ""); // the quantities differ
    EditOf(open.Page(), IDC_COST_QUANTITY).Type("4");
    open.sheet->ClickButton(ID_APPLY_NOW);
    const CCostData& first = *open.objects.items[0]->m_CostDataArray[0];
    const CCostData& second = *open.objects.items[1]->m_CostDataArray[0];
    EXPECT_DOUBLE_EQ(first.GetQuantity(), 4.0);
    EXPECT_DOUBLE_EQ(second.GetQuantity(), 4.0);
    EXPECT_DOUBLE_EQ(first.GetMaterialCost(), 12.0);
    EXPECT_DOUBLE_EQ(second.GetMaterialCost(), 7.5);
    EXPECT_EQ(first.GetDescription(), "Valve kit");
    EXPECT_EQ(second.GetDescription(), "Gauge");
}

TEST(CPPCoordinationCostAdditional, TotalCostSortsTheLargestFirstThenTagThenDescription)
{
    CostSheet open({"P-2", "P-1"});
    AddLine(open.objects.items[0], "b", 10.0, 1.0); // total 10, P-2
    AddLine(open.objects.items[1], "c", 10.0, 1.0); // total 10, P-1
    AddLine(open.objects.items[1], "a", 30.0, 1.0); // total 30, P-1
    open.sheet->Refresh();
    open.List().ClickColumn(1);
    // 30 first; the equal totals by tag: P-1 ("c") before P-2 ("b").
    EXPECT_EQ(open.Column(0), (std::vector<CString>{"a", "c", "b"}));
    CPPCoordinationCostAdditional::s_nSortColumn = 0;
}

TEST(CPPCoordinationCostAdditional, WithoutSelectionOnlyCreateIsOpen)
{
    CostSheet open({"P-1"});
    CPPCoordinationCostAdditional& page = open.Page();
    EXPECT_TRUE(page.GetDlgItem(IDC_COST_CREATE)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_COST_DELETE)->IsWindowEnabled());
    for (int id : {IDC_COST_DESCRIPTION, IDC_COST_MATERIAL, IDC_COST_LABOR, IDC_COST_LABOR_RATE,
                   IDC_COST_EQUIPMENT_RATE, IDC_COST_QUANTITY})
        EXPECT_TRUE(EditOf(page, id).IsReadOnly()) << id;
}

TEST(CPPCoordinationCostAdditional, DeleteRemovesTheLineFromItsOwner)
{
    CostSheet open({"P-1"});
    AddLine(open.objects.items[0], "gone", 1.0, 1.0);
    open.sheet->Refresh();
    open.List().ClickItem(0);
    static_cast<CButton*>(open.Page().GetDlgItem(IDC_COST_DELETE))->Click();
    EXPECT_EQ(open.List().GetItemCount(), 0);
    open.sheet->ClickButton(IDOK);
    EXPECT_EQ(open.objects.items[0]->m_CostDataArray.GetSize(), 0);
    // The deletion undoes.
    open.sheet.reset();
    open.objects.project.Undo();
    ASSERT_EQ(open.objects.items[0]->m_CostDataArray.GetSize(), 1);
    EXPECT_EQ(open.objects.items[0]->m_CostDataArray[0]->GetDescription(), "gone");
}
