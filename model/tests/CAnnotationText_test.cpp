#include "model/CAnnotationText.h"

#include "model/CAnnotationProject.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// Sets the view's floor-plan switch for one test and puts it back.
class FloorPlanEditingScope {
public:
    explicit FloorPlanEditingScope(BYTE value) : m_Saved(FloorPlanEditing) { FloorPlanEditing = value; }
    ~FloorPlanEditingScope() { FloorPlanEditing = m_Saved; }

private:
    BYTE m_Saved;
};

} // namespace

TEST(CAnnotationText, NewTextsBelongToTheDrawingBeingEdited)
{
    CProject project;
    {
        FloorPlanEditingScope scope(0);
        const CAnnotationText text(&project);
        EXPECT_EQ(text.m_ClassTag, 0x223);
        EXPECT_TRUE(text.m_Text.IsEmpty());
        EXPECT_EQ(text.m_OnFloorPlan, 0);
    }
    {
        FloorPlanEditingScope scope(1);
        const CAnnotationText empty(&project);
        EXPECT_EQ(empty.m_OnFloorPlan, 1);
        const CQuorvexFont font("Times New Roman", 10.0, false);
        const CAnnotationText full(&project, CPointD(2.0, 3.0), 8, &font, "Existing\r\nto remain");
        EXPECT_EQ(full.m_OnFloorPlan, 1);
        EXPECT_EQ(full.m_Text, "Existing\r\nto remain");
        EXPECT_TRUE(full.UsesOwnFont());
        EXPECT_EQ(full.m_Anchor, 8);
    }

    const CAnnotationText text(nullptr);
    CString out;
    text.GetDefaultTagPrefix(out);
    EXPECT_EQ(out, "ANN-TEXT");
    text.GetTypeName(out);
    EXPECT_EQ(out, "Annotation, Text");
}

TEST(CAnnotationText, CurrentRecordRoundTrips)
{
    CProject project;
    CAnnotationText annotation(&project, CPointD(-4.5, 6.0), 3, nullptr, "Existing\r\nto remain");
    annotation.m_OnFloorPlan = 1;
    annotation.SetUserTag("N-1");
    CProjectFile out(&project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x223), 1);

    const Bytes dispObj = DispObjBytes(annotation);
    EXPECT_TRUE(StartsWith(bytes, dispObj));
    Bytes expected = dispObj;
    AppendAnnotationPart(expected, 0x00, -4.5, 6.0, 3);
    AppendShortString(expected, "Existing\r\nto remain");
    Append(expected, {0x01});
    EXPECT_EQ(bytes, expected);

    FloorPlanEditingScope scope(0); // the file decides, not the view
    CAnnotationText loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Offset.x, -4.5);
    EXPECT_EQ(loaded.m_Anchor, 3);
    EXPECT_EQ(loaded.m_Text, "Existing\r\nto remain");
    EXPECT_EQ(loaded.m_OnFloorPlan, 1);
    EXPECT_FALSE(loaded.Differs(annotation));

    // Any non-zero switch is written as 1.
    annotation.m_OnFloorPlan = 7;
    CQuorvexFile again;
    EXPECT_EQ(Store(annotation, again).back(), 0x01);
}

TEST(CAnnotationText, TextBeyondTheSingleByteFormKeepsEveryCharacter)
{
    CAnnotationText annotation(nullptr, CPointD(0.0, 0.0), 0, nullptr, "Δp \xE2\x89\xA4 25 Pa");
    CQuorvexFile out;
    const Bytes bytes = Store(annotation, out);
    CAnnotationText loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Text, "Δp \xE2\x89\xA4 25 Pa");
}

TEST(CAnnotationText, Version0TextsAreOnTheSchematic)
{
    Bytes bytes;
    AppendDispObjPart(bytes);
    AppendOldAnnotationPart(bytes, 0, 0, 1234, -50, 1);
    AppendShortString(bytes, "Note");
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x220, 0}, {0x223, 0}});

    FloorPlanEditingScope scope(1);
    CAnnotationText loaded(nullptr);
    EXPECT_EQ(loaded.m_OnFloorPlan, 1);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Text, "Note");
    EXPECT_EQ(loaded.m_OnFloorPlan, 0);
    // (1234, -50) hundredths -> (12.34, -0.5)
    EXPECT_DOUBLE_EQ(loaded.m_Offset.x, 12.34);
    EXPECT_DOUBLE_EQ(loaded.m_Offset.y, -0.5);
}

TEST(CAnnotationText, UnreadableAndDamagedRecords)
{
    CAnnotationText annotation(nullptr, CPointD(1.0, 1.0), 0, nullptr, "Text");
    CQuorvexFile out;
    const Bytes bytes = Store(annotation, out);

    {
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 2}, {0x223, 2}});
        CAnnotationText loaded(nullptr);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, "CAnnotationText (stored version 2, current version 1)"));
    }

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationText loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }

    // A text length of 0xFFFFFFFF in a short record.
    Bytes hostile;
    AppendDispObjPart(hostile);
    AppendAnnotationPart(hostile, 0, 0.0, 0.0, 0);
    Append(hostile, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0x00});
    CAnnotationText loaded(nullptr);
    EXPECT_THROW(Load(loaded, hostile, out), CArchiveException);
}

TEST(CAnnotationText, DiffersComparesTheTextExactly)
{
    const CAnnotationText a(nullptr, CPointD(1.0, 1.0), 0, nullptr, "Pump room");
    struct Case {
        const char* name;
        const char* text;
        BYTE onFloorPlan;
        bool differs;
    };
    const Case cases[] = {
        {"same", "Pump room", 0, false},
        {"letter case", "PUMP ROOM", 0, true},
        {"trailing space", "Pump room ", 0, true},
        {"floor-plan flag only", "Pump room", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotationText b(a);
        b.m_Text = c.text;
        b.m_OnFloorPlan = c.onFloorPlan;
        EXPECT_EQ(a.Differs(b), c.differs);
    }
    EXPECT_TRUE(a.Differs(CAnnotationProject(nullptr)));
}

TEST(CAnnotationText, CopiesTakeTextAndFlag)
{
    FloorPlanEditingScope scope(0);
    CAnnotationText source(nullptr, CPointD(5.0, 6.0), 2, nullptr, "Riser A");
    source.m_OnFloorPlan = 1;

    const std::unique_ptr<CAnnotation> clone(source.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CAnnotationText)));
    EXPECT_EQ(static_cast<CAnnotationText*>(clone.get())->m_OnFloorPlan, 1);
    EXPECT_FALSE(clone->Differs(source));

    CAnnotationText target(nullptr);
    EXPECT_EQ(target.Assign(&source), &target);
    EXPECT_EQ(target.m_Text, "Riser A");
    EXPECT_EQ(target.m_OnFloorPlan, 1);
    EXPECT_EQ(target.m_Offset.x, 5.0);

    const CAnnotationProject project(nullptr);
    EXPECT_EQ(target.Assign(&project), nullptr);
    EXPECT_EQ(target.m_Text, "Riser A");
}
