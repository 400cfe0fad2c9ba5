// A page of a schedule: a grid of cells with a title row, heading rows (column headings, units
// lines, group headings), one block of one or two grid rows per scheduled object and the page's
// numbered notes. The page knows nothing of components: the first object asked to fill an empty
// page lays it out, and every object then writes its own block through the operations below.
// Writers read the finished page: names, column widths, row counts and cells.
#pragma once

#include "model/CNote.h"
#include "model/ObjectArrays.h"
#include "reports/CCoordinationSection.h"
#include "reports/CScheduleCell.h"
#include "platform/core/CStringArray.h"

#include <vector>

class CEquipment;
class CProject;
class CProjectDispObj;
class CSchedule;

// The second quantity code of a units line that shows one quantity.
constexpr int NoSecondQuantity = 999999;

// Row notes (0-based note indices, ascending) as 1-based ranges: 0, 1, 2, 4 give "1-3, 5".
CString FormatNoteNumbers(const std::vector<int>& rowNotes);

class CSchedulePage : public CCoordinationSection {
    DECLARE_DYNAMIC(CSchedulePage)

public:
    CSchedulePage() = default;

    // ---- What the page lists (each derived page tests its own output bit).
    virtual DWORD GetOutputBit() const { return 0; }
    bool IncludesEquipment(const CProjectDispObj* object) const;
    bool IncludesNote(const CNote& note) const;
    // Lists objects' rows (or the project's when it lists none), writes the notes and frames
    // the page.
    virtual void Fill(CSchedule* output);

    // ---- Layout
    // True while the page has no columns or no grid rows; empties both value buffers.
    bool NeedsLayout();
    void SetEquipmentNames(const char* singular, const char* plural, const char* abbreviation);
    // Name 0 singular, 1 plural, 2 abbreviation; empty for another index.
    CString GetName(int index) const;
    // One more heading row in dual units; row 0 is the title, framed as one box.
    void InitLayout(int columns, int headingRows, const char* title);
    void SetGroupHeading(int row, int firstColumn, int columnCount, const char* text, const char* secondLine);
    // Appends the column's units line (and the secondary one when the two differ, which makes
    // the column dual). secondCode NoSecondQuantity: one quantity.
    void AddUnitsLine(int column, CStringArray& lines, int code, int secondCode = NoSecondQuantity);
    // The lines sit at the bottom of the heading; rows below the group headings are framed.
    void SetColumnHeading(int column, CStringArray& lines, double width);
    // In dual units: the column shows its secondary value in a second grid row.
    void SetDualColumn(int column);
    bool IsDualColumn(int column) const { return column >= 0 && column < 32 && (m_DualColumns & (1u << column)); }
    double GetTotalWidth() const;
    // Grid rows each object takes: 2 when a column is dual.
    int GetRowsPerObject() const { return m_DualColumns ? 2 : 1; }

    // ---- Objects and rows
    // Brings the object up to date; with append it goes last, else in tag order, once.
    void AddEquipment(CEquipment* object, bool append);
    CEquipment* GetSingleEquipment() const;
    const std::vector<CEquipment*>& GetEquipment() const { return m_Equipment; }
    void AddRows(int n);
    void AddGridRows(int n);
    // The first grid row of the next data block.
    int GetNextDataRow() const { return m_HeadingRows + m_DataRows; }

    // ---- Value buffers (the secondary one too for a dual column)
    // separator '\0': the number replaces the buffer; else separator and number are appended.
    void FormatQuantity(int column, char separator, int code, double value, bool fineStep);
    void FormatQuantityNonZero(int column, char separator, int code, double value, bool fineStep);
    void FormatQuantityWithUnit(int column, char separator, int code, double value, bool fineStep);
    void FormatUnsigned(int column, char separator, unsigned long value);
    void FormatUnsignedNonZero(int column, char separator, unsigned long value);
    void FormatText(int column, char separator, const CString& text);
    // Runs of equal values: 5, 5, 7.5 hp give "2 @ 5, 7.5".
    void FormatPowerRuns(int column, const std::vector<double>& values);
    void FormatSpeedRuns(int column, const std::vector<double>& values);
    const CString& GetPrimaryValue() const { return m_PrimaryValue; }
    const CString& GetSecondaryValue() const { return m_SecondaryValue; }

    // ---- Cells: each frames the block of rowCount rows x 1 column at the cell.
    void SetCellText(int row, int rowCount, int column, const char* text);
    void SetCellString(int row, int rowCount, int column, const CString& text);
    void PutFormattedValue(int row, int rowCount, int column);
    void PutDashes(int row, int rowCount, int column);
    void SetCheckCell(bool mark, int row, int rowCount, int column);
    void SetCellWrap(int row, int column);
    void SetCellLeftAligned(int row, int column);
    void FrameCells(int firstRow, int rowCount, int firstColumn, int columnCount);
    // Throws CInvalidArgException outside the grid.
    CScheduleCell& Cell(int row, int column);
    const CScheduleCell& Cell(int row, int column) const;

    // ---- Notes
    void AddNoteToList(std::vector<int>& rowNotes, const CString& text, int lines);
    void AddObjectNotes(std::vector<int>& rowNotes, const CNoteArray& notes);
    // Existing and future equipment get a note; new equipment none.
    void AddStatusNote(std::vector<int>& rowNotes, BYTE status);
    void AddAsmeNote(std::vector<int>& rowNotes, bool asme);
    // Into the page's current-row note list (the entry pages' rows).
    void AddRowNote(const CString& text, int lines);
    void AddNote(const CString& text, int lines) { AddRowNote(text, lines); }
    std::vector<int>& GetRowNotes() { return m_RowNotes; }
    void WriteNotes();
    const std::vector<CString>& GetNotes() const { return m_Notes; }

    // ---- Read by the writers
    int GetColumnCount() const { return m_Columns; }
    int GetHeadingRowCount() const { return m_HeadingRows; }
    int GetDataRowCount() const { return m_DataRows; }
    int GetGridRowCount() const { return m_GridRows; }
    int GetNoteLineCount() const { return m_NoteLines; }
    double GetColumnWidth(int column) const { return m_ColumnWidths.at(static_cast<std::size_t>(column)); }
    DWORD GetDualColumns() const { return m_DualColumns; }
    BYTE GetBorderStyle() const { return m_BorderStyle; }
    void SetBorderStyle(BYTE style) { m_BorderStyle = style; }

    CProject* m_pProject = nullptr; // not owned

protected:
    // The closing frame: heavy around title, headings and data rows.
    void FrameOutline();
    bool ShowsBothUnits() const;
    // Formats the value through the unit system into one buffer.
    enum class ValueForm { Number, NumberNonZero, WithUnit };
    void FormatInto(CString& buffer, char separator, int code, double value, bool fine, ValueForm form);
    void FormatQuantityAs(int column, char separator, int code, double value, bool fine, ValueForm form);
    void FormatRuns(int column, const std::vector<double>& values, int code);

    CString m_Names[3];
    std::vector<double> m_ColumnWidths; // relative widths
    int m_HeadingRows = 0;              // title row included
    int m_DataRows = 0;
    int m_NoteLines = 0;
    int m_GridRows = 0;
    int m_Columns = 0;
    DWORD m_DualColumns = 0; // bit c: column c shows two grid rows
    CString m_PrimaryValue;
    CString m_SecondaryValue;
    BYTE m_BorderStyle = CellBorder::Normal;
    std::vector<CScheduleCell> m_Cells; // row-major
    std::vector<CString> m_Notes;       // distinct notes in order of first use
    std::vector<CEquipment*> m_Equipment; // not owned, in tag order
    bool m_bAppended = false;             // objects were appended: the list may be out of order
    std::vector<int> m_RowNotes;          // current row's notes on the entry pages
};
