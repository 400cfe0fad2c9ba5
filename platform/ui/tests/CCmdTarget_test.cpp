// Command routing and the update pass: handlers found through the message maps of a class and
// its bases, ranges, update handlers that answer or pass the question on, and the frame's route
// from the view to the document, the frame and the application.
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CCmdUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CBaseTarget : public CCmdTarget {
public:
    std::vector<UINT> m_Ran;
    void OnBase() { m_Ran.push_back(100); }
    void OnRange(UINT id) { m_Ran.push_back(id); }
    void OnUpdateRange(CCmdUI* ui) { ui->Enable(ui->m_nID % 2 == 0); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(100, OnBase)
ON_COMMAND_RANGE(200, 209, OnRange)
ON_UPDATE_COMMAND_UI_RANGE(200, 209, OnUpdateRange)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
public:
    void OnOwn() { m_Ran.push_back(300); }
    void OnOverride() { m_Ran.push_back(1100); } // takes 100 before the base
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdatePassOn(CCmdUI* ui) { ui->ContinueRouting(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(300, OnOwn)
ON_COMMAND(100, OnOverride)
ON_UPDATE_COMMAND_UI(300, OnUpdateChecked)
ON_UPDATE_COMMAND_UI(400, OnUpdatePassOn)
END_MESSAGE_MAP()

TEST(CommandRouting, HandlersOfTheClassComeBeforeTheBase)
{
    CDerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(300, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(205, CN_COMMAND, nullptr, nullptr)); // the base's range, with the id
    EXPECT_FALSE(target.OnCmdMsg(210, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.m_Ran, (std::vector<UINT>{1100, 300, 205}));
}

TEST(CommandRouting, AskingForAHandlerRunsNothing)
{
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(target.OnCmdMsg(300, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(target.m_Ran.empty());
}

struct UpdateCase {
    const char* name;
    UINT id;
    bool answered;
    bool enabled;
    int check;
};

TEST(CommandRouting, UpdatePass)
{
    const UpdateCase cases[] = {
        {"range handler enables even ids", 204, true, true, 0},
        {"range handler disables odd ids", 203, true, false, 0},
        {"update handler sets the check; the command stays enabled", 300, true, true, 1},
        {"handler without update handler: enabled", 100, false, true, 0},
        {"update handler that passes the question on, nobody handles: greyed", 400, false, false, 0},
        {"nobody at all: greyed", 999, false, false, 0},
    };
    for (const UpdateCase& c : cases) {
        CDerivedTarget target;
        CCmdUI ui;
        ui.m_nID = c.id;
        EXPECT_EQ(ui.DoUpdate(&target, true), c.answered) << c.name;
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.name;
        EXPECT_EQ(ui.m_nCheck, c.check) << c.name;
    }
}

} // namespace
