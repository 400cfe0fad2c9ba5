// The liquid a hydronic system carries: water, or water mixed with ethylene or propylene glycol
// at a concentration. Property functions take temperatures in °F and answer in English units.
// A value type: copied freely, no state beyond its two fields; no operation changes the object
// except the setters.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Fluid type codes.
enum FluidType : BYTE {
    FluidWater = 0,
    FluidEthyleneGlycol = 1,
    FluidEthyleneGlycolHighTemp = 2,
    FluidPropyleneGlycol = 3,
    FluidPropyleneGlycolHighTemp = 4,
};

// True for the no-value mark -999 and for anything below -100 °F (and for NaN): such a
// temperature gives every fluid property as 0.
bool IsUnsetTemperature(double fahrenheit);

// Saturated liquid water from the built-in table: column 1 density (lb/ft³), 2 specific volume
// (ft³/lb), 3 specific heat (Btu/lb·°F), 4 viscosity (lb/(ft·s)), linear between whole
// degrees; 0 outside 32-500 °F or for another column. Not rounded.
double GetWaterProperty(double fahrenheit, int column);

// "Water", "Ethylene Glycol", "Ethylene Glycol (High Temperature)", "Propylene Glycol",
// "Propylene Glycol (High Temperature)" for types 0-4; empty for other codes.
CString GetFluidTypeName(BYTE type);

class CFluid final {
public:
    // Registers the class in the file's version table; never written in front of the value.
    static constexpr WORD m_ClassTag = ClassTag::Fluid;

    CFluid() = default;
    // Both values as given, without adjustment.
    CFluid(BYTE type, double concentration) : m_Type(type), m_Concentration(concentration) {}
    CFluid(const CFluid&) = default;
    CFluid& operator=(const CFluid&) = default;

    // Type or concentration differ (exact comparison).
    bool operator!=(const CFluid& other) const
    {
        return m_Type != other.m_Type || m_Concentration != other.m_Concentration;
    }

    BYTE GetType() const { return m_Type; }
    double GetConcentration() const { return m_Concentration; }

    // Stores both without adjustment.
    void Set(BYTE type, double concentration)
    {
        m_Type = type;
        m_Concentration = concentration;
    }
    // A type that is not a glycol takes concentration 0; a glycol at 0 gets 0.3; then clamped.
    void SetType(BYTE type);
    void SetConcentration(double concentration);
    // High-temperature propylene glycol is limited to 0.752; nothing else is limited.
    void ClampConcentration();

    // The low four bits of the type are not 0.
    bool IsGlycol() const { return (m_Type & 0x0F) != 0; }
    // Types 1 to 4.
    bool IsKnownGlycol() const { return m_Type >= FluidEthyleneGlycol && m_Type <= FluidPropyleneGlycolHighTemp; }

    // Properties at a temperature in °F; 0 for an unset temperature or a type above 4.
    double GetSpecificHeat(double fahrenheit) const;   // Btu/lb·°F, to 1e-7
    double GetDensity(double fahrenheit) const;        // lb/ft³, to 1e-6
    double GetSpecificVolume(double fahrenheit) const; // ft³/lb, glycols to 1e-6
    double GetViscosity(double fahrenheit) const;      // lb/(ft·s), to 1e-9

    // Friction head loss of this fluid at the second temperature over that at the first, in a
    // pipe of the given inside size (inches; 0 or less counts as 1 in) at 8 ft/s; 1 when either
    // loss cannot be worked out.
    double GetFrictionRatio(double firstFahrenheit, double secondFahrenheit, double pipeSizeInches) const;

    // "Water", or the concentration in whole percent with the glycol's name: "30% Ethylene
    // Glycol", short form "30% E Gly".
    CString GetDescription(bool shortForm) const;

    // Stored form: BYTE type, double concentration (9 bytes).
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

private:
    BYTE m_Type = FluidWater;     // FluidType
    double m_Concentration = 0.0; // glycol fraction (0.3 = 30 %), quantity 201; 0 for water
};
