// The project's inputs of the Manual J load method: infiltration, ventilation, exhaust and
// internal-load choices, and the default constructions of the walls, ceilings and floors that
// the floor plan's elements take unless they override them. The project embeds the record by
// value; the three construction records are parts of it. Codes are one-byte choices of the
// method's option lists; 255 means none chosen.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// The default construction of one wall kind: 0 above grade, 1 basement, 2 partition.
class CManualJDataProjectWall {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataProjectWall;

    // The defaults of the kind; any other kind has no codes (255).
    explicit CManualJDataProjectWall(int kind = 0);
    virtual ~CManualJDataProjectWall() = default;
    CManualJDataProjectWall(const CManualJDataProjectWall&) = default;
    CManualJDataProjectWall& operator=(const CManualJDataProjectWall&) = default;

    bool Differs(const CManualJDataProjectWall& other) const;
    // Category, type.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Category; // wall category code
    BYTE m_Type;     // wall type code (the insulation of the category)
};

// The default ceiling construction (the project holds the ceiling and the ceiling partition).
class CManualJDataProjectCeiling {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataProjectCeiling;

    CManualJDataProjectCeiling() = default;
    virtual ~CManualJDataProjectCeiling() = default;
    CManualJDataProjectCeiling(const CManualJDataProjectCeiling&) = default;
    CManualJDataProjectCeiling& operator=(const CManualJDataProjectCeiling&) = default;

    bool Differs(const CManualJDataProjectCeiling& other) const;
    // Category, roof, insulation, angle.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Category = 2;    // ceiling construction code
    BYTE m_Roof = 0;        // roof surface code
    BYTE m_Insulation = 33; // ceiling insulation code
    double m_Angle = 0.0;   // degrees (quantity 3800), 0..75: roof angle
};

// The default floor construction of one floor kind: 0 over enclosed space, 1 over open space,
// 2 basement, 3 slab on grade.
class CManualJDataProjectFloor {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataProjectFloor;

    // The defaults of the kind; any other kind has no codes (255).
    explicit CManualJDataProjectFloor(int kind = 0);
    virtual ~CManualJDataProjectFloor() = default;
    CManualJDataProjectFloor(const CManualJDataProjectFloor&) = default;
    CManualJDataProjectFloor& operator=(const CManualJDataProjectFloor&) = default;

    bool Differs(const CManualJDataProjectFloor& other) const;
    // Radiant heating, category, type, insulation.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bRadiantHeating = 0; // "Radiant heating"
    BYTE m_Category;            // floor construction code
    BYTE m_Type;                // floor space code
    BYTE m_Insulation;          // floor insulation code
};

class CManualJDataProject {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataProject;

    CManualJDataProject();
    virtual ~CManualJDataProject() = default;
    CManualJDataProject(const CManualJDataProject&) = default;
    CManualJDataProject& operator=(const CManualJDataProject&) = default;

    // True when a stored field differs (the construction records included).
    bool Differs(const CManualJDataProject& other) const;
    // The default construction of a wall kind: 1 the basement wall, 2 the partition wall, any
    // other kind the above-grade wall.
    const CManualJDataProjectWall& GetProjectWall(BYTE kind) const;
    // The project's own fields, then the three walls, two ceilings and four floors by their
    // own Serialize. Older versions: the wind speeds, leakage area, shielding class and the
    // combustion air load come with version 1, the default appliance load with 2; before 3 the
    // engineered ventilation and exhaust flags follow from their designer-specified airflows
    // and occupants by ASHRAE 62.2 keeps its default.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_ConstructionTightness = 2;            // infiltration tightness code; 2 "Average"
    double m_WindSpeed[2] = {15.0, 7.5};         // mph, by season (0 heating, 1 cooling)
    double m_EffectiveLeakageArea = 0.0;         // in²
    BYTE m_ShieldingClass = 0;                   // 1..5 the shielding choices; 0 none chosen
    BYTE m_Bedrooms = 1;                         // "Number of bedrooms:"
    BYTE m_Guests = 0;                           // "Number of guests:"
    BYTE m_Fireplaces = 0;                       // "Number of fireplaces:"
    BYTE m_bEngineeredVentilation = 0;           // "Engineered ventilation"
    BYTE m_bDuctedToReturn = 1;                  // 1 "Ducted to return", 0 "Weep holes"
    BYTE m_bVentilationAsAirflow = 0;            // 1 "Airflow:", 0 "Air changes per hour:"
    double m_VentilationAirChanges = 0.0;        // per hour: local-code ventilation
    double m_VentilationAirflow = 0.0;           // cfm: local-code ventilation
    BYTE m_bVentilationIncludesInfiltration = 1; // "Ventilation can include infiltration airflow"
    double m_DesignerVentilation = 0.0;          // cfm: "Designer-specified ventilation:"
    BYTE m_bOccupantsByASHRAE622 = 1;            // 1 "ASHRAE 62.2", 0 the residential code's table
    BYTE m_bEngineeredExhaust = 0;               // "Engineered exhaust"
    double m_DesignerExhaust = 0.0;              // cfm: "Designer-specified exhaust:"
    double m_CombustionAirLoad = 0.0;            // Btu/h: "Combustion air input load:"
    BYTE m_DefaultApplianceLoad = 0;             // 0..2: the "Default appliance load:" choices
    CManualJDataProjectWall m_Walls[3];          // by wall kind 0..2
    CManualJDataProjectCeiling m_Ceilings[2];    // ceiling, ceiling partition
    CManualJDataProjectFloor m_Floors[4];        // by floor kind 0..3
};
