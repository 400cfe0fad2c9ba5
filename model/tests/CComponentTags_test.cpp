#include "model/CComponent.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationStandIns.h"
#include "model/tests/ProjectStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

namespace {

constexpr int Control1 = INT_MIN + 1; // 0x80000001: control port 1

class TagsTest : public ::testing::Test {
protected:
    ~TagsTest() override { ProjectStandIn::Forget(m_Project); }

    ProjectStandIn::Answers& Script() { return ProjectStandIn::For(m_Project); }

    CProject m_Project;
};

void SetPrefix(CProjectDispObj& obj, const char* prefix)
{
    obj.m_bUseOwnPrefix = true;
    obj.m_Prefix = prefix;
}

// A component whose units may share one tag.
class CSharedTagComponent : public CComponent {
public:
    using CComponent::CComponent;
    bool HasSharedTag() const override { return m_bShared; }
    bool m_bShared = false;
};

CString TagOf(const CProjectDispObj& obj, int unit = -1)
{
    CString tag;
    obj.GetTag(tag, unit);
    return tag;
}

// ---- Tags

TEST_F(TagsTest, TagsInsideAContainer)
{
    // Air handler 3 (automatic number 3) and the same air handler tagged AHU-1.
    CComponent numbered(&m_Project);
    Script().autoNumber[&numbered] = 3;
    CComponent tagged(&m_Project);
    tagged.SetUserTag("AHU-1");

    // The second of two pumps in the air handler: own automatic number 2.
    CSharedTagComponent pump(&m_Project);
    SetPrefix(pump, "P");
    Script().kindTotal[&pump] = 2;
    Script().autoNumber[&pump] = 2;
    // The only pump of its kind.
    CSharedTagComponent alone(&m_Project);
    SetPrefix(alone, "P");
    Script().autoNumber[&alone] = 5;

    struct Case {
        const char* name;
        CSharedTagComponent* component;
        const CComponent* container;
        DWORD quantity;
        bool shared;
        const char* prefix;
        int unit;
        const char* tag;
    };
    const Case cases[] = {
        // prefix - container number . own number
        {"second pump", &pump, &numbered, 1, false, "P", -1, "P-3.2"},
        // own 2 + unit 1
        {"unit 1 of three", &pump, &numbered, 3, false, "P", 1, "P-3.3"},
        // unit 5 of three is the last, unit 2: 2 + 2
        {"unit past the last", &pump, &numbered, 3, false, "P", 5, "P-3.4"},
        // units 0 and 1: 2 + 0, 2 + 1
        {"every unit", &pump, &numbered, 2, false, "P", -1, "P-3.2, P-3.3"},
        {"shared tag", &pump, &numbered, 3, true, "P", -1, "P-3.2"},
        {"tagged container", &pump, &tagged, 1, false, "P", -1, "P-AHU-1.2"},
        {"alone in a tagged container", &alone, &tagged, 1, false, "P", -1, "P-AHU-1"},
        {"alone in a numbered container", &alone, &numbered, 4, false, "P", 2, "P-3"},
        {"percent signs stay text", &pump, &numbered, 1, false, "P%d%s", -1, "P%d%s-3.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script().outermostContainer[c.component] = const_cast<CComponent*>(c.container);
        c.component->m_Quantity = c.quantity;
        c.component->m_bShared = c.shared;
        SetPrefix(*c.component, c.prefix);
        EXPECT_EQ(TagOf(*c.component, c.unit), CString(c.tag));
    }
}

TEST_F(TagsTest, OwnTagHostAndNoContainer)
{
    CComponent container(&m_Project);
    Script().autoNumber[&container] = 3;
    CComponent pump(&m_Project);
    SetPrefix(pump, "P");
    Script().outermostContainer[&pump] = &container;
    Script().kindTotal[&pump] = 2;
    Script().autoNumber[&pump] = 2;

    // An attached component carries its host's tag, unit by unit.
    CComponent controller(&m_Project, &pump, AccessoryKind::IntegralController);
    SetPrefix(controller, "IC");
    pump.m_Quantity = 2;
    EXPECT_EQ(TagOf(controller), CString("P-3.2, P-3.3"));
    EXPECT_EQ(TagOf(controller, 1), CString("P-3.3"));

    // The user's tag wins over the container.
    pump.SetUserTag("PUMP-A");
    EXPECT_EQ(TagOf(pump, 1), CString("PUMP-A"));

    // A container that is not a component leaves the display object's tag: here numbered after
    // that object's number 8, the only one of its kind.
    CProjectDispObj room(&m_Project);
    Script().autoNumber[&room] = 8;
    CComponent inRoom(&m_Project);
    SetPrefix(inRoom, "V");
    Script().outermostContainer[&inRoom] = &room;
    EXPECT_EQ(TagOf(inRoom), CString("V-8"));
    // No container at all: prefix and automatic number 7.
    CComponent loose(&m_Project);
    SetPrefix(loose, "V");
    Script().autoNumber[&loose] = 7;
    EXPECT_EQ(TagOf(loose), CString("V-7"));
    CComponent outside(nullptr);
    SetPrefix(outside, "V");
    EXPECT_EQ(TagOf(outside), CString("V-1"));
}

TEST_F(TagsTest, QuantitiesOfNoneOrVeryManyUnits)
{
    CComponent container(&m_Project);
    Script().autoNumber[&container] = 3;
    CComponent contained(&m_Project);
    SetPrefix(contained, "P");
    Script().outermostContainer[&contained] = &container;
    Script().kindTotal[&contained] = 2;
    Script().autoNumber[&contained] = 2;
    CComponent free(&m_Project);
    SetPrefix(free, "F");

    struct Case {
        const char* name;
        CComponent* component;
        DWORD quantity;
        int unit;
        const char* tag;
    };
    const Case cases[] = {
        {"no units", &contained, 0, -1, ""},
        // A unit of none is unit 0, numbered as the object itself: 2 + 0.
        {"a unit of none", &contained, 0, 4, "P-3.2"},
        // GetQuantity of 0xFFFFFFFF is negative: no units.
        {"a quantity past the int range", &contained, 0xFFFFFFFFu, -1, ""},
        {"a unit of a quantity past the int range", &contained, 0xFFFFFFFFu, 3, "P-3.2"},
        // The last unit of 2147483647: 2 + 2147483646 = 2147483648, past the int range.
        {"the last of the most units", &contained, 2147483647u, INT_MAX, "P-3.2147483648"},
        {"free, no units", &free, 0, -1, ""},
        // Automatic number 1 + unit 0.
        {"free, a unit of none", &free, 0, 2, "F-1"},
        // 1 + 2147483646
        {"free, the last of the most units", &free, 2147483647u, INT_MAX, "F-2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.component->m_Quantity = c.quantity;
        EXPECT_EQ(TagOf(*c.component, c.unit), CString(c.tag));
    }

    // A million units list the first 99 of them, "..." and the last: contained units are
    // numbered 2, 3, ... so unit 98 is 100 and unit 999999 is 1000001; free ones from 1.
    const auto start = std::chrono::steady_clock::now();
    contained.m_Quantity = 1000000;
    const CString many = TagOf(contained);
    free.m_Quantity = 2147483647u;
    const CString most = TagOf(free);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    CString expected = "P-3.2";
    for (int n = 3; n <= 100; ++n)
        expected.AppendFormat(", P-3.%d", n);
    expected += ", ..., P-3.1000001";
    EXPECT_EQ(many, expected);
    EXPECT_TRUE(most.Find("F-1, F-2, ") == 0);
    EXPECT_TRUE(most.Find(", F-99, ..., F-2147483647") > 0);
    EXPECT_EQ(most.Find("F-100"), -1);

    // Exactly as many as are listed in full: no "...".
    contained.m_Quantity = CProjectDispObj::MaxListedUnitTags;
    const CString full = TagOf(contained);
    EXPECT_EQ(full.Find("..."), -1);
    EXPECT_EQ(full.Right(9), CString(", P-3.101")); // 2 + 99
}

// ---- Sorting

TEST(ComponentSort, ByTagAndNaturally)
{
    const char* const tags[] = {"P-10", "P-2", "p-1", "P_1", "P-1", "PA"};
    CProjectDispObj objects[6] = {CProjectDispObj(nullptr), CProjectDispObj(nullptr), CProjectDispObj(nullptr),
                                  CProjectDispObj(nullptr), CProjectDispObj(nullptr), CProjectDispObj(nullptr)};
    for (int i = 0; i < 6; ++i)
        objects[i].SetUserTag(tags[i]);
    const auto fill = [&objects](CProjectDispObjArray& array) {
        array.RemoveAll();
        for (CProjectDispObj& obj : objects)
            array.Add(&obj);
    };
    const auto order = [](const CProjectDispObjArray& array) {
        std::vector<CString> result;
        for (const CProjectDispObj* obj : array)
            result.push_back(obj->m_Tag);
        return result;
    };
    CProjectDispObjArray array;

    // Upper case, character by character: '-' (0x2D) < '1' < '2' < 'A' (0x41) < '_' (0x5F);
    // p-1 and P-1 are equal and keep their order; P-10 comes before P-2 at its third character.
    fill(array);
    CComponent::SortByTag(array);
    EXPECT_EQ(order(array), (std::vector<CString>{"p-1", "P-1", "P-10", "P-2", "PA", "P_1"}));

    // Naturally: numbers by value (2 < 10); case folded to lower, so '_' (0x5F) < 'a' (0x61).
    fill(array);
    CComponent::SortByTagNatural(array);
    EXPECT_EQ(order(array), (std::vector<CString>{"p-1", "P-1", "P-2", "P-10", "P_1", "PA"}));

    // Nothing to sort.
    CProjectDispObjArray empty;
    CComponent::SortByTag(empty);
    EXPECT_EQ(empty.GetSize(), 0);
}

// ---- Port names

TEST(ComponentPortNames, BaseNamesOnlyExistingPorts)
{
    CComponent component(nullptr);
    component.m_ConnectPointArray.SetSize(1);
    component.m_ControlConnectPointArray.SetSize(2);
    component.m_ControlConnectPointArray[1].SetName("AI: Temperature");
    component.GetConnectPointName(0);
    component.GetConnectPointName(Control1);
    component.GetConnectPointName(1);  // no such port
    component.GetConnectPointName(-1); // no port
    EXPECT_EQ(component.m_ConnectPointArray[0].m_Name, CString("?"));
    EXPECT_EQ(component.m_ControlConnectPointArray[1].m_Name, CString("?"));
    EXPECT_EQ(component.m_ConnectPointArray.GetSize(), 1);
}

// ---- Annotations

// Annotation items of the test component's symbol: tag (2) and flow (96).
constexpr WORD TagItem = 2;
constexpr WORD FlowItem = 96;

// A component whose symbol is built in code with one annotation point; it counts the builds.
class CAnnotatedComponent : public CComponent {
public:
    explicit CAnnotatedComponent(CProject* project, WORD classTag = 0x1005) : CComponent(project)
    {
        m_ClassTag = classTag;
    }
    WORD GetMasterId(const CComponent*) const override { return MasterId::BuiltInCode; }
    CComponentMaster* BuildDynamicMaster(CComponent*) override
    {
        ++m_Builds;
        auto* master = new CComponentMaster(MasterId::BuiltInCode);
        master->m_Bounds = CRectD(0.0, 0.0, 1.0, 1.0);
        CMyArray<WORD, WORD> items;
        items.Add(TagItem);
        items.Add(FlowItem);
        master->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.5, -0.5), 0, items));
        return master;
    }
    void UpdateExtent() override { m_pUpdates->push_back(this); }

    int m_Builds = 0;
    std::vector<const CComponent*>* m_pUpdates = nullptr;
};

TEST_F(TagsTest, UpdateAnnotationsRebuildsWhenNeededThenRefreshesTheTexts)
{
    CAnnotatedComponent component(&m_Project);
    Script().components.insert(&component);

    component.UpdateAnnotations();
    EXPECT_EQ(component.m_Builds, 1);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    CAnnotationComponent* annotation = component.m_AnnotationArray[0];
    EXPECT_EQ(annotation->m_pComponent, &component);

    // Without a rebuild the same annotation drops its old texts.
    annotation->m_TextDataArray.Add(new CAnnotation::CTextData);
    component.UpdateAnnotations();
    EXPECT_EQ(component.m_Builds, 1);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(component.m_AnnotationArray[0], annotation);
    EXPECT_EQ(annotation->m_TextDataArray.GetSize(), 0);
}

TEST_F(TagsTest, RecalcAnnotationExtentsRebuildsFirstThenAsksEveryAnnotation)
{
    CAnnotatedComponent component(&m_Project);
    Script().components.insert(&component);
    AnnotationStandIn::Calls().clear();

    // The symbol has not been built yet: the rebuild makes the one annotation, which is then
    // asked for its extent.
    component.RecalcAnnotationExtents();
    EXPECT_EQ(component.m_Builds, 1);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    ASSERT_EQ(AnnotationStandIn::Calls().size(), 1u);
    EXPECT_EQ(AnnotationStandIn::Calls()[0].kind, AnnotationStandIn::Call::RecalcTextExtent);
    EXPECT_EQ(AnnotationStandIn::Calls()[0].annotation, component.m_AnnotationArray[0]);

    // Built already: no second rebuild.
    component.RecalcAnnotationExtents();
    EXPECT_EQ(component.m_Builds, 1);
    EXPECT_EQ(AnnotationStandIn::Calls().size(), 2u);
}

TEST_F(TagsTest, ResizeRebuildsAndUpdatesEveryContainerAbove)
{
    std::vector<const CComponent*> updates;
    CAnnotatedComponent coil(&m_Project), section(&m_Project), unit(&m_Project);
    for (CAnnotatedComponent* c : {&coil, &section, &unit})
        c->m_pUpdates = &updates;
    Script().containerComponent[&coil] = &section;
    Script().containerComponent[&section] = &unit;

    coil.RebuildFromMaster(false, false);
    ASSERT_EQ(coil.m_Builds, 1);
    coil.RebuildAndUpdateContainers();
    EXPECT_EQ(coil.m_Builds, 2); // forced
    EXPECT_EQ(updates, (std::vector<const CComponent*>{&coil, &section, &unit}));

    // Containers read from a file may form a ring: each is updated once.
    Script().containerComponent[&unit] = &coil;
    updates.clear();
    section.RebuildAndUpdateContainers();
    EXPECT_EQ(updates, (std::vector<const CComponent*>{&section, &unit, &coil}));
    Script().containerComponent[&coil] = &coil;
    updates.clear();
    coil.RebuildAndUpdateContainers();
    EXPECT_EQ(updates, std::vector<const CComponent*>{&coil});
}

TEST_F(TagsTest, HiddenItemsComeFromTheOutermostHost)
{
    // Type ids of the stand-in are the class tags.
    CAnnotatedComponent host(&m_Project, 0x1007);
    CAnnotatedComponent attached(&m_Project, 0x1009);
    attached.m_pHost = &host;
    CAnnotatedComponent nested(&m_Project, 0x100B);
    nested.m_pHost = &attached;
    constexpr WORD OtherItem = 77;
    Script().hiddenForType = {{0x1007, FlowItem}, {0x1009, TagItem}, {0x100B, OtherItem}};
    attached.m_bOwnHiddenItems = true;
    attached.m_HiddenItemArray.Add(TagItem);

    // The host keeps no list: the project's list for the host's type.
    for (const CComponent* c : {static_cast<const CComponent*>(&host), static_cast<const CComponent*>(&attached),
                                static_cast<const CComponent*>(&nested)}) {
        EXPECT_TRUE(c->IsAnnotationItemHidden(FlowItem));
        EXPECT_FALSE(c->IsAnnotationItemHidden(TagItem));
    }
    // The host keeps its own list: that list alone.
    host.m_bOwnHiddenItems = true;
    host.m_HiddenItemArray.Add(TagItem);
    for (const CComponent* c : {static_cast<const CComponent*>(&host), static_cast<const CComponent*>(&nested)}) {
        EXPECT_TRUE(c->IsAnnotationItemHidden(TagItem));
        EXPECT_FALSE(c->IsAnnotationItemHidden(FlowItem));
    }

    // Outside a project, without an own list nothing is hidden.
    CComponent loose(nullptr);
    EXPECT_FALSE(loose.IsAnnotationItemHidden(TagItem));

    // A ring of hosts still answers: from attached the walk meets host, nested, then attached
    // again, so nested (no own list) stands for the chain.
    host.m_pHost = &nested;
    EXPECT_TRUE(attached.IsAnnotationItemHidden(OtherItem));
    EXPECT_FALSE(attached.IsAnnotationItemHidden(TagItem));
    host.m_pHost = nullptr;
}

TEST(ComponentHiddenItems, OnlyAnOwnListChanges)
{
    CComponent component(nullptr);
    component.SetAnnotationItemHidden(4, true);
    EXPECT_EQ(component.m_HiddenItemArray.GetSize(), 0);

    component.m_bOwnHiddenItems = true;
    component.m_HiddenItemArray.Add(5);
    struct Step {
        WORD item;
        bool hidden;
        std::vector<WORD> after;
    };
    const Step steps[] = {
        {4, true, {5, 4}}, // appended
        {4, true, {5, 4}}, // once only
        {5, false, {4}},
        {9, false, {4}}, // not listed
    };
    for (const Step& s : steps) {
        component.SetAnnotationItemHidden(s.item, s.hidden);
        EXPECT_EQ(std::vector<WORD>(component.m_HiddenItemArray.begin(), component.m_HiddenItemArray.end()), s.after)
            << s.item << (s.hidden ? " hidden" : " shown");
    }
}

// ---- Report flags

// A component that records the flags it had when it recorded undo.
class CUndoRecordingComponent : public CComponent {
public:
    using CComponent::CComponent;
    void RecordUndo() override { m_FlagsAtUndo.push_back(m_Coordination); }
    std::vector<DWORD> m_FlagsAtUndo;
};

TEST(ComponentReportFlags, SupportedReportFlagsSetAndClearWithUndo)
{
    // 0x01 schedule, 0x02 report, 0x04 contents with the container, 0x08 bill of materials,
    // 0x10 electrical schedule (never chosen per object, so never supported here).
    struct Case {
        const char* name;
        DWORD available;
        DWORD before;
        bool set;
        bool recordUndo;
        DWORD after;
        bool undo;
    };
    const Case cases[] = {
        {"set all supported", 0x1F, 0x00, true, true, 0x09, true},
        {"set what is missing", 0x09, 0x01, true, true, 0x09, true},
        {"already set: no undo", 0x09, 0x09, true, true, 0x09, false},
        {"clear", 0x01, 0x03, false, true, 0x02, true},
        {"already clear: no undo", 0x09, 0x06, false, true, 0x06, false},
        {"nothing supported", 0x06, 0x00, true, true, 0x00, false},
        {"without undo", 0x08, 0x00, true, false, 0x08, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUndoRecordingComponent component(nullptr);
        component.m_CoordinationAvailable = c.available;
        component.m_Coordination = c.before;
        component.SetReportFlags(c.set, c.recordUndo);
        EXPECT_EQ(component.m_Coordination, c.after);
        // The undo item holds the state before the change.
        EXPECT_EQ(component.m_FlagsAtUndo, c.undo ? std::vector<DWORD>{c.before} : std::vector<DWORD>{});
    }
}

TEST_F(TagsTest, ContainerReportsItsContentsOrLetsThemReport)
{
    CUndoRecordingComponent unit(&m_Project);
    CUndoRecordingComponent coil(&m_Project), fan(&m_Project), motor(&m_Project);
    for (CUndoRecordingComponent* c : {&coil, &fan, &motor}) {
        c->m_CoordinationAvailable = 0x09;
        c->m_Coordination = 0x09;
    }
    // The motor sits in the fan, one level deeper.
    Script().containedObjects[&unit] = {&coil, &fan};
    Script().containedObjects[&fan] = {&motor};

    // Without support for 0x04 nothing happens.
    unit.m_Coordination = 0x04;
    unit.ApplyContainerReportFlag(true);
    EXPECT_TRUE(Script().sortedContentQueries.empty());
    EXPECT_EQ(motor.m_Coordination, 0x09u);

    // Reported with the container: the contents' flags go.
    unit.m_CoordinationAvailable = 0x04;
    unit.ApplyContainerReportFlag(true);
    ASSERT_EQ(Script().sortedContentQueries.size(), 1u);
    EXPECT_EQ(Script().sortedContentQueries[0], (std::pair<const CComponent*, bool>{&unit, true}));
    for (CUndoRecordingComponent* c : {&coil, &fan, &motor}) {
        EXPECT_EQ(c->m_Coordination, 0x00u);
        EXPECT_EQ(c->m_FlagsAtUndo, std::vector<DWORD>{0x09});
    }

    // Not reported with it: they come back, here without undo.
    unit.m_Coordination = 0x00;
    unit.ApplyContainerReportFlag(false);
    for (CUndoRecordingComponent* c : {&coil, &fan, &motor}) {
        EXPECT_EQ(c->m_Coordination, 0x09u);
        EXPECT_EQ(c->m_FlagsAtUndo.size(), 1u);
    }
}

} // namespace
