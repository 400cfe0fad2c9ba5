// A schedule as a spreadsheet workbook of the ".wb1" kind: a flat stream of records, one sheet
// per page framed by margin rows and columns, every page cell a label or a blank with its
// attribute (alignment, wrap, font and the four borders).
#pragma once

#include "reports/CFileFormat.h"

#include <vector>

class CSchedule;
class CScheduleCell;
class CSchedulePage;

// The attribute of a cell: seven bytes, equal when all are equal.
struct CQPCellAttribute {
    BYTE m_Alignment = 2;  // 1 left, 2 centred, 6 title (centred across the row)
    BYTE m_Wrap = 1;
    BYTE m_Font = 1;       // 1 body font, 2 title font
    BYTE m_Border[4] = {}; // left, top, right, bottom: 0 none, 1 thin, 3 thick
    bool operator==(const CQPCellAttribute&) const = default;
    static CQPCellAttribute OfCell(const CScheduleCell& cell);
};

class CFileFormatQP : public CFileFormat {
public:
    CFileFormatQP(const char* path, bool keepWritable) : CFileFormat(path, keepWritable) {}

    // Writes the workbook; a failure is shown to the user and gives false. More than 255 pages
    // give "Maximum number of pages exceeded." and leave any file alone.
    bool WriteSchedule(CSchedule& schedule);
    // The records of the pages (at most 255); fills the attribute list.
    std::vector<BYTE> BuildWorkbook(const std::vector<CSchedulePage*>& pages);

    static constexpr int MaxPages = 255;

protected:
    // 1-based number of the cell's attribute; 1 (the default) when not listed.
    int AttributeNumber(const CScheduleCell& cell) const;

    std::vector<CQPCellAttribute> m_Attributes; // distinct attributes in order of first use
};
