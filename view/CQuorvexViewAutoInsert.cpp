// Parts the view inserts by itself while a hydronic pipe is drawn, under the project's design
// options: a circulator pump in front of a hydronic load (the primary-secondary design, 0x40),
// a mixing block in front of it (the injection design, 0x80000000), and a primary-secondary
// tee where the pipe of such a pump or block ends on another pipe (0x4). The parts belong to
// their families: the view asks for them by class name through the builders the families
// register, and goes on as usual when a family is not part of the program.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"
#include "model/OrientGeometry.h"
#include "view/InsertCommandTable.h"

namespace {

// Pump type 8, "Circulator", on a hydronic connection without recirculation service.
constexpr double CirculatorMedium = 0;
constexpr double CirculatorService = 0;
constexpr double CirculatorType = 8;
// The mixing block's two configuration codes.
constexpr double MixingBlockFirstCode = 1;
constexpr double MixingBlockSecondCode = 2;

// A new component of the family's class built with the codes (the pump's as its insert commands
// give them; the mixing block's two configuration codes, which its commands do not carry); null
// when the family has registered no builder.
CComponent* BuildAutomaticPart(CProject* project, const char* className, std::initializer_list<double> codes)
{
    const InsertCommandTable::InsertFactory factory = InsertCommandTable::FindInsertFactory(className);
    if (!factory)
        return nullptr;
    InsertVariant variant;
    for (const double code : codes)
        variant.m_Codes[static_cast<std::size_t>(variant.m_Count++)] = code;
    return factory(project, variant);
}

// The mixing block's turn from the load port's direction d1, its partner's direction d2 and
// the vector v from the partner to the load port.
BYTE MixingBlockTurn(BYTE d1, BYTE d2, const CPointD& v)
{
    switch (d1) {
    case 1:
        return d2 == 1 ? (v.y > 0 ? 6 : 0) : d2 == 3 ? 6 : 0;
    case 2:
        return d2 == 1 ? 4 : d2 == 2 ? (v.y > 0 ? 2 : 4) : d2 == 3 ? 2 : 4;
    case 3:
        return d2 == 1 ? 3 : d2 == 2 ? 5 : d2 == 3 ? (v.x > 0 ? 3 : 5) : 3;
    case 4:
        return d2 == 1 ? 7 : d2 == 2 ? 1 : d2 == 3 ? 1 : (v.x > 0 ? 7 : 1);
    default:
        return 0;
    }
}

// The part goes into the project in front of the port: it joins the load's floor-plan detail
// and moves so that its port 1 lies on the point.
void PutPartInFront(CProject& project, CComponent* part, CComponent* load, const CPointD& point)
{
    ++RedrawSuppressCount;
    project.InsertComponent(part, nullptr);
    part->AttachToFloorPlanDetail(load);
    part->RecordMoveUndo();
    part->MovePortTo(1, point);
    --RedrawSuppressCount;
}

// A circulator put in front of the load's port, turned to face it; null when the program has no
// pump class.
CComponent* PlaceCirculator(CProject& project, CComponent* load, const CPointD& at, BYTE direction)
{
    CComponent* pump = BuildAutomaticPart(&project, "CPump", {CirculatorMedium, CirculatorService, CirculatorType});
    if (!pump)
        return nullptr;
    if (pump->m_bFloorPlan)
        pump->ApplyOrientation(1);
    // Its port 1 (on its right) turned to face the load's port.
    if (const BYTE turn = GetPortTurn(PortDirection::Right, direction))
        pump->ApplyOrientation(turn);
    PutPartInFront(project, pump, load, at + StepAlong(direction, 0.2 * project.m_SchematicScale));
    return pump;
}

// A mixing block put in front of the load's port, turned to span the port and its partner; null
// when the program has no mixing-block class.
CComponent* PlaceMixingBlock(CProject& project, CComponent* load, int port, int partner)
{
    CComponent* block =
        BuildAutomaticPart(&project, "CSemmetMixingBlock", {MixingBlockFirstCode, MixingBlockSecondCode});
    if (!block)
        return nullptr;
    const CPointD at = load->GetPortPosition(port);
    const BYTE direction = load->GetPortDirection(port);
    const CPointD partnerAt = load->GetPortPosition(partner);
    const CPointD v(at.x - partnerAt.x, at.y - partnerAt.y);
    if (const BYTE turn = MixingBlockTurn(direction, load->GetPortDirection(partner), v))
        block->ApplyOrientation(turn);
    PutPartInFront(project, block, load, at + StepAlong(direction, project.m_SchematicScale));
    return block;
}

} // namespace

bool CQuorvexView::IsLoadPort(const CComponent* c, int port) const
{
    CProject* project = GetProject();
    if (!project || !c || port < 0 || c->GetPortType(port) != ConnectionType::Hydronic ||
        !c->IsHydronicLoadInAnySeason(port))
        return false;
    const int index = project->FindConnectInfo(c, port);
    const CConnectInfo* record = index >= 0 ? project->GetConnectInfo(index) : nullptr;
    return record && record->m_FlowRole[0] == ConnectFlow::Enters && record->m_FlowRole[1] == ConnectFlow::Enters;
}

int CQuorvexView::FindPartnerPort(const CComponent* c, int port) const
{
    if (!c || port < 0)
        return -1;
    const BYTE circuit = c->GetPortCircuit(port);
    const BYTE type = c->GetPortType(port);
    for (int other = 0; other < c->GetConnectPointCount(); ++other)
        if (other != port && c->GetPortCircuit(other) == circuit && c->GetPortType(other) == type &&
            c->GetConnectPointFlowRole(other) == PortFlowRole::Outlet)
            return other;
    return -1;
}

CConnector* CQuorvexView::FinishAtLoadPort(CConnector* z, CComponent* c, int port)
{
    CProject* project = GetProject();
    if (!project || !z || z->GetMedium() != ConnectionType::Hydronic || !IsLoadPort(c, port))
        return z;
    const CPointD at = c->GetPortPosition(port);
    const BYTE direction = c->GetPortDirection(port);
    if (project->m_OptionFlags & ProjectOption::PrimarySecondaryDesign) {
        CComponent* pump = PlaceCirculator(*project, c, at, direction);
        if (!pump)
            return z;
        if (CComponent* from = z->m_pStartComponent)
            from->ClearBalancingValveData(from->GetPortCircuit(z->m_nStartPort));
        ++RedrawSuppressCount;
        z->SetEnd(pump, 0, true);
        CConnector* next = MakeConnectorAt(project, ConnectionType::Hydronic, pump, 1, z);
        if (next) {
            project->InsertConnector(next);
            next->AttachToFloorPlanDetail(pump);
        }
        --RedrawSuppressCount;
        project->RebuildNetwork();
        return next ? next : z;
    }
    if (!(project->m_OptionFlags & ProjectOption::InjectionSecondaryDesign))
        return z;
    const int partner = FindPartnerPort(c, port);
    if (partner < 0 || project->HasConnectorAtPort(c, partner))
        return z;
    CComponent* block = PlaceMixingBlock(*project, c, port, partner);
    if (!block)
        return z;
    if (CComponent* from = z->m_pStartComponent)
        from->ClearBalancingValveData(from->GetPortCircuit(z->m_nStartPort));
    ++RedrawSuppressCount;
    z->SetEnd(block, 2, true);
    CConnector* a = MakeConnectorAt(project, ConnectionType::Hydronic, block, 0, z);
    if (a) {
        project->InsertConnector(a);
        a->AttachToFloorPlanDetail(block);
        a->SetEnd(c, partner, true);
    }
    CConnector* b = MakeConnectorAt(project, ConnectionType::Hydronic, block, 1, a ? a : z);
    if (b) {
        project->InsertConnector(b);
        b->AttachToFloorPlanDetail(block);
    }
    --RedrawSuppressCount;
    project->RebuildNetwork();
    return b ? b : z;
}

CConnector* CQuorvexView::StartAtLoadPort(CConnector* made, CComponent* c, int port, const CConnector* templ)
{
    CProject* project = GetProject();
    if (!project || !made || made->GetMedium() != ConnectionType::Hydronic || !IsLoadPort(c, port))
        return made;
    const CPointD at = c->GetPortPosition(port);
    const BYTE direction = c->GetPortDirection(port);
    if (project->m_OptionFlags & ProjectOption::PrimarySecondaryDesign) {
        CComponent* pump = PlaceCirculator(*project, c, at, direction);
        if (!pump)
            return made;
        c->ClearBalancingValveData(c->GetPortCircuit(port));
        ++RedrawSuppressCount;
        project->InsertConnector(made);
        made->AttachToFloorPlanDetail(c);
        made->SetEnd(pump, 1, true);
        --RedrawSuppressCount;
        return MakeConnectorAt(project, ConnectionType::Hydronic, pump, 0, templ);
    }
    if (!(project->m_OptionFlags & ProjectOption::InjectionSecondaryDesign))
        return made;
    const int partner = FindPartnerPort(c, port);
    if (partner < 0 || project->HasConnectorAtPort(c, partner))
        return made;
    CComponent* block = PlaceMixingBlock(*project, c, port, partner);
    if (!block)
        return made;
    ++RedrawSuppressCount;
    project->InsertConnector(made);
    made->AttachToFloorPlanDetail(c);
    made->SetEnd(block, 1, true);
    c->ClearBalancingValveData(c->GetPortCircuit(port));
    if (CConnector* a = MakeConnectorAt(project, ConnectionType::Hydronic, block, 0, templ)) {
        project->InsertConnector(a);
        a->AttachToFloorPlanDetail(block);
        a->SetEnd(c, partner, true);
    }
    --RedrawSuppressCount;
    return MakeConnectorAt(project, ConnectionType::Hydronic, block, 2, templ);
}
