// Outlet ports of the domestic water manifold (51 ports: 0 hot supply in, 1 cold supply in,
// even ports 2-48 the hot outlets 1-24, odd ports 3-49 the cold outlets 1-24, 50 the cold supply
// carried on past the manifold). The position of a port in its table is its outlet number, so
// the order of the entries matters. Both tables end with -1, which is never a port.
#pragma once

// Entry i (0-23) is the port of hot water outlet i + 1.
extern const int ManifoldHotOutletPorts[25];
// Entry 0 is the cold supply outlet (port 50); entry k (1-24) is the port of cold outlet k.
extern const int ManifoldColdPorts[26];

// The position of the port among the hot outlets (the outlet number - 1); -1 when the port is
// not a hot outlet.
int GetManifoldHotOutletIndex(int port);
// The position of the port in the cold table, searched from entry 1 when outletsOnly is set
// (which cold outlet the port is) and from entry 0 otherwise (whether it is a cold-side port
// other than the inlet); -1 when not found.
int GetManifoldColdPortIndex(int port, bool outletsOnly);
