// A filled and outlined rectangle of a symbol; the base of the round rectangle and the ellipse.
#pragma once

#include "model/CDispObj.h"

class CDispObjRect : public CDispObj {
    DECLARE_DYNAMIC(CDispObjRect)

public:
    // For reading: the rectangle is filled by Serialize.
    CDispObjRect();
    explicit CDispObjRect(const CRectD& rect);
    CDispObjRect(const CDispObjRect& other) = default;

    // Current version 1; version 0 stored the edges in hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetBounds(CRectD& out) const override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    void Scale(double sx, double sy) override;
    // Both corners transformed, the result normalised.
    void Orient(BYTE operation, const CRectD& box) override;
    void Offset(const CPointD& d) override;
    void Draw(CMyDC& dc, const CPointD& origin) const override;

    CRectD m_Rect{0.0, 0.0, 0.0, 0.0}; // drawing units: left, top, right, bottom

protected:
    // The device rectangle of the rectangle offset by origin.
    CRect DeviceRect(CMyDC& dc, const CPointD& origin) const;
};
