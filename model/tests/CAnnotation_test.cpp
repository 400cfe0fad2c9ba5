#include "model/CAnnotation.h"

#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// The annotation part alone: a class with no fields of its own.
class CTestAnnotation : public CAnnotation {
public:
    using CAnnotation::CAnnotation;
    CTestAnnotation* Clone() const override { return new CTestAnnotation(*this); }
    CAnnotation* Assign(const CAnnotation* source) override
    {
        if (!source)
            return nullptr;
        *this = *static_cast<const CTestAnnotation*>(source);
        return this;
    }
    void RebuildTexts() override { DeleteTextData(); }
    bool IsOnFloorPlan() const override { return false; }
};

CQuorvexFont SampleFont()
{
    CQuorvexFont font("Courier New", 9.0, true);
    font.SetColour(0x00336699);
    return font;
}

// Every stored field different from its default and from the others; flag 0x04 has no
// meaning and must survive.
CTestAnnotation SampleAnnotation(CProject* project)
{
    const CQuorvexFont font = SampleFont();
    CTestAnnotation annotation(project, CPointD(12.5, -3.25), 7, &font);
    annotation.m_Flags |= 0x04;
    annotation.SetUserTag("N-7");
    return annotation;
}

// A block with every owned part filled.
CAnnotation::CTextData* NewFullBlock(const char* text)
{
    auto* block = new CAnnotation::CTextData;
    block->m_Text = text;
    block->m_SeasonRanges.Add(new CAnnotation::CTextData::CSegment{0, 2, 1});
    block->m_CharWidths.Add(0.1);
    block->m_CharWidths.Add(0.2);
    auto* line = new CAnnotation::CTextData::CLine;
    line->m_Runs.Add(new CAnnotation::CTextData::CLine::CSegment{0, 2, 0.3, 0x0000FF});
    block->m_Lines.Add(line);
    block->m_Size = CSizeD(0.3, 0.2);
    return block;
}

} // namespace

TEST(CAnnotation, Construction)
{
    CProject project;
    const CTestAnnotation plain(&project);
    EXPECT_EQ(plain.m_ClassTag, 0x220);
    EXPECT_EQ(plain.m_pProject, &project);
    EXPECT_EQ(plain.m_Flags, 0);
    EXPECT_EQ(plain.m_Offset.x, 0.0);
    EXPECT_EQ(plain.m_Offset.y, 0.0);
    EXPECT_EQ(plain.m_Anchor, 0);
    EXPECT_FALSE(plain.m_Font.IsDifferent(CQuorvexFont()));
    EXPECT_EQ(plain.m_TextDataArray.GetSize(), 0);
    EXPECT_EQ(plain.m_TextSize.cx, 0.0);
    EXPECT_EQ(plain.m_TextSize.cy, 0.0);

    // A font given makes it the annotation's own.
    const CQuorvexFont font = SampleFont();
    const CTestAnnotation withFont(&project, CPointD(1.5, 2.5), 4, &font);
    EXPECT_EQ(withFont.m_Flags, AnnotationFlag::OwnFont);
    EXPECT_TRUE(withFont.UsesOwnFont());
    EXPECT_FALSE(withFont.m_Font.IsDifferent(font));
    EXPECT_EQ(withFont.m_Offset.x, 1.5);
    EXPECT_EQ(withFont.m_Offset.y, 2.5);
    EXPECT_EQ(withFont.m_Anchor, 4);

    const CTestAnnotation withoutFont(&project, CPointD(1.5, 2.5), 4, nullptr);
    EXPECT_EQ(withoutFont.m_Flags, 0);
    EXPECT_FALSE(withoutFont.m_Font.IsDifferent(CQuorvexFont()));
}

TEST(CAnnotation, CurrentRecordRoundTrips)
{
    CProject project;
    CTestAnnotation annotation = SampleAnnotation(&project);
    CProjectFile out(&project);
    const Bytes bytes = Store(annotation, out);
    EXPECT_EQ(out.GetObjectVersion(0x220), 2);

    // Display-object part, flags 0x05, x, y, anchor 7, then the font's own record.
    Bytes expected = DispObjBytes(annotation);
    AppendAnnotationPart(expected, 0x05, 12.5, -3.25, 7);
    CQuorvexFont font = SampleFont();
    const Bytes fontBytes = FontBytes(font);
    expected.insert(expected.end(), fontBytes.begin(), fontBytes.end());
    EXPECT_EQ(bytes, expected);

    CTestAnnotation loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Tag, "N-7");
    EXPECT_EQ(loaded.m_Flags, 0x05);
    EXPECT_EQ(loaded.m_Offset.x, 12.5);
    EXPECT_EQ(loaded.m_Offset.y, -3.25);
    EXPECT_EQ(loaded.m_Anchor, 7);
    EXPECT_FALSE(loaded.m_Font.IsDifferent(font));
    EXPECT_FALSE(loaded.Differs(annotation));
}

TEST(CAnnotation, WithoutItsOwnFontNoFontIsStored)
{
    CTestAnnotation annotation(nullptr, CPointD(-1.0, 0.75), 2, nullptr);
    annotation.m_Flags = 0x06;        // meaningless bits, own-font bit clear
    annotation.m_Font = SampleFont(); // not in use: not stored
    CQuorvexFile out;
    const Bytes bytes = Store(annotation, out);

    Bytes expected = DispObjBytes(annotation);
    AppendAnnotationPart(expected, 0x06, -1.0, 0.75, 2);
    EXPECT_EQ(bytes, expected); // nothing after the anchor

    CTestAnnotation loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Flags, 0x06);
    EXPECT_FALSE(loaded.m_Font.IsDifferent(CQuorvexFont()));
}

TEST(CAnnotation, OlderVersionsConvert)
{
    CQuorvexFont font = SampleFont();
    const Bytes fontBytes = FontBytes(font);

    // Version 1 with its own font: the offset in hundredths, (1234, -50) -> (12.34, -0.5).
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        AppendOldAnnotationPart(bytes, 1, 0x01, 1234, -50, 3);
        bytes.insert(bytes.end(), fontBytes.begin(), fontBytes.end());
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 1}, {0x22, 1}});
        CTestAnnotation loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_Tag, "N-1");
        EXPECT_EQ(loaded.m_Flags, 0x01);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.x, 12.34);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.y, -0.5);
        EXPECT_EQ(loaded.m_Anchor, 3);
        EXPECT_FALSE(loaded.m_Font.IsDifferent(font));
    }
    // Version 1 without the own-font bit holds no font.
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        AppendOldAnnotationPart(bytes, 1, 0x80, -7, 0, 8);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 1}});
        CTestAnnotation loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_Flags, 0x80);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.x, -0.07);
        EXPECT_EQ(loaded.m_Offset.y, 0.0);
        EXPECT_EQ(loaded.m_Anchor, 8);
    }
    // Version 0: no flags byte; (250, -100) hundredths -> (2.5, -1.0).
    {
        Bytes bytes;
        AppendDispObjPart(bytes);
        AppendOldAnnotationPart(bytes, 0, 0, 250, -100, 5);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x220, 0}});
        CTestAnnotation loaded(nullptr);
        loaded.m_Flags = 0x40; // not in the record: version 0 has no flags
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_Flags, 0);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.x, 2.5);
        EXPECT_DOUBLE_EQ(loaded.m_Offset.y, -1.0);
        EXPECT_EQ(loaded.m_Anchor, 5);
    }
}

TEST(CAnnotation, UnreadableRecordsAreRefused)
{
    CTestAnnotation annotation(nullptr, CPointD(1.0, 2.0), 1, nullptr);
    CQuorvexFile out;
    const Bytes bytes = Store(annotation, out);

    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CAnnotation (stored version 65535, current version 2)"},
        {"newer version", true, 3, "CAnnotation (stored version 3, current version 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}});
        if (c.listed)
            FillTable(in, {{0x220, c.version}});
        CTestAnnotation loaded(nullptr);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
    }
}

TEST(CAnnotation, TruncatedRecordsThrowTheArchiveException)
{
    CTestAnnotation annotation = SampleAnnotation(nullptr);
    CQuorvexFile out;
    const Bytes full = Store(annotation, out);
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CTestAnnotation loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), out),
                     CArchiveException);
    }
}

TEST(CAnnotation, CopiesNeverTakeTextBlocks)
{
    CProject project;
    CTestAnnotation source = SampleAnnotation(&project);
    source.m_TextDataArray.Add(NewFullBlock("AHU-1"));
    source.m_TextSize = CSizeD(0.3, 0.2);

    const CTestAnnotation copy(source);
    EXPECT_FALSE(copy.Differs(source));
    EXPECT_EQ(copy.m_pProject, &project);
    EXPECT_EQ(copy.m_Tag, "N-7");
    EXPECT_EQ(copy.m_Flags, 0x05);
    EXPECT_EQ(copy.m_Offset.x, 12.5);
    EXPECT_EQ(copy.m_Anchor, 7);
    EXPECT_FALSE(copy.m_Font.IsDifferent(source.m_Font));
    EXPECT_EQ(copy.m_TextDataArray.GetSize(), 0);
    EXPECT_EQ(copy.m_TextSize.cx, 0.0);
    EXPECT_EQ(copy.m_TextSize.cy, 0.0);

    // Assignment drops the target's old blocks (the sanitizer sees a leak otherwise).
    CTestAnnotation target(nullptr);
    target.m_TextDataArray.Add(NewFullBlock("P-1"));
    target.m_TextDataArray.Add(NewFullBlock("P-2"));
    target.m_TextSize = CSizeD(1.0, 1.0);
    target = source;
    EXPECT_FALSE(target.Differs(source));
    EXPECT_EQ(target.m_TextDataArray.GetSize(), 0);
    EXPECT_EQ(target.m_TextSize.cx, 0.0);
    EXPECT_EQ(target.m_TextSize.cy, 0.0);

    // The source keeps its own; self-assignment changes nothing.
    source = static_cast<const CTestAnnotation&>(source);
    EXPECT_EQ(source.m_TextDataArray.GetSize(), 1);
    EXPECT_EQ(source.m_TextSize.cx, 0.3);
}

TEST(CAnnotation, OwnsItsTextBlocks)
{
    auto annotation = std::make_unique<CTestAnnotation>(nullptr);
    annotation->m_TextDataArray.Add(NewFullBlock("TAG"));
    annotation->m_TextDataArray.Add(NewFullBlock("DATA"));
    annotation->DeleteTextData();
    EXPECT_EQ(annotation->m_TextDataArray.GetSize(), 0);

    // Destroying an annotation deletes its blocks with their ranges, lines and runs.
    annotation->m_TextDataArray.Add(NewFullBlock("AGAIN"));
    annotation.reset();

    // A block starts unassigned and empty.
    const CAnnotation::CTextData block;
    EXPECT_EQ(block.m_FontCategory, -1);
    EXPECT_EQ(block.m_pFont, nullptr);
    EXPECT_EQ(block.m_Kind, 0);
    EXPECT_EQ(block.m_Lines.GetSize(), 0);
}

TEST(CAnnotation, DiffersComparesTheStoredPlacement)
{
    const CTestAnnotation base = SampleAnnotation(nullptr);
    struct Case {
        const char* name;
        void (*change)(CTestAnnotation&);
        bool differs;
    };
    const Case cases[] = {
        {"same", [](CTestAnnotation&) {}, false},
        {"own tag", [](CTestAnnotation& a) { a.SetUserTag("N-8"); }, true},
        {"meaningless flag bit", [](CTestAnnotation& a) { a.m_Flags ^= 0x04; }, true},
        {"offset x by 1e-12", [](CTestAnnotation& a) { a.m_Offset.x += 1e-12; }, true},
        {"offset y", [](CTestAnnotation& a) { a.m_Offset.y = 0.0; }, true},
        {"anchor", [](CTestAnnotation& a) { a.m_Anchor = 6; }, true},
        {"own font colour", [](CTestAnnotation& a) { a.m_Font.SetColour(0x000000); }, true},
        {"text size (not stored)", [](CTestAnnotation& a) { a.m_TextSize = CSizeD(4.0, 1.0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestAnnotation changed(base);
        c.change(changed);
        EXPECT_EQ(changed.Differs(base), c.differs);
        EXPECT_EQ(base.Differs(changed), c.differs);
    }

    // The font counts only while it is the annotation's own.
    CTestAnnotation a(nullptr, CPointD(1.0, 1.0), 0, nullptr);
    CTestAnnotation b(a);
    b.m_Font = SampleFont();
    EXPECT_FALSE(a.Differs(b));
    a.m_Flags = b.m_Flags = AnnotationFlag::OwnFont;
    EXPECT_TRUE(a.Differs(b));
}

TEST(CAnnotation, AnchorNames)
{
    const struct {
        int anchor;
        const char* name;
    } cases[] = {
        {0, "Middle Center"},
        {1, "Top Left"},
        {2, "Top Center"},
        {3, "Top Right"},
        {4, "Middle Right"},
        {5, "Bottom Right"},
        {6, "Bottom Center"},
        {7, "Bottom Left"},
        {8, "Middle Left"},
        {9, ""},
        {-1, ""},
        {255, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        EXPECT_EQ(GetAnchorName(c.anchor), c.name);
    }
}
