#include "model/CComponentMaster.h"

#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace RecordArchive;

namespace {

void AppendRect(Bytes& bytes, double l, double t, double r, double b)
{
    AppendDouble(bytes, l);
    AppendDouble(bytes, t);
    AppendDouble(bytes, r);
    AppendDouble(bytes, b);
}

// A line of the current primitive versions: base (pen code 1, width, brush code 1), then the
// two end points.
void AppendLine(Bytes& bytes, double x1, double y1, double x2, double y2)
{
    AppendWord(bytes, ClassTag::DispObjLine);
    Append(bytes, {1});
    AppendDouble(bytes, 0.01);
    Append(bytes, {1});
    AppendRect(bytes, x1, y1, x2, y2);
}

// A port master of version 1 with display data of version 1.
void AppendPortMaster(Bytes& bytes, int index, BYTE direction, double stub, double x, double y)
{
    AppendWord(bytes, ClassTag::ConnectPointMaster);
    AppendDword(bytes, static_cast<DWORD>(index));
    Append(bytes, {1, direction});
    AppendDouble(bytes, stub);
    AppendDouble(bytes, x);
    AppendDouble(bytes, y);
}

// An annotation point of version 3.
void AppendAnnotationPoint(Bytes& bytes, double x, double y, BYTE anchor, std::initializer_list<WORD> ids)
{
    AppendWord(bytes, ClassTag::AnnotationPoint);
    AppendDouble(bytes, x);
    AppendDouble(bytes, y);
    Append(bytes, {anchor});
    AppendWord(bytes, static_cast<WORD>(ids.size()));
    for (WORD id : ids)
        AppendWord(bytes, id);
}

// The table of a file whose parts are all of their current versions and whose master is of
// the given version (not listed for AbsentObjectVersion).
void FillCurrentTable(CQuorvexFile& file, WORD masterVersion)
{
    if (masterVersion != AbsentObjectVersion)
        file.AddObjectVersion(ClassTag::ComponentMaster, masterVersion);
    FillTable(file, {{ClassTag::DispObj, 2},
                     {ClassTag::DispObjLine, 1},
                     {ClassTag::DispObjRect, 1},
                     {ClassTag::ConnectPointMaster, 1},
                     {ClassTag::ConnectPointDisplayData, 1},
                     {ClassTag::ControlsConnectPointsMaster, 0},
                     {ClassTag::AnnotationPoint, 3}});
}

void ExpectRectNear(const CRectD& r, double l, double t, double right, double b)
{
    EXPECT_DOUBLE_EQ(r.left, l);
    EXPECT_DOUBLE_EQ(r.top, t);
    EXPECT_DOUBLE_EQ(r.right, right);
    EXPECT_DOUBLE_EQ(r.bottom, b);
}

TEST(CComponentMaster, BoundsOfEveryVersion)
{
    struct Case {
        const char* name;
        WORD version;
        Bytes bounds;
        CRectD expected;
    };
    std::vector<Case> cases;
    {
        // Hundredths: (250, 100) -> (0, 0, 2.5, 1.0).
        Bytes b;
        AppendDword(b, 250);
        AppendDword(b, 100);
        cases.push_back({"version 0", 0, b, CRectD(0, 0, 2.5, 1.0)});
    }
    {
        Bytes b;
        AppendDouble(b, 2.5);
        AppendDouble(b, 1.0);
        cases.push_back({"version 1", 1, b, CRectD(0, 0, 2.5, 1.0)});
    }
    {
        Bytes b;
        AppendRect(b, -1.0, -2.0, 3.0, 4.0);
        cases.push_back({"version 2", 2, b, CRectD(-1.0, -2.0, 3.0, 4.0)});
    }
    {
        Bytes b;
        AppendRect(b, -0.5, -0.25, 0.5, 0.75);
        cases.push_back({"version 3", 3, b, CRectD(-0.5, -0.25, 0.5, 0.75)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes;
        AppendWord(bytes, 77);
        bytes.insert(bytes.end(), c.bounds.begin(), c.bounds.end());
        AppendDword(bytes, 1); // one primitive
        AppendLine(bytes, 0, 0, 1, 0);
        AppendDword(bytes, 0);         // no port masters
        if (c.version >= 3)
            AppendWord(bytes, 0); // no control-wiring area
        AppendDword(bytes, 0);    // no annotation points
        CQuorvexFile file;
        FillCurrentTable(file, c.version);
        CComponentMaster master;
        EXPECT_EQ(Load(master, bytes, file), 0u);
        EXPECT_EQ(master.m_MasterId, 77);
        ExpectRectNear(master.m_Bounds, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
        EXPECT_EQ(master.m_DispObjArray.GetSize(), 1);
    }
}

TEST(CComponentMaster, Version2HasNoControlWiringTag)
{
    // The annotation-point count follows the last port master directly.
    Bytes bytes;
    AppendWord(bytes, 12);
    AppendRect(bytes, 0, 0, 1, 1);
    AppendDword(bytes, 0);
    AppendDword(bytes, 1);
    AppendPortMaster(bytes, 1, 2, 0.2, 0.5, 0.0);
    AppendDword(bytes, 1);
    AppendAnnotationPoint(bytes, 0.25, -0.25, 7, {2});
    CQuorvexFile file;
    FillCurrentTable(file, 2);
    CComponentMaster master;
    EXPECT_EQ(Load(master, bytes, file), 0u);
    EXPECT_EQ(master.m_pControlsConnectPointsMaster, nullptr);
    ASSERT_EQ(master.m_ConnectPointMasterArray.GetSize(), 1);
    EXPECT_EQ(master.m_ConnectPointMasterArray[0]->m_PortIndex, 1);
    ASSERT_EQ(master.m_AnnotationPointArray.GetSize(), 1);
    EXPECT_EQ(master.m_AnnotationPointArray[0]->m_Anchor, 7);
}

TEST(CComponentMaster, ReadingSkipsEmptyEntriesAndDropsPointsWithoutItems)
{
    Bytes bytes;
    AppendWord(bytes, 3);
    AppendRect(bytes, 0, 0, 1, 1);
    AppendDword(bytes, 0);
    // Port masters: an empty entry (tag 0), then port 4.
    AppendDword(bytes, 2);
    AppendWord(bytes, 0);
    AppendPortMaster(bytes, 4, 3, 0.1, 0.0, -0.6);
    // Any non-zero control-wiring tag reads an area.
    AppendWord(bytes, 0x99);
    AppendRect(bytes, -0.2, -0.35, 0.2, -0.35);
    Append(bytes, {0, 3});
    AppendDouble(bytes, 0.1);
    AppendDouble(bytes, 0.0);
    AppendDouble(bytes, 0.0);
    // Three points; the middle one lists no item.
    AppendDword(bytes, 3);
    AppendAnnotationPoint(bytes, 1.0, 0.0, 8, {2, 5});
    AppendAnnotationPoint(bytes, 2.0, 0.0, 8, {});
    AppendAnnotationPoint(bytes, 3.0, 0.0, 1, {630});
    CQuorvexFile file;
    FillCurrentTable(file, 3);
    CComponentMaster master;
    EXPECT_EQ(Load(master, bytes, file), 0u);

    ASSERT_EQ(master.m_ConnectPointMasterArray.GetSize(), 1);
    const CConnectPointMaster* port = master.m_ConnectPointMasterArray[0];
    EXPECT_EQ(port->m_PortIndex, 4);
    EXPECT_EQ(port->m_DisplayData.m_Direction, 3);
    EXPECT_EQ(port->m_DisplayData.m_Offset.y, -0.6);

    ASSERT_NE(master.m_pControlsConnectPointsMaster, nullptr);
    ExpectRectNear(master.m_pControlsConnectPointsMaster->m_Area, -0.2, -0.35, 0.2, -0.35);
    EXPECT_EQ(master.m_pControlsConnectPointsMaster->m_DisplayData.m_Direction, 3);

    ASSERT_EQ(master.m_AnnotationPointArray.GetSize(), 2);
    EXPECT_EQ(master.m_AnnotationPointArray[0]->m_Position.x, 1.0);
    EXPECT_EQ(master.m_AnnotationPointArray[1]->m_Position.x, 3.0);
    EXPECT_EQ(master.m_AnnotationPointArray[1]->m_ItemIds[0], 25); // 630 renumbered
}

TEST(CComponentMaster, RefusedRecordsNameWhatIsWrong)
{
    struct Case {
        const char* name;
        WORD version; // of the master in the table; AbsentObjectVersion for none
        Bytes bytes;
        const char* diagnostic;
    };
    const auto head = [](Bytes& b) {
        AppendWord(b, 1);
        AppendRect(b, 0, 0, 1, 1);
    };
    std::vector<Case> cases;
    {
        Bytes b;
        head(b);
        cases.push_back({"version 4", 4, b, "CComponentMaster (stored version 4, current version 3)"});
        cases.push_back({"class not listed", AbsentObjectVersion, b, "CComponentMaster (stored version 65535, current version 3)"});
    }
    {
        // A bare point list is not a primitive of its own.
        Bytes b;
        head(b);
        AppendDword(b, 1);
        AppendWord(b, ClassTag::DispObjPoly);
        cases.push_back({"point list", 3, b, "CComponentMaster: m_DispObjArray: Unsupported Object Type (stored version 3, current version 3)"});
    }
    {
        Bytes b;
        head(b);
        AppendDword(b, 0);
        AppendDword(b, 1);
        AppendWord(b, ClassTag::ConnectPointDisplayData);
        cases.push_back({"port tag", 2, b, "CComponentMaster: m_ConnectPointMasterArray: Unsupported Object Type (stored version 2, current version 3)"});
    }
    {
        Bytes b;
        head(b);
        AppendDword(b, 0);
        AppendDword(b, 0);
        AppendWord(b, 0);
        AppendDword(b, 1);
        AppendWord(b, ClassTag::ComponentMaster);
        cases.push_back({"point tag", 3, b, "CComponentMaster: m_AnnotationPointArray: Unsupported Object Type (stored version 3, current version 3)"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile file;
        FillCurrentTable(file, c.version);
        CComponentMaster master;
        EXPECT_TRUE(RefusedAsUnreadable(master, c.bytes, file, c.diagnostic));
    }
}

TEST(CComponentMaster, CountsTheStreamCannotHoldFailBeforeAnythingIsSized)
{
    // Each of the three counts in turn claims 0x7FFFFFFF entries with a few bytes behind it.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        Bytes b;
        AppendWord(b, 1);
        AppendRect(b, 0, 0, 1, 1);
        AppendDword(b, which == 0 ? 0x7FFFFFFFu : 0u);
        if (which >= 1) {
            AppendDword(b, which == 1 ? 0x7FFFFFFFu : 0u);
            if (which == 2) {
                AppendWord(b, 0);
                AppendDword(b, 0x7FFFFFFFu);
            }
        }
        Append(b, {0x11, 0x00, 0, 0});
        CQuorvexFile file;
        FillCurrentTable(file, 3);
        CComponentMaster master;
        try {
            Load(master, b, file);
            FAIL() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(CComponentMaster, StoresVersion3AndReadsEveryPartBack)
{
    CComponentMaster master(42);
    master.m_Bounds = CRectD(-1.5, -0.5, 2.5, 0.75);
    auto* line = new CDispObjLine(CPointD(-1, 0), CPointD(1, 0.5));
    line->m_LineWidth = 0.03;
    master.m_DispObjArray.Add(line);
    auto* rect = new CDispObjRect(CRectD(-0.5, -0.5, 0.5, 0.5));
    rect->m_BrushColourCode = 23;
    master.m_DispObjArray.Add(rect);
    master.m_DispObjArray.Add(new CDispObjRoundRect(CRectD(0, 0, 1, 1), CPointD(0.2, 0.1)));
    master.m_DispObjArray.Add(new CDispObjEllipse(CRectD(1, 1, 2, 1.5)));
    CPointDArray points;
    points.Add(CPointD(0, 0));
    points.Add(CPointD(1, 0));
    points.Add(CPointD(0.5, -1));
    master.m_DispObjArray.Add(new CDispObjPolygon(CPointD(0, 0), points));
    master.m_DispObjArray.Add(new CDispObjPolyline(CPointD(0, 0), points));
    auto* port = new CConnectPointMaster;
    port->m_PortIndex = static_cast<int>(0x80000001u);
    port->m_DisplayData.m_Direction = 4;
    port->m_DisplayData.m_StubLength = 0.15;
    port->m_DisplayData.m_Offset = CPointD(0.25, 0.7);
    master.m_ConnectPointMasterArray.Add(port);
    master.m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
    master.m_pControlsConnectPointsMaster->m_Area = CRectD(-0.4, -0.9, 0.4, -0.8);
    CMyArray<WORD, WORD> ids;
    ids.Add(2);
    ids.Add(44);
    master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.3, -0.3), 7, ids));

    CQuorvexFile file;
    const Bytes bytes = Store(master, file);
    // The record starts with the id and the four bounds; the primitive count follows.
    ASSERT_GE(bytes.size(), 2u + 32u + 6u);
    EXPECT_EQ(bytes[0], 42);
    EXPECT_EQ(bytes[1], 0);
    Bytes head;
    AppendRect(head, -1.5, -0.5, 2.5, 0.75);
    AppendDword(head, 6);
    AppendWord(head, ClassTag::DispObjLine);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin() + 2));
    EXPECT_EQ(file.GetObjectVersion(ClassTag::ComponentMaster), 3);

    CComponentMaster back;
    EXPECT_EQ(Load(back, bytes, file), 0u);
    EXPECT_EQ(back.m_MasterId, 42);
    ExpectRectNear(back.m_Bounds, -1.5, -0.5, 2.5, 0.75);
    ASSERT_EQ(back.m_DispObjArray.GetSize(), 6);
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CDispObjLine),    RUNTIME_CLASS(CDispObjRect),
                                      RUNTIME_CLASS(CDispObjRoundRect), RUNTIME_CLASS(CDispObjEllipse),
                                      RUNTIME_CLASS(CDispObjPolygon),   RUNTIME_CLASS(CDispObjPolyline)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.m_DispObjArray[i]->GetRuntimeClass(), classes[i]) << i;
    const auto* backLine = static_cast<const CDispObjLine*>(back.m_DispObjArray[0]);
    EXPECT_EQ(backLine->m_End.y, 0.5);
    EXPECT_EQ(backLine->m_LineWidth, 0.03);
    EXPECT_EQ(back.m_DispObjArray[1]->m_BrushColourCode, 23);
    EXPECT_EQ(static_cast<const CDispObjRoundRect*>(back.m_DispObjArray[2])->m_Corner.x, 0.2);
    EXPECT_EQ(static_cast<const CDispObjPolyline*>(back.m_DispObjArray[5])->m_Points.GetSize(), 3);

    ASSERT_EQ(back.m_ConnectPointMasterArray.GetSize(), 1);
    const CConnectPointMaster* backPort = back.m_ConnectPointMasterArray[0];
    EXPECT_EQ(static_cast<DWORD>(backPort->m_PortIndex), 0x80000001u);
    EXPECT_EQ(backPort->m_DisplayData.m_Direction, 4);
    EXPECT_EQ(backPort->m_DisplayData.m_StubLength, 0.15);
    EXPECT_EQ(backPort->m_DisplayData.m_Offset.x, 0.25);
    EXPECT_EQ(backPort->m_DisplayData.m_Offset.y, 0.7);

    ASSERT_NE(back.m_pControlsConnectPointsMaster, nullptr);
    ExpectRectNear(back.m_pControlsConnectPointsMaster->m_Area, -0.4, -0.9, 0.4, -0.8);

    ASSERT_EQ(back.m_AnnotationPointArray.GetSize(), 1);
    EXPECT_EQ(back.m_AnnotationPointArray[0]->m_Position.x, 0.3);
    EXPECT_EQ(back.m_AnnotationPointArray[0]->m_ItemIds.GetSize(), 2);
    EXPECT_EQ(back.m_AnnotationPointArray[0]->m_ItemIds[1], 44);
}

TEST(CComponentMaster, StoringWithoutControlWiringAreaWritesTagZero)
{
    CComponentMaster master(9);
    master.m_Bounds = CRectD(0, 0, 0, 0);
    CQuorvexFile file;
    const Bytes bytes = Store(master, file);
    // id, four bounds, primitive count, port count, WORD 0, point count.
    Bytes expected;
    AppendWord(expected, 9);
    AppendRect(expected, 0, 0, 0, 0);
    AppendDword(expected, 0);
    AppendDword(expected, 0);
    AppendWord(expected, 0);
    AppendDword(expected, 0);
    EXPECT_EQ(bytes, expected);
}

TEST(CComponentMaster, IsEmptyIgnoresTheControlWiringArea)
{
    CComponentMaster master;
    EXPECT_TRUE(master.IsEmpty());
    master.m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
    EXPECT_TRUE(master.IsEmpty());
    CMyArray<WORD, WORD> ids;
    ids.Add(2);
    master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0, 0), 0, ids));
    EXPECT_FALSE(master.IsEmpty());

    CComponentMaster withPort;
    withPort.m_ConnectPointMasterArray.Add(new CConnectPointMaster);
    EXPECT_FALSE(withPort.IsEmpty());
    CComponentMaster withLine;
    withLine.m_DispObjArray.Add(new CDispObjLine(CPointD(0, 0), CPointD(0, 0)));
    EXPECT_FALSE(withLine.IsEmpty());
}

TEST(CComponentMaster, UpdateExtent)
{
    CPointDArray triangle;
    triangle.Add(CPointD(0, 0));
    triangle.Add(CPointD(2, 0));
    triangle.Add(CPointD(1, -1));
    CPointDArray vertical;
    vertical.Add(CPointD(3, 0));
    vertical.Add(CPointD(3, 2));

    struct Case {
        const char* name;
        std::vector<CDispObj*> primitives;
        CRectD expected;
    };
    const Case cases[] = {
        // A horizontal line alone has no height: the 0.01 square about the origin.
        {"horizontal line", {new CDispObjLine(CPointD(0, 0), CPointD(1, 0))}, CRectD(-0.005, -0.005, 0.005, 0.005)},
        // The line is taken, the unit square widens the union to (0, 0, 1, 1).
        {"line and square",
         {new CDispObjLine(CPointD(0, 0), CPointD(1, 0)), new CDispObjRect(CRectD(0, 0, 1, 1))},
         CRectD(0, 0, 1, 1)},
        {"zero-width rectangle", {new CDispObjRect(CRectD(0, 0, 0, 1))}, CRectD(-0.005, -0.005, 0.005, 0.005)},
        {"nothing", {}, CRectD(-0.005, -0.005, 0.005, 0.005)},
        // The zero-width rectangle far away takes no part.
        {"zero-width rectangle skipped",
         {new CDispObjRect(CRectD(5, 5, 5, 9)), new CDispObjRect(CRectD(0, 0, 1, 1))},
         CRectD(0, 0, 1, 1)},
        // A vertical line is never skipped: x from 0 to 2, y from -1 (line) to 3 (line).
        {"vertical line taken",
         {new CDispObjLine(CPointD(2, -1), CPointD(2, 3)), new CDispObjRect(CRectD(0, 0, 1, 1))},
         CRectD(0, -1, 2, 3)},
        // Triangle (0,0) (2,0) (1,-1): x 0..2, y -1..0; the vertical polyline at x = 3 has no
        // width and is skipped.
        {"polygon and flat polyline",
         {new CDispObjPolygon(CPointD(0, 0), triangle), new CDispObjPolyline(CPointD(0, 0), vertical)},
         CRectD(0, -1, 2, 0)},
        // An unnormalised ellipse counts by its normalised bounds.
        {"ellipse", {new CDispObjEllipse(CRectD(1, 1, -1, -1))}, CRectD(-1, -1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComponentMaster master(MasterId::BuiltInCode);
        master.m_Bounds = CRectD(7, 7, 8, 8);
        for (CDispObj* p : c.primitives)
            master.m_DispObjArray.Add(p);
        master.UpdateExtent();
        ExpectRectNear(master.m_Bounds, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
    }
}

TEST(CComponentMaster, MoveOriginToMovesEverythingButTheControlWiringArea)
{
    CComponentMaster master(MasterId::BuiltInCode);
    master.m_Bounds = CRectD(1, 2, 3, 4);
    master.m_DispObjArray.Add(new CDispObjLine(CPointD(1, 2), CPointD(3, 4)));
    auto* port = new CConnectPointMaster;
    port->m_DisplayData.m_Offset = CPointD(1.5, 2.0);
    master.m_ConnectPointMasterArray.Add(port);
    CMyArray<WORD, WORD> ids;
    ids.Add(2);
    master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(3, 2), 7, ids));
    master.m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
    master.m_pControlsConnectPointsMaster->m_Area = CRectD(1, 1, 2, 2);

    master.MoveOriginTo(1, 2);

    // Everything by (-1, -2).
    ExpectRectNear(master.m_Bounds, 0, 0, 2, 2);
    const auto* line = static_cast<const CDispObjLine*>(master.m_DispObjArray[0]);
    EXPECT_EQ(line->m_Start.x, 0.0);
    EXPECT_EQ(line->m_Start.y, 0.0);
    EXPECT_EQ(line->m_End.x, 2.0);
    EXPECT_EQ(line->m_End.y, 2.0);
    EXPECT_EQ(port->m_DisplayData.m_Offset.x, 0.5);
    EXPECT_EQ(port->m_DisplayData.m_Offset.y, 0.0);
    EXPECT_EQ(master.m_AnnotationPointArray[0]->m_Position.x, 2.0);
    EXPECT_EQ(master.m_AnnotationPointArray[0]->m_Position.y, 0.0);
    ExpectRectNear(master.m_pControlsConnectPointsMaster->m_Area, 1, 1, 2, 2);
}

class CComponentMasterUpgrade : public ::testing::Test {
protected:
    void AddPoint(double x, std::initializer_list<WORD> codes)
    {
        CMyArray<WORD, WORD> ids;
        for (WORD code : codes)
            ids.Add(code);
        m_Master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(x, 0), 0, ids));
    }

    std::vector<std::vector<WORD>> Lists() const
    {
        std::vector<std::vector<WORD>> lists;
        for (const CAnnotationPoint* point : m_Master.m_AnnotationPointArray)
            lists.emplace_back(point->m_ItemIds.begin(), point->m_ItemIds.end());
        return lists;
    }

    CComponentMaster m_Master{17};
};

TEST_F(CComponentMasterUpgrade, CodesExpandInOrderAndPointsLeftWithoutItemsGo)
{
    // A class whose code 1 stands for items 2 and 40, code 3 for item 7, code 2 for nothing.
    const std::map<BYTE, std::vector<WORD>> meaning = {{1, {2, 40}}, {2, {}}, {3, {7}}};
    std::vector<BYTE> asked;
    const AnnotationCodeExpander expand = [&](CMyArray<WORD, WORD>& items, BYTE code) {
        asked.push_back(code);
        const auto it = meaning.find(code);
        if (it != meaning.end()) {
            for (WORD id : it->second)
                items.Add(id);
        }
    };
    AddPoint(1, {1, 3});
    AddPoint(2, {2});
    AddPoint(3, {0x0103}); // only the low byte is a code

    m_Master.ExpandAnnotationCodes(expand);

    EXPECT_EQ(Lists(), (std::vector<std::vector<WORD>>{{2, 40, 7}, {7}}));
    EXPECT_EQ(m_Master.m_AnnotationPointArray[1]->m_Position.x, 3.0);
    // From the last point to the first, each point's codes in order.
    EXPECT_EQ(asked, (std::vector<BYTE>{3, 2, 1, 3}));
}

TEST_F(CComponentMasterUpgrade, WithoutAPrototypeEveryPointGoes)
{
    AddPoint(1, {1});
    AddPoint(2, {2, 3});
    m_Master.m_DispObjArray.Add(new CDispObjLine(CPointD(0, 0), CPointD(1, 0)));
    m_Master.ExpandAnnotationCodes(AnnotationCodeExpander());
    EXPECT_TRUE(m_Master.m_AnnotationPointArray.IsEmpty());
    EXPECT_EQ(m_Master.m_DispObjArray.GetSize(), 1);
}

} // namespace
