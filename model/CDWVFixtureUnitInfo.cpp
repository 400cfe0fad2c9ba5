#include "model/CDWVFixtureUnitInfo.h"

#include "model/CComponent.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "platform/core/CString.h"

#include <algorithm>
#include <cmath>

int CDWVFixtureUnitInfo::FindEntry(const CComponent* fixture) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        if (m_EntryArray[i].m_pFixture == fixture)
            return static_cast<int>(i);
    }
    return -1;
}

void CDWVFixtureUnitInfo::AddEntry(CComponent* fixture, int port, double units, BYTE status, BYTE flag)
{
    const int found = FindEntry(fixture);
    if (found >= 0) {
        m_EntryArray[found].m_Units = units;
        m_EntryArray[found].m_Status = status;
        m_EntryArray[found].m_Flag = flag;
        return;
    }
    CEntry e;
    e.m_pFixture = fixture;
    e.m_nPort = port;
    e.m_Units = units;
    e.m_Status = status;
    e.m_Flag = flag;
    m_EntryArray.Add(e);
}

bool CDWVFixtureUnitInfo::Contains(const CDWVFixtureUnitInfo& other) const
{
    for (const CEntry& o : other.m_EntryArray) {
        const int found = FindEntry(o.m_pFixture);
        if (found < 0 || std::fabs(m_EntryArray[found].m_Units - o.m_Units) >= 0.1 ||
            m_EntryArray[found].m_Status != o.m_Status)
            return false;
    }
    return true;
}

double CDWVFixtureUnitInfo::GetTotal() const
{
    double total = 0.0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        if (FindEntry(m_EntryArray[i].m_pFixture) == i)
            total += m_EntryArray[i].m_Units;
    }
    return total;
}

BYTE CDWVFixtureUnitInfo::GetStatus() const
{
    BYTE status = 0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        if (FindEntry(m_EntryArray[i].m_pFixture) == i)
            status |= m_EntryArray[i].m_Status;
    }
    return status;
}

void CDWVFixtureUnitInfo::AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const
{
    if (m_Season != 0 && m_Season != 1)
        return;
    const double total = GetTotal();
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const CEntry& e = m_EntryArray[i];
        if (!e.m_pFixture || FindEntry(e.m_pFixture) != i)
            continue;
        CString name;
        e.m_pFixture->GetTypeName(name);
        rows.Add(new CDoubleSeasonsStringInfo(e.m_pFixture, name, m_Season, e.m_Units,
                                              total == 0.0 ? 0.0 : e.m_Units / total));
    }
}

int CDWVFixtureUnitInfo::AddFixture(CComponent* fixture, int port, double units, BYTE status, BYTE flag)
{
    const BYTE role = port == -1 ? BYTE{2} : fixture ? fixture->GetConnectPointFlowRole(port) : BYTE{0};
    if (role != 1 && role != 2)
        return role - 2;
    AddEntry(fixture, port, units, status, flag);
    return 0;
}

void CDWVFixtureUnitInfo::Reset(int season)
{
    m_Season = season;
    m_EntryArray.RemoveAll();
}

bool CDWVFixtureUnitInfo::Differs(const CDWVFixtureUnitInfo& other) const
{
    if (m_Season != other.m_Season || m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        const bool held = std::any_of(other.m_EntryArray.begin(), other.m_EntryArray.end(), [&e](const CEntry& o) {
            return o.m_pFixture == e.m_pFixture && o.m_nPort == e.m_nPort;
        });
        if (!held)
            return true;
    }
    return false;
}
