#include "platform/ui/CPrinterService.h"

#include "platform/ui/CRecordedPrintDevice.h"

#include <cmath>
#include <utility>

namespace {
CPrinterService* g_pPrinters = nullptr;
}

CPrinterService& CPrinterService::Get()
{
    static CFixedPrinterService headless;
    return g_pPrinters ? *g_pPrinters : headless;
}

std::unique_ptr<CPrintDevice> CPrinterService::CreateDevice(const CPrinterSelection& printer, bool preview)
{
    CPrinterPageMetrics metrics;
    if (!GetPageMetrics(printer.m_Name, printer.m_PaperCode, printer.m_Orientation, metrics))
        return nullptr;
    return std::make_unique<CRecordedPrintDevice>(metrics, preview);
}

CPrinterService* CPrinterService::Install(CPrinterService* service)
{
    CPrinterService* previous = g_pPrinters;
    g_pPrinters = service;
    return previous;
}

CFixedPrinterService::CFixedPrinterService()
{
    // The sheet sizes of the common North American and ISO papers, under the system's codes.
    Printer printer;
    printer.m_Name = "Headless Printer";
    printer.m_Papers = {{1, 2159, 2794}, {3, 2794, 4318}, {5, 2159, 3556}, {8, 2970, 4200}, {9, 2100, 2970}};
    m_Printers.push_back(printer);
    m_Default = printer.m_Name;
}

const CFixedPrinterService::Printer* CFixedPrinterService::Find(const CString& name) const
{
    for (const Printer& printer : m_Printers)
        if (printer.m_Name == name)
            return &printer;
    return nullptr;
}

std::vector<CString> CFixedPrinterService::GetPrinterNames()
{
    std::vector<CString> names;
    for (const Printer& printer : m_Printers)
        names.push_back(printer.m_Name);
    return names;
}

std::vector<CPrinterPaper> CFixedPrinterService::GetPapers(const CString& name)
{
    const Printer* printer = Find(name);
    return printer ? printer->m_Papers : std::vector<CPrinterPaper>();
}

bool CFixedPrinterService::GetPageMetrics(const CString& name, unsigned short paperCode, int orientation,
                                          CPrinterPageMetrics& out)
{
    const Printer* printer = Find(name);
    if (!printer)
        return false;
    for (const CPrinterPaper& paper : printer->m_Papers) {
        if (paper.m_Code != paperCode)
            continue;
        // Tenths of a millimetre to device units: 254 tenths make an inch.
        int width = static_cast<int>(std::lround(paper.m_Width * double(printer->m_Resolution) / 254.0));
        int height = static_cast<int>(std::lround(paper.m_Height * double(printer->m_Resolution) / 254.0));
        if (orientation != 1)
            std::swap(width, height);
        out.m_OffsetX = out.m_OffsetY = printer->m_Border;
        out.m_PhysicalWidth = width;
        out.m_PhysicalHeight = height;
        out.m_PrintableWidth = width - 2 * printer->m_Border;
        out.m_PrintableHeight = height - 2 * printer->m_Border;
        out.m_PixelsPerInchX = out.m_PixelsPerInchY = printer->m_Resolution;
        return true;
    }
    return false;
}
