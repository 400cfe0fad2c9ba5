#include "data/ManifoldDomesticPorts.h"

constexpr int ManifoldHotOutletPorts[25] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26,
                                            28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, -1};
constexpr int ManifoldColdPorts[26] = {50, 3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                       27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, -1};

namespace {

int FindManifoldPort(const int* ports, int port)
{
    // The end mark is not a port: a negative port is never found.
    for (int i = 0; ports[i] != -1; ++i)
        if (ports[i] == port)
            return i;
    return -1;
}

} // namespace

int GetManifoldHotOutletIndex(int port)
{
    return FindManifoldPort(ManifoldHotOutletPorts, port);
}

int GetManifoldColdPortIndex(int port, bool outletsOnly)
{
    if (!outletsOnly)
        return FindManifoldPort(ManifoldColdPorts, port);
    const int index = FindManifoldPort(ManifoldColdPorts + 1, port);
    return index < 0 ? -1 : index + 1;
}
