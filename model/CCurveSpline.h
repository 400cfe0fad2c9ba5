// A smooth curve through a list of points (device coordinates as doubles), drawn as one cubic
// Hermite segment between each pair of neighbouring points with the device context's current
// pen. The tangents come from the continuity equations of a cubic spline with free ends,
// weighted by the ratio of neighbouring chord lengths and solved approximately by ten Jacobi
// sweeps. Use: construct, ComputeTangents, Draw.
//
// Repeated points (a chord shorter than ZeroChord) are merged before anything is computed, so
// no ratio divides by a zero length; with fewer than two distinct points nothing is drawn.
#pragma once

#include "model/GeometryD.h"

#include <vector>

class CDC;

class CCurveSpline {
public:
    // Chords shorter than this (device pixels) join their two points into one.
    static constexpr double ZeroChord = 1e-9;

    explicit CCurveSpline(const CPointDArray& points);

    void ComputeTangents();
    // Moves to the first point, then draws line steps through every segment.
    void Draw(CDC* dc) const;

    int GetPointCount() const { return static_cast<int>(m_Points.size()); }

private:
    std::vector<CPointD> m_Points;    // device pixels, repeated points merged
    std::vector<CSizeD> m_Segments;   // per segment: end - start, device pixels
    std::vector<CSizeD> m_Tangents;   // per point: tangent, device pixels
    std::vector<CSizeD> m_EndTangents;// per segment: scaled tangent at its end, device pixels
    std::vector<double> m_Ratios;     // per segment: its chord length / the next one's
    std::vector<double> m_Lower;      // tangent system, sub-diagonal per row
    std::vector<double> m_Diagonal;   // tangent system, diagonal per row
    std::vector<double> m_Upper;      // tangent system, super-diagonal per row
};
