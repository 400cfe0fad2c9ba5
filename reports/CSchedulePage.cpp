#include "reports/CSchedulePage.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "model/CProjectDispObj.h"
#include "model/project/CProject.h"
#include "platform/core/Exceptions.h"
#include "reports/CSchedule.h"
#include "reports/ProjectOutputs.h"
#include "reports/ReportTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSchedulePage, CCoordinationSection)

CString FormatNoteNumbers(const std::vector<int>& rowNotes)
{
    CString out;
    std::size_t i = 0;
    while (i < rowNotes.size()) {
        std::size_t last = i;
        while (last + 1 < rowNotes.size() && rowNotes[last + 1] == rowNotes[last] + 1)
            ++last;
        CString range;
        if (last == i)
            range.Format("%d", rowNotes[i] + 1);
        else
            range.Format("%d-%d", rowNotes[i] + 1, rowNotes[last] + 1);
        AppendDelimited(out, range, ", ");
        i = last + 1;
    }
    return out;
}

bool CSchedulePage::IncludesEquipment(const CProjectDispObj* object) const
{
    const DWORD bit = GetOutputBit();
    return object && bit != 0 && (object->m_Coordination & bit) != 0;
}

bool CSchedulePage::IncludesNote(const CNote& note) const
{
    const DWORD bit = GetOutputBit();
    return bit != 0 && (note.m_Flags & bit) != 0;
}

bool CSchedulePage::ShowsBothUnits() const
{
    return m_pProject && m_pProject->m_UnitSystem.m_bShowBoth;
}

// ---- Layout

bool CSchedulePage::NeedsLayout()
{
    m_PrimaryValue.Empty();
    m_SecondaryValue.Empty();
    return m_Columns == 0 || m_GridRows == 0;
}

void CSchedulePage::SetEquipmentNames(const char* singular, const char* plural, const char* abbreviation)
{
    m_Names[0] = singular;
    m_Names[1] = plural;
    m_Names[2] = abbreviation;
}

CString CSchedulePage::GetName(int index) const
{
    return index >= 0 && index < 3 ? m_Names[index] : CString();
}

void CSchedulePage::InitLayout(int columns, int headingRows, const char* title)
{
    if (columns <= 0 || columns > 32 || headingRows <= 0)
        AfxThrowInvalidArgException();
    m_Columns = columns;
    m_ColumnWidths.assign(static_cast<std::size_t>(columns), 0.0);
    m_HeadingRows = headingRows + (ShowsBothUnits() ? 1 : 0);
    m_GridRows = m_HeadingRows;
    m_Cells.assign(static_cast<std::size_t>(m_GridRows * m_Columns), CScheduleCell());
    for (int c = 0; c < m_Columns; ++c)
        Cell(0, c).m_bTitle = true;
    if (title)
        Cell(0, 0).m_Text = title;
    FrameCells(0, 1, 0, m_Columns);
}

void CSchedulePage::SetGroupHeading(int row, int firstColumn, int columnCount, const char* text,
                                    const char* secondLine)
{
    const int rows = secondLine ? 2 : 1;
    for (int r = row; r < row + rows; ++r) {
        for (int c = firstColumn; c < firstColumn + columnCount; ++c) {
            CScheduleCell& cell = Cell(r, c);
            cell.m_bGroupHeading = true;
            cell.m_bCentred = false;
        }
    }
    if (text)
        Cell(row, firstColumn).m_Text = text;
    if (secondLine)
        Cell(row + 1, firstColumn).m_Text = secondLine;
    FrameCells(row, rows, firstColumn, columnCount);
}

void CSchedulePage::AddUnitsLine(int column, CStringArray& lines, int code, int secondCode)
{
    const auto label = [this](int quantity) {
        if (quantity == 0)
            return CString("-");
        CString text;
        m_pProject->FormatUnitLabelString(text, quantity, false, false);
        return text;
    };
    const auto line = [&]() {
        CString text = "(" + label(code);
        if (secondCode != NoSecondQuantity)
            text += "/" + label(secondCode);
        text += ")";
        text.MakeUpper();
        return text.Left(49);
    };
    if (!m_pProject)
        return;
    m_pProject->UsePrimaryUnits();
    const CString primary = line();
    CString secondary;
    if (ShowsBothUnits()) {
        m_pProject->UseSecondaryUnits();
        secondary = line();
        m_pProject->UsePrimaryUnits();
    }
    const bool dual = ShowsBothUnits() && primary != secondary;
    if (dual && column >= 0 && column < 32)
        m_DualColumns |= 1u << column;
    lines.Add(primary);
    if (dual)
        lines.Add(secondary);
}

void CSchedulePage::SetColumnHeading(int column, CStringArray& lines, double width)
{
    const int h = m_HeadingRows;
    const int n = static_cast<int>(lines.GetSize());
    for (int k = 0; k < n; ++k) {
        const int row = h - n + k;
        if (row >= 1)
            Cell(row, column).m_Text = lines[k];
    }
    int g = 1;
    while (g < h && Cell(g, column).m_bGroupHeading)
        ++g;
    FrameCells(g, h - g, column, 1);
    lines.RemoveAll();
    m_ColumnWidths.at(static_cast<std::size_t>(column)) = width;
}

void CSchedulePage::SetDualColumn(int column)
{
    if (ShowsBothUnits() && column >= 0 && column < 32)
        m_DualColumns |= 1u << column;
}

double CSchedulePage::GetTotalWidth() const
{
    double sum = 0.0;
    for (double w : m_ColumnWidths)
        sum += w;
    return sum;
}

// ---- Objects and rows

void CSchedulePage::AddEquipment(CEquipment* object, bool append)
{
    if (!object)
        return;
    object->UpdateIfModified();
    if (append) {
        m_Equipment.push_back(object);
        m_bAppended = true;
        return;
    }
    CString tag;
    object->GetTag(tag);
    const auto at = FindTagPlace(m_Equipment, object, tag, !m_bAppended);
    if (at == m_Equipment.end() || *at != object)
        m_Equipment.insert(at, object);
}

CEquipment* CSchedulePage::GetSingleEquipment() const
{
    return m_Equipment.size() == 1 ? m_Equipment.front() : nullptr;
}

void CSchedulePage::AddRows(int n)
{
    m_DataRows += n;
    AddGridRows(n);
}

void CSchedulePage::AddGridRows(int n)
{
    if (n <= 0)
        return;
    m_GridRows += n;
    const std::size_t needed = static_cast<std::size_t>(m_GridRows) * static_cast<std::size_t>(m_Columns);
    if (needed > m_Cells.capacity()) {
        // Room for a block of two rows per listed object at once, rather than growing in steps.
        const std::size_t expected =
            (static_cast<std::size_t>(m_HeadingRows) + 2 * m_Equipment.size() + 1) * static_cast<std::size_t>(m_Columns);
        m_Cells.reserve(std::max(needed, expected));
    }
    m_Cells.resize(needed);
}

// ---- Value buffers

void CSchedulePage::FormatInto(CString& buffer, char separator, int code, double value, bool fine, ValueForm form)
{
    CString number;
    if (form == ValueForm::WithUnit)
        m_pProject->FormatQuantityString(number, code, value, fine, false);
    else if (!(form == ValueForm::NumberNonZero && value == 0.0))
        m_pProject->FormatValueString(number, code, value, fine);
    if (separator)
        buffer += separator;
    else
        buffer.Empty();
    buffer += number;
    buffer.MakeUpper();
}

void CSchedulePage::FormatQuantityAs(int column, char separator, int code, double value, bool fine, ValueForm form)
{
    if (!m_pProject)
        return;
    m_pProject->UsePrimaryUnits();
    FormatInto(m_PrimaryValue, separator, code, value, fine, form);
    if (IsDualColumn(column)) {
        m_pProject->UseSecondaryUnits();
        FormatInto(m_SecondaryValue, separator, code, value, fine, form);
        m_pProject->UsePrimaryUnits();
    }
}

void CSchedulePage::FormatQuantity(int column, char separator, int code, double value, bool fineStep)
{
    FormatQuantityAs(column, separator, code, value, fineStep, ValueForm::Number);
}

void CSchedulePage::FormatQuantityNonZero(int column, char separator, int code, double value, bool fineStep)
{
    FormatQuantityAs(column, separator, code, value, fineStep, ValueForm::NumberNonZero);
}

void CSchedulePage::FormatQuantityWithUnit(int column, char separator, int code, double value, bool fineStep)
{
    FormatQuantityAs(column, separator, code, value, fineStep, ValueForm::WithUnit);
}

void CSchedulePage::FormatUnsigned(int column, char separator, unsigned long value)
{
    CString number;
    number.Format("%lu", value);
    FormatText(column, separator, number);
}

void CSchedulePage::FormatUnsignedNonZero(int column, char separator, unsigned long value)
{
    FormatText(column, separator, value ? CString(std::to_string(value)) : CString());
}

void CSchedulePage::FormatText(int column, char separator, const CString& text)
{
    const auto into = [&](CString& buffer) {
        if (separator)
            buffer += separator;
        else
            buffer.Empty();
        buffer += text;
    };
    into(m_PrimaryValue);
    if (IsDualColumn(column))
        into(m_SecondaryValue);
}

void CSchedulePage::FormatRuns(int column, const std::vector<double>& values, int code)
{
    m_PrimaryValue.Empty();
    m_SecondaryValue.Empty();
    CString joined[2];
    std::size_t i = 0;
    while (i < values.size()) {
        std::size_t end = i + 1;
        while (end < values.size() && values[end] == values[i])
            ++end;
        const int run = static_cast<int>(end - i);
        FormatQuantityNonZero(column, '\0', code, values[i], true);
        const CString texts[2] = {m_PrimaryValue, m_SecondaryValue};
        for (int s = 0; s < 2; ++s) {
            CString item = texts[s];
            if (run > 1)
                item.Format("%d @ %s", run, texts[s].GetString());
            AppendDelimited(joined[s], item, ", ");
        }
        i = end;
    }
    m_PrimaryValue = joined[0].Left(99);
    m_SecondaryValue = IsDualColumn(column) ? joined[1].Left(99) : CString();
}

void CSchedulePage::FormatPowerRuns(int column, const std::vector<double>& values)
{
    FormatRuns(column, values, 1305);
}

void CSchedulePage::FormatSpeedRuns(int column, const std::vector<double>& values)
{
    FormatRuns(column, values, 2100);
}

// ---- Cells

CScheduleCell& CSchedulePage::Cell(int row, int column)
{
    if (row < 0 || column < 0 || column >= m_Columns || row >= m_GridRows)
        AfxThrowInvalidArgException();
    return m_Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Columns) + static_cast<std::size_t>(column)];
}

const CScheduleCell& CSchedulePage::Cell(int row, int column) const
{
    return const_cast<CSchedulePage*>(this)->Cell(row, column);
}

void CSchedulePage::SetCellText(int row, int rowCount, int column, const char* text)
{
    if (text)
        Cell(row, column).m_Text = text;
    FrameCells(row, rowCount, column, 1);
}

void CSchedulePage::SetCellString(int row, int rowCount, int column, const CString& text)
{
    Cell(row, column).m_Text = text;
    FrameCells(row, rowCount, column, 1);
}

void CSchedulePage::PutFormattedValue(int row, int rowCount, int column)
{
    if (!m_PrimaryValue.IsEmpty()) {
        Cell(row, column).m_Text = m_PrimaryValue;
        if (IsDualColumn(column) && !m_SecondaryValue.IsEmpty())
            Cell(row + 1, column).m_Text = m_SecondaryValue;
    }
    FrameCells(row, rowCount, column, 1);
}

void CSchedulePage::PutDashes(int row, int rowCount, int column)
{
    SetCellText(row, rowCount, column, "-----");
}

void CSchedulePage::SetCheckCell(bool mark, int row, int rowCount, int column)
{
    SetCellText(row, rowCount, column, mark ? "X" : nullptr);
}

void CSchedulePage::SetCellWrap(int row, int column)
{
    CScheduleCell& cell = Cell(row, column);
    cell.m_bWrap = true;
    cell.m_bCentred = false;
}

void CSchedulePage::SetCellLeftAligned(int row, int column)
{
    Cell(row, column).m_bCentred = false;
}

void CSchedulePage::FrameCells(int firstRow, int rowCount, int firstColumn, int columnCount)
{
    if (rowCount <= 0 || columnCount <= 0)
        return;
    const BYTE s = m_BorderStyle;
    const int lastRow = firstRow + rowCount - 1;
    const int lastColumn = firstColumn + columnCount - 1;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        Cell(firstRow, c).m_Border[CScheduleCell::Top] = s;
        if (firstRow > 0)
            Cell(firstRow - 1, c).m_Border[CScheduleCell::Bottom] = s;
        Cell(lastRow, c).m_Border[CScheduleCell::Bottom] = s;
        if (lastRow + 1 < m_GridRows)
            Cell(lastRow + 1, c).m_Border[CScheduleCell::Top] = s;
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        Cell(r, firstColumn).m_Border[CScheduleCell::Left] = s;
        if (firstColumn > 0)
            Cell(r, firstColumn - 1).m_Border[CScheduleCell::Right] = s;
        Cell(r, lastColumn).m_Border[CScheduleCell::Right] = s;
        if (lastColumn + 1 < m_Columns)
            Cell(r, lastColumn + 1).m_Border[CScheduleCell::Left] = s;
    }
}

// ---- Notes

void CSchedulePage::AddNoteToList(std::vector<int>& rowNotes, const CString& text, int lines)
{
    const auto found = std::find(m_Notes.begin(), m_Notes.end(), text);
    int index;
    if (found != m_Notes.end()) {
        index = static_cast<int>(found - m_Notes.begin());
    } else {
        index = static_cast<int>(m_Notes.size());
        m_Notes.push_back(text);
        m_NoteLines += lines;
    }
    const auto at = std::lower_bound(rowNotes.begin(), rowNotes.end(), index);
    if (at == rowNotes.end() || *at != index)
        rowNotes.insert(at, index);
}

void CSchedulePage::AddObjectNotes(std::vector<int>& rowNotes, const CNoteArray& notes)
{
    for (INT_PTR i = 0; i < notes.GetSize(); ++i) {
        const CNote* note = notes[i];
        if (!note || !IncludesNote(*note))
            continue;
        int lines = 1;
        for (char ch : note->m_Text.view()) {
            if (ch == '\n')
                ++lines;
        }
        AddNoteToList(rowNotes, note->m_Text, lines);
    }
}

void CSchedulePage::AddStatusNote(std::vector<int>& rowNotes, BYTE status)
{
    if (status == 0)
        AddNoteToList(rowNotes, "EXISTING EQUIPMENT", 1);
    else if (status == 2)
        AddNoteToList(rowNotes, "FUTURE EQUIPMENT", 1);
}

void CSchedulePage::AddAsmeNote(std::vector<int>& rowNotes, bool asme)
{
    if (asme)
        AddNoteToList(rowNotes, "ASME CERTIFIED", 1);
}

void CSchedulePage::AddRowNote(const CString& text, int lines)
{
    AddNoteToList(m_RowNotes, text, lines);
}

void CSchedulePage::WriteNotes()
{
    if (m_NoteLines == 0)
        return;
    AddGridRows(m_NoteLines + 1);
    int row = m_HeadingRows + m_DataRows + 1;
    for (std::size_t i = 0; i < m_Notes.size(); ++i) {
        CString text = m_Notes[i];
        text.Remove('\r');
        int start = 0;
        bool first = true;
        // An empty note still shows its number.
        while (start < text.GetLength() || (first && text.IsEmpty())) {
            int end = text.Find('\n', start);
            if (end < 0)
                end = text.GetLength();
            CString line = text.Mid(start, end - start);
            if (first) {
                CString numbered;
                numbered.Format("%d. %s", static_cast<int>(i) + 1, line.GetString());
                line = numbered;
            }
            // A note cut to fewer lines than it reserved still fits; one with more rows than
            // reserved grows the grid instead of writing past it.
            if (row >= m_GridRows)
                AddGridRows(1);
            CScheduleCell& cell = Cell(row++, 0);
            cell.m_Text = line;
            cell.m_bCentred = false;
            cell.m_bNoteLine = true;
            first = false;
            start = end + 1;
        }
    }
}

// ---- Fill

void CSchedulePage::FrameOutline()
{
    m_BorderStyle = CellBorder::Heavy;
    FrameCells(0, m_HeadingRows + m_DataRows, 0, m_Columns);
}

void CSchedulePage::Fill(CSchedule* output)
{
    if (m_Equipment.empty()) {
        FillProjectReportSection(m_pProject, output, this);
    } else {
        for (CEquipment* object : m_Equipment)
            object->FillReportSection(output, this);
    }
    if (NeedsLayout())
        return;
    WriteNotes();
    FrameOutline();
}
