// Test stand-ins shared by the view's build, auto-insert, connector-drawing, detail-containment,
// mode, mouse-undo and tee tests: a square box component with ports named by their side, a
// connector that splits at an inserted component, and the view fixture of those tests.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, so client pixel = inch x 96.
#pragma once

#include "components/pipes/CPipeHydronic.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "view/CQuorvexView.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BuildTestKit {

constexpr int PxPerInch = 96; // px per inch at zoom 1

inline int ToPx(double inches)
{
    return static_cast<int>(std::lround(inches * PxPerInch));
}

inline ::testing::AssertionResult NearPt(const CPointD& actual, const CPointD& expected, double tolerance = 1e-6)
{
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") expected (" << expected.x << ", "
                                         << expected.y << ")";
}

// The offset of a port from the box's position by the side it lies on (its direction code:
// 1 left, 2 right, 3 top, 4 bottom), 0.25 in out.
inline CPointD SideOffset(BYTE direction)
{
    switch (direction) {
    case PortDirection::Left:
        return CPointD(-0.25, 0.0);
    case PortDirection::Right:
        return CPointD(0.25, 0.0);
    case PortDirection::Top:
        return CPointD(0.0, -0.25);
    case PortDirection::Bottom:
        return CPointD(0.0, 0.25);
    default:
        return CPointD(0.0, 0.0);
    }
}

// A box 2 x `half` square around its position (0.4 in unless told), with ports on its sides. It turns
// by the orientation operations 1 (3 to 1, 4 to 2, 2 to 3, 1 to 4), 3 (the reverse), 4 (left
// and right exchanged) and 6 (top and bottom exchanged).
class CBuildTestBox : public CComponent {
public:
    CBuildTestBox(CProject* project, const CPointD& at, double half = 0.2) : CComponent(project), m_Half(half)
    {
        m_Position = at;
    }
    void AddPort(BYTE direction, BYTE medium = ConnectionType::Hydronic, BYTE role = PortFlowRole::Unknown)
    {
        const INT_PTR i = m_ConnectPointArray.GetSize();
        m_ConnectPointArray.SetSize(i + 1);
        m_ConnectPointArray[i].SetKind(0, medium, role);
        CConnectPointDisplayData& display = m_ConnectPointArray[i].m_DisplayData;
        display.m_Offset = SideOffset(direction);
        display.m_Direction = direction;
        display.m_StubLength = 0.0;
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    int GetHandleCount() const override { return 0; }
    // Drawn as a point: every port it has is offered.
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    bool IsInline() const override { return m_bInline; }
    void GetBounds(CRectD& out) const override
    {
        out = CRectD(m_Position.x - m_Half, m_Position.y - m_Half, m_Position.x + m_Half, m_Position.y + m_Half);
    }
    void GetDisplayBounds(CRectD& out, bool) const override { GetBounds(out); }
    void GetBoundsWithConnectPoints(CRectD& out) const override
    {
        GetBounds(out);
        out.InflateRect(0.1, 0.1);
    }
    bool IntersectsRect(const CRectD& r) const override
    {
        CRectD box;
        GetBounds(box);
        return box.left <= r.right && r.left <= box.right && box.top <= r.bottom && r.top <= box.bottom;
    }
    void ApplyOrientation(BYTE operation) override
    {
        for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i) {
            CConnectPointDisplayData& display = m_ConnectPointArray[i].m_DisplayData;
            display.m_Direction = Turned(display.m_Direction, operation);
            display.m_Offset = SideOffset(display.m_Direction);
        }
        m_Operations.push_back(operation);
    }
    static BYTE Turned(BYTE d, BYTE operation)
    {
        static const BYTE op1[5] = {0, 4, 3, 1, 2};
        static const BYTE op3[5] = {0, 3, 4, 2, 1};
        static const BYTE op4[5] = {0, 2, 1, 3, 4};
        static const BYTE op6[5] = {0, 1, 2, 4, 3};
        if (d > 4)
            return d;
        switch (operation) {
        case 1:
            return op1[d];
        case 3:
            return op3[d];
        case 4:
            return op4[d];
        case 6:
            return op6[d];
        default:
            return d;
        }
    }

    double m_Half;
    bool m_bInline = true;
    std::vector<BYTE> m_Operations; // the turns applied, in order
};

// A connector of a medium whose family is not built yet (drain-waste-vent, wiring ...): its tee is
// the plain three-port tee and it splits at an inserted component, keeping the route up to the
// inlet while the new part takes the rest. Hydronic ports get the real hydronic pipe.
class CBuildTestPipe : public CConnector {
public:
    explicit CBuildTestPipe(CProject* project, BYTE medium = ConnectionType::Hydronic)
        : CConnector(project), m_Medium(medium)
    {
    }
    CBuildTestPipe(CProject* project, BYTE medium, CComponent* component, int port)
        : CConnector(project, component, port), m_Medium(medium)
    {
    }
    BYTE GetMedium() const override { return m_Medium; }
    CComponent* CreateTee() override { return new CTee(m_pProject); }
    CConnector* SplitAtComponent(int segment, CComponent* inserted, int portIn, int portOut) override
    {
        if (!inserted || segment < 1 || segment >= m_Route.GetSize())
            return nullptr;
        auto* second = new CBuildTestPipe(m_pProject, m_Medium);
        second->m_Route.Copy(m_Route);
        CComponent* oldEnd = m_pEndComponent;
        const int oldEndPort = m_nEndPort;
        TrimEndFrom(segment, inserted->GetPortDirection(portIn));
        second->TrimStartTo(segment, inserted->GetPortDirection(portOut));
        second->SetEnds(inserted, portOut, oldEnd, oldEndPort);
        SetEnd(inserted, portIn, false);
        second->SetStart(inserted, portOut, false);
        return second;
    }

    BYTE m_Medium;
};

// A new connector of the medium: the real hydronic pipe on hydronic ports; the stand-in above for
// the media whose families are not built yet.
inline CConnector* NewTestConnector(CProject* project, BYTE medium = ConnectionType::Hydronic)
{
    if (medium == ConnectionType::Hydronic)
        return new CPipeHydronic(project);
    return new CBuildTestPipe(project, medium);
}

// The view's connector maker: as NewTestConnector, begun at the component's port with the
// settings of the template.
inline CConnector* MakeBuildTestPipe(CProject* project, BYTE medium, CComponent* component, int port,
                                     const CConnector* templ)
{
    if (medium == ConnectionType::Hydronic)
        return new CPipeHydronic(project, component, port, dynamic_cast<const CPipeHydronic*>(templ));
    return new CBuildTestPipe(project, medium, component, port);
}

// A project of a document (so that it records undo) under a 960 x 720 view, 3 x 2 pages.
class BuildViewTest : public ::testing::Test {
protected:
    BuildViewTest() : m_Project(ProjectTestKit::TestDocument()) {}
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        CQuorvexView::s_pMakeConnector = MakeBuildTestPipe;
        m_Project.m_SchematicScale = 1.0;
        ViewTestKit::ShowSheets(m_View, m_Project, 3, 2);
        m_Project.ResetUndo();
    }
    void TearDown() override
    {
        CQuorvexView::s_bOffscreenDrawing = true;
        CQuorvexView::s_pMakeConnector = nullptr;
        CQuorvexView::s_RunInsertWizard = nullptr;
    }

    CBuildTestBox* AddBox(const CPointD& at, std::initializer_list<BYTE> ports = {})
    {
        auto* box = new CBuildTestBox(&m_Project, at);
        for (const BYTE d : ports)
            box->AddPort(d);
        m_Project.InsertComponent(box, nullptr);
        return box;
    }
    CConnector* AddPipe(CComponent* a, int portA, CComponent* b, int portB, std::initializer_list<CPointD> route)
    {
        CConnector* pipe = NewTestConnector(&m_Project);
        pipe->SetEnds(a, portA, b, portB);
        for (const CPointD& p : route)
            pipe->m_Route.Add(p);
        m_Project.InsertConnector(pipe);
        return pipe;
    }
    void Down(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y)); }
    void Move(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y)); }
    void Up(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(x, y)); }
    void Escape() { m_View.SendMessage(WM_COMMAND, 32815, 0); }
    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id, 0); }
    int UndoSteps()
    {
        m_Project.CloseUndoStep();
        return m_Project.m_CurrentUndoLevel;
    }
    // The project's physical connection from container to contained; null when none.
    CPhysicalConnection* FindConnection(const CProjectDispObj* container, const CProjectDispObj* contained) const
    {
        for (CPhysicalConnection* c : m_Project.m_PhysicalConnectionArray)
            if (c && c->m_pContainer == container && c->m_pContained == contained)
                return c;
        return nullptr;
    }

    // The project is destroyed after the view, which keeps pointers into it.
    CProject m_Project;
    CQuorvexView m_View;
};

} // namespace BuildTestKit
