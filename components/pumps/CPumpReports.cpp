// The pump in the coordination outputs: its schedule page (and the flange page), its detailed
// report section, its bill-of-materials and electrical schedule entries.
#include "components/pumps/CDetailedReportSectionPump.h"
#include "components/pumps/CEquipmentSchedulePageFlange.h"
#include "components/pumps/CEquipmentSchedulePagePumpDomestic.h"
#include "components/pumps/CEquipmentSchedulePagePumpHydronic.h"
#include "components/pumps/CPump.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CElectricalData.h"
#include "model/CEquipment.h"
#include "model/project/CProject.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CElectricalSchedulePage.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/EquipmentOutputs.h"
#include "reports/SeasonDataSets.h"

namespace {

// A schedule page laid out from the pump's column table: title, group headings on row 1, the
// header lines with each quantity's units line at the bottom of the heading.
void LayOutPumpPage(CSchedulePage& page, const char* name, const char* title, const PumpScheduleColumn* columns,
                    int count, const PumpScheduleGroup* groups)
{
    if (!page.NeedsLayout())
        return;
    page.SetEquipmentNames(name, name, name);
    // The title, the group headings' row, three header lines and a units line.
    page.InitLayout(count, 5, title);
    for (const PumpScheduleGroup* group = groups; group && group->m_Title; ++group)
        page.SetGroupHeading(1, group->m_First, group->m_Last - group->m_First + 1, group->m_Title, nullptr);
    CStringArray lines;
    for (int c = 0; c < count; ++c) {
        for (const char* line : columns[c].m_Header) {
            if (line)
                lines.Add(line);
        }
        if (columns[c].m_Quantity != 0)
            page.AddUnitsLine(c, lines, columns[c].m_Quantity);
        page.SetColumnHeading(c, lines, columns[c].m_Width);
    }
}

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}

CString YesNoText(bool yes)
{
    return CString(yes ? "Yes" : "No");
}

// A summary of path rows of both seasons, merged per object and text, under its heading.
void AddPathSummary(CReportSection& section, const char* heading, int code, CDoubleSeasonsStringInfoArray& rows)
{
    rows.MergeDuplicates();
    section.AddDataSet(heading);
    ++section.m_Indent;
    section.AddHeadLossRows(rows, code);
    --section.m_Indent;
}

// The pump's own items under the component total, indented, entered.
void AddPumpItems(CReportSection& section, const CPump& pump, int code, const double (&balancing)[2],
                  const double (&control)[2], const double (&venturi)[2], const double (&misc)[2],
                  const double (&diffuser)[2], const double (&other)[2], const CString& otherName)
{
    const bool diffuserAllowed =
        PumpTypeAllowsSuctionDiffuser(pump.m_PumpType) || PumpTypeAllowsDischargeSideDiffuser(pump.m_PumpType);
    ++section.m_Indent;
    AddSeasonsDataSet(section, "Balancing valve", code, {balancing}, true);
    AddSeasonsDataSet(section, "Control valve", code, {control}, true);
    AddSeasonsDataSet(section, "Venturi", code, {venturi}, true);
    AddSeasonsDataSet(section, "Miscellaneous valves", code, {misc}, true);
    if (diffuserAllowed)
        AddSeasonsDataSet(section, "Suction diffuser", code, {diffuser}, true);
    AddSeasonsDataSet(section, otherName.IsEmpty() ? "Other" : otherName.GetString(), code, {other}, true);
    --section.m_Indent;
}

void FillPumpReportSection(CPump& pump, CReportSection& section)
{
    const bool automatic = (pump.m_EquipmentFlags & EquipmentFlag::AutomaticSelection) == 0;
    const bool unknownEfficiency = pump.m_Efficiency == 1.0;
    if (section.IsEmpty())
        section.AddTypeHeading(&pump);
    section.AddBlankLine();
    CString tag;
    pump.GetTag(tag);
    section.AddDataSet(tag)->SetStyle(DataSetStyle::Tag);
    section.AddBlankLine();

    CReportDataSet* set = section.AddDataSet("Type, Location, Classification");
    set->AddText(0, GetPumpTypeName(pump.m_PumpType, true));
    CString location;
    pump.GetLocation(location);
    set->AddText(0, location, pump.HasOwnLocation());
    CString status;
    GetEquipmentStatusName(pump.m_Status, status);
    set->AddText(0, status);

    if (pump.IsHydronic()) {
        set = section.AddDataSet("Fluid type, Volume");
        set->AddText(0, pump.m_Fluid.GetDescription(false), (pump.m_PumpOptions & PumpOption::StatesFluid) != 0);
        set->AddQuantity(0, 1001, pump.m_FluidVolume, true);
        AddSeasonsDataSet(section, "Minimum system temperature", 400, {pump.m_MinSystemTemperature});
        AddSeasonsDataSet(section, "Flow portion", 200, {pump.m_FlowPortion}, true);
        AddSeasonsDataSet(section, "Flow (System, Component)", 1101, {pump.m_SystemFlow, pump.m_Flow});
        AddSeasonsDataSet(section, "Component total head loss", 1702, {pump.m_LocalHeadLoss});
        AddPumpItems(section, pump, 1702, pump.m_BalancingValveHeadLoss, pump.m_ControlValveHeadLoss,
                     pump.m_VenturiHeadLoss, pump.m_MiscValvesHeadLoss, pump.m_SuctionDiffuserHeadLoss,
                     pump.m_OtherHeadLoss, pump.m_OtherHeadLossName);
        AddSeasonsDataSet(section, "Component fluid head loss factor", 100, {pump.m_FluidHeadLossFactor});
        const bool coldStart = (pump.m_PumpOptions & PumpOption::ColdStart) != 0;
        section.AddDataSet("Adjust head loss for cold start")->AddYesNo(0, coldStart);
        if (coldStart) {
            AddSeasonsDataSet(section, "Cold start fluid temperature", 400, {pump.m_ColdStartTemperature}, true);
            AddSeasonsDataSet(section, "Cold start head loss factor", 100, {pump.m_ColdStartFactor});
        }
        AddSeasonsDataSet(section, "Head loss (System major components, System minor components, System piping, Total)",
                          1702,
                          {pump.m_MajorHeadLoss, pump.m_MinorHeadLoss, pump.m_PipingHeadLoss, pump.m_TotalHeadLoss});
        CDoubleSeasonsStringInfoArray major;
        CDoubleSeasonsStringInfoArray minor;
        CDoubleSeasonsStringInfoArray piping;
        for (int s = 0; s < 2; ++s) {
            if (!(pump.m_Flow[s] > 0.0))
                continue;
            pump.m_HeadInfo[s].SendToPathMajorComponents(&major);
            pump.m_HeadInfo[s].SendToPathMinorComponents(&minor);
            pump.m_HeadInfo[s].SendToPathPiping(&piping);
        }
        AddPathSummary(section, "System major components head loss summary", 1702, major);
        AddPathSummary(section, "System minor components head loss summary", 1702, minor);
        AddPathSummary(section, "System piping head loss summary", 1702, piping);
    } else {
        section.AddDataSet("Volume")->AddQuantity(0, 1001, pump.m_FluidVolume, true);
        AddSeasonsDataSet(section, "Minimum system temperature", 400, {pump.m_MinSystemTemperature});
        AddSeasonsDataSet(section, "Flow portion", 200, {pump.m_FlowPortion}, true);
        AddSeasonsDataSet(section, "Flow (System, Component)", 1101, {pump.m_SystemFlow, pump.m_Flow});
        AddSeasonsDataSet(section, "Component total pressure drop", 1700, {pump.m_LocalPressureDrop});
        AddPumpItems(section, pump, 1700, pump.m_BalancingValvePressureDrop, pump.m_ControlValvePressureDrop,
                     pump.m_VenturiPressureDrop, pump.m_MiscValvesPressureDrop, pump.m_SuctionDiffuserPressureDrop,
                     pump.m_OtherPressureDrop, pump.m_OtherPressureDropName);
        AddSeasonsDataSet(
            section, "Pressure drop (System major components, System minor components, System piping, Total)", 1700,
            {pump.m_MajorPressureDrop, pump.m_MinorPressureDrop, pump.m_PipingPressureDrop, pump.m_TotalPressureDrop});
        const bool diffuserAllowed =
            PumpTypeAllowsSuctionDiffuser(pump.m_PumpType) || PumpTypeAllowsDischargeSideDiffuser(pump.m_PumpType);
        CDoubleSeasonsStringInfoArray minor;
        CDoubleSeasonsStringInfoArray piping;
        for (int s = 0; s < 2; ++s) {
            if (!(pump.m_Flow[s] > 0.0))
                continue;
            pump.m_PressureDropInfo[s].SendToPathMajorComponents(&minor);
            pump.m_PressureDropInfo[s].SendToPathMinorComponents(&minor);
            pump.m_PressureDropInfo[s].SendToPathPiping(&piping);
            const auto own = [&](const CString& text, double value) {
                minor.Add(new CDoubleSeasonsStringInfo(&pump, text, s, value, 0.0));
            };
            own("Balancing valve", pump.m_BalancingValvePressureDrop[s]);
            own("Control valve", pump.m_ControlValvePressureDrop[s]);
            own("Venturi", pump.m_VenturiPressureDrop[s]);
            own("Miscellaneous valves", pump.m_MiscValvesPressureDrop[s]);
            if (diffuserAllowed)
                own("Suction diffuser", pump.m_SuctionDiffuserPressureDrop[s]);
            if (pump.m_OtherPressureDrop[s] != 0.0)
                own(pump.m_OtherPressureDropName, pump.m_OtherPressureDrop[s]);
        }
        AddPathSummary(section, "System minor components pressure drop summary", 1700, minor);
        AddPathSummary(section, "System piping pressure drop summary", 1700, piping);
    }

    section.AddDataSet("Automatic selection")->AddYesNo(0, automatic);
    set = section.AddDataSet("Manufacturer, Model");
    set->AddText(0, pump.m_Manufacturer);
    set->AddText(0, pump.m_Model);
    set = section.AddDataSet("Length, Width, Height, Weight");
    set->AddQuantity(0, 801, pump.m_Length, !automatic);
    set->AddQuantity(0, 801, pump.m_Width, !automatic);
    set->AddQuantity(0, 801, pump.m_Height, !automatic);
    set->AddQuantity(0, 600, pump.m_Weight, !automatic);
    set = section.AddDataSet("Motor size, Brake horsepower (Estimated, Actual)");
    set->AddQuantity(0, 1305, pump.m_MotorSize);
    if (unknownEfficiency)
        set->AddText(0, "n/a");
    else
        set->AddQuantity(0, 1302, pump.m_EstimatedBrakeHorsepower);
    if (unknownEfficiency && automatic)
        set->AddText(0, "n/a");
    else
        set->AddQuantity(0, 1302, pump.m_BrakeHorsepower);
    CString sizing;
    GetMotorSizingName(pump.m_MotorSizing, sizing);
    section.AddDataSet("Motor size selection method")->AddText(0, sizing);
    section.AddDataSet("Motor speed")->AddQuantity(0, 2100, pump.m_MotorSpeed);
    section.AddDataSet("Voltage/phase (Motor)")
        ->AddVoltPhase(pump.m_MotorSupply, (pump.m_PumpOptions & PumpOption::MotorSupplyEntered) != 0);
    section.AddDataSet("Electrical starter by")->AddText(0, CElectricalData::GetStarterByName(pump.m_StarterBy));
    section.AddDataSet("Electrical disconnect by")->AddText(0, CElectricalData::GetDisconnectByName(pump.m_DisconnectBy));
    section.AddDataSet("Electrical VSD by")->AddText(0, CElectricalData::GetVsdByName(pump.m_DriveBy));
    section.AddDataSet("Emergency power")->AddYesNo(0, pump.m_EmergencyPower);
    section.AddDataSet("Electrical power by")->AddText(0, CElectricalData::GetPowerByName(pump.m_PowerBy));
    set = section.AddDataSet("Efficiency");
    if (unknownEfficiency)
        set->AddText(0, "n/a");
    else
        set->AddQuantity(0, 200, pump.m_Efficiency);
    section.AddDataSet("NPSHR")->AddQuantity(0, 1702, pump.m_NPSHR);
    if (pump.IsHydronic() && pump.m_PumpType == PumpType::Circulator) {
        section.AddDataSet("Rendal (Integral Flow Check)")
            ->AddText(0, YesNoText(pump.m_PumpOptions & PumpOption::IntegralFlowCheck));
        section.AddDataSet("3 speed")->AddText(0, YesNoText(pump.m_PumpOptions & PumpOption::ThreeSpeed));
        section.AddDataSet("Circulator series preference")
            ->AddText(0, YesNoText(pump.m_PumpOptions & PumpOption::SeriesPreference));
        const CString speed = GetPumpSpeedControlName(pump.m_SpeedControl);
        if (!speed.IsEmpty())
            section.AddDataSet("Variable speed")->AddText(0, speed);
        set = section.AddDataSet("Flanges");
        if (pump.m_Flanges == 0) {
            set->AddText(0, "None");
        } else {
            set->AddText(0, GetPumpFlangeReportName(pump.m_Flanges));
            set->AddText(0, pump.m_FlangeModel);
        }
    }
    set = section.AddDataSet("Construction (Selection, Actual)");
    set->AddText(0, GetPumpConstructionName(pump.m_SelectionConstruction, true));
    set->AddText(0, GetPumpConstructionName(pump.m_Construction, false));
    set = section.AddDataSet("Suction size, Discharge size");
    set->AddQuantity(0, 800, pump.m_SuctionSize, !automatic);
    set->AddQuantity(0, 800, pump.m_DischargeSize, !automatic);
    set = section.AddDataSet("Pipe size (Suction side, Discharge side)");
    set->AddQuantity(0, 800, pump.m_SuctionPipeSize);
    set->AddQuantity(0, 800, pump.m_DischargePipeSize);
    const auto diffuserLine = [&](const char* title, WORD on, WORD grooved, const CString& model) {
        CReportDataSet* line = section.AddDataSet(title);
        line->AddYesNo(0, (pump.m_PumpOptions & on) != 0);
        line->AddYesNo(0, (pump.m_PumpOptions & grooved) != 0);
        line->AddText(0, model);
    };
    if (PumpTypeAllowsSuctionDiffuser(pump.m_PumpType))
        diffuserLine("Suction diffuser (suction side), Grooved, Model", PumpOption::SuctionDiffuser,
                     PumpOption::SuctionGrooved, pump.m_SuctionDiffuserModel);
    if (PumpTypeAllowsDischargeSideDiffuser(pump.m_PumpType))
        diffuserLine("Suction diffuser (discharge side), Grooved, Model", PumpOption::DischargeDiffuser,
                     PumpOption::DischargeGrooved, pump.m_DischargeDiffuserModel);
    section.AddNotes(pump.m_NoteArray);
}

} // namespace

void CPump::AddToReport(CObject* output)
{
    const DWORD flags = m_Coordination;
    if (auto* schedule = DYNAMIC_DOWNCAST(CEquipmentSchedule, output)) {
        if (flags & CoordinationKind::EquipmentSchedule) {
            schedule->AddToPage(IsHydronic() ? RUNTIME_CLASS(CEquipmentSchedulePagePumpHydronic)
                                             : RUNTIME_CLASS(CEquipmentSchedulePagePumpDomestic),
                                this);
            if (m_Flanges != 0)
                schedule->AddToPage(RUNTIME_CLASS(CEquipmentSchedulePageFlange), this);
        }
    } else if (auto* report = DYNAMIC_DOWNCAST(CDetailedReport, output)) {
        if (flags & CoordinationKind::DetailedReport)
            report->AddToSection(RUNTIME_CLASS(CDetailedReportSectionPump), this);
    } else if (auto* bom = DYNAMIC_DOWNCAST(CBillOfMaterials, output)) {
        if (flags & CoordinationKind::BillOfMaterials) {
            std::vector<CCostData> lines;
            GetBillOfMaterialsLines(lines);
            for (std::size_t i = 0; i < lines.size(); ++i)
                bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(i == 0 ? this : nullptr, lines[i]));
        }
    } else if (auto* electrical = DYNAMIC_DOWNCAST(CElectricalSchedule, output)) {
        if (flags & CoordinationKind::ElectricalSchedule) {
            CElectricalData entry;
            GetElectricalScheduleEntry(entry);
            electrical->GetPage()->AddEntry(new CElectricalSchedulePage::CEntry(this, entry));
        }
    }
    if (m_DriveBy == 2) {
        if (CComponent* drive = GetDrive(0))
            drive->AddToReport(output);
    }
    AddEquipmentBaseItems(output, *this);
}

void CPump::FillReportSection(CObject* /*output*/, CObject* section)
{
    if (AddNotesToEntryPage(section, *this))
        return;
    const bool pumpPage = section && (section->IsKindOf(RUNTIME_CLASS(CEquipmentSchedulePagePumpHydronic)) ||
                                      section->IsKindOf(RUNTIME_CLASS(CEquipmentSchedulePagePumpDomestic)));
    if (pumpPage) {
        auto& page = *static_cast<CSchedulePage*>(section);
        const bool domestic = !IsHydronic();
        LayOutPumpPage(page, domestic ? "Pump Domestic" : "Pump", domestic ? "DOMESTIC PUMP SCHEDULE" : "PUMP SCHEDULE",
                       GetPumpScheduleColumns(domestic), PumpScheduleColumnCount, GetPumpScheduleGroups(domestic));
        const int rows = page.GetRowsPerObject();
        const int r = page.GetNextDataRow();
        page.AddRows(rows);
        std::vector<CString> cells;
        std::vector<CString> notes;
        GetScheduleRow(cells, notes);
        std::vector<CString> secondary;
        if (rows > 1 && m_pProject) {
            std::vector<CString> unused;
            m_pProject->UseSecondaryUnits();
            GetScheduleRow(secondary, unused);
            m_pProject->UsePrimaryUnits();
        }
        std::vector<int> rowNotes;
        page.AddObjectNotes(rowNotes, m_NoteArray);
        page.AddStatusNote(rowNotes, m_Status);
        for (const CString& note : notes)
            page.AddNoteToList(rowNotes, note, 1);
        for (int c = 0; c + 1 < PumpScheduleColumnCount; ++c) {
            page.SetCellString(r, rows, c, Upper(cells[static_cast<std::size_t>(c)]));
            if (page.IsDualColumn(c) && !secondary.empty() && !secondary[static_cast<std::size_t>(c)].IsEmpty())
                page.Cell(r + 1, c).m_Text = Upper(secondary[static_cast<std::size_t>(c)]);
        }
        page.SetCellString(r, rows, PumpScheduleColumnCount - 1, FormatNoteNumbers(rowNotes));
        return;
    }
    if (auto* flangePage = DYNAMIC_DOWNCAST(CEquipmentSchedulePageFlange, section)) {
        std::vector<CString> cells;
        if (!GetFlangeScheduleRow(cells))
            return;
        LayOutPumpPage(*flangePage, "Flange", "FLANGE SCHEDULE", GetFlangeScheduleColumns(), FlangeScheduleColumnCount,
                       nullptr);
        const int rows = flangePage->GetRowsPerObject();
        const int r = flangePage->GetNextDataRow();
        flangePage->AddRows(rows);
        for (int c = 0; c < FlangeScheduleColumnCount; ++c)
            flangePage->SetCellString(r, rows, c, Upper(cells[static_cast<std::size_t>(c)]));
        return;
    }
    if (auto* pumpSection = DYNAMIC_DOWNCAST(CDetailedReportSectionPump, section))
        FillPumpReportSection(*this, *pumpSection);
}
