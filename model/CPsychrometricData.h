// A state of moist air: a dry bulb and one second property (wet bulb, relative humidity,
// humidity ratio or enthalpy), from which Calculate derives the others at a barometric
// pressure with the inch-pound psychrometric relations. Temperatures in °F (-999 unset),
// pressures in psia, humidity ratios in lb of water per lb of dry air, relative humidity and
// degree of saturation as fractions, enthalpy in Btu/lb of dry air.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Saturation pressure over water (32 °F and above) or ice, psia; the temperature is limited
// to -148 ... 392 °F; 0 for the no-value mark -999.
double GetSaturationPressure(double fahrenheit);
// Standard-atmosphere pressure at an altitude in feet, psia; 0 at and above the altitude where
// the formula's base reaches 0.
double BarometricPressureAtAltitude(double altitudeFt);

class CPsychrometricData final {
public:
    // Bits of the given properties.
    enum GivenProperty : BYTE {
        GivenDryBulb = 0x01,
        GivenWetBulb = 0x02,
        GivenRelativeHumidity = 0x04,
        GivenHumidityRatio = 0x08,
        GivenEnthalpy = 0x10,
    };

    // Registers the class in the file's version table; never written in front of the value.
    static constexpr WORD m_ClassTag = ClassTag::PsychrometricData;

    CPsychrometricData() { Clear(); }
    // The dry bulb and, by the selector, the wet bulb (GivenWetBulb), relative humidity
    // (GivenRelativeHumidity) or humidity ratio (GivenHumidityRatio); any other selector leaves
    // only the dry bulb given.
    CPsychrometricData(double dryBulb, BYTE selector, double value);
    // Copies every field, derived values and the needs-calculation mark included.
    CPsychrometricData(const CPsychrometricData&) = default;
    CPsychrometricData& operator=(const CPsychrometricData&) = default;

    // Nothing given, temperatures unset, everything else 0, needs calculation.
    void Clear();

    // Each setter changes the state (and marks it for calculation) only when the value or the
    // given bits change. The second-property setters leave the dry-bulb bit as it was and make
    // their own property the only other given one.
    void SetDryBulb(double fahrenheit);
    void SetWetBulb(double fahrenheit);
    void SetRelativeHumidity(double fraction);
    void SetHumidityRatio(double ratio);
    void SetEnthalpy(double btuPerLb);

    // Derives every value at the pressure when the state is marked or the pressure changed by
    // 1e-6 psi or more. An incomplete state (no dry bulb, no second property, unset wet bulb)
    // stays marked.
    void Calculate(double pressurePsia);

    // Given bits differ, or a given property differs by its tolerance or more (temperatures
    // 0.001 °F, the others 1e-5). Derived values are not compared.
    bool operator!=(const CPsychrometricData& other) const;

    // lb/ft³ of dry air: 1 / specific volume; 0 when the specific volume is not above 0.
    double GetDensity() const;
    // kJ/kg of dry air, for metric display.
    double GetEnthalpySI() const;

    BYTE GetGivenProperties() const { return m_GivenProperties; }
    bool NeedsCalculation() const { return m_NeedsCalculation != 0; }
    double GetDryBulb() const { return m_DryBulb; }
    double GetWetBulb() const { return m_WetBulb; }
    double GetRelativeHumidity() const { return m_RelativeHumidity; }
    double GetHumidityRatio() const { return m_HumidityRatio; }
    double GetEnthalpy() const { return m_Enthalpy; }
    double GetPressure() const { return m_Pressure; }
    double GetDewPoint() const { return m_DewPoint; }
    double GetDegreeOfSaturation() const { return m_DegreeOfSaturation; }
    double GetSaturationPressureDryBulb() const { return m_SaturationPressure; }
    double GetSaturationPressureWetBulb() const { return m_SaturationPressureWetBulb; }
    double GetVapourPressure() const { return m_VapourPressure; }
    double GetSpecificVolume() const { return m_SpecificVolume; }
    double GetSaturationHumidityRatio() const { return m_SaturationHumidityRatio; }
    double GetSaturationHumidityRatioWetBulb() const { return m_SaturationHumidityRatioWetBulb; }

    // Stored form: BYTE given bits, then a double for each given property in the order dry
    // bulb, wet bulb, relative humidity, humidity ratio, enthalpy. Nothing derived is stored;
    // a loaded state needs calculation.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

private:
    void SetSecondProperty(BYTE bit, double& field, double value);
    // The calculation for each given combination at m_Pressure; each ends calculated.
    void CalculateFromWetBulb();
    void CalculateFromRelativeHumidity();
    void CalculateFromHumidityRatio();
    void CalculateFromEnthalpy();
    // Limits the relative humidity to 0 ... 0.99; when it had to be limited, recalculates the
    // whole state from the limited humidity and answers true.
    bool LimitRelativeHumidity();
    // The relative humidity from the degree of saturation at m_Pressure.
    void RelativeHumidityFromSaturation();
    // The tail shared by the relative-humidity, humidity-ratio and enthalpy cases: wet bulb,
    // its saturation pressure and humidity ratio.
    void CalculateWetBulbTail();
    void CalculateSpecificVolume();
    void CalculateEnthalpy();
    void CalculateDewPoint();
    // Searches the wet bulb of the dry bulb and humidity ratio; -999 when none is found.
    void CalculateWetBulb();

    BYTE m_GivenProperties;             // GivenProperty bits
    double m_DryBulb;                   // °F, -999 unset
    double m_WetBulb;                   // °F, -999 unset
    double m_RelativeHumidity;          // fraction
    double m_HumidityRatio;             // lb/lb of dry air
    double m_Enthalpy;                  // Btu/lb of dry air
    double m_Pressure;                  // psia, the last pressure calculated at
    double m_DewPoint;                  // °F, -999 unset
    double m_DegreeOfSaturation;        // W / Ws
    double m_SaturationPressure;        // psia at the dry bulb
    double m_SaturationPressureWetBulb; // psia at the wet bulb
    double m_VapourPressure;            // psia
    double m_SpecificVolume;            // ft³/lb of dry air
    double m_SaturationHumidityRatio;   // lb/lb at the dry bulb
    double m_SaturationHumidityRatioWetBulb; // lb/lb at the wet bulb
    BYTE m_NeedsCalculation;            // 1 after a change, 0 after a complete calculation
};
