#include "model/CConsumptionLoadInfo.h"

#include "model/CComponent.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/RequestNames.h"
#include "platform/core/CString.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Capped(double fraction)
{
    return std::min(fraction, 1.0);
}

// The outlet flag of a port by its flow role: 1 for out (and for port -1), 0 for in, -1 for any
// other role.
int OutletOf(const CComponent* component, int port, int& role)
{
    if (port == -1) {
        role = 2;
        return 1;
    }
    role = component ? component->GetConnectPointFlowRole(port) : 0;
    return role == 2 ? 1 : role == 1 ? 0 : -1;
}

} // namespace

bool CConsumptionLoadInfo::CEntry::Equals(const CEntry& other) const
{
    return m_pPassing == other.m_pPassing && m_pLoad == other.m_pLoad && m_Status == other.m_Status &&
           m_Flag == other.m_Flag && m_bAlternate == other.m_bAlternate && m_bOutlet == other.m_bOutlet &&
           std::fabs(m_Value - other.m_Value) < 0.001 && std::fabs(m_Fraction - other.m_Fraction) < 0.001;
}

void CConsumptionLoadInfo::Clear()
{
    m_bValid = 1;
    m_EntryArray.RemoveAll();
}

void CConsumptionLoadInfo::Reset(int season)
{
    m_Season = season;
    Clear();
}

int CConsumptionLoadInfo::FindEntry(const CComponent* passing, const CComponent* load) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        if (m_EntryArray[i].m_pPassing == passing && m_EntryArray[i].m_pLoad == load)
            return static_cast<int>(i);
    }
    return -1;
}

void CConsumptionLoadInfo::AddEntry(CComponent* passing, int passingPort, CComponent* load, int loadPort, double value,
                                    BYTE status, double fraction, BYTE outlet, BYTE flag, BYTE alternate,
                                    bool accumulate)
{
    const int found = FindEntry(passing, load);
    if (found >= 0) {
        CEntry& entry = m_EntryArray[found];
        entry.m_Value = value;
        entry.m_Status = status;
        entry.m_Fraction = Capped(accumulate ? entry.m_Fraction + fraction : fraction);
        return;
    }
    CEntry entry;
    entry.m_pPassing = passing;
    entry.m_nPassingPort = passingPort;
    entry.m_pLoad = load;
    entry.m_nLoadPort = loadPort;
    entry.m_Value = value;
    entry.m_Status = status;
    entry.m_Fraction = Capped(fraction);
    entry.m_bOutlet = outlet;
    entry.m_Flag = flag;
    entry.m_bAlternate = alternate;
    m_EntryArray.Add(entry);
}

int CConsumptionLoadInfo::AddLoad(CComponent* component, int port, double value, BYTE status, BYTE flag, BYTE alternate)
{
    int role = 0;
    const int outlet = OutletOf(component, port, role);
    if (outlet < 0)
        return role - 2;
    AddEntry(nullptr, -1, component, port, value, status, 1.0, static_cast<BYTE>(outlet), flag, alternate, false);
    return 0;
}

void CConsumptionLoadInfo::AddScaled(CComponent* component, int port, const CConsumptionLoadInfo& other,
                                     double valueFactor, double fractionFactor)
{
    int role = 0;
    const int outlet = OutletOf(component, port, role);
    for (const CEntry& e : other.m_EntryArray)
        AddEntry(component, port, e.m_pLoad, e.m_nLoadPort, e.m_Value * valueFactor, e.m_Status,
                 e.m_Fraction * fractionFactor, outlet < 0 ? e.m_bOutlet : static_cast<BYTE>(outlet), e.m_Flag,
                 e.m_bAlternate, true);
}

int CConsumptionLoadInfo::SetPassingPort(CComponent* component, int port)
{
    int role = 0;
    const int outlet = OutletOf(component, port, role);
    if (outlet < 0)
        return role - 2;
    for (CEntry& e : m_EntryArray) {
        e.m_pPassing = component;
        e.m_nPassingPort = port;
        e.m_bOutlet = static_cast<BYTE>(outlet);
    }
    return 0;
}

void CConsumptionLoadInfo::ScaleFractions(double factor)
{
    for (CEntry& e : m_EntryArray)
        e.m_Fraction = Capped(e.m_Fraction * factor);
}

void CConsumptionLoadInfo::ScaleValues(double factor)
{
    for (CEntry& e : m_EntryArray)
        e.m_Value *= factor;
}

CConsumptionLoadInfo CConsumptionLoadInfo::operator+(const CConsumptionLoadInfo& other) const
{
    CConsumptionLoadInfo sum(*this);
    if (!other.m_bValid)
        sum.m_bValid = 0;
    for (const CEntry& e : other.m_EntryArray) {
        const int found = sum.FindEntry(e.m_pPassing, e.m_pLoad);
        if (found < 0)
            sum.m_EntryArray.Add(e);
        else if (sum.m_EntryArray[found].m_bOutlet == e.m_bOutlet)
            sum.m_EntryArray[found].m_Fraction = Capped(sum.m_EntryArray[found].m_Fraction + e.m_Fraction);
    }
    return sum;
}

CConsumptionLoadInfo CConsumptionLoadInfo::operator-(const CConsumptionLoadInfo& other) const
{
    CConsumptionLoadInfo rest(m_Season);
    rest.m_bValid = m_bValid;
    for (const CEntry& e : m_EntryArray) {
        if (other.FindEntry(e.m_pPassing, e.m_pLoad) < 0)
            rest.m_EntryArray.Add(e);
    }
    return rest;
}

void CConsumptionLoadInfo::Merge(const CConsumptionLoadInfo& other, BYTE outlet)
{
    for (const CEntry& e : other.m_EntryArray) {
        const int found = FindEntry(e.m_pPassing, e.m_pLoad);
        if (e.m_bOutlet == outlet) {
            if (found >= 0)
                m_EntryArray[found].m_Fraction = Capped(e.m_Fraction);
            continue;
        }
        AddEntry(e.m_pPassing, e.m_nPassingPort, e.m_pLoad, e.m_nLoadPort, e.m_Value, e.m_Status, e.m_Fraction,
                 e.m_bOutlet, e.m_Flag, e.m_bAlternate, false);
    }
}

void CConsumptionLoadInfo::MergeTwo(const CConsumptionLoadInfo& p, const CConsumptionLoadInfo& q, BYTE outlet)
{
    Clear();
    Merge(p, outlet);
    Merge(q, outlet);
    m_bValid = p.m_bValid && q.m_bValid ? 1 : 0;
}

void CConsumptionLoadInfo::AppendPassingScaled(const CConsumptionLoadInfo& other, double factor)
{
    for (const CEntry& e : other.m_EntryArray) {
        if (e.m_bOutlet)
            AddEntry(e.m_pPassing, e.m_nPassingPort, e.m_pLoad, e.m_nLoadPort, e.m_Value, e.m_Status,
                     e.m_Fraction * factor, e.m_bOutlet, e.m_Flag, e.m_bAlternate, false);
    }
}

void CConsumptionLoadInfo::ScaleShared(const CConsumptionLoadInfo& other, double factor)
{
    for (CEntry& e : m_EntryArray) {
        if (other.FindEntry(e.m_pPassing, e.m_pLoad) >= 0)
            e.m_Fraction = Capped(e.m_Fraction * factor);
    }
}

double CConsumptionLoadInfo::GetSharedLoad(const CConsumptionLoadInfo& other) const
{
    return Sum([&other](const CEntry& e) {
        return std::any_of(other.m_EntryArray.begin(), other.m_EntryArray.end(),
                           [&e](const CEntry& o) { return o.m_pLoad == e.m_pLoad; });
    });
}

bool CConsumptionLoadInfo::GetLoadForFlow(double& load, BYTE& status) const
{
    load = 0.0;
    status = 0;
    if (!HasEntries())
        return false;
    load = GetTotalLoad();
    status = GetStatus();
    return true;
}

template <class Filter> double CConsumptionLoadInfo::Sum(Filter accept) const
{
    const INT_PTR n = m_EntryArray.GetSize();
    std::vector<const CComponent*> seen;
    double total = 0.0;
    for (INT_PTR i = 0; i < n; ++i) {
        const CEntry& e = m_EntryArray[i];
        if (!accept(e) || std::find(seen.begin(), seen.end(), e.m_pLoad) != seen.end())
            continue;
        seen.push_back(e.m_pLoad);
        double fraction = 0.0;
        for (INT_PTR j = i; j < n; ++j) {
            if (m_EntryArray[j].m_pLoad == e.m_pLoad && accept(m_EntryArray[j]))
                fraction += m_EntryArray[j].m_Fraction;
        }
        total += Capped(fraction) * e.m_Value;
    }
    return total;
}

template <class Filter> BYTE CConsumptionLoadInfo::StatusOf(Filter accept) const
{
    std::vector<const CComponent*> seen;
    BYTE status = 0;
    for (const CEntry& e : m_EntryArray) {
        if (!accept(e) || std::find(seen.begin(), seen.end(), e.m_pLoad) != seen.end())
            continue;
        seen.push_back(e.m_pLoad);
        status |= e.m_Status;
    }
    return status;
}

double CConsumptionLoadInfo::GetTotalLoad() const
{
    return std::max(GetAlternateTotal(), GetRegularTotal());
}

double CConsumptionLoadInfo::GetAlternateTotal() const
{
    return Sum([](const CEntry& e) { return e.m_bAlternate != 0; });
}

double CConsumptionLoadInfo::GetRegularTotal() const
{
    return Sum([](const CEntry& e) { return e.m_bAlternate == 0; });
}

double CConsumptionLoadInfo::GetTotalAt(BYTE outlet) const
{
    return Sum([outlet](const CEntry& e) { return e.m_bOutlet == outlet; });
}

double CConsumptionLoadInfo::GetTotalAtExcept(BYTE outlet, const CConsumptionLoadInfo& other) const
{
    return Sum([&](const CEntry& e) {
        if (e.m_bOutlet != outlet)
            return false;
        for (const CEntry& o : other.m_EntryArray) {
            if (o.m_pLoad == e.m_pLoad && o.m_bOutlet == outlet)
                return false;
        }
        return true;
    });
}

BYTE CConsumptionLoadInfo::GetStatus() const
{
    return StatusOf([](const CEntry&) { return true; });
}

BYTE CConsumptionLoadInfo::GetStatusAt(BYTE outlet) const
{
    return StatusOf([outlet](const CEntry& e) { return e.m_bOutlet == outlet; });
}

void CConsumptionLoadInfo::GetPassingFlow(double& flow, BYTE& status) const
{
    flow = 0.0;
    status = 0;
    for (const CEntry& e : m_EntryArray) {
        CComponent* asked = e.m_pPassing ? e.m_pPassing : e.m_pLoad;
        const int port = e.m_pPassing ? e.m_nPassingPort : e.m_nLoadPort;
        if (!asked)
            continue;
        double answer = 0.0;
        const BYTE s = asked->AnswerPathRequest(&answer, Request::Flow << 16 | (m_Season & 0xFFFF), port);
        if (s == 8 || s == 1)
            continue;
        flow += answer * e.m_Fraction;
        status |= s;
    }
}

bool CConsumptionLoadInfo::AreLoadsAt() const
{
    if (m_EntryArray.GetSize() == 0)
        return false;
    for (const CEntry& e : m_EntryArray) {
        const CComponent* c = e.m_pPassing ? e.m_pPassing : e.m_pLoad;
        const int port = e.m_pPassing ? e.m_nPassingPort : e.m_nLoadPort;
        if (!c || !c->IsHeatingAndCoolingAt(m_Season, port))
            return false;
    }
    return true;
}

namespace {
// Every load object of a (with the outlet flag, unless any) occurs in b (likewise).
bool LoadsWithin(const CConsumptionLoadInfo& a, const CConsumptionLoadInfo& b, bool any, BYTE outlet)
{
    for (const auto& e : a.m_EntryArray) {
        if (!any && e.m_bOutlet != outlet)
            continue;
        bool found = false;
        for (const auto& o : b.m_EntryArray)
            found = found || (o.m_pLoad == e.m_pLoad && (any || o.m_bOutlet == outlet));
        if (!found)
            return false;
    }
    return true;
}
} // namespace

bool CConsumptionLoadInfo::HasSameLoads(const CConsumptionLoadInfo& other) const
{
    return HasEntries() && other.HasEntries() && LoadsWithin(*this, other, true, 0) &&
           LoadsWithin(other, *this, true, 0);
}

bool CConsumptionLoadInfo::HasSameLoadsAt(const CConsumptionLoadInfo& other, BYTE outlet) const
{
    return HasEntries() && other.HasEntries() && LoadsWithin(*this, other, false, outlet) &&
           LoadsWithin(other, *this, false, outlet);
}

bool CConsumptionLoadInfo::Contains(const CConsumptionLoadInfo& other) const
{
    for (const CEntry& o : other.m_EntryArray) {
        const bool found =
            std::any_of(m_EntryArray.begin(), m_EntryArray.end(), [&](const CEntry& e) { return e.Equals(o); });
        if (!found)
            return false;
    }
    return true;
}

bool CConsumptionLoadInfo::AllFlagged() const
{
    return std::all_of(m_EntryArray.begin(), m_EntryArray.end(), [](const CEntry& e) { return e.m_Flag != 0; });
}

bool CConsumptionLoadInfo::NoneFlagged() const
{
    return std::none_of(m_EntryArray.begin(), m_EntryArray.end(), [](const CEntry& e) { return e.m_Flag != 0; });
}

bool CConsumptionLoadInfo::AllAlternate() const
{
    return std::all_of(m_EntryArray.begin(), m_EntryArray.end(), [](const CEntry& e) { return e.m_bAlternate != 0; });
}

void CConsumptionLoadInfo::AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const
{
    if (m_Season != 0 && m_Season != 1)
        return;
    std::vector<const CComponent*> seen;
    for (const CEntry& e : m_EntryArray) {
        CComponent* key = e.m_pPassing ? e.m_pPassing : e.m_pLoad;
        if (!key || std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        double sum = 0.0;
        for (const CEntry& o : m_EntryArray) {
            const bool same = e.m_pPassing ? o.m_pPassing == key : (!o.m_pPassing && o.m_pLoad == key);
            if (same)
                sum += o.m_Value * o.m_Fraction;
        }
        CString name;
        key->GetTypeName(name);
        rows.Add(new CDoubleSeasonsStringInfo(key, name, m_Season, sum, e.m_bAlternate));
    }
}

bool CConsumptionLoadInfo::Differs(const CConsumptionLoadInfo& other) const
{
    if (m_Season != other.m_Season || m_bValid != other.m_bValid ||
        m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        const bool held = std::any_of(other.m_EntryArray.begin(), other.m_EntryArray.end(), [&e](const CEntry& o) {
            return o.m_pLoad == e.m_pLoad && o.m_nLoadPort == e.m_nLoadPort;
        });
        if (!held)
            return true;
    }
    return false;
}
