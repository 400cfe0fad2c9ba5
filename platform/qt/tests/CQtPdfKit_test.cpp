#include "platform/qt/CQtPdfKit.h"

#include "model/CMyDC.h"
#include "model/CPDF.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CQtPainterDC.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CEventQueue.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Writes a one-page PDF of 4 x 2 inches, white, with a black square of one inch in its top-left
// corner.
QString WriteSquarePdf(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("square.pdf");
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(4.0, 2.0), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 72, 72), Qt::black);
    painter.end();
    return path;
}

bool IsDark(const CDIBitmap& bits, int x, int y)
{
    return (bits.GetPixel(x, y) & 0xFFFFFF) < 0x404040;
}

// The kit installed for a test.
class QtPdfKitScope {
public:
    QtPdfKitScope() { m_Previous = CPdfKit::Install(&m_Kit); }
    ~QtPdfKitScope() { CPdfKit::Install(m_Previous); }

private:
    CQtPdfKit m_Kit;
    CPdfKit* m_Previous = nullptr;
};

} // namespace

TEST(CQtPdfKit, RendersAPageAtAResolutionAndRotation)
{
    QtPaintScope app;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteSquarePdf(folder);
    CQtPdfKit kit;
    ASSERT_TRUE(kit.CanRender());
    std::unique_ptr<CPdfKit::CDocument> document = kit.Open(CString(path.toStdString()));
    ASSERT_NE(nullptr, document);
    EXPECT_EQ(1, document->GetPageCount());
    double width = 0;
    double height = 0;
    ASSERT_TRUE(document->GetPageSize(1, width, height));
    EXPECT_NEAR(4.0, width, 0.01);
    EXPECT_NEAR(2.0, height, 0.01);
    EXPECT_FALSE(document->GetPageSize(2, width, height));

    // 50 dots per inch: 200 x 100, the square 50 x 50 at the top left.
    CDIBitmap upright;
    ASSERT_TRUE(document->RenderPage(1, 0, 50.0, 200, 100, upright));
    ASSERT_EQ(200, upright.m_Width);
    ASSERT_EQ(100, upright.m_Height);
    EXPECT_TRUE(IsDark(upright, 25, 25));
    EXPECT_FALSE(IsDark(upright, 75, 25));
    EXPECT_FALSE(IsDark(upright, 25, 75));
    EXPECT_FALSE(IsDark(upright, 175, 75));

    // A quarter turn clockwise: 100 x 200, the top-left corner goes to the top right.
    CDIBitmap turned;
    ASSERT_TRUE(document->RenderPage(1, 90, 50.0, 100, 200, turned));
    EXPECT_TRUE(IsDark(turned, 75, 25));
    EXPECT_FALSE(IsDark(turned, 25, 25));
    EXPECT_FALSE(IsDark(turned, 75, 75));
    // A half turn: the square at the bottom right.
    CDIBitmap upsideDown;
    ASSERT_TRUE(document->RenderPage(1, 180, 50.0, 200, 100, upsideDown));
    EXPECT_TRUE(IsDark(upsideDown, 175, 75));
    EXPECT_FALSE(IsDark(upsideDown, 25, 25));

    EXPECT_FALSE(document->RenderPage(2, 0, 50.0, 200, 100, upright));
}

TEST(CQtPdfKit, FilesThatAreNotPdfsDoNotOpen)
{
    QtPaintScope app;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = folder.filePath("notes.pdf");
    std::ofstream(text.toStdString()) << "not a PDF at all";
    const QString truncated = folder.filePath("truncated.pdf");
    {
        const QString whole = WriteSquarePdf(folder);
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(truncated);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 3));
    }
    CQtPdfKit kit;
    EXPECT_EQ(nullptr, kit.Open(CString(folder.filePath("missing.pdf").toStdString())));
    EXPECT_EQ(nullptr, kit.Open(CString(text.toStdString())));
    EXPECT_EQ(nullptr, kit.Open(CString(truncated.toStdString())));
    EXPECT_EQ(nullptr, kit.Open(CString()));
}

TEST(CQtPdfKit, ABackgroundIsDrawnAtTheMappedPlaceScaleAndRotation)
{
    QtPaintScope app;
    QtPdfKitScope installed;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path(WriteSquarePdf(folder).toStdString());

    struct Case {
        const char* name;
        double shiftX; // inches
        double scale;
        BYTE rotation; // quarter turns clockwise
        QPoint dark;   // device pixels
        QPoint light;  // device pixels
    };
    // A 96-dpi screen at zoom 1 with a 400 x 300 sheet page without margins: the one-inch square
    // covers 96 x 96 pixels at scale 1.
    const Case cases[] = {
        {"as mapped", 0.0, 1.0, 0, QPoint(48, 48), QPoint(144, 48)},
        {"scale 2: two inches", 0.0, 2.0, 0, QPoint(170, 170), QPoint(210, 48)},
        {"quarter turn: top right of a 2-inch-wide page", 0.0, 1.0, 1, QPoint(144, 48), QPoint(48, 48)},
        {"shifted one inch right", -1.0, 1.0, 0, QPoint(144, 48), QPoint(48, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPDF pdf;
        pdf.AddFile()->SetPath(path);
        CPDFMapping* mapping = pdf.AddMapping();
        mapping->SetOffsetX(c.shiftX);
        mapping->m_Scale = c.scale;
        mapping->m_Rotation = c.rotation;

        QImage image = WhiteImage(400, 300);
        {
            QPainter painter(&image);
            CQtPainterDC target(&painter, CDeviceCaps::Screen(400, 300));
            CMyDC dc(&target, 1.0);
            pdf.RenderAll(&dc);
            ASSERT_EQ(1, pdf.m_fileArray[0].GetCacheSize(false));
            pdf.DrawPage(&dc, 1, 1, CRect(0, 0, 400, 300), CRect(0, 0, 400, 300));
        }
        EXPECT_TRUE(IsInked(image, c.dark.x(), c.dark.y()));
        EXPECT_FALSE(IsInked(image, c.light.x(), c.light.y()));
    }

    // Printed: a 300-dpi printer page renders at 300 dots per inch into the printer's cache; a
    // quarter-inch margin moves the printable area but not the page.
    CPDF pdf;
    pdf.AddFile()->SetPath(path);
    pdf.AddMapping();
    QImage sheet = WhiteImage(1200, 600);
    {
        QPainter painter(&sheet);
        CQtPainterDC printer(&painter, CDeviceCaps::Printer(300, 1200, 600, 0, 0));
        CMyDC dc(&printer, 1.0);
        pdf.ClearPrintCaches();
        pdf.RenderAll(&dc);
        EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(true));
        EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(false));
        pdf.DrawPage(&dc, 1, 1, CRect(0, 0, 1200, 600), CRect(75, 75, 1125, 525));
    }
    EXPECT_FALSE(IsInked(sheet, 50, 50));  // the margin
    EXPECT_TRUE(IsInked(sheet, 150, 150)); // inside the square, inside the printable area
    EXPECT_TRUE(IsInked(sheet, 295, 295));
    EXPECT_FALSE(IsInked(sheet, 310, 150)); // right of the one-inch square
}

TEST(CQtPdfKit, AMissingBackgroundLeavesThePageBlankAndIsReportedOnce)
{
    QtPaintScope app;
    QtPdfKitScope installed;
    CHeadlessEventQueue queue;
    CEventQueue* previous = CEventQueue::Install(&queue);
    CMessageBoxRecorder messages;
    CPDF pdf;
    pdf.AddFile()->SetPath("/no/such/folder/plan.pdf");
    pdf.AddMapping();
    QImage image = WhiteImage(100, 100);
    for (int paint = 0; paint < 3; ++paint) {
        QPainter painter(&image);
        CQtPainterDC target(&painter, CDeviceCaps::Screen(100, 100));
        CMyDC dc(&target, 1.0);
        pdf.RenderAll(&dc);
        pdf.DrawPage(&dc, 1, 1, CRect(0, 0, 100, 100), CRect(0, 0, 100, 100));
        painter.end();
        queue.ProcessPending();
    }
    EXPECT_TRUE(InkBounds(image).isNull());
    EXPECT_EQ(1u, messages.Entries().size());
    CEventQueue::Install(previous);
}
