// The settings profile that the project keeps its global defaults in, reached through one
// process-wide pointer that the application sets at start-up (tests point it at an application
// object whose store lives in a temporary folder). Without one the project reads and writes no
// defaults: a new project takes the defaults the running program holds.
//
// Beside it, the stricter value forms that the project defaults use where the application's
// typed profile values are too lenient for a default that later code relies on:
// - a number or integer read from text must be one number and nothing else (blanks around it
//   allowed) and fit its type; otherwise the value counts as malformed and keeps its default,
//   instead of turning into 0 (a scale or a spacing of 0 would be divided by later);
// - a text whose empty form is a legitimate setting (a tag prefix, a callout text, the glycol
//   prefix, the printer name) reads back as empty when it was stored empty, so that storing it
//   does not make the defaults look incomplete at every start.
// Storing writes the same forms as the application's ExchangeProfile* functions.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

class CSettingsProfile;

// The profile in use; null when none is set.
CSettingsProfile* GetSettingsProfile();
void SetSettingsProfile(CSettingsProfile* app);

// Text "%g". Loading: a missing, empty or malformed text clears ok and keeps the value.
void ExchangeSettingNumber(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, double& value, bool& ok);
// Text "%d". Loading: the text must be a decimal integer within the type's range.
void ExchangeSettingInteger(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, int& value, bool& ok);
void ExchangeSettingByte(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, BYTE& value, bool& ok);
void ExchangeSettingWord(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, WORD& value, bool& ok);
// A colour as the text "%d" of its 24-bit value; loading accepts 0 to 0xFFFFFF.
void ExchangeSettingColour(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, COLORREF& value, bool& ok);
// Text. With emptyAllowed a stored empty text reads as an empty value; without it an empty
// text counts as missing. Either way an absent value (or one of another type) is missing.
void ExchangeSettingText(CSettingsProfile& app, bool store, LPCTSTR section, LPCTSTR entry, CString& value,
                         bool emptyAllowed, bool& ok);

// The strict readings, for callers that hold a text already.
bool ParseSettingNumber(const CString& text, double& value);
bool ParseSettingInteger(const CString& text, long long minimum, long long maximum, long long& value);
