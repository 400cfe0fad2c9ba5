#include "model/project/CProject.h"

#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using ProjectTestKit::TestDocument;

// All its units share one tag: it counts 1 whatever its quantity.
class SharedTagComponent : public CComponent {
public:
    using CComponent::CComponent;
    bool HasSharedTag() const override { return true; }
};

// Counts how often its prefix is asked for: the cost of the numbering walks.
class CountingComponent : public CComponent {
public:
    using CComponent::CComponent;
    void GetDefaultTagPrefix(CString& out) const override
    {
        ++s_PrefixCalls;
        out = "F";
    }
    static inline long long s_PrefixCalls = 0;
};

class ProjectNumbering : public ::testing::Test {
protected:
    template <class T = CComponent> T* Add(const char* prefix, DWORD quantity = 1)
    {
        T* component = Make<T>(prefix, quantity);
        project.InsertComponent(component, nullptr);
        return component;
    }
    template <class T = CComponent> T* Make(const char* prefix, DWORD quantity = 1)
    {
        auto* component = new T(&project);
        component->m_bUseOwnPrefix = true;
        component->m_Prefix = prefix;
        component->m_Quantity = quantity;
        return component;
    }
    CComponent* AddAccessory(CComponent* host)
    {
        auto* accessory = new CComponent(&project, host, 1);
        project.InsertComponent(accessory, nullptr);
        return accessory;
    }
    CConnector* AddConnector(const char* prefix, DWORD quantity = 1)
    {
        auto* connector = new CConnector(&project);
        connector->m_bUseOwnPrefix = true;
        connector->m_Prefix = prefix;
        connector->m_Quantity = quantity;
        project.InsertConnector(connector);
        return connector;
    }
    void Contain(CProjectDispObj* container, CProjectDispObj* contained)
    {
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, container, contained));
    }
    std::vector<CComponent*> Components() const
    {
        return {project.m_ComponentArray.begin(), project.m_ComponentArray.end()};
    }
    std::vector<CConnector*> Connectors() const
    {
        return {project.m_ConnectorArray.begin(), project.m_ConnectorArray.end()};
    }

    CProject project{TestDocument()};
};

// ---- Automatic numbers and kind totals

TEST_F(ProjectNumbering, EachMemberBeforeCountsItsQuantityOrOneForASharedTag)
{
    // Quantities 1, 2, 1: numbers 1, 1+1 = 2, 2+2 = 4; total 1+2+1 = 4.
    CComponent* p1 = Add("P", 1);
    CComponent* p2 = Add("P", 2);
    CComponent* p3 = Add("P", 1);
    EXPECT_EQ(1, project.GetAutoNumber(p1));
    EXPECT_EQ(2, project.GetAutoNumber(p2));
    EXPECT_EQ(4, project.GetAutoNumber(p3));
    EXPECT_EQ(4, project.GetKindTotal(p1));
    EXPECT_EQ(4, project.GetKindTotal(p3));

    // A shared tag of 3 units counts 1: V numbers 1, 2, 3 and total 3.
    CComponent* v1 = Add("V", 1);
    CComponent* shared = Add<SharedTagComponent>("V", 3);
    CComponent* v3 = Add("V", 1);
    EXPECT_EQ(2, project.GetAutoNumber(shared));
    EXPECT_EQ(3, project.GetAutoNumber(v3));
    EXPECT_EQ(3, project.GetKindTotal(v1));
}

TEST_F(ProjectNumbering, PrefixesAreComparedExactly)
{
    // P, p, P, V: the P are 1 and 2, p and V each 1.
    CComponent* a = Add("P");
    CComponent* b = Add("p");
    CComponent* c = Add("P");
    CComponent* d = Add("V");
    EXPECT_EQ(1, project.GetAutoNumber(a));
    EXPECT_EQ(1, project.GetAutoNumber(b));
    EXPECT_EQ(2, project.GetAutoNumber(c));
    EXPECT_EQ(1, project.GetAutoNumber(d));
    EXPECT_EQ(2, project.GetKindTotal(a));
    EXPECT_EQ(1, project.GetKindTotal(b));
}

TEST_F(ProjectNumbering, AnOwnTagIsNumberOneOfOneAndLeftOutOfTheCounting)
{
    CComponent* first = Add("P");
    CComponent* own = Add("P", 5);
    own->SetUserTag("PUMP-A");
    CComponent* last = Add("P");
    EXPECT_EQ(1, project.GetAutoNumber(own));
    EXPECT_EQ(1, project.GetKindTotal(own));
    // Only first counts before last: 1 + 1 = 2; the kind holds first and last.
    EXPECT_EQ(2, project.GetAutoNumber(last));
    EXPECT_EQ(2, project.GetKindTotal(first));
}

TEST_F(ProjectNumbering, AnAttachedAccessoryDoesNotShiftTheNumbersAfterIt)
{
    CComponent* host = Add("P");
    CComponent* accessory = AddAccessory(host); // answers with its host's prefix P
    CComponent* next = Add("P");
    EXPECT_EQ(2, project.GetAutoNumber(next));
    EXPECT_EQ(0, project.GetAutoNumber(accessory)); // not a member of any kind
    EXPECT_EQ(2, project.GetKindTotal(accessory));  // host and next
}

TEST_F(ProjectNumbering, ContainedObjectsAreNumberedWithinTheirOutermostContainer)
{
    CComponent* ahu1 = Add("AHU");
    CComponent* ahu2 = Add("AHU");
    CComponent* section = Add("S");
    CComponent* coil = Add("C");
    CComponent* f1 = Add("F");
    CComponent* f2 = Add("F");
    CComponent* f4 = Add("F");
    CComponent* free = Add("F");
    Contain(ahu1, section);
    Contain(section, coil);
    Contain(ahu1, f1);
    Contain(ahu2, f2);
    Contain(section, f4);

    EXPECT_EQ(ahu1, project.FindOutermostContainerObject(coil, true));
    EXPECT_EQ(ahu1, project.FindOutermostContainerObject(f4, true));
    EXPECT_EQ(nullptr, project.FindOutermostContainerObject(ahu1, true));
    EXPECT_EQ(nullptr, project.FindOutermostContainerObject(nullptr, true));

    // In ahu1 the F are f1 (list place 4) and f4 (place 6): 1 and 2, total 2.
    EXPECT_EQ(1, project.GetAutoNumber(f1));
    EXPECT_EQ(2, project.GetAutoNumber(f4));
    EXPECT_EQ(2, project.GetKindTotal(f1));
    // f2 is the first and only F in ahu2.
    EXPECT_EQ(1, project.GetAutoNumber(f2));
    EXPECT_EQ(1, project.GetKindTotal(f2));
    // Not contained: every F counts, contained or not: f1, f2, f4 before it, so 4 of 4.
    EXPECT_EQ(4, project.GetAutoNumber(free));
    EXPECT_EQ(4, project.GetKindTotal(free));
    // The containers themselves are numbered among all AHU.
    EXPECT_EQ(2, project.GetAutoNumber(ahu2));
    EXPECT_EQ(1, project.GetAutoNumber(coil));
}

TEST_F(ProjectNumbering, AnAccessoryOfAFloorPlanDetailIsNoContainer)
{
    auto* detail = new CFloorPlanDetail(&project, 0, 10.0, 10.0);
    project.InsertComponent(detail, nullptr);
    auto* placed = new CComponent(&project, detail, 13);
    project.InsertComponent(placed, nullptr);
    CComponent* inside = Add("F");
    CComponent* other = Add("F");
    Contain(placed, inside);

    EXPECT_EQ(nullptr, project.FindOutermostContainerObject(inside, true));
    EXPECT_EQ(placed, project.FindOutermostContainerObject(inside, false));
    // Uncontained for numbering: inside and other are F 1 and 2.
    EXPECT_EQ(1, project.GetAutoNumber(inside));
    EXPECT_EQ(2, project.GetAutoNumber(other));
    EXPECT_EQ(2, project.GetKindTotal(inside));
}

TEST_F(ProjectNumbering, ConnectorsAndAnnotationsAreNumberedInTheirOwnLists)
{
    // Connectors count their quantity: 1, then 1 + 3 = 4.
    CConnector* first = AddConnector("HW", 3);
    CConnector* second = AddConnector("HW");
    EXPECT_EQ(1, project.GetAutoNumber(first));
    EXPECT_EQ(4, project.GetAutoNumber(second));
    EXPECT_EQ(4, project.GetKindTotal(second));
    // A component of the same prefix is of another kind.
    CComponent* component = Add("HW");
    EXPECT_EQ(1, project.GetAutoNumber(component));

    // Annotations count 1 each.
    auto* a = new CAnnotationText(&project);
    auto* b = new CAnnotationText(&project);
    for (CAnnotationText* text : {a, b}) {
        text->m_bUseOwnPrefix = true;
        text->m_Prefix = "N";
    }
    b->m_Offset = CPointD(1.0, 0.0); // not a duplicate of a
    project.InsertAnnotation(a);
    project.InsertAnnotation(b);
    EXPECT_EQ(2, project.GetAutoNumber(b));
    EXPECT_EQ(2, project.GetKindTotal(a));
}

TEST_F(ProjectNumbering, ObjectsOutsideTheListsOrOfOtherClassesHaveNoNumber)
{
    Add("P");
    Add("P");
    CComponent* unlisted = Make("P");
    EXPECT_EQ(0, project.GetAutoNumber(unlisted));
    EXPECT_EQ(2, project.GetKindTotal(unlisted)); // the two listed P
    delete unlisted;

    CProjectDispObj other(&project);
    EXPECT_EQ(0, project.GetAutoNumber(&other));
    EXPECT_EQ(0, project.GetKindTotal(&other));
    EXPECT_EQ(0, project.GetAutoNumber(nullptr));
    EXPECT_EQ(0, project.GetKindTotal(nullptr));
}

TEST_F(ProjectNumbering, SumsBeyondTheIntRangeStopAtItsEnd)
{
    // Two members of 2^31 - 1 units each: the third would be 2^32 - 1, past the int range.
    Add("P", INT_MAX);
    Add("P", INT_MAX);
    CComponent* third = Add("P");
    EXPECT_EQ(INT_MAX, project.GetAutoNumber(third));
    EXPECT_EQ(INT_MAX, project.GetKindTotal(third));
}

// ---- Renumbering

TEST_F(ProjectNumbering, RenumberingMovesTheObjectBeforeOrAfterTheHolderOfTheNumberAndUndoes)
{
    std::vector<CComponent*> v;
    for (int i = 0; i < 5; ++i)
        v.push_back(Add("V"));

    // The fourth to 2: it leaves place 3 and goes to place 1, before the valve that was 2.
    project.RequestNewUndoStep();
    project.Renumber(v[3], 2);
    EXPECT_EQ((std::vector<CComponent*>{v[0], v[3], v[1], v[2], v[4]}), Components());
    EXPECT_EQ(2, project.GetAutoNumber(v[3]));
    EXPECT_EQ(3, project.GetAutoNumber(v[1]));
    project.Undo();
    EXPECT_EQ(v, Components());
    project.Redo();
    EXPECT_EQ((std::vector<CComponent*>{v[0], v[3], v[1], v[2], v[4]}), Components());
    project.Undo();

    // The first to 4, towards the end: it lands just after the valve that held 4.
    project.RequestNewUndoStep();
    project.Renumber(v[0], 4);
    EXPECT_EQ((std::vector<CComponent*>{v[1], v[2], v[3], v[0], v[4]}), Components());
    EXPECT_EQ(4, project.GetAutoNumber(v[0]));
    project.Undo();
    EXPECT_EQ(v, Components());
}

TEST_F(ProjectNumbering, RenumberingConnectors)
{
    CConnector* a = AddConnector("HW");
    CConnector* b = AddConnector("HW");
    CConnector* c = AddConnector("HW");
    project.RequestNewUndoStep();
    project.Renumber(c, 1);
    EXPECT_EQ((std::vector<CConnector*>{c, a, b}), Connectors());
    EXPECT_EQ(1, project.GetAutoNumber(c));
    project.Undo();
    EXPECT_EQ((std::vector<CConnector*>{a, b, c}), Connectors());
}

TEST_F(ProjectNumbering, RenumberingWallsAndFloorPlanObjects)
{
    const auto make = [](auto* obj) {
        obj->m_bUseOwnPrefix = true;
        obj->m_Prefix = "W";
        return obj;
    };
    CFloorPlanWall* w[3];
    for (CFloorPlanWall*& wall : w) {
        wall = make(new CFloorPlanWall(&project));
        project.InsertFloorPlanWall(wall, nullptr);
    }
    CFloorPlanObj* o[3];
    for (CFloorPlanObj*& obj : o) {
        obj = make(new CFloorPlanObj(&project));
        project.InsertFloorPlanObj(obj, nullptr);
    }
    const auto walls = [this] {
        return std::vector<CFloorPlanWall*>(project.m_FloorPlanWallArray.begin(), project.m_FloorPlanWallArray.end());
    };
    const auto objects = [this] {
        return std::vector<CFloorPlanObj*>(project.m_FloorPlanObjArray.begin(), project.m_FloorPlanObjArray.end());
    };

    project.RequestNewUndoStep();
    project.Renumber(w[2], 1);
    EXPECT_EQ((std::vector<CFloorPlanWall*>{w[2], w[0], w[1]}), walls());
    EXPECT_EQ(1, project.GetAutoNumber(w[2]));
    project.RequestNewUndoStep();
    project.Renumber(o[0], 3);
    EXPECT_EQ((std::vector<CFloorPlanObj*>{o[1], o[2], o[0]}), objects());
    EXPECT_EQ(3, project.GetAutoNumber(o[0]));

    project.Undo();
    EXPECT_EQ((std::vector<CFloorPlanObj*>{o[0], o[1], o[2]}), objects());
    project.Undo();
    EXPECT_EQ((std::vector<CFloorPlanWall*>{w[0], w[1], w[2]}), walls());
}

TEST_F(ProjectNumbering, ANumberThatStartsNoMemberChangesNothingAndRecordsNothing)
{
    // Numbers 1, 2 (3 units: 2-4) and 5.
    CComponent* a = Add("P", 1);
    CComponent* b = Add("P", 3);
    CComponent* c = Add("P", 1);
    CComponent* own = Add("P");
    own->SetUserTag("OWN");
    const std::vector<CComponent*> before = Components();

    struct Case {
        const char* name;
        CComponent* obj;
        int number;
    };
    const Case cases[] = {
        {"inside a multi-unit range", c, 3},
        {"the current number", c, 5},
        {"past the last member", a, 6},
        {"zero", b, 0},
        {"an own tag", own, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        project.RequestNewUndoStep();
        project.m_bBackupPending = 0;
        project.Renumber(test.obj, test.number);
        EXPECT_EQ(before, Components());
        EXPECT_TRUE(project.IsUndoStepEmpty());
        EXPECT_EQ(0, project.m_bBackupPending); // no list primitive ran
    }
}

TEST_F(ProjectNumbering, AfterARenumberAttachedComponentsFollowTheirHostsAgain)
{
    CComponent* host = Add("P");
    CComponent* accessory = AddAccessory(host);
    CComponent* a = Add("P");
    CComponent* b = Add("P");

    // host to 3: [accessory, a, b, host], then the accessory moves back after its host.
    project.RequestNewUndoStep();
    project.Renumber(host, 3);
    EXPECT_EQ((std::vector<CComponent*>{a, b, host, accessory}), Components());
    EXPECT_EQ(3, project.GetAutoNumber(host));
    // Both moves are one step.
    project.Undo();
    EXPECT_EQ((std::vector<CComponent*>{host, accessory, a, b}), Components());
}

TEST_F(ProjectNumbering, AStepThatMovesOneObjectTwiceUndoesBothMoves)
{
    CComponent* x1 = Add("X");
    CComponent* x2 = Add("X");
    CComponent* k = Add("K");
    Contain(k, x1);
    Contain(k, x2);
    // x2 to number 1 moves it before x1, then both follow their container: [k, x2, x1], with
    // two items for x2 in the one step.
    project.RequestNewUndoStep();
    project.Renumber(x2, 1);
    EXPECT_EQ((std::vector<CComponent*>{k, x2, x1}), Components());
    project.Undo();
    EXPECT_EQ((std::vector<CComponent*>{x1, x2, k}), Components());
}

TEST_F(ProjectNumbering, ContainedComponentsAreOrderedAfterTheirContainersPassByPass)
{
    CComponent* b = Add("B");
    CComponent* c = Add("C");
    CComponent* a = Add("A");
    Contain(a, b);
    Contain(b, c);
    // Pass 1 from the end: b (container a at 2) moves after a: [c, a, b]. Pass 2: c (container
    // b at 2) moves after b: [a, b, c]. Pass 3 moves nothing.
    project.RequestNewUndoStep();
    project.OrderComponentsAfterHosts();
    EXPECT_EQ((std::vector<CComponent*>{a, b, c}), Components());
    project.Undo();
    EXPECT_EQ((std::vector<CComponent*>{b, c, a}), Components());
}

TEST_F(ProjectNumbering, OrderingEndsOnARingOfContainers)
{
    // A damaged file: a inside b and b inside a.
    CComponent* a = Add("A");
    CComponent* b = Add("B");
    Contain(a, b);
    Contain(b, a);
    project.OrderComponentsAfterHosts();
    EXPECT_EQ(2, project.m_ComponentArray.GetSize());
    EXPECT_EQ(nullptr, project.FindOutermostContainerObject(nullptr, true));
    EXPECT_NE(nullptr, project.FindOutermostContainerObject(a, true));
}

// ---- Numbering scope

TEST_F(ProjectNumbering, AScopeGivesTheSameAnswersFromOneWalkPerList)
{
    CComponent* ahu = Add("AHU");
    CComponent* f1 = Add("F", 2);
    CComponent* host = Add("F");
    CComponent* accessory = AddAccessory(host);
    CComponent* own = Add("F");
    own->SetUserTag("OWN");
    CComponent* f2 = Add<SharedTagComponent>("F", 4);
    CComponent* f3 = Add("F");
    Contain(ahu, f1);
    Contain(ahu, f3);
    CComponent* unlisted = Make("F");
    const std::vector<const CProjectDispObj*> all{ahu, f1, host, accessory, own, f2, f3, unlisted, nullptr};

    std::vector<int> numbers;
    std::vector<int> totals;
    for (const CProjectDispObj* obj : all) {
        numbers.push_back(project.GetAutoNumber(obj));
        totals.push_back(project.GetKindTotal(obj));
    }
    // Worked by hand. In ahu the F are f1 (2 units) and f3: numbers 1 and 1 + 2 = 3, total 3.
    // Uncontained objects count every F: f1 2, host 1, f2 1 (shared), f3 1, total 5; host is
    // 1 + 2 = 3 and f2 is 3 + 1 = 4. The accessory and the unlisted F have no number but ask
    // about the F of the whole list; own is 1 of 1; ahu is the only AHU.
    EXPECT_EQ((std::vector<int>{1, 1, 3, 0, 1, 4, 3, 0, 0}), numbers);
    EXPECT_EQ((std::vector<int>{1, 3, 5, 5, 1, 5, 3, 5, 0}), totals);
    {
        CProject::CNumberingScope scope(project);
        CProject::CNumberingScope nested(project);
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(numbers[i], project.GetAutoNumber(all[i]));
            EXPECT_EQ(totals[i], project.GetKindTotal(all[i]));
        }
    }
    delete unlisted;
}

TEST_F(ProjectNumbering, AScopeAsksEachPrefixOnceAndForgetsWhenTheProjectRenumbers)
{
    constexpr int count = 300;
    std::vector<CComponent*> f;
    for (int i = 0; i < count; ++i) {
        auto* component = new CountingComponent(&project);
        project.InsertComponent(component, nullptr);
        f.push_back(component);
    }
    CProject::CNumberingScope scope(project);
    CountingComponent::s_PrefixCalls = 0;
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(i + 1, project.GetAutoNumber(f[static_cast<std::size_t>(i)]));
    // One walk of the list asks each member once; a walk per question would ask 300*301/2.
    EXPECT_LE(CountingComponent::s_PrefixCalls, count);

    project.Renumber(f.back(), 1);
    EXPECT_EQ(1, project.GetAutoNumber(f.back()));
    EXPECT_EQ(2, project.GetAutoNumber(f.front()));
    EXPECT_EQ(count, project.GetKindTotal(f.front()));
}

} // namespace
