// The look-up shared by the fixture-unit-to-flow tables (see
// CDomesticPipeFixtureUnitsToFlowArray::GetFlow).
#pragma once

#include <cmath>

// Rows within this many fixture units of the load match it.
constexpr double FixtureUnitTolerance = 0.1;

// units(i) and flow(i) read row i of count rows, in the order the table holds them.
template <class Units, class Flow> double LookUpFixtureUnitFlow(double load, long long count, Units units, Flow flow)
{
    if (load <= 0.0)
        return 0.0;
    for (long long i = 0; i < count; ++i) {
        const double u = units(i);
        if (std::fabs(u - load) < FixtureUnitTolerance)
            return flow(i);
        if (u - load > FixtureUnitTolerance) {
            if (i == 0)
                return flow(i);
            const double u0 = units(i - 1);
            const double f0 = flow(i - 1);
            return f0 + (load - u0) / (u - u0) * (flow(i) - f0);
        }
    }
    return 0.0;
}
