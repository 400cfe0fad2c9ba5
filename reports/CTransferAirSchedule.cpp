#include "reports/CTransferAirSchedule.h"

#include "model/CSpace.h"
#include "reports/CTransferAirSchedulePageIn.h"
#include "reports/CTransferAirSchedulePageOut.h"

IMPLEMENT_DYNAMIC(CTransferAirSchedule, CSchedule)

CTransferAirSchedule::CTransferAirSchedule(CProject* project)
    : CSchedule(project), m_pOut(new CTransferAirSchedulePageOut), m_pIn(new CTransferAirSchedulePageIn)
{
    AppendPage(m_pOut);
    AppendPage(m_pIn);
}

void CTransferAirSchedule::AddSpace(CSpace* space)
{
    if (!space)
        return;
    if (space->m_TransferOutAirflow[0] != 0.0 || space->m_TransferOutAirflow[1] != 0.0)
        m_pOut->AddEntry(space, false);
    if (space->m_TransferInAirflow[0] != 0.0 || space->m_TransferInAirflow[1] != 0.0)
        m_pIn->AddEntry(space, true);
}
