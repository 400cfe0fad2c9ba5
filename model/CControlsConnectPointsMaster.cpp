#include "model/CControlsConnectPointsMaster.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"

IMPLEMENT_DYNAMIC(CControlsConnectPointsMaster, CObject)

CControlsConnectPointsMaster::CControlsConnectPointsMaster()
{
    m_DisplayData.m_StubLength = 0.1; // drawing units
}

void CControlsConnectPointsMaster::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ControlsConnectPointsMaster, ArchiveVersion::ControlsConnectPointsMaster);
        ar << m_Area;
        m_DisplayData.Serialize(ar, file);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::ControlsConnectPointsMaster);
    if (version != ArchiveVersion::ControlsConnectPointsMaster)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ControlsConnectPointsMaster, "CControlsConnectPointsMaster");
    ar >> m_Area;
    m_DisplayData.Serialize(ar, file);
}
