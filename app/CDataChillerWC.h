// Water-cooled chillers with their condenser side. An option record of the system wizards: it says, before anything is
// drawn, what a generator is to build. Members marked "generation" are set just before generation and are never stored.
#pragma once

#include "app/CDataPump.h"
#include "model/CFluid.h"
#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataChillerWC {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataChillerWC;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataChillerWC();
    virtual ~CDataChillerWC() = default;
    CDataChillerWC(const CDataChillerWC&) = default;
    CDataChillerWC& operator=(const CDataChillerWC&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    DWORD m_Quantity = 1;                       // number of chillers; 0 none
    BYTE m_Type = 1;                            // water-cooled chiller type code
    WORD m_Manufacturer;                        // preferred manufacturer; 0xFFFF none
    double m_LoadPortion = 1.0;                 // fraction (quantity 200) of the cooling load each chiller carries
    CFluid m_Fluid;                             // evaporator fluid; water by default
    bool m_CoolingEnteringGiven = true;         // cooling entering temperature is passed on (else -999, unspecified)
    double m_CoolingEnteringTemperature = 52.0; // °F (quantity 400): cooling entering
    double m_CoolingLeavingTemperature = 42.0;  // °F (quantity 400): cooling leaving
    double m_CondenserTemperatureChange = 10.0; // °F difference (quantity 500) across the condenser
    bool m_IncludeEvaporatorUnitPump = false;   // generation
    CDataPump m_EvaporatorUnitPump;             // generation
    bool m_IncludeCondenserUnitPump = false;    // generation
    CDataPump m_CondenserUnitPump;              // generation
    bool m_PrimarySecondary = false;            // generation: the loop is primary-secondary
    bool m_HydraulicSeparator = false;          // generation: primary-secondary uses a hydraulic separator
    bool m_Economizer = false;                  // not stored
    double m_HeatingSeasonCoolingPortion =
        0.75; // fraction (quantity 200) of the cooling load used in the heating season; not stored
    bool m_FluidSeparation = false;                     // not stored
    bool m_EvaporatorInletMultiplePurposeValve = false; // generation
    bool m_EvaporatorInletBalancingValve = false;       // generation
    bool m_EvaporatorInletControlValve = false;         // generation
    bool m_CondenserInletMultiplePurposeValve = false;  // generation
    bool m_CondenserInletBalancingValve = false;        // generation
    bool m_CondenserInletControlValve = false;          // generation
};
