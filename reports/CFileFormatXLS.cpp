#include "reports/CFileFormatXLS.h"

#include "reports/CBiffRecordWriter.h"
#include "reports/CSchedule.h"
#include "reports/CSchedulePage.h"

#include "platform/core/MessageBox.h"

#include <gsf/gsf-outfile.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>

namespace {

namespace Record {
constexpr WORD Bof = 0x0809;
constexpr WORD Eof = 0x000A;
constexpr WORD Window1 = 0x003D;
constexpr WORD Font = 0x0031;
constexpr WORD Xf = 0x00E0;
constexpr WORD Style = 0x0293;
constexpr WORD BoundSheet = 0x0085;
constexpr WORD Index = 0x020B;
constexpr WORD Dimensions = 0x0200;
constexpr WORD Row = 0x0208;
constexpr WORD Blank = 0x0201;
constexpr WORD Label = 0x0204;
constexpr WORD DbCell = 0x00D7;
constexpr WORD ColInfo = 0x007D;
constexpr WORD Window2 = 0x023E;
constexpr WORD Scl = 0x00A0;
} // namespace Record

constexpr int DefaultFormat = 15;
constexpr int MarginWidth = 2; // characters

void WriteBof(CBiffRecordWriter& book, WORD kind)
{
    book.BeginRecord(Record::Bof);
    for (WORD w : {WORD(0x0500), kind, WORD(0x0C92), WORD(0x07CA)})
        book.Word(w);
    book.EndRecord();
}

void WriteXf(CBiffRecordWriter& book, const CXLSXF& xf, bool style)
{
    book.BeginRecord(Record::Xf);
    book.Word(xf.m_Font);
    book.Word(0);
    book.Word(style ? 0xFFF5 : 0x0001);
    book.Word(static_cast<WORD>(xf.m_Alignment | (xf.m_Wrap ? 0x0008 : 0) | (style ? 0x0010 : 0x3810)));
    book.Word(0x20C0);
    book.Word(static_cast<WORD>((xf.m_Border[3] << 6) | 0x8000));
    book.Word(static_cast<WORD>(xf.m_Border[1] | (xf.m_Border[0] << 3) | (xf.m_Border[2] << 6) | 0x8000));
    book.Word(0x2040);
    book.EndRecord();
}

void WriteRow(CBiffRecordWriter& book, WORD row, WORD firstColumn, WORD lastColumnPlus1)
{
    book.BeginRecord(Record::Row);
    for (WORD w : {row, firstColumn, lastColumnPlus1, WORD(255), WORD(0), WORD(0), WORD(1), WORD(0)})
        book.Word(w);
    book.EndRecord();
}

} // namespace

CXLSXF CXLSXF::OfCell(const CScheduleCell& cell)
{
    CXLSXF xf;
    if (cell.m_bTitle) {
        xf.m_Alignment = 6;
        xf.m_Font = 1;
    } else {
        xf.m_Alignment = cell.m_bCentred ? 2 : 1;
    }
    xf.m_Wrap = cell.m_bWrap ? 1 : 0;
    for (int side = 0; side < 4; ++side) {
        const BYTE code = cell.m_Border[side];
        xf.m_Border[side] = code == CellBorder::None ? 0 : (code == CellBorder::Heavy ? 5 : 1);
    }
    return xf;
}

int CFileFormatXLS::FormatNumber(const CScheduleCell& cell) const
{
    const auto found = std::find(m_Formats.begin(), m_Formats.end(), CXLSXF::OfCell(cell));
    return found == m_Formats.end() ? DefaultFormat : FirstCellFormat + static_cast<int>(found - m_Formats.begin());
}

bool CFileFormatXLS::WriteSchedule(CSchedule& schedule)
{
    std::vector<CSchedulePage*> pages;
    schedule.GetSortedPagesByName(pages, 1);
    if (pages.size() > static_cast<std::size_t>(MaxPages)) {
        AfxMessageBox("Maximum number of pages exceeded.");
        return false;
    }
    if (!SaveCompoundFile(BuildBook(pages))) {
        ReportCannotCreate();
        return false;
    }
    return true;
}

std::vector<BYTE> CFileFormatXLS::BuildBook(const std::vector<CSchedulePage*>& pages)
{
    m_Formats.clear();
    for (const CSchedulePage* page : pages)
        for (int c = 0; c < page->GetColumnCount(); ++c)
            for (int r = 0; r < page->GetGridRowCount(); ++r) {
                const CXLSXF xf = CXLSXF::OfCell(page->Cell(r, c));
                if (std::find(m_Formats.begin(), m_Formats.end(), xf) == m_Formats.end())
                    m_Formats.push_back(xf);
            }

    CBiffRecordWriter book;
    std::vector<std::size_t> sheetPositions;
    WriteGlobals(book, pages, sheetPositions);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        book.PatchDword(sheetPositions[n], static_cast<DWORD>(book.Position()));
        WriteSheet(book, *pages[n], n == 0);
    }
    return book.Bytes();
}

void CFileFormatXLS::WriteGlobals(CBiffRecordWriter& book, const std::vector<CSchedulePage*>& pages, std::vector<std::size_t>& sheetPositions)
{
    WriteBof(book, 0x0005);
    book.BeginRecord(Record::Window1);
    for (WORD w : {0, 105, 13215, 7005, 56, 0, 0, 1, 600})
        book.Word(w);
    book.EndRecord();
    struct Font {
        WORD points;
        bool bold;
    };
    for (const Font& font : {Font{8, false}, Font{16, true}, Font{8, false}, Font{8, false}, Font{8, false}}) {
        book.BeginRecord(Record::Font);
        book.Word(static_cast<WORD>(font.points * 20));
        book.Word(0);
        book.Word(0x7FFF);
        book.Word(font.bold ? 700 : 400);
        book.Word(0);
        for (int i = 0; i < 4; ++i)
            book.Byte(0);
        book.ByteString("Arial");
        book.EndRecord();
    }
    for (int i = 0; i < FirstCellFormat; ++i)
        WriteXf(book, CXLSXF(), i != DefaultFormat);
    for (const CXLSXF& xf : m_Formats)
        WriteXf(book, xf, false);
    struct Style {
        WORD format;
        BYTE builtIn;
    };
    for (const Style& style : {Style{16, 3}, Style{17, 6}, Style{18, 4}, Style{19, 7}, Style{0, 0}, Style{20, 5}}) {
        book.BeginRecord(Record::Style);
        book.Word(static_cast<WORD>(style.format | 0x8000));
        book.Byte(style.builtIn);
        book.Byte(0);
        book.EndRecord();
    }
    for (const CSchedulePage* page : pages) {
        book.BeginRecord(Record::BoundSheet);
        sheetPositions.push_back(book.Position());
        book.Dword(0);
        book.Word(0);
        book.ByteString(CBiffRecordWriter::SingleByte(page->GetName(1)));
        book.EndRecord();
    }
    book.EmptyRecord(Record::Eof);
}

void CFileFormatXLS::WriteSheet(CBiffRecordWriter& book, const CSchedulePage& page, bool first)
{
    const int rows = page.GetGridRowCount();
    const int columns = page.GetColumnCount();
    const int blocks = (rows + RowsPerBlock - 1) / RowsPerBlock;
    WriteBof(book, 0x0010);

    book.BeginRecord(Record::Index);
    book.Dword(0);
    const std::size_t indexRows = book.Position();
    book.Word(0);
    book.Word(1);
    book.Dword(0);
    const std::size_t indexBlocks = book.Position();
    for (int b = 0; b < blocks; ++b)
        book.Dword(0);
    book.EndRecord();

    book.BeginRecord(Record::Dimensions);
    const std::size_t dimensions = book.Position();
    for (WORD w : {0, 1, 0, 1, 0})
        book.Word(w);
    book.EndRecord();

    // Page row r is sheet row r + 1, page column c sheet column c + 1: row and column 0 and the
    // column after the last stay empty as margins.
    int firstRow = 0xFFFF;
    int lastRow = -1;
    int firstColumn = 0xFFFF;
    int lastColumn = -1;
    for (int b = 0; b < blocks; ++b) {
        const int blockFirst = b * RowsPerBlock;
        const int blockRows = std::min(RowsPerBlock, rows - blockFirst);
        const std::size_t blockStart = book.Position();
        std::vector<std::size_t> rowRecords;
        for (int i = 0; i < blockRows; ++i) {
            rowRecords.push_back(book.Position());
            WriteRow(book, static_cast<WORD>(blockFirst + 1), 0, 1);
        }
        const std::size_t afterFirstRow = rowRecords.front() + 20; // 4 + 16 bytes
        std::vector<std::size_t> firstCells;
        for (int i = 0; i < blockRows; ++i) {
            const int r = blockFirst + i;
            const WORD sheetRow = static_cast<WORD>(r + 1);
            firstCells.push_back(book.Position());
            for (int c = 0; c < columns; ++c) {
                const CScheduleCell& cell = page.Cell(r, c);
                const WORD format = static_cast<WORD>(FormatNumber(cell));
                if (cell.m_Text.IsEmpty()) {
                    book.BeginRecord(Record::Blank);
                    for (WORD w : {sheetRow, WORD(c + 1), format})
                        book.Word(w);
                } else {
                    std::string text = CBiffRecordWriter::SingleByte(cell.m_Text);
                    if (text.size() > 255) {
                        text.resize(252);
                        text.append(3, '.');
                    }
                    book.BeginRecord(Record::Label);
                    for (WORD w : {sheetRow, WORD(c + 1), format})
                        book.Word(w);
                    book.WordString(text);
                }
                book.EndRecord();
            }
            if (columns > 0) {
                firstRow = std::min(firstRow, r + 1);
                lastRow = std::max(lastRow, r + 1);
                firstColumn = 1;
                lastColumn = columns;
            }
            // The row's final record over its placeholder: 4 bytes of header, then the data.
            const std::size_t at = rowRecords[static_cast<std::size_t>(i)] + 4;
            book.PatchWord(at, sheetRow);
            book.PatchWord(at + 2, static_cast<WORD>(columns > 0 ? 1 : 0));
            book.PatchWord(at + 4, static_cast<WORD>(columns > 0 ? columns + 1 : 1));
        }
        const std::size_t dbcell = book.Position();
        book.PatchDword(indexBlocks + 4 * static_cast<std::size_t>(b), static_cast<DWORD>(dbcell));
        book.BeginRecord(Record::DbCell);
        book.Dword(static_cast<DWORD>(dbcell - blockStart));
        for (int i = 0; i < blockRows; ++i) {
            const std::size_t from = i == 0 ? afterFirstRow : firstCells[static_cast<std::size_t>(i) - 1];
            book.Word(static_cast<WORD>(firstCells[static_cast<std::size_t>(i)] - from));
        }
        book.EndRecord();
    }

    std::vector<int> widths{MarginWidth};
    for (int c = 0; c < columns; ++c)
        widths.push_back(static_cast<int>(page.GetColumnWidth(c) * 14.0));
    widths.push_back(MarginWidth);
    for (std::size_t start = 0; start < widths.size();) {
        std::size_t end = start;
        while (end + 1 < widths.size() && widths[end + 1] == widths[start])
            ++end;
        book.BeginRecord(Record::ColInfo);
        book.Word(static_cast<WORD>(start));
        book.Word(static_cast<WORD>(end));
        book.Word(static_cast<WORD>((widths[start] + 1) * 256));
        book.Word(DefaultFormat);
        book.Word(0);
        book.Byte(0);
        book.EndRecord();
        start = end + 1;
    }

    book.BeginRecord(Record::Window2);
    book.Word(first ? 0x06B4 : 0x00B4);
    book.Word(0);
    book.Word(0);
    book.Dword(0);
    book.EndRecord();
    book.BeginRecord(Record::Scl);
    book.Word(100);
    book.Word(100);
    book.EndRecord();
    book.EmptyRecord(Record::Eof);

    if (lastRow >= 0) {
        book.PatchWord(indexRows, static_cast<WORD>(firstRow));
        book.PatchWord(indexRows + 2, static_cast<WORD>(lastRow + 1));
        book.PatchWord(dimensions, static_cast<WORD>(firstRow));
        book.PatchWord(dimensions + 2, static_cast<WORD>(lastRow + 1));
        book.PatchWord(dimensions + 4, static_cast<WORD>(firstColumn));
        book.PatchWord(dimensions + 6, static_cast<WORD>(lastColumn + 1));
    }
}

bool CFileFormatXLS::SaveCompoundFile(const std::vector<BYTE>& stream)
{
    Delete();
    gsf_init();
    GError* error = nullptr;
    GsfOutput* file = gsf_output_stdio_new(m_Path.GetString(), &error);
    if (!file) {
        if (error)
            g_error_free(error);
        return false;
    }
    GsfOutfile* storage = gsf_outfile_msole_new(file);
    GsfOutput* book = gsf_outfile_new_child(storage, "Book", FALSE);
    bool written = book && gsf_output_write(book, stream.size(), stream.data());
    if (book) {
        written = gsf_output_close(book) && written;
        g_object_unref(book);
    }
    written = gsf_output_close(GSF_OUTPUT(storage)) && written;
    g_object_unref(storage);
    written = (gsf_output_is_closed(file) || gsf_output_close(file)) && written;
    g_object_unref(file);
    if (written)
        SetWritable(m_bKeepWritable);
    return written;
}
