#include "data/ASHRAE170Tables.h"

#include <iterator>

// Per space type: minimum outdoor and minimum total air changes per hour. Types without a row
// answer 0 for both.
constexpr ASHRAE170SpaceTypeMinimum ASHRAE170SpaceTypeMinimums[] = {
    {1, 4.0, 20.0},  {2, 4.0, 20.0},  {3, 4.0, 20.0},   {4, 2.0, 6.0},   {5, 2.0, 6.0},   {6, 2.0, 6.0},
    {7, 2.0, 6.0},   {8, 2.0, 6.0},   {9, 2.0, 6.0},    {10, 2.0, 6.0},  {11, 3.0, 15.0}, {12, 0.0, 8.0},
    {13, 3.0, 15.0}, {14, 2.0, 12.0}, {15, 2.0, 12.0},  {16, 2.0, 12.0}, {17, 2.0, 12.0}, {18, 3.0, 15.0},
    {19, 2.0, 6.0},  {20, 2.0, 4.0},  {21, 0.0, 2.0},   {22, 0.0, 10.0}, {23, 2.0, 6.0},  {24, 2.0, 12.0},
    {25, 2.0, 12.0}, {26, 2.0, 12.0}, {27, 0.0, 10.0},  {28, 0.0, 10.0}, {29, 0.0, 10.0}, {30, 2.0, 6.0},
    {31, 2.0, 6.0},  {32, 0.0, 2.0},  {33, 2.0, 2.0},   {34, 4.0, 4.0},  {35, 0.0, 4.0},  {36, 2.0, 6.0},
    {37, 2.0, 6.0},  {38, 0.0, 10.0}, {39, 2.0, 6.0},   {40, 3.0, 15.0}, {41, 2.0, 10.0}, {42, 2.0, 12.0},
    {43, 2.0, 6.0},  {44, 2.0, 6.0},  {45, 2.0, 6.0},   {46, 2.0, 6.0},  {47, 2.0, 10.0}, {48, 2.0, 6.0},
    {49, 2.0, 6.0},  {50, 2.0, 6.0},  {51, 2.0, 6.0},   {52, 2.0, 6.0},  {53, 2.0, 10.0}, {54, 2.0, 4.0},
    {55, 0.0, 10.0}, {56, 2.0, 12.0}, {57, 2.0, 4.0},   {58, 2.0, 6.0},  {59, 2.0, 4.0},  {60, 2.0, 6.0},
    {61, 2.0, 10.0}, {62, 2.0, 6.0},  {63, 2.0, 6.0},   {64, 2.0, 6.0},  {65, 2.0, 6.0},  {66, 0.0, 10.0},
    {67, 0.0, 6.0},  {68, 2.0, 6.0},  {69, 0.0, 10.0},  {70, 2.0, 6.0},  {71, 2.0, 4.0},  {72, 2.0, 4.0},
    {73, 2.0, 10.0}, {74, 0.0, 10.0}, {75, 0.0, 2.0},   {76, 2.0, 10.0}, {77, 0.0, 10.0}, {78, 0.0, 2.0},
    {79, 0.0, 10.0}, {80, 0.0, 10.0}, {81, 0.0, 10.0},  {82, 0.0, 10.0}, {83, 2.0, 10.0}, {84, 2.0, 4.0},
    {85, 2.0, 10.0}, {0, 0.0, 0.0},   {0xFF, 0.0, 0.0},
};

namespace {

constexpr BYTE ASHRAE170GroupCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFF};

// The codes of the groups, each list ended by 0xFF.
constexpr BYTE ASHRAE170Group0[] = {0, 0xFF};
constexpr BYTE ASHRAE170Group1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xFF};
constexpr BYTE ASHRAE170Group2[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 0xFF};
constexpr BYTE ASHRAE170Group3[] = {33, 34, 35, 36, 37, 38, 0xFF};
constexpr BYTE ASHRAE170Group4[] = {39, 40, 41, 0xFF};
constexpr BYTE ASHRAE170Group5[] = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 0xFF};
constexpr BYTE ASHRAE170Group6[] = {69, 0xFF};
constexpr BYTE ASHRAE170Group7[] = {70, 71, 72, 0xFF};
constexpr BYTE ASHRAE170Group8[] = {73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 0xFF};
constexpr BYTE ASHRAE170Group9[] = {83, 84, 85, 0xFF};
constexpr BYTE ASHRAE170NoGroup[] = {0xFF};

constexpr const BYTE* ASHRAE170Groups[] = {ASHRAE170Group0, ASHRAE170Group1, ASHRAE170Group2, ASHRAE170Group3,
                                           ASHRAE170Group4, ASHRAE170Group5, ASHRAE170Group6, ASHRAE170Group7,
                                           ASHRAE170Group8, ASHRAE170Group9};

const ASHRAE170SpaceTypeMinimum* FindASHRAE170Row(BYTE code)
{
    if (code == 0xFF)
        return nullptr;
    for (const ASHRAE170SpaceTypeMinimum* row = ASHRAE170SpaceTypeMinimums; row->m_Code != 0xFF; ++row)
        if (row->m_Code == code)
            return row;
    return nullptr;
}

} // namespace

const BYTE* GetASHRAE170GroupCodes()
{
    return ASHRAE170GroupCodes;
}

const BYTE* GetASHRAE170GroupCategories(BYTE group)
{
    if (group == 0xFF)
        return ASHRAE170NoGroup;
    return group < std::size(ASHRAE170Groups) ? ASHRAE170Groups[group] : nullptr;
}

BYTE GetASHRAE170SpaceGroup(BYTE code)
{
    for (BYTE group = 0; group < std::size(ASHRAE170Groups); ++group)
        for (const BYTE* c = ASHRAE170Groups[group]; *c != 0xFF; ++c)
            if (*c == code)
                return group;
    return 0xFF;
}

double GetASHRAE170MinOutdoorAch(BYTE code)
{
    const ASHRAE170SpaceTypeMinimum* row = FindASHRAE170Row(code);
    return row ? row->m_MinOutdoorAch : 0.0;
}

double GetASHRAE170MinTotalAch(BYTE code)
{
    const ASHRAE170SpaceTypeMinimum* row = FindASHRAE170Row(code);
    return row ? row->m_MinTotalAch : 0.0;
}
