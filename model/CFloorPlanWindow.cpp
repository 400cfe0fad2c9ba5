#include "model/CFloorPlanWindow.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanWindow, CFloorPlanOpening)

CFloorPlanWindow::CFloorPlanWindow(CProject* project) : CFloorPlanOpening(project, 60.0, 60.0)
{
    m_ClassTag = ClassTag::FloorPlanWindow;
}

CFloorPlanWindow::CFloorPlanWindow(const CFloorPlanWindow& other)
    : CFloorPlanOpening(other), m_CLTDData(other.m_CLTDData), m_ManualJData(other.m_ManualJData)
{
    ClampToHost();
}

CFloorPlanWindow& CFloorPlanWindow::operator=(const CFloorPlanWindow& other)
{
    if (this == &other)
        return *this;
    CFloorPlanOpening::operator=(other);
    m_CLTDData = other.m_CLTDData;
    m_ManualJData = other.m_ManualJData;
    return *this;
}

void CFloorPlanWindow::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanWindow, ArchiveVersion::FloorPlanWindow);
        ar << m_Start << m_End << m_Height;
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanWindow);
    if (version > ArchiveVersion::FloorPlanWindow)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanWindow, "CFloorPlanWindow");
    ar >> m_Start >> m_End >> m_Height;
    CheckDrawingPoint(ar, m_Start, version, ArchiveVersion::FloorPlanWindow, "CFloorPlanWindow");
    CheckDrawingPoint(ar, m_End, version, ArchiveVersion::FloorPlanWindow, "CFloorPlanWindow");
    CheckDrawingValue(ar, m_Height, version, ArchiveVersion::FloorPlanWindow, "CFloorPlanWindow");
    if (version >= 2) {
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    // Older windows: the CLTD inputs inline; no Manual J inputs.
    ar >> m_CLTDData.m_U;
    if (version >= 1)
        ar >> m_CLTDData.m_R;
    else
        m_CLTDData.m_R = SafeReciprocal(m_CLTDData.m_U);
    ar >> m_CLTDData.m_GlassType >> m_CLTDData.m_InsideShading >> m_CLTDData.m_OverhangWidth;
}

void CFloorPlanWindow::GetDefaultTagPrefix(CString& out) const
{
    out = m_pProject ? m_pProject->GetTagPrefixSetting(TagPrefix::FloorPlanWindow) : CString("???");
}

void CFloorPlanWindow::GetTypeName(CString& out) const
{
    out = "Window";
}

void CFloorPlanWindow::Recalculate()
{
    CFloorPlanOpening::Recalculate();
    if (m_pProject && m_pProject->m_LoadCalculationMethod == 1)
        m_CLTDData.SyncUR(m_pProject->m_ASHRAECLTDDataProject.m_bInputUValues != 0);
}

CFloorPlanObj* CFloorPlanWindow::Clone() const
{
    return new CFloorPlanWindow(*this);
}

CFloorPlanObj* CFloorPlanWindow::CopyFrom(const CFloorPlanObj* other)
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CFloorPlanWindow)))
        return nullptr;
    *this = *static_cast<const CFloorPlanWindow*>(other);
    return this;
}

double CFloorPlanWindow::GetLineWidth() const
{
    return 2.0 * GetScale();
}

bool CFloorPlanWindow::EditNewObject()
{
    if (m_pProject) {
        if (const CFloorPlanWall* wall = m_pProject->FindWallAt(this)) {
            const bool topFloor = wall->m_Level == m_pProject->m_FloorsAbove;
            m_CLTDData.m_OverhangWidth = topFloor ? 24.0 : 0.0;
            m_ManualJData.SetOverhang(topFloor);
        }
    }
    return true;
}

bool CFloorPlanWindow::Differs(const CFloorPlanWindow& other) const
{
    return OpeningDiffers(other) || m_CLTDData != other.m_CLTDData || m_ManualJData.Differs(other.m_ManualJData);
}

COLORREF CFloorPlanWindow::GetLineColour() const
{
    return RGB(255, 255, 0);
}
