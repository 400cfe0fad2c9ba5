// The small shared functions with which equipment derives its displayed and reported values.
//
// Every stored input or result of a component is a double with a state byte beside it. The
// arithmetic functions take each value followed by its state and return the state of their
// result: the OR of the states of the values that took part, with ValueState::Calculated added
// where the result is a calculation of its own. When a guard fails the function writes its
// fallback (0 unless said otherwise) and returns the state of the values that decided it.
//
// A result that would need a division by zero or a negative divisor (a velocity through an
// opening of no size, a side from no velocity, a fan at no pressure, q / (q - 1) at a COP of 1)
// is never infinity or NaN: the function writes NoValue and returns ValueState::Unset.
//
// Nothing here keeps state. Values that belong to the project (air density, barometric
// pressure, the reference density, ...) are passed in by the caller.
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFluid;
class CPsychrometricData;
class CVoltPhase;

namespace ValueState {
constexpr BYTE Unset = 0;      // no value
constexpr BYTE Calculated = 2; // the value is a calculated result
} // namespace ValueState

// The value written for a result that cannot be worked out (velocities, lengths, powers, ...).
constexpr double NoValue = 0.0;
// Btu/h per W: an EER divided by it is a COP.
constexpr double BtuPerHourPerWatt = 3.41214163313;

// ---- Answers to value requests: each stores the value at result when result is not null and
// returns result.

void* StoreValueByteA(void* result, BYTE value); // BYTE
inline void* StoreValueByteB(void* result, BYTE value)
{
    return StoreValueByteA(result, value);
}
inline void* StoreValueByteC(void* result, BYTE value)
{
    return StoreValueByteA(result, value);
}
void* StoreValueDouble(void* result, double value);  // double
void* StoreValueInt(void* result, int value);        // 32-bit int
void* StoreValuePointerA(void* result, void* value); // pointer
inline void* StoreValuePointerB(void* result, void* value)
{
    return StoreValuePointerA(result, value);
}
void* StoreValuePsychrometric(void* result, const CPsychrometricData& value); // CPsychrometricData
// An air state with only its dry bulb given, at -999 (unset).
void* StoreValuePsychrometricUnset(void* result);
void* StoreValueFluid(void* result, const CFluid& value);         // CFluid
void* StoreValueVoltPhase(void* result, const CVoltPhase& value); // CVoltPhase
// 40 bytes copied byte for byte from block.
void* StoreValueBlock40(void* result, const void* block);
void* StoreValueString(void* result, const CString& value); // CString

// ---- Bit flags. Each returns the word's address.

DWORD* SetBits(DWORD& word, DWORD mask);
DWORD* ClearBits(DWORD& word, DWORD mask);
DWORD* SetBitFlag(DWORD& word, bool on, DWORD mask);
// 1 << code for codes 0-6, else 0.
DWORD CodeToBit(BYTE code);

// ---- Seasons: 0 heating, 1 cooling.

// 1 only when the second value is strictly larger.
int GetLargerSeason(const double pair[2]);
// The one active season; GetLargerSeason when both or neither are active.
int GetDesignSeason(const BYTE active[2], const double pair[2]);

// Which values of a key-data triple (and a fourth value) the user entered: one code per value,
// byte 0 for the first: 1 entered, 4 derived from the others, 2 neither.
DWORD DecodeKeyDataFlags(bool a, bool b, bool c, bool d);

// ---- Arithmetic

BYTE ScaleValue(double& result, double x, BYTE sx, double f, BYTE sf);          // x · f
BYTE DivideByPercent(double& result, double x, BYTE sx, double p, BYTE sp);     // x / (p / 100)
BYTE MultiplyByPercent(double& result, double x, BYTE sx, double p, BYTE sp);   // x · p / 100
double CalcRatio(double a, double b);                                           // a / b, 0 unless b > 0
double CalcFraction(double a, double b);                                        // a / b, 0 unless b > 0
double CalcProduct(double a, double b);                                         // a · b
BYTE CalcQuotientChecked(double& result, double a, BYTE sa, double b, BYTE sb); // a / b
BYTE CalcRatioChecked(double& result, double a, BYTE sa, double b, BYTE sb);    // b / a
// a - b; a unset (-999) passes through with its own state.
BYTE CalcDifference(double& result, double a, BYTE sa, double b, BYTE sb);
// a + b; a unset (-999) passes through with its own state.
BYTE CalcSum(double& result, double a, BYTE sa, double b, BYTE sb);
// a - b when neither is unset (-999), else 0.
BYTE CalcDifferenceIfSet(double& result, double a, BYTE sa, double b, BYTE sb);
// a - b; a of -998 (no value) passes through with its own state.
BYTE CalcDifferenceUnlessNone(double& result, double a, BYTE sa, double b, BYTE sb);
// The larger of a - b and c + margin; a of -998 passes through with its own state.
BYTE CalcLimitedDifference(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc, double margin);
// a + b when c > 0.
BYTE CalcSumIfPositive(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc);
BYTE CalcQuotientOfProduct(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc); // a / (b · c)
// a / (b · c), negated unless heating.
BYTE CalcQuotient(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc);
// Heating: a / (f · b) when b > 0; cooling: -a / (f · b) when b < 0.
BYTE CalcSignedQuotient(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double f, BYTE sf);
// Heating: b · a · f when b > 0; cooling: -(b · a · f) when b < 0.
BYTE CalcSignedProduct(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double f, BYTE sf);
// x · (1 - r) when 0 < r <= 1.
BYTE CalcRemainder(double& result, double x, BYTE sx, double r, BYTE sr);
// v · sqrt(b / a).
BYTE ScaleBySquareRoot(double& result, double a, BYTE sa, double v, BYTE sv, double b, BYTE sb);
// v · (b / a)².
BYTE ScaleBySquareRatio(double& result, double a, BYTE sa, double b, BYTE sb, double v, BYTE sv);
// psi -> feet of a fluid of specific gravity g.
BYTE PressureToHead(double& result, double p, BYTE sp, double g, BYTE sg);
// feet of a fluid of specific gravity g -> psi.
BYTE HeadToPressure(double& result, double h, BYTE sh, double g, BYTE sg);

// ---- Coefficients of performance (W/W) and energy efficiency ratios (Btu/h per W). A COP
// below 1.001 or an EER below 3.41314163313 (each within 0.001) makes every output 0 and
// answers q's state.

BYTE CapacityLessInputByCOP(double& result, double x, BYTE sx, double q, BYTE sq); // x - x / q
// out1 = x / q (input), out2 = x - x / q.
BYTE SplitByCOP(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq);
// out1 = x / (q - 1), out2 = x.
BYTE SplitRejectionByCOP(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq);
BYTE CapacityPlusInputByEER(double& result, double x, BYTE sx, double q, BYTE sq); // x + x / (q / K)
// out1 = x / (q / K), out2 = out1 + x.
BYTE SplitByEER(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq);
// out1 = x / (q / K + 1), out2 = x.
BYTE SplitRejectionByEER(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq);
double TotalFromCOP(double x, double q); // q / (q - 1) · x
double TotalFromEER(double x, double q); // x / (1 - 1 / (q / K))
// Raises q to the lowest usable value (within 0.001 of it or below); true when it did.
bool ClampMinimumCOP(double& q);
bool ClampMinimumEER(double& q);

// ---- Electrical and motor values

double CalcVoltAmps(double amps, WORD volts, BYTE phases); // VA: amps · volts · sqrt(phases)
// hp: the volt-amperes at 0.001341 hp per VA, rounded up to 0.01.
double CalcMotorHorsepower(double amps, WORD volts, BYTE phases);
double KilowattsToHorsepower(double kilowatts); // hp
// Btu/h: p (hp) · 2544.43357764 / (q · r), q and r being fractions.
BYTE CalcHeatFromHorsepower(double& result, double p, BYTE sp, double q, BYTE sq, double r, BYTE sr);

// ---- Air side. An air state that still needs calculation counts as not available.

// Btu/h: (h2 - h1) · airflow (cfm) · totalHeatFactor (lb·min/(ft³·h) of the project's air).
BYTE CalcAirEnthalpyLoad(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                         const CPsychrometricData& air2, BYTE s2, double totalHeatFactor);
// The same with h1 - h2.
BYTE CalcAirEnthalpyLoadReversed(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                                 const CPsychrometricData& air2, BYTE s2, double totalHeatFactor);
// Btu/h: (db2 - db1) · airflow · f.
BYTE CalcAirTemperatureLoad(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                            const CPsychrometricData& air2, BYTE s2, double f, BYTE sf);
// The same with db1 - db2.
BYTE CalcAirTemperatureLoadReversed(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                                    const CPsychrometricData& air2, BYTE s2, double f, BYTE sf);
// out: in with its dry bulb lowered by dt (°F), humidity ratio kept, calculated at the
// barometric pressure (psia); an unset dry bulb copies in unchanged.
BYTE CoolAirState(CPsychrometricData& out, const CPsychrometricData& in, BYTE s, double dt, BYTE sdt,
                  double barometricPressure);
// The same with the dry bulb raised by dt.
BYTE HeatAirState(CPsychrometricData& out, const CPsychrometricData& in, BYTE s, double dt, BYTE sdt,
                  double barometricPressure);
// bhp: flow (cfm) · pressure (in wg) · 5.197 / (efficiency · (barometric psia / 14.696) · 33000).
BYTE CalcFanPower(double& result, double flow, BYTE sF, double pressure, BYTE sP, double efficiency, BYTE sE,
                  double barometricPressure);
// fpm through a width x height (in) opening at flow (cfm).
BYTE CalcVelocityRect(double& result, double flow, BYTE sF, double width, BYTE sW, double height, BYTE sH);
// in: the side of a square duct for flow (cfm) at velocity (fpm), rounded up to whole inches.
BYTE CalcSquareSide(double& result, double flow, BYTE sF, double velocity, BYTE sV);
// in: the second side of a rectangular duct, rounded up to whole inches.
BYTE CalcRectSide(double& result, double flow, BYTE sF, double velocity, BYTE sV, double otherSide, BYTE sO);
// in: the diameter of a round duct, rounded up to whole inches.
BYTE CalcRoundDiameter(double& result, double flow, BYTE sF, double velocity, BYTE sV);
// fpm through a round opening of the diameter (in).
BYTE CalcVelocityRound(double& result, double flow, BYTE sF, double diameter, BYTE sD);
// in wg: airDensity (lb/ft³) · (velocity / 1097)².
BYTE CalcVelocityPressure(double& result, double velocity, BYTE sV, double airDensity);
BYTE ScaleAirOpeningValueA(double& result, double x, BYTE sx); // x · 400 / 432000
BYTE ScaleAirOpeningValueB(double& result, double x, BYTE sx); // x · 400 / 1200000

// ---- Fluid side. d: inside diameter (in), Q: flow (gpm), h: head (ft), m: mass flow (lb/h),
// densities in lb/ft³, pressure drops in psi.

BYTE CvToK(double& result, double cv, BYTE sC, double d, BYTE sd);                         // 891 · d⁴ / Cv²
BYTE KToCv(double& result, double k, BYTE sK, double d, BYTE sd);                          // 29.9 · d² / sqrt(K)
BYTE HeadLossToK(double& result, double h, BYTE sh, double q, BYTE sQ, double d, BYTE sd); // h · d⁴ / (0.00259 · Q²)
BYTE KToHeadLoss(double& result, double k, BYTE sK, double q, BYTE sQ, double d, BYTE sd); // 0.00259 · K · Q² / d⁴
double MassFlowToGpm(double massFlow, double waterDensity); // gpm; 0 unless both are positive
double GpmToMassFlow(double gpm, double waterDensity);      // lb/h; 0 unless gpm is positive
// Cv = gpm · sqrt((rho / referenceDensity) / dp), gpm from the mass flow at rho.
BYTE CalcFlowCoefficient(double& result, double dp, BYTE sdp, double massFlow, BYTE sm, double rho, BYTE srho,
                         double referenceDensity);
// The same with the mass flow a · b (state sa | sb).
BYTE CalcFlowCoefficientOfProduct(double& result, double dp, BYTE sdp, double a, BYTE sa, double b, BYTE sb, double rho,
                                  BYTE srho, double referenceDensity);
// dp = (rho / referenceDensity) · (gpm / Cv)².
BYTE CalcPressureDropFromCv(double& result, double cv, BYTE sC, double massFlow, BYTE sm, double rho, BYTE srho,
                            double referenceDensity);
BYTE CalcPressureDropFromCvOfProduct(double& result, double cv, BYTE sC, double a, BYTE sa, double b, BYTE sb,
                                     double rho, BYTE srho, double referenceDensity);
// The fluid's friction ratio between t1 and t2 (°F) in a pipe of the size (in), to 0.01 and at
// least 1, when apply is set and t2 < t1; else 1.
double GetGlycolFrictionFactor(bool apply, const CFluid& fluid, double t1, double t2, double size);
// Head-loss factor of a glycol at t (°F): 1.45 below 60, 1.1 below 101, else 1; 1 for water,
// for an unset temperature and when the project disables the factor.
double GetGlycolCorrectionFactor(const CFluid& fluid, double t, bool factorDisabled);
// °F: the lowest fluid temperature to design for, from the season's design dry bulb (°F).
double GetMinimumFluidTemperature(double designDryBulb, const CFluid& fluid);

// ---- Pipe sizes. A table is a list of (nominal size, inside diameter) pairs in inches, in
// ascending order, ended by a pair whose nominal size is 0.

// The inside diameter of the nominal size (within 0.001); the argument when no pair matches or
// there is no table; 0 for 0.
double GetInsideDiameter(double nominal, const double* table);
// The nominal size of the inside diameter (within 0.001); the argument when none; 0 for 0.
double GetNominalSize(double inside, const double* table);
// The size below the matching one (the first size for the first); the argument when none.
double GetNextSmallerSize(double nominal, const double* table);
// The first nominal size not below the argument (within 0.001); 0 when none.
double GetSizeNotBelow(double nominal, const double* table);
// No excluded size within 0.000001 of the nominal size; no list excludes nothing.
bool IsSizeAllowed(double nominal, const CArray<double, double>* excluded);
// The first inside diameter not below the argument whose nominal size is allowed; 0 when none.
double GetSmallestAllowedDiameter(double inside, const double* table, const CArray<double, double>* excluded);
