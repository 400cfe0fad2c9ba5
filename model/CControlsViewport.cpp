#include "model/CControlsViewport.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CControlsViewport, CProjectDispObj)

CControlsViewport::CControlsViewport(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::ControlsViewport;
}

void CControlsViewport::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ControlsViewport, ArchiveVersion::ControlsViewport);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ControlsViewport);
    if (version != ArchiveVersion::ControlsViewport)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ControlsViewport, "CControlsViewport");
}
