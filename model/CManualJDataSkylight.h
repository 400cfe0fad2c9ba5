// The Manual J inputs of one floor-plan skylight: its glazing, curb, light shaft, shade and
// orientation. The skylight embeds the record by value; the record knows its skylight (for the
// area) but never copies, compares or stores that link.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CFloorPlanSkylight;
class CQuorvexFile;

class CManualJDataSkylight {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataSkylight;

    // A horizontal skylight (tilt 0) with the class defaults.
    explicit CManualJDataSkylight(CFloorPlanSkylight* skylight = nullptr);
    // Every field but the skylight link: a copy keeps the skylight given to its constructor.
    CManualJDataSkylight(const CManualJDataSkylight& other);
    CManualJDataSkylight& operator=(const CManualJDataSkylight& other);
    virtual ~CManualJDataSkylight() = default;

    // Any field differs but the skylight link (exact comparison).
    bool Differs(const CManualJDataSkylight& other) const;

    // Tilt 0 when horizontal (orientation 8), else 30 degrees.
    void SetDefaultTilt();
    bool IsHorizontal() const;  // orientation 8
    bool HasLightShaft() const; // light shaft 1, 2 or 3
    // The curb table covers the curb: up to 4 inches at any area, up to 6 from 20 ft², up to 8
    // from 32 ft², up to 10 from 44 ft² of skylight.
    bool IsCurbWithinTableLimits() const;

    // Version 2 order (see the class's archive history for the older order). Loading refuses
    // a version above the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Category = 1;             // skylight kind code ("Category:")
    BYTE m_Type = 12;                // skylight glazing code ("Type:")
    BYTE m_Frame = 0;                // frame code
    BYTE m_bCustomAssembly = 0;      // "Custom assembly"
    BYTE m_bCustomCurbAndShaft = 0;  // "Custom curb and light shaft"
    BYTE m_bNFRCRated = 0;           // "NFRC rated:": U-value and SHGC entered
    double m_U = 0.0;                // Btu/h·ft²·°F (quantity 3900): panel; derived unless NFRC rated
    double m_SHGC = 0.0;             // fraction: derived unless NFRC rated
    BYTE m_Curb = 1;                 // curb code
    double m_CurbHeight = 4.0;       // in (quantity 806)
    BYTE m_LightShaft = 0;           // light shaft code; 0 none
    double m_LightShaftHeight = 5.0; // ft (quantity 804)
    double m_CurbU = 0.0;            // Btu/h·ft²·°F (quantity 3900): derived unless custom
    double m_LightShaftU = 0.0;      // Btu/h·ft²·°F (quantity 3900): derived unless custom
    BYTE m_InternalShade = 0;        // internal shade code
    BYTE m_ShadeCoverage = 255;      // shade position code; 255 none
    BYTE m_Orientation = 8;          // exposure code; 8 horizontal
    double m_TiltAngle = 0.0;        // degrees (quantity 3800)
    CFloorPlanSkylight* m_pSkylight; // the owning skylight; not owned; not stored
};
