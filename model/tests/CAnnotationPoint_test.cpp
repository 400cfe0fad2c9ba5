#include "model/CAnnotationPoint.h"

#include "model/ClassTags.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RecordArchive;

namespace {

std::vector<WORD> IdsOf(const CAnnotationPoint& point)
{
    return std::vector<WORD>(point.m_ItemIds.begin(), point.m_ItemIds.end());
}

CMyArray<WORD, WORD> MakeIds(std::initializer_list<WORD> ids)
{
    CMyArray<WORD, WORD> array;
    for (WORD id : ids)
        array.Add(id);
    return array;
}

// Loads the bytes as a point of the given stored version; the whole record must be read.
CAnnotationPoint LoadVersion(WORD version, const Bytes& bytes)
{
    CQuorvexFile file;
    FillTable(file, {{ClassTag::AnnotationPoint, version}});
    CAnnotationPoint point;
    EXPECT_EQ(Load(point, bytes, file), 0u);
    return point;
}

TEST(CAnnotationPoint, StoresVersion3AndReadsItBack)
{
    CAnnotationPoint point(CPointD(1.25, -0.5), AnnotationAnchor::BottomLeft, MakeIds({2, 25, 300}));
    CQuorvexFile file;
    const Bytes bytes = Store(point, file);

    // x, y, anchor, WORD count, WORD ids.
    Bytes expected;
    AppendDouble(expected, 1.25);
    AppendDouble(expected, -0.5);
    Append(expected, {7});
    AppendWord(expected, 3);
    AppendWord(expected, 2);
    AppendWord(expected, 25);
    AppendWord(expected, 300);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(file.GetObjectVersion(ClassTag::AnnotationPoint), 3);

    CAnnotationPoint back;
    EXPECT_EQ(Load(back, bytes, file), 0u);
    EXPECT_EQ(back.m_Position.x, 1.25);
    EXPECT_EQ(back.m_Position.y, -0.5);
    EXPECT_EQ(back.m_Anchor, 7);
    EXPECT_EQ(IdsOf(back), (std::vector<WORD>{2, 25, 300}));
}

TEST(CAnnotationPoint, ReadsEveryOlderVersion)
{
    struct Case {
        const char* name;
        WORD version;
        Bytes bytes;
        CPointD position;
        BYTE anchor;
        std::vector<WORD> ids;
    };
    std::vector<Case> cases;
    {
        // Hundredths: (250, -100) -> (2.5, -1.0); one code 4 becomes the list {4}.
        Bytes b;
        AppendInt(b, 250);
        AppendInt(b, -100);
        Append(b, {3, 4});
        cases.push_back({"version 0", 0, b, CPointD(2.5, -1.0), 3, {4}});
    }
    {
        Bytes b;
        AppendDouble(b, 2.5);
        AppendDouble(b, -1.0);
        Append(b, {3, 4});
        cases.push_back({"version 1", 1, b, CPointD(2.5, -1.0), 3, {4}});
    }
    {
        // BYTE count 2, BYTE ids 10 and 200.
        Bytes b;
        AppendDouble(b, 0.75);
        AppendDouble(b, 0.5);
        Append(b, {8, 2, 10, 200});
        cases.push_back({"version 2", 2, b, CPointD(0.75, 0.5), 8, {10, 200}});
    }
    {
        Bytes b;
        AppendDouble(b, 0.75);
        AppendDouble(b, 0.5);
        Append(b, {8, 0});
        cases.push_back({"version 2, no ids", 2, b, CPointD(0.75, 0.5), 8, {}});
    }
    {
        Bytes b;
        AppendDouble(b, 0.0);
        AppendDouble(b, 0.0);
        Append(b, {0});
        AppendWord(b, 0);
        cases.push_back({"version 3, no ids", 3, b, CPointD(0.0, 0.0), 0, {}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CAnnotationPoint point = LoadVersion(c.version, c.bytes);
        EXPECT_EQ(point.m_Position.x, c.position.x);
        EXPECT_EQ(point.m_Position.y, c.position.y);
        EXPECT_EQ(point.m_Anchor, c.anchor);
        EXPECT_EQ(IdsOf(point), c.ids);
    }
}

TEST(CAnnotationPoint, RetiredItemIdsAreRenumberedAfterReading)
{
    Bytes b;
    AppendDouble(b, 0.0);
    AppendDouble(b, 0.0);
    Append(b, {0});
    AppendWord(b, 4);
    AppendWord(b, 630);
    AppendWord(b, 5);
    AppendWord(b, 632);
    AppendWord(b, 631);
    const CAnnotationPoint point = LoadVersion(3, b);
    // 630 -> 25 and 632 -> 27; 631 was never retired.
    EXPECT_EQ(IdsOf(point), (std::vector<WORD>{25, 5, 27, 631}));
}

TEST(CAnnotationPoint, NewerOrUnlistedVersionIsRefused)
{
    struct Case {
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {4, "CAnnotationPoint (stored version 4, current version 3)"},
        // A class missing from the table reads as version 0xFFFF.
        {AbsentObjectVersion, "CAnnotationPoint (stored version 65535, current version 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CQuorvexFile file;
        if (c.version != AbsentObjectVersion)
            FillTable(file, {{ClassTag::AnnotationPoint, c.version}});
        CAnnotationPoint point;
        EXPECT_TRUE(RefusedAsUnreadable(point, Bytes(32, 0), file, c.diagnostic));
    }
}

TEST(CAnnotationPoint, ItemCountLargerThanTheStreamFailsBeforeSizing)
{
    // WORD count 0xFFFF with two ids behind it.
    Bytes b;
    AppendDouble(b, 0.0);
    AppendDouble(b, 0.0);
    Append(b, {0});
    AppendWord(b, 0xFFFF);
    AppendWord(b, 1);
    AppendWord(b, 2);
    CQuorvexFile file;
    FillTable(file, {{ClassTag::AnnotationPoint, 3}});
    CAnnotationPoint point;
    try {
        Load(point, b, file);
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_TRUE(point.m_ItemIds.IsEmpty());
}

TEST(CAnnotationPoint, OrientTurnsThePositionAboutTheFrameAndRemapsTheAnchor)
{
    const CRectD origin(0.0, 0.0, 0.0, 0.0);
    struct Case {
        BYTE operation;
        CPointD before;
        BYTE anchorBefore;
        CPointD after;
        BYTE anchorAfter;
    };
    const Case cases[] = {
        // Quarter turn in the empty frame: (x, y) -> (y, -x); (1, 0) -> (0, -1), middle left
        // becomes bottom centre: the text that stood left of the point now stands above it.
        {1, {1.0, 0.0}, 8, {0.0, -1.0}, 6},
        // Half turn: (x, y) -> (-x, -y); top left becomes bottom right.
        {2, {1.0, 2.0}, 1, {-1.0, -2.0}, 5},
        // Mirror left-right: x -> -x; middle right becomes middle left.
        {4, {0.5, 0.25}, 4, {-0.5, 0.25}, 8},
        // Mirror top-bottom: y -> -y; top centre becomes bottom centre.
        {6, {0.5, 0.25}, 2, {0.5, -0.25}, 6},
        // Operation 0 changes nothing.
        {0, {0.5, 0.25}, 3, {0.5, 0.25}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        CAnnotationPoint point(c.before, c.anchorBefore, MakeIds({2}));
        point.Orient(c.operation, origin);
        EXPECT_DOUBLE_EQ(point.m_Position.x, c.after.x);
        EXPECT_DOUBLE_EQ(point.m_Position.y, c.after.y);
        EXPECT_EQ(point.m_Anchor, c.anchorAfter);
    }
}

TEST(CAnnotationPoint, AnchorRemappingFollowsTheGeometryOfEachOperation)
{
    // Corners by hand: a quarter turn counter-clockwise takes top left to bottom left (1 -> 7);
    // mirroring about the main diagonal swaps top right and bottom left (3 -> 7) and top
    // centre and middle left (2 -> 8); about the other diagonal top left goes to bottom right.
    EXPECT_EQ(RemapAnchorForOrientation(1, 1), 7);
    EXPECT_EQ(RemapAnchorForOrientation(3, 1), 3);
    EXPECT_EQ(RemapAnchorForOrientation(5, 3), 7);
    EXPECT_EQ(RemapAnchorForOrientation(5, 2), 8);
    EXPECT_EQ(RemapAnchorForOrientation(7, 1), 5);
    EXPECT_EQ(RemapAnchorForOrientation(7, 4), 2);
    // The centre, anchors outside 1-8 and unknown operations stay.
    EXPECT_EQ(RemapAnchorForOrientation(1, 0), 0);
    EXPECT_EQ(RemapAnchorForOrientation(2, 9), 9);
    EXPECT_EQ(RemapAnchorForOrientation(8, 3), 3);

    // Every operation permutes the eight anchors; mirrors and the half turn undo themselves
    // and the two quarter turns undo each other.
    for (BYTE op = 1; op <= 7; ++op) {
        bool seen[9] = {};
        for (BYTE a = 1; a <= 8; ++a) {
            const BYTE b = RemapAnchorForOrientation(op, a);
            ASSERT_GE(b, 1);
            ASSERT_LE(b, 8);
            EXPECT_FALSE(seen[b]) << "operation " << int(op) << " maps two anchors to " << int(b);
            seen[b] = true;
            const BYTE inverse = op == 1 ? 3 : op == 3 ? 1 : op;
            EXPECT_EQ(RemapAnchorForOrientation(inverse, b), a) << "operation " << int(op) << " anchor " << int(a);
        }
    }
}

TEST(CAnnotationPoint, ScaleAndCopy)
{
    CAnnotationPoint point(CPointD(1.0, -1.0), 5, MakeIds({2, 3}));
    point.Scale(2.0, 3.0);
    EXPECT_EQ(point.m_Position.x, 2.0);
    EXPECT_EQ(point.m_Position.y, -3.0);

    // A copy owns its own list.
    CAnnotationPoint copy(point);
    copy.m_ItemIds.Add(9);
    EXPECT_EQ(IdsOf(point), (std::vector<WORD>{2, 3}));
    EXPECT_EQ(IdsOf(copy), (std::vector<WORD>{2, 3, 9}));
    EXPECT_EQ(copy.m_Anchor, 5);
    EXPECT_EQ(copy.m_Position.y, -3.0);
}

} // namespace
