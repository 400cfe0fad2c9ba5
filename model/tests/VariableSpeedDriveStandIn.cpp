// The variable-speed drive belongs to the controls family, which is not built yet. Until it is,
// the model tests link these definitions of what the component base calls, keeping each drive's
// host and motor index beside it. When the controls family defines the class, this stand-in goes.

#include "model/CVariableSpeedDrive.h"

#include "model/tests/VariableSpeedDriveStandIn.h"

IMPLEMENT_DYNAMIC(CVariableSpeedDrive, CComponent)

namespace VariableSpeedDriveStandIn {

std::map<const CVariableSpeedDrive*, Tie>& Ties()
{
    static std::map<const CVariableSpeedDrive*, Tie> ties;
    return ties;
}

} // namespace VariableSpeedDriveStandIn

CVariableSpeedDrive::CVariableSpeedDrive(CProject* project) : CComponent(project) {}

void CVariableSpeedDrive::SetHost(CComponent* host)
{
    VariableSpeedDriveStandIn::Ties()[this].host = host;
}

void CVariableSpeedDrive::SetMotorIndex(int motor)
{
    VariableSpeedDriveStandIn::Ties()[this].motor = motor;
}

int CVariableSpeedDrive::GetMotorIndex() const
{
    const auto& ties = VariableSpeedDriveStandIn::Ties();
    const auto it = ties.find(this);
    return it == ties.end() ? -1 : it->second.motor;
}
