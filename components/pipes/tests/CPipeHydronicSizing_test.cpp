#include "components/pipes/CPipeHydronic.h"

#include "model/project/CProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A pipe of the material carrying the heating flow, sized by Recalculate with water properties
// that the test gives (no network around it).
struct SizedPipe {
    explicit SizedPipe(BYTE material, double flow, double length = 100.0, double density = 0.0, double viscosity = 0.0)
        : pipe(&project)
    {
        project.m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
        pipe.m_Material = material;
        pipe.m_Flow[0] = flow;
        pipe.m_EnteredLength = length;
        pipe.m_Density[0] = density;
        pipe.m_Viscosity[0] = viscosity;
        pipe.Recalculate();
    }
    CProject project;
    CPipeHydronic pipe;
};

// The Colebrook equation 1/sqrt(f) = 1.74 - 2 log10(2e/D + 18.7/(Re sqrt(f))) solved by
// bisection on x = 1/sqrt(f): x - 1.74 + 2 log10(2e/D + 18.7 x / Re) rises with x, so its one
// root lies between 0.1 and 100 for every case below.
double ColebrookByBisection(double re, double e, double d)
{
    const auto g = [&](double x) { return x - 1.74 + 2.0 * std::log10(2.0 * e / d + 18.7 * x / re); };
    double lo = 0.1;
    double hi = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (g(mid) > 0.0 ? hi : lo) = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

// The stepped search written out step by step: f goes up from 0 in steps of 0.01; each time the
// root is passed (f - g has the sign of the step) the step becomes a tenth of itself, reversed;
// the search ends at the passing made with the step of magnitude 1e-7, on its last trial value.
double SteppedSearch(double re, double e, double d)
{
    double f = 0.0;
    double step = 0.01;
    for (;;) {
        f += step;
        bool passed = true;
        if (f > 0.0) {
            const double term = 1.74 - 2.0 * std::log10(2.0 * e / d + 18.7 / (re * std::sqrt(f)));
            passed = (f - 1.0 / (term * term)) * step > 0.0;
        }
        if (passed) {
            if (std::fabs(step) < 1e-6)
                return f;
            step /= -10.0;
        }
    }
}

TEST(CPipeHydronicSizing, WorkedSizingCases)
{
    struct Case {
        const char* name;
        BYTE material;
        double flow;      // gpm
        double minInside; // in
        double nominal;   // in
        double inside;    // in
    };
    const Case cases[] = {
        // 2 sqrt(40 / (4 pi 7.48 x 60)) x 12 = 2 x 0.084217 x 12 = 2.0212 in; the first steel
        // standard-weight row at least that wide is 2 in (2.067 in inside).
        {"40 gpm at 4 ft/s: 2 in steel", 0, 40.0, 2.0212, 2.0, 2.067},
        // 2 sqrt(1 / 5639.72) x 12 = 0.3196 in: 1/2 in (0.622 in) would do, but automatic
        // sizing never picks 1/2 in, so 3/4 in (0.824 in).
        {"1 gpm: 1/2 in is skipped", 0, 1.0, 0.3196, 0.75, 0.824},
        // 2 sqrt(10 / 5639.72) x 12 = 1.0106 in: copper type L rows 1 in (1.025 in).
        {"10 gpm copper L", 3, 10.0, 1.0106, 1.0, 1.025},
        {"no flow: no size", 0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SizedPipe sized(c.material, c.flow);
        EXPECT_NEAR(sized.pipe.m_MinInsideDiameter, c.minInside, 5e-4) << c.name;
        EXPECT_DOUBLE_EQ(sized.pipe.m_NominalSize, c.nominal) << c.name;
        EXPECT_DOUBLE_EQ(sized.pipe.m_InsideDiameter, c.inside) << c.name;
        EXPECT_EQ(sized.pipe.m_NominalSizeStatus & 2, 2) << c.name;
    }
}

TEST(CPipeHydronicSizing, ExcludedSizeMovesToTheNextOne)
{
    CProject project;
    project.m_PipeHydronicTable.ExcludedSizes(0).Add(2.0);
    CPipeHydronic pipe(&project);
    pipe.m_Material = 0;
    pipe.m_Flow[0] = 40.0;
    pipe.m_EnteredLength = 100.0;
    pipe.Recalculate();
    // 2 in excluded: the next steel row, 2 1/2 in (2.469 in inside).
    EXPECT_DOUBLE_EQ(pipe.m_NominalSize, 2.5);
    EXPECT_DOUBLE_EQ(pipe.m_InsideDiameter, 2.469);
}

TEST(CPipeHydronicSizing, VelocityAndUnitLossPushTheSizeUp)
{
    // 40 gpm in 2 in steel: A = pi (2.067 / 24)^2 = 0.0233024 ft2, V = 40 / (0.0233024 x 448.8)
    // = 3.8248 ft/s, under 4. Water at 60 F (62.37 lb/ft3, 7.56e-4 lb/(ft s)): Re = 3.8248 x
    // 0.17225 x 62.37 / 7.56e-4 = 54,352; f = 0.02340 (Colebrook, e = 0.00015 ft), so the loss
    // per 100 ft is 0.02340 x (100 / 0.17225) x 3.8247^2 / 64.348 = 3.088 ft: under 4, 2 in stands.
    SizedPipe at4(0, 40.0, 100.0, 62.37, 7.56e-4);
    EXPECT_DOUBLE_EQ(at4.pipe.m_NominalSize, 2.0);
    EXPECT_NEAR(at4.pipe.m_Velocity[0], 3.8248, 1e-3);
    EXPECT_NEAR(at4.pipe.m_UnitHeadLoss[0], 3.088, 0.002);

    // A limit of 3 ft per 100 ft sends it on to 2 1/2 in.
    CProject project;
    project.m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
    CPipeHydronic pipe(&project);
    pipe.m_Material = 0;
    pipe.m_MaxUnitHeadLoss = 3.0;
    pipe.m_Flow[0] = 40.0;
    pipe.m_EnteredLength = 100.0;
    pipe.m_Density[0] = 62.37;
    pipe.m_Viscosity[0] = 7.56e-4;
    pipe.Recalculate();
    EXPECT_DOUBLE_EQ(pipe.m_NominalSize, 2.5);
    EXPECT_LE(pipe.m_UnitHeadLoss[0], 3.0);
}

TEST(CPipeHydronicSizing, EnteredAndMatchedSizesStand)
{
    CProject project;
    CPipeHydronic entered(&project);
    entered.m_Material = 0;
    entered.SetEnteredNominalSize(1.0);
    entered.m_Flow[0] = 100.0;
    entered.m_EnteredLength = 50.0;
    entered.Recalculate();
    // 1 in steel (1.049 in): V = 100 / (pi (1.049/24)^2 x 448.8) = 100 / 2.69357 = 37.13 ft/s,
    // far over the limit, yet the size stays and the velocity is still computed.
    EXPECT_DOUBLE_EQ(entered.m_NominalSize, 1.0);
    EXPECT_DOUBLE_EQ(entered.m_InsideDiameter, 1.049);
    EXPECT_NEAR(entered.m_Velocity[0], 37.13, 0.01);

    CPipeHydronic matched(&project);
    matched.m_Material = 0;
    matched.m_PipeFlags = PipeHydronicFlag::UseConnectedDiameter;
    matched.m_MatchedNominalSize = 0.5;
    matched.m_MatchedInsideDiameter = 0.622;
    matched.m_MatchedNominalSizeStatus = 2;
    matched.m_Flow[0] = 5.0;
    matched.Recalculate();
    // The connected size is used as it is, 1/2 in included.
    EXPECT_DOUBLE_EQ(matched.m_NominalSize, 0.5);
    EXPECT_DOUBLE_EQ(matched.m_InsideDiameter, 0.622);

    // Only the inside diameter entered: its row's nominal size.
    CPipeHydronic inside(&project);
    inside.m_Material = 0;
    inside.m_PipeFlags = PipeHydronicFlag::InsideDiameterEntered;
    inside.m_InsideDiameter = 3.068;
    inside.Recalculate();
    EXPECT_DOUBLE_EQ(inside.m_NominalSize, 3.0);
}

TEST(CPipeHydronicSizing, DesignLossOptionAndFittingFactor)
{
    struct Case {
        const char* name;
        bool actual; // "Hydronic, Use Actual Head Loss (Pipe)"
        BYTE method;
        double pipeLoss;     // ft
        double fittingsLoss; // ft
    };
    const Case cases[] = {
        // 200 ft at 2.5 ft per 100 ft = 5 ft computed; the design loss 200 / 100 x 4 = 8 ft is
        // larger, so 8 ft without the option and 5 ft with it.
        {"design loss", false, HeadLossMethod::InputFittingFactor, 8.0, 4.0},
        {"actual loss", true, HeadLossMethod::InputFittingFactor, 5.0, 2.5},
        // Fitting factor 1.5: fittings are (1.5 - 1) x the pipe loss, half of it; the three
        // elbows counted do not enter.
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_OptionFlags = c.actual ? ProjectOption::ActualHeadLossPipe : 0;
        CPipeHydronic pipe(&project);
        pipe.m_FittingHeadLossMethod = c.method;
        pipe.m_TotalFittingCount[PipeHydronicFitting::Elbow90] = 3;
        pipe.m_Length = 200.0;
        pipe.m_DesignFlow[0] = 40.0;
        pipe.m_InsideDiameter = 2.067;
        pipe.m_PipeHeadLoss[0] = 5.0;
        pipe.m_UnitHeadLoss[0] = 2.5;
        pipe.m_MaxUnitHeadLoss = 4.0;
        pipe.CalculateFittingLosses(0);
        EXPECT_DOUBLE_EQ(pipe.m_PipeHeadLoss[0], c.pipeLoss) << c.name;
        EXPECT_DOUBLE_EQ(pipe.m_FittingsHeadLoss[0], c.fittingsLoss) << c.name;
        EXPECT_DOUBLE_EQ(pipe.m_TotalHeadLoss[0], c.pipeLoss + c.fittingsLoss) << c.name;
    }
}

TEST(CPipeHydronicSizing, PerFittingLossesByMethod)
{
    // One fitting of each kind through a 1 in bore (d = 1) at 10 gpm, unit loss 2.5 ft per 100 ft,
    // friction factor 0.02, two of each kind counted.
    struct Case {
        const char* name;
        BYTE method;
        BYTE connectionType;
        BYTE material;
        double nominal;
        int kind;
        double input;    // the method's entered value (head loss, K, Cv or equivalent length)
        double head;     // ft: one fitting's loss
        double lengthEq; // ft
    };
    const Case cases[] = {
        // K = 30 f = 0.6; h = 0.00259 x 0.6 x 10^2 / 1^4 = 0.1554 ft; Le = 0.1554 / 0.025 = 6.216.
        {"automatic, no maker table: K = 30 f", HeadLossMethod::Automatic, 0, 0, 1.0, 0, 0.0, 0.1554, 6.216},
        // PEX press fittings, 1 in row: Elbow 90 = 10 ft; h = 10 x 0.025 = 0.25 ft.
        {"press PEX 1 in elbow 90 from the table", HeadLossMethod::Automatic, 5, 9, 1.0, 0, 0.0, 0.25, 10.0},
        // The Elbow 45 column is empty: K = 16 f = 0.32; h = 0.00259 x 0.32 x 100 = 0.08288.
        {"press PEX elbow 45 takes 16 f", HeadLossMethod::Automatic, 5, 9, 1.0, 1, 0.0, 0.08288, 3.3152},
        // Above 2 in there is no row: Tee, Branch K = 60 f = 1.2; h = 0.00259 x 1.2 x 100 = 0.3108.
        {"press PEX 2 1/2 in takes the default", HeadLossMethod::Automatic, 5, 9, 2.5, 3, 0.0, 0.3108, 12.432},
        // Head loss entered 0.5 ft: Le = 0.5 / 0.025 = 20 ft.
        {"head loss entered", HeadLossMethod::InputHeadLoss, 0, 0, 1.0, 2, 0.5, 0.5, 20.0},
        // K entered 2: h = 0.00259 x 2 x 100 = 0.518; Le = 20.72.
        {"K entered", HeadLossMethod::InputK, 0, 0, 1.0, 2, 2.0, 0.518, 20.72},
        // Cv entered 29.9: K = 891 / 29.9^2 = 0.996634; h = 0.00259 x 0.996634 x 100 = 0.258128.
        {"Cv entered", HeadLossMethod::InputCv, 0, 0, 1.0, 4, 29.9, 0.258128, 10.32513},
        // Le entered 8 ft: h = 8 x 0.025 = 0.2.
        {"equivalent length entered", HeadLossMethod::InputEquivalentLength, 0, 0, 1.0, 4, 8.0, 0.2, 8.0},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_OptionFlags = ProjectOption::ActualHeadLossPipe;
        CPipeHydronic pipe(&project);
        pipe.m_Material = c.material;
        pipe.m_FittingConnectionType = c.connectionType;
        pipe.m_FittingHeadLossMethod = c.method;
        pipe.m_NominalSize = c.nominal;
        pipe.m_InsideDiameter = 1.0;
        pipe.m_Length = 100.0;
        pipe.m_DesignFlow[0] = 10.0;
        pipe.m_UnitHeadLoss[0] = 2.5;
        pipe.m_PipeHeadLoss[0] = 2.5;
        pipe.m_FrictionFactor[0] = 0.02;
        for (int& count : pipe.m_TotalFittingCount)
            count = 2;
        const int k = c.kind;
        switch (c.method) {
        case HeadLossMethod::InputHeadLoss:
            pipe.m_FittingHeadLoss[k][0] = c.input;
            break;
        case HeadLossMethod::InputK:
            pipe.m_FittingK[k][0] = c.input;
            break;
        case HeadLossMethod::InputCv:
            pipe.m_FittingCv[k][0] = c.input;
            break;
        case HeadLossMethod::InputEquivalentLength:
            pipe.m_FittingEquivalentLength[k][0] = c.input;
            break;
        default:
            break;
        }
        pipe.CalculateFittingLosses(0);
        EXPECT_NEAR(pipe.m_FittingHeadLoss[k][0], c.head, 1e-5) << c.name;
        EXPECT_NEAR(pipe.m_FittingEquivalentLength[k][0], c.lengthEq, 1e-4) << c.name;
        EXPECT_NEAR(pipe.m_FittingKindHeadLoss[k][0], 2.0 * c.head, 1e-5) << c.name;
    }
}

TEST(CPipeHydronicSizing, FrictionFactorMatchesAnIndependentColebrookSolution)
{
    // Laminar (500, 1500), transitional (3000) and turbulent (1e4 - 1e7) Reynolds numbers in a
    // 2.067 in bore, for every roughness of the material table and a smooth pipe.
    const double reynolds[] = {500.0, 1500.0, 3000.0, 1e4, 1e5, 1e6, 1e7};
    const double d = 2.067 / 12.0;
    for (BYTE material = 0; material <= 26; ++material) {
        const double e = GetPipeRoughness(material);
        for (const double re : reynolds) {
            const double expected = ColebrookByBisection(re, e, d);
            EXPECT_NEAR(PipeColebrookFrictionFactor(re, e, d), expected, 1e-6)
                << "material " << int(material) << ", Re " << re;
        }
    }
    // The value is the stepped search's last trial, the grid point just below the root.
    for (BYTE material : {BYTE{0}, BYTE{2}, BYTE{25}}) {
        const double e = GetPipeRoughness(material);
        for (const double re : reynolds)
            EXPECT_NEAR(PipeColebrookFrictionFactor(re, e, d), SteppedSearch(re, e, d), 1e-12)
                << "material " << int(material) << ", Re " << re;
    }
    // Spot values: smooth pipe, Re = 1e5: f = 0.0180 (Moody chart); steel, Re = 1e5, e/D =
    // 0.00087: f = 0.0214.
    EXPECT_NEAR(PipeColebrookFrictionFactor(1e5, 0.0, d), 0.0180, 3e-4);
    EXPECT_NEAR(PipeColebrookFrictionFactor(1e5, 0.00015, d), 0.0214, 4e-4);
    // No flow, no bore: 0.
    EXPECT_EQ(PipeColebrookFrictionFactor(0.0, 0.00015, d), 0.0);
    EXPECT_EQ(PipeColebrookFrictionFactor(1e5, 0.00015, 0.0), 0.0);
}

TEST(CPipeHydronicSizing, VolumeAndLengthZero)
{
    SizedPipe sized(0, 40.0, 100.0);
    // pi (2.067 / 24)^2 x 100 x 7.48 = 0.0233024 x 748 = 17.430 gal.
    EXPECT_NEAR(sized.pipe.m_Volume, 17.430, 1e-3);

    // Length 0: sized over 100 ft, but no loss and no volume.
    SizedPipe zero(0, 40.0, 0.0, 62.37, 7.56e-4);
    EXPECT_DOUBLE_EQ(zero.pipe.m_NominalSize, 2.0);
    EXPECT_EQ(zero.pipe.m_PipeHeadLoss[0], 0.0);
    EXPECT_EQ(zero.pipe.m_TotalHeadLoss[0], 0.0);
    EXPECT_EQ(zero.pipe.m_Volume, 0.0);
}

TEST(CPipeHydronicSizing, FrictionFactorAtAnotherSizeLeavesThePipe)
{
    SizedPipe sized(0, 40.0, 100.0, 62.37, 7.56e-4);
    const double before = sized.pipe.m_FrictionFactor[0];
    BYTE status = 0;
    // 3 in steel (3.068 in): V = 40 / (pi (3.068/24)^2 x 448.8) = 40 / 23.0400 = 1.7361 ft/s;
    // Re = 1.7361 x 0.25567 x 62.37 / 7.56e-4 = 36,619.
    const double f = sized.pipe.GetFrictionFactorAtSize(0, 3.0, status);
    EXPECT_NEAR(f, ColebrookByBisection(36619.0, 0.00015, 3.068 / 12.0), 2e-5);
    EXPECT_EQ(status & 2, 2);
    EXPECT_EQ(sized.pipe.m_FrictionFactor[0], before);
    EXPECT_DOUBLE_EQ(sized.pipe.m_NominalSize, 2.0);
}

// ---- Faults mended: bad limits and flows, materials without a table.

TEST(CPipeHydronicSizing, UnsetFlowsAndLimitsSizeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double flow;
        double maxVelocity;
        double maxUnitLoss;
    };
    const Case cases[] = {
        {"zero flow", 0.0, 4.0, 4.0},
        {"negative flow", -40.0, 4.0, 4.0},
        {"unset flow", -999.0, 4.0, 4.0},
        {"flow not a number", nan, 4.0, 4.0},
        {"zero velocity limit", 40.0, 0.0, 4.0},
        {"negative velocity limit", 40.0, -4.0, 4.0},
        {"velocity limit not a number", 40.0, nan, 4.0},
        {"zero unit-loss limit", 40.0, 4.0, 0.0},
        {"negative unit-loss limit", 40.0, 4.0, -1.0},
    };
    for (const Case& c : cases) {
        CProject project;
        CPipeHydronic pipe(&project);
        pipe.m_Material = 0;
        pipe.m_MaxVelocity = c.maxVelocity;
        pipe.m_MaxUnitHeadLoss = c.maxUnitLoss;
        pipe.m_Flow[0] = c.flow;
        pipe.m_EnteredLength = 100.0;
        pipe.m_Density[0] = 62.37;
        pipe.m_Viscosity[0] = 7.56e-4;
        pipe.Recalculate(); // must return
        EXPECT_EQ(pipe.m_MinInsideDiameter, 0.0) << c.name;
        EXPECT_EQ(pipe.m_NominalSize, 0.0) << c.name;
        EXPECT_EQ(pipe.m_InsideDiameter, 0.0) << c.name;
        EXPECT_EQ(pipe.m_Velocity[0], 0.0) << c.name;
        EXPECT_FALSE(std::isnan(pipe.m_TotalHeadLoss[0])) << c.name;
        EXPECT_FALSE(std::isnan(pipe.m_FrictionFactor[0])) << c.name;
    }
}

TEST(CPipeHydronicSizing, MaterialWithoutTableCannotSize)
{
    CProject project;
    CPipeHydronic pipe(&project);
    pipe.m_Material = 30;
    EXPECT_TRUE(GetPipeMaterialName(30, false).IsEmpty());
    EXPECT_EQ(GetPipeRoughness(30), 0.0);
    pipe.m_Flow[0] = 40.0;
    pipe.m_EnteredLength = 100.0;
    pipe.CalculateDesignFlow();
    pipe.CalculateMinInsideDiameter();
    EXPECT_FALSE(pipe.SelectSize());
    EXPECT_EQ(pipe.m_NominalSize, 0.0);
    EXPECT_EQ(pipe.m_InsideDiameter, 0.0);
    pipe.Recalculate();
    EXPECT_EQ(pipe.m_NominalSize, 0.0);

    // An entered size serves as its own inside diameter.
    pipe.SetEnteredNominalSize(2.0);
    pipe.Recalculate();
    EXPECT_DOUBLE_EQ(pipe.m_InsideDiameter, 2.0);

    // A flow no size of the table can carry leaves the pipe unsized as well.
    CPipeHydronic huge(&project);
    huge.m_Material = 3;
    huge.m_Flow[0] = 1e9;
    huge.m_EnteredLength = 100.0;
    huge.CalculateDesignFlow();
    huge.CalculateMinInsideDiameter();
    EXPECT_FALSE(huge.SelectSize());
    huge.Recalculate();
    EXPECT_EQ(huge.m_NominalSize, 0.0);
}

} // namespace
