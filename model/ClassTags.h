// Class tags: the 16-bit number every persistent class carries. It keys the file's
// object-version table and, written before each element of an array, tells the reader which
// class follows. Ranges are reserved by family; each class takes its exact tag here.
#pragma once

#include "platform/core/Types.h"

namespace ClassTag {

// 0x10-0x17 symbol masters and their parts
constexpr WORD ComponentMaster = 0x10;
constexpr WORD AnnotationPoint = 0x11;
constexpr WORD ConnectPointMaster = 0x12;          // a port of a symbol
constexpr WORD ConnectPointDisplayData = 0x14;     // how a port is drawn
constexpr WORD ConnectPoint = 0x15;                // a port of a component; never written
constexpr WORD ControlsConnectPointsMaster = 0x16; // the control-wiring area of a symbol
// 0x20 the project
constexpr WORD Project = 0x20;
// 0x21-0x2D value types and records
constexpr WORD PhysicalConnection = 0x21; // one object inside another
constexpr WORD QuorvexFont = 0x22;
constexpr WORD Fluid = 0x23;
constexpr WORD PsychrometricData = 0x24;
constexpr WORD Note = 0x25;
constexpr WORD VoltPhase = 0x26;
constexpr WORD CostData = 0x27;
constexpr WORD ElectricalData = 0x28;
constexpr WORD ManufacturerPreferred = 0x29;
constexpr WORD ControlPoint = 0x2A;
// 0x140-0x147 vector drawing primitives of symbols
constexpr WORD DispObj = 0x140;
constexpr WORD DispObjLine = 0x141;
constexpr WORD DispObjRect = 0x142;
constexpr WORD DispObjRoundRect = 0x143;
constexpr WORD DispObjEllipse = 0x144;
constexpr WORD DispObjPoly = 0x145;
constexpr WORD DispObjPolygon = 0x146;
constexpr WORD DispObjPolyline = 0x147;
// 0x200 display objects, 0x201 equipment
constexpr WORD ProjectDispObj = 0x200;
constexpr WORD Equipment = 0x201;
// 0x210-0x219 connectors: the base, then the concrete classes
constexpr WORD Connector = 0x210;
// 0x220-0x226 annotations (0x221 unused)
constexpr WORD Annotation = 0x220;
constexpr WORD AnnotationProject = 0x222;
constexpr WORD AnnotationText = 0x223;
constexpr WORD AnnotationComponent = 0x224;
constexpr WORD AnnotationConnector = 0x225;
constexpr WORD AnnotationFloorPlanObj = 0x226;
// 0x300-0x30D drawing shapes
// 0x400-0x402 controls viewports, 0x500-0x502 PDF page records
// 0x600-0x640 cooling-load records, 0x700-0x750 residential-load records
// 0x800-0x802 hydronic-system description, 0x900-0x909 equipment data records
// 0xA00-0xA10 ventilation records
// 0x1000 the component base; 0x1000 + n the component types
constexpr WORD Component = 0x1000;
// 0x2000-0x2005 floor-plan objects, 0x3000-0x300B linked files and linked data

} // namespace ClassTag
