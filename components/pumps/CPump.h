// The schematic pump: one component with a suction port (0) and a discharge port (1), used in a
// hydronic circuit or in a domestic water system. A hydronic pump takes its flow from the
// circuit it drives and its head from the losses along the circuit's critical paths; a domestic
// pump is a booster, which raises the pressure between its two sides, or a recirculation pump,
// which moves an entered flow around its own traced path. It carries a motor with its
// electrical data, an embedded variable speed drive and optional suction diffusers and flanges.
#pragma once

#include "model/CComponent.h"
#include "model/CDomesticPressureDropInfo.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CFluid.h"
#include "model/CHydronicHeadInfo.h"
#include "model/CVariableSpeedDrive.h"
#include "model/CVoltPhase.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

class CAnnotation;
class CArchive;
class CCostData;
class CElectricalData;
struct ControlPointTableEntry;
class CProject;
class CQuorvexFile;

// The selection input a pump selection library receives (144 bytes, little-endian). A season
// field holds the design points packed from the first element on.
struct PumpSelectionData {
    BYTE m_DesignPointCount;       // seasons whose pump flow is above 0 (0-2)
    BYTE m_PumpType;               // pump type code
    BYTE m_FluidType;              // type code of the working fluid
    BYTE m_Reserved1[5];           // zero
    double m_Concentration;        // percent of glycol
    double m_SpecificGravity[2];   // ratio
    double m_MaxTemperature[2];    // deg F: maximum system temperature
    double m_SystemPressure;       // psig
    double m_Flow[2];              // gpm
    double m_FlowPortion[2];       // percent
    double m_Head[2];              // ft
    double m_Reserved2;            // zero
    BYTE m_Strelline;              // the pump serves one load directly
    BYTE m_FiftyHertz;             // the project's supply is 50 Hz
    BYTE m_Construction;           // construction code asked (0 any)
    BYTE m_SuctionDiffuser;        // suction-side suction diffuser
    BYTE m_DischargeDiffuser;      // discharge-side suction diffuser
    BYTE m_SuctionGrooved;         // suction-side diffuser grooved
    BYTE m_DischargeGrooved;       // discharge-side diffuser grooved
    BYTE m_Reserved3;              // zero
    double m_SuctionPipeSize;      // nominal in
    double m_DischargePipeSize;    // nominal in
    BYTE m_IgnoreSeasonDifference; // the project's "ignore flow and head loss differential" option
    BYTE m_IntegralFlowCheck;      // circulators
    BYTE m_ThreeSpeed;             // circulators
    BYTE m_SeriesPreference;       // circulators
    BYTE m_SpeedControl;           // circulator speed-control code
    BYTE m_Flanges;                // flange code
    BYTE m_ConnectionType;         // selection connection type of circulators
    BYTE m_Reserved4;              // zero
};
static_assert(sizeof(PumpSelectionData) == 144, "the pump selection libraries read 144 bytes");
static_assert(offsetof(PumpSelectionData, m_Concentration) == 8);
static_assert(offsetof(PumpSelectionData, m_SystemPressure) == 48);
static_assert(offsetof(PumpSelectionData, m_Head) == 88);
static_assert(offsetof(PumpSelectionData, m_Strelline) == 112);
static_assert(offsetof(PumpSelectionData, m_SuctionPipeSize) == 120);
static_assert(offsetof(PumpSelectionData, m_IgnoreSeasonDifference) == 136);

// One model a pump selection library answers (3192 bytes). Texts are zero-terminated 50-byte
// fields; the bytes after the construction code hold the model's performance data for the
// pages' curves and are not read by the pump.
struct PumpSpecificationData {
    char m_Manufacturer[50];                // zero-terminated
    char m_Model[50];                       // zero-terminated
    char m_SuctionDiffuserModel[50];        // suction-side suction diffuser model
    char m_DischargeDiffuserModel[50];      // discharge-side suction diffuser model
    char m_FlangeModel[50];                 // flange model
    BYTE m_Priority;                        // 0 lowest; otherwise 1 highest, then 2 ...
    BYTE m_Reserved1[5];                    // zero
    double m_Efficiency;                    // percent
    double m_MotorSpeed;                    // rpm
    double m_BrakeHorsepower;               // hp at the design point
    double m_NonOverloadingBrakeHorsepower; // hp
    double m_MotorSize;                     // hp: for the design point
    double m_NonOverloadingMotorSize;       // hp; 0 when the model gives none
    double m_NPSHR;                         // ft
    double m_Length;                        // in
    double m_Width;                         // in
    double m_Height;                        // in
    double m_Weight;                        // lb
    double m_SuctionSize;                   // nominal in: suction connection
    double m_DischargeSize;                 // nominal in: discharge connection
    BYTE m_Construction;                    // construction code
    BYTE m_PerformanceData[2831];           // the model's curves; not used by the pump
};
static_assert(sizeof(PumpSpecificationData) == 3192, "the pump selection libraries write 3192 bytes");
static_assert(offsetof(PumpSpecificationData, m_Priority) == 250);
static_assert(offsetof(PumpSpecificationData, m_Efficiency) == 256);
static_assert(offsetof(PumpSpecificationData, m_NPSHR) == 304);
static_assert(offsetof(PumpSpecificationData, m_DischargeSize) == 352);
static_assert(offsetof(PumpSpecificationData, m_Construction) == 360);

class CPumpSpecificationArray : public CArray<PumpSpecificationData, const PumpSpecificationData&> {};

// Two selection inputs ask the same: count, type, fluid, concentration, the reserved double, the
// option bytes and pipe sizes equal and, per design point, specific gravity within 0.0001,
// maximum temperature and flow portion equal, flow and head within 0.01. The system pressure
// does not count.
bool IsSamePumpSelection(const PumpSelectionData& a, const PumpSelectionData& b);
// The candidate ranks above the best so far: by priority (1 above 2 above ... above 0), then,
// with preferSpeed, the speed nearer preferredSpeed (rpm), then the higher efficiency, then the
// smaller non-overloading motor size, design motor size, non-overloading brake horsepower,
// design brake horsepower and NPSHR. A candidate equal in everything does not rank above.
bool IsBetterPumpSpecification(const PumpSpecificationData& candidate, const PumpSpecificationData& best,
                               bool preferSpeed, double preferredSpeed);

// The pump's rows of the outputs, as data for the schedule, report and Revit writers.

// One column of a schedule page: up to three header lines, the quantity code of its values (0
// for text) and its width (in).
struct PumpScheduleColumn {
    const char* m_Header[3];
    int m_Quantity;
    double m_Width;
};
// A header spanning columns first to last.
struct PumpScheduleGroup {
    const char* m_Title;
    int m_First;
    int m_Last;
};
constexpr int PumpScheduleColumnCount = 14;
constexpr int FlangeScheduleColumnCount = 5;
// The hydronic or the domestic pump schedule's columns and its three group headers.
const PumpScheduleColumn* GetPumpScheduleColumns(bool domestic);
const PumpScheduleGroup* GetPumpScheduleGroups(bool domestic);
const PumpScheduleColumn* GetFlangeScheduleColumns();
// The flange code's name in the detailed report; empty for a code without one.
CString GetPumpFlangeReportName(BYTE code);
// A circulator's "Variable speed" choice; empty outside codes 0-4.
CString GetPumpSpeedControlName(BYTE code);

// One line of the pump's detailed report section: a label and its values (a per-season value
// gives the heating season's values, then the cooling season's), which values are the user's own
// and how far the line is indented.
struct PumpReportLine {
    CString m_Label;
    std::vector<CString> m_Values;
    unsigned m_Entered = 0; // bit i: value i is the user's own
    int m_Indent = 0;
};

// One item of the pump's Revit parameter data.
struct PumpRevitItem {
    int m_TypeId;
    CString m_Value;
    bool m_HasValue = true;
};

// Bits of CPump::m_PumpOptions.
namespace PumpOption {
constexpr WORD MotorSupplyEntered = 0x0001;                   // no motor supply request
constexpr WORD StatesFluid = 0x0002;                          // the pump states the circuit's working fluid
constexpr WORD PreferredMotorSpeed = 0x0004;                  // "Preferred motor speed"
constexpr WORD Strelline = 0x0008;                            // serves one load directly
constexpr WORD SuctionDiffuser = 0x0010;                      // "Suction diffuser (suction side)"
constexpr WORD DischargeDiffuser = 0x0020;                    // "Suction diffuser (discharge side)"
constexpr WORD SuctionGrooved = 0x0040;                       // suction-side diffuser grooved
constexpr WORD DischargeGrooved = 0x0080;                     // discharge-side diffuser grooved
constexpr WORD ColdStart = 0x0100;                            // "Adjust head loss for cold start"
constexpr WORD IntegralFlowCheck = 0x0200;                    // "Rendal (Integral Flow Check)"
constexpr WORD ThreeSpeed = 0x0400;                           // "3 speed"
constexpr WORD SeriesPreference = 0x0800;                     // circulator series preference
constexpr WORD IgnoreParallel = 0x1000;                       // "Ignore parallel pump selection"
constexpr WORD StopAtNextPump = 0x2000;                       // "Stop series pump head loss path at the next pump"
constexpr WORD Defaults = IntegralFlowCheck | IgnoreParallel; // 0x1200
} // namespace PumpOption

// Pump type codes.
namespace PumpType {
constexpr BYTE Other = 0;
constexpr BYTE Sump = 4;
constexpr BYTE VerticalInline = 6;
constexpr BYTE Circulator = 8;
} // namespace PumpType

// Pump vocabulary shared with the pump and mixing blocks (the electrical option codes are
// CElectricalData's). Code lists end with 0xFF; a null list means none is offered.
CString GetPumpTypeName(int type, bool longForm);
const BYTE* GetPumpTypes(BYTE medium, bool unused);
bool PumpTypeAllowsSuctionDiffuser(int type);
bool PumpTypeAllowsDischargeSideDiffuser(int type);
CString GetPumpConstructionName(int construction, bool selectionForm);
const BYTE* GetPumpConstructionTypes(BYTE medium);
const BYTE* GetPumpMedia();
const BYTE* GetCirculatorConnectionTypes();

// The pump's properties: every member has its row in the pump's table (CPumpProperties.cpp),
// which gives its default, unit, file versions and what is done with it. CPump derives from the
// record, so the members are the pump's own.
struct PumpFields {
    // Stored.
    WORD m_PumpOptions;                      // PumpOption bits
    BYTE m_Medium;                           // connection type: 0 hydronic, 18 domestic
    bool m_Recirculation;                    // domestic: recirculation pump (else booster)
    BYTE m_PumpType;                         // pump type code
    BYTE m_Construction;                     // construction code of the pump
    CString m_LocationText;                  // the pump's own location text
    CFluid m_Fluid;                          // working fluid (stated or received)
    double m_FluidVolume;                    // gal (quantity 1001)
    CString m_OtherHeadLossName;             // name of the hydronic "Other" item
    CString m_OtherPressureDropName;         // name of the domestic "Other" item
    double m_MotorSize;                      // hp (quantity 1305)
    double m_BrakeHorsepower;                // hp (quantity 1302): of the selected model
    double m_MotorSpeed;                     // rpm (quantity 2100)
    CVoltPhase m_MotorSupply;                // motor supply
    bool m_EmergencyPower;                   // "Emergency power"
    BYTE m_PowerBy;                          // "Power by" code
    BYTE m_StarterBy;                        // "Starter by" code
    BYTE m_DisconnectBy;                     // "Disconnect by" code
    BYTE m_DriveBy;                          // "VSD by" code
    CVariableSpeedDrive m_Drive;             // embedded drive, hosted by this pump (motor 0)
    double m_Height;                         // in (quantity 801)
    double m_Width;                          // in (quantity 801)
    double m_Length;                         // in (quantity 801)
    double m_Weight;                         // lb (quantity 600)
    double m_Efficiency;                     // fraction (quantity 200); exactly 1 means not known
    double m_NPSHR;                          // ft (quantity 1702): net positive suction head required
    double m_SuctionSize;                    // nominal in (quantity 800): of the selected model
    double m_DischargeSize;                  // nominal in (quantity 800)
    CString m_SuctionDiffuserModel;          // suction-side diffuser model
    CString m_DischargeDiffuserModel;        // discharge-side diffuser model
    BYTE m_SpeedControl;                     // circulator "Variable speed" code
    BYTE m_Flanges;                          // flange code: 0 none, 1 shut-off, 2 standard
    CString m_FlangeModel;                   // "Flange model"
    BYTE m_SelectionConnectionType;          // end-connection code asked of circulators
    double m_PreferredMotorSpeed;            // rpm (quantity 2100)
    BYTE m_SelectionConstruction;            // construction code asked of the selection (0 any)
    BYTE m_MotorSizing;                      // 0 "Design", 1 "Non-Overloading", 2 "Non-Overloading + 1 Size"
    BYTE m_SelectedMotorSizing;              // the sizing method in force when the model was applied
    PumpSelectionData m_SelectionInputs;     // the inputs the present model was applied from
    double m_EnteredFlow[2];                 // gpm (quantity 1101) per season: domestic entered flow
    double m_FlowPortion[2];                 // fraction (quantity 200) per season
    double m_BalancingValveHeadLoss[2];      // ft (quantity 1702) per season
    double m_ControlValveHeadLoss[2];        // ft per season
    double m_VenturiHeadLoss[2];             // ft per season
    double m_MiscValvesHeadLoss[2];          // ft per season
    double m_SuctionDiffuserHeadLoss[2];     // ft per season: derived, never entered
    double m_OtherHeadLoss[2];               // ft per season
    double m_BalancingValvePressureDrop[2];  // psi (quantity 1700) per season
    double m_ControlValvePressureDrop[2];    // psi per season
    double m_VenturiPressureDrop[2];         // psi per season
    double m_MiscValvesPressureDrop[2];      // psi per season
    double m_SuctionDiffuserPressureDrop[2]; // psi per season: derived, never entered
    double m_OtherPressureDrop[2];           // psi per season
    double m_ColdStartTemperature[2];        // deg F (quantity 400) per season

    // Kept, not stored.
    CComponent* m_ServedLoad; // the load a Strelline pump serves; not owned
    CString m_ServedLoadTag;  // that load's tag
    CHydronicHeadInfo m_HeadInfo[2];
    CDomesticPressureDropInfo m_PressureDropInfo[2];

    // Calculated, per season unless said otherwise, with the state bytes of requested values.
    BYTE m_FluidStatus;
    BYTE m_MotorSupplyStatus;
    double m_SystemFlow[2]; // gpm
    BYTE m_SystemFlowStatus[2];
    double m_Flow[2]; // gpm: pump flow
    BYTE m_FlowStatus[2];
    double m_MaxSystemTemperature[2]; // deg F
    BYTE m_MaxSystemTemperatureStatus[2];
    double m_MinSystemTemperature[2]; // deg F
    BYTE m_MinSystemTemperatureStatus[2];
    double m_SpecificGravity[2]; // ratio
    BYTE m_SpecificGravityStatus[2];
    double m_SuctionPipeSize;    // nominal in
    double m_DischargePipeSize;  // nominal in
    double m_SystemPressure;     // psig: at the discharge side
    double m_SuctionPressure[2]; // psi
    BYTE m_SuctionPressureStatus[2];
    double m_RequiredDischargePressure[2]; // psi
    BYTE m_RequiredDischargePressureStatus[2];
    double m_LocalHeadLoss[2];       // ft: "Component total head loss"
    double m_FluidHeadLossFactor[2]; // factor
    double m_ColdStartFactor[2];     // factor
    double m_MajorHeadLoss[2];       // ft
    double m_MinorHeadLoss[2];       // ft
    double m_PipingHeadLoss[2];      // ft
    double m_TotalHeadLoss[2];       // ft: the pump head
    double m_LocalPressureDrop[2];   // psi: "Component total pressure drop"
    double m_MajorPressureDrop[2];   // psi
    double m_MinorPressureDrop[2];   // psi
    double m_PipingPressureDrop[2];  // psi
    double m_PressureDeficiency[2];  // psi: of a booster
    double m_TotalPressureDrop[2];   // psi
    double m_DischargePressure[2];   // psi
    BYTE m_DischargePressureStatus[2];
    double m_RequiredSuctionPressure[2]; // psi
    BYTE m_RequiredSuctionPressureStatus[2];
    double m_EstimatedBrakeHorsepower; // hp (quantity 1302)
};

class CPump : public CComponent, public PumpFields {
    DECLARE_DYNAMIC(CPump)

public:
    explicit CPump(CProject* project);
    CPump(CProject* project, BYTE medium, BYTE type);
    CPump(const CPump& other);
    CPump& operator=(const CPump& other);
    ~CPump() override = default;

    // ---- Model
    void SetMedium(BYTE medium);
    void SyncPortMedium();
    // Miscellaneous valves by type, the suction-side diffuser of the end-suction types, then
    // the diffuser losses.
    void ApplyTypeDefaults();
    // 3.0 ft and 1.5 psi in both seasons for each diffuser that the type allows on its side.
    void UpdateSuctionDiffuserLosses();
    void SetFlowPortion(double portion);
    void SetSuctionDiffusers(bool suctionSide, bool dischargeSide);
    bool DiffersFrom(const CPump& other) const;
    bool IsHydronic() const { return m_Medium == 0; }
    bool IsStrelline() const { return (m_PumpOptions & PumpOption::Strelline) != 0; }
    // The season with the larger pump flow, heating on a tie.
    int GetGoverningSeason() const { return m_Flow[1] > m_Flow[0] ? 1 : 0; }

    // ---- Calculation
    // Flow of one season: the entered flow in recirculation mode, then system flow x portion.
    void CalcFlow(int season);
    // Hydronic (°F): the outdoor design dry bulb of the season, floored by the fluid.
    double GetDefaultColdStartTemperature(int season) const;
    void RequestFluidAndColdStartDefaults();
    void RequestMotorSupply();
    // Keeps the embedded drive's maker and model in step with "VSD by".
    void SyncDrive();
    void UpdateServedLoadTag();

    // ---- Display object and component
    using CComponent::Serialize;
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void SetProject(CProject* project) override;
    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override;
    void GetTypeDescription(CString& out) const override;
    void SetModified(bool recalculate) override;
    void UpdateIfModified() override;
    void Recalculate() override;
    void RecalculateForRequest(int requestCode) override;
    CString* GetLocationField() override { return &m_LocationText; }
    // A Strelline pump serving a load is tagged "<prefix>-<load's tag>" and located at the load.
    void GetTag(CString& out, int unit = -1) const override;
    bool HasOwnLocation() const override;
    void GetLocation(CString& out) const override;

    int GetConnectPointCount() const override { return 2; }
    void GetConnectPointName(int port) override;
    CComponent* Clone() const override { return new CPump(*this); }
    void CopyFrom(const CComponent* other) override;
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override;
    WORD GetMasterId(const CComponent* drawn) const override;
    bool IsInline() const override { return m_PumpType == PumpType::Circulator; }
    bool IsTaggedFromServedLoad() const override { return IsStrelline(); }
    void SetServedLoad(CComponent* served, int port) override;
    CComponent* GetDrive(int motor) const override;
    bool GetMotorElectrical(int motor, double& load, CVoltPhase& supply) const override;
    void ConvertMotorVoltages() override;
    // With "VSD by" 2 the drive places its attachments beside the pump.
    void CreateAttachedComponents(CObArray& toAdd, CObArray& partners) override;

    // ---- Selection through the maker's pump library
    // The library's input from the present calculated values.
    void BuildSelectionData(PumpSelectionData& out) const;
    // Fills the list through the library of the preferred maker; true when it holds a record.
    bool CalcSelectionList(CPumpSpecificationArray& list, const PumpSelectionData* input);
    // Takes the record's model data (recording undo first when asked and anything changes) and
    // keeps the input as the selection snapshot; true when the model data changed.
    bool ApplySelection(const PumpSpecificationData* record, const PumpSelectionData* input, bool recordUndo);
    // The library's record of the applied model for the stored inputs; all zero when the pump
    // is not selectable or the library no longer lists that model.
    void GetSelectedSpecification(PumpSpecificationData& out);
    bool HasManufacturerSelection() const override;
    void ValidateSelectionInputs() override;
    bool IsSelectionStale() const override;
    bool SelectModel(int recordUndo, bool openSheet) override;
    void GetSelectionErrorMessage(CString& out) const override;
    void AddSelectionParameters(CStringArray& pairs, bool withUnits) const override;

    // ---- Outputs (numbers through the project's units; g is the season of the larger flow)
    // The pump schedule's row: 14 cells, the notes cell left to the page, which numbers the
    // row's notes.
    void GetScheduleRow(std::vector<CString>& cells, std::vector<CString>& notes) const;
    // The flange schedule's row; false, with no cells, for a pump without flanges.
    bool GetFlangeScheduleRow(std::vector<CString>& cells) const;
    // The pump's own cost line and, with flanges, the line of two flanges per pump.
    void GetBillOfMaterialsLines(std::vector<CCostData>& lines) const;
    // The electrical schedule's entry of the pump's motor.
    void GetElectricalScheduleEntry(CElectricalData& entry) const;
    // The detailed report section's lines. The path summaries ask the objects of the traced
    // paths for their rows, so the pump must have been calculated.
    void GetReportLines(std::vector<PumpReportLine>& lines);
    // The Revit parameter items in their order; the equipment description (type description
    // and tag) goes ahead of them.
    void GetRevitItems(std::vector<PumpRevitItem>& items) const;
    // The pump's pages, sections and entries of an output, and its rows or data sets in one of
    // them (CPumpReports.cpp).
    void AddToReport(CObject* output) override;
    void FillReportSection(CObject* output, CObject* section) override;

    // ---- Annotation items: 2 identification, 10 flow, 11 head loss, 19 flow portion (only when
    // not 1.0), 663 the VSD text (only with a drive).
    const WORD* GetAnnotationItemIds() const override;
    void FormatAnnotationItem(WORD item, CAnnotation* text) override;
    // The code ' ' stands for flow, head loss and portion.
    void ExpandAnnotationCode(CMyArray<WORD, WORD>& items, BYTE code) override;

    // ---- Control points: by "VSD by" and, for an integral drive, by the model.
    void MarkStandardControlPoints() override;
    void ResetControlPoints() override;
    int GetStandardControlPoints(CMyArray<int, int>& descriptionTypes) const override;

private:
    // The standard table that "VSD by" and the model choose; null for none.
    const ControlPointTableEntry* GetStandardControlPointTable() const;
    void SetDefaults();
    void CopyData(const CPump& other);
    void CalcHydronicSeason(int season);
    void CalcDomesticSeason(int season);
    void UpdateCostLine();
    // A summary list's heading and one line per merged row: the object's tag, then its text and
    // its heating and cooling values (empty for a season without one).
    void AddReportSummary(std::vector<PumpReportLine>& lines, const char* heading, int quantity,
                          CDoubleSeasonsStringInfoArray& rows) const;
};
