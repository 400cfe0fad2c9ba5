// The current user's settings profile as the program uses it: the version branches under the
// registry key "Quorvex, Inc." ("Vantrel Designer\<major>.<minor>", the current version 3.4,
// older branches looked in when settings are read) and the typed values that the application's
// options and the project defaults are kept in.
#pragma once

#include <initializer_list>

#include "platform/core/CArray.h"
#include "platform/core/CProfileStore.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

// One version branch of the settings profile.
struct ProfileVersion {
    int m_Major = 0;
    int m_Minor = 0;
};

// The branches searched for settings, newest first (3.4 down to 3.0, 2.3 to 2.0, 1.7 to 1.0),
// ended by {0, 0}.
const ProfileVersion* GetProfileVersionTable();

// One record of a profile list of three numbers, such as a pipe size row (nominal size, unit
// length, minimum length); the numbers are in the storage units of the list's owner.
struct ProfileNumberTriple {
    double m_Value[3] = {0.0, 0.0, 0.0}; // owner's storage units
};
using ProfileNumberTripleArray = CArray<ProfileNumberTriple, const ProfileNumberTriple&>;

// The hidden annotation items of one component kind, as the profile keeps them.
struct ProfileHiddenAnnotationKind {
    WORD m_Kind = 0;            // component type code
    CArray<WORD, WORD> m_Items; // annotation item ids hidden for that kind
};
using ProfileHiddenAnnotationKindArray = CArray<ProfileHiddenAnnotationKind, const ProfileHiddenAnnotationKind&>;

// Which second property the heating state of a stored moist-air pair carries; the cooling
// state always carries its wet bulb.
enum class ProfileAirPairForm {
    HeatingRelativeHumidity, // heating dry bulb, relative humidity, cooling dry bulb, wet bulb
    HeatingWetBulb,          // heating dry bulb, wet bulb, cooling dry bulb, wet bulb
};

class CCostDataArray;
class CPsychrometricData;
class CQuorvexFont;
class CVoltPhase;

// The application object is the profile; the project reaches it through GetSettingsProfile.
class CSettingsProfile : public CProfileStore {
public:
    CSettingsProfile() = default;
    ~CSettingsProfile() override = default;

    static constexpr const char* ApplicationName = "Vantrel Designer";
    static constexpr const char* RegistryKey = "Quorvex, Inc.";
    static constexpr int CurrentMajor = 3;
    static constexpr int CurrentMinor = 4;

    // ---- Profile branches. A major of -1 stands for the current version 3.4.

    // Registry key "Quorvex, Inc.", profile "Vantrel Designer\<major>.<minor>".
    void SetProfileVersion(int major = -1, int minor = -1);
    // Sets the profile to that version; true when its branch exists and can be read and
    // written. The profile stays on that version.
    bool ProfileVersionExists(int major, int minor);

    // ---- Typed profile values of the current branch. Storing writes the value; loading
    // assigns it only when the entry exists and parses. Either way a failure clears ok and
    // leaves the value as it was.

    // Integer 1 or 0; any other number counts as missing.
    void ExchangeProfileBool(bool store, LPCTSTR section, LPCTSTR entry, bool& value, bool& ok);
    // Text; an empty text counts as missing.
    void ExchangeProfileString(bool store, LPCTSTR section, LPCTSTR entry, CString& value, bool& ok);
    // Text "%g"; a text that is no number reads as 0.
    void ExchangeProfileDouble(bool store, LPCTSTR section, LPCTSTR entry, double& value, bool& ok);
    // Text "%d"; a text that is no number reads as 0.
    void ExchangeProfileInt(bool store, LPCTSTR section, LPCTSTR entry, int& value, bool& ok);
    void ExchangeProfileByte(bool store, LPCTSTR section, LPCTSTR entry, BYTE& value, bool& ok);
    // Text "%g,%g" (a size in drawing units): exactly two fields of at most 50 characters.
    void ExchangeProfileSize(bool store, LPCTSTR section, LPCTSTR entry, double& cx, double& cy, bool& ok);
    // Text "%g,%g,%g,%g" (a rectangle in drawing units): exactly four fields.
    void ExchangeProfileRect(bool store, LPCTSTR section, LPCTSTR entry, double& left, double& top, double& right,
                             double& bottom, bool& ok);
    // Text "%d,%d" (volts, phases): exactly two fields; volts beyond 0-65535 or phases beyond
    // 0-255 count as malformed rather than being cut to the supply's field sizes.
    void ExchangeProfileVoltPhase(bool store, LPCTSTR section, LPCTSTR entry, CVoltPhase& supply, bool& ok);
    // Text "%g,%g,%g,%g" of a heating and a cooling moist-air state (°F, relative humidity as a
    // fraction) in the given form; loading applies each number through the state's setter,
    // dry bulb first, so both states end marked for calculation.
    void ExchangeProfileAirState(bool store, LPCTSTR section, LPCTSTR entry, CPsychrometricData& heating,
                                 CPsychrometricData& cooling, ProfileAirPairForm form, bool& ok);
    // A 72-byte block: the size (double, inches), the 60-byte logical font and the colour
    // (32 bits), all little-endian, the face name in Windows-1252 ended by a zero byte.
    // A block of another size or type is missing; so is one whose size is not a positive
    // number or whose face name has no end or does not fit the logical font. A loaded font
    // is measured. Storing fails for a face name without a Windows-1252 form.
    void ExchangeProfileFont(bool store, LPCTSTR section, LPCTSTR entry, CQuorvexFont& font, bool& ok);
    // Text "%d" count then ",%g" per number. Loading adds the numbers to the list, skipping
    // those it already holds unless duplicates are allowed.
    void ExchangeProfileDoubleArray(bool store, LPCTSTR section, LPCTSTR entry, CArray<double, double>& values,
                                    bool& ok, bool allowDuplicates = false);
    // Text "%d" count then ",%g %g %g" per record. Loading replaces the records.
    void ExchangeProfileNumberTriples(bool store, LPCTSTR section, LPCTSTR entry, ProfileNumberTripleArray& records,
                                      bool& ok);
    // Text "%d" count then ",%g %g %g %g" per line: material cost, labour per unit, labour
    // rate, equipment rate. Loading replaces (and deletes) the lines with new lines of those
    // inputs and the defaults otherwise, each recalculated.
    void ExchangeProfileCostArray(bool store, LPCTSTR section, LPCTSTR entry, CCostDataArray& lines, bool& ok);
    // Text "%d" count, then per kind ",%d" kind, ",%d" item count and ",%d" per item. Loading
    // replaces the list.
    void ExchangeProfileHiddenAnnotationKinds(bool store, LPCTSTR section, LPCTSTR entry,
                                              ProfileHiddenAnnotationKindArray& kinds, bool& ok);
    // Numbers as one text "%g,%g,...": exactly as many fields as values, each at most 50
    // characters.
    void ExchangeProfileNumbers(bool store, LPCTSTR section, LPCTSTR entry, std::initializer_list<double*> values,
                                bool& ok);
    // A byte block of exactly size bytes; a stored block of another size or type is missing.
    void ExchangeProfileBinary(bool store, LPCTSTR section, LPCTSTR entry, void* data, UINT size, bool& ok);
};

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
// Storing writes the same forms as the ExchangeProfile* members.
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
// The text splits into exactly count comma-separated fields as the typed readers split it, and
// each is a well-formed number.
bool ParseSettingNumbers(const CString& text, int count);
