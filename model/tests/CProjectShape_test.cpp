#include "model/CProjectShape.h"

#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/CProjectShapeRoundSquare.h"
#include "model/CProjectShapeSquare.h"
#include "model/project/CUndoItems.h"
#include "model/project/ProjectClassFactory.h"
#include "platform/core/CArchive.h"

#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace RecordArchive;
using namespace ProjectRecords;

TEST(CProjectShape, NewShapesAreOnTopBlackLinedAndFilled)
{
    CProject project;
    const CProjectShape shape(&project);
    EXPECT_EQ(shape.m_ClassTag, 0x300);
    EXPECT_EQ(shape.m_pProject, &project);
    EXPECT_TRUE(shape.m_bOnTop);
    EXPECT_EQ(shape.m_LineColour, 0x000000u);
    EXPECT_EQ(shape.m_LineWidth, 0.01);
    EXPECT_TRUE(shape.m_bFilled);
    EXPECT_EQ(shape.m_FillColour, 0xC0FFFFu);
    EXPECT_TRUE(shape.IsOnTop());
    EXPECT_TRUE(IsProjectShapeInFront(&shape));
}

TEST(CProjectShape, InsertFormTakesTheToolsPropertiesAndCopiesTakeThemAll)
{
    CProject project;
    CProjectShape shape(&project, false, 0x0000FF, 0.05, false, 0xC0C0C0, CPointD(2.0, 3.0));
    EXPECT_EQ(shape.m_ClassTag, 0x300);
    EXPECT_FALSE(shape.m_bOnTop);
    EXPECT_EQ(shape.m_LineColour, 0x0000FFu);
    EXPECT_EQ(shape.m_LineWidth, 0.05);
    EXPECT_FALSE(shape.m_bFilled);
    EXPECT_EQ(shape.m_FillColour, 0xC0C0C0u);
    EXPECT_FALSE(IsProjectShapeInFront(&shape));
    EXPECT_FALSE(IsProjectShapeInFront(nullptr));

    shape.SetUserTag("S-1");
    const CProjectShape copy(shape);
    EXPECT_EQ(copy.m_pProject, &project);
    EXPECT_EQ(copy.m_Tag, "S-1");
    EXPECT_FALSE(copy.m_bOnTop);
    EXPECT_EQ(copy.m_LineColour, 0x0000FFu);
    EXPECT_EQ(copy.m_LineWidth, 0.05);
    EXPECT_FALSE(copy.m_bFilled);
    EXPECT_EQ(copy.m_FillColour, 0xC0C0C0u);

    CProjectShape assigned(nullptr);
    assigned = shape;
    EXPECT_FALSE(assigned.m_bOnTop);
    EXPECT_EQ(assigned.m_FillColour, 0xC0C0C0u);
    EXPECT_EQ(assigned.m_pProject, &project);
}

TEST(CProjectShape, RecordRoundTripsAfterTheDisplayObjectPart)
{
    CProject project;
    CProjectShape original(&project, false, 0x123456, 0.125, true, 0x00ABCDEF, CPointD(0.0, 0.0));
    original.SetUserTag("S-7");
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CProjectDispObj>(original, baseFile);
    EXPECT_EQ(out.GetObjectVersion(0x300), 0);
    EXPECT_EQ(out.GetObjectVersion(0x200), 3);

    ASSERT_TRUE(StartsWith(bytes, base));
    Bytes own;
    Append(own, {0x00}); // behind
    AppendDword(own, 0x123456);
    AppendDouble(own, 0.125);
    Append(own, {0x01}); // filled
    AppendDword(own, 0x00ABCDEF);
    EXPECT_EQ(After(bytes, base), own);

    CProjectShape loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Tag, "S-7");
    EXPECT_FALSE(loaded.m_bOnTop);
    EXPECT_EQ(loaded.m_LineColour, 0x123456u);
    EXPECT_EQ(loaded.m_LineWidth, 0.125);
    EXPECT_TRUE(loaded.m_bFilled);
    EXPECT_EQ(loaded.m_FillColour, 0x00ABCDEFu);
}

TEST(CProjectShape, OtherVersionsAreRefused)
{
    CProject project;
    CProjectShape original(&project);
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);

    struct Case {
        const char* name;
        bool listed;
        WORD version;
    };
    for (const Case& c : {Case{"absent", false, 0}, Case{"version 1", true, 1}}) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}});
        if (c.listed)
            FillTable(in, {{0x300, c.version}});
        CProjectShape loaded(nullptr);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CProjectShape"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}

// ---- The records of every shape class

namespace {

// The shape properties, each of its own value.
template <class T> T* WithProperties(T* shape)
{
    shape->m_bOnTop = false;
    shape->m_LineColour = 0x010203;
    shape->m_LineWidth = 0.03;
    shape->m_bFilled = false;
    shape->m_FillColour = 0x040506;
    shape->SetUserTag("S-9");
    return shape;
}

void ExpectSameProperties(const CProjectShape& a, const CProjectShape& b)
{
    EXPECT_EQ(a.m_ClassTag, b.m_ClassTag);
    EXPECT_FALSE(a.Differs(b));
    EXPECT_EQ(b.m_Tag, "S-9");
}

// Stores the shape and reads it into a new shape of its tag.
std::unique_ptr<CProjectShape> RoundTrip(CProjectShape& shape, CProject& project)
{
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(shape, out);
    std::unique_ptr<CProjectShape> loaded(CreateProjectShape(shape.m_ClassTag, &project));
    EXPECT_NE(loaded, nullptr);
    if (loaded) {
        EXPECT_EQ(Load(*loaded, bytes, out), 0u);
    }
    return loaded;
}

} // namespace

TEST(CProjectShape, EveryClassRoundTripsFieldByField)
{
    CProject project;
    {
        CProjectShapeLineArrow arrow(&project);
        WithProperties(&arrow);
        arrow.m_Start = CPointD(1, 2);
        arrow.m_End = CPointD(3, 4);
        arrow.m_ArrowLength = 0.3;
        arrow.m_ArrowHalfWidth = 0.07;
        const auto loaded = RoundTrip(arrow, project);
        const auto& b = static_cast<const CProjectShapeLineArrow&>(*loaded);
        ExpectSameProperties(arrow, b);
        EXPECT_EQ(b.m_Start, CPointD(1, 2));
        EXPECT_EQ(b.m_End, CPointD(3, 4));
        EXPECT_EQ(b.m_ArrowLength, 0.3);
        EXPECT_EQ(b.m_ArrowHalfWidth, 0.07);
    }
    for (WORD tag : {WORD{0x303}, WORD{0x305}, WORD{0x309}, WORD{0x30B}}) {
        SCOPED_TRACE(tag);
        std::unique_ptr<CProjectShape> shape(WithProperties(CreateProjectShape(tag, &project)));
        static_cast<CProjectShapeRect&>(*shape).m_Rect = CRectD(1, 2, 5, 3);
        const auto loaded = RoundTrip(*shape, project);
        ExpectSameProperties(*shape, *loaded);
        EXPECT_TRUE((static_cast<const CProjectShapeRect&>(*loaded).m_Rect).IsEqual(CRectD(1, 2, 5, 3), 1e-12));
    }
    for (WORD tag : {WORD{0x304}, WORD{0x30A}}) {
        SCOPED_TRACE(tag);
        std::unique_ptr<CProjectShape> shape(WithProperties(CreateProjectShape(tag, &project)));
        auto& round = static_cast<CProjectShapeRoundRect&>(*shape);
        round.m_Rect = CRectD(1, 2, 5, 4);
        round.m_CornerSize = CSizeD(0.5, 0.5);
        const auto loaded = RoundTrip(*shape, project);
        ExpectSameProperties(*shape, *loaded);
        EXPECT_TRUE(
            (static_cast<const CProjectShapeRoundRect&>(*loaded).m_CornerSize).IsEqual(CSizeD(0.5, 0.5), 1e-12));
    }
    {
        // A corner larger than the stored rectangle is clamped when read: 1 wide -> 0.999.
        CProjectShapeRoundRect round(&project);
        round.m_Rect = CRectD(0, 0, 1, 1);
        round.m_CornerSize = CSizeD(3, 0.5);
        const auto loaded = RoundTrip(round, project);
        EXPECT_TRUE(
            static_cast<const CProjectShapeRoundRect&>(*loaded).m_CornerSize.IsEqual(CSizeD(0.999, 0.5), 1e-12));
    }
    {
        CProjectShapePolylineArrow arrow(&project);
        WithProperties(&arrow);
        for (const CPointD& p : {CPointD(0, 0), CPointD(1, 5), CPointD(7, 2)})
            arrow.m_Points.Add(p);
        arrow.m_ArrowLength = 0.4;
        arrow.m_ArrowHalfWidth = 0.09;
        const auto loaded = RoundTrip(arrow, project);
        const auto& b = static_cast<const CProjectShapePolylineArrow&>(*loaded);
        ExpectSameProperties(arrow, b);
        ASSERT_EQ(b.m_Points.GetSize(), 3);
        EXPECT_EQ(b.m_Points[1], CPointD(1, 5));
        EXPECT_EQ(b.m_Points[2], CPointD(7, 2));
        EXPECT_EQ(b.m_ArrowLength, 0.4);
        EXPECT_EQ(b.m_ArrowHalfWidth, 0.09);
    }
    {
        CProjectShapeGroup group(&project);
        WithProperties(&group);
        auto* inner = new CProjectShapeGroup(&project);
        auto* polygon = new CProjectShapePolygon(&project);
        polygon->m_Points.Add(CPointD(1, 1));
        polygon->m_Points.Add(CPointD(2, 1));
        polygon->m_Points.Add(CPointD(1, 3));
        inner->m_Array.Add(polygon);
        group.m_Array.Add(inner);
        auto* line = new CProjectShapeLine(&project);
        line->m_End = CPointD(9, 9);
        group.m_Array.Add(line);
        const auto loaded = RoundTrip(group, project);
        const auto& b = static_cast<const CProjectShapeGroup&>(*loaded);
        ExpectSameProperties(group, b);
        ASSERT_EQ(b.m_Array.GetSize(), 2);
        ASSERT_EQ(b.m_Array[0]->m_ClassTag, 0x301);
        const auto& innerRead = static_cast<const CProjectShapeGroup&>(*b.m_Array[0]);
        ASSERT_EQ(innerRead.m_Array.GetSize(), 1);
        EXPECT_EQ(static_cast<const CProjectShapePolygon&>(*innerRead.m_Array[0]).m_Points[2], CPointD(1, 3));
        EXPECT_EQ(static_cast<const CProjectShapeLine&>(*b.m_Array[1]).m_End, CPointD(9, 9));
    }
}

TEST(CProjectShape, ALineRecordFollowsTheShapeRecord)
{
    CProject project;
    CProjectShapeLine line(&project);
    line.m_Start = CPointD(0.5, 1.5);
    line.m_End = CPointD(2.5, 3.5);
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(line, out);
    CProjectShape base(&project);
    CProjectRecordFile baseFile(&project);
    const Bytes shapePart = Store(base, baseFile);
    ASSERT_TRUE(StartsWith(bytes, shapePart));
    Bytes own;
    AppendDouble(own, 0.5);
    AppendDouble(own, 1.5);
    AppendDouble(own, 2.5);
    AppendDouble(own, 3.5);
    EXPECT_EQ(After(bytes, shapePart), own);
    EXPECT_EQ(out.GetObjectVersion(0x302), 0);
}

TEST(CProjectShape, DamagedShapeRecordsAreRefused)
{
    CProject project;
    // The shape part of a polygon, then a vertex count of a million with two vertices' bytes.
    CProjectShapePolygon polygon(&project);
    CProjectRecordFile out(&project);
    Bytes bytes = Store(polygon, out);
    bytes.resize(bytes.size() - 4); // the count 0 the empty polygon wrote
    AppendDword(bytes, 1000000);
    for (int i = 0; i < 4; ++i)
        AppendDouble(bytes, 1.0);
    CProjectShapePolygon read(&project);
    EXPECT_THROW(Load(read, bytes, out), CArchiveException);
    EXPECT_TRUE(read.m_Points.IsEmpty());

    // A group whose member count exceeds the bytes left, and one whose member is tagged 0x306.
    CProjectShapeGroup group(&project);
    CProjectRecordFile groupFile(&project);
    Bytes groupBytes = Store(group, groupFile);
    groupBytes.resize(groupBytes.size() - 4);
    Bytes huge = groupBytes;
    AppendDword(huge, 0x7FFFFFFF);
    CProjectShapeGroup hugeRead(&project);
    EXPECT_THROW(Load(hugeRead, huge, groupFile), CArchiveException);

    Bytes poly = groupBytes;
    AppendDword(poly, 1);
    AppendWord(poly, 0x306);
    CMessageBoxRecorder boxes;
    CProjectShapeGroup polyRead(&project);
    try {
        Load(polyRead, poly, groupFile);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find("CProjectShapeGroup: m_Array: Unsupported Object Type"), 0);
    }
}

TEST(CProjectShape, GroupsNestedWithoutEndAreRefused)
{
    CProject project;
    // 300 groups each holding the next: deeper than a file may nest them.
    CProjectShapeGroup outer(&project);
    CProjectShapeGroup* level = &outer;
    for (int i = 0; i < 300; ++i) {
        auto* inner = new CProjectShapeGroup(&project);
        level->m_Array.Add(inner);
        level = inner;
    }
    CProjectRecordFile file(&project);
    const Bytes bytes = Store(outer, file);
    CMessageBoxRecorder boxes;
    CProjectShapeGroup read(&project);
    EXPECT_THROW(Load(read, bytes, file), CUserException);
    // A depth a user reaches by regrouping reads back.
    CProjectShapeGroup shallow(&project);
    level = &shallow;
    for (int i = 0; i < 20; ++i) {
        auto* inner = new CProjectShapeGroup(&project);
        level->m_Array.Add(inner);
        level = inner;
    }
    const Bytes shallowBytes = Store(shallow, file);
    CProjectShapeGroup shallowRead(&project);
    EXPECT_EQ(Load(shallowRead, shallowBytes, file), 0u);
}

TEST(CProjectShape, CopyFromTakesOnlyItsOwnClassAndUndoRestores)
{
    CProject project;
    CProjectShapeLine line(&project);
    line.m_End = CPointD(5, 5);
    CProjectShapeRect rect(&project);
    rect.m_Rect = CRectD(1, 1, 2, 2);
    rect.CopyFrom(line); // another class: nothing
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(1, 1, 2, 2), 1e-12));
    CProjectShapeRect other(&project);
    other.m_Rect = CRectD(3, 3, 4, 4);
    other.m_LineWidth = 0.2;
    rect.CopyFrom(other);
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(3, 3, 4, 4), 1e-12));
    EXPECT_EQ(rect.m_LineWidth, 0.2);
    std::unique_ptr<CProjectShape> clone(rect.Clone());
    EXPECT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CProjectShapeRect)));
    EXPECT_FALSE(clone->Differs(rect));

    // The undo item keeps the state before the change and puts it back.
    CUndoProjectShapeModify undo(&rect);
    rect.m_Rect = CRectD(0, 0, 9, 9);
    undo.Undo(&project);
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(3, 3, 4, 4), 1e-12));
    undo.Undo(&project); // redo
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(0, 0, 9, 9), 1e-12));
}

TEST(CProjectShape, TheProjectFileMakesEveryShapeClassByItsTag)
{
    ProjectClassFactory::RegisterModel();
    CProject project;
    struct Case {
        WORD tag;
        const CRuntimeClass* cls;
    };
    const Case cases[] = {
        {0x301, RUNTIME_CLASS(CProjectShapeGroup)},       {0x302, RUNTIME_CLASS(CProjectShapeLine)},
        {0x303, RUNTIME_CLASS(CProjectShapeRect)},        {0x304, RUNTIME_CLASS(CProjectShapeRoundRect)},
        {0x305, RUNTIME_CLASS(CProjectShapeEllipse)},     {0x307, RUNTIME_CLASS(CProjectShapePolygon)},
        {0x308, RUNTIME_CLASS(CProjectShapePolyline)},    {0x309, RUNTIME_CLASS(CProjectShapeSquare)},
        {0x30A, RUNTIME_CLASS(CProjectShapeRoundSquare)}, {0x30B, RUNTIME_CLASS(CProjectShapeCircle)},
        {0x30C, RUNTIME_CLASS(CProjectShapeLineArrow)},   {0x30D, RUNTIME_CLASS(CProjectShapePolylineArrow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::unique_ptr<CObject> made(
            ProjectClassFactory::Create(ProjectClassFactory::List::ProjectShape, c.tag, &project));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRuntimeClass(), c.cls);
        EXPECT_EQ(static_cast<CProjectShape*>(made.get())->m_ClassTag, c.tag);
    }
    // The vertex part and the base are never listed.
    EXPECT_EQ(ProjectClassFactory::Create(ProjectClassFactory::List::ProjectShape, 0x306, &project), nullptr);
    EXPECT_EQ(ProjectClassFactory::Create(ProjectClassFactory::List::ProjectShape, 0x300, &project), nullptr);
}

TEST(CProjectShape, ThePropertiesEditorEditsTheSelectionOrTheShapeAndMayBeReplacedWhileItRuns)
{
    CProject project;
    CProjectShapeEllipse first(&project);
    CProjectShapeEllipse second(&project);
    std::vector<std::vector<CProjectDispObj*>> edited;
    // The editor's state lives in what it captured: an editor replaced while its dialog is
    // open must still run to its end on that state.
    const std::vector<int> answer{1, 2, 3};
    CProjectShape::PropertiesEditor previous =
        CProjectShape::SetPropertiesEditor([&edited, answer](CProjectDispObjArray& selection) {
            std::vector<CProjectDispObj*> objects;
            for (int i = 0; i < selection.GetSize(); ++i)
                objects.push_back(selection.GetAt(i));
            edited.push_back(objects);
            CProjectShape::SetPropertiesEditor(nullptr);
            return answer.size() == 3 && answer[2] == 3;
        });
    CProjectDispObjArray selection;
    selection.Add(&first);
    selection.Add(&second);
    EXPECT_TRUE(second.EditProperties(&selection, nullptr, 0));
    EXPECT_FALSE(first.EditProperties(nullptr, nullptr, 0)); // removed by the editor itself
    CProjectShape::SetPropertiesEditor([&edited](CProjectDispObjArray& selection) {
        edited.push_back({selection.GetAt(0)});
        return false;
    });
    EXPECT_FALSE(first.EditProperties(nullptr, nullptr, 0));
    CProjectShape::SetPropertiesEditor(std::move(previous));
    ASSERT_EQ(2u, edited.size());
    EXPECT_EQ((std::vector<CProjectDispObj*>{&first, &second}), edited[0]);
    EXPECT_EQ((std::vector<CProjectDispObj*>{&first}), edited[1]);
}
