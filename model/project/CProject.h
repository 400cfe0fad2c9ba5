// The project: every object of a design with its settings, lists and undo history.
//
// The project model defines the members below in the CProject*.cpp files, except those marked
// "Defined with ...", which later work brings with their behaviour. The "Used by ..." sections
// are the display objects' questions to their project.
#pragma once

#include "model/CASHRAE62DataProject.h"
#include "model/CASHRAECLTDDataProject.h"
#include "model/CAnnotationArray.h"
#include "model/CManualJDataProject.h"
#include "model/CPDF.h"
#include "model/CConnectInfo.h"
#include "model/CConnectorCrossingIndex.h"
#include "model/CFluid.h"
#include "model/project/CAnnotationTypeHidden.h"
#include "model/CMyArray.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CDomesticPipeFixtureUnitsToFlow.h"
#include "model/project/CDomesticWaterHeaterFixtureUnitsToFlow.h"
#include "data/PipeVocabulary.h"
#include "model/project/CPipeTable.h"
#include "model/project/CProjectComponentSettings.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CUpdateInfo.h"
#include "model/CVoltPhase.h"
#include "model/GeometryD.h"
#include "model/CUnitSystem.h"
#include "model/ClassTags.h"
#include "model/ObjectArrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

class CAnnotationArray;
class CAnnotationProject;
class CArchive;
class CCalculationMonitor;
class CComponent;
class CComponentArray;
class CConnectInfo;
class CConnector;
class CFloorPlanDetail;
class CMyDC;
class CPointD;
class CRectD;
class CProjectDispObj;
class CProjectDispObjArray;
class CQuorvexDoc;
class CQuorvexFile;
class CUpdateInfo;
// Classes of the project's data that later work defines.
class CASHRAE170SystemArray;
class CASHRAE62SystemArray;
class CASHRAECLTD;
class CControlsViewport;
class CControlsViewportDestination;
struct CPrinterSelection;
class CDomesticPipeFixtureUnitsToFlow;
class CDomesticWaterHeaterFixtureUnitsToFlow;
class CElectricalData;
class CEquipment;
class CFloorPlanObj;
class CFloorPlanObjArray;
class CFloorPlanRoom;
class CFloorPlanWall;
class CFluid;
class CLinkedData;
class CLinkedFile;
class CManualJ;
class CProjectObjectIndex;
class CPlenum;
class CProjectShape;
class CSpace;
class CRelatedDocument;
class CRelatedDocumentPreferredFormat;
class CTransferAir;
class CUndoItem;
class CUndoLevel;

// Used by the component tags: the component's type id, its index in the alphabetical list of
// component classes that the hidden-annotation pages use, from its class tag.
int GetComponentTypeId(const CComponent* component);

// Sets the document's modified flag (the document's SetModifiedFlag). Defined with the document.
void SetDocumentModifiedFlag(CQuorvexDoc* document);

// Used by the picking: the shape lies in front of the schematic (false: behind it). Defined with
// the drawing shapes.
bool IsProjectShapeInFront(const CProjectShape* shape);

// The name of a position of north (0 "Top", then clockwise in eighths to 7 "Top Left"); empty
// for any other value.
const char* GetCompassPositionName(BYTE position);

// The connection-table questions and walks, connector rerouting, the controls-viewport refresh
// and the active view's connect state are virtual: a project derived for a special purpose (a
// scratch project of a wizard, a test) may answer them from a table of its own.
//
// The settings that the project shares with the global defaults are the members of its base
// ProjectSharedSettings (see there); the project's own settings follow below.
class CProject : public CObject, public ProjectSharedSettings {
    DECLARE_DYNAMIC(CProject)

public:
    // ---- Lifetime (CProject.cpp)

    // A new project of the document. A project without a document (the one the defaults loader
    // fills, the one the data-file reader uses) keeps undo recording and network rebuilds
    // suspended for its whole life. Unless skipPrinterSetup, the printer and paper are set up
    // without messages.
    explicit CProject(CQuorvexDoc* document = nullptr, bool skipPrinterSetup = true);
    // Deletes the elements of every list the project owns: a borrowed project leaves the
    // elements of its eight display lists alone (they belong to another project); transfer
    // air, physical connections and the other lists are always deleted. The last project alive
    // frees the shared default tables and asks the next one to load the defaults again.
    ~CProject() override;
    // The settings copy (CProjectCopy.cpp): a new project of the source's document, set up as
    // new, both scales 1.0, then CopySettingsFrom the source. It raises no suspension counter and
    // holds no drawn object, calculation state or undo history.
    CProject(const CProject& source);
    // CopySettingsFrom the source; the destination keeps its objects, its document and its
    // borrowed-objects flag.
    CProject& operator=(const CProject& source);

    // Process-wide state of all projects; user-interface thread only.
    static int s_InstanceCount;       // projects alive
    static bool s_bStaticTablesBuilt; // the shared default fixture-unit and pipe tables are built
    static bool s_bReloadDefaults;    // the next project built loads the defaults first; set at start-up
    static DWORD s_BackupCounter;     // backup number of the next project; 1 at start-up

    // Defined with the project defaults: reads the global defaults from the registry.
    void LoadDefaultSettings();
    // Defined with the pipe and fixture tables: build and free the shared default tables.
    static void BuildStaticTables();
    static void FreeStaticTables();
    // Defined with the printer and pages: sets up the project's printer and paper (interactive:
    // questions and messages allowed); true when they are usable afterwards.
    bool SetUpPrinter(bool interactive);

    // ---- Project copy and drawing scales (CProjectCopy.cpp)

    // Copies every setting, the drawing fonts, the records (cost lines, electrical data, control
    // points, notes), the fixture-unit and pipe tables, the site values and the page settings
    // of the source, each record and row as a new one, in an order that applies the unit
    // system, the weather location and last the two drawing scales from what was copied before.
    // Drawn objects, links, calculation state, undo history, the document and the
    // borrowed-objects flag stay this project's own.
    void CopySettingsFrom(const CProject& source);
    // Change one drawing scale and rescale what is drawn at it (about the drawing origin): the
    // schematic one the schematic components, connectors, annotations (not project annotations),
    // shapes and controls viewports, the floor-plan one the floor-plan instances, connectors and
    // annotations. Unless keepFonts the fonts of that drawing scale with it and the project is
    // marked modified. The annotations are measured again and the pages recounted in any case.
    void SetSchematicScale(double scale, bool keepFonts);
    void SetFloorPlanScale(double scale, bool keepFonts);

    // ---- Merge and paste (CProjectMerge.cpp)

    // Moves every drawn object of the source (read from the clipboard or a file) to the end of
    // this project's lists, after taking the source's objects and fonts to this project's
    // scales; physical connections, links and their records come as new copies, annotations
    // equal to present ones are dropped, and merged objects that repeat an earlier object's
    // Revit id lose theirs. Every insert records its undo item in the open step, so one undo
    // takes the whole merge back. Transfer air, related documents and the source's records are
    // not merged, and the network is not rebuilt. The source keeps its pointers: the caller sets
    // its m_bBorrowedObjects before deleting it.
    void MergeProject(CProject& source);
    // Groups of MergeProjectProperties, as the "Merge Project Properties" dialog sets them.
    enum MergeGroup : int {
        MergeNotes = 0x01,           // "Notes"
        MergeElectrical = 0x02,      // "Electrical, additional"
        MergeCostData = 0x04,        // "Cost data"
        MergeControlPoints = 0x08,   // "Control points"
        MergeFixtureUnits = 0x10,    // "Domestic fixture units to flow conversion data"
    };
    // Adds the source's records of the ticked groups that this project lacks (notes, electrical
    // data, cost lines, control points) and replaces the default cost lines, the pipe cost lines
    // and the fixture-unit tables with the source's. Records no undo and does not recalculate.
    void MergeProjectProperties(const CProject& source, int groups);
    // Makes this project the project of every object of its lists, then refreshes every
    // annotation (after a copy borrowed the objects).
    void AttachAllObjects();
    // Draws the objects of the list that the project holds, in the project's layers (controls
    // viewports not when printing; annotations only with a text block; floor-plan labels only
    // where the context shows them).
    void DrawSelection(CMyDC& dc, const CProjectDispObjArray& objects);
    // Whether the context can show any of the object (its bounds touch the clip); a straight line
    // along an axis counts one pixel wide.
    static bool IsShownOn(CMyDC& dc, const CProjectDispObj* obj);
    // Appends every connector annotation of m_AnnotationArray that belongs to the connector.
    void GetConnectorAnnotations(const CConnector* connector, CAnnotationArray& out) const;

    // ---- Equipment selection over the whole project (CProjectEquipmentSelection.cpp)

    // "Select Equipment": the automatic selection of every equipment item of the components and
    // connectors (items flagged EquipmentFlag::AutomaticSelection take no part), the classes
    // that size themselves from other equipment (IsDeferredSelectionTag) after the rest, then up
    // to MaxSelectionSettlingPasses passes that select the stale ones of those again, stopping
    // at the first pass that meets no stale item or changes no selection. Each round that
    // changed a selection marks the project modified and recalculates; the views are redrawn at
    // the end. A calculation still pending after CalculateIfNeeded (cancelled) stops the command
    // with a message before anything is selected.
    void SelectAllEquipment();
    static constexpr int MaxSelectionSettlingPasses = 5;
    // The class tag is one of the eight equipment classes selected after the others.
    static bool IsDeferredSelectionTag(WORD classTag);

    // ---- Printer, paper and pages (CProjectPrinter.cpp). The printers come from the platform's
    // printer service.

    // A printer of exactly the project's printer name (case-sensitive) is installed; false for
    // an empty name.
    bool IsPrinterInstalled() const;
    // The system's default printer becomes the project's; false when there is none.
    bool SelectDefaultPrinter();
    // The project's paper code is one the printer lists: the paper size then takes the printer's
    // size of it (inches) and true; false for code 0 or a printer that is not installed.
    bool IsPaperSizeAvailable();
    // The printer's paper nearest in width plus height takes over the code and the size (the
    // first of equally near papers wins); nothing changes without papers.
    void SelectClosestPaperSize();
    // The printer's unprintable border becomes m_PrinterOffsets; each margin is raised to the
    // offset on its side, and margins that use up the paper fall back to the offsets.
    void ApplyPrinterMargins();
    // The printable area of a page: page size less the margins (in).
    double GetPrintableWidth() const;
    double GetPrintableHeight() const;
    // Drawing units: the top-left corner of what page (from 1) shows, pages numbered row by row.
    CPointD GetPageContentOrigin(int page) const;
    // Drawing units: the width and height from the origin that the drawn objects, the PDF pages
    // mapped to sheet pages and the stacked floor-plan levels need.
    CSizeD GetDrawingExtent() const;

    CSizeD m_PageLayoutSize{11.0, 8.5};         // in: the paper as laid out (width and height exchanged unless portrait)
    CRectD m_PrinterOffsets{0.0, 0.0, 0.0, 0.0}; // in: the printer's unprintable border, left, top, right, bottom
    int m_PagesAcross = 1;                      // pages of the drawing across
    int m_PagesDown = 1;                        // pages of the drawing down
    CSizeD m_DrawingExtent{-1.0, -1.0};         // drawing units: the extent the pages were last counted for

    // ---- Object lists (CProjectLists.cpp). The index primitives take an index the caller knows
    // to be valid (else the framework's invalid-argument exception) and change nothing else:
    // insert, mark modified, redraw the object; or redraw, remove (not delete), mark modified.
    // The lists change only through them: the project keeps an index of each listed object's
    // place and of the relations between listed objects on them (see NoteRelationsChanged).
    // Inserting an object that a list already holds raises the invalid-argument exception.
    void InsertComponentAt(CComponent* component, int index);
    void RemoveComponentAt(int index);
    void InsertConnectorAt(CConnector* connector, int index);
    void RemoveConnectorAt(int index);
    void InsertAnnotationAt(CAnnotation* annotation, int index);
    void RemoveAnnotationAt(int index);
    // A container component rebuilds itself from its symbol; nothing is redrawn.
    void InsertPhysicalConnectionAt(CPhysicalConnection* connection, int index);
    void RemovePhysicalConnectionAt(int index);
    void InsertTransferAirAt(CTransferAir* transferAir, int index);
    void RemoveTransferAirAt(int index);
    void InsertFloorPlanWallAt(CFloorPlanWall* wall, int index);
    void RemoveFloorPlanWallAt(int index);
    void InsertFloorPlanRoomAt(CFloorPlanRoom* room, int index);
    void RemoveFloorPlanRoomAt(int index);
    void InsertFloorPlanObjAt(CFloorPlanObj* obj, int index);
    void RemoveFloorPlanObjAt(int index);
    void InsertProjectShapeAt(CProjectShape* shape, int index);
    void RemoveProjectShapeAt(int index);
    void InsertControlsViewportAt(CControlsViewport* viewport, int index);
    void RemoveControlsViewportAt(int index);
    // Nothing is redrawn.
    void InsertLinkedFileAt(CLinkedFile* file, int index);
    void RemoveLinkedFileAt(int index);
    // In the data list of the linked file at fileIndex (both indexes checked); nothing is redrawn.
    // The record is not deleted on removal.
    void InsertLinkedDataAt(CLinkedData* record, int index, int fileIndex);
    void RemoveLinkedDataAt(int index, int fileIndex);

    // Lists the annotation at the end, recording its insert item, unless a listed annotation of
    // its exact class is equal to it (connector, floor-plan-object and project annotations; a
    // component or text annotation is always listed): then the new one is deleted, or in a
    // borrowed project left alone and not listed, and nothing is recorded.
    void InsertAnnotation(CAnnotation* annotation);
    // Lists the connection at the end (its project becomes this one), records its insert item
    // and rebuilds the network. A borrowed project deletes a connection whose container and
    // contained object a listed one already joins.
    void InsertPhysicalConnection(CPhysicalConnection* connection);
    // List the object before `before` (at the end when that is null or not in the same list) and
    // record the list's insert item; the network is not rebuilt. An object that a list holds
    // already is left where it is (a borrowed project meets its objects again while it copies).
    void InsertProjectShape(CProjectShape* shape, CProjectShape* before);
    void InsertControlsViewport(CControlsViewport* viewport, CControlsViewport* before);
    void InsertFloorPlanWall(CFloorPlanWall* wall, CFloorPlanWall* before);
    void InsertFloorPlanRoom(CFloorPlanRoom* room, CFloorPlanRoom* before);
    void InsertFloorPlanObj(CFloorPlanObj* obj, CFloorPlanObj* before);
    // Lists the link at the end and records its insert item; a listed link is left alone.
    void InsertLinkedFile(CLinkedFile* file);
    // Appends the record to the data list of the link and records its insert item; nothing when
    // the link is not in the project.
    void InsertLinkedData(CLinkedData* record, CLinkedFile* file);
    // False while editing is locked (project flag ProjectOption::PreventModification).
    bool CanEdit() const;
    // The model may be written to a timed backup: every component of configuration 1, 4 or 7
    // sits in a container component, and every connector has a start component and port.
    bool IsConsistent() const;

    // Called, right after the change, by every operation that changes what a listed object
    // refers to (a connector's ends or link, a component's host, a physical connection's objects,
    // an annotation's object, a transfer-air record's spaces, a destination viewport's source):
    // the object's relations are registered anew at once. Null: anything may have changed (every
    // object is looked at again before the next answer).
    void NoteRelationsChanged(const CObject* obj);
    // For code that fills or reorders a list wholesale (loading, copies): indexes every list again.
    void RebuildObjectIndexes();

    // Rebuilds the connection table, the flow roles, the network numbers and caches, the network
    // marks and the network solve (CProjectNetwork.cpp); nothing while m_NetworkRebuildSuspend is
    // raised. Inserts call it once per object: whoever inserts many objects raises the
    // suspension meanwhile and rebuilds once at the end.
    void RebuildNetwork();
    // Calculates the project (in manual-calculation mode only the network, unless force). Undo
    // and redo run it once per step, not forced.
    void Calculate(bool force);

    // ---- The calculation driver and its passes (CProjectCalculation.cpp,
    // CProjectCalculationPasses.cpp).
    // A forced calculation when the last one was skipped or cancelled; else nothing.
    void CalculateIfNeeded();
    // Asks the monitor once for a cancel request: Escape cancels, a right click cancels when the
    // user confirms. A cancel asks for the next forced calculation and switches an automatic
    // project to manual mode with a message. True means cancel.
    bool CheckCalculationCancel();
    // Sets or clears "Manual Recalculation" and marks the project modified.
    void SetManualCalculation(bool on);
    // The monitor that answers the cancel poll (not owned; null: nothing is ever cancelled).
    void SetCalculationMonitor(CCalculationMonitor* monitor) { m_pCalculationMonitor = monitor; }
    CCalculationMonitor* GetCalculationMonitor() const { return m_pCalculationMonitor; }
    // Every component traces its branch paths, then classifies its branch ports, each followed
    // by a cancel poll; true when cancelled.
    bool RunBranchPrePass();
    // The requests of each run of equal codes ordered after the queued requests whose objects
    // contributed to them (OrderRequestRun over every run of two or more).
    void OrderRequestQueue();
    // Dependency order of positions first..last, both included.
    void OrderRequestRun(int first, int last);
    // The queued requests at positions first..end-1 whose object lies on the contributor list
    // of the request at position `request`: without found, whether there is one; with it, each
    // match appended (once per matching node) and whether anything was appended.
    bool FindRequestDependencies(int request, int first, int end, CMyArray<int, int>* found);
    // The request at `from` moves to `to`; those between shift by one.
    void MoveRequest(int to, int from);
    // The load step: the load engines, each room's load steps, then the request sweeps and the
    // path-information passes; true when cancelled.
    bool RunLoadStep();
    // The sweeps over the queued requests and the flagged passes after them; true when cancelled.
    bool RunRequestSweeps();
    // The sweeps a calculation ran in its load step (0 when the queue was empty).
    int m_LastSweepCount = 0;

    // Served loads: pumps, control and balancing valves, multiple-purpose valves and mixing
    // blocks that take their tags from what they serve.
    void RunPumpPass();
    // The hydronic load that the pump's outlet reaches before any splitting or merging tee,
    // separator, mixing block or flow boundary; null when none. Its port in *port when given.
    CComponent* FindLoadServedByPump(int season, CComponent* pump, int* port);
    void RunValvePass();
    // The one load (any branch off), or the load with the smallest tag (any branch on), that only
    // one of the valve's ports reaches; null and port -1 when none. Port -1 among a, b, c: the
    // valve's whole-component records.
    void FindLoadServedByValve(int season, CComponent*& served, int& servedPort, CComponent* valve, int a, int b,
                               int c, bool anyBranch);
    // The one head-path owner that only one of the two ports reaches; null when none.
    void FindPumpServedByValve(int season, CComponent*& served, CComponent* valve, int a, int b);

    // The path-information passes; each clears its circuit bit; true when cancelled.
    bool RunHydronicHeadPass();
    bool RunDomesticPressureDropPass();
    bool RunFanStaticPressurePass();
    bool RunDownstreamStaticPressurePass();
    bool RunDripTrapFlowPass();
    bool RunSteamBackPressurePass();
    // The pipe-quantity passes of the three pipe services (CircuitFlag quantity bits); each
    // clears its bit; true when cancelled.
    bool RunPipeQuantityPass(DWORD bit);
    // The flagged passes of the bits, in the order given, stopping at the first cancel; each run
    // adds 1 to *runs when given. True when cancelled.
    bool RunFlaggedPasses(std::initializer_list<DWORD> bits, int* runs);
    // The request kinds and the pass of a circuit bit; true when cancelled.
    bool RunPathPass(DWORD bit);
    // Every per-network value cache back to unknown (-999, status 0).
    void ResetNetworkCaches();
    // The steps whose own work comes later (neutral until then): rooms rebuilt from the walls,
    // the load engines, one room's two load steps, the ventilation system lists.
    void BuildFloorPlanRooms();
    void RunLoadEngines();
    void RunRoomLoadSteps(CFloorPlanRoom* room);
    void RecalculateVentilationSystems();
    // The open-branch marks of the hydronic pipes (a step of the network rebuild): loops from
    // every hydronic source's and load's outlet, reduced against each other; the pipes of the
    // branches left open are marked, every other hydronic pipe cleared.
    void FindOpenHydronicBranches();

private:
    CCalculationMonitor* m_pCalculationMonitor = nullptr; // not owned
    bool m_bCalculationCancelled = false;                 // the calculation under way was cancelled
    bool RecalculateObjects();                            // step of Calculate; true when cancelled

public:

    // ---- Undo (defined with the undo stack). The list operations record their own items;
    // every other change is recorded by its command before it is made.
    // Records the item (the project owns it from now on; while m_UndoSuspend is raised it is
    // deleted at once); the index of the level that received it.
    int AddUndoItem(CUndoItem* item);
    // The next recorded item opens a new undo step.
    void RequestNewUndoStep();
    // No levels but one empty spare, position 0, a new step requested.
    void ResetUndo();
    // Runs step with recording on, in a step of its own, then drops the whole record (which
    // deletes what the step removed) and holds recording off again as before, also when step
    // throws. For a project without a document that records no undo: nothing else would take
    // what step removes.
    void RunRecordedAndDropped(void (CProject::*step)());
    // Deletes every level with its items and empties the list (the destructor's last step).
    void DeleteUndoLevels();
    // Closes the step that received the last item, once: compacts it, and drops it when nothing
    // is left in it.
    void CloseUndoStep();
    // Closes the open step; a step can be undone.
    bool CanUndo();
    // Undoes the most recent undoable step (nothing when there is none).
    void Undo();
    // A step undone earlier can be redone.
    bool CanRedo() const;
    void Redo();
    // Nothing recorded since the new step was requested, or the most recent step holds no item.
    bool IsUndoStepEmpty() const;
    // Undoes the step just recorded and drops it, so that it cannot be redone. Nothing while a
    // requested step has received no item (there is nothing of it to revert).
    void CancelUndoStep();
    // The position of obj in the list of the ProjectList code; -1 when that list does not hold it.
    int FindListPosition(const CObject* obj, int list) const;
    // Many objects of one drawn list other than the controls viewports put in or taken out at
    // once, in a list batch, each one marked and redrawn as when it goes alone
    // (CProjectObjectIndex::InsertAll and RemoveAll: positions ascending). False, and nothing
    // changed, when the list does not wait for the end of a batch now or the objects are not
    // as given.
    bool InsertDrawnAll(int list, const std::vector<std::pair<int, CObject*>>& placed);
    bool RemoveDrawnAll(int list, const std::vector<std::pair<int, CObject*>>& places);
    // A replay's hint that obj goes into or out of the list at about the position a few items
    // from now (CProjectObjectIndex::Prefetch): changes nothing.
    void PrefetchListChange(int list, const CObject* obj, int position, bool near, bool alive) const;
    // An undo item has put obj's data back: marks the project modified as SetModified does, and
    // has the look-ups see obj's relations anew at once. Unlike SetModified it does not make
    // every listed object be looked at again, which would cost a step of many items the size
    // of the project per item.
    void NoteUndoReplay(const CObject* obj);
    static constexpr int UndoLimit = 20; // undoable steps kept
    // Accessories of accessories and linked copies of linked copies are a few levels deep in any
    // drawing; a question such an object forwards goes one call per level. Chains read from a
    // file are cut at this depth, so no forwarded question can exhaust the stack.
    static constexpr int MaxLoadedChainDepth = 256;
    // Nested removals of the cascade beyond this depth wait for the outermost RemoveObject.
    static constexpr int MaxRemoveNesting = 64;

    // ---- Containment and look-ups (CProjectLookups.cpp). The answers are those of plain scans
    // of the lists; the project's indexes only spare the scan.

    // The container of obj through the physical connections (the first connection that holds
    // obj); null when none, and with skipDetailAccessory also when that container is an
    // accessory of a floor-plan detail.
    CProjectDispObj* FindContainer(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // The first accessory of host (in list order) with that configuration, and its index in the
    // component list; null and the list length when there is none.
    CComponent* FindAccessoryComponent(const CComponent* host, BYTE kind, int& index) const;
    // The component when the port is active on it, else the first accessory of it on which the
    // port is active; null when neither.
    CComponent* FindComponentWithPortId(CComponent* component, int port) const;
    // Empties out; then, unless the component is null or the port -1, appends in list order every
    // connector with an end at that port of the component.
    void GetConnectorsAtPort(CConnectorArray& out, const CComponent* component, int port) const;
    // A connector (not skip) that touches the 0.01 square at the point, the last listed first.
    CConnector* FindConnectorAtPoint(const CPointD& point, const CConnector* skip) const;
    // A wall (not skip) that touches the 0.01 square at the point, the last listed first.
    CFloorPlanWall* FindFloorPlanWallAtPoint(const CPointD& point, const CFloorPlanWall* skip) const;

    // ---- Unit and formatting services (CProjectUnits.cpp), through m_UnitSystem in its current
    // system. Buffers are always terminated.

    void UsePrimaryUnits();
    void UseSecondaryUnits();
    // The display number without unit ("?" for the no-value marks).
    int FormatValue(char* buffer, int size, int quantity, double storedValue, bool fine);
    CString& FormatValueString(CString& out, int quantity, double storedValue, bool fine);
    // The unit label without the number mark; trimmed unless keepBlanks.
    int FormatUnitLabel(char* buffer, int size, int quantity, bool keepBlanks, bool feetInch);
    CString& FormatUnitLabelString(CString& out, int quantity, bool keepBlanks, bool feetInch);
    // The value with its unit label.
    int FormatQuantity(char* buffer, int size, int quantity, double storedValue, bool fine, bool feetInch);
    CString& FormatQuantityString(CString& out, int quantity, double storedValue, bool fine, bool feetInch);
    // The primary text, and "%s (%s)" with the secondary one when both systems are shown and
    // the two differ.
    CString& FormatQuantityDual(CString& out, int quantity, double storedValue, bool fine, bool feetInch);
    double ToStorageUnits(int quantity, double displayValue, bool fine);
    double ToDisplayUnits(int quantity, double storedValue, bool fine);
    // rpm, in place: converted to the supply frequency of the project (50 Hz with
    // ProjectOption::FiftyHertz, else 60 Hz). The known motor speeds are matched in the other
    // frequency's column only, so a speed already of the target frequency is scaled again.
    void AdjustMotorSpeedToFrequency(double* speed) const;
    // m_GlycolPrefix followed by the text when the fluid is a glycol mixture, else the text.
    CString& AddGlycolPrefix(CString& out, const CFluid& fluid, const CString& text) const;

    // ---- Renumbering and automatic numbers (CProjectNumbering.cpp, with GetAutoNumber,
    // GetKindTotal and FindOutermostContainerObject below). An object's number is its place among
    // the members of its kind: the objects of its list (components, connectors, floor-plan walls,
    // rooms or objects, annotations) with its prefix and no own tag, components also without a
    // host, and, for a contained component or floor-plan object, in its outermost container.
    // Each member before it adds 1 when it has a shared tag, else its quantity (walls, rooms and
    // annotations 1).

    // Moves obj in its list so that its automatic number becomes number, recording the list's
    // renumber undo item (callers request a new undo step first); components are then ordered
    // after their hosts and containers; the annotations are refreshed. Components and
    // connectors. An own tag, the current number, or a number that starts no member's range
    // (one inside a multi-unit member's) changes nothing and records nothing.
    void Renumber(CProjectDispObj* obj, int number);
    // Passes over the component list from the end until a pass moves nothing: a component whose
    // host, or else whose first container through the physical connections, stands later in the
    // list moves directly after it, recording a CUndoComponentRenumber unless undo is suspended.
    void OrderComponentsAfterHosts();
    // Defined with the calculation driver: the annotations of the project, of its components and
    // of its connectors refresh their texts.
    void RefreshAnnotations();

    // While one lives, GetAutoNumber and GetKindTotal answer from one walk of each list instead of
    // one walk per question, so that a pass that tags every object (the annotation refresh,
    // schedules, reports) costs what the lists hold rather than its square. Whoever opens one
    // promises that nothing numbers depend on changes meanwhile: the lists, and the objects' own
    // tags, prefixes, quantities, shared tags, hosts and containers. The project's own moves
    // forget the answers. Scopes nest; the outermost keeps the answers. User-interface thread only.
    class CNumberingScope {
    public:
        explicit CNumberingScope(CProject& project);
        ~CNumberingScope();
        CNumberingScope(const CNumberingScope&) = delete;
        CNumberingScope& operator=(const CNumberingScope&) = delete;

    private:
        friend class CProject;
        struct CNumbers;
        CProject& m_Project;
        CNumbers* m_pNumbers = nullptr; // owned by the outermost scope; null in a nested one
    };

    // ---- Picking, selection and drawing order (CProjectPicking.cpp). Each list is in drawing
    // order: a later element is drawn over an earlier one.

    // The view's list of selected objects, as the selection sweeps add to it.
    class CSelectionList {
    public:
        // The view's add-to-selection operation; the sweeps pass flag 1.
        virtual void AddToSelection(CProjectDispObj* obj, int flag) = 0;

    protected:
        ~CSelectionList() = default;
    };

    // The top object touching rect, other than skip1 and skip2 (either may be null), in this
    // order, each list from its last element: text annotations, project annotations, shapes in
    // front of the schematic, connectors (each after its connector annotations), components (a
    // touching annotation of a component picks the component), floor-plan-object annotations,
    // unless skipFloorPlan the floor-plan objects, walls and rooms, controls viewports, shapes
    // behind the schematic. Annotations count only with a text extent. Null when none touches.
    CProjectDispObj* HitTest(const CRectD& rect, const CProjectDispObj* skip1, const CProjectDispObj* skip2,
                             bool skipFloorPlan) const;
    // HitTest of the 0.01 square from the point, nothing skipped, floor-plan objects included.
    CProjectDispObj* HitTestPoint(const CPointD& point) const;
    // The last listed component, other than skip, touching rect / the 0.01 square from the point.
    CComponent* FindComponentAt(const CRectD& rect, const CProjectDispObj* skip) const;
    CComponent* FindComponentAtPoint(const CPointD& point, const CProjectDispObj* skip) const;
    // The last listed component of the class (or one derived from it), other than obj, touching
    // obj's display bounds without annotations.
    CComponent* FindOverlappingComponentOfClass(const CProjectDispObj* obj, const CRuntimeClass* cls) const;
    // The last listed wall touching obj's display bounds without annotations.
    CFloorPlanWall* FindWallAt(const CProjectDispObj* obj) const;
    // The last listed wall, other than skip, touching the 0.01 square from the point.
    CFloorPlanWall* FindWallAtPoint(const CPointD& point, const CProjectDispObj* skip) const;

    // ---- Floor-plan walls and rooms (CProjectWalls.cpp). Every change is recorded on the undo
    // stack. Walls whose coordinates are not finite numbers (a damaged file) take no part.

    // Removes zero-length and covered walls, merges overlapping collinear walls, splits walls
    // where they cross and merges two walls that continue each other straight where nothing
    // else meets. True when anything changed.
    bool JoinWalls();
    // Finds the closed wall loops and makes each a room, keeping an existing room (and its
    // data) whose walls match, removing rooms that no longer close; then classifies each wall
    // as exterior or interior and sets its floor.
    void BuildRoomsFromWalls();
    // The first physical connection holding obj gets the new container (the container then
    // refits), or with null is removed; nothing when there is none.
    void SetFloorPlanObjContainer(CFloorPlanObj* obj, CFloorPlanObj* container);
    // Appends every floor-plan object a physical connection places in the container, in list
    // order.
    void GetContainedFloorPlanObjs(CFloorPlanObjArray& out, const CProjectDispObj* container) const;
    // The same (with nested also what each appended object holds), ordered by the left edge of
    // each object's floor-plan extent.
    void GetContainedFloorPlanObjsSorted(CFloorPlanObjArray& out, const CProjectDispObj* container, bool nested) const;
    // The floor of a drawing point: the floors stack as horizontal bands of the guides.
    int GetFloorOfPoint(const CPointD& point) const;
    // Both coordinates times the floor-plan scale.
    CPointD ApplyFloorPlanScaleToPoint(const CPointD& point) const;
    // Draws the floor plan: the rooms, then the walls, then the doors, windows and skylights,
    // each list in order.
    void DrawFloorPlan(CMyDC& dc);
    // The last listed air handler, rooftop unit, plenum or space (other than obj) touching obj's
    // display bounds without annotations. Air handlers and rooftop units are known by their class
    // tags, so that the look-up does not depend on their family.
    CComponent* FindAirHandlerAt(const CProjectDispObj* obj) const;
    CComponent* FindRooftopUnitAt(const CProjectDispObj* obj) const;
    CPlenum* FindPlenumAt(const CProjectDispObj* obj) const;
    CSpace* FindSpaceAt(const CProjectDispObj* obj) const;
    // Add every object touching rect / every object to the selection, list by list from the first
    // element: controls viewports, shapes, annotations with a text extent, connectors,
    // components, walls, rooms, floor-plan objects.
    void SelectObjectsInRect(const CRectD& rect, CSelectionList& selection) const;
    void SelectAllObjects(CSelectionList& selection) const;
    // "To Front" (towardFront, allTheWay), "Forward" (towardFront), "Backward", "To Back"
    // (allTheWay): moves a component within the component list, recording a
    // CUndoComponentRenumber, then refreshes the annotations. A component stays behind the
    // components it contains and in front of its host and container; the leading floor-plan
    // details and the components placed in them do not move, and nothing moves among them.
    // A project shape moves among the shapes on its own side of the schematic (in front of it or
    // behind it), recording a CUndoProjectShapeRenumber. Other objects are not moved.
    void ChangeDrawingOrder(CProjectDispObj* obj, bool towardFront, bool allTheWay);

private:
    CNumberingScope* m_pNumberingScope = nullptr; // the outermost live numbering scope; not owned
    // The lists are about to change: the live numbering scope's answers are dropped.
    void ForgetNumbers();
    void ChangeComponentOrder(CComponent* component, bool towardFront, bool allTheWay);
    void ChangeShapeOrder(CProjectShape* shape, bool towardFront, bool allTheWay);
    CComponent* FindOverlappingComponentWithTag(const CProjectDispObj* obj, WORD classTag) const;

public:
    // ---- The project's data, in the order a project holds it.

    WORD m_ClassTag = ClassTag::Project;

    // The object lists. No list deletes its elements; the project does (see the destructor).
    // Classes that later work defines are held as typed pointer arrays until then.
    CComponentArray m_ComponentArray;     // floor-plan details and the components they host first
    CConnectorArray m_ConnectorArray;     // pipes, ducts, wiring
    CMyObArray<CTransferAir> m_TransferAirArray;
    CMyObArray<CFloorPlanWall> m_FloorPlanWallArray;
    CMyObArray<CFloorPlanRoom> m_FloorPlanRoomArray;
    CMyObArray<CFloorPlanObj> m_FloorPlanObjArray; // the other floor-plan objects
    CAnnotationArray m_AnnotationArray;   // connector, floor-plan-object, project and free annotations
    CMyObArray<CProjectShape> m_ProjectShapeArray;
    CMyObArray<CControlsViewport> m_ControlsViewportArray; // sources and destinations
    CPhysicalConnectionArray m_PhysicalConnectionArray;   // always owned
    CMyObArray<CLinkedFile> m_LinkedFileArray;             // always owned
    CMyArray<BYTE, BYTE> m_RelatedDocumentTypeArray;       // document type codes asked for
    CMyObArray<CRelatedDocumentPreferredFormat> m_RelatedDocumentPreferredFormatArray;
    CMyObArray<CRelatedDocument> m_RelatedDocumentArray;
    CCostDataArray m_CostDataArray;                  // project-level cost lines
    CMyPtrArray<CElectricalData> m_ElectricalDataArray;
    CControlPointArray m_ControlPointArray;
    CDomesticPipeFixtureUnitsToFlowArray m_DomesticPipeFixtureUnitsToFlowArray;                  // owns its rows
    CDomesticWaterHeaterFixtureUnitsToFlowArray m_DomesticWaterHeaterFixtureUnitsToFlowArray[4]; // by water-heater type 0-3; own their rows
    CNoteArray m_NoteArray;

    // Ventilation system lists of the last network rebuild and load engines of the last load
    // step; owned; null until then.
    CASHRAE62SystemArray* m_pASHRAE62SystemList = nullptr;
    CASHRAE170SystemArray* m_pASHRAE170SystemList = nullptr;
    CASHRAECLTD* m_pASHRAECLTD = nullptr;
    CManualJ* m_pManualJ = nullptr;

    CUnitSystem m_UnitSystem;

    BYTE m_bBorrowedObjects = 0; // the display objects belong to another project (clipboard copy, merge)

    // Undo state (the undo stack).
    CMyPtrArray<CUndoLevel> m_UndoLevelArray; // owned; oldest first, the last an empty spare
    int m_CurrentUndoLevel = 0;               // steps that can be undone
    BYTE m_bNewUndoLevel = 0;                 // the next recorded item opens a new step
    BYTE m_bUndoLevelOpen = 0;                // an item was recorded since the step was closed
    int m_OpenUndoLevel = 0;                  // level of the last recorded item
    int m_UndoCompactionSuspend = 0;          // while above 0, items are appended without merging

    // Suspension counters, raised and lowered in pairs.
    int m_NetworkRebuildSuspend = 0; // the network is not rebuilt
    int m_UndoSuspend = 0;           // no undo item is recorded
    int m_UndoReplay = 0;            // an undo or redo step is being replayed (raised with m_UndoSuspend)
    // While a step replays: the connectors whose own undo items decide their routes on this side
    // of the replay, so that moving a component does not refit them (CUndoLevel fills it).
    std::unordered_set<const CConnector*> m_RoutesHeldInReplay;
    int m_RerouteSuspend = 0;        // connectors are not rerouted
    // The object lists of a file are being read: hosts and links are taken as read and checked
    // once the lists are complete (LimitLoadedChains), not one chain walk per object.
    bool m_bReadingObjectLists = false;

    // The view is drawing connectors while control wiring shows as a reference: analog and
    // digital wires draw as wires, not as references, so that they can be joined. Not stored.
    BYTE m_bConnectMode = 0;

    CString m_ShortcutTag;        // tag of the object whose properties a project shortcut opens
    DWORD m_BackupNumber = 0;     // the project's number in timed-backup file names
    BYTE m_bBackupPending = 0;    // changed since the last timed backup

private:
    // The shared steps of the index primitives: the object enters or leaves the array and the
    // index of the list (ProjectList code).
    void InsertListed(int list, CObject* obj, int index);
    CObject* RemoveListed(int list, int index);
    // The same for a display object, redrawn as the primitives of the drawn lists do.
    void InsertDrawn(int list, CProjectDispObj* obj, int index);
    void RemoveDrawn(int list, int index);
    // The document's modified flag and the backup mark, without the look-ups' index noticing a
    // change it does not need to see.
    void MarkModified();
    // The steps of RemoveObject for one list each (CProjectLists.cpp).
    bool RemoveFromComponents(CProjectDispObj* obj, CComponent*& container);
    bool RemoveFromConnectors(CProjectDispObj* obj);
    bool RemoveFromAnnotations(CProjectDispObj* obj);
    bool RemoveFromPhysicalConnections(CProjectDispObj* obj);
    bool RemoveFromRooms(CProjectDispObj* obj);
    bool RemoveFromTransferAir(CProjectDispObj* obj);
    bool RemoveFromControlsViewports(CProjectDispObj* obj, bool outermost);
    bool RemoveLinkedDataOf(CComponent* component);
    bool RemoveFromRelatedDocuments(CEquipment* equipment);
    // Takes obj out of the list (a list without relations of its own: walls, rooms, floor-plan
    // objects, shapes, viewports) with its remove item; false when the list does not hold it.
    bool RemoveFromList(int list, CProjectDispObj* obj);
    // The position before `before` in the list, or the list's length.
    int InsertPosition(int list, const CObject* before);
    // The shared steps of the inserts of shapes, viewports, walls, rooms and floor-plan objects.
    void InsertIntoList(int list, CProjectDispObj* obj, CProjectDispObj* before);

    static int s_RemoveDepth;         // nesting of RemoveObject; 0 outside it
    // Objects whose removal waits for the outermost RemoveObject: chains read from a file can be
    // far deeper than the stack may nest (see MaxRemoveNesting).
    std::vector<CProjectDispObj*> m_DeferredRemovals;
    // Objects whose RemoveObject is running, outermost first: a nested removal that reaches one
    // of them again leaves it to that call, which goes on to take whatever still refers to it.
    // Never longer than the nesting allows (MaxRemoveNesting), so a scan finds one at once and a
    // removal costs no allocation.
    std::vector<const CProjectDispObj*> m_RemovalsInProgress;
    CProjectObjectIndex* m_pIndex = nullptr; // owned; built with the project

public:
    // Marks the project changed since it was last saved.
    void SetModified();

    // The outermost object that contains obj through the physical connections (following
    // containers upwards); null when obj is not contained. With skipDetailAccessory, a container
    // that is an accessory of a floor-plan detail does not count.
    CProjectDispObj* FindOutermostContainerObject(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // Number of objects of obj's kind in obj's container, each counting 1 when it has a shared
    // tag, else its quantity.
    int GetKindTotal(const CProjectDispObj* obj) const;
    // The automatic sequence number of obj among the objects of its kind.
    int GetAutoNumber(const CProjectDispObj* obj) const;
    // Marks for refresh every controls-viewport source whose own bounds pass its own test.
    virtual void InvalidateControlsViewports(CProjectDispObj* changed);
    // Tags of the floor-plan rooms around obj's bounds, in project order, joined by ", ".
    CString GetRoomTagsText(const CProjectDispObj* obj) const;
    // Global index of obj over the object lists (components, connectors, transfer air,
    // floor-plan walls, rooms, floor-plan objects, annotations, shapes, controls viewports, in
    // that order); -1 for null or an object not in the project.
    int GetObjectIndex(const CProjectDispObj* obj) const;
    // The object at a global index; null for an index outside the lists (negative included).
    CProjectDispObj* GetObjectByIndex(int index) const;
    // The list a ProjectList code names (display lists, physical connections, linked files);
    // null for any other code.
    const CObArray* GetListArray(int list) const;

    // ---- List batches (CProjectLists.cpp). A step that takes out or puts back many objects (a
    // deleted selection, the remove cascade, the undo and redo of a step) runs in a batch: the
    // drawn lists other than the controls viewports then change in the project's index alone,
    // and their arrays are brought up to date once, when the outermost batch closes, instead of
    // shifting the rest of a list for every object. Until then those arrays may lag behind: code
    // that runs inside a batch reads the lists through GetListLength and GetListedAt (or
    // FlushListBatch first) and changes them only through the index primitives. Batches nest.
    void BeginListBatch();
    // Never throws.
    void EndListBatch();
    // Brings every array up to date now; the batch stays open.
    void FlushListBatch();
    // The length of a list and its element at a position as the list stands now, also inside a
    // batch (a ProjectList code; an invalid code or a position outside the list raises the
    // invalid-argument exception).
    int GetListLength(int list) const;
    CObject* GetListedAt(int list, int index) const;
    // Opens a batch for its lifetime.
    class CListBatch {
    public:
        explicit CListBatch(CProject& project) : m_Project(project) { m_Project.BeginListBatch(); }
        ~CListBatch() { m_Project.EndListBatch(); }
        CListBatch(const CListBatch&) = delete;
        CListBatch& operator=(const CListBatch&) = delete;

    private:
        CProject& m_Project;
    };

    CQuorvexDoc* m_pDocument = nullptr;  // the document that shows the project; not owned
    DWORD m_CoordinationMask = 0xFF;     // project only: coordination kinds that loaded objects and notes may take
    double m_BarometricPressure = 14.696; // psia, at the site's altitude

    // The site and weather settings are shared ones; the indoor air is the project's own.
    CPsychrometricData m_IndoorAir[2]; // Indoor Air (project only), by season

    // ---- Project settings (CProjectSettings.cpp, CProjectDefaults.cpp,
    // CProjectSettingsCompare.cpp). The settings shared with the global defaults are the
    // members of the base ProjectSharedSettings: a new project takes them from the defaults
    // (SetUpFromDefaults). The project's own settings below are marked "project only": they
    // start with the value given whatever the defaults hold.

    // Fills the settings of a new project from the global defaults; run by the constructor.
    void SetUpFromDefaults();
    // Copies this project's settings into the global defaults, then writes them to the
    // settings profile (SaveDefaultSettings). Project-only settings are not copied.
    void StoreAsDefaults();
    // Writes the global defaults to the current version's branch of the settings profile,
    // making the branch when it is missing; true when every value was written.
    bool SaveDefaultSettings();
    // Writes the global defaults to (store), or reads them from, the profile branch of version
    // major.minor (-1: the current version 3.4; only that one is ever written). True when the
    // branch exists and every counted value was written, or present and well formed. A value
    // that is missing or malformed leaves its default as it was.
    bool ExchangeDefaultSettings(bool store, int major, int minor);
    // The project's default control points: the present ones are deleted and three new ones
    // added.
    void ResetControlPoints();
    // Deletes every control point and empties the list.
    void ClearControlPoints();
    // The coordination flag bit may move between a project and the global defaults: it is not
    // 16, 32 or 64 and lies in m_CoordinationFlagsAllowed.
    bool IsCoordinationFlagAllowed(DWORD bit) const;
    // Applies the unit bits of m_OptionFlags to m_UnitSystem: primary and secondary system,
    // the current system back to the primary one, and the dual-output switch.
    void ApplyUnitSettings();
    // True as soon as one setting that the settings copy carries differs between the two
    // projects; derived values and run-time state are not compared. Changes nothing.
    bool SettingsDiffer(const CProject& other) const;

    // Shows the project settings sheet in its first-use mode over a scratch project, modally;
    // set by the user interface at start-up. While it is null, a first run without usable
    // defaults in the profile keeps the defaults it has and writes nothing, so that the sheet
    // still comes at the next start that has it.
    using FirstUseSettingsSheet = void (*)(CProject& scratch);
    static FirstUseSettingsSheet s_pShowFirstUseSettingsSheet;

    // The project's own settings; the shared ones are the members of ProjectSharedSettings.
    CString m_ProjectName;                // project only
    CString m_ProjectLocation;            // project only
    BYTE m_LoadCalculationMethod = 1;     // project only: 0 Manual J, 1 ASHRAE CLTD
    double m_SchematicScale = 1.0;        // project only: factor on symbols, pens and schematic fonts
    double m_FloorPlanGridSpacing = 12.0; // building in (quantity 805): project only
    BYTE m_ColourScheme = 0;              // project only: 0 colour, 1 greys, 2 black and white
    // Annotation item bits: 0x1/0x2 major component name/information, 0x100/0x200 minor
    // component name/information, 0x4/0x8 pipe or duct name/information, 0x10 project
    // annotation, 0x20 text, 0x40/0x400/0x80 floor-plan room name/zone/information.
    DWORD m_AnnotationItems = 0x4FC;         // project only
    DWORD m_CoordinationFlagsAllowed = 0x7B; // project only: coordination flags that may pass to and from the defaults
    BYTE m_NorthOrientation = 0;             // project only: 0 top, then eighths clockwise (1 top right ... 7 top left)
    BYTE m_FloorBandCode = 0; // a code 1..7 of the floors' vertical layout; no setting holds it yet, so 0
    BYTE m_bLoadHeating = 1;                 // project only: heating loads are calculated and shown
    BYTE m_bLoadCooling = 1;                 // project only: cooling loads are calculated and shown
    // Project only: the project-level inputs of the two load methods and of ASHRAE 62.1
    // ventilation, and the PDF pages drawn behind the drawing.
    CASHRAECLTDDataProject m_ASHRAECLTDDataProject;
    CManualJDataProject m_ManualJDataProject;
    CASHRAE62DataProject m_ASHRAE62DataProject;
    CPDF m_PDFBackground;

    // ---- Per-component-type settings (CProjectComponentDefaults.cpp): tag prefixes, callout
    // texts, equipment preferences, duct and control-wiring cost lines. New projects copy them
    // from ProjectComponentDefaults.

    CProjectComponentSettings m_ComponentSettings;

    // A TagPrefix / CalloutText index (else the invalid-argument exception); the setters mark
    // the project modified.
    const CString& GetTagPrefixSetting(int which) const;
    void SetTagPrefixSetting(int which, const CString& prefix);
    const CString& GetCalloutTextSetting(int which) const;
    void SetCalloutTextSetting(int which, const CString& text);
    // The new-project set-up's step and the store-as-defaults step of these settings.
    void CopyComponentSettingsFromDefaults();
    void StoreComponentSettingsAsDefaults();
    // Their part of the registry exchange of the global defaults, each at its own step, in the
    // branch of version major.minor (-1: the current 3.4) that the profile is already switched
    // to; the branches that hold each value are respected. A value that is missing or malformed
    // (reading) or cannot be written (storing) clears ok; reading leaves its default as it was.
    // An empty tag prefix or callout text is written empty and reads back empty. Without a
    // settings profile nothing is exchanged.
    // 1. The four air-to-fluid heat-pump callout texts (3.1 and newer), before the callout display settings.
    static void ExchangeHeatPumpCalloutDefaults(bool store, int major, int minor, bool& ok);
    // 2. The other callout texts kept in section "Project" (3.1 and newer), after the glycol prefix.
    static void ExchangeCalloutDefaults(bool store, int major, int minor, bool& ok);
    // 3. The component sections "Air Separator" to "Joint, Pipe, Expansion", fan-coil preferences included.
    static void ExchangeComponentDefaults(bool store, int major, int minor, bool& ok);
    // 4. "ID" of section "Pipe, Hydronic", among the hydronic pipe table's values.
    static void ExchangeHydronicPipeTagPrefixDefault(bool store, int major, int minor, bool& ok);
    // 5. The component sections "Pump" to "Floor Plan Window", after the hydronic pipe table.
    static void ExchangeLaterComponentDefaults(bool store, int major, int minor, bool& ok);
    // Some per-type setting differs between the two projects.
    bool ComponentSettingsDiffer(const CProject& other) const;
    // Append the rows of the tag prefix page (60 kinds of object) and of the hydronic callouts
    // page (11 sources, each a supply and a return text), editing this project's texts.
    void ListTagPrefixSettings(TagPrefixRowArray& rows);
    void ListHydronicCalloutSettings(CalloutRowArray& rows);
    // The 45 type ids that the hidden-annotations page offers, in its order, ended by 0xFFFF.
    static const WORD* GetHiddenAnnotationTypeChoices();
    // Appends to the description types of the control-points page those the project itself
    // offers (its default control points: 25, 16, 47), each only when the list lacks it.
    static void ListApplicableControlPoints(CMyArray<int, int>& descriptionTypes);

    // ---- Site, levels and project folders (CProjectSite.cpp)

    // Stores the typed-in flag ("Input Weather Data") and replaces the three weather names by
    // the station table's entries that match them, level by level: an entry matches a name
    // that equals it or of which one is a leading part of the other, ignoring letter case; an
    // equal entry is taken, else the first matching one (an empty name takes the first entry).
    // A level without a match is left empty, and so are the levels below it. Then
    // UpdateSiteFromWeatherStation. True when all three levels found a match. The names are
    // taken by value: callers pass the project's own names.
    bool SetWeatherLocation(bool typedIn, CString country, CString province, CString station);
    // Unless the weather data are typed in: latitude, longitude, altitude, the outside design
    // air of both seasons and the cooling mean daily range from the station that the three
    // weather names name (nothing when they name none), then UpdateSiteProperties. The heating
    // air is given by its dry bulb and its relative humidity at the station's altitude.
    void UpdateSiteFromWeatherStation();
    // Indoor air 70 °F at 40 % (heating) and 75 °F at 50 % (cooling), calculated at the site
    // pressure (UpdateBarometricPressure); 45 % in cooling when 50 % would be moister than the
    // outside cooling air as last calculated.
    void SetDefaultIndoorAir();
    // m_BarometricPressure from m_Altitude (standard atmosphere).
    void UpdateBarometricPressure();
    // Absolute pressure (psia) of a gauge pressure (psig) at the site; -998 (unset) stays -998.
    double GaugeToAbsolute(double gauge) const;
    // "Main" for level 0, "Upper" / "Upper %d" above it, "Basement" / "Basement %d" below it
    // (with the number when the floors on that side, taken as unsigned, are 2 or more).
    CString GetFloorName(int level) const;
    // The given path without its extension (an empty path gives ""); without a path, the same of
    // the document's path ("" without a document or for an unsaved one). The companion files
    // of the project are named from it.
    CString GetExportBasePath(const CString* path) const;
    // The folder of the project's related documents, beside the project file:
    // GetRelatedDocumentsFolderFor of the document's path; "" without a document path.
    CString GetRelatedDocumentsFolder() const;
    // The project file's path without its extension + " - Related Documents" and a final
    // separator ("/" for a local path, "\" for one stored in Windows form); "" for "".
    static CString GetRelatedDocumentsFolderFor(const CString& projectPath);
    // Gives every related document the project's related-documents folder, empties out and
    // appends, in list order, each related document linked to at least one of the objects whose
    // file exists in that folder.
    void GetRelatedDocumentsForObjects(CMyObArray<CRelatedDocument>& out, const CProjectDispObjArray& objects);
    // Defined with the document: the path name of the project's document; "" without a
    // document or for an unsaved one. Virtual: a project derived for a special purpose may
    // answer a path of its own.
    virtual CString GetDocumentPathName() const;
    // Defined with the calculation passes: the barometric pressure and the other site values
    // derived from the site settings.
    void UpdateSiteProperties();

    // ---- Value requests: the queue (CProjectRequests.cpp) and the resolver
    // (CProjectResolver.cpp, CProjectResolverDirect.cpp, CProjectResolverWalks.cpp).

    // Files a finished value request, built on the heap, and takes ownership of it: after the
    // last queued request whose code is not above its own (ascending codes, ties in arrival
    // order). A request that names ports without naming their component is deleted instead.
    void QueueUpdateInfo(CUpdateInfo* request);
    // Deletes a queued request and takes it out of the queue, keeping the cursor and the group
    // start on the requests they named; a request the queue does not hold is left alone.
    void RemoveQueuedUpdateInfo(CUpdateInfo* request);
    // Deletes every queued request; the cursor and the group start go back to 0.
    void ClearRequestQueue();
    // Answers a request that is not addressed to one object: from the project's data (the
    // direct kinds) or by walking the connection network from the request's ports and
    // combining the answers of the objects met. Writes only the request's result slots, their
    // status bytes and its dispatch marks, and the per-network caches.
    void ResolveRequest(CUpdateInfo* request);

    // The records of one network of the present table, in table order: count records from the
    // returned first; none for a number outside the networks. Indexed once per table.
    const int* GetNetworkRecords(int network, int& count);

    CUpdateInfoQueue m_UpdateInfoQueue; // owned requests; ascending request codes
    int m_UpdateInfoCursor = 0;         // position of the request being resolved again
    int m_UpdateInfoGroupStart = 0;     // first position of the run of equal codes being resolved
    // Site values the site-properties step computes before any request is resolved.
    double m_SiteAirDensity = 0.0;  // lb/ft³, dry air at 70 °F and the site pressure
    double m_WaterDensity60F = 0.0; // lb/ft³, water at 60 °F
    // The other site values of the site-properties step (the site pressure is
    // m_BarometricPressure).
    double m_SeaLevelAirDensity = 0.0;             // lb/ft³, dry air at 70 °F and 14.696 psia
    double m_SiteAirMassFactor = 0.0;              // lb·min/(ft³·h): m_SiteAirDensity x 60
    double m_SiteSteamLiquidDensity = 0.0;         // lb/ft³, saturated liquid at 0 psig
    double m_SiteSteamLiquidEnthalpy = 0.0;        // Btu/lb, saturated liquid at 0 psig
    double m_SiteSteamLiquidViscosity = 0.0;       // lb/(ft·s), saturated liquid at 0 psig
    double m_SiteSteamSaturationTemperature = 0.0; // °F at 0 psig

private:
    // The records of each network (GetNetworkRecords): network k's are m_NetworkRecords from
    // m_NetworkRecordStart[k] to m_NetworkRecordStart[k + 1]; built for one table generation.
    CMyArray<int, int> m_NetworkRecordStart;
    CMyArray<int, int> m_NetworkRecords;
    DWORD m_NetworkRecordsGeneration = 0xFFFFFFFF;

public:

    // Used by the component base.
    // The object is in the project's component list.
    bool ContainsComponent(const CProjectDispObj* obj) const;
    // value x the schematic scale factor ("Scaling, Schematic").
    double ApplySchematicScale(double value) const;
    // value x the floor-plan scale factor ("Scaling, Floor Plan").
    double ApplyFloorPlanScale(double value) const;
    // value x the floor-plan scale factor when floorPlan is set, else x the schematic scale factor.
    double ApplyDrawingScale(double value, bool floorPlan) const;
    bool m_bInsertFloorPlan = false; // new components are floor-plan instances
    bool m_bInsertTopView = false;   // "Insert Component Top View"

    // Used by the attached accessories.
    // The accessory attached to host whose configuration is kind; null when there is none.
    CComponent* FindAccessoryComponent(const CComponent* host, BYTE kind) const;
    // Appends every component of the project whose host is host.
    void GetAttachedComponents(CComponentArray& out, const CComponent* host) const;
    // Appends every connector that has an end at that port of the component.
    void GetConnectorsAtPort(CProjectDispObjArray& out, const CComponent* component, int port) const;
    // Removes obj from the project with what depends on it, recording the undo item; true when
    // it was removed.
    bool RemoveObject(CProjectDispObj* obj);
    // Removes the objects of a selection in their order, each as RemoveObject removes it, in one
    // list batch: the same removals and undo items as one RemoveObject after the other. The
    // look-ups of the objects a few places ahead are started early, so that in a large project
    // they overlap instead of waiting for memory one by one. True when anything was removed.
    bool RemoveObjects(const std::vector<CProjectDispObj*>& objects);
    // Lets every component re-attach the connector ends at its ports: the components are asked
    // from the last to the first; one that changed something (answer 1) or that must go (answer
    // 2, then removed with what depends on it) restarts the scan from the end of the list. The
    // restarts of answer 1 are bounded, so a component that never settles cannot hang the
    // program; a component that cannot be removed is passed over (CProjectRerouting.cpp).
    virtual void ReconnectAllComponents();
    // Appends the components that the physical connections place directly inside container.
    void GetContainedComponents(CComponentArray& out, const CComponent* container) const;

    // Used by the component tags.
    // The outermost component that contains obj through the physical connections; null when
    // none. With skipDetailAccessory, a container that is an accessory of a floor-plan detail
    // does not count.
    CComponent* FindOutermostContainer(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // The component that directly contains obj; null when none.
    CComponent* FindContainerComponent(const CProjectDispObj* obj, bool skipDetailAccessory) const;
    // The floor-plan object that directly contains obj (accessories of floor-plan details do not
    // count); null when none.
    CFloorPlanObj* FindContainerFloorPlanObj(const CProjectDispObj* obj) const;
    // The components inside container (with deeper also the contents of each of them), ordered
    // by the left of their bounds.
    void GetContainedComponentsSorted(CComponentArray& out, const CComponent* container, bool deeper) const;
    // The project's hidden-annotation list of the component type holds the item.
    bool IsAnnotationItemHiddenForType(int typeId, WORD item) const;

    // Used by the component drawing.
    // The colour to draw with under the project's colour scheme; flags 1 for a fill, 0 for a line.
    COLORREF MapColor(COLORREF colour, int flags) const;

    // ---- The project's drawing (CProjectDrawing.cpp)

    // Draws the project in its layers: north arrows, shapes behind, controls viewports (not when
    // printing), rooms, walls and floor-plan objects, floor-plan labels, components, each
    // connector with its labels, shapes in front, project annotations, text annotations. Only
    // objects whose display bounds meet the context's visible area are drawn; annotations only
    // with a text extent.
    void Draw(CMyDC& dc);
    // The north arrow in the bottom-right corner of the printable area of page (from 1), turned
    // by the orientation of north; only while the views show the floor plan.
    void DrawNorthArrow(CMyDC& dc, int page);
    // The views of the project's document show the floor plan; a project alone shows none.
    virtual bool IsFloorPlanShown() const;
    // Item 0 adds "NAME: <project name>", item 1 "LOCATION: <location>"; others add nothing.
    void FormatAnnotationItem(WORD item, CAnnotationProject* annotation) const;
    // At least one connector has an end at that port of the component.
    bool HasConnectorAtPort(const CComponent* component, int port) const;
    // When exactly one connector is attached at the port: its colour (0x00C000 while it is being
    // edited in the active view, else its own drawing colour) and true; otherwise false.
    bool GetSingleConnectorColourAtPort(const CComponent* component, int port, COLORREF& colour) const;

    // Used by the component placement.
    // Refits every connector attached to the component (every connector when null) to its
    // ports, redrawing the annotations attached to each before and after; with tidy also tidies
    // each route around the moved component. Nothing while rerouting is suspended. The connectors
    // go in list order (CProjectRerouting.cpp).
    virtual void RerouteConnectors(CComponent* component, bool tidy);
    // Add to the current undo step an item that keeps the component and a clone of its present
    // state, for a change of the component (Modify) or a move (Move); nothing while undo is
    // suspended. Callers record before they change the component. Defined with the undo items.
    void AddComponentModifyUndo(CComponent* component);
    void AddComponentMoveUndo(CComponent* component);
    // Appends the objects that the physical connections place inside obj.
    void GetContainedObjects(CProjectDispObjArray& out, const CProjectDispObj* obj) const;

    // Used by the connectors.
    // Appends the project's annotations attached to obj (the array does not own them).
    void GetAttachedAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const;
    // Adds to the current undo step an item that keeps the connector and a clone of its present
    // state (undo swaps the two); nothing while undo is suspended. Defined with the undo items.
    void AddConnectorModifyUndo(CConnector* connector);
    // The main window's active view is the schematic view, in connect mode, with obj as its only
    // selected object: the connector being drawn. Defined with the schematic view.
    virtual bool IsConnectingInActiveView(const CProjectDispObj* obj) const;

    // Used by the connector routes. Defined by the project model with the floor stacking of the
    // floor plan (floor origin, m_FloorSpacing, highest floor index, floors below floor 0).
    // The floor index of the band that holds the point: the highest index less the whole number
    // of floor spacings from the origin to the point's y (rounded to 0.001), clamped to the
    // floors that exist; a smaller y is a higher floor.
    int GetFloorIndex(const CPointD& point) const;
    // Drawing units: the first y of the floor band that holds the point, and its last usable y
    // (first y + floor spacing - 0.1).
    double GetFloorBandStart(const CPointD& point) const;
    double GetFloorBandEnd(const CPointD& point) const;
    // The floor-plan detail that the component is placed in (an accessory of kind 13 whose host
    // is a detail); null otherwise, and for null.
    CFloorPlanDetail* GetFloorPlanDetailHost(const CComponent* component) const;

    // Used by the port queries and network walks. Defined by the project model with its
    // connection table: CConnectInfo records addressed by index, and node handles (NodeHandle)
    // that name a record's component side or connector side.
    // The index of the one record of the component's port; -1 when there is none or more than one.
    virtual int FindConnectInfo(const CComponent* component, int port) const;
    // Appends the index of every record whose component and port match.
    virtual void FindConnectInfos(CMyArray<int, int>& out, const CComponent* component, int port) const;
    // The record of the handle's index; null when the index lies outside the table.
    virtual CConnectInfo* GetConnectInfo(int handle);
    // The record's component for a component-side handle; otherwise null.
    virtual CComponent* GetConnectInfoComponent(int handle) const;
    // The record's component for a component-side handle, its connector for a connector-side
    // handle; otherwise, or outside the table, null.
    virtual CProjectDispObj* GetConnectInfoObject(int handle) const;
    // The record's port; -1 outside the table.
    virtual int GetConnectInfoPort(int handle) const;
    // Appends the nodes that follow path[position] in the season's flow direction (a first step
    // out of a port in startMode; options and teeMode widen which ports pass), an object already
    // on the path not again; answers the result of the last append, -2 when nothing could follow.
    virtual int ExtendPath(int season, CMyArray<int, int>& path, int position, bool startMode, int options, int teeMode);
    // The one connector attached at the port; null when there is none or more than one.
    CConnector* FindConnectorAtPort(const CComponent* component, int port) const;
    // Adds the component before `before` (at the end when null), or the connector at the end of
    // the connector list, attaches it, records the undo insert item and rebuilds the connection
    // network. The project owns what it adds.
    void InsertComponent(CComponent* component, CComponent* before);
    void InsertConnector(CConnector* connector);

    // Used by the connector drawing.
    // Empties out, then lists where the vertical segments of every connector cross the
    // horizontal segment from-to (their x), or where the horizontal segments cross a vertical
    // one (their y): strictly inside the crossing segment's span and at least that connector's
    // gap distance from both ends of the query, nearest to from first; nothing for a segment of
    // no length. Answered from the project's crossing index (CConnectorCrossingIndex), built
    // again after the routes change.
    void FindCrossings(const CPointD& from, const CPointD& to, CMyArray<double, double>& out) const;
    // Marks the crossing index out of date: the next FindCrossings builds it again.
    void InvalidateCrossings();
    // How often the crossing index was built since the project was made.
    std::size_t GetCrossingIndexBuildCount() const { return m_CrossingIndex.GetBuildCount(); }
    // Empties both lists, then walks the connection network from the component's port through
    // connectors and tees (mode 0) and appends every component reached that is not a tee, with
    // the port by which it was reached. Defined with the connection network.
    virtual void FindComponentsThrough(int mode, CComponentArray& components, CMyArray<int, int>& ports,
                               CComponent* component, int port) const;
    // ---- The connection table and its networks (CProjectNetwork.cpp, CProjectNetworkSolve.cpp,
    // CProjectPaths.cpp, CProjectFlowRoles.cpp). The table and every per-network cache are valid
    // from one rebuild to the next; m_NetworkGeneration counts the rebuilds, so that an index
    // kept from an earlier table is known to be stale.

    // The network number of the first record of the port that has a connector; -1 when none.
    int GetPortNetwork(const CComponent* component, int port) const;
    // The record's connector for a handle with the connector-side bit; otherwise, or outside
    // the table, null.
    CConnector* GetConnectInfoConnector(int handle) const;
    // Appends the handle to the path and answers -1; answers the node already on the path that
    // designates the same object instead (manifolds, floor-plan details and components placed in
    // one may recur); -2 for a handle outside the table or one that designates nothing.
    int AppendPathNode(CMyArray<int, int>& path, int handle) const;
    // Starts a walk out of one record's component side: empties the path, appends that node, then
    // the first step out of it (ExtendPath in startMode with the options and teeMode given).
    // Answers how many start nodes the path holds: 0 when the record starts nothing.
    INT_PTR StartPathAt(int season, CMyArray<int, int>& path, int record, int options, int teeMode);
    // Empties both arrays, then walks from every record of the port through connectors and tees
    // and appends each other component reached, with the port it was reached by.
    void GetAdjacentComponents(int season, CComponentArray& components, CMyArray<int, int>& ports,
                               CComponent* component, int port);
    // The component answers the heating flow request at the port with neither 1 nor 8.
    bool IsFlowBoundaryAt(CComponent* component, int port);
    // Gives the networks at the port (and at port2 unless -1) the medium: each component that
    // refuses it, and every connector of those networks, is removed; then every component
    // reconnects.
    void ChangeNetworkMedium(BYTE medium, CComponent* component, int port, int port2);
    // The network solve: the tees queue their network requests, which are re-evaluated pass after
    // pass until none changes; repeated while tees change port roles. Bounded; a solve that
    // stops at a bound leaves m_bNetworkUnsettled set.
    void SolveNetwork();
    // Settles the flow roles the table leaves undetermined, both seasons, and writes every
    // connector's flow state. Called by RebuildNetwork.
    void ResolveFlowRoles();
    // The tee rule's test: walking out of record a and out of record b (tee mode) reaches the
    // same load or source from opposite sides.
    bool LeadToSameTerminal(int season, int a, int b);
    // Raised by a tee that sets its port roles during the network solve (CTee::SetPortRole):
    // the solve starts again. Process-wide; user-interface thread only.
    static bool s_bPortRolesChanged;

    CMyArray<CConnectInfo, const CConnectInfo&> m_ConnectInfoArray; // the connection table
    int m_NetworkCount = 0;                                 // networks of the last rebuild
    DWORD m_NetworkGeneration = 0;                          // rebuilds of the table so far
    CMyArray<CFluid, const CFluid&> m_NetworkFluidArray;    // per network: its fluid, as the resolver found it
    CMyArray<BYTE, BYTE> m_NetworkFluidKnown;               // per network: 1 once the fluid is stored
    CMyArray<double, double> m_NetworkHighTemp;             // °F, per network x 2 + season: highest temperature
    CMyArray<BYTE, BYTE> m_NetworkHighTempKnown;            // status byte of each
    CMyArray<double, double> m_NetworkLowTemp;              // °F, per network x 2 + season: lowest temperature
    CMyArray<BYTE, BYTE> m_NetworkLowTempKnown;             // status byte of each
    DWORD m_CircuitFlags = 0;                               // CircuitFlag bits: path circuits present, pipe quantities changed
    bool m_bNetworkUnsettled = false;                       // the last rebuild stopped its flow roles or its solve at a bound
    // Marks of the last rebuild, kept for the classes that read them.
    CMyArray<BYTE, BYTE> m_DuctPositionClass;  // per connector of the list: a duct's position class (0-5); 0 for others
    CMyArray<BYTE, BYTE> m_TrapDownstreamMark; // per component of the list: 1 for a steam trap whose inlet side reaches steam
    // The position class of the duct at its rebuild (0 none, 1 primary air of a terminal, 2 to 5
    // upstream of the air outlets); 0 for another connector or one the rebuild did not see.
    BYTE GetDuctPositionClass(const CConnector* duct) const;
    // The trap's inlet side reaches a steam source or a steam pipe flagged as steam-carrying.
    bool IsTrapDownstreamMarked(const CComponent* trap) const;

private:
    // Records of the table by component, in table order; built with the table.
    struct CConnectInfoIndex;
    std::shared_ptr<CConnectInfoIndex> m_pConnectInfoIndex;
    // The steps of RebuildNetwork.
    void NumberNetworks();
    void ClassifyDucts();
    void MarkSteamTraps();
    void FindPathCircuits();
    // The table's record, or the invalid-argument exception for an index outside it.
    CConnectInfo& RecordAt(int index);
    // The common-pipe rule of the flow roles for record r in the season.
    void ApplyCommonPipeRule(int season, int r);

public:

    // The flow-arrow and wire-mark spacings are shared settings.
    BYTE m_bShowTagsInEndLabels = 0;    // end labels add the tags of the components they name
    double m_FloorSpacing = 0.0;        // drawing units: y distance between consecutive floors of the floor plan
    double m_FloorOrigin = 0.0;         // drawing units: the y where the highest floor's band begins

    // ---- The project's tables in the project file (CProjectFileTables.cpp). Each reads when
    // ar.IsLoading() and writes the current layout otherwise, with its own version gates.
    // Block 9: the domestic fixture-unit tables (from version 47).
    void SerializeFixtureUnitTables(CArchive& ar, CQuorvexFile* file, WORD version);
    // Block 13: the four pipe tables with the settings around them, from Pipe, Domestic,
    // Material to Pipe, Steam, Cost Multiplier, Non-standard Tees.
    void SerializePipeTables(CArchive& ar, CQuorvexFile* file, WORD version);

    // ---- Pipe and fixture tables (CProjectPipeLookups.cpp). The pipe tables of the four
    // services, in the order a project holds them: material codes of the service's pipe class,
    // sizes nominal sizes in inches, lengths in feet. Their scalars are shared settings.
    CPipeTable m_PipeDomesticTable{PipeDomesticMaterial_Total, PipeDomesticFittingConnectionType_Total};
    CPipeTable m_PipeDWVTable{PipeDWVMaterial_Total, PipeDWVFittingConnectionType_Total};
    CPipeTable m_PipeHydronicTable{PipeHydronicMaterial_Total, PipeHydronicFittingConnectionType_Total};
    CPipeTable m_PipeSteamTable{PipeSteamMaterial_Total, 0};

    // Unit length and minimum length of the material's row of that exact size, else the
    // service's default (GetDefaultPipe...UnitLength / ...MinimumLength).
    double GetPipeDomesticUnitLength(BYTE material, double size) const;
    double GetPipeDomesticMinimumLength(BYTE material, double size) const;
    double GetPipeDWVUnitLength(BYTE material, double size) const;
    double GetPipeDWVMinimumLength(BYTE material, double size) const;
    double GetPipeHydronicUnitLength(BYTE material, double size) const;
    double GetPipeHydronicMinimumLength(BYTE material, double size) const;
    double GetPipeSteamUnitLength(BYTE material, double size) const;
    // The pipe line and the four fitting lines (elbow 90°, elbow 45°, tee, coupling) of the size
    // (within 0.001), each reset when the table does not list it (CPipeTable::GetCostData).
    void GetPipeDomesticCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]) const;
    void GetPipeDWVCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]) const;
    void GetPipeHydronicCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]) const;
    void GetPipeSteamCostData(BYTE material, double size, CCostData& pipe, CCostData fittings[4]) const;
    void GetPipeDomesticFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size, CCostData& line) const;
    void GetPipeDWVFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size, CCostData& line) const;
    void GetPipeHydronicFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size, CCostData& line) const;
    // Saves the lines of one size (CPipeTable::SetCostData); the lines are recalculated.
    void SetPipeDomesticCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]);
    void SetPipeDWVCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]);
    void SetPipeHydronicCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe, CCostData fittings[4]);
    void SetPipeSteamCostData(BYTE material, double size, CCostData& pipe, CCostData fittings[4]);
    // gpm for water-supply fixture units through the project's piping table (flush tanks, or
    // flushometer valves when flushometer is set) and through the water-heater table of the
    // project's water-heater system type (0 for a type outside 0..3).
    double GetDomesticPipeFlow(double fixtureUnits, bool flushometer) const;
    double GetDomesticWaterHeaterFlow(double fixtureUnits) const;
    // Nominal size (in) of a building drain or sewer for the drainage fixture units at the
    // project's sewer slope; 0 when no row applies.
    double GetDWVBuildingDrainSize(double load) const;
    // New-project set-up and store as defaults of the pipe and fixture tables: the tables are
    // copied (every cost line and row as a new copy), the defaults' cost lines replaced.
    void CopyTablesFromDefaults();
    void StoreTablesAsDefaults() const;
    // Any pipe table or fixture-unit table differs from the other project's (part of
    // SettingsDiffer).
    bool TablesDiffer(const CProject& other) const;

    // ---- Pipe stock lengths and joints (CProjectStockLengths.cpp). Lengths in feet.

    // The whole stock lengths (sticks or coils) that the pipes need, all of the first pipe's
    // material and size (CConnector::GetStockLengthKey), with the service's unit and minimum
    // joinable length and length allowance: the segments are cut shortest first, each from
    // whole stock lengths, then from the first offcut long enough, else from two offcuts joined,
    // else from a new stock length; a rest of one inch or less is not cut; offcuts that do not
    // cover the length allowance add stock lengths. With countJoints each pipe's joint count
    // starts at 0 and counts one joint per whole stock length and per joined pair of offcuts.
    // 0 for no pipes, a first pipe without a stock length, or a stock length that is not above 0.
    double CountDomesticStockLengths(const CConnectorArray& pipes, bool countJoints);
    double CountDWVStockLengths(const CConnectorArray& pipes, bool countJoints);
    double CountHydronicStockLengths(const CConnectorArray& pipes, bool countJoints);
    // The joint passes of the calculation: clear their CircuitFlag bit (DomesticPipeQuantity,
    // DWVPipeQuantity, HydronicPipeQuantity), then count the joints of the service's floor-plan
    // pipes listed for the bill of materials (available and chosen), group by group of one
    // material and size, in the connection table's order. True when cancelled.
    bool UpdateDomesticPipeJoints();
    bool UpdateDWVPipeJoints();
    bool UpdateHydronicPipeJoints();

private:
    double CountStockLengths(const CConnectorArray& pipes, bool countJoints, double stock, double minimum,
                             double allowance);
    bool UpdatePipeJoints(DWORD bit, WORD classTag, double (CProject::*count)(const CConnectorArray&, bool));

public:
    // ---- The project's settings in the project file (CProjectFileSettings*.cpp). Each reads
    // when ar.IsLoading() and writes the current layout (version 57, which `version` then is)
    // otherwise, with its own version gates; version is the project's version in the file.
    // Blocks 1 to 7, before the object lists: flags, names, load method, site, annotations,
    // coordination, scales, supplies, printer and fonts.
    void SerializeSettingsHead(CArchive& ar, CQuorvexFile* file, WORD version);
    // Block 12, after the notes: guides, arrows, floor plan, callouts and the tag prefixes and
    // per-type settings up to the passive chilled beam.
    void SerializeSettingsAfterNotes(CArchive& ar, CQuorvexFile* file, WORD version);
    // Block 14, after the pipe tables: the remaining tag prefixes and the wiring cost lines.
    void SerializeSettingsAfterPipeTables(CArchive& ar, CQuorvexFile* file, WORD version);

    // ---- The project file (CProjectFile.cpp, CProjectFileObjects.cpp, CProjectLoadFixups.cpp)

    static constexpr WORD FileVersion = 57; // the project's version in the files it writes
    // Writes the whole project when the archive stores, reads it when it loads: the settings,
    // the object lists, the tables and the notes in file order, each gated by the project's
    // version in the file. A version above 57, or a file without the project's entry, is
    // refused with the invalid-format message. A load ends with the steps after loading.
    using CObject::Serialize;
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);
    // Block 8: the object lists from the components to the control points (version gates
    // inside); the fixture-unit tables follow them.
    void SerializeObjectLists(CArchive& ar, CQuorvexFile* file, WORD version);
    // Block 10 (versions 19 to 24, loading only): the manufacturer preferences, given to every
    // component and dropped.
    void LoadManufacturerPreferences(CArchive& ar, CQuorvexFile* file, WORD version);
    // Block 11: the notes.
    void SerializeNotes(CArchive& ar, CQuorvexFile* file, WORD version);
    // The first linked file of the class (or one derived from it) whose stored path equals path,
    // ignoring case; null when none.
    CLinkedFile* FindLinkedFile(const CRuntimeClass* cls, const CString& path) const;
    // A component of a file whose component class is older than version 7 takes the current
    // drawing convention: the kinds drawn from above switch to their top view; chemical and
    // glycol feed systems then turn (orientation operation 3).
    void UpgradeComponentForVersion7(CComponent* component);
    // The component just read into the slot, of that tag, takes the upgrades of its class (its
    // family's replacement, project bits older files gave another meaning, the version-7
    // drawing convention).
    void UpgradeLoadedComponent(INT_PTR slot, WORD tag, CQuorvexFile* file, WORD version);
    // Files below version 27: a project annotation of the name alone takes in the first later
    // one of the location alone, which is deleted.
    void MergeOldProjectAnnotations();

    // The steps that end every load, in order (orphan annotations, floor-plan details, page
    // size, coordination kinds, reconnection, calculation, refresh, airflow valves, alignment
    // with the flow, FinishLoad, undo reset, then the conversion notices).
    void RunLoadFixups();
    // Cuts host and link chains of the lists just read that close a ring or run deeper than
    // MaxLoadedChainDepth; one pass, linear in the lists. Each cut is noted in m_CutLinks.
    void LimitLoadedChains();
    // Removes, from the last to the first, every component, connector and floor-plan-object
    // annotation that describes no object.
    void RemoveOrphanAnnotations();
    // The floor-plan details that lead the component list update themselves.
    void UpdateFloorPlanDetails();
    // Defined with the printer and pages: the page as laid out from the paper (width and height
    // exchanged unless portrait).
    void UpdatePageSize();
    // Defined with the printer and pages: recounts the drawing's pages; unless forced, only
    // when the drawing extent changed, and the views are told only when the counts changed.
    void UpdatePageCount(bool force);
    // Defined with the printer and pages: recomputes the text layout of every annotation.
    void RelayoutAnnotations();
    // Every component, from the last to the first, rebuilt from its symbol with the components
    // attached to it, connectors left where they are.
    void RefreshComponentsAfterLoad();
    // Defined with the value-request resolver: the air-side byte of each control airflow valve
    // that has none, from the value requests at its two ports; true when any valve was set.
    bool UpdateAirflowValveFlags();
    // Each record of the connection table with a component, up to the first record without a
    // connector, lets its component align with the flow; true when any answered true.
    bool AlignComponentsWithFlow();
    // Marks modified, lays the annotations out again and recounts the pages.
    void FinishLoad();
    // The notices of the conversions of the load just finished (transfer air, then the notice
    // bits in order, duplicating redundant units before their notice), then the links cut.
    void ShowConversionNotices();
    // The size snapping of metric entries (see CUnitSystem), through m_UnitSystem.
    void AdjustNominalSize(double& size) const; // in
    void AdjustMotorSize(double& size) const;   // hp

    DWORD m_ConversionNotices = 0;   // ConversionNotice bits set by the objects of the load in progress
    // A link that the load cut (LimitLoadedChains), told to the user with the conversion notices.
    struct CutLink {
        enum Kind { Host, LinkedCopy, Container };
        CString m_Object; // type name and tag of the object that lost the link
        Kind m_Kind;
    };
    std::vector<CutLink> m_CutLinks; // of the load in progress
    bool m_bOpeningExample = false;  // the file is opened from the program's examples folder
    bool m_bRecalculationNeeded = false; // the last calculation was skipped or cancelled

    // ---- Small project operations (CProjectOperations.cpp, CProjectSearches.cpp,
    // CProjectFlags.cpp). Every setter and toggle marks the project modified unless it says
    // otherwise.

    // RerouteConnectors with the flag for each component of the array (other objects skipped).
    void RerouteConnectorsOf(const CProjectDispObjArray& objects, bool tidy);

    // Drawing scales and the floor-plan grid. Dividing by a floor-plan scale of 0 gives what
    // the division gives; the scale setters never store 0.
    CRectD ApplyFloorPlanScaleToRect(const CRectD& rect) const;
    double RemoveFloorPlanScale(double value) const;
    CPointD RemoveFloorPlanScaleFromPoint(const CPointD& point) const;
    CRectD RemoveFloorPlanScaleFromRect(const CRectD& rect) const;
    // RoundToMultiple to the floor-plan grid spacing while "Snap Grid, Floor Plan" is on, else
    // to whole units.
    double SnapToGrid(double value) const;
    CPointD SnapPointToGrid(const CPointD& point) const;
    // Each coordinate without the floor-plan scale, then snapped.
    CPointD UnscalePointToGrid(const CPointD& point) const;
    CRectD UnscaleRectToGrid(const CRectD& rect) const;

    // Floors: 0 the main floor, 1..m_FloorsAbove above it, -1..-m_FloorsBelow below it.
    bool IsTopFloor(int floor) const { return floor == m_FloorsAbove; }
    bool IsLowestBasement(int floor) const { return floor == -m_FloorsBelow; }
    static bool IsMainFloor(int floor) { return floor == 0; }
    static bool IsBasementFloor(int floor) { return floor < 0; }
    // The floor band of the schematic nearest the point: origin + RoundToMultiple(y - origin,
    // band height), and that plus the band height less 0.1 (drawing units). Unlike
    // GetFloorBandStart, which floors to the band that holds the point, these round.
    double GetFloorBandBottom(const CPointD& point) const;
    double GetFloorBandTop(const CPointD& point) const;
    // 8 - code for a floor band code of 1..7, else 0.
    int GetReversedFloorBandCode() const;

    // Pages. The page-setup rectangle is m_PageMargins (in).
    void SetPageSetupRect(const CRectD& margins);
    // Drawing units: the top-left corner of page n (from 1) on a grid of whole laid-out pages,
    // m_PagesAcross pages a row.
    CPointD GetPageOrigin(int page) const;
    // The column (x) and row (y) of the page that shows the point: whole printable widths and
    // heights below each coordinate; -1 in a direction whose coordinate is negative, lies
    // beyond the drawing extent, or has no printable length.
    CPoint GetPageOfPoint(const CPointD& point) const;
    // Draws page n (from 1): the context clipped to the page's printable area, the project
    // drawn when anything of it is left, the context restored.
    void DrawPage(CMyDC& dc, int page);
    // Takes over what the print or page set-up dialog chose: the printer name when it differs,
    // the block's paper size and orientation when they differ; marks modified when anything
    // changed. A block that cannot be locked (null) changes nothing. True when anything changed.
    bool ApplyPrinterSettings(const CPrinterSelection* settings);

    // Flags and display options.
    void SetShowConnectorArrows(bool on);
    void ToggleShowConnectorArrows();
    void SetUseQuilletTees(bool on);
    void ToggleUseQuilletTees();
    // Primary-secondary (Strelline) and injection-secondary (Semmet) design exclude each other:
    // switching one on switches the other off.
    void SetStrellineDesign(bool on);
    void ToggleStrellineDesign();
    void SetSemmetDesign(bool on);
    void ToggleSemmetDesign();
    // Through SetManualCalculation.
    void ToggleManualRecalculation();
    // "Coordination, Disable All" while the document is mailed; does not mark modified.
    void SetMailSendFlag(bool on);
    void ToggleSchematicGrid();
    void SetInsertComponentTopView(bool on);
    void ToggleInsertComponentTopView();
    // Then the annotation refresh.
    void SetControlsWiringAsReference(bool on);
    void ToggleControlsWiringAsReference();
    void SetEquipmentIdInControlsReference(bool on);
    void ToggleEquipmentIdInControlsReference();
    // Then every component refreshes itself (RefreshComponentsAfterLoad).
    void SetControlPointTypesDeviceRelative(bool on);
    void ToggleControlPointTypesDeviceRelative();

    // Searches and collections. "From the end": the last listed element is looked at first.
    // Position in the list; -1 when absent.
    int FindComponentIndex(const CProjectDispObj* obj) const;
    int FindConnectorIndex(const CProjectDispObj* obj) const;
    int FindWallIndex(const CProjectDispObj* obj) const;
    int FindRoomIndex(const CProjectDispObj* obj) const;
    int FindFloorPlanObjIndex(const CProjectDispObj* obj) const;
    int FindProjectShapeIndex(const CProjectDispObj* obj) const;
    bool ContainsConnector(const CProjectDispObj* obj) const;
    // 0 outside a container component; else the other components of obj's class in the same
    // container.
    int CountContainedOfSameClass(const CProjectDispObj* obj) const;
    // obj is the container of some physical connection.
    bool IsContainerObject(const CProjectDispObj* obj) const;
    // Appends every object of the class from the one list of its kind (components, connectors,
    // walls, rooms, floor-plan objects; other classes append nothing), then orders the whole
    // array by tag.
    void GetObjectsOfClass(const CRuntimeClass* cls, CProjectDispObjArray& out) const;
    // Appends every component of the class touching the rect, in list order.
    void GetComponentsOfClassAt(const CRectD& rect, const CRuntimeClass* cls, CProjectDispObjArray& out) const;
    // Appends, from the end, every connector of the class with an end at the component; nothing
    // for a null class.
    void GetConnectorsOfClassAtComponent(const CRuntimeClass* cls, const CComponent* component,
                                         CProjectDispObjArray& out) const;
    // The connectors with an end at any of the components, each once, in list order (from the
    // object index, without walking the connector list).
    std::vector<CConnector*> GetConnectorsAtComponents(const CComponentArray& components) const;
    // Appends, from the end, every connector touching the rect and not in leaveOut (may be null);
    // unless mixed media are allowed, empties the array when the connectors found differ in
    // medium.
    void GetConnectorsAt(const CRectD& rect, CProjectDispObjArray& out, const CConnectorArray* leaveOut,
                         bool mixedMedia) const;
    // Appends every transfer-air record whose source or destination space is obj.
    void GetTransferAirsOf(const CProjectDispObj* obj, CMyObArray<CTransferAir>& out) const;
    // Appends every floor-plan-object annotation attached to obj.
    void GetFloorPlanObjAnnotations(const CProjectDispObj* obj, CAnnotationArray& out) const;
    // Appends every component whose host is the component.
    void GetChildComponents(const CComponent* component, CComponentArray& out) const;
    // Appends, from the end, every room touching the rect.
    void GetRoomsAt(const CRectD& rect, CProjectDispObjArray& out) const;
    // Empties the array, then appends every room of the floor level in list order; InRect keeps
    // only the rooms whose bounds (drawing units) overlap the rect.
    void GetRoomsOnFloor(int floor, CProjectDispObjArray& out) const;
    void GetRoomsOnFloorInRect(int floor, CProjectDispObjArray& out, const CRectD& rect) const;
    // The floor-plan details that lead the component list are passed over; the components
    // placed in them are appended; stops at the first component that is neither.
    void GetFloorPlanDetailAccessories(CComponentArray& out) const;
    // Index of the first component that is neither a floor-plan detail nor placed in one; the
    // count when there is none.
    int GetFirstOrdinaryComponentIndex() const;
    // Null for an empty m_TagSearchText; else the first component, then the first connector,
    // whose tag equals it ignoring case.
    CProjectDispObj* FindObjectByTag() const;
    // The season's flow role of the port's connection-table record; 0 without a record.
    BYTE GetPortFlowDirection(const CComponent* component, int port, int season) const;
    // Some display list (components, connectors, walls, floor-plan objects, annotations, shapes,
    // controls viewports) is not empty.
    bool HasDisplayObjects() const;
    // Empties the array, then appends every room whose containment test accepts obj.
    void GetRoomsContaining(const CProjectDispObj* obj, CProjectDispObjArray& out) const;
    // The first room other than skip whose containment test accepts obj; null when none.
    CFloorPlanRoom* FindOtherRoomContaining(const CProjectDispObj* obj, const CFloorPlanRoom* skip) const;
    // Null unless the component is a viewport copy; else the last destination whose mirror
    // components hold it.
    CControlsViewportDestination* FindViewportDestinationShowing(const CComponent* component) const;
    // Sets the update mark of every source whose IntersectsRect accepts its own display bounds.
    void MarkControlsViewportSources();

    // Other operations.
    // The project owns the cost line from now on.
    void AddCostData(CCostData* line);
    // Removes every connector annotation of the connector.
    void RemoveConnectorAnnotations(CConnector* connector);
    // Removes every component (other than the component) and connector that a walk of the
    // network from the port's records reaches (following every link, whatever the flow), then
    // reconnects the components when anything was removed.
    void RemoveObjectsConnectedAtPort(CComponent* component, int port);
    // Every component converts its motor voltages.
    void ConvertAllMotorVoltages();
    // Appends 1 for code 1, else 0.
    static void AppendAnnotationItemFlag(CMyArray<WORD, WORD>& flags, BYTE code);
    // Copies of the project's default duct cost line and of its first control-wiring cost line,
    // which every kind of control wiring takes.
    void GetDuctDefaultCostData(CCostData& out) const;
    void GetControlWiringCostData(CCostData& out) const;
    // Applies a sheet's edits of transfer-air records: transferAirs are the records as listed
    // before editing, copies their edited copies at the same positions. For each record still in
    // the project, a null copy removes it and a copy that differs is copied into it, each with
    // its undo item while undo is recorded. True when anything changed.
    bool ApplyTransferAirEdits(const CMyObArray<CTransferAir>& transferAirs, const CMyObArray<CTransferAir>& copies);
    // The project settings sheet and the load engines come with their own work; until then
    // there is no sheet to run (false, nothing changed) and no engine to ask (every load 0,
    // answer 0). startPages: the sheet's start-page code (0x100000 the PDF background page).
    bool EditSettings(DWORD startPages = 0);
    // Whether EditSettings has a sheet to run; the commands that open it are greyed without one.
    static bool HasSettingsSheet();
    void GetProjectLoadTotals(double& heating, double& cooling) const; // Btu/h
    int GetObjectLoads(const CProjectDispObj* obj, double& first, double& second, double& third) const;

    CString m_TagSearchText; // the text FindObjectByTag looks for

private:
    mutable CConnectorCrossingIndex m_CrossingIndex; // built on demand from m_ConnectorArray
};
