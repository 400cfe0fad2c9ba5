#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeRect.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class QuorvexViewShapesTest : public ::testing::Test {
protected:
    void SetUp() override { m_View.SetProject(&m_Project); }

    void SetCanEdit(bool canEdit)
    {
        m_Project.m_OptionFlags = canEdit ? (m_Project.m_OptionFlags & ~ProjectOption::PreventModification)
                                          : (m_Project.m_OptionFlags | ProjectOption::PreventModification);
    }

    // The command as the menu sends it through the view's routing.
    void Run(UINT id) { EXPECT_TRUE(m_View.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)); }

    CCmdUI Update(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui;
    }

    // A rectangle listed in the project, its left edge at x (the rectangles are told apart by it).
    CProjectShapeRect* AddRect(double x)
    {
        auto* rect = new CProjectShapeRect(&m_Project);
        rect->m_Rect = CRectD(x, 0.0, x + 1.0, 1.0);
        m_Project.InsertProjectShape(rect, nullptr);
        return rect;
    }

    std::vector<CProjectShape*> ShapeList() const
    {
        std::vector<CProjectShape*> out;
        for (int i = 0; i < m_Project.m_ProjectShapeArray.GetSize(); ++i)
            out.push_back(m_Project.m_ProjectShapeArray.GetAt(i));
        return out;
    }

    std::vector<CProjectDispObj*> Selection() const
    {
        std::vector<CProjectDispObj*> out;
        for (int i = 0; i < m_View.m_SelectionArray.GetSize(); ++i)
            out.push_back(m_View.m_SelectionArray.GetAt(i));
        return out;
    }

    static double LeftOf(const CProjectShape* shape)
    {
        const auto* rect = dynamic_cast<const CProjectShapeRect*>(shape);
        return rect ? rect->m_Rect.left : -1.0;
    }

    // A project of a document, so that it records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
    CQuorvexView m_View;
};

} // namespace

TEST_F(QuorvexViewShapesTest, ToolsArmTheirModeAndFillAndCarryTheRadioMark)
{
    struct Case {
        const char* name;
        UINT id;
        int filledBefore;
        int mode;
        int filledAfter;
    };
    const Case cases[] = {
        {"Line leaves the fill switch", 33500, 1, 23, 1},
        {"Polyline leaves the fill switch", 33501, 0, 32, 0},
        {"Outlined Arrow", 33502, 1, 24, 0},
        {"Filled polyline arrow", 33505, 0, 33, 1},
        {"Outlined Square", 33506, 1, 25, 0},
        {"Filled Round Rectangle", 33513, 0, 28, 1},
        {"Filled Circle", 33515, 0, 29, 1},
        {"Outlined Ellipse", 33516, 1, 30, 0},
        {"Filled Polygon", 33519, 0, 31, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_View.OnCancelMode();
        m_View.m_bShapeFilled = static_cast<BYTE>(c.filledBefore);
        Run(c.id);
        EXPECT_EQ(m_View.GetEditMode(), c.mode);
        EXPECT_EQ(m_View.m_bShapeFilled, c.filledAfter);
        // The tool's own item is marked; a tool of the other form (or the neighbouring tool) is not.
        EXPECT_EQ(Update(c.id).m_nCheck, 1);
        const UINT other = (c.id % 2 == 0) ? c.id + 1 : c.id - 1;
        EXPECT_EQ(Update(other).m_nCheck, 0);
    }
}

TEST_F(QuorvexViewShapesTest, LineAfterFilledRectangleKeepsTheFillAndIsMarked)
{
    Run(33511); // Filled Rectangle
    Run(33500); // Line
    EXPECT_EQ(m_View.GetEditMode(), 23);
    EXPECT_EQ(m_View.m_bShapeFilled, 1);
    EXPECT_EQ(Update(33500).m_nCheck, 1);
    EXPECT_EQ(Update(33511).m_nCheck, 0);
}

TEST_F(QuorvexViewShapesTest, ToolsDoNothingAndAreDisabledWhileEditingIsLocked)
{
    SetCanEdit(false);
    m_View.m_bShapeFilled = 0;
    Run(33515);
    EXPECT_EQ(m_View.GetEditMode(), 0);
    EXPECT_EQ(m_View.m_bShapeFilled, 0);
    const CCmdUI ui = Update(33515);
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 0);
}

TEST_F(QuorvexViewShapesTest, GroupClonesInSelectionOrderAppendsAndSelectsTheGroup)
{
    CProjectShapeRect* a = AddRect(1.0);
    CProjectShapeRect* b = AddRect(2.0);
    auto* inner = new CProjectShapeGroup(&m_Project);
    inner->m_Array.Add(new CProjectShapeCircle(&m_Project));
    inner->m_Array.Add(new CProjectShapeCircle(&m_Project));
    m_Project.InsertProjectShape(inner, nullptr);
    CProjectShapeRect* last = AddRect(9.0);
    m_Project.CloseUndoStep();

    // Picked out of list order: the inner group, then b, then a.
    m_View.Select(inner, false);
    m_View.Select(b, true);
    m_View.Select(a, true);
    EXPECT_TRUE(Update(33520).m_bEnabled);
    Run(33520);

    const std::vector<CProjectShape*> shapes = ShapeList();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], last);
    auto* group = dynamic_cast<CProjectShapeGroup*>(shapes[1]);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_Array.GetSize(), 3);
    // Clones, not the originals; the inner group stays a group of its two circles.
    auto* innerClone = dynamic_cast<CProjectShapeGroup*>(group->m_Array.GetAt(0));
    ASSERT_NE(innerClone, nullptr);
    EXPECT_NE(innerClone, inner);
    EXPECT_EQ(innerClone->m_Array.GetSize(), 2);
    EXPECT_NE(group->m_Array.GetAt(1), b);
    EXPECT_DOUBLE_EQ(LeftOf(group->m_Array.GetAt(1)), 2.0);
    EXPECT_DOUBLE_EQ(LeftOf(group->m_Array.GetAt(2)), 1.0);
    EXPECT_EQ(Selection(), std::vector<CProjectDispObj*>{group});

    // One step: undo brings back the three shapes in their places, redo the group again.
    m_Project.Undo();
    EXPECT_EQ(ShapeList(), (std::vector<CProjectShape*>{a, b, inner, last}));
    m_Project.Redo();
    ASSERT_EQ(ShapeList().size(), 2u);
    EXPECT_EQ(ShapeList()[0], last);
    EXPECT_TRUE(ShapeList()[1]->IsKindOf(RUNTIME_CLASS(CProjectShapeGroup)));
}

TEST_F(QuorvexViewShapesTest, UngroupPutsMemberClonesWhereTheGroupWasAndSelectsThem)
{
    CProjectShapeRect* before = AddRect(0.0);
    auto* group = new CProjectShapeGroup(&m_Project);
    for (double x : {1.0, 2.0, 3.0}) {
        auto* rect = new CProjectShapeRect(&m_Project);
        rect->m_Rect = CRectD(x, 0.0, x + 1.0, 1.0);
        group->m_Array.Add(rect);
    }
    m_Project.InsertProjectShape(group, nullptr);
    CProjectShapeRect* after = AddRect(9.0);
    m_Project.CloseUndoStep();

    m_View.Select(group, false);
    EXPECT_TRUE(Update(33521).m_bEnabled);
    Run(33521);

    const std::vector<CProjectShape*> shapes = ShapeList();
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0], before);
    EXPECT_EQ(shapes[4], after);
    std::vector<CProjectDispObj*> clones;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(LeftOf(shapes[i]), static_cast<double>(i));
        clones.push_back(shapes[i]);
    }
    EXPECT_EQ(Selection(), clones);

    m_Project.Undo();
    EXPECT_EQ(ShapeList(), (std::vector<CProjectShape*>{before, group, after}));
    m_Project.Redo();
    EXPECT_EQ(ShapeList().size(), 5u);
}

TEST_F(QuorvexViewShapesTest, GroupAndUngroupAvailability)
{
    CProjectShapeRect* rect = AddRect(1.0);
    CProjectShapeRect* other = AddRect(2.0);
    auto* group = new CProjectShapeGroup(&m_Project);
    group->m_Array.Add(new CProjectShapeCircle(&m_Project));
    m_Project.InsertProjectShape(group, nullptr);

    struct Case {
        const char* name;
        std::vector<CProjectDispObj*> selection;
        bool canEdit;
        bool group;
        bool ungroup;
    };
    const Case cases[] = {
        {"nothing selected", {}, true, false, false},
        {"one shape", {rect}, true, false, false},
        {"two shapes", {rect, other}, true, true, false},
        {"a shape and a group", {rect, group}, true, true, true},
        {"a group alone", {group}, true, false, true},
        {"two shapes, editing locked", {rect, other}, false, false, false},
        {"a group, editing locked", {group}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCanEdit(c.canEdit);
        m_View.OnUpdate(nullptr, CQuorvexView::HintClearSelection, nullptr);
        for (CProjectDispObj* obj : c.selection)
            m_View.Select(obj, true);
        EXPECT_EQ(Update(33520).m_bEnabled, c.group);
        EXPECT_EQ(Update(33521).m_bEnabled, c.ungroup);
    }
}

TEST_F(QuorvexViewShapesTest, GroupOfOneShapeStillGroupsAndEmptySelectionsRecordNothing)
{
    CProjectShapeRect* rect = AddRect(1.0);
    m_Project.CloseUndoStep();

    // No shape and no group selected: neither command opens a step.
    Run(33520);
    Run(33521);
    EXPECT_EQ(ShapeList(), std::vector<CProjectShape*>{rect});
    m_Project.Undo(); // undoes the insertion of the rectangle, the last step recorded
    EXPECT_TRUE(ShapeList().empty());
    m_Project.Redo();

    // The menu item is disabled for one shape, but the command groups it.
    m_View.Select(rect, false);
    Run(33520);
    ASSERT_EQ(ShapeList().size(), 1u);
    auto* group = dynamic_cast<CProjectShapeGroup*>(ShapeList()[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_Array.GetSize(), 1);
}
