// The Manual J glazing and shading inputs of one floor-plan window. The U-value, SHGC and
// shading coefficient are derived from the codes (unless entered) and stored with them.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CManualJDataWindow {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataWindow;

    // A privacy window with its default shades.
    CManualJDataWindow();
    virtual ~CManualJDataWindow() = default;
    CManualJDataWindow(const CManualJDataWindow&) = default;
    CManualJDataWindow& operator=(const CManualJDataWindow&) = default;

    // Any field differs, the derived ones included (exact comparison).
    bool Differs(const CManualJDataWindow& other) const;

    // Privacy: internal shade 2 with coverage 1; daylight: internal shade 0 with coverage 255.
    void SetDefaultShades();
    // With an overhang a width of 0 or less becomes 24 inches and a height of 0 or less 12;
    // without, both become 0.
    void SetOverhang(bool hasOverhang);

    // Daylight, assembly, category, type, frame, NFRC rated (from version 1), U-value, SHGC,
    // shades, insect screen, overhang, sun screen, slat angle, SC, foreground. Loading refuses
    // a version above the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bDaylight = 0;          // radio: 0 "Privacy", 1 "Daylight"
    BYTE m_Assembly = 0;           // window kind code ("Assembly:")
    BYTE m_Category = 0;           // glass type code ("Category:")
    BYTE m_Type = 3;               // pane arrangement code ("Type:")
    BYTE m_Frame = 4;              // frame code ("Frame:")
    BYTE m_bNFRCRated = 0;         // "NFRC rated:": U-value and SHGC entered
    double m_U = 0.0;              // Btu/h·ft²·°F (quantity 3900): derived unless NFRC rated
    double m_SHGC = 0.0;           // fraction: derived unless NFRC rated
    BYTE m_InternalShade = 2;      // internal shade code
    BYTE m_ShadeCoverage = 1;      // shade position code; 255 none
    BYTE m_InsectScreen = 0;       // insect screen code
    double m_OverhangWidth = 0.0;  // in (quantity 806)
    double m_OverhangHeight = 0.0; // in (quantity 806): overhang to top of opening
    BYTE m_SunScreen = 0;          // sun screen code; 1 "Input"
    BYTE m_SlatAngle = 4;          // profile angle class
    double m_SC = 0.0;             // shading coefficient: derived unless the sun screen is "Input"
    BYTE m_Foreground = 0;         // ground surface code ("Foreground:")
};
