#include "view/CQuorvexView.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT TextFormat = 1; // the system's plain-text format

// Stand-ins of what the application installs: the project file's reader and the merge dialog.
CProject* ReadNothing(CFile&, CDocument*)
{
    return nullptr;
}
bool AskNoGroups(int&)
{
    return false;
}

class QuorvexViewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_View.SetProject(&m_Project);
        m_pPreviousClipboard = CClipboardService::Install(&m_Clipboard);
        CQuorvexView::s_pReadProjectFile = ReadNothing;
        CQuorvexView::s_pAskMergeGroups = AskNoGroups;
    }
    void TearDown() override
    {
        CClipboardService::Install(m_pPreviousClipboard);
        CQuorvexView::s_pReadProjectFile = nullptr;
        CQuorvexView::s_pAskMergeGroups = nullptr;
    }

    void SetCanEdit(bool canEdit)
    {
        m_Project.m_OptionFlags = canEdit ? (m_Project.m_OptionFlags & ~ProjectOption::PreventModification)
                                          : (m_Project.m_OptionFlags | ProjectOption::PreventModification);
    }

    // Puts data of the formats on the clipboard, as another program would.
    void PutOnClipboard(std::initializer_list<UINT> formats)
    {
        m_Clipboard.m_Data.clear();
        for (UINT format : formats)
            m_Clipboard.m_Data.emplace_back(format, std::vector<BYTE>{1, 2, 3});
    }

    CCmdUI Update(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui;
    }

    CProject m_Project;
    CQuorvexView m_View;
    CMemoryClipboard m_Clipboard;
    CClipboardService* m_pPreviousClipboard = nullptr;
};

} // namespace

TEST_F(QuorvexViewCommandsTest, PasteAndMergeNeedAProjectOnTheClipboard)
{
    const UINT project = RegisterClipboardFormat("Quorvex Project");
    struct Case {
        const char* name;
        bool canEdit;
        std::initializer_list<UINT> formats;
        bool heldElsewhere; // another window has the clipboard open
        bool enabled;
    };
    const Case cases[] = {
        {"a project copied", true, {project}, false, true},
        {"a project among other formats", true, {TextFormat, project}, false, true},
        {"only text", true, {TextFormat}, false, false},
        {"an empty clipboard", true, {}, false, false},
        {"a project, but editing locked", false, {project}, false, false},
        {"a project, but the clipboard cannot be opened", true, {project}, true, false},
    };
    for (const Case& c : cases) {
        SetCanEdit(c.canEdit);
        PutOnClipboard(c.formats);
        m_Clipboard.m_bOpen = c.heldElsewhere;
        for (UINT id : {57637u, 32964u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", command " << id);
            EXPECT_EQ(Update(id).m_bEnabled, c.enabled);
            // The view closes what it opened at once, and leaves another window's hold alone.
            EXPECT_EQ(m_Clipboard.m_bOpen, c.heldElsewhere);
        }
    }

    // Without the application's project file reader a project on the clipboard offers nothing;
    // Merge also needs its dialog.
    SetCanEdit(true);
    PutOnClipboard({project});
    m_Clipboard.m_bOpen = false;
    const struct {
        const char* name;
        bool reader;
        bool dialog;
        bool paste;
        bool merge;
    } installed[] = {
        {"no reader", false, true, false, false},
        {"no merge dialog", true, false, true, false},
    };
    for (const auto& k : installed) {
        SCOPED_TRACE(k.name);
        CQuorvexView::s_pReadProjectFile = k.reader ? ReadNothing : nullptr;
        CQuorvexView::s_pAskMergeGroups = k.dialog ? AskNoGroups : nullptr;
        EXPECT_EQ(Update(57637).m_bEnabled, k.paste);
        EXPECT_EQ(Update(32964).m_bEnabled, k.merge);
    }
}

TEST_F(QuorvexViewCommandsTest, FloorPlanScalingMarksTheScaleWithinATenThousandth)
{
    struct Case {
        const char* name;
        bool canEdit;
        double scale;
        UINT id;
        bool enabled;
        int mark;
    };
    const Case cases[] = {
        // 1/48 = 0.0208333: 0.0208 differs by 0.0000333 < 0.0001.
        {"1/4\" : 1' marked at 0.0208", true, 0.0208, 35155, true, 1},
        // 1/48 + 0.000101 = 0.0209343: just outside.
        {"1/4\" : 1' unmarked at 0.0209343", true, 0.0209343, 35155, true, 0},
        {"1/8\" : 1' unmarked at 1/48", true, 1.0 / 48.0, 35153, true, 0},
        {"1/32\" : 1' marked at 1/384", true, 1.0 / 384.0, 35150, true, 1},
        {"1 : 100 marked at 0.01", true, 0.01, 35164, true, 1},
        // 1/96 = 0.0104167 lies 0.0004 from 1 : 100.
        {"1 : 100 unmarked at 1/96", true, 1.0 / 96.0, 35164, true, 0},
        {"1 : 10 marked at 0.1", true, 0.1, 35167, true, 1},
        {"3\" : 1' marked at 0.25", true, 0.25, 35161, true, 1},
        {"35168 disabled", true, 0.0208, 35168, false, 0},
        {"35199 disabled", true, 0.0208, 35199, false, 0},
        {"disabled when locked", false, 1.0 / 48.0, 35155, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCanEdit(c.canEdit);
        m_Project.m_FloorPlanScale = c.scale;
        const CCmdUI ui = Update(c.id);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.mark);
    }
}
