#include "reports/CTransferAirSchedulePage.h"

#include "common/Utilities.h"
#include "model/CConnector.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "reports/ProjectOutputs.h"

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CTransferAirSchedulePage, CSchedulePage)

namespace {

constexpr int TransferColumns = 5;

// The spaces that the transfer network reaches from the space's port, entered at the port of
// the other direction. Components between them (ducts' fittings) are passed through.
void TraceTransferSpaces(CProject& project, CSpace* space, int port, int otherPort, std::vector<CComponent*>& out)
{
    std::vector<std::pair<CComponent*, int>> open{{space, port}};
    std::set<const CConnector*> seen;
    while (!open.empty()) {
        const auto [component, at] = open.back();
        open.pop_back();
        CConnectorArray connectors;
        project.GetConnectorsAtPort(connectors, component, at);
        for (CConnector* connector : connectors) {
            if (!seen.insert(connector).second)
                continue;
            const bool fromStart = connector->m_pStartComponent == component && connector->m_nStartPort == at;
            CComponent* far = fromStart ? connector->m_pEndComponent : connector->m_pStartComponent;
            const int farPort = fromStart ? connector->m_nEndPort : connector->m_nStartPort;
            if (!far || far == space)
                continue;
            if (auto* other = DYNAMIC_DOWNCAST(CSpace, far)) {
                if (farPort == otherPort && std::find(out.begin(), out.end(), other) == out.end())
                    out.push_back(other);
                continue;
            }
            for (int p = 0; p < far->GetConnectPointCount(); ++p) {
                if (p != farPort)
                    open.emplace_back(far, p);
            }
        }
    }
}

int CompareTransfer(const CTransferAirSchedulePage::CEntry& a, const CTransferAirSchedulePage::CEntry& b)
{
    int c = CompareNatural(a.m_Tag, b.m_Tag);
    if (c == 0)
        c = CompareNatural(a.m_OtherTags, b.m_OtherTags);
    for (int s = 0; s < 2 && c == 0; ++s)
        c = a.m_Airflow[s] < b.m_Airflow[s] ? -1 : (a.m_Airflow[s] > b.m_Airflow[s] ? 1 : 0);
    return c;
}

} // namespace

CTransferAirSchedulePage::CEntry::CEntry(CSpace* space, bool in) : m_pSpace(space)
{
    space->GetTag(m_Tag);
    const int port = in ? SpacePort::TransferIn : SpacePort::TransferOut;
    const int otherPort = in ? SpacePort::TransferOut : SpacePort::TransferIn;
    for (int s = 0; s < 2; ++s) {
        m_Airflow[s] = in ? space->m_TransferInAirflow[s] : space->m_TransferOutAirflow[s];
        if (m_Airflow[s] != 0.0 && space->m_pProject)
            TraceTransferSpaces(*space->m_pProject, space, port, otherPort, m_Others);
    }
    std::vector<std::pair<CString, CComponent*>> tagged;
    for (CComponent* other : m_Others) {
        CString tag;
        other->GetTag(tag);
        tagged.emplace_back(tag, other);
    }
    std::stable_sort(tagged.begin(), tagged.end(),
                     [](const auto& a, const auto& b) { return CompareNatural(a.first, b.first) < 0; });
    m_Others.clear();
    for (const auto& [tag, other] : tagged) {
        m_Others.push_back(other);
        AppendDelimited(m_OtherTags, tag, ", ");
    }
}

CTransferAirSchedulePage::~CTransferAirSchedulePage()
{
    for (CEntry* entry : m_Entries)
        delete entry;
}

void CTransferAirSchedulePage::AddEntry(CSpace* space, bool in)
{
    if (!space)
        return;
    auto* entry = new CEntry(space, in);
    const auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), entry, [](const CEntry* a, const CEntry* b) {
        return CompareTransfer(*a, *b) < 0;
    });
    m_Entries.insert(at, entry);
}

void CTransferAirSchedulePage::Layout(const char* name, const char* title, const char* heading0, const char* heading1)
{
    if (!NeedsLayout())
        return;
    SetEquipmentNames(name, name, name);
    // The title, the group heading, the column headings and the airflow's units line (three rows
    // would put the airflow headings on the group heading's row).
    InitLayout(TransferColumns, 4, title);
    SetGroupHeading(1, 2, 2, "TRANSFER AIRFLOW RATE", nullptr);
    const char* headings[TransferColumns] = {heading0, heading1, "HEATING SEASON", "COOLING SEASON", "NOTES"};
    static constexpr double Widths[TransferColumns] = {2.0, 4.0, 1.5, 1.5, 1.0};
    CStringArray lines;
    for (int c = 0; c < TransferColumns; ++c) {
        lines.Add(headings[c]);
        if (c == 2 || c == 3)
            AddUnitsLine(c, lines, 1100);
        SetColumnHeading(c, lines, Widths[c]);
    }
}

void CTransferAirSchedulePage::Fill(CSchedule* output)
{
    LayoutPage();
    m_RowNotes.clear();
    FillProjectReportSection(m_pProject, output, this);
    const int rows = GetRowsPerObject();
    for (CEntry* entry : m_Entries) {
        const int r = GetNextDataRow();
        AddRows(rows);
        m_RowNotes.clear();
        AddObjectNotes(m_RowNotes, entry->m_pSpace->m_NoteArray);
        SetCellString(r, rows, 0, entry->m_Tag);
        SetCellWrap(r, 0);
        SetCellString(r, rows, 1, entry->m_OtherTags);
        SetCellWrap(r, 1);
        for (int s = 0; s < 2; ++s) {
            FormatQuantity(2 + s, '\0', 1100, entry->m_Airflow[s], false);
            PutFormattedValue(r, rows, 2 + s);
        }
        SetCellString(r, rows, 4, FormatNoteNumbers(m_RowNotes));
    }
    WriteNotes();
    FrameOutline();
}
