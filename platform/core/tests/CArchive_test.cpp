#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

template <typename Fn>
Bytes Store(Fn write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

struct Loader {
    explicit Loader(const Bytes& bytes) : file(bytes.data(), bytes.size()), ar(&file, CArchive::load) {}
    CMemFile file;
    CArchive ar;
};

} // namespace

TEST(CArchive, PrimitivesAreLittleEndian)
{
    const Bytes bytes = Store([](CArchive& ar) {
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<DWORD>(0xDEADBEEF) << -2
           << 1.0 << true;
    });
    // 1.0 as an IEEE double: 3FF0000000000000, written low byte first.
    const Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x01};
    EXPECT_EQ(bytes, expected);

    Loader in(bytes);
    BYTE b = 0;
    WORD w = 0;
    DWORD d = 0;
    int i = 0;
    double x = 0;
    bool flag = false;
    in.ar >> b >> w >> d >> i >> x >> flag;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(x, 1.0);
    EXPECT_TRUE(flag);
}

TEST(CArchive, DoublesRoundTripBitForBit)
{
    const double values[] = {-0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(), -999.0, 0.1};
    const Bytes bytes = Store([&](CArchive& ar) {
        for (double v : values)
            ar << v;
        ar << std::numeric_limits<double>::quiet_NaN();
    });
    ASSERT_EQ(bytes.size(), 7u * 8u);
    Loader in(bytes);
    for (double v : values) {
        double got = 1;
        in.ar >> got;
        EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0) << v;
    }
    double nan = 0;
    in.ar >> nan;
    EXPECT_TRUE(std::isnan(nan));
}

TEST(CArchive, StringLengthForms)
{
    struct Case {
        const char* name;
        std::size_t length;
        Bytes prefix;
    };
    // Prefixes written by hand: 1 byte below 0xFF; 0xFF + WORD below 0xFFFE; 0xFF 0xFFFF + DWORD.
    const Case cases[] = {
        {"empty", 0, {0x00}},
        {"short", 3, {0x03}},
        {"254", 254, {0xFE}},
        {"255", 255, {0xFF, 0xFF, 0x00}},
        {"0xFFFD", 0xFFFD, {0xFF, 0xFD, 0xFF}},
        {"0xFFFE", 0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {"0x10000", 0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString text(std::string(c.length, 'a'));
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        Loader in(bytes);
        CString back;
        in.ar >> back;
        EXPECT_EQ(back, text);
    }
}

TEST(CArchive, SingleByteTextIsWindows1252)
{
    // "°F" written by another program: B0 46.
    {
        Loader in(Bytes{0x02, 0xB0, 0x46});
        CString s;
        in.ar >> s;
        EXPECT_EQ(s, "°F");
    }
    // Euro sign and curly quotes live in 0x80-0x9F.
    {
        Loader in(Bytes{0x03, 0x80, 0x93, 0x94});
        CString s;
        in.ar >> s;
        EXPECT_EQ(s, "€“”");
    }
    // Writing text that fits Windows-1252 uses the single-byte form.
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString("5 °C €"); }),
              (Bytes{0x06, '5', ' ', 0xB0, 'C', ' ', 0x80}));
}

TEST(CArchive, UnicodeFormForTextOutsideWindows1252)
{
    // "Ω1" (U+03A9) needs the Unicode form: FF FE FF, length 2, then UTF-16LE.
    const Bytes bytes = Store([](CArchive& ar) { ar << CString("Ω1"); });
    EXPECT_EQ(bytes, (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0xA9, 0x03, 0x31, 0x00}));

    const CString mixed("Pump Ω – 水 😀 °F");
    Loader in(Store([&](CArchive& ar) { ar << mixed << CString("after"); }));
    CString a, b;
    in.ar >> a >> b;
    EXPECT_EQ(a, mixed);
    EXPECT_EQ(b, "after");

    // A long Unicode text uses the WORD length behind the marker: FF FE FF FF 2C 01.
    const CString longText(std::string(300 * 2, '\0'));
    std::string omegas;
    for (int i = 0; i < 300; ++i)
        omegas += "Ω";
    const Bytes longBytes = Store([&](CArchive& ar) { ar << CString(omegas); });
    EXPECT_EQ((Bytes(longBytes.begin(), longBytes.begin() + 6)), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    Loader in2(longBytes);
    CString back;
    in2.ar >> back;
    EXPECT_EQ(back, CString(omegas));
}

TEST(CArchive, HostileCountsThrowBeforeAllocating)
{
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                                   // short string cut off
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},         // DWORD length of 2 GB in 7 bytes
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0x00, 0x00, 0x00}, // Unicode, 240 chars, none there
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // 64-bit
        {0xFF},                                             // marker and nothing else
    };
    for (const Bytes& bytes : cases) {
        Loader in(bytes);
        CString s;
        try {
            in.ar >> s;
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    Loader in(Bytes{1, 2, 3});
    EXPECT_NO_THROW(in.ar.CheckCount(3, 1));
    EXPECT_THROW(in.ar.CheckCount(2, 2), CArchiveException);
    EXPECT_THROW(in.ar.CheckCount(0xFFFFFFFFFFFFFFFFull, 8), CArchiveException);
}

TEST(CArchive, ReadingPastTheEndAndWrongDirection)
{
    Loader in(Bytes{1, 2, 3});
    DWORD d = 0;
    try {
        in.ar >> d;
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    try {
        in.ar << static_cast<BYTE>(1);
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    CMemFile file;
    CArchive out(&file, CArchive::store);
    BYTE b = 0;
    try {
        out >> b;
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }

    // The same with bytes in the buffer: a loading archive that has read ahead refuses every
    // kind of write, and a storing one that holds unwritten bytes every kind of read, leaving
    // the buffer as it was.
    Loader ahead(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ahead.ar >> b;
    const BYTE raw[2] = {1, 2};
    const std::function<void()> writes[] = {
        [&] { ahead.ar << static_cast<WORD>(1); }, [&] { ahead.ar << 1.5; },
        [&] { ahead.ar.Write(raw, 2); },           [&] { ahead.ar << CString("ab"); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
        }
    }
    WORD w = 0;
    ahead.ar >> w;
    EXPECT_EQ(w, 0x0302); // bytes 2 and 3, little-endian

    out << static_cast<DWORD>(0x01020304);
    BYTE buffer[2] = {};
    CString text;
    const std::function<void()> reads[] = {
        [&] { out >> b; },         [&] { out >> w; },    [&] { out.Read(buffer, 2); },
        [&] { out.ReadExact(buffer, 2); }, [&] { out >> text; },
    };
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
        }
    }
    out.Close();
    ASSERT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.GetData()[0], 0x04);
}

TEST(CArchive, FlushAndSeekKeepLogicalPositions)
{
    // Loading reads ahead into its buffer; a flush puts the file back at the logical position.
    Bytes bytes(10000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(i * 7);
    Loader in(bytes);
    BYTE b = 0;
    in.ar >> b;
    EXPECT_GT(in.file.GetPosition(), 1u); // read ahead
    in.ar.Flush();
    EXPECT_EQ(in.file.GetPosition(), 1u);
    in.file.Seek(5000, CFile::begin);
    in.ar >> b;
    EXPECT_EQ(b, static_cast<BYTE>(5000 * 7));
    EXPECT_EQ(in.ar.GetRemaining(), 10000u - 5001u);

    // Storing: a flush writes out the buffer, so the file position is the logical one.
    CMemFile out;
    CArchive ar(&out, CArchive::store);
    ar << static_cast<DWORD>(1) << static_cast<WORD>(2);
    EXPECT_EQ(out.GetPosition(), 0u);
    ar.Flush();
    EXPECT_EQ(out.GetPosition(), 6u);
}

TEST(CArchive, FileArchiveRoundTripAndFileName)
{
    const TempFolder folder;
    const auto path = folder / "roundtrip.bin";
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(ar.m_strFileName, CString(path.string()));
        for (int i = 0; i < 5000; ++i)
            ar << static_cast<double>(i) << CString("item") << static_cast<WORD>(i);
        ar.Close();
    }
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        for (int i = 0; i < 5000; ++i) {
            double x = 0;
            CString s;
            WORD w = 0;
            ar >> x >> s >> w;
            ASSERT_EQ(x, i);
            ASSERT_EQ(s, "item");
            ASSERT_EQ(w, static_cast<WORD>(i));
        }
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
    CFileException error;
    CFile missing;
    EXPECT_FALSE(missing.Open("/nonexistent/dir/file.bin", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST(CArchive, RandomStringsRoundTrip)
{
    std::mt19937 rng(12345);
    std::vector<CString> texts;
    for (int i = 0; i < 300; ++i) {
        std::string s;
        const int n = static_cast<int>(rng() % 400);
        for (int k = 0; k < n; ++k) {
            const char32_t pool[] = {'a', 'Z', ' ', 0xB0, 0xE9, 0x20AC, 0x03A9, 0x6C34, 0x1F600, 0x81};
            const char32_t cp = pool[rng() % 10];
            if (cp < 0x80)
                s.push_back(static_cast<char>(cp));
            else if (cp < 0x800) {
                s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            } else {
                s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
                s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
                s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            }
        }
        texts.emplace_back(s);
    }
    Loader in(Store([&](CArchive& ar) {
        for (const CString& t : texts)
            ar << t;
    }));
    for (const CString& t : texts) {
        CString back;
        in.ar >> back;
        ASSERT_EQ(back, t);
    }
}

// Characters at the edges of Windows-1252 and of UTF-16, and bytes that are not UTF-8.
// Every expected byte is worked by hand from the Windows-1252 table (0x80-0x9F hold the
// euro sign, curly quotes, Ÿ ...; 0x81 0x8D 0x8F 0x90 0x9D are undefined and stand for the
// C1 control of the same value) and from UTF-16LE.
TEST(CArchive, CharactersAtTheWindows1252AndUtf16Edges)
{
    struct Case {
        const char* name;
        std::string text; // UTF-8, or bytes that are not
        Bytes bytes;      // what the archive holds
        std::string back; // what reading those bytes gives
    };
    const Case cases[] = {
        {"euro U+20AC is 0x80", "\xE2\x82\xAC", {0x01, 0x80}, "\xE2\x82\xAC"},
        {"Y diaeresis U+0178 is 0x9F", "\xC5\xB8", {0x01, 0x9F}, "\xC5\xB8"},
        {"undefined 0x81 stands for U+0081", "\xC2\x81", {0x01, 0x81}, "\xC2\x81"},
        {"undefined 0x9D stands for U+009D", "\xC2\x9D", {0x01, 0x9D}, "\xC2\x9D"},
        {"U+0080 has no byte (0x80 is the euro)", "\xC2\x80", {0xFF, 0xFE, 0xFF, 0x01, 0x80, 0x00}, "\xC2\x80"},
        {"U+009F has no byte (0x9F is Y diaeresis)", "\xC2\x9F", {0xFF, 0xFE, 0xFF, 0x01, 0x9F, 0x00}, "\xC2\x9F"},
        {"no-break space U+00A0", "\xC2\xA0", {0x01, 0xA0}, "\xC2\xA0"},
        {"y diaeresis U+00FF, the last byte", "\xC3\xBF", {0x01, 0xFF}, "\xC3\xBF"},
        {"A macron U+0100, just past Latin-1", "\xC4\x80", {0xFF, 0xFE, 0xFF, 0x01, 0x00, 0x01}, "\xC4\x80"},
        {"U+FFFF, the last BMP unit", "\xEF\xBF\xBF", {0xFF, 0xFE, 0xFF, 0x01, 0xFF, 0xFF}, "\xEF\xBF\xBF"},
        // U+1F600 - 0x10000 = 0xF600: high 0xD800 + 0x3D, low 0xDC00 + 0x200.
        {"4-byte UTF-8 becomes a surrogate pair",
         "\xF0\x9F\x98\x80",
         {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE},
         "\xF0\x9F\x98\x80"},
        // A byte that starts no valid sequence is the Windows-1252 character of that byte.
        {"lone continuation byte", "\x80", {0x01, 0x80}, "\xE2\x82\xAC"},
        {"sequence cut short at the end", "a\xC3", {0x02, 'a', 0xC3}, "a\xC3\x83"},
        {"overlong NUL", "\xC0\x80", {0x02, 0xC0, 0x80}, "\xC3\x80\xE2\x82\xAC"},
        {"encoded surrogate", "\xED\xA0\x80", {0x03, 0xED, 0xA0, 0x80}, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        // F4 90 80 80 would be U+110000; 0x90 is undefined in Windows-1252 and stays U+0090.
        {"above U+10FFFF",
         "\xF4\x90\x80\x80",
         {0x04, 0xF4, 0x90, 0x80, 0x80},
         "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        // In the Unicode form a stray byte is the code point of its Windows-1252 character.
        {"stray byte beside a Unicode character",
         "\xCE\xA9\x80",
         {0xFF, 0xFE, 0xFF, 0x02, 0xA9, 0x03, 0xAC, 0x20},
         "\xCE\xA9\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Store([&](CArchive& ar) { ar << CString(c.text); }), c.bytes);
        Loader in(c.bytes);
        CString back;
        in.ar >> back;
        EXPECT_EQ(back.str(), c.back);
        EXPECT_EQ(in.ar.GetRemaining(), 0u);
    }
}

TEST(CArchive, UnicodeFormReadsUnpairedSurrogatesAsReplacement)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::string text;
    };
    // U+FFFD is EF BF BD in UTF-8.
    const Case cases[] = {
        {"lone high surrogate", {0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8}, "\xEF\xBF\xBD"},
        {"lone low surrogate", {0xFF, 0xFE, 0xFF, 0x01, 0xFF, 0xDF}, "\xEF\xBF\xBD"},
        {"low before high", {0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xDC, 0xFF, 0xDB}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high then a letter", {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x41, 0x00}, "\xEF\xBF\xBD\x41"},
        // D83D DE00 is U+1F600.
        {"a pair after a letter", {0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE}, "A\xF0\x9F\x98\x80"},
        {"empty Unicode string", {0xFF, 0xFE, 0xFF, 0x00}, ""},
        // Lengths in a longer form than needed are still read.
        {"WORD length behind the marker", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x41, 0x00}, "A"},
        {"DWORD length, single-byte", {0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0xB0, 0x46}, "°F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader in(c.bytes);
        CString back("old text");
        in.ar >> back;
        EXPECT_EQ(back.str(), c.text);
    }
}

// Each UTF-16 unit becomes one, two or three UTF-8 bytes; the units at the edges of those
// classes and beside the surrogates, alone and one after another in a single string.
TEST(CArchive, UnicodeFormUnitsAtTheUtf8LengthEdges)
{
    struct Case {
        const char* name;
        Bytes units; // UTF-16LE
        std::string text;
    };
    const Case cases[] = {
        {"U+007F, the last single byte", {0x7F, 0x00}, "\x7F"},
        {"U+0080, the first of two bytes", {0x80, 0x00}, "\xC2\x80"},
        {"U+07FF, the last of two bytes", {0xFF, 0x07}, "\xDF\xBF"},
        {"U+0800, the first of three bytes", {0x00, 0x08}, "\xE0\xA0\x80"},
        {"U+D7FF, just below the surrogates", {0xFF, 0xD7}, "\xED\x9F\xBF"},
        {"U+E000, just above the surrogates", {0x00, 0xE0}, "\xEE\x80\x80"},
        // DBFF DFFF is U+10FFFF, the last code point.
        {"the last pair", {0xFF, 0xDB, 0xFF, 0xDF}, "\xF4\x8F\xBF\xBF"},
        // Runs of plain units around another: five plain, omega (U+03A9 is CE A9), two plain.
        {"plain letters around omega",
         {0x50, 0x00, 0x75, 0x00, 0x6D, 0x00, 0x70, 0x00, 0x20, 0x00, 0xA9, 0x03, 0x20, 0x00, 0x32, 0x00},
         "Pump \xCE\xA9 2"},
        {"all of them in a row",
         {0x7F, 0x00, 0x80, 0x00, 0xFF, 0x07, 0x00, 0x08, 0xFF, 0xD7, 0x00, 0xE0, 0xFF, 0xDB, 0xFF, 0xDF, 0x41, 0x00},
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"
         "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t repeat : {std::size_t{1}, std::size_t{40}}) {
            // 40 copies of the longest case make 360 units: past the short strings' own path.
            Bytes payload;
            for (std::size_t i = 0; i < repeat; ++i)
                payload.insert(payload.end(), c.units.begin(), c.units.end());
            const std::size_t units = payload.size() / 2;
            Bytes bytes =
                units < 0xFF
                    ? Bytes{0xFF, 0xFE, 0xFF, static_cast<BYTE>(units)}
                    : Bytes{0xFF, 0xFE, 0xFF, 0xFF, static_cast<BYTE>(units & 0xFF), static_cast<BYTE>(units >> 8)};
            bytes.insert(bytes.end(), payload.begin(), payload.end());
            std::string text;
            for (std::size_t i = 0; i < repeat; ++i)
                text += c.text;
            Loader in(bytes);
            CString back("old text");
            in.ar >> back;
            EXPECT_EQ(back.str(), text) << repeat;
            EXPECT_EQ(in.ar.GetRemaining(), 0u);
        }
    }
}

TEST(CArchive, NonAsciiLengthsAtThePrefixBoundaries)
{
    struct Case {
        const char* name;
        const char* unit; // UTF-8 of one character
        std::size_t count;
        Bytes prefix;
        std::size_t payload; // bytes after the prefix
    };
    // é is one byte (E9) in Windows-1252 but two in UTF-8; Ω (U+03A9) is one UTF-16 unit; the
    // emoji two. The prefix counts bytes or units of the form written, not UTF-8 bytes.
    const Case cases[] = {
        {"127 e-acute: 254 UTF-8 bytes", "\xC3\xA9", 127, {0x7F}, 127},
        {"128 e-acute: 256 UTF-8 bytes, 128 written", "\xC3\xA9", 128, {0x80}, 128},
        {"254 e-acute", "\xC3\xA9", 254, {0xFE}, 254},
        {"255 e-acute", "\xC3\xA9", 255, {0xFF, 0xFF, 0x00}, 255},
        {"0xFFFD e-acute", "\xC3\xA9", 0xFFFD, {0xFF, 0xFD, 0xFF}, 0xFFFD},
        {"0xFFFE e-acute", "\xC3\xA9", 0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, 0xFFFE},
        {"254 omega", "\xCE\xA9", 254, {0xFF, 0xFE, 0xFF, 0xFE}, 2 * 254},
        {"255 omega", "\xCE\xA9", 255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, 2 * 255},
        {"0xFFFD omega", "\xCE\xA9", 0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}, 2 * 0xFFFD},
        {"0xFFFE omega", "\xCE\xA9", 0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, 2 * 0xFFFE},
        {"127 emoji: 254 units", "\xF0\x9F\x98\x80", 127, {0xFF, 0xFE, 0xFF, 0xFE}, 4 * 127},
        {"128 emoji: 256 units", "\xF0\x9F\x98\x80", 128, {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}, 4 * 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (std::size_t i = 0; i < c.count; ++i)
            text += c.unit;
        const Bytes bytes = Store([&](CArchive& ar) { ar << CString(text) << CString("end"); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.payload + 4);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        Loader in(bytes);
        CString back, end;
        in.ar >> back >> end;
        EXPECT_EQ(back.str(), text);
        EXPECT_EQ(end, "end");
    }
}

namespace {

// Stores lead single bytes (0, 1, 2, ...), the texts and a closing 5A through a 128-byte
// buffer, and reads them back the same way, each text into a string that held before: the
// bytes, the texts and the closing byte come back, and nothing is left.
void ExpectTextsAfterLead(int lead, const std::vector<CString>& texts, const CString& before)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 128);
        for (int i = 0; i < lead; ++i)
            ar << static_cast<BYTE>(i);
        for (const CString& text : texts)
            ar << text;
        ar << static_cast<BYTE>(0x5A);
        ar.Close();
    }
    CMemFile source(file.GetData(), file.GetLength());
    CArchive ar(&source, CArchive::load, 128);
    for (int i = 0; i < lead; ++i) {
        BYTE b = 0;
        ar >> b;
        ASSERT_EQ(b, i);
    }
    for (const CString& text : texts) {
        CString back(before);
        ar >> back;
        ASSERT_EQ(back, text);
    }
    BYTE last = 0;
    ar >> last;
    EXPECT_EQ(last, 0x5A);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

} // namespace

TEST(CArchive, StringsAcrossTheBufferEdge)
{
    // With a 128-byte buffer, a string starts at every offset before, on and after the edge,
    // so each is read both from inside the buffer and across a refill. The first is written
    // 67 FE FF 01 78 ...: cut by the edge, its start looks like a Unicode marker with a length.
    const CString texts[] = {CString("þÿ\x01" + std::string(100, 'x')),
                             "Heizkreis Süd",
                             "€–",
                             "Δp 25 kPa",
                             "水泵 P-3",
                             "Pump 😀",
                             // 31, 32 and 33 bytes in the single-byte form: around the window of
                             // the short names, so it ends before, on and after the refill.
                             "Vorlauf Süd – Heizkreis 2 70 °C",
                             "Vorlauf Süd – Heizkreis 12 70 °C",
                             "Vorlauf Süd – Heizkreis 123 70 °C",
                             CString(std::string(200, 'x'))};
    for (int offset = 100; offset < 140; ++offset) {
        SCOPED_TRACE(offset);
        ExpectTextsAfterLead(offset, std::vector<CString>(std::begin(texts), std::end(texts)),
                             "something longer than the short texts read into it");
    }
}

TEST(CArchive, ShortNamesEndingAtTheEndOfTheBuffer)
{
    // With a 128-byte buffer and 20 to 100 single bytes read first, names of 30 to 34 bytes
    // (with ü and °, FC and B0) end just before, at and just after the end of what the first
    // fill brought: a short name is read from the buffer only when all of it is there.
    std::vector<CString> names;
    for (std::size_t n = 30; n <= 34; ++n)
        names.emplace_back(std::string(n - 2, 'k') + "ü°");
    for (int lead = 20; lead <= 100; ++lead) {
        SCOPED_TRACE(lead);
        ExpectTextsAfterLead(lead, names, CString());
    }
}

TEST(CArchive, ShortSingleByteNamesIgnoreTheBytesAfterThem)
{
    // Names of 0 to 34 bytes in the single-byte form, plain or with é (E9; UTF-8 C3 A9) or
    // € (80; UTF-8 E2 82 AC) at the first, a middle or the last place, each followed either by
    // bytes that are not ASCII or by the end of the file. A short name is looked at as a whole
    // 32 bytes: what follows it must change neither the name nor what is read next. The lengths
    // cross the 15 bytes a string holds without allocating (13 + € and 14 + é give 15 UTF-8
    // bytes, one more gives 16) and the 32 of the window. Each is read into an empty string, a
    // short one and one that already holds an allocation. A byte read first fills the
    // archive's buffer, as the items before a name do in a file.
    struct Mark {
        const char* utf8;
        BYTE byte;
    };
    const Mark marks[] = {{"\xC3\xA9", 0xE9}, {"\xE2\x82\xAC", 0x80}};
    const Bytes after{0xE9, 0x80, 0xFF, 0xC3, 0xA9, 0x9F, 0xE9, 0x80, 0xFF, 0xC3, 0xA9, 0x9F,
                      0xE9, 0x80, 0xFF, 0xC3, 0xA9, 0x9F, 0xE9, 0x80, 0xFF, 0xC3, 0xA9, 0x9F,
                      0xE9, 0x80, 0xFF, 0xC3, 0xA9, 0x9F, 0xE9, 0x80, 0xFF, 0xC3, 0xA9};
    const char* const targets[] = {"", "old", "an older text that is longer than the longest name here"};
    for (std::size_t n = 0; n <= 34; ++n) {
        for (int place = -1; place < 3; ++place) { // -1: plain; else first, middle, last
            for (const Mark& mark : marks) {
                for (const bool atEnd : {false, true}) {
                    SCOPED_TRACE(testing::Message() << n << " bytes, place " << place << ", mark " << int{mark.byte}
                                                    << (atEnd ? ", at the end" : ""));
                    Bytes bytes{0x07, static_cast<BYTE>(n)};
                    std::string expected;
                    const std::size_t at = place < 0 || n == 0 ? n : place == 0 ? 0 : place == 1 ? n / 2 : n - 1;
                    for (std::size_t i = 0; i < n; ++i) {
                        if (i == at) {
                            bytes.push_back(mark.byte);
                            expected += mark.utf8;
                        } else {
                            bytes.push_back(static_cast<BYTE>('a' + i % 26));
                            expected += static_cast<char>('a' + i % 26);
                        }
                    }
                    if (!atEnd)
                        bytes.insert(bytes.end(), after.begin(), after.end());
                    for (const char* target : targets) {
                        Loader in(bytes);
                        BYTE first = 0;
                        CString back(target);
                        in.ar >> first >> back;
                        EXPECT_EQ(back.str(), expected) << "into \"" << target << '"';
                        if (atEnd) {
                            EXPECT_EQ(in.ar.GetRemaining(), 0u);
                        } else {
                            BYTE next = 0;
                            in.ar >> next;
                            EXPECT_EQ(next, 0xE9);
                        }
                    }
                }
            }
        }
    }
}

namespace {

// UTF-8 of a code point below U+10000, by the encoding's definition.
std::string ReferenceUtf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace

// Every byte of the single-byte form, last in names whose lengths lie around the edges of the
// short names' paths, with plain bytes after them in the file.
TEST(CArchive, EverySingleByteCharacterInShortNames)
{
    // The characters of 0x80-0x9F from the Windows-1252 code page; the five bytes it leaves
    // undefined (81, 8D, 8F, 90, 9D) stand for the C1 control of the same value.
    const char32_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (const std::size_t length : {1, 2, 7, 8, 9, 13, 14, 15, 16, 17, 31, 32, 33}) {
        Bytes bytes;
        std::vector<std::string> expected;
        for (unsigned b = 1; b < 256; ++b) {
            bytes.push_back(static_cast<BYTE>(length));
            bytes.insert(bytes.end(), length - 1, 'x');
            bytes.push_back(static_cast<BYTE>(b));
            const char32_t cp = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b;
            expected.push_back(std::string(length - 1, 'x') + ReferenceUtf8(cp));
        }
        bytes.insert(bytes.end(), 40, 'y');
        Loader in(bytes);
        for (unsigned b = 1; b < 256; ++b) {
            CString back;
            in.ar >> back;
            ASSERT_EQ(back.str(), expected[b - 1]) << length << " bytes, last " << b;
        }
        EXPECT_EQ(in.ar.GetRemaining(), 40u);
    }
}

// Every UTF-16 unit outside the surrogates, in the Unicode form, five to a string, so each
// unit is read beside others of its neighbourhood; the ones that do not need the Unicode form
// are written in it all the same, as another program may.
TEST(CArchive, EveryBasicPlaneUnitInTheUnicodeForm)
{
    Bytes bytes;
    std::vector<std::string> expected;
    std::vector<char32_t> units;
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u < 0xD800 || u > 0xDFFF)
            units.push_back(u);
    }
    for (std::size_t i = 0; i < units.size(); i += 5) {
        const std::size_t count = std::min<std::size_t>(5, units.size() - i);
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF, static_cast<BYTE>(count)});
        std::string text;
        for (std::size_t k = i; k < i + count; ++k) {
            bytes.push_back(static_cast<BYTE>(units[k] & 0xFF));
            bytes.push_back(static_cast<BYTE>(units[k] >> 8));
            text += ReferenceUtf8(units[k]);
        }
        expected.push_back(text);
    }
    Loader in(bytes);
    for (std::size_t s = 0; s < expected.size(); ++s) {
        CString back;
        in.ar >> back;
        ASSERT_EQ(back.str(), expected[s]) << "string from U+" << std::hex << static_cast<unsigned>(units[5 * s]);
    }
    EXPECT_EQ(in.ar.GetRemaining(), 0u);
}

TEST(CArchive, FailedStringReadLeavesTheTargetAlone)
{
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                           // short form cut off
        {0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x42}, // Unicode form cut off
        {0xFF, 0xFE},                               // marker cut off
    };
    for (const Bytes& bytes : cases) {
        Loader in(bytes);
        CString s("kept");
        EXPECT_THROW(in.ar >> s, CArchiveException);
        EXPECT_EQ(s, "kept");
    }
}

TEST(CMemFile, GrowsPastLargeBlocksKeepingItsBytes)
{
    // 5 MB goes past the size where the file moves from the heap to pages of its own. DWORD i
    // holds i + 0x01020304, stored little-endian at 4 * i: the first bytes are 04 03 02 01.
    constexpr std::size_t kSize = 5u << 20;
    constexpr DWORD kBase = 0x01020304;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (std::size_t i = 0; i < kSize / 4; ++i)
            ar << static_cast<DWORD>(i + kBase);
        ar.Close();
    }
    ASSERT_EQ(file.GetLength(), kSize);
    const BYTE* data = file.GetData();
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{262143}, std::size_t{262144}, std::size_t{524288},
                          kSize / 4 - 1}) {
        DWORD v = 0;
        std::memcpy(&v, data + 4 * i, 4);
        ASSERT_EQ(v, static_cast<DWORD>(i + kBase)) << i;
    }

    // Writing after a seek past the end fills the gap with zeros, in pages never touched.
    file.Seek(12u << 20, CFile::begin);
    const BYTE tail[] = {7, 8, 9};
    file.Write(tail, sizeof tail);
    ASSERT_EQ(file.GetLength(), (12u << 20) + 3);
    data = file.GetData();
    EXPECT_EQ(data[kSize], 0);
    EXPECT_EQ(data[(12u << 20) - 1], 0);
    EXPECT_EQ(data[(12u << 20) + 2], 9);
    DWORD last = 0;
    std::memcpy(&last, data + kSize - 4, 4);
    EXPECT_EQ(last, kSize / 4 - 1 + kBase);

    // Shrinking, then growing again: the bytes past the cut come back as zeros.
    file.SetLength(3);
    file.SetLength(20u << 20);
    const std::vector<BYTE> taken = file.Detach();
    ASSERT_EQ(taken.size(), 20u << 20);
    EXPECT_EQ((std::vector<BYTE>(taken.begin(), taken.begin() + 5)), (std::vector<BYTE>{0x04, 0x03, 0x02, 0x00, 0x00}));
    EXPECT_EQ(taken.back(), 0);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.GetData(), nullptr);
}
