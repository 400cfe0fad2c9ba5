#include "model/CSettingsProfile.h"

#include "common/Utilities.h"
#include "model/CCostData.h"
#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CVoltPhase.h"
#include "model/ObjectArrays.h"
#include "platform/core/TextEncoding.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <locale.h>

namespace {

const ProfileVersion VersionTable[] = {
    {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}, {2, 3}, {2, 2}, {2, 1}, {2, 0},
    {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}, {0, 0},
};

// Longest field of a comma-separated profile value.
constexpr int MaxFieldLength = 50;

// Numbers in profile texts always use the C locale's form ("2.5", never "2,5"), whatever
// locale the desktop has set, so that "%g,%g" stays two fields.
locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

CString FormatNumber(double value)
{
    // to_chars with the general form and precision 6 is printf's "%g" in the C locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return CString(buffer, static_cast<int>(result.ptr - buffer));
}

// atof: leading blanks skipped, the longest number prefix taken, 0 when there is none.
double ParseNumber(const char* text)
{
    return ::strtod_l(text, nullptr, CLocale());
}

// atoi, with values beyond the int range held at its ends.
int ParseInteger(const char* text)
{
    const long long n = ::strtoll_l(text, nullptr, 10, CLocale());
    if (n > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Splits "a,b[,c,d]" into exactly count fields: the first count-1 end at a comma and may not be
// empty; the last is the next run of non-blanks after the final comma and may hold no
// further comma. Every field has at most MaxFieldLength characters.
bool SplitFields(const CString& text, int count, std::vector<CString>& fields)
{
    fields.clear();
    int pos = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const int comma = text.Find(',', pos);
        if (comma < 0 || comma == pos || comma - pos > MaxFieldLength)
            return false;
        fields.push_back(text.Mid(pos, comma - pos));
        pos = comma + 1;
    }
    while (pos < text.GetLength() && IsSpace(text[pos]))
        ++pos;
    int end = pos;
    while (end < text.GetLength() && !IsSpace(text[end]))
        ++end;
    const CString last = text.Mid(pos, end - pos);
    if (last.IsEmpty() || last.GetLength() > MaxFieldLength || last.Find(',') >= 0)
        return false;
    fields.push_back(last);
    return true;
}

// Splits a "count,item,item..." text after its count: the items are the texts between commas.
// False when fewer than count items follow or the count is negative.
bool SplitCountedList(const CString& text, std::vector<CString>& items)
{
    items.clear();
    const int count = ParseInteger(text);
    if (count < 0)
        return false;
    int pos = text.Find(',');
    for (int i = 0; i < count; ++i) {
        if (pos < 0)
            return false;
        const int next = text.Find(',', pos + 1);
        items.push_back(next < 0 ? text.Mid(pos + 1) : text.Mid(pos + 1, next - pos - 1));
        pos = next;
    }
    return true;
}

// The blank-separated words of a text.
std::vector<CString> SplitWords(const CString& text)
{
    std::vector<CString> words;
    int pos = 0;
    const int length = text.GetLength();
    while (pos < length) {
        while (pos < length && IsSpace(text[pos]))
            ++pos;
        const int start = pos;
        while (pos < length && !IsSpace(text[pos]))
            ++pos;
        if (pos > start)
            words.push_back(text.Mid(start, pos - start));
    }
    return words;
}

// The font block of the profile: size, logical font, colour.
constexpr std::size_t FontBlockSize = 72;     // bytes
constexpr std::size_t LogFontBlockSize = 60;  // bytes
constexpr std::size_t ColourOffset = 68;      // bytes into the block
static_assert(LogFontBlockSize == LogFontRecordSize && ColourOffset + 4 == FontBlockSize &&
              8 + LogFontBlockSize == ColourOffset);

void PutLittleEndian(std::vector<BYTE>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

std::uint64_t GetLittleEndian(const std::vector<BYTE>& in, std::size_t offset, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(in[offset + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// The block of a font; false when its face name has no Windows-1252 form of at most 31 bytes.
bool MakeFontBlock(const CQuorvexFont& font, std::vector<BYTE>& block)
{
    BYTE record[LogFontRecordSize];
    if (!EncodeLogFont(font.GetLogFont(), record))
        return false;
    block.clear();
    PutLittleEndian(block, std::bit_cast<std::uint64_t>(font.GetSize()), 8);
    block.insert(block.end(), record, record + LogFontRecordSize);
    PutLittleEndian(block, static_cast<std::uint32_t>(font.GetColour()), 4);
    return true;
}

// Reads a font block; false when it is not one: another size, a size that is not a positive
// finite number, a face name without its ending zero or too long for the logical font.
bool ReadFontBlock(const std::vector<BYTE>& block, double& size, LOGFONT& lf, COLORREF& colour)
{
    if (block.size() != FontBlockSize)
        return false;
    size = std::bit_cast<double>(GetLittleEndian(block, 0, 8));
    if (!std::isfinite(size) || !(size > 0.0))
        return false;
    if (!DecodeLogFont(block.data() + 8, lf, true))
        return false;
    colour = static_cast<COLORREF>(GetLittleEndian(block, ColourOffset, 4));
    return true;
}

} // namespace

const ProfileVersion* GetProfileVersionTable()
{
    return VersionTable;
}

// ---- Profile branches

void CSettingsProfile::SetProfileVersion(int major, int minor)
{
    if (major == -1) {
        major = CurrentMajor;
        minor = CurrentMinor;
    }
    SetRegistryKey(RegistryKey);
    CString profile;
    profile.Format("%s\\%d.%d", ApplicationName, major, minor);
    SetProfileName(profile);
}

bool CSettingsProfile::ProfileVersionExists(int major, int minor)
{
    SetProfileVersion(major, minor);
    return BranchExists();
}

// ---- Typed profile values

void CSettingsProfile::ExchangeProfileBool(bool store, LPCTSTR section, LPCTSTR entry, bool& value, bool& ok)
{
    if (store) {
        if (!WriteProfileInt(section, entry, value ? 1 : 0))
            ok = false;
        return;
    }
    switch (GetProfileInt(section, entry, 2)) {
    case 0:
        value = false;
        break;
    case 1:
        value = true;
        break;
    default:
        ok = false;
        break;
    }
}

void CSettingsProfile::ExchangeProfileString(bool store, LPCTSTR section, LPCTSTR entry, CString& value, bool& ok)
{
    if (store) {
        if (!WriteProfileString(section, entry, value))
            ok = false;
        return;
    }
    const CString text = GetProfileString(section, entry, "");
    if (text.IsEmpty())
        ok = false;
    else
        value = text;
}

void CSettingsProfile::ExchangeProfileDouble(bool store, LPCTSTR section, LPCTSTR entry, double& value, bool& ok)
{
    CString text;
    if (store)
        text = FormatNumber(value);
    ExchangeProfileString(store, section, entry, text, ok);
    if (!store && !text.IsEmpty())
        value = ParseNumber(text);
}

void CSettingsProfile::ExchangeProfileInt(bool store, LPCTSTR section, LPCTSTR entry, int& value, bool& ok)
{
    CString text;
    if (store)
        text.Format("%d", value);
    ExchangeProfileString(store, section, entry, text, ok);
    if (!store && !text.IsEmpty())
        value = ParseInteger(text);
}

void CSettingsProfile::ExchangeProfileByte(bool store, LPCTSTR section, LPCTSTR entry, BYTE& value, bool& ok)
{
    int number = value;
    bool found = true;
    ExchangeProfileInt(store, section, entry, number, found);
    if (!found)
        ok = false;
    else if (!store)
        value = static_cast<BYTE>(number);
}

void CSettingsProfile::ExchangeProfileNumbers(bool store, LPCTSTR section, LPCTSTR entry,
                                         std::initializer_list<double*> values, bool& ok)
{
    if (store) {
        CString text;
        for (const double* value : values)
            AppendDelimited(text, FormatNumber(*value), ",");
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    std::vector<CString> fields;
    if (!SplitFields(GetProfileString(section, entry, ""), static_cast<int>(values.size()), fields)) {
        ok = false;
        return;
    }
    std::size_t i = 0;
    for (double* value : values)
        *value = ParseNumber(fields[i++]);
}

void CSettingsProfile::ExchangeProfileSize(bool store, LPCTSTR section, LPCTSTR entry, double& cx, double& cy, bool& ok)
{
    ExchangeProfileNumbers(store, section, entry, {&cx, &cy}, ok);
}

void CSettingsProfile::ExchangeProfileRect(bool store, LPCTSTR section, LPCTSTR entry, double& left, double& top,
                                      double& right, double& bottom, bool& ok)
{
    ExchangeProfileNumbers(store, section, entry, {&left, &top, &right, &bottom}, ok);
}

void CSettingsProfile::ExchangeProfileDoubleArray(bool store, LPCTSTR section, LPCTSTR entry, CArray<double, double>& values,
                                             bool& ok, bool allowDuplicates)
{
    if (store) {
        CString text;
        text.Format("%d", static_cast<int>(values.GetSize()));
        for (double v : values)
            text += "," + FormatNumber(v);
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    const CString text = GetProfileString(section, entry, "");
    std::vector<CString> items;
    if (text.IsEmpty() || !SplitCountedList(text, items)) {
        ok = false;
        return;
    }
    for (const CString& item : items) {
        const double v = ParseNumber(item);
        bool present = false;
        if (!allowDuplicates) {
            for (double existing : values) {
                if (existing == v) {
                    present = true;
                    break;
                }
            }
        }
        if (!present)
            values.Add(v);
    }
}

void CSettingsProfile::ExchangeProfileNumberTriples(bool store, LPCTSTR section, LPCTSTR entry,
                                               ProfileNumberTripleArray& records, bool& ok)
{
    if (store) {
        CString text;
        text.Format("%d", static_cast<int>(records.GetSize()));
        for (const ProfileNumberTriple& r : records)
            text +=
                "," + FormatNumber(r.m_Value[0]) + " " + FormatNumber(r.m_Value[1]) + " " + FormatNumber(r.m_Value[2]);
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    const CString text = GetProfileString(section, entry, "");
    std::vector<CString> items;
    if (text.IsEmpty() || !SplitCountedList(text, items)) {
        ok = false;
        return;
    }
    ProfileNumberTripleArray read;
    for (const CString& item : items) {
        const std::vector<CString> words = SplitWords(item);
        if (words.size() != 3) {
            ok = false;
            return;
        }
        ProfileNumberTriple r;
        for (int i = 0; i < 3; ++i)
            r.m_Value[i] = ParseNumber(words[static_cast<std::size_t>(i)]);
        read.Add(r);
    }
    records.Copy(read);
}

void CSettingsProfile::ExchangeProfileHiddenAnnotationKinds(bool store, LPCTSTR section, LPCTSTR entry,
                                                       ProfileHiddenAnnotationKindArray& kinds, bool& ok)
{
    if (store) {
        CString text;
        text.Format("%d", static_cast<int>(kinds.GetSize()));
        for (const ProfileHiddenAnnotationKind& kind : kinds) {
            text.AppendFormat(",%d,%d", static_cast<int>(kind.m_Kind), static_cast<int>(kind.m_Items.GetSize()));
            for (WORD item : kind.m_Items)
                text.AppendFormat(",%d", static_cast<int>(item));
        }
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    const CString text = GetProfileString(section, entry, "");
    if (text.IsEmpty()) {
        ok = false;
        return;
    }
    // Every number is one comma-separated field: count, then kind, item count, items ...
    std::vector<CString> fields;
    for (int pos = 0;;) {
        const int comma = text.Find(',', pos);
        fields.push_back(comma < 0 ? text.Mid(pos) : text.Mid(pos, comma - pos));
        if (comma < 0)
            break;
        pos = comma + 1;
    }
    const int count = ParseInteger(fields[0]);
    if (count < 0) {
        ok = false;
        return;
    }
    std::size_t next = 1;
    ProfileHiddenAnnotationKindArray read;
    for (int i = 0; i < count; ++i) {
        if (next + 2 > fields.size()) {
            ok = false;
            return;
        }
        ProfileHiddenAnnotationKind kind;
        kind.m_Kind = static_cast<WORD>(ParseInteger(fields[next++]));
        const int items = ParseInteger(fields[next++]);
        if (items < 0 || static_cast<std::size_t>(items) > fields.size() - next) {
            ok = false;
            return;
        }
        for (int j = 0; j < items; ++j)
            kind.m_Items.Add(static_cast<WORD>(ParseInteger(fields[next++])));
        read.Add(kind);
    }
    kinds.Copy(read);
}

void CSettingsProfile::ExchangeProfileBinary(bool store, LPCTSTR section, LPCTSTR entry, void* data, UINT size, bool& ok)
{
    if (store) {
        if (!WriteProfileBinary(section, entry, static_cast<const BYTE*>(data), size))
            ok = false;
        return;
    }
    std::vector<BYTE> block;
    if (!GetProfileBinary(section, entry, block) || block.size() != size || (!data && size > 0)) {
        ok = false;
        return;
    }
    if (size > 0)
        std::memcpy(data, block.data(), size);
}

void CSettingsProfile::ExchangeProfileVoltPhase(bool store, LPCTSTR section, LPCTSTR entry, CVoltPhase& supply, bool& ok)
{
    if (store) {
        CString text;
        text.Format("%d,%d", static_cast<int>(supply.m_Volts), static_cast<int>(supply.m_Phases));
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    std::vector<CString> fields;
    if (!SplitFields(GetProfileString(section, entry, ""), 2, fields)) {
        ok = false;
        return;
    }
    const int volts = ParseInteger(fields[0]);
    const int phases = ParseInteger(fields[1]);
    if (volts < 0 || volts > std::numeric_limits<WORD>::max() || phases < 0 || phases > std::numeric_limits<BYTE>::max()) {
        ok = false;
        return;
    }
    supply.Set(volts, phases);
}

void CSettingsProfile::ExchangeProfileAirState(bool store, LPCTSTR section, LPCTSTR entry, CPsychrometricData& heating,
                                          CPsychrometricData& cooling, ProfileAirPairForm form, bool& ok)
{
    const bool heatingWetBulb = form == ProfileAirPairForm::HeatingWetBulb;
    if (store) {
        const double second = heatingWetBulb ? heating.GetWetBulb() : heating.GetRelativeHumidity();
        const CString text = FormatNumber(heating.GetDryBulb()) + "," + FormatNumber(second) + "," +
                             FormatNumber(cooling.GetDryBulb()) + "," + FormatNumber(cooling.GetWetBulb());
        if (!WriteProfileString(section, entry, text))
            ok = false;
        return;
    }
    std::vector<CString> fields;
    if (!SplitFields(GetProfileString(section, entry, ""), 4, fields)) {
        ok = false;
        return;
    }
    heating.SetDryBulb(ParseNumber(fields[0]));
    if (heatingWetBulb)
        heating.SetWetBulb(ParseNumber(fields[1]));
    else
        heating.SetRelativeHumidity(ParseNumber(fields[1]));
    cooling.SetDryBulb(ParseNumber(fields[2]));
    cooling.SetWetBulb(ParseNumber(fields[3]));
}

void CSettingsProfile::ExchangeProfileFont(bool store, LPCTSTR section, LPCTSTR entry, CQuorvexFont& font, bool& ok)
{
    std::vector<BYTE> block;
    if (store) {
        if (!MakeFontBlock(font, block) ||
            !WriteProfileBinary(section, entry, block.data(), static_cast<UINT>(block.size())))
            ok = false;
        return;
    }
    double size = 0.0; // in
    LOGFONT lf;
    COLORREF colour = 0;
    if (!GetProfileBinary(section, entry, block) || !ReadFontBlock(block, size, lf, colour)) {
        ok = false;
        return;
    }
    font.SetDescription(size, lf, colour);
}

void CSettingsProfile::ExchangeProfileCostArray(bool store, LPCTSTR section, LPCTSTR entry, CCostDataArray& lines, bool& ok)
{
    if (store) {
        int count = 0;
        CString items;
        for (const CCostData* line : lines) {
            if (!line)
                continue;
            ++count;
            items += "," + FormatNumber(line->GetMaterialCost()) + " " + FormatNumber(line->GetLaborPerUnit()) + " " +
                     FormatNumber(line->GetLaborRate()) + " " + FormatNumber(line->GetEquipmentRate());
        }
        CString text;
        text.Format("%d", count);
        if (!WriteProfileString(section, entry, text + items))
            ok = false;
        return;
    }
    const CString text = GetProfileString(section, entry, "");
    std::vector<CString> items;
    if (text.IsEmpty() || !SplitCountedList(text, items)) {
        ok = false;
        return;
    }
    std::vector<std::unique_ptr<CCostData>> read;
    for (const CString& item : items) {
        const std::vector<CString> words = SplitWords(item);
        if (words.size() != 4) {
            ok = false;
            return;
        }
        auto line = std::make_unique<CCostData>();
        line->SetMaterialCost(ParseNumber(words[0]));
        line->SetLaborPerUnit(ParseNumber(words[1]));
        line->SetLaborRate(ParseNumber(words[2]));
        line->SetEquipmentRate(ParseNumber(words[3]));
        read.push_back(std::move(line));
    }
    // The lines belong to the list's holder; those replaced are deleted here.
    for (CCostData* line : lines)
        delete line;
    lines.RemoveAll();
    for (auto& line : read)
        lines.Add(line.release());
}

// ---- The project's settings profile and its strict value forms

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

bool ParseSettingNumbers(const CString& text, int count)
{
    std::vector<CString> fields;
    if (!SplitFields(text, count, fields))
        return false;
    double number = 0.0;
    for (const CString& field : fields) {
        if (!ParseSettingNumber(field, number))
            return false;
    }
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
