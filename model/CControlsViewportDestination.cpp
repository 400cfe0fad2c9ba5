#include "model/CControlsViewportDestination.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportSource.h"
#include "model/StoredObjects.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CControlsViewportDestination, CControlsViewport)

CControlsViewportDestination::CControlsViewportDestination(CProject* project) : CControlsViewport(project)
{
    m_ClassTag = ClassTag::ControlsViewportDestination;
}

CControlsViewportDestination::CControlsViewportDestination(CProject* project, const CPointD& at,
                                                           CControlsViewportSource* source)
    : CControlsViewportDestination(project)
{
    m_Position = at;
    m_Source = source;
    if (source) {
        // The source's bounds are its region, normalised.
        m_Size = CSizeD(std::fabs(source->m_Rect.Width()), std::fabs(source->m_Rect.Height()));
    }
}

CControlsViewportDestination::CControlsViewportDestination(const CControlsViewportDestination& other)
    : CControlsViewport(other), m_Position(other.m_Position), m_Source(other.m_Source), m_Size(other.m_Size)
{
}

void CControlsViewportDestination::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CControlsViewport::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ControlsViewportDestination, ArchiveVersion::ControlsViewportDestination);
        ar << m_Position;
        ar << (m_pProject && m_Source ? m_pProject->GetObjectIndex(m_Source) : -1);
        StoreIndexes(ar, m_pProject, m_MirrorComponents);
        StoreIndexes(ar, m_pProject, m_MirrorConnectors);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ControlsViewportDestination);
    if (version != ArchiveVersion::ControlsViewportDestination)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ControlsViewportDestination,
                               "CControlsViewportDestination");
    ar >> m_Position;
    CheckDrawingPoint(ar, m_Position, version, ArchiveVersion::ControlsViewportDestination,
                      "CControlsViewportDestination");
    int sourceIndex = -1;
    ar >> sourceIndex;
    const CProject* project = file->GetProject();
    CProjectDispObj* source = project && sourceIndex >= 0 ? project->GetObjectByIndex(sourceIndex) : nullptr;
    m_Source = nullptr;
    if (source && source->IsKindOf(RUNTIME_CLASS(CControlsViewportSource))) {
        m_Source = static_cast<CControlsViewportSource*>(source);
        m_Source->m_Destination = this;
    }
    LoadIndexes(ar, project, m_MirrorComponents);
    LoadIndexes(ar, project, m_MirrorConnectors);
}
