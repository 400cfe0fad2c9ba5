#include "model/CVariableSpeedDrive.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CVariableSpeedDrive, CComponent)

// ---- Catalogue

namespace {

constexpr WORD GenericMaker = 0;
constexpr WORD FanAndPumpMakers[] = {47, 1, GenericMaker, 0xFFFF};
constexpr WORD OtherMakers[] = {GenericMaker, 0xFFFF};

constexpr BYTE GenericTypes[] = {0, 1, 2, 0xFF};
constexpr BYTE Maker1Types[] = {3, 4, 5, 0xFF};
constexpr BYTE Maker1PumpTypes[] = {3, 4, 5, 6, 7, 0xFF};
constexpr BYTE Maker47Types[] = {8, 9, 10, 11, 12, 13, 14, 0xFF};

bool IsFan(const CComponent* host)
{
    return host && host->m_ClassTag == ClassTag::Fan;
}

bool IsPump(const CComponent* host)
{
    return host && host->m_ClassTag == ClassTag::Pump;
}

// The type a new drive of the host starts with.
BYTE DefaultTypeFor(const CComponent* host)
{
    if (IsFan(host))
        return 8;
    if (IsPump(host))
        return 3;
    return 2;
}

// Entries of a stored side: a count, then per row the permission, the type and the three texts.
void StoreRows(CArchive& ar, const CVariableSpeedDrive::CConfigEntryArray& rows)
{
    ar << static_cast<DWORD>(rows.GetSize());
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CVariableSpeedDrive::CConfigEntry& row = rows[i];
        ar << row.m_Allowed << row.m_Type << row.m_Complete << row.m_Partial << row.m_Compact;
    }
}

void LoadRows(CArchive& ar, CVariableSpeedDrive::CConfigEntryArray& rows)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 2 + 3); // two bytes and three texts of at least one byte each
    rows.RemoveAll();
    rows.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        CVariableSpeedDrive::CConfigEntry& row = rows[i];
        ar >> row.m_Allowed >> row.m_Type >> row.m_Complete >> row.m_Partial >> row.m_Compact;
    }
}

} // namespace

const WORD* GetVariableSpeedDriveManufacturers(const CComponent* host)
{
    return IsFan(host) || IsPump(host) ? FanAndPumpMakers : OtherMakers;
}

const BYTE* GetVariableSpeedDriveTypes(WORD manufacturer, const CComponent* host)
{
    switch (manufacturer) {
    case GenericMaker:
        return GenericTypes;
    case 1:
        return IsPump(host) ? Maker1PumpTypes : Maker1Types;
    case 47:
        return Maker47Types;
    default:
        return nullptr;
    }
}

WORD GetVariableSpeedDriveManufacturerOfType(BYTE type, const CComponent* host)
{
    for (const WORD* maker = GetVariableSpeedDriveManufacturers(host); *maker != 0xFFFF; ++maker) {
        const BYTE* types = GetVariableSpeedDriveTypes(*maker, host);
        for (; types && *types != 0xFF; ++types) {
            if (*types == type)
                return *maker;
        }
    }
    return 0xFFFF;
}

// ---- CVariableSpeedDrive

CVariableSpeedDrive::CVariableSpeedDrive() : CComponent(nullptr)
{
    SetDefaults();
}

CVariableSpeedDrive::CVariableSpeedDrive(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CVariableSpeedDrive::CVariableSpeedDrive(const CVariableSpeedDrive& other) : CComponent(other)
{
    CopyDriveData(other);
}

CVariableSpeedDrive& CVariableSpeedDrive::operator=(const CVariableSpeedDrive& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    CopyDriveData(other);
    return *this;
}

void CVariableSpeedDrive::SetDefaults()
{
    m_Host = nullptr;
    m_HostMotor = 0;
    m_ClassTag = ClassTag::VariableSpeedDrive;
    m_Coordination = 0xBB;
    m_CoordinationAvailable = 0xBB;
    m_Configuration = BodyConfiguration;
    SetType(2);
    m_Length = 0.0;
    m_Width = 0.0;
    m_Height = 0.0;
    m_CompactLayout = false;
    m_NumberTopDown = true;
    m_AutoHeadings = true;
    m_EmergencyPower = 0;
    m_ElectricalPowerBy = 1;
    m_DisconnectBy = 2;
    m_SelectionData = VariableSpeedDriveSelectionData();
    m_MotorSize = 0.0;
    m_MotorVoltPhase.Clear();
}

void CVariableSpeedDrive::CopyDriveData(const CVariableSpeedDrive& other)
{
    if (this == &other)
        return;
    m_Type = other.m_Type;
    m_CompactLayout = other.m_CompactLayout;
    m_NumberTopDown = other.m_NumberTopDown;
    m_AutoHeadings = other.m_AutoHeadings;
    m_Location = other.m_Location;
    m_LeftConfiguration.Copy(other.m_LeftConfiguration);
    m_RightConfiguration.Copy(other.m_RightConfiguration);
    m_Length = other.m_Length;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_EmergencyPower = other.m_EmergencyPower;
    m_ElectricalPowerBy = other.m_ElectricalPowerBy;
    m_DisconnectBy = other.m_DisconnectBy;
    m_SelectionData = other.m_SelectionData;
    m_MotorSize = other.m_MotorSize;
    m_MotorVoltPhase = other.m_MotorVoltPhase;
    m_Host = other.m_Host;
    m_HostMotor = other.m_HostMotor;
    // The other drive's index points into its own rows.
    BindConfigurationToPorts();
}

void CVariableSpeedDrive::SetHost(CProject* project, CComponent* host, int motor)
{
    SetProject(project);
    m_HostMotor = motor;
    m_Host = host;
    SetType(DefaultTypeFor(host));
    UpdateFromHost();
}

void CVariableSpeedDrive::SetType(BYTE type)
{
    m_Type = type;
    SetPreferredManufacturer(GetVariableSpeedDriveManufacturerOfType(type, m_Host));
    ApplyTypeConfiguration();
}

// The rows each type brings come with the drive's terminal configuration; until then a type
// change keeps the rows the drive has, and binds them.
void CVariableSpeedDrive::ApplyTypeConfiguration()
{
    BindConfigurationToPorts();
}

// Binding rows to terminals comes with the drive's terminal configuration; until then no row is
// bound to any terminal.
void CVariableSpeedDrive::BindConfigurationToPorts()
{
    for (CConfigEntry*& entry : m_PortEntries)
        entry = nullptr;
}

bool CVariableSpeedDrive::IsMirrorOfHostDrive() const
{
    if (!m_Host)
        return false;
    const CComponent* drive = m_Host->GetDrive(m_HostMotor);
    return drive && drive != this;
}

bool CVariableSpeedDrive::UpdateFromHost()
{
    if (!IsMirrorOfHostDrive())
        return false;
    CComponent* record = m_Host->GetDrive(m_HostMotor);
    if (!record->IsKindOf(RUNTIME_CLASS(CVariableSpeedDrive)))
        return false;
    const auto* master = static_cast<const CVariableSpeedDrive*>(record);
    CopyDriveData(*master);
    // The code alone: the drive's own selection flags stay as they are.
    m_PreferredManufacturer = master->m_PreferredManufacturer;
    RebuildFromMaster(true, true);
    if (m_pProject) {
        for (const BYTE companion : {BYTE{11}, BYTE{12}}) {
            if (CComponent* accessory = m_pProject->FindAccessoryComponent(this, companion))
                accessory->RebuildFromMaster(true, true);
        }
    }
    return true;
}

void CVariableSpeedDrive::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::VariableSpeedDrive, ArchiveVersion::VariableSpeedDrive);
        ar << m_Type << m_CompactLayout << m_NumberTopDown << m_AutoHeadings << m_Location << m_Length << m_Width
           << m_Height << m_EmergencyPower << m_ElectricalPowerBy << m_DisconnectBy;
        const VariableSpeedDriveSelectionData& s = m_SelectionData;
        ar << s.m_Marker << s.m_DriveType << s.m_FiftyHertz << s.m_MotorSize << s.m_MotorVolts << s.m_MotorPhases;
        StoreRows(ar, m_LeftConfiguration);
        StoreRows(ar, m_RightConfiguration);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::VariableSpeedDrive);
    if (version > ArchiveVersion::VariableSpeedDrive)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::VariableSpeedDrive, "CVariableSpeedDrive");
    ar >> m_Type >> m_CompactLayout >> m_NumberTopDown >> m_AutoHeadings >> m_Location >> m_Length >> m_Width >>
        m_Height;
    if (version == 0) {
        // The supply that version 0 kept; the drive now takes it from its host.
        CVoltPhase retired;
        retired.Serialize(ar, file);
    }
    ar >> m_EmergencyPower >> m_ElectricalPowerBy;
    if (version >= 1)
        ar >> m_DisconnectBy;
    VariableSpeedDriveSelectionData& s = m_SelectionData;
    s = VariableSpeedDriveSelectionData();
    ar >> s.m_Marker >> s.m_DriveType >> s.m_FiftyHertz >> s.m_MotorSize >> s.m_MotorVolts >> s.m_MotorPhases;
    LoadRows(ar, m_LeftConfiguration);
    LoadRows(ar, m_RightConfiguration);
    BindConfigurationToPorts();
}
