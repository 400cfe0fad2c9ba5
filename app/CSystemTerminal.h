// The terminal wizard's working data: a set of air-side terminal systems, their usage, the kind
// of terminal equipment with its per-kind choices, the hydronic control options of the coils and,
// per system, the system's space and exhaust choices. It is never written to a file; it lives
// for the run. A 32-bit choice of -1 means nothing is chosen yet.
#pragma once

#include "model/CSpace.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CProject;

class CSystemTerminal {
public:
    // One terminal system. Each guard byte says from which copy mode on its group is carried
    // over when a system's data is copied to the next ones.
    class CSystem {
    public:
        // The space is made without a project, with a space's defaults.
        CSystem() : m_Space(nullptr) {}

        BYTE m_RemainderGuard = 0;
        BYTE m_UseDataForRemainder = 1; // "Use data for remainder"
        BYTE m_ExhaustGuard = 0;
        BYTE m_ExhaustFans = 0;    // "Include exhaust fans"
        BYTE m_ExhaustDampers = 0; // "Include exhaust dampers only"
        BYTE m_QuantityGuard = 0;
        UINT m_ExhaustQuantity = 1; // exhaust fans or dampers
        BYTE m_ExhaustFanType = 53; // exhaust fan type code
        BYTE m_SpaceGuard = 0;
        CSpace m_Space; // the system's space as its pages edit it
    };

    // The choices of one kind of terminal equipment (usage codes per season, heating medium code:
    // 0 hydronic, 2 steam; type code of the family).
    struct CTerminalChoice {
        CString m_IdPrefix;
        BYTE m_HeatingUsage = 0;
        BYTE m_CoolingUsage = 0;
        BYTE m_Medium = 0;
        BYTE m_Type = 1;
    };
    struct CDualDuctChoice {
        CString m_IdPrefix;
        BYTE m_Type = 2;
    };
    struct CFanCoilChoice {
        CString m_IdPrefix;
        BYTE m_HeatingUsage = 0;
        BYTE m_CoolingUsage = 0;
        BYTE m_HeatingMedium = 0;
        BYTE m_CoolingMedium = 0;
        BYTE m_HydronicChangeover = 0; // "2-pipe hydronic changeover"
        BYTE m_Type = 2;
    };
    struct CHeatPumpChoice {
        CString m_IdPrefix;
        BYTE m_HeatingUsage = 0;
        BYTE m_CoolingUsage = 0;
        BYTE m_Type = 1;
    };

    // One system to describe and none made yet; nothing chosen.
    explicit CSystemTerminal(BYTE kind) : m_Kind(kind) {}

    CProject* m_pProject = nullptr; // set at every wizard start; not owned
    BYTE m_Kind;                    // kept; the builder does not use it
    int m_SystemCount = 1;          // "Number of terminal systems:"
    int m_CurrentSystem = -1;       // the system the pages show; -1 none
    CArray<CSystem> m_Systems;
    int m_SystemUsage = -1;        // 0 heating only, 1 cooling only, 2 heating and cooling
    int m_TerminalType = -1;       // 0-4 duct mounted, 5-9 space mounted
    BYTE m_HeatingCoilControl = 0; // load control code
    BYTE m_HeatingValveAtOutlet = 1;
    BYTE m_CoolingCoilControl = 0;
    BYTE m_CoolingValveAtOutlet = 1;
    BYTE m_HeatPumpCoilControl = 0;
    BYTE m_HeatPumpValveAtOutlet = 1;
    CTerminalChoice m_SingleDuct;
    CDualDuctChoice m_DualDuct;
    CTerminalChoice m_FanPowered;
    CFanCoilChoice m_FanCoil;
    CHeatPumpChoice m_HeatPump;
    CTerminalChoice m_UnitHeater;
    CTerminalChoice m_PanelRadiator;
    CTerminalChoice m_FinnedRadiator;
    BYTE m_FanSeasonFlagsOff = 0; // the exhaust fans made get no season flags
};
