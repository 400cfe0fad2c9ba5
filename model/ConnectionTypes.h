// The codes that describe a port: what it carries (connection type, also the medium of a
// connector), the side of the symbol it lies on (direction), its flow role, and how a port is
// addressed in a component's two port lists. Naming functions give the texts the user sees.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

namespace ConnectionType {
constexpr BYTE Hydronic = 0;
constexpr BYTE Air = 1;
constexpr BYTE Steam = 2;
// 3-9 and 12: fuels and energy sources of the property pages' medium lists
constexpr BYTE NaturalGas = 3;
constexpr BYTE FuelOil2 = 4;
constexpr BYTE Propane = 5;
constexpr BYTE FuelOil6 = 6;
constexpr BYTE Electric = 7;
constexpr BYTE DX = 8;
constexpr BYTE DXHeatPump = 9;
constexpr BYTE FuelOil5 = 12;
constexpr BYTE WiringAnalog = 14;
constexpr BYTE WiringDigital = 15;
constexpr BYTE WiringNetwork = 16;
constexpr BYTE WiringPower = 17;
constexpr BYTE Domestic = 18;
constexpr BYTE DrainWasteVent = 19;
constexpr BYTE Other = 252;
constexpr BYTE None = 253;
constexpr BYTE Unknown = 254;
constexpr BYTE ListEnd = 255; // ends the code lists that fill medium combo boxes
} // namespace ConnectionType

// The side of the symbol a port lies on, which is also where a connector leaves it.
namespace PortDirection {
constexpr BYTE None = 0;
constexpr BYTE Left = 1;   // connector leaves toward -x
constexpr BYTE Right = 2;  // toward +x
constexpr BYTE Top = 3;    // toward -y
constexpr BYTE Bottom = 4; // toward +y

constexpr bool IsSideways(BYTE direction) { return direction == Left || direction == Right; }
constexpr bool IsUpOrDown(BYTE direction) { return direction == Top || direction == Bottom; }
// The side across from the direction; None for anything else.
constexpr BYTE Opposite(BYTE direction)
{
    switch (direction) {
    case Left:
        return Right;
    case Right:
        return Left;
    case Top:
        return Bottom;
    case Bottom:
        return Top;
    default:
        return None;
    }
}
} // namespace PortDirection

namespace PortFlowRole {
constexpr BYTE Unknown = 0;
constexpr BYTE Inlet = 1;
constexpr BYTE Outlet = 2;
constexpr BYTE Both = 3;
constexpr BYTE None = 4;
} // namespace PortFlowRole

// Port indexes: 0..n-1 the first list, i | SecondList the second (control-wiring) list.
namespace PortIndex {
constexpr int NoPort = -1;
constexpr DWORD SecondList = 0x80000000u;
} // namespace PortIndex

// "Hydronic", "Air", "Saturated Steam" (short "Steam") ...; empty for an unknown code.
CString GetConnectionTypeName(int code, bool shortForm);
// "Unknown", "In", "Out", "Both", "None" for 0-4; empty otherwise.
CString GetPortFlowRoleName(int code);
// Analog, digital and network wiring carry signals; power wiring and the rest do not.
bool IsSignalWiringType(int code);
