// A space: the air-side room node of the schematic, a component with five air ports that stands
// for one room or zone. It holds the room's size, its ventilation, pressurization, supply and
// exhaust rules, its loads and design air states, and per design season the room's airflow
// balance. A space is served by supply airflow, by active chilled beams or by passive chilled
// beams. Transfer-air records of older files join two spaces.
//
// Every per-season value is a pair, index 0 the heating season and 1 the cooling season. Most
// computed values carry a status byte per season (AnswerStatus flags).
//
// The space's calculation, value requests, contents, schedules and outputs belong to the air
// distribution components; this class holds its data and record.
#pragma once

#include "model/CASHRAE170DataSpace.h"
#include "model/CASHRAE62DataSpace.h"
#include "model/CComponent.h"
#include "model/CPsychrometricData.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CQuorvexFile;

// Bits of CSpace::m_SpaceFlags.
namespace SpaceFlag {
constexpr BYTE SizeByArea = 0x01;        // the plan size is entered as an area
constexpr BYTE TransferInFixed = 0x04;   // the transfer-in airflow is the user's
constexpr BYTE TransferOutFixed = 0x08;  // the transfer-out airflow is the user's
} // namespace SpaceFlag

// Ports of a space.
namespace SpacePort {
constexpr int SupplyIn = 0;
constexpr int ReturnOut = 1;
constexpr int ExhaustOut = 2;
constexpr int TransferIn = 3;
constexpr int TransferOut = 4;
constexpr int Count = 5;
} // namespace SpacePort

class CSpace : public CComponent {
    DECLARE_DYNAMIC(CSpace)

public:
    // A new space of the project with the class defaults; not yet in the project.
    explicit CSpace(CProject* project);
    // The defaults, then the ventilation rule of the types (0xFF for none): with an ASHRAE 62.1
    // occupancy type, ASHRAE 62.1 ventilation without entered people; else without an ASHRAE 170
    // space type, people and unit-area data with entered people; else ASHRAE 170 supply and
    // ventilation with entered people and that space type.
    CSpace(CProject* project, BYTE ashrae62Occupancy, BYTE ashrae170SpaceType);
    // The component part (as its copy makes it), then every field of the space, computed values
    // and network flags included.
    CSpace(const CSpace& other) = default;
    CSpace& operator=(const CSpace& other) = default;
    ~CSpace() override = default;

    // For a new space (the constructors call it; the members start at their defaults): the class
    // tag, the report flags a space offers, the five ports and the design air states.
    void SetDefaults();

    using CComponent::Serialize;
    // The component part, then the stored fields; computed values, network flags and answers are
    // not stored. Loading refuses a version above the current one and reads every older form.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CString* GetLocationField() override { return &m_Location; }

    // ---- Room and rules
    BYTE m_SpaceFlags = 0;                             // SpaceFlag bits
    BYTE m_SpaceType = 0;                              // 0 supply airflow, 1 active chilled beam, 2 passive chilled beam
    CString m_Location;                                // the location text
    CPsychrometricData m_PrimaryAir[2];                // primary air of chilled-beam spaces
    CPsychrometricData m_SpaceAir[2];                  // design room air
    double m_ReturnTemperatureChange[2] = {0.0, 2.0};  // °F (quantity 500): rise from room to return air
    BYTE m_ExhaustMethod = 0;
    double m_ExhaustUserAirflow[2] = {};               // cfm (quantity 1100)
    double m_ExhaustAirflowPerArea[2] = {};            // cfm/ft² (quantity 1200)
    double m_ExhaustAirChangeRate[2] = {};             // air changes per hour (quantity 2600)
    double m_EquipmentHeatGain[2] = {};                // Btu/h (quantity 1300)
    double m_RefrigerantMass = 0.0;                    // lb (quantity 600)
    BYTE m_VentilationMethod = 6;                      // 0-7; 6 "Use ASHRAE Standard 62"
    BYTE m_PeopleEntered = 0;                          // under method 6 the number of people is the user's
    double m_NumberOfPeople[2] = {};                   // people (quantity 104)
    double m_VentilationPerPerson[2] = {20.0, 20.0};   // cfm/person (quantity 4100)
    double m_VentilationUserAirflow[2] = {};           // cfm (quantity 1100)
    double m_VentilationPerArea[2] = {0.25, 0.25};     // cfm/ft² (quantity 1200)
    double m_VentilationAirChangeRate[2] = {0.5, 0.5}; // air changes per hour (quantity 2600)
    double m_VentilationPercentOfSupply[2] = {};       // fraction (quantity 200)
    CASHRAE62DataSpace m_ASHRAE62Data;
    CASHRAE170DataSpace m_ASHRAE170Data;
    BYTE m_PressurizationMethod = 3;                   // 0 user airflow, 1 per area, 2 air changes, 3 percentage of supply
    double m_PressurizationPercentOfSupply[2] = {};    // fraction (quantity 200)
    double m_PressurizationUserAirflow[2] = {};        // cfm (quantity 1100)
    double m_PressurizationPerArea[2] = {0.1, 0.1};    // cfm/ft² (quantity 1200)
    double m_PressurizationAirChangeRate[2] = {0.1, 0.1}; // air changes per hour (quantity 2600)
    BYTE m_SupplyMethod = 0;                           // 0 user airflow, 1 per area, 2 air changes, 3 ASHRAE 170
    double m_SupplyAirflow[2] = {};                    // cfm (quantity 1100)
    double m_SupplyPerArea[2] = {};                    // cfm/ft² (quantity 1200)
    double m_SupplyAirChangeRate[2] = {};              // air changes per hour (quantity 2600)
    double m_TransferInAirflow[2] = {};                // cfm (quantity 1100)
    double m_TransferOutAirflow[2] = {};               // cfm (quantity 1100)

    // ---- Loads and supply air
    BYTE m_CoolingLoadMethod = 0;
    double m_SensibleLoad[2] = {};                     // Btu/h (quantity 1300)
    double m_LatentLoad[2] = {};                       // Btu/h (quantity 1300)
    double m_TotalLoad[2] = {};                        // Btu/h (quantity 1300)
    double m_SensibleHeatRatio[2] = {0.8, 0.8};        // ratio (quantity 301)
    double m_PickUpTime[2] = {1.0, 1.0};               // quantity 700
    double m_SpaceSensibleLoss[2] = {};                // Btu/h (quantity 1300)
    CString m_OtherHeatingLoadName;
    double m_OtherHeatingLoad[2] = {};                 // Btu/h (quantity 1300)
    double m_MinimumSupplyDryBulb[2] = {85.0, 85.0};   // °F (quantity 400)
    CPsychrometricData m_SupplyCoolingAir[2];          // target cooling supply air
    double m_SupplySensibleHeatRatio[2] = {0.9, 0.9};  // ratio (quantity 301)

    // ---- Static-pressure inputs, in. wg (quantity 1701)
    double m_SupplyDiffuserPressure[2] = {0.05, 0.05};
    double m_SupplyDamperPressure[2] = {0.05, 0.05};
    CString m_SupplyOtherName;
    double m_SupplyOtherPressure[2] = {};
    double m_ReturnGrillePressure[2] = {0.05, 0.05};
    double m_ReturnDamperPressure[2] = {};
    double m_ReturnPlenumPressure[2] = {};
    CString m_ReturnOtherName;
    double m_ReturnOtherPressure[2] = {};
    double m_ExhaustGrillePressure[2] = {0.05, 0.05};
    double m_ExhaustBackdraftDamperPressure[2] = {0.1, 0.1};
    double m_ExhaustDamperPressure[2] = {0.05, 0.05};
    CString m_ExhaustOtherName;
    double m_ExhaustOtherPressure[2] = {};
    double m_TransferInDiffuserPressure[2] = {0.05, 0.05};
    CString m_TransferInOtherName;
    double m_TransferInOtherPressure[2] = {};
    double m_TransferOutGrillePressure[2] = {0.05, 0.05};
    CString m_TransferOutOtherName;
    double m_TransferOutOtherPressure[2] = {};

    // ---- Size
    double m_Length = 0.0;  // ft (quantity 804)
    double m_Width = 0.0;   // ft (quantity 804)
    double m_Height = 8.0;  // ft (quantity 804)
    double m_Area = 0.0;    // ft² (quantity 900)
    double m_Volume = 0.0;  // ft³ (quantity 1000)

    // ---- Learnt from the connected network at each calculation; not stored
    BYTE m_SupplyIsOutsideAir = 0;
    BYTE m_ReturnWithoutRelief = 0;
    BYTE m_ReturnToReliefOnly = 0;
    BYTE m_SupplyPathFlag = 0;

    // ---- Answers of value requests; not stored
    double m_AirHeatFactor[2] = {};
    BYTE m_AirHeatFactorStatus[2] = {};
    double m_ExhaustAirflow[2] = {};                   // cfm (quantity 1100)
    BYTE m_ExhaustAirflowStatus[2] = {};
    BYTE m_TransferInAirflowStatus[2] = {};
    BYTE m_TransferOutAirflowStatus[2] = {};
    CPsychrometricData m_DeliveredAir[2];              // the air state delivered to the room
    BYTE m_DeliveredAirStatus[2] = {};
    DWORD m_HeatingDeviceCount = 0;
    BYTE m_HeatingDeviceCountStatus = 0;
    DWORD m_CoolingDeviceCount = 0;
    BYTE m_CoolingDeviceCountStatus = 0;

    // ---- Results; not stored
    CPsychrometricData m_ReturnAir[2];                 // return air conditions
    double m_VentilationAirflow[2] = {};               // cfm (quantity 1100)
    BYTE m_VentilationAirflowStatus[2] = {};
    double m_OutsideAirflow[2] = {};                   // cfm (quantity 1100)
    BYTE m_OutsideAirflowStatus[2] = {};
    double m_PressurizationAirflow[2] = {};            // cfm (quantity 1100); may be negative
    BYTE m_PressurizationAirflowStatus[2] = {};
    BYTE m_SupplyAirflowStatus[2] = {};
    double m_ReturnAirflow[2] = {};                    // cfm (quantity 1100): recirculated
    BYTE m_ReturnAirflowStatus[2] = {};
    double m_ReliefAirflow[2] = {};                    // cfm (quantity 1100)
    BYTE m_ReliefAirflowStatus[2] = {};
    double m_LatentAirflow[2] = {};                    // cfm (quantity 1100)
    double m_PrimaryAirflow[2] = {};                   // cfm (quantity 1100)
    double m_PickUpLoad[2] = {};                       // Btu/h (quantity 1300)
    CPsychrometricData m_SupplyHeatingAir[2];
    BYTE m_SupplyHeatingAirStatus[2] = {};
    double m_SupplyStaticPressure[2] = {};             // in. wg (quantity 1701): totals
    double m_ReturnStaticPressure[2] = {};
    double m_ExhaustStaticPressure[2] = {};
    double m_TransferInStaticPressure[2] = {};
    double m_TransferOutStaticPressure[2] = {};
    double m_TransferNetAirflow[2] = {};               // cfm (quantity 1100): transfer in - transfer out
    double m_AirflowBalance[2] = {};                   // cfm (quantity 1100): transfer net + pressurization
    BYTE m_HasReturnPath = 1;
    BYTE m_HasTransferIn = 0;
    BYTE m_HasTransferOut = 0;
    BYTE m_ExhaustEnteredInSpace = 1;                  // the project's "Enter exhaust data in the space", taken at each calculation
};
