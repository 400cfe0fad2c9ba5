#include "model/CComponent.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/CFloorPlanObj.h"
#include "model/CPhysicalConnection.h"
#include "model/ClassTags.h"
#include "model/project/CProject.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/tests/ComponentTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace {

void SetPrefix(CProjectDispObj& obj, const char* prefix)
{
    obj.m_bUseOwnPrefix = true;
    obj.m_Prefix = prefix;
}

// A project whose components the test lists through the helpers below; the project owns them.
class TagsTest : public ::testing::Test {
protected:
    // The component, listed at the end of the project's component list.
    template <class T> T& Listed(T* component)
    {
        m_Project.InsertComponent(component, nullptr);
        return *component;
    }
    // A new free component with its own prefix, listed at the end.
    CComponent& ListedWithPrefix(const char* prefix, DWORD quantity = 1)
    {
        CComponent& component = Listed(new CComponent(&m_Project));
        SetPrefix(component, prefix);
        component.m_Quantity = quantity;
        return component;
    }
    // The contained object sits inside the container.
    void PlaceIn(CProjectDispObj& container, CProjectDispObj& contained)
    {
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, &container, &contained));
    }

    // Declared before the project: they outlive the project's objects that note into them.
    std::vector<std::string> m_AnnotationLog;
    std::vector<const CComponent*> m_ExtentUpdates;
    CProject m_Project;
};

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

// The project's numbers: an air handler numbered 3 and one tagged AHU-1, each holding the
// component asked about, after one more component of its prefix when it is not alone.
TEST(ComponentTags, TagsInsideAContainer)
{
    enum Container { Numbered, Tagged };
    struct Case {
        const char* name;
        Container container;
        bool alone; // the only member of its prefix in the container
        DWORD quantity;
        bool shared;
        const char* prefix;
        int unit;
        const char* tag;
    };
    // Not alone, the component's own number in its container is 2 (after the other one's 1)
    // and the kind total at least 2.
    const Case cases[] = {
        // prefix - container number . own number
        {"second pump", Numbered, false, 1, false, "P", -1, "P-3.2"},
        // own 2 + unit 1
        {"unit 1 of three", Numbered, false, 3, false, "P", 1, "P-3.3"},
        // unit 5 of three is the last, unit 2: 2 + 2
        {"unit past the last", Numbered, false, 3, false, "P", 5, "P-3.4"},
        // units 0 and 1: 2 + 0, 2 + 1
        {"every unit", Numbered, false, 2, false, "P", -1, "P-3.2, P-3.3"},
        // total 1 + 1 (a shared tag counts once): one tag for the three units
        {"shared tag", Numbered, false, 3, true, "P", -1, "P-3.2"},
        {"tagged container", Tagged, false, 1, false, "P", -1, "P-AHU-1.2"},
        // total 1: the container's tag alone
        {"alone in a tagged container", Tagged, true, 1, false, "P", -1, "P-AHU-1"},
        // four units under one shared tag are a total of 1: no unit number either
        {"alone in a numbered container", Numbered, true, 4, true, "P", 2, "P-3"},
        {"percent signs stay text", Numbered, false, 1, false, "P%d%s", -1, "P%d%s-3.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        const auto listed = [&project](CComponent* component, const char* prefix) -> CComponent& {
            SetPrefix(*component, prefix);
            project.InsertComponent(component, nullptr);
            return *component;
        };
        const auto placeIn = [&project](CComponent& container, CComponent& contained) {
            project.InsertPhysicalConnection(new CPhysicalConnection(&project, &container, &contained));
        };
        // Two free air handlers before it make the numbered one number 3.
        listed(new CComponent(&project), "AHU");
        listed(new CComponent(&project), "AHU");
        CComponent& numbered = listed(new CComponent(&project), "AHU");
        CComponent& tagged = listed(new CComponent(&project), "AHU");
        tagged.SetUserTag("AHU-1");
        CComponent& container = c.container == Numbered ? numbered : tagged;
        if (!c.alone)
            placeIn(container, listed(new CComponent(&project), c.prefix));
        auto* component = new CSharedTagComponent(&project);
        component->m_Quantity = c.quantity;
        component->m_bShared = c.shared;
        placeIn(container, listed(component, c.prefix));
        EXPECT_EQ(TagOf(*component, c.unit), CString(c.tag));
    }
}

TEST_F(TagsTest, OwnTagHostAndNoContainer)
{
    // Air handler 3 (after two free ones) holds pump number 2 of its kind (after one more).
    ListedWithPrefix("AHU");
    ListedWithPrefix("AHU");
    CComponent& container = ListedWithPrefix("AHU");
    PlaceIn(container, ListedWithPrefix("P"));
    CComponent& pump = ListedWithPrefix("P", 2);
    PlaceIn(container, pump);

    // An attached component carries its host's tag, unit by unit.
    CComponent& controller = Listed(new CComponent(&m_Project, &pump, AccessoryKind::IntegralController));
    SetPrefix(controller, "IC");
    ASSERT_EQ(controller.m_pHost, &pump);
    EXPECT_EQ(TagOf(controller), CString("P-3.2, P-3.3"));
    EXPECT_EQ(TagOf(controller, 1), CString("P-3.3"));

    // The user's tag wins over the container.
    pump.SetUserTag("PUMP-A");
    EXPECT_EQ(TagOf(pump, 1), CString("PUMP-A"));

    // No container at all: prefix and automatic number, here 7 after six free ones.
    for (int i = 0; i < 6; ++i)
        ListedWithPrefix("V");
    CComponent& loose = ListedWithPrefix("V");
    EXPECT_EQ(TagOf(loose), CString("V-7"));

    // A container that is not a component leaves the display object's tag: here numbered after
    // that object's number 8 (a floor-plan element after seven of its prefix), the only one of
    // its kind in it.
    CFloorPlanObj* room = nullptr;
    for (int i = 0; i < 8; ++i) {
        room = new CFloorPlanObj(&m_Project);
        SetPrefix(*room, "RM");
        m_Project.InsertFloorPlanObj(room, nullptr);
    }
    CComponent& inRoom = ListedWithPrefix("V");
    PlaceIn(*room, inRoom);
    EXPECT_EQ(TagOf(inRoom), CString("V-8"));

    CComponent outside(nullptr);
    SetPrefix(outside, "V");
    EXPECT_EQ(TagOf(outside), CString("V-1"));
}

TEST_F(TagsTest, QuantitiesOfNoneOrVeryManyUnits)
{
    // Air handler 3 (after two free ones) holds the component asked about between two more of
    // its prefix: its own number is 2, and the kind total 1 + its units + 2 stays above 1
    // whatever its units (even -1 from a quantity past the int range). The free one is the
    // first of its prefix.
    ListedWithPrefix("AHU");
    ListedWithPrefix("AHU");
    CComponent& container = ListedWithPrefix("AHU");
    PlaceIn(container, ListedWithPrefix("P"));
    CComponent& contained = ListedWithPrefix("P");
    PlaceIn(container, contained);
    PlaceIn(container, ListedWithPrefix("P", 2));
    CComponent& free = ListedWithPrefix("F");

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
    void UpdateExtent() override
    {
        if (m_pUpdates)
            m_pUpdates->push_back(this);
    }

    int m_Builds = 0;
    std::vector<const CComponent*>* m_pUpdates = nullptr; // null: extent updates are not noted
};

// A component annotation that notes, under its name, when it is asked for its text extent and
// when it is deleted.
class CReportingAnnotation : public CAnnotationComponent {
public:
    CReportingAnnotation(CComponent* component, const char* name, std::vector<std::string>& log)
        : CAnnotationComponent(component->m_pProject, CPointD(0.0, 0.0), 0, component, CMyArray<WORD, WORD>()),
          m_Name(name), m_Log(log)
    {
    }
    ~CReportingAnnotation() override { m_Log.push_back(m_Name + " deleted"); }
    void RecalcTextExtent() override { m_Log.push_back(m_Name + " asked"); }

    std::string m_Name;
    std::vector<std::string>& m_Log;
};

TEST_F(TagsTest, UpdateAnnotationsRebuildsWhenNeededThenRefreshesTheTexts)
{
    // Annotations belong to components of the project's list.
    CAnnotatedComponent& component = Listed(new CAnnotatedComponent(&m_Project));
    component.m_bRebuildNeeded = true;
    const int builds = component.m_Builds;

    component.UpdateAnnotations();
    EXPECT_EQ(component.m_Builds, builds + 1);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    CAnnotationComponent* annotation = component.m_AnnotationArray[0];
    EXPECT_EQ(annotation->m_pOwner, &component);

    // Without a rebuild the same annotation drops its old texts.
    annotation->m_TextDataArray.Add(new CAnnotation::CTextData);
    component.UpdateAnnotations();
    EXPECT_EQ(component.m_Builds, builds + 1);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(component.m_AnnotationArray[0], annotation);
    EXPECT_EQ(annotation->m_TextDataArray.GetSize(), 0);
}

TEST_F(TagsTest, RecalcAnnotationExtentsRebuildsFirstThenAsksEveryAnnotation)
{
    CAnnotatedComponent& component = Listed(new CAnnotatedComponent(&m_Project));
    component.RecalcAnnotationExtents();
    const int builds = component.m_Builds;
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);

    // Two annotations that report stand in for the one the symbol made.
    std::vector<std::string>& log = m_AnnotationLog;
    delete component.m_AnnotationArray[0];
    component.m_AnnotationArray[0] = new CReportingAnnotation(&component, "first", log);
    component.m_AnnotationArray.Add(new CReportingAnnotation(&component, "second", log));

    // Built already: no rebuild, and each annotation is asked once.
    component.RecalcAnnotationExtents();
    EXPECT_EQ(component.m_Builds, builds);
    EXPECT_EQ(log, (std::vector<std::string>{"first asked", "second asked"}));

    // A rebuild comes first: the annotations it replaces are deleted unasked, and the symbol's
    // one annotation is made again.
    log.clear();
    component.m_bRebuildNeeded = true;
    component.RecalcAnnotationExtents();
    EXPECT_EQ(component.m_Builds, builds + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first deleted", "second deleted"}));
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(component.m_AnnotationArray[0]->m_pOwner, &component);
}

TEST_F(TagsTest, ResizeRebuildsAndUpdatesEveryContainerAbove)
{
    // The coil sits in the section, the section in the unit.
    CAnnotatedComponent& coil = Listed(new CAnnotatedComponent(&m_Project));
    CAnnotatedComponent& section = Listed(new CAnnotatedComponent(&m_Project));
    CAnnotatedComponent& unit = Listed(new CAnnotatedComponent(&m_Project));
    PlaceIn(section, coil);
    PlaceIn(unit, section);
    std::vector<const CComponent*>& updates = m_ExtentUpdates;
    for (CAnnotatedComponent* c : {&coil, &section, &unit})
        c->m_pUpdates = &updates;

    coil.RebuildFromMaster(false, false);
    const int builds = coil.m_Builds;
    coil.RebuildAndUpdateContainers();
    EXPECT_EQ(coil.m_Builds, builds + 1); // forced
    EXPECT_EQ(updates, (std::vector<const CComponent*>{&coil, &section, &unit}));

    // Containers read from a file may form a ring: each is updated once.
    PlaceIn(coil, unit);
    updates.clear();
    section.RebuildAndUpdateContainers();
    EXPECT_EQ(updates, (std::vector<const CComponent*>{&section, &unit, &coil}));

    // A component inside itself.
    CAnnotatedComponent& lone = Listed(new CAnnotatedComponent(&m_Project));
    PlaceIn(lone, lone);
    lone.m_pUpdates = &updates;
    updates.clear();
    lone.RebuildAndUpdateContainers();
    EXPECT_EQ(updates, std::vector<const CComponent*>{&lone});
}

TEST_F(TagsTest, HiddenItemsComeFromTheOutermostHost)
{
    // A boiler hosts a pump, which hosts a fan. The hosts are set directly: the ring below is
    // one that only a damaged file could make, and attaching would refuse it.
    CAnnotatedComponent host(&m_Project, ClassTag::Boiler);
    CAnnotatedComponent attached(&m_Project, ClassTag::Pump);
    attached.m_pHost = &host;
    CAnnotatedComponent nested(&m_Project, ClassTag::Fan);
    nested.m_pHost = &attached;
    constexpr WORD OtherItem = 77;
    m_Project.m_AnnotationTypeHiddenArray.SetItemHidden(ComponentType::Boiler, FlowItem, true);
    m_Project.m_AnnotationTypeHiddenArray.SetItemHidden(ComponentType::Pump, TagItem, true);
    m_Project.m_AnnotationTypeHiddenArray.SetItemHidden(ComponentType::Fan, OtherItem, true);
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
    CUndoRecordingComponent& unit = Listed(new CUndoRecordingComponent(&m_Project));
    CUndoRecordingComponent& coil = Listed(new CUndoRecordingComponent(&m_Project));
    CUndoRecordingComponent& fan = Listed(new CUndoRecordingComponent(&m_Project));
    CUndoRecordingComponent& motor = Listed(new CUndoRecordingComponent(&m_Project));
    for (CUndoRecordingComponent* c : {&coil, &fan, &motor}) {
        c->m_CoordinationAvailable = 0x09;
        c->m_Coordination = 0x09;
    }
    // The motor sits in the fan, one level deeper.
    PlaceIn(unit, coil);
    PlaceIn(unit, fan);
    PlaceIn(fan, motor);

    // Without support for 0x04 nothing happens.
    unit.m_Coordination = 0x04;
    unit.ApplyContainerReportFlag(true);
    for (CUndoRecordingComponent* c : {&coil, &fan, &motor}) {
        EXPECT_EQ(c->m_Coordination, 0x09u);
        EXPECT_TRUE(c->m_FlagsAtUndo.empty());
    }

    // Reported with the container: the contents' flags go, at every level.
    unit.m_CoordinationAvailable = 0x04;
    unit.ApplyContainerReportFlag(true);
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
