// libFuzzer target: what a loaded project does next. The bytes go through the whole project
// reader, with every class the program knows; for every input that loads, the project is drawn
// on a recording device context, hit-tested, selected, saved, reloaded and saved again (the two
// saves must be byte-identical), calculated, its network rebuilt, saved and reloaded again (the
// same rule), and its objects are removed and the removal undone and redone (the lists must
// come back exactly). The same bytes are also pasted from the clipboard through the view into
// an empty project: bytes the reader refuses must paste nothing. A broken rule aborts, so libFuzzer keeps the input as a crash.
//   ./build-fuzz/fuzz/project_fuzz_seeds corpus && ./build-fuzz/fuzz/project_after_load_fuzz corpus
#include "app/CQuorvexProjectFile.h"
#include "fuzz/ProjectFuzz.h"
#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewport.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CMyDC.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectDispObj.h"
#include "model/CProjectShape.h"
#include "model/CTransferAir.h"
#include "model/project/CProject.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CRecordingDC.h"
#include "platform/ui/Clipboard.h"
#include "view/CQuorvexView.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void Broken(const char* rule)
{
    std::fprintf(stderr, "project_after_load_fuzz: %s\n", rule);
    std::abort();
}

// A project file whose project works as a document's does: undo is recorded and the network
// rebuilt (a project made without a document keeps both suspended).
std::unique_ptr<CQuorvexProjectFile> NewEditableFile()
{
    auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
    CProject* project = file->GetProject();
    --project->m_UndoSuspend;
    --project->m_NetworkRebuildSuspend;
    return file;
}

// The loaded file, or null when the reader refused the bytes.
std::unique_ptr<CQuorvexProjectFile> Load(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<CQuorvexProjectFile> file = NewEditableFile();
    CMemFile mem(data, size);
    try {
        CArchive ar(&mem, CArchive::load);
        file->Serialize(ar);
    } catch (const CException&) {
        return nullptr;
    }
    return file;
}

std::vector<std::uint8_t> Save(CQuorvexProjectFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return std::vector<std::uint8_t>(mem.GetData(), mem.GetData() + mem.GetLength());
}

template <class TArray> void Append(std::vector<const CObject*>& out, const TArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out.push_back(array[i]);
    out.push_back(nullptr); // ends the list, so that an element cannot move to the next list
}

// Every list that a removal and its undo touch, in order.
std::vector<const CObject*> Lists(const CProject& p)
{
    std::vector<const CObject*> out;
    Append(out, p.m_ComponentArray);
    Append(out, p.m_ConnectorArray);
    Append(out, p.m_TransferAirArray);
    Append(out, p.m_FloorPlanWallArray);
    Append(out, p.m_FloorPlanRoomArray);
    Append(out, p.m_FloorPlanObjArray);
    Append(out, p.m_AnnotationArray);
    Append(out, p.m_ProjectShapeArray);
    Append(out, p.m_ControlsViewportArray);
    Append(out, p.m_PhysicalConnectionArray);
    Append(out, p.m_LinkedFileArray);
    return out;
}

class Selection : public CProject::CSelectionList {
public:
    void AddToSelection(CProjectDispObj* obj, int) override { m_Objects.push_back(obj); }
    std::vector<CProjectDispObj*> m_Objects;
};

template <class TArray> void DrawList(CMyDC& dc, const TArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        array[i]->Draw(dc);
}

void DrawAndHitTest(CProject& p, const std::vector<CProjectDispObj*>& selected)
{
    CRecordingDC recording(CDeviceCaps::Screen(800, 600));
    {
        CMyDC dc(&recording, 1.0);
        DrawList(dc, p.m_ControlsViewportArray);
        DrawList(dc, p.m_ProjectShapeArray);
        p.DrawFloorPlan(dc);
        DrawList(dc, p.m_ConnectorArray);
        DrawList(dc, p.m_ComponentArray);
        DrawList(dc, p.m_AnnotationArray);
        for (std::size_t i = 0; i < selected.size() && i < 64; ++i) {
            selected[i]->DrawHighlight(dc);
            selected[i]->DrawHandles(dc);
        }
    }
    (void)p.HitTestPoint(CPointD(0.0, 0.0));
    (void)p.HitTestPoint(CPointD(4.0, 2.0));
    for (std::size_t i = 0; i < selected.size() && i < 16; ++i) {
        CRectD bounds;
        selected[i]->GetDisplayBounds(bounds, false);
        const CPointD centre((bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0);
        (void)p.HitTestPoint(centre);
        (void)p.HitTest(bounds, selected[i], nullptr, false);
        (void)p.FindComponentAtPoint(centre, nullptr);
    }
    Selection inRect;
    p.SelectObjectsInRect(CRectD(-100.0, -100.0, 100.0, 100.0), inRect);
}

// Removes the objects as one step, then undoes and redoes it twice; the lists must match the
// state before and after each time.
void RemoveUndoRedo(CProject& p, const std::vector<CProjectDispObj*>& objects)
{
    p.ResetUndo();
    const std::vector<const CObject*> before = Lists(p);
    p.RequestNewUndoStep();
    for (CProjectDispObj* obj : objects)
        (void)p.RemoveObject(obj);
    p.CloseUndoStep();
    const std::vector<const CObject*> after = Lists(p);
    if (after == before)
        return;
    for (int round = 0; round < 2; ++round) {
        p.Undo();
        if (Lists(p) != before)
            Broken("undo did not bring the lists back");
        p.Redo();
        if (Lists(p) != after)
            Broken("redo did not remove the same objects");
    }
    p.Undo();
    if (Lists(p) != before)
        Broken("the last undo did not bring the lists back");
}

// The bytes on the clipboard, pasted by a view into an empty project.
void PasteIntoEmptyProject(const std::uint8_t* data, std::size_t size, bool loads)
{
    CMemoryClipboard clipboard;
    CClipboardService* previous = CClipboardService::Install(&clipboard);
    clipboard.Open(nullptr);
    clipboard.Empty();
    clipboard.SetData(RegisterClipboardFormat("Quorvex Project"), std::vector<BYTE>(data, data + size));
    clipboard.Close();
    CQuorvexView::s_pWriteProjectFile = CQuorvexProjectFile::WriteBytes;
    CQuorvexView::s_pReadProjectFile = CQuorvexProjectFile::ReadFrom;
    {
        CProject target;
        CQuorvexView view;
        view.SetProject(&target);
        view.OnEditPaste();
        const bool pasted = target.m_ComponentArray.GetSize() > 0 || target.m_ConnectorArray.GetSize() > 0 ||
                            target.m_AnnotationArray.GetSize() > 0 || target.m_ProjectShapeArray.GetSize() > 0 ||
                            target.m_FloorPlanWallArray.GetSize() > 0 || target.m_FloorPlanObjArray.GetSize() > 0;
        if (!loads && pasted)
            Broken("bytes the reader refuses pasted something");
        view.SetEditMode(CQuorvexView::ModeSelect);
    }
    CClipboardService::Install(previous);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        ProjectFuzz::StartLikeTheProgram();
        return true;
    }();
    (void)ready;

    std::unique_ptr<CQuorvexProjectFile> file = Load(data, size);
    PasteIntoEmptyProject(data, size, file != nullptr);
    if (!file)
        return 0;
    CProject& project = *file->GetProject();

    Selection all;
    project.SelectAllObjects(all);
    DrawAndHitTest(project, all.m_Objects);

    const std::vector<std::uint8_t> first = Save(*file);
    std::unique_ptr<CQuorvexProjectFile> reloaded = Load(first.data(), first.size());
    if (!reloaded)
        Broken("a saved project did not load again");
    if (Save(*reloaded) != first)
        Broken("the save of the reloaded project differs from the first save");

    // The calculation as the window runs it and a rebuild of the network; what they computed
    // must survive a save and a reload.
    project.Calculate(true);
    project.RebuildNetwork();
    const std::vector<std::uint8_t> computed = Save(*file);
    std::unique_ptr<CQuorvexProjectFile> computedReloaded = Load(computed.data(), computed.size());
    if (!computedReloaded)
        Broken("a calculated project did not load again");
    if (Save(*computedReloaded) != computed)
        Broken("the save of the reloaded calculated project differs from its first save");

    // The first component alone (its cascade), then everything selected.
    if (project.m_ComponentArray.GetSize() > 0)
        RemoveUndoRedo(project, {project.m_ComponentArray[0]});
    RemoveUndoRedo(project, all.m_Objects);
    return 0;
}
