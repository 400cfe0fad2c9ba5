#include "model/CProjectShape.h"

#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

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
    Append(own, {0x00});                 // behind
    AppendDword(own, 0x123456);
    AppendDouble(own, 0.125);
    Append(own, {0x01});                 // filled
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
