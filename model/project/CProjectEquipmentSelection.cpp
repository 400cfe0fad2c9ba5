// "Select Equipment" over the whole project. Pumps, fans, expansion tanks and the other classes
// that size themselves from what the rest of the equipment selected are selected after it, then
// again while their selections still move.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CEquipment.h"
#include "model/DocumentViews.h"
#include "model/project/CCalculationMonitor.h"
#include "platform/core/MessageBox.h"

namespace ProjectEquipmentSelection {

constexpr const char* CancelledMessage =
    "Since project calculations were cancelled before completion,\nEquipment selection will not be completed.";

// The wait cursor of the whole command, through the project's monitor.
class CSelectionWait {
public:
    explicit CSelectionWait(CCalculationMonitor* monitor) : m_pMonitor(monitor)
    {
        if (m_pMonitor)
            m_pMonitor->BeginWait();
    }
    ~CSelectionWait()
    {
        if (m_pMonitor)
            m_pMonitor->EndWait();
    }
    CSelectionWait(const CSelectionWait&) = delete;
    CSelectionWait& operator=(const CSelectionWait&) = delete;

private:
    CCalculationMonitor* m_pMonitor;
};

bool TakesPart(const CEquipment* item)
{
    return item && (item->m_EquipmentFlags & EquipmentFlag::AutomaticSelection) == 0;
}

// Every item brought up to date and selected; true when any selection changed.
bool SelectEvery(const CEquipmentArray& items)
{
    bool changed = false;
    for (CEquipment* item : items) {
        item->UpdateIfModified();
        changed |= item->SelectModel(1, false);
    }
    return changed;
}

} // namespace ProjectEquipmentSelection

bool CProject::IsDeferredSelectionTag(WORD classTag)
{
    switch (classTag) {
    case ClassTag::ExpansionTank:
    case ClassTag::Fan:
    case ClassTag::Pump:
    case ClassTag::FanCoil:
    case ClassTag::HeatPumpFA:
    case ClassTag::ActiveChilledBeam:
    case ClassTag::CondensateNeutralizer:
    case ClassTag::PassiveChilledBeam:
        return true;
    default:
        return false;
    }
}

void CProject::SelectAllEquipment()
{
    using namespace ProjectEquipmentSelection;
    CSelectionWait wait(m_pCalculationMonitor);

    CEquipmentArray first;
    CEquipmentArray deferred;
    for (CComponent* component : m_ComponentArray) {
        if (!component)
            continue;
        CEquipmentArray items;
        component->AddToEquipmentList(items);
        for (CEquipment* item : items)
            if (TakesPart(item))
                (IsDeferredSelectionTag(item->m_ClassTag) ? deferred : first).Add(item);
    }
    for (CConnector* connector : m_ConnectorArray)
        if (TakesPart(connector))
            first.Add(connector);

    CalculateIfNeeded();
    if (m_bRecalculationNeeded) {
        AfxMessageBox(CancelledMessage, MB_OK);
        return;
    }

    const auto afterRound = [this](bool changed) {
        if (!changed)
            return;
        SetModified();
        Calculate(false);
    };
    afterRound(SelectEvery(first));

    if (deferred.GetSize() > 0) {
        afterRound(SelectEvery(deferred));
        // Settling: a pass that meets no stale item, or whose selections all come out as they
        // were (the next pass would meet the same state), ends it.
        for (int pass = 0; pass < MaxSelectionSettlingPasses; ++pass) {
            bool metStale = false;
            bool changed = false;
            for (CEquipment* item : deferred) {
                item->UpdateIfModified();
                if (item->IsSelectionStale()) {
                    metStale = true;
                    changed |= item->SelectModel(1, false);
                }
            }
            afterRound(changed);
            if (!metStale || !changed)
                break;
        }
    }

    if (m_pDocument)
        UpdateDocumentViews(m_pDocument, 0, nullptr);
}
