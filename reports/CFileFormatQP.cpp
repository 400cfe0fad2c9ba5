#include "reports/CFileFormatQP.h"

#include "reports/CBiffRecordWriter.h"
#include "reports/CSchedule.h"
#include "reports/CSchedulePage.h"

#include "platform/core/MessageBox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int MarginTwips = 360; // twips
constexpr int TwipsPerInch = 1440;

void ByteRecord(CBiffRecordWriter& wb, WORD type, BYTE value)
{
    wb.BeginRecord(type);
    wb.Byte(value);
    wb.EndRecord();
}

void WordRecord(CBiffRecordWriter& wb, WORD type, WORD value)
{
    wb.BeginRecord(type);
    wb.Word(value);
    wb.EndRecord();
}

// A blank (12) or, with a text, a label (15) at a sheet column and row.
void WriteCell(CBiffRecordWriter& wb, int column, int row, int attribute, const CString* text)
{
    wb.BeginRecord(text ? 15 : 12);
    wb.Byte(static_cast<BYTE>(column));
    wb.Byte(0);
    wb.Word(static_cast<WORD>(row));
    wb.Word(static_cast<WORD>(attribute * 8));
    if (text) {
        wb.Byte(0);
        wb.Raw(CBiffRecordWriter::SingleByte(*text));
        wb.Byte(0);
    }
    wb.EndRecord();
}

void WriteFont(CBiffRecordWriter& wb, WORD points, bool bold)
{
    wb.BeginRecord(207);
    wb.Word(points);
    wb.Word(bold ? 1 : 0);
    std::string face("Arial");
    face.resize(32, '\0');
    wb.Raw(face);
    wb.EndRecord();
}

} // namespace

CQPCellAttribute CQPCellAttribute::OfCell(const CScheduleCell& cell)
{
    CQPCellAttribute attribute;
    if (cell.m_bTitle) {
        attribute.m_Alignment = 6;
        attribute.m_Font = 2;
    } else {
        attribute.m_Alignment = cell.m_bCentred ? 2 : 1;
    }
    attribute.m_Wrap = cell.m_bWrap ? 1 : 0;
    for (int side = 0; side < 4; ++side) {
        const BYTE code = cell.m_Border[side];
        attribute.m_Border[side] = code == CellBorder::None ? 0 : (code == CellBorder::Heavy ? 3 : 1);
    }
    return attribute;
}

int CFileFormatQP::AttributeNumber(const CScheduleCell& cell) const
{
    const auto found = std::find(m_Attributes.begin(), m_Attributes.end(), CQPCellAttribute::OfCell(cell));
    return found == m_Attributes.end() ? 1 : 1 + static_cast<int>(found - m_Attributes.begin());
}

bool CFileFormatQP::WriteSchedule(CSchedule& schedule)
{
    std::vector<CSchedulePage*> pages;
    schedule.GetSortedPagesByName(pages, 2);
    if (pages.size() > static_cast<std::size_t>(MaxPages)) {
        AfxMessageBox("Maximum number of pages exceeded.");
        return false;
    }
    const std::vector<BYTE> records = BuildWorkbook(pages);
    if (!Open()) {
        ReportCannotCreate();
        return false;
    }
    Write(records.data(), static_cast<int>(records.size()));
    return Close();
}

std::vector<BYTE> CFileFormatQP::BuildWorkbook(const std::vector<CSchedulePage*>& pages)
{
    CBiffRecordWriter wb;
    WordRecord(wb, 0, 0x1001);
    WordRecord(wb, 201, 0x0600);
    WordRecord(wb, 76, 0);
    ByteRecord(wb, 2, 1);
    ByteRecord(wb, 3, 0);
    WriteFont(wb, 8, false);
    WriteFont(wb, 16, true);
    wb.BeginRecord(232);
    for (DWORD colour : {0xFFFFFFu, 0xC0C0C0u, 0x808080u, 0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0xFFFF00u, 0xFF00FFu,
                         0x00FFFFu, 0x800080u, 0x008000u, 0x008080u, 0x800000u, 0x000080u, 0x808000u})
        wb.Dword(colour);
    wb.EndRecord();
    wb.BeginRecord(208);
    wb.Word(1);
    wb.Word(1);
    wb.Raw(std::string("Normal", 7));
    wb.EndRecord();

    m_Attributes.assign(1, CQPCellAttribute());
    for (const CSchedulePage* page : pages)
        for (int c = 0; c < page->GetColumnCount(); ++c)
            for (int r = 0; r < page->GetGridRowCount(); ++r) {
                const CQPCellAttribute attribute = CQPCellAttribute::OfCell(page->Cell(r, c));
                if (std::find(m_Attributes.begin(), m_Attributes.end(), attribute) == m_Attributes.end())
                    m_Attributes.push_back(attribute);
            }
    for (const CQPCellAttribute& a : m_Attributes) {
        wb.BeginRecord(206);
        wb.Byte(2);
        wb.Byte(static_cast<BYTE>(a.m_Alignment | 0x08 | (a.m_Wrap ? 0x80 : 0)));
        wb.Word(0x3000);
        wb.Byte(a.m_Font);
        wb.Byte(static_cast<BYTE>(a.m_Border[0] | (a.m_Border[1] << 2) | (a.m_Border[2] << 4) | (a.m_Border[3] << 6)));
        wb.Byte(0xFE);
        wb.Byte(1);
        wb.Dword(0x00053333);
        wb.EndRecord();
    }

    ByteRecord(wb, 265, 0);
    wb.BeginRecord(40);
    for (WORD w : {720, 720, 720, 720, 0, 0})
        wb.Word(w);
    wb.EndRecord();
    ByteRecord(wb, 258, 0);
    WordRecord(wb, 245, 60);
    ByteRecord(wb, 247, 0);
    wb.EmptyRecord(251);

    for (std::size_t n = 0; n < pages.size(); ++n) {
        const CSchedulePage& page = *pages[n];
        const int rows = page.GetGridRowCount();
        const int columns = page.GetColumnCount();
        ByteRecord(wb, 202, static_cast<BYTE>(n));
        wb.BeginRecord(204);
        wb.Raw(CBiffRecordWriter::SingleByte(page.GetName(2)));
        wb.Byte(0);
        wb.EndRecord();
        ByteRecord(wb, 36, 0);
        wb.BeginRecord(209);
        wb.Byte(0);
        wb.Byte(3);
        for (WORD w : {2, 2, 0})
            wb.Word(w);
        for (double d : {0.0, 1e300}) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            wb.Dword(static_cast<DWORD>(bits));
            wb.Dword(static_cast<DWORD>(bits >> 32));
        }
        for (BYTE b : {4, 3, 5, 4})
            wb.Byte(b);
        for (int i = 0; i < 10; ++i)
            wb.Byte(0);
        wb.EndRecord();

        // Sheet columns 0 and columns + 1 and rows 0 and rows + 1 are margins around the page.
        std::vector<int> widths{MarginTwips};
        for (int c = 0; c < columns; ++c)
            widths.push_back(static_cast<int>(page.GetColumnWidth(c) * TwipsPerInch));
        widths.push_back(MarginTwips);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            wb.BeginRecord(216);
            wb.Word(static_cast<WORD>(c));
            wb.Word(static_cast<WORD>(widths[c] | 0x8000));
            wb.EndRecord();
        }
        wb.BeginRecord(150);
        for (int c = 0; c < columns + 2; ++c) {
            wb.Word(static_cast<WORD>(c));
            wb.Word(0);
            wb.Word(static_cast<WORD>(rows + 1));
        }
        wb.EndRecord();

        for (int r = 0; r < rows + 2; ++r)
            WriteCell(wb, 0, r, 1, nullptr);
        const CString space(" ");
        for (int c = 0; c < columns; ++c) {
            WriteCell(wb, c + 1, 0, 1, nullptr);
            for (int r = 0; r < rows; ++r) {
                const CScheduleCell& cell = page.Cell(r, c);
                WriteCell(wb, c + 1, r + 1, AttributeNumber(cell), cell.m_Text.IsEmpty() ? nullptr : &cell.m_Text);
            }
            WriteCell(wb, c + 1, rows + 1, 1, &space);
        }
        for (int r = 0; r < rows + 2; ++r)
            WriteCell(wb, columns + 1, r, 1, nullptr);
        ByteRecord(wb, 203, static_cast<BYTE>(n));
    }

    wb.EmptyRecord(401);
    wb.BeginRecord(412);
    for (WORD w : {0, 1, 1, 1})
        wb.Word(w);
    wb.EndRecord();
    WordRecord(wb, 414, 100);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        wb.BeginRecord(407);
        wb.Byte(static_cast<BYTE>(n));
        wb.Word(3);
        for (int i = 0; i < 2; ++i)
            wb.Byte(0);
        wb.Word(0);
        for (int i = 0; i < 2; ++i)
            wb.Byte(0);
        wb.Word(0);
        wb.Word(0);
        for (int i = 0; i < 2; ++i)
            wb.Byte(0);
        for (int i = 0; i < 3; ++i)
            wb.Word(0);
        wb.EndRecord();
    }
    wb.EmptyRecord(402);
    wb.EmptyRecord(1);
    return wb.Bytes();
}
