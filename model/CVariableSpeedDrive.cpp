#include "model/CVariableSpeedDrive.h"

IMPLEMENT_DYNAMIC(CVariableSpeedDrive, CComponent)

CVariableSpeedDrive::CVariableSpeedDrive(CProject* project) : CComponent(project) {}

void CVariableSpeedDrive::SetHost(CComponent* host)
{
    m_pHost = host;
}

void CVariableSpeedDrive::SetMotorIndex(int motor)
{
    m_MotorIndex = motor;
}

int CVariableSpeedDrive::GetMotorIndex() const
{
    return m_MotorIndex;
}
