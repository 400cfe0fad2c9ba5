// The shapes made of a list of vertices: polygons, polylines and polylines with an arrow head.
// Each vertex is a grip. Never stored or made on its own: only its three subclasses are.
#pragma once

#include "model/CProjectShape.h"
#include "model/GeometryD.h"

class CProjectShapePoly : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapePoly)

public:
    CProjectShapePoly(const CProjectShapePoly& other);

    // Appends the vertex unless it equals the last one within 0.0001 on both axes.
    void AddPoint(const CPointD& p);
    // With more than 3 vertices, removes the last one (the double click that ends a poly tool
    // also delivered one more click); otherwise nothing.
    void RemoveLastPoint();

    using CProjectShape::Serialize;
    // The shape part, then the vertex count (4 bytes) and each vertex. Loading checks the count
    // against the bytes left before it sizes the list.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The smallest rectangle holding every vertex; empty without vertices.
    void GetBounds(CRectD& out) const override;
    int GetHandleCount() const override { return static_cast<int>(m_Points.GetSize()); }
    // Grip i is vertex i - 1.
    void GetHandlePosition(CPointD& out, int grip) const override;
    int MoveHandle(int grip, const CPointD& to) override;
    void MoveBy(const CPointD& delta) override;

    void CopyFrom(const CProjectShape& other) override;
    void Orient(BYTE operation, const CRectD& frame) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta) override;

    CPointDArray m_Points; // drawing units: the vertices

protected:
    explicit CProjectShapePoly(CProject* project);
    // Vertices at and at + (0.001, 0.001).
    CProjectShapePoly(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                      COLORREF fillColour, const CPointD& at);
    // The display bounds for the selection tests: a side without extent widened by 0.001.
    void GetTestBounds(CRectD& out) const;
    // The band test of each segment (and with closed the closing one); any hit wins.
    bool EdgesHit(const CRectD& r, bool closed) const;
    // The vertices in device units.
    std::vector<CPoint> ToDevice(CMyDC& dc) const;
};
