// The connector of heating-water, chilled-water and glycol piping. It takes its fluid, flows and
// temperatures from the network through value requests, sizes itself from its design flow
// against its velocity and unit head-loss limits over the standard sizes of its material,
// computes its friction and fitting losses and its fluid volume, and answers its size, losses,
// velocity and volume to the path tracers.
//
// Seasons: every per-season array is [2], index 0 the heating season, index 1 the cooling
// season. Every calculated value has a status byte beside it (1 entered, 2 calculated, 4 default
// of an unanswered request); a result's status ORs its inputs' statuses with 2.
#pragma once

#include "data/PipeVocabulary.h"
#include "model/CConnector.h"
#include "model/CCostData.h"
#include "model/CFluid.h"

// Bits of CPipeHydronic::m_PipeFlags.
namespace PipeHydronicFlag {
constexpr BYTE NominalSizeEntered = 0x01;
constexpr BYTE InsideDiameterEntered = 0x02;
constexpr BYTE UseConnectedDiameter = 0x04; // "Use maximum diameter from connected pipes"
constexpr BYTE OldFixedTemperature = 0x08;  // files of version 1 and 2 only
constexpr BYTE ConnectionTypeEntered = 0x10;
constexpr BYTE NoAutomaticCallouts = 0x20;
constexpr BYTE SizeBits = NominalSizeEntered | InsideDiameterEntered | UseConnectedDiameter;
} // namespace PipeHydronicFlag

// Fitting kinds of a hydronic pipe and the fitting head-loss methods.
namespace PipeHydronicFitting {
constexpr int Elbow90 = 0;
constexpr int Elbow45 = 1;
constexpr int TeeLine = 2;
constexpr int TeeBranch = 3;
constexpr int Coupling = 4;
} // namespace PipeHydronicFitting

namespace HeadLossMethod {
constexpr BYTE Automatic = 1;
constexpr BYTE InputHeadLoss = 2;
constexpr BYTE InputK = 3;
constexpr BYTE InputCv = 4;
constexpr BYTE InputFittingFactor = 6;
constexpr BYTE InputEquivalentLength = 9;
} // namespace HeadLossMethod

// The fitting head-loss methods in the order the pages offer them, ended by 0xFF.
const BYTE* GetPipeHydronicFittingHeadLossMethods();

// The pipe's properties; each has its row in the table of CPipeHydronic.cpp.
struct PipeHydronicFields {
    // ---- Persistent members, in archive order
    BYTE m_PipeFlags;                                               // PipeHydronicFlag bits
    BYTE m_Material;                                                // material code
    BYTE m_FittingConnectionType;                                   // fitting connection type code
    CString m_Location;                                             // location text
    CString m_CalloutLabel;                                         // the user's callout; empty: automatic
    double m_PipeFittingFactor;                                     // number (100): "Input Fitting Factor"
    BYTE m_FittingHeadLossMethod;                                   // HeadLossMethod code
    double m_MaxUnitHeadLoss;                                       // ft per 100 ft (1801)
    double m_MaxVelocity;                                           // ft/s (1901)
    double m_EnteredLength;                                         // ft (804)
    double m_NominalSize;                                           // in (800)
    double m_InsideDiameter;                                        // in (801)
    int m_FittingCount[PipeHydronicFitting_Total];                  // count (100): the user's
    CCostData m_FittingCostData[PipeHydronicFittingCostData_Total]; // per fitting cost kind
    BYTE m_SeasonFlags[2];                                          // bit 0: the temperature is fixed here
    double m_FittingK[PipeHydronicFitting_Total][2];                // K (101) of one fitting
    double m_FittingCv[PipeHydronicFitting_Total][2];               // Cv (102) of one fitting
    double m_FittingEquivalentLength[PipeHydronicFitting_Total][2]; // ft (804) of one fitting
    double m_FittingHeadLoss[PipeHydronicFitting_Total][2];         // ft (1702) of one fitting
    double m_FluidTemperature[2];                                   // deg F (400); -999 unknown
    double m_SizingPortion[2];                                      // fraction (200) of the flow sized for

    // Statuses of the per-fitting values.
    BYTE m_FittingKStatus[PipeHydronicFitting_Total][2];
    BYTE m_FittingCvStatus[PipeHydronicFitting_Total][2];
    BYTE m_FittingEquivalentLengthStatus[PipeHydronicFitting_Total][2];
    BYTE m_FittingHeadLossStatus[PipeHydronicFitting_Total][2];
    BYTE m_NominalSizeStatus;
    BYTE m_InsideDiameterStatus;

    // ---- Calculated members, not stored
    BYTE m_InFlaggedLoop;           // set by the network rebuild for a flagged loop
    double m_MatchedNominalSize;    // in: the connected pipes' largest size
    double m_MatchedInsideDiameter; // in
    BYTE m_MatchedNominalSizeStatus;
    BYTE m_MatchedInsideDiameterStatus;
    double m_SystemFlow[2]; // gpm
    double m_Flow[2];       // gpm
    double m_DesignFlow[2]; // gpm: m_Flow x m_SizingPortion
    BYTE m_SystemFlowStatus[2];
    BYTE m_FlowStatus[2];
    BYTE m_DesignFlowStatus[2];
    CFluid m_Fluid; // the network's fluid
    BYTE m_FluidStatus;
    double m_MinSystemTemperature[2]; // deg F
    BYTE m_MinSystemTemperatureStatus[2];
    double m_Density[2];   // lb/ft3 at the minimum system temperature
    double m_Viscosity[2]; // lb/(ft s) at the minimum system temperature
    BYTE m_DensityStatus[2];
    BYTE m_ViscosityStatus[2];
    CString m_CalloutText[2];                           // automatic callout text per season
    int m_AutoFittingCount[PipeHydronicFitting_Total];  // count from the floor-plan route
    int m_TotalFittingCount[PipeHydronicFitting_Total]; // automatic + the user's
    double m_FloorPlanLength;                           // ft measured along a floor-plan route
    double m_Length;                                    // ft: entered + floor-plan length
    double m_MinInsideDiameter;                         // in: from the velocity limit
    BYTE m_MinInsideDiameterStatus;
    double m_FlowPortion[2];    // fraction: m_Flow / m_SystemFlow
    double m_Velocity[2];       // ft/s
    double m_FrictionFactor[2]; // Darcy friction factor
    double m_PipeHeadLoss[2];   // ft
    double m_UnitHeadLoss[2];   // ft per 100 ft
    BYTE m_VelocityStatus[2];
    BYTE m_FrictionFactorStatus[2];
    BYTE m_PipeHeadLossStatus[2];
    BYTE m_UnitHeadLossStatus[2];
    double m_FittingKindHeadLoss[PipeHydronicFitting_Total][2]; // ft: count x one fitting's loss
    BYTE m_FittingKindHeadLossStatus[PipeHydronicFitting_Total][2];
    double m_FittingsHeadLoss[2]; // ft
    double m_TotalHeadLoss[2];    // ft
    BYTE m_FittingsHeadLossStatus[2];
    BYTE m_TotalHeadLossStatus[2];
    double m_Volume; // gal
    BYTE m_VolumeStatus;
};

class CPipeHydronic : public CConnector, public PipeHydronicFields {
    DECLARE_DYNAMIC(CPipeHydronic)

public:
    // The pipe's location text stands for the equipment's.
    using PipeHydronicFields::m_Location;

    explicit CPipeHydronic(CProject* project);
    // As above, then the material and its maker (used by the assembly builder).
    CPipeHydronic(CProject* project, BYTE material);
    // A new route from a component's port; the drawing tool's settings pipe, when given, hands
    // on its flags, material, connection type, location, callout label, fitting factor, limits
    // and sizes (not its length, fittings, method, cost lines or seasonal values).
    CPipeHydronic(CProject* project, CComponent* component, int port, const CPipeHydronic* settings);
    CPipeHydronic(const CPipeHydronic& other);
    CPipeHydronic& operator=(const CPipeHydronic& other);

    // Every persistent and calculated member with its status, the fluid, the callout texts and
    // the four fitting cost lines.
    void CopyData(const CPipeHydronic& other);
    void SetDefaults();

    // ---- Model operations
    void SetNominalSize(double size);        // in
    void SetEnteredNominalSize(double size); // in: marks the size as the user's
    // Connection type matched to the material; true when it changed.
    bool MatchConnectionType();
    // The manufacturer text of the outside maker of the material, then MatchConnectionType.
    void ApplyMaterialMaker();
    bool IsDifferent(const CConnector& other) const override;

    // ---- Sizing and head loss (CPipeHydronicSizing.cpp)
    void CalculateDesignFlow();
    void CalculateMinInsideDiameter();
    // Chooses the size; false when the pipe is to be sized automatically and cannot be (its
    // material has no table, or no size of the table is large enough): the sizes are then 0.
    bool SelectSize();
    void SkipSmallSizes();
    void Size();
    void CalculateFittingLosses(int season);
    void CalculateVolume();
    // HeadLossMethod::InputEquivalentLength with the maker table's value of the kind at the
    // pipe's size, else HeadLossMethod::InputK with the default K of the kind.
    BYTE GetFittingEquivalentLength(int season, int kind);
    // The friction factor of the season's design flow through another nominal size; the pipe
    // is not changed.
    double GetFrictionFactorAtSize(int season, double nominalSize, BYTE& status) const;

    // Look-ups in the material's table (inches): the inside diameter of a nominal size, the
    // nominal size of an inside diameter, the smallest allowed inside diameter of at least d,
    // the size before a nominal size.
    double InsideDiameterForNominal(double nominal) const;
    double NominalForInsideDiameter(double inside) const;
    double SmallestInsideDiameterAtLeast(double inside) const;
    double PreviousNominal(double nominal) const;

    // ---- Network (CPipeHydronicNetwork.cpp)
    void RequestConnectedSize();

    // ---- Display-object and connector operations
    // The pipe's schedule page and its bill-of-materials lines (CPipeHydronicReports.cpp).
    void AddToReport(CObject* output) override;
    void FillReportSection(CObject* output, CObject* section) override;
    using CConnector::Serialize;
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetTypeName(CString& out) const override;        // "Pipe, Hydronic"
    void GetTypeDescription(CString& out) const override; // "Pipe, Hydronic, 2 in*"
    void GetDefaultTagPrefix(CString& out) const override;
    void SetModified(bool recalculate) override;
    void UpdateIfModified() override;
    void Recalculate() override;
    void RecalculateForRequest(int requestCode) override;
    CConnector* Clone() const override;
    // Copies from a hydronic pipe; other classes are ignored.
    void CopyFrom(const CConnector* other) override;
    CComponent* CreateTee() override;
    BYTE GetMedium() const override;
    BYTE AnswerPathRequest(void* result, int requestCode, CComponent* component, int port) override;
    // The material code.
    BYTE GetPipeKindCode() const override;
    // 0x0608: the friction factor of the pipe's flow at the nominal size given (argument), and
    // the pipe's density; no other kind.
    BYTE CalculatePipeValue(int requestCode, const CComponent* component, int port, double argument, double& value,
                            double& second) const override;
    COLORREF GetDrawColour() const override;
    double GetCalloutHeight() const override;
    bool MergeWith(CConnector* other, CComponent* between) override;
    CConnector* SplitAtComponent(int segment, CComponent* inserted, int portIn, int portOut) override;
    void GetSegmentLengths(CMyArray<double, double>& out) const override;
    // Material and nominal size; the joints are the automatic coupling count.
    bool GetStockLengthKey(BYTE& material, double& size) const override;
    int GetJointCount() const override;
    void SetJointCount(int count) override;

private:
    // The Colebrook search of the friction factor for a Reynolds number, roughness e (ft) and
    // inside diameter D (ft); 0 without flow or diameter.
    static double SearchFrictionFactor(double reynolds, double roughness, double diameter);
    // The sizing pass over both seasons; false when a limit sends it to the next size.
    bool SizePass(double roughness);
    void NextSize();
};

// The Darcy friction factor of the Colebrook equation in the form
// 1 / sqrt(f) = 1.74 - 2 log10(2e / D + 18.7 / (Re sqrt(f))), found by the stepped search that
// pipe sizing uses (steps 0.01, reversed at each crossing with a tenth of the step, down to 1e-7).
// 0 when Re or D is not positive. roughness e and diameter D in ft.
double PipeColebrookFrictionFactor(double reynolds, double roughness, double diameter);
