#include "model/CAnnotationConnector.h"

#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
#include "model/OldGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationConnector, CAnnotation)

namespace {

// Connector classes carry 0x210-0x219.
constexpr WORD FirstConnectorTag = 0x210;
constexpr WORD LastConnectorTag = 0x219;

bool IsConnector(const CProjectDispObj* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS(CEquipment)) && object->m_ClassTag >= FirstConnectorTag &&
           object->m_ClassTag <= LastConnectorTag;
}

} // namespace

CAnnotationConnector::CAnnotationConnector(CProject* project) : CAnnotation(project)
{
    m_ClassTag = ClassTag::AnnotationConnector;
}

CAnnotationConnector::CAnnotationConnector(CProject* project, const CPointD& offset, BYTE anchor,
                                           const CQuorvexFont* font, CEquipment* connector,
                                           const CMyArray<WORD, WORD>& itemIds)
    : CAnnotation(project, offset, anchor, font), m_pConnector(connector)
{
    m_ClassTag = ClassTag::AnnotationConnector;
    m_ItemIds.Copy(itemIds);
    RebuildTexts();
}

CAnnotationConnector::CAnnotationConnector(const CAnnotationConnector& other)
    : CAnnotation(other), m_pConnector(other.m_pConnector), m_ItemIds(other.m_ItemIds),
      m_SegmentStart(other.m_SegmentStart), m_SegmentEnd(other.m_SegmentEnd), m_FractionX(other.m_FractionX),
      m_FractionY(other.m_FractionY), m_RouteVertexCount(other.m_RouteVertexCount),
      m_SegmentIndex(other.m_SegmentIndex), m_SegmentEndIndex(other.m_SegmentEndIndex)
{
    RebuildTexts();
}

CAnnotationConnector& CAnnotationConnector::operator=(const CAnnotationConnector& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_pConnector = other.m_pConnector;
    if (m_pProject)
        m_pProject->NoteRelationsChanged(this);
    m_ItemIds.Copy(other.m_ItemIds);
    m_SegmentStart = other.m_SegmentStart;
    m_SegmentEnd = other.m_SegmentEnd;
    m_FractionX = other.m_FractionX;
    m_FractionY = other.m_FractionY;
    m_RouteVertexCount = other.m_RouteVertexCount;
    m_SegmentIndex = other.m_SegmentIndex;
    m_SegmentEndIndex = other.m_SegmentEndIndex;
    RebuildTexts();
    return *this;
}

bool CAnnotationConnector::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    const auto& o = static_cast<const CAnnotationConnector&>(other);
    return m_pConnector != o.m_pConnector || m_SegmentStart != o.m_SegmentStart || m_SegmentEnd != o.m_SegmentEnd ||
           m_FractionX != o.m_FractionX || m_FractionY != o.m_FractionY || ItemIdsDiffer(m_ItemIds, o.m_ItemIds);
}

void CAnnotationConnector::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationConnector, ArchiveVersion::AnnotationConnector);
        ar << GetStoredOwnerIndex(m_pConnector);
        WriteItemIds(ar, m_ItemIds);
        ar << m_SegmentStart << m_SegmentEnd << m_FractionX << m_FractionY;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationConnector);
    if (version > ArchiveVersion::AnnotationConnector)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationConnector, "CAnnotationConnector");
    int ownerIndex = -1;
    ar >> ownerIndex;
    CProjectDispObj* owner = FindStoredOwner(ownerIndex);
    m_pConnector = IsConnector(owner) ? static_cast<CEquipment*>(owner) : nullptr;
    m_ItemIds.RemoveAll();
    if (version >= 3) {
        ReadWordItemIds(ar, m_ItemIds);
    } else if (version == 2) {
        ReadByteItemIds(ar, m_ItemIds);
    } else {
        BYTE code = 0;
        ar >> code;
        if (m_pConnector)
            m_pConnector->ExpandAnnotationCode(m_ItemIds, code);
    }
    if (version >= 1) {
        ar >> m_SegmentStart >> m_SegmentEnd;
    } else {
        m_SegmentStart = ReadHundredthsPoint(ar);
        m_SegmentEnd = ReadHundredthsPoint(ar);
    }
    ar >> m_FractionX >> m_FractionY;
}

void CAnnotationConnector::GetDefaultTagPrefix(CString& out) const
{
    CString prefix;
    if (m_pConnector)
        m_pConnector->GetTagPrefix(prefix);
    out = "ANN-" + prefix;
}

void CAnnotationConnector::GetTypeName(CString& out) const
{
    CString name;
    if (m_pConnector)
        m_pConnector->GetTypeName(name);
    out = "Annotation, " + name;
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

void CAnnotationConnector::RebuildTexts()
{
    DeleteTextData();
}
