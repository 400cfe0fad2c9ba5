#include "reports/CElectricalSchedule.h"

#include "reports/CElectricalSchedulePage.h"

IMPLEMENT_DYNAMIC(CElectricalSchedule, CSchedule)

CElectricalSchedule::CElectricalSchedule(CProject* project) : CSchedule(project), m_pPage(new CElectricalSchedulePage)
{
    AppendPage(m_pPage);
}
