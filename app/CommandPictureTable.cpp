#include "app/CommandPictureTable.h"

#include "app/CMainFrame.h"
#include "app/SymbolPicture.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/project/CProject.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CommandPictures.h"
#include "platform/ui/FrameworkIds.h"
#include "view/InsertCommandTable.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// What a drawn picture is made of, on a 24 x 24 grid that is scaled to the picture's size.
enum class Pictogram {
    NewPage,
    OpenFolder,
    Save,
    Print,
    PrintPreview,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    ZoomFit,
    ZoomArea,
    Find,
    Properties,
    Help,
    // drawing and editing tools
    Recalculate,
    SelectEquipment,
    Select,
    Connect,
    Pan,
    ToggleView,
    CycleAnnotation,
    MirrorLeftRight,
    MirrorTopBottom,
    RotateLeft,
    RotateRight,
    SpaceLeftRight,
    SpaceTopBottom,
    AlignLeft,
    AlignCentreLeftRight,
    AlignRight,
    AlignTop,
    AlignCentreTopBottom,
    AlignBottom,
    ToFront,
    Forward,
    Backward,
    ToBack,
    Swap,
    Wall,
    VirtualWall,
    Window,
    Door,
    Detail,
    ShapeLine,
    ShapePolyline,
    ShapeLineArrow,
    ShapePolylineArrow,
    ShapeSquare,
    ShapeRoundSquare,
    ShapeRectangle,
    ShapeRoundRectangle,
    ShapeCircle,
    ShapeEllipse,
    ShapePolygon,
    GroupShapes,
    UngroupShapes,
};

struct StandardCommand {
    UINT id;
    const char* themeName;
    Pictogram drawing;
};

// Commands the desktop's icon themes name (freedesktop icon naming).
const StandardCommand StandardCommands[] = {
    {ID_FILE_NEW, "document-new", Pictogram::NewPage},
    {ID_FILE_OPEN, "document-open", Pictogram::OpenFolder},
    {ID_FILE_SAVE, "document-save", Pictogram::Save},
    {ID_FILE_SAVE_AS, "document-save-as", Pictogram::Save},
    {ID_FILE_PRINT, "document-print", Pictogram::Print},
    {ID_FILE_PRINT_PREVIEW, "document-print-preview", Pictogram::PrintPreview},
    {ID_EDIT_CUT, "edit-cut", Pictogram::Cut},
    {ID_EDIT_COPY, "edit-copy", Pictogram::Copy},
    {ID_EDIT_PASTE, "edit-paste", Pictogram::Paste},
    {ID_EDIT_UNDO, "edit-undo", Pictogram::Undo},
    {ID_EDIT_REDO, "edit-redo", Pictogram::Redo},
    {35210, "zoom-in", Pictogram::ZoomIn},
    {35211, "zoom-out", Pictogram::ZoomOut},
    {35209, "zoom-fit-best", Pictogram::ZoomFit},
    {32862, "zoom-in", Pictogram::ZoomArea},
    {32818, "document-properties", Pictogram::Properties},
    {ID_CONTEXT_HELP, "help-contextual", Pictogram::Help},
    {ID_APP_ABOUT, "help-about", Pictogram::Help},
    {32840, "view-refresh", Pictogram::Recalculate},
    {32820, "object-flip-horizontal", Pictogram::MirrorLeftRight},
    {32821, "object-flip-vertical", Pictogram::MirrorTopBottom},
    {32850, "object-rotate-left", Pictogram::RotateLeft},
    {32851, "object-rotate-right", Pictogram::RotateRight},
    {35350, "align-horizontal-left", Pictogram::AlignLeft},
    {35351, "align-horizontal-center", Pictogram::AlignCentreLeftRight},
    {35352, "align-horizontal-right", Pictogram::AlignRight},
    {35353, "align-vertical-top", Pictogram::AlignTop},
    {35354, "align-vertical-center", Pictogram::AlignCentreTopBottom},
    {35355, "align-vertical-bottom", Pictogram::AlignBottom},
    {32828, "go-top", Pictogram::ToFront},
    {32830, "go-up", Pictogram::Forward},
    {32831, "go-down", Pictogram::Backward},
    {32829, "go-bottom", Pictogram::ToBack},
};

// Commands of the program's own tools, drawn only: the icon themes have no names for them.
struct DrawnCommand {
    UINT id;
    Pictogram drawing;
};
const DrawnCommand DrawnCommands[] = {
    {32849, Pictogram::SelectEquipment}, {32817, Pictogram::Select},
    {32824, Pictogram::Connect},         {32854, Pictogram::Pan},
    {32911, Pictogram::ToggleView},      {ID_CYCLE_ANNOTATION_VIEW, Pictogram::CycleAnnotation},
    {35400, Pictogram::SpaceLeftRight},  {35401, Pictogram::SpaceTopBottom},
    {32912, Pictogram::Swap},            {32919, Pictogram::Wall},
    {32920, Pictogram::VirtualWall},     {32916, Pictogram::Window},
    {32918, Pictogram::Door},            {34626, Pictogram::Detail},
    {33500, Pictogram::ShapeLine},       {33501, Pictogram::ShapePolyline},
    {33502, Pictogram::ShapeLineArrow},  {33503, Pictogram::ShapeLineArrow},
    {33504, Pictogram::ShapePolylineArrow}, {33505, Pictogram::ShapePolylineArrow},
    {33506, Pictogram::ShapeSquare},     {33507, Pictogram::ShapeSquare},
    {33508, Pictogram::ShapeRoundSquare}, {33509, Pictogram::ShapeRoundSquare},
    {33510, Pictogram::ShapeRectangle},  {33511, Pictogram::ShapeRectangle},
    {33512, Pictogram::ShapeRoundRectangle}, {33513, Pictogram::ShapeRoundRectangle},
    {33514, Pictogram::ShapeCircle},     {33515, Pictogram::ShapeCircle},
    {33516, Pictogram::ShapeEllipse},    {33517, Pictogram::ShapeEllipse},
    {33518, Pictogram::ShapePolygon},    {33519, Pictogram::ShapePolygon},
    {33520, Pictogram::GroupShapes},     {33521, Pictogram::UngroupShapes},
};

// Commands with a theme picture only.
struct ThemedCommand {
    UINT id;
    const char* themeName;
};
const ThemedCommand ThemedCommands[] = {
    {ID_APP_EXIT, "application-exit"},
    {ID_FILE_CLOSE, "document-close"},
    {ID_FILE_PAGE_SETUP, "document-page-setup"},
};

constexpr COLORREF Ink = RGB(46, 52, 54);
constexpr COLORREF Paper = RGB(255, 255, 255);
constexpr COLORREF Accent = RGB(52, 101, 164);
constexpr COLORREF Folder = RGB(237, 212, 0);
constexpr COLORREF Fill = RGB(114, 159, 207);

// Draws on the 24-unit grid at the picture's size.
class CPictogramPainter {
public:
    CPictogramPainter(CDC& dc, int size) : m_Dc(dc), m_Scale(size / 24.0), m_Width(std::max(1, size / 16)) {}

    CPoint P(double x, double y) const
    {
        return CPoint(static_cast<int>(std::lround(x * m_Scale)), static_cast<int>(std::lround(y * m_Scale)));
    }
    CRect R(double l, double t, double r, double b) const
    {
        const CPoint a = P(l, t);
        const CPoint c = P(r, b);
        return CRect(a.x, a.y, c.x, c.y);
    }
    void Use(COLORREF pen, COLORREF fill, bool filled = true, int widthFactor = 1)
    {
        m_Pens.push_back(std::make_unique<CPen>(PS_SOLID, m_Width * widthFactor, pen));
        m_Dc.SelectObject(m_Pens.back().get());
        if (filled) {
            m_Brushes.push_back(std::make_unique<CBrush>(fill));
            m_Dc.SelectObject(m_Brushes.back().get());
        } else {
            m_Dc.SelectStockObject(NULL_BRUSH);
        }
    }
    void Line(double x1, double y1, double x2, double y2)
    {
        const CPoint a = P(x1, y1);
        const CPoint b = P(x2, y2);
        m_Dc.MoveTo(a.x, a.y);
        m_Dc.LineTo(b.x, b.y);
    }
    void Box(double l, double t, double r, double b) { m_Dc.Rectangle(R(l, t, r, b)); }
    void RoundBox(double l, double t, double r, double b, double corner)
    {
        m_Dc.RoundRect(R(l, t, r, b), P(corner, corner));
    }
    void Oval(double l, double t, double r, double b) { m_Dc.Ellipse(R(l, t, r, b)); }
    // An arrowhead at (x, y) pointing along (dx, dy), a unit direction.
    void Arrowhead(double x, double y, double dx, double dy, double length)
    {
        const double w = length * 0.6;
        Shape({{x, y}, {x - dx * length - dy * w, y - dy * length + dx * w}, {x - dx * length + dy * w, y - dy * length - dx * w}},
              true);
    }
    void Circle(double cx, double cy, double radius) { m_Dc.Ellipse(R(cx - radius, cy - radius, cx + radius, cy + radius)); }
    void Shape(std::initializer_list<std::pair<double, double>> points, bool closed)
    {
        std::vector<CPoint> device;
        for (const auto& [x, y] : points)
            device.push_back(P(x, y));
        if (closed)
            m_Dc.Polygon(device.data(), static_cast<int>(device.size()));
        else
            m_Dc.Polyline(device.data(), static_cast<int>(device.size()));
    }
    // A page with a folded top-right corner.
    void Page(double l, double t, double r, double b)
    {
        Use(Ink, Paper);
        Shape({{l, t}, {r - 5, t}, {r, t + 5}, {r, b}, {l, b}}, true);
        Shape({{r - 5, t}, {r - 5, t + 5}, {r, t + 5}}, false);
    }
    // A magnifying glass over (cx, cy), its handle to the bottom right.
    void Magnifier(double cx, double cy, double radius)
    {
        Use(Ink, Paper);
        Circle(cx, cy, radius);
        Use(Ink, Paper, true, 3);
        Line(cx + radius * 0.75, cy + radius * 0.75, cx + radius * 1.9, cy + radius * 1.9);
        Use(Ink, Paper);
    }
    // A curved arrow turning back to the left (undo) or to the right (redo).
    void TurnArrow(bool toLeft)
    {
        const double s = toLeft ? 1.0 : -1.0;
        const auto x = [s](double v) { return 12 + s * (v - 12); };
        Use(Accent, Accent, false, 2);
        Shape({{x(7), 10}, {x(15), 10}, {x(19), 13}, {x(19), 17}, {x(15), 20}, {x(10), 20}}, false);
        Use(Accent, Accent);
        Shape({{x(3), 10}, {x(9), 5}, {x(9), 15}}, true);
    }

private:
    CDC& m_Dc;
    double m_Scale;
    int m_Width;
    // Kept until the painter goes, after the device context has given them back.
    std::vector<std::unique_ptr<CPen>> m_Pens;
    std::vector<std::unique_ptr<CBrush>> m_Brushes;
};

// The program's drawing and editing tools; the filled shape commands share the outlined
// shape's picture, drawn filled.
void DrawToolPictogram(CPictogramPainter& p, Pictogram which, bool filledShape)
{
    constexpr COLORREF Wall = RGB(85, 87, 83);
    switch (which) {
    case Pictogram::Recalculate:
        p.Use(Accent, Accent, false, 2);
        p.Shape({{18, 7}, {14, 4}, {9, 4}, {5, 8}, {4, 12}, {5, 16}, {9, 20}, {14, 20}, {18, 17}}, false);
        p.Use(Accent, Accent);
        p.Arrowhead(20, 9, 0.6, 0.8, 5);
        break;
    case Pictogram::SelectEquipment:
        p.Use(Ink, Paper);
        p.Circle(10, 10, 6);
        p.Arrowhead(16, 10, 1, 0, 4);
        p.Use(Accent, Accent, false);
        p.Box(2, 2, 22, 22);
        break;
    case Pictogram::Select:
        p.Use(Ink, Paper);
        p.Shape({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}}, true);
        break;
    case Pictogram::Connect:
        p.Use(Ink, Paper);
        p.Box(2, 4, 8, 10);
        p.Box(16, 14, 22, 20);
        p.Use(Accent, Accent, false, 2);
        p.Shape({{8, 7}, {12, 7}, {12, 17}, {16, 17}}, false);
        break;
    case Pictogram::Pan:
        p.Use(Ink, Ink);
        p.Line(12, 3, 12, 21);
        p.Line(3, 12, 21, 12);
        p.Arrowhead(12, 2, 0, -1, 4);
        p.Arrowhead(12, 22, 0, 1, 4);
        p.Arrowhead(2, 12, -1, 0, 4);
        p.Arrowhead(22, 12, 1, 0, 4);
        break;
    case Pictogram::ToggleView:
        p.Use(Ink, Paper);
        p.Circle(8, 12, 5);
        p.Box(14, 7, 22, 17);
        p.Use(Accent, Accent);
        p.Arrowhead(13, 4, 1, 0, 3);
        p.Arrowhead(9, 20, -1, 0, 3);
        break;
    case Pictogram::CycleAnnotation:
        p.Use(Ink, Paper);
        p.Box(3, 5, 21, 19);
        p.Use(Accent, Accent);
        p.Line(6, 9, 18, 9);
        p.Line(6, 12, 15, 12);
        p.Line(6, 15, 17, 15);
        break;
    case Pictogram::MirrorLeftRight:
    case Pictogram::MirrorTopBottom: {
        const bool across = which == Pictogram::MirrorLeftRight;
        const auto q = [across](double a, double b) { return across ? std::pair<double, double>{a, b} : std::pair<double, double>{b, a}; };
        p.Use(Ink, Fill);
        p.Shape({q(3, 6), q(10, 12), q(3, 18)}, true);
        p.Use(Ink, Paper);
        p.Shape({q(21, 6), q(14, 12), q(21, 18)}, true);
        p.Use(Accent, Accent);
        const auto a = q(12, 2);
        const auto b = q(12, 22);
        p.Line(a.first, a.second, b.first, b.second);
        break;
    }
    case Pictogram::RotateLeft:
    case Pictogram::RotateRight: {
        const bool left = which == Pictogram::RotateLeft;
        p.Use(Ink, Paper);
        p.Box(8, 8, 18, 20);
        p.Use(Accent, Accent, false, 2);
        if (left) {
            p.Shape({{18, 4}, {10, 4}, {6, 8}}, false);
            p.Use(Accent, Accent);
            p.Arrowhead(4, 11, -0.5, 0.9, 4);
        } else {
            p.Shape({{6, 4}, {14, 4}, {18, 8}}, false);
            p.Use(Accent, Accent);
            p.Arrowhead(20, 11, 0.5, 0.9, 4);
        }
        break;
    }
    case Pictogram::SpaceLeftRight:
        p.Use(Ink, Fill);
        p.Box(2, 8, 6, 16);
        p.Box(10, 8, 14, 16);
        p.Box(18, 8, 22, 16);
        p.Use(Accent, Accent);
        p.Line(6, 20, 18, 20);
        break;
    case Pictogram::SpaceTopBottom:
        p.Use(Ink, Fill);
        p.Box(8, 2, 16, 6);
        p.Box(8, 10, 16, 14);
        p.Box(8, 18, 16, 22);
        p.Use(Accent, Accent);
        p.Line(20, 6, 20, 18);
        break;
    case Pictogram::AlignLeft:
    case Pictogram::AlignCentreLeftRight:
    case Pictogram::AlignRight: {
        const double x = which == Pictogram::AlignLeft ? 4 : which == Pictogram::AlignRight ? 20 : 12;
        p.Use(Ink, Fill);
        const double shift1 = which == Pictogram::AlignLeft ? 0 : which == Pictogram::AlignRight ? -14 : -7;
        const double shift2 = which == Pictogram::AlignLeft ? 0 : which == Pictogram::AlignRight ? -9 : -4.5;
        p.Box(x + shift1, 5, x + shift1 + 14, 10);
        p.Box(x + shift2, 14, x + shift2 + 9, 19);
        p.Use(Accent, Accent);
        p.Line(x, 2, x, 22);
        break;
    }
    case Pictogram::AlignTop:
    case Pictogram::AlignCentreTopBottom:
    case Pictogram::AlignBottom: {
        const double y = which == Pictogram::AlignTop ? 4 : which == Pictogram::AlignBottom ? 20 : 12;
        const double shift1 = which == Pictogram::AlignTop ? 0 : which == Pictogram::AlignBottom ? -14 : -7;
        const double shift2 = which == Pictogram::AlignTop ? 0 : which == Pictogram::AlignBottom ? -9 : -4.5;
        p.Use(Ink, Fill);
        p.Box(5, y + shift1, 10, y + shift1 + 14);
        p.Box(14, y + shift2, 19, y + shift2 + 9);
        p.Use(Accent, Accent);
        p.Line(2, y, 22, y);
        break;
    }
    case Pictogram::ToFront:
    case Pictogram::Forward:
    case Pictogram::Backward:
    case Pictogram::ToBack: {
        const bool front = which == Pictogram::ToFront || which == Pictogram::Forward;
        p.Use(Ink, front ? Paper : Fill);
        p.Box(3, 3, 14, 14);
        p.Use(Ink, front ? Fill : Paper);
        p.Box(10, 10, 21, 21);
        if (which == Pictogram::ToFront || which == Pictogram::ToBack) {
            p.Use(Ink, front ? Paper : Fill);
            p.Box(3, 3, 14, 14);
        }
        break;
    }
    case Pictogram::Swap:
        p.Use(Ink, Paper);
        p.Box(2, 8, 8, 14);
        p.Circle(19, 11, 3);
        p.Use(Accent, Accent);
        p.Line(6, 18, 18, 18);
        p.Arrowhead(20, 18, 1, 0, 3);
        p.Line(6, 4, 18, 4);
        p.Arrowhead(4, 4, -1, 0, 3);
        break;
    case Pictogram::Wall:
        p.Use(Wall, Wall);
        p.Box(2, 9, 22, 15);
        break;
    case Pictogram::VirtualWall:
        p.Use(Wall, Wall);
        p.Box(2, 9, 6, 15);
        p.Box(10, 9, 14, 15);
        p.Box(18, 9, 22, 15);
        break;
    case Pictogram::Window:
        p.Use(Wall, Wall);
        p.Box(2, 9, 7, 15);
        p.Box(17, 9, 22, 15);
        p.Use(Ink, Paper);
        p.Box(7, 9, 17, 15);
        p.Line(7, 12, 17, 12);
        break;
    case Pictogram::Door:
        p.Use(Wall, Wall);
        p.Box(2, 15, 6, 20);
        p.Box(18, 15, 22, 20);
        p.Use(Ink, Paper, false);
        p.Line(6, 15, 6, 3);
        p.Shape({{6, 3}, {11, 4}, {15, 7}, {17, 11}, {18, 15}}, false);
        break;
    case Pictogram::Detail:
        p.Use(Ink, Paper);
        p.Box(3, 3, 21, 21);
        p.Use(Wall, Wall);
        p.Box(6, 6, 18, 8);
        p.Box(6, 8, 8, 18);
        break;
    case Pictogram::ShapeLine:
        p.Use(Ink, Ink, true, 2);
        p.Line(3, 20, 21, 4);
        break;
    case Pictogram::ShapePolyline:
        p.Use(Ink, Ink, false, 2);
        p.Shape({{3, 20}, {9, 6}, {15, 17}, {21, 4}}, false);
        break;
    case Pictogram::ShapeLineArrow:
        p.Use(Ink, Ink, true, 2);
        p.Line(3, 20, 17, 8);
        p.Use(Ink, filledShape ? Ink : Paper);
        p.Arrowhead(21, 4, 0.7, -0.7, 7);
        break;
    case Pictogram::ShapePolylineArrow:
        p.Use(Ink, Ink, false, 2);
        p.Shape({{3, 20}, {9, 8}, {16, 16}}, false);
        p.Use(Ink, filledShape ? Ink : Paper);
        p.Arrowhead(21, 8, 0.6, -0.8, 7);
        break;
    case Pictogram::ShapeSquare:
        p.Box(4, 4, 20, 20);
        break;
    case Pictogram::ShapeRoundSquare:
        p.RoundBox(4, 4, 20, 20, 6);
        break;
    case Pictogram::ShapeRectangle:
        p.Box(2, 6, 22, 18);
        break;
    case Pictogram::ShapeRoundRectangle:
        p.RoundBox(2, 6, 22, 18, 6);
        break;
    case Pictogram::ShapeCircle:
        p.Circle(12, 12, 9);
        break;
    case Pictogram::ShapeEllipse:
        p.Oval(2, 6, 22, 18);
        break;
    case Pictogram::ShapePolygon:
        p.Shape({{12, 2}, {22, 10}, {18, 21}, {6, 21}, {2, 10}}, true);
        break;
    case Pictogram::GroupShapes:
    case Pictogram::UngroupShapes:
        p.Use(Ink, Fill);
        p.Box(4, 4, 12, 12);
        p.Circle(16, 16, 5);
        if (which == Pictogram::GroupShapes) {
            p.Use(Accent, Accent, false);
            p.Box(2, 2, 22, 22);
        }
        break;
    default:
        break;
    }
}

void DrawPictogram(CDC& dc, int size, Pictogram which, bool filledShape)
{
    CPictogramPainter p(dc, size);
    const int saved = dc.SaveDC();
    // What the shape pictures draw with: an outline, or the outline filled.
    p.Use(Ink, Fill, filledShape, 2);
    switch (which) {
    case Pictogram::NewPage:
        p.Page(5, 2, 19, 22);
        p.Use(Accent, Accent);
        p.Line(13, 15, 19, 15);
        p.Line(16, 12, 16, 18);
        break;
    case Pictogram::OpenFolder:
        p.Use(Ink, Folder);
        p.Shape({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 19}, {2, 19}}, true);
        p.Shape({{2, 19}, {6, 11}, {23, 11}, {20, 19}}, true);
        break;
    case Pictogram::Save:
        p.Use(Ink, Accent);
        p.Shape({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}, true);
        p.Use(Ink, Paper);
        p.Box(7, 3, 16, 9);
        p.Box(6, 13, 18, 21);
        break;
    case Pictogram::Print:
        p.Use(Ink, Paper);
        p.Box(7, 2, 17, 9);
        p.Use(Ink, RGB(186, 189, 182));
        p.Box(2, 9, 22, 17);
        p.Use(Ink, Paper);
        p.Box(7, 14, 17, 22);
        p.Line(9, 17, 15, 17);
        p.Line(9, 19, 15, 19);
        break;
    case Pictogram::PrintPreview:
        p.Page(3, 2, 17, 22);
        p.Magnifier(14, 14, 4.5);
        break;
    case Pictogram::Cut:
        p.Use(Ink, Paper);
        p.Line(7, 2, 16, 16);
        p.Line(17, 2, 8, 16);
        p.Circle(7, 18, 3.5);
        p.Circle(17, 18, 3.5);
        break;
    case Pictogram::Copy:
        p.Page(3, 2, 15, 17);
        p.Page(9, 7, 21, 22);
        break;
    case Pictogram::Paste:
        p.Use(Ink, RGB(193, 125, 17));
        p.Box(3, 4, 18, 22);
        p.Use(Ink, RGB(186, 189, 182));
        p.Box(7, 2, 14, 6);
        p.Page(10, 9, 22, 23);
        break;
    case Pictogram::Undo:
        p.TurnArrow(true);
        break;
    case Pictogram::Redo:
        p.TurnArrow(false);
        break;
    case Pictogram::ZoomIn:
    case Pictogram::ZoomOut:
    case Pictogram::ZoomFit:
    case Pictogram::ZoomArea:
    case Pictogram::Find:
        p.Magnifier(10, 10, 7);
        p.Use(Accent, Accent);
        if (which == Pictogram::ZoomIn || which == Pictogram::ZoomOut)
            p.Line(6, 10, 14, 10);
        if (which == Pictogram::ZoomIn)
            p.Line(10, 6, 10, 14);
        if (which == Pictogram::ZoomFit) {
            p.Use(Accent, Accent, false);
            p.Box(6, 6, 14, 14);
        }
        if (which == Pictogram::ZoomArea) {
            p.Use(Accent, Accent, false);
            p.Shape({{6, 8}, {6, 6}, {8, 6}}, false);
            p.Shape({{12, 6}, {14, 6}, {14, 8}}, false);
            p.Shape({{6, 12}, {6, 14}, {8, 14}}, false);
            p.Shape({{12, 14}, {14, 14}, {14, 12}}, false);
        }
        break;
    case Pictogram::Properties:
        p.Page(4, 2, 20, 22);
        p.Use(Accent, Accent);
        p.Line(7, 9, 17, 9);
        p.Line(7, 13, 17, 13);
        p.Line(7, 17, 14, 17);
        break;
    case Pictogram::Help:
        p.Use(Accent, Accent);
        p.Circle(12, 12, 10);
        p.Use(Paper, Paper, false);
        p.Shape({{8, 9}, {9, 6}, {12, 5}, {15, 6}, {16, 9}, {12, 12}, {12, 15}}, false);
        p.Box(11, 17, 13, 19);
        break;
    default:
        DrawToolPictogram(p, which, filledShape);
        break;
    }
    dc.RestoreDC(saved);
}

bool FindProgramCommandPicture(UINT id, CommandPicture& picture)
{
    for (const StandardCommand& command : StandardCommands)
        if (command.id == id) {
            picture.m_ThemeName = command.themeName;
            const Pictogram which = command.drawing;
            picture.m_Draw = [which](CDC& dc, int size) { DrawPictogram(dc, size, which, false); };
            return true;
        }
    for (const DrawnCommand& command : DrawnCommands)
        if (command.id == id) {
            const Pictogram which = command.drawing;
            // The shape commands come in pairs: outlined (even), filled (odd).
            const bool filledShape = id >= 33502 && id <= 33519 && id % 2 == 1;
            picture.m_Draw = [which, filledShape](CDC& dc, int size) { DrawPictogram(dc, size, which, filledShape); };
            return true;
        }
    for (const ThemedCommand& command : ThemedCommands)
        if (command.id == id) {
            picture.m_ThemeName = command.themeName;
            return true;
        }
    const WORD symbol = GetInsertCommandSymbol(id);
    if (symbol == MasterId::None)
        return false;
    picture.m_Draw = [symbol](CDC& dc, int size) {
        CProject project;
        DrawSymbolFitted(dc, project, symbol, CRect(2, 2, size - 2, size - 2), 4.0, true);
    };
    return true;
}

} // namespace

WORD GetInsertCommandSymbol(UINT id)
{
    // A toolbar button shows its current choice, or while it has none the first variant
    // remembered under it.
    UINT command = id;
    if (!InsertCommandTable::FindSegment(command))
        if (const UINT* choice = GetToolbarDropDownChoice(id); choice && InsertCommandTable::FindSegment(*choice))
            command = *choice;
    if (!InsertCommandTable::FindSegment(command))
        for (const InsertSegment& segment : InsertCommandTable::Segments())
            if (segment.m_Button == id) {
                command = segment.m_First;
                break;
            }
    const InsertFamily* family = InsertCommandTable::FindFamily(command);
    InsertVariant codes;
    if (!family || !InsertCommandTable::Decode(command, codes))
        return MasterId::None;
    const InsertCommandTable::InsertFactory factory = InsertCommandTable::FindInsertFactory(family->m_ClassName);
    if (!factory)
        return MasterId::None;
    CProject scratch;
    const std::unique_ptr<CComponent> component(factory(&scratch, codes));
    if (!component)
        return MasterId::None;
    const WORD symbol = component->GetMasterId(component.get());
    return symbol <= MasterId::LastDataFileId ? symbol : MasterId::None;
}

void RegisterCommandPictures()
{
    SetCommandPictureSource(FindProgramCommandPicture);
}
