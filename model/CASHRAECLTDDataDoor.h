// The ASHRAE CLTD inputs of one floor-plan door: its door type and the U-value and R-value of its construction. The
// element embeds the record by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAECLTDDataDoor {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAECLTDDataDoor;

    CASHRAECLTDDataDoor() = default;
    CASHRAECLTDDataDoor(const CASHRAECLTDDataDoor&) = default;
    CASHRAECLTDDataDoor& operator=(const CASHRAECLTDDataDoor&) = default;
    virtual ~CASHRAECLTDDataDoor() = default;

    // Every field compared exactly.
    bool operator==(const CASHRAECLTDDataDoor& other) const;
    bool operator!=(const CASHRAECLTDDataDoor& other) const { return !(*this == other); }

    // Makes the U-value and R-value agree: with inputU the R-value becomes 1/U, else the U-value
    // 1/R (the reciprocal of a value within 1e-5 of 0 is 0).
    void SyncUR(bool inputU);

    // The record version, then type, U-value, R-value. Loading refuses any version but the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_DoorType = 1;     // door type code
    double m_U = 0.46;       // Btu/h·ft²·°F (quantity 3900): the default of door type 1
    double m_R = 1.0 / 0.46; // h·ft²·°F/Btu (quantity 4200)
};
