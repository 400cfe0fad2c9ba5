// The global defaults: one process-wide copy of every general project setting that a new
// project takes and that "store as defaults" copies back. Settings that each project starts
// afresh (project name and location, load method, scales, colour scheme, annotation items,
// coordination masks, orientation of north, load seasons, prevent modification) have no
// default here. The per-component-type defaults live in ProjectComponentDefaults.
//
// The holder starts with the factory values; after that it changes only through
// CProject::StoreAsDefaults and through reading the settings profile. User-interface thread only.
#pragma once

#include "model/project/CAnnotationTypeHidden.h"
#include "model/project/CProject.h"
#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CVoltPhase.h"
#include "model/GeometryD.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

struct ProjectDefaults {
    // The project flag bits that have a default: every bit of the option word except 0x1,
    // 0x400, 0x80000, 0x100000 (unused) and ProjectOption::PreventModification.
    static constexpr DWORD ProjectFlagBits = 0xFFE7FAFE;
    static constexpr DWORD DomesticFlagBits = DomesticOption::ActualPressureDropComponent |
                                              DomesticOption::ActualPressureDropPipe;

    // Factory values; the fonts are built (and measured) here.
    ProjectDefaults();
    ProjectDefaults(const ProjectDefaults&) = default;
    ProjectDefaults& operator=(const ProjectDefaults&) = default;

    // Flags: only the bits of ProjectFlagBits / DomesticFlagBits carry a default; the others
    // stay clear.
    DWORD m_ProjectFlags;  // ProjectOption bits
    DWORD m_DomesticFlags; // DomesticOption bits

    BYTE m_bDisplayGridSchematic = 1;
    BYTE m_bDisplayGridFloorPlan = 1; // "Display Grid, Floor Plan"
    BYTE m_bSnapGridFloorPlan = 1;    // "Snap Grid, Floor Plan"

    // Site and weather.
    BYTE m_bInputWeatherData = 0;                 // "Input Weather Data"
    CString m_WeatherCountry = "USA";             // "Weather Country"
    CString m_WeatherProvince = "Rhode Island";   // "Weather Province/State"
    CString m_WeatherStation = "Providence";      // "Weather Station"
    double m_Latitude = 40.0;                     // degrees (quantity 3800)
    BYTE m_bLatitudeNorth = 1;                    // "Latitude North"
    double m_Longitude = 111.0;                   // degrees (quantity 3800)
    BYTE m_bLongitudeEast = 0;                    // "Longitude East"
    double m_MeanGroundTemperatureHeating = 50.0; // °F (quantity 400)
    double m_MeanDailyRangeCooling = 20.0;        // °F difference (quantity 500)
    double m_Altitude = 1000.0;                   // ft (quantity 805)

    CQuorvexFont m_AnnotationFonts[ProjectFont::Count]; // by ProjectFont index
    CPsychrometricData m_OutsideAir[2];                 // "Outside Air": 0 heating, 1 cooling

    // Printing and drawing.
    CString m_PrinterName;                           // "Printer, Name"
    CSizeD m_PageSize{8.5, 11.0};                    // in, "Printer, Page Size": width, height
    BYTE m_PageOrientation = 2;                      // "Printer, Page Orientation": 1 portrait, 2 landscape
    WORD m_PaperSizeNumber = 0;                      // "Printer, Paper Size Number"
    CRectD m_PageMargins{0.5, 0.5, 0.5, 0.5};        // in, "Printer, Page Margins"
    double m_GridMajorSpacing = 0.5;                 // in (quantity 801)
    int m_GridMinorDivisions = 5;                    // divisions of a major grid step
    double m_FloorPlanScale = 1.0 / 48.0;            // drawing in per building in, "Scaling, Floor Plan"

    // Electrical.
    CVoltPhase m_VoltPhaseMotorLarge{460, 3};         // "Motor, Large, Voltage/Phase"
    CVoltPhase m_VoltPhaseMotorSmall{120, 1};         // "Motor, Small, Voltage/Phase"
    double m_MotorLargeMinimumSize = 1.0;             // hp (quantity 1305), "Motor, Large, Minimum Size"
    CVoltPhase m_VoltPhaseEnergyRecoveryAA{120, 1};
    CVoltPhase m_VoltPhaseFanCoil{120, 1};            // "Motor, Fan Coil, Voltage/Phase"
    CVoltPhase m_VoltPhaseHeatPumpFA{208, 1};
    CVoltPhase m_VoltPhaseTerminalSingleDuctElectricCoil{277, 1};
    CVoltPhase m_VoltPhaseTerminalFanPowered{277, 1};
    CVoltPhase m_VoltPhaseTerminalFanPoweredElectricCoil{277, 1};
    CVoltPhase m_VoltPhaseUnitHeater{120, 1};

    double m_HeatingValuePropane = 2000.0;   // quantity 3000, "Heating Value, Propane"
    double m_HeatingValueNaturalGas = 850.0; // quantity 3001, "Heating Value, Natural Gas"

    // Annotations.
    BYTE m_bShowAnnotationSeasonColors = 1;          // "Show Annotation Season Colors"
    COLORREF m_AnnotationColorHeating = 0x0000FF;    // red, "Annotation Color, Season, Heating"
    COLORREF m_AnnotationColorCooling = 0xFF0000;    // blue, "Annotation Color, Season, Cooling"
    COLORREF m_AnnotationColorAll = 0x800080;        // purple, "Annotation Color, Season, All"
    CAnnotationTypeHiddenArray m_AnnotationTypeHiddenArray; // "Annotation Type Hidden"

    // Coordination outputs.
    DWORD m_CoordinationFlags = 0x7B; // "Coordination, Flag Bit 0..7": bits 1, 2, 8, 16, 32, 64
    BYTE m_bCoordinationDxfSeparateSheets = 0; // "Coordination, Export DXF Schedules As Separate Sheets/Pages"
    BYTE m_CoordinationEnable[CoordinationOutputCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}; // "Coordination, Enable %d"
    BYTE m_CoordinationFormat[CoordinationOutputCount] = {0, 2, 3, 2, 2, 3, 2, 2, 3, 6, 3, 2}; // "Coordination, Format %d"

    // Connector display, steam and floor plan.
    double m_DripTrapWarmUpTime = 60.0;          // min (quantity 701)
    double m_ArrowMinLength = 0.25;              // in (quantity 801), "Connector Arrows, Minimum Line Segment"
    double m_ArrowSpacing = 1.0;                 // in (quantity 801), "Connector Arrows, Spacing"
    BYTE m_bShowWireCount = 1;
    double m_WireMarkMinLength = 0.5;            // in
    double m_WireMarkSpacing = 4.0;              // in
    double m_GuideVerticalStart = 0.75;          // in (quantity 802), "Guide, Vertical, Start"
    double m_GuideHorizontalStart = 0.75;        // in (quantity 802), "Guide, Horizontal, Start"
    double m_GuideHorizontalSpacing = 7.5;       // in (quantity 802), "Guide, Horizontal, Spacing"
    int m_FloorsAbove = 0;                       // "Floor Plan, Floors Above"
    int m_FloorsBelow = 0;                       // "Floor Plan, Floors Below"
    BYTE m_WaterHeaterSystemType = 3;            // 0-3, see CProject
    BYTE m_SewerSlope = 1;                       // 0-3, see CProject
    BYTE m_bControlsWiringAsReference = 0;
    BYTE m_bEquipmentIdInControlsReference = 1;
    BYTE m_bControlPointTypesDeviceRelative = 0;

    // Hydronic callouts.
    BYTE m_bCalloutsShowAutomatic = 1;  // "Hydronic, Callouts, Show Automatic"
    double m_CalloutMinLength = 0.5;    // in (quantity 801), "Hydronic, Callouts, Minimum Line Segment"
    double m_CalloutSpacing = 2.0;      // in (quantity 801), "Hydronic, Callouts, Spacing"
    CString m_GlycolPrefix = "G";       // "Hydronic, Callouts, Glycol Prefix"
};

// The process-wide global defaults, built with the factory values on first use.
ProjectDefaults& GetProjectDefaults();
