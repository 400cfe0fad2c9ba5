// The description from which air handlers and rooftop units (the "cabinet") are drawn with their
// duct trees, terminals and spaces: a three-level tree of systems (one cabinet each), zones under
// a system and spaces under a zone, each space holding the space component that will be placed.
// A working object of the wizards: it is never written to a file.
//
// Every level's fields are gathered into groups, each preceded by its own lock byte: 0 free,
// bit 0 set by the user (a page applied it), 2 imported. Copying data from one entry to the
// next respects the locks, so imported data is never overwritten.
//
// Temperatures are °F (quantity 400). A 32-bit choice of -1 means nothing is chosen yet.
#pragma once

#include "app/CDataAirSeparator.h"
#include "app/CDataBoilerHydronic.h"
#include "app/CDataChillerAC.h"
#include "app/CDataChillerWC.h"
#include "app/CDataCoolingTower.h"
#include "app/CDataExpansionTank.h"
#include "app/CDataGlycolFeedSystem.h"
#include "app/CDataHeatPumpAF.h"
#include "app/CDataHeatSourceSink.h"
#include "app/CDataPump.h"
#include "model/CSpace.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CLinkedFileDidid;
class CLinkedFileGbXML;
class CLinkedFileQuorvexLoadImport;
class CProject;

// The display name of a coil's load control code: 0 "2-Way Control Valve", 1 "Pump",
// 2 "3-Way Control Valve", 3 "3-Way Control Valve with Pump"; empty for any other code.
CString GetLoadControlTypeName(BYTE code);

class CSystemCabinet {
public:
    // The hydronic plant that serves the coils of the description's systems. Its first five
    // members are the need flags that UpdateHydronicNeeds writes; the order matters.
    class CHydronicPlant {
    public:
        // The embedded records with their own defaults, then the plant's.
        CHydronicPlant() = default;

        bool m_HeatingLoop = false;                   // the systems need heating water
        bool m_CoolingLoop = false;                   // the systems need chilled water
        bool m_HeatPumpLoop = false;                  // the systems need a water-source heat pump loop
        bool m_HeatPumpLoopServesHeating = false;     // its sources/sinks take part in the heating season
        bool m_HeatPumpLoopServesCooling = false;     // and in the cooling season
        BYTE m_AirHandlerHeatingCoilControl = 0;      // load control code ("Control equipment:")
        bool m_AirHandlerHeatingValveAtOutlet = true; // control valve placement: false coil inlet, true coil outlet
        BYTE m_AirHandlerCoolingCoilControl = 0;
        bool m_AirHandlerCoolingValveAtOutlet = true;
        BYTE m_TerminalHeatingCoilControl = 0;
        bool m_TerminalHeatingValveAtOutlet = true;
        BYTE m_TerminalCoolingCoilControl = 0;
        bool m_TerminalCoolingValveAtOutlet = true;
        BYTE m_HeatPumpCoilControl = 0;
        bool m_HeatPumpValveAtOutlet = true;
        int m_HeatingPlant = 0; // 0 boilers, 1 air-to-fluid heat pumps
        int m_CoolingPlant =
            2; // 1 air-to-fluid heat pumps, 2 air-cooled chillers, 3 water-cooled chillers with towers, 4 towers alone
        int m_HeatPumpLoopPlant = 5;        // 5 heat sources/sinks
        int m_HeatingPumpConfiguration = 2; // 0 manifolded primary, 1 primary, 2 primary-secondary
        bool m_HeatingHydraulicSeparator = false;
        int m_CoolingPumpConfiguration = 0;
        bool m_CoolingHydraulicSeparator = false;
        int m_CondenserPumpConfiguration = 0; // 0 manifolded primary, 1 primary
        int m_HeatPumpPumpConfiguration = 0;
        bool m_HeatPumpHydraulicSeparator = false;
        // Valves at each plant unit's inlet when the loop's pumps are manifolded and there is
        // more than one unit.
        bool m_InletMultiplePurposeValve = true;
        bool m_InletBalancingValve = true;
        bool m_InletControlValve = true;
        CDataBoilerHydronic m_Boilers;
        bool m_InjectionLoop = false;                    // "Include injection loop"
        bool m_BuildingLoop = true;                      // cleared by PrepareEnteringFlags
        double m_BuildingLoopsReturnTemperature = 150.0; // °F
        double m_BuildingLoopsSupplyTemperature = 180.0; // °F
        CDataHeatPumpAF m_HeatPumpsAF;
        CDataChillerAC m_ChillersAC;
        CDataChillerWC m_ChillersWC;
        bool m_ManifoldedCoolingTowers = true; // the towers attached to the chillers
        CDataCoolingTower m_ChillerCoolingTowers;
        bool m_TowerGlycolFeed = true; // for a closed-circuit tower attached to the chillers
        CDataGlycolFeedSystem m_TowerGlycolFeedSystem;
        CDataExpansionTank m_TowerExpansionTank;
        CDataAirSeparator m_TowerAirSeparator;
        CDataCoolingTower m_CoolingTowers; // cooling plant 4
        CDataHeatSourceSink m_HeatSourcesSinks;
        // The main pumps of the heating, cooling, condenser and heat pump loops, then the unit
        // pumps of the same four loops.
        CDataPump m_Pumps[8];
        bool m_HeatingGlycolFeed = true;
        CDataGlycolFeedSystem m_HeatingGlycolFeedSystem;
        bool m_CoolingGlycolFeed = true;
        CDataGlycolFeedSystem m_CoolingGlycolFeedSystem;
        bool m_HeatPumpGlycolFeed = true;
        CDataGlycolFeedSystem m_HeatPumpGlycolFeedSystem;
        CDataExpansionTank m_HeatingExpansionTank;
        CDataExpansionTank m_CoolingExpansionTank;
        CDataExpansionTank m_HeatPumpExpansionTank;
        CDataAirSeparator m_HeatingAirSeparator;
        CDataAirSeparator m_CoolingAirSeparator;
        CDataAirSeparator m_HeatPumpAirSeparator;

        // Whether a loop's fluid is a glycol, which decides whether its glycol feed system is
        // drawn. Each is false when the loop is absent or its plant code names no record.
        bool IsHeatingFluidGlycol() const;   // heating plant 0 boilers, 1 air-to-fluid heat pumps
        bool IsCoolingFluidGlycol() const;   // cooling plant 1-4
        bool IsCondenserFluidGlycol() const; // cooling plant 3: the towers attached to the chillers
        bool IsHeatPumpFluidGlycol() const;  // heat pump loop plant 5
        // Before generation: the boilers pass on their heating entering temperature only with an
        // injection loop; no other plant record passes on an entering temperature, and the
        // building loop flag is cleared. The towers attached to the chillers keep theirs.
        void PrepareEnteringFlags();
    };

    // One space of a zone.
    class CLevel3 {
    public:
        CLevel3() : m_Space(nullptr) {}
        // Back to the initial values, a fresh space included.
        void SetDefaults();

        BYTE m_LockUseForRemainder = 0;
        BYTE m_UseForRemainder = 1; // this space's data fills the following spaces of the zone
        BYTE m_LockID = 0;
        CString m_ID; // becomes the placed space's user tag
        BYTE m_LockExhaust = 0;
        BYTE m_IncludeExhaustFans = 0;        // "Include exhaust fans"
        BYTE m_IncludeExhaustDampersOnly = 0; // "Include exhaust dampers only"
        BYTE m_LockExhaustFans = 0;
        int m_ExhaustFanQuantity = 1; // exhaust fans in parallel
        BYTE m_ExhaustFanType = 53;   // fan type code
        BYTE m_LockSpace = 0;
        CSpace m_Space; // the space as its pages edit it, held as a template; made without a project
    };

    // One zone of a system.
    class CLevel2 {
    public:
        CLevel2() = default;
        // Back to the initial values, without spaces.
        void SetDefaults();
        // The space at m_CurrentLevel3; null for -1 or an index out of range.
        CLevel3* GetCurrentSpace();

        BYTE m_LockUseForRemainder = 0;
        BYTE m_UseForRemainder = 1; // this zone's data fills the following zones of the system
        BYTE m_LockID = 0;
        CString m_ID;
        BYTE m_LockSpaces = 0;
        int m_Level3Count = 1;    // spaces wanted
        int m_CurrentLevel3 = -1; // space being edited; -1 none
        CArray<CLevel3> m_Level3Array;
    };

    // One system: one cabinet with its fans, filters, sound traps, coils and terminal choice.
    class CLevel1 {
    public:
        CLevel1() = default;
        // Back to the initial values, without zones.
        void SetDefaults();
        // A different type is stored and its defaults applied; the same type changes nothing.
        void SetCabinetType(BYTE type);
        // The terminal, fan and coil choices of the cabinet type (1 air handler, 7 rooftop unit)
        // with their locks reset; any other type changes nothing.
        void ApplyCabinetTypeDefaults();
        // The zone at m_CurrentLevel2; null for -1 or an index out of range.
        CLevel2* GetCurrentZone();

        bool IsUsageSet() const;
        bool HasHeating() const;
        bool HasCooling() const;
        bool HasSeason(int season) const; // 0 heating, 1 cooling; other seasons false
        bool IsRooftopUnit() const;
        bool IsTerminalChosen() const;
        bool IsDuctMountedTerminal() const; // anything but the space-mounted types 5-9
        bool IsTerminalUnit() const;
        bool IsTerminalUnitOrNone() const;
        bool IsDualDuct() const;
        bool IsDuctHeatPump() const;
        bool IsFanTerminal() const;
        bool IsHeatPumpCoilOnly() const; // one DX heat-pump coil serves both seasons
        bool SupplyFanHandlesOutsideAir() const;
        bool NeedsHeatingWater() const;
        bool NeedsHeatingWaterForTerminal() const;
        bool NeedsChilledWater() const;
        bool NeedsHeatPumpLoopHeating() const;
        bool NeedsHeatPumpLoopCooling() const;

        BYTE m_LockUseForRemainder = 0;
        BYTE m_UseForRemainder = 1; // "Use data for remainder": this system's data fills the following systems
        BYTE m_LockCabinetType = 0;
        BYTE m_CabinetType = 1; // 1 air handler, 7 rooftop unit
        BYTE m_LockID = 0;
        CString m_ID;
        BYTE m_LockUsage = 0;
        int m_Usage = 2; // 0 heating only, 1 cooling only, 2 heating and cooling
        BYTE m_LockIncludeTerminal = 0;
        BYTE m_IncludeTerminal = 1; // "Include terminal"
        BYTE m_LockTerminalType = 0;
        int m_TerminalType = 0; // 0-4 duct mounted, 5-9 space mounted
        // The terminal block: usage codes per season (heating, cooling), coil media as
        // connection-type codes (0 hydronic, 2 steam, 7 electric) and the families' type codes.
        BYTE m_LockTerminals = 0;
        BYTE m_SingleDuctUsage[2] = {0, 0};
        BYTE m_SingleDuctMedium = 0;
        BYTE m_SingleDuctType = 1;
        BYTE m_DualDuctType = 2;
        BYTE m_FanPoweredUsage[2] = {0, 0};
        BYTE m_FanPoweredMedium = 0;
        BYTE m_FanPoweredType = 1;
        BYTE m_FanCoilUsage[2] = {0, 0};
        BYTE m_FanCoilHeatingMedium = 0;
        BYTE m_FanCoilCoolingMedium = 0;
        BYTE m_FanCoil2PipeChangeover = 0; // "2-pipe hydronic changeover"
        BYTE m_FanCoilType = 2;
        BYTE m_HeatPumpUsage[2] = {0, 0};
        BYTE m_HeatPumpType = 1;
        BYTE m_UnitHeaterUsage[2] = {0, 0};
        BYTE m_UnitHeaterMedium = 0;
        BYTE m_UnitHeaterType = 1;
        BYTE m_PanelRadiatorUsage[2] = {0, 0};
        BYTE m_PanelRadiatorMedium = 0;
        BYTE m_PanelRadiatorType = 1;
        BYTE m_FinnedRadiatorUsage[2] = {0, 0};
        BYTE m_FinnedRadiatorMedium = 0;
        BYTE m_FinnedRadiatorType = 1;
        BYTE m_LockOutsideAir100 = 0;
        BYTE m_OutsideAir100 = 0; // "100% outside air"
        BYTE m_LockBlowThroughFan = 0;
        BYTE m_BlowThroughFan = 1; // 1 blow-through, 0 draw-through
        BYTE m_LockSupplyFans = 0;
        int m_SupplyFanQuantity = 1; // supply (or outside-air) fans in parallel
        BYTE m_SupplyFanType = 45;
        BYTE m_LockDuctedRelief = 0;
        BYTE m_IncludeDuctedRelief = 1; // "Include ducted relief air"
        BYTE m_LockReliefInCabinet = 0;
        BYTE m_ReliefInCabinet = 1; // "Include relief air components in cabinet"
        BYTE m_LockReturnFans = 0;
        BYTE m_IncludeReliefFans = 0;       // "Include relief fans"
        BYTE m_IncludeReturnReliefFans = 1; // "Include return/relief fans"
        int m_ReturnFanQuantity = 1;        // return or relief fans in parallel
        BYTE m_ReturnFanType = 45;
        BYTE m_LockPreFilter = 0;
        BYTE m_IncludePreFilter = 1; // "Include pre-filter"
        BYTE m_PreFilterFiltration = 8;
        BYTE m_PreFilterType = 4;
        BYTE m_PreFilterArrangement = 0; // 0 flat, 1 angled
        BYTE m_LockFinalFilter = 0;
        BYTE m_IncludeFinalFilter = 0; // "Include final filter"
        BYTE m_FinalFilterFiltration = 14;
        BYTE m_FinalFilterType = 6;
        BYTE m_FinalFilterArrangement = 0; // 0 flat, 1 angled
        BYTE m_LockSupplySoundTrap = 0;
        BYTE m_IncludeSupplySoundTrap = 0;
        BYTE m_SupplySoundTrapType = 1;
        BYTE m_LockReturnSoundTrap = 0;
        BYTE m_IncludeReturnSoundTrap = 0;
        BYTE m_ReturnSoundTrapType = 1;
        BYTE m_LockHeatingCoil = 0;
        BYTE m_IncludeHeatingCoil = 1;
        BYTE m_HeatingCoilMedium = 0; // connection type: 0 hydronic, 2 steam, 3 natural gas, 7 electric, 9 DX heat pump
        BYTE m_LockCoolingCoil = 0;
        BYTE m_IncludeCoolingCoil = 1;
        BYTE m_CoolingCoilMedium = 0; // connection type: 0 hydronic, 8 DX
        BYTE m_IncludeEvaporativeCooler = 0;
        BYTE m_LockZones = 0;
        int m_Level2Count = 1;    // zones wanted
        int m_CurrentLevel2 = -1; // zone being edited; -1 none
        CArray<CLevel2> m_Level2Array;

    private:
        // The heating medium byte of the chosen terminal's section; -1 for a terminal type
        // without one.
        int TerminalHeatingMedium() const;
        int TerminalCoolingMedium() const;
    };

    // The cabinet type and use-for-remainder flag given to a newly made first system, and the
    // naming scheme of the titles (0 system/zone/space, 1 system/group/zone, 2 zone/zone/space,
    // 3 system/zone/room).
    CSystemCabinet(BYTE defaultCabinetType, BYTE defaultUseForRemainder, int namingScheme);

    // Stores the project and hands it to the space of every space entry.
    void SetProject(CProject* project);

    // The entries the current indexes select; null when an index on the way is -1 or out of range.
    CLevel1* GetCurrentSystem();
    CLevel2* GetCurrentZone();
    CLevel3* GetCurrentSpace();

    bool IsSystemDetail() const { return m_DetailLevel == 0; }
    // Recomputes the five need flags from the systems, stopping after the first system whose
    // data fills the remaining ones.
    void UpdateHydronicNeeds();
    // Whether the hydronic plant pages apply: heating water, chilled water or a heat pump loop is needed.
    bool NeedsHydronicPlant();
    // Whether any system's terminal takes heating water.
    bool HasHydronicTerminal() const;

    CProject* m_pProject = nullptr; // not owned
    BYTE m_DefaultCabinetType;
    BYTE m_DefaultUseForRemainder;
    int m_NamingScheme;
    int m_DetailLevel = 0;    // 0 systems, 1 systems and zones, 2 systems, zones and spaces
    int m_Level1Count = 1;    // systems wanted
    int m_CurrentLevel1 = -1; // system being edited; -1 none
    CArray<CLevel1> m_Level1Array;
    BYTE m_Imported = 0; // set by an import wizard that filled the description from a file
    CHydronicPlant m_PlantOptions;
    // The linked load files found or made in the project; the project owns them.
    CLinkedFileDidid* m_pLinkedFileDidid = nullptr;
    CLinkedFileGbXML* m_pLinkedFileGbXML = nullptr;
    CLinkedFileQuorvexLoadImport* m_pLinkedFileQuorvexLoadImport = nullptr;
};
