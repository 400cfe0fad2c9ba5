#include "model/CManufacturerPreferred.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

void CManufacturerPreferred::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ManufacturerPreferred, ArchiveVersion::ManufacturerPreferred);
        ar << m_EquipmentKey << m_Manufacturer;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ManufacturerPreferred);
    if (version != ArchiveVersion::ManufacturerPreferred)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ManufacturerPreferred, "CManufacturerPreferred");
    ar >> m_EquipmentKey >> m_Manufacturer;
}

CManufacturerPreferredArray::CManufacturerPreferredArray(const CManufacturerPreferredArray& other)
    : CMyObArray<CManufacturerPreferred>()
{
    *this = other;
}

CManufacturerPreferredArray& CManufacturerPreferredArray::operator=(const CManufacturerPreferredArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    Reserve(other.GetSize());
    for (const CManufacturerPreferred* record : other)
        Add(record ? new CManufacturerPreferred(*record) : nullptr);
    return *this;
}

CManufacturerPreferredArray::~CManufacturerPreferredArray()
{
    DeleteAll();
}

void CManufacturerPreferredArray::DeleteAll()
{
    for (CManufacturerPreferred* record : *this)
        delete record;
    RemoveAll();
}
