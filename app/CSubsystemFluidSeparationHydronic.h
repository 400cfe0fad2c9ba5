// The fluid-separation subsystem wizard's working data: a bank of heat exchangers that separates
// a transfer loop (with its own fluid) from a source loop, with the pumps and accessories of the
// transfer side. A plain record; the wizard edits it in place.
#pragma once

#include "app/CDataAirSeparator.h"
#include "app/CDataExpansionTank.h"
#include "app/CDataGlycolFeedSystem.h"
#include "app/CDataPump.h"
#include "model/CFluid.h"
#include "platform/core/Types.h"

class CProject;

class CSubsystemFluidSeparationHydronic {
public:
    // The heat exchangers of the subsystem. Temperatures are the transfer side's; the source side
    // is described by its temperature change. Not stored.
    struct CHeatExchanger {
        DWORD m_Quantity = 1;                      // number of heat exchangers
        BYTE m_Type = 1;                           // heat exchanger type code
        double m_HeatingLoadPortion = 1.0;         // fraction (quantity 200) of the heating load each carries
        double m_CoolingLoadPortion = 1.0;         // fraction (quantity 200) of the cooling load each carries
        CFluid m_Fluid{FluidPropyleneGlycol, 0.3}; // transfer-side fluid
        bool m_HeatingEnteringGiven = false;
        double m_HeatingEnteringTemperature = 100.0; // °F (quantity 400)
        double m_HeatingLeavingTemperature = 140.0;  // °F (quantity 400)
        bool m_CoolingEnteringGiven = false;
        double m_CoolingEnteringTemperature = 58.0;      // °F (quantity 400)
        double m_CoolingLeavingTemperature = 48.0;       // °F (quantity 400)
        double m_HeatingSourceTemperatureChange = -30.0; // °F difference (quantity 500)
        double m_CoolingSourceTemperatureChange = 10.0;  // °F difference (quantity 500)
        bool m_ServesHeating = false;                    // generation
        bool m_ServesCooling = false;                    // generation
        bool m_InletMultiplePurposeValve = false;        // generation
        bool m_InletBalancingValve = false;              // generation
        bool m_InletControlValve = false;                // generation
    };

    // Heating only, two heat exchangers of 30 % propylene glycol, two source and two transfer
    // pumps (the source pumps not included), the three inlet valves, and a glycol feed system
    // because the fluid is a glycol.
    CSubsystemFluidSeparationHydronic();

    CProject* m_pProject = nullptr;     // set at every wizard start; not owned
    int m_SubsystemUsage = 0;           // 0 heating only, 1 cooling only, 2 heating and cooling
    bool m_BuildForPrimaryLoop = false; // loads connect to a primary generation loop
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = true;
    bool m_InletControlValve = true;
    CHeatExchanger m_HeatExchanger;
    bool m_IncludeSourcePump = false;
    CDataPump m_SourcePumps;   // manifolded pumps of the source side
    CDataPump m_TransferPumps; // manifolded pumps of the transfer side
    bool m_IncludeGlycolFeed;
    CDataGlycolFeedSystem m_GlycolFeedSystem;
    CDataExpansionTank m_ExpansionTank;
    CDataAirSeparator m_AirSeparator;
};
