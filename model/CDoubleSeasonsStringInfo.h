// One row of a per-season summary list (loads, flows, head losses by object): an object, a
// text, and per season a value with a second quantity carried along (a flow with a load).
#pragma once

#include "model/CMyArray.h"
#include "platform/core/CString.h"

class CProjectDispObj;

class CDoubleSeasonsStringInfo {
public:
    static constexpr double NoValue = -999999.0;
    static constexpr int SeasonCount = 2; // 0 heating, 1 cooling

    // Both seasons start without value and with second value 0; then the given season's
    // value and second value are set.
    CDoubleSeasonsStringInfo(CProjectDispObj* object, const CString& text, int season, double value,
                             double secondValue);

    // Per-season access; a season other than 0 or 1 throws CInvalidArgException.
    double GetValue(int season) const { return m_Values[Check(season)]; }
    void SetValue(int season, double value) { m_Values[Check(season)] = value; }
    void AddValue(int season, double value) { m_Values[Check(season)] += value; }
    double GetSecondValue(int season) const { return m_SecondValues[Check(season)]; }
    void SetSecondValue(int season, double value) { m_SecondValues[Check(season)] = value; }
    void AddSecondValue(int season, double value) { m_SecondValues[Check(season)] += value; }
    bool HasNoValue(int season) const { return m_Values[Check(season)] == NoValue; }

    // True when each season's value is 0 or has no value.
    bool IsEmpty() const;
    // Same object and equal text (case-sensitive).
    bool IsSameRow(const CDoubleSeasonsStringInfo& other) const;

    CProjectDispObj* m_pObject; // not owned
    CString m_Text;
    double m_Values[SeasonCount];       // per season; NoValue when none
    double m_SecondValues[SeasonCount]; // per season; 0 when unset

private:
    static int Check(int season);
};

// Owns its rows.
class CDoubleSeasonsStringInfoArray : public CMyPtrArray<CDoubleSeasonsStringInfo> {
public:
    CDoubleSeasonsStringInfoArray() = default;
    CDoubleSeasonsStringInfoArray(const CDoubleSeasonsStringInfoArray&) = delete;
    CDoubleSeasonsStringInfoArray& operator=(const CDoubleSeasonsStringInfoArray&) = delete;
    ~CDoubleSeasonsStringInfoArray() override;

    // Folds every later row that is the same row as an earlier one into the earlier one and
    // deletes it. Per season: a row without value takes the other's value and second value;
    // two values are added, and so are their second values.
    void MergeDuplicates();
    // Orders the rows by their objects' tags, without regard to case; rows with equal tags
    // keep their order.
    void SortByObjectName();
    void DeleteAll();
};
