// The ASHRAE CLTD inputs of one floor-plan room: occupants and internal loads, the roof, the
// floor, the slab and the basement walls. The room embeds the record by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAECLTDDataRoom {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAECLTDDataRoom;

    // The defaults, with roof type 3 and that roof type's U-value and construction.
    CASHRAECLTDDataRoom() = default;
    CASHRAECLTDDataRoom(const CASHRAECLTDDataRoom&) = default;
    CASHRAECLTDDataRoom& operator=(const CASHRAECLTDDataRoom&) = default;
    virtual ~CASHRAECLTDDataRoom() = default;

    // Every field compared exactly.
    bool operator==(const CASHRAECLTDDataRoom& other) const;
    bool operator!=(const CASHRAECLTDDataRoom& other) const { return !(*this == other); }

    // Makes the roof pair and the floor pair of U-value and R-value agree: with inputU each
    // R-value becomes 1/U, else each U-value 1/R (the reciprocal of a value within 1e-5 of 0 is 0).
    void SyncUR(bool inputU);

    // The record version, then the nineteen fields in declaration order. Loading refuses any
    // version but the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    double m_NumberOfPeople = 0.0;            // occupants (quantity 100)
    double m_LoadPerPerson = 250.0;           // Btu/h: sensible cooling gain per person
    double m_LightingWattage = 0.0;           // W
    double m_ApplianceWattage = 0.0;          // W
    double m_MiscSensibleHeating = 0.0;       // Btu/h
    double m_MiscSensibleCooling = 0.0;       // Btu/h
    double m_MiscLatentCooling = 0.0;         // Btu/h
    BYTE m_RoofType = 3;                      // roof type code
    double m_RoofU = 0.041;                   // Btu/h·ft²·°F: the default of roof type 3
    double m_RoofR = 1.0 / 0.041;             // h·ft²·°F/Btu
    BYTE m_RoofConstruction = 0;              // construction mass code of the roof: the group of roof type 3
    bool m_bIncludeFloorLoad = false;         // the floor's load is calculated
    double m_FloorU = 1.0 / 13.0;             // Btu/h·ft²·°F
    double m_FloorR = 13.0;                   // h·ft²·°F/Btu
    bool m_bSlabInsulatedToFooter = false;    // slab-on-grade insulated from edge to footer
    BYTE m_SlabPerimeterWallConstruction = 2; // construction code
    BYTE m_BasementWallInsulation = 0;        // insulation code
    double m_BasementInsulationDepth = 0.0;   // height of the basement wall insulation below grade
    BYTE m_UnderSlabInsulation = 0;           // insulation code
};
