// The base of every three-port junction of a connector network: hydronic, steam, domestic,
// drain-waste-vent and duct tees, control-wiring tees and, through the hydronic tee, the 3-way
// valves. A tee has no drawn symbol; it reads the flow roles of its ports from the project's
// connection table and tells which ports carry the combined flow and which the separate ones.
//
// The base holds what the connection network needs of every tee: its three ports, the roles it
// reads back, the port-order tests, the role setter of the network solve and the solve's
// request hook. The tee's own arrangement from its connectors, its port mapping on rotation and
// its removal after losing a branch come with the pipe family and keep the component base's
// behaviour until then.
#pragma once

#include "model/CComponent.h"

class CTee : public CComponent {
    DECLARE_DYNAMIC(CTee)

public:
    // Three ports of connection type "Unknown" without flow role, class tag 0x103D, no roles and
    // no connectors cached.
    explicit CTee(CProject* project);
    // The same, then the three port direction codes.
    CTee(CProject* project, BYTE direction0, BYTE direction1, BYTE direction2);
    // The component copy and the roles; no connectors cached.
    CTee(const CTee& other);

    // Port direction codes (PortDirection) of ports 0, 1 and 2.
    void SetPortDirections(BYTE direction0, BYTE direction1, BYTE direction2);
    // Each port's one connector (null with none or several) and its roles per season from the
    // port's single connection record (0 without one).
    void RefreshConnections();
    // The first order (a, b, c) of the ports, tried (0,1,2), (0,2,1), (1,0,2), (1,2,0),
    // (2,0,1), (2,1,0), whose roles of the season are r0, r1, r2; false when none fits.
    bool FindPortOrder(int season, BYTE r0, BYTE r1, BYTE r2, int& a, int& b, int& c) const;
    // Two ports where flow enters (a, b) and the port where the combined flow leaves (c).
    bool GetMergingPortOrder(int season, int& a, int& b, int& c) const;
    // The port where the combined flow enters (a) and the two where it leaves (b, c).
    bool GetSplittingPortOrder(int season, int& a, int& b, int& c) const;
    bool IsMerging(int season) const;
    bool IsSplitting(int season) const;
    // For a port with exactly one connection record: the role of that record in both seasons,
    // the opposite role (1 and 2 swapped) at the other end of its connector, the tee's own roles
    // of the port; raises CProject::s_bPortRolesChanged so that the network solve runs again.
    void SetPortRole(int port, BYTE role);

    // Called once per round of the project's network solve, before the queued requests are
    // worked off: a tee that settles its flows through value requests queues them here. Base:
    // nothing.
    virtual void QueueNetworkRequests();
    // The runtime class of the connectors the tee joins (the view splits a connector of that
    // class next to the tee). Base: null.
    virtual const CRuntimeClass* GetConnectorClass() const;

    // The component base without recalculating, then RefreshConnections; Recalculate when asked.
    void SetModified(bool recalculate) override;
    void GetDefaultTagPrefix(CString& out) const override; // "TEE"
    void GetTypeName(CString& out) const override;         // "Tee"
    int GetConnectPointCount() const override { return 3; }
    // "Connection 1" to "Connection 3"; an index outside the three is an invalid argument.
    void GetConnectPointName(int port) override;
    CComponent* Clone() const override;
    // From a tee: the component assignment and the roles; any other source is ignored.
    void CopyFrom(const CComponent* other) override;
    bool IsMajorComponent() const override { return false; }
    bool IsTee() const override { return true; }
    WORD GetMasterId(const CComponent* drawn) const override;
    // The base orientation, then each port's direction code turned or mirrored with it.
    void ChangeOrientation(BYTE operation) override;
    // Arranges the symbol-less tee from its three connectors: two connectors leaving in one
    // direction are pulled apart (the tee moves past the nearer one's end, or onto its bend),
    // and a leg shorter than a stub is straightened. Re-entered by the re-routing it causes; a
    // cascade deeper than six calls is cut off.
    void UpdateFromConnections() override;
    // After a branch was lost: 0 keeps a tee with three different connectors; otherwise 2 (the
    // project removes the tee), two different connectors left being merged into one first, as
    // one undoable step.
    int ReconnectConnectors() override;

    BYTE m_FlowRole[2][3] = {{0, 0, 0}, {0, 0, 0}}; // ConnectFlow role per season and port, as the table gave it
    CConnector* m_Connector[3] = {nullptr, nullptr, nullptr}; // the one connector at each port; not owned

private:
    // Ports f and h leave in the same direction g; t is the third port.
    void ResolveCollision(int f, int h, int t, BYTE g);
    void StraightenShortLeg();
    // Drawing units: the stub length of the connector at port 0.
    double GetStubLength() const;
};
