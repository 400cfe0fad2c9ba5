#include "model/CMyDC.h"
#include "model/CPDF.h"
#include "model/tests/PdfRecordingKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// A set of one letter-size file (8.5 x 11 in, two pages) and one mapping on sheet page (1, 1).
CPDF PdfLetterSet(const char* path = "/plans/level1.pdf")
{
    CPDF pdf;
    pdf.AddFile()->SetPath(path);
    CPDFMapping* mapping = pdf.AddMapping();
    mapping->m_FileIndex = 0;
    return pdf;
}

PdfRecordingKit::File PdfLetterFile()
{
    return {{{8.5, 11.0}, {11.0, 17.0}}};
}

// A 96-dpi screen and a 600-dpi printer at zoom 1.
struct PdfScreen {
    CRecordingDC target{CDeviceCaps::Screen(1920, 1080, 96)};
    CMyDC dc{&target, 1.0};
};
struct PdfPrinter {
    CRecordingDC target{CDeviceCaps::Printer(600, 4800, 6300, 150, 150)};
    CMyDC dc{&target, 1.0};
};

} // namespace

TEST(CPDFRender, EachPageIsRenderedOncePerRotationAndScaleAndTheCacheSparesTheFile)
{
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    // Same page on another sheet page: shares the rendering; page 2 and a rotated page 1 do not.
    for (auto [column, page, rotation] : {std::tuple{2, 1, 0}, std::tuple{3, 2, 0}, std::tuple{4, 1, 1}}) {
        CPDFMapping* mapping = pdf.AddMapping();
        mapping->m_Column = column;
        mapping->m_Page = page;
        mapping->m_Rotation = static_cast<BYTE>(rotation);
    }
    // An invisible mapping renders nothing.
    CPDFMapping* hidden = pdf.AddMapping();
    hidden->m_bVisible = 0;
    hidden->m_Page = 2;
    hidden->m_Scale = 3.0;

    PdfScreen screen;
    pdf.RenderAll(&screen.dc);
    ASSERT_EQ(3u, kit.m_Renders.size());
    // Screen pages at 200 dots per inch: 8.5 x 11 in -> 1700 x 2200; 11 x 17 -> 2200 x 3400;
    // page 1 turned a quarter -> 2200 x 1700.
    EXPECT_EQ(std::make_tuple(1, 0, 200.0, 1700, 2200),
              std::make_tuple(kit.m_Renders[0].page, kit.m_Renders[0].rotation, kit.m_Renders[0].resolution,
                              kit.m_Renders[0].width, kit.m_Renders[0].height));
    EXPECT_EQ(std::make_tuple(2, 0, 200.0, 2200, 3400),
              std::make_tuple(kit.m_Renders[1].page, kit.m_Renders[1].rotation, kit.m_Renders[1].resolution,
                              kit.m_Renders[1].width, kit.m_Renders[1].height));
    EXPECT_EQ(std::make_tuple(1, 90, 200.0, 2200, 1700),
              std::make_tuple(kit.m_Renders[2].page, kit.m_Renders[2].rotation, kit.m_Renders[2].resolution,
                              kit.m_Renders[2].width, kit.m_Renders[2].height));
    EXPECT_EQ(1u, kit.m_Opened.size());
    EXPECT_EQ(3, pdf.m_fileArray[0].GetCacheSize(false));
    EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(true));

    // The next paints find everything cached: the file is not opened again.
    pdf.RenderAll(&screen.dc);
    pdf.RenderAll(&screen.dc);
    EXPECT_EQ(1u, kit.m_Opened.size());
    EXPECT_EQ(3u, kit.m_Renders.size());

    // A new scale is a new entry; a new path empties the caches.
    pdf.m_mappingArray[0].m_Scale = 1.5;
    pdf.RenderAll(&screen.dc);
    EXPECT_EQ(2u, kit.m_Opened.size());
    EXPECT_EQ(4u, kit.m_Renders.size());
    kit.m_Files["/plans/level2.pdf"] = PdfLetterFile();
    pdf.m_fileArray[0].SetPath("/plans/level2.pdf");
    EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(false));
    pdf.RenderAll(&screen.dc);
    EXPECT_EQ(8u, kit.m_Renders.size());
    EXPECT_EQ(CString("/plans/level2.pdf"), kit.m_Renders.back().path);
}

TEST(CPDFRender, ThePrinterHasItsOwnCacheAtItsResolutionTimesTheScale)
{
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    pdf.m_mappingArray[0].m_Scale = 0.5;
    PdfScreen screen;
    PdfPrinter printer;
    pdf.RenderAll(&screen.dc);
    pdf.RenderAll(&printer.dc);
    ASSERT_EQ(2u, kit.m_Renders.size());
    // Screen: 200 whatever the scale. Printer: 600 x 0.5 = 300 -> 2550 x 3300.
    EXPECT_EQ(200.0, kit.m_Renders[0].resolution);
    EXPECT_EQ(300.0, kit.m_Renders[1].resolution);
    EXPECT_EQ(2550, kit.m_Renders[1].width);
    EXPECT_EQ(3300, kit.m_Renders[1].height);
    EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(true));

    // A print preview draws from the screen's cache.
    CMyDC preview(&printer.target, 1.0);
    preview.SetPreview(true);
    pdf.RenderAll(&preview);
    EXPECT_EQ(2u, kit.m_Renders.size());

    // Printing starts with empty printer caches; the screen's stay.
    pdf.ClearPrintCaches();
    EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(true));
    EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(false));
    pdf.RenderAll(&printer.dc);
    EXPECT_EQ(3u, kit.m_Renders.size());
}

TEST(CPDFRender, FailedRenderingFallsBackTo200Then100AndHugeBitmapsAreCapped)
{
    struct Case {
        const char* name;
        bool printer;
        double scale;
        double failAbove;                // dots per inch
        std::vector<double> resolutions; // tried, in order
        bool rendered;
    };
    // A letter page; the printer has 600 pixels per inch.
    const Case cases[] = {
        {"screen, fine", false, 1.0, 1e9, {200.0}, true},
        {"screen, 200 fails", false, 1.0, 150.0, {200.0, 100.0}, true},
        {"screen, everything fails", false, 1.0, 50.0, {200.0, 100.0}, false},
        {"printer, 600 fails", true, 1.0, 250.0, {600.0, 200.0}, true},
        {"printer, 600 and 200 fail", true, 1.0, 150.0, {600.0, 200.0, 100.0}, true},
        {"printer at scale 0.25 (150) fails", true, 0.25, 120.0, {150.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfRecordingKit kit;
        kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
        kit.m_FailAbove = c.failAbove;
        CPDF pdf = PdfLetterSet();
        pdf.m_mappingArray[0].m_Scale = c.scale;
        PdfScreen screen;
        PdfPrinter printer;
        pdf.RenderAll(c.printer ? &printer.dc : &screen.dc);
        std::vector<double> tried;
        for (const auto& r : kit.m_Renders)
            tried.push_back(r.resolution);
        EXPECT_EQ(c.resolutions, tried);
        EXPECT_EQ(c.rendered ? 1 : 0, pdf.m_fileArray[0].GetCacheSize(c.printer));
    }

    // A 600-dpi printer at scale 10 would want 6000 dots per inch: 51,000 x 66,000 pixels for
    // a letter page. The bitmap is capped: at most MaxPixels and MaxSide, at the resolution
    // that fits: sqrt(48 x 2^20 / (8.5 x 11)) = sqrt(50,331,648 / 93.5) = 733.7 dots per inch.
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    pdf.m_mappingArray[0].m_Scale = 10.0;
    PdfPrinter printer;
    pdf.RenderAll(&printer.dc);
    ASSERT_EQ(1u, kit.m_Renders.size());
    EXPECT_NEAR(733.7, kit.m_Renders[0].resolution, 0.1);
    EXPECT_LE(static_cast<long long>(kit.m_Renders[0].width) * kit.m_Renders[0].height, CPDFPageRenderData::MaxPixels);
    EXPECT_NEAR(6236, kit.m_Renders[0].width, 1);  // 733.7 x 8.5
    EXPECT_NEAR(8070, kit.m_Renders[0].height, 1); // 733.7 x 11

    // Drawn at the capped resolution: k = 733.694 / 600 = 1.22282 bitmap pixels per device
    // pixel; paper 5100 x 6600 at 600 dpi with 150-pixel margins; scale 10 -> Wp' = 510,
    // Hp' = 660; left = top = k x 150 = 183.4 -> 183; right = k x (510 - 150) = 440.2 -> 440;
    // bottom = k x (660 - 150) = 623.6 -> 624.
    const CRect paper(0, 0, 5100, 6600);
    const CRect printable(150, 150, 4950, 6450);
    pdf.DrawPage(&printer.dc, 1, 1, paper, printable);
    const std::vector<CDCRecord> blits = printer.target.GetRecords(DCCall::StretchDIBits);
    ASSERT_EQ(1u, blits.size());
    EXPECT_EQ(CPoint(183, 183), blits[0].m_Points[0]);
    EXPECT_EQ(CPoint(257, 441), blits[0].m_Points[1]);
    EXPECT_EQ(printable, blits[0].m_Rect);
}

TEST(CPDFRender, AFileThatCannotBeOpenedIsReportedOnceAndNotReopenedAtEveryPaint)
{
    PdfRecordingKit kit;
    CHeadlessEventQueue queue;
    CEventQueue* previousQueue = CEventQueue::Install(&queue);
    CMessageBoxRecorder messages;
    CPDF pdf = PdfLetterSet("/plans/missing.pdf");
    PdfScreen screen;
    for (int paint = 0; paint < 3; ++paint) {
        pdf.RenderAll(&screen.dc);
        queue.ProcessPending();
    }
    EXPECT_EQ(1u, kit.m_Opened.size());
    ASSERT_EQ(1u, messages.Entries().size());
    EXPECT_EQ(CString("/plans/missing.pdf\n\nThis PDF background cannot be opened. Its pages are left without "
                      "background."),
              messages.Entries()[0].text);
    EXPECT_TRUE(kit.m_Renders.empty());

    // Setting the path again tries once more, and reports again when it still fails.
    pdf.m_fileArray[0].SetPath("/plans/missing.pdf");
    pdf.RenderAll(&screen.dc);
    queue.ProcessPending();
    EXPECT_EQ(2u, kit.m_Opened.size());
    EXPECT_EQ(2u, messages.Entries().size());

    // Once the file can be read it renders.
    kit.m_Files["/plans/missing.pdf"] = PdfLetterFile();
    pdf.m_fileArray[0].SetPath("/plans/missing.pdf");
    pdf.RenderAll(&screen.dc);
    queue.ProcessPending();
    EXPECT_EQ(1u, kit.m_Renders.size());
    EXPECT_EQ(2u, messages.Entries().size());
    CEventQueue::Install(previousQueue);
}

TEST(CPDFRender, WithoutAKitNothingIsOpenedNorReported)
{
    CMessageBoxRecorder messages;
    CPDF pdf = PdfLetterSet("/plans/missing.pdf");
    PdfScreen screen;
    pdf.RenderAll(&screen.dc);
    pdf.DrawPage(&screen.dc, 1, 1, CRect(0, 0, 816, 1056), CRect(24, 24, 792, 1032));
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(false));
    EXPECT_TRUE(screen.target.GetRecords(DCCall::StretchDIBits).empty());
}

TEST(CPDFRender, APageIsStretchedOntoThePrintableAreaAtItsShiftAndScale)
{
    struct Case {
        const char* name;
        double shiftX; // inches
        double shiftY; // inches
        double scale;
        CRect source;      // bitmap pixels
        CRect destination; // device pixels
    };
    // A letter page rendered for the screen at 200 dpi (1700 x 2200) on a 96-dpi sheet page at
    // zoom 1: paper P = (0, 0, 816, 1056), printable Q = (24, 24, 792, 1032), quarter-inch
    // margins; k = 200 / 96 = 2.08333 bitmap pixels per device pixel.
    const Case cases[] = {
        // left = top = k x 24 = 50; right = k x (816 - 24) = 1650; bottom = k x (1056 - 24) = 2150.
        {"no shift, scale 1", 0.0, 0.0, 1.0, CRect(50, 50, 1650, 2150), CRect(24, 24, 792, 1032)},
        // Dx = -96: left = k x (24 - 96) = -150 -> 0, destination left 24 + 150 / k = 24 + 72 = 96;
        // right = k x (816 - 96 - 24) = 1450.
        {"shifted one inch right", -1.0, 0.0, 1.0, CRect(0, 50, 1450, 2150), CRect(96, 24, 792, 1032)},
        // Dy = 48: top = k x (24 + 48) = 150; bottom = k x (1056 + 48 - 24) = 2250 beyond 2200:
        // 2200, destination bottom 1032 - 50 / k = 1032 - 24 = 1008.
        {"shifted half an inch up", 0.0, 0.5, 1.0, CRect(50, 150, 1650, 2200), CRect(24, 24, 792, 1008)},
        // Scale 2: Wp' = 408, Hp' = 528; right = k x (408 - 24) = 800; bottom = k x (528 - 24) = 1050.
        {"scale 2", 0.0, 0.0, 2.0, CRect(50, 50, 800, 1050), CRect(24, 24, 792, 1032)},
        // Dx = 960: left = k x (24 + 960) = 2050 beyond 1700: nothing drawn.
        {"shifted off the bitmap", 10.0, 0.0, 1.0, CRect(), CRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfRecordingKit kit;
        kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
        CPDF pdf = PdfLetterSet();
        pdf.m_mappingArray[0].SetOffsetX(c.shiftX);
        pdf.m_mappingArray[0].SetOffsetY(c.shiftY);
        pdf.m_mappingArray[0].m_Scale = c.scale;
        PdfScreen screen;
        pdf.RenderAll(&screen.dc);
        pdf.DrawPage(&screen.dc, 1, 1, CRect(0, 0, 816, 1056), CRect(24, 24, 792, 1032));
        const std::vector<CDCRecord> blits = screen.target.GetRecords(DCCall::StretchDIBits);
        if (c.source.IsRectNull()) {
            EXPECT_TRUE(blits.empty());
            continue;
        }
        ASSERT_EQ(1u, blits.size());
        EXPECT_EQ(c.source.TopLeft(), blits[0].m_Points[0]);
        EXPECT_EQ(CPoint(c.source.Width(), c.source.Height()), blits[0].m_Points[1]);
        EXPECT_EQ(c.destination, blits[0].m_Rect);
        EXPECT_EQ(static_cast<long long>(SRCCOPY), blits[0].m_Value);
    }

    // Other sheet pages, hidden mappings and file indexes out of range draw nothing; a later
    // mapping with a valid file stands in for one without.
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    pdf.m_mappingArray[0].m_FileIndex = 5;
    CPDFMapping* hidden = pdf.AddMapping();
    hidden->m_bVisible = 0;
    PdfScreen screen;
    pdf.RenderAll(&screen.dc);
    pdf.DrawPage(&screen.dc, 1, 1, CRect(0, 0, 816, 1056), CRect(24, 24, 792, 1032));
    pdf.DrawPage(&screen.dc, 2, 1, CRect(0, 0, 816, 1056), CRect(24, 24, 792, 1032));
    EXPECT_TRUE(screen.target.GetRecords(DCCall::StretchDIBits).empty());
    pdf.AddMapping(); // file 0, page 1 on (1, 1)
    pdf.RenderAll(&screen.dc);
    pdf.DrawPage(&screen.dc, 1, 1, CRect(0, 0, 816, 1056), CRect(24, 24, 792, 1032));
    EXPECT_EQ(1u, screen.target.GetRecords(DCCall::StretchDIBits).size());
}

TEST(CPDFRender, LookUpsIgnoreHiddenMappingsAndFilesMatchWithoutCase)
{
    CPDF pdf;
    CPDFFile* plans = pdf.AddFile();
    plans->SetPath("/Jobs/Plans.PDF");
    pdf.AddFile()->SetPath("/Jobs/Roof.pdf");
    EXPECT_EQ(&pdf.m_fileArray[0], pdf.FindFile("/jobs/plans.pdf"));
    EXPECT_EQ(nullptr, pdf.FindFile("/jobs/other.pdf"));
    EXPECT_EQ(1, pdf.IndexOfFile(&pdf.m_fileArray[1]));
    EXPECT_EQ(-1, pdf.IndexOfFile(nullptr));
    EXPECT_EQ(CString("/Jobs/Roof.pdf"), pdf.GetFilePath(1));
    EXPECT_EQ(CString(), pdf.GetFilePath(2));
    EXPECT_EQ(CString(), pdf.GetFilePath(-1));

    int columns = -1;
    int rows = -1;
    pdf.GetMappedPageExtent(columns, rows);
    EXPECT_EQ(0, columns);
    EXPECT_EQ(0, rows);

    CPDFMapping* fresh = pdf.AddMapping();
    // The defaults: visible, page (1, 1), file 0, PDF page 1, no shift, scale 1, no rotation.
    EXPECT_TRUE(fresh->m_bVisible);
    EXPECT_EQ(1, fresh->m_Column);
    EXPECT_EQ(1, fresh->m_Row);
    EXPECT_EQ(0, fresh->m_FileIndex);
    EXPECT_EQ(1, fresh->m_Page);
    EXPECT_EQ(0.0, fresh->GetOffsetX());
    EXPECT_EQ(0.0, fresh->GetOffsetY());
    EXPECT_EQ(1.0, fresh->m_Scale);
    EXPECT_EQ(0, fresh->m_Rotation);
    fresh->m_bVisible = 0;
    fresh->m_Column = 7;
    fresh->m_Row = 9;
    CPDFMapping* shown = pdf.AddMapping();
    shown->m_Column = 3;
    shown->m_Row = 2;
    CPDFMapping* second = pdf.AddMapping();
    second->m_Column = 3;
    second->m_Row = 2;
    second->m_Page = 4;
    pdf.GetMappedPageExtent(columns, rows);
    EXPECT_EQ(3, columns);
    EXPECT_EQ(2, rows);
    EXPECT_EQ(nullptr, pdf.FindMapping(7, 9));
    ASSERT_NE(nullptr, pdf.FindMapping(3, 2));
    EXPECT_EQ(1, pdf.FindMapping(3, 2)->m_Page);
    pdf.RemoveMapping(pdf.FindMapping(3, 2));
    ASSERT_EQ(2, pdf.m_mappingArray.GetSize());
    EXPECT_EQ(4, pdf.FindMapping(3, 2)->m_Page);
    pdf.RemoveMapping(nullptr);
    EXPECT_EQ(2, pdf.m_mappingArray.GetSize());
}

TEST(CPDFRender, CopiesTakeThePathsAndStartWithEmptyCaches)
{
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    pdf.m_mappingArray[0].m_Rotation = 2;
    PdfScreen screen;
    pdf.RenderAll(&screen.dc);
    ASSERT_EQ(1, pdf.m_fileArray[0].GetCacheSize(false));

    CPDF copy;
    copy.CopyFrom(pdf);
    EXPECT_FALSE(copy != pdf);
    EXPECT_EQ(0, copy.m_fileArray[0].GetCacheSize(false));
    EXPECT_EQ(2, copy.m_mappingArray[0].m_Rotation);
    CPDF assigned(pdf);
    EXPECT_EQ(0, assigned.m_fileArray[0].GetCacheSize(false));
    // The original keeps its cache through the copies, and when its list grows.
    pdf.AddFile();
    EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(false));
    // A path changed by assignment drops the pages rendered from the old file.
    pdf.m_fileArray[0].m_Path = "/plans/other.pdf";
    EXPECT_EQ(0, pdf.m_fileArray[0].GetCacheSize(false));
}

TEST(CPDFRender, PagesThatCannotBeRenderedAreNotTriedAtEveryPaint)
{
    PdfRecordingKit kit;
    kit.m_Files["/plans/level1.pdf"] = PdfLetterFile();
    CPDF pdf = PdfLetterSet();
    // A page beyond the two of the file, and a scale that is not a number (a damaged file) on
    // the printer.
    pdf.m_mappingArray[0].m_Page = 9;
    CPDFMapping* odd = pdf.AddMapping();
    odd->m_Column = 2;
    odd->m_Scale = std::nan("");
    PdfScreen screen;
    PdfPrinter printer;
    for (int paint = 0; paint < 3; ++paint) {
        pdf.RenderAll(&screen.dc);
        pdf.RenderAll(&printer.dc);
    }
    // Page 9 fails before rendering; the odd scale renders once for each kind of device
    // context, at 200 dots per inch on the printer too (it gives no printer resolution).
    EXPECT_EQ(2u, kit.m_Opened.size());
    ASSERT_EQ(2u, kit.m_Renders.size());
    EXPECT_EQ(200.0, kit.m_Renders[0].resolution);
    EXPECT_EQ(200.0, kit.m_Renders[1].resolution);
    EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(false));
    EXPECT_EQ(1, pdf.m_fileArray[0].GetCacheSize(true));

    // A new print tries the printer's pages again; setting the path tries everything again.
    pdf.ClearPrintCaches();
    pdf.RenderAll(&printer.dc);
    pdf.RenderAll(&screen.dc);
    EXPECT_EQ(3u, kit.m_Opened.size());
    EXPECT_EQ(3u, kit.m_Renders.size());
    pdf.m_fileArray[0].SetPath("/plans/level1.pdf");
    pdf.RenderAll(&screen.dc);
    EXPECT_EQ(4u, kit.m_Opened.size());
}
