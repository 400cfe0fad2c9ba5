#include "model/SteamProperties.h"

#include "model/CUnitSystem.h"
#include "model/QuantityTable.h"

#include <cmath>

// Steam-main condensate loads for insulated steel mains in 70 °F surroundings; the last value
// of each row is the factor for mains in low ambient temperature (0 °F).
//
// Only the rows below are entered so far: the warm-up table at 0 psig and the running table at
// 10 psig. The rows of the other pressures (warm-up 5 to 1800 psig, running 30 to 1800 psig)
// still have to be taken from the standard condensate tables; until then a pressure above the
// last row finds no row and gives 0.
const double SteamMainWarmUpTable[][SteamMainColumns] = {
    {-1, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 0},
    {0, 6.2, 9.7, 12.8, 18.2, 24.6, 31.9, 48, 68, 90, 107, 140, 176, 207, 308, 1.5},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const double SteamMainRunningTable[][SteamMainColumns] = {
    {-1, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 0},
    {10, 6, 7, 9, 11, 13, 16, 20, 24, 29, 32, 36, 39, 44, 53, 1.58},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

constexpr double MissingValue = -998.0;

// Linear interpolation of one column of the saturated-steam table at an absolute pressure,
// or of hg - hf for the latent heat (column -1).
double SteamTableValue(double psig, double atmosphericPsia, int column)
{
    if (IsMissingValue(psig))
        return 0.0;
    const double p = psig + atmosphericPsia;
    auto value = [column](const double* row) {
        return column < 0 ? row[SteamColumnVapourEnthalpy] - row[SteamColumnLiquidEnthalpy] : row[column];
    };
    // Rows stand at 1, 2, ... 1000 psia: the first row at or above p is row ceil(p) - 1.
    constexpr double highest = SaturatedSteamRowCount;
    if (!(p <= highest))
        return 0.0; // above the table (or not a number)
    if (p <= 1.0)
        return value(SaturatedSteamTable[0]);
    const int i = static_cast<int>(std::ceil(p)) - 1;
    const double* row = SaturatedSteamTable[i];
    const double* before = SaturatedSteamTable[i - 1];
    const double v = value(row);
    return v - (row[SteamColumnPressure] - p) / (row[SteamColumnPressure] - before[SteamColumnPressure]) * (v - value(before));
}

// The first data row at or above the pressure and the first column at or above the size;
// null when there is none.
const double* FindSteamMainLoad(const double (*table)[SteamMainColumns], double psig, double pipeSizeInches, int& column)
{
    const double* header = table[0];
    column = 0;
    for (int c = 1; c < SteamMainColumns - 1; ++c) {
        if (header[c] >= pipeSizeInches) {
            column = c;
            break;
        }
    }
    if (column == 0)
        return nullptr;
    for (int r = 1; table[r][0] != -1.0; ++r) {
        if (table[r][0] >= psig)
            return table[r];
    }
    return nullptr;
}

double SteamMainLoad(const double (*table)[SteamMainColumns], double psig, double pipeSizeInches, bool lowAmbient)
{
    int column = 0;
    const double* row = FindSteamMainLoad(table, psig, pipeSizeInches, column);
    if (!row)
        return 0.0;
    double value = row[column];
    if (lowAmbient)
        value *= row[SteamMainColumns - 1];
    return value;
}

} // namespace

bool IsMissingValue(double x)
{
    return x == MissingValue || x < 0.0;
}

double GetSteamLatentHeat(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, -1); }
double GetSteamLiquidEnthalpy(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnLiquidEnthalpy); }
double GetSteamVapourEnthalpy(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnVapourEnthalpy); }
double GetSteamLiquidDensity(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnLiquidDensity); }
double GetSteamVapourDensity(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnVapourDensity); }
double GetSteamLiquidViscosity(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnLiquidViscosity); }
double GetSteamVapourViscosity(double psig, double atmosphericPsia) { return SteamTableValue(psig, atmosphericPsia, SteamColumnVapourViscosity); }

double GetSteamSaturationTemperature(double psig, double atmosphericPsia)
{
    if (IsMissingValue(psig))
        return NoTemperature;
    // Saturation temperature of IAPWS-IF97 region 4 (the backward equation Ts(p)), p in MPa.
    constexpr double n1 = 0.11670521452767e4, n2 = -0.72421316703206e6, n3 = -0.17073846940092e2,
                     n4 = 0.12020824702470e5, n5 = -0.32325550322333e7, n6 = 0.14915108613530e2,
                     n7 = -0.48232657361591e4, n8 = 0.40511340542057e6, n9 = -0.23855557567849,
                     n10 = 0.65017534844798e3;
    const double mpa = ConvertUnits(psig + atmosphericPsia, 1652, 1654); // psia -> MPa
    const double beta = std::sqrt(std::sqrt(mpa));
    const double E = beta * beta + n3 * beta + n6;
    const double F = n1 * beta * beta + n4 * beta + n7;
    const double G = n2 * beta * beta + n5 * beta + n8;
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    const double kelvin = (n10 + D - std::sqrt((n10 + D) * (n10 + D) - 4.0 * (n9 + n10 * D))) / 2.0;
    if (!std::isfinite(kelvin))
        return NoTemperature; // a pressure the equation cannot take (negative absolute)
    return ConvertUnits(kelvin, UnitKelvin, UnitFahrenheit);
}

double GetSteamMainWarmUpLoad(double psig, double pipeSizeInches, bool lowAmbient, double warmUpMinutes)
{
    if (psig < 0.0 || !(warmUpMinutes > 0.0))
        return 0.0;
    return SteamMainLoad(SteamMainWarmUpTable, psig, pipeSizeInches, lowAmbient) * 60.0 / warmUpMinutes;
}

double GetSteamMainRunningLoad(double psig, double pipeSizeInches, bool lowAmbient)
{
    if (psig < 0.0)
        return 0.0;
    return SteamMainLoad(SteamMainRunningTable, psig, pipeSizeInches, lowAmbient);
}
