#include "model/CAnnotationComponent.h"

#include "model/CAnnotationText.h"
#include "model/ObjectArrays.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// A project whose global object index holds: 0 and 1 components (the first component type and
// the last component tag), 2 a connector, 3 a text annotation. The project owns them.
class ComponentAnnotationFixture : public ::testing::Test {
public:
    ComponentAnnotationFixture()
    {
        m_Pump->m_bUseOwnPrefix = true;
        m_Pump->m_Prefix = "P";
        m_Project.InsertComponent(m_Boiler, nullptr);
        m_Project.InsertComponent(m_Pump, nullptr);
        m_Project.InsertConnector(m_Pipe);
        m_Project.InsertAnnotation(m_Text);
    }

    // A record of the given versions with the owner index and the item bytes, by hand.
    Bytes Record(int version, int ownerIndex, const Bytes& items) const
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        if (version >= 2)
            AppendAnnotationPart(bytes, 0x00, 1.5, -0.5, 6);
        else
            AppendOldAnnotationPart(bytes, version, 0x00, 150, -50, 6);
        AppendInt(bytes, ownerIndex);
        bytes.insert(bytes.end(), items.begin(), items.end());
        return bytes;
    }
    // Loads a record of the given version (the annotation part of the same version).
    std::unique_ptr<CAnnotationComponent> LoadRecord(int version, const Bytes& bytes)
    {
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, static_cast<WORD>(version)}, {0x224, static_cast<WORD>(version)}});
        auto loaded = std::make_unique<CAnnotationComponent>(nullptr);
        loaded->m_ItemIds = Ids({99, 98}); // replaced by what the record holds
        EXPECT_EQ(Load(*loaded, bytes, in), 0u);
        return loaded;
    }

    CProject m_Project;
    COwnerComponent* m_Boiler = new COwnerComponent(&m_Project, 0x1001, "Boiler");
    COwnerComponent* m_Pump = new COwnerComponent(&m_Project, 0x109A, "Pump");
    COwnerConnector* m_Pipe = new COwnerConnector(&m_Project, 0x211, "Pipe");
    CAnnotationText* m_Text = new CAnnotationText(&m_Project);
};

} // namespace

TEST_F(ComponentAnnotationFixture, MadeForAComponent)
{
    CMyArray<WORD, WORD> ids = Ids({2, 4, 623});
    const CAnnotationComponent annotation(&m_Project, CPointD(0.0, -1.0), 6, m_Pump, ids);
    ids.RemoveAll(); // the annotation holds its own copy
    EXPECT_EQ(annotation.m_ClassTag, 0x224);
    EXPECT_EQ(annotation.m_pProject, &m_Project);
    EXPECT_EQ(annotation.m_pOwner, m_Pump);
    EXPECT_EQ(IdsOf(annotation.m_ItemIds), (std::vector<WORD>{2, 4, 623}));
    EXPECT_EQ(annotation.m_Offset.y, -1.0);
    EXPECT_EQ(annotation.m_Anchor, 6);
    EXPECT_EQ(annotation.m_Flags, 0); // always the category fonts
    EXPECT_EQ(annotation.m_TextDataArray.GetSize(), 0);

    CString text;
    annotation.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "ANN-P");
    annotation.GetTypeName(text);
    EXPECT_EQ(text, "Annotation, Pump");

    const CAnnotationComponent orphan(&m_Project);
    EXPECT_EQ(orphan.m_pOwner, nullptr);
    orphan.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "ANN-");
    orphan.GetTypeName(text);
    EXPECT_EQ(text, "Annotation, ");
}

TEST_F(ComponentAnnotationFixture, CurrentRecordRoundTrips)
{
    CAnnotationComponent annotation(&m_Project, CPointD(2.75, -1.25), 4, m_Pump, Ids({623, 2, 70}));
    annotation.m_Flags = 0x02;
    annotation.SetUserTag("N-1");
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x224), 2);

    // The display-object record, the annotation part, owner index 1 (the pump), WORD count 3
    // and the ids.
    const Bytes dispObj = DispObjBytes(annotation);
    EXPECT_TRUE(StartsWith(bytes, dispObj));
    Bytes expected = dispObj;
    AppendAnnotationPart(expected, 0x02, 2.75, -1.25, 4);
    AppendInt(expected, 1);
    for (WORD w : {3, 623, 2, 70})
        AppendWord(expected, w);
    EXPECT_EQ(bytes, expected);

    CAnnotationComponent loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &m_Project);
    EXPECT_EQ(loaded.m_pOwner, m_Pump);
    EXPECT_EQ(loaded.m_Flags, 0x02);
    EXPECT_EQ(loaded.m_Offset.x, 2.75);
    EXPECT_EQ(loaded.m_Anchor, 4);
    EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{623, 2, 70}));
    EXPECT_FALSE(loaded.Differs(annotation));
}

TEST_F(ComponentAnnotationFixture, WithoutProjectOrListedOwnerTheIndexIsMinusOne)
{
    COwnerComponent stranger(&m_Project, 0x1001, "Boiler"); // of the project, but in none of its lists
    const struct {
        const char* name;
        CProject* project;
        CEquipment* owner;
    } cases[] = {{"no owner", &m_Project, nullptr},
                 {"no project", nullptr, m_Pump},
                 {"owner not listed", &m_Project, &stranger}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotationComponent annotation(c.project, CPointD(0.0, 0.0), 0, c.owner, Ids({2}));
        CQuorvexFile out;
        const Bytes bytes = Store(annotation, out);
        // Owner index, WORD count 1, id 2 end the record.
        Bytes tail;
        AppendInt(tail, -1);
        AppendWord(tail, 1);
        AppendWord(tail, 2);
        ASSERT_GE(bytes.size(), tail.size());
        EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
    }
}

TEST_F(ComponentAnnotationFixture, OwnerIndexesThatNameNoComponentLeaveNoOwner)
{
    struct Case {
        const char* name;
        int index;
        CEquipment* owner;
    };
    const Case cases[] = {
        {"first component", 0, m_Boiler},
        {"last component tag", 1, m_Pump},
        {"none", -1, nullptr},
        {"negative", -7, nullptr},
        {"most negative", static_cast<int>(0x80000000u), nullptr},
        {"past the lists", 4, nullptr},
        {"far past the lists", 0x7FFFFFFF, nullptr},
        {"a connector", 2, nullptr},
        {"an annotation", 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes items;
        AppendWord(items, 2);
        AppendWord(items, 2);
        AppendWord(items, 4);
        const auto loaded = LoadRecord(2, Record(2, c.index, items));
        EXPECT_EQ(loaded->m_pOwner, c.owner);
        // The list is kept with or without an owner.
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{2, 4}));
    }

    // A file that is not read for a project resolves no owner at all.
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x220, 2}, {0x224, 2}});
    CAnnotationComponent loaded(nullptr);
    EXPECT_EQ(Load(loaded, Record(2, 1, {0x00, 0x00}), in), 0u);
    EXPECT_EQ(loaded.m_pOwner, nullptr);
}

TEST_F(ComponentAnnotationFixture, OlderVersionsConvert)
{
    // Version 1: BYTE count and BYTE ids; the offset in hundredths (150, -50) -> (1.5, -0.5).
    {
        const auto loaded = LoadRecord(1, Record(1, 0, {0x03, 0x02, 0x0E, 0xC8}));
        EXPECT_EQ(loaded->m_pOwner, m_Boiler);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{2, 14, 200}));
        EXPECT_DOUBLE_EQ(loaded->m_Offset.x, 1.5);
        EXPECT_DOUBLE_EQ(loaded->m_Offset.y, -0.5);
        EXPECT_EQ(loaded->m_Anchor, 6);
    }
    // Version 0: one code, expanded by the owner (code 5 -> {5, 105} for the test owners).
    {
        const auto loaded = LoadRecord(0, Record(0, 1, {0x05}));
        EXPECT_EQ(loaded->m_pOwner, m_Pump);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{5, 105}));
    }
    // ... and without a valid owner nothing can expand it.
    for (int index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        const auto loaded = LoadRecord(0, Record(0, index, {0x05}));
        EXPECT_EQ(loaded->m_pOwner, nullptr);
        EXPECT_EQ(loaded->m_ItemIds.GetSize(), 0);
    }
}

TEST_F(ComponentAnnotationFixture, UnreadableAndDamagedRecords)
{
    CAnnotationComponent annotation(&m_Project, CPointD(1.0, 2.0), 0, m_Boiler, Ids({2, 4}));
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);

    {
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, 2}, {0x224, 3}});
        CAnnotationComponent loaded(nullptr);
        EXPECT_TRUE(
            RefusedAsUnreadable(loaded, bytes, in, "CAnnotationComponent (stored version 3, current version 2)"));
    }

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationComponent loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }

    // 0x8000 WORD ids announced, two present; 0xFF BYTE ids announced, one present.
    const struct {
        int version;
        Bytes items;
    } hostile[] = {{2, {0x00, 0x80, 0x02, 0x00, 0x04, 0x00}}, {1, {0xFF, 0x02}}};
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.version);
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, static_cast<WORD>(h.version)}, {0x224, static_cast<WORD>(h.version)}});
        CAnnotationComponent loaded(nullptr);
        EXPECT_THROW(Load(loaded, Record(h.version, 0, h.items), in), CArchiveException);
        EXPECT_EQ(loaded.m_ItemIds.GetSize(), 0);
    }
}

TEST_F(ComponentAnnotationFixture, DiffersCopyAndAssign)
{
    const CAnnotationComponent a(&m_Project, CPointD(1.0, 2.0), 3, m_Boiler, Ids({2, 4}));
    struct Case {
        const char* name;
        void (*change)(CAnnotationComponent&, ComponentAnnotationFixture&);
        bool differs;
    };
    const Case cases[] = {
        {"same", [](CAnnotationComponent&, ComponentAnnotationFixture&) {}, false},
        {"other component", [](CAnnotationComponent& x, ComponentAnnotationFixture& f) { x.m_pOwner = f.m_Pump; },
         true},
        {"no component", [](CAnnotationComponent& x, ComponentAnnotationFixture&) { x.m_pOwner = nullptr; }, true},
        {"item order",
         [](CAnnotationComponent& x, ComponentAnnotationFixture&) {
             x.m_ItemIds = Ids({4, 2});
         },
         true},
        {"one item more", [](CAnnotationComponent& x, ComponentAnnotationFixture&) { x.m_ItemIds.Add(2); }, true},
        {"anchor", [](CAnnotationComponent& x, ComponentAnnotationFixture&) { x.m_Anchor = 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotationComponent b(a);
        c.change(b, *this);
        EXPECT_EQ(a.Differs(b), c.differs);
    }

    // A copy refers to the same component; it does not own it.
    const std::unique_ptr<CAnnotation> clone(a.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CAnnotationComponent)));
    EXPECT_EQ(static_cast<CAnnotationComponent*>(clone.get())->m_pOwner, m_Boiler);
    EXPECT_FALSE(clone->Differs(a));

    CAnnotationComponent target(nullptr);
    EXPECT_EQ(target.Assign(&a), &target);
    EXPECT_FALSE(target.Differs(a));
    EXPECT_EQ(target.Assign(m_Text), nullptr);
    EXPECT_FALSE(target.Differs(a));
}

TEST_F(ComponentAnnotationFixture, AComponentsListOwnsNothingByItself)
{
    // A component keeps its annotations in this list and deletes them itself.
    CAnnotationComponentArray list;
    list.Add(new CAnnotationComponent(&m_Project, CPointD(1.0, 0.0), 8, m_Pump, Ids({2})));
    list.Add(new CAnnotationComponent(&m_Project, CPointD(0.0, 1.0), 2, m_Pump, Ids({4})));
    EXPECT_EQ(list.Find(list[1]), 1);
    DeleteArrayElements(list);
    EXPECT_EQ(list.GetSize(), 0);
}
