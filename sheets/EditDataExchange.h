// Exchange of edit controls with numbers, integers, texts, fluids and air states, with the
// range checks. Three rules set these apart from the framework's own exchange routines:
// - an edit is read back only when the user modified it, so an untouched field keeps its
//   exact stored value;
// - an indeterminate control (the edited objects differ) shows empty and stores nothing;
// - while the user types in a control it is neither rewritten nor complained about, unless a
//   full refresh is under way (g_bRefreshFocusedControl).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CDataExchange;
class CFluid;
class CProject;
class CPsychrometricData;
class CUnitSystem;
class CWnd;

// Set by the property sheet while it refreshes every page from the data after an apply or a
// move: the focused control is then written like any other.
extern bool g_bRefreshFocusedControl;

// Message ids of the exchange (also the help ids of their message boxes).
constexpr UINT IDS_ENTER_NUMBER = 61713;       // "Enter a number."
constexpr UINT IDS_RANGE_INTEGER = 61714;      // "Enter an integer between %1 and %2."
constexpr UINT IDS_RANGE_NUMBER = 61715;       // "Enter a number between %1 and %2."
constexpr UINT IDS_ENTER_POSITIVE_INT = 61719; // "Enter a positive integer."
constexpr UINT IDS_DELTA_T_POSITIVE = 180;     // "Fluid temperature change must be a positive value."
constexpr UINT IDS_DELTA_T_NEGATIVE = 181;     // "Fluid temperature change must be a negative value."

// The text of one of the message ids above; empty for others.
CString LoadExchangeString(UINT id);

// The unit system that formats values when no project is given.
CUnitSystem& GetDefaultUnitSystem();

// Whether the exchange may write (or complain about) the control: always during a full
// refresh or when no window has the focus; otherwise only when the focus is elsewhere. For a
// combo box the focus inside it (its edit) counts as in it.
bool CanExchangeControl(CDataExchange* pDX);
bool CanUpdateControl(CWnd* control);
bool CanUpdateCombo(CWnd* combo);

// Leading blanks and tabs skipped; a minus sign fails; decimal digits read as far as they go,
// saturating at 4294967295. Succeeds when at least one digit was read. Trailing text ignored.
bool ParseUnsignedText(const char* text, unsigned& value);
// Leading blanks and tabs skipped; the longest decimal floating-point prefix read (sign,
// digits, point, exponent: "-0", ".5" and "0." are numbers). Fails without digits, for words
// such as "inf" or "nan", and when the value is beyond the range of a double (1e999).
// Trailing text ignored (a unit label behind the number).
bool ParseNumberText(const char* text, double& value);
// Removes digit-grouping commas ("1,200" -> "1200") where every group after a comma has
// exactly three digits; other commas stay.
void RemoveDigitGrouping(CString& text);

void DDXEditByte(CDataExchange* pDX, int id, BYTE& value, bool indeterminate);
void DDXEditWord(CDataExchange* pDX, int id, WORD& value, bool indeterminate);
void DDXEditUInt(CDataExchange* pDX, int id, unsigned& value, bool indeterminate);
void DDXEditString(CDataExchange* pDX, int id, CString& value, bool indeterminate);
// True when reading and the edit was modified (whether or not a value was stored).
bool DDXEditQuantity(CDataExchange* pDX, int id, int quantity, double& value, CProject* project, bool indeterminate,
                     bool fine);

void DDVFailRange(CDataExchange* pDX, UINT messageId, int id, double min, double max);
void DDVFailMessage(CDataExchange* pDX, int id, UINT stringId);
void DDVRangeByte(CDataExchange* pDX, int id, const BYTE& value, BYTE min, BYTE max);
void DDVRangeWord(CDataExchange* pDX, int id, const WORD& value, WORD min, WORD max);
void DDVRangeUInt(CDataExchange* pDX, int id, const unsigned& value, unsigned min, unsigned max);
void DDVRangeDouble(CDataExchange* pDX, int id, const double& value, double min, double max);
void DDVRangePercent(CDataExchange* pDX, int id, const double& fraction, double min, double max);
// Temperature changes that the user entered (key-data state bit 0x100).
void DDVPositive(CDataExchange* pDX, int id, const double& value, DWORD state);
void DDVNegative(CDataExchange* pDX, int id, const double& value, DWORD state);

void DDXFluidConcentration(CDataExchange* pDX, int id, CFluid& fluid, CProject* project, bool indeterminate, bool fine);
void DDXFluidTypeText(CDataExchange* pDX, int id, const CFluid& fluid, bool indeterminate);
// Property 1 dry bulb, 2 wet bulb, 4 relative humidity, 16 enthalpy (shown only).
void DDXPsychrometric(CDataExchange* pDX, int id, BYTE property, CPsychrometricData& state, CProject* project,
                      bool indeterminate, bool fine);
