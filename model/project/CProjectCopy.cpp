// The project's settings copy and its two drawing scales. A copy is a snapshot of how the project
// is designed and reported, never of what is drawn: the settings undo item, the settings sheet, the
// wizards' scratch projects and the clipboard project rely on that.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationProject.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CControlsViewport.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"
#include "model/CProjectShape.h"
#include "model/project/CUndoItems.h"

namespace ProjectCopy {

// Deletes the destination's records and appends a new copy of each source record, in order.
template <class T, class TArray> void CopyRecords(TArray& to, const TArray& from)
{
    DeleteArrayElements(to);
    for (INT_PTR i = 0; i < from.GetSize(); ++i) {
        const T* record = from.GetAt(i);
        to.Add(record ? new T(*record) : nullptr);
    }
}

// An annotation at the schematic or floor-plan scale follows its drawing's scale: its offset
// (and, through its owner, its anchor point) is multiplied by the factor and its text measured
// again. Project annotations keep their place on the sheet.
void ScaleAnnotation(CAnnotation* annotation, double factor)
{
    if (!annotation)
        return;
    annotation->Rescale(factor, factor);
    annotation->RecalcTextExtent();
}

} // namespace ProjectCopy

CProject::CProject(const CProject& source) : CProject(nullptr, true)
{
    // A copy records undo and rebuilds its network like a document's project: whoever needs
    // them suspended (a wizard's scratch project) raises the counters itself.
    m_NetworkRebuildSuspend = 0;
    m_UndoSuspend = 0;
    // The copy belongs to the source's document: setting it modified marks that document.
    m_pDocument = source.m_pDocument;
    m_SchematicScale = 1.0;
    m_FloorPlanScale = 1.0;
    CopySettingsFrom(source);
}

CProject& CProject::operator=(const CProject& source)
{
    // The document and the borrowed-objects flag describe this project's own objects and where
    // they are shown: taken from a clipboard project they would leave a document's objects
    // unowned, or hand a project to a document that does not show it.
    if (&source != this)
        CopySettingsFrom(source);
    return *this;
}

void CProject::CopySettingsFrom(const CProject& source)
{
    using namespace ProjectCopy;
    if (&source == this)
        return;

    // 1. Header settings and every setting shared with the global defaults. The floor-plan scale
    //    lives in that record but is applied last through its setter, so that objects already
    //    here follow it. The unit system is set again from the copied flags at once.
    const double floorPlanScale = m_FloorPlanScale;
    static_cast<ProjectSharedSettings&>(*this) = static_cast<const ProjectSharedSettings&>(source);
    m_FloorPlanScale = floorPlanScale;
    m_ClassTag = source.m_ClassTag;
    m_ProjectName = source.m_ProjectName;
    m_ProjectLocation = source.m_ProjectLocation;
    m_LoadCalculationMethod = source.m_LoadCalculationMethod;
    ApplyUnitSettings();

    // 2. The load methods' project inputs, the indoor design air and the ventilation inputs.
    m_ASHRAECLTDDataProject = source.m_ASHRAECLTDDataProject;
    m_ManualJDataProject = source.m_ManualJDataProject;
    m_IndoorAir[0] = source.m_IndoorAir[0];
    m_IndoorAir[1] = source.m_IndoorAir[1];
    m_ASHRAE62DataProject = source.m_ASHRAE62DataProject;

    // 3. An equal PDF background stays, with the pages it has loaded.
    if (m_PDFBackground != source.m_PDFBackground)
        m_PDFBackground = source.m_PDFBackground;

    // 5. The project's records, each as a new copy.
    CopyRecords<CCostData>(m_CostDataArray, source.m_CostDataArray);
    CopyRecords<CElectricalData>(m_ElectricalDataArray, source.m_ElectricalDataArray);
    CopyRecords<CControlPoint>(m_ControlPointArray, source.m_ControlPointArray);

    // 6. The fixture-unit tables, row by row.
    m_DomesticPipeFixtureUnitsToFlowArray.Copy(source.m_DomesticPipeFixtureUnitsToFlowArray);
    for (int type = 0; type < 4; ++type)
        m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].Copy(
            source.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type]);

    // 7. The notes.
    CopyRecords<CNote>(m_NoteArray, source.m_NoteArray);

    // 8. A location taken from the station table goes through its setter, which refreshes the
    //    design weather values from the table (the names are this project's, already copied).
    //    Typed-in weather keeps its copied values and names: the setter would empty a name the
    //    table does not list, and the copy would no longer equal its source.
    if (!m_bInputWeatherData)
        SetWeatherLocation(false, m_WeatherCountry, m_WeatherProvince, m_WeatherStation);

    // 9. The project's own settings and the per-type settings (tag prefixes, callout texts,
    //    preferences, the duct and wiring cost lines).
    m_FloorPlanGridSpacing = source.m_FloorPlanGridSpacing;
    m_ColourScheme = source.m_ColourScheme;
    m_AnnotationItems = source.m_AnnotationItems;
    m_CoordinationMask = source.m_CoordinationMask;
    m_CoordinationFlagsAllowed = source.m_CoordinationFlagsAllowed;
    m_NorthOrientation = source.m_NorthOrientation;
    m_bLoadHeating = source.m_bLoadHeating;
    m_bLoadCooling = source.m_bLoadCooling;
    m_bShowTagsInEndLabels = source.m_bShowTagsInEndLabels;
    m_FloorSpacing = source.m_FloorSpacing;
    m_FloorOrigin = source.m_FloorOrigin;
    m_ComponentSettings = source.m_ComponentSettings;

    // 10. The four pipe tables (their cost lines as new copies).
    m_PipeDomesticTable = source.m_PipeDomesticTable;
    m_PipeDWVTable = source.m_PipeDWVTable;
    m_PipeHydronicTable = source.m_PipeHydronicTable;
    m_PipeSteamTable = source.m_PipeSteamTable;

    // 11. The site values of the last calculation.
    m_BarometricPressure = source.m_BarometricPressure;
    m_SiteAirDensity = source.m_SiteAirDensity;
    m_WaterDensity60F = source.m_WaterDensity60F;
    m_SeaLevelAirDensity = source.m_SeaLevelAirDensity;
    m_SiteAirMassFactor = source.m_SiteAirMassFactor;
    m_SiteSteamLiquidDensity = source.m_SiteSteamLiquidDensity;
    m_SiteSteamLiquidEnthalpy = source.m_SiteSteamLiquidEnthalpy;
    m_SiteSteamLiquidViscosity = source.m_SiteSteamLiquidViscosity;
    m_SiteSteamSaturationTemperature = source.m_SiteSteamSaturationTemperature;

    // 13. The load engines of the last load step come with the load step; until then neither
    //     project has any, and there is nothing to copy.

    // 14. The page settings.
    m_PageLayoutSize = source.m_PageLayoutSize;
    m_PrinterOffsets = source.m_PrinterOffsets;
    m_PagesAcross = source.m_PagesAcross;
    m_PagesDown = source.m_PagesDown;
    m_DrawingExtent = source.m_DrawingExtent;

    // 15. Last the scales, through their setters with the copied fonts kept.
    if (m_SchematicScale != source.m_SchematicScale)
        SetSchematicScale(source.m_SchematicScale, true);
    if (m_FloorPlanScale != source.m_FloorPlanScale)
        SetFloorPlanScale(source.m_FloorPlanScale, true);
}

void CProject::SetSchematicScale(double scale, bool keepFonts)
{
    using namespace ProjectCopy;
    const double factor = scale / m_SchematicScale;
    m_SchematicScale = scale;

    if (!keepFonts)
        for (int font = ProjectFont::ComponentIdMajor; font <= ProjectFont::Text; ++font)
            m_AnnotationFonts[font].ScaleSize(factor);

    for (CComponent* component : m_ComponentArray) {
        if (!component || component->m_bFloorPlan)
            continue;
        component->m_Position.x *= factor;
        component->m_Position.y *= factor;
        component->m_bRebuildNeeded = true;
    }
    for (CConnector* connector : m_ConnectorArray) {
        if (!connector || connector->IsFloorPlanConnector())
            continue;
        for (INT_PTR i = 0; i < connector->m_Route.GetSize(); ++i) {
            connector->m_Route[i].x *= factor;
            connector->m_Route[i].y *= factor;
        }
        for (CAnnotationConnector* label : connector->m_pEndLabel)
            ScaleAnnotation(label, factor);
        for (CAnnotationConnector* callout : connector->m_Callouts)
            if (callout && !callout->IsOnFloorPlan())
                ScaleAnnotation(callout, factor);
    }
    InvalidateCrossings();
    for (CAnnotation* annotation : m_AnnotationArray)
        if (annotation && !annotation->IsOnFloorPlan() && !annotation->IsKindOf(RUNTIME_CLASS(CAnnotationProject)))
            ScaleAnnotation(annotation, factor);
    for (CProjectShape* shape : m_ProjectShapeArray)
        if (shape)
            shape->Scale(factor, factor);
    for (CControlsViewport* viewport : m_ControlsViewportArray)
        if (viewport)
            viewport->ScaleAbout(CPointD(0.0, 0.0), factor);

    UpdatePageCount(true);
    if (!keepFonts)
        SetModified();
}

void CProject::SetFloorPlanScale(double scale, bool keepFonts)
{
    using namespace ProjectCopy;
    const double factor = scale / m_FloorPlanScale;
    m_FloorPlanScale = scale;

    if (!keepFonts)
        for (int font = ProjectFont::FloorPlanObjId; font <= ProjectFont::FloorPlanText; ++font)
            m_AnnotationFonts[font].ScaleSize(factor);

    for (CComponent* component : m_ComponentArray) {
        if (!component || !component->m_bFloorPlan)
            continue;
        component->m_Position.x *= factor;
        component->m_Position.y *= factor;
        component->m_bRebuildNeeded = true;
    }
    for (CConnector* connector : m_ConnectorArray) {
        if (!connector || !connector->IsFloorPlanConnector())
            continue;
        for (INT_PTR i = 0; i < connector->m_Route.GetSize(); ++i) {
            connector->m_Route[i].x *= factor;
            connector->m_Route[i].y *= factor;
        }
        for (CAnnotationConnector* label : connector->m_pEndLabel)
            ScaleAnnotation(label, factor);
    }
    InvalidateCrossings();
    for (CAnnotation* annotation : m_AnnotationArray)
        if (annotation && annotation->IsOnFloorPlan() && !annotation->IsKindOf(RUNTIME_CLASS(CAnnotationProject)))
            ScaleAnnotation(annotation, factor);

    UpdatePageCount(true);
    if (!keepFonts)
        SetModified();
}

// ---- The settings undo item, which keeps a settings copy of its project.

IMPLEMENT_DYNAMIC(CUndoProjectModify, CUndoObjectItem)

CUndoProjectModify::CUndoProjectModify(CProject* project) : CUndoObjectItem(project), m_pSaved(new CProject(*project))
{
}

CUndoProjectModify::~CUndoProjectModify()
{
    delete m_pSaved;
}

CProject* CUndoProjectModify::GetProject() const
{
    return static_cast<CProject*>(m_pObject);
}

void CUndoProjectModify::Undo(CProject*)
{
    CProject* project = GetProject();
    CProject* present = new CProject(*project);
    *project = *m_pSaved;
    project->SetModified();
    delete m_pSaved;
    m_pSaved = present;
}
