#include "data/ManifoldDomesticPorts.h"

#include <gtest/gtest.h>

TEST(ManifoldDomesticPorts, HotOutletLookup)
{
    const struct {
        int port;
        int index; // hot outlet number - 1
    } cases[] = {
        {2, 0},   {4, 1},   {26, 12}, {48, 23},                     // even ports 2..48: (port - 2) / 2
        {0, -1},  {1, -1},  {3, -1},  {49, -1}, {50, -1}, {51, -1}, // inlets, cold side, beyond the ports
        {-1, -1}, {-7, -1},                                         // the end mark is never matched
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetManifoldHotOutletIndex(c.port), c.index) << "port " << c.port;
}

TEST(ManifoldDomesticPorts, ColdPortLookup)
{
    const struct {
        int port;
        int any;         // searched from the cold supply outlet
        int outletsOnly; // searched from cold outlet 1
    } cases[] = {
        {3, 1, 1},   {5, 2, 2},   {49, 24, 24}, // odd ports 3..49: outlet (port - 1) / 2
        {50, 0, -1},                            // the cold supply carried on
        {0, -1, -1}, {1, -1, -1}, {2, -1, -1},  {48, -1, -1}, {51, -1, -1}, {-1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetManifoldColdPortIndex(c.port, false), c.any) << "port " << c.port;
        EXPECT_EQ(GetManifoldColdPortIndex(c.port, true), c.outletsOnly) << "port " << c.port << ", outlets only";
    }
}

TEST(ManifoldDomesticPorts, TablesAreEndedAndOrdered)
{
    // Entry i of the hot table is the port of outlet i + 1, 2(i + 1); the cold table starts with
    // the supply outlet 50, then outlet k at 2k + 1.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(ManifoldHotOutletPorts[i], 2 * (i + 1));
    EXPECT_EQ(ManifoldHotOutletPorts[24], -1);
    EXPECT_EQ(ManifoldColdPorts[0], 50);
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(ManifoldColdPorts[k], 2 * k + 1);
    EXPECT_EQ(ManifoldColdPorts[25], -1);
}
