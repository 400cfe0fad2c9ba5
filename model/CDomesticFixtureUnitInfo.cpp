#include "model/CDomesticFixtureUnitInfo.h"

#include "model/CComponent.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/CProject.h"
#include "platform/core/CString.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

double CappedFraction(double fraction)
{
    return std::min(fraction, 1.0);
}

} // namespace

bool CDomesticFixtureUnitInfo::CEntry::Equals(const CEntry& other) const
{
    return m_pPassing == other.m_pPassing && m_pFixture == other.m_pFixture && m_Kind == other.m_Kind &&
           m_Status == other.m_Status && m_bFlushValve == other.m_bFlushValve && m_bOutlet == other.m_bOutlet &&
           std::fabs(m_FixtureUnits - other.m_FixtureUnits) < 0.001 &&
           std::fabs(m_CombinedUnits - other.m_CombinedUnits) < 0.001 &&
           std::fabs(m_OwnFlow - other.m_OwnFlow) < 0.001 && std::fabs(m_Fraction - other.m_Fraction) < 0.001;
}

int CDomesticFixtureUnitInfo::FindEntry(const CComponent* passing, const CComponent* fixture, BYTE kind) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const CEntry& e = m_EntryArray[i];
        if (e.m_pPassing == passing && e.m_pFixture == fixture && e.m_Kind == kind)
            return static_cast<int>(i);
    }
    return -1;
}

void CDomesticFixtureUnitInfo::AddEntry(CComponent* passing, int passingPort, CComponent* fixture, int fixturePort,
                                        double units, double combinedUnits, BYTE flushValve, BYTE status,
                                        double fraction, double ownFlow, BYTE outlet, BYTE kind, bool accumulate)
{
    const int found = FindEntry(passing, fixture, kind);
    if (found >= 0) {
        CEntry& e = m_EntryArray[found];
        e.m_FixtureUnits = units;
        e.m_CombinedUnits = combinedUnits;
        e.m_bFlushValve = flushValve;
        e.m_Status = status;
        e.m_OwnFlow = ownFlow;
        e.m_Fraction = CappedFraction(accumulate ? e.m_Fraction + fraction : fraction);
        return;
    }
    CEntry e;
    e.m_pPassing = passing;
    e.m_nPassingPort = passingPort;
    e.m_pFixture = fixture;
    e.m_nFixturePort = fixturePort;
    e.m_FixtureUnits = units;
    e.m_CombinedUnits = combinedUnits;
    e.m_bFlushValve = flushValve;
    e.m_Status = status;
    e.m_Fraction = CappedFraction(fraction);
    e.m_OwnFlow = ownFlow;
    e.m_bOutlet = outlet;
    e.m_Kind = kind;
    m_EntryArray.Add(e);
}

int CDomesticFixtureUnitInfo::SetPassingPort(CComponent* component, int port)
{
    const BYTE role = port == -1 ? BYTE{2} : component ? component->GetConnectPointFlowRole(port) : BYTE{0};
    if (role != 1 && role != 2)
        return role - 2;
    for (CEntry& e : m_EntryArray) {
        e.m_pPassing = component;
        e.m_nPassingPort = port;
        e.m_bOutlet = role == 2 ? 1 : 0;
    }
    return 0;
}

void CDomesticFixtureUnitInfo::ScaleFractions(double factor)
{
    for (CEntry& e : m_EntryArray)
        e.m_Fraction = CappedFraction(e.m_Fraction * factor);
}

BYTE CDomesticFixtureUnitInfo::GetStatus() const
{
    std::vector<const CComponent*> seen;
    BYTE status = 0;
    for (const CEntry& e : m_EntryArray) {
        if (std::find(seen.begin(), seen.end(), e.m_pFixture) != seen.end())
            continue;
        seen.push_back(e.m_pFixture);
        status |= e.m_Status;
    }
    return status;
}

bool CDomesticFixtureUnitInfo::Contains(const CDomesticFixtureUnitInfo& other) const
{
    for (const CEntry& o : other.m_EntryArray) {
        if (std::none_of(m_EntryArray.begin(), m_EntryArray.end(), [&](const CEntry& e) { return e.Equals(o); }))
            return false;
    }
    return true;
}

CDomesticFixtureUnitInfo CDomesticFixtureUnitInfo::operator+(const CDomesticFixtureUnitInfo& other) const
{
    CDomesticFixtureUnitInfo sum(*this);
    for (const CEntry& e : other.m_EntryArray) {
        const int found = sum.FindEntry(e.m_pPassing, e.m_pFixture, e.m_Kind);
        if (found < 0)
            sum.m_EntryArray.Add(e);
        else if (sum.m_EntryArray[found].m_bOutlet == e.m_bOutlet)
            sum.m_EntryArray[found].m_Fraction = CappedFraction(sum.m_EntryArray[found].m_Fraction + e.m_Fraction);
    }
    return sum;
}

CDomesticFixtureUnitInfo CDomesticFixtureUnitInfo::operator-(const CDomesticFixtureUnitInfo& other) const
{
    CDomesticFixtureUnitInfo rest(m_Season);
    for (const CEntry& e : m_EntryArray) {
        if (other.FindEntry(e.m_pPassing, e.m_pFixture, e.m_Kind) < 0)
            rest.m_EntryArray.Add(e);
    }
    return rest;
}

double CDomesticFixtureUnitInfo::GetTotalFixtureUnits() const
{
    const INT_PTR n = m_EntryArray.GetSize();
    bool kind0 = false, kind1 = false;
    for (const CEntry& e : m_EntryArray)
        (e.m_Kind == 0 ? kind0 : kind1) = true;
    // Each fixture (and kind, for A) counts at its first entry, with the fractions of it and of
    // every later entry of the same fixture (and kind).
    std::vector<std::pair<const CComponent*, int>> seen;
    double total = 0.0;
    const bool combined = kind0 && kind1;
    for (INT_PTR i = 0; i < n; ++i) {
        const CEntry& e = m_EntryArray[i];
        const std::pair<const CComponent*, int> key{e.m_pFixture, combined ? -1 : (e.m_Kind == 0 ? 0 : 1)};
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        double fraction = 0.0;
        for (INT_PTR j = i; j < n; ++j) {
            const CEntry& o = m_EntryArray[j];
            if (o.m_pFixture == e.m_pFixture && (combined || (o.m_Kind == 0) == (e.m_Kind == 0)))
                fraction += o.m_Fraction;
        }
        total += CappedFraction(fraction) * (combined ? e.m_CombinedUnits : e.m_FixtureUnits);
    }
    return total;
}

bool CDomesticFixtureUnitInfo::HasFlushValves() const
{
    return std::any_of(m_EntryArray.begin(), m_EntryArray.end(), [](const CEntry& e) { return e.m_bFlushValve != 0; });
}

double CDomesticFixtureUnitInfo::GetFlow(const CProject& project) const
{
    if (m_EntryArray.GetSize() == 1 && m_EntryArray[0].m_OwnFlow > 0.0)
        return m_EntryArray[0].m_OwnFlow;
    return project.GetDomesticPipeFlow(GetTotalFixtureUnits(), HasFlushValves());
}

double CDomesticFixtureUnitInfo::GetWaterHeaterFlow(const CProject& project) const
{
    return project.GetDomesticWaterHeaterFlow(GetTotalFixtureUnits());
}

void CDomesticFixtureUnitInfo::AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const
{
    if (m_Season != 0 && m_Season != 1)
        return;
    const double total = GetTotalFixtureUnits();
    std::vector<const CComponent*> seen;
    for (const CEntry& e : m_EntryArray) {
        if (!e.m_pFixture || std::find(seen.begin(), seen.end(), e.m_pFixture) != seen.end())
            continue;
        seen.push_back(e.m_pFixture);
        CString name;
        e.m_pFixture->GetTypeName(name);
        rows.Add(new CDoubleSeasonsStringInfo(e.m_pFixture, name, m_Season, e.m_FixtureUnits,
                                              total == 0.0 ? 0.0 : e.m_FixtureUnits / total));
    }
}

int CDomesticFixtureUnitInfo::AddFixture(CComponent* fixture, int port, double units, double combinedUnits,
                                         BYTE flushValve, BYTE status, double ownFlow, BYTE kind)
{
    const BYTE role = port == -1 ? BYTE{2} : fixture ? fixture->GetConnectPointFlowRole(port) : BYTE{0};
    if (role != 1 && role != 2)
        return role - 2;
    AddEntry(nullptr, -1, fixture, port, units, combinedUnits, flushValve, status, 1.0, ownFlow, role == 2 ? 1 : 0,
             kind, false);
    return 0;
}

void CDomesticFixtureUnitInfo::Reset(int season)
{
    m_Season = season;
    m_EntryArray.RemoveAll();
}

bool CDomesticFixtureUnitInfo::Differs(const CDomesticFixtureUnitInfo& other) const
{
    if (m_Season != other.m_Season || m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        if (other.FindEntry(e.m_pPassing, e.m_pFixture, e.m_Kind) < 0)
            return true;
    }
    return false;
}
