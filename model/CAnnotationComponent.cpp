#include "model/CAnnotationComponent.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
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
