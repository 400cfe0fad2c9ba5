#include "model/CAnnotationFloorPlanObj.h"

#include "model/CAnnotationProject.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// A project whose global object index holds: 0 a component, 1 a room and 2 a window (first and
// last floor-plan tag), 3 a floor-plan element just past the floor-plan tags. The project owns
// them.
class FloorPlanAnnotationFixture : public ::testing::Test {
public:
    FloorPlanAnnotationFixture()
    {
        m_Room->m_bUseOwnPrefix = true;
        m_Room->m_Prefix = "RM";
        m_Project.InsertComponent(m_Boiler, nullptr);
        m_Project.InsertFloorPlanRoom(m_Room, nullptr);
        m_Project.InsertFloorPlanObj(m_Window, nullptr);
        m_Project.InsertFloorPlanObj(m_Other, nullptr);
    }

    Bytes Record(int version, int ownerIndex, const Bytes& items) const
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        if (version >= 2)
            AppendAnnotationPart(bytes, 0x00, 0.5, 0.5, 1);
        else
            AppendOldAnnotationPart(bytes, version, 0x00, 50, 50, 1);
        AppendInt(bytes, ownerIndex);
        bytes.insert(bytes.end(), items.begin(), items.end());
        return bytes;
    }
    std::unique_ptr<CAnnotationFloorPlanObj> LoadRecord(int version, const Bytes& bytes)
    {
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, static_cast<WORD>(version)}, {0x226, static_cast<WORD>(version)}});
        auto loaded = std::make_unique<CAnnotationFloorPlanObj>(nullptr);
        loaded->m_ItemIds = Ids({99, 98}); // replaced by what the record holds
        EXPECT_EQ(Load(*loaded, bytes, in), 0u);
        return loaded;
    }

    CProject m_Project;
    COwnerComponent* m_Boiler = new COwnerComponent(&m_Project, 0x1001, "Boiler");
    CFloorPlanRoom* m_Room = new CFloorPlanRoom(&m_Project);
    CFloorPlanWindow* m_Window = new CFloorPlanWindow(&m_Project);
    // A floor-plan object with a tag past the floor-plan classes'.
    CFloorPlanObj* m_Other = TaggedFloorPlanObj(&m_Project, 0x2006);
};

} // namespace

TEST_F(FloorPlanAnnotationFixture, MadeForAFloorPlanObject)
{
    const CAnnotationFloorPlanObj annotation(&m_Project, CPointD(0.5, 0.5), 1, nullptr, m_Room, Ids({2, 14}));
    EXPECT_EQ(annotation.m_ClassTag, 0x226);
    EXPECT_EQ(annotation.m_pOwner, m_Room);
    EXPECT_EQ(IdsOf(annotation.m_ItemIds), (std::vector<WORD>{2, 14}));
    EXPECT_FALSE(annotation.UsesOwnFont());

    CString text;
    annotation.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "ANN-RM");
    annotation.GetTypeName(text);
    EXPECT_EQ(text, "Annotation, Room");
}

TEST_F(FloorPlanAnnotationFixture, CurrentRecordRoundTrips)
{
    const CQuorvexFont font("Arial", 11.0, true);
    CAnnotationFloorPlanObj annotation(&m_Project, CPointD(0.75, -2.0), 5, &font, m_Window, Ids({14, 2}));
    annotation.SetUserTag("N-1");
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x226), 2);

    // Display-object record, annotation part with the font, owner 2, WORD count 2, 14 and 2.
    const Bytes dispObj = DispObjBytes(annotation);
    EXPECT_TRUE(StartsWith(bytes, dispObj));
    Bytes expected = dispObj;
    AppendAnnotationPart(expected, 0x01, 0.75, -2.0, 5);
    CQuorvexFont fontCopy(font);
    const Bytes fontBytes = FontBytes(fontCopy);
    expected.insert(expected.end(), fontBytes.begin(), fontBytes.end());
    AppendInt(expected, 2);
    for (WORD w : {2, 14, 2})
        AppendWord(expected, w);
    EXPECT_EQ(bytes, expected);

    CAnnotationFloorPlanObj loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pOwner, m_Window);
    EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{14, 2}));
    EXPECT_FALSE(loaded.m_Font.IsDifferent(font));
    EXPECT_FALSE(loaded.Differs(annotation));
}

TEST_F(FloorPlanAnnotationFixture, OwnersAndOlderVersions)
{
    struct Case {
        const char* name;
        int index;
        CProjectDispObj* owner;
    };
    const Case cases[] = {
        {"room", 1, m_Room},           {"window", 2, m_Window},        {"a component", 0, nullptr},
        {"past the tags", 3, nullptr}, {"past the lists", 4, nullptr}, {"negative", -3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = LoadRecord(2, Record(2, c.index, {0x01, 0x00, 0x0E, 0x00}));
        EXPECT_EQ(loaded->m_pOwner, c.owner);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{14}));
    }

    // Version 1: BYTE count and ids; (50, 50) hundredths -> (0.5, 0.5).
    const auto v1 = LoadRecord(1, Record(1, 1, {0x02, 0x02, 0x0E}));
    EXPECT_EQ(v1->m_pOwner, m_Room);
    EXPECT_EQ(IdsOf(v1->m_ItemIds), (std::vector<WORD>{2, 14}));
    EXPECT_DOUBLE_EQ(v1->m_Offset.x, 0.5);

    // Version 0 without an owner: the code stands for nothing.
    const auto v0 = LoadRecord(0, Record(0, -1, {0x01}));
    EXPECT_EQ(v0->m_pOwner, nullptr);
    EXPECT_EQ(v0->m_ItemIds.GetSize(), 0);
}

TEST_F(FloorPlanAnnotationFixture, UnreadableAndDamagedRecords)
{
    CAnnotationFloorPlanObj annotation(&m_Project, CPointD(0.0, 0.0), 0, nullptr, m_Room, Ids({2, 14}));
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);
    {
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, 2}, {0x226, 3}});
        CAnnotationFloorPlanObj loaded(nullptr);
        EXPECT_TRUE(
            RefusedAsUnreadable(loaded, bytes, in, "CAnnotationFloorPlanObj (stored version 3, current version 2)"));
    }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationFloorPlanObj loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }
    CProjectFile in(&m_Project);
    FillTable(in, {{0x200, 3}, {0x220, 2}, {0x226, 2}});
    CAnnotationFloorPlanObj loaded(nullptr);
    EXPECT_THROW(Load(loaded, Record(2, 1, {0x03, 0x00, 0x02, 0x00}), in), CArchiveException);
}

TEST_F(FloorPlanAnnotationFixture, DiffersCopyAndAssign)
{
    const CAnnotationFloorPlanObj a(&m_Project, CPointD(1.0, 1.0), 1, nullptr, m_Room, Ids({2, 14}));
    CAnnotationFloorPlanObj b(a);
    EXPECT_FALSE(a.Differs(b));
    EXPECT_EQ(b.m_pOwner, m_Room);
    b.m_pOwner = m_Window;
    EXPECT_TRUE(a.Differs(b));
    b.m_pOwner = m_Room;
    b.m_ItemIds = Ids({14, 2});
    EXPECT_TRUE(a.Differs(b));

    EXPECT_EQ(b.Assign(&a), &b);
    EXPECT_FALSE(b.Differs(a));
    const CAnnotationProject project(nullptr);
    EXPECT_EQ(b.Assign(&project), nullptr);
    EXPECT_FALSE(b.Differs(a));
    EXPECT_TRUE(b.Differs(project));

    const std::unique_ptr<CAnnotation> clone(a.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)));
    EXPECT_FALSE(clone->Differs(a));
}
