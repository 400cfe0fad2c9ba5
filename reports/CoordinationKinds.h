// The vocabulary every coordination output shares: the kinds (one flag bit each) that select
// objects and notes for an output, the output types a project exports and the file formats.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The kind's one-letter code (E, D, P, B, L, C, T, R); '?' for anything but one kind bit.
char GetCoordinationKindLetter(unsigned bit);
// The kind's display name; empty for anything but one kind bit.
void GetCoordinationKindName(CString& out, unsigned bit);
// The number (0-7) of the lowest kind bit set in flags; 0 when none is.
int GetCoordinationKindIndex(int flags);
// The electrical, controls and transfer-air kinds are never chosen per object: false for them,
// true for every other value.
bool IsCoordinationKindEnabled(unsigned bit);
// Output types 0-11 and file formats 0-6; empty beyond.
void GetCoordinationTypeName(CString& out, BYTE type);
void GetCoordinationFormatName(CString& out, BYTE format);

// The output types.
namespace CoordinationOutput {
constexpr BYTE Schematic = 0;
constexpr BYTE EquipmentSchedule = 1;
constexpr BYTE DetailedReport = 2;
constexpr BYTE BillOfMaterials = 3;
constexpr BYTE ElectricalSchedule = 4;
constexpr BYTE LoadSummary = 5;
constexpr BYTE ControlsSchedule = 6;
constexpr BYTE TransferAirSchedule = 7;
constexpr BYTE RelatedDocumentsReport = 8;
constexpr BYTE QuoteFile = 9;
constexpr BYTE LoadSummaryDetailed = 10;
constexpr BYTE ManualJReport = 11;
} // namespace CoordinationOutput
