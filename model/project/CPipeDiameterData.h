// One size row of a pipe material's table: the nominal size that keys it, the length of one
// stock length of that pipe and the shortest offcut that is reused when stock lengths are
// counted. Rows are held by value in ascending order of nominal size.
#pragma once

#include "model/CMyArray.h"

struct CPipeDiameterData {
    double m_NominalSize = 0.0;   // in: nominal pipe size, the row's key
    double m_UnitLength = 0.0;    // ft (quantity 804): one stock length
    double m_MinimumLength = 0.0; // ft (quantity 804): "Min. length for unit calculations"

    bool operator!=(const CPipeDiameterData& other) const
    {
        return m_NominalSize != other.m_NominalSize || m_UnitLength != other.m_UnitLength ||
               m_MinimumLength != other.m_MinimumLength;
    }
};

class CPipeDiameterDataArray : public CMyArray<CPipeDiameterData, const CPipeDiameterData&> {};

// In the first row whose nominal size equals row's exactly, the unit length and the minimum
// length each take row's value when that value is greater than 0.1; nothing when no row matches.
void UpdatePipeDiameterData(CPipeDiameterDataArray& rows, const CPipeDiameterData& row);

// Brings a material's rows into line with its default rows, walking both with one index while
// both have a row there: a default size missing from the material's rows is inserted (a copy of
// the default row), a material size the defaults do not have is removed, and for equal sizes a
// unit or minimum length below 0.1 takes the default's. Rows past the shorter list stay.
void MergePipeDiameterList(CPipeDiameterDataArray& rows, const CPipeDiameterDataArray& defaults);
