#include "reports/CBillOfMaterials.h"

#include "reports/CBillOfMaterialsPage.h"

IMPLEMENT_DYNAMIC(CBillOfMaterials, CSchedule)

CBillOfMaterials::CBillOfMaterials(CProject* project) : CSchedule(project), m_pPage(new CBillOfMaterialsPage)
{
    AppendPage(m_pPage);
}
