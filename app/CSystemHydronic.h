// The description of a hydronic system that the hydronic wizards fill page by page: the
// system-wide choices (piping distribution, usage, loop layout, sources, pumping, inlet valves),
// one option record per plant item the wizards can place, and the loops with their loads. It is
// the content of the wizard data file. A byte choice of 0xFF means nothing is chosen yet.
// Temperatures are °F (quantity 400), temperature changes °F (quantity 500), loads Btu/h
// (quantity 1300), airflows cfm (quantity 1100), head losses ft (quantity 1702), relative
// humidity and portions fractions (quantity 200).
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
#include "model/ClassTags.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CLinkedFile;
class CProject;
class CQuorvexFile;

class CSystemHydronic {
public:
    static constexpr WORD m_ClassTag = ClassTag::SystemHydronic;

    class CLoop {
    public:
        static constexpr WORD m_ClassTag = ClassTag::SystemHydronicLoop;

        // One terminal load of a loop.
        class CLoad {
        public:
            static constexpr WORD m_ClassTag = ClassTag::SystemHydronicLoad;

            // The defaults, then the type defaults of a fan coil as they are without a project;
            // the defaults are applied again once a project is known.
            CLoad();
            CLoad(const CLoad&) = default;
            CLoad& operator=(const CLoad&) = default;
            virtual ~CLoad() = default;

            // The stored members in order. After a load the types read count as the ones whose
            // defaults were applied, and the load as visited.
            virtual void Serialize(CArchive& ar, CQuorvexFile* file);

            // With fromRatio: total = sensible / ratio, latent = total - sensible (both 0 when
            // the ratio is 0). Without: total = sensible + latent, ratio = sensible / total
            // (0 when the total is not above 0).
            void UpdateCoolingLoad(bool fromRatio);

            BYTE m_LoadType = 0;        // 0 fan coil, 1 heat pump, 2 imposed load, 3 active, 4 passive chilled beam
            BYTE m_FanCoilType = 2;     // fan coil type code
            BYTE m_HeatPumpType = 1;    // heat pump type code
            BYTE m_ImposedLoadType = 1; // imposed load type code
            BYTE m_ActiveBeamType = 2;  // active chilled beam type code
            // Beam length codes; the load-type page normalises them against the beam type
            // before they are used.
            BYTE m_ActiveBeamLength = 0;
            BYTE m_PassiveBeamType = 2; // passive chilled beam type code
            BYTE m_PassiveBeamLength = 0;
            bool m_UseMixingBlock = false;      // a mixing block replaces the load's circulator
            BYTE m_HeatingControl = 0;          // load control code
            bool m_HeatingValveAtOutlet = true; // else at the coil inlet
            BYTE m_CoolingControl = 0;          // load control code
            bool m_CoolingValveAtOutlet = true;
            CString m_EquipmentTag;                  // replaces the drawn terminal's default ID
            double m_Airflow = 0.0;                  // cfm: fan coil or heat pump
            double m_PressurizationAirflow = 0.0;    // cfm: active beam primary air
            double m_VentilationAirflow = 0.0;       // cfm: active beam ventilation
            double m_HeatingLoad = 0.0;              // Btu/h
            double m_HeatingEnteringAir[3] = {};     // °F dry bulb, °F wet bulb, relative humidity fraction
            double m_HeatingSpace[2] = {};           // °F dry bulb, relative humidity fraction
            double m_HeatingTemperatureChange = 0.0; // °F difference; negative: the fluid cools
            double m_HeatingHeadLoss = 0.0;          // ft of head
            double m_COP = 3.5;                      // heat pump heating coefficient of performance
            double m_HeatingEnteringFluid = 120.0;   // °F, given to the load's mixing block
            double m_CoolingSensibleLoad = 0.0;      // Btu/h
            double m_CoolingLatentLoad = 0.0;        // Btu/h
            double m_SensibleHeatRatio = 0.8;        // ratio (quantity 301)
            double m_CoolingLoad = 0.0;              // Btu/h: sensible + latent
            double m_CoolingEnteringAir[3] = {};     // °F dry bulb, °F wet bulb, relative humidity fraction
            double m_CoolingSpace[2] = {};           // °F dry bulb, relative humidity fraction
            double m_CoolingTemperatureChange = 0.0; // °F difference
            double m_CoolingHeadLoss = 0.0;          // ft of head
            double m_EER = 10.0;                     // heat pump cooling energy efficiency ratio
            double m_CoolingEnteringFluid = 60.0;    // °F, given to the load's mixing block
            // Not stored:
            bool m_Visited = false;            // the load's pages were completed once, or it was read
            BYTE m_DefaultsType = 0xFF;        // load type whose defaults were last applied
            BYTE m_DefaultsImposedType = 0xFF; // imposed type at that time
        };

        CLoop() = default;
        CLoop(const CLoop&) = default;
        CLoop& operator=(const CLoop&) = default;
        virtual ~CLoop() = default;

        // The stored members, then the load count and each load. On loading the count is checked
        // against the bytes left before the loads are made; the loop then counts as visited.
        virtual void Serialize(CArchive& ar, CQuorvexFile* file);

        BYTE m_LoadSide = 0xFF; // vertical: 0 left, 1 right, 2 alternating; horizontal: 0 above, 1 below, 2 alternating
        bool m_HeatingLeavingGiven = false;
        double m_HeatingLeavingTemperature = -999.0; // °F; -999 unset
        bool m_CoolingLeavingGiven = false;
        double m_CoolingLeavingTemperature = -999.0; // °F; -999 unset
        bool m_UseLoadDataForRemainder = true;       // the current load's data goes to the remaining loads
        CArray<CLoad> m_LoadArray;
        bool m_Visited = false;  // not stored
        DWORD m_LoadCount = 0;   // loads entered for the loop; the array's size after a store
        int m_CurrentLoad = -1;  // not stored
        int m_LoadTemplate = -1; // not stored
    };

    // Every member to its default, with the given "Use this data for remainder of loops".
    explicit CSystemHydronic(bool useLoopDataForRemainder);
    CSystemHydronic(const CSystemHydronic&) = default;
    CSystemHydronic& operator=(const CSystemHydronic&) = default;
    virtual ~CSystemHydronic() = default;

    // The stored members in order, then the loop count and each loop. On loading the count is
    // checked against the bytes left before the loops are made.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    CProject* m_pProject = nullptr;   // the project the wizard builds into; not stored
    BYTE m_PipingDistribution = 0xFF; // 0 single pipe, 1 reverse return, 2 direct return
    BYTE m_SystemUsage =
        0xFF; // 0 heating, 1 cooling, 2 both on separate schematics, 3 one changeover loop, 4 two loops
    bool m_HorizontalLoops = true; // else vertical
    bool m_VerticalFlowUp = false;
    bool m_VerticalBuildLeft = false;
    bool m_HorizontalFlowLeft = false;
    bool m_HorizontalBuildUp = false;
    bool m_UseLoopDataForRemainder; // the current loop's data goes to the remaining loops
    CArray<CLoop> m_LoopArray;
    BYTE m_MechanicalRoomLocation = 0; // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    BYTE m_HeatingSource = 0xFF;       // 0 boiler, 1 heat source-sink, 5 air-to-fluid heat pump
    BYTE m_CoolingSource = 0xFF;       // 1 heat source-sink, 2 air-cooled, 3 water-cooled chiller, 4 tower, 5 heat pump
    BYTE m_HeatingPumpConfiguration = 0xFF; // 0 manifolded primary, 1 primary, 2 primary-secondary
    bool m_HeatingHydraulicSeparator = false;
    BYTE m_CoolingPumpConfiguration = 0xFF;
    bool m_CoolingHydraulicSeparator = false;
    BYTE m_CondenserPumpConfiguration = 0xFF; // 0 manifolded primary, 1 primary
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = true;
    bool m_InletControlValve = true;
    bool m_BoilerDefaultsPending = true; // boiler temperature defaults to be applied again; not stored
    CDataBoilerHydronic m_Boiler;
    bool m_InjectionLoop = false;
    double m_BuildingLoopsReturnTemperature = 150.0; // °F
    double m_BuildingLoopsSupplyTemperature = 180.0; // °F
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
    DWORD m_LoopCount = 0;                // loops entered; the array's size after a store
    int m_CurrentLoop = -1;               // not stored
    int m_LoopTemplate = -1;              // not stored
    CLinkedFile* m_pLinkedFile = nullptr; // linked load file; owned by the project, not stored
};
