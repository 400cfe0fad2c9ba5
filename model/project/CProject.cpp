// The project's lifetime: construction with the process-wide state every project shares, and
// destruction with the ownership rules of its lists.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"
#include "model/project/CProjectObjectIndex.h"

IMPLEMENT_DYNAMIC(CProject, CObject)

int CProject::s_InstanceCount = 0;
bool CProject::s_bStaticTablesBuilt = false;
bool CProject::s_bReloadDefaults = true;
DWORD CProject::s_BackupCounter = 1;

namespace {

// Deletes the elements of a list through their virtual destructors, first to last, then empties
// it. The list may be of a class that is only declared here: every element is a CObject.
void DeleteObjects(CObArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        delete array.GetAt(i);
    array.RemoveAll();
}

} // namespace

CProject::CProject(CQuorvexDoc* document, bool skipPrinterSetup)
{
    CObArray* const arrays[ProjectList::Count] = {
        &m_ComponentArray,    &m_ConnectorArray,    &m_TransferAirArray,      &m_FloorPlanWallArray,
        &m_FloorPlanRoomArray, &m_FloorPlanObjArray, &m_AnnotationArray,      &m_ProjectShapeArray,
        &m_ControlsViewportArray, &m_PhysicalConnectionArray, &m_LinkedFileArray,
    };
    m_pIndex = new CProjectObjectIndex(arrays);

    ++s_InstanceCount;
    try {
        if (!s_bStaticTablesBuilt) {
            BuildStaticTables();
            s_bStaticTablesBuilt = true;
        }
        m_BackupNumber = s_BackupCounter++;
        if (s_bReloadDefaults) {
            s_bReloadDefaults = false;
            LoadDefaultSettings();
        }
        SetUpFromDefaults();
        m_pDocument = document;
        if (!document) {
            ++m_NetworkRebuildSuspend;
            ++m_UndoSuspend;
        }
        if (!skipPrinterSetup)
            SetUpPrinter(false);
    } catch (...) {
        // The destructor does not run for a project that was never finished.
        ClearControlPoints();
        DeleteUndoLevels();
        delete m_pIndex;
        --s_InstanceCount;
        throw;
    }
}

CProject::~CProject()
{
    // The ventilation system lists and the load engines are made (and deleted again) by the
    // network rebuild and the load step, which add their deletion here with their classes; until
    // then they stay null.

    if (!m_bBorrowedObjects) {
        DeleteArrayElements(m_ComponentArray);
        DeleteArrayElements(m_ConnectorArray);
        DeleteObjects(m_FloorPlanWallArray);
        DeleteObjects(m_FloorPlanRoomArray);
        DeleteObjects(m_FloorPlanObjArray);
        DeleteArrayElements(m_AnnotationArray);
        DeleteObjects(m_ProjectShapeArray);
        DeleteObjects(m_ControlsViewportArray);
    }

    DeleteObjects(m_TransferAirArray);
    DeleteArrayElements(m_CostDataArray);
    DeleteArrayElements(m_ElectricalDataArray);
    DeleteArrayElements(m_ControlPointArray);
    // The fixture-unit tables and the pipe tables delete their own rows and cost lines.
    DeleteArrayElements(m_NoteArray);
    DeleteArrayElements(m_PhysicalConnectionArray);
    DeleteObjects(m_LinkedFileArray);
    m_RelatedDocumentTypeArray.RemoveAll();
    DeleteObjects(m_RelatedDocumentPreferredFormatArray);
    DeleteObjects(m_RelatedDocumentArray);
    DeleteUndoLevels();
    ClearRequestQueue();

    delete m_pIndex;
    m_pIndex = nullptr;

    if (--s_InstanceCount == 0) {
        FreeStaticTables();
        s_bStaticTablesBuilt = false;
        s_bReloadDefaults = true;
    }
}
