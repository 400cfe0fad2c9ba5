// A straight line of a symbol.
#pragma once

#include "model/CDispObj.h"

class CDispObjLine : public CDispObj {
    DECLARE_DYNAMIC(CDispObjLine)

public:
    // For reading: the end points are filled by Serialize. Brush colour code 1.
    CDispObjLine();
    CDispObjLine(const CPointD& start, const CPointD& end);
    CDispObjLine(const CDispObjLine& other) = default;

    // Current version 1; version 0 stored the end points in hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void GetBounds(CRectD& out) const override;
    CDispObj* Clone() const override;
    CDispObj* CloneIn(CSymbolStore& store) const override;
    std::size_t GetStoreBytes() const override;
    void Scale(double sx, double sy) override;
    void Orient(BYTE operation, const CRectD& box) override;
    void Offset(const CPointD& d) override;
    // A line from start + origin to end + origin.
    void Draw(CMyDC& dc, const CPointD& origin) const override;

    CPointD m_Start{0.0, 0.0}; // drawing units
    CPointD m_End{0.0, 0.0};   // drawing units
};
