// One line of cost: a description, material cost, labour hours with labour and equipment rates,
// and a quantity, from which the per-unit and total costs follow. Every equipment holds one;
// the project holds default lines and per-size tables; the bill of materials merges equal lines.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Bits of CCostData's flags.
namespace CostDataFlag {
constexpr BYTE OwnDescription = 0x01; // the description is the user's own and is stored
constexpr BYTE OwnQuantity = 0x02;    // the quantity is the line's own and is stored
} // namespace CostDataFlag

class CCostData final {
public:
    CCostData() = default;
    explicit CCostData(BYTE flags);
    CCostData(BYTE flags, const CString& description, double quantity);
    CCostData(const CCostData&) = default;
    CCostData& operator=(const CCostData&) = default;

    CCostData* Clone() const { return new CCostData(*this); }

    // Tag, quantity 1, flags 0, marker 0, the other inputs 0; the description stays.
    void Reset();
    // The four inputs other than the quantity become 0.
    void ClearInputs();
    // Takes the four inputs other than the quantity from another line.
    void CopyInputs(const CCostData& other);
    // Derives the labour, equipment and total costs from the five inputs.
    void Recalculate();

    // True when material cost, labour per unit, labour rate and equipment rate are all 0.
    bool IsZero() const;
    // Flags, description (case-sensitive), the five inputs or the marker differ; the tag and
    // the derived values are not compared.
    bool operator!=(const CCostData& other) const;
    // Adds the other line's quantity and total cost to this one when both describe the same
    // cost (all but the quantity equal); the per-unit values stay.
    bool MergeIfSame(const CCostData& other);
    // Appends an item to the description behind the separator; an empty item adds nothing.
    void AppendDescription(const CString& item, const CString& separator);

    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE GetFlags() const { return m_Flags; }
    void SetFlags(BYTE flags) { m_Flags = flags; }
    const CString& GetDescription() const { return m_Description; }
    void SetDescription(const CString& description) { m_Description = description; }
    BYTE GetMarker() const { return m_Marker; }
    void SetMarker(BYTE marker) { m_Marker = marker; }

    double GetMaterialCost() const { return m_MaterialCost; }
    double GetLaborPerUnit() const { return m_LaborPerUnit; }
    double GetLaborRate() const { return m_LaborRate; }
    double GetEquipmentRate() const { return m_EquipmentRate; }
    double GetQuantity() const { return m_Quantity; }
    // Each setter recalculates the derived values.
    void SetMaterialCost(double cost);
    void SetLaborPerUnit(double hours);
    void SetLaborRate(double rate);
    void SetEquipmentRate(double rate);
    void SetQuantity(double quantity);

    double GetLaborCostPerUnit() const { return m_LaborCostPerUnit; }
    double GetEquipmentCostPerUnit() const { return m_EquipmentCostPerUnit; }
    double GetTotalCostPerUnit() const { return m_TotalCostPerUnit; }
    double GetTotalCost() const { return m_TotalCost; }

    WORD m_ClassTag = ClassTag::CostData;

private:
    BYTE m_Flags = 0; // CostDataFlag bits
    CString m_Description;
    double m_MaterialCost = 0.0;  // money per unit
    double m_LaborPerUnit = 0.0;  // hours per unit
    double m_LaborRate = 0.0;     // money per hour
    double m_EquipmentRate = 0.0; // money per labour hour
    double m_Quantity = 1.0;      // units
    // Derived by Recalculate, never stored.
    double m_LaborCostPerUnit = 0.0;     // money per unit
    double m_EquipmentCostPerUnit = 0.0; // money per unit
    double m_TotalCostPerUnit = 0.0;     // money per unit
    double m_TotalCost = 0.0;            // money
    // Compared and copied with the line, never stored; the owner clears it at each cost
    // recalculation.
    BYTE m_Marker = 0;
};
