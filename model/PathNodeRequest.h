// One step of a path walk: the path records trace node handles through the connection table and
// put each request to whatever object stands at a node.
#pragma once

#include "platform/core/Types.h"

class CProject;

// Puts the request `code` to the component or connector at connection-table node `node` and
// answers the object's status; 1 when nothing stands there (the same status an object gives for
// a request it does not take, so the walk skips the node).
BYTE AskPathNode(CProject* project, int node, void* result, int code);
