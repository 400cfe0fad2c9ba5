// Delete, Cut, Copy and Paste of the view, and the insertion of a project read from the clipboard
// or a file. The clipboard holds the bytes of a project file of a temporary project that borrows
// the copied objects, and a picture of them (SVG).
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedData.h"
#include "model/CLinkedFile.h"
#include "model/CMyDC.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectShape.h"
#include "model/CControlsViewport.h"
#include "model/project/CUndoItems.h"
#include "platform/core/CFile.h"
#include "platform/ui/CDocument.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CSvgDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Clipboard.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_set>
#include <vector>

CQuorvexView::ProjectFileWriter CQuorvexView::s_pWriteProjectFile = nullptr;
CQuorvexView::ProjectFileReader CQuorvexView::s_pReadProjectFile = nullptr;
bool (*CQuorvexView::s_pAskMergeGroups)(int& groups) = nullptr;
bool (*CQuorvexView::s_pAskInsertPath)(CString& path) = nullptr;

namespace {

// The title of the file dialog of File Insert...: "Insert".
constexpr UINT IdsInsertTitle = 190;

UINT ClipboardProjectFormat()
{
    return RegisterClipboardFormat("Quorvex Project");
}

// An annotation that goes where its owner goes: of a connector or of a floor-plan object.
bool FollowsItsOwner(const CProjectDispObj* obj)
{
    if (!obj->IsKindOf(RUNTIME_CLASS(CAnnotation)))
        return false;
    const CProjectDispObj* owner = static_cast<const CAnnotation*>(obj)->GetOwnerObject();
    return owner && (owner->IsKindOf(RUNTIME_CLASS(CConnector)) || owner->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)));
}

bool ProjectHasObjects(const CProject& project)
{
    return project.m_ComponentArray.GetSize() > 0 || project.m_ConnectorArray.GetSize() > 0 ||
           project.m_AnnotationArray.GetSize() > 0 || project.m_ProjectShapeArray.GetSize() > 0 ||
           project.m_FloorPlanWallArray.GetSize() > 0 || project.m_FloorPlanRoomArray.GetSize() > 0 ||
           project.m_FloorPlanObjArray.GetSize() > 0 || project.m_ControlsViewportArray.GetSize() > 0;
}

// What a copy takes: the objects by list, in the order they were met, and the containment
// records between them.
struct CopySet {
    std::vector<CComponent*> components;
    std::vector<CConnector*> connectors;
    std::vector<CAnnotation*> annotations;
    std::vector<CFloorPlanWall*> walls;
    std::vector<CFloorPlanRoom*> rooms;
    std::vector<CFloorPlanObj*> floorPlanObjs;
    std::vector<CProjectShape*> shapes;
    std::vector<std::pair<CProjectDispObj*, CProjectDispObj*>> connections; // container, contained
    std::unordered_set<const CProjectDispObj*> taken;

    bool Take(CProjectDispObj* obj)
    {
        return taken.insert(obj).second;
    }
    void AddComponent(CComponent* c)
    {
        if (Take(c))
            components.push_back(c);
    }
    void AddWall(CFloorPlanWall* w)
    {
        if (Take(w))
            walls.push_back(w);
    }
};

// The chain obj, container(obj), container(container(obj)) ... through the physical
// connections, innermost first. Bounded by the number of records, so a damaged cycle ends.
template <class Finder>
std::vector<CProjectDispObj*> ContainerChain(const CProject& project, CProjectDispObj* obj, Finder find)
{
    std::vector<CProjectDispObj*> chain{obj};
    const INT_PTR limit = project.m_PhysicalConnectionArray.GetSize();
    for (INT_PTR i = 0; i < limit; ++i) {
        CProjectDispObj* next = find(chain.back());
        if (!next || std::find(chain.begin(), chain.end(), next) != chain.end())
            break;
        chain.push_back(next);
    }
    return chain;
}

// Components after their hosts and containers, as the file needs them when it is read back.
std::vector<CComponent*> ContainersFirst(const CProject& project, const std::vector<CComponent*>& components)
{
    std::unordered_set<const CProjectDispObj*> listed(components.begin(), components.end());
    std::unordered_set<const CProjectDispObj*> placed;
    std::vector<CComponent*> out;
    out.reserve(components.size());
    std::vector<CComponent*> stack;
    for (CComponent* c : components) {
        stack.push_back(c);
        while (!stack.empty()) {
            CComponent* top = stack.back();
            if (placed.count(top)) {
                stack.pop_back();
                continue;
            }
            CComponent* before = nullptr;
            for (CComponent* first : {top->m_pHost, project.FindContainerComponent(top, false)})
                if (first && first != top && listed.count(first) && !placed.count(first) &&
                    std::find(stack.begin(), stack.end(), first) == stack.end())
                    before = first;
            if (before) {
                stack.push_back(before);
                continue;
            }
            placed.insert(top);
            out.push_back(top);
            stack.pop_back();
        }
    }
    return out;
}

} // namespace

// ---- Delete and Cut

void CQuorvexView::OnEditDelete()
{
    CProject* project = GetEditableProject();
    if (!project || m_SelectionArray.IsEmpty())
        return;
    project->RequestNewUndoStep();
    CProjectDispObjArray selection;
    for (CProjectDispObj* obj : m_SelectionArray)
        selection.Add(obj);
    // The other views drop the objects from their selections.
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(this, HintObjectsLeaving, &selection);
    ++project->m_NetworkRebuildSuspend;
    bool removed = false;
    bool wallRemoved = false;
    // Rooms follow from their walls and are never deleted themselves; components go after the
    // rest, since removing a connector or a wall may ask them to re-attach.
    for (INT_PTR i = selection.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = selection[i];
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)) || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
            continue;
        const bool wall = obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall));
        if (project->RemoveObject(obj)) {
            removed = true;
            wallRemoved = wallRemoved || wall;
        }
    }
    CProjectDispObjArray details;
    for (INT_PTR i = selection.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = selection[i];
        if (!obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            continue;
        // A component placed in a floor-plan detail that is not selected takes the detail along.
        CComponent* detail = project->GetFloorPlanDetailHost(static_cast<CComponent*>(obj));
        if (detail && selection.Find(detail) < 0 && details.Find(detail) < 0)
            details.Add(detail);
        removed = project->RemoveObject(obj) || removed;
    }
    m_SelectionArray.RemoveAll();
    for (INT_PTR i = details.GetSize() - 1; i >= 0; --i)
        removed = project->RemoveObject(details[i]) || removed;
    --project->m_NetworkRebuildSuspend;
    if (removed) {
        if (wallRemoved)
            project->JoinWalls();
        project->ReconnectAllComponents();
        project->Calculate(false);
        project->SetModified();
    }
    Invalidate(FALSE);
}

void CQuorvexView::OnEditCut()
{
    if (!GetEditableProject())
        return;
    OnEditCopy();
    OnEditDelete();
}

void CQuorvexView::OnUpdateDeleteCut(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() && !m_SelectionArray.IsEmpty());
}

void CQuorvexView::OnUpdateCopy(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetProject() && !m_SelectionArray.IsEmpty() && s_pWriteProjectFile);
}

// ---- Copy

void CQuorvexView::CollectCopy(CProject& copy)
{
    CProject* source = GetProject();
    CopySet set;
    const bool several = m_SelectionArray.GetSize() > 1;
    auto selected = [this](const CProjectDispObj* obj) { return obj && IsSelected(obj); };
    auto findContainer = [source](CProjectDispObj* obj) { return source->FindContainerComponent(obj, false); };
    std::vector<CAnnotation*> collected;
    auto collectAnnotations = [&](const CProjectDispObj* owner) {
        CAnnotationArray annotations;
        source->GetAttachedAnnotations(owner, annotations);
        for (CAnnotation* a : annotations)
            collected.push_back(a);
    };

    for (CProjectDispObj* obj : m_SelectionArray) {
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* c = static_cast<CComponent*>(obj);
            if (c->m_bViewportCopy)
                continue;
            // An accessory brings its host and the host's containers, not their other contents.
            if (c->m_pHost) {
                const auto chain = ContainerChain(*source, c->m_pHost, findContainer);
                for (size_t i = chain.size(); i-- > 0;) {
                    auto* link = static_cast<CComponent*>(chain[i]);
                    if (!selected(link))
                        set.AddComponent(link);
                    if (i > 0)
                        set.connections.emplace_back(link, chain[i - 1]);
                }
            }
            if (several) {
                const auto chain = ContainerChain(*source, c, findContainer);
                for (size_t i = chain.size(); i-- > 1;) {
                    auto* link = static_cast<CComponent*>(chain[i]);
                    if (!selected(link) && source->GetFloorPlanDetailHost(link))
                        continue;
                    if (!selected(link))
                        set.AddComponent(link);
                    set.connections.emplace_back(link, chain[i - 1]);
                }
            }
            set.AddComponent(c);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
            auto* k = static_cast<CConnector*>(obj);
            if (k->m_bViewportCopy)
                continue;
            // Only a connector whose ends both come along (or whose finish is free).
            const auto endQualifies = [&](CComponent* c) {
                return selected(c) && !c->m_bViewportCopy;
            };
            if (!endQualifies(k->m_pStartComponent) || (k->m_pEndComponent && !endQualifies(k->m_pEndComponent)))
                continue;
            if (several) {
                const auto chain = ContainerChain(*source, k, [source](CProjectDispObj* o) {
                    return source->FindContainer(o, false);
                });
                for (size_t i = chain.size(); i-- > 1;) {
                    CProjectDispObj* link = chain[i];
                    const bool detailAccessory = link->IsKindOf(RUNTIME_CLASS(CComponent)) &&
                                                 source->GetFloorPlanDetailHost(static_cast<CComponent*>(link));
                    if (selected(link) || !detailAccessory)
                        set.connections.emplace_back(link, chain[i - 1]);
                }
            }
            if (set.Take(k))
                set.connectors.push_back(k);
            CAnnotationArray annotations;
            source->GetConnectorAnnotations(k, annotations);
            for (CAnnotation* a : annotations)
                collected.push_back(a);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CAnnotationText))) {
            if (set.Take(obj))
                set.annotations.push_back(static_cast<CAnnotation*>(obj));
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))) {
            set.AddWall(static_cast<CFloorPlanWall*>(obj));
            collectAnnotations(obj);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))) {
            auto* room = static_cast<CFloorPlanRoom*>(obj);
            if (set.Take(room))
                set.rooms.push_back(room);
            collectAnnotations(room);
            // A room is drawn by its walls: they come along.
            for (CFloorPlanWall* wall : room->m_WallArray)
                set.AddWall(wall);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
            if (several) {
                const auto chain = ContainerChain(*source, obj, [source](CProjectDispObj* o) {
                    return source->FindContainerFloorPlanObj(o);
                });
                for (size_t i = chain.size(); i-- > 1;) {
                    CProjectDispObj* link = chain[i];
                    if (link->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)) && !selected(link))
                        set.AddWall(static_cast<CFloorPlanWall*>(link));
                    set.connections.emplace_back(link, chain[i - 1]);
                }
            }
            if (set.Take(obj))
                set.floorPlanObjs.push_back(static_cast<CFloorPlanObj*>(obj));
            collectAnnotations(obj);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CProjectShape))) {
            if (set.Take(obj))
                set.shapes.push_back(static_cast<CProjectShape*>(obj));
        }
    }

    // The copy's lists, in the order met; components behind their hosts and containers.
    for (CComponent* c : ContainersFirst(*source, set.components))
        copy.InsertComponent(c, nullptr);
    for (CConnector* k : set.connectors)
        copy.InsertConnector(k);
    for (CFloorPlanWall* w : set.walls)
        copy.InsertFloorPlanWall(w, nullptr);
    for (CFloorPlanRoom* r : set.rooms)
        copy.InsertFloorPlanRoom(r, nullptr);
    for (CFloorPlanObj* o : set.floorPlanObjs)
        copy.InsertFloorPlanObj(o, nullptr);
    for (CProjectShape* s : set.shapes)
        copy.InsertProjectShape(s, nullptr);
    for (CAnnotation* a : set.annotations)
        copy.InsertAnnotation(a);
    for (CAnnotation* a : collected)
        if (set.Take(a))
            copy.InsertAnnotation(a);
    for (const auto& [container, contained] : set.connections)
        copy.InsertPhysicalConnection(new CPhysicalConnection(&copy, container, contained));

    // Linked load files: a copy of each link that feeds a copied component, holding copies of
    // those components' data links only. The copy owns these.
    for (CLinkedFile* file : source->m_LinkedFileArray) {
        if (!file)
            continue;
        CLinkedFile* link = nullptr;
        for (CLinkedData* record : file->m_LinkedDataArray) {
            if (!record || !record->m_Component || !set.taken.count(record->m_Component))
                continue;
            if (!link) {
                link = file->Clone();
                copy.InsertLinkedFile(link);
            }
            copy.InsertLinkedData(record->Clone(), link);
        }
    }
}

double CQuorvexView::ClipboardPictureScale(const CSizeD& extent, double pixelsPerInch)
{
    // The whole drawing fits 16-bit picture coordinates with a tenth to spare. A drawing with no
    // extent (nothing right of or below the origin) keeps scale 1.
    const double largest = std::max(extent.cx, extent.cy) * pixelsPerInch;
    if (!(largest > 0.0) || !std::isfinite(largest))
        return 1.0;
    return std::min(1.0, 32767.0 / largest * 0.9);
}

CString CQuorvexView::DrawClipboardPicture()
{
    CProject* project = GetProject();
    CRectD g;
    m_SelectionArray.GetDisplayBounds(g);
    g.NormalizeRect();
    if (!project || g.Width() <= 0.0 || g.Height() <= 0.0)
        return CString();
    const double s = ClipboardPictureScale(project->GetDrawingExtent(), 96.0);
    const double px = 96.0 * s; // device pixels per drawing inch
    const CRect r(static_cast<int>(std::floor(g.left * px)), static_cast<int>(std::floor(g.top * px)),
                  static_cast<int>(std::ceil(g.right * px)), static_cast<int>(std::ceil(g.bottom * px)));
    CSvgDC svg(CDeviceCaps::Screen(std::max(1, r.Width()), std::max(1, r.Height())));
    svg.SetWindowOrg(r.left, r.top);
    CMyDC dc(&svg, s);
    project->DrawSelection(dc, m_SelectionArray);
    return svg.GetSvg();
}

void CQuorvexView::OnEditCopy()
{
    CProject* source = GetProject();
    if (!source || m_SelectionArray.IsEmpty() || !s_pWriteProjectFile)
        return;
    std::vector<BYTE> bytes;
    bool written = false;
    {
        // A project without a document records no undo and rebuilds no network; borrowing, it
        // owns none of the objects it lists.
        CProject copy;
        copy.CopySettingsFrom(*source);
        copy.m_bBorrowedObjects = 1;
        try {
            CollectCopy(copy);
            written = s_pWriteProjectFile(copy, bytes);
        } catch (CException& e) {
            AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
            written = false;
        }
    }
    // Listing them in the copy pointed the objects at it.
    source->AttachAllObjects();
    if (!written)
        return;
    const CString picture = DrawClipboardPicture();
    CClipboardService& clipboard = CClipboardService::Get();
    if (!clipboard.Open(this))
        return;
    clipboard.Empty();
    clipboard.SetData(ClipboardProjectFormat(), std::move(bytes));
    if (!picture.IsEmpty()) {
        const char* text = picture.GetString();
        clipboard.SetData(CF_METAFILEPICT, std::vector<BYTE>(text, text + picture.GetLength()));
    }
    clipboard.Close();
}

// ---- Paste, merge and insert

std::unique_ptr<CProject> CQuorvexView::ReadClipboardProject()
{
    if (!s_pReadProjectFile)
        return nullptr;
    std::vector<BYTE> bytes;
    CClipboardService& clipboard = CClipboardService::Get();
    if (!clipboard.Open(this))
        return nullptr;
    const bool held = clipboard.IsFormatAvailable(ClipboardProjectFormat()) &&
                      clipboard.GetData(ClipboardProjectFormat(), bytes);
    clipboard.Close();
    if (!held)
        return nullptr;
    CMemFile file(bytes.data(), bytes.size());
    return ReadProjectFrom(file);
}

std::unique_ptr<CProject> CQuorvexView::ReadProjectFrom(CFile& file)
{
    try {
        return std::unique_ptr<CProject>(s_pReadProjectFile(file, GetDocument()));
    } catch (CUserException&) {
        return nullptr; // the reader has told the user already
    } catch (CException& e) {
        // The reader's own message; nothing is inserted.
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
}

void CQuorvexView::OnEditPaste()
{
    if (!GetEditableProject())
        return;
    std::unique_ptr<CProject> read = ReadClipboardProject();
    if (!read)
        return;
    if (ProjectHasObjects(*read))
        InsertProject(*read);
    else
        MergeProjectProperties(*read); // a copy of settings only
}

void CQuorvexView::OnMergeProjectProperties()
{
    if (!GetEditableProject())
        return;
    if (std::unique_ptr<CProject> read = ReadClipboardProject())
        MergeProjectProperties(*read);
}

void CQuorvexView::MergeProjectProperties(CProject& source)
{
    CProject* project = GetEditableProject();
    int groups = 0;
    if (!project || !s_pAskMergeGroups || !s_pAskMergeGroups(groups))
        return;
    project->RequestNewUndoStep();
    project->AddUndoItem(new CUndoProjectModify(project));
    project->MergeProjectProperties(source, groups);
    project->SetModified();
}

void CQuorvexView::InsertProject(CProject& source)
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    OnUpdate(nullptr, HintClearSelection, nullptr);
    project->RequestNewUndoStep();
    // The objects that come, by address only: an annotation equal to one the project shows is
    // deleted by the merge and must not be looked at.
    std::unordered_set<const void*> coming;
    auto note = [&coming](auto& list) {
        for (auto* obj : list)
            coming.insert(obj);
    };
    note(source.m_ComponentArray);
    note(source.m_ConnectorArray);
    note(source.m_FloorPlanWallArray);
    note(source.m_FloorPlanRoomArray);
    note(source.m_FloorPlanObjArray);
    note(source.m_ProjectShapeArray);
    note(source.m_ControlsViewportArray);
    note(source.m_AnnotationArray);
    project->MergeProject(source);
    // The read project keeps its pointers; the objects are this project's now.
    source.m_bBorrowedObjects = 1;

    CProjectDispObjArray inserted;
    auto take = [&](auto& list) {
        for (auto* obj : list)
            if (coming.count(obj))
                inserted.Add(obj);
    };
    take(project->m_ComponentArray);
    take(project->m_ConnectorArray);
    take(project->m_FloorPlanWallArray);
    take(project->m_FloorPlanRoomArray);
    take(project->m_FloorPlanObjArray);
    take(project->m_ProjectShapeArray);
    take(project->m_ControlsViewportArray);
    take(project->m_AnnotationArray);
    if (inserted.IsEmpty())
        return; // nothing to place

    // The objects' common top-left corner goes to the mouse.
    double left = 0.0;
    double top = 0.0;
    bool started = false;
    bool floorPlan = false;
    for (CProjectDispObj* obj : inserted) {
        CRectD b;
        obj->GetBounds(b);
        b.NormalizeRect();
        left = started ? std::min(left, b.left) : b.left;
        top = started ? std::min(top, b.top) : b.top;
        started = true;
        floorPlan = floorPlan || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj));
    }
    CPointD target = DeviceToModel(m_LastMousePoint);
    // Floor-plan objects land on the floor-plan grid (snapped in floor-plan inches).
    if (floorPlan)
        target = project->ApplyFloorPlanScaleToPoint(project->UnscalePointToGrid(target));
    const CPointD offset(target.x - left, target.y - top);
    ++project->m_RerouteSuspend;
    ++project->m_NetworkRebuildSuspend;
    for (CProjectDispObj* obj : inserted)
        if (!project->FindContainer(obj, false) && !FollowsItsOwner(obj))
            obj->Offset(offset);
    --project->m_NetworkRebuildSuspend;
    --project->m_RerouteSuspend;
    project->RerouteConnectorsOf(inserted, false);
    project->UpdatePageCount(false);

    // The objects follow the mouse until a click places them.
    ClearPending();
    m_SelectionArray.RemoveAll();
    for (CProjectDispObj* obj : inserted) {
        m_SelectionArray.Add(obj);
        m_PendingArray.Add(obj);
    }
    if (inserted.GetSize() == 1 && inserted[0]->IsKindOf(RUNTIME_CLASS(CComponent))) {
        m_nEditMode = ModeInsertComponent;
        CreateAttachedForInsertion(static_cast<CComponent*>(inserted[0]));
    } else if (inserted.GetSize() == 1 && inserted[0]->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
        m_nEditMode = ModeInsertFloorPlanObj;
    } else {
        m_nEditMode = ModePlaceBuild;
    }
    UpdateCursor();
    Invalidate(FALSE);
}

void CQuorvexView::OnFileInsert()
{
    if (!GetEditableProject() || !s_pReadProjectFile)
        return;
    CString path;
    CWinApp* app = AfxGetApp();
    const bool chosen = s_pAskInsertPath ? s_pAskInsertPath(path)
                                         : app && app->DoPromptFileName(path, IdsInsertTitle,
                                                                        OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, true, nullptr);
    if (!chosen)
        return;
    CFile file;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(CString("Unable to open ") + path, MB_OK);
        return;
    }
    std::unique_ptr<CProject> read = ReadProjectFrom(file);
    if (!read)
        return;
    // The project's own project annotations stay the only ones.
    for (INT_PTR i = read->m_AnnotationArray.GetSize() - 1; i >= 0; --i)
        if (read->m_AnnotationArray[i]->IsKindOf(RUNTIME_CLASS(CAnnotationProject)))
            read->RemoveObject(read->m_AnnotationArray[i]);
    InsertProject(*read);
}
