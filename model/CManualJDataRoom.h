// The Manual J inputs of one floor-plan room: occupants, plants, internal-load scenario and
// adjustments, the ambient temperature of an unconditioned room, its ceiling and its lists of
// appliances, hot-water piping runs and duct systems. The room embeds the record by value; the
// record owns the elements of its lists.
#pragma once

#include "model/CMyArray.h"
#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CManualJDataProject;
class CQuorvexFile;

// The ceiling of a room: the project's first ceiling unless overridden.
class CManualJDataRoomCeiling {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataRoomCeiling;

    CManualJDataRoomCeiling() = default;
    virtual ~CManualJDataRoomCeiling() = default;
    CManualJDataRoomCeiling(const CManualJDataRoomCeiling&) = default;
    CManualJDataRoomCeiling& operator=(const CManualJDataRoomCeiling&) = default;

    // The override flag or a code or the angle differ (not the U-value).
    bool Differs(const CManualJDataRoomCeiling& other) const;
    // Unless overriding, the codes and the angle follow the project's first ceiling. The
    // U-value is looked up with the Manual J ceiling tables, which bring it.
    void Update(const CManualJDataProject* project);
    // Override flag, category, roof, insulation, angle.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bOverride = 0;   // "Override project ceiling data"
    BYTE m_Category = 2;    // ceiling construction code ("Category:")
    BYTE m_Roof = 0;        // roof surface code
    BYTE m_Insulation = 23; // ceiling insulation code
    double m_Angle = 0.0;   // degrees (quantity 3800), 0..75
    double m_U = 0.0;       // Btu/h·ft²·°F (quantity 3900): derived, not stored
};

// One appliance of a room.
class CManualJDataRoomAppliance {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataRoomAppliance;

    CManualJDataRoomAppliance() = default;
    virtual ~CManualJDataRoomAppliance() = default;
    CManualJDataRoomAppliance(const CManualJDataRoomAppliance&) = default;
    CManualJDataRoomAppliance& operator=(const CManualJDataRoomAppliance&) = default;

    bool Differs(const CManualJDataRoomAppliance& other) const;
    // Rated in watts: the sensible load becomes the watts in Btu/h, rounded to a whole Btu/h.
    void Update();
    // Type, description, rated flag, watts, sensible and latent loads, factors, quantity.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Type = 255;           // appliance code; 255 none
    CString m_Description;       // "Description:"
    BYTE m_bRatedInWatts = 0;    // "Watts": the sensible load follows the watts
    double m_Watts = 0.0;        // W (quantity 1306)
    double m_SensibleLoad = 0.0; // Btu/h (quantity 1300)
    double m_LatentLoad = 0.0;   // Btu/h (quantity 1300)
    double m_LoadFactor = 1.0;   // fraction (quantity 200)
    double m_UseFactor = 1.0;    // fraction (quantity 200)
    BYTE m_Quantity = 0;         // "Quantity:"
};

// One hot-water pipe run of a room.
class CManualJDataRoomHotWaterPiping {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataRoomHotWaterPiping;

    // A run of the nominal size (0 for a run about to be loaded).
    explicit CManualJDataRoomHotWaterPiping(double nominalSize = 0.0) : m_NominalSize(nominalSize) {}
    virtual ~CManualJDataRoomHotWaterPiping() = default;
    CManualJDataRoomHotWaterPiping(const CManualJDataRoomHotWaterPiping&) = default;
    CManualJDataRoomHotWaterPiping& operator=(const CManualJDataRoomHotWaterPiping&) = default;

    bool Differs(const CManualJDataRoomHotWaterPiping& other) const;
    // Nominal size, pipe type, location, length, water and ambient temperatures.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    double m_NominalSize;               // in: 0.5, 1, 1.5 or 2
    BYTE m_PipeType = 1;                // pipe type code
    CString m_Location;                 // "Location:"
    double m_Length = 0.0;              // ft (quantity 804): total pipe length
    double m_WaterTemperature = 180.0;  // °F
    double m_AmbientTemperature = 50.0; // °F
};

// One duct system serving a room.
class CManualJDataRoomDuct {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataRoomDuct;

    CManualJDataRoomDuct() = default;
    virtual ~CManualJDataRoomDuct() = default;
    CManualJDataRoomDuct(const CManualJDataRoomDuct&) = default;
    CManualJDataRoomDuct& operator=(const CManualJDataRoomDuct&) = default;

    bool Differs(const CManualJDataRoomDuct& other) const;
    // Location, geometry, insulation, leakage, portion unconditioned, the surface areas (from
    // version 1), the shape.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Location = 0;                 // duct location code
    BYTE m_SystemGeometry = 1;           // duct layout code
    BYTE m_Insulation = 1;               // duct wall insulation code
    BYTE m_Leakage = 2;                  // duct sealing code
    double m_PortionUnconditioned = 1.0; // fraction (quantity 200) of the system in unconditioned space
    double m_SupplyArea = 0.0;           // ft² (quantity 900): installed supply duct surface
    double m_ReturnArea = 0.0;           // ft² (quantity 900): installed return duct surface
    BYTE m_bRound = 0;                   // duct shape: 0 rectangular, 1 round
};

// A list that owns its records: emptying or destroying it deletes them, and assigning it first
// deletes its own and then appends a copy of each record of the source.
template <class T> class CManualJOwnedArray : public CMyPtrArray<T> {
public:
    CManualJOwnedArray() = default;
    CManualJOwnedArray(const CManualJOwnedArray& other) : CMyPtrArray<T>() { *this = other; }
    CManualJOwnedArray& operator=(const CManualJOwnedArray& other)
    {
        if (this == &other)
            return *this;
        DeleteAll();
        for (const T* record : other)
            this->Add(new T(*record));
        return *this;
    }
    ~CManualJOwnedArray() { DeleteAll(); }

    void DeleteAll()
    {
        for (T* record : *this)
            delete record;
        this->RemoveAll();
    }
    // Same length and, element by element in order, no difference.
    bool Differs(const CManualJOwnedArray& other) const
    {
        if (this->GetSize() != other.GetSize())
            return true;
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            if (this->GetAt(i)->Differs(*other.GetAt(i)))
                return true;
        return false;
    }
};

class CManualJDataRoomApplianceArray : public CManualJOwnedArray<CManualJDataRoomAppliance> {};
class CManualJDataRoomHotWaterPipingArray : public CManualJOwnedArray<CManualJDataRoomHotWaterPiping> {};
class CManualJDataRoomDuctArray : public CManualJOwnedArray<CManualJDataRoomDuct> {};

class CManualJDataRoom {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataRoom;

    CManualJDataRoom() = default;
    virtual ~CManualJDataRoom() = default;
    // Every field, the lists deeply.
    CManualJDataRoom(const CManualJDataRoom&) = default;
    CManualJDataRoom& operator=(const CManualJDataRoom&) = default;

    // The counts, the flags, the ambient basis, the ceiling or the lists differ.
    bool Differs(const CManualJDataRoom& other) const;
    // The ceiling from the project, then every appliance.
    void Update(const CManualJDataProject* project);

    // The counts, the peak flag (from version 1), the scenario and adjustment flags (from 2),
    // the ambient basis (from 3), the ceiling, then each list as a 32-bit count and its
    // records. Loading refuses a version above the current one and a count larger than the
    // bytes left can hold.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Occupants = 0;         // "Number of occupants:"
    BYTE m_Guests = 0;            // "Number of guests:"
    BYTE m_Plants[3] = {0, 0, 0}; // small, medium, large plants
    BYTE m_bPeakFenestration = 0; // "Use peak zone fenestration load"
    // Refrigerator and range, clothes washer and dryer, electronic equipment, lighting
    // allowance, second refrigerator or freezer.
    BYTE m_Scenario[5] = {0, 0, 0, 0, 0};
    // Unvented cooking, water bed heater, ceiling fan, large family, above-average lighting.
    BYTE m_Adjustments[5] = {0, 0, 0, 0, 0};
    BYTE m_AmbientBasis = 1; // ambient temperature of an unconditioned room: 0 user input, 1 outside, 2-6 the cases
    CManualJDataRoomCeiling m_Ceiling;
    CManualJDataRoomApplianceArray m_Appliances;
    CManualJDataRoomHotWaterPipingArray m_HotWaterPiping;
    CManualJDataRoomDuctArray m_Ducts;
};
