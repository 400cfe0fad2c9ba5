// The drainage fixture units that a point of a drain-waste-vent network serves: one entry per
// fixture, counted once in the total. There are no fractions: drainage does not divide.
//
// A value type: copied freely; it refers to the components it names but owns none of them.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CDoubleSeasonsStringInfoArray;

class CDWVFixtureUnitInfo {
public:
    class CEntry {
    public:
        CComponent* m_pFixture = nullptr; // not owned
        int m_nPort = -1;                 // the fixture's port
        double m_Units = 0.0;             // DFU: drainage fixture units
        BYTE m_Status = 0;                // status byte of the fixture's answer
        BYTE m_Flag = 0;                  // the caller's mark
    };

    explicit CDWVFixtureUnitInfo(int season = -1) : m_Season(season) {}

    // The first entry of the fixture; -1 when absent.
    int FindEntry(const CComponent* fixture) const;
    // An entry of the fixture takes the units, status and flag; otherwise one is appended.
    void AddEntry(CComponent* fixture, int port, double units, BYTE status, BYTE flag);
    // The fixture's own units at its port: the port's flow role must be 1 or 2 (any role for
    // port -1). 0 once added; for another role its role - 2, and nothing is added.
    int AddFixture(CComponent* fixture, int port, double units, BYTE status, BYTE flag);
    // The season, no entries.
    void Reset(int season);
    // True unless season and entry count are equal and every entry's fixture and port are in
    // other.
    bool Differs(const CDWVFixtureUnitInfo& other) const;
    // Every fixture of other has an entry here with the same units (within 0.1) and status.
    bool Contains(const CDWVFixtureUnitInfo& other) const;
    // DFU: the units of the first entry of each distinct fixture.
    double GetTotal() const;
    // OR of the status bytes of the first entry of each distinct fixture.
    BYTE GetStatus() const;
    bool HasEntries() const { return m_EntryArray.GetSize() > 0; }
    // One row per distinct fixture: its type name, its units and its share of the total (0 when
    // the total is 0). Nothing for an info of no season.
    void AddSummaryRows(CDoubleSeasonsStringInfoArray& rows) const;

    int m_Season = -1;                            // season of the request that built it; -1 none
    CMyArray<CEntry, const CEntry&> m_EntryArray; // in the order added
};
