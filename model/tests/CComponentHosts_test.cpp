#include "model/CComponent.h"

#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/CVariableSpeedDrive.h"
#include "model/tests/ProjectStandIn.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/VariableSpeedDriveStandIn.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace RecordArchive;
using ProjectStandIn::CProjectFile;

namespace {

constexpr int Control0 = INT_MIN;     // 0x80000000: control port 0
constexpr int Control1 = INT_MIN + 1; // control port 1
constexpr int Control2 = INT_MIN + 2; // control port 2
constexpr int Control3 = INT_MIN + 3; // control port 3

class HostsTest : public ::testing::Test {
protected:
    ~HostsTest() override
    {
        ProjectStandIn::Forget(m_Project);
        VariableSpeedDriveStandIn::Ties().clear();
    }

    ProjectStandIn::Answers& Script() { return ProjectStandIn::For(m_Project); }

    CProject m_Project;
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
    CComponent unit(&m_Project);
    Script().components.insert(&unit);
    CObArray toAdd;
    CObArray partners;

    // Without the option nothing is made.
    unit.CreateAttachedComponents(toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);
    EXPECT_EQ(partners.GetSize(), 0);

    // An accessory of another kind does not count.
    CComponent viewportCopy(&m_Project, &unit, 0);
    Script().components.insert(&viewportCopy);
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

    // Once the project holds it, asking again adds nothing.
    Script().components.insert(controller);
    CObArray again;
    CObArray againPartners;
    unit.CreateAttachedComponents(again, againPartners);
    EXPECT_EQ(again.GetSize(), 0);
    EXPECT_EQ(againPartners.GetSize(), 0);

    Script().components.erase(controller);
    DeleteEntries(toAdd);
}

TEST_F(HostsTest, SwitchingTheIntegralControllerOnRemovesTheControlWiring)
{
    // The unit has three control ports; one component is attached to it, another is not.
    CComponent unit(&m_Project);
    unit.m_ControlConnectPointArray.SetSize(3);
    unit.m_bRebuildNeeded = false;
    CComponent attached(&m_Project, &unit, 5);
    CComponent stranger(&m_Project);
    Script().components = {&unit, &attached, &stranger};

    CProjectDispObj w1(&m_Project), w2(&m_Project), w3(&m_Project), w4(&m_Project);
    CProjectDispObj pipe(&m_Project), strangerWire(&m_Project), beyondList(&m_Project);
    auto& at = Script().connectorsAtPort;
    at[{&unit, Control0}] = {&w1};
    at[{&unit, Control2}] = {&w2, &w3};
    at[{&attached, Control1}] = {&w4};
    at[{&unit, 0}] = {&pipe};                    // a process port keeps its pipe
    at[{&stranger, Control0}] = {&strangerWire}; // not attached to the unit
    at[{&unit, Control3}] = {&beyondList};       // past the unit's three control ports

    unit.SetIntegralController(true);

    // Port by port, the unit before what is attached to it: port 0 w1, port 1 w4, port 2 w2, w3.
    EXPECT_EQ(Script().removedObjects, (std::vector<CProjectDispObj*>{&w1, &w4, &w2, &w3}));
    EXPECT_TRUE(unit.m_bIntegralController);
    EXPECT_TRUE(unit.m_bRebuildNeeded);
    EXPECT_EQ(Script().reconnectAllCalls, 0);

    // The next rebuild gives the two network ports.
    unit.RebuildFromMaster(false, false);
    ASSERT_EQ(unit.m_ControlConnectPointArray.GetSize(), 2);
    EXPECT_EQ(unit.m_ControlConnectPointArray[0].m_Name, CString("Network 1"));

    // Unchanged: nothing happens.
    unit.SetIntegralController(true);
    EXPECT_EQ(Script().removedObjects.size(), 4u);
}

TEST_F(HostsTest, SwitchingTheIntegralControllerOffRemovesItsAccessory)
{
    CComponent unit(&m_Project);
    unit.m_bIntegralController = true;
    CComponent controller(&m_Project, &unit, AccessoryKind::IntegralController);
    CComponent viewportCopy(&m_Project, &unit, 0);
    Script().components = {&unit, &controller, &viewportCopy};
    CProjectDispObj wire(&m_Project);
    Script().connectorsAtPort[{&unit, Control0}] = {&wire};

    unit.SetIntegralController(false);

    EXPECT_FALSE(unit.m_bIntegralController);
    EXPECT_EQ(Script().removedObjects, std::vector<CProjectDispObj*>{&controller});
    EXPECT_EQ(Script().reconnectAllCalls, 1);
    EXPECT_EQ(Script().components.count(&viewportCopy), 1u);
    EXPECT_TRUE(unit.m_bRebuildNeeded);

    // Without an accessory the connectors are still re-attached; a component never removes
    // itself even when it looks like its own accessory.
    CComponent odd(&m_Project);
    odd.m_bIntegralController = true;
    odd.m_Configuration = AccessoryKind::IntegralController;
    odd.m_pHost = &odd;
    Script().components = {&odd};
    odd.SetIntegralController(false);
    odd.m_pHost = nullptr;
    EXPECT_EQ(Script().removedObjects.size(), 1u);
    EXPECT_EQ(Script().reconnectAllCalls, 2);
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
    CComponent first(&m_Project);
    CComponent second(&m_Project);
    CComponent ringA(&m_Project);
    CComponent ringB(&m_Project);
    Script().objects = {&first, &second, &ringA, &ringB};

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
    CComponent loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytesIntoRing, file), 0u);
    EXPECT_EQ(loaded.m_pHost, nullptr);
    ASSERT_EQ(loaded.m_HiddenItemArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_HiddenItemArray[0], 23);
    ringA.m_pHost = ringB.m_pHost = nullptr;
    recordOfFirst.m_pHost = recordOfSecond.m_pHost = recordIntoRing.m_pHost = nullptr;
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
    CTestMotorComponent pump(&m_Project);
    pump.m_Configuration = 4;
    Script().components = {&pump};
    const BYTE separate = 2;
    const BYTE integral = 1;
    CObArray toAdd;
    CObArray partners;

    // No viewport copy at all.
    pump.CreateVariableSpeedDrive(&separate, 0, toAdd, partners);
    EXPECT_EQ(toAdd.GetSize(), 0);

    // An accessory of the component's configuration that is not a viewport copy.
    CComponent accessory(&m_Project, &pump, 4);
    Script().components.insert(&accessory);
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
}

TEST_F(HostsTest, NewDriveSitsInsideItsComponent)
{
    CTestMotorComponent pump(&m_Project);
    pump.m_bFloorPlan = true;
    CComponent copy(&m_Project, &pump, 0);
    copy.m_bViewportCopy = true;
    Script().components = {&pump, &copy};
    // A drive inside the pump for another motor does not count.
    CCountingDrive otherMotor(&m_Project);
    otherMotor.SetMotorIndex(0);
    Script().containedObjects[&pump] = {&otherMotor};
    const BYTE separate = 2;
    CObArray toAdd;
    CObArray partners;

    pump.CreateVariableSpeedDrive(&separate, 1, toAdd, partners);

    ASSERT_EQ(toAdd.GetSize(), 2);
    ASSERT_EQ(partners.GetSize(), 2);
    EXPECT_EQ(toAdd.GetAt(1), nullptr);
    EXPECT_EQ(partners.GetAt(1), nullptr);
    ASSERT_TRUE(toAdd.GetAt(0)->IsKindOf(RUNTIME_CLASS(CVariableSpeedDrive)));
    auto* drive = static_cast<CVariableSpeedDrive*>(toAdd.GetAt(0));
    EXPECT_EQ(drive->m_pProject, &m_Project);
    EXPECT_EQ(VariableSpeedDriveStandIn::Ties()[drive].host, &pump);
    EXPECT_EQ(drive->GetMotorIndex(), 1);
    EXPECT_TRUE(drive->m_bFloorPlan);
    EXPECT_EQ(drive->m_pHost, nullptr);
    ASSERT_TRUE(partners.GetAt(0)->IsKindOf(RUNTIME_CLASS(CPhysicalConnection)));
    const auto* connection = static_cast<const CPhysicalConnection*>(partners.GetAt(0));
    EXPECT_EQ(connection->m_pContainer, &pump);
    EXPECT_EQ(connection->m_pContained, drive);
    EXPECT_EQ(connection->m_pProject, &m_Project);
    EXPECT_EQ(otherMotor.m_Requests, 0);

    DeleteEntries(toAdd);
    DeleteEntries(partners);
}

TEST_F(HostsTest, ExistingDrivesOfTheMotorAddTheirAccessoriesInstead)
{
    CTestMotorComponent pump(&m_Project);
    CComponent copy(&m_Project, &pump, 0);
    copy.m_bViewportCopy = true;
    Script().components = {&pump, &copy};
    CCountingDrive first(&m_Project);
    first.SetMotorIndex(2);
    CCountingDrive otherMotor(&m_Project);
    otherMotor.SetMotorIndex(0);
    CCountingDrive second(&m_Project);
    second.SetMotorIndex(2);
    CComponent notADrive(&m_Project);
    Script().containedObjects[&pump] = {&first, &notADrive, &otherMotor, &second};
    const BYTE separate = 2;
    CObArray toAdd;
    CObArray partners;

    pump.CreateVariableSpeedDrive(&separate, 2, toAdd, partners);

    EXPECT_EQ(first.m_Requests, 1);
    EXPECT_EQ(second.m_Requests, 1);
    EXPECT_EQ(first.m_pToAdd, &toAdd);
    EXPECT_EQ(otherMotor.m_Requests, 0);
    EXPECT_EQ(toAdd.GetSize(), 0);
    EXPECT_EQ(partners.GetSize(), 0);
}

TEST_F(HostsTest, LinkingTiesEveryDriveInsideToTheComponent)
{
    CTestMotorComponent pump(&m_Project);
    CCountingDrive first(&m_Project);
    CCountingDrive second(&m_Project);
    CComponent valve(&m_Project);
    CProjectDispObj note(&m_Project);
    Script().containedObjects[&pump] = {&first, &valve, &note, &second};

    pump.LinkVariableSpeedDrives();

    auto& ties = VariableSpeedDriveStandIn::Ties();
    EXPECT_EQ(ties[&first].host, &pump);
    EXPECT_EQ(ties[&second].host, &pump);
    EXPECT_EQ(ties.size(), 2u);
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
    // The pump is P-1: prefix P, automatic number 1 (the script's default).
    CTestMotorComponent pump(&m_Project);
    pump.m_bUseOwnPrefix = true;
    pump.m_Prefix = "P";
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
        {"named motor", &drive, 0, "VFD-PUMP-1-P-1"},
        {"motor without a name", &drive, 1, "VFD-P-1"},
        {"own tag of the drive", &taggedDrive, 0, "VSD-A"},
        {"percent signs stay text", &percentDrive, 1, "V%s%d-P-1"},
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
