#include "model/CRelatedDocument.h"

#include "common/CPath.h"
#include "model/CEquipment.h"

void CRelatedDocument::SetRoot(const CString& root)
{
    m_Root = root;
}

bool CRelatedDocument::IsLinkedTo(const CProjectDispObj* obj) const
{
    for (const CEquipment* equipment : m_EquipmentArray) {
        if (equipment == obj)
            return true;
    }
    return false;
}

bool CRelatedDocument::IsRelatedTo(const CEquipment* equipment) const
{
    return IsLinkedTo(equipment);
}

void CRelatedDocument::RemoveEquipment(const CEquipment* equipment)
{
    for (INT_PTR i = m_EquipmentArray.GetSize() - 1; i >= 0; --i) {
        if (m_EquipmentArray[i] == equipment)
            m_EquipmentArray.RemoveAt(i);
    }
}

// The document's place below the root is worked out by the related-documents work; until then
// no local copy is known.
bool CRelatedDocument::LocalFileExists() const
{
    return false;
}
