#include "model/CFloorPlanWall.h"

#include "model/CASHRAECLTDDataWall.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

// A wall whose every stored field holds a value of its own.
void FillSample(CFloorPlanWall& wall)
{
    wall.m_Start = CPointD(12.0, -24.5);
    wall.m_End = CPointD(300.25, 48.0);
    wall.m_bVirtual = true;
    wall.m_Height = 108.0;
    wall.m_BelowGradeHeight = 30.0;
    wall.m_Level = -1;
    wall.m_CLTDData.m_WallType = 9;
    wall.m_CLTDData.m_U = 0.5;
    wall.m_CLTDData.m_R = 2.0;
    wall.m_CLTDData.m_ConstructionMass = 2;
}

// The floor-plan element part of a wall, stored on its own.
Bytes ElementBytes(CFloorPlanWall& wall, CProject* project)
{
    CProjectRecordFile file(project);
    return BaseBytes<CFloorPlanObj>(wall, file);
}

void ExpectRefused(const Bytes& bytes, std::initializer_list<CObjectVersion> table, const char* text)
{
    CMessageBoxRecorder boxes;
    CQuorvexFile in;
    FillTable(in, table);
    CFloorPlanWall loaded(nullptr);
    try {
        Load(loaded, bytes, in);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find(text), 0) << e.m_Diagnostic.GetString();
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

} // namespace

TEST(CFloorPlanWall, NewWallsAreUnsetExteriorWallsOfType6)
{
    CProject project;
    const CFloorPlanWall wall(&project);
    EXPECT_EQ(wall.m_ClassTag, 0x2004);
    EXPECT_EQ(wall.m_Start.x, -999999.0);
    EXPECT_EQ(wall.m_Start.y, -999999.0);
    EXPECT_EQ(wall.m_End.x, -999999.0);
    EXPECT_EQ(wall.m_End.y, -999999.0);
    EXPECT_FALSE(wall.m_bVirtual);
    EXPECT_EQ(wall.m_Height, 96.0);
    EXPECT_EQ(wall.m_BelowGradeHeight, 0.0);
    EXPECT_EQ(wall.m_Level, -999999);
    EXPECT_EQ(wall.m_Length, 0.0);
    EXPECT_EQ(wall.m_GrossArea, 0.0);
    EXPECT_EQ(wall.m_BelowGradeArea, 0.0);
    EXPECT_TRUE(wall.m_bExterior);
    // The CLTD record of wall type 6: U 0.066, R = 1 / 0.066, mass 1; it knows its wall.
    EXPECT_EQ(wall.m_CLTDData.m_WallType, 6);
    EXPECT_EQ(wall.m_CLTDData.m_U, 0.066);
    EXPECT_DOUBLE_EQ(wall.m_CLTDData.m_R, 15.151515151515152);
    EXPECT_EQ(wall.m_CLTDData.m_ConstructionMass, 1);
    EXPECT_EQ(wall.m_CLTDData.m_pWall, &wall);

    const CFloorPlanWall placed(&project, CPointD(1.0, 2.0), CPointD(3.0, 4.0));
    EXPECT_EQ(placed.m_Start.x, 1.0);
    EXPECT_EQ(placed.m_End.y, 4.0);
    EXPECT_EQ(placed.m_CLTDData.m_pWall, &placed);
}

TEST(CFloorPlanWall, CopiesTakeEveryFieldAndKeepTheirOwnRecordLink)
{
    CProject project;
    CFloorPlanWall original(&project);
    FillSample(original);
    original.m_Length = 290.0;
    original.m_GrossArea = 217.5;
    original.m_BelowGradeArea = 60.4;
    original.m_bExterior = false;

    const CFloorPlanWall copy(original);
    EXPECT_EQ(copy.m_Start.y, -24.5);
    EXPECT_EQ(copy.m_End.x, 300.25);
    EXPECT_TRUE(copy.m_bVirtual);
    EXPECT_EQ(copy.m_Height, 108.0);
    EXPECT_EQ(copy.m_BelowGradeHeight, 30.0);
    EXPECT_EQ(copy.m_Level, -1);
    EXPECT_EQ(copy.m_CLTDData, original.m_CLTDData);
    EXPECT_EQ(copy.m_CLTDData.m_pWall, &copy);
    EXPECT_EQ(copy.m_Length, 290.0);
    EXPECT_EQ(copy.m_GrossArea, 217.5);
    EXPECT_EQ(copy.m_BelowGradeArea, 60.4);
    EXPECT_FALSE(copy.m_bExterior);

    CFloorPlanWall assigned(nullptr);
    assigned = original;
    EXPECT_EQ(assigned.m_CLTDData.m_WallType, 9);
    EXPECT_EQ(assigned.m_CLTDData.m_pWall, &assigned);
}

TEST(CFloorPlanWall, Version5RecordRoundTrips)
{
    CProject project;
    CFloorPlanWall original(&project);
    FillSample(original);
    original.m_bExterior = false; // not stored
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2004), 5);
    EXPECT_EQ(out.GetObjectVersion(0x630), 0);

    const Bytes element = ElementBytes(original, &project);
    Bytes own;
    AppendDoubles(own, {12.0, -24.5, 300.25, 48.0});
    Append(own, {0x01});
    AppendDoubles(own, {108.0, 30.0});
    AppendInt(own, -1);
    Append(own, {9});          // the CLTD record: type, U, R, mass
    AppendDoubles(own, {0.5, 2.0});
    Append(own, {2});
    ASSERT_TRUE(StartsWith(bytes, element));
    EXPECT_EQ(After(bytes, element), own);

    CFloorPlanWall loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Start.x, 12.0);
    EXPECT_EQ(loaded.m_Start.y, -24.5);
    EXPECT_EQ(loaded.m_End.x, 300.25);
    EXPECT_EQ(loaded.m_End.y, 48.0);
    EXPECT_TRUE(loaded.m_bVirtual);
    EXPECT_EQ(loaded.m_Height, 108.0);
    EXPECT_EQ(loaded.m_BelowGradeHeight, 30.0);
    EXPECT_EQ(loaded.m_Level, -1);
    EXPECT_EQ(loaded.m_CLTDData, original.m_CLTDData);
    EXPECT_EQ(loaded.m_CLTDData.m_pWall, &loaded);
    EXPECT_TRUE(loaded.m_bExterior);
}

TEST(CFloorPlanWall, OlderVersionsHeldTheCLTDInputsInline)
{
    struct Case {
        const char* name;
        WORD version;
        BYTE massByte;
        BYTE mass;       // expected
        double r;        // expected
        bool virtualWall;
        int level;       // expected
    };
    // Version 0 keeps no R-value: R = 1 / U = 1 / 0.25 = 4. Versions below 4 count the mass
    // from 1 (1 -> 0, 2 -> 1, 3 -> 2); another byte keeps the default mass 1. Level from 2 on,
    // the virtual flag from 3 on.
    const Case cases[] = {
        {"version 0", 0, 3, 2, 4.0, false, -999999},
        {"version 1", 1, 1, 0, 3.5, false, -999999},
        {"version 2", 2, 7, 1, 3.5, false, 2},
        {"version 3", 3, 2, 1, 3.5, true, 2},
        {"version 4", 4, 7, 7, 3.5, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFloorPlanWall blank(nullptr);
        Bytes bytes = ElementBytes(blank, nullptr);
        AppendDoubles(bytes, {1.0, 2.0, 3.0, 4.0});
        if (c.version >= 3)
            Append(bytes, {0x01});
        Append(bytes, {11});                 // CLTD wall type
        AppendDoubles(bytes, {120.0, 24.0}); // height, below-grade height
        AppendDouble(bytes, 0.25);           // U
        if (c.version >= 1)
            AppendDouble(bytes, 3.5);        // R
        Append(bytes, {c.massByte});
        if (c.version >= 2)
            AppendInt(bytes, 2);

        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2004, c.version}});
        CFloorPlanWall loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_Start.x, 1.0);
        EXPECT_EQ(loaded.m_End.y, 4.0);
        EXPECT_EQ(loaded.m_bVirtual, c.virtualWall);
        EXPECT_EQ(loaded.m_Height, 120.0);
        EXPECT_EQ(loaded.m_BelowGradeHeight, 24.0);
        EXPECT_EQ(loaded.m_CLTDData.m_WallType, 11);
        EXPECT_EQ(loaded.m_CLTDData.m_U, 0.25);
        EXPECT_EQ(loaded.m_CLTDData.m_R, c.r);
        EXPECT_EQ(loaded.m_CLTDData.m_ConstructionMass, c.mass);
        EXPECT_EQ(loaded.m_Level, c.level);
    }

    // Version 0 with a U-value within 1e-5 of 0 gets R 0, not a division by nearly nothing.
    CFloorPlanWall blank(nullptr);
    Bytes bytes = ElementBytes(blank, nullptr);
    AppendDoubles(bytes, {0.0, 0.0, 1.0, 1.0});
    Append(bytes, {6});
    AppendDoubles(bytes, {96.0, 0.0, 0.000001});
    Append(bytes, {1});
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2004, 0}});
    CFloorPlanWall loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_CLTDData.m_R, 0.0);
}

TEST(CFloorPlanWall, NewerVersionsAndForeignRecordVersionsAreRefused)
{
    CProject project;
    CFloorPlanWall original(&project);
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}}, "CFloorPlanWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 6}}, "CFloorPlanWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 5}, {0x630, 1}}, "CASHRAECLTDDataWall");
    ExpectRefused(bytes, {{0x200, 3}, {0x2000, 0}, {0x2004, 5}}, "CASHRAECLTDDataWall");
}
