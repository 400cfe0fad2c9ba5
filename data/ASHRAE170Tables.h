// The ASHRAE Standard 170 tables of health-care space types: which space types (codes 0-85,
// 0 "other") form each function group (0-9), and each type's minimum outdoor and total air
// changes per hour. Code and group 0xFF mean none.
#pragma once

#include "platform/core/Types.h"

// One row of the per-type minimums; the table ends with a row of code 0xFF.
struct ASHRAE170SpaceTypeMinimum {
    BYTE m_Code;
    double m_MinOutdoorAch; // air changes per hour (quantity 2600)
    double m_MinTotalAch;   // air changes per hour (quantity 2600)
};

extern const ASHRAE170SpaceTypeMinimum ASHRAE170SpaceTypeMinimums[];

// The groups 0-9, ended by 0xFF.
const BYTE* GetASHRAE170GroupCodes();
// The group's space-type codes, ended by 0xFF; group 0xFF has the empty list; null for any
// other group outside 0-9.
const BYTE* GetASHRAE170GroupCategories(BYTE group);
// The first group (0-9 in order) whose list holds the code; 0xFF when none does.
BYTE GetASHRAE170SpaceGroup(BYTE code);
// The code's row; 0 for 0xFF and for a code without a row.
double GetASHRAE170MinOutdoorAch(BYTE code); // air changes per hour
double GetASHRAE170MinTotalAch(BYTE code);   // air changes per hour
