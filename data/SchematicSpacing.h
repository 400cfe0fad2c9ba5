// Distances of the hydronic-system schematic builder, in drawing units (inches).
#pragma once

namespace SchematicSpacing {

// Shift of load and connection positions along a loop's flow direction.
inline constexpr double Shift = 0.2;
// Standard length of a connector route leg, and the clearance between placed parts.
inline constexpr double Leg = 0.8;
// A longer route leg.
inline constexpr double LongLeg = 1.6;

} // namespace SchematicSpacing
