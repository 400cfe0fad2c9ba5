// Placing a component: its position, its ports' positions, turning and mirroring it, stretching
// it by its grips or to a typed size, and lining it up with its ports or with another component.
//
// Symbols turn and mirror about their insertion point and stretch away from it (the extent is
// the oriented symbol bounds times the size factors), so keeping a point of the bounds in place
// while the size changes means moving the insertion point by the part of the change that lies
// on the far side of it.
#include "model/CComponent.h"

#include "model/project/CProject.h"
#include "model/ObjectArrays.h"
#include "model/OrientGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The configuration of a component drawn as a point symbol: one grip that moves it.
constexpr BYTE PointSymbolConfiguration = 11;

// Orientation code after an operation: row operation 1-7, column present code 0-7. Code k is
// operation k applied to code 0; codes 4-7 are the mirrored forms of 0-3.
constexpr BYTE OrientationAfter[7][8] = {
    {1, 2, 3, 0, 5, 6, 7, 4}, // 1 quarter turn counter-clockwise
    {2, 3, 0, 1, 6, 7, 4, 5}, // 2 half turn
    {3, 0, 1, 2, 7, 4, 5, 6}, // 3 quarter turn clockwise
    {4, 7, 6, 5, 0, 3, 2, 1}, // 4 mirror left-right
    {5, 4, 7, 6, 1, 0, 3, 2}, // 5 mirror about the top-left to bottom-right diagonal
    {6, 5, 4, 7, 2, 1, 0, 3}, // 6 mirror top-bottom
    {7, 6, 5, 4, 3, 2, 1, 0}, // 7 mirror about the other diagonal
};

// The direction the port faces as the symbol stands; 0 for a missing port.
BYTE FacingOf(const CComponent& component, int port)
{
    const CConnectPoint* point = component.GetConnectPoint(port);
    return point ? point->m_DisplayData.m_Direction : BYTE{0};
}

void Reroute(CComponent& component)
{
    if (component.m_pProject)
        component.m_pProject->RerouteConnectors(&component, false);
}

// The operations that read ports or extents of a component that is not placed yet put it at the
// origin while they work, and take it away again.
class CTemporaryPlacement {
public:
    explicit CTemporaryPlacement(CComponent& component) : m_Component(component), m_bWasUnplaced(component.IsUnplaced())
    {
        if (m_bWasUnplaced)
            m_Component.StorePosition(CPointD(0.0, 0.0));
    }
    ~CTemporaryPlacement()
    {
        if (m_bWasUnplaced)
            m_Component.StorePosition(CPointD(-1.0, -1.0));
    }
    CTemporaryPlacement(const CTemporaryPlacement&) = delete;
    CTemporaryPlacement& operator=(const CTemporaryPlacement&) = delete;

private:
    CComponent& m_Component;
    bool m_bWasUnplaced;
};

// Which sides of the bounds a grip or a resize anchor (numbered like GetAnchorPoint) moves.
// Horizontal: -1 the left edge moves (the right one stays), +1 the right edge moves, 0 neither.
// Vertical likewise with -1 the top edge and +1 the bottom edge.
int MovingSideX(int grip)
{
    switch (grip) {
    case 1:
    case 7:
    case 8:
        return -1;
    case 3:
    case 4:
    case 5:
        return 1;
    default:
        return 0;
    }
}

int MovingSideY(int grip)
{
    switch (grip) {
    case 1:
    case 2:
    case 3:
        return -1;
    case 5:
    case 6:
    case 7:
        return 1;
    default:
        return 0;
    }
}

// A stretch of a w x h bounds box B by (dW, dH) that moves the sides named by the grip (1-8)
// and keeps the opposite ones. fx and fy place the insertion point P within B (0 at the left or
// top, 1 at the right or bottom): P moves by the part of the change between it and the moving
// side. False, with P untouched, when a moving side would reach or pass the opposite side.
bool StretchSides(int grip, const CRectD& b, double dW, double dH, double fx, double fy, CPointD& p)
{
    const int sideX = MovingSideX(grip);
    const int sideY = MovingSideY(grip);
    if (sideX < 0 && !(b.left - dW < b.right))
        return false;
    if (sideX > 0 && !(b.right + dW > b.left))
        return false;
    if (sideY < 0 && !(b.top - dH < b.bottom))
        return false;
    if (sideY > 0 && !(b.bottom + dH > b.top))
        return false;
    if (sideX < 0)
        p.x -= dW * (1.0 - fx);
    else if (sideX > 0)
        p.x += dW * fx;
    if (sideY < 0)
        p.y -= dH * (1.0 - fy);
    else if (sideY > 0)
        p.y += dH * fy;
    return true;
}

} // namespace

// ---- Position

void CComponent::ClearPosition()
{
    m_Position = CPointD(-1.0, -1.0);
    m_bPositionPending = false;
}

void CComponent::SetPosition(const CPointD& point)
{
    Invalidate();
    m_Position = point;
    UpdateExtent();
    Reroute(*this);
    Invalidate();
}

void CComponent::PlaceAt(const CPointD& point, int anchor, bool displayBounds)
{
    Invalidate();
    m_Position = point;
    CRectD bounds;
    if (displayBounds)
        GetDisplayBounds(bounds, false);
    else
        GetBounds(bounds);
    // The bounds were taken with the insertion point on the point: their anchor lies as far from
    // the point as the insertion point must move the other way.
    m_Position = point + (point - GetAnchorPoint(bounds, anchor));
    UpdateExtent();
    Reroute(*this);
    Invalidate();
}

void CComponent::MoveBy(const CPointD& delta)
{
    if (IsUnplaced())
        m_Position = delta;
    else
        m_Position += delta;
}

void CComponent::ScaleAbout(const CPointD& origin, const double& factor)
{
    m_Position = origin + (m_Position - origin) * factor;
}

void CComponent::ScalePosition(double fx, double fy)
{
    m_bRebuildNeeded = true;
    m_Position.x *= fx;
    m_Position.y *= fy;
}

void CComponent::Offset(const CPointD& delta)
{
    CEquipment::Offset(delta);
    if (m_pProject) {
        CProjectDispObjArray contained;
        m_pProject->GetContainedObjects(contained, this);
        for (CProjectDispObj* object : contained)
            object->Offset(delta);
    }
    UpdateExtent();
}

void CComponent::RecordMoveUndo()
{
    if (!m_pProject)
        return;
    m_pProject->AddComponentMoveUndo(this);
    CProjectDispObjArray contained;
    m_pProject->GetContainedObjects(contained, this);
    for (CProjectDispObj* object : contained) {
        if (object->IsKindOf(RUNTIME_CLASS(CComponent)))
            static_cast<CComponent*>(object)->RecordMoveUndo();
        else
            object->RecordUndo();
    }
}

void CComponent::RecordUndo()
{
    if (m_pProject)
        m_pProject->AddComponentModifyUndo(this);
}

// ---- Ports

CPointD CComponent::GetPortPosition(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    if (!point)
        return m_Position;
    CSizeD offset(point->m_DisplayData.m_Offset.x, point->m_DisplayData.m_Offset.y);
    if (m_bFloorPlan) {
        // On the floor plan a connector meets the port at the inner end of its stub.
        const double stub = point->m_DisplayData.m_StubLength * m_ZoomFactor;
        switch (point->m_DisplayData.m_Direction) {
        case PortDirection::Left:
            offset.cx += stub * m_SizeFactorX;
            break;
        case PortDirection::Right:
            offset.cx -= stub * m_SizeFactorX;
            break;
        case PortDirection::Top:
            offset.cy += stub * m_SizeFactorY;
            break;
        case PortDirection::Bottom:
            offset.cy -= stub * m_SizeFactorY;
            break;
        default:
            break;
        }
    }
    return m_Position + offset;
}

CSizeD CComponent::GetPortVector(int a, int b) const
{
    RebuildIfNeeded();
    return GetPortPosition(a) - GetPortPosition(b);
}

void CComponent::MovePortTo(int port, const CPointD& point)
{
    Invalidate();
    RebuildFromMaster(false, true);
    if (!GetConnectPoint(port))
        return;
    m_Position = point - (GetPortPosition(port) - m_Position);
    UpdateExtent();
    Reroute(*this);
    Invalidate();
}

// ---- Orientation

BYTE CComponent::GetOrientationAfter(BYTE operation, BYTE code)
{
    if (operation < 1 || operation > 7 || code > 7)
        return code;
    return OrientationAfter[operation - 1][code];
}

void CComponent::SetOrientation(BYTE code)
{
    Invalidate();
    m_Orientation = code;
    m_bRebuildNeeded = true;
    UpdateExtent();
    Reroute(*this);
    Invalidate();
}

void CComponent::ChangeOrientation(BYTE operation)
{
    m_Orientation = GetOrientationAfter(operation, m_Orientation);
    SetProjectModified();
}

void CComponent::ApplyOrientation(BYTE operation)
{
    ChangeOrientation(operation);
    RebuildFromMaster(true, true);
}

void CComponent::RotateOrFlip(BYTE operation, const CRectD& selectionBox, bool asGroup)
{
    RecordUndo();
    Invalidate();
    if (asGroup) {
        // The group turns inside the selection box: each member's insertion point goes where
        // the box takes it and its symbol turns about it. The group's connectors turn with the
        // group, so none is moved to the ports here.
        ChangeOrientation(operation);
        OrientPoint(operation, selectionBox, m_Position);
        RebuildFromMaster(true, false);
    } else {
        ApplyOrientation(operation);
        Reroute(*this);
    }
    Invalidate();
}

void CComponent::OrientPort(int port, BYTE direction)
{
    const CTemporaryPlacement placement(*this);
    RebuildFromMaster(false, true);
    if (!GetConnectPoint(port))
        return;
    if (const BYTE operation = GetPortTurn(FacingOf(*this, port), direction))
        ApplyOrientation(operation);
}

void CComponent::FlipToExtent(int kind)
{
    const CTemporaryPlacement placement(*this);
    RebuildFromMaster(false, true);
    const double left = std::fabs(m_Extent.left);
    const double right = std::fabs(m_Extent.right);
    const double top = std::fabs(m_Extent.top);
    const double bottom = std::fabs(m_Extent.bottom);
    BYTE operation = 0;
    switch (kind) {
    case 1:
        if (right > left)
            operation = OrientOperation::MirrorLeftRight;
        break;
    case 2:
        if (right < left)
            operation = OrientOperation::MirrorLeftRight;
        break;
    case 3:
        if (top < bottom)
            operation = OrientOperation::MirrorTopBottom;
        break;
    case 4:
        if (top > bottom)
            operation = OrientOperation::MirrorTopBottom;
        break;
    default:
        break;
    }
    if (operation)
        ApplyOrientation(operation);
}

void CComponent::AlignPortsTo(int a, int b, int kind)
{
    const CTemporaryPlacement placement(*this);
    RebuildFromMaster(false, true);
    const CPointD pa = GetPortPosition(a);
    const CPointD pb = GetPortPosition(b);
    const BYTE da = FacingOf(*this, a);
    const BYTE db = FacingOf(*this, b);
    BYTE operation = 0;
    if (PortDirection::IsUpOrDown(da) && PortDirection::IsUpOrDown(db)) {
        if ((kind == 1 && pa.x < pb.x) || (kind == 2 && pa.x > pb.x))
            operation = OrientOperation::MirrorLeftRight;
    } else if (PortDirection::IsSideways(da) && PortDirection::IsSideways(db)) {
        if ((kind == 3 && pa.y < pb.y) || (kind == 4 && pa.y > pb.y))
            operation = OrientOperation::MirrorTopBottom;
    }
    if (operation)
        ApplyOrientation(operation);
}

void CComponent::FlipKeepingPorts(BYTE operation, int a, int b)
{
    if (operation != OrientOperation::MirrorLeftRight && operation != OrientOperation::MirrorTopBottom)
        return;
    RebuildFromMaster(false, true);
    const CPointD pa = GetPortPosition(a);
    const CPointD pb = GetPortPosition(b);
    ApplyOrientation(operation);
    const BYTE ca = FacingOf(*this, a);
    const BYTE cb = FacingOf(*this, b);
    const bool facingSideways = ca != cb && PortDirection::IsSideways(ca) && PortDirection::IsSideways(cb);
    const bool facingUpAndDown = ca != cb && PortDirection::IsUpOrDown(ca) && PortDirection::IsUpOrDown(cb);
    const CPointD now = GetPortPosition(a);
    if (operation == OrientOperation::MirrorLeftRight) {
        // Ports facing left and right have changed sides: their connectors follow the sides.
        // Ports facing up and down on one vertical line stay on it once port a is back.
        if (facingSideways)
            SwapPortConnectors(a, b);
        else if (facingUpAndDown && pa.x == pb.x)
            SetPosition(CPointD(m_Position.x + (pa.x - now.x), m_Position.y));
    } else {
        if (facingUpAndDown)
            SwapPortConnectors(a, b);
        else if (facingSideways && pa.y == pb.y)
            SetPosition(CPointD(m_Position.x, m_Position.y + (pa.y - now.y)));
    }
}

void CComponent::AlignToComponent(int a, int b, const CComponent* other, int c, int d)
{
    Invalidate();
    if (!other)
        return;
    const CSizeD theirs = other->GetPortVector(d, c); // rebuilds the other first
    const BYTE theirFacing = FacingOf(*other, c);
    RebuildFromMaster(false, true);
    if (const BYTE operation = GetPortTurn(FacingOf(*this, a), theirFacing))
        ApplyOrientation(operation);
    // Port b must lie on the same side of port a as the other's d of its c, across the line
    // along which the two ports face.
    const CSizeD mine = GetPortVector(b, a);
    const auto opposite = [](double p, double q) { return p != 0.0 && q != 0.0 && (p > 0.0) != (q > 0.0); };
    if (PortDirection::IsSideways(theirFacing) && opposite(mine.cy, theirs.cy))
        ApplyOrientation(OrientOperation::MirrorTopBottom);
    else if (PortDirection::IsUpOrDown(theirFacing) && opposite(mine.cx, theirs.cx))
        ApplyOrientation(OrientOperation::MirrorLeftRight);
    MovePortTo(a, other->GetPortPosition(c));
    Invalidate();
}

// ---- Size

void CComponent::SetSizeFactorsAndUpdate(double x, double y)
{
    Invalidate();
    m_SizeFactorX = x;
    m_SizeFactorY = y;
    m_bRebuildNeeded = true;
    UpdateExtent();
    Reroute(*this);
    Invalidate();
}

CSizeD CComponent::GetExtent() const
{
    RebuildIfNeeded();
    return m_Extent.Size();
}

void CComponent::UpdateAndRedraw()
{
    SetProjectModified();
    RebuildAndUpdateContainers();
    Reroute(*this);
    Invalidate();
}

void CComponent::ToggleTopView()
{
    m_bTopView = !m_bTopView;
    UpdateAndRedraw();
}

void CComponent::Resize(const CSizeD& size, int anchor)
{
    CRectD bounds;
    GetBounds(bounds);
    const double w = bounds.Width();
    const double h = bounds.Height();
    if (size.cx == w && size.cy == h)
        return;
    if (anchor < 1 || anchor > 8)
        return;
    // The sides anchors keep the other dimension.
    const bool changesWidth = MovingSideX(anchor) != 0;
    const bool changesHeight = MovingSideY(anchor) != 0;
    // An unplaced or flat component has no size to scale from, and a size of 0 or less would
    // collapse the symbol or turn it inside out.
    if (changesWidth && !(w > 0.0 && size.cx > 0.0))
        return;
    if (changesHeight && !(h > 0.0 && size.cy > 0.0))
        return;

    CPointD position = m_Position;
    const double fx = (position.x - bounds.left) / w;
    const double fy = (position.y - bounds.top) / h;
    const double dW = changesWidth ? size.cx - w : 0.0;
    const double dH = changesHeight ? size.cy - h : 0.0;
    // The anchor stays: the side opposite to it moves. An anchor on the left moves the right
    // side, so the insertion point takes the part of the change that lies on its left.
    const int sideX = -MovingSideX(anchor);
    const int sideY = -MovingSideY(anchor);
    if (sideX > 0)
        position.x += dW * fx;
    else if (sideX < 0)
        position.x -= dW * (1.0 - fx);
    if (sideY > 0)
        position.y += dH * fy;
    else if (sideY < 0)
        position.y -= dH * (1.0 - fy);

    m_Position = position;
    if (changesWidth)
        m_SizeFactorX *= size.cx / w;
    if (changesHeight)
        m_SizeFactorY *= size.cy / h;
    RebuildFromMaster(true, true);
    Invalidate();
}

CPointD CComponent::GetAnchorPoint(const CRectD& rect, int anchor)
{
    switch (anchor) {
    case 0:
        return rect.CenterPoint();
    case 1:
        return rect.TopLeft();
    case 2:
        return rect.TopCenter();
    case 3:
        return rect.TopRight();
    case 4:
        return rect.RightCenter();
    case 5:
        return rect.BottomRight();
    case 6:
        return rect.BottomCenter();
    case 7:
        return rect.BottomLeft();
    case 8:
        return rect.LeftCenter();
    default:
        return CPointD(0.0, 0.0);
    }
}

// ---- Grips

int CComponent::GetHandleCount() const
{
    return GetHandleCountFor(this);
}

void CComponent::GetHandlePosition(CPointD& out, int grip) const
{
    GetHandlePositionFor(this, out, grip);
}

StandardCursor CComponent::GetHandleCursor(int grip) const
{
    return GetHandleCursorFor(this, grip);
}

int CComponent::MoveHandle(int grip, const CPointD& to)
{
    return MoveHandleFor(this, grip, to);
}

int CComponent::GetHandleCountFor(const CComponent* component) const
{
    if (m_pHost)
        return m_pHost->GetHandleCountFor(component);
    const CComponent& c = component ? *component : *this;
    if (c.m_Configuration == PointSymbolConfiguration)
        return 1;
    return c.m_bFloorPlan ? 8 : 4;
}

StandardCursor CComponent::GetHandleCursorFor(const CComponent* component, int grip) const
{
    if (m_pHost)
        return m_pHost->GetHandleCursorFor(component, grip);
    const CComponent& c = component ? *component : *this;
    if (c.m_Configuration == PointSymbolConfiguration)
        return StandardCursor::SizeAll;
    if (c.m_bFloorPlan) {
        switch (grip) {
        case 1:
        case 5:
            return StandardCursor::SizeNWSE;
        case 3:
        case 7:
            return StandardCursor::SizeNESW;
        case 2:
        case 6:
            return StandardCursor::SizeNS;
        case 4:
        case 8:
            return StandardCursor::SizeWE;
        default:
            return StandardCursor::SizeAll;
        }
    }
    switch (grip) {
    case 1:
    case 3:
        return StandardCursor::SizeNWSE;
    case 2:
    case 4:
        return StandardCursor::SizeNESW;
    default:
        return StandardCursor::SizeAll;
    }
}

void CComponent::GetHandlePositionFor(const CComponent* component, CPointD& out, int grip) const
{
    if (m_pHost) {
        m_pHost->GetHandlePositionFor(component, out, grip);
        return;
    }
    const CComponent& c = component ? *component : *this;
    CRectD bounds;
    c.GetBounds(bounds);
    if (c.m_bFloorPlan && c.m_Configuration != PointSymbolConfiguration && grip >= 1 && grip <= 8) {
        out = GetAnchorPoint(bounds, grip);
        return;
    }
    switch (grip) {
    case 1:
        out = bounds.TopLeft();
        break;
    case 2:
        out = bounds.TopRight();
        break;
    case 3:
        out = bounds.BottomRight();
        break;
    case 4:
        out = bounds.BottomLeft();
        break;
    default:
        out = bounds.CenterPoint();
        break;
    }
}

int CComponent::MoveHandleFor(CComponent* component, int grip, const CPointD& to)
{
    if (m_pHost)
        return m_pHost->MoveHandleFor(component, grip, to);
    CComponent& c = component ? *component : *this;

    if (c.m_Configuration == PointSymbolConfiguration) {
        CPointD at;
        GetHandlePositionFor(&c, at, 1);
        c.Offset(CPointD(to - at));
        return grip;
    }

    c.Invalidate();
    CRectD bounds;
    c.GetBounds(bounds);
    const double w = bounds.Width();
    const double h = bounds.Height();
    // An unplaced component, or one without a symbol, has no size to stretch.
    if (!(w > 0.0) || !(h > 0.0))
        return grip;
    CPointD at;
    GetHandlePositionFor(&c, at, grip);
    const CSizeD d = to - at;
    CPointD position = c.m_Position;
    const double fx = (position.x - bounds.left) / w;
    const double fy = (position.y - bounds.top) / h;
    double factorX = c.m_SizeFactorX;
    double factorY = c.m_SizeFactorY;

    if (c.m_bFloorPlan) {
        // Each grip moves its own sides: the size follows the drag along each dimension the grip
        // changes.
        if (grip < 1 || grip > 8)
            return grip;
        const int sideX = MovingSideX(grip);
        const int sideY = MovingSideY(grip);
        const double W = w + sideX * d.cx;
        const double H = h + sideY * d.cy;
        if (!StretchSides(grip, bounds, W - w, H - h, fx, fy, position))
            return grip;
        if (sideX != 0)
            factorX *= W / w;
        if (sideY != 0)
            factorY *= H / h;
    } else {
        // The corners scale uniformly, by whichever of the two ratios the drag asks for is the
        // smaller change, and only when both grow or both shrink.
        static constexpr int AnchorOfCorner[5] = {0, 1, 3, 5, 7};
        if (grip < 1 || grip > 4)
            return grip;
        const int anchor = AnchorOfCorner[grip];
        const double W = w + MovingSideX(anchor) * d.cx;
        const double H = h + MovingSideY(anchor) * d.cy;
        const double a = W / w;
        const double b = H / h;
        const double D = std::fabs(1.0 - b) >= std::fabs(1.0 - a) ? a : b;
        if (D == 1.0)
            return grip;
        if (!((a > 1.0 && b > 1.0) || (a < 1.0 && b < 1.0)))
            return grip;
        if (!StretchSides(anchor, bounds, w * (D - 1.0), h * (D - 1.0), fx, fy, position))
            return grip;
        factorX *= D;
        factorY *= D;
    }

    c.m_Position = position;
    c.m_SizeFactorX = factorX;
    c.m_SizeFactorY = factorY;
    c.Invalidate();
    c.RebuildAndUpdateContainers();
    c.SetProjectModified();
    return grip;
}
