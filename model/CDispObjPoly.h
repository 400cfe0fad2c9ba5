// A list of points of a symbol: the common base of the polygon and the polyline. It draws
// nothing itself.
#pragma once

#include "model/CDispObj.h"

#include <vector>

class CDispObjPoly : public CDispObj {
    DECLARE_DYNAMIC(CDispObjPoly)

public:
    // For reading: an empty point list.
    CDispObjPoly();
    // The points are stored relative to origin (origin subtracted from each).
    CDispObjPoly(const CPointD& origin, const CPointDArray& points);
    CDispObjPoly(const CDispObjPoly& other);

    // Current version 1; version 0 stored the points in hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The points' bounding rectangle; all zero without points.
    void GetBounds(CRectD& out) const override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    void Orient(BYTE operation, const CRectD& box) override;
    void Offset(const CPointD& d) override;

    CPointDArray m_Points; // drawing units, in order

protected:
    // The device points of every point + origin.
    std::vector<CPoint> DevicePoints(CMyDC& dc, const CPointD& origin) const;
};
