#include "reports/EquipmentOutputs.h"

#include "model/CEquipment.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/CControlsSchedule.h"
#include "reports/CControlsScheduleControlPointPage.h"
#include "reports/CElectricalSchedulePage.h"
#include "reports/CTransferAirSchedulePage.h"

void AddEquipmentBaseItems(CObject* output, CEquipment& equipment)
{
    if (auto* bom = DYNAMIC_DOWNCAST(CBillOfMaterials, output)) {
        if (!(equipment.m_Coordination & CoordinationKind::BillOfMaterials))
            return;
        for (INT_PTR i = 0; i < equipment.m_CostDataArray.GetSize(); ++i) {
            if (const CCostData* line = equipment.m_CostDataArray[i])
                bom->GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(nullptr, *line));
        }
    } else if (auto* controls = DYNAMIC_DOWNCAST(CControlsSchedule, output)) {
        if (!(equipment.m_Coordination & CoordinationKind::ControlsSchedule))
            return;
        for (INT_PTR i = 0; i < equipment.m_ControlPointArray.GetSize(); ++i) {
            const CControlPoint* point = equipment.m_ControlPointArray[i];
            if (point && point->m_IncludeOnSchedule)
                controls->AddControlPoint(new CControlsScheduleControlPointPage::CEntry(&equipment, *point));
        }
    }
}

bool AddNotesToEntryPage(CObject* section, const CProjectDispObj& object)
{
    CSchedulePage* page = DYNAMIC_DOWNCAST(CSchedulePage, section);
    if (!page)
        return false;
    if (!page->IsKindOf(RUNTIME_CLASS(CBillOfMaterialsPage)) && !page->IsKindOf(RUNTIME_CLASS(CElectricalSchedulePage)) &&
        !page->IsKindOf(RUNTIME_CLASS(CControlsScheduleControlPointPage)) &&
        !page->IsKindOf(RUNTIME_CLASS(CTransferAirSchedulePage)))
        return false;
    page->AddObjectNotes(page->GetRowNotes(), object.m_NoteArray);
    return true;
}
