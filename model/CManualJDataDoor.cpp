#include "model/CManualJDataDoor.h"

#include "model/ArchiveVersions.h"
#include "model/ManualJGlazingFields.h"
#include "model/ManualJRecordArchive.h"

bool CManualJDataDoor::Differs(const CManualJDataDoor& other) const
{
    return ManualJGlazingFields::Differ(*this, other);
}

void CManualJDataDoor::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const WORD version =
        ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataDoor, "CManualJDataDoor");
    ManualJGlazingFields::Exchange(ar, *this, version);
}
