#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPoint.h"
#include "model/CQuorvexDataFile.h"
#include "model/CSpace.h"
#include "model/tests/ComponentTestKit.h"
#include "platform/ui/CRecordingDC.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

namespace {

constexpr WORD TipBoxId = 310;   // a 2 x 2 box with a port on its left and one on its right
constexpr WORD TipSpaceId = 311; // a 2 x 2 box without ports

// A component of the tip box symbol whose ports are named "Supply" and "Return".
class CTipBox : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CTipBox, CComponent)

public:
    explicit CTipBox(CProject* project) : CComponent(project) { m_ConnectPointArray.SetSize(2); }
    int GetConnectPointCount() const override { return 2; }
    WORD GetMasterId(const CComponent*) const override { return TipBoxId; }
    void GetConnectPointName(int port) override
    {
        if (CConnectPoint* point = GetConnectPoint(port))
            point->SetName(port == 0 ? "Supply" : "Return");
    }
    CComponent* Clone() const override { return new CTipBox(*this); }
};

// A space drawn as a plain box.
class CTipSpace : public CSpace {
    IMPLEMENT_DYNAMIC_INLINE(CTipSpace, CSpace)

public:
    explicit CTipSpace(CProject* project) : CSpace(project) {}
    WORD GetMasterId(const CComponent*) const override { return TipSpaceId; }
    CComponent* Clone() const override { return new CTipSpace(*this); }
};

CComponentMaster* NewTipMaster(WORD id, bool ports)
{
    CComponentMaster* master = NewLineMaster(id, 2.0);
    master->m_Bounds = CRectD(-1.0, -1.0, 1.0, 1.0);
    if (ports) {
        master->m_ConnectPointMasterArray.Add(NewPortMaster(0, -1.0, 0.0, PortDirection::Left, 0.2));
        master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 1.0, 0.0, PortDirection::Right, 0.2));
    }
    return master;
}

// At zoom 1 (96 px/in), unscrolled: the box at (3, 3) in covers (2, 2)-(4, 4) in; its port 0 is at
// (2, 3) with its stub to (2.2, 3), port 1 at (4, 3) with its stub to (3.8, 3). A space at (7, 3).
class QuorvexViewMouseTipTest : public ::testing::Test {
protected:
    QuorvexViewMouseTipTest() : m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(TipBoxId, NewTipMaster(TipBoxId, true));
        m_DataFile.m_ComponentMasterArray.SetAt(TipSpaceId, NewTipMaster(TipSpaceId, false));
        SetEquipmentDataFile(&m_DataFile);
    }
    ~QuorvexViewMouseTipTest() override { SetEquipmentDataFile(nullptr); }

    void SetUp() override
    {
        auto* box = new CTipBox(&m_Project);
        box->StorePosition(CPointD(3.0, 3.0));
        box->RefreshPortNames();
        m_Project.InsertComponentAt(box, 0);
        m_pSpace = new CTipSpace(&m_Project);
        m_pSpace->StorePosition(CPointD(7.0, 3.0));
        m_Project.InsertComponentAt(m_pSpace, 1);
        m_View.SetProject(&m_Project);
        ViewTestKit::CreateWindowOf(m_View, 960, 720);
        m_View.UpdateScrollBars(false);
    }

    void MoveTo(int x, int y) { m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    bool TipShows() const { return m_View.m_MouseTip.IsWindow() && m_View.m_MouseTip.IsWindowVisible(); }

    CQuorvexDataFile m_DataFile;
    CProject m_Project;
    CQuorvexView m_View;
    CTipSpace* m_pSpace = nullptr;
};

} // namespace

TEST_F(QuorvexViewMouseTipTest, NamesWhatLiesUnderTheMouse)
{
    struct Case {
        const char* name;
        CPoint client;
        BYTE ventilation; // the space's ventilation method
        const char* text; // null: no tip
    };
    const Case cases[] = {
        {"on port 0's stub at (2.1, 3) in", CPoint(202, 288), 6, "Supply"},
        {"on port 1's stub at (3.9, 3) in", CPoint(374, 288), 6, "Return"},
        // (3, 3) in: 0.8 in from either stub, more than the 0.1 in a port reaches.
        {"inside the box, off the ports", CPoint(288, 288), 6, nullptr},
        {"on empty paper", CPoint(576, 576), 6, nullptr},
        {"on an ASHRAE 62 space", CPoint(672, 288), 6, "ASHRAE 62 Ventilation"},
        {"on an ASHRAE 170 space", CPoint(672, 288), 7, "ASHRAE 170 Ventilation"},
        {"on a space ventilated otherwise", CPoint(672, 288), 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pSpace->m_VentilationMethod = c.ventilation;
        MoveTo(c.client.x, c.client.y);
        ASSERT_EQ(TipShows(), c.text != nullptr);
        if (!c.text) {
            EXPECT_EQ(m_View.m_MouseTip.m_LastX, -1);
            EXPECT_TRUE(m_View.m_MouseTip.m_TextShown.IsEmpty());
            continue;
        }
        EXPECT_EQ(m_View.m_MouseTip.GetWindowText(), c.text);
        // Its bottom-left corner 16 px right of the mouse, level with it.
        CRect r;
        m_View.m_MouseTip.GetWindowRect(&r);
        EXPECT_EQ(r.left, c.client.x + 16);
        EXPECT_EQ(r.bottom, c.client.y);
        EXPECT_GT(r.Width(), 6);
        EXPECT_GT(r.Height(), 2);
    }
}

TEST_F(QuorvexViewMouseTipTest, MovesOnlyWhenThePointChangesAndHidesWhenLeavingThePort)
{
    MoveTo(202, 288);
    ASSERT_TRUE(TipShows());
    const int paints = m_View.m_MouseTip.GetInvalidateCount();
    MoveTo(202, 288); // the same point: neither moved nor repainted
    EXPECT_EQ(m_View.m_MouseTip.GetInvalidateCount(), paints);
    MoveTo(203, 289); // still on the stub: follows the mouse
    EXPECT_EQ(m_View.m_MouseTip.m_LastX, 203);
    EXPECT_EQ(m_View.m_MouseTip.m_LastY, 289);
    EXPECT_GT(m_View.m_MouseTip.GetInvalidateCount(), paints);

    MoveTo(288, 288); // off the port: the next move rebuilds the text empty and hides the tip
    EXPECT_FALSE(TipShows());
    EXPECT_EQ(m_View.m_MouseTip.m_LastX, -1);
    EXPECT_EQ(m_View.m_MouseTip.m_LastY, -1);
}

TEST_F(QuorvexViewMouseTipTest, NoTipWhileTheProjectIsLockedOrInPanMode)
{
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    MoveTo(202, 288);
    EXPECT_FALSE(TipShows());

    m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
    m_View.m_nEditMode = 5;
    MoveTo(202, 288);
    EXPECT_FALSE(TipShows());
}

TEST_F(QuorvexViewMouseTipTest, CancellingTheModeHidesTheTip)
{
    MoveTo(374, 288);
    ASSERT_TRUE(TipShows());
    m_View.OnCancelMode();
    EXPECT_FALSE(TipShows());
    EXPECT_TRUE(m_View.m_MouseTip.m_TextShown.IsEmpty());
}

TEST(MouseToolTipCtrl, PaintsEachLineBelowTheOneBeforeOnTheTipColour)
{
    CMouseToolTipCtrl tip;
    ASSERT_TRUE(tip.CreateTip());
    tip.SetWindowText("ASHRAE 62 Ventilation\nCritical Zone");
    CRecordingDC dc;
    tip.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));

    const auto fills = dc.GetRecords(DCCall::FillSolidRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].m_Color, RGB(255, 255, 225));
    const auto lines = dc.GetRecords(DCCall::TextOut);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_Text, "ASHRAE 62 Ventilation");
    EXPECT_EQ(lines[1].m_Text, "Critical Zone");
    EXPECT_EQ(lines[0].m_Points[0], CPoint(2, 0));
    EXPECT_EQ(lines[1].m_Points[0].x, 2);
    EXPECT_STREQ(lines[0].m_State.m_Font.lfFaceName, "Arial");
    EXPECT_EQ(lines[0].m_State.m_Font.lfHeight, -14);

    // The second line starts one line height down; the tip is both line heights + 2 high.
    CSize size;
    tip.MeasureText(size, &dc, false);
    EXPECT_GT(lines[1].m_Points[0].y, 0);
    EXPECT_EQ(lines[1].m_Points[0].y * 2 + 2, size.cy);
    EXPECT_GT(size.cx, 6);
}
