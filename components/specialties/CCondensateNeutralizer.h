// A condensate neutralizer: the two-port device on the condensate line of a condensing boiler or
// water heater that treats the acidic condensate before it reaches the drain. It has no
// hydronic calculation of its own: it asks the appliance upstream for its minimum input load
// per design season and its efficiency, and selects a model from maker 36's library with them.
#pragma once

#include "components/specialties/SpecialtyCatalogues.h"
#include "model/CComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>

class CArchive;
class CProject;
class CQuorvexFile;

// The input a neutralizer selection library receives (32 bytes, little-endian).
struct CondensateNeutralizerSelectionData {
    BYTE m_Count;        // valid load entries (0-2)
    BYTE m_Type;         // type code
    BYTE m_Zero[6];      // zero
    double m_Loads[2];   // Btu/h: minimum input loads of the seasons above 0, heating first, packed
    double m_Efficiency; // percent
};
static_assert(sizeof(CondensateNeutralizerSelectionData) == 32, "the neutralizer libraries read 32 bytes");
static_assert(offsetof(CondensateNeutralizerSelectionData, m_Loads) == 8);
static_assert(offsetof(CondensateNeutralizerSelectionData, m_Efficiency) == 24);

// One candidate a neutralizer selection library answers (144 bytes).
struct CondensateNeutralizerSpecificationData {
    char m_Manufacturer[50]; // zero-terminated
    char m_Model[50];        // zero-terminated
    BYTE m_Quantity;         // number of units; 1 before the library fills the record
    BYTE m_Zero[3];          // zero
    double m_Length;         // in
    double m_Width;          // in
    double m_Height;         // in
    double m_Weight;         // lb
    double m_FittingSize;    // nominal in
};
static_assert(sizeof(CondensateNeutralizerSpecificationData) == 144, "the neutralizer libraries write 144 bytes");
static_assert(offsetof(CondensateNeutralizerSpecificationData, m_Quantity) == 100);
static_assert(offsetof(CondensateNeutralizerSpecificationData, m_Length) == 104);
static_assert(offsetof(CondensateNeutralizerSpecificationData, m_FittingSize) == 136);

class CCondensateNeutralizerSpecificationArray
    : public CArray<CondensateNeutralizerSpecificationData, const CondensateNeutralizerSpecificationData&> {};

// Zeroes the record and sets its quantity to 1: the form in which every record reaches the
// library, and the empty record applied when nothing was found.
void ClearCondensateNeutralizerSpecificationData(CondensateNeutralizerSpecificationData& record);
// Count, type and efficiency exactly, the first count loads within 0.01 Btu/h.
bool IsSameCondensateNeutralizerSelection(const CondensateNeutralizerSelectionData& a,
                                          const CondensateNeutralizerSelectionData& b);

// The neutralizer's properties; each has its row in the table of CCondensateNeutralizer.cpp.
struct CondensateNeutralizerFields {
    BYTE m_Type;                                         // catalogue code 0-8
    CString m_LocationText;                              // the object's own location text
    double m_Length;                                     // in (quantity 801)
    double m_Width;                                      // in (quantity 801)
    double m_Height;                                     // in (quantity 801)
    double m_Weight;                                     // lb (quantity 600)
    double m_FittingSize;                                // nominal in (quantity 800): NPT connection
    CondensateNeutralizerSelectionData m_SelectionBasis; // the input the present model was selected from
    double m_MinInputLoad[2]; // Btu/h (quantity 1300) per season: of the appliance; not stored
    double m_Efficiency;      // fraction (quantity 200): of the appliance; not stored
};

class CCondensateNeutralizer : public CComponent, public CondensateNeutralizerFields {
    DECLARE_DYNAMIC(CCondensateNeutralizer)

public:
    explicit CCondensateNeutralizer(CProject* project);
    CCondensateNeutralizer(CProject* project, BYTE type);
    CCondensateNeutralizer(const CCondensateNeutralizer& other);
    CCondensateNeutralizer& operator=(const CCondensateNeutralizer& other);
    ~CCondensateNeutralizer() override = default;

    // Two hydronic ports (in, out), the class tag, report flags, type 1 (no maker, manual
    // selection), every value zero; then a recalculation.
    void SetDefaults();
    // Stores the type; its maker becomes the preferred one (0xFFFF is stored as 0).
    void SetType(BYTE type);
    // After the user chose another maker: the type that maker offers; true when it changed.
    bool ApplyManufacturerChange();
    void CopyData(const CCondensateNeutralizer& other);
    // The base parts, or a stored field, differ; basis loads within 1e-9 count as equal. The
    // live loads and efficiency are not compared.
    bool operator!=(const CCondensateNeutralizer& other) const;

    // Asks the appliance upstream for its minimum input load of each season and its efficiency.
    void RequestInputs();
    // Zeroes the record, then type, efficiency in percent and the positive loads, packed.
    void GetSelectionBasis(CondensateNeutralizerSelectionData& basis) const;
    bool CalcSelectionList(CCondensateNeutralizerSpecificationArray& list,
                           const CondensateNeutralizerSelectionData* basis);
    // Takes the candidate's model, quantity and five dimensions (recording undo first when asked
    // and anything changes), and the basis; true when the model data changed.
    bool ApplySelection(const CondensateNeutralizerSpecificationData* record,
                        const CondensateNeutralizerSelectionData* basis, bool recordUndo);

    using CComponent::Serialize;
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override;
    bool HasSharedTag() const override { return true; }
    void UpdateIfModified() override;
    void Recalculate() override;
    CString* GetLocationField() override { return &m_LocationText; }

    bool HasManufacturerSelection() const override { return true; }
    void ValidateSelectionInputs() override;
    bool IsSelectionStale() const override;
    bool SelectModel(int recordUndo, bool openSheet) override;
    void GetSelectionErrorMessage(CString& out) const override;

    int GetConnectPointCount() const override { return 2; }
    void GetConnectPointName(int port) override;
    CComponent* Clone() const override { return new CCondensateNeutralizer(*this); }
    void CopyFrom(const CComponent* other) override;
    bool IsMajorComponent() const override { return false; }
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override;
    WORD GetMasterId(const CComponent* drawn) const override;
};
