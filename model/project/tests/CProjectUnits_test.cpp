#include "model/CFluid.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct SpeedCase {
    const char* name;
    bool fiftyHertz;
    double speed;    // rpm
    double expected; // rpm
};

TEST(ProjectUnits, MotorSpeedFollowsTheSupplyFrequency)
{
    const SpeedCase cases[] = {
        {"50 Hz: standard 1750 pairs with 1450", true, 1750, 1450},
        {"50 Hz: standard 3500 pairs with 2900", true, 3500, 2900},
        {"50 Hz: 1800 / 1.2 = 1500", true, 1800, 1500},
        // 1450 is matched in the 60 Hz column only: 1450 / 1.2 = 1208.3, nearest 50 is 1200.
        {"50 Hz: a 50 Hz speed is scaled again", true, 1450, 1200},
        {"60 Hz: standard 950 pairs with 1150", false, 950, 1150},
        {"60 Hz: 1000 x 1.2 = 1200", false, 1000, 1200},
        // 1150 x 1.2 = 1380, nearest multiple of 50 is 1400.
        {"60 Hz: a 60 Hz speed is scaled again", false, 1150, 1400},
    };
    for (const SpeedCase& c : cases) {
        CProject project;
        project.m_OptionFlags = c.fiftyHertz ? ProjectOption::FiftyHertz : 0;
        double speed = c.speed;
        project.AdjustMotorSpeedToFrequency(&speed);
        EXPECT_DOUBLE_EQ(c.expected, speed) << c.name;
    }
}

TEST(ProjectUnits, GlycolPrefixOnlyForGlycols)
{
    CProject project;
    project.m_GlycolPrefix = "G";
    CString out;
    EXPECT_EQ(CString("GHWS"), project.AddGlycolPrefix(out, CFluid(FluidEthyleneGlycol, 0.3), "HWS"));
    EXPECT_EQ(CString("GHWS"), out);
    EXPECT_EQ(CString("HWS"), project.AddGlycolPrefix(out, CFluid(FluidWater, 0.0), "HWS"));
    EXPECT_EQ(CString("HWS"), out);
}

TEST(ProjectUnits, FormattingUsesTheCurrentSystem)
{
    CProject project;
    project.m_UnitSystem.m_PrimarySystem = UnitSystemEnglish;
    project.m_UnitSystem.m_SecondarySystem = UnitSystemMetricLps;
    project.UsePrimaryUnits();
    CString text;
    // 10 gpm x 0.0630902 = 0.631 l/s, shown to 0.01.
    EXPECT_EQ(CString("10 gpm"), project.FormatQuantityString(text, 1101, 10, false, true));
    project.UseSecondaryUnits();
    EXPECT_EQ(UnitSystemMetricLps, project.m_UnitSystem.m_CurrentSystem);
    EXPECT_EQ(CString("0.63 l/s"), project.FormatQuantityString(text, 1101, 10, false, true));
    EXPECT_EQ(CString("0.63"), project.FormatValueString(text, 1101, 10, false));
    EXPECT_EQ(CString("l/s"), project.FormatUnitLabelString(text, 1101, false, true));
    EXPECT_EQ(CString(" l/s"), project.FormatUnitLabelString(text, 1101, true, true));
    // (100 - 32) / 1.8 = 37.78 °C: 37.8 at the normal step, 37.78 at the fine one.
    EXPECT_EQ(CString("37.8"), project.FormatValueString(text, 400, 100, false));
    EXPECT_EQ(CString("37.78"), project.FormatValueString(text, 400, 100, true));
    project.UsePrimaryUnits();
    EXPECT_EQ(UnitSystemEnglish, project.m_UnitSystem.m_CurrentSystem);
    EXPECT_EQ(CString("100"), project.FormatValueString(text, 400, 100, false));
    // The no-value mark passes through as "?".
    EXPECT_EQ(CString("?"), project.FormatValueString(text, 400, -999, false));

    char buffer[8];
    EXPECT_EQ(6, project.FormatQuantity(buffer, sizeof buffer, 1101, 10, false, true));
    EXPECT_STREQ("10 gpm", buffer);
    // A short buffer is cut and terminated.
    EXPECT_EQ(3, project.FormatValue(buffer, 4, 1101, 1000, false));
    EXPECT_STREQ("100", buffer);
}

TEST(ProjectUnits, ConversionsBothWays)
{
    CProject project;
    project.m_UnitSystem.m_PrimarySystem = UnitSystemMetricLps;
    project.UsePrimaryUnits();
    // 100 °F: (100 - 32) / 1.8 = 37.78, shown 37.8 °C; typed 37.8 °C stores 37.8 x 1.8 + 32 = 100.04 °F.
    EXPECT_NEAR(37.8, project.ToDisplayUnits(400, 100, false), 1e-9);
    EXPECT_NEAR(100.04, project.ToStorageUnits(400, 37.8, false), 1e-9);
}

TEST(ProjectUnits, DualTextOnlyWhenBothAreShownAndDiffer)
{
    CProject project;
    project.m_UnitSystem.m_PrimarySystem = UnitSystemEnglish;
    project.m_UnitSystem.m_SecondarySystem = UnitSystemMetricLps;
    project.UsePrimaryUnits();
    CString text;
    project.m_UnitSystem.m_bShowBoth = FALSE;
    EXPECT_EQ(CString("70°F"), project.FormatQuantityDual(text, 400, 70, false, true));
    project.m_UnitSystem.m_bShowBoth = TRUE;
    // (70 - 32) / 1.8 = 21.11 °C.
    EXPECT_EQ(CString("70°F (21.1°C)"), project.FormatQuantityDual(text, 400, 70, false, true));
    // A speed reads the same in both systems: shown once.
    EXPECT_EQ(CString("1750 rpm"), project.FormatQuantityDual(text, 2100, 1750, false, true));
}

} // namespace
