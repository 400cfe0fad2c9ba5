// A variable-speed drive of a motor. Every motorised component holds one drive record by value
// per motor; when the component's drive is furnished as a separate item (drive type 2) and the
// component is shown in a controls viewport, the project also holds a drive component of its own,
// placed inside the component through a physical connection, which mirrors the embedded record.
//
// The drive's terminals, configuration by type, symbols, tag, calculation, schedules and selection
// belong to the controls family's own work; this class holds its data, its tie to the host and
// its record.
#pragma once

#include "model/CComponent.h"
#include "model/CMyArray.h"
#include "model/CVoltPhase.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CQuorvexFile;

// The selection input from which the drive's model was chosen: the 24 bytes a selection library
// receives (little-endian).
struct VariableSpeedDriveSelectionData {
    BYTE m_Marker = 0;           // 1 once filled
    BYTE m_DriveType = 0;        // the drive's m_Type
    BYTE m_FiftyHertz = 0;       // 1 when the project's supply is 50 Hz
    BYTE m_Reserved1[5] = {};    // zero
    double m_MotorSize = 0.0;    // hp (quantity 1305)
    WORD m_MotorVolts = 0;       // V
    BYTE m_MotorPhases = 0;      // number of phases
    BYTE m_Reserved2[5] = {};    // zero
};
static_assert(sizeof(VariableSpeedDriveSelectionData) == 24, "the selection libraries read 24 bytes");

// The makers whose drives a host can take: {47, 1, 0} for a fan or a pump, {0} for any other
// host and without one; ended by 0xFFFF.
const WORD* GetVariableSpeedDriveManufacturers(const CComponent* host);
// The drive types of the maker on the host, ended by 0xFF; null for a maker with no types.
const BYTE* GetVariableSpeedDriveTypes(WORD manufacturer, const CComponent* host);
// The first maker of the host's list whose types hold the type; 0xFFFF when none.
WORD GetVariableSpeedDriveManufacturerOfType(BYTE type, const CComponent* host);

class CVariableSpeedDrive : public CComponent {
    DECLARE_DYNAMIC(CVariableSpeedDrive)

public:
    // The number of control-wiring terminals of a drive.
    static constexpr int TerminalCount = 131;
    // Configuration codes of the drive's body and of its two companions.
    static constexpr BYTE BodyConfiguration = 10;

    // One row of the drive's input/output configuration.
    struct CConfigEntry {
        BYTE m_Allowed = 255;          // entry types the user may give the row (bit t = type t); bit 7 descriptions editable
        BYTE m_Type = 0;               // entry type 0-6
        CString m_Complete;            // "Complete description:"
        CString m_Partial;             // "Partial description:" (up to 13 characters)
        CString m_Compact;             // "Compact description:" (up to 4 characters)
        int m_Port = -1;               // run time: the port bound to the row; -1 none
        WORD m_AnnotationItem = 0xFFFF; // run time: the label item of the bound port
    };
    // The rows of one side, by value.
    class CConfigEntryArray : public CMyArray<CConfigEntry, const CConfigEntry&> {};

    // An embedded drive of a host: no project yet, then the defaults. The host ties it with
    // SetHost.
    CVariableSpeedDrive();
    // A drive component of the project with the defaults, not inserted.
    explicit CVariableSpeedDrive(CProject* project);
    // The component part (as its copy makes it), then CopyDriveData.
    CVariableSpeedDrive(const CVariableSpeedDrive& other);
    CVariableSpeedDrive& operator=(const CVariableSpeedDrive& other);
    ~CVariableSpeedDrive() override = default;

    // No host (motor 0), the class tag, every report flag the drive offers (0xBB), the body's
    // configuration, type 2, no dimensions, the layout flags, electrical power by "Electrical",
    // disconnect by "Mechanical", no selection input, no motor data.
    void SetDefaults();
    // Every field of the drive (both sides' rows, selection input, motor data, host and motor),
    // then the terminal index rebuilt from the copied rows. The component and equipment parts
    // are not touched.
    void CopyDriveData(const CVariableSpeedDrive& other);

    // Ties the drive to the motor of the host: the project, the motor and the host, then the
    // host's default type (8 on a fan, 3 on a pump, else 2), then UpdateFromHost.
    void SetHost(CProject* project, CComponent* host, int motor);
    // The type, then the preferred manufacturer of that type on the host (none when no maker of
    // the host offers it), then the configuration the type brings.
    void SetType(BYTE type);
    // The configuration rows and layout flags of the type.
    void ApplyTypeConfiguration();
    // Rebuilds m_PortEntries, the terminal index of the rows.
    void BindConfigurationToPorts();

    // A drive component whose host holds its own record for the motor: the host's GetDrive of
    // the motor is another drive.
    bool IsMirrorOfHostDrive() const;
    // For a mirror: takes the host's record (its data and preferred manufacturer) and rebuilds
    // the symbols of the drive and of its two companions; true. Otherwise nothing and false.
    bool UpdateFromHost();

    using CComponent::Serialize;
    // The component part, then the drive's own fields; the motor data, the terminal index and
    // the tie to the host are not stored. Loading refuses a version above the current one,
    // skips the supply record of version 0 and keeps the default disconnect there, then binds.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CString* GetLocationField() override { return &m_Location; }

    BYTE m_Type = 2;                              // drive type 0-14
    bool m_CompactLayout = false;                 // "Use compact layout"
    bool m_NumberTopDown = true;                  // "Number from top to bottom"; set by the type
    bool m_AutoHeadings = true;                   // "Automatically add input/output headings"; set by the type
    CString m_Location;                           // the drive's own location text
    CConfigEntryArray m_LeftConfiguration;        // rows of the left side
    CConfigEntryArray m_RightConfiguration;       // rows of the right side
    double m_Length = 0.0;                        // in (quantity 801): of the selected model
    double m_Width = 0.0;                         // in (quantity 801)
    double m_Height = 0.0;                        // in (quantity 801)
    BYTE m_EmergencyPower = 0;                    // bit 0: "Emergency power"
    BYTE m_ElectricalPowerBy = 1;                 // 1 "Electrical", 2 "Mechanical", 3 "ATC"
    BYTE m_DisconnectBy = 2;                      // 0 "None", 1 "Electrical", 2 "Mechanical"
    VariableSpeedDriveSelectionData m_SelectionData; // the input the present model was selected from
    double m_MotorSize = 0.0;                     // hp (quantity 1305): of the driven motor, from the host; not stored
    CVoltPhase m_MotorVoltPhase;                  // supply of the driven motor, from the host; not stored
    CConfigEntry* m_PortEntries[TerminalCount] = {}; // run time: the row bound to each terminal; points into the two sides
    CComponent* m_Host = nullptr;                 // the component whose motor the drive serves; not owned
    int m_HostMotor = 0;                          // that component's motor
};
