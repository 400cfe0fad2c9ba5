// The electrical supplies that every volt/phase list of the property pages offers, in list
// order. Fixed at build time; never changed.
#pragma once

#include "model/CVoltPhase.h"
#include "platform/core/CArray.h"

#include <array>

// Entry 0 is the unset supply.
extern const std::array<CVoltPhase, 27> g_SelectableVoltPhases;

// The supplies a list offers: all of them, or with singlePhaseOnly just those with fewer than
// two phases (the unset entry and the single-phase supplies), in list order.
CArray<CVoltPhase> GetSelectableVoltPhases(bool singlePhaseOnly);
