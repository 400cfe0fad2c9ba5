#include "model/CUnitSystem.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>
#include <utility>
#include <vector>
#include <cstring>

namespace {

// Unit ids used in the cases (the header names only those the code tests for).
constexpr int F = 450, C = 451, R = 452, K = 453;
constexpr int In = 850, Ft = 851, Mm = 852, NomIn = 855, NomMm = 856;
constexpr int Cfm = 1150, Gpm = 1151, M3h = 1152, Lps = 1153;
constexpr int BtuH = 1350, Tons = 1351, Hp = 1354, Kw = 1353, NomHp = 1355, NomKw = 1356;

// A unit system with the given systems and the currency form of the "C" locale, whatever the
// environment of the test run says.
CUnitSystem MakeUnits(int primary, int secondary = UnitSystemMetric, bool showBoth = false)
{
    CUnitSystem units;
    units.LoadCurrencySettings("C");
    units.m_PrimarySystem = primary;
    units.m_SecondarySystem = secondary;
    units.m_CurrentSystem = primary;
    units.m_bShowBoth = showBoth;
    return units;
}

void ExpectClose(double expected, double actual, const char* name)
{
    EXPECT_NEAR(expected, actual, 1e-9 * std::max(1.0, std::fabs(expected))) << name;
}

// ---- The static tables

bool IsLinked(int a, int b)
{
    const auto temperature = [](int unit) { return unit >= F && unit <= K; };
    if (temperature(a) && temperature(b))
        return true;
    if ((a == NomIn && b == NomMm) || (a == NomMm && b == NomIn) || (a == NomHp && b == NomKw) ||
        (a == NomKw && b == NomHp))
        return true;
    for (const UnitConversion* row = g_UnitConversions; row->fromUnit != 0; ++row)
        if ((row->fromUnit == a && row->toUnit == b) || (row->fromUnit == b && row->toUnit == a))
            return true;
    return false;
}

TEST(QuantityTable, EveryDisplayUnitIsReachableFromItsStorageUnit)
{
    int rows = 0;
    int previous = 0;
    const QuantityInfo* row = g_QuantityInfo;
    for (; row->quantity != 0; ++row, ++rows) {
        EXPECT_GT(row->quantity, previous) << "codes ascend";
        previous = row->quantity;
        for (int system = 0; system < UnitSystemCount; ++system) {
            const QuantityDisplay& display = row->system[system];
            EXPECT_TRUE(display.unit == row->storageUnit || IsLinked(row->storageUnit, display.unit))
                << row->quantity << " in system " << system;
            EXPECT_GT(display.fineStep, 0) << row->quantity;
            EXPECT_LE(display.fineStep, display.normalStep) << row->quantity;
        }
        // Only airflow and airflow per person differ between the two metric systems.
        if (row->quantity != 1100 && row->quantity != 4100) {
            EXPECT_EQ(row->system[1].unit, row->system[2].unit) << row->quantity;
        }
    }
    EXPECT_EQ(85, rows);
    EXPECT_EQ(row, FindQuantityInfo(-5));
    EXPECT_EQ(150, row->storageUnit);
}

TEST(QuantityTable, ConversionRowsAreUniqueAndNominalTablesAscend)
{
    int rows = 0;
    for (const UnitConversion* row = g_UnitConversions; row->fromUnit != 0; ++row, ++rows) {
        EXPECT_GT(row->factor, 0) << row->fromUnit;
        // A second row of the same pair would never be reached.
        for (const UnitConversion* other = row + 1; other->fromUnit != 0; ++other)
            EXPECT_FALSE((other->fromUnit == row->fromUnit && other->toUnit == row->toUnit) ||
                         (other->fromUnit == row->toUnit && other->toUnit == row->fromUnit))
                << row->fromUnit << " " << row->toUnit;
    }
    EXPECT_EQ(83, rows);

    const auto count = [](const NominalSizePair* table) {
        int n = 0;
        for (const NominalSizePair* pair = table; pair->english != 0; ++pair, ++n) {
            if (n > 0) {
                EXPECT_GT(pair->english, pair[-1].english);
                EXPECT_GT(pair->metric, pair[-1].metric);
            }
        }
        return n;
    };
    EXPECT_EQ(16, count(g_NominalPipeSizes));
    EXPECT_EQ(38, count(g_NominalMotorSizes));
}

// ---- ConvertUnits

struct ConvertCase {
    const char* name;
    double x;
    int from;
    int to;
    double expected;
};

TEST(ConvertUnits, TemperaturesByOffsets)
{
    const ConvertCase cases[] = {
        {"F to C", 100, F, C, 37.77777777777778},    // (100 - 32) / 1.8 = 68 / 1.8
        {"F to R", 32, F, R, 491.67},                 // 32 + 459.67
        {"F to K", 32, F, K, 273.15},                 // (32 + 459.67) / 1.8 = 491.67 / 1.8
        {"C to F", 100, C, F, 212},                   // 100 x 1.8 + 32
        {"C to R", 100, C, R, 671.67},                // 180 + 491.67
        {"C to K", -40, C, K, 233.15},                // -40 + 273.15
        {"R to F", 459.67, R, F, 0},                  // 459.67 - 459.67
        {"R to C", 671.67, R, C, 100},                // (671.67 - 491.67) / 1.8 = 180 / 1.8
        {"R to C at 0 F", 459.67, R, C, -17.77777777777778}, // -32 / 1.8
        {"R to K", 459.67, R, K, 255.37222222222223}, // 459.67 / 1.8
        {"K to F", 373.15, K, F, 212},                // 671.67 - 459.67
        {"K to C", 273.15, K, C, 0},
        {"K to R", 100, K, R, 180},                   // 100 x 1.8
        {"temperature to a length stays", 100, F, In, 100},
        {"temperature difference is linear", 18, 550, 551, 10}, // 18 x 5/9
    };
    for (const ConvertCase& c : cases)
        ExpectClose(c.expected, ConvertUnits(c.x, c.from, c.to), c.name);
}

TEST(ConvertUnits, RankineAndCelsiusAreInverse)
{
    // 671.67 °R -> 100 °C -> 671.67 °R
    EXPECT_NEAR(671.67, ConvertUnits(ConvertUnits(671.67, R, C), C, R), 1e-9);
}

TEST(ConvertUnits, LinearRowsBothWays)
{
    const ConvertCase cases[] = {
        {"cfm to m3/h", 1000, Cfm, M3h, 1699},        // 1000 x 1.699
        {"cfm to l/s", 1000, Cfm, Lps, 471.95},       // 1000 x 0.47195
        {"m3/h to cfm", 1699, M3h, Cfm, 1000},        // 1699 / 1.699
        {"in to mm", 12, In, Mm, 304.8},              // 12 x 25.4
        {"in to ft", 36, In, Ft, 3},                  // row ft -> in x 12, read backwards: 36 / 12
        {"gpm to l/s", 10, Gpm, Lps, 0.6309},         // 10 x 0.06309
        {"tons to Btu/h", 2.5, Tons, BtuH, 30000},    // 2.5 x 12000
        {"Btu/h to tons", 30000, BtuH, Tons, 2.5},
        {"psi to ft of head", 10, 1752, 1751, 23.067}, // 10 x 2.3067
        {"hp to kW", 10, Hp, Kw, 7.457},              // 10 x 0.7457
        {"kW/in2 to kW/mm2", 1, 4450, 4451, 0.0015500031000062}, // 1 / 645.16
        {"same unit", 5, In, In, 5},
        {"no chains: m3/h to l/s stays", 3600, M3h, Lps, 3600},
        {"unknown pair stays", 1000, Cfm, F, 1000},
    };
    for (const ConvertCase& c : cases)
        ExpectClose(c.expected, ConvertUnits(c.x, c.from, c.to), c.name);
}

TEST(ConvertUnits, NominalSizesThroughTheirTables)
{
    const ConvertCase cases[] = {
        {"2 in", 2, NomIn, NomMm, 50},
        {"1/2 in", 0.5, NomIn, NomMm, 15},
        {"last pair", 4.5, NomIn, NomMm, 115},
        {"within 0.001", 0.1255, NomIn, NomMm, 6},        // 1/8 in pair; off the table it would be 0
        {"within 0.001 of 65 mm", 65.0005, NomMm, NomIn, 2.5}, // off the table 2.6 -> 3
        {"6 in beyond the table", 6, NomIn, NomMm, 150},  // 6 x 25 = 150, on a multiple of 25
        {"5 in beyond the table", 5, NomIn, NomMm, 125},  // 5 x 25 = 125
        {"between pairs", 2.3, NomIn, NomMm, 50},         // 57.5 to a multiple of 25: (57.5 + 12.525) / 25 -> 2
        {"0.1 in below the table", 0.1, NomIn, NomMm, 0}, // 2.5 to a multiple of 25: (2.5 + 12.525) / 25 -> 0
        {"150 mm", 150, NomMm, NomIn, 6},                 // 150 / 25
        {"65 mm", 65, NomMm, NomIn, 2.5},
        {"30 mm", 30, NomMm, NomIn, 1},                   // 30 / 25 = 1.2 -> 1
        {"nominal inch to inch stays", 2, NomIn, In, 2},
        {"nominal mm to mm stays", 50, NomMm, Mm, 50},
        {"10 hp", 10, NomHp, NomKw, 7.5},
        {"7 hp off the table", 7, NomHp, NomKw, 5.25},    // 7 x 0.75
        {"7.5 kW", 7.5, NomKw, NomHp, 10},
        {"6 kW off the table", 6, NomKw, NomHp, 8},       // 6 / 0.75
        {"nominal hp to kW stays", 10, NomHp, Kw, 10},
    };
    for (const ConvertCase& c : cases)
        ExpectClose(c.expected, ConvertUnits(c.x, c.from, c.to), c.name);
}

TEST(ConvertUnits, StandardSizeTests)
{
    EXPECT_TRUE(IsStandardNominalInch(0.375));           // 3/8 in pair
    EXPECT_TRUE(IsStandardNominalInch(5.95));            // within 0.1 of 6
    EXPECT_FALSE(IsStandardNominalInch(2.559));          // 0.059 from 2 1/2, 0.441 from 3
    EXPECT_FALSE(IsStandardNominalInch(15.0 / 25.4));    // 0.5906: 0.09 from 1/2, 0.41 from 1
    EXPECT_TRUE(IsStandardNominalMillimetre(65));        // pair
    EXPECT_TRUE(IsStandardNominalMillimetre(179.9));     // 4.9 from 175
    EXPECT_FALSE(IsStandardNominalMillimetre(181));      // 6 from 175
    EXPECT_FALSE(IsStandardNominalMillimetre(59.9));     // 9.9 from 50, 5.1 from 65
    EXPECT_TRUE(IsStandardMotorHp(7.5));
    EXPECT_FALSE(IsStandardMotorHp(7.4));
    EXPECT_TRUE(IsStandardMotorKw(5.5));
    EXPECT_FALSE(IsStandardMotorKw(5.6));
}

// ---- Rounding and conversion to and from display units

struct RoundCase {
    const char* name;
    int quantity;
    int system;
    bool fine;
    double value;
    double expected;
};

// Steps round with 0.501 step added away from zero, then truncated to whole steps.
TEST(UnitSystemRounding, SmallPositiveValuesKeepOneStep)
{
    // Quantity 1000 (ft³), English, fine step 0.01 (normal 0.1): stored unit = display unit.
    const RoundCase cases[] = {
        {"below a millionth of a step", 1000, 0, true, 0.000000004, 0}, // < 0.01 / 1e6
        {"tiny positive", 1000, 0, true, 0.0000004, 0.01},
        {"under one step", 1000, 0, true, 0.004, 0.01},
        {"under one normal step", 1000, 0, false, 0.004, 0.1},
        {"negative", 1000, 0, true, -0.006, -0.01},   // ceil((-0.006 - 0.00501) / 0.01) = -1
        {"negative, normal step", 1000, 0, false, -0.006, 0}, // ceil((-0.006 - 0.0501) / 0.1) = 0
        {"zero", 1000, 0, true, 0, 0},
        {"1.4 steps", 1000, 0, true, 0.014, 0.01},    // floor(1.4 + 0.501) = 1
        {"1.5 steps", 1000, 0, true, 0.015, 0.02},    // floor(1.5 + 0.501) = 2
        // Temperature and enthalpies round plainly.
        {"temperature", 400, 0, false, 0.04, 0},       // floor(0.4 + 0.501) = 0
        {"temperature difference", 500, 0, false, 0.04, 0.1},
        {"enthalpy Btu/lb", 2200, 0, false, 0.04, 0},
        {"enthalpy kJ/kg", 2201, 0, false, 0.04, 0},
        // A remainder of 0.499 step or more rounds away from zero.
        {"2.4995 whole percent", 201, 0, false, 2.4995, 3},
        {"2.498 whole percent", 201, 0, false, 2.498, 2},
        {"fine step", 400, 1, true, 37.777, 37.78},   // floor(3777.7 + 0.501) = 3778
        {"normal step", 400, 1, false, 37.777, 37.8}, // floor(377.77 + 0.501) = 378
    };
    for (const RoundCase& c : cases) {
        CUnitSystem units = MakeUnits(c.system);
        units.SelectQuantity(c.quantity, c.fine, false);
        ExpectClose(c.expected, units.RoundToStep(c.value), c.name);
    }
}

TEST(UnitSystemRounding, ToDisplayConvertsThenRoundsToTheStep)
{
    const RoundCase cases[] = {
        {"percent", 200, 0, false, 0.123456, 12.3},          // 12.3456 %, step 0.1
        {"percent fine", 200, 0, true, 0.123456, 12.3456},   // step 1e-6
        {"whole percent", 201, 0, false, 0.305, 31},         // 30.5 + 0.501 -> 31
        {"slope in/ft", 300, 0, false, 0.02, 0.24},          // 0.02 x 12
        {"slope mm/m", 300, 1, false, 0.02, 20},             // 0.02 x 1000
        {"100 F in English", 400, 0, false, 100, 100},
        {"100 F in m3/h metric", 400, 1, false, 100, 37.8},  // 37.78 -> 37.8
        {"100 F in l/s metric", 400, 2, false, 100, 37.8},
        {"100 F fine", 400, 2, true, 100, 37.78},
        {"temperature difference", 500, 1, false, 18, 10},   // 18 x 5/9
        {"mass", 600, 2, false, 100, 45.4},                  // 45.359237 kg
        {"nominal 2 in", 800, 1, false, 2, 50},
        {"nominal 6 in", 800, 1, false, 6, 150},
        {"nominal 0.1 in", 800, 2, false, 0.1, 0},
        {"small length", 801, 1, false, 1, 25},             // 25.4 mm, step 1
        {"feet to mm", 803, 1, false, 10, 3050},             // 3048 mm, step 10: 304.8 + 0.501 -> 305
        {"feet to m", 804, 2, false, 10, 3.05},              // 3.048 m, step 0.01
        {"altitude", 805, 1, false, 1000, 305},              // 304.8 m, step 1
        {"inches shown in feet", 806, 0, false, 30, 2.5},    // 30 / 12
        {"feet and inches as a number", 807, 0, false, 62, 5}, // 5.17 ft, step 1
        {"feet and inches metric", 807, 1, false, 62, 1.57}, // 62 x 0.0254 = 1.5748 m
        {"area", 900, 1, false, 100, 9.29},                  // 9.290304 m²
        {"volume", 1000, 2, false, 100, 2.83},               // 2.831685 m³
        {"liquid volume", 1001, 1, false, 10, 37.9},         // 37.854 l, step 0.1
        {"1000 cfm in m3/h", 1100, 1, false, 1000, 1699},    // 1000 x 1.699
        {"1000 cfm in l/s", 1100, 2, false, 1000, 472},      // 471.95 + 0.501 -> 472
        {"liquid flow", 1101, 2, false, 10, 0.63},           // 0.6309 l/s, step 0.01
        {"liquid flow fine", 1101, 2, true, 10, 0.631},      // step 0.001
        {"heat rate Btu/h", 1300, 0, false, 12345, 12300},   // step 100
        {"heat rate W", 1300, 1, false, 12345, 3620},        // 3617.96 W, step 10
        {"tons", 1301, 0, false, 30000, 2.5},                // 30000 / 12000
        {"tons as kW", 1301, 1, false, 30000, 8.79},         // 8.7921 kW
        {"motor power", 1302, 1, false, 10, 7.46},           // 7.457 kW, step 0.01
        {"nominal motor", 1305, 1, false, 10, 7.5},
        {"gauge pressure", 1600, 1, false, 10, 68.9},        // 68.94757 kPa
        {"air pressure", 1701, 1, false, 0.5, 124},          // 124.42 Pa, step 1
        {"head", 1702, 2, false, 10, 29.9},                  // 10 x 2.99 kPa
        {"velocity", 1900, 1, false, 1000, 5.08},            // 1000 x 0.00508 m/s
        {"specific heat", 2400, 1, false, 1, 4187},          // 4186.8, step 1
        {"density", 2500, 1, false, 62.4, 1000},             // 999.55 kg/m³, step 1
        {"U-value", 3900, 1, false, 1, 5.68},                // 5.678263
        {"airflow per person m3/h", 4100, 1, false, 20, 34}, // 33.98, step 0.1
        {"airflow per person l/s", 4100, 2, false, 20, 9.4}, // 9.439
        {"power per area", 4400, 1, false, 1, 0.00155},      // 1 / 645.16 = 0.00155000, step 1e-5
        {"unknown code", 12345, 0, false, 1.23456789, 1.234568}, // terminator row, step 1e-6
        {"money per hour", 3200, 1, false, 50, 50},          // x 1, currency step 0.01
        {"money per area", 3600, 2, false, 1, 10.76},        // 1 / 0.09290304 = 10.7639
    };
    for (const RoundCase& c : cases) {
        CUnitSystem units = MakeUnits(c.system);
        ExpectClose(c.expected, units.ToDisplay(c.quantity, c.value, c.fine), c.name);
    }
}

TEST(UnitSystemRounding, ToStorageRoundsTheTypedValueBeforeConverting)
{
    const RoundCase cases[] = {
        {"5 ft", 807, 0, false, 5, 60},                  // 5 x 12
        {"5.4 ft", 807, 0, false, 5.4, 60},              // step 1: 5
        {"5.5 ft", 807, 0, false, 5.5, 72},              // step 1: 6
        {"37.8 C", 400, 1, false, 37.8, 100.04},         // 37.8 x 1.8 + 32
        {"37.84 C", 400, 1, false, 37.84, 100.04},       // rounded to 37.8 first
        {"37.78 C fine", 400, 1, true, 37.78, 100.004},  // 68.004 + 32
        {"1699 m3/h", 1100, 1, false, 1699, 1000},
        {"472 l/s", 1100, 2, false, 472, 1000.1059434262104}, // 472 / 0.47195
        {"50 mm nominal", 800, 1, false, 50, 2},
        {"150 mm nominal", 800, 2, false, 150, 6},       // 150 / 25
        {"0.000000004 ft3", 1000, 0, true, 0.000000004, 0},
        {"0.0000004 ft3", 1000, 0, true, 0.0000004, 0.01},
        {"0.004 ft3", 1000, 0, true, 0.004, 0.01},
        {"-0.006 ft3", 1000, 0, true, -0.006, -0.01},
        {"12.34 %", 200, 0, false, 12.34, 0.123},        // 12.3 / 100
    };
    for (const RoundCase& c : cases) {
        CUnitSystem units = MakeUnits(c.system);
        EXPECT_NEAR(c.expected, units.ToStorage(c.quantity, c.value, c.fine), 1e-9) << c.name;
    }
}

// ---- Texts

struct FormatCase {
    const char* name;
    int quantity;
    int system;
    bool fine;
    bool feetInch;
    double value;
    const char* expected;
};

TEST(UnitSystemFormat, ValueWithItsLabel)
{
    const FormatCase cases[] = {
        {"100 F English", 400, 0, false, true, 100, "100°F"},
        {"100 F metric", 400, 1, false, true, 100, "37.8°C"},
        {"100 F metric l/s", 400, 2, false, true, 100, "37.8°C"},
        {"15 digits", 400, 0, false, true, 72.10000000000001, "72.1°F"},
        {"no temperature", 400, 0, false, true, -999, "?°F"},
        {"no temperature metric", 400, 1, false, true, -999, "?°C"},
        {"no pressure", 1600, 0, false, true, -998, "? psig"},
        {"no pressure metric", 1600, 2, false, true, -998, "? kPa"},
        {"-999 is a pressure", 1600, 0, false, true, -999, "-999 psig"},
        {"-998 is a temperature", 400, 0, false, true, -998, "-998°F"},
        {"airflow English", 1100, 0, false, true, 1000, "1000 cfm"},
        {"airflow m3/h", 1100, 1, false, true, 1000, "1699 m³/h"},
        {"airflow l/s", 1100, 2, false, true, 1000, "472 l/s"},
        {"25 ft 11.7 in", 807, 0, false, true, 311.7, "26'"},      // 25 ft, 11.7 in rounds to 12
        {"5 ft 2 in", 807, 0, false, true, 62, "5' 2\""},
        {"whole feet", 807, 0, false, true, 60, "5'"},
        {"feet marks without the flag", 807, 0, false, false, 62, "5' 2\""},
        {"whole feet without the flag", 807, 0, false, false, 60, "5'"},
        {"zero length", 807, 0, false, true, 0, "0'"},
        {"feet and inches metric", 807, 1, false, true, 62, "1.57 m"},
        {"inch mark", 802, 0, false, true, 12.5, "12.5\""},
        {"inch abbreviation", 802, 0, false, false, 12.5, "12.5 in"},
        {"foot mark", 806, 0, false, true, 30, "2.5'"},
        {"foot abbreviation", 806, 0, false, false, 30, "2.5 ft"},
        {"nominal inch", 800, 0, false, true, 0.5, "0.5\""},
        {"nominal mm", 800, 1, false, true, 0.5, "15 mm"},
        {"percent", 200, 0, false, true, 0.5, "50%"},
        {"ratio without label", 301, 0, false, true, 0.5, "0.5"},
        {"unknown code", 12345, 0, false, true, 1.5, "1.5"},
        {"rounds to zero from below", 500, 0, false, true, -0.04, "0°F"}, // ceil(-0.4 - 0.501) = -0
        {"money", 3100, 0, false, true, 12.345, "$12.35"},
        {"money per hour", 3200, 0, false, true, 50, "$50/hr"},
        {"money per hour metric", 3200, 1, false, true, 50, "$50/h"},
        {"money per area metric", 3600, 2, false, true, 1, "$10.76/m²"},
        {"money per length", 3400, 0, false, true, 2, "$2/ft"},
        {"money per length metric", 3400, 1, false, true, 1, "$3.28/m"},  // 1 / 0.3048 = 3.2808
    };
    for (const FormatCase& c : cases) {
        CUnitSystem units = MakeUnits(c.system);
        char text[100];
        const int length = units.SelectAndFormatQuantity(text, sizeof text, c.quantity, c.value, c.fine, c.feetInch);
        EXPECT_STREQ(c.expected, text) << c.name;
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), length) << c.name;
        EXPECT_EQ(CString(c.expected), units.SelectAndFormatQuantity(c.quantity, c.value, c.fine, c.feetInch))
            << c.name;
    }
}

TEST(UnitSystemFormat, ValueAloneAndNoValueMarks)
{
    CUnitSystem units = MakeUnits(UnitSystemMetric);
    EXPECT_EQ(CString("?"), units.FormatValue(400, -999, false));
    EXPECT_EQ(CString("?"), units.FormatValue(1600, -998, false));
    EXPECT_EQ(CString("37.8"), units.FormatValue(400, 100, false));
    EXPECT_EQ(CString("37.78"), units.FormatValue(400, 100, true));
    units.m_CurrentSystem = units.m_PrimarySystem = UnitSystemEnglish;
    EXPECT_EQ(CString("5"), units.FormatValue(807, 62, false)); // the number of feet, step 1

    // The buffer form answers the length and uses the last selection.
    units.SelectQuantity(1100, false, true);
    char text[16];
    EXPECT_EQ(4, units.FormatValue(text, sizeof text, 1000.4));
    EXPECT_STREQ("1000", text);
}

TEST(UnitSystemFormat, UnitTextWithoutTheNumberSign)
{
    CUnitSystem units = MakeUnits(UnitSystemEnglish);
    EXPECT_EQ(CString("gpm"), units.GetUnitText(1101, false, true));
    EXPECT_EQ(CString(" gpm"), units.GetUnitText(1101, true, true));
    EXPECT_EQ(CString("°F"), units.GetUnitText(400, false, true));
    EXPECT_EQ(CString("\""), units.GetUnitText(802, false, true));
    EXPECT_EQ(CString("in"), units.GetUnitText(802, false, false));
    EXPECT_EQ(CString("$"), units.GetUnitText(3100, false, true));
    EXPECT_EQ(CString(""), units.GetUnitText(100, false, true));
    char text[20];
    EXPECT_EQ(3, units.FormatUnitLabel(text, sizeof text, 1100, false, true));
    EXPECT_STREQ("cfm", text);
    units.m_CurrentSystem = UnitSystemMetricLps;
    EXPECT_EQ(CString("l/s"), units.FormatUnitLabel(1100, false, true));
    EXPECT_EQ(CString("# l/s"), units.GetUnitLabel());
}

TEST(UnitSystemFormat, LabelPatterns)
{
    CUnitSystem units = MakeUnits(UnitSystemEnglish);
    EXPECT_EQ(CString("#"), units.GetUnitLabel(150));
    EXPECT_EQ(CString("#"), units.GetUnitLabel(352));
    EXPECT_EQ(CString("#"), units.GetUnitLabel(9999));
    EXPECT_EQ(CString("#°K"), units.GetUnitLabel(K));
    EXPECT_EQ(CString("#' #\""), units.GetUnitLabel(854));
    EXPECT_EQ(CString("# Btu·m/gal·°F"), units.GetUnitLabel(2350));
    EXPECT_EQ(CString("# in. H2O/100'"), units.GetUnitLabel(1850));
    units.SelectQuantity(800, false, true);
    EXPECT_EQ(CString("#\""), units.GetUnitLabel(NomIn));
    EXPECT_EQ(CString("#'"), units.GetUnitLabel(Ft));
    units.SelectQuantity(800, false, false);
    EXPECT_EQ(CString("# in"), units.GetUnitLabel(NomIn));
    EXPECT_EQ(CString("# ft"), units.GetUnitLabel(Ft));
}

TEST(UnitSystemFormat, BuffersAreCutAndTerminated)
{
    CUnitSystem units = MakeUnits(UnitSystemMetric);
    char text[8] = "xxxxxxx";
    EXPECT_EQ(3, units.SelectAndFormatQuantity(text, 4, 1100, 1000, false, true));
    EXPECT_STREQ("169", text);
    EXPECT_EQ(0, units.SelectAndFormatQuantity(text, 1, 1100, 1000, false, true));
    EXPECT_STREQ("", text);
    text[0] = 'x';
    EXPECT_EQ(0, units.SelectAndFormatQuantity(text, 0, 1100, 1000, false, true));
    EXPECT_EQ('x', text[0]);
    EXPECT_EQ(0, units.SelectAndFormatQuantity(nullptr, 10, 1100, 1000, false, true));
    // "37.8°C" is 7 bytes; 5 fit, and half a degree sign is not kept.
    EXPECT_EQ(4, units.SelectAndFormatQuantity(text, 6, 400, 100, false, true));
    EXPECT_STREQ("37.8", text);
}

// ---- Dual output

struct DualCase {
    const char* name;
    int primary;
    int secondary;
    bool showBoth;
    int quantity;
    bool fine;
    double value;
    const char* expected;
};

TEST(UnitSystemDual, SecondSystemInParenthesesWhenItDiffers)
{
    const DualCase cases[] = {
        {"liquid flow", 0, 2, true, 1101, false, 10, "10 gpm (0.63 l/s)"},
        {"liquid flow fine", 0, 2, true, 1101, true, 10, "10 gpm (0.631 l/s)"},
        {"temperature", 0, 1, true, 400, false, 70, "70°F (21.1°C)"},        // 38 / 1.8 = 21.11
        {"metric first", 2, 0, true, 1101, false, 10, "0.63 l/s (10 gpm)"},
        {"no temperature", 0, 1, true, 400, false, -999, "?°F (?°C)"},
        {"same text once", 0, 1, true, 2100, false, 1750, "1750 rpm"},
        {"show-both off", 0, 2, false, 1101, false, 10, "10 gpm"},
        {"airflow by system", 1, 2, true, 1100, false, 1000, "1699 m³/h (472 l/s)"},
    };
    for (const DualCase& c : cases) {
        CUnitSystem units = MakeUnits(c.primary, c.secondary, c.showBoth);
        char text[200];
        const int length = units.FormatDual(text, sizeof text, c.quantity, c.value, c.fine, true);
        EXPECT_STREQ(c.expected, text) << c.name;
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), length) << c.name;
        EXPECT_EQ(c.primary, units.m_CurrentSystem) << c.name;
        EXPECT_EQ(CString(c.expected), units.FormatDual(c.quantity, c.value, c.fine, true)) << c.name;
    }
}

TEST(UnitSystemDual, LeavesThePrimarySystemCurrent)
{
    // A caller that switched to the secondary system gets that system's text and the
    // primary system back.
    CUnitSystem units = MakeUnits(UnitSystemEnglish, UnitSystemMetricLps, false);
    units.m_CurrentSystem = units.m_SecondarySystem;
    EXPECT_EQ(CString("0.63 l/s"), units.FormatDual(1101, 10, false, true));
    EXPECT_EQ(UnitSystemEnglish, units.m_CurrentSystem);
}

// ---- Selection state

TEST(UnitSystemSelection, ConstructionSelectsTheTerminatorWithFootMarks)
{
    CUnitSystem units;
    EXPECT_EQ(UnitSystemEnglish, units.m_PrimarySystem);
    EXPECT_EQ(UnitSystemMetric, units.m_SecondarySystem);
    EXPECT_EQ(UnitSystemEnglish, units.m_CurrentSystem);
    EXPECT_FALSE(units.m_bShowBoth);
    EXPECT_EQ(CString("#"), units.GetUnitLabel());
    EXPECT_EQ(CString("#\""), units.GetUnitLabel(In));   // feet-inch symbols on
    EXPECT_DOUBLE_EQ(1.234568, units.RoundToStep(1.23456789)); // terminator step 1e-6
    EXPECT_EQ(CString("1.5"), units.FormatQuantity(1.5));
}

TEST(UnitSystemSelection, ConversionsSelectWithoutFootMarks)
{
    CUnitSystem units = MakeUnits(UnitSystemEnglish);
    units.SelectQuantity(802, true, true);
    EXPECT_EQ(CString("12.5\""), units.FormatQuantity(12.5));
    units.ToDisplay(802, 12.5, false);
    EXPECT_EQ(CString("12.5 in"), units.FormatQuantity(12.5));
    // Normal step of 802 is 0.1 once ToDisplay has selected it without the fine flag.
    EXPECT_EQ(CString("12.3 in"), units.FormatQuantity(12.345));

    // An unknown code selects the terminator row: a bare number with step 1e-6.
    units.SelectQuantity(4242, false, true);
    EXPECT_EQ(CString("#"), units.GetUnitLabel());
    EXPECT_EQ(CString("0.123457"), units.FormatQuantity(0.12345678)); // 123456.78 + 0.501 -> 123457 steps
}

TEST(UnitSystemSelection, OutOfRangeCurrentSystemReadsAsEnglish)
{
    CUnitSystem units = MakeUnits(UnitSystemEnglish);
    units.m_CurrentSystem = 7;
    EXPECT_EQ(CString("1000 cfm"), units.SelectAndFormatQuantity(1100, 1000, false, true));
}

// ---- Nominal sizes of metric projects

TEST(UnitSystemNominal, MetricSizesBecomeTheirNominalInchPartners)
{
    struct Case {
        const char* name;
        double stored;
        double expected;
    } cases[] = {
        {"15 mm", 15.0 / 25.4, 0.5},     // 0.5906 in: not standard, 15 mm is
        {"65 mm", 65.0 / 25.4, 2.5},     // 2.559 in: not standard, 65 mm is
        {"50 mm", 50.0 / 25.4, 50.0 / 25.4}, // 1.9685 in: within 0.1 of 2, stays
        {"2 in", 2, 2},
        {"1.5 in", 1.5, 1.5},
        {"175 mm", 175.0 / 25.4, 7},     // 6.89 in: 0.11 from 7; 175 mm a multiple of 25 -> 175 / 25
        {"2.3 in", 2.3, 2.3},            // 58.42 mm: 8.42 from 50 and 6.58 from 65
    };
    CUnitSystem metric = MakeUnits(UnitSystemMetricLps, UnitSystemEnglish);
    CUnitSystem english = MakeUnits(UnitSystemEnglish);
    for (const Case& c : cases) {
        double size = c.stored;
        metric.AdjustNominalSize(size);
        EXPECT_NEAR(c.expected, size, 1e-12) << c.name;
        size = c.stored;
        english.AdjustNominalSize(size);
        EXPECT_EQ(c.stored, size) << c.name << " English";
    }
}

TEST(UnitSystemNominal, MetricMotorsBecomeTheirNominalHorsepower)
{
    CUnitSystem metric = MakeUnits(UnitSystemMetric, UnitSystemEnglish);
    double hp = 7.5 / 0.7457; // 10.06 hp: not standard, 7.5 kW is
    metric.AdjustMotorSize(hp);
    EXPECT_DOUBLE_EQ(10, hp);
    hp = 10;
    metric.AdjustMotorSize(hp);
    EXPECT_DOUBLE_EQ(10, hp);
    hp = 7.4; // 5.518 kW: no table value
    metric.AdjustMotorSize(hp);
    EXPECT_DOUBLE_EQ(7.4, hp);

    CUnitSystem english = MakeUnits(UnitSystemEnglish);
    hp = 7.5 / 0.7457;
    english.AdjustMotorSize(hp);
    EXPECT_DOUBLE_EQ(7.5 / 0.7457, hp);
}

// ---- Currency

TEST(UnitSystemCurrency, CLocaleGivesDollarsAndCents)
{
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    const locale_t threadLocale = uselocale(static_cast<locale_t>(0));
    for (const char* name : {"C", "POSIX", "C.UTF-8", "no_SUCH.locale"}) {
        CUnitSystem units;
        units.SetCurrencyFormat("€", 0, 0, 1); // something else first
        units.LoadCurrencySettings(name);
        EXPECT_EQ(CString("$"), units.m_CurrencySymbol) << name;
        EXPECT_DOUBLE_EQ(0.01, units.m_CurrencyStep) << name;
        EXPECT_EQ(1, units.m_bSymbolFirst) << name;
        EXPECT_EQ(0, units.m_bSymbolSpaced) << name;
        EXPECT_EQ(CString("$12.35"), units.SelectAndFormatQuantity(3100, 12.345, false, true)) << name;
    }
    EXPECT_EQ(processLocale, std::setlocale(LC_ALL, nullptr));
    EXPECT_EQ(threadLocale, uselocale(static_cast<locale_t>(0)));
}

TEST(UnitSystemCurrency, MonetaryFactsOfALocale)
{
    struct Case {
        const char* name;
        const char* symbol;
        int digits;
        int precedes;
        int sepBySpace;
        double value;
        const char* expected;
    } cases[] = {
        {"euro after, spaced", "€", 2, 0, 1, 12.345, "12.35 €"},
        {"after, not spaced", "€", 2, 0, 0, 12.345, "12.35€"},
        {"before, spaced", "kr", 2, 1, 1, 12.345, "kr 12.35"},
        {"sign separation only", "kr", 2, 1, 2, 12.345, "kr12.35"},
        {"no digits: whole units", "¥", 0, 1, 0, 12.6, "¥13"},        // step 1
        {"no digits: rounds down", "¥", 0, 1, 0, 12.4, "¥12"},
        {"three digits", "KD", 3, 1, 1, 1.2345, "KD 1.235"},           // floor(1234.5 + 0.501)
        {"nothing given", "", CHAR_MAX, CHAR_MAX, CHAR_MAX, 12.345, "$12.35"},
        {"negative digits", "", -1, 1, 0, 12.345, "$12.35"},
        {"half a position keeps the default", "€", 2, 0, CHAR_MAX, 1, "€1"},
        {"number sign removed", "#$", 2, 1, 0, 1, "$1"},
    };
    for (const Case& c : cases) {
        CUnitSystem units = MakeUnits(UnitSystemEnglish);
        units.SetCurrencyFormat(c.symbol, c.digits, c.precedes, c.sepBySpace);
        EXPECT_EQ(CString(c.expected), units.SelectAndFormatQuantity(3100, c.value, false, true)) << c.name;
    }
}

TEST(UnitSystemCurrency, TypedMoneyRoundsToTheCurrencyStep)
{
    CUnitSystem units = MakeUnits(UnitSystemMetric);
    units.SetCurrencyFormat("¥", 0, 1, 0);
    EXPECT_DOUBLE_EQ(13, units.ToStorage(3100, 12.6, false));
    EXPECT_DOUBLE_EQ(1, units.ToStorage(3100, 0.2, false)); // a small positive amount keeps one step
    // 10 per hour, step 1 on the display side, then x 1 back to per hour.
    EXPECT_DOUBLE_EQ(10, units.ToStorage(3200, 10.4, false));
}

TEST(UnitSystemCurrency, OverlongSymbolIsCutAtACharacter)
{
    CUnitSystem units = MakeUnits(UnitSystemEnglish);
    std::string symbol(48, 'a');
    symbol += "€"; // bytes 48..50: the euro sign would straddle the 49-byte limit
    units.SetCurrencyFormat(symbol.c_str(), 2, 1, 0);
    EXPECT_EQ(CString(std::string(48, 'a')), units.m_CurrencySymbol);
}

// Sets environment variables for the life of the object and puts the old values back.
class ScopedEnvironment {
public:
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.first)
                ::setenv(name.c_str(), value.second.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, std::make_pair(old != nullptr, old ? std::string(old) : std::string()));
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_saved;
};

// Real locales, compiled from the system's locale sources into a temporary folder, so the
// reading of monetary data is tested on a machine that has only the C locales installed. One
// test, so the locales are compiled once per run.
TEST(LocaleCurrency, ReadsTheLocalesOfTheCLibrary)
{
    const TempFolder folder;
    const std::string dir = folder.Path().string();
    const std::string command = "localedef -i ja_JP -f UTF-8 '" + dir + "/ja_JP.UTF-8' >/dev/null 2>&1 & " +
                                "localedef -i de_DE@euro -f ISO-8859-15 '" + dir +
                                "/de_DE@euro' >/dev/null 2>&1 & wait";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    for (const char* name : {"ja_JP.UTF-8", "de_DE@euro"})
        if (!std::filesystem::exists(folder / name))
            GTEST_SKIP() << "localedef or the locale sources are not available";

    ScopedEnvironment environment;
    environment.Set("LOCPATH", dir.c_str());
#ifdef __SANITIZE_ADDRESS__
    // The C library keeps the search path that LOCPATH gives on every locale it opens and never
    // frees it; that is its own leak, not ours.
    __lsan_disable();
    struct EnableLeakCheck {
        ~EnableLeakCheck() { __lsan_enable(); }
    } enableLeakCheck;
#endif

    {
        SCOPED_TRACE("Japanese: no digits after the point, symbol first and not spaced");
        CUnitSystem units = MakeUnits(UnitSystemEnglish);
        units.LoadCurrencySettings("ja_JP.UTF-8");
        EXPECT_EQ(CString("￥"), units.m_CurrencySymbol);
        EXPECT_DOUBLE_EQ(1, units.m_CurrencyStep);
        EXPECT_EQ(CString("￥13"), units.SelectAndFormatQuantity(3100, 12.6, false, true));
    }
    {
        SCOPED_TRACE("German in ISO-8859-15: the symbol arrives as UTF-8, after the number, spaced");
        CUnitSystem units = MakeUnits(UnitSystemEnglish);
        units.LoadCurrencySettings("de_DE@euro");
        EXPECT_EQ(CString("€"), units.m_CurrencySymbol);
        EXPECT_EQ(CString("12.35 €"), units.SelectAndFormatQuantity(3100, 12.345, false, true));
        EXPECT_EQ(CString("€"), units.GetUnitText(3100, false, true));
    }
    {
        SCOPED_TRACE("Construction reads the user's money locale and leaves the process locale");
        environment.Set("LC_ALL", nullptr);
        environment.Set("LANG", nullptr);
        environment.Set("LC_MONETARY", "de_DE@euro");
        const std::string processLocale = std::setlocale(LC_ALL, nullptr);
        CUnitSystem units;
        EXPECT_EQ(CString("50 €/hr"), units.SelectAndFormatQuantity(3200, 50, false, true));
        EXPECT_EQ(processLocale, std::setlocale(LC_ALL, nullptr));
        environment.Set("LC_ALL", "ja_JP.UTF-8"); // LC_ALL wins over LC_MONETARY
        units.LoadCurrencySettings();
        EXPECT_EQ(CString("￥"), units.m_CurrencySymbol);
    }
    {
        SCOPED_TRACE("Numbers keep the decimal point under a comma locale");
        // The desktop toolkit puts the user's locale in force for the whole process.
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(nullptr, std::setlocale(LC_NUMERIC, "de_DE@euro"));
        const std::string decimalPoint = localeconv()->decimal_point;
        CUnitSystem units = MakeUnits(UnitSystemEnglish);
        const CString text = units.SelectAndFormatQuantity(1101, 12.5, false, true);
        std::setlocale(LC_NUMERIC, previous.c_str());
        EXPECT_EQ(",", decimalPoint);
        EXPECT_EQ(CString("12.5 gpm"), text);
    }
}

} // namespace
