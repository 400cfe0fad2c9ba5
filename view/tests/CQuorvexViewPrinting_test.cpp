#include "view/CQuorvexView.h"

#include "model/CControlsViewport.h"
#include "model/CMyDC.h"
#include "model/CProjectShapeRect.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/PdfRecordingKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CRecordedPrintDevice.h"
#include "platform/ui/CRecordingDC.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF StraddlingFill = RGB(255, 0, 0);
constexpr COLORREF FarFill = RGB(0, 0, 255);
constexpr COLORREF ViewportColour = RGB(0, 200, 0);

// A controls viewport frame that draws one green line over its bounds.
class CPrintTestViewport : public CControlsViewport {
public:
    CPrintTestViewport(CProject* project, const CRectD& r) : CControlsViewport(project), m_Frame(r) {}
    void GetDisplayBounds(CRectD& out, bool) const override { out = m_Frame; }
    void Draw(CMyDC& dc) override
    {
        dc.SetTextColor(ViewportColour);
        const CRect r = dc.ToDeviceRect(m_Frame);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.bottom);
    }
    CRectD m_Frame;
};

// The headless printer (600 dpi, a quarter-inch border) with Letter landscape: paper 11 x 8.5
// in, margins 0.5 in, printable 10 x 7.5 in. A shape across the edge of pages 1 and 2 and one at
// (25, 10) in make the sheet 3 pages across (25 in > 2 x 10) and 2 down (10 in > 7.5).
class QuorvexViewPrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Project.m_PrinterName = "Headless Printer";
        m_Project.m_PaperSizeNumber = 1;
        m_Project.m_PageOrientation = 2;
        m_Project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
        AddRect(CRectD(9.0, 1.0, 11.0, 2.0), StraddlingFill);
        AddRect(CRectD(25.0, 10.0, 26.0, 11.0), FarFill);
        ASSERT_TRUE(m_Project.SetUpPrinter(false));
        ASSERT_EQ(m_Project.m_PagesAcross, 3);
        ASSERT_EQ(m_Project.m_PagesDown, 2);
        // Only what printing records is on the undo list.
        m_Project.ResetUndo();
        m_View.SetProject(&m_Project);
        ViewTestKit::CreateWindowOf(m_View, 800, 600);
    }

    void AddRect(const CRectD& r, COLORREF fill)
    {
        auto* shape = new CProjectShapeRect(&m_Project, false, RGB(0, 0, 0), 0.01, true, fill, r.TopLeft());
        shape->m_Rect = r;
        m_Project.InsertProjectShape(shape, nullptr);
    }

    std::unique_ptr<CRecordedPrintDevice> Print(CPrintInfo& info)
    {
        std::unique_ptr<CPrintDevice> device = m_View.RunPrintJob(info);
        return std::unique_ptr<CRecordedPrintDevice>(dynamic_cast<CRecordedPrintDevice*>(device.release()));
    }

    CMessageBoxRecorder m_Messages;
    // With a document, so that the project records undo steps.
    CProject m_Project{ProjectTestKit::TestDocument()};
    CQuorvexView m_View;
};

// Drawing records of a page made with the fill colour.
int CountFilled(const CRecordingDC& page, COLORREF fill)
{
    int n = 0;
    for (const CDCRecord& r : page.GetDrawingRecords())
        n += r.m_State.m_Brush.lbStyle == BS_SOLID && r.m_State.m_Brush.lbColor == fill ? 1 : 0;
    return n;
}

} // namespace

TEST_F(QuorvexViewPrintingTest, PrintsEveryPageInRowOrderEachAtItsOwnPartOfTheSheet)
{
    CPrintInfo info;
    const auto job = Print(info);
    ASSERT_TRUE(job);
    EXPECT_FALSE(job->m_bPreview);
    EXPECT_EQ(job->m_PageNumbers, (std::vector<UINT>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(info.m_nMaxPage, 6u);

    struct PageCase {
        UINT page;
        CPoint windowOrg;    // printer pixels: 600 x (content origin + border 0.25 - margin 0.5)
        int straddlingDraws; // the shape over the edge of pages 1 and 2
        int farDraws;        // the shape at (25, 10) in: column 2, row 1
    };
    const PageCase cases[] = {
        {1, CPoint(-150, -150), 1, 0},  // origin (0, 0)
        {2, CPoint(5850, -150), 1, 0},  // (10, 0): 600 x 9.75
        {3, CPoint(11850, -150), 0, 0}, // (20, 0)
        {4, CPoint(-150, 4350), 0, 0},  // the first page of the second row: (0, 7.5), 600 x 7.25
        {5, CPoint(5850, 4350), 0, 0},  // (10, 7.5)
        {6, CPoint(11850, 4350), 0, 1}, // (20, 7.5)
    };
    ASSERT_EQ(job->m_Pages.size(), std::size(cases));
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        const CRecordingDC& page = *job->m_Pages[c.page - 1];
        EXPECT_TRUE(page.IsPrinting());
        EXPECT_EQ(page.GetWindowOrg(), c.windowOrg);
        EXPECT_EQ(CountFilled(page, StraddlingFill), c.straddlingDraws);
        EXPECT_EQ(CountFilled(page, FarFill), c.farDraws);
        // Whatever a page draws is clipped to its printable area: the border of 150 px, then
        // 10 x 7.5 in at 600 dpi.
        for (const CDCRecord& r : page.GetDrawingRecords())
            EXPECT_EQ(r.m_State.m_ClipRect, CRect(150, 150, 6150, 4650));
    }
}

TEST_F(QuorvexViewPrintingTest, PrintsAtTrueSizeWhateverTheZoomAndOnlyTheProject)
{
    m_View.m_Zoom = 3.0;
    m_View.m_nViewType = 1;
    m_View.m_bActive = true;
    m_View.m_bShapeFilled = 1;
    m_Project.m_bDisplayGridSchematic = 1;
    CPrintInfo info;
    info.m_nFromPage = 1;
    info.m_nToPage = 1;
    const auto job = Print(info);
    ASSERT_TRUE(job);
    ASSERT_EQ(job->m_PageNumbers, std::vector<UINT>{1});
    const CRecordingDC& page = *job->m_Pages[0];
    bool sawShape = false;
    for (const CDCRecord& r : page.GetDrawingRecords()) {
        // No grid points, page frames or dividers: only the shape's own fill draws.
        EXPECT_NE(r.m_Call, DCCall::FillSolidRect);
        if (r.m_State.m_Brush.lbColor == StraddlingFill && r.m_HasRect) {
            // 9 in x 600 = 5400 logical px; the shape starts on page 1 at 9 in.
            EXPECT_EQ(r.m_Rect.left, 5400);
            EXPECT_EQ(r.m_Rect.top, 600);
            sawShape = true;
        }
    }
    EXPECT_TRUE(sawShape);
}

TEST_F(QuorvexViewPrintingTest, ControlsViewportsShowOnScreenAndNeverOnPaper)
{
    m_Project.InsertControlsViewport(new CPrintTestViewport(&m_Project, CRectD(1.0, 1.0, 2.0, 2.0)), nullptr);
    auto linesOf = [](const CRecordingDC& dc) {
        int n = 0;
        for (const CDCRecord& r : dc.GetRecords(DCCall::LineTo))
            n += r.m_State.m_TextColor == ViewportColour ? 1 : 0;
        return n;
    };
    CRecordingDC screen;
    CQuorvexView::s_bOffscreenDrawing = false; // the screen's calls straight on the recording
    m_View.Invalidate(FALSE);
    m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&screen)));
    CQuorvexView::s_bOffscreenDrawing = true;
    EXPECT_EQ(linesOf(screen), 1);

    CPrintInfo info;
    const auto job = Print(info);
    ASSERT_TRUE(job);
    ASSERT_FALSE(job->m_Pages.empty());
    EXPECT_EQ(linesOf(*job->m_Pages[0]), 0);
}

TEST_F(QuorvexViewPrintingTest, PreviewRecordsThePagesAsPrintingPages)
{
    m_View.OnFilePrintPreview();
    auto* preview = dynamic_cast<CRecordedPrintDevice*>(m_View.m_pPreview.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->m_bPreview);
    EXPECT_EQ(preview->m_PageNumbers.size(), 6u);
    EXPECT_EQ(CountFilled(*preview->m_Pages[5], FarFill), 1);
}

TEST_F(QuorvexViewPrintingTest, TheProjectsPrinterIsCheckedAndBecomesTheApplicationsChoice)
{
    // The project asks for A4 portrait: the job prints on it, the page sizes follow.
    m_Project.m_PaperSizeNumber = 9;
    m_Project.m_PageOrientation = 1;
    CPrintInfo info;
    const auto job = Print(info);
    ASSERT_TRUE(job);
    EXPECT_EQ(info.m_Printer.m_Name, "Headless Printer");
    EXPECT_EQ(info.m_Printer.m_PaperCode, 9);
    EXPECT_EQ(info.m_Printer.m_Orientation, 1);
    // A4 is 2100 x 2970 tenths of a mm: 600 x 2100 / 254 = 4961 px wide, less the two borders.
    EXPECT_EQ(job->m_JobDC.GetCaps().m_HorzRes, 4961 - 300);
    EXPECT_TRUE(m_Messages.Entries().empty());
    // The check of the printer and paper is one undoable step.
    EXPECT_TRUE(m_Project.CanUndo());
}

TEST_F(QuorvexViewPrintingTest, AMissingPrinterRefusedByTheUserPrintsNothingAndLeavesNoUndoStep)
{
    m_Project.m_PrinterName = "Gone Printer";
    m_Messages.Script({IDNO});
    CPrintInfo info;
    EXPECT_FALSE(m_View.RunPrintJob(info));
    ASSERT_EQ(m_Messages.Entries().size(), 1u);
    EXPECT_NE(m_Messages.Entries()[0].text.Find("(Gone Printer)"), -1);
    EXPECT_EQ(m_Project.m_PrinterName, "Gone Printer");
    EXPECT_FALSE(m_Project.CanUndo());
}

namespace {

std::vector<CDCRecord> Bitmaps(const CRecordingDC& dc)
{
    return dc.GetRecords(DCCall::StretchDIBits);
}

} // namespace

TEST_F(QuorvexViewPrintingTest, PdfBackgroundsRenderOnceForTheScreenAndAfreshForEachPrintJob)
{
    // A letter page (8.5 x 11 in) behind sheet page (1, 1).
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = {{{8.5, 11.0}}};
    m_Project.m_PDFBackground.AddFile()->SetPath("/plans/level1.pdf");
    m_Project.m_PDFBackground.AddMapping()->m_FileIndex = 0;
    // Painted straight onto the recording DC, whatever the test's outcome.
    struct DirectDrawing {
        DirectDrawing() { CQuorvexView::s_bOffscreenDrawing = false; }
        ~DirectDrawing() { CQuorvexView::s_bOffscreenDrawing = true; }
    } direct;

    // Two paints of the screen: one render at 200 dpi. The paper (-48, -48, 1008, 768) is 1056
    // px; 200/96 bitmap px a device px: the source runs from 100 to 2100 > 1700, so the
    // destination loses 400 x 96/200 = 192 px on the right: (0, 0) to (768, 720).
    for (int paint = 0; paint < 2; ++paint) {
        CRecordingDC screen(CDeviceCaps::Screen(800, 600));
        m_View.Invalidate(FALSE);
        m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&screen)));
        const auto drawn = Bitmaps(screen);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].m_Rect, CRect(0, 0, 768, 720));
    }
    ASSERT_EQ(kit.m_Renders.size(), 1u);
    EXPECT_EQ(kit.m_Renders[0].resolution, 200.0);

    // Printing renders the page at the printer's 600 dpi and draws it on page 1 only: printable
    // 6000 x 4500 px, paper 300 px wider each side; the source ends at 6300 > 5100, so 1200 px
    // come off: 4800 x 4500. The printer's render is let go after the job.
    CPrintInfo info;
    const auto job = Print(info);
    ASSERT_TRUE(job);
    ASSERT_EQ(kit.m_Renders.size(), 2u);
    EXPECT_EQ(kit.m_Renders[1].resolution, 600.0);
    const auto onFirst = Bitmaps(*job->m_Pages[0]);
    ASSERT_EQ(onFirst.size(), 1u);
    EXPECT_EQ(onFirst[0].m_Rect.Width(), 4800);
    EXPECT_EQ(onFirst[0].m_Rect.Height(), 4500);
    EXPECT_TRUE(Bitmaps(*job->m_Pages[1]).empty());
    EXPECT_EQ(m_Project.m_PDFBackground.m_fileArray[0].GetCacheSize(true), 0);

    // A preview draws the screen's render: nothing new is rendered.
    m_View.OnFilePrintPreview();
    auto* preview = dynamic_cast<CRecordedPrintDevice*>(m_View.m_pPreview.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(kit.m_Renders.size(), 2u);
    EXPECT_EQ(Bitmaps(*preview->m_Pages[0]).size(), 1u);
}
