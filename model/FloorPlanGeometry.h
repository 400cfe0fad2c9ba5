// Plane geometry shared by the floor-plan elements and the project's wall operations: closest
// points on segments, the integer polygon regions of the hit tests, and outline areas.
#pragma once

#include "model/GeometryD.h"
#include "platform/core/Geometry.h"

#include <vector>

namespace FloorPlanGeometry {

// The point of the segment a-b closest to p (a when the segment has no length).
CPointD ClosestPointOnSegment(const CPointD& p, const CPointD& a, const CPointD& b);
// Euclidean distance.
double Distance(const CPointD& a, const CPointD& b);
// A value rounded half away from zero, as the hit tests round thousandths.
long long RoundHalfAway(double value);
// Whether the rectangle (integer units, right and bottom excluded) meets the region the polygon
// encloses with alternate (even-odd) filling. A polygon that encloses no area makes no region:
// then the answer is true, the element counting as hit.
bool RectMeetsPolygonRegion(long long left, long long top, long long right, long long bottom,
                            const std::vector<CPointD>& polygon);
// Shoelace area of a closed outline (square units); 0 for fewer than three vertices.
double OutlineArea(const CPointDArray& outline);

} // namespace FloorPlanGeometry
