#include "model/CAnnotationArray.h"

#include "common/CQuorvexFile.h"
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"

CAnnotation* CreateAnnotationForTag(WORD tag, CProject* project)
{
    switch (tag) {
    case ClassTag::AnnotationProject:
        return new CAnnotationProject(project);
    case ClassTag::AnnotationText:
        return new CAnnotationText(project);
    case ClassTag::AnnotationComponent:
        return new CAnnotationComponent(project);
    case ClassTag::AnnotationConnector:
        return new CAnnotationConnector(project);
    case ClassTag::AnnotationFloorPlanObj:
        return new CAnnotationFloorPlanObj(project);
    default:
        return nullptr;
    }
}

void LoadAnnotationArray(CArchive& ar, CQuorvexFile* file, CAnnotationArray& array, const ArrayOwner& owner)
{
    CProject* project = file->GetProject();
    LoadObjectArray(ar, file, array, owner, [project](WORD tag) { return CreateAnnotationForTag(tag, project); });
}
