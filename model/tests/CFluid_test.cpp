#include "model/CFluid.h"

#include "data/WaterPropertyTable.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RecordArchive;

namespace {

// Results are rounded to steps (specific heat 1e-7, density and specific volume 1e-6,
// viscosity 1e-9); a thousandth of the step absorbs the binary representation only.
constexpr double SpecificHeatTolerance = 1e-10;
constexpr double DensityTolerance = 1e-9;
constexpr double ViscosityTolerance = 1e-12;

} // namespace

// The rows the reference data states must be in the generated table digit for digit.
TEST(WaterPropertyTable, StatedRowsAreShippedExactly)
{
    struct Row {
        double t, density, volume, cp, viscosity;
    };
    const Row stated[] = {
        {32, 62.415, 0.0160218, 1.00858, 0.00120356},       {33, 62.4172, 0.0160212, 1.00814, 0.00118109},
        {34, 62.419, 0.0160208, 1.00771, 0.00115885},       {68, 62.3132, 0.016048, 1.00009, 0.000673076},
        {212, 59.8278, 0.0167146, 1.00757, 0.000189322},    {300, 57.3116, 0.0174485, 1.02872, 0.000123593},
        {427, 52.4975, 0.0190485, 1.10202, 8.18725e-05},    {500, 48.9202, 0.0204415, 1.19159, 6.83264e-05},
        // The 40 °F values that the fluid's own examples quote.
        {40, 62.4232, 0.0160197, 1.00545, 0.00103838},
    };
    for (const Row& r : stated) {
        SCOPED_TRACE(r.t);
        const double* row = WaterPropertyTable[static_cast<int>(r.t) - 32];
        EXPECT_EQ(row[WaterColumnTemperature], r.t);
        EXPECT_EQ(row[WaterColumnDensity], r.density);
        EXPECT_EQ(row[WaterColumnSpecificVolume], r.volume);
        EXPECT_EQ(row[WaterColumnSpecificHeat], r.cp);
        EXPECT_EQ(row[WaterColumnViscosity], r.viscosity);
    }
}

TEST(WaterPropertyTable, EveryWholeDegreeOnceThenTheEndRow)
{
    for (int i = 0; i < WaterPropertyRowCount; ++i) {
        ASSERT_EQ(WaterPropertyTable[i][0], 32.0 + i) << "row " << i;
        // Saturated liquid: density and specific volume are reciprocal to the table's six
        // digits, and every value is positive.
        EXPECT_NEAR(WaterPropertyTable[i][1] * WaterPropertyTable[i][2], 1.0, 2e-5) << "row " << i;
        EXPECT_GT(WaterPropertyTable[i][3], 0.99) << "row " << i;
        EXPECT_GT(WaterPropertyTable[i][4], 0.0) << "row " << i;
    }
    EXPECT_EQ(WaterPropertyTable[WaterPropertyRowCount][0], -999.0);
    // Viscosity falls and specific heat rises past its minimum (about 95 °F) all the way up.
    for (int i = 1; i < WaterPropertyRowCount; ++i)
        EXPECT_LT(WaterPropertyTable[i][4], WaterPropertyTable[i - 1][4]) << "row " << i;
    for (int i = 100; i < WaterPropertyRowCount; ++i)
        EXPECT_GT(WaterPropertyTable[i][3], WaterPropertyTable[i - 1][3]) << "row " << i;
}

TEST(CFluid, WaterFromTheTable)
{
    const CFluid water;
    // Whole degrees are table rows: 40 °F row.
    EXPECT_NEAR(water.GetDensity(40), 62.4232, DensityTolerance);
    EXPECT_NEAR(water.GetSpecificHeat(40), 1.00545, SpecificHeatTolerance);
    EXPECT_NEAR(water.GetViscosity(40), 0.00103838, ViscosityTolerance);
    EXPECT_EQ(water.GetSpecificVolume(40), 0.0160197);

    // 40.5 °F halfway between the rows 40 (62.4232, 0.0160197, 1.00545, 0.00103838) and 41
    // (62.4228, 0.0160198, 1.00513, 0.00102025):
    // density 62.4228 - 0.5 (62.4228 - 62.4232) = 62.4230; specific heat 1.00513 + 0.00016 =
    // 1.00529; viscosity 0.00102025 + 0.5 x 0.00001813 = 0.001029315 (a whole 1e-9 step);
    // specific volume 0.01601975, not rounded.
    EXPECT_NEAR(water.GetDensity(40.5), 62.423, DensityTolerance);
    EXPECT_NEAR(water.GetSpecificHeat(40.5), 1.00529, SpecificHeatTolerance);
    EXPECT_NEAR(water.GetViscosity(40.5), 0.001029315, ViscosityTolerance);
    EXPECT_NEAR(water.GetSpecificVolume(40.5), 0.01601975, 1e-15);

    // The ends of the table are inside it; a tenth of a degree beyond is outside.
    EXPECT_NEAR(water.GetDensity(32), 62.415, DensityTolerance);
    EXPECT_NEAR(water.GetDensity(500), 48.9202, DensityTolerance);
    for (double t : {31.9, 500.5}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(water.GetDensity(t), 0.0);
        EXPECT_EQ(water.GetSpecificHeat(t), 0.0);
        EXPECT_EQ(water.GetViscosity(t), 0.0);
        EXPECT_EQ(water.GetSpecificVolume(t), 0.0);
    }
    EXPECT_EQ(GetWaterProperty(40, 0), 0.0);
    EXPECT_EQ(GetWaterProperty(40, 5), 0.0);
    EXPECT_EQ(GetWaterProperty(std::nan(""), 1), 0.0);
}

// Each glycol at the concentrations and temperatures of the fluid's examples.
TEST(CFluid, GlycolProperties)
{
    struct Case {
        const char* name;
        BYTE type;
        double concentration;
        double t;
        double cp, density, viscosity, volume;
    };
    // Working (T = (t - 32) / 1.8 °C, K = (t + 459.67) / 1.8, c in percent):
    // EG 30 % at 40 °F: T = 4.4444, K = 277.5944.
    //   cp = 0.2389 (4.09745 + 0.001175 T + 4.9e-5 c T - 0.012812 c - 6.3e-5 c²)
    //      = 0.2389 (4.09745 + 0.005222 + 0.006533 - 0.38436 - 0.0567) = 0.2389 x 3.668145 = 0.876320
    //   rho = 62.43 (0.87289601 + 0.0011361723 K + 0.0021903255 c - 2.2152925e-6 c K
    //         - 2.4349197e-6 K² - 7.6031853e-9 c² K) = 62.43 x 1.046021 = 65.303096
    //   x = 100 / (T + 150) = 0.647482; band 0.3: exp(1.580838 x³ - 2.598312 x² + 9.220338 x
    //   - 4.131341) = exp(1.178476) = 3.249418 cP x 0.00067197 = 0.002183511
    // EG high temperature: same specific heat and bands; its density row gives 65.754938.
    // PG 30 % at 40 °F: cp 0.2389 (4.133717 + 0.004538 + 0.0072 - 0.21 - 0.1008) = 0.916099;
    //   density 64.549289; band 0.3 of the PG set: exp(1.709356) = 5.525401 cP -> 0.003712904.
    // PG high temperature 30 % at 40 °F: cp 0.2389 (4.174301 + 0.001151 + 0.008533 - 0.23067
    //   - 0.0729) = 0.2389 x 3.880415 = 0.927031; density 62.43 (0.85899772 + 0.334580 +
    //   0.075901 - 0.036754 - 0.193617 - 0.007877 + 0.004060) = 62.43 x 1.035291 = 64.633229;
    //   PG band 0.3.
    // Specific volume 1 / density to 1e-6: 1 / 65.303096 = 0.0153132 -> 0.015313; 0.0152080;
    //   0.0154920; 0.0154719 -> 0.015472.
    // PG 85 % at 140 °F (T = 60 °C, K = 333.15): the strong-mixture row, 62.43 (1.2587437
    //   - 0.169085 - 0.016197 - 0.051312) = 63.812804.
    const Case cases[] = {
        {"EG 30% 40F", FluidEthyleneGlycol, 0.3, 40, 0.87632, 65.303096, 0.002183511, 0.015313},
        {"EG-HT 30% 40F", FluidEthyleneGlycolHighTemp, 0.3, 40, 0.87632, 65.754938, 0.002183511, 0.015208},
        {"PG 30% 40F", FluidPropyleneGlycol, 0.3, 40, 0.916099, 64.549289, 0.003712904, 0.015492},
        {"PG-HT 30% 40F", FluidPropyleneGlycolHighTemp, 0.3, 40, 0.9270312, 64.633229, 0.003712904, 0.015472},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CFluid fluid(c.type, c.concentration);
        EXPECT_NEAR(fluid.GetSpecificHeat(c.t), c.cp, SpecificHeatTolerance);
        EXPECT_NEAR(fluid.GetDensity(c.t), c.density, DensityTolerance);
        EXPECT_NEAR(fluid.GetViscosity(c.t), c.viscosity, ViscosityTolerance);
        EXPECT_NEAR(fluid.GetSpecificVolume(c.t), c.volume, DensityTolerance);
    }

    const CFluid strong(FluidPropyleneGlycol, 0.85);
    EXPECT_NEAR(strong.GetDensity(140), 63.812804, DensityTolerance);
    // Just below 80 % the dilute formula still applies, so the two rows do not meet exactly.
    EXPECT_NE(CFluid(FluidPropyleneGlycol, 0.7999).GetDensity(140), CFluid(FluidPropyleneGlycol, 0.8).GetDensity(140));
}

TEST(CFluid, ViscosityBetweenBands)
{
    struct Case {
        const char* name;
        BYTE type;
        double concentration;
        double viscosity;
    };
    // At 40 °F the band values (lb/(ft·s), each rounded to 1e-9) are, EG: 0.1 0.001161853,
    // 0.2 0.001675887, 0.3 0.002183511, 0.4 0.003091763; PG: 0.1 0.001516834, 0.2 0.002234296,
    // 0.3 0.003712904.
    // EG 25 %: Lagrange through (20, 30, 40) at 25: weights 3/8, 3/4, -1/8:
    //   0.375 x 0.001675887 + 0.75 x 0.002183511 - 0.125 x 0.003091763 = 0.001879621.
    // PG 15 %: through (10, 20, 30) at 15, same weights:
    //   0.375 x 0.001516834 + 0.75 x 0.002234296 - 0.125 x 0.003712904 = 0.001780422.
    const Case cases[] = {
        {"EG 25% interpolated", FluidEthyleneGlycol, 0.25, 0.001879621},
        {"PG 15% interpolated", FluidPropyleneGlycol, 0.15, 0.001780422},
        {"EG within 0.001 of 0.2", FluidEthyleneGlycol, 0.2009, 0.001675887},
        {"EG 5% takes band 0.1", FluidEthyleneGlycol, 0.05, 0.001161853},
        {"EG-HT shares the EG bands", FluidEthyleneGlycolHighTemp, 0.25, 0.001879621},
        {"PG-HT shares the PG bands", FluidPropyleneGlycolHighTemp, 0.15, 0.001780422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CFluid fluid(c.type, c.concentration);
        EXPECT_NEAR(fluid.GetViscosity(40), c.viscosity, ViscosityTolerance);
        EXPECT_EQ(fluid.GetConcentration(), c.concentration); // untouched by the interpolation
    }
    // Above 0.9 and at 0.9 the same band; 0.85 lies between 0.8 and 0.9 and differs from both.
    const double top = CFluid(FluidEthyleneGlycol, 0.9).GetViscosity(40);
    EXPECT_EQ(CFluid(FluidEthyleneGlycol, 0.97).GetViscosity(40), top);
    const double between = CFluid(FluidEthyleneGlycol, 0.85).GetViscosity(40);
    EXPECT_NE(between, top);
    EXPECT_NE(between, CFluid(FluidEthyleneGlycol, 0.8).GetViscosity(40));
}

TEST(CFluid, UnsetTemperaturesAndUnknownTypesGiveZero)
{
    EXPECT_TRUE(IsUnsetTemperature(-999));
    EXPECT_TRUE(IsUnsetTemperature(-150));
    EXPECT_TRUE(IsUnsetTemperature(-100.001));
    EXPECT_TRUE(IsUnsetTemperature(std::nan("")));
    EXPECT_FALSE(IsUnsetTemperature(-100));
    EXPECT_FALSE(IsUnsetTemperature(0));

    const CFluid fluids[] = {CFluid(), CFluid(FluidEthyleneGlycol, 0.3), CFluid(FluidEthyleneGlycolHighTemp, 0.3),
                             CFluid(FluidPropyleneGlycol, 0.3), CFluid(FluidPropyleneGlycolHighTemp, 0.3)};
    for (const CFluid& fluid : fluids) {
        SCOPED_TRACE(fluid.GetType());
        for (double t : {-999.0, -150.0}) {
            EXPECT_EQ(fluid.GetSpecificHeat(t), 0.0);
            EXPECT_EQ(fluid.GetDensity(t), 0.0);
            EXPECT_EQ(fluid.GetSpecificVolume(t), 0.0);
            EXPECT_EQ(fluid.GetViscosity(t), 0.0);
        }
    }
    // Glycols extrapolate down to -100 °F.
    EXPECT_GT(CFluid(FluidEthyleneGlycol, 0.6).GetDensity(-100), 0.0);

    const CFluid unknown(5, 0.3);
    EXPECT_EQ(unknown.GetSpecificHeat(60), 0.0);
    EXPECT_EQ(unknown.GetDensity(60), 0.0);
    EXPECT_EQ(unknown.GetSpecificVolume(60), 0.0);
    EXPECT_EQ(unknown.GetViscosity(60), 0.0);
}

TEST(CFluid, TypeAndConcentrationRules)
{
    CFluid fluid;
    fluid.SetType(FluidPropyleneGlycol);
    EXPECT_EQ(fluid.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(fluid.GetConcentration(), 0.3); // a glycol at 0 gets 30 %

    fluid.SetConcentration(0.45);
    fluid.SetType(FluidEthyleneGlycol);
    EXPECT_EQ(fluid.GetConcentration(), 0.45); // a set concentration is kept

    fluid.SetType(FluidPropyleneGlycolHighTemp);
    EXPECT_EQ(fluid.GetConcentration(), 0.45);
    fluid.SetConcentration(0.9);
    EXPECT_EQ(fluid.GetConcentration(), 0.752); // the high-temperature propylene limit
    fluid.SetType(FluidWater);
    EXPECT_EQ(fluid.GetType(), FluidWater);
    EXPECT_EQ(fluid.GetConcentration(), 0.0);

    // SetType clamps too; Set and the constructor do not.
    fluid.Set(FluidEthyleneGlycol, 0.9);
    fluid.SetType(FluidPropyleneGlycolHighTemp);
    EXPECT_EQ(fluid.GetConcentration(), 0.752);
    fluid.Set(FluidPropyleneGlycolHighTemp, 0.9);
    EXPECT_EQ(fluid.GetConcentration(), 0.9);
    EXPECT_EQ(CFluid(FluidPropyleneGlycolHighTemp, 0.95).GetConcentration(), 0.95);
    // Other glycols are not limited.
    fluid.Set(FluidEthyleneGlycol, 0.3);
    fluid.SetConcentration(0.95);
    EXPECT_EQ(fluid.GetConcentration(), 0.95);

    // Only the low four bits make a glycol; only 1-4 are known.
    EXPECT_FALSE(CFluid(0x10, 0).IsGlycol());
    EXPECT_TRUE(CFluid(0x11, 0).IsGlycol());
    EXPECT_FALSE(CFluid(0x11, 0).IsKnownGlycol());
    EXPECT_TRUE(CFluid(FluidPropyleneGlycolHighTemp, 0).IsKnownGlycol());
    EXPECT_FALSE(CFluid().IsKnownGlycol());
    // A type whose low bits are 0 is not a glycol: SetType gives it concentration 0.
    fluid.Set(FluidEthyleneGlycol, 0.4);
    fluid.SetType(0x20);
    EXPECT_EQ(fluid.GetConcentration(), 0.0);

    // Comparison is exact on both fields.
    EXPECT_FALSE(CFluid(1, 0.3) != CFluid(1, 0.3));
    EXPECT_TRUE(CFluid(1, 0.3) != CFluid(2, 0.3));
    EXPECT_TRUE(CFluid(1, 0.3) != CFluid(1, 0.3000001));
}

TEST(CFluid, FrictionRatio)
{
    // Worked separately in a 2 in pipe (d = 0.166667 ft) at 8 ft/s, Re = rho 8 d / mu, the
    // Colebrook form solved by fixed-point iteration, h proportional to f:
    //   water 60 °F: 62.3637 lb/ft³, 0.000753331 lb/(ft·s), Re 110 379, f 0.0178125;
    //   water 180 °F: 60.5783, 0.000231644, Re 348 686, f 0.0144101; ratio 1.2361.
    //   30 % EG 60 °F: 65.08388, 0.001554014, Re 55 842, f 0.0205226;
    //   30 % EG 180 °F: 62.980376, 0.000400923, Re 209 451, f 0.0157599; ratio 1.3022.
    EXPECT_NEAR(CFluid().GetFrictionRatio(180, 60, 2), 1.236, 0.0005);
    EXPECT_NEAR(CFluid(FluidEthyleneGlycol, 0.3).GetFrictionRatio(180, 60, 2), 1.302, 0.0005);
    // Same temperature both ways.
    EXPECT_DOUBLE_EQ(CFluid().GetFrictionRatio(120, 120, 3), 1.0);
    // Water has no properties at 600 °F or at an unset temperature: the neutral ratio.
    EXPECT_EQ(CFluid().GetFrictionRatio(180, 600, 2), 1.0);
    EXPECT_EQ(CFluid().GetFrictionRatio(-999, 60, 2), 1.0);
    EXPECT_EQ(CFluid(7, 0.3).GetFrictionRatio(180, 60, 2), 1.0);
    // A size of 0 or less is a 1 in pipe.
    EXPECT_DOUBLE_EQ(CFluid().GetFrictionRatio(180, 60, 0), CFluid().GetFrictionRatio(180, 60, 1));
    EXPECT_DOUBLE_EQ(CFluid().GetFrictionRatio(180, 60, -2), CFluid().GetFrictionRatio(180, 60, 1));
    // The ratio of cold to hot water grows in a smaller pipe (lower Reynolds numbers).
    EXPECT_GT(CFluid().GetFrictionRatio(180, 60, 1), CFluid().GetFrictionRatio(180, 60, 8));
}

TEST(CFluid, Descriptions)
{
    struct Case {
        BYTE type;
        double concentration;
        const char* full;
        const char* brief;
    };
    const Case cases[] = {
        {FluidWater, 0, "Water", "Water"},
        {FluidEthyleneGlycol, 0.3, "30% Ethylene Glycol", "30% E Gly"},
        {FluidEthyleneGlycolHighTemp, 0.25, "25% Ethylene Glycol - High Temperature", "25% E Gly H"},
        {FluidPropyleneGlycol, 0.4, "40% Propylene Glycol", "40% P Gly"},
        {FluidPropyleneGlycolHighTemp, 0.5, "50% Propylene Glycol - High Temperature", "50% P Gly H"},
        // Whole percent: 0.355 -> 35.5 % rounds to 36.
        {FluidPropyleneGlycol, 0.355, "36% Propylene Glycol", "36% P Gly"},
        {9, 0.2, "20% Unknown", "20% Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        const CFluid fluid(c.type, c.concentration);
        EXPECT_EQ(fluid.GetDescription(false), c.full);
        EXPECT_EQ(fluid.GetDescription(true), c.brief);
    }
    EXPECT_EQ(GetFluidTypeName(0), "Water");
    EXPECT_EQ(GetFluidTypeName(1), "Ethylene Glycol");
    EXPECT_EQ(GetFluidTypeName(2), "Ethylene Glycol (High Temperature)");
    EXPECT_EQ(GetFluidTypeName(3), "Propylene Glycol");
    EXPECT_EQ(GetFluidTypeName(4), "Propylene Glycol (High Temperature)");
    EXPECT_EQ(GetFluidTypeName(5), "");
}

TEST(CFluid, StoresTypeAndConcentration)
{
    CQuorvexFile out;
    CFluid fluid(FluidPropyleneGlycol, 0.45);
    const Bytes bytes = Store(fluid, out);
    Bytes expected;
    Append(expected, {0x03});
    AppendDouble(expected, 0.45);
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(out.GetVersionTable().GetSize(), 1);
    EXPECT_EQ(out.GetObjectVersion(0x23), 0);

    CQuorvexFile in;
    FillTable(in, {{0x23, 0}});
    CFluid loaded(FluidEthyleneGlycol, 0.1);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(loaded.GetConcentration(), 0.45);
}

TEST(CFluid, LoadsVersionZeroAsStoredWithoutClamping)
{
    // Written by hand: type 4, concentration 0.9 (above the 0.752 limit of that type).
    Bytes bytes;
    Append(bytes, {0x04});
    AppendDouble(bytes, 0.9);
    CQuorvexFile in;
    FillTable(in, {{0x23, 0}});
    CFluid loaded;
    Load(loaded, bytes, in);
    EXPECT_EQ(loaded.GetType(), FluidPropyleneGlycolHighTemp);
    EXPECT_EQ(loaded.GetConcentration(), 0.9);
}

TEST(CFluid, UnreadableVersionsAndDamagedRecords)
{
    Bytes bytes;
    Append(bytes, {0x01});
    AppendDouble(bytes, 0.3);
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CFluid (stored version 65535, current version 0)"},
        {"version 1", true, 1, "CFluid (stored version 1, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x23, c.version}});
        CFluid loaded(FluidPropyleneGlycol, 0.5);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
        EXPECT_EQ(loaded.GetType(), FluidPropyleneGlycol);
        EXPECT_EQ(loaded.GetConcentration(), 0.5);
    }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x23, 0}});
        CFluid loaded;
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in), CArchiveException);
    }
}
