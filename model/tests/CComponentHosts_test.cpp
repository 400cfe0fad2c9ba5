#include "model/CComponent.h"

#include "model/CConnector.h"
#include "model/CPhysicalConnection.h"
#include "model/CVariableSpeedDrive.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/TestProject.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace RecordArchive;
using ProjectTestKit::TestDocument;

namespace {

// A project of a document, so that removals are recorded for undo (the items keep what was
// removed), whose requests to re-attach the connectors are counted.
class HostsTest : public ::testing::Test {
protected:
    HostsTest() : m_Project(TestDocument()) {}

    // Lists the component at the end of the project's component list.
    template <class T> T* Add(T* component)
    {
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    // A listed connector whose start is at the component's port, its other end free.
    CConnector* AddConnectorAt(CComponent* component, int port)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(component, port, nullptr, -1);
        m_Project.InsertConnector(connector);
        return connector;
    }
    // Lists a physical connection that places contained inside container.
    void PlaceInside(CProjectDispObj* container, CProjectDispObj* contained)
    {
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, contained));
    }
    // The objects removed from the project since the last new undo step, in order.
    std::vector<const CObject*> Removed() const
    {
        std::vector<const CObject*> removed;
        if (m_Project.m_bNewUndoLevel || m_Project.m_CurrentUndoLevel == 0)
            return removed;
        const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(m_Project.m_CurrentUndoLevel - 1);
        for (int i = 0; i < level->GetSize(); ++i) {
            const auto* item = dynamic_cast<const CUndoListItem*>(level->GetItem(i));
            if (item && !item->IsInsert())
                removed.push_back(item->GetObject());
        }
        return removed;
    }
    std::vector<const CObject*> Listed(const CObArray& list) const
    {
        std::vector<const CObject*> listed;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            listed.push_back(list.GetAt(i));
        return listed;
    }

    CTestProject m_Project;
};

// The objects the lists hold, null entries included, in order.
std::vector<CObject*> Entries(const CObArray& list)
{
    std::vector<CObject*> entries;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        entries.push_back(list.GetAt(i));
    return entries;
}

// Deletes what a creation appended (the caller would have inserted it into the project).
void DeleteEntries(CObArray& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        delete list.GetAt(i);
    list.RemoveAll();
}

// ---- Integral controller

TEST_F(HostsTest, IntegralControllerMakesExactlyOneAccessory)
{
    CComponent& unit = *Add(new CComponent(&m_Project));
    CObArray toAdd;
    CObArray partners;

    // Without the option nothing is made.
    unit.CreateAttachedComponents(toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);
    EXPECT_EQ(partners.GetSize(), 0);

    // An accessory of another kind does not count.
    Add(new CComponent(&m_Project, &unit, 0));
    unit.m_bIntegralController = true;
    unit.CreateAttachedComponents(toAdd, partners);
    ASSERT_EQ(toAdd.GetSize(), 2);
    EXPECT_EQ(toAdd.GetAt(1), nullptr);
    EXPECT_EQ(Entries(partners), std::vector<CObject*>{nullptr});
    auto* controller = static_cast<CComponent*>(toAdd.GetAt(0));
    EXPECT_EQ(controller->GetRuntimeClass(), RUNTIME_CLASS(CComponent));
    EXPECT_EQ(controller->m_pHost, &unit);
    EXPECT_EQ(controller->m_Configuration, AccessoryKind::IntegralController);
    EXPECT_EQ(controller->m_pProject, &m_Project);

    // Once the project holds it (and owns it), asking again adds nothing.
    Add(controller);
    CObArray again;
    CObArray againPartners;
    unit.CreateAttachedComponents(again, againPartners);
    EXPECT_EQ(again.GetSize(), 0);
    EXPECT_EQ(againPartners.GetSize(), 0);
}

TEST_F(HostsTest, SwitchingTheIntegralControllerOnRemovesTheControlWiring)
{
    // The unit has three control ports; one component is attached to it, another is not.
    CComponent& unit = *Add(new CComponent(&m_Project));
    unit.m_ControlConnectPointArray.SetSize(3);
    unit.m_bRebuildNeeded = false;
    CComponent& attached = *Add(new CComponent(&m_Project, &unit, 5));
    CComponent& stranger = *Add(new CComponent(&m_Project));

    const CConnector* w1 = AddConnectorAt(&unit, Control0);
    const CConnector* w2 = AddConnectorAt(&unit, Control2);
    const CConnector* w3 = AddConnectorAt(&unit, Control2);
    const CConnector* w4 = AddConnectorAt(&attached, Control1);
    const CConnector* pipe = AddConnectorAt(&unit, 0);                 // a process port keeps its pipe
    const CConnector* strangerWire = AddConnectorAt(&stranger, Control0); // not attached to the unit
    const CConnector* beyondList = AddConnectorAt(&unit, Control3);      // past the unit's three control ports
    m_Project.RequestNewUndoStep();

    unit.SetIntegralController(true);

    // Port by port, the unit before what is attached to it: port 0 w1, port 1 w4, port 2 w2, w3.
    EXPECT_EQ(Removed(), (std::vector<const CObject*>{w1, w4, w2, w3}));
    EXPECT_EQ(Listed(m_Project.m_ConnectorArray), (std::vector<const CObject*>{pipe, strangerWire, beyondList}));
    EXPECT_TRUE(unit.m_bIntegralController);
    EXPECT_TRUE(unit.m_bRebuildNeeded);
    EXPECT_EQ(m_Project.m_ReconnectAllCalls, 0);

    // The next rebuild gives the two network ports.
    unit.RebuildFromMaster(false, false);
    ASSERT_EQ(unit.m_ControlConnectPointArray.GetSize(), 2);
    EXPECT_EQ(unit.m_ControlConnectPointArray[0].m_Name, CString("Network 1"));

    // Unchanged: nothing happens.
    unit.SetIntegralController(true);
    EXPECT_EQ(Removed().size(), 4u);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 3);
}

TEST_F(HostsTest, SwitchingTheIntegralControllerOffRemovesItsAccessory)
{
    CComponent& unit = *Add(new CComponent(&m_Project));
    unit.m_bIntegralController = true;
    const CComponent* controller = Add(new CComponent(&m_Project, &unit, AccessoryKind::IntegralController));
    const CComponent* viewportCopy = Add(new CComponent(&m_Project, &unit, 0));
    const CConnector* wire = AddConnectorAt(&unit, Control0);
    m_Project.RequestNewUndoStep();

    unit.SetIntegralController(false);

    EXPECT_FALSE(unit.m_bIntegralController);
    EXPECT_EQ(Removed(), std::vector<const CObject*>{controller});
    EXPECT_EQ(m_Project.m_ReconnectAllCalls, 1);
    EXPECT_EQ(Listed(m_Project.m_ComponentArray), (std::vector<const CObject*>{&unit, viewportCopy}));
    EXPECT_EQ(Listed(m_Project.m_ConnectorArray), std::vector<const CObject*>{wire});
    EXPECT_TRUE(unit.m_bRebuildNeeded);

    // Without an accessory the connectors are still re-attached; a component never removes
    // itself even when it looks like its own accessory (a host ring written directly, as a
    // damaged state could hold it).
    CComponent* odd = Add(new CComponent(&m_Project));
    odd->m_bIntegralController = true;
    odd->m_Configuration = AccessoryKind::IntegralController;
    odd->m_pHost = odd;
    m_Project.NoteRelationsChanged(odd);
    m_Project.RequestNewUndoStep();
    odd->SetIntegralController(false);
    odd->m_pHost = nullptr;
    m_Project.NoteRelationsChanged(odd);
    EXPECT_TRUE(Removed().empty());
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
    EXPECT_EQ(m_Project.m_ReconnectAllCalls, 2);
}

// ---- Hosts

TEST_F(HostsTest, ViewportCopySharesItsHostsPorts)
{
    CComponent host(&m_Project);
    host.m_ConnectPointArray.SetSize(2);
    host.m_ConnectPointArray[1].SetName("Air Out");
    host.m_ControlConnectPointArray.SetSize(1);
    CComponent copy(&m_Project, &host, 0);
    copy.m_bRebuildNeeded = false;

    copy.MakeViewportCopy();
    EXPECT_TRUE(copy.m_bViewportCopy);
    EXPECT_TRUE(copy.m_bSharesHostPorts);
    EXPECT_TRUE(copy.m_bRebuildNeeded);
    ASSERT_EQ(copy.m_ConnectPointArray.GetSize(), 2);
    EXPECT_EQ(copy.m_ConnectPointArray[1].m_Name, CString("Air Out"));
    EXPECT_EQ(copy.m_ControlConnectPointArray.GetSize(), 1);

    // Without a host only the bytes change.
    CComponent free(&m_Project);
    free.m_ConnectPointArray.SetSize(4);
    free.ShareHostPorts();
    EXPECT_TRUE(free.m_bSharesHostPorts);
    EXPECT_FALSE(free.m_bViewportCopy);
    EXPECT_EQ(free.m_ConnectPointArray.GetSize(), 4);
}

TEST_F(HostsTest, WalksOfARingOfHostsEnd)
{
    // Rings made by writing the pointers, as a damaged state could: a on itself; b and c on
    // each other; d leads into the b-c ring.
    CComponent a(&m_Project), b(&m_Project), c(&m_Project), d(&m_Project);
    a.m_pHost = &a;
    b.m_pHost = &c;
    c.m_pHost = &b;
    d.m_pHost = &b;

    // The walk stops at the last component before one comes round again.
    EXPECT_EQ(a.GetOutermostHost(), &a);
    EXPECT_EQ(b.GetOutermostHost(), &c);
    EXPECT_EQ(c.GetOutermostHost(), &b);
    EXPECT_EQ(d.GetOutermostHost(), &c); // d, b, c, then b again
    const CComponent& constD = d;
    EXPECT_EQ(constD.GetOutermostHost(), &c);

    // A longer chain without a ring ends at its free component.
    CComponent top(&m_Project), middle(&m_Project, &top, 0), bottom(&m_Project, &middle, 0);
    EXPECT_EQ(bottom.GetOutermostHost(), &top);

    // No component takes a host that would make or join a ring.
    CComponent e(&m_Project);
    struct Case {
        const char* name;
        CComponent* component;
        CComponent* host;
        CComponent* expected;
    };
    const Case cases[] = {
        {"itself", &e, &e, nullptr},
        {"a host whose chain is a ring", &e, &d, nullptr},
        {"a host attached to it", &top, &bottom, nullptr},
        {"a free host", &e, &top, &top},
        {"a host with an ending chain", &e, &middle, &middle},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        t.component->m_pHost = nullptr;
        t.component->AttachToHost(t.host);
        EXPECT_EQ(t.component->m_pHost, t.expected);
    }
    EXPECT_EQ(top.m_pHost, nullptr);

    a.m_pHost = b.m_pHost = c.m_pHost = d.m_pHost = nullptr;
}

TEST_F(HostsTest, RecordsNamingRingsOfHostsStillLoad)
{
    // Objects 0-3 of the project.
    CComponent& first = *Add(new CComponent(&m_Project));
    CComponent& second = *Add(new CComponent(&m_Project));
    CComponent& ringA = *Add(new CComponent(&m_Project));
    CComponent& ringB = *Add(new CComponent(&m_Project));

    // Records whose hosts name each other: first's host is object 1, second's is object 0; a
    // third names object 2, which with object 3 forms a ring already.
    CComponent recordOfFirst(&m_Project);
    recordOfFirst.m_pHost = &second;
    CComponent recordOfSecond(&m_Project);
    recordOfSecond.m_pHost = &first;
    recordOfSecond.m_bOwnHiddenItems = true;
    recordOfSecond.m_HiddenItemArray.Add(17);
    CComponent recordIntoRing(&m_Project);
    recordIntoRing.m_pHost = &ringA;
    recordIntoRing.m_bOwnHiddenItems = true;
    recordIntoRing.m_HiddenItemArray.Add(23);
    CProjectFile file(&m_Project);
    const Bytes bytesOfFirst = Store(recordOfFirst, file);
    const Bytes bytesOfSecond = Store(recordOfSecond, file);
    const Bytes bytesIntoRing = Store(recordIntoRing, file);

    // Read in list order: first takes second; second would close the ring and stays free.
    EXPECT_EQ(Load(first, bytesOfFirst, file), 0u);
    EXPECT_EQ(first.m_pHost, &second);
    EXPECT_EQ(Load(second, bytesOfSecond, file), 0u);
    EXPECT_EQ(second.m_pHost, nullptr);
    ASSERT_EQ(second.m_HiddenItemArray.GetSize(), 1);
    EXPECT_EQ(second.m_HiddenItemArray[0], 17);
    EXPECT_EQ(first.GetOutermostHost(), &second);

    // A host whose own chain never ends is refused; the rest of the record is read.
    ringA.m_pHost = &ringB;
    ringB.m_pHost = &ringA;
    m_Project.NoteRelationsChanged(nullptr);
    CComponent loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytesIntoRing, file), 0u);
    EXPECT_EQ(loaded.m_pHost, nullptr);
    ASSERT_EQ(loaded.m_HiddenItemArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_HiddenItemArray[0], 23);
    ringA.m_pHost = ringB.m_pHost = nullptr;
    m_Project.NoteRelationsChanged(nullptr);
}

// ---- Variable-speed drives

// A motorised component: motor 0 is named "PUMP-1", the others have no name.
class CTestMotorComponent : public CComponent {
public:
    using CComponent::CComponent;
    void GetMotorName(CString& out, int motor) const override { out = motor == 0 ? "PUMP-1" : ""; }
};

// A drive that counts the requests to add its accessories.
class CCountingDrive : public CVariableSpeedDrive {
public:
    using CVariableSpeedDrive::CVariableSpeedDrive;
    void CreateAttachedComponents(CObArray& toAdd, CObArray&) override
    {
        ++m_Requests;
        m_pToAdd = &toAdd;
    }
    int m_Requests = 0;
    const CObArray* m_pToAdd = nullptr;
};

TEST(VariableSpeedDriveType, OnlyTypes1To3HaveADrive)
{
    const struct {
        BYTE type;
        bool hasDrive;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {255, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CComponent::HasVSD(c.type), c.hasDrive) << static_cast<int>(c.type);
}

TEST_F(HostsTest, DriveIsMadeOnlyForASeparateDriveOfAComponentWithAViewportCopy)
{
    CTestMotorComponent& pump = *Add(new CTestMotorComponent(&m_Project));
    pump.m_Configuration = 4;
    const BYTE separate = 2;
    const BYTE integral = 1;
    CObArray toAdd;
    CObArray partners;

    // No viewport copy at all.
    pump.CreateVariableSpeedDrive(&separate, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);

    // An accessory of the component's configuration that is not a viewport copy.
    CComponent& accessory = *Add(new CComponent(&m_Project, &pump, 4));
    pump.CreateVariableSpeedDrive(&separate, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);

    // A viewport copy of another kind than the configuration.
    accessory.m_Configuration = 0;
    accessory.m_bViewportCopy = true;
    pump.CreateVariableSpeedDrive(&separate, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);

    // With the viewport copy, a drive built into the motor (type 1) or no type makes nothing.
    accessory.m_Configuration = 4;
    pump.CreateVariableSpeedDrive(&integral, 0, toAdd, partners);
    pump.CreateVariableSpeedDrive(nullptr, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);
    EXPECT_EQ(partners.GetSize(), 0);

    // The separate drive of that component is made: the cases above were refused for their own
    // reasons.
    pump.CreateVariableSpeedDrive(&separate, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 2);
    DeleteEntries(toAdd);
    DeleteEntries(partners);
}

TEST_F(HostsTest, NewDriveSitsInsideItsComponent)
{
    auto* pump = new CTestMotorComponent(&m_Project);
    pump->m_bFloorPlan = true;
    Add(pump);
    Add(new CComponent(&m_Project, pump, 0))->m_bViewportCopy = true;
    // A drive inside the pump for another motor does not count.
    CCountingDrive& otherMotor = *Add(new CCountingDrive(&m_Project));
    otherMotor.m_HostMotor = 0;
    PlaceInside(pump, &otherMotor);
    const BYTE separate = 2;
    CObArray toAdd;
    CObArray partners;

    pump->CreateVariableSpeedDrive(&separate, 1, toAdd, partners);

    ASSERT_EQ(toAdd.GetSize(), 2);
    ASSERT_EQ(partners.GetSize(), 2);
    EXPECT_EQ(toAdd.GetAt(1), nullptr);
    EXPECT_EQ(partners.GetAt(1), nullptr);
    ASSERT_TRUE(toAdd.GetAt(0)->IsKindOf(RUNTIME_CLASS(CVariableSpeedDrive)));
    auto* drive = static_cast<CVariableSpeedDrive*>(toAdd.GetAt(0));
    EXPECT_EQ(drive->m_pProject, &m_Project);
    EXPECT_EQ(drive->m_Host, pump);
    EXPECT_EQ(drive->m_HostMotor, 1);
    EXPECT_TRUE(drive->m_bFloorPlan);
    EXPECT_EQ(drive->m_pHost, nullptr); // not an attached accessory
    ASSERT_TRUE(partners.GetAt(0)->IsKindOf(RUNTIME_CLASS(CPhysicalConnection)));
    const auto* connection = static_cast<const CPhysicalConnection*>(partners.GetAt(0));
    EXPECT_EQ(connection->m_pContainer, pump);
    EXPECT_EQ(connection->m_pContained, drive);
    EXPECT_EQ(connection->m_pProject, &m_Project);
    EXPECT_EQ(otherMotor.m_Requests, 0);

    // Neither is in the project yet: the caller inserts them.
    DeleteEntries(toAdd);
    DeleteEntries(partners);
}

TEST_F(HostsTest, ExistingDrivesOfTheMotorAddTheirAccessoriesInstead)
{
    CTestMotorComponent& pump = *Add(new CTestMotorComponent(&m_Project));
    Add(new CComponent(&m_Project, &pump, 0))->m_bViewportCopy = true;
    CCountingDrive& first = *Add(new CCountingDrive(&m_Project));
    first.m_HostMotor = 2;
    CCountingDrive& otherMotor = *Add(new CCountingDrive(&m_Project));
    otherMotor.m_HostMotor = 0;
    CCountingDrive& second = *Add(new CCountingDrive(&m_Project));
    second.m_HostMotor = 2;
    CComponent& notADrive = *Add(new CComponent(&m_Project));
    PlaceInside(&pump, &first);
    PlaceInside(&pump, &notADrive);
    PlaceInside(&pump, &otherMotor);
    PlaceInside(&pump, &second);
    // A drive of the motor that is not inside the pump does not count.
    CCountingDrive& outside = *Add(new CCountingDrive(&m_Project));
    outside.m_HostMotor = 2;
    const BYTE separate = 2;
    CObArray toAdd;
    CObArray partners;

    pump.CreateVariableSpeedDrive(&separate, 2, toAdd, partners);

    EXPECT_EQ(first.m_Requests, 1);
    EXPECT_EQ(second.m_Requests, 1);
    EXPECT_EQ(first.m_pToAdd, &toAdd);
    EXPECT_EQ(otherMotor.m_Requests, 0);
    EXPECT_EQ(outside.m_Requests, 0);
    EXPECT_EQ(toAdd.GetSize(), 0);
    EXPECT_EQ(partners.GetSize(), 0);
}

TEST_F(HostsTest, LinkingTiesEveryDriveInsideToTheComponent)
{
    CTestMotorComponent& pump = *Add(new CTestMotorComponent(&m_Project));
    CCountingDrive& first = *Add(new CCountingDrive(&m_Project));
    CCountingDrive& second = *Add(new CCountingDrive(&m_Project));
    CComponent& valve = *Add(new CComponent(&m_Project));
    CProjectDispObj note(&m_Project);
    PlaceInside(&pump, &first);
    PlaceInside(&pump, &valve);
    PlaceInside(&pump, &note);
    PlaceInside(&pump, &second);
    // A drive elsewhere stays untied.
    CCountingDrive& outside = *Add(new CCountingDrive(&m_Project));

    pump.LinkVariableSpeedDrives();

    EXPECT_EQ(first.m_Host, &pump);
    EXPECT_EQ(second.m_Host, &pump);
    EXPECT_EQ(outside.m_Host, nullptr);
    EXPECT_EQ(valve.m_pHost, nullptr);
}

// Equipment that counts its selections.
class CSelectingEquipment : public CEquipment {
public:
    using CEquipment::CEquipment;
    bool SelectModel(int mode, bool openSheet) override
    {
        ++m_Selections;
        m_Mode = mode;
        m_OpenSheet = openSheet;
        return true;
    }
    int m_Selections = 0;
    int m_Mode = -1;
    bool m_OpenSheet = true;
};

TEST_F(HostsTest, DriveSelectionFollowsTheDriveType)
{
    CTestMotorComponent pump(&m_Project);
    struct Case {
        const char* name;
        BYTE type;
        bool automatic;
        int selections;
        const char* manufacturer; // after the update
    };
    const Case cases[] = {
        {"separate drive", 2, false, 1, "Maker"},
        {"separate drive selecting automatically", 2, true, 0, "Maker"},
        {"drive in the motor", 1, false, 0, ""},
        {"drive in the starter", 3, false, 0, ""},
        {"no drive", 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectingEquipment drive(&m_Project);
        drive.m_Manufacturer = "Maker";
        drive.m_Model = "M-1";
        if (c.automatic)
            drive.m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
        pump.UpdateDriveSelection(&c.type, &drive);
        EXPECT_EQ(drive.m_Selections, c.selections);
        EXPECT_EQ(drive.m_Manufacturer, CString(c.manufacturer));
        EXPECT_EQ(drive.m_Model, CString(*c.manufacturer ? "M-1" : ""));
        if (c.selections) {
            EXPECT_EQ(drive.m_Mode, 0);
            EXPECT_FALSE(drive.m_OpenSheet);
        }
    }

    // Nothing without a drive or a type.
    const BYTE none = 0;
    pump.UpdateDriveSelection(&none, nullptr);
    CSelectingEquipment drive(&m_Project);
    drive.m_Manufacturer = "Maker";
    pump.UpdateDriveSelection(nullptr, &drive);
    EXPECT_EQ(drive.m_Manufacturer, CString("Maker"));
}

TEST_F(HostsTest, DriveTagJoinsPrefixMotorNameAndComponentTag)
{
    // The pump is P-2: prefix P, and one component of that prefix (quantity 1) before it in the
    // project's list, so its automatic number is 1 + 1 = 2.
    for (int i = 0; i < 2; ++i) {
        auto* component = new CTestMotorComponent(&m_Project);
        component->m_bUseOwnPrefix = true;
        component->m_Prefix = "P";
        Add(component);
    }
    const CComponent& pump = *m_Project.m_ComponentArray[1];
    CEquipment drive(&m_Project);
    drive.m_bUseOwnPrefix = true;
    drive.m_Prefix = "VFD";
    CEquipment percentDrive(&m_Project);
    percentDrive.m_bUseOwnPrefix = true;
    percentDrive.m_Prefix = "V%s%d";
    CEquipment taggedDrive(&m_Project);
    taggedDrive.SetUserTag("VSD-A");

    struct Case {
        const char* name;
        const CProjectDispObj* drive;
        int motor;
        const char* tag;
    };
    const Case cases[] = {
        {"named motor", &drive, 0, "VFD-PUMP-1-P-2"},
        {"motor without a name", &drive, 1, "VFD-P-2"},
        {"own tag of the drive", &taggedDrive, 0, "VSD-A"},
        {"percent signs stay text", &percentDrive, 1, "V%s%d-P-2"},
        {"no drive", nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString tag = "old";
        pump.GetDriveTag(tag, c.drive, c.motor);
        EXPECT_EQ(tag, CString(c.tag));
    }
}

} // namespace
