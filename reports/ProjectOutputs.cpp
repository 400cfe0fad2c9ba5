#include "reports/ProjectOutputs.h"

#include "common/Utilities.h"
#include "model/CFloorPlanRoom.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CControlsSchedule.h"
#include "reports/CDetailedReport.h"
#include "reports/CDetailedReportSectionProject.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CElectricalSchedulePage.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CEquipmentSchedulePageProject.h"
#include "reports/CLoadDetailSource.h"
#include "reports/CLoadSummary.h"
#include "reports/CLoadSummaryDetailed.h"
#include "reports/CLoadSummaryDetailedSectionProject.h"
#include "reports/CLoadSummarySectionProject.h"
#include "reports/CTransferAirSchedule.h"
#include "reports/CTransferAirSchedulePage.h"

#include <algorithm>

namespace {

constexpr BYTE LoadMethodCLTD = 1;

void AddProjectPage(CProject& project, CEquipmentSchedulePageProject& page)
{
    if (page.NeedsLayout()) {
        page.SetEquipmentNames("Project", "Project", "Project");
        // Title, the group heading's row, then up to three heading lines and a units line.
        page.InitLayout(6, 5, "PROJECT SCHEDULE");
        page.SetGroupHeading(1, 2, 2, "OUTSIDE AIR", nullptr);
        CStringArray lines;
        lines.Add("NAME");
        page.SetColumnHeading(0, lines, 3.0);
        lines.Add("LOCATION");
        page.SetColumnHeading(1, lines, 3.0);
        lines.Add("HEATING SEASON");
        lines.Add("DB/RH");
        page.AddUnitsLine(2, lines, 400, 200);
        page.SetColumnHeading(2, lines, 1.25);
        lines.Add("COOLING SEASON");
        lines.Add("DB/WB");
        page.AddUnitsLine(3, lines, 400);
        page.SetColumnHeading(3, lines, 1.25);
        lines.Add("ALTITUDE");
        page.AddUnitsLine(4, lines, 805);
        page.SetColumnHeading(4, lines, 0.75);
        lines.Add("NOTES");
        page.SetColumnHeading(5, lines, 0.75);
    }
    const int rows = page.GetRowsPerObject();
    const int r = page.GetNextDataRow();
    page.AddRows(rows);
    std::vector<int> notes;
    page.AddObjectNotes(notes, project.m_NoteArray);
    page.SetCellString(r, rows, 0, project.m_ProjectName);
    page.SetCellString(r, rows, 1, project.m_ProjectLocation);
    const CPsychrometricData* air = project.m_OutsideAir;
    page.FormatQuantity(2, '\0', 400, air[0].GetDryBulb(), false);
    page.FormatQuantity(2, '/', 200, air[0].GetRelativeHumidity(), false);
    page.PutFormattedValue(r, rows, 2);
    page.FormatQuantity(3, '\0', 400, air[1].GetDryBulb(), false);
    page.FormatQuantity(3, '/', 400, air[1].GetWetBulb(), false);
    page.PutFormattedValue(r, rows, 3);
    page.FormatQuantity(4, '\0', 805, project.m_Altitude, false);
    page.PutFormattedValue(r, rows, 4);
    page.SetCellString(r, rows, 5, FormatNoteNumbers(notes));
}

void AddYesNoPair(CReportSection& section, const char* title, bool a, bool b)
{
    CReportDataSet* set = section.AddDataSet(title);
    set->AddYesNo(0, a);
    set->AddYesNo(0, b);
}

void AddOutsideAirLine(CReportSection& section, CProject& project)
{
    CReportDataSet* set = section.AddDataSet("Outside air (Dry bulb, Wet bulb, Relative humidity, Enthalpy)");
    for (int s = 0; s < 2; ++s) {
        const CPsychrometricData& air = project.m_OutsideAir[s];
        set->AddDryBulb(s, air, true);
        set->AddWetBulb(s, air, s == 1);
        set->AddRelativeHumidity(s, air, s == 0);
        set->AddEnthalpy(s, air, false);
    }
}

void AddProjectData(CReportSection& section, CProject& project)
{
    section.AddDataSet("Name")->AddText(0, project.m_ProjectName);
    section.AddDataSet("Location")->AddText(0, project.m_ProjectLocation);
    section.AddDataSet("Altitude")->AddQuantity(0, 805, project.m_Altitude);
}

void AddProjectSection(CProject& project, CReportSection& section)
{
    const DWORD flags = project.m_OptionFlags;
    if (section.IsEmpty())
        section.AddSeasonHeadings("Project");
    section.AddBlankLine();
    AddProjectData(section, project);
    section.AddBlankLine();
    section.AddDataSet("Air");
    AddOutsideAirLine(section, project);
    AddYesNoPair(section, "Use actual instead of design static pressure (Component, Duct)",
                 flags & ProjectOption::AirActualStaticComponent, flags & ProjectOption::AirActualStaticDuct);
    section.AddDataSet("Hydronic");
    AddYesNoPair(section, "Use actual instead of design head loss (Component, Pipe)",
                 flags & ProjectOption::ActualHeadLossComponent, flags & ProjectOption::ActualHeadLossPipe);
    section.AddDataSet("Steam");
    AddYesNoPair(section, "Use actual instead of design pressure drop (Component, Pipe)",
                 flags & ProjectOption::SteamActualDropComponent, flags & ProjectOption::SteamActualDropPipe);
    section.AddBlankLine();
    section.AddDataSet("Large motor minimum size")->AddQuantity(0, 1305, project.m_MotorLargeMinimumSize);
    CReportDataSet* motors = section.AddDataSet("Motor default voltage/phase (Large, Small)");
    motors->AddVoltPhase(project.m_VoltPhaseMotorLarge);
    motors->AddVoltPhase(project.m_VoltPhaseMotorSmall);
    const struct {
        const char* m_Title;
        const CVoltPhase& m_Supply;
    } supplies[] = {
        {"Motor default voltage/phase (Energy recovery, air-to-air)", project.m_VoltPhaseEnergyRecoveryAA},
        {"Motor default voltage/phase (Fan coil)", project.m_VoltPhaseFanCoil},
        {"Motor default voltage/phase (Heat pump, fluid-to-air)", project.m_VoltPhaseHeatPumpFA},
        {"Motor default voltage/phase (Terminal unit, single duct, electric coil)",
         project.m_VoltPhaseTerminalSingleDuctElectricCoil},
        {"Motor default voltage/phase (Terminal unit, fan powered, no electric coil)",
         project.m_VoltPhaseTerminalFanPowered},
        {"Motor default voltage/phase (Terminal unit, fan powered, electric coil)",
         project.m_VoltPhaseTerminalFanPoweredElectricCoil},
        {"Motor default voltage/phase (Unit heater)", project.m_VoltPhaseUnitHeater},
    };
    for (const auto& supply : supplies)
        section.AddDataSet(supply.m_Title)->AddVoltPhase(supply.m_Supply);
    section.AddDataSet("Motor default cycles")
        ->AddText(0, CString((flags & ProjectOption::FiftyHertz) ? "50 Hz" : "60 Hz"));
    section.AddNotes(project.m_NoteArray);
}

bool LoadSummariesApply(const CProject& project)
{
    return project.m_LoadCalculationMethod == LoadMethodCLTD;
}

CReportDataSet* AddStyled(CReportSection& section, const CString& title, int style)
{
    CReportDataSet* set = section.AddDataSet(title);
    set->SetStyle(style);
    return set;
}

// One load table of a block: the summary form or the detailed form.
void AddHeatingTable(CReportSection& section, const LoadDetail& loads, bool detailed)
{
    if (detailed)
        section.AddHeatingLoadDetail(loads.m_Heating, true);
    else
        section.AddHeatingLoadSummary(loads.m_Heating);
}

void AddCoolingTable(CReportSection& section, const LoadDetail& loads, bool detailed)
{
    if (detailed)
        section.AddCoolingLoadDetail(loads.m_Cooling, true);
    else
        section.AddCoolingLoadSummary(loads.m_Cooling);
}

// A "Room"/"Rooms" (or "Zone"/"Zones", "Floor"/"Floors") line of the texts joined by ", ".
void AddListLine(CReportSection& section, const char* one, const char* many, const std::vector<CString>& texts)
{
    CString joined;
    for (const CString& text : texts)
        AppendDelimited(joined, text, ", ");
    section.AddDataSet(texts.size() > 1 ? many : one)->AddText(0, joined);
}

void AddUnique(std::vector<CString>& list, const CString& text)
{
    if (!text.IsEmpty() && std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(text);
}

} // namespace

// ---- Load summaries

const CLoadDetailSource* GetProjectLoadSource(CProject&)
{
    // The CLTD engine is not built yet: there are no loads to summarise.
    return nullptr;
}

void WriteLoadSummary(CReportSection& section, CProject& project, const CLoadDetailSource& source)
{
    if (!LoadSummariesApply(project))
        return;
    if (section.IsEmpty())
        section.AddColumnHeadings("Load Summary", CString(), CString());
    LoadDetail loads;
    source.GetProjectLoads(loads);
    if (project.m_bLoadHeating)
        section.AddHeatingLoadSummary(loads.m_Heating);
    if (project.m_bLoadCooling)
        section.AddCoolingLoadSummary(loads.m_Cooling);
}

void WriteDetailedLoadSummary(CReportSection& section, CProject& project, const CLoadDetailSource& source)
{
    if (!LoadSummariesApply(project))
        return;
    const bool heating = project.m_bLoadHeating != 0;
    const bool cooling = project.m_bLoadCooling != 0;
    if (section.IsEmpty())
        section.AddColumnHeadings("Load Summary, Detailed", CString(), CString());
    section.AddBlankLine();
    AddStyled(section, "General Design", DataSetStyle::Tag);
    section.AddDataSet("The International Residential Code requires that heating and cooling equipment be sized based "
                       "on approved heating and cooling calculations methodologies. The heating and cooling "
                       "calculations in this software are based on the methodology outlined in the ASHRAE "
                       "Fundamentals Handbook.");
    section.AddBlankLine();
    AddStyled(section, "Project Data", DataSetStyle::Tag);
    AddProjectData(section, project);
    AddOutsideAirLine(section, project);

    // Rooms in natural tag order; zones the distinct non-empty names, in natural order.
    struct Room {
        const CFloorPlanRoom* m_pRoom;
        CString m_Tag;
    };
    std::vector<Room> rooms;
    for (INT_PTR i = 0; i < project.m_FloorPlanRoomArray.GetSize(); ++i) {
        const CFloorPlanRoom* room = project.m_FloorPlanRoomArray[i];
        if (!room)
            continue;
        CString tag;
        room->GetTag(tag);
        rooms.push_back({room, tag});
    }
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const Room& a, const Room& b) { return CompareNatural(a.m_Tag, b.m_Tag) < 0; });
    std::vector<CString> zones;
    for (const Room& room : rooms) {
        const CString& zone = room.m_pRoom->m_Name;
        if (zone.IsEmpty())
            continue;
        const auto at = std::lower_bound(zones.begin(), zones.end(), zone,
                                         [](const CString& a, const CString& b) { return CompareNatural(a, b) < 0; });
        if (at == zones.end() || CompareNatural(*at, zone) != 0)
            zones.insert(at, zone);
    }
    const int above = std::max(project.m_FloorsAbove, 0);
    const int levelCount = above + std::max(project.m_FloorsBelow, 0) + 1;
    std::vector<LoadDetail> levelLoads(static_cast<std::size_t>(levelCount));
    std::vector<LoadDetail> zoneLoads(zones.size());
    std::vector<LoadDetail> roomLoads(rooms.size());
    const auto levelIndex = [&](int floor) { return above - floor; }; // entry 0 is the top level
    const auto zoneIndex = [&](const CString& zone) {
        for (std::size_t z = 0; z < zones.size(); ++z) {
            if (CompareNatural(zones[z], zone) == 0)
                return static_cast<int>(z);
        }
        return -1;
    };
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        LoadDetail loads;
        if (!source.GetRoomLoads(*rooms[i].m_pRoom, loads))
            continue;
        const int level = levelIndex(rooms[i].m_pRoom->m_Level);
        if (level >= 0 && level < levelCount)
            levelLoads[static_cast<std::size_t>(level)].Add(loads);
        const int zone = zoneIndex(rooms[i].m_pRoom->m_Name);
        if (zone >= 0)
            zoneLoads[static_cast<std::size_t>(zone)].Add(loads);
        roomLoads[i].Add(loads);
    }
    LoadDetail projectLoads;
    source.GetProjectLoads(projectLoads);

    // The heating and cooling tables of a block, each after a blank line.
    const auto blockTables = [&](const LoadDetail& loads, bool detailed) {
        if (heating) {
            section.AddBlankLine();
            AddHeatingTable(section, loads, detailed);
        }
        if (cooling) {
            section.AddBlankLine();
            AddCoolingTable(section, loads, detailed);
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        const bool detailed = pass == 1;
        const char* word = detailed ? "Detail" : "Summary";
        CString title;

        section.AddBlankLine();
        title.Format("Project Load %s", word);
        AddStyled(section, title, DataSetStyle::Tag);
        if (heating)
            AddHeatingTable(section, projectLoads, detailed);
        if (cooling) {
            if (heating)
                section.AddBlankLine();
            AddCoolingTable(section, projectLoads, detailed);
        }
        section.AddBlankLine();

        title.Format("Level Load %s", word);
        AddStyled(section, title, DataSetStyle::Tag);
        for (int l = 0; l < levelCount; ++l) {
            const int floor = above - l;
            if (l > 0)
                section.AddBlankLine();
            ++section.m_Indent;
            AddStyled(section, project.GetFloorName(floor), DataSetStyle::SubHeading);
            ++section.m_Indent;
            std::vector<CString> tags;
            std::vector<CString> floorZones;
            for (const Room& room : rooms) {
                if (room.m_pRoom->m_Level != floor)
                    continue;
                AddUnique(tags, room.m_Tag);
                AddUnique(floorZones, room.m_pRoom->m_Name);
            }
            AddListLine(section, "Room", "Rooms", tags);
            if (!floorZones.empty())
                AddListLine(section, "Zone", "Zones", floorZones);
            blockTables(levelLoads[static_cast<std::size_t>(l)], detailed);
            section.m_Indent -= 2;
        }

        if (!zones.empty()) {
            section.AddBlankLine();
            title.Format("Zone Load %s", word);
            AddStyled(section, title, DataSetStyle::Tag);
            for (std::size_t z = 0; z < zones.size(); ++z) {
                if (z > 0)
                    section.AddBlankLine();
                ++section.m_Indent;
                AddStyled(section, "Zone: " + zones[z], DataSetStyle::SubHeading);
                ++section.m_Indent;
                std::vector<CString> tags;
                std::vector<CString> floors;
                for (const Room& room : rooms) {
                    if (CompareNatural(room.m_pRoom->m_Name, zones[z]) != 0)
                        continue;
                    AddUnique(tags, room.m_Tag);
                    AddUnique(floors, project.GetFloorName(room.m_pRoom->m_Level));
                }
                AddListLine(section, "Room", "Rooms", tags);
                AddListLine(section, "Floor", "Floors", floors);
                blockTables(zoneLoads[z], detailed);
                section.m_Indent -= 2;
            }
        }

        section.AddBlankLine();
        title.Format("Room Load %s", word);
        AddStyled(section, title, DataSetStyle::Tag);
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            const CFloorPlanRoom& room = *rooms[i].m_pRoom;
            if (i > 0)
                section.AddBlankLine();
            ++section.m_Indent;
            CString heading = rooms[i].m_Tag + " (";
            if (!room.m_Name.IsEmpty())
                heading += "Zone: " + room.m_Name + ", ";
            heading += project.GetFloorName(room.m_Level) + ")";
            AddStyled(section, heading, DataSetStyle::SubHeading);
            ++section.m_Indent;
            if (heating)
                AddHeatingTable(section, roomLoads[i], detailed);
            if (cooling) {
                if (heating)
                    section.AddBlankLine();
                AddCoolingTable(section, roomLoads[i], detailed);
            }
            section.m_Indent -= 2;
        }
    }
}

// ---- The project's part of each output

void AddProjectItemsToOutput(CProject* project, CCoordinationType* output)
{
    if (!project || !output)
        return;
    const DWORD flags = project->m_CoordinationFlags;
    if (auto* schedule = DYNAMIC_DOWNCAST(CEquipmentSchedule, output)) {
        if (flags & CoordinationKind::EquipmentSchedule)
            schedule->AddToPage(RUNTIME_CLASS(CEquipmentSchedulePageProject), nullptr);
    } else if (auto* report = DYNAMIC_DOWNCAST(CDetailedReport, output)) {
        if (flags & CoordinationKind::DetailedReport)
            report->AddToSection(RUNTIME_CLASS(CDetailedReportSectionProject), nullptr);
    } else if (auto* bom = DYNAMIC_DOWNCAST(CBillOfMaterials, output)) {
        if (flags & CoordinationKind::BillOfMaterials) {
            for (INT_PTR i = 0; i < project->m_CostDataArray.GetSize(); ++i) {
                if (const CCostData* line = project->m_CostDataArray[i])
                    bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(nullptr, *line));
            }
        }
    } else if (auto* electrical = DYNAMIC_DOWNCAST(CElectricalSchedule, output)) {
        if (flags & CoordinationKind::ElectricalSchedule) {
            for (INT_PTR i = 0; i < project->m_ElectricalDataArray.GetSize(); ++i) {
                if (const CElectricalData* data = project->m_ElectricalDataArray[i])
                    electrical->GetPage()->AddEntry(new CElectricalSchedulePage::CEntry(nullptr, *data));
            }
        }
    } else if (auto* summary = DYNAMIC_DOWNCAST(CLoadSummary, output)) {
        summary->AddToSection(RUNTIME_CLASS(CLoadSummarySectionProject), nullptr);
    } else if (auto* detailed = DYNAMIC_DOWNCAST(CLoadSummaryDetailed, output)) {
        detailed->AddToSection(RUNTIME_CLASS(CLoadSummaryDetailedSectionProject), nullptr);
    } else if (auto* controls = DYNAMIC_DOWNCAST(CControlsSchedule, output)) {
        if (flags & CoordinationKind::ControlsSchedule) {
            for (INT_PTR i = 0; i < project->m_ControlPointArray.GetSize(); ++i) {
                const CControlPoint* point = project->m_ControlPointArray[i];
                if (point && point->m_IncludeOnSchedule)
                    controls->AddControlPoint(new CControlsScheduleControlPointPage::CEntry(nullptr, *point));
            }
        }
    } else if (auto* transfer = DYNAMIC_DOWNCAST(CTransferAirSchedule, output)) {
        if (flags & CoordinationKind::TransferAirSchedule) {
            for (CComponent* component : project->m_ComponentArray) {
                if (auto* space = DYNAMIC_DOWNCAST(CSpace, component))
                    transfer->AddSpace(space);
            }
        }
    }
}

void FillProjectReportSection(CProject* project, CObject* /*output*/, CObject* section)
{
    if (!project || !section)
        return;
    if (auto* page = DYNAMIC_DOWNCAST(CEquipmentSchedulePageProject, section)) {
        AddProjectPage(*project, *page);
    } else if (auto* report = DYNAMIC_DOWNCAST(CDetailedReportSectionProject, section)) {
        AddProjectSection(*project, *report);
    } else if (section->IsKindOf(RUNTIME_CLASS(CBillOfMaterialsPage)) ||
               section->IsKindOf(RUNTIME_CLASS(CElectricalSchedulePage)) ||
               section->IsKindOf(RUNTIME_CLASS(CTransferAirSchedulePage))) {
        auto* entries = static_cast<CSchedulePage*>(section);
        entries->AddObjectNotes(entries->GetRowNotes(), project->m_NoteArray);
    } else if (auto* summary = DYNAMIC_DOWNCAST(CLoadSummarySectionProject, section)) {
        if (const CLoadDetailSource* source = GetProjectLoadSource(*project))
            WriteLoadSummary(*summary, *project, *source);
    } else if (auto* detailed = DYNAMIC_DOWNCAST(CLoadSummaryDetailedSectionProject, section)) {
        if (const CLoadDetailSource* source = GetProjectLoadSource(*project))
            WriteDetailedLoadSummary(*detailed, *project, *source);
    }
}
