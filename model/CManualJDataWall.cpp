#include "model/CManualJDataWall.h"

#include "model/ArchiveVersions.h"
#include "model/CFloorPlanWall.h"
#include "model/CManualJDataProject.h"
#include "model/ManualJOptionLists.h"
#include "model/ManualJRecordArchive.h"
#include "model/project/CProject.h"

namespace {

// The project's default construction of a wall kind, or the class defaults without a project.
CManualJDataProjectWall ProjectWallOf(const CFloorPlanWall* wall, BYTE kind)
{
    const CProject* project = wall ? wall->m_pProject : nullptr;
    if (project)
        return project->m_ManualJDataProject.GetProjectWall(kind);
    return CManualJDataProjectWall(kind == 1 || kind == 2 ? kind : 0);
}

} // namespace

CManualJDataWall::CManualJDataWall(CFloorPlanWall* wall) : m_pWall(wall)
{
    // The wall is still being built: only its project is read here.
    const CManualJDataProjectWall codes = ProjectWallOf(wall, m_Kind);
    m_Category = codes.m_Category;
    m_Type = codes.m_Type;
}

CManualJDataWall::CManualJDataWall(const CManualJDataWall& other) : m_pWall(nullptr)
{
    *this = other;
}

CManualJDataWall& CManualJDataWall::operator=(const CManualJDataWall& other)
{
    m_bOverride = other.m_bOverride;
    m_Kind = other.m_Kind;
    m_Category = other.m_Category;
    m_Type = other.m_Type;
    m_UAboveGrade = other.m_UAboveGrade;
    m_UBelowGrade = other.m_UBelowGrade;
    return *this;
}

bool CManualJDataWall::Differs(const CManualJDataWall& other) const
{
    return m_bOverride != other.m_bOverride || m_Kind != other.m_Kind || m_Category != other.m_Category ||
           m_Type != other.m_Type;
}

void CManualJDataWall::UpdateKind()
{
    if (!m_pWall)
        return;
    const BYTE kind = !m_pWall->m_bExterior ? 2 : (m_pWall->m_Level < 0 ? 1 : 0);
    if (kind != m_Kind) {
        m_Kind = kind;
        m_bOverride = 0;
    }
    const bool category = MatchCategoryToKind();
    const bool type = MatchTypeToCategory();
    if (!category && !type)
        return;
    const CManualJDataProjectWall codes = ProjectWallOf(m_pWall, m_Kind);
    m_Category = codes.m_Category;
    m_Type = codes.m_Type;
    Update();
}

void CManualJDataWall::Update()
{
    if (!m_bOverride) {
        const CManualJDataProjectWall codes = ProjectWallOf(m_pWall, m_Kind);
        m_Category = codes.m_Category;
        m_Type = codes.m_Type;
    }
    // The U-values above and below grade are looked up from the wall construction tables of
    // the Manual J calculation, which bring them; until then they stay as they are.
}

bool CManualJDataWall::MatchCategoryToKind()
{
    const BYTE before = m_Category;
    m_Category = CoerceWallConstruction(m_Category, m_Kind);
    return m_Category != before;
}

bool CManualJDataWall::MatchTypeToCategory()
{
    const BYTE before = m_Type;
    m_Type = CoerceWallInsulation(m_Type, m_Category);
    return m_Type != before;
}

void CManualJDataWall::Serialize(CArchive& ar, CQuorvexFile* file)
{
    using namespace ManualJRecordArchive;
    Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataWall, "CManualJDataWall");
    ExchangeFlag(ar, m_bOverride);
    Exchange(ar, m_Kind);
    Exchange(ar, m_Category);
    Exchange(ar, m_Type);
}
