#include "model/CFluid.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "data/WaterPropertyTable.h"
#include "model/ArchiveVersions.h"
#include "model/CUnitSystem.h"
#include "model/QuantityTable.h"
#include "platform/core/CArchive.h"

#include <cmath>

namespace {

constexpr double LowestSetTemperature = -100.0; // °F

// Result steps.
constexpr double SpecificHeatStep = 1e-7;   // Btu/lb·°F
constexpr double DensityStep = 1e-6;        // lb/ft³
constexpr double SpecificVolumeStep = 1e-6; // ft³/lb
constexpr double ViscosityStep = 1e-9;      // lb/(ft·s)

constexpr double CentipoiseToLbPerFtS = 0.00067197;
constexpr double KjPerKgKToBtuPerLbF = 0.2389;
constexpr double WaterDensityLbPerFt3 = 62.43; // scales the relative densities of the mixtures

double CelsiusOf(double fahrenheit) { return ConvertUnits(fahrenheit, UnitFahrenheit, UnitCelsius); }
double KelvinOf(double fahrenheit) { return ConvertUnits(fahrenheit, UnitFahrenheit, UnitKelvin); }

// Specific heat of the mixtures: cp = 0.2389 (b0 + b1 T + b2 c T + b3 c + b4 c²), T in °C, c in
// percent.
struct SpecificHeatCoefficients {
    double b0, b1, b2, b3, b4;
};
constexpr SpecificHeatCoefficients EthyleneGlycolSpecificHeat = {4.09745, 0.001175, 4.9e-05, -0.012812, -6.3e-05};
constexpr SpecificHeatCoefficients PropyleneGlycolSpecificHeat = {4.133717, 0.001021, 5.4e-05, -0.007, -0.000112};
constexpr SpecificHeatCoefficients PropyleneGlycolHighTempSpecificHeat = {4.174301, 0.000259, 6.4e-05, -0.007689, -8.1e-05};

// Density of the mixtures relative to water: a0 + a1 T + a2 c + a3 c T + a4 T² + a5 c T²
// + a6 c² + a7 c² T + a8 c² T², T in kelvin, c in percent.
struct DensityCoefficients {
    double a[9];
};
constexpr DensityCoefficients EthyleneGlycolDensity = {
    {0.87289601, 0.0011361723, 0.0021903255, -2.2152925e-06, -2.4349197e-06, 0, 0, -7.6031853e-09, 0}};
constexpr DensityCoefficients EthyleneGlycolHighTempDensity = {
    {0.95267711, 0.00062134026, 0.0032281289, -4.9711833e-06, -1.6110116e-06, 0, -5.7752682e-06, 0, 2.8786435e-11}};
constexpr DensityCoefficients PropyleneGlycolDensity = {
    {0.87469968, 0.0011070306, 0.0020517617, 0, -2.3559419e-06, -9.7591622e-09, 0, -5.20688e-08, 1.0819718e-10}};
// Propylene glycol at 80 % and more.
constexpr DensityCoefficients PropyleneGlycolStrongDensity = {
    {1.2587437, -0.00050753514, -0.00019054781, 0, -4.6231761e-07, 0, 0, 0, 0}};
constexpr DensityCoefficients PropyleneGlycolHighTempDensity = {
    {0.85899772, 0.001205285, 0.0025300285, -4.4133509e-06, -2.5125903e-06, 0, 0, -3.1528176e-08, 5.8535065e-11}};

// Viscosity bands 0.1 ... 0.9: ln(cP) = a3 x³ + a2 x² + a1 x + a0 with x = 100 / (T + 150), T in
// °C.
struct ViscosityBand {
    double a3, a2, a1, a0;
};
constexpr ViscosityBand EthyleneGlycolViscosity[9] = {
    {-5.705187, 9.670462, 1.275797, -2.784025},     {17.804386, -26.584096, 20.073711, -5.771479},
    {1.580838, -2.598312, 9.220338, -4.131341},     {10.424694, -16.157128, 16.646279, -5.308022},
    {13.350874, -21.884463, 20.633186, -5.973387},  {0.475438, -1.049606, 10.745727, -4.445322},
    {-3.308922, 4.980537, 8.651699, -4.181244},     {-0.886828, -0.356454, 12.784475, -4.923279},
    {7.602772, -11.212568, 17.258353, -5.269528},
};
constexpr ViscosityBand PropyleneGlycolViscosity[9] = {
    {12.107103, -17.05032, 15.216541, -5.176636},   {0.099566, 2.403565, 5.748991, -3.555581},
    {-13.253644, 26.343772, -6.964216, -1.227971},  {-15.227457, 34.555485, -12.591385, 0.055586},
    {-9.68714, 22.298364, -3.602168, -1.739976},    {-19.298299, 38.796378, -11.358073, -0.508594},
    {-15.555585, 32.391546, -7.294841, -1.10106},   {-25.541014, 48.924449, -15.061717, 0.18499},
    {-9.231777, 21.156465, 0.898157, -2.462041},
};
constexpr double BandTolerance = 0.001; // concentrations this close to a band use it directly

// Viscosity of band k (0 = 0.1 ... 8 = 0.9), rounded like every viscosity result.
double BandViscosity(BYTE type, int band, double celsius)
{
    const ViscosityBand& b =
        (type == FluidEthyleneGlycol || type == FluidEthyleneGlycolHighTemp) ? EthyleneGlycolViscosity[band]
                                                                            : PropyleneGlycolViscosity[band];
    const double x = 100.0 / (celsius + 150.0);
    const double centipoise = std::exp(((b.a3 * x + b.a2) * x + b.a1) * x + b.a0);
    return RoundToMultiple(centipoise * CentipoiseToLbPerFtS, ViscosityStep);
}

// Colebrook friction factor f = 1 / (1.74 - 2 log10(1e-5 / d + 18.7 / (Re √f)))², found by
// stepping from 0 and reversing with a tenth of the step at each crossing. Each pass is bounded;
// -1 when a pass finds no crossing.
double FrictionFactor(double reynolds, double diameterFt)
{
    constexpr int MaximumStepsPerPass = 100000;
    const double roughness = 1e-5 / diameterFt;
    double f = 0.0;
    double step = 0.01;
    while (std::fabs(step) >= 1e-6) {
        int steps = 0;
        for (;;) {
            f += step;
            const double term = 1.74 - 2.0 * std::log10(roughness + 18.7 / (reynolds * std::sqrt(f)));
            const double g = 1.0 / (term * term);
            if (!((f - g) * step < 0.0))
                break;
            if (++steps >= MaximumStepsPerPass)
                return -1.0;
        }
        step /= -10.0;
    }
    return f;
}

} // namespace

bool IsUnsetTemperature(double fahrenheit)
{
    return fahrenheit == NoTemperature || !(fahrenheit >= LowestSetTemperature);
}

double GetWaterProperty(double fahrenheit, int column)
{
    constexpr double first = 32.0; // °F of row 0; rows are 1 °F apart
    if (column < WaterColumnDensity || column > WaterColumnViscosity)
        return 0.0;
    if (!(fahrenheit >= first && fahrenheit <= first + (WaterPropertyRowCount - 1)))
        return 0.0;
    // The first row at or above the temperature.
    const int i = static_cast<int>(std::ceil(fahrenheit - first));
    const double* row = WaterPropertyTable[i];
    if (i == 0)
        return row[column];
    const double* before = WaterPropertyTable[i - 1];
    return row[column] - (row[0] - fahrenheit) / (row[0] - before[0]) * (row[column] - before[column]);
}

CString GetFluidTypeName(BYTE type)
{
    switch (type) {
    case FluidWater: return "Water";
    case FluidEthyleneGlycol: return "Ethylene Glycol";
    case FluidEthyleneGlycolHighTemp: return "Ethylene Glycol (High Temperature)";
    case FluidPropyleneGlycol: return "Propylene Glycol";
    case FluidPropyleneGlycolHighTemp: return "Propylene Glycol (High Temperature)";
    default: return CString();
    }
}

void CFluid::SetType(BYTE type)
{
    m_Type = type;
    if (!IsGlycol())
        m_Concentration = 0.0;
    else if (m_Concentration == 0.0)
        m_Concentration = 0.3;
    ClampConcentration();
}

void CFluid::SetConcentration(double concentration)
{
    m_Concentration = concentration;
    ClampConcentration();
}

void CFluid::ClampConcentration()
{
    constexpr double highestPropyleneHighTemp = 0.752;
    if (m_Type == FluidPropyleneGlycolHighTemp && m_Concentration > highestPropyleneHighTemp)
        m_Concentration = highestPropyleneHighTemp;
}

double CFluid::GetSpecificHeat(double fahrenheit) const
{
    if (IsUnsetTemperature(fahrenheit) || m_Type > FluidPropyleneGlycolHighTemp)
        return 0.0;
    if (m_Type == FluidWater)
        return RoundToMultiple(GetWaterProperty(fahrenheit, WaterColumnSpecificHeat), SpecificHeatStep);
    const SpecificHeatCoefficients& b = m_Type == FluidPropyleneGlycol          ? PropyleneGlycolSpecificHeat
                                        : m_Type == FluidPropyleneGlycolHighTemp ? PropyleneGlycolHighTempSpecificHeat
                                                                                 : EthyleneGlycolSpecificHeat;
    const double t = CelsiusOf(fahrenheit);
    const double c = m_Concentration * 100.0;
    const double kj = b.b0 + b.b1 * t + b.b2 * c * t + b.b3 * c + b.b4 * c * c;
    return RoundToMultiple(KjPerKgKToBtuPerLbF * kj, SpecificHeatStep);
}

double CFluid::GetDensity(double fahrenheit) const
{
    if (IsUnsetTemperature(fahrenheit) || m_Type > FluidPropyleneGlycolHighTemp)
        return 0.0;
    if (m_Type == FluidWater)
        return RoundToMultiple(GetWaterProperty(fahrenheit, WaterColumnDensity), DensityStep);
    const DensityCoefficients* coefficients = nullptr;
    switch (m_Type) {
    case FluidEthyleneGlycol: coefficients = &EthyleneGlycolDensity; break;
    case FluidEthyleneGlycolHighTemp: coefficients = &EthyleneGlycolHighTempDensity; break;
    case FluidPropyleneGlycol:
        coefficients = m_Concentration < 0.8 ? &PropyleneGlycolDensity : &PropyleneGlycolStrongDensity;
        break;
    default: coefficients = &PropyleneGlycolHighTempDensity; break;
    }
    const double* a = coefficients->a;
    const double t = KelvinOf(fahrenheit);
    const double c = m_Concentration * 100.0;
    const double relative = a[0] + a[1] * t + a[2] * c + a[3] * c * t + a[4] * t * t + a[5] * c * t * t + a[6] * c * c +
                            a[7] * c * c * t + a[8] * c * c * t * t;
    return RoundToMultiple(WaterDensityLbPerFt3 * relative, DensityStep);
}

double CFluid::GetSpecificVolume(double fahrenheit) const
{
    if (IsUnsetTemperature(fahrenheit) || m_Type > FluidPropyleneGlycolHighTemp)
        return 0.0;
    if (m_Type == FluidWater)
        return GetWaterProperty(fahrenheit, WaterColumnSpecificVolume);
    const double density = GetDensity(fahrenheit);
    if (density == 0.0)
        return 0.0;
    return RoundToMultiple(1.0 / density, SpecificVolumeStep);
}

double CFluid::GetViscosity(double fahrenheit) const
{
    if (IsUnsetTemperature(fahrenheit) || m_Type > FluidPropyleneGlycolHighTemp)
        return 0.0;
    if (m_Type == FluidWater)
        return RoundToMultiple(GetWaterProperty(fahrenheit, WaterColumnViscosity), ViscosityStep);

    const double t = CelsiusOf(fahrenheit);
    const double c = m_Concentration;
    if (c < 0.1 || std::fabs(c - 0.1) < BandTolerance)
        return BandViscosity(m_Type, 0, t);
    for (int band = 1; band < 8; ++band) {
        if (std::fabs(c - (band + 1) / 10.0) < BandTolerance)
            return BandViscosity(m_Type, band, t);
    }
    if (c > 0.9 || std::fabs(c - 0.9) < BandTolerance)
        return BandViscosity(m_Type, 8, t);

    // Between bands: the quadratic through three neighbouring bands (concentration in percent).
    // The band values are computed here; the object is never changed.
    int first = 6; // bands 0.7, 0.8, 0.9 from 0.7 up
    for (int k = 0; k < 6; ++k) {
        if (c < (k + 2) / 10.0) {
            first = k;
            break;
        }
    }
    double x[3];
    double y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = (first + k + 1) * 10.0;
        y[k] = BandViscosity(m_Type, first + k, t);
    }
    const double p = c * 100.0;
    const double value = y[0] * (p - x[1]) * (p - x[2]) / ((x[0] - x[1]) * (x[0] - x[2])) +
                         y[1] * (p - x[0]) * (p - x[2]) / ((x[1] - x[0]) * (x[1] - x[2])) +
                         y[2] * (p - x[0]) * (p - x[1]) / ((x[2] - x[0]) * (x[2] - x[1]));
    return RoundToMultiple(value, ViscosityStep);
}

double CFluid::GetFrictionRatio(double firstFahrenheit, double secondFahrenheit, double pipeSizeInches) const
{
    constexpr double velocity = 8.0;   // ft/s
    constexpr double twoG = 64.348;    // ft/s², twice the standard gravity
    const double diameter = (pipeSizeInches > 0.0 ? pipeSizeInches : 1.0) / 12.0; // ft

    // Head loss per 100 ft; 0 when the fluid has no properties at the temperature, so that
    // a temperature outside the tables gives the neutral ratio 1.
    auto headLoss = [&](double fahrenheit) {
        const double density = GetDensity(fahrenheit);
        const double viscosity = GetViscosity(fahrenheit);
        if (density == 0.0 || viscosity == 0.0)
            return 0.0;
        const double reynolds = density * velocity * diameter / viscosity;
        if (!(reynolds > 0.0))
            return 0.0;
        const double f = FrictionFactor(reynolds, diameter);
        if (!(f > 0.0))
            return 0.0;
        return f * (100.0 / diameter) * velocity * velocity / twoG;
    };

    const double first = headLoss(firstFahrenheit);
    const double second = headLoss(secondFahrenheit);
    if (first > 0.0 && second > 0.0)
        return second / first;
    return 1.0;
}

CString CFluid::GetDescription(bool shortForm) const
{
    if (m_Type == FluidWater)
        return "Water";
    // The whole-percent quantity reads alike in every unit system, so the default system gives
    // the text that any project would show.
    CUnitSystem units;
    char percent[50];
    units.SelectAndFormatQuantity(percent, sizeof percent, 201, m_Concentration, true, false);
    const char* pattern = nullptr;
    switch (m_Type) {
    case FluidEthyleneGlycol: pattern = shortForm ? "%s E Gly" : "%s Ethylene Glycol"; break;
    case FluidEthyleneGlycolHighTemp:
        pattern = shortForm ? "%s E Gly H" : "%s Ethylene Glycol - High Temperature";
        break;
    case FluidPropyleneGlycol: pattern = shortForm ? "%s P Gly" : "%s Propylene Glycol"; break;
    case FluidPropyleneGlycolHighTemp:
        pattern = shortForm ? "%s P Gly H" : "%s Propylene Glycol - High Temperature";
        break;
    default: pattern = "%s Unknown"; break;
    }
    CString text;
    text.Format(pattern, percent);
    return text;
}

void CFluid::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::Fluid);
        ar << m_Type << m_Concentration;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version > ArchiveVersion::Fluid)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::Fluid, "CFluid");
    // Taken as stored: a file may hold any concentration.
    ar >> m_Type >> m_Concentration;
}
