// Objects travelling between projects: the merge of a pasted or inserted project, the merge of
// chosen record groups, the re-attachment of objects a clipboard project borrowed, and the drawing
// of a copied selection.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CControlsViewport.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedData.h"
#include "model/CLinkedFile.h"
#include "model/CMyDC.h"
#include "model/CNote.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectShape.h"
#include "model/CTransferAir.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ProjectMerge {

// Raises a suspension counter for its lifetime, so that it comes down again on any exit.
class CCounterRaise {
public:
    explicit CCounterRaise(int& counter) : m_Counter(counter) { ++m_Counter; }
    ~CCounterRaise() { --m_Counter; }
    CCounterRaise(const CCounterRaise&) = delete;
    CCounterRaise& operator=(const CCounterRaise&) = delete;

private:
    int& m_Counter;
};

// Among the objects of the list, in order, an object whose non-empty Revit id equals (ignoring
// case) the id of an earlier one loses it, with its undo record first. True when any lost one.
template <class TArray> bool ClearDuplicateRevitIds(TArray& objects)
{
    bool changed = false;
    std::unordered_set<std::string> seen;
    for (auto* object : objects) {
        if (!object || object->m_RevitId.IsEmpty())
            continue;
        CString folded = object->m_RevitId;
        folded.MakeLower();
        if (seen.insert(std::string(folded.GetString())).second)
            continue;
        object->RecordUndo();
        object->m_RevitId.Empty();
        changed = true;
    }
    return changed;
}

// Appends a copy of each source record that no record of the list equals.
template <class T, class TArray, class TDiffer> void AddMissingRecords(TArray& to, const TArray& from, TDiffer differ)
{
    for (INT_PTR i = 0; i < from.GetSize(); ++i) {
        const T* record = from.GetAt(i);
        if (!record)
            continue;
        bool found = false;
        for (INT_PTR j = 0; j < to.GetSize() && !found; ++j)
            found = to.GetAt(j) && !differ(*to.GetAt(j), *record);
        if (!found)
            to.Add(new T(*record));
    }
}

// The pipe and fitting cost lines of every material of the table, replaced by copies of the
// source's with its cost sizes; the size rows, excluded sizes and connection types stay.
void CopyPipeCosts(CPipeTable& to, const CPipeTable& from)
{
    const int materials = std::min(to.GetMaterialCount(), from.GetMaterialCount());
    const int types = std::max(1, std::min(to.GetConnectionTypeCount(), from.GetConnectionTypeCount()));
    for (int m = 0; m < materials; ++m) {
        to.ClearCosts(m);
        to.CostSizes(m).Copy(from.CostSizes(m));
        for (const CCostData* line : from.CostData(m))
            to.CostData(m).Add(new CCostData(*line));
        for (int kind = 0; kind < CPipeTable::FittingKinds; ++kind)
            for (int type = 0; type < types; ++type)
                for (const CCostData* line : from.FittingCostData(m, kind, type))
                    to.FittingCostData(m, kind, type).Add(new CCostData(*line));
    }
}

bool HasTextBlock(const CAnnotation* annotation)
{
    return annotation->m_TextSize.cx != 0.0 && annotation->m_TextSize.cy != 0.0;
}

} // namespace ProjectMerge

void CProject::MergeProject(CProject& source)
{
    using namespace ProjectMerge;
    CCounterRaise compaction(m_UndoCompactionSuspend);
    CCounterRaise network(m_NetworkRebuildSuspend);

    // The source's objects and fonts take this project's scales before they arrive.
    if (source.m_SchematicScale != m_SchematicScale)
        source.SetSchematicScale(m_SchematicScale, false);
    if (source.m_FloorPlanScale != m_FloorPlanScale)
        source.SetFloorPlanScale(m_FloorPlanScale, false);

    for (CComponent* component : source.m_ComponentArray) {
        if (!component)
            continue;
        InsertComponent(component, nullptr);
        component->m_bRebuildNeeded = true;
    }
    for (CConnector* connector : source.m_ConnectorArray)
        if (connector)
            InsertConnector(connector);
    for (CProjectShape* shape : source.m_ProjectShapeArray)
        if (shape)
            InsertProjectShape(shape, nullptr);
    for (CControlsViewport* viewport : source.m_ControlsViewportArray)
        if (viewport)
            InsertControlsViewport(viewport, nullptr);

    // The source's containment records stay with it; this project gets its own.
    for (const CPhysicalConnection* connection : source.m_PhysicalConnectionArray)
        if (connection)
            InsertPhysicalConnection(new CPhysicalConnection(this, connection->m_pContainer, connection->m_pContained));

    // A link of the same class and exact path is shared; the records come as copies.
    for (const CLinkedFile* file : source.m_LinkedFileArray) {
        if (!file)
            continue;
        CLinkedFile* target = nullptr;
        for (CLinkedFile* present : m_LinkedFileArray)
            if (present && present->GetRuntimeClass() == file->GetRuntimeClass() &&
                present->m_FileName == file->m_FileName) {
                target = present;
                break;
            }
        if (!target) {
            target = file->Clone();
            InsertLinkedFile(target);
        }
        for (const CLinkedData* record : file->m_LinkedDataArray)
            if (record)
                InsertLinkedData(record->Clone(), target);
    }

    for (CFloorPlanWall* wall : source.m_FloorPlanWallArray)
        if (wall)
            InsertFloorPlanWall(wall, nullptr);
    for (CFloorPlanRoom* room : source.m_FloorPlanRoomArray)
        if (room)
            InsertFloorPlanRoom(room, nullptr);
    for (CFloorPlanObj* obj : source.m_FloorPlanObjArray)
        if (obj)
            InsertFloorPlanObj(obj, nullptr);

    // An annotation equal to a present one is dropped (deleted) by the insert: only a listed one
    // refreshes its text. The texts are refreshed once all are listed, under one numbering (a tag
    // asks for its object's number, which would otherwise walk the lists once per annotation).
    std::vector<CAnnotation*> listed;
    for (CAnnotation* annotation : source.m_AnnotationArray) {
        if (!annotation)
            continue;
        const INT_PTR before = m_AnnotationArray.GetSize();
        InsertAnnotation(annotation);
        if (m_AnnotationArray.GetSize() > before && m_AnnotationArray[m_AnnotationArray.GetSize() - 1] == annotation)
            listed.push_back(annotation);
    }
    {
        CNumberingScope numbering(*this);
        for (CAnnotation* annotation : listed)
            annotation->RebuildTexts();
    }

    // Merged objects come last, so they are the ones that lose a repeated Revit id.
    const bool componentIds = ClearDuplicateRevitIds(m_ComponentArray);
    const bool connectorIds = ClearDuplicateRevitIds(m_ConnectorArray);
    if (componentIds || connectorIds)
        SetModified();
}

void CProject::MergeProjectProperties(const CProject& source, int groups)
{
    using namespace ProjectMerge;
    if (groups & MergeNotes)
        AddMissingRecords<CNote>(m_NoteArray, source.m_NoteArray,
                                 [](const CNote& a, const CNote& b) { return a.Differs(b); });
    if (groups & MergeElectrical)
        AddMissingRecords<CElectricalData>(m_ElectricalDataArray, source.m_ElectricalDataArray,
                                           [](const CElectricalData& a, const CElectricalData& b) { return a != b; });
    if (groups & MergeCostData) {
        m_ComponentSettings.m_DuctCost = source.m_ComponentSettings.m_DuctCost;
        m_ComponentSettings.m_DuctCostWasteAllowance = source.m_ComponentSettings.m_DuctCostWasteAllowance;
        CopyPipeCosts(m_PipeDomesticTable, source.m_PipeDomesticTable);
        m_PipeDomesticNonStandardTeeCostMultiplier = source.m_PipeDomesticNonStandardTeeCostMultiplier;
        CopyPipeCosts(m_PipeDWVTable, source.m_PipeDWVTable);
        m_PipeDWVNonStandardTeeCostMultiplier = source.m_PipeDWVNonStandardTeeCostMultiplier;
        CopyPipeCosts(m_PipeHydronicTable, source.m_PipeHydronicTable);
        m_PipeHydronicNonStandardTeeCostMultiplier = source.m_PipeHydronicNonStandardTeeCostMultiplier;
        CopyPipeCosts(m_PipeSteamTable, source.m_PipeSteamTable);
        m_PipeSteamNonStandardTeeCostMultiplier = source.m_PipeSteamNonStandardTeeCostMultiplier;
        for (int i = 0; i < 4; ++i) {
            m_ComponentSettings.m_WiringCost[i] = source.m_ComponentSettings.m_WiringCost[i];
            m_ComponentSettings.m_WiringCostWasteAllowance[i] =
                source.m_ComponentSettings.m_WiringCostWasteAllowance[i];
        }
        AddMissingRecords<CCostData>(m_CostDataArray, source.m_CostDataArray,
                                     [](const CCostData& a, const CCostData& b) { return a != b; });
    }
    if (groups & MergeControlPoints)
        AddMissingRecords<CControlPoint>(m_ControlPointArray, source.m_ControlPointArray,
                                         [](const CControlPoint& a, const CControlPoint& b) { return a.Differs(b); });
    if (groups & MergeFixtureUnits) {
        m_DomesticPipeFixtureUnitsToFlowArray.Copy(source.m_DomesticPipeFixtureUnitsToFlowArray);
        for (int type = 0; type < 4; ++type)
            m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].Copy(
                source.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type]);
    }
}

void CProject::AttachAllObjects()
{
    for (CComponent* component : m_ComponentArray)
        if (component)
            component->SetProject(this);
    for (CConnector* connector : m_ConnectorArray)
        if (connector)
            connector->SetProject(this);
    for (CTransferAir* transferAir : m_TransferAirArray)
        if (transferAir)
            transferAir->SetProject(this);
    for (CAnnotation* annotation : m_AnnotationArray)
        if (annotation)
            annotation->SetProject(this);
    for (CProjectShape* shape : m_ProjectShapeArray)
        if (shape)
            shape->SetProject(this);
    for (CControlsViewport* viewport : m_ControlsViewportArray)
        if (viewport)
            viewport->SetProject(this);
    for (CPhysicalConnection* connection : m_PhysicalConnectionArray)
        if (connection)
            connection->m_pProject = this;
    for (CFloorPlanWall* wall : m_FloorPlanWallArray)
        if (wall)
            wall->SetProject(this);
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray)
        if (room)
            room->SetProject(this);
    for (CFloorPlanObj* obj : m_FloorPlanObjArray)
        if (obj)
            obj->SetProject(this);
    // Listed in a borrowing project (a copy), the objects took that project's index tickets:
    // this project indexes them again so that it finds them.
    m_pIndex->RebuildAll();
    RefreshAnnotations();
}

void CProject::GetConnectorAnnotations(const CConnector* connector, CAnnotationArray& out) const
{
    for (CAnnotation* annotation : m_AnnotationArray)
        if (annotation && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) &&
            static_cast<const CAnnotationConnector*>(annotation)->m_pOwner == connector)
            out.Add(annotation);
}

void CProject::DrawSelection(CMyDC& dc, const CProjectDispObjArray& objects)
{
    using namespace ProjectMerge;
    std::unordered_set<const CObject*> listed;
    listed.reserve(static_cast<std::size_t>(objects.GetSize()));
    for (const CProjectDispObj* obj : objects)
        listed.insert(obj);
    const auto isListed = [&](const CObject* obj) { return obj && listed.count(obj) != 0; };

    const auto drawShapes = [&](bool inFront) {
        for (CProjectShape* shape : m_ProjectShapeArray) {
            if (!isListed(shape))
                continue;
            CProjectShapeArray members;
            shape->CollectShapes(members);
            for (CProjectShape* member : members)
                if (member && member->IsOnTop() == inFront)
                    member->Draw(dc);
        }
    };
    const auto drawAnnotations = [&](const CRuntimeClass* cls, bool onlyShown) {
        for (CAnnotation* annotation : m_AnnotationArray)
            if (isListed(annotation) && annotation->IsKindOf(cls) && HasTextBlock(annotation) &&
                (!onlyShown || IsShownOn(dc, annotation)))
                annotation->Draw(dc);
    };
    const auto drawList = [&](const auto& list) {
        for (auto* obj : list)
            if (isListed(obj))
                obj->Draw(dc);
    };

    drawShapes(false);
    if (!dc.IsPrinting())
        drawList(m_ControlsViewportArray);
    drawList(m_FloorPlanRoomArray);
    drawList(m_FloorPlanWallArray);
    drawList(m_FloorPlanObjArray);
    drawAnnotations(RUNTIME_CLASS(CAnnotationFloorPlanObj), true);
    drawList(m_ComponentArray);
    // Each connector's listed labels right after it, in list order (what GetConnectorAnnotations
    // finds, gathered in one pass).
    std::unordered_map<const CObject*, std::vector<CAnnotation*>> labels;
    for (CAnnotation* annotation : m_AnnotationArray)
        if (isListed(annotation) && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) &&
            HasTextBlock(annotation))
            labels[static_cast<const CAnnotationConnector*>(annotation)->m_pOwner].push_back(annotation);
    for (CConnector* connector : m_ConnectorArray) {
        if (!connector)
            continue;
        if (isListed(connector))
            connector->Draw(dc);
        const auto found = labels.find(connector);
        if (found != labels.end())
            for (CAnnotation* label : found->second)
                label->Draw(dc);
    }
    drawShapes(true);
    drawAnnotations(RUNTIME_CLASS(CAnnotationProject), false);
    drawAnnotations(RUNTIME_CLASS(CAnnotationText), false);
}
