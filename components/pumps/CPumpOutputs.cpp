// What a pump gives the outputs: its schedule rows, the flange schedule row, its bill-of-materials
// lines, its electrical schedule entry, its detailed report lines and its Revit items. They are
// data here; the pages, sections and writers lay them out.
#include "components/pumps/CPump.h"

#include "model/CAnnotation.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CEquipment.h"
#include "model/ConnectionTypes.h"
#include "model/ManufacturerNames.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"

namespace {

constexpr const char* NotApplicableText = "n/a";
constexpr const char* NotSpecifiedText = "NOT SPECIFIED";

// Hydronic and domestic pump schedules differ in the fluid group's title and in column 5.
constexpr PumpScheduleColumn HydronicPumpColumns[PumpScheduleColumnCount] = {
    {{"ID", nullptr, nullptr}, 0, 1.0},
    {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75},
    {{"LOCATION", nullptr, nullptr}, 0, 1.25},
    {{"TYPE", nullptr, nullptr}, 0, 2.25},
    {{"FLOW", "RATE", nullptr}, 1101, 0.75},
    {{"WORKING", "FLUID", nullptr}, 0, 0.75},
    {{"HEAD", "LOSS", nullptr}, 1702, 0.75},
    {{"EFFICIENCY", nullptr, nullptr}, 200, 0.75},
    {{"CONSTRUCTION", nullptr, nullptr}, 0, 1.25},
    {{"MOTOR", "SIZE", nullptr}, 1305, 0.75},
    {{"MOTOR", "BHP", nullptr}, 1302, 0.75},
    {{"MOTOR", "SPEED", nullptr}, 2100, 0.75},
    {{"VOLT/PH/HZ", nullptr, nullptr}, 0, 0.75},
    {{"NOTES", nullptr, nullptr}, 0, 1.5},
};
constexpr PumpScheduleColumn DomesticPumpColumns[PumpScheduleColumnCount] = {
    {{"ID", nullptr, nullptr}, 0, 1.0},
    {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75},
    {{"LOCATION", nullptr, nullptr}, 0, 1.25},
    {{"TYPE", nullptr, nullptr}, 0, 2.25},
    {{"FLOW", "RATE", nullptr}, 1101, 0.75},
    {{"PRESS", "DROP", nullptr}, 1700, 0.75},
    {{"HEAD", "LOSS", nullptr}, 1702, 0.75},
    {{"EFFICIENCY", nullptr, nullptr}, 200, 0.75},
    {{"CONSTRUCTION", nullptr, nullptr}, 0, 1.25},
    {{"MOTOR", "SIZE", nullptr}, 1305, 0.75},
    {{"MOTOR", "BHP", nullptr}, 1302, 0.75},
    {{"MOTOR", "SPEED", nullptr}, 2100, 0.75},
    {{"VOLT/PH/HZ", nullptr, nullptr}, 0, 0.75},
    {{"NOTES", nullptr, nullptr}, 0, 1.5},
};
constexpr PumpScheduleGroup HydronicPumpGroups[] = {{"FLUID", 4, 6}, {"PUMP", 7, 8}, {"ELECTRICAL", 9, 12}, {}};
constexpr PumpScheduleGroup DomesticPumpGroups[] = {{"DOMESTIC", 4, 6}, {"PUMP", 7, 8}, {"ELECTRICAL", 9, 12}, {}};
constexpr PumpScheduleColumn FlangeColumns[FlangeScheduleColumnCount] = {
    {{"ID", nullptr, nullptr}, 0, 1.5},
    {{"PUMP", nullptr, nullptr}, 0, 1.5},
    {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 2.0},
    {{"TYPE", nullptr, nullptr}, 0, 2.0},
    {{"NOTES", nullptr, nullptr}, 0, 3.0},
};

CString OrNotSpecified(const CString& model)
{
    return model.IsEmpty() ? CString(NotSpecifiedText) : model;
}

CString YesNo(bool yes)
{
    return CString(yes ? "Yes" : "No");
}

} // namespace

CString GetPumpFlangeReportName(BYTE code)
{
    switch (code) {
    case 0:
        return CString("None");
    case 1:
        return CString("Shutoff selvane flanges");
    case 2:
        return CString("Standard selvane flanges");
    default:
        return CString();
    }
}

CString GetPumpSpeedControlName(BYTE code)
{
    static const char* const Names[] = {"None", "Variable voltage", "Set point", "Outdoor reset", "Delta T"};
    return code < 5 ? CString(Names[code]) : CString();
}

const PumpScheduleColumn* GetPumpScheduleColumns(bool domestic)
{
    return domestic ? DomesticPumpColumns : HydronicPumpColumns;
}

const PumpScheduleGroup* GetPumpScheduleGroups(bool domestic)
{
    return domestic ? DomesticPumpGroups : HydronicPumpGroups;
}

const PumpScheduleColumn* GetFlangeScheduleColumns()
{
    return FlangeColumns;
}

// ---- Annotation items

namespace {
constexpr WORD PumpFlowItem = 10;
constexpr WORD PumpHeadItem = 11;
constexpr WORD PumpPortionItem = 19;
constexpr WORD PumpVsdItem = 663;
} // namespace

const WORD* CPump::GetAnnotationItemIds() const
{
    static constexpr WORD Items[] = {2, PumpFlowItem, PumpHeadItem, PumpPortionItem, PumpVsdItem, AnnotationItemEnd};
    return Items;
}

void CPump::FormatAnnotationItem(WORD item, CAnnotation* text)
{
    if (!text)
        return;
    switch (item) {
    case PumpFlowItem:
        text->AddQuantityPairLine(1101, m_Flow, false, false, "", "", AnnotationSeason::Automatic);
        return;
    case PumpHeadItem:
        text->AddQuantityPairLine(1702, m_TotalHeadLoss, false, false, "", "", AnnotationSeason::Automatic);
        return;
    case PumpPortionItem: {
        if (m_FlowPortion[0] == 1.0 && m_FlowPortion[1] == 1.0)
            return;
        // Laid out as the flow's line is: the same season or seasons.
        const int flowCase = text->AddQuantityPairLine(1101, m_Flow, false, false, "", "", AnnotationSeason::Query);
        text->AddQuantityPairLine(200, m_FlowPortion, false, false, "(", ")", flowCase);
        return;
    }
    case PumpVsdItem:
        if (HasVSD(m_DriveBy))
            CComponent::FormatAnnotationItem(item, text);
        return;
    default:
        CComponent::FormatAnnotationItem(item, text);
        return;
    }
}

void CPump::ExpandAnnotationCode(CMyArray<WORD, WORD>& items, BYTE code)
{
    if (code != ' ') {
        CComponent::ExpandAnnotationCode(items, code);
        return;
    }
    items.Add(PumpFlowItem);
    items.Add(PumpHeadItem);
    items.Add(PumpPortionItem);
}

// ---- Schedules

void CPump::GetScheduleRow(std::vector<CString>& cells, std::vector<CString>& notes) const
{
    cells.assign(PumpScheduleColumnCount, CString());
    notes.clear();
    const int g = GetGoverningSeason();
    const auto value = [this](int quantity, double stored) {
        CString text;
        if (m_pProject)
            m_pProject->FormatValueString(text, quantity, stored, false);
        return text;
    };
    const bool unknownEfficiency = m_Efficiency == 1.0;
    GetTag(cells[0]);
    cells[1] = m_Manufacturer + " " + m_Model;
    GetLocation(cells[2]);
    cells[3] = GetPumpTypeName(m_PumpType, false);
    cells[4] = value(1101, m_Flow[g]);
    cells[5] = IsHydronic() ? m_Fluid.GetDescription(true) : value(1700, m_TotalPressureDrop[g]);
    cells[6] = value(1702, m_TotalHeadLoss[g]);
    cells[7] = unknownEfficiency ? CString(NotApplicableText) : value(200, m_Efficiency);
    cells[8] = GetPumpConstructionName(m_Construction, false);
    cells[9] = value(1305, m_MotorSize);
    if (m_MotorSize != 0.0) {
        cells[10] = unknownEfficiency ? CString(NotApplicableText) : value(1302, m_BrakeHorsepower);
        cells[11] = value(2100, m_MotorSpeed);
        const bool fiftyHertz = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::FiftyHertz);
        cells[12] = m_MotorSupply.GetText(true, true, fiftyHertz);
    }

    CString note;
    if (m_PumpOptions & PumpOption::SuctionDiffuser) {
        note.Format("SUCTION DIFFUSER MODEL (SUCTION SIDE): %s, %s", OrNotSpecified(m_SuctionDiffuserModel).GetString(),
                    (m_PumpOptions & PumpOption::SuctionGrooved) ? "GROOVED" : "NON-GROOVED");
        notes.push_back(note);
    }
    if (m_PumpOptions & PumpOption::DischargeDiffuser) {
        note.Format("SUCTION DIFFUSER MODEL (DISCHARGE SIDE): %s, %s",
                    OrNotSpecified(m_DischargeDiffuserModel).GetString(),
                    (m_PumpOptions & PumpOption::DischargeGrooved) ? "GROOVED" : "NON-GROOVED");
        notes.push_back(note);
    }
    if (m_Flanges != 0) {
        note.Format("FLANGE FOR EACH SIDE: %s", OrNotSpecified(m_FlangeModel).GetString());
        notes.push_back(note);
    }
    if (IsHydronic() && (m_PumpOptions & PumpOption::ColdStart) && m_ColdStartFactor[g] > 1.0 && m_pProject) {
        CString temperature;
        m_pProject->FormatQuantityDual(temperature, 400, m_ColdStartTemperature[g], false, false);
        note.Format("HEAD LOSS ADJUSTED FOR COLD START AT %s", temperature.GetString());
        notes.push_back(note);
    }
}

bool CPump::GetFlangeScheduleRow(std::vector<CString>& cells) const
{
    cells.clear();
    if (m_Flanges == 0)
        return false;
    CString tag;
    GetTag(tag);
    cells.assign(FlangeScheduleColumnCount, CString());
    cells[0] = "F-" + tag;
    cells[1] = tag;
    cells[2] = GetManufacturerName(ManufacturerCode::Pellimar) + " " + m_FlangeModel;
    cells[3] = m_Flanges == 1 ? "SHUT-OFF SELVANE" : m_Flanges == 2 ? "STANDARD SELVANE" : "OTHER";
    cells[4] = "FLANGE FOR EACH SIDE OF PUMP";
    return true;
}

// ---- Bill of materials and electrical schedule

void CPump::GetBillOfMaterialsLines(std::vector<CCostData>& lines) const
{
    lines.clear();
    lines.push_back(m_CostData);
    if (m_Flanges != 0) {
        const CString description =
            "Flange (" + GetManufacturerName(ManufacturerCode::Pellimar) + " " + m_FlangeModel + ")";
        lines.emplace_back(0, description, 2.0 * GetQuantity());
    }
}

void CPump::GetElectricalScheduleEntry(CElectricalData& entry) const
{
    entry.Clear();
    entry.m_EmergencyPower = m_EmergencyPower ? 1 : 0;
    entry.m_PowerBy = m_PowerBy;
    entry.m_StarterBy = m_StarterBy;
    entry.m_DisconnectBy = m_DisconnectBy;
    entry.m_VsdBy = m_DriveBy;
    GetTag(entry.m_Tag);
    GetTypeName(entry.m_Description);
    GetLocation(entry.m_Location);
    entry.m_Supply = m_MotorSupply;
    entry.m_RatingKind = ElectricalRating::MotorSize;
    entry.m_Rating = m_MotorSize;
    entry.m_Count = 1;
}

// ---- Detailed report

void CPump::GetReportLines(std::vector<PumpReportLine>& lines)
{
    lines.clear();
    const auto value = [this](int quantity, double stored) {
        CString text;
        if (m_pProject)
            m_pProject->FormatValueString(text, quantity, stored, false);
        return text;
    };
    // A line of texts; entered marks value i with bit i.
    const auto add = [&lines](const char* label, std::vector<CString> values, unsigned entered = 0, int indent = 0) {
        PumpReportLine line;
        line.m_Label = label;
        line.m_Values = std::move(values);
        line.m_Entered = entered;
        line.m_Indent = indent;
        lines.push_back(std::move(line));
    };
    // Both seasons of a per-season value, heating first.
    const auto seasons = [&value](int quantity, const double(&v)[2]) {
        return std::vector<CString>{value(quantity, v[0]), value(quantity, v[1])};
    };
    const bool automatic = (m_EquipmentFlags & EquipmentFlag::AutomaticSelection) == 0;
    const bool unknownEfficiency = m_Efficiency == 1.0;
    const bool diffuserAllowed =
        PumpTypeAllowsSuctionDiffuser(m_PumpType) || PumpTypeAllowsDischargeSideDiffuser(m_PumpType);

    CString tag;
    GetTag(tag);
    add("", {tag});
    CString location;
    GetLocation(location);
    CString status;
    GetEquipmentStatusName(m_Status, status);
    add("Type, Location, Classification", {GetPumpTypeName(m_PumpType, true), location, status},
        HasOwnLocation() ? 2u : 0u);

    // The pump's own items, indented and the user's.
    const auto items = [&](int quantity, const double(&balancing)[2], const double(&control)[2],
                           const double(&venturi)[2], const double(&misc)[2], const double(&diffuser)[2],
                           const double(&other)[2], const CString& otherName) {
        add("Balancing valve", seasons(quantity, balancing), 3u, 1);
        add("Control valve", seasons(quantity, control), 3u, 1);
        add("Venturi", seasons(quantity, venturi), 3u, 1);
        add("Miscellaneous valves", seasons(quantity, misc), 3u, 1);
        if (diffuserAllowed)
            add("Suction diffuser", seasons(quantity, diffuser), 3u, 1);
        PumpReportLine line;
        line.m_Label = otherName.IsEmpty() ? CString("Other") : otherName;
        line.m_Values = seasons(quantity, other);
        line.m_Entered = 3u;
        line.m_Indent = 1;
        lines.push_back(std::move(line));
    };
    std::vector<CString> flows;
    for (int s = 0; s < 2; ++s) {
        flows.push_back(value(1101, m_SystemFlow[s]));
        flows.push_back(value(1101, m_Flow[s]));
    }
    if (IsHydronic()) {
        add("Fluid type, Volume", {m_Fluid.GetDescription(false), value(1001, m_FluidVolume)},
            (m_PumpOptions & PumpOption::StatesFluid) ? 3u : 2u);
        add("Minimum system temperature", seasons(400, m_MinSystemTemperature));
        add("Flow portion", seasons(200, m_FlowPortion), 3u);
        add("Flow (System, Component)", flows);
        add("Component total head loss", seasons(1702, m_LocalHeadLoss));
        items(1702, m_BalancingValveHeadLoss, m_ControlValveHeadLoss, m_VenturiHeadLoss, m_MiscValvesHeadLoss,
              m_SuctionDiffuserHeadLoss, m_OtherHeadLoss, m_OtherHeadLossName);
        add("Component fluid head loss factor", seasons(100, m_FluidHeadLossFactor));
        const bool coldStart = (m_PumpOptions & PumpOption::ColdStart) != 0;
        add("Adjust head loss for cold start", {YesNo(coldStart)});
        if (coldStart) {
            add("Cold start fluid temperature", seasons(400, m_ColdStartTemperature), 3u);
            add("Cold start head loss factor", seasons(100, m_ColdStartFactor));
        }
        std::vector<CString> heads;
        for (int s = 0; s < 2; ++s) {
            for (double v : {m_MajorHeadLoss[s], m_MinorHeadLoss[s], m_PipingHeadLoss[s], m_TotalHeadLoss[s]})
                heads.push_back(value(1702, v));
        }
        add("Head loss (System major components, System minor components, System piping, Total)", heads);
        CDoubleSeasonsStringInfoArray major;
        CDoubleSeasonsStringInfoArray minor;
        CDoubleSeasonsStringInfoArray piping;
        for (int s = 0; s < 2; ++s) {
            if (!(m_Flow[s] > 0.0))
                continue;
            m_HeadInfo[s].SendToPathMajorComponents(&major);
            m_HeadInfo[s].SendToPathMinorComponents(&minor);
            m_HeadInfo[s].SendToPathPiping(&piping);
        }
        AddReportSummary(lines, "System major components head loss summary", 1702, major);
        AddReportSummary(lines, "System minor components head loss summary", 1702, minor);
        AddReportSummary(lines, "System piping head loss summary", 1702, piping);
    } else {
        add("Volume", {value(1001, m_FluidVolume)}, 1u);
        add("Minimum system temperature", seasons(400, m_MinSystemTemperature));
        add("Flow portion", seasons(200, m_FlowPortion), 3u);
        add("Flow (System, Component)", flows);
        add("Component total pressure drop", seasons(1700, m_LocalPressureDrop));
        items(1700, m_BalancingValvePressureDrop, m_ControlValvePressureDrop, m_VenturiPressureDrop,
              m_MiscValvesPressureDrop, m_SuctionDiffuserPressureDrop, m_OtherPressureDrop, m_OtherPressureDropName);
        std::vector<CString> drops;
        for (int s = 0; s < 2; ++s) {
            for (double v :
                 {m_MajorPressureDrop[s], m_MinorPressureDrop[s], m_PipingPressureDrop[s], m_TotalPressureDrop[s]})
                drops.push_back(value(1700, v));
        }
        add("Pressure drop (System major components, System minor components, System piping, Total)", drops);
        // The path's components and fittings, with the pump's own items, make the minor list.
        CDoubleSeasonsStringInfoArray minor;
        CDoubleSeasonsStringInfoArray piping;
        for (int s = 0; s < 2; ++s) {
            if (!(m_Flow[s] > 0.0))
                continue;
            m_PressureDropInfo[s].SendToPathMajorComponents(&minor);
            m_PressureDropInfo[s].SendToPathMinorComponents(&minor);
            m_PressureDropInfo[s].SendToPathPiping(&piping);
            const auto own = [&minor, this, s](const char* text, double value) {
                minor.Add(new CDoubleSeasonsStringInfo(this, CString(text), s, value, 0.0));
            };
            own("Balancing valve", m_BalancingValvePressureDrop[s]);
            own("Control valve", m_ControlValvePressureDrop[s]);
            own("Venturi", m_VenturiPressureDrop[s]);
            own("Miscellaneous valves", m_MiscValvesPressureDrop[s]);
            if (diffuserAllowed)
                own("Suction diffuser", m_SuctionDiffuserPressureDrop[s]);
            if (m_OtherPressureDrop[s] != 0.0)
                minor.Add(new CDoubleSeasonsStringInfo(this, m_OtherPressureDropName, s, m_OtherPressureDrop[s], 0.0));
        }
        AddReportSummary(lines, "System minor components pressure drop summary", 1700, minor);
        AddReportSummary(lines, "System piping pressure drop summary", 1700, piping);
    }

    // Selection, for both media.
    add("Automatic selection", {YesNo(automatic)});
    add("Manufacturer, Model", {m_Manufacturer, m_Model});
    add("Length, Width, Height, Weight",
        {value(801, m_Length), value(801, m_Width), value(801, m_Height), value(600, m_Weight)}, automatic ? 0u : 15u);
    add("Motor size, Brake horsepower (Estimated, Actual)",
        {value(1305, m_MotorSize),
         unknownEfficiency ? CString(NotApplicableText) : value(1302, m_EstimatedBrakeHorsepower),
         unknownEfficiency && automatic ? CString(NotApplicableText) : value(1302, m_BrakeHorsepower)});
    CString sizing;
    GetMotorSizingName(m_MotorSizing, sizing);
    add("Motor size selection method", {sizing});
    add("Motor speed", {value(2100, m_MotorSpeed)});
    add("Voltage/phase (Motor)", {m_MotorSupply.GetText(false, false, false)},
        (m_PumpOptions & PumpOption::MotorSupplyEntered) ? 1u : 0u);
    add("Electrical starter by", {CElectricalData::GetStarterByName(m_StarterBy)});
    add("Electrical disconnect by", {CElectricalData::GetDisconnectByName(m_DisconnectBy)});
    add("Electrical VSD by", {CElectricalData::GetVsdByName(m_DriveBy)});
    add("Emergency power", {YesNo(m_EmergencyPower)});
    add("Electrical power by", {CElectricalData::GetPowerByName(m_PowerBy)});
    add("Efficiency", {unknownEfficiency ? CString(NotApplicableText) : value(200, m_Efficiency)});
    add("NPSHR", {value(1702, m_NPSHR)});
    if (IsHydronic() && m_PumpType == PumpType::Circulator) {
        add("Rendal (Integral Flow Check)", {YesNo(m_PumpOptions & PumpOption::IntegralFlowCheck)});
        add("3 speed", {YesNo(m_PumpOptions & PumpOption::ThreeSpeed)});
        add("Circulator series preference", {YesNo(m_PumpOptions & PumpOption::SeriesPreference)});
        const CString speed = GetPumpSpeedControlName(m_SpeedControl);
        if (!speed.IsEmpty())
            add("Variable speed", {speed});
        if (m_Flanges == 0)
            add("Flanges", {CString("None")});
        else
            add("Flanges", {GetPumpFlangeReportName(m_Flanges), m_FlangeModel});
    }
    add("Construction (Selection, Actual)",
        {GetPumpConstructionName(m_SelectionConstruction, true), GetPumpConstructionName(m_Construction, false)});
    add("Suction size, Discharge size", {value(800, m_SuctionSize), value(800, m_DischargeSize)}, automatic ? 0u : 3u);
    add("Pipe size (Suction side, Discharge side)", {value(800, m_SuctionPipeSize), value(800, m_DischargePipeSize)});
    if (PumpTypeAllowsSuctionDiffuser(m_PumpType))
        add("Suction diffuser (suction side), Grooved, Model",
            {YesNo(m_PumpOptions & PumpOption::SuctionDiffuser), YesNo(m_PumpOptions & PumpOption::SuctionGrooved),
             m_SuctionDiffuserModel});
    if (PumpTypeAllowsDischargeSideDiffuser(m_PumpType))
        add("Suction diffuser (discharge side), Grooved, Model",
            {YesNo(m_PumpOptions & PumpOption::DischargeDiffuser), YesNo(m_PumpOptions & PumpOption::DischargeGrooved),
             m_DischargeDiffuserModel});
}

void CPump::AddReportSummary(std::vector<PumpReportLine>& lines, const char* heading, int quantity,
                             CDoubleSeasonsStringInfoArray& rows) const
{
    rows.MergeDuplicates();
    PumpReportLine title;
    title.m_Label = heading;
    lines.push_back(std::move(title));
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CDoubleSeasonsStringInfo* row = rows[i];
        PumpReportLine line;
        if (row->m_pObject)
            row->m_pObject->GetTag(line.m_Label);
        line.m_Indent = 1;
        line.m_Values.push_back(row->m_Text);
        for (int s = 0; s < 2; ++s) {
            CString text;
            if (!row->HasNoValue(s) && m_pProject)
                m_pProject->FormatValueString(text, quantity, row->GetValue(s), false);
            line.m_Values.push_back(text);
        }
        lines.push_back(std::move(line));
    }
}

// ---- Revit data

void CPump::GetRevitItems(std::vector<PumpRevitItem>& items) const
{
    items.clear();
    const int g = GetGoverningSeason();
    // A quantity with its unit in the project's primary and then its secondary system.
    const auto both = [this, &items](int primaryId, int secondaryId, int quantity, double stored, bool hasValue) {
        CString primary;
        CString secondary;
        if (m_pProject) {
            m_pProject->FormatQuantityString(primary, quantity, stored, false, false);
            m_pProject->UseSecondaryUnits();
            m_pProject->FormatQuantityString(secondary, quantity, stored, false, false);
            m_pProject->UsePrimaryUnits();
        }
        items.push_back({primaryId, primary, hasValue});
        items.push_back({secondaryId, secondary, hasValue});
    };
    const auto one = [this](int quantity, double stored) {
        CString text;
        if (m_pProject)
            m_pProject->FormatQuantityString(text, quantity, stored, false, false);
        return text;
    };
    const bool unknownEfficiency = m_Efficiency == 1.0;
    const bool motor = m_MotorSize > 0.0;

    items.push_back({IsHydronic() ? 65631 : 65632, CString("Yes"), true});
    if (m_DriveBy == 2)
        items.push_back({65704, CString("Yes"), true});
    CString text;
    GetTag(text);
    items.push_back({2, text, true});
    items.push_back({3, m_Manufacturer, true});
    items.push_back({4, m_Model, true});
    GetLocation(text);
    items.push_back({6, text, true});
    items.push_back({5, GetPumpTypeName(m_PumpType, true), true});
    both(13, 14, 1101, m_Flow[g], true);
    if (IsHydronic())
        items.push_back({37, m_Fluid.GetDescription(false), true});
    else
        both(555, 556, 1700, m_TotalPressureDrop[g], true);
    both(38, 39, 1702, m_TotalHeadLoss[g], true);
    items.push_back({57, unknownEfficiency ? CString(NotApplicableText) : one(200, m_Efficiency), true});
    items.push_back({58, GetPumpConstructionName(m_Construction, false), true});
    both(23, 24, 1305, m_MotorSize, motor);
    items.push_back({59, unknownEfficiency ? CString(NotApplicableText) : one(1302, m_BrakeHorsepower), motor});
    items.push_back({60, one(2100, m_MotorSpeed), motor});
    items.push_back({25, m_MotorSupply.GetText(false, false, false), motor});
    GetEquipmentStatusName(m_Status, text);
    items.push_back({21, text, true});
    items.push_back({61, OrNotSpecified(m_FlangeModel), m_Flanges != 0});
    items.push_back(
        {62, OrNotSpecified(m_DischargeDiffuserModel), (m_PumpOptions & PumpOption::DischargeDiffuser) != 0});
    items.push_back({63, OrNotSpecified(m_SuctionDiffuserModel), (m_PumpOptions & PumpOption::SuctionDiffuser) != 0});
}
