// Dropping traced paths that repeat another path of the same record.
#pragma once

#include "platform/core/Types.h"

#include <algorithm>
#include <iterator>

// Drops, from `paths` (an owning array of path pointers with DeleteAt), every path that repeats an
// earlier or later one, comparing the sequences `sequenceOf(path)` answers: of two equal
// sequences the later path goes; of a sequence and its reverse, the later path goes when it starts
// at an inlet, the earlier one otherwise; of a sequence and a longer one it begins, the shorter
// goes. The scan runs from the end so that each deletion leaves the positions still to visit
// unchanged.
template <class PathArray, class SequenceOf> void RemoveRepeatedPaths(PathArray& paths, SequenceOf&& sequenceOf)
{
    const auto beginsWith = [](const auto& longer, const auto& shorter) {
        return std::distance(longer.begin(), longer.end()) > std::distance(shorter.begin(), shorter.end()) &&
               std::equal(shorter.begin(), shorter.end(), longer.begin());
    };
    for (INT_PTR a = paths.GetSize() - 1; a >= 1; --a) {
        for (INT_PTR c = a - 1; c >= 0; --c) {
            const auto& pathA = *paths[a];
            decltype(auto) sequenceA = sequenceOf(pathA);
            decltype(auto) sequenceC = sequenceOf(*paths[c]);
            const bool sameLength =
                std::distance(sequenceA.begin(), sequenceA.end()) == std::distance(sequenceC.begin(), sequenceC.end());
            INT_PTR remove = -1;
            if (sameLength && std::equal(sequenceA.begin(), sequenceA.end(), sequenceC.begin()))
                remove = a;
            else if (sameLength &&
                     std::equal(sequenceA.begin(), sequenceA.end(), std::make_reverse_iterator(sequenceC.end())))
                remove = pathA.StartsAtInlet() ? a : c;
            else if (beginsWith(sequenceC, sequenceA))
                remove = a;
            else if (beginsWith(sequenceA, sequenceC))
                remove = c;
            if (remove < 0)
                continue;
            // The scan goes on at position a - 1 (which holds A itself when C was deleted).
            paths.DeleteAt(remove);
            break;
        }
    }
}
