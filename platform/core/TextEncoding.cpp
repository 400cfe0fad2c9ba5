#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace TextEncoding {

namespace {

// Code points of bytes 0x80-0x9F. The five bytes that Windows-1252 leaves undefined map to
// the C1 control of the same value, as the system's own conversion does, so they round-trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The UTF-8 of every Windows-1252 byte, padded to four bytes so that decoding copies a
// whole entry and advances by its size, with no branch on the byte.
struct Utf8Of {
    char bytes[3];
    unsigned char size;
};

constexpr std::array<Utf8Of, 256> MakeUtf8Of()
{
    std::array<Utf8Of, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t cp = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b;
        if (cp < 0x80)
            table[b] = {{static_cast<char>(cp), 0, 0}, 1};
        else if (cp < 0x800)
            table[b] = {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
        else
            table[b] = {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (cp & 0x3F))},
                        3};
    }
    return table;
}

static_assert(sizeof(Utf8Of) == 4);
constexpr std::array<Utf8Of, 256> kUtf8Of = MakeUtf8Of();

// The same 32 bytes ordered by code point, for encoding.
struct HighByte {
    char32_t cp;
    unsigned char byte;
};

constexpr std::array<HighByte, 32> MakeHighByCodePoint()
{
    std::array<HighByte, 32> table{};
    for (unsigned i = 0; i < 32; ++i)
        table[i] = {kHighControls[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end(), [](const HighByte& a, const HighByte& b) { return a.cp < b.cp; });
    return table;
}

constexpr std::array<HighByte, 32> kHighByCodePoint = MakeHighByCodePoint();

// Index of the first byte above 0x7F, or n. Eight bytes at a time: archive strings are
// mostly plain names.
std::size_t FirstNonAscii(const char* p, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    for (; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return i;
    }
    return n;
}

std::size_t Utf8Size(char32_t cp)
{
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

char* PutUtf8(char* out, char32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The code point at unit i of a UTF-16 text; a surrogate pair advances i past its second
// half, an unpaired surrogate is U+FFFD.
template <typename Unit>
char32_t NextUtf16(std::size_t count, const Unit& unit, std::size_t& i)
{
    const char32_t cp = unit(i);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        if (i + 1 < count) {
            const char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++i;
                return 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return 0xFFFD;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF)
        return 0xFFFD;
    return cp;
}

// Sized first, so a short text lands in the string's own storage with no allocation.
template <typename Unit>
void Utf16ToUtf8Impl(std::size_t count, const Unit& unit, std::string& out)
{
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i)
        size += Utf8Size(NextUtf16(count, unit, i));
    out.resize(size);
    char* o = out.data();
    for (std::size_t i = 0; i < count; ++i)
        o = PutUtf8(o, NextUtf16(count, unit, i));
}

// Capacity of a std::string's own small buffer, which needs no allocation, in the standard
// library we build with. Only speed depends on it: with a smaller buffer, a short text would
// be allocated for and cut back.
constexpr std::size_t kSmallString = 15;

// Replaces out with the len bytes at src, where at least kSmallString bytes from src are
// readable even when len is smaller (bytes past len are copied as raw bytes and cut off, never
// looked at, so they may be unset). Names of random lengths would make a general copy
// mispredict on its size classes; here the only choice that depends on the length is the one
// the string itself makes, between its own buffer and an allocation.
void AssignShort(std::string& out, const char* src, std::size_t len)
{
    if (len <= kSmallString) {
        // The whole small buffer first, so the copy has a fixed size.
        out.assign(src, kSmallString);
        out.resize(len);
        return;
    }
    out.assign(src, len);
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

bool CodePointToCp1252(char32_t cp, unsigned char& byte)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    const auto it = std::lower_bound(kHighByCodePoint.begin(), kHighByCodePoint.end(), cp,
                                     [](const HighByte& e, char32_t v) { return e.cp < v; });
    if (it == kHighByCodePoint.end() || it->cp != cp)
        return false;
    byte = it->byte;
    return true;
}

char32_t NextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return Cp1252ToCodePoint(b0);
    }
    if (pos + static_cast<std::size_t>(extra) >= s.size()) { // sequence cut short
        ++pos;
        return Cp1252ToCodePoint(b0);
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return Cp1252ToCodePoint(b0);
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Cp1252ToCodePoint(b0);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Utf8ToCp1252(std::string_view utf8, char* out)
{
    const std::size_t first = FirstNonAscii(utf8.data(), utf8.size());
    if (first)
        std::memcpy(out, utf8.data(), first);
    std::size_t n = first;
    std::size_t pos = first;
    while (pos < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            out[n++] = static_cast<char>(c);
            ++pos;
            continue;
        }
        // U+0080-U+00FF (C2 or C3 and a continuation byte), the accented letters of most
        // names: the byte is the code point, except in 0x80-0x9F where only the five bytes
        // that Windows-1252 leaves undefined stand for themselves.
        if ((c & 0xFE) == 0xC2 && pos + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[pos + 1]);
            if ((next & 0xC0) == 0x80) {
                const unsigned cp = ((c & 0x03u) << 6) | (next & 0x3Fu);
                if (cp < 0xA0 && kHighControls[cp - 0x80] != cp)
                    return npos;
                out[n++] = static_cast<char>(cp);
                pos += 2;
                continue;
            }
        }
        unsigned char byte = 0;
        if (!CodePointToCp1252(NextCodePoint(utf8, pos), byte))
            return npos;
        out[n++] = static_cast<char>(byte);
    }
    return n;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out)
{
    out.resize(utf8.size());
    const std::size_t n = Utf8ToCp1252(utf8, out.data());
    if (n == npos)
        return false;
    out.resize(n);
    return true;
}

void Cp1252ToUtf8(std::string_view bytes, std::string& out)
{
    // Every byte becomes at most 3; each step stores a whole 4-byte entry. Plain runs go eight
    // bytes at a time; the rest goes through the table with no branch on the byte, since names
    // mix plain and accented letters byte by byte.
    auto decode = [&](char* o, std::size_t from) {
        const char* p = bytes.data();
        const std::size_t n = bytes.size();
        std::size_t i = from;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            std::memcpy(o, &word, 8);
            o += 8;
        }
        for (; i < n; ++i) {
            const Utf8Of& e = kUtf8Of[static_cast<unsigned char>(p[i])];
            std::memcpy(o, &e, 4);
            o += e.size;
        }
        return o;
    };
    constexpr std::size_t kShort = 256;
    if (bytes.size() <= kShort) {
        char buffer[3 * kShort + 8];
        AssignShort(out, buffer, static_cast<std::size_t>(decode(buffer, 0) - buffer));
        return;
    }
    const std::size_t first = FirstNonAscii(bytes.data(), bytes.size());
    if (first == bytes.size()) {
        out.assign(bytes);
        return;
    }
    std::size_t size = first;
    for (std::size_t i = first; i < bytes.size(); ++i)
        size += kUtf8Of[static_cast<unsigned char>(bytes[i])].size;
    out.resize(size + 3); // room for the spare bytes of the last entry
    std::memcpy(out.data(), bytes.data(), first);
    out.resize(static_cast<std::size_t>(decode(out.data() + first, first) - out.data()));
}

void Cp1252ToUtf8Short(const unsigned char* bytes, std::size_t n, std::string& out)
{
    // The bytes past n are masked off with a window of the mask table, so telling plain names
    // from others takes no branch on the length.
    static constexpr auto kKeep = [] {
        std::array<unsigned char, 2 * ShortBytes> keep{};
        for (std::size_t i = 0; i < ShortBytes; ++i)
            keep[i] = 0xFF;
        return keep;
    }();
    static_assert(ShortBytes == 32);
    const unsigned char* keep = kKeep.data() + ShortBytes - n;
    std::uint64_t high = 0;
    for (std::size_t k = 0; k < ShortBytes; k += 8) {
        std::uint64_t word = 0, mask = 0;
        std::memcpy(&word, bytes + k, 8);
        std::memcpy(&mask, keep + k, 8);
        high |= word & mask;
    }
    if ((high & 0x8080808080808080ull) == 0) {
        // Empty texts are common in files (fields never filled in) and need no copy at all.
        if (n == 0)
            out.clear();
        else
            AssignShort(out, reinterpret_cast<const char*>(bytes), n);
        return;
    }
    // Two bytes a step, each stored as its whole 4-byte entry: half the steps, and so half the
    // loop's work on names that mix plain and accented letters byte by byte. When n is odd the
    // last step's second byte lies past the name, still inside the window, and adds nothing.
    char buffer[3 * ShortBytes + 8];
    char* o = buffer;
    for (std::size_t i = 0; i < n; i += 2) {
        std::uint32_t e0 = 0, e1 = 0;
        std::memcpy(&e0, &kUtf8Of[bytes[i]], 4);
        std::memcpy(&e1, &kUtf8Of[bytes[i + 1]], 4);
        std::memcpy(o, &e0, 4);
        o += e0 >> 24;
        std::memcpy(o, &e1, 4);
        o += i + 1 < n ? e1 >> 24 : 0;
    }
    AssignShort(out, buffer, static_cast<std::size_t>(o - buffer));
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    Cp1252ToUtf8(bytes, out);
    return out;
}

std::size_t Utf8ToUtf16(std::string_view utf8, char16_t* out)
{
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            out[n++] = c;
            ++pos;
            continue;
        }
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out[n++] = static_cast<char16_t>(0xD800 + (v >> 10));
            out[n++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out[n++] = static_cast<char16_t>(cp);
        }
    }
    return n;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out(utf8.size(), u'\0');
    out.resize(Utf8ToUtf16(utf8, out.data()));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    Utf16ToUtf8Impl(
        utf16.size(), [&](std::size_t i) { return utf16[i]; }, out);
    return out;
}

namespace {

// How a UTF-16 unit outside the surrogates becomes UTF-8, by its top ten bits (unit >> 6): the
// bytes before the last, and how the last is made from the unit's low six bits. Looking this
// up costs less than working out the form of each unit, and takes no branch on it.
struct Utf8Form {
    std::uint32_t lead;     // the bytes before the last, first byte lowest
    unsigned char lastHigh; // ORed with the low six bits to give the last byte
    unsigned char shift;    // bit position of the last byte: 8 * (size - 1)
    unsigned char size;     // bytes in all; 0 for the surrogates, which need their pair
    unsigned char unused;
};

constexpr std::array<Utf8Form, 1024> MakeUtf8Forms()
{
    std::array<Utf8Form, 1024> table{};
    for (std::uint32_t top = 0; top < 1024; ++top) {
        const std::uint32_t first = top << 6; // the lowest unit with these top bits
        if (first < 0x80)
            table[top] = {0, static_cast<unsigned char>(first), 0, 1, 0};
        else if (first < 0x800)
            table[top] = {0xC0u | top, 0x80, 8, 2, 0};
        else if (first >= 0xD800 && first < 0xE000)
            table[top] = {0, 0, 0, 0, 0};
        else
            table[top] = {(0xE0u | (first >> 12)) | ((0x80u | (top & 0x3Fu)) << 8), 0x80, 16, 3, 0};
    }
    return table;
}

static_assert(sizeof(Utf8Form) == 8);
constexpr std::array<Utf8Form, 1024> kUtf8Forms = MakeUtf8Forms();

// The UTF-8 of n code units (little-endian byte pairs) at o, which has room for 3 bytes per unit
// and 1 spare; returns the end. Every unit outside the surrogates is stored as a whole 4-byte
// word made from its entry in kUtf8Forms, since names mix scripts unit by unit; a surrogate
// takes the checked path.
char* PutUtf16LeAsUtf8(const unsigned char* bytes, std::size_t n, char* o)
{
    for (std::size_t i = 0; i < n; ++i) {
        std::uint16_t u = 0;
        std::memcpy(&u, bytes + 2 * i, 2); // little-endian host (see CArchive)
        const Utf8Form& form = kUtf8Forms[u >> 6];
        if (form.size == 0) [[unlikely]] {
            const char32_t cp = NextUtf16(
                n, [bytes](std::size_t k) { return static_cast<char16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)); }, i);
            o = PutUtf8(o, cp);
            continue;
        }
        const std::uint32_t last = form.lastHigh | (u & 0x3Fu);
        const std::uint32_t word = form.lead | (last << form.shift);
        std::memcpy(o, &word, 4);
        o += form.size;
    }
    return o;
}

} // namespace

void Utf16LeToUtf8(const unsigned char* bytes, std::size_t units, std::string& out)
{
    // A unit becomes at most 3 bytes (a surrogate pair 4 for its two units).
    constexpr std::size_t kShort = 256;
    if (units <= kShort) {
        char buffer[3 * kShort + 1];
        AssignShort(out, buffer, static_cast<std::size_t>(PutUtf16LeAsUtf8(bytes, units, buffer) - buffer));
        return;
    }
    out.resize(3 * units + 1);
    out.resize(static_cast<std::size_t>(PutUtf16LeAsUtf8(bytes, units, out.data()) - out.data()));
}

} // namespace TextEncoding
