// The inputs that the tool dialogs remember for the run: reopening a dialog shows the values it
// last used. The dialogs read and write these objects directly.
#pragma once

#include "model/CFluid.h"
#include "model/CPsychrometricData.h"

struct CToolDialogInputs {
    // "Air Properties": the lower and upper air conditions of its table, 0 °F and 100 °F at 40 %.
    CPsychrometricData m_AirPropertiesMinimum{0.0, CPsychrometricData::GivenRelativeHumidity, 0.4};
    CPsychrometricData m_AirPropertiesMaximum{100.0, CPsychrometricData::GivenRelativeHumidity, 0.4};
    // "Mixed Air": airstream A at 0 °F and 40 %, airstream B at 72 °F and 30 %.
    CPsychrometricData m_MixedAirA{0.0, CPsychrometricData::GivenRelativeHumidity, 0.4};
    CPsychrometricData m_MixedAirB{72.0, CPsychrometricData::GivenRelativeHumidity, 0.3};
    // Fluid properties: water.
    CFluid m_FluidPropertiesFluid{FluidWater, 0.0};
};
