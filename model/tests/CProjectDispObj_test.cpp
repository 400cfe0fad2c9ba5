#include "model/CProjectDispObj.h"

#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CNote.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "model/DocumentViews.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/TestProject.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace RecordArchive;

namespace {

// A display object whose class answers are set by the test.
class CTestObject : public CProjectDispObj {
public:
    explicit CTestObject(CProject* project, const char* prefix = "P", int quantity = 1, bool shared = false)
        : CProjectDispObj(project), m_DefaultPrefix(prefix), m_Quantity(quantity), m_Shared(shared)
    {
    }
    void GetDefaultTagPrefix(CString& out) const override { out = m_DefaultPrefix; }
    int GetQuantity() const override { return m_Quantity; }
    bool HasSharedTag() const override { return m_Shared; }
    void MoveBy(const CPointD& delta) override { m_Moves.push_back(delta); }
    void Recalculate() override { ++m_Recalculations; }
    CString* GetLocationField() override { return m_HasLocationField ? &m_OwnLocation : nullptr; }
    void GetBounds(CRectD& out) const override { out = m_Bounds; }

    CString m_DefaultPrefix;
    int m_Quantity;
    bool m_Shared;
    std::vector<CPointD> m_Moves;
    int m_Recalculations = 0;
    bool m_HasLocationField = false;
    CString m_OwnLocation;
    CRectD m_Bounds; // drawing units
};

// A display object that the project numbers: a floor-plan element (numbered by units, within its
// outermost container) that keeps the display object's own tag rules.
class CNumberedObject : public CFloorPlanObj {
public:
    CNumberedObject(CProject* project, const char* prefix, int quantity, bool shared)
        : CFloorPlanObj(project), m_DefaultPrefix(prefix), m_Quantity(quantity), m_Shared(shared)
    {
    }
    void GetTag(CString& out, int unit) const override { CProjectDispObj::GetTag(out, unit); }
    void GetTagPrefix(CString& out) const override { CProjectDispObj::GetTagPrefix(out); }
    void GetDefaultTagPrefix(CString& out) const override { out = m_DefaultPrefix; }
    int GetQuantity() const override { return m_Quantity; }
    bool HasSharedTag() const override { return m_Shared; }

    CString m_DefaultPrefix;
    int m_Quantity;
    bool m_Shared;
};

// A room of the floor plan covering an area of the drawing, tagged by the user.
class CTestRoom : public CFloorPlanRoom {
public:
    CTestRoom(CProject* project, const char* tag, const CRectD& area) : CFloorPlanRoom(project), m_Area(area)
    {
        SetUserTag(tag);
    }
    bool IntersectsRect(const CRectD& r) const override
    {
        return r.left < m_Area.right && m_Area.left < r.right && r.top < m_Area.bottom && m_Area.top < r.bottom;
    }
    CRectD m_Area; // drawing units
};

// A derived record with a field of its own stored after the base's.
class CDerivedObject : public CProjectDispObj {
public:
    static constexpr WORD Tag = 0x0FFF; // a tag no class of the program uses
    explicit CDerivedObject(CProject* project) : CProjectDispObj(project) { m_ClassTag = Tag; }
    void Serialize(CArchive& ar, CQuorvexFile* file) override
    {
        CProjectDispObj::Serialize(ar, file);
        if (ar.IsStoring()) {
            file->AddObjectVersion(Tag, 0);
            ar << m_Length;
        } else {
            ar >> m_Length;
        }
    }
    double m_Length = 0.0; // ft
};

CNote* NewNote(DWORD flags, const char* text, const char* link)
{
    CNote* note = new CNote(text, flags);
    note->m_LinkedFile = link;
    return note;
}

// Version-5 bytes of a note whose path is stored as it is (relative mark 0).
void AppendNote(Bytes& bytes, DWORD flags, const char* text, const char* link)
{
    Append(bytes, {0x25, 0x00});
    AppendDword(bytes, flags);
    AppendShortString(bytes, text);
    Append(bytes, {0x00});
    AppendShortString(bytes, link);
}

// Every stored field different from its default and from the others.
void FillSample(CProjectDispObj& object)
{
    object.m_Coordination = 0x8B;
    object.m_bUseOwnTag = true;
    object.m_Tag = "AHU-7";
    object.m_bUseOwnPrefix = true;
    object.m_Prefix = "PX";
    object.m_NoteArray.Add(NewNote(0x03, "Check clearance", ""));
    object.m_NoteArray.Add(NewNote(0x18, "Line 1\nLine 2", "C:\\Docs\\a.pdf"));
    object.m_CoordinationAvailable = 0xAB;
    object.m_bModified = false;
    object.m_ZoomFactor = 2.5;
    object.m_Location = "Room 101";
}

// The bytes of FillSample in version 3, written out by hand.
Bytes SampleBytes()
{
    Bytes bytes;
    AppendDword(bytes, 0x8B);
    Append(bytes, {0x01});
    AppendShortString(bytes, "AHU-7");
    Append(bytes, {0x01});
    AppendShortString(bytes, "PX");
    AppendDword(bytes, 2);
    AppendNote(bytes, 0x03, "Check clearance", "");
    AppendNote(bytes, 0x18, "Line 1\nLine 2", "C:\\Docs\\a.pdf");
    return bytes;
}

void ExpectNote(const CNote* note, DWORD flags, const char* text, const char* link)
{
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->m_Flags, flags);
    EXPECT_EQ(note->m_Text, text);
    EXPECT_EQ(note->m_LinkedFile, link);
}

// A project that records which objects asked for the controls viewports to be refreshed. The
// objects listed through the helpers below belong to it.
class ProjectFixture : public ::testing::Test {
protected:
    // A new object at the end of the project's floor-plan object list.
    CNumberedObject* Listed(const char* prefix, int quantity = 1, bool shared = false)
    {
        auto* obj = new CNumberedObject(&m_Project, prefix, quantity, shared);
        m_Project.InsertFloorPlanObj(obj, nullptr);
        return obj;
    }
    // The contained object sits inside the container.
    void PlaceIn(CProjectDispObj* container, CProjectDispObj* contained)
    {
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, contained));
    }

    CTestProject m_Project;
};

} // namespace

TEST(CProjectDispObj, NewObjectHasTheInitialValues)
{
    CProject project;
    const CProjectDispObj object(&project);
    EXPECT_EQ(object.m_ClassTag, 0x200);
    EXPECT_EQ(object.m_Coordination, 0u);
    EXPECT_FALSE(object.m_bUseOwnTag);
    EXPECT_TRUE(object.m_Tag.IsEmpty());
    EXPECT_FALSE(object.m_bUseOwnPrefix);
    EXPECT_TRUE(object.m_Prefix.IsEmpty());
    EXPECT_EQ(object.m_NoteArray.GetSize(), 0);
    EXPECT_EQ(object.m_CoordinationAvailable, 0u);
    EXPECT_EQ(object.m_pProject, &project);
    EXPECT_TRUE(object.m_bModified);
    EXPECT_EQ(object.m_ZoomFactor, 1.0);
    EXPECT_TRUE(object.m_Location.IsEmpty());
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CProjectDispObj)));
    EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CProjectDispObj");
}

TEST(CProjectDispObj, CurrentRecordRoundTrips)
{
    CProject project;
    CProjectDispObj object(nullptr);
    FillSample(object);

    CQuorvexFile out;
    const Bytes bytes = Store(object, out);
    EXPECT_EQ(bytes, SampleBytes());
    EXPECT_EQ(out.GetObjectVersion(0x200), 3);
    EXPECT_EQ(out.GetObjectVersion(0x25), 5);

    CProjectFile in(&project);
    FillTable(in, {{0x200, 3}, {0x25, 5}});
    CProjectDispObj loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Coordination, 0x8Bu);
    EXPECT_TRUE(loaded.m_bUseOwnTag);
    EXPECT_EQ(loaded.m_Tag, "AHU-7");
    EXPECT_TRUE(loaded.m_bUseOwnPrefix);
    EXPECT_EQ(loaded.m_Prefix, "PX");
    ASSERT_EQ(loaded.m_NoteArray.GetSize(), 2);
    ExpectNote(loaded.m_NoteArray[0], 0x03, "Check clearance", "");
    ExpectNote(loaded.m_NoteArray[1], 0x18, "Line 1\nLine 2", "C:\\Docs\\a.pdf");
    EXPECT_FALSE(loaded.Differs(object));
    // Not stored: the loaded object keeps its own.
    EXPECT_EQ(loaded.m_CoordinationAvailable, 0u);
    EXPECT_TRUE(loaded.m_bModified);
    EXPECT_EQ(loaded.m_ZoomFactor, 1.0);
    EXPECT_TRUE(loaded.m_Location.IsEmpty());
}

TEST(CProjectDispObj, TagAndPrefixNotInUseAreStoredEmpty)
{
    CProjectDispObj object(nullptr);
    object.m_Coordination = 0x01;
    object.m_Tag = "OLD-TAG";
    object.m_Prefix = "OLD";

    CQuorvexFile out;
    const Bytes bytes = Store(object, out);
    // 0x01; flag 0 and an empty tag; flag 0 and an empty prefix; no notes.
    const Bytes expected = {0x01, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(object.m_Tag.IsEmpty());
    EXPECT_TRUE(object.m_Prefix.IsEmpty());
}

TEST(CProjectDispObj, OlderVersionsConvert)
{
    struct Case {
        const char* name;
        WORD version;
        std::function<Bytes()> bytes;
        DWORD coordination;
        bool useOwnTag;
        const char* tag;
        bool useOwnPrefix;
        const char* prefix;
        int notes;
        const char* firstNoteText;
    };
    // Every load starts from an object with coordination 0x40 and one note "Earlier".
    const Case cases[] = {
        // Version 0 holds nothing: only the project pointer is set.
        {"version 0", 0, [] { return Bytes(); }, 0x40, false, "", false, "", 1, "Earlier"},
        // Version 1: the coordination word (mask 0xFF: all of it replaces 0x40).
        {"version 1", 1,
         [] {
             Bytes b;
             AppendDword(b, 0x0B);
             return b;
         },
         0x0B, false, "", false, "", 1, "Earlier"},
        // Version 2: coordination, own tag and the notes; the prefix keeps its defaults.
        {"version 2", 2,
         [] {
             Bytes b;
             AppendDword(b, 0x09);
             Append(b, {0x01});
             AppendShortString(b, "P-7");
             AppendDword(b, 1);
             AppendNote(b, 0x08, "From version 2", "");
             return b;
         },
         0x09, true, "P-7", false, "", 1, "From version 2"},
        {"version 3", 3, SampleBytes, 0x8B, true, "AHU-7", true, "PX", 2, "Check clearance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        CProjectFile in(&project);
        FillTable(in, {{0x200, c.version}, {0x25, 5}});
        CProjectDispObj loaded(nullptr);
        loaded.m_Coordination = 0x40;
        loaded.m_NoteArray.Add(NewNote(0x01, "Earlier", ""));
        EXPECT_EQ(Load(loaded, c.bytes(), in), 0u);
        EXPECT_EQ(loaded.m_pProject, &project);
        EXPECT_EQ(loaded.m_Coordination, c.coordination);
        EXPECT_EQ(loaded.m_bUseOwnTag, c.useOwnTag);
        EXPECT_EQ(loaded.m_Tag, c.tag);
        EXPECT_EQ(loaded.m_bUseOwnPrefix, c.useOwnPrefix);
        EXPECT_EQ(loaded.m_Prefix, c.prefix);
        ASSERT_EQ(loaded.m_NoteArray.GetSize(), c.notes);
        EXPECT_EQ(loaded.m_NoteArray[0]->m_Text, c.firstNoteText);
    }
}

TEST(CProjectDispObj, CoordinationComesThroughTheProjectMask)
{
    Bytes bytes;
    AppendDword(bytes, 0x3A);

    // Mask 0x0F: (0xF5 & ~0x0F) | (0x3A & 0x0F) = 0xF0 | 0x0A = 0xFA; bits 0x10-0x80 stay.
    CProject project;
    project.m_CoordinationMask = 0x0F;
    CProjectFile in(&project);
    FillTable(in, {{0x200, 1}});
    CProjectDispObj loaded(nullptr);
    loaded.m_Coordination = 0xF5;
    Load(loaded, bytes, in);
    EXPECT_EQ(loaded.m_Coordination, 0xFAu);

    // Without a project the word is read past and changes nothing.
    CQuorvexFile noProject;
    FillTable(noProject, {{0x200, 1}});
    CProjectDispObj orphan(&project);
    orphan.m_Coordination = 0x40;
    EXPECT_EQ(Load(orphan, bytes, noProject), 0u);
    EXPECT_EQ(orphan.m_Coordination, 0x40u);
    EXPECT_EQ(orphan.m_pProject, nullptr);
}

TEST(CProjectDispObj, DerivedRecordBeginsWithTheBaseRecord)
{
    CDerivedObject object(nullptr);
    FillSample(object);
    object.m_Length = 12.5;

    CQuorvexFile out;
    const Bytes bytes = Store(object, out);
    Bytes expected = SampleBytes();
    AppendDouble(expected, 12.5);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x200), 3);
    EXPECT_EQ(out.GetObjectVersion(CDerivedObject::Tag), 0);

    CProject project;
    CProjectFile in(&project);
    FillTable(in, {{0x200, 3}, {0x25, 5}, {CDerivedObject::Tag, 0}});
    CDerivedObject loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_ClassTag, CDerivedObject::Tag);
    EXPECT_EQ(loaded.m_Tag, "AHU-7");
    EXPECT_EQ(loaded.m_NoteArray.GetSize(), 2);
    EXPECT_EQ(loaded.m_Length, 12.5);
}

TEST(CProjectDispObj, UnreadableRecordsAreRefused)
{
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        Bytes bytes;
        const char* diagnostic;
    };
    Bytes badNote;
    AppendDword(badNote, 0x01);
    Append(badNote, {0x00, 0x00, 0x00, 0x00});
    AppendDword(badNote, 1);
    Append(badNote, {0x27, 0x00}); // a cost line where a note must be
    const Case cases[] = {
        {"not listed", false, 0, SampleBytes(), "CProjectDispObj (stored version 65535, current version 3)"},
        {"newer version", true, 4, SampleBytes(), "CProjectDispObj (stored version 4, current version 3)"},
        {"foreign note tag", true, 3, badNote,
         "CProjectDispObj: m_NoteArray: Unsupported Object Type (stored version 3, current version 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x200, c.version}, {0x25, 5}});
        CProjectDispObj loaded(nullptr);
        try {
            Load(loaded, c.bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, c.diagnostic);
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_NE(boxes.Entries()[0].text.Find("file format is invalid"), -1);
    }
}

TEST(CProjectDispObj, DamagedRecordsThrowTheArchiveException)
{
    const Bytes full = SampleBytes();
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x25, 5}});
        CProjectDispObj loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in), CArchiveException);
    }

    // A note count of 0x40000000 in a short record is refused before anything is sized.
    Bytes hostile;
    AppendDword(hostile, 0);
    Append(hostile, {0x00, 0x00, 0x00, 0x00});
    AppendDword(hostile, 0x40000000);
    Append(hostile, {0x25, 0x00});
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x25, 5}});
    CProjectDispObj loaded(nullptr);
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
    EXPECT_EQ(loaded.m_NoteArray.GetSize(), 0);
}

TEST(CProjectDispObj, CopiesAreDeep)
{
    CProject project;
    CProjectDispObj original(&project);
    FillSample(original);
    original.m_ClassTag = 0x201;

    const auto expectSame = [&](const CProjectDispObj& copy) {
        EXPECT_EQ(copy.m_ClassTag, 0x201);
        EXPECT_EQ(copy.m_pProject, &project);
        EXPECT_EQ(copy.m_Coordination, 0x8Bu);
        EXPECT_EQ(copy.m_Tag, "AHU-7");
        EXPECT_EQ(copy.m_Prefix, "PX");
        EXPECT_EQ(copy.m_CoordinationAvailable, 0xABu);
        EXPECT_FALSE(copy.m_bModified);
        EXPECT_EQ(copy.m_ZoomFactor, 2.5);
        EXPECT_EQ(copy.m_Location, "Room 101");
        ASSERT_EQ(copy.m_NoteArray.GetSize(), 2);
        for (INT_PTR i = 0; i < 2; ++i) {
            EXPECT_NE(copy.m_NoteArray[i], original.m_NoteArray[i]);
            EXPECT_FALSE(copy.m_NoteArray[i]->Differs(*original.m_NoteArray[i]));
        }
    };
    const CProjectDispObj constructed(original);
    expectSame(constructed);

    CProjectDispObj assigned(nullptr);
    assigned.m_NoteArray.Add(NewNote(0x01, "Replaced", "")); // deleted by the assignment
    assigned = original;
    expectSame(assigned);

    // Changing the copy's notes leaves the original's alone.
    assigned.m_NoteArray[0]->m_Text = "Changed";
    EXPECT_EQ(original.m_NoteArray[0]->m_Text, "Check clearance");
}

TEST(CProjectDispObj, DiffersComparesWhatTheUserEdits)
{
    struct Case {
        const char* name;
        std::function<void(CProjectDispObj&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"coordination", [](CProjectDispObj& o) { o.m_Coordination = 0x01; }, true},
        {"own tag flag", [](CProjectDispObj& o) { o.m_bUseOwnTag = false; }, true},
        {"tag in use", [](CProjectDispObj& o) { o.m_Tag = "AHU-8"; }, true},
        {"tag case", [](CProjectDispObj& o) { o.m_Tag = "ahu-7"; }, true},
        {"own prefix flag", [](CProjectDispObj& o) { o.m_bUseOwnPrefix = false; }, true},
        {"prefix in use", [](CProjectDispObj& o) { o.m_Prefix = "PY"; }, true},
        {"note count", [](CProjectDispObj& o) { o.m_NoteArray.Add(NewNote(0x1B, "", "")); }, true},
        {"note flags", [](CProjectDispObj& o) { o.m_NoteArray[1]->m_Flags = 0x10; }, true},
        {"note text", [](CProjectDispObj& o) { o.m_NoteArray[0]->m_Text = "Other"; }, true},
        {"note text case only", [](CProjectDispObj& o) { o.m_NoteArray[0]->m_Text = "CHECK CLEARANCE"; }, false},
        {"available kinds", [](CProjectDispObj& o) { o.m_CoordinationAvailable = 0x08; }, false},
        {"project", [](CProjectDispObj& o) { o.m_pProject = nullptr; }, false},
        {"modified", [](CProjectDispObj& o) { o.m_bModified = true; }, false},
        {"zoom", [](CProjectDispObj& o) { o.m_ZoomFactor = 1.0; }, false},
        {"location", [](CProjectDispObj& o) { o.m_Location = "Hall"; }, false},
    };
    CProject project;
    CProjectDispObj reference(&project);
    FillSample(reference);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectDispObj changed(reference);
        c.change(changed);
        EXPECT_EQ(changed.Differs(reference), c.differs);
        EXPECT_EQ(reference.Differs(changed), c.differs);
    }

    // Texts that are not in use are not compared.
    CProjectDispObj a(nullptr);
    CProjectDispObj b(nullptr);
    a.m_Tag = "A";
    b.m_Tag = "B";
    a.m_Prefix = "X";
    b.m_Prefix = "Y";
    EXPECT_FALSE(a.Differs(b));
}

TEST(CProjectDispObj, FlagsTagsAndDefaults)
{
    CProjectDispObj object(nullptr);
    object.m_CoordinationAvailable = 0xFF;
    object.m_Coordination = 0xFF;
    // The electrical, controls and transfer-air kinds are never per object.
    EXPECT_FALSE(object.IsFlagSet(0x10));
    EXPECT_FALSE(object.IsFlagSet(0x20));
    EXPECT_FALSE(object.IsFlagSet(0x40));
    EXPECT_TRUE(object.IsFlagSet(0x01));
    EXPECT_TRUE(object.IsFlagSet(0x80));
    object.m_CoordinationAvailable = 0x0B;
    EXPECT_TRUE(object.IsFlagSet(0x08));
    EXPECT_FALSE(object.IsFlagSet(0x04));

    object.SetUserTag("B-2");
    EXPECT_TRUE(object.m_bUseOwnTag);
    EXPECT_EQ(object.m_Tag, "B-2");
    object.SetUserTag("");
    EXPECT_FALSE(object.m_bUseOwnTag);
    EXPECT_EQ(object.m_Tag, "B-2");

    CString text;
    object.GetTypeName(text);
    EXPECT_EQ(text, "???");
    object.GetTypeDescription(text);
    EXPECT_EQ(text, "???");
    object.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "???");
    object.GetTag(text);
    EXPECT_EQ(text, "???" "-1");

    EXPECT_EQ(object.GetBarometricPressure(), 14.696);
    CProject project;
    project.m_BarometricPressure = 12.2; // psia, about 5,000 ft
    object.SetProject(&project);
    EXPECT_EQ(object.m_pProject, &project);
    EXPECT_EQ(object.GetBarometricPressure(), 12.2);
    EXPECT_EQ(object.GetDocument(), nullptr);

    EXPECT_EQ(GetHighlightColour(), 0x00FFFFu);
    EXPECT_EQ(object.GetHandleColour(1), 0x00FF00u);
    EXPECT_EQ(object.GetHandleCount(), 0);
    EXPECT_EQ(object.MoveHandle(3, CPointD(1.0, 2.0)), 3);
    EXPECT_FALSE(object.EditProperties(nullptr, nullptr, 0));
    EXPECT_FALSE(object.IntersectsRect(CRectD(-100.0, -100.0, 100.0, 100.0)));
    EXPECT_EQ(object.GetQuantity(), 1);
    EXPECT_FALSE(object.HasSharedTag());
    EXPECT_EQ(object.GetPlacementFlags(), 0u);
    EXPECT_TRUE(object.IsOfClass(RUNTIME_CLASS(CProjectDispObj)));
    EXPECT_FALSE(object.IsOfClass(RUNTIME_CLASS(CObArray)));

    CPointD position(5.0, 5.0);
    object.GetHandlePosition(position, 1);
    EXPECT_EQ(position.x, 0.0);
    EXPECT_EQ(position.y, 0.0);
    CRectD bounds(1.0, 2.0, 3.0, 4.0);
    object.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsRectNull());
    bounds = CRectD(1.0, 2.0, 3.0, 4.0);
    object.GetDisplayBounds(bounds, false);
    EXPECT_TRUE(bounds.IsRectNull());

    // A 7 x 7 square: 3 pixels left and above the centre, 4 right and below.
    CRect grip;
    object.GetHandleRect(grip, CPoint(10, 20));
    EXPECT_EQ(grip, CRect(7, 17, 14, 24));
}

TEST(CProjectDispObj, PaletteColours)
{
    const CProjectDispObj object(nullptr);
    const std::pair<int, COLORREF> palette[] = {
        {1, 0x000000}, {2, 0x808000}, {23, 0x099F2B}, {56, 0x327FCD}, {57, 0x800080}, {58, 0x0080FF},
        {59, 0x008000}, {60, 0x13458B}, {0, 0xC0C0C0}, {3, 0xC0C0C0}, {257, 0xC0C0C0}, {-1, 0xC0C0C0},
    };
    for (const auto& [code, colour] : palette) {
        SCOPED_TRACE(code);
        EXPECT_EQ(object.GetColourForCode(code), colour);
    }
}

TEST_F(ProjectFixture, TagsOfFreeObjects)
{
    // The list, with each member's automatic number among the members of its prefix (each adds
    // its units, or 1 with a shared tag):
    //   emptyOwnPrefix P 1 | none P (0 units, adds 0) | ownTag (own tag: no member)
    //   | ownPrefix XP 1 | another P 2 | single P 3 | three P 4 (units 4, 5, 6)
    //   | a VAV 1 | sharedThree VAV 2 (shared: adds 1)
    CNumberedObject& emptyOwnPrefix = *Listed("P");
    emptyOwnPrefix.m_bUseOwnPrefix = true;
    CNumberedObject& none = *Listed("P", 0);
    CNumberedObject& ownTag = *Listed("P", 2);
    ownTag.SetUserTag("AHU-A");
    CNumberedObject& ownPrefix = *Listed("P");
    ownPrefix.m_bUseOwnPrefix = true;
    ownPrefix.m_Prefix = "XP";
    Listed("P");
    CNumberedObject& single = *Listed("P");
    CNumberedObject& three = *Listed("P", 3);
    Listed("VAV");
    CNumberedObject& sharedThree = *Listed("VAV", 3, true);

    struct Case {
        const char* name;
        const CProjectDispObj* object;
        int unit;
        const char* tag;
    };
    const Case cases[] = {
        {"numbered 3", &single, -1, "P-3"},
        // Three units numbered from 4.
        {"all units", &three, -1, "P-4, P-5, P-6"},
        {"second unit", &three, 1, "P-5"},
        // Unit 5 of three is the last: 4 + 2.
        {"unit past the last", &three, 5, "P-6"},
        {"shared tag", &sharedThree, -1, "VAV-2"},
        {"shared tag, one unit", &sharedThree, 2, "VAV-4"},
        {"no units", &none, -1, ""},
        {"own tag whatever the unit", &ownTag, 1, "AHU-A"},
        {"own prefix", &ownPrefix, -1, "XP-1"},
        {"own prefix empty", &emptyOwnPrefix, -1, "P-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString tag;
        c.object->GetTag(tag, c.unit);
        EXPECT_EQ(tag, c.tag);
    }
}

TEST(CProjectDispObj, TagsWithoutProject)
{
    const CTestObject three(nullptr, "P", 3);
    CString tag;
    // Numbered from 1: unit 5 of three is 1 + 2.
    three.GetTag(tag, 5);
    EXPECT_EQ(tag, "P-3");
    three.GetTag(tag);
    EXPECT_EQ(tag, "P-1, P-2, P-3");
    const CProjectDispObj base(nullptr);
    base.GetTag(tag);
    EXPECT_EQ(tag, "???" "-1");
}

TEST_F(ProjectFixture, TagsOfContainedObjects)
{
    // Inside a container the members of a prefix are numbered among those of the same outermost
    // container, and the kind total is their units (1 each with a shared tag):
    //   ahu AHU 1 (free), taggedAhu "AHU-A"
    //   in ahu:       a coil C 1, secondCoil C 2 (total 2); onlyFilter F 1 (total 1);
    //                 a damper D 1, pairOfDampers D 2 with 2 units (total 1 + 2 = 3);
    //                 noUnits E with 0 units, then one E with 2 units (total 0 + 2 = 2)
    //   in taggedAhu: onlyCoil C 1 (total 1); sharedFans SF 1, one more SF 2 (shared: total 2)
    CNumberedObject& ahu = *Listed("AHU");
    CNumberedObject& taggedAhu = *Listed("AHU");
    taggedAhu.SetUserTag("AHU-A");
    const auto inside = [this](CProjectDispObj& container, const char* prefix, int quantity = 1,
                               bool shared = false) -> CNumberedObject& {
        CNumberedObject* obj = Listed(prefix, quantity, shared);
        PlaceIn(&container, obj);
        return *obj;
    };
    inside(ahu, "C");
    CNumberedObject& secondCoil = inside(ahu, "C");
    CNumberedObject& onlyCoil = inside(taggedAhu, "C");
    CNumberedObject& onlyFilter = inside(ahu, "F");
    inside(ahu, "D");
    CNumberedObject& pairOfDampers = inside(ahu, "D", 2);
    CNumberedObject& sharedFans = inside(taggedAhu, "SF", 2, true);
    inside(taggedAhu, "SF", 1, true);
    CNumberedObject& noUnits = inside(ahu, "E", 0);
    inside(ahu, "E", 2);

    struct Case {
        const char* name;
        const CProjectDispObj* object;
        int unit;
        const char* tag;
    };
    const Case cases[] = {
        {"second coil of air handler 1", &secondCoil, -1, "C-1.2"},
        {"only coil of a tagged air handler", &onlyCoil, -1, "C-AHU-A"},
        {"only filter of air handler 1", &onlyFilter, -1, "F-1"},
        // Two dampers numbered 2 and 3 within the air handler.
        {"each damper", &pairOfDampers, -1, "D-1.2, D-1.3"},
        {"second damper", &pairOfDampers, 1, "D-1.3"},
        {"damper past the last", &pairOfDampers, 7, "D-1.3"},
        {"shared tag in a tagged container", &sharedFans, -1, "SF-AHU-A.1"},
        {"unit in a tagged container", &sharedFans, 1, "SF-AHU-A.2"},
        {"no units", &noUnits, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString tag;
        c.object->GetTag(tag, c.unit);
        EXPECT_EQ(tag, c.tag);
    }
}

TEST_F(ProjectFixture, InvalidationReachesViewportsAndViews)
{
    struct Update {
        CQuorvexDoc* document;
        INT_PTR hint;
        CObject* object;
    };
    std::vector<Update> updates;
    // Installed for this test only, whatever way it ends.
    struct HandlerScope {
        explicit HandlerScope(DocumentViewsHandler handler) : previous(SetDocumentViewsHandler(std::move(handler))) {}
        ~HandlerScope() { SetDocumentViewsHandler(previous); }
        DocumentViewsHandler previous;
    } scope([&updates](CQuorvexDoc* document, INT_PTR hint, CObject* object) { updates.push_back({document, hint, object}); });

    CQuorvexDoc* document = ProjectTestKit::TestDocument();
    m_Project.m_pDocument = document;
    CTestObject object(&m_Project);
    EXPECT_EQ(object.GetDocument(), document);

    object.Invalidate();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].document, document);
    EXPECT_EQ(updates[0].hint, 1);
    EXPECT_EQ(updates[0].object, &object);
    ASSERT_EQ(m_Project.m_ViewportInvalidations.size(), 1u);
    EXPECT_EQ(m_Project.m_ViewportInvalidations[0], &object);

    // Suppressed: neither viewports nor views hear of it.
    ++RedrawSuppressCount;
    object.Invalidate();
    --RedrawSuppressCount;
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(m_Project.m_ViewportInvalidations.size(), 1u);

    // Offset: redraw where it was, move, redraw where it is, project modified (it waits for
    // the next timed backup).
    m_Project.m_bBackupPending = 0;
    object.Offset(CPointD(1.5, -2.0));
    ASSERT_EQ(object.m_Moves.size(), 1u);
    EXPECT_EQ(object.m_Moves[0].x, 1.5);
    EXPECT_EQ(object.m_Moves[0].y, -2.0);
    EXPECT_EQ(updates.size(), 3u);
    EXPECT_EQ(m_Project.m_ViewportInvalidations.size(), 3u);
    EXPECT_EQ(m_Project.m_bBackupPending, 1);

    // No document: the viewports are still marked.
    m_Project.m_pDocument = nullptr;
    object.Invalidate();
    EXPECT_EQ(updates.size(), 3u);
    EXPECT_EQ(m_Project.m_ViewportInvalidations.size(), 4u);

    // No project: nothing at all, and no crash.
    CTestObject orphan(nullptr);
    orphan.Invalidate();
    orphan.SetProjectModified();
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(ProjectFixture, UpdateIfModifiedRefreshesLocationAndRecalculatesOnce)
{
    // Rooms 101 and 102 overlap the object's bounds (2,2)-(4,4); room 103 lies beside them.
    CTestObject object(&m_Project);
    object.m_Bounds = CRectD(2.0, 2.0, 4.0, 4.0);
    m_Project.InsertFloorPlanRoom(new CTestRoom(&m_Project, "101", CRectD(0.0, 0.0, 3.0, 3.0)), nullptr);
    m_Project.InsertFloorPlanRoom(new CTestRoom(&m_Project, "103", CRectD(5.0, 0.0, 8.0, 3.0)), nullptr);
    m_Project.InsertFloorPlanRoom(new CTestRoom(&m_Project, "102", CRectD(3.0, 3.0, 6.0, 6.0)), nullptr);

    object.UpdateIfModified();
    EXPECT_EQ(object.m_Location, "101, 102");
    EXPECT_EQ(object.m_Recalculations, 1);
    EXPECT_FALSE(object.m_bModified);
    // Not modified since: neither recalculated nor located again, though a room came.
    m_Project.InsertFloorPlanRoom(new CTestRoom(&m_Project, "104", CRectD(1.0, 1.0, 5.0, 5.0)), nullptr);
    object.UpdateIfModified();
    EXPECT_EQ(object.m_Recalculations, 1);
    EXPECT_EQ(object.m_Location, "101, 102");

    object.SetModified(false);
    EXPECT_TRUE(object.m_bModified);
    EXPECT_EQ(object.m_Recalculations, 1);
    object.SetModified(true);
    EXPECT_EQ(object.m_Recalculations, 2);
    object.RecalculateForRequest(0x0500);
    EXPECT_EQ(object.m_Recalculations, 3);
    // Modified: located again, among the rooms there are now.
    object.UpdateIfModified();
    EXPECT_EQ(object.m_Location, "101, 102, 104");
    EXPECT_EQ(object.m_Recalculations, 4);

    // A scratch object without a project recalculates and keeps its location.
    CTestObject scratch(nullptr);
    scratch.m_Location = "Kept";
    scratch.UpdateIfModified();
    EXPECT_EQ(scratch.m_Location, "Kept");
    EXPECT_EQ(scratch.m_Recalculations, 1);
    EXPECT_FALSE(scratch.m_bModified);
}

TEST(CProjectDispObj, Location)
{
    struct Case {
        const char* name;
        const char* rooms;
        bool field;
        const char* own;
        const char* location;
        bool hasOwn;
    };
    const Case cases[] = {
        {"no room, no field", "", false, "", "", false},
        {"no room, own field", "", true, "Mezzanine", "Mezzanine", true},
        {"room wins over the field", "101", true, "Mezzanine", "101", false},
        {"room, no field", "101, 102", false, "", "101, 102", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestObject object(nullptr);
        object.m_Location = c.rooms;
        object.m_HasLocationField = c.field;
        object.m_OwnLocation = c.own;
        CString location = "stale";
        object.GetLocation(location);
        EXPECT_EQ(location, c.location);
        EXPECT_EQ(object.HasOwnLocation(), c.hasOwn);
    }
}

TEST(CProjectDispObj, AddsItsEntriesToTheChooser)
{
    // The base's type name and description are both "???": one entry under its tag.
    CProjectDispObj object(nullptr);
    CSelectProjectDispObjInfoArray list;
    object.AddToSelectList(list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0]->m_Text, "???");
    EXPECT_EQ(list[0]->m_ClassTag, 0x200);
    EXPECT_EQ(list[0]->m_Objects.GetSize(), 1);
}
