#include "model/CPsychrometricData.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace RecordArchive;

// Expected values are worked from the inch-pound relations by hand (a calculator, step by
// step), with the wet bulb found by plain bisection of the adiabatic-saturation balance
// instead of the class's stepping search:
//   pws(t): T = t + 459.67 °R; over water ln pws = C8/T + C9 + C10 T + C11 T² + C12 T³ + C13 ln T
//   W = 0.62198 pw / (p - pw); v = 0.7543 T (1 + 1.6078 W) / (p / 0.4912);
//   h = W (1061 + 0.444 t) + 0.24 t; dew point from alpha = ln pw.

namespace {

constexpr double StandardPressure = 14.696; // psia

} // namespace

TEST(GetSaturationPressure, WaterIceAndLimits)
{
    // 70 °F: T = 529.67; ln pws = -19.711135 - 11.29465 - 14.312931 + 3.616394 - 0.368239 + 41.057971
    //   = -1.012590 -> 0.363277 psia.
    EXPECT_NEAR(GetSaturationPressure(70), 0.36328, 5e-6);
    EXPECT_NEAR(GetSaturationPressure(212), 14.7095, 5e-5);
    // 20 °F over ice: T = 479.67; ln pws = -21.294150 - 4.893243 - 2.578984 + 0.044181 + 0.039263
    //   - 0.004783 + 25.701707 = -2.986009 -> 0.0504886 psia.
    EXPECT_NEAR(GetSaturationPressure(20), 0.0504886, 5e-7);
    // At 32 °F the water formula (0.0886489), just below it the ice formula (0.0886362).
    EXPECT_NEAR(GetSaturationPressure(32), 0.0886489, 5e-7);
    EXPECT_NEAR(GetSaturationPressure(31.999), 0.0886362, 5e-7);
    // Limited to -148 ... 392 °F.
    EXPECT_EQ(GetSaturationPressure(500), GetSaturationPressure(392));
    EXPECT_NEAR(GetSaturationPressure(392), 225.544, 5e-3);
    EXPECT_EQ(GetSaturationPressure(-300), GetSaturationPressure(-148));
    EXPECT_EQ(GetSaturationPressure(-999), 0.0);
}

TEST(BarometricPressureAtAltitude, StandardAtmosphere)
{
    EXPECT_DOUBLE_EQ(BarometricPressureAtAltitude(0), 14.696);
    // 5000 ft: 14.696 x (1 - 0.034377)^5.2559 = 14.696 x 0.832052 = 12.22783 psia.
    EXPECT_NEAR(BarometricPressureAtAltitude(5000), 12.22783, 5e-5);
    // Below sea level the pressure rises.
    EXPECT_GT(BarometricPressureAtAltitude(-1000), 14.696);
    // Beyond the altitude where the base reaches 0 (145 446 ft) there is no atmosphere left,
    // instead of a power of a negative number.
    EXPECT_EQ(BarometricPressureAtAltitude(200000), 0.0);
}

TEST(CPsychrometricData, DryBulbAndRelativeHumidity)
{
    CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    EXPECT_FALSE(air.NeedsCalculation());
    // pws(75): T = 534.67; ln pws = -19.526805 - 11.29465 - 14.448043 + 3.684993 - 0.378766
    //   + 41.119474 = -0.843797 -> 0.430075 psia; pw = 0.5 x 0.430075 = 0.215037.
    EXPECT_NEAR(air.GetSaturationPressureDryBulb(), 0.430075, 5e-6);
    EXPECT_NEAR(air.GetVapourPressure(), 0.215037, 5e-6);
    // W = 0.62198 x 0.215037 / (14.696 - 0.215037) = 0.0092362; Ws = 0.62198 x 0.430075 /
    //   14.265925 = 0.0187508; mu = 0.492575.
    EXPECT_NEAR(air.GetHumidityRatio(), 0.009236, 5e-7);
    EXPECT_NEAR(air.GetSaturationHumidityRatio(), 0.0187508, 5e-7);
    EXPECT_NEAR(air.GetDegreeOfSaturation(), 0.492575, 5e-6);
    // h = 0.0092362 (1061 + 33.3) + 18 = 28.10716.
    EXPECT_NEAR(air.GetEnthalpy(), 28.107, 5e-4);
    // v = 0.7543 x 534.67 x 1.0148499 / 29.91857 = 13.68015; density 0.0730986.
    EXPECT_NEAR(air.GetSpecificVolume(), 13.680, 5e-4);
    EXPECT_NEAR(air.GetDensity(), 0.0730986, 5e-7);
    // alpha = ln 0.215037 = -1.536944; 100.45 - 51.015780 + 5.477934 - 0.619882 + 1.2063 x
    //   0.215037^0.1984 (0.737175 -> 0.889254) = 55.1815 °F.
    EXPECT_NEAR(air.GetDewPoint(), 55.18, 5e-3);
    // Bisection of W*(twb) = W gives 62.5528 °F; pws* 0.280609, Ws* 0.0121074.
    EXPECT_NEAR(air.GetWetBulb(), 62.55, 5e-3);
    EXPECT_NEAR(air.GetSaturationPressureWetBulb(), 0.280609, 5e-6);
    EXPECT_NEAR(air.GetSaturationHumidityRatioWetBulb(), 0.0121074, 5e-7);
    // SI enthalpy: t = 23.8889 °C; (1.86 t + 2501) W + 1.006 t = 23.5101 + 24.0322 = 47.5423.
    EXPECT_NEAR(air.GetEnthalpySI(), 47.5423, 5e-4);
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity);
}

TEST(CPsychrometricData, DryBulbAndRelativeHumidityAtAltitude)
{
    // 5000 ft: p = 12.22783 psia. pw stays 0.215037 (it depends on the dry bulb only), so the
    // dew point stays 55.18 °F; W = 0.62198 x 0.215037 / 12.012793 = 0.0111339;
    // h = 0.0111339 x 1094.3 + 18 = 30.18379; v = 0.7543 x 534.67 x 1.0179011 / 24.89379 =
    // 16.49090; bisection gives the wet bulb 61.7611 °F.
    CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(BarometricPressureAtAltitude(5000));
    EXPECT_NEAR(air.GetPressure(), 12.22783, 5e-5);
    EXPECT_NEAR(air.GetHumidityRatio(), 0.0111339, 5e-7);
    EXPECT_NEAR(air.GetEnthalpy(), 30.1838, 5e-4);
    EXPECT_NEAR(air.GetSpecificVolume(), 16.4909, 5e-4);
    EXPECT_NEAR(air.GetDewPoint(), 55.18, 5e-3);
    EXPECT_NEAR(air.GetWetBulb(), 61.761, 5e-3);
}

TEST(CPsychrometricData, DryBulbAndWetBulb)
{
    // 75 °F / 62.6 °F: pws* = pws(62.6) = 0.281076; Ws* = 0.62198 x 0.281076 / 14.414924 = 0.0121279;
    // W = ((1093 - 34.8056) x 0.0121215 - 0.24 x 12.4) / (1093 + 33.3 - 62.6) = 0.0092674;
    // mu = 0.0092674 / 0.0187508 = 0.494239; phi = mu / (1 - 0.505761 x 0.430075 / 14.696) =
    // 0.501664.
    CPsychrometricData air(75, CPsychrometricData::GivenWetBulb, 62.6);
    air.Calculate(StandardPressure);
    EXPECT_NEAR(air.GetRelativeHumidity(), 0.5017, 5e-5);
    EXPECT_NEAR(air.GetHumidityRatio(), 0.009267, 5e-7);
    EXPECT_EQ(air.GetWetBulb(), 62.6);
    EXPECT_FALSE(air.NeedsCalculation());

    // At 5000 ft: Ws* = 0.62198 x 0.281076 / 11.946754 = 0.0146335; W = 0.0117600; phi 0.527598.
    CPsychrometricData high(75, CPsychrometricData::GivenWetBulb, 62.6);
    high.Calculate(BarometricPressureAtAltitude(5000));
    EXPECT_NEAR(high.GetHumidityRatio(), 0.0117600, 5e-7);
    EXPECT_NEAR(high.GetRelativeHumidity(), 0.527598, 5e-6);
}

TEST(CPsychrometricData, HumidityLimitedToDryAndNearlySaturatedAir)
{
    // 75 °F with a wet bulb of 80 °F gives phi 1.2407: limited to 0.99 and recalculated from
    // it: pw = 0.99 x 0.430075 = 0.425774; W = 0.62198 x 0.425774 / 14.270226 = 0.0185577;
    // bisection gives the wet bulb 74.780 °F.
    CPsychrometricData wet(75, CPsychrometricData::GivenWetBulb, 80);
    wet.Calculate(StandardPressure);
    EXPECT_EQ(wet.GetRelativeHumidity(), 0.99);
    EXPECT_NEAR(wet.GetHumidityRatio(), 0.01856, 5e-6);
    EXPECT_NEAR(wet.GetWetBulb(), 74.78, 5e-3);
    EXPECT_EQ(wet.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenWetBulb);
    EXPECT_FALSE(wet.NeedsCalculation());

    // 95 °F with a wet bulb of 40 °F gives phi -0.204: limited to 0: W 0, h = 0.24 x 95 = 22.8,
    // and dry air has no dew point.
    CPsychrometricData dry(95, CPsychrometricData::GivenWetBulb, 40);
    dry.Calculate(StandardPressure);
    EXPECT_EQ(dry.GetRelativeHumidity(), 0.0);
    EXPECT_EQ(dry.GetHumidityRatio(), 0.0);
    EXPECT_NEAR(dry.GetEnthalpy(), 22.8, 1e-12);
    EXPECT_EQ(dry.GetDewPoint(), -999.0);
    EXPECT_EQ(dry.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenWetBulb);
}

TEST(CPsychrometricData, DewPointOfDryAirIsUnsetEvenAfterAnEarlierState)
{
    // 95 °F / 50 % has a dew point (73.45 °F); the same object then made dry must not keep it.
    CPsychrometricData air(95, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    EXPECT_NEAR(air.GetDewPoint(), 73.45, 5e-3);
    air.SetWetBulb(40);
    air.Calculate(StandardPressure);
    EXPECT_EQ(air.GetDewPoint(), -999.0);
    air.SetRelativeHumidity(0);
    air.Calculate(StandardPressure);
    EXPECT_EQ(air.GetDewPoint(), -999.0);
}

TEST(CPsychrometricData, BelowFreezing)
{
    // 20 °F / 50 %: pws 0.0504886 (ice); pw 0.0252443; W = 0.62198 x 0.0252443 / 14.670756 =
    // 0.0010703; alpha = ln 0.0252443 = -3.679155; below-freezing dew point 90.12 - 96.180483
    // + 12.083752 = 6.0233 °F; bisection gives the wet bulb 16.6225 °F.
    CPsychrometricData air(20, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    EXPECT_NEAR(air.GetSaturationPressureDryBulb(), 0.05049, 5e-6);
    EXPECT_NEAR(air.GetHumidityRatio(), 0.001070, 5e-7);
    EXPECT_NEAR(air.GetWetBulb(), 16.62, 5e-3);
    EXPECT_NEAR(air.GetDewPoint(), 6.02, 5e-3);
}

TEST(CPsychrometricData, HumidityRatioAndEnthalpyGiven)
{
    // 80 °F, W 0.01: pws(80) = 0.507354; Ws = 0.62198 x 0.507354 / 14.188646 = 0.0222406;
    // mu = 0.449628; phi = mu / (1 - 0.550372 x 0.507354 / 14.696) = 0.458337; pw = 0.232539;
    // h = 0.01 x 1096.52 + 19.2 = 30.1652; dew point 57.339 °F; wet bulb 65.362 °F.
    CPsychrometricData ratio(80, CPsychrometricData::GivenHumidityRatio, 0.01);
    ratio.Calculate(StandardPressure);
    EXPECT_NEAR(ratio.GetRelativeHumidity(), 0.458337, 5e-6);
    EXPECT_NEAR(ratio.GetEnthalpy(), 30.1652, 5e-5);
    EXPECT_NEAR(ratio.GetDewPoint(), 57.339, 5e-3);
    EXPECT_NEAR(ratio.GetWetBulb(), 65.362, 5e-3);
    EXPECT_EQ(ratio.GetHumidityRatio(), 0.01);

    // 80 °F, h 30: W = (30 - 19.2) / (35.52 + 1061) = 0.00984934; phi 0.451539; dew point
    // 56.926 °F; wet bulb 65.147 °F; the given enthalpy is kept.
    CPsychrometricData enthalpy;
    enthalpy.SetDryBulb(80);
    enthalpy.SetEnthalpy(30);
    enthalpy.Calculate(StandardPressure);
    EXPECT_NEAR(enthalpy.GetHumidityRatio(), 0.00984934, 5e-8);
    EXPECT_NEAR(enthalpy.GetRelativeHumidity(), 0.451539, 5e-6);
    EXPECT_NEAR(enthalpy.GetDewPoint(), 56.926, 5e-3);
    EXPECT_NEAR(enthalpy.GetWetBulb(), 65.147, 5e-3);
    EXPECT_EQ(enthalpy.GetEnthalpy(), 30.0);
    EXPECT_FALSE(enthalpy.NeedsCalculation());

    // A humidity ratio above saturation is limited like the wet-bulb case: 0.99 and the
    // recalculated ratio 0.0185577 replaces the given one, the bits stay.
    CPsychrometricData supersaturated(75, CPsychrometricData::GivenHumidityRatio, 0.03);
    supersaturated.Calculate(StandardPressure);
    EXPECT_EQ(supersaturated.GetRelativeHumidity(), 0.99);
    EXPECT_NEAR(supersaturated.GetHumidityRatio(), 0.0185577, 5e-7);
    EXPECT_EQ(supersaturated.GetGivenProperties(),
              CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenHumidityRatio);
}

TEST(CPsychrometricData, IncompleteStatesStayMarked)
{
    CPsychrometricData onlyDryBulb;
    onlyDryBulb.SetDryBulb(75);
    onlyDryBulb.Calculate(StandardPressure);
    EXPECT_TRUE(onlyDryBulb.NeedsCalculation());
    EXPECT_EQ(onlyDryBulb.GetHumidityRatio(), 0.0);

    CPsychrometricData noDryBulb;
    noDryBulb.SetRelativeHumidity(0.5);
    noDryBulb.Calculate(StandardPressure);
    EXPECT_TRUE(noDryBulb.NeedsCalculation());

    CPsychrometricData unsetWetBulb(75, CPsychrometricData::GivenWetBulb, -999);
    unsetWetBulb.Calculate(StandardPressure);
    EXPECT_TRUE(unsetWetBulb.NeedsCalculation());

    CPsychrometricData farBelow(-600, CPsychrometricData::GivenRelativeHumidity, 0.5);
    farBelow.Calculate(StandardPressure);
    EXPECT_TRUE(farBelow.NeedsCalculation());

    // The constructor with another selector gives only the dry bulb.
    const CPsychrometricData other(75, CPsychrometricData::GivenEnthalpy, 30);
    EXPECT_EQ(other.GetGivenProperties(), CPsychrometricData::GivenDryBulb);
    EXPECT_EQ(other.GetEnthalpy(), 0.0);
}

TEST(CPsychrometricData, ImpossibleHumidityEndsWithoutAWetBulb)
{
    // A relative humidity of -25 at 75 °F gives W = 0.62198 x (-10.7519) / 25.4479 = -0.2628,
    // below what any wet bulb gives (the balance tends to -0.24 as the wet bulb falls): the
    // search gives up and the wet bulb is unset. A humidity that is not a number (a damaged
    // file) likewise.
    const double impossible[] = {-25.0, std::numeric_limits<double>::quiet_NaN()};
    for (double rh : impossible) {
        SCOPED_TRACE(rh);
        CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, rh);
        air.Calculate(StandardPressure);
        EXPECT_EQ(air.GetWetBulb(), -999.0);
        EXPECT_EQ(air.GetDewPoint(), -999.0);
    }
}

TEST(CPsychrometricData, SettersMarkOnlyRealChanges)
{
    CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    ASSERT_FALSE(air.NeedsCalculation());

    air.SetDryBulb(75);
    air.SetRelativeHumidity(0.5);
    EXPECT_FALSE(air.NeedsCalculation()); // same values, same bits

    // Setting the wet bulb to the value it already holds still changes the bits.
    const double wetBulb = air.GetWetBulb();
    air.SetWetBulb(wetBulb);
    EXPECT_TRUE(air.NeedsCalculation());
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenWetBulb);

    // The relative humidity after the wet bulb clears the wet-bulb bit.
    air.SetRelativeHumidity(0.6);
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity);
    air.SetHumidityRatio(0.008);
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenHumidityRatio);
    air.SetEnthalpy(25);
    EXPECT_EQ(air.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenEnthalpy);

    // Without a dry bulb, a second property stands alone.
    CPsychrometricData alone;
    alone.SetHumidityRatio(0.01);
    EXPECT_EQ(alone.GetGivenProperties(), CPsychrometricData::GivenHumidityRatio);
    alone.SetDryBulb(70);
    EXPECT_EQ(alone.GetGivenProperties(), CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenHumidityRatio);
}

TEST(CPsychrometricData, PressureChangesRecalculate)
{
    CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    const double seaLevel = air.GetHumidityRatio();

    // Less than 1e-6 psi: nothing recalculated, the stored pressure kept.
    air.Calculate(StandardPressure + 5e-7);
    EXPECT_EQ(air.GetPressure(), StandardPressure);
    EXPECT_EQ(air.GetHumidityRatio(), seaLevel);

    air.Calculate(12.22783);
    EXPECT_EQ(air.GetPressure(), 12.22783);
    EXPECT_NEAR(air.GetHumidityRatio(), 0.0111339, 5e-7);
    EXPECT_FALSE(air.NeedsCalculation());

    // An incomplete state still takes the pressure.
    CPsychrometricData incomplete;
    incomplete.Calculate(13.0);
    EXPECT_EQ(incomplete.GetPressure(), 13.0);
}

TEST(CPsychrometricData, CopiesKeepTheCalculatedState)
{
    CPsychrometricData air(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    air.Calculate(StandardPressure);
    const CPsychrometricData copy(air);
    EXPECT_FALSE(copy.NeedsCalculation());
    EXPECT_EQ(copy.GetWetBulb(), air.GetWetBulb());
    EXPECT_EQ(copy.GetDewPoint(), air.GetDewPoint());
    EXPECT_EQ(copy.GetSpecificVolume(), air.GetSpecificVolume());
    EXPECT_EQ(copy.GetPressure(), StandardPressure);
    CPsychrometricData assigned;
    assigned = air;
    EXPECT_FALSE(assigned.NeedsCalculation());
    EXPECT_EQ(assigned.GetSaturationHumidityRatioWetBulb(), air.GetSaturationHumidityRatioWetBulb());

    CPsychrometricData cleared = air;
    cleared.Clear();
    EXPECT_EQ(cleared.GetGivenProperties(), 0);
    EXPECT_EQ(cleared.GetDryBulb(), -999.0);
    EXPECT_EQ(cleared.GetWetBulb(), -999.0);
    EXPECT_EQ(cleared.GetDewPoint(), -999.0);
    EXPECT_EQ(cleared.GetPressure(), 0.0);
    EXPECT_EQ(cleared.GetSpecificVolume(), 0.0);
    EXPECT_EQ(cleared.GetDensity(), 0.0);
    EXPECT_TRUE(cleared.NeedsCalculation());
}

TEST(CPsychrometricData, ComparisonOfGivenProperties)
{
    const CPsychrometricData base(75, CPsychrometricData::GivenRelativeHumidity, 0.5);
    EXPECT_FALSE(base != CPsychrometricData(75.0009, CPsychrometricData::GivenRelativeHumidity, 0.500009));
    EXPECT_TRUE(base != CPsychrometricData(75.001, CPsychrometricData::GivenRelativeHumidity, 0.5));
    EXPECT_TRUE(base != CPsychrometricData(75, CPsychrometricData::GivenRelativeHumidity, 0.500011));
    EXPECT_TRUE(base != CPsychrometricData(75, CPsychrometricData::GivenHumidityRatio, 0.5));

    // Properties that are not given, and derived values, are not compared.
    CPsychrometricData calculated = base;
    calculated.Calculate(StandardPressure);
    EXPECT_FALSE(calculated != base);

    const CPsychrometricData wet(75, CPsychrometricData::GivenWetBulb, 62);
    EXPECT_FALSE(wet != CPsychrometricData(75, CPsychrometricData::GivenWetBulb, 62.0009));
    EXPECT_TRUE(wet != CPsychrometricData(75, CPsychrometricData::GivenWetBulb, 62.0011));
}

TEST(CPsychrometricData, StoresTheGivenPropertiesOnly)
{
    CPsychrometricData air;
    air.SetDryBulb(72.5);
    air.SetEnthalpy(31.25);
    air.Calculate(StandardPressure);
    CQuorvexFile out;
    const Bytes bytes = Store(air, out);
    Bytes expected;
    Append(expected, {0x11});
    AppendDouble(expected, 72.5);
    AppendDouble(expected, 31.25);
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(out.GetVersionTable().GetSize(), 1);
    EXPECT_EQ(out.GetObjectVersion(0x24), 0);

    // The loaded state has what was stored, keeps what it held otherwise and needs
    // calculation.
    CQuorvexFile in;
    FillTable(in, {{0x24, 0}});
    CPsychrometricData loaded(60, CPsychrometricData::GivenRelativeHumidity, 0.4);
    loaded.Calculate(StandardPressure);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.GetGivenProperties(), 0x11);
    EXPECT_EQ(loaded.GetDryBulb(), 72.5);
    EXPECT_EQ(loaded.GetEnthalpy(), 31.25);
    EXPECT_EQ(loaded.GetRelativeHumidity(), 0.4);
    EXPECT_TRUE(loaded.NeedsCalculation());
    EXPECT_FALSE(loaded != air);
}

TEST(CPsychrometricData, ReadsEveryGivenValueInItsOrder)
{
    // Written by hand: all five bits, then five distinct doubles in the stored order.
    Bytes bytes;
    Append(bytes, {0x1F});
    for (double v : {81.0, 66.0, 0.45, 0.0105, 32.5})
        AppendDouble(bytes, v);
    CQuorvexFile in;
    FillTable(in, {{0x24, 0}});
    CPsychrometricData loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.GetGivenProperties(), 0x1F);
    EXPECT_EQ(loaded.GetDryBulb(), 81.0);
    EXPECT_EQ(loaded.GetWetBulb(), 66.0);
    EXPECT_EQ(loaded.GetRelativeHumidity(), 0.45);
    EXPECT_EQ(loaded.GetHumidityRatio(), 0.0105);
    EXPECT_EQ(loaded.GetEnthalpy(), 32.5);
    // Not one valid combination: calculating does nothing.
    loaded.Calculate(StandardPressure);
    EXPECT_TRUE(loaded.NeedsCalculation());

    // Only the wet bulb: one double.
    Bytes wetOnly;
    Append(wetOnly, {0x02});
    AppendDouble(wetOnly, 58.0);
    CPsychrometricData second;
    EXPECT_EQ(Load(second, wetOnly, in), 0u);
    EXPECT_EQ(second.GetWetBulb(), 58.0);
    EXPECT_EQ(second.GetDryBulb(), -999.0);
}

TEST(CPsychrometricData, UnreadableVersionsAndDamagedRecords)
{
    Bytes bytes;
    Append(bytes, {0x05});
    AppendDouble(bytes, 70.0);
    AppendDouble(bytes, 0.5);
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CPsychrometricData (stored version 65535, current version 0)"},
        {"version 1", true, 1, "CPsychrometricData (stored version 1, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x24, c.version}});
        CPsychrometricData loaded(90, CPsychrometricData::GivenWetBulb, 70);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
        EXPECT_EQ(loaded.GetDryBulb(), 90.0);
        EXPECT_EQ(loaded.GetWetBulb(), 70.0);
    }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x24, 0}});
        CPsychrometricData loaded;
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in), CArchiveException);
    }
}
