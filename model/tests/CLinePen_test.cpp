#include "model/CLinePen.h"

#include "model/CMyDC.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 100 pixels per inch: a length of 0.05 inch is 5 pixels.
CDeviceCaps Caps100()
{
    return CDeviceCaps::Screen(800, 600, 100);
}

// The pen in force for a line drawn with the selector of that style.
EXTLOGPEN PenOfStyle(int style, double width, COLORREF colour, LOGBRUSH* brush = nullptr)
{
    CRecordingDC target(Caps100());
    {
        CMyDC dc(&target, 1.0);
        CLinePen pen(&dc, static_cast<BYTE>(style), width, colour);
        dc.MoveTo(0, 0);
        dc.LineTo(10, 0);
    }
    const auto lines = target.GetRecords(DCCall::LineTo);
    if (lines.size() != 1)
        return EXTLOGPEN();
    if (brush)
        *brush = lines[0].m_State.m_Brush;
    return lines[0].m_State.m_Pen;
}

} // namespace

TEST(CLinePen, DashPatternsAsTheDeviceContextSeesThem)
{
    struct Case {
        int style;
        std::vector<DWORD> dashes; // pixels at 100 per inch; empty = solid
    };
    const Case cases[] = {
        {0, {}},
        {1, {20, 5}},                          // 0.2, 0.05
        {2, {3, 3}},                           // 0.03, 0.03
        {3, {5, 5, 2, 5}},                     // 0.05, 0.05, 0.02, 0.05
        {4, {5, 5, 2, 5}},
        {5, {50, 3, 5, 3}},                    // long dash, dot
        {6, {50, 3, 5, 3, 5, 3}},              // long dash, two dots
        {7, {50, 3, 5, 3, 5, 3, 5, 3}},        // long dash, three dots
        {8, {30, 5}},
        {9, {5, 2}},
        {10, {5, 5, 2, 5, 2, 5}},
        {11, {5, 5, 2, 5, 2, 5}},
        {12, {2, 2}},
        {15, {2, 2}},
        {16, {}},
        {255, {}},
    };
    for (const Case& c : cases) {
        LOGBRUSH brush;
        const EXTLOGPEN pen = PenOfStyle(c.style, 0.02, RGB(10, 20, 30), &brush);
        EXPECT_TRUE(pen.IsGeometric()) << c.style;
        EXPECT_EQ(pen.GetEndCap(), PS_ENDCAP_FLAT) << c.style;
        EXPECT_EQ(pen.GetJoin(), PS_JOIN_MITER) << c.style;
        EXPECT_EQ(pen.elpWidth, 2u) << c.style; // 0.02 inch
        EXPECT_EQ(pen.elpColor, RGB(10, 20, 30)) << c.style;
        EXPECT_EQ(pen.GetStyle(), c.dashes.empty() ? PS_SOLID : PS_USERSTYLE) << c.style;
        EXPECT_EQ(pen.elpStyleEntry, c.dashes) << c.style;
        EXPECT_EQ(brush.lbStyle, BS_SOLID) << c.style;
        EXPECT_EQ(brush.lbColor, RGB(10, 20, 30)) << c.style;
    }
}

TEST(CLinePen, DashesScaleWithTheZoom)
{
    CRecordingDC target(Caps100());
    {
        CMyDC dc(&target, 2.0);
        CLinePen pen(&dc, 1, 0.015, RGB(0, 0, 0)); // width 0.015 x 200 = 3
        dc.LineTo(1, 1);
    }
    const EXTLOGPEN pen = target.GetRecords(DCCall::LineTo)[0].m_State.m_Pen;
    EXPECT_EQ(pen.elpWidth, 3u);
    EXPECT_EQ(pen.elpStyleEntry, (std::vector<DWORD>{40, 10}));
}

TEST(CLinePen, RestoresThePreviousPenAndBrush)
{
    CRecordingDC target(Caps100());
    CPen mine(PS_DOT, 0, RGB(9, 9, 9));
    target.SelectObject(&mine);
    {
        CMyDC dc(&target, 1.0);
        CLinePen pen(&dc, 6, 0.01, RGB(255, 0, 0));
        dc.LineTo(1, 1);
    }
    target.LineTo(2, 2);
    const auto lines = target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_State.m_Pen.elpColor, RGB(255, 0, 0));
    EXPECT_EQ(lines[1].m_State.m_Pen, mine.GetDescription());
    EXPECT_EQ(lines[1].m_State.m_Brush.lbColor, RGB(255, 255, 255)); // the stock white brush again
    // Selecting once more answers the pen that was restored.
    CPen other(PS_SOLID, 0, 0);
    EXPECT_EQ(target.SelectObject(&other), &mine);
}

TEST(CLinePen, APenThatCannotBeMadeLeavesTheCurrentOne)
{
    CRecordingDC target(Caps100());
    {
        CMyDC dc(&target, 1.0);
        CLinePen pen(&dc, 1, -0.5, RGB(255, 0, 0)); // a negative width makes no pen
        dc.LineTo(1, 1);
    }
    const auto lines = target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_State.m_Pen.elpColor, RGB(0, 0, 0)); // the stock black pen
    EXPECT_EQ(lines[0].m_State.m_Brush.lbColor, RGB(255, 0, 0)); // the brush was made
    EXPECT_TRUE(GetLineStylePattern(0).empty());
    EXPECT_TRUE(GetLineStylePattern(16).empty());
    EXPECT_EQ(GetLineStylePattern(7).size(), 8u);
}
