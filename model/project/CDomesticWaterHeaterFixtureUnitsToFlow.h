// One row of a water-heater table that converts water-supply fixture units to the heater's
// design flow, and the table (one per water-heater system type). The table owns its rows: it
// deletes them when emptied or destroyed, and copying it copies them.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

struct CDomesticWaterHeaterFixtureUnitsToFlow {
    double m_FixtureUnits = 0.0; // wsfu (quantity 4600)
    double m_Flow = 0.0;         // gpm (quantity 1101)
};

class CDomesticWaterHeaterFixtureUnitsToFlowArray : public CMyPtrArray<CDomesticWaterHeaterFixtureUnitsToFlow> {
public:
    CDomesticWaterHeaterFixtureUnitsToFlowArray() = default;
    CDomesticWaterHeaterFixtureUnitsToFlowArray(const CDomesticWaterHeaterFixtureUnitsToFlowArray& other)
    {
        Copy(other);
    }
    CDomesticWaterHeaterFixtureUnitsToFlowArray& operator=(const CDomesticWaterHeaterFixtureUnitsToFlowArray& other)
    {
        Copy(other);
        return *this;
    }
    ~CDomesticWaterHeaterFixtureUnitsToFlowArray() override { DeleteAll(); }

    void DeleteAll();
    // Deletes every row, then appends the built-in rows of the system type (0-3); a type above
    // 3 leaves the table unchanged.
    void LoadDefaults(BYTE systemType);
    void Copy(const CDomesticWaterHeaterFixtureUnitsToFlowArray& other);
    void AddRow(double fixtureUnits, double flow);
    void SortByFixtureUnits();
    // gpm for a load in fixture units, by the rule of the piping table's GetFlow.
    double GetFlow(double fixtureUnits) const;
    bool Differs(const CDomesticWaterHeaterFixtureUnitsToFlowArray& other) const;
};
