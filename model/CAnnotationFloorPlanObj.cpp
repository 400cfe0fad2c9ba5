#include "model/CAnnotationFloorPlanObj.h"

#include "common/CQuorvexFile.h"
#include "model/AnnotationItemTitles.h"
#include "model/ArchiveVersions.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationFloorPlanObj, CAnnotationOwned)

namespace {

// Floor-plan object classes carry 0x2000-0x2005. Only the floor-plan class knows what the
// annotation code of a version 0 record stands for; until it expands codes, such a record keeps
// no items, as one without an owner.
constexpr CAnnotationOwned::OwnerKind FloorPlanObjOwners{0x2000, 0x2005, false};

} // namespace

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProject* project)
    : CAnnotationOwned(project, ClassTag::AnnotationFloorPlanObj)
{
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProject* project, const CPointD& offset, BYTE anchor,
                                                 const CQuorvexFont* font, CProjectDispObj* floorPlanObj,
                                                 const CMyArray<WORD, WORD>& itemIds)
    : CAnnotationOwned(project, ClassTag::AnnotationFloorPlanObj, offset, anchor, font, floorPlanObj, itemIds)
{
    RebuildTexts();
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other) : CAnnotationOwned(other)
{
    RebuildTexts();
}

void CAnnotationFloorPlanObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationFloorPlanObj, ArchiveVersion::AnnotationFloorPlanObj);
        StoreOwnerAndItems(ar);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationFloorPlanObj);
    if (version > ArchiveVersion::AnnotationFloorPlanObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationFloorPlanObj, "CAnnotationFloorPlanObj");
    LoadOwnerAndItems(ar, version, 2, FloorPlanObjOwners);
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

void CAnnotationFloorPlanObj::GetOwnerReference(CPointD& out) const
{
    out = CPointD(0.0, 0.0);
    if (m_pOwner) {
        CRectD bounds;
        m_pOwner->GetBounds(bounds);
        out = bounds.TopLeft();
    }
}

bool CAnnotationFloorPlanObj::ShowsItem(WORD item) const
{
    if (!m_pOwner || !m_pOwner->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
        return true;
    const DWORD needed =
        item == AnnotationItem::Identification ? AnnotationDisplay::TagRoom : AnnotationDisplay::OtherRoom;
    return (GetDisplaySwitches() & needed) != 0;
}

void CAnnotationFloorPlanObj::FormatItem(WORD item)
{
    if (m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)))
        static_cast<CFloorPlanObj*>(m_pOwner)->FormatAnnotationItem(item, this);
}

int CAnnotationFloorPlanObj::GetItemFontCategory(WORD item) const
{
    return item == AnnotationItem::Identification ? AnnotationFontCategory::FloorPlanObjId
                                                  : AnnotationFontCategory::FloorPlanObjOther;
}

bool CAnnotationFloorPlanObj::HasPropertySheet() const
{
    return m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)) && CAnnotation::HasPropertySheet();
}

bool CAnnotationFloorPlanObj::EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags)
{
    if (!m_pOwner || !m_pOwner->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
        return false;
    return CAnnotation::EditProperties(selection, navigation, flags);
}
