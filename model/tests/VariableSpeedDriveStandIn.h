// What the stand-in of the variable-speed drive keeps for each drive (see the .cpp).
#pragma once

#include <map>

class CComponent;
class CVariableSpeedDrive;

namespace VariableSpeedDriveStandIn {

// The component a drive was tied to and the motor it drives (-1 until set).
struct Tie {
    CComponent* host = nullptr;
    int motor = -1;
};
// Every drive tied or given a motor so far, by address; tests clear it.
std::map<const CVariableSpeedDrive*, Tie>& Ties();

} // namespace VariableSpeedDriveStandIn
