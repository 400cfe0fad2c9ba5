#include "model/CFloorPlanDetail.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ConnectionTypes.h"
#include "model/GeometryD.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanDetail, CComponent)

CFloorPlanDetail::CFloorPlanDetail(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CFloorPlanDetail::CFloorPlanDetail(CProject* project, bool topView, double width, double areaHeight)
    : CFloorPlanDetail(project)
{
    m_bTopView = topView;
    m_Width = width;
    m_AreaHeight = areaHeight;
}

CFloorPlanDetail::CFloorPlanDetail(const CFloorPlanDetail& other) : CComponent(other)
{
    *this = other;
}

CFloorPlanDetail& CFloorPlanDetail::operator=(const CFloorPlanDetail& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    m_bTopView = other.m_bTopView;
    m_DetailScale = other.m_DetailScale;
    m_SupplyPairsInUse = other.m_SupplyPairsInUse;
    m_ReturnPairsInUse = other.m_ReturnPairsInUse;
    m_OtherPairsInUse = other.m_OtherPairsInUse;
    m_Width = other.m_Width;
    m_AreaHeight = other.m_AreaHeight;
    m_SectionHeight = other.m_SectionHeight;
    for (int i = 0; i < PairCount; ++i)
        m_PairNames[i] = other.m_PairNames[i];
    for (int i = 0; i < PortCount; ++i)
        m_PortPlacements[i] = other.m_PortPlacements[i];
    return *this;
}

void CFloorPlanDetail::SetDefaults()
{
    // Supply pairs enter at the marker and leave in the area, return pairs the other way round;
    // the other pairs carry no flow direction.
    m_ConnectPointArray.SetSize(PortCount);
    for (int port = 0; port < PortCount; ++port) {
        const int pair = port / 2;
        const bool marker = port % 2 == 0;
        BYTE role = PortFlowRole::None;
        if (pair < SupplyPairCount)
            role = marker ? PortFlowRole::Inlet : PortFlowRole::Outlet;
        else if (pair < SupplyPairCount + ReturnPairCount)
            role = marker ? PortFlowRole::Outlet : PortFlowRole::Inlet;
        m_ConnectPointArray[port].SetKind(static_cast<BYTE>(2 * pair), ConnectionType::Hydronic, role);
    }
    m_DetailScale = 2.0;
    m_ClassTag = ClassTag::FloorPlanDetail;
    m_Coordination = 0;
    m_CoordinationAvailable = 0;
    m_bTopView = false;
    m_SupplyPairsInUse = 0;
    m_ReturnPairsInUse = 0;
    m_OtherPairsInUse = 0;
    for (CPortPlacement& placement : m_PortPlacements)
        placement = CPortPlacement();
    m_Width = 96.0;
    m_AreaHeight = 96.0;
    m_SectionHeight = 24.0;
}

void CFloorPlanDetail::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanDetail, ArchiveVersion::FloorPlanDetail);
        ar << m_bTopView << m_DetailScale << m_SupplyPairsInUse << m_ReturnPairsInUse << m_OtherPairsInUse << m_Width
           << m_AreaHeight << m_SectionHeight;
        for (const CString& name : m_PairNames)
            ar << name;
        for (const CPortPlacement& placement : m_PortPlacements)
            ar << placement.m_Edge << placement.m_Offset;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanDetail);
    if (version > ArchiveVersion::FloorPlanDetail)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanDetail, "CFloorPlanDetail");
    BYTE supply = 0;
    BYTE ret = 0;
    BYTE other = 0;
    ar >> m_bTopView >> m_DetailScale >> supply >> ret >> other >> m_Width >> m_AreaHeight >> m_SectionHeight;
    for (const double size : {m_DetailScale, m_Width, m_AreaHeight, m_SectionHeight})
        CheckDrawingValue(ar, size, version, ArchiveVersion::FloorPlanDetail, "CFloorPlanDetail");
    // A count beyond its group would address ports the detail does not have: it is refused as the
    // pair-count setters refuse it, and the detail keeps no pairs of that group.
    m_SupplyPairsInUse = supply <= SupplyPairCount ? supply : 0;
    m_ReturnPairsInUse = ret <= ReturnPairCount ? ret : 0;
    m_OtherPairsInUse = other <= OtherPairCount ? other : 0;
    for (CString& name : m_PairNames)
        ar >> name;
    for (CPortPlacement& placement : m_PortPlacements) {
        ar >> placement.m_Edge >> placement.m_Offset;
        CheckDrawingValue(ar, placement.m_Offset, version, ArchiveVersion::FloorPlanDetail, "CFloorPlanDetail");
    }
}

// Moving the frame's view for a port belongs to the floor-plan detail's own work; until then
// the detail stays where it is.
void CFloorPlanDetail::MoveConnectionBy(CComponent*, int, const CSizeD&) {}
