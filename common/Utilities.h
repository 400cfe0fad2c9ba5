// Numeric, text and shell utilities used throughout the program. None keeps state.
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

#include <climits>
#include <cmath>
#include <mutex>

// ---- Numbers. Steps: 0 returns the value unchanged; below 1e-9 (negative too) becomes 1e-9.

// Nearest integer, halves away from zero. Inline: drawing rounds every point it puts out.
inline int RoundToInt(double x)
{
    const double r = x >= 0 ? x + 0.5 : x - 0.5;
    // Out of range (or not a number) would be undefined in the conversion: saturate instead.
    if (std::isnan(r))
        return 0;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}
// Nearest multiple of step; a remainder of 0.499 step or more rounds away from zero.
double RoundToMultiple(double x, double step);
// Next multiple up; a value within 1e-7 above a multiple stays on it.
double CeilToMultiple(double x, double step);
double FloorToMultiple(double x, double step);

bool IsEqual(double a, double b, double tolerance);          // |a - b| < tolerance
bool IsNotEqual(double a, double b, double tolerance);       // |a - b| >= tolerance
bool IsLess(double a, double b, double tolerance);           // a < b and not equal
bool IsLessOrEqual(double a, double b, double tolerance);    // a < b or equal
bool IsGreater(double a, double b, double tolerance);        // a > b and not equal
bool IsGreaterOrEqual(double a, double b, double tolerance); // a > b or equal

// 1 / x, or 0 when |x| < 0.00001.
double SafeReciprocal(double x);
// -1, 0 or 1 ordering (a1, a2) against (b1, b2) by first, then second members.
int ComparePair(double a1, double a2, double b1, double b2);
// Inserts x before the first element >= x, or appends it.
void InsertSorted(CArray<double, double>& array, double x);
// All floating-point exceptions masked, 53-bit precision, round to nearest.
void ResetFPUControlWord();

// ---- Texts

// Case-insensitive; runs of digits compare by their numbers (A2 before a10).
int CompareNatural(const char* a, const char* b);
int CompareStringsNatural(const CString& a, const CString& b);
int CompareStringsNoCase(const CString& a, const CString& b);
// Index of the first element equal to text, or -1.
INT_PTR FindString(const CStringArray& array, const CString& text);
// Index of an equal element, or appends text and returns its index.
INT_PTR AddUniqueString(CStringArray& array, const CString& text);
void AppendDelimited(CString& list, const CString& item, const CString& separator);
CString JoinStrings(const CStringArray& array, const CString& separator);
CString UrlEncode(const CString& text);

// ---- Shell

class CWnd;
// Opens a document with the program the desktop associates with it; failures are shown in a
// message box.
void ShellOpen(CWnd* owner, const CString& path);

// ---- Lock

// Scoped guard over the one mutex that protects a piece of shared data.
class CMyCriticalSection {
public:
    explicit CMyCriticalSection(std::recursive_mutex& section) : m_lock(section) {}

private:
    std::lock_guard<std::recursive_mutex> m_lock;
};
