// Every mouse sequence a user makes in the schematic is one undo step: undoing it gives back the
// project exactly as it was saved before, byte for byte, and redoing it gives back exactly what
// the sequence made. Each case runs its script on a fresh drawing through the view's window
// messages, as a user's hand would.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, so client pixel = inch x 96.
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectShapeRect.h"
#include "model/CSpace.h"
#include "model/project/tests/ProjectFileKit.h"
#include "platform/core/MessageBox.h"
#include "view/tests/BuildTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace BuildTestKit;

namespace {

// The view with the text annotation's property sheet confirmed at once.
class CMouseUndoView : public CQuorvexView {
public:
    bool EditNewAnnotation(CAnnotation*) override { return true; }
};

// A drawing of a few objects under a 960 x 720 view:
//   A (1, 1) port right, B (4, 2) port left, pipe AB (1.25, 1) (2.5, 1) (2.5, 2) (3.75, 2);
//   C (1, 4) port right, D (4, 5) port left, nothing attached;
//   E (1, 6) port right with an open pipe (1.25, 6) - (2.5, 6);
//   filled rectangles R1 (6, 4)-(7, 5) and R2 (8, 4)-(9, 5);
//   a space (6, 6) holding a space device S at (6.5, 6.5).
struct MouseUndoBench {
    MouseUndoBench() : m_Project(ProjectTestKit::TestDocument())
    {
        m_Project.m_SchematicScale = 1.0;
        ViewTestKit::ShowSheets(m_View, m_Project, 3, 2);

        a = Box({1.0, 1.0}, PortDirection::Right);
        b = Box({4.0, 2.0}, PortDirection::Left);
        c = Box({1.0, 4.0}, PortDirection::Right);
        d = Box({4.0, 5.0}, PortDirection::Left);
        e = Box({1.0, 6.0}, PortDirection::Right);
        ab = Pipe(a, b, {{1.25, 1.0}, {2.5, 1.0}, {2.5, 2.0}, {3.75, 2.0}});
        open = Pipe(e, nullptr, {{1.25, 6.0}, {2.5, 6.0}});
        r1 = Rect(CRectD(6.0, 4.0, 7.0, 5.0));
        r2 = Rect(CRectD(8.0, 4.0, 9.0, 5.0));
        space = new CSpace(&m_Project);
        space->SetPosition(CPointD(6.0, 6.0));
        m_Project.InsertComponent(space, nullptr);
        device = Box({6.5, 6.5}, 0);
        device->m_Configuration = 4;
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, space, device));
        m_Project.ResetUndo();
    }

    CBuildTestBox* Box(const CPointD& at, BYTE port)
    {
        auto* box = new CBuildTestBox(&m_Project, at);
        if (port)
            box->AddPort(port);
        m_Project.InsertComponent(box, nullptr);
        return box;
    }
    CConnector* Pipe(CComponent* from, CComponent* to, std::initializer_list<CPointD> route)
    {
        CConnector* pipe = NewTestConnector(&m_Project);
        pipe->SetEnds(from, 0, to, to ? 0 : -1);
        for (const CPointD& p : route)
            pipe->m_Route.Add(p);
        m_Project.InsertConnector(pipe);
        return pipe;
    }
    CProjectShapeRect* Rect(const CRectD& r)
    {
        auto* shape = new CProjectShapeRect(&m_Project, true, RGB(0, 0, 0), 0.01, true, RGB(255, 0, 0), r.TopLeft());
        shape->m_Rect = r;
        m_Project.InsertProjectShape(shape, nullptr);
        return shape;
    }

    // The mouse, at drawing inches.
    void Down(double x, double y, UINT keys = 0) { Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, x, y); }
    void Move(double x, double y, UINT keys = 0) { Send(WM_MOUSEMOVE, keys, x, y); }
    void Up(double x, double y, UINT keys = 0) { Send(WM_LBUTTONUP, keys, x, y); }
    void Click(double x, double y)
    {
        Move(x, y);
        Down(x, y);
        Up(x, y);
    }
    void DoubleClick(double x, double y) { Send(WM_LBUTTONDBLCLK, MK_LBUTTON, x, y); }
    // A press, a drag over three mouse messages, and the release.
    void Drag(double x0, double y0, double x1, double y1, UINT keys = 0)
    {
        Down(x0, y0, keys);
        for (int i = 1; i <= 3; ++i)
            Move(x0 + (x1 - x0) * i / 3.0, y0 + (y1 - y0) * i / 3.0, MK_LBUTTON | keys);
        Up(x1, y1, keys);
    }
    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id, 0); }
    void Send(UINT message, UINT keys, double x, double y)
    {
        m_View.SendMessage(message, keys, MAKELPARAM(ToPx(x), ToPx(y)));
    }

    // The project is destroyed after the view, which keeps pointers into it.
    CProject m_Project;
    CMouseUndoView m_View;
    CBuildTestBox *a, *b, *c, *d, *e, *device;
    CConnector *ab, *open;
    CProjectShapeRect *r1, *r2;
    CSpace* space;
};

class MouseUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        CQuorvexView::s_pMakeConnector = MakeBuildTestPipe;
    }
    void TearDown() override
    {
        CQuorvexView::s_bOffscreenDrawing = true;
        CQuorvexView::s_pMakeConnector = nullptr;
    }
    ProjectFileKit::RegisteredClasses m_Classes;
};

::testing::AssertionResult SameBytes(const ProjectFileKit::Stored& actual, const ProjectFileKit::Stored& expected)
{
    if (actual.m_Bytes == expected.m_Bytes)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.m_Bytes.size() && at < expected.m_Bytes.size() && actual.m_Bytes[at] == expected.m_Bytes[at])
        ++at;
    return ::testing::AssertionFailure() << actual.m_Bytes.size() << " bytes against " << expected.m_Bytes.size()
                                         << ", first difference at byte " << at;
}

TEST_F(MouseUndoTest, EachMouseSequenceIsOneStepThatUndoesAndRedoesExactly)
{
    using Bench = MouseUndoBench;
    struct Case {
        const char* name;
        std::function<void(Bench&)> prepare; // selection and the like, outside the step
        std::function<void(Bench&)> script;
        std::function<bool(Bench&)> made; // what the sequence must have made
    };
    const auto connectors = [](Bench& t) { return t.m_Project.m_ConnectorArray.GetSize(); };
    const auto components = [](Bench& t) { return t.m_Project.m_ComponentArray.GetSize(); };
    const auto none = [](Bench&) {};
    const Case cases[] = {
        {"move a component with its pipe", none, [](Bench& t) { t.Drag(0.9, 1.0, 1.4, 1.6); },
         [](Bench& t) { return t.a->GetPosition().x > 1.4 && t.ab->m_Route[0].x > 1.6; }},
        {"move a component that drags an automatic tee along on a straight pipe",
         [](Bench& t) {
             // A tee in AB at (1.8, 1) with a branch to D: A reaches the tee by a straight
             // two-point pipe.
             t.Command(32824);
             t.Click(1.8, 1.0);
             t.Click(1.8, 5.0);
             t.Click(3.8, 5.0);
             t.Command(32815);
         },
         [](Bench& t) { t.Drag(0.9, 1.0, 0.9, 1.6); },
         [](Bench& t) { return t.a->GetPosition().y > 1.5; }},
        {"move a selection of a rectangle and a component",
         [](Bench& t) {
             t.m_View.Select(t.r1, false);
             t.m_View.Select(t.c, true);
         },
         [](Bench& t) { t.Drag(6.5, 4.5, 6.0, 4.0); },
         [](Bench& t) { return t.r1->m_Rect.left < 5.6 && t.c->GetPosition().x < 0.6; }},
        {"move a pipe alone: its ends stay on their ports", [](Bench& t) { t.m_View.Select(t.ab, false); },
         [](Bench& t) {
             t.Drag(2.5, 1.3, 2.9, 1.3); /* beside the segment's middle grip */
         },
         [](Bench& t) {
             const CPointDArray& r = t.ab->m_Route;
             return r[0] == CPointD(1.25, 1.0) && r[r.GetSize() - 1] == CPointD(3.75, 2.0) &&
                    std::abs(r[1].x - 2.9) < 0.01; // to the pixel
         }},
        {"drag a rectangle's corner grip", [](Bench& t) { t.m_View.Select(t.r1, false); },
         [](Bench& t) { t.Drag(7.0, 5.0, 7.5, 5.75); },
         [](Bench& t) { return t.r1->m_Rect.right > 7.4 && t.r1->m_Rect.left == 6.0; }},
        {"draw a pipe from a port through two bends to a port", [](Bench& t) { t.Command(32824); },
         [](Bench& t) {
             t.Click(1.2, 4.0);
             t.Click(2.5, 4.0);
             t.Click(2.5, 5.0);
             t.Click(3.8, 5.0);
             t.Command(32815); // Escape after the pipe ends keeps it
         },
         [=](Bench& t) {
             return connectors(t) == 3 && t.m_Project.m_ConnectorArray[2]->m_pEndComponent == t.d &&
                    t.m_Project.m_ConnectorArray[2]->m_Route.GetSize() == 4;
         }},
        {"end a pipe on an open pipe end", [](Bench& t) { t.Command(32824); },
         [](Bench& t) {
             t.Click(1.2, 4.0);
             t.Click(2.5, 4.0);
             t.Click(2.5, 6.0);
         },
         [=](Bench& t) { return connectors(t) == 2 && t.open->m_pEndComponent == t.c; }},
        {"start at a new tee in a pipe and end on a port", [](Bench& t) { t.Command(32824); },
         [](Bench& t) {
             t.Click(1.8, 1.0);
             t.Click(1.8, 5.0);
             t.Click(3.8, 5.0);
         },
         [=](Bench& t) { return connectors(t) == 4 && components(t) == 8; }},
        {"drop a component into a pipe", none,
         [](Bench& t) {
             auto* valve = new CBuildTestBox(&t.m_Project, {0.0, 0.0});
             valve->AddPort(PortDirection::Left);
             valve->AddPort(PortDirection::Right);
             t.Move(1.5, 1.0);
             t.m_View.BeginInsertComponent(valve);
             t.Move(1.9, 1.02);
             t.ab->m_ComputedFlow[0] = t.ab->m_ComputedFlow[1] = 3;
             t.Down(1.9, 1.02);
             t.Up(1.9, 1.02);
         },
         [=](Bench& t) { return connectors(t) == 3 && components(t) == 8; }},
        {"drop a space device into a space", none,
         [](Bench& t) {
             auto* grille = new CBuildTestBox(&t.m_Project, {0.0, 0.0});
             grille->m_Configuration = 4;
             t.Move(6.0, 6.5);
             t.m_View.BeginInsertComponent(grille);
             t.Click(6.6, 6.6);
         },
         [](Bench& t) { return t.m_Project.m_PhysicalConnectionArray.GetSize() == 2; }},
        {"draw a rectangle", [](Bench& t) { t.Command(33510); }, [](Bench& t) { t.Drag(2.0, 7.0, 3.0, 7.5); },
         [](Bench& t) { return t.m_Project.m_ProjectShapeArray.GetSize() == 3; }},
        {"draw a polyline", [](Bench& t) { t.Command(33501); },
         [](Bench& t) {
             t.Click(5.0, 7.0);
             t.Click(6.0, 7.0);
             t.Click(6.0, 7.5);
             t.DoubleClick(6.0, 7.5);
         },
         [](Bench& t) {
             return t.m_Project.m_ProjectShapeArray.GetSize() == 3 &&
                    t.m_Project.m_ProjectShapeArray[2]->GetHandleCount() == 3;
         }},
        {"group two rectangles",
         [](Bench& t) {
             t.m_View.Select(t.r1, false);
             t.m_View.Select(t.r2, true);
         },
         [](Bench& t) { t.Command(33520); }, [](Bench& t) { return t.m_Project.m_ProjectShapeArray.GetSize() == 1; }},
        {"draw a wall and end the chain", none,
         [](Bench& t) {
             t.Command(32919);
             t.Click(1.0, 7.5);
             t.Click(3.0, 7.5);
             t.Command(32815);
         },
         [](Bench& t) { return t.m_Project.m_FloorPlanWallArray.GetSize() == 1; }},
        {"drag out a controls viewport and drop its destination", none,
         [](Bench& t) {
             t.Command(32876);
             t.Drag(5.0, 1.0, 6.0, 2.0);
             t.Move(8.0, 2.0);
             t.Click(8.5, 2.5);
         },
         [](Bench& t) { return t.m_Project.m_ControlsViewportArray.GetSize() == 2; }},
        {"place a text annotation", none,
         [](Bench& t) {
             t.Move(3.0, 3.0);
             t.Command(32801);
             t.Move(3.5, 3.25);
             t.Click(3.5, 3.25);
         },
         [](Bench& t) { return t.m_Project.m_AnnotationArray.GetSize() == 1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Bench t;
        CMessageBoxRecorder messages;
        k.prepare(t);
        t.m_Project.RequestNewUndoStep();
        t.m_Project.CloseUndoStep();
        const int steps = t.m_Project.m_CurrentUndoLevel;
        const ProjectFileKit::Stored before = ProjectFileKit::Store(t.m_Project);

        k.script(t);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_TRUE(k.made(t));
        t.m_Project.CloseUndoStep();
        const ProjectFileKit::Stored after = ProjectFileKit::Store(t.m_Project);
        EXPECT_NE(after.m_Bytes, before.m_Bytes) << "the sequence changed nothing";
        EXPECT_EQ(t.m_Project.m_CurrentUndoLevel, steps + 1);

        t.m_Project.Undo();
        EXPECT_TRUE(SameBytes(ProjectFileKit::Store(t.m_Project), before)) << "after undo";
        t.m_Project.Redo();
        EXPECT_TRUE(SameBytes(ProjectFileKit::Store(t.m_Project), after)) << "after redo";
        t.m_Project.Undo();
        EXPECT_TRUE(SameBytes(ProjectFileKit::Store(t.m_Project), before)) << "after a second undo";
    }
}

// Escape in the middle of any drawing, and a placement the rules refuse, leave the project byte
// for byte as it was, with no step.
TEST_F(MouseUndoTest, EscapeHalfWayLeavesNothingBehind)
{
    using Bench = MouseUndoBench;
    struct Case {
        const char* name;
        std::function<void(Bench&)> script;
    };
    const Case cases[] = {
        {"pipe with a bend",
         [](Bench& t) {
             t.Command(32824);
             t.Click(1.2, 4.0);
             t.Click(2.5, 4.0);
             t.Move(3.0, 4.5);
         }},
        {"pipe from a new tee",
         [](Bench& t) {
             t.Command(32824);
             t.Click(1.8, 1.0);
             t.Move(1.8, 2.0);
         }},
        {"polyline",
         [](Bench& t) {
             t.Command(33501);
             t.Click(5.0, 7.0);
             t.Click(6.0, 7.0);
         }},
        {"component following the mouse",
         [](Bench& t) {
             t.m_View.BeginInsertComponent(new CBuildTestBox(&t.m_Project, {0.0, 0.0}));
             t.Move(5.0, 3.0);
         }},
        {"space device dropped off any space (refused with its message)",
         [](Bench& t) {
             auto* grille = new CBuildTestBox(&t.m_Project, {0.0, 0.0});
             grille->m_Configuration = 4;
             t.m_View.BeginInsertComponent(grille);
             t.Click(3.0, 3.0);
             EXPECT_EQ(t.m_View.GetEditMode(), CQuorvexView::ModeSelect);
         }},
        {"text annotation following the mouse",
         [](Bench& t) {
             t.Command(32801);
             t.Move(5.0, 3.0);
         }},
    };
    for (const Case& k : cases)
        for (const bool key : {false, true}) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(key ? "the Escape key" : "the Cancel command");
            Bench t;
            CMessageBoxRecorder messages;
            t.m_Project.RequestNewUndoStep();
            t.m_Project.CloseUndoStep();
            const int steps = t.m_Project.m_CurrentUndoLevel;
            const ProjectFileKit::Stored before = ProjectFileKit::Store(t.m_Project);
            k.script(t);
            if (key)
                t.m_View.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
            else
                t.Command(32815);
            EXPECT_EQ(t.m_View.GetEditMode(), CQuorvexView::ModeSelect);
            EXPECT_EQ(t.m_View.m_PendingArray.GetSize(), 0);
            t.m_Project.CloseUndoStep();
            EXPECT_TRUE(SameBytes(ProjectFileKit::Store(t.m_Project), before));
            EXPECT_EQ(t.m_Project.m_CurrentUndoLevel, steps);
        }
}

// The arrow keys still scroll the schematic.
TEST_F(MouseUndoTest, ArrowKeysScrollTheView)
{
    MouseUndoBench t;
    t.m_View.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    t.m_View.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_GT(t.m_View.m_ScrollOrigin.x, 0);
    EXPECT_GT(t.m_View.m_ScrollOrigin.y, 0);
}

} // namespace
