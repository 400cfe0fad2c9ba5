#include "model/project/CDomesticPipeFixtureUnitsToFlow.h"

#include "data/FixtureUnitTables.h"
#include "model/project/FixtureUnitLookup.h"

#include <algorithm>

void CDomesticPipeFixtureUnitsToFlowArray::DeleteAll()
{
    for (CDomesticPipeFixtureUnitsToFlow* row : *this)
        delete row;
    RemoveAll();
}

void CDomesticPipeFixtureUnitsToFlowArray::LoadDefaults()
{
    DeleteAll();
    for (const double* r = GetBuiltInPipeFixtureUnitRows(); r[0] != -1.0; r += 3)
        AddRow(r[0], r[1], r[2]);
}

void CDomesticPipeFixtureUnitsToFlowArray::Copy(const CDomesticPipeFixtureUnitsToFlowArray& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (const CDomesticPipeFixtureUnitsToFlow* row : other)
        Add(new CDomesticPipeFixtureUnitsToFlow(*row));
}

void CDomesticPipeFixtureUnitsToFlowArray::AddRow(double fixtureUnits, double flowFlushTank, double flowFlushometer)
{
    Add(new CDomesticPipeFixtureUnitsToFlow{fixtureUnits, flowFlushTank, flowFlushometer});
}

void CDomesticPipeFixtureUnitsToFlowArray::SortByFixtureUnits()
{
    std::stable_sort(begin(), end(),
                     [](const auto* a, const auto* b) { return a->m_FixtureUnits < b->m_FixtureUnits; });
}

double CDomesticPipeFixtureUnitsToFlowArray::GetFlow(double fixtureUnits, bool flushometer) const
{
    return LookUpFixtureUnitFlow(
        fixtureUnits, GetSize(), [this](long long i) { return GetAt(i)->m_FixtureUnits; },
        [this, flushometer](long long i) {
            return flushometer ? GetAt(i)->m_FlowFlushometer : GetAt(i)->m_FlowFlushTank;
        });
}

bool CDomesticPipeFixtureUnitsToFlowArray::Differs(const CDomesticPipeFixtureUnitsToFlowArray& other) const
{
    if (GetSize() != other.GetSize())
        return true;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CDomesticPipeFixtureUnitsToFlow& a = *GetAt(i);
        const CDomesticPipeFixtureUnitsToFlow& b = *other.GetAt(i);
        if (a.m_FixtureUnits != b.m_FixtureUnits || a.m_FlowFlushTank != b.m_FlowFlushTank ||
            a.m_FlowFlushometer != b.m_FlowFlushometer)
            return true;
    }
    return false;
}
