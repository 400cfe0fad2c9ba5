// The hydronic pipe and tee in the coordination outputs: the pipe schedule and the bill of
// materials, where a pipe's length becomes a count of stock lengths.
#include "components/pipes/CEquipmentSchedulePagePipeHydronic.h"
#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"

#include "model/CEquipment.h"
#include "model/EquipmentValueFunctions.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/EquipmentOutputs.h"

namespace {

struct PipeColumn {
    const char* m_Lines[3];
    int m_Quantity; // 0: a text
    double m_Width; // relative
};

constexpr int PipeColumnCount = 11;
constexpr PipeColumn PipeColumns[PipeColumnCount] = {
    {{"ID"}, 0, 0.75},
    {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.25},
    {{"LOCATION"}, 0, 1.25},
    {{"FLOW", "RATE"}, 1101, 0.75},
    {{"WORKING", "FLUID"}, 0, 0.75},
    {{"HEAD", "LOSS"}, 1702, 0.75},
    {{"VELOCITY"}, 1901, 0.75},
    {{"DIAMETER"}, 800, 0.75},
    {{"LENGTH"}, 804, 0.75},
    {{"PIPE", "MATERIAL"}, 0, 1.75},
    {{"NOTES"}, 0, 0.5},
};

void LayOutPipePage(CSchedulePage& page)
{
    if (!page.NeedsLayout())
        return;
    page.SetEquipmentNames("Pipe", "Pipe", "Pipe");
    // The title, the group headings' row, up to three heading lines and a units line.
    page.InitLayout(PipeColumnCount, 5, "PIPE SCHEDULE");
    page.SetGroupHeading(1, 3, 4, "FLUID", nullptr);
    page.SetGroupHeading(1, 7, 3, "PHYSICAL", nullptr);
    CStringArray lines;
    for (int c = 0; c < PipeColumnCount; ++c) {
        for (const char* line : PipeColumns[c].m_Lines) {
            if (line)
                lines.Add(line);
        }
        if (PipeColumns[c].m_Quantity != 0)
            page.AddUnitsLine(c, lines, PipeColumns[c].m_Quantity);
        page.SetColumnHeading(c, lines, PipeColumns[c].m_Width);
    }
}

} // namespace

void CPipeHydronic::AddToReport(CObject* output)
{
    if (auto* schedule = DYNAMIC_DOWNCAST(CEquipmentSchedule, output)) {
        if (m_Coordination & CoordinationKind::EquipmentSchedule)
            schedule->AddToPage(RUNTIME_CLASS(CEquipmentSchedulePagePipeHydronic), this);
    } else if (auto* bom = DYNAMIC_DOWNCAST(CBillOfMaterials, output)) {
        if (m_Coordination & CoordinationKind::BillOfMaterials) {
            // The pipe's own line is a length, which the page turns into stock lengths.
            CCostData pipe = m_CostData;
            pipe.SetQuantity(m_Length);
            bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(this, pipe, BillOfMaterialsKind::HydronicPipe));
            // The fitting lines count the pipe's fittings: 90° elbows, 45° elbows, tees of both
            // kinds and couplings.
            using namespace PipeHydronicFitting;
            const int counts[PipeHydronicFittingCostData_Total] = {
                m_TotalFittingCount[Elbow90], m_TotalFittingCount[Elbow45],
                m_TotalFittingCount[TeeLine] + m_TotalFittingCount[TeeBranch], m_TotalFittingCount[Coupling]};
            for (int k = 0; k < PipeHydronicFittingCostData_Total; ++k) {
                if (counts[k] <= 0)
                    continue;
                CCostData fitting = m_FittingCostData[k];
                fitting.SetQuantity(counts[k]);
                bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(this, fitting));
            }
        }
    }
    AddEquipmentBaseItems(output, *this);
}

void CPipeHydronic::FillReportSection(CObject* /*output*/, CObject* section)
{
    if (AddNotesToEntryPage(section, *this))
        return;
    auto* page = DYNAMIC_DOWNCAST(CEquipmentSchedulePagePipeHydronic, section);
    if (!page)
        return;
    LayOutPipePage(*page);
    const int g = GetLargerSeason(m_DesignFlow);
    const int rows = page->GetRowsPerObject();
    const int r = page->GetNextDataRow();
    page->AddRows(rows);
    std::vector<int> notes;
    page->AddObjectNotes(notes, m_NoteArray);
    page->AddStatusNote(notes, m_Status);
    const auto text = [&](int column, CString value) {
        value.MakeUpper();
        page->SetCellString(r, rows, column, value);
    };
    const auto quantity = [&](int column, double value) {
        page->FormatQuantity(column, '\0', PipeColumns[column].m_Quantity, value, false);
        page->PutFormattedValue(r, rows, column);
    };
    CString tag;
    GetTag(tag);
    text(0, tag);
    text(1, m_Manufacturer + " " + m_Model);
    text(2, m_Location);
    quantity(3, m_DesignFlow[g]);
    text(4, m_Fluid.GetDescription(true));
    quantity(5, m_TotalHeadLoss[g]);
    quantity(6, m_Velocity[g]);
    quantity(7, m_NominalSize);
    quantity(8, m_Length);
    text(9, GetPipeMaterialName(m_Material, true));
    page->SetCellString(r, rows, 10, FormatNoteNumbers(notes));
}

void CTeePipeHydronic::AddToReport(CObject* output)
{
    if (auto* bom = DYNAMIC_DOWNCAST(CBillOfMaterials, output)) {
        if (m_Coordination & CoordinationKind::BillOfMaterials)
            bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(this, m_CostData));
    }
    AddEquipmentBaseItems(output, *this);
}
