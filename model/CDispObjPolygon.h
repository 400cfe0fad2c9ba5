// A closed, filled polygon.
#pragma once

#include "model/CDispObjPoly.h"

class CDispObjPolygon : public CDispObjPoly {
    DECLARE_DYNAMIC(CDispObjPolygon)

public:
    CDispObjPolygon();
    CDispObjPolygon(const CPointD& origin, const CPointDArray& points);
    CDispObjPolygon(const CDispObjPolygon& other) = default;

    // Current version 0: nothing beyond the point list.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store) override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    // One polygon call with every point, even when there are none.
    void Draw(CMyDC& dc, const CPointD& origin) const override;
};
