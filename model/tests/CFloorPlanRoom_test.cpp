#include "model/CFloorPlanRoom.h"

#include "model/CASHRAECLTDDataRoom.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanWall.h"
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

namespace {

// A project of two components (objects 0, 1), a connector (2) and two walls (3, 4).
class RoomTest : public ::testing::Test {
protected:
    RoomTest()
    {
        m_Project.m_IndoorAir[0] = CPsychrometricData(70.0, CPsychrometricData::GivenRelativeHumidity, 0.3);
        m_Project.m_IndoorAir[1] = CPsychrometricData(75.0, CPsychrometricData::GivenRelativeHumidity, 0.5);
        for (CComponent*& component : m_Components) {
            component = new CComponent(&m_Project);
            m_Project.InsertComponent(component, nullptr);
        }
        m_Project.InsertConnector(new CConnector(&m_Project));
        for (CFloorPlanWall*& wall : m_Walls) {
            wall = new CFloorPlanWall(&m_Project);
            m_Project.InsertFloorPlanWall(wall, nullptr);
        }
    }

    static std::vector<const CObject*> WallsOf(const CFloorPlanRoom& room)
    {
        return std::vector<const CObject*>(room.m_WallArray.begin(), room.m_WallArray.end());
    }
    static std::vector<const CObject*> LinkedOf(const CFloorPlanRoom& room)
    {
        return std::vector<const CObject*>(room.m_LinkedEquipment.begin(), room.m_LinkedEquipment.end());
    }

    Bytes AirBytes(CPsychrometricData air)
    {
        CQuorvexFile file;
        return Store(air, file);
    }

    CProject m_Project;
    CComponent* m_Components[2] = {};
    CFloorPlanWall* m_Walls[2] = {};
};

// Every field of the CLTD room record a value of its own.
void FillCLTD(CASHRAECLTDDataRoom& r)
{
    r.m_NumberOfPeople = 3.0;
    r.m_LoadPerPerson = 230.0;
    r.m_LightingWattage = 400.0;
    r.m_ApplianceWattage = 1200.0;
    r.m_MiscSensibleHeating = 11.0;
    r.m_MiscSensibleCooling = 12.0;
    r.m_MiscLatentCooling = 13.0;
    r.m_RoofType = 7;
    r.m_RoofU = 0.05;
    r.m_RoofR = 20.0;
    r.m_RoofConstruction = 2;
    r.m_bIncludeFloorLoad = true;
    r.m_FloorU = 0.1;
    r.m_FloorR = 10.0;
    r.m_bSlabInsulatedToFooter = true;
    r.m_SlabPerimeterWallConstruction = 4;
    r.m_BasementWallInsulation = 5;
    r.m_BasementInsulationDepth = 2.5;
    r.m_UnderSlabInsulation = 6;
}

} // namespace

TEST_F(RoomTest, NewRoomsAreConditionedWithTheProjectsIndoorAir)
{
    const CFloorPlanRoom room(&m_Project);
    EXPECT_EQ(room.m_ClassTag, 0x2001);
    EXPECT_TRUE(room.m_bCalculateLoad);
    EXPECT_TRUE(room.m_Name.IsEmpty());
    EXPECT_FALSE(room.m_RoomAir[0] != m_Project.m_IndoorAir[0]);
    EXPECT_FALSE(room.m_RoomAir[1] != m_Project.m_IndoorAir[1]);
    EXPECT_TRUE(room.m_RoomAir[0] != room.m_RoomAir[1]);
    EXPECT_EQ(room.m_Level, -999999);
    EXPECT_EQ(room.m_WallArray.GetSize(), 0);
    EXPECT_EQ(room.m_LinkedEquipment.GetSize(), 0);
    EXPECT_EQ(room.m_Outline.GetSize(), 0);
    EXPECT_EQ(room.m_EquipmentInRoom.GetSize(), 0);
    EXPECT_EQ(room.m_HeatingLoad, 0.0);
    EXPECT_EQ(room.m_CoolingLoad, 0.0);
    EXPECT_EQ(room.m_SensibleCoolingLoad, 0.0);

    // The CLTD room record: roof type 3 with its U-value 0.041 and construction 0, floor U 1/13.
    const CASHRAECLTDDataRoom& r = room.m_CLTDData;
    EXPECT_EQ(r.m_NumberOfPeople, 0.0);
    EXPECT_EQ(r.m_LoadPerPerson, 250.0);
    EXPECT_EQ(r.m_LightingWattage, 0.0);
    EXPECT_EQ(r.m_RoofType, 3);
    EXPECT_EQ(r.m_RoofU, 0.041);
    EXPECT_DOUBLE_EQ(r.m_RoofR, 24.390243902439025);
    EXPECT_EQ(r.m_RoofConstruction, 0);
    EXPECT_FALSE(r.m_bIncludeFloorLoad);
    EXPECT_DOUBLE_EQ(r.m_FloorU, 0.076923076923076927);
    EXPECT_EQ(r.m_FloorR, 13.0);
    EXPECT_FALSE(r.m_bSlabInsulatedToFooter);
    EXPECT_EQ(r.m_SlabPerimeterWallConstruction, 2);
    EXPECT_EQ(r.m_BasementWallInsulation, 0);
    EXPECT_EQ(r.m_BasementInsulationDepth, 0.0);
    EXPECT_EQ(r.m_UnderSlabInsulation, 0);

    // Without a project the air states are cleared.
    const CFloorPlanRoom alone(nullptr);
    EXPECT_FALSE(alone.m_RoomAir[0] != CPsychrometricData());
}

TEST_F(RoomTest, CopiesTakeEveryFieldAndList)
{
    CFloorPlanRoom original(&m_Project);
    original.m_bCalculateLoad = false;
    original.m_Name = "Office";
    original.m_Level = 1;
    original.m_WallArray.Add(m_Walls[1]);
    original.m_LinkedEquipment.Add(m_Components[0]);
    original.m_EquipmentInRoom.Add(m_Components[1]);
    original.m_Outline.Add(CPointD(1.0, 2.0));
    FillCLTD(original.m_CLTDData);
    original.m_HeatingLoad = 1000.0;
    original.m_CoolingLoad = 2000.0;
    original.m_SensibleCoolingLoad = 1500.0;

    const CFloorPlanRoom copy(original);
    EXPECT_FALSE(copy.m_bCalculateLoad);
    EXPECT_EQ(copy.m_Name, "Office");
    EXPECT_EQ(copy.m_Level, 1);
    EXPECT_EQ(WallsOf(copy), (std::vector<const CObject*>{m_Walls[1]}));
    EXPECT_EQ(LinkedOf(copy), (std::vector<const CObject*>{m_Components[0]}));
    EXPECT_EQ(copy.m_EquipmentInRoom.GetSize(), 1);
    EXPECT_EQ(copy.m_Outline.GetSize(), 1);
    EXPECT_EQ(copy.m_CLTDData, original.m_CLTDData);
    EXPECT_EQ(copy.m_HeatingLoad, 1000.0);
    EXPECT_EQ(copy.m_CoolingLoad, 2000.0);
    EXPECT_EQ(copy.m_SensibleCoolingLoad, 1500.0);
}

TEST_F(RoomTest, Version9RecordRoundTrips)
{
    auto* room = new CFloorPlanRoom(&m_Project);
    room->m_bCalculateLoad = false;
    room->m_Name = "Lab";
    room->m_Level = -2;
    room->m_RoomAir[0] = CPsychrometricData(65.0, CPsychrometricData::GivenWetBulb, 55.0);
    room->m_RoomAir[1] = CPsychrometricData(78.0, CPsychrometricData::GivenRelativeHumidity, 0.45);
    room->m_WallArray.Add(m_Walls[1]);
    room->m_WallArray.Add(m_Walls[0]);
    room->m_LinkedEquipment.Add(m_Components[1]);
    room->m_EquipmentInRoom.Add(m_Components[0]); // not stored
    FillCLTD(room->m_CLTDData);
    room->m_ManualJData.m_Occupants = 4;
    room->m_ManualJData.m_AmbientBasis = 3;
    room->m_ManualJData.m_Ducts.Add(new CManualJDataRoomDuct);
    m_Project.InsertFloorPlanRoom(room, nullptr);

    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(*room, out);
    EXPECT_EQ(out.GetObjectVersion(0x2001), 9);
    EXPECT_EQ(out.GetObjectVersion(0x620), 0);

    CProjectRecordFile baseFile(&m_Project);
    const Bytes element = BaseBytes<CFloorPlanObj>(*room, baseFile);
    Bytes own;
    Append(own, {0x00});
    AppendShortString(own, "Lab");
    AppendInt(own, -2);
    own = own + AirBytes(room->m_RoomAir[0]) + AirBytes(room->m_RoomAir[1]);
    AppendDword(own, 2);
    AppendInt(own, 4); // the second wall
    AppendInt(own, 3);
    AppendDword(own, 1);
    AppendInt(own, 1);
    CASHRAECLTDDataRoom cltd;
    FillCLTD(cltd);
    CQuorvexFile cltdFile;
    const Bytes cltdBytes = Store(cltd, cltdFile);
    EXPECT_EQ(cltdBytes.size(), 103u);
    own = own + cltdBytes;
    CQuorvexFile manualJFile;
    own = own + Store(room->m_ManualJData, manualJFile); // the Manual J record follows the CLTD one
    ASSERT_TRUE(StartsWith(bytes, element));
    EXPECT_EQ(After(bytes, element), own);

    CFloorPlanRoom loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_FALSE(loaded.m_bCalculateLoad);
    EXPECT_EQ(loaded.m_Name, "Lab");
    EXPECT_EQ(loaded.m_Level, -2);
    EXPECT_FALSE(loaded.m_RoomAir[0] != room->m_RoomAir[0]);
    EXPECT_FALSE(loaded.m_RoomAir[1] != room->m_RoomAir[1]);
    EXPECT_EQ(WallsOf(loaded), (std::vector<const CObject*>{m_Walls[1], m_Walls[0]}));
    EXPECT_EQ(LinkedOf(loaded), (std::vector<const CObject*>{m_Components[1]}));
    EXPECT_EQ(loaded.m_EquipmentInRoom.GetSize(), 0);
    EXPECT_EQ(loaded.m_CLTDData, cltd);
    EXPECT_FALSE(loaded.m_ManualJData.Differs(room->m_ManualJData));
    EXPECT_EQ(loaded.m_ManualJData.m_Ducts.GetSize(), 1);
    EXPECT_FALSE(loaded.Differs(*room));
}

TEST_F(RoomTest, IndexesOfTheWrongKindAreLeftOut)
{
    CFloorPlanRoom original(&m_Project);
    CProjectRecordFile out(&m_Project);
    Bytes bytes = BaseBytes<CFloorPlanObj>(original, out);
    Append(bytes, {0x01});
    AppendShortString(bytes, "");
    AppendInt(bytes, 0);
    bytes = bytes + AirBytes(CPsychrometricData()) + AirBytes(CPsychrometricData());
    AppendDword(bytes, 3);
    AppendInt(bytes, 0); // a component among the walls
    AppendInt(bytes, 4);
    AppendInt(bytes, 50); // nothing
    AppendDword(bytes, 3);
    AppendInt(bytes, 3); // a wall among the components
    AppendInt(bytes, 2); // a connector
    AppendInt(bytes, 0);
    CASHRAECLTDDataRoom cltd;
    bytes = bytes + Store(cltd, out);
    CManualJDataRoom manualJ;
    bytes = bytes + Store(manualJ, out);
    FillTable(out, {{0x2001, 9}, {0x24, 0}});

    CFloorPlanRoom loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(WallsOf(loaded), (std::vector<const CObject*>{m_Walls[1]}));
    EXPECT_EQ(LinkedOf(loaded), (std::vector<const CObject*>{m_Components[0]}));
}

TEST_F(RoomTest, OlderVersionsHeldTheCLTDInputsInline)
{
    struct Case {
        const char* name;
        WORD version;
        BYTE construction;
        BYTE constructionLoaded;
    };
    // The roof construction byte is taken as stored from version 8 on, before only when it is
    // 0, 1 or 2 (else the default 0 stays).
    const Case cases[] = {
        {"version 0", 0, 2, 2}, {"version 2", 2, 5, 0}, {"version 4", 4, 1, 1},
        {"version 6", 6, 1, 1}, {"version 7", 7, 9, 0}, {"version 8", 8, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WORD v = c.version;
        const bool legacy = v <= 2;
        CFloorPlanRoom blank(nullptr);
        CProjectRecordFile in(&m_Project);
        Bytes bytes = BaseBytes<CFloorPlanObj>(blank, in);
        Append(bytes, {0x00}); // not calculated
        if (v >= 6)
            AppendShortString(bytes, "Old");
        AppendDoubles(bytes, {4.0, 260.0});
        if (legacy)
            AppendDouble(bytes, -1.0);
        AppendDoubles(bytes, {300.0, 900.0});
        if (legacy)
            AppendDouble(bytes, -1.0);
        AppendDoubles(bytes, {21.0, 22.0, 23.0});
        if (legacy) {
            Append(bytes, {0xEE});
            AppendDouble(bytes, -1.0);
            Append(bytes, {0xEE});
            AppendDouble(bytes, -1.0);
            Append(bytes, {0xEE});
        }
        Append(bytes, {8});       // roof type
        AppendDouble(bytes, 0.2); // roof U
        if (v >= 1)
            AppendDouble(bytes, 6.0);
        Append(bytes, {c.construction});
        if (v >= 7) {
            Append(bytes, {0x01});
            AppendDoubles(bytes, {0.3, 3.0});
        }
        if (legacy)
            Append(bytes, {0xEE});
        Append(bytes, {0x01, 3}); // slab insulated, perimeter wall construction
        if (legacy) {
            Append(bytes, {0xEE});
            AppendDouble(bytes, -1.0);
            if (v >= 1)
                AppendDouble(bytes, -1.0);
            Append(bytes, {0xEE});
        }
        Append(bytes, {4});
        AppendDouble(bytes, 1.5);
        if (v >= 7)
            Append(bytes, {5});
        if (v >= 2)
            AppendInt(bytes, 1);
        AppendDword(bytes, 2);
        AppendInt(bytes, 3);
        AppendInt(bytes, 4);
        if (v >= 4) {
            AppendDword(bytes, 1);
            AppendInt(bytes, 0);
        }
        bytes = bytes + AirBytes(CPsychrometricData(66.0, CPsychrometricData::GivenDryBulb, 0.0)) +
                AirBytes(CPsychrometricData(77.0, CPsychrometricData::GivenDryBulb, 0.0));
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x2001, v}, {0x24, 0}});

        for (CFloorPlanWall* wall : m_Walls)
            wall->m_Level = 7;
        CFloorPlanRoom loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        const CASHRAECLTDDataRoom& r = loaded.m_CLTDData;
        EXPECT_FALSE(loaded.m_bCalculateLoad);
        EXPECT_EQ(loaded.m_Name, v >= 6 ? "Old" : "");
        EXPECT_EQ(r.m_NumberOfPeople, 4.0);
        EXPECT_EQ(r.m_LoadPerPerson, 260.0);
        EXPECT_EQ(r.m_LightingWattage, 300.0);
        EXPECT_EQ(r.m_ApplianceWattage, 900.0);
        EXPECT_EQ(r.m_MiscSensibleHeating, 21.0);
        EXPECT_EQ(r.m_MiscSensibleCooling, 22.0);
        EXPECT_EQ(r.m_MiscLatentCooling, 23.0);
        EXPECT_EQ(r.m_RoofType, 8);
        EXPECT_EQ(r.m_RoofU, 0.2);
        EXPECT_EQ(r.m_RoofR, v >= 1 ? 6.0 : 5.0); // version 0: 1 / 0.2
        EXPECT_EQ(r.m_RoofConstruction, c.constructionLoaded);
        EXPECT_EQ(r.m_bIncludeFloorLoad, v >= 7);
        EXPECT_DOUBLE_EQ(r.m_FloorU, v >= 7 ? 0.3 : 1.0 / 13.0);
        EXPECT_EQ(r.m_FloorR, v >= 7 ? 3.0 : 13.0);
        EXPECT_TRUE(r.m_bSlabInsulatedToFooter);
        EXPECT_EQ(r.m_SlabPerimeterWallConstruction, 3);
        EXPECT_EQ(r.m_BasementWallInsulation, 4);
        EXPECT_EQ(r.m_BasementInsulationDepth, 1.5);
        EXPECT_EQ(r.m_UnderSlabInsulation, v >= 7 ? 5 : 0);
        EXPECT_EQ(loaded.m_Level, v >= 2 ? 1 : -999999);
        EXPECT_EQ(WallsOf(loaded), (std::vector<const CObject*>{m_Walls[0], m_Walls[1]}));
        // Walls of files before version 5 take the room's level.
        EXPECT_EQ(m_Walls[0]->m_Level, v < 5 ? loaded.m_Level : 7);
        EXPECT_EQ(LinkedOf(loaded),
                  v >= 4 ? std::vector<const CObject*>{m_Components[0]} : std::vector<const CObject*>{});
        EXPECT_EQ(loaded.m_RoomAir[0].GetDryBulb(), 66.0);
        EXPECT_EQ(loaded.m_RoomAir[1].GetDryBulb(), 77.0);
    }
}

TEST_F(RoomTest, NewerVersionsAreRefused)
{
    CFloorPlanRoom original(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    const struct {
        const char* name;
        WORD room;
        WORD cltd;
        const char* text;
    } cases[] = {
        {"room version 10", 10, 0, "CFloorPlanRoom"},
        {"room absent", 0xFFFF, 0, "CFloorPlanRoom"},
        {"CLTD record version 1", 9, 1, "CASHRAECLTDDataRoom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CProjectRecordFile in(&m_Project);
        FillTable(in, {{0x200, 3}, {0x2000, 0}, {0x24, 0}, {0x620, c.cltd}});
        if (c.room != 0xFFFF)
            FillTable(in, {{0x2001, c.room}});
        CFloorPlanRoom loaded(nullptr);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find(c.text), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}

namespace {

// Rooms over walls of a project at 1:48 (the default scale).
class RoomGeometry : public ::testing::Test {
protected:
    CFloorPlanWall* Wall(double x1, double y1, double x2, double y2, double height = 96.0)
    {
        auto* wall = new CFloorPlanWall(&m_Project, CPointD(x1, y1), CPointD(x2, y2));
        wall->m_Height = height;
        m_Project.InsertFloorPlanWall(wall, nullptr);
        return wall;
    }
    CFloorPlanRoom* Room(std::initializer_list<CFloorPlanWall*> walls)
    {
        auto* room = new CFloorPlanRoom(&m_Project);
        CFloorPlanWallArray list;
        for (CFloorPlanWall* wall : walls)
            list.Add(wall);
        room->SetWalls(list);
        m_Project.InsertFloorPlanRoom(room, nullptr);
        return room;
    }
    CProject m_Project;
};

} // namespace

TEST_F(RoomGeometry, AreaVolumeOutlineAndAnnotationLines)
{
    // 10 ft x 12 ft (120 x 144 in): 17,280 in² / 144 = 120 ft². The walls are 8 ft and 10 ft
    // high in equal lengths (two of 120, two of 144 in alternate, so weight by length):
    // H = (120 x 8 + 144 x 10 + 120 x 8 + 144 x 10) / 528 = 4,800 / 528 = 9.0909 ft.
    CFloorPlanWall* top = Wall(0.0, 0.0, 120.0, 0.0, 96.0);
    CFloorPlanWall* right = Wall(120.0, 144.0, 120.0, 0.0, 120.0); // drawn upward
    CFloorPlanWall* bottom = Wall(120.0, 144.0, 0.0, 144.0, 96.0);
    CFloorPlanWall* left = Wall(0.0, 144.0, 0.0, 0.0, 120.0);
    CFloorPlanRoom* room = Room({top, right, bottom, left});
    EXPECT_DOUBLE_EQ(room->GetArea(), 120.0);
    EXPECT_NEAR(room->GetVolume(), 120.0 * 4800.0 / 528.0, 1e-9);
    // The outline walks the chain from the top wall's first end.
    ASSERT_EQ(room->m_Outline.GetSize(), 4);
    EXPECT_EQ(room->m_Outline[0], CPointD(0.0, 0.0));
    EXPECT_EQ(room->m_Outline[1], CPointD(120.0, 0.0));
    EXPECT_EQ(room->m_Outline[2], CPointD(120.0, 144.0));
    EXPECT_EQ(room->m_Outline[3], CPointD(0.0, 144.0));
    EXPECT_EQ(room->GetHandleCount(), 4);
    CPointD grip;
    room->GetHandlePosition(grip, 3);
    EXPECT_DOUBLE_EQ(grip.x, 2.5); // 120 / 48
    EXPECT_DOUBLE_EQ(grip.y, 3.0); // 144 / 48

    // Equal lengths of 8 ft and 10 ft walls average 9 ft.
    CFloorPlanWall* a = Wall(0.0, 0.0, 120.0, 0.0, 96.0);
    CFloorPlanWall* b = Wall(120.0, 0.0, 120.0, 120.0, 120.0);
    CFloorPlanWall* c = Wall(120.0, 120.0, 0.0, 120.0, 96.0);
    CFloorPlanWall* d = Wall(0.0, 120.0, 0.0, 0.0, 120.0);
    CFloorPlanRoom* square = Room({a, b, c, d});
    EXPECT_DOUBLE_EQ(square->GetVolume(), 100.0 * 9.0);

    // Item 14: the extents joined by " X ", then the area; item 2 the tag and the zone.
    room->m_Name = "Den";
    std::vector<CString> lines;
    room->GetAnnotationItemLines(14, lines);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].Find(" X "), -1);
    EXPECT_NE(lines[1].Find("120"), -1);
    lines.clear();
    room->GetAnnotationItemLines(2, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "ZONE: Den");
}

TEST_F(RoomGeometry, ExposedPerimeterAndTheHitTest)
{
    // Two 120 x 120 in rooms sharing the interior wall at x 120: each has three exterior walls
    // of 10 ft (30 ft); the shared wall counts too (40 ft) once the other room is unconditioned.
    CFloorPlanWall* t1 = Wall(0.0, 0.0, 120.0, 0.0);
    CFloorPlanWall* shared = Wall(120.0, 0.0, 120.0, 120.0);
    CFloorPlanWall* b1 = Wall(120.0, 120.0, 0.0, 120.0);
    CFloorPlanWall* l1 = Wall(0.0, 120.0, 0.0, 0.0);
    CFloorPlanWall* t2 = Wall(120.0, 0.0, 240.0, 0.0);
    CFloorPlanWall* r2 = Wall(240.0, 0.0, 240.0, 120.0);
    CFloorPlanWall* b2 = Wall(240.0, 120.0, 120.0, 120.0);
    shared->SetExterior(false);
    CFloorPlanRoom* first = Room({t1, shared, b1, l1});
    CFloorPlanRoom* second = Room({t2, r2, b2, shared});
    EXPECT_DOUBLE_EQ(first->GetExposedPerimeter(), 30.0);
    second->m_bCalculateLoad = false;
    EXPECT_DOUBLE_EQ(first->GetExposedPerimeter(), 40.0);

    // 1:48: the first room spans 0 - 2.5 drawing inches.
    EXPECT_TRUE(first->IntersectsRect(CRectD(1.0, 1.0, 1.01, 1.01)));
    EXPECT_FALSE(first->IntersectsRect(CRectD(3.0, 1.0, 3.01, 1.01)));
    CFloorPlanRoom empty(&m_Project);
    EXPECT_TRUE(empty.IntersectsRect(CRectD(100.0, 100.0, 100.01, 100.01)));
    EXPECT_EQ(empty.GetArea(), 0.0);
    std::vector<CString> lines;
    empty.GetAnnotationItemLines(14, lines);
    EXPECT_TRUE(lines.empty());
}

TEST(CFloorPlanRoom, SortByTagComparesDigitRunsByValueAndIgnoresCase)
{
    // Tags R10, r2, B-1, R2 (a second room tagged like the second), R1: case-insensitive, the
    // digit runs by value, equal tags in their first order: B-1, R1, r2, R2, R10.
    CProject project;
    const char* tags[] = {"R10", "r2", "B-1", "R2", "R1"};
    std::vector<std::unique_ptr<CFloorPlanRoom>> rooms;
    CObArray array;
    for (const char* tag : tags) {
        rooms.push_back(std::make_unique<CFloorPlanRoom>(&project));
        rooms.back()->m_bUseOwnTag = true;
        rooms.back()->m_Tag = tag;
        array.Add(rooms.back().get());
    }
    CFloorPlanRoom::SortByTag(array);
    ASSERT_EQ(array.GetSize(), 5);
    const CFloorPlanRoom* expected[] = {rooms[2].get(), rooms[4].get(), rooms[1].get(), rooms[3].get(), rooms[0].get()};
    for (INT_PTR i = 0; i < 5; ++i)
        EXPECT_EQ(array.GetAt(i), expected[i]) << i;

    CObArray none;
    CFloorPlanRoom::SortByTag(none);
    EXPECT_EQ(none.GetSize(), 0);
}
