#include "model/CUnitSystem.h"

#include "common/Utilities.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <initializer_list>
#include <iterator>
#include <langinfo.h>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// Texts made through a CString twin fit in these, as callers' buffers usually do.
constexpr int TextBufferSize = 100;
constexpr int DualBufferSize = 200;
// A locale's currency symbol is read into this many bytes, terminator included.
constexpr std::size_t CurrencySymbolSize = 50;

constexpr double NominalTolerance = 0.001;

bool IsTemperatureUnit(int unit)
{
    return unit == UnitFahrenheit || unit == UnitCelsius || unit == UnitRankine || unit == UnitKelvin;
}

bool IsMoneyUnit(int unit)
{
    switch (unit) {
    case UnitCurrency:
    case UnitCurrencyPerHr:
    case UnitCurrencyPerH:
    case UnitCurrencyPerFt:
    case UnitCurrencyPerM:
    case UnitCurrencyPerFt2:
    case UnitCurrencyPerM2:
        return true;
    default:
        return false;
    }
}

double ConvertTemperature(double x, int from, int to)
{
    switch (from) {
    case UnitFahrenheit:
        switch (to) {
        case UnitCelsius: return (x - 32.0) / 1.8;
        case UnitRankine: return x + 459.67;
        case UnitKelvin: return (x + 459.67) / 1.8;
        }
        break;
    case UnitCelsius:
        switch (to) {
        case UnitFahrenheit: return x * 1.8 + 32.0;
        case UnitRankine: return x * 1.8 + 491.67;
        case UnitKelvin: return x + 273.15;
        }
        break;
    case UnitRankine:
        switch (to) {
        case UnitFahrenheit: return x - 459.67;
        case UnitCelsius: return (x - 491.67) / 1.8;
        case UnitKelvin: return x / 1.8;
        }
        break;
    case UnitKelvin:
        switch (to) {
        case UnitFahrenheit: return x * 1.8 - 459.67;
        case UnitCelsius: return x - 273.15;
        case UnitRankine: return x * 1.8;
        }
        break;
    }
    // A temperature converted to anything but another temperature unit stays as it is.
    return x;
}

// The pair whose English (or metric) value lies within 0.001 of x. The tables ascend, so the
// walk ends at the first pair above x.
const NominalSizePair* FindNominalPair(const NominalSizePair* table, double x, bool metric)
{
    for (const NominalSizePair* pair = table; pair->english != 0.0; ++pair) {
        const double value = metric ? pair->metric : pair->english;
        if (IsEqual(value, x, NominalTolerance))
            return pair;
        if (x < value)
            break;
    }
    return nullptr;
}

// Copies text into a caller's buffer, cut (at a character boundary) to fit, always terminated.
int CopyToBuffer(char* buffer, int size, std::string_view text)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    std::size_t length = text.size();
    if (length > static_cast<std::size_t>(size - 1)) {
        length = static_cast<std::size_t>(size - 1);
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// The plain number form: "%.*g" with 15 digits, so 72.10000000000001 reads 72.1, always with a
// decimal point whatever the process locale says. A value that rounds to zero from below
// reads 0, not -0.
std::string NumberText(double x)
{
    if (x == 0.0)
        x = 0.0;
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

// Every "#" of a label pattern replaced by the next of the given numbers.
std::string FillLabel(const CString& pattern, std::initializer_list<std::string_view> numbers)
{
    std::string text;
    auto number = numbers.begin();
    for (char ch : pattern.view()) {
        if (ch == '#' && number != numbers.end())
            text.append(*number++);
        else
            text.push_back(ch);
    }
    return text;
}

int CountNumberSigns(const CString& pattern)
{
    int count = 0;
    for (char ch : pattern.view())
        count += ch == '#';
    return count;
}

// A locale's text in its own character set as UTF-8; empty when it cannot be converted.
std::string LocaleTextToUtf8(const std::string& text, const std::string& codeset)
{
    bool ascii = true;
    for (char ch : text)
        ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (ascii || codeset == "UTF-8")
        return text;
    iconv_t cd = iconv_open("UTF-8", codeset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string();
    std::string in = text;
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::string();
    out.resize(out.size() - outLeft);
    return out;
}

// The locale the user chose for money, as the C library resolves an empty name for it.
std::string UserMonetaryLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// Makes a locale the calling thread's for the life of the object; the process locale is not
// touched.
class ScopedThreadLocale {
public:
    explicit ScopedThreadLocale(locale_t locale) : m_previous(uselocale(locale)) {}
    ~ScopedThreadLocale() { uselocale(m_previous); }
    ScopedThreadLocale(const ScopedThreadLocale&) = delete;
    ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

private:
    locale_t m_previous;
};

} // namespace

// ---- Conversions

double ConvertUnits(double x, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit)
        return x;
    if (IsTemperatureUnit(fromUnit))
        return ConvertTemperature(x, fromUnit, toUnit);

    switch (fromUnit) {
    case UnitNominalInch:
        if (toUnit != UnitNominalMillimetre)
            return x;
        if (const NominalSizePair* pair = FindNominalPair(g_NominalPipeSizes, x, false))
            return pair->metric;
        // Off the table: 25 mm to the inch, to the nearest 25 mm (6 in gives 150 mm).
        return RoundToMultiple(x * 25.0, 25.0);
    case UnitNominalMillimetre:
        if (toUnit != UnitNominalInch)
            return x;
        if (const NominalSizePair* pair = FindNominalPair(g_NominalPipeSizes, x, true))
            return pair->english;
        return RoundToMultiple(x / 25.0, 1.0);
    case UnitNominalHorsepower:
        if (toUnit != UnitNominalKilowatt)
            return x;
        if (const NominalSizePair* pair = FindNominalPair(g_NominalMotorSizes, x, false))
            return pair->metric;
        return x * 0.75;
    case UnitNominalKilowatt:
        if (toUnit != UnitNominalHorsepower)
            return x;
        if (const NominalSizePair* pair = FindNominalPair(g_NominalMotorSizes, x, true))
            return pair->english;
        return x / 0.75;
    }

    for (const UnitConversion* row = g_UnitConversions; row->fromUnit != 0; ++row) {
        if (row->fromUnit == fromUnit && row->toUnit == toUnit)
            return x * row->factor;
        if (row->fromUnit == toUnit && row->toUnit == fromUnit)
            return x / row->factor;
    }
    return x;
}

bool IsStandardNominalInch(double inches)
{
    if (FindNominalPair(g_NominalPipeSizes, inches, false))
        return true;
    return IsEqual(inches, std::round(inches), 0.1);
}

bool IsStandardNominalMillimetre(double millimetres)
{
    if (FindNominalPair(g_NominalPipeSizes, millimetres, true))
        return true;
    return IsEqual(millimetres, 25.0 * std::round(millimetres / 25.0), 5.0);
}

bool IsStandardMotorHp(double horsepower)
{
    return FindNominalPair(g_NominalMotorSizes, horsepower, false) != nullptr;
}

bool IsStandardMotorKw(double kilowatts)
{
    return FindNominalPair(g_NominalMotorSizes, kilowatts, true) != nullptr;
}

// ---- CUnitSystem

CUnitSystem::CUnitSystem()
    : m_PrimarySystem(UnitSystemEnglish),
      m_SecondarySystem(UnitSystemMetric),
      m_CurrentSystem(UnitSystemEnglish),
      m_bShowBoth(FALSE),
      m_CurrencySymbol("$"),
      m_CurrencyStep(0.01),
      m_bSymbolFirst(1),
      m_bSymbolSpaced(0),
      m_pSelected(FindQuantityInfo(0)),
      m_bFineSteps(0),
      m_bFeetInchSymbols(1)
{
    LoadCurrencySettings();
}

void CUnitSystem::LoadCurrencySettings()
{
    LoadCurrencySettings("");
}

void CUnitSystem::LoadCurrencySettings(const char* localeName)
{
    std::string symbol;
    int fracDigits = CHAR_MAX;
    int precedes = CHAR_MAX;
    int sepBySpace = CHAR_MAX;

    // Only the monetary facts and the character set they are written in are needed, both from
    // the same named locale (the symbol's bytes are in that locale's character set); the
    // other categories of the user's locale may be missing without harm.
    const std::string name = localeName && *localeName ? std::string(localeName) : UserMonetaryLocaleName();
    locale_t locale = newlocale(LC_MONETARY_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale != static_cast<locale_t>(0)) {
        std::string codeset;
        {
            ScopedThreadLocale scoped(locale);
            const lconv* conv = localeconv();
            if (conv->currency_symbol)
                symbol = conv->currency_symbol;
            fracDigits = conv->frac_digits;
            precedes = conv->p_cs_precedes;
            sepBySpace = conv->p_sep_by_space;
            if (const char* codesetName = nl_langinfo(CODESET))
                codeset = codesetName;
        }
        freelocale(locale);
        symbol = LocaleTextToUtf8(symbol, codeset);
    }
    SetCurrencyFormat(symbol.c_str(), fracDigits, precedes, sepBySpace);
}

void CUnitSystem::SetCurrencyFormat(const char* symbol, int fracDigits, int symbolPrecedes, int sepBySpace)
{
    m_CurrencySymbol = "$";
    m_CurrencyStep = 0.01;
    m_bSymbolFirst = 1;
    m_bSymbolSpaced = 0;

    // A "#" would be taken for the number's place in the money labels.
    std::string text = symbol ? symbol : "";
    std::erase(text, '#');
    if (text.size() > CurrencySymbolSize - 1) {
        std::size_t length = CurrencySymbolSize - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
        text.resize(length);
    }
    if (!text.empty())
        m_CurrencySymbol = CString(text);

    // Written out so that each step is the nearest double to its decimal value.
    static const double s_Steps[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 1e-05, 1e-06, 1e-07, 1e-08, 1e-09};
    if (fracDigits >= 0 && fracDigits < static_cast<int>(std::size(s_Steps)))
        m_CurrencyStep = s_Steps[fracDigits];

    // Separation 2 puts the blank between symbol and sign; a positive value has no sign, so
    // the symbol then touches the number.
    if ((symbolPrecedes == 0 || symbolPrecedes == 1) && sepBySpace >= 0 && sepBySpace <= 2) {
        m_bSymbolFirst = static_cast<BYTE>(symbolPrecedes);
        m_bSymbolSpaced = sepBySpace == 1 ? 1 : 0;
    }
}

void CUnitSystem::SelectQuantity(int quantity, bool fine, bool feetInch)
{
    m_pSelected = FindQuantityInfo(quantity);
    m_bFineSteps = fine ? 1 : 0;
    m_bFeetInchSymbols = feetInch ? 1 : 0;
}

const QuantityDisplay& CUnitSystem::CurrentDisplay() const
{
    const int system = m_CurrentSystem >= 0 && m_CurrentSystem < UnitSystemCount ? m_CurrentSystem
                                                                                   : UnitSystemEnglish;
    return m_pSelected->system[system];
}

double CUnitSystem::RoundToStep(double displayValue) const
{
    const QuantityDisplay& display = CurrentDisplay();
    const double step = IsMoneyUnit(display.unit) ? m_CurrencyStep
                                                  : (m_bFineSteps ? display.fineStep : display.normalStep);
    const int quantity = m_pSelected->quantity;
    if (quantity == QuantityTemperature || quantity == QuantityEnthalpyBtu || quantity == QuantityEnthalpyKJ)
        return RoundToMultiple(displayValue, step);
    // A small positive amount never vanishes: below one step it shows as one step, unless it
    // is below a millionth of the step, which is noise.
    if (displayValue > 0.0 && displayValue < step)
        displayValue = displayValue < step / 1000000.0 ? 0.0 : step;
    return RoundToMultiple(displayValue, step);
}

double CUnitSystem::ToStorage(int quantity, double displayValue, bool fine)
{
    SelectQuantity(quantity, fine, false);
    return ConvertUnits(RoundToStep(displayValue), CurrentDisplay().unit, m_pSelected->storageUnit);
}

double CUnitSystem::ToDisplay(int quantity, double storedValue, bool fine)
{
    SelectQuantity(quantity, fine, false);
    return RoundToStep(ConvertUnits(storedValue, m_pSelected->storageUnit, CurrentDisplay().unit));
}

// ---- Formatting

int CUnitSystem::FormatValue(char* buffer, int size, double storedValue) const
{
    const int quantity = m_pSelected->quantity;
    if ((quantity == QuantityTemperature && storedValue == NoTemperature) ||
        (quantity == QuantityPressure && storedValue == NoPressure))
        return CopyToBuffer(buffer, size, "?");
    const double display = RoundToStep(ConvertUnits(storedValue, m_pSelected->storageUnit, CurrentDisplay().unit));
    return CopyToBuffer(buffer, size, NumberText(display));
}

int CUnitSystem::FormatValue(char* buffer, int size, int quantity, double storedValue, bool fine)
{
    SelectQuantity(quantity, fine, false);
    return FormatValue(buffer, size, storedValue);
}

CString CUnitSystem::FormatValue(double storedValue) const
{
    char text[TextBufferSize];
    FormatValue(text, TextBufferSize, storedValue);
    return CString(text);
}

CString CUnitSystem::FormatValue(int quantity, double storedValue, bool fine)
{
    char text[TextBufferSize];
    FormatValue(text, TextBufferSize, quantity, storedValue, fine);
    return CString(text);
}

CString CUnitSystem::BuildUnitLabel(int unit, bool feetInch) const
{
    switch (unit) {
    case UnitInch:
    case UnitNominalInch:
        return feetInch ? "#\"" : "# in";
    case UnitFoot:
        return feetInch ? "#'" : "# ft";
    }
    if (IsMoneyUnit(unit)) {
        CString label;
        if (m_bSymbolFirst)
            label = m_CurrencySymbol + (m_bSymbolSpaced ? " #" : "#");
        else
            label = CString(m_bSymbolSpaced ? "# " : "#") + m_CurrencySymbol;
        switch (unit) {
        case UnitCurrencyPerHr: label += "/hr"; break;
        case UnitCurrencyPerH: label += "/h"; break;
        case UnitCurrencyPerFt: label += "/ft"; break;
        case UnitCurrencyPerM: label += "/m"; break;
        case UnitCurrencyPerFt2: label += "/ft²"; break;
        case UnitCurrencyPerM2: label += "/m²"; break;
        }
        return label;
    }
    const char* pattern = FindUnitLabel(unit);
    return pattern ? pattern : "#";
}

CString CUnitSystem::GetUnitLabel(int unit) const
{
    return BuildUnitLabel(unit, m_bFeetInchSymbols != 0);
}

CString CUnitSystem::GetUnitLabel() const
{
    return GetUnitLabel(CurrentDisplay().unit);
}

int CUnitSystem::GetUnitText(char* buffer, int size, bool keepLeadingBlank) const
{
    CString text = GetUnitLabel();
    text.Remove('#');
    if (!keepLeadingBlank)
        text.TrimLeft();
    return CopyToBuffer(buffer, size, text.view());
}

int CUnitSystem::GetUnitText(char* buffer, int size, int quantity, bool keepLeadingBlank, bool feetInch)
{
    SelectQuantity(quantity, false, feetInch);
    return GetUnitText(buffer, size, keepLeadingBlank);
}

CString CUnitSystem::GetUnitText(bool keepLeadingBlank) const
{
    char text[TextBufferSize];
    GetUnitText(text, TextBufferSize, keepLeadingBlank);
    return CString(text);
}

CString CUnitSystem::GetUnitText(int quantity, bool keepLeadingBlank, bool feetInch)
{
    char text[TextBufferSize];
    GetUnitText(text, TextBufferSize, quantity, keepLeadingBlank, feetInch);
    return CString(text);
}

int CUnitSystem::FormatFeetAndInches(char* buffer, int size, double inches) const
{
    // The stored inches as they are, without conversion or step rounding.
    double feet = FloorToMultiple(inches / 12.0, 1.0);
    double rest = RoundToMultiple(inches - 12.0 * feet, 1.0);
    if (rest == 12.0) {
        rest = 0.0;
        feet += 1.0;
    }
    if (rest != 0.0)
        return CopyToBuffer(buffer, size,
                            FillLabel(BuildUnitLabel(UnitFeetAndInches, true), {NumberText(feet), NumberText(rest)}));
    // Whole feet: the foot mark alone, whatever the symbols flag says.
    return CopyToBuffer(buffer, size, FillLabel(BuildUnitLabel(UnitFoot, true), {NumberText(feet)}));
}

int CUnitSystem::FormatQuantity(char* buffer, int size, double storedValue) const
{
    const int unit = CurrentDisplay().unit;
    const CString label = GetUnitLabel(unit);
    const int count = CountNumberSigns(label);
    if (count == 1) {
        char number[TextBufferSize];
        FormatValue(number, TextBufferSize, storedValue);
        return CopyToBuffer(buffer, size, FillLabel(label, {number}));
    }
    if (count == 2 && unit == UnitFeetAndInches)
        return FormatFeetAndInches(buffer, size, storedValue);
    return CopyToBuffer(buffer, size, "");
}

CString CUnitSystem::FormatQuantity(double storedValue) const
{
    char text[TextBufferSize];
    FormatQuantity(text, TextBufferSize, storedValue);
    return CString(text);
}

int CUnitSystem::SelectAndFormatQuantity(char* buffer, int size, int quantity, double storedValue, bool fine,
                                         bool feetInch)
{
    SelectQuantity(quantity, fine, feetInch);
    return FormatQuantity(buffer, size, storedValue);
}

CString CUnitSystem::SelectAndFormatQuantity(int quantity, double storedValue, bool fine, bool feetInch)
{
    char text[TextBufferSize];
    SelectAndFormatQuantity(text, TextBufferSize, quantity, storedValue, fine, feetInch);
    return CString(text);
}

int CUnitSystem::FormatDual(char* buffer, int size, int quantity, double storedValue, bool fine, bool feetInch)
{
    SelectQuantity(quantity, fine, feetInch);
    const CString first = FormatQuantity(storedValue);
    CString second = first;
    if (m_bShowBoth) {
        m_CurrentSystem = m_SecondarySystem;
        second = FormatQuantity(storedValue);
    }
    m_CurrentSystem = m_PrimarySystem;
    if (second == first)
        return CopyToBuffer(buffer, size, first.view());
    CString text;
    text.Format("%s (%s)", first.GetString(), second.GetString());
    return CopyToBuffer(buffer, size, text.view());
}

CString CUnitSystem::FormatDual(int quantity, double storedValue, bool fine, bool feetInch)
{
    char text[DualBufferSize];
    FormatDual(text, DualBufferSize, quantity, storedValue, fine, feetInch);
    return CString(text);
}

// ---- Nominal sizes

void CUnitSystem::AdjustNominalSize(double& inches) const
{
    if (m_PrimarySystem != UnitSystemMetric && m_PrimarySystem != UnitSystemMetricLps)
        return;
    const double millimetres = ConvertUnits(inches, UnitInch, UnitMillimetre);
    if (!IsStandardNominalInch(inches) && IsStandardNominalMillimetre(millimetres))
        inches = ConvertUnits(millimetres, UnitNominalMillimetre, UnitNominalInch);
}

void CUnitSystem::AdjustMotorSize(double& horsepower) const
{
    if (m_PrimarySystem != UnitSystemMetric && m_PrimarySystem != UnitSystemMetricLps)
        return;
    const double kilowatts = ConvertUnits(horsepower, UnitHorsepower, UnitKilowatt);
    if (!IsStandardMotorHp(horsepower) && IsStandardMotorKw(kilowatts))
        horsepower = ConvertUnits(kilowatts, UnitNominalKilowatt, UnitNominalHorsepower);
}
