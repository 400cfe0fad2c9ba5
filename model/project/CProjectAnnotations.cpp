// The annotation passes of the project: the refresh that rebuilds every annotation's texts from
// its owner after a calculation, and the re-layout that measures them again (fonts or scales
// changed) without rebuilding them.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"

void CProject::RefreshAnnotations()
{
    for (CAnnotation* annotation : m_AnnotationArray)
        annotation->RebuildTexts();
    for (CComponent* component : m_ComponentArray)
        component->UpdateAnnotations();
    for (CConnector* connector : m_ConnectorArray)
        connector->UpdateLabels();
}

void CProject::RelayoutAnnotations()
{
    for (CAnnotation* annotation : m_AnnotationArray)
        annotation->RecalcTextExtent();
    for (CComponent* component : m_ComponentArray)
        component->RecalcAnnotationExtents();
    for (CConnector* connector : m_ConnectorArray)
        connector->RecalcLabelExtents();
}
