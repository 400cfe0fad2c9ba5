#include "model/CAnnotationFloorPlanObj.h"

#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationFloorPlanObj, CAnnotation)

namespace {

// Floor-plan object classes carry 0x2000-0x2005.
constexpr WORD FirstFloorPlanObjTag = 0x2000;
constexpr WORD LastFloorPlanObjTag = 0x2005;

bool IsFloorPlanObj(const CProjectDispObj* object)
{
    return object && object->m_ClassTag >= FirstFloorPlanObjTag && object->m_ClassTag <= LastFloorPlanObjTag;
}

} // namespace

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProject* project) : CAnnotation(project)
{
    m_ClassTag = ClassTag::AnnotationFloorPlanObj;
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProject* project, const CPointD& offset, BYTE anchor,
                                                 const CQuorvexFont* font, CProjectDispObj* floorPlanObj,
                                                 const CMyArray<WORD, WORD>& itemIds)
    : CAnnotation(project, offset, anchor, font), m_pFloorPlanObj(floorPlanObj)
{
    m_ClassTag = ClassTag::AnnotationFloorPlanObj;
    m_ItemIds.Copy(itemIds);
    RebuildTexts();
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other)
    : CAnnotation(other), m_pFloorPlanObj(other.m_pFloorPlanObj), m_ItemIds(other.m_ItemIds)
{
    RebuildTexts();
}

CAnnotationFloorPlanObj& CAnnotationFloorPlanObj::operator=(const CAnnotationFloorPlanObj& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_pFloorPlanObj = other.m_pFloorPlanObj;
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    m_ItemIds.Copy(other.m_ItemIds);
    RebuildTexts();
    return *this;
}

bool CAnnotationFloorPlanObj::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    const auto& o = static_cast<const CAnnotationFloorPlanObj&>(other);
    return m_pFloorPlanObj != o.m_pFloorPlanObj || ItemIdsDiffer(m_ItemIds, o.m_ItemIds);
}

void CAnnotationFloorPlanObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationFloorPlanObj, ArchiveVersion::AnnotationFloorPlanObj);
        ar << GetStoredOwnerIndex(m_pFloorPlanObj);
        WriteItemIds(ar, m_ItemIds);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationFloorPlanObj);
    if (version > ArchiveVersion::AnnotationFloorPlanObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationFloorPlanObj, "CAnnotationFloorPlanObj");
    int ownerIndex = -1;
    ar >> ownerIndex;
    CProjectDispObj* owner = FindStoredOwner(ownerIndex);
    m_pFloorPlanObj = IsFloorPlanObj(owner) ? owner : nullptr;
    m_ItemIds.RemoveAll();
    if (version >= 2) {
        ReadWordItemIds(ar, m_ItemIds);
    } else if (version == 1) {
        ReadByteItemIds(ar, m_ItemIds);
    } else {
        // Only the floor-plan class knows what the code stands for; its expansion is called here
        // once the floor-plan classes exist. Until then no object carries their tags, no owner
        // is found, and the list stays empty as it does for any annotation without an owner.
        BYTE code = 0;
        ar >> code;
    }
}

void CAnnotationFloorPlanObj::GetDefaultTagPrefix(CString& out) const
{
    CString prefix;
    if (m_pFloorPlanObj)
        m_pFloorPlanObj->GetTagPrefix(prefix);
    out = "ANN-" + prefix;
}

void CAnnotationFloorPlanObj::GetTypeName(CString& out) const
{
    CString name;
    if (m_pFloorPlanObj)
        m_pFloorPlanObj->GetTypeName(name);
    out = "Annotation, " + name;
}

CAnnotationFloorPlanObj* CAnnotationFloorPlanObj::Clone() const
{
    return new CAnnotationFloorPlanObj(*this);
}

CAnnotation* CAnnotationFloorPlanObj::Assign(const CAnnotation* source)
{
    if (!source || !source->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)))
        return nullptr;
    *this = *static_cast<const CAnnotationFloorPlanObj*>(source);
    return this;
}

void CAnnotationFloorPlanObj::RebuildTexts()
{
    DeleteTextData();
}
