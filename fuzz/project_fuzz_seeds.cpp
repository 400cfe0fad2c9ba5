// Writes the seed corpus of project_fuzz and project_after_load_fuzz into the folder given:
// project files of the current version, from an empty project to one with an object in each
// list the model builds, a loop of every component family, and projects of long host, link and containment chains.
//   project_fuzz_seeds <folder>
#include "app/CQuorvexProjectFile.h"
#include "fuzz/ProjectFuzz.h"
#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "components/pumps/CPump.h"
#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "model/CAnnotationComponent.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CCostData.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CNote.h"
#include "model/CPhysicalConnection.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/project/CProject.h"
#include "platform/core/CFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

bool Write(const std::filesystem::path& path, const std::function<void(CProject&)>& fill)
{
    CQuorvexProjectFile file(nullptr, true);
    fill(*file.GetProject());
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mem.GetData()), static_cast<std::streamsize>(mem.GetLength()));
    return static_cast<bool>(out);
}

void FillAll(CProject& p)
{
    auto* plenum = new CPlenum(&p);
    auto* space = new CSpace(&p);
    auto* component = new CComponent(&p);
    component->SetPosition(CPointD(4.0, 2.0));
    p.InsertComponentAt(plenum, 0);
    p.InsertComponentAt(space, 1);
    p.InsertComponentAt(component, 2);
    auto* connector = new CConnector(&p);
    connector->m_pStartComponent = component;
    connector->m_nStartPort = 0;
    connector->m_Route.Add(CPointD(4.0, 2.0));
    connector->m_Route.Add(CPointD(8.0, 2.0));
    p.InsertConnectorAt(connector, 0);
    auto* transfer = new CTransferAir(&p);
    transfer->m_pFromSpace = space;
    p.InsertTransferAirAt(transfer, 0);
    auto* wall = new CFloorPlanWall(&p, CPointD(0.0, 0.0), CPointD(96.0, 0.0));
    p.InsertFloorPlanWallAt(wall, 0);
    auto* room = new CFloorPlanRoom(&p);
    room->m_WallArray.Add(wall);
    p.InsertFloorPlanRoomAt(room, 0);
    auto* annotation = new CAnnotationComponent(&p);
    annotation->m_pOwner = component;
    annotation->m_ItemIds.Add(1);
    p.InsertAnnotationAt(annotation, 0);
    p.InsertAnnotationAt(new CAnnotationText(&p), 1);
    auto* source = new CControlsViewportSource(&p);
    auto* destination = new CControlsViewportDestination(&p);
    destination->m_Source = source;
    p.InsertControlsViewportAt(source, 0);
    p.InsertControlsViewportAt(destination, 1);
    auto* connection = new CPhysicalConnection(&p);
    connection->m_pContainer = plenum;
    connection->m_pContained = component;
    p.InsertPhysicalConnectionAt(connection, 0);
    p.InsertLinkedFileAt(new CLinkedFile("C:\\Loads\\a.xml"), 0);
    p.m_RelatedDocumentTypeArray.Add(2);
    p.m_CostDataArray.Add(new CCostData(1, "Crane", 2.0));
    p.m_NoteArray.Add(new CNote("Note", CNote::DefaultFlags));
}

// A hydronic pipe along a straight route between two ports.
void AddPipe(CProject& p, CComponent* from, int fromPort, CComponent* to, int toPort, BYTE material)
{
    auto* pipe = new CPipeHydronic(&p, material);
    pipe->m_Route.Add(from->GetPosition());
    pipe->m_Route.Add(to->GetPosition());
    pipe->SetEnds(from, fromPort, to, toPort);
    pipe->m_EnteredLength = 25.0;
    p.InsertConnector(pipe);
}

// A loop of every family: a pump, a flow switch and a fluid filter in a row, then a tee that
// splits into two branches that meet again at a second tee and return to the pump; a
// condensate neutralizer stands alone.
void FillFamilies(CProject& p)
{
    auto* pump = new CPump(&p, 0, 6);
    auto* flowSwitch = new CFlowSwitch(&p, 0);
    auto* filter = new CFluidFilter(&p, 0);
    auto* split = new CTeePipeHydronic(&p);
    auto* merge = new CTeePipeHydronic(&p);
    auto* neutralizer = new CCondensateNeutralizer(&p, 0);
    const CPointD places[] = {{2.0, 2.0}, {6.0, 2.0}, {10.0, 2.0}, {14.0, 2.0}, {14.0, 8.0}, {20.0, 12.0}};
    CComponent* components[] = {pump, flowSwitch, filter, split, merge, neutralizer};
    for (int i = 0; i < 6; ++i) {
        components[i]->SetPosition(places[i]);
        p.InsertComponent(components[i], nullptr);
    }
    AddPipe(p, pump, 1, flowSwitch, 0, 0);
    AddPipe(p, flowSwitch, 1, filter, 0, 0);
    AddPipe(p, filter, 1, split, 0, 1);
    AddPipe(p, split, 1, merge, 0, 1);
    AddPipe(p, split, 2, merge, 1, 2);
    AddPipe(p, merge, 2, pump, 0, 0);
}

// n components in a row, each placed right of the one before.
std::vector<CComponent*> AddComponents(CProject& p, int n)
{
    std::vector<CComponent*> components;
    for (int i = 0; i < n; ++i) {
        auto* component = new CComponent(&p);
        component->SetPosition(CPointD(2.0 * i, 0.0));
        p.InsertComponent(component, nullptr);
        components.push_back(component);
    }
    return components;
}

// Each component an accessory of the one before, deeper than a load keeps.
void FillHostChain(CProject& p)
{
    const int n = 2 * CProject::MaxLoadedChainDepth + 8;
    const std::vector<CComponent*> c = AddComponents(p, n);
    for (int i = n - 1; i >= 1; --i)
        c[static_cast<std::size_t>(i)]->AttachToHost(c[static_cast<std::size_t>(i - 1)]);
}

// Each connector a linked copy of the one before; the first runs between two components.
void FillLinkChain(CProject& p)
{
    const std::vector<CComponent*> ends = AddComponents(p, 2);
    CConnector* previous = nullptr;
    for (int i = 0; i < 2 * CProject::MaxLoadedChainDepth + 8; ++i) {
        auto* connector = new CConnector(&p);
        if (previous) {
            connector->SetLinkedConnector(previous);
        } else {
            connector->m_Route.Add(CPointD(0.0, 0.0));
            connector->m_Route.Add(CPointD(2.0, 0.0));
            connector->SetEnds(ends[0], 0, ends[1], 0);
        }
        p.InsertConnector(connector);
        previous = connector;
    }
}

// Containers inside containers, then two components holding each other over and over.
void FillContainment(CProject& p)
{
    const int n = 2 * CProject::MaxLoadedChainDepth + 8;
    const std::vector<CComponent*> c = AddComponents(p, n);
    for (int i = 0; i + 1 < n; ++i)
        p.InsertPhysicalConnection(
            new CPhysicalConnection(&p, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)]));
    const std::vector<CComponent*> pair = AddComponents(p, 2);
    for (int i = 0; i < 50; ++i) {
        p.InsertPhysicalConnection(new CPhysicalConnection(&p, pair[0], pair[1]));
        p.InsertPhysicalConnection(new CPhysicalConnection(&p, pair[1], pair[0]));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: project_fuzz_seeds <folder>\n");
        return 2;
    }
    ProjectFuzz::StartLikeTheProgram();
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool ok =
        Write(folder / "empty.vantrel", [](CProject&) {}) && Write(folder / "every-list.vantrel", FillAll) &&
        Write(folder / "host-chain.vantrel", FillHostChain) && Write(folder / "link-chain.vantrel", FillLinkChain) &&
        Write(folder / "containment.vantrel", FillContainment) && Write(folder / "families.vantrel", FillFamilies);
    return ok ? 0 : 1;
}
