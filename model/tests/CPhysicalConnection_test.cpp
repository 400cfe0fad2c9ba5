#include "model/CPhysicalConnection.h"

#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/project/CProject.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// A wall with a window and a door. The global object index runs over the lists in their order
// (components, connectors, transfer air, walls, rooms, floor-plan objects, ...): with only these
// three listed, the wall is object 0, the window 1 and the door 2. The project owns them.
class PhysicalConnectionTest : public ::testing::Test {
protected:
    PhysicalConnectionTest()
        : m_Wall(new CFloorPlanWall(&m_Project)), m_Window(new CFloorPlanObj(&m_Project)),
          m_Door(new CFloorPlanObj(&m_Project))
    {
        m_Project.InsertFloorPlanWallAt(m_Wall, 0);
        m_Project.InsertFloorPlanObjAt(m_Window, 0);
        m_Project.InsertFloorPlanObjAt(m_Door, 1);
    }

    CProject m_Project;
    CFloorPlanWall* m_Wall;
    CFloorPlanObj* m_Window;
    CFloorPlanObj* m_Door;
};

} // namespace

TEST_F(PhysicalConnectionTest, StoresBothEndsAsGlobalIndexes)
{
    // The wall is object 0 and the door object 2 of the project's lists.
    CPhysicalConnection record(&m_Project, m_Wall, m_Door);
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(record, out);
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(out.GetObjectVersion(0x21), 0);

    CProject other;
    CProjectFile in(&m_Project);
    FillTable(in, {{0x21, 0}});
    CPhysicalConnection loaded(&other);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_pProject, &m_Project); // the file's project
    EXPECT_EQ(loaded.m_pContainer, m_Wall);
    EXPECT_EQ(loaded.m_pContained, m_Door);
}

TEST_F(PhysicalConnectionTest, EndsThatNameNothingAreNull)
{
    struct Case {
        const char* name;
        Bytes bytes;
        CProjectDispObj* container;
        CProjectDispObj* contained;
    };
    const Case cases[] = {
        {"no container", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, nullptr, m_Window},
        {"index past the lists", {1, 0, 0, 0, 3, 0, 0, 0}, m_Window, nullptr},
        {"large negative index", {0, 0, 0, 0x80, 0, 0, 0, 0}, nullptr, m_Wall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectFile in(&m_Project);
        FillTable(in, {{0x21, 0}});
        CPhysicalConnection loaded;
        Load(loaded, c.bytes, in);
        EXPECT_EQ(loaded.m_pContainer, c.container);
        EXPECT_EQ(loaded.m_pContained, c.contained);
    }

    // A null end, or an object the project does not hold, is stored as -1.
    CProjectDispObj stranger(&m_Project);
    CPhysicalConnection record(&m_Project, nullptr, &stranger);
    CProjectFile out(&m_Project);
    EXPECT_EQ(Store(record, out), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(PhysicalConnectionTest, OnlyVersionZeroIsRead)
{
    for (bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CProjectFile in(&m_Project);
        if (listed)
            FillTable(in, {{0x21, 1}});
        CPhysicalConnection loaded;
        try {
            Load(loaded, Bytes{0, 0, 0, 0, 1, 0, 0, 0}, in);
            ADD_FAILURE() << "read a version it does not know";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CPhysicalConnection"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
        EXPECT_EQ(loaded.m_pContainer, nullptr);
    }
}

TEST_F(PhysicalConnectionTest, CopiesShareTheObjectsTheyDoNotOwn)
{
    CPhysicalConnection record(&m_Project, m_Wall, m_Window);
    CPhysicalConnection copy(record);
    EXPECT_EQ(copy.m_pContainer, m_Wall);
    EXPECT_EQ(copy.m_pContained, m_Window);
    EXPECT_EQ(copy.m_pProject, &m_Project);
    EXPECT_TRUE(copy.IsKindOf(RUNTIME_CLASS(CPhysicalConnection)));
    CPhysicalConnectionArray list;
    list.Add(&record);
    EXPECT_EQ(list.Find(&record), 0);
    EXPECT_EQ(list.Find(&copy), -1);
    list.RemoveAll();
}
