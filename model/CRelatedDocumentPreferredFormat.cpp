#include "model/CRelatedDocumentPreferredFormat.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CRelatedDocumentPreferredFormat, CObject)

void CRelatedDocumentPreferredFormat::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::RelatedDocumentPreferredFormat, ArchiveVersion::RelatedDocumentPreferredFormat);
        ar << m_Kind << m_Format;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::RelatedDocumentPreferredFormat);
    if (version != ArchiveVersion::RelatedDocumentPreferredFormat)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::RelatedDocumentPreferredFormat,
                               "CRelatedDocumentPreferredFormat");
    ar >> m_Kind >> m_Format;
}
