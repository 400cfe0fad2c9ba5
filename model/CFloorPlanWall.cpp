#include "model/CFloorPlanWall.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanWall, CFloorPlanObj)

CFloorPlanWall::CFloorPlanWall(CProject* project) : CFloorPlanObj(project), m_CLTDData(this)
{
    m_ClassTag = ClassTag::FloorPlanWall;
}

CFloorPlanWall::CFloorPlanWall(CProject* project, const CPointD& start, const CPointD& end)
    : CFloorPlanWall(project)
{
    m_Start = start;
    m_End = end;
}

CFloorPlanWall::CFloorPlanWall(const CFloorPlanWall& other) : CFloorPlanObj(other), m_CLTDData(this)
{
    *this = other;
}

CFloorPlanWall& CFloorPlanWall::operator=(const CFloorPlanWall& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_bVirtual = other.m_bVirtual;
    m_Height = other.m_Height;
    m_BelowGradeHeight = other.m_BelowGradeHeight;
    m_Level = other.m_Level;
    m_CLTDData = other.m_CLTDData;
    m_Length = other.m_Length;
    m_GrossArea = other.m_GrossArea;
    m_BelowGradeArea = other.m_BelowGradeArea;
    m_bExterior = other.m_bExterior;
    return *this;
}

void CFloorPlanWall::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanWall, ArchiveVersion::FloorPlanWall);
        ar << m_Start << m_End << m_bVirtual << m_Height << m_BelowGradeHeight << m_Level;
        m_CLTDData.Serialize(ar, file);
        // The Manual J wall record follows the CLTD record once the Manual J inputs exist.
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanWall);
    if (version > ArchiveVersion::FloorPlanWall)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    ar >> m_Start >> m_End;
    if (version >= 5) {
        ar >> m_bVirtual >> m_Height >> m_BelowGradeHeight >> m_Level;
        m_CLTDData.Serialize(ar, file);
        return;
    }

    // Older walls: the CLTD inputs inline, between the heights and the level.
    m_bVirtual = false;
    if (version >= 3)
        ar >> m_bVirtual;
    ar >> m_CLTDData.m_WallType >> m_Height >> m_BelowGradeHeight >> m_CLTDData.m_U;
    if (version >= 1)
        ar >> m_CLTDData.m_R;
    else
        m_CLTDData.m_R = SafeReciprocal(m_CLTDData.m_U);
    BYTE mass = 0;
    ar >> mass;
    if (version >= 4) {
        m_CLTDData.m_ConstructionMass = mass;
    } else if (mass >= 1 && mass <= 3) {
        // The construction byte of those versions counted from 1.
        m_CLTDData.m_ConstructionMass = static_cast<BYTE>(mass - 1);
    }
    if (version >= 2)
        ar >> m_Level;
}
