#include "model/CFloorPlanDoor.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanDoor, CFloorPlanOpening)

CFloorPlanDoor::CFloorPlanDoor(CProject* project) : CFloorPlanOpening(project, 36.0, 84.0)
{
    m_ClassTag = ClassTag::FloorPlanDoor;
}

CFloorPlanDoor::CFloorPlanDoor(const CFloorPlanDoor& other)
    : CFloorPlanOpening(other), m_CLTDData(other.m_CLTDData), m_ManualJData(other.m_ManualJData)
{
    ClampToHost();
}

CFloorPlanDoor& CFloorPlanDoor::operator=(const CFloorPlanDoor& other)
{
    if (this == &other)
        return *this;
    CFloorPlanOpening::operator=(other);
    m_CLTDData = other.m_CLTDData;
    m_ManualJData = other.m_ManualJData;
    return *this;
}

void CFloorPlanDoor::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanDoor, ArchiveVersion::FloorPlanDoor);
        ar << m_Start << m_End << m_Height;
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanDoor);
    if (version > ArchiveVersion::FloorPlanDoor)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanDoor, "CFloorPlanDoor");
    ar >> m_Start >> m_End;
    CheckDrawingPoint(ar, m_Start, version, ArchiveVersion::FloorPlanDoor, "CFloorPlanDoor");
    CheckDrawingPoint(ar, m_End, version, ArchiveVersion::FloorPlanDoor, "CFloorPlanDoor");
    if (version >= 2) {
        ar >> m_Height;
        CheckDrawingValue(ar, m_Height, version, ArchiveVersion::FloorPlanDoor, "CFloorPlanDoor");
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    // Older doors: the CLTD inputs inline, the type before the height; no Manual J inputs.
    ar >> m_CLTDData.m_DoorType >> m_Height >> m_CLTDData.m_U;
    CheckDrawingValue(ar, m_Height, version, ArchiveVersion::FloorPlanDoor, "CFloorPlanDoor");
    if (version >= 1)
        ar >> m_CLTDData.m_R;
    else
        m_CLTDData.m_R = SafeReciprocal(m_CLTDData.m_U);
}

void CFloorPlanDoor::GetDefaultTagPrefix(CString& out) const
{
    out = m_pProject ? m_pProject->GetTagPrefixSetting(TagPrefix::FloorPlanDoor) : CString("???");
}

void CFloorPlanDoor::GetTypeName(CString& out) const
{
    out = "Door";
}

void CFloorPlanDoor::Recalculate()
{
    CFloorPlanOpening::Recalculate();
    if (m_pProject && m_pProject->m_LoadCalculationMethod == 1)
        m_CLTDData.SyncUR(m_pProject->m_ASHRAECLTDDataProject.m_bInputUValues != 0);
}

CFloorPlanObj* CFloorPlanDoor::Clone() const
{
    return new CFloorPlanDoor(*this);
}

CFloorPlanObj* CFloorPlanDoor::CopyFrom(const CFloorPlanObj* other)
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor)))
        return nullptr;
    *this = *static_cast<const CFloorPlanDoor*>(other);
    return this;
}

double CFloorPlanDoor::GetLineWidth() const
{
    return 4.0 * GetScale();
}

bool CFloorPlanDoor::Differs(const CFloorPlanDoor& other) const
{
    return OpeningDiffers(other) || m_CLTDData != other.m_CLTDData || m_ManualJData.Differs(other.m_ManualJData);
}

COLORREF CFloorPlanDoor::GetLineColour() const
{
    return RGB(128, 0, 0);
}
