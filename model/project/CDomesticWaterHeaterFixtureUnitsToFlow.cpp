#include "model/project/CDomesticWaterHeaterFixtureUnitsToFlow.h"

#include "data/FixtureUnitTables.h"
#include "model/project/FixtureUnitLookup.h"

#include <algorithm>

void CDomesticWaterHeaterFixtureUnitsToFlowArray::DeleteAll()
{
    for (CDomesticWaterHeaterFixtureUnitsToFlow* row : *this)
        delete row;
    RemoveAll();
}

void CDomesticWaterHeaterFixtureUnitsToFlowArray::LoadDefaults(BYTE systemType)
{
    const double* rows = GetBuiltInWaterHeaterFixtureUnitRows(systemType);
    if (!rows)
        return;
    DeleteAll();
    for (const double* r = rows; r[0] != -1.0; r += 2)
        AddRow(r[0], r[1]);
}

void CDomesticWaterHeaterFixtureUnitsToFlowArray::Copy(const CDomesticWaterHeaterFixtureUnitsToFlowArray& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (const CDomesticWaterHeaterFixtureUnitsToFlow* row : other)
        Add(new CDomesticWaterHeaterFixtureUnitsToFlow(*row));
}

void CDomesticWaterHeaterFixtureUnitsToFlowArray::AddRow(double fixtureUnits, double flow)
{
    Add(new CDomesticWaterHeaterFixtureUnitsToFlow{fixtureUnits, flow});
}

void CDomesticWaterHeaterFixtureUnitsToFlowArray::SortByFixtureUnits()
{
    std::stable_sort(begin(), end(),
                     [](const auto* a, const auto* b) { return a->m_FixtureUnits < b->m_FixtureUnits; });
}

double CDomesticWaterHeaterFixtureUnitsToFlowArray::GetFlow(double fixtureUnits) const
{
    return LookUpFixtureUnitFlow(
        fixtureUnits, GetSize(), [this](long long i) { return GetAt(i)->m_FixtureUnits; },
        [this](long long i) { return GetAt(i)->m_Flow; });
}

bool CDomesticWaterHeaterFixtureUnitsToFlowArray::Differs(
    const CDomesticWaterHeaterFixtureUnitsToFlowArray& other) const
{
    if (GetSize() != other.GetSize())
        return true;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CDomesticWaterHeaterFixtureUnitsToFlow& a = *GetAt(i);
        const CDomesticWaterHeaterFixtureUnitsToFlow& b = *other.GetAt(i);
        if (a.m_FixtureUnits != b.m_FixtureUnits || a.m_Flow != b.m_Flow)
            return true;
    }
    return false;
}
