// The project's object lists and records in its file, the upgrades of objects that older
// versions wrote, and the look-up of a linked file.
//
// A list is a DWORD count, then for each element its WORD class tag and its own record; the
// document type codes are a DWORD count and one byte each. Lists, in file order, with the
// version from which a file holds them:
//    components, connectors                            every version
//    transfer air                                      29 (28: after the physical connections)
//    floor-plan walls, rooms, other floor-plan objects 14
//    annotations                                       every version
//    shapes                                            15
//    controls viewports                                36
//    physical connections                              every version
//    linked files                                      24
//    document type codes, preferred formats, documents 31
//    cost records                                      12
//    electrical records                                13
//    control points                                    24
// then the fixture-unit tables, the manufacturer preferences of versions 19 to 24, the notes.
#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/CAnnotationProject.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CControlsViewport.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CManufacturerPreferred.h"
#include "model/CNote.h"
#include "model/CProjectShape.h"
#include "model/CRelatedDocument.h"
#include "model/CRelatedDocumentPreferredFormat.h"
#include "model/CTransferAir.h"
#include "model/project/ProjectClassFactory.h"

#include <memory>
#include <type_traits>

using ProjectClassFactory::List;

// Named: the files of a unity build share one translation unit.
namespace ProjectFileObjects {

// What a list does with each element once it has read itself.
enum class After {
    Nothing,
    ClearRequests,  // objects may queue value requests while they read; none survives
    ComponentSteps, // the upgrades of older classes, then as ClearRequests
};

[[noreturn]] void RefuseTag(CArchive& ar, WORD version, const char* member)
{
    CString text;
    text.Format("CProject: %s: Unsupported Object Type", member);
    ThrowInvalidFileFormat(ar, version, CProject::FileVersion, text);
}

// The count of a list about to be read, checked against the bytes left: every element holds at
// least its tag (or, for the type codes, its byte).
DWORD ReadCount(CArchive& ar, ULONGLONG bytesEach)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, bytesEach);
    return count;
}

// The frame every tagged list shares: the count, checked against the bytes left, the old
// elements deleted, then each element's tag read and handed on with its slot.
template <class TArray, class ReadElement> void ReadTaggedList(CArchive& ar, TArray& array, ReadElement&& readElement)
{
    const DWORD count = ReadCount(ar, sizeof(WORD));
    DeleteArrayElements(array);
    array.SetSize(static_cast<INT_PTR>(count));
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        readElement(static_cast<INT_PTR>(i), tag);
    }
}

// A list of a polymorphic class: each tag's object is made through the class factory.
// readFirst: the object reads itself before it takes its slot (annotations, shapes, viewports);
// otherwise it takes its slot first, so that the project deletes it when its read fails.
template <class TArray>
void LoadList(CProject& project, CArchive& ar, CQuorvexFile* file, TArray& array, List list, WORD version,
              bool readFirst, After after)
{
    using T = typename TArray::element_type;
    ReadTaggedList(ar, array, [&](INT_PTR slot, WORD tag) {
        std::unique_ptr<CObject> made(ProjectClassFactory::Create(list, tag, &project));
        T* element = dynamic_cast<T*>(made.get());
        if (!element)
            RefuseTag(ar, version, ProjectClassFactory::GetListName(list));
        made.release();
        if (readFirst) {
            std::unique_ptr<T> owned(element);
            element->Serialize(ar, file);
            array.SetAt(slot, owned.release());
        } else {
            array.SetAt(slot, element);
            element->Serialize(ar, file);
        }
        if constexpr (std::is_same_v<T, CComponent>) {
            if (after == After::ComponentSteps)
                project.UpgradeLoadedComponent(slot, tag, file, version);
        }
        if (after != After::Nothing)
            project.ClearRequestQueue();
    });
}

// A list of one record class with one tag.
template <class TArray>
void LoadRecords(CArchive& ar, CQuorvexFile* file, TArray& array, WORD expectedTag, WORD version, const char* member)
{
    LoadObjectArrayOf(ar, file, array, expectedTag, ArrayOwner{version, CProject::FileVersion, "CProject", member});
}

} // namespace ProjectFileObjects

void CProject::SerializeObjectLists(CArchive& ar, CQuorvexFile* file, WORD version)
{
    using namespace ProjectFileObjects;
    if (ar.IsStoring()) {
        StoreObjectArray(ar, file, m_ComponentArray);
        StoreObjectArray(ar, file, m_ConnectorArray);
        StoreObjectArray(ar, file, m_TransferAirArray);
        StoreObjectArray(ar, file, m_FloorPlanWallArray);
        StoreObjectArray(ar, file, m_FloorPlanRoomArray);
        StoreObjectArray(ar, file, m_FloorPlanObjArray);
        StoreObjectArray(ar, file, m_AnnotationArray);
        StoreObjectArray(ar, file, m_ProjectShapeArray);
        StoreObjectArray(ar, file, m_ControlsViewportArray);
        StoreObjectArray(ar, file, m_PhysicalConnectionArray);
        StoreObjectArray(ar, file, m_LinkedFileArray);
        ar << static_cast<DWORD>(m_RelatedDocumentTypeArray.GetSize());
        for (INT_PTR i = 0; i < m_RelatedDocumentTypeArray.GetSize(); ++i)
            ar << m_RelatedDocumentTypeArray[i];
        StoreObjectArray(ar, file, m_RelatedDocumentPreferredFormatArray);
        StoreObjectArray(ar, file, m_RelatedDocumentArray);
        StoreObjectArray(ar, file, m_CostDataArray);
        StoreObjectArray(ar, file, m_ElectricalDataArray);
        StoreObjectArray(ar, file, m_ControlPointArray);
        return;
    }

    LoadList(*this, ar, file, m_ComponentArray, List::Component, version, false, After::ComponentSteps);
    LoadList(*this, ar, file, m_ConnectorArray, List::Connector, version, false, After::ClearRequests);
    if (version >= 29)
        LoadList(*this, ar, file, m_TransferAirArray, List::TransferAir, version, false, After::Nothing);
    if (version >= 14) {
        LoadList(*this, ar, file, m_FloorPlanWallArray, List::FloorPlanWall, version, false, After::ClearRequests);
        LoadList(*this, ar, file, m_FloorPlanRoomArray, List::FloorPlanRoom, version, false, After::ClearRequests);
        LoadList(*this, ar, file, m_FloorPlanObjArray, List::FloorPlanObj, version, false, After::ClearRequests);
    }
    LoadList(*this, ar, file, m_AnnotationArray, List::Annotation, version, true, After::Nothing);
    if (version < 27)
        MergeOldProjectAnnotations();
    if (version >= 15)
        LoadList(*this, ar, file, m_ProjectShapeArray, List::ProjectShape, version, true, After::Nothing);
    if (version >= 36)
        LoadList(*this, ar, file, m_ControlsViewportArray, List::ControlsViewport, version, true, After::Nothing);
    LoadRecords(ar, file, m_PhysicalConnectionArray, ClassTag::PhysicalConnection, version,
                "m_PhysicalConnectionArray");
    if (version == 28)
        LoadList(*this, ar, file, m_TransferAirArray, List::TransferAir, version, false, After::Nothing);
    if (version >= 24)
        LoadList(*this, ar, file, m_LinkedFileArray, List::LinkedFile, version, false, After::Nothing);
    if (version >= 31) {
        const DWORD count = ReadCount(ar, 1);
        m_RelatedDocumentTypeArray.SetSize(static_cast<INT_PTR>(count));
        for (DWORD i = 0; i < count; ++i)
            ar >> m_RelatedDocumentTypeArray[static_cast<INT_PTR>(i)];
        LoadRecords(ar, file, m_RelatedDocumentPreferredFormatArray, ClassTag::RelatedDocumentPreferredFormat, version,
                    "m_RelatedDocumentPreferredFormatArray");
        LoadRecords(ar, file, m_RelatedDocumentArray, ClassTag::RelatedDocument, version, "m_RelatedDocumentArray");
    }
    if (version >= 12)
        LoadRecords(ar, file, m_CostDataArray, ClassTag::CostData, version, "m_CostDataArray");
    if (version >= 13)
        LoadRecords(ar, file, m_ElectricalDataArray, ClassTag::ElectricalData, version, "m_ElectricalDataArray");
    if (version >= 24)
        LoadRecords(ar, file, m_ControlPointArray, ClassTag::ControlPoint, version, "m_ControlPointArray");
    // The lists were filled around the index primitives.
    RebuildObjectIndexes();
}

void CProject::UpgradeLoadedComponent(INT_PTR slot, WORD tag, CQuorvexFile* file, WORD version)
{
    CComponent* component = m_ComponentArray[slot];
    if (ProjectClassFactory::UpgradeFunction upgrade = ProjectClassFactory::GetUpgrade(tag)) {
        if (CComponent* replacement = upgrade(component, file)) {
            m_ComponentArray.SetAt(slot, replacement);
            delete component;
            component = replacement;
        }
    }

    // Bits that these classes read with a meaning older files did not give them.
    if ((tag == ClassTag::FanCoilGroup && version < 17) ||
        ((tag == ClassTag::HeatPumpFA || tag == ClassTag::HeatPumpFAGroup) && version < 25))
        m_OptionFlags &= ~ProjectOption::TerminalExternalFanStatic;
    if ((tag == ClassTag::SteamTrap || tag == ClassTag::AutomaticPumpTrap) && version < 15)
        m_OptionFlags &= ~ProjectOption::SteamSizeDripTraps;

    if (file->GetObjectVersion(ClassTag::Component) < 7)
        UpgradeComponentForVersion7(component);
}

void CProject::UpgradeComponentForVersion7(CComponent* component)
{
    const WORD tag = component->m_ClassTag;
    const auto in = [tag](WORD first, WORD last) { return tag >= first && tag <= last; };
    // The kinds that older versions drew from the side and now draw from above.
    const bool topView = tag == ClassTag::AirSeparator || tag == ClassTag::ExpansionTank || tag == ClassTag::Pump ||
                         in(ClassTag::Valve, ClassTag::TestPortFluid) ||
                         in(ClassTag::ValveControl3Way, ClassTag::Quillet) || tag == ClassTag::RadiantMixingBlock ||
                         tag == ClassTag::LunderBlock || in(ClassTag::HydraulicSeparator, ClassTag::AirVent) ||
                         tag == ClassTag::SemmetMixingBlock || tag == ClassTag::LowWaterCutoff ||
                         tag == ClassTag::ValveDifferentialBypass || tag == ClassTag::FlowSwitch ||
                         tag == ClassTag::ValveMixing4Way || tag == ClassTag::ValveControlPressureIndependent;
    if (topView)
        component->SetTopView(true);
    if (tag == ClassTag::ChemicalFeedSystem || tag == ClassTag::GlycolFeedSystem)
        component->ChangeOrientation(3);
}

void CProject::MergeOldProjectAnnotations()
{
    const auto holdsOnly = [](const CAnnotation* annotation, WORD item) -> CAnnotationProject* {
        auto* project = dynamic_cast<CAnnotationProject*>(const_cast<CAnnotation*>(annotation));
        if (!project || project->m_ItemIds.GetSize() != 1 || project->m_ItemIds[0] != item)
            return nullptr;
        return project;
    };
    // Files of these versions kept the name and the location of the project in two
    // annotations; each name annotation takes the first location annotation after it.
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i) {
        CAnnotationProject* name = holdsOnly(m_AnnotationArray[i], ProjectAnnotationItem::Name);
        if (!name)
            continue;
        for (INT_PTR j = i + 1; j < m_AnnotationArray.GetSize(); ++j) {
            if (holdsOnly(m_AnnotationArray[j], ProjectAnnotationItem::Location)) {
                delete m_AnnotationArray[j];
                m_AnnotationArray.RemoveAt(j);
                name->m_ItemIds.Add(ProjectAnnotationItem::Location);
                break;
            }
        }
    }
}

void CProject::LoadManufacturerPreferences(CArchive& ar, CQuorvexFile* file, WORD version)
{
    if (ar.IsStoring() || version < 19 || version > 24)
        return;
    CManufacturerPreferredArray preferred;
    ProjectFileObjects::LoadRecords(ar, file, preferred, ClassTag::ManufacturerPreferred, version,
                                    "manufacturerPreferredArray");
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
        m_ComponentArray[i]->ApplyManufacturerPreferences(preferred);
}

void CProject::SerializeNotes(CArchive& ar, CQuorvexFile* file, WORD version)
{
    if (ar.IsStoring())
        StoreObjectArray(ar, file, m_NoteArray);
    else
        ProjectFileObjects::LoadRecords(ar, file, m_NoteArray, ClassTag::Note, version, "m_NoteArray");
}

CLinkedFile* CProject::FindLinkedFile(const CRuntimeClass* cls, const CString& path) const
{
    for (INT_PTR i = 0; i < m_LinkedFileArray.GetSize(); ++i) {
        CLinkedFile* linked = m_LinkedFileArray[i];
        if (linked->IsKindOf(cls) && linked->m_FileName.CompareNoCase(path) == 0)
            return linked;
    }
    return nullptr;
}
