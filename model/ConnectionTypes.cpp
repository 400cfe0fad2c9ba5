#include "model/ConnectionTypes.h"

CString GetConnectionTypeName(int code, bool shortForm)
{
    switch (code) {
    case ConnectionType::Hydronic:
        return "Hydronic";
    case ConnectionType::Air:
        return "Air";
    case ConnectionType::Steam:
        return shortForm ? "Steam" : "Saturated Steam";
    case ConnectionType::NaturalGas:
        return shortForm ? "Nat Gas" : "Natural Gas";
    case ConnectionType::FuelOil2:
        return "#2 Fuel Oil";
    case ConnectionType::Propane:
        return "Propane";
    case ConnectionType::FuelOil6:
        return "#6 Fuel Oil";
    case ConnectionType::Electric:
        return "Electric";
    case ConnectionType::DX:
        return "DX";
    case ConnectionType::DXHeatPump:
        return shortForm ? "DX - HP" : "DX - Heat Pump";
    case ConnectionType::FuelOil5:
        return "#5 Fuel Oil";
    case ConnectionType::WiringAnalog:
        return shortForm ? "Wiring, Analog" : "Wiring, Control, Analog";
    case ConnectionType::WiringDigital:
        return shortForm ? "Wiring, Digital" : "Wiring, Control, Digital";
    case ConnectionType::WiringNetwork:
        return shortForm ? "Wiring, Network" : "Wiring, Control, Network";
    case ConnectionType::WiringPower:
        return shortForm ? "Wiring, Power" : "Wiring, Control, Power";
    case ConnectionType::Domestic:
        return "Domestic";
    case ConnectionType::DrainWasteVent:
        return shortForm ? "DWV" : "Drain-Waste-Vent";
    case ConnectionType::Other:
        return "Other";
    case ConnectionType::None:
        return "None";
    case ConnectionType::Unknown:
        return "Unknown";
    default:
        return CString();
    }
}

CString GetPortFlowRoleName(int code)
{
    switch (code) {
    case PortFlowRole::Unknown:
        return "Unknown";
    case PortFlowRole::Inlet:
        return "In";
    case PortFlowRole::Outlet:
        return "Out";
    case PortFlowRole::Both:
        return "Both";
    case PortFlowRole::None:
        return "None";
    default:
        return CString();
    }
}

bool IsSignalWiringType(int code)
{
    return code == ConnectionType::WiringAnalog || code == ConnectionType::WiringDigital ||
           code == ConnectionType::WiringNetwork;
}
