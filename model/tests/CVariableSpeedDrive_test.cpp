#include "model/CVariableSpeedDrive.h"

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

// A host of the class tag given whose motor 1 has the embedded drive the test sets.
class CTestHost : public CComponent {
public:
    CTestHost(CProject* project, WORD tag) : CComponent(project) { m_ClassTag = tag; }
    CComponent* GetDrive(int motor) const override { return motor == 1 ? m_pDrive : nullptr; }
    CComponent* m_pDrive = nullptr;
};

std::vector<int> Makers(const WORD* list)
{
    std::vector<int> out;
    for (; *list != 0xFFFF; ++list)
        out.push_back(*list);
    return out;
}

std::vector<int> Types(const BYTE* list)
{
    std::vector<int> out;
    for (; list && *list != 0xFF; ++list)
        out.push_back(*list);
    return out;
}

CVariableSpeedDrive::CConfigEntry Row(BYTE allowed, BYTE type, const char* complete, const char* partial,
                                      const char* compact)
{
    CVariableSpeedDrive::CConfigEntry row;
    row.m_Allowed = allowed;
    row.m_Type = type;
    row.m_Complete = complete;
    row.m_Partial = partial;
    row.m_Compact = compact;
    return row;
}

// Every field of the drive's own a value of its own.
void FillSample(CVariableSpeedDrive& drive)
{
    drive.m_Type = 11;
    drive.m_CompactLayout = true;
    drive.m_NumberTopDown = false;
    drive.m_AutoHeadings = false;
    drive.m_Location = "Mech 101";
    drive.m_Length = 20.5;
    drive.m_Width = 10.25;
    drive.m_Height = 30.75;
    drive.m_EmergencyPower = 1;
    drive.m_ElectricalPowerBy = 3;
    drive.m_DisconnectBy = 0;
    drive.m_SelectionData.m_Marker = 1;
    drive.m_SelectionData.m_DriveType = 11;
    drive.m_SelectionData.m_FiftyHertz = 1;
    drive.m_SelectionData.m_MotorSize = 7.5;
    drive.m_SelectionData.m_MotorVolts = 460;
    drive.m_SelectionData.m_MotorPhases = 3;
    drive.m_LeftConfiguration.Add(Row(0x83, 1, "Speed command", "Speed cmd", "SC"));
    drive.m_LeftConfiguration.Add(Row(0x00, 2, "Run", "Run", "R"));
    drive.m_RightConfiguration.Add(Row(0xFF, 4, "Fault", "Fault", "F"));
}

void ExpectSameDriveData(const CVariableSpeedDrive& a, const CVariableSpeedDrive& b)
{
    EXPECT_EQ(a.m_Type, b.m_Type);
    EXPECT_EQ(a.m_CompactLayout, b.m_CompactLayout);
    EXPECT_EQ(a.m_NumberTopDown, b.m_NumberTopDown);
    EXPECT_EQ(a.m_AutoHeadings, b.m_AutoHeadings);
    EXPECT_EQ(a.m_Location, b.m_Location);
    EXPECT_EQ(a.m_Length, b.m_Length);
    EXPECT_EQ(a.m_Width, b.m_Width);
    EXPECT_EQ(a.m_Height, b.m_Height);
    EXPECT_EQ(a.m_EmergencyPower, b.m_EmergencyPower);
    EXPECT_EQ(a.m_ElectricalPowerBy, b.m_ElectricalPowerBy);
    EXPECT_EQ(a.m_DisconnectBy, b.m_DisconnectBy);
    EXPECT_EQ(a.m_SelectionData.m_Marker, b.m_SelectionData.m_Marker);
    EXPECT_EQ(a.m_SelectionData.m_DriveType, b.m_SelectionData.m_DriveType);
    EXPECT_EQ(a.m_SelectionData.m_FiftyHertz, b.m_SelectionData.m_FiftyHertz);
    EXPECT_EQ(a.m_SelectionData.m_MotorSize, b.m_SelectionData.m_MotorSize);
    EXPECT_EQ(a.m_SelectionData.m_MotorVolts, b.m_SelectionData.m_MotorVolts);
    EXPECT_EQ(a.m_SelectionData.m_MotorPhases, b.m_SelectionData.m_MotorPhases);
    for (const auto side : {&CVariableSpeedDrive::m_LeftConfiguration, &CVariableSpeedDrive::m_RightConfiguration}) {
        ASSERT_EQ((a.*side).GetSize(), (b.*side).GetSize());
        for (INT_PTR i = 0; i < (a.*side).GetSize(); ++i) {
            EXPECT_EQ((a.*side)[i].m_Allowed, (b.*side)[i].m_Allowed);
            EXPECT_EQ((a.*side)[i].m_Type, (b.*side)[i].m_Type);
            EXPECT_EQ((a.*side)[i].m_Complete, (b.*side)[i].m_Complete);
            EXPECT_EQ((a.*side)[i].m_Partial, (b.*side)[i].m_Partial);
            EXPECT_EQ((a.*side)[i].m_Compact, (b.*side)[i].m_Compact);
        }
    }
}

Bytes RowBytes(const CVariableSpeedDrive::CConfigEntryArray& rows)
{
    Bytes bytes;
    AppendDword(bytes, static_cast<DWORD>(rows.GetSize()));
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        Append(bytes, {rows[i].m_Allowed, rows[i].m_Type});
        AppendShortString(bytes, rows[i].m_Complete);
        AppendShortString(bytes, rows[i].m_Partial);
        AppendShortString(bytes, rows[i].m_Compact);
    }
    return bytes;
}

} // namespace

TEST(CVariableSpeedDrive, NewDrivesAreEnclosedGenericDrivesWithoutHost)
{
    CProject project;
    for (CVariableSpeedDrive* drive : {new CVariableSpeedDrive(), new CVariableSpeedDrive(&project)}) {
        EXPECT_EQ(drive->m_ClassTag, 0x107E);
        EXPECT_EQ(drive->m_Coordination, 0xBBu);
        EXPECT_EQ(drive->m_CoordinationAvailable, 0xBBu);
        EXPECT_EQ(drive->m_Configuration, 10);
        EXPECT_EQ(drive->m_Type, 2);
        // Type 2 belongs to maker 0, the generic drives: no preferred maker, so the drive is
        // selected automatically.
        EXPECT_EQ(drive->m_PreferredManufacturer, 0);
        EXPECT_TRUE(drive->m_EquipmentFlags & EquipmentFlag::AutomaticSelection);
        EXPECT_FALSE(drive->m_CompactLayout);
        EXPECT_TRUE(drive->m_NumberTopDown);
        EXPECT_TRUE(drive->m_AutoHeadings);
        EXPECT_TRUE(drive->m_Location.IsEmpty());
        EXPECT_EQ(drive->m_Length, 0.0);
        EXPECT_EQ(drive->m_EmergencyPower, 0);
        EXPECT_EQ(drive->m_ElectricalPowerBy, 1);
        EXPECT_EQ(drive->m_DisconnectBy, 2);
        EXPECT_EQ(drive->m_SelectionData.m_Marker, 0);
        EXPECT_EQ(drive->m_SelectionData.m_MotorSize, 0.0);
        EXPECT_EQ(drive->m_MotorSize, 0.0);
        EXPECT_TRUE(drive->m_MotorVoltPhase.IsEmpty());
        EXPECT_EQ(drive->m_Host, nullptr);
        EXPECT_EQ(drive->m_HostMotor, 0);
        for (const auto* entry : drive->m_PortEntries)
            EXPECT_EQ(entry, nullptr);
        EXPECT_EQ(drive->GetLocationField(), &drive->m_Location);
        delete drive;
    }

    const CVariableSpeedDrive::CConfigEntry row;
    EXPECT_EQ(row.m_Allowed, 255);
    EXPECT_EQ(row.m_Type, 0);
    EXPECT_EQ(row.m_Port, -1);
    EXPECT_EQ(row.m_AnnotationItem, 0xFFFF);
}

TEST(CVariableSpeedDrive, CatalogueOfMakersAndTypesByHost)
{
    CProject project;
    CTestHost fan(&project, ClassTag::Fan);
    CTestHost pump(&project, ClassTag::Pump);
    CTestHost boiler(&project, ClassTag::Boiler);

    EXPECT_EQ(Makers(GetVariableSpeedDriveManufacturers(&fan)), (std::vector<int>{47, 1, 0}));
    EXPECT_EQ(Makers(GetVariableSpeedDriveManufacturers(&pump)), (std::vector<int>{47, 1, 0}));
    EXPECT_EQ(Makers(GetVariableSpeedDriveManufacturers(&boiler)), (std::vector<int>{0}));
    EXPECT_EQ(Makers(GetVariableSpeedDriveManufacturers(nullptr)), (std::vector<int>{0}));

    EXPECT_EQ(Types(GetVariableSpeedDriveTypes(0, &fan)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Types(GetVariableSpeedDriveTypes(1, &fan)), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Types(GetVariableSpeedDriveTypes(1, &pump)), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Types(GetVariableSpeedDriveTypes(47, nullptr)), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(GetVariableSpeedDriveTypes(5, &pump), nullptr);

    const struct {
        const char* name;
        BYTE type;
        const CComponent* host;
        WORD maker;
    } cases[] = {
        {"generic on a boiler", 1, &boiler, 0},   {"maker 1's on a boiler", 3, &boiler, 0xFFFF},
        {"pump-only type on a pump", 6, &pump, 1}, {"pump-only type on a fan", 6, &fan, 0xFFFF},
        {"maker 47's on a fan", 14, &fan, 47},    {"no such type", 15, &fan, 0xFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetVariableSpeedDriveManufacturerOfType(c.type, c.host), c.maker) << c.name;
}

TEST(CVariableSpeedDrive, TyingToAHostTakesItsDefaultTypeAndMaker)
{
    CProject project;
    CProject other;
    const struct {
        const char* name;
        WORD tag;
        BYTE type;
        WORD maker;
        bool automatic;
    } cases[] = {
        {"pump", ClassTag::Pump, 3, 1, false},
        {"fan", ClassTag::Fan, 8, 47, false},
        {"boiler", ClassTag::Boiler, 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestHost host(&project, c.tag);
        CVariableSpeedDrive drive(&other);
        drive.SetHost(&project, &host, 2);
        EXPECT_EQ(drive.m_pProject, &project);
        EXPECT_EQ(drive.m_Host, &host);
        EXPECT_EQ(drive.m_HostMotor, 2);
        EXPECT_EQ(drive.m_Type, c.type);
        EXPECT_EQ(drive.m_PreferredManufacturer, c.maker);
        EXPECT_EQ((drive.m_EquipmentFlags & EquipmentFlag::AutomaticSelection) != 0, c.automatic);
        EXPECT_FALSE(drive.IsMirrorOfHostDrive());
    }

    // A type no maker of the host offers leaves no preferred maker.
    CTestHost fan(&project, ClassTag::Fan);
    CVariableSpeedDrive drive(&project);
    drive.SetHost(&project, &fan, 0);
    drive.SetType(6);
    EXPECT_EQ(drive.m_Type, 6);
    EXPECT_EQ(drive.m_PreferredManufacturer, 0);
    EXPECT_TRUE(drive.m_EquipmentFlags & EquipmentFlag::AutomaticSelection);
}

TEST(CVariableSpeedDrive, ADriveComponentMirrorsTheHostsOwnRecord)
{
    CProject project;
    CTestHost pump(&project, ClassTag::Pump);
    CVariableSpeedDrive embedded;
    embedded.SetHost(&project, &pump, 1);
    FillSample(embedded);
    embedded.SetPreferredManufacturer(47);
    pump.m_pDrive = &embedded;
    EXPECT_FALSE(embedded.IsMirrorOfHostDrive()); // the host's record itself

    CVariableSpeedDrive component(&project);
    EXPECT_FALSE(component.UpdateFromHost()); // no host yet
    component.SetHost(&project, &pump, 1);
    EXPECT_TRUE(component.IsMirrorOfHostDrive());
    ExpectSameDriveData(component, embedded);
    EXPECT_EQ(component.m_Host, &pump);
    EXPECT_EQ(component.m_HostMotor, 1);
    EXPECT_EQ(component.m_PreferredManufacturer, 47);

    // Mirroring again takes the maker code alone: the drive's own selection flag stays.
    embedded.m_Location = "Changed";
    component.m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
    EXPECT_TRUE(component.UpdateFromHost());
    EXPECT_EQ(component.m_Location, "Changed");
    EXPECT_EQ(component.m_PreferredManufacturer, 47);
    EXPECT_TRUE(component.m_EquipmentFlags & EquipmentFlag::AutomaticSelection);

    // Another motor of the host has no record of its own: nothing to mirror.
    CVariableSpeedDrive otherMotor(&project);
    otherMotor.SetHost(&project, &pump, 0);
    EXPECT_FALSE(otherMotor.IsMirrorOfHostDrive());
    EXPECT_FALSE(otherMotor.UpdateFromHost());
    EXPECT_EQ(otherMotor.m_Type, 3);
}

TEST(CVariableSpeedDrive, CopiesTakeTheDriveDataAndTheTie)
{
    CProject project;
    CTestHost pump(&project, ClassTag::Pump);
    CVariableSpeedDrive original(&project);
    original.SetHost(&project, &pump, 3);
    FillSample(original);
    original.m_MotorSize = 15.0;
    original.m_MotorVoltPhase.Set(208, 3);

    const CVariableSpeedDrive copy(original);
    ExpectSameDriveData(copy, original);
    EXPECT_EQ(copy.m_MotorSize, 15.0);
    EXPECT_EQ(copy.m_MotorVoltPhase.m_Volts, 208);
    EXPECT_EQ(copy.m_Host, &pump);
    EXPECT_EQ(copy.m_HostMotor, 3);
    EXPECT_EQ(copy.m_PreferredManufacturer, 1);

    CVariableSpeedDrive assigned;
    assigned = original;
    ExpectSameDriveData(assigned, original);
    EXPECT_EQ(assigned.m_Host, &pump);
}

TEST(CVariableSpeedDrive, Version1RecordRoundTrips)
{
    CProject project;
    CTestHost pump(&project, ClassTag::Pump);
    CVariableSpeedDrive original(&project);
    original.SetHost(&project, &pump, 1);
    FillSample(original);
    original.m_MotorSize = 5.0; // not stored
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x107E), 1);

    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CComponent>(original, baseFile);
    Bytes own;
    Append(own, {11, 0x01, 0x00, 0x00});
    AppendShortString(own, "Mech 101");
    AppendDoubles(own, {20.5, 10.25, 30.75});
    Append(own, {1, 3, 0});
    Append(own, {1, 11, 1});
    AppendDouble(own, 7.5);
    AppendWord(own, 460);
    Append(own, {3});
    own = own + RowBytes(original.m_LeftConfiguration) + RowBytes(original.m_RightConfiguration);
    ASSERT_TRUE(StartsWith(bytes, base));
    EXPECT_EQ(After(bytes, base), own);

    CVariableSpeedDrive loaded(&project);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    ExpectSameDriveData(loaded, original);
    EXPECT_EQ(loaded.m_MotorSize, 0.0);
    EXPECT_EQ(loaded.m_Host, nullptr);
    EXPECT_EQ(loaded.m_HostMotor, 0);
}

TEST(CVariableSpeedDrive, Version0SkipsItsSupplyAndKeepsTheDefaultDisconnect)
{
    CProject project;
    CVariableSpeedDrive blank(&project);
    CProjectRecordFile in(&project);
    Bytes bytes = BaseBytes<CComponent>(blank, in);
    Append(bytes, {5, 0x00, 0x01, 0x01});
    AppendShortString(bytes, "");
    AppendDoubles(bytes, {1.0, 2.0, 3.0});
    AppendWord(bytes, 230); // the retired supply: 230 V, 1 phase
    Append(bytes, {1});
    Append(bytes, {0, 2}); // emergency power, power by "Mechanical"
    Append(bytes, {1, 5, 0});
    AppendDouble(bytes, 2.0);
    AppendWord(bytes, 230);
    Append(bytes, {1});
    AppendDword(bytes, 0);
    AppendDword(bytes, 0);
    FillTable(in, {{0x107E, 0}, {0x26, 0}});

    CVariableSpeedDrive loaded(&project);
    loaded.m_DisconnectBy = 2;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Type, 5);
    EXPECT_EQ(loaded.m_Height, 3.0);
    EXPECT_EQ(loaded.m_ElectricalPowerBy, 2);
    EXPECT_EQ(loaded.m_DisconnectBy, 2);
    EXPECT_TRUE(loaded.m_MotorVoltPhase.IsEmpty());
    EXPECT_EQ(loaded.m_SelectionData.m_MotorSize, 2.0);
    EXPECT_EQ(loaded.m_LeftConfiguration.GetSize(), 0);
}

TEST(CVariableSpeedDrive, NewerVersionsAndOversizedRowCountsAreRefused)
{
    CProject project;
    CVariableSpeedDrive original(&project);
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);

    CMessageBoxRecorder boxes;
    CProjectRecordFile newer(&project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(newer, {entry.m_Tag == 0x107E ? CObjectVersion{0x107E, 2} : entry});
    CVariableSpeedDrive refused(&project);
    try {
        Load(refused, bytes, newer);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find("CVariableSpeedDrive"), 0);
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);

    // The left side claims more rows than the record can hold.
    Bytes hostile(bytes.begin(), bytes.end() - 8);
    AppendDword(hostile, 0x10000000);
    AppendDword(hostile, 0);
    CVariableSpeedDrive loaded(&project);
    EXPECT_THROW(Load(loaded, hostile, out), CArchiveException);
}
