#include "model/CPsychrometricData.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CUnitSystem.h"
#include "model/QuantityTable.h"
#include "platform/core/CArchive.h"

#include <cmath>

namespace {

constexpr double RankineOffset = 459.67;    // °R - °F
constexpr double MolecularWeightRatio = 0.62198; // water vapour over dry air
constexpr double HighestRelativeHumidity = 0.99;

// Saturation humidity ratio of a vapour pressure at a pressure (psia); 0 when they are equal.
double SaturationHumidityRatio(double vapourPressure, double pressure)
{
    const double dryAir = pressure - vapourPressure;
    if (dryAir == 0.0)
        return 0.0;
    return MolecularWeightRatio * vapourPressure / dryAir;
}

// Humidity ratio of air whose wet bulb is twb, from the saturation humidity ratio at the wet
// bulb (the adiabatic-saturation balance).
double HumidityRatioFromWetBulb(double dryBulb, double wetBulb, double saturationRatioWetBulb)
{
    return ((1093.0 - 0.556 * wetBulb) * saturationRatioWetBulb - 0.24 * (dryBulb - wetBulb)) /
           (1093.0 + 0.444 * dryBulb - wetBulb);
}

} // namespace

double GetSaturationPressure(double fahrenheit)
{
    if (fahrenheit == NoTemperature)
        return 0.0;
    // Inch-pound Hyland-Wexler constants: over ice C1-C7, over water C8-C13.
    constexpr double C1 = -10214.165, C2 = -4.8932428, C3 = -0.0053765794, C4 = 1.9202377e-07,
                     C5 = 3.5575832e-10, C6 = -9.0344688e-14, C7 = 4.1635019;
    constexpr double C8 = -10440.397, C9 = -11.29465, C10 = -0.027022355, C11 = 1.289036e-05,
                     C12 = -2.4780681e-09, C13 = 6.5459673;
    const double t = std::fmin(std::fmax(fahrenheit, -148.0), 392.0);
    const double T = t + RankineOffset;
    double lnPws;
    if (t >= 32.0)
        lnPws = C8 / T + C9 + T * (C10 + T * (C11 + T * C12)) + C13 * std::log(T);
    else
        lnPws = C1 / T + C2 + T * (C3 + T * (C4 + T * (C5 + T * C6))) + C7 * std::log(T);
    return std::exp(lnPws);
}

double BarometricPressureAtAltitude(double altitudeFt)
{
    const double base = 1.0 - 6.8754e-6 * altitudeFt;
    if (!(base > 0.0))
        return 0.0;
    return 14.696 * std::pow(base, 5.2559);
}

CPsychrometricData::CPsychrometricData(double dryBulb, BYTE selector, double value)
{
    Clear();
    SetDryBulb(dryBulb);
    switch (selector) {
    case GivenWetBulb: SetWetBulb(value); break;
    case GivenRelativeHumidity: SetRelativeHumidity(value); break;
    case GivenHumidityRatio: SetHumidityRatio(value); break;
    default: break;
    }
}

void CPsychrometricData::Clear()
{
    m_GivenProperties = 0;
    m_DryBulb = NoTemperature;
    m_WetBulb = NoTemperature;
    m_RelativeHumidity = 0.0;
    m_HumidityRatio = 0.0;
    m_Enthalpy = 0.0;
    m_Pressure = 0.0;
    m_DewPoint = NoTemperature;
    m_DegreeOfSaturation = 0.0;
    m_SaturationPressure = 0.0;
    m_SaturationPressureWetBulb = 0.0;
    m_VapourPressure = 0.0;
    m_SpecificVolume = 0.0;
    m_SaturationHumidityRatio = 0.0;
    m_SaturationHumidityRatioWetBulb = 0.0;
    m_NeedsCalculation = 1;
}

void CPsychrometricData::SetDryBulb(double fahrenheit)
{
    const BYTE bits = static_cast<BYTE>(m_GivenProperties | GivenDryBulb);
    if (bits == m_GivenProperties && fahrenheit == m_DryBulb)
        return;
    m_GivenProperties = bits;
    m_DryBulb = fahrenheit;
    m_NeedsCalculation = 1;
}

void CPsychrometricData::SetSecondProperty(BYTE bit, double& field, double value)
{
    const BYTE bits = static_cast<BYTE>((m_GivenProperties & GivenDryBulb) | bit);
    if (bits == m_GivenProperties && value == field)
        return;
    m_GivenProperties = bits;
    field = value;
    m_NeedsCalculation = 1;
}

void CPsychrometricData::SetWetBulb(double fahrenheit) { SetSecondProperty(GivenWetBulb, m_WetBulb, fahrenheit); }
void CPsychrometricData::SetRelativeHumidity(double fraction) { SetSecondProperty(GivenRelativeHumidity, m_RelativeHumidity, fraction); }
void CPsychrometricData::SetHumidityRatio(double ratio) { SetSecondProperty(GivenHumidityRatio, m_HumidityRatio, ratio); }
void CPsychrometricData::SetEnthalpy(double btuPerLb) { SetSecondProperty(GivenEnthalpy, m_Enthalpy, btuPerLb); }

void CPsychrometricData::Calculate(double pressurePsia)
{
    if (!(std::fabs(m_Pressure - pressurePsia) < 1e-6)) {
        m_Pressure = pressurePsia;
        m_NeedsCalculation = 1;
    }
    if (!m_NeedsCalculation)
        return;
    if (m_DryBulb == NoTemperature || !(m_DryBulb > -500.0))
        return;
    switch (m_GivenProperties) {
    case GivenDryBulb | GivenWetBulb:
        if (m_WetBulb == NoTemperature)
            return;
        CalculateFromWetBulb();
        break;
    case GivenDryBulb | GivenRelativeHumidity: CalculateFromRelativeHumidity(); break;
    case GivenDryBulb | GivenHumidityRatio: CalculateFromHumidityRatio(); break;
    case GivenDryBulb | GivenEnthalpy: CalculateFromEnthalpy(); break;
    default: break; // incomplete: stays marked
    }
}

void CPsychrometricData::CalculateFromWetBulb()
{
    m_SaturationPressure = GetSaturationPressure(m_DryBulb);
    m_SaturationPressureWetBulb = GetSaturationPressure(m_WetBulb);
    m_SaturationHumidityRatio = SaturationHumidityRatio(m_SaturationPressure, m_Pressure);
    m_SaturationHumidityRatioWetBulb = SaturationHumidityRatio(m_SaturationPressureWetBulb, m_Pressure);
    m_HumidityRatio = HumidityRatioFromWetBulb(m_DryBulb, m_WetBulb, m_SaturationHumidityRatioWetBulb);
    m_DegreeOfSaturation = m_SaturationHumidityRatio == 0.0 ? 0.0 : m_HumidityRatio / m_SaturationHumidityRatio;
    RelativeHumidityFromSaturation();
    if (LimitRelativeHumidity())
        return;
    CalculateSpecificVolume();
    CalculateEnthalpy();
    m_VapourPressure = m_RelativeHumidity * m_SaturationPressure;
    CalculateDewPoint();
    m_NeedsCalculation = 0;
}

void CPsychrometricData::CalculateFromRelativeHumidity()
{
    m_SaturationPressure = GetSaturationPressure(m_DryBulb);
    m_VapourPressure = m_RelativeHumidity * m_SaturationPressure;
    m_HumidityRatio = SaturationHumidityRatio(m_VapourPressure, m_Pressure);
    m_SaturationHumidityRatio = SaturationHumidityRatio(m_SaturationPressure, m_Pressure);
    m_DegreeOfSaturation = m_SaturationHumidityRatio == 0.0 ? 0.0 : m_HumidityRatio / m_SaturationHumidityRatio;
    CalculateSpecificVolume();
    CalculateEnthalpy();
    CalculateDewPoint();
    CalculateWetBulbTail();
}

void CPsychrometricData::CalculateFromHumidityRatio()
{
    m_SaturationPressure = GetSaturationPressure(m_DryBulb);
    m_SaturationHumidityRatio = SaturationHumidityRatio(m_SaturationPressure, m_Pressure);
    m_DegreeOfSaturation = m_SaturationHumidityRatio == 0.0 ? 0.0 : m_HumidityRatio / m_SaturationHumidityRatio;
    RelativeHumidityFromSaturation();
    if (LimitRelativeHumidity())
        return;
    m_VapourPressure = m_RelativeHumidity * m_SaturationPressure;
    CalculateSpecificVolume();
    CalculateEnthalpy();
    CalculateDewPoint();
    CalculateWetBulbTail();
}

void CPsychrometricData::CalculateFromEnthalpy()
{
    m_SaturationPressure = GetSaturationPressure(m_DryBulb);
    m_SaturationHumidityRatio = SaturationHumidityRatio(m_SaturationPressure, m_Pressure);
    m_HumidityRatio = (m_Enthalpy - 0.24 * m_DryBulb) / (0.444 * m_DryBulb + 1061.0);
    m_DegreeOfSaturation = m_SaturationHumidityRatio == 0.0 ? 0.0 : m_HumidityRatio / m_SaturationHumidityRatio;
    RelativeHumidityFromSaturation();
    if (LimitRelativeHumidity())
        return;
    m_VapourPressure = m_RelativeHumidity * m_SaturationPressure;
    CalculateSpecificVolume();
    // The given enthalpy stays as given.
    CalculateDewPoint();
    CalculateWetBulbTail();
}

void CPsychrometricData::RelativeHumidityFromSaturation()
{
    if (m_SaturationPressure == 0.0 || m_Pressure == 0.0) {
        m_RelativeHumidity = 0.0;
        return;
    }
    const double mu = m_DegreeOfSaturation;
    m_RelativeHumidity = mu / (1.0 - (1.0 - mu) * m_SaturationPressure / m_Pressure);
}

bool CPsychrometricData::LimitRelativeHumidity()
{
    if (m_RelativeHumidity > HighestRelativeHumidity)
        m_RelativeHumidity = HighestRelativeHumidity;
    else if (m_RelativeHumidity < 0.0)
        m_RelativeHumidity = 0.0;
    else
        return false;
    // Every derived value, wet bulb, humidity ratio and enthalpy included, follows the limited
    // humidity; the caller's given bits stay.
    const BYTE given = m_GivenProperties;
    m_GivenProperties = GivenDryBulb | GivenRelativeHumidity;
    CalculateFromRelativeHumidity();
    m_GivenProperties = given;
    return true;
}

void CPsychrometricData::CalculateWetBulbTail()
{
    CalculateWetBulb();
    m_NeedsCalculation = 0;
    m_SaturationHumidityRatioWetBulb = SaturationHumidityRatio(m_SaturationPressureWetBulb, m_Pressure);
}

void CPsychrometricData::CalculateSpecificVolume()
{
    if (m_Pressure == 0.0) {
        m_SpecificVolume = 0.0;
        return;
    }
    const double rankine = m_DryBulb + RankineOffset;
    m_SpecificVolume = 0.7543 * rankine * (1.0 + 1.6078 * m_HumidityRatio) / (m_Pressure / 0.4912);
}

void CPsychrometricData::CalculateEnthalpy()
{
    m_Enthalpy = m_HumidityRatio * (1061.0 + 0.444 * m_DryBulb) + 0.24 * m_DryBulb;
}

void CPsychrometricData::CalculateDewPoint()
{
    const double pw = m_VapourPressure;
    if (!(pw > 0.0)) {
        // Dry air has no dew point: the value is unset rather than left from an earlier state.
        m_DewPoint = NoTemperature;
        return;
    }
    const double alpha = std::log(pw);
    if (m_DryBulb >= 32.0)
        m_DewPoint = 100.45 + alpha * (33.193 + alpha * (2.319 + alpha * 0.17074)) + 1.2063 * std::pow(pw, 0.1984);
    else
        m_DewPoint = 90.12 + alpha * (26.142 + alpha * 0.8927);
}

void CPsychrometricData::CalculateWetBulb()
{
    // Brackets the wet bulb ever more finely, starting at the dry bulb and reversing with a
    // tenth of the step at each crossing. A pass normally takes a handful of steps; a humidity
    // ratio that no wet bulb can give (below the adiabatic-saturation limit) would step down
    // for ever, so each pass is bounded and such a state gets no wet bulb.
    constexpr int MaximumStepsPerPass = 1000;
    const double dryBulb = m_DryBulb;
    const double target = m_HumidityRatio;
    double wetBulb = dryBulb;
    double step = 100.0;
    while (std::fabs(step) >= 1e-6) {
        step /= -10.0;
        int steps = 0;
        for (;;) {
            wetBulb += step;
            m_SaturationPressureWetBulb = GetSaturationPressure(wetBulb);
            if (wetBulb >= dryBulb)
                break;
            const double ratio = HumidityRatioFromWetBulb(
                dryBulb, wetBulb, SaturationHumidityRatio(m_SaturationPressureWetBulb, m_Pressure));
            if ((ratio - target) * step > 0.0)
                break;
            if (++steps >= MaximumStepsPerPass) {
                m_WetBulb = NoTemperature;
                m_SaturationPressureWetBulb = 0.0;
                return;
            }
        }
    }
    m_WetBulb = wetBulb;
}

bool CPsychrometricData::operator!=(const CPsychrometricData& other) const
{
    if (m_GivenProperties != other.m_GivenProperties)
        return true;
    auto differs = [this](BYTE bit, double a, double b, double tolerance) {
        return (m_GivenProperties & bit) != 0 && !(std::fabs(a - b) < tolerance);
    };
    return differs(GivenDryBulb, m_DryBulb, other.m_DryBulb, 0.001) ||
           differs(GivenWetBulb, m_WetBulb, other.m_WetBulb, 0.001) ||
           differs(GivenRelativeHumidity, m_RelativeHumidity, other.m_RelativeHumidity, 1e-5) ||
           differs(GivenHumidityRatio, m_HumidityRatio, other.m_HumidityRatio, 1e-5) ||
           differs(GivenEnthalpy, m_Enthalpy, other.m_Enthalpy, 1e-5);
}

double CPsychrometricData::GetDensity() const
{
    return m_SpecificVolume > 0.0 ? 1.0 / m_SpecificVolume : 0.0;
}

double CPsychrometricData::GetEnthalpySI() const
{
    const double celsius = ConvertUnits(m_DryBulb, UnitFahrenheit, UnitCelsius);
    return (1.86 * celsius + 2501.0) * m_HumidityRatio + 1.006 * celsius;
}

void CPsychrometricData::Serialize(CArchive& ar, CQuorvexFile* file)
{
    // The given properties in their stored order.
    double* const fields[] = {&m_DryBulb, &m_WetBulb, &m_RelativeHumidity, &m_HumidityRatio, &m_Enthalpy};
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::PsychrometricData);
        ar << m_GivenProperties;
        for (int k = 0; k < 5; ++k) {
            if (m_GivenProperties & (1 << k))
                ar << *fields[k];
        }
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version > ArchiveVersion::PsychrometricData)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::PsychrometricData, "CPsychrometricData");
    ar >> m_GivenProperties;
    for (int k = 0; k < 5; ++k) {
        if (m_GivenProperties & (1 << k))
            ar >> *fields[k];
    }
    m_NeedsCalculation = 1;
}
