// The ASHRAE CLTD inputs of one floor-plan window: glass, inside shading, the exterior overhang and the U-value and
// R-value of the glazing. The element embeds the record by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAECLTDDataWindow {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAECLTDDataWindow;

    CASHRAECLTDDataWindow() = default;
    CASHRAECLTDDataWindow(const CASHRAECLTDDataWindow&) = default;
    CASHRAECLTDDataWindow& operator=(const CASHRAECLTDDataWindow&) = default;
    virtual ~CASHRAECLTDDataWindow() = default;

    // Every field compared exactly.
    bool operator==(const CASHRAECLTDDataWindow& other) const;
    bool operator!=(const CASHRAECLTDDataWindow& other) const { return !(*this == other); }

    // Makes the U-value and R-value agree: with inputU the R-value becomes 1/U, else the U-value
    // 1/R (the reciprocal of a value within 1e-5 of 0 is 0).
    void SyncUR(bool inputU);

    // The record version, then glass, shading, overhang width, U-value, R-value. Loading refuses any version but the
    // current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_GlassType = 3;         // glass type code
    BYTE m_InsideShading = 0;     // inside shading code
    double m_OverhangWidth = 0.0; // in (quantity 802): exterior shading overhang; 24 on the highest floor
    double m_U = 0.45;            // Btu/h·ft²·°F (quantity 3900): the default of glass 3 without shading
    double m_R = 1.0 / 0.45;      // h·ft²·°F/Btu (quantity 4200)
};
