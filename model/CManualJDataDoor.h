// The Manual J glazing and shading inputs of one floor-plan door (a glass door or an opaque
// one). The U-value, SHGC and shading coefficient are derived from the codes (unless entered)
// and stored with them.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CManualJDataDoor {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataDoor;

    CManualJDataDoor() = default;
    virtual ~CManualJDataDoor() = default;
    CManualJDataDoor(const CManualJDataDoor&) = default;
    CManualJDataDoor& operator=(const CManualJDataDoor&) = default;

    // Any field differs, the derived ones included (exact comparison).
    bool Differs(const CManualJDataDoor& other) const;

    // Category, type, frame, NFRC rated (from version 1), U-value, SHGC, shades, insect
    // screen, overhang, sun screen, slat angle, SC, foreground. Loading refuses a version
    // above the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Category = 2;           // door type code ("Category:"); 0, 1 glass doors
    BYTE m_Type = 20;              // door construction code ("Type:")
    BYTE m_Frame = 255;            // frame code; 255 none
    BYTE m_bNFRCRated = 0;         // "NFRC rated:": U-value and SHGC entered
    double m_U = 0.0;              // Btu/h·ft²·°F (quantity 3900): derived unless NFRC rated
    double m_SHGC = 0.0;           // fraction: derived unless NFRC rated
    BYTE m_InternalShade = 0;      // internal shade code
    BYTE m_ShadeCoverage = 255;    // shade position code; 255 none
    BYTE m_InsectScreen = 0;       // insect screen code
    double m_OverhangWidth = 0.0;  // in (quantity 806)
    double m_OverhangHeight = 0.0; // in (quantity 806): overhang to top of opening
    BYTE m_SunScreen = 0;          // sun screen code; 1 "Input"
    BYTE m_SlatAngle = 4;          // profile angle class
    double m_SC = 0.0;             // shading coefficient: derived unless the sun screen is "Input"
    BYTE m_Foreground = 0;         // ground surface code ("Foreground:")
};
