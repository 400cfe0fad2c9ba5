// The connector routes, merging and drawing, and the port direction query of components, are not
// built yet. Until they are, the model tests link these definitions of what the connector base and
// the component base declare for them. The route operations that the connector calls record what
// they were given, and the port direction is the one the port is drawn with; the others fail
// loudly if a test ever reaches them. When those parts define them, this stand-in goes.
#pragma once

#include <vector>

class CComponent;
class CConnector;

namespace ConnectorStandIn {

// One call of a route operation.
struct RouteCall {
    enum Kind { FitToPorts, TidyRoute } kind;
    const CConnector* connector;
    bool moveHosts;          // FitToPorts
    const CComponent* moved; // TidyRoute
    const CComponent* start; // the connector's ends when it was called
    const CComponent* end;
};
// Every call so far, in order; tests clear it.
std::vector<RouteCall>& RouteCalls();

// Empties the calls.
void Reset();

} // namespace ConnectorStandIn
