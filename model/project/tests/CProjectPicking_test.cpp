#include "model/project/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CPlenum.h"
#include "model/CProjectShape.h"
#include "model/CSpace.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using ProjectTestKit::TestDocument;

// The two rectangles share an area (edges that only meet do not count).
bool Overlaps(const CRectD& a, const CRectD& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// A component that occupies a box: the component's own test reads its display bounds.
class CBoxComponent : public CComponent {
    DECLARE_DYNAMIC(CBoxComponent)

public:
    CBoxComponent(CProject* project, const CRectD& box) : CComponent(project), m_Box(box) {}
    void GetBounds(CRectD& out) const override { out = m_Box; }
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Box; }
    CRectD m_Box;
};
IMPLEMENT_DYNAMIC(CBoxComponent, CComponent)

class CBoxComponentB : public CBoxComponent {
    DECLARE_DYNAMIC(CBoxComponentB)

public:
    using CBoxComponent::CBoxComponent;
};
IMPLEMENT_DYNAMIC(CBoxComponentB, CBoxComponent)

class CBoxConnector : public CConnector {
public:
    CBoxConnector(CProject* project, const CRectD& box) : CConnector(project), m_Box(box) {}
    bool IntersectsRect(const CRectD& r) const override { return Overlaps(m_Box, r); }
    CRectD m_Box;
};

// An annotation of the class T whose text block occupies a box; without text it has no extent.
template <class T> class CBoxAnnotation : public T {
public:
    CBoxAnnotation(CProject* project, const CRectD& box, bool withText = true) : T(project), m_Box(box)
    {
        this->m_TextSize = withText ? CSizeD(box.right - box.left, box.bottom - box.top) : CSizeD(0.0, 0.0);
        this->m_Offset = CPointD(box.left, box.top); // annotations at different places are no duplicates
    }
    bool IntersectsRect(const CRectD& r) const override { return Overlaps(m_Box, r); }
    CRectD m_Box;
};

class RecordingSelection : public CProject::CSelectionList {
public:
    void AddToSelection(CProjectDispObj* obj, int flag) override { added.emplace_back(obj, flag); }
    std::vector<CProjectDispObj*> Objects() const
    {
        std::vector<CProjectDispObj*> objects;
        for (const auto& [obj, flag] : added)
            objects.push_back(obj);
        return objects;
    }
    std::vector<std::pair<CProjectDispObj*, int>> added;
};

const CRectD Here(1.0, 1.0, 2.0, 2.0);      // every object of a scene below touches it
const CRectD Elsewhere(8.0, 8.0, 9.0, 9.0); // away from Here
const CPointD HerePoint(1.5, 1.5);

class ProjectPicking : public ::testing::Test {
protected:
    template <class T = CBoxComponent> T* AddComponent(const CRectD& box)
    {
        auto* component = new T(&project, box);
        project.InsertComponent(component, nullptr);
        return component;
    }
    CBoxConnector* AddConnector(const CRectD& box)
    {
        auto* connector = new CBoxConnector(&project, box);
        project.InsertConnector(connector);
        return connector;
    }
    template <class T> CBoxAnnotation<T>* AddAnnotation(const CRectD& box, bool withText = true)
    {
        auto* annotation = new CBoxAnnotation<T>(&project, box, withText);
        project.InsertAnnotation(annotation);
        return annotation;
    }
    CBoxAnnotation<CAnnotationConnector>* AddConnectorLabel(CConnector* connector, const CRectD& box)
    {
        auto* label = new CBoxAnnotation<CAnnotationConnector>(&project, box);
        label->m_pOwner = connector;
        project.InsertAnnotation(label);
        return label;
    }
    std::vector<CComponent*> Components() const
    {
        return {project.m_ComponentArray.begin(), project.m_ComponentArray.end()};
    }

    CProject project{TestDocument()};
};

// ---- Picking

TEST_F(ProjectPicking, TheLaterOfTwoOverlappingComponentsIsHitUntilTheOrderChanges)
{
    CComponent* first = AddComponent(CRectD(0.0, 0.0, 2.0, 2.0));
    CComponent* second = AddComponent(CRectD(1.0, 1.0, 3.0, 3.0));
    EXPECT_EQ(second, project.HitTestPoint(HerePoint));
    EXPECT_EQ(first, project.HitTestPoint(CPointD(0.5, 0.5))); // only first there
    EXPECT_EQ(nullptr, project.HitTestPoint(CPointD(5.0, 5.0)));

    project.RequestNewUndoStep();
    project.ChangeDrawingOrder(first, true, true);
    EXPECT_EQ(first, project.HitTestPoint(HerePoint));
    project.Undo();
    EXPECT_EQ(second, project.HitTestPoint(HerePoint));
}

TEST_F(ProjectPicking, KindsArePickedInTheirFixedOrderWhateverTheListOrder)
{
    // Listed so that list order alone would pick differently: the connector label and the text
    // come before the project annotation in the annotation list.
    CComponent* component = AddComponent(Here);
    CConnector* connector = AddConnector(Here);
    auto* label = AddConnectorLabel(connector, Here);
    auto* text = AddAnnotation<CAnnotationText>(Here);
    auto* title = AddAnnotation<CAnnotationProject>(CRectD(1.0, 1.0, 2.5, 2.0));

    // Text, project annotation, connector label, connector, component: each taken out of the
    // way in turn (an annotation by emptying its text, the connector by skipping it).
    EXPECT_EQ(text, project.HitTest(Here, nullptr, nullptr, false));
    text->m_TextSize = CSizeD(0.0, 0.0);
    EXPECT_EQ(title, project.HitTest(Here, nullptr, nullptr, false));
    title->m_TextSize = CSizeD(0.0, 0.0);
    EXPECT_EQ(label, project.HitTest(Here, nullptr, nullptr, false));
    EXPECT_EQ(connector, project.HitTest(Here, label, nullptr, false));
    EXPECT_EQ(component, project.HitTest(Here, label, connector, false));
    EXPECT_EQ(connector, project.HitTest(Here, component, label, false));
    EXPECT_EQ(nullptr, project.HitTest(Elsewhere, nullptr, nullptr, false));
}

TEST_F(ProjectPicking, AConnectorLaterInTheListIsPickedBeforeTheLabelOfAnEarlierOne)
{
    CBoxConnector* earlier = AddConnector(Elsewhere);
    auto* label = AddConnectorLabel(earlier, Here);
    CBoxConnector* later = AddConnector(Here);
    EXPECT_EQ(later, project.HitTestPoint(HerePoint));
    EXPECT_EQ(label, project.HitTest(Here, later, nullptr, false));
    // The label of a skipped connector can still be picked; a label without text cannot.
    EXPECT_EQ(label, project.HitTest(Here, later, earlier, false));
    label->m_TextSize = CSizeD(0.0, 0.0);
    EXPECT_EQ(nullptr, project.HitTest(Here, later, nullptr, false));
}

TEST_F(ProjectPicking, AComponentIsPickedThroughItsOwnAnnotation)
{
    CComponent* under = AddComponent(Here);
    CComponent* labelled = AddComponent(Elsewhere); // later in the list, away from the point
    auto* own = new CBoxAnnotation<CAnnotationComponent>(&project, Here);
    own->m_pOwner = labelled;
    labelled->m_AnnotationArray.Add(own); // the component owns it

    EXPECT_EQ(labelled, project.HitTestPoint(HerePoint));
    // A skipped component is passed over with its annotations.
    EXPECT_EQ(under, project.HitTest(Here, labelled, nullptr, false));
    // Without text the annotation picks nothing.
    own->m_TextSize = CSizeD(0.0, 0.0);
    EXPECT_EQ(under, project.HitTestPoint(HerePoint));
}

TEST_F(ProjectPicking, FindingComponentsAtAPlace)
{
    CComponent* a = AddComponent(CRectD(0.0, 0.0, 2.0, 2.0));
    CComponent* b = AddComponent<CBoxComponentB>(CRectD(1.0, 1.0, 3.0, 3.0));
    CComponent* c = AddComponent(CRectD(1.2, 1.2, 2.8, 2.8));
    auto* probe = AddComponent(CRectD(1.4, 1.4, 1.6, 1.6)); // listed last

    EXPECT_EQ(probe, project.FindComponentAtPoint(HerePoint, nullptr));
    EXPECT_EQ(c, project.FindComponentAtPoint(HerePoint, probe));
    EXPECT_EQ(a, project.FindComponentAt(CRectD(0.1, 0.1, 0.5, 0.5), nullptr));
    EXPECT_EQ(nullptr, project.FindComponentAt(Elsewhere, nullptr));

    // The probe itself is never its own overlap; the class narrows the search.
    EXPECT_EQ(c, project.FindOverlappingComponentOfClass(probe, RUNTIME_CLASS(CComponent)));
    EXPECT_EQ(b, project.FindOverlappingComponentOfClass(probe, RUNTIME_CLASS(CBoxComponentB)));
    EXPECT_EQ(b, project.FindOverlappingComponentOfClass(a, RUNTIME_CLASS(CBoxComponentB))); // 0-2 and 1-3 overlap
    EXPECT_EQ(nullptr, project.FindOverlappingComponentOfClass(b, RUNTIME_CLASS(CBoxComponentB))); // only b is a B
    EXPECT_EQ(nullptr, project.FindOverlappingComponentOfClass(nullptr, RUNTIME_CLASS(CComponent)));
    EXPECT_EQ(nullptr, project.FindWallAt(probe)); // no walls
}

// ---- Selection sweeps

TEST_F(ProjectPicking, SweepsAddAnnotationsWithTextThenConnectorsThenComponentsInListOrder)
{
    CComponent* c1 = AddComponent(Here);
    CComponent* c2 = AddComponent(Elsewhere);
    CComponent* c3 = AddComponent(Here);
    CBoxConnector* k1 = AddConnector(Here);
    CBoxConnector* k2 = AddConnector(Elsewhere);
    auto* text = AddAnnotation<CAnnotationText>(Here);
    auto* empty = AddAnnotation<CAnnotationText>(CRectD(1.0, 1.0, 1.8, 1.8), false);
    auto* away = AddAnnotation<CAnnotationText>(Elsewhere);
    ASSERT_EQ(3, project.m_AnnotationArray.GetSize());

    RecordingSelection swept;
    project.SelectObjectsInRect(CRectD(0.0, 0.0, 3.0, 3.0), swept);
    EXPECT_EQ((std::vector<CProjectDispObj*>{text, k1, c1, c3}), swept.Objects());
    for (const auto& [obj, flag] : swept.added)
        EXPECT_EQ(1, flag);

    // Everything, but an annotation without text and a missing component are left out.
    project.m_ComponentArray.Add(nullptr);
    RecordingSelection all;
    project.SelectAllObjects(all);
    EXPECT_EQ((std::vector<CProjectDispObj*>{text, away, k1, k2, c1, c2, c3}), all.Objects());
    EXPECT_EQ(1, project.m_AnnotationArray.Find(empty)); // listed, but not selectable
}

// ---- Drawing order

struct OrderCase {
    const char* name;
    char moved;
    bool towardFront;
    bool allTheWay;
    const char* expected; // the list afterwards, by name
};

class DrawingOrder : public ProjectPicking {
protected:
    std::string Names() const
    {
        std::string names;
        for (const CComponent* component : Components())
            names += m_Names.at(component);
        return names;
    }
    CComponent* Named(char name, CComponent* component)
    {
        m_Names[component] = name;
        m_Objects[name] = component;
        return component;
    }
    CComponent* Add(char name) { return Named(name, AddComponent(Here)); }
    CComponent* Get(char name) { return m_Objects.at(name); }

    std::map<const CComponent*, char> m_Names;
    std::map<char, CComponent*> m_Objects;
};

class DrawingOrderSteps : public DrawingOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawingOrderSteps, MovesOnePlaceOrToTheEndOfTravel)
{
    const OrderCase& test = GetParam();
    Add('A');
    Add('B');
    Add('C');
    project.RequestNewUndoStep();
    project.ChangeDrawingOrder(Get(test.moved), test.towardFront, test.allTheWay);
    EXPECT_EQ(test.expected, Names());
    // Undone, the list is as it was; a move that did nothing recorded nothing.
    const bool moved = std::string(test.expected) != "ABC";
    EXPECT_EQ(!moved, project.IsUndoStepEmpty());
    if (moved) {
        project.Undo();
        EXPECT_EQ("ABC", Names());
    }
}

INSTANTIATE_TEST_SUITE_P(ProjectPicking, DrawingOrderSteps,
                         ::testing::Values(OrderCase{"Forward", 'A', true, false, "BAC"},
                                           OrderCase{"ToFront", 'A', true, true, "BCA"},
                                           OrderCase{"Backward", 'C', false, false, "ACB"},
                                           OrderCase{"ToBack", 'C', false, true, "CAB"},
                                           OrderCase{"ForwardAtTheFront", 'C', true, false, "ABC"},
                                           OrderCase{"ToBackAtTheBack", 'A', false, true, "ABC"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingOrder, ToBackStopsAfterTheFloorPlanDetailsWhichNeverMove)
{
    auto* detail1 = new CFloorPlanDetail(&project, 0, 10.0, 10.0);
    auto* detail2 = new CFloorPlanDetail(&project, 0, 10.0, 10.0);
    project.InsertComponent(detail1, nullptr);
    project.InsertComponent(detail2, nullptr);
    Named('D', detail1);
    Named('E', detail2);
    auto* placed = new CComponent(&project, detail1, 13);
    project.InsertComponent(placed, nullptr);
    Named('p', placed);
    Add('A');
    Add('B');
    ASSERT_EQ("DEpAB", Names());

    project.ChangeDrawingOrder(Get('B'), false, true);
    EXPECT_EQ("DEpBA", Names());
    project.ChangeDrawingOrder(Get('B'), false, false); // already at the end of travel
    EXPECT_EQ("DEpBA", Names());
    for (char fixed : {'D', 'E', 'p'}) {
        project.ChangeDrawingOrder(Get(fixed), true, true);
        project.ChangeDrawingOrder(Get(fixed), false, true);
    }
    EXPECT_EQ("DEpBA", Names());
}

TEST_F(DrawingOrder, AContainerStaysBehindWhatItContains)
{
    Add('K');
    Add('A');
    Add('X');
    Add('B');
    project.InsertPhysicalConnection(new CPhysicalConnection(&project, Get('K'), Get('X')));
    // To Front: the last place (3), lowered to just before X (2 - 1 = 1).
    project.ChangeDrawingOrder(Get('K'), true, true);
    EXPECT_EQ("AKXB", Names());
    // Forward: X lies directly in front, so nothing moves.
    project.ChangeDrawingOrder(Get('K'), true, false);
    EXPECT_EQ("AKXB", Names());
}

TEST_F(DrawingOrder, AComponentStaysInFrontOfItsHostAndContainer)
{
    Add('A');
    CComponent* host = Add('H');
    Add('B');
    Named('x', new CComponent(&project, host, 1));
    project.InsertComponent(Get('x'), nullptr);
    Add('C');
    Add('Y');
    project.InsertPhysicalConnection(new CPhysicalConnection(&project, Get('C'), Get('Y')));
    ASSERT_EQ("AHBxCY", Names());

    // To Back: the first place (0), raised to just after the host (1 + 1 = 2).
    project.ChangeDrawingOrder(Get('x'), false, true);
    EXPECT_EQ("AHxBCY", Names());
    // Backward from just after the host: the target is the host's place + 1, its own.
    project.ChangeDrawingOrder(Get('x'), false, false);
    EXPECT_EQ("AHxBCY", Names());
    // The same for a container: Y goes no further back than right after C.
    project.ChangeDrawingOrder(Get('Y'), false, true);
    EXPECT_EQ("AHxBCY", Names());
}

TEST_F(DrawingOrder, AHostListedAfterItsAccessoryDoesNotPushItPastTheEnd)
{
    // A list not yet put in order: the accessory x comes before its host H, which is last.
    Add('A');
    auto* host = new CBoxComponent(&project, Here);
    Named('x', new CComponent(&project, host, 1));
    project.InsertComponent(Get('x'), nullptr);
    Named('H', host);
    project.InsertComponent(host, nullptr);
    ASSERT_EQ("AxH", Names());
    // Backward: 1 - 1 = 0, raised past the host to 2 + 1 = 3; the last place is 2.
    project.ChangeDrawingOrder(Get('x'), false, false);
    EXPECT_EQ("AHx", Names());
}

TEST_F(DrawingOrder, OtherObjectsAreNotMoved)
{
    Add('A');
    Add('B');
    auto* text = AddAnnotation<CAnnotationText>(Here);
    auto* other = AddAnnotation<CAnnotationText>(Elsewhere);
    project.RequestNewUndoStep();
    project.ChangeDrawingOrder(text, true, true);
    project.ChangeDrawingOrder(nullptr, true, true);
    CComponent unlisted(&project);
    project.ChangeDrawingOrder(&unlisted, false, true);
    EXPECT_EQ(text, project.m_AnnotationArray[0]);
    EXPECT_EQ(other, project.m_AnnotationArray[1]);
    EXPECT_EQ("AB", Names());
    EXPECT_TRUE(project.IsUndoStepEmpty());
}

// ---- Shapes: each moves among the shapes on its own side of the schematic.

struct ShapeCase {
    const char* name;
    int moved;         // index of the shape moved in "FbFbF" (F in front of the schematic, b behind)
    bool towardFront;
    bool allTheWay;
    const char* expected; // the shapes by their first index afterwards
};

class ShapeOrderSteps : public ProjectPicking, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeOrderSteps, AShapeStepsOverTheShapesOnTheOtherSide)
{
    const ShapeCase& test = GetParam();
    std::vector<CProjectShape*> shapes;
    for (const char side : std::string("FbFbF")) {
        auto* shape = new CProjectShape(&project);
        shape->m_bOnTop = side == 'F';
        project.InsertProjectShape(shape, nullptr);
        shapes.push_back(shape);
    }
    const auto order = [&] {
        std::string names;
        for (const CProjectShape* shape : project.m_ProjectShapeArray)
            names += static_cast<char>('0' + (std::find(shapes.begin(), shapes.end(), shape) - shapes.begin()));
        return names;
    };
    project.RequestNewUndoStep();
    project.ChangeDrawingOrder(shapes[static_cast<std::size_t>(test.moved)], test.towardFront, test.allTheWay);
    EXPECT_EQ(test.expected, order());
    const bool moved = std::string(test.expected) != "01234";
    EXPECT_EQ(!moved, project.IsUndoStepEmpty());
    if (moved) {
        project.Undo();
        EXPECT_EQ("01234", order());
    }
}

// Forward from 0 (in front): the next shape in front is 2, so 0 takes index 2: 1 2 0 3 4.
// Backward from 3 (behind): the nearest earlier shape behind is 1: 0 3 1 2 4.
// Forward from 3: no later shape behind, nothing moves. To Front and To Back ignore the sides.
INSTANTIATE_TEST_SUITE_P(ProjectPicking, ShapeOrderSteps,
                         ::testing::Values(ShapeCase{"ForwardPastABackShape", 0, true, false, "12034"},
                                           ShapeCase{"BackwardPastAFrontShape", 3, false, false, "03124"},
                                           ShapeCase{"ForwardWithNoneOnItsSideLeft", 3, true, false, "01234"},
                                           ShapeCase{"ToFront", 1, true, true, "02341"},
                                           ShapeCase{"ToBack", 4, false, true, "40123"},
                                           ShapeCase{"BackwardAtTheBack", 0, false, false, "01234"},
                                           ShapeCase{"ForwardAtTheFront", 4, true, false, "01234"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Containers of the air side, found by overlap.

TEST_F(ProjectPicking, AirSideContainersAreFoundByClassOrClassTag)
{
    class CBoxPlenum : public CPlenum {
    public:
        CBoxPlenum(CProject* project, const CRectD& box) : CPlenum(project), m_Box(box) {}
        void GetDisplayBounds(CRectD& out, bool) const override { out = m_Box; }
        bool IntersectsRect(const CRectD& r) const override { return Overlaps(m_Box, r); }
        CRectD m_Box;
    };
    class CBoxSpace : public CSpace {
    public:
        CBoxSpace(CProject* project, const CRectD& box) : CSpace(project), m_Box(box) {}
        bool IntersectsRect(const CRectD& r) const override { return Overlaps(m_Box, r); }
        CRectD m_Box;
    };
    CBoxComponent* probe = AddComponent(Here);
    CBoxComponent* airHandler = AddComponent(Here);
    airHandler->m_ClassTag = ClassTag::AirHandler;
    CBoxComponent* farAirHandler = AddComponent(Elsewhere);
    farAirHandler->m_ClassTag = ClassTag::AirHandler;
    CBoxComponent* rooftop = AddComponent(Here);
    rooftop->m_ClassTag = ClassTag::RooftopUnit;
    auto* plenum = new CBoxPlenum(&project, Here);
    project.InsertComponent(plenum, nullptr);
    auto* space = new CBoxSpace(&project, Elsewhere);
    project.InsertComponent(space, nullptr);

    EXPECT_EQ(airHandler, project.FindAirHandlerAt(probe));
    EXPECT_EQ(rooftop, project.FindRooftopUnitAt(probe));
    EXPECT_EQ(plenum, project.FindPlenumAt(probe));
    EXPECT_EQ(nullptr, project.FindSpaceAt(probe)); // the only space lies elsewhere
    EXPECT_EQ(space, project.FindSpaceAt(farAirHandler));
    // An object is never its own overlap.
    EXPECT_EQ(nullptr, project.FindPlenumAt(plenum));
    EXPECT_EQ(nullptr, project.FindAirHandlerAt(nullptr));
}

} // namespace
