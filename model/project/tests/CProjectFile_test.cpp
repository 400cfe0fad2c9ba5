#include "model/project/CProject.h"

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CControlPoint.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CManufacturerPreferred.h"
#include "model/CNote.h"
#include "model/CPhysicalConnection.h"
#include "model/CPlenum.h"
#include "model/CRelatedDocument.h"
#include "model/CRelatedDocumentPreferredFormat.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/CVariableSpeedDrive.h"
#include "model/project/ProjectClassFactory.h"
#include "model/project/tests/ProjectFileKit.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

// A named namespace: the test files of a unity build share one translation unit.
namespace ProjectFileTest {

using namespace ProjectFileKit;
using RecordArchive::Append;
using RecordArchive::AppendDword;
using RecordArchive::AppendWord;
using RecordArchive::RefusedAsUnreadable;

// The texts of the conversion notices, in the order a load shows them.
const char* const TransferAirText =
    "The transfer air implementation has changed.\n\nPlease edit the spaces and convert the old data.";
const char* const NoticeTexts[8] = {
    "The data required for the energy recovery, air-to-air component has changed.\n\nPlease enter new data for "
    "proper calculations.",
    "The cooling coil load calculations have been updated.\n\nPlease verify the coil load calculations.",
    "Some fan coil functionality has been removed. Contact Quorvex if you feel this functionality needs to be "
    "restored.\n\nPlease verify your fan coil design.",
    "Some fluid-to-air heat pump functionality has been removed. Contact Quorvex if you feel this functionality "
    "needs to be restored.\n\nPlease verify your fluid-to-air heat pump design.",
    "The redundant feature of components has been removed.\n\nA duplicate component has been created, but not "
    "connected. Please position and connect the component for proper scheduling.",
    "Some additional electrical data changed.\n\nPlease verify the additional electrical data entries in the "
    "project properties.",
    "The electric condensate pump data has changed for boiler feed, condensate return, deaerator, and surge tank "
    "components.\n\nPlease verify the electrical data for these components.",
    "The filter efficiency and type data have been changed to support MERV.\n\nPlease verify the MERV and type "
    "data for filters.",
};

class ProjectFile : public ::testing::Test {
protected:
    RegisteredClasses m_Classes;
};

// ---- A project with an object of every built class, every field told apart.

struct Sample {
    CFloorPlanDetail* detail;
    CComponent* plain;
    CTestBoiler* boiler;
    CPlenum* plenum;
    CSpace* space;
    CVariableSpeedDrive* drive;
    CConnector* connector;
    CPipeHydronic* pipe;
};

Sample FillSample(CProject& p)
{
    Sample s{};
    s.detail = new CFloorPlanDetail(&p);
    s.detail->SetPosition(CPointD(1.0, 2.0));
    s.plain = new CComponent(&p);
    s.plain->SetPosition(CPointD(3.0, 4.0));
    s.plain->m_Tag = "C-1";
    s.plain->m_bUseOwnTag = true;
    s.boiler = new CTestBoiler(&p);
    s.boiler->SetPosition(CPointD(5.0, 6.0));
    s.boiler->m_Rating = 750.0;
    s.plenum = new CPlenum(&p);
    s.plenum->SetPosition(CPointD(7.0, 8.0));
    s.space = new CSpace(&p);
    s.space->SetPosition(CPointD(9.0, 10.0));
    s.drive = new CVariableSpeedDrive(&p);
    s.drive->SetPosition(CPointD(11.0, 12.0));
    for (CComponent* c :
         {static_cast<CComponent*>(s.detail), s.plain, static_cast<CComponent*>(s.boiler),
          static_cast<CComponent*>(s.plenum), static_cast<CComponent*>(s.space), static_cast<CComponent*>(s.drive)})
        p.InsertComponentAt(c, static_cast<int>(p.m_ComponentArray.GetSize()));

    s.connector = new CConnector(&p);
    s.connector->m_pStartComponent = s.plain;
    s.connector->m_nStartPort = 0;
    s.connector->m_pEndComponent = s.boiler;
    s.connector->m_nEndPort = 1;
    s.connector->m_Route.Add(CPointD(3.0, 4.0));
    s.connector->m_Route.Add(CPointD(5.0, 4.0));
    s.connector->m_Route.Add(CPointD(5.0, 6.0));
    s.pipe = new CPipeHydronic(&p);
    s.pipe->m_EnteredLength = 2.5;
    s.pipe->m_Route.Add(CPointD(20.0, 1.0));
    s.pipe->m_Route.Add(CPointD(24.0, 1.0));
    p.InsertConnectorAt(s.connector, 0);
    p.InsertConnectorAt(s.pipe, 1);

    auto* transfer = new CTransferAir(&p);
    transfer->m_pFromSpace = s.space;
    transfer->m_ToName = "Corridor";
    transfer->m_Airflow[0] = 120.0;
    transfer->m_Airflow[1] = 140.0;
    p.InsertTransferAirAt(transfer, 0);

    // A 120 x 96 in office closed by four walls, clockwise from the top: opening the file
    // recalculates, which keeps a room only inside a closed loop of walls. Walls and room stand
    // on the main floor (0), the only one of a project without floors above or below, as the
    // calculation puts them.
    const CPointD corners[] = {{0.0, 0.0}, {120.0, 0.0}, {120.0, 96.0}, {0.0, 96.0}};
    CFloorPlanWallArray walls;
    for (int i = 0; i < 4; ++i) {
        auto* wall = new CFloorPlanWall(&p, corners[i], corners[(i + 1) % 4]);
        wall->m_Level = 0;
        p.InsertFloorPlanWallAt(wall, i);
        walls.Add(wall);
    }
    auto* room = new CFloorPlanRoom(&p);
    room->m_Name = "Office 101";
    room->SetWalls(walls);
    room->m_Level = 0;
    p.InsertFloorPlanRoomAt(room, 0);

    auto* projectAnnotation = new CAnnotationProject(&p);
    projectAnnotation->m_ItemIds.Add(ProjectAnnotationItem::Name);
    projectAnnotation->m_ItemIds.Add(ProjectAnnotationItem::Location);
    auto* text = new CAnnotationText(&p);
    text->m_Text = "Boiler room\r\nLevel 1";
    auto* ofBoiler = new CAnnotationComponent(&p);
    ofBoiler->m_pOwner = s.boiler;
    ofBoiler->m_ItemIds.Add(1);
    auto* ofPipe = new CAnnotationConnector(&p);
    ofPipe->m_pOwner = s.pipe;
    ofPipe->m_ItemIds.Add(2);
    int at = 0;
    for (CAnnotation* a : {static_cast<CAnnotation*>(projectAnnotation), static_cast<CAnnotation*>(text),
                           static_cast<CAnnotation*>(ofBoiler), static_cast<CAnnotation*>(ofPipe)})
        p.InsertAnnotationAt(a, at++);

    auto* shape = new CProjectShapeLine(&p);
    shape->m_Start = CPointD(1.0, 2.0);
    shape->m_End = CPointD(3.0, 4.0);
    shape->m_LineWidth = 0.03;
    shape->m_bOnTop = false;
    p.InsertProjectShapeAt(shape, 0);

    auto* source = new CControlsViewportSource(&p);
    source->m_Rect = CRectD(1.0, 1.0, 9.0, 7.0);
    auto* destination = new CControlsViewportDestination(&p);
    destination->m_Position = CPointD(40.0, 2.0);
    destination->m_Source = source;
    p.InsertControlsViewportAt(source, 0);
    p.InsertControlsViewportAt(destination, 1);

    auto* contained = new CPhysicalConnection(&p);
    contained->m_pContainer = s.plenum;
    contained->m_pContained = s.drive;
    p.InsertPhysicalConnectionAt(contained, 0);

    p.InsertLinkedFileAt(new CLinkedFile("C:\\Loads\\Building A.xml"), 0);

    p.m_RelatedDocumentTypeArray.Add(1);
    p.m_RelatedDocumentTypeArray.Add(3);
    auto* format = new CRelatedDocumentPreferredFormat;
    format->m_Kind = 1;
    format->m_Format = 2;
    p.m_RelatedDocumentPreferredFormatArray.Add(format);
    auto* document = new CRelatedDocument;
    document->m_Title = "Boiler IOM";
    document->m_FileName = "boiler-iom.pdf";
    p.m_RelatedDocumentArray.Add(document);

    DeleteArrayElements(p.m_CostDataArray);
    p.m_CostDataArray.Add(new CCostData(CostDataFlag::OwnDescription | CostDataFlag::OwnQuantity, "Crane", 2.0));
    p.m_CostDataArray.Add(new CCostData(3, "Permit", 1.0));
    auto* electrical = new CElectricalData;
    electrical->m_Tag = "EL-1";
    electrical->m_Description = "Panel feed";
    p.m_ElectricalDataArray.Add(electrical);
    DeleteArrayElements(p.m_ControlPointArray);
    auto* point = new CControlPoint;
    point->m_Description = "Supply temperature";
    point->m_Note = "BAS";
    p.m_ControlPointArray.Add(point);

    p.m_NoteArray.Add(new CNote("Verify boiler clearances.", 0x1B));
    p.m_NoteArray.Add(new CNote("Second note", 0x03));
    return s;
}

// Distinct values in settings of every block, so that a block read in the wrong place shows.
void SetDistinctSettings(CProject& p)
{
    p.m_ProjectName = "Riverside Clinic";
    p.m_ProjectLocation = "Providence";
    p.m_OptionFlags ^= 0x00000040;
    p.m_SchematicScale = 1.25;
    p.m_PageOrientation = 1;
    p.m_PrinterName = "Plotter 2";
    p.m_AnnotationItems = 0x4F3;
    p.m_NorthOrientation = 3;
}

// The display objects' common fields.
void ExpectSameDisplayObject(const CProjectDispObj& a, const CProjectDispObj& b, const char* what)
{
    EXPECT_EQ(a.m_ClassTag, b.m_ClassTag) << what;
    EXPECT_FALSE(a.Differs(b)) << what;
}

// The index of an object in the other project: the same slot of the same list.
template <class T> int SlotOf(const CObArray& array, const T* obj)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (array.GetAt(i) == obj)
            return static_cast<int>(i);
    return -1;
}

void ExpectSameLists(const CProject& a, const CProject& b)
{
    ASSERT_EQ(a.m_ComponentArray.GetSize(), b.m_ComponentArray.GetSize());
    for (INT_PTR i = 0; i < a.m_ComponentArray.GetSize(); ++i) {
        const CComponent& x = *a.m_ComponentArray[i];
        const CComponent& y = *b.m_ComponentArray[i];
        EXPECT_EQ(x.m_ClassTag, y.m_ClassTag) << "component " << i;
        EXPECT_EQ(x.GetRuntimeClass(), y.GetRuntimeClass()) << "component " << i;
        EXPECT_FALSE(x.Differs(y)) << "component " << i;
    }
    const auto* boilerA = dynamic_cast<const CTestBoiler*>(a.m_ComponentArray[2]);
    const auto* boilerB = dynamic_cast<const CTestBoiler*>(b.m_ComponentArray[2]);
    ASSERT_TRUE(boilerA && boilerB);
    EXPECT_EQ(boilerA->m_Rating, boilerB->m_Rating);

    ASSERT_EQ(a.m_ConnectorArray.GetSize(), b.m_ConnectorArray.GetSize());
    for (INT_PTR i = 0; i < a.m_ConnectorArray.GetSize(); ++i) {
        const CConnector& x = *a.m_ConnectorArray[i];
        const CConnector& y = *b.m_ConnectorArray[i];
        ExpectSameDisplayObject(x, y, "connector");
        EXPECT_EQ(SlotOf(a.m_ComponentArray, x.m_pStartComponent), SlotOf(b.m_ComponentArray, y.m_pStartComponent));
        EXPECT_EQ(SlotOf(a.m_ComponentArray, x.m_pEndComponent), SlotOf(b.m_ComponentArray, y.m_pEndComponent));
        EXPECT_EQ(x.m_nStartPort, y.m_nStartPort);
        EXPECT_EQ(x.m_nEndPort, y.m_nEndPort);
        ASSERT_EQ(x.m_Route.GetSize(), y.m_Route.GetSize());
        for (INT_PTR k = 0; k < x.m_Route.GetSize(); ++k)
            EXPECT_EQ(x.m_Route[k], y.m_Route[k]);
    }
    const auto* pipe = dynamic_cast<const CPipeHydronic*>(b.m_ConnectorArray[1]);
    ASSERT_NE(nullptr, pipe);
    EXPECT_EQ(2.5, pipe->m_EnteredLength);

    ASSERT_EQ(1, b.m_TransferAirArray.GetSize());
    const CTransferAir& ta = *b.m_TransferAirArray[0];
    EXPECT_EQ(b.m_ComponentArray[4], ta.m_pFromSpace);
    EXPECT_EQ(nullptr, ta.m_pToSpace);
    EXPECT_STREQ("Corridor", ta.m_ToName.GetString());
    EXPECT_EQ(120.0, ta.m_Airflow[0]);
    EXPECT_EQ(140.0, ta.m_Airflow[1]);

    ASSERT_EQ(4, b.m_FloorPlanWallArray.GetSize());
    for (INT_PTR i = 0; i < 4; ++i) {
        EXPECT_EQ(a.m_FloorPlanWallArray[i]->m_Start, b.m_FloorPlanWallArray[i]->m_Start);
        EXPECT_EQ(a.m_FloorPlanWallArray[i]->m_End, b.m_FloorPlanWallArray[i]->m_End);
    }
    ASSERT_EQ(1, b.m_FloorPlanRoomArray.GetSize());
    const CFloorPlanRoom& room = *b.m_FloorPlanRoomArray[0];
    EXPECT_STREQ("Office 101", room.m_Name.GetString());
    ASSERT_EQ(4, room.m_WallArray.GetSize());
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(b.m_FloorPlanWallArray[i], room.m_WallArray[i]) << "room wall " << i;
    EXPECT_EQ(0, b.m_FloorPlanObjArray.GetSize());

    ASSERT_EQ(a.m_AnnotationArray.GetSize(), b.m_AnnotationArray.GetSize());
    for (INT_PTR i = 0; i < a.m_AnnotationArray.GetSize(); ++i) {
        EXPECT_EQ(a.m_AnnotationArray[i]->GetRuntimeClass(), b.m_AnnotationArray[i]->GetRuntimeClass());
        // Owned annotations compare their owners by address: map them through the slots.
        if (auto* owned = dynamic_cast<const CAnnotationOwned*>(b.m_AnnotationArray[i])) {
            const auto* original = static_cast<const CAnnotationOwned*>(a.m_AnnotationArray[i]);
            const CObArray& listA = i == 2 ? static_cast<const CObArray&>(a.m_ComponentArray) : a.m_ConnectorArray;
            const CObArray& listB = i == 2 ? static_cast<const CObArray&>(b.m_ComponentArray) : b.m_ConnectorArray;
            EXPECT_EQ(SlotOf(listA, original->m_pOwner), SlotOf(listB, owned->m_pOwner)) << "annotation " << i;
            EXPECT_NE(nullptr, owned->m_pOwner) << "annotation " << i;
            EXPECT_EQ(original->m_ItemIds.GetSize(), owned->m_ItemIds.GetSize());
        } else {
            EXPECT_FALSE(a.m_AnnotationArray[i]->Differs(*b.m_AnnotationArray[i])) << "annotation " << i;
        }
    }

    ASSERT_EQ(1, b.m_ProjectShapeArray.GetSize());
    EXPECT_EQ(0x302, b.m_ProjectShapeArray[0]->m_ClassTag);
    EXPECT_EQ(0.03, b.m_ProjectShapeArray[0]->m_LineWidth);
    ASSERT_TRUE(b.m_ProjectShapeArray[0]->IsKindOf(RUNTIME_CLASS(CProjectShapeLine)));
    const auto* line = static_cast<const CProjectShapeLine*>(b.m_ProjectShapeArray[0]);
    EXPECT_EQ(line->m_Start, CPointD(1.0, 2.0));
    EXPECT_EQ(line->m_End, CPointD(3.0, 4.0));
    EXPECT_FALSE(b.m_ProjectShapeArray[0]->m_bOnTop);

    ASSERT_EQ(2, b.m_ControlsViewportArray.GetSize());
    const auto* source = dynamic_cast<const CControlsViewportSource*>(b.m_ControlsViewportArray[0]);
    const auto* destination = dynamic_cast<const CControlsViewportDestination*>(b.m_ControlsViewportArray[1]);
    ASSERT_TRUE(source && destination);
    EXPECT_EQ(1.0, source->m_Rect.left);
    EXPECT_EQ(1.0, source->m_Rect.top);
    EXPECT_EQ(9.0, source->m_Rect.right);
    EXPECT_EQ(7.0, source->m_Rect.bottom);
    EXPECT_EQ(CPointD(40.0, 2.0), destination->m_Position);
    EXPECT_EQ(source, destination->m_Source);

    ASSERT_EQ(1, b.m_PhysicalConnectionArray.GetSize());
    EXPECT_EQ(b.m_ComponentArray[3], b.m_PhysicalConnectionArray[0]->m_pContainer);
    EXPECT_EQ(b.m_ComponentArray[5], b.m_PhysicalConnectionArray[0]->m_pContained);

    ASSERT_EQ(1, b.m_LinkedFileArray.GetSize());
    EXPECT_STREQ("C:\\Loads\\Building A.xml", b.m_LinkedFileArray[0]->m_FileName.GetString());

    ASSERT_EQ(2, b.m_RelatedDocumentTypeArray.GetSize());
    EXPECT_EQ(1, b.m_RelatedDocumentTypeArray[0]);
    EXPECT_EQ(3, b.m_RelatedDocumentTypeArray[1]);
    ASSERT_EQ(1, b.m_RelatedDocumentPreferredFormatArray.GetSize());
    EXPECT_EQ(1, b.m_RelatedDocumentPreferredFormatArray[0]->m_Kind);
    EXPECT_EQ(2, b.m_RelatedDocumentPreferredFormatArray[0]->m_Format);
    ASSERT_EQ(1, b.m_RelatedDocumentArray.GetSize());
    EXPECT_STREQ("Boiler IOM", b.m_RelatedDocumentArray[0]->m_Title.GetString());
    EXPECT_STREQ("boiler-iom.pdf", b.m_RelatedDocumentArray[0]->m_FileName.GetString());

    ASSERT_EQ(2, b.m_CostDataArray.GetSize());
    EXPECT_STREQ("Crane", b.m_CostDataArray[0]->GetDescription().GetString());
    EXPECT_EQ(2.0, b.m_CostDataArray[0]->GetQuantity());
    EXPECT_STREQ("Permit", b.m_CostDataArray[1]->GetDescription().GetString());
    ASSERT_EQ(1, b.m_ElectricalDataArray.GetSize());
    EXPECT_STREQ("EL-1", b.m_ElectricalDataArray[0]->m_Tag.GetString());
    EXPECT_STREQ("Panel feed", b.m_ElectricalDataArray[0]->m_Description.GetString());
    ASSERT_EQ(1, b.m_ControlPointArray.GetSize());
    EXPECT_FALSE(a.m_ControlPointArray[0]->Differs(*b.m_ControlPointArray[0]));

    ASSERT_EQ(2, b.m_NoteArray.GetSize());
    EXPECT_FALSE(a.m_NoteArray[0]->Differs(*b.m_NoteArray[0]));
    EXPECT_FALSE(a.m_NoteArray[1]->Differs(*b.m_NoteArray[1]));
}

TEST_F(ProjectFile, SavedProjectReadsBackEqualAndWritesTheSameBytesAgain)
{
    CProject original;
    FillSample(original);
    SetDistinctSettings(original);
    // Saved as a user saves it: calculated, so its rooms, levels and annotation texts are those
    // every load computes again.
    original.Calculate(false);
    const Stored first = Store(original);

    CProject loaded;
    CMessageBoxRecorder boxes; // the transfer-air notice of every open
    EXPECT_EQ(0u, Load(loaded, first.m_Bytes, first.m_Table));
    EXPECT_FALSE(original.SettingsDiffer(loaded));
    ExpectSameLists(original, loaded);

    // The project's own entry leads the table: it is written before any field.
    ASSERT_FALSE(first.m_Table.empty());
    EXPECT_EQ(0x20, first.m_Table[0].m_Tag);
    EXPECT_EQ(57, first.m_Table[0].m_Version);

    const Stored second = Store(loaded);
    EXPECT_EQ(first.m_Bytes, second.m_Bytes);
}

// A station the table does not hold (a file from a larger table, or a damaged name) keeps its
// names and its site through open and save: emptied on the first open, the name would pick the
// table's first station on the next one and replace the site with that station's.
TEST_F(ProjectFile, WeatherNamesTheTableDoesNotHoldStayAsReadThroughOpenAndSave)
{
    CProject original;
    original.m_bInputWeatherData = 0;
    original.m_WeatherCountry = "USA";
    original.m_WeatherProvince = "Colorado";
    original.m_WeatherStation = "Pueblo Memorial";
    original.m_Latitude = 38.29;
    original.m_Longitude = 104.5;
    original.m_Altitude = 4726.0;
    const Stored first = Store(original);

    CProject opened;
    Load(opened, first.m_Bytes, first.m_Table);
    EXPECT_EQ(CString("USA"), opened.m_WeatherCountry);
    EXPECT_EQ(CString("Colorado"), opened.m_WeatherProvince);
    EXPECT_EQ(CString("Pueblo Memorial"), opened.m_WeatherStation);
    EXPECT_EQ(38.29, opened.m_Latitude);
    EXPECT_EQ(4726.0, opened.m_Altitude);
    const Stored second = Store(opened);

    CProject reopened;
    Load(reopened, second.m_Bytes, second.m_Table);
    EXPECT_EQ(CString("Pueblo Memorial"), reopened.m_WeatherStation);
    EXPECT_EQ(38.29, reopened.m_Latitude);
    EXPECT_EQ(second.m_Bytes, Store(reopened).m_Bytes);
}

// A tee left with two connectors (only a damaged file holds one) goes on opening and its two
// connectors become one. A project without a document records no undo: what goes is deleted all
// the same (the sanitized build checks that nothing is left behind).
TEST_F(ProjectFile, ATeeLeftWithTwoConnectorsGoesOnOpening)
{
    CProject original;
    auto* a = new CComponent(&original);
    a->SetPosition(CPointD(0.0, 0.0));
    auto* b = new CComponent(&original);
    b->SetPosition(CPointD(8.0, 0.0));
    auto* tee = new CTeePipeHydronic(&original);
    tee->SetPosition(CPointD(4.0, 0.0));
    for (CComponent* c : {static_cast<CComponent*>(a), static_cast<CComponent*>(b), static_cast<CComponent*>(tee)})
        original.InsertComponent(c, nullptr);
    auto* in = new CPipeHydronic(&original);
    in->m_Route.Add(CPointD(0.0, 0.0));
    in->m_Route.Add(CPointD(4.0, 0.0));
    in->SetEnds(a, 0, tee, 0);
    auto* out = new CPipeHydronic(&original);
    out->m_Route.Add(CPointD(4.0, 0.0));
    out->m_Route.Add(CPointD(8.0, 0.0));
    out->SetEnds(tee, 1, b, 0);
    original.InsertConnector(in);
    original.InsertConnector(out);
    const Stored stored = Store(original);

    CProject loaded;
    Load(loaded, stored.m_Bytes, stored.m_Table);
    ASSERT_EQ(2, loaded.m_ComponentArray.GetSize());
    for (const CComponent* c : loaded.m_ComponentArray)
        EXPECT_EQ(nullptr, dynamic_cast<const CTeePipeHydronic*>(c));
    ASSERT_EQ(1, loaded.m_ConnectorArray.GetSize());
    const CConnector& joined = *loaded.m_ConnectorArray[0];
    EXPECT_TRUE(joined.IsStartAt(loaded.m_ComponentArray[0], 0) || joined.IsEndAt(loaded.m_ComponentArray[0], 0));
    EXPECT_TRUE(joined.IsStartAt(loaded.m_ComponentArray[1], 0) || joined.IsEndAt(loaded.m_ComponentArray[1], 0));
}

TEST_F(ProjectFile, EmptyProjectRoundTripsWithEmptyLists)
{
    CProject original;
    DeleteArrayElements(original.m_ControlPointArray);
    const Stored stored = Store(original);
    CProject loaded;
    EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
    EXPECT_FALSE(original.SettingsDiffer(loaded));
    EXPECT_EQ(0, loaded.m_ComponentArray.GetSize());
    EXPECT_EQ(0, loaded.m_ControlPointArray.GetSize());
    EXPECT_EQ(0, loaded.m_NoteArray.GetSize());
}

// ---- Versions the project does not know

TEST_F(ProjectFile, NewerVersionsAndFilesWithoutTheProjectAreRefusedWithOneMessage)
{
    struct Case {
        const char* name;
        std::vector<CObjectVersion> table;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"version 58", {{0x20, 58}}, "CProject (stored version 58, current version 57)"},
        {"version 0xFFFE", {{0x1000, 9}, {0x20, 0xFFFE}}, "CProject (stored version 65534, current version 57)"},
        // A class the table does not list answers 0xFFFF.
        {"no project entry", {{0x1000, 9}}, "CProject (stored version 65535, current version 57)"},
        {"empty table", {}, "CProject (stored version 65535, current version 57)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        const Bytes bytes(64, 0);
        EXPECT_TRUE(RefusedAsUnreadable([&] { Load(project, bytes, c.table); }, c.diagnostic));
    }
}

// ---- A whole file of the oldest version

// A version-0 project written field by field: the header settings of that version, the four
// lists it had, the notes and the 46 bytes at the end. Records are written by their own classes,
// which enter their versions in the file's table.
Bytes WriteVersion0(CQuorvexFile& file, CProject& owner)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    const auto records = [&](auto&... record) { (record.Serialize(ar, &file), ...); };
    ar << BYTE{0x00};                                    // flags byte
    ar << CString("Boiler House") << CString("Level 2"); // name, location
    ar << 2500.0;                                        // altitude, ft
    CPsychrometricData heating(5.0, CPsychrometricData::GivenWetBulb, 4.0);
    CPsychrometricData cooling(88.0, CPsychrometricData::GivenWetBulb, 72.0);
    records(heating, cooling); // outside air by season
    ar << BYTE{0x33};          // annotation items
    ar << 1.25;                // schematic scale
    ar << BYTE{1};             // colour scheme
    CVoltPhase large(575, 3);
    CVoltPhase small(230, 1);
    records(large, small);
    ar << 2.0;                   // minimum motor size, hp
    ar << CString("Plotter A");  // printer
    ar << 850 << 1100;           // page, hundredths of an inch
    ar << BYTE{1} << WORD{9};    // orientation, paper size number
    ar << 25 << 50 << 75 << 100; // margins, hundredths of an inch
    for (int i = 0; i < 6; ++i) {
        CQuorvexFont font("Courier New", 6.0 + i, false);
        records(font);
    }
    // Components: one; connectors: none; annotations: one text; physical connections: none.
    CComponent component(&owner);
    component.SetPosition(CPointD(3.0, 4.0));
    ar << DWORD{1} << WORD{0x1000};
    records(component);
    ar << DWORD{0};
    CAnnotationText text(&owner);
    text.m_Text = "Old";
    ar << DWORD{1} << WORD{0x223};
    records(text);
    ar << DWORD{0};
    CNote note("From version 0", 0x03);
    ar << DWORD{1} << WORD{0x25};
    records(note);
    for (int i = 0; i < 46; ++i)
        ar << BYTE{0xEE};
    ar.Close();
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Records the re-attachment of connectors, the first of the steps that later work defines.
class CRecordingProject : public CProject {
public:
    using CProject::CProject;
    void ReconnectAllComponents() override { ++m_Reconnects; }
    int m_Reconnects = 0;
};

TEST_F(ProjectFile, AVersion0FileReadsItsBlocksSkips46BytesAndStillRunsTheStepsAfterLoading)
{
    CProject writer;
    CProjectTestFile written(&writer);
    const Bytes bytes = WriteVersion0(written, writer);

    CRecordingProject project;
    project.m_CoordinationMask = 0x0F;
    CProjectTestFile reading(&project);
    reading.AddObjectVersion(0x20, 0);
    for (INT_PTR i = 0; i < written.GetVersionTable().GetSize(); ++i)
        reading.AddObjectVersion(written.GetVersionTable()[i].m_Tag, written.GetVersionTable()[i].m_Version);
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.Serialize(ar, &reading);
    // Nothing of blocks 12 to 14 is read: the 46 bytes end the file.
    EXPECT_EQ(0u, ar.GetRemaining());
    EXPECT_STREQ("Boiler House", project.m_ProjectName.GetString());
    EXPECT_STREQ("Plotter A", project.m_PrinterName.GetString());
    ASSERT_EQ(1, project.m_ComponentArray.GetSize());
    EXPECT_EQ(CPointD(3.0, 4.0), project.m_ComponentArray[0]->GetPosition());
    ASSERT_EQ(1, project.m_AnnotationArray.GetSize());
    EXPECT_STREQ("Old", static_cast<CAnnotationText*>(project.m_AnnotationArray[0])->m_Text.GetString());
    ASSERT_EQ(1, project.m_NoteArray.GetSize());
    EXPECT_STREQ("From version 0", project.m_NoteArray[0]->m_Text.GetString());
    // The steps after loading ran.
    EXPECT_EQ(1, project.m_Reconnects);
    EXPECT_EQ(0xFFu, project.m_CoordinationMask);
}

// ---- The object-list block on its own, as older versions laid it out

// The block of lists for a version: `fill(listName)` appends each present list's bytes;
// lists are named as the file holds them.
using ListWriter = std::function<void(Bytes&, const char* list)>;

// Every list of the version in file order, each written by fill (which writes an empty list
// unless it has something for that list).
Bytes ListBlock(WORD version, const ListWriter& fill)
{
    Bytes b;
    const auto list = [&](const char* name, bool present) {
        if (present)
            fill(b, name);
    };
    list("components", true);
    list("connectors", true);
    list("transfer air", version >= 29);
    list("walls", version >= 14);
    list("rooms", version >= 14);
    list("floor-plan objects", version >= 14);
    list("annotations", true);
    list("shapes", version >= 15);
    list("viewports", version >= 36);
    list("physical connections", true);
    list("transfer air", version == 28);
    list("linked files", version >= 24);
    list("document types", version >= 31);
    list("preferred formats", version >= 31);
    list("documents", version >= 31);
    list("cost", version >= 12);
    list("electrical", version >= 13);
    list("control points", version >= 24);
    return b;
}

void EmptyList(Bytes& b, const char*)
{
    AppendDword(b, 0);
}

// A record's bytes as its class writes them today, with its classes entered in the table.
template <class T> Bytes RecordBytes(T& record, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        record.Serialize(ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads the block as the project does; returns the bytes left.
ULONGLONG LoadLists(CProject& project, CQuorvexFile& file, const Bytes& bytes, WORD version)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.SerializeObjectLists(ar, &file, version);
    return ar.GetRemaining();
}

TEST_F(ProjectFile, OlderVersionsReadOnlyTheListsTheyHold)
{
    // One record in every list the version holds: what is read shows which lists were there.
    struct Case {
        WORD version;
        bool floorPlan, shapes, viewports, linked, related, cost, electrical, points;
    };
    const Case cases[] = {
        // version  floor plan  shapes  viewports  linked  related  cost  electrical  points
        {6, false, false, false, false, false, false, false, false},
        {11, false, false, false, false, false, false, false, false},
        {12, false, false, false, false, false, true, false, false},
        {13, false, false, false, false, false, true, true, false},
        {14, true, false, false, false, false, true, true, false},
        {15, true, true, false, false, false, true, true, false},
        {24, true, true, false, true, false, true, true, true},
        {31, true, true, false, true, true, true, true, true},
        {36, true, true, true, true, true, true, true, true},
        {57, true, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CProject writer;
        CProjectTestFile wf(&writer);
        CFloorPlanWall wall(&writer, CPointD(0, 0), CPointD(10, 0));
        CProjectShapeLine shape(&writer);
        CControlsViewportSource viewport(&writer);
        CLinkedFile linked("C:\\a.xml");
        CRelatedDocument document;
        CCostData cost(CostDataFlag::OwnDescription, "Crane", 2.0);
        CElectricalData electrical;
        CControlPoint point;
        const auto one = [&](Bytes& b, WORD tag, const Bytes& record) {
            AppendDword(b, 1);
            AppendWord(b, tag);
            b.insert(b.end(), record.begin(), record.end());
        };
        const Bytes bytes = ListBlock(c.version, [&](Bytes& b, const char* list) {
            const std::string name = list;
            if (name == "walls")
                one(b, 0x2004, RecordBytes(wall, wf));
            else if (name == "shapes")
                one(b, 0x302, RecordBytes(shape, wf));
            else if (name == "viewports")
                one(b, 0x401, RecordBytes(viewport, wf));
            else if (name == "linked files")
                one(b, 0x3000, RecordBytes(linked, wf));
            else if (name == "documents")
                one(b, 0x2C, RecordBytes(document, wf));
            else if (name == "cost")
                one(b, 0x27, RecordBytes(cost, wf));
            else if (name == "electrical")
                one(b, 0x28, RecordBytes(electrical, wf));
            else if (name == "control points")
                one(b, 0x2A, RecordBytes(point, wf));
            else if (name == "document types")
                Append(b, {1, 0, 0, 0, 4}); // one type code, 4
            else
                EmptyList(b, list);
        });

        CProject project;
        CProjectTestFile rf(&project);
        for (INT_PTR i = 0; i < wf.GetVersionTable().GetSize(); ++i)
            rf.AddObjectVersion(wf.GetVersionTable()[i].m_Tag, wf.GetVersionTable()[i].m_Version);
        // A list the file does not hold keeps what the new project had (its default control
        // points); one it holds is emptied before it is read.
        const INT_PTR defaultPoints = project.m_ControlPointArray.GetSize();
        EXPECT_EQ(0u, LoadLists(project, rf, bytes, c.version));
        EXPECT_EQ(c.floorPlan ? 1 : 0, project.m_FloorPlanWallArray.GetSize());
        EXPECT_EQ(c.shapes ? 1 : 0, project.m_ProjectShapeArray.GetSize());
        EXPECT_EQ(c.viewports ? 1 : 0, project.m_ControlsViewportArray.GetSize());
        EXPECT_EQ(c.linked ? 1 : 0, project.m_LinkedFileArray.GetSize());
        EXPECT_EQ(c.related ? 1 : 0, project.m_RelatedDocumentArray.GetSize());
        EXPECT_EQ(c.related ? 1 : 0, project.m_RelatedDocumentTypeArray.GetSize());
        EXPECT_EQ(c.cost ? 1 : 0, project.m_CostDataArray.GetSize());
        EXPECT_EQ(c.electrical ? 1 : 0, project.m_ElectricalDataArray.GetSize());
        EXPECT_EQ(c.points ? 1 : defaultPoints, project.m_ControlPointArray.GetSize());
    }
}

TEST_F(ProjectFile, TransferAirOfVersion28StandsAfterThePhysicalConnections)
{
    for (WORD version : {28, 29}) {
        SCOPED_TRACE(version);
        CProject writer;
        CProjectTestFile wf(&writer);
        CTransferAir transfer(&writer);
        transfer.m_FromName = "Lobby";
        const Bytes record = RecordBytes(transfer, wf);
        int transferLists = 0;
        const Bytes bytes = ListBlock(version, [&](Bytes& b, const char* list) {
            if (std::string(list) == "transfer air") {
                ++transferLists;
                AppendDword(b, 1);
                AppendWord(b, 0x202);
                b.insert(b.end(), record.begin(), record.end());
            } else {
                EmptyList(b, list);
            }
        });
        EXPECT_EQ(1, transferLists);
        CProject project;
        CProjectTestFile rf(&project);
        for (INT_PTR i = 0; i < wf.GetVersionTable().GetSize(); ++i)
            rf.AddObjectVersion(wf.GetVersionTable()[i].m_Tag, wf.GetVersionTable()[i].m_Version);
        EXPECT_EQ(0u, LoadLists(project, rf, bytes, version));
        ASSERT_EQ(1, project.m_TransferAirArray.GetSize());
        EXPECT_STREQ("Lobby", project.m_TransferAirArray[0]->m_FromName.GetString());
    }
}

TEST_F(ProjectFile, TagsThatNameNoClassOfTheirListAreRefused)
{
    struct Case {
        const char* list; // as ListBlock names it
        WORD tag;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"components", 0x1039, "CProject: m_ComponentArray: Unsupported Object Type"}, // a gap of the range
        {"components", 0x1043, "CProject: m_ComponentArray: Unsupported Object Type"}, // the electric pump
        {"components", 0x109B, "CProject: m_ComponentArray: Unsupported Object Type"}, // past the range
        {"components", 0x1005, "CProject: m_ComponentArray: Unsupported Object Type"}, // a class not built
        {"components", 0x0210, "CProject: m_ComponentArray: Unsupported Object Type"}, // a connector's tag
        {"connectors", 0x021A, "CProject: m_ConnectorArray: Unsupported Object Type"},
        {"connectors", 0x1000, "CProject: m_ConnectorArray: Unsupported Object Type"},
        {"transfer air", 0x0201, "CProject: m_TransferAirArray: Unsupported Object Type"},
        {"walls", 0x2001, "CProject: m_FloorPlanWallArray: Unsupported Object Type"},
        {"rooms", 0x2004, "CProject: m_FloorPlanRoomArray: Unsupported Object Type"},
        {"floor-plan objects", 0x2004, "CProject: m_FloorPlanObjArray: Unsupported Object Type"},
        {"floor-plan objects", 0x2006, "CProject: m_FloorPlanObjArray: Unsupported Object Type"}, // past the range
        {"annotations", 0x0221, "CProject: m_AnnotationArray: Unsupported Object Type"},
        {"shapes", 0x0306, "CProject: m_ProjectShapeArray: Unsupported Object Type"},
        {"shapes", 0x0300, "CProject: m_ProjectShapeArray: Unsupported Object Type"},
        {"viewports", 0x0400, "CProject: m_ControlsViewportArray: Unsupported Object Type"},
        {"physical connections", 0x0022, "CProject: m_PhysicalConnectionArray: Unsupported Object Type"},
        {"linked files", 0x3001, "CProject: m_LinkedFileArray: Unsupported Object Type"},
        {"linked files", 0x3002, "CProject: m_LinkedFileArray: Unsupported Object Type"}, // not built
        {"preferred formats", 0x002C, "CProject: m_RelatedDocumentPreferredFormatArray: Unsupported Object Type"},
        {"documents", 0x002B, "CProject: m_RelatedDocumentArray: Unsupported Object Type"},
        {"cost", 0x0028, "CProject: m_CostDataArray: Unsupported Object Type"},
        {"electrical", 0x0027, "CProject: m_ElectricalDataArray: Unsupported Object Type"},
        {"control points", 0x0025, "CProject: m_ControlPointArray: Unsupported Object Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        SCOPED_TRACE(c.tag);
        const Bytes bytes = ListBlock(57, [&](Bytes& b, const char* list) {
            AppendDword(b, std::string(list) == c.list ? 1 : 0);
            if (std::string(list) == c.list)
                AppendWord(b, c.tag);
        });
        CProject project;
        CProjectTestFile file(&project);
        EXPECT_TRUE(RefusedAsUnreadable([&] { LoadLists(project, file, bytes, 57); },
                                        CString(c.diagnostic) + " (stored version 57, current version 57)"));
    }
}

TEST_F(ProjectFile, NotesAndManufacturerPreferencesRefuseForeignTags)
{
    CProject project;
    CProjectTestFile file(&project);
    Bytes notes;
    AppendDword(notes, 1);
    AppendWord(notes, 0x26);
    EXPECT_TRUE(RefusedAsUnreadable(
        [&] {
            CMemFile mem(notes.data(), notes.size());
            CArchive ar(&mem, CArchive::load);
            project.SerializeNotes(ar, &file, 57);
        },
        "CProject: m_NoteArray: Unsupported Object Type (stored version 57, current version 57)"));
    EXPECT_TRUE(RefusedAsUnreadable(
        [&] {
            CMemFile mem(notes.data(), notes.size());
            CArchive ar(&mem, CArchive::load);
            project.LoadManufacturerPreferences(ar, &file, 20);
        },
        "CProject: manufacturerPreferredArray: Unsupported Object Type (stored version 20, current version 57)"));
}

TEST_F(ProjectFile, ManufacturerPreferencesAreReadOnlyFromVersions19To24AndKeptNowhere)
{
    CProject writer;
    CProjectTestFile wf(&writer);
    CManufacturerPreferred preferred;
    Bytes bytes;
    AppendDword(bytes, 1);
    AppendWord(bytes, 0x29);
    const Bytes record = RecordBytes(preferred, wf);
    bytes.insert(bytes.end(), record.begin(), record.end());
    struct Case {
        WORD version;
        bool read;
    };
    for (const Case c : {Case{18, false}, Case{19, true}, Case{24, true}, Case{25, false}, Case{57, false}}) {
        SCOPED_TRACE(c.version);
        CProject project;
        CProjectTestFile rf(&project);
        rf.AddObjectVersion(0x29, 0);
        CMemFile mem(bytes.data(), bytes.size());
        CArchive ar(&mem, CArchive::load);
        project.LoadManufacturerPreferences(ar, &rf, c.version);
        EXPECT_EQ(c.read ? 0u : bytes.size(), ar.GetRemaining());
    }
}

TEST_F(ProjectFile, CountsBeyondTheBytesLeftAreRefusedBeforeAnythingIsSized)
{
    // Each list in turn claims 0x7FFFFFFF elements with only a few bytes behind it.
    for (const char* target : {"components", "annotations", "physical connections", "document types", "cost"}) {
        SCOPED_TRACE(target);
        const Bytes bytes = ListBlock(
            57, [&](Bytes& b, const char* list) { AppendDword(b, std::string(list) == target ? 0x7FFFFFFF : 0); });
        CProject project;
        CProjectTestFile file(&project);
        EXPECT_THROW(LoadLists(project, file, bytes, 57), CArchiveException);
    }
}

// ---- Upgrades of older classes

TEST_F(ProjectFile, AnOldClassIsReplacedInItsSlotAndWrittenAgainWithItsNewTag)
{
    CProject original;
    auto* first = new CComponent(&original);
    auto* old = new CTestBoiler(&original, OldImposedHeatingTag);
    old->SetPosition(CPointD(4.0, 5.0));
    old->m_Rating = 12.5;
    auto* last = new CComponent(&original);
    original.InsertComponentAt(first, 0);
    original.InsertComponentAt(old, 1);
    original.InsertComponentAt(last, 2);
    const Stored stored = Store(original);

    CProject loaded;
    EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
    ASSERT_EQ(3, loaded.m_ComponentArray.GetSize());
    EXPECT_EQ(0x1000, loaded.m_ComponentArray[0]->m_ClassTag);
    EXPECT_EQ(ImposedLoadTag, loaded.m_ComponentArray[1]->m_ClassTag);
    EXPECT_EQ(CPointD(4.0, 5.0), loaded.m_ComponentArray[1]->GetPosition());
    EXPECT_EQ(12.5, static_cast<CTestBoiler*>(loaded.m_ComponentArray[1])->m_Rating);
    EXPECT_EQ(0x1000, loaded.m_ComponentArray[2]->m_ClassTag);
    // The index follows the replacement: the new object is found at the old one's place.
    EXPECT_EQ(1, loaded.GetObjectIndex(loaded.m_ComponentArray[1]));

    const Stored again = Store(loaded);
    CProject reread;
    EXPECT_EQ(0u, Load(reread, again.m_Bytes, again.m_Table));
    EXPECT_EQ(ImposedLoadTag, reread.m_ComponentArray[1]->m_ClassTag);
}

TEST_F(ProjectFile, ComponentsOfOlderFilesClearProjectBitsTheyReadDifferently)
{
    struct Case {
        WORD tag;
        WORD version;
        DWORD bit;
        bool cleared;
    };
    // Bit 26 (0x4000000) and bit 24 (0x1000000) of the project flags.
    const Case cases[] = {
        {0x101F, 16, 0x4000000, true},  {0x101F, 17, 0x4000000, false}, {0x1025, 24, 0x4000000, true},
        {0x1026, 24, 0x4000000, true},  {0x1025, 25, 0x4000000, false}, {0x1040, 14, 0x1000000, true},
        {0x1041, 14, 0x1000000, true},  {0x1040, 15, 0x1000000, false}, {0x1003, 10, 0x4000000, false},
        {0x1003, 10, 0x1000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SCOPED_TRACE(c.version);
        ProjectClassFactory::RegisterClass(c.tag, MakeBoiler);
        CProject writer;
        CProjectTestFile wf(&writer);
        CTestBoiler component(&writer, c.tag);
        const Bytes record = RecordBytes(component, wf);
        const Bytes bytes = ListBlock(c.version, [&](Bytes& b, const char* list) {
            if (std::string(list) == "components") {
                AppendDword(b, 1);
                AppendWord(b, c.tag);
                b.insert(b.end(), record.begin(), record.end());
            } else {
                EmptyList(b, list);
            }
        });
        CProject project;
        project.m_OptionFlags |= c.bit;
        CProjectTestFile rf(&project);
        for (INT_PTR i = 0; i < wf.GetVersionTable().GetSize(); ++i)
            rf.AddObjectVersion(wf.GetVersionTable()[i].m_Tag, wf.GetVersionTable()[i].m_Version);
        EXPECT_EQ(0u, LoadLists(project, rf, bytes, c.version));
        EXPECT_EQ(c.cleared ? 0u : c.bit, project.m_OptionFlags & c.bit);
        if (c.tag != BoilerTag)
            ProjectClassFactory::RegisterClass(c.tag, nullptr);
    }
}

TEST_F(ProjectFile, Version7ConventionTurnsTheSideViewKindsToTheirTopViewAndTheFeedSystems)
{
    struct Case {
        WORD tag;
        bool topView;
        BYTE orientation; // operation 3 on code 0: three quarter turns, code 3
    };
    const Case cases[] = {
        {0x1002, true, 0},  {0x100B, true, 0},  {0x1012, true, 0},  {0x1028, true, 0},  {0x1034, true, 0},
        {0x103A, true, 0},  {0x103C, true, 0},  {0x1057, true, 0},  {0x1058, true, 0},  {0x105B, true, 0},
        {0x1060, true, 0},  {0x1068, true, 0},  {0x106E, true, 0},  {0x1070, true, 0},  {0x1071, true, 0},
        {0x1099, true, 0},  {0x109A, true, 0},  {0x1004, false, 3}, {0x107A, false, 3}, {0x1003, false, 0},
        {0x1035, false, 0}, {0x1039, false, 0}, {0x103D, false, 0}, {0x1059, false, 0}, {0x1061, false, 0},
        {0x1000, false, 0},
    };
    CProject project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        CTestBoiler component(&project, c.tag);
        project.UpgradeComponentForVersion7(&component);
        EXPECT_EQ(c.topView, component.m_bTopView);
        EXPECT_EQ(c.orientation, component.m_Orientation);
    }
}

TEST_F(ProjectFile, ProjectAnnotationsOfVersion26MergeTheirNameAndLocation)
{
    CProject writer;
    CProjectTestFile wf(&writer);
    // name, text, location, location, name, location
    const WORD items[] = {0, 0xFF, 1, 1, 0, 1};
    Bytes annotations;
    AppendDword(annotations, 6);
    for (WORD item : items) {
        if (item == 0xFF) {
            CAnnotationText text(&writer);
            AppendWord(annotations, 0x223);
            const Bytes r = RecordBytes(text, wf);
            annotations.insert(annotations.end(), r.begin(), r.end());
            continue;
        }
        CAnnotationProject annotation(&writer);
        annotation.m_ItemIds.Add(item);
        AppendWord(annotations, 0x222);
        const Bytes r = RecordBytes(annotation, wf);
        annotations.insert(annotations.end(), r.begin(), r.end());
    }
    for (WORD version : {26, 27}) {
        SCOPED_TRACE(version);
        const Bytes bytes = ListBlock(version, [&](Bytes& b, const char* list) {
            if (std::string(list) == "annotations")
                b.insert(b.end(), annotations.begin(), annotations.end());
            else
                EmptyList(b, list);
        });
        CProject project;
        CProjectTestFile rf(&project);
        for (INT_PTR i = 0; i < wf.GetVersionTable().GetSize(); ++i)
            rf.AddObjectVersion(wf.GetVersionTable()[i].m_Tag, wf.GetVersionTable()[i].m_Version);
        EXPECT_EQ(0u, LoadLists(project, rf, bytes, version));
        std::vector<std::vector<WORD>> got;
        for (INT_PTR i = 0; i < project.m_AnnotationArray.GetSize(); ++i) {
            std::vector<WORD> ids;
            if (auto* a = dynamic_cast<CAnnotationProject*>(project.m_AnnotationArray[i]))
                for (INT_PTR k = 0; k < a->m_ItemIds.GetSize(); ++k)
                    ids.push_back(a->m_ItemIds[k]);
            else
                ids.push_back(0xFF);
            got.push_back(ids);
        }
        if (version == 26) {
            // The first name takes the first location after it, the second name the last one;
            // the location between them stays.
            const std::vector<std::vector<WORD>> expected = {{0, 1}, {0xFF}, {1}, {0, 1}};
            EXPECT_EQ(expected, got);
        } else {
            const std::vector<std::vector<WORD>> expected = {{0}, {0xFF}, {1}, {1}, {0}, {1}};
            EXPECT_EQ(expected, got);
        }
    }
}

// ---- Steps after loading

TEST_F(ProjectFile, StepsAfterLoadingLeaveTheProjectReadyWithAnEmptyUndoHistory)
{
    CProject original;
    original.m_CoordinationMask = 0x0F;
    original.InsertComponentAt(new CComponent(&original), 0);
    const Stored stored = Store(original);

    CRecordingProject loaded(ProjectTestKit::TestDocument());
    loaded.m_CoordinationMask = 0x03;
    loaded.InsertComponent(new CComponent(&loaded), nullptr); // an undoable step before the load
    ASSERT_TRUE(loaded.CanUndo());
    EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
    EXPECT_EQ(1, loaded.m_Reconnects);
    EXPECT_EQ(0xFFu, loaded.m_CoordinationMask);
    EXPECT_FALSE(loaded.CanUndo());
    EXPECT_EQ(1, loaded.m_ComponentArray.GetSize());
}

TEST_F(ProjectFile, AnnotationsOfObjectsThatNoLongerExistAreDropped)
{
    CProject original;
    auto* kept = new CComponent(&original);
    original.InsertComponentAt(kept, 0);
    CConnector gone(&original); // never listed: its annotation is written without an object
    auto* ofGone = new CAnnotationConnector(&original);
    ofGone->m_pOwner = &gone;
    auto* ofKept = new CAnnotationComponent(&original);
    ofKept->m_pOwner = kept;
    auto* ofNothing = new CAnnotationComponent(&original);
    original.InsertAnnotationAt(new CAnnotationText(&original), 0);
    original.InsertAnnotationAt(ofGone, 1);
    original.InsertAnnotationAt(ofKept, 2);
    original.InsertAnnotationAt(ofNothing, 3);
    const Stored stored = Store(original);
    original.RemoveAnnotationAt(1); // not the project's: gone is a local
    delete ofGone;

    CProject loaded;
    EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
    ASSERT_EQ(2, loaded.m_AnnotationArray.GetSize());
    EXPECT_TRUE(loaded.m_AnnotationArray[0]->IsKindOf(RUNTIME_CLASS(CAnnotationText)));
    auto* annotation = dynamic_cast<CAnnotationComponent*>(loaded.m_AnnotationArray[1]);
    ASSERT_NE(nullptr, annotation);
    EXPECT_EQ(loaded.m_ComponentArray[0], annotation->m_pOwner);
}

TEST_F(ProjectFile, ConversionNoticesComeOncePerOpenInTheirOrder)
{
    // Two components raise overlapping bits; the transfer-air notice needs no bit.
    CProject original;
    auto* a = new CTestBoiler(&original);
    a->m_RaiseNotices = 0x80 | 0x02 | 0x20;
    auto* b = new CTestBoiler(&original);
    b->m_RaiseNotices = 0x02 | 0x01 | 0x08 | 0x04 | 0x40;
    original.InsertComponentAt(a, 0);
    original.InsertComponentAt(b, 1);
    original.InsertTransferAirAt(new CTransferAir(&original), 0);
    const Stored stored = Store(original);

    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        CProject loaded;
        CMessageBoxRecorder boxes;
        EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
        const std::vector<CString> expected = {TransferAirText, NoticeTexts[0], NoticeTexts[1], NoticeTexts[2],
                                               NoticeTexts[3],  NoticeTexts[5], NoticeTexts[6], NoticeTexts[7]};
        EXPECT_EQ(expected, boxes.Texts());
        for (const auto& entry : boxes.Entries())
            EXPECT_EQ(MB_OK, entry.type);
    }
}

TEST_F(ProjectFile, RedundantUnitsGetOneUnconnectedDuplicateEachAndOneNotice)
{
    CProject original;
    auto* first = new CTestBoiler(&original);
    first->SetPosition(CPointD(2.0, 3.0));
    first->m_EquipmentFlags |= EquipmentFlag::Redundant;
    first->m_RaiseNotices = ConversionNotice::RedundantUnits;
    auto* middle = new CTestBoiler(&original);
    middle->SetPosition(CPointD(10.0, 10.0));
    auto* last = new CTestBoiler(&original);
    last->SetPosition(CPointD(6.0, 7.0));
    last->m_Rating = 300.0;
    last->m_EquipmentFlags |= EquipmentFlag::Redundant;
    original.InsertComponentAt(first, 0);
    original.InsertComponentAt(middle, 1);
    original.InsertComponentAt(last, 2);
    auto* pipe = new CConnector(&original);
    pipe->m_pStartComponent = last;
    pipe->m_nStartPort = 0;
    original.InsertConnectorAt(pipe, 0);
    const Stored stored = Store(original);

    CProject loaded;
    CMessageBoxRecorder boxes;
    EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
    EXPECT_EQ(std::vector<CString>{NoticeTexts[4]}, boxes.Texts());
    ASSERT_EQ(5, loaded.m_ComponentArray.GetSize());
    // 2 + 0.5 = 2.5, 3 + 0.5 = 3.5; 6 + 0.5 = 6.5, 7 + 0.5 = 7.5.
    const CPointD expected[] = {{2.0, 3.0}, {2.5, 3.5}, {10.0, 10.0}, {6.0, 7.0}, {6.5, 7.5}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], loaded.m_ComponentArray[i]->GetPosition()) << i;
    EXPECT_EQ(300.0, static_cast<CTestBoiler*>(loaded.m_ComponentArray[4])->m_Rating);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0, loaded.m_ComponentArray[i]->m_EquipmentFlags & EquipmentFlag::Redundant) << i;
    // The duplicate is not connected: the connector still starts at its source.
    ASSERT_EQ(1, loaded.m_ConnectorArray.GetSize());
    EXPECT_EQ(loaded.m_ComponentArray[3], loaded.m_ConnectorArray[0]->m_pStartComponent);
}

TEST_F(ProjectFile, AnExampleOpenedFromTheExamplesFolderForgetsItsPrinter)
{
    CProject original;
    original.m_PrinterName = "Plotter 2";
    original.m_PaperSizeNumber = 9;
    const Stored stored = Store(original);
    for (bool example : {false, true}) {
        SCOPED_TRACE(example);
        CProject loaded;
        loaded.m_bOpeningExample = example;
        EXPECT_EQ(0u, Load(loaded, stored.m_Bytes, stored.m_Table));
        EXPECT_STREQ(example ? "" : "Plotter 2", loaded.m_PrinterName.GetString());
        EXPECT_EQ(example ? 0 : 9, loaded.m_PaperSizeNumber);
    }
}

TEST_F(ProjectFile, MetricProjectsSnapSizesThatAreStandardInMillimetresOrKilowatts)
{
    struct Case {
        const char* name;
        bool metric;
        bool motor;
        double size;     // in or hp
        double expected; // in or hp
    };
    const Case cases[] = {
        // 0.590551 in x 25.4 = 14.99999 mm, within 0.001 of the standard 15 mm -> 1/2 in.
        {"15 mm pipe", true, false, 0.590551, 0.5},
        // 0.5906 in x 25.4 = 15.00124 mm: not within 0.001 of 15 mm; stays.
        {"not quite 15 mm", true, false, 0.5906, 0.5906},
        // 0.75 in is a standard inch size already.
        {"3/4 in", true, false, 0.75, 0.75},
        // 0.496178 hp x 0.7457 = 0.37000 kW, the standard 0.37 kW -> 0.5 hp.
        {"0.37 kW motor", true, true, 0.496178, 0.5},
        // English projects change nothing.
        {"English pipe", false, false, 0.590551, 0.590551},
        {"English motor", false, true, 0.496178, 0.496178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        if (c.metric)
            project.m_OptionFlags |= ProjectOption::Metric;
        else
            project.m_OptionFlags &= ~ProjectOption::Metric;
        project.ApplyUnitSettings();
        double size = c.size;
        if (c.motor)
            project.AdjustMotorSize(size);
        else
            project.AdjustNominalSize(size);
        EXPECT_NEAR(c.expected, size, 1e-9);
    }
}

// ---- The open-properties shortcut beside the file

TEST_F(ProjectFile, TheOpenPropertiesShortcutIsWrittenOnlyWithItsFlagAndOnlyBesideAFile)
{
    TempFolder temp;
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        const std::filesystem::path folder = temp / (flag ? "with" : "without");
        std::filesystem::create_directories(folder);
        CProject project;
        if (flag)
            project.m_OptionFlags |= 0x400;
        CProjectTestFile file(&project);
        CFile disk;
        ASSERT_TRUE(disk.Open(CString((folder / "Plant.vantrel").string()), CFile::modeCreate | CFile::modeWrite));
        {
            CArchive ar(&disk, CArchive::store);
            project.Serialize(ar, &file);
            ar.Close();
        }
        disk.Close();
        int others = 0;
        bool shortcut = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename() == "Plant.vantrel")
                continue;
            ++others;
            shortcut = entry.path().filename().string().find("Plant(OpenProperties#).") == 0 &&
                       std::filesystem::file_size(entry.path()) == 0;
        }
        EXPECT_EQ(flag ? 1 : 0, others);
        EXPECT_EQ(flag, shortcut);
    }

    // A memory archive has no path: nothing is created anywhere.
    CProject project;
    project.m_OptionFlags |= 0x400;
    const Stored stored = Store(project);
    EXPECT_FALSE(stored.m_Bytes.empty());
}

// ---- The linked-file look-up

TEST_F(ProjectFile, FindLinkedFileMatchesTheClassAndThePathIgnoringCase)
{
    CProject project;
    auto* a = new CLinkedFile("C:\\Loads\\Building A.xml");
    auto* b = new CLinkedFile("C:\\Loads\\building b.xml");
    project.InsertLinkedFileAt(a, 0);
    project.InsertLinkedFileAt(b, 1);
    EXPECT_EQ(a, project.FindLinkedFile(RUNTIME_CLASS(CLinkedFile), "c:\\loads\\BUILDING A.XML"));
    EXPECT_EQ(b, project.FindLinkedFile(RUNTIME_CLASS(CLinkedFile), "C:\\Loads\\Building B.xml"));
    EXPECT_EQ(a, project.FindLinkedFile(RUNTIME_CLASS(CObject), "C:\\Loads\\Building A.xml"));
    EXPECT_EQ(nullptr, project.FindLinkedFile(RUNTIME_CLASS(CLinkedFile), "C:\\Loads\\Building A"));
    EXPECT_EQ(nullptr, project.FindLinkedFile(RUNTIME_CLASS(CComponent), "C:\\Loads\\Building A.xml"));
}

// ---- The class factory's table

TEST(ProjectClassFactory, ListsAcceptTheirTagsWhetherOrNotTheClassIsBuilt)
{
    using ProjectClassFactory::Accepts;
    using ProjectClassFactory::List;
    struct Case {
        List list;
        WORD tag;
        bool accepted;
    };
    const Case cases[] = {
        {List::Component, 0x1000, true},         {List::Component, 0x109A, true},
        {List::Component, 0x0FFF, false},        {List::Component, 0x109B, false},
        {List::Component, 0x1039, false},        {List::Component, 0x103D, false},
        {List::Component, 0x1043, false},        {List::Component, 0x105A, false},
        {List::Component, 0x1073, false},        {List::Component, 0x1020, true},
        {List::Connector, 0x0210, true},         {List::Connector, 0x0219, true},
        {List::Connector, 0x021A, false},        {List::TransferAir, 0x0202, true},
        {List::FloorPlanWall, 0x2004, true},     {List::FloorPlanWall, 0x2001, false},
        {List::FloorPlanRoom, 0x2001, true},     {List::FloorPlanObj, 0x2002, true},
        {List::FloorPlanObj, 0x2003, true},      {List::FloorPlanObj, 0x2005, true},
        {List::FloorPlanObj, 0x2004, false},     {List::FloorPlanObj, 0x2001, false},
        {List::Annotation, 0x0222, true},        {List::Annotation, 0x0226, true},
        {List::Annotation, 0x0220, false},       {List::Annotation, 0x0221, false},
        {List::ProjectShape, 0x0301, true},      {List::ProjectShape, 0x0306, false},
        {List::ProjectShape, 0x030D, true},      {List::ProjectShape, 0x030E, false},
        {List::ControlsViewport, 0x0401, true},  {List::ControlsViewport, 0x0402, true},
        {List::ControlsViewport, 0x0400, false}, {List::LinkedFile, 0x3000, true},
        {List::LinkedFile, 0x300A, true},        {List::LinkedFile, 0x3003, false},
        {List::LinkedFile, 0x300C, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, Accepts(c.list, c.tag)) << std::hex << c.tag;
}

TEST(ProjectClassFactory, OnlyRegisteredClassesAreMadeAndOnlyForTheirList)
{
    ProjectClassFactory::RegisterModel();
    CProject project;
    std::unique_ptr<CObject> component(
        ProjectClassFactory::Create(ProjectClassFactory::List::Component, 0x1011, &project));
    EXPECT_TRUE(component && component->IsKindOf(RUNTIME_CLASS(CPlenum)));
    // A plenum's tag in the connector list is not a connector.
    EXPECT_EQ(nullptr, ProjectClassFactory::Create(ProjectClassFactory::List::Connector, 0x1011, &project));
    // A tag of the list whose family is not built.
    EXPECT_EQ(nullptr, ProjectClassFactory::Create(ProjectClassFactory::List::Component, 0x1005, &project));
    EXPECT_EQ(nullptr, ProjectClassFactory::GetUpgrade(0x1005));
}

} // namespace ProjectFileTest
