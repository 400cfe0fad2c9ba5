// The hydronic pipe and tee in the coordination outputs: the pipe schedule, the pipe's section of
// the detailed report and the bill of materials, where a pipe's length becomes a count of stock
// lengths.
#include "components/pipes/CDetailedReportSectionPipeHydronic.h"
#include "components/pipes/CEquipmentSchedulePagePipeHydronic.h"
#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"

#include "model/CEquipment.h"
#include "model/EquipmentValueFunctions.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/EquipmentOutputs.h"
#include "reports/SeasonDataSets.h"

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

void FillPipeReportSection(CPipeHydronic& pipe, CReportSection& section)
{
    using namespace PipeHydronicFitting;
    if (section.IsEmpty())
        section.AddTypeHeading(&pipe);
    section.AddBlankLine();
    CString tag;
    pipe.GetTag(tag);
    section.AddDataSet(tag)->SetStyle(DataSetStyle::Tag);
    section.AddBlankLine();
    CReportDataSet* set = section.AddDataSet("Location, Classification");
    set->AddText(0, pipe.m_Location);
    CString status;
    GetEquipmentStatusName(pipe.m_Status, status);
    set->AddText(0, status);
    section.AddBlankLine();

    set = section.AddDataSet("Fluid type, Volume");
    set->AddText(0, pipe.m_Fluid.GetDescription(false));
    set->AddQuantity(0, 1001, pipe.m_Volume);
    set = section.AddDataSet("Temperature (Fluid, Minimum)");
    for (int s = 0; s < 2; ++s) {
        const bool fixed = (pipe.m_SeasonFlags[s] & 0x01) != 0 && pipe.m_FlowDirection[s] != 0;
        set->AddQuantity(s, 400, pipe.m_FluidTemperature[s], fixed);
        set->AddQuantity(s, 400, pipe.m_MinSystemTemperature[s]);
    }
    AddSeasonsDataSet(section, "Flow portion", 200, {pipe.m_FlowPortion});
    AddSeasonsDataSet(section, "Sizing portion", 200, {pipe.m_SizingPortion});
    AddSeasonsDataSet(section, "Flow (System, Pipe, With sizing portion)", 1101,
                      {pipe.m_SystemFlow, pipe.m_Flow, pipe.m_DesignFlow});
    if (pipe.m_FlowDirection[0] != 0 || pipe.m_FlowDirection[1] != 0) {
        set = section.AddDataSet("Flow direction");
        for (int s = 0; s < 2; ++s) {
            CString name;
            GetFlowDirectionName(pipe.m_FlowDirection[s], pipe, name);
            set->AddText(s, name);
        }
    }
    AddSeasonsDataSet(section, "Component total head loss", 1702, {pipe.m_TotalHeadLoss});
    section.AddDataSet("Maximum unit head loss")->AddQuantity(0, 1801, pipe.m_MaxUnitHeadLoss, true);
    AddSeasonsDataSet(section, "Unit head loss", 1801, {pipe.m_UnitHeadLoss});
    section.AddDataSet("Maximum velocity")->AddQuantity(0, 1901, pipe.m_MaxVelocity, true);
    AddSeasonsDataSet(section, "Velocity", 1901, {pipe.m_Velocity});
    AddSeasonsDataSet(section, "Head loss (Pipe, Fittings, Pipe total)", 1702,
                      {pipe.m_PipeHeadLoss, pipe.m_FittingsHeadLoss, pipe.m_TotalHeadLoss});
    section.AddBlankLine();

    section.AddDataSet("Fittings connection type")
        ->AddText(0, GetPipeConnectionTypeName(pipe.m_FittingConnectionType, false));
    CString method;
    GetHeadLossMethodName(pipe.m_FittingHeadLossMethod, method);
    section.AddDataSet("Fittings head loss calculation method")->AddText(0, method);
    const bool byFactor = pipe.m_FittingHeadLossMethod == HeadLossMethod::InputFittingFactor;
    if (byFactor)
        section.AddDataSet("Pipe fitting factor")->AddQuantity(0, 100, pipe.m_PipeFittingFactor, true);
    AddSeasonsDataSet(section, "Fittings total head loss", 1702, {pipe.m_FittingsHeadLoss});
    if (!byFactor) {
        for (int k = 0; k < PipeHydronicFitting_Total; ++k) {
            const CString name = GetPipeFittingName(static_cast<BYTE>(k)) + " (Quantity)";
            section.AddDataSet(name)->AddUnsigned(0, static_cast<unsigned long>(std::max(pipe.m_TotalFittingCount[k], 0)));
            set = section.AddDataSet("Total head loss, Fitting head loss");
            for (int s = 0; s < 2; ++s) {
                set->AddQuantity(s, 1702, pipe.m_FittingKindHeadLoss[k][s]);
                set->AddQuantity(s, 1702, pipe.m_FittingHeadLoss[k][s],
                                 pipe.m_FittingHeadLossMethod == HeadLossMethod::InputHeadLoss);
            }
            set = section.AddDataSet("Equivalent length, K factor, Cv factor");
            for (int s = 0; s < 2; ++s) {
                set->AddQuantity(s, 804, pipe.m_FittingEquivalentLength[k][s],
                                 pipe.m_FittingHeadLossMethod == HeadLossMethod::InputEquivalentLength);
                set->AddQuantity(s, 101, pipe.m_FittingK[k][s], pipe.m_FittingHeadLossMethod == HeadLossMethod::InputK);
                set->AddQuantity(s, 102, pipe.m_FittingCv[k][s], pipe.m_FittingHeadLossMethod == HeadLossMethod::InputCv);
            }
        }
    }
    section.AddBlankLine();

    set = section.AddDataSet("Manufacturer, Model");
    set->AddText(0, pipe.m_Manufacturer);
    set->AddText(0, pipe.m_Model);
    set = section.AddDataSet("Length, Diameter, Inside diameter");
    set->AddQuantity(0, 804, pipe.m_Length, true);
    set->AddQuantity(0, 800, pipe.m_NominalSize, (pipe.m_PipeFlags & PipeHydronicFlag::NominalSizeEntered) != 0);
    set->AddQuantity(0, 801, pipe.m_InsideDiameter, (pipe.m_PipeFlags & PipeHydronicFlag::InsideDiameterEntered) != 0);
    section.AddDataSet("Use maximum diameter from connected pipes")
        ->AddYesNo(0, (pipe.m_PipeFlags & PipeHydronicFlag::UseConnectedDiameter) != 0);
    section.AddDataSet("Material")->AddText(0, GetPipeMaterialName(pipe.m_Material, false));
    section.AddNotes(pipe.m_NoteArray);
}

} // namespace

void CPipeHydronic::AddToReport(CObject* output)
{
    if (auto* schedule = DYNAMIC_DOWNCAST(CEquipmentSchedule, output)) {
        if (m_Coordination & CoordinationKind::EquipmentSchedule)
            schedule->AddToPage(RUNTIME_CLASS(CEquipmentSchedulePagePipeHydronic), this);
    } else if (auto* report = DYNAMIC_DOWNCAST(CDetailedReport, output)) {
        if (m_Coordination & CoordinationKind::DetailedReport)
            report->AddToSection(RUNTIME_CLASS(CDetailedReportSectionPipeHydronic), this);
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
    if (auto* report = DYNAMIC_DOWNCAST(CDetailedReportSectionPipeHydronic, section)) {
        FillPipeReportSection(*this, *report);
        return;
    }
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
