// Chains that only a damaged or hostile file makes: accessories of accessories, linked copies of
// linked copies and containers inside containers tens of thousands deep, and two components
// that contain each other over and over. Each must load, list, remove and undo without
// exhausting the stack or taking quadratic time.
#include "model/project/CProject.h"

#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CPhysicalConnection.h"
#include "model/project/tests/ProjectFileKit.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using ProjectTestKit::Elements;

// Linked copies are followed one call per link only by questions a copy forwards; the removal
// and its undo walk them without nesting, so the chain can be as deep as a file could make it
// before loading cuts it. Accessories and containers are refreshed by undo with a walk up their
// chain, so they are taken at a depth far beyond what a loaded file can hold (the load cuts
// every chain at MaxLoadedChainDepth) and far beyond the removal's nesting limit.
constexpr int DeepChain = 50000;
constexpr int DeepestLoadable = 8 * CProject::MaxLoadedChainDepth;

// n components; the chain runs from the first to the last.
std::vector<CComponent*> AddChainComponents(CProject& project, int n)
{
    std::vector<CComponent*> components;
    for (int i = 0; i < n; ++i) {
        components.push_back(new CComponent(&project));
        project.InsertComponent(components.back(), nullptr);
    }
    return components;
}

struct DamagedChainCase {
    const char* name;
    // Builds the chain in the project; answers the object whose removal takes the whole chain.
    std::function<CProjectDispObj*(CProject&)> build;
};

const DamagedChainCase DamagedChainCases[] = {
    {"accessory of accessory",
     [](CProject& project) -> CProjectDispObj* {
         const std::vector<CComponent*> c = AddChainComponents(project, DeepestLoadable);
         // Attached from the far end, so that each attach finds its host without one.
         for (int i = DeepestLoadable - 1; i >= 1; --i)
             c[static_cast<std::size_t>(i)]->AttachToHost(c[static_cast<std::size_t>(i - 1)]);
         return c.front();
     }},
    {"linked copy of linked copy",
     [](CProject& project) -> CProjectDispObj* {
         const std::vector<CComponent*> ends = AddChainComponents(project, 2);
         std::vector<CConnector*> links;
         for (int i = 0; i < DeepChain; ++i) {
             auto* connector = new CConnector(&project);
             if (i == 0)
                 connector->SetEnds(ends[0], 0, ends[1], 0);
             else
                 connector->SetLinkedConnector(links.back());
             project.InsertConnector(connector);
             links.push_back(connector);
         }
         return links.front();
     }},
    {"container inside container",
     [](CProject& project) -> CProjectDispObj* {
         const std::vector<CComponent*> c = AddChainComponents(project, DeepestLoadable);
         for (int i = 0; i + 1 < DeepestLoadable; ++i)
             project.InsertPhysicalConnection(
                 new CPhysicalConnection(&project, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)]));
         return c.front();
     }},
};

struct ChainListsState {
    std::vector<CObject*> components, connectors, connections;
    bool operator==(const ChainListsState&) const = default;
};

ChainListsState ChainLists(const CProject& project)
{
    return {Elements(project.m_ComponentArray), Elements(project.m_ConnectorArray),
            Elements(project.m_PhysicalConnectionArray)};
}

} // namespace

TEST(DamagedChains, ADeepChainIsRemovedUndoneAndRedoneExactly)
{
    for (const DamagedChainCase& test : DamagedChainCases) {
        SCOPED_TRACE(test.name);
        CProject project(ProjectTestKit::TestDocument());
        // Built as a file load builds it: the network once, at the end.
        ++project.m_NetworkRebuildSuspend;
        CProjectDispObj* root = test.build(project);
        --project.m_NetworkRebuildSuspend;
        project.RebuildNetwork();
        project.ResetUndo();
        const ChainListsState before = ChainLists(project);

        project.RequestNewUndoStep();
        EXPECT_TRUE(project.RemoveObject(root));
        // Only the two free ends of the linked chain stay; every chain element goes.
        const ChainListsState after = ChainLists(project);
        EXPECT_EQ(0u, after.connectors.size());
        EXPECT_EQ(0u, after.connections.size());
        EXPECT_EQ(std::string(test.name) == "linked copy of linked copy" ? 2u : 0u, after.components.size());

        for (int round = 0; round < 2; ++round) {
            project.Undo();
            EXPECT_TRUE(ChainLists(project) == before);
            project.Redo();
            EXPECT_TRUE(ChainLists(project) == after);
        }
    }
}

TEST(DamagedChains, ContainersHoldingEachOtherOverAndOverListAndRemoveOnce)
{
    // A in B, B in A, repeated: a file of a few kilobytes.
    constexpr int Pairs = 2000;
    CProject project(ProjectTestKit::TestDocument());
    ++project.m_NetworkRebuildSuspend; // built as a file load builds it
    const std::vector<CComponent*> c = AddChainComponents(project, 3);
    CComponent* a = c[0];
    CComponent* b = c[1];
    CComponent* other = c[2];
    for (int i = 0; i < Pairs; ++i) {
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, a, b));
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, b, a));
    }
    project.InsertPhysicalConnection(new CPhysicalConnection(&project, b, other));
    --project.m_NetworkRebuildSuspend;
    project.RebuildNetwork();

    // Each component once, whatever the repeats: B holds A and the other one; A holds B.
    CComponentArray contents;
    project.GetContainedComponentsSorted(contents, a, true);
    std::vector<CObject*> listed = Elements(contents);
    std::sort(listed.begin(), listed.end());
    std::vector<CObject*> expected = {b, a, other};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, listed);

    project.ResetUndo();
    const ChainListsState before = ChainLists(project);
    project.RequestNewUndoStep();
    EXPECT_TRUE(project.RemoveObject(a));
    // A takes B (which it holds), and B takes the other one.
    EXPECT_EQ(0, project.m_ComponentArray.GetSize());
    EXPECT_EQ(0, project.m_PhysicalConnectionArray.GetSize());
    project.Undo();
    EXPECT_TRUE(ChainLists(project) == before);
}

TEST(DamagedChains, LoadedChainsAreCutWhereTheyRunTooDeepOrCloseARing)
{
    ProjectFileKit::RegisteredClasses classes;
    constexpr int Depth = CProject::MaxLoadedChainDepth;
    constexpr int N = 2 * Depth + 10;
    ProjectFileKit::Stored stored;
    {
        CProject project;
        const std::vector<CComponent*> c = AddChainComponents(project, N);
        for (int i = N - 1; i >= 1; --i)
            c[static_cast<std::size_t>(i)]->AttachToHost(c[static_cast<std::size_t>(i - 1)]);
        std::vector<CConnector*> links;
        for (int i = 0; i < N; ++i) {
            auto* connector = new CConnector(&project);
            if (i > 0)
                connector->SetLinkedConnector(links.back());
            project.InsertConnector(connector);
            links.push_back(connector);
        }
        // Containers inside containers, as deep; then two components holding each other.
        for (int i = 0; i + 1 < N; ++i)
            project.InsertPhysicalConnection(
                new CPhysicalConnection(&project, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)]));
        const std::vector<CComponent*> pair = AddChainComponents(project, 2);
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, pair[0], pair[1]));
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, pair[1], pair[0]));
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, pair[0], pair[1]));
        // A component and a connector that name themselves (only a file can).
        CComponent* self = AddChainComponents(project, 1).front();
        self->m_pHost = self;
        auto* selfLinked = new CConnector(&project);
        project.InsertConnector(selfLinked);
        selfLinked->m_pLinkedConnector = selfLinked;
        stored = ProjectFileKit::Store(project);
        self->m_pHost = nullptr;
        selfLinked->m_pLinkedConnector = nullptr;
    }
    CMessageBoxRecorder boxes;
    CProject loaded;
    ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
    ASSERT_EQ(N + 3, loaded.m_ComponentArray.GetSize());
    ASSERT_EQ(N + 1, loaded.m_ConnectorArray.GetSize());
    // One notice for all of them: two cuts in each long chain (depths 257 and 514) and the ring of
    // the pair holding each other, 3 x 2 + 1 = 7 links. (An object naming itself as its own host
    // or link never holds that link: its reader drops it.)
    ASSERT_EQ(1u, boxes.Entries().size());
    EXPECT_NE(-1, boxes.Entries()[0].text.Find("7 links were cut")) << boxes.Entries()[0].text.GetString();

    // Depths 0 .. Depth keep their pointer; the next one stands alone and starts a new chain.
    struct Expect {
        int index;
        int pointsTo; // -1: none
    };
    // Containment runs the other way (each component holds the next), so component i sits at
    // depth i and loses its container at Depth + 1, 2 * Depth + 2, ...
    for (const Expect& e :
         {Expect{0, -1}, Expect{1, 0}, Expect{Depth, Depth - 1}, Expect{Depth + 1, -1}, Expect{Depth + 2, Depth + 1},
          Expect{2 * Depth + 1, 2 * Depth}, Expect{2 * Depth + 2, -1}, Expect{N - 1, N - 2}}) {
        SCOPED_TRACE(e.index);
        CComponent* host = loaded.m_ComponentArray[e.index]->m_pHost;
        CConnector* link = loaded.m_ConnectorArray[e.index]->m_pLinkedConnector;
        EXPECT_EQ(e.pointsTo < 0 ? nullptr : loaded.m_ComponentArray[e.pointsTo], host);
        EXPECT_EQ(e.pointsTo < 0 ? nullptr : loaded.m_ConnectorArray[e.pointsTo], link);
        EXPECT_EQ(e.pointsTo < 0 ? nullptr : loaded.m_ComponentArray[e.pointsTo],
                  loaded.FindContainerComponent(loaded.m_ComponentArray[e.index], false));
    }
    EXPECT_EQ(nullptr, loaded.m_ComponentArray[N + 2]->m_pHost);
    EXPECT_EQ(nullptr, loaded.m_ConnectorArray[N]->m_pLinkedConnector);
    // Of the two holding each other, the ring is cut: one keeps its container, and every
    // connection that held the other is gone.
    CComponent* first = loaded.m_ComponentArray[N];
    CComponent* second = loaded.m_ComponentArray[N + 1];
    const CComponent* holderOfFirst = loaded.FindContainerComponent(first, false);
    const CComponent* holderOfSecond = loaded.FindContainerComponent(second, false);
    EXPECT_TRUE((holderOfFirst == second) != (holderOfSecond == first));
    EXPECT_EQ(N - 1 - 2 + 2, loaded.m_PhysicalConnectionArray.GetSize()) << "the chain's N - 1 less its two cuts, "
                                                                            "and the ring's one kept pair";
    // The outermost host of the deepest accessory is the head of its cut chain.
    EXPECT_EQ(loaded.m_ComponentArray[2 * Depth + 2], loaded.m_ComponentArray[N - 1]->GetOutermostHost());
}

// A host chain 300 deep opens with its first 257 components (depths 0 to 256) attached as they
// were; the 258th loses its host, and the user is told so, once, with the object named. What the
// load kept is saved and opens again without a cut.
TEST(DamagedChains, AChainCutOnLoadingIsToldAndWhatWasKeptIsSaved)
{
    ProjectFileKit::RegisteredClasses classes;
    constexpr int N = 300;
    constexpr int Kept = CProject::MaxLoadedChainDepth + 1; // components 0 .. 256 keep their hosts
    ProjectFileKit::Stored stored;
    {
        CProject project;
        const std::vector<CComponent*> c = AddChainComponents(project, N);
        for (int i = 0; i < N; ++i) {
            c[static_cast<std::size_t>(i)]->m_Tag.Format("C-%d", i);
            c[static_cast<std::size_t>(i)]->m_bUseOwnTag = true;
        }
        for (int i = N - 1; i >= 1; --i)
            c[static_cast<std::size_t>(i)]->AttachToHost(c[static_cast<std::size_t>(i - 1)]);
        stored = ProjectFileKit::Store(project);
    }

    CMessageBoxRecorder boxes;
    CProject loaded;
    ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
    ASSERT_EQ(N, loaded.m_ComponentArray.GetSize());
    EXPECT_EQ(loaded.m_ComponentArray[Kept - 2], loaded.m_ComponentArray[Kept - 1]->m_pHost);
    EXPECT_EQ(nullptr, loaded.m_ComponentArray[Kept]->m_pHost);
    EXPECT_EQ(loaded.m_ComponentArray[Kept], loaded.m_ComponentArray[N - 1]->GetOutermostHost());
    ASSERT_EQ(1u, boxes.Entries().size());
    const CString& notice = boxes.Entries()[0].text;
    EXPECT_NE(-1, notice.Find("One link was cut")) << notice.GetString();
    // The component that lost its host, by its tag: the accessory C-257 now tags as itself.
    EXPECT_NE(-1, notice.Find("C-257: no longer attached to its host")) << notice.GetString();
    EXPECT_EQ(MB_OK, boxes.Entries()[0].type & 0xF);

    // Saved as it was kept, it opens again as it is, with nothing to tell.
    const ProjectFileKit::Stored saved = ProjectFileKit::Store(loaded);
    boxes.Clear();
    CProject reopened;
    ProjectFileKit::Load(reopened, saved.m_Bytes, saved.m_Table);
    EXPECT_TRUE(boxes.Entries().empty());
    ASSERT_EQ(N, reopened.m_ComponentArray.GetSize());
    for (int i = 1; i < N; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i == Kept ? nullptr : reopened.m_ComponentArray[i - 1], reopened.m_ComponentArray[i]->m_pHost);
    }
}

TEST(DamagedCoordinates, APointBeyondTheDrawingOrNotFiniteRefusesTheFile)
{
    ProjectFileKit::RegisteredClasses classes;
    // Where a file puts its points: a component's position and a connector's route.
    struct Case {
        const char* name;
        double value; // in
        bool accepted;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Case& test :
         {Case{"at the limit", MaxDrawingCoordinate, true}, Case{"negative limit", -MaxDrawingCoordinate, true},
          Case{"just beyond", MaxDrawingCoordinate * 1.000001, false}, Case{"device overflow", 2.2e7, false},
          Case{"infinite", infinity, false}, Case{"not a number", std::numeric_limits<double>::quiet_NaN(), false}}) {
        for (const bool inRoute : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (inRoute ? " in a route" : " as a position"));
            ProjectFileKit::Stored stored;
            {
                CProject project;
                const std::vector<CComponent*> ends = AddChainComponents(project, 2);
                auto* connector = new CConnector(&project);
                connector->SetEnds(ends[0], 0, ends[1], 0);
                project.InsertConnector(connector);
                if (inRoute) {
                    connector->m_Route.RemoveAll();
                    connector->m_Route.Add(CPointD(0.0, 0.0));
                    connector->m_Route.Add(CPointD(test.value, 1.0));
                } else {
                    ends[1]->SetPosition(CPointD(2.0, test.value));
                }
                stored = ProjectFileKit::Store(project);
            }
            CMessageBoxRecorder boxes;
            CProject loaded;
            if (test.accepted) {
                ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
                EXPECT_EQ(0u, boxes.Entries().size());
                continue;
            }
            EXPECT_THROW(ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table), CUserException);
            ASSERT_EQ(1u, boxes.Entries().size());
            EXPECT_NE(-1, boxes.Entries()[0].text.Find("the file format is invalid"));
        }
    }
}

TEST(DamagedRooms, ARoomWhoseWallsDoNotCloseGoesWhenAProjectWithoutADocumentIsRead)
{
    // Only a damaged file (or one of another program) holds such a room. The project read
    // without a document records no undo; the room and its annotation must still be freed (the
    // sanitized run reports a leak otherwise).
    ProjectFileKit::RegisteredClasses classes;
    ProjectFileKit::Stored stored;
    {
        CProject project;
        auto* wall1 = new CFloorPlanWall(&project, CPointD(0.0, 0.0), CPointD(120.0, 0.0));
        auto* wall2 = new CFloorPlanWall(&project, CPointD(120.0, 0.0), CPointD(120.0, 96.0));
        project.InsertFloorPlanWallAt(wall1, 0);
        project.InsertFloorPlanWallAt(wall2, 1);
        auto* room = new CFloorPlanRoom(&project);
        room->m_WallArray.Add(wall1);
        room->m_WallArray.Add(wall2);
        project.InsertFloorPlanRoomAt(room, 0);
        auto* label = new CAnnotationFloorPlanObj(&project);
        label->m_pOwner = room;
        project.InsertAnnotation(label);
        stored = ProjectFileKit::Store(project);
    }
    CProject loaded;
    ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
    EXPECT_EQ(2, loaded.m_FloorPlanWallArray.GetSize());
    EXPECT_EQ(0, loaded.m_FloorPlanRoomArray.GetSize());
    EXPECT_EQ(0, loaded.m_AnnotationArray.GetSize());
}
