#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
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
