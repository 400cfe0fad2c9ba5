// The value-request kinds (the high word of a request code) that the pipe family's classes send
// and answer, and the tolerance within which their answers count as unchanged.
#pragma once

namespace PipeRequest {
constexpr int Length = 0x0000;
constexpr int FlowShare = 0x0305;
constexpr int FlowFactor = 0x0306;
constexpr int ReturnTemperature = 0x0400;
constexpr int Loads = 0x0401;
constexpr int Fluid = 0x0500;
constexpr int Temperature = 0x0501;
constexpr int DesignTemperature = 0x0502;
constexpr int MinimumTemperature = 0x0503;
constexpr int HeatFactor = 0x0504;
constexpr int Density = 0x0506;
constexpr int Viscosity = 0x0509;
constexpr int Flow = 0x0600;
constexpr int SystemFlowOfPipe = 0x0601;
constexpr int FactoredFlow = 0x0602;
constexpr int FactoredFlowOut = 0x0603;
constexpr int FlowPair = 0x0604;
constexpr int ConnectedSize = 0x0605;
constexpr int FrictionAtSize = 0x0608;
constexpr int HeadLoss = 0x060B;
constexpr int HeadLossListing = 0x060C;
constexpr int Volume = 0x060D;
constexpr int VolumeListing = 0x060E;
constexpr int NominalSize = 0x0611;
constexpr int InsideDiameter = 0x0612;
constexpr int PreviousSize = 0x0613;
constexpr int Velocity = 0x0614;
constexpr int Callout = 0x0618;

// Values that differ by less than this count as equal.
constexpr double Tolerance = 0.001;
} // namespace PipeRequest
