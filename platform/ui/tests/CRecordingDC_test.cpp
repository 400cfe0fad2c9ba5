#include "platform/ui/CRecordingDC.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CPen.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

// Liberation Sans design values (2048 units per em, the same as the fixed table): "A" 1366,
// " " 569, U+20AC "€" 1139, ascent 1854, descent 434. At an em of 2048 pixels the advances
// are the design values themselves.

namespace {

LOGFONT Arial(LONG height)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    SetFaceName(font, "Arial");
    return font;
}

} // namespace

TEST(CRecordingDC, SelectionAnswersThePreviousObjectAndRecordsTheDrawingState)
{
    CRecordingDC dc;
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));

    CPen* oldPen = dc.SelectObject(&red);
    ASSERT_NE(oldPen, nullptr);
    EXPECT_TRUE(oldPen->IsStockObject()); // a new device context starts with the black pen
    EXPECT_EQ(oldPen->GetDescription().elpColor, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&blue);
    ASSERT_NE(oldBrush, nullptr);
    EXPECT_EQ(oldBrush->GetDescription().lbColor, RGB(255, 255, 255));

    dc.MoveTo(10, 20);
    dc.LineTo(30, 40);
    dc.Rectangle(1, 2, 3, 4);
    EXPECT_EQ(dc.SelectObject(oldPen), &red);
    EXPECT_EQ(dc.SelectObject(oldBrush), &blue);
    dc.LineTo(0, 0);

    const auto lines = dc.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(10, 20)); // where the line starts
    EXPECT_EQ(lines[0].m_Points, std::vector<CPoint>{CPoint(30, 40)});
    EXPECT_EQ(lines[0].m_State.m_Pen.elpColor, RGB(255, 0, 0));
    EXPECT_EQ(lines[0].m_State.m_Pen.elpWidth, 3u);
    EXPECT_EQ(lines[1].m_State.m_Pen.elpColor, RGB(0, 0, 0)); // restored before the second line
    const auto rects = dc.GetRecords(DCCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].m_Rect, CRect(1, 2, 3, 4));
    EXPECT_EQ(rects[0].m_State.m_Brush.lbColor, RGB(0, 0, 255));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(0, 0));
}

TEST(CRecordingDC, ObjectsThatWereNotMadeAreRefusedAndChangeNothing)
{
    CRecordingDC dc;
    CPen never;
    CBrush neither;
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    EXPECT_EQ(dc.SelectObject(&neither), nullptr);
    // A bitmap goes into memory device contexts only.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 10, 10));
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
    dc.LineTo(5, 5);
    const auto line = dc.GetRecords(DCCall::LineTo);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].m_State.m_Pen.elpColor, RGB(0, 0, 0));
    EXPECT_EQ(line[0].m_State.m_Pen.GetStyle(), PS_SOLID);
    const auto refused = dc.GetRecords(DCCall::SelectPen);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_FALSE(refused[0].m_Result);
}

TEST(CRecordingDC, PensKeepStyleWidthCapsJoinsAndUserDashes)
{
    LOGBRUSH brush;
    brush.lbColor = RGB(1, 2, 3);
    const DWORD dashes[] = {20, 5};
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER), 4, &brush, 2, dashes));
    const EXTLOGPEN& pen = dashed.GetDescription();
    EXPECT_TRUE(pen.IsGeometric());
    EXPECT_EQ(pen.GetStyle(), PS_USERSTYLE);
    EXPECT_EQ(pen.GetEndCap(), PS_ENDCAP_FLAT);
    EXPECT_EQ(pen.GetJoin(), PS_JOIN_MITER);
    EXPECT_EQ(pen.elpStyleEntry, (std::vector<DWORD>{20, 5}));
    EXPECT_EQ(pen.elpColor, RGB(1, 2, 3));

    struct Case {
        const char* name;
        DWORD style;
        int width;
        int count;
        const DWORD* entries;
    };
    const DWORD seventeen[17] = {};
    const Case refused[] = {
        {"user style without lengths", PS_GEOMETRIC | PS_USERSTYLE, 1, 0, nullptr},
        {"user style with 17 lengths", PS_GEOMETRIC | PS_USERSTYLE, 1, 17, seventeen},
        {"lengths for a solid pen", PS_GEOMETRIC | PS_SOLID, 1, 2, dashes},
        {"cosmetic pen 2 wide", PS_COSMETIC | PS_SOLID, 2, 0, nullptr},
        {"negative width", PS_GEOMETRIC | PS_SOLID, -1, 0, nullptr},
        {"unknown cap", PS_GEOMETRIC | 0x300, 1, 0, nullptr},
    };
    for (const Case& c : refused) {
        CPen p;
        EXPECT_FALSE(p.CreatePen(static_cast<int>(c.style), c.width, &brush, c.count, c.entries)) << c.name;
        EXPECT_EQ(p.GetSafeHandle(), nullptr) << c.name;
    }
    CPen twice(PS_DOT, 0, RGB(0, 0, 0));
    EXPECT_FALSE(twice.CreatePen(PS_SOLID, 1, RGB(0, 0, 0))); // made already
    EXPECT_TRUE(twice.DeleteObject());
    EXPECT_TRUE(twice.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    EXPECT_FALSE(GetStockObject(BLACK_PEN)->DeleteObject()); // stock objects stay
}

TEST(CRecordingDC, SavedLevelsRestoreSelectionColoursClipAndPosition)
{
    CRecordingDC dc;
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectObject(&green);
    dc.SetTextColor(RGB(9, 9, 9));
    dc.IntersectClipRect(0, 0, 10, 10);
    dc.MoveTo(7, 7);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetBkMode(TRANSPARENT);

    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(0, 0));
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 1920, 1080)); // the whole default surface again
    // The pen selected at level 1 was the stock black pen: selecting another answers it.
    CPen other(PS_SOLID, 1, RGB(1, 1, 1));
    EXPECT_TRUE(dc.SelectObject(&other)->IsStockObject());
    // Nothing is saved any more.
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(1));
    EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(CRecordingDC, ClippingIsInDevicePixelsAndFollowsTheWindowOrigin)
{
    CRecordingDC dc(CDeviceCaps::Screen(200, 100));
    dc.SetWindowOrg(50, 0); // logical x 50 is device x 0
    EXPECT_EQ(dc.IntersectClipRect(60, 10, 90, 40), SIMPLEREGION);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(60, 10, 90, 40));
    EXPECT_EQ(dc.GetRecords(DCCall::IntersectClipRect)[0].m_Rect, CRect(60, 10, 90, 40));
    EXPECT_TRUE(dc.RectVisible(CRect(80, 30, 200, 200)));
    EXPECT_FALSE(dc.RectVisible(CRect(90, 10, 100, 40)));  // right edge is outside
    EXPECT_FALSE(dc.RectVisible(CRect(0, 0, 60, 100)));
    // A second clip narrows the first; one that misses leaves nothing visible.
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 70, 100), SIMPLEREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(60, 10, 70, 40));
    EXPECT_EQ(dc.IntersectClipRect(100, 0, 120, 10), NULLREGION);
    EXPECT_FALSE(dc.RectVisible(CRect(60, 10, 70, 40)));
}

TEST(CRecordingDC, AnisotropicMappingScalesAndTextModeIgnoresExtents)
{
    CRecordingDC dc;
    // In MM_TEXT the extents stay 1 : 1.
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(20, 20);
    CPoint p(5, 5);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(5, 5));

    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(254, -127);
    dc.SetViewportOrg(10, 500);
    // x: 10 + 100 x 254 / 1000 = 35.4 -> 35; y: 500 - 300 x 127 / 1000 = 461.9 -> 462
    p = CPoint(100, 300);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(35, 462));
    dc.DPtoLP(&p);
    // back: (35 - 10) x 1000 / 254 = 98.4 -> 98; (462 - 500) x 1000 / -127 = 299.2 -> 299
    EXPECT_EQ(p, CPoint(98, 299));
    EXPECT_EQ(dc.SetWindowExt(0, 5), CSize(0, 0));
    EXPECT_EQ(dc.GetWindowExt(), CSize(1000, 1000));
    EXPECT_EQ(dc.SetMapMode(99), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
}

TEST(CRecordingDC, TextMetricsExtentsAndWindows1252CharacterCodes)
{
    CRecordingDC dc;
    const LOGFONT description = Arial(-2048);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    CFont* old = dc.SelectObject(&font);
    ASSERT_NE(old, nullptr);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmAscent, 1854);
    EXPECT_EQ(tm.tmDescent, 434);
    EXPECT_EQ(tm.tmHeight, 2288);
    EXPECT_EQ(dc.GetTextExtent("A A"), CSize(1366 + 569 + 1366, 2288));
    int widths[3] = {};
    // Code 0x80 is the euro sign in Windows-1252, 0x41 "A"; above 255 codes are Unicode.
    ASSERT_TRUE(dc.GetCharWidth(0x80, 0x80, &widths[0]));
    ASSERT_TRUE(dc.GetCharWidth(0x41, 0x41, &widths[1]));
    ASSERT_TRUE(dc.GetCharWidth(0x20AC, 0x20AC, &widths[2]));
    EXPECT_EQ(widths[0], 1139);
    EXPECT_EQ(widths[1], 1366);
    EXPECT_EQ(widths[2], 1139);
    EXPECT_FALSE(dc.GetCharWidth(2, 1, widths));
    dc.SelectObject(old);
    // The default font is the system font: bold, cell 16.
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmHeight, 16); // em 14: 1854 x 14 / 2048 = 12.67 -> 13, 434 x 14 / 2048 = 2.97 -> 3
}

TEST(CRecordingDC, TextCallsKeepTheirArgumentsAndAdvances)
{
    CRecordingDC dc;
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(100, 50, "Tag");
    const CRect box(0, 0, 40, 12);
    const int dx[] = {5, 6, 0, 7}; // "A", then "°" in two bytes, then "B"
    dc.SetBkColor(RGB(255, 224, 224));
    dc.ExtTextOut(0, 0, ETO_CLIPPED | ETO_OPAQUE, &box, "A\xC2\xB0" "B", dx);
    // Clipping and opaque filling without a rectangle are refused.
    EXPECT_FALSE(dc.ExtTextOut(0, 0, ETO_OPAQUE, nullptr, "x", nullptr));

    const auto text = dc.GetRecords(DCCall::TextOut);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].m_Points[0], CPoint(100, 50));
    EXPECT_EQ(text[0].m_Text, "Tag");
    EXPECT_EQ(text[0].m_State.m_TextAlign, TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(text[0].m_State.m_TextColor, RGB(200, 0, 0));
    const auto ext = dc.GetRecords(DCCall::ExtTextOut);
    ASSERT_EQ(ext.size(), 2u);
    EXPECT_TRUE(ext[0].m_Result);
    EXPECT_EQ(ext[0].m_Value, static_cast<long long>(ETO_CLIPPED | ETO_OPAQUE));
    EXPECT_EQ(ext[0].m_Rect, box);
    EXPECT_EQ(ext[0].m_Dx, (std::vector<int>{5, 6, 0, 7}));
    EXPECT_EQ(ext[0].m_State.m_BkColor, RGB(255, 224, 224));
    EXPECT_FALSE(ext[1].m_Result);
}

TEST(CRecordingDC, DrawTextBreaksWordsAlignsLinesAndMeasures)
{
    CRecordingDC dc;
    const LOGFONT description = Arial(-2048);
    CFont font;
    font.CreateFontIndirect(&description);
    dc.SelectObject(&font);
    // Width 3000: "A AA" is 1366 + 569 + 2732 = 4667 wide, so it breaks after "A"; "AA" is
    // 2732. Lines are 2288 high.
    CRect rect(0, 0, 3000, 100);
    const int height = dc.DrawText("A AA", &rect, DT_CENTER | DT_WORDBREAK);
    EXPECT_EQ(height, 2 * 2288);
    const auto drawn = dc.GetRecords(DCCall::DrawText);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].m_Lines.size(), 2u);
    EXPECT_EQ(drawn[0].m_Lines[0], std::make_pair(CPoint(817, 0), CString("A")));     // (3000 - 1366) / 2
    EXPECT_EQ(drawn[0].m_Lines[1], std::make_pair(CPoint(134, 2288), CString("AA"))); // (3000 - 2732) / 2

    CRect calc(10, 20, 3010, 30);
    EXPECT_EQ(dc.DrawText("A AA", &calc, DT_CALCRECT | DT_WORDBREAK), 4576);
    EXPECT_EQ(calc, CRect(10, 20, 3010, 20 + 4576));
    CRect single(0, 0, 100, 100);
    dc.DrawText("&Save", &single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.Width(), dc.GetTextExtent("Save").cx); // the prefix mark takes no room
    EXPECT_EQ(dc.GetRecords(DCCall::DrawText).size(), 1u);  // measuring draws nothing

    CRect bottom(0, 0, 5000, 3000);
    dc.DrawText("A", &bottom, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    EXPECT_EQ(dc.GetRecords(DCCall::DrawText)[1].m_Lines[0].first, CPoint(5000 - 1366, 3000 - 2288));
}

TEST(CRecordingDC, ShortPointListsAreRecordedAsRefused)
{
    CRecordingDC dc;
    const CPoint points[] = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_TRUE(dc.Polygon(points, 3));
    EXPECT_FALSE(dc.Polygon(points, 0));
    EXPECT_FALSE(dc.Polyline(points, 1));
    EXPECT_FALSE(dc.Polyline(nullptr, 3));
    const auto polygons = dc.GetRecords(DCCall::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].m_Points.size(), 3u);
    EXPECT_TRUE(polygons[1].m_Points.empty());
    EXPECT_FALSE(polygons[1].m_Result);
}

TEST(CRecordingDC, FillSolidRectLeavesTheBackgroundColourSet)
{
    CRecordingDC dc;
    dc.FillSolidRect(1, 2, 3, 4, RGB(10, 20, 30));
    const auto fills = dc.GetRecords(DCCall::FillSolidRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].m_Rect, CRect(1, 2, 4, 6));
    EXPECT_EQ(fills[0].m_Color, RGB(10, 20, 30));
    EXPECT_EQ(dc.GetBkColor(), RGB(10, 20, 30));
    CBrush brush(RGB(5, 5, 5));
    dc.FillRect(CRect(0, 0, 2, 2), &brush);
    EXPECT_EQ(dc.GetRecords(DCCall::FillRect)[0].m_Brush.lbColor, RGB(5, 5, 5));
}

TEST(CRecordingDC, MemoryDeviceContextDrawsIntoItsBitmapAndBlitsCarryItsRecords)
{
    CRecordingDC screen(CDeviceCaps::Screen(640, 480));
    std::unique_ptr<CDC> memory = screen.CreateCompatibleDC();
    ASSERT_TRUE(memory);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 100, 50));
    CBitmap* old = memory->SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    CRect box;
    memory->GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 100, 50)); // the surface is the bitmap
    memory->Ellipse(0, 0, 10, 10);
    EXPECT_TRUE(screen.BitBlt(5, 6, 100, 50, memory.get(), 0, 0, SRCCOPY));
    memory->SelectObject(old);

    const auto blits = screen.GetRecords(DCCall::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].m_Rect, CRect(5, 6, 105, 56));
    EXPECT_EQ(blits[0].m_Value, static_cast<long long>(SRCCOPY));
    // The bitmap selection and the ellipse; asking for the clip box is not recorded.
    ASSERT_EQ(blits[0].m_SourceRecords.size(), 2u);
    EXPECT_EQ(blits[0].m_SourceRecords[0].m_Call, DCCall::SelectBitmap);
    EXPECT_EQ(blits[0].m_SourceRecords[1].m_Call, DCCall::Ellipse);
    EXPECT_EQ(screen.GetDrawingRecords().size(), 1u);
}

TEST(CRecordingDC, InformationContextMeasuresButDoesNotDraw)
{
    std::unique_ptr<CDC> ic = CreateDisplayIC();
    EXPECT_EQ(ic->GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(ic->GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_FALSE(ic->LineTo(1, 1));
    EXPECT_FALSE(ic->Rectangle(0, 0, 1, 1));
    EXPECT_EQ(ic->CreateCompatibleDC(), nullptr);
    EXPECT_GT(ic->GetTextExtent("A").cx, 0);
    EXPECT_FALSE(ic->IsPrinting());
    CRecordingDC printer(CDeviceCaps::Printer(600, 4800, 6600, 150, 150));
    EXPECT_TRUE(printer.IsPrinting());
    EXPECT_EQ(printer.GetDeviceCaps(PHYSICALWIDTH), 5100);
    EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE), 203); // 4800 / 600 x 25.4 = 203.2 mm
}

// ---- The compact log

namespace {

// A headless device context that keeps every call as the whole record it is handed, its bit
// transfers with the records of a source of its own kind: what the recording device context's
// compact log has to give back.
class CWholeRecordsDC : public CHeadlessDC {
public:
    explicit CWholeRecordsDC(const CDeviceCaps& caps = CDeviceCaps()) : CHeadlessDC(caps) {}
    std::vector<CDCRecord> m_Records;

protected:
    void OnRecord(CDCRecord& record) override
    {
        if (const auto* source = dynamic_cast<const CWholeRecordsDC*>(record.m_pSource))
            record.m_SourceRecords = source->m_Records;
        record.m_pSource = nullptr;
        m_Records.push_back(record);
    }
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override { return std::make_unique<CWholeRecordsDC>(GetCaps()); }
};

void ExpectSameRecords(const std::vector<CDCRecord>& expected, const std::vector<CDCRecord>& actual)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CDCRecord& e = expected[i];
        const CDCRecord& a = actual[i];
        SCOPED_TRACE(testing::Message() << "record " << i << " " << GetDCCallName(e.m_Call));
        EXPECT_EQ(a.m_Call, e.m_Call);
        EXPECT_EQ(a.m_Result, e.m_Result);
        EXPECT_EQ(a.m_Value, e.m_Value);
        EXPECT_EQ(a.m_Color, e.m_Color);
        EXPECT_EQ(a.m_Points, e.m_Points);
        EXPECT_EQ(a.m_Rect, e.m_Rect);
        EXPECT_EQ(a.m_HasRect, e.m_HasRect);
        EXPECT_EQ(a.m_Text, e.m_Text);
        EXPECT_EQ(a.m_Dx, e.m_Dx);
        EXPECT_EQ(a.m_Lines, e.m_Lines);
        EXPECT_TRUE(a.m_Pen == e.m_Pen);
        EXPECT_TRUE(a.m_Brush == e.m_Brush);
        EXPECT_TRUE(a.m_Font == e.m_Font);
        EXPECT_TRUE(a.m_State == e.m_State);
        EXPECT_EQ(a.m_State.m_Position, e.m_State.m_Position);
        EXPECT_EQ(a.m_pSource, nullptr);
        ExpectSameRecords(e.m_SourceRecords, a.m_SourceRecords);
    }
}

// Every call, refused ones too, with attributes changing between them: pens solid and dashed,
// fonts, colours, modes, mapping, clipping, saved levels, coordinates at the ends of the int
// range, point lists longer than a call holds in place, texts with widths and laid-out lines,
// and a bit transfer from a memory device context of the same kind.
void DrawEverything(CDC& dc)
{
    LOGBRUSH brushColour;
    brushColour.lbColor = RGB(1, 2, 3);
    const DWORD dashes[] = {20, 5, 7};
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT), 4, &brushColour, 3, dashes));
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    const LOGFONT arial = Arial(-24);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&arial));
    CPen never;

    CPen* oldPen = dc.SelectObject(&red);
    dc.MoveTo(INT_MIN, INT_MAX);
    dc.LineTo(INT_MAX, INT_MIN);
    dc.LineTo(0, 0);
    dc.SelectObject(&dashed);
    dc.LineTo(-5, 7);
    dc.SelectObject(&never);
    dc.SelectObject(&red);
    dc.LineTo(3, 3);
    CBrush* oldBrush = dc.SelectObject(&blue);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SelectStockObject(NULL_BRUSH);
    dc.SelectStockObject(99);
    dc.SetTextColor(RGB(9, 8, 7));
    dc.SetBkColor(0);
    dc.SetBkColor(RGB(250, 250, 250));
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkMode(-5);
    dc.SetTextAlign(0xFFFFFFFFu);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetArcDirection(AD_CLOCKWISE);
    dc.SetArcDirection(7);

    const int level = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, -1000);
    dc.SetViewportExt(100, 100);
    dc.SetWindowExt(0, 5);
    dc.SetWindowOrg(-40, 60);
    dc.SetViewportOrg(CPoint(10, 20));
    dc.IntersectClipRect(-100, -200, 300, 400);
    dc.Rectangle(1, 2, 3, 4);
    dc.RestoreDC(level);
    dc.RestoreDC(7);
    dc.SetMapMode(42);

    const CPoint one[] = {{1, 1}};
    const CPoint two[] = {{1, 1}, {2, 2}};
    const CPoint many[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-3, 4}, {5, -6}, {7, 8}, {9, 1}, {2, 2}, {0, 0}};
    dc.Polyline(one, 1);
    dc.Polyline(nullptr, 3);
    dc.Polyline(two, 2);
    dc.Polygon(many, 10);
    dc.RoundRect(0, 0, 20, 10, 4, 6);
    dc.Ellipse(CRect(5, 5, -5, -5));
    dc.Arc(0, 0, 100, 50, 100, 25, 0, 25);
    dc.FillRect(CRect(0, 0, 2, 2), &blue);
    dc.FillRect(CRect(0, 0, 2, 2), nullptr);
    dc.FillSolidRect(CRect(1, 1, 5, 5), 0);
    dc.FillSolidRect(CRect(1, 1, 5, 5), RGB(4, 5, 6));

    dc.SetTextAlign(TA_UPDATECP);
    dc.TextOut(100, 100, "A \xE2\x82\xAC");
    dc.TextOut(0, 0, "");
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    const CRect box(0, 0, 500, 100);
    const int dx[] = {10, 20, 30};
    dc.ExtTextOut(4, 5, ETO_CLIPPED | ETO_OPAQUE, &box, "ABC", dx);
    dc.ExtTextOut(4, 5, ETO_OPAQUE, nullptr, "x", nullptr);
    CRect rect(0, 0, 3000, 10000);
    dc.DrawText("A AA A\nAAAA", &rect, DT_CENTER | DT_WORDBREAK);

    std::unique_ptr<CDC> memory = dc.CreateCompatibleDC();
    ASSERT_TRUE(memory);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 100, 50));
    CBitmap* oldBitmap = memory->SelectObject(&bitmap);
    memory->Ellipse(0, 0, 10, 10);
    dc.BitBlt(5, 6, 100, 50, memory.get(), 1, 2, SRCCOPY);
    dc.BitBlt(5, 6, 100, 50, nullptr, 1, 2, SRCCOPY);
    memory->SelectObject(oldBitmap);

    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.LineTo(1, 2);
}

} // namespace

TEST(CRecordingDC, TheLogGivesBackEveryRecordAsItWasHandedOn)
{
    CWholeRecordsDC whole(CDeviceCaps::Screen(640, 480));
    DrawEverything(whole);
    CRecordingDC recording(CDeviceCaps::Screen(640, 480));
    DrawEverything(recording);
    // The script ran to its end.
    ASSERT_FALSE(whole.m_Records.empty());
    EXPECT_EQ(whole.m_Records.back().m_Points, (std::vector<CPoint>{CPoint(1, 2)}));
    const auto log = recording.GetRecords();
    ExpectSameRecords(whole.m_Records, std::vector<CDCRecord>(log.begin(), log.end()));

    // Reading by index, from either end, and by kind agrees with reading in order.
    ASSERT_EQ(log.size(), whole.m_Records.size());
    EXPECT_FALSE(log.empty());
    ExpectSameRecords({whole.m_Records.front(), whole.m_Records[17], whole.m_Records.back()},
                      {log.front(), log[17], log.back()});
    std::vector<CDCRecord> lines;
    std::vector<CDCRecord> drawn;
    for (const CDCRecord& record : whole.m_Records) {
        if (record.m_Call == DCCall::LineTo)
            lines.push_back(record);
        if (IsDrawingCall(record.m_Call))
            drawn.push_back(record);
    }
    ExpectSameRecords(lines, recording.GetRecords(DCCall::LineTo));
    ExpectSameRecords(drawn, recording.GetDrawingRecords());
}

TEST(CRecordingDC, AnEmptiedLogRecordsTheAttributesStillInForce)
{
    CRecordingDC dc;
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    dc.ClearRecords();
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_EQ(dc.GetRecords().begin(), dc.GetRecords().end());
    dc.LineTo(5, 6);
    const auto log = dc.GetRecords();
    ASSERT_EQ(log.size(), 1u);
    const CDCRecord line = log.front();
    EXPECT_EQ(line.m_Call, DCCall::LineTo);
    EXPECT_EQ(line.m_State.m_Pen.elpColor, RGB(255, 0, 0));
    EXPECT_EQ(line.m_State.m_Pen.elpWidth, 3u);
    EXPECT_EQ(line.m_State.m_Position, CPoint(3, 4));
}

TEST(CRecordingDC, ALongDrawingTakesThirtyTwoBytesACall)
{
    // 20,000 lines (a move and a line each), their pen changing every ten lines between a red
    // one and a dashed one: 40,000 moves and lines and 2,000 pen selections, 42,000 calls.
    CRecordingDC dc;
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    LOGBRUSH green;
    green.lbColor = RGB(0, 255, 0);
    const DWORD dashes[] = {6, 2};
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE), 2, &green, 2, dashes));
    for (int i = 0; i < 20000; ++i) {
        if (i % 10 == 0)
            dc.SelectObject(i % 20 == 0 ? &red : &dashed);
        dc.MoveTo(i, -i);
        dc.LineTo(-i, i);
    }
    const std::size_t calls = dc.GetRecords().size();
    ASSERT_EQ(calls, 42000u);
    // 32 bytes a call; the calls are kept in blocks of 4,096, so the last block of the eleven
    // (42,000 / 4,096 = 10.3) is partly empty: 11 x 4,096 x 32 = 1,441,792 bytes. The three
    // attribute sets and two pens met, and the tables that find them, take a few kilobytes more.
    const std::size_t size = dc.GetStorageSize();
    EXPECT_GE(size, 1441792u);
    EXPECT_LE(size, 1441792u + 16384u);
    EXPECT_EQ(dc.GetRecords()[41999].m_State.m_Pen.elpStyleEntry, (std::vector<DWORD>{6, 2}));
    EXPECT_EQ(dc.GetRecords()[41999].m_Points, (std::vector<CPoint>{CPoint(-19999, 19999)}));

    // Emptied, the log keeps its room for the next drawing.
    dc.ClearRecords();
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_GE(dc.GetStorageSize(), 1441792u);
}
