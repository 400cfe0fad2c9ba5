#include "app/PropertiesDialogs.h"

#include "app/CDlgAnnotationConnector.h"
#include "app/CDlgAnnotationConnectorInsert.h"
#include "app/CDlgAnnotationFloorPlanRoom.h"
#include "app/CDlgAnnotationProject.h"
#include "app/CDlgAnnotationText.h"
#include "app/CDlgProjectShape.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "view/CQuorvexView.h"

void RegisterPropertiesDialogs()
{
    CProjectShape::SetPropertiesEditor(&CDlgProjectShape::Edit);
    CQuorvexView::s_pRunConnectorAnnotationDialog = &CDlgAnnotationConnectorInsert::Run;
    CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationConnector), &CDlgAnnotationConnector::Edit);
    CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationFloorPlanObj), &CDlgAnnotationFloorPlanRoom::Edit);
    CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationProject), &CDlgAnnotationProject::Edit);
    CAnnotation::SetPropertiesEditor(RUNTIME_CLASS(CAnnotationText), &CDlgAnnotationText::Edit);
}
