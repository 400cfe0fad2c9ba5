#include "platform/qt/CQtPrinterService.h"

#include "platform/core/tests/TempFolder.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPrintDevice.h"

#include <QPainter>
#include <QPdfDocument>

#include <gtest/gtest.h>

#include <algorithm>

// The machine's printers vary (a build machine usually has none): what holds on every machine.
TEST(CQtPrinterService, AnswersConsistentlyForThePrintersOfThisMachine)
{
    CQtPrinterService service;
    const std::vector<CString> names = service.GetPrinterNames();
    const CString fallback = service.GetDefaultPrinter();
    if (!fallback.IsEmpty())
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), fallback));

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
