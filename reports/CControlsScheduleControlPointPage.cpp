#include "reports/CControlsScheduleControlPointPage.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "reports/ProjectOutputs.h"
#include "reports/ReportTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlsScheduleControlPointPage, CSchedulePage)

namespace {
constexpr int PointColumns = 7;
} // namespace

CControlsScheduleControlPointPage::CEntry::CEntry(CEquipment* equipment, const CControlPoint& point) : m_Point(point)
{
    if (equipment) {
        equipment->UpdateIfModified();
        m_Equipment.push_back(equipment);
    }
}

CString CControlsScheduleControlPointPage::CEntry::GetEquipmentDescription() const
{
    return JoinTypeNames(m_Equipment);
}

CString CControlsScheduleControlPointPage::CEntry::GetIdText() const
{
    if (m_Point.m_Common)
        return CString();
    return JoinTagsOrWord(m_Equipment, "MULTIPLE", true);
}

CString CControlsScheduleControlPointPage::CEntry::GetPointDescription() const
{
    return GetControlPointDescriptionText(m_Point);
}

CString CControlsScheduleControlPointPage::CEntry::GetPointType() const
{
    return GetControlPointTypeText(m_Point);
}

CString CControlsScheduleControlPointPage::CEntry::GetDevice() const
{
    // Device codes other than the user's own have no names yet.
    return m_Point.m_DeviceType == ControlPointCode::Other ? m_Point.m_Device : CString();
}

CControlsScheduleControlPointPage::~CControlsScheduleControlPointPage()
{
    for (CEntry* entry : m_Entries)
        delete entry;
}

void CControlsScheduleControlPointPage::AddEntry(CEntry* entry)
{
    if (!entry || std::find(m_Entries.begin(), m_Entries.end(), entry) != m_Entries.end())
        return;
    const std::vector<CString> keys = GetSortKeys(*entry);
    const auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), keys,
                                     [this](const std::vector<CString>& key, const CEntry* listed) {
                                         const std::vector<CString> other = GetSortKeys(*listed);
                                         for (std::size_t i = 0; i < key.size(); ++i) {
                                             const int c = CompareNatural(key[i], other[i]);
                                             if (c != 0)
                                                 return c < 0;
                                         }
                                         return false;
                                     });
    m_Entries.insert(at, entry);
}

void CControlsScheduleControlPointPage::Layout(const char* singular, const char* abbreviation)
{
    if (!NeedsLayout())
        return;
    SetEquipmentNames(singular, singular, abbreviation);
    InitLayout(PointColumns, 3, "CONTROL POINT COORDINATION SCHEDULE");
    SetGroupHeading(1, 1, 2, "EQUIPMENT", nullptr);
    SetGroupHeading(1, 3, 3, "CONTROL POINT", nullptr);
    static constexpr const char* Headings[PointColumns] = {"NUMBER", "DESCRIPTION", "ID",   "DESCRIPTION",
                                                           "TYPE",   "DEVICE",      "NOTES"};
    static constexpr double Widths[PointColumns] = {0.75, 2.0, 1.5, 4.0, 0.5, 2.5, 0.75};
    CStringArray lines;
    for (int c = 0; c < PointColumns; ++c) {
        lines.Add(Headings[c]);
        SetColumnHeading(c, lines, Widths[c]);
    }
}

void CControlsScheduleControlPointPage::Merge()
{
    const auto same = [](const CEntry& a, const CEntry& b) {
        return a.m_Equipment.empty() == b.m_Equipment.empty() && a.m_Point.m_Common && b.m_Point.m_Common &&
               CompareStringsNoCase(a.GetEquipmentDescription(), b.GetEquipmentDescription()) == 0 &&
               CompareStringsNoCase(a.GetPointDescription(), b.GetPointDescription()) == 0 &&
               CompareStringsNoCase(a.GetPointType(), b.GetPointType()) == 0 &&
               CompareStringsNoCase(a.GetDevice(), b.GetDevice()) == 0 &&
               CompareStringsNoCase(a.m_Point.m_Note, b.m_Point.m_Note) == 0;
    };
    for (std::size_t i = m_Entries.size(); i-- > 1;) {
        CEntry* later = m_Entries[i];
        for (std::size_t j = i; j-- > 0;) {
            CEntry* earlier = m_Entries[j];
            if (!same(*earlier, *later))
                continue;
            earlier->m_Equipment.insert(earlier->m_Equipment.end(), later->m_Equipment.begin(),
                                        later->m_Equipment.end());
            delete later;
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void CControlsScheduleControlPointPage::Fill(CSchedule* output)
{
    LayoutPage();
    Merge();
    m_RowNotes.clear();
    FillProjectReportSection(m_pProject, output, this);
    unsigned long number = 0;
    const CEntry* previous = nullptr;
    for (CEntry* entry : m_Entries) {
        if (GroupsByPointType() && previous && entry->GetPointType() != previous->GetPointType()) {
            const int gap = GetNextDataRow();
            AddRows(1);
            FrameCells(gap, 1, 0, m_Columns);
            number = 0;
        }
        previous = entry;
        const int r = GetNextDataRow();
        AddRows(1);
        m_RowNotes.clear();
        for (CEquipment* equipment : entry->m_Equipment)
            equipment->FillReportSection(output, this);
        if (!entry->m_Point.m_Note.IsEmpty())
            AddRowNote(entry->m_Point.m_Note, 1);
        FormatUnsigned(0, '\0', ++number);
        PutFormattedValue(r, 1, 0);
        const CString texts[5] = {entry->GetEquipmentDescription(), entry->GetIdText(), entry->GetPointDescription(),
                                  entry->GetPointType(), entry->GetDevice()};
        for (int c = 1; c <= 5; ++c) {
            SetCellString(r, 1, c, texts[c - 1]);
            SetCellWrap(r, c);
        }
        SetCellString(r, 1, 6, FormatNoteNumbers(m_RowNotes));
    }
    WriteNotes();
    FrameOutline();
}
