#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

namespace {

CProjectShapeRect* NewGroupRect(CProject* project, const CRectD& r, bool onTop = true)
{
    auto* rect = new CProjectShapeRect(project);
    rect->m_Rect = r;
    rect->m_bOnTop = onTop;
    return rect;
}

} // namespace

TEST(CProjectShapeGroup, GroupingClonesTheShapes)
{
    CProject project;
    CProjectShapeRect a(&project);
    a.m_Rect = CRectD(0, 0, 2, 2);
    CProjectShapeLine b(&project);
    b.m_Start = CPointD(2, 2);
    b.m_End = CPointD(4, 4);
    CProjectShapeArray shapes;
    shapes.Add(&a);
    shapes.Add(&b);
    CProjectShapeGroup group(&project, shapes);
    ASSERT_EQ(group.m_Array.GetSize(), 2);
    EXPECT_NE(group.m_Array[0], &a);
    EXPECT_EQ(group.m_Array[0]->m_ClassTag, 0x303);
    EXPECT_EQ(group.m_Array[1]->m_ClassTag, 0x302);
    CRectD bounds;
    group.GetBounds(bounds);
    EXPECT_TRUE((bounds).IsEqual(CRectD(0, 0, 4, 4), 1e-12));
    // The copy holds clones of the members.
    const CProjectShapeGroup copy(group);
    ASSERT_EQ(copy.m_Array.GetSize(), 2);
    EXPECT_NE(copy.m_Array[0], group.m_Array[0]);
    // Without members: empty bounds, never hit.
    const CProjectShapeGroup empty(&project);
    empty.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsRectNull());
    EXPECT_FALSE(empty.IntersectsRect(CRectD(-100, -100, 100, 100)));
}

TEST(CProjectShapeGroup, GripsResizeTheMembersFromTheOppositePoint)
{
    CProject project;
    struct Case {
        const char* name;
        int grip;
        CPointD to;
        CRectD first;  // member (0, 0)-(2, 2)
        CRectD second; // member (2, 2)-(4, 4)
    };
    const Case cases[] = {
        // Bottom-right to (8, 8): delta (4, 4) from (0, 0); (2, 2) moves by 2 / 4 x 4 = 2.
        {"Bottom-right", 5, {8, 8}, {0, 0, 4, 4}, {4, 4, 8, 8}},
        // Left-centre to (-4, 9): delta.cx = -4, anchored at the right (x = 4); x = 2 moves by
        // 2 / 4 x -4 = -2. y does not change.
        {"Left-centre", 8, {-4, 9}, {-4, 0, 0, 2}, {0, 2, 4, 4}},
        // Past the right edge: no horizontal change.
        {"Left-centre past the right", 8, {5, 1}, {0, 0, 2, 2}, {2, 2, 4, 4}},
        {"Top past the bottom", 2, {1, 5}, {0, 0, 2, 2}, {2, 2, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectShapeGroup group(&project);
        group.m_Array.Add(NewGroupRect(&project, CRectD(0, 0, 2, 2)));
        group.m_Array.Add(NewGroupRect(&project, CRectD(2, 2, 4, 4)));
        EXPECT_EQ(group.MoveHandle(c.grip, c.to), c.grip);
        EXPECT_TRUE(static_cast<CProjectShapeRect*>(group.m_Array[0])->m_Rect.IsEqual(c.first, 1e-12));
        EXPECT_TRUE(static_cast<CProjectShapeRect*>(group.m_Array[1])->m_Rect.IsEqual(c.second, 1e-12));
    }
    // A group of one vertical line has no width: stretching leaves x as it is.
    CProjectShapeGroup thin(&project);
    auto* line = new CProjectShapeLine(&project);
    line->m_Start = CPointD(1, 0);
    line->m_End = CPointD(1, 2);
    thin.m_Array.Add(line);
    thin.MoveHandle(5, CPointD(3, 4));
    EXPECT_EQ(line->m_Start, CPointD(1, 0));
    EXPECT_EQ(line->m_End, CPointD(1, 4));
}

TEST(CProjectShapeGroup, NestedGroupsAreDrawnAndLayeredByTheirLeaves)
{
    CProject project;
    CProjectShapeGroup outer(&project);
    auto* inner = new CProjectShapeGroup(&project);
    inner->m_Array.Add(NewGroupRect(&project, CRectD(0, 0, 1, 1), false));
    inner->m_Array.Add(NewGroupRect(&project, CRectD(1, 1, 2, 2), false));
    outer.m_Array.Add(inner);
    outer.m_Array.Add(NewGroupRect(&project, CRectD(5, 5, 6, 6), false));
    CProjectShapeArray leaves;
    outer.CollectShapes(leaves);
    ASSERT_EQ(leaves.GetSize(), 3);
    EXPECT_EQ(leaves[0], inner->m_Array[0]);
    EXPECT_EQ(leaves[2], outer.m_Array[1]);
    EXPECT_FALSE(outer.IsOnTop());
    static_cast<CProjectShapeRect*>(inner->m_Array[1])->m_bOnTop = true;
    EXPECT_TRUE(outer.IsOnTop());
    // Hit through any member; moved, turned and scaled as one.
    EXPECT_TRUE(outer.IntersectsRect(CRectD(5.4, 5.4, 5.5, 5.5)));
    outer.MoveBy(CPointD(1, 0));
    EXPECT_TRUE((static_cast<CProjectShapeRect*>(inner->m_Array[0])->m_Rect).IsEqual(CRectD(1, 0, 2, 1), 1e-12));
    const int suspended = project.m_UndoSuspend;
    outer.Orient(4, CRectD(0, 0, 10, 10));
    EXPECT_TRUE((static_cast<CProjectShapeRect*>(outer.m_Array[1])->m_Rect).IsEqual(CRectD(3, 5, 4, 6), 1e-12));
    EXPECT_EQ(project.m_UndoSuspend, suspended);
    outer.Scale(2, 1);
    EXPECT_TRUE((static_cast<CProjectShapeRect*>(outer.m_Array[1])->m_Rect).IsEqual(CRectD(6, 5, 8, 6), 1e-12));
    // The project reaches every member.
    CProject other;
    outer.SetProject(&other);
    EXPECT_EQ(inner->m_Array[0]->m_pProject, &other);
}

TEST(CProjectShapeGroup, UngroupingHandsTheMembersOver)
{
    CProject project;
    CProjectShapeGroup group(&project);
    group.m_Array.Add(NewGroupRect(&project, CRectD(0, 0, 1, 1)));
    CProjectShapeArray out;
    group.TakeMembers(out);
    EXPECT_TRUE(group.m_Array.IsEmpty());
    ASSERT_EQ(out.GetSize(), 1);
    delete out[0];
}
