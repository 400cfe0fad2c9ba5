// The plane geometry of the drawing shapes: selection tests against filled figures, worked in
// thousandths of a drawing unit (every coordinate multiplied by 1000 and rounded half away from
// zero, as region tests are), the band around a stroke, and the heads of arrows.
#pragma once

#include "model/GeometryD.h"

namespace ShapeGeometry {

// The two rectangles overlap with a non-empty intersection; both are normalised first.
bool RectsOverlap(const CRectD& a, const CRectD& b);
// s lies wholly within r (the union of the two is r); both normalised.
bool RectWithin(const CRectD& s, const CRectD& r);

// Whether the rectangle s meets the filled figure. A figure that cannot be made (no area in
// thousandths) counts as met.
bool RectMeetsPolygon(const CRectD& s, const CPointD* points, int count);
bool RectMeetsEllipse(const CRectD& s, const CRectD& box);
bool RectMeetsRoundRect(const CRectD& s, const CRectD& box, const CSizeD& corner);
// s lies wholly inside the filled figure (every corner of s in it).
bool RectInsideEllipse(const CRectD& s, const CRectD& box);
bool RectInsideRoundRect(const CRectD& s, const CRectD& box, const CSizeD& corner);

// The band test of a stroke from p1 to p2: the quadrilateral a quarter of the margin wide on
// either side of the stroke meets s.
bool SegmentBandHit(const CPointD& p1, const CPointD& p2, const CRectD& s, double margin);

// The direction of travel from one point to the other, counter-clockwise on the screen (y
// grows downward), in [0, 2 pi).
double DirectionAngle(const CPointD& from, const CPointD& to);
// The barb points of an arrow head of length and half width (drawing units) at the end of a
// stroke that arrives from the direction of from.
void GetArrowBarbs(const CPointD& from, const CPointD& end, double length, double halfWidth, CPointD& barb1,
                   CPointD& barb2);
// The head's length and half width that put its first barb at p.
void GetArrowSizeFromBarb(const CPointD& from, const CPointD& end, const CPointD& p, double& length, double& halfWidth);

} // namespace ShapeGeometry
