#include "platform/qt/CQtPrinterService.h"

#include "platform/core/tests/TempFolder.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CPrintDevice.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <algorithm>

// The machine's printers vary (a build machine usually has none): what holds on every machine.
TEST(CQtPrinterService, AnswersConsistentlyForThePrintersOfThisMachine)
{
    QtPaintScope qt;
    CQtPrinterService service;
    const std::vector<CString> names = service.GetPrinterNames();
    const CString fallback = service.GetDefaultPrinter();
    if (!fallback.IsEmpty()) {
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), fallback));
    }

    for (const CString& name : names) {
        SCOPED_TRACE(name.GetString());
        for (const CPrinterPaper& paper : service.GetPapers(name)) {
            EXPECT_NE(0, paper.m_Code);
            EXPECT_GT(paper.m_Width, 0);
            EXPECT_LE(paper.m_Width, paper.m_Height);
            CPrinterPageMetrics portrait;
            CPrinterPageMetrics landscape;
            if (service.GetPageMetrics(name, paper.m_Code, 1, portrait) &&
                service.GetPageMetrics(name, paper.m_Code, 2, landscape)) {
                EXPECT_GT(portrait.m_PixelsPerInchX, 0);
                EXPECT_LE(portrait.m_PrintableWidth, portrait.m_PhysicalWidth);
                EXPECT_EQ(portrait.m_PhysicalWidth, landscape.m_PhysicalHeight);
            }
        }
    }

    CPrinterPageMetrics metrics;
    EXPECT_TRUE(service.GetPapers("No Such Printer Here").empty());
    EXPECT_FALSE(service.GetPageMetrics("No Such Printer Here", 1, 1, metrics));
}

// A job printed to file: one PDF page a started page, on the selection's paper and orientation,
// with what each page drew; an unknown printer or paper gives no device.
TEST(CQtPrinterService, AJobPrintedToFileHasItsPagesOnThePaperChosen)
{
    QtPaintScope qt;
    TempFolder temp;
    const QString path = QString::fromStdString((temp / "job.pdf").string());
    CQtPrinterService service;
    EXPECT_EQ(service.CreateDevice(CPrinterSelection{"No Such Printer Here", 1, 1}, false), nullptr);
    service.m_OutputFile = path;
    EXPECT_EQ(service.CreateDevice(CPrinterSelection{"", 0xFFF0, 1}, false), nullptr);

    {
        // Letter (code 1) landscape: 11 x 8.5 in.
        std::unique_ptr<CPrintDevice> device = service.CreateDevice(CPrinterSelection{"", 1, 2}, false);
        ASSERT_NE(device, nullptr);
        CDC* job = device->GetJobDC();
        ASSERT_NE(job, nullptr);
        const int dpi = job->GetDeviceCaps(LOGPIXELSX);
        EXPECT_GT(dpi, 0);
        // Landscape: the paper is wider than high.
        EXPECT_GT(job->GetDeviceCaps(PHYSICALWIDTH), job->GetDeviceCaps(PHYSICALHEIGHT));
        for (UINT page = 1; page <= 3; ++page) {
            CDC* dc = device->StartPage(page);
            ASSERT_NE(dc, nullptr);
            if (page == 2)
                dc->FillSolidRect(CRect(0, 0, dpi, dpi), RGB(0, 0, 0)); // one inch square at the top left
            device->EndPage(page);
        }
    }

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 3);
    // 11 x 8.5 in = 792 x 612 points.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 792.0, 1.0);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 612.0, 1.0);
    // Only page 2 has ink: near its top left corner, inside the printable area.
    // Pages render transparent where nothing was drawn: laid on white paper.
    auto onPaper = [&pdf](int page) {
        QImage paper = WhiteImage(396, 306);
        QPainter painter(&paper);
        painter.drawImage(0, 0, pdf.render(page, QSize(396, 306)));
        return paper;
    };
    const QImage first = onPaper(0);
    const QImage second = onPaper(1);
    EXPECT_TRUE(InkBounds(first).isNull());
    const QRect ink = InkBounds(second);
    ASSERT_FALSE(ink.isNull());
    // 1 in at 36 px/in = 36 px square, set in from the paper's edge by the printer's margin.
    EXPECT_NEAR(ink.width(), 36, 2);
    EXPECT_NEAR(ink.height(), 36, 2);
    EXPECT_LT(ink.left(), 36);
}

// The PDF printer stands beside the machine's printers on every machine, and is the default where
// there is no other: Letter is 8.5 x 11 in, A4 210 x 297 mm, printable to the edges.
TEST(CQtPrinterService, ThePdfPrinterIsListedWithTheStandardPapersAndIsTheDefaultWithoutPrinters)
{
    QtPaintScope qt;
    CQtPrinterService service;
    const std::vector<CString> names = service.GetPrinterNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), CString(CQtPrinterService::PdfPrinterName));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(service.GetDefaultPrinter(), CString(CQtPrinterService::PdfPrinterName));
    } else {
        EXPECT_NE(service.GetDefaultPrinter(), CString(CQtPrinterService::PdfPrinterName));
    }

    const std::vector<CPrinterPaper> papers = service.GetPapers(CQtPrinterService::PdfPrinterName);
    struct Expected {
        unsigned short code;
        int width;  // tenths of a millimetre
        int height; // tenths of a millimetre
    };
    // 8.5 x 11 in = 215.9 x 279.4 mm; 11 x 17 in = 279.4 x 431.8 mm.
    for (const Expected& e : {Expected{1, 2159, 2794}, Expected{3, 2794, 4318}, Expected{9, 2100, 2970}}) {
        SCOPED_TRACE(e.code);
        const auto it = std::find_if(papers.begin(), papers.end(),
                                     [&](const CPrinterPaper& p) { return p.m_Code == e.code; });
        ASSERT_NE(it, papers.end());
        EXPECT_EQ(it->m_Width, e.width);
        EXPECT_EQ(it->m_Height, e.height);
    }
    CPrinterPageMetrics letter;
    ASSERT_TRUE(service.GetPageMetrics(CQtPrinterService::PdfPrinterName, 1, 2, letter));
    ASSERT_GT(letter.m_PixelsPerInchX, 0);
    // Landscape: 11 in across, 8.5 in down, nothing unprintable.
    EXPECT_EQ(letter.m_PhysicalWidth, 11 * letter.m_PixelsPerInchX);
    EXPECT_EQ(letter.m_PhysicalHeight, letter.m_PixelsPerInchY * 17 / 2);
    EXPECT_EQ(letter.m_PrintableWidth, letter.m_PhysicalWidth);
    EXPECT_EQ(letter.m_OffsetX, 0);
}

// Printing on the PDF printer asks where the file goes; the file is written there, and a
// cancelled question prints nothing.
TEST(CQtPrinterService, AJobOnThePdfPrinterGoesToTheFileTheUserNames)
{
    QtPaintScope qt;
    TempFolder temp;
    CQtPrinterService service;
    CScriptedFileDialogs dialogs;
    const CPrinterSelection a4{CQtPrinterService::PdfPrinterName, 9, 1};
    dialogs.Cancel();
    EXPECT_EQ(service.CreateDevice(a4, false), nullptr);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_FALSE(dialogs.Requests()[0].bOpen);
    EXPECT_EQ(dialogs.Requests()[0].defaultExt, "pdf");

    const std::string path = (temp / "drawing.pdf").string();
    dialogs.Choose(CString(path));
    {
        std::unique_ptr<CPrintDevice> device = service.CreateDevice(a4, false);
        ASSERT_NE(device, nullptr);
        for (UINT page = 1; page <= 2; ++page) {
            ASSERT_NE(device->StartPage(page), nullptr);
            device->EndPage(page);
        }
    }
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QString::fromStdString(path)), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 2);
    // A4 portrait: 210 x 297 mm = 595.3 x 841.9 points.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.3, 1.0);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 841.9, 1.0);
}
