#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

#include <gtest/gtest.h>

TEST(CString, FormatFollowsPrintf)
{
    struct Case {
        CString got;
        const char* expected;
    };
    auto fmt = [](auto... args) {
        CString s;
        s.Format(args...);
        return s;
    };
    const Case cases[] = {
        {fmt("%d|%u|%lu", -5, 7u, 123456789ul), "-5|7|123456789"},
        {fmt("%x|%04x|%X", 255, 10, 0xABu), "ff|000a|AB"},
        {fmt("%g|%g|%g", 0.5, 1e20, 100.0), "0.5|1e+20|100"},
        {fmt("%.*g", 3, 3.14159), "3.14"},
        {fmt("%s\\%d.%d", "Vantrel Designer", 3, 4), "Vantrel Designer\\3.4"},
        {fmt("%%%2X", 0x26), "%26"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.got, c.expected);

    // Longer than the small buffer used for most texts.
    CString longText;
    longText.Format("%0300d", 1);
    EXPECT_EQ(longText.GetLength(), 300);
    EXPECT_EQ(longText.Right(2), "01");
}

TEST(CString, ExtractionClampsToTheText)
{
    const CString s("Pump Room");
    EXPECT_EQ(s.Mid(5), "Room");
    EXPECT_EQ(s.Mid(5, 2), "Ro");
    EXPECT_EQ(s.Mid(50), "");
    EXPECT_EQ(s.Mid(-3, 4), "Pump");
    EXPECT_EQ(s.Left(4), "Pump");
    EXPECT_EQ(s.Left(99), "Pump Room");
    EXPECT_EQ(s.Right(4), "Room");
    EXPECT_EQ(s.Right(-1), "");
    EXPECT_EQ(s.Find('R'), 5);
    EXPECT_EQ(s.Find("oo"), 6);
    EXPECT_EQ(s.Find('m', 4), 8);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind('m'), 8);
    EXPECT_EQ(s.FindOneOf("xyR"), 5);
    EXPECT_EQ(CString("a,b;c").SpanExcluding(",;"), "a");
}

TEST(CString, ChangingOperations)
{
    CString s("C:/Projects/Plant.dwg");
    EXPECT_EQ(s.Replace('/', '\\'), 2);
    EXPECT_EQ(s, "C:\\Projects\\Plant.dwg");
    EXPECT_EQ(s.Replace(".dwg", ".dxf"), 1);
    EXPECT_EQ(s, "C:\\Projects\\Plant.dxf");
    EXPECT_EQ(s.Replace("", "x"), 0);

    CString t("  \t value \r\n");
    EXPECT_EQ(t.Trim(), "value");
    CString q("\"quoted\"");
    EXPECT_EQ(q.Trim('"'), "quoted");
    CString z("000120");
    EXPECT_EQ(z.TrimLeft('0'), "120");

    CString u("Pump, Hydronic °f é");
    u.MakeUpper();
    EXPECT_EQ(u, "PUMP, HYDRONIC °F É");
    u.MakeLower();
    EXPECT_EQ(u, "pump, hydronic °f é");

    CString d("abcdef");
    d.Delete(1, 2);
    EXPECT_EQ(d, "adef");
    d.Insert(1, "bc");
    EXPECT_EQ(d, "abcdef");
    EXPECT_EQ(d.Remove('c'), 1);
    EXPECT_EQ(d, "abdef");
    CString r("añb");
    EXPECT_EQ(r.MakeReverse(), "bña");
}

TEST(CString, Comparisons)
{
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_EQ(CString("abc").Compare("abc"), 0);
    EXPECT_GT(CString("b").Compare("abc"), 0);
    EXPECT_EQ(CString("Pump").CompareNoCase("PUMP"), 0);
    EXPECT_EQ(CString("Élan").CompareNoCase("éLAN"), 0);
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    EXPECT_TRUE(CString("x") + "y" + CString("z") == "xyz");
    EXPECT_TRUE("x" + CString("y") == CString("xy"));
}

TEST(CString, TokenizeAndBuffers)
{
    const CString list("3,4.5,,7");
    int pos = 0;
    std::vector<CString> parts;
    for (CString tok = list.Tokenize(",", pos); pos != -1; tok = list.Tokenize(",", pos))
        parts.push_back(tok);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2], "7");

    CString b;
    char* p = b.GetBuffer(16);
    std::snprintf(p, 16, "%d", 42);
    b.ReleaseBuffer();
    EXPECT_EQ(b, "42");

    CStringArray a;
    a.Add("one");
    a.Add(CString("two"));
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], "two");
}
