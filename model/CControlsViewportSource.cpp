#include "model/CControlsViewportSource.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CControlsViewportSource, CControlsViewport)

CControlsViewportSource::CControlsViewportSource(CProject* project) : CControlsViewport(project)
{
    m_ClassTag = ClassTag::ControlsViewportSource;
}

CControlsViewportSource::CControlsViewportSource(CProject* project, const CPointD& at)
    : CControlsViewportSource(project)
{
    m_Rect = CRectD(at.x, at.y, at.x + 0.001, at.y + 0.001);
}

CControlsViewportSource::CControlsViewportSource(const CControlsViewportSource& other)
    : CControlsViewport(other), m_Rect(other.m_Rect)
{
}

void CControlsViewportSource::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CControlsViewport::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ControlsViewportSource, ArchiveVersion::ControlsViewportSource);
        ar << m_Rect;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ControlsViewportSource);
    if (version != ArchiveVersion::ControlsViewportSource)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ControlsViewportSource, "CControlsViewportSource");
    ar >> m_Rect;
    CheckDrawingRect(ar, m_Rect, version, ArchiveVersion::ControlsViewportSource, "CControlsViewportSource");
    m_NeedsSync = true;
}
