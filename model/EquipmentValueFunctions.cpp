#include "model/EquipmentValueFunctions.h"

#include "common/Utilities.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "model/QuantityTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double MinimumCOP = 1.001;
constexpr double MinimumEER = 3.41314163313;
constexpr double RatingTolerance = 0.001;
constexpr double SizeTolerance = 0.001;
constexpr double ExcludedSizeTolerance = 0.000001;

constexpr double FeetPerPsi = 2.31; // ft of water per psi
constexpr double BtuPerHourPerHp = 2544.43357764;
constexpr double HpPerVoltAmp = 0.001341;
constexpr double HpPerKilowatt = 1.341;
constexpr double StandardPressure = 14.696; // psia
constexpr double InWgToLbPerFt2 = 5.197;    // lb/ft² per in wg
constexpr double FtLbPerMinPerHp = 33000.0;
constexpr double VelocityPressureFpm = 1097.0; // in wg = density (lb/ft³) · (fpm / 1097)²
constexpr double GallonsPerFt3 = 7.48051948051948;
constexpr double SquareInchesPerFt2 = 144.0;

// A result that cannot be worked out: no value, no state.
BYTE Unworkable(double& result)
{
    result = NoValue;
    return ValueState::Unset;
}

bool IsUsableCOP(double q)
{
    return IsGreaterOrEqual(q, MinimumCOP, RatingTolerance);
}

bool IsUsableEER(double q)
{
    return IsGreaterOrEqual(q, MinimumEER, RatingTolerance);
}

} // namespace

// ---- Answers

void* StoreValueByteA(void* result, BYTE value)
{
    if (result)
        *static_cast<BYTE*>(result) = value;
    return result;
}

void* StoreValueDouble(void* result, double value)
{
    if (result)
        *static_cast<double*>(result) = value;
    return result;
}

void* StoreValueInt(void* result, int value)
{
    if (result)
        *static_cast<int*>(result) = value;
    return result;
}

void* StoreValuePointerA(void* result, void* value)
{
    if (result)
        *static_cast<void**>(result) = value;
    return result;
}

void* StoreValuePsychrometric(void* result, const CPsychrometricData& value)
{
    if (result)
        *static_cast<CPsychrometricData*>(result) = value;
    return result;
}

void* StoreValuePsychrometricUnset(void* result)
{
    if (result) {
        CPsychrometricData unset;
        unset.SetDryBulb(NoTemperature);
        *static_cast<CPsychrometricData*>(result) = unset;
    }
    return result;
}

void* StoreValueFluid(void* result, const CFluid& value)
{
    if (result)
        *static_cast<CFluid*>(result) = value;
    return result;
}

void* StoreValueVoltPhase(void* result, const CVoltPhase& value)
{
    if (result)
        *static_cast<CVoltPhase*>(result) = value;
    return result;
}

void* StoreValueBlock40(void* result, const void* block)
{
    if (result)
        std::memmove(result, block, 40);
    return result;
}

void* StoreValueString(void* result, const CString& value)
{
    if (result)
        *static_cast<CString*>(result) = value;
    return result;
}

// ---- Bit flags

DWORD* SetBits(DWORD& word, DWORD mask)
{
    word |= mask;
    return &word;
}

DWORD* ClearBits(DWORD& word, DWORD mask)
{
    word &= ~mask;
    return &word;
}

DWORD* SetBitFlag(DWORD& word, bool on, DWORD mask)
{
    return on ? SetBits(word, mask) : ClearBits(word, mask);
}

DWORD CodeToBit(BYTE code)
{
    return code <= 6 ? DWORD{1} << code : 0;
}

// ---- Seasons

int GetLargerSeason(const double pair[2])
{
    return pair[1] > pair[0] ? 1 : 0;
}

int GetDesignSeason(const BYTE active[2], const double pair[2])
{
    const bool heating = active[0] != 0;
    const bool cooling = active[1] != 0;
    if (heating == cooling)
        return GetLargerSeason(pair);
    return heating ? 0 : 1;
}

DWORD DecodeKeyDataFlags(bool a, bool b, bool c, bool d)
{
    constexpr DWORD Entered = 1, Neither = 2, Derived = 4;
    DWORD codes[4];
    if (!a && !b && !c) {
        codes[0] = Neither;
        codes[1] = Derived;
        codes[2] = Derived;
        codes[3] = d ? Entered : Neither;
    } else {
        codes[0] = a ? Entered : (b && c ? Derived : Neither);
        codes[1] = b ? Entered : Derived;
        codes[2] = c ? Entered : (b ? Derived : Neither);
        codes[3] = d ? Entered : Derived;
    }
    return codes[0] | codes[1] << 8 | codes[2] << 16 | codes[3] << 24;
}

// ---- Arithmetic

BYTE ScaleValue(double& result, double x, BYTE sx, double f, BYTE sf)
{
    if (!(f > 0.0)) {
        result = 0.0;
        return sf;
    }
    result = x * f;
    return sx | sf;
}

BYTE DivideByPercent(double& result, double x, BYTE sx, double p, BYTE sp)
{
    result = 0.0;
    if (x <= 0.0)
        return sx;
    if (p > 0.0)
        result = x / (p / 100.0);
    return sx | sp;
}

BYTE MultiplyByPercent(double& result, double x, BYTE sx, double p, BYTE sp)
{
    if (x <= 0.0) {
        result = 0.0;
        return sx;
    }
    result = x * p / 100.0;
    return sx | sp;
}

double CalcRatio(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

double CalcFraction(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

double CalcProduct(double a, double b)
{
    return a * b;
}

BYTE CalcQuotientChecked(double& result, double a, BYTE sa, double b, BYTE sb)
{
    if (!(b > 0.0)) {
        result = 0.0;
        return sb;
    }
    result = a / b;
    return sa | sb;
}

BYTE CalcRatioChecked(double& result, double a, BYTE sa, double b, BYTE sb)
{
    result = 0.0;
    if (b <= 0.0)
        return sb;
    if (a > 0.0)
        result = b / a;
    return sa | sb;
}

BYTE CalcDifference(double& result, double a, BYTE sa, double b, BYTE sb)
{
    if (a == NoTemperature) {
        result = a;
        return sa;
    }
    result = a - b;
    return sa | sb;
}

BYTE CalcSum(double& result, double a, BYTE sa, double b, BYTE sb)
{
    if (a == NoTemperature) {
        result = a;
        return sa;
    }
    result = a + b;
    return sa | sb;
}

BYTE CalcDifferenceIfSet(double& result, double a, BYTE sa, double b, BYTE sb)
{
    result = 0.0;
    if (a == NoTemperature)
        return sa;
    if (b != NoTemperature)
        result = a - b;
    return sa | sb;
}

BYTE CalcDifferenceUnlessNone(double& result, double a, BYTE sa, double b, BYTE sb)
{
    if (a == NoPressure) {
        result = a;
        return sa;
    }
    result = a - b;
    return sa | sb;
}

BYTE CalcLimitedDifference(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc, double margin)
{
    if (a == NoPressure) {
        result = a;
        return sa;
    }
    result = std::max(a - b, c + margin);
    return sa | sb | sc | ValueState::Calculated;
}

BYTE CalcSumIfPositive(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc)
{
    if (!(c > 0.0)) {
        result = 0.0;
        return sc;
    }
    result = a + b;
    return sa | sb | sc;
}

BYTE CalcQuotientOfProduct(double& result, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc)
{
    result = 0.0;
    if (b <= 0.0)
        return sb;
    if (a <= 0.0)
        return sa | sb;
    if (c > 0.0)
        result = a / (b * c);
    return sa | sb | sc;
}

BYTE CalcQuotient(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double c, BYTE sc)
{
    result = 0.0;
    if (a <= 0.0)
        return sa;
    if (b <= 0.0)
        return sa | sb;
    if (c <= 0.0)
        return sa | sb | sc;
    result = heating ? a / (b * c) : -(a / (b * c));
    return sa | sb | sc;
}

BYTE CalcSignedQuotient(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double f, BYTE sf)
{
    result = 0.0;
    if (a <= 0.0)
        return sa;
    if (f <= 0.0)
        return sa | sf;
    if (heating && b > 0.0)
        result = a / (f * b);
    else if (!heating && b < 0.0)
        result = -a / (f * b);
    return sa | sf | sb;
}

BYTE CalcSignedProduct(double& result, bool heating, double a, BYTE sa, double b, BYTE sb, double f, BYTE sf)
{
    result = 0.0;
    if (a <= 0.0)
        return sa;
    if (f <= 0.0)
        return sa | sf;
    if (heating && b > 0.0)
        result = b * a * f;
    else if (!heating && b < 0.0)
        result = -(b * a * f);
    return sa | sf | sb;
}

BYTE CalcRemainder(double& result, double x, BYTE sx, double r, BYTE sr)
{
    result = 0.0;
    if (x <= 0.0)
        return sx;
    if (r > 0.0 && r <= 1.0)
        result = x * (1.0 - r);
    return sx | sr;
}

BYTE ScaleBySquareRoot(double& result, double a, BYTE sa, double v, BYTE sv, double b, BYTE sb)
{
    if (a <= 0.0) {
        result = 0.0;
        return sa;
    }
    // The root of a negative ratio has no value.
    if (b < 0.0)
        return Unworkable(result);
    result = v * std::sqrt(b / a);
    return sa | sv | sb;
}

BYTE ScaleBySquareRatio(double& result, double a, BYTE sa, double b, BYTE sb, double v, BYTE sv)
{
    if (a <= 0.0) {
        result = 0.0;
        return sa;
    }
    const double ratio = b / a;
    result = v * ratio * ratio;
    return sa | sb | sv;
}

BYTE PressureToHead(double& result, double p, BYTE sp, double g, BYTE sg)
{
    if (!(g > 0.0)) {
        result = 0.0;
        return sg;
    }
    result = p * FeetPerPsi / g;
    return sp | sg | ValueState::Calculated;
}

BYTE HeadToPressure(double& result, double h, BYTE sh, double g, BYTE sg)
{
    if (!(h > 0.0)) {
        result = 0.0;
        return sh;
    }
    result = h * g / FeetPerPsi;
    return sh | sg | ValueState::Calculated;
}

// ---- COP and EER

BYTE CapacityLessInputByCOP(double& result, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableCOP(q)) {
        result = 0.0;
        return sq;
    }
    result = x - x / q;
    return sx | sq;
}

BYTE SplitByCOP(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableCOP(q)) {
        out1 = out2 = 0.0;
        return sq;
    }
    out1 = x / q;
    out2 = x - x / q;
    return sx | sq;
}

BYTE SplitRejectionByCOP(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableCOP(q)) {
        out1 = out2 = 0.0;
        return sq;
    }
    // The tolerance lets a COP of exactly 1 through, where nothing is rejected per unit input.
    if (q - 1.0 <= 0.0) {
        out2 = NoValue;
        return Unworkable(out1);
    }
    out1 = x / (q - 1.0);
    out2 = x;
    return sx | sq;
}

BYTE CapacityPlusInputByEER(double& result, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableEER(q)) {
        result = 0.0;
        return sq;
    }
    result = x + x / (q / BtuPerHourPerWatt);
    return sx | sq;
}

BYTE SplitByEER(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableEER(q)) {
        out1 = out2 = 0.0;
        return sq;
    }
    out1 = x / (q / BtuPerHourPerWatt);
    out2 = out1 + x;
    return sx | sq;
}

BYTE SplitRejectionByEER(double& out1, double& out2, double x, BYTE sx, double q, BYTE sq)
{
    if (!IsUsableEER(q)) {
        out1 = out2 = 0.0;
        return sq;
    }
    out1 = x / (q / BtuPerHourPerWatt + 1.0);
    out2 = x;
    return sx | sq;
}

double TotalFromCOP(double x, double q)
{
    if (!IsUsableCOP(q))
        return 0.0;
    if (q - 1.0 <= 0.0)
        return NoValue;
    return q / (q - 1.0) * x;
}

double TotalFromEER(double x, double q)
{
    if (!IsUsableEER(q))
        return 0.0;
    const double divisor = 1.0 - 1.0 / (q / BtuPerHourPerWatt);
    if (divisor <= 0.0)
        return NoValue;
    return x / divisor;
}

bool ClampMinimumCOP(double& q)
{
    if (!IsLessOrEqual(q, MinimumCOP, RatingTolerance))
        return false;
    q = MinimumCOP;
    return true;
}

bool ClampMinimumEER(double& q)
{
    if (!IsLessOrEqual(q, MinimumEER, RatingTolerance))
        return false;
    q = MinimumEER;
    return true;
}

// ---- Electrical

double CalcVoltAmps(double amps, WORD volts, BYTE phases)
{
    return amps * volts * std::sqrt(static_cast<double>(phases));
}

double CalcMotorHorsepower(double amps, WORD volts, BYTE phases)
{
    return CeilToMultiple(CalcVoltAmps(amps, volts, phases) * HpPerVoltAmp, 0.01);
}

double KilowattsToHorsepower(double kilowatts)
{
    return kilowatts * HpPerKilowatt;
}

BYTE CalcHeatFromHorsepower(double& result, double p, BYTE sp, double q, BYTE sq, double r, BYTE sr)
{
    result = 0.0;
    if (q <= 0.0)
        return sq;
    if (r <= 0.0)
        return sq | sr;
    result = p * BtuPerHourPerHp / (q * r);
    return sq | sr | sp;
}

// ---- Air side

namespace {

BYTE AirEnthalpyLoad(double& result, double airflow, BYTE sF, double difference, bool available, BYTE s1, BYTE s2,
                     double factor)
{
    result = 0.0;
    if (airflow <= 0.0)
        return sF;
    const BYTE states = sF | s1 | s2;
    if (!available || difference <= 0.0)
        return states;
    result = difference * airflow * factor;
    return states | ValueState::Calculated;
}

BYTE AirTemperatureLoad(double& result, double airflow, BYTE sF, double difference, bool available, BYTE s1, BYTE s2,
                        double f, BYTE sf)
{
    result = 0.0;
    if (airflow <= 0.0)
        return sF;
    const BYTE states = sF | s1 | s2;
    if (!available || difference <= 0.0)
        return states;
    result = difference * airflow * f;
    return states | sf;
}

bool BothAvailable(const CPsychrometricData& air1, const CPsychrometricData& air2)
{
    return !air1.NeedsCalculation() && !air2.NeedsCalculation();
}

BYTE ShiftAirState(CPsychrometricData& out, const CPsychrometricData& in, BYTE s, double shift, BYTE sdt,
                   double barometricPressure)
{
    if (in.GetDryBulb() == NoTemperature) {
        out = in;
        return s;
    }
    CPsychrometricData shifted(in.GetDryBulb() + shift, CPsychrometricData::GivenHumidityRatio, in.GetHumidityRatio());
    shifted.Calculate(barometricPressure);
    out = shifted;
    return s | sdt;
}

} // namespace

BYTE CalcAirEnthalpyLoad(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                         const CPsychrometricData& air2, BYTE s2, double totalHeatFactor)
{
    return AirEnthalpyLoad(result, airflow, sF, air2.GetEnthalpy() - air1.GetEnthalpy(), BothAvailable(air1, air2), s1,
                           s2, totalHeatFactor);
}

BYTE CalcAirEnthalpyLoadReversed(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                                 const CPsychrometricData& air2, BYTE s2, double totalHeatFactor)
{
    return AirEnthalpyLoad(result, airflow, sF, air1.GetEnthalpy() - air2.GetEnthalpy(), BothAvailable(air1, air2), s1,
                           s2, totalHeatFactor);
}

BYTE CalcAirTemperatureLoad(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                            const CPsychrometricData& air2, BYTE s2, double f, BYTE sf)
{
    return AirTemperatureLoad(result, airflow, sF, air2.GetDryBulb() - air1.GetDryBulb(), BothAvailable(air1, air2), s1,
                              s2, f, sf);
}

BYTE CalcAirTemperatureLoadReversed(double& result, double airflow, BYTE sF, const CPsychrometricData& air1, BYTE s1,
                                    const CPsychrometricData& air2, BYTE s2, double f, BYTE sf)
{
    return AirTemperatureLoad(result, airflow, sF, air1.GetDryBulb() - air2.GetDryBulb(), BothAvailable(air1, air2), s1,
                              s2, f, sf);
}

BYTE CoolAirState(CPsychrometricData& out, const CPsychrometricData& in, BYTE s, double dt, BYTE sdt,
                  double barometricPressure)
{
    return ShiftAirState(out, in, s, -dt, sdt, barometricPressure);
}

BYTE HeatAirState(CPsychrometricData& out, const CPsychrometricData& in, BYTE s, double dt, BYTE sdt,
                  double barometricPressure)
{
    return ShiftAirState(out, in, s, dt, sdt, barometricPressure);
}

BYTE CalcFanPower(double& result, double flow, BYTE sF, double pressure, BYTE sP, double efficiency, BYTE sE,
                  double barometricPressure)
{
    result = 0.0;
    if (flow <= 0.0)
        return sF;
    if (pressure <= 0.0)
        return sF | sP;
    if (efficiency > 0.0) {
        if (!(barometricPressure > 0.0))
            return Unworkable(result);
        result =
            flow * pressure * InWgToLbPerFt2 / (efficiency * (barometricPressure / StandardPressure) * FtLbPerMinPerHp);
    }
    return sF | sP | sE | ValueState::Calculated;
}

BYTE CalcVelocityRect(double& result, double flow, BYTE sF, double width, BYTE sW, double height, BYTE sH)
{
    if (flow <= 0.0) {
        result = 0.0;
        return sF;
    }
    if (!(width > 0.0) || !(height > 0.0))
        return Unworkable(result);
    result = flow / (width * height / SquareInchesPerFt2);
    return sF | sW | sH;
}

BYTE CalcSquareSide(double& result, double flow, BYTE sF, double velocity, BYTE sV)
{
    if (flow <= 0.0) {
        result = 0.0;
        return sF;
    }
    if (!(velocity > 0.0))
        return Unworkable(result);
    result = CeilToMultiple(std::sqrt(flow * SquareInchesPerFt2 / velocity), 1.0);
    return sF | sV;
}

BYTE CalcRectSide(double& result, double flow, BYTE sF, double velocity, BYTE sV, double otherSide, BYTE sO)
{
    result = 0.0;
    if (flow <= 0.0)
        return sF;
    if (velocity <= 0.0)
        return sF | sV;
    if (!(otherSide > 0.0))
        return Unworkable(result);
    result = CeilToMultiple(flow * SquareInchesPerFt2 / (velocity * otherSide), 1.0);
    return sF | sV | sO;
}

BYTE CalcRoundDiameter(double& result, double flow, BYTE sF, double velocity, BYTE sV)
{
    if (flow <= 0.0) {
        result = 0.0;
        return sF;
    }
    if (!(velocity > 0.0))
        return Unworkable(result);
    result = CeilToMultiple(std::sqrt(flow * SquareInchesPerFt2 * 4.0 / (velocity * std::numbers::pi)), 1.0);
    return sF | sV;
}

BYTE CalcVelocityRound(double& result, double flow, BYTE sF, double diameter, BYTE sD)
{
    if (flow <= 0.0) {
        result = 0.0;
        return sF;
    }
    if (!(diameter > 0.0))
        return Unworkable(result);
    const double radius = diameter / 2.0;
    result = flow / (radius * radius / SquareInchesPerFt2 * std::numbers::pi);
    return sF | sD;
}

BYTE CalcVelocityPressure(double& result, double velocity, BYTE sV, double airDensity)
{
    if (velocity <= 0.0) {
        result = 0.0;
        return sV;
    }
    const double ratio = velocity / VelocityPressureFpm;
    result = airDensity * ratio * ratio;
    return sV | ValueState::Calculated;
}

BYTE ScaleAirOpeningValueA(double& result, double x, BYTE sx)
{
    result = x * 400.0 / 432000.0;
    return sx;
}

BYTE ScaleAirOpeningValueB(double& result, double x, BYTE sx)
{
    result = x * 400.0 / 1200000.0;
    return sx;
}

// ---- Fluid side

BYTE CvToK(double& result, double cv, BYTE sC, double d, BYTE sd)
{
    if (cv <= 0.0) {
        result = 0.0;
        return sC;
    }
    const double d2 = d * d;
    result = 891.0 * d2 * d2 / (cv * cv);
    return sC | sd | ValueState::Calculated;
}

BYTE KToCv(double& result, double k, BYTE sK, double d, BYTE sd)
{
    if (k <= 0.0) {
        result = 0.0;
        return sK;
    }
    result = 29.9 * d * d / std::sqrt(k);
    return sK | sd | ValueState::Calculated;
}

BYTE HeadLossToK(double& result, double h, BYTE sh, double q, BYTE sQ, double d, BYTE sd)
{
    if (q <= 0.0) {
        result = 0.0;
        return sQ;
    }
    const double d2 = d * d;
    result = h * d2 * d2 / (0.00259 * q * q);
    return sh | sQ | sd | ValueState::Calculated;
}

BYTE KToHeadLoss(double& result, double k, BYTE sK, double q, BYTE sQ, double d, BYTE sd)
{
    if (d <= 0.0) {
        result = 0.0;
        return sd;
    }
    const double d2 = d * d;
    result = 0.00259 * k * q * q / (d2 * d2);
    return sK | sQ | sd | ValueState::Calculated;
}

double MassFlowToGpm(double massFlow, double waterDensity)
{
    if (massFlow > 0.0 && waterDensity > 0.0)
        return massFlow * GallonsPerFt3 / (waterDensity * 60.0);
    return 0.0;
}

double GpmToMassFlow(double gpm, double waterDensity)
{
    return gpm > 0.0 ? gpm * waterDensity * 60.0 / GallonsPerFt3 : 0.0;
}

BYTE CalcFlowCoefficient(double& result, double dp, BYTE sdp, double massFlow, BYTE sm, double rho, BYTE srho,
                         double referenceDensity)
{
    result = 0.0;
    if (rho <= 0.0 || referenceDensity <= 0.0)
        return srho;
    if (dp <= 0.0)
        return sdp | srho;
    const double gpm = massFlow * GallonsPerFt3 / (rho * 60.0);
    result = gpm * std::sqrt(rho / referenceDensity / dp);
    return sdp | sm | srho | ValueState::Calculated;
}

BYTE CalcFlowCoefficientOfProduct(double& result, double dp, BYTE sdp, double a, BYTE sa, double b, BYTE sb, double rho,
                                  BYTE srho, double referenceDensity)
{
    return CalcFlowCoefficient(result, dp, sdp, a * b, sa | sb, rho, srho, referenceDensity);
}

BYTE CalcPressureDropFromCv(double& result, double cv, BYTE sC, double massFlow, BYTE sm, double rho, BYTE srho,
                            double referenceDensity)
{
    result = 0.0;
    if (rho <= 0.0 || referenceDensity <= 0.0)
        return srho;
    if (cv <= 0.0)
        return sC | srho;
    const double gpm = massFlow * GallonsPerFt3 / (rho * 60.0);
    const double ratio = gpm / cv;
    result = rho / referenceDensity * ratio * ratio;
    return sC | sm | srho | ValueState::Calculated;
}

BYTE CalcPressureDropFromCvOfProduct(double& result, double cv, BYTE sC, double a, BYTE sa, double b, BYTE sb,
                                     double rho, BYTE srho, double referenceDensity)
{
    return CalcPressureDropFromCv(result, cv, sC, a * b, sa | sb, rho, srho, referenceDensity);
}

double GetGlycolFrictionFactor(bool apply, const CFluid& fluid, double t1, double t2, double size)
{
    if (!apply || !(t2 < t1))
        return 1.0;
    return std::max(1.0, RoundToMultiple(fluid.GetFrictionRatio(t1, t2, size), 0.01));
}

double GetGlycolCorrectionFactor(const CFluid& fluid, double t, bool factorDisabled)
{
    if (!fluid.IsKnownGlycol() || factorDisabled || t == NoTemperature)
        return 1.0;
    if (t < 60.0)
        return 1.45;
    if (t < 101.0)
        return 1.1;
    return 1.0;
}

double GetMinimumFluidTemperature(double designDryBulb, const CFluid& fluid)
{
    const double t = designDryBulb;
    if (t > 50.0)
        return 50.0;
    double limit = 0.0;
    if (fluid.GetType() == FluidWater) {
        limit = 35.0;
    } else if (fluid.IsKnownGlycol()) {
        const double c = fluid.GetConcentration();
        if (c < 0.1)
            limit = 35.0;
        else if (c < 0.2)
            limit = 22.0;
        else if (c < 0.3)
            limit = 10.0;
        else if (c < 0.4)
            limit = -15.0;
        else
            return t;
    } else {
        return t;
    }
    return t < limit ? limit : t;
}

// ---- Pipe sizes

namespace {

// The pair of a size table (nominal, inside; ended by a nominal of 0) whose member in the
// given column (0 nominal, 1 inside) equals value; null when none does.
const double* FindSizePair(const double* table, double value, int column)
{
    for (const double* pair = table; pair[0] != 0.0; pair += 2) {
        if (IsEqual(pair[column], value, SizeTolerance))
            return pair;
    }
    return nullptr;
}

} // namespace

double GetInsideDiameter(double nominal, const double* table)
{
    if (nominal == 0.0)
        return 0.0;
    const double* pair = table ? FindSizePair(table, nominal, 0) : nullptr;
    return pair ? pair[1] : nominal;
}

double GetNominalSize(double inside, const double* table)
{
    if (inside == 0.0)
        return 0.0;
    const double* pair = table ? FindSizePair(table, inside, 1) : nullptr;
    return pair ? pair[0] : inside;
}

double GetNextSmallerSize(double nominal, const double* table)
{
    if (nominal == 0.0)
        return 0.0;
    const double* pair = table ? FindSizePair(table, nominal, 0) : nullptr;
    if (!pair)
        return nominal;
    return pair == table ? table[0] : pair[-2];
}

double GetSizeNotBelow(double nominal, const double* table)
{
    if (nominal == 0.0 || !table)
        return 0.0;
    for (const double* pair = table; pair[0] != 0.0; pair += 2) {
        if (IsGreaterOrEqual(pair[0], nominal, SizeTolerance))
            return pair[0];
    }
    return 0.0;
}

bool IsSizeAllowed(double nominal, const CArray<double, double>* excluded)
{
    if (!excluded)
        return true;
    for (INT_PTR i = 0; i < excluded->GetSize(); ++i) {
        if (IsEqual(excluded->GetAt(i), nominal, ExcludedSizeTolerance))
            return false;
    }
    return true;
}

double GetSmallestAllowedDiameter(double inside, const double* table, const CArray<double, double>* excluded)
{
    if (inside == 0.0 || !table)
        return 0.0;
    for (const double* pair = table; pair[0] != 0.0; pair += 2) {
        if (pair[1] >= inside && IsSizeAllowed(pair[0], excluded))
            return pair[1];
    }
    return 0.0;
}
