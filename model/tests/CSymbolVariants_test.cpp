#include "model/CSymbolVariants.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CQuorvexDataFile.h"
#include "model/OrientGeometry.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

using PrimitiveRecords::SamePoint;
using PrimitiveRecords::SameRect;

namespace {

constexpr WORD LineId = 300;

const CDispObjLine& LineOf(const CSharedDispObjArray& primitives, INT_PTR index)
{
    const CDispObj* primitive = primitives[index];
    EXPECT_TRUE(primitive->IsKindOf(RUNTIME_CLASS(CDispObjLine)));
    return *static_cast<const CDispObjLine*>(primitive);
}

const CDispObjRect& RectOf(const CSharedDispObjArray& primitives, INT_PTR index)
{
    const CDispObj* primitive = primitives[index];
    EXPECT_TRUE(primitive->IsKindOf(RUNTIME_CLASS(CDispObjRect)));
    return *static_cast<const CDispObjRect*>(primitive);
}

// A line from the insertion point to (2, 1) and a rectangle inside it.
void AddBoxPrimitives(CDispObjArray& array)
{
    array.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(2.0, 1.0)));
    array.Add(new CDispObjRect(CRectD(0.5, 0.25, 1.5, 0.75)));
}

// A component of no project whose symbol the test chooses.
class CPlainComponent : public CComponent {
public:
    explicit CPlainComponent(WORD masterId = LineId) : CComponent(nullptr), m_MasterId(masterId) {}
    int GetConnectPointCount() const override { return 0; }
    WORD GetMasterId(const CComponent*) const override { return m_MasterId; }
    WORD m_MasterId;
};

// The end of the single line a component shows.
CPointD LineEnd(const CComponent& component)
{
    EXPECT_EQ(component.m_DispObjArray.GetSize(), 1);
    return LineOf(component.m_DispObjArray, 0).m_End;
}

// ---- The variants of one array of primitives

class SymbolVariantsTest : public ::testing::Test {
protected:
    SymbolVariantsTest() { AddBoxPrimitives(m_Source); }
    ~SymbolVariantsTest() override { DeleteArrayElements(m_Source); }

    CDispObjArray m_Source;
    CSymbolVariants m_Variants;
};

TEST_F(SymbolVariantsTest, EachVariantIsATurnedThenScaledCopyOfTheSource)
{
    struct Case {
        const char* name;
        BYTE operation;
        double sx;
        double sy;
        CPointD lineEnd;
        CRectD rect;
        double lineWidth;
    };
    const Case cases[] = {
        // (2, 1) x (3, 4.5) = (6, 4.5); the rectangle x (3, 4.5); width 0.01 x min(3, 4.5).
        {"plain", 0, 3.0, 4.5, {6.0, 4.5}, {1.5, 1.125, 4.5, 3.375}, 0.03},
        // Quarter turn left about the origin: (x, y) -> (y, -x), then scaled. (2, 1) -> (1, -2)
        // -> (3, -9); corners (0.5, 0.25) -> (0.25, -0.5) and (1.5, 0.75) -> (0.75, -1.5),
        // normalised (0.25, -1.5, 0.75, -0.5) -> (0.75, -6.75, 2.25, -2.25).
        {"turned", OrientOperation::RotateLeft, 3.0, 4.5, {3.0, -9.0}, {0.75, -6.75, 2.25, -2.25}, 0.03},
        // Mirrored left-right: (x, y) -> (-x, y). (2, 1) -> (-2, 1) -> (-1, 2); the rectangle
        // (-1.5, 0.25, -0.5, 0.75) -> (-0.75, 0.5, -0.25, 1.5); width 0.01 x 0.5.
        {"mirrored, shrunk", OrientOperation::MirrorLeftRight, 0.5, 2.0, {-1.0, 2.0}, {-0.75, 0.5, -0.25, 1.5}, 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSharedDispObjArray variant = m_Variants.Get(m_Source, c.operation, c.sx, c.sy);
        ASSERT_EQ(variant.GetSize(), 2);
        EXPECT_TRUE(SamePoint(LineOf(variant, 0).m_Start, CPointD(0.0, 0.0)));
        EXPECT_TRUE(SamePoint(LineOf(variant, 0).m_End, c.lineEnd));
        EXPECT_NEAR(LineOf(variant, 0).m_LineWidth, c.lineWidth, 1e-12);
        EXPECT_TRUE(SameRect(RectOf(variant, 1).m_Rect, c.rect));
        // Copies: the source stays as it was.
        EXPECT_NE(variant[0], m_Source[0]);
        EXPECT_TRUE(SamePoint(static_cast<const CDispObjLine*>(m_Source[0])->m_End, CPointD(2.0, 1.0)));
    }
}

TEST_F(SymbolVariantsTest, OnlyTheVerySameOperationAndScalesShareAList)
{
    const CSharedDispObjArray first = m_Variants.Get(m_Source, OrientOperation::RotateLeft, 2.0, 3.0);
    EXPECT_TRUE(m_Variants.Get(m_Source, OrientOperation::RotateLeft, 2.0, 3.0).IsSameList(first));
    EXPECT_FALSE(m_Variants.Get(m_Source, OrientOperation::RotateRight, 2.0, 3.0).IsSameList(first));
    EXPECT_FALSE(m_Variants.Get(m_Source, OrientOperation::RotateLeft, 3.0, 2.0).IsSameList(first));
    // The next double after 2: a stretch that differs in the last bit is a variant of its own.
    EXPECT_FALSE(m_Variants.Get(m_Source, OrientOperation::RotateLeft, 2.0000000000000004, 3.0).IsSameList(first));
}

TEST_F(SymbolVariantsTest, AVariantNoOneHoldsIsForgottenAndMadeAgain)
{
    auto held = std::make_unique<CSharedDispObjArray>(m_Variants.Get(m_Source, 0, 1.0, 1.0));
    CSharedDispObjArray copy = *held;
    EXPECT_EQ(m_Variants.GetHeldCount(), 1);
    held.reset();
    EXPECT_EQ(m_Variants.GetHeldCount(), 1); // the copy still holds it
    copy.RemoveAll();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(m_Variants.GetHeldCount(), 0);

    const CSharedDispObjArray again = m_Variants.Get(m_Source, 0, 1.0, 1.0);
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_TRUE(SamePoint(LineOf(again, 0).m_End, CPointD(2.0, 1.0)));
    EXPECT_EQ(m_Variants.GetHeldCount(), 1);
}

TEST_F(SymbolVariantsTest, ChangedSourcesGiveNewVariants)
{
    const CSharedDispObjArray before = m_Variants.Get(m_Source, 0, 1.0, 1.0);

    // A primitive added without Clear: the length tells.
    m_Source.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(0.0, 4.0)));
    const CSharedDispObjArray added = m_Variants.Get(m_Source, 0, 1.0, 1.0);
    EXPECT_EQ(added.GetSize(), 3);

    // Edited in place and cleared, as the symbol does when it moves its origin.
    for (CDispObj* primitive : m_Source)
        primitive->Offset(CPointD(1.0, 1.0));
    m_Variants.Clear();
    const CSharedDispObjArray moved = m_Variants.Get(m_Source, 0, 1.0, 1.0);
    ASSERT_EQ(moved.GetSize(), 3);
    EXPECT_TRUE(SamePoint(LineOf(moved, 0).m_End, CPointD(3.0, 2.0)));

    // Holders of the older lists keep them as they were made.
    ASSERT_EQ(before.GetSize(), 2);
    EXPECT_TRUE(SamePoint(LineOf(before, 0).m_End, CPointD(2.0, 1.0)));
    EXPECT_TRUE(SamePoint(LineOf(added, 2).m_End, CPointD(0.0, 4.0)));
}

TEST_F(SymbolVariantsTest, AListOutlivesTheSourceAndTheVariants)
{
    CSharedDispObjArray held;
    {
        CDispObjArray source;
        AddBoxPrimitives(source);
        CSymbolVariants variants;
        held = variants.Get(source, OrientOperation::HalfTurn, 1.0, 1.0);
        DeleteArrayElements(source);
    }
    // Half turn: (x, y) -> (-x, -y).
    ASSERT_EQ(held.GetSize(), 2);
    EXPECT_TRUE(SamePoint(LineOf(held, 0).m_End, CPointD(-2.0, -1.0)));
    EXPECT_TRUE(SameRect(RectOf(held, 1).m_Rect, CRectD(-1.5, -0.75, -0.5, -0.25)));
}

// A line of a class of its own, as a later kind of primitive may be: copied through its own
// Clone (on the heap, never as a plain line) and counting its destructions.
class CMarkedLine : public CDispObjLine {
public:
    CMarkedLine() = default;
    CMarkedLine(const CMarkedLine& other) = default;
    ~CMarkedLine() override { ++s_Destroyed; }
    CDispObj* Clone() const override { return new CMarkedLine(*this); }
    static int s_Destroyed;
};
int CMarkedLine::s_Destroyed = 0;

// A primitive that cannot be copied: Clone answers null.
class CUncopiable : public CDispObj {
public:
    void GetBounds(CRectD& out) const override { out.SetRect(0.0, 0.0, 0.0, 0.0); }
};

TEST(SymbolVariantCopies, EveryKindOfPrimitiveIsCopiedWholeIntoTheListsOwnBlock)
{
    CDispObjArray source;
    CPointDArray points;
    points.Add(CPointD(1.0, 2.0));
    points.Add(CPointD(3.0, 4.0));
    points.Add(CPointD(5.0, 0.5));
    source.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(2.0, 1.0)));
    source.Add(new CDispObjRect(CRectD(0.5, 0.25, 1.5, 0.75)));
    source.Add(new CDispObjRoundRect(CRectD(0.0, 0.0, 2.0, 1.0), CPointD(0.25, 0.125)));
    source.Add(new CUncopiable);
    source.Add(new CDispObjEllipse(CRectD(-1.0, -1.0, 1.0, 1.0)));
    source.Add(new CDispObjPolygon(CPointD(0.0, 0.0), points));
    source.Add(new CMarkedLine);
    source.Add(new CDispObjPolyline(CPointD(1.0, 0.0), points));
    // Different colours, codes and widths for each, so a field taken from the wrong place shows.
    for (INT_PTR i = 0; i < source.GetSize(); ++i) {
        source[i]->m_PenColour = 0x010203u * static_cast<DWORD>(i + 1);
        source[i]->m_BrushColour = 0x030201u * static_cast<DWORD>(i + 1);
        source[i]->m_PenColourCode = static_cast<BYTE>(i);
        source[i]->m_BrushColourCode = static_cast<BYTE>(10 + i);
        source[i]->m_LineWidth = 0.01 * static_cast<double>(i + 1);
    }

    CMarkedLine::s_Destroyed = 0;
    CSymbolVariants variants;
    {
        const CSharedDispObjArray copy = variants.Get(source, 0, 1.0, 1.0);
        // The primitive that cannot be copied is left out; the rest keep their order and class.
        const INT_PTR from[] = {0, 1, 2, 4, 5, 6, 7};
        ASSERT_EQ(copy.GetSize(), 7);
        for (INT_PTR i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            const CDispObj& made = *copy[i];
            const CDispObj& original = *source[from[i]];
            EXPECT_NE(&made, &original);
            EXPECT_EQ(typeid(made), typeid(original));
            EXPECT_EQ(made.m_ClassTag, original.m_ClassTag);
            EXPECT_EQ(made.m_PenColour, original.m_PenColour);
            EXPECT_EQ(made.m_BrushColour, original.m_BrushColour);
            EXPECT_EQ(made.m_PenColourCode, original.m_PenColourCode);
            EXPECT_EQ(made.m_BrushColourCode, original.m_BrushColourCode);
            EXPECT_EQ(made.m_LineWidth, original.m_LineWidth);
        }
        EXPECT_TRUE(SamePoint(static_cast<const CDispObjLine*>(copy[0])->m_End, CPointD(2.0, 1.0)));
        EXPECT_TRUE(SameRect(static_cast<const CDispObjRect*>(copy[1])->m_Rect, CRectD(0.5, 0.25, 1.5, 0.75)));
        const auto* round = static_cast<const CDispObjRoundRect*>(copy[2]);
        EXPECT_TRUE(SameRect(round->m_Rect, CRectD(0.0, 0.0, 2.0, 1.0)));
        EXPECT_TRUE(SamePoint(round->m_Corner, CPointD(0.25, 0.125)));
        EXPECT_TRUE(SameRect(static_cast<const CDispObjRect*>(copy[3])->m_Rect, CRectD(-1.0, -1.0, 1.0, 1.0)));
        // The polyline's points are stored relative to its origin (1, 0).
        const auto* polygon = static_cast<const CDispObjPoly*>(copy[4]);
        const auto* polyline = static_cast<const CDispObjPoly*>(copy[6]);
        ASSERT_EQ(polygon->m_Points.GetSize(), 3);
        ASSERT_EQ(polyline->m_Points.GetSize(), 3);
        EXPECT_TRUE(SamePoint(polygon->m_Points[2], CPointD(5.0, 0.5)));
        EXPECT_TRUE(SamePoint(polyline->m_Points[0], CPointD(0.0, 2.0)));

        // The copies of the primitives of this program's own classes, points included, lie in
        // one block as long as their sizes say.
        std::uintptr_t low = UINTPTR_MAX;
        std::uintptr_t high = 0;
        std::size_t bytes = 0;
        auto take = [&](const void* p, std::size_t size) {
            low = std::min(low, reinterpret_cast<std::uintptr_t>(p));
            high = std::max(high, reinterpret_cast<std::uintptr_t>(p) + size);
        };
        for (const INT_PTR i : {0, 1, 2, 3, 4, 6}) {
            take(copy[i], copy[i]->GetStoreBytes() - (i == 4 || i == 6 ? 3 * sizeof(CPointD) : 0));
            bytes += copy[i]->GetStoreBytes();
        }
        take(polygon->m_Points.GetData(), 3 * sizeof(CPointD));
        take(polyline->m_Points.GetData(), 3 * sizeof(CPointD));
        EXPECT_EQ(high - low, bytes);
        EXPECT_EQ(copy[5]->GetStoreBytes(), 0u); // the derived line goes on the heap

        // Changing the source afterwards (and telling the variants) leaves the copy as it was.
        static_cast<CDispObjPoly*>(source[5])->m_Points[2] = CPointD(9.0, 9.0);
        variants.Clear();
        EXPECT_TRUE(SamePoint(polygon->m_Points[2], CPointD(5.0, 0.5)));
        EXPECT_EQ(CMarkedLine::s_Destroyed, 0);
    }
    // The last holder has let go: every copy is deleted, the derived line by its own class.
    EXPECT_EQ(CMarkedLine::s_Destroyed, 1);
    DeleteArrayElements(source);
}

TEST_F(SymbolVariantsTest, ManyVariantsAreFoundAgainWhileHeldAndDroppedOnceLetGo)
{
    // 200 stretches of one symbol, each shown by someone; then half of them let go.
    std::vector<CSharedDispObjArray> held;
    for (int i = 0; i < 200; ++i)
        held.push_back(m_Variants.Get(m_Source, static_cast<BYTE>(i % 8), 1.0 + i / 100.0, 2.0));
    EXPECT_EQ(m_Variants.GetHeldCount(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(m_Variants.Get(m_Source, static_cast<BYTE>(i % 8), 1.0 + i / 100.0, 2.0).IsSameList(held[i])) << i;
    for (int i = 0; i < 200; i += 2)
        held[i].RemoveAll();
    EXPECT_EQ(m_Variants.GetHeldCount(), 100);

    // New variants take the place of those let go; the held ones are still found.
    for (int i = 0; i < 300; ++i)
        m_Variants.Get(m_Source, 1, 5.0 + i, 1.0); // not held
    for (int i = 1; i < 200; i += 2)
        EXPECT_TRUE(m_Variants.Get(m_Source, static_cast<BYTE>(i % 8), 1.0 + i / 100.0, 2.0).IsSameList(held[i])) << i;
    EXPECT_EQ(m_Variants.GetHeldCount(), 100);
    // One let go (number 50: operation 2, 1 + 50/100 = 1.5) is made anew as asked: the line's
    // end (2, 1) half turned is (-2, -1), stretched by (1.5, 2) it is (-3, -2).
    const CSharedDispObjArray again = m_Variants.Get(m_Source, OrientOperation::HalfTurn, 1.5, 2.0);
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_TRUE(SamePoint(LineOf(again, 0).m_End, CPointD(-3.0, -2.0)));
    EXPECT_EQ(m_Variants.GetHeldCount(), 101);
}

// ---- Components sharing the variants of the data file's symbols

// A data file with a 3-unit line at slot 300 and the generic symbol (a half-unit line).
class SharedSymbolTest : public ::testing::Test {
protected:
    SharedSymbolTest() : m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(MasterId::GenericSchematic, NewLineMaster(0, 0.5));
        m_DataFile.m_ComponentMasterArray.SetAt(LineId, NewLineMaster(LineId, 3.0));
        SetEquipmentDataFile(&m_DataFile);
    }
    ~SharedSymbolTest() override { SetEquipmentDataFile(nullptr); }

    CComponentMaster& LineMaster() { return *m_DataFile.GetMaster(LineId); }

    CQuorvexDataFile m_DataFile;
};

TEST_F(SharedSymbolTest, ComponentsShowingTheSameVariantShareOneList)
{
    CPlainComponent a;
    CPlainComponent b;
    CPlainComponent turned;
    CPlainComponent stretched;
    for (CPlainComponent* c : {&a, &b, &turned, &stretched}) {
        c->m_SizeFactorX = 2.0;
        c->m_SizeFactorY = 3.0;
    }
    turned.m_Orientation = OrientOperation::RotateRight;
    stretched.m_SizeFactorX = 2.5;
    for (CPlainComponent* c : {&a, &b, &turned, &stretched})
        c->RebuildFromMaster(false, false);

    EXPECT_TRUE(a.m_DispObjArray.IsSameList(b.m_DispObjArray));
    EXPECT_FALSE(a.m_DispObjArray.IsSameList(turned.m_DispObjArray));
    EXPECT_FALSE(a.m_DispObjArray.IsSameList(stretched.m_DispObjArray));
    EXPECT_EQ(LineMaster().m_Variants.GetHeldCount(), 3);
    // (3, 0) x (2, 3) = (6, 0); turned right (x, y) -> (-y, x): (0, 3) -> (0, 9); x 2.5: (7.5, 0).
    EXPECT_TRUE(SamePoint(LineEnd(a), CPointD(6.0, 0.0)));
    EXPECT_TRUE(SamePoint(LineEnd(turned), CPointD(0.0, 9.0)));
    EXPECT_TRUE(SamePoint(LineEnd(stretched), CPointD(7.5, 0.0)));

    // A component rebuilt again finds its variant; one that changes leaves the others theirs.
    const CDispObj* shared = a.m_DispObjArray[0];
    a.RebuildFromMaster(true, false);
    EXPECT_EQ(a.m_DispObjArray[0], shared);
    b.m_Orientation = OrientOperation::RotateRight;
    b.RebuildFromMaster(true, false);
    EXPECT_TRUE(b.m_DispObjArray.IsSameList(turned.m_DispObjArray));
    EXPECT_TRUE(SamePoint(LineEnd(a), CPointD(6.0, 0.0)));

    // Edited and rebuilt (stretched, turned, mirrored), the components never change the
    // symbol they were made from: its line still ends at (3, 0), with its own width.
    const auto& masterLine = static_cast<const CDispObjLine&>(*LineMaster().m_DispObjArray[0]);
    const double width = masterLine.m_LineWidth;
    for (CPlainComponent* c : {&a, &b, &turned, &stretched}) {
        c->m_SizeFactorX = 4.0;
        c->m_Orientation = OrientOperation::MirrorLeftRight;
        c->RebuildFromMaster(true, false);
    }
    EXPECT_TRUE(a.m_DispObjArray.IsSameList(stretched.m_DispObjArray));
    EXPECT_TRUE(SamePoint(LineEnd(a), CPointD(-12.0, 0.0))); // (3, 0) x 4 mirrored left-right
    EXPECT_TRUE(SamePoint(masterLine.m_End, CPointD(3.0, 0.0)));
    EXPECT_EQ(masterLine.m_LineWidth, width);
    EXPECT_EQ(LineMaster().m_DispObjArray.GetSize(), 1);
}

TEST_F(SharedSymbolTest, AReplacedSymbolIsShownAtTheNextRebuild)
{
    CPlainComponent before;
    before.RebuildFromMaster(false, false);
    ASSERT_TRUE(SamePoint(LineEnd(before), CPointD(3.0, 0.0)));

    // The old symbol goes before the new one is made, so the new one may take its memory.
    delete m_DataFile.m_ComponentMasterArray[LineId];
    m_DataFile.m_ComponentMasterArray.SetAt(LineId, NewLineMaster(LineId, 5.0));

    CPlainComponent after;
    after.RebuildFromMaster(false, false);
    EXPECT_TRUE(SamePoint(LineEnd(after), CPointD(5.0, 0.0)));
    before.RebuildFromMaster(true, false);
    EXPECT_TRUE(SamePoint(LineEnd(before), CPointD(5.0, 0.0)));
    EXPECT_TRUE(before.m_DispObjArray.IsSameList(after.m_DispObjArray));
}

TEST_F(SharedSymbolTest, AnotherDataFileIsShownAtTheNextRebuildAndTheOldOneMayGo)
{
    CPlainComponent component;
    component.RebuildFromMaster(false, false);

    auto other = std::make_unique<CQuorvexDataFile>("");
    other->m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
    other->m_ComponentMasterArray.SetAt(LineId, NewLineMaster(LineId, 7.0));
    SetEquipmentDataFile(other.get());
    component.RebuildFromMaster(true, false);
    EXPECT_TRUE(SamePoint(LineEnd(component), CPointD(7.0, 0.0)));

    // The component's primitives are its own: they stay readable once their file is gone.
    SetEquipmentDataFile(&m_DataFile);
    other.reset();
    EXPECT_TRUE(SamePoint(LineEnd(component), CPointD(7.0, 0.0)));
    component.RebuildFromMaster(true, false);
    EXPECT_TRUE(SamePoint(LineEnd(component), CPointD(3.0, 0.0)));
}

TEST_F(SharedSymbolTest, ChangedPrimitivesOfASymbolAreShownAtTheNextRebuild)
{
    struct Case {
        const char* name;
        void (*change)(CComponentMaster&);
        INT_PTR size;    // primitives after the change
        CPointD lineEnd; // of the first line after the change
    };
    const Case cases[] = {
        // The 3-unit line moved by (-1, -2): it ends at (3 - 1, 0 - 2).
        {"origin moved", [](CComponentMaster& m) { m.MoveOriginTo(1.0, 2.0); }, 1, {2.0, -2.0}},
        // Emptied and filled again, as reading the symbol anew does.
        {"contents replaced",
         [](CComponentMaster& m) {
             m.DeleteContents();
             m.m_DispObjArray.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(4.0, 1.0)));
         },
         1,
         {4.0, 1.0}},
        // Added to in place without telling the variants: the guard notices the length.
        {"line added",
         [](CComponentMaster& m) { m.m_DispObjArray.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(0.0, 1.0))); },
         2,
         {3.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete m_DataFile.m_ComponentMasterArray[LineId];
        m_DataFile.m_ComponentMasterArray.SetAt(LineId, NewLineMaster(LineId, 3.0));
        CPlainComponent component;
        component.RebuildFromMaster(false, false);
        ASSERT_TRUE(SamePoint(LineEnd(component), CPointD(3.0, 0.0)));

        c.change(LineMaster());
        component.RebuildFromMaster(true, false);
        ASSERT_EQ(component.m_DispObjArray.GetSize(), c.size);
        EXPECT_TRUE(SamePoint(LineOf(component.m_DispObjArray, 0).m_End, c.lineEnd));
    }
}

} // namespace
