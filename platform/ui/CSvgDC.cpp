#include "platform/ui/CSvgDC.h"

#include "platform/core/TextEncoding.h"
#include "platform/ui/CFontFace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Shortest fixed form with at most three decimals, independent of the locale.
std::string Num(double v)
{
    if (!std::isfinite(v))
        return "0";
    const double rounded = std::round(v * 1000.0) / 1000.0;
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), rounded == 0.0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 3);
    if (error != std::errc())
        return "0";
    std::string s(buffer, end);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string Num(int v) { return std::to_string(v); }

std::string Colour(COLORREF c)
{
    static const char* const digits = "0123456789abcdef";
    std::string s = "#";
    for (BYTE b : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
        s += digits[b >> 4];
        s += digits[b & 0xF];
    }
    return s;
}

// XML text or attribute content: markup characters escaped, characters that XML 1.0 cannot
// hold dropped, bytes that are not UTF-8 taken as Windows-1252 characters.
std::string Escape(std::string_view utf8)
{
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = TextEncoding::NextCodePoint(utf8, pos);
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF)
                break;
            TextEncoding::AppendUtf8(out, cp);
        }
    }
    return out;
}

std::string Attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

std::string Points(const CDCState& state, const std::vector<CPoint>& points)
{
    std::string s;
    for (const CPoint& p : points) {
        const CPoint d = state.ToDevice(p);
        if (!s.empty())
            s += ' ';
        s += Num(d.x) + "," + Num(d.y);
    }
    return s;
}

// Stroke attributes of the selected pen; empty when the pen draws nothing.
std::string Stroke(const CDCState& state)
{
    const EXTLOGPEN& pen = state.m_Pen;
    if (pen.GetStyle() == PS_NULL)
        return Attr("stroke", "none");
    const bool geometric = pen.IsGeometric() && pen.elpWidth > 0;
    const double scale = std::fabs(state.ScaleX());
    const double width = geometric ? pen.elpWidth * scale : 1.0;
    std::string s = Attr("stroke", Colour(pen.elpColor)) + Attr("stroke-width", Num(width));
    if (pen.IsGeometric()) {
        const DWORD cap = pen.GetEndCap();
        const DWORD join = pen.GetJoin();
        s += Attr("stroke-linecap", cap == PS_ENDCAP_FLAT ? "butt" : cap == PS_ENDCAP_SQUARE ? "square" : "round");
        s += Attr("stroke-linejoin", join == PS_JOIN_MITER ? "miter" : join == PS_JOIN_BEVEL ? "bevel" : "round");
    } else {
        s += Attr("stroke-linecap", "butt") + Attr("stroke-linejoin", "miter");
    }
    std::vector<double> dashes;
    // Cosmetic patterns in pixels; geometric ones in multiples of the width.
    const double unit = geometric ? width : 1.0;
    switch (pen.GetStyle()) {
    case PS_DASH:
        dashes = geometric ? std::vector<double>{3, 1} : std::vector<double>{18, 6};
        break;
    case PS_DOT:
        dashes = geometric ? std::vector<double>{1, 1} : std::vector<double>{3, 3};
        break;
    case PS_DASHDOT:
        dashes = geometric ? std::vector<double>{3, 1, 1, 1} : std::vector<double>{9, 6, 3, 6};
        break;
    case PS_DASHDOTDOT:
        dashes = geometric ? std::vector<double>{3, 1, 1, 1, 1, 1} : std::vector<double>{9, 3, 3, 3, 3, 3};
        break;
    case PS_USERSTYLE: {
        double total = 0;
        for (DWORD entry : pen.elpStyleEntry) {
            dashes.push_back(pen.IsGeometric() ? entry * scale : entry);
            total += entry;
        }
        // A pattern of nothing but zero lengths draws solid.
        if (total == 0)
            dashes.clear();
        break;
    }
    default:
        break;
    }
    if (!dashes.empty()) {
        std::string list;
        for (double d : dashes) {
            if (!list.empty())
                list += ',';
            list += Num(pen.GetStyle() == PS_USERSTYLE ? d : d * (geometric ? unit : 1.0));
        }
        s += Attr("stroke-dasharray", list);
    }
    return s;
}

std::string Fill(const LOGBRUSH& brush)
{
    return Attr("fill", brush.lbStyle == BS_NULL ? std::string("none") : Colour(brush.lbColor));
}

CRect DeviceRect(const CDCState& state, const CRect& logical)
{
    CRect r = state.ToDevice(logical);
    r.NormalizeRect();
    return r;
}

std::string RectAttrs(const CRect& r)
{
    return Attr("x", Num(r.left)) + Attr("y", Num(r.top)) + Attr("width", Num(r.Width())) + Attr("height", Num(r.Height()));
}

const char* GenericFamily(CFontFace::Family family)
{
    return family == CFontFace::Serif ? "serif" : family == CFontFace::Mono ? "monospace" : "sans-serif";
}

const char* LiberationName(CFontFace::Family family)
{
    return family == CFontFace::Serif ? "Liberation Serif" : family == CFontFace::Mono ? "Liberation Mono" : "Liberation Sans";
}

} // namespace

CSvgDC::CSvgDC(const CDeviceCaps& caps) : CHeadlessDC(caps) {}

CString CSvgDC::GetSvg() const
{
    const CRect surface = GetSurfaceRect();
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + Attr("width", Num(surface.Width())) +
           Attr("height", Num(surface.Height())) +
           Attr("viewBox", "0 0 " + Num(surface.Width()) + " " + Num(surface.Height())) + ">\n";
    if (!m_Defs.empty())
        doc += "<defs>\n" + m_Defs + "</defs>\n";
    doc += m_Body;
    doc += "</svg>\n";
    return CString(doc);
}

std::string CSvgDC::ClipReference(const CRect& r)
{
    const std::array<int, 4> key = {r.left, r.top, r.right, r.bottom};
    auto it = m_ClipIds.find(key);
    if (it == m_ClipIds.end()) {
        const int id = static_cast<int>(m_ClipIds.size()) + 1;
        it = m_ClipIds.emplace(key, id).first;
        m_Defs += "<clipPath id=\"clip" + Num(id) + "\"><rect" + RectAttrs(r) + "/></clipPath>\n";
    }
    return Attr("clip-path", "url(#clip" + Num(it->second) + ")");
}

std::string CSvgDC::StateClip(const CDCState& state)
{
    return state.m_Clipped ? ClipReference(state.m_ClipRect) : std::string();
}

void CSvgDC::WriteText(const CDCState& state, CPoint reference, const CString& text, const std::vector<int>* dx,
                       bool fillCell, const std::string& clip)
{
    const LOGFONT& font = state.m_Font;
    const std::shared_ptr<const CFontFace> face = CFontFace::Find(font);
    const double scaleX = std::fabs(state.ScaleX());
    const double scaleY = std::fabs(state.ScaleY());
    const TEXTMETRIC tm = face->GetTextMetrics(font);
    const double ascent = tm.tmAscent * scaleY;
    const double height = tm.tmHeight * scaleY;
    const double em = face->EmHeight(font.lfHeight) * scaleY;
    const CPoint ref = state.ToDevice(reference);

    // Character positions: from the advances when given, else the font's own.
    std::vector<double> positions;
    double width = 0;
    const std::string_view utf8 = text.view();
    if (dx != nullptr) {
        for (std::size_t pos = 0; pos < utf8.size();) {
            const std::size_t start = pos;
            TextEncoding::NextCodePoint(utf8, pos);
            positions.push_back(width);
            for (std::size_t i = start; i < pos && i < dx->size(); ++i)
                width += (*dx)[i] * scaleX;
        }
    } else {
        width = face->GetTextExtent(font, text).cx * scaleX;
    }
    const UINT align = state.m_TextAlign;
    double left = ref.x;
    if ((align & TA_HORZ_MASK) == TA_CENTER)
        left = ref.x - width / 2;
    else if ((align & TA_HORZ_MASK) == TA_RIGHT)
        left = ref.x - width;
    double baseline = ref.y + ascent;
    if ((align & TA_VERT_MASK) == TA_BASELINE)
        baseline = ref.y;
    else if ((align & TA_VERT_MASK) == TA_BOTTOM)
        baseline = ref.y - (height - ascent);

    const double angle = font.lfEscapement / 10.0;
    const std::string rotate =
        angle != 0 ? Attr("transform", "rotate(" + Num(-angle) + " " + Num(ref.x) + " " + Num(ref.y) + ")") : std::string();

    std::string group;
    if (!clip.empty())
        group = "<g" + clip + ">";
    m_Body += group;
    if (fillCell) {
        m_Body += "<rect" + Attr("x", Num(left)) + Attr("y", Num(baseline - ascent)) + Attr("width", Num(width)) +
                  Attr("height", Num(height)) + Attr("fill", Colour(state.m_BkColor)) + Attr("stroke", "none") + rotate +
                  StateClip(state) + "/>";
    }

    bool known = false;
    const CString faceName = GetFaceName(font);
    const CFontFace::Family family = CFontFace::FamilyOfFace(faceName, &known);
    std::string families;
    std::string name = faceName.str();
    name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
    name.erase(std::remove(name.begin(), name.end(), '\\'), name.end());
    if (!name.empty())
        families = "'" + name + "', ";
    families += std::string("'") + LiberationName(family) + "', " + GenericFamily(family);
    const LONG weight = std::clamp<LONG>(font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight, 100, 900);
    std::string decoration;
    if (font.lfUnderline)
        decoration = "underline";
    if (font.lfStrikeOut)
        decoration += decoration.empty() ? "line-through" : " line-through";

    std::string x;
    std::string anchor;
    if (dx != nullptr) {
        for (double p : positions) {
            if (!x.empty())
                x += ' ';
            x += Num(left + p);
        }
        if (x.empty())
            x = Num(left);
    } else {
        // Let the viewer's own font widths place the text from its reference point.
        x = Num(ref.x);
        if ((align & TA_HORZ_MASK) == TA_CENTER)
            anchor = Attr("text-anchor", "middle");
        else if ((align & TA_HORZ_MASK) == TA_RIGHT)
            anchor = Attr("text-anchor", "end");
    }
    m_Body += "<text xml:space=\"preserve\"" + Attr("x", x) + Attr("y", Num(baseline)) + anchor +
              Attr("font-family", Escape(families)) + Attr("font-size", Num(em)) + Attr("font-weight", Num(static_cast<int>(weight / 100 * 100))) +
              (font.lfItalic ? Attr("font-style", "italic") : std::string()) +
              (decoration.empty() ? std::string() : Attr("text-decoration", decoration)) +
              Attr("fill", Colour(state.m_TextColor)) + rotate + StateClip(state) + ">" + Escape(utf8) + "</text>";
    if (!group.empty())
        m_Body += "</g>";
    m_Body += "\n";
}

void CSvgDC::OnRecord(CDCRecord& record)
{
    if (!record.m_Result)
        return;
    const CDCState& state = record.m_State;
    switch (record.m_Call) {
    case DCCall::LineTo: {
        if (state.m_Pen.GetStyle() == PS_NULL)
            return;
        const CPoint a = state.ToDevice(state.m_Position);
        const CPoint b = state.ToDevice(record.m_Points[0]);
        m_Body += "<line" + Attr("x1", Num(a.x)) + Attr("y1", Num(a.y)) + Attr("x2", Num(b.x)) + Attr("y2", Num(b.y)) +
                  Stroke(state) + StateClip(state) + "/>\n";
        return;
    }
    case DCCall::Polyline:
        if (state.m_Pen.GetStyle() == PS_NULL)
            return;
        m_Body += "<polyline" + Attr("points", Points(state, record.m_Points)) + Attr("fill", "none") + Stroke(state) +
                  StateClip(state) + "/>\n";
        return;
    case DCCall::Polygon:
        m_Body += "<polygon" + Attr("points", Points(state, record.m_Points)) + Fill(state.m_Brush) +
                  Attr("fill-rule", "evenodd") + Stroke(state) + StateClip(state) + "/>\n";
        return;
    case DCCall::Rectangle:
        m_Body += "<rect" + RectAttrs(DeviceRect(state, record.m_Rect)) + Fill(state.m_Brush) + Stroke(state) +
                  StateClip(state) + "/>\n";
        return;
    case DCCall::RoundRect: {
        const CPoint corner = record.m_Points[0];
        m_Body += "<rect" + RectAttrs(DeviceRect(state, record.m_Rect)) +
                  Attr("rx", Num(std::fabs(corner.x * state.ScaleX()) / 2)) +
                  Attr("ry", Num(std::fabs(corner.y * state.ScaleY()) / 2)) + Fill(state.m_Brush) + Stroke(state) +
                  StateClip(state) + "/>\n";
        return;
    }
    case DCCall::Ellipse: {
        const CRect r = DeviceRect(state, record.m_Rect);
        m_Body += "<ellipse" + Attr("cx", Num((r.left + r.right) / 2.0)) + Attr("cy", Num((r.top + r.bottom) / 2.0)) +
                  Attr("rx", Num(r.Width() / 2.0)) + Attr("ry", Num(r.Height() / 2.0)) + Fill(state.m_Brush) +
                  Stroke(state) + StateClip(state) + "/>\n";
        return;
    }
    case DCCall::Arc: {
        if (state.m_Pen.GetStyle() == PS_NULL)
            return;
        const CRect r = DeviceRect(state, record.m_Rect);
        if (r.IsRectEmpty())
            return;
        const double cx = (r.left + r.right) / 2.0;
        const double cy = (r.top + r.bottom) / 2.0;
        const double rx = r.Width() / 2.0;
        const double ry = r.Height() / 2.0;
        // The ends lie where the radials through the given points meet the ellipse.
        const auto onEllipse = [&](const CPoint& logical, double& angle) {
            const CPoint p = state.ToDevice(logical);
            double dx = p.x - cx;
            double dy = p.y - cy;
            if (dx == 0 && dy == 0)
                dx = 1;
            angle = std::atan2(dy, dx);
            const double t = 1.0 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
            return std::pair<double, double>(cx + t * dx, cy + t * dy);
        };
        double a0 = 0;
        double a1 = 0;
        const auto [x0, y0] = onEllipse(record.m_Points[0], a0);
        const auto [x1, y1] = onEllipse(record.m_Points[1], a1);
        // Counter-clockwise on the screen is the decreasing angle with y pointing down.
        const bool clockwise = state.m_ArcDirection == AD_CLOCKWISE;
        double span = clockwise ? a1 - a0 : a0 - a1;
        span = std::fmod(span + 4 * std::numbers::pi, 2 * std::numbers::pi);
        if (span == 0) {
            m_Body += "<ellipse" + Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("rx", Num(rx)) + Attr("ry", Num(ry)) +
                      Attr("fill", "none") + Stroke(state) + StateClip(state) + "/>\n";
            return;
        }
        const std::string d = "M " + Num(x0) + " " + Num(y0) + " A " + Num(rx) + " " + Num(ry) + " 0 " +
                              (span > std::numbers::pi ? "1" : "0") + " " + (clockwise ? "1" : "0") + " " + Num(x1) +
                              " " + Num(y1);
        m_Body += "<path" + Attr("d", d) + Attr("fill", "none") + Stroke(state) + StateClip(state) + "/>\n";
        return;
    }
    case DCCall::FillRect:
        if (record.m_Brush.lbStyle == BS_NULL)
            return;
        m_Body += "<rect" + RectAttrs(DeviceRect(state, record.m_Rect)) + Fill(record.m_Brush) + Attr("stroke", "none") +
                  StateClip(state) + "/>\n";
        return;
    case DCCall::FillSolidRect:
        m_Body += "<rect" + RectAttrs(DeviceRect(state, record.m_Rect)) + Attr("fill", Colour(record.m_Color)) +
                  Attr("stroke", "none") + StateClip(state) + "/>\n";
        return;
    case DCCall::TextOut:
        WriteText(state, record.m_Points[0], record.m_Text, nullptr, state.m_BkMode == OPAQUE, std::string());
        return;
    case DCCall::ExtTextOut: {
        const UINT options = static_cast<UINT>(record.m_Value);
        std::string clip;
        if (record.m_HasRect && (options & ETO_OPAQUE)) {
            m_Body += "<rect" + RectAttrs(DeviceRect(state, record.m_Rect)) + Attr("fill", Colour(state.m_BkColor)) +
                      Attr("stroke", "none") + StateClip(state) + "/>\n";
        }
        if (record.m_HasRect && (options & ETO_CLIPPED))
            clip = ClipReference(DeviceRect(state, record.m_Rect));
        WriteText(state, record.m_Points[0], record.m_Text, record.m_Dx.empty() ? nullptr : &record.m_Dx,
                  state.m_BkMode == OPAQUE && !(options & ETO_OPAQUE), clip);
        return;
    }
    case DCCall::DrawText: {
        const UINT format = static_cast<UINT>(record.m_Value);
        const std::string clip = (format & DT_NOCLIP) ? std::string() : ClipReference(DeviceRect(state, record.m_Rect));
        CDCState lineState = state;
        lineState.m_TextAlign = TA_LEFT | TA_TOP;
        for (const auto& [position, line] : record.m_Lines)
            WriteText(lineState, position, line, nullptr, state.m_BkMode == OPAQUE, clip);
        return;
    }
    default:
        return;
    }
}
