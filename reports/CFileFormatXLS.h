// A schedule as a BIFF5 workbook: a compound file with one "Book" stream holding the workbook
// globals and one worksheet per page. Every cell of a page is a label or a blank with its format
// (alignment, wrap, font and the four borders); column widths follow the page's.
#pragma once

#include "reports/CFileFormat.h"

#include <vector>

class CSchedule;
class CScheduleCell;
class CSchedulePage;
class CBiffRecordWriter;

// The format of a cell: seven bytes, equal when all are equal.
struct CXLSXF {
    BYTE m_Alignment = 2; // 1 left, 2 centred, 6 centred across the selection
    BYTE m_Wrap = 1;
    BYTE m_Font = 0;      // 0 body font, 1 title font
    BYTE m_Border[4] = {}; // left, top, right, bottom: 0 none, 1 thin, 5 thick
    bool operator==(const CXLSXF&) const = default;
    static CXLSXF OfCell(const CScheduleCell& cell);
};

class CFileFormatXLS : public CFileFormat {
public:
    CFileFormatXLS(const char* path, bool keepWritable) : CFileFormat(path, keepWritable) {}

    // Writes the workbook; a failure is shown to the user and gives false. More than 255 pages
    // give "Maximum number of pages exceeded." and leave any file alone.
    bool WriteSchedule(CSchedule& schedule);

    // The "Book" stream of the pages (at most MaxPages); fills the format list.
    std::vector<BYTE> BuildBook(const std::vector<CSchedulePage*>& pages);

    static constexpr int MaxPages = 255;
    static constexpr int FirstCellFormat = 21;
    static constexpr int RowsPerBlock = 32;

protected:
    void WriteGlobals(CBiffRecordWriter& book, const std::vector<CSchedulePage*>& pages, std::vector<std::size_t>& sheetPositions);
    void WriteSheet(CBiffRecordWriter& book, const CSchedulePage& page, bool first);
    int FormatNumber(const CScheduleCell& cell) const;
    // Writes the stream into a new compound file at the path; false on any failure.
    bool SaveCompoundFile(const std::vector<BYTE>& stream);

    std::vector<CXLSXF> m_Formats; // distinct cell formats in order of first use
};
