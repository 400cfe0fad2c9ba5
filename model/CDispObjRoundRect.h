// A rectangle with rounded corners.
#pragma once

#include "model/CDispObjRect.h"

class CDispObjRoundRect : public CDispObjRect {
    DECLARE_DYNAMIC(CDispObjRoundRect)

public:
    // For reading: the geometry is filled by Serialize.
    CDispObjRoundRect();
    CDispObjRoundRect(const CRectD& rect, const CPointD& corner);
    CDispObjRoundRect(const CDispObjRoundRect& other) = default;

    // Current version 1; version 0 stored the corner in hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    void Scale(double sx, double sy) override;
    // The corner ellipse keeps its width and height whatever the operation.
    void Draw(CMyDC& dc, const CPointD& origin) const override;

    CPointD m_Corner{0.0, 0.0}; // drawing units: x the width, y the height of the corner ellipse
};
