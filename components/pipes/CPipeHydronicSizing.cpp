// Sizing and head loss of the hydronic pipe: the design flow, the smallest inside diameter the
// velocity limit allows, the choice among the material's standard sizes, velocity, Reynolds
// number, Colebrook friction factor, Darcy pipe loss, fitting losses and fluid volume.
#include "components/pipes/CPipeHydronic.h"

#include "components/pipes/PipeFittingTables.h"
#include "model/EquipmentValueFunctions.h"
#include "model/project/CProject.h"

#include <cmath>

namespace {
constexpr double GallonsPerCubicFoot = 7.48;
constexpr double SecondsPerMinute = 60.0;
constexpr double Pi = 3.141592653589793;
constexpr double TwoG = 64.348;                    // ft/s2
constexpr double SizeStep = 0.001;                 // in: the next size is the first at least this larger
constexpr double SmallSizeLimit = 0.5;             // in: automatic sizing never picks this or smaller
constexpr double SmallSizeTolerance = 0.01;        // in
constexpr double DefaultLengthForUnitLoss = 100.0; // ft
constexpr double RowMatch = 0.001;                 // in: a size matches a table row within this
constexpr double ExcludedMatch = 1e-6;             // in: a size matches an excluded size within this

// A limit or flow that is zero, negative, unset or not a number sizes nothing.
bool IsPositive(double value)
{
    return value > 0.0 && std::isfinite(value);
}

// Default K of one fitting is this multiple of the friction factor, by fitting kind.
constexpr double DefaultKFactor[PipeHydronicFitting_Total] = {30.0, 16.0, 20.0, 60.0, 1.0};
} // namespace

double PipeColebrookFrictionFactor(double reynolds, double roughness, double diameter)
{
    if (!(reynolds > 0.0) || !(diameter > 0.0) || !std::isfinite(reynolds) || !std::isfinite(diameter))
        return 0.0;
    // The friction factor is the stepped search's last trial: steps of 0.01 from 0, reversed
    // with a tenth of the step at each crossing of the root, ending with steps of 1e-7 going
    // down, so the value is the largest point of the 1e-7 grid below the root. The root is found
    // here by Newton's method on x = 1 / sqrt(f), where x - 1.74 + 2 log10(2e/D + 18.7 x / Re)
    // rises with x and bends down (one root, reached in a few steps from either side), and the
    // grid point is then taken next to it: the same value at a small part of the cost of
    // walking every step.
    const double relative = 2.0 * roughness / diameter;
    const double c = 18.7 / reynolds;
    constexpr double Ln10 = 2.302585092994046;
    double x = 7.0; // f = 0.0204
    for (int i = 0; i < 100; ++i) {
        const double y = relative + c * x;
        const double h = x - 1.74 + 2.0 * std::log10(y);
        const double slope = 1.0 + 2.0 * c / (y * Ln10);
        double next = x - h / slope;
        if (!(next > 0.0))
            next = 0.5 * x;
        const bool done = std::fabs(next - x) <= 1e-14 * x;
        x = next;
        if (done)
            break;
    }
    // Below the root: f < g, with g = 1 / (1.74 - 2 log10(2e/D + 18.7 / (Re sqrt f)))^2.
    const auto belowRoot = [&](double f) {
        const double term = 1.74 - 2.0 * std::log10(relative + c / std::sqrt(f));
        return f * term * term < 1.0;
    };
    constexpr double Grid = 1e-7;
    double f = std::floor(1.0 / (x * x) / Grid) * Grid;
    for (int i = 0; i < 4 && f > Grid && !belowRoot(f); ++i)
        f -= Grid;
    for (int i = 0; i < 4 && belowRoot(f + Grid); ++i)
        f += Grid;
    return f;
}

double CPipeHydronic::SearchFrictionFactor(double reynolds, double roughness, double diameter)
{
    return PipeColebrookFrictionFactor(reynolds, roughness, diameter);
}

// ---- Table look-ups

double CPipeHydronic::InsideDiameterForNominal(double nominal) const
{
    if (nominal == 0.0)
        return 0.0;
    if (const double* row = GetPipeTable(m_Material)) {
        for (; row[0] > 0.0; row += 2) {
            if (std::fabs(row[0] - nominal) < RowMatch)
                return row[1];
        }
    }
    return nominal;
}

double CPipeHydronic::NominalForInsideDiameter(double inside) const
{
    if (inside == 0.0)
        return 0.0;
    if (const double* row = GetPipeTable(m_Material)) {
        for (; row[0] > 0.0; row += 2) {
            if (std::fabs(row[1] - inside) < RowMatch)
                return row[0];
        }
    }
    return inside;
}

double CPipeHydronic::SmallestInsideDiameterAtLeast(double inside) const
{
    const double* row = GetPipeTable(m_Material);
    if (inside == 0.0 || !row || !(inside == inside))
        return 0.0;
    const CMyArray<double, double>* excluded = nullptr;
    if (m_pProject && m_pProject->m_PipeHydronicTable.IsMaterial(m_Material))
        excluded = &m_pProject->m_PipeHydronicTable.ExcludedSizes(m_Material);
    for (; row[0] > 0.0; row += 2) {
        if (row[1] < inside)
            continue;
        bool isExcluded = false;
        if (excluded) {
            for (double size : *excluded) {
                if (std::fabs(size - row[0]) <= ExcludedMatch)
                    isExcluded = true;
            }
        }
        if (!isExcluded)
            return row[1];
    }
    return 0.0;
}

double CPipeHydronic::PreviousNominal(double nominal) const
{
    if (const double* table = GetPipeTable(m_Material)) {
        for (const double* row = table; row[0] > 0.0; row += 2) {
            if (std::fabs(row[0] - nominal) < RowMatch)
                return row == table ? row[0] : row[-2];
        }
    }
    return nominal;
}

// ---- Sizing steps

void CPipeHydronic::CalculateDesignFlow()
{
    for (int s = 0; s < 2; ++s) {
        m_DesignFlow[s] = m_Flow[s] * m_SizingPortion[s];
        m_DesignFlowStatus[s] = m_FlowStatus[s] | 2;
    }
}

void CPipeHydronic::CalculateMinInsideDiameter()
{
    m_MinInsideDiameter = 0.0;
    if (!IsPositive(m_MaxVelocity) || !IsPositive(m_MaxUnitHeadLoss)) {
        m_MinInsideDiameterStatus = 2;
        return;
    }
    const double q = m_DesignFlow[GetLargerSeason(m_DesignFlow)];
    if (IsPositive(q)) {
        const double radius = std::sqrt(q / (m_MaxVelocity * Pi * GallonsPerCubicFoot * SecondsPerMinute)); // ft
        m_MinInsideDiameter = 2.0 * radius * 12.0;
    }
    m_MinInsideDiameterStatus = m_DesignFlowStatus[0] | m_DesignFlowStatus[1] | 2;
}

bool CPipeHydronic::SelectSize()
{
    m_NominalSizeStatus = 2;
    m_InsideDiameterStatus = 2;
    const bool nominalEntered = (m_PipeFlags & PipeHydronicFlag::NominalSizeEntered) != 0;
    const bool insideEntered = (m_PipeFlags & PipeHydronicFlag::InsideDiameterEntered) != 0;
    if (!nominalEntered && !insideEntered) {
        if (m_PipeFlags & PipeHydronicFlag::UseConnectedDiameter) {
            m_InsideDiameter = m_MatchedInsideDiameter;
            m_InsideDiameterStatus = m_MatchedInsideDiameterStatus;
            SetNominalSize(m_MatchedNominalSize);
            m_NominalSizeStatus = m_MatchedNominalSizeStatus;
            return true;
        }
        m_InsideDiameter = SmallestInsideDiameterAtLeast(m_MinInsideDiameter);
        m_InsideDiameterStatus = m_MinInsideDiameterStatus;
        SetNominalSize(NominalForInsideDiameter(m_InsideDiameter));
        m_NominalSizeStatus = m_MinInsideDiameterStatus;
        SkipSmallSizes();
        // A flow that needs a size the material cannot give (no table, or nothing large
        // enough) leaves the pipe unsized instead of picking one.
        return !(m_MinInsideDiameter > 0.0 && m_InsideDiameter == 0.0);
    }
    if (insideEntered && !nominalEntered)
        SetNominalSize(NominalForInsideDiameter(m_InsideDiameter));
    else if (nominalEntered && !insideEntered)
        m_InsideDiameter = InsideDiameterForNominal(m_NominalSize);
    return true;
}

void CPipeHydronic::SkipSmallSizes()
{
    if (!(m_NominalSize > 0.0) || m_InFlaggedLoop)
        return;
    while (m_NominalSize > 0.0 &&
           (m_NominalSize < SmallSizeLimit || std::fabs(m_NominalSize - SmallSizeLimit) < SmallSizeTolerance)) {
        m_InsideDiameter = SmallestInsideDiameterAtLeast(m_InsideDiameter + SizeStep);
        SetNominalSize(NominalForInsideDiameter(m_InsideDiameter));
    }
}

void CPipeHydronic::NextSize()
{
    m_InsideDiameter = SmallestInsideDiameterAtLeast(m_InsideDiameter + SizeStep);
    SetNominalSize(NominalForInsideDiameter(m_InsideDiameter));
    SkipSmallSizes();
}

void CPipeHydronic::Size()
{
    const double roughness = GetPipeRoughness(m_Material);
    // Every next size is strictly larger or 0, and a pipe of diameter 0 passes, so the passes
    // end after at most one per table row; the bound only guards against a damaged table.
    for (int pass = 0; pass < 1000; ++pass) {
        if (SizePass(roughness))
            return;
        NextSize();
    }
}

bool CPipeHydronic::SizePass(double roughness)
{
    const double d = m_InsideDiameter / 12.0; // ft
    const double area = d == 0.0 ? 0.0 : Pi * (d / 2.0) * (d / 2.0);
    const bool sizeFixed = (m_PipeFlags & PipeHydronicFlag::SizeBits) != 0;
    for (int s = 0; s < 2; ++s) {
        const double q = m_DesignFlow[s];
        m_Velocity[s] = area != 0.0 && IsPositive(q) ? q / (area * GallonsPerCubicFoot * SecondsPerMinute) : 0.0;
        m_VelocityStatus[s] = m_DesignFlowStatus[s] | m_InsideDiameterStatus | 2;
        if (!sizeFixed && IsPositive(m_MaxVelocity) && m_Velocity[s] > m_MaxVelocity)
            return false;

        const double length = m_Length != 0.0 ? m_Length : DefaultLengthForUnitLoss;
        double reynolds = 0.0;
        if (d != 0.0 && m_Velocity[s] > 0.0 && m_Density[s] != 0.0 && m_Viscosity[s] != 0.0)
            reynolds = m_Velocity[s] * d * m_Density[s] / m_Viscosity[s];
        m_FrictionFactor[s] = d != 0.0 && reynolds > 0.0 ? SearchFrictionFactor(reynolds, roughness, d) : 0.0;
        m_FrictionFactorStatus[s] =
            m_ViscosityStatus[s] | m_DensityStatus[s] | m_VelocityStatus[s] | m_InsideDiameterStatus | 2;

        if (d == 0.0) {
            m_PipeHeadLoss[s] = 0.0;
            m_PipeHeadLossStatus[s] = m_InsideDiameterStatus;
        } else {
            m_PipeHeadLoss[s] = m_FrictionFactor[s] * (length / d) * m_Velocity[s] * m_Velocity[s] / TwoG;
            m_PipeHeadLossStatus[s] = m_FrictionFactorStatus[s] | m_VelocityStatus[s] | m_InsideDiameterStatus | 2;
        }
        m_UnitHeadLoss[s] = m_PipeHeadLoss[s] / (length / 100.0);
        m_UnitHeadLossStatus[s] = m_PipeHeadLossStatus[s] | 2;
        if (!sizeFixed && IsPositive(m_MaxUnitHeadLoss) && m_UnitHeadLoss[s] > m_MaxUnitHeadLoss)
            return false;
        CalculateFittingLosses(s);
    }
    return true;
}

BYTE CPipeHydronic::GetFittingEquivalentLength(int season, int kind)
{
    if (const double* row = FindPipeFittingRow(m_FittingConnectionType, m_Material, m_NominalSize)) {
        const double value = row[1 + kind];
        if (value > 0.0) {
            m_FittingEquivalentLength[kind][season] = value;
            m_FittingEquivalentLengthStatus[kind][season] = m_NominalSizeStatus | 2;
            return HeadLossMethod::InputEquivalentLength;
        }
    }
    m_FittingK[kind][season] = DefaultKFactor[kind] * m_FrictionFactor[season];
    m_FittingKStatus[kind][season] = m_FrictionFactorStatus[season] | 2;
    return HeadLossMethod::InputK;
}

void CPipeHydronic::CalculateFittingLosses(int s)
{
    const double q = m_DesignFlow[s];
    const BYTE sq = m_DesignFlowStatus[s];
    const double d = m_InsideDiameter;
    const BYTE sd = m_InsideDiameterStatus;
    const double u = m_UnitHeadLoss[s];
    for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
        BYTE method = m_FittingHeadLossMethod;
        if (method == HeadLossMethod::Automatic || method == HeadLossMethod::InputFittingFactor)
            method = GetFittingEquivalentLength(s, i);
        double& k = m_FittingK[i][s];
        double& cv = m_FittingCv[i][s];
        double& le = m_FittingEquivalentLength[i][s];
        double& h = m_FittingHeadLoss[i][s];
        BYTE& sk = m_FittingKStatus[i][s];
        BYTE& scv = m_FittingCvStatus[i][s];
        BYTE& sle = m_FittingEquivalentLengthStatus[i][s];
        BYTE& sh = m_FittingHeadLossStatus[i][s];
        const auto lengthFromHead = [&] {
            le = h > 0.0 && u > 0.0 ? h / (u / 100.0) : 0.0;
            sle = sh | m_UnitHeadLossStatus[s] | 2;
        };
        switch (method) {
        case HeadLossMethod::InputHeadLoss:
            sh = 2;
            lengthFromHead();
            sk = HeadLossToK(k, h, sh, q, sq, d, sd);
            scv = KToCv(cv, k, sk, d, sd);
            break;
        case HeadLossMethod::InputK:
            sk = 2;
            scv = KToCv(cv, k, sk, d, sd);
            sh = KToHeadLoss(h, k, sk, q, sq, d, sd);
            lengthFromHead();
            break;
        case HeadLossMethod::InputCv:
            scv = 2;
            sk = CvToK(k, cv, scv, d, sd);
            sh = KToHeadLoss(h, k, sk, q, sq, d, sd);
            lengthFromHead();
            break;
        case HeadLossMethod::InputEquivalentLength:
            sle = 2;
            h = le > 0.0 ? le * (u / 100.0) : 0.0;
            sh = sle | m_UnitHeadLossStatus[s] | 2;
            sk = HeadLossToK(k, h, sh, q, sq, d, sd);
            scv = KToCv(cv, k, sk, d, sd);
            break;
        default:
            break;
        }
        m_FittingKindHeadLoss[i][s] = m_TotalFittingCount[i] * h;
        m_FittingKindHeadLossStatus[i][s] = sh | 2;
    }

    if (m_Length == 0.0) {
        m_PipeHeadLoss[s] = 0.0;
        m_PipeHeadLossStatus[s] = 2;
        m_FittingsHeadLoss[s] = 0.0;
        m_FittingsHeadLossStatus[s] = 2;
        m_TotalHeadLoss[s] = 0.0;
        m_TotalHeadLossStatus[s] = 2;
        return;
    }
    const bool actual = m_pProject && (m_pProject->m_OptionFlags & ProjectOption::ActualHeadLossPipe);
    if (!actual) {
        if (q == 0.0) {
            m_PipeHeadLoss[s] = 0.0;
            m_PipeHeadLossStatus[s] = sq;
        } else {
            const double design = m_Length / 100.0 * m_MaxUnitHeadLoss;
            if (design > m_PipeHeadLoss[s])
                m_PipeHeadLoss[s] = design;
            m_PipeHeadLossStatus[s] |= sq | 2;
        }
    }
    if (m_FittingHeadLossMethod == HeadLossMethod::InputFittingFactor) {
        m_FittingsHeadLoss[s] = (m_PipeFittingFactor - 1.0) * m_PipeHeadLoss[s];
        m_FittingsHeadLossStatus[s] = m_PipeHeadLossStatus[s] | 2;
    } else {
        m_FittingsHeadLoss[s] = 0.0;
        m_FittingsHeadLossStatus[s] = 0;
        for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
            m_FittingsHeadLoss[s] += m_FittingKindHeadLoss[i][s];
            m_FittingsHeadLossStatus[s] |= m_FittingKindHeadLossStatus[i][s] | 2;
        }
    }
    m_TotalHeadLoss[s] = m_PipeHeadLoss[s] + m_FittingsHeadLoss[s];
    m_TotalHeadLossStatus[s] = m_PipeHeadLossStatus[s] | m_FittingsHeadLossStatus[s];
}

void CPipeHydronic::CalculateVolume()
{
    if (m_Length == 0.0) {
        m_Volume = 0.0;
        m_VolumeStatus = 2;
        return;
    }
    const double radius = m_InsideDiameter / 24.0; // ft
    m_Volume = Pi * radius * radius * m_Length * GallonsPerCubicFoot;
    m_VolumeStatus = m_InsideDiameterStatus | 2;
}

double CPipeHydronic::GetFrictionFactorAtSize(int season, double nominalSize, BYTE& status) const
{
    const int s = season == 1 ? 1 : 0;
    status = m_DesignFlowStatus[s] | m_DensityStatus[s] | m_ViscosityStatus[s] | 2;
    const double d = InsideDiameterForNominal(nominalSize) / 12.0;
    if (d == 0.0)
        return 0.0;
    const double area = Pi * (d / 2.0) * (d / 2.0);
    const double q = m_DesignFlow[s];
    const double velocity = IsPositive(q) ? q / (area * GallonsPerCubicFoot * SecondsPerMinute) : 0.0;
    if (!(velocity > 0.0) || m_Density[s] == 0.0 || m_Viscosity[s] == 0.0)
        return 0.0;
    const double reynolds = velocity * d * m_Density[s] / m_Viscosity[s];
    if (!(reynolds > 0.0))
        return 0.0;
    return SearchFrictionFactor(reynolds, GetPipeRoughness(m_Material), d);
}
