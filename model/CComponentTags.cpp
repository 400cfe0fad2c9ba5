// What a component shows besides its symbol: its tag inside a container, its annotations and the
// items they hide, the order of objects by tag, and the report flags of a container's contents.

#include "model/CComponent.h"

#include "common/Utilities.h"
#include "model/CAnnotationComponent.h"
#include "model/project/CProject.h"
#include "platform/core/CArray.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The report flags a container's contents give up while the container reports them.
constexpr DWORD ReportFlags[] = {CoordinationKind::EquipmentSchedule, CoordinationKind::ElectricalSchedule,
                                 CoordinationKind::BillOfMaterials};

// Tags compared without case, letter by letter as upper case: texts are UTF-8, whose bytes order
// as their code points.
int CompareTagsNoCase(const CString& a, const CString& b)
{
    CString upperA(a);
    CString upperB(b);
    upperA.MakeUpper();
    upperB.MakeUpper();
    return upperA < upperB ? -1 : (upperB < upperA ? 1 : 0);
}

// Orders the objects by their tags, each tag asked once; equal tags keep their order.
template <class Compare> void SortObjectsByTag(CObArray& array, Compare compare)
{
    std::vector<std::pair<CString, CObject*>> entries;
    entries.reserve(static_cast<std::size_t>(array.GetSize()));
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CString tag;
        static_cast<const CProjectDispObj*>(array.GetAt(i))->GetTag(tag, -1);
        entries.emplace_back(std::move(tag), array.GetAt(i));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [&compare](const auto& a, const auto& b) { return compare(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < entries.size(); ++i)
        array.SetAt(static_cast<INT_PTR>(i), entries[i].second);
}

} // namespace

// ---- Tags

void CComponent::GetTag(CString& out, int unit) const
{
    if (m_pHost) {
        m_pHost->GetTag(out, unit);
        return;
    }
    if (m_bUseOwnTag) {
        out = m_Tag;
        return;
    }
    const CComponent* container = m_pProject ? m_pProject->FindOutermostContainer(this, true) : nullptr;
    if (!container) {
        CEquipment::GetTag(out, unit);
        return;
    }
    GetTagInContainer(out, *container, unit);
}

void CComponent::SortByTag(CObArray& array)
{
    SortObjectsByTag(array, CompareTagsNoCase);
}

void CComponent::SortByTagNatural(CObArray& array)
{
    SortObjectsByTag(array, CompareStringsNatural);
}

// ---- Annotations

void CComponent::UpdateAnnotations()
{
    RebuildFromMaster(false, true);
    for (CAnnotationComponent* annotation : m_AnnotationArray)
        annotation->RebuildTexts();
}

void CComponent::RecalcAnnotationExtents()
{
    RebuildFromMaster(false, true);
    for (CAnnotationComponent* annotation : m_AnnotationArray)
        annotation->RecalcTextExtent();
}

void CComponent::RebuildAndUpdateContainers()
{
    RebuildFromMaster(true, true);
    UpdateExtent();
    if (!m_pProject)
        return;
    // Containers come from the physical connections of a file: a ring among them ends the walk
    // at the first container met again.
    std::vector<const CComponent*> visited{this};
    for (CComponent* container = m_pProject->FindContainerComponent(this, false); container;
         container = m_pProject->FindContainerComponent(container, false)) {
        if (std::find(visited.begin(), visited.end(), container) != visited.end())
            break;
        visited.push_back(container);
        container->UpdateExtent();
    }
}

bool CComponent::IsAnnotationItemHidden(WORD item) const
{
    const CComponent* outermost = GetOutermostHost();
    if (outermost->m_bOwnHiddenItems) {
        const auto& items = outermost->m_HiddenItemArray;
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    return m_pProject && m_pProject->IsAnnotationItemHiddenForType(GetComponentTypeId(outermost), item);
}

void CComponent::SetAnnotationItemHidden(WORD item, bool hidden)
{
    if (!m_bOwnHiddenItems)
        return;
    for (INT_PTR i = 0; i < m_HiddenItemArray.GetSize(); ++i) {
        if (m_HiddenItemArray[i] == item) {
            if (!hidden)
                m_HiddenItemArray.RemoveAt(i);
            return;
        }
    }
    if (hidden)
        m_HiddenItemArray.Add(item);
}

// ---- Report flags

void CComponent::SetReportFlags(bool set, bool recordUndo)
{
    DWORD bits = 0;
    for (const DWORD flag : ReportFlags) {
        if (IsFlagSet(flag))
            bits |= flag;
    }
    if (bits == 0)
        return;
    const bool changes = set ? (m_Coordination & bits) != bits : (m_Coordination & bits) != 0;
    if (!changes)
        return;
    if (recordUndo)
        RecordUndo();
    if (set)
        m_Coordination |= bits;
    else
        m_Coordination &= ~bits;
}

void CComponent::ApplyContainerReportFlag(bool recordUndo)
{
    if (!IsFlagSet(CoordinationKind::PackagedEquipmentSchedule) || !m_pProject)
        return;
    const bool reportContents = !(m_Coordination & CoordinationKind::PackagedEquipmentSchedule);
    CComponentArray contained;
    m_pProject->GetContainedComponentsSorted(contained, this, true);
    for (CComponent* component : contained)
        component->SetReportFlags(reportContents, recordUndo);
}
