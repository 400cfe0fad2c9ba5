#include "data/DWVSizingTables.h"

#include <cmath>

namespace {

// x is up to the limit: below it or within 0.1 of it.
bool UpTo(double x, double limit)
{
    return x < limit || std::fabs(x - limit) < 0.1;
}

struct LimitSize {
    double m_Limit; // dfu; the list ends with a limit of -1
    double m_Size;  // in
};

const LimitSize s_HorizontalBranch[] = {
    {3, 1.5}, {6, 2},    {12, 2.5},  {20, 3},    {160, 4},   {360, 5},
    {620, 6}, {1400, 8}, {2500, 10}, {3900, 12}, {7000, 15}, {-1, 0},
};

// Limits for 1 interval, 2 or 3 intervals, 4 or more; then the size.
struct StackRow {
    double m_Limit[3];
    double m_Size;
};

const StackRow s_Stack[] = {
    {{2, 4, 8}, 1.5},         {{6, 10, 24}, 2},         {{9, 20, 42}, 2.5},    {{20, 48, 72}, 3},
    {{90, 240, 500}, 4},      {{200, 540, 1100}, 5},    {{350, 960, 1900}, 6}, {{600, 2200, 3600}, 8},
    {{1000, 3800, 5600}, 10}, {{1500, 6000, 8400}, 12}, {{-1, -1, -1}, 0},
};

const LimitSize s_DrainSlope16[] = {{1400, 8}, {2500, 10}, {3900, 12}, {7000, 15}, {-1, 0}};
const LimitSize s_DrainSlope8[] = {{36, 3},    {180, 4},   {390, 5},   {700, 6}, {1600, 8},
                                   {2900, 10}, {4600, 12}, {8300, 15}, {-1, 0}};
const LimitSize s_DrainSlope4[] = {{1, 1.25}, {3, 1.5},  {21, 2},    {24, 2.5},  {42, 3},     {216, 4}, {480, 5},
                                   {840, 6},  {1920, 8}, {3500, 10}, {5600, 12}, {10000, 15}, {-1, 0}};
const LimitSize s_DrainSlope2[] = {{1, 1.25}, {3, 1.5},  {26, 2},    {31, 2.5},  {50, 3},     {250, 4}, {575, 5},
                                   {1000, 6}, {2300, 8}, {4200, 10}, {6700, 12}, {12000, 15}, {-1, 0}};
const LimitSize* const s_BuildingDrain[] = {s_DrainSlope16, s_DrainSlope8, s_DrainSlope4, s_DrainSlope2};

// A stack size and its load limit, then up to six (vent size, maximum developed length in ft)
// pairs; unused pairs are 0.
struct VentRow {
    double m_StackSize;
    double m_Limit;
    double m_Pairs[6][2];
};

const VentRow s_VentStack[] = {
    {1.25, 2, {{1.25, 30}}},
    {1.5, 8, {{1.25, 50}, {1.5, 150}}},
    {1.5, 10, {{1.25, 30}, {1.5, 100}}},
    {2, 12, {{1.25, 30}, {1.5, 75}, {2, 200}}},
    {2, 20, {{1.25, 30}, {1.5, 50}, {2, 150}}},
    {2.5, 42, {{1.25, 26}, {1.5, 30}, {2, 100}, {2.5, 300}}},
    {3, 10, {{1.5, 42}, {2, 150}, {2.5, 360}, {3, 1040}}},
    {3, 21, {{1.5, 32}, {2, 110}, {2.5, 270}, {3, 810}}},
    {3, 53, {{1.5, 27}, {2, 94}, {2.5, 230}, {3, 680}}},
    {3, 102, {{2, 86}, {2.5, 210}, {3, 620}}},
    {4, 43, {{1.5, 25}, {2, 35}, {2.5, 85}, {3, 250}, {4, 980}}},
    {4, 140, {{2, 27}, {2.5, 65}, {3, 200}, {4, 750}}},
    {4, 320, {{2, 23}, {2.5, 55}, {3, 170}, {4, 640}}},
    {4, 540, {{2, 21}, {2.5, 50}, {3, 150}, {4, 580}}},
    {5, 190, {{2.5, 28}, {3, 82}, {4, 320}, {5, 990}}},
    {5, 490, {{2.5, 21}, {3, 63}, {4, 250}, {5, 760}}},
    {5, 940, {{2.5, 18}, {3, 53}, {4, 210}, {5, 670}}},
    {5, 1400, {{2.5, 16}, {3, 49}, {4, 190}, {5, 590}}},
    {6, 500, {{3, 33}, {4, 130}, {5, 400}, {6, 1000}}},
    {6, 1100, {{3, 26}, {4, 100}, {5, 310}, {6, 780}}},
    {6, 2000, {{3, 22}, {4, 84}, {5, 260}, {6, 660}}},
    {6, 2900, {{3, 20}, {4, 77}, {5, 240}, {6, 600}}},
    {8, 1800, {{4, 31}, {5, 95}, {6, 240}, {8, 940}}},
    {8, 3400, {{4, 24}, {5, 73}, {6, 190}, {8, 729}}},
    {8, 5600, {{4, 20}, {5, 62}, {6, 160}, {8, 610}}},
    {8, 7600, {{4, 18}, {5, 56}, {6, 140}, {8, 560}}},
    {10, 4000, {{5, 31}, {6, 78}, {8, 310}, {10, 960}}},
    {10, 7200, {{5, 24}, {6, 60}, {8, 240}, {10, 740}}},
    {10, 11000, {{5, 20}, {6, 51}, {8, 200}, {10, 630}}},
    {10, 15000, {{5, 18}, {6, 46}, {8, 180}, {10, 571}}},
    {12, 7300, {{6, 31}, {8, 120}, {10, 380}, {12, 940}}},
    {12, 13000, {{6, 24}, {8, 94}, {10, 300}, {12, 720}}},
    {12, 20000, {{6, 20}, {8, 79}, {10, 250}, {12, 610}}},
    {12, 26000, {{6, 18}, {8, 72}, {10, 230}, {12, 500}}},
    {15, 15000, {{8, 40}, {10, 130}, {12, 310}}},
    {15, 25000, {{8, 31}, {10, 96}, {12, 240}}},
    {15, 38000, {{8, 26}, {10, 81}, {12, 200}}},
    {15, 50000, {{8, 24}, {10, 74}, {12, 180}}},
};

double LookUp(const LimitSize* rows, double load)
{
    if (load <= 0.0)
        return 0.0;
    for (const LimitSize* row = rows; row->m_Limit > 0.0; ++row)
        if (UpTo(load, row->m_Limit))
            return row->m_Size;
    return 0.0;
}

} // namespace

double GetDWVHorizontalBranchSize(double load)
{
    return LookUp(s_HorizontalBranch, load);
}

double GetDWVStackSize(double load, int branchIntervals)
{
    if (load <= 0.0)
        return 0.0;
    const int column = branchIntervals <= 1 ? 0 : branchIntervals <= 3 ? 1 : 2;
    for (const StackRow* row = s_Stack; row->m_Size > 0.0; ++row)
        if (UpTo(load, row->m_Limit[column]))
            return row->m_Size;
    return 0.0;
}

double GetDWVBuildingDrainSizeAtSlope(double load, BYTE slope)
{
    if (slope > 3)
        return 0.0;
    return LookUp(s_BuildingDrain[slope], load);
}

double GetDWVVentStackSize(double load, double stackSize, double developedLength)
{
    if (load <= 0.0)
        return 0.0;
    for (const VentRow& row : s_VentStack) {
        if (!UpTo(stackSize, row.m_StackSize) || !UpTo(load, row.m_Limit))
            continue;
        for (const auto& pair : row.m_Pairs) {
            if (pair[0] <= 0.0)
                break;
            if (UpTo(developedLength, pair[1]))
                return pair[0];
        }
    }
    return 0.0;
}
