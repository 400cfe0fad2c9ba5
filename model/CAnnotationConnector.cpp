#include "model/CAnnotationConnector.h"

#include "common/CQuorvexFile.h"
#include "model/AnnotationItemTitles.h"
#include "model/ArchiveVersions.h"
#include "model/CConnector.h"
#include "model/CEquipment.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"

#include "model/OldGeometry.h"
#include "platform/core/CArchive.h"
#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CAnnotationConnector, CAnnotationOwned)

namespace {

// Connector classes carry 0x210-0x219.
constexpr CAnnotationOwned::OwnerKind ConnectorOwners{0x210, 0x219, true};

// Raised while a connector annotation chooses its segment: a nested choice returns at once.
// User-interface thread only.
int ReanchorDepth = 0;

// A fraction beyond this either way is damaged or degenerate data.
constexpr double FractionLimit = 20.0;

} // namespace

CAnnotationConnector::CAnnotationConnector(CProject* project) : CAnnotationOwned(project, ClassTag::AnnotationConnector)
{
}

CAnnotationConnector::CAnnotationConnector(CProject* project, const CPointD& offset, BYTE anchor,
                                           const CQuorvexFont* font, CEquipment* connector,
                                           const CMyArray<WORD, WORD>& itemIds)
    : CAnnotationOwned(project, ClassTag::AnnotationConnector, offset, anchor, font, connector, itemIds)
{
    RebuildTexts();
}

CAnnotationConnector::CAnnotationConnector(const CAnnotationConnector& other)
    : CAnnotationOwned(other), m_SegmentStart(other.m_SegmentStart), m_SegmentEnd(other.m_SegmentEnd),
      m_FractionX(other.m_FractionX), m_FractionY(other.m_FractionY), m_RouteVertexCount(other.m_RouteVertexCount),
      m_SegmentIndex(other.m_SegmentIndex), m_SegmentEndIndex(other.m_SegmentEndIndex)
{
    RebuildTexts();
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
    CheckDrawingPoint(ar, m_SegmentStart, version, ArchiveVersion::AnnotationConnector, "CAnnotationConnector");
    CheckDrawingPoint(ar, m_SegmentEnd, version, ArchiveVersion::AnnotationConnector, "CAnnotationConnector");
    ar >> m_FractionX >> m_FractionY;
    // Fractions far outside the segment are placed at its middle when drawn; one that is not a
    // number would pass that test and reach the device.
    if (!std::isfinite(m_FractionX) || !std::isfinite(m_FractionY))
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationConnector, "CAnnotationConnector");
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

const CConnector* CAnnotationConnector::GetConnector() const
{
    return m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<const CConnector*>(m_pOwner)
                                                                     : nullptr;
}

void CAnnotationConnector::GetOwnerReference(CPointD& out) const
{
    CPointD start = m_SegmentStart;
    CPointD end = m_SegmentEnd;
    if (const CConnector* connector = GetConnector()) {
        if (connector->m_Route.GetSize() != m_RouteVertexCount)
            const_cast<CAnnotationConnector*>(this)->ReanchorOnOwner();
        const CPointDArray& route = connector->m_Route;
        if (route.GetSize() == m_RouteVertexCount && m_SegmentIndex >= 0 && m_SegmentEndIndex < route.GetSize()) {
            start = route[m_SegmentIndex];
            end = route[m_SegmentEndIndex];
            // The tie keeps the vertices last seen, so that a later change of the vertex count
            // starts from where the annotation was drawn.
            auto* self = const_cast<CAnnotationConnector*>(this);
            self->m_SegmentStart = start;
            self->m_SegmentEnd = end;
        }
    }
    const double fx = std::fabs(m_FractionX) > FractionLimit ? 0.5 : m_FractionX;
    const double fy = std::fabs(m_FractionY) > FractionLimit ? 0.5 : m_FractionY;
    out = CPointD(start.x + (end.x - start.x) * fx, start.y + (end.y - start.y) * fy);
    // A fraction of up to the limit on a segment across the whole drawing lands far beyond it,
    // where the device arithmetic of the text would overflow: such a point is kept at the edge.
    out.x = std::clamp(out.x, -MaxDrawingCoordinate, MaxDrawingCoordinate);
    out.y = std::clamp(out.y, -MaxDrawingCoordinate, MaxDrawingCoordinate);
}

void CAnnotationConnector::ReanchorOnOwner()
{
    if (ReanchorDepth > 0)
        return;
    const CConnector* connector = GetConnector();
    if (!connector || connector->m_Route.GetSize() < 2)
        return;
    ++ReanchorDepth;
    const CPointD p = GetAbsolutePosition();
    const CPointDArray& route = connector->m_Route;
    m_RouteVertexCount = static_cast<int>(route.GetSize());
    double best = 1e9;
    int index = 0;
    for (int i = 0; i + 1 < m_RouteVertexCount; ++i) {
        const CPointD& a = route[i];
        const CPointD& b = route[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double distance = std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    m_SegmentIndex = index;
    m_SegmentEndIndex = index + 1;
    m_SegmentStart = route[index];
    m_SegmentEnd = route[index + 1];
    const CPointD& start = m_SegmentStart;
    const CPointD& end = m_SegmentEnd;
    if (connector->IsSegmentVertical(index + 1)) {
        m_Offset = CPointD(p.x - start.x, 0.0);
        m_FractionX = 0.0;
        m_FractionY = end.y == start.y ? 0.0 : (p.y - start.y) / (end.y - start.y);
    } else {
        m_Offset = CPointD(0.0, p.y - start.y);
        m_FractionX = end.x == start.x ? 0.0 : (p.x - start.x) / (end.x - start.x);
        m_FractionY = 0.0;
    }
    --ReanchorDepth;
    for (WORD item : m_ItemIds) {
        if (item == AnnotationItem::Callout) {
            RebuildTexts();
            break;
        }
    }
}

bool CAnnotationConnector::IsOnFloorPlan() const
{
    const CConnector* connector = GetConnector();
    return connector && connector->IsFloorPlanConnector();
}

COLORREF CAnnotationConnector::GetTextBackground(CMyDC& dc, int kind) const
{
    if (kind != 1 || !GetConnector() || dc.IsPrinting())
        return 0xFFFFFF;
    return GetSelectionStateBackground(*static_cast<CEquipment*>(m_pOwner));
}

bool CAnnotationConnector::IsOnVerticalSegment() const
{
    constexpr double Tolerance = 0.001;
    const bool sameX = std::fabs(m_SegmentStart.x - m_SegmentEnd.x) <= Tolerance;
    const bool sameY = std::fabs(m_SegmentStart.y - m_SegmentEnd.y) <= Tolerance;
    return sameX && !sameY;
}

DWORD CAnnotationConnector::DisplaySwitchFor(WORD item)
{
    return item == AnnotationItem::Identification ? AnnotationDisplay::TagConnector : AnnotationDisplay::OtherConnector;
}

bool CAnnotationConnector::ShowsItem(WORD item) const
{
    return (GetDisplaySwitches() & DisplaySwitchFor(item)) != 0;
}

void CAnnotationConnector::FormatItem(WORD item)
{
    if (m_pOwner && m_pOwner->IsKindOf(RUNTIME_CLASS(CEquipment)))
        static_cast<CEquipment*>(m_pOwner)->FormatAnnotationItem(item, this);
}

int CAnnotationConnector::GetItemFontCategory(WORD item) const
{
    const bool tag = item == AnnotationItem::Identification;
    if (IsOnFloorPlan())
        return tag ? AnnotationFontCategory::FloorPlanConnectorId : AnnotationFontCategory::FloorPlanConnectorOther;
    return tag ? AnnotationFontCategory::ConnectorId : AnnotationFontCategory::ConnectorOther;
}
