#include "model/SettingsProfile.h"

#include "model/CSettingsProfile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

CSettingsProfile* g_pSettingsProfile = nullptr;

// The text without the blanks and tabs around it.
std::string Trimmed(const CString& text)
{
    const std::string s = text.GetString();
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

template <typename T>
void ExchangeRangedInteger(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, T& value, long long minimum,
                           long long maximum, bool& ok)
{
    if (store) {
        CString text;
        text.Format("%lld", static_cast<long long>(value));
        if (!app.WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    long long number = 0;
    if (!ParseSettingInteger(app.GetProfileString(section, entry, ""), minimum, maximum, number)) {
        ok = false;
        return;
    }
    value = static_cast<T>(number);
}

} // namespace

CSettingsProfile* GetSettingsProfile()
{
    return g_pSettingsProfile;
}

void SetSettingsProfile(CSettingsProfile* app)
{
    g_pSettingsProfile = app;
}

bool ParseSettingNumber(const CString& text, double& value)
{
    const std::string s = Trimmed(text);
    const char* first = s.data();
    const char* const last = first + s.size();
    // "%g" never writes a plus sign, but a number typed into the store may carry one.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    double number = 0.0;
    const auto result = std::from_chars(first, last, number, std::chars_format::general);
    if (first == last || result.ec != std::errc() || result.ptr != last || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool ParseSettingInteger(const CString& text, long long minimum, long long maximum, long long& value)
{
    const std::string s = Trimmed(text);
    const char* first = s.data();
    const char* const last = first + s.size();
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    long long number = 0;
    const auto result = std::from_chars(first, last, number, 10);
    if (first == last || result.ec != std::errc() || result.ptr != last || number < minimum || number > maximum)
        return false;
    value = number;
    return true;
}

void ExchangeSettingNumber(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, double& value, bool& ok)
{
    if (store) {
        app.ExchangeProfileDouble(true, section, entry, value, ok);
        return;
    }
    if (!ParseSettingNumber(app.GetProfileString(section, entry, ""), value))
        ok = false;
}

void ExchangeSettingInteger(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, int& value, bool& ok)
{
    ExchangeRangedInteger(app, store, section, entry, value, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max(), ok);
}

void ExchangeSettingByte(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, BYTE& value, bool& ok)
{
    ExchangeRangedInteger(app, store, section, entry, value, 0, 0xFF, ok);
}

void ExchangeSettingWord(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, WORD& value, bool& ok)
{
    ExchangeRangedInteger(app, store, section, entry, value, 0, 0xFFFF, ok);
}

void ExchangeSettingColour(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, COLORREF& value, bool& ok)
{
    ExchangeRangedInteger(app, store, section, entry, value, 0, 0xFFFFFF, ok);
}

void ExchangeSettingText(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, CString& value,
                         bool emptyAllowed, bool& ok)
{
    if (store) {
        if (!app.WriteProfileString(section, entry, value))
            ok = false;
        return;
    }
    // A stored text comes back whatever default is asked with; a missing one gives the default.
    // Two different defaults tell the two apart, since a stored text equals at most one.
    static constexpr const char* MissingA = "\x01missing-a";
    static constexpr const char* MissingB = "\x01missing-b";
    const CString text = app.GetProfileString(section, entry, MissingA);
    if (text == MissingA && app.GetProfileString(section, entry, MissingB) == MissingB) {
        ok = false;
        return;
    }
    if (text.IsEmpty() && !emptyAllowed) {
        ok = false;
        return;
    }
    value = text;
}
