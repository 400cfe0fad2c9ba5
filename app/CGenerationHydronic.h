// The hydronic generation plant wizard's working data: the plant-side choices and option records
// of a heating and cooling plant, without the loops of a full system description. A plain
// record; the wizard edits it in place. A 32-bit choice of -1 means nothing is chosen yet.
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
#include "platform/core/Types.h"

class CProject;

class CGenerationHydronic {
public:
    CGenerationHydronic() = default;

    CProject* m_pProject = nullptr;         // set at every wizard start; not owned
    BYTE m_MechanicalRoomFlowDirection = 1; // 0 right, 1 left
    int m_SystemUsage = -1;                 // 0 heating only, 1 cooling only, 2 heating and cooling
    bool m_BuildForPrimaryLoop = false;     // loads connect to a primary generation loop
    int m_HeatingSource = -1;               // source codes as in the hydronic-system description
    int m_CoolingSource = -1;
    int m_HeatingPumpConfiguration = -1; // 0 manifolded primary, 1 primary, 2 primary-secondary
    bool m_HeatingHydraulicSeparator = false;
    int m_CoolingPumpConfiguration = -1;
    bool m_CoolingHydraulicSeparator = false;
    int m_CondenserPumpConfiguration = -1; // 0 manifolded primary, 1 primary
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = true;
    bool m_InletControlValve = true;
    CDataBoilerHydronic m_Boiler;
    bool m_InjectionLoop = false;
    // With the injection loop, enables the boiler page's return temperature.
    bool m_BoilerReturnTemperatureEnabled = true;
    double m_BuildingLoopsReturnTemperature = 150.0; // °F (quantity 400)
    double m_BuildingLoopsSupplyTemperature = 180.0; // °F (quantity 400)
    CDataHeatSourceSink m_HeatSourceSink;
    CDataHeatPumpAF m_HeatPumpAF;
    CDataChillerAC m_ChillerAC;
    CDataChillerWC m_ChillerWC;
    bool m_ManifoldedCoolingTowers = true;
    CDataCoolingTower m_ChillerCoolingTower;
    bool m_ChillerTowerGlycolFeed = true;
    CDataGlycolFeedSystem m_ChillerTowerGlycolFeedSystem;
    CDataExpansionTank m_ChillerTowerExpansionTank;
    CDataAirSeparator m_ChillerTowerAirSeparator;
    CDataCoolingTower m_CoolingTower;
    CDataPump m_HeatingManifoldedPumps;
    CDataPump m_CoolingManifoldedPumps;
    CDataPump m_CondenserManifoldedPumps;
    CDataPump m_HeatingPrimaryPumps;
    CDataPump m_CoolingPrimaryPumps;
    CDataPump m_CondenserPrimaryPumps;
    bool m_GlycolFeed = true;
    CDataGlycolFeedSystem m_GlycolFeedSystem;
    CDataExpansionTank m_ExpansionTank;
    CDataAirSeparator m_AirSeparator;
};
