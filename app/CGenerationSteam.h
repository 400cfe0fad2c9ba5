// The steam generation plant wizard's working data: the steam boilers with their trim, the
// supply-steam line's optional flowmeter, pressure-reducing valve and 2-way control valve, and
// the condensate-return equipment. A plain record that the wizard edits in place; never written
// to a file. Every equipment record starts with its quantity (or the group's arrangement or
// selection code), its manufacturer code in the family's manufacturer list and its type code in
// that manufacturer's type list. Pressures are psig, lifts ft, portions fractions (quantity 200).
#pragma once

#include "data/PlantManufacturers.h"
#include "platform/core/Types.h"

class CProject;

class CGenerationSteam {
public:
    struct CBoiler {
        int m_Quantity = 1;
        WORD m_Manufacturer = 11;
        WORD m_Type = GetSteamFirstTypeOfManufacturer(SteamFamily::Boiler, 11);
        double m_LoadPortion = 1.0;        // fraction each boiler carries
        double m_OperatingPressure = 80.0; // psig
        BYTE m_BlowdownSeparator = 0;      // "Include blowdown separator"
        BYTE m_GateValveOnOutlet = 1;      // set from the plant's choice for more than one boiler
        BYTE m_ControlValveOnOutlet = 1;   // likewise
    };
    struct CPressureReducingValve {
        int m_Arrangement = -1; // 0 "Single", 1 "Dual, parallel", 2 "Dual, series"
        WORD m_Manufacturer = 4;
        WORD m_Type = GetSteamFirstTypeOfManufacturer(SteamFamily::PressureReducingValve, 4);
        double m_IntermediateLeavingPressure = 50.0; // psig: between the two valves in series
        double m_FinalLeavingPressure = 15.0;        // psig
    };
    struct CControlValve {
        int m_Selection = -1; // 0 or 1; -1 nothing chosen
        WORD m_Manufacturer = 9;
        WORD m_Type = GetSteamFirstTypeOfManufacturer(SteamFamily::ControlValve, 9);
    };
    struct CFlowmeter {
        int m_Code = 2;
        WORD m_Manufacturer = 15;
        WORD m_Type = GetSteamFirstTypeOfManufacturer(SteamFamily::Flowmeter, 15);
    };
    struct CCondensatePump {
        int m_Quantity = 1;
        WORD m_Manufacturer = 6;
        WORD m_Type = GetSteamFirstTypeOfManufacturer(SteamFamily::CondensatePump, 6);
        double m_LoadPortion = 1.0;
        double m_VerticalLift = 0.0; // ft
    };
    // The condensate-return units (deaerator, boiler feed, condensate return).
    struct CReturnUnit {
        int m_Quantity = 1;
        WORD m_Manufacturer;
        WORD m_Type;
        double m_FlowPortion = 1.0;
        double m_VerticalLift = 0.0; // ft
    };
    struct CDeaerator : CReturnUnit {
        CDeaerator() : CReturnUnit{1, 9, GetSteamFirstTypeOfManufacturer(SteamFamily::Deaerator, 9)} {}
        double m_Further = 0.0; // a further value of the deaerator, kept for its generator
    };

    CGenerationSteam() = default;

    CProject* m_pProject = nullptr; // set at every wizard start; not owned
    CBoiler m_Boiler;
    BYTE m_PressureReducingValve = 1; // "Include pressure reducing valve"
    BYTE m_ControlValve2Way = 0;      // "Include 2-way control valve"
    CPressureReducingValve m_PressureReducingValveData;
    CControlValve m_ControlValve2WayData;
    BYTE m_GateValveOnBoilerOutlets = 1;    // "Include gate valve on outlet"
    BYTE m_ControlValveOnBoilerOutlets = 1; // "Include control valve on outlet"
    BYTE m_Flowmeter = 0;                   // "Include flowmeter"
    CFlowmeter m_FlowmeterData;
    BYTE m_MechanicalCondensatePump = 0; // "Include mechanical condensate pump"
    CCondensatePump m_MechanicalCondensatePumpData;
    int m_CondensateReturnOption = -1; // 0 deaerator, 1 deaerator with surge tank, 2 boiler feed, 3 condensate return
    CDeaerator m_DeaeratorData;
    CReturnUnit m_BoilerFeedData{1, 6, GetSteamFirstTypeOfManufacturer(SteamFamily::BoilerFeed, 6)};
    CReturnUnit m_CondensateReturnData{1, 2, GetSteamFirstTypeOfManufacturer(SteamFamily::CondensateReturn, 2)};
};
