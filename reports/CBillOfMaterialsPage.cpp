#include "reports/CBillOfMaterialsPage.h"

#include "common/Utilities.h"
#include "model/CConnector.h"
#include "model/CEquipment.h"
#include "model/project/CProject.h"
#include "reports/ProjectOutputs.h"
#include "reports/ReportTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CBillOfMaterialsPage, CSchedulePage)

namespace {

constexpr int BomColumns = 9;
constexpr const char* CostLengthNote = "NO STOCK LENGTH SET FOR THIS PIPE: COUNT NOT CALCULATED";

int CompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareEntries(const CBillOfMaterialsPage::CEntry& a, const CBillOfMaterialsPage::CEntry& b)
{
    int c = CompareNatural(a.m_Cost.GetDescription(), b.m_Cost.GetDescription());
    if (c == 0)
        c = CompareNumbers(a.m_Cost.GetTotalCost(), b.m_Cost.GetTotalCost());
    if (c == 0)
        c = CompareNumbers(a.m_Cost.GetMaterialCost(), b.m_Cost.GetMaterialCost());
    if (c == 0)
        c = CompareNumbers(a.m_Cost.GetLaborCostPerUnit(), b.m_Cost.GetLaborCostPerUnit());
    if (c == 0)
        c = CompareNumbers(a.m_Cost.GetEquipmentCostPerUnit(), b.m_Cost.GetEquipmentCostPerUnit());
    if (c == 0)
        c = CompareNumbers(a.m_Cost.GetQuantity(), b.m_Cost.GetQuantity());
    if (c == 0)
        c = CompareNatural(a.GetIdText(), b.GetIdText());
    return c;
}

} // namespace

CBillOfMaterialsPage::CEntry::CEntry(CEquipment* equipment, const CCostData& cost, BYTE kind)
    : m_Cost(cost), m_Kind(kind)
{
    if (equipment) {
        equipment->UpdateIfModified();
        m_Equipment.push_back(equipment);
    }
}

CString CBillOfMaterialsPage::CEntry::GetIdText() const
{
    return JoinTagsOrWord(m_Equipment, "VARIOUS");
}

CBillOfMaterialsPage::~CBillOfMaterialsPage()
{
    for (CEntry* entry : m_Entries)
        delete entry;
}

void CBillOfMaterialsPage::AddEntry(CEntry* entry)
{
    if (!entry || std::find(m_Entries.begin(), m_Entries.end(), entry) != m_Entries.end())
        return;
    const auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), entry,
                                     [](const CEntry* a, const CEntry* b) { return CompareEntries(*a, *b) < 0; });
    m_Entries.insert(at, entry);
}

void CBillOfMaterialsPage::Layout()
{
    if (!NeedsLayout())
        return;
    SetEquipmentNames("Bill of Materials", "Bill of Materials", "BillOfMaterials");
    CString title = "BILL OF MATERIALS";
    if (m_pProject && !m_pProject->m_ProjectName.IsEmpty())
        title = m_pProject->m_ProjectName + " " + title;
    InitLayout(BomColumns, 4, title);
    SetGroupHeading(1, 3, 4, "COST PER UNIT", nullptr);
    struct Column {
        const char* m_Heading;
        bool m_Currency;
        double m_Width;
    };
    static constexpr Column Columns[BomColumns] = {
        {"DESCRIPTION", false, 8.0}, {"ID", false, 1.75},   {"QUANTITY", false, 1.0},
        {"MATERIAL", true, 0.75},    {"LABOR", true, 0.75}, {"EQUIPMENT", true, 0.75},
        {"TOTAL", true, 0.75},       {"TOTAL", true, 0.75}, {"NOTES", false, 0.5},
    };
    CStringArray lines;
    for (int c = 0; c < BomColumns; ++c) {
        lines.Add(Columns[c].m_Heading);
        if (Columns[c].m_Currency)
            AddUnitsLine(c, lines, 3100);
        SetColumnHeading(c, lines, Columns[c].m_Width);
    }
}

void CBillOfMaterialsPage::Merge()
{
    for (std::size_t i = m_Entries.size(); i-- > 1;) {
        CEntry* later = m_Entries[i];
        for (std::size_t j = i; j-- > 0;) {
            CEntry* earlier = m_Entries[j];
            if (earlier->m_Equipment.empty() != later->m_Equipment.empty() || earlier->m_Kind != later->m_Kind)
                continue;
            if (!earlier->m_Cost.MergeIfSame(later->m_Cost))
                continue;
            earlier->m_Equipment.insert(earlier->m_Equipment.end(), later->m_Equipment.begin(),
                                        later->m_Equipment.end());
            delete later;
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void CBillOfMaterialsPage::ConvertPipeLengths()
{
    using namespace BillOfMaterialsKind;
    for (CEntry* entry : m_Entries) {
        const BYTE kind = entry->m_Kind;
        if (kind != HydronicPipe && kind != SteamPipe && kind != DomesticPipe && kind != DWVPipe)
            continue;
        entry->m_Kind = Count;
        CConnectorArray pipes;
        for (CEquipment* equipment : entry->m_Equipment) {
            if (auto* pipe = DYNAMIC_DOWNCAST(CConnector, equipment))
                pipes.Add(pipe);
        }
        if (pipes.GetSize() == 0 || !m_pProject) {
            entry->m_Cost.SetQuantity(0.0);
            continue;
        }
        CConnector* first = pipes[0];
        if (kind != SteamPipe && first->IsFloorPlanConnector()) {
            const double count = kind == HydronicPipe   ? m_pProject->CountHydronicStockLengths(pipes, false)
                                 : kind == DomesticPipe ? m_pProject->CountDomesticStockLengths(pipes, false)
                                                        : m_pProject->CountDWVStockLengths(pipes, false);
            entry->m_Cost.SetQuantity(count);
            continue;
        }
        BYTE material = 0;
        double size = 0.0;
        double costLength = 0.0;
        if (first->GetStockLengthKey(material, size)) {
            costLength = kind == HydronicPipe   ? m_pProject->GetPipeHydronicUnitLength(material, size)
                         : kind == SteamPipe    ? m_pProject->GetPipeSteamUnitLength(material, size)
                         : kind == DomesticPipe ? m_pProject->GetPipeDomesticUnitLength(material, size)
                                                : m_pProject->GetPipeDWVUnitLength(material, size);
        }
        // Without a stock length there is nothing to divide by: no count, and the line says why.
        if (!(costLength > 0.0)) {
            entry->m_Cost.SetQuantity(0.0);
            entry->m_Note = CostLengthNote;
            continue;
        }
        entry->m_Cost.SetQuantity(CeilToMultiple(entry->m_Cost.GetQuantity() / costLength, 1.0));
    }
}

void CBillOfMaterialsPage::Fill(CSchedule* output)
{
    Layout();
    Merge();
    ConvertPipeLengths();
    m_RowNotes.clear();
    FillProjectReportSection(m_pProject, output, this);
    double grandTotal = 0.0;
    for (CEntry* entry : m_Entries) {
        const CCostData& cost = entry->m_Cost;
        grandTotal += cost.GetTotalCost();
        const int r = GetNextDataRow();
        AddRows(1);
        m_RowNotes.clear();
        for (CEquipment* equipment : entry->m_Equipment)
            equipment->FillReportSection(output, this);
        if (!entry->m_Note.IsEmpty())
            AddRowNote(entry->m_Note, 1);
        SetCellString(r, 1, 0, cost.GetDescription());
        SetCellLeftAligned(r, 0);
        SetCellWrap(r, 0);
        SetCellString(r, 1, 1, entry->GetIdText());
        SetCellWrap(r, 1);
        int perUnit = 3100;
        switch (entry->m_Kind) {
        case BillOfMaterialsKind::Count:
            FormatQuantity(2, '\0', 100, cost.GetQuantity(), true);
            FormatText(2, ' ', "EA.");
            break;
        case BillOfMaterialsKind::Area:
            FormatQuantityWithUnit(2, '\0', 900, cost.GetQuantity(), true);
            perUnit = 3600;
            break;
        case BillOfMaterialsKind::Length:
            FormatQuantityWithUnit(2, '\0', 804, cost.GetQuantity(), true);
            perUnit = 3400;
            break;
        default:
            FormatQuantity(2, '\0', 100, cost.GetQuantity(), true);
            break;
        }
        PutFormattedValue(r, 1, 2);
        const double unitCosts[4] = {cost.GetMaterialCost(), cost.GetLaborCostPerUnit(), cost.GetEquipmentCostPerUnit(),
                                     cost.GetTotalCostPerUnit()};
        for (int k = 0; k < 4; ++k) {
            FormatQuantity(3 + k, '\0', perUnit, unitCosts[k], true);
            PutFormattedValue(r, 1, 3 + k);
        }
        FormatQuantity(7, '\0', 3100, cost.GetTotalCost(), false);
        PutFormattedValue(r, 1, 7);
        SetCellString(r, 1, 8, FormatNoteNumbers(m_RowNotes));
    }
    const int r = GetNextDataRow();
    AddRows(1);
    SetCellText(r, 1, 0, "TOTAL");
    SetCellLeftAligned(r, 0);
    for (int c = 1; c <= 6; ++c)
        SetCellText(r, 1, c, nullptr);
    FormatQuantity(7, '\0', 3100, grandTotal, false);
    PutFormattedValue(r, 1, 7);
    SetCellText(r, 1, 8, nullptr);
    WriteNotes();
    m_BorderStyle = CellBorder::Heavy;
    FrameCells(0, m_HeadingRows + m_DataRows - 1, 0, m_Columns);
    FrameCells(r, 1, 0, m_Columns);
}
