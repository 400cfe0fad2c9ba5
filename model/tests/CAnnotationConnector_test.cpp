#include "model/CAnnotationConnector.h"

#include "model/CAnnotationText.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// A project whose global object index holds: 0 a component, 1 and 2 connectors (first and last
// connector tag), 3 a floor-plan element carrying a connector tag that is no equipment. The
// project owns them.
class ConnectorAnnotationFixture : public ::testing::Test {
public:
    ConnectorAnnotationFixture()
    {
        m_Duct->m_bUseOwnPrefix = true;
        m_Duct->m_Prefix = "D";
        m_Project.InsertComponent(m_Boiler, nullptr);
        m_Project.InsertConnector(m_Pipe);
        m_Project.InsertConnector(m_Duct);
        m_Project.InsertFloorPlanObj(m_Impostor, nullptr);
    }

    // A record by hand: the annotation part and the vertices in the form of the version.
    Bytes Record(int version, int ownerIndex, const Bytes& items) const
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        if (version >= 2)
            AppendAnnotationPart(bytes, 0x00, 0.0, -0.25, 6);
        else
            AppendOldAnnotationPart(bytes, version, 0x00, 0, -25, 6);
        AppendInt(bytes, ownerIndex);
        bytes.insert(bytes.end(), items.begin(), items.end());
        if (version >= 1) {
            AppendDouble(bytes, 1.0);
            AppendDouble(bytes, 2.0);
            AppendDouble(bytes, 5.0);
            AppendDouble(bytes, 2.0);
        } else {
            for (int v : {100, 200, 500, 200})
                AppendInt(bytes, v);
        }
        AppendDouble(bytes, 0.5);
        AppendDouble(bytes, 0.0);
        return bytes;
    }
    std::unique_ptr<CAnnotationConnector> LoadRecord(int version, const Bytes& bytes)
    {
        CProjectFile in(&m_Project);
        FillTable(
            in,
            {{0x200, 3}, {0x220, static_cast<WORD>(version >= 2 ? 2 : version)}, {0x225, static_cast<WORD>(version)}});
        auto loaded = std::make_unique<CAnnotationConnector>(nullptr);
        loaded->m_ItemIds = Ids({99, 98}); // replaced by what the record holds
        EXPECT_EQ(Load(*loaded, bytes, in), 0u);
        return loaded;
    }

    CProject m_Project;
    COwnerComponent* m_Boiler = new COwnerComponent(&m_Project, 0x1001, "Boiler");
    COwnerConnector* m_Pipe = new COwnerConnector(&m_Project, 0x210, "Pipe");
    COwnerConnector* m_Duct = new COwnerConnector(&m_Project, 0x219, "Duct");
    CFloorPlanObj* m_Impostor = TaggedFloorPlanObj(&m_Project, 0x215);
};

} // namespace

TEST_F(ConnectorAnnotationFixture, MadeForAConnector)
{
    const CQuorvexFont font("Arial", 8.0, false);
    const CAnnotationConnector annotation(&m_Project, CPointD(0.0, -0.25), 6, &font, m_Duct, Ids({2, 4, 634}));
    EXPECT_EQ(annotation.m_ClassTag, 0x225);
    EXPECT_EQ(annotation.m_pOwner, m_Duct);
    EXPECT_TRUE(annotation.UsesOwnFont());
    EXPECT_EQ(IdsOf(annotation.m_ItemIds), (std::vector<WORD>{2, 4, 634}));
    // No segment is chosen yet.
    EXPECT_EQ(annotation.m_SegmentStart.x, 0.0);
    EXPECT_EQ(annotation.m_SegmentEnd.y, 0.0);
    EXPECT_EQ(annotation.m_FractionX, 0.0);
    EXPECT_EQ(annotation.m_FractionY, 0.0);
    EXPECT_EQ(annotation.m_RouteVertexCount, 0);
    EXPECT_EQ(annotation.m_SegmentIndex, 0);
    EXPECT_EQ(annotation.m_SegmentEndIndex, 0);

    CString text;
    annotation.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "ANN-D");
    annotation.GetTypeName(text);
    EXPECT_EQ(text, "Annotation, Duct");
}

TEST_F(ConnectorAnnotationFixture, CurrentRecordRoundTrips)
{
    CAnnotationConnector annotation(&m_Project, CPointD(0.0, -0.25), 6, nullptr, m_Pipe, Ids({634, 2}));
    annotation.SetUserTag("N-1");
    annotation.m_SegmentStart = CPointD(1.0, 2.0);
    annotation.m_SegmentEnd = CPointD(5.0, 2.0);
    annotation.m_FractionX = 0.5;
    annotation.m_FractionY = -0.125;
    annotation.m_RouteVertexCount = 4;
    annotation.m_SegmentIndex = 1;
    annotation.m_SegmentEndIndex = 2;
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x225), 3);

    // Display-object record, annotation part, owner 1, WORD count 2 with 634 and 2, both
    // vertices, both fractions.
    const Bytes dispObj = DispObjBytes(annotation);
    EXPECT_TRUE(StartsWith(bytes, dispObj));
    Bytes expected = dispObj;
    AppendAnnotationPart(expected, 0x00, 0.0, -0.25, 6);
    AppendInt(expected, 1);
    for (WORD w : {2, 634, 2})
        AppendWord(expected, w);
    for (double d : {1.0, 2.0, 5.0, 2.0, 0.5, -0.125})
        AppendDouble(expected, d);
    EXPECT_EQ(bytes, expected);

    CAnnotationConnector loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pOwner, m_Pipe);
    EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{634, 2}));
    EXPECT_EQ(loaded.m_SegmentStart.x, 1.0);
    EXPECT_EQ(loaded.m_SegmentStart.y, 2.0);
    EXPECT_EQ(loaded.m_SegmentEnd.x, 5.0);
    EXPECT_EQ(loaded.m_SegmentEnd.y, 2.0);
    EXPECT_EQ(loaded.m_FractionX, 0.5);
    EXPECT_EQ(loaded.m_FractionY, -0.125);
    // The working indexes are not stored.
    EXPECT_EQ(loaded.m_RouteVertexCount, 0);
    EXPECT_EQ(loaded.m_SegmentIndex, 0);
    EXPECT_EQ(loaded.m_SegmentEndIndex, 0);
    EXPECT_FALSE(loaded.Differs(annotation));
}

TEST_F(ConnectorAnnotationFixture, OwnerIndexesThatNameNoConnectorLeaveNoOwner)
{
    struct Case {
        const char* name;
        int index;
        CEquipment* owner;
    };
    const Case cases[] = {
        {"first connector tag", 1, m_Pipe},
        {"last connector tag", 2, m_Duct},
        {"a component", 0, nullptr},
        {"connector tag without equipment", 3, nullptr},
        {"none", -1, nullptr},
        {"negative", -2, nullptr},
        {"past the lists", 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = LoadRecord(3, Record(3, c.index, {0x01, 0x00, 0x08, 0x00}));
        EXPECT_EQ(loaded->m_pOwner, c.owner);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{8}));
        EXPECT_EQ(loaded->m_FractionX, 0.5);
    }
}

TEST_F(ConnectorAnnotationFixture, OlderVersionsConvert)
{
    // Version 2: BYTE count and BYTE ids.
    {
        const auto loaded = LoadRecord(2, Record(2, 2, {0x02, 0x02, 0x0B}));
        EXPECT_EQ(loaded->m_pOwner, m_Duct);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{2, 11}));
        EXPECT_EQ(loaded->m_SegmentEnd.x, 5.0);
    }
    // Version 1: one code expanded by the connector (code 3 -> {3, 103} for the test owners);
    // vertices as doubles.
    {
        const auto loaded = LoadRecord(1, Record(1, 1, {0x03}));
        EXPECT_EQ(loaded->m_pOwner, m_Pipe);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{3, 103}));
        EXPECT_DOUBLE_EQ(loaded->m_Offset.y, -0.25); // -25 hundredths
        EXPECT_EQ(loaded->m_SegmentStart.x, 1.0);
        EXPECT_EQ(loaded->m_SegmentEnd.x, 5.0);
    }
    // Version 0: the vertices in hundredths, (100, 200) -> (1, 2) and (500, 200) -> (5, 2).
    {
        const auto loaded = LoadRecord(0, Record(0, 2, {0x07}));
        EXPECT_EQ(loaded->m_pOwner, m_Duct);
        EXPECT_EQ(IdsOf(loaded->m_ItemIds), (std::vector<WORD>{7, 107}));
        EXPECT_DOUBLE_EQ(loaded->m_SegmentStart.x, 1.0);
        EXPECT_DOUBLE_EQ(loaded->m_SegmentStart.y, 2.0);
        EXPECT_DOUBLE_EQ(loaded->m_SegmentEnd.x, 5.0);
        EXPECT_DOUBLE_EQ(loaded->m_SegmentEnd.y, 2.0);
        EXPECT_EQ(loaded->m_FractionX, 0.5);
    }
    // A code with no connector to expand it gives no items.
    {
        const auto loaded = LoadRecord(0, Record(0, 0, {0x07}));
        EXPECT_EQ(loaded->m_pOwner, nullptr);
        EXPECT_EQ(loaded->m_ItemIds.GetSize(), 0);
    }
}

TEST_F(ConnectorAnnotationFixture, UnreadableAndDamagedRecords)
{
    CAnnotationConnector annotation(&m_Project, CPointD(1.0, 2.0), 0, nullptr, m_Pipe, Ids({2}));
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(annotation, out);

    {
        CProjectFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x220, 2}});
        CAnnotationConnector loaded(nullptr);
        EXPECT_TRUE(
            RefusedAsUnreadable(loaded, bytes, in, "CAnnotationConnector (stored version 65535, current version 3)"));
    }

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationConnector loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }

    // 40 WORD ids announced: the 48 bytes of vertices and fractions after the count hold 24.
    const Bytes hostile = Record(3, 1, {0x28, 0x00});
    CProjectFile in(&m_Project);
    FillTable(in, {{0x200, 3}, {0x220, 2}, {0x225, 3}});
    CAnnotationConnector loaded(nullptr);
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
    // 16 ids fit: 32 of those bytes read as ids leave the record short at the second vertex.
    const Bytes fits = Record(3, 1, {0x10, 0x00});
    CAnnotationConnector again(nullptr);
    EXPECT_THROW(Load(again, fits, in), CArchiveException);
    EXPECT_EQ(again.m_ItemIds.GetSize(), 16);
}

TEST_F(ConnectorAnnotationFixture, DiffersCopyAndAssign)
{
    CAnnotationConnector a(&m_Project, CPointD(0.0, -0.25), 6, nullptr, m_Pipe, Ids({2, 4}));
    a.m_SegmentStart = CPointD(0.0, 0.0);
    a.m_SegmentEnd = CPointD(4.0, 0.0);
    a.m_FractionX = 0.5;
    a.m_RouteVertexCount = 3;
    a.m_SegmentIndex = 1;
    a.m_SegmentEndIndex = 2;

    struct Case {
        const char* name;
        void (*change)(CAnnotationConnector&, ConnectorAnnotationFixture&);
        bool differs;
    };
    const Case cases[] = {
        {"same", [](CAnnotationConnector&, ConnectorAnnotationFixture&) {}, false},
        {"other connector", [](CAnnotationConnector& x, ConnectorAnnotationFixture& f) { x.m_pOwner = f.m_Duct; },
         true},
        {"segment start", [](CAnnotationConnector& x, ConnectorAnnotationFixture&) { x.m_SegmentStart.y = 1e-9; },
         true},
        {"segment end", [](CAnnotationConnector& x, ConnectorAnnotationFixture&) { x.m_SegmentEnd.x = 8.0; }, true},
        {"fraction x, exactly", [](CAnnotationConnector& x, ConnectorAnnotationFixture&) { x.m_FractionX += 1e-12; },
         true},
        {"fraction y", [](CAnnotationConnector& x, ConnectorAnnotationFixture&) { x.m_FractionY = 1.0; }, true},
        {"items", [](CAnnotationConnector& x, ConnectorAnnotationFixture&) { x.m_ItemIds = Ids({2}); }, true},
        {"working indexes",
         [](CAnnotationConnector& x, ConnectorAnnotationFixture&) {
             x.m_RouteVertexCount = 9;
             x.m_SegmentIndex = 7;
             x.m_SegmentEndIndex = 8;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotationConnector b(a);
        c.change(b, *this);
        EXPECT_EQ(a.Differs(b), c.differs);
    }

    // Copies take the working indexes too.
    const std::unique_ptr<CAnnotation> clone(a.Clone());
    const auto* copy = static_cast<const CAnnotationConnector*>(clone.get());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)));
    EXPECT_EQ(copy->m_pOwner, m_Pipe);
    EXPECT_EQ(copy->m_SegmentEnd.x, 4.0);
    EXPECT_EQ(copy->m_RouteVertexCount, 3);
    EXPECT_EQ(copy->m_SegmentIndex, 1);
    EXPECT_EQ(copy->m_SegmentEndIndex, 2);

    CAnnotationConnector target(nullptr);
    EXPECT_EQ(target.Assign(&a), &target);
    EXPECT_FALSE(target.Differs(a));
    EXPECT_EQ(target.m_SegmentEndIndex, 2);
    const CAnnotationText text(nullptr);
    EXPECT_EQ(target.Assign(&text), nullptr);
    EXPECT_TRUE(target.Differs(text));
}
