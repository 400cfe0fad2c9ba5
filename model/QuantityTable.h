// The static unit data behind CUnitSystem: one row per quantity code (storage unit, display
// unit and rounding steps in each unit system), the linear conversion factors between unit
// ids, the label pattern of each unit and the standard nominal sizes. All read only.
//
// Unit ids are family x 100 + 50 + k, the family being the quantity family (4 temperature,
// 8 length, 11 flow ...); 150 is a plain number.
#pragma once

// Unit systems.
enum UnitSystemId {
    UnitSystemEnglish = 0,
    UnitSystemMetric = 1,       // airflow in m³/h
    UnitSystemMetricLps = 2,    // airflow in l/s
    UnitSystemCount = 3
};

// Unit ids the code itself tests for; the rest appear only in the tables.
enum UnitId {
    UnitNumber = 150,
    UnitFahrenheit = 450,
    UnitCelsius = 451,
    UnitRankine = 452,
    UnitKelvin = 453,
    UnitInch = 850,
    UnitFoot = 851,
    UnitMillimetre = 852,
    UnitFeetAndInches = 854,
    UnitNominalInch = 855,
    UnitNominalMillimetre = 856,
    UnitHorsepower = 1354,
    UnitKilowatt = 1353,
    UnitNominalHorsepower = 1355,
    UnitNominalKilowatt = 1356,
    UnitCurrency = 3150,
    UnitCurrencyPerHr = 3250,
    UnitCurrencyPerH = 3251,
    UnitCurrencyPerFt = 3450,
    UnitCurrencyPerM = 3451,
    UnitCurrencyPerFt2 = 3650,
    UnitCurrencyPerM2 = 3651,
};

// Quantity codes the code itself tests for.
enum QuantityCode {
    QuantityTemperature = 400,
    QuantityPressure = 1600,
    QuantityEnthalpyBtu = 2200,
    QuantityEnthalpyKJ = 2201,
    QuantityCurrency = 3100,
};

// No-value marks: a temperature (quantity 400, °F) or a gauge pressure (quantity 1600, psig)
// holding these is unset and is shown as "?".
constexpr double NoTemperature = -999.0;
constexpr double NoPressure = -998.0;

struct QuantityDisplay {
    int unit;           // display unit id
    double fineStep;    // in the display unit
    double normalStep;  // in the display unit
};

struct QuantityInfo {
    int quantity;                               // quantity code; 0 ends the table
    int storageUnit;                            // unit id of stored values
    QuantityDisplay system[UnitSystemCount];    // per unit system 0, 1, 2
};

struct UnitConversion {
    int fromUnit;   // 0 ends the table
    int toUnit;
    double factor;  // value in fromUnit x factor = value in toUnit
};

struct NominalSizePair {
    double english; // 0 ends the table
    double metric;
};

// 85 quantity rows, then the terminator row (code 0) that stands for any unknown code.
extern const QuantityInfo g_QuantityInfo[];
// 83 rows, then a row whose from unit is 0.
extern const UnitConversion g_UnitConversions[];
// Nominal pipe sizes, inch to millimetre, ascending, 16 pairs and the end pair.
extern const NominalSizePair g_NominalPipeSizes[];
// Nominal motor sizes, horsepower to kilowatt, ascending, 38 pairs and the end pair.
extern const NominalSizePair g_NominalMotorSizes[];

// The quantity's row; the terminator row for an unknown code.
const QuantityInfo* FindQuantityInfo(int quantity);

// The fixed label pattern of a unit ("#" stands for the number); nullptr for an id that has
// none in the table. The units whose label depends on a unit system's settings (inch, foot,
// nominal inch and the money units) are not in the table: CUnitSystem builds those.
const char* FindUnitLabel(int unit);
