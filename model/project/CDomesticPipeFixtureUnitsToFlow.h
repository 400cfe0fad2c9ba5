// One row of the domestic piping table that converts water-supply fixture units to design
// flow, and the table. The table owns its rows: it deletes them when emptied or destroyed, and
// copying it copies them.
#pragma once

#include "model/CMyArray.h"

struct CDomesticPipeFixtureUnitsToFlow {
    double m_FixtureUnits = 0.0;    // wsfu (quantity 4600)
    double m_FlowFlushTank = 0.0;   // gpm (quantity 1101): "Flush tanks:"
    double m_FlowFlushometer = 0.0; // gpm (quantity 1101): "Flushometer valves:"
};

class CDomesticPipeFixtureUnitsToFlowArray : public CMyPtrArray<CDomesticPipeFixtureUnitsToFlow> {
public:
    CDomesticPipeFixtureUnitsToFlowArray() = default;
    CDomesticPipeFixtureUnitsToFlowArray(const CDomesticPipeFixtureUnitsToFlowArray& other) { Copy(other); }
    CDomesticPipeFixtureUnitsToFlowArray& operator=(const CDomesticPipeFixtureUnitsToFlowArray& other)
    {
        Copy(other);
        return *this;
    }
    ~CDomesticPipeFixtureUnitsToFlowArray() override { DeleteAll(); }

    // Deletes every row.
    void DeleteAll();
    // Deletes every row, then appends the built-in rows in order.
    void LoadDefaults();
    // Deletes every row, then appends copies of the other table's rows in order.
    void Copy(const CDomesticPipeFixtureUnitsToFlowArray& other);
    // Appends a new row.
    void AddRow(double fixtureUnits, double flowFlushTank, double flowFlushometer);
    // Ascending order of fixture units (equal units keep their order).
    void SortByFixtureUnits();
    // gpm for a load in fixture units, from the flushometer column when flushometer is set:
    // 0 for a load not above 0 or past the last row; a row within 0.1 of the load gives its
    // flow; otherwise the first row above the load (by more than 0.1) gives its own flow when
    // it is the first row, else the flow interpolated linearly from the row before it.
    double GetFlow(double fixtureUnits, bool flushometer) const;
    // The counts differ or a row's values are not exactly equal to the row at the same index.
    bool Differs(const CDomesticPipeFixtureUnitsToFlowArray& other) const;
};
