#include "model/CQuorvexFont.h"

#include "model/CMyDC.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CFontFace.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

using namespace RecordArchive;

// Metrics come from Liberation Sans (or its fixed table, which holds the same values), as
// read from the font files' tables: 2048 units per em, Windows ascent 1854 and descent 434.
// Regular: "A" 1366, "B" 1366, "?" 1139, "°" 819, widest advance 2240. Bold: "A" 1479,
// widest advance 2283. The display measures at 96 pixels per inch.
//
// At the reference em of 10,000 pixels: cell 1854 x 10000 / 2048 = 9052.7 -> 9053 plus
// 434 x 10000 / 2048 = 2119.1 -> 2119, height 11172; a metric at size s inches is
// s / (10000 / 96) x (value / 96) = s x value / 10000.

namespace {

// A measuring device whose metrics fail above a height, to drive the retry.
class CFailingIC : public CRecordingDC {
public:
    explicit CFailingIC(int largestWorking) : m_LargestWorking(largestWorking) {}
    int m_Attempts = 0;

protected:
    bool GetTextMetricsImpl(TEXTMETRIC* metrics) const override
    {
        ++const_cast<CFailingIC*>(this)->m_Attempts;
        if (-State().m_Font.lfHeight > m_LargestWorking)
            return false;
        return CRecordingDC::GetTextMetricsImpl(metrics);
    }

private:
    int m_LargestWorking;
};

Bytes LogFontBytes(const LOGFONT& font)
{
    Bytes bytes(sizeof(LOGFONT));
    std::memcpy(bytes.data(), &font, sizeof(LOGFONT));
    return bytes;
}

} // namespace

TEST(CQuorvexFont, BoldTwelvePointArial)
{
    const CQuorvexFont font("Arial", 12, true);
    EXPECT_DOUBLE_EQ(font.GetSize(), 1.0 / 6);
    EXPECT_EQ(font.GetLogFont().lfWeight, FW_BOLD);
    EXPECT_EQ(font.GetDisplayName(), "Arial Bold");
    EXPECT_EQ(font.m_ClassTag, 0x22);
    EXPECT_EQ(font.GetLogFont().lfHeight, -10000); // measured at the reference height
    EXPECT_DOUBLE_EQ(font.GetReferenceHeight(), 10000.0 / 96);
    EXPECT_NEAR(font.GetLineHeight(), 11172.0 / 6 / 10000, 1e-12);     // 0.1862 inch
    EXPECT_NEAR(font.GetMaxCharWidth(), 11147.0 / 6 / 10000, 1e-12);   // 2283 -> 11147.46 -> 11147
    EXPECT_NEAR(font.GetCharWidth('A'), 7222.0 / 6 / 10000, 1e-12);    // 1479 -> 7221.68 -> 7222
    EXPECT_NEAR(font.GetCharWidth(0xB0), 3999.0 / 6 / 10000, 1e-12);   // 819 -> 3999.02 -> 3999
}

TEST(CQuorvexFont, MetricsScaleWithTheSize)
{
    CQuorvexFont font("Arial", 12, false);
    const double line = font.GetLineHeight();
    font.ScaleSize(2.0);
    EXPECT_DOUBLE_EQ(font.GetSize(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(font.GetLineHeight(), 2 * line);
    font.SetPointSize(36);
    EXPECT_DOUBLE_EQ(font.GetSize(), 0.5);
    EXPECT_NEAR(font.GetLineHeight(), 0.5 * 11172 / 10000, 1e-12);
}

TEST(CQuorvexFont, WidthsPerByteOfUtf8Text)
{
    const CQuorvexFont font("Arial", 12, false);
    // "A", "°" (two bytes), "Ω" (two bytes; not in Windows-1252, measured as "?").
    const std::vector<double> widths = font.GetTextWidths("A\xC2\xB0\xCE\xA9");
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_NEAR(widths[0], 6670.0 / 6 / 10000, 1e-12); // 1366 -> 6669.9 -> 6670
    EXPECT_NEAR(widths[1], 3999.0 / 6 / 10000, 1e-12);
    EXPECT_EQ(widths[2], 0.0);
    EXPECT_NEAR(widths[3], 5562.0 / 6 / 10000, 1e-12); // "?" 1139 -> 5561.5 -> 5562
    EXPECT_EQ(widths[4], 0.0);
    EXPECT_TRUE(font.GetTextWidths("").empty());
}

TEST(CQuorvexFont, TextExtentAtAThousandfoldSize)
{
    CQuorvexFont font("Arial", 12, false);
    // Em 96 x (1/6) x 1000 = 16000 pixels: "A" and "B" 1366 x 16000 / 2048 = 10671.875 -> 10672
    // each; height 1854 -> 14484.375 -> 14484 plus 434 -> 3390.625 -> 3391.
    const CSizeD extent = font.GetTextExtent("AB");
    EXPECT_NEAR(extent.cx, 21344.0 / 96000, 1e-12);
    EXPECT_NEAR(extent.cy, 17875.0 / 96000, 1e-12);
    EXPECT_EQ(font.GetLogFont().lfHeight, -16000);
}

TEST(CQuorvexFont, CopiesMatchUntilOneIsDrawn)
{
    const CQuorvexFont original("Arial", 10, false);
    CQuorvexFont copy(original);
    EXPECT_FALSE(copy.IsDifferent(original));
    EXPECT_TRUE(copy.HasDeviceFont());

    CRecordingDC screen; // 96 pixels per inch
    CMyDC dc(&screen, 1.0);
    CFont* previous = copy.SelectInto(dc);
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(previous->IsStockObject());
    // 10 points = 10/72 inch x 96 = 13.33 -> 13 pixels.
    EXPECT_EQ(screen.GetRecords(DCCall::SelectFont).back().m_Font.lfHeight, -13);
    dc.SelectObject(previous);
    EXPECT_TRUE(copy.IsDifferent(original));

    // At another zoom the font is made again for the new height.
    CMyDC zoomed(&screen, 3.0);
    previous = copy.SelectInto(zoomed);
    EXPECT_EQ(screen.GetRecords(DCCall::SelectFont).back().m_Font.lfHeight, -40); // 13.33 x 3
    zoomed.SelectObject(previous);

    // Assignment measures again, so the height field is the reference one once more; then
    // the colour and the size each make a difference on their own.
    CQuorvexFont assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetLogFont().lfHeight, -10000);
    EXPECT_FALSE(assigned.IsDifferent(original));
    assigned.SetColour(RGB(1, 0, 0));
    EXPECT_TRUE(assigned.IsDifferent(original));
    assigned.SetColour(RGB(0, 0, 0));
    assigned.ScaleSize(1.0 + 1e-15);
    EXPECT_TRUE(assigned.IsDifferent(original));
}

TEST(CQuorvexFont, MeasuringRetriesAtLowerHeightsAndGivesUpAfterOneHundred)
{
    CQuorvexFont font;
    CFailingIC lower(9800);
    EXPECT_TRUE(font.MeasureOn(lower));
    EXPECT_EQ(lower.m_Attempts, 3); // 10000, 9900, 9800
    EXPECT_EQ(font.GetLogFont().lfHeight, -9800);
    EXPECT_DOUBLE_EQ(font.GetReferenceHeight(), 9800.0 / 96);
    const double line = font.GetLineHeight();
    // Cell at em 9800: 1854 -> 8871.68 -> 8872, 434 -> 2076.76 -> 2077, 10949.
    EXPECT_NEAR(line, (1.0 / 6) / 9800 * 10949, 1e-12);

    CFailingIC never(0);
    EXPECT_FALSE(font.MeasureOn(never));
    EXPECT_EQ(never.m_Attempts, 100);
    EXPECT_FALSE(font.HasDeviceFont());
    EXPECT_DOUBLE_EQ(font.GetReferenceHeight(), 1.0);
    EXPECT_EQ(font.GetLogFont().lfHeight, -100);
    // The other reference values stay from the last success, now scaled by size / 1.
    EXPECT_NEAR(font.GetLineHeight(), (1.0 / 6) * 10949 / 96, 1e-12);

    const CQuorvexFont unmeasured;
    EXPECT_EQ(unmeasured.GetLineHeight(), 0.0);
    EXPECT_EQ(unmeasured.GetCharWidth('A'), 0.0);
}

TEST(CQuorvexFont, DialogHeightsAndDisplayNames)
{
    CQuorvexFont font("Arial", 12, false);
    LOGFONT forDialog;
    font.GetLogFontForDialog(&forDialog);
    EXPECT_EQ(forDialog.lfHeight, -16); // 96 x 1/6
    forDialog.lfHeight = -24;
    forDialog.lfItalic = 1;
    font.SetLogFont(forDialog);
    EXPECT_DOUBLE_EQ(font.GetSize(), 0.25);
    EXPECT_EQ(font.GetDisplayName(), "Arial Italic");

    struct Case {
        LONG weight;
        BYTE italic;
        const char* name;
    };
    const Case cases[] = {
        {400, 0, "Courier New"}, {600, 0, "Courier New"}, {700, 0, "Courier New Bold"},
        {900, 1, "Courier New Bold Italic"}, {400, 1, "Courier New Italic"},
    };
    for (const Case& c : cases) {
        LOGFONT lf = font.GetLogFont();
        lf.lfWeight = c.weight;
        lf.lfItalic = c.italic;
        SetFaceName(lf, "Courier New");
        font.SetLogFont(lf);
        EXPECT_EQ(font.GetDisplayName(), c.name);
    }
}

TEST(CQuorvexFont, FontFileNamesOfInstalledFaces)
{
    EXPECT_EQ(CQuorvexFont("No Such Face", 12, false).GetFontFileName(), "");
    if (CFontFace::FindFile(CFontFace::Sans, true, false).empty())
        GTEST_SKIP() << "fonts-liberation is not installed";
    EXPECT_EQ(CQuorvexFont("Arial", 12, true).GetFontFileName(), "LiberationSans-Bold.ttf");
    EXPECT_EQ(CQuorvexFont("Arial", 12, false).GetFontFileName(), "LiberationSans-Regular.ttf");
    EXPECT_EQ(CQuorvexFont("times new roman", 12, false).GetFontFileName(), "LiberationSerif-Regular.ttf");
}

TEST(CQuorvexFont, RecordRoundTrip)
{
    CQuorvexFont font("Times New Roman", 18, true);
    LOGFONT lf = font.GetLogFont();
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    lf.lfEscapement = 900;
    font.SetLogFont(lf); // size |-10000| / 96 inches
    font.ScaleSize(0.01);
    font.SetColour(RGB(0x12, 0x34, 0x56));

    CQuorvexFile out;
    const Bytes bytes = Store(font, out);
    ASSERT_EQ(bytes.size(), 8u + 60u + 4u);
    EXPECT_EQ(out.GetObjectVersion(0x22), 1);
    double size = 0;
    std::memcpy(&size, bytes.data(), 8);
    EXPECT_DOUBLE_EQ(size, 10000.0 / 96 * 0.01);
    // The height field holds the size in hundredths of an inch: 1.0417 in -> -104.
    LOGFONT stored = font.GetLogFont();
    stored.lfHeight = -104;
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 68), LogFontBytes(stored));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0x12, 0x34, 0x56, 0x00}));

    CQuorvexFile in;
    FillTable(in, {{0x22, 1}});
    CQuorvexFont loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded.IsDifferent(font));
    EXPECT_EQ(GetFaceName(loaded.GetLogFont()), "Times New Roman");
    EXPECT_EQ(loaded.GetLogFont().lfWeight, FW_BOLD);
    EXPECT_EQ(loaded.GetLogFont().lfEscapement, 900);
    EXPECT_EQ(loaded.GetColour(), RGB(0x12, 0x34, 0x56));
    EXPECT_DOUBLE_EQ(loaded.GetReferenceHeight(), 10000.0 / 96); // measured on loading
}

// The height field is the font's working storage (the height it was last measured or drawn at):
// the stored bytes must not depend on whether or at what zoom the font was drawn.
TEST(CQuorvexFont, StoredBytesDoNotDependOnDrawing)
{
    CQuorvexFont font("Arial", 10, false);
    CQuorvexFile before;
    const Bytes measured = Store(font, before);
    CRecordingDC screen;
    for (const double zoom : {1.0, 3.0, 0.25}) {
        CMyDC dc(&screen, zoom);
        CFont* previous = font.SelectInto(dc);
        dc.SelectObject(previous);
        (void)font.GetTextExtent("Pump P-1");
        CQuorvexFile after;
        EXPECT_EQ(Store(font, after), measured) << zoom;
    }
    // 10 points = 10/72 in = 0.1389 in: -14 hundredths.
    std::int32_t height = 0;
    std::memcpy(&height, measured.data() + 8, 4);
    EXPECT_EQ(height, -14);
}

TEST(CQuorvexFont, VersionZeroKeptTheHeightInHundredthsOfAnInch)
{
    LOGFONT lf;
    lf.lfHeight = -17;
    lf.lfWeight = FW_NORMAL;
    SetFaceName(lf, "Arial");
    Bytes bytes = LogFontBytes(lf);
    Append(bytes, {0xFF, 0x00, 0x00, 0x00}); // red
    CQuorvexFile in;
    FillTable(in, {{0x22, 0}});
    CQuorvexFont loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_DOUBLE_EQ(loaded.GetSize(), 0.17);
    EXPECT_EQ(loaded.GetColour(), RGB(255, 0, 0));
    EXPECT_EQ(loaded.GetLogFont().lfHeight, -10000);
}

TEST(CQuorvexFont, UnreadableRecordsAreRefused)
{
    const CQuorvexFont font("Arial", 12, false);
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CQuorvexFont (stored version 65535, current version 1)"},
        {"version 2", true, 2, "CQuorvexFont (stored version 2, current version 1)"},
        {"version 0xFFFE", true, 0xFFFE, "CQuorvexFont (stored version 65534, current version 1)"},
    };
    CQuorvexFile out;
    CQuorvexFont copy(font);
    const Bytes bytes = Store(copy, out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x22, c.version}});
        CQuorvexFont loaded("Courier New", 9, false);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
        EXPECT_EQ(GetFaceName(loaded.GetLogFont()), "Courier New"); // untouched
    }
    // A size that is no length (the record's first double) is refused the same way.
    for (const double size : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        Bytes damaged;
        AppendDouble(damaged, size);
        damaged.insert(damaged.end(), bytes.begin() + 8, bytes.end());
        CQuorvexFile in;
        FillTable(in, {{0x22, 1}});
        CQuorvexFont loaded("Courier New", 9, false);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, damaged, in, "CQuorvexFont: size (stored version 1, current version 1)"));
        EXPECT_DOUBLE_EQ(loaded.GetSize(), 9.0 / 72);
    }
    // A record cut short fails without changing the font either.
    CQuorvexFile in;
    FillTable(in, {{0x22, 1}});
    CQuorvexFont loaded("Courier New", 9, false);
    EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + 40), in), CArchiveException);
    EXPECT_DOUBLE_EQ(loaded.GetSize(), 9.0 / 72);
    EXPECT_EQ(GetFaceName(loaded.GetLogFont()), "Courier New");
}

TEST(CQuorvexFont, FaceNamesWithoutTerminatorFromFilesStayWithinTheirField)
{
    LOGFONT lf;
    lf.lfHeight = -17;
    std::memset(lf.lfFaceName, 'X', sizeof(lf.lfFaceName)); // 32 bytes, no zero
    Bytes bytes = LogFontBytes(lf);
    Append(bytes, {0, 0, 0, 0});
    CQuorvexFile in;
    FillTable(in, {{0x22, 0}});
    CQuorvexFont loaded;
    Load(loaded, bytes, in);
    EXPECT_EQ(GetFaceName(loaded.GetLogFont()), CString('X', 32));
    EXPECT_EQ(loaded.GetDisplayName(), CString('X', 32));
    EXPECT_GT(loaded.GetLineHeight(), 0.0); // measured with the substitute face
}

TEST(CQuorvexFont, FaceNameIsStoredAsSingleByteText)
{
    // "Café Sans" holds é (U+00E9), two bytes in memory and the one byte E9 in the file.
    LOGFONT lf;
    lf.lfHeight = -10;
    lf.lfWeight = FW_NORMAL;
    SetFaceName(lf, "Café Sans");
    CQuorvexFont font;
    font.SetLogFont(lf);
    CQuorvexFile out;
    const Bytes bytes = Store(font, out);
    ASSERT_EQ(bytes.size(), 8u + 60u + 4u);
    // The face name begins 28 bytes into the 60-byte logical font, which follows the size.
    const Bytes face(bytes.begin() + 8 + 28, bytes.begin() + 8 + 28 + 10);
    EXPECT_EQ(face, (Bytes{'C', 'a', 'f', 0xE9, ' ', 'S', 'a', 'n', 's', 0}));

    CQuorvexFile in;
    FillTable(in, {{0x22, 1}});
    CQuorvexFont loaded;
    Load(loaded, bytes, in);
    EXPECT_EQ(GetFaceName(loaded.GetLogFont()), "Café Sans");
}
