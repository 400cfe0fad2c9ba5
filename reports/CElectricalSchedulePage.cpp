#include "reports/CElectricalSchedulePage.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "model/CUnitSystem.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "reports/ProjectOutputs.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CElectricalSchedulePage, CSchedulePage)

namespace {

constexpr int ElectricalColumns = 21;
// Rating columns.
constexpr int CircuitColumn = 4;
constexpr int McaColumn = 5;
constexpr int HpColumn = 6;
constexpr int KwColumn = 7;
constexpr int MocpColumn = 8;
constexpr int FlaColumn = 9;

int CompareElectrical(const CElectricalSchedulePage::CEntry& a, const CElectricalSchedulePage::CEntry& b)
{
    int c = CompareNatural(a.m_Data.m_Description, b.m_Data.m_Description);
    if (c == 0)
        c = CompareNatural(a.m_Data.m_Tag, b.m_Data.m_Tag);
    if (c == 0)
        c = CompareNatural(a.m_Data.m_Location, b.m_Data.m_Location);
    return c;
}

} // namespace

CElectricalSchedulePage::CEntry::CEntry(CEquipment* equipment, const CElectricalData& data)
    : m_pEquipment(equipment), m_Data(data)
{
    if (equipment)
        equipment->UpdateIfModified();
}

CElectricalSchedulePage::~CElectricalSchedulePage()
{
    for (CEntry* entry : m_Entries)
        delete entry;
}

void CElectricalSchedulePage::AddEntry(CEntry* entry)
{
    if (!entry || std::find(m_Entries.begin(), m_Entries.end(), entry) != m_Entries.end())
        return;
    const auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), entry, [](const CEntry* a, const CEntry* b) {
        return CompareElectrical(*a, *b) < 0;
    });
    m_Entries.insert(at, entry);
}

void CElectricalSchedulePage::Layout()
{
    if (!NeedsLayout())
        return;
    SetEquipmentNames("Electrical", "Electrical", "Electrical");
    CString title = "ELECTRICAL COORDINATION SCHEDULE";
    if (m_pProject && !m_pProject->m_ProjectName.IsEmpty())
        title = m_pProject->m_ProjectName + " " + title;
    InitLayout(ElectricalColumns, 4, title);
    SetGroupHeading(1, 3, 7, "ELECTRICAL", "");
    SetGroupHeading(1, 10, 3, "POWER", "BY");
    SetGroupHeading(1, 13, 2, "START-", "ER BY");
    SetGroupHeading(1, 15, 2, "DISCON-", "NECT BY");
    SetGroupHeading(1, 17, 2, "VSD", "BY");
    struct Column {
        const char* m_Lines[3];
        double m_Width;
    };
    static constexpr Column Columns[ElectricalColumns] = {
        {{"DESCRIPTION"}, 2.75}, {{"ID"}, 1.25},    {{"LOCATION"}, 1.5}, {{"VOLT/PH/HZ"}, 0.75},
        {{"CIRCUIT"}, 0.75},     {{"MCA"}, 0.75},   {{"HP"}, 0.75},      {{"KW"}, 0.75},
        {{"MOCP"}, 0.75},        {{"FLA"}, 0.75},   {{"E"}, 0.25},       {{"M"}, 0.25},
        {{"ATC"}, 0.25},         {{"E"}, 0.25},     {{"M"}, 0.25},       {{"E"}, 0.25},
        {{"M"}, 0.25},           {{"E"}, 0.25},     {{"M"}, 0.25},       {{"EMER-", "GENCY", "POWER"}, 0.5},
        {{"NOTES"}, 0.5},
    };
    CStringArray lines;
    for (int c = 0; c < ElectricalColumns; ++c) {
        for (const char* line : Columns[c].m_Lines) {
            if (line)
                lines.Add(line);
        }
        SetColumnHeading(c, lines, Columns[c].m_Width);
    }
}

void CElectricalSchedulePage::PutRating(int r, const CEntry& entry)
{
    const CElectricalData& data = entry.m_Data;
    const bool metric = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::Metric);
    const bool both = m_pProject && m_pProject->m_UnitSystem.m_bShowBoth;
    const auto put = [&](int column, int code, double value, bool secondary) {
        if (!m_pProject)
            return;
        if (secondary)
            m_pProject->UseSecondaryUnits();
        CString text;
        m_pProject->FormatValueString(text, code, value, true);
        m_pProject->UsePrimaryUnits();
        text.MakeUpper();
        if (data.m_Count >= 2) {
            CString counted;
            counted.Format("%s (%d)", text.GetString(), data.m_Count);
            text = counted;
        }
        Cell(r, column).m_Text = text;
    };
    if (data.m_Rating > 0.0) {
        switch (data.m_RatingKind) {
        case ElectricalRating::Circuit:
            put(CircuitColumn, 2000, data.m_Rating, false);
            break;
        case ElectricalRating::Mca:
            put(McaColumn, 2000, data.m_Rating, false);
            break;
        case ElectricalRating::Mocp:
            put(MocpColumn, 2000, data.m_Rating, false);
            break;
        case ElectricalRating::Fla:
            put(FlaColumn, 2000, data.m_Rating, false);
            break;
        case ElectricalRating::MaximumKw:
            put(KwColumn, 1303, data.m_Rating, false);
            break;
        case ElectricalRating::MotorSize:
            // A metric project without dual units shows kilowatts only; with dual units the
            // horsepower is its secondary system's.
            if (!metric)
                put(HpColumn, 1305, data.m_Rating, false);
            else if (both)
                put(HpColumn, 1305, data.m_Rating, true);
            if (metric || both)
                put(KwColumn, 1303, ConvertUnits(data.m_Rating, UnitHorsepower, UnitKilowatt), false);
            break;
        default:
            break;
        }
    }
    for (int c = CircuitColumn; c <= FlaColumn; ++c)
        FrameCells(r, 1, c, 1);
}

void CElectricalSchedulePage::Fill(CSchedule* output)
{
    Layout();
    m_RowNotes.clear();
    FillProjectReportSection(m_pProject, output, this);
    const bool fiftyHertz = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::FiftyHertz);
    for (CEntry* entry : m_Entries) {
        const CElectricalData& data = entry->m_Data;
        const int r = GetNextDataRow();
        AddRows(1);
        m_RowNotes.clear();
        if (entry->m_pEquipment)
            entry->m_pEquipment->FillReportSection(output, this);
        if (!data.m_Note.IsEmpty())
            AddRowNote(data.m_Note, 1);
        if (data.m_VsdBy == ElectricalBy::IntegralByMechanical)
            AddRowNote("INTEGRAL", 1);
        SetCellString(r, 1, 0, data.m_Description);
        SetCellLeftAligned(r, 0);
        SetCellWrap(r, 0);
        SetCellString(r, 1, 1, data.m_Tag);
        SetCellWrap(r, 1);
        SetCellString(r, 1, 2, data.m_Location);
        SetCellWrap(r, 2);
        if (data.m_Supply.IsEmpty())
            SetCellText(r, 1, 3, nullptr);
        else
            SetCellString(r, 1, 3, data.m_Supply.GetText(true, true, fiftyHertz));
        PutRating(r, *entry);
        SetCheckCell(data.m_PowerBy == 1, r, 1, 10);
        SetCheckCell(data.m_PowerBy == 2, r, 1, 11);
        SetCheckCell(data.m_PowerBy == 3, r, 1, 12);
        SetCheckCell(data.m_StarterBy == 1, r, 1, 13);
        SetCheckCell(data.m_StarterBy == 2, r, 1, 14);
        SetCheckCell(data.m_DisconnectBy == 1, r, 1, 15);
        SetCheckCell(data.m_DisconnectBy == 2, r, 1, 16);
        SetCheckCell(data.m_VsdBy == 1, r, 1, 17);
        SetCheckCell(data.m_VsdBy == 2 || data.m_VsdBy == 3, r, 1, 18);
        SetCheckCell(data.m_EmergencyPower & 1, r, 1, 19);
        SetCellString(r, 1, 20, FormatNoteNumbers(m_RowNotes));
    }
    WriteNotes();
    FrameOutline();
}
