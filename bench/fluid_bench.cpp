// Cost of the property calculations that every network calculation repeats: one fluid property
// look-up (water table and glycol correlations) and one complete moist-air state from each kind
// of second property.
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"

#include <benchmark/benchmark.h>

namespace {

// Temperatures that walk the table instead of hitting one cached row.
double NextTemperature(double t)
{
    t += 7.3;
    return t > 480.0 ? t - 440.0 : t;
}

void BM_WaterDensity(benchmark::State& state)
{
    const CFluid water;
    double t = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(water.GetDensity(t));
        t = NextTemperature(t);
    }
}
BENCHMARK(BM_WaterDensity);

void BM_WaterViscosity(benchmark::State& state)
{
    const CFluid water;
    double t = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(water.GetViscosity(t));
        t = NextTemperature(t);
    }
}
BENCHMARK(BM_WaterViscosity);

void BM_GlycolDensity(benchmark::State& state)
{
    const CFluid glycol(FluidPropyleneGlycol, 0.3);
    double t = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glycol.GetDensity(t));
        t = NextTemperature(t);
    }
}
BENCHMARK(BM_GlycolDensity);

void BM_GlycolSpecificHeat(benchmark::State& state)
{
    const CFluid glycol(FluidEthyleneGlycol, 0.3);
    double t = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glycol.GetSpecificHeat(t));
        t = NextTemperature(t);
    }
}
BENCHMARK(BM_GlycolSpecificHeat);

// The costliest look-up: a concentration between bands takes three band viscosities.
void BM_GlycolViscosityBetweenBands(benchmark::State& state)
{
    const CFluid glycol(FluidEthyleneGlycol, 0.25);
    double t = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glycol.GetViscosity(t));
        t = NextTemperature(t);
    }
}
BENCHMARK(BM_GlycolViscosityBetweenBands);

// One complete state: the given value changes every iteration, so each Calculate does the
// whole work (saturation pressures, humidity ratio, enthalpy, dew point and the wet-bulb search).
void BM_MoistAirFromRelativeHumidity(benchmark::State& state)
{
    CPsychrometricData air;
    air.SetDryBulb(75.0);
    double rh = 0.3;
    for (auto _ : state) {
        air.SetRelativeHumidity(rh);
        air.Calculate(14.696);
        benchmark::DoNotOptimize(air.GetWetBulb());
        rh = rh > 0.8 ? 0.3 : rh + 0.01;
    }
}
BENCHMARK(BM_MoistAirFromRelativeHumidity);

void BM_MoistAirFromWetBulb(benchmark::State& state)
{
    CPsychrometricData air;
    air.SetDryBulb(95.0);
    double wetBulb = 65.0;
    for (auto _ : state) {
        air.SetWetBulb(wetBulb);
        air.Calculate(14.696);
        benchmark::DoNotOptimize(air.GetDewPoint());
        wetBulb = wetBulb > 80.0 ? 65.0 : wetBulb + 0.1;
    }
}
BENCHMARK(BM_MoistAirFromWetBulb);

void BM_MoistAirFromEnthalpy(benchmark::State& state)
{
    CPsychrometricData air;
    air.SetDryBulb(80.0);
    double enthalpy = 25.0;
    for (auto _ : state) {
        air.SetEnthalpy(enthalpy);
        air.Calculate(12.228);
        benchmark::DoNotOptimize(air.GetWetBulb());
        enthalpy = enthalpy > 38.0 ? 25.0 : enthalpy + 0.1;
    }
}
BENCHMARK(BM_MoistAirFromEnthalpy);

} // namespace

BENCHMARK_MAIN();
