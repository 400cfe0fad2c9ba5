// The DXF writer (Release 14 text files): group formatting, the one handle counter, the four
// symbol tables a writer fills (layers, text styles, block records, line types), the document
// sections and the entity writers. It knows only groups and records; the writers of schedules
// and drawings decide what goes into the tables, blocks and entities.
//
// A whole document is written twice on one object: a counting pass with output off gives the
// handle count and the extents, then the writing pass writes "$HANDSEED" and the final extents
// at the top of the file.
#pragma once

#include "reports/CFileFormat.h"

#include <vector>

class CSchedule;
class CSchedulePage;

// Every record stores its name upper-cased.
struct CDXFLayer {
    explicit CDXFLayer(const char* name);
    CString m_Name;
};

struct CDXFStyle {
    CDXFStyle(const char* name, double height, double rowHeight, double widthFactor, const char* font);
    CString m_Name;
    double m_Height;      // drawing units
    double m_RowHeight;   // drawing units; the advance from one text row to the next
    double m_WidthFactor; // ratio
    CString m_Font;
};

struct CDXFBlockRecord {
    explicit CDXFBlockRecord(const char* name);
    CString m_Name;
    double m_Width = 0.0;  // drawing units
    double m_Height = 0.0; // drawing units
    int m_Layer = -1;      // layer of the BLOCK, ENDBLK and INSERT
};

struct CDXFLType {
    CDXFLType(const char* name, const char* description);
    // Appends a dash and a gap (written negative) to the pattern.
    void AddDash(double dash, double gap);
    CString m_Name;
    CString m_Description;
    double m_PatternLength = 0.0; // drawing units
    std::vector<double> m_Pattern;
};

struct CDXFPoint {
    double x = 0.0;
    double y = 0.0;
};

// Left, top, right, bottom; the top of a text rectangle is its larger y.
struct CDXFRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

class CFileFormatDXF : public CFileFormat {
public:
    CFileFormatDXF(const char* path, bool keepWritable);

    // ---- Groups (none fails; all append to the buffer)
    void WriteGroup(int code, const char* value);
    void WriteGroupInt(int code, BYTE value) { WriteGroupInt(code, static_cast<int>(value)); }
    void WriteGroupInt(int code, WORD value) { WriteGroupInt(code, static_cast<int>(value)); }
    void WriteGroupInt(int code, int value);
    void WriteGroupReal(int code, double value);
    void WritePoint2(int code, double x, double y);
    void WritePoint3(int code, double x, double y, double z);
    void WriteSubclass(const char* name) { WriteGroup(100, name); }
    void WriteHandleGroup(int code, int value);
    int NextHandle() { return m_NextHandle++; }
    void BeginSection(const char* name);
    // Ends the section and flushes the buffer (discarded while output is off).
    void EndSection();
    void SetOutputEnabled(bool enabled);
    // Writes the buffer when output is on, else discards it.
    bool FlushOutput();
    // The same once the buffer holds a good amount: keeps memory bounded on large pages
    // without a write call per cell.
    void FlushOutputIfFull();

    // ---- Document parts
    void WriteHeader();
    void WriteClasses();
    void WriteTables();
    void WriteStandardBlocks();
    void WriteObjects();
    void WriteEndOfFile() { WriteGroup(0, "EOF"); }
    void WriteBlockBegin(int blockIndex, bool paperSpace);
    void WriteBlockEnd(int blockIndex, bool paperSpace);
    // The counting pass: handles from 1, output off.
    void BeginCountingPass();
    // The writing pass: "$HANDSEED" from the counting pass, handles from 1 again, output on.
    void BeginWritingPass();

    int AddLayer(const char* name);
    int AddStyle(const CDXFStyle& style);
    int AddBlockRecord(const char* name);
    int AddLineType(const CDXFLType& lineType);

    // ---- Entities (lineType -1: no line-type group)
    void WriteLine(CDXFPoint start, CDXFPoint end, int layer, int lineType);
    void WriteLwPolyline(const std::vector<CDXFPoint>& vertices, bool closed, int layer, int lineType);
    void WriteCircle(CDXFPoint centre, double radius, int layer, int lineType);
    // majorAxis is the end point of the major axis relative to the centre; ratio minor/major.
    void WriteEllipse(CDXFPoint centre, CDXFPoint majorAxis, double ratio, int layer, int lineType);
    // horizontal 0 left, 1 centre, 2 right; vertical 1 bottom, 2 middle, 3 top.
    void WriteText(const CDXFRect& rect, int horizontal, int vertical, const char* text, int style, int layer);
    void WriteMText(CDXFPoint insertion, const CDXFRect& rect, int attachment, const char* text, int style, int layer);
    // One INSERT of a block at (x, y) on the block record's layer.
    void WriteInsert(int blockIndex, double x, double y);

    // A page name as part of a file name: characters a file name cannot hold become "_".
    static CString FileNamePart(const char* name);

    // A text in the file's code page: a character outside it as "\U+XXXX".
    static std::string EncodeText(const char* utf8);

    // ---- Schedules
    // Every page of the schedule a block, inserted one under the other. The path may hold one
    // "*": with separateFiles each page goes to its own file, ", " and the page's singular name
    // in place of the "*"; else the "*" is dropped. False when a file was not written.
    bool WriteSchedule(CSchedule& schedule, bool separateFiles);

    const std::vector<CDXFLayer>& GetLayers() const { return m_LayerArray; }
    const std::vector<CDXFStyle>& GetStyles() const { return m_StyleArray; }
    const std::vector<CDXFBlockRecord>& GetBlockRecords() const { return m_BlockRecordArray; }
    const std::vector<CDXFLType>& GetLineTypes() const { return m_LTypeArray; }

    bool m_bOutputEnabled = true;
    int m_NextHandle = 1;
    int m_HandleSeed = 0;
    CDXFRect m_Extents; // drawing units
    int m_FirstUserBlock = 2;

protected:
    void WriteEntityStart(const char* name, int layer, int lineType);
    void WriteVariable(const char* name, int code, const char* value);
    void WriteVariableInt(const char* name, int code, int value);
    void WriteVariableReal(const char* name, int code, double value);
    void WriteVariablePoint(const char* name, double x, double y);
    void WriteVariablePoint(const char* name, double x, double y, double z);
    void WriteTableStart(const char* name, int count);
    void WriteRecordStart(const char* type, const char* subclass);
    double ExtentsWidth() const { return m_Extents.right - m_Extents.left; }
    double ExtentsHeight() const { return m_Extents.bottom - m_Extents.top; }

    // The schedule adapter's steps.
    // The pages (already in drawing order) as blocks of one file at the writer's path.
    bool WriteSchedulePages(const std::vector<CSchedulePage*>& pages);
    // One page's block; sets the block record's extent.
    void WriteSchedulePageBlock(const CSchedulePage& page, int blockIndex);

    std::vector<CDXFLayer> m_LayerArray;
    std::vector<CDXFStyle> m_StyleArray;
    std::vector<CDXFBlockRecord> m_BlockRecordArray;
    std::vector<CDXFLType> m_LTypeArray;
};
