// One row of the electrical coordination schedule: the item (tag, description, location, note),
// its supply, one rating of a chosen kind, how many identical items the row stands for, and who
// provides power, starter, disconnect and variable-speed drive.
#pragma once

#include "model/CVoltPhase.h"
#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Who provides power, a starter, a disconnect or a variable-speed drive.
namespace ElectricalBy {
constexpr BYTE None = 0; // not for power
constexpr BYTE Electrical = 1;
constexpr BYTE Mechanical = 2;
constexpr BYTE Atc = 3;                  // power only
constexpr BYTE IntegralByMechanical = 3; // drive only
} // namespace ElectricalBy

// Kinds of the one rating a row carries.
namespace ElectricalRating {
constexpr BYTE Mca = 0;       // A
constexpr BYTE MotorSize = 1; // hp, a nominal motor size (quantity 1305)
constexpr BYTE MaximumKw = 2; // kW
constexpr BYTE Fla = 3;       // A
constexpr BYTE Mocp = 4;      // A
constexpr BYTE Circuit = 5;   // A
constexpr BYTE None = 255;    // no kind chosen
} // namespace ElectricalRating

// Code lists of the property pages' combo boxes, in display order, each ended by this mark.
constexpr BYTE ElectricalCodeListEnd = 0xFF;

class CElectricalData final {
public:
    CElectricalData() { Reset(); }
    CElectricalData(const CElectricalData&) = default;
    CElectricalData& operator=(const CElectricalData&) = default;

    // Tag, codes, supply, rating and count to their defaults; the texts stay.
    void Reset();
    // Reset and the four texts emptied.
    void Clear();

    // Any code, text, the supply, the rating kind, the rating or the count differ (the tag is
    // not compared).
    bool operator!=(const CElectricalData& other) const;

    // The rating is typed as a number (every kind but the motor size and none).
    bool HasRatingValue() const;
    // The rating is chosen from the motor sizes.
    bool IsMotorSizeRating() const { return m_RatingKind == ElectricalRating::MotorSize; }

    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    // Names of the codes; a code outside its list has the empty name.
    static CString GetPowerByName(BYTE code);
    static CString GetStarterByName(BYTE code);
    static CString GetDisconnectByName(BYTE code);
    static CString GetVsdByName(BYTE code);
    static CString GetRatingKindName(BYTE code);
    // The codes each combo box offers, in display order, ended by ElectricalCodeListEnd.
    static const BYTE* GetPowerByCodes();
    static const BYTE* GetStarterByCodes();
    static const BYTE* GetDisconnectByCodes();
    static const BYTE* GetVsdByCodes();
    static const BYTE* GetRatingKindCodes();

    WORD m_ClassTag = ClassTag::ElectricalData;
    BYTE m_EmergencyPower = 0;                      // bool: the item is on emergency power
    BYTE m_PowerBy = ElectricalBy::Electrical;      // ElectricalBy code 1-3
    BYTE m_StarterBy = ElectricalBy::Electrical;    // ElectricalBy code 0-2
    BYTE m_DisconnectBy = ElectricalBy::Electrical; // ElectricalBy code 0-2
    BYTE m_VsdBy = ElectricalBy::None;              // ElectricalBy code 0-3
    CString m_Tag;                                  // schedule column "ID"
    CString m_Description;                          // schedule column "DESCRIPTION"
    CString m_Location;                             // schedule column "LOCATION"
    CString m_Note;                                 // added to the row's notes when not empty
    CVoltPhase m_Supply;                            // V and phases; unset 0/0
    BYTE m_RatingKind = ElectricalRating::None;     // ElectricalRating code
    double m_Rating = 0.0; // A for MCA, FLA, MOCP and circuit; hp for motor size (quantity 1305); kW for maximum kW
    int m_Count = 1;       // number of identical items the row stands for
};
