// Air-cooled chillers. An option record of the system wizards: it says, before anything is drawn, what a
// generator is to build. Members marked "generation" are set just before generation and are
// never stored.
#pragma once

#include "app/CDataPump.h"
#include "model/CFluid.h"
#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataChillerAC {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataChillerAC;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataChillerAC();
    virtual ~CDataChillerAC() = default;
    CDataChillerAC(const CDataChillerAC&) = default;
    CDataChillerAC& operator=(const CDataChillerAC&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    DWORD m_Quantity = 1;                       // number of chillers; 0 none
    BYTE m_Type = 1;                            // air-cooled chiller type code
    WORD m_Manufacturer;                        // preferred manufacturer; 0xFFFF none
    double m_LoadPortion = 1.0;                 // fraction (quantity 200) of the cooling load each chiller carries
    CFluid m_Fluid;                             // the plant's fluid; water by default
    bool m_CoolingEnteringGiven = true;         // cooling entering temperature is passed on (else -999, unspecified)
    double m_CoolingEnteringTemperature = 52.0; // °F (quantity 400): cooling entering
    double m_CoolingLeavingTemperature = 42.0;  // °F (quantity 400): cooling leaving
    bool m_IncludeUnitPump = false;             // generation: each unit gets its own pump
    CDataPump m_UnitPump;                       // generation: the pump built with each unit
    bool m_PrimarySecondary = false;            // generation: the loop is primary-secondary
    bool m_HydraulicSeparator = false;          // generation: primary-secondary uses a hydraulic separator
    bool m_InletMultiplePurposeValve = false;   // generation: multiple-purpose valve at each unit's inlet
    bool m_InletBalancingValve = false;         // generation: balancing valve at each unit's inlet
    bool m_InletControlValve = false;           // generation: control valve at each unit's inlet
};
