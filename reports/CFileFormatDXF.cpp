#include "reports/CFileFormatDXF.h"

#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// An integer right-aligned in width characters, as "%*i" writes it; returns the length.
int FormatRightAligned(char* out, int value, int width)
{
    char digits[16];
    const int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    const int pad = n < width ? width - n : 0;
    std::memset(out, ' ', static_cast<std::size_t>(pad));
    std::memcpy(out + pad, digits, static_cast<std::size_t>(n));
    return pad + n;
}

CString UpperName(const char* name)
{
    CString upper(name);
    upper.MakeUpper();
    return upper;
}

} // namespace

CDXFLayer::CDXFLayer(const char* name) : m_Name(UpperName(name)) {}

CDXFStyle::CDXFStyle(const char* name, double height, double rowHeight, double widthFactor, const char* font)
    : m_Name(UpperName(name)), m_Height(height), m_RowHeight(rowHeight), m_WidthFactor(widthFactor), m_Font(font)
{
}

CDXFBlockRecord::CDXFBlockRecord(const char* name) : m_Name(UpperName(name)) {}

CDXFLType::CDXFLType(const char* name, const char* description) : m_Name(UpperName(name)), m_Description(description) {}

void CDXFLType::AddDash(double dash, double gap)
{
    m_Pattern.push_back(dash);
    m_Pattern.push_back(-gap);
    m_PatternLength += dash + gap;
}

CFileFormatDXF::CFileFormatDXF(const char* path, bool keepWritable) : CFileFormat(path, keepWritable)
{
    AddLayer("0");
    AddStyle(CDXFStyle("STANDARD", 0.2, 0.3, 1.0, "txt"));
    m_BlockRecordArray.emplace_back("*MODEL_SPACE");
    m_BlockRecordArray.back().m_Layer = 0;
    m_BlockRecordArray.emplace_back("*PAPER_SPACE");
    m_BlockRecordArray.back().m_Layer = 0;
    AddLineType(CDXFLType("BYBLOCK", ""));
    AddLineType(CDXFLType("BYLAYER", ""));
    AddLineType(CDXFLType("CONTINUOUS", "Solid line"));
}

// ---- Groups

void CFileFormatDXF::WriteGroup(int code, const char* value)
{
    // The counting pass discards its text: only handles and extents matter there.
    if (!m_bOutputEnabled)
        return;
    char head[16];
    const int n = FormatRightAligned(head, code, 3);
    head[n] = '\n';
    Write(head, n + 1);
    Write(value, static_cast<int>(std::strlen(value)));
    WriteByte('\n');
}

void CFileFormatDXF::WriteGroupInt(int code, int value)
{
    if (!m_bOutputEnabled)
        return;
    char text[24];
    text[FormatRightAligned(text, value, 6)] = '\0';
    WriteGroup(code, text);
}

void CFileFormatDXF::WriteGroupReal(int code, double value)
{
    if (!m_bOutputEnabled)
        return;
    // As "%g": six significant digits in the shorter of fixed and exponent form.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, 6);
    *result.ptr = '\0';
    WriteGroup(code, text);
}

void CFileFormatDXF::WritePoint2(int code, double x, double y)
{
    WriteGroupReal(code, x);
    WriteGroupReal(code + 10, y);
}

void CFileFormatDXF::WritePoint3(int code, double x, double y, double z)
{
    WritePoint2(code, x, y);
    WriteGroupReal(code + 20, z);
}

void CFileFormatDXF::WriteHandleGroup(int code, int value)
{
    if (!m_bOutputEnabled)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    WriteGroup(code, text);
}

void CFileFormatDXF::BeginSection(const char* name)
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, name);
}

void CFileFormatDXF::EndSection()
{
    WriteGroup(0, "ENDSEC");
    FlushOutput();
}

bool CFileFormatDXF::FlushOutput()
{
    if (m_bOutputEnabled)
        return Flush();
    m_Used = 0;
    return true;
}

void CFileFormatDXF::FlushOutputIfFull()
{
    constexpr int Enough = 1 << 16; // bytes
    if (m_Used >= Enough)
        FlushOutput();
}

void CFileFormatDXF::SetOutputEnabled(bool enabled)
{
    FlushOutput();
    m_bOutputEnabled = enabled;
}

void CFileFormatDXF::BeginCountingPass()
{
    m_NextHandle = 1;
    SetOutputEnabled(false);
}

void CFileFormatDXF::BeginWritingPass()
{
    m_HandleSeed = m_NextHandle;
    m_NextHandle = 1;
    SetOutputEnabled(true);
}

int CFileFormatDXF::AddLayer(const char* name)
{
    m_LayerArray.emplace_back(name);
    return static_cast<int>(m_LayerArray.size()) - 1;
}

int CFileFormatDXF::AddStyle(const CDXFStyle& style)
{
    m_StyleArray.push_back(style);
    return static_cast<int>(m_StyleArray.size()) - 1;
}

int CFileFormatDXF::AddBlockRecord(const char* name)
{
    m_BlockRecordArray.emplace_back(name);
    return static_cast<int>(m_BlockRecordArray.size()) - 1;
}

int CFileFormatDXF::AddLineType(const CDXFLType& lineType)
{
    m_LTypeArray.push_back(lineType);
    return static_cast<int>(m_LTypeArray.size()) - 1;
}

std::string CFileFormatDXF::EncodeText(const char* utf8)
{
    const std::string_view text(utf8);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = TextEncoding::NextCodePoint(text, pos);
        unsigned char byte = 0;
        if (TextEncoding::CodePointToCp1252(cp, byte)) {
            out += static_cast<char>(byte);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(cp));
            out += escape;
        }
    }
    return out;
}

// ---- Header

void CFileFormatDXF::WriteVariable(const char* name, int code, const char* value)
{
    WriteGroup(9, name);
    WriteGroup(code, value);
}

void CFileFormatDXF::WriteVariableInt(const char* name, int code, int value)
{
    WriteGroup(9, name);
    WriteGroupInt(code, value);
}

void CFileFormatDXF::WriteVariableReal(const char* name, int code, double value)
{
    WriteGroup(9, name);
    WriteGroupReal(code, value);
}

void CFileFormatDXF::WriteVariablePoint(const char* name, double x, double y)
{
    WriteGroup(9, name);
    WritePoint2(10, x, y);
}

void CFileFormatDXF::WriteVariablePoint(const char* name, double x, double y, double z)
{
    WriteGroup(9, name);
    WritePoint3(10, x, y, z);
}

void CFileFormatDXF::WriteHeader()
{
    BeginSection("HEADER");
    WriteVariable("$ACADVER", 1, "AC1014");
    WriteVariableInt("$ACADMAINTVER", 70, 0);
    WriteVariable("$DWGCODEPAGE", 3, "ANSI_1252");
    WriteVariablePoint("$INSBASE", 0, 0, 0);
    WriteVariablePoint("$EXTMIN", 0, 0, 0);
    WriteVariablePoint("$EXTMAX", ExtentsWidth(), ExtentsHeight(), 0);
    WriteVariablePoint("$LIMMIN", 0, 0);
    WriteVariablePoint("$LIMMAX", 1, 1);
    // Integer and real variables that keep fixed values, in file order.
    struct Fixed {
        const char* name;
        int code;
        double value;
    };
    static constexpr Fixed modes[] = {
        {"$ORTHOMODE", 70, 0}, {"$REGENMODE", 70, 1}, {"$FILLMODE", 70, 1}, {"$QTEXTMODE", 70, 0},
        {"$MIRRTEXT", 70, 1},  {"$DRAGMODE", 70, 2},  {"$LTSCALE", 40, 1},  {"$OSMODE", 70, 0},
        {"$ATTMODE", 70, 1},   {"$TEXTSIZE", 40, 0.2}, {"$TRACEWID", 40, 0.05},
    };
    const auto writeFixed = [this](const Fixed& v) {
        if (v.code == 40 || v.code == 50)
            WriteVariableReal(v.name, v.code, v.value);
        else
            WriteVariableInt(v.name, v.code, static_cast<int>(v.value));
    };
    for (const Fixed& v : modes)
        writeFixed(v);
    WriteVariable("$TEXTSTYLE", 7, m_StyleArray.front().m_Name);
    WriteVariable("$CLAYER", 8, m_LayerArray.front().m_Name);
    WriteVariable("$CELTYPE", 6, "CONTINUOUS");
    static constexpr Fixed dims[] = {
        {"$CECOLOR", 62, 256}, {"$CELTSCALE", 40, 1}, {"$DELOBJ", 70, 1},   {"$DISPSILH", 70, 0},
        {"$DIMSCALE", 40, 1},  {"$DIMASZ", 40, 0.18}, {"$DIMEXO", 40, 0.0625}, {"$DIMDLI", 40, 0.38},
        {"$DIMRND", 40, 0},    {"$DIMDLE", 40, 0},    {"$DIMEXE", 40, 0.18}, {"$DIMTP", 40, 0},
        {"$DIMTM", 40, 0},     {"$DIMTXT", 40, 0.18}, {"$DIMCEN", 40, 0.09}, {"$DIMTSZ", 40, 0},
        {"$DIMTOL", 70, 0},    {"$DIMLIM", 70, 0},    {"$DIMTIH", 70, 1},    {"$DIMTOH", 70, 1},
        {"$DIMSE1", 70, 0},    {"$DIMSE2", 70, 0},    {"$DIMTAD", 70, 0},    {"$DIMZIN", 70, 0},
    };
    for (const Fixed& v : dims)
        writeFixed(v);
    WriteVariable("$DIMBLK", 1, "");
    WriteVariableInt("$DIMASO", 70, 1);
    WriteVariableInt("$DIMSHO", 70, 1);
    WriteVariable("$DIMPOST", 1, "");
    WriteVariable("$DIMAPOST", 1, "");
    static constexpr Fixed alt[] = {
        {"$DIMALT", 70, 0},  {"$DIMALTD", 70, 2}, {"$DIMALTF", 40, 25.4}, {"$DIMLFAC", 40, 1},
        {"$DIMTOFL", 70, 0}, {"$DIMTVP", 40, 0},  {"$DIMTIX", 70, 0},     {"$DIMSOXD", 70, 0},
        {"$DIMSAH", 70, 0},
    };
    for (const Fixed& v : alt)
        writeFixed(v);
    WriteVariable("$DIMBLK1", 1, "");
    WriteVariable("$DIMBLK2", 1, "");
    WriteVariable("$DIMSTYLE", 2, "STANDARD");
    static constexpr Fixed dims2[] = {
        {"$DIMCLRD", 70, 0}, {"$DIMCLRE", 70, 0}, {"$DIMCLRT", 70, 0}, {"$DIMTFAC", 40, 1},
        {"$DIMGAP", 40, 0.09}, {"$DIMJUST", 70, 0}, {"$DIMSD1", 70, 0}, {"$DIMSD2", 70, 0},
        {"$DIMTOLJ", 70, 1}, {"$DIMTZIN", 70, 0}, {"$DIMALTZ", 70, 0}, {"$DIMALTTZ", 70, 0},
        {"$DIMFIT", 70, 3},  {"$DIMUPT", 70, 0},  {"$DIMUNIT", 70, 2}, {"$DIMDEC", 70, 4},
        {"$DIMTDEC", 70, 4}, {"$DIMALTU", 70, 2}, {"$DIMALTTD", 70, 2},
    };
    for (const Fixed& v : dims2)
        writeFixed(v);
    WriteVariable("$DIMTXSTY", 7, "STANDARD");
    static constexpr Fixed units[] = {
        {"$DIMAUNIT", 70, 0}, {"$LUNITS", 70, 2}, {"$LUPREC", 70, 4}, {"$SKETCHINC", 40, 0.1},
        {"$FILLETRAD", 40, 0}, {"$AUNITS", 70, 0}, {"$AUPREC", 70, 0},
    };
    for (const Fixed& v : units)
        writeFixed(v);
    WriteVariable("$MENU", 1, ".");
    static constexpr Fixed misc[] = {
        {"$ELEVATION", 40, 0}, {"$PELEVATION", 40, 0}, {"$THICKNESS", 40, 0}, {"$LIMCHECK", 70, 0},
        {"$BLIPMODE", 70, 0},  {"$CHAMFERA", 40, 0},   {"$CHAMFERB", 40, 0},  {"$CHAMFERC", 40, 0},
        {"$CHAMFERD", 40, 0},  {"$SKPOLY", 70, 0},     {"$TDCREATE", 40, 0},  {"$TDUPDATE", 40, 0},
        {"$TDINDWG", 40, 0},   {"$TDUSRTIMER", 40, 0}, {"$USRTIMER", 70, 1},  {"$ANGBASE", 50, 0},
        {"$ANGDIR", 70, 0},    {"$PDMODE", 70, 0},     {"$PDSIZE", 40, 0},    {"$PLINEWID", 40, 0},
        {"$COORDS", 70, 1},    {"$SPLFRAME", 70, 0},   {"$SPLINETYPE", 70, 6}, {"$SPLINESEGS", 70, 8},
        {"$ATTDIA", 70, 0},    {"$ATTREQ", 70, 1},     {"$HANDLING", 70, 1},
    };
    for (const Fixed& v : misc)
        writeFixed(v);
    WriteGroup(9, "$HANDSEED");
    WriteHandleGroup(5, m_HandleSeed);
    for (const char* name : {"$SURFTAB1", "$SURFTAB2", "$SURFTYPE", "$SURFU", "$SURFV"})
        WriteVariableInt(name, 70, 6);
    for (const char* prefix : {"$UCS", "$PUCS"}) {
        const CString p(prefix);
        WriteVariable(p + "NAME", 2, "");
        WriteVariablePoint(p + "ORG", 0, 0, 0);
        WriteVariablePoint(p + "XDIR", 1, 0, 0);
        WriteVariablePoint(p + "YDIR", 0, 1, 0);
    }
    for (const char* name : {"$USERI1", "$USERI2", "$USERI3", "$USERI4", "$USERI5"})
        WriteVariableInt(name, 70, 0);
    for (const char* name : {"$USERR1", "$USERR2", "$USERR3", "$USERR4", "$USERR5"})
        WriteVariableReal(name, 40, 0);
    static constexpr Fixed views[] = {
        {"$WORLDVIEW", 70, 1}, {"$SHADEDGE", 70, 3}, {"$SHADEDIF", 70, 70}, {"$TILEMODE", 70, 1},
        {"$MAXACTVP", 70, 48},
    };
    for (const Fixed& v : views)
        writeFixed(v);
    WriteVariablePoint("$PINSBASE", 0, 0, 0);
    WriteVariableInt("$PLIMCHECK", 70, 0);
    WriteVariablePoint("$PEXTMIN", 1e20, 1e20, 1e20);
    WriteVariablePoint("$PEXTMAX", -1e20, -1e20, -1e20);
    WriteVariablePoint("$PLIMMIN", 0, 0);
    WriteVariablePoint("$PLIMMAX", 12, 9);
    static constexpr Fixed tail[] = {
        {"$UNITMODE", 70, 0},  {"$VISRETAIN", 70, 1}, {"$PLINEGEN", 70, 0}, {"$PSLTSCALE", 70, 1},
        {"$TREEDEPTH", 70, 3020}, {"$PICKSTYLE", 70, 1},
    };
    for (const Fixed& v : tail)
        writeFixed(v);
    WriteVariable("$CMLSTYLE", 2, "STANDARD");
    WriteVariableInt("$CMLJUST", 70, 0);
    WriteVariableReal("$CMLSCALE", 40, 1);
    WriteVariableInt("$PROXYGRAPHICS", 70, 1);
    WriteVariableInt("$MEASUREMENT", 70, 0);
    EndSection();
}

void CFileFormatDXF::WriteClasses()
{
    BeginSection("CLASSES");
    EndSection();
}

// ---- Tables

void CFileFormatDXF::WriteTableStart(const char* name, int count)
{
    WriteGroup(0, "TABLE");
    WriteGroup(2, name);
    WriteHandleGroup(5, NextHandle());
    WriteSubclass("AcDbSymbolTable");
    WriteGroupInt(70, count);
}

void CFileFormatDXF::WriteRecordStart(const char* type, const char* subclass)
{
    WriteGroup(0, type);
    WriteHandleGroup(5, NextHandle());
    WriteSubclass("AcDbSymbolTableRecord");
    WriteSubclass(subclass);
}

void CFileFormatDXF::WriteTables()
{
    BeginSection("TABLES");
    const double width = ExtentsWidth();
    const double height = ExtentsHeight();

    WriteTableStart("VPORT", 1);
    WriteRecordStart("VPORT", "AcDbViewportTableRecord");
    WriteGroup(2, "*ACTIVE");
    WriteGroupInt(70, 0);
    WritePoint2(10, 0, 0);
    WritePoint2(11, 1, 1);
    WritePoint2(12, width / 2, height / 2);
    WritePoint2(13, 0, 0);
    WritePoint2(14, 1, 1);
    WritePoint2(15, 0, 0);
    WritePoint3(16, 0, 0, 1);
    WritePoint3(17, 0, 0, 0);
    WriteGroupReal(40, height == 0.0 ? 1.0 : height);
    WriteGroupReal(41, height == 0.0 ? 1.0 : width / height);
    WriteGroupReal(42, 50);
    WriteGroupReal(43, 0);
    WriteGroupReal(44, 0);
    WriteGroupReal(50, 0);
    WriteGroupReal(51, 0);
    for (const auto& [code, value] : {std::pair{71, 0}, {72, 100}, {73, 1}, {74, 1}, {75, 0}, {76, 0}, {77, 0}, {78, 0}})
        WriteGroupInt(code, value);
    WriteGroup(0, "ENDTAB");

    WriteTableStart("LTYPE", static_cast<int>(m_LTypeArray.size()));
    for (const CDXFLType& lineType : m_LTypeArray) {
        WriteRecordStart("LTYPE", "AcDbLinetypeTableRecord");
        WriteGroup(2, lineType.m_Name);
        WriteGroupInt(70, 0);
        WriteGroup(3, EncodeText(lineType.m_Description).c_str());
        WriteGroupInt(72, 65);
        WriteGroupInt(73, static_cast<int>(lineType.m_Pattern.size()));
        WriteGroupReal(40, lineType.m_PatternLength);
        for (double element : lineType.m_Pattern) {
            WriteGroupReal(49, element);
            WriteGroupInt(74, 0);
        }
    }
    WriteGroup(0, "ENDTAB");

    WriteTableStart("LAYER", static_cast<int>(m_LayerArray.size()));
    for (const CDXFLayer& layer : m_LayerArray) {
        WriteRecordStart("LAYER", "AcDbLayerTableRecord");
        WriteGroup(2, EncodeText(layer.m_Name).c_str());
        WriteGroupInt(70, 0);
        WriteGroupInt(62, 7);
        WriteGroup(6, "CONTINUOUS");
    }
    WriteGroup(0, "ENDTAB");

    WriteTableStart("STYLE", static_cast<int>(m_StyleArray.size()));
    for (const CDXFStyle& style : m_StyleArray) {
        WriteRecordStart("STYLE", "AcDbTextStyleTableRecord");
        WriteGroup(2, style.m_Name);
        WriteGroupInt(70, 0);
        WriteGroupReal(40, style.m_Height);
        WriteGroupReal(41, style.m_WidthFactor);
        WriteGroupReal(50, 0);
        WriteGroupInt(71, 0);
        WriteGroupReal(42, style.m_Height);
        WriteGroup(3, style.m_Font);
        WriteGroup(4, "");
    }
    WriteGroup(0, "ENDTAB");

    WriteTableStart("VIEW", 0);
    WriteGroup(0, "ENDTAB");
    WriteTableStart("UCS", 0);
    WriteGroup(0, "ENDTAB");
    WriteTableStart("APPID", 1);
    WriteRecordStart("APPID", "AcDbRegAppTableRecord");
    WriteGroup(2, "ACAD");
    WriteGroupInt(70, 0);
    WriteGroup(0, "ENDTAB");
    WriteTableStart("DIMSTYLE", 0);
    WriteGroup(0, "ENDTAB");

    WriteTableStart("BLOCK_RECORD", static_cast<int>(m_BlockRecordArray.size()));
    for (const CDXFBlockRecord& block : m_BlockRecordArray) {
        WriteRecordStart("BLOCK_RECORD", "AcDbBlockTableRecord");
        WriteGroup(2, EncodeText(block.m_Name).c_str());
    }
    WriteGroup(0, "ENDTAB");
    EndSection();
}

// ---- Blocks

void CFileFormatDXF::WriteBlockBegin(int blockIndex, bool paperSpace)
{
    const CDXFBlockRecord& block = m_BlockRecordArray.at(static_cast<std::size_t>(blockIndex));
    const std::string name = EncodeText(block.m_Name);
    WriteGroup(0, "BLOCK");
    WriteHandleGroup(5, NextHandle());
    WriteSubclass("AcDbEntity");
    if (paperSpace)
        WriteGroupInt(67, 1);
    WriteGroup(8, EncodeText(m_LayerArray.at(static_cast<std::size_t>(block.m_Layer)).m_Name).c_str());
    WriteSubclass("AcDbBlockBegin");
    WriteGroup(2, name.c_str());
    WriteGroupInt(70, 0);
    WritePoint3(10, 0, 0, 0);
    WriteGroup(3, name.c_str());
    WriteGroup(1, "");
}

void CFileFormatDXF::WriteBlockEnd(int blockIndex, bool paperSpace)
{
    const CDXFBlockRecord& block = m_BlockRecordArray.at(static_cast<std::size_t>(blockIndex));
    WriteGroup(0, "ENDBLK");
    WriteHandleGroup(5, NextHandle());
    WriteSubclass("AcDbEntity");
    if (paperSpace)
        WriteGroupInt(67, 1);
    WriteGroup(8, EncodeText(m_LayerArray.at(static_cast<std::size_t>(block.m_Layer)).m_Name).c_str());
    WriteSubclass("AcDbBlockEnd");
}

void CFileFormatDXF::WriteStandardBlocks()
{
    WriteBlockBegin(0, false);
    WriteBlockEnd(0, false);
    WriteBlockBegin(1, true);
    WriteBlockEnd(1, true);
}

// ---- Objects

void CFileFormatDXF::WriteObjects()
{
    BeginSection("OBJECTS");
    const int root = NextHandle();
    WriteGroup(0, "DICTIONARY");
    WriteHandleGroup(5, root);
    WriteSubclass("AcDbDictionary");
    WriteGroup(3, "ACAD_GROUP");
    const int groups = NextHandle();
    WriteHandleGroup(350, groups);
    WriteGroup(3, "ACAD_MLINESTYLE");
    const int mlineStyles = NextHandle();
    WriteHandleGroup(350, mlineStyles);

    const auto reactors = [this](int owner) {
        WriteGroup(102, "{ACAD_REACTORS");
        WriteHandleGroup(330, owner);
        WriteGroup(102, "}");
    };
    WriteGroup(0, "DICTIONARY");
    WriteHandleGroup(5, groups);
    reactors(root);
    WriteSubclass("AcDbDictionary");

    WriteGroup(0, "DICTIONARY");
    WriteHandleGroup(5, mlineStyles);
    reactors(root);
    WriteSubclass("AcDbDictionary");
    WriteGroup(3, "STANDARD");
    const int standard = NextHandle();
    WriteHandleGroup(350, standard);

    WriteGroup(0, "MLINESTYLE");
    WriteHandleGroup(5, standard);
    reactors(mlineStyles);
    WriteSubclass("AcDbMlineStyle");
    WriteGroup(2, "STANDARD");
    WriteGroupInt(70, 0);
    WriteGroup(3, "");
    WriteGroupInt(62, 256);
    WriteGroupReal(51, 90);
    WriteGroupReal(52, 90);
    WriteGroupInt(71, 2);
    for (double offset : {0.5, -0.5}) {
        WriteGroupReal(49, offset);
        WriteGroupInt(62, 256);
        WriteGroup(6, "BYLAYER");
    }
    EndSection();
}

// ---- Entities

void CFileFormatDXF::WriteEntityStart(const char* name, int layer, int lineType)
{
    WriteGroup(0, name);
    WriteHandleGroup(5, NextHandle());
    WriteSubclass("AcDbEntity");
    WriteGroup(8, EncodeText(m_LayerArray.at(static_cast<std::size_t>(layer)).m_Name).c_str());
    if (lineType != -1)
        WriteGroup(6, m_LTypeArray.at(static_cast<std::size_t>(lineType)).m_Name);
}

void CFileFormatDXF::WriteLine(CDXFPoint start, CDXFPoint end, int layer, int lineType)
{
    WriteEntityStart("LINE", layer, lineType);
    WriteSubclass("AcDbLine");
    WritePoint3(10, start.x, start.y, 0);
    WritePoint3(11, end.x, end.y, 0);
}

void CFileFormatDXF::WriteLwPolyline(const std::vector<CDXFPoint>& vertices, bool closed, int layer, int lineType)
{
    WriteEntityStart("LWPOLYLINE", layer, lineType);
    WriteSubclass("AcDbPolyline");
    WriteGroupInt(90, static_cast<int>(vertices.size()));
    WriteGroupInt(70, closed ? 1 : 0);
    for (const CDXFPoint& vertex : vertices)
        WritePoint2(10, vertex.x, vertex.y);
}

void CFileFormatDXF::WriteCircle(CDXFPoint centre, double radius, int layer, int lineType)
{
    WriteEntityStart("CIRCLE", layer, lineType);
    WriteSubclass("AcDbCircle");
    WritePoint3(10, centre.x, centre.y, 0);
    WriteGroupReal(40, radius);
}

void CFileFormatDXF::WriteEllipse(CDXFPoint centre, CDXFPoint majorAxis, double ratio, int layer, int lineType)
{
    constexpr double FullTurn = 6.283185307179586; // radians
    WriteEntityStart("ELLIPSE", layer, lineType);
    WriteSubclass("AcDbEllipse");
    WritePoint3(10, centre.x, centre.y, 0);
    WritePoint3(11, majorAxis.x, majorAxis.y, 0);
    WriteGroupReal(40, ratio);
    WriteGroupReal(41, 0);
    WriteGroupReal(42, FullTurn);
}

namespace {

// A caret shows literally only when a space follows it.
std::string SpaceAfterCarets(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        out += ch;
        if (ch == '^')
            out += ' ';
    }
    return out;
}

} // namespace

void CFileFormatDXF::WriteText(const CDXFRect& rect, int horizontal, int vertical, const char* text, int style, int layer)
{
    constexpr double Inset = 0.02; // drawing units
    const CDXFStyle& s = m_StyleArray.at(static_cast<std::size_t>(style));
    const double top = std::max(rect.top, rect.bottom);
    const double bottom = std::min(rect.top, rect.bottom);
    double x = rect.left + Inset;
    if (horizontal == 1)
        x = (rect.left + rect.right) / 2;
    else if (horizontal == 2)
        x = rect.right - Inset;
    double y = top - Inset;
    if (vertical == 1)
        y = bottom + Inset;
    else if (vertical == 2)
        y = (top + bottom) / 2;

    WriteEntityStart("TEXT", layer, -1);
    WriteSubclass("AcDbText");
    WritePoint3(10, rect.left, bottom, 0);
    WriteGroupReal(40, s.m_Height);
    WriteGroup(1, SpaceAfterCarets(EncodeText(text)).c_str());
    WriteGroupReal(41, s.m_WidthFactor);
    WriteGroup(7, s.m_Name);
    WriteGroupInt(72, horizontal);
    WritePoint3(11, x, y, 0);
    WriteSubclass("AcDbText");
    WriteGroupInt(73, vertical);
}

void CFileFormatDXF::WriteMText(CDXFPoint insertion, const CDXFRect& rect, int attachment, const char* text, int style, int layer)
{
    constexpr std::size_t Chunk = 250; // characters per group
    const CDXFStyle& s = m_StyleArray.at(static_cast<std::size_t>(style));
    WriteEntityStart("MTEXT", layer, -1);
    WriteSubclass("AcDbMText");
    WritePoint3(10, insertion.x, insertion.y, 0);
    WriteGroupReal(40, s.m_Height);
    WriteGroupReal(41, rect.right - rect.left);
    WriteGroupInt(71, attachment);
    WriteGroupInt(72, 5);
    // Prepared before encoding, so the backslash of a "\U+" escape stays single.
    std::string prepared;
    for (const char* p = text; *p; ++p) {
        const char ch = *p;
        if (ch == '\r')
            continue;
        if (ch == '\n') {
            prepared += "\\P";
            continue;
        }
        prepared += ch;
        if (ch == '^')
            prepared += ' ';
        else if (ch == '\\')
            prepared += '\\';
    }
    prepared = EncodeText(prepared.c_str());
    std::size_t start = 0;
    while (prepared.size() - start > Chunk) {
        WriteGroup(3, prepared.substr(start, Chunk).c_str());
        start += Chunk;
    }
    WriteGroup(1, prepared.c_str() + start);
    WriteGroup(7, s.m_Name);
}

void CFileFormatDXF::WriteInsert(int blockIndex, double x, double y)
{
    const CDXFBlockRecord& block = m_BlockRecordArray.at(static_cast<std::size_t>(blockIndex));
    WriteEntityStart("INSERT", block.m_Layer, -1);
    WriteSubclass("AcDbBlockReference");
    WriteGroup(2, EncodeText(block.m_Name).c_str());
    WritePoint3(10, x, y, 0);
}
