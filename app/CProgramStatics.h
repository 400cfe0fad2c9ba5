// The state that the whole program shares for a run, gathered in one object that one explicit
// start-up builds and one tear-down destroys, so that nothing depends on the order in which
// source files are initialised. Start-up runs before the application object goes to work;
// members are built in declaration order and destroyed in reverse. Tables fixed at build time
// (the shared texts, the schedule note texts, the spacing values, the sort-state table) need no
// start-up. User-interface thread only.
//
// The members stand for statics that pages, dialogs and wizards keep per class: each keeps what
// it last held for the rest of the run, starting from the values below.
#pragma once

#include "app/CDataPump.h"
#include "app/CGenerationHydronic.h"
#include "app/CGenerationSteam.h"
#include "app/CListSortStates.h"
#include "app/CSubsystemFluidSeparationHydronic.h"
#include "app/CSystemCabinet.h"
#include "app/CSystemHydronic.h"
#include "app/CSystemTerminal.h"
#include "app/CToolDialogInputs.h"
#include "app/CWizardBoilerFloorPlanData.h"
#include "model/CFluid.h"
#include "model/CUnitSystem.h"
#include "model/ObjectArrays.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The type and manufacturer an insert dialog proposes next.
struct CInsertChoice {
    BYTE m_Type;         // the family's type code
    WORD m_Manufacturer; // 0xFFFF none
};

class CProgramStatics {
public:
    // Builds the program's shared state when it is not built yet, after making sure the project
    // defaults exist; true when this call built it.
    static bool StartUp();
    // Destroys it (when built): the running timers are stopped and their list emptied, the
    // prototypes are deleted, every other member is released. A later StartUp builds it afresh.
    static void TearDown();
    static bool IsStarted();
    // The shared state; throws std::logic_error before StartUp, so a use before start-up cannot
    // pass unnoticed.
    static CProgramStatics& Get();

    CProgramStatics(const CProgramStatics&) = delete;
    CProgramStatics& operator=(const CProgramStatics&) = delete;
    ~CProgramStatics();

    // ---- Sort states of the list pages and list dialogs
    CListSortStates m_ListSortStates;

    // ---- Remembered inputs of the tool dialogs
    CToolDialogInputs m_ToolDialogInputs;

    // ---- Wizard working data, kept from one run of a wizard to the next
    CSystemHydronic m_WizardSubloopHydronicData{true}; // the subloop wizard's; never in a file
    CSystemHydronic m_WizardSystemHydronicData{true};  // the system wizard's; read and written as a wizard file
    CSubsystemFluidSeparationHydronic m_WizardFluidSeparationData;
    CSystemCabinet m_WizardAirHandlerData{1, 1, 0};  // the air-handler wizard's
    CSystemCabinet m_WizardRooftopUnitData{7, 1, 0}; // the rooftop-unit wizard's
    CWizardBoilerFloorPlanData m_WizardBoilerFloorPlanData;
    CGenerationHydronic m_WizardGenerationHydronicData;
    CGenerationSteam m_WizardGenerationSteamData;
    CDataPump m_WizardHydronicPumpData;
    CSystemTerminal m_WizardTerminalData{0};

    // ---- Program-wide objects
    WORD m_ProjectClipboardFormat;    // the system's id for "Quorvex Project"
    CUnitSystem m_FallbackUnitSystem; // used when no project is at hand
    CFluid m_DefaultFluid{FluidWater, 0.0};
    CComponentArray m_HighlightedComponents;     // marked by the find-unconnected dialog; not owned
    CInsertChoice m_CondensateNeutralizerChoice; // type 3 and the manufacturer offering it
    CInsertChoice m_GlycolFeedSystemChoice;      // type 2 and the manufacturer offering it
    static constexpr double PageGap = 0.1;       // in: between neighbouring pages of a drawing
    double m_HalfPageGap;                        // in: half the page gap, for the page frames
    CString m_EmptyText;                         // the view's empty text

private:
    CProgramStatics();
};
