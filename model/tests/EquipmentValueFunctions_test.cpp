#include "model/EquipmentValueFunctions.h"

#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Distinct single-bit states, so an OR shows which inputs took part.
constexpr BYTE S1 = 0x01;
constexpr BYTE S4 = 0x04;
constexpr BYTE S8 = 0x08;
constexpr BYTE S16 = 0x10;

// ---- Key-data flags

TEST(EquipmentValueFunctions, DecodeKeyDataFlagsGivesOneCodePerValue)
{
    struct Case {
        bool a, b, c, d;
        DWORD expected; // byte 0 first: 1 entered, 4 derived, 2 neither
    };
    const Case cases[] = {
        {false, true, true, false, 0x04010104},   // a derived from b and c
        {true, false, false, false, 0x04020401},  // b derived, c neither (b not entered)
        {false, false, false, true, 0x01040402},  // nothing of the triple: 2, 4, 4; d entered
        {false, false, false, false, 0x02040402}, // nothing at all: d neither
        {true, false, true, true, 0x01010401},    // b derived from a and c
        {false, true, false, false, 0x04040102},  // a neither (c missing), c derived from b
        {true, true, true, false, 0x04010101},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeKeyDataFlags(c.a, c.b, c.c, c.d), c.expected) << c.a << c.b << c.c << c.d;
}

// ---- States of the arithmetic functions

struct ArithmeticCase {
    const char* name;
    BYTE (*call)(double& result);
    double expected;
    BYTE expectedState;
};

void Check(const ArithmeticCase& c)
{
    double result = 123.0; // every call overwrites it
    const BYTE state = c.call(result);
    EXPECT_NEAR(result, c.expected, 1e-9) << c.name;
    EXPECT_EQ(state, c.expectedState) << c.name;
}

TEST(EquipmentValueFunctions, ArithmeticResultsAndStates)
{
    const ArithmeticCase cases[] = {
        // 10 · 1.5 = 15, state of both
        {"ScaleValue", [](double& r) { return ScaleValue(r, 10.0, S1, 1.5, S4); }, 15.0, S1 | S4},
        // factor 0: result 0, the factor's state alone
        {"ScaleValue f=0", [](double& r) { return ScaleValue(r, 10.0, S1, 0.0, S4); }, 0.0, S4},
        // 50 / (25 / 100) = 200
        {"DivideByPercent", [](double& r) { return DivideByPercent(r, 50.0, S1, 25.0, S4); }, 200.0, S1 | S4},
        {"DivideByPercent x=0", [](double& r) { return DivideByPercent(r, 0.0, S1, 25.0, S4); }, 0.0, S1},
        {"DivideByPercent p=0", [](double& r) { return DivideByPercent(r, 50.0, S1, 0.0, S4); }, 0.0, S1 | S4},
        // 50 · 20 / 100 = 10
        {"MultiplyByPercent", [](double& r) { return MultiplyByPercent(r, 50.0, S1, 20.0, S4); }, 10.0, S1 | S4},
        {"MultiplyByPercent x<0", [](double& r) { return MultiplyByPercent(r, -5.0, S1, 20.0, S4); }, 0.0, S1},
        {"CalcQuotientChecked", [](double& r) { return CalcQuotientChecked(r, 9.0, S1, 3.0, S4); }, 3.0, S1 | S4},
        {"CalcQuotientChecked b=0", [](double& r) { return CalcQuotientChecked(r, 9.0, S1, 0.0, S4); }, 0.0, S4},
        // b / a = 9 / 3
        {"CalcRatioChecked", [](double& r) { return CalcRatioChecked(r, 3.0, S1, 9.0, S4); }, 3.0, S1 | S4},
        {"CalcRatioChecked b<=0", [](double& r) { return CalcRatioChecked(r, 3.0, S1, -1.0, S4); }, 0.0, S4},
        {"CalcRatioChecked a=0", [](double& r) { return CalcRatioChecked(r, 0.0, S1, 9.0, S4); }, 0.0, S1 | S4},
        {"CalcDifference", [](double& r) { return CalcDifference(r, 70.0, S1, 20.0, S4); }, 50.0, S1 | S4},
        // an unset a passes through with its own state
        {"CalcDifference a unset", [](double& r) { return CalcDifference(r, -999.0, S1, 20.0, S4); }, -999.0, S1},
        {"CalcSum", [](double& r) { return CalcSum(r, 70.0, S1, 20.0, S4); }, 90.0, S1 | S4},
        {"CalcSum a unset", [](double& r) { return CalcSum(r, -999.0, S1, 20.0, S4); }, -999.0, S1},
        {"CalcDifferenceIfSet", [](double& r) { return CalcDifferenceIfSet(r, 70.0, S1, 20.0, S4); }, 50.0, S1 | S4},
        {"CalcDifferenceIfSet b unset", [](double& r) { return CalcDifferenceIfSet(r, 70.0, S1, -999.0, S4); }, 0.0,
         S1 | S4},
        {"CalcDifferenceIfSet a unset", [](double& r) { return CalcDifferenceIfSet(r, -999.0, S1, 20.0, S4); }, 0.0,
         S1},
        {"CalcDifferenceUnlessNone", [](double& r) { return CalcDifferenceUnlessNone(r, -998.0, S1, 2.0, S4); }, -998.0,
         S1},
        {"CalcDifferenceUnlessNone set", [](double& r) { return CalcDifferenceUnlessNone(r, 30.0, S1, 2.0, S4); }, 28.0,
         S1 | S4},
        // max(30 - 25, 3 + 4) = 7, calculated
        {"CalcLimitedDifference", [](double& r) { return CalcLimitedDifference(r, 30.0, S1, 25.0, S4, 3.0, S8, 4.0); },
         7.0, S1 | S4 | S8 | 2},
        // max(30 - 5, 7) = 25
        {"CalcLimitedDifference diff",
         [](double& r) { return CalcLimitedDifference(r, 30.0, S1, 5.0, S4, 3.0, S8, 4.0); }, 25.0, S1 | S4 | S8 | 2},
        {"CalcLimitedDifference none",
         [](double& r) { return CalcLimitedDifference(r, -998.0, S1, 5.0, S4, 3.0, S8, 4.0); }, -998.0, S1},
        {"CalcSumIfPositive", [](double& r) { return CalcSumIfPositive(r, 2.0, S1, 3.0, S4, 1.0, S8); }, 5.0,
         S1 | S4 | S8},
        {"CalcSumIfPositive c=0", [](double& r) { return CalcSumIfPositive(r, 2.0, S1, 3.0, S4, 0.0, S8); }, 0.0, S8},
        // 12 / (2 · 3) = 2
        {"CalcQuotientOfProduct", [](double& r) { return CalcQuotientOfProduct(r, 12.0, S1, 2.0, S4, 3.0, S8); }, 2.0,
         S1 | S4 | S8},
        {"CalcQuotientOfProduct b=0", [](double& r) { return CalcQuotientOfProduct(r, 12.0, S1, 0.0, S4, 3.0, S8); },
         0.0, S4},
        {"CalcQuotientOfProduct a=0", [](double& r) { return CalcQuotientOfProduct(r, 0.0, S1, 2.0, S4, 3.0, S8); },
         0.0, S1 | S4},
        {"CalcQuotientOfProduct c=0", [](double& r) { return CalcQuotientOfProduct(r, 12.0, S1, 2.0, S4, 0.0, S8); },
         0.0, S1 | S4 | S8},
        // 12 / (2 · 3) = 2, negated for cooling
        {"CalcQuotient cooling", [](double& r) { return CalcQuotient(r, false, 12.0, S1, 2.0, S4, 3.0, S8); }, -2.0,
         S1 | S4 | S8},
        {"CalcQuotient b=0", [](double& r) { return CalcQuotient(r, true, 12.0, S1, 0.0, S4, 3.0, S8); }, 0.0, S1 | S4},
        // heating: 12 / (3 · 2) = 2; cooling with b < 0: -12 / (3 · -2) = 2
        {"CalcSignedQuotient heating",
         [](double& r) { return CalcSignedQuotient(r, true, 12.0, S1, 2.0, S4, 3.0, S8); }, 2.0, S1 | S8 | S4},
        {"CalcSignedQuotient cooling",
         [](double& r) { return CalcSignedQuotient(r, false, 12.0, S1, -2.0, S4, 3.0, S8); }, 2.0, S1 | S8 | S4},
        {"CalcSignedQuotient wrong sign",
         [](double& r) { return CalcSignedQuotient(r, false, 12.0, S1, 2.0, S4, 3.0, S8); }, 0.0, S1 | S8 | S4},
        // cooling: -(-2 · 12 · 3) = 72
        {"CalcSignedProduct cooling",
         [](double& r) { return CalcSignedProduct(r, false, 12.0, S1, -2.0, S4, 3.0, S8); }, 72.0, S1 | S8 | S4},
        {"CalcSignedProduct f=0", [](double& r) { return CalcSignedProduct(r, true, 12.0, S1, 2.0, S4, 0.0, S8); }, 0.0,
         S1 | S8},
        // 80 · (1 - 0.25) = 60
        {"CalcRemainder", [](double& r) { return CalcRemainder(r, 80.0, S1, 0.25, S4); }, 60.0, S1 | S4},
        {"CalcRemainder r>1", [](double& r) { return CalcRemainder(r, 80.0, S1, 1.5, S4); }, 0.0, S1 | S4},
    };
    for (const ArithmeticCase& c : cases)
        Check(c);
}

TEST(EquipmentValueFunctions, ConversionsMarkTheirResultsCalculated)
{
    const ArithmeticCase cases[] = {
        // 10 psi · 2.31 / 1.0 = 23.1 ft
        {"PressureToHead", [](double& r) { return PressureToHead(r, 10.0, S1, 1.0, S4); }, 23.1, S1 | S4 | 2},
        {"PressureToHead g=0", [](double& r) { return PressureToHead(r, 10.0, S1, 0.0, S4); }, 0.0, S4},
        // 23.1 ft · 1.1 / 2.31 = 11 psi
        {"HeadToPressure", [](double& r) { return HeadToPressure(r, 23.1, S1, 1.1, S4); }, 11.0, S1 | S4 | 2},
        {"HeadToPressure h=0", [](double& r) { return HeadToPressure(r, 0.0, S1, 1.1, S4); }, 0.0, S1},
        // 891 · 2⁴ / 10² = 142.56
        {"CvToK", [](double& r) { return CvToK(r, 10.0, S1, 2.0, S4); }, 142.56, S1 | S4 | 2},
        {"CvToK cv=0", [](double& r) { return CvToK(r, 0.0, S1, 2.0, S4); }, 0.0, S1},
        // 29.9 · 2² / sqrt(142.56) = 119.6 / 11.93984... = 10.01688
        {"KToCv", [](double& r) { return KToCv(r, 142.56, S1, 2.0, S4); }, 10.016876892083479, S1 | S4 | 2},
        // 5 ft · 2⁴ / (0.00259 · 20²) = 80 / 1.036 = 77.2200772
        {"HeadLossToK", [](double& r) { return HeadLossToK(r, 5.0, S1, 20.0, S4, 2.0, S8); }, 77.22007722007722,
         S1 | S4 | S8 | 2},
        // 0.00259 · 77.22007722 · 400 / 16 = 5 ft
        {"KToHeadLoss", [](double& r) { return KToHeadLoss(r, 77.22007722007722, S1, 20.0, S4, 2.0, S8); }, 5.0,
         S1 | S4 | S8 | 2},
        {"KToHeadLoss d=0", [](double& r) { return KToHeadLoss(r, 77.2, S1, 20.0, S4, 0.0, S8); }, 0.0, S8},
        // 0.075 lb/ft³ · (2194 / 1097)² = 0.3 in wg
        {"CalcVelocityPressure", [](double& r) { return CalcVelocityPressure(r, 2194.0, S1, 0.075); }, 0.3, S1 | 2},
        {"CalcVelocityPressure v=0", [](double& r) { return CalcVelocityPressure(r, 0.0, S1, 0.075); }, 0.0, S1},
        // 1080 · 400 / 432000 = 1; 3000 · 400 / 1200000 = 1
        {"ScaleAirOpeningValueA", [](double& r) { return ScaleAirOpeningValueA(r, 1080.0, S4); }, 1.0, S4},
        {"ScaleAirOpeningValueB", [](double& r) { return ScaleAirOpeningValueB(r, 3000.0, S4); }, 1.0, S4},
        // 2 hp · 2544.43357764 / (0.8 · 0.5) = 12722.1678882 Btu/h
        {"CalcHeatFromHorsepower", [](double& r) { return CalcHeatFromHorsepower(r, 2.0, S1, 0.8, S4, 0.5, S8); },
         12722.1678882, S4 | S8 | S1},
        {"CalcHeatFromHorsepower r=0", [](double& r) { return CalcHeatFromHorsepower(r, 2.0, S1, 0.8, S4, 0.0, S8); },
         0.0, S4 | S8},
    };
    for (const ArithmeticCase& c : cases)
        Check(c);
}

TEST(EquipmentValueFunctions, RatiosWithoutStatesAnswerZeroForNoDivisor)
{
    EXPECT_DOUBLE_EQ(CalcRatio(9.0, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(CalcRatio(9.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(CalcFraction(1.0, 4.0), 0.25);
    EXPECT_DOUBLE_EQ(CalcFraction(1.0, -4.0), 0.0);
    EXPECT_DOUBLE_EQ(CalcProduct(-2.0, 4.0), -8.0);
}

// ---- COP and EER

TEST(EquipmentValueFunctions, SplitByCOPComputesWithinTheToleranceAndRefusesBelow)
{
    double input = -1.0, rest = -1.0;
    // q = 1.0005 lies within 0.001 of 1.001: 100 / 1.0005 = 99.950025, 100 - that = 0.049975
    EXPECT_EQ(SplitByCOP(input, rest, 100.0, S1, 1.0005, S4), S1 | S4);
    EXPECT_NEAR(input, 99.95002498750625, 1e-9);
    EXPECT_NEAR(rest, 0.04997501249374636, 1e-9);

    input = rest = -1.0;
    EXPECT_EQ(SplitByCOP(input, rest, 100.0, S1, 0.9, S4), S4);
    EXPECT_EQ(input, 0.0);
    EXPECT_EQ(rest, 0.0);
}

TEST(EquipmentValueFunctions, CapacityFunctionsOfCOPAndEER)
{
    const double k = BtuPerHourPerWatt;
    double r = 0.0, r2 = 0.0;
    // COP 4: 100 - 100 / 4 = 75
    EXPECT_EQ(CapacityLessInputByCOP(r, 100.0, S1, 4.0, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 75.0);
    // COP 5: rejection per unit input 100 / (5 - 1) = 25
    EXPECT_EQ(SplitRejectionByCOP(r, r2, 100.0, S1, 5.0, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 25.0);
    EXPECT_DOUBLE_EQ(r2, 100.0);
    // EER 2K (a COP of 2): 100 + 100 / 2 = 150; split 50 and 150; rejection 100 / 3
    EXPECT_EQ(CapacityPlusInputByEER(r, 100.0, S1, 2.0 * k, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 150.0);
    EXPECT_EQ(SplitByEER(r, r2, 100.0, S1, 2.0 * k, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 50.0);
    EXPECT_DOUBLE_EQ(r2, 150.0);
    EXPECT_EQ(SplitRejectionByEER(r, r2, 100.0, S1, 2.0 * k, S4), S1 | S4);
    EXPECT_NEAR(r, 100.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(r2, 100.0);
    // EER 3.0 is below the limit
    EXPECT_EQ(CapacityPlusInputByEER(r, 100.0, S1, 3.0, S4), S4);
    EXPECT_EQ(r, 0.0);
    // 4 / (4 - 1) · 30 = 40; 30 / (1 - 1 / 4) = 40
    EXPECT_DOUBLE_EQ(TotalFromCOP(30.0, 4.0), 40.0);
    EXPECT_DOUBLE_EQ(TotalFromEER(30.0, 4.0 * k), 40.0);
    EXPECT_EQ(TotalFromCOP(30.0, 0.5), 0.0);
}

TEST(EquipmentValueFunctions, ClampMinimumRatings)
{
    double eer = 3.0;
    EXPECT_TRUE(ClampMinimumEER(eer));
    EXPECT_DOUBLE_EQ(eer, 3.41314163313);
    eer = 3.5;
    EXPECT_FALSE(ClampMinimumEER(eer));
    EXPECT_DOUBLE_EQ(eer, 3.5);
    // 1.0005 is within 0.001 of 1.001, so it is raised too
    double cop = 1.0005;
    EXPECT_TRUE(ClampMinimumCOP(cop));
    EXPECT_DOUBLE_EQ(cop, 1.001);
    cop = 1.5;
    EXPECT_FALSE(ClampMinimumCOP(cop));
    EXPECT_DOUBLE_EQ(cop, 1.5);
}

// ---- Divisors that reach zero or below give no value and no state

TEST(EquipmentValueFunctions, ZeroOrNegativeDivisorsGiveNoValueWithUnsetState)
{
    // Every input carries a state, so an OR of them would not be 0.
    const ArithmeticCase cases[] = {
        {"CalcVelocityRect width 0", [](double& r) { return CalcVelocityRect(r, 1000.0, S1, 0.0, S4, 12.0, S8); },
         NoValue, ValueState::Unset},
        {"CalcVelocityRect height < 0", [](double& r) { return CalcVelocityRect(r, 1000.0, S1, 12.0, S4, -6.0, S8); },
         NoValue, ValueState::Unset},
        {"CalcSquareSide velocity 0", [](double& r) { return CalcSquareSide(r, 1000.0, S1, 0.0, S4); }, NoValue,
         ValueState::Unset},
        {"CalcSquareSide velocity < 0", [](double& r) { return CalcSquareSide(r, 1000.0, S1, -500.0, S4); }, NoValue,
         ValueState::Unset},
        {"CalcRectSide other side 0", [](double& r) { return CalcRectSide(r, 1000.0, S1, 1000.0, S4, 0.0, S8); },
         NoValue, ValueState::Unset},
        {"CalcRoundDiameter velocity 0", [](double& r) { return CalcRoundDiameter(r, 1000.0, S1, 0.0, S4); }, NoValue,
         ValueState::Unset},
        {"CalcRoundDiameter velocity < 0", [](double& r) { return CalcRoundDiameter(r, 1000.0, S1, -800.0, S4); },
         NoValue, ValueState::Unset},
        {"CalcVelocityRound diameter 0", [](double& r) { return CalcVelocityRound(r, 1000.0, S1, 0.0, S4); }, NoValue,
         ValueState::Unset},
        {"CalcFanPower no barometric pressure",
         [](double& r) { return CalcFanPower(r, 1000.0, S1, 2.0, S4, 0.6, S8, 0.0); }, NoValue, ValueState::Unset},
        // the root of a negative ratio
        {"ScaleBySquareRoot b < 0", [](double& r) { return ScaleBySquareRoot(r, 4.0, S1, 10.0, S4, -1.0, S8); },
         NoValue, ValueState::Unset},
        // a COP of exactly 1 passes the 0.001 tolerance of 1.001, but q - 1 is 0
        {"SplitRejectionByCOP q = 1",
         [](double& r) {
             double rejected = 123.0;
             const BYTE state = SplitRejectionByCOP(r, rejected, 100.0, S1, 1.0, S4);
             EXPECT_EQ(rejected, NoValue);
             return state;
         },
         NoValue, ValueState::Unset},
    };
    for (const ArithmeticCase& c : cases)
        Check(c);

    // The same for the functions without states: an EER of exactly K passes the tolerance of
    // 3.41314163313 but makes 1 - 1 / (q / K) zero.
    EXPECT_EQ(TotalFromCOP(100.0, 1.0), NoValue);
    EXPECT_EQ(TotalFromEER(100.0, BtuPerHourPerWatt), NoValue);
}

TEST(EquipmentValueFunctions, AirSideSizesAndVelocities)
{
    double r = 0.0;
    // sqrt(1000 · 144 / 1000) = 12 exactly -> 12
    EXPECT_EQ(CalcSquareSide(r, 1000.0, S1, 1000.0, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 12.0);
    // sqrt(1100 · 144 / 1000) = 12.586 -> 13
    CalcSquareSide(r, 1100.0, S1, 1000.0, S4);
    EXPECT_DOUBLE_EQ(r, 13.0);
    // flow 0: the flow's state, result 0
    EXPECT_EQ(CalcSquareSide(r, 0.0, S1, 1000.0, S4), S1);
    EXPECT_EQ(r, 0.0);
    // 1000 · 144 / (1000 · 10) = 14.4 -> 15
    EXPECT_EQ(CalcRectSide(r, 1000.0, S1, 1000.0, S4, 10.0, S8), S1 | S4 | S8);
    EXPECT_DOUBLE_EQ(r, 15.0);
    EXPECT_EQ(CalcRectSide(r, 1000.0, S1, 0.0, S4, 10.0, S8), S1 | S4);
    EXPECT_EQ(r, 0.0);
    // sqrt(1000 · 576 / (1500 π)) = sqrt(122.23) = 11.056 -> 12
    EXPECT_EQ(CalcRoundDiameter(r, 1000.0, S1, 1500.0, S4), S1 | S4);
    EXPECT_DOUBLE_EQ(r, 12.0);
    // 1000 / (12 · 12 / 144) = 1000 fpm
    EXPECT_EQ(CalcVelocityRect(r, 1000.0, S1, 12.0, S4, 12.0, S8), S1 | S4 | S8);
    EXPECT_DOUBLE_EQ(r, 1000.0);
    // 1000 / (6² / 144 · π) = 4000 / π = 1273.2395
    EXPECT_EQ(CalcVelocityRound(r, 1000.0, S1, 12.0, S4), S1 | S4);
    EXPECT_NEAR(r, 1273.2395447351628, 1e-9);
}

TEST(EquipmentValueFunctions, FanPower)
{
    double r = -1.0;
    // 1000 cfm · 2 in · 5.197 / (0.5 · (14.696 / 14.696) · 33000) = 10394 / 16500 = 0.629939 bhp
    EXPECT_EQ(CalcFanPower(r, 1000.0, S1, 2.0, S4, 0.5, S8, 14.696), S1 | S4 | S8 | 2);
    EXPECT_NEAR(r, 0.6299393939393939, 1e-12);
    // at half the pressure the air is half as dense: twice the power
    CalcFanPower(r, 1000.0, S1, 2.0, S4, 0.5, S8, 7.348);
    EXPECT_NEAR(r, 1.2598787878787878, 1e-12);
    // efficiency 0: result 0 with every state and the calculated bit
    EXPECT_EQ(CalcFanPower(r, 1000.0, S1, 2.0, S4, 0.0, S8, 14.696), S1 | S4 | S8 | 2);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(CalcFanPower(r, 1000.0, S1, 0.0, S4, 0.5, S8, 14.696), S1 | S4);
    EXPECT_EQ(CalcFanPower(r, -1.0, S1, 2.0, S4, 0.5, S8, 14.696), S1);
}

TEST(EquipmentValueFunctions, ScaleBySquareRootAndRatio)
{
    double r = 0.0;
    // 10 · sqrt(16 / 4) = 20
    EXPECT_EQ(ScaleBySquareRoot(r, 4.0, S1, 10.0, S4, 16.0, S8), S1 | S4 | S8);
    EXPECT_DOUBLE_EQ(r, 20.0);
    EXPECT_EQ(ScaleBySquareRoot(r, 0.0, S1, 10.0, S4, 16.0, S8), S1);
    EXPECT_EQ(r, 0.0);
    // 10 · (8 / 4)² = 40
    EXPECT_EQ(ScaleBySquareRatio(r, 4.0, S1, 8.0, S4, 10.0, S8), S1 | S4 | S8);
    EXPECT_DOUBLE_EQ(r, 40.0);
}

// ---- Air states

CPsychrometricData CalculatedAir(double dryBulb, double humidityRatio)
{
    CPsychrometricData air(dryBulb, CPsychrometricData::GivenHumidityRatio, humidityRatio);
    air.Calculate(14.696);
    return air;
}

TEST(EquipmentValueFunctions, AirLoadsNeedCalculatedStatesAndAPositiveDifference)
{
    const CPsychrometricData cool = CalculatedAir(55.0, 0.008);
    const CPsychrometricData warm = CalculatedAir(75.0, 0.008);
    // Enthalpies of moist air at W = 0.008: 0.24 t + W (1061 + 0.444 t)
    // 55 °F: 13.2 + 0.008 · 1085.42 = 21.88336; 75 °F: 18 + 0.008 · 1094.3 = 26.7544
    ASSERT_NEAR(cool.GetEnthalpy(), 21.88336, 0.01);
    ASSERT_NEAR(warm.GetEnthalpy(), 26.7544, 0.01);
    const double dh = warm.GetEnthalpy() - cool.GetEnthalpy();

    double r = -1.0;
    EXPECT_EQ(CalcAirEnthalpyLoad(r, 1000.0, S1, cool, S4, warm, S8, 4.5), S1 | S4 | S8 | 2);
    EXPECT_DOUBLE_EQ(r, dh * 1000.0 * 4.5);
    EXPECT_EQ(CalcAirEnthalpyLoadReversed(r, 1000.0, S1, warm, S4, cool, S8, 4.5), S1 | S4 | S8 | 2);
    EXPECT_DOUBLE_EQ(r, dh * 1000.0 * 4.5);
    // the difference the other way round is not a load
    EXPECT_EQ(CalcAirEnthalpyLoad(r, 1000.0, S1, warm, S4, cool, S8, 4.5), S1 | S4 | S8);
    EXPECT_EQ(r, 0.0);
    // a state still waiting for calculation is not available
    const CPsychrometricData pending(75.0, CPsychrometricData::GivenHumidityRatio, 0.008);
    EXPECT_EQ(CalcAirEnthalpyLoad(r, 1000.0, S1, cool, S4, pending, S8, 4.5), S1 | S4 | S8);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(CalcAirEnthalpyLoad(r, 0.0, S1, cool, S4, warm, S8, 4.5), S1);

    // (75 - 55) · 1000 · 1.08 = 21600, with the factor's state and no calculated bit
    EXPECT_EQ(CalcAirTemperatureLoad(r, 1000.0, S1, cool, S4, warm, S8, 1.08, S16), S1 | S4 | S8 | S16);
    EXPECT_DOUBLE_EQ(r, 21600.0);
    EXPECT_EQ(CalcAirTemperatureLoadReversed(r, 1000.0, S1, warm, S4, cool, S8, 1.08, S16), S1 | S4 | S8 | S16);
    EXPECT_DOUBLE_EQ(r, 21600.0);
    EXPECT_EQ(CalcAirTemperatureLoadReversed(r, 1000.0, S1, cool, S4, warm, S8, 1.08, S16), S1 | S4 | S8);
    EXPECT_EQ(r, 0.0);
}

TEST(EquipmentValueFunctions, CoolingAndHeatingAnAirStateKeepItsHumidityRatio)
{
    const CPsychrometricData in = CalculatedAir(75.0, 0.008);
    CPsychrometricData out;
    EXPECT_EQ(CoolAirState(out, in, S1, 20.0, S4, 14.696), S1 | S4);
    EXPECT_DOUBLE_EQ(out.GetDryBulb(), 55.0);
    EXPECT_DOUBLE_EQ(out.GetHumidityRatio(), 0.008);
    EXPECT_FALSE(out.NeedsCalculation());
    EXPECT_DOUBLE_EQ(out.GetPressure(), 14.696);

    EXPECT_EQ(HeatAirState(out, in, S1, 10.0, S4, 12.0), S1 | S4);
    EXPECT_DOUBLE_EQ(out.GetDryBulb(), 85.0);
    EXPECT_DOUBLE_EQ(out.GetPressure(), 12.0);

    // an unset dry bulb is copied through with its own state
    CPsychrometricData unset;
    EXPECT_EQ(CoolAirState(out, unset, S1, 20.0, S4, 14.696), S1);
    EXPECT_EQ(out.GetDryBulb(), -999.0);
    EXPECT_EQ(out.GetGivenProperties(), 0);
}

// ---- Fluid side

TEST(EquipmentValueFunctions, MassFlowAndFlowCoefficients)
{
    // 500 lb/h water at 62.4 lb/ft³: 500 · 7.48051948 / (62.4 · 60) = 3740.2597 / 3744 = 0.999001 gpm
    EXPECT_NEAR(MassFlowToGpm(500.0, 62.4), 0.999001, 1e-6);
    EXPECT_EQ(MassFlowToGpm(500.0, 0.0), 0.0);
    EXPECT_EQ(MassFlowToGpm(-5.0, 62.4), 0.0);
    // 1 gpm · 62.4 · 60 / 7.48051948 = 500.5 lb/h
    EXPECT_NEAR(GpmToMassFlow(1.0, 62.4), 500.5, 1e-3);
    EXPECT_EQ(GpmToMassFlow(0.0, 62.4), 0.0);

    // A mass flow of 10 gpm at 62.4: m = 10 · 62.4 · 60 / 7.48051948 = 5005.0 lb/h.
    const double m = 10.0 * 62.4 * 60.0 / 7.48051948051948;
    double r = 0.0;
    // Cv = 10 · sqrt((62.4 / 62.4) / 4) = 5
    EXPECT_EQ(CalcFlowCoefficient(r, 4.0, S1, m, S4, 62.4, S8, 62.4), S1 | S4 | S8 | 2);
    EXPECT_NEAR(r, 5.0, 1e-9);
    EXPECT_EQ(CalcFlowCoefficientOfProduct(r, 4.0, S1, m / 2.0, S4, 2.0, S16, 62.4, S8, 62.4), S1 | S4 | S16 | S8 | 2);
    EXPECT_NEAR(r, 5.0, 1e-9);
    EXPECT_EQ(CalcFlowCoefficient(r, 0.0, S1, m, S4, 62.4, S8, 62.4), S1 | S8);
    EXPECT_EQ(CalcFlowCoefficient(r, 4.0, S1, m, S4, 62.4, S8, 0.0), S8);
    // dp = 1 · (10 / 5)² = 4 psi
    EXPECT_EQ(CalcPressureDropFromCv(r, 5.0, S1, m, S4, 62.4, S8, 62.4), S1 | S4 | S8 | 2);
    EXPECT_NEAR(r, 4.0, 1e-9);
    EXPECT_EQ(CalcPressureDropFromCvOfProduct(r, 5.0, S1, m, S4, 1.0, S16, 62.4, S8, 62.4), S1 | S4 | S16 | S8 | 2);
    EXPECT_NEAR(r, 4.0, 1e-9);
    EXPECT_EQ(CalcPressureDropFromCv(r, 0.0, S1, m, S4, 62.4, S8, 62.4), S1 | S8);
    EXPECT_EQ(r, 0.0);
}

TEST(EquipmentValueFunctions, GlycolFactors)
{
    const CFluid water;
    const CFluid glycol(FluidEthyleneGlycol, 0.3);
    struct Case {
        const CFluid* fluid;
        double t;
        bool disabled;
        double expected;
    };
    const Case cases[] = {
        {&water, 45.0, false, 1.0},   {&glycol, 45.0, false, 1.45},  {&glycol, 80.0, false, 1.1},
        {&glycol, 101.0, false, 1.0}, {&glycol, -999.0, false, 1.0}, {&glycol, 45.0, true, 1.0},
        {&glycol, 100.9, false, 1.1}, {&glycol, 59.9, false, 1.45},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetGlycolCorrectionFactor(*c.fluid, c.t, c.disabled), c.expected) << c.t;

    EXPECT_EQ(GetGlycolFrictionFactor(false, glycol, 180.0, 40.0, 2.0), 1.0);
    EXPECT_EQ(GetGlycolFrictionFactor(true, glycol, 40.0, 180.0, 2.0), 1.0);
    // colder glycol flows with more friction; the factor is the ratio to 0.01, at least 1
    const double colder = GetGlycolFrictionFactor(true, glycol, 180.0, 40.0, 2.0);
    EXPECT_GT(colder, 1.0);
    EXPECT_NEAR(colder * 100.0, std::round(colder * 100.0), 1e-9);
}

TEST(EquipmentValueFunctions, MinimumFluidTemperature)
{
    struct Case {
        double dryBulb;
        CFluid fluid;
        double expected;
    };
    const Case cases[] = {
        {0.0, CFluid(FluidPropyleneGlycol, 0.3), 0.0},    // limit -15 lies below the dry bulb
        {20.0, CFluid(FluidEthyleneGlycol, 0.1), 22.0},   // limit 22
        {20.0, CFluid(FluidWater, 0.0), 35.0},            // water: 35
        {-30.0, CFluid(FluidEthyleneGlycol, 0.25), 10.0}, // limit 10
        {-30.0, CFluid(FluidEthyleneGlycol, 0.05), 35.0}, // limit 35
        {-30.0, CFluid(FluidEthyleneGlycol, 0.4), -30.0}, // 40 %: no limit
        {-30.0, CFluid(9, 0.3), -30.0},                   // unknown fluid: no limit
        {40.0, CFluid(FluidWater, 0.0), 40.0},
        {60.0, CFluid(FluidWater, 0.0), 50.0}, // above 50: 50
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetMinimumFluidTemperature(c.dryBulb, c.fluid), c.expected) << c.dryBulb;
}

// ---- Electrical

TEST(EquipmentValueFunctions, ElectricalValues)
{
    // 10 A · 460 V · sqrt(3) = 7967.4337
    EXPECT_NEAR(CalcVoltAmps(10.0, 460, 3), 7967.433714816835, 1e-9);
    EXPECT_DOUBLE_EQ(CalcVoltAmps(10.0, 120, 1), 1200.0);
    // 1200 VA · 0.001341 = 1.6092 hp -> 1.61
    EXPECT_NEAR(CalcMotorHorsepower(10.0, 120, 1), 1.61, 1e-12);
    // 7967.43 · 0.001341 = 10.68433 -> 10.69
    EXPECT_NEAR(CalcMotorHorsepower(10.0, 460, 3), 10.69, 1e-12);
    EXPECT_DOUBLE_EQ(KilowattsToHorsepower(10.0), 13.41);
}

// ---- Seasons and bits

TEST(EquipmentValueFunctions, SeasonChoice)
{
    const double heatingLarger[2] = {5.0, 3.0};
    const double equal[2] = {4.0, 4.0};
    const double coolingLarger[2] = {3.0, 5.0};
    EXPECT_EQ(GetLargerSeason(heatingLarger), 0);
    EXPECT_EQ(GetLargerSeason(equal), 0);
    EXPECT_EQ(GetLargerSeason(coolingLarger), 1);

    const BYTE both[2] = {1, 1}, neither[2] = {0, 0}, heating[2] = {1, 0}, cooling[2] = {0, 1};
    EXPECT_EQ(GetDesignSeason(both, coolingLarger), 1);
    EXPECT_EQ(GetDesignSeason(neither, heatingLarger), 0);
    EXPECT_EQ(GetDesignSeason(heating, coolingLarger), 0);
    EXPECT_EQ(GetDesignSeason(cooling, heatingLarger), 1);
}

TEST(EquipmentValueFunctions, BitFlags)
{
    DWORD word = 0x10;
    EXPECT_EQ(SetBits(word, 0x3), &word);
    EXPECT_EQ(word, 0x13u);
    EXPECT_EQ(ClearBits(word, 0x11), &word);
    EXPECT_EQ(word, 0x2u);
    SetBitFlag(word, true, 0x100);
    EXPECT_EQ(word, 0x102u);
    SetBitFlag(word, false, 0x2);
    EXPECT_EQ(word, 0x100u);

    EXPECT_EQ(CodeToBit(0), 1u);
    EXPECT_EQ(CodeToBit(3), 8u);
    EXPECT_EQ(CodeToBit(6), 64u);
    EXPECT_EQ(CodeToBit(7), 0u);
    EXPECT_EQ(CodeToBit(255), 0u);
}

// ---- Answers

TEST(EquipmentValueFunctions, AnswersStoreOnlyWhereThereIsAResult)
{
    BYTE b = 0;
    EXPECT_EQ(StoreValueByteA(&b, 7), &b);
    EXPECT_EQ(b, 7);
    StoreValueByteC(&b, 9);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(StoreValueByteB(nullptr, 3), nullptr);

    double d = 0.0;
    StoreValueDouble(&d, 2.5);
    EXPECT_EQ(d, 2.5);
    int n = 0;
    StoreValueInt(&n, -42);
    EXPECT_EQ(n, -42);
    void* p = nullptr;
    StoreValuePointerB(&p, &n);
    EXPECT_EQ(p, &n);

    CFluid fluid;
    StoreValueFluid(&fluid, CFluid(FluidPropyleneGlycol, 0.4));
    EXPECT_EQ(fluid.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(fluid.GetConcentration(), 0.4);
    CVoltPhase supply;
    StoreValueVoltPhase(&supply, CVoltPhase(460, 3));
    EXPECT_EQ(supply.m_Volts, 460);
    EXPECT_EQ(supply.m_Phases, 3);
    CString text;
    StoreValueString(&text, "AHU-1");
    EXPECT_EQ(text, "AHU-1");
    EXPECT_EQ(StoreValueString(nullptr, "x"), nullptr);

    BYTE source[40], target[40] = {};
    for (int i = 0; i < 40; ++i)
        source[i] = static_cast<BYTE>(i + 1);
    StoreValueBlock40(target, source);
    EXPECT_EQ(std::memcmp(source, target, 40), 0);

    CPsychrometricData air = CalculatedAir(75.0, 0.008);
    CPsychrometricData copy;
    StoreValuePsychrometric(&copy, air);
    EXPECT_EQ(copy.GetDryBulb(), 75.0);
    EXPECT_EQ(copy.GetEnthalpy(), air.GetEnthalpy());
    StoreValuePsychrometricUnset(&copy);
    EXPECT_EQ(copy.GetDryBulb(), -999.0);
    EXPECT_EQ(copy.GetGivenProperties(), CPsychrometricData::GivenDryBulb);
    EXPECT_TRUE(copy.NeedsCalculation());
}

// ---- Pipe sizes

// The start of the standard-weight steel table: (nominal, inside) in inches, then the end pair.
const double SteelSizes[] = {0.5, 0.546, 0.75, 0.742, 1.0,  0.957, 1.25, 1.278, 1.5,  1.5,   2.0, 1.939,
                             2.5, 2.323, 3.0,  2.9,   3.5,  3.364, 4.0,  3.826, 5.0,  4.813, 6.0, 5.761,
                             8.0, 7.625, 10.0, 9.75,  12.0, 11.75, 14.0, 13.0,  16.0, 15.0,  0.0, 0.0};

TEST(EquipmentValueFunctions, PipeSizeLookUps)
{
    EXPECT_DOUBLE_EQ(GetInsideDiameter(2.0, SteelSizes), 1.939);
    EXPECT_DOUBLE_EQ(GetInsideDiameter(2.0005, SteelSizes), 1.939); // within 0.001
    EXPECT_DOUBLE_EQ(GetInsideDiameter(2.1, SteelSizes), 2.1);
    EXPECT_DOUBLE_EQ(GetInsideDiameter(2.0, nullptr), 2.0);
    EXPECT_EQ(GetInsideDiameter(0.0, SteelSizes), 0.0);

    EXPECT_DOUBLE_EQ(GetNominalSize(3.826, SteelSizes), 4.0);
    EXPECT_DOUBLE_EQ(GetNominalSize(3.7, SteelSizes), 3.7);
    EXPECT_EQ(GetNominalSize(0.0, SteelSizes), 0.0);

    EXPECT_DOUBLE_EQ(GetNextSmallerSize(4.0, SteelSizes), 3.5);
    EXPECT_DOUBLE_EQ(GetNextSmallerSize(0.5, SteelSizes), 0.5); // the first stays the first
    EXPECT_DOUBLE_EQ(GetNextSmallerSize(4.2, SteelSizes), 4.2);

    EXPECT_DOUBLE_EQ(GetSizeNotBelow(2.2, SteelSizes), 2.5);
    EXPECT_DOUBLE_EQ(GetSizeNotBelow(2.9995, SteelSizes), 3.0);
    EXPECT_DOUBLE_EQ(GetSizeNotBelow(2.4995, SteelSizes), 2.5); // 2.5 lies within 0.001 above
    EXPECT_EQ(GetSizeNotBelow(20.0, SteelSizes), 0.0);
    EXPECT_EQ(GetSizeNotBelow(2.0, nullptr), 0.0);

    CArray<double, double> excluded;
    excluded.Add(3.5);
    EXPECT_TRUE(IsSizeAllowed(3.5, nullptr));
    EXPECT_FALSE(IsSizeAllowed(3.5, &excluded));
    EXPECT_TRUE(IsSizeAllowed(3.5001, &excluded));
    // 3.0 in inside: the 3 1/2 in pipe (3.364) is excluded, so the 4 in pipe (3.826)
    EXPECT_DOUBLE_EQ(GetSmallestAllowedDiameter(3.0, SteelSizes, &excluded), 3.826);
    EXPECT_DOUBLE_EQ(GetSmallestAllowedDiameter(3.0, SteelSizes, nullptr), 3.364);
    EXPECT_EQ(GetSmallestAllowedDiameter(20.0, SteelSizes, nullptr), 0.0);
    EXPECT_EQ(GetSmallestAllowedDiameter(3.0, nullptr, nullptr), 0.0);
}

} // namespace
