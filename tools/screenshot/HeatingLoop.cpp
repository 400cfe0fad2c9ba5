#include "tools/screenshot/HeatingLoop.h"

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "components/pumps/CPump.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "model/CComponent.h"
#include "model/project/CProject.h"

#include <initializer_list>

namespace {

// The component at the point, tagged, in the project.
template <class T>
T* Place(CProject& project, T* component, const CPointD& at, const char* tag)
{
    component->m_Position = at;
    component->m_bUseOwnTag = true;
    component->m_Tag = tag;
    project.InsertComponent(component, nullptr);
    return component;
}

} // namespace

void DrawHeatingLoop(CProject& project)
{
    // Supply along y = 4 in, return along y = 6 in; the flow runs left to right on the supply,
    // which stays inside the first page.
    auto* pump = Place(project, new CPump(&project, 0, 9), CPointD(1.5, 4.0), "P-1"); // close-coupled inline
    auto* flowSwitch = Place(project, new CFlowSwitch(&project, 1), CPointD(3.0, 3.2), "FS-1");
    auto* filter = Place(project, new CFluidFilter(&project, 1), CPointD(5.0, 4.0), "FF-1");
    auto* load = Place(project, new CComponent(&project), CPointD(8.0, 4.0), "LOAD-1");
    auto* supplyTee = Place(project, new CTeePipeHydronic(&project), CPointD(3.0, 4.0), "T-1");
    auto* bypassTee = Place(project, new CTeePipeHydronic(&project), CPointD(6.5, 4.0), "T-2");
    auto* returnTee = Place(project, new CTeePipeHydronic(&project), CPointD(6.5, 6.0), "T-3");

    auto pipe = [&](CComponent* from, int fromPort, CComponent* to, int toPort, std::initializer_list<CPointD> route) {
        auto* p = new CPipeHydronic(&project);
        p->SetEnds(from, from ? fromPort : -1, to, to ? toPort : -1);
        for (const CPointD& point : route)
            p->m_Route.Add(point);
        project.InsertConnector(p);
    };
    pipe(pump, 1, supplyTee, 0, {CPointD(1.95, 4.0), CPointD(3.0, 4.0)});
    pipe(supplyTee, 2, flowSwitch, 0, {CPointD(3.0, 4.0), CPointD(3.0, 3.35)});
    pipe(supplyTee, 1, filter, 0, {CPointD(3.0, 4.0), CPointD(4.55, 4.0)});
    pipe(filter, 1, bypassTee, 0, {CPointD(5.45, 4.0), CPointD(6.5, 4.0)});
    // The load is a plain component: its pipes end at the generic symbol's connection points.
    pipe(bypassTee, 1, nullptr, -1, {CPointD(6.5, 4.0), CPointD(7.55, 4.0)});
    pipe(nullptr, -1, returnTee, 0, {CPointD(8.45, 4.0), CPointD(9.2, 4.0), CPointD(9.2, 6.0), CPointD(6.5, 6.0)});
    pipe(bypassTee, 2, returnTee, 2, {CPointD(6.5, 4.0), CPointD(6.5, 6.0)});
    pipe(returnTee, 1, pump, 0, {CPointD(6.5, 6.0), CPointD(0.5, 6.0), CPointD(0.5, 4.0), CPointD(1.05, 4.0)});
    (void)load;
}
