#include "model/project/CProject.h"

#include "model/CProjectShape.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CPrinterService.h"

#include <gtest/gtest.h>

#include <vector>

// The headless printer: 600 dots per inch, a border of 150 dots (0.25 in) on every side, with
// Letter (1: 2159 x 2794 tenths of a millimetre = 8.5 x 11 in), Tabloid (3), Legal (5), A3 (8)
// and A4 (9: 2100 x 2970 = 8.27 x 11.69 in).

namespace {

// Installs a printer service for the test's lifetime.
class ScopedPrinters {
public:
    explicit ScopedPrinters(CPrinterService* service) : m_Previous(CPrinterService::Install(service)) {}
    ~ScopedPrinters() { CPrinterService::Install(m_Previous); }
    ScopedPrinters(const ScopedPrinters&) = delete;
    ScopedPrinters& operator=(const ScopedPrinters&) = delete;

private:
    CPrinterService* m_Previous;
};

// A shape that covers a fixed rectangle of the drawing.
class CExtentShape : public CProjectShape {
public:
    CExtentShape(CProject* project, const CRectD& bounds) : CProjectShape(project), m_Bounds(bounds) {}
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Bounds; }
    CRectD m_Bounds;
};

// A project laid out on the headless printer: Letter, landscape, half-inch margins, so the page
// is 11 x 8.5 in and the printable area 10 x 7.5 in.
void LayOutOnLetter(CProject& project)
{
    project.m_PrinterName = "Headless Printer";
    project.m_PaperSizeNumber = 1;
    project.m_PageOrientation = 2;
    project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    ASSERT_TRUE(project.SetUpPrinter(false));
}

TEST(ProjectPrinter, PrinterSettingsFromADialogAreTakenOverWhenTheyDiffer)
{
    struct Case {
        const char* name;
        const char* printer;
        bool lockable;
        unsigned short paper;
        BYTE orientation;
        bool changed;
        const char* storedPrinter;
        WORD storedPaper;
        BYTE storedOrientation;
    };
    // The project starts on "Office" with Letter (1) in landscape (2).
    const Case cases[] = {
        {"all the same", "Office", true, 1, 2, false, "Office", 1, 2},
        {"another printer", "Plotter", true, 1, 2, true, "Plotter", 1, 2},
        {"another paper", "Office", true, 9, 2, true, "Office", 9, 2},
        {"another orientation", "Office", true, 1, 1, true, "Office", 1, 1},
        {"printer names compare case-sensitively", "office", true, 1, 2, true, "office", 1, 2},
        {"an unlockable block changes nothing", "Plotter", false, 9, 1, false, "Office", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_PrinterName = "Office";
        project.m_PaperSizeNumber = 1;
        project.m_PageOrientation = 2;
        project.m_bBackupPending = 0;
        CPrinterSelection block;
        block.m_Name = c.printer;
        block.m_PaperCode = c.paper;
        block.m_Orientation = c.orientation;
        EXPECT_EQ(project.ApplyPrinterSettings(c.lockable ? &block : nullptr), c.changed);
        EXPECT_EQ(project.m_PrinterName, CString(c.storedPrinter));
        EXPECT_EQ(project.m_PaperSizeNumber, c.storedPaper);
        EXPECT_EQ(project.m_PageOrientation, c.storedOrientation);
        EXPECT_EQ(project.m_bBackupPending, c.changed ? 1 : 0);
    }
}

} // namespace

TEST(ProjectPrinter, AMissingPrinterSilentlyBecomesTheDefaultAndMarksTheProjectModified)
{
    CMessageBoxRecorder messages;
    CProject project;
    project.m_PrinterName = "Plotter Gone";
    project.m_PaperSizeNumber = 1;
    project.m_bBackupPending = 0;

    EXPECT_TRUE(project.SetUpPrinter(false));
    EXPECT_STREQ("Headless Printer", project.m_PrinterName.GetString());
    EXPECT_EQ(1, project.m_bBackupPending);
    EXPECT_TRUE(messages.Entries().empty());
    // Landscape Letter: 2794 / 254 = 11 across, 2159 / 254 = 8.5 down.
    EXPECT_DOUBLE_EQ(11.0, project.m_PageLayoutSize.cx);
    EXPECT_DOUBLE_EQ(8.5, project.m_PageLayoutSize.cy);
}

TEST(ProjectPrinter, RefusingTheDefaultPrinterKeepsTheProjectAsItWas)
{
    struct Case {
        const char* name;
        int answer;
    };
    const Case cases[] = {{"No", IDNO}, {"Cancel", IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder messages;
        messages.Script({c.answer});
        CProject project;
        project.m_PrinterName = "Plotter Gone";
        project.m_bBackupPending = 0;
        EXPECT_FALSE(project.SetUpPrinter(true));
        EXPECT_STREQ("Plotter Gone", project.m_PrinterName.GetString());
        EXPECT_EQ(0, project.m_bBackupPending);
        ASSERT_EQ(1u, messages.Entries().size());
        EXPECT_STREQ(
            "The printer defined for this project,\n(Plotter Gone),\nis not found.\n\nDo you want to switch to "
            "the default printer for this project?\n\nNote: Switching to another printer may affect the "
            "paper size.",
            messages.Entries()[0].text.GetString());
        EXPECT_EQ(MB_YESNOCANCEL, messages.Entries()[0].type);
    }
}

TEST(ProjectPrinter, WithoutAnyPrinterTheSetUpFailsAndKeepsThePages)
{
    CFixedPrinterService none;
    none.m_Printers.clear();
    none.m_Default.Empty();
    ScopedPrinters scope(&none);

    {
        CMessageBoxRecorder messages;
        CProject project;
        project.m_PrinterName = "Plotter Gone";
        project.m_PagesAcross = 4;
        project.m_PagesDown = 2;
        EXPECT_FALSE(project.SetUpPrinter(false));
        EXPECT_TRUE(messages.Entries().empty());
        EXPECT_STREQ("Plotter Gone", project.m_PrinterName.GetString());
        EXPECT_EQ(4, project.m_PagesAcross);
        EXPECT_EQ(2, project.m_PagesDown);
    }
    {
        // Interactive with an empty name: no question, only the message that no default exists.
        CMessageBoxRecorder messages;
        CProject project;
        EXPECT_FALSE(project.SetUpPrinter(true));
        ASSERT_EQ(1u, messages.Entries().size());
        EXPECT_STREQ("The printer cannot be set to the default printer.\n\nPlease make sure that the default "
                     "printer is valid.",
                     messages.Entries()[0].text.GetString());
        EXPECT_TRUE(project.m_PrinterName.IsEmpty());
    }
}

TEST(ProjectPrinter, AnUnlistedPaperSwitchesToTheClosestWhenTheUserAgrees)
{
    CFixedPrinterService a4Only;
    a4Only.m_Printers[0].m_Name = "A4 Only";
    a4Only.m_Printers[0].m_Papers = {{9, 2100, 2970}};
    a4Only.m_Default = "A4 Only";
    ScopedPrinters scope(&a4Only);

    {
        CMessageBoxRecorder messages;
        messages.Script({IDYES});
        CProject project;
        project.m_PrinterName = "A4 Only";
        project.m_PaperSizeNumber = 1;
        project.m_PageSize = CSizeD(8.5, 11.0);
        project.m_bBackupPending = 0;
        EXPECT_TRUE(project.SetUpPrinter(true));
        EXPECT_EQ(9, project.m_PaperSizeNumber);
        // 2100 / 254 = 8.2677 in, 2970 / 254 = 11.6929 in.
        EXPECT_NEAR(8.27, project.m_PageSize.cx, 0.005);
        EXPECT_NEAR(11.69, project.m_PageSize.cy, 0.005);
        EXPECT_EQ(1, project.m_bBackupPending);
        ASSERT_EQ(1u, messages.Entries().size());
        const CString& text = messages.Entries()[0].text;
        EXPECT_EQ(0, text.Find("The paper size defined for this project, ("));
        EXPECT_NE(-1, text.Find(" x "));
        EXPECT_NE(-1, text.Find("),\nis not valid for this printer.\n\nDo you want to switch to the closest paper "
                                "size available?"));
    }
    {
        CMessageBoxRecorder messages;
        messages.Script({IDNO});
        CProject project;
        project.m_PrinterName = "A4 Only";
        project.m_PaperSizeNumber = 1;
        project.m_PageSize = CSizeD(8.5, 11.0);
        EXPECT_FALSE(project.SetUpPrinter(true));
        EXPECT_EQ(1, project.m_PaperSizeNumber);
        EXPECT_DOUBLE_EQ(8.5, project.m_PageSize.cx);
    }
}

TEST(ProjectPrinter, ThePrinterWithNoPaperLeavesThePaperAsItWas)
{
    CFixedPrinterService bare;
    bare.m_Printers[0].m_Papers.clear();
    ScopedPrinters scope(&bare);
    CMessageBoxRecorder messages;
    CProject project;
    project.m_PrinterName = "Headless Printer";
    project.m_PaperSizeNumber = 7;
    project.m_PageSize = CSizeD(9.0, 12.0);
    project.m_PageOrientation = 1;
    project.m_PageMargins = CRectD(0.1, 0.2, 0.3, 0.4);
    EXPECT_FALSE(project.SetUpPrinter(true));
    ASSERT_EQ(2u, messages.Entries().size());
    EXPECT_STREQ("The paper size cannot be set.\n\nPlease make sure that the default printer is valid.",
                 messages.Entries()[1].text.GetString());
    EXPECT_EQ(7, project.m_PaperSizeNumber);
    EXPECT_DOUBLE_EQ(9.0, project.m_PageSize.cx);
    EXPECT_DOUBLE_EQ(12.0, project.m_PageSize.cy);
    EXPECT_EQ(1, project.m_PageOrientation);
    EXPECT_DOUBLE_EQ(0.4, project.m_PageMargins.bottom);
}

TEST(ProjectPrinter, TheClosestPaperIsTheNearestInWidthPlusHeightAndTheFirstOfEquals)
{
    CFixedPrinterService papers;
    // Two papers equally near to 8.5 x 11: 0.5 in narrower, or 0.5 in taller (127 tenths of a
    // millimetre = 0.5 in); the first listed wins.
    papers.m_Printers[0].m_Papers = {{40, 2032, 2794}, {41, 2159, 2921}, {42, 2970, 4200}};
    ScopedPrinters scope(&papers);
    CProject project;
    project.m_PrinterName = "Headless Printer";
    project.m_PageSize = CSizeD(8.5, 11.0);
    project.SelectClosestPaperSize();
    EXPECT_EQ(40, project.m_PaperSizeNumber);
    EXPECT_DOUBLE_EQ(8.0, project.m_PageSize.cx);
    EXPECT_DOUBLE_EQ(11.0, project.m_PageSize.cy);
}

TEST(ProjectPrinter, MarginsRiseToThePrintersBorderAndFallBackWhenTheyUseUpThePaper)
{
    struct Case {
        const char* name;
        CRectD margins; // left, top, right, bottom
        CRectD expected;
    };
    // Portrait Letter, 8.5 x 11 in; the border is 150 / 600 = 0.25 in on every side
    // (right = 5100 - 4800 - 150 = 150 dots).
    const Case cases[] = {
        {"thin margins widen", {0.1, 0.1, 0.1, 0.1}, {0.25, 0.25, 0.25, 0.25}},
        {"wide margins stay", {1.0, 0.75, 0.5, 2.0}, {1.0, 0.75, 0.5, 2.0}},
        // 5 + 3.5 = 8.5 reaches the width: left and right fall back to the border.
        {"across used up", {5.0, 1.0, 3.5, 1.0}, {0.25, 1.0, 0.25, 1.0}},
        // 6 + 6 = 12 exceeds the height.
        {"down used up", {1.0, 6.0, 1.0, 6.0}, {1.0, 0.25, 1.0, 0.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_PrinterName = "Headless Printer";
        project.m_PaperSizeNumber = 1;
        project.m_PageOrientation = 1;
        project.m_PageMargins = c.margins;
        ASSERT_TRUE(project.SetUpPrinter(false));
        EXPECT_DOUBLE_EQ(0.25, project.m_PrinterOffsets.right);
        EXPECT_DOUBLE_EQ(c.expected.left, project.m_PageMargins.left);
        EXPECT_DOUBLE_EQ(c.expected.top, project.m_PageMargins.top);
        EXPECT_DOUBLE_EQ(c.expected.right, project.m_PageMargins.right);
        EXPECT_DOUBLE_EQ(c.expected.bottom, project.m_PageMargins.bottom);
    }
}

TEST(ProjectPrinter, PageSizeFollowsTheOrientationForEachPaper)
{
    struct Case {
        const char* name;
        WORD code;
        BYTE orientation;
        double width; // in
        double height;
    };
    // Sizes in tenths of a millimetre / 254.
    const Case cases[] = {
        {"Letter portrait", 1, 1, 8.5, 11.0},
        {"Letter landscape", 1, 2, 11.0, 8.5},
        {"Tabloid landscape", 3, 2, 17.0, 11.0}, // 4318, 2794
        {"Legal portrait", 5, 1, 8.5, 14.0},     // 2159, 3556
        {"A3 landscape", 8, 2, 4200 / 254.0, 2970 / 254.0},
        {"A4 portrait", 9, 1, 2100 / 254.0, 2970 / 254.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_PrinterName = "Headless Printer";
        project.m_PaperSizeNumber = c.code;
        project.m_PageOrientation = c.orientation;
        ASSERT_TRUE(project.SetUpPrinter(false));
        EXPECT_DOUBLE_EQ(c.width, project.m_PageLayoutSize.cx);
        EXPECT_DOUBLE_EQ(c.height, project.m_PageLayoutSize.cy);
        // Half-inch margins stand above the quarter-inch border.
        EXPECT_DOUBLE_EQ(c.width - 1.0, project.GetPrintableWidth());
        EXPECT_DOUBLE_EQ(c.height - 1.0, project.GetPrintableHeight());
    }
}

TEST(ProjectPrinter, PagesAcrossAndDownCoverTheDrawing)
{
    struct Case {
        const char* name;
        CRectD bounds; // a shape's display bounds; none when empty
        int across;
        int down;
    };
    // Printable 10 x 7.5 in. The floor-plan guides alone need 7.5 x 1 - 0.75 = 6.75 down.
    const Case cases[] = {
        {"empty project", {0, 0, 0, 0}, 1, 1},
        {"exactly two widths", {1, 1, 20.0, 5.0}, 2, 1},
        {"slightly wider", {1, 1, 20.001, 5.0}, 3, 1},
        {"exactly three heights", {1, 1, 5.0, 22.5}, 1, 3},
        {"one more than two heights", {1, 1, 5.0, 15.01}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        LayOutOnLetter(project);
        if (c.bounds.right > 0.0)
            project.m_ProjectShapeArray.Add(new CExtentShape(&project, c.bounds));
        project.UpdatePageCount(true);
        EXPECT_EQ(c.across, project.m_PagesAcross);
        EXPECT_EQ(c.down, project.m_PagesDown);
    }
}

TEST(ProjectPrinter, TheDrawingExtentTakesInPdfPagesAndTheFloorLevels)
{
    CProject project;
    LayOutOnLetter(project);
    // A hidden mapping counts for nothing; a shown one on sheet column 3, row 2 needs
    // 3 x 10 = 30 across and 2 x 7.5 = 15 down.
    CPDFMapping hidden;
    hidden.m_bVisible = 0;
    hidden.m_Column = 9;
    hidden.m_Row = 9;
    CPDFMapping shown;
    shown.m_Column = 3;
    shown.m_Row = 2;
    project.m_PDFBackground.m_mappingArray.Add(hidden);
    project.m_PDFBackground.m_mappingArray.Add(shown);
    CSizeD extent = project.GetDrawingExtent();
    EXPECT_DOUBLE_EQ(30.0, extent.cx);
    EXPECT_DOUBLE_EQ(15.0, extent.cy);

    // Two floors above and one below: 7.5 x (2 + 1 + 1) - 0.75 = 29.25 down.
    project.m_FloorsAbove = 2;
    project.m_FloorsBelow = 1;
    extent = project.GetDrawingExtent();
    EXPECT_DOUBLE_EQ(29.25, extent.cy);
    project.UpdatePageCount(false);
    EXPECT_EQ(3, project.m_PagesAcross);
    EXPECT_EQ(4, project.m_PagesDown); // 29.25 / 7.5 = 3.9
}

TEST(ProjectPrinter, AnUnforcedCountRunsOnlyWhenTheExtentChanged)
{
    CProject project;
    LayOutOnLetter(project);
    CExtentShape* shape = new CExtentShape(&project, CRectD(0, 0, 15.0, 1.0));
    project.m_ProjectShapeArray.Add(shape);
    project.UpdatePageCount(false);
    EXPECT_EQ(2, project.m_PagesAcross);
    // The margins change behind the page count's back: an unchanged extent keeps the count.
    project.m_PageMargins.left = project.m_PageMargins.right = 3.0; // printable 5 across
    project.UpdatePageCount(false);
    EXPECT_EQ(2, project.m_PagesAcross);
    project.UpdatePageCount(true);
    EXPECT_EQ(3, project.m_PagesAcross); // 15 / 5
    shape->m_Bounds.right = 15.5;
    project.UpdatePageCount(false);
    EXPECT_EQ(4, project.m_PagesAcross);
}

// Margins that leave no printable width (from a damaged file or an odd printer) must not make
// the count loop; the drawing counts one page on that axis.
TEST(ProjectPrinter, NoPrintableAreaCountsOnePageInsteadOfLooping)
{
    struct Case {
        const char* name;
        double left;
        double right;
    };
    const Case cases[] = {{"zero width", 5.5, 5.5}, {"negative width", 6.0, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        LayOutOnLetter(project);
        project.m_ProjectShapeArray.Add(new CExtentShape(&project, CRectD(0, 0, 40.0, 20.0)));
        project.m_PageMargins.left = c.left;
        project.m_PageMargins.right = c.right;
        project.UpdatePageCount(true);
        EXPECT_EQ(1, project.m_PagesAcross);
        EXPECT_EQ(3, project.m_PagesDown); // 20 / 7.5 = 2.67
    }
}

TEST(ProjectPrinter, PagesAreNumberedRowByRow)
{
    struct Case {
        int page;
        double x; // column x 10
        double y; // row x 7.5
    };
    // Three pages across: page 5 is column 1, row 1.
    const Case cases[] = {{1, 0.0, 0.0}, {3, 20.0, 0.0}, {4, 0.0, 7.5}, {5, 10.0, 7.5}, {9, 20.0, 15.0}};
    CProject project;
    LayOutOnLetter(project);
    project.m_PagesAcross = 3;
    project.m_PagesDown = 3;
    for (const Case& c : cases) {
        const CPointD origin = project.GetPageContentOrigin(c.page);
        EXPECT_DOUBLE_EQ(c.x, origin.x) << c.page;
        EXPECT_DOUBLE_EQ(c.y, origin.y) << c.page;
    }
}
