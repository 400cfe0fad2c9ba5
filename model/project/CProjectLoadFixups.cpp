// What ends every load: the fixed steps that make a project just read usable, and the notices
// that tell the user what the load converted. Also the size snapping of metric entries.
#include "model/project/CProject.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CTransferAir.h"
#include "model/ConversionNotice.h"
#include "platform/core/MessageBox.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

// Named: the files of a unity build share one translation unit.
namespace ProjectLoadFixups {

// The notices of the conversion-notice bits, in the order they are shown.
struct Notice {
    DWORD m_Bit;
    const char* m_Text;
};
constexpr Notice NoticesBeforeRedundant[] = {
    {0x01, "The data required for the energy recovery, air-to-air component has changed.\n\nPlease enter new data "
           "for proper calculations."},
    {0x02, "The cooling coil load calculations have been updated.\n\nPlease verify the coil load calculations."},
    {0x04, "Some fan coil functionality has been removed. Contact Quorvex if you feel this functionality needs to "
           "be restored.\n\nPlease verify your fan coil design."},
    {0x08, "Some fluid-to-air heat pump functionality has been removed. Contact Quorvex if you feel this "
           "functionality needs to be restored.\n\nPlease verify your fluid-to-air heat pump design."},
};
constexpr const char* RedundantNotice =
    "The redundant feature of components has been removed.\n\nA duplicate component has been created, but not "
    "connected. Please position and connect the component for proper scheduling.";
constexpr Notice NoticesAfterRedundant[] = {
    {ConversionNotice::ElectricalData, "Some additional electrical data changed.\n\nPlease verify the additional "
                                       "electrical data entries in the project properties."},
    {0x40, "The electric condensate pump data has changed for boiler feed, condensate return, deaerator, and surge "
           "tank components.\n\nPlease verify the electrical data for these components."},
    {0x80, "The filter efficiency and type data have been changed to support MERV.\n\nPlease verify the MERV and "
           "type data for filters."},
};
constexpr const char* TransferAirNotice =
    "The transfer air implementation has changed.\n\nPlease edit the spaces and convert the old data.";

// The notice of the links that the load cut: how many, then the objects (at most
// CutLinksListed of them, the rest counted).
constexpr const char* CutLinksNotice =
    "Some objects in this project were linked in a ring or more than 256 levels deep, which a "
    "project cannot hold. %s:\n\n%s\nPlease check these objects.";
constexpr std::size_t CutLinksListed = 10;

// What a cut link held, in the notice.
const char* CutLinkText(CProject::CutLink::Kind kind)
{
    switch (kind) {
    case CProject::CutLink::Host:
        return "no longer attached to its host";
    case CProject::CutLink::LinkedCopy:
        return "no longer a linked copy";
    case CProject::CutLink::Container:
        return "no longer inside its container";
    }
    return "";
}

// The Coordination, Kinds Mask a loaded project starts with: every kind.
constexpr DWORD AllCoordinationKinds = 0xFF;
// How far a duplicate of a redundant unit stands from its source, in both directions.
constexpr double DuplicateOffset = 0.5; // drawing units

} // namespace ProjectLoadFixups

void CProject::RunLoadFixups()
{
    // The components just read build their symbols before any step asks for their ports, with
    // the connectors left where the file put them. Built later, by the first question about a
    // port (the network rebuild of the calculation asks), a symbol moves the connectors onto
    // its ports and tidies their routes, which moves components and tees by a stub on every
    // open and save.
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
        m_ComponentArray[i]->RebuildFromMaster(false, false);
    RemoveOrphanAnnotations();
    if (m_bOpeningExample) {
        // An example comes from another machine: its printer means nothing here.
        m_PrinterName.Empty();
        m_PaperSizeNumber = 0;
    }
    UpdateFloorPlanDetails();
    UpdatePageSize();
    m_CoordinationMask = ProjectLoadFixups::AllCoordinationKinds;
    if (m_UndoSuspend > 0 && !m_pDocument && m_UndoReplay == 0) {
        // A tee left with fewer than three connectors goes, with what hangs on it. In a project
        // without a document that records no undo nothing would take what goes: it is recorded
        // for this step alone and the record is dropped at once, which deletes it.
        RunRecordedAndDropped(&CProject::ReconnectAllComponents);
    } else {
        ReconnectAllComponents();
    }
    Calculate(false);
    // Only a completed calculation refreshes the annotations itself.
    if (m_bRecalculationNeeded)
        RefreshAnnotations();
    RefreshComponentsAfterLoad();
    const bool valvesSet = UpdateAirflowValveFlags();
    const bool aligned = AlignComponentsWithFlow();
    if (valvesSet || aligned)
        Calculate(false);
    FinishLoad();
    ResetUndo();
    ShowConversionNotices();
}

namespace ProjectLoadFixups {

// Walks the one-pointer chains of objects (host or link) and cuts the pointer of any object that
// closes a ring or would sit deeper than maxDepth. Each object is visited a bounded number of
// times: a walk stops at the first object whose depth is known.
template <class T, class Next, class Cut>
void LimitChains(const std::vector<T*>& starts, int maxDepth, Next next, Cut cut)
{
    std::unordered_map<const T*, int> depth; // known depth of each object reached
    std::unordered_set<const T*> onPath;
    std::vector<T*> path;
    for (T* start : starts) {
        if (!start || depth.count(start))
            continue;
        path.clear();
        onPath.clear();
        T* at = start;
        int base = -1; // depth of the object above the path's top; -1 when the top has none
        while (at) {
            if (const auto known = depth.find(at); known != depth.end()) {
                base = known->second;
                break;
            }
            if (!onPath.insert(at).second) {
                // A ring: the object that leads back into the path loses its pointer.
                cut(path.back());
                base = -1;
                break;
            }
            path.push_back(at);
            at = next(at);
        }
        // From the top of the path down: each object one deeper than the one above it.
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            int d = next(*it) ? base + 1 : 0;
            if (d > maxDepth) {
                cut(*it);
                d = 0;
            }
            depth.emplace(*it, d);
            base = d;
        }
    }
}

} // namespace ProjectLoadFixups

void CProject::LimitLoadedChains()
{
    std::vector<std::pair<const CProjectDispObj*, CutLink::Kind>> cut;
    std::vector<CComponent*> components;
    for (CComponent* component : m_ComponentArray)
        components.push_back(component);
    ProjectLoadFixups::LimitChains<CComponent>(
        components, MaxLoadedChainDepth, [](CComponent* c) { return c->m_pHost; },
        [&](CComponent* c) {
            c->AttachToHost(nullptr);
            cut.emplace_back(c, CutLink::Host);
        });
    std::vector<CConnector*> connectors;
    for (CConnector* connector : m_ConnectorArray)
        connectors.push_back(connector);
    ProjectLoadFixups::LimitChains<CConnector>(
        connectors, MaxLoadedChainDepth, [](CConnector* c) { return c->m_pLinkedConnector; },
        [&](CConnector* c) {
            c->SetLinkedConnector(nullptr);
            cut.emplace_back(c, CutLink::LinkedCopy);
        });

    // Containers inside containers: an object's container is the one its first physical
    // connection names. An object that closes a ring or would sit deeper than the limit leaves
    // its container: every connection that holds it is dropped.
    std::unordered_map<const CProjectDispObj*, CProjectDispObj*> containerOf;
    std::vector<CProjectDispObj*> contained;
    for (CPhysicalConnection* connection : m_PhysicalConnectionArray) {
        if (connection && connection->m_pContained &&
            containerOf.emplace(connection->m_pContained, connection->m_pContainer).second)
            contained.push_back(connection->m_pContained);
    }
    std::unordered_set<const CProjectDispObj*> released;
    ProjectLoadFixups::LimitChains<CProjectDispObj>(
        contained, MaxLoadedChainDepth,
        [&](CProjectDispObj* obj) -> CProjectDispObj* {
            const auto it = containerOf.find(obj);
            return it != containerOf.end() && !released.count(obj) ? it->second : nullptr;
        },
        [&](CProjectDispObj* obj) {
            released.insert(obj);
            cut.emplace_back(obj, CutLink::Container);
        });
    for (int i = static_cast<int>(m_PhysicalConnectionArray.GetSize()) - 1; i >= 0 && !released.empty(); --i) {
        CPhysicalConnection* connection = m_PhysicalConnectionArray.GetAt(i);
        if (connection && released.count(connection->m_pContained)) {
            RemovePhysicalConnectionAt(i);
            delete connection;
        }
    }

    // Named once every chain is cut, so that no tag walks a chain that is still too deep; the
    // objects may go before the notice is shown, their names stay. Only the objects the notice
    // lists are named: a tag may count its way through the whole list.
    for (const auto& [obj, kind] : cut) {
        if (m_CutLinks.size() >= ProjectLoadFixups::CutLinksListed) {
            m_CutLinks.push_back({CString(), kind});
            continue;
        }
        CString type;
        CString tag;
        obj->GetTypeName(type);
        obj->GetTag(tag, -1);
        if (type == "???")
            type.Empty(); // a class without a name of its own
        CString name = type.IsEmpty() || tag.IsEmpty() ? type + tag : type + " " + tag;
        if (name.IsEmpty())
            name = "An object without a tag";
        m_CutLinks.push_back({name, kind});
    }
}

void CProject::RemoveOrphanAnnotations()
{
    for (INT_PTR i = m_AnnotationArray.GetSize() - 1; i >= 0; --i) {
        if (i >= m_AnnotationArray.GetSize())
            continue;
        CAnnotation* annotation = m_AnnotationArray[i];
        const bool owned = annotation->IsKindOf(RUNTIME_CLASS(CAnnotationComponent)) ||
                           annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) ||
                           annotation->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj));
        if (!owned || static_cast<CAnnotationOwned*>(annotation)->m_pOwner)
            continue;
        const bool recorded = m_UndoSuspend == 0;
        // Without an undo item nothing else takes the removed annotation.
        if (RemoveObject(annotation) && !recorded)
            delete annotation;
    }
}

// The floor-plan details' own update comes with the floor-plan details' behaviour; until then
// a loaded detail keeps what it read.
void CProject::UpdateFloorPlanDetails() {}

void CProject::RefreshComponentsAfterLoad()
{
    CComponentArray attached;
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray[i];
        component->RebuildFromMaster(true, false);
        attached.RemoveAll();
        GetAttachedComponents(attached, component);
        for (INT_PTR j = 0; j < attached.GetSize(); ++j)
            attached[j]->RebuildFromMaster(true, false);
    }
}

// The control airflow valve's air side and the value requests that find it come with the valves
// and the value-request resolver; until then no valve is set.
bool CProject::UpdateAirflowValveFlags()
{
    return false;
}

bool CProject::AlignComponentsWithFlow()
{
    bool changed = false;
    for (int index = 0;; ++index) {
        const CConnectInfo* record = GetConnectInfo(index);
        if (!record || !record->m_pConnector)
            break;
        if (record->m_pComponent && record->m_pComponent->AlignWithFlow())
            changed = true;
    }
    return changed;
}

void CProject::FinishLoad()
{
    SetModified();
    RelayoutAnnotations();
    UpdatePageCount(false);
}

void CProject::ShowConversionNotices()
{
    if (m_TransferAirArray.GetSize() != 0)
        AfxMessageBox(ProjectLoadFixups::TransferAirNotice, MB_OK);
    for (const ProjectLoadFixups::Notice& notice : ProjectLoadFixups::NoticesBeforeRedundant)
        if (m_ConversionNotices & notice.m_Bit)
            AfxMessageBox(notice.m_Text, MB_OK);

    if (m_ConversionNotices & ConversionNotice::RedundantUnits) {
        for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
            CComponent* source = m_ComponentArray[i];
            if (!source->TakeRedundantFlag())
                continue;
            source->RebuildFromMaster(true, false);
            CComponent* duplicate = source->Clone();
            duplicate->MoveBy(CPointD(ProjectLoadFixups::DuplicateOffset, ProjectLoadFixups::DuplicateOffset));
            InsertComponentAt(duplicate, static_cast<int>(i) + 1);
        }
        AfxMessageBox(ProjectLoadFixups::RedundantNotice, MB_OK);
    }

    for (const ProjectLoadFixups::Notice& notice : ProjectLoadFixups::NoticesAfterRedundant)
        if (m_ConversionNotices & notice.m_Bit)
            AfxMessageBox(notice.m_Text, MB_OK);

    if (!m_CutLinks.empty()) {
        CString list;
        for (std::size_t i = 0; i < m_CutLinks.size() && i < ProjectLoadFixups::CutLinksListed; ++i)
            list += m_CutLinks[i].m_Object + ": " + ProjectLoadFixups::CutLinkText(m_CutLinks[i].m_Kind) + "\n";
        if (m_CutLinks.size() > ProjectLoadFixups::CutLinksListed) {
            CString more;
            more.Format("and %d more\n", static_cast<int>(m_CutLinks.size() - ProjectLoadFixups::CutLinksListed));
            list += more;
        }
        CString count;
        if (m_CutLinks.size() == 1)
            count = "One link was cut";
        else
            count.Format("%d links were cut", static_cast<int>(m_CutLinks.size()));
        CString text;
        text.Format(ProjectLoadFixups::CutLinksNotice, count.GetString(), list.GetString());
        m_CutLinks.clear();
        AfxMessageBox(text, MB_OK);
    }
}

void CProject::AdjustNominalSize(double& size) const
{
    m_UnitSystem.AdjustNominalSize(size);
}

void CProject::AdjustMotorSize(double& size) const
{
    m_UnitSystem.AdjustMotorSize(size);
}
