#include "tools/qvdbuild/CSymbolSource.h"

#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CQuorvexDataFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Annotation item ids run from 0 to 668.
constexpr long long LastAnnotationItemId = 668;

using Tokens = std::vector<std::string>;

bool IsColourWord(const std::string& word);

// The words of a line up to its comment: a word that starts with '#' and is not a colour
// (#RRGGBB) begins the comment.
Tokens Split(const std::string& line)
{
    Tokens tokens;
    std::string word;
    const auto finish = [&]() {
        if (word.empty())
            return true;
        if (word[0] == '#' && !IsColourWord(word))
            return false;
        tokens.push_back(std::move(word));
        word.clear();
        return true;
    };
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!finish())
                return tokens;
            continue;
        }
        word += c;
    }
    finish();
    return tokens;
}

bool ParseNumber(const std::string& token, double& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

bool ParseInteger(const std::string& token, long long& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsColourWord(const std::string& word)
{
    if (word.size() != 7 || word[0] != '#')
        return false;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (HexDigit(word[i]) < 0)
            return false;
    }
    return true;
}

// A palette code 1-255, or #RRGGBB for code 0 with that colour.
bool ParseColour(const std::string& token, BYTE& code, COLORREF& colour)
{
    if (token.size() == 7 && token[0] == '#') {
        int channel[3];
        for (int i = 0; i < 3; ++i) {
            const int high = HexDigit(token[1 + 2 * i]);
            const int low = HexDigit(token[2 + 2 * i]);
            if (high < 0 || low < 0)
                return false;
            channel[i] = high * 16 + low;
        }
        code = 0;
        colour = RGB(channel[0], channel[1], channel[2]);
        return true;
    }
    long long value = 0;
    if (!ParseInteger(token, value) || value < 1 || value > 255)
        return false;
    code = static_cast<BYTE>(value);
    colour = 0;
    return true;
}

bool ParseDirection(const std::string& token, BYTE& direction)
{
    static const char* const names[] = {"none", "left", "right", "top", "bottom"};
    for (BYTE i = 0; i < 5; ++i) {
        if (token == names[i]) {
            direction = i;
            return true;
        }
    }
    return false;
}

bool ParseAnchor(const std::string& token, BYTE& anchor)
{
    static const char* const names[] = {"middle-center", "top-left",     "top-center",
                                        "top-right",     "middle-right", "bottom-right",
                                        "bottom-center", "bottom-left",  "middle-left"};
    for (BYTE i = 0; i < 9; ++i) {
        if (token == names[i]) {
            anchor = i;
            return true;
        }
    }
    return false;
}

// Width and colours given by a style statement or a primitive's attributes.
struct Style {
    bool hasWidth = false;
    double width = 0.0; // symbol units
    bool hasPen = false;
    BYTE penCode = 1;
    COLORREF pen = 0;
    bool hasBrush = false;
    BYTE brushCode = 0;
    COLORREF brush = 0;

    void ApplyTo(CDispObj& primitive) const
    {
        if (hasWidth)
            primitive.m_LineWidth = width;
        if (hasPen) {
            primitive.m_PenColourCode = penCode;
            primitive.m_PenColour = pen;
        }
        if (hasBrush) {
            primitive.m_BrushColourCode = brushCode;
            primitive.m_BrushColour = brush;
        }
    }
};

// The words of one statement with a read position and the first thing found wrong.
class Statement {
public:
    explicit Statement(const Tokens& tokens) : m_Tokens(tokens) {}

    const std::string& Keyword() const { return m_Tokens[0]; }
    bool AtEnd() const { return m_Next >= m_Tokens.size(); }
    const std::string& Peek() const { return m_Tokens[m_Next]; }
    const std::string& Take() { return m_Tokens[m_Next++]; }
    const CString& Error() const { return m_Error; }

    bool Fail(const CString& text)
    {
        if (m_Error.IsEmpty())
            m_Error = text;
        return false;
    }

    bool Number(const char* what, double& value)
    {
        if (AtEnd())
            return Fail(CString("'") + Keyword().c_str() + "' needs " + what);
        const std::string& token = Take();
        if (!ParseNumber(token, value))
            return Fail(CString("'") + token.c_str() + "' is not a number (" + what + " of '" + Keyword().c_str() + "')");
        return true;
    }

    bool Numbers(std::initializer_list<const char*> names, double* values)
    {
        for (const char* name : names) {
            if (!Number(name, *values++))
                return false;
        }
        return true;
    }

    bool Colour(const char* key, BYTE& code, COLORREF& colour)
    {
        if (AtEnd())
            return Fail(CString("'") + key + "' needs a colour");
        const std::string& token = Take();
        if (!ParseColour(token, code, colour))
            return Fail(CString("'") + token.c_str() + "' is not a colour (a palette code 1-255 or #RRGGBB)");
        return true;
    }

    // width, pen and brush settings up to the end of the statement.
    bool Attributes(Style& style)
    {
        while (!AtEnd()) {
            const std::string key = Take();
            if (key == "width") {
                if (!Number("a line width", style.width))
                    return false;
                if (style.width < 0.0)
                    return Fail("a line width cannot be negative");
                style.hasWidth = true;
            } else if (key == "pen") {
                if (!Colour("pen", style.penCode, style.pen))
                    return false;
                style.hasPen = true;
            } else if (key == "brush") {
                if (!Colour("brush", style.brushCode, style.brush))
                    return false;
                style.hasBrush = true;
            } else {
                return Fail(CString("unknown attribute '") + key.c_str() + "' (width, pen or brush)");
            }
        }
        return true;
    }

    // [stub <length>] [noarrow] of a port or a control-wiring area.
    bool PortOptions(CConnectPointDisplayData& data)
    {
        while (!AtEnd()) {
            const std::string key = Take();
            if (key == "stub") {
                if (!Number("a stub length", data.m_StubLength))
                    return false;
                if (data.m_StubLength < 0.0)
                    return Fail("a stub length cannot be negative");
            } else if (key == "noarrow") {
                data.m_Flags &= static_cast<BYTE>(~PortDisplayFlag::ShowArrow);
            } else {
                return Fail(CString("unknown option '") + key.c_str() + "' (stub or noarrow)");
            }
        }
        return true;
    }

    bool NoMore()
    {
        if (!AtEnd())
            return Fail(CString("unexpected '") + Peek().c_str() + "' after '" + Keyword().c_str() + "'");
        return true;
    }

private:
    const Tokens& m_Tokens;
    std::size_t m_Next = 1;
    CString m_Error;
};

// Reads the statement of one primitive; null with the statement's error when it is malformed.
std::unique_ptr<CDispObj> ReadPrimitive(Statement& s, const Style& symbolStyle)
{
    const std::string& keyword = s.Keyword();
    std::unique_ptr<CDispObj> primitive;
    double v[6];
    if (keyword == "line") {
        if (!s.Numbers({"x1", "y1", "x2", "y2"}, v))
            return nullptr;
        primitive = std::make_unique<CDispObjLine>(CPointD(v[0], v[1]), CPointD(v[2], v[3]));
    } else if (keyword == "rect" || keyword == "ellipse") {
        if (!s.Numbers({"left", "top", "right", "bottom"}, v))
            return nullptr;
        const CRectD r(v[0], v[1], v[2], v[3]);
        if (keyword == "rect")
            primitive = std::make_unique<CDispObjRect>(r);
        else
            primitive = std::make_unique<CDispObjEllipse>(r);
    } else if (keyword == "roundrect") {
        if (!s.Numbers({"left", "top", "right", "bottom", "corner width", "corner height"}, v))
            return nullptr;
        primitive = std::make_unique<CDispObjRoundRect>(CRectD(v[0], v[1], v[2], v[3]), CPointD(v[4], v[5]));
    } else {
        // polygon or polyline: coordinates up to the first word that is not a number
        std::vector<double> coordinates;
        double value = 0.0;
        while (!s.AtEnd() && ParseNumber(s.Peek(), value)) {
            coordinates.push_back(value);
            s.Take();
        }
        if (coordinates.size() % 2 != 0)
            return s.Fail(CString("'") + keyword.c_str() + "' has an odd number of coordinates"), nullptr;
        const std::size_t minimum = keyword == "polygon" ? 3 : 2;
        if (coordinates.size() / 2 < minimum) {
            CString text;
            text.Format("'%s' needs at least %d points", keyword.c_str(), static_cast<int>(minimum));
            return s.Fail(text), nullptr;
        }
        CPointDArray points;
        for (std::size_t i = 0; i < coordinates.size(); i += 2)
            points.Add(CPointD(coordinates[i], coordinates[i + 1]));
        if (keyword == "polygon")
            primitive = std::make_unique<CDispObjPolygon>(CPointD(0.0, 0.0), points);
        else
            primitive = std::make_unique<CDispObjPolyline>(CPointD(0.0, 0.0), points);
    }
    Style style = symbolStyle;
    if (!s.Attributes(style))
        return nullptr;
    style.ApplyTo(*primitive);
    return primitive;
}

std::unique_ptr<CConnectPointMaster> ReadPort(Statement& s)
{
    auto port = std::make_unique<CConnectPointMaster>();
    if (s.AtEnd())
        return s.Fail("'port' needs a port index"), nullptr;
    const std::string index = s.Take();
    const bool control = !index.empty() && index[0] == 'c';
    long long number = -1;
    if (!ParseInteger(control ? index.substr(1) : index, number) || number < 0 || number > 0x7FFFFFFF)
        return s.Fail(CString("'") + index.c_str() + "' is not a port index (a port number, or c<n> for a control-wiring port)"), nullptr;
    port->m_PortIndex = static_cast<int>(control ? (static_cast<DWORD>(number) | 0x80000000u) : static_cast<DWORD>(number));
    if (s.AtEnd())
        return s.Fail("'port' needs a direction"), nullptr;
    const std::string direction = s.Take();
    if (!ParseDirection(direction, port->m_DisplayData.m_Direction))
        return s.Fail(CString("'") + direction.c_str() + "' is not a direction (none, left, right, top or bottom)"), nullptr;
    double v[2];
    if (!s.Numbers({"x", "y"}, v) || !s.PortOptions(port->m_DisplayData))
        return nullptr;
    port->m_DisplayData.m_Offset = CPointD(v[0], v[1]);
    return port;
}

std::unique_ptr<CControlsConnectPointsMaster> ReadControls(Statement& s)
{
    auto area = std::make_unique<CControlsConnectPointsMaster>();
    double v[4];
    if (!s.Numbers({"left", "top", "right", "bottom"}, v))
        return nullptr;
    area->m_Area = CRectD(v[0], v[1], v[2], v[3]);
    if (s.AtEnd())
        return s.Fail("'controls' needs a direction"), nullptr;
    const std::string direction = s.Take();
    if (!ParseDirection(direction, area->m_DisplayData.m_Direction))
        return s.Fail(CString("'") + direction.c_str() + "' is not a direction (none, left, right, top or bottom)"), nullptr;
    if (!s.PortOptions(area->m_DisplayData))
        return nullptr;
    return area;
}

std::unique_ptr<CAnnotationPoint> ReadAnnotation(Statement& s)
{
    auto point = std::make_unique<CAnnotationPoint>();
    double v[2];
    if (!s.Numbers({"x", "y"}, v))
        return nullptr;
    point->m_Position = CPointD(v[0], v[1]);
    if (s.AtEnd())
        return s.Fail("'annotation' needs an anchor"), nullptr;
    const std::string anchor = s.Take();
    if (!ParseAnchor(anchor, point->m_Anchor))
        return s.Fail(CString("'") + anchor.c_str() + "' is not an anchor (middle-center, top-left, top-center, top-right, "
                                                     "middle-right, bottom-right, bottom-center, bottom-left, middle-left)"),
               nullptr;
    if (s.AtEnd())
        return s.Fail("'annotation' needs at least one annotation item id"), nullptr;
    while (!s.AtEnd()) {
        const std::string token = s.Take();
        long long id = -1;
        if (!ParseInteger(token, id) || id < 0 || id > LastAnnotationItemId)
            return s.Fail(CString("'") + token.c_str() + "' is not an annotation item id (0-668)"), nullptr;
        point->m_ItemIds.Add(static_cast<WORD>(id));
    }
    return point;
}

} // namespace

CSymbolSource::CSymbolSource()
{
    m_Slots.SetSize(CQuorvexDataFile::SlotCount);
    m_DefinedAt.resize(CQuorvexDataFile::SlotCount);
}

CSymbolSource::~CSymbolSource()
{
    DeleteArrayElements(m_Slots);
}

int CSymbolSource::GetSymbolCount() const
{
    int count = 0;
    for (const CComponentMaster* master : m_Slots)
        count += master ? 1 : 0;
    return count;
}

bool CSymbolSource::Fail(int line, const CString& text)
{
    m_Error.Format("%s:%d: %s", m_Name.GetString(), line, text.GetString());
    return false;
}

bool CSymbolSource::ReadFile(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    if (!in) {
        m_Name = path;
        m_Error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(path, text.str());
}

bool CSymbolSource::ReadText(const CString& name, const std::string& text)
{
    m_Name = name;
    m_Error.Empty();

    std::unique_ptr<CComponentMaster> master; // the symbol being read
    int symbolLine = 0;
    Style style;

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const Tokens tokens = Split(line);
        if (tokens.empty())
            continue;
        Statement s(tokens);
        const std::string& keyword = s.Keyword();

        if (keyword == "symbol") {
            if (master)
                return Fail(lineNumber, CString("'symbol' inside symbol ") + std::to_string(master->m_MasterId).c_str() +
                                            " (missing 'end')");
            long long id = -1;
            if (tokens.size() != 2 || !ParseInteger(tokens[1], id) || id < 0)
                return Fail(lineNumber, "'symbol' needs one master id, a number from 0 to 6435");
            if (id > MasterId::LastDataFileId) {
                CString text;
                text.Format("symbol id %lld is above %d", id, static_cast<int>(MasterId::LastDataFileId));
                return Fail(lineNumber, text);
            }
            if (m_Slots.GetAt(static_cast<INT_PTR>(id)))
                return Fail(lineNumber, CString("symbol id ") + tokens[1].c_str() + " is already defined at " +
                                            m_DefinedAt[static_cast<std::size_t>(id)]);
            master = std::make_unique<CComponentMaster>(static_cast<WORD>(id));
            symbolLine = lineNumber;
            style = Style();
            continue;
        }

        if (!master)
            return Fail(lineNumber, CString("'") + keyword.c_str() + "' outside a symbol (begin one with 'symbol <id>')");

        if (keyword == "end") {
            if (!s.NoMore())
                return Fail(lineNumber, s.Error());
            if (master->IsEmpty()) {
                CString text;
                text.Format("symbol %d has no primitive, port or annotation point", master->m_MasterId);
                return Fail(symbolLine, text);
            }
            master->UpdateExtent();
            const WORD id = master->m_MasterId;
            CString where;
            where.Format("%s:%d", m_Name.GetString(), symbolLine);
            m_DefinedAt[id] = where;
            m_Slots.SetAt(id, master.release());
            continue;
        }

        bool ok = true;
        if (keyword == "style") {
            ok = s.Attributes(style);
        } else if (keyword == "line" || keyword == "rect" || keyword == "roundrect" || keyword == "ellipse" ||
                   keyword == "polygon" || keyword == "polyline") {
            std::unique_ptr<CDispObj> primitive = ReadPrimitive(s, style);
            ok = primitive != nullptr;
            if (ok)
                master->m_DispObjArray.Add(primitive.release());
        } else if (keyword == "port") {
            std::unique_ptr<CConnectPointMaster> port = ReadPort(s);
            ok = port != nullptr;
            if (ok)
                master->m_ConnectPointMasterArray.Add(port.release());
        } else if (keyword == "controls") {
            if (master->m_pControlsConnectPointsMaster)
                return Fail(lineNumber, "the symbol already has a control-wiring area");
            std::unique_ptr<CControlsConnectPointsMaster> area = ReadControls(s);
            ok = area != nullptr;
            if (ok)
                master->m_pControlsConnectPointsMaster = area.release();
        } else if (keyword == "annotation") {
            std::unique_ptr<CAnnotationPoint> point = ReadAnnotation(s);
            ok = point != nullptr;
            if (ok)
                master->m_AnnotationPointArray.Add(point.release());
        } else {
            return Fail(lineNumber, CString("unknown statement '") + keyword.c_str() + "'");
        }
        if (!ok)
            return Fail(lineNumber, s.Error());
    }

    if (master) {
        CString text;
        text.Format("symbol %d has no 'end'", master->m_MasterId);
        return Fail(symbolLine, text);
    }
    return true;
}

void CSymbolSource::MoveInto(CQuorvexDataFile& file)
{
    file.DeleteMasters();
    file.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
    for (INT_PTR id = 0; id < m_Slots.GetSize(); ++id) {
        file.m_ComponentMasterArray.SetAt(id, m_Slots.GetAt(id));
        m_Slots.SetAt(id, nullptr);
    }
    for (CString& where : m_DefinedAt)
        where.Empty();
}
