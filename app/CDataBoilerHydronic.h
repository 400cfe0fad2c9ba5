// The hot-water boilers of a heating plant. An option record of the system wizards: it says, before anything is drawn,
// what a generator is to build. Members marked "generation" are set just before generation and are never stored.
#pragma once

#include "app/CDataPump.h"
#include "model/CFluid.h"
#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataBoilerHydronic {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataBoilerHydronic;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataBoilerHydronic();
    virtual ~CDataBoilerHydronic() = default;
    CDataBoilerHydronic(const CDataBoilerHydronic&) = default;
    CDataBoilerHydronic& operator=(const CDataBoilerHydronic&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    DWORD m_Quantity = 1;                        // number of boilers; 0 none
    BYTE m_Type = 21;                            // boiler type code
    WORD m_Manufacturer;                         // preferred manufacturer; 0xFFFF none
    double m_LoadPortion = 1.0;                  // fraction (quantity 200) of the heating load each boiler carries
    CFluid m_Fluid;                              // the plant's fluid; water by default
    bool m_HeatingEnteringGiven = true;          // heating entering temperature is passed on (else -999, unspecified)
    double m_HeatingEnteringTemperature = 150.0; // °F (quantity 400): heating entering
    double m_HeatingLeavingTemperature = 180.0;  // °F (quantity 400): heating leaving
    bool m_IncludeCondensateNeutralizer;         // a condensate neutralizer with each boiler
    BYTE m_NeutralizerType = 3;                  // condensate neutralizer type code
    WORD m_NeutralizerManufacturer;              // preferred neutralizer manufacturer; 0xFFFF none
    bool m_IncludeUnitPump = false;              // generation: each unit gets its own pump
    CDataPump m_UnitPump;                        // generation: the pump built with each unit
    bool m_PrimarySecondary = false;             // generation: the loop is primary-secondary
    bool m_HydraulicSeparator = false;           // generation: primary-secondary uses a hydraulic separator
    bool m_InjectionLoop = false;                // generation: the plant feeds the loops through an injection loop
    bool m_InletMultiplePurposeValve = false;    // generation: multiple-purpose valve at each unit's inlet
    bool m_InletBalancingValve = false;          // generation: balancing valve at each unit's inlet
    bool m_InletControlValve = false;            // generation: control valve at each unit's inlet
};
