// A fluid filter: the three-port component ("In", "Out", "Drain") that filters the water of a
// hydronic system. A full-stream filter passes the whole flow and adds its head loss to the
// circuit; a side-stream filter treats a portion of the flow and adds none. It takes the
// working fluid, the system flow per season, the pipe size and the maximum system pressure from
// the network, computes its own flow and head loss, reports its head-loss items and its volume to
// the summaries, and selects a model from maker 36's library.
#pragma once

#include "components/specialties/SpecialtyCatalogues.h"
#include "model/CComponent.h"
#include "model/CFluid.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>

class CArchive;
class CProject;
class CQuorvexFile;
class CStringArray;

// The input a fluid-filter selection library receives (64 bytes, little-endian).
struct FluidFilterSelectionData {
    BYTE m_Count;           // valid season entries (0-2)
    BYTE m_Type;            // type code
    BYTE m_FluidType;       // type byte of the working fluid
    BYTE m_Zero[5];         // zero
    double m_Concentration; // percent of glycol
    double m_Flows[2];      // gpm: component flows of the seasons with flow, heating first, packed
    double m_HeadLosses[2]; // ft: design filter head losses of the same seasons
    double m_MaxPressure;   // psig: maximum system pressure
    double m_PipeSize;      // nominal in
};
static_assert(sizeof(FluidFilterSelectionData) == 64, "the fluid-filter libraries read 64 bytes");
static_assert(offsetof(FluidFilterSelectionData, m_Concentration) == 8);
static_assert(offsetof(FluidFilterSelectionData, m_Flows) == 16);
static_assert(offsetof(FluidFilterSelectionData, m_HeadLosses) == 32);
static_assert(offsetof(FluidFilterSelectionData, m_MaxPressure) == 48);
static_assert(offsetof(FluidFilterSelectionData, m_PipeSize) == 56);

// One candidate a fluid-filter selection library answers (168 bytes).
struct FluidFilterSpecificationData {
    char m_Manufacturer[50];    // zero-terminated
    char m_Model[50];           // zero-terminated
    BYTE m_Zero[4];             // zero
    double m_Length;            // in
    double m_Width;             // in
    double m_Height;            // in
    double m_Volume;            // gal
    double m_ConnectionSize;    // nominal in
    double m_PressureRating;    // psig
    double m_ActualHeadLoss[2]; // ft: of the seasons listed in the input, in its order
};
static_assert(sizeof(FluidFilterSpecificationData) == 168, "the fluid-filter libraries write 168 bytes");
static_assert(offsetof(FluidFilterSpecificationData, m_Length) == 104);
static_assert(offsetof(FluidFilterSpecificationData, m_Volume) == 128);
static_assert(offsetof(FluidFilterSpecificationData, m_ActualHeadLoss) == 152);

class CFluidFilterSpecificationArray
    : public CArray<FluidFilterSpecificationData, const FluidFilterSpecificationData&> {};

// Count, type, fluid, concentration, pressure and pipe size exactly; for the first count
// entries the flows within 0.01 gpm and the head losses exactly.
bool IsSameFluidFilterSelection(const FluidFilterSelectionData& a, const FluidFilterSelectionData& b);

// The filter's properties; each has its row in the table of CFluidFilter.cpp.
struct FluidFilterFields {
    // Stored.
    BYTE m_ConnectionSizeFixed;                // bit 0: the user entered the connection size
    BYTE m_Type;                               // 0 "Side Stream", 1 "Full Stream", 2 maker's package
    CString m_LocationText;                    // the object's own location text
    double m_Volume;                           // gal (quantity 1001)
    CString m_AdditionalItemName;              // name of a further head-loss item of the filter
    double m_Length;                           // in (quantity 801)
    double m_Width;                            // in (quantity 801)
    double m_Height;                           // in (quantity 801)
    double m_ConnectionSize;                   // nominal in (quantity 800)
    double m_PressureRating;                   // psig (quantity 1600)
    FluidFilterSelectionData m_SelectionBasis; // the input the present model was selected from
    double m_FlowPortion[2];                   // fraction (quantity 200) per season
    double m_DesignHeadLoss[2];                // ft (quantity 1702) per season: of the filter
    double m_ActualHeadLoss[2];                // ft (quantity 1702) per season: of the selected model
    double m_AdditionalHeadLoss[2];            // ft (quantity 1702) per season: of the further item

    // Calculated, not stored.
    CFluid m_Fluid; // working fluid
    BYTE m_FluidStatus;
    double m_SystemFlow[2]; // gpm (quantity 1101) per season
    BYTE m_SystemFlowStatus[2];
    double m_PipeSize;          // nominal in: of the connected pipe
    double m_MaxSystemPressure; // psig: -998 until the first update
    double m_ComponentFlow[2];  // gpm per season: through the filter
    BYTE m_ComponentFlowStatus[2];
    double m_TotalHeadLoss[2]; // ft per season
};

class CFluidFilter : public CComponent, public FluidFilterFields {
    DECLARE_DYNAMIC(CFluidFilter)

public:
    explicit CFluidFilter(CProject* project);
    CFluidFilter(CProject* project, BYTE type);
    CFluidFilter(const CFluidFilter& other);
    CFluidFilter& operator=(const CFluidFilter& other);
    ~CFluidFilter() override = default;

    // Three ports, the class tag, report flags, full stream without a maker, the defaults of
    // every field, no basis; then the flow portions and a recalculation.
    void SetDefaults();
    // Stores the type, its maker becomes the preferred one, and the flow portions reset.
    void SetType(BYTE type);
    bool ApplyManufacturerChange();
    // Both seasons' flow portion: 0.1 for a side-stream type, else 1.0.
    void ResetFlowPortion();
    bool IsSideStream() const { return m_Type == 0 || m_Type == 2; }
    bool HasComponentFlow(int season) const { return m_ComponentFlow[season] > 0.0; }
    // ft: 0 for a side-stream type; the actual head loss when the project uses actual component
    // head losses and it is above 0; else the design head loss.
    double GetFilterHeadLoss(int season) const;
    // Component flow := system flow x flow portion, its status the system flow's OR 2.
    void CalcComponentFlow(int season);
    // Every own field, stored and calculated.
    void CopyData(const CFluidFilter& other);
    bool operator!=(const CFluidFilter& other) const;

    void GetSelectionBasis(FluidFilterSelectionData& basis) const;
    bool CalcSelectionList(CFluidFilterSpecificationArray& list, const FluidFilterSelectionData* basis);
    bool ApplySelection(const FluidFilterSpecificationData* record, const FluidFilterSelectionData* basis,
                        bool recordUndo);

    using CComponent::Serialize;
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override;
    // Asks for the working fluid at once and queues the system-flow requests of both seasons.
    void SetModified(bool recalculate) override;
    void UpdateIfModified() override;
    void Recalculate() override;
    CString* GetLocationField() override { return &m_LocationText; }

    bool HasManufacturerSelection() const override { return true; }
    void ValidateSelectionInputs() override;
    bool IsSelectionStale() const override;
    bool SelectModel(int recordUndo, bool openSheet) override;
    void GetSelectionErrorMessage(CString& out) const override;
    void AddSelectionParameters(CStringArray& pairs, bool withUnits) const override;

    int GetConnectPointCount() const override { return 3; }
    void GetConnectPointName(int port) override;
    CComponent* Clone() const override { return new CFluidFilter(*this); }
    void CopyFrom(const CComponent* other) override;
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override;
    WORD GetMasterId(const CComponent* drawn) const override;
};
