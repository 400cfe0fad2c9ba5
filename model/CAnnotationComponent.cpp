#include "model/CAnnotationComponent.h"

#include "common/CQuorvexFile.h"
#include "model/AnnotationItemTitles.h"
#include "model/ArchiveVersions.h"
#include "model/CComponent.h"
#include "model/CEquipment.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationComponent, CAnnotationOwned)

namespace {

// Component classes carry 0x1000 (the base) to 0x1000 + 0x9A.
constexpr CAnnotationOwned::OwnerKind ComponentOwners{ClassTag::Component, ClassTag::Component + 0x9A, true};

} // namespace

CAnnotationComponent::CAnnotationComponent(CProject* project) : CAnnotationOwned(project, ClassTag::AnnotationComponent)
{
}

CAnnotationComponent::CAnnotationComponent(CProject* project, const CPointD& offset, BYTE anchor, CEquipment* component,
                                           const CMyArray<WORD, WORD>& itemIds)
    : CAnnotationOwned(project, ClassTag::AnnotationComponent, offset, anchor, nullptr, component, itemIds)
{
    RebuildTexts();
}

CAnnotationComponent::CAnnotationComponent(const CAnnotationComponent& other) : CAnnotationOwned(other)
{
    RebuildTexts();
}

void CAnnotationComponent::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationComponent, ArchiveVersion::AnnotationComponent);
        StoreOwnerAndItems(ar);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationComponent);
    if (version > ArchiveVersion::AnnotationComponent)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationComponent, "CAnnotationComponent");
    LoadOwnerAndItems(ar, version, 2, ComponentOwners);
}

CAnnotationComponent* CAnnotationComponent::Clone() const
{
    return new CAnnotationComponent(*this);
}

CAnnotation* CAnnotationComponent::Assign(const CAnnotation* source)
{
    if (!source || !source->IsKindOf(RUNTIME_CLASS(CAnnotationComponent)))
        return nullptr;
    *this = *static_cast<const CAnnotationComponent*>(source);
    return this;
}

const CComponent* CAnnotationComponent::GetComponent() const
{
    return m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<const CComponent*>(m_pOwner)
                                                                     : nullptr;
}

void CAnnotationComponent::GetOwnerReference(CPointD& out) const
{
    const CComponent* component = GetComponent();
    out = component ? component->GetPosition() : CPointD(0.0, 0.0);
}

bool CAnnotationComponent::IsOnFloorPlan() const
{
    const CComponent* component = GetComponent();
    return component && component->m_bFloorPlan;
}

bool CAnnotationComponent::ShowsItem(WORD item) const
{
    const CComponent* component = GetComponent();
    if (!component)
        return false;
    const bool major = component->IsMajorComponent();
    if (component->IsAnnotationItemFiltered(item)) {
        DWORD needed = 0;
        if (item == AnnotationItem::Identification)
            needed = major ? AnnotationDisplay::TagMajor : AnnotationDisplay::TagMinor;
        else
            needed = major ? AnnotationDisplay::OtherMajor : AnnotationDisplay::OtherMinor;
        if ((GetDisplaySwitches() & needed) == 0)
            return false;
    }
    if (component->m_pHost && component->m_bSharesHostPorts && item != AnnotationItem::Identification &&
        item != AnnotationItem::Type)
        return false;
    return !component->IsAnnotationItemHidden(item);
}

void CAnnotationComponent::FormatItem(WORD item)
{
    if (m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CEquipment)))
        static_cast<CEquipment*>(m_pOwner)->FormatAnnotationItem(item, this);
}

int CAnnotationComponent::GetItemFontCategory(WORD item) const
{
    const CComponent* component = GetComponent();
    const bool major = !component || component->IsMajorComponent();
    const bool tag = item == AnnotationItem::Identification || item == AnnotationItem::Reference;
    // Schematic: 2 ID major, 3 other major, 4 ID minor, 5 other minor; the floor plan's are 9 on.
    int category =
        (major ? AnnotationFontCategory::ComponentIdMajor : AnnotationFontCategory::ComponentIdMinor) + (tag ? 0 : 1);
    if (IsOnFloorPlan())
        category += AnnotationFontCategory::FloorPlanComponentIdMajor - AnnotationFontCategory::ComponentIdMajor;
    return category;
}

COLORREF CAnnotationComponent::GetTextBackground(CMyDC& dc, int kind) const
{
    const CComponent* component = GetComponent();
    if (kind != 1 || !component || dc.IsPrinting())
        return 0xFFFFFF;
    return GetSelectionStateBackground(*const_cast<CComponent*>(component)->GetOutermostHost());
}
