#include "model/ManualJOptionLists.h"

namespace {

// Above-grade constructions: 14 is shown before 13 and 20 before 19.
constexpr BYTE AboveGradeWalls[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 13, 15, 16,  17,
                                    18, 20, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 0xFF};
constexpr BYTE BelowGradeWalls[] = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 0xFF};
constexpr BYTE AnyWalls[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 13, 15,  16,
                             17, 18, 20, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,  33,
                             34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 0xFF};

// Insulations by construction group.
constexpr BYTE FramedInsulations[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,  18,
                                      19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 0xFF};
constexpr BYTE BareBlockInsulations[] = {36, 0xFF};
constexpr BYTE FinishedBlockInsulations[] = {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 0xFF};
constexpr BYTE FramedBlockInsulations[] = {6, 12, 18, 24, 30, 0xFF};
constexpr BYTE FinishedFramedBlockInsulations[] = {6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 18, 19, 20,
                                                   21, 22, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 0xFF};
constexpr BYTE LogInsulations[] = {46, 47, 48, 49, 50, 51, 52, 0xFF};
constexpr BYTE FoamPanelInsulations[] = {53, 54, 0xFF};
constexpr BYTE AeratedConcreteInsulations[] = {36, 37, 38, 39, 40, 0xFF};
constexpr BYTE ConcreteFormInsulations[] = {55, 56, 57, 58, 59, 60, 61, 62, 0xFF};
constexpr BYTE MasonryInsulations[] = {36, 37, 38, 39, 40, 41, 43, 0xFF};
constexpr BYTE BelowGradeBareInsulations[] = {36, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,
                                              77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 0xFF};
constexpr BYTE BelowGradeFramedInsulations[] = {6,  12, 18, 24, 30, 91,  92,  93,  94,
                                                95, 96, 97, 98, 99, 100, 101, 102, 0xFF};
constexpr BYTE BelowGradeFormInsulations[] = {103, 104, 105, 106, 107, 108, 109, 0xFF};

} // namespace

const BYTE* GetAllowedWallConstructions(BYTE category)
{
    switch (category) {
    case 0:
        return AboveGradeWalls;
    case 1:
        return BelowGradeWalls;
    case 2:
        return AnyWalls;
    default:
        return nullptr;
    }
}

const BYTE* GetAllowedWallInsulations(BYTE construction)
{
    switch (construction) {
    case 0:
    case 1:
    case 2:
    case 3:
        return FramedInsulations;
    case 4:
    case 5:
        return BareBlockInsulations;
    case 6:
    case 7:
    case 8:
    case 9:
        return FinishedBlockInsulations;
    case 10:
    case 11:
    case 16:
    case 17:
        return FramedBlockInsulations;
    case 12:
    case 13:
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
    case 21:
        return FinishedFramedBlockInsulations;
    case 22:
        return LogInsulations;
    case 23:
    case 24:
    case 25:
        return FoamPanelInsulations;
    case 26:
    case 27:
        return AeratedConcreteInsulations;
    case 28:
    case 29:
        return ConcreteFormInsulations;
    case 30:
    case 31:
    case 32:
    case 33:
        return MasonryInsulations;
    case 34:
    case 35:
    case 40:
    case 43:
        return BelowGradeBareInsulations;
    case 36:
    case 37:
    case 38:
    case 39:
    case 41:
    case 42:
    case 44:
    case 45:
    case 47:
    case 48:
        return BelowGradeFramedInsulations;
    case 46:
        return BelowGradeFormInsulations;
    default:
        return nullptr;
    }
}

BYTE CoerceToAllowedList(BYTE code, const BYTE* list)
{
    if (!list)
        return code;
    if (list[0] == 0xFF)
        return 0xFF;
    for (const BYTE* p = list; *p != 0xFF; ++p)
        if (*p == code)
            return code;
    return list[0];
}

BYTE CoerceWallConstruction(BYTE construction, BYTE category)
{
    return CoerceToAllowedList(construction, GetAllowedWallConstructions(category));
}

BYTE CoerceWallInsulation(BYTE insulation, BYTE construction)
{
    return CoerceToAllowedList(insulation, GetAllowedWallInsulations(construction));
}
