#include "platform/ui/CTabCheckListBox.h"

#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

// Every character 6 pixels wide, text 12 high, average character 6 (or as given): widths are
// then counted by hand.
class FixedMetricsDC : public CRecordingDC {
public:
    explicit FixedMetricsDC(int average = 6) : m_Average(average) {}

protected:
    CSize GetTextExtentImpl(const CString& text) const override { return CSize(6 * text.GetLength(), 12); }
    bool GetTextMetricsImpl(TEXTMETRIC* tm) const override
    {
        *tm = TEXTMETRIC();
        tm->tmHeight = 12;
        tm->tmAveCharWidth = m_Average;
        return true;
    }

private:
    int m_Average;
};

struct TabCase {
    const char* name;
    std::vector<const char*> items;
    int average;
    std::vector<int> stops;
};

} // namespace

TEST(CTabCheckListBox, TabStopsFollowTheWidestTextOfEachColumn)
{
    // Check mark 13 px, dialog base unit 8 px; position = 13 + 4 * trunc(1.5 w) / 8, cumulative.
    const TabCase cases[] = {
        // no tab: half the average character, 6 / 2 = 3
        {"no tab", {"Pipe", "Duct"}, 6, {3}},
        // the font gives no average: half the base unit, 8 / 2 = 4
        {"no tab, no average", {"Pipe"}, 0, {4}},
        // "Ductwork" 48 px is the wider first column: 13 + 4 * 72 / 8 = 49
        {"one tab", {"Pipe\tA", "Ductwork\tB"}, 6, {49}},
        // first column "abc" 18 -> 27 -> 13 + 108 / 8 = 26; second "bb" 12 -> 18 -> 13 + 9 = 22;
        // cumulative 26, 48. The item without its second tab still counts in the first column.
        {"two tabs", {"a\tbb\tc", "abc\td\te", "x\ty"}, 6, {26, 48}},
        // an empty first column: 13 + 0
        {"empty column", {"\tA"}, 6, {13}},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTabCheckListBox list;
        list.Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), nullptr, 1);
        for (const char* item : c.items)
            list.AddString(item);
        FixedMetricsDC dc(c.average);
        list.ComputeTabStops(dc);
        EXPECT_EQ(list.GetTabStops(), c.stops);
    }
}

TEST(CTabCheckListBox, RecomputingDropsTheOldStops)
{
    CTabCheckListBox list;
    list.Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), nullptr, 1);
    list.AddString("a\tb\tc");
    FixedMetricsDC dc;
    list.ComputeTabStops(dc);
    ASSERT_EQ(list.GetTabStops().size(), 2u);
    list.ResetContent();
    list.AddString("Pipe");
    list.ComputeTabStops(dc);
    EXPECT_EQ(list.GetTabStops(), std::vector<int>{3});
}

namespace {

struct DrawCase {
    const char* name;
    bool itemEnabled;
    UINT state;
    COLORREF text;
    COLORREF back;
};

} // namespace

TEST(CTabCheckListBox, DrawsColumnsCentredInTheSchemeColours)
{
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const COLORREF grey = RGB(128, 128, 128), highlight = RGB(0, 120, 215);
    const DrawCase cases[] = {
        {"enabled", true, 0, black, white},
        {"enabled, selected", true, ODS_SELECTED, white, highlight},
        {"disabled", false, 0, grey, white},
        // a disabled item is not highlighted even when selected
        {"disabled, selected", false, ODS_SELECTED, grey, white},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTabCheckListBox list;
        list.Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), nullptr, 1);
        list.AddString("Pipe\tA");
        list.AddString("Ductwork\tB");
        list.Enable(1, c.itemEnabled);
        FixedMetricsDC dc;
        list.ComputeTabStops(dc); // {49}
        dc.ClearRecords();

        DRAWITEMSTRUCT dis;
        dis.itemID = 1;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = c.state;
        dis.pDC = &dc;
        dis.rcItem = CRect(10, 20, 210, 36);
        list.DrawItem(dis);

        const std::vector<CDCRecord> drawn = dc.GetDrawingRecords();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].m_Call, DCCall::FillSolidRect);
        EXPECT_EQ(drawn[0].m_Rect, CRect(10, 20, 210, 36));
        EXPECT_EQ(drawn[0].m_Color, c.back);
        // item 16 high, text 12: 20 + (16 - 12) / 2 = 22. Second column at 49 dialog units
        // = 49 * 8 / 4 = 98 px from the item's left edge 10.
        EXPECT_EQ(drawn[1].m_Text, CString("Ductwork"));
        EXPECT_EQ(drawn[1].m_Points[0], CPoint(10, 22));
        EXPECT_EQ(drawn[2].m_Text, CString("B"));
        EXPECT_EQ(drawn[2].m_Points[0], CPoint(108, 22));
        EXPECT_EQ(drawn[1].m_State.m_TextColor, c.text);
        // the colours are given back
        EXPECT_EQ(dc.GetTextColor(), black);
        EXPECT_EQ(dc.GetBkColor(), white);
    }
}

TEST(CTabCheckListBox, TextNeverStartsAboveAShortItemAndFocusIsOutlined)
{
    CTabCheckListBox list;
    list.Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), nullptr, 1);
    list.AddString("Pipe");
    FixedMetricsDC dc;
    DRAWITEMSTRUCT dis;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_FOCUS;
    dis.pDC = &dc;
    dis.rcItem = CRect(0, 40, 100, 48); // 8 high, text 12: (8 - 12) / 2 < 0 -> the top
    list.DrawItem(dis);
    const std::vector<CDCRecord> drawn = dc.GetDrawingRecords();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].m_Points[0], CPoint(0, 40));
    EXPECT_EQ(drawn[2].m_Call, DCCall::Rectangle);
    EXPECT_EQ(drawn[2].m_Rect, CRect(0, 40, 100, 48));
    EXPECT_EQ(drawn[2].m_State.m_Pen.elpPenStyle & 0xF, PS_DOT);

    // An index outside the list draws nothing.
    dc.ClearRecords();
    dis.itemID = 1;
    list.DrawItem(dis);
    EXPECT_TRUE(dc.GetDrawingRecords().empty());
}
