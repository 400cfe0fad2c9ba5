// Schedules as DXF: every page a block of border lines and single-line texts, the blocks
// inserted one under the other in model space.
#include "reports/CFileFormatDXF.h"

#include "reports/CSchedule.h"
#include "reports/CSchedulePage.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

// The layers and styles a schedule adds after the document's own "0" and "STANDARD".
constexpr int SchedLayer = 1;
constexpr int BorderLayer = 2;
constexpr int LineLayer = 3;
constexpr int TextLayer = 4;
constexpr int TitleStyle = 1;
constexpr int NormalStyle = 2;
constexpr int NoteStyle = 3;
constexpr double PageGap = 0.25; // drawing units between pages

// The row height of a style (drawing units) for a row of the given kind.
double RowHeight(const std::vector<CDXFStyle>& styles, bool title, bool note)
{
    return styles[static_cast<std::size_t>(title ? TitleStyle : (note ? NoteStyle : NormalStyle))].m_RowHeight;
}

// Collects stretches of one line: stretches of equal layer that meet are merged into one
// LINE, a change of layer or a stretch without a line ends it.
class CBorderRun {
public:
    CBorderRun(CFileFormatDXF& dxf, bool horizontal, double at) : m_Dxf(dxf), m_bHorizontal(horizontal), m_At(at) {}

    void Add(BYTE code, double from, double to)
    {
        const int layer = code == CellBorder::None ? -1 : (code == CellBorder::Heavy ? BorderLayer : LineLayer);
        if (layer != m_Layer) {
            End();
            m_Layer = layer;
            m_Start = from;
        }
        m_End = to;
    }

    void End()
    {
        if (m_Layer != -1) {
            if (m_bHorizontal)
                m_Dxf.WriteLine({m_Start, m_At}, {m_End, m_At}, m_Layer, -1);
            else
                m_Dxf.WriteLine({m_At, m_Start}, {m_At, m_End}, m_Layer, -1);
        }
        m_Layer = -1;
        m_Dxf.FlushOutputIfFull();
    }

private:
    CFileFormatDXF& m_Dxf;
    bool m_bHorizontal;
    double m_At;
    int m_Layer = -1;
    double m_Start = 0.0;
    double m_End = 0.0;
};

} // namespace

CString CFileFormatDXF::FileNamePart(const char* name)
{
    CString part(name);
    for (int i = 0; i < part.GetLength(); ++i) {
        const auto ch = static_cast<unsigned char>(part[i]);
        if (ch < 0x20 || std::strchr("/\\:*?\"<>|", ch))
            part.SetAt(i, '_');
    }
    return part;
}

bool CFileFormatDXF::WriteSchedule(CSchedule& schedule, bool separateFiles)
{
    if (!separateFiles) {
        std::vector<CSchedulePage*> pages;
        schedule.GetSortedPagesByWidth(pages);
        m_Path.Remove('*');
        return WriteSchedulePages(pages);
    }
    std::vector<CSchedulePage*> pages;
    schedule.GetSortedPagesByName(pages, 0);
    // Where the page name goes: at the "*", else before the extension.
    CString path = m_Path;
    int star = path.Find('*');
    if (star < 0) {
        const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
        const int dot = path.ReverseFind('.');
        star = dot > slash ? dot : path.GetLength();
    } else {
        path.Delete(star);
    }
    path.Remove('*');
    bool written = true;
    for (CSchedulePage* page : pages) {
        CString pagePath = path;
        pagePath.Insert(star, ", " + FileNamePart(page->GetName(0)));
        CFileFormatDXF single(pagePath, m_bKeepWritable);
        written = single.WriteSchedulePages({page}) && written;
    }
    return written;
}

bool CFileFormatDXF::WriteSchedulePages(const std::vector<CSchedulePage*>& pages)
{
    if (!Open()) {
        ReportCannotCreate();
        return false;
    }
    AddLayer("M_SCHED");
    AddLayer("M_SCHED_BORDER");
    AddLayer("M_SCHED_LINE");
    AddLayer("M_SCHED_TEXT");
    AddStyle(CDXFStyle("M_SCHED_TITLE", 0.16, 0.25, 0.9, "ARIALBD.TTF"));
    AddStyle(CDXFStyle("M_SCHED_NORMAL", 0.08, 0.15, 0.9, "ARIAL.TTF"));
    AddStyle(CDXFStyle("M_SCHED_NOTE", 0.08, 0.15, 0.9, "ARIAL.TTF"));
    // Two pages of one abbreviation would make two blocks of one name, which readers reject:
    // the later ones get a numeric suffix.
    std::set<std::string> used;
    for (const CDXFBlockRecord& block : m_BlockRecordArray)
        used.insert(block.m_Name.str());
    for (const CSchedulePage* page : pages) {
        CString name = "M_SCHED_" + page->GetName(2);
        name.Remove('(');
        name.Remove(')');
        name.Replace(' ', '_');
        name.MakeUpper();
        CString unique = name;
        for (int suffix = 2; used.count(unique.str()); ++suffix)
            unique.Format("%s_%d", name.GetString(), suffix);
        used.insert(unique.str());
        AddBlockRecord(unique);
    }

    m_Extents = CDXFRect();
    for (int pass = 0; pass < 2; ++pass) {
        const bool counting = pass == 0;
        if (counting)
            BeginCountingPass();
        else
            BeginWritingPass();
        WriteHeader();
        WriteClasses();
        WriteTables();
        BeginSection("BLOCKS");
        WriteStandardBlocks();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const int index = m_FirstUserBlock + static_cast<int>(i);
            m_BlockRecordArray[static_cast<std::size_t>(index)].m_Layer = SchedLayer;
            WriteSchedulePageBlock(*pages[i], index);
        }
        EndSection();
        BeginSection("ENTITIES");
        double y = counting ? 0.0 : m_Extents.bottom;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const CDXFBlockRecord& block = m_BlockRecordArray[static_cast<std::size_t>(m_FirstUserBlock) + i];
            if (i > 0) {
                const CDXFBlockRecord& previous = m_BlockRecordArray[static_cast<std::size_t>(m_FirstUserBlock) + i - 1];
                y -= previous.m_Height + PageGap;
            }
            WriteInsert(m_FirstUserBlock + static_cast<int>(i), 0.0, y);
            if (counting) {
                m_Extents.right = std::max(m_Extents.right, block.m_Width);
                m_Extents.bottom = std::max(m_Extents.bottom, block.m_Height - y);
            }
        }
        EndSection();
        WriteObjects();
        WriteEndOfFile();
    }
    return Close();
}

void CFileFormatDXF::WriteSchedulePageBlock(const CSchedulePage& page, int blockIndex)
{
    WriteBlockBegin(blockIndex, false);
    const int rows = page.GetGridRowCount();
    const int columns = page.GetColumnCount();
    double width = 0.0;
    for (int c = 0; c < columns; ++c)
        width += page.GetColumnWidth(c);

    // Horizontal lines: each row's top borders, then the last row's bottom borders.
    double y = 0.0;
    double height = 0.0;
    for (int r = 0; r <= rows && rows > 0; ++r) {
        const bool bottom = r == rows;
        const int row = bottom ? rows - 1 : r;
        CBorderRun run(*this, true, y);
        double x = 0.0;
        for (int c = 0; c < columns; ++c) {
            const double next = x + page.GetColumnWidth(c);
            run.Add(page.Cell(row, c).m_Border[bottom ? CScheduleCell::Bottom : CScheduleCell::Top], x, next);
            x = next;
        }
        run.End();
        if (!bottom) {
            bool title = false;
            bool note = false;
            for (int c = 0; c < columns; ++c) {
                title = title || page.Cell(r, c).m_bTitle;
                note = note || page.Cell(r, c).m_bNoteLine;
            }
            const double h = RowHeight(m_StyleArray, title, note);
            y -= h;
            height += h;
        }
    }

    // Vertical lines: each column's left borders, then the last column's right borders.
    double x = 0.0;
    for (int c = 0; c <= columns && columns > 0; ++c) {
        const bool right = c == columns;
        const int column = right ? columns - 1 : c;
        CBorderRun run(*this, false, x);
        double top = 0.0;
        for (int r = 0; r < rows; ++r) {
            const CScheduleCell& cell = page.Cell(r, column);
            const double next = top - RowHeight(m_StyleArray, cell.m_bTitle, cell.m_bNoteLine);
            run.Add(cell.m_Border[right ? CScheduleCell::Right : CScheduleCell::Left], top, next);
            top = next;
        }
        run.End();
        if (!right)
            x += page.GetColumnWidth(c);
    }

    // Texts: cells outside the title in place; the title's text centred over the rest of its
    // row.
    double top = 0.0;
    for (int r = 0; r < rows; ++r) {
        const CScheduleCell& first = page.Cell(r, 0);
        const double bottom = top - RowHeight(m_StyleArray, first.m_bTitle, first.m_bNoteLine);
        double left = 0.0;
        double right = 0.0;
        const CScheduleCell* title = nullptr;
        for (int c = 0; c < columns; ++c) {
            const CScheduleCell& cell = page.Cell(r, c);
            right += page.GetColumnWidth(c);
            if (cell.m_bTitle) {
                if (!cell.m_Text.IsEmpty())
                    title = &cell;
                continue;
            }
            if (!cell.m_Text.IsEmpty()) {
                WriteText({left, top, right, bottom}, cell.m_bCentred ? 1 : 0, 2, cell.m_Text, cell.m_bNoteLine ? NoteStyle : NormalStyle, TextLayer);
                FlushOutputIfFull();
            }
            left = right;
        }
        if (title) {
            WriteText({left, top, width, bottom}, 1, 2, title->m_Text, TitleStyle, TextLayer);
            FlushOutputIfFull();
        }
        top = bottom;
    }

    CDXFBlockRecord& block = m_BlockRecordArray[static_cast<std::size_t>(blockIndex)];
    block.m_Width = width;
    block.m_Height = height;
    WriteBlockEnd(blockIndex, false);
}
