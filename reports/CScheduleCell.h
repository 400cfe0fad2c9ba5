// One cell of a schedule page's grid: its text, its four borders and how writers print it.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Border codes of a cell side.
namespace CellBorder {
constexpr BYTE None = 0;
constexpr BYTE Normal = 1;
constexpr BYTE Heavy = 2;
} // namespace CellBorder

class CScheduleCell {
public:
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    CString m_Text;
    BYTE m_Border[4] = {}; // CellBorder codes by Side
    bool m_bTitle = false;        // a cell of the title row
    bool m_bGroupHeading = false; // part of a heading over several columns
    bool m_bCentred = true;       // centred; else the text starts at the left
    bool m_bWrap = false;         // the text wraps inside the cell
    bool m_bNoteLine = false;     // the cell starts a line of the page's notes
};
