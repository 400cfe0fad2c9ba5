#include "model/ConnectionTypes.h"

#include <gtest/gtest.h>

TEST(ConnectionTypes, NamesLongAndShort)
{
    struct Case {
        int code;
        const char* longText;
        const char* shortText;
    };
    const Case cases[] = {
        {0, "Hydronic", "Hydronic"},
        {1, "Air", "Air"},
        {2, "Saturated Steam", "Steam"},
        {3, "Natural Gas", "Nat Gas"},
        {4, "#2 Fuel Oil", "#2 Fuel Oil"},
        {5, "Propane", "Propane"},
        {6, "#6 Fuel Oil", "#6 Fuel Oil"},
        {7, "Electric", "Electric"},
        {8, "DX", "DX"},
        {9, "DX - Heat Pump", "DX - HP"},
        {12, "#5 Fuel Oil", "#5 Fuel Oil"},
        {14, "Wiring, Control, Analog", "Wiring, Analog"},
        {15, "Wiring, Control, Digital", "Wiring, Digital"},
        {16, "Wiring, Control, Network", "Wiring, Network"},
        {17, "Wiring, Control, Power", "Wiring, Power"},
        {18, "Domestic", "Domestic"},
        {19, "Drain-Waste-Vent", "DWV"},
        {252, "Other", "Other"},
        {253, "None", "None"},
        {254, "Unknown", "Unknown"},
        // Codes without a name.
        {10, "", ""},
        {11, "", ""},
        {13, "", ""},
        {20, "", ""},
        {251, "", ""},
        {255, "", ""},
        {-1, "", ""},
        {256, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetConnectionTypeName(c.code, false), c.longText);
        EXPECT_EQ(GetConnectionTypeName(c.code, true), c.shortText);
    }
}

TEST(ConnectionTypes, FlowRoleNames)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Unknown"}, {1, "In"}, {2, "Out"}, {3, "Both"}, {4, "None"}, {5, ""}, {-1, ""},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GetPortFlowRoleName(code), text);
    }
}

TEST(ConnectionTypes, OnlyAnalogDigitalAndNetworkWiringCarrySignals)
{
    for (int code = -1; code <= 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(IsSignalWiringType(code), code == 14 || code == 15 || code == 16);
    }
}
