// The project's unit and formatting services: the one way components, pages and writers format
// and convert values, through the project's unit system in its current system; and the two
// conversions that depend on project settings.
#include "model/project/CProject.h"

#include "common/Utilities.h"
#include "model/CFluid.h"

namespace {

// Texts the String variants format into.
constexpr int StringBufferSize = 100;

// A motor speed (rpm) converted to the other supply frequency. The standard pairs (50 Hz / 60 Hz)
// are matched exactly in the source frequency's column only; any other speed scales by the
// frequency ratio 1.2 and is rounded to a multiple of 50 rpm.
void ConvertMotorSpeedTo(double& speed, bool to50Hz)
{
    struct Pair {
        double at50;
        double at60;
    };
    static constexpr Pair Pairs[] = {{950.0, 1150.0}, {1450.0, 1750.0}, {2900.0, 3500.0}};
    for (const Pair& pair : Pairs) {
        if (to50Hz && speed == pair.at60) {
            speed = pair.at50;
            return;
        }
        if (!to50Hz && speed == pair.at50) {
            speed = pair.at60;
            return;
        }
    }
    speed = RoundToMultiple(to50Hz ? speed / 1.2 : speed * 1.2, 50.0);
}

} // namespace

void CProject::UsePrimaryUnits()
{
    m_UnitSystem.m_CurrentSystem = m_UnitSystem.m_PrimarySystem;
}

void CProject::UseSecondaryUnits()
{
    m_UnitSystem.m_CurrentSystem = m_UnitSystem.m_SecondarySystem;
}

int CProject::FormatValue(char* buffer, int size, int quantity, double storedValue, bool fine)
{
    m_UnitSystem.SelectQuantity(quantity, fine, false);
    return m_UnitSystem.FormatValue(buffer, size, storedValue);
}

CString& CProject::FormatValueString(CString& out, int quantity, double storedValue, bool fine)
{
    char text[StringBufferSize];
    FormatValue(text, StringBufferSize, quantity, storedValue, fine);
    out = text;
    return out;
}

int CProject::FormatUnitLabel(char* buffer, int size, int quantity, bool keepBlanks, bool feetInch)
{
    return m_UnitSystem.FormatUnitLabel(buffer, size, quantity, keepBlanks, feetInch);
}

CString& CProject::FormatUnitLabelString(CString& out, int quantity, bool keepBlanks, bool feetInch)
{
    char text[StringBufferSize];
    FormatUnitLabel(text, StringBufferSize, quantity, keepBlanks, feetInch);
    out = text;
    return out;
}

int CProject::FormatQuantity(char* buffer, int size, int quantity, double storedValue, bool fine, bool feetInch)
{
    return m_UnitSystem.SelectAndFormatQuantity(buffer, size, quantity, storedValue, fine, feetInch);
}

CString& CProject::FormatQuantityString(CString& out, int quantity, double storedValue, bool fine, bool feetInch)
{
    char text[StringBufferSize];
    FormatQuantity(text, StringBufferSize, quantity, storedValue, fine, feetInch);
    out = text;
    return out;
}

CString& CProject::FormatQuantityDual(CString& out, int quantity, double storedValue, bool fine, bool feetInch)
{
    out = m_UnitSystem.FormatDual(quantity, storedValue, fine, feetInch);
    return out;
}

double CProject::ToStorageUnits(int quantity, double displayValue, bool fine)
{
    return m_UnitSystem.ToStorage(quantity, displayValue, fine);
}

double CProject::ToDisplayUnits(int quantity, double storedValue, bool fine)
{
    return m_UnitSystem.ToDisplay(quantity, storedValue, fine);
}

void CProject::AdjustMotorSpeedToFrequency(double* speed) const
{
    if (speed)
        ConvertMotorSpeedTo(*speed, (m_OptionFlags & ProjectOption::FiftyHertz) != 0);
}

CString& CProject::AddGlycolPrefix(CString& out, const CFluid& fluid, const CString& text) const
{
    out = fluid.IsKnownGlycol() ? m_GlycolPrefix + text : text;
    return out;
}
