#include "platform/ui/CSvgDC.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/tests/FontSpecs.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A small XML reader for the documents written here: elements, double-quoted attributes,
// character data with the five named entities, and the declaration. Anything else, and any
// byte sequence that is not UTF-8 or a control character XML does not allow, is an error.
struct XmlNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    std::string text;

    std::string Attr(const std::string& key) const
    {
        const auto it = attributes.find(key);
        return it == attributes.end() ? std::string("<missing>") : it->second;
    }
    void Collect(const std::string& element, std::vector<const XmlNode*>& out) const
    {
        for (const XmlNode& child : children) {
            if (child.name == element)
                out.push_back(&child);
            child.Collect(element, out);
        }
    }
    std::vector<const XmlNode*> All(const std::string& element) const
    {
        std::vector<const XmlNode*> out;
        Collect(element, out);
        return out;
    }
};

class XmlReader {
public:
    explicit XmlReader(const std::string& text) : m_s(text) {}

    XmlNode Document()
    {
        CheckCharacters();
        if (m_s.compare(0, 5, "<?xml") != 0)
            Fail("no declaration");
        m_p = m_s.find("?>");
        if (m_p == std::string::npos)
            Fail("unterminated declaration");
        m_p += 2;
        SkipBlanks();
        XmlNode root = Element();
        SkipBlanks();
        if (m_p != m_s.size())
            Fail("content after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error(why + " at " + std::to_string(m_p)); }

    void CheckCharacters() const
    {
        for (std::size_t i = 0; i < m_s.size();) {
            const auto b = static_cast<unsigned char>(m_s[i]);
            int extra = 0;
            if (b < 0x80) {
                if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
                    throw std::runtime_error("control character");
            } else if ((b & 0xE0) == 0xC0) {
                extra = 1;
            } else if ((b & 0xF0) == 0xE0) {
                extra = 2;
            } else if ((b & 0xF8) == 0xF0) {
                extra = 3;
            } else {
                throw std::runtime_error("not UTF-8");
            }
            for (int k = 1; k <= extra; ++k) {
                if (i + k >= m_s.size() || (static_cast<unsigned char>(m_s[i + k]) & 0xC0) != 0x80)
                    throw std::runtime_error("not UTF-8");
            }
            i += 1 + extra;
        }
    }

    void SkipBlanks()
    {
        while (m_p < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_p])))
            ++m_p;
    }

    std::string Name()
    {
        const std::size_t start = m_p;
        while (m_p < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_p])) || m_s[m_p] == '-' ||
                                    m_s[m_p] == ':' || m_s[m_p] == '_'))
            ++m_p;
        if (m_p == start)
            Fail("name expected");
        return m_s.substr(start, m_p - start);
    }

    std::string Unescape(const std::string& raw) const
    {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '<')
                throw std::runtime_error("raw < in content");
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t end = raw.find(';', i);
            if (end == std::string::npos)
                throw std::runtime_error("unterminated entity");
            const std::string entity = raw.substr(i + 1, end - i - 1);
            static const std::map<std::string, char> named = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            const auto it = named.find(entity);
            if (it == named.end())
                throw std::runtime_error("unknown entity " + entity);
            out += it->second;
            i = end;
        }
        return out;
    }

    XmlNode Element()
    {
        if (m_s[m_p] != '<')
            Fail("element expected");
        ++m_p;
        XmlNode node;
        node.name = Name();
        for (;;) {
            SkipBlanks();
            if (m_s.compare(m_p, 2, "/>") == 0) {
                m_p += 2;
                return node;
            }
            if (m_s[m_p] == '>') {
                ++m_p;
                break;
            }
            const std::string key = Name();
            if (m_s.compare(m_p, 2, "=\"") != 0)
                Fail("attribute value expected");
            m_p += 2;
            const std::size_t end = m_s.find('"', m_p);
            if (end == std::string::npos)
                Fail("unterminated attribute");
            if (!node.attributes.emplace(key, Unescape(m_s.substr(m_p, end - m_p))).second)
                Fail("repeated attribute " + key);
            m_p = end + 1;
        }
        for (;;) {
            const std::size_t next = m_s.find('<', m_p);
            if (next == std::string::npos)
                Fail("unterminated element " + node.name);
            node.text += Unescape(m_s.substr(m_p, next - m_p));
            m_p = next;
            if (m_s.compare(m_p, 2, "</") == 0) {
                m_p += 2;
                if (Name() != node.name || m_s[m_p] != '>')
                    Fail("mismatched end of " + node.name);
                ++m_p;
                return node;
            }
            node.children.push_back(Element());
        }
    }

    const std::string& m_s;
    std::size_t m_p = 0;
};

XmlNode Parse(const CSvgDC& dc)
{
    const CString svg = dc.GetSvg();
    return XmlReader(svg.str()).Document();
}

} // namespace

TEST(CSvgDC, EmptyDrawingIsASurfaceSizedDocument)
{
    CSvgDC dc(CDeviceCaps::Screen(320, 200));
    const XmlNode root = Parse(dc);
    EXPECT_EQ(root.name, "svg");
    EXPECT_EQ(root.Attr("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.Attr("width"), "320");
    EXPECT_EQ(root.Attr("height"), "200");
    EXPECT_EQ(root.Attr("viewBox"), "0 0 320 200");
    EXPECT_TRUE(root.children.empty());
    EXPECT_EQ(dc.CreateCompatibleDC(), nullptr); // no off-screen drawing on a document
}

TEST(CSvgDC, PensKeepWidthDashesCapsAndJoins)
{
    CSvgDC dc;
    LOGBRUSH red;
    red.lbColor = RGB(255, 0, 0);
    const DWORD dashes[] = {20, 5};
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER), 4, &red, 2, dashes));
    CPen dotted(PS_DOT, 0, RGB(0, 0, 255));
    CPen* old = dc.SelectObject(&dashed);
    dc.MoveTo(10, 20);
    dc.LineTo(110, 20);
    dc.SelectObject(&dotted);
    const CPoint route[] = {{0, 0}, {5, 5}, {10, 0}};
    dc.Polyline(route, 3);
    dc.SelectObject(old);

    const XmlNode root = Parse(dc);
    const auto lines = root.All("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Attr("x1"), "10");
    EXPECT_EQ(lines[0]->Attr("y1"), "20");
    EXPECT_EQ(lines[0]->Attr("x2"), "110");
    EXPECT_EQ(lines[0]->Attr("stroke"), "#ff0000");
    EXPECT_EQ(lines[0]->Attr("stroke-width"), "4");
    EXPECT_EQ(lines[0]->Attr("stroke-dasharray"), "20,5");
    EXPECT_EQ(lines[0]->Attr("stroke-linecap"), "butt");
    EXPECT_EQ(lines[0]->Attr("stroke-linejoin"), "miter");
    const auto polylines = root.All("polyline");
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->Attr("points"), "0,0 5,5 10,0");
    EXPECT_EQ(polylines[0]->Attr("fill"), "none");
    EXPECT_EQ(polylines[0]->Attr("stroke-width"), "1"); // width 0 is one pixel
    EXPECT_EQ(polylines[0]->Attr("stroke-dasharray"), "3,3");
    EXPECT_EQ(polylines[0]->Attr("stroke"), "#0000ff");
}

TEST(CSvgDC, ShapesUseTheBrushAndTheMapping)
{
    CSvgDC dc;
    CBrush green(RGB(0, 128, 0));
    dc.SelectObject(&green);
    dc.SelectStockObject(NULL_PEN);
    dc.SetWindowOrg(10, 10); // logical (10, 10) is device (0, 0)
    const CPoint triangle[] = {{10, 10}, {20, 10}, {20, 20}};
    dc.Polygon(triangle, 3);
    dc.Rectangle(30, 40, 10, 20); // corners in either order
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Ellipse(10, 10, 30, 20);
    dc.RoundRect(10, 10, 50, 50, 8, 6);

    const XmlNode root = Parse(dc);
    const auto polygons = root.All("polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->Attr("points"), "0,0 10,0 10,10");
    EXPECT_EQ(polygons[0]->Attr("fill"), "#008000");
    EXPECT_EQ(polygons[0]->Attr("stroke"), "none");
    const auto rects = root.All("rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->Attr("x"), "0");
    EXPECT_EQ(rects[0]->Attr("y"), "10");
    EXPECT_EQ(rects[0]->Attr("width"), "20");
    EXPECT_EQ(rects[0]->Attr("height"), "20");
    EXPECT_EQ(rects[1]->Attr("rx"), "4");
    EXPECT_EQ(rects[1]->Attr("ry"), "3");
    EXPECT_EQ(rects[1]->Attr("fill"), "none");
    const auto ellipses = root.All("ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->Attr("cx"), "10");
    EXPECT_EQ(ellipses[0]->Attr("cy"), "5");
    EXPECT_EQ(ellipses[0]->Attr("rx"), "10");
    EXPECT_EQ(ellipses[0]->Attr("ry"), "5");
    EXPECT_EQ(ellipses[0]->Attr("stroke"), "#000000");
}

TEST(CSvgDC, ArcsFollowTheArcDirection)
{
    CSvgDC dc;
    // From the right-hand point of the circle to its top.
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    dc.SetArcDirection(AD_CLOCKWISE);
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    // Start and end on the same radial: the whole outline.
    dc.Arc(0, 0, 100, 50, 50, 0, 50, 0);
    const XmlNode root = Parse(dc);
    const auto paths = root.All("path");
    ASSERT_EQ(paths.size(), 2u);
    // Counter-clockwise on the screen: a quarter turn up, small arc, sweep 0.
    EXPECT_EQ(paths[0]->Attr("d"), "M 100 50 A 50 50 0 0 0 50 0");
    // Clockwise: three quarters down and round, large arc, sweep 1.
    EXPECT_EQ(paths[1]->Attr("d"), "M 100 50 A 50 50 0 1 1 50 0");
    const auto ellipses = root.All("ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->Attr("rx"), "50");
    EXPECT_EQ(ellipses[0]->Attr("ry"), "25");
    EXPECT_EQ(ellipses[0]->Attr("fill"), "none");
}

TEST(CSvgDC, TextIsEscapedAndKeepsItsFont)
{
    CSvgDC dc;
    LOGFONT description = Font("Arial", -20, FW_BOLD);
    description.lfItalic = 1;
    description.lfUnderline = 1;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(0x12, 0x34, 0x56));
    dc.SetBkMode(TRANSPARENT);
    // A control character XML cannot hold is dropped; a lone byte that is not UTF-8 is read
    // as the Windows-1252 character of that byte (0xE9 "é").
    dc.TextOut(5, 7, "a<b & \"c\" 'd'\x01\xE9");

    const XmlNode root = Parse(dc);
    const auto texts = root.All("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "a<b & \"c\" 'd'\xC3\xA9");
    EXPECT_EQ(texts[0]->Attr("x"), "5");
    // Top alignment: the baseline is the ascent below y, 1854 x 20 / 2048 = 18.1 -> 18.
    EXPECT_EQ(texts[0]->Attr("y"), "25");
    EXPECT_EQ(texts[0]->Attr("font-family"), "'Arial', 'Liberation Sans', sans-serif");
    EXPECT_EQ(texts[0]->Attr("font-size"), "20");
    EXPECT_EQ(texts[0]->Attr("font-weight"), "700");
    EXPECT_EQ(texts[0]->Attr("font-style"), "italic");
    EXPECT_EQ(texts[0]->Attr("text-decoration"), "underline");
    EXPECT_EQ(texts[0]->Attr("fill"), "#123456");
    EXPECT_TRUE(root.All("rect").empty()); // transparent background: no cell filled
}

TEST(CSvgDC, ExtTextOutPlacesEachCharacterAndFillsTheRectangle)
{
    CSvgDC dc;
    LOGFONT description = Font("Odd & Face's", -10, FW_NORMAL);
    description.lfEscapement = 900;
    CFont font;
    font.CreateFontIndirect(&description);
    dc.SelectObject(&font);
    dc.SetBkColor(RGB(255, 224, 224));
    dc.SetTextAlign(TA_BASELINE);
    const CRect box(10, 0, 40, 12);
    const int dx[] = {5, 6, 0, 7}; // "A", "°" in two bytes, "B"
    dc.ExtTextOut(10, 9, ETO_OPAQUE | ETO_CLIPPED, &box, "A\xC2\xB0" "B", dx);

    const XmlNode root = Parse(dc);
    const auto texts = root.All("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Attr("x"), "10 15 21");
    EXPECT_EQ(texts[0]->Attr("y"), "9");
    EXPECT_EQ(texts[0]->Attr("transform"), "rotate(-90 10 9)");
    // The face name loses its quote; unknown faces fall back on the sans-serif family.
    EXPECT_EQ(texts[0]->Attr("font-family"), "'Odd & Faces', 'Liberation Sans', sans-serif");
    const auto rects = root.All("rect");
    ASSERT_GE(rects.size(), 1u);
    const XmlNode* fill = nullptr;
    for (const XmlNode* r : rects) {
        if (r->Attr("fill") == "#ffe0e0")
            fill = r;
    }
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Attr("x"), "10");
    EXPECT_EQ(fill->Attr("width"), "30");
    // The text is clipped to the rectangle by a clip path that exists.
    const auto groups = root.All("g");
    ASSERT_EQ(groups.size(), 1u);
    const std::string reference = groups[0]->Attr("clip-path");
    ASSERT_EQ(reference.rfind("url(#", 0), 0u);
    const std::string id = reference.substr(5, reference.size() - 6);
    bool defined = false;
    for (const XmlNode* path : root.All("clipPath"))
        defined = defined || path->Attr("id") == id;
    EXPECT_TRUE(defined);
}

TEST(CSvgDC, ClipRectanglesBecomeClipPaths)
{
    CSvgDC dc;
    dc.IntersectClipRect(10, 20, 60, 80);
    dc.Rectangle(0, 0, 100, 100);
    dc.Rectangle(5, 5, 15, 15);
    const XmlNode root = Parse(dc);
    const auto paths = root.All("clipPath");
    ASSERT_EQ(paths.size(), 1u); // one definition for both shapes
    ASSERT_EQ(paths[0]->children.size(), 1u);
    const XmlNode& r = paths[0]->children[0];
    EXPECT_EQ(r.Attr("x"), "10");
    EXPECT_EQ(r.Attr("y"), "20");
    EXPECT_EQ(r.Attr("width"), "50");
    EXPECT_EQ(r.Attr("height"), "60");
    const std::string expected = "url(#" + paths[0]->Attr("id") + ")";
    const auto shapes = root.All("rect");
    int clipped = 0;
    for (const XmlNode* shape : shapes) {
        if (shape->Attr("clip-path") == expected)
            ++clipped;
    }
    EXPECT_EQ(clipped, 2);
}

TEST(CSvgDC, SampleDrawingHoldsWhatWasDrawnInOrder)
{
    // A little of everything on one surface: every call becomes one element, in the order drawn.
    CSvgDC dc(CDeviceCaps::Screen(400, 240));
    dc.FillSolidRect(0, 0, 400, 240, RGB(255, 255, 255));
    CBrush yellow(RGB(255, 255, 0));
    LOGBRUSH navy;
    navy.lbColor = RGB(0, 0, 128);
    CPen thick;
    ASSERT_TRUE(thick.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER), 6, &navy));
    dc.SelectObject(&thick);
    dc.SelectObject(&yellow);
    dc.Rectangle(20, 20, 120, 90);
    dc.RoundRect(140, 20, 240, 90, 30, 30);
    dc.Ellipse(260, 20, 380, 90);
    const DWORD dashes[] = {12, 4, 2, 4};
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(static_cast<int>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER), 2,
                                 &navy, 4, dashes));
    dc.SelectObject(&dashed);
    const CPoint zigzag[] = {{20, 200}, {80, 120}, {140, 200}, {200, 120}};
    dc.Polyline(zigzag, 4);
    dc.Arc(240, 110, 380, 230, 380, 170, 310, 110);
    LOGFONT description = Font("Arial", -18, FW_BOLD);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(200, 100, "AHU-1 <supply> & return");

    const XmlNode root = Parse(dc);
    EXPECT_EQ(root.Attr("width"), "400");
    EXPECT_EQ(root.Attr("height"), "240");
    std::vector<std::string> names;
    for (const XmlNode& child : root.children)
        names.push_back(child.name);
    ASSERT_EQ(names, (std::vector<std::string>{"rect", "rect", "rect", "ellipse", "polyline", "path", "text"}));
    const std::vector<XmlNode>& e = root.children;

    // The white background over the whole surface, no outline.
    EXPECT_EQ(e[0].Attr("x"), "0");
    EXPECT_EQ(e[0].Attr("y"), "0");
    EXPECT_EQ(e[0].Attr("width"), "400");
    EXPECT_EQ(e[0].Attr("height"), "240");
    EXPECT_EQ(e[0].Attr("fill"), "#ffffff");
    EXPECT_EQ(e[0].Attr("stroke"), "none");

    // The three filled shapes: yellow, outlined in navy 6 pixels wide with flat ends and mitred
    // corners. Rectangle (20, 20)-(120, 90): 100 x 70.
    EXPECT_EQ(e[1].Attr("x"), "20");
    EXPECT_EQ(e[1].Attr("y"), "20");
    EXPECT_EQ(e[1].Attr("width"), "100");
    EXPECT_EQ(e[1].Attr("height"), "70");
    // Rounded (140, 20)-(240, 90): 100 x 70, corner ellipse 30 x 30, so radii 15.
    EXPECT_EQ(e[2].Attr("x"), "140");
    EXPECT_EQ(e[2].Attr("width"), "100");
    EXPECT_EQ(e[2].Attr("rx"), "15");
    EXPECT_EQ(e[2].Attr("ry"), "15");
    // Ellipse in (260, 20)-(380, 90): centre (320, 55), radii 60 and 35.
    EXPECT_EQ(e[3].Attr("cx"), "320");
    EXPECT_EQ(e[3].Attr("cy"), "55");
    EXPECT_EQ(e[3].Attr("rx"), "60");
    EXPECT_EQ(e[3].Attr("ry"), "35");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(e[i].name + " " + std::to_string(i));
        EXPECT_EQ(e[i].Attr("fill"), "#ffff00");
        EXPECT_EQ(e[i].Attr("stroke"), "#000080");
        EXPECT_EQ(e[i].Attr("stroke-width"), "6");
        EXPECT_EQ(e[i].Attr("stroke-linecap"), "butt");
        EXPECT_EQ(e[i].Attr("stroke-linejoin"), "miter");
        EXPECT_EQ(e[i].Attr("stroke-dasharray"), "<missing>"); // solid
    }

    // The zigzag and the arc: unfilled, navy, 2 wide, dashes of 12, 4, 2, 4 logical units.
    EXPECT_EQ(e[4].Attr("points"), "20,200 80,120 140,200 200,120");
    // Arc box (240, 110)-(380, 230): centre (310, 170), radii 70 and 60. The radial to (380, 170)
    // meets it at (380, 170), the one to (310, 110) at (310, 110); counter-clockwise from the
    // right-hand point to the top is a quarter turn: small arc, sweep 0.
    EXPECT_EQ(e[5].Attr("d"), "M 380 170 A 70 60 0 0 0 310 110");
    for (int i = 4; i <= 5; ++i) {
        SCOPED_TRACE(e[i].name);
        EXPECT_EQ(e[i].Attr("fill"), "none");
        EXPECT_EQ(e[i].Attr("stroke"), "#000080");
        EXPECT_EQ(e[i].Attr("stroke-width"), "2");
        EXPECT_EQ(e[i].Attr("stroke-dasharray"), "12,4,2,4");
    }

    // The text, centred on x = 200; top alignment puts the baseline the ascent below y = 100:
    // 1854 x 18 / 2048 = 16.3 -> 16, so 116. Black, the default text colour; transparent, so no
    // cell behind it.
    EXPECT_EQ(e[6].text, "AHU-1 <supply> & return");
    EXPECT_EQ(e[6].Attr("x"), "200");
    EXPECT_EQ(e[6].Attr("text-anchor"), "middle");
    EXPECT_EQ(e[6].Attr("y"), "116");
    EXPECT_EQ(e[6].Attr("font-family"), "'Arial', 'Liberation Sans', sans-serif");
    EXPECT_EQ(e[6].Attr("font-size"), "18");
    EXPECT_EQ(e[6].Attr("font-weight"), "700");
    EXPECT_EQ(e[6].Attr("fill"), "#000000");
}
