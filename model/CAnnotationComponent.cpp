#include "model/CAnnotationComponent.h"

#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationComponent, CAnnotation)

namespace {

// Component classes carry 0x1000 (the base) to 0x1000 + 0x9A.
constexpr WORD FirstComponentTag = ClassTag::Component;
constexpr WORD LastComponentTag = ClassTag::Component + 0x9A;

bool IsComponent(const CProjectDispObj* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS(CEquipment)) && object->m_ClassTag >= FirstComponentTag &&
           object->m_ClassTag <= LastComponentTag;
}

} // namespace

CAnnotationComponent::CAnnotationComponent(CProject* project) : CAnnotation(project)
{
    m_ClassTag = ClassTag::AnnotationComponent;
}

CAnnotationComponent::CAnnotationComponent(CProject* project, const CPointD& offset, BYTE anchor,
                                           CEquipment* component, const CMyArray<WORD, WORD>& itemIds)
    : CAnnotation(project, offset, anchor, nullptr), m_pComponent(component)
{
    m_ClassTag = ClassTag::AnnotationComponent;
    m_ItemIds.Copy(itemIds);
    RebuildTexts();
}

CAnnotationComponent::CAnnotationComponent(const CAnnotationComponent& other)
    : CAnnotation(other), m_pComponent(other.m_pComponent), m_ItemIds(other.m_ItemIds)
{
    RebuildTexts();
}

CAnnotationComponent& CAnnotationComponent::operator=(const CAnnotationComponent& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_pComponent = other.m_pComponent;
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    m_ItemIds.Copy(other.m_ItemIds);
    RebuildTexts();
    return *this;
}

bool CAnnotationComponent::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    const auto& o = static_cast<const CAnnotationComponent&>(other);
    return m_pComponent != o.m_pComponent || ItemIdsDiffer(m_ItemIds, o.m_ItemIds);
}

void CAnnotationComponent::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationComponent, ArchiveVersion::AnnotationComponent);
        ar << GetStoredOwnerIndex(m_pComponent);
        WriteItemIds(ar, m_ItemIds);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationComponent);
    if (version > ArchiveVersion::AnnotationComponent)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationComponent, "CAnnotationComponent");
    int ownerIndex = -1;
    ar >> ownerIndex;
    CProjectDispObj* owner = FindStoredOwner(ownerIndex);
    m_pComponent = IsComponent(owner) ? static_cast<CEquipment*>(owner) : nullptr;
    m_ItemIds.RemoveAll();
    if (version >= 2) {
        ReadWordItemIds(ar, m_ItemIds);
    } else if (version == 1) {
        ReadByteItemIds(ar, m_ItemIds);
    } else {
        BYTE code = 0;
        ar >> code;
        if (m_pComponent)
            m_pComponent->ExpandAnnotationCode(m_ItemIds, code);
    }
}

void CAnnotationComponent::GetDefaultTagPrefix(CString& out) const
{
    CString prefix;
    if (m_pComponent)
        m_pComponent->GetTagPrefix(prefix);
    out = "ANN-" + prefix;
}

void CAnnotationComponent::GetTypeName(CString& out) const
{
    CString name;
    if (m_pComponent)
        m_pComponent->GetTypeName(name);
    out = "Annotation, " + name;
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

void CAnnotationComponent::RebuildTexts()
{
    DeleteTextData();
}
