#include "model/SteamProperties.h"

#include <gtest/gtest.h>

// The rows the reference data states must be in the generated table digit for digit.
TEST(SaturatedSteamTable, StatedRowsAreShippedExactly)
{
    const double stated[][7] = {
        {1, 69.72, 1105.8, 61.97, 0.002999, 0.0004496, 6.9e-06},
        {400, 424.15, 1204.99, 51.70, 0.8609, 7.82e-05, 1.1247e-05},
        {1000, 542.66, 1192.6, 46.30, 2.2419, 6.158e-05, 1.2709e-05},
    };
    for (const auto& row : stated) {
        SCOPED_TRACE(row[0]);
        const double* table = SaturatedSteamTable[static_cast<int>(row[0]) - 1];
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(table[column], row[column]) << "column " << column;
    }
}

TEST(SaturatedSteamTable, EveryWholePsiOnceThenTheEndRow)
{
    for (int i = 0; i < SaturatedSteamRowCount; ++i) {
        ASSERT_EQ(SaturatedSteamTable[i][0], i + 1.0) << "row " << i;
        const double* row = SaturatedSteamTable[i];
        // Vapour holds more enthalpy, less density and less viscosity than the liquid.
        EXPECT_GT(row[SteamColumnVapourEnthalpy], row[SteamColumnLiquidEnthalpy]) << "row " << i;
        EXPECT_GT(row[SteamColumnLiquidDensity], row[SteamColumnVapourDensity]) << "row " << i;
        EXPECT_GT(row[SteamColumnLiquidViscosity], row[SteamColumnVapourViscosity]) << "row " << i;
        if (i > 0) {
            // Rising pressure: hotter liquid, denser vapour.
            EXPECT_GT(row[SteamColumnLiquidEnthalpy], SaturatedSteamTable[i - 1][SteamColumnLiquidEnthalpy]) << "row " << i;
            EXPECT_GT(row[SteamColumnVapourDensity], SaturatedSteamTable[i - 1][SteamColumnVapourDensity]) << "row " << i;
        }
    }
    EXPECT_EQ(SaturatedSteamTable[SaturatedSteamRowCount][0], -998.0);
}

TEST(SteamProperties, TablePropertiesAtAPressure)
{
    // 136 psig + 14.5 psia = 150.5 psia: halfway between the table's rows
    //   150: 330.68, 1194.49, 55.283, 0.3317, 0.00010009, 1.0128e-05
    //   151: 331.24, 1194.6, 55.264, 0.33381, 9.992e-05, 1.0135e-05.
    EXPECT_NEAR(GetSteamLiquidEnthalpy(136, 14.5), 330.96, 1e-9);
    EXPECT_NEAR(GetSteamVapourEnthalpy(136, 14.5), 1194.545, 1e-9);
    // hg - hf: 863.81 and 863.36 -> 863.585.
    EXPECT_NEAR(GetSteamLatentHeat(136, 14.5), 863.585, 1e-9);
    EXPECT_NEAR(GetSteamLiquidDensity(136, 14.5), 55.2735, 1e-9);
    EXPECT_NEAR(GetSteamVapourDensity(136, 14.5), 0.332755, 1e-12);
    EXPECT_NEAR(GetSteamLiquidViscosity(136, 14.5), 1.00005e-4, 1e-15);
    EXPECT_NEAR(GetSteamVapourViscosity(136, 14.5), 1.01315e-05, 1e-16);

    // At a row: the row's values. 385.304 psig + 14.696 = 400 psia.
    EXPECT_NEAR(GetSteamLiquidEnthalpy(385.304, 14.696), 424.15, 1e-6);
    EXPECT_NEAR(GetSteamLatentHeat(385.304, 14.696), 1204.99 - 424.15, 1e-6);

    // At or below 1 psia: the first row. 0.5 psia:
    EXPECT_EQ(GetSteamLiquidEnthalpy(0, 0.5), 69.72);
    EXPECT_EQ(GetSteamVapourViscosity(0, 0.5), 6.9e-06);
    EXPECT_EQ(GetSteamLiquidDensity(0, 1), 61.97);
    // The top row, and above it nothing.
    EXPECT_EQ(GetSteamVapourDensity(1000, 0), 2.2419);
    EXPECT_EQ(GetSteamVapourDensity(1000.5, 0), 0.0);
    EXPECT_EQ(GetSteamLatentHeat(1200, 14.696), 0.0);
}

TEST(SteamProperties, MissingGaugePressure)
{
    EXPECT_TRUE(IsMissingValue(-998));
    EXPECT_TRUE(IsMissingValue(-0.5));
    EXPECT_FALSE(IsMissingValue(0));
    for (double g : {-998.0, -5.0}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(GetSteamLatentHeat(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamLiquidEnthalpy(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamVapourEnthalpy(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamLiquidDensity(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamVapourDensity(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamLiquidViscosity(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamVapourViscosity(g, 14.696), 0.0);
        EXPECT_EQ(GetSteamSaturationTemperature(g, 14.696), -999.0);
    }
}

TEST(SteamProperties, SaturationTemperature)
{
    // The formulation's own verification values: Ts(0.1 MPa) = 372.755919 K, Ts(1 MPa) =
    // 453.035632 K, Ts(10 MPa) = 584.149488 K. 1 MPa = 145.037744 psia; K x 1.8 - 459.67:
    // 211.290654 °F, 355.794138 °F, 591.799078 °F.
    EXPECT_NEAR(GetSteamSaturationTemperature(0, 14.5037744), 211.290654, 1e-5);
    EXPECT_NEAR(GetSteamSaturationTemperature(130.5337439, 14.504), 355.794138, 1e-5);
    EXPECT_NEAR(GetSteamSaturationTemperature(1450.377439, 0), 591.799078, 1e-5);
    // Standard atmosphere: 373.124 K, 211.95 °F.
    EXPECT_NEAR(GetSteamSaturationTemperature(0, 14.696), 211.954, 1e-3);
}

TEST(SteamProperties, SteamMainLoads)
{
    // Warm-up at 0 psig: the 4 in column (the first size at or above 3.5 in) holds 18.2 lb per
    // warm-up: over 30 minutes 18.2 x 60 / 30 = 36.4 lb/h; in low ambient x 1.5 = 54.6.
    EXPECT_NEAR(GetSteamMainWarmUpLoad(0, 3.5, false, 30), 36.4, 1e-9);
    EXPECT_NEAR(GetSteamMainWarmUpLoad(0, 3.5, true, 30), 54.6, 1e-9);
    // 24 in: 308 over 60 minutes.
    EXPECT_NEAR(GetSteamMainWarmUpLoad(0, 24, false, 60), 308.0, 1e-9);
    // No column above 24 in, no negative pressure, no warm-up time of 0 or less.
    EXPECT_EQ(GetSteamMainWarmUpLoad(0, 30, false, 30), 0.0);
    EXPECT_EQ(GetSteamMainWarmUpLoad(-1, 4, false, 30), 0.0);
    EXPECT_EQ(GetSteamMainWarmUpLoad(0, 4, false, 0), 0.0);
    EXPECT_EQ(GetSteamMainWarmUpLoad(0, 4, false, -10), 0.0);

    // Running at 5 psig: the 10 psig row; 2.5 in holds 7 lb/h, in low ambient x 1.58 = 11.06.
    EXPECT_EQ(GetSteamMainRunningLoad(5, 2.5, false), 7.0);
    EXPECT_NEAR(GetSteamMainRunningLoad(5, 2.5, true), 11.06, 1e-9);
    // A 1 in main takes the 2 in column; 10 in exactly its own column.
    EXPECT_EQ(GetSteamMainRunningLoad(10, 1, false), 6.0);
    EXPECT_EQ(GetSteamMainRunningLoad(10, 10, false), 24.0);
    EXPECT_EQ(GetSteamMainRunningLoad(10, 30, false), 0.0);
    EXPECT_EQ(GetSteamMainRunningLoad(-1, 4, false), 0.0);
}
