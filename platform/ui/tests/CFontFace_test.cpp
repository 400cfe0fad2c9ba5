#include "platform/ui/CFontFace.h"

#include "platform/core/TextEncoding.h"
#include "platform/ui/tests/FontSpecs.h"

#include <gtest/gtest.h>

#include <filesystem>

// Design values used below, as the TrueType tables of Debian 12's fonts-liberation files hold
// them (head, hhea, OS/2, hmtx; listed by tools/generate_fallback_font_metrics.py):
//   Liberation Sans Regular: 2048 units per em, Windows ascent 1854, descent 434, typographic
//     ascender 1854, descender -434, line gap 67, average width 1208, widest advance 2240;
//     advances "A" 1366, " " 569, "F" 1251, U+00B0 "°" 819, U+20AC "€" 1139, missing glyph 748.
//   Liberation Sans Bold: "A" 1479.
//   Liberation Mono Regular: ascent 1705, descent 615, every advance 1229.

namespace {

bool Installed(CFontFace::Family family, bool bold, bool italic)
{
    return !CFontFace::FindFile(family, bold, italic).empty();
}

} // namespace

TEST(CFontFace, MetricsOfArialAtTheReferenceHeight)
{
    const LOGFONT font = Font("Arial", -10000);
    const auto face = CFontFace::Find(font);
    const TEXTMETRIC tm = face->GetTextMetrics(font);
    EXPECT_EQ(tm.tmAscent, 9053);          // 1854 x 10000 / 2048 = 9052.73
    EXPECT_EQ(tm.tmDescent, 2119);         // 434 x 10000 / 2048 = 2119.14
    EXPECT_EQ(tm.tmHeight, 11172);         // 9053 + 2119
    EXPECT_EQ(tm.tmInternalLeading, 1172); // 11172 - 10000
    EXPECT_EQ(tm.tmExternalLeading, 327);  // (67 - (2288 - 2288)) x 10000 / 2048 = 327.15
    EXPECT_EQ(tm.tmAveCharWidth, 5898);    // 1208 x 10000 / 2048 = 5898.4
    EXPECT_EQ(tm.tmMaxCharWidth, 10938);   // 2240 x 10000 / 2048 = 10937.5, half away from zero
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(face->GetCharWidth(U'A', 10000), 6670); // 1366 x 10000 / 2048 = 6669.92
    EXPECT_EQ(face->GetCharWidth(U' ', 10000), 2778); // 569 x 10000 / 2048 = 2778.32
}

TEST(CFontFace, FaceNamesMapToTheirMetricCompatibleFamilies)
{
    struct Case {
        const char* face;
        CFontFace::Family family;
        bool known;
    };
    const Case cases[] = {
        {"Arial", CFontFace::Sans, true},          {"arial", CFontFace::Sans, true},
        {"Times New Roman", CFontFace::Serif, true}, {"Courier New", CFontFace::Mono, true},
        {"Liberation Mono", CFontFace::Mono, true}, {"Wingdings", CFontFace::Sans, false},
        {"", CFontFace::Sans, false},
    };
    for (const Case& c : cases) {
        bool known = !c.known;
        EXPECT_EQ(CFontFace::FamilyOfFace(c.face, &known), c.family) << c.face;
        EXPECT_EQ(known, c.known) << c.face;
    }
    // Courier New is monospaced: at em 2048 every advance is the design value 1229.
    const LOGFONT mono = Font("Courier New", -2048);
    EXPECT_EQ(CFontFace::Find(mono)->GetTextExtent(mono, "Wi.").cx, 3 * 1229);
    // Weight 600 and more takes the bold face: "A" 1479 at em 2048.
    const LOGFONT bold = Font("Arial", -2048, 600);
    EXPECT_EQ(CFontFace::Find(bold)->GetCharWidth(U'A', 2048), 1479);
}

TEST(CFontFace, HeightsNegativeAreEmPositiveAreCellZeroIsSixteenPixelCell)
{
    const auto face = CFontFace::Find(Font("Arial", -1));
    EXPECT_EQ(face->EmHeight(-2048), 2048);
    // Cell 2288 = 1854 + 434 units, so the em is 2048.
    EXPECT_EQ(face->EmHeight(2288), 2048);
    // Cell 16: 16 x 2048 / 2288 = 14.32.
    EXPECT_EQ(face->EmHeight(16), 14);
    EXPECT_EQ(face->EmHeight(0), 14);
    // The most negative height neither overflows nor wraps.
    EXPECT_EQ(face->EmHeight(INT32_MIN), INT32_MAX);
}

TEST(CFontFace, TextExtentSumsRoundedAdvancesOfUtf8Characters)
{
    const LOGFONT font = Font("Arial", -2048);
    const auto face = CFontFace::Find(font);
    // At em 2048 advances are the design values: "°" 819 + "F" 1251.
    EXPECT_EQ(face->GetTextExtent(font, "\xC2\xB0" "F"), CSize(2070, 2288));
    // At em 10: "A" 1366 x 10 / 2048 = 6.67 -> 7, three times 21 (not 3 x 6.67 = 20).
    const LOGFONT small = Font("Arial", -10);
    EXPECT_EQ(face->GetTextExtent(small, "AAA").cx, 21);
    EXPECT_EQ(face->GetTextExtent(font, "").cx, 0);
}

TEST(CFontFace, MissingFilesFallBackToTheFixedTableWithTheSameMetrics)
{
    const LOGFONT font = Font("Arial", -2048);
    const auto fallback = CFontFace::Resolve(font, {"/nonexistent/fonts"});
    ASSERT_TRUE(fallback);
    EXPECT_FALSE(fallback->IsFromFile());
    const TEXTMETRIC tm = fallback->GetTextMetrics(Font("Arial", -10000));
    EXPECT_EQ(tm.tmHeight, 11172);
    EXPECT_EQ(tm.tmMaxCharWidth, 10938);
    EXPECT_EQ(fallback->GetCharWidth(U'A', 2048), 1366);
    EXPECT_EQ(fallback->GetCharWidth(U'\u20AC', 2048), 1139);
    // A character outside Windows-1252 takes the missing-character advance.
    EXPECT_EQ(fallback->GetCharWidth(U'\u4E00', 2048), 748);

    // With the files installed, the table agrees with them on every Windows-1252 character.
    for (int family = 0; family < 3; ++family) {
        for (int style = 0; style < 4; ++style) {
            const bool bold = (style & 1) != 0;
            const bool italic = (style & 2) != 0;
            const auto f = static_cast<CFontFace::Family>(family);
            if (!Installed(f, bold, italic))
                continue;
            const auto file = CFontFace::LoadFile(CFontFace::FindFile(f, bold, italic));
            ASSERT_TRUE(file);
            EXPECT_TRUE(file->IsFromFile());
            const auto table = CFontFace::FromTable(f, bold, italic);
            for (int code = 0x20; code <= 0xFF; ++code) {
                const char32_t cp = TextEncoding::Cp1252ToCodePoint(static_cast<unsigned char>(code));
                EXPECT_EQ(file->GetAdvanceUnits(cp), table->GetAdvanceUnits(cp))
                    << CFontFace::FileNameOf(f, bold, italic) << " code " << code;
            }
            const LOGFONT big = Font("Arial", -10000);
            EXPECT_EQ(file->GetTextMetrics(big).tmHeight, table->GetTextMetrics(big).tmHeight);
            EXPECT_EQ(file->GetTextMetrics(big).tmAveCharWidth, table->GetTextMetrics(big).tmAveCharWidth);
        }
    }
}

TEST(CFontFace, TheInstalledRegularSansIsReadFromItsFile)
{
    if (!Installed(CFontFace::Sans, false, false))
        GTEST_SKIP() << "fonts-liberation is not installed";
    const auto face = CFontFace::Find(Font("Arial", -12));
    EXPECT_TRUE(face->IsFromFile());
    EXPECT_NE(face->GetSource().find("LiberationSans-Regular.ttf"), std::string::npos);
}

TEST(CFontFace, FilesThatAreNotFontsAreRefused)
{
    EXPECT_EQ(CFontFace::LoadFile("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(CFontFace::LoadFile("/dev/null"), nullptr);
    const std::filesystem::path self = std::filesystem::path(VT_SOURCE_DIR) / "platform/ui/tests/CFontFace_test.cpp";
    EXPECT_EQ(CFontFace::LoadFile(self.string()), nullptr);
}

TEST(CFontFace, InstalledFontListNamesEachPresentFaceInOrder)
{
    const auto list = CFontFace::ListInstalledFonts();
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1].first.CompareNoCase(list[i].first), 0);
    if (!Installed(CFontFace::Sans, true, false))
        GTEST_SKIP() << "fonts-liberation is not installed";
    bool found = false;
    for (const auto& [name, file] : list) {
        if (name == "Arial Bold (TrueType)") {
            EXPECT_EQ(file, "LiberationSans-Bold.ttf");
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // "Arial (TrueType)" sorts before "Arial Bold (TrueType)": "(" comes before "B".
    EXPECT_EQ(list.front().first, "Arial (TrueType)");
}
