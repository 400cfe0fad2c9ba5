// The ellipse inscribed in a rectangle.
#pragma once

#include "model/CDispObjRect.h"

class CDispObjEllipse : public CDispObjRect {
    DECLARE_DYNAMIC(CDispObjEllipse)

public:
    // For reading: the rectangle is filled by Serialize.
    CDispObjEllipse();
    explicit CDispObjEllipse(const CRectD& rect);
    CDispObjEllipse(const CDispObjEllipse& other) = default;

    // Current version 0: nothing beyond the rectangle.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    void Draw(CMyDC& dc, const CPointD& origin) const override;
};
