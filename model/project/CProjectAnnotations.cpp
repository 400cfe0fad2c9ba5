// The annotation re-layout of the project: every annotation measured again (fonts or scales
// changed) without rebuilding its texts. The refresh after a calculation is the calculation
// driver's (CProjectCalculation.cpp).
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"

void CProject::RelayoutAnnotations()
{
    for (CAnnotation* annotation : m_AnnotationArray)
        annotation->RecalcTextExtent();
    for (CComponent* component : m_ComponentArray)
        component->RecalcAnnotationExtents();
    for (CConnector* connector : m_ConnectorArray)
        connector->RecalcLabelExtents();
}
