// Quantities and units: every number of the model is stored in the storage unit of its
// quantity code and converted, rounded and labelled here only where it is shown, typed,
// scheduled or exported.
//
// A CUnitSystem holds a project's choices (primary and secondary unit system, show both,
// currency form) and the quantity selected last: the operations that take a quantity select
// it first, the others use the last selection. Selection is state, so two callers must not
// interleave select and format on one instance; it is used on the user-interface thread only.
#pragma once

#include "model/QuantityTable.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CUnitSystem {
public:
    // Defaults: English primary, metric (m³/h) secondary, one system shown; currency from the
    // user's locale; the terminator row selected with fine steps off and feet-inch symbols on.
    CUnitSystem();

    // Currency form from the user's locale (LC_ALL, LC_MONETARY or LANG): "$", step 0.01,
    // symbol first and not spaced where the locale gives nothing. The process locale is left
    // as it was.
    void LoadCurrencySettings();
    // The same from a named locale ("" is the user's; "C" gives the defaults).
    void LoadCurrencySettings(const char* localeName);
    // Applies the C library's monetary facts of a locale: currency symbol ("" none), digits
    // after the decimal point, symbol precedes a positive value (1/0) and space between
    // symbol and value (0 none, 1 a space, 2 a space only between symbol and sign). CHAR_MAX
    // or any value out of range means "not given" and keeps the default.
    void SetCurrencyFormat(const char* symbol, int fracDigits, int symbolPrecedes, int sepBySpace);

    // Selects the quantity's row (the terminator row for an unknown code) and both flags.
    void SelectQuantity(int quantity, bool fine, bool feetInch);

    // The display value rounded to the selected row's step in the current system.
    double RoundToStep(double displayValue) const;

    // Typed display value -> storage unit, rounded to the display step before conversion.
    double ToStorage(int quantity, double displayValue, bool fine);
    // Stored value -> current display unit, rounded to the step.
    double ToDisplay(int quantity, double storedValue, bool fine);

    // The display number alone ("?" for the no-value marks). Buffers are always terminated;
    // the result is the length written.
    int FormatValue(char* buffer, int size, double storedValue) const;
    int FormatValue(char* buffer, int size, int quantity, double storedValue, bool fine);
    CString FormatValue(double storedValue) const;
    CString FormatValue(int quantity, double storedValue, bool fine);

    // The label pattern of a unit id ("#" stands for the number), or of the selected row's
    // unit in the current system.
    CString GetUnitLabel(int unit) const;
    CString GetUnitLabel() const;

    // The selected unit's label with every "#" removed, leading blanks trimmed unless asked
    // to keep them ("# gpm" gives "gpm"). The twins select the quantity first (fine off).
    int GetUnitText(char* buffer, int size, bool keepLeadingBlank) const;
    int GetUnitText(char* buffer, int size, int quantity, bool keepLeadingBlank, bool feetInch);
    CString GetUnitText(bool keepLeadingBlank) const;
    CString GetUnitText(int quantity, bool keepLeadingBlank, bool feetInch);
    // The unit label of a quantity as the project's formatting services name it: the same as
    // the selecting GetUnitText.
    int FormatUnitLabel(char* buffer, int size, int quantity, bool keepLeadingBlank, bool feetInch)
    {
        return GetUnitText(buffer, size, quantity, keepLeadingBlank, feetInch);
    }
    CString FormatUnitLabel(int quantity, bool keepLeadingBlank, bool feetInch)
    {
        return GetUnitText(quantity, keepLeadingBlank, feetInch);
    }

    // The value with its unit label (72.1°F, 5' 2", 26'); an empty text for a label that does
    // not hold the number once (or, for feet and inches, twice).
    int FormatQuantity(char* buffer, int size, double storedValue) const;
    CString FormatQuantity(double storedValue) const;
    int SelectAndFormatQuantity(char* buffer, int size, int quantity, double storedValue, bool fine,
                                bool feetInch);
    CString SelectAndFormatQuantity(int quantity, double storedValue, bool fine, bool feetInch);

    // The value in the current system and, with show-both on, "%s (%s)" with the secondary
    // system's text when the two differ: 70°F (21.1°C). Leaves the primary system current.
    int FormatDual(char* buffer, int size, int quantity, double storedValue, bool fine, bool feetInch);
    CString FormatDual(int quantity, double storedValue, bool fine, bool feetInch);

    // In a metric project, a stored size that is not a standard nominal size but converts
    // exactly to a standard millimetre (kilowatt) size becomes that size's nominal inch
    // (horsepower) partner: 15 mm stored as 0.5906 in becomes 1/2 in.
    void AdjustNominalSize(double& inches) const;   // in, quantity 800
    void AdjustMotorSize(double& horsepower) const; // hp, quantity 1305

    // The project sets the systems from its option bits and switches the current one for
    // dual output.
    int m_PrimarySystem;        // UnitSystemId
    int m_SecondarySystem;      // UnitSystemId, shown in parentheses when both are shown
    int m_CurrentSystem;        // UnitSystemId used by the next conversion or format
    BOOL m_bShowBoth;           // write values in the secondary system too
    CString m_CurrencySymbol;   // from the locale, never stored
    double m_CurrencyStep;      // money units (3150 ...): rounding step, from the locale
    BYTE m_bSymbolFirst;        // currency symbol stands before the number
    BYTE m_bSymbolSpaced;       // a blank between currency symbol and number

private:
    // The selected row's display settings in the current system.
    const QuantityDisplay& CurrentDisplay() const;
    CString BuildUnitLabel(int unit, bool feetInch) const;
    int FormatFeetAndInches(char* buffer, int size, double inches) const;

    const QuantityInfo* m_pSelected;    // row of the last SelectQuantity
    BYTE m_bFineSteps;                  // fine step of the row instead of the normal one
    BYTE m_bFeetInchSymbols;            // inch and foot marks instead of "in" and "ft"
};

// Converts x from one unit id to another: temperatures by their offsets, nominal pipe and
// motor sizes through their standard-size tables, everything else through one linear row;
// an unknown pair leaves x unchanged.
double ConvertUnits(double x, int fromUnit, int toUnit);

// Standard-size tests: a table value within 0.001; nominal inches also within 0.1 of a whole
// inch, nominal millimetres also within 5 of a multiple of 25.
bool IsStandardNominalInch(double inches);
bool IsStandardNominalMillimetre(double millimetres);
bool IsStandardMotorHp(double horsepower);
bool IsStandardMotorKw(double kilowatts);
