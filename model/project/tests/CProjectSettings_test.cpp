#include "model/project/CProject.h"

#include "model/CControlPoint.h"
#include "model/CSettingsProfile.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The unit bits choose the primary and secondary systems (0 English, 1 metric with m³/h,
// 2 metric with l/s); the current system goes back to the primary one and "both units" is
// the dual-output switch.
TEST(ProjectSettings, UnitBitsChooseThePrimaryAndSecondarySystems)
{
    struct Case {
        const char* name;
        DWORD flags;
        int primary;
        int secondary;
        BOOL both;
    };
    const Case cases[] = {
        {"English, metric m3/h shown second", 0, 0, 1, FALSE},
        {"English, SI shown second", ProjectOption::MetricSI, 0, 2, FALSE},
        {"metric m3/h, English second", ProjectOption::Metric, 1, 0, FALSE},
        {"SI, English second", ProjectOption::Metric | ProjectOption::MetricSI, 2, 0, FALSE},
        {"both units", ProjectOption::BothUnits | ProjectOption::MetricSI, 0, 2, TRUE},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_UnitSystem.m_CurrentSystem = 1; // left on the other system by a dual format
        project.m_OptionFlags = (project.m_OptionFlags & ~(ProjectOption::Metric | ProjectOption::MetricSI |
                                                          ProjectOption::BothUnits)) |
                                c.flags;
        project.ApplyUnitSettings();
        EXPECT_EQ(c.primary, project.m_UnitSystem.m_PrimarySystem) << c.name;
        EXPECT_EQ(c.secondary, project.m_UnitSystem.m_SecondarySystem) << c.name;
        EXPECT_EQ(c.primary, project.m_UnitSystem.m_CurrentSystem) << c.name;
        EXPECT_EQ(c.both, project.m_UnitSystem.m_bShowBoth) << c.name;
    }
}

TEST(ProjectSettings, OnlyAllowedCoordinationBitsOtherThanTheProjectRecordSchedulesMove)
{
    CProject project;
    ASSERT_EQ(0x7Bu, project.m_CoordinationFlagsAllowed);
    // 0x7B = 1 + 2 + 8 + 16 + 32 + 64; 16, 32 and 64 never move: 1, 2 and 8 remain.
    const DWORD allowed[] = {1, 2, 8};
    const DWORD refused[] = {4, 16, 32, 64, 128, 0};
    for (DWORD bit : allowed)
        EXPECT_TRUE(project.IsCoordinationFlagAllowed(bit)) << bit;
    for (DWORD bit : refused)
        EXPECT_FALSE(project.IsCoordinationFlagAllowed(bit)) << bit;
    project.m_CoordinationFlagsAllowed = 0x80 | 0x10;
    EXPECT_TRUE(project.IsCoordinationFlagAllowed(128));
    EXPECT_FALSE(project.IsCoordinationFlagAllowed(16));
    EXPECT_FALSE(project.IsCoordinationFlagAllowed(1));
}

// Without a settings profile a project takes the factory values.
TEST(ProjectSettings, ANewProjectHasTheFactorySettings)
{
    CProject project;
    // 0x2 + 0x4 + 0x200 + 0x800 + 0x1000 + 0x40000 + 0x200000 + 0x1000000 + 0x2000000 +
    // 0x4000000 + 0x8000000 + 0x10000000 + 0x40000000 = 0x5F241A06
    EXPECT_EQ(0x5F241A06u, project.m_OptionFlags);
    EXPECT_EQ(0x3u, project.m_DomesticFlags);
    EXPECT_FALSE(project.m_OptionFlags & ProjectOption::PreventModification);
    EXPECT_EQ(CString("USA"), project.m_WeatherCountry);
    EXPECT_EQ(2, project.m_PageOrientation);
    EXPECT_DOUBLE_EQ(8.5, project.m_PageSize.cx);
    EXPECT_DOUBLE_EQ(11.0, project.m_PageSize.cy);
    EXPECT_DOUBLE_EQ(0.5, project.m_PageMargins.bottom);
    EXPECT_DOUBLE_EQ(1.0 / 48.0, project.m_FloorPlanScale);
    EXPECT_EQ(0x0000FFu, project.m_AnnotationColorHeating); // red in 0x00BBGGRR
    EXPECT_EQ(0xFF0000u, project.m_AnnotationColorCooling); // blue
    EXPECT_EQ(0x800080u, project.m_AnnotationColorAll);     // purple
    EXPECT_EQ(0x4FCu, project.m_AnnotationItems);
    EXPECT_EQ(1, project.m_LoadCalculationMethod);

    // Coordination: defaults 1, 1, 0, 1, 1, 1, 1, 0 for bits 1 ... 128; of these only 1, 2 and
    // 8 may come from the defaults: 0x0B.
    EXPECT_EQ(0x0Bu, project.m_CoordinationFlags);
    const BYTE enable[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const BYTE format[12] = {0, 2, 3, 2, 2, 3, 2, 2, 3, 6, 3, 2};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(enable[i], project.m_CoordinationEnable[i]) << i;
        EXPECT_EQ(format[i], project.m_CoordinationFormat[i]) << i;
    }

    // Supplies: large 460/3, small 120/1, terminal units with electric coils 277/1.
    EXPECT_EQ(460, project.m_VoltPhaseMotorLarge.m_Volts);
    EXPECT_EQ(3, project.m_VoltPhaseMotorLarge.m_Phases);
    EXPECT_EQ(120, project.m_VoltPhaseMotorSmall.m_Volts);
    EXPECT_EQ(1, project.m_VoltPhaseMotorSmall.m_Phases);
    EXPECT_EQ(277, project.m_VoltPhaseTerminalSingleDuctElectricCoil.m_Volts);
    EXPECT_EQ(277, project.m_VoltPhaseTerminalFanPoweredElectricCoil.m_Volts);
    EXPECT_EQ(208, project.m_VoltPhaseHeatPumpFA.m_Volts);

    // Fonts: size in inches = points / 72; bold 700, regular 400; all Arial.
    struct FontCase {
        int index;
        double points;
        LONG weight;
    };
    const FontCase fonts[] = {
        {ProjectFont::Project, 10, 700},           {ProjectFont::ComponentIdMajor, 8, 700},
        {ProjectFont::ComponentOtherMajor, 8, 400}, {ProjectFont::ComponentIdMinor, 4, 700},
        {ProjectFont::ComponentOtherMinor, 4, 400}, {ProjectFont::ConnectorId, 8, 400},
        {ProjectFont::Text, 10, 700},              {ProjectFont::FloorPlanComponentIdMinor, 6, 700},
        {ProjectFont::FloorPlanComponentOtherMinor, 6, 400}, {ProjectFont::FloorPlanConnectorOther, 10, 400},
        {ProjectFont::FloorPlanText, 10, 700},
    };
    for (const FontCase& f : fonts) {
        const CQuorvexFont& font = project.m_AnnotationFonts[f.index];
        EXPECT_DOUBLE_EQ(f.points / 72.0, font.GetSize()) << f.index;
        EXPECT_EQ(f.weight, font.GetLogFont().lfWeight) << f.index;
        EXPECT_EQ(CString("Arial"), GetFaceName(font.GetLogFont())) << f.index;
    }

    // The units follow the flags: English first, metric m³/h second.
    EXPECT_EQ(0, project.m_UnitSystem.m_PrimarySystem);
    EXPECT_EQ(1, project.m_UnitSystem.m_SecondarySystem);
}

// A new project's own control points: description types 25, 16 and 47, listed on schedules,
// common, not integral. Resetting again replaces them rather than adding more.
TEST(ProjectSettings, ANewProjectHasThreeDefaultControlPoints)
{
    CProject project;
    project.ResetControlPoints();
    ASSERT_EQ(3, project.m_ControlPointArray.GetSize());
    const int types[] = {25, 16, 47};
    for (int i = 0; i < 3; ++i) {
        const CControlPoint& point = *project.m_ControlPointArray.GetAt(i);
        EXPECT_EQ(types[i], point.m_DescriptionType);
        EXPECT_TRUE(point.m_IncludeOnSchedule);
        EXPECT_TRUE(point.m_Common);
        EXPECT_FALSE(point.m_Integral);
    }
    project.ClearControlPoints();
    EXPECT_EQ(0, project.m_ControlPointArray.GetSize());
}

} // namespace
