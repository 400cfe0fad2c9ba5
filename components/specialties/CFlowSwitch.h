// A flow switch: the one-port device that proves water flow in a hydronic pipe. It sits in line
// on a pipe, takes the maximum working pressure of its system from the network and is selected
// from the program maker's flow-switch library with that pressure. It carries a control-circuit
// supply.
#pragma once

#include "components/specialties/SpecialtyCatalogues.h"
#include "model/CComponent.h"
#include "model/CVoltPhase.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>

class CArchive;
class CProject;
class CQuorvexFile;

// The input a flow-switch selection library receives (16 bytes, little-endian).
struct FlowSwitchSelectionData {
    BYTE m_One;           // always 1
    BYTE m_Type;          // type code
    BYTE m_Zero[6];       // zero
    double m_MaxPressure; // psig: maximum system pressure
};
static_assert(sizeof(FlowSwitchSelectionData) == 16, "the flow-switch libraries read 16 bytes");
static_assert(offsetof(FlowSwitchSelectionData, m_MaxPressure) == 8);

// One candidate a flow-switch selection library answers (152 bytes).
struct FlowSwitchSpecificationData {
    char m_Manufacturer[50]; // zero-terminated
    char m_Model[50];        // zero-terminated
    BYTE m_Zero1[4];         // zero
    double m_Length;         // in
    double m_Width;          // in
    double m_Height;         // in
    double m_FittingSize;    // nominal in
    double m_PressureRating; // psig
    WORD m_Volts;            // V: control circuit
    BYTE m_Phases;           // control circuit phases
    BYTE m_Zero2[5];         // zero
};
static_assert(sizeof(FlowSwitchSpecificationData) == 152, "the flow-switch libraries write 152 bytes");
static_assert(offsetof(FlowSwitchSpecificationData, m_Length) == 104);
static_assert(offsetof(FlowSwitchSpecificationData, m_Volts) == 144);
static_assert(offsetof(FlowSwitchSpecificationData, m_Phases) == 146);

class CFlowSwitchSpecificationArray : public CArray<FlowSwitchSpecificationData, const FlowSwitchSpecificationData&> {};

// Byte 0, type and pressure of both records equal exactly.
bool IsSameFlowSwitchSelection(const FlowSwitchSelectionData& a, const FlowSwitchSelectionData& b);

// The flow switch's properties; each has its row in the table of CFlowSwitch.cpp.
struct FlowSwitchFields {
    BYTE m_Type;                              // 0 "Other", 1 "Industrial"
    CString m_LocationText;                   // the object's own location text
    double m_Length;                          // in (quantity 801)
    double m_Width;                           // in (quantity 801)
    double m_Height;                          // in (quantity 801)
    double m_FittingSize;                     // nominal in (quantity 800): NPT connection
    double m_PressureRating;                  // psig (quantity 1600)
    CVoltPhase m_ControlCircuit;              // control-circuit supply
    BYTE m_EmergencyPower;                    // "Emergency power" (0/1)
    BYTE m_ElectricalPowerBy;                 // 1 "Electrical", 2 "Mechanical", 3 "ATC"
    FlowSwitchSelectionData m_SelectionBasis; // the input the present model was selected from
    double m_MaxSystemPressure;               // psig (quantity 1600): from the network; not stored
};

class CFlowSwitch : public CComponent, public FlowSwitchFields {
    DECLARE_DYNAMIC(CFlowSwitch)

public:
    explicit CFlowSwitch(CProject* project);
    CFlowSwitch(CProject* project, BYTE type);
    CFlowSwitch(const CFlowSwitch& other);
    CFlowSwitch& operator=(const CFlowSwitch& other);
    ~CFlowSwitch() override = default;

    // One hydronic port, the class tag, report flags, type 1, 0.75 in fitting, 150 psig rating,
    // a 120 V single-phase control circuit, no selection basis; then a recalculation.
    void SetDefaults();
    // Stores the type; its maker becomes the preferred one (type 1 the program maker with
    // automatic selection, type 0 none).
    void SetType(BYTE type);
    // After the user chose another maker: the type that maker offers; true when it changed.
    bool ApplyManufacturerChange();
    // Every own field, the stored basis and the system pressure.
    void CopyData(const CFlowSwitch& other);
    // The base parts or an own stored field differ (exactly).
    bool operator!=(const CFlowSwitch& other) const;

    // Zeroes the record, then byte 0 := 1, the type and the maximum system pressure.
    void GetSelectionBasis(FlowSwitchSelectionData& basis) const;
    // Fills the list through the maker's library; true when it holds a record.
    bool CalcSelectionList(CFlowSwitchSpecificationArray& list, const FlowSwitchSelectionData* basis);
    // Takes the candidate's model, dimensions, rating and supply (recording undo first when
    // asked and anything changes), and the basis; true when the model data changed.
    bool ApplySelection(const FlowSwitchSpecificationData* record, const FlowSwitchSelectionData* basis,
                        bool recordUndo);

    using CComponent::Serialize;
    // The component part, then the own fields; a class version other than 0 is refused.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override;
    // Asks the system for its maximum working pressure and, with automatic selection, selects.
    void UpdateIfModified() override;
    // Rebuilds the cost line's description and quantity.
    void Recalculate() override;
    CString* GetLocationField() override { return &m_LocationText; }

    bool HasManufacturerSelection() const override { return true; }
    void ValidateSelectionInputs() override;
    bool IsSelectionStale() const override;
    bool SelectModel(int recordUndo, bool openSheet) override;
    void GetSelectionErrorMessage(CString& out) const override;

    int GetConnectPointCount() const override { return 1; }
    void GetConnectPointName(int port) override;
    CComponent* Clone() const override { return new CFlowSwitch(*this); }
    void CopyFrom(const CComponent* other) override;
    bool IsMajorComponent() const override { return false; }
    bool IsInline() const override { return true; }
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override;
    WORD GetMasterId(const CComponent* drawn) const override;
};
