#include "model/CAnnotationOwned.h"

#include "model/project/CProject.h"

#include "model/AnnotationItemTitles.h"
#include "model/CEquipment.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationOwned, CAnnotation)

CAnnotationOwned::CAnnotationOwned(CProject* project, WORD classTag) : CAnnotation(project)
{
    m_ClassTag = classTag;
}

CAnnotationOwned::CAnnotationOwned(CProject* project, WORD classTag, const CPointD& offset, BYTE anchor,
                                   const CQuorvexFont* font, CProjectDispObj* owner,
                                   const CMyArray<WORD, WORD>& itemIds)
    : CAnnotation(project, offset, anchor, font), m_pOwner(owner)
{
    m_ClassTag = classTag;
    m_ItemIds.Copy(itemIds);
}

CAnnotationOwned::CAnnotationOwned(const CAnnotationOwned& other)
    : CAnnotation(other), m_pOwner(other.m_pOwner), m_ItemIds(other.m_ItemIds)
{
}

CAnnotationOwned& CAnnotationOwned::operator=(const CAnnotationOwned& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_pOwner = other.m_pOwner;
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    m_ItemIds.Copy(other.m_ItemIds);
    RebuildTexts();
    return *this;
}

bool CAnnotationOwned::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    const auto& o = static_cast<const CAnnotationOwned&>(other);
    return m_pOwner != o.m_pOwner || ItemIdsDiffer(m_ItemIds, o.m_ItemIds);
}

void CAnnotationOwned::GetDefaultTagPrefix(CString& out) const
{
    CString prefix;
    if (m_pOwner)
        m_pOwner->GetTagPrefix(prefix);
    out = "ANN-" + prefix;
}

void CAnnotationOwned::GetTypeName(CString& out) const
{
    CString name;
    if (m_pOwner)
        m_pOwner->GetTypeName(name);
    out = "Annotation, " + name;
}

void CAnnotationOwned::RebuildTexts()
{
    DeleteTextData();
    if (m_pOwner) {
        for (WORD item : m_ItemIds) {
            if (!ShowsItem(item))
                continue;
            const INT_PTR first = m_TextDataArray.GetSize();
            m_pOwner->UpdateIfModified();
            FormatItem(item);
            AssignFontCategory(first, m_TextDataArray.GetSize() - 1, GetItemFontCategory(item));
            if (item == AnnotationItem::Identification && HasTagLines()) {
                for (INT_PTR i = first; i < m_TextDataArray.GetSize(); ++i)
                    m_TextDataArray[i]->m_Kind = 1;
            }
        }
        UpperCaseBlocks();
    }
    RecalcTextExtent();
}

DWORD CAnnotationOwned::GetDisplaySwitches() const
{
    return m_pProject ? m_pProject->m_AnnotationItems : 0;
}

void CAnnotationOwned::StoreOwnerAndItems(CArchive& ar) const
{
    const int ownerIndex = m_pOwner && m_pProject ? m_pProject->GetObjectIndex(m_pOwner) : -1;
    ar << ownerIndex;
    WriteItemIds(ar, m_ItemIds);
}

void CAnnotationOwned::LoadOwnerAndItems(CArchive& ar, WORD version, WORD wordIds, const OwnerKind& kind)
{
    int ownerIndex = -1;
    ar >> ownerIndex;
    // A damaged file may hold any number here; only indexes into the lists are looked up.
    CProjectDispObj* owner = ownerIndex >= 0 && m_pProject ? m_pProject->GetObjectByIndex(ownerIndex) : nullptr;
    const bool ofKind = owner && (!kind.m_Equipment || owner->IsKindOf(RUNTIME_CLASS(CEquipment))) &&
                        owner->m_ClassTag >= kind.m_FirstTag && owner->m_ClassTag <= kind.m_LastTag;
    m_pOwner = ofKind ? owner : nullptr;
    m_ItemIds.RemoveAll();
    if (version >= wordIds) {
        ReadWordItemIds(ar, m_ItemIds);
    } else if (version + 1 == wordIds) {
        ReadByteItemIds(ar, m_ItemIds);
    } else {
        BYTE code = 0;
        ar >> code;
        if (kind.m_Equipment && m_pOwner)
            static_cast<CEquipment*>(m_pOwner)->ExpandAnnotationCode(m_ItemIds, code);
    }
}

COLORREF CAnnotationOwned::GetSelectionStateBackground(CEquipment& equipment)
{
    constexpr COLORREF White = 0xFFFFFF;
    constexpr COLORREF LightRed = 0xE0E0FF;  // RGB 255, 224, 224
    constexpr COLORREF LightBlue = 0xFFE0E0; // RGB 224, 224, 255
    if (equipment.m_PreferredManufacturer == 0 || !equipment.HasManufacturerSelection())
        return equipment.HasModel() ? LightBlue : White;
    equipment.UpdateIfModified();
    equipment.ValidateSelectionInputs();
    if ((equipment.m_EquipmentFlags & EquipmentFlag::AutomaticSelection) == 0) {
        const bool unresolved =
            !equipment.HasModel() || equipment.m_SelectionError != SelectionError::None || equipment.IsSelectionStale();
        return unresolved ? LightRed : White;
    }
    return equipment.HasModel() ? LightBlue : White;
}
