#include "model/CComponentConnection.h"

#include "model/CComponent.h"
#include "model/ConnectionTypes.h"

namespace {

// The move of no distance that marks a direction: along x for left and right, along y for top
// and bottom (code 0 decreases the coordinate, 1 increases it).
bool DirectionMoveCode(BYTE direction, int& code)
{
    switch (direction) {
    case PortDirection::Left:
        code = 0;
        return true;
    case PortDirection::Right:
        code = 1;
        return true;
    case PortDirection::Top:
        code = static_cast<int>(CPtMove::MoveY | 0u);
        return true;
    case PortDirection::Bottom:
        code = static_cast<int>(CPtMove::MoveY | 1u);
        return true;
    default:
        return false;
    }
}

} // namespace

void CComponentConnection::Set(CComponent* component, int port)
{
    m_pComponent = component;
    m_nPort = port;
    m_Moves.RemoveAll();
}

void CComponentConnection::Reset()
{
    Set(nullptr, -1);
}

void CComponentConnection::AddMove(const CPtMove& move)
{
    CPtMove copy = move;
    m_Moves.Add(copy);
}

CPointD CComponentConnection::GetPosition(bool applyMoves) const
{
    if (!IsValid())
        return CPointD(0.0, 0.0);
    m_pComponent->RebuildFromMaster(false, true);
    CPointD current = m_pComponent->GetPortPosition(m_nPort);
    if (!applyMoves)
        return current;
    for (const CPtMove& move : m_Moves) {
        // Every reference collapses onto the running point: only the distances count.
        const CPointD here = current;
        const CRectD at(here.x, here.y, here.x, here.y);
        move.Apply(current, here, here, at, at);
    }
    return current;
}

BYTE CComponentConnection::GetDirection(bool useMoves) const
{
    if (useMoves && !m_Moves.IsEmpty())
        return m_Moves[m_Moves.GetSize() - 1].m_Marker;
    return IsValid() ? m_pComponent->GetPortDirection(m_nPort) : BYTE{0};
}

bool CComponentConnection::SetDirection(BYTE direction)
{
    if (m_Moves.IsEmpty())
        return IsValid() && m_pComponent->SetPortDirection(m_nPort, direction);
    int code = 0;
    if (!DirectionMoveCode(direction, code))
        return false;
    CPtMove move(code, direction, 0.0);
    m_Moves.Add(move);
    return true;
}

void CComponentConnection::TrimMoves()
{
    const BYTE direction = GetDirection(true);
    while (!m_Moves.IsEmpty()) {
        m_Moves.RemoveAt(m_Moves.GetSize() - 1);
        if (GetDirection(true) != direction)
            break;
    }
}

bool CComponentConnection::HasTeePortFacing(BYTE direction) const
{
    if (!IsValid() || !IsTeeComponent(m_pComponent))
        return false;
    const int count = m_pComponent->GetConnectPointCount();
    for (int i = 0; i < count; ++i) {
        if (m_pComponent->GetPortDirection(i) == direction)
            return true;
    }
    return false;
}
