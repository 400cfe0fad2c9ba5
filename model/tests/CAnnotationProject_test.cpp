#include "model/CAnnotationProject.h"

#include "model/CAnnotationText.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

CAnnotationProject SampleProjectAnnotation(CProject* project)
{
    CAnnotationProject annotation(project, CPointD(30.0, 2.25), 1, nullptr, Ids({1, 0}));
    annotation.SetUserTag("N-1");
    return annotation;
}

} // namespace

TEST(CAnnotationProject, Construction)
{
    CProject project;
    const CAnnotationProject empty(&project);
    EXPECT_EQ(empty.m_ClassTag, 0x222);
    EXPECT_EQ(empty.m_pProject, &project);
    EXPECT_EQ(empty.m_ItemIds.GetSize(), 0);

    const CQuorvexFont font("Arial", 14.0, true);
    CMyArray<WORD, WORD> ids = Ids({0, 1});
    const CAnnotationProject full(&project, CPointD(3.0, 4.0), 2, &font, ids);
    ids[0] = 9; // the annotation holds its own copy
    EXPECT_EQ(IdsOf(full.m_ItemIds), (std::vector<WORD>{0, 1}));
    EXPECT_TRUE(full.UsesOwnFont());
    EXPECT_EQ(full.m_Offset.x, 3.0);
    EXPECT_EQ(full.m_Anchor, 2);

    CString text;
    full.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "ANN-PROJ");
    full.GetTypeName(text);
    EXPECT_EQ(text, "Annotation, Project");
}

TEST(CAnnotationProject, CurrentRecordRoundTrips)
{
    CProject project;
    CAnnotationProject annotation = SampleProjectAnnotation(&project);
    CProjectFile out(&project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x222), 2);

    // The display-object record, the annotation part, then WORD count 2 and the ids 1, 0.
    const Bytes dispObj = DispObjBytes(annotation);
    EXPECT_TRUE(StartsWith(bytes, dispObj));
    Bytes expected = dispObj;
    AppendAnnotationPart(expected, 0x00, 30.0, 2.25, 1);
    AppendWord(expected, 2);
    AppendWord(expected, 1);
    AppendWord(expected, 0);
    EXPECT_EQ(bytes, expected);

    CAnnotationProject loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Tag, "N-1");
    EXPECT_EQ(loaded.m_Offset.x, 30.0);
    EXPECT_EQ(loaded.m_Offset.y, 2.25);
    EXPECT_EQ(loaded.m_Anchor, 1);
    EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{1, 0}));
    EXPECT_FALSE(loaded.Differs(annotation));
}

TEST(CAnnotationProject, OlderVersionsConvert)
{
    // Version 1: a BYTE count and BYTE ids.
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        AppendOldAnnotationPart(bytes, 1, 0x00, 100, 200, 4);
        Append(bytes, {0x02, 0x00, 0x01});
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 1}, {0x222, 1}});
        CAnnotationProject loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.x, 1.0);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.y, 2.0);
        EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{0, 1}));
    }
    // Version 0: one code; 1 is the location, anything else the name.
    const struct {
        BYTE code;
        WORD item;
    } cases[] = {{1, 1}, {0, 0}, {2, 0}, {255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Bytes bytes;
        AppendDispObjPart(bytes);
        AppendOldAnnotationPart(bytes, 0, 0, 0, 0, 0);
        Append(bytes, {c.code});
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 0}, {0x222, 0}});
        CAnnotationProject loaded(nullptr);
        loaded.m_ItemIds = Ids({5, 6, 7}); // replaced, not appended to
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(IdsOf(loaded.m_ItemIds), (std::vector<WORD>{c.item}));
    }
}

TEST(CAnnotationProject, UnreadableAndDamagedRecords)
{
    CAnnotationProject annotation = SampleProjectAnnotation(nullptr);
    CQuorvexFile out;
    const Bytes bytes = Store(annotation, out);

    for (WORD version : {WORD{3}, AbsentObjectVersion}) {
        SCOPED_TRACE(version);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 2}});
        if (version != AbsentObjectVersion)
            FillTable(in, {{0x222, version}});
        CAnnotationProject loaded(nullptr);
        CString expected;
        expected.Format("CAnnotationProject (stored version %d, current version 2)", version);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, expected));
    }

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationProject loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }

    // Counts that the rest of the record cannot hold: 0xFFFF WORD ids in 4 bytes, 200 BYTE ids
    // in 3 bytes.
    struct Hostile {
        WORD version;
        Bytes items;
    };
    const Hostile hostile[] = {{2, {0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00}}, {1, {200, 1, 2, 3}}};
    for (const Hostile& h : hostile) {
        SCOPED_TRACE(h.version);
        Bytes record;
        AppendDispObjPart(record);
        AppendAnnotationPart(record, 0, 0.0, 0.0, 0);
        record.insert(record.end(), h.items.begin(), h.items.end());
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 2}, {0x222, h.version}});
        CAnnotationProject loaded(nullptr);
        EXPECT_THROW(Load(loaded, record, in), CArchiveException);
    }
}

TEST(CAnnotationProject, EqualAnnotationsCompareEqual)
{
    // Two project annotations with the same items and placement are the same annotation: the
    // project refuses the second.
    const CAnnotationProject a(nullptr, CPointD(1.0, 1.0), 0, nullptr, Ids({0, 1}));
    const CAnnotationProject b(nullptr, CPointD(1.0, 1.0), 0, nullptr, Ids({0, 1}));
    EXPECT_FALSE(a.Differs(b));

    const struct {
        const char* name;
        std::initializer_list<WORD> ids;
    } cases[] = {{"other order", {1, 0}}, {"fewer", {0}}, {"more", {0, 1, 1}}, {"none", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CAnnotationProject other(nullptr, CPointD(1.0, 1.0), 0, nullptr, Ids(c.ids));
        EXPECT_TRUE(a.Differs(other));
    }

    // An annotation of another class always differs.
    const CAnnotationText text(nullptr);
    const CAnnotationProject none(nullptr);
    EXPECT_TRUE(none.Differs(text));
}

TEST(CAnnotationProject, CloneAndAssign)
{
    CProject project;
    const CAnnotationProject source = SampleProjectAnnotation(&project);
    const std::unique_ptr<CAnnotation> clone(source.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CAnnotationProject)));
    EXPECT_FALSE(clone->Differs(source));
    EXPECT_EQ(clone->m_pProject, &project);

    CAnnotationProject target(nullptr, CPointD(9.0, 9.0), 5, nullptr, Ids({0}));
    EXPECT_EQ(target.Assign(&source), &target);
    EXPECT_FALSE(target.Differs(source));

    // Another class or nothing: refused, nothing changes.
    const CAnnotationText text(nullptr, CPointD(7.0, 7.0), 3, nullptr, "Note");
    const CAnnotationProject before(target);
    EXPECT_EQ(target.Assign(&text), nullptr);
    EXPECT_EQ(target.Assign(nullptr), nullptr);
    EXPECT_FALSE(target.Differs(before));
}
