#include "platform/ui/CWnd.h"

#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDC_FIRST = 1001;
constexpr UINT IDC_SECOND = 1002;
constexpr UINT ID_CMD_A = 32770;

class CWndBaseSpy : public CWnd {
public:
    std::vector<CString> calls;

protected:
    void OnBaseCommand() { calls.push_back("base A"); }
    void OnFirstChanged() { calls.push_back("base first changed"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWndBaseSpy, CWnd)
ON_COMMAND(ID_CMD_A, OnBaseCommand)
ON_EN_CHANGE(IDC_FIRST, OnFirstChanged)
END_MESSAGE_MAP()

class CWndSpy : public CWndBaseSpy {
public:
    int created = 0;
    int destroyed = 0;
    int sizeCx = -1;
    int sizeCy = -1;
    LRESULT notifyResult = 0;

private:
    void OnClickRange(UINT id, NMHDR*, LRESULT*)
    {
        CString text;
        text.Format("click %u", id);
        calls.push_back(text);
    }
    void OnSecondClicked() { calls.push_back("derived second clicked"); }
    int OnCreate(LPCREATESTRUCT cs)
    {
        ++created;
        return cs->style & WS_DISABLED ? -1 : 0;
    }
    void OnDestroy() { ++destroyed; }
    void OnSize(UINT, int cx, int cy)
    {
        sizeCx = cx;
        sizeCy = cy;
    }
    void OnItemChanged(NMHDR* hdr, LRESULT* result)
    {
        CString text;
        text.Format("notify %u", static_cast<UINT>(hdr->idFrom));
        calls.push_back(text);
        *result = 7;
    }
    LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWndSpy, CWndBaseSpy)
ON_NOTIFY_RANGE(NM_CLICK, IDC_FIRST, IDC_SECOND, OnClickRange)
ON_BN_CLICKED(IDC_SECOND, OnSecondClicked)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_NOTIFY(LVN_ITEMCHANGED, IDC_SECOND, OnItemChanged)
ON_MESSAGE(WM_USER + 5, OnUserMessage)
END_MESSAGE_MAP()

class CPeerSpy : public CWndPeer {
public:
    std::vector<WndChange> changes;
    void OnWndChanged(CWnd&, WndChange change) override { changes.push_back(change); }
};

} // namespace

TEST(CWnd, FamilyTextAndStateOfCreatedWindows)
{
    CWndSpy parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd first, second;
    ASSERT_TRUE(first.Create(nullptr, "one", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &parent, IDC_FIRST));
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD, CRect(), &parent, IDC_SECOND));

    EXPECT_EQ(parent.created, 1);
    EXPECT_EQ(parent.GetDlgItem(IDC_FIRST), &first);
    EXPECT_EQ(parent.GetDlgItem(IDC_SECOND), &second);
    EXPECT_EQ(parent.GetDlgItem(999), nullptr);
    EXPECT_EQ(first.GetParent(), &parent);
    EXPECT_EQ(first.GetTopLevelParent(), &parent);
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &second);
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &first);
    EXPECT_TRUE(parent.IsChild(&second));
    EXPECT_FALSE(first.IsChild(&second));

    parent.SetDlgItemText(IDC_FIRST, "changed");
    EXPECT_EQ(first.GetWindowText(), "changed");
    EXPECT_EQ(parent.GetDlgItemText(IDC_FIRST), "changed");

    // Visibility needs every ancestor shown; the window created without WS_VISIBLE is hidden.
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_FALSE(second.IsWindowVisible());
    parent.ShowWindow(SW_HIDE);
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_TRUE(first.GetStyle() & WS_VISIBLE);

    // EnableWindow answers whether the window was disabled before.
    EXPECT_FALSE(first.EnableWindow(FALSE));
    EXPECT_FALSE(first.IsWindowEnabled());
    EXPECT_TRUE(first.EnableWindow(TRUE));
    EXPECT_TRUE(first.IsWindowEnabled());

    first.MoveWindow(5, 6, 30, 40);
    EXPECT_EQ(parent.sizeCx, -1); // only the moved window hears its size
    CRect client;
    first.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 30, 40));
}

TEST(CWnd, IntegersInDialogItems)
{
    CWnd parent, item;
    parent.Create(nullptr, "", 0, CRect(), nullptr, 0);
    item.Create(nullptr, "", WS_CHILD, CRect(), &parent, IDC_FIRST);
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    } cases[] = {
        {"42", TRUE, TRUE, 42},         {" -7 ", TRUE, TRUE, static_cast<UINT>(-7)},
        {"-7", FALSE, FALSE, 0},        {"12x", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},           {"4294967295", FALSE, TRUE, 4294967295U},
        {"2147483648", TRUE, FALSE, 0}, // one past the largest int
    };
    for (const Case& c : cases) {
        parent.SetDlgItemText(IDC_FIRST, c.text);
        BOOL translated = -1;
        EXPECT_EQ(parent.GetDlgItemInt(IDC_FIRST, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
}

TEST(CWnd, MessageMapDispatchesToDerivedThenBase)
{
    CWndSpy wnd;
    wnd.Create(nullptr, "", 0, CRect(), nullptr, 0);
    CWnd first, second;
    first.Create(nullptr, "", WS_CHILD, CRect(), &wnd, IDC_FIRST);
    second.Create(nullptr, "", WS_CHILD, CRect(), &wnd, IDC_SECOND);

    first.NotifyParent(EN_CHANGE);   // base class's entry
    second.NotifyParent(BN_CLICKED); // derived class's entry
    first.NotifyParent(BN_CLICKED);  // nobody handles it
    EXPECT_TRUE(wnd.OnCmdMsg(ID_CMD_A, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(wnd.OnCmdMsg(ID_CMD_A + 1, CN_COMMAND, nullptr, nullptr));
    NMHDR click;
    click.code = NM_CLICK;
    first.NotifyParent(click);

    NMHDR hdr;
    hdr.code = LVN_ITEMCHANGED;
    EXPECT_EQ(second.NotifyParent(hdr), 7);
    EXPECT_EQ(hdr.hwndFrom, &second);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 3, 4), 7);

    std::vector<CString> expected = {"base first changed", "derived second clicked", "base A", "click 1001",
                                     "notify 1002"};
    EXPECT_EQ(wnd.calls, expected);
}

TEST(CWnd, CreationRefusedAndDestruction)
{
    CWndSpy refused;
    EXPECT_FALSE(refused.Create(nullptr, "", WS_DISABLED, CRect(), nullptr, 0));
    EXPECT_EQ(refused.created, 1);
    EXPECT_EQ(refused.destroyed, 1);
    EXPECT_FALSE(refused.IsWindow());

    CWndSpy parent;
    parent.Create(nullptr, "", 0, CRect(), nullptr, 0);
    CWndSpy child;
    child.Create(nullptr, "", WS_CHILD, CRect(), &parent, IDC_FIRST);
    child.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &child);
    parent.DestroyWindow();
    EXPECT_EQ(child.destroyed, 1);
    EXPECT_FALSE(child.IsWindow());
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), nullptr);

    {
        CWnd temporary;
        temporary.Create(nullptr, "", WS_CHILD, CRect(), &parent, IDC_SECOND);
        EXPECT_EQ(parent.GetDlgItem(IDC_SECOND), &temporary);
    }
    EXPECT_EQ(parent.GetDlgItem(IDC_SECOND), nullptr);
}

TEST(CWnd, PeerHearsStateChanges)
{
    CWnd wnd;
    CPeerSpy peer;
    wnd.SetPeer(&peer);
    wnd.Create(nullptr, "a", 0, CRect(), nullptr, 0);
    wnd.SetWindowText("a"); // unchanged text: no change
    wnd.SetWindowText("b");
    wnd.EnableWindow(FALSE);
    wnd.EnableWindow(FALSE);
    wnd.ShowWindow(SW_SHOW);
    wnd.DestroyWindow();
    std::vector<WndChange> expected = {WndChange::Created, WndChange::Text, WndChange::Enabled, WndChange::Visible,
                                       WndChange::Destroyed};
    EXPECT_EQ(peer.changes, expected);
}

TEST(CWnd, MessageBoxGoesThroughTheService)
{
    CMessageBoxRecorder recorder;
    recorder.Script({IDNO});
    CWnd wnd;
    EXPECT_EQ(wnd.MessageBox("Delete?", "Sheet", MB_YESNO), IDNO);
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_EQ(recorder.Entries()[0].caption, "Sheet");
}
