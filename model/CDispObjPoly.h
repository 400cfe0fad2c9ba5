// A list of points of a symbol: the common base of the polygon and the polyline. It draws
// nothing itself.
#pragma once

#include "model/CDispObj.h"

#include <vector>

class CDispObjPoly : public CDispObj {
    DECLARE_DYNAMIC(CDispObjPoly)

public:
    // The points of a point list, with the array operations their users need, in 16 bytes: a
    // symbol file holds tens of thousands of lists. The points are in a block of their own, or,
    // for a list that a symbol store holds, in that store, where they are never freed one by
    // one; growing such a list first copies its points into a block of its own.
    class CPointList {
    public:
        CPointList() = default;
        // A copy has a block of its own.
        CPointList(const CPointList& other);
        CPointList& operator=(const CPointList& other);
        ~CPointList();

        INT_PTR GetSize() const { return static_cast<INT_PTR>(m_nSize); }
        INT_PTR GetCount() const { return GetSize(); }
        bool IsEmpty() const { return m_nSize == 0; }
        // Indexes outside the list throw CInvalidArgException, as the program's arrays do.
        CPointD& operator[](INT_PTR index) { return m_pData[Check(index)]; }
        const CPointD& operator[](INT_PTR index) const { return m_pData[Check(index)]; }
        const CPointD& GetAt(INT_PTR index) const { return m_pData[Check(index)]; }
        void SetAt(INT_PTR index, const CPointD& point) { m_pData[Check(index)] = point; }
        CPointD* GetData() { return m_pData; }
        const CPointD* GetData() const { return m_pData; }
        CPointD* begin() { return m_pData; }
        CPointD* end() { return m_pData + m_nSize; }
        const CPointD* begin() const { return m_pData; }
        const CPointD* end() const { return m_pData + m_nSize; }

        INT_PTR Add(const CPointD& point);
        // New points are (0, 0); points that stay keep their values.
        void SetSize(INT_PTR size);
        void RemoveAll();
        // (first point, first point) grown by every point in order; all zero for no points.
        CRectD GetBoundingRect() const;

        // Replaces the list by size points of (0, 0), in store when one is given. The caller
        // checks size against what its file can hold first.
        void Reset(INT_PTR size, CSymbolStore* store);

    private:
        std::size_t Check(INT_PTR index) const;
        // Moves the points into a block of our own for at least capacity points.
        void Reallocate(std::size_t capacity);

        CPointD* m_pData = nullptr;
        DWORD m_nSize = 0;
        DWORD m_nCapacity = 0; // points our own block holds; 0 when they are in a store, or none
    };

    // For reading: an empty point list.
    CDispObjPoly();
    // The points are stored relative to origin (origin subtracted from each).
    CDispObjPoly(const CPointD& origin, const CPointDArray& points);
    CDispObjPoly(const CDispObjPoly& other) = default;

    // Current version 1; version 0 stored the points in hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // Reading with the points made in store.
    void Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store) override;
    // The points' bounding rectangle; all zero without points.
    void GetBounds(CRectD& out) const override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    void Orient(BYTE operation, const CRectD& box) override;
    void Offset(const CPointD& d) override;

    CPointList m_Points; // drawing units, in order

protected:
    // Takes source's colours, width and points, with the points made in store: for a copy
    // that store made.
    void CopyInStore(const CDispObjPoly& source, CSymbolStore& store);

    // The device points of every point + origin.
    std::vector<CPoint> DevicePoints(CMyDC& dc, const CPointD& origin) const;
};
