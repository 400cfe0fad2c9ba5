#include "model/project/CPipeDiameterData.h"

namespace {

// Lengths below this count as not given.
constexpr double LengthTolerance = 0.1;

} // namespace

void UpdatePipeDiameterData(CPipeDiameterDataArray& rows, const CPipeDiameterData& row)
{
    for (CPipeDiameterData& own : rows) {
        if (own.m_NominalSize != row.m_NominalSize)
            continue;
        if (row.m_UnitLength > LengthTolerance)
            own.m_UnitLength = row.m_UnitLength;
        if (row.m_MinimumLength > LengthTolerance)
            own.m_MinimumLength = row.m_MinimumLength;
        return;
    }
}

void MergePipeDiameterList(CPipeDiameterDataArray& rows, const CPipeDiameterDataArray& defaults)
{
    INT_PTR i = 0;
    while (i < rows.GetSize() && i < defaults.GetSize()) {
        CPipeDiameterData& own = rows[i];
        const CPipeDiameterData& def = defaults[i];
        if (own.m_NominalSize == def.m_NominalSize) {
            if (own.m_UnitLength < LengthTolerance)
                own.m_UnitLength = def.m_UnitLength;
            if (own.m_MinimumLength < LengthTolerance)
                own.m_MinimumLength = def.m_MinimumLength;
            ++i;
        } else if (def.m_NominalSize < own.m_NominalSize) {
            rows.InsertAt(i, def);
        } else {
            rows.RemoveAt(i);
        }
    }
}
