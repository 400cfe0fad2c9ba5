// The ASHRAE 170 ventilation inputs of one space: its space function and its minimum outdoor and
// total air-change rates (the table's unless the user entered them). Every space embeds one by
// value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAE170DataSpace {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAE170DataSpace;

    CASHRAE170DataSpace() = default;
    CASHRAE170DataSpace(const CASHRAE170DataSpace&) = default;
    CASHRAE170DataSpace& operator=(const CASHRAE170DataSpace&) = default;
    virtual ~CASHRAE170DataSpace() = default;

    // Every field compared exactly.
    bool operator!=(const CASHRAE170DataSpace& other) const;

    // The record version and the five fields in declaration order. Loading refuses any version
    // but the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_SpaceType = 0xFF;                     // space function code; 0xFF none
    bool m_bUseVentilationAirChangeRate = false; // the outdoor rate is the user's
    double m_VentilationAirChangeRate = 0.0;     // air changes per hour (quantity 2600): minimum outdoor
    bool m_bUseAirChangeRate = false;            // the total rate is the user's
    double m_AirChangeRate = 0.0;                // air changes per hour (quantity 2600): minimum total
};
