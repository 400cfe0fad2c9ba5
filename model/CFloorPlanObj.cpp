#include "model/CFloorPlanObj.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CDispObj.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanObj, CProjectDispObj)

CFloorPlanObj::CFloorPlanObj(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::FloorPlanObj;
}

CFloorPlanObj::CFloorPlanObj(const CFloorPlanObj& other) : CProjectDispObj(other) {}

CFloorPlanObj& CFloorPlanObj::operator=(const CFloorPlanObj& other)
{
    if (this != &other)
        CProjectDispObj::operator=(other);
    return *this;
}

CFloorPlanObj::~CFloorPlanObj()
{
    DeleteArrayElements(m_DisplayList);
}

void CFloorPlanObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanObj, ArchiveVersion::FloorPlanObj);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanObj);
    if (version != ArchiveVersion::FloorPlanObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanObj, "CFloorPlanObj");
}

void CFloorPlanObj::FormatAnnotationItem(WORD, CAnnotation*) {}
