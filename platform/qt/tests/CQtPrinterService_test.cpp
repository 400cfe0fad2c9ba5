#include "platform/qt/CQtPrinterService.h"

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
