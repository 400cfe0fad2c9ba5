#include "model/CASHRAECLTDDataWall.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CFloorPlanWall.h"
#include "model/CLTDWallTypes.h"
#include "platform/core/CArchive.h"

CASHRAECLTDDataWall::CASHRAECLTDDataWall(CFloorPlanWall* wall) : m_pWall(wall) {}

CASHRAECLTDDataWall::CASHRAECLTDDataWall(const CASHRAECLTDDataWall& other) : m_pWall(nullptr)
{
    *this = other;
}

CASHRAECLTDDataWall& CASHRAECLTDDataWall::operator=(const CASHRAECLTDDataWall& other)
{
    m_WallType = other.m_WallType;
    m_U = other.m_U;
    m_R = other.m_R;
    m_ConstructionMass = other.m_ConstructionMass;
    return *this;
}

bool CASHRAECLTDDataWall::operator==(const CASHRAECLTDDataWall& other) const
{
    return m_WallType == other.m_WallType && m_U == other.m_U && m_R == other.m_R &&
           m_ConstructionMass == other.m_ConstructionMass;
}

void CASHRAECLTDDataWall::SetWallType(BYTE type)
{
    m_WallType = type;
    const double u = GetCLTDWallTypeUValue(type);
    if (u > 0.0) {
        m_U = u;
        m_R = SafeReciprocal(u);
    }
    const BYTE mass = GetCLTDWallTypeMass(type);
    if (mass != 255)
        m_ConstructionMass = mass;
}

void CASHRAECLTDDataWall::ResetWallTypeForPosition()
{
    if (!m_pWall)
        return;
    const bool belowGrade = m_pWall->m_Level < 0;
    if (m_pWall->m_bExterior) {
        if (belowGrade) {
            if (!IsCLTDBelowGradeWallType(m_WallType))
                SetWallType(9);
        } else if (!IsCLTDExteriorWallType(m_WallType) || IsCLTDBelowGradeWallType(m_WallType)) {
            SetWallType(6);
        }
    } else if (IsCLTDExteriorWallType(m_WallType)) {
        SetWallType(201);
    }
}

void CASHRAECLTDDataWall::SyncUR(bool inputU)
{
    if (inputU)
        m_R = SafeReciprocal(m_U);
    else
        m_U = SafeReciprocal(m_R);
}

void CASHRAECLTDDataWall::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAECLTDDataWall);
        ar << m_WallType << m_U << m_R << m_ConstructionMass;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAECLTDDataWall)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAECLTDDataWall, "CASHRAECLTDDataWall");
    ar >> m_WallType >> m_U >> m_R >> m_ConstructionMass;
}
