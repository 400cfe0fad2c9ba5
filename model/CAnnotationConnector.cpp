#include "model/CAnnotationConnector.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
#include "model/OldGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationConnector, CAnnotationOwned)

namespace {

// Connector classes carry 0x210-0x219.
constexpr CAnnotationOwned::OwnerKind ConnectorOwners{0x210, 0x219, true};

} // namespace

CAnnotationConnector::CAnnotationConnector(CProject* project) : CAnnotationOwned(project, ClassTag::AnnotationConnector)
{
}

CAnnotationConnector::CAnnotationConnector(CProject* project, const CPointD& offset, BYTE anchor,
                                           const CQuorvexFont* font, CEquipment* connector,
                                           const CMyArray<WORD, WORD>& itemIds)
    : CAnnotationOwned(project, ClassTag::AnnotationConnector, offset, anchor, font, connector, itemIds)
{
}

bool CAnnotationConnector::Differs(const CAnnotation& other) const
{
    if (CAnnotationOwned::Differs(other))
        return true;
    const auto& o = static_cast<const CAnnotationConnector&>(other);
    return m_SegmentStart != o.m_SegmentStart || m_SegmentEnd != o.m_SegmentEnd || m_FractionX != o.m_FractionX ||
           m_FractionY != o.m_FractionY;
}

void CAnnotationConnector::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationConnector, ArchiveVersion::AnnotationConnector);
        StoreOwnerAndItems(ar);
        ar << m_SegmentStart << m_SegmentEnd << m_FractionX << m_FractionY;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationConnector);
    if (version > ArchiveVersion::AnnotationConnector)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationConnector, "CAnnotationConnector");
    LoadOwnerAndItems(ar, version, 3, ConnectorOwners);
    if (version >= 1) {
        ar >> m_SegmentStart >> m_SegmentEnd;
    } else {
        m_SegmentStart = ReadHundredthsPoint(ar);
        m_SegmentEnd = ReadHundredthsPoint(ar);
    }
    ar >> m_FractionX >> m_FractionY;
}

CAnnotationConnector* CAnnotationConnector::Clone() const
{
    return new CAnnotationConnector(*this);
}

CAnnotation* CAnnotationConnector::Assign(const CAnnotation* source)
{
    if (!source || !source->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)))
        return nullptr;
    *this = *static_cast<const CAnnotationConnector*>(source);
    return this;
}
