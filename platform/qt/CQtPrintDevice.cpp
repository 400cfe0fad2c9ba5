#include "platform/qt/CQtPrintDevice.h"

#include "platform/qt/CQtPainterDC.h"
#include "platform/ui/CInformationDC.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

CDeviceCaps PrinterCaps(QPrinter& printer)
{
    const int dpi = printer.resolution();
    const QRect paper = printer.pageLayout().fullRectPixels(dpi);
    const QRect printable = printer.pageLayout().paintRectPixels(dpi);
    CDeviceCaps caps = CDeviceCaps::Printer(dpi, printable.width(), printable.height(), printable.left() - paper.left(),
                                            printable.top() - paper.top());
    caps.m_PhysicalWidth = paper.width();
    caps.m_PhysicalHeight = paper.height();
    return caps;
}

} // namespace

CQtPrintDevice::CQtPrintDevice(std::unique_ptr<QPrinter> printer)
    : m_pOwnedPrinter(std::move(printer)), m_pPrinter(m_pOwnedPrinter.get())
{
    m_pJobDC = std::make_unique<CInformationDC>(PrinterCaps(*m_pPrinter));
}

CQtPrintDevice::CQtPrintDevice(QPrinter& printer) : m_pPrinter(&printer)
{
    m_pJobDC = std::make_unique<CInformationDC>(PrinterCaps(*m_pPrinter));
}

CQtPrintDevice::~CQtPrintDevice()
{
    m_pPageDC.reset();
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->end();
}

CDC* CQtPrintDevice::GetJobDC()
{
    return m_bFailed ? nullptr : m_pJobDC.get();
}

CDC* CQtPrintDevice::StartPage(UINT)
{
    if (m_bFailed)
        return nullptr;
    // The painter starts the job with its first page; every later page is a new sheet.
    if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>();
        if (!m_pPainter->begin(m_pPrinter)) {
            m_bFailed = true;
            return nullptr;
        }
    } else if (!m_pPrinter->newPage()) {
        m_bFailed = true;
        return nullptr;
    }
    ++m_nPages;
    m_pPainter->save();
    m_pPageDC = std::make_unique<CQtPainterDC>(m_pPainter.get(), PrinterCaps(*m_pPrinter));
    return m_pPageDC.get();
}

void CQtPrintDevice::EndPage(UINT)
{
    m_pPageDC.reset();
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->restore();
}
