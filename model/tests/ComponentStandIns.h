// The port-query, drawing and connector operations of components, and the control-point
// vocabularies, are not built yet. Until they are, the model tests link these definitions of
// what the component base declares for them. The operations that the component base calls
// record what they were given; the others fail loudly if a test ever reaches them.
// When those parts define them, this stand-in goes.
#pragma once

#include <vector>

class CComponent;

namespace ComponentStandIn {

// A request to move the connector ends at a port to the port.
struct ConnectorMove {
    const CComponent* component;
    int port;
};
// Every request so far, in order; tests clear it.
std::vector<ConnectorMove>& ConnectorMoves();

// A request to exchange the connectors of two ports.
struct PortSwap {
    const CComponent* component;
    int a;
    int b;
};
// Every request so far, in order; tests clear it.
std::vector<PortSwap>& PortSwaps();

} // namespace ComponentStandIn
