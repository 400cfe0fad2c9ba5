#include "model/CControlsViewport.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

template <class TArray> std::vector<const CObject*> Elements(const TArray& array)
{
    return std::vector<const CObject*>(array.begin(), array.end());
}

// A project of two components (objects 0, 1) and two connectors (objects 2, 3); its viewports
// follow in the controls-viewport list.
class ControlsViewportTest : public ::testing::Test {
protected:
    ControlsViewportTest()
    {
        for (CComponent*& component : m_Components) {
            component = new CComponent(&m_Project);
            m_Project.InsertComponent(component, nullptr);
        }
        for (CConnector*& connector : m_Connectors) {
            connector = new CConnector(&m_Project);
            m_Project.InsertConnector(connector);
        }
    }

    CProject m_Project;
    CComponent* m_Components[2] = {};
    CConnector* m_Connectors[2] = {};
};

} // namespace

TEST_F(ControlsViewportTest, NewFramesAndTheirConstructionForms)
{
    const CControlsViewportSource source(&m_Project);
    EXPECT_EQ(source.m_ClassTag, 0x401);
    EXPECT_EQ(source.m_Rect.left, 0.0);
    EXPECT_EQ(source.m_Rect.bottom, 0.0);
    EXPECT_EQ(source.m_Destination, nullptr);
    EXPECT_TRUE(source.m_NeedsSync);

    const CControlsViewportDestination destination(&m_Project);
    EXPECT_EQ(destination.m_ClassTag, 0x402);
    EXPECT_EQ(destination.m_Position.x, 0.0);
    EXPECT_EQ(destination.m_Position.y, 0.0);
    EXPECT_EQ(destination.m_Source, nullptr);
    EXPECT_EQ(destination.m_Size.cx, 0.01);
    EXPECT_EQ(destination.m_Size.cy, 0.01);
    EXPECT_EQ(destination.m_MirrorComponents.GetSize(), 0);

    // Pressed at (2, 3): a region 0.001 square. Dragged out to an inverted region 4 wide and
    // 1.5 high, the destination released at (10, 1) takes that size.
    CControlsViewportSource pressed(&m_Project, CPointD(2.0, 3.0));
    EXPECT_EQ(pressed.m_Rect.left, 2.0);
    EXPECT_EQ(pressed.m_Rect.top, 3.0);
    EXPECT_EQ(pressed.m_Rect.right, 2.001);
    EXPECT_EQ(pressed.m_Rect.bottom, 3.001);
    pressed.m_Rect = CRectD(6.0, 4.5, 2.0, 3.0);
    const CControlsViewportDestination released(&m_Project, CPointD(10.0, 1.0), &pressed);
    EXPECT_EQ(released.m_Position.x, 10.0);
    EXPECT_EQ(released.m_Position.y, 1.0);
    EXPECT_EQ(released.m_Source, &pressed);
    EXPECT_EQ(released.m_Size.cx, 4.0);
    EXPECT_EQ(released.m_Size.cy, 1.5);
}

TEST_F(ControlsViewportTest, CopiesKeepTheFrameButNotTheLinksOrMirrors)
{
    CControlsViewportSource source(&m_Project);
    source.m_Rect = CRectD(1.0, 2.0, 3.0, 4.0);
    CControlsViewportDestination destination(&m_Project, CPointD(5.0, 6.0), &source);
    source.m_Destination = &destination;
    source.m_NeedsSync = false;
    destination.m_MirrorComponents.Add(m_Components[0]);
    destination.m_MirrorConnectors.Add(m_Connectors[0]);

    const CControlsViewportSource sourceCopy(source);
    EXPECT_EQ(sourceCopy.m_Rect.right, 3.0);
    EXPECT_EQ(sourceCopy.m_Destination, nullptr);
    EXPECT_TRUE(sourceCopy.m_NeedsSync);

    const CControlsViewportDestination destinationCopy(destination);
    EXPECT_EQ(destinationCopy.m_Position.y, 6.0);
    EXPECT_EQ(destinationCopy.m_Source, &source);
    EXPECT_EQ(destinationCopy.m_Size.cx, 2.0);
    EXPECT_EQ(destinationCopy.m_MirrorComponents.GetSize(), 0);
    EXPECT_EQ(destinationCopy.m_MirrorConnectors.GetSize(), 0);
}

TEST_F(ControlsViewportTest, APairRoundTripsAndLinksBothWays)
{
    auto* source = new CControlsViewportSource(&m_Project);
    source->m_Rect = CRectD(-1.5, 2.25, 3.5, 4.75);
    source->SetUserTag("V-1");
    auto* destination = new CControlsViewportDestination(&m_Project, CPointD(7.5, -8.25), source);
    m_Project.InsertControlsViewport(source, nullptr);      // object 4
    m_Project.InsertControlsViewport(destination, nullptr); // object 5
    destination->m_MirrorComponents.Add(m_Components[1]);
    destination->m_MirrorComponents.Add(m_Components[0]);
    destination->m_MirrorConnectors.Add(m_Connectors[1]);

    CProjectRecordFile out(&m_Project);
    const Bytes sourceBytes = Store(*source, out);
    const Bytes destinationBytes = Store(*destination, out);
    EXPECT_EQ(out.GetObjectVersion(0x400), 0);
    EXPECT_EQ(out.GetObjectVersion(0x401), 0);
    EXPECT_EQ(out.GetObjectVersion(0x402), 0);

    // Neither the base nor anything past the display-object part adds fields of its own but
    // these.
    CProjectRecordFile baseFile(&m_Project);
    const Bytes sourceBase = BaseBytes<CControlsViewport>(*source, baseFile);
    EXPECT_EQ(sourceBase, BaseBytes<CProjectDispObj>(*source, baseFile));
    Bytes sourceOwn;
    AppendDoubles(sourceOwn, {-1.5, 2.25, 3.5, 4.75});
    ASSERT_TRUE(StartsWith(sourceBytes, sourceBase));
    EXPECT_EQ(After(sourceBytes, sourceBase), sourceOwn);

    const Bytes destinationBase = BaseBytes<CControlsViewport>(*destination, baseFile);
    Bytes destinationOwn;
    AppendDoubles(destinationOwn, {7.5, -8.25});
    AppendInt(destinationOwn, 4);
    AppendDword(destinationOwn, 2);
    AppendInt(destinationOwn, 1);
    AppendInt(destinationOwn, 0);
    AppendDword(destinationOwn, 1);
    AppendInt(destinationOwn, 3);
    ASSERT_TRUE(StartsWith(destinationBytes, destinationBase));
    EXPECT_EQ(After(destinationBytes, destinationBase), destinationOwn);

    // Read into a second project of the same objects, the source first as the project's list
    // order gives.
    CProject copyProject;
    for (int i = 0; i < 2; ++i)
        copyProject.InsertComponent(new CComponent(&copyProject), nullptr);
    for (int i = 0; i < 2; ++i)
        copyProject.InsertConnector(new CConnector(&copyProject));
    auto* loadedSource = new CControlsViewportSource(nullptr);
    loadedSource->m_NeedsSync = false;
    CProjectRecordFile in(&copyProject);
    FillTable(in, {{0x200, 3}, {0x400, 0}, {0x401, 0}, {0x402, 0}});
    EXPECT_EQ(Load(*loadedSource, sourceBytes, in), 0u);
    copyProject.InsertControlsViewport(loadedSource, nullptr);
    EXPECT_EQ(loadedSource->m_Tag, "V-1");
    EXPECT_EQ(loadedSource->m_Rect.left, -1.5);
    EXPECT_EQ(loadedSource->m_Rect.top, 2.25);
    EXPECT_EQ(loadedSource->m_Rect.right, 3.5);
    EXPECT_EQ(loadedSource->m_Rect.bottom, 4.75);
    EXPECT_TRUE(loadedSource->m_NeedsSync);
    EXPECT_EQ(loadedSource->m_Destination, nullptr);

    auto* loadedDestination = new CControlsViewportDestination(nullptr);
    EXPECT_EQ(Load(*loadedDestination, destinationBytes, in), 0u);
    copyProject.InsertControlsViewport(loadedDestination, nullptr);
    EXPECT_EQ(loadedDestination->m_Position.x, 7.5);
    EXPECT_EQ(loadedDestination->m_Position.y, -8.25);
    EXPECT_EQ(loadedDestination->m_Source, loadedSource);
    EXPECT_EQ(loadedSource->m_Destination, loadedDestination);
    EXPECT_EQ(Elements(loadedDestination->m_MirrorComponents),
              (std::vector<const CObject*>{copyProject.m_ComponentArray[1], copyProject.m_ComponentArray[0]}));
    EXPECT_EQ(Elements(loadedDestination->m_MirrorConnectors),
              (std::vector<const CObject*>{copyProject.m_ConnectorArray[1]}));
}

TEST_F(ControlsViewportTest, IndexesOfTheWrongKindAreSkipped)
{
    CControlsViewportDestination original(&m_Project);
    CProjectRecordFile out(&m_Project);
    Bytes bytes = BaseBytes<CControlsViewport>(original, out);
    AppendDoubles(bytes, {1.0, 2.0});
    AppendInt(bytes, 0);  // a component, not a source
    AppendDword(bytes, 4);
    AppendInt(bytes, 2);  // a connector among the components
    AppendInt(bytes, -1);
    AppendInt(bytes, 99); // names nothing
    AppendInt(bytes, 1);
    AppendDword(bytes, 2);
    AppendInt(bytes, 0);  // a component among the connectors
    AppendInt(bytes, 3);
    FillTable(out, {{0x402, 0}});

    CControlsViewportDestination loaded(nullptr);
    loaded.m_MirrorComponents.Add(m_Components[0]); // replaced by the file's lists
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Source, nullptr);
    EXPECT_EQ(Elements(loaded.m_MirrorComponents), (std::vector<const CObject*>{m_Components[1]}));
    EXPECT_EQ(Elements(loaded.m_MirrorConnectors), (std::vector<const CObject*>{m_Connectors[1]}));
}

TEST_F(ControlsViewportTest, OtherVersionsOfEachLevelAreRefused)
{
    CControlsViewportSource source(&m_Project);
    CControlsViewportDestination destination(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes sourceBytes = Store(source, out);
    const Bytes destinationBytes = Store(destination, out);

    const struct {
        const char* name;
        WORD tag;
        bool listed;
        const char* text;
    } cases[] = {
        {"base absent", 0x400, false, "CControlsViewport"},
        {"base version 1", 0x400, true, "CControlsViewport"},
        {"source absent", 0x401, false, "CControlsViewportSource"},
        {"source version 1", 0x401, true, "CControlsViewportSource"},
        {"destination absent", 0x402, false, "CControlsViewportDestination"},
        {"destination version 1", 0x402, true, "CControlsViewportDestination"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CProjectRecordFile in(&m_Project);
        FillTable(in, {{0x200, 3}});
        for (const WORD tag : {WORD{0x400}, WORD{0x401}, WORD{0x402}}) {
            if (tag != c.tag)
                FillTable(in, {{tag, 0}});
            else if (c.listed)
                FillTable(in, {{tag, 1}});
        }
        try {
            if (c.tag == 0x402) {
                CControlsViewportDestination loaded(nullptr);
                Load(loaded, destinationBytes, in);
            } else {
                CControlsViewportSource loaded(nullptr);
                Load(loaded, sourceBytes, in);
            }
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find(c.text), 0);
            EXPECT_EQ(e.m_Diagnostic.Find(CString(c.text) + "S"), -1);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
