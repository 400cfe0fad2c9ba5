#include "model/ManufacturerNames.h"

#include <iterator>

namespace {

// Display names by code. Code 1 is the program's own maker. The other makers (codes 2-9 and
// 11-49) are named after their codes until the catalogues give them names; code 10 names no
// maker.
constexpr const char* ManufacturerNames[] = {
    "(None)", // 0
    "Pellimar", // 1
    "Manufacturer 2", // 2
    "Manufacturer 3", // 3
    "Manufacturer 4", // 4
    "Manufacturer 5", // 5
    "Manufacturer 6", // 6
    "Manufacturer 7", // 7
    "Manufacturer 8", // 8
    "Manufacturer 9", // 9
    nullptr, // 10
    "Manufacturer 11", // 11
    "Manufacturer 12", // 12
    "Manufacturer 13", // 13
    "Manufacturer 14", // 14
    "Manufacturer 15", // 15
    "Manufacturer 16", // 16
    "Manufacturer 17", // 17
    "Manufacturer 18", // 18
    "Manufacturer 19", // 19
    "Manufacturer 20", // 20
    "Manufacturer 21", // 21
    "Manufacturer 22", // 22
    "Manufacturer 23", // 23
    "Manufacturer 24", // 24
    "Manufacturer 25", // 25
    "Manufacturer 26", // 26
    "Manufacturer 27", // 27
    "Manufacturer 28", // 28
    "Manufacturer 29", // 29
    "Manufacturer 30", // 30
    "Manufacturer 31", // 31
    "Manufacturer 32", // 32
    "Manufacturer 33", // 33
    "Manufacturer 34", // 34
    "Manufacturer 35", // 35
    "Manufacturer 36", // 36
    "Manufacturer 37", // 37
    "Manufacturer 38", // 38
    "Manufacturer 39", // 39
    "Manufacturer 40", // 40
    "Manufacturer 41", // 41
    "Manufacturer 42", // 42
    "Manufacturer 43", // 43
    "Manufacturer 44", // 44
    "Manufacturer 45", // 45
    "Manufacturer 46", // 46
    "Manufacturer 47", // 47
    "Manufacturer 48", // 48
    "Manufacturer 49", // 49
};

} // namespace

CString GetManufacturerName(WORD code)
{
    if (code < std::size(ManufacturerNames) && ManufacturerNames[code])
        return CString(ManufacturerNames[code]);
    CString name;
    name.Format("Unnamed manufacturer (%4x)", static_cast<unsigned>(code));
    return name;
}
