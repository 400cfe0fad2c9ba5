// A reference to one component port, with the way-point moves that lead from the port toward
// the corner of a connector's route. The assembly builder keeps these for the ends of the
// connectors it routes. Held by value; it does not keep the component alive.
#pragma once

#include "model/CPtMove.h"
#include "model/GeometryD.h"
#include "platform/core/Types.h"

class CComponent;

class CComponentConnection {
public:
    CComponentConnection() = default;
    CComponentConnection(CComponent* component, int port) : m_pComponent(component), m_nPort(port) {}
    CComponentConnection(const CComponentConnection& other) = default;
    // Component, port and every move.
    CComponentConnection& operator=(const CComponentConnection& other) = default;
    void Assign(const CComponentConnection& other) { *this = other; }

    // The same component and port; the moves are not compared.
    bool operator==(const CComponentConnection& other) const
    {
        return m_pComponent == other.m_pComponent && m_nPort == other.m_nPort;
    }

    // A component and a port.
    bool IsValid() const { return m_pComponent != nullptr && m_nPort != -1; }
    // Stores both and empties the moves.
    void Set(CComponent* component, int port);
    // No component, no port, no moves.
    void Reset();
    void ClearMoves() { m_Moves.RemoveAll(); }
    void AddMove(const CPtMove& move);
    // Shifts the absolute moves with the end.
    void OffsetMoves(const CSizeD& delta) { m_Moves.Offset(delta.cx, delta.cy); }

    // Drawing units: where a connector meets the port (the component rebuilt first when it needs
    // it); with applyMoves, the point each move in turn leads to from there. (0, 0) when not
    // valid.
    CPointD GetPosition(bool applyMoves) const;
    // PortDirection code: with useMoves and a move, the marker of the last move; else the
    // port's direction; 0 when not valid.
    BYTE GetDirection(bool useMoves) const;
    // Without moves, sets the port's direction (SetPortDirection's answer; false when not valid).
    // With moves, appends a move of no distance marked with the direction along its axis; false
    // and nothing appended for a code other than 1-4.
    bool SetDirection(BYTE direction);
    // Removes the trailing moves that lead in the direction of the last one (GetDirection(true)).
    void TrimMoves();
    // Valid, the component is a tee, and one of its ports has the direction.
    bool HasTeePortFacing(BYTE direction) const;

    CComponent* m_pComponent = nullptr; // not owned
    int m_nPort = -1;                   // port index; -1 none
    CPtMoveArray m_Moves;               // applied in order from the port
};
