// Current archive version of every persistent class, with one line of history per change.
// A reader accepts every version up to the current one; a writer writes only the current one.
#pragma once

#include "platform/core/Types.h"

namespace ArchiveVersion {

// Project file kinds (header versions, not class versions).
constexpr WORD ProjectFile = 5;        // 3: table at the end, 32-bit pointer; 4: flag byte; 5: 64-bit pointer
constexpr WORD DataFile = 3;           // 1: table at the end; 2: 64-bit pointer; 3: annotation item ids
constexpr WORD SystemHydronicFile = 0; // 0: 64-bit pointer
// The project's content (class tag 0x20); what each version added is listed with its layout in
// model/project/CProjectFile.cpp.
constexpr WORD Project = 57;

// Symbols of the equipment data file.
constexpr WORD ComponentMaster = 3; // 1: size as doubles; 2: bounds rectangle; 3: control-wiring area
constexpr WORD AnnotationPoint = 3; // 1: position as doubles; 2: BYTE item list; 3: WORD item list

// Value types and records.
constexpr WORD PhysicalConnection = 0; // 0: container and contained as global object indexes
constexpr WORD VoltPhase = 0;      // 0: WORD volts, BYTE phases
constexpr WORD CostData = 0;       // 0: flags, description and quantity when flagged, four inputs
constexpr WORD ElectricalData = 1; // 1: one rating with its kind replaces motor size, kW, MCA and FLA
constexpr WORD Note = 5;           // 2: linked path; 4: relative mark; 5: 32-bit flags
constexpr WORD ControlPoint = 1;   // 1: integral flag; retired description and device codes dropped
constexpr WORD ManufacturerPreferred = 0; // 0: 32-bit equipment key, WORD manufacturer
constexpr WORD Fluid = 0;             // 0: BYTE type, double concentration
constexpr WORD PsychrometricData = 0; // 0: BYTE given bits, one double per given property
constexpr WORD QuorvexFont = 1;       // 0: height field in hundredths of an inch; 1: size as a double
constexpr WORD AnnotationTypeHidden = 0; // 0: WORD type id, 32-bit item count, WORD items
constexpr WORD RelatedDocument = 0;      // 0: equipment as global object indexes, kind, four texts
constexpr WORD RelatedDocumentPreferredFormat = 0; // 0: BYTE kind, BYTE format
constexpr WORD ASHRAECLTDDataWall = 0;   // 0: type, U, R, construction mass (older walls held them inline)
constexpr WORD ASHRAECLTDDataRoom = 0;   // 0: the 19 room inputs (older rooms held them inline)
constexpr WORD ASHRAECLTDDataDoor = 0;   // 0: type, U, R (older doors held them inline)
constexpr WORD ASHRAECLTDDataWindow = 0; // 0: glass, shading, overhang, U, R (older windows held them inline)
constexpr WORD ASHRAE62DataSpace = 0;    // 0: occupancy, rates, distribution and multiple-zone inputs
constexpr WORD ASHRAE62DataProject = 0;   // 0: distribution configuration code per season
constexpr WORD ASHRAECLTDDataProject = 0; // 0: building kind, infiltration class, safety factors, U-value input
constexpr WORD PDF = 0;                   // 0: tagged file and mapping lists
constexpr WORD PDFFile = 1;               // 1: relative-path flag
constexpr WORD PDFMapping = 1;            // 1: rotation
// 1: wind speeds, leakage area, shielding class, combustion air load; 2: default appliance
// load; 3: engineered ventilation and exhaust flags, occupants method
constexpr WORD ManualJDataProject = 3;
constexpr WORD ManualJDataProjectWall = 0;    // 0: category, type
constexpr WORD ManualJDataProjectCeiling = 0; // 0: category, roof, insulation, angle
constexpr WORD ManualJDataProjectFloor = 0;   // 0: radiant flag, category, type, insulation
constexpr WORD ManualJDataWall = 0;           // 0: override flag, kind, category, type
constexpr WORD ManualJDataDoor = 1;           // 1: NFRC rated flag
constexpr WORD ManualJDataWindow = 1;         // 1: NFRC rated flag
// 1: internal shade and coverage; 2: fields reordered, custom assembly and NFRC rated flags
constexpr WORD ManualJDataSkylight = 2;
// 1: peak zone fenestration flag; 2: scenario and adjustment flags; 3: ambient temperature basis
constexpr WORD ManualJDataRoom = 3;
constexpr WORD ManualJDataRoomCeiling = 0;        // 0: override flag, category, roof, insulation, angle
constexpr WORD ManualJDataRoomAppliance = 0;      // 0: type, description, watts, loads, factors, quantity
constexpr WORD ManualJDataRoomHotWaterPiping = 0; // 0: size, type, location, length, temperatures
constexpr WORD ManualJDataRoomDuct = 1;           // 1: supply and return surface areas
constexpr WORD ASHRAE170DataSpace = 0;   // 0: space function, outdoor and total air changes

// Drawing primitives of symbols (0: geometry as 32-bit integers in hundredths).
constexpr WORD DispObj = 2;          // 1: colour codes, width byte in hundredths; 2: width as a double
constexpr WORD DispObjLine = 1;      // 1: end points as doubles
constexpr WORD DispObjRect = 1;      // 1: edges as doubles
constexpr WORD DispObjRoundRect = 1; // 1: corner as doubles
constexpr WORD DispObjEllipse = 0;   // 0: no own fields
constexpr WORD DispObjPoly = 1;      // 1: points as doubles
constexpr WORD DispObjPolygon = 0;   // 0: no own fields
constexpr WORD DispObjPolyline = 0;  // 0: no own fields

// Ports of symbols.
constexpr WORD ConnectPointDisplayData = 1;     // 1: stub length and offset as doubles (0: hundredths)
constexpr WORD ConnectPointMaster = 1;          // 1: port index and display data (0: one packed word)
constexpr WORD ControlsConnectPointsMaster = 0; // 0: area, display data

// Display objects.
constexpr WORD ProjectDispObj = 3; // 1: coordination word; 2: own tag and notes; 3: own prefix
constexpr WORD Equipment = 10;     // 2: report bits; 3: cost lines; 4: tag, notes to the base; 5: quantity; 6: selected maker; 7: control points; 8: preferred maker; 9: no redundant flag; 10: Revit id
constexpr WORD Component = 9;      // 1: orientation code; 2: no mirror byte; 3: position as doubles; 4: insertion point; 5: option bytes; 6: control ports apart; 7: top view; 8: floor-plan byte; 9: own hidden items
constexpr WORD Connector = 5;      // 1: one flow byte; 2: a flow byte per season; 3: route as doubles; 4: colour and solid line; 5: viewport copy and link
constexpr WORD TransferAir = 0;    // 0: ends as global object indexes, a text for an end without space, airflow pair
constexpr WORD ProjectShape = 0;   // 0: on-top flag, line colour and width, filled flag, fill colour
// The shape classes each write version 0 of their own part; loading refuses any other.
constexpr WORD ControlsViewport = 0;            // 0: no own fields
constexpr WORD ControlsViewportSource = 0;      // 0: region as four doubles
constexpr WORD ControlsViewportDestination = 0; // 0: position, source and mirrors as global object indexes

// Components of the families whose classes the project's lists hold.
constexpr WORD Space = 12;             // 1: people per season, other-item names per season; 2: names once; 3: methods and airflow inputs; 4: minimum supply dry bulb; 5: exhaust; 6: supply SHR; 7: loads, primary air; 8: supply air changes; 9: transfer; 10: space type; 11: ASHRAE 62.1 inputs inline; 12: ASHRAE 62.1 and 170 records
constexpr WORD Plenum = 1;             // 1: sizing flags byte
constexpr WORD VariableSpeedDrive = 1; // 1: disconnect-by byte; the retired supply record dropped
constexpr WORD FloorPlanDetail = 0;    // 0: view, scale, pair counts, sizes, pair names, port placements

// Hydronic specialties.
constexpr WORD CondensateNeutralizer = 0; // 0: type, location, dimensions, weight, fitting, selection basis
constexpr WORD FlowSwitch = 0;            // 0: type, location, dimensions, fitting, rating, supply, power, selection basis
constexpr WORD FluidFilter = 0;           // 0: fixed size, type, location, volume, item, dimensions, rating, basis, seasons
// 1 selection inputs per season; 2 new type codes; 3 selection construction and motor sizing;
// 4-8 selection input fields; 7, 8 diffuser models; 9 season-free selection inputs; 10 diffuser
// head loss, two option bytes; 11 cold start temperature; 12 option WORD; 14 electrical codes;
// 15-17 selection flags, speed control, flanges, connection type; 18 drive; 19 domestic pumps.
constexpr WORD Pump = 19;
// Pipes.
// 1: material, location, limits, sizes; 2: fitting method and per-fitting values; 3: season flags
// replace the fixed-temperature flag; 4: fitting count byte, couplings; 5: fitting cost lines;
// 6: connection type, equivalent lengths; 7: callout label; 8: sizing portions
constexpr WORD PipeHydronic = 8;

// Floor-plan elements.
constexpr WORD FloorPlanObj = 0;  // 0: no own fields
constexpr WORD FloorPlanWall = 5; // 1: CLTD R-value; 2: floor level; 3: virtual flag; 4: construction mass as stored; 5: load records of their own
constexpr WORD FloorPlanWindow = 2;   // 1: CLTD R-value; 2: load records of their own
constexpr WORD FloorPlanDoor = 2;     // 1: CLTD R-value; 2: load records of their own
constexpr WORD FloorPlanSkylight = 0; // 0: centre, length, width
constexpr WORD FloorPlanRoom = 9; // 1: roof R-value; 2: floor level; 3: legacy fields dropped; 4: linked equipment; 5: walls keep their own level; 6: name; 7: floor and under-slab inputs; 8: roof construction as stored; 9: load records of their own

// Linked load files.
constexpr WORD LinkedFile = 0; // 0: path, marked 64-bit time, records
constexpr WORD LinkedData = 0; // 0: active flag, component as a global object index

// Annotations (0: positions as 32-bit integers in hundredths, one annotation code for the items).
constexpr WORD Annotation = 2;             // 1: flag byte and own font; 2: offset as doubles
constexpr WORD AnnotationProject = 2;      // 1: BYTE item list; 2: WORD item list
constexpr WORD AnnotationText = 1;         // 1: floor-plan flag
constexpr WORD AnnotationComponent = 2;    // 1: BYTE item list; 2: WORD item list
constexpr WORD AnnotationConnector = 3;    // 1: segment points as doubles; 2: BYTE item list; 3: WORD item list
constexpr WORD AnnotationFloorPlanObj = 2; // 1: BYTE item list; 2: WORD item list

// The hydronic-system description of the wizard data file and the plant option records it holds.
constexpr WORD SystemHydronic = 0;       // 0: choices, plant records, loops
constexpr WORD SystemHydronicLoop = 0;   // 0: load side, leaving temperatures, loads
constexpr WORD SystemHydronicLoad = 0;   // 0: types, controls, tag, 26 values, linked data
constexpr WORD DataAirSeparator = 0;     // 0: type
constexpr WORD DataBoilerHydronic = 0;   // 0: first form
constexpr WORD DataChillerAC = 0;        // 0: first form
constexpr WORD DataChillerWC = 0;        // 0: first form
constexpr WORD DataCoolingTower = 0;     // 0: first form
constexpr WORD DataExpansionTank = 0;    // 0: first form
constexpr WORD DataGlycolFeedSystem = 0; // 0: first form
constexpr WORD DataHeatPumpAF = 0;       // 0: first form
constexpr WORD DataHeatSourceSink = 0;   // 0: first form
constexpr WORD DataPump = 0;             // 0: first form

} // namespace ArchiveVersion
