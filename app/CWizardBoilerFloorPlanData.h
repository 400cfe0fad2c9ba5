// The boiler floor-plan wizard's working choices: the boiler and condensate-neutralizer types it
// proposes, the values derived from them at start-up, and the names of the zones it builds.
#pragma once

#include "platform/core/CStringArray.h"
#include "platform/core/Types.h"

class CWizardBoilerFloorPlanData {
public:
    // Boiler type 21 and neutralizer type 3, with the manufacturers that offer them and the
    // neutralizer included exactly when type 21 condenses; no zones.
    CWizardBoilerFloorPlanData();

    BYTE m_BoilerType = 21;              // hot-water boiler type code
    BYTE m_NeutralizerType = 3;          // condensate neutralizer type code
    WORD m_BoilerManufacturer;           // 0xFFFF none
    BYTE m_IncludeCondensateNeutralizer; // only offered for condensing boiler types
    WORD m_NeutralizerManufacturer;      // 0xFFFF none
    CStringArray m_ZoneNames;            // read by the build step
};
