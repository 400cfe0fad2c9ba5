// The heating and cooling loads (hydronic or steam) that a point of a network serves, as value
// requests carry them: one entry per (passing component, load object) pair, so that a load
// reached through several branches is counted once. Every total counts each distinct load
// object once, with the fractions of all its entries summed and capped at 1.
//
// A value type: copied freely; it refers to the components it names but owns none of them.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CDoubleSeasonsStringInfoArray;

class CConsumptionLoadInfo {
public:
    class CEntry {
    public:
        CComponent* m_pPassing = nullptr; // the component the load passes; null for a component's own load; not owned
        int m_nPassingPort = -1;          // its port; -1 none
        CComponent* m_pLoad = nullptr;    // the component that owns the load; not owned
        int m_nLoadPort = -1;             // its port
        double m_Value = 0.0;             // Btu/h (hydronic) or lb/h (steam): the load
        BYTE m_Status = 0;                // status byte of the load's answer
        double m_Fraction = 0.0;          // ratio 0-1: the share of the load that passes here
        BYTE m_bOutlet = 0;               // 1 when the load leaves through the passing port
        BYTE m_Flag = 0;                  // the caller's second mark
        BYTE m_bAlternate = 0;            // 1 for an entry of the alternate load (summed separately)

        // Same passing component, load object, status, flags and outlet; value and fraction
        // within 0.001.
        bool Equals(const CEntry& other) const;
    };

    explicit CConsumptionLoadInfo(int season = -1) : m_Season(season) {}

    // Valid, no entries.
    void Clear();
    // The season, then Clear.
    void Reset(int season);

    // The entry of the pair; -1 when absent.
    int FindEntry(const CComponent* passing, const CComponent* load) const;
    // An entry of the pair takes the value and status and the fraction (added to its own with
    // accumulate), capped at 1; otherwise a new entry is appended.
    void AddEntry(CComponent* passing, int passingPort, CComponent* load, int loadPort, double value, BYTE status,
                  double fraction, BYTE outlet, BYTE flag, BYTE alternate, bool accumulate);
    // The component's own load at its port: an outlet when the port's flow role is 2 (or the
    // port is -1), not when it is 1; whole fraction, no passing component. 0 once added; for
    // another role its role - 2, and nothing is added.
    int AddLoad(CComponent* component, int port, double value, BYTE status, BYTE flag, BYTE alternate);
    // Every entry of other, through (component, port), with its value x valueFactor and fraction
    // x fractionFactor, accumulated.
    void AddScaled(CComponent* component, int port, const CConsumptionLoadInfo& other, double valueFactor,
                   double fractionFactor);
    // Every entry passes (component, port), an outlet as AddLoad decides. 0 once stamped; for a
    // role other than 1 or 2 its role - 2, and nothing changes.
    int SetPassingPort(CComponent* component, int port);
    void ScaleFractions(double factor); // capped at 1
    void ScaleValues(double factor);

    // This info with every entry of other added: new pairs appended, the fractions of pairs
    // present with the same outlet flag added (capped at 1). Invalid when other is.
    CConsumptionLoadInfo operator+(const CConsumptionLoadInfo& other) const;
    // This info without the entries whose pair other holds.
    CConsumptionLoadInfo operator-(const CConsumptionLoadInfo& other) const;
    // Entries of other with the outlet flag only refresh the fraction of an entry of their pair;
    // the others are added, or refresh value, status and fraction.
    void Merge(const CConsumptionLoadInfo& other, BYTE outlet);

    // This info made afresh from two others (its season kept): p merged in, then q, each by the
    // outlet flag as Merge does; invalid when either is.
    void MergeTwo(const CConsumptionLoadInfo& p, const CConsumptionLoadInfo& q, BYTE outlet);
    // The entries of other that leave through their passing port (outlet flag set) added with
    // their fractions x factor (capped at 1), replacing an entry of the same pair.
    void AppendPassingScaled(const CConsumptionLoadInfo& other, double factor);
    // The fractions of the entries whose pair other also holds, x factor (capped at 1).
    void ScaleShared(const CConsumptionLoadInfo& other, double factor);

    // The larger of the alternate and the regular distinct-object sums.
    double GetTotalLoad() const;
    double GetAlternateTotal() const;
    double GetRegularTotal() const;
    // The distinct-object sum over the entries with the outlet flag; Except leaves out the load
    // objects that other holds with the same outlet flag.
    double GetTotalAt(BYTE outlet) const;
    double GetTotalAtExcept(BYTE outlet, const CConsumptionLoadInfo& other) const;
    // The distinct-object sum over the load objects that other also holds.
    double GetSharedLoad(const CConsumptionLoadInfo& other) const;
    // The total load and its status, to work out a flow from; false when there are no entries.
    bool GetLoadForFlow(double& load, BYTE& status) const;
    // OR of the status bytes of the first entry of each distinct load object (with the outlet flag).
    BYTE GetStatus() const;
    BYTE GetStatusAt(BYTE outlet) const;
    // The flow the loads draw here: every entry's passing component (else its load object) is
    // asked kind 0x0600 of the info's season at the entry's port; value x fraction of every
    // answer whose status is neither 8 nor 1 is added, and those statuses are OR-ed.
    void GetPassingFlow(double& flow, BYTE& status) const;
    // At least one entry, and every entry's passing component (else its load object) is a
    // heating-and-cooling load at the entry's port.
    bool AreLoadsAt() const;
    // Both have entries and every load object of each occurs in the other (with the outlet flag).
    bool HasSameLoads(const CConsumptionLoadInfo& other) const;
    bool HasSameLoadsAt(const CConsumptionLoadInfo& other, BYTE outlet) const;
    // Every entry of other equals an entry of this info.
    bool Contains(const CConsumptionLoadInfo& other) const;
    // Tests of the second flag and the alternate flag over all entries (true when empty).
    bool AllFlagged() const;
    bool NoneFlagged() const;
    bool AllAlternate() const;
    // The same tests that also require entries: every entry heats (second flag set), every entry
    // cools (none set), every entry is of the alternate load.
    bool IsAllHeating() const { return HasEntries() && AllFlagged(); }
    bool IsAllCooling() const { return HasEntries() && NoneFlagged(); }
    bool IsAllAlternate() const { return HasEntries() && AllAlternate(); }
    // True unless season, valid flag and entry count are equal and every entry has one of the
    // same load object and load port in other.
    bool Differs(const CConsumptionLoadInfo& other) const;
    bool HasEntries() const { return m_EntryArray.GetSize() > 0; }
    // One row per distinct passing component (its type name, the sum of value x fraction over its
    // entries, the alternate flag as second value) and one per distinct load object of the
    // entries without one. Nothing for an info of no season.
    void AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const;

    int m_Season = -1;                            // season of the request that built it; -1 none
    BYTE m_bValid = 1;                            // 0 once combined with an invalid info
    CMyArray<CEntry, const CEntry&> m_EntryArray; // in the order added

private:
    // Distinct-object sum over the entries the filter accepts.
    template <class Filter> double Sum(Filter accept) const;
    template <class Filter> BYTE StatusOf(Filter accept) const;
};
