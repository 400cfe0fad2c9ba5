// The water-supply fixture units that a point of a domestic-water network serves, as value
// requests carry them: one entry per (passing component, fixture, kind), each fixture counted
// once in every total with the fractions of its entries summed and capped at 1. The two kinds
// (0 one supply, non-zero the other) are summed separately; a fixture served by both counts its
// combined fixture units.
//
// A value type: copied freely; it refers to the components it names but owns none of them.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CDoubleSeasonsStringInfoArray;
class CProject;

class CDomesticFixtureUnitInfo {
public:
    class CEntry {
    public:
        CComponent* m_pPassing = nullptr; // the component the supply passes; null for a fixture's own entry; not owned
        int m_nPassingPort = -1;          // its port; -1 none
        CComponent* m_pFixture = nullptr; // the fixture; not owned
        int m_nFixturePort = -1;          // its port
        double m_FixtureUnits = 0.0;      // WSFU (quantity 4600) of the entry's kind
        double m_CombinedUnits = 0.0;     // WSFU of the fixture's combined supply
        BYTE m_bFlushValve = 0;           // the fixture has a flushometer valve
        BYTE m_Status = 0;                // status byte of the fixture's answer
        double m_Fraction = 0.0;          // ratio 0-1: the share that passes here
        double m_OwnFlow = 0.0;           // gpm: the fixture's own flow when it has one
        BYTE m_bOutlet = 0;               // 1 when the supply leaves through the passing port
        BYTE m_Kind = 0;                  // 0 one supply, non-zero the other

        // Same key, status, flags and outlet; units, flow and fraction within 0.001.
        bool Equals(const CEntry& other) const;
    };

    explicit CDomesticFixtureUnitInfo(int season = -1) : m_Season(season) {}

    // The entry of (passing, fixture, kind); -1 when absent.
    int FindEntry(const CComponent* passing, const CComponent* fixture, BYTE kind) const;
    // An entry of the key takes the units, the flags, the status, the own flow and the fraction
    // (added to its own with accumulate), capped at 1; otherwise a new entry is appended.
    void AddEntry(CComponent* passing, int passingPort, CComponent* fixture, int fixturePort, double units,
                  double combinedUnits, BYTE flushValve, BYTE status, double fraction, double ownFlow, BYTE outlet,
                  BYTE kind, bool accumulate);
    // The fixture's own units at its port, whole fraction, no passing component: an outlet when
    // the port's flow role is 2 (or the port is -1), not when it is 1. 0 once added; for another
    // role its role - 2, and nothing is added.
    int AddFixture(CComponent* fixture, int port, double units, double combinedUnits, BYTE flushValve, BYTE status,
                   double ownFlow, BYTE kind);
    // The season, no entries.
    void Reset(int season);
    // True unless season and entry count are equal and every entry's key (passing component,
    // fixture, kind) is in other.
    bool Differs(const CDomesticFixtureUnitInfo& other) const;
    // Every entry passes (component, port): an outlet when the port's flow role is 2 (or the
    // port is -1), not when it is 1. 0 once stamped; for another role its role - 2, and nothing
    // changes.
    int SetPassingPort(CComponent* component, int port);
    void ScaleFractions(double factor); // capped at 1
    // OR of the status bytes of the first entry of each distinct fixture.
    BYTE GetStatus() const;
    // Every entry of other equals an entry of this info.
    bool Contains(const CDomesticFixtureUnitInfo& other) const;
    // New keys appended; the fractions of keys present with the same outlet flag added.
    CDomesticFixtureUnitInfo operator+(const CDomesticFixtureUnitInfo& other) const;
    // Without the entries whose key other holds.
    CDomesticFixtureUnitInfo operator-(const CDomesticFixtureUnitInfo& other) const;

    // WSFU: with entries of both kinds, the combined units of each distinct fixture (capped
    // fraction of all its entries); else the units of each distinct (fixture, kind).
    double GetTotalFixtureUnits() const;
    bool HasFlushValves() const;
    // gpm: the own flow of an info of one entry that has one, else the project's piping table
    // for the total units (flushometer valves or flush tanks).
    double GetFlow(const CProject& project) const;
    // gpm through the project's water-heater table.
    double GetWaterHeaterFlow(const CProject& project) const;
    bool HasEntries() const { return m_EntryArray.GetSize() > 0; }
    // One row per distinct fixture: its type name, its units and its share of the total (0 when
    // the total is 0). Nothing for an info of no season.
    void AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const;

    int m_Season = -1;                            // season of the request that built it; -1 none
    CMyArray<CEntry, const CEntry&> m_EntryArray; // in the order added
};
