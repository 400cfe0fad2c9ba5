// An open polyline. Brush colour code 1.
#pragma once

#include "model/CDispObjPoly.h"

class CDispObjPolyline : public CDispObjPoly {
    DECLARE_DYNAMIC(CDispObjPolyline)

public:
    CDispObjPolyline();
    CDispObjPolyline(const CPointD& origin, const CPointDArray& points);
    CDispObjPolyline(const CDispObjPolyline& other) = default;

    // Current version 0: nothing beyond the point list.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store) override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    // One polyline call with every point, even when there are fewer than two.
    void Draw(CMyDC& dc, const CPointD& origin) const override;
};
