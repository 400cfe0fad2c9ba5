// What every target that loads projects sets up once, as the program does at start-up: message
// boxes answered with their default button, every component family registered through the call
// the program makes, and the equipment data file the build writes, so that the families'
// components have their symbols and ports.
#pragma once

#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/MessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace ProjectFuzz {

inline void StartLikeTheProgram()
{
    SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
    RegisterAllFamilies();
    static CQuorvexDataFile dataFile(VT_DATA_FILE);
    if (!dataFile.Load()) {
        std::fprintf(stderr, "the equipment data file %s did not load\n", VT_DATA_FILE);
        std::exit(2);
    }
    SetEquipmentDataFile(&dataFile);
}

} // namespace ProjectFuzz
